// The station drawing above the tabs: FRM(100) "Schematic...", drawn from the station's declared
// geometry (stations/engine/schematic_geometry.h), with its part labels and device pictures. A
// click on a label or a shown device picture asks for that part's page.
#pragma once

#include <QGroupBox>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stations/engine/schematic_geometry.h"

namespace kx {

// A schematic as it prints: positions in twips from the frame's top-left corner, colours as
// window colour values 0x00BBGGRR, in drawing order.
struct Station_Schematic_State {
  double width = 11325, height = 2115;
  struct Label {
    double left = 0, top = 0;
    std::string caption;
    int index = 0;  // LBL(index)
  };
  struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t color = 0;
    bool visible = true;
    bool thick = false;  // a pipe (the thick pen), else a connection
  };
  struct Picture {
    double left = 0, top = 0, width = 480, height = 480;
    std::string png;  // the picture, at its own size (32 by 32 pixels at 96 per inch)
    bool visible = false;
  };
  std::vector<Label> labels;
  std::vector<Line> lines;
  std::vector<Picture> pictures;
};

// A device picture as the drawing above the tabs shows it, 32 by 32 pixels in PNG: what a
// printed schematic puts at the picture's place.
std::string Schematic_Picture_Png(const Schematic_Picture& picture);
// The same of the regulator and relief-valve station's regulator and relief-valve pictures
// (regrlf, station_calc.h); empty for another index.
std::string Station_Picture_Png(int img);

// The frame the drawing stands in, FRM 100 (the pages' frames count from 0).
inline constexpr int Schematic_Frame = 100;

class Station_Schematic : public QGroupBox {
  Q_OBJECT

 public:
  explicit Station_Schematic(const Schematic_Geometry& geometry, QWidget* parent = nullptr);

  const Schematic_Geometry& Geometry() const { return geometry_; }
  // Pipes and connections (ln) and pictures (img): a hidden one lets its grey underlay show.
  void Set_Line_Shown(int ln, bool shown);
  bool Line_Shown(int ln) const;
  void Set_Line_Colour(int ln, std::uint32_t colour);
  std::uint32_t Line_Colour(int ln) const;  // 0x00BBGGRR
  void Set_Picture_Shown(int img, bool shown);
  bool Picture_Shown(int img) const;
  // The device pictures (every picture but the underlays).
  std::vector<int> Device_Pictures() const;
  // What blinks while a page is shown: a show/hide function, empty for a page without one (or
  // whose pictures are all hidden).
  std::function<void(bool)> Blink_Item(int tab);
  // The picture a page's blink shows and hides; -1 for a pipe or none.
  int Blink_Picture(int tab) const;
  // A click at a point of the drawing (pixels), as the mouse gives it: the page, or -1.
  int Tab_At(const QPoint& point) const;
  // The drawing as it is shown now (the labels' captions, the pipes' colours, the pictures
  // shown), with the underlays left out, for printing.
  Station_Schematic_State State() const;
  static int Twips_To_Pixels(int twips) { return twips / 15; }

 signals:
  void Tab_Asked(int tab);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Sizes each part label to its text and places it at its declared position; a label taller
  // than the declared 195 twips (a desktop font larger than the drawing's) grows away from the
  // pipe it stands over, so that no text lies on a line.
  void Place_Labels();

  const Schematic_Geometry& geometry_;
  std::map<int, bool> line_shown_, picture_shown_;
  std::map<int, std::uint32_t> colour_;
};

}  // namespace kx
