// A declared report printed from a record made by hand, with no screen: the rows read the
// record's texts alone (a value with its unit, none beside an empty field, a row only with
// results), the title, file and notes come from the record, and the notes open by whether its
// results are shown.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/frame/report_rows.h"
#include "common/dll_print.h"
#include "report/engine/report.h"
#include "report/fake_surface.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

Report_Spec Spec() {
  Report_Spec r;
  r.kind = "Hand Made Calculation";
  r.rows = {Report_Field("Flow Rate", {Role::DAT, 0}, Control_Ref{Role::UNIT_LST, 0}),
            Report_Field("Inlet Pressure", {Role::DAT, 1}, Control_Ref{Role::UNIT_LST, 1}),
            Report_With_Results(Report_Field("Velocity", {Role::DAT, 100}, Control_Ref{Role::UNIT_LST, 100}))};
  r.references = {"Flow Equation - A Reference."};
  r.solved_sentences = {{1, "The Inlet Pressure value was calculated."}};
  return r;
}

Calc_Print_Data Record(bool results) {
  Calc_Print_Data d;
  d.shown.Set_Text(Role::DAT, 0, "1000");
  d.shown.Set_Text(Role::UNIT_LST, 0, "Cfh");
  d.shown.Set_Text(Role::DAT, 1, results ? "60.000" : "");
  d.shown.Set_Text(Role::UNIT_LST, 1, "Psi");
  d.shown.Set_Text(Role::DAT, 100, "12.5");
  d.shown.Set_Text(Role::UNIT_LST, 100, "Ft/sec");
  d.shown.solve_for = 1;
  d.notes = {"Hand Case", "P-1", "A. Engineer", "B. Reviewer", "A note."};
  d.calc_path = "/files/hand.tst";
  d.results_shown = results;
  return d;
}

class Print_Report_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Default_Print_Settings();
    DLL_PRINT::Set_Library_Dir(test::Program_Dir());
    test::Reset_Report_Hooks();
  }
  std::vector<std::string> Printed(const Calc_Print_Data& d) {
    EXPECT_EQ(Print_Report(Spec(), d), Status_Printed);
    EXPECT_TRUE(msg.Texts().empty());
    return test::Strings_Of(surface.Last_Document());
  }
  static bool Has(const std::vector<std::string>& texts, const std::string& t) { return test::Has_Text(texts, t); }
  test::Scripted_Messenger msg;
  test::Fake_Surface surface;
};

TEST_F(Print_Report_Test, PrintsTheRowsOfAHandMadeRecord) {
  const std::vector<std::string> done = Printed(Record(true));
  for (const char* t : {"Flow Rate: 1000 Cfh", "Inlet Pressure: 60.000 Psi", "Velocity: 12.5 Ft/sec",
                        "Filename: /files/hand.tst", "The Inlet Pressure value was calculated.",
                        "Flow Equation - A Reference.", "A note."})
    EXPECT_TRUE(Has(done, t)) << t;
  EXPECT_TRUE(test::Has_Start(done, "Hand Made Calculation")) << "the title line";

  // Not completed: the field solved for printed empty, without its unit; no row of results.
  const std::vector<std::string> not_done = Printed(Record(false));
  EXPECT_TRUE(Has(not_done, "Inlet Pressure: "));
  EXPECT_TRUE(Has(not_done, "*** Calculation Not Completed ***"));
  for (const char* t : {"Inlet Pressure:  Psi", "Velocity: 12.5 Ft/sec", "The Inlet Pressure value was calculated."})
    EXPECT_FALSE(Has(not_done, t)) << t;
}

// A report laid out by its own rows prints the rows of the style the record names, the first
// style's where it names none of them, and none of the frame's title, notes or references.
TEST_F(Print_Report_Test, AReportOfItsOwnRowsPrintsTheRecordsStyle) {
  Report_Spec spec = Spec();
  spec.style_rows = {{0, {Report_Text("Standard Layout"), Report_Field("Flow Rate", {Role::DAT, 0})}},
                     {2, {Report_Text("Short Layout"), Report_Field("Flow Rate", {Role::DAT, 0}, Control_Ref{Role::UNIT_LST, 0})}}};
  for (const auto& [style, layout, line] : std::vector<std::tuple<int, const char*, const char*>>{
           {2, "Short Layout", "Flow Rate: 1000 Cfh"}, {0, "Standard Layout", "Flow Rate: 1000"},
           {5, "Standard Layout", "Flow Rate: 1000"}}) {
    Calc_Print_Data d = Record(true);
    d.report_style = style;
    EXPECT_EQ(Print_Report(spec, d), Status_Printed);
    const std::vector<std::string> printed = test::Strings_Of(surface.Last_Document());
    EXPECT_TRUE(Has(printed, layout)) << style;
    EXPECT_TRUE(Has(printed, line)) << style;
    for (const char* t : {"Hand Made Calculation", "Inlet Pressure: 60.000 Psi", "Flow Equation - A Reference.", "A note."})
      EXPECT_FALSE(Has(printed, t)) << style << ": " << t;
  }
}

// A number the last run kept prints as the screen shows a value of its kind, and a field's
// number in its field's decimals: the frame's one rule, which no report writes itself.
TEST_F(Print_Report_Test, AKeptNumberPrintsAsTheScreenShowsAValueOfItsKind) {
  Calc_Print_Data d = Record(true);
  d.shown.Set_Text(Role::UNIT_LST, 1, "kPa");
  d.shown.Set_Text(Role::DAT, 2, "65");
  d.shown.Set_Text(Role::DAT, 3, "Typed");
  d.decimals_of = {{1, 1}, {2, 3}};
  const auto psia = [](const Calc_Print_Data&) { return 145.0377; };
  Row_Text absolute = Kept_In_Unit(psia, "PUS", 1);
  absolute.kept->absolute_unit = true;
  Row_Text with_results = Kept_Compressibility([](const Calc_Print_Data&) { return 0.9981234; });
  with_results.kept->with_results = true;
  const std::vector<std::pair<Row_Text, std::string>> cases = {
      {Kept_In_Unit(psia, "PUS", 1), "1000.0 kPa"},  // by the unit's factor, in its field's decimals
      {absolute, "1000.0 kPa (Abs)"},
      {Kept_In_Unit(psia, "PUS", 0, 2), "145.038 Cfh"},  // a unit no pressure list holds: factor 1
      {Kept_Compressibility([](const Calc_Print_Data&) { return 0.9981234; }), "0.998123"},
      {Kept_General([](const Calc_Print_Data&) { return 0.9978577; }), "0.9978577"},
      {Kept_In_Decimals_Of([](const Calc_Print_Data&) { return 12.345; }, 1), "12.3"},
      {with_results, "0.998123"},
      {Number_In_Decimals({Role::DAT, 2}), "65.000"},
      {Number_In_Decimals({Role::DAT, 2}, 0, Control_Ref{Role::UNIT_LST, 1}), "65 kPa"},
      {Number_In_Decimals({Role::DAT, 3}), "Typed"},  // a text that is no number as it stands
  };
  const Shown_Controls shown(d);
  for (const auto& [text, expected] : cases) EXPECT_EQ(text.Of(shown), expected);
  d.results_shown = false;
  EXPECT_EQ(with_results.Of(Shown_Controls(d)), "") << "nothing without current results";
  EXPECT_EQ(Kept_General([](const Calc_Print_Data&) { return 1.0; }).Of(Shown_Controls(d.shown, {})), "")
      << "a snapshot alone has no run";
}

}  // namespace
}  // namespace kx
