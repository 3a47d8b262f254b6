/*
 * Builds the fixed drawing of a regulator feeding two relief branches as one table of lines,
 * pictures, labels and page links. The tables refer to each other only by number, so a renumbered
 * pipe or picture must change in every table that names it. Callers share a single read-only
 * instance.
 */
#include "stations/engine/dual_relief_station.h"

#include "stations/engine/dual_relief_calc.h"

namespace kx {

const Schematic_Geometry& Dual_Relief_Schematic() {
  // The lambda runs on the first call only, and the language makes that initialisation safe under
  // concurrent calls; the returned reference stays valid until static objects are destroyed at
  // exit.
  static const Schematic_Geometry g = [] {
    using Shape = Schematic_Picture::Shape;
    Schematic_Geometry s;
    s.width = 13365;
    s.height = 2115;
    const std::uint32_t ink = Schematic_Text_Colour;
    s.lines = {
        {1, 2160, 1500, 4500, 1500, Schematic_Grey, 3},
        {2, 5160, 1500, 6780, 1500, Schematic_Grey, 3},
        {4, 8640, 1500, 10980, 1500, Schematic_Grey, 3},
        {5, 7020, 900, 7020, 420, Schematic_Grey, 3},
        {10, 6900, 1500, 8520, 1500, Schematic_Grey, 3},
        {11, 8760, 900, 8760, 420, Schematic_Grey, 3},
        {dual_rlf::Stack_2_Pipe, 8760, 900, 8760, 420, Schematic_Green, 3},
        {8, 7860, 1200, 8400, 1200, ink, 1},
        {7, 7860, 1200, 7860, 1440, ink, 1},
        {dual_rlf::Supply_Pipe, 2160, 1500, 4500, 1500, Schematic_Red, 3},
        {dual_rlf::Intermediate_Pipe, 5160, 1500, 6780, 1500, Schematic_Blue, 3},
        {dual_rlf::Outlet_Pipe, 8640, 1500, 10980, 1500, Schematic_Blue, 3},
        {dual_rlf::Stack_Pipe, 7020, 900, 7020, 420, Schematic_Green, 3},
        {100, 5040, 1200, 5580, 1200, ink, 1},
        {101, 5580, 1200, 5580, 1440, ink, 1},
        {103, 6120, 1200, 6660, 1200, ink, 1},
        {102, 6120, 1200, 6120, 1440, ink, 1},
    };
    // Both states of a part share one rectangle, so swapping them moves nothing; the regulator's
    // spans 4620 to 5100, inside the pipe gap from 4500 to 5160.
    s.pictures = {
        {0, 4620, 1200, 480, 480, Shape::Regulator, false, Schematic_Grey},
        {1, 6600, 960, 480, 480, Shape::Relief_Valve, false, Schematic_Grey},
        // The second relief valve, one picture over the other as designed.
        {2, 8340, 960, 480, 480, Shape::Relief_Valve, false, Schematic_Grey},
        {3, 8340, 960, 480, 480, Shape::Relief_Valve, false, ink},
        {4, 8340, 960, 480, 480, Shape::Relief_Valve, false, ink},
        {dual_rlf::Regulator_Picture, 4620, 1200, 480, 480, Shape::Regulator},
        {dual_rlf::Failed_Regulator_Picture, 4620, 1200, 480, 480, Shape::Regulator, true},
        {dual_rlf::Relief_Picture, 6600, 960, 480, 480, Shape::Relief_Valve},
        {dual_rlf::Open_Relief_Picture, 6600, 960, 480, 480, Shape::Relief_Valve, true},
    };
    using namespace dual_rlf;
    s.labels = {
        {Supply_Label, "Supply Piping...", 1560, 1200, 1},
        {Regulator_Label, "Regulator...", 4440, 1740, 2},
        {Intermediate_Label, "Intermediate Piping 1...", 5520, 1620, 3},
        {Relief_Label, "Relief Valve 1...", 5460, 840, 4},
        {Stack_Label, "Stack 1...", 7200, 360, 5},
        {Outlet_Label, "Outlet Piping...", 10200, 1620, 9},
        {Intermediate_2_Label, "Intermediate Piping 2...", 7800, 1620, -1},
        {Relief_2_Label, "Relief Valve 2...", 8940, 1080, -1},
        {Stack_2_Label, "Stack 2...", 8940, 360, -1},
    };
    // Picture 101 falls in 100 to 199 and so gets page 2, as Regulator_Label does; pictures 0 to 4
    // match neither range.
    s.picture_tabs = {{100, 199, 2}, {200, 299, 4}};
    // A pipe's row names its line alone; a row with -1 there names a picture pair instead.
    s.blinks = {{Supply_Page, Supply_Pipe},
                {Regulator_Page, -1, Regulator_Picture, Failed_Regulator_Picture},
                {Intermediate_Page, Intermediate_Pipe},
                {Relief_Page, -1, Relief_Picture, Open_Relief_Picture},
                {Stack_Page, Stack_Pipe},
                {Outlet_Page, Outlet_Pipe}};
    return s;
  }();
  return g;
}

}  // namespace kx
