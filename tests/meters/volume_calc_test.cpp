// The volume correction calculations on snapshots of their screens: the worked cases, the
// checks in their order with their messages and focus, and the faults that have no value.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/number_entry.h"
#include "meters/new_install_record.h"
#include "meters/engine/volume_calc.h"
#include "support/hostile_inputs.h"

namespace kx {
namespace {

struct Recording_Dialogue : Calc_Dialogue {
  std::vector<std::string> told;
  bool Ask(const Msg_Request&) override { return false; }
  void Tell(const Msg_Request& n) override { told.push_back(n.text); }
};

using Pairs = std::initializer_list<std::pair<int, const char*>>;

Calc_Snapshot Snapshot_Of(Pairs values, Pairs units, int solve_for) {
  Calc_Snapshot s;
  s.decimals.assign(103, 3);
  s.solve_for = solve_for;
  for (const auto& [i, v] : values) s.Set_Text(Role::DAT, i, v);
  for (const auto& [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
  return s;
}

Gas_Record Record() { return test::New_Install_Record(); }

std::string Text(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  return r ? r->text : "(none)";
}

Calc_Snapshot Qstd_Case() {
  return Snapshot_Of({{0, "2"}, {1, "1000"}, {2, "40"}, {3, "0"}, {4, "14.73"}, {6, "60"}},
                     {{0, "Psi (Abs)"}, {1, "Cf"}, {2, "Fahrenheit"}, {3, "Feet"}, {4, "Psi (Abs)"}, {5, "Cf"},
                      {6, "Fahrenheit"}},
                     5);
}

TEST(Standard_Volume, WorkedCaseAtAnAbsolutePressureSolvesBothWays) {
  Recording_Dialogue d;
  const Volume_Run out = Run_Qstd(Qstd_Case(), Record(), d);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text(out, qstd::Base_Volume), "141.212");
  EXPECT_EQ(Text(out, qstd::Adjustment_Factor), "0.141 ");
  EXPECT_EQ(Text(out, qstd::Base_Compressibility), "1.000 ");
  // An absolute unit adds no atmospheric pressure; the site's is still the one shown.
  EXPECT_NEAR(out.Atm_Pressure, 14.7318f, 1e-4f);
  // Back: the base volume found gives the flowing volume entered.
  Calc_Snapshot back = Qstd_Case();
  back.solve_for = 1;
  back.Set_Text(Role::DAT, qstd::Base_Volume, "141.2121");
  back.Set_Text(Role::DAT, qstd::Volume, "");
  const Volume_Run again = Run_Qstd(back, Record(), d);
  ASSERT_TRUE(again.Done());
  EXPECT_NEAR(Text_To_Value(Text(again, qstd::Volume)), 1000, 0.002);
  EXPECT_TRUE(d.told.empty());
}

TEST(Standard_Volume, ChecksInTheirOrder) {
  struct Case {
    int dat;
    const char* text;
    int solve_for;
    const char* message;
    int focus;
  };
  const Case cases[] = {
      {0, "-2", 5, "Unacceptable Flowing Pressure Value...", 0},
      // No gas at absolute zero, and no volume of none: nothing to solve from them.
      {0, "0", 5, "Unacceptable Flowing Pressure Value...", 0},
      {1, "-1", 5, "Unacceptable Flowing Volume Value...", 1},
      {1, "0", 5, "Unacceptable Flowing Volume Value...", 1},
      {2, "-459.67", 5, "Unacceptable Flowing Temperature Value...", 2},
      {4, "0", 5, "Unacceptable Base Pressure Value...", 4},
      {5, "-1", 1, "Unacceptable Base Volume Value...", 5},
      {5, "0", 1, "Unacceptable Base Volume Value...", 5},
      {6, "-460", 5, "Unacceptable Base Temperature Value...", 6},
      {5, "100", 3, "No Item Selected For Calculation...", -1},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Qstd_Case();
    s.Set_Text(Role::DAT, c.dat, c.text);
    s.solve_for = c.solve_for;
    Recording_Dialogue d;
    const Volume_Run out = Run_Qstd(s, Record(), d);
    EXPECT_EQ(out.message, c.message) << c.dat;
    if (c.focus >= 0) {
      ASSERT_TRUE(out.focus) << c.message;
      EXPECT_EQ(out.focus->index, c.focus) << c.message;
    }
  }
  // A record left empty fails with the gas check's first message; method 11 is not supported.
  Recording_Dialogue d;
  EXPECT_EQ(Run_Qstd(Qstd_Case(), Gas_Record{}, d).message, "Unacceptable Base Temperature Value...");
  Gas_Record entered = Record();
  entered.ZF_Method = 11;
  const Volume_Run out = Run_Qstd(Qstd_Case(), entered, d);
  EXPECT_FALSE(out.Done());
  EXPECT_NE(out.message.find("Not Supported By This Calculation Routine"), std::string::npos);
}

// A volume too small for its decimals in the unit chosen shows its first digits: the sample's
// 141 Cf of base volume solved in MMcf or MMm3 had ended in the general calculation error.
TEST(Standard_Volume, AVolumeTooSmallForItsDecimalsShowsItsDigits) {
  struct Case {
    int solve_for;
    const char* unit;
    const char* base_volume;
    const char* shown;
  };
  const Case cases[] = {
      {5, "MMcf", "", "0.000141"},
      {5, "MMm3", "", "0.000004"},
      {1, "MMcf", "10", "0.0000708"},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Qstd_Case();
    s.solve_for = c.solve_for;
    s.Set_Text(Role::UNIT_LST, c.solve_for, c.unit);
    s.Set_Text(Role::DAT, qstd::Base_Volume, c.base_volume);
    Recording_Dialogue d;
    const Volume_Run out = Run_Qstd(s, Record(), d);
    ASSERT_TRUE(out.Done()) << out.message;
    EXPECT_EQ(Text(out, c.solve_for), c.shown) << c.unit;
  }
}

TEST(Standard_Volume, GaugePressureAddsTheSiteAtmosphere) {
  Calc_Snapshot s = Qstd_Case();
  s.Set_Text(Role::UNIT_LST, qstd::Pressure, "Psi");
  Recording_Dialogue d;
  const Volume_Run out = Run_Qstd(s, Record(), d);
  ASSERT_TRUE(out.Done());
  EXPECT_NEAR(out.Atm_Pressure, 14.7318, 0.001);
  // (2 + Patm) 1000 519.67 / (499.67 14.73)
  EXPECT_NEAR(Text_To_Value(Text(out, qstd::Base_Volume)), (2 + out.Atm_Pressure) * 1000 * 519.67 / (499.67 * 14.73), 0.002);
  // Method 11: the field holds the atmospheric pressure itself.
  Gas_Record entered_patm = Record();
  entered_patm.Patm_Method = 11;
  s.Set_Text(Role::DAT, qstd::Elevation, "12");
  s.Set_Text(Role::UNIT_LST, qstd::Elevation, "Psi (Abs)");
  EXPECT_FLOAT_EQ(Run_Qstd(s, entered_patm, d).Atm_Pressure, 12);
}

// AGA Report No. 7's pressure, temperature and compressibility correction of a turbine
// meter's volume, worked by hand: 1000 cf at 100 psig with an entered 14.4 psia atmosphere and
// 70 F, to 14.73 psia and 60 F without compressibility:
// 1000 x (114.4 / 14.73) x (519.67 / 529.67) = 1000 x 7.766463 x 0.981120 = 7619.83 cf.
TEST(Standard_Volume, TurbineMeterCorrectionWorkedByHand) {
  Calc_Snapshot s = Snapshot_Of({{0, "100"}, {1, "1000"}, {2, "70"}, {3, "14.4"}, {4, "14.73"}, {6, "60"}},
                                {{0, "Psi"}, {1, "Cf"}, {2, "Fahrenheit"}, {3, "Psi (Abs)"}, {4, "Psi (Abs)"},
                                 {5, "Cf"}, {6, "Fahrenheit"}},
                                5);
  Gas_Record g = Record();
  g.Patm_Method = 11;
  Recording_Dialogue d;
  const Volume_Run out = Run_Qstd(s, g, d);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_NEAR(Text_To_Value(Text(out, qstd::Base_Volume)), 7619.83, 0.01);
  EXPECT_EQ(Text(out, qstd::Adjustment_Factor), "7.620 ");
}

Calc_Snapshot QBase_Case() {
  return Snapshot_Of({{0, "14.73"}, {1, "1000"}, {2, "60"}, {4, "11.75"}, {6, "60"}},
                     {{0, "Psi (Abs)"}, {1, "Cf"}, {2, "Fahrenheit"}, {4, "Psi (Abs)"}, {5, "Cf"}, {6, "Fahrenheit"}},
                     5);
}

TEST(Base_Conditions_Conversion, WorkedCaseAndEverySolvedQuantityReturnsItsInput) {
  const Volume_Run out = Run_QBase(QBase_Case());
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text(out, qbase::Second_Volume), "1253.617");
  EXPECT_EQ(Text(out, qbase::Conversion_Factor), "1.254 ");
  // With the second volume known, each other quantity solved gives back what was entered.
  const std::pair<int, const char*> solved[] = {{0, "14.730"}, {1, "1000.000"}, {2, "60.000"},
                                                {4, "11.750"}, {6, "60.000"}};
  for (const auto& [item, expected] : solved) {
    Calc_Snapshot s = QBase_Case();
    s.Set_Text(Role::DAT, qbase::Second_Volume, "1253.6170");
    s.Set_Text(Role::DAT, item, "");
    s.solve_for = item;
    const Volume_Run r = Run_QBase(s);
    ASSERT_TRUE(r.Done()) << item << " " << r.message;
    EXPECT_EQ(Text(r, item), expected) << item;
  }
  // Equal conditions: factor 1.
  Calc_Snapshot equal = QBase_Case();
  equal.Set_Text(Role::DAT, qbase::Second_Pressure, "14.73");
  EXPECT_EQ(Text(Run_QBase(equal), 100), "1.000 ");
}

TEST(Base_Conditions_Conversion, ChecksSkipTheSolvedQuantityAndRefuseZeroVolumes) {
  Calc_Snapshot s = QBase_Case();
  s.Set_Text(Role::DAT, qbase::Second_Pressure, "0");
  EXPECT_EQ(Run_QBase(s).message, "Unacceptable Second Base Pressure Value...");
  s.solve_for = 4;
  s.Set_Text(Role::DAT, qbase::Second_Volume, "1000");
  EXPECT_TRUE(Run_QBase(s).Done());
  Calc_Snapshot kelvin = QBase_Case();
  kelvin.Set_Text(Role::DAT, qbase::First_Temperature, "0");
  kelvin.Set_Text(Role::UNIT_LST, qbase::First_Temperature, "Kelvin");
  EXPECT_EQ(Run_QBase(kelvin).message, "Unacceptable First Base Temperature Value...");
  // A volume of none converts to none, with a ratio of 0 / 0: refused on its field.
  Calc_Snapshot zero = QBase_Case();
  zero.Set_Text(Role::DAT, qbase::First_Volume, "0");
  EXPECT_EQ(Run_QBase(zero).message, "Unacceptable First Volume Value...");
  EXPECT_EQ(Run_QBase(zero).focus, (Control_Ref{Role::DAT, qbase::First_Volume}));
  zero.solve_for = 1;
  zero.Set_Text(Role::DAT, qbase::Second_Volume, "0");
  EXPECT_EQ(Run_QBase(zero).message, "Unacceptable Second Volume Value...");
  EXPECT_EQ(Run_QBase(zero).focus, (Control_Ref{Role::DAT, qbase::Second_Volume}));
}

Calc_Snapshot PFactor_Case() {
  return Snapshot_Of({{0, "2"}, {1, "1000"}, {3, "0"}, {5, "14.73"}},
                     {{0, "Psi"}, {1, "Cf"}, {3, "Feet"}, {5, "Psi (Abs)"}, {6, "Cf"}}, 6);
}

TEST(Fixed_Pressure_Factor, WorkedCaseAndItsInverse) {
  Recording_Dialogue d;
  const Volume_Run out = Run_PFactor(PFactor_Case(), Record(), d);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_NEAR(out.Atm_Pressure, 14.7318, 0.0001);
  EXPECT_EQ(Text(out, pfactor::Base_Volume), "1135.899");
  EXPECT_EQ(Text(out, pfactor::Measurement_Factor), "1.136 ");
  EXPECT_EQ(Text(out, pfactor::Flowing_Compressibility), "1.000 ");
  Calc_Snapshot back = PFactor_Case();
  back.solve_for = 1;
  back.Set_Text(Role::DAT, pfactor::Base_Volume, "1135.899");
  EXPECT_EQ(Text(Run_PFactor(back, Record(), d), 1), "1000.000");
}

TEST(Fixed_Pressure_Factor, ChecksAndTheRecordsBasePressure) {
  Recording_Dialogue d;
  // At an entered 14.7 psia, -14.7 psig is absolute 0 and passes; -15 psig does not.
  Gas_Record entered_patm = Record();
  entered_patm.Patm_Method = 11;
  Calc_Snapshot s = PFactor_Case();
  s.Set_Text(Role::DAT, pfactor::Elevation, "14.7");
  s.Set_Text(Role::UNIT_LST, pfactor::Elevation, "Psi (Abs)");
  s.Set_Text(Role::DAT, pfactor::Pressure, "-14.7");
  EXPECT_TRUE(Run_PFactor(s, entered_patm, d).Done());
  s.Set_Text(Role::DAT, pfactor::Pressure, "-15");
  EXPECT_EQ(Run_PFactor(s, entered_patm, d).message, "Unacceptable Flowing Pressure Value...");
  Calc_Snapshot no_base = PFactor_Case();
  no_base.Set_Text(Role::DAT, pfactor::Base_Pressure, "");
  EXPECT_EQ(Run_PFactor(no_base, Record(), d).message, "Unacceptable Base Pressure Value...");
  // Checked, the record's base pressure is used whatever the field shows.
  no_base.Set(Role::CK, pfactor::Use_Record_Base, Control_State{.checked = true});
  EXPECT_EQ(Text(Run_PFactor(no_base, Record(), d), 6), "1135.899");
  Gas_Record entered = Record();
  entered.ZF_Method = 11;
  EXPECT_NE(Run_PFactor(PFactor_Case(), entered, d).message.find("Not Supported"), std::string::npos);
  // Solving the metered volume at an absolute pressure of 0: no factor.
  Calc_Snapshot zero = PFactor_Case();
  zero.solve_for = 1;
  zero.Set_Text(Role::DAT, pfactor::Pressure, "0");
  zero.Set_Text(Role::UNIT_LST, pfactor::Pressure, "Psi (Abs)");
  zero.Set_Text(Role::DAT, pfactor::Base_Volume, "1000");
  EXPECT_THROW(Run_PFactor(zero, Record(), d), Calc_Fault);
}

Calc_Snapshot QCompare_Case() {
  return Snapshot_Of({{0, "14.73"}, {1, "55425"}, {2, "60"}, {4, "11.75"}, {5, "68545"}, {6, "60"}},
                     {{0, "Psi (Abs)"}, {1, "Mcf"}, {2, "Fahrenheit"}, {4, "Psi (Abs)"}, {5, "Mcf"}, {6, "Fahrenheit"}},
                     -1);
}

TEST(Volume_Comparison, WorkedCaseAndItsEdges) {
  const Volume_Run out = Run_QCompare(QCompare_Case());
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_NEAR(Text_To_Value(Text(out, qcompare::Second_At_First)), 68545 * 11.75 / 14.73, 0.01);
  EXPECT_NE(Text(out, qcompare::Second_At_First).find(" Mcf"), std::string::npos) << "in the first volume's unit";
  EXPECT_EQ(Text(out, qcompare::Difference), "1.367 %");
  Calc_Snapshot zero_first = QCompare_Case();
  zero_first.Set_Text(Role::DAT, qcompare::First_Volume, "0");
  EXPECT_EQ(Text(Run_QCompare(zero_first), 101), "-100.000 %");
  Calc_Snapshot zero_second = QCompare_Case();
  zero_second.Set_Text(Role::DAT, qcompare::Second_Volume, "0");
  EXPECT_EQ(Run_QCompare(zero_second).message, "Unacceptable Second Volume Value...");
  Calc_Snapshot celsius = QCompare_Case();
  celsius.Set_Text(Role::DAT, qcompare::First_Temperature, "");
  celsius.Set_Text(Role::UNIT_LST, qcompare::First_Temperature, "Celsius");
  EXPECT_TRUE(Run_QCompare(celsius).Done());
  celsius.Set_Text(Role::UNIT_LST, qcompare::First_Temperature, "Rankine");
  EXPECT_EQ(Run_QCompare(celsius).message, "Unacceptable First Base Temperature Value...");
}

// Hostile values in each input of the standard volume, solving the standard and the flowing
// volume: a refusal, the calculation error, or results that are all usable numbers, the solved
// volume above zero.
TEST(Standard_Volume, HostileInputsNeverShowAnUnusableResult) {
  Recording_Dialogue d;
  const Volume_Run out = Run_Qstd(Qstd_Case(), Record(), d);
  ASSERT_TRUE(out.Done()) << out.message;
  std::vector<Control_Ref> inputs;
  for (int i : {0, 1, 2, 3, 4, 5, 6}) inputs.push_back({Role::DAT, i});
  Calc_Snapshot back = Qstd_Case();
  back.solve_for = 1;
  back.Set_Text(Role::DAT, qstd::Base_Volume, Text(out, qstd::Base_Volume));
  std::vector<test::Hostile_Case> cases = {
      {"solving 5", Qstd_Case(), [&d](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Qstd(s, Record(), d); },
       inputs, {{Role::DAT, qstd::Base_Volume}}},
      {"solving 1", back, [&d](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Qstd(s, Record(), d); }, inputs,
       {{Role::DAT, qstd::Volume}}}};
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
