// The ultrasonic meter calculation: the velocity relation V = 0.05092958 Q Pb T Zf /
// (P D^2 Tb Zb) solved for each of its four quantities, an actual flow, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/calc_outcome.h"
#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "meter_fixture.h"
#include "meters/engine/ultrasonic_calc.h"
#include "support/hostile_inputs.h"

namespace kx {
namespace {

struct Quiet : Calc_Dialogue {
  bool Ask(const Msg_Request&) override { return true; }
  void Tell(const Msg_Request&) override {}
};

class UltraSonic_Calc : public ::testing::Test {
 protected:
  // An 8-inch meter (7.981 in bore) at 500 psig over an entered 14.48 psia, 60 F, 100 ft/s.
  static Calc_Snapshot Line(int solve_for) {
    Calc_Snapshot in;
    in.solve_for = solve_for;
    in.Set(Role::LST, usm::Method, {.text = "", .code = 0});
    in.Set_Text(Role::DAT_LST, usm::Diameter, "7.981");
    in.Set_Text(Role::UNIT_LST, usm::Diameter, "Inches");
    auto value = [&](int dat, const char* text, const char* unit) {
      in.Set_Text(Role::DAT, dat, text);
      if (unit) in.Set_Text(Role::UNIT_LST, dat, unit);
    };
    value(usm::Pressure, "500", "Psi");
    value(usm::Flow, "", "Cfh");
    value(usm::Velocity, "100", "Ft/sec");
    value(usm::Elevation, "14.48", "Psi (Abs)");
    value(usm::Temperature, "60", "Fahrenheit");
    value(usm::Z_Base, "1", nullptr);
    value(usm::Z_Flowing, "1", nullptr);
    return in;
  }
  Rated_Meter_Run Run(const Calc_Snapshot& in) { return Run_UltraSonic(in, gas, dialogue); }
  static double Number(const Rated_Meter_Run& r, Role role, int index) {
    const Result_Text* t = r.Result(role, index);
    return t ? Text_To_Value(t->text) : std::nan("");
  }
  // Q = V P D^2 Tb Zb / (0.05092958 Pb T Zf), scfh.
  static double Flow_Of(double v, double p_abs, double d, double z = 1) {
    return v * p_abs * d * d * 519.67 / (0.05092958 * 14.73 * 519.67 * z);
  }

  Gas_Record gas = [] {
    Gas_Record g = test::Natural_Gas(ZF_Entered);
    g.Patm_Method = 11;
    return g;
  }();
  Quiet dialogue;
};

TEST_F(UltraSonic_Calc, EachQuantitySolvesFromTheOtherThree) {
  using namespace usm;
  const double q = Flow_Of(100, 514.48, 7.981);
  const Rated_Meter_Run flow = Run(Line(Flow));
  ASSERT_TRUE(flow.Done()) << flow.message;
  EXPECT_NEAR(Number(flow, Role::DAT, Flow), q, q * 1e-5);
  struct Case {
    int solved;
    Role role;
    double expected;
  };
  for (const Case& c : {Case{Velocity, Role::DAT, 100}, Case{Diameter, Role::DAT_LST, 7.981}, Case{Pressure, Role::DAT, 500}}) {
    Calc_Snapshot in = Line(c.solved);
    in.Set_Text(Role::DAT, Flow, flow.Result(Role::DAT, Flow)->text);
    if (c.solved == Diameter) in.Set_Text(Role::DAT_LST, Diameter, "");
    if (c.solved == Pressure) in.Set_Text(Role::DAT, Pressure, "");
    const Rated_Meter_Run r = Run(in);
    ASSERT_TRUE(r.Done()) << r.message;
    EXPECT_NEAR(Number(r, c.role, c.solved), c.expected, c.expected * 1e-4) << c.solved;
  }
  // A pressure solved with the compressibility of its own pressure settles over passes.
  gas.ZF_Method = ZF_GPSA;
  Calc_Snapshot p = Line(Pressure);
  p.Set_Text(Role::DAT, Flow, flow.Result(Role::DAT, Flow)->text);
  const Rated_Meter_Run settled = Run(p);
  ASSERT_TRUE(settled.Done());
  const double psig = Number(settled, Role::DAT, Pressure);
  EXPECT_LT(psig, 500);  // a real gas packs more into the bore
  EXPECT_NEAR(Flow_Of(100, psig + 14.48, 7.981, settled.Zf) / settled.Zb, q, q * 0.001);
  // The same flow at a tenth of the velocity needs 3,303 psig, where the compressibility falls
  // fast with the pressure: the passes settle all the same, and the pressure carries the flow.
  // At a fiftieth the gas packs in faster than its pressure rises, and the passes swing without
  // settling: the pressure is bracketed (9,779 psig, past the correlation's range as the user
  // accepts it), and it carries the flow too.
  p.Set_Text(Role::DAT, Velocity, "10");
  const Rated_Meter_Run dense = Run(p);
  ASSERT_TRUE(dense.Done()) << dense.message;
  const double dense_psig = Number(dense, Role::DAT, Pressure);
  EXPECT_GT(dense_psig, 3000);
  EXPECT_NEAR(Flow_Of(10, dense_psig + 14.48, 7.981, dense.Zf) / dense.Zb, q, q * 0.001);
  p.Set_Text(Role::DAT, Velocity, "2");
  const Rated_Meter_Run denser = Run(p);
  ASSERT_TRUE(denser.Done()) << denser.message;
  const double denser_psig = Number(denser, Role::DAT, Pressure);
  EXPECT_GT(denser_psig, 9000);
  EXPECT_NEAR(Flow_Of(2, denser_psig + 14.48, 7.981, denser.Zf) / denser.Zb, q, q * 1e-5);
}

// An actual flow is the bore's volume rate itself: Q = V D^2 / 0.05092958.
TEST_F(UltraSonic_Calc, AnActualFlowIsTakenAtBaseConditions) {
  using namespace usm;
  Calc_Snapshot in = Line(Flow);
  in.Set(Role::CK, Actual, {.checked = true});
  const Rated_Meter_Run r = Run(in);
  ASSERT_TRUE(r.Done());
  EXPECT_NEAR(Number(r, Role::DAT, Flow), 100 * 7.981 * 7.981 / 0.05092958, 1);
  // With the pressure as the unknown it would be reset to the base every pass: refused.
  in.solve_for = Pressure;
  in.Set_Text(Role::DAT, Flow, "1000000");
  const Rated_Meter_Run p = Run(in);
  EXPECT_EQ(p.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(p.focus, (Control_Ref{Role::CK, Actual}));
  EXPECT_FALSE(p.Result(Role::DAT, Pressure));
}

TEST_F(UltraSonic_Calc, ChecksComeInTheirOrder) {
  using namespace usm;
  struct Case {
    Role role;
    int index;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {Role::DAT_LST, Diameter, "", "Unacceptable Inside Diameter Value..."},
      // No velocity passes no gas: no flow, bore or pressure to solve from it.
      {Role::DAT, Velocity, "0", "Unacceptable Velocity Value..."},
      {Role::DAT, Temperature, "-460", "Unacceptable Flowing Temperature Value..."},
      {Role::DAT, Pressure, "-15", "Unacceptable Pressure Value..."},
      // The gas in the meter is never faster than sound (1,390 ft/s at 60 F).
      {Role::DAT, Velocity, "2000", "Unacceptable Velocity Value - The Gas Velocity Would Exceed The Sonic Velocity..."},
      {Role::DAT, Elevation, "-1", "Unacceptable Pressure Value..."},  // the pressure over it goes below 0 first
      {Role::DAT, Z_Base, "0", "Unacceptable Base Compressibility Value..."},
      {Role::DAT, Z_Flowing, "", "Unacceptable Flowing Compressibility Value..."},
  };
  for (const Case& c : cases) {
    Calc_Snapshot in = Line(Flow);
    in.controls[{c.role, c.index}].text = c.text;
    if (c.index == Elevation) in.Set_Text(Role::DAT, Pressure, "0");
    const Rated_Meter_Run r = Run(in);
    EXPECT_EQ(r.message, c.message) << c.text;
  }
  Calc_Snapshot q = Line(Velocity);
  EXPECT_EQ(Run(q).message, "Unacceptable Flow Value...");
  // A velocity solved faster than sound refuses the flow it comes from.
  q.Set_Text(Role::DAT, Flow, "1e9");
  EXPECT_EQ(Run(q).message, "Unacceptable Flow Value - The Gas Velocity Would Exceed The Sonic Velocity...");
  EXPECT_EQ(Run(q).focus, (Control_Ref{Role::DAT, Flow}));
  q.Set_Text(Role::DAT, Flow, "");
  q.solve_for = 5;
  EXPECT_EQ(Run(q).message, "No Item Selected For Calculation...");
  q.controls[{Role::LST, Method}].code = -1;
  EXPECT_EQ(Run(q).message, "No Calculation Method Selected...");
}

// Hostile values in each input of each quantity solved for: a refusal, the calculation error,
// or results that are all usable numbers, with a solved flow, velocity or bore above zero.
TEST_F(UltraSonic_Calc, HostileInputsNeverShowAnUnusableResult) {
  using namespace usm;
  const Rated_Meter_Run flow = Run(Line(Flow));
  ASSERT_TRUE(flow.Done()) << flow.message;
  const std::vector<Control_Ref> inputs = {{Role::DAT_LST, Diameter}, {Role::DAT, Pressure},  {Role::DAT, Flow},
                                           {Role::DAT, Velocity},     {Role::DAT, Elevation}, {Role::DAT, Temperature},
                                           {Role::DAT, Z_Base},       {Role::DAT, Z_Flowing}};
  std::vector<test::Hostile_Case> cases;
  for (const auto& [solved, role] : {std::pair{Flow, Role::DAT}, std::pair{Velocity, Role::DAT},
                                     std::pair{Diameter, Role::DAT_LST}, std::pair{Pressure, Role::DAT}}) {
    Calc_Snapshot in = Line(solved);
    if (solved != Flow) in.Set_Text(Role::DAT, Flow, flow.Result(Role::DAT, Flow)->text);
    // A gauge pressure may lie below the atmosphere; the others must show above zero.
    std::vector<Control_Ref> positive;
    if (solved != Pressure) positive.push_back({role, solved});
    cases.push_back({"solving " + std::to_string(solved), in,
                     [this](const Calc_Snapshot& s) -> Calc_Outcome { return Run(s); }, inputs, positive});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
