// The Calculate command of the regulator and dual relief-valve station: its message tables, the
// results as the screen shows them, the compliance rows, the operational limits and the design
// requirements, and the whole station in both modes with the real solvers.
#include <gtest/gtest.h>

#include <string>

#include "common/file_utils.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "dual_relief_fixture.h"
#include "support/comma_locale.h"
#include "support/scripted_dialogue.h"
#include "stations/engine/station_design.h"

namespace kx {
namespace {

using test::Cell;
using test::Dual_Snapshot;
using test::Dual_Stubs;
using test::Red;
using test::Text;

const std::string General =
    "A General Calculation Error Has Occured - Double Check Data Values And Dimensional Units...";
const std::string Unknown = "Unknown Calculation Error...";

Station_Run Calculate(const Calc_Snapshot& s, Station_Solvers& solvers) {
  Scripted_Dialogue dialogue;
  return Run_Dual_Relief(s, test::Station_Gas(), dialogue, solvers);
}
Station_Run Calculate(const Calc_Snapshot& s) {
  Scripted_Dialogue dialogue;
  return Run_Dual_Relief(s, test::Station_Gas(), dialogue);
}

// GRD(0) with its Maximum cells: station capacity, inlet and outlet pressure.
void Limits(Calc_Snapshot& s, const char* q_max, const char* p_in_max, const char* p_out_max) {
  Control_State g;
  g.code = 6;
  g.lines.assign(4 * 6, "");
  g.lines[1 * 6 + 2] = q_max;
  g.lines[2 * 6 + 2] = p_in_max;
  g.lines[3 * 6 + 2] = p_out_max;
  s.Set(Role::GRD, Limits_Grid, g);
}

TEST(Dual_Relief_Messages, EachResultHasTheTextOfItsMode) {
  struct Row {
    int style, result;
    std::string message;
  };
  const Row rows[] = {
      {0, 1, ""},
      {0, -99, ""},
      {0, -1, "Insufficent Supply Piping Capacity..."},
      {0, -2, "Insufficent Regulator Capacity..."},
      {0, -3, "Insufficent Intermediate Piping Capacity..."},
      {0, -4, Unknown},
      {0, -5, "Error Calculating Pipe Flow Values..."},
      {0, -6, "Error Calculating Regulator Values..."},
      {0, -10, General},
      {0, -60, Unknown},
      {1, -1, "Error Calculating Relief Valve Values..."},
      {1, -2, General},
      {1, -3, "Error Calculating Regulator Values..."},
      {1, -4, "Error Calculating Supply Piping Values..."},
      {1, -5, Unknown},
      {1, -10, Unknown},
      {1, -60,
       "This Calculation Does Not Support Regulators With Table Based Sizing - The Calculation Cannot Be "
       "Completed..."},
      {-1, 0, Unknown},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.style << " " << r.result);
    EXPECT_EQ(Dual_Relief_Result_Message(r.style, r.result), r.message);
  }
}

TEST(Dual_Relief_Driver, NoOperatingModeCalculatesNothing) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  s.Set(Role::LST, Style, Control_State{});  // code -1
  Dual_Stubs stubs;
  const Station_Run run = Calculate(s, stubs);
  EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(run.message, Unknown);
  EXPECT_TRUE(run.results.empty());
  EXPECT_TRUE(stubs.calls.empty());
}

TEST(Dual_Relief_Driver, RefusalsAndFailuresClearTheResults) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  s.Set_Text(Role::DAT, Intermediate_Efficiency, "0");
  Dual_Stubs stubs;
  Station_Run run = Calculate(s, stubs);
  EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(run.message, "Unacceptable Intermediate Efficiency Value...");
  EXPECT_EQ(run.focus_tab, Intermediate_Page);
  stubs.reg_result = -1;
  run = Calculate(Dual_Snapshot(0), stubs);
  EXPECT_EQ(run.result, -6);
  EXPECT_EQ(run.message, "Error Calculating Regulator Values...");
  EXPECT_TRUE(run.results.empty());
}

TEST(Dual_Relief_Driver, NormalCaseShowsClosedValvesAndNotCalculatedTemperatures) {
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  Limits(s, "4000", "150", "0");
  Dual_Stubs stubs;
  const Station_Run run = Calculate(s, stubs);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(Text(run, 115), "100.000 Psi");
  EXPECT_EQ(Text(run, 104), "40.000 Psi");
  EXPECT_EQ(Text(run, 106), "40.000 Psi");
  EXPECT_EQ(Text(run, 107), "38.000 Psi");
  EXPECT_EQ(Text(run, 110), "38.000 Psi") << "a closed valve's inlet stands at its tee";
  EXPECT_EQ(Text(run, 155), "36.000 Psi");
  EXPECT_EQ(Text(run, 129), "34.000 Psi");
  for (int dat : {112, 116, 158, 165}) EXPECT_EQ(Text(run, dat), "0.000 Cfh") << dat;
  for (int dat : {111, 114, 135, 156, 162, 163}) EXPECT_EQ(Text(run, dat), "0.000 Psi") << dat;
  for (int dat : {132, 140, 159, 166}) EXPECT_EQ(Text(run, dat), "0.000 Feet/sec") << dat;
  for (int dat : {141, 142, 157, 164}) EXPECT_EQ(Text(run, dat), "*Not Calculated*") << dat;
  EXPECT_EQ(Text(run, 113), "Continuously Closed.");
  EXPECT_EQ(Text(run, 161), "Continuously Closed.");
  EXPECT_EQ(Text(run, 144), "2.500");
  EXPECT_EQ(Text(run, 145), "3.125%");
  EXPECT_EQ(Text(run, 147), "Sub-Sonic - Normal Flow");
  EXPECT_EQ(Text(run, 131).find("Feet/sec"), std::string::npos) << "the supply velocity beside its unit list";
  // The regulator's capacity against the station flow; no relief capacities in this mode.
  EXPECT_EQ(Text(run, 117), "5000.000 Cfh");
  EXPECT_FALSE(Red(run, 117));
  EXPECT_EQ(Text(run, 118), "2000.000 Cfh");
  EXPECT_EQ(Text(run, 167), "(none)");
  // The operational limits: the capacity found, the inlet and the outlet pressure reached.
  EXPECT_EQ(Cell(run, 0, 1, 3), "5000.000");
  EXPECT_EQ(Cell(run, 0, 1, 5), "125.00");
  EXPECT_EQ(Cell(run, 0, 2, 3), "120");
  EXPECT_EQ(Cell(run, 0, 2, 4), "Psi");
  EXPECT_EQ(Cell(run, 0, 2, 5), "80.00");
  EXPECT_EQ(Cell(run, 0, 3, 3), "40.000");
  EXPECT_EQ(Cell(run, 0, 3, 5), "N/C") << "a Maximum of 0";
  EXPECT_TRUE(run.error_tabs.empty());
}

TEST(Dual_Relief_Driver, CapacityNotCalculatedIsRedAndTheLimitRowSaysSo) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  Limits(s, "", "150", "60");
  Dual_Stubs stubs;
  stubs.max_result = 1;
  const Station_Run run = Calculate(s, stubs);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(Text(run, 117), "*Not Calculated*");
  EXPECT_TRUE(Red(run, 117));
  EXPECT_TRUE(Red(run, 118));
  // No capacity was worked out: the demand is not shown as one.
  EXPECT_EQ(Cell(run, 0, 1, 3), "*Not Calculated*");
  EXPECT_EQ(Cell(run, 0, 1, 5), "N/C");
  EXPECT_EQ(run.error_tabs, std::vector<int>{Compliance_Page});

  // A capacity short of the demand is still the capacity (the station's 1500 Cfh), red beside
  // the 2000 Cfh it is asked for, never the demand in its place.
  stubs.max_result = 0;
  stubs.max_capacity = 1500;
  const Station_Run short_of = Calculate(s, stubs);
  ASSERT_TRUE(short_of.Done());
  EXPECT_EQ(Text(short_of, 117), "1500.000 Cfh");
  EXPECT_TRUE(Red(short_of, 117));
  EXPECT_EQ(Cell(short_of, 0, 1, 3), "1500.000");
}

// The factor ratio is taken to the regulator's own rated factor, not to the digits its box
// shows in the desktop's notation.
TEST(Dual_Relief_Driver, TheFactorRatioIsTheSameOnEveryDesktop) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Prop_Tables().regulator[1].valve_factor = 1.7f;
  Calc_Snapshot s = Dual_Snapshot(0);
  auto ratio = [&](const char* shown) {
    s.Set_Text(Role::DAT, Regulator_Factor, shown);
    Dual_Stubs stubs;
    return Text(Calculate(s, stubs), Factor_Ratio);
  };
  EXPECT_EQ(ratio("1.700"), "147.059%");
  for (const test::Desktop_Locale_Name& locale : test::Comma_Locales) {
    test::Comma_Locale desktop(locale);
    ASSERT_TRUE(desktop.Active());
    EXPECT_EQ(ratio("1,700"), "147,059%") << locale.name;
  }
}

TEST(Dual_Relief_Driver, TableSizedRegulatorHasNoRequiredFactor) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  s.Set_Text(Role::DAT_LST, Regulator_Code, "REG TABLE");
  s.Set_Text(Role::DAT, Regulator_Factor, "N/A");
  Dual_Stubs stubs;
  const Station_Run run = Calculate(s, stubs);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(Text(run, 104), "40.000 Psi");
  EXPECT_EQ(Text(run, 144), "*Not Calculated*");
  EXPECT_EQ(Text(run, 145), "*Not Calculated*");
}

TEST(Dual_Relief_Compliance, MaopsAndPressuresAreComparedInPsig) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  // MAOPs in Psi, the regulator side in inches of water: an intermediate MAOP of 1 psig
  // against a regulator outlet of 7 inches of water.
  Calc_Snapshot s = Dual_Snapshot(0);
  s.Set_Text(Role::UNIT_LST, Regulator_Set_Pressure, "Inches H2O");
  s.Set_Text(Role::DAT, Regulator_Set_Pressure, "7");
  s.Set_Text(Role::DAT, Intermediate_MAOP, "1");
  s.Set_Text(Role::DAT, Outlet_MAOP, "0");
  Dual_Stubs stubs;
  stubs.pipe_k = 0;
  const Station_Run run = Calculate(s, stubs);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(Text(run, 122), "1.000");
  EXPECT_EQ(Text(run, 123), "0.253");
  EXPECT_EQ(Text(run, 124), "25.264");
  EXPECT_FALSE(Red(run, 123));
  EXPECT_EQ(Text(run, 104), "7.000 Inches H2O");
  // An MAOP of 0 has no share to show, and any pressure above it is red.
  EXPECT_EQ(Text(run, 127), std::string(25, 'X'));
  EXPECT_TRUE(Red(run, 125));
  // The upstream row at the station inlet.
  EXPECT_EQ(Text(run, 119), "150.000");
  EXPECT_EQ(Text(run, 120), "100.000");
  EXPECT_EQ(Text(run, 121), "66.667");
}

// A regulator set at its intermediate MAOP is at the limit, not over it, in whatever unit both
// are typed, to the nine digits a user may type (a set of 59.9988431 psig is 413.677441 kPa).
TEST(Dual_Relief_Compliance, ARegulatorSetAtItsMaopIsAtTheLimitInEveryUnit) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  for (const char* psig : {"60", "59.9988431", "47.3215679", "38.1234567"}) {
    for (const char* unit : {"Psi", "kPa", "Bar", "Inches H2O"}) {
      SCOPED_TRACE(std::string(psig) + " psig in " + unit);
      Calc_Snapshot s = Dual_Snapshot(0);
      s.Set_Text(Role::DAT, Regulator_Set_Pressure, psig);
      s.Set_Text(Role::DAT, Intermediate_MAOP, psig);
      s.Set_Text(Role::DAT, Relief_Set_Pressure, "70");
      s.Set_Text(Role::DAT, Relief_2_Set_Pressure, "75");
      test::Pressures_In(s, Max_Inlet_Pressure, unit,
                         {Min_Inlet_Pressure, Max_Inlet_Pressure, Supply_MAOP, Intermediate_MAOP, Outlet_MAOP});
      test::Pressures_In(s, Regulator_Set_Pressure, unit, {Regulator_Set_Pressure});
      Dual_Stubs stubs;
      stubs.pipe_k = 0;
      const Station_Run run = Calculate(s, stubs);
      ASSERT_TRUE(run.Done()) << run.message;
      EXPECT_EQ(Text(run, Intermediate_Allowable), Text(run, Intermediate_Calculated));
      EXPECT_FALSE(Red(run, Intermediate_Calculated)) << Text(run, Intermediate_Calculated);
    }
  }
}

TEST(Dual_Relief_Design, StackAndSecondRunsOfTheStation) {
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  std::vector<std::tuple<int, std::string, std::string>> cells;
  for (int row = 1; row <= 15; ++row) cells.emplace_back(row, "0.5", "");
  s.Set(Role::GRD, Requirements_Grid, test::Design_Grid(16, cells));
  // Steel only in the second intermediate run and the second stack, which the grid has no rows for.
  auto list = [&](int comp, const char* pipe) {
    Control_State c;
    c.lines = {test::Pipe_Line(pipe, 20)};
    s.Set(Role::COMP, comp, c);
  };
  list(1, "PE 2");
  list(2, "PE 2");
  list(4, "DT19");
  list(5, "DT19");
  Dual_Stubs stubs;
  const Station_Run run = Calculate(s, stubs);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(Cell(run, 1, 5, 4), "No Steel Pipe");
  EXPECT_EQ(Cell(run, 1, 12, 4), "No Steel Pipe");
  // The stack's flange rows still follow its pressure (the closed valve's 0 psig back pressure).
  EXPECT_EQ(Cell(run, 1, 13, 4), "0.000 Psi");
  EXPECT_EQ(Cell(run, 1, 14, 4), "0.000 Psi");
  // The supply's rows at its MAOP of 150 over a factor of 0.5; the instrument row likewise.
  EXPECT_EQ(Cell(run, 1, 3, 4), "300.000 Psi");
  EXPECT_EQ(Cell(run, 1, 15, 4), "300.000 Psi");
  EXPECT_EQ(Cell(run, 1, 2, 4), "No Plastic Pipe");
  EXPECT_EQ(Cell(run, 1, 9, 4), "No Plastic Pipe Assigned");
  EXPECT_NE(Cell(run, 1, 1, 4), "No Steel Pipe");
}

TEST(Dual_Relief_Driver, ReliefAndStackVelocitiesAreJudgedAtTheValveOutletTemperature) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Settings().Failed_Velocity_Limit = -1;  // the speed of sound
  const Calc_Snapshot s = Dual_Snapshot(1);
  const Gas_Record gas = test::Station_Gas();
  const float sonic_520 = Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, 520, gas.Specific_Gravity);
  const float sonic_460 = Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, 460, gas.Specific_Gravity);
  dual::Dual_Vars v;
  v.T_Supply = v.T_Reg_Out = 520;
  v.T_Stack_1 = 460;
  v.T_Stack_2 = 520;
  v.V_Supply = sonic_520 + 0.01f;     // above the limit
  v.V_Stack_1 = sonic_460;            // at the speed of sound of its own, colder gas: not red
  v.V_Valve_1_Out = sonic_460 + 0.01f;
  v.V_Stack_2 = sonic_520 + 0.0005f;  // within the hair of room
  v.V_Valve_2_Out = -1;               // no outlet diameter
  v.Q_Reg_Capacity = 5000;            // and no relief capacity against it
  Station_Run out;
  Show_Dual_Relief_Results(s, gas, 1, v, out);
  EXPECT_TRUE(Red(out, 131));
  EXPECT_FALSE(Red(out, 132));
  EXPECT_TRUE(Red(out, 140));
  EXPECT_FALSE(Red(out, 166));
  EXPECT_EQ(Text(out, 159), "*Not Calculated*");
  EXPECT_EQ(Text(out, 141), Format_Value(Convert_Temp("R", "Fahrenheit", 460), 3) + " Fahrenheit");
  // The tabs the red results mark, and the compliance tab for its red capacity row.
  EXPECT_EQ(out.error_tabs, (std::vector<int>{Supply_Page, Relief_Page, Compliance_Page}));
}

// ---- the whole station with the real solvers ----------------------------------------------------------

TEST(Dual_Relief_Station, NormalOperation) {
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  Limits(s, "10000", "150", "60");
  const Station_Run run = Calculate(s);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Text(run, 104), "40.000 Psi");
  EXPECT_EQ(Text(run, 101), "2000.000 Cfh");
  EXPECT_EQ(Text(run, 130), "2000.000 Cfh");
  EXPECT_EQ(Text(run, 113), "Continuously Closed.");
  EXPECT_EQ(Text(run, 147), "Sub-Sonic - Normal Flow");
  EXPECT_FALSE(Red(run, 117));
  EXPECT_TRUE(run.error_tabs.empty());
  // The pressures fall along the series.
  const double p3 = Text_To_Value(Text(run, 104)), p4 = Text_To_Value(Text(run, 107)),
               p5 = Text_To_Value(Text(run, 151)), p6 = Text_To_Value(Text(run, 129));
  EXPECT_GE(p3, p4);
  EXPECT_GE(p4, p5);
  EXPECT_GE(p5, p6);
  EXPECT_GT(p6, 39);
}

// A supply line far too long for the flow: its outlet floors at zero absolute, which is the
// supply piping's want of capacity, not a fault of the regulator behind it.
TEST(Dual_Relief_Station, SupplyPipingTooLongForTheFlowHasNoCapacity) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  Control_State supply;
  supply.lines = {test::Pipe_Line("2 STD", 5000000)};
  s.Set(Role::COMP, Supply_Piping, supply);
  const Station_Run run = Calculate(s);
  EXPECT_FALSE(run.Done());
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.message, "Insufficent Supply Piping Capacity...");
}

TEST(Dual_Relief_Station, FailedRegulator) {
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(1);
  Limits(s, "10000", "150", "60");
  const Station_Run run = Calculate(s);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Text(run, 115), "120.000 Psi");
  EXPECT_EQ(Text(run, 130), "1000.000 Cfh");
  EXPECT_EQ(Text(run, 147), "Sonic - Critical Flow") << "the last evaluation, the capacity search's";
  EXPECT_EQ(Text(run, 144), "*Not Calculated*");
  // The relief valves' statuses, capacities and the allowed overpressure of the MAOPs.
  EXPECT_NE(Text(run, 113), "Continuously Closed.");
  EXPECT_NE(Text(run, 167), "(none)");
  EXPECT_NE(Text(run, 168), "(none)");
  EXPECT_EQ(Text(run, 119), "150.000");
  EXPECT_EQ(Text(run, 122), "66.000");
  EXPECT_EQ(Text(run, 125), "66.000");
  const double q1 = Text_To_Value(Text(run, 167)), q2 = Text_To_Value(Text(run, 168));
  EXPECT_NEAR(Text_To_Value(Text(run, 118)), q1 + q2, 0.002);
  // The failed station has no station capacity; its outlet pressure is the failed regulator's.
  EXPECT_EQ(Cell(run, 0, 1, 3), "*Not Calculated*");
  EXPECT_EQ(Cell(run, 0, 1, 5), "N/C");
  EXPECT_EQ(Cell(run, 0, 2, 5), "80.00");
  EXPECT_EQ(Cell(run, 0, 3, 3), First_Word(Text(run, 104)));
}

// A valve set below its tee pressure whose minimum differential its stack leaves no room for
// passes nothing while the other valve relieves: it is held shut by its differential, which its
// status says, never "closed" under an inlet above its set pressure.
TEST(Dual_Relief_Station, AValveAboveItsSetWithoutItsDifferentialSaysSo) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Prop_Tables().relief[2].min_differential = 500;
  Calc_Snapshot s = Dual_Snapshot(1);
  Limits(s, "10000", "150", "60");
  s.Set_Text(Role::DAT, Relief_2_Set_Pressure, "45");
  s.Set_Text(Role::DAT, Sizing_Factor, "0.05");  // valve 1 relieves at a pressure above valve 2's set
  const Station_Run run = Calculate(s);
  ASSERT_TRUE(run.Done()) << run.message;
  ASSERT_EQ(Text_To_Value(Text(run, Relief_2_Flow)), 0) << "valve 2 relieves nothing";
  EXPECT_GT(Text_To_Value(Text(run, Relief_2_Inlet_Pressure)), 45) << "its inlet above its set pressure";
  EXPECT_EQ(Text(run, Relief_2_Status), Relief_Status_Text(-1));
  EXPECT_GT(Text_To_Value(Text(run, Relief_Flow)), 0) << "valve 1 relieves";
}

TEST(Dual_Relief_Station, FailedRegulatorUnderAnOutletMaopOf100MayReach110) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(1);
  s.Set_Text(Role::DAT, Outlet_MAOP, "100");
  const Station_Run run = Calculate(s);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Text(run, 125), "110.000");
  EXPECT_FALSE(Red(run, 126));
}

}  // namespace
}  // namespace kx
