#include "stations/engine/two_stage_station.h"

namespace kx {

const Schematic_Geometry& Two_Stage_Schematic() {
  static const Schematic_Geometry g = [] {
    using Shape = Schematic_Picture::Shape;
    Schematic_Geometry s;
    s.width = 10335;
    s.height = 2175;
    s.lines = {
        // The grey twins first, so that a blinking pipe lets its place show.
        {1, 1080, 1500, 1980, 1500, Schematic_Grey, 3},
        {4, 2580, 1500, 3480, 1500, Schematic_Grey, 3},
        {2, 3780, 840, 3780, 300, Schematic_Grey, 3},
        {7, 3600, 1500, 5820, 1500, Schematic_Grey, 3},
        {8, 6420, 1500, 7305, 1500, Schematic_Grey, 3},
        {9, 7560, 840, 7560, 300, Schematic_Grey, 3},
        {10, 7380, 1500, 9645, 1500, Schematic_Grey, 3},
        {200, 1080, 1500, 1980, 1500, Schematic_Green, 3},
        {201, 2580, 1500, 3480, 1500, Schematic_Yellow, 3},
        {202, 3780, 840, 3780, 300, Schematic_Red, 3},
        {203, 3600, 1500, 5820, 1500, Schematic_Green, 3},
        {204, 6420, 1500, 7305, 1500, Schematic_Yellow, 3},
        {205, 7560, 840, 7560, 300, Schematic_Red, 3},
        {206, 7395, 1500, 9660, 1500, Schematic_Yellow, 3},
    };
    s.pictures = {
        {0, 2040, 1200, 480, 480, Shape::Regulator, false, Schematic_Grey},
        {1, 5880, 1200, 480, 480, Shape::Regulator, false, Schematic_Grey},
        {2, 3360, 900, 480, 480, Shape::Relief_Valve, false, Schematic_Grey},
        {3, 7140, 900, 480, 480, Shape::Relief_Valve, false, Schematic_Grey},
        {100, 2040, 1200, 480, 480, Shape::Regulator},
        {101, 2040, 1200, 480, 480, Shape::Regulator, true},
        {200, 5880, 1200, 480, 480, Shape::Regulator},
        {201, 5880, 1200, 480, 480, Shape::Regulator, true},
        {300, 3360, 900, 480, 480, Shape::Relief_Valve},
        {301, 3360, 900, 480, 480, Shape::Relief_Valve, true},
        {400, 7140, 900, 480, 480, Shape::Relief_Valve},
        {401, 7140, 900, 480, 480, Shape::Relief_Valve, true},
    };
    constexpr int first = Two_Stage_First, second = Two_Stage_Second;
    s.label_tooltip = "Click To Display The Associated Data Tab";
    s.labels = {
        {200, "Supply 1...", 240, 1260, first},
        {201, "1st Cut Regulator...", 1500, 1800, first + 1},
        {202, "Intermediate1...", 2700, 1620, first + 2},
        {204, "Relief 1...", 3900, 900, first + 3},
        {203, "Stack 1...", 3900, 240, first + 4},
        {205, "Supply 2...", 4020, 1200, second},
        {206, "2nd Cut Regulator...", 5280, 1800, second + 1},
        {207, "Intermediate 2...", 6540, 1620, second + 2},
        {208, "Relief 2...", 7680, 840, second + 3},
        {209, "Stack 2...", 7680, 240, second + 4},
        {210, "Outlet...", 7860, 1200, Two_Stage_Outlet},
    };
    s.picture_tabs = {{100, 199, first + 1}, {300, 399, first + 3}, {200, 299, second + 1}, {400, 499, second + 3}};
    // A device's normal picture blinks while it is shown, else its failed one.
    s.blinks = {{first, 200},
                {first + 1, -1, 100, 101, true},
                {first + 2, 201},
                {first + 3, -1, 300, 301, true},
                {first + 4, 202},
                {second, 203},
                {second + 1, -1, 200, 201, true},
                {second + 2, 204},
                {second + 3, -1, 400, 401, true},
                {second + 4, 205},
                {Two_Stage_Outlet, 206}};
    return s;
  }();
  return g;
}

}  // namespace kx
