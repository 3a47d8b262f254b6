/*
 * Builds the two-stage station's drawing as one constant table and hands out a reference to it.
 * Pipes, device pictures, labels and blink rules are tied together by ids and by data-tab numbers,
 * so a pipe or picture renumbered in one list has to be followed through the others. Nothing is
 * calculated here, and the table carries no station state.
 */
#include "stations/engine/two_stage_station.h"

#include "stations/engine/two_stage_calc.h"

namespace kx {

// The reference stays valid until the program's static objects are destroyed, and callers all
// share the one object.
const Schematic_Geometry& Two_Stage_Schematic() {
  // The lambda runs once, on the first call; later calls return the finished table. Building it
  // inside a lambda lets the object be const although it is filled field by field.
  static const Schematic_Geometry g = [] {
    using Shape = Schematic_Picture::Shape;
    using namespace two_stage;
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
        {Supply_1_Pipe, 1080, 1500, 1980, 1500, Schematic_Green, 3},
        {Intermediate_1_Pipe, 2580, 1500, 3480, 1500, Schematic_Yellow, 3},
        {Stack_1_Pipe, 3780, 840, 3780, 300, Schematic_Red, 3},
        {Supply_2_Pipe, 3600, 1500, 5820, 1500, Schematic_Green, 3},
        {Intermediate_2_Pipe, 6420, 1500, 7305, 1500, Schematic_Yellow, 3},
        {Stack_2_Pipe, 7560, 840, 7560, 300, Schematic_Red, 3},
        {Outlet_Pipe, 7395, 1500, 9660, 1500, Schematic_Yellow, 3},
    };
    // The grey pictures, ids 0 to 3, come first here too. Each device then has a normal and a
    // failed or open picture in the same box as its grey one, so a change of position must be made
    // in all three rows.
    s.pictures = {
        {0, 2040, 1200, 480, 480, Shape::Regulator, false, Schematic_Grey},
        {1, 5880, 1200, 480, 480, Shape::Regulator, false, Schematic_Grey},
        {2, 3360, 900, 480, 480, Shape::Relief_Valve, false, Schematic_Grey},
        {3, 7140, 900, 480, 480, Shape::Relief_Valve, false, Schematic_Grey},
        {Regulator_1_Picture, 2040, 1200, 480, 480, Shape::Regulator},
        {Failed_Regulator_1_Picture, 2040, 1200, 480, 480, Shape::Regulator, true},
        {Regulator_2_Picture, 5880, 1200, 480, 480, Shape::Regulator},
        {Failed_Regulator_2_Picture, 5880, 1200, 480, 480, Shape::Regulator, true},
        {Relief_1_Picture, 3360, 900, 480, 480, Shape::Relief_Valve},
        {Open_Relief_1_Picture, 3360, 900, 480, 480, Shape::Relief_Valve, true},
        {Relief_2_Picture, 7140, 900, 480, 480, Shape::Relief_Valve},
        {Open_Relief_2_Picture, 7140, 900, 480, 480, Shape::Relief_Valve, true},
    };
    // Tabs count from each stage's first: 0 supply, 1 regulator, 2 intermediate, 3 relief, 4
    // stack. Labels, picture tabs and blinks all rely on this order.
    constexpr int first = Two_Stage_First, second = Two_Stage_Second;
    s.label_tooltip = "Click To Display The Associated Data Tab";
    s.labels = {
        {Supply_1_Label, "Supply 1...", 240, 1260, first},
        {Regulator_1_Label, "1st Cut Regulator...", 1500, 1800, first + 1},
        {Intermediate_1_Label, "Intermediate1...", 2700, 1620, first + 2},
        {Relief_1_Label, "Relief 1...", 3900, 900, first + 3},
        {Stack_1_Label, "Stack 1...", 3900, 240, first + 4},
        {Supply_2_Label, "Supply 2...", 4020, 1200, second},
        {Regulator_2_Label, "2nd Cut Regulator...", 5280, 1800, second + 1},
        {Intermediate_2_Label, "Intermediate 2...", 6540, 1620, second + 2},
        {Relief_2_Label, "Relief 2...", 7680, 840, second + 3},
        {Stack_2_Label, "Stack 2...", 7680, 240, second + 4},
        {Outlet_Label, "Outlet...", 7860, 1200, Two_Stage_Outlet},
    };
    // Each row gives a range of picture ids and its tab: 300 to 399 belongs to first + 3, the tab
    // Relief_1_Label also names. The grey ids 0 to 3 fall in none of the ranges.
    s.picture_tabs = {{100, 199, first + 1}, {300, 399, first + 3}, {200, 299, second + 1}, {400, 499, second + 3}};
    // A device's normal picture blinks while it is shown, else its failed one.
    s.blinks = {{first, Supply_1_Pipe},
                {first + 1, -1, Regulator_1_Picture, Failed_Regulator_1_Picture, true},
                {first + 2, Intermediate_1_Pipe},
                {first + 3, -1, Relief_1_Picture, Open_Relief_1_Picture, true},
                {first + 4, Stack_1_Pipe},
                {second, Supply_2_Pipe},
                {second + 1, -1, Regulator_2_Picture, Failed_Regulator_2_Picture, true},
                {second + 2, Intermediate_2_Pipe},
                {second + 3, -1, Relief_2_Picture, Open_Relief_2_Picture, true},
                {second + 4, Stack_2_Pipe},
                {Two_Stage_Outlet, Outlet_Pipe}};
    return s;
  }();
  return g;
}

}  // namespace kx
