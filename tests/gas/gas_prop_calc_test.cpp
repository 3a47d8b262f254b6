// The physical properties calculation on a snapshot of its screen: the checks in their order,
// every heating-value method, values entered by hand, the real-gas values, the composition
// adjustment, and the faults that must become the calculation-error message.
#include <gtest/gtest.h>

#include <cmath>

#include "common/engineering.h"
#include "common/number_entry.h"
#include "gas/engine/aga8_gross.h"
#include "gas/engine/composition.h"
#include "gas/engine/gas_prop_calc.h"
#include "gas/engine/gpa2172.h"
#include "gas/engine/gas_prop_file.h"
#include "tests/gas/gas_test_support.h"
#include "tests/support/scripted_dialogue.h"

namespace kx {

namespace {

class Gas_Prop_Calc : public ::testing::Test {
 public:
  void SetUp() override {
    in = Calc_Snapshot{};
    gas.Base_Pressure = 14.696f;
    gas.Base_Temperature = 519.67f;
    gas.Specific_Gravity = 0.6f;
    static const char* const captions[24] = {
        "Methane (CH4):", "Ethylene (C2H4):", "Ethane (C2H6):", "Propane (C3H8):", "I-Butane (iC4H10):",
        "N-Butane (nC4H10):", "I-Pentane (iC5H12):", "N-Pentane (nC5H12):", "Hexane (C6H14): ",
        "Heptane (C7H16):", "Octane (C8H18):", "Nonane (C9H20):", "Decane (C10H22):", "Air (N2+O2):",
        "Water (H2O):", "Argon (Ar):", "Carbon Monoxide (CO):", "Carbon Dioxide (CO2):", "Hydro Sulfide (H2S):",
        "Helium (He):", "Hydrogen (H2):", "Nitrogen (N2):", "Oxygen (O2):", "Other:"};
    for (int i = 0; i < 24; ++i) in.Set_Text(Role::LBL, i, captions[i]);
    const char* results[] = {"Heating:", "Viscosity:", "Specific Gravity:", "Specific Heat Ratio:"};
    for (int i = 0; i < 4; ++i) in.Set_Text(Role::LBL, gprop::Heating_Value + i, results[i]);
    in.decimals.assign(105, 3);
    in.Set_Text(Role::UNIT_LST, gprop::Heating_Value, "Btu/cf");
    in.Set_Text(Role::UNIT_LST, gprop::Viscosity, "Micropoise");
    Method(HV_GPSA_1998);
    in.Set_Text(Role::DAT, gprop::First_Component + SC_Methane, "100");
  }
  void Method(int code) {
    Control_State list;
    list.code = code;
    in.Set(Role::LST, gprop::Heating_Method, list);
  }
  void Check(int ck, bool on = true) {
    Control_State box;
    box.checked = on;
    in.Set(Role::CK, ck, box);
  }
  Gas_Prop_Run Run() {
    return Run_Gas_Prop(in, gas, dialogue, [this] {
      ++temp_files;
      Gas_Prop_Contents c;
      for (int i = 0; i < 24; ++i) c.Composition[static_cast<size_t>(i)] = static_cast<float>(in.Value(i));
      if (!temp_writable) return Gas_Prop_Temp_File{dir.File("gp_temp.prp"), false};
      return Gas_Prop_Temp_File{
          test::Write_Prp(dir, "gp_temp.prp", {{SC_Methane, c.Composition[0]}, {SC_Ethane, c.Composition[2]}}), true};
    });
  }
  static std::string Shown(const Calc_Outcome& out, int dat) {
    const Result_Text* r = out.Result(Role::DAT, dat);
    return r ? r->text : "(none)";
  }
  static double Value(const Calc_Outcome& out, int dat) { return Text_To_Value(Shown(out, dat)); }

  test::Temp_Dir dir;
  test::Gas_Folders folders{dir};
  Calc_Snapshot in;
  Gas_Record gas;
  Scripted_Dialogue dialogue;
  int temp_files = 0;
  bool temp_writable = true;
};

TEST_F(Gas_Prop_Calc, PureMethane) {
  using namespace gprop;
  const Gas_Prop_Run run = Run();
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Shown(run, Heating_Value), "1010.000 ");
  EXPECT_NEAR(Value(run, Gravity), 16.043 / 28.9625, 5e-4);
  EXPECT_NEAR(Value(run, Viscosity), 107, 1e-3);  // micropoise
  EXPECT_GT(Value(run, Heat_Ratio), 1.2);
  EXPECT_EQ(temp_files, 0);  // ideal gas: no compressibility asked for
  EXPECT_TRUE(dialogue.told.empty());

  // Shown in the units picked: viscosity in centipoise, heating value in MJ/m3.
  in.Set_Text(Role::UNIT_LST, Viscosity, "Centipoise");
  in.decimals[101] = 5;
  EXPECT_EQ(Shown(Run(), 101), "0.01070 ");
}

TEST_F(Gas_Prop_Calc, EveryHeatingValueMethodOnPublishedPureGases) {
  using namespace gprop;
  // GPA 2145 (and ISO 6976) ideal gross heating values at 14.696 psia and 60 F: methane
  // 1010.0, ethane 1769.7 Btu/ft3.
  for (int code : {HV_GPSA_1998, HV_GPA2172_86, HV_GPA2172_09, HV_GPA2172_C6_1, HV_GPA2172_C6_2, HV_AGA8_1992}) {
    Method(code);
    in.Set_Text(Role::DAT, First_Component + SC_Methane, "100");
    in.Set_Text(Role::DAT, First_Component + SC_Ethane, "");
    EXPECT_NEAR(Value(Run(), Heating_Value), 1010.0, 0.5) << code;
    in.Set_Text(Role::DAT, First_Component + SC_Methane, "");
    in.Set_Text(Role::DAT, First_Component + SC_Ethane, "100");
    EXPECT_NEAR(Value(Run(), Heating_Value), 1769.7, 1.5) << code;
  }
  // Heats of combustion at 25 C carried to the base temperature.
  Method(HV_AGA8_1992);
  in.Set_Text(Role::DAT, First_Component + SC_Methane, "100");
  in.Set_Text(Role::DAT, First_Component + SC_Ethane, "");
  gas.Base_Temperature = 536.67f;
  EXPECT_NEAR(Value(Run(), Heating_Value), 977.07, 0.01);
  gas.Base_Temperature = 519.67f;
  EXPECT_NEAR(Value(Run(), Heating_Value), 1010.03, 0.01);
}

TEST_F(Gas_Prop_Calc, TotalMustRoundToHundredAtTheCompositionDecimals) {
  using namespace gprop;
  in.decimals[0] = 4;
  in.Set_Text(Role::DAT, First_Component + SC_Methane, "99.99996");
  EXPECT_TRUE(Run().Done());
  in.Set_Text(Role::DAT, First_Component + SC_Methane, "99.9999");
  const Gas_Prop_Run short_run = Run();
  EXPECT_FALSE(short_run.Done());
  ASSERT_EQ(dialogue.told.size(), 1u);
  EXPECT_EQ(dialogue.told[0], "Composition Does Not Total 100 Percent (Total = 99.9999)...");
  // With no decimals the total only has to round to "100".
  in.decimals[0] = 0;
  in.Set_Text(Role::DAT, First_Component + SC_Methane, "99.6");
  EXPECT_TRUE(Run().Done());
  // Empty fields count 0; the total counts in single precision.
  in.decimals[0] = 3;
  in.Set_Text(Role::DAT, First_Component + SC_Methane, "60");
  in.Set_Text(Role::DAT, First_Component + SC_Nitrogen, "40");
  EXPECT_TRUE(Run().Done());
}

TEST_F(Gas_Prop_Calc, ChecksStopInOrder) {
  using namespace gprop;
  struct Case {
    const char* what;
    std::function<void(Gas_Prop_Calc&)> change;
    std::string told;  // a warning the run stops with
    std::string refused;
  };
  const Case cases[] = {
      {"the first negative component, even in a total of 100",
       [](Gas_Prop_Calc& t) {
         t.in.Set_Text(Role::DAT, First_Component + SC_Methane, "110");
         t.in.Set_Text(Role::DAT, First_Component + SC_Hexane, "-5");
         t.in.Set_Text(Role::DAT, First_Component + SC_Heptane, "-5");
       },
       "Unacceptable Component Value For Hexane (C6H14):...", ""},
      {"a composition short of 100",
       [](Gas_Prop_Calc& t) { t.in.Set_Text(Role::DAT, First_Component + SC_Methane, "90"); },
       "Composition Does Not Total 100 Percent (Total = 90.000)...", ""},
      {"no method", [](Gas_Prop_Calc& t) { t.Method(-1); }, "", "Unacceptable Heating Calculation Method..."},
      {"a code without a method", [](Gas_Prop_Calc& t) { t.Method(7); }, "", "Unacceptable Heating Calculation Method..."},
  };
  for (const Case& c : cases) {
    SetUp();
    dialogue = Scripted_Dialogue{};
    c.change(*this);
    const Gas_Prop_Run run = Run();
    EXPECT_FALSE(run.Done()) << c.what;
    EXPECT_TRUE(run.results.empty()) << c.what;
    EXPECT_EQ(run.message, c.refused) << c.what;
    EXPECT_EQ(dialogue.told.empty() ? "" : dialogue.told[0], c.told) << c.what;
  }
  // The field of the negative component, and the method list, get the focus.
  in.Set_Text(Role::DAT, First_Component + SC_Hexane, "-1");
  EXPECT_EQ(Run().focus, (Control_Ref{Role::DAT, First_Component + SC_Hexane}));
  in.Set_Text(Role::DAT, First_Component + SC_Hexane, "");
  Method(-1);
  EXPECT_EQ(Run().focus, (Control_Ref{Role::LST, Heating_Method}));
  // A method is not needed while the heating value is entered by hand.
  Check(0);
  EXPECT_TRUE(Run().Done());
}

TEST_F(Gas_Prop_Calc, ValuesEnteredByHandAreKeptAndOnlyWarnedAbout) {
  using namespace gprop;
  for (int ck = 0; ck < 4; ++ck) Check(ck);
  in.Set_Text(Role::DAT, Heating_Value, "0");  // a heating value of 0 may be meant
  in.Set_Text(Role::DAT, Viscosity, "0.012");
  in.Set_Text(Role::DAT, Gravity, "0");  // a gravity of 0 cannot be
  in.Set_Text(Role::DAT, Heat_Ratio, "");
  const Gas_Prop_Run run = Run();
  ASSERT_TRUE(run.Done());
  EXPECT_TRUE(run.results.empty());  // nothing calculated over what was entered
  EXPECT_EQ(dialogue.told, (std::vector<std::string>{
                               "Unacceptable Value Entered For Specific Gravity - Calulation Errors Will Result...",
                               "Unacceptable Value Entered For Specific Heat Ratio - Calulation Errors Will Result..."}));
}

TEST_F(Gas_Prop_Calc, OtherAloneHasNoProperties) {
  using namespace gprop;
  in.Set_Text(Role::DAT, First_Component + SC_Methane, "");
  in.Set_Text(Role::DAT, First_Component + SC_Other, "100");
  for (int code : {HV_GPSA_1998, HV_AGA8_1992}) {
    Method(code);
    const Gas_Prop_Run run = Run();
    ASSERT_TRUE(run.Done());
    EXPECT_EQ(Value(run, Heating_Value), 0);
    EXPECT_EQ(Value(run, Viscosity), 0);
    EXPECT_EQ(Value(run, Gravity), 0);
    EXPECT_EQ(Shown(run, Heat_Ratio), " N/A");
  }
}

TEST_F(Gas_Prop_Calc, RealGasValuesByAFullCompositionMethod) {
  using namespace gprop;
  const Gas_Prop_Run ideal = Run();
  Check(4);
  gas.ZF_Method = 1;  // AGA 8 detail, on the composition the screen writes out
  const Gas_Prop_Run real = Run();
  ASSERT_TRUE(real.Done()) << real.message;
  EXPECT_EQ(temp_files, 1);
  EXPECT_LT(real.Gas_Z, 1);
  EXPECT_GT(real.Gas_Z, 0.99);
  EXPECT_NEAR(real.Air_Z, Calc_Z_Air_Virial(14.696f, 519.67f, 1), 1e-7);
  EXPECT_NEAR(Value(real, Heating_Value), Value(ideal, Heating_Value) / real.Gas_Z, 2e-3);
  EXPECT_NEAR(Value(real, Gravity), Value(ideal, Gravity) * real.Air_Z / real.Gas_Z, 2e-3);
  EXPECT_EQ(Shown(real, Viscosity), Shown(ideal, Viscosity));  // viscosity stays the ideal one
  EXPECT_EQ(real.Violation_Ignored, 0);
  // A composition file that cannot be written would leave the method an older one: the
  // calculation stops with the write error and shows nothing.
  temp_writable = false;
  const Gas_Prop_Run unwritten = Run();
  EXPECT_EQ(unwritten.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(unwritten.message, "Error Writing " + dir.File("gp_temp.prp") + " - Check For Valid Path And Filename...");
  EXPECT_TRUE(unwritten.results.empty());
  temp_writable = true;

  // The GPA 2172-09 simple method takes air by its own formula.
  gas.ZF_Method = 12;
  const Gas_Prop_Run gpa = Run();
  ASSERT_TRUE(gpa.Done());
  EXPECT_LT(gpa.Gas_Z, 1);
  EXPECT_FLOAT_EQ(gpa.Air_Z, Calc_Z_Air_GPA(14.696f));
  EXPECT_TRUE(dialogue.told.empty());
}

TEST_F(Gas_Prop_Calc, RealGasWithAnotherMethodAsksFirst) {
  using namespace gprop;
  Check(4);
  for (int method : {0, 8}) {
    gas.ZF_Method = static_cast<std::int16_t>(method);
    dialogue = Scripted_Dialogue{};
    const Gas_Prop_Run no = Run();
    EXPECT_FALSE(no.Done());
    EXPECT_TRUE(no.results.empty());
    ASSERT_EQ(dialogue.asked.size(), 1u);
    EXPECT_NE(dialogue.asked[0].find("Unacceptable Compressibility Method - "), std::string::npos);
    dialogue.answers = {true};
    const Gas_Prop_Run yes = Run();
    ASSERT_TRUE(yes.Done());
    EXPECT_EQ(yes.Violation_Ignored, 1);
    EXPECT_EQ(Shown(yes, Heating_Value), "1010.000 ");  // the ideal values
  }
  EXPECT_EQ(temp_files, 0);
}

TEST_F(Gas_Prop_Calc, NumericFaultsAreNoResults) {
  using namespace gprop;
  // A zero base temperature divides, a value beyond a Single overflows: both must reach the
  // screen as a calculation fault, never as a number.
  for (int code : {HV_GPSA_1998, HV_AGA8_1992}) {
    Method(code);
    gas.Base_Temperature = 0;
    bool faulted = false;
    try {
      const Gas_Prop_Run run = Run();
      faulted = !run.Done();
    } catch (const Engineering_Fault&) {
      faulted = true;
    } catch (const Calc_Fault&) {
      faulted = true;
    }
    EXPECT_TRUE(faulted) << code;
  }
  gas.Base_Temperature = 519.67f;
  in.Set_Text(Role::DAT, First_Component + SC_Methane, "1e39");
  EXPECT_THROW(Run(), Calc_Fault);
  in.Set_Text(Role::DAT, First_Component + SC_Methane, "3e38");
  in.Set_Text(Role::DAT, First_Component + SC_Ethane, "3e38");  // each a Single, their sum not
  EXPECT_THROW(Run(), Calc_Fault);
}

std::array<std::string, 24> Texts(std::initializer_list<std::pair<int, const char*>> parts) {
  std::array<std::string, 24> t;
  for (const auto& [i, v] : parts) t[static_cast<size_t>(i)] = v;
  return t;
}

TEST(Force_Composition, ScalesTheNonEmptyComponentsByTheirShare) {
  Scripted_Dialogue d;
  d.answers = {true};
  auto over = Force_Composition_Total(Texts({{0, "95"}, {2, "10"}}), 3, d);
  ASSERT_TRUE(over);
  EXPECT_EQ((*over)[0], "90.476");
  EXPECT_EQ((*over)[2], "9.524");
  EXPECT_EQ((*over)[1], "");  // an empty component stays empty
  ASSERT_EQ(d.asked.size(), 1u);
  EXPECT_EQ(d.asked[0],
            "The Composition Total Is Greater Than 100% (105.000).\r\nTo Force The The Composition Total To Equal 100% "
            "Each Component Amount Will Be Reduce By A Prorated Amount.\r\nProceed With The Change...");

  d.answers = {true};
  auto under = Force_Composition_Total(Texts({{0, "45"}, {21, "5"}}), 2, d);
  ASSERT_TRUE(under);
  EXPECT_EQ((*under)[0], "90.00");
  EXPECT_EQ((*under)[21], "10.00");
  EXPECT_EQ(d.asked.back(), "The Composition Total Is Less Than 100% (50.00).\r\nProceed With The Change...");

  // No changes nothing; a total that rounds to 100 needs no adjustment.
  EXPECT_FALSE(Force_Composition_Total(Texts({{0, "50"}}), 3, d));
  EXPECT_FALSE(Force_Composition_Total(Texts({{0, "99.9996"}}), 3, d));
  EXPECT_EQ(d.told.back(), "The Composition Total Equals 100% - No Adjustment Required...");
}

TEST(Force_Composition, NoShareToScaleByIsAFault) {
  Scripted_Dialogue d;
  d.answers = {true};
  EXPECT_THROW(Force_Composition_Total(Texts({{0, "0"}}), 3, d), Calc_Fault);
}

}  // namespace
}  // namespace kx
