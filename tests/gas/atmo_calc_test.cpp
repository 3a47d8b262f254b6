// The atmospheric pressure calculation on a snapshot of the screen.
#include <gtest/gtest.h>

#include "gas/engine/atmo_calc.h"
#include "gas/engine/calc_zf.h"
#include "tests/support/hostile_inputs.h"

namespace kx {

namespace {

Calc_Snapshot AtmoP(int solve_for, const char* elevation, const char* pressure, int method) {
  using namespace atmp;
  Calc_Snapshot in;
  in.solve_for = solve_for;
  in.Set(Role::LST, Method, {.code = method});
  in.Set_Text(Role::DAT, Elevation, elevation);
  in.Set_Text(Role::DAT, Pressure, pressure);
  in.Set_Text(Role::UNIT_LST, Elevation, "Feet");
  in.Set_Text(Role::UNIT_LST, Pressure, "Psi (Abs)");
  return in;
}

std::string Shown(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  return r ? r->text : "(none)";
}

TEST(AtmoPCalc, BothDirections) {
  using namespace atmp;
  EXPECT_EQ(Shown(Run_AtmoP(AtmoP(0, "", "14.696", 5)), 0), "0.000");
  // U.S. Standard Atmosphere 1976: 12.228 psia at 5,000 ft.
  const Calc_Outcome p = Run_AtmoP(AtmoP(1, "5000", "-3", 5));  // the pressure field is not read
  ASSERT_TRUE(p.Done());
  EXPECT_NEAR(std::stod(Shown(p, Pressure)), 12.228, 0.01);
  // Metres in, the same pressure.
  Calc_Snapshot metres = AtmoP(1, "1524", "", 5);
  metres.Set_Text(Role::UNIT_LST, Elevation, "Meters");
  EXPECT_NEAR(std::stod(Shown(Run_AtmoP(metres), 1)), 12.228, 0.01);
}

TEST(AtmoPCalc, NegativePressureRefusedOnlyWhenSolvingTheElevation) {
  const Calc_Outcome refused = Run_AtmoP(AtmoP(0, "100", "-1", 3));
  EXPECT_EQ(refused.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(refused.message, "Unacceptable Atmospheric Pressure Value...");
  ASSERT_TRUE(refused.focus);
  EXPECT_EQ(refused.focus->index, 1);
  // An atmosphere of 0 psia is none: no height has it.
  for (int method : {2, 3}) {
    const Calc_Outcome none = Run_AtmoP(AtmoP(0, "", "0", method));
    EXPECT_EQ(none.message, "Unacceptable Atmospheric Pressure Value...") << method;
  }
}

// Far above any ground a method gives no atmosphere (AGA's falls below zero past 55,457 ft,
// NOAA's has no value past its top): the elevation is beyond the method, refused on it.
TEST(AtmoPCalc, AnElevationBeyondTheMethodIsRefusedOnIt) {
  using namespace atmp;
  for (const char* elevation : {"188500", "5000000", "55457"})
    for (int method : {1, 2, 3, 4, 5, 6, 7}) {
      const Calc_Outcome out = Run_AtmoP(AtmoP(1, elevation, "", method));
      if (out.Done()) {
        EXPECT_GT(std::stod(Shown(out, Pressure)), 0) << elevation << " " << method;
        continue;
      }
      EXPECT_EQ(out.message, "Unacceptable Elevation Value...") << elevation << " " << method;
      ASSERT_TRUE(out.focus);
      EXPECT_EQ(out.focus->index, 0);
    }
  // 188,500 ft is past every method's reach.
  for (int method : {1, 2, 3, 5, 6, 7}) EXPECT_FALSE(Run_AtmoP(AtmoP(1, "188500", "", method)).Done()) << method;
}

// Hostile values in each input, solving the elevation and the pressure: a refusal, the
// calculation error, or results that are all usable numbers, a solved pressure above zero.
TEST(AtmoPCalc, HostileInputsNeverShowAnUnusableResult) {
  using namespace atmp;
  const std::vector<Control_Ref> inputs = {{Role::DAT, Elevation}, {Role::DAT, Pressure}};
  std::vector<test::Hostile_Case> cases;
  for (int method : {2, 3, 5}) {
    cases.push_back({"elevation by " + std::to_string(method), AtmoP(0, "", "12", method), Run_AtmoP, inputs, {}});
    cases.push_back({"pressure by " + std::to_string(method), AtmoP(1, "5000", "", method), Run_AtmoP, inputs,
                     {{Role::DAT, Pressure}}});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
