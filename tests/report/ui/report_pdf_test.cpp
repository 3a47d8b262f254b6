// A report printed to the PDF file printer and read back as pdftotext reads it: the text lands on
// the pages it should, copies are produced, and a run that does not finish leaves no file.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>
#include <filesystem>

#include "app/base/app_context.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "report/engine/print_settings.h"
#include "report/engine/report.h"
#include "report/qt/printers.h"
#include "report/qt/qt_surface.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"
#include "support/test_paths.h"
#include "report_ui_support.h"

namespace kx {
namespace {

using test::Pdf_Text;
using test::Program_Dir;

// Text of two pages, "A\fB\f", counts as 2, and empty text counts as 0.
int Pages_Of(const std::string& text) {
  // pdftotext ends every page with a form feed.
  return static_cast<int>(std::count(text.begin(), text.end(), '\f'));
}

// Each test prints to the file named by pdf and then checks the status, the messages and the text
// read back. SetUp refills every print setting, the chosen printer, the output file and the
// library directory, so what one test changes there does not reach the next.
class Report_Pdf : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so no test prints without the PDF printer
  // selected.
  void SetUp() override { ASSERT_TRUE(test::Print_To_Pdf(pdf)); }
  void TearDown() override {
    test::Reset_Report_Hooks();
  }

  // When Begin fails the steps are skipped, but Finish is still called, because its status is what
  // the tests compare.
  int Print_Lines_Report(int lines) {
    // Declared before the run so that it is destroyed after it, and the hooks and surface it sets
    // up last as long as the run.
    Printer_Surface_Scope scope;
    Report_Run run(Prompt_Check_Printer);
    if (run.Begin()) {
      run.Step([&] { Print_Title("Test Report", "Long Title", run.Page()); });
      run.Step([&] { Print_Project(1, "Project 7", "Engineer A", "Engineer B", run.Page()); });
      run.Step([&] { Print_Section(0, run.Page()); });
      for (int i = 1; i <= lines; ++i)
        run.Step([&, i] { Print_Field("Line " + std::to_string(i), "value", run.Page()); });
    }
    return run.Finish();
  }

  test::Temp_Dir dir;
  // Must stay below dir: members are initialized in declaration order and this one calls dir.File.
  std::string pdf = dir.File("report.pdf");
  test::Scripted_Messenger messages;
};

TEST_F(Report_Pdf, MultiPageReportReadsBackPageByPage) {
  ASSERT_EQ(Print_Lines_Report(120), Status_Printed);
  EXPECT_TRUE(messages.Shown().empty());
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_FALSE(std::filesystem::exists(pdf + ".part"));
  std::string text = Pdf_Text(pdf, true);
  int pages = Pages_Of(text);
  EXPECT_GE(pages, 2);
  EXPECT_NE(text.find("Test Report: Long Title"), std::string::npos);
  EXPECT_NE(text.find("Project Identification: Project 7"), std::string::npos);
  EXPECT_NE(text.find("Calculation Data/Results..."), std::string::npos);
  EXPECT_NE(text.find("Line 120: value"), std::string::npos);
  EXPECT_NE(text.find("Report: Continued..."), std::string::npos);
  EXPECT_NE(text.find("Page No 1,"), std::string::npos);
  EXPECT_NE(text.find("Date:"), std::string::npos);
  EXPECT_NE(text.find("Page No " + std::to_string(pages) + " (Last)"), std::string::npos);
  EXPECT_NE(text.find("Mervane 5.0 Revision: 070"), std::string::npos);
  // Line 1 is on the first page, the last line on the last.
  auto first_ff = text.find('\f');
  EXPECT_LT(text.find("Line 1: value"), first_ff);
  // The text ends with a form feed, so the search starts one character before it and finds the end
  // of the page before the last. For "A\fB\f" that is index 1, and the last line must lie beyond
  // it.
  EXPECT_GT(text.find("Line 120: value"), text.rfind('\f', text.size() - 2));
}

TEST_F(Report_Pdf, CollatedCopiesPrintEveryCopy) {
  Print_Settings()[7] = 3.0;
  Print_Settings()[10] = 1.0;
  // Changed slots have to be applied before the run for the printer to take them up.
  Apply_Print_Settings();
  ASSERT_EQ(Print_Lines_Report(3), Status_Printed);
  std::string text = Pdf_Text(pdf, true);
  // Three lines fit on one page, so three copies make three pages, each still numbered as the only
  // page of its report.
  EXPECT_EQ(Pages_Of(text), 3);
  size_t count = 0;
  for (size_t at = text.find("Page No 1 (Only)"); at != std::string::npos;
       at = text.find("Page No 1 (Only)", at + 1))
    ++count;
  EXPECT_EQ(count, 3u);
  Print_Settings()[7] = 1.0;
  Print_Settings()[10] = 0.0;
  Apply_Print_Settings();
}

TEST_F(Report_Pdf, ARunThatDoesNotFinishLeavesNoFile) {
  // Contents already in place show that a canceled run also leaves an older report untouched, not
  // just that it adds no new one.
  test::Write_Bytes(pdf, "earlier report");
  // A cancellation noticed after the last page (the scope installs the windowing hooks).
  {
    Printer_Surface_Scope scope;
    // Set after the scope, which would otherwise replace this hook with its own. The flag at -1 is
    // what Finish reports as canceled.
    Hooks().process_events = [] { Dialog_Flag() = -1; };
    Report_Run run(Prompt_Check_Printer);
    ASSERT_TRUE(run.Begin());
    run.Step([&] { Print_Title("Test Report", "", run.Page()); });
    EXPECT_EQ(run.Finish(), Status_Canceled);
  }
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Printing Canceled By User..."});
  EXPECT_EQ(test::Read_Bytes(pdf), "earlier report");
  EXPECT_FALSE(std::filesystem::exists(pdf + ".part"));
}

TEST_F(Report_Pdf, AnUnwritableFileIsAFaultNotAPrintedReport) {
  // The temporary directory has no such folder, so the file cannot be created.
  Pdf_Output_File() = dir.File("missing/folder/report.pdf");
  // The answers are used in order: Retry meets the same fault and prompts again, then Cancel ends
  // the run, hence two equal texts.
  messages.Answer(Msg_Answer::Retry);
  messages.Answer(Msg_Answer::Cancel);
  EXPECT_EQ(Print_Lines_Report(2), Status_Prompt_Canceled);
  EXPECT_EQ(messages.Texts(),
            std::vector<std::string>(
                2, "Error Printing - Check Printer And Connections, And Try Again..."));
}

TEST_F(Report_Pdf, MissingPrinterLibraryPrintsNothing) {
  test::Temp_Dir empty;
  DLL_PRINT::Set_Library_Dir(empty.Path());
  EXPECT_EQ(Print_Lines_Report(2), Status_Not_Set_Up);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error Printing..."});
  EXPECT_FALSE(std::filesystem::exists(pdf));
  // The directory is shared program state and outlives the temporary folder, so it is pointed back
  // at the real one.
  DLL_PRINT::Set_Library_Dir(Program_Dir());
}

}  // namespace
}  // namespace kx

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "gas/engine/gas_record.h"
#include "gas/screens/set_base_cond.h"

namespace kx {
namespace {

// An unfilled record with the base-conditions dialog open prints the dialog's entries; an entry
// left empty prints no unit.
TEST_F(Report_Pdf, GasBlockFromTheOpenBaseConditionsDialog) {
  Set_Base_Cond_Form form;
  form.show();
  form.DAT[bsc::Pressure]->setText("14.73");
  form.DAT[bsc::Specific_Gravity]->setText("0.65");
  form.CK[bsc::Real_Gas]->setChecked(true);
  // Installed directly because no printer scope is opened here; TearDown resets the hooks.
  Install_Report_Hooks();
  auto texts = Hooks().open_base_cond_texts();
  ASSERT_TRUE(texts.has_value());
  // The unit is read from the list itself, so the check holds whichever unit the dialog starts
  // with.
  EXPECT_EQ(texts->Base_Pressure, "14.73 " + form.UNIT_LST[bsc::Pressure]->currentText().toStdString());
  EXPECT_EQ(texts->Specific_Gravity, "0.65   ** Real Gas Value");
  form.DAT[bsc::Pressure]->clear();
  form.DAT[bsc::Viscosity]->clear();
  // Asked for again because the earlier result holds the texts as they were before the entries
  // were cleared.
  texts = Hooks().open_base_cond_texts();
  ASSERT_TRUE(texts.has_value());
  EXPECT_EQ(texts->Base_Pressure, "");
  EXPECT_EQ(texts->Viscosity, "");
  form.hide();
  // A hidden dialog counts as not open even though the form object still exists.
  EXPECT_FALSE(Hooks().open_base_cond_texts().has_value());
}

}  // namespace
}  // namespace kx

#include <QHeaderView>
#include <QTableWidget>

#include "report/qt/grid_source.h"
#include "support/show_found.h"

namespace kx {
namespace {

TEST_F(Report_Pdf, TableWidgetPrintsAsRuledPages) {
  QTableWidget table(120, 3);
  table.setHorizontalHeaderLabels({"Rec #", "Size/Type Code", "Inside Dia"});
  for (int r = 0; r < 120; ++r) {
    // The table takes ownership of its items and deletes them with itself.
    table.setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    table.setItem(r, 1, new QTableWidgetItem(QString("Code-%1").arg(r + 1)));
    table.setItem(r, 2, new QTableWidgetItem("2.067"));
  }
  for (int c = 0; c < 3; ++c) table.setColumnWidth(c, 120);
  ASSERT_EQ(Print_Table_Widget("Pipe Properties Table", "Pipe", &table, 1), 0);
  EXPECT_TRUE(messages.Shown().empty());
  std::string text = Pdf_Text(pdf, true);
  int pages = Pages_Of(text);
  EXPECT_GE(pages, 2);
  EXPECT_NE(text.find("Pipe Properties Table"), std::string::npos);
  EXPECT_NE(text.find("Size/Type Code"), std::string::npos);
  // The trailing space keeps this from matching Code-10 or Code-120.
  EXPECT_NE(text.find("Code-1 "), std::string::npos);
  EXPECT_NE(text.find("Code-120"), std::string::npos);
  // The printed total must agree with the form feeds counted: with 3 pages the text sought is
  // "Page 3 Of 3".
  std::string last = "Page " + std::to_string(pages) + " Of " + std::to_string(pages);
  EXPECT_NE(text.find(last), std::string::npos) << last;
}

}  // namespace
}  // namespace kx
