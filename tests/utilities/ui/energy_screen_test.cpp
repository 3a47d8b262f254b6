// The Energy Conversions screen: the result follows every edit, the first fuel becomes the
// converted fuel too, units are kept across fuels of one class, and both file versions open.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "utilities/engine/energy_calc.h"
#include "utilities/screens/calc_energy.h"

namespace kx {
namespace {

class Energy_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override {
    if (s) {
      s->Cancel_Pressed = true;
      s->close();
    }
    QApplication::processEvents();
  }
  // Utilities > Energy Conversions.
  Calc_Screen* Open_Screen() {
    const Screen_Entry* e = Find_By_Menu("mnuU", 4);
    EXPECT_TRUE(e && e->create);
    s = static_cast<Calc_Screen*>(e->create());
    Show_Child(s);
    QApplication::processEvents();
    return s;
  }
  void Pick(int list, const char* text) {
    const int i = s->LST(list)->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    s->LST(list)->setCurrentIndex(i);
  }
  std::string Result() const { return s->DAT(energy_conv::Converted_Quantity)->text().toStdString(); }
  std::string Unit(int list) const { return s->LST(list)->currentText().toStdString(); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  QPointer<Calc_Screen> s;
};

TEST_F(Energy_Screen, TheResultFollowsEveryEdit) {
  Open_Screen();
  EXPECT_EQ(Result(), " N/A");
  Pick(2, "Methane");
  EXPECT_EQ(s->LST(energy_conv::Converted_Fuel)->currentText().toStdString(), "Methane");
  EXPECT_EQ(Unit(0), "Cf");
  EXPECT_EQ(Unit(1), "Cf");
  s->DAT(energy_conv::Known_Quantity)->setFocus();
  QTest::keyClicks(s->DAT(energy_conv::Known_Quantity), "250");
  EXPECT_EQ(Result(), "250");
  Pick(2, "Electricity");
  Pick(0, "kWh");
  Pick(3, "Generic Energy");
  Pick(1, "Btu");
  EXPECT_EQ(Result(), "853250");
  s->DAT(energy_conv::Known_Quantity)->selectAll();
  QTest::keyClicks(s->DAT(energy_conv::Known_Quantity), "1");
  EXPECT_EQ(Result(), "3413");
  // A fuel of the same class keeps its unit; another class takes its first unit.
  Pick(2, "Fuel Oil - 2");
  Pick(0, "Gallons");
  Pick(2, "Kerosene - 42 API");
  EXPECT_EQ(Unit(0), "Gallons");
  Pick(2, "Wood - Oak (12% moisture)");
  EXPECT_GE(s->LST(energy_conv::Known_Unit)->findText("Chord"), 0);
  Pick(2, "Peat");
  EXPECT_LT(s->LST(energy_conv::Known_Unit)->findText("Chord"), 0);
  EXPECT_TRUE(messenger.Shown().empty());
}

TEST_F(Energy_Screen, TheOlderFileOpensWithItsFuelsAndUnits) {
  Open_Screen();
  ASSERT_TRUE(s->Read_Calc_File(std::string(KX_TEST_DATA) + "/fixtures/kx40.eng"));
  EXPECT_EQ(s->LST(energy_conv::Known_Fuel)->currentText().toStdString(), "Propane - Liquid");
  EXPECT_EQ(Unit(0), "Gallons");
  EXPECT_EQ(s->LST(energy_conv::Converted_Fuel)->currentText().toStdString(), "Natural Gas - 1000 Btu/cf");
  EXPECT_EQ(Unit(1), "Cf");
  EXPECT_EQ(Result(), "55014");
}

// Any quantity converts, past a field's digits with its exponent; a text that is not one number,
// or a heat beyond the Single range, leaves no converted quantity on view but the refusal.
TEST_F(Energy_Screen, AnyQuantityConvertsAndNothingElseDoes) {
  Open_Screen();
  Pick(2, "Generic Energy");
  Pick(0, "Joules");
  Pick(3, "Generic Energy");
  Pick(1, "kWh");
  const struct {
    const char* value;
    const char* result;
  } rows[] = {
      {"2e12", "555551"},  // by the program's factors, held as a Single
      {"2e19", "5.555506E+12"},
      {"1,000", "Unacceptable Quantity Value..."},
      {"1e300", "Unacceptable Quantity Value..."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    s->DAT(energy_conv::Known_Quantity)->setFocus();
    s->DAT(energy_conv::Known_Quantity)->selectAll();
    QTest::keyClicks(s->DAT(energy_conv::Known_Quantity), "1");
    ASSERT_NE(Result(), "Unacceptable Quantity Value...");
    s->DAT(energy_conv::Known_Quantity)->selectAll();
    QTest::keyClicks(s->DAT(energy_conv::Known_Quantity), row.value);
    EXPECT_EQ(Result(), row.result);
    if (std::string(row.result).rfind("Unacceptable", 0) == 0) {
      messenger.Clear();
      s->Calculate();
      ASSERT_FALSE(messenger.Shown().empty());
      EXPECT_EQ(messenger.Last().text, row.result);
      EXPECT_EQ(Result(), row.result);
    }
  }
}

}  // namespace
}  // namespace kx
