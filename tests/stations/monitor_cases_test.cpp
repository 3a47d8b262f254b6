// The regulator and monitor station's cases with stub solvers: the gatherers, the walks of the
// three configurations, every result code, the capacity searches and the mended faults.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "common/engineering.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/scan_search.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/monitor_cases.h"
#include "support/scripted_dialogue.h"
#include "monitor_fixture.h"

namespace kx {
namespace {

using test::Monitor_Snapshot;
using test::Monitor_Stubs;

struct Case_Run {
  int result = 0;
  monitor::Case_Args a;
  Case_Refusal refusal;
  float patm = 0;
};

Case_Run Run_Monitor_Case(const Calc_Snapshot& s, Station_Solvers& solvers, Calc_Dialogue& dialogue, float p1 = 100,
             const Gas_Record& gas = test::Station_Gas()) {
  using namespace monitor;
  Case_Run run;
  run.a.Monitor_Config = s.Code(Role::DAT_LST, Configuration_List);
  run.a.Min_Diff_Location = std::max(0, static_cast<int>(s.Code(Role::LST, Min_Diff_Location)));
  run.a.P1 = p1;
  solvers.switches = s.switches;
  monitor::Monitor_Env env(s, gas, dialogue, solvers, s.switches.sonic_limit);
  run.result = monitor::Run_Case(s.Code(Role::LST, Style_List), env, run.a);
  run.refusal = env.refusal;
  run.patm = env.Station_Patm;
  return run;
}

Case_Run Run_Monitor_Case(int style, int config, Monitor_Stubs& stubs, float p1 = 100) {
  Scripted_Dialogue dialogue;
  return Run_Monitor_Case(Monitor_Snapshot(style, config), stubs, dialogue, p1);
}

// The stubs of a station that meets every limit: each pipe drops 2 psi at 2000 Cfh, each
// regulator 6 psi (more than its 5 psi differential).
Monitor_Stubs Sound() {
  Monitor_Stubs s;
  s.reg_k = 0.003;
  return s;
}

// ---- the gatherers ----------------------------------------------------------------------------

TEST(Monitor_Gatherers, ReadInBaseUnits) {
  using namespace monitor;
  test::Monitor_Tables tables;
  Calc_Snapshot s = Monitor_Snapshot(0, 0);
  s.Set_Text(Role::UNIT_LST, Supply_Efficiency, "%");
  for (int dat : {0, 24, 26}) s.Set_Text(Role::DAT, dat, "85");
  s.Set_Text(Role::DAT, Temperature, "0");  // 0 F is 459.67 R, no absolute zero
  s.Set_Text(Role::UNIT_LST, Required_Flow, "Mcfh");
  test::Stub_Solvers stubs;
  Scripted_Dialogue dialogue;
  const Gas_Record gas = test::Station_Gas();
  monitor::Monitor_Env env(s, gas, dialogue, stubs, false);
  monitor::Monitor_Station st;
  monitor::Gatherers g(env, st);
  EXPECT_EQ(g.Get_Supply_Data(), 1);
  EXPECT_EQ(g.Get_Up_Reg(0), 1);
  EXPECT_EQ(g.Get_Int_Data(), 1);
  EXPECT_EQ(g.Get_Dn_Reg(), 1);
  EXPECT_EQ(g.Get_Dn_Pipe(), 1);
  EXPECT_EQ(g.Get_Out_Pipe(), 1);
  // The supply's efficiency unit holds for every section.
  for (const Station_Section* section : {&st.supply, &st.inter, &st.down, &st.outlet})
    EXPECT_FLOAT_EQ(section->e, 0.85f);
  EXPECT_NEAR(st.t_flow, 459.67f, 0.001f);
  EXPECT_FLOAT_EQ(st.patm, 14.7f);  // the field holds the atmosphere itself
  EXPECT_FLOAT_EQ(env.Station_Patm, 14.7f);
  EXPECT_NEAR(st.supply.sums.diameter, test::Supply_ID, 0.001f);
  EXPECT_NEAR(st.outlet.sums.diameter, test::Outlet_ID, 0.001f);
  EXPECT_EQ(st.outlet.eq, st.down.eq);  // the outlet piping has no equation of its own
  EXPECT_DOUBLE_EQ(st.q_required, 2000000);
  EXPECT_EQ(st.up.row, test::Up_Row);
  EXPECT_EQ(st.dn.row, test::Dn_Row);
  EXPECT_FLOAT_EQ(st.up.min_dp, 5);
  EXPECT_FLOAT_EQ(st.up.cg, 80);
  EXPECT_FLOAT_EQ(st.up.set_p, 60);
  EXPECT_NEAR(st.up.outlet_dia, 2.067f, 1e-6f);
  EXPECT_TRUE(dialogue.asked.empty());
}

TEST(Monitor_Gatherers, ChecksInOrderAndZeroFailsEach) {
  using namespace monitor;
  test::Monitor_Tables tables;
  // Each refusal focuses the field it finds wrong.
  struct Check {
    Control_Ref field;
    const char* text;
    const char* message;
    int tab;
  } checks[] = {
      {{Role::DAT, Temperature}, "-459.67", "Unacceptable Average Temperature Value...", Supply_Page},
      {{Role::COMP, Supply_List}, "", "Unacceptable Supply Piping Length Value...", Supply_Page},
      {{Role::DAT, Supply_Efficiency}, "0", "Unacceptable Supply Efficiency Value...", Supply_Page},
      {{Role::DAT_LST, Upstream_Regulator}, "NONE", "Unacceptable Upstream Regulator Size/Type Value...",
       Upstream_Page},
      {{Role::DAT, Upstream_Set_Pressure}, "0", "Unacceptable Upstream Set Pressure Value...", Upstream_Page},
      {{Role::COMP, Intermediate_List}, "", "Unacceptable Intermediate Piping Length Value...", Intermediate_Page},
      {{Role::DAT, Intermediate_Efficiency}, "0", "Unacceptable Intermediate Efficiency Value...", Intermediate_Page},
      {{Role::DAT_LST, Downstream_Regulator}, "NONE", "Unacceptable Downstream Regulator Size/Type Value...",
       Downstream_Page},
      {{Role::DAT, Downstream_Set_Pressure}, "0", "Unacceptable Downstream Set Pressure Value...", Downstream_Page},
      {{Role::COMP, Downstream_List}, "", "Unacceptable Downstream Piping Length Value...", Down_Piping_Page},
      {{Role::DAT, Downstream_Efficiency}, "0", "Unacceptable Downstream Efficiency Value...", Down_Piping_Page},
      {{Role::COMP, Outlet_List}, "", "Unacceptable Outlet Piping Length Value...", Outlet_Page},
      {{Role::DAT, Required_Flow}, "0", "Unacceptable Downstream Flow Value...", Outlet_Page},
      {{Role::DAT, Elevation}, "-1", "Unacceptable Atmospheric Pressure Value...", Supply_Page},
  };
  for (int style = 0; style < 4; ++style)
    for (const Check& c : checks) {
      Calc_Snapshot s = Monitor_Snapshot(style, 0);
      if (c.field.role == Role::COMP)  // a pipe of no length
        s.controls[c.field].lines = {"P: 2 STD  L: 0 Feet"};
      else
        s.Set_Text(c.field.role, c.field.index, c.text);
      Monitor_Stubs stubs;
      Scripted_Dialogue dialogue;
      const Case_Run r = Run_Monitor_Case(s, stubs, dialogue);
      EXPECT_EQ(r.result, -99) << c.message;
      EXPECT_EQ(r.refusal.message, c.message) << style;
      EXPECT_EQ(r.refusal.focus, c.field) << c.message;
      EXPECT_EQ(r.refusal.tab, c.tab) << c.message;
      EXPECT_TRUE(stubs.calls.empty()) << c.message;  // nothing is solved before the checks pass
    }
}

TEST(Monitor_Gatherers, EmptyListsAndFaults) {
  using namespace monitor;
  test::Monitor_Tables tables;
  // Each empty list is asked about in gathering order; No stops with the list focused.
  Calc_Snapshot empty = Monitor_Snapshot(0, 0);
  for (int comp = 0; comp < 4; ++comp) empty.controls[{Role::COMP, comp}].lines.clear();
  Monitor_Stubs stubs;
  Scripted_Dialogue yes;
  yes.answers = {true, true, true, true};
  EXPECT_EQ(Run_Monitor_Case(empty, stubs, yes).result, 1);
  const std::vector<std::string> asked = {
      "No Components Are Assigned To The Supply Piping - Ignore And Continue...",
      "No Components Are Assigned To The Intermediate Piping - Ignore And Continue...",
      "No Components Are Assigned To The Downstream Piping - Ignore And Continue...",
      "No Components Are Assigned To The Outlet Piping - Ignore And Continue..."};
  EXPECT_EQ(yes.asked, asked);
  for (int declined = 0; declined < 4; ++declined) {
    Scripted_Dialogue dialogue;
    dialogue.answers.assign(static_cast<size_t>(declined), true);
    dialogue.answers.push_back(false);
    const Case_Run r = Run_Monitor_Case(empty, stubs, dialogue);
    const int comps[] = {0, 1, 3, 2}, tabs[] = {1, 3, 5, 6};
    EXPECT_EQ(r.result, -99);
    EXPECT_EQ(r.refusal.message, "");
    EXPECT_EQ(r.refusal.focus, (Control_Ref{Role::COMP, comps[declined]}));
    EXPECT_EQ(r.refusal.tab, tabs[declined]);
  }
  // An empty list accepted skips its efficiency; the outlet still needs a flow.
  Calc_Snapshot no_eff = empty;
  no_eff.switches.allow_empty_lists = true;
  for (int dat : {0, 24, 26}) no_eff.Set_Text(Role::DAT, dat, "0");
  Scripted_Dialogue silent;
  EXPECT_EQ(Run_Monitor_Case(no_eff, stubs, silent).result, 1);
  no_eff.Set_Text(Role::DAT, Required_Flow, "0");
  EXPECT_EQ(Run_Monitor_Case(no_eff, stubs, silent).refusal.message, "Unacceptable Downstream Flow Value...");
  EXPECT_TRUE(silent.asked.empty());

  // A fault while reading is the gatherer's own code, without a message.
  struct Fault {
    Role role;
    int index;
    int code;
  } faults[] = {{Role::DAT, Supply_Efficiency, -98}, {Role::DAT, Upstream_Set_Pressure, -97},
                {Role::DAT, Intermediate_Efficiency, -96},
                {Role::DAT, Downstream_Set_Pressure, -95}, {Role::DAT, Downstream_Efficiency, -94},
                {Role::COMP, Outlet_List, -93}};
  for (const Fault& f : faults) {
    Calc_Snapshot s = Monitor_Snapshot(0, 0);
    if (f.role == Role::COMP)
      s.controls[{Role::COMP, f.index}].lines = {"P: 2 STD"};  // a pipe line without its length
    else
      s.Set_Text(f.role, f.index, "1e39");  // beyond the Single range
    Scripted_Dialogue dialogue;
    const Case_Run r = Run_Monitor_Case(s, stubs, dialogue);
    EXPECT_EQ(r.result, f.code);
    EXPECT_EQ(r.refusal.message, "");
  }
}

TEST(Monitor_Gatherers, TableSizedRegulatorsAndMinimumDifferentials) {
  using namespace monitor;
  test::Monitor_Tables tables;
  for (int style = 0; style < 4; ++style)
    for (int list : {5, 8}) {
      Calc_Snapshot s = Monitor_Snapshot(style, 0);
      s.Set_Text(Role::DAT_LST, list, "REG TABLE");
      Monitor_Stubs stubs = Sound();
      Scripted_Dialogue dialogue;
      EXPECT_EQ(Run_Monitor_Case(s, stubs, dialogue).result, -60) << style << " " << list;
    }
  // The differentials as the walk uses them: 0.0001 psi less, so that one met exactly passes;
  // a differential of 0 stays 0 downstream in the capacity searches, and both with the
  // velocity limit.
  struct Reduced {
    int style;
    float record, up, dn;
  } reduced[] = {{0, 5, 4.9999f, 4.9999f},     {1, 5, 4.9999f, 4.9999f}, {2, 5, 4.9999f, 4.9999f},
                 {3, 5, 4.9999f, 4.9999f},     {0, 0, -0.0001f, -0.0001f}, {1, 0, -0.0001f, -0.0001f},
                 {2, 0, -0.0001f, 0},          {3, 0, 0, 0}};
  for (const Reduced& r : reduced) {
    Calc_Snapshot s = Monitor_Snapshot(r.style, 0);
    s.switches.ignore_min_differential = r.record == 0;  // the run's switch that ignores them
    Monitor_Stubs stubs = Sound();
    Scripted_Dialogue dialogue;
    const Case_Run run = Run_Monitor_Case(s, stubs, dialogue);
    EXPECT_EQ(run.result, 1) << r.style;
    EXPECT_FLOAT_EQ(run.a.Up_Min_DP, r.up) << r.style;
    EXPECT_FLOAT_EQ(run.a.Dn_Min_DP, r.dn) << r.style;
  }
}

// ---- normal operation and the failed regulator ------------------------------------------------

TEST(Monitor_Normal, ThreeConfigurations) {
  using namespace monitor;
  test::Monitor_Tables tables;
  struct Expected {
    int config;
    float p2, p3, p4, p5, p6, p7, up_cg, dn_cg;
  } expected[] = {
      // Downstream control at 40: the upstream monitor wide open.
      {0, 98, 92, 90, 42, 40, 38, 80, 2.5f},
      // Upstream control at 40: the downstream monitor wide open, its 5 psi differential kept.
      {1, 98, 48.9999f, 46.9999f, 42, 40, 38, 2.5f, 80},
      // The working monitor holds 60 at its outlet, the downstream regulator 40.
      {2, 98, 60, 58, 42, 40, 38, 80, 80},
  };
  for (const Expected& e : expected) {
    Monitor_Stubs stubs = Sound();
    if (e.config == 1) stubs.reg_k = 0.001;  // 2 psi: the downstream one is held at its differential
    const Case_Run r = Run_Monitor_Case(0, e.config, stubs);
    ASSERT_EQ(r.result, 1) << e.config;
    EXPECT_FLOAT_EQ(r.a.P2, e.p2) << e.config;
    EXPECT_NEAR(r.a.P3, e.p3, 1e-4) << e.config;
    EXPECT_NEAR(r.a.P4, e.p4, 1e-4) << e.config;
    EXPECT_FLOAT_EQ(r.a.P5, e.p5) << e.config;
    EXPECT_FLOAT_EQ(r.a.P6, e.p6) << e.config;
    EXPECT_FLOAT_EQ(r.a.P7, e.p7) << e.config;
    EXPECT_FLOAT_EQ(r.a.Up_Cg, e.up_cg) << e.config;
    EXPECT_FLOAT_EQ(r.a.Dn_Cg, e.dn_cg) << e.config;
    EXPECT_DOUBLE_EQ(r.a.Q_Out, 2000);
    EXPECT_EQ(r.a.Up_Flow_Mode, 1);
    EXPECT_EQ(r.a.Dn_Flow_Mode, 1);
    EXPECT_GT(r.a.V_Supply, 0);
    EXPECT_GT(r.a.V_Up_Reg, r.a.V_Supply);  // 2.067 in outlet against a 4.026 in pipe
    EXPECT_NEAR(r.a.T1, 519.67f, 0.001f);
    EXPECT_LE(r.a.T5, r.a.T1);  // the gas cools through the regulators
  }
  // The controlling regulator's required factor is asked at its own pressures.
  Monitor_Stubs stubs = Sound();
  Run_Monitor_Case(0, 0, stubs);
  EXPECT_EQ(std::count(stubs.calls.begin(), stubs.calls.end(), "reg CG"), 1);
  // Configuration 0 measures the upstream differential where the location says.
  Calc_Snapshot s = Monitor_Snapshot(0, 0);
  s.controls[{Role::LST, Min_Diff_Location}].code = 1;
  Monitor_Stubs across = Sound();
  Scripted_Dialogue dialogue;
  EXPECT_EQ(Run_Monitor_Case(s, across, dialogue).result, 1);
  EXPECT_EQ(std::count(across.calls.begin(), across.calls.end(), "ignoring minimum differential"), 1);
}

TEST(Monitor_Normal, DifferentialHeldAtHighPressureStillPasses) {
  using namespace monitor;
  // A regulator dropping less than its differential is held at it; the Single difference of
  // two pressures above 128 psi can round below the very differential it was held to, which
  // once failed the final check.
  test::Monitor_Tables tables;
  Monitor_Stubs stubs;  // 2 psi a regulator
  Calc_Snapshot s = Monitor_Snapshot(0, 0);
  s.Set_Text(Role::DAT, Inlet_Pressure, "777.7");
  Scripted_Dialogue dialogue;
  const Case_Run r = Run_Monitor_Case(s, stubs, dialogue, 777.7f);
  ASSERT_EQ(r.result, 1);
  EXPECT_GE(r.a.P2 - r.a.P3, r.a.Up_Min_DP);
  EXPECT_NEAR(r.a.P2 - r.a.P3, 5, 0.001);
}

TEST(Monitor_Fail, TheMonitorHoldsTheSensingPoint) {
  test::Monitor_Tables tables;
  for (int config : {0, 2}) {
    // The downstream regulator failed: the upstream one holds its 60 at P6.
    Monitor_Stubs stubs = Sound();
    const Case_Run r = Run_Monitor_Case(1, config, stubs);
    ASSERT_EQ(r.result, 1) << config;
    EXPECT_FLOAT_EQ(r.a.P6, 60);
    EXPECT_FLOAT_EQ(r.a.P5, 62);
    EXPECT_FLOAT_EQ(r.a.P4, 68);
    EXPECT_FLOAT_EQ(r.a.P3, 70);
    EXPECT_FLOAT_EQ(r.a.P2, 98);
    EXPECT_FLOAT_EQ(r.a.P7, 58);
    EXPECT_FLOAT_EQ(r.a.Up_Cg, 2.5f);  // the monitor's required factor
    EXPECT_FLOAT_EQ(r.a.Dn_Cg, 80);
  }
  // The upstream regulator failed: the downstream one holds its 60.
  Monitor_Stubs stubs = Sound();
  const Case_Run r = Run_Monitor_Case(1, 1, stubs);
  ASSERT_EQ(r.result, 1);
  EXPECT_FLOAT_EQ(r.a.P3, 92);
  EXPECT_FLOAT_EQ(r.a.P4, 90);
  EXPECT_FLOAT_EQ(r.a.P5, 62);
  EXPECT_FLOAT_EQ(r.a.P6, 60);
  EXPECT_FLOAT_EQ(r.a.Up_Cg, 80);
  EXPECT_FLOAT_EQ(r.a.Dn_Cg, 2.5f);
}

TEST(Monitor_Cases, EveryListEmptyDropsNothing) {
  using namespace monitor;
  test::Monitor_Tables tables;
  for (int style = 0; style < 4; ++style)
    for (int config = 0; config < 3; ++config) {
      Calc_Snapshot s = Monitor_Snapshot(style, config);
      s.switches.allow_empty_lists = true;
      for (int comp = 0; comp < 4; ++comp) s.controls[{Role::COMP, comp}].lines.clear();
      Monitor_Stubs stubs = Sound();
      Scripted_Dialogue dialogue;
      const Case_Run r = Run_Monitor_Case(s, stubs, dialogue);
      ASSERT_EQ(r.result, 1) << style << " " << config;
      EXPECT_FLOAT_EQ(r.a.P2, r.a.P1) << style << " " << config;
      EXPECT_FLOAT_EQ(r.a.P4, r.a.P3) << style << " " << config;
      EXPECT_FLOAT_EQ(r.a.P5, r.a.P6) << style << " " << config;
      EXPECT_FLOAT_EQ(r.a.P7, r.a.P6) << style << " " << config;
      EXPECT_EQ(r.a.V_Supply, 0);
      EXPECT_EQ(r.a.V_Outlet, 0);
      EXPECT_TRUE(std::find(stubs.calls.begin(), stubs.calls.end(), "pipe P2") == stubs.calls.end());
    }
}

// A station for one failure: the style, configuration and inlet, and what the stubs do.
struct Failure {
  int style, config;
  float p1;
  std::function<void(Monitor_Stubs&)> stub;
  int code;
};

// Stubs whose pipes of a diameter drop their own psi a Cfh and whose regulators of a row theirs;
// `oscillate`: the downstream pipe's inlet swings by that many psi from one solve to the next.
struct Heavy_Stubs : Monitor_Stubs {
  std::vector<std::pair<float, double>> pipe_k_of;
  std::map<int, double> reg_k_of;
  int oscillate = 0;
  int solves = 0;
  int Pipe_Flow(Pipe_Flow_Args& a) override {
    const int r = Monitor_Stubs::Pipe_Flow(a);
    if (r != 0) return r;
    double extra = 0;
    for (const auto& [d, k] : pipe_k_of)
      if (std::abs(a.D - d) < 0.001f) extra = (k - pipe_k) * a.Q;
    if (oscillate != 0 && std::abs(a.D - test::Down_ID) < 0.001f) extra += oscillate * (solves++ % 2);
    if (a.Unknown == "P2")
      a.P2 = std::max(a.P2 - extra, -double(a.Patm_Out));
    else
      a.P1 += extra;
    return 0;
  }
  int Reg_Capacity(std::string_view solve_for, int row, float& cg_out, double& q, float& p1, float& p2, float patm,
                   float pb, float tb, float sg, float t, float k, int& mode) override {
    const double saved = reg_k;
    if (const auto it = reg_k_of.find(row); it != reg_k_of.end()) reg_k = it->second;
    const int r = Monitor_Stubs::Reg_Capacity(solve_for, row, cg_out, q, p1, p2, patm, pb, tb, sg, t, k, mode);
    reg_k = saved;
    return r;
  }
};

TEST(Monitor_Cases, OneStationPerFailureCode) {
  using namespace monitor;
  test::Monitor_Tables tables;
  using test::Down_ID;
  using test::Dn_Row;
  using test::Inter_ID;
  using test::Outlet_ID;
  using test::Supply_ID;
  using test::Up_Row;
  auto fail_pipe = [](float d) { return [d](Monitor_Stubs& s) { s.failing_diameter = d; }; };
  auto fail_reg = [](int row) { return [row](Monitor_Stubs& s) { s.failing_row = row; }; };
  auto reg_k = [](double k) { return [k](Monitor_Stubs& s) { s.reg_k = k; }; };
  auto heavy = [](float d, double k) {
    return [d, k](Monitor_Stubs& s) { static_cast<Heavy_Stubs&>(s).pipe_k_of.push_back({d, k}); };
  };
  const Failure failures[] = {
      // A refused pipe solve in any section, the intermediate and downstream ones included.
      {0, 0, 100, fail_pipe(Supply_ID), -5},
      {0, 0, 100, fail_pipe(Inter_ID), -5},
      {0, 0, 100, fail_pipe(Down_ID), -5},
      {0, 0, 100, fail_pipe(Outlet_ID), -5},
      {1, 0, 100, fail_pipe(Inter_ID), -5},
      {2, 1, 100, fail_pipe(Down_ID), -5},
      {3, 2, 100, fail_pipe(Inter_ID), -5},
      {0, 0, 100, fail_reg(Up_Row), -4},
      {0, 0, 100, fail_reg(Dn_Row), -6},
      {1, 1, 100, fail_reg(Up_Row), -4},
      {1, 0, 100, fail_reg(Dn_Row), -6},
      {2, 0, 100, fail_reg(Up_Row), -4},
      {3, 2, 100, fail_reg(Dn_Row), -6},
      // Normal operation, downstream control.
      {0, 0, 44, nullptr, -10},
      {0, 0, 100, reg_k(0.03), -11},
      {0, 0, 100, heavy(Inter_ID, 0.025), -12},
      {0, 0, 100, heavy(Down_ID, 0.024), -13},
      {0, 0, 100, heavy(Down_ID, 0.0225), -14},
      // Upstream control.
      {0, 1, 44, nullptr, -20},
      {0, 1, 100, reg_k(0.03), -21},
      {0, 1, 100, heavy(Down_ID, 0.0275), -22},
      {0, 1, 100, heavy(Down_ID, 0.024), -23},
      {0, 1, 100, heavy(Inter_ID, 0.0225), -24},
      // The working monitor.
      {0, 2, 64, nullptr, -30},
      {0, 2, 100, reg_k(0.03), -31},
      {0, 2, 100, heavy(Inter_ID, 0.008), -32},
      {0, 2, 100, heavy(Down_ID, 0.0075), -33},
      // The failed regulator.
      {1, 0, 72, nullptr, -102},
      {1, 0, 100, heavy(Supply_ID, 0.014), -104},
      {1, 2, 100, heavy(Supply_ID, 0.01225), -106},
      {1, 1, 64, nullptr, -110},
      {1, 1, 100, reg_k(0.016), -112},
      {1, 1, 100, heavy(Down_ID, 0.0125), -113},
      {1, 1, 100, reg_k(0.001), -120},
      // Maximum capacity: no flow passes the working monitor's differential.
      {2, 2, 64, nullptr, -54},
  };
  for (const Failure& f : failures) {
    Heavy_Stubs stubs;
    stubs.reg_k = 0.003;
    if (f.stub) f.stub(stubs);
    Calc_Snapshot s = Monitor_Snapshot(f.style, f.config);
    s.Set_Text(Role::DAT, Inlet_Pressure, std::to_string(f.p1));
    Scripted_Dialogue dialogue;
    const Case_Run r = Run_Monitor_Case(s, stubs, dialogue, f.p1);
    EXPECT_EQ(r.result, f.code) << "style " << f.style << " configuration " << f.config << " inlet " << f.p1;
  }
  // The capacity search stops where normal operation no longer carries the flow: the
  // differentials once left unchecked after it (the working monitor's intermediate piping, -53;
  // the upstream-controlled station's downstream regulator, -121) hold at the capacity found.
  {
    Heavy_Stubs working;
    working.reg_k = 0.00001;
    working.pipe_k_of = {{Supply_ID, 0}, {Down_ID, 0}};
    Heavy_Stubs upstream;
    upstream.reg_k = 0.003;
    upstream.reg_k_of = {{Dn_Row, 0.0001}};
    for (auto& [config, stubs] : {std::pair<int, Heavy_Stubs&>{2, working}, std::pair<int, Heavy_Stubs&>{1, upstream}}) {
      Scripted_Dialogue dialogue;
      const Case_Run r = Run_Monitor_Case(Monitor_Snapshot(2, config), stubs, dialogue, 100);
      ASSERT_EQ(r.result, 1) << config;
      EXPECT_GT(r.a.Q_Out, 0) << config;
      EXPECT_GE(r.a.P4 - r.a.P5, r.a.Dn_Min_DP) << config;
    }
  }
  // A repetition that never settles is no solution.
  Heavy_Stubs swinging = [] {
    Heavy_Stubs h;
    h.reg_k = 0.003;
    h.oscillate = 1;
    return h;
  }();
  EXPECT_EQ(Run_Monitor_Case(0, 0, swinging).result, -2);
  // A configuration that is none of the three.
  for (int style = 0; style < 4; ++style) {
    Monitor_Stubs stubs = Sound();
    EXPECT_EQ(Run_Monitor_Case(style, -1, stubs).result, -2) << style;
  }
  // A run-time fault inside a case is its general error.
  struct Throwing : Monitor_Stubs {
    int Pipe_Flow(Pipe_Flow_Args&) override { throw std::runtime_error("solver fault"); }
  } throwing;
  EXPECT_EQ(Run_Monitor_Case(0, 0, throwing).result, -1);
}

TEST(Monitor_Cases, SetPressureOrder) {
  using namespace monitor;
  test::Monitor_Tables tables;
  struct Order {
    int style, config;
    const char* up;
    const char* dn;
    const char* message;
  } orders[] = {
      {0, 0, "30", "40", "The Upstream Set Pressure Must Be Greater Than The Downstream Set Pressure..."},
      {2, 2, "30", "40", "The Upstream Set Pressure Must Be Greater Than The Downstream Set Pressure..."},
      {3, 1, "70", "60", "The Upstream Set Pressure Must Be Less Than The Downstream Set Pressure..."},
      {0, 1, "60", "60", ""},  // equal set pressures pass
      {1, 0, "30", "40", ""},  // the failed case has no order
  };
  for (const Order& o : orders) {
    Calc_Snapshot s = Monitor_Snapshot(o.style, o.config);
    s.Set_Text(Role::DAT, Upstream_Set_Pressure, o.up);
    s.Set_Text(Role::DAT, Downstream_Set_Pressure, o.dn);
    Monitor_Stubs stubs = Sound();
    Scripted_Dialogue dialogue;
    const Case_Run r = Run_Monitor_Case(s, stubs, dialogue);
    EXPECT_EQ(r.refusal.message, o.message) << o.style << " " << o.config;
    if (*o.message) {
      EXPECT_EQ(r.refusal.focus, (Control_Ref{Role::DAT, Upstream_Set_Pressure}));
      EXPECT_EQ(r.refusal.tab, Upstream_Page);
    }
  }
}

TEST(Monitor_Cases, RequiredFactorThatCannotBeSolvedStaysEmpty) {
  test::Monitor_Tables tables;
  for (int config : {0, 1}) {
    Monitor_Stubs stubs = Sound();
    stubs.cg_result = -1;
    const Case_Run r = Run_Monitor_Case(0, config, stubs);
    ASSERT_EQ(r.result, 1);
    EXPECT_EQ(config == 0 ? r.a.Dn_Cg : r.a.Up_Cg, monitor::No_Factor);  // never the rated factor
    EXPECT_FLOAT_EQ(config == 0 ? r.a.Up_Cg : r.a.Dn_Cg, 80);
  }
}

// ---- the capacity searches ----------------------------------------------------------------------

TEST(Monitor_Search, PassesFromEachStartAndTheFlooredBracket) {
  using namespace monitor;
  struct Start {
    double high;
    int passes;
  } starts[] = {{1000000000.0, 11}, {9999999999.0, 12}};
  for (const Start& start : starts) {
    const Search_Outcome found = Stepped_Search(monitor::Capacity_Search(start.high, false), [](double q) {
      return q <= 6666.6;
    });
    EXPECT_EQ(found.passes, start.passes);
    EXPECT_LE(found.flow, 6666.6);
    EXPECT_GT(found.flow, 6666.6 - Tol_Flow);
    const Search_Outcome none =
        Stepped_Search(monitor::Capacity_Search(start.high, false), [](double) { return false; });
    EXPECT_EQ(none.end, Search_Outcome::End::None_Passed);
    EXPECT_EQ(none.flow, 0);
  }
  // A bracket whose low end would fall below 0: one step high, or at its failing sample for the
  // search over the supply and the working monitor.
  for (bool keep : {false, true}) {
    Scan_Policy p = Stepped_Scan_Policy(monitor::Capacity_Search(10.3, keep));
    p.lo = 0.3;
    p.pass_limit = 2;
    std::vector<double> tried;
    Scan_Search(p, [&](double x, double) {
      tried.push_back(x);
      return Scan_Trial::Over;
    });
    ASSERT_EQ(tried.size(), 2u);
    EXPECT_DOUBLE_EQ(tried[0], 0.3);
    EXPECT_NEAR(tried[1], keep ? 0.03 : 0.1, 1e-12);  // the second pass's first positive sample
  }
}

TEST(Monitor_Max, CapacityOfEachConfiguration) {
  using namespace monitor;
  test::Monitor_Tables tables;
  // Downstream or upstream control: the downstream regulator's outlet falls to the pressure its
  // piping needs at 60 / 0.009 Cfh.
  for (int config : {0, 1}) {
    Monitor_Stubs stubs = Sound();
    const Case_Run r = Run_Monitor_Case(2, config, stubs);
    ASSERT_EQ(r.result, 1) << config;
    EXPECT_LE(r.a.Q_Out, 6666.67);
    EXPECT_GT(r.a.Q_Out, 6666.67 - Tol_Flow);
    EXPECT_DOUBLE_EQ(r.a.Q_Required, 2000);
    EXPECT_NEAR(r.a.P6, 40, 1e-4);
    EXPECT_NEAR(r.a.P5, 40 + r.a.Q_Out * 0.001, 1e-3);
    if (config == 1) {  // walked back from P5 at the capacity
      EXPECT_NEAR(r.a.P4, r.a.P5 + r.a.Q_Out * 0.003, 1e-3);
      EXPECT_NEAR(r.a.P3, r.a.P4 + r.a.Q_Out * 0.001, 1e-3);
      EXPECT_FLOAT_EQ(r.a.Up_Cg, 2.5f);
    } else {
      EXPECT_FLOAT_EQ(r.a.Dn_Cg, 2.5f);
    }
  }
  // The working monitor: 10000 Cfh through the supply and the monitor, 4000 through the rest;
  // the station passes the smaller, its supply recalculated at it.
  Monitor_Stubs stubs = Sound();
  const Case_Run r = Run_Monitor_Case(2, 2, stubs);
  ASSERT_EQ(r.result, 1);
  EXPECT_LE(r.a.Q_Out, 4000);
  EXPECT_GT(r.a.Q_Out, 4000 - Tol_Flow);
  EXPECT_NEAR(r.a.P2, 100 - r.a.Q_Out * 0.001, 1e-3);
  EXPECT_FLOAT_EQ(r.a.P3, 60);
  EXPECT_FLOAT_EQ(r.a.Up_Cg, 80);
  EXPECT_FLOAT_EQ(r.a.Dn_Cg, 80);
}

TEST(Monitor_Max, AnImpassableIntermediatePipingIsTooMuchFlow) {
  using namespace monitor;
  // A flow the intermediate piping cannot pass leaves 0 absolute at its outlet: the search
  // narrows below it rather than handing the downstream regulator no inlet at all.
  test::Monitor_Tables tables;
  Heavy_Stubs stubs;
  stubs.reg_k = 0.003;
  stubs.pipe_k_of = {{test::Inter_ID, 0.005}};
  const Case_Run r = Run_Monitor_Case(2, 2, stubs);
  ASSERT_EQ(r.result, 1);
  EXPECT_GT(r.a.Q_Out, 0);
  EXPECT_NEAR(r.a.Q_Out, 20 / 0.009, Tol_Flow);
}

TEST(Monitor_Max, RoundTripThroughTheNormalCase) {
  using namespace monitor;
  // The capacity found carries in normal operation; a little more does not.
  test::Monitor_Tables tables;
  for (int config : {0, 1}) {
    Monitor_Stubs stubs = Sound();
    const double capacity = Run_Monitor_Case(2, config, stubs).a.Q_Out;
    for (double q : {capacity - 1, capacity + 1}) {
      Calc_Snapshot s = Monitor_Snapshot(0, config);
      s.Set_Text(Role::DAT, Required_Flow, std::to_string(q));
      Monitor_Stubs normal = Sound();
      Scripted_Dialogue dialogue;
      EXPECT_EQ(Run_Monitor_Case(s, normal, dialogue).result, q < capacity ? 1 : config == 0 ? -14 : -24) << config << " " << q;
    }
  }
}

TEST(Monitor_Max, NoFlowPassingIsNoCapacity) {
  // No capacity is no result: the code of what stopped the least flow (the driver refuses it
  // with that code's message), with the station left at rest.
  test::Monitor_Tables tables;
  for (int style : {2, 3}) {
    Monitor_Stubs stubs = Sound();
    const Case_Run r = Run_Monitor_Case(style, 0, stubs, 42);  // 42 psig cannot feed 40 plus a 5 psi differential
    ASSERT_EQ(r.result, -10);
    EXPECT_EQ(r.a.Q_Out, 0);
    EXPECT_FLOAT_EQ(r.a.P2, 42);
    EXPECT_NEAR(r.a.P3, 37, 1e-3);
    EXPECT_NEAR(r.a.P5, 32, 1e-3);
    EXPECT_FLOAT_EQ(r.a.P7, r.a.P5);
    EXPECT_EQ(r.a.V_Supply, 0);
    EXPECT_EQ(r.a.V_Up_Reg, 0);
    EXPECT_FLOAT_EQ(r.a.Dn_Cg, 0);
  }
}

TEST(Monitor_Max, VelocityLimitOfTheSupply) {
  using namespace monitor;
  // No pressure drop anywhere and only a 2.067 in supply pipe sized: 100 psig, 14.73 psia,
  // 60 F, base 14.73 psia and 519.67 R. V = Q x 0.05092958 x Pb x T / (P x D^2 x Tb).
  test::Monitor_Tables tables;
  for (Reg_Record& r : Prop_Tables().regulator) r.outlet_dia = 0;
  auto station = [](int style, const char* flow, bool sonic = false) {
    Calc_Snapshot s = Monitor_Snapshot(style, 0);
    s.switches.allow_empty_lists = true;
    s.switches.sonic_limit = sonic;
    s.Set_Text(Role::DAT, Elevation, "14.73");
    s.Set_Text(Role::DAT, Required_Flow, flow);
    s.controls[{Role::COMP, Supply_List}].lines = {test::Pipe_Line("2 STD", 50)};
    for (int comp = 1; comp < 4; ++comp) s.controls[{Role::COMP, comp}].lines.clear();
    return s;
  };
  Gas_Record gas = test::Station_Gas();
  Monitor_Stubs stubs;
  stubs.pipe_k = stubs.reg_k = 0;
  Scripted_Dialogue dialogue;
  const Case_Run at = Run_Monitor_Case(station(0, "100000"), stubs, dialogue, 100, gas);
  ASSERT_EQ(at.result, 1);
  EXPECT_NEAR(at.a.V_Supply, 153.04, 0.01);
  EXPECT_EQ(at.a.V_Up_Reg, -1);  // no outlet diameter
  Settings().Normal_Velocity_Limit = 200;
  const Case_Run limited = Run_Monitor_Case(station(3, "2000"), stubs, dialogue, 100, gas);
  ASSERT_EQ(limited.result, 1);
  EXPECT_LE(limited.a.Q_Out, 130681.8);
  EXPECT_GT(limited.a.Q_Out, 130681.8 - 5);
  // Without the limit the speed of sound holds the supply, whatever the sonic preference.
  const float c = Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, 519.67f, gas.Specific_Gravity);
  for (bool sonic_switch : {false, true}) {
    const Case_Run sonic = Run_Monitor_Case(station(2, "2000", sonic_switch), stubs, dialogue, 100, gas);
    ASSERT_EQ(sonic.result, 1);
    EXPECT_NEAR(sonic.a.Q_Out, 100000 * c / 153.04, 100000 * c / 153.04 * 1e-4) << sonic_switch;
  }
}

}  // namespace
}  // namespace kx
