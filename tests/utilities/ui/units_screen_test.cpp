// The Unit Conversions screen: the converted list follows the known unit's family, the result
// follows every edit, and the older last-inputs versions open.
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/number_entry.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "utilities/engine/unit_conversion.h"
#include "utilities/screens/calc_units.h"

namespace kx {
namespace {

class Units_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    // Utilities > Unit Conversions.
    const Screen_Entry* e = Find_By_Menu("mnuU", 2);
    ASSERT_TRUE(e && e->create);
    s = static_cast<Calc_Screen*>(e->create());
    Show_Child(s);
    QApplication::processEvents();
  }
  void TearDown() override {
    if (s) {
      s->Cancel_Pressed = true;
      s->close();
    }
    QApplication::processEvents();
  }
  void Pick(int list, const char* text) {
    const int i = s->LST(list)->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    s->LST(list)->setCurrentIndex(i);
  }
  std::string Result() const { return s->DAT(unit_conv::Converted_Value)->text().toStdString(); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  QPointer<Calc_Screen> s;
};

TEST_F(Units_Screen, TheConvertedUnitsFollowTheFamily) {
  // A first start opens on a unit, and the converted units on its family with the same unit.
  EXPECT_EQ(Result(), "0");
  ASSERT_EQ(s->LST(unit_conv::Known_Unit)->currentIndex(), 0);
  EXPECT_GT(s->LST(unit_conv::Converted_Unit)->count(), 0);
  EXPECT_EQ(s->LST(unit_conv::Converted_Unit)->currentText(), s->LST(unit_conv::Known_Unit)->currentText());
  Pick(0, "Feet");
  EXPECT_EQ(s->LST(unit_conv::Converted_Unit)->currentText().toStdString(), "Feet");
  s->DAT(unit_conv::Value)->setFocus();
  QTest::keyClicks(s->DAT(unit_conv::Value), "1");
  Pick(1, "Meters");
  // No decimals until the user asks for them, but 1 ft is no 0 m: a positive value too small
  // for them shows its first digits.
  EXPECT_EQ(Result(), "0.305");
  // Another length keeps the converted list and its choice; a pressure refills it.
  Pick(0, "Rods");
  EXPECT_EQ(s->LST(unit_conv::Converted_Unit)->currentText().toStdString(), "Meters");
  Pick(0, "Psi");
  EXPECT_EQ(s->LST(unit_conv::Converted_Unit)->currentText().toStdString(), "Psi");
  EXPECT_EQ(Result(), "1");
  Pick(0, "Acres");
  Pick(1, "Feet sq");
  EXPECT_EQ(Result(), "43560");
  EXPECT_TRUE(messenger.Shown().empty());
}

TEST_F(Units_Screen, OlderVersionsOpen) {
  // These versions hold no notes: the screen's stay as they were, all five of them.
  s->Notes = {"A title", "P-1", "Me", "You", "Some notes"};
  ASSERT_TRUE(s->Read_Calc_File(std::string(KX_TEST_DATA) + "/fixtures/kx20.unt"));
  EXPECT_EQ(s->Notes, (Notes_Texts{"A title", "P-1", "Me", "You", "Some notes"}));
  EXPECT_EQ(s->DAT(unit_conv::Value)->text().toStdString(), "12.5");
  EXPECT_EQ(Result(), "544500");
  ASSERT_TRUE(s->Read_Calc_File(std::string(KX_TEST_DATA) + "/fixtures/kx40.unt"));
  EXPECT_EQ(s->LST(unit_conv::Known_Unit)->currentText().toStdString(), "Feet");
  EXPECT_EQ(s->LST(unit_conv::Converted_Unit)->currentText().toStdString(), "Inches");
  EXPECT_EQ(Result(), "30");
}

// The value converts whatever its size, as long as it is one number as typed; one that is not,
// or whose conversion no field can show, leaves no converted value on view but the refusal,
// there while it is typed and in a message when Calculate is asked.
TEST_F(Units_Screen, AnyNumberConvertsAndNothingElseDoes) {
  const struct {
    const char* from;
    const char* to;
    const char* value;
    const char* result;  // the refusal, where it is one
  } rows[] = {
      // Past a field's digits, with its exponent; the value is held as a Single.
      {"Acres", "Feet sq", "2e12", "8.712E+16"},
      {"Acres", "Feet sq", "2e6", "87120003072"},
      {"Feet", "Meters", "1e30", "3.047851E+29"},
      {"Feet", "Meters", "1000", "305"},
      {"Feet", "Meters", "1,000", "Unacceptable Value..."},
      {"Feet", "Meters", "1e40", "Unacceptable Value..."},  // beyond the Single range
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.value) + " " + row.from);
    Pick(0, row.from);
    Pick(1, row.to);
    s->DAT(unit_conv::Value)->clear();
    s->DAT(unit_conv::Value)->setFocus();
    QTest::keyClicks(s->DAT(unit_conv::Value), "1");
    ASSERT_NE(Result(), "Unacceptable Value...");
    s->DAT(unit_conv::Value)->selectAll();
    QTest::keyClicks(s->DAT(unit_conv::Value), row.value);
    const std::string expected = row.result;
    if (expected.rfind("Unacceptable", 0) == 0) {
      EXPECT_EQ(Result(), expected);
      // Whole in its box, never "...nacceptable Value...".
      QLineEdit* box = s->DAT(unit_conv::Converted_Value);
      QApplication::processEvents();
      EXPECT_GE(box->contentsRect().width() - box->textMargins().left() - box->textMargins().right(),
                box->fontMetrics().horizontalAdvance(box->text()));
      messenger.Clear();
      s->Calculate();
      ASSERT_FALSE(messenger.Shown().empty());
      EXPECT_EQ(messenger.Last().text, expected);
      EXPECT_EQ(Result(), expected);  // the converted value of "1" is gone
    } else {
      EXPECT_EQ(Result(), expected);
    }
  }
}

// A value refused while it is typed is said in a message, with the focus kept on it, when the
// typing ends by the keyboard (Enter, Tab, Shift+Tab); a value that converts moves on.
TEST_F(Units_Screen, ARefusedValueIsSaidWhenTheTypingEnds) {
  QLineEdit* value = s->DAT(unit_conv::Value);
  Pick(0, "Feet");
  Pick(1, "Meters");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab}) {
    value->setFocus();
    value->selectAll();
    QTest::keyClicks(value, "1,000");
    messenger.Clear();
    QTest::keyClick(value, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(messenger.Texts(), std::vector<std::string>{"Unacceptable Value..."}) << key;
    EXPECT_EQ(s->focusWidget(), value) << key;
  }
  value->selectAll();
  QTest::keyClicks(value, "1000");
  messenger.Clear();
  QTest::keyClick(value, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(messenger.Shown().empty());
  EXPECT_EQ(Result(), "305");
  EXPECT_NE(s->focusWidget(), value) << "Enter moves on";
}

// Both unit lists opened by the keyboard (Alt+Down, F4) drop down under themselves on the
// screen, with their entries in view; a list of the 150 units with none chosen once stood
// taller than the screen.
TEST_F(Units_Screen, EachUnitListOpensByTheKeyboardWithItsEntries) {
  Pick(0, "Feet");
  s->LST(unit_conv::Converted_Unit)->setCurrentIndex(-1);
  s->LST(unit_conv::Known_Unit)->setCurrentIndex(-1);
  for (int list : {unit_conv::Known_Unit, unit_conv::Converted_Unit}) {
    QComboBox* units = s->LST(list);
    ASSERT_GT(units->count(), 1) << list;
    for (const auto& [key, modifier] : {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
      units->setFocus();
      QApplication::processEvents();
      QTest::keyClick(units, key, modifier);
      QApplication::processEvents();
      QWidget* popup = units->view()->window();
      ASSERT_TRUE(units->view()->isVisible()) << list << " did not open";
      const QRect screen = units->screen()->availableGeometry();
      EXPECT_TRUE(screen.contains(popup->frameGeometry())) << list << ": the entries stand off the screen";
      const QRect first = units->view()->visualRect(units->model()->index(0, 0));
      EXPECT_TRUE(units->view()->viewport()->rect().intersects(first)) << list << ": its first entry is out of view";
      EXPECT_LT(units->view()->viewport()->rect().top(), units->view()->viewport()->rect().bottom());
      units->hidePopup();
      QApplication::processEvents();
    }
  }
}

}  // namespace
}  // namespace kx
