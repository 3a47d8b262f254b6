// The cone meter calculation on snapshots of its screen: the units it converts, each method
// end to end with its inverses, the checks in their order, the size warning, and early ends
// of the equation that show no results.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/cone_calc.h"
#include "meters/engine/cone_meter.h"
#include "meters/engine/meter_ranges.h"
#include "meters/meter_fixture.h"
#include "support/scripted_dialogue.h"
#include "support/scripted_messenger.h"
#include "support/hostile_inputs.h"
#include "support/show_found.h"

namespace kx {

namespace {

// The 4-inch cone meter of the equation tests as an engineer types it: 3-inch cone, 50 in H2O,
// 185.3 psig with an entered atmosphere of 14.7 psia, 60 F, entered compressibilities.
Calc_Snapshot Cone_Case(int method, int solve_for) {
  using namespace cone;
  Calc_Snapshot s;
  s.decimals.assign(104, 4);
  s.solve_for = solve_for;
  s.Set(Role::LST, Method, {.code = method});
  s.Set_Text(Role::DAT_LST, Tube, "4.026");
  const std::pair<int, const char*> values[] = {{0, "0.8"},  {1, "3"},  {2, "50"},  {3, "0"},  {4, "185.3"},
                                                {5, "14.7"}, {6, "60"}, {7, "0.998"}, {8, "0.97"}, {9, "60"},
                                                {10, "60"},  {11, "0"}, {12, "0"},  {13, "1"}};
  for (const auto& [dat, text] : values) s.Set_Text(Role::DAT, dat, text);
  const std::pair<int, const char*> units[] = {{0, "Inches"},     {2, "Inches H2O"}, {3, "Cfh"},
                                               {4, "Psi"},        {5, "Psi (Abs)"},  {6, "Fahrenheit"},
                                               {9, "Fahrenheit"}, {11, "In/in-F"},   {101, "Ft/sec"}};
  for (const auto& [u, text] : units) s.Set_Text(Role::UNIT_LST, u, text);
  return s;
}

Gas_Record Gas() {
  Gas_Record g = test::Natural_Gas(ZF_Entered, 0);
  g.Patm_Method = 11;
  return g;
}

double Result(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  if (!r) {
    ADD_FAILURE() << "no result in DAT " << dat;
    return 0;
  }
  return Text_To_Value(r->text);
}

// The equation's inputs for that case, as the screen converts them.
Cone_Inputs Direct(int method, int solve_for) {
  Cone_Inputs in;
  in.Solve_For = solve_for;
  in.Method = method;
  in.D = 4.026f;
  in.d = 3.0f;
  in.DP = 50 / 27.707f;
  in.Pf = 200;
  in.Tf = in.Tr_Cone = in.Tr_Tube = 519.67f;
  in.Patm = 14.7f;
  in.Gas = Gas();
  in.Zb = 0.998f;
  in.Zf = 0.97f;
  in.Cd = 0.8f;
  in.MF = 1.0f;
  return in;
}

TEST(ConeCalc, EachMethodSolvesTheEquationOnConvertedInputsAndItsInverses) {
  using namespace cone;
  for (int method : {Cone_Adiabatic, Cone_V_Cone, Cone_Wafer_Cone}) {
    test::Scripted_Messenger msg;
    Scripted_Dialogue d;
    const Cone_Run q = Run_Cone(Cone_Case(method, Cone_Solve_Flow), Gas(), d);
    ASSERT_TRUE(q.Done()) << q.message;
    const Cone_Outcome direct = Eq_McCrometer(Direct(method, Cone_Solve_Flow), test::Boxes());
    const double flow = Result(q, Flow);
    EXPECT_NEAR(flow, direct.Q, direct.Q * 2e-6) << method;
    EXPECT_NEAR(Result(q, Tube_Velocity), direct.V_Tube, 1e-3);
    EXPECT_NEAR(Result(q, Throat_Velocity), direct.V_Throat, 1e-3);
    ASSERT_TRUE(q.Result(Role::DAT, Detail));
    EXPECT_EQ(q.Result(Role::DAT, Detail)->text, direct.Detail);

    Calc_Snapshot back = Cone_Case(method, Cone_Solve_Differential);
    back.Set_Text(Role::DAT, Flow, Format_Value(flow, 4));
    const Cone_Run dp = Run_Cone(back, Gas(), d);
    ASSERT_TRUE(dp.Done()) << dp.message;
    EXPECT_NEAR(Result(dp, Differential), 50, 0.01) << method;
    back.solve_for = Cone_Solve_Diameter;
    back.Set_Text(Role::DAT, Cone_Diameter, "");
    const Cone_Run cone = Run_Cone(back, Gas(), d);
    ASSERT_TRUE(cone.Done()) << cone.message;
    EXPECT_NEAR(Result(cone, Cone_Diameter), 3, 2e-3) << method;
    // A 3-inch cone is 75 % of the run: outside the adiabatic method's range only.
    EXPECT_EQ(d.told.size(), method == Cone_Adiabatic ? 1u : 0u) << method;
    EXPECT_TRUE(msg.Shown().empty());
  }
}

// A cone the tube barely holds (99.5 % of its bore) gives a flow; asked for the cone of that
// flow, the size search finds it beyond the 99 % its first span covers.
TEST(ConeCalc, ACaseOfACone99PercentOfTheTubeHasItsConeBack) {
  using namespace cone;
  for (const char* cone_size : {"4.0069", "4.02"}) {
    SCOPED_TRACE(cone_size);
    Scripted_Dialogue d;
    Calc_Snapshot forward = Cone_Case(Cone_V_Cone, Cone_Solve_Flow);
    forward.Set_Text(Role::DAT, Cone_Diameter, cone_size);
    const Cone_Run q = Run_Cone(forward, Gas(), d);
    ASSERT_TRUE(q.Done()) << q.message;
    Calc_Snapshot back = Cone_Case(Cone_V_Cone, Cone_Solve_Diameter);
    back.Set_Text(Role::DAT, Flow, q.Result(Role::DAT, Flow)->text);
    back.Set_Text(Role::DAT, Cone_Diameter, "");
    const Cone_Run cone = Run_Cone(back, Gas(), d);
    ASSERT_TRUE(cone.Done()) << cone.message << (d.told.empty() ? "" : d.told[0]);
    EXPECT_NEAR(Result(cone, Cone_Diameter), std::atof(cone_size), 1e-4);
  }
}

TEST(ConeCalc, ChecksInTheirOrderWithTheirFocus) {
  using namespace cone;
  struct Row {
    int solve_for;
    Role role;
    int index;
    const char* text;
    const char* message;
    Control_Ref focus;
  };
  const Control_Ref none{Role::CMD, -1};
  const std::vector<Row> rows = {
      {3, Role::DAT, Z_Base, "0", "Unacceptable Base Compressibility Value...", {Role::DAT, Z_Base}},
      {3, Role::DAT, Z_Flowing, "", "Unacceptable Flowing Compressibility Value...", {Role::DAT, Z_Flowing}},
      {0, Role::DAT, Cone_Diameter, "3", "No Item Selected For Calculation...", none},
      {3, Role::DAT_LST, Tube, "", "Unacceptable Run Size Value...", {Role::DAT_LST, Tube}},
      {3, Role::DAT, Cone_Diameter, "0", "Unacceptable Cone Diameter Size Value...", {Role::DAT, Cone_Diameter}},
      {3, Role::DAT, Cone_Diameter, "4.026", "Unacceptable Cone Diameter Size Value...", {Role::DAT, Cone_Diameter}},
      {3, Role::DAT, Differential, "-1", "Unacceptable Differential Value...", {Role::DAT, Differential}},
      {2, Role::DAT, Flow, "0", "Unacceptable Flow Value...", {Role::DAT, Flow}},
      // No coefficient or no factor passes no flow: nothing to solve, not a calculation error.
      {3, Role::DAT, Coefficient, "0", "Unacceptable Meter Coefficient Value...", {Role::DAT, Coefficient}},
      {3, Role::DAT, Meter_Factor, "0", "Unacceptable Meter Factor Value...", {Role::DAT, Meter_Factor}},
      // The screen shows no choked flow. A coefficient of 800 would pass the gas through the
      // throat faster than sound; so would ten million Cfh through any cone of the tube.
      {3, Role::DAT, Coefficient, "800", "Unacceptable Meter Coefficient Value - The Throat Velocity Would Exceed The Sonic Velocity...",
       {Role::DAT, Coefficient}},
      {1, Role::DAT, Flow, "1e7", "Unacceptable Flow Value - The Throat Velocity Would Exceed The Sonic Velocity...",
       {Role::DAT, Flow}},
      {3, Role::DAT, Temperature, "-460", "Unacceptable Flowing Temperature Value...", {Role::DAT, Temperature}},
      {3, Role::DAT, Pressure, "-14.7", "Unacceptable Static Pressure Value...", {Role::DAT, Pressure}},
  };
  for (const Row& r : rows) {
    Scripted_Dialogue d;
    Calc_Snapshot in = Cone_Case(Cone_V_Cone, r.solve_for);
    in.Set_Text(r.role, r.index, r.text);
    const Cone_Run out = Run_Cone(in, Gas(), d);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << r.message;
    EXPECT_EQ(out.message, r.message);
    EXPECT_EQ(out.focus.value_or(none), r.focus) << r.message;
  }
  Scripted_Dialogue d;
  EXPECT_EQ(Run_Cone(Cone_Case(-1, 3), Gas(), d).message, "No Calculation Method Selected...");
  // A cone as wide as the tube is no input, but any cone may be solved for.
  Calc_Snapshot solved = Cone_Case(Cone_V_Cone, Cone_Solve_Diameter);
  solved.Set_Text(Role::DAT, Cone_Diameter, "4.026");
  solved.Set_Text(Role::DAT, Flow, "100000");
  test::Scripted_Messenger msg;
  EXPECT_NE(Run_Cone(solved, Gas(), d).status, Calc_Outcome::Status::Refused);
  // An absolute static pressure adds no atmosphere, and the site's is the one beside it.
  Calc_Snapshot absolute = Cone_Case(Cone_V_Cone, Cone_Solve_Flow);
  absolute.Set_Text(Role::UNIT_LST, Pressure, "Psi (Abs)");
  const float atmosphere = Run_Cone(Cone_Case(Cone_V_Cone, Cone_Solve_Flow), Gas(), d).Atm_Pressure;
  EXPECT_GT(atmosphere, 0);
  EXPECT_EQ(Run_Cone(absolute, Gas(), d).Atm_Pressure, atmosphere);
}

TEST(ConeCalc, AnEarlyEndOfTheEquationShowsNoResults) {
  using namespace cone;
  Scripted_Dialogue d;
  // No cone in the tube passes a flow this large: its message, and nothing shown.
  {
    test::Scripted_Messenger msg;
    Calc_Snapshot huge = Cone_Case(Cone_V_Cone, Cone_Solve_Diameter);
    huge.Set_Text(Role::DAT, Flow, "1E+09");
    const Cone_Run out = Run_Cone(huge, Gas(), d);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Stopped);
    EXPECT_TRUE(out.results.empty());
    // Told through the run's dialogue, not the messenger.
    EXPECT_TRUE(msg.Shown().empty());
    ASSERT_EQ(d.told.size(), 1u);
    EXPECT_NE(d.told[0].find("A Cone Size Could Not Be Found"), std::string::npos);
    EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, Flow}));
  }
  // A differential the flow asks more of than the cone at 20 psi gives: its message, nothing
  // shown, and the user sent to the flow.
  {
    Calc_Snapshot far = Cone_Case(Cone_V_Cone, Cone_Solve_Differential);
    far.Set_Text(Role::DAT, Flow, "2E+06");
    far.Set_Text(Role::DAT, Pressure, "20");
    d.told.clear();
    const Cone_Run out = Run_Cone(far, Gas(), d);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Stopped);
    EXPECT_TRUE(out.results.empty());
    ASSERT_EQ(d.told.size(), 1u);
    EXPECT_NE(d.told[0].find("Did Not Converge"), std::string::npos);
    EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, Flow}));
  }
  // The real-gas question declined (the script runs out: No).
  {
    test::Scripted_Messenger msg;
    Gas_Record real = Gas();
    real.Real_Gas_Flag = 1;
    d.asked.clear();
    const Cone_Run out = Run_Cone(Cone_Case(Cone_V_Cone, Cone_Solve_Flow), real, d);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Stopped);
    EXPECT_TRUE(out.results.empty());
    ASSERT_EQ(d.asked.size(), 1u);
    EXPECT_NE(d.asked[0].find("Indicated To Be A Real Gas Value"), std::string::npos);
    EXPECT_TRUE(msg.Shown().empty());
  }
}

// Answers every range question Yes, so that each run goes as far as it can.
struct Yes_Dialogue : Calc_Dialogue {
  bool Ask(const Msg_Request&) override { return true; }
  void Tell(const Msg_Request&) override {}
};

// Hostile values in each input of each quantity solved for: a refusal, the calculation error,
// or results that are all usable numbers, with a solved cone, differential or flow above zero.
TEST(ConeCalc, HostileInputsNeverShowAnUnusableResult) {
  using namespace cone;
  test::Scripted_Messenger msg;
  for (int i = 0; i < 100000; ++i) msg.Answer(Msg_Answer::Yes);
  Yes_Dialogue d;
  std::vector<Control_Ref> inputs = {{Role::DAT_LST, Tube}};
  for (int i = 0; i <= 13; ++i) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  const Cone_Run q = Run_Cone(Cone_Case(0, Cone_Solve_Flow), Gas(), d);
  ASSERT_TRUE(q.Done()) << q.message;
  for (int solve_for : {Cone_Solve_Diameter, Cone_Solve_Differential, Cone_Solve_Flow}) {
    Calc_Snapshot s = Cone_Case(0, solve_for);
    if (solve_for != Cone_Solve_Flow) s.Set_Text(Role::DAT, Flow, q.Result(Role::DAT, Flow)->text);
    cases.push_back({"solving " + std::to_string(solve_for), s,
                     [&d](const Calc_Snapshot& in) -> Calc_Outcome { return Run_Cone(in, Gas(), d); }, inputs,
                     {{Role::DAT, solve_for}}});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
