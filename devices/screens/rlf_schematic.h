// The relief valve and piping system's schematic: the upstream pipe, the relief valve with the
// thin line of its inlet branch, the vent stack and three labels, laid out in twips inside a
// frame 10275 wide and 1815 high. Each coloured item lies over a grey twin, so that hiding it
// (the blink of the page shown) leaves the grey one in view. The same drawing serves the
// screen and the printed report.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "devices/screens/rlf_schematic_layout.h"

class QPainter;

namespace kx {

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
