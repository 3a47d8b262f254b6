// The report style dialog and the print protocol of screens with several report kinds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "report/engine/print_settings.h"
#include "report/qt/printers.h"
#include "report/qt/set_output.h"
#include "report/qt/set_print.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

class Set_Output_Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = Folders();
    Folders().Ini_Dir = dir.Path();
    Folders().App_Dir = dir.Path();
    Reset_Form_Registry();
    Print_Settings().fill(std::monostate{});
    Settings().Printer_Name = Pdf_Printer_Name;
    Pdf_Output_File().clear();
  }
  void TearDown() override {
    Reset_Form_Registry();
    Folders() = saved;
  }

  // The print settings dialog answered with Close (-1) or with its Print skipped (0).
  void Settings_Answer(bool print) {
    dialogs.Answer([print](QDialog& d) {
      if (!print) {
        static_cast<SetPrint&>(d).CMD[setprn::Cancel_Button]->click();
        return d.result();
      }
      Dialog_Flag() = 0;
      return int(QDialog::Accepted);
    });
  }
  void Style_Answer(int option, bool proceed) {
    dialogs.Answer([option, proceed](QDialog& d) {
      auto& style = static_cast<SetOutput&>(d);
      if (option >= 0) style.OPT[static_cast<size_t>(option)]->setChecked(true);
      style.CMD[proceed ? setout::Continue_Button : setout::Cancel_Button]->click();
      return d.result();
    });
  }
  int Checked_Option_On_Opening() {
    int checked = -1;
    dialogs.Answer([&checked](QDialog& d) {
      auto& style = static_cast<SetOutput&>(d);
      for (size_t i = 0; i < style.OPT.size(); ++i)
        if (style.OPT[i]->isChecked()) checked = static_cast<int>(i);
      style.CMD[setout::Cancel_Button]->click();
      return d.result();
    });
    SetOutput dialog;
    Run_Modal(dialog);
    return checked;
  }

  Folder_Set saved;
  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  test::Scripted_Dialogs dialogs;
};

// Opened on a desktop, the first Enter presses Continue, the default the dialog shows; so does
// Enter on an option button, with the style chosen there.
TEST_F(Set_Output_Dialog, TheFirstEnterContinuesWithTheStyleShown) {
  SetOutput dialog;
  dialog.show();
  dialog.activateWindow();
  QApplication::processEvents();
  dialog.OPT[1]->setFocus();
  dialog.OPT[1]->click();
  QTest::keyClick(dialog.OPT[1], Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible()) << "Enter on an option did not continue";
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Report_Style(), 1);
  SetOutput again;
  again.OPT[2]->setChecked(true);
  again.show();
  again.activateWindow();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), again.CMD[setout::Continue_Button]);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(again.result(), QDialog::Accepted);
  EXPECT_EQ(Dialog_Flag(), 0);
  EXPECT_EQ(Report_Style(), 2);
}

TEST_F(Set_Output_Dialog, ContinueRemembersTheStyleAcrossRuns) {
  EXPECT_EQ(Checked_Option_On_Opening(), 0);  // first use: the standard report
  Settings_Answer(true);
  Style_Answer(2, true);
  EXPECT_EQ(Choose_Report_Style(), 2);
  EXPECT_EQ(Checked_Option_On_Opening(), 2);
  // After a restart the window file brings it back.
  Report_Style() = 2;
  Settings_Answer(true);
  Style_Answer(2, true);
  Choose_Report_Style();
  Reset_Form_Registry();
  dialogs.Answer([](QDialog& d) {
    EXPECT_TRUE(static_cast<SetOutput&>(d).OPT[2]->isChecked());
    static_cast<SetOutput&>(d).CMD[setout::Continue_Button]->click();
    return d.result();
  });
  SetOutput again;
  Run_Modal(again);
}

TEST_F(Set_Output_Dialog, CancelGoesBackToThePrintSettings) {
  Settings_Answer(true);
  Style_Answer(1, false);  // Cancel: the print settings dialog again
  Settings_Answer(false);  // cancelled there: nothing is printed
  EXPECT_EQ(Choose_Report_Style(), -1);
  EXPECT_EQ(dialogs.Shown(), (std::vector<std::string>{"SetPrint", "SetOutput", "SetPrint"}));
  // Cancel stored the standard report for the next opening.
  EXPECT_EQ(Checked_Option_On_Opening(), 0);
}

TEST_F(Set_Output_Dialog, ATabThatNamesNoOptionOpensOnTheStandardReport) {
  Slot_Of(98).Tab = 5;
  Style_Answer(-1, true);
  SetOutput dialog;
  Run_Modal(dialog);
  EXPECT_EQ(Report_Style(), 0);
  EXPECT_TRUE(dialog.OPT[0]->isChecked());
}

}  // namespace
}  // namespace kx
