// Where one input is at fault, the refusal names it: its own words, the focus on it, nothing of
// the case on view. Each row is a case a user met, from its screen's sample in a new install.
// And the rules that hold over the whole catalogue: every screen's own check of its atmosphere
// refuses an atmosphere of 0 psia (the frame's rule put aside, so that the engine's is seen), and
// a result too small for its decimals shows its digits whatever its sign.
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "common/calc_outcome.h"
#include "common/globals.h"
#include "common/input_rules.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/stress_calc.h"
#include "gas/engine/atmo_calc.h"
#include "meters/engine/cone_calc.h"
#include "meters/engine/ultrasonic_calc.h"
#include "pipe/engine/blowdown_calc.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "pipe/engine/volume_calc.h"
#include "stations/engine/monitor_calc.h"
#include "support/catalogue_cases.h"

namespace kx {
namespace blamed {
namespace {

struct Row {
  const char* window;
  const char* what;
  std::function<void(Calc_Screen&)> set;
  const char* message;
  Control_Ref focus;
};

std::function<void(Calc_Screen&)> Type(int dat, const char* text) {
  return [=](Calc_Screen& s) { test::Type_Value(s, dat, false, text); };
}
std::function<void(Calc_Screen&)> Type_List(int dat, const char* text) {
  return [=](Calc_Screen& s) { test::Type_Value(s, dat, true, text); };
}
std::function<void(Calc_Screen&)> Pick_Unit(int list, const char* unit, std::function<void(Calc_Screen&)> then) {
  return [=](Calc_Screen& s) {
    auto* l = s.UNIT_LST(list);
    ASSERT_TRUE(l);
    const int k = l->findText(QString::fromLatin1(unit));
    ASSERT_GE(k, 0) << unit;
    test::Pick_Entry(s, Role::UNIT_LST, list, k);
    then(s);
  };
}

constexpr const char* Modulus = "Unacceptable Modulus Of Elasticity Value...";
constexpr const char* Downstream_Flow = "Unacceptable Downstream Flow Value...";
constexpr const char* Cone_Relation =
    "Unacceptable Differential Value - The Differential Must Be Less Than The Static Pressure (Abs)...";

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      // A modulus a rubber has, typed as people type it: the span sags past its length.
      {"CalcBendStress", "modulus +5", Type(bend::Modulus, "+5"), Modulus, {Role::DAT, bend::Modulus}},
      {"CalcBendStress", "modulus 2.", Type(bend::Modulus, "2."), Modulus, {Role::DAT, bend::Modulus}},
      {"CalcBendStress", "modulus .5", Type(bend::Modulus, ".5"), Modulus, {Role::DAT, bend::Modulus}},
      {"CalcBendStress", "modulus 5%", Type(bend::Modulus, "5%"), Modulus, {Role::DAT, bend::Modulus}},
      // The station's own words for its required flow, not a heading's.
      {"CalcMonitor", "required flow -5", Type(monitor::Required_Flow, "-5"), Downstream_Flow,
       {Role::DAT, monitor::Required_Flow}},
      {"CalcMonitor", "required flow 1,000", Type(monitor::Required_Flow, "1,000"), Downstream_Flow,
       {Role::DAT, monitor::Required_Flow}},
      // No method has an atmosphere that high.
      {"CalcAtmoP", "elevation 188,500 ft", Type(atmp::Elevation, "188500"), "Unacceptable Elevation Value...",
       {Role::DAT, atmp::Elevation}},
      {"CalcAtmoP", "elevation 5,000,000 ft", Type(atmp::Elevation, "5000000"), "Unacceptable Elevation Value...",
       {Role::DAT, atmp::Elevation}},
      // A differential the static pressure cannot hold, either way round.
      {"CalcCone", "differential 50,000 in H2O", Type(cone::Differential, "50000"), Cone_Relation,
       {Role::DAT, cone::Differential}},
      {"CalcCone", "static 0.3 psia", Pick_Unit(cone::Pressure, "Psi (Abs)", Type(cone::Pressure, "0.3")),
       Cone_Relation, {Role::DAT, cone::Differential}},
      // Sizes a slip of the grouping symbol gives: results no field can show, of the size.
      {"CalcVolume", "sphere of 10,000 ft", Type_List(container::Size, "10000"), "Unacceptable Diameter/Width Value...",
       {Role::DAT_LST, container::Size}},
      {"CalcUltraSonic", "bore of 7,981 in", Type_List(usm::Diameter, "7981"), "Unacceptable Inside Diameter Value...",
       {Role::DAT_LST, usm::Diameter}},
      // A percent sign after a percent is a hundredth of what was meant, or the percent again:
      // it is refused rather than guessed.
      {"CalcPipeFlow", "efficiency 95% Percent", Pick_Unit(pf::Efficiency, "Percent", Type(pf::Efficiency, "95%")),
       "Unacceptable Efficiency Value...", {Role::DAT, pf::Efficiency}},
  };
  return rows;
}

std::vector<std::string> Row_Names() {
  std::vector<std::string> names;
  for (std::size_t k = 0; k < Rows().size(); ++k) names.push_back(std::to_string(k));
  return names;
}

class Blamed_Field : public test::Catalogue_Screen_Fixture<std::string> {
 protected:
  const Row& The_Row() const { return Rows()[std::stoul(GetParam())]; }
  std::string Window() const override { return The_Row().window; }
};

TEST_P(Blamed_Field, TheRefusalNamesTheInputAtFault) {
  const Row& row = The_Row();
  SCOPED_TRACE(std::string(row.window) + ": " + row.what);
  Calc_Screen* s = Calculated_Sample();
  ASSERT_TRUE(s);
  row.set(*s);
  s->Command_Button(Command::Calculate)->setFocus();
  messenger.Clear();
  s->Calculate();
  EXPECT_FALSE(s->Results_Shown);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, row.message);
  EXPECT_EQ(test::Name_Of(test::Focused_Control(s)), test::Name_Of(Find_Control(s, row.focus.role, row.focus.index)));
  for (const std::string& f : test::Refusal_Faults(*s, s->Spec(), messenger.Last().text, false)) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Cases, Blamed_Field, ::testing::ValuesIn(Row_Names()),
                         [](const auto& info) { return "Row" + info.param; });

// ---- Over the catalogue ----

class Catalogue_Rules : public test::Catalogue_Screen_Test {};

std::string Number_Text_Of(double v) { return test::Number_Text(v); }

// Under "None - Entered Value" every elevation row holds its site's atmosphere: 0 psia there is
// no atmosphere, and the screen's own check says so on that row, whatever the frame checks first.
TEST_P(Catalogue_Rules, AnAtmosphereOfZeroIsRefusedByTheScreensOwnCheck) {
  Calc_Screen* s = Calculated_Sample();
  if (!s || !s->Spec().gas_record) GTEST_SKIP() << "no site atmosphere";
  // The user's own choice of "None - Entered Value" in the base conditions.
  Set_Base_Cond_Dialog([](Gas_Record& r) {
    r.Patm_Method = 11;
    Dialog_Flag() = 0;
  });
  s->Run_Command(Command::Base_Conditions);
  Set_Base_Cond_Dialog(nullptr);
  std::vector<const Field_Spec*> rows;
  for (const Field_Spec& f : s->Spec().fields)
    if (f.dat < 100 && s->Input_Kind(f) == Value_Kind::Elevation && s->DAT(f.dat) && Shown_As_Input(s->DAT(f.dat), s))
      rows.push_back(&f);
  if (rows.empty()) GTEST_SKIP() << "no elevation row";
  // The standard atmosphere entered calculates; a method that takes no entered atmosphere
  // refuses the method itself.
  for (const Field_Spec* f : rows)
    test::Type_Value(*s, f->dat, false,
                     Is_Abs_Unit(s->Input_Unit(*f)) != 0
                         ? Number_Text_Of(Standard_Atmosphere_Psia / Get_Unit_Factor("PUS", s->Input_Unit(*f)))
                         : Number_Text_Of(Standard_Atmosphere_Psia));
  messenger.Clear();
  s->Calculate();
  if (!s->Results_Shown)
    GTEST_SKIP() << "refuses the standard atmosphere entered: " << (messenger.Shown().empty() ? "" : messenger.Last().text);
  Calc_Screen::Frame_Checks_Inputs() = false;
  for (const Field_Spec* f : rows) {
    const std::string was = Value_Text(s->DAT(f->dat));
    test::Type_Value(*s, f->dat, false, "0");
    messenger.Clear();
    s->Calculate();
    EXPECT_FALSE(s->Results_Shown) << "DAT " << f->dat << " at 0 psia";
    ASSERT_FALSE(messenger.Shown().empty()) << "DAT " << f->dat;
    EXPECT_NE(messenger.Last().text.find("Atmospheric Pressure"), std::string::npos)
        << "DAT " << f->dat << ": " << messenger.Last().text;
    test::Type_Value(*s, f->dat, false, was);
  }
}

// Every result of every sample calculated again at no decimals: a value that is not zero
// neither shows as 0 nor changes its sign, however small it is for its decimals (a contraction
// of -0.949 in in kilometres, a flow of a few Cfh in MMcfh).
TEST_P(Catalogue_Rules, AResultTooSmallForNoDecimalsShowsItsDigitsOfEitherSign) {
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  std::map<int, double> before;
  for (const Field_Spec& f : s->Spec().fields) {
    QWidget* w = nullptr;
    double value = 0;
    std::string unit;
    if (f.dat >= 100 && test::Is_Result_Of_Case(*s, f, w) && test::Number_And_Unit(Control_Text(w), value, unit) &&
        value != 0 && static_cast<std::size_t>(f.dat) < s->Field_Decimals.size())
      before[f.dat] = value;
  }
  if (before.empty()) GTEST_SKIP() << "no numeric result";
  for (const auto& [dat, value] : before) s->Field_Decimals[static_cast<std::size_t>(dat)] = 0;
  messenger.Clear();
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  for (const auto& [dat, value] : before) {
    double now = 0;
    std::string unit;
    const std::string text = Control_Text(s->DAT(dat));
    if (!test::Number_And_Unit(text, now, unit)) continue;  // a result its decimals do not shape
    EXPECT_NE(now, 0) << "DAT " << dat << " was " << value << ", now " << text;
    EXPECT_EQ(now < 0, value < 0) << "DAT " << dat << " was " << value << ", now " << text;
  }
}

// Every input of every screen that the frame refuses ("1,000", a number that ends before its
// text) is refused in words: its caption without its colon or dots, one "Value", never a
// heading's caption.
TEST_P(Catalogue_Rules, EveryInputIsRefusedInItsOwnWords) {
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  for (const Field_Spec& f : s->Spec().fields) {
    if (f.dat >= 100 || !f.number || f.units_only || f.text_box || f.date || f.input_only) continue;
    if (!f.code_list.empty() || !f.choices.empty()) continue;
    QLineEdit* e = s->DAT(f.dat);
    if (!e || !Shown_As_Input(e, s) || e->isReadOnly()) continue;
    const std::string was = Value_Text(e);
    test::Type_Value(*s, f.dat, false, "1,000");
    messenger.Clear();
    s->Calculate();
    if (!messenger.Shown().empty()) {
      const std::string said = messenger.Last().text;
      EXPECT_EQ(said.find("... Value"), std::string::npos) << "DAT " << f.dat << ": " << said;
      EXPECT_EQ(said.find("Value Value"), std::string::npos) << "DAT " << f.dat << ": " << said;
      EXPECT_EQ(said.find("Calculated Values"), std::string::npos) << "DAT " << f.dat << ": " << said;
    }
    test::Type_Value(*s, f.dat, false, was);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Catalogue_Rules, ::testing::ValuesIn(test::Calculation_Screens()));

// ---- The atmosphere typed ----

class Typed_Atmosphere : public test::Catalogue_Screen_Fixture<int> {
 protected:
  std::string Window() const override { return "CalcBlowDown"; }
};

// A final pressure typed with more digits than its field shows is what was typed: at no decimals
// 0.5 MPa (Abs) is 57.8 psig and 15.2 psia is 0.5 psig, as at three, never the atmosphere; 0 and
// the atmosphere to its digits still are the atmosphere.
TEST_F(Typed_Atmosphere, TheDigitsTypedAreTheFinalPressureWhateverTheDecimals) {
  Calc_Screen* s = Calculated_Sample();
  ASSERT_TRUE(s);
  const auto time_at = [&](const char* unit, const char* typed, int decimals) {
    using namespace blowdown;
    const int k = s->UNIT_LST(Initial_Pressure)->findText(QString::fromLatin1(unit));
    EXPECT_GE(k, 0) << unit;
    test::Pick_Entry(*s, Role::UNIT_LST, Initial_Pressure, k);
    // 150 psig at the sea-level atmosphere, in the unit picked.
    const double initial = Is_Abs_Unit(unit) != 0 ? 150 + 14.7317946 : 150;
    test::Type_Value(*s, Initial_Pressure, false, test::Number_Text(initial / Get_Unit_Factor("PUS", unit)));
    test::Type_Value(*s, Final_Pressure, false, typed);
    s->Field_Decimals[Final_Pressure] = static_cast<std::int16_t>(decimals);
    messenger.Clear();
    s->Calculate();
    EXPECT_TRUE(s->Results_Shown) << unit << " " << typed << ": "
                                  << (messenger.Shown().empty() ? "" : messenger.Last().text);
    return Control_Text(s->DAT(Elapsed_Time));
  };
  const std::string to_air = time_at("Psi", "0", 3);
  for (const auto& [unit, typed] : {std::pair{"MPa (Abs)", "0.5"}, std::pair{"Psi (Abs)", "15.2"}}) {
    SCOPED_TRACE(std::string(typed) + " " + unit);
    const std::string at_three = time_at(unit, typed, 3);
    EXPECT_NE(at_three, to_air);
    EXPECT_EQ(time_at(unit, typed, 0), at_three);
  }
  EXPECT_EQ(time_at("Psi (Abs)", "14.732", 3), to_air);
  EXPECT_EQ(time_at("Psi (Abs)", "15", 0), to_air);
}

}  // namespace
}  // namespace blamed
}  // namespace kx
