// The relief valve and piping system's schematic: the upstream pipe, the relief valve with the
// thin line of its inlet branch, the vent stack and three labels, laid out in twips inside a
// frame 10275 wide and 1815 high. Each coloured item lies over a grey twin, so that hiding it
// (the blink of the page shown) leaves the grey one in view. The same drawing serves the
// screen and the printed report.
#pragma once

#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QPainter;

namespace kx {

inline constexpr double Schematic_Width_Twips = 10275;
inline constexpr double Schematic_Height_Twips = 1815;

// The items' colours as window colour values 0x00BBGGRR, so that the screen and the printed
// schematic draw them alike; the thin branch line is in the text colour (0 on paper).
inline constexpr std::uint32_t Rlf_Upstream_Colour = 0x000000FF;  // red
inline constexpr std::uint32_t Rlf_Stack_Colour = 0x0000FF00;     // green
inline constexpr std::uint32_t Rlf_Branch_Colour = 0;             // the window-text colour
inline constexpr std::uint32_t Rlf_Grey_Colour = 0x00808080;

enum class Schematic_Item { Upstream, Valve, Valve_Yellow, Stack };

struct Rlf_Schematic_Texts {
  std::string upstream = "Upstream Piping...", valve = "Relief Valve...", stack = "Stack...";
};

// Which coloured items show (a hidden one shows its grey twin; the yellow valve has none).
struct Rlf_Schematic_State {
  bool upstream = true, valve = true, valve_yellow = false, stack = true;
};

// Draws the schematic with its frame's top left corner at `origin`, `scale` device units a
// twip; thin and thick lines `thin` and `thick` device units wide. `grey` draws the grey twins
// under the coloured items (the screen; the printed schematic leaves them out).
void Draw_Rlf_Schematic(QPainter& painter, QPointF origin, double scale, const Rlf_Schematic_State& state,
                        const Rlf_Schematic_Texts& texts, double thin, double thick, bool grey);

// The labels' captions (lbl) and the valve's pictures (img), the yellow one over the other.
inline constexpr int Upstream_Caption = 1000, Valve_Caption = 1001, Stack_Caption = 1002;
inline constexpr int Valve_Picture = 100, Yellow_Valve_Picture = 101;

// The labels' and pictures' places in twips.
QRectF Schematic_Place(int lbl_or_img);

// The valve picture as the printer gets it, PNG bytes 32 by 32 pixels: in its colours, or the
// yellow one.
std::string Rlf_Valve_Png(bool yellow);

class Rlf_Schematic : public QWidget {
 public:
  explicit Rlf_Schematic(QWidget* parent = nullptr);
  Rlf_Schematic_State state;
  void Show_Item(Schematic_Item item, bool shown);
  bool Item_Shown(Schematic_Item item) const;
  // A click on a label or the valve: the page it leads to (rss::Upstream_Page, Valve_Page, Stack_Page).
  std::function<void(int tab)> clicked;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace kx
