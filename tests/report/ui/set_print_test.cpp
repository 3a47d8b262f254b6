// The print settings dialog: what it shows, its checks, the margin test against the
// printer's strip, Close and Cancel, the font dialog and the PDF file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/base/app_context.h"
#include "common/dll_print.h"
#include "common/globals.h"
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

// Fixture that points the program's folders at fresh temporary directories and opens the real
// dialog with scripted answers. TearDown runs before the members are destroyed, so the folders are
// put back while the temporary directories still exist.
class Set_Print_Dialog : public ::testing::Test {
 protected:
  // The folders, the print settings and the current printer are shared by the whole process, so
  // each is set here rather than taken as an earlier test left it. With the settings emptied and
  // no printer.ini in the new directory, the dialog opens on its defaults.
  void SetUp() override {
    saved = Folders();
    Folders().Ini_Dir = ini.Path();
    Folders().App_Dir = app.Path();
    Folders().Files_Dir = files.Path();
    Print_Settings().fill(std::monostate{});
    Settings().Printer_Name = Pdf_Printer_Name;
    ASSERT_TRUE(Select_Current_Printer(Pdf_Printer_Name));
    // Zero printer margins leave no strip to test against, so only the test that sets a strip of
    // its own can meet that refusal.
    Current_Printer().setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    Current_Printer().setCopyCount(1);
    Current_Printer().setCollateCopies(false);
    DLL_PRINT::Set_Library_Dir(Program_Dir());
  }
  void TearDown() override {
    Folders() = saved;
    // One test moves the library directory to an empty folder. This puts it back whatever the test
    // did.
    DLL_PRINT::Set_Library_Dir(Program_Dir());
  }

  // Shows the dialog and lets `script` work on it; returns Show_Print_Settings' answer.
  bool Show(std::function<void(SetPrint&)> script) {
    // The script runs while the dialog is open, and the dialog's own result becomes the answer. A
    // script therefore ends by clicking Close, Cancel or a Print that goes through. Answers for
    // dialogs opened from this one are queued inside the script, after the settings dialog has
    // taken its own.
    dialogs.Answer([script](QDialog& d) {
      script(static_cast<SetPrint&>(d));
      return d.result();
    });
    return Show_Print_Settings();
  }
  // Call this from inside a Show script and before the Print click. Queued before Show, the answer
  // would go to the settings dialog, and the cast to QFileDialog would be wrong.
  void Save_Pdf_As(const std::string& path) {
    dialogs.Answer([path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
  }

  Folder_Set saved;
  test::Temp_Dir ini, app, files;
  test::Scripted_Messenger messages;
  test::Scripted_Dialogs dialogs;
};

TEST_F(Set_Print_Dialog, FirstOpeningShowsDefaultsAndCloseWritesThem) {
  using namespace setprn;
  bool printed = Show([](SetPrint& d) {
    EXPECT_EQ(d.windowTitle(), "Print Specifications");
    EXPECT_EQ(d.DAT[Top_Margin]->text(), "1.00");
    EXPECT_EQ(d.DAT[Right_Margin]->text(), "1.00");
    EXPECT_EQ(d.DAT[Font_Name]->text(), "Arial");
    EXPECT_EQ(d.DAT[Font_Size]->text(), "10.0");
    EXPECT_EQ(d.DAT[Copy_Count]->text(), "1");
    EXPECT_TRUE(d.CK[Print_Border]->isChecked());
    EXPECT_FALSE(d.CK[Landscape_Orientation]->isChecked());
    EXPECT_FALSE(d.CK[Collate_Pages]->isChecked());
    EXPECT_EQ(d.UNIT_LST_0->currentText(), "Inches");
    EXPECT_EQ(d.UNITS[Left_Margin]->text(), "Inches");
    EXPECT_EQ(d.LST_0->currentText().toStdString(), Pdf_Printer_Name);
    EXPECT_EQ(d.UNIT_LST_0->count(), 6);
    d.CMD[Close_Button]->click();
  });
  EXPECT_FALSE(printed);
  // -1 tells the caller that there is nothing to print. Close stores the settings and still leaves
  // this value.
  EXPECT_EQ(Dialog_Flag(), -1);
  // Sixteen lines, each ended by CRLF: text stands bare and numbers have a blank on both sides.
  // The comparison is byte for byte, so a change in order or spacing fails here.
  EXPECT_EQ(test::Read_Bytes(ini.File("printer.ini")),
            "Arial\r\n 10 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\nInches\r\n 0 \r\n 0 \r\n"
            " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(Set_Print_Dialog, PrintRefusesBadFieldsAndStoresNothing) {
  using namespace setprn;
  // One bad entry and the single message it must raise. The dialog is opened anew for each case,
  // so no bad text carries over to the next.
  struct Case {
    int field;
    std::string text;
    std::string message;
  };
  std::vector<Case> cases = {
      {Bottom_Margin, "-0.1", "Unacceptable Bottom Margin Value - Please Enter An Appropriate..."},
      {Right_Margin, "-0.1", "Unacceptable Right Margin Value - Please Enter An Appropriate..."},
      {Font_Name, "", "Unacceptable Font Name - Please Enter An Appropriate..."},
      {Font_Size, "0", "Unacceptable Font Size Value - Please Enter An Appropriate..."},
      {Copy_Count, "0", "Unacceptable Copy Count Value - Please Enter An Appropriate..."},
  };
  // Every number field takes only a number as typed: a text that is none, or only begins as
  // one, is refused on its field, never printed with the value it had or the number it starts with.
  const std::pair<int, const char*> number_fields[] = {
      {Top_Margin, "Top Margin"},   {Bottom_Margin, "Bottom Margin"}, {Left_Margin, "Left Margin"},
      {Right_Margin, "Right Margin"}, {Font_Size, "Font Size"},       {Copy_Count, "Copy Count"}};
  // Six fields by seven texts add 42 cases to the five above. 1e400 overflows a double, 0x10 and
  // inf are forms that strtod would take, and 1e13 is a plain finite number refused for its size.
  for (const auto& [field, name] : number_fields)
    for (const char* text : {"abc", "1,000", "2abc", "1e400", "0x10", "inf", "1e13"})
      cases.push_back({field, text, std::string("Unacceptable ") + name + " Value - Please Enter An Appropriate..."});
  for (const Case& c : cases) {
    // Without this the texts of earlier cases would still be in the list, which is compared whole
    // below.
    messages.Clear();
    bool printed = Show([&](SetPrint& d) {
      QLineEdit* field = d.DAT[static_cast<size_t>(c.field)];
      field->setText(QString::fromStdString(c.text));
      d.CMD[Print_Button]->click();
      EXPECT_NE(d.result(), QDialog::Accepted);
      EXPECT_EQ(d.focusWidget(), field) << c.text << ": refused elsewhere than on its field";
      // A refused Print leaves the dialog open, so Cancel has to end it.
      d.CMD[Cancel_Button]->click();
    });
    EXPECT_FALSE(printed);
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{c.message}) << c.text;
    EXPECT_EQ(messages.Last().title, "Mervane Error...");
    // Checked after every case: the fields are tested before anything is written, unlike the strip
    // test, which comes after the settings are stored.
    EXPECT_FALSE(std::filesystem::exists(ini.File("printer.ini"))) << c.message;
  }
}

TEST_F(Set_Print_Dialog, MarginsInsideThePrintersStripAreRefused) {
  using namespace setprn;
  // A printer whose printable area starts a quarter inch from the sheet's edges.
  Current_Printer().setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
  // The strip is compared in the unit chosen: 0.25 inch is 6.35 mm, so 5 mm is refused and 6.4 mm
  // passes. A top margin of -0.1 gets the strip's message, where -0.1 in the bottom or right
  // margin is refused as an unacceptable value.
  struct Case {
    const char* unit;
    int field;
    const char* value;
    std::string message;  // empty: accepted
  } cases[] = {
      {"Inches", Left_Margin, "0.2",
       "The Left Margin Is Less Than The Built-in Printer Margin - Please Enter A Value "
       "Greater Than 0.25"},
      {"Millimeter", Left_Margin, "5",
       "The Left Margin Is Less Than The Built-in Printer Margin - Please Enter A Value "
       "Greater Than 6.35"},
      {"Inches", Top_Margin, "-0.1",
       "The Top Margin Is Less Than The Built-in Printer Margin - Please Reset To A Value "
       "Greater Than 0.25"},
      {"Millimeter", Left_Margin, "6.4", ""},
  };
  for (const Case& c : cases) {
    messages.Clear();
    bool printed = Show([&](SetPrint& d) {
      // Queued only for the accepted case. A refused Print opens no file dialog, and the unused
      // answer would be left for the next dialog shown.
      if (c.message.empty()) Save_Pdf_As(files.File("out.pdf"));
      d.UNIT_LST_0->setCurrentText(c.unit);
      // 10 clears the strip in inches and in millimeters, so only the margin under test can be
      // refused. Its own value must be set after this loop, which would overwrite it.
      for (int field : Margins) d.DAT[field]->setText("10");
      d.DAT[static_cast<size_t>(c.field)]->setText(c.value);
      d.CMD[Print_Button]->click();
      if (d.result() != QDialog::Accepted) d.CMD[Cancel_Button]->click();
    });
    if (c.message.empty()) {
      EXPECT_TRUE(printed) << c.unit << " " << c.value;
      EXPECT_TRUE(messages.Shown().empty());
    } else {
      EXPECT_FALSE(printed);
      EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
      // The settings were stored before the test.
      EXPECT_TRUE(std::filesystem::exists(ini.File("printer.ini")));
    }
  }
}

TEST_F(Set_Print_Dialog, WithoutThePrinterLibraryPrintStaysOpenSilently) {
  using namespace setprn;
  test::Temp_Dir empty;
  // An empty directory stands for a missing printer library. Print then stores the settings, finds
  // no library and stays open without a message.
  DLL_PRINT::Set_Library_Dir(empty.Path());
  bool printed = Show([](SetPrint& d) {
    d.CMD[Print_Button]->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    d.CMD[Cancel_Button]->click();
  });
  EXPECT_FALSE(printed);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(std::filesystem::exists(ini.File("printer.ini")));
}

TEST_F(Set_Print_Dialog, PrintToPdfAsksForTheFileAndAnswersZero) {
  using namespace setprn;
  // The window name gives the suggested file: CalcTAve becomes CalcTAve.pdf in Files_Dir.
  Print_Window_Name() = "CalcTAve";
  bool printed = Show([&](SetPrint& d) {
    // Accepts the suggested name unchanged, so the output file checked below is the one the dialog
    // proposed.
    dialogs.Answer([&](QDialog& f) {
      auto& file = static_cast<QFileDialog&>(f);
      EXPECT_EQ(file.selectedFiles().value(0).toStdString(), files.File("CalcTAve.pdf"));
      return int(QDialog::Accepted);
    });
    d.CK[Collate_Pages]->setChecked(true);
    d.DAT[Copy_Count]->setText("2");
    d.CMD[Print_Button]->click();
  });
  EXPECT_TRUE(printed);
  // 0 is the answer to go on and print, against -1 after Close or Cancel.
  EXPECT_EQ(Dialog_Flag(), 0);
  EXPECT_EQ(Pdf_Output_File(), files.File("CalcTAve.pdf"));
  // Collated copies reach the printer as copies.
  EXPECT_EQ(Current_Printer().copyCount(), 2);
  EXPECT_TRUE(Current_Printer().collateCopies());

  // Cancelling the file dialog keeps the print settings dialog open.
  printed = Show([&](SetPrint& d) {
    dialogs.Reject();
    d.CMD[Print_Button]->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    d.CMD[Cancel_Button]->click();
  });
  EXPECT_FALSE(printed);
}

TEST_F(Set_Print_Dialog, CancelKeepsTheStoredSettings) {
  using namespace setprn;
  // Close stores 2.5, which the next opening shows with two decimals as 2.50.
  Show([](SetPrint& d) {
    d.DAT[Top_Margin]->setText("2.5");
    d.CMD[Close_Button]->click();
  });
  Show([](SetPrint& d) {
    EXPECT_EQ(d.DAT[Top_Margin]->text(), "2.50");
    d.DAT[Top_Margin]->setText("3");
    d.CMD[Cancel_Button]->click();
  });
  EXPECT_EQ(Dialog_Flag(), -1);
  // A third opening is needed to see what Cancel did: had it stored the 3, this would show 3.00.
  Show([](SetPrint& d) {
    EXPECT_EQ(d.DAT[Top_Margin]->text(), "2.50");
    d.CMD[Cancel_Button]->click();
  });
}

TEST_F(Set_Print_Dialog, FontDialogFromTheFontFieldsOnly) {
  using namespace setprn;
  Show([&](SetPrint& d) {
    // Must be queued before the double click, which returns only after the font dialog has closed.
    dialogs.Answer([](QDialog& f) {
      auto& font = static_cast<QFontDialog&>(f);
      EXPECT_EQ(font.currentFont().pointSizeF(), 10.0);
      QFont chosen = font.currentFont();
      chosen.setPointSize(12);
      font.setCurrentFont(chosen);
      return int(QDialog::Accepted);
    });
    QTest::mouseDClick(d.DAT[Font_Name], Qt::LeftButton);
    // A size taken from the font dialog is written as 12, without the decimal that the opening
    // value 10.0 has.
    EXPECT_EQ(d.DAT[Font_Size]->text(), "12");
    QString family = d.DAT[Font_Name]->text();
    EXPECT_FALSE(family.isEmpty());
    // A cancelled font dialog changes nothing; the margin fields open none.
    dialogs.Reject();
    d.FONT_CMD[Font_Name_Button]->click();
    EXPECT_EQ(d.DAT[Font_Size]->text(), "12");
    // No answer is queued for this click. The list of shown dialogs below, with just two font
    // dialogs, proves that none opened.
    QTest::mouseDClick(d.DAT[Top_Margin], Qt::LeftButton);
    d.CMD[Cancel_Button]->click();
  });
  EXPECT_EQ(dialogs.Shown(),
            (std::vector<std::string>{"SetPrint", "FontDialog", "FontDialog"}));
}

TEST_F(Set_Print_Dialog, PrinterSetupForARemovedPrinterUsesTheCurrentOne) {
  using namespace setprn;
  // A saved name that matches no printer makes the set-up fall back to the current one, the PDF
  // printer.
  Settings().Printer_Name = "Removed Printer";
  Show([&](SetPrint& d) {
    dialogs.Answer([](QDialog& setup) {
      EXPECT_EQ(setup.objectName(), "PrintSetupDialog");
      return int(QDialog::Accepted);
    });
    d.CMD[Setup_Button]->click();
    EXPECT_EQ(d.LST_0->currentText().toStdString(), Pdf_Printer_Name);
    d.CMD[Cancel_Button]->click();
  });
  // An accepted set-up writes its values at once, so they stand although the settings dialog was
  // then cancelled.
  EXPECT_EQ(Settings().Printer_Name, Pdf_Printer_Name);
  EXPECT_EQ(Setting_Number(7), 1);
  EXPECT_EQ(Setting_Number(9), 0);
  EXPECT_GT(Setting_Number(14), 0);  // the printer's paper code

  // Cancelled for the saved printer, the set-up is shown once more, then nothing changes.
  Print_Settings()[14] = 0.0;
  Show([&](SetPrint& d) {
    // Two rejections, one for each showing of the set-up, since the first cancel brings it up
    // again.
    dialogs.Reject();
    dialogs.Reject();
    d.CMD[Setup_Button]->click();
    d.CMD[Cancel_Button]->click();
  });
  EXPECT_EQ(dialogs.Shown(),
            (std::vector<std::string>{"SetPrint", "PrintSetupDialog", "SetPrint",
                                      "PrintSetupDialog", "PrintSetupDialog"}));
  EXPECT_EQ(Setting_Number(14), 0);
}

}  // namespace
}  // namespace kx
