// The frame's elevation / atmospheric-pressure rows on a small screen declared here: a row with
// its own unit list that starts an entered atmosphere in the pressure's absolute unit, a second
// row repeating its unit, and a row without a pressure list.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/calc_outcome.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

Screen_Spec Atm_Spec() {
  Screen_Spec s;
  s.form_number = 992;
  s.window_name = "CalcAtmRowTest";
  s.caption = "Atm Rows...";
  s.title = "Atm Rows";
  s.extension = "tst";
  s.signature = "KX50_TST";
  s.input_decimals_max = 3;
  s.result_decimals_max = 100;
  s.frames = {{0, "Data..."}};
  s.fields = {{.dat = 0, .caption = "Pressure:", .unit_list = "PUS"},
              {.dat = 1, .caption = "Elevation 1:", .unit_list = "LUS",
               .atm = {.caption = "Atm Pressure 1:", .pressure_list = 0}},
              {.dat = 2, .caption = "Elevation 2:", .units_of = 1, .atm = {.caption = "Atm Pressure 2:"}},
              {.dat = 3, .caption = "Station Elevation:", .unit_list = "LUS", .atm = {.caption = "Atm Press:", .units = "PUS"}},
              {.dat = 100, .caption = "Result:"}};
  s.commands = {{0, Command::Calculate}};
  return s;
}

class Atm_Screen : public Calc_Screen {
 public:
  Atm_Screen() : Calc_Screen(Atm_Spec()) {}
  using Calc_Screen::Set_Patm;

 protected:
  void Run_Calculation(bool report) override {
    Calc_Outcome out;
    out.Show_Value(100, 1, 2);
    out.status = Calc_Outcome::Status::Done;
    Show_Outcome(out, report);
  }
};

class Frame_Atm_Row : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override {
    if (screen) {
      screen->Cancel_Pressed = true;
      screen->close();
    }
    QApplication::processEvents();
  }
  Atm_Screen* Open() {
    auto* s = new Atm_Screen;
    s->Form_Load();
    Show_Child(s);
    QApplication::processEvents();
    screen = s;
    return s;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  QPointer<Atm_Screen> screen;
};

TEST_F(Frame_Atm_Row, RowsFollowTheMethodAndKeepTheirUnitWhereTheyCan) {
  Atm_Screen* s = Open();
  Select_List_Text(s->UNIT_LST(0), "Psi");
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  // An entered atmosphere: pressure captions, the absolute form of the pressure's unit, or the
  // first pressure unit for a row that names no pressure list; the second row repeats the first.
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(1)->text(), "Atm Pressure 1:");
  EXPECT_EQ(s->LBL(2)->text(), "Atm Pressure 2:");
  EXPECT_EQ(s->LBL(3)->text(), "Atm Press:");
  EXPECT_EQ(s->UNIT_LST(1)->currentText(), "Psi (Abs)");
  EXPECT_EQ(s->UNITS(2)->text(), "Psi (Abs)");
  EXPECT_EQ(s->UNIT_LST(3)->currentText(), s->UNIT_LST(3)->itemText(0));
  EXPECT_NE(s->UNIT_LST(3)->findText("Psi"), -1) << "its own pressure keyword";
  EXPECT_TRUE(s->Results_Shown) << "shaping the rows is no edit";
  // A unit chosen for the atmosphere stays while the method does.
  Select_List_Text(s->UNIT_LST(1), "kPa (Abs)");
  s->Set_Patm(11);
  EXPECT_EQ(s->UNIT_LST(1)->currentText(), "kPa (Abs)");
  EXPECT_EQ(s->UNITS(2)->text(), "kPa (Abs)");
  // Back to an elevation: the field's own captions and elevation units, the first when the
  // pressure unit has no place among them.
  s->Set_Patm(3);
  EXPECT_EQ(s->LBL(1)->text(), "Elevation 1:");
  EXPECT_EQ(s->LBL(2)->text(), "Elevation 2:");
  EXPECT_EQ(s->LBL(3)->text(), "Station Elevation:");
  EXPECT_EQ(s->UNIT_LST(1)->currentIndex(), 0);
  EXPECT_EQ(s->UNIT_LST(1)->findText("kPa (Abs)"), -1);
  EXPECT_EQ(s->UNITS(2)->text(), s->UNIT_LST(1)->currentText());
  Select_List_Text(s->UNIT_LST(1), "Meters");
  s->Set_Patm(5);
  EXPECT_EQ(s->UNIT_LST(1)->currentText(), "Meters");
  // No atmosphere: every part of both rows disabled, the captions left.
  s->Set_Patm(0);
  for (int i : {1, 2, 3}) {
    EXPECT_FALSE(s->DAT(i)->isEnabled()) << i;
    EXPECT_FALSE(s->LBL(i)->isEnabled()) << i;
  }
  EXPECT_FALSE(s->UNIT_LST(1)->isEnabled());
  EXPECT_FALSE(s->UNITS(2)->isEnabled());
  EXPECT_EQ(s->LBL(1)->text(), "Elevation 1:");
  s->Set_Patm(3);
  EXPECT_TRUE(s->DAT(2)->isEnabled());
  EXPECT_TRUE(s->UNITS(2)->isEnabled());
}

TEST_F(Frame_Atm_Row, AFilesUnitIsSelectedOnceItsListIsRefilled) {
  Atm_Screen* s = Open();
  s->Set_Patm(3);
  // A file naming an atmosphere's unit before its method is known: held until the list has it.
  s->Hold_Atm_Unit(1, "MPa (Abs)");
  EXPECT_EQ(s->UNIT_LST(1)->findText("MPa (Abs)"), -1);
  s->Set_Patm(11);
  EXPECT_EQ(s->UNIT_LST(1)->currentText(), "MPa (Abs)");
  EXPECT_EQ(s->UNITS(2)->text(), "MPa (Abs)");
  // Held once only; an empty text holds nothing.
  Select_List_Text(s->UNIT_LST(1), "Bar (Abs)");
  s->Set_Patm(11);
  EXPECT_EQ(s->UNIT_LST(1)->currentText(), "Bar (Abs)");
  s->Hold_Atm_Unit(1, "");
  s->Set_Patm(11);
  EXPECT_EQ(s->UNIT_LST(1)->currentText(), "Bar (Abs)");
}

}  // namespace
}  // namespace kx
