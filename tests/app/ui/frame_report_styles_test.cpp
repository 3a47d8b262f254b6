// The frame's Print command on a screen with several report kinds: the print settings, then
// the report-style dialog of the declared choices, then the report of the style chosen; the
// same by the Print button and by the command (menus, shortcuts).
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "report/qt/set_output.h"
#include "report/qt/set_print.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// Runs a small screen's Print command against scripted dialog answers, then checks which dialogs
// were shown, in what order, and which style numbers reached the report record. Styles_Spec
// declares the screen, Styles_Screen notes the style in each record it hands out, and the fixture
// opens the screen and queues the answers. Answers must be queued before Print is triggered,
// because the dialogs take them while the command runs. The record's style comes from the global
// Report_Style(), so the fixture zeroes it before and after each test.
Screen_Spec Styles_Spec(bool styled) {
  Screen_Spec s;
  s.form_number = 992;
  s.window_name = "CalcStylesTest";
  s.caption = "Styles...";
  s.title = "Styles";
  s.extension = "tst";
  s.signature = "KX50_TST";
  s.fields = {{.dat = 0, .caption = "A:"}};
  s.commands = {{0, Command::Calculate}, {3, Command::Print}};
  // Style numbers that are not the options' positions: the number, not the row, is printed.
  if (styled) s.report.styles = {{"Every Value", 4}, {"Summary Only", 7}};
  return s;
}

// Records the style of each report printed, as its record carries it.
class Styles_Screen : public Calc_Screen {
 public:
  explicit Styles_Screen(bool styled) : Calc_Screen(Styles_Spec(styled)) {}
  // Noted as the record is handed out, so a Print given up before that point leaves printed empty.
  Calc_Print_Data Report_Record() override {
    Calc_Print_Data d = Print_Record();
    printed.push_back(d.report_style);
    return d;
  }
  std::vector<int> printed;

 protected:
  void Run_Calculation(bool) override {}
};

// One answer to a dialog of the Print command.
enum class Step { Settings_Print, Settings_Close, Style_0, Style_1, Style_Cancel };

class Frame_Report_Styles : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Report_Style() = 0;
  }
  void TearDown() override {
    // The guarded pointer is null once the screen has been deleted, so a test may close its own
    // screen first.
    if (screen) {
      screen->Cancel_Pressed = true;
      screen->close();
    }
    QApplication::processEvents();
    Report_Style() = 0;
    Print_Window_Name().clear();
  }
  // Only the latest screen is remembered for TearDown; a test that opens several has to close the
  // earlier ones itself.
  Styles_Screen* Open(bool styled) {
    auto* s = new Styles_Screen(styled);
    s->Form_Load();
    Show_Child(s);
    QApplication::processEvents();
    screen = s;
    return s;
  }
  void Answer(Step step) { Answer(dialogs, step); }
  void Answer(test::Scripted_Dialogs& runner, Step step) {
    if (step == Step::Settings_Print || step == Step::Settings_Close) {
      runner.Answer([step](QDialog&) {
        // The outcome is given twice, in Dialog_Flag() and in the dialog's result: 0 with Accepted
        // goes on to print, -1 with Rejected gives up. No button of the dialog is pressed here.
        Dialog_Flag() = step == Step::Settings_Print ? 0 : -1;
        return int(step == Step::Settings_Print ? QDialog::Accepted : QDialog::Rejected);
      });
      return;
    }
    runner.Answer([this, step](QDialog& d) {
      // The cast is unchecked, so a Style step must be queued exactly where the style dialog is
      // due.
      auto& style = static_cast<SetOutput&>(d);
      // Captions pile up over every style dialog answered this way, cancelled ones included.
      for (QRadioButton* option : style.OPT) captions.push_back(option->text().toStdString());
      if (step == Step::Style_Cancel) {
        style.CMD[setout::Cancel_Button]->click();
      } else {
        // Picks a row, not a style number: Style_1 checks row 1, which the spec declares as style
        // 7.
        style.OPT[step == Step::Style_0 ? 0 : 1]->setChecked(true);
        style.CMD[setout::Continue_Button]->click();
      }
      return d.result();
    });
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  QPointer<Styles_Screen> screen;
  std::vector<std::string> captions;
};

TEST_F(Frame_Report_Styles, PrintAsksTheSettingsThenTheStyleByButtonAndByCommand) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> shown;
    std::vector<int> printed;
  };
  // Each step answers one dialog, so steps and shown have the same length. In the second case the
  // cancelled style brings the settings back, and Style_0 then prints row 0, style 4, once.
  const std::vector<Case> cases = {
      {"a style chosen", {Step::Settings_Print, Step::Style_1}, {"SetPrint", "SetOutput"}, {7}},
      {"the style dialog cancelled goes back to the print settings",
       {Step::Settings_Print, Step::Style_Cancel, Step::Settings_Print, Step::Style_0},
       {"SetPrint", "SetOutput", "SetPrint", "SetOutput"},
       {4}},
      {"the print settings closed", {Step::Settings_Close}, {"SetPrint"}, {}},
      {"closed after a cancelled style",
       {Step::Settings_Print, Step::Style_Cancel, Step::Settings_Close},
       {"SetPrint", "SetOutput", "SetPrint"},
       {}},
  };
  for (bool by_button : {true, false}) {
    for (const Case& c : cases) {
      const std::string what = std::string(by_button ? "button: " : "command: ") + c.name;
      Styles_Screen* s = Open(true);
      // A new runner for each case, so that Shown() lists this case's dialogs alone.
      test::Scripted_Dialogs script;
      for (Step step : c.steps) Answer(script, step);
      if (by_button)
        s->Command_Button(Command::Print)->click();
      else
        s->Run_Command(Command::Print);
      EXPECT_EQ(script.Shown(), c.shown) << what;
      EXPECT_EQ(s->printed, c.printed) << what;
      EXPECT_EQ(Print_Window_Name(), "CalcStylesTest") << what;  // the PDF file it proposes
      s->Cancel_Pressed = true;
      s->close();
      QApplication::processEvents();
    }
  }
}

TEST_F(Frame_Report_Styles, TheDialogOffersTheDeclaredStylesAndOpensOnTheOneChosenLast) {
  Styles_Screen* s = Open(true);
  Answer(Step::Settings_Print);
  Answer(Step::Style_1);
  s->Run_Command(Command::Print);
  ASSERT_EQ(s->printed, std::vector<int>{7});
  EXPECT_EQ(captions, (std::vector<std::string>{"&Every Value", "&Summary Only"})) << "each with its own key";
  bool second_checked = false;
  Answer(Step::Settings_Print);
  // Reads the checked row before touching anything and continues without choosing, so the second 7
  // can only come from the remembered choice.
  dialogs.Answer([&second_checked](QDialog& d) {
    auto& style = static_cast<SetOutput&>(d);
    second_checked = style.OPT[1]->isChecked();
    style.CMD[setout::Continue_Button]->click();
    return d.result();
  });
  s->Run_Command(Command::Print);
  EXPECT_TRUE(second_checked);
  EXPECT_EQ(s->printed, (std::vector<int>{7, 7}));
}

TEST_F(Frame_Report_Styles, AScreenWithOneReportAsksOnlyThePrintSettings) {
  Styles_Screen* s = Open(false);
  // 2 is set by hand and no style dialog is expected, so it must reach the record unchanged.
  Report_Style() = 2;
  Answer(Step::Settings_Print);
  s->Run_Command(Command::Print);
  EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"SetPrint"});
  EXPECT_EQ(s->printed, std::vector<int>{2});  // the style is not its business
}

}  // namespace
}  // namespace kx
