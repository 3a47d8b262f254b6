// The station cases with stub solvers: checks in order, the chain, the searches and the mended
// faults; Run_Station's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/file_utils.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_cases.h"
#include "stations/engine/station_state.h"
#include "support/scripted_dialogue.h"
#include "support/scripted_messenger.h"
#include "station_fixture.h"

namespace kx {
namespace {

using test::Station_Snapshot;
using test::Stub_Solvers;

struct Case_Run {
  int result = 0;
  Station_Vars v;
  Case_Refusal refusal;
};

Case_Run Run_Case(const Calc_Snapshot& s, Station_Solvers& solvers, Calc_Dialogue& dialogue,
                  const Gas_Record& gas = test::Station_Gas()) {
  const Station_Inputs in = Read_Station_Inputs(s, gas);
  Case_Run run;
  run.v.Allow_Empty_Lists = s.switches.allow_empty_lists;
  solvers.switches = s.switches;
  run.v.MAOP_Supply = in.maop_supply;
  run.v.MAOP_Inter = in.maop_inter;
  run.v.MAOP_Outlet = in.maop_outlet;
  Case_Env env(in, gas, dialogue, solvers, s.switches.sonic_limit);
  run.result = Run_Station_Case(in.style, env, run.v);
  run.refusal = env.refusal;
  return run;
}

TEST(Calc_Normal, ChainOfFixedDrops) {
  test::Station_Tables tables;
  Stub_Solvers stubs;  // 0.001 psi a Cfh in each pipe and in the regulator
  Scripted_Dialogue dialogue;
  const Case_Run r = Run_Case(Station_Snapshot(0), stubs, dialogue);
  ASSERT_EQ(r.result, 1);
  EXPECT_DOUBLE_EQ(r.v.Q_Supply, 2000);
  EXPECT_DOUBLE_EQ(r.v.Q_Outlet, 2000);
  EXPECT_FLOAT_EQ(r.v.P_Supply_In, 100);
  EXPECT_FLOAT_EQ(r.v.P_Supply_Out, 98);
  EXPECT_FLOAT_EQ(r.v.P_Reg_Out, 40);  // 96 available: the regulator holds its set point
  EXPECT_FLOAT_EQ(r.v.P_Inter_Out, 38);
  EXPECT_FLOAT_EQ(r.v.P_Outlet_Out, 36);
  // The station's capacity, not the regulator's alone (the stub's 5000): the outlet piping
  // delivers at the atmosphere at (40 - 0) / 0.002 = 20000 Cfh, before the regulator would
  // lose its set point at 30000.
  EXPECT_NEAR(r.v.Q_Max_Station, 20000, 1);
  EXPECT_FLOAT_EQ(r.v.CG_Required, 2.5f);
  EXPECT_EQ(r.v.Reg_Flow_Mode, 1);
  EXPECT_EQ(r.v.T_Relief_Out, -1);
  EXPECT_GT(r.v.V_Reg_Out, 0);
  EXPECT_GT(r.v.V_Supply, 0);
  EXPECT_EQ(r.v.V_Stack, 0);
  EXPECT_EQ(dialogue.asked.size(), 0u);

  // Over its capacity the regulator runs wide open below its set point.
  stubs.reg_k = 0.04;
  const Case_Run wide = Run_Case(Station_Snapshot(0), stubs, dialogue);
  ASSERT_EQ(wide.result, 1);
  EXPECT_FLOAT_EQ(wide.v.P_Reg_Out, 98 + 14.7f - 80 - 14.7f);
  // A failed maximum capacity is only not calculated.
  stubs.max_result = -1;
  EXPECT_EQ(Run_Case(Station_Snapshot(0), stubs, dialogue).v.Q_Max_Station, -1);
}

TEST(Calc_Normal, AnImpassablePipeReportsItsCapacity) {
  using namespace single_rlf;
  // The pipe-flow routine leaves exactly 0 absolute behind a pipe that cannot pass the flow:
  // the station reports the piping's capacity, never a result at 0 psia.
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  Stub_Solvers supply;
  supply.pipe_k = 1;  // 2000 psi of drop
  EXPECT_EQ(Run_Case(Station_Snapshot(0), supply, dialogue).result, -1);
  Calc_Snapshot s = Station_Snapshot(0);
  s.controls[{Role::COMP, Supply_Piping}].lines.clear();
  s.switches.allow_empty_lists = true;
  EXPECT_EQ(Run_Case(s, supply, dialogue).result, -3);  // no supply piping: the intermediate fails
  Stub_Solvers regulator;
  regulator.reg_capacity = 100;
  EXPECT_EQ(Run_Case(Station_Snapshot(0), regulator, dialogue).result, -2);
  Stub_Solvers refused;
  refused.pipe_result = -1;
  EXPECT_EQ(Run_Case(Station_Snapshot(0), refused, dialogue).result, -5);
  refused.pipe_result = 0;
  refused.reg_result = -3;
  EXPECT_EQ(Run_Case(Station_Snapshot(0), refused, dialogue).result, -6);
}

TEST(Calc_Normal, ChecksInOrder) {
  using namespace single_rlf;
  test::Station_Tables tables;
  struct Check {
    Role role;
    int index;
    const char* text;
    const char* message;
    Control_Ref focus;
    int tab;
  } checks[] = {
      {Role::DAT,
       Temperature,
       "-500",
       "Unacceptable Average Temperature Value...",
       {Role::DAT, Temperature},
       Supply_Page},
      {Role::DAT_LST,
       Regulator_Code,
       "NONE",
       "Unacceptable Regulator Size/Type Value...",
       {Role::DAT_LST, Regulator_Code},
       Regulator_Page},
      {Role::DAT_LST,
       Relief_Code,
       "NONE",
       "Unacceptable Relief Size/Type Value...",
       {Role::DAT_LST, Relief_Code},
       Relief_Page},
      {Role::DAT,
       Supply_Efficiency,
       "0",
       "Unacceptable Upstream Efficiency Value...",
       {Role::DAT, Supply_Efficiency},
       Supply_Page},
      {Role::DAT,
       Intermediate_Efficiency,
       "0",
       "Unacceptable Intermediate Efficiency Value...",
       {Role::DAT, Intermediate_Efficiency},
       Intermediate_Page},
      {Role::DAT,
       Stack_Efficiency,
       "0",
       "Unacceptable Stack Efficiency Value...",
       {Role::DAT, Stack_Efficiency},
       Stack_Page},
      {Role::DAT,
       Min_Inlet_Pressure,
       "-15",
       "Unacceptable Inlet Pressure Value...",
       {Role::DAT, Min_Inlet_Pressure},
       Supply_Page},
      {Role::DAT,
       Regulator_Set_Pressure,
       "-15",
       "Unacceptable Regulator Set Pressure Value...",
       {Role::DAT, Regulator_Set_Pressure},
       Regulator_Page},
      {Role::DAT, Min_Flow, "-1", "Unacceptable Minimum Flow Rate Value...", {Role::DAT, Min_Flow}, Outlet_Page},
      {Role::DAT, Max_Flow, "-1", "Unacceptable Maximum Flow Rate Value...", {Role::DAT, Max_Flow}, Outlet_Page},
      {Role::DAT,
       Max_Flow,
       "500",
       "Unacceptable Minimum Or Maximum Flow Rate Value...",
       {Role::DAT, Min_Flow},
       Outlet_Page},
      {Role::DAT, Elevation, "-1", "Unacceptable Atmospheric Pressure Value...", {Role::DAT, Elevation}, Supply_Page},
  };
  for (const Check& c : checks) {
    Calc_Snapshot s = Station_Snapshot(0);
    s.Set_Text(c.role, c.index, c.text);
    if (c.index == 3) s.Set_Text(Role::DAT, Min_Inlet_Pressure, "20");  // a negative atmosphere passes the inlet check
    Stub_Solvers stubs;
    Scripted_Dialogue dialogue;
    const Case_Run r = Run_Case(s, stubs, dialogue);
    EXPECT_EQ(r.result, -99) << c.message;
    EXPECT_EQ(r.refusal.message, c.message);
    EXPECT_EQ(r.refusal.focus, c.focus) << c.message;
    EXPECT_EQ(r.refusal.tab, c.tab) << c.message;
    EXPECT_TRUE(stubs.calls.empty()) << c.message;  // nothing is calculated before the checks pass
  }
  // Exactly 0 absolute at the inlet is accepted.
  Calc_Snapshot zero = Station_Snapshot(0);
  zero.Set_Text(Role::DAT, Min_Inlet_Pressure, "-14.7");
  Stub_Solvers stubs;
  Scripted_Dialogue dialogue;
  EXPECT_NE(Run_Case(zero, stubs, dialogue).refusal.message, "Unacceptable Inlet Pressure Value...");
  // The gas record's own message, with no focus.
  Gas_Record bad = test::Station_Gas();
  bad.Specific_Gravity = 0;
  const Case_Run gas = Run_Case(Station_Snapshot(0), stubs, dialogue, bad);
  EXPECT_EQ(gas.result, -99);
  EXPECT_FALSE(gas.refusal.message.empty());
  EXPECT_FALSE(gas.refusal.focus.has_value());
}

TEST(Station_Cases, EmptyListsAreAskedUnlessAllowed) {
  using namespace single_rlf;
  test::Station_Tables tables;
  Calc_Snapshot s = Station_Snapshot(0);
  for (int comp : {0, 1, 3}) s.controls[{Role::COMP, comp}].lines.clear();
  Stub_Solvers stubs;
  Scripted_Dialogue no;
  const Case_Run declined = Run_Case(s, stubs, no);
  EXPECT_EQ(declined.result, -99);
  EXPECT_EQ(no.asked,
            std::vector<std::string>{"No Components Are Assigned To The Supply Piping - Ignore And Continue..."});
  EXPECT_EQ(declined.refusal.message, "");
  EXPECT_EQ(declined.refusal.focus, (Control_Ref{Role::COMP, Supply_Piping}));
  EXPECT_EQ(declined.refusal.tab, Supply_Page);

  Scripted_Dialogue yes;
  yes.answers = {true, true, true};
  const Case_Run accepted = Run_Case(s, stubs, yes);
  ASSERT_EQ(accepted.result, 1);
  EXPECT_EQ(yes.asked.size(), 3u);
  EXPECT_EQ(yes.asked[2], "No Components Are Assigned To The Outlet Piping - Ignore And Continue...");
  EXPECT_FLOAT_EQ(accepted.v.P_Supply_Out, 100);  // no pressure drop in an empty section
  EXPECT_FLOAT_EQ(accepted.v.P_Outlet_Out, accepted.v.P_Reg_Out);
  EXPECT_EQ(accepted.v.V_Supply, 0);
  EXPECT_EQ(accepted.v.V_Outlet, 0);

  s.switches.allow_empty_lists = true;
  Scripted_Dialogue silent;
  EXPECT_EQ(Run_Case(s, stubs, silent).result, 1);
  EXPECT_TRUE(silent.asked.empty());

  // The failed-regulator case asks of the stack piping too.
  Calc_Snapshot f = Station_Snapshot(1);
  f.controls[{Role::COMP, Stack_Piping}].lines.clear();
  Scripted_Dialogue stack;
  const Case_Run stack_run = Run_Case(f, stubs, stack);
  EXPECT_EQ(stack.asked,
            std::vector<std::string>{"No Components Are Assigned To The Stack Piping - Ignore And Continue..."});
  EXPECT_EQ(stack_run.refusal.tab, Stack_Page);
}

TEST(Calc_Max, CapacityOfTheChain) {
  // Pipe and regulator drops of 0.001 psi a Cfh from 100 psig against a set point of 40: the
  // regulator would hold its set point up to (100 - 40) / 0.002 = 30000 Cfh, but the
  // intermediate and outlet piping after it deliver at the atmosphere at 40 / 0.002 = 20000
  // Cfh (and would leave 0 psia at (40 + 14.7) / 0.002 = 27350).
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  for (int style : {2, 3}) {
    Stub_Solvers stubs;
    const Case_Run r = Run_Case(Station_Snapshot(style), stubs, dialogue);
    ASSERT_EQ(r.result, 1) << style;
    EXPECT_LT(r.v.Q_Max_Station, 20000.01);
    if (style == 2) {
      EXPECT_GT(r.v.Q_Max_Station, 20000 - 1.5);
    }
    EXPECT_EQ(r.v.Q_Supply, r.v.Q_Max_Station);
    EXPECT_EQ(r.v.Q_Outlet, r.v.Q_Max_Station);
    EXPECT_FLOAT_EQ(r.v.P_Reg_Out, 40);
    // Every pressure belongs to the result flow.
    EXPECT_NEAR(r.v.P_Supply_Out, 100 - 0.001 * r.v.Q_Max_Station, 1e-3);
    EXPECT_NEAR(r.v.P_Inter_Out, 40 - 0.001 * r.v.Q_Max_Station, 1e-3);
    EXPECT_NEAR(r.v.P_Outlet_Out, 40 - 0.002 * r.v.Q_Max_Station, 1e-3);
    EXPECT_GE(r.v.P_Outlet_Out, -Delivery_Tolerance);
    EXPECT_EQ(r.v.CG_Required, -1);
    if (style == 3) {  // the normal velocity limit (200 ft/s) holds the outlet piping
      EXPECT_LE(r.v.V_Outlet, 200.0f);
      EXPECT_GT(r.v.V_Outlet, 199.0f);
    }
  }
}

TEST(Capacity_Shown, TheLargestValueItsBoxShowsAtOrBelowTheFlowFoundThatCarries) {
  // A station that carries every flow up to `limit` Cfh, its search having settled within
  // Tol_Flow below it: the capacity is the largest value its box shows at or below the flow
  // found, as typed back, or 0 where the least value the box shows is beyond it. A box whose
  // step is Tol_Flow or more shows the next value where that is still within Tol_Flow of the
  // flow found and carries; a finer box never shows more than the flow found.
  struct Row {
    double limit, found;
    const char* unit;
    int decimals;
    double shown;  // in the box's unit; 0: too small for the box
  };
  const Row rows[] = {
      {19999.9996, 19999.9995, "Cfh", 3, 19999.999},
      {19999.9996, 19999.9995, "Cfh", 0, 19999},
      {20000.2, 19999.8, "Cfh", 0, 20000},      // the next whole Cfh, within Tol_Flow, carries
      {20000.2, 19999.8, "Cfh", 3, 19999.8},    // finer than Tol_Flow: the flow found as shown
      {20000.4, 19999.95, "m3/hr", 3, 566.41},  // 0.001 m3/hr is 0.035 Cfh: no step up
      {1234.5678, 1234.56, "Mcfh", 3, 1.234},
      {500, 499.9, "MMcfh", 3, 0},         // 0.000 MMcfh shown was a capacity of 0
      {500, 499.995, "MMcfh", 8, 0.00049999},  // more decimals show it
      {0.20001, 0.20001, "Cfd", 3, 4.8},   // 0.2 Cfh is 4.8 Cfd
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.unit + std::to_string(r.decimals) + " at " + std::to_string(r.found));
    const Capacity_Box box{Get_Unit_Factor("QUS", r.unit), r.unit, r.decimals};
    int asked = 0;
    double last = 0;
    const double q = Capacity_Shown(r.found, box, [&](double f) {
      ++asked;
      last = f;
      return f <= r.limit;
    });
    if (r.shown == 0) {
      EXPECT_EQ(q, 0);
      continue;
    }
    EXPECT_NEAR(q / box.factor, r.shown, 1e-9 * r.shown);
    EXPECT_EQ(last, q);  // the station is left at the capacity it shows
    EXPECT_LE(q, r.limit);
    EXPECT_LE(q, r.found + Tol_Flow);
    EXPECT_LT(asked, 6);
  }
  // A capacity of billions of Cfd to eight decimals is counted no finer than a double holds.
  const Capacity_Box cfd{Get_Unit_Factor("QUS", "Cfd"), "Cfd", 8};
  const double huge = Capacity_Shown(5e9, cfd, [](double f) { return f <= 5e9; });
  EXPECT_GT(huge, 5e9 * (1 - 1e-9));
  EXPECT_LE(huge, 5e9);
  // A search that settled far from where the station's answer turns gives none: no value shown
  // about the flow found carries.
  const Capacity_Box cfh{1, "Cfh", 3};
  EXPECT_EQ(Capacity_Shown(100, cfh, [](double) { return false; }), -1);
  // Where every flow carries, what the box shows of the flow found.
  EXPECT_EQ(Capacity_Shown(100, cfh, [](double) { return true; }), 100);
  // What is said of a capacity too small for its box names the least value and its unit.
  EXPECT_EQ(Capacity_Too_Small(Capacity_Box{1e6f, "MMcfh", 3}),
            "The Maximum Station Capacity Is Below 0.001 MMcfh, The Least Its Field Shows - Choose A Smaller Flow Unit "
            "Or More Decimals...");
}

TEST(Calc_Max, OutletPipingCarriesTheCapacity) {
  using namespace single_rlf;
  // Without outlet piping the regulator's 30000 Cfh; with it, what the outlet can pass.
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  Stub_Solvers stubs;
  Calc_Snapshot none = Station_Snapshot(2);
  none.switches.allow_empty_lists = true;
  none.controls[{Role::COMP, Outlet_Piping}].lines.clear();
  const Case_Run base = Run_Case(none, stubs, dialogue);
  ASSERT_EQ(base.result, 1);
  EXPECT_GT(base.v.Q_Max_Station, 30000 - 1.5);
  EXPECT_EQ(base.v.P_Outlet_Out, base.v.P_Inter_Out);
  const Case_Run with = Run_Case(Station_Snapshot(2), stubs, dialogue);
  ASSERT_EQ(with.result, 1);
  EXPECT_LT(with.v.Q_Max_Station, 20000.01);
  EXPECT_LT(with.v.P_Outlet_Out, with.v.P_Inter_Out);
}

TEST(Calc_Max, VelocityLimitedEqualsSonicWhenTheLimitIsSonic) {
  // Pipe drops of 0.00001 psi a Cfh and a regulator of 0.0001: its 5 psi differential from
  // 50,000 Cfh, its set point to about 545,000, while the 2 inch outlet piping passes the speed
  // of sound near 400,000 Cfh. No capacity passes it, whatever the sonic preference.
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  Stub_Solvers stubs;
  stubs.pipe_k = 0.00001;
  stubs.reg_k = 0.0001;
  Calc_Snapshot sonic_on = Station_Snapshot(2);
  sonic_on.switches.sonic_limit = true;
  const Case_Run sonic = Run_Case(sonic_on, stubs, dialogue);
  Settings().Normal_Velocity_Limit = -1;
  const Case_Run limited = Run_Case(Station_Snapshot(3), stubs, dialogue);
  ASSERT_EQ(sonic.result, 1);
  ASSERT_EQ(limited.result, 1);
  EXPECT_GT(sonic.v.Q_Max_Station, 300000);
  EXPECT_LT(sonic.v.Q_Max_Station, 500000);
  EXPECT_EQ(limited.v.Q_Max_Station, sonic.v.Q_Max_Station);
  EXPECT_EQ(limited.v.P_Inter_Out, sonic.v.P_Inter_Out);
  EXPECT_EQ(limited.v.V_Reg_Out, sonic.v.V_Reg_Out);
  const float speed_of_sound = Calc_Sonic_Velocity(1.3f, sonic.v.T_Reg_Out, 0.6f);  // cooled by the regulator
  EXPECT_LE(sonic.v.V_Outlet, speed_of_sound);
  EXPECT_GT(sonic.v.V_Outlet, speed_of_sound * 0.999f);
  const Case_Run open = Run_Case(Station_Snapshot(2), stubs, dialogue);
  EXPECT_EQ(open.v.Q_Max_Station, sonic.v.Q_Max_Station);
}

TEST(Calc_Max, AStationThatPassesNoFlow) {
  using namespace single_rlf;
  // A set point above the inlet: no sample holds. No capacity is no result: the regulator that
  // cannot reach its set point is named, and nothing is shown.
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  Stub_Solvers stubs;
  Calc_Snapshot s = Station_Snapshot(2);
  s.Set_Text(Role::DAT, Regulator_Set_Pressure, "150");
  EXPECT_EQ(Run_Case(s, stubs, dialogue).result, -2);
  Station_Run run = Run_Station(s, test::Station_Gas(), dialogue, stubs);
  EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(run.message, "Insufficent Regulator Capacity...");
  EXPECT_TRUE(run.results.empty());
}

TEST(Calc_Max, FailedSolvesEndTheCase) {
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  Stub_Solvers pipe;
  pipe.pipe_result = -1;
  EXPECT_EQ(Run_Case(Station_Snapshot(2), pipe, dialogue).result, -5);
  Stub_Solvers reg;
  reg.reg_result = -3;
  EXPECT_EQ(Run_Case(Station_Snapshot(3), reg, dialogue).result, -4);
}

TEST(Calc_Fail, TableSizedRegulatorAndChecks) {
  using namespace single_rlf;
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  Stub_Solvers stubs;
  Calc_Snapshot s = Station_Snapshot(1);
  s.Set_Text(Role::DAT_LST, Regulator_Code, "REG TABLE");
  s.Set_Text(Role::DAT_LST, Relief_Code, "NONE");  // the relief valve is not looked at
  EXPECT_EQ(Run_Case(s, stubs, dialogue).result, -60);
  struct Check {
    int dat;
    const char* text;
    const char* message;
    int tab;
  } checks[] = {
      {4, "-500", "Unacceptable Supply Temperature Value...", Supply_Page},
      {0, "0", "Unacceptable Upstream Pipe Efficiency Value...", Supply_Page},
      {2, "-20", "Unacceptable Inlet Pressure Value...", Supply_Page},
      {14, "-1", "Unacceptable Outlet MAOP Value...", Compliance_Page},
      {109, "0", "Unacceptable Relief Valve Sizing Factor...", Relief_Page},
      {9, "-20", "Unacceptable Relief Valve Set Pressure Value...", Relief_Page},
  };
  for (const Check& c : checks) {
    Calc_Snapshot bad = Station_Snapshot(1);
    bad.Set_Text(Role::DAT, c.dat, c.text);
    const Case_Run r = Run_Case(bad, stubs, dialogue);
    EXPECT_EQ(r.result, -99);
    EXPECT_EQ(r.refusal.message, c.message);
    EXPECT_EQ(r.refusal.focus, (Control_Ref{Role::DAT, c.dat}));
    EXPECT_EQ(r.refusal.tab, c.tab);
  }
}

TEST(Calc_Fail, FailedStationOperatingPoint) {
  using namespace single_rlf;
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  Stub_Solvers stubs;
  const Case_Run r = Run_Case(Station_Snapshot(1), stubs, dialogue);
  ASSERT_EQ(r.result, 1);
  // Search 1: from 120 psig the supply and the failed regulator drop 0.002 psi a Cfh down to the
  // reset pressure 55.
  EXPECT_NEAR(r.v.Q_Failed_Reg, (120 - 55) / 0.002, 0.5);
  EXPECT_GT(r.v.Q_Relief_Capacity, 0);
  EXPECT_EQ(r.v.Relief_Count, 1);
  EXPECT_FLOAT_EQ(r.v.P_Failed_Max, 65);
  EXPECT_DOUBLE_EQ(r.v.Q_Outlet, 1000);
  EXPECT_NEAR(r.v.Q_Relief, r.v.Q_Supply - r.v.Q_Outlet, 1e-6);
  EXPECT_FLOAT_EQ(r.v.P_Supply_In, 120);
  EXPECT_NEAR(r.v.P_Supply_Out, 120 - 0.001 * r.v.Q_Supply, 1e-3);
  EXPECT_NEAR(r.v.P_Outlet_Out, r.v.P_Inter_Out - 0.001 * 1000, 1e-3);
  EXPECT_GE(r.v.P_Relief_In, r.v.P_Relief_Out + r.v.DP_Relief_Min - 1e-4);
  EXPECT_NE(r.v.Relief_Status, 0);

  // Two valves share the relief flow.
  Calc_Snapshot two = Station_Snapshot(1);
  two.Set_Text(Role::DAT_LST, Valve_Count, "2");
  const Case_Run r2 = Run_Case(two, stubs, dialogue);
  ASSERT_EQ(r2.result, 1);
  EXPECT_EQ(r2.v.Relief_Count, 2);
  EXPECT_NEAR(r2.v.Q_Relief, (r2.v.Q_Supply - r2.v.Q_Outlet) / 2, 1e-6);
}

TEST(Calc_Fail, DownstreamFlowBeyondTheStation) {
  using namespace single_rlf;
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  Stub_Solvers stubs;
  Calc_Snapshot s = Station_Snapshot(1);
  s.Set_Text(Role::DAT, Min_Flow, "40000");
  s.Set_Text(Role::DAT, Max_Flow, "40000");
  const Case_Run r = Run_Case(s, stubs, dialogue);
  EXPECT_EQ(r.result, -99);
  EXPECT_EQ(r.refusal.message,
            "The Specified Downstream Flow Value Exceeds The Upstream Capacity Of The Station, The Solution Could Not "
            "Be Completed...");
  EXPECT_EQ(r.refusal.focus, (Control_Ref{Role::DAT, Min_Flow}));
  EXPECT_EQ(r.refusal.tab, Outlet_Page);
}

TEST(Calc_Fail, RefusedSolvesEndTheCase) {
  // A solve the pipe-flow routine or the relief valve refuses would leave its unknown as it
  // was: the case ends with its error instead of a result built on it.
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  Stub_Solvers pipe;
  pipe.pipe_result = -1;
  EXPECT_EQ(Run_Case(Station_Snapshot(1), pipe, dialogue).result, -4);
  Stub_Solvers relief;
  relief.rv_result = -2;
  EXPECT_EQ(Run_Case(Station_Snapshot(1), relief, dialogue).result, -1);
  Stub_Solvers reg;
  reg.reg_result = -3;
  EXPECT_EQ(Run_Case(Station_Snapshot(1), reg, dialogue).result, -3);
}

TEST(Run_Station, FaultsAndCodesBecomeMessages) {
  using namespace single_rlf;
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  // One station fault per code and style, through the driver: the case's code and its message,
  // on the page and input of the part the message names (none for a code that names none).
  const Control_Ref supply{Role::COMP, Supply_Piping}, inter{Role::COMP, Intermediate_Piping},
      regulator{Role::DAT_LST, Regulator_Code}, relief{Role::DAT_LST, Relief_Code};
  struct Row {
    int style;
    int code;
    void (*fault)(Stub_Solvers&, Calc_Snapshot&);
    const char* message;
    std::optional<Control_Ref> focus;
    int tab;
  } rows[] = {
      {0, -1, [](Stub_Solvers& f, Calc_Snapshot&) { f.pipe_k = 1; }, "Insufficent Supply Piping Capacity...", supply,
       Supply_Page},
      {0, -2, [](Stub_Solvers& f, Calc_Snapshot&) { f.reg_capacity = 100; }, "Insufficent Regulator Capacity...",
       regulator, Regulator_Page},
      {0, -3,
       [](Stub_Solvers& f, Calc_Snapshot& s) {
         f.pipe_k = 0.03;
         s.controls[{Role::COMP, Supply_Piping}].lines.clear();
       },
       "Insufficent Intermediate Piping Capacity...", inter, Intermediate_Page},
      // The supply pipe, the first solved, is the one that failed.
      {0, -5, [](Stub_Solvers& f, Calc_Snapshot&) { f.pipe_result = -1; }, "Error Calculating Pipe Flow Values...",
       supply, Supply_Page},
      {0, -6, [](Stub_Solvers& f, Calc_Snapshot&) { f.reg_result = -3; }, "Error Calculating Regulator Values...",
       regulator, Regulator_Page},
      // The capacity search's regulator solve, said as the normal case says it, on its page.
      {2, -4, [](Stub_Solvers& f, Calc_Snapshot&) { f.reg_result = -3; }, "Error Calculating Regulator Values...",
       regulator, Regulator_Page},
      {3, -5, [](Stub_Solvers& f, Calc_Snapshot&) { f.pipe_result = -1; }, "Error Calculating Pipe Flow Values...",
       supply, Supply_Page},
      {1, -1, [](Stub_Solvers& f, Calc_Snapshot&) { f.rv_result = -2; }, "Error Calculating Relief Valve Values...",
       relief, Relief_Page},
      {1, -3, [](Stub_Solvers& f, Calc_Snapshot&) { f.reg_result = -3; }, "Error Calculating Regulator Values...",
       regulator, Regulator_Page},
      {1, -4, [](Stub_Solvers& f, Calc_Snapshot&) { f.pipe_result = -1; }, "Error Calculating Supply Piping Values...",
       supply, Supply_Page},
      {1, -60, [](Stub_Solvers&, Calc_Snapshot& s) { s.Set_Text(Role::DAT_LST, Regulator_Code, "REG TABLE"); },
       "This Calculation Does Not Support Regulators With Table Based Sizing - The Calculation Cannot Be "
       "Completed...",
       regulator, Regulator_Page},
  };
  for (const Row& row : rows) {
    Stub_Solvers stubs;
    Calc_Snapshot s = Station_Snapshot(row.style);
    s.switches.allow_empty_lists = true;
    row.fault(stubs, s);
    const Station_Run run = Run_Station(s, test::Station_Gas(), dialogue, stubs);
    EXPECT_EQ(run.result, row.code) << row.style << " " << row.message;
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
    EXPECT_EQ(run.message, row.message);
    EXPECT_EQ(run.focus, row.focus) << row.style << " " << row.message;
    EXPECT_EQ(run.focus_tab, row.tab) << row.style << " " << row.message;
    EXPECT_TRUE(run.results.empty());
    EXPECT_TRUE(run.grid_cells.empty());
  }
  // A style outside 0 to 3 runs no case, and the style list on the first tab says why.
  Stub_Solvers stubs;
  const Station_Run other = Run_Station(Station_Snapshot(7), test::Station_Gas(), dialogue, stubs);
  EXPECT_EQ(other.message, "Unknown Calculation Error...");
  EXPECT_EQ(other.focus, (Control_Ref{Role::LST, Style}));
  EXPECT_EQ(other.focus_tab, General_Page);
  EXPECT_TRUE(stubs.calls.empty());
  // A solver that throws, or gives a number that is none: the general error of the style.
  struct Throwing : Stub_Solvers {
    int Pipe_Flow(Pipe_Flow_Args&) override { throw std::runtime_error("overflow"); }
  } throwing;
  EXPECT_EQ(Run_Station(Station_Snapshot(1), test::Station_Gas(), dialogue, throwing).message,
            "A General Calculation Error Has Occured - Double Check Data Values And Dimensional Units...");
  Stub_Solvers nan;
  nan.cg = std::nanf("");
  const Station_Run n = Run_Station(Station_Snapshot(0), test::Station_Gas(), dialogue, nan);
  EXPECT_EQ(n.result, -10);
  EXPECT_EQ(n.message, "A General Calculation Error Has Occured - Double Check Data Values And Dimensional Units...");
  // A refused input names its tab.
  Calc_Snapshot s = Station_Snapshot(0);
  s.Set_Text(Role::DAT, Intermediate_Efficiency, "0");
  const Station_Run refused = Run_Station(s, test::Station_Gas(), dialogue, stubs);
  EXPECT_EQ(refused.message, "Unacceptable Intermediate Efficiency Value...");
  EXPECT_EQ(refused.focus_tab, Intermediate_Page);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST(Run_Station, EveryStyleWithTheRealSolvers) {
  using namespace single_rlf;
  // The fixture station through the real pipe-flow, regulator and relief-valve solvers.
  test::Station_Tables tables;
  test::Scripted_Messenger msg;
  Scripted_Dialogue dialogue;
  Station_Run runs[4];
  for (int style : {0, 1, 2, 3}) {
    runs[style] = Run_Station(Station_Snapshot(style), test::Station_Gas(), dialogue);
    ASSERT_TRUE(runs[style].Done()) << style << " " << runs[style].message;
  }
  auto value = [&](int style, int dat) { return Text_To_Value(runs[style].Result(Role::DAT, dat)->text); };
  // Normal operation: the regulator holds 40 psig; the station's capacity is that of the
  // regulator fed through its supply piping, which the capacity styles find too.
  EXPECT_EQ(runs[0].Result(Role::DAT, Regulator_Outlet_Pressure)->text, "40.000 Psi");
  EXPECT_NEAR(value(2, 117), value(0, 117), 1.5);
  EXPECT_NEAR(value(3, 117), value(2, 117), 1.5);  // 2 inch pipe at 6000 Cfh is far below 200 ft/s
  // The failed regulator: the station runs between the minimum downstream flow and the failed
  // regulator's capacity, the relief valves taking the rest.
  const double q = value(1, 101), q_relief = value(1, 112);
  EXPECT_GE(q, 1000);
  EXPECT_LE(q, value(1, 117) + 0.5);
  EXPECT_NEAR(q_relief, q - 1000, 0.01);
  EXPECT_EQ(runs[1].Result(Role::LBL, Required_Capacity)->text, "Relief Valve:");

  // A supply pipe that cannot pass the flow at any outlet pressure reports the supply piping's
  // capacity, not a station at 0 psia.
  Calc_Snapshot long_pipe = Station_Snapshot(0);
  long_pipe.controls[{Role::COMP, Supply_Piping}].lines = {test::Pipe_Line("2 STD", 50000)};
  long_pipe.Set_Text(Role::DAT, Max_Flow, "200000");
  const Station_Run impassable = Run_Station(long_pipe, test::Station_Gas(), dialogue);
  EXPECT_EQ(impassable.result, -1);
  EXPECT_EQ(impassable.message, "Insufficent Supply Piping Capacity...");
}

TEST(Run_Station, CapacityFedBackAsTheFlow) {
  using namespace single_rlf;
  // The maximum station capacity of each style, as shown, fed back as the downstream flow of
  // normal operation: the regulator holds its set point and the outlet stays above 0 psia with
  // the flow at 1.00 of it; at 1.01 it does not hold.
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  for (int style : {2, 3}) {
    const Station_Run max = Run_Station(Station_Snapshot(style), test::Station_Gas(), dialogue);
    ASSERT_TRUE(max.Done()) << max.message;
    const std::string capacity = First_Word(max.Result(Role::DAT, Capacity)->text);
    // The outlet the capacity leaves is a pressure gas can have.
    EXPECT_GT(Text_To_Value(max.Result(Role::DAT, Outlet_Outlet_Pressure)->text), -14.7) << style;
    for (const std::string& q : {capacity, Format_Value(Text_To_Value(capacity) * 1.01, 3)}) {
      SCOPED_TRACE("style " + std::to_string(style) + " flow " + q);
      Calc_Snapshot s = Station_Snapshot(0);
      s.Set_Text(Role::DAT, Min_Inlet_Pressure,
                 s.Text(Role::DAT, Min_Inlet_Pressure));  // the capacity's inlet, the minimum
      s.Set_Text(Role::DAT, Min_Flow, "0");
      s.Set_Text(Role::DAT, Max_Flow, q);
      const Station_Run normal = Run_Station(s, test::Station_Gas(), dialogue);
      const bool holds = normal.Done() && normal.Result(Role::DAT, Regulator_Outlet_Pressure)->text == "40.000 Psi" &&
                         Text_To_Value(normal.Result(Role::DAT, Outlet_Outlet_Pressure)->text) > -14.7;
      EXPECT_EQ(holds, q == capacity);
    }
  }
}

TEST(Run_Station, EveryPartsFaultHasItsTextAndPageInItsStyle) {
  using namespace single_rlf;
  // The check of a reached state refuses with the code of the part where it first fails: in
  // every style that code has its own text and points at its part's page and input.
  for (int style = 0; style <= 3; ++style) {
    const Case_Parts p = Case_Parts_Of(style);
    std::vector<Case_Part> parts = {p.supply, p.regulator, p.inter, p.outlet};
    if (style == 1) parts.insert(parts.end(), {p.relief, p.stack});  // else the valves stay shut
    for (const Case_Part& part : parts) {
      SCOPED_TRACE(std::to_string(style) + " " + std::to_string(part.code));
      const Case_Refusal r = Station_Code_Refusal(style, part.code);
      EXPECT_NE(r.message, "Unknown Calculation Error...");
      EXPECT_TRUE(r.focus.has_value());
      EXPECT_GE(r.tab, Supply_Page);
    }
  }
}

// A capacity below the least its box shows is no fault of the inputs: a state the station's gas
// cannot be in at the flow found is said instead, as more decimals would show it.
TEST(Run_Station, ACapacityTooSmallForItsBoxIsSaidAfterTheStateItReaches) {
  using namespace single_rlf;
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  // A regulator passing 400 Cfh at most, below the 0.001 MMcfh of three decimals.
  Stub_Solvers stubs;
  stubs.reg_capacity = 400;
  for (int style : {2, 3}) {
    SCOPED_TRACE(style);
    Calc_Snapshot s = Station_Snapshot(style);
    s.Set_Text(Role::UNIT_LST, Min_Flow, "MMcfh");
    s.Set_Text(Role::DAT, Min_Flow, "0.0001");
    s.Set_Text(Role::DAT, Max_Flow, "0.0002");
    const Station_Run warm = Run_Station(s, test::Station_Gas(), dialogue, stubs);
    EXPECT_EQ(warm.message,
              "The Maximum Station Capacity Is Below 0.001 MMcfh, The Least Its Field Shows - Choose A Smaller Flow "
              "Unit Or More Decimals...");
    s.decimals[Capacity] = 8;
    const Station_Run finer = Run_Station(s, test::Station_Gas(), dialogue, stubs);
    ASSERT_EQ(finer.status, Calc_Outcome::Status::Done) << finer.message;
    // At -199 F, within the methods, the regulator's drop from 100 to 40 psig cools the gas
    // past their -202.3 F: refused for that whatever the decimals.
    s.Set_Text(Role::DAT, Temperature, "-199");
    for (int decimals : {3, 8}) {
      s.decimals[Capacity] = decimals;
      const Station_Run cold = Run_Station(s, test::Station_Gas(), dialogue, stubs);
      EXPECT_EQ(cold.status, Calc_Outcome::Status::Refused) << decimals;
      EXPECT_EQ(cold.message, Temperature_Outside_Methods) << decimals;
      EXPECT_TRUE(cold.results.empty());
    }
  }
}

TEST(Run_Station, ImpossibleInputsAndStatesAreRefused) {
  test::Station_Tables tables;
  Scripted_Dialogue dialogue;
  struct Station {
    std::vector<int> styles;
    std::vector<std::pair<int, const char*>> inputs;
    const char* message;
  } stations[] = {
      {{0, 2, 3}, {{0, "1.5"}}, "Unacceptable Upstream Efficiency Value..."},
      {{1}, {{0, "1.5"}}, "Unacceptable Upstream Pipe Efficiency Value..."},
      {{0, 2, 3}, {{8, "1e30"}}, "Unacceptable Intermediate Efficiency Value..."},
      {{1}, {{8, "1e30"}}, "Unacceptable Intermediate Pipe Efficiency Value..."},
      {{0}, {{5, "2"}}, "Unacceptable Stack Efficiency Value..."},
      {{1}, {{5, "2"}}, "Unacceptable Stack Pipe Efficiency Value..."},
      {{0, 2, 3}, {{4, "1e30"}}, "Unacceptable Average Temperature Value..."},
      {{1}, {{4, "1e30"}}, "Unacceptable Supply Temperature Value..."},
      // Flowing temperatures the gas methods do not cover, above and below.
      {{0, 2, 3}, {{4, "900"}}, "Unacceptable Average Temperature Value..."},
      {{1}, {{4, "-250"}}, "Unacceptable Supply Temperature Value..."},
      // A station in no atmosphere: its outlets and stack would open into a vacuum.
      {{0, 1, 2, 3}, {{3, "0"}}, "Unacceptable Atmospheric Pressure Value..."},
      {{0, 1, 2, 3}, {{24, "1e11"}}, "Unacceptable Maximum Flow Rate Value..."},
      {{0, 1, 2, 3}, {{7, "5000"}, {24, "2000"}}, "Unacceptable Minimum Or Maximum Flow Rate Value..."},
      // A flow past the regulator's capacity: no outlet at 0 psia shown as a result.
      {{0}, {{7, "0"}, {24, "20000"}}, "Insufficent Regulator Capacity..."},
  };
  for (const Station& st : stations)
    for (int style : st.styles) {
      SCOPED_TRACE(std::string(st.message) + " style " + std::to_string(style));
      Calc_Snapshot s = Station_Snapshot(style);
      for (const auto& [dat, text] : st.inputs) s.Set_Text(Role::DAT, dat, text);
      const Station_Run run = Run_Station(s, test::Station_Gas(), dialogue);
      EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
      EXPECT_EQ(run.message, st.message);
    }
  // An ISA-S75.01 regulator without its x_T passes no flow: refused, not a capacity of 0.
  Reg_Record& reg = Prop_Tables().regulator[1];
  reg.control_eq = 3;
  reg.control_p1 = 0;
  for (int style : {0, 2, 3}) {
    const Station_Run run = Run_Station(Station_Snapshot(style), test::Station_Gas(), dialogue);
    EXPECT_EQ(run.message, "Unacceptable Regulator Factor...") << style;
  }
}

}  // namespace
}  // namespace kx
