// A regulator and monitor station for the case tests: the station tables of station_fixture.h
// with a second regulator row for the downstream regulator, a filled monitor screen as a
// snapshot, and stubs that tell the sections by their diameters and the regulators by their rows.
#pragma once

#include <string>
#include <utility>

#include "station_fixture.h"
#include "stations/engine/monitor_calc.h"

namespace kx::test {

// Rows of the regulator table: 1 "REG 2" upstream, 2 "REG TABLE" (sized by a table), 3 "REG 3"
// downstream (as "REG 2").
inline constexpr int Up_Row = 1, Dn_Row = 3;
// The inside diameters of the fixture's pipes, one pipe a section.
inline constexpr float Supply_ID = 4.026f, Inter_ID = 2.067f, Outlet_ID = 5.75f, Down_ID = 4.25f;

class Monitor_Tables : public Station_Tables {
 public:
  Monitor_Tables() {
    auto& regs = Prop_Tables().regulator;
    Reg_Record dn = regs[1];
    dn.code.Set_Plain("REG 3");
    regs.push_back(dn);
    Prop_Tables().reg_count = 4;  // the count includes the unused row 0
    Settings().Regulatory_Code = 1;
  }
};

// A station in Psi, Cfh, Fahrenheit and Inches, an atmosphere of 14.7 psia (DAT(3) holds it):
// 100 psig in, 2000 Cfh required; set pressures 60 upstream and 40 downstream (40 and 60 in
// configuration 1); every MAOP 150 psig; 4 STD supply, 2 STD intermediate, DT19 downstream and
// DT25 outlet piping, 50 ft each.
inline Calc_Snapshot Monitor_Snapshot(int style, int config) {
  using namespace monitor;
  Calc_Snapshot s;
  auto code = [&](Role role, int index, int value) {
    Control_State c;
    c.code = value;
    s.Set(role, index, c);
  };
  code(Role::LST, Style_List, style);
  code(Role::LST, Min_Diff_Location, 0);
  code(Role::DAT_LST, Configuration_List, config);
  for (int list : {Supply_Equation, Downstream_Equation, Intermediate_Equation}) code(Role::DAT_LST, list, 1);
  const std::pair<int, const char*> units[] = {{Supply_Efficiency, "Decimal"},   {Inlet_Pressure, "Psi"},
                                               {Elevation, "Psi"},               {Temperature, "Fahrenheit"},
                                               {Upstream_Set_Pressure, "Psi"},   {Downstream_Set_Pressure, "Psi"},
                                               {Required_Flow, "Cfh"},           {Supply_Velocity, "Feet/sec"}};
  for (const auto& [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
  const bool up_controls = config == 1;
  const std::pair<int, const char*> values[] = {{Supply_Efficiency, "1"},
                                                {Inlet_Pressure, "100"},
                                                {Elevation, "14.7"},
                                                {Temperature, "60"},
                                                {Upstream_Set_Pressure, up_controls ? "40" : "60"},
                                                {Downstream_Set_Pressure, up_controls ? "60" : "40"},
                                                {Required_Flow, "2000"},
                                                {Supply_Compliance.maop, "150"},
                                                {Intermediate_Compliance.maop, "150"},
                                                {Downstream_Compliance.maop, "150"},
                                                {Intermediate_Efficiency, "1"},
                                                {Downstream_Efficiency, "1"},
                                                {Outlet_Compliance.maop, "150"},
                                                {Up_Rated_Factor, "80"},
                                                {Dn_Rated_Factor, "80"}};
  for (const auto& [i, v] : values) s.Set_Text(Role::DAT, i, v);
  s.Set_Text(Role::DAT_LST, Upstream_Regulator, "REG 2");
  s.Set_Text(Role::DAT_LST, Downstream_Regulator, "REG 3");
  const std::pair<int, const char*> pipes[] = {
      {Supply_List, "4 STD"}, {Intermediate_List, "2 STD"}, {Outlet_List, "DT25"}, {Downstream_List, "DT19"}};
  for (const auto& [comp, pipe] : pipes) {
    Control_State c;
    c.lines = {Pipe_Line(pipe, 50)};
    s.Set(Role::COMP, comp, c);
  }
  s.decimals.assign(155, 3);
  return s;
}

// The station's stubs: a pipe of a chosen diameter or a regulator of a chosen row refuses to
// solve; the solve keys asked are recorded with the section or regulator they were asked of.
struct Monitor_Stubs : Stub_Solvers {
  float failing_diameter = 0;
  int failing_row = 0;
  int cg_result = 1;
  int Pipe_Flow(Pipe_Flow_Args& a) override {
    if (failing_diameter != 0 && std::abs(a.D - failing_diameter) < 0.001f) return -1;
    return Stub_Solvers::Pipe_Flow(a);
  }
  int Reg_Capacity(std::string_view solve_for, int row, float& cg_out, double& q, float& p1, float& p2, float patm,
                   float pb, float tb, float sg, float t, float k, int& mode) override {
    if (row == failing_row) return -1;
    if (solve_for == "P2" && !(p1 > 0)) return -1;  // as the solver refuses an inlet at 0 absolute
    if (solve_for == "CG" && cg_result < 1) return cg_result;
    return Stub_Solvers::Reg_Capacity(solve_for, row, cg_out, q, p1, p2, patm, pb, tb, sg, t, k, mode);
  }
};

}  // namespace kx::test
