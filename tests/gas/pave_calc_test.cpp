// The average pressure calculation on a snapshot of the screen: both averages, the
// atmospheric pressure by elevation, entered or absent, and the two checks.
#include <gtest/gtest.h>

#include "gas/engine/calc_zf.h"
#include "gas/engine/pave_calc.h"
#include "tests/support/hostile_inputs.h"

namespace kx {

namespace {

Calc_Snapshot Entered_Atmosphere(int method) {
  using namespace pave;
  Calc_Snapshot in;
  in.Set(Role::LST, Method, {.code = method});
  in.Set_Text(Role::DAT, Pressure1, "100");
  in.Set_Text(Role::DAT, Elevation1, "14.7");
  in.Set_Text(Role::DAT, Pressure2, "50");
  in.Set_Text(Role::DAT, Elevation2, "14.7");
  for (int u : {0, 1, 2}) in.Set_Text(Role::UNIT_LST, u, "Psi");
  return in;
}

std::string Shown(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  return r ? r->text : "(none)";
}

TEST(PAveCalc, WorkedExamplesWithEnteredAtmosphere) {
  using namespace pave;
  const PAve_Run linear = Run_PAve(Entered_Atmosphere(1), Patm_Entered);
  ASSERT_TRUE(linear.Done());
  EXPECT_EQ(Shown(linear, Average_Absolute), "89.700 Psi (Abs)");
  EXPECT_EQ(Shown(linear, Average_Gauge), "75.000 Psi");
  EXPECT_EQ(Shown(linear, Average_Atmospheric), "14.700 Psi (Abs)");
  const PAve_Run hydraulic = Run_PAve(Entered_Atmosphere(2), Patm_Entered);
  ASSERT_TRUE(hydraulic.Done());
  EXPECT_EQ(Shown(hydraulic, Average_Absolute), "92.023 Psi (Abs)");
  EXPECT_EQ(Shown(hydraulic, Average_Gauge), "77.323 Psi");
  EXPECT_EQ(Shown(hydraulic, Average_Atmospheric), "14.700 Psi (Abs)");
}

TEST(PAveCalc, AtmosphericPressureOfEachCondition) {
  using namespace pave;
  // The atmosphere is the site's whatever the unit: either pressure or both typed absolute
  // give the same averages and atmosphere, the absolute ones labelled so and the gauge average
  // in its gauge unit.
  struct Row {
    const char* what;
    bool first_abs, second_abs;
    const char *absolute, *gauge, *atmosphere;
  };
  for (const Row& r : {Row{"first absolute", true, false, "92.023 Psi (Abs)", "77.323 Psi", "14.700 Psi (Abs)"},
                       Row{"second absolute", false, true, "92.023 Psi (Abs)", "77.323 Psi", "14.700 Psi (Abs)"},
                       Row{"both absolute", true, true, "92.023 Psi (Abs)", "77.323 Psi", "14.700 Psi (Abs)"}}) {
    SCOPED_TRACE(r.what);
    Calc_Snapshot in = Entered_Atmosphere(2);
    if (r.first_abs) {
      in.Set_Text(Role::UNIT_LST, Pressure1, "Psi (Abs)");
      in.Set_Text(Role::DAT, Pressure1, "114.7");
    }
    if (r.second_abs) {
      in.Set_Text(Role::UNIT_LST, Pressure2, "Psi (Abs)");
      in.Set_Text(Role::DAT, Pressure2, "64.7");
    }
    const PAve_Run run = Run_PAve(in, Patm_Entered);
    ASSERT_TRUE(run.Done()) << run.message;
    EXPECT_EQ(Shown(run, Average_Absolute), r.absolute);
    EXPECT_EQ(Shown(run, Average_Gauge), r.gauge);
    EXPECT_EQ(Shown(run, Average_Atmospheric), r.atmosphere);
    EXPECT_FLOAT_EQ(run.Atm_Pressure1, 14.7f);
    EXPECT_FLOAT_EQ(run.Atm_Pressure2, 14.7f);
  }
  // By elevation with the method of the gas record.
  Calc_Snapshot by_elevation = Entered_Atmosphere(1);
  by_elevation.Set_Text(Role::UNIT_LST, Elevation1, "Feet");
  by_elevation.Set_Text(Role::DAT, Elevation1, "1000");
  by_elevation.Set_Text(Role::DAT, Elevation2, "1000");
  const PAve_Run run = Run_PAve(by_elevation, 3);
  EXPECT_FLOAT_EQ(run.Atm_Pressure1, Calc_Patm(1000, 1000, 3));
  EXPECT_FLOAT_EQ(run.Atm_Pressure2, run.Atm_Pressure1);
  // No method: no atmosphere, the elevations have no effect.
  const PAve_Run none = Run_PAve(by_elevation, 0);
  EXPECT_EQ(none.Atm_Pressure1, 0);
  EXPECT_EQ(Shown(none, Average_Absolute), "75.000 Psi (Abs)");
}

TEST(PAveCalc, Checks) {
  using namespace pave;
  struct Case {
    int dat;
    const char* value;
    const char* message;  // nullptr: passes
  } cases[] = {
      {Pressure1, "-14.8", "Unacceptable Pressure 1 Value..."},
      {Pressure2, "-14.8", "Unacceptable Pressure 2 Value..."},
      {Pressure1, "-14.7", nullptr},  // an absolute pressure of exactly 0 passes
      // An entered atmosphere is one: above zero.
      {Elevation1, "-50", "Unacceptable Atmospheric Pressure 1 Value..."},
      {Elevation2, "0", "Unacceptable Atmospheric Pressure 2 Value..."},
  };
  for (const Case& c : cases) {
    Calc_Snapshot in = Entered_Atmosphere(2);
    in.Set_Text(Role::DAT, c.dat, c.value);
    const PAve_Run run = Run_PAve(in, Patm_Entered);
    if (!c.message) {
      EXPECT_TRUE(run.Done()) << c.dat << " " << c.value;
      continue;
    }
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
    EXPECT_EQ(run.message, c.message);
    ASSERT_TRUE(run.focus);
    EXPECT_EQ(run.focus->index, c.dat);
  }
  // No averaging method (none selected, or a file's unknown code): refused at the list, no
  // results of 0.000.
  for (int method : {-1, 0, 3}) {
    const PAve_Run run = Run_PAve(Entered_Atmosphere(method), Patm_Entered);
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused) << method;
    EXPECT_EQ(run.message, "Unacceptable Calculation Method - Select A Method...") << method;
    EXPECT_EQ(run.focus, (Control_Ref{Role::LST, Method})) << method;
    EXPECT_TRUE(run.results.empty()) << method;
  }
  // Two zero absolute pressures average to 0.
  Calc_Snapshot zero = Entered_Atmosphere(2);
  zero.Set_Text(Role::DAT, Pressure1, "-14.7");
  zero.Set_Text(Role::DAT, Pressure2, "-14.7");
  EXPECT_EQ(Shown(Run_PAve(zero, Patm_Entered), 100), "0.000 Psi (Abs)");
}

// Hostile values in each input of both averages: a refusal, the calculation error, or results
// that are all usable numbers.
TEST(PAveCalc, HostileInputsNeverShowAnUnusableResult) {
  std::vector<Control_Ref> inputs;
  for (int i = 0; i <= 3; ++i) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (int method : {1, 2})
    cases.push_back({"method " + std::to_string(method), Entered_Atmosphere(method),
                     [](const Calc_Snapshot& x) -> Calc_Outcome { return Run_PAve(x, Patm_Entered); }, inputs, {}});
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
