// A station for the case tests: pipe, regulator and relief-valve tables set in place, the gas,
// a filled station screen as a snapshot, and solvers with fixed pressure drops.
#pragma once

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/calc_outcome.h"
#include "common/globals.h"
#include "common/units.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_cases.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"

namespace kx::test {

class Station_Tables {
 public:
  Station_Tables() : saved_(Prop_Tables()), saved_pref_(Pref_Options()), saved_settings_(Settings()) {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.pipe.resize(1);
    auto pipe = [&](const char* code, float od, float wall, const char* material) {
      Pipe_Record r;
      r.code.Set_Plain(code);
      r.material.Set_Plain(material);
      r.od = od;
      r.wall = wall;
      r.id = od - 2 * wall;
      r.roughness = 0.0018f;
      r.efficiency = 100;
      r.dia_factor = 1;
      r.drt_units.Set_Plain("Inches");
      t.pipe.push_back(r);
    };
    pipe("4 STD", 4.5f, 0.237f, "Steel - Carbon");
    pipe("2 STD", 2.375f, 0.154f, "Steel - Carbon");
    pipe("DT19", 4.75f, 0.25f, "Steel - Carbon");
    pipe("DT25", 6.25f, 0.25f, "Steel - Carbon");
    pipe("PE 2", 2.375f, 0.216f, "Plastic - MDPE");
    pipe("SS 2", 2.375f, 0.05f, "Steel - Stainless");
    t.pipe_count = static_cast<int>(t.pipe.size()) - 1;
    t.pipe_loaded = true;

    Reg_Record reg;
    reg.code.Set_Plain("REG 2");
    reg.control_eq = 4;
    reg.failed_eq = 4;
    reg.valve_factor = 80;
    reg.wide_open_factor = 100;
    reg.min_differential = 5;
    reg.outlet_dia = 2.067f;
    reg.ds_units.Set_Plain("Inches");
    reg.p_units.Set_Plain("Psi");
    reg.display = 1;
    Reg_Record table_reg = reg;
    table_reg.code.Set_Plain("REG TABLE");
    table_reg.control_eq = 9;
    table_reg.failed_eq = 9;
    t.regulator = {Reg_Record{}, reg, table_reg};
    t.reg_count = 2;
    t.reg_loaded = true;

    Relief_Record rv;
    rv.code.Set_Plain("RV 1");
    rv.equation = 12;
    rv.valve_factor = 0.975f;
    rv.min_differential = 2;
    rv.reset_differential = 5;
    rv.outlet_dia = 3.068f;
    rv.ads_units.Set_Plain("Inches");
    rv.p_units.Set_Plain("Psi");
    rv.display = 1;
    t.relief = {Relief_Record{}, rv};
    t.relief_count = 1;
    t.relief_loaded = true;
    Pref_Options()[1] = 0;
    Pref_Options()[11] = 0;
    Pref_Options()[12] = 0;
  }
  ~Station_Tables() {
    Prop_Tables() = saved_;
    Pref_Options() = saved_pref_;
    Settings() = saved_settings_;
  }
  Station_Tables(const Station_Tables&) = delete;
  Station_Tables& operator=(const Station_Tables&) = delete;

 private:
  Prop_Table_State saved_;
  std::vector<int> saved_pref_;
  Settings_Set saved_settings_;
};

inline Gas_Record Station_Gas() {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Viscosity = 0.0000069f;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Heating_Value = 1000;
  g.Gas_Prop_File_Name = "None";
  g.Patm_Method = 11;  // DAT(Elevation) is the atmospheric pressure itself
  return g;
}

// A pressure unit list switched to `unit` with the pressures typed in psi in the given fields
// converted, to the nine digits a user may type (60 psig: 413.685438 kPa).
inline void Pressures_In(Calc_Snapshot& s, int unit_list, const char* unit, std::initializer_list<int> dats) {
  const double per_psi = 1 / static_cast<double>(Get_Unit_Factor("PUS", std::string_view(unit)));
  s.Set_Text(Role::UNIT_LST, unit_list, unit);
  for (const int dat : dats) {
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", s.Value(dat) * per_psi);
    s.Set_Text(Role::DAT, dat, text);
  }
}

inline std::string Pipe_Line(const std::string& code, double feet) { return Make_Pipe_Entry(code, feet, "Feet"); }

// What a run showed: a box's text ("(none)" for a box not written), whether it is red, and a
// design grid's cell.
inline const std::string& Text(const Station_Run& run, int dat) {
  static const std::string none = "(none)";
  const Result_Text* r = run.Result(Role::DAT, dat);
  return r ? r->text : none;
}
inline bool Red(const Station_Run& run, int dat) {
  const Result_Text* r = run.Result(Role::DAT, dat);
  return r && r->color == Result_Color::Red;
}
inline std::string Cell(const Station_Run& run, int grid, int row, int col) {
  for (const Station_Grid_Cell& c : run.grid_cells)
    if (c.grid == grid && c.row == row && c.col == col) return c.text;
  return "(none)";
}
// GRD(1) of `rows` rows with its headings, 7 columns: the design factor in column 2, the grade
// or rating in 3.
inline Control_State Design_Grid(int rows, std::vector<std::tuple<int, std::string, std::string>> cells) {
  Control_State g;
  g.code = 7;
  g.lines.assign(static_cast<size_t>(rows) * 7, "");
  for (const auto& [row, factor, spec] : cells) {
    g.lines[static_cast<size_t>(row * 7 + 2)] = factor;
    g.lines[static_cast<size_t>(row * 7 + 3)] = spec;
  }
  return g;
}

// A station in psig, Cfh, Fahrenheit and Inches: 100 psig in (maximum 120), set 40, relief set 60
// with 5 of build-up, 1000 to 2000 Cfh downstream; an atmosphere of 14.7 psia.
inline Calc_Snapshot Station_Snapshot(int style) {
  using namespace regrlf;
  Calc_Snapshot s;
  Control_State st;
  st.code = style;
  s.Set(Role::LST, Style, st);
  const std::pair<int, const char*> units[] = {{0, "Decimal"}, {2, "Psi"}, {3, "Psi"},  {4, "Fahrenheit"},
                                               {6, "Psi"},     {7, "Cfh"}, {9, "Psi"}, {131, "Feet/sec"}};
  for (const auto& [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
  const std::pair<int, const char*> values[] = {
      {0, "1"},   {1, "100"},  {2, "120"}, {3, "14.7"},  {4, "60"},  {5, "1"},   {6, "40"},  {7, "1000"},
      {8, "1"},   {9, "60"},   {10, "5"},  {12, "150"},  {13, "60"}, {14, "60"}, {22, "0"},  {24, "2000"},
      {102, "80"}, {109, "0.5"}};
  for (const auto& [i, v] : values) s.Set_Text(Role::DAT, i, v);
  for (int list : {1, 25, 26}) {
    Control_State eq;
    eq.code = 1;
    s.Set(Role::DAT_LST, list, eq);
  }
  s.Set_Text(Role::DAT_LST, Regulator_Code, "REG 2");
  s.Set_Text(Role::DAT_LST, Relief_Code, "RV 1");
  s.Set_Text(Role::DAT_LST, Valve_Count, "1");
  for (int comp = 0; comp < 4; ++comp) {
    Control_State c;
    c.lines = {Pipe_Line("2 STD", 50)};
    s.Set(Role::COMP, comp, c);
  }
  s.decimals.assign(150, 3);
  return s;
}

// Solvers with pressure drops proportional to the flow: a pipe drops pipe_k x Q psi, a device
// device_k x Q; a device over its capacity leaves 0 absolute at its outlet.
struct Stub_Solvers : Station_Solvers {
  double pipe_k = 0.001, reg_k = 0.001, relief_k = 0.0001;
  double reg_capacity = 1e12;
  int pipe_result = 0, reg_result = 1, rv_result = 1;
  double max_capacity = 5000;
  int max_result = 0;
  float cg = 2.5f;
  std::vector<std::string> calls;

  int Pipe_Flow(Pipe_Flow_Args& a) override {
    calls.push_back("pipe " + a.Unknown);
    if (pipe_result != 0) return pipe_result;
    if (a.D <= 0 || a.E <= 0) {
      if (a.Unknown == "P2") a.P2 = a.P1;
      else a.P1 = a.P2;
      return 0;
    }
    if (a.Unknown == "P2")
      a.P2 = std::max(a.P1 - pipe_k * a.Q, -a.Patm_Out);
    else
      a.P1 = a.P2 + pipe_k * a.Q;
    return 0;
  }
  int Reg_Capacity(std::string_view solve_for, int, float& cg_out, double& q, float& p1, float& p2, float, float,
                   float, float, float, float, int& mode) override {
    calls.push_back("reg " + std::string(solve_for));
    if (solve_for == "CG") {
      cg_out = cg;
      return 1;
    }
    if (reg_result < 1) return reg_result;
    mode = 1;
    if (solve_for == "P1") {
      // The inlet a flow needs; over capacity no inlet will do.
      p1 = q > reg_capacity ? 1e6f : static_cast<float>(p2 + reg_k * q);
      if (q > reg_capacity) mode = 3;
    } else if (q > reg_capacity) {
      mode = 3;
      p2 = 0;
    } else {
      p2 = static_cast<float>(std::max(p1 - reg_k * q, 0.0));
    }
    return 1;
  }
  int Reg_Capacity_Min_Diff(std::string_view solve_for, int row, float& cg_out, double& q, float& p1, float& p2,
                            float patm, float pb, float tb, float sg, float t, float k, int& mode,
                            int ignore_min_diff) override {
    if (ignore_min_diff != 0) calls.push_back("ignoring minimum differential");
    return Reg_Capacity(solve_for, row, cg_out, q, p1, p2, patm, pb, tb, sg, t, k, mode);
  }
  int RV_Capacity(std::string_view solve_for, int, float&, double& q, float& p1, float& p2, float, float, float,
                  float, float, float, int& mode) override {
    calls.push_back("rv " + std::string(solve_for));
    if (rv_result < 1) return rv_result;
    mode = 1;
    if (solve_for == "P2")
      p2 = static_cast<float>(std::max(p1 - relief_k * q, 0.0));
    else
      p1 = static_cast<float>(p2 + relief_k * q);
    return 1;
  }
  int Reg_Max_Capacity(Calc_Dialogue&, float, float, float, int, float, double& q, float, const Gas_Record&, int, float, float,
                       float, float, float) override {
    q = max_capacity;
    return max_result;
  }
};

}  // namespace kx::test
