#include "stations/engine/schematic_geometry.h"

#include "stations/engine/station_calc.h"

namespace kx {

const Schematic_Line* Schematic_Geometry::Line(int ln) const {
  for (const Schematic_Line& l : lines)
    if (l.index == ln) return &l;
  return nullptr;
}

const Schematic_Picture* Schematic_Geometry::Picture(int img) const {
  for (const Schematic_Picture& p : pictures)
    if (p.index == img) return &p;
  return nullptr;
}

int Schematic_Geometry::Tab_Of_Label(int lbl) const {
  for (const Schematic_Label& l : labels)
    if (l.index == lbl) return l.tab;
  return -1;
}

int Schematic_Geometry::Tab_Of_Picture(int img) const {
  for (const Schematic_Picture_Tab& t : picture_tabs)
    if (img >= t.first && img <= t.last) return t.tab;
  return -1;
}

const Schematic_Blink* Schematic_Geometry::Blink(int tab) const {
  for (const Schematic_Blink& b : blinks)
    if (b.tab == tab) return &b;
  return nullptr;
}

const Schematic_Geometry& RegRlf_Schematic() {
  static const Schematic_Geometry g = [] {
    using Shape = Schematic_Picture::Shape;
    Schematic_Geometry s;
    s.width = 11325;
    s.height = 2115;
    s.lines = {
        {1, 1320, 1500, 3660, 1500, Schematic_Grey, 3},
        {2, 4320, 1500, 6660, 1500, Schematic_Grey, 3},
        {4, 6780, 1500, 9120, 1500, Schematic_Grey, 3},
        {5, 6960, 900, 6960, 420, Schematic_Grey, 3},
        {regrlf::Supply_Pipe, 1320, 1500, 3660, 1500, Schematic_Red, 3},
        {regrlf::Intermediate_Pipe, 4320, 1500, 6660, 1500, Schematic_Blue, 3},
        {regrlf::Outlet_Pipe, 6780, 1500, 9120, 1500, Schematic_Blue, 3},
        {regrlf::Stack_Pipe, 6960, 900, 6960, 420, Schematic_Green, 3},
        {100, 4200, 1200, 4740, 1200, Schematic_Text_Colour, 1},
        {101, 4740, 1200, 4740, 1440, Schematic_Text_Colour, 1},
        {102, 6060, 1200, 6060, 1440, Schematic_Text_Colour, 1},
        {103, 6060, 1200, 6600, 1200, Schematic_Text_Colour, 1},
    };
    s.pictures = {
        {0, 3780, 1200, 480, 480, Shape::Regulator, false, Schematic_Grey},
        {1, 6540, 960, 480, 480, Shape::Relief_Valve, false, Schematic_Grey},
        {regrlf::Regulator_Picture, 3780, 1200, 480, 480, Shape::Regulator},
        {regrlf::Failed_Regulator_Picture, 3780, 1200, 480, 480, Shape::Regulator, true},
        {regrlf::Relief_Picture, 6540, 960, 480, 480, Shape::Relief_Valve},
        {regrlf::Open_Relief_Picture, 6540, 960, 480, 480, Shape::Relief_Valve, true},
    };
    using namespace regrlf;
    s.labels = {
        {Supply_Label, "Supply Piping...", 720, 1200, 1},
        {Regulator_Label, "Regulator...", 3600, 1740, 2},
        {Intermediate_Label, "Intermediate Piping...", 4920, 1620, 3},
        {Outlet_Label, "Outlet Piping...", 8340, 1620, 6},
        {Relief_Label, "Relief Valve...", 7140, 1080, 4},
        {Stack_Label, "Stack...", 7140, 360, 5},
    };
    s.picture_tabs = {{100, 199, 2}, {200, 299, 4}};
    s.blinks = {{Supply_Page, Supply_Pipe},
                {Intermediate_Page, Intermediate_Pipe},
                {Stack_Page, Stack_Pipe},
                {single_rlf::Outlet_Page, Outlet_Pipe},
                {Regulator_Page, -1, Regulator_Picture, Failed_Regulator_Picture},
                {Relief_Page, -1, Relief_Picture, Open_Relief_Picture}};
    return s;
  }();
  return g;
}

Schematic_Colours Colours_Of_Style(int calc_style) {
  // A failed regulator passes the supply pressure to the relief valve, which relieves into
  // its stack while the outlet sees what the valve holds back.
  if (calc_style == 1) return {Schematic_Red, Schematic_Red, Schematic_Yellow, Schematic_Red};
  return {Schematic_Red, Schematic_Blue, Schematic_Blue, Schematic_Green};
}

}  // namespace kx
