// A regulator and dual relief-valve station for the case tests: the station tables of
// station_fixture.h with a second relief valve row, a filled dual relief screen as a snapshot,
// and stubs that tell the sections by their diameters.
#pragma once

#include <cmath>
#include <string>
#include <vector>
#include <utility>

#include "station_fixture.h"
#include "stations/engine/dual_relief_calc.h"
#include "stations/engine/dual_relief_cases.h"

namespace kx::test {

using namespace dual_rlf;

// Rows of the relief table: 1 "RV 1", 2 "RV 2" (as "RV 1" with a reset differential of 3 psi).
class Dual_Tables : public Station_Tables {
 public:
  Dual_Tables() {
    auto& rv = Prop_Tables().relief;
    Relief_Record second = rv[1];
    second.code.Set_Plain("RV 2");
    second.reset_differential = 3;
    rv.push_back(second);
    Prop_Tables().relief_count = 2;
    Settings().Regulatory_Code = 1;
  }
};

// The inside diameters of the fixture's pipes.
inline constexpr float Supply_ID = 4.026f, Inter_ID = 2.067f, Branch_ID = 2.275f, Stack_ID = 4.25f,
                        Outlet_ID = 5.75f;

// A station in Psi, Cfh, Fahrenheit and Inches, an atmosphere of 14.7 psia (DAT(Elevation) holds it):
// 100 psig in at the least, 120 at the most; set pressure 40; relief valves set at 60 and 65
// with 5 psi of build-up; outlet MAOP 60; 1000 to 2000 Cfh downstream. Supply 4 STD 50 ft,
// intermediate 1 2 STD 20 ft with a relief branch of SS 2 5 ft, stacks DT19 10 ft,
// intermediate 2 2 STD 20 ft with its branch, outlet DT25 50 ft.
inline Calc_Snapshot Dual_Snapshot(int style) {
  Calc_Snapshot s;
  auto code = [&](Role role, int index, int value) {
    Control_State c;
    c.code = value;
    s.Set(role, index, c);
  };
  code(Role::LST, Style, style);
  for (int list : {1, 25, 26}) code(Role::DAT_LST, list, 1);
  const std::pair<int, const char*> units[] = {{0, "Decimal"}, {2, "Psi"}, {3, "Psi"},  {4, "Fahrenheit"}, {6, "Psi"},
                                               {7, "Cfh"},     {9, "Psi"}, {33, "Psi"}, {131, "Feet/sec"}};
  for (const auto& [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
  const std::pair<int, const char*> values[] = {
      {0, "1"},   {1, "100"}, {2, "120"}, {3, "14.7"}, {4, "60"}, {5, "1"},  {6, "40"},    {7, "1000"},
      {8, "1"},   {9, "60"},  {10, "5"},  {12, "150"}, {13, "60"}, {14, "60"}, {22, "0"},   {24, "2000"},
      {33, "65"}, {36, "5"},  {42, "0"},  {102, "80"}, {109, "0.975"}, {148, "0.975"}};
  for (const auto& [i, v] : values) s.Set_Text(Role::DAT, i, v);
  s.Set_Text(Role::DAT_LST, Regulator_Code, "REG 2");
  s.Set_Text(Role::DAT_LST, Relief_Code, "RV 1");
  s.Set_Text(Role::DAT_LST, Relief_2_Code, "RV 2");
  s.Set_Text(Role::DAT_LST, Valve_Count, "1");
  s.Set_Text(Role::DAT_LST, Valve_Count_2, "1");
  auto list = [&](int comp, std::vector<std::string> lines) {
    Control_State c;
    c.lines = std::move(lines);
    s.Set(Role::COMP, comp, c);
  };
  list(0, {Pipe_Line("4 STD", 50)});
  const std::vector<std::string> inter = {Pipe_Line("2 STD", 20), Make_Marker_Entry("RELIEF BRANCH - FIRST"),
                                          Pipe_Line("SS 2", 5)};
  list(1, inter);
  list(2, {Pipe_Line("DT19", 10)});
  list(3, {Pipe_Line("DT25", 50)});
  list(4, inter);
  list(5, {Pipe_Line("DT19", 10)});
  s.decimals.assign(171, 3);
  return s;
}

// The stubs of station_fixture.h that also refuse a pipe of a chosen diameter, a regulator solve
// or a relief valve solve, record the equation of every pipe solve by its diameter and the
// factor of every regulator solve, and leave a table-sized regulator's required factor unset.
struct Dual_Stubs : Stub_Solvers {
  float failing_diameter = 0;
  std::vector<std::pair<float, int>> pipe_eqs;  // diameter, equation
  std::vector<float> reg_factors;
  int Pipe_Flow(Pipe_Flow_Args& a) override {
    pipe_eqs.emplace_back(static_cast<float>(a.D), a.Eq_Code);
    if (failing_diameter != 0 && std::abs(a.D - failing_diameter) < 0.001f) return -1;
    return Stub_Solvers::Pipe_Flow(a);
  }
  int Reg_Capacity(std::string_view solve_for, int row, float& cg_out, double& q, float& p1, float& p2, float patm,
                   float pb, float tb, float sg, float t, float k, int& mode) override {
    reg_factors.push_back(cg_out);
    if (solve_for == "CG" && row == 2) return 0;  // a sizing table gives no factor
    return Stub_Solvers::Reg_Capacity(solve_for, row, cg_out, q, p1, p2, patm, pb, tb, sg, t, k, mode);
  }
  bool Solved(float diameter, int eq) const {
    for (const auto& [d, e] : pipe_eqs)
      if (std::abs(d - diameter) < 0.001f && e == eq) return true;
    return false;
  }
};

}  // namespace kx::test
