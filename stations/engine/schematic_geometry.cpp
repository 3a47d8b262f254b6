#include "stations/engine/schematic_geometry.h"

namespace kx {

const std::vector<Schematic_Line>& Schematic_Lines() {
  static const std::vector<Schematic_Line> lines = {
      {1, 1320, 1500, 3660, 1500, Schematic_Grey, 3},
      {2, 4320, 1500, 6660, 1500, Schematic_Grey, 3},
      {4, 6780, 1500, 9120, 1500, Schematic_Grey, 3},
      {5, 6960, 900, 6960, 420, Schematic_Grey, 3},
      {200, 1320, 1500, 3660, 1500, Schematic_Red, 3},
      {201, 4320, 1500, 6660, 1500, Schematic_Blue, 3},
      {202, 6780, 1500, 9120, 1500, Schematic_Blue, 3},
      {203, 6960, 900, 6960, 420, Schematic_Green, 3},
      {100, 4200, 1200, 4740, 1200, Schematic_Text_Colour, 1},
      {101, 4740, 1200, 4740, 1440, Schematic_Text_Colour, 1},
      {102, 6060, 1200, 6060, 1440, Schematic_Text_Colour, 1},
      {103, 6060, 1200, 6600, 1200, Schematic_Text_Colour, 1},
  };
  return lines;
}

const std::vector<Schematic_Picture>& Schematic_Pictures() {
  static const std::vector<Schematic_Picture> pictures = {
      {0, 3780, 1200, 480, 480},   {1, 6540, 960, 480, 480},   {100, 3780, 1200, 480, 480},
      {101, 3780, 1200, 480, 480}, {200, 6540, 960, 480, 480}, {201, 6540, 960, 480, 480},
  };
  return pictures;
}

const std::vector<Schematic_Label>& Schematic_Labels() {
  static const std::vector<Schematic_Label> labels = {
      {1000, "Supply Piping...", 720, 1200, 1},   {1001, "Regulator...", 3600, 1740, 2},
      {1002, "Intermediate Piping...", 4920, 1620, 3}, {1003, "Outlet Piping...", 8340, 1620, 6},
      {1004, "Relief Valve...", 7140, 1080, 4},   {1005, "Stack...", 7140, 360, 5},
  };
  return labels;
}

Schematic_Colours Colours_Of_Style(int calc_style) {
  // A failed regulator passes the supply pressure to the relief valve, which relieves into
  // its stack while the outlet sees what the valve holds back.
  if (calc_style == 1) return {Schematic_Red, Schematic_Red, Schematic_Yellow, Schematic_Red};
  return {Schematic_Red, Schematic_Blue, Schematic_Blue, Schematic_Green};
}

int Tab_Of_Label(int lbl) {
  for (const Schematic_Label& l : Schematic_Labels())
    if (l.index == lbl) return l.tab;
  return -1;
}

int Tab_Of_Picture(int img) {
  if (img >= 100 && img <= 199) return 2;
  if (img >= 200 && img <= 299) return 4;
  return -1;
}

}  // namespace kx
