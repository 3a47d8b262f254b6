#include "stations/screens/dual_relief_reports.h"


#include "app/shell/literature_refs.h"
#include "devices/screens/system_report_parts.h"
#include "report/engine/report.h"
#include "report/engine/report_steps.h"
#include "stations/engine/dual_relief_calc.h"
#include "stations/engine/dual_relief_station.h"
#include "stations/screens/station_report_rows.h"
#include "stations/screens/station_report_sections.h"
#include "stations/screens/station_schematic.h"

namespace kx {

namespace {

class Shown : public Shown_Controls {
 public:
  explicit Shown(const Calc_Print_Data& d)
      : Shown_Controls(d),
        d_(d) {}
  int Style() const { return d_.shown.Code(Role::LST, dual_rlf::Style); }
  // A design-grid cell as the table counts it (row 0 and column 0 its headings).
  std::string Cell(int grid, int row, int col) const {
    const Control_State& g = d_.shown.State(Role::GRD, grid);
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(std::max(g.code, 0)) + static_cast<size_t>(col);
    return row >= 0 && col < g.code && at < g.lines.size() ? g.lines[at] : "";
  }
  int Grid_Rows(int grid) const {
    const Control_State& g = d_.shown.State(Role::GRD, grid);
    return g.code > 0 ? static_cast<int>(g.lines.size()) / g.code : 0;
  }

 private:
  const Calc_Print_Data& d_;
};

// A relief branch's pressure in the unit of UNIT_LST(unit_list): a number the second branch's
// fields show as the file spells it prints in the field's own decimals beside the first
// branch's ("65" as 65.000 beside 60.000).
Report_Row In_Decimals_Field(std::string label, int dat, int unit_list) {
  return Report_Field(std::move(label), Number_In_Decimals(Dat(dat), Own_Decimals, Unit_List(unit_list)));
}

// A stack's set outlet pressure, said to be the atmosphere's while its check is set.
Report_Rows Set_Outlet(int dat, int check) {
  Row_Text atmospheric = Number_In_Decimals(Dat(dat), Own_Decimals, Units_Label(dat));
  atmospheric.after = " (Set To Atmospheric Pressure)";
  return {Report_Only(Report_Field("Set Outlet Pressure", atmospheric), While_Checked(check)),
          Report_Only(Report_Field("Set Outlet Pressure", Number_In_Decimals(Dat(dat), Own_Decimals, Units_Label(dat))),
                      While_Not_Checked(check))};
}

// The schematic through the run: mode 0 the parts' captions, any other the station's data.
Report_Row Dual_Relief_Schematic_Row(int mode) {
  return Report_Drawing_Part(
      [mode](const Calc_Print_Data& d, std::int16_t& page) { return Print_Dual_Relief_Schematic(d, mode, page); });
}

// The second relief branch: its intermediate piping (the first's efficiency and equation), its
// relief valves and its stack.
Report_Rows Second_Branch() {
  using namespace dual_rlf;
  Report_Rows rows = {
      Row_Heading("Intermediate 2 Piping Data..."),
      Report_Blank(),
      Row_Components(Intermediate_2_Piping, "Intermediate 2 Piping", "Intermediate Piping"),
      Report_Blank(),
  };
  const Report_Rows results =
      Relief_Piping_Results({Intermediate_2_Inlet_Pressure, Intermediate_2_Outlet_Pressure, "Flowing Temperature",
                             Intermediate_2_Temperature, Intermediate_2_Flow, Intermediate_2_Velocity});
  Append(rows, results);
  rows.insert(rows.end(), {Row_Heading("Relief Valve 2 Data..."), Report_Blank()});
  const Report_Rows relief = Relief_Valve_Rows(
      {.list = Relief_2_Code, .factor = Sizing_Factor_2, .count = Valve_Count_2, .in = Relief_2_Inlet_Pressure,
       .out = Relief_2_Outlet_Pressure, .temperature = Relief_2_Outlet_Temperature, .flow = Relief_2_Flow,
       .velocity = Relief_2_Velocity, .status = Relief_2_Status},
      {In_Decimals_Field("Set Pressure", Relief_2_Set_Pressure, Relief_2_Set_Pressure),
       In_Decimals_Field("Minimum Build-up Pressure", Min_Buildup_2, Relief_2_Set_Pressure)});
  Append(rows, relief);
  rows.insert(rows.end(), {
                              Row_Heading("Stack 2 Piping Data..."),
                              Report_Blank(),
                              Row_Components(Stack_2_Piping, "Stack Piping"),
                              Report_Blank(),
                              Report_Field("Inlet Pressure", Dat(Stack_2_Inlet_Pressure)),
                          });
  Append(rows, Set_Outlet(Stack_2_Set_Outlet, Stack_2_To_Atmosphere));
  rows.insert(rows.end(), {
                              Report_Field("Calculated Outlet Pressure", Dat(Stack_2_Outlet_Pressure)),
                              Report_Field("Flowing Temperature", Dat(Stack_2_Temperature)),
                              Report_Blank(),
                              Report_Field("Flow Rate", Dat(Stack_2_Flow)),
                              Report_Field("Maximum Velocity", Dat(Stack_2_Velocity)),
                          });
  return rows;
}

// The standard report's parts of this station: its drawing, the first branch's pressures in
// their fields' decimals beside the second's, the second branch, the total relief capacity's
// caption in the failed style, and a gas block without compressibility.
Report_Rows Standard_Rows() {
  using namespace dual_rlf;
  Relief_Station_Standard parts;
  parts.schematic = Dual_Relief_Schematic_Row(0);
  parts.branch = " 1";
  parts.relief_pressures = {
      In_Decimals_Field("Set Pressure", Relief_Set_Pressure, Relief_Set_Pressure),
      In_Decimals_Field("Minimum Build-up Pressure", Min_Buildup, Relief_Set_Pressure)};
  parts.set_outlet = Set_Outlet(Stack_Set_Outlet, Stack_To_Atmosphere);
  parts.stack_temperature = "Average Flowing Temperature";
  parts.second_branch = Second_Branch();
  parts.compliance = Report_Expanded([](const Calc_Print_Data& d) {
    const Shown v(d);
    return Station_Compliance_And_Design(v, v.Style(), "Total Relief Valves:");
  });
  parts.compressibility = false;  // the gas block says there is none
  return Relief_Station_Standard_Rows(parts);
}


}  // namespace

Station_Schematic_State Dual_Relief_Design_Schematic(int calc_style) {
  const Schematic_Geometry& g = Dual_Relief_Schematic();
  Station_Schematic_State s;
  s.width = g.width;
  s.height = g.height;
  for (const Schematic_Label& l : g.labels)
    if (l.index >= 1000 && l.index <= 1005) s.labels.push_back({double(l.left), double(l.top), l.caption, l.index});
  const Schematic_Colours c = Colours_Of_Style(calc_style);
  const std::uint32_t pipes[4] = {c.supply, c.intermediate, c.outlet, c.stack};
  for (const Schematic_Line& l : g.lines)
    if (l.index >= 100 && l.index <= 103) s.lines.push_back({double(l.x1), double(l.y1), double(l.x2), double(l.y2), l.colour});
  for (const Schematic_Line& l : g.lines)
    if (l.index >= 200 && l.index <= 203)
      s.lines.push_back({double(l.x1), double(l.y1), double(l.x2), double(l.y2), pipes[l.index - 200], true, true});
  const bool failed = calc_style == 1;
  for (const Schematic_Picture& p : g.pictures)
    if (p.index >= 100)
      s.pictures.push_back({double(p.left), double(p.top), double(p.width), double(p.height), Schematic_Picture_Png(p),
                            (p.index % 100 == 1) == failed});
  return s;
}

Report_Drawing Dual_Relief_Drawing(const Calc_Print_Data& d, int mode) {
  using namespace dual_rlf;
  const Shown shown(d);
  const Station_Schematic_State& schematic = Station_Schematic_Of(d).schematic;
  std::vector<std::string> texts;
  if (mode != 0) {
    const std::string data[6] = {First_Component(shown.Components(Supply_Piping), "No Supply Piping"),
                                 shown.List(Regulator_Code),
                                 First_Component(shown.Components(Intermediate_Piping), "No Int Piping"),
                                 First_Component(shown.Components(Outlet_Piping), "No Outlet Piping"),
                                 "(" + shown.List(Valve_Count) + ") " + shown.List(Relief_Code),
                                 First_Component(shown.Components(Stack_Piping), "No Stack Piping")};
    for (const auto& l : schematic.labels)
      texts.push_back(l.index >= 1000 && l.index <= 1005 ? data[l.index - 1000] : l.caption);
  }
  return Schematic_Drawing(schematic, texts);
}

bool Print_Dual_Relief_Schematic(const Calc_Print_Data& d, int mode, std::int16_t& page) {
  return Print_Drawing_Section({"Schematic...", [&] { return Dual_Relief_Drawing(d, mode); },
                                [&d] { d.Pause_Flashing(); }, [&d] { d.Resume_Flashing(); }},
                               page);
}

std::array<std::string, 4> Dual_Relief_Set_Points(const Calc_Snapshot& shown) {
  using namespace dual_rlf;
  // Each fill-in carries its own device's set-pressure unit: relief valve 2 is set in its own.
  const std::string points = "- Initial: __________  Final: __________";
  auto unit = [&](int list) { return " " + shown.Text(Role::UNIT_LST, list) + " "; };
  return {"Regulator (1)" + points + unit(Regulator_Set_Pressure),
          "Regulator (2) " + points + unit(Regulator_Set_Pressure), "Relief Valve (1)" + points + unit(Relief_Set_Pressure),
          "Relief Valve (2) " + points + unit(Relief_2_Set_Pressure)};
}

Report_Spec Dual_Relief_Report() {
  // Relief valve 2 is set in its own unit; the form has no pressure comparison.
  return Standard_Styled_Report(Standard_Rows(), Relief_Station_Inspection_Rows(false, dual_rlf::Relief_2_Set_Pressure),
                                Relief_Station_Short_Rows(Dual_Relief_Schematic_Row(1)));
}

}  // namespace kx
