// The Average Temperature screen driven as a user drives it: from its menu entry, typing,
// picking units, pressing its buttons and answering its dialogs and messages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_files.h"
#include "app/frame/form_registry.h"
#include "app/shell/main_window.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "gas/engine/tave_controls.h"
#include "gas/screens/calc_tave.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

class TAve_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
  }

  // Gas Properties > Average Temperature, as the main window runs it.
  CalcTAve* Open_Screen() {
    return test::Open_Menu_Screen<CalcTAve>(open_, "mnugp", 28);
  }
  static void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  static void Pick_Unit(CalcTAve* s, const QString& unit) {
    QComboBox* list = s->UNIT_LST(tave::Temperature1);
    const int i = list->findText(unit);
    ASSERT_GE(i, 0) << unit.toStdString();
    list->setCurrentIndex(i);
  }
  static void Click(CalcTAve* s, int cmd) { QTest::mouseClick(s->CMD(cmd), Qt::LeftButton); }
  static std::string Text(QLineEdit* e) { return e->text().toStdString(); }
  // Answers the next file dialog with a file.
  void Choose_File(const std::string& path) {
    dialogs.Answer([path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<CalcTAve>> open_;
};

TEST_F(TAve_Test, WorkedExamplesAndUnitScales) {
  struct Case { QString t1, t2, unit; std::string absolute, common; };
  const Case cases[] = {
      {"60", "100", "Fahrenheit", "539.670 Rankine", "80.000 Fahrenheit"},
      {"20", "40", "Celsius", "303.150 Kelvin", "30.000 Celsius"},
      {"300", "310", "Kelvin", "305.000 Kelvin", "31.850 Celsius"},
      {"500", "600", "Rankine", "550.000 Rankine", "90.330 Fahrenheit"},
  };
  CalcTAve* s = Open_Screen();
  EXPECT_EQ(s->windowTitle().toStdString(), "Average Temperature...");
  EXPECT_EQ(s->CMD(0)->text().toStdString(), "*** Ca&lculate ***");
  EXPECT_EQ(s->UNITS(tave::Temperature2)->text().toStdString(),
            "Fahrenheit");  // the unit a new screen starts at, repeated
  for (const auto& c : cases) {
    Type(s->DAT(tave::Temperature1), c.t1);
    Pick_Unit(s, c.unit);
    Type(s->DAT(tave::Temperature2), c.t2);
    EXPECT_EQ(s->UNITS(tave::Temperature2)->text(), c.unit);
    Click(s, 0);
    EXPECT_EQ(Text(s->DAT(tave::Average_Absolute)), c.absolute) << c.t1.toStdString() << " " << c.unit.toStdString();
    EXPECT_EQ(Text(s->DAT(tave::Average_Common)), c.common);
    EXPECT_EQ(s->CMD(0)->text().toStdString(), "Ca&lculate");
  }
  EXPECT_TRUE(messenger.Shown().empty());
}

// An empty temperature is no 0 F: it is refused with its field's message and gets the focus.
TEST_F(TAve_Test, AnEmptyTemperatureIsRefused) {
  struct Case { QString t1, t2; std::string message; int focus; };
  const Case cases[] = {{"", "40", "Unacceptable Temperature 1 Value...", 0},
                        {"20", " ", "Unacceptable Temperature 2 Value...", 1}};
  CalcTAve* s = Open_Screen();
  Pick_Unit(s, "Fahrenheit");
  for (const auto& c : cases) {
    messenger.Clear();
    Type(s->DAT(tave::Temperature1), c.t1);
    Type(s->DAT(tave::Temperature2), c.t2);
    s->Calculate();
    ASSERT_EQ(messenger.Shown().size(), 1u) << c.message;
    EXPECT_EQ(messenger.Last().text, c.message);
    EXPECT_FALSE(s->Results_Shown);
    EXPECT_TRUE(Text(s->DAT(tave::Average_Absolute)).empty());
    EXPECT_TRUE(s->DAT(c.focus)->hasFocus() || QApplication::focusWidget() == nullptr) << c.message;
  }
}

TEST_F(TAve_Test, FromTheMainWindowsMenuEntry) {
  auto main = std::make_unique<Main_Window>();
  main->show();
  QAction* entry = main->Menu_Action("mnugp", 28);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isEnabled());
  entry->trigger();
  QApplication::processEvents();
  ASSERT_EQ(main->Mdi()->subWindowList().size(), 1);
  auto* s = qobject_cast<CalcTAve*>(main->Mdi()->subWindowList().first()->widget());
  ASSERT_NE(s, nullptr);
  Type(s->DAT(tave::Temperature1), "60");
  Pick_Unit(s, "Fahrenheit");
  Type(s->DAT(tave::Temperature2), "100");
  Click(s, 0);
  EXPECT_EQ(Text(s->DAT(tave::Average_Absolute)), "539.670 Rankine");
  EXPECT_EQ(Text(s->DAT(tave::Average_Common)), "80.000 Fahrenheit");
  // Closed with the window's close box: no question, the last inputs are written.
  main->Mdi()->subWindowList().first()->close();
  QApplication::processEvents();
  EXPECT_TRUE(main->Mdi()->subWindowList().isEmpty());
  EXPECT_TRUE(messenger.Shown().empty());
  EXPECT_NE(test::Read_Bytes(Folders().Ini_Dir + "CalcTAve.ini").find("\r\n60\r\n100\r\nFahrenheit\r\n"),
            std::string::npos);
}

TEST_F(TAve_Test, WithoutUnitTheNumbersAreAveragedAsTyped) {
  CalcTAve* s = Open_Screen();
  s->UNIT_LST(tave::Temperature1)->setCurrentIndex(-1);  // as an older file that names no unit leaves it
  Type(s->DAT(tave::Temperature1), "3");
  Type(s->DAT(tave::Temperature2), "5");
  Click(s, 0);
  EXPECT_EQ(Text(s->DAT(tave::Average_Absolute)), "4.000 ");
  EXPECT_EQ(Text(s->DAT(tave::Average_Common)), "4.000 ");
}

TEST_F(TAve_Test, InputChecksAndCalculationFaults) {
  struct Case { QString t1, t2, unit; std::string message; int focus; };
  const Case cases[] = {
      {"-300", "20", "Celsius", "Unacceptable Temperature 1 Value...", 0},
      {"20", "-500", "Fahrenheit", "Unacceptable Temperature 2 Value...", 1},
      // Nothing is below absolute zero, nor beyond what a field shows; no gas method works here,
      // so its range is none of this screen's (0 R, 100 K and 800 F are averaged).
      {"-1", "0", "Rankine", "Unacceptable Temperature 1 Value...", 0},
      {"1E39", "20", "Rankine", "Unacceptable Temperature 1 Value...", 0},
      {"1E308", "1E308", "Rankine", "Unacceptable Temperature 1 Value...", 0},
      {"60", "1E13", "Fahrenheit", "Unacceptable Temperature 2 Value...", 1},
  };
  CalcTAve* s = Open_Screen();
  for (const auto& c : cases) {
    messenger.Clear();
    Type(s->DAT(tave::Temperature1), c.t1);
    Pick_Unit(s, c.unit);
    Type(s->DAT(tave::Temperature2), c.t2);
    Click(s, 0);
    ASSERT_EQ(messenger.Shown().size(), 1u) << c.t1.toStdString();
    EXPECT_EQ(messenger.Last().text, c.message);
    EXPECT_EQ(messenger.Last().title, "Mervane Error...");
    EXPECT_EQ(messenger.Last().icon, Msg_Icon::Error);
    EXPECT_EQ(Text(s->DAT(tave::Average_Absolute)), "");
    EXPECT_EQ(Text(s->DAT(tave::Average_Common)), "");
    EXPECT_FALSE(s->Results_Shown);
    EXPECT_EQ(s->CMD(0)->text().toStdString(), "*** Ca&lculate ***");
    if (c.focus >= 0) {
      EXPECT_TRUE(s->DAT(c.focus)->hasFocus());
    }
  }
}

TEST_F(TAve_Test, EnterMovesOnUntilCalculatedThenRecalculates) {
  CalcTAve* s = Open_Screen();
  s->activateWindow();
  Type(s->DAT(tave::Temperature1), "60");
  QTest::keyClick(s->DAT(tave::Temperature1), Qt::Key_Return);
  EXPECT_TRUE(s->UNIT_LST(tave::Temperature1)->hasFocus());
  Pick_Unit(s, "Fahrenheit");
  Type(s->DAT(tave::Temperature2), "40");
  Click(s, 0);
  EXPECT_EQ(Text(s->DAT(tave::Average_Absolute)), "509.670 Rankine");
  // Typing makes the results stale; Enter recalculates with the new input.
  s->DAT(tave::Temperature2)->setFocus();
  QTest::keyClick(s->DAT(tave::Temperature2), Qt::Key_0);
  EXPECT_EQ(Text(s->DAT(tave::Average_Absolute)), "");
  EXPECT_EQ(s->CMD(0)->text().toStdString(), "*** Ca&lculate ***");
  QTest::keyClick(s->DAT(tave::Temperature2), Qt::Key_Return);
  EXPECT_EQ(Text(s->DAT(tave::Average_Common)), "230.000 Fahrenheit");
  // The Delete key clears the results as well.
  QTest::keyClick(s->DAT(tave::Temperature2), Qt::Key_Delete);
  EXPECT_EQ(Text(s->DAT(tave::Average_Common)), "");
  // A unit pick does too.
  Click(s, 0);
  Pick_Unit(s, "Celsius");
  EXPECT_EQ(Text(s->DAT(tave::Average_Absolute)), "");
}

// Presses a button of a dialog by its caption.
void Press(QDialog& d, const char* caption) {
  for (auto* b : d.findChildren<QPushButton*>("CMD"))
    if (b->text() == caption) b->click();
}

TEST_F(TAve_Test, DecimalsByDoubleClick) {
  CalcTAve* s = Open_Screen();
  auto answer = [this](const QString& count) {
    dialogs.Answer([count](QDialog& d) {
      d.findChild<QComboBox*>("LST")->setEditText(count);
      Press(d, "&Apply");
      if (d.result() != QDialog::Accepted) Press(d, "Ca&ncel");  // refused: leave it
      return d.result();
    });
  };
  // An empty input shows 0 in the new format.
  answer("2");
  QTest::mouseDClick(s->DAT(tave::Temperature1), Qt::LeftButton);
  EXPECT_EQ(Text(s->DAT(tave::Temperature1)), "0.00");
  EXPECT_EQ(dialogs.Shown().back(), "SetDecimals");

  Type(s->DAT(tave::Temperature1), "60");
  Pick_Unit(s, "Fahrenheit");
  Type(s->DAT(tave::Temperature2), "100");
  Click(s, 0);
  // A result of a calculated screen is recalculated with the new count.
  answer("1");
  QTest::mouseDClick(s->DAT(tave::Average_Absolute), Qt::LeftButton);
  EXPECT_EQ(Text(s->DAT(tave::Average_Absolute)), "539.7 Rankine");
  EXPECT_EQ(Text(s->DAT(tave::Average_Common)), "80.000 Fahrenheit");
  // More than eight is refused (the dialog stays until Cancel) and the count is kept.
  answer("9");
  QTest::mouseDClick(s->DAT(tave::Average_Common), Qt::LeftButton);
  EXPECT_EQ(messenger.Last().text, "The Maximum Number Of Decimals Is Eight (8) - Please Try Again...");
  EXPECT_EQ(messenger.Last().title, "Mervane Error...");
  EXPECT_EQ(Text(s->DAT(tave::Average_Common)), "80.000 Fahrenheit");
  // 8.4 is taken as 8; 8.6 counts as 9 and is refused.
  answer("8.4");
  QTest::mouseDClick(s->DAT(tave::Average_Common), Qt::LeftButton);
  EXPECT_EQ(s->DAT(tave::Average_Common)->text().section('.', 1).section(' ', 0, 0).size(), 8);
  messenger.Clear();
  answer("8.6");
  QTest::mouseDClick(s->DAT(tave::Average_Absolute), Qt::LeftButton);
  EXPECT_EQ(messenger.Shown().size(), 1u);
}

// A calculation file as the program writes it: CR LF line ends, Windows-1252 text.
std::string TAve_File(const std::string& notes = "Line one\r\n  indented \xB0" "F\r\n") {
  return "KX50_TAVE\r\n" + Title_Revision + "\r\n 101 \r\n 2 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n 3 \r\n"
         "60\r\n100\r\nFahrenheit\r\nStation 12, \"north\"\r\nP-7\r\nA. Engineer\r\nB. Checker\r\n" + notes;
}

TEST_F(TAve_Test, OpenAndSaveRoundTripByteForByte) {
  const std::string original = dir.File("files/First.tav");  // the caption keeps its case
  test::Write_Bytes(original, TAve_File());
  CalcTAve* s = Open_Screen();
  Choose_File(original);
  Click(s, 1);
  EXPECT_TRUE(messenger.Shown().empty());
  EXPECT_EQ(Text(s->DAT(tave::Temperature1)), "60.000");
  EXPECT_EQ(Text(s->DAT(tave::Temperature2)), "100.000");
  EXPECT_EQ(s->UNIT_LST(tave::Temperature1)->currentText().toStdString(), "Fahrenheit");
  EXPECT_EQ(s->UNITS(tave::Temperature2)->text().toStdString(), "Fahrenheit");
  EXPECT_EQ(s->Notes.Calc_Title, "Station 12, \"north\"");
  EXPECT_EQ(s->Notes.Notes_Text, "Line one\r\n  indented \u00B0F");
  EXPECT_EQ(s->windowTitle().toStdString(), "Average Temperature - " + original + "...");
  EXPECT_FALSE(s->Inputs_Changed);

  const std::string copy = dir.File("files/second.tav");
  Choose_File(copy);
  Click(s, 2);
  EXPECT_EQ(test::Read_Bytes(copy), TAve_File());
  EXPECT_EQ(s->Calc_File_Path, copy);
  Click(s, 0);
  EXPECT_EQ(Text(s->DAT(tave::Average_Absolute)), "539.670 Rankine");
}

TEST_F(TAve_Test, SavingOverAFileKeepsTheOldOneInTheTrash) {
  const std::string path = dir.File("files/calc.tav");
  test::Write_Bytes(path, TAve_File());
  CalcTAve* s = Open_Screen();
  Choose_File(path);
  Click(s, 1);
  Type(s->DAT(tave::Temperature1), "70");
  Choose_File(path);
  Click(s, 2);
  EXPECT_NE(test::Read_Bytes(path).find("\r\n70\r\n100\r\n"), std::string::npos);
  const QDir trash(QString::fromStdString(dir.File("trash/Trash/files")));
  ASSERT_EQ(trash.entryList(QDir::Files).size(), 1);
  EXPECT_EQ(test::Read_Bytes(trash.filePath(trash.entryList(QDir::Files).first()).toStdString()), TAve_File());
  // Nothing else is left beside the file.
  EXPECT_EQ(QDir(QString::fromStdString(dir.File("files"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(TAve_Test, AFailedSaveSaysSoAndLosesNothing) {
  const std::string path = dir.File("files/kept.tav");
  test::Write_Bytes(path, TAve_File());
  CalcTAve* s = Open_Screen();
  Choose_File(path);
  Click(s, 1);
  const QString caption = s->windowTitle();
  Type(s->DAT(tave::Temperature1), "70");
  // A folder that does not exist, then a read-only file.
  const std::string missing = dir.File("nowhere/new.tav");
  const std::string locked = dir.File("files/locked.tav");
  test::Write_Bytes(locked, "old contents");
  chmod(locked.c_str(), 0444);
  for (const std::string& target : {missing, locked}) {
    messenger.Clear();
    Choose_File(target);
    Click(s, 2);
    ASSERT_EQ(messenger.Shown().size(), 1u);
    EXPECT_EQ(messenger.Last().title, "Mervane Error...");
    EXPECT_NE(messenger.Last().text.find(target), std::string::npos) << messenger.Last().text;
    EXPECT_EQ(s->windowTitle(), caption);
    EXPECT_EQ(s->Calc_File_Path, path);
    EXPECT_TRUE(s->Inputs_Changed);
  }
  EXPECT_EQ(test::Read_Bytes(locked), "old contents");
  EXPECT_EQ(test::Read_Bytes(path), TAve_File());
  // Close still asks, since the changes were not saved.
  messenger.Clear();
  messenger.Answer(Msg_Answer::Cancel);
  Click(s, 4);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, "Save Changes To Calculation File Before Closing...");
  EXPECT_EQ(messenger.Last().title, "Mervane Message...");
  EXPECT_EQ(messenger.Last().buttons, Msg_Buttons::YesNoCancel);
  EXPECT_TRUE(s->isVisible());
  chmod(locked.c_str(), 0644);
}

TEST_F(TAve_Test, CloseAsksOnlyForAChangedFile) {
  const std::string path = dir.File("files/close.tav");
  test::Write_Bytes(path, TAve_File());
  // Without a current file Close never asks.
  QPointer<CalcTAve> s = Open_Screen();
  Type(s->DAT(tave::Temperature1), "61");
  Click(s, 4);
  QApplication::processEvents();
  EXPECT_TRUE(messenger.Shown().empty());
  EXPECT_TRUE(s.isNull());

  // Opened and repainted but unchanged: no question.
  s = Open_Screen();
  Choose_File(path);
  Click(s, 1);
  s->repaint();
  Click(s, 4);
  QApplication::processEvents();
  EXPECT_TRUE(messenger.Shown().empty());

  // Changed, then repainted: Yes saves to the file and closes.
  s = Open_Screen();
  Choose_File(path);
  Click(s, 1);
  Type(s->DAT(tave::Temperature2), "90");
  s->repaint();
  QApplication::processEvents();
  messenger.Answer(Msg_Answer::Yes);
  Click(s, 4);
  QApplication::processEvents();
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_TRUE(s.isNull());
  EXPECT_NE(test::Read_Bytes(path).find("\r\n60\r\n90\r\n"), std::string::npos);

  // No closes without saving.
  s = Open_Screen();
  Choose_File(path);
  Click(s, 1);
  Type(s->DAT(tave::Temperature2), "95");
  messenger.Answer(Msg_Answer::No);
  Click(s, 4);
  QApplication::processEvents();
  EXPECT_TRUE(s.isNull());
  EXPECT_NE(test::Read_Bytes(path).find("\r\n60\r\n90\r\n"), std::string::npos);
}

TEST_F(TAve_Test, CancelledAndUnreadableDialogsKeepTheCurrentFile) {
  const std::string path = dir.File("files/current.tav");
  test::Write_Bytes(path, TAve_File());
  test::Write_Bytes(dir.File("files/empty.tav"), "");
  test::Write_Bytes(dir.File("files/other.pav"), "KX50_PAVE\r\n");
  CalcTAve* s = Open_Screen();
  Choose_File(path);
  Click(s, 1);
  Type(s->DAT(tave::Temperature1), "65");
  dialogs.Reject();  // Save, cancelled
  Click(s, 2);
  EXPECT_EQ(s->Calc_File_Path, path);
  Choose_File(dir.File("files/empty.tav"));  // Open of a file with nothing to read: said so
  Click(s, 1);
  EXPECT_EQ(s->Calc_File_Path, path);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, Empty_File_Notice(dir.File("files/empty.tav")));
  messenger.Clear();
  // A file of another screen: "Incorrect File Type..." and the dialog again, here cancelled.
  Choose_File(dir.File("files/other.pav"));
  dialogs.Reject();
  Click(s, 1);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, "Incorrect File Type...");
  EXPECT_EQ(messenger.Last().title, "Mervane Error...");
  EXPECT_EQ(s->Calc_File_Path, path);
  EXPECT_EQ(Text(s->DAT(tave::Temperature1)), "65");
  messenger.Answer(Msg_Answer::Cancel);
  Click(s, 4);
  EXPECT_EQ(messenger.Last().text, "Save Changes To Calculation File Before Closing...");
}

TEST_F(TAve_Test, DamagedAndShortFilesOpenAsFarAsTheyCan) {
  // A file that ends before its last line, whose bounds cannot be read or that holds an item
  // that is not of its kind says it is damaged and is not taken as the screen's file (Save
  // cannot write over it what it never held).
  struct Case { const char* name; std::string bytes; std::string t1, t2, unit; bool damaged = false; };
  const std::string head = "KX50_TAVE\r\nold\r\n";
  const Case cases[] = {
      // Only the bounds: every field keeps what it had.
      {"short", head + " 101 \r\n 2 \r\n", "1.5", "2.5", "Celsius", true},
      // Absurd bounds are clamped; the decimals lines then run into the values.
      {"bounds", head + " 32767 \r\n-32768 \r\n", "1.5", "2.5", "Celsius", true},
      // A damaged number is skipped, the rest read.
      {"damaged", head + " 101 \r\n 2 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\nabc\r\n297\r\nFahrenheit\r\nT\r\n\r\n\r\n\r\n\r\n",
       "1.5", "297.0", "Fahrenheit", true},
      // Decimals beyond eight, which no file is written with, are read as eight, and damage;
      // LF line ends are accepted.
      {"beyond_eight", "KX50_TAVE\nold\n 101 \n 2 \n 99 \n 3 \n 3 \n 3 \n 3 \n501.25\n502\nRankine\nT\n\n\n\n\n",
       "501.25000000", "502.000", "Rankine", true},
      {"lf", "KX50_TAVE\nold\n 101 \n 2 \n 8 \n 3 \n 3 \n 3 \n 3 \n501.25\n502\nRankine\nT\n\n\n\n\n", "501.25000000", "502.000",
       "Rankine"},
  };
  for (const auto& c : cases) {
    CalcTAve* s = Open_Screen();
    Type(s->DAT(tave::Temperature1), "1.5");
    Type(s->DAT(tave::Temperature2), "2.5");
    Pick_Unit(s, "Celsius");
    const std::string path = dir.File(std::string("files/") + c.name + ".tav");
    test::Write_Bytes(path, c.bytes);
    Choose_File(path);
    Click(s, 1);
    if (c.damaged) {
      ASSERT_FALSE(messenger.Shown().empty()) << c.name;
      EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(path)) << c.name;
      EXPECT_NE(s->Calc_File_Path, path) << c.name;
      messenger.Clear();
    } else {
      EXPECT_TRUE(messenger.Shown().empty()) << c.name;
      EXPECT_EQ(s->Calc_File_Path, path);
    }
    EXPECT_EQ(Text(s->DAT(tave::Temperature1)), c.t1) << c.name;
    EXPECT_EQ(Text(s->DAT(tave::Temperature2)), c.t2) << c.name;
    EXPECT_EQ(s->UNIT_LST(tave::Temperature1)->currentText().toStdString(), c.unit) << c.name;
    Click(s, 0);
    EXPECT_TRUE(s->Results_Shown) << c.name;
  }
}

TEST_F(TAve_Test, LastInputsAndInstances) {
  CalcTAve* first = Open_Screen();
  EXPECT_EQ(Text(first->DAT(tave::Temperature2)), " ");  // a single blank at first load
  CalcTAve* second = Open_Screen();
  EXPECT_EQ(second->windowTitle().toStdString(), "Average Temperature... (1)");
  CalcTAve* third = Open_Screen();
  EXPECT_EQ(third->windowTitle().toStdString(), "Average Temperature... (2)");
  Type(first->DAT(tave::Temperature1), "11");
  Type(second->DAT(tave::Temperature1), "22");
  Pick_Unit(second, "Kelvin");
  Type(third->DAT(tave::Temperature1), "33");
  Click(first, 4);
  Click(second, 4);  // closed last with Close: its inputs are the last inputs
  Click(third, 7);   // Cancel writes nothing
  QApplication::processEvents();
  EXPECT_EQ(Slot_Of(63).Open, 0);
  CalcTAve* next = Open_Screen();
  EXPECT_EQ(next->windowTitle().toStdString(), "Average Temperature...");
  EXPECT_EQ(Text(next->DAT(tave::Temperature1)), "22.000");
  EXPECT_EQ(next->UNIT_LST(tave::Temperature1)->currentText().toStdString(), "Kelvin");
  EXPECT_TRUE(next->Calc_File_Path.empty());  // last inputs are no current file
  EXPECT_EQ(next->Work_Folder, Folders().Ini_Dir);
  // The window file of the form is written in twips.
  EXPECT_FALSE(test::Read_Bytes(Window_File("CalcTAve")).empty());
}

TEST_F(TAve_Test, LastInputsFoundUnderAnotherLetterCaseInTheProgramFolder) {
  test::Write_Bytes(dir.File("app/calctave.INI"), TAve_File(""));
  CalcTAve* s = Open_Screen();
  EXPECT_EQ(Text(s->DAT(tave::Temperature1)), "60.000");
  EXPECT_EQ(s->Work_Folder, Folders().App_Dir);
  Click(s, 4);
  QApplication::processEvents();
  // Written back where it was found.
  EXPECT_NE(test::Read_Bytes(dir.File("app/calctave.INI")).find("60\r\n100"), std::string::npos);
}

TEST_F(TAve_Test, NotesAndClear) {
  CalcTAve* s = Open_Screen();
  auto edit = [this](const QString& title, const char* button) {
    dialogs.Answer([title, button](QDialog& d) {
      for (auto* e : d.findChildren<QLineEdit*>("DAT"))
        if (e->property("kxIndex").toInt() == 0) e->setText(title);
      Press(d, button);
      return d.result();
    });
  };
  edit("Trailing  ", "&Close");
  Click(s, 6);
  EXPECT_EQ(s->Notes.Calc_Title, "Trailing");
  edit("Other", "Ca&ncel");
  Click(s, 6);
  EXPECT_EQ(s->Notes.Calc_Title, "Trailing");
  // Print shows the print settings first; cancelled there, nothing is printed.
  Click(s, 3);
  EXPECT_EQ(dialogs.Shown().back(), "SetPrint");
  EXPECT_EQ(Dialog_Flag(), -1);
  Type(s->DAT(tave::Temperature1), "60");
  Click(s, 8);
  EXPECT_EQ(Text(s->DAT(tave::Temperature1)), "");
  EXPECT_EQ(s->Notes.Calc_Title, "");
  EXPECT_FALSE(s->Is_Calculated);
}

}  // namespace
}  // namespace kx
