// The regulator and dual relief-valve station's cases: the checks of both modes, the normal
// walk with stub solvers, the failed station with the real solvers, the relief branch searches
// and the operating status of a valve.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/engineering.h"
#include "dual_relief_fixture.h"
#include "gas/engine/calc_zf.h"
#include "stations/engine/station_state.h"
#include "stations/engine/station_texts.h"
#include "support/scripted_dialogue.h"

namespace kx {
namespace {

using dual::Dual_Vars;
using test::Dual_Snapshot;
using test::Dual_Stubs;

struct Case_Run {
  int result = 0;
  Dual_Vars v;
  Case_Refusal refusal;
  float patm = 0;
};

Case_Run Run_Case(const Calc_Snapshot& s, Station_Solvers& solvers, Calc_Dialogue& dialogue,
                  const Gas_Record& gas = test::Station_Gas()) {
  using namespace dual_rlf;
  Case_Run run;
  solvers.switches = s.switches;
  dual::Dual_Env env(s, gas, dialogue, solvers, s.switches.sonic_limit, s.switches.allow_empty_lists);
  run.result = dual::Run_Case(s.Code(Role::LST, Style), env, run.v);
  run.refusal = env.refusal;
  run.patm = env.Station_Patm;
  // Every success of every case here reached a state gas can be in.
  if (run.result == 1) {
    int code = 0, page = 0;
    const Station_State_Check state = dual::Reached_State(s.Code(Role::LST, Style), run.v, run.patm, gas, code, page);
    EXPECT_TRUE(state.Possible()) << state.Fault();
  }
  return run;
}

Case_Run Run_Case(const Calc_Snapshot& s, Station_Solvers& solvers) {
  Scripted_Dialogue dialogue;
  return Run_Case(s, solvers, dialogue);
}

Case_Run Run_Real(const Calc_Snapshot& s) {
  Station_Solvers solvers;
  return Run_Case(s, solvers);
}

// ---- the checks of both modes ------------------------------------------------------------------

struct Check_Case {
  const char* name;
  int style;
  std::function<void(Calc_Snapshot&, Gas_Record&)> change;
  std::string message;  // empty: a declined question (the list focused), or the gas record's own
  Control_Ref focus;
  int tab;
};

void Set(Calc_Snapshot& s, int dat, const char* text) { s.Set_Text(Role::DAT, dat, text); }
void Empty(Calc_Snapshot& s, int comp) { s.Set(Role::COMP, comp, Control_State{}); }
void Bad(Calc_Snapshot& s, int comp) {
  Control_State c;
  c.lines = {test::Pipe_Line("NO SUCH PIPE", 10)};
  s.Set(Role::COMP, comp, c);
}

TEST(Dual_Relief_Checks, EachRefusesWithItsMessageFocusAndTab) {
  using namespace dual_rlf;
  auto reg = [](float Reg_Record::*field) {
    return [field](Calc_Snapshot&, Gas_Record&) { Prop_Tables().regulator[1].*field = 0; };
  };
  const Check_Case cases[] = {
      // Normal operation, A to R.
      {"A", 0, [](auto& s, auto&) { Set(s, 4, "-460"); }, "Unacceptable Average Temperature Value...", Dat(4),
       Supply_Page},
      {"B", 0, [](auto& s, auto&) { s.Set_Text(Role::DAT_LST, Regulator_Code, "NONE"); },
       "Unacceptable Regulator Size/Type Value...", Dat_Lst(5), Regulator_Page},
      {"C", 0, [](auto& s, auto&) { Empty(s, 0); }, "", Comp(0), Supply_Page},
      {"D", 0, [](auto& s, auto&) { Bad(s, 0); }, "Unacceptable Supply Component List...", Comp(0), Supply_Page},
      {"E", 0, [](auto& s, auto&) { Empty(s, 1); }, "", Comp(1), Intermediate_Page},
      {"F", 0, [](auto& s, auto&) { Bad(s, 1); }, "Unacceptable Intermediate Component List...", Comp(1),
       Intermediate_Page},
      {"G", 0, [](auto& s, auto&) { Empty(s, 3); }, "", Comp(3), Outlet_Page},
      {"H", 0, [](auto& s, auto&) { Bad(s, 3); }, "Unacceptable Outlet Component List...", Comp(3), Outlet_Page},
      {"I", 0, [](auto& s, auto&) { Set(s, 0, "0"); }, "Unacceptable Upstream Efficiency Value...", Dat(0),
       Supply_Page},
      {"J", 0, [](auto& s, auto&) { Set(s, 8, "0"); }, "Unacceptable Intermediate Efficiency Value...", Dat(8),
       Intermediate_Page},
      {"K", 0, [](auto& s, auto&) { Set(s, 1, "-14.8"); }, "Unacceptable Inlet Pressure Value...", Dat(1), Supply_Page},
      {"L", 0, reg(&Reg_Record::valve_factor), "Unacceptable Regulator Factor...", Dat_Lst(5), Regulator_Page},
      {"M", 0, [](auto& s, auto&) { Set(s, 6, "-14.8"); }, "Unacceptable Regulator Set Pressure Value...", Dat(6),
       Regulator_Page},
      {"N", 0, [](auto& s, auto&) { Set(s, 7, "-1"); }, "Unacceptable Minimum Flow Rate Value...", Dat(7), Outlet_Page},
      {"O", 0, [](auto& s, auto&) { Set(s, 7, "0"), Set(s, 24, "-1"); }, "Unacceptable Maximum Flow Rate Value...",
       Dat(24), 9},
      {"P", 0, [](auto& s, auto&) { Set(s, 7, "2001"); }, "Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(7),
       9},
      {"P: a minimum of 5000 with a maximum of 2000", 0, [](auto& s, auto&) { Set(s, 7, "5000"); },
       "Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(7), Outlet_Page},
      // The upper bounds: an efficiency above 100 %, a temperature above 1000 F, a flow beyond
      // any the station's searches try.
      {"A above", 0, [](auto& s, auto&) { Set(s, 4, "1e30"); }, "Unacceptable Average Temperature Value...", Dat(4),
       Supply_Page},
      {"I above", 0, [](auto& s, auto&) { Set(s, 0, "1e30"); }, "Unacceptable Upstream Efficiency Value...", Dat(0),
       Supply_Page},
      {"J above", 0, [](auto& s, auto&) { Set(s, 8, "1.01"); }, "Unacceptable Intermediate Efficiency Value...", Dat(8),
       3},
      {"N above", 0, [](auto& s, auto&) { Set(s, 7, "1e11"), Set(s, 24, "1e11"); },
       "Unacceptable Minimum Flow Rate Value...", Dat(7), Outlet_Page},
      {"O above", 0, [](auto& s, auto&) { Set(s, 24, "1e11"); }, "Unacceptable Maximum Flow Rate Value...", Dat(24),
       Outlet_Page},
      {"Q", 0, [](auto&, auto& g) { g.Specific_Gravity = 0; }, "", Control_Ref{}, -1},
      {"R", 0, [](auto& s, auto&) { Set(s, 3, "-1"); }, "Unacceptable Atmospheric Pressure Value...", Dat(3),
       Supply_Page},
      // The failed regulator, 1 to 26 (3 is the sizing-table result, tested apart).
      {"1", 1, [](auto& s, auto&) { Set(s, 4, "-460"); }, "Unacceptable Supply Temperature Value...", Dat(4),
       Supply_Page},
      {"2", 1, [](auto& s, auto&) { s.Set_Text(Role::DAT_LST, Regulator_Code, ""); },
       "Unacceptable Regulator Size/Type Value...", Dat_Lst(5), 2},
      {"4", 1, [](auto& s, auto&) { s.Set_Text(Role::DAT_LST, Relief_Code, "NONE"); },
       "Unacceptable Relief Size/Type Value...", Dat_Lst(8), 4},
      {"5", 1, [](auto& s, auto&) { s.Set_Text(Role::DAT_LST, Relief_2_Code, "NONE"); },
       "Unacceptable Relief Size/Type Value...", Dat_Lst(3), 7},
      {"6", 1, [](auto& s, auto&) { Empty(s, 0); }, "", Comp(0), Supply_Page},
      {"7", 1, [](auto& s, auto&) { Bad(s, 0); }, "Unacceptable Supply Component List...", Comp(0), Supply_Page},
      {"8", 1, [](auto& s, auto&) { Empty(s, 1); }, "", Comp(1), Intermediate_Page},
      {"9", 1, [](auto& s, auto&) { Bad(s, 1); }, "Unacceptable Intermediate Component List...", Comp(1),
       Intermediate_Page},
      {"10", 1, [](auto& s, auto&) { Empty(s, 2); }, "", Comp(2), Stack_Page},
      {"11", 1, [](auto& s, auto&) { Bad(s, 2); }, "Unacceptable Stack Component List...", Comp(2), Stack_Page},
      {"12", 1, [](auto& s, auto&) { Empty(s, 3); }, "", Comp(3), Outlet_Page},
      {"13", 1, [](auto& s, auto&) { Bad(s, 3); }, "Unacceptable Outlet Component List...", Comp(3), Outlet_Page},
      {"14", 1, [](auto& s, auto&) { Set(s, 0, "0"); }, "Unacceptable Upstream Pipe Efficiency Value...", Dat(0),
       Supply_Page},
      {"15", 1, [](auto& s, auto&) { Set(s, 8, "0"); }, "Unacceptable Intermediate Pipe Efficiency Value...", Dat(8),
       3},
      {"16", 1, [](auto& s, auto&) { Set(s, 5, "0"); }, "Unacceptable Stack Pipe Efficiency Value...", Dat(5),
       Stack_Page},
      {"17", 1, [](auto& s, auto&) { Set(s, 2, "-14.8"); }, "Unacceptable Inlet Pressure Value...", Dat(2),
       Supply_Page},
      {"18", 1, reg(&Reg_Record::wide_open_factor), "Unacceptable Regulator Rated Valve Factor...", Dat_Lst(5),
       Regulator_Page},
      {"19", 1, [](auto& s, auto&) { Set(s, 14, "-1"); }, "Unacceptable Outlet MAOP Value...", Dat(14),
       Compliance_Page},
      {"20", 1, [](auto& s, auto&) { Set(s, 109, "0"); }, "Unacceptable Relief Valve Sizing Factor...", Dat(109),
       Relief_Page},
      {"21", 1, [](auto& s, auto&) { Set(s, 9, "-14.8"); }, "Unacceptable Relief Valve Set Pressure Value...", Dat(9),
       4},
      // Relief valve 2 on its own page.
      {"20 valve 2", 1, [](auto& s, auto&) { Set(s, 148, "0"); }, "Unacceptable Relief Valve Sizing Factor...",
       Dat(148), 7},
      {"21 valve 2", 1, [](auto& s, auto&) { Set(s, 33, "-20"); }, "Unacceptable Relief Valve Set Pressure Value...",
       Dat(33), 7},
      // A valve set at or below its own stack's outlet pressure never closes.
      {"set at the stack outlet 1", 1, [](auto& s, auto&) { Set(s, 9, "0"); },
       "Unacceptable Relief Valve Set Pressure Value...", Dat(9), Relief_Page},
      {"set at the stack outlet 2", 1, [](auto& s, auto&) { Set(s, 33, "0"); },
       "Unacceptable Relief Valve Set Pressure Value...", Dat(33), Relief_2_Page},
      // A stack outlet no gas could reach: above the supply, or at zero absolute.
      {"stack 1 outlet above the supply", 1, [](auto& s, auto&) { Set(s, 22, "150"); },
       "Unacceptable Stack Outlet Pressure Value...", Dat(22), Stack_Page},
      {"stack 2 outlet at the supply", 1, [](auto& s, auto&) { Set(s, 42, "120"); },
       "Unacceptable Stack Outlet Pressure Value...", Dat(42), Stack_2_Page},
      {"stack 2 outlet at zero absolute", 1, [](auto& s, auto&) { Set(s, 42, "-14.7"); },
       "Unacceptable Stack Outlet Pressure Value...", Dat(42), Stack_2_Page},
      {"1 above", 1, [](auto& s, auto&) { Set(s, 4, "1001"); }, "Unacceptable Supply Temperature Value...", Dat(4),
       Supply_Page},
      {"14 above", 1, [](auto& s, auto&) { Set(s, 0, "1e30"); }, "Unacceptable Upstream Pipe Efficiency Value...",
       Dat(0), 1},
      {"15 above", 1, [](auto& s, auto&) { Set(s, 8, "2"); }, "Unacceptable Intermediate Pipe Efficiency Value...",
       Dat(8), 3},
      {"16 above", 1, [](auto& s, auto&) { Set(s, 5, "2"); }, "Unacceptable Stack Pipe Efficiency Value...", Dat(5),
       Stack_Page},
      {"22", 1, [](auto& s, auto&) { Set(s, 7, "-1"); }, "Unacceptable Minimum Flow Rate Value...", Dat(7),
       Outlet_Page},
      {"23", 1, [](auto& s, auto&) { Set(s, 7, "0"), Set(s, 24, "-1"); }, "Unacceptable Maximum Flow Rate Value...",
       Dat(24), 9},
      {"24", 1, [](auto& s, auto&) { Set(s, 7, "2001"); }, "Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(7),
       9},
      {"22 above", 1, [](auto& s, auto&) { Set(s, 7, "1e11"), Set(s, 24, "1e11"); },
       "Unacceptable Minimum Flow Rate Value...", Dat(7), Outlet_Page},
      {"23 above", 1, [](auto& s, auto&) { Set(s, 24, "1e11"); }, "Unacceptable Maximum Flow Rate Value...", Dat(24),
       9},
      {"25", 1, [](auto&, auto& g) { g.Specific_Gravity = 0; }, "", Control_Ref{}, -1},
      {"26", 1, [](auto& s, auto&) { Set(s, 3, "-1"); }, "Unacceptable Atmospheric Pressure Value...", Dat(3),
       Supply_Page},
  };
  for (const Check_Case& c : cases) {
    SCOPED_TRACE(std::string("check ") + c.name);
    test::Dual_Tables tables;
    Calc_Snapshot s = Dual_Snapshot(c.style);
    Gas_Record gas = test::Station_Gas();
    c.change(s, gas);
    test::Stub_Solvers stubs;
    Scripted_Dialogue dialogue;  // declines every question
    const Case_Run run = Run_Case(s, stubs, dialogue, gas);
    ASSERT_EQ(run.result, -99);
    EXPECT_TRUE(stubs.calls.empty()) << "nothing is solved before the checks pass";
    if (c.tab < 0) {  // the gas record's own message
      EXPECT_FALSE(run.refusal.message.empty());
      EXPECT_FALSE(run.refusal.focus.has_value());
      continue;
    }
    EXPECT_EQ(run.refusal.message, c.message);
    ASSERT_TRUE(run.refusal.focus.has_value());
    EXPECT_EQ(*run.refusal.focus, c.focus);
    EXPECT_EQ(run.refusal.tab, c.tab);
    if (c.message.empty()) {
      EXPECT_EQ(dialogue.asked.size(), 1u);
    }
  }
}

TEST(Dual_Relief_Checks, EmptyListsAnsweredYesOrAllowedGoOn) {
  test::Dual_Tables tables;
  for (int style : {0, 1}) {
    SCOPED_TRACE(style);
    Calc_Snapshot s = Dual_Snapshot(style);
    for (int comp : {0, 1, 2, 3}) Empty(s, comp);
    Station_Solvers solvers;
    Scripted_Dialogue yes;
    yes.answers = {true, true, true, true};
    const Case_Run asked = Run_Case(s, solvers, yes);
    EXPECT_EQ(asked.result, 1);
    // The normal case does not ask about the stack, which it does not use.
    EXPECT_EQ(yes.asked.size(), style == 0 ? 3u : 4u);
    EXPECT_EQ(yes.asked[0], "No Components Are Assigned To The Supply Piping - Ignore And Continue...");

    Calc_Snapshot allowing = s;
    allowing.switches.allow_empty_lists = true;
    Scripted_Dialogue none;
    const Case_Run allowed = Run_Case(allowing, solvers, none);
    EXPECT_EQ(allowed.result, 1);
    EXPECT_TRUE(none.asked.empty());
    // An empty list has no pressure drop: the outlet stands at the tee of relief valve 2,
    // also in the failed case, which would otherwise solve a pipe of no size.
    EXPECT_EQ(allowed.v.P_Outlet_Out, allowed.v.P_Tee_2);
    EXPECT_EQ(allowed.v.P_Supply_Out, allowed.v.P_Inlet);
    // With no piping between the regulator and valve 1 that valve passes, at its minimum
    // differential, whatever the demand leaves of the station flow.
    const Dual_Vars& v = allowed.v;
    if (style == 1) {
      EXPECT_NEAR(v.Count_1 * v.Q_Valve_1 + v.Count_2 * v.Q_Valve_2 + v.Q_Outlet, v.Q_Station, Tol_Flow);
    }
  }
}

TEST(Dual_Relief_Checks, SizingTableRegulatorIsRefusedInTheFailedModeBeforeTheRestIsChecked) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(1);
  s.Set_Text(Role::DAT_LST, Regulator_Code, "REG TABLE");
  s.Set_Text(Role::DAT_LST, Relief_Code, "NONE");
  Empty(s, 0);
  Set(s, 109, "0");
  Scripted_Dialogue dialogue;
  test::Stub_Solvers stubs;
  EXPECT_EQ(Run_Case(s, stubs, dialogue).result, -60);
  EXPECT_TRUE(dialogue.asked.empty());
}

// ---- normal operation ----------------------------------------------------------------------------

TEST(Dual_Relief_Normal, WalksTheStationInSeriesAtTheMaximumFlow) {
  test::Dual_Tables tables;
  Dual_Stubs stubs;  // each pipe drops 2 psi at 2000 Cfh, the regulator could deliver 96 psig
  const Case_Run run = Run_Case(Dual_Snapshot(0), stubs);
  ASSERT_EQ(run.result, 1);
  const Dual_Vars& v = run.v;
  EXPECT_EQ(v.Q_Station, 2000);
  EXPECT_EQ(v.Q_Inter_2, 2000);
  EXPECT_EQ(v.Q_Outlet, 2000);
  EXPECT_FLOAT_EQ(v.P_Inlet, 100);
  EXPECT_FLOAT_EQ(v.P_Supply_Out, 98);
  EXPECT_EQ(v.P_Reg_Out, 40.0f) << "a regulator able to exceed its set pressure delivers it exactly";
  EXPECT_FLOAT_EQ(v.P_Tee_1, 38);
  EXPECT_FLOAT_EQ(v.P_Tee_2, 36);
  EXPECT_FLOAT_EQ(v.P_Outlet_Out, 34);
  EXPECT_EQ(v.Q_Reg_Capacity, 5000);
  EXPECT_FLOAT_EQ(v.CG_Required, 2.5f);
  EXPECT_EQ(v.Q_Valve_1, 0);
  EXPECT_EQ(v.Q_Valve_2, 0);
  EXPECT_EQ(v.T_Stack_1, -1);
  EXPECT_EQ(v.T_Stack_2, -1);
  EXPECT_FLOAT_EQ(v.T_Reg_Out, v.T_Supply + (40.0f - 98.0f) / 14.7f);
  EXPECT_GT(v.V_Reg_Out, 0);
  EXPECT_FLOAT_EQ(run.patm, 14.7f);
}

TEST(Dual_Relief_Normal, RegulatorShortOfItsSetPressureDeliversWhatItCan) {
  test::Dual_Tables tables;
  Dual_Stubs stubs;
  stubs.reg_k = 0.04;  // 80 psi of drop at 2000 Cfh
  const Case_Run run = Run_Case(Dual_Snapshot(0), stubs);
  ASSERT_EQ(run.result, 1);
  EXPECT_FLOAT_EQ(run.v.P_Reg_Out, 18);
}

TEST(Dual_Relief_Normal, ZeroAbsoluteAtTheSupplyOutletPassesAtTheRegulatorOutletFails) {
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  Set(s, 1, "-14.7");  // an inlet at zero absolute passes its check
  Dual_Stubs stubs;
  const Case_Run run = Run_Case(s, stubs);
  // The supply outlet at zero absolute goes on to the regulator, whose outlet there fails.
  EXPECT_EQ(run.v.P_Supply_Out, -14.7f);
  EXPECT_EQ(run.result, -2);

  // A supply piping that cannot pass 2000 Cfh floors at 0 absolute: its own capacity is short.
  Dual_Stubs empty_pipe;
  empty_pipe.pipe_k = 1;
  EXPECT_EQ(Run_Case(Dual_Snapshot(0), empty_pipe).result, -1);
}

TEST(Dual_Relief_Normal, NoFlowAtAllIsACase) {
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  Set(s, 7, "0");
  Set(s, 24, "0");
  Dual_Stubs stubs;
  const Case_Run run = Run_Case(s, stubs);
  EXPECT_EQ(run.result, 1);
  EXPECT_FLOAT_EQ(run.v.P_Tee_2, 40);
}

TEST(Dual_Relief_Normal, TableSizedRegulatorRunsAtThePlaceholderFactorAndHasNoRequiredFactor) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  s.Set_Text(Role::DAT_LST, Regulator_Code, "REG TABLE");
  Dual_Stubs stubs;
  const Case_Run run = Run_Case(s, stubs);
  ASSERT_EQ(run.result, 1);
  ASSERT_FALSE(stubs.reg_factors.empty());
  EXPECT_FLOAT_EQ(stubs.reg_factors.front(), 0.1f);  // the outlet pressure comes from its table
  EXPECT_EQ(run.v.CG_Required, -1);
}

TEST(Dual_Relief_Normal, OutletPipingRunsOnTheIntermediateEquation) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  Control_State stack_eq;
  stack_eq.code = 2;  // the Stack 1 list's equation
  s.Set(Role::DAT_LST, Stack_Equation, stack_eq);
  Dual_Stubs stubs;
  ASSERT_EQ(Run_Case(s, stubs).result, 1);
  EXPECT_TRUE(stubs.Solved(test::Outlet_ID, 1));
  EXPECT_FALSE(stubs.Solved(test::Outlet_ID, 2));
}

TEST(Dual_Relief_Normal, IntermediatePiping2WithoutSizeIsPassedOver) {
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(0);
  Bad(s, 4);
  Dual_Stubs stubs;
  const Case_Run run = Run_Case(s, stubs);
  ASSERT_EQ(run.result, 1);
  EXPECT_EQ(run.v.P_Tee_2, run.v.P_Tee_1);
}

TEST(Dual_Relief_Normal, RefusedSolvesEndTheCase) {
  test::Dual_Tables tables;
  struct Refusal {
    const char* name;
    std::function<void(Dual_Stubs&)> set;
    int result;
  };
  const Refusal refusals[] = {
      {"supply pipe", [](Dual_Stubs& s) { s.failing_diameter = test::Supply_ID; }, -5},
      {"intermediate pipe", [](Dual_Stubs& s) { s.failing_diameter = test::Inter_ID; }, -5},
      {"outlet pipe", [](Dual_Stubs& s) { s.failing_diameter = test::Outlet_ID; }, -5},
      // A regulator solve without an answer is an error, never an outlet pressure left as it was.
      {"regulator", [](Dual_Stubs& s) { s.reg_result = -1; }, -6},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    Dual_Stubs stubs;
    r.set(stubs);
    EXPECT_EQ(Run_Case(Dual_Snapshot(0), stubs).result, r.result);
  }
  // The maximum capacity is no failure of the case.
  Dual_Stubs no_capacity;
  no_capacity.max_result = 1;
  const Case_Run run = Run_Case(Dual_Snapshot(0), no_capacity);
  EXPECT_EQ(run.result, 1);
  EXPECT_EQ(run.v.Q_Reg_Capacity, -1);
}

TEST(Dual_Relief_Normal, FaultsAndNumbersThatAreNoneAreTheGeneralError) {
  test::Dual_Tables tables;
  Calc_Snapshot huge = Dual_Snapshot(0);
  Set(huge, 6, "1e39");  // beyond the Single range
  test::Stub_Solvers stubs;
  EXPECT_EQ(Run_Case(huge, stubs).result, -10);
  Calc_Snapshot failed = Dual_Snapshot(1);
  Set(failed, 2, "1e39");
  EXPECT_EQ(Run_Case(failed, stubs).result, -2);
  // A solver answering no number: the regulator's outlet is examined, the velocities by the trap.
  struct Nan_Stubs : Dual_Stubs {
    int Reg_Capacity(std::string_view solve_for, int row, float& cg, double& q, float& p1, float& p2, float patm,
                     float pb, float tb, float sg, float t, float k, int& mode) override {
      const int r = Dual_Stubs::Reg_Capacity(solve_for, row, cg, q, p1, p2, patm, pb, tb, sg, t, k, mode);
      if (solve_for == "CG") cg = NAN;
      return r;
    }
  } nan;
  EXPECT_EQ(Run_Case(Dual_Snapshot(0), nan).result, -10);
}

// ---- the failed regulator ---------------------------------------------------------------------------

TEST(Dual_Relief_Failed, SharesTheFailedRegulatorsFlowBetweenTheDemandAndTheBranches) {
  test::Dual_Tables tables;
  const Case_Run run = Run_Real(Dual_Snapshot(1));
  ASSERT_EQ(run.result, 1);
  const Dual_Vars& v = run.v;
  EXPECT_FLOAT_EQ(v.P_Inlet, 120);
  EXPECT_EQ(v.Q_Outlet, 1000);
  EXPECT_GE(v.Q_Station, v.Q_Outlet);
  // What the station passes is what leaves it: through branch 1 and on through intermediate 2,
  // which hands it to branch 2 and the outlet. Here both valves sit at their minimum
  // differential, where a hair of pressure moves thousands of scfh: the balance must still hold.
  EXPECT_NEAR(v.Q_Inter_2, v.Q_Station - v.Count_1 * v.Q_Valve_1, 0.01);
  EXPECT_NEAR(v.Count_2 * v.Q_Valve_2 + v.Q_Outlet, v.Q_Inter_2, Tol_Flow);
  EXPECT_GT(v.Q_Valve_1, 0);
  EXPECT_GT(v.Q_Valve_2, 0);
  // Pressures fall along the station; the failed regulator keeps its differential.
  EXPECT_LE(v.P_Supply_Out, v.P_Inlet);
  EXPECT_LE(v.P_Reg_Out, v.P_Supply_Out - 5);
  EXPECT_LE(v.P_Tee_1, v.P_Reg_Out);
  EXPECT_LE(v.P_Tee_2, v.P_Tee_1);
  EXPECT_LE(v.P_Valve_1_In, v.P_Tee_1);
  EXPECT_GE(v.P_Valve_1_In - v.P_Valve_1_Out, 2 - 1e-5f);
  // The capacities: the failed regulator down to the lower reseat pressure, the branches at
  // the outlet MAOP's allowed overpressure (66 psig for a 60 psig MAOP).
  EXPECT_GT(v.Q_Reg_Capacity, 0);
  EXPECT_GT(v.Q_Relief_Cap_1 + v.Q_Relief_Cap_2, 0);
  EXPECT_LE(v.Q_Relief_Cap_1, v.Q_Station - v.Q_Outlet + 0.5);
  EXPECT_NE(v.Status_1, 0);
  EXPECT_GT(v.T_Stack_1, 0);
  EXPECT_GT(v.V_Inter_1, 0);
  EXPECT_EQ(v.CG_Required, -1);
}

TEST(Dual_Relief_Failed, DownstreamDemandBeyondTheStationIsRefused) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot s = Dual_Snapshot(1);
  Set(s, 7, "500000");
  Set(s, 24, "500000");
  const Case_Run run = Run_Real(s);
  EXPECT_EQ(run.result, -99);
  EXPECT_EQ(run.refusal.message,
            "The Specified Downstream Flow Value Exceeds The Upstream Capacity Of The Station, The Solution Could Not "
            "Be Completed...");
  EXPECT_EQ(run.refusal.tab, Outlet_Page);
  EXPECT_EQ(run.refusal.focus, Dat(7));
}

TEST(Dual_Relief_Failed, RefusedSolvesEndTheCase) {
  test::Dual_Tables tables;
  struct Refusal {
    const char* name;
    std::function<void(Dual_Stubs&)> set;
    int result;
  };
  const Refusal refusals[] = {
      {"supply pipe", [](Dual_Stubs& s) { s.failing_diameter = test::Supply_ID; }, -4},
      {"intermediate pipe", [](Dual_Stubs& s) { s.failing_diameter = test::Inter_ID; }, -2},
      {"regulator", [](Dual_Stubs& s) { s.reg_result = 0; }, -3},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    Dual_Stubs stubs;
    r.set(stubs);
    EXPECT_EQ(Run_Case(Dual_Snapshot(1), stubs).result, r.result);
  }
}

// ---- the relief branch ----------------------------------------------------------------------------------

dual::Relief_Branch Branch() {
  dual::Relief_Branch b;
  b.row = 1;
  b.factor = 0.975f;
  b.min_diff = 2;
  b.outlet_dia = 3.068f;
  b.eq = 1;
  b.e = 1;
  b.r = 0.0018f;
  b.d1 = 4.026f;
  b.l1 = 5;
  b.stack_eq = 1;
  b.stack_d = 4.026f;
  b.stack_l = 10;
  b.stack_e = 1;
  b.stack_r = 0.0018f;
  return b;
}

TEST(Dual_Relief_Branch, ChokedStackExitFromThePublishedSonicVelocity) {
  test::Dual_Tables tables;
  Gas_Record gas = test::Station_Gas();
  gas.Base_Pressure = 14.73f;
  gas.Base_Temperature = 520;
  Run_Switches no_cooling;  // no cooling across the valve: the stack stays at 520 R
  no_cooling.ignore_device_temperature = true;
  const dual::Branch_Site site{gas, 14.73f, 0, true, nullptr, no_cooling};
  // 223 x sqrt(k T / (28.96256 x SG)) at k 1.3, 520 R, SG 0.6.
  EXPECT_NEAR(Calc_Sonic_Velocity(1.3f, 520, 0.6f), 1390.86, 0.01);
  Station_Solvers solvers;
  dual::Branch_Flow out;
  // One valve straight into its stack, so that only the stack exit limits the velocity.
  dual::Relief_Branch b = Branch();
  b.outlet_dia = 0;
  b.d1 = 0;
  // Every trial up to 500,000 scfh holds against a high tee pressure: the last is 500,000.
  EXPECT_EQ(dual::Calc_RVQ(site, b, 500000, 5000, 520, out), 2);
  EXPECT_EQ(out.q, 500000);
  EXPECT_FLOAT_EQ(out.t_stack, 520);
  // The exit pressure at which 500,000 scfh leaves a 4.026 in stack at that velocity.
  EXPECT_NEAR(out.p_stack_out + 14.73f, 16.64f, 0.005f);
  EXPECT_NEAR(out.p_stack_out, 1.91f, 0.005f);
  // Without the sonic check the entered exit pressure holds.
  const dual::Branch_Site unchecked{gas, 14.73f, 0, false};
  EXPECT_EQ(dual::Calc_RVQ(unchecked, b, 500000, 5000, 520, out), 2);
  EXPECT_EQ(out.p_stack_out, 0);
}

TEST(Dual_Relief_Branch, NoFlowOfferedOrPossible) {
  test::Dual_Tables tables;
  const Gas_Record gas = test::Station_Gas();
  const dual::Branch_Site site{gas, 14.7f, 0, false};
  Station_Solvers solvers;
  dual::Branch_Flow out;
  out.p_valve_in = 77;
  EXPECT_EQ(dual::Calc_RVQ(site, Branch(), 0, 50, 530, out), 2);
  EXPECT_EQ(out.q, 0);
  EXPECT_EQ(out.p_valve_in, 77) << "no trial ran";
  EXPECT_EQ(out.t_stack, 530);
  // Below the valve's 2 psi differential no flow passes at all.
  EXPECT_EQ(dual::Calc_RVQ(site, Branch(), 9999999999.0, 1.5f, 530, out), 1);
  EXPECT_EQ(out.q, 0);
}

TEST(Dual_Relief_Branch, FlowFoundUsesTheTeePressureOnBothSidesOfTheChoke) {
  test::Dual_Tables tables;
  const Gas_Record gas = test::Station_Gas();
  const dual::Branch_Site site{gas, 14.7f, 0, true};
  Station_Solvers solvers;
  for (float p : {5.0f, 30.0f, 1000.0f}) {
    SCOPED_TRACE(p);
    dual::Branch_Flow out;
    ASSERT_EQ(dual::Calc_RVQ(site, Branch(), 9999999999.0, p, 520, out), 1);
    ASSERT_GT(out.q, 0);
    // The flow found needs no more than the tee offers, and half a Cfh more would need more.
    EXPECT_LE(out.p_tee, p);
    dual::Branch_Flow more;
    EXPECT_EQ(dual::Calc_RVQ(site, Branch(), out.q + 1, p, 520, more), 1);
    EXPECT_LT(more.q, out.q + 1);
    // The forward walk from that tee pressure gives the valve inlet the backward walk found.
    float p_valve_in = 0;
    EXPECT_EQ(dual::Calc_RVQ_2(site, Branch(), out.q, out.p_tee, 520, p_valve_in), -1);
    EXPECT_NEAR(p_valve_in, out.p_valve_in, 0.01f);
  }
  // Without the valve's outlet check the stack exit chokes, at the higher tee pressures only.
  dual::Relief_Branch b = Branch();
  b.outlet_dia = 0;
  dual::Branch_Flow low, high;
  dual::Calc_RVQ(site, b, 9999999999.0, 5, 520, low);
  dual::Calc_RVQ(site, b, 9999999999.0, 1000, 520, high);
  EXPECT_EQ(low.p_stack_out, 0);
  EXPECT_GT(high.p_stack_out, 0);
}

// The failed station keeps its valve solves for the length of a calculation: one memo shared by
// searches at many tee pressures, temperatures and both checks gives what fresh solves give, to
// the bit, and a valve its equation refuses stays refused when asked again.
TEST(Dual_Relief_Branch, KeptValveSolvesAnswerAsFreshOnes) {
  test::Dual_Tables tables;
  const Gas_Record gas = test::Station_Gas();
  Station_Solvers solvers;
  dual::Valve_Solve_Memo memo;
  for (bool sonic : {true, false}) {
    const dual::Branch_Site fresh{gas, 14.7f, 0, sonic};
    const dual::Branch_Site kept{gas, 14.7f, 0, sonic, &memo};
    for (float t : {520.0f, 560.0f})
      for (float p : {1.5f, 5.0f, 30.0f, 30.0f, 120.0f, 1000.0f}) {
        SCOPED_TRACE(::testing::Message() << "sonic " << sonic << ", " << t << " R, " << p << " psig");
        dual::Branch_Flow a, b;
        ASSERT_EQ(dual::Calc_RVQ(kept, Branch(), 9999999999.0, p, t, a),
                  dual::Calc_RVQ(fresh, Branch(), 9999999999.0, p, t, b));
        EXPECT_EQ(a.q, b.q);
        EXPECT_EQ(a.p_tee, b.p_tee);
        EXPECT_EQ(a.p_valve_in, b.p_valve_in);
        EXPECT_EQ(a.p_valve_out, b.p_valve_out);
        EXPECT_EQ(a.t_stack, b.t_stack);
      }
  }
  float p1 = -1;
  EXPECT_FALSE(memo.Solve(999, 1, 1000, 20, 520, gas, 14.7f, false, p1)) << "no such sizing-table row";
  EXPECT_FALSE(memo.Solve(999, 1, 1000, 20, 520, gas, 14.7f, false, p1));
  EXPECT_EQ(p1, -1) << "a refused solve leaves the inlet as it was";
}

TEST(Dual_Relief_Branch, StackTemperatureBelowAbsoluteZeroIsTaken460) {
  test::Dual_Tables tables;
  const Gas_Record gas = test::Station_Gas();
  const dual::Branch_Site site{gas, 14.7f, 0, false};
  Station_Solvers solvers;
  dual::Branch_Flow out;
  // 100 psi of drop across the valve cools the gas about 6.8 R, more than a 2 R branch holds.
  dual::Calc_RVQ(site, Branch(), 9999999999.0, 100, 2, out);
  EXPECT_EQ(out.t_stack, 460);
}

TEST(Dual_Relief_Branch, ForwardWalkNeedsBothDiameterAndLengthOfAPiece) {
  test::Dual_Tables tables;
  const Gas_Record gas = test::Station_Gas();
  const dual::Branch_Site site{gas, 14.7f, 0, false};
  float p_valve_in = -5;
  EXPECT_EQ(dual::Calc_RVQ_2(site, Branch(), 50000, 30, 520, p_valve_in), -1);
  EXPECT_LT(p_valve_in, 30) << "the first piece drops the pressure";
  dual::Relief_Branch b = Branch();
  b.l1 = 0;  // a diameter without a length
  EXPECT_EQ(dual::Calc_RVQ_2(site, b, 50000, 30, 520, p_valve_in), -1);
  EXPECT_EQ(p_valve_in, 30);
  p_valve_in = -5;
  EXPECT_EQ(dual::Calc_RVQ_2(site, b, 0, 30, 520, p_valve_in), -1);
  EXPECT_EQ(p_valve_in, -5) << "no flow writes nothing";
}

TEST(Dual_Relief_Branch, RefusedSolvesAreNoAnswer) {
  test::Dual_Tables tables;
  const Gas_Record gas = test::Station_Gas();
  const dual::Branch_Site site{gas, 14.7f, 0, false};
  dual::Branch_Flow out;
  float p_valve_in = 0;
  dual::Relief_Branch piece = Branch();
  piece.eq = 0;  // an equation the pipe solver rejects
  EXPECT_EQ(dual::Calc_RVQ_2(site, piece, 1000, 30, 520, p_valve_in), -2);
  EXPECT_EQ(dual::Calc_RVQ(site, piece, 9999999999.0, 30, 520, out), -2);
  dual::Relief_Branch stack = Branch();
  stack.stack_eq = 0;
  EXPECT_EQ(dual::Calc_RVQ(site, stack, 9999999999.0, 30, 520, out), -2);
  // A valve whose record its equation rejects passes no flow at all: no answer either, while a
  // sound valve offered too little pressure simply takes none.
  Prop_Tables().relief[1].equation = 0;
  EXPECT_EQ(dual::Calc_RVQ(site, Branch(), 9999999999.0, 30, 520, out), -2);
}

TEST(Dual_Relief_Failed, RefusedBranchSolvesEndTheCase) {
  using namespace dual_rlf;
  test::Dual_Tables tables;
  Calc_Snapshot stack = Dual_Snapshot(1);
  Control_State rejected;
  rejected.code = 0;  // the stacks' equation, rejected by the pipe solver
  stack.Set(Role::DAT_LST, Stack_Equation, rejected);
  EXPECT_EQ(Run_Real(stack).result, -2);
  Prop_Tables().relief[2].equation = 0;  // relief valve 2's record
  EXPECT_EQ(Run_Real(Dual_Snapshot(1)).result, -2);
}

// ---- the operating status ----------------------------------------------------------------------

TEST(Dual_Relief_Status, LaterTestsOverrideEarlierOnes) {
  // Set 60 psig, reset differential 5 (reseat 55), build-up 5 (fully open 65), 2 psi minimum
  // differential, 120 psig at most at the inlet.
  struct Row {
    float p_in, p_out, set;
    double q;
    int status;
  };
  const Row rows[] = {
      {70, 0, 60, 100, -4},                       // continuously open
      {50, 0, 60, 100, -3},                       // popping
      {50, 49, 60, 100, -3},                      // popping overrides the differential
      {60, 59, 60, 100, -1},                      // insufficient differential
      {60, 0, 60, 100, Dual_Partially_Open},      // between reseat and full opening
      {55, 0, 60, 100, Dual_Partially_Open},      // at the reseat pressure
      {65, 0, 60, 100, Dual_Partially_Open},      // fully open exactly
      {70, 0, 130, 100, -5},                      // set above the inlet overrides popping
      {70, 0, 130, 0, -6},                        // no flow overrides everything
      {60, 0, 60, 0, -6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.p_in << " " << r.p_out << " " << r.set << " " << r.q);
    EXPECT_EQ(Dual_Relief_Status_Of(r.p_in, r.p_out, 2, r.set, 5, 5, 120, r.q), r.status);
  }
  EXPECT_EQ(
      Dual_Relief_Status_Text(-6),
      "Continuously Closed - No Flow. The Downstream Flow Is Sufficient To Relieve The Failed Regulator Capacity.");
  EXPECT_EQ(Dual_Relief_Status_Text(Dual_Partially_Open), Relief_Status_Text(-6));
  EXPECT_EQ(Dual_Relief_Status_Text(Dual_Partially_Open).rfind("Partially Open - ", 0), 0u);
  EXPECT_EQ(Dual_Relief_Status_Text(0), "Continuously Closed.");
  EXPECT_EQ(Dual_Relief_Status_Text(-3), Relief_Status_Text(-3));
}

}  // namespace
}  // namespace kx
