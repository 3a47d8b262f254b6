// Every screen's report after a Calculate refused on an editable list, as a user prints it: the
// shipped sample opened and calculated, "-1e30" typed into one of its editable lists (a size,
// a diameter), Calculate refused on that list, then Print. The report prints the list's text as
// the screen shows it, and no figure of 16 digits or more, on the C desktop and on each desktop
// that writes a decimal comma.
#include <QComboBox>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>

#include "app/frame/controls.h"
#include "support/comma_locale.h"
#include "support/sample_reports.h"

namespace kx {
namespace {

using Desktop = std::optional<test::Desktop_Locale_Name>;

// Whether a line of the report prints `value` whole after a caption ("Size: 4.5 Inches").
bool Prints_Value(const std::string& text, const std::string& value) {
  const std::string after = ": " + value;
  for (std::size_t at = text.find(after); at != std::string::npos; at = text.find(after, at + 1)) {
    const std::size_t end = at + after.size();
    if (end == text.size() || text[end] == ' ' || text[end] == '\n') return true;
  }
  return false;
}

std::string Desktop_Name(const Desktop& d) {
  if (!d) return "C";
  const std::string name = d->name;
  return name.substr(0, name.find('.'));
}

enum class Case_Run { Checked, Prints_Nothing, No_List };

// The screen's sample opened on the desktop, each of its editable lists refused in turn and the
// report printed each time.
Case_Run Refuse_Each_List(const std::string& screen, const Desktop& desktop) {
  std::unique_ptr<test::Comma_Locale> locale;
  if (desktop) locale = std::make_unique<test::Comma_Locale>(*desktop);
  test::Sample_Report_World world;
  std::string failure;
  Calc_Screen* s = world.Solved_Sample(screen, failure);
  EXPECT_TRUE(s) << failure;
  if (!s) return Case_Run::Checked;
  if (!s->Command_Button(Command::Print) || s->Spec().calculation_pending) return Case_Run::Prints_Nothing;
  int printed = 0;
  const auto print = [&] {
    const std::string pdf = world.dir.File("report-" + std::to_string(++printed) + ".pdf");
    EXPECT_TRUE(test::Print_To_Pdf(pdf));
    Report_Style() = 0;
    s->Print_Calc();
    return test::Pdf_Text(pdf);
  };
  static const std::regex long_figure("[0-9]{16,}");
  const std::string typed = "-1e30";
  // The sample's own report, as every list's entry stands in it before it is refused (each is
  // given back and calculated again before the next).
  std::optional<std::string> sample_report;
  int lists = 0;
  for (const Field_Spec& f : s->Spec().fields) {
    if (f.dat >= 100 || !f.number) continue;
    QComboBox* list = s->DAT_LST(f.dat);
    if (!list || !list->isEditable() || !Shown_As_Input(list, s)) continue;
    SCOPED_TRACE("DAT_LST " + std::to_string(f.dat));
    ++lists;
    const std::string before = list->currentText().trimmed().toStdString();
    if (!sample_report) sample_report = print();
    // Whether the report prints the list's line: its text after a caption.
    const bool prints_the_list = !before.empty() && Prints_Value(*sample_report, before);
    Set_Control_Text(list, typed);
    s->Calculate();
    // A list the case does not read (a style without its part) leaves the case calculated.
    const std::string text = print();
    if (!s->Results_Shown && prints_the_list) {
      EXPECT_TRUE(Prints_Value(text, typed)) << "the shown " << typed << " is not printed:\n" << text;
    }
    std::smatch found;
    EXPECT_FALSE(std::regex_search(text, found, long_figure)) << "the figure " << found.str() << " printed:\n" << text;
    Set_Control_Text(list, before);
    s->Calculate();
  }
  return lists == 0 ? Case_Run::No_List : Case_Run::Checked;
}

class Refused_Report : public ::testing::TestWithParam<std::string> {};

// On the C desktop first: a screen that prints no calculation, or has no editable list, has
// none on any desktop.
TEST_P(Refused_Report, PrintsARefusedListEntryAsShownAndNoFigureOfSixteenDigits) {
  {
    SCOPED_TRACE("C desktop");
    switch (Refuse_Each_List(GetParam(), Desktop{})) {
      case Case_Run::Checked: break;
      case Case_Run::Prints_Nothing: GTEST_SKIP() << "prints no calculation";
      case Case_Run::No_List: GTEST_SKIP() << "no editable list";
    }
  }
  for (const test::Desktop_Locale_Name& locale : test::Made_Locales) {
    const Desktop desktop = locale;
    SCOPED_TRACE(Desktop_Name(desktop) + " desktop");
    EXPECT_EQ(Refuse_Each_List(GetParam(), desktop), Case_Run::Checked)
        << "the desktop lost the Print or the editable list that the C desktop has";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Refused_Report, ::testing::ValuesIn(test::Calculation_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx
