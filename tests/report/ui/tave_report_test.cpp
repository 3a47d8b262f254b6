// The Average Temperature screen's Print command end to end: the print settings dialog, then
// the report as a PDF file read back as pdftotext reads it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "gas/screens/calc_tave.h"
#include "report/engine/print_settings.h"
#include "report/qt/printers.h"
#include "report/qt/set_print.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "report_ui_support.h"

namespace kx {
namespace {

using test::Pdf_Text;
using test::Program_Dir;

// Fixture that runs the real Average Temperature screen with the real settings dialog hooked in,
// and scripted answers in place of a user.
class Tave_Report : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = Folders();
    // All three folders are one directory here, so the settings file and the PDF land together and
    // vanish with it.
    Folders().Ini_Dir = dir.Path();
    Folders().App_Dir = dir.Path();
    Folders().Files_Dir = dir.Path();
    Print_Settings().fill(std::monostate{});
    Settings().Printer_Name = Pdf_Printer_Name;
    DLL_PRINT::Set_Library_Dir(Program_Dir());
    // The Print command reaches the dialog through this hook and learns of a refusal from the
    // flag: a false answer becomes -1, and no report is written.
    Set_Print_Settings_Dialog([] {
      if (!Show_Print_Settings()) Dialog_Flag() = -1;
    });
    screen = static_cast<CalcTAve*>(Create_CalcTAve());
  }
  void TearDown() override {
    screen->Cancel_Pressed = true;
    // The fixture owns the screen. It is deleted while the hook and the temporary folders are
    // still in place.
    delete screen;
    // The hook is shared by the whole process and would otherwise stay set after this test.
    Set_Print_Settings_Dialog(nullptr);
    Folders() = saved;
  }

  // Print answered with the print settings dialog's Print and the PDF file name.
  void Print_To(const std::string& pdf) {
    // The file dialog's answer is queued from inside the settings dialog's script, just before
    // Print is clicked, so each dialog takes the answer meant for it. The script runs only once
    // the command below opens the dialog.
    dialogs.Answer([this, pdf](QDialog& d) {
      dialogs.Answer([pdf](QDialog& f) {
        static_cast<QFileDialog&>(f).selectFile(QString::fromStdString(pdf));
        return int(QDialog::Accepted);
      });
      static_cast<SetPrint&>(d).CMD[setprn::Print_Button]->click();
      return d.result();
    });
    screen->Run_Command(Command::Print);
  }

  Folder_Set saved;
  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  test::Scripted_Dialogs dialogs;
  CalcTAve* screen = nullptr;
};

TEST_F(Tave_Report, PrintShowsTheSettingsThenWritesTheReport) {
  // 60 and 100 Fahrenheit average to 80, and 80 + 459.67 gives the 539.670 Rankine expected in the
  // report.
  screen->DAT(0)->setText("60");
  screen->UNIT_LST(0)->setCurrentText("Fahrenheit");
  screen->DAT(1)->setText("100");
  screen->Run_Command(Command::Calculate);
  // In order: title, project, preparer, reviewer and free notes. The CRLF in the notes must come
  // out as two printed lines, so each half is looked for by itself.
  screen->Notes = {"Station 12 Heater", "PRJ-0042", "A. Engineer", "B. Checker",
                   "Inlet and outlet\r\nread on site."};
  const std::string pdf = dir.File("tave.pdf");
  Print_To(pdf);
  // Asserted before the file is read, because without both dialogs there would be no PDF to look
  // into.
  ASSERT_EQ(dialogs.Shown(), (std::vector<std::string>{"SetPrint", "PdfFileDialog"}));
  EXPECT_TRUE(messages.Shown().empty());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  std::string text = Pdf_Text(pdf);
  // Each text is searched for separately, so the test fixes the wording but not the order or place
  // on the page.
  for (const char* expected :
       {"Average Temperature Calculation: Station 12 Heater", "Project Identification: PRJ-0042",
        "Prepared By: A. Engineer", "Reviewed By: B. Checker", "Calculation Data/Results...",
        "Temperature At First Conditions: 60", "Fahrenheit",
        "Average Absolute Temperature: 539.670 Rankine",
        "Average Common Temperature: 80.000 Fahrenheit", "Calculation Notes...", "References:",
        "Calculation Method - Derived. See Calculation Reference For Documentation.", "Notes:",
        "Inlet and outlet", "read on site.", "Page No 1 (Only)"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_EQ(text.find("*** Calculation Not Completed ***"), std::string::npos);
}

TEST_F(Tave_Report, ReportBeforeCalculatingSaysSo) {
  // One temperature is entered and Calculate is never run. The report is still written, but it
  // carries the notice instead of passing for a finished one.
  screen->DAT(0)->setText("20");
  const std::string pdf = dir.File("not_done.pdf");
  Print_To(pdf);
  std::string text = Pdf_Text(pdf);
  EXPECT_NE(text.find("*** Calculation Not Completed ***"), std::string::npos) << text;
}

TEST_F(Tave_Report, CancelledSettingsPrintNothing) {
  dialogs.Answer([](QDialog& d) {
    static_cast<SetPrint&>(d).CMD[setprn::Cancel_Button]->click();
    return d.result();
  });
  screen->Run_Command(Command::Print);
  EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{"SetPrint"});
  EXPECT_TRUE(messages.Shown().empty());
  // CalcTAve.pdf is the name the file dialog would suggest for this screen, so a report written
  // without asking would be found here.
  EXPECT_FALSE(std::filesystem::exists(dir.File("CalcTAve.pdf")));
}

}  // namespace
}  // namespace kx
