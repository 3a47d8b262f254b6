// The Pipe Tap calculation on snapshots of its screen: the checks in order, the choked limit,
// each quantity solved for recovering the inputs that gave it, and the equivalent pipe.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/number_entry.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/tap_calc.h"
#include "tables/engine/prop_tables.h"
#include "pipe/snapshot_test_support.h"
#include "tests/support/hostile_inputs.h"

namespace kx {
namespace {

using test::Quiet_Dialogue;
using test::Text_Of;
Gas_Record Gas() { return test::Example_Gas(); }
double Number_Of(const Calc_Outcome& out, int dat) { return test::Number_Of(out, Role::DAT, dat); }

class Tap_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.pipe.resize(1);
    Pipe_Record r;
    r.code.Set_Plain("2 STD");
    r.od = 2.375f;
    r.wall = 0.154f;
    r.id = 2.067f;
    r.roughness = 0.0018f;
    r.efficiency = 100;
    t.pipe.push_back(r);
    t.pipe_count = 1;
    t.pipe_loaded = true;
    Settings().Normal_Velocity_Limit = 200;
    Settings().Velocity_Limit_Units = "Feet/sec";
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  // A half-inch tap on a 60 psia main, 10 psi drop, 60 F, shape factor 0.9, solving the flow;
  // the equivalent pipe is 2 in Weymouth.
  static Calc_Snapshot Case(int solve_for = tap::Flow) {
    Calc_Snapshot s;
    s.decimals.assign(103, 6);
    s.solve_for = solve_for;
    const std::pair<int, const char*> units[] = {{0, "Inches"},     {1, "Cfh"},     {2, "Psi (Abs)"},
                                                 {4, "Feet"},       {5, "Fahrenheit"}, {6, "Decimal"},
                                                 {101, "Ft/sec"},   {102, "Feet"}};
    for (auto [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
    const std::pair<int, const char*> values[] = {{0, "0.5"}, {1, "0"},  {2, "60"}, {3, "10"},
                                                  {4, "0"},   {5, "60"}, {6, "0.9"}};
    for (auto [i, v] : values) s.Set_Text(Role::DAT, i, v);
    s.Set(Role::LST, tap::Equation, {.text = "Weymouth", .code = 4});
    s.Set_Text(Role::LST, tap::Pipe_Size, "2 STD");
    return s;
  }
  Tap_Run Run(const Calc_Snapshot& s, const Gas_Record& g = Gas()) { return Run_Tap(s, g, dialogue); }

  Quiet_Dialogue dialogue;
};

TEST_F(Tap_Calc, ChecksInOrderWithTheirFields) {
  using namespace tap;
  struct Row {
    int dat;
    const char* text;
    int solve_for;
    const char* message;
    int focus;
  };
  const Row rows[] = {
      {0, "0", 1, "Unacceptable Tap Diameter Value...", 0},
      {1, "0", 0, "Unacceptable Flow Value...", 1},
      {2, "0", 1, "Unacceptable Line Pressure Value...", 2},
      {2, "-5", 3, "Unacceptable Line Pressure Value...", 2},  // in every mode
      {3, "0", 1, "Unacceptable Pressure Drop Value...", 3},
      // A drop as large as the main's absolute pressure leaves no gas downstream.
      {3, "60", 6, "Unacceptable Pressure Drop Value...", 3},
      {3, "75", 1, "Unacceptable Pressure Drop Value...", 3},
      {5, "-500", 1, "Unacceptable Flowing Temperature Value...", 5},
      {6, "0", 1, "Unacceptable Shape Factor Value...", 6},
  };
  for (const Row& r : rows) {
    Calc_Snapshot s = Case(r.solve_for);
    s.Set_Text(Role::DAT, Flow, "1000");
    s.Set_Text(Role::DAT, r.dat, r.text);
    const Tap_Run out = Run(s);
    EXPECT_EQ(out.message, r.message) << r.dat << " " << r.text;
    ASSERT_TRUE(out.focus) << r.message;
    EXPECT_EQ(*out.focus, (Control_Ref{Role::DAT, r.focus})) << r.message;
  }
  // The field solved for needs no value.
  Calc_Snapshot s = Case(Flow);
  s.Set_Text(Role::DAT, Flow, "");
  EXPECT_EQ(Run(s).status, Calc_Outcome::Status::Done);

  Gas_Record no_base = Gas();
  no_base.Base_Temperature = 0;
  EXPECT_EQ(Run(Case(), no_base).message, "Unacceptable Base Temperature Value...");
  Gas_Record entered_z = Gas();
  entered_z.ZF_Method = 11;
  EXPECT_NE(Run(Case(), entered_z).message.find("Not Supported By This Calculation Routine"), std::string::npos);
}

TEST_F(Tap_Calc, EachQuantitySolvedRecoversItsInput) {
  using namespace tap;
  const Tap_Run flow = Run(Case(Flow));
  ASSERT_EQ(flow.status, Calc_Outcome::Status::Done) << flow.message;
  const double q = Number_Of(flow, Flow);
  EXPECT_GT(q, 1000);
  EXPECT_EQ(Text_Of(flow, Flow_Mode), "Sub-Critical / Non-Choked");
  const std::string q_text = Format_Value(q, 6);

  Calc_Snapshot d = Case(Diameter);
  d.Set_Text(Role::DAT, Flow, q_text);
  d.Set_Text(Role::DAT, Diameter, "");
  EXPECT_NEAR(Number_Of(Run(d), 0), 0.5, 1e-4);

  // The drop to its digits, here and nearer the critical ratio (27 psi of 60 psia), where the
  // expansion factor's repetition moves most at each step.
  for (const char* drop : {"10", "27"}) {
    Calc_Snapshot forward = Case(Flow);
    forward.Set_Text(Role::DAT, Pressure_Drop, drop);
    const std::string flow_text = Format_Value(Number_Of(Run(forward), Flow), 6);
    Calc_Snapshot dp = Case(Pressure_Drop);
    dp.Set_Text(Role::DAT, Flow, flow_text);
    dp.Set_Text(Role::DAT, Pressure_Drop, "");
    EXPECT_NEAR(Number_Of(Run(dp), 3), std::atof(drop), 2e-6) << drop;
  }

  Calc_Snapshot e = Case(Shape_Factor);
  e.Set_Text(Role::DAT, Flow, q_text);
  e.Set_Text(Role::DAT, Shape_Factor, "");
  EXPECT_NEAR(Number_Of(Run(e), 6), 0.9, 1e-4);

  // The equivalent 2 in pipe passes the same flow with the same drop: a positive length, and
  // the message only when the pipe is unknown.
  EXPECT_GT(Number_Of(flow, Pipe_Length), 0);
  EXPECT_TRUE(dialogue.told.empty());
}

TEST_F(Tap_Calc, ChokedLimitOfTheTap) {
  using namespace tap;
  // rc = (2/(k+1))^(k/(k-1)) = 0.5457 at k = 1.3.
  const double rc = std::pow(2 / 2.3, 1.3 / 0.3);
  EXPECT_NEAR(rc, 0.5457, 5e-5);
  // At the choked maximum the downstream pressure is rc P1, and the flow is choked.
  double q = 0, d = 0.5, p2 = rc * 60, e = 0.9;
  ASSERT_EQ(Calc_Puncture_Flow("Q", q, d, 60, p2, 519.67, 14.73, 519.67, 0.6, 1.3, e), 1);
  double solved = 0;
  EXPECT_EQ(Calc_Puncture_Flow("P2", q, d, 60, solved, 519.67, 14.73, 519.67, 0.6, 1.3, e), 1);
  EXPECT_DOUBLE_EQ(solved, rc * 60);

  // A drop beyond the critical one: the flow is the choked one, whatever the drop.
  Calc_Snapshot s = Case(Flow);
  s.Set_Text(Role::DAT, Pressure_Drop, "40");
  const Tap_Run choked = Run(s);
  EXPECT_EQ(Text_Of(choked, Flow_Mode), "Critical / Choked");
  EXPECT_NEAR(Number_Of(choked, Flow), q, q * 1e-5);

  // Solving the drop for more than the tap can pass is refused at the flow; just below it,
  // the drop comes out sub-critical at almost the critical drop.
  Calc_Snapshot over = Case(Pressure_Drop);
  over.Set_Text(Role::DAT, Flow, Format_Value(q * 1.01, 3));
  const Tap_Run refused = Run(over);
  EXPECT_EQ(refused.message, "Error Calculating Pressure Drop - Flow Rate Exceeds Critical Flow Value...");
  EXPECT_EQ(*refused.focus, (Control_Ref{Role::DAT, Flow}));
  // The critical flow as its field of three decimals shows it, up to half a digit above, is the
  // critical flow (its drop was refused as exceeding it); beyond that it exceeds it.
  for (const double above : {0.0004, 0.0006}) {
    Calc_Snapshot shown = Case(Pressure_Drop);
    shown.decimals[Flow] = 3;
    shown.Set_Text(Role::DAT, Flow, Format_Value(Number_Of(choked, Flow) + above, 7));
    const Tap_Run run = Run(shown);
    if (above < 0.0005) {
      ASSERT_TRUE(run.Done()) << run.message;
      EXPECT_EQ(Text_Of(run, Flow_Mode), "Critical / Choked");
      EXPECT_NEAR(Number_Of(run, Pressure_Drop), 60 * (1 - rc), 1e-5);
    } else {
      EXPECT_EQ(run.message, "Error Calculating Pressure Drop - Flow Rate Exceeds Critical Flow Value...");
    }
  }
  Calc_Snapshot under = Case(Pressure_Drop);
  under.Set_Text(Role::DAT, Flow, Format_Value(q * 0.999, 3));
  const Tap_Run below = Run(under);
  EXPECT_EQ(Text_Of(below, Flow_Mode), "Sub-Critical / Non-Choked");
  EXPECT_NEAR(Number_Of(below, Pressure_Drop), 60 * (1 - rc), 1.5);
}

TEST_F(Tap_Calc, AtmosphereAndEquivalentPipe) {
  using namespace tap;
  // A gauge line pressure adds the atmosphere of the elevation; an absolute one adds none, beside
  // the same atmosphere.
  Gas_Record g = Gas();
  g.Patm_Method = 1;
  Calc_Snapshot gauge = Case(Flow);
  gauge.Set_Text(Role::UNIT_LST, Line_Pressure, "Psi");
  const Tap_Run with_atm = Run(gauge, g);
  EXPECT_GT(with_atm.Atm_Pressure, 14);
  EXPECT_GT(Number_Of(with_atm, Flow), Number_Of(Run(Case(Flow), g), 1));
  EXPECT_EQ(Run(Case(Flow), g).Atm_Pressure, with_atm.Atm_Pressure);
  // An entered atmospheric pressure is a pressure in the field's unit.
  g.Patm_Method = 11;
  gauge.Set_Text(Role::UNIT_LST, Elevation, "Psi (Abs)");
  gauge.Set_Text(Role::DAT, Elevation, "14.2");
  EXPECT_FLOAT_EQ(Run(gauge, g).Atm_Pressure, 14.2f);
  gauge.Set_Text(Role::DAT, Elevation, "-1");
  EXPECT_EQ(Run(gauge, g).message, "Unacceptable Atmospheric Pressure Value...");

  // An unknown pipe, no equation, or a length beyond the field's digits (a pinhole tap beside
  // the 2 in pipe needs some 1E+14 ft): told once, and the tap's results still shown.
  for (int variant : {0, 1, 2}) {
    dialogue.told.clear();
    Calc_Snapshot s = Case(Flow);
    if (variant == 0) s.Set_Text(Role::LST, Pipe_Size, "NO SUCH PIPE");
    if (variant == 1) s.Set(Role::LST, Equation, {.text = "", .code = -1});
    if (variant == 2) s.Set_Text(Role::DAT, Diameter, "0.001");
    const Tap_Run out = Run(s);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Done);
    EXPECT_EQ(dialogue.told, std::vector<std::string>{"Error Calculating Equivalent Length"});
    EXPECT_EQ(out.Result(Role::DAT, Pipe_Length), nullptr);
    EXPECT_GT(Number_Of(out, Flow), 0);
    EXPECT_FALSE(Text_Of(out, Flow_Mode).empty());
  }
}

// Hostile values in each input of each quantity solved for: a refusal, the calculation error,
// or results that are all usable numbers, a solved tap, flow or drop above zero.
TEST_F(Tap_Calc, HostileInputsNeverShowAnUnusableResult) {
  using namespace tap;
  const Tap_Run flow = Run(Case(Flow));
  ASSERT_EQ(flow.status, Calc_Outcome::Status::Done) << flow.message;
  std::vector<Control_Ref> inputs;
  for (int i = 0; i <= 6; ++i) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (int unknown : {0, 1, 3}) {
    Calc_Snapshot s = Case(unknown);
    s.Set_Text(Role::DAT, Flow, Format_Value(Number_Of(flow, Flow), 6));
    cases.push_back({"solving " + std::to_string(unknown), s,
                     [this](const Calc_Snapshot& x) -> Calc_Outcome { return Run(x); }, inputs,
                     {{Role::DAT, unknown}}});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
