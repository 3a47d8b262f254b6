// The Joule-Thomson temperature calculation: T2 = T1 - muJT (P1 - P2) solved for each of its
// five quantities, its checks, and the coefficient of a gas from the AGA 8 detail equation.
#include <gtest/gtest.h>

#include "gas/engine/calc_zf.h"
#include "gas/engine/jtt_calc.h"
#include "gas_test_support.h"
#include "tests/support/hostile_inputs.h"
#include "tests/support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {

namespace {

class JTT_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    // A regulator: 800 psig down to 60 psig at the same elevation, 0.07 F/psi.
    const char* texts[] = {"0.07", "800", "60", "0", "60", "", "0"};
    for (int i = 0; i < 7; ++i) in.Set_Text(Role::DAT, i, texts[i]);
    const char* units[] = {"F/Psi", "Psi", "Fahrenheit", "Feet", "Psi"};
    for (int i = 0; i < 5; ++i) in.Set_Text(Role::UNIT_LST, i, units[i]);
    in.solve_for = 5;
  }
  static std::string Shown(const Calc_Outcome& out, int dat) {
    const Result_Text* r = out.Result(Role::DAT, dat);
    return r ? r->text : "(none)";
  }
  Calc_Snapshot in;
};

TEST_F(JTT_Calc, EachQuantityFromTheOtherFour) {
  using namespace jtt;
  const JTT_Run t2 = Run_JTT(in, 3);
  ASSERT_TRUE(t2.Done()) << t2.message;
  EXPECT_EQ(Shown(t2, Temperature2), "8.200");  // 60 - 0.07 x 740
  EXPECT_FLOAT_EQ(t2.Atm_Pressure1, Calc_Patm(0, 0, 3));
  in.Set_Text(Role::DAT, Temperature2, "8.2");
  struct Case {
    int unknown;
    const char* expected;
  } cases[] = {{0, "0.070"}, {1, "800.000"}, {2, "60.000"}, {4, "60.000"}};
  for (const Case& c : cases) {
    Calc_Snapshot s = in;
    s.Set_Text(Role::DAT, c.unknown, "");
    s.solve_for = c.unknown;
    const JTT_Run run = Run_JTT(s, 3);
    ASSERT_TRUE(run.Done()) << c.unknown << ": " << run.message;
    EXPECT_EQ(Shown(run, c.unknown), c.expected) << c.unknown;
  }
  // Temperatures in another unit and pressures in absolute units: the same relation.
  in.Set_Text(Role::UNIT_LST, Temperature1, "Celsius");
  in.Set_Text(Role::DAT, Temperature1, "15.5555556");
  in.Set_Text(Role::UNIT_LST, Pressure1, "Psi (Abs)");
  in.Set_Text(Role::DAT, Pressure1, std::to_string(800 + Calc_Patm(0, 0, 3)));
  const JTT_Run c = Run_JTT(in, 3);
  ASSERT_TRUE(c.Done());
  EXPECT_NEAR(std::stod(Shown(c, Temperature2)), (8.2 - 32) / 1.8, 2e-3);
}

TEST_F(JTT_Calc, ChecksAndNoSolution) {
  using namespace jtt;
  struct Case {
    int unknown;
    int dat;
    const char* text;
    std::string message;
  } cases[] = {
      {3, -1, "", "No Item Selected For Calculation..."},
      {5, 1, "-20", "Unacceptable Pressure 1 Value..."},
      {5, 2, "-500", "Unacceptable Temperature 1 Value..."},
      {5, 0, "2", "No Solution - The Calculated Temperature Is Below Absolute Zero - Check The Entered Values..."},
      {4, 0, "0", "Unacceptable Joule-Thompson Coefficient Value..."},
      {0, 4, "800", "Unacceptable Pressure Values - The Two Pressures Must Differ..."},
  };
  in.Set_Text(Role::DAT, Temperature2, "8.2");
  for (const Case& c : cases) {
    Calc_Snapshot s = in;
    s.solve_for = c.unknown;
    if (c.dat >= 0) s.Set_Text(Role::DAT, c.dat, c.text);
    const JTT_Run run = Run_JTT(s, 3);
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused) << c.message;
    EXPECT_EQ(run.message, c.message);
  }
  // A solved pressure below a vacuum.
  in.solve_for = 1;
  in.Set_Text(Role::DAT, Temperature2, "200");
  EXPECT_EQ(Run_JTT(in, 3).message,
            "No Solution - The Calculated Pressure Is Below Zero Absolute - Check The Entered Values...");
}

// AGA Report No. 8 Part 1 (2017), the 21-component test gas at 400 K and 50 MPa: Joule-Thomson
// coefficient 7.432969304794577E-5 K/kPa.
TEST_F(JTT_Calc, CoefficientOfThePublishedTestGas) {
  using namespace jtt;
  test::Temp_Dir dir;
  test::Gas_Folders folders(dir);
  test::Scripted_Messenger messenger;
  const test::Screen_Percent gas21 = {
      {SC_Methane, 77.824f}, {SC_Nitrogen, 2}, {SC_CO2, 6},       {SC_Ethane, 8},       {SC_Propane, 3},
      {SC_IButane, 0.15f},   {SC_NButane, 0.3f}, {SC_IPentane, 0.05f}, {SC_NPentane, 0.165f}, {SC_Hexane, 0.215f},
      {SC_Heptane, 0.088f},  {SC_Octane, 0.024f}, {SC_Nonane, 0.015f},  {SC_Decane, 0.009f},  {SC_Hydrogen, 0.4f},
      {SC_Oxygen, 0.5f},     {SC_CO, 0.2f},     {SC_Water, 0.01f},   {SC_H2S, 0.25f},      {SC_Helium, 0.7f},
      {SC_Argon, 0.1f}};
  Gas_Record gas;
  gas.Base_Pressure = 14.73f;
  gas.Base_Temperature = 519.67f;
  gas.Specific_Gravity = 0.7f;
  gas.Gas_Prop_File_Name = test::Write_Prp(dir, "test21.prp", gas21);
  for (int i : {1, 4}) {
    in.Set_Text(Role::UNIT_LST, i, "MPa (Abs)");
    in.Set_Text(Role::DAT, i, "50");
  }
  in.Set_Text(Role::UNIT_LST, Temperature1, "Kelvin");
  in.Set_Text(Role::DAT, Temperature1, "400");
  in.decimals.assign(101, 3);
  in.decimals[0] = 8;
  for (int i = 0; i < 8; ++i) messenger.Answer(Msg_Answer::Yes);  // components outside the normal limits
  const JT_Coefficient_Run run = Run_JT_Coefficient(in, gas, test::Boxes());
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_NEAR(run.Coefficient, 7.432969304794577e-5 * 1000 * 1.8 * 0.006894757, 2e-7);
  EXPECT_NEAR(run.Mean_Temperature, 720, 1e-3);
  EXPECT_NEAR(std::stod(Shown(run, Coefficient)), run.Coefficient, 1e-8);

  // With a pressure drop and the outlet temperature unknown the mean temperature is that of
  // the solved relation.
  in.Set_Text(Role::DAT, Pressure2, "30");
  const JT_Coefficient_Run drop = Run_JT_Coefficient(in, gas, test::Boxes());
  ASSERT_TRUE(drop.Done()) << drop.message;
  const double dT_F = drop.Coefficient * (20 / 0.006894757);  // F over the drop
  EXPECT_NEAR(drop.Mean_Temperature, 720 - dT_F / 2, 0.01);
  EXPECT_NEAR(drop.Mean_Pressure, 40 / 0.006894757, 0.05);

  // No gas-property file.
  gas.Gas_Prop_File_Name = "None";
  EXPECT_EQ(Run_JT_Coefficient(in, gas, test::Boxes()).message,
            "No Gas Properties File Assigned. The Selected Method Requires Gas Properties...");
}

// Hostile values in each input of each quantity solved for: a refusal, the calculation error,
// or results that are all usable numbers.
TEST_F(JTT_Calc, HostileInputsNeverShowAnUnusableResult) {
  using namespace jtt;
  in.Set_Text(Role::DAT, Temperature2, "8.2");
  std::vector<Control_Ref> inputs;
  for (int i = 0; i <= 6; ++i) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (int unknown : {0, 1, 2, 4, 5}) {
    Calc_Snapshot s = in;
    s.solve_for = unknown;
    s.Set_Text(Role::DAT, unknown, "");
    cases.push_back({"solving " + std::to_string(unknown), s,
                     [](const Calc_Snapshot& x) -> Calc_Outcome { return Run_JTT(x, 3); }, inputs, {}});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
