// The regulator values calculation, the capacity table sweep and its file, and the matching
// regulators list, over American-equation regulators (Q = Cg sqrt(P2 (P1 - P2)) at 14.7 psia,
// 520 R and gravity 1; critical below P1 / 1.898 with Q = Cg P1 / 2).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/temp_change.h"
#include "common/units.h"
#include "device_fixture.h"
#include "devices/engine/regulator_calc.h"
#include "gas/engine/gas_record.h"
#include "support/scripted_dialogue.h"
#include "support/hostile_inputs.h"
#include "support/test_paths.h"

namespace kx {
namespace {

using test::Device_Tables;
using test::Reg_Row;

Gas_Record Standard_Gas() {
  Gas_Record g;
  g.Base_Pressure = 14.7f;
  g.Base_Temperature = 520;
  g.Specific_Gravity = 1;
  g.Specific_Heat_Ratio = 1.3f;
  g.Viscosity = 0.0000069f;
  g.Patm_Method = 11;  // the atmosphere entered: DAT 6
  return g;
}

Reg_Record American(const std::string& code, float cg) {
  Reg_Record r = Reg_Row(code, 4);
  r.valve_factor = r.wide_open_factor = cg;
  r.max_inlet = 1000;
  r.max_control = 1000;
  r.outlet_dia = 2;
  r.ds_units.Set_Plain("Inches");
  return r;
}

// Flow 1000 Cfh from 100 psig with 14.7 psia of atmosphere, outlet 60 psig, set 60 psig.
Calc_Snapshot Values(int solve_for) {
  Calc_Snapshot s;
  s.switches.ignore_device_temperature = true;  // no temperature change: outlet temperature = inlet
  s.decimals.assign(107, 3);
  s.solve_for = solve_for;
  auto text = [&](Role r, int i, const char* t) { s.Set_Text(r, i, t); };
  text(Role::DAT_LST, reg::Regulator, "AMERICAN 1");
  text(Role::DAT, reg::Rated_Factor, "100.000");
  text(Role::DAT, reg::Required_Factor, "100");
  text(Role::DAT, reg::Flow, "1000");
  text(Role::UNIT_LST, reg::Flow, "Cfh");
  text(Role::DAT, reg::Inlet_Pressure, "100");
  text(Role::UNIT_LST, reg::Inlet_Pressure, "Psi");
  text(Role::DAT, reg::Outlet_Pressure, "60");
  text(Role::DAT, reg::Set_Pressure, "60");
  text(Role::UNIT_LST, reg::Outlet_Pressure, "Psi");
  text(Role::DAT, reg::Temperature, "60");
  text(Role::UNIT_LST, reg::Temperature, "Fahrenheit");
  text(Role::DAT, reg::Elevation, "14.7");
  text(Role::UNIT_LST, reg::Elevation, "Psi (Abs)");
  text(Role::DAT_LST, reg::Droop, "0");
  text(Role::UNIT_LST, reg::Droop, "Percent");
  text(Role::UNIT_LST, reg::Velocity, "Ft/sec");
  return s;
}

class Regulator : public ::testing::Test {
 protected:
  void SetUp() override {
    row = tables.Add(American("AMERICAN 1", 100));
  }
  Reg_Run Run(const Calc_Snapshot& s, Reg_Choices c = {}) {
    if (c.row < 0) c.row = row;
    return Run_Regulator(s, c, gas, dialogue);
  }
  static std::string Text(const Calc_Outcome& o, int dat) {
    const Result_Text* r = o.Result(Role::DAT, dat);
    return r ? r->text : "(none)";
  }
  Device_Tables tables;
  Gas_Record gas = Standard_Gas();
  Scripted_Dialogue dialogue;
  int row = 0;
};

TEST_F(Regulator, DroopGivesTheOutletPressureOfEachBasis) {
  struct Case {
    const char* droop;
    const char* unit;
    const char* outlet;
  } cases[] = {{"10", "Percent", "90.000"}, {"10", "Percent (Abs)", "88.530"}, {"5", "Psi", "95.000"}};
  for (const Case& k : cases) {
    Calc_Snapshot s = Values(2);
    s.Set_Text(Role::DAT, reg::Set_Pressure, "100");
    s.Set_Text(Role::DAT, reg::Inlet_Pressure, "150");
    s.Set_Text(Role::DAT_LST, reg::Droop, k.droop);
    s.Set_Text(Role::UNIT_LST, reg::Droop, k.unit);
    const Reg_Run run = Run(s);
    ASSERT_TRUE(run.Done()) << run.message;
    EXPECT_EQ(Text(run, 4), k.outlet) << k.unit;
  }
}

TEST_F(Regulator, SetPressureWorkedBackAndAHundredPercentDroop) {
  Calc_Snapshot s = Values(2);
  s.Set_Text(Role::DAT, reg::Outlet_Pressure, "90");
  s.Set_Text(Role::DAT_LST, reg::Droop, "10");
  Reg_Choices c;
  c.pressure_calc_index = 7;
  Reg_Run run = Run(s, c);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(Text(run, 7), "100.000");
  // A droop of the whole set pressure has no set pressure: a calculation fault, which the
  // screen shows as its calculation-error message.
  s.Set_Text(Role::DAT_LST, reg::Droop, "100");
  EXPECT_THROW(Run(s, c), Engineering_Fault);
  Calc_Snapshot solved = Values(0);
  solved.Set_Text(Role::DAT_LST, reg::Droop, "100");
  EXPECT_THROW(Run(solved), Engineering_Fault);
}

TEST_F(Regulator, ResultsOfAFlowCalculation) {
  const Reg_Run run = Run(Values(2));
  ASSERT_TRUE(run.Done());
  // 100 sqrt(74.7 x 40) at standard conditions.
  EXPECT_NEAR(std::stod(Text(run, 2)), 100 * std::sqrt(74.7 * 40), 0.01);
  EXPECT_EQ(Text(run, 102), "40.000 Psi");
  EXPECT_EQ(Text(run, 101), "60.000 Fahrenheit");
  EXPECT_EQ(Text(run, 103), "100.000%");
  EXPECT_EQ(Text(run, 104), "Sub-Sonic - Normal Flow");
  EXPECT_NE(Text(run, 105), "*N/C*");
}

TEST_F(Regulator, EdgesOfTheResults) {
  tables.Reg(row).outlet_dia = 0;
  EXPECT_EQ(Text(Run(Values(2)), 105), "*N/C*");

  // A table-sized regulator: DAT 1 disabled, the capacity call gets 0.1 and no ratio shows.
  Calc_Snapshot table_sized = Values(2);
  table_sized.Set_Text(Role::DAT, reg::Rated_Factor, "N/A");
  table_sized.Set_Text(Role::DAT, reg::Required_Factor, "N/A");
  Reg_Choices c;
  c.valve_factor_enabled = false;
  const Reg_Run t = Run(table_sized, c);
  ASSERT_TRUE(t.Done());
  EXPECT_NEAR(std::stod(Text(t, 2)), 0.1 * std::sqrt(74.7 * 40), 0.001);
  EXPECT_EQ(Text(t, 103), "N/A");

  // More flow than the regulator passes: no outlet pressure, nor a velocity at it, the rest shown.
  tables.Reg(row).outlet_dia = 2;
  Calc_Snapshot over = Values(0);
  over.Set_Text(Role::DAT, reg::Flow, "999999");
  const Reg_Run o = Run(over);
  ASSERT_TRUE(o.Done());
  EXPECT_EQ(Text(o, 4), "Error");
  EXPECT_EQ(Text(o, 7), "Error");
  EXPECT_EQ(Text(o, 104), "Over Capacity!!!");
  EXPECT_EQ(Text(o, 105), "Error");
  // The same from an inlet at 0 psig (14.7 psia passes 735 Cfh): the velocity at an outlet of
  // 0 psia had ended the run in the calculation error.
  over = Values(0);
  over.Set_Text(Role::DAT, reg::Inlet_Pressure, "0");
  const Reg_Run at_zero = Run(over);
  ASSERT_TRUE(at_zero.Done()) << at_zero.message;
  EXPECT_EQ(Text(at_zero, 4), "Error");
  EXPECT_EQ(Text(at_zero, 105), "Error");

  // A regulator that does not open at the drop has no valve factor to show: its field says
  // "Error" beside the over-capacity status, not the 0 its equation leaves.
  const int grove = tables.Add(Reg_Row("GROVE 80", 8, 0.7f, 50));
  Reg_Choices closed;
  closed.row = grove;
  const Reg_Run g = Run(Values(1), closed);
  ASSERT_TRUE(g.Done()) << g.message;
  EXPECT_EQ(Text(g, 1), "Error");
  EXPECT_EQ(Text(g, 104), "Over Capacity!!!");

  // Failed wide open: the set pressure is not calculated.
  Reg_Choices failed;
  failed.normal = false;
  EXPECT_EQ(Text(Run(Values(0), failed), 7), "N/C");
}

TEST_F(Regulator, InputChecksInTheirOrder) {
  struct Case {
    int solve_for;
    Role role;
    int index;
    const char* text;
    const char* message;
    int focus;
  } cases[] = {
      {2, Role::DAT, reg::Required_Factor, "0", "Unacceptable Valve Factor / Area Value...", 1},
      {1, Role::DAT, reg::Flow, "0", "Unacceptable Flow Rate Value...", 2},
      {2, Role::DAT, reg::Inlet_Pressure, "-14.7", "Unacceptable Inlet Pressure Value...", 3},
      {2, Role::DAT, reg::Set_Pressure, "-20", "Unacceptable Outlet Pressure Value...", 4},  // derived from the set
      {2, Role::DAT, reg::Elevation, "-1", "Unacceptable Atmospheric Pressure Value...", 6},
      {7, Role::DAT, reg::Required_Factor, "100", "No Item Selected For Calculation...", -1},
  };
  for (const Case& k : cases) {
    Calc_Snapshot s = Values(k.solve_for);
    s.Set_Text(k.role, k.index, k.text);
    const Reg_Run run = Run(s);
    EXPECT_EQ(run.message, k.message) << k.index;
    if (k.focus >= 0) {
      EXPECT_EQ(run.focus, (Control_Ref{Role::DAT, k.focus})) << k.message;
    }
  }
  Reg_Choices none;
  none.row = -1;
  EXPECT_EQ(Run_Regulator(Values(2), none, gas, dialogue).message, "Invalid Size/Type Code. Select Another And Retry...");
}

// One degree per atmosphere of drop: some 460 atmospheres take the gas to absolute zero, an
// outlet state no regulator reaches, from a pressure given or one solved from the flow.
TEST_F(Regulator, ADropThatCoolsTheGasBelowAbsoluteZeroIsRefused) {
  struct Row {
    int solve_for;
    int dat;
    const char* value;
    bool refused;
  } rows[] = {{2, 3, "6000", false}, {2, 3, "9000", true}, {1, 3, "9000", true}, {3, 2, "1e9", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.solve_for) + " " + r.value);
    Calc_Snapshot s = Values(r.solve_for);
    s.switches.ignore_device_temperature = false;
    s.Set_Text(Role::DAT, r.dat, r.value);
    const Reg_Run run = Run(s);
    if (r.refused) {
      EXPECT_EQ(run.message, Cooled_Below_Absolute_Zero) << Text(run, 101);
      EXPECT_EQ(run.focus, (Control_Ref{Role::DAT, r.dat}));
    } else {
      ASSERT_TRUE(run.Done()) << run.message;
      EXPECT_GT(Convert_Temp("Fahrenheit", "R", static_cast<float>(Text_To_Value(Text(run, 101)))), 0);
    }
  }
}

TEST_F(Regulator, EveryResultCodeMessageOnce) {
  tables.Reg(row).min_differential = 5;
  tables.Reg(row).p_units.Set_Plain("Psi");
  struct Case {
    int result;
    const char* text;
    int focus;
  } cases[] = {
      {Calc_Done, "", -1},
      {Calc_Done_By_Equation, "", -1},
      {Calc_Not_Done, "Error Calculating Regulator Values...", -1},
      {Calc_No_Device, "Error Calculating Regulator Values...", -1},
      {Calc_Table_Bad_Key, "Error Calculating Regulator Values...", -1},
      {Calc_Table_No_Factor, "Error Calculating Regulator Values...", -1},
      {Calc_Bad_Valve_Factor, "Unacceptable Valve Factor...", 1},
      {Calc_Bad_Flow, "Unacceptable Flow Rate...", 2},
      {Calc_Bad_Pressure, "Unacceptable Pressure Value...", 3},
      {Calc_Bad_Temperature, "Unacceptable Flowing Temperature Value...", 5},
      {Calc_Below_Min_Diff,
       "Unacceptable Pressure Differential. This Regulator Requires A Minimum Differential Of 5.000 Psi...", 3},
      {Calc_Table_Out_Of_Range,
       "Unable To Calculate. The Entered Values Are Outside The Range Of Values Included In The Assigned Sizing "
       "Table...",
       -1},
      {Calc_Table_Missing, "Unable To Calculate. The Assigned Sizing Table Was Not Found...", -1},
  };
  for (const Case& k : cases) {
    const Reg_Result_Message m = Reg_Result_Text(k.result, row);
    EXPECT_EQ(m.text, k.text) << k.result;
    EXPECT_EQ(m.focus, k.focus) << k.result;
  }
  // A regulator whose equation has no model calculates nothing and is refused, not shown.
  tables.Reg(row).control_eq = 99;
  EXPECT_EQ(Run(Values(2)).message, "Error Calculating Regulator Values...");
}

// ---- the capacity table sweep -------------------------------------------------------

class Sweep : public Regulator {
 protected:
  Calc_Snapshot Ranges() {
    Calc_Snapshot s = Values(2);
    s.Set_Text(Role::DAT, reg::Elevation, "0");  // gauge = absolute, so the pairs read as in psia
    s.Set_Text(Role::DAT, reg::Inlet_Pressure, "10");
    s.Set_Text(Role::DAT, reg::Max_Inlet_Pressure, "30");
    s.Set_Text(Role::DAT, reg::Inlet_Increment, "10");
    s.Set_Text(Role::DAT, reg::Outlet_Pressure, "0");
    s.Set_Text(Role::DAT, reg::Max_Outlet_Pressure, "20");
    s.Set_Text(Role::DAT, reg::Outlet_Increment, "10");
    s.Set_Text(Role::DAT, reg::Flow, "0");
    return s;
  }
  std::string Csv() { return Read_File(path).value_or("(missing)"); }
  Sweep_Run Run_Sweep(const Calc_Snapshot& s) {
    Reg_Choices c;
    c.row = row;
    return Run_Reg_Sweep(s, c, gas, dialogue, path);
  }
  test::Temp_Dir dir;
  std::string path = dir.File("calc_reg_cap.csv");
};

TEST_F(Sweep, MinimumDifferentialSkipsPointsAndTheFileReadsAsWritten) {
  tables.Reg(row).min_differential = 15;
  // An atmosphere of 1 psia, so that the outlet pressure 0 psig can be calculated.
  Calc_Snapshot s = Ranges();
  s.Set_Text(Role::DAT, reg::Elevation, "1");
  const Sweep_Run run = Run_Sweep(s);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(run.lines, 3);
  EXPECT_EQ(Csv(),
            "Capacity Table For: AMERICAN 1\r\n\r\n"
            "P1 (Psi),P2(Psi),Q (Cfh),A Factor,Z Factor,Y Factor,Q/A\r\n"
            "20.000,0.000,1050.000,N/A,N/A,N/A,N/A\r\n"
            "30.000,0.000,1550.000,N/A,N/A,N/A,N/A\r\n"
            "30.000,10.000,1550.000,N/A,N/A,N/A,N/A\r\n");  // 31 / 11 psia: critical
  s.switches.ignore_min_differential = true;
  EXPECT_EQ(Run_Sweep(s).lines, 8);  // only (10, 20) has its outlet above its inlet
}

TEST_F(Sweep, EmptyRangesAndRefusedIncrements) {
  Calc_Snapshot s = Ranges();
  s.Set_Text(Role::DAT, reg::Elevation, "1");
  s.Set_Text(Role::DAT, reg::Inlet_Pressure, "40");
  Sweep_Run run = Run_Sweep(s);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(run.lines, 0);
  EXPECT_EQ(Csv(), "Capacity Table For: AMERICAN 1\r\n\r\nP1 (Psi),P2(Psi),Q (Cfh),A Factor,Z Factor,Y Factor,Q/A\r\n");
  EXPECT_EQ(run.Result(Role::DAT, reg::Outlet_Temperature), nullptr);
  // No point, no flow: the field does not keep an earlier run's flow, which a switched unit
  // relabelled (153,523 Cfh shown as MMcfh).
  ASSERT_NE(run.Result(Role::DAT, reg::Flow), nullptr);
  EXPECT_EQ(run.Result(Role::DAT, reg::Flow)->text, "N/A");

  std::filesystem::remove(path);
  // Never ending, too small to move, and a table of 3 x 40001 points: more than a sweep may
  // hold and still run within about half a second.
  for (const char* inc : {"0", "0.0000001", "0.0005"}) {
    Calc_Snapshot z = Ranges();
    z.Set_Text(Role::DAT, reg::Elevation, "1");
    z.Set_Text(Role::DAT, reg::Outlet_Increment, inc);
    run = Run_Sweep(z);
    EXPECT_EQ(run.message, Sweep_Too_Many_Points) << inc;
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT, reg::Outlet_Increment}));
    EXPECT_FALSE(std::filesystem::exists(path)) << "refused before the file is made";
  }
}

// The same ranges typed in other pressure units give the same table: 10 to 30 by 10 psig
// written in kPa (68.9476 to 206.843 by 68.9476) ended short of its last inlet step once in psi.
TEST_F(Sweep, RangesInEveryPressureUnitGiveTheSameRows) {
  for (const char* unit : {"Psi", "kPa", "Bar", "kg/cm2", "atm", "in-wc"}) {
    SCOPED_TRACE(unit);
    Calc_Snapshot s = Ranges();
    s.Set_Text(Role::DAT, reg::Elevation, "1");
    const double f = Get_Unit_Factor("PUS", unit);
    auto in_unit = [&](double psi) {
      char text[32];
      std::snprintf(text, sizeof text, "%.6g", psi / f);
      return std::string(text);
    };
    for (int list : {3, 4}) s.Set_Text(Role::UNIT_LST, list, unit);
    const std::pair<int, double> ranges[] = {{3, 10}, {0, 30}, {8, 10}, {4, 0}, {9, 20}, {10, 10}};
    for (auto [dat, psi] : ranges) s.Set_Text(Role::DAT, dat, in_unit(psi));
    EXPECT_EQ(Run_Sweep(s).lines, 8);
  }
}

TEST_F(Sweep, ANegativeIncrementRunsDownward) {
  Calc_Snapshot s = Ranges();
  s.Set_Text(Role::DAT, reg::Elevation, "1");
  s.Set_Text(Role::DAT, reg::Inlet_Pressure, "30");
  s.Set_Text(Role::DAT, reg::Max_Inlet_Pressure, "10");
  s.Set_Text(Role::DAT, reg::Inlet_Increment, "-10");
  s.Set_Text(Role::DAT, reg::Max_Outlet_Pressure, "0");
  s.Set_Text(Role::DAT, reg::Outlet_Increment, "10");
  s.switches.ignore_min_differential = true;
  EXPECT_EQ(Run_Sweep(s).lines, 3);  // (30, 0), (20, 0), (10, 0)
}

// ---- the matching regulators --------------------------------------------------------

TEST_F(Regulator, MatchingRanksAndWindow) {
  // Critical at 100 psia inlet and 50 psia outlet: capacity Cg x 50 exactly.
  Reg_Conditions c{100, 50, 520, 0};
  tables.Reg(row).display = 0;  // hidden: never listed, whatever its data
  const int first = tables.Add(American("A", 100));
  const int second = tables.Add(American("B", 100));
  const int best = tables.Add(American("C", 90));
  Settings().Sizing_Limits[0][0] = 20;
  Settings().Sizing_Limits[0][1] = 80;
  Match_Result m = Match_Regulators(4000, c, gas);  // window 5000 to 20000
  ASSERT_EQ(m.matches.size(), 2u);  // 4500 of C lies below the window
  m = Match_Regulators(3600, c, gas);  // window 4500 to 18000: all three
  ASSERT_EQ(m.matches.size(), 3u);
  EXPECT_EQ(m.matches[0].row, best);
  EXPECT_EQ(m.matches[1].row, second);
  EXPECT_EQ(m.matches[2].row, first);
  EXPECT_FLOAT_EQ(m.matches[0].flow_ratio, 0.8f);
  EXPECT_FLOAT_EQ(m.matches[0].pressure_ratio, 0.1f);
  // Both ends of the window count: A and B pass exactly 5000 = 4000 x 100 / 80 (above) and
  // 5000 = 1000 x 100 / 20 (here).
  EXPECT_EQ(Match_Regulators(1000, c, gas).matches.size(), 3u);
  EXPECT_TRUE(Match_Regulators(0, c, gas).matches.empty());
  Settings().Sizing_Limits[0][1] = 0;
  EXPECT_EQ(Match_Regulators(4000, c, gas).refusal, "Unacceptable Upper Check Limit...");
  Settings().Sizing_Limits[0][1] = 80;
}

// Hostile values in each input of each quantity solved for, in normal control and failed wide
// open: a refusal, the calculation error, or results that are all usable numbers, with a
// solved valve factor or flow above zero.
TEST_F(Regulator, HostileInputsNeverShowAnUnusableResult) {
  const Control_Ref solved[] = {{Role::DAT, reg::Outlet_Pressure}, {Role::DAT, reg::Required_Factor}, {Role::DAT, reg::Flow}, {Role::DAT, reg::Inlet_Pressure}};
  std::vector<Control_Ref> inputs = {{Role::DAT_LST, reg::Droop}};
  for (int i : {1, 2, 3, 4, 5, 6, 7, 100}) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (bool normal : {true, false}) {
    for (int solve_for = reg::Outlet_Calc; solve_for <= reg::Inlet_Pressure; ++solve_for) {
      Reg_Choices c;
      c.normal = normal;
      std::vector<Control_Ref> positive;
      if (solve_for == 1 || solve_for == 2) positive.push_back(solved[solve_for]);
      cases.push_back({std::string(normal ? "normal" : "failed") + " solving " + std::to_string(solve_for),
                       Values(solve_for), [this, c](const Calc_Snapshot& s) -> Calc_Outcome { return Run(s, c); },
                       inputs, positive});
    }
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
