// The P, V, T calculation on a snapshot of the screen: the worked cases, the checks in their
// order, and the unknown shown in its own unit.
#include <gtest/gtest.h>

#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/pvt_calc.h"
#include "gas_test_support.h"
#include "tests/support/scripted_dialogue.h"
#include "tests/support/hostile_inputs.h"

namespace kx {

namespace {

class PVT_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    gas.Base_Pressure = 14.73f;
    gas.Base_Pressure_Unit = "Psi (Abs)";
    gas.Base_Pressure_Factor = 1;
    gas.Base_Temperature = 519.67f;
    gas.Base_Temperature_Unit = "Fahrenheit";
    gas.Specific_Gravity = 0.6f;
    gas.Viscosity = 0.0000069f;
    gas.Specific_Heat_Ratio = 1.3f;
    gas.Heating_Value = 1000;
    gas.Gas_Prop_File_Name = "None";
    gas.Patm_Method = 3;
    in.solve_for = 5;
    const char* texts[] = {"200", "1000", "60", "0", "100", "", "60", "0"};
    for (int i = 0; i < 8; ++i) in.Set_Text(Role::DAT, i, texts[i]);
    const char* units[] = {"Psi", "Mcf", "Fahrenheit", "Feet", "Psi", "Mcf", "Fahrenheit"};
    for (int i = 0; i < 7; ++i) in.Set_Text(Role::UNIT_LST, i, units[i]);
  }
  std::string Shown(const Calc_Outcome& out, int dat) {
    const Result_Text* r = out.Result(Role::DAT, dat);
    return r ? r->text : "(none)";
  }
  Calc_Snapshot in;
  Gas_Record gas;
  Scripted_Dialogue dialogue;
};

TEST_F(PVT_Calc, WorkedCases) {
  using namespace pvt;
  const PVT_Run run = Run_PVT(in, gas, dialogue);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Shown(run, Volume2), "1871.598");
  EXPECT_NEAR(Text_To_Value(Shown(run, Base_Volume)), 14577.9, 0.1);
  EXPECT_NE(Shown(run, Base_Volume).find(" Mcf"), std::string::npos);

  in.Set_Text(Role::UNIT_LST, Pressure1, "Psi (Abs)");
  in.Set_Text(Role::DAT, Volume1, "1");
  in.Set_Text(Role::DAT, Pressure2, "0");
  const PVT_Run abs = Run_PVT(in, gas, dialogue);
  ASSERT_TRUE(abs.Done());
  EXPECT_EQ(Shown(abs, Volume2), "13.576");
  // The site's atmosphere beside either state, whatever unit its pressure is typed in.
  EXPECT_NEAR(abs.Atm_Pressure1, 14.7318, 1e-4);
  EXPECT_EQ(abs.Atm_Pressure2, abs.Atm_Pressure1);
}

TEST_F(PVT_Calc, SolvedTemperaturesInTheirUnits) {
  using namespace pvt;
  in.Set_Text(Role::DAT, Volume2, "1871.598");
  in.solve_for = 6;
  const PVT_Run t2 = Run_PVT(in, gas, dialogue);
  ASSERT_TRUE(t2.Done());
  // In the field's own unit and decimals: 60 F, never 60.03 through 519.7 R rounded first.
  EXPECT_EQ(Shown(t2, Temperature2), "60.000");
  in.solve_for = 2;
  EXPECT_EQ(Shown(Run_PVT(in, gas, dialogue), 2), "60.000");
  in.solve_for = 2;
  in.Set_Text(Role::UNIT_LST, Temperature1, "Rankine");
  const PVT_Run t1 = Run_PVT(in, gas, dialogue);
  ASSERT_TRUE(t1.Done());
  EXPECT_NEAR(Text_To_Value(Shown(t1, Temperature1)), 519.67, 0.01);
}

TEST_F(PVT_Calc, ChecksInOrder) {
  using namespace pvt;
  struct Case {
    int dat;
    const char* value;
    const char* message;
  } cases[] = {
      {0, "-15", "Unacceptable Pressure 1 Value..."},  {1, "0", "Unacceptable Volume 1 Value..."},
      {2, "-460", "Unacceptable Temperature 1 Value..."}, {4, "-15", "Unacceptable Pressure 2 Value..."},
      {6, "-500", "Unacceptable Temperature 2 Value..."},
  };
  for (const Case& c : cases) {
    Calc_Snapshot bad = in;
    bad.Set_Text(Role::DAT, c.dat, c.value);
    const PVT_Run run = Run_PVT(bad, gas, dialogue);
    EXPECT_EQ(run.message, c.message) << c.dat;
    ASSERT_TRUE(run.focus);
    EXPECT_EQ(run.focus->index, c.dat);
  }
  Calc_Snapshot none = in;
  none.solve_for = 3;
  none.Set_Text(Role::DAT, Volume2, "1871.598");  // every value present, none marked
  EXPECT_EQ(Run_PVT(none, gas, dialogue).message, "No Item Selected For Calculation...");
  Gas_Record unfilled;
  EXPECT_EQ(Run_PVT(in, unfilled, dialogue).status, Calc_Outcome::Status::Refused);
  // Entered atmospheres are checked after the gas record.
  gas.Patm_Method = 11;
  in.Set_Text(Role::UNIT_LST, Elevation1, "Psi (Abs)");
  in.Set_Text(Role::DAT, Elevation2, "-1");
  in.Set_Text(Role::DAT, Elevation1, "14.7");
  const PVT_Run atm = Run_PVT(in, gas, dialogue);
  EXPECT_EQ(atm.message, "Unacceptable Atmospheric Pressure 2 Value...");
}

// The Gulf Coast gas of AGA Report No. 8 by its detailed method.
class PVT_Calc_AGA8 : public PVT_Calc {
 protected:
  void SetUp() override {
    PVT_Calc::SetUp();
    gas.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0), 1036, 0.58f);
    gas.ZF_Method = ZF_AGA8_Detail;
  }
  test::Temp_Dir dir;
  const test::Gas_Folders folders{dir};
};

// A temperature solved beyond the compressibility method (AGA 8 detail) points at the solved
// state's own pressure or volume, whichever stands further from the other state's.
TEST_F(PVT_Calc_AGA8, ATemperatureBeyondTheMethodPointsAtItsState) {
  using namespace pvt;
  in.Set_Text(Role::DAT, Volume2, "1899.566");
  const struct {
    int solve_for;
    int dat;
    const char* value;
    int focus;
  } cases[] = {
      {2, 0, "0", 0},       // 0 psig against 100 psig: some 35 R
      {2, 1, "40", 1},      // 40 Mcf against 1,900 Mcf
      {6, 0, "20000", 4},   // the first state's pressure typed far off: the solved state's own
      {6, 5, "40", 5},
  };
  for (const auto& c : cases) {
    Calc_Snapshot run_in = in;
    run_in.solve_for = c.solve_for;
    run_in.Set_Text(Role::DAT, c.dat, c.value);
    const PVT_Run run = Run_PVT(run_in, gas, dialogue);
    EXPECT_EQ(run.message.rfind("No Solution - The Calculated Temperature Is Outside", 0), 0u) << c.dat << run.message;
    ASSERT_TRUE(run.focus) << c.dat;
    EXPECT_EQ(*run.focus, (Control_Ref{Role::DAT, c.focus})) << c.dat;
  }
}

// A temperature solved by AGA 8 hangs on no old text of its field: the last answer, 0, or ten
// times the answer (far beyond the method's range, where the first pass failed a case that has
// an answer) give the same temperature and base volume.
TEST_F(PVT_Calc_AGA8, ASolvedTemperatureHangsOnNoOldTextOfItsField) {
  using namespace pvt;
  const std::pair<int, const char*> values[] = {{Pressure1, "75.5776553"}, {Volume1, "1115.62412"},
                                                {Pressure2, "267.215285"}, {Volume2, "1899.566"},
                                                {Temperature2, "183.591706"}};
  for (const auto& [dat, text] : values) in.Set_Text(Role::DAT, dat, text);
  in.solve_for = Temperature1;
  in.Set_Text(Role::DAT, Temperature1, "");
  const PVT_Run first = Run_PVT(in, gas, dialogue);
  ASSERT_TRUE(first.Done()) << first.message;
  const std::string t = Shown(first, Temperature1), volume = Shown(first, Base_Volume);
  for (const std::string& old : {t, std::string("0"), Format_Value(Text_To_Value(t) * 10, 1)}) {
    in.Set_Text(Role::DAT, Temperature1, old);
    PVT_Run again;
    EXPECT_NO_THROW(again = Run_PVT(in, gas, dialogue)) << old;
    ASSERT_TRUE(again.Done()) << old << ": " << again.message;
    EXPECT_EQ(Shown(again, Temperature1), t) << old;
    EXPECT_EQ(Shown(again, Base_Volume), volume) << old;
  }
}

// Dense gas near its critical point: at 1,448 psig and 19 F the compressibility moves so fast
// with the temperature that the passes swing about the answer for ever. The volume the state
// holds rises with its temperature, so one temperature holds the case, and it is found (the
// hundredth pass stood as the answer, -114.282 F, which holds three times the volume).
TEST_F(PVT_Calc_AGA8, ADenseStatesTemperatureIsTheOneThatHoldsItsVolume) {
  using namespace pvt;
  const std::pair<int, const char*> values[] = {{Pressure1, "1448.48537"},
                                                {Volume1, "162.994673"},
                                                {Temperature1, "19.3580989"},
                                                {Pressure2, "219.066429"},
                                                {Temperature2, "515.49144"}};
  for (const auto& [dat, text] : values) in.Set_Text(Role::DAT, dat, text);
  const PVT_Run volume = Run_PVT(in, gas, dialogue);
  ASSERT_TRUE(volume.Done()) << volume.message;
  in.Set_Text(Role::DAT, Volume2, Shown(volume, Volume2));
  in.solve_for = Temperature1;
  for (const char* old : {"19.3580989", "", "-114.282"}) {
    in.Set_Text(Role::DAT, Temperature1, old);
    const PVT_Run t = Run_PVT(in, gas, dialogue);
    ASSERT_TRUE(t.Done()) << old << ": " << t.message;
    EXPECT_NEAR(Text_To_Value(Shown(t, Temperature1)), 19.358, 0.002) << old;
    EXPECT_EQ(Shown(t, Base_Volume), Shown(volume, Base_Volume)) << old;
  }
}

// A pressure solved where the compressibility moves with it (dense gas, AGA 8 detail) is the
// one whose state holds the volume asked: its volume worked back shows the same digits. Passes
// stopped at a move of a hundredth of a psi left the pressure a few thousandths short, some
// hundredths of an Mcf.
TEST_F(PVT_Calc_AGA8, ASolvedPressureHoldsTheVolumeAsked) {
  using namespace pvt;
  const struct {
    const char *p1, *t1, *p2, *t2;
  } states[] = {{"1448.48537", "19.3580989", "219.066429", "515.49144"},
                {"2200", "40", "900", "60"},
                {"75.5776553", "60", "1267.215285", "-20"}};
  for (const auto& state : states) {
    for (const int unknown : {Pressure1, Pressure2}) {
      SCOPED_TRACE(std::string(state.p1) + " psig, " + state.p2 + " psig, solving " + std::to_string(unknown));
      Calc_Snapshot v = in;
      const std::pair<int, const char*> values[] = {{Pressure1, state.p1}, {Volume1, "162.994673"},
                                                    {Temperature1, state.t1}, {Pressure2, state.p2},
                                                    {Temperature2, state.t2}};
      for (const auto& [dat, text] : values) v.Set_Text(Role::DAT, dat, text);
      v.solve_for = Volume2;
      const PVT_Run volume = Run_PVT(v, gas, dialogue);
      ASSERT_TRUE(volume.Done()) << volume.message;
      Calc_Snapshot p = v;
      p.Set_Text(Role::DAT, Volume2, Shown(volume, Volume2));
      p.Set_Text(Role::DAT, unknown, "");
      p.solve_for = unknown;
      // The pressure to all the digits it has, so that the volume worked back is the pressure's
      // and not its rounding's (a psi is some 12 Mcf of the second state's volume).
      p.decimals.assign(8, 3);
      p.decimals[static_cast<std::size_t>(unknown)] = 6;
      const PVT_Run pressure = Run_PVT(p, gas, dialogue);
      ASSERT_TRUE(pressure.Done()) << pressure.message;
      Calc_Snapshot back = v;
      back.Set_Text(Role::DAT, unknown, Shown(pressure, unknown));
      const PVT_Run again = Run_PVT(back, gas, dialogue);
      ASSERT_TRUE(again.Done()) << again.message;
      EXPECT_EQ(Shown(again, Volume2), Shown(volume, Volume2)) << "at " << Shown(pressure, unknown);
    }
  }
}

TEST_F(PVT_Calc, EnteredCompressibilityShowsNothing) {
  gas.ZF_Method = ZF_Entered;
  const PVT_Run run = Run_PVT(in, gas, dialogue);
  EXPECT_FALSE(run.Done());
  EXPECT_TRUE(run.results.empty());
  EXPECT_EQ(dialogue.told.size(), 1u);
}

// Hostile values in each input of each quantity solved for: a refusal, the calculation error,
// or results that are all usable numbers, a solved volume above zero.
TEST_F(PVT_Calc, HostileInputsNeverShowAnUnusableResult) {
  using namespace pvt;
  const PVT_Run v2 = Run_PVT(in, gas, dialogue);
  ASSERT_TRUE(v2.Done()) << v2.message;
  in.Set_Text(Role::DAT, Volume2, Shown(v2, Volume2));
  std::vector<Control_Ref> inputs;
  for (int i = 0; i <= 7; ++i) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (int unknown : {0, 1, 2, 4, 5, 6}) {
    Calc_Snapshot s = in;
    s.solve_for = unknown;
    std::vector<Control_Ref> positive;
    if (unknown == 1 || unknown == 5) positive.push_back({Role::DAT, unknown});
    cases.push_back({"solving " + std::to_string(unknown), s,
                     [this](const Calc_Snapshot& x) -> Calc_Outcome { return Run_PVT(x, gas, dialogue); }, inputs,
                     positive});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
