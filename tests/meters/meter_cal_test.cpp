// The meter calibration matching: the test-pressure search against the ideal-gas density
// solved directly, both matching methods, the checks and the faults that have no value.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/engineering.h"
#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_prop_file.h"
#include "meters/new_install_record.h"
#include "meters/engine/meter_cal.h"
#include "support/test_paths.h"

namespace kx {

namespace {

// Declines each question and drops each notice, so a run never waits on anyone and the tests judge
// it by the returned outcome alone.
struct Quiet_Dialogue : Calc_Dialogue {
  bool Ask(const Msg_Request&) override { return false; }
  void Tell(const Msg_Request&) override {}
};

// The empty braces zero all 24 components before slot 0 takes 100, so the composition adds up to
// 100 percent of a single gas.
std::array<float, 24> Methane() {
  std::array<float, 24> c{};
  c[0] = 100;
  return c;
}

TEST(Meter_Cal_Search, FindsTheFirstGridPressureAboveTheDirectSolve) {
  const std::array<float, 24> gas = Methane();
  // 60 F on the Rankine scale (60 + 459.67), the same test temperature the screen cases below
  // enter as 60 Fahrenheit.
  const float tc = 519.67f;
  // The ideal density is proportional to pressure: the pressure of a density solved directly.
  const double per_psi = Calc_Density_From_Composition(1, tc, 1, gas);
  // At an ideal 0.0029 Lbm/cf per psi or so, these targets run from about 17 psia to about 2,800
  // psia, so both ends of the search get exercised.
  for (const float rho_c : {0.05f, 0.3f, 1.7f, 8.0f}) {
    const float pc = Test_Pressure_Search(rho_c, tc, gas);
    const double direct = rho_c / per_psi;
    // Together the two bounds hold the result to a window of 0.012 psi around the direct solve.
    // The 0.001 below leaves room for float rounding, and the 0.011 above fails a search that
    // stops late.
    EXPECT_GE(pc, direct - 0.001) << rho_c;
    EXPECT_LT(pc, direct + 0.011) << rho_c;
    EXPECT_GT(Calc_Density_From_Composition(pc, tc, 1, gas), rho_c) << "just above the target";
  }
  // A density no pressure up to 10000 psia reaches: no pressure.
  EXPECT_EQ(Test_Pressure_Search(static_cast<float>(per_psi * 10001), tc, gas), 0);
}

// Both methods keep flow x density / viscosity equal between flowing and test conditions; they
// differ in which quantity gives way. Here 5000 x 2 / 0.000008 = 1.25e9, matched by 5000 x 3 /
// 0.000012 under method 0 and by 7500 x 2 / 0.000012 under method 1.
TEST(Meter_Cal_Matching, FlowRateKeepsTheRatioAndDensityScalesTheFlow) {
  double qc = 0;
  // The -1 is a marker: the later check for 0 passes only if the call itself writes the test
  // pressure.
  float pc = -1, rho_c = 0;
  Eq_AGA7_MeterCal(0, 5000, 0, 0, 2.0f, 0.000008f, "None", qc, pc, 519.67f, rho_c, 0.000012f, "None");
  EXPECT_FLOAT_EQ(rho_c, 3.0f) << "mu_c rho_f / mu_f";
  EXPECT_EQ(pc, 0) << "no test gas file, no test pressure";
  // Method 0 has just overwritten this with 3, while method 1 reads it as an input. Without the
  // reset the flow would come out as 5000 instead of 7500.
  rho_c = 2.0f;
  Eq_AGA7_MeterCal(1, 5000, 0, 0, 2.0f, 0.000008f, "None", qc, pc, 519.67f, rho_c, 0.000012f, "None");
  EXPECT_NEAR(qc, 7500, 0.001);
  EXPECT_FLOAT_EQ(rho_c, 2.0f);
  // The flowing viscosity is a divisor in both methods, so a zero must end in a fault rather than
  // an infinite density or flow.
  EXPECT_THROW(Eq_AGA7_MeterCal(0, 5000, 0, 0, 2.0f, 0, "None", qc, pc, 519.67f, rho_c, 0.000012f, "None"), Calc_Fault);
  EXPECT_THROW(Eq_AGA7_MeterCal(1, 5000, 0, 0, 2.0f, 0, "None", qc, pc, 519.67f, rho_c, 0.000012f, "None"), Calc_Fault);
}

Gas_Record Record() { return test::New_Install_Record(); }

// Density and viscosity entered at flow conditions; no test gas file.
Calc_Snapshot Entered_Case(int method) {
  using namespace mcal;
  Calc_Snapshot s;
  // Result fields reach index 102, hence 103 entries; three decimals is why the expected texts
  // below read like "5000.000".
  s.decimals.assign(103, 3);
  // Fields 1 and 2, the flowing pressure and temperature, stay blank: with the density entered and
  // no flow gas file, the run completes without them.
  const std::pair<int, const char*> values[] = {{0, "5000"}, {3, "2"}, {4, "0.000008"}, {7, "60"},
                                                {9, "0.000012"}, {10, "0"}, {11, "0"}};
  for (const auto& [i, v] : values) s.Set_Text(Role::DAT, i, v);
  const std::pair<int, const char*> units[] = {{0, "Cfh"}, {1, "Psi"}, {2, "Fahrenheit"}, {3, "Lbm/cf"},
                                               {4, "Lbm/ft-sec"}, {6, "Psi"}, {7, "Fahrenheit"}, {8, "Lbm/cf"},
                                               {9, "Lbm/ft-sec"}, {10, "Feet"}, {11, "Feet"}};
  for (const auto& [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
  // The method is chosen by the list's code, not its text, so the text can stay empty.
  s.Set(Role::LST, Method, Control_State{.text = "", .code = method});
  s.Set_Text(Role::LST, Flow_Gas, "None");
  s.Set_Text(Role::LST, Test_Gas, "None");
  return s;
}

TEST(Meter_Cal_Run, EnteredDensityBothMethodsAndTheChecks) {
  using namespace mcal;
  Quiet_Dialogue d;
  const Meter_Cal_Run by_flow = Run_MeterCal(Entered_Case(0), Record(), d);
  ASSERT_TRUE(by_flow.Done()) << by_flow.message;
  EXPECT_EQ(by_flow.Result(Role::DAT, Test_Flow)->text, "5000.000");
  EXPECT_EQ(by_flow.Result(Role::DAT, Test_Density)->text, "3.000");
  EXPECT_EQ(by_flow.Result(Role::DAT, Test_Pressure), nullptr) << "no test gas: no test pressure, nothing stale";
  const Meter_Cal_Run by_density = Run_MeterCal(Entered_Case(1), Record(), d);
  ASSERT_TRUE(by_density.Done());
  EXPECT_EQ(by_density.Result(Role::DAT, Test_Flow)->text, "7500.000");
  EXPECT_EQ(by_density.Result(Role::DAT, Test_Density)->text, "2.000");

  struct Case {
    int dat;
    const char* text;
    const char* message;
  };
  // The temperature row is just past absolute zero: -460 F is -0.33 R.
  const Case cases[] = {
      {3, "0", "Unacceptable Density Value..."},   {4, "0", "Unacceptable Viscosity Value..."},
      {9, "0", "Unacceptable Viscosity Value..."}, {7, "-460", "Unacceptable Temperature Value..."},
  };
  for (const Case& c : cases) {
    // A fresh snapshot for each row leaves one bad value at a time, so the message and the focus
    // can only come from that field.
    Calc_Snapshot s = Entered_Case(0);
    s.Set_Text(Role::DAT, c.dat, c.text);
    const Meter_Cal_Run out = Run_MeterCal(s, Record(), d);
    EXPECT_EQ(out.message, c.message) << c.dat;
    ASSERT_TRUE(out.focus);
    EXPECT_EQ(out.focus->index, c.dat);
  }
  // Method 1 scales the entered flow and so needs one above zero; method 0 only carries it across,
  // which is why -5 passes there.
  Calc_Snapshot no_flow = Entered_Case(1);
  no_flow.Set_Text(Role::DAT, Flow, "0");
  EXPECT_EQ(Run_MeterCal(no_flow, Record(), d).message, "Unacceptable Flow Value...");
  Calc_Snapshot no_flow_by_rate = Entered_Case(0);
  no_flow_by_rate.Set_Text(Role::DAT, Flow, "-5");
  EXPECT_TRUE(Run_MeterCal(no_flow_by_rate, Record(), d).Done()) << "equal flow accepts any flow";
  Calc_Snapshot no_method = Entered_Case(0);
  no_method.Set(Role::LST, Method, Control_State{});
  EXPECT_EQ(Run_MeterCal(no_method, Record(), d).message, "No Calculation Method Selected...");
  EXPECT_EQ(Run_MeterCal(Entered_Case(0), Gas_Record{}, d).message, "Unacceptable Base Temperature Value...");
  // A flow gas file that cannot be read is said, not passed over; an empty list is no file.
  Calc_Snapshot no_flow_file = Entered_Case(0);
  no_flow_file.Set_Text(Role::LST, Flow_Gas, "missing.prp");
  EXPECT_EQ(Run_MeterCal(no_flow_file, Record(), d).message, "Error Reading Gas Properties File missing.prp...");
  no_flow_file.Set_Text(Role::LST, Flow_Gas, "");
  EXPECT_TRUE(Run_MeterCal(no_flow_file, Record(), d).Done());
  // A test gas file that cannot be read: the X marks and their note.
  Calc_Snapshot unreadable = Entered_Case(0);
  unreadable.Set_Text(Role::LST, Test_Gas, "missing.prp");
  // Unlike an unreadable flow gas file, which stops the run, this one costs only the test
  // pressure: the run still completes.
  const Meter_Cal_Run marked = Run_MeterCal(unreadable, Record(), d);
  ASSERT_TRUE(marked.Done());
  EXPECT_EQ(marked.Result(Role::DAT, Test_Pressure)->text, Meter_Cal_No_Pressure);
  ASSERT_TRUE(marked.Result(Role::LBL, Test_Pressure_Note));
  EXPECT_EQ(marked.Result(Role::LBL, Test_Pressure_Note)->text, Meter_Cal_Unreachable_Note);
}

// With a flow gas file the flowing density comes from the composition at the flowing state:
// an impossible temperature or pressure is refused with its own message, in the order of the
// checks, before that density is worked (a temperature of 0 R divided by zero), whatever the
// compressibility method.
TEST(Meter_Cal_Run, AnImpossibleFlowingStateIsRefusedBeforeTheDensityFromTheFile) {
  using namespace mcal;
  Quiet_Dialogue d;
  // The directory has to outlive the runs below, since they read the gas file from it.
  test::Temp_Dir dir;
  Gas_Prop_Contents methane;
  methane.Composition[0] = 100;
  methane.Viscosity = 0.012f;
  methane.Viscosity_Unit = "Centipoise";
  methane.Specific_Gravity = 0.554f;
  methane.Heating_Value = 1010;
  methane.Heating_Value_Unit = "Btu/cf";
  const std::string file = dir.File("methane.prp");
  test::Write_Bytes(file, Gas_Prop_Bytes(methane, Gas_Prop_Header{}));
  struct Case {
    int dat;
    const char* text;
    const char* unit;
    const char* message;
  };
  // The first two rows are the same state, 0 R, in different units. -300 C is below absolute zero
  // (-273.15 C), and -20 psi gauge is more than a full atmosphere below zero gauge, so its
  // absolute pressure is negative.
  const Case cases[] = {{2, "-459.67", "Fahrenheit", "Unacceptable Flowing Temperature Value..."},
                        {2, "0", "Rankine", "Unacceptable Flowing Temperature Value..."},
                        {2, "-300", "Celsius", "Unacceptable Flowing Temperature Value..."},
                        {1, "-20", "Psi", "Unacceptable Static Pressure Value..."}};
  for (const std::int16_t zf : {std::int16_t{0}, std::int16_t{ZF_AGA8_Detail}}) {
    Gas_Record gas = Record();
    gas.ZF_Method = zf;
    gas.Gas_Prop_File_Name = file;
    Calc_Snapshot good = Entered_Case(0);
    good.Set_Text(Role::LST, Flow_Gas, file);
    // The density now depends on the pressure, which the entered case leaves blank.
    good.Set_Text(Role::DAT, Pressure, "50");
    const Meter_Cal_Run done = Run_MeterCal(good, gas, d);
    // The unspoiled case has to complete first; otherwise the refusals below could come from the
    // file or the method instead of the changed field.
    EXPECT_TRUE(done.Done()) << done.message << " ZF " << zf;
    for (const Case& c : cases) {
      Calc_Snapshot s = good;
      s.Set_Text(Role::DAT, c.dat, c.text);
      // The unit changes along with the text because the same number can be valid in one unit and
      // impossible in another: 0 is an ordinary Fahrenheit temperature but absolute zero in
      // Rankine.
      s.Set_Text(Role::UNIT_LST, c.dat, c.unit);
      const Meter_Cal_Run out = Run_MeterCal(s, gas, d);
      EXPECT_EQ(out.message, c.message) << c.text << " " << c.unit << " ZF " << zf;
      ASSERT_TRUE(out.focus);
      EXPECT_EQ(out.focus->index, c.dat);
    }
  }
}

}  // namespace
}  // namespace kx
