// The drawing of a station above its tabs, declared as data in twips from the top-left corner
// of its frame: the screen draws it and the schematic print scales the same figures to paper.
// Each station declares one (its size, pipes, device pictures, part labels with the page a
// click shows, and the item that blinks while a page is shown).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kx {

// Colours as window colour values 0x00BBGGRR.
inline constexpr std::uint32_t Schematic_Red = 0x000000FF;
inline constexpr std::uint32_t Schematic_Green = 0x0000FF00;
inline constexpr std::uint32_t Schematic_Blue = 0x00FF0000;
inline constexpr std::uint32_t Schematic_Yellow = 0x0000FFFF;
inline constexpr std::uint32_t Schematic_Grey = 0x00808080;
inline constexpr std::uint32_t Schematic_Text_Colour = 0;  // the window-text colour

struct Schematic_Line {
  int index;  // ln(index); an index below 100 is the grey underlay of a pipe
  int x1, y1, x2, y2;
  std::uint32_t colour;  // the design colour
  int width;             // pen width in pixels on the screen
};

// A device picture: img(index). An index below 100 is a grey underlay that lets a hidden
// picture's place show and answers no click.
struct Schematic_Picture {
  enum class Shape { Regulator, Relief_Valve };
  int index;
  int left, top, width, height;
  Shape shape = Shape::Regulator;
  bool open = false;                            // drawn with its seat lifted
  std::uint32_t colour = Schematic_Text_Colour;  // the symbol's colour (underlays grey)
  std::uint32_t right_colour = Schematic_Text_Colour;  // the right half's, when not the same
  bool split = false;                           // the right half in right_colour
};

struct Schematic_Label {
  int index;  // LBL(index)
  std::string caption;
  int left, top;
  int tab;  // the page a click shows; -1 none
};

// The pictures img(first) to img(last) answer a click with page `tab`.
struct Schematic_Picture_Tab {
  int first, last, tab;
};

// What blinks while page `tab` is shown: pipe ln(line), or the shown picture of img(first) to
// img(last) (the highest index when several are shown).
struct Schematic_Blink {
  int tab;
  int line = -1;
  int first = -1, last = -1;
  bool lowest = false;  // of several shown pictures the lowest index, not the highest
};

struct Schematic_Geometry {
  int width = 0, height = 0;
  // In drawing order: underlays first, so a hidden pipe or picture lets its underlay show.
  std::vector<Schematic_Line> lines;
  std::vector<Schematic_Picture> pictures;
  std::vector<Schematic_Label> labels;
  std::vector<Schematic_Picture_Tab> picture_tabs;
  std::vector<Schematic_Blink> blinks;
  // The tooltip of every part label, as the station words it.
  std::string label_tooltip = "Click To Display Associated Data Tab";

  const Schematic_Line* Line(int ln) const;
  const Schematic_Picture* Picture(int img) const;
  // The page of a click on a part label or a device picture; -1 for none.
  int Tab_Of_Label(int lbl) const;
  int Tab_Of_Picture(int img) const;
  const Schematic_Blink* Blink(int tab) const;
};

// The regulator and relief-valve station: 11325 by 2115 twips; pipes ln 200 supply, 201
// intermediate, 202 outlet, 203 stack over their underlays 1, 2, 4, 5; connections ln 100 to
// 103; the regulator img 100 (normal) and 101 (failed) and the relief valve img 200 (closed)
// and 201 (open) over the underlays img 0 and 1; labels LBL 1000 to 1005.
const Schematic_Geometry& RegRlf_Schematic();

// The pipe colours of a calculation style of the regulator and relief-valve station: supply,
// intermediate, outlet, stack.
struct Schematic_Colours {
  std::uint32_t supply, intermediate, outlet, stack;
};
Schematic_Colours Colours_Of_Style(int calc_style);

}  // namespace kx
