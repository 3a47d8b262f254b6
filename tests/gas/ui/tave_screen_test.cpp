// The Average Temperature screen driven as a user drives it: from its menu entry, typing,
// picking units, pressing its buttons and answering its dialogs and messages.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "gas/screens/calc_tave.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

class TAve_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* sub : {"ini/", "files/", "app/", "docs/", "trash/"}) QDir().mkpath(QString::fromStdString(dir.File(sub)));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.File("trash")));
    Folders().Ini_Dir = dir.File("ini/");
    Folders().Files_Dir = dir.File("files/");
    Folders().App_Dir = dir.File("app/");
    Folders().Docs_Dir = dir.File("docs/");
    Reset_Form_Registry();
  }
  void TearDown() override {
    for (auto& s : open_)
      if (s) {
        s->Cancel_Pressed = true;
        s->close();
      }
    QApplication::processEvents();
  }

  // Gas Properties > Average Temperature, as the main window runs it.
  CalcTAve* Open_Screen() {
    const Screen_Entry* e = Find_By_Menu("mnugp", 28);
    EXPECT_TRUE(e && e->create);
    auto* s = static_cast<CalcTAve*>(e->create());
    Show_Child(s);
    QApplication::processEvents();
    open_.emplace_back(s);
    return s;
  }
  static void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  static void Pick_Unit(CalcTAve* s, const QString& unit) {
    QComboBox* list = s->UNIT_LST(0);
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
      {"0", "0", "Rankine", "0.000 Rankine", "-459.670 Fahrenheit"},  // absolute zero passes
      {"", "", "Fahrenheit", "459.670 Rankine", "0.000 Fahrenheit"},  // empty counts as 0
  };
  CalcTAve* s = Open_Screen();
  EXPECT_EQ(s->windowTitle().toStdString(), "Average Temperature...");
  EXPECT_EQ(s->CMD(0)->text().toStdString(), "*** Ca&lculate ***");
  EXPECT_EQ(s->UNITS(1)->text().toStdString(), "UNITS");
  for (const auto& c : cases) {
    Type(s->DAT(0), c.t1);
    Pick_Unit(s, c.unit);
    Type(s->DAT(1), c.t2);
    EXPECT_EQ(s->UNITS(1)->text(), c.unit);
    Click(s, 0);
    EXPECT_EQ(Text(s->DAT(100)), c.absolute) << c.t1.toStdString() << " " << c.unit.toStdString();
    EXPECT_EQ(Text(s->DAT(101)), c.common);
    EXPECT_EQ(s->CMD(0)->text().toStdString(), "Ca&lculate");
  }
  EXPECT_TRUE(messenger.Shown().empty());
}

TEST_F(TAve_Test, WithoutUnitTheNumbersAreAveragedAsTyped) {
  CalcTAve* s = Open_Screen();
  Type(s->DAT(0), "3");
  Type(s->DAT(1), "5");
  Click(s, 0);
  EXPECT_EQ(Text(s->DAT(100)), "4.000 ");
  EXPECT_EQ(Text(s->DAT(101)), "4.000 ");
}

TEST_F(TAve_Test, InputChecksAndCalculationFaults) {
  struct Case { QString t1, t2, unit; std::string message; int focus; };
  const Case cases[] = {
      {"-300", "20", "Celsius", "Unacceptable Temperature 1 Value...", 0},
      {"20", "-500", "Fahrenheit", "Unacceptable Temperature 2 Value...", 1},
      {"1E39", "20", "Rankine",
       "A Calculation Error Has Occured - Double Check Data Values And Dimensional Units...", -1},
      {"1E308", "1E308", "Rankine",
       "A Calculation Error Has Occured - Double Check Data Values And Dimensional Units...", -1},
  };
  CalcTAve* s = Open_Screen();
  for (const auto& c : cases) {
    messenger.Clear();
    Type(s->DAT(0), c.t1);
    Pick_Unit(s, c.unit);
    Type(s->DAT(1), c.t2);
    Click(s, 0);
    ASSERT_EQ(messenger.Shown().size(), 1u) << c.t1.toStdString();
    EXPECT_EQ(messenger.Last().text, c.message);
    EXPECT_EQ(messenger.Last().title, "Mervane Error...");
    EXPECT_EQ(messenger.Last().icon, Msg_Icon::Error);
    EXPECT_EQ(Text(s->DAT(100)), "");
    EXPECT_EQ(Text(s->DAT(101)), "");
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
  Type(s->DAT(0), "60");
  QTest::keyClick(s->DAT(0), Qt::Key_Return);
  EXPECT_TRUE(s->UNIT_LST(0)->hasFocus());
  Pick_Unit(s, "Fahrenheit");
  Type(s->DAT(1), "100");
  Click(s, 0);
  EXPECT_EQ(Text(s->DAT(100)), "539.670 Rankine");
  // Typing makes the results stale; Enter recalculates with the new input.
  s->DAT(1)->setFocus();
  QTest::keyClick(s->DAT(1), Qt::Key_0);
  EXPECT_EQ(Text(s->DAT(100)), "");
  EXPECT_EQ(s->CMD(0)->text().toStdString(), "*** Ca&lculate ***");
  QTest::keyClick(s->DAT(1), Qt::Key_Return);
  EXPECT_EQ(Text(s->DAT(101)), "530.000 Fahrenheit");
  // The Delete key clears the results as well.
  QTest::keyClick(s->DAT(1), Qt::Key_Delete);
  EXPECT_EQ(Text(s->DAT(101)), "");
  // A unit pick does too.
  Click(s, 0);
  Pick_Unit(s, "Celsius");
  EXPECT_EQ(Text(s->DAT(100)), "");
}

TEST_F(TAve_Test, DecimalsByDoubleClick) {
  CalcTAve* s = Open_Screen();
  // An empty input shows 0 in the new format.
  dialogs.Answer([](QDialog& d) {
    d.findChild<QComboBox*>("LST")->setEditText("2");
    for (auto* b : d.findChildren<QPushButton*>("CMD"))
      if (b->text() == "&Apply") b->click();
    return d.result();
  });
  QTest::mouseDClick(s->DAT(0), Qt::LeftButton);
  EXPECT_EQ(Text(s->DAT(0)), "0.00");
  EXPECT_EQ(dialogs.Shown().back(), "SetDecimals");

  Type(s->DAT(0), "60");
  Pick_Unit(s, "Fahrenheit");
  Type(s->DAT(1), "100");
  Click(s, 0);
  // A result of a calculated screen is recalculated with the new count.
  dialogs.Answer([](QDialog& d) {
    d.findChild<QComboBox*>("LST")->setEditText("1");
    for (auto* b : d.findChildren<QPushButton*>("CMD"))
      if (b->text() == "&Apply") b->click();
    return d.result();
  });
  QTest::mouseDClick(s->DAT(100), Qt::LeftButton);
  EXPECT_EQ(Text(s->DAT(100)), "539.7 Rankine");
  EXPECT_EQ(Text(s->DAT(101)), "80.000 Fahrenheit");
  // More than eight is refused and the dialog stays for another entry; Cancel keeps the count.
  dialogs.Answer([](QDialog& d) {
    d.findChild<QComboBox*>("LST")->setEditText("9");
    for (auto* b : d.findChildren<QPushButton*>("CMD"))
      if (b->text() == "&Apply") b->click();
    EXPECT_TRUE(d.result() != QDialog::Accepted);
    for (auto* b : d.findChildren<QPushButton*>("CMD"))
      if (b->text() == "Ca&ncel") b->click();
    return d.result();
  });
  QTest::mouseDClick(s->DAT(101), Qt::LeftButton);
  EXPECT_EQ(messenger.Last().text, "The Maximum Number Of Decimals Is Eight (8) - Please Try Again...");
  EXPECT_EQ(Text(s->DAT(101)), "80.000 Fahrenheit");
}

}  // namespace
}  // namespace kx
