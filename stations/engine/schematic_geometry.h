// The drawing of a regulator and relief-valve station, in twips from the top-left corner of
// its frame: the screen draws it and the schematic print scales the same figures to paper.
#pragma once

#include <cstdint>
#include <vector>

namespace kx {

// Colours as window colour values 0x00BBGGRR.
inline constexpr std::uint32_t Schematic_Red = 0x000000FF;
inline constexpr std::uint32_t Schematic_Green = 0x0000FF00;
inline constexpr std::uint32_t Schematic_Blue = 0x00FF0000;
inline constexpr std::uint32_t Schematic_Yellow = 0x0000FFFF;
inline constexpr std::uint32_t Schematic_Grey = 0x00808080;
inline constexpr std::uint32_t Schematic_Text_Colour = 0;  // the window-text colour

inline constexpr int Schematic_Width = 11325;
inline constexpr int Schematic_Height = 2115;

struct Schematic_Line {
  int index;  // ln(index): 200 supply, 201 intermediate, 202 outlet, 203 stack; 1, 2, 4, 5 their underlays
  int x1, y1, x2, y2;
  std::uint32_t colour;  // the design colour
  int width;             // pen width in pixels on the screen
};

struct Schematic_Picture {
  int index;  // img(index): 100/101 regulator normal/failed, 200/201 relief closed/open, 0/1 underlays
  int left, top, width, height;
};

struct Schematic_Label {
  int index;  // LBL(index)
  const char* caption;
  int left, top;
  int tab;  // the page a click shows
};

// In drawing order: underlays first, so a hidden pipe or picture lets its underlay show.
const std::vector<Schematic_Line>& Schematic_Lines();
const std::vector<Schematic_Picture>& Schematic_Pictures();
const std::vector<Schematic_Label>& Schematic_Labels();

// The pipe colours of a calculation style: supply, intermediate, outlet, stack.
struct Schematic_Colours {
  std::uint32_t supply, intermediate, outlet, stack;
};
Schematic_Colours Colours_Of_Style(int calc_style);

// The page of a schematic element's click: a part label or a device picture; -1 for none.
int Tab_Of_Label(int lbl);
int Tab_Of_Picture(int img);

}  // namespace kx
