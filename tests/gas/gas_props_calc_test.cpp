// The compressibility, thermodynamic-properties and sonic-velocity calculations on a snapshot
// of their screens: the checks in their order, the results in their units, and the cases in
// which no result may be shown (no method, a method without a value, a failed property).
#include <gtest/gtest.h>

#include <cmath>

#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_props_calc.h"
#include "gas_test_support.h"
#include "tests/support/scripted_dialogue.h"
#include "tests/support/scripted_messenger.h"
#include "tests/support/hostile_inputs.h"
#include "support/show_found.h"

namespace kx {
namespace {

class Gas_Props_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    gas.Base_Pressure = 14.73f;
    gas.Base_Temperature = 519.67f;
    gas.Specific_Gravity = 0.6f;
    gas.Viscosity = 0.0000069f;
    gas.Specific_Heat_Ratio = 1.3f;
    gas.Heating_Value = 1000;
    gas.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0), 1036, 0.58f);
    gas.Patm_Method = 3;
    gas.ZF_Method = ZF_AGA8_Detail;
    Set_Inputs("500", "Psi", "60", "Fahrenheit", "0", "Feet");
  }
  void Set_Inputs(const char* p, const char* pu, const char* t, const char* tu, const char* x, const char* xu) {
    in.Set_Text(Role::DAT, avg::Pressure, p);
    in.Set_Text(Role::UNIT_LST, avg::Pressure, pu);
    in.Set_Text(Role::DAT, avg::Temperature, t);
    in.Set_Text(Role::UNIT_LST, avg::Temperature, tu);
    in.Set_Text(Role::DAT, avg::Elevation, x);
    in.Set_Text(Role::UNIT_LST, avg::Elevation, xu);
  }
  void Method(int code) { in.controls[{Role::DAT_LST, avg::Method}].code = code; }
  static std::string Shown(const Calc_Outcome& out, int dat) {
    const Result_Text* r = out.Result(Role::DAT, dat);
    return r ? r->text : "(none)";
  }
  test::Temp_Dir dir;
  test::Gas_Folders folders{dir};
  test::Scripted_Messenger messenger;
  Scripted_Dialogue dialogue;
  Calc_Snapshot in;
  Gas_Record gas;
};

TEST_F(Gas_Props_Calc, CompressibilityChecksInTheirOrder) {
  struct Case {
    const char* name;
    int method;
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    std::string message;
    std::optional<Control_Ref> focus;
  } cases[] = {
      {"no gas file for NX-19", ZF_NX19_Standard, [](Calc_Snapshot&, Gas_Record& g) { g.Gas_Prop_File_Name = "none"; },
       "Selected Method Requires Gas Properties...", Control_Ref{Role::DAT_LST, avg::Method}},
      {"absolute zero", ZF_GPSA,
       [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, avg::Temperature, "-459.67"); },
       "Unacceptable Temperature Value...", Control_Ref{Role::DAT, avg::Temperature}},
      {"a vacuum", ZF_GPSA,
       [](Calc_Snapshot& s, Gas_Record&) {
         s.Set_Text(Role::DAT, avg::Pressure, "0");
         s.Set_Text(Role::UNIT_LST, avg::Pressure, "Psi (Abs)");
       },
       "Unacceptable Pressure Value...", Control_Ref{Role::DAT, avg::Pressure}},
      {"gross method without a heating value", ZF_AGA8_Gross1,
       [](Calc_Snapshot&, Gas_Record& g) { g.Heating_Value = 0; }, "", std::nullopt},
      {"negative entered atmosphere", ZF_GPSA,
       [](Calc_Snapshot& s, Gas_Record& g) {
         g.Patm_Method = 11;
         s.Set_Text(Role::DAT, avg::Elevation, "-1");
         s.Set_Text(Role::UNIT_LST, avg::Elevation, "Psi (Abs)");
       },
       "Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, avg::Elevation}},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = in;
    Gas_Record g = gas;
    s.controls[{Role::DAT_LST, avg::Method}].code = c.method;
    c.change(s, g);
    const ZFactor_Run run = Run_ZFactor(s, g, test::Boxes());
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused) << c.name;
    if (!c.message.empty()) {
      EXPECT_EQ(run.message, c.message) << c.name;
    }
    EXPECT_EQ(run.focus, c.focus) << c.name;
  }
}

TEST_F(Gas_Props_Calc, CompressibilityResultsAndDensities) {
  Method(ZF_GPSA);
  in.Set_Text(Role::UNIT_LST, zfac::Base_Density, "Lbm/cf");
  const ZFactor_Run run = Run_ZFactor(in, gas, test::Boxes());
  ASSERT_TRUE(run.Done()) << run.message;
  const float p = 500 + Calc_Patm(0, 0, 3);
  const float zf = Calc_Z_GPSA(p, 0.6f, 519.67f);
  EXPECT_NEAR(std::stod(Shown(run, zfac::Z_Flowing)), zf, 5e-4);
  EXPECT_EQ(Shown(run, zfac::Z_Base), "1.000");  // the GPSA factor is 1 at 100 psia or less
  EXPECT_NEAR(std::stod(Shown(run, zfac::Supercompressibility)), std::sqrt(1 / zf), 5e-4);
  // rho = P SG 28.96256 / (10.73164 T Z), the numbers alone: the unit stands beside them.
  EXPECT_NEAR(std::stod(Shown(run, zfac::Flowing_Density)), p * 0.6 * 28.96256 / (10.73164 * 519.67 * zf), 5e-4);
  EXPECT_EQ(Shown(run, zfac::Base_Density).find(' '), std::string::npos);
  // No method selected: both factors 1, the ideal-gas densities.
  Method(-1);
  const ZFactor_Run none = Run_ZFactor(in, gas, test::Boxes());
  ASSERT_TRUE(none.Done()) << none.message;
  EXPECT_EQ(Shown(none, zfac::Supercompressibility), "1.000");
  // The entered-value method gives no factor here.
  Method(ZF_Entered);
  EXPECT_EQ(Run_ZFactor(in, gas, test::Boxes()).message,
            "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
            "Another And Retry...");
}

// Any exception out of a calculation becomes the frame's calculation-error message.
// A method's range question declined (GPSA above 1500 psia) ends the run quietly: the question
// said why, and a second box after it would only repeat it. Accepted, the run goes on.
TEST_F(Gas_Props_Calc, ADeclinedRangeQuestionEndsQuietly) {
  Method(ZF_GPSA);
  in.Set_Text(Role::DAT, avg::Pressure, "2000");
  dialogue.answers = {false};
  const ZFactor_Run declined = Run_ZFactor(in, gas, dialogue);
  EXPECT_EQ(declined.status, Calc_Outcome::Status::Stopped) << declined.message;
  ASSERT_EQ(dialogue.asked.size(), 1u);
  EXPECT_NE(dialogue.asked[0].find("<= 1500 Psia"), std::string::npos);
  EXPECT_TRUE(dialogue.told.empty());
  dialogue.asked.clear();
  dialogue.answers = {true};
  EXPECT_TRUE(Run_ZFactor(in, gas, dialogue).Done());
}

TEST_F(Gas_Props_Calc, PortingHazardsAreCalculationFaults) {
  // An empty record (base temperature 0) divides zero by zero for the base density.
  Method(ZF_GPSA);
  EXPECT_ANY_THROW(Run_ZFactor(in, Gas_Record{}, test::Boxes()));
  // An elevation above the NOAA atmosphere puts a negative base under its power.
  gas.Patm_Method = 5;
  in.Set_Text(Role::DAT, avg::Elevation, "200000");
  EXPECT_ANY_THROW(Run_ZFactor(in, gas, test::Boxes()));
  // A value beyond single precision.
  gas.Patm_Method = 3;
  in.Set_Text(Role::DAT, avg::Elevation, "0");
  in.Set_Text(Role::DAT, avg::Pressure, "1E+39");
  EXPECT_ANY_THROW(Run_Sonic(in, gas, dialogue));
}

TEST_F(Gas_Props_Calc, ThermodynamicPropertiesOrNone) {
  in.Set_Text(Role::UNIT_LST, therm::Enthalpy, "J/kg");
  in.Set_Text(Role::UNIT_LST, therm::Entropy, "J/kg-K");
  in.Set_Text(Role::UNIT_LST, therm::Heat_Capacity_V, "kJ/kg-K");
  Method(1);
  const Therm_Run run = Run_Therm(in, gas, test::Boxes());
  ASSERT_TRUE(run.Done()) << run.message;
  const double cv = std::stod(Shown(run, therm::Heat_Capacity_V)), cp = std::stod(Shown(run, therm::Heat_Capacity_P));
  EXPECT_GT(cp, cv);
  EXPECT_GT(cv, 1.5);  // a lean natural gas near 2 kJ/(kg K)
  EXPECT_NE(Shown(run, therm::Values_Text).find("Joule-Thomson Coefficient = "), std::string::npos);
  // Every value of the Other Values box in the decimals of the screen's results (3 here, a value
  // too small for them with its first digits), none with the fifteen digits the routine works
  // with ("Cp0 (Ideal Gas) = 2.14719728135974").
  const std::string other = Shown(run, therm::Values_Text);
  for (size_t at = other.find(" = "); at != std::string::npos; at = other.find(" = ", at + 1)) {
    const std::string value = other.substr(at + 3, other.find_first_of(" \r\n", at + 3) - at - 3);
    EXPECT_EQ(value, Result_Value_Text(std::stod(value), 3));
  }
  EXPECT_NE(other.find("Cp0 (Ideal Gas) = 2."), std::string::npos) << other;
  // No method: a refusal, not zeros shown as properties.
  Method(-1);
  const Therm_Run none = Run_Therm(in, gas, test::Boxes());
  EXPECT_EQ(none.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(none.focus, (Control_Ref{Role::DAT_LST, avg::Method}));
  EXPECT_TRUE(none.results.empty());
  // An unreadable gas-property file with a method that needs none: the routine says so, and
  // nothing is shown.
  Method(1);
  gas.ZF_Method = ZF_GPSA;
  gas.Gas_Prop_File_Name = dir.File("missing.prp");
  messenger.Clear();
  const Therm_Run unreadable = Run_Therm(in, gas, test::Boxes());
  EXPECT_FALSE(unreadable.Done());
  EXPECT_TRUE(unreadable.results.empty());
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_NE(messenger.Last().text.find("Error Reading Gas Properties File"), std::string::npos);
  // A temperature outside the method's limits: its message, no results.
  gas = Gas_Record{gas};
  gas.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf2.prp", test::AGA8_Example_Gas(0), 1036, 0.58f);
  in.Set_Text(Role::DAT, avg::Temperature, "500");
  messenger.Clear();
  const Therm_Run hot = Run_Therm(in, gas, test::Boxes());
  EXPECT_FALSE(hot.Done());
  EXPECT_EQ(messenger.Last().text, "The Temperature Value Is Outside The Limits Of The Calculation Method...");
}

TEST_F(Gas_Props_Calc, SonicVelocityNeverShowsAZeroVelocity) {
  in.Set_Text(Role::UNIT_LST, sonic::Velocity, "Feet/sec");
  // The ideal-gas formula: 223 (k T / (28.96256 G))^0.5.
  Method(0);
  const Sonic_Run simple = Run_Sonic(in, gas, dialogue);
  ASSERT_TRUE(simple.Done()) << simple.message;
  EXPECT_NEAR(std::stod(Shown(simple, sonic::Velocity)), 223 * std::sqrt(1.3 * 519.67 / (28.96256 * 0.6)), 1e-3);
  EXPECT_EQ(Shown(simple, sonic::Values_Text), "");
  EXPECT_EQ(simple.Compressibility, 1);
  // No method selected.
  Method(-1);
  const Sonic_Run none = Run_Sonic(in, gas, dialogue);
  EXPECT_EQ(none.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(none.message, "No Calculation Method Selected - Select One From The List...");
  // AGA Report No. 10 with a record whose method gives no compressibility: the question is
  // answered Yes, the routine says the method is not supported, and no velocity is shown.
  Method(1);
  gas.ZF_Method = ZF_Entered;
  dialogue.answers = {true};
  messenger.Clear();
  const Sonic_Run entered = Run_Sonic(in, gas, dialogue);
  ASSERT_EQ(dialogue.asked.size(), 1u);
  EXPECT_EQ(dialogue.asked[0],
            "Unacceptable Compressibility Method. The Selected Method Requires The Use Of The AGA 8 Detailed "
            "Compressibility Method. Ignore And Continue...");
  EXPECT_FALSE(entered.Done());
  EXPECT_TRUE(entered.results.empty());
  // The routine tells it through the run's dialogue, not the messenger.
  ASSERT_EQ(dialogue.told.size(), 1u);
  EXPECT_NE(dialogue.told[0].find("Not Supported By This Calculation Routine"), std::string::npos);
  EXPECT_TRUE(messenger.Shown().empty());
  // Answered No: nothing more.
  dialogue.answers = {false};
  dialogue.told.clear();
  EXPECT_EQ(Run_Sonic(in, gas, dialogue).status, Calc_Outcome::Status::Stopped);
  EXPECT_TRUE(dialogue.told.empty());
  EXPECT_TRUE(messenger.Shown().empty());
  // With the detail method the question is not asked; the run keeps the flowing Z.
  gas.ZF_Method = ZF_AGA8_Detail;
  dialogue.asked.clear();
  const Sonic_Run aga10 = Run_Sonic(in, gas, dialogue);
  ASSERT_TRUE(aga10.Done()) << aga10.message;
  EXPECT_TRUE(dialogue.asked.empty());
  EXPECT_LT(aga10.Compressibility, 1);
  EXPECT_NE(Shown(aga10, sonic::Values_Text).find("Isentropic Exponent (k) = "), std::string::npos);
  // A gauge pressure of exactly a vacuum is accepted; below it is refused.
  in.Set_Text(Role::UNIT_LST, avg::Pressure, "Psi (Abs)");
  in.Set_Text(Role::DAT, avg::Pressure, "-1");
  EXPECT_EQ(Run_Sonic(in, gas, dialogue).message, "Unacceptable Pressure Value...");
}

// Hostile values in each input of the compressibility, thermodynamic-properties and
// sonic-velocity calculations: a refusal, the calculation error, or results that are all
// usable numbers.
TEST_F(Gas_Props_Calc, HostileInputsNeverShowAnUnusableResult) {
  const std::vector<Control_Ref> inputs = {
      {Role::DAT, avg::Pressure}, {Role::DAT, avg::Temperature}, {Role::DAT, avg::Elevation}};
  std::vector<test::Hostile_Case> cases;
  for (int method : {ZF_GPSA, ZF_AGA8_Detail}) {
    Method(method);
    cases.push_back({"compressibility by " + std::to_string(method), in,
                     [this](const Calc_Snapshot& x) -> Calc_Outcome { return Run_ZFactor(x, gas, test::Boxes()); }, inputs, {}});
  }
  cases.push_back({"thermodynamic properties", in,
                   [this](const Calc_Snapshot& x) -> Calc_Outcome { return Run_Therm(x, gas, test::Boxes()); }, inputs, {}});
  cases.push_back({"sonic velocity", in,
                   [this](const Calc_Snapshot& x) -> Calc_Outcome { return Run_Sonic(x, gas, dialogue); }, inputs, {}});
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

TEST_F(Gas_Props_Calc, AStateTooColdForTheMethodIsRefusedOnTheTemperature) {
  // A dense cold state the property routines cannot work (a negative heat capacity or
  // enthalpy comes back without a word): the temperature that put it there is named and
  // focused, at any pressure that reaches it.
  Method(1);
  for (const char* p : {"808.59", "300", "5000"}) {
    SCOPED_TRACE(p);
    Set_Inputs(p, "Psi", "-180.10", "Fahrenheit", "1.18", "Feet");
    const Therm_Run run = Run_Therm(in, gas, test::Boxes());
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
    EXPECT_EQ(run.message, "The Temperature Value Is Outside The Limits Of The Calculation Method...");
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT, avg::Temperature}));
    EXPECT_TRUE(run.results.empty());
  }
  Set_Inputs("808.59", "Psi", "-60", "Fahrenheit", "1.18", "Feet");
  EXPECT_TRUE(Run_Therm(in, gas, test::Boxes()).Done());
}

}  // namespace
}  // namespace kx
