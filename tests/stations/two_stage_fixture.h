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

// Builds a complete set of inputs for a two-stage station, which a test can take as it is or alter
// before it runs a calculation. Two_Stage_Snapshot files each input under a role and an index:
// typed numbers, units, list choices and piping lists. Set_List then swaps one piping list for
// another, so it belongs after the snapshot is built. Number works at the far end, turning the
// text of a result back into a value to compare.
inline Calc_Snapshot Two_Stage_Snapshot(int style) {
  using namespace two_stage;
  // Both stages have the same fields but their own indexes. The indexes are plain ints, so an s1
  // written for an s2 still compiles and fills the other stage's control.
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  Calc_Snapshot s;
  Control_State st;
  st.code = style;
  s.Set(Role::DAT_LST, Style_List, st);
  // A unit shares the index of its number and differs by role alone: s1.set_pressure is "40" under
  // DAT and "Psi" under UNIT_LST. Velocity_Units has a unit here but no number below.
  const std::pair<int, const char*> units[] = {
      {Supply_Efficiency, "Decimal"}, {Max_Inlet_Pressure, "Psi"}, {Elevation, "Psi"}, {Temperature, "Fahrenheit"},
      {s1.set_pressure, "Psi"},       {s1.relief_set, "Psi"},      {s2.set_pressure, "Psi"}, {s2.relief_set, "Psi"},
      {Min_Flow, "Cfh"},              {Velocity_Units, "Feet/sec"}};
  for (const auto& [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
  // Numbers go in as text, as a user types them. The second relief valve's 20 + 2 = 22 stays under
  // the 25 entered as MAOP beyond the second stage.
  const std::pair<int, const char*> values[] = {{Supply_Efficiency, "1"},
                                                {Min_Inlet_Pressure, "100"},
                                                {Max_Inlet_Pressure, "120"},
                                                {Elevation, "14.7"},
                                                {Temperature, "60"},
                                                {s1.set_pressure, "40"},
                                                {s2.intermediate_efficiency, "1"},
                                                {s1.relief_set, "60"},
                                                {s1.build_up, "5"},
                                                {s1.stack_pressure, "0"},
                                                {s2.set_pressure, "10"},
                                                {s2.relief_set, "20"},
                                                {s2.build_up, "2"},
                                                {s1.intermediate_efficiency, "1"},
                                                {s2.stack_pressure, "0"},
                                                {Min_Flow, "1000"},
                                                {Max_Flow, "2000"},
                                                {s1.supply_compliance.maop, "150"},
                                                {s1.intermediate_compliance.maop, "60"},
                                                {s2.supply_compliance.maop, "60"},
                                                {s2.intermediate_compliance.maop, "25"},
                                                {Outlet_Compliance.maop, "25"},
                                                {Stack_Efficiency, "1"},
                                                {s1.sizing, "0.5"},
                                                {s2.sizing, "0.5"}};
  for (const auto& [i, v] : values) s.Set_Text(Role::DAT, i, v);
  for (int list : {Supply_Equation, Stack_Equation, s2.intermediate_equation, s1.intermediate_equation}) {
    Control_State eq;
    // These lists are set by code, the devices below by their text, which has to match a name in
    // the tables.
    eq.code = 1;
    s.Set(Role::DAT_LST, list, eq);
  }
  s.Set_Text(Role::DAT_LST, s1.regulator, "REG 2");
  s.Set_Text(Role::DAT_LST, s2.regulator, "REG 2");
  s.Set_Text(Role::DAT_LST, s1.relief, "RV 1");
  s.Set_Text(Role::DAT_LST, s2.relief, "RV 1");
  s.Set_Text(Role::DAT_LST, s1.valves, "1");
  s.Set_Text(Role::DAT_LST, s2.valves, "1");
  for (int comp : {s1.supply_list, s1.intermediate_list, s1.stack_list, s2.supply_list, s2.intermediate_list,
                   s2.stack_list, Outlet_List}) {
    Control_State c;
    // Seven lists of 50 feet make 350 feet of pipe in all.
    c.lines = {Pipe_Line("2 STD", 50)};
    s.Set(Role::COMP, comp, c);
  }
  // Covers indexes 0 to 322 with three decimals each.
  s.decimals.assign(323, 3);
  return s;
}

// Replaces the list and does not add to it: the fresh state holds these lines alone, so the 50
// feet from the snapshot must be passed again if they are still wanted.
inline void Set_List(Calc_Snapshot& s, int comp, std::vector<std::string> lines) {
  Control_State c;
  c.lines = std::move(lines);
  s.Set(Role::COMP, comp, c);
}

// The number a result box shows.
inline double Number(const Station_Run& run, int dat) { return Text_To_Value(Text(run, dat)); }

}  // namespace kx::test
