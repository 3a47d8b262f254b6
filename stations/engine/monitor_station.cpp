#include "stations/engine/monitor_station.h"

#include "stations/engine/monitor_calc.h"

namespace kx {

const Schematic_Geometry& Monitor_Schematic() {
  static const Schematic_Geometry g = [] {
    Schematic_Geometry s;
    s.width = 11325;
    s.height = 1575;
    const std::uint32_t ink = Schematic_Text_Colour;
    s.lines = {
        {1, 1740, 840, 3180, 840, Schematic_Grey, 3},   {2, 4020, 840, 5460, 840, Schematic_Grey, 3},
        {4, 6300, 840, 7740, 840, Schematic_Grey, 3},   {5, 7920, 840, 9360, 840, Schematic_Grey, 3},
        {monitor::Supply_Pipe, 1740, 840, 3180, 840, Schematic_Red, 3},
        {monitor::Intermediate_Pipe, 4020, 840, 5460, 840, Schematic_Yellow, 3},
        {monitor::Downstream_Pipe, 6300, 840, 7740, 840, Schematic_Green, 3},
        {monitor::Outlet_Pipe, 7920, 840, 9360, 840, Schematic_Blue, 3},
        {102, 3720, 360, 3720, 540, ink, 1},
        {103, 3720, 360, 7920, 360, ink, 1},
        {104, 7920, 360, 7920, 780, ink, 1},
        {monitor::Sensing_Line, 3720, 540, 4260, 540, ink, 1},
        {monitor::Sensing_Line_Drop, 4260, 540, 4260, 780, ink, 1},
        {105, 6060, 540, 7740, 540, ink, 1},
        {106, 7740, 540, 7740, 780, ink, 1},
    };
    auto up = [](int index, std::uint32_t colour) {
      return Schematic_Picture{index, 3360, 540, 480, 480, Schematic_Picture::Shape::Regulator, false, colour};
    };
    auto down = [](int index, std::uint32_t colour) {
      return Schematic_Picture{index, 5640, 540, 480, 480, Schematic_Picture::Shape::Regulator, false, colour};
    };
    using namespace monitor;
    Schematic_Picture working = up(Up_Working_Picture, Schematic_Green);
    working.right_colour = Schematic_Blue;
    working.split = true;
    s.pictures = {up(0, Schematic_Grey),
                  down(1, Schematic_Grey),
                  up(Up_Blue_Picture, Schematic_Blue),
                  up(Up_Green_Picture, Schematic_Green),
                  up(Up_Yellow_Picture, Schematic_Yellow),
                  up(Up_Red_Picture, Schematic_Red),
                  working,
                  down(Down_Blue_Picture, Schematic_Blue),
                  down(Down_Green_Picture, Schematic_Green),
                  down(Down_Yellow_Picture, Schematic_Yellow),
                  down(Down_Red_Picture, Schematic_Red)};
    s.labels = {
        {Supply_Label, "Supply Piping...", 1140, 540, 1},
        {Upstream_Label, "Upstream Reg...", 2400, 1200, 2},
        {Intermediate_Label, "Intermediate...", 4140, 960, 3},
        {Downstream_Label, "Downstream Reg...", 5640, 1200, 4},
        {Outlet_Label, "Outlet Piping...", 8700, 540, 6},
        {Downstream_Piping_Label, "Downstream Piping...", 7080, 960, 5},
    };
    s.picture_tabs = {{100, 199, 2}, {200, 299, 4}};
    s.blinks = {{Supply_Page, Supply_Pipe},
                {Upstream_Page, -1, Up_Blue_Picture, Up_Working_Picture},
                {Intermediate_Page, Intermediate_Pipe},
                {Downstream_Page, -1, Down_Blue_Picture, Down_Red_Picture},
                {Down_Piping_Page, Downstream_Pipe},
                {Outlet_Page, Outlet_Pipe}};
    return s;
  }();
  return g;
}

const Design_Grid_Rows& Monitor_Design_Grid() {
  static const Design_Grid_Rows grid = [] {
    using enum Design_Item;
    Design_Grid_Rows g;
    g.limits = {"Maximum Station Capacity:", "Inlet Pressure:", "Outlet Pressure:"};
    // A required strength of 0 stays empty in the supply's and the downstream-outlet's pipe rows.
    g.rows = {{"Supply-Inlet:", "Pipe, Steel", 0, Steel_Pipe, true, "No Steel Pipe"},
              {"Supply-Inlet:", "Pipe, Plastic", 0, Plastic_Pipe, true, "No Plastic Pipe"},
              {"Supply-Inlet:", "Flange-Body, Steel", 0, Steel_Flange},
              {"Supply-Inlet:", "Flange-Body, Iron", 0, Iron_Flange},
              {"Intermediate:", "Pipe, Steel", 1, Steel_Pipe, false, "No Steel Pipe"},
              {"Intermediate:", "Flange-Body, Steel", 1, Steel_Flange},
              {"Intermediate:", "Flange-Body, Iron", 1, Iron_Flange},
              {"Downstream-Outlet:", "Pipe, Steel", 2, Steel_Pipe, true, "No Steel Pipe"},
              {"Downstream-Outlet:", "Pipe, Plastic", 2, Plastic_Pipe, true, "No Plastic Pipe"},
              {"Downstream-Outlet:", "Flange-Body, Steel", 2, Steel_Flange},
              {"Downstream-Outlet:", "Flange-Body, Iron", 2, Iron_Flange},
              {"Instrument Piping:", "", 0, Instrument}};
    g.steel_na = false;
    g.order = {1, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 11};
    // The outlet piping's pipes are met before the downstream piping's.
    g.section_lists = {{0}, {1}, {2, 3}};
    g.plastic_counts = {true, false, true};
    return g;
  }();
  return grid;
}

}  // namespace kx
