// The opening of a report's notes as a screen declares it: the status line of a run not
// completed, the sentence of the quantity solved for and the accepted-violation line, on a
// small screen declared here.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

const std::string Not_Completed = "*** Calculation Not Completed ***";
const std::string Ignored = "*** At Least One Calculation Violation Was Ignored ***";

// Alpha and Beta in the first solve-for group, Strength in the second; the method list picks
// the caption the first quantity goes by.
Screen_Spec Notes_Spec(Violation_Note::Set_Off set_off) {
  Screen_Spec s;
  s.form_number = 992;
  s.window_name = "CalcNotesTest";
  s.caption = "Notes...";
  s.title = "Notes";
  s.extension = "tst";
  s.signature = "KX50_TST";
  s.input_decimals_max = 3;
  s.result_decimals_max = 100;
  s.lists = {{.index = 0, .entries = {{"Plain", 0}, {"Ratio", 1}}, .default_entry = 0}};
  s.fields = {{.dat = 0, .caption = "Alpha:", .calc = 0},
              {.dat = 1, .caption = "Beta:", .calc = 1},
              {.dat = 2, .caption = "Strength:", .calc = 2},
              {.dat = 3, .caption = "Gamma:", .calc = 3}};
  s.solve_for = {0, 1, 3};
  s.solve_for_2 = {2};
  s.commands = {{0, Command::Calculate}, {3, Command::Print}};
  auto ratio = [](const Calc_Print_Data& c) { return c.State(Role::LST, 0).entry == 1; };
  s.report.kind = "Notes Test Calculation";
  s.report.solved_sentences = {{0, "Alpha", false, [ratio](const Calc_Print_Data& c) { return !ratio(c); }},
                               {0, "Alpha Ratio", false, ratio},
                               {1, "The Beta was calculated."},
                               {2, "Strength", true}};
  s.report.violation = {.holds = [](const Calc_Print_Data& c) { return c.Last_Run<bool>(); },
                        .set_off = set_off};
  s.report.notes = {Report_Status("Comments:", Report_When::Results)};
  return s;
}

class Notes_Screen : public Calc_Screen {
 public:
  explicit Notes_Screen(Screen_Spec spec) : Calc_Screen(std::move(spec)) {}

 protected:
  void Run_Calculation(bool) override {}
};

class Frame_Report_Notes : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override { test::Cancel_Screens(open_); }
  Calc_Screen* Open(Screen_Spec spec) {
    auto* s = new Notes_Screen(std::move(spec));
    s->Form_Load();
    return test::Show_And_Keep(open_, s);
  }
  // The state a report is printed in: results current or not, the labels solved for, the
  // method and whether the run went on past a violation.
  static void Set(Calc_Screen* s, bool results, int solved, int solved_2, int method, bool violation) {
    s->LST(0)->setCurrentIndex(method);  // first: a pick makes the results stale
    s->Results_Shown = results;
    s->Solve_For_Index = solved;
    s->Solve_For_Index_2 = solved_2;
    s->Keep_Run(violation);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Frame_Report_Notes, LinesFollowTheLabelsSolvedForTheMethodAndTheViolation) {
  using Set_Off = Violation_Note::Set_Off;
  struct Case {
    Set_Off set_off;
    bool results;
    int solved, solved_2, method;
    bool violation;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Stale results say only that, whatever was solved for or accepted.
      {Set_Off::Before, false, 0, 2, 0, true, {Not_Completed}},
      // A quantity's name makes the common sentence; a whole sentence stands as written.
      {Set_Off::Before, true, 0, -1, 0, false, {"The Alpha value was calculated."}},
      {Set_Off::Before, true, 1, -1, 0, false, {"The Beta was calculated."}},
      // A sentence that depends on the method.
      {Set_Off::Before, true, 0, -1, 1, false, {"The Alpha Ratio value was calculated."}},
      // The second group's sentence follows the first's; a label without one says nothing.
      {Set_Off::Before, true, 1, 2, 0, false, {"The Beta was calculated.", "The Strength value was calculated."}},
      {Set_Off::Before, true, 3, -1, 0, false, {}},
      // The violation line, set off before, after or not at all.
      {Set_Off::Before, true, 0, -1, 0, true, {"The Alpha value was calculated.", "", Ignored}},
      {Set_Off::After, true, 3, -1, 0, true, {Ignored, ""}},
      {Set_Off::None, true, 3, -1, 0, true, {Ignored}},
  };
  for (const Case& c : cases) {
    Calc_Screen* s = Open(Notes_Spec(c.set_off));
    Set(s, c.results, c.solved, c.solved_2, c.method, c.violation);
    EXPECT_EQ(Opening_Note_Lines(s->Spec().report, s->Print_Record()), c.lines) << c.results << ' ' << c.solved << ' ' << c.solved_2 << ' ' << c.method;
  }
}

TEST_F(Frame_Report_Notes, ASentenceWithoutALabelFollowsEveryCompletedRun) {
  Screen_Spec spec = Notes_Spec(Violation_Note::Set_Off::Before);
  spec.report.solved_sentences = {{std::nullopt, "Flow Rate"}};
  Calc_Screen* s = Open(spec);
  Set(s, true, -1, -1, 0, false);
  EXPECT_EQ(Opening_Note_Lines(s->Spec().report, s->Print_Record()), std::vector<std::string>{"The Flow Rate value was calculated."});
  Set(s, false, -1, -1, 0, false);
  EXPECT_EQ(Opening_Note_Lines(s->Spec().report, s->Print_Record()), std::vector<std::string>{Not_Completed});
}

TEST_F(Frame_Report_Notes, TheReportPrintsThemBetweenTheNotesHeadingAndTheNotesRows) {
  const std::string pdf = dir.File("notes.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  auto printed = [&](Calc_Screen* s) {
    std::filesystem::remove(pdf);
    s->Print_Calc();
    return test::Pdf_Text(pdf);
  };
  auto in_order = [](const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
      at = text.find(part, at);
      if (at == std::string::npos) return false;
    }
    return true;
  };
  Calc_Screen* s = Open(Notes_Spec(Violation_Note::Set_Off::Before));
  Set(s, true, 0, 2, 0, true);
  std::string text = printed(s);
  EXPECT_TRUE(in_order(text, {"Calculation Notes...", "The Alpha value was calculated.", "The Strength value was calculated.",
                              Ignored, "Comments:", "References:"}))
      << text;
  EXPECT_EQ(text.find(Not_Completed), std::string::npos) << text;
  Set(s, false, 0, 2, 0, true);
  text = printed(s);
  EXPECT_TRUE(in_order(text, {"Calculation Notes...", Not_Completed, "References:"})) << text;
  EXPECT_EQ(text.find("was calculated"), std::string::npos) << text;
  EXPECT_EQ(text.find(Ignored), std::string::npos) << text;

  // A report that declares no opening keeps its own notes rows as they are, and one with no
  // notes rows at all still says when it is not complete.
  Screen_Spec own = Notes_Spec(Violation_Note::Set_Off::Before);
  own.report.solved_sentences.clear();
  own.report.violation = {};
  own.report.notes = {Report_Text("Assumptions:")};
  s = Open(own);
  Set(s, false, 0, -1, 0, false);
  text = printed(s);
  EXPECT_NE(text.find("Assumptions:"), std::string::npos) << text;
  EXPECT_EQ(text.find(Not_Completed), std::string::npos) << text;
  own.report.notes.clear();
  s = Open(own);
  Set(s, false, 0, -1, 0, false);
  EXPECT_NE(printed(s).find(Not_Completed), std::string::npos);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// With notes_blank_with_results false the empty line under the notes heading sets off only the
// status line of a run not completed; a completed run goes on with its own lines (a violation
// line brings its own empty line). The captions over the references and the notes are the
// report's.
TEST_F(Frame_Report_Notes, TheEmptyLineUnderTheHeadingCanBelongToTheStatusAlone) {
  const std::string pdf = dir.File("blank.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  // The lines after the notes heading, up to the user's notes.
  auto after_heading = [&](Calc_Screen* s) {
    std::filesystem::remove(pdf);
    s->Print_Calc();
    const std::string text = test::Pdf_Text(pdf, true);
    std::vector<std::string> lines;
    std::size_t at = text.find("Calculation Notes...");
    if (at == std::string::npos) return lines;
    at = text.find('\n', at);
    while (at != std::string::npos && lines.size() < 4) {
      const std::size_t end = text.find('\n', at + 1);
      std::string line = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      line.erase(0, line.find_first_not_of(' ') == std::string::npos ? line.size() : line.find_first_not_of(' '));
      lines.push_back(line);
      at = end;
    }
    return lines;
  };
  using Lines = std::vector<std::string>;
  Screen_Spec spec = Notes_Spec(Violation_Note::Set_Off::Before);
  spec.report.solved_sentences.clear();
  spec.report.notes.clear();
  spec.report.references_caption = "References";
  spec.report.references = {"Calculation Method"};
  Calc_Screen* standard = Open(spec);
  Set(standard, true, 0, -1, 0, false);
  EXPECT_EQ(after_heading(standard), (Lines{"", "", "References", "Calculation Method"}));
  spec.report.notes_blank_with_results = false;
  Calc_Screen* s = Open(spec);
  Set(s, true, 0, -1, 0, false);
  EXPECT_EQ(after_heading(s), (Lines{"", "References", "Calculation Method", ""}));
  Set(s, true, 0, -1, 0, true);
  EXPECT_EQ(after_heading(s), (Lines{"", Ignored, "", "References"}));
  Set(s, false, 0, -1, 0, false);
  EXPECT_EQ(after_heading(s), (Lines{"", Not_Completed, "", "References"}));
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// The rows under the notes caption stand before the user's notes, in and out of the results
// as their `when` and `shown` say; the report without them ends with the user's notes alone.
TEST_F(Frame_Report_Notes, RowsUnderTheNotesCaptionPrecedeTheUsersNotes) {
  const std::string pdf = dir.File("user.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  // The lines after the notes caption, without blanks.
  auto after_caption = [&](Calc_Screen* s) {
    std::filesystem::remove(pdf);
    s->Print_Calc();
    const std::string text = test::Pdf_Text(pdf, true);
    std::vector<std::string> lines;
    std::size_t at = text.find("\n  Notes:");
    if (at == std::string::npos) return lines;
    std::istringstream in(text.substr(text.find('\n', at + 1) + 1));
    for (std::string line; std::getline(in, line);) {
      line.erase(0, line.find_first_not_of(" \f") == std::string::npos ? line.size() : line.find_first_not_of(" \f"));
      while (!line.empty() && line.back() == ' ') line.pop_back();
      if (!line.empty() && line.find("Date:") == std::string::npos && line.find("Page") == std::string::npos)
        lines.push_back(line);
    }
    return lines;
  };
  using Lines = std::vector<std::string>;
  Screen_Spec spec = Notes_Spec(Violation_Note::Set_Off::Before);
  Calc_Screen* plain = Open(spec);
  plain->Notes.Notes_Text = "The user's own notes.";
  Set(plain, true, 0, -1, 0, false);
  EXPECT_EQ(after_caption(plain), (Lines{"The user's own notes."}));
  Report_Row described = Report_Text("Device Description - A test device", 0.1);
  Report_Row with_results = Report_Text("Only With Results", 0.1);
  with_results.when = Report_When::Results;
  Report_Row ratio = Report_Text("Only By Ratio", 0.1);
  ratio.shown = [](const Calc_Print_Data& c) { return c.State(Role::LST, 0).entry == 1; };
  spec.report.user_notes_rows = {described, with_results, ratio};
  Calc_Screen* s = Open(spec);
  s->Notes.Notes_Text = "The user's own notes.";
  struct Case {
    bool results;
    int method;
    Lines lines;
  };
  for (const Case& c : std::vector<Case>{
           {true, 0, {"Device Description - A test device", "Only With Results", "The user's own notes."}},
           {false, 0, {"Device Description - A test device", "The user's own notes."}},
           {false, 1, {"Device Description - A test device", "Only By Ratio", "The user's own notes."}}}) {
    Set(s, c.results, 0, -1, c.method, false);
    EXPECT_EQ(after_caption(s), c.lines) << c.results << c.method;
    }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// project_blank_lines adds empty lines between the project block and the data section; without
// it the section follows the block's own empty line.
TEST_F(Frame_Report_Notes, ProjectBlankLinesSetTheDataSectionOffTheProjectBlock) {
  const std::string pdf = dir.File("project.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  for (const auto& [added, empty_lines] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{3, 4}}) {
    Screen_Spec spec = Notes_Spec(Violation_Note::Set_Off::Before);
    spec.report.project_blank_lines = added;
    Calc_Screen* s = Open(spec);
    std::filesystem::remove(pdf);
    s->Print_Calc();
    const std::string text = test::Pdf_Text(pdf, true);
    const std::size_t from = text.find("Reviewed By:"), to = text.find("Calculation Data/Results...");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << text;
    // From the end of the reviewer's line to the section's caption: empty lines only.
    const std::string between = text.substr(text.find('\n', from), to - text.find('\n', from));
    EXPECT_EQ(between.find_first_not_of(" \n"), std::string::npos) << text;
    EXPECT_EQ(std::count(between.begin(), between.end(), '\n'), empty_lines + 1) << added << "\n" << text;
  }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

}  // namespace
}  // namespace kx
