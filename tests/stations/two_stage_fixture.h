// A two-stage station for the case tests, on the tables, gas and solvers of station_fixture.h:
// 100 psig in at the least (120 at the most), the first regulator set at 40 with its relief
// valve at 60 + 5, the second set at 10 with its relief valve at 20 + 2, 1000 to 2000 Cfh
// downstream, every list 50 feet of 2 STD; an atmosphere of 14.7 psia.
#pragma once

#include <string>

#include "common/number_entry.h"
#include "station_fixture.h"
#include "stations/engine/two_stage_calc.h"
#include "stations/engine/two_stage_cases.h"

namespace kx::test {

inline Calc_Snapshot Two_Stage_Snapshot(int style) {
  Calc_Snapshot s;
  Control_State st;
  st.code = style;
  s.Set(Role::DAT_LST, 30, st);
  const std::pair<int, const char*> units[] = {{0, "Decimal"}, {2, "Psi"},  {3, "Psi"},  {4, "Fahrenheit"},
                                               {6, "Psi"},     {9, "Psi"},  {15, "Psi"}, {18, "Psi"},
                                               {23, "Cfh"},    {102, "Feet/sec"}};
  for (const auto& [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
  const std::pair<int, const char*> values[] = {
      {0, "1"},   {1, "100"}, {2, "120"}, {3, "14.7"}, {4, "60"},  {6, "40"},   {7, "1"},    {9, "60"},
      {10, "5"},  {13, "0"},  {15, "10"}, {18, "20"},  {19, "2"},  {21, "1"},   {22, "0"},   {23, "1000"},
      {24, "2000"}, {25, "150"}, {26, "60"}, {27, "60"}, {28, "25"}, {29, "25"}, {40, "1"}, {111, "0.5"},
      {211, "0.5"}};
  for (const auto& [i, v] : values) s.Set_Text(Role::DAT, i, v);
  for (int list : {1, 12, 16, 39}) {
    Control_State eq;
    eq.code = 1;
    s.Set(Role::DAT_LST, list, eq);
  }
  s.Set_Text(Role::DAT_LST, 5, "REG 2");
  s.Set_Text(Role::DAT_LST, 14, "REG 2");
  s.Set_Text(Role::DAT_LST, 8, "RV 1");
  s.Set_Text(Role::DAT_LST, 17, "RV 1");
  s.Set_Text(Role::DAT_LST, 11, "1");
  s.Set_Text(Role::DAT_LST, 20, "1");
  for (int comp = 0; comp <= 6; ++comp) {
    Control_State c;
    c.lines = {Pipe_Line("2 STD", 50)};
    s.Set(Role::COMP, comp, c);
  }
  s.decimals.assign(323, 3);
  return s;
}

inline void Set_List(Calc_Snapshot& s, int comp, std::vector<std::string> lines) {
  Control_State c;
  c.lines = std::move(lines);
  s.Set(Role::COMP, comp, c);
}

// The number a result box shows.
inline double Number(const Station_Run& run, int dat) { return Text_To_Value(Text(run, dat)); }

}  // namespace kx::test
