// The station drawing above the tabs: FRM(100) "Schematic...", drawn from the twips geometry
// of stations/engine/schematic_geometry.h, with its part labels LBL(1000) to LBL(1005) and the
// device pictures. A click on a label or a device picture asks for that part's page.
#pragma once

#include <QGroupBox>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace kx {

// A device picture (img 100, 101, 200, 201) as the drawing above the tabs shows it, 32 by 32
// pixels in PNG: what a printed schematic puts at the picture's place. Empty for another index.
std::string Station_Picture_Png(int img);

class Station_Schematic : public QGroupBox {
  Q_OBJECT

 public:
  explicit Station_Schematic(QWidget* parent = nullptr);

  // Pipes (ln 200 to 203) and pictures (img 100, 101, 200, 201): a hidden one lets its grey
  // underlay show.
  void Set_Line_Shown(int ln, bool shown);
  bool Line_Shown(int ln) const;
  void Set_Picture_Shown(int img, bool shown);
  bool Picture_Shown(int img) const;
  std::uint32_t Line_Colour(int ln) const;  // 0x00BBGGRR
  // The colours and pictures of a calculation style (-1: none chosen, drawn as normal).
  void Show_Style(int calc_style);
  // What blinks while a page is shown: a show/hide function, empty for a page without one.
  std::function<void(bool)> Blink_Item(int tab);
  // A click at a point of the drawing (pixels), as the mouse gives it: the page, or -1.
  int Tab_At(const QPoint& point) const;
  static int Twips_To_Pixels(int twips) { return twips / 15; }

 signals:
  void Tab_Asked(int tab);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<int, bool> line_shown_, picture_shown_;
  std::map<int, std::uint32_t> colour_;
};

}  // namespace kx
