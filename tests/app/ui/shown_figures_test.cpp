// The figures a screen shows at the edges of its inputs, on the desktops of the catalogue tests
// (C, a German, a Turkish, a French and a Russian one), for the cases users met: no figure of 16
// digits or more anywhere on the screen (a composition's total of a refused -1e30 is none), no 0 shown for
// a time that is not 0 (a foot or two of 12 in pipe filled, a vent of a hundredth of a psi), and
// no residue shown for an answer that is 0 (the average of 0 F and 0 F). The rules themselves
// are held over every screen and every pushed input by every_input_test.cpp; these are their
// cases as the users typed them.
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/number_entry.h"
#include "support/catalogue_cases.h"
#include "support/comma_locale.h"
#include "tables/engine/component_list.h"

namespace kx {
namespace {

const test::Desktop_Locale_Name* const Desktops[] = {nullptr, &test::German, &test::Turkish, &test::French,
                                                     &test::Russian};

struct Listed_Case {
  const char* screen;
  const char* name;
  std::function<void(Calc_Screen&)> apply;
  // What the case must show: a refusal on this field, else results.
  std::optional<Control_Ref> refused_on;
  // The results whose shown value must be above zero (a time), or exactly zero (an average).
  std::vector<int> above_zero, zero;
};

// The segments a pipe dialog writes for `feet` of the sample's 12 in pipe.
void Segment_Length(Calc_Screen& s, double feet) {
  QListWidget* list = s.COMP(0);
  ASSERT_TRUE(list && list->count() > 0);
  list->item(0)->setText(QString::fromStdString(Make_Pipe_Entry("12 STL STD", feet, "Feet")));
}

const std::vector<Listed_Case>& Listed_Cases() {
  static const std::vector<Listed_Case> cases = {
      {"CalcGasProp", "Methane -1e30", [](Calc_Screen& s) { test::Type_Value(s, 0, false, "-1e30"); }, Dat(0)},
      {"CalcPipeFill", "1 ft", [](Calc_Screen& s) { Segment_Length(s, 1); }, std::nullopt, {8, 102}},
      {"CalcPipeFill", "1.5 ft", [](Calc_Screen& s) { Segment_Length(s, 1.5); }, std::nullopt, {8, 102}},
      {"CalcPipeFill", "2 ft", [](Calc_Screen& s) { Segment_Length(s, 2); }, std::nullopt, {8, 102}},
      {"CalcPipeVent", "1 ft", [](Calc_Screen& s) { Segment_Length(s, 1); }, std::nullopt, {8}},
      {"CalcPipeVent", "from 1 psig to 0.99 psig",
       [](Calc_Screen& s) {
         test::Type_Value(s, 4, false, "1");
         test::Type_Value(s, 5, false, Decimal_Symbol() == "," ? "0,99" : "0.99");
       },
       std::nullopt,
       {8}},
      {"CalcTAve", "0 F and 0 F",
       [](Calc_Screen& s) {
         test::Type_Value(s, 0, false, "0");
         test::Type_Value(s, 1, false, "0");
       },
       std::nullopt,
       {100},
       {101}},
  };
  return cases;
}

std::vector<std::tuple<std::string, int>> Params() {
  std::vector<std::tuple<std::string, int>> params;
  std::vector<std::string> screens;
  for (const Listed_Case& c : Listed_Cases())
    if (screens.empty() || screens.back() != c.screen) screens.push_back(c.screen);
  for (const std::string& screen : screens)
    for (int d = 0; d < static_cast<int>(std::size(Desktops)); ++d) params.emplace_back(screen, d);
  return params;
}

class Shown_Figures : public test::Catalogue_Screen_Fixture<std::tuple<std::string, int>> {
 protected:
  std::string Window() const override { return std::get<0>(GetParam()); }
};

TEST_P(Shown_Figures, AListedCaseShowsNoLongFigureNoZeroForATimeAndNoResidueForAZero) {
  std::optional<test::Comma_Locale> desktop;
  if (const test::Desktop_Locale_Name* d = Desktops[std::get<1>(GetParam())]) desktop.emplace(*d);
  Calc_Screen* s = Calculated_Sample();
  ASSERT_TRUE(s);
  const Screen_Spec spec = s->Spec();
  for (const Listed_Case& c : Listed_Cases()) {
    if (c.screen != Window()) continue;
    SCOPED_TRACE(c.name);
    Sample(*s);
    c.apply(*s);
    messenger.Clear();
    s->Command_Button(Command::Calculate)->setFocus();
    s->Calculate();
    for (const std::string& f : test::Long_Figure_Faults(*s)) ADD_FAILURE() << f;
    if (c.refused_on) {
      EXPECT_FALSE(s->Results_Shown);
      EXPECT_EQ(test::Focused_Control(s), Find_Control(s, c.refused_on->role, c.refused_on->index));
      continue;
    }
    ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
    for (const std::string& f : test::Result_Faults(*s, spec)) ADD_FAILURE() << f;
    for (const int dat : c.above_zero) {
      const std::string shown = s->DAT(dat)->text().toStdString();
      EXPECT_GT(Text_To_Value(shown), 0) << "DAT " << dat << " shows " << shown;
    }
    for (const int dat : c.zero) {
      const std::string shown = s->DAT(dat)->text().toStdString();
      EXPECT_EQ(Text_To_Value(shown), 0) << "DAT " << dat << " shows " << shown;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Listed, Shown_Figures, ::testing::ValuesIn(Params()),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, int>>& p) {
                           const test::Desktop_Locale_Name* d = Desktops[std::get<1>(p.param)];
                           std::string locale = d ? std::string(d->name).substr(0, 5) : "C";
                           return std::get<0>(p.param) + "_" + locale;
                         });

}  // namespace
}  // namespace kx
