// The two-stage station's calculation: the dispatcher, the shared rules, the check tables, each
// flow search against the balance its stub solvers give in closed form, and whole runs through
// the real solvers.
//
// With the stubs every pipe drops 0.001 psi per Cfh, a regulator 0.004 and a relief valve
// 0.0001, so each balance is a line in the flow. (A regulator wide open takes most of the drop,
// as a real one does: a relief valve that pops then holds the piping upstream of it below the
// regulator's inlet.)
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "gas/engine/calc_zf.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "support/scripted_dialogue.h"
#include "two_stage_fixture.h"

namespace kx {
namespace {

using test::Number;
using test::Red;
using test::Set_List;
using test::Stub_Solvers;
using test::Text;
using test::Two_Stage_Snapshot;

constexpr double pk = 0.001, gk = 0.004, rk = 0.0001;

// Every state a case was judged on before it showed results.
struct Watched_States {
  struct Seen {
    bool possible = false;
    std::string fault;
    two_stage::Station_Reach reach;
  };
  std::vector<Seen> seen;
  Watched_States() {
    two_stage::Two_Stage_State_Watch() = [this](const Station_State_Check& c, const two_stage::Station_Reach& r) {
      seen.push_back({c.Possible(), c.Fault(), r});
    };
  }
  ~Watched_States() { two_stage::Two_Stage_State_Watch() = {}; }
  // The flow through the failed stage of the last state judged.
  double Failed_Flow() const {
    for (const two_stage::Stage_Reach& st : seen.back().reach.stage)
      if (st.walked && st.relief_open) return st.f;
    return -1;
  }
};

struct Two_Stage_Test : ::testing::Test {
  Two_Stage_Test() { solvers.reg_k = gk; }
  test::Station_Tables tables;
  Gas_Record gas = test::Station_Gas();
  Stub_Solvers solvers;
  Scripted_Dialogue dialogue;
  Watched_States watched;
  // Every run of these tests: a success is a state that passed the station check.
  Station_Run Run(const Calc_Snapshot& s) { return Run(s, solvers); }
  Station_Run Run(const Calc_Snapshot& s, Station_Solvers& with) {
    watched.seen.clear();
    Station_Run run = Run_Two_Stage(s, gas, dialogue, with);
    if (run.Done()) {
      EXPECT_FALSE(watched.seen.empty()) << "a success never judged";
      for (const Watched_States::Seen& w : watched.seen) EXPECT_TRUE(w.possible) << w.fault;
    }
    return run;
  }
};

// ---- the dispatcher ----------------------------------------------------------------------------

TEST_F(Two_Stage_Test, DispatcherCountsOnlyADoneCaseAsCalculated) {
  using namespace two_stage;
  // 0: done, with its results.
  Station_Run done = Run(Two_Stage_Snapshot(Normal_Both));
  EXPECT_TRUE(done.Done());
  EXPECT_EQ(done.result, 0);
  EXPECT_FLOAT_EQ(done.Screen_Patm, 14.7f);

  // -1: an input refused, with its message, page, stage page and focus; nothing calculated.
  Calc_Snapshot bad = Two_Stage_Snapshot(Normal_Both);
  bad.Set_Text(Role::DAT, Second_Stage.set_pressure, "50");
  Station_Run refused = Run(bad);
  EXPECT_EQ(refused.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(refused.result, -1);
  EXPECT_EQ(refused.message, "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...");
  EXPECT_EQ(refused.focus_tab, Second_Stage_Page);
  EXPECT_EQ(refused.stage_tab, 1);
  EXPECT_EQ(refused.focus, (Control_Ref{Role::DAT, Second_Stage.set_pressure}));
  EXPECT_TRUE(refused.results.empty());

  // -99: a declined question stops without a word.
  Calc_Snapshot empty = Two_Stage_Snapshot(Normal_Both);
  Set_List(empty, Second_Stage.supply_list, {});
  Station_Run declined = Run(empty);
  EXPECT_EQ(declined.status, Calc_Outcome::Status::Stopped);
  EXPECT_EQ(declined.result, -99);
  EXPECT_TRUE(declined.message.empty());
  EXPECT_EQ(declined.focus, (Control_Ref{Role::COMP, Second_Stage.supply_list}));
  ASSERT_EQ(dialogue.asked.size(), 1u);
  EXPECT_EQ(dialogue.asked[0], "No Components Are Assigned To The Second Stage Supply Piping - Ignore And Continue...");

  // No style chosen: nothing runs and the screen stays uncalculated.
  solvers.calls.clear();
  Station_Run none = Run(Two_Stage_Snapshot(-1));
  EXPECT_FALSE(none.Done());
  EXPECT_TRUE(none.results.empty());
  EXPECT_TRUE(solvers.calls.empty());
}

TEST_F(Two_Stage_Test, RunTimeFaultIsTheCalculationErrorAndKeepsWhatWasWritten) {
  using namespace two_stage;
  // A number beyond the Single range while reading.
  Calc_Snapshot s = Two_Stage_Snapshot(Normal_Both);
  s.Set_Text(Role::DAT, Max_Flow, "1E40");
  Station_Run read = Run(s);
  EXPECT_EQ(read.result, -9);
  EXPECT_EQ(read.message, Calculation_Error);

  // A solver that breaks inside the second stage: the first stage stays shown.
  struct Breaking : Stub_Solvers {
    int RV_Capacity(std::string_view u, int row, float& f, double& q, float& p1, float& p2, float t, float pb,
                    float tb, float pa, float sg, float k, int& mode) override {
      if (broken) throw std::runtime_error("broken");
      return Stub_Solvers::RV_Capacity(u, row, f, q, p1, p2, t, pb, tb, pa, sg, k, mode);
    }
    int Reg_Max_Capacity(Calc_Dialogue& dlg, float a, float b, float c, int d, float e, double& q, float t,
                         const Gas_Record& g, int h, float i, float j, float l, float m, float n) override {
      broken = true;  // after the first stage's search
      return Stub_Solvers::Reg_Max_Capacity(dlg, a, b, c, d, e, q, t, g, h, i, j, l, m, n);
    }
    bool broken = false;
  } breaking;
  breaking.reg_k = gk;
  Station_Run run = Run(Two_Stage_Snapshot(Failed_Single), breaking);
  EXPECT_EQ(run.result, -9);
  EXPECT_EQ(run.message, Calculation_Error);
  EXPECT_FALSE(run.Done());
  EXPECT_NE(Text(run, First_Stage.supply_flow), "(none)");
  EXPECT_EQ(Text(run, Second_Stage.supply_flow), "(none)");
}

// ---- the shared rules ------------------------------------------------------------------------

TEST_F(Two_Stage_Test, RuleBoundaries) {
  using namespace two_stage;
  struct Case {
    int style, dat;
    const char* value;
    const char* refused;  // the message, "" when the run goes through
    int dat2 = -1;        // a second input changed with it
  };
  const Case cases[] = {
      // A gauge pressure of minus the atmosphere is 0 psia: the input passes, but no gas leaves a
      // stack into no pressure at all.
      {Failed_Single, 13, "-14.7", "Error Calculating First Stage Stack Piping Values..."},
      {Failed_Single, 13, "-14.71", "Unacceptable First Stage Stack Outlet Pressure Value..."},
      {Normal_Both, 6, "-14.71", "Unacceptable First Stage Regulator Set Pressure Value..."},
      // Flows, MAOPs and stack pressures of 0 pass.
      {Failed_Single, 23, "0", ""},
      {Normal_Both, 24, "0", "", 23},
      {Normal_Both, 24, "-1", "Unacceptable Maximum Downstream Flow Value..."},
      // Each case reads one of the least (1000) and the most (2000) downstream flow and is not
      // refused on the other: a normal case with the most below the least, a failed case with
      // the least above the most, or the most at 0 or empty.
      {Normal_Both, 24, "999.9", ""},
      {Normal_Max, 24, "999.9", ""},
      {Failed_Single, 23, "2000.1", ""},
      {Failed_Downstream, 23, "2000.1", ""},
      {Failed_Downstream, 24, "0", ""},
      {Failed_Downstream, 24, "", ""},
      {Failed_Upstream, 24, "", ""},
      // Bounds: a flowing temperature beyond the gas methods' range (143 K to 673 K, -202.27 F
      // to 751.73 F), an efficiency above 1.
      {Failed_Single, 4, "751.7", ""},
      {Failed_Single, 4, "751.8", "Unacceptable Average Temperature..."},
      {Failed_Single, 4, "-202.2", ""},
      {Failed_Single, 4, "-202.4", "Unacceptable Average Temperature..."},
      {Normal_Max, 4, "1E30", "Unacceptable Average Temperature..."},
      {Failed_Single, 0, "1.01", "Unacceptable Supply Efficiency Value..."},
      {Failed_Downstream, 0, "1.01", "Unacceptable First Stage Supply Efficiency Value..."},
      {Normal_Both, 0, "1E30", "Unacceptable Efficiency Value..."},
      {Failed_Upstream, 21, "1.01", "Unacceptable Intermediate Efficiency Value..."},
      {Normal_Max, 7, "1.01", "Unacceptable Intermediate Efficiency Value..."},
      {Failed_Single, 40, "1.01", "Unacceptable Stack Efficiency Value..."},
      {Failed_Downstream, 40, "1.01", "Unacceptable Stack Efficiency Value..."},
      {Failed_Single, 26, "0", ""},
      {Failed_Single, 26, "-1", "Unacceptable Intermediate MAOP Value..."},
      {Failed_Single, 22, "0", ""},
      // An efficiency of 0 does not.
      {Failed_Single, 21, "0", "Unacceptable Intermediate Efficiency Value..."},
      {Normal_Both, 7, "0", "Unacceptable Intermediate Efficiency Value..."},
      // Equal set pressures and an inlet equal to the set pressure pass.
      {Normal_Both, 15, "40", ""},
      {Normal_Both, 1, "40", ""},
      {Normal_Both, 1, "39.9", "First Stage Regulator Set Pressure Is Greater Than The Inlet Pressure..."},
      // The downstream demand: the top of the bracket is no balance, above it no flow.
      {Failed_Single, 23, "9999999999", "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity...",
       24},
      {Failed_Single, 23, "10000000000", "Unacceptable Minimum Downstream Flow Value...", 24},
      {Normal_Both, 24, "10000000000", "Unacceptable Maximum Downstream Flow Value..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dat) + " = " + c.value);
    Calc_Snapshot s = Two_Stage_Snapshot(c.style);
    s.Set_Text(Role::DAT, c.dat, c.value);
    if (c.dat2 >= 0) s.Set_Text(Role::DAT, c.dat2, c.value);
    const Station_Run run = Run(s);
    if (*c.refused == 0) {
      EXPECT_NE(run.result, -1) << run.message;
      EXPECT_NE(run.message.substr(0, 12), "Unacceptable");
    } else {
      EXPECT_EQ(run.result, -1);
      EXPECT_EQ(run.message, c.refused);
    }
  }
}

TEST(Two_Stage_Rules, ReliefStatus) {
  using namespace two_stage;
  Station_Relief rv;
  rv.set = 60;
  rv.reseat = 55;
  rv.full_open = 65;
  rv.min_diff = 2;
  // At the reseat pressure the valve stays open; below it, it pops to its full-open pressure.
  Relief_Status open = Open_Relief_Status(55, 0, rv);
  EXPECT_FALSE(open.popping);
  EXPECT_EQ(open.text,
            "Continuously Open - The Full Open Inlet Pressure To The Relief Valve Is Greater Than The Set Pressure "
            "Minus The Reset Pressure.The Valve Will Remain Open.");
  Relief_Status pops = Open_Relief_Status(54.9f, 0, rv);
  EXPECT_TRUE(pops.popping);
  EXPECT_FLOAT_EQ(pops.inlet, 65);
  EXPECT_EQ(pops.text.substr(0, 10), "Popping - ");
  // Less than the minimum differential across the valve (after popping).
  EXPECT_NE(Open_Relief_Status(56, 54.5f, rv).text.find(" *** The Flowing Differential Across"), std::string::npos);
  EXPECT_EQ(Open_Relief_Status(56, 54, rv).text.find("***"), std::string::npos);
  // The differential is taken after popping: 65 - 63.5 is below 2.
  EXPECT_NE(Open_Relief_Status(50, 63.5f, rv).text.find("***"), std::string::npos);
}

TEST(Two_Stage_Rules, ComplianceWithTheOverpressureLimit) {
  using namespace two_stage;
  // The limits of 49 CFR 192.201(a)(2): below 12 psig 1.5 p, below 60 psig p + 6, else 1.1 p.
  const Settings_Set saved = Settings();
  Settings().Regulatory_Code = 1;
  struct Case {
    const char* maop;
    const char* unit;
    float calculated;
    const char* allowable;
    bool red;
  };
  const Case cases[] = {
      {"50", "Psi", 55, "56.000", false},     {"50", "Psi", 56.5f, "56.000", true},
      {"344.738", "kPa", 380, "386.107", false}, {"10", "Psi", 15, "15.000", false},
      {"60", "Psi", 66, "66.000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maop) + " " + c.unit);
    Calc_Snapshot s;
    s.decimals.assign(323, 3);
    s.Set_Text(Role::DAT, Second_Stage.intermediate_compliance.maop, c.maop);
    s.Set_Text(Role::UNIT_LST, Second_Stage.set_pressure, c.unit);
    Station_Run out;
    Show_Compliance(s, out,
                    {.controls = Second_Stage.intermediate_compliance,
                     .calculated = c.calculated,
                     .psi = c.calculated * Get_Unit_Factor("PUS", std::string_view(c.unit)),
                     .apply = 1,
                     .unit_list = 15,
                     .allowable_coloured = false});
    EXPECT_EQ(Text(out, Second_Stage.intermediate_compliance.allowable), c.allowable);
    EXPECT_EQ(Red(out, Second_Stage.intermediate_compliance.calculated), c.red);
    EXPECT_EQ(Red(out, Second_Stage.intermediate_compliance.percent), c.red);
    EXPECT_FALSE(Red(out, Second_Stage.intermediate_compliance.allowable));  // this row's allowable keeps its colour
  }
  // Without an MAOP and without the allowance: the X text, red for any pressure.
  Calc_Snapshot s;
  s.decimals.assign(323, 3);
  Station_Run out;
  Show_Compliance(s, out,
                  {.controls = First_Stage.supply_compliance,
                   .calculated = 10,
                   .psi = 10,
                   .apply = 0,
                   .unit_list = 2,
                   .allowable_coloured = false});
  EXPECT_EQ(Text(out, First_Stage.supply_compliance.percent), "XXXXXXXXXXXXXXXXXXXXXXXXX");
  EXPECT_TRUE(Red(out, First_Stage.supply_compliance.calculated));
  // An MAOP so far below the pressure that its share would not fit a field has none to show
  // either: 554 psig over 1E-12 psig with its overpressure allowance.
  s.Set_Text(Role::DAT, First_Stage.intermediate_compliance.maop, "1e-12");
  s.Set_Text(Role::UNIT_LST, First_Stage.set_pressure, "Psi");
  Show_Compliance(s, out,
                  {.controls = First_Stage.intermediate_compliance,
                   .calculated = 554.14f,
                   .psi = 554.14f,
                   .apply = 1,
                   .unit_list = First_Stage.set_pressure,
                   .allowable_coloured = false});
  EXPECT_EQ(Text(out, First_Stage.intermediate_compliance.percent), "XXXXXXXXXXXXXXXXXXXXXXXXX");
  EXPECT_TRUE(Red(out, First_Stage.intermediate_compliance.calculated));
  Settings() = saved;
}

// A regulator set at the MAOP of the part it feeds is at the limit, not over it, in whatever unit
// both are typed, to the nine digits a user may type.
TEST_F(Two_Stage_Test, ARegulatorSetAtItsMaopIsAtTheLimitInEveryUnit) {
  using namespace two_stage;
  solvers.pipe_k = 0;
  for (const char* psig : {"10", "9.99884312", "8.32156789", "7.12345678"}) {
    for (const char* unit : {"Psi", "kPa", "Bar", "Inches H2O"}) {
      SCOPED_TRACE(std::string(psig) + " psig in " + unit);
      Calc_Snapshot s = Two_Stage_Snapshot(Normal_Both);
      s.Set_Text(Role::DAT, Second_Stage.set_pressure, psig);
      s.Set_Text(Role::DAT, Outlet_Compliance.maop, psig);
      test::Pressures_In(s, Second_Stage.set_pressure, unit,
                         {Second_Stage.set_pressure, Second_Stage.intermediate_compliance.maop, Outlet_Compliance.maop});
      const Station_Run run = Run(s);
      ASSERT_TRUE(run.Done()) << run.message;
      EXPECT_EQ(Text(run, Outlet_Compliance.allowable), Text(run, Outlet_Compliance.calculated));
      EXPECT_FALSE(Red(run, Outlet_Compliance.calculated)) << Text(run, Outlet_Compliance.calculated);
    }
  }
}

// ---- check order -----------------------------------------------------------------------------

TEST_F(Two_Stage_Test, EachCaseReportsItsFirstBrokenCheckWithPageAndFocus) {
  using namespace two_stage;
  struct Case {
    int style;
    std::vector<std::pair<int, const char*>> broken;  // DAT or, below 0, DAT_LST of -index
    const char* message;
    int outer, inner;
    Control_Ref focus;
  };
  const Case cases[] = {
      {Failed_Single, {{4, "-500"}, {-5, "NONE"}}, "Unacceptable Average Temperature...", 1, 0,
       {Role::DAT, Temperature}},
      {Failed_Single, {{-8, "NONE"}, {13, "-20"}}, "Unacceptable Relief Size/Type Value...", 1, 3,
       {Role::DAT_LST, First_Stage.relief}},
      {Failed_Single,
       {{9, "-10"}, {6, "130"}},
       "The First Stage Relief Set Pressure  + Minimum Build-Up Pressure Is Less Than The Stack Outlet Pressure "
       "Value...",
       1,
       3,
       {Role::DAT, First_Stage.relief_set}},
      // The second stage after a successful first.
      {Failed_Single,
       {{-14, "NONE"}, {-17, "NONE"}},
       "Unacceptable Regulator Size/Type Value...",
       2,
       1,
       {Role::DAT_LST, Second_Stage.regulator}},
      {Failed_Single,
       {{22, "45"}, {18, "30"}},
       "Inlet Pressure Value Less Than Minimum Stack Pressure...",
       1,
       1,
       {Role::DAT, First_Stage.set_pressure}},
      {Normal_Both,
       {{15, "50"}, {24, "-1"}},
       "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...",
       2,
       1,
       {Role::DAT, Second_Stage.set_pressure}},
      {Normal_Max,
       {{-5, "NONE"}, {7, "0"}},
       "Unacceptable Upstream Regulator Size/Type Value...",
       1,
       1,
       {Role::DAT_LST, First_Stage.regulator}},
      {Failed_Upstream,
       {{-11, "0"}, {15, "130"}},
       "Unacceptable First Stage Relief Valve Count...",
       1,
       3,
       {Role::DAT_LST, First_Stage.valves}},
      {Failed_Downstream,
       {{-17, "NONE"}, {22, "-20"}},
       "Unacceptable Relief Size/Type Value...",
       2,
       3,
       {Role::DAT_LST, Second_Stage.relief}},
      {Failed_Downstream,
       {{15, "50"}, {23, "-1"}},
       "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...",
       2,
       1,
       {Role::DAT, Second_Stage.set_pressure}},
      // A second stage failed after its first holds its regulator's set pressure to one above 0
      // absolute, as every other style does, before it holds its relief valve and inlet to it.
      {Failed_Double,
       {{15, "-14.71"}},
       "Unacceptable Second Stage Regulator Set Pressure Value...",
       2,
       1,
       {Role::DAT, Second_Stage.set_pressure}},
      {Failed_Single,
       {{15, "-14.71"}},
       "Unacceptable Second Stage Regulator Set Pressure Value...",
       2,
       1,
       {Role::DAT, Second_Stage.set_pressure}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Calc_Snapshot s = Two_Stage_Snapshot(c.style);
    for (const auto& [i, v] : c.broken)
      if (i >= 0)
        s.Set_Text(Role::DAT, i, v);
      else
        s.Set_Text(Role::DAT_LST, -i, v);
    const Station_Run run = Run(s);
    EXPECT_EQ(run.message, c.message);
    EXPECT_EQ(run.focus_tab, c.outer);
    EXPECT_EQ(run.stage_tab, c.inner);
    EXPECT_EQ(run.focus, c.focus);
  }
  // A stage-2 refusal leaves the first stage's results shown.
  Calc_Snapshot s = Two_Stage_Snapshot(Failed_Single);
  s.Set_Text(Role::DAT_LST, Second_Stage.regulator, "NONE");
  const Station_Run run = Run(s);
  EXPECT_NE(Text(run, First_Stage.supply_flow), "(none)");
  EXPECT_EQ(Text(run, Second_Stage.supply_flow), "(none)");
}

// ---- the failure searches against their closed forms ---------------------------------------------

TEST_F(Two_Stage_Test, FailedSingleLandsOnBothStagesBalances) {
  using namespace two_stage;
  const Station_Run run = Run(Two_Stage_Snapshot(Failed_Single));
  ASSERT_TRUE(run.Done()) << run.message;
  // Stage 1 at 120 psig: (pk + rk) (f - 1000) + (2 pk + gk) f = 120.
  const double a1 = 3 * pk + rk + gk, f1 = (120 + (pk + rk) * 1000) / a1;
  EXPECT_NEAR(Number(run, First_Stage.supply_flow), f1, Tol_Pressure / a1 + Tol_Flow);
  EXPECT_NEAR(Number(run, First_Stage.supply_outlet), 120 - pk * Number(run, First_Stage.supply_flow),
              Tol_Pressure + 0.001);
  // The valve's inlet at the balance lies below its reseat pressure of 55: it pops, and the
  // intermediate piping stands on its full-open pressure.
  EXPECT_EQ(Text(run, First_Stage.relief_status).substr(0, 10), "Popping - ");
  EXPECT_EQ(Text(run, First_Stage.relief_inlet), "65.000 Psi");
  EXPECT_NEAR(Number(run, First_Stage.reg_outlet), 65 + pk * Number(run, First_Stage.supply_flow), 0.002);
  // Stage 2 from the first regulator's set pressure, 40 psig, through intermediate 1 as well.
  const double a2 = 4 * pk + rk + gk, f2 = (40 + (pk + rk) * 1000) / a2;
  EXPECT_NEAR(Number(run, Second_Stage.supply_flow), f2, Tol_Pressure / a2 + Tol_Flow);
  EXPECT_EQ(Text(run, Second_Stage.regulator_capacity), Text(run, Second_Stage.supply_flow));
  // Each relief valve to the top of its stack at the pressure its piping may reach: inlet 66
  // (60 + 10 %), outlet held to 60 - 2, 0.001 psi per Cfh of stack.
  EXPECT_NEAR(Number(run, First_Stage.relief_capacity), 58000, Tol_Pressure / pk + Tol_Flow);
  EXPECT_NEAR(Number(run, Second_Stage.relief_capacity), 23000, Tol_Pressure / pk + Tol_Flow);  // 25 -> 31, held to 23
  EXPECT_NEAR(Number(run, First_Stage.regulator_capacity), 5000, 1e-6);
  // The outlet carries the minimum demand from the second tee, once more through a pipe of the
  // second intermediate main run's size.
  EXPECT_EQ(Text(run, Outlet_Flow), "1000.000 Cfh");
  EXPECT_NEAR(Number(run, Outlet_Inlet), Number(run, Second_Stage.inter_outlet) - 1.0, 0.002);
  EXPECT_NEAR(Number(run, Outlet_Outlet), Number(run, Outlet_Inlet) - 1.0, 0.002);
  EXPECT_EQ(Text(run, Outlet_Velocity).find("  Feet/sec"), Text(run, Outlet_Velocity).size() - 10);
  EXPECT_EQ(Text(run, First_Stage.supply_velocity).find(' '), std::string::npos);
}

TEST_F(Two_Stage_Test, TwoValvesShareTheStageFlowAndBranchOneCarriesBoth) {
  using namespace two_stage;
  Calc_Snapshot s = Two_Stage_Snapshot(Failed_Single);
  s.Set_Text(Role::DAT_LST, First_Stage.valves, "2");
  s.Set_Text(Role::DAT_LST, Second_Stage.valves, "2");
  Set_List(s, First_Stage.intermediate_list,
           {test::Pipe_Line("2 STD", 50), Make_Marker_Entry("Relief Branch - First"), test::Pipe_Line("2 STD", 10),
            Make_Marker_Entry("Relief Branch - Second"), test::Pipe_Line("2 STD", 10)});
  const Station_Run run = Run(s);
  ASSERT_TRUE(run.Done()) << run.message;
  // Per valve q = (f - 1000) / 2: stack, valve and branch 2 at q, branch 1 at 2 q.
  const double a = (4 * pk + rk) / 2 + 2 * pk + gk, f = (120 + (4 * pk + rk) / 2 * 1000) / a, q = (f - 1000) / 2;
  EXPECT_NEAR(Number(run, First_Stage.supply_flow), f, Tol_Pressure / a + Tol_Flow);
  const double q_shown = Number(run, First_Stage.relief_flow);
  EXPECT_NEAR(q_shown, (Number(run, First_Stage.supply_flow) - 1000) / 2, 0.001);
  EXPECT_NEAR(q_shown, q, 2.5);
  EXPECT_NEAR(Number(run, First_Stage.inter_outlet) - Number(run, First_Stage.relief_inlet), 3 * pk * q_shown, 0.003);
  EXPECT_NEAR(Number(run, Second_Stage.relief_flow), (Number(run, Second_Stage.supply_flow) - 1000) / 2, 0.001);
  // The relief capacity of both valves together.
  EXPECT_NEAR(Number(run, First_Stage.relief_capacity), 2 * 58000, 2 * (Tol_Pressure / pk + Tol_Flow));
  EXPECT_NEAR(Number(run, Second_Stage.relief_capacity), 2 * 23000, 2 * (Tol_Pressure / pk + Tol_Flow));
}

TEST_F(Two_Stage_Test, AFirstSampleThatOvershootsSearchesFromZero) {
  using namespace two_stage;
  // 100000 Cfh downstream cannot pass at 120 psig: the balance lies below it, where the relief
  // valve is idle and the tee would hand on more than reaches it. No such state is shown.
  Calc_Snapshot s = Two_Stage_Snapshot(Failed_Single);
  s.Set_Text(Role::DAT, Min_Flow, "100000");
  s.Set_Text(Role::DAT, Max_Flow, "100000");
  const Station_Run run = Run(s);
  EXPECT_EQ(run.message, "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity...");
  ASSERT_FALSE(watched.seen.empty());
  EXPECT_NEAR(watched.Failed_Flow(), 120 / (2 * pk + gk), Tol_Pressure / (2 * pk + gk) + Tol_Flow);
  EXPECT_TRUE(run.results.empty());
}

TEST_F(Two_Stage_Test, FailedDoubleSettlesOnTheFixedPointAskingOnce) {
  using namespace two_stage;
  Calc_Snapshot s = Two_Stage_Snapshot(Failed_Double);
  Set_List(s, Second_Stage.supply_list, {});
  dialogue.answers = {true};
  const Station_Run run = Run(s);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(dialogue.asked.size(), 1u);  // the second stage's supply, in the first pass only
  // Stage 1 passes on f2 - 1000: A f - (pk + rk) f2 = 120; its relief valve pops, so its
  // outlet 65 + pk f feeds stage 2 (no supply 2 now): A f2 - 1.1 = that.
  const double A = 3 * pk + rk + gk, b = pk + rk;
  const double f2 = (65 + b * 1000 + pk * 120 / A) / (A - pk * b / A);
  const double f1 = (120 + b * f2) / A;
  EXPECT_NEAR(Number(run, Second_Stage.supply_flow), f2, 5);
  EXPECT_NEAR(Number(run, First_Stage.supply_flow), f1, 5);
}

TEST_F(Two_Stage_Test, FailedDoubleTellsAStageNoticeOnce) {
  using namespace two_stage;
  // The repetition runs the first stage pass after pass, and with it the first regulator's
  // capacity, the same at each pass: what it says is said once.
  struct Telling : Stub_Solvers {
    int Reg_Max_Capacity(Calc_Dialogue& dlg, float a, float b, float c, int d, float e, double& q, float t,
                         const Gas_Record& g, int h, float i, float j, float l, float m, float n) override {
      ++calls;
      dlg.Tell(Error_Warning_Request("Unable To Calculate Maximum Regulator Capacity..."));
      return Stub_Solvers::Reg_Max_Capacity(dlg, a, b, c, d, e, q, t, g, h, i, j, l, m, n);
    }
    int calls = 0;
  } telling;
  telling.reg_k = gk;
  const Station_Run run = Run(Two_Stage_Snapshot(Failed_Double), telling);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_GT(telling.calls, 1);
  EXPECT_EQ(dialogue.told, std::vector<std::string>{"Unable To Calculate Maximum Regulator Capacity..."});
}

TEST_F(Two_Stage_Test, FailedDoubleThatNeverSettlesIsAFailure) {
  using namespace two_stage;
  // A regulator that grows and shrinks pass by pass keeps the stages apart: the repetition
  // swings between two flows, which it sees at once rather than after a hundred passes, and the
  // solve between them finds no flow both stages share. It is said on the second stage's relief
  // valves, whose flow the first stage cannot be made to pass on.
  struct Drifting : Stub_Solvers {
    int Reg_Max_Capacity(Calc_Dialogue& dlg, float a, float b, float c, int d, float e, double& q, float t,
                         const Gas_Record& g, int h, float i, float j, float l, float m, float n) override {
      reg_k *= passes++ % 2 == 0 ? 0.5 : 2.0;
      return Stub_Solvers::Reg_Max_Capacity(dlg, a, b, c, d, e, q, t, g, h, i, j, l, m, n);
    }
    int passes = 0;
  } drifting;
  drifting.reg_k = gk;
  const Station_Run run = Run(Two_Stage_Snapshot(Failed_Double), drifting);
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.message, "Error Calculating Regulator And Relief Valve Flow Values...");
  EXPECT_LT(drifting.passes, 100);
  EXPECT_EQ(run.focus, (Control_Ref{Role::DAT_LST, Second_Stage.relief}));
  EXPECT_EQ(run.focus_tab, Second_Stage_Page);
  EXPECT_EQ(run.stage_tab, 3);
  EXPECT_EQ(Text(run, Outlet_Flow), "(none)");  // no outlet piping
  EXPECT_TRUE(run.results.empty());
}

TEST_F(Two_Stage_Test, AFailedRegulatorCapacityCalculationShowsNoStage) {
  using namespace two_stage;
  // A regulator calculation failed inside the search for the first regulator's capacity: the
  // search has said why, and no stage is shown with a capacity of 0 in its place. A search
  // that finds no flow leaves the failed regulator passing none, and the stage is shown.
  struct Row {
    int style, solver_result;
    bool shown;
  };
  const Row rows[] = {{Failed_Single, -3, false}, {Failed_Double, -3, false}, {Failed_Single, -1, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.style) + " " + std::to_string(r.solver_result));
    Stub_Solvers failing;
    failing.reg_k = gk;
    failing.max_result = r.solver_result;
    const Station_Run run = Run(Two_Stage_Snapshot(r.style), failing);
    if (r.shown) {
      EXPECT_TRUE(run.Done()) << run.message;
      continue;
    }
    EXPECT_FALSE(run.Done());
    EXPECT_EQ(run.message, "");
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT_LST, First_Stage.regulator}));
    EXPECT_EQ(run.focus_tab, First_Stage_Page);
    EXPECT_EQ(run.stage_tab, 1);
    EXPECT_TRUE(run.results.empty());
  }
}

TEST_F(Two_Stage_Test, AFailedStageThatPassesEveryFlowNamesItsReliefValves) {
  using namespace two_stage;
  // Pipes, regulators and relief valves that drop nothing: every flow up to the top of the
  // search passes below the supply and nothing overshoots. No balance, said on the failed
  // stage's relief valves, which let it all go.
  struct Row {
    int style, focus, outer;
  };
  for (const Row& r : {Row{Failed_Single, 8, 1}, Row{Failed_Upstream, 8, 1}, Row{Failed_Downstream, 17, 2}}) {
    SCOPED_TRACE(r.style);
    Stub_Solvers free;
    free.pipe_k = free.reg_k = free.relief_k = 0;
    const Station_Run run = Run(Two_Stage_Snapshot(r.style), free);
    EXPECT_EQ(run.message, "Error Calculating Regulator And Relief Valve Flow Values...");
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT_LST, r.focus}));
    EXPECT_EQ(run.focus_tab, r.outer);
    EXPECT_EQ(run.stage_tab, 3);
  }
}

TEST_F(Two_Stage_Test, UnsolvedCallsInsideASearchNeverMakeAResult) {
  using namespace two_stage;
  // A relief valve that solves nothing: every sample overshoots until the pass limit. The
  // refusal names the valve, on its page.
  solvers.rv_result = -1;
  const Station_Run run = Run(Two_Stage_Snapshot(Failed_Single));
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(run.message, "Error Calculating Regulator And Relief Valve Flow Values...");
  EXPECT_EQ(run.focus, (Control_Ref{Role::DAT_LST, First_Stage.relief}));
  EXPECT_EQ(run.focus_tab, First_Stage_Page);
  EXPECT_EQ(run.stage_tab, 3);
  EXPECT_EQ(Text(run, First_Stage.supply_flow), "(none)");
}

TEST_F(Two_Stage_Test, MaximumReliefCapacityWithoutAnMaop) {
  using namespace two_stage;
  // Inlet 2 + 65 + 0 = 67 psig, the outlet held 2 below it: 67 - 0.0011 f meets the stack outlet.
  const Two_Stage_Station st = Read_Two_Stage(Two_Stage_Snapshot(Failed_Single), gas);
  Station_Run out;
  Two_Stage_Env env(Two_Stage_Snapshot(Failed_Single), out, gas, dialogue, solvers);
  double capacity = 0;
  const Station_Stage& s1 = st.stage[0];
  EXPECT_EQ(Calc_Max_RV(env, st, 0, s1.relief, s1.stack, s1.stack_out, capacity), 0);
  EXPECT_NEAR(capacity, 67 / 0.0011, Tol_Pressure / 0.0011 + Tol_Flow);
}

// ---- one regulator failed, the other controlling -------------------------------------------------

TEST_F(Two_Stage_Test, FailedUpstreamBalancesTheFirstStageAndControlsTheSecond) {
  using namespace two_stage;
  // The factor each regulator is solved with.
  struct Factors : Stub_Solvers {
    std::vector<std::pair<std::string, float>> seen;
    int Reg_Capacity(std::string_view u, int row, float& cg_out, double& q, float& p1, float& p2, float pa, float pb,
                     float tb, float sg, float t, float k, int& mode) override {
      seen.emplace_back(std::string(u), cg_out);
      return Stub_Solvers::Reg_Capacity(u, row, cg_out, q, p1, p2, pa, pb, tb, sg, t, k, mode);
    }
  } factors;
  factors.reg_k = gk;
  Calc_Snapshot s = Two_Stage_Snapshot(Failed_Upstream);
  s.Set_Text(Role::DAT_LST, First_Stage.valves, "2");
  const Station_Run run = Run(s, factors);
  ASSERT_TRUE(run.Done()) << run.message;
  // 0.0011 (f - 1000) / 2 + (2 pk + gk) f = 120 at the first stage's inlet.
  const double a = (pk + rk) / 2 + 2 * pk + gk, f = (120 + (pk + rk) / 2 * 1000) / a;
  EXPECT_NEAR(Number(run, First_Stage.supply_flow), f, Tol_Pressure / a + Tol_Flow);
  EXPECT_EQ(Text(run, First_Stage.regulator_capacity), Text(run, First_Stage.supply_flow));
  EXPECT_EQ(Text(run, First_Stage.relief_inlet), "65.000 Psi");  // popped
  // The second stage at the demand from the first stage's tee: 65 - 1 in, held at 10, 9, 8.
  EXPECT_EQ(Text(run, Second_Stage.supply_outlet), "64.000 Psi");
  EXPECT_EQ(Text(run, Second_Stage.reg_outlet), "10.000 Psi");
  EXPECT_EQ(Text(run, Outlet_Outlet), "8.000 Psi");
  EXPECT_EQ(Text(run, Second_Stage.relief_status), Closed_Relief_Text);
  // Both relief valves' capacity under "Relief 1:".
  EXPECT_NEAR(Number(run, First_Stage.relief_capacity), 2 * 58000, 2 * (Tol_Pressure / pk + Tol_Flow));
  // The failed regulator with its wide-open factor, the controlling one with its controlling factor.
  EXPECT_EQ(factors.seen.back(), (std::pair<std::string, float>{"P2", 80}));
  EXPECT_EQ(factors.seen.front(), (std::pair<std::string, float>{"Q", 100}));
}

TEST_F(Two_Stage_Test, FailedDownstreamBalancesTheSecondStageOnTheFirstRegulator) {
  using namespace two_stage;
  Calc_Snapshot s = Two_Stage_Snapshot(Failed_Downstream);
  s.Set_Text(Role::DAT_LST, Second_Stage.valves, "2");
  const Station_Run run = Run(s);
  ASSERT_TRUE(run.Done()) << run.message;
  // Regulator 1 holds 40; back from stack 2: 0.0011 (Q - 1000) / 2 + (3 pk + gk) Q = 40.
  const double a = (pk + rk) / 2 + 3 * pk + gk, q = (40 + (pk + rk) / 2 * 1000) / a;
  EXPECT_NEAR(Number(run, First_Stage.supply_flow), q, Tol_Pressure / a + Tol_Flow);
  EXPECT_EQ(Text(run, First_Stage.reg_outlet), "40.000 Psi");
  EXPECT_NEAR(Number(run, Second_Stage.relief_flow), (Number(run, First_Stage.supply_flow) - 1000) / 2, 0.001);
  EXPECT_EQ(Text(run, First_Stage.relief_status), Closed_Relief_Text);
  EXPECT_NEAR(Number(run, First_Stage.relief_capacity), 2 * 23000, 2 * (Tol_Pressure / pk + Tol_Flow));
  EXPECT_EQ(Text(run, Outlet_Inlet), Text(run, Second_Stage.inter_outlet));
}

TEST_F(Two_Stage_Test, FailedUpstreamNeedsARegulatorItsEquationSolves) {
  using namespace two_stage;
  solvers.reg_result = -6;
  const Station_Run run = Run(Two_Stage_Snapshot(Failed_Upstream));
  EXPECT_EQ(run.result, -3);
  EXPECT_EQ(run.message, "Error Calculating First Stage Regulator Values...");
}

// ---- both regulators controlling -------------------------------------------------------------

TEST_F(Two_Stage_Test, NormalBothHoldsBothSetPressures) {
  using namespace two_stage;
  const Station_Run run = Run(Two_Stage_Snapshot(Normal_Both));
  ASSERT_TRUE(run.Done()) << run.message;
  // 2000 Cfh: 100 - 2 into regulator 1, 40 out, 38, 36 into regulator 2, 10 out, 8, 6.
  EXPECT_EQ(Text(run, First_Stage.supply_inlet), "100.000 Psi");
  EXPECT_EQ(Text(run, First_Stage.supply_outlet), "98.000 Psi");
  EXPECT_EQ(Text(run, First_Stage.reg_outlet), "40.000 Psi");
  EXPECT_EQ(Text(run, First_Stage.inter_outlet), "38.000 Psi");
  EXPECT_EQ(Text(run, Second_Stage.supply_outlet), "36.000 Psi");
  EXPECT_EQ(Text(run, Second_Stage.reg_outlet), "10.000 Psi");
  EXPECT_EQ(Text(run, Second_Stage.inter_outlet), "8.000 Psi");
  EXPECT_EQ(Text(run, Outlet_Inlet), "8.000 Psi");
  EXPECT_EQ(Text(run, Outlet_Outlet), "6.000 Psi");
  EXPECT_EQ(Text(run, First_Stage.relief_status),
            "Continuously Closed - Normal Operating Conditions. The Valve Will Remain Closed.");
  EXPECT_EQ(Text(run, Second_Stage.relief_outlet), "0.000 Psi");
  EXPECT_EQ(Text(run, Second_Stage.relief_flow), "0.000 Cfh");
  const Result_Text* sentence = run.Result(Role::LBL, First_Stage.regulator_capacity);
  ASSERT_NE(sentence, nullptr);
  EXPECT_EQ(sentence->text,
            "Sufficient Capacity - Both Regulators Can Maintain Thier Set Outlet Pressure At The Maximum Flow Rate");
  EXPECT_EQ(sentence->color, Result_Color::Normal);
  EXPECT_EQ(Text(run, Second_Stage.intermediate_compliance.calculated),
            "10.000");  // regulator 2's outlet against the intermediate-2 MAOP
}

TEST_F(Two_Stage_Test, NormalBothNamesTheRegulatorThatFallsShort) {
  using namespace two_stage;
  struct Case {
    const char* p_min;
    const char* set2;
    const char* sentence;
    const char* reg1_out;
  };
  const Case cases[] = {
      // 50 - 2 - 8 = 40: exactly the set pressure counts as short.
      {"50", "10", "*** Insufficient Capacity - The Upstream Regulator Cannot Maintain Its Set Outlet Pressure",
       "40.000 Psi"},
      {"49", "10", "*** Insufficient Capacity - The Upstream Regulator Cannot Maintain Its Set Outlet Pressure",
       "39.000 Psi"},
      // Both short: the downstream sentence only.
      {"49", "33", "*** Insufficient Capacity - The Downstream Regulator Cannot Maintain Its Set Outlet Pressure",
       "39.000 Psi"},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Two_Stage_Snapshot(Normal_Both);
    s.Set_Text(Role::DAT, Min_Inlet_Pressure, c.p_min);
    s.Set_Text(Role::DAT, Second_Stage.set_pressure, c.set2);
    s.Set_Text(Role::DAT, Second_Stage.relief_set, "40");  // relief valve 2 above regulator 2, as it must be set
    const Station_Run run = Run(s);
    ASSERT_TRUE(run.Done()) << run.message;
    EXPECT_EQ(run.Result(Role::LBL, First_Stage.regulator_capacity)->text, c.sentence);
    EXPECT_EQ(run.Result(Role::LBL, First_Stage.regulator_capacity)->color, Result_Color::Red);
    EXPECT_EQ(Text(run, First_Stage.reg_outlet), c.reg1_out);
  }
}

TEST_F(Two_Stage_Test, NormalBothFailures) {
  using namespace two_stage;
  // A regulator that solves nothing: its message, nothing written.
  solvers.reg_result = -3;
  Station_Run reg = Run(Two_Stage_Snapshot(Normal_Both));
  EXPECT_EQ(reg.result, -3);
  EXPECT_EQ(reg.message, "Error Calculating First Stage Regulator Values...");
  EXPECT_TRUE(reg.results.empty());
  // A pipe refused (an equation it lacks): the section's piping message, never a stale pressure.
  solvers.reg_result = 1;
  solvers.pipe_result = -1;
  Station_Run pipe = Run(Two_Stage_Snapshot(Normal_Both));
  EXPECT_EQ(pipe.result, -4);
  EXPECT_EQ(pipe.message, "Error Calculating First Stage Supply Piping Values...");
  EXPECT_TRUE(pipe.results.empty());
}

TEST_F(Two_Stage_Test, NormalBothWithoutPipingOrFlow) {
  using namespace two_stage;
  Calc_Snapshot s = Two_Stage_Snapshot(Normal_Both);
  s.switches.allow_empty_lists = true;
  for (int comp = 0; comp <= 6; ++comp) Set_List(s, comp, {});
  Station_Run run = Run(s);
  ASSERT_TRUE(run.Done()) << run.message;
  for (const std::string& call : solvers.calls) EXPECT_EQ(call.substr(0, 4), "reg ");
  EXPECT_EQ(Text(run, Outlet_Outlet), "10.000 Psi");

  Calc_Snapshot idle = Two_Stage_Snapshot(Normal_Both);
  idle.Set_Text(Role::DAT, Min_Flow, "0");
  idle.Set_Text(Role::DAT, Max_Flow, "0");
  run = Run(idle);
  ASSERT_TRUE(run.Done()) << run.message;
  for (int dat : {102, 110, 118, 202, 210, 218, 303}) EXPECT_EQ(Number(run, dat), 0) << dat;
}

TEST_F(Two_Stage_Test, MaopBlocksCompareInTheirOwnUnits) {
  using namespace two_stage;
  // The second stage in kPa: its outlet and MAOP both in kPa; an empty outlet MAOP is no limit.
  Calc_Snapshot s = Two_Stage_Snapshot(Normal_Both);
  s.Set_Text(Role::UNIT_LST, Second_Stage.set_pressure, "kPa");
  s.Set_Text(Role::DAT, Second_Stage.set_pressure, "68.9476");  // 10 psig
  s.Set_Text(Role::DAT, Second_Stage.intermediate_compliance.maop, "100");
  s.Set_Text(Role::DAT, Outlet_Compliance.maop, "");
  const Station_Run run = Run(s);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Text(run, Second_Stage.reg_outlet), "68.948 kPa");
  EXPECT_EQ(Text(run, Second_Stage.intermediate_compliance.calculated), "68.948");
  EXPECT_FALSE(Red(run, Second_Stage.intermediate_compliance.calculated));
  EXPECT_EQ(Text(run, Outlet_Compliance.percent), "XXXXXXXXXXXXXXXXXXXXXXXXX");
  EXPECT_TRUE(Red(run, Outlet_Compliance.calculated));
  EXPECT_TRUE(Red(run, Outlet_Compliance.allowable));
  // The supply 1 allowable is never recoloured.
  Calc_Snapshot low = Two_Stage_Snapshot(Normal_Both);
  low.Set_Text(Role::DAT, First_Stage.supply_compliance.maop, "50");
  const Station_Run over = Run(low);
  EXPECT_TRUE(Red(over, 307));
  EXPECT_FALSE(Red(over, 306));
  EXPECT_NE(std::find(over.error_tabs.begin(), over.error_tabs.end(), Compliance_Page), over.error_tabs.end());
}

TEST_F(Two_Stage_Test, AtmosphereFromTheElevationOrAsTyped) {
  using namespace two_stage;
  gas.Patm_Method = 7;
  Calc_Snapshot s = Two_Stage_Snapshot(Normal_Both);
  s.Set_Text(Role::UNIT_LST, Elevation, "Feet");
  s.Set_Text(Role::DAT, Elevation, "5000");
  // The standard atmosphere at 5,000 ft (ASHRAE Handbook Fundamentals): 12.23 psia.
  EXPECT_NEAR(Run(s).Screen_Patm, 12.228, 0.0005);

  gas.Patm_Method = 11;
  Calc_Snapshot typed = Two_Stage_Snapshot(Normal_Max);
  typed.Set_Text(Role::DAT, Elevation, "-1");
  const Station_Run run = Run(typed);
  EXPECT_EQ(run.message, "Unacceptable Atmospheric Pressure Value...");
  EXPECT_EQ(run.focus_tab, First_Stage_Page);
  EXPECT_EQ(run.stage_tab, 0);
}

// ---- the normal station's capacity -------------------------------------------------------------

TEST_F(Two_Stage_Test, NormalMaxLandsOnTheCapacity) {
  using namespace two_stage;
  // Regulator 2's own outlet 40 - (2 pk + gk) Q falls to its set pressure of 10 first, at 5000 Cfh.
  const Station_Run run = Run(Two_Stage_Snapshot(Normal_Max));
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_NEAR(Number(run, First_Stage.supply_flow), 30 / (2 * pk + gk), Tol_Flow);
  EXPECT_EQ(Text(run, First_Stage.reg_outlet), "40.000 Psi");
  EXPECT_EQ(Text(run, Second_Stage.reg_outlet), "10.000 Psi");
  EXPECT_EQ(Text(run, First_Stage.relief_capacity), "2000.000 Cfh");
  EXPECT_FALSE(Red(run, First_Stage.regulator_capacity));
  Calc_Snapshot more = Two_Stage_Snapshot(Normal_Max);
  more.Set_Text(Role::DAT, Max_Flow, "20000");
  EXPECT_TRUE(Red(Run(more), 304));
}

TEST_F(Two_Stage_Test, NormalMaxAtTheEndsOfItsBracket) {
  using namespace two_stage;
  // Intermediate 1 can never keep regulator 2's inlet at 40: no flow passes, and no capacity
  // is no result. The regulator that cannot hold its set pressure is named on its page.
  Calc_Snapshot none = Two_Stage_Snapshot(Normal_Max);
  none.Set_Text(Role::DAT, Second_Stage.set_pressure, "40");
  Station_Run run = Run(none);
  EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(run.message,
            "*** Insufficient Capacity - The Downstream Regulator Cannot Maintain Its Set Outlet Pressure");
  EXPECT_EQ(run.focus, (Control_Ref{Role::DAT_LST, Second_Stage.regulator}));
  EXPECT_EQ(run.focus_tab, Second_Stage_Page);
  EXPECT_EQ(Text(run, First_Stage.regulator_capacity), "(none)");

  // Without drops or piping every sample holds: the top of the bracket, in the flow unit shown.
  // (With piping, no pipe carries gas faster than sound.)
  solvers.pipe_k = solvers.reg_k = 0;
  Calc_Snapshot all = Two_Stage_Snapshot(Normal_Max);
  all.switches.allow_empty_lists = true;
  for (int comp = 0; comp <= 6; ++comp) Set_List(all, comp, {});
  all.Set_Text(Role::UNIT_LST, Min_Flow, "Mcfh");
  all.Set_Text(Role::DAT, Max_Flow, "9999999.999");
  run = Run(all);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Text(run, First_Stage.supply_flow), "9999999.999 Mcfh");
  EXPECT_FALSE(Red(run, First_Stage.regulator_capacity));  // equal is not over
}

// ---- states no gas can be in ----------------------------------------------------------------------

TEST_F(Two_Stage_Test, AStateNoGasCanBeInIsRefusedOnItsPage) {
  using namespace two_stage;
  struct Case {
    const char* what;
    int style;
    std::vector<std::pair<int, const char*>> set;  // DAT inputs
    double reg_capacity;                           // what the stub regulators pass
    const char* message;
    int outer, inner;
    Control_Ref focus;
    bool first_stage_kept;  // a stage-2 refusal leaves the first stage's own case shown
  };
  const Control_Ref demand{Role::DAT, Min_Flow};
  const char* const over_first = "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity...";
  const Case cases[] = {
      // The failed first stage passes 120 / (2 pk + gk) = 20000 at most; the second 5000.
      {"second stage short", Failed_Single, {{23, "10000"}, {24, "10000"}}, 1e12,
       "Unacceptable Minimum Downstream Flow Value...", 3, -1, demand, true},
      {"both failed", Failed_Double, {{23, "100000"}, {24, "100000"}}, 1e12, over_first, 3, -1, demand, false},
      {"upstream failed", Failed_Upstream, {{23, "100000"}, {24, "100000"}}, 1e12, over_first, 3, -1, demand, false},
      {"downstream failed", Failed_Downstream, {{23, "100000"}, {24, "100000"}}, 1e12, over_first, 3, -1, demand,
       false},
      // A regulator asked for more than it passes holds no pressure at all.
      {"regulator past its capacity", Normal_Both, {}, 1500,
       "*** Insufficient Capacity - The Upstream Regulator Cannot Maintain Its Set Outlet Pressure", 1, 1,
       {Role::DAT_LST, First_Stage.regulator}, false},
      // Regulator 2 set just above the atmosphere: the outlet piping would deliver under a vacuum.
      {"outlet below zero absolute", Normal_Both, {{15, "1"}, {24, "2400"}}, 1e12,
       "Error Calculating Outlet Piping Values...", 3, -1, {Role::COMP, Outlet_List}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    solvers.reg_capacity = c.reg_capacity;
    Calc_Snapshot s = Two_Stage_Snapshot(c.style);
    for (const auto& [dat, v] : c.set) s.Set_Text(Role::DAT, dat, v);
    const Station_Run run = Run(s);
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
    EXPECT_EQ(run.message, c.message);
    EXPECT_EQ(run.focus_tab, c.outer);
    EXPECT_EQ(run.stage_tab, c.inner);
    EXPECT_EQ(run.focus, c.focus);
    // A state judged last was the one refused (a regulator that passes nothing reaches none).
    EXPECT_TRUE(watched.seen.empty() || !watched.seen.back().possible);
    // Nothing of the refused state is shown.
    for (int dat : {201, 205, 208, 300, 302, 303}) EXPECT_EQ(Text(run, dat), "(none)") << dat;
    EXPECT_EQ(Text(run, First_Stage.supply_flow) != "(none)", c.first_stage_kept);
  }
}

TEST_F(Two_Stage_Test, NormalMaxHoldsTheOutletPipingToo) {
  using namespace two_stage;
  // With regulator 2 set at 1 psig its own outlet holds to 6500 Cfh, but the outlet piping
  // delivers at the atmosphere at 1 / (2 pk) = 500 Cfh.
  Calc_Snapshot s = Two_Stage_Snapshot(Normal_Max);
  s.Set_Text(Role::DAT, Second_Stage.set_pressure, "1");
  Station_Run run = Run(s);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_NEAR(Number(run, First_Stage.supply_flow), 1 / (2 * pk), 2 * Tol_Flow);
  EXPECT_NEAR(Number(run, Outlet_Outlet), 0, 1e-4);  // the outlet at the atmosphere
  // Nearly without drops the outlet piping chokes: no gas leaves it faster than sound.
  solvers.pipe_k = solvers.reg_k = 1e-5;
  run = Run(Two_Stage_Snapshot(Normal_Max));
  ASSERT_TRUE(run.Done()) << run.message;
  const float sonic = Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, 519.67f, gas.Specific_Gravity);
  EXPECT_LE(Number(run, Outlet_Velocity), sonic * 1.00001);
  EXPECT_GT(Number(run, Outlet_Velocity), 0.99 * sonic);
  EXPECT_GT(Number(run, Outlet_Outlet), 0);
}

// The capacity a style reports, fed back as the flow asked for, holds; 1 % more does not. For the
// normal station the capacity is the Normal Maximum's; for a failure style it is the largest
// demand the failed stage feeds (its flow where a greater demand is refused).
struct Round_Trip {
  int style;
  std::vector<std::pair<int, const char*>> set;
};

void Expect_Capacity_Round_Trip(Two_Stage_Test& t, const Round_Trip& c, Station_Solvers& with) {
  using namespace two_stage;
  auto station = [&](int style, double demand) {
    Calc_Snapshot s = Two_Stage_Snapshot(style);
    for (const auto& [dat, v] : c.set) s.Set_Text(Role::DAT, dat, v);
    if (demand >= 0) {
      const std::string q = Format_Value(demand, 3);
      s.Set_Text(Role::DAT, Max_Flow, q);
      if (style != Normal_Both) s.Set_Text(Role::DAT, Min_Flow, q);
    }
    return s;
  };
  if (c.style == Normal_Both) {
    const Station_Run max = t.Run(station(Normal_Max, -1), with);
    ASSERT_TRUE(max.Done()) << max.message;
    const double capacity = Number(max, 101);
    const Station_Run at = t.Run(station(Normal_Both, capacity), with);
    ASSERT_TRUE(at.Done()) << at.message;
    EXPECT_EQ(at.Result(Role::LBL, First_Stage.regulator_capacity)->color, Result_Color::Normal)
        << at.Result(Role::LBL, First_Stage.regulator_capacity)->text;
    const Station_Run over = t.Run(station(Normal_Both, capacity * 1.01), with);
    EXPECT_TRUE(!over.Done() || over.Result(Role::LBL, First_Stage.regulator_capacity)->color == Result_Color::Red)
        << capacity;
    return;
  }
  // A refused demand whose failed stage reached a flow is that flow; a regulator that cannot
  // pass the demand at all reaches none, and the demand is halved towards the last that held.
  double capacity = 1e6, held = -1, refused = 1e6;
  for (int tries = 0; tries < 40; ++tries) {
    const Station_Run at = t.Run(station(c.style, capacity), with);
    if (at.Done()) {
      held = capacity;
      if (refused - held <= 1e-4 * held) break;
    } else {
      refused = capacity;
      const bool judged = !t.watched.seen.empty() && !t.watched.seen.back().possible;
      const double reached = judged ? t.watched.Failed_Flow() : -1;
      if (held < 0 && reached >= 0 && reached < capacity) {
        capacity = reached;
        continue;
      }
    }
    capacity = held < 0 ? capacity / 2 : (held + refused) / 2;
  }
  ASSERT_GT(held, 0);
  const Station_Run at = t.Run(station(c.style, held), with);
  EXPECT_TRUE(at.Done()) << at.message;
  const Station_Run over = t.Run(station(c.style, held * 1.01), with);
  EXPECT_FALSE(over.Done()) << held;
  const std::string failures[] = {"Unacceptable Downstream Flow Value - Greater Than First Stage Capacity...",
                                  "Unacceptable Minimum Downstream Flow Value...",
                                  "Error Calculating Second Stage Regulator Values...",
                                  "Error Calculating Outlet Piping Values..."};
  EXPECT_NE(std::find(std::begin(failures), std::end(failures), over.message), std::end(failures)) << over.message;
}

TEST_F(Two_Stage_Test, CapacityFedBackHoldsAndOnePercentMoreDoesNot) {
  using namespace two_stage;
  const Round_Trip cases[] = {{Normal_Both, {}},        {Normal_Both, {{15, "1"}, {23, "0"}}}, {Failed_Single, {}},
                              {Failed_Double, {}},      {Failed_Upstream, {}},        {Failed_Downstream, {}},
                              {Failed_Single, {{23, "0"}}}};
  for (const Round_Trip& c : cases) {
    SCOPED_TRACE(c.style);
    Expect_Capacity_Round_Trip(*this, c, solvers);
  }
}

TEST_F(Two_Stage_Test, FailedSingleJudgesSupply2OnThePressureItSees) {
  using namespace two_stage;
  // With the first regulator failed, supply 2 stands on the first relief tee (65 psig, popped);
  // the second stage's own failure feeds it at about 40. Its row shows the higher, red above
  // the 50 psi MAOP's overpressure limit.
  Calc_Snapshot s = Two_Stage_Snapshot(Failed_Single);
  s.Set_Text(Role::DAT, Second_Stage.supply_compliance.maop, "50");
  const Station_Run run = Run(s);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Text(run, First_Stage.inter_outlet), "65.000 Psi");
  EXPECT_LT(Number(run, Second_Stage.supply_inlet), 41);
  EXPECT_EQ(Text(run, Second_Stage.supply_compliance.calculated), "65.000");
  EXPECT_TRUE(Red(run, Second_Stage.supply_compliance.calculated));
  EXPECT_NE(std::find(run.error_tabs.begin(), run.error_tabs.end(), Compliance_Page), run.error_tabs.end());
}

// ---- the real solvers ---------------------------------------------------------------------------

TEST_F(Two_Stage_Test, EveryBuiltStyleRunsOnTheRealSolvers) {
  using namespace two_stage;
  Station_Solvers real;
  for (int style : {Failed_Single, Failed_Double, Failed_Upstream, Failed_Downstream, Normal_Both, Normal_Max}) {
    SCOPED_TRACE(style);
    Calc_Snapshot s = Two_Stage_Snapshot(style);
    const Station_Run run = Run(s, real);
    ASSERT_TRUE(run.Done()) << run.message;
    for (const Result_Text& r : run.results) EXPECT_FALSE(Unusable_Result_Text(r.text)) << r.text;
    Expect_Capacity_Round_Trip(*this, {style == Normal_Max ? Normal_Both : style, {}}, real);
  }
}

TEST_F(Two_Stage_Test, RealDoubleFailureThatSwingsFindsItsBalance) {
  using namespace two_stage;
  // A higher supply, a smaller demand and smaller relief valves: the repetition ends swinging
  // between two added flows 2 Cfh apart, the stages' balances of 0.01 psi telling no finer. The
  // balance between them is shown, the first stage passing on what the second regulator takes.
  Station_Solvers real;
  Calc_Snapshot s = Two_Stage_Snapshot(Failed_Double);
  for (const auto& [dat, text] : {std::pair{2, "242.5"}, {23, "480"}, {111, "0.07"}, {211, "0.21"}})
    s.Set_Text(Role::DAT, dat, text);
  const Station_Run run = Run(s, real);
  ASSERT_TRUE(run.Done()) << run.message;
  const double passed_on =
      Number(run, First_Stage.supply_flow) - Number(run, First_Stage.relief_flow);  // one relief valve
  EXPECT_NEAR(passed_on, Number(run, Second_Stage.supply_flow), Tol_Flow + 0.0015);
  EXPECT_GT(Number(run, Outlet_Flow), 0);  // the outlet piping carries the demand on
}

TEST_F(Two_Stage_Test, RealRegulatorsPastTheirCapacityAreRefused) {
  using namespace two_stage;
  // The station's regulators pass 8670 Cfh failed wide open from 120 psig and about 3520 in the
  // second stage: a demand beyond is no state to show.
  Station_Solvers real;
  struct Case {
    int style;
    const char* demand;
    const char* message;
  };
  const Case cases[] = {
      {Failed_Single, "10000", "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity..."},
      {Failed_Downstream, "6000", "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity..."},
      {Failed_Upstream, "6000", "Error Calculating Second Stage Regulator Values..."},
      {Failed_Single, "9999999999", "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + " at " + c.demand);
    Calc_Snapshot s = Two_Stage_Snapshot(c.style);
    s.Set_Text(Role::DAT, Min_Flow, c.demand);
    s.Set_Text(Role::DAT, Max_Flow, c.demand);
    const Station_Run run = Run(s, real);
    EXPECT_EQ(run.message, c.message);
    for (int dat : {100, 105, 112, 200, 205, 302, 303}) EXPECT_EQ(Text(run, dat), "(none)") << dat;
  }
  // A supply that cannot carry the demand even into a tee at the stack's pressure.
  Calc_Snapshot s = Two_Stage_Snapshot(Failed_Single);
  Set_List(s, First_Stage.supply_list, {test::Pipe_Line("2 STD", 10000000)});
  const Station_Run run = Run(s, real);
  EXPECT_EQ(run.message, "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity...");
  // 0.5 % over the normal capacity.
  const Station_Run max = Run(Two_Stage_Snapshot(Normal_Max), real);
  ASSERT_TRUE(max.Done()) << max.message;
  Calc_Snapshot over = Two_Stage_Snapshot(Normal_Both);
  over.Set_Text(Role::DAT, Max_Flow, Format_Value(Number(max, 101) * 1.005, 3));
  const Station_Run normal = Run(over, real);
  EXPECT_TRUE(!normal.Done() || normal.Result(Role::LBL, First_Stage.regulator_capacity)->color == Result_Color::Red);
  for (const Result_Text& r : normal.results) EXPECT_FALSE(Unusable_Result_Text(r.text)) << r.text;
}

}  // namespace
}  // namespace kx
