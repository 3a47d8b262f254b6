// The gas loss screen as an engineer uses it: the damage options and the supply 2 tab, a
// refused input on its own tab, a calculation that shows the results, older files that open
// with their fill-ins, and the report of a severed pipe and of a two-way puncture.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "pipe/engine/gas_loss.h"
#include "pipe/screens/calc_loss.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_gas.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"

namespace kx {
namespace {

std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "pipe" / "fixtures" / name).string();
}

class Gas_Loss_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Pref_Options()[4] = 0;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.pipe.resize(1);
    for (auto [code, id] : {std::pair{"1 STL STD", 1.049f}, std::pair{"2 STL STD", 2.067f}}) {
      Pipe_Record r;
      r.code.Set_Plain(code);
      r.id = id;
      r.od = id + 0.3f;
      r.roughness = 0.0018f;
      r.efficiency = 100;
      t.pipe.push_back(r);
    }
    t.pipe_count = 2;
    t.pipe_loaded = true;
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }
  CalcLoss* Open() {
    return test::Open_Menu_Screen<CalcLoss>(open_, "mnuMisc", 2);
  }
  static Gas_Record Gas() {
    Gas_Record g;
    test::Set_Test_Gas(g);
    g.Patm_Method = 3;
    return g;
  }
  // A half-inch hole in 100 ft of 1 in pipe at 20 psig, one hour twenty.
  CalcLoss* Filled() {
    CalcLoss* s = Open();
    s->Screen_Gas_Record = Gas();
    s->OPT(Loss_Opt_Puncture)->setChecked(true);
    s->OPT(Loss_Opt_Circular)->setChecked(true);
    Select_List_Text(s->UNIT_LST(gas_loss::Hole_Diameter), "Inches");
    s->DAT(gas_loss::Hole_Diameter)->setText(".5");
    s->DAT(gas_loss::Shape_Factor)->setText("1");
    s->DAT(gas_loss::Break_Elevation)->setText("0");
    s->DAT(gas_loss::Hours)->setText("1");
    s->DAT(gas_loss::Minutes)->setText("20");
    Select_List_Text(s->UNIT_LST(gas_loss::Efficiency), "Decimal");
    s->DAT(gas_loss::Efficiency)->setText(".95");
    Select_List_Text(s->UNIT_LST(gas_loss::Supply1_Pressure), "Psi");
    s->DAT(gas_loss::Supply1_Pressure)->setText("20");
    s->DAT(gas_loss::Supply1_Elevation)->setText("0");
    Select_List_Text(s->UNIT_LST(gas_loss::Supply1_Temperature), "Fahrenheit");
    s->DAT(gas_loss::Supply1_Temperature)->setText("60");
    s->DAT(gas_loss::Unit_Value)->setText("3");
    s->COMP(gas_loss::Supply1_Piping)->clear();
    s->COMP(gas_loss::Supply1_Piping)->addItem("P: 1 STL STD  L: 100 Feet");
    return s;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<CalcLoss>> open_;
};

TEST_F(Gas_Loss_Screen, OptionsAndTwoWaySupplyEnableTheirControls) {
  CalcLoss* s = Open();
  s->OPT(Loss_Opt_Puncture)->setChecked(true);
  EXPECT_TRUE(s->DAT(gas_loss::Supply1_Out_Pressure)->isHidden());
  s->OPT(Loss_Opt_Severed)->setChecked(true);  // severed: the out pressures show, the hole sizes go
  EXPECT_FALSE(s->DAT(gas_loss::Supply1_Out_Pressure)->isHidden());
  EXPECT_FALSE(s->DAT(gas_loss::Supply2_Out_Pressure)->isHidden());
  EXPECT_TRUE(Find_Control(s, Role::FRM, gas_loss::Puncture_Frame)->isHidden());
  s->OPT(Loss_Opt_Puncture)->setChecked(true);
  s->OPT(Loss_Opt_Rectangular)->setChecked(true);
  EXPECT_FALSE(s->DAT(gas_loss::Hole_Diameter)->isEnabled());
  EXPECT_TRUE(s->DAT(gas_loss::Hole_Width)->isEnabled());
  EXPECT_TRUE(s->DAT(gas_loss::Hole_Height)->isEnabled());

  s->CK(gas_loss::Two_Way_Supply)->setChecked(false);
  EXPECT_FALSE(s->TB()->isTabEnabled(gas_loss::Tab_Supply2));
  s->Select_Tab(gas_loss::Tab_Supply1);
  QTest::mouseClick(s->CMD(gas_loss::Supply1_Next), Qt::LeftButton);  // Next> goes back to the break tab
  EXPECT_EQ(s->TB()->currentIndex(), gas_loss::Tab_Break);
  s->CK(gas_loss::Two_Way_Supply)->setChecked(true);
  EXPECT_TRUE(s->TB()->isTabEnabled(gas_loss::Tab_Supply2));
  s->Select_Tab(gas_loss::Tab_Supply1);
  QTest::mouseClick(s->CMD(gas_loss::Supply1_Next), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), gas_loss::Tab_Supply2);
}

TEST_F(Gas_Loss_Screen, TheShapeFactorAndFlowLimitsSayWhatToEnter) {
  Pref_Options()[3] = 1;  // tooltips shown
  CalcLoss* s = Open();
  Pref_Options()[3] = 0;
  EXPECT_EQ(s->DAT(gas_loss::Shape_Factor)->toolTip().toStdString(),
            "Increases Or Decreases The Flow Rate Of The Puncture - Enter A Value Greater Than 0");
  for (int dat : {13, 17}) EXPECT_EQ(s->DAT(dat)->toolTip().toStdString(), "Enter 0 For Unlimited Or Enter A Limit Value ");
  EXPECT_EQ(s->DAT(gas_loss::Hole_Diameter)->toolTip().toStdString(), "Enter A Value");
}

// "<Back" and "Next>" step round the pages and pass over the supply 2 page while it is
// disabled: Back on the break page shows supply 1 without a second supply.
TEST_F(Gas_Loss_Screen, BackAndNextPassOverADisabledSupply2Page) {
  using namespace gas_loss;
  CalcLoss* s = Open();
  struct Case {
    bool two_way;
    int page, command, shown;
  };
  const Case cases[] = {{false, Tab_Break, Break_Back, Tab_Supply1},  {false, Tab_Break, Break_Next, Tab_Supply1},
                        {false, Tab_Supply1, Supply1_Back, Tab_Break}, {false, Tab_Supply1, Supply1_Next, Tab_Break},
                        {true, Tab_Break, Break_Back, Tab_Supply2},    {true, Tab_Supply1, Supply1_Next, Tab_Supply2},
                        {true, Tab_Supply2, Supply2_Back, Tab_Supply1}, {true, Tab_Supply2, Supply2_Next, Tab_Break}};
  for (const Case& c : cases) {
    s->CK(gas_loss::Two_Way_Supply)->setChecked(c.two_way);
    s->Select_Tab(c.page);
    ASSERT_EQ(s->TB()->currentIndex(), c.page);
    QTest::mouseClick(s->CMD(c.command), Qt::LeftButton);
    EXPECT_EQ(s->TB()->currentIndex(), c.shown) << "two-way " << c.two_way << ", CMD " << c.command;
  }
}

// With preference 4 the schematic item of the shown tab blinks every 400 ms; another tab
// moves the blinking and shows the item it leaves; without the preference nothing blinks.
TEST_F(Gas_Loss_Screen, SchematicFlashesTheShownTabsItemUnderItsPreference) {
  CalcLoss* s = Open();
  s->CK(gas_loss::Two_Way_Supply)->setChecked(true);
  s->Select_Tab(gas_loss::Tab_Supply1);
  QTest::qWait(900);
  EXPECT_FALSE(s->LBL(gas_loss::Schematic_Supply1)->isHidden()) << "no blinking without the preference";

  Pref_Options()[4] = 1;
  s->Select_Tab(gas_loss::Tab_Supply1);
  QTest::qWait(500);
  EXPECT_TRUE(s->LBL(gas_loss::Schematic_Supply1)->isHidden()) << "hidden after the first 400 ms";
  QTest::qWait(400);
  EXPECT_FALSE(s->LBL(gas_loss::Schematic_Supply1)->isHidden()) << "shown after the next";
  s->Select_Tab(gas_loss::Tab_Supply2);
  EXPECT_FALSE(s->LBL(gas_loss::Schematic_Supply1)->isHidden());
  QTest::qWait(500);
  EXPECT_FALSE(s->LBL(gas_loss::Schematic_Supply1)->isHidden());
  EXPECT_TRUE(s->LBL(gas_loss::Schematic_Supply2)->isHidden());
  s->Reset_Tmr(0);
  EXPECT_FALSE(s->LBL(gas_loss::Schematic_Supply2)->isHidden());
}

// The break and both supplies have an elevation row: all three follow the method, an entered
// atmospheric pressure turns them into pressures, none is used without an atmosphere.
TEST_F(Gas_Loss_Screen, ThreeElevationRowsFollowTheAtmosphericPressureMethod) {
  CalcLoss* s = Open();
  // The rows of the tabs not shown are disabled with their tab: ask the row itself.
  auto own = [](QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); };
  s->Set_Patm(11);
  for (int i : {5, 11, 15}) {
    EXPECT_EQ(s->LBL(i)->text(), "Atm Pressure:") << i;
    EXPECT_TRUE(own(s->DAT(i))) << i;
  }
  EXPECT_EQ(s->UNIT_LST(gas_loss::Break_Elevation)->findText("Feet"), -1) << "pressure units in place of lengths";
  EXPECT_EQ(s->UNITS(gas_loss::Supply1_Elevation)->text(), s->UNIT_LST(gas_loss::Break_Elevation)->currentText());
  EXPECT_EQ(s->UNITS(gas_loss::Supply2_Elevation)->text(), s->UNIT_LST(gas_loss::Break_Elevation)->currentText());
  s->Set_Patm(0);
  for (int i : {5, 11, 15}) EXPECT_FALSE(own(s->DAT(i))) << i;
  EXPECT_FALSE(s->UNIT_LST(gas_loss::Break_Elevation)->isEnabled());
  s->Set_Patm(1);
  for (int i : {5, 11, 15}) {
    EXPECT_EQ(s->LBL(i)->text(), "Elevation:") << i;
    EXPECT_TRUE(own(s->DAT(i))) << i;
  }
  EXPECT_NE(s->UNIT_LST(gas_loss::Break_Elevation)->findText("Feet"), -1);
  EXPECT_EQ(s->UNITS(gas_loss::Supply2_Elevation)->text(), s->UNIT_LST(gas_loss::Break_Elevation)->currentText());
}

TEST_F(Gas_Loss_Screen, CalculatesAndRefusesOnTheRightTab) {
  CalcLoss* s = Filled();
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  EXPECT_GT(Text_To_Value(s->DAT(gas_loss::Supply1_Flow)->text().toStdString()), 0);
  EXPECT_GT(Text_To_Value(s->DAT(gas_loss::Break_Pressure)->text().toStdString()), 0);
  EXPECT_TRUE(s->DAT(gas_loss::Supply2_Flow)->text().isEmpty());

  s->DAT(gas_loss::Efficiency)->setText("0");
  s->Select_Tab(gas_loss::Tab_Break);
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Unacceptable Efficiency Value...");
  EXPECT_EQ(s->TB()->currentIndex(), gas_loss::Tab_Supply1);
  EXPECT_FALSE(s->Results_Shown);
}

TEST_F(Gas_Loss_Screen, OlderFilesOpenWithTheirFillIns) {
  CalcLoss* s = Open();
  s->Screen_Gas_Record = Gas();
  s->DAT(gas_loss::Unit_Value)->setText("7");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.los")));
  EXPECT_EQ(Get_List_Data(s->DAT_LST(gas_loss::Equation)), 1);  // "IGT-Improved"
  EXPECT_TRUE(s->CK(gas_loss::Two_Way_Supply)->isChecked());
  EXPECT_EQ(s->COMP(gas_loss::Supply2_Piping)->count(), 1);
  EXPECT_EQ(s->DAT(gas_loss::Unit_Value)->text(), "7");  // the unit value keeps its own
  EXPECT_TRUE(s->DAT(gas_loss::Break_Pressure)->text().isEmpty());

  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx41.los")));
  EXPECT_EQ(Text_To_Value(s->DAT(gas_loss::Supply1_Flow_Limit)->text().toStdString()), 0);
  EXPECT_FALSE(s->CK(gas_loss::Limit_Supply1_Flow)->isChecked());
  EXPECT_FALSE(s->CK(gas_loss::Limit_Supply2_Flow)->isChecked());
  EXPECT_EQ(s->UNIT_LST(gas_loss::Supply1_Flow_Limit)->currentText(),
            s->UNIT_LST(gas_loss::Supply1_Flow)->currentText());
  EXPECT_TRUE(s->Notes.Project_ID.empty());
  EXPECT_EQ(s->Notes.Calc_Title, "Old Service Damage");
  ASSERT_EQ(s->COMP(gas_loss::Supply1_Piping)->count(), 2);
  EXPECT_EQ(s->COMP(gas_loss::Supply1_Piping)->item(1)->text(), "F: 2 STL 90 ELL  Qty: 1");
  EXPECT_EQ(s->Screen_Gas_Record.Base_Temperature, Gas().Base_Temperature);  // no gas block in the file

  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.los")));
  EXPECT_EQ(s->DAT(gas_loss::Shape_Factor)->text(), "1.00");
}

TEST_F(Gas_Loss_Screen, SavedFileKeepsEveryInputAndEmptyListsAsMinusOne) {
  CalcLoss* s = Filled();
  const std::string path = dir.File("files/case.los");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::string bytes = test::Read_Bytes(path);
  EXPECT_EQ(bytes.rfind("KX52_LOS\r\n", 0), 0u);
  EXPECT_NE(bytes.find("\r\nP: 1 STL STD  L: 100 Feet\r\n-1 \r\n"), std::string::npos);
  CalcLoss* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->COMP(gas_loss::Supply1_Piping)->count(), 1);
  EXPECT_EQ(t->COMP(gas_loss::Supply2_Piping)->count(), 0);
  EXPECT_TRUE(t->OPT(Loss_Opt_Circular)->isChecked());
  EXPECT_EQ(Text_To_Value(t->DAT(gas_loss::Minutes)->text().toStdString()), 20);
}

TEST_F(Gas_Loss_Screen, ReportsOfASeveredPipeAndATwoWayPuncture) {
  for (bool severed : {true, false}) {
    CalcLoss* s = Filled();
    if (severed) {
      s->OPT(Loss_Opt_Severed)->setChecked(true);
    } else {
      s->CK(gas_loss::Two_Way_Supply)->setChecked(true);
      s->DAT(gas_loss::Supply2_Pressure)->setText("15");
      s->DAT(gas_loss::Supply2_Temperature)->setText("60");
      s->COMP(gas_loss::Supply2_Piping)->addItem("P: 2 STL STD  L: 300 Feet");
    }
    QTest::mouseClick(s->CMD(0), Qt::LeftButton);
    ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
    const std::string pdf = dir.File(severed ? "severed.pdf" : "puncture.pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    s->Print_Calc();
    const std::string text = test::Pdf_Text(pdf);
    EXPECT_NE(text.find("Gas Loss Calculation"), std::string::npos);
    EXPECT_EQ(text.find("Supply 2 Data") == std::string::npos, severed) << text;
    EXPECT_EQ(text.find("Completely Severed") == std::string::npos, !severed);
    EXPECT_EQ(text.find("Orifice Metering") == std::string::npos, severed);
    // The reference as it has always been printed, its misspelling included.
    EXPECT_EQ(text.find("Natrual") == std::string::npos, severed);
  }
}

// The US sample of the current version, 90 lines: a half-inch circular puncture, one supply.
TEST_F(Gas_Loss_Screen, SampleFileIsWrittenLineForLine) {
  CalcLoss* s = Filled();
  const int decimals[] = {2, 2, 2, 2, 2, 2, 0, 0, 2, 3, 2, 2, 1, 3, 2, 0, 1, 3, 3};
  for (int i = 0; i <= 18; ++i) s->Field_Decimals[static_cast<size_t>(i)] = static_cast<std::int16_t>(decimals[i]);
  const int results[] = {2, 3, 3, 3, 3, 3, 3, 3};
  for (int i = 0; i < 8; ++i) s->Field_Decimals[static_cast<size_t>(100 + i)] = static_cast<std::int16_t>(results[i]);
  const std::pair<int, const char*> units[] = {{gas_loss::Hole_Diameter, "Inches"},
                                               {gas_loss::Hole_Width, "cm"},
                                               {gas_loss::Currency_Units, "Dollars"},
                                               {gas_loss::Hole_Area, "cm sq"},
                                               {gas_loss::Value_Per_Units, "Mcf"},
                                               {gas_loss::Break_Elevation, "Feet"},
                                               {gas_loss::Efficiency, "Decimal"},
                                               {gas_loss::Supply1_Pressure, "Psi"},
                                               {gas_loss::Supply1_Temperature, "Fahrenheit"},
                                               {gas_loss::Supply1_Flow_Limit, "Mcfh"},
                                               {gas_loss::Lost_Volume, "Mcf"},
                                               {gas_loss::Supply1_Flow, "Mcfh"}};
  for (auto [i, u] : units) EXPECT_TRUE(Select_List_Text(s->UNIT_LST(i), u)) << u;
  Select_By_Item_Data(s->DAT_LST(gas_loss::Equation), 1);
  s->Notes = {};
  const std::string path = dir.File("files/sample.los");
  ASSERT_TRUE(s->Save_Calc_File(path));
  std::string bytes = test::Read_Bytes(path);
  const size_t a = bytes.find("\r\n"), b = bytes.find("\r\n", a + 2);
  bytes.erase(a + 2, b - a);  // the program's revision line
  const std::string golden = Fixture("saved/kx52.los");
  if (std::getenv("KX_WRITE_SAVED")) test::Write_Bytes(golden, bytes);
  EXPECT_EQ(bytes, test::Read_Bytes(golden));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n') + 1, 90);
}

// A file of every version, opened over the same screen (a unit value and a shape factor's
// decimals of its own) and saved, gives the bytes stored beside the fixtures, the revision line
// left out: what an older version lacks keeps the screen's, and its fill-ins are saved as shown.
TEST_F(Gas_Loss_Screen, EveryVersionSavesTheSameBytes) {
  auto without_revision = [](std::string bytes) {
    const size_t a = bytes.find("\r\n"), b = bytes.find("\r\n", a + 2);
    return a == std::string::npos || b == std::string::npos ? bytes : bytes.erase(a + 2, b - a);
  };
  for (const char* name : {"kx51.los", "kx50.los", "kx41.los", "kx40.los"}) {
    CalcLoss* s = Filled();
    s->OPT(Loss_Opt_Rectangular)->setChecked(true);
    s->DAT(gas_loss::Unit_Value)->setText("7");
    s->Field_Decimals[4] = 1;
    // Opened as the user opens it: a whole file, no damage notice.
    ASSERT_TRUE(s->Open_Path(Fixture(name))) << name;
    EXPECT_TRUE(messenger.Shown().empty()) << name << ": " << messenger.Last().text;
    const std::string path = dir.File(std::string("files/") + name);
    ASSERT_TRUE(s->Save_Calc_File(path)) << name;
    const std::string golden = Fixture((std::string("saved/") + name).c_str());
    if (std::getenv("KX_WRITE_SAVED")) test::Write_Bytes(golden, without_revision(test::Read_Bytes(path)));
    EXPECT_EQ(without_revision(test::Read_Bytes(path)), test::Read_Bytes(golden)) << name;
  }
}

// An older file cut short opens as far as it goes, says so and is not taken as the screen's
// file: Save would write over it what it never held.
TEST_F(Gas_Loss_Screen, AnOlderFileCutShortIsDamaged) {
  std::string bytes = test::Read_Bytes(Fixture("kx41.los"));
  size_t at = 0;
  for (int line = 0; line < 41; ++line) at = bytes.find("\r\n", at) + 2;  // to the shape factor
  const std::string path = dir.File("files/cut.los");
  test::Write_Bytes(path, bytes.substr(0, at));
  CalcLoss* s = Open();
  EXPECT_FALSE(s->Open_Path(path));
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(path));
  EXPECT_TRUE(s->Calc_File_Path.empty());
  EXPECT_EQ(s->DAT(gas_loss::Shape_Factor)->text(), "1.20");
  EXPECT_EQ(s->DAT(gas_loss::Supply1_Pressure)->text(), "50.00");
}

// Each supply's piping sits on its tab under its heading, with Add, Insert, Delete and Clear
// in that order, and Tab reaches each list and its buttons where they stand.
TEST_F(Gas_Loss_Screen, ComponentListsShowTheirHeadingButtonsAndTabOrder) {
  CalcLoss* s = Open();
  const int commands[2][4] = {
      {gas_loss::Add_Supply1, gas_loss::Insert_Supply1, gas_loss::Delete_Supply1, gas_loss::Clear_Supply1},
      {gas_loss::Add_Supply2, gas_loss::Insert_Supply2, gas_loss::Delete_Supply2, gas_loss::Clear_Supply2}};
  for (int list = 0; list < 2; ++list) {
    auto* grid = qobject_cast<QGridLayout*>(s->COMP(list)->parentWidget()->layout());
    ASSERT_TRUE(grid) << list;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(s->COMP(list)), &row, &column, &rows, &columns);
    auto* heading = qobject_cast<QLabel*>(grid->itemAtPosition(row - 1, 0)->widget());
    ASSERT_TRUE(heading) << list;
    EXPECT_EQ(heading->text(), "Components...");
    EXPECT_EQ(grid->itemAtPosition(row + 1, 0)->layout()->indexOf(s->CMD(commands[list][0])), 0);
    // Under the equation on the supply 1 tab: the screen's own row comes first.
    if (list == 0) {
      EXPECT_LT(grid->indexOf(s->DAT_LST(gas_loss::Equation)), grid->indexOf(s->COMP(gas_loss::Supply1_Piping)));
    }
    const char* captions[] = {"Add", "Insert", "Delete", "Clear"};
    for (int k = 0; k < 4; ++k) {
      QPushButton* b = s->CMD(commands[list][k]);
      ASSERT_TRUE(b) << commands[list][k];
      EXPECT_EQ(b->text(), captions[k]);
      EXPECT_EQ(grid->itemAtPosition(row + 1, 0)->layout()->indexOf(b), k) << commands[list][k];
    }
  }
  // Tab by place: from the equation of supply 1 its list, its buttons in their row, the page's
  // Back and Next, then supply 2's page with its own list and buttons.
  std::vector<std::string> chain;
  QWidget* from = s->DAT_LST(gas_loss::Equation);
  for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
    const QString role = w->objectName();
    if ((w->focusPolicy() & Qt::TabFocus) && (role == "COMP" || role == "CMD"))
      chain.push_back(role.toStdString() + std::to_string(Control_Index(w)));
  }
  chain.resize(std::min<size_t>(chain.size(), 12));
  const std::vector<std::string> expected = {"COMP0", "CMD7", "CMD9",  "CMD8",  "CMD10", "CMD1001",
                                             "CMD1002", "COMP1", "CMD14", "CMD12", "CMD13", "CMD11"};
  EXPECT_EQ(chain, expected);
}

// The piping of each supply is printed under its heading, each pipe's inside diameter and
// roughness in the puncture size's unit and decimals; an empty list says so.
TEST_F(Gas_Loss_Screen, ReportPrintsThePipingInThePunctureSizesUnit) {
  CalcLoss* s = Filled();
  s->CK(gas_loss::Two_Way_Supply)->setChecked(true);
  s->DAT(gas_loss::Supply2_Pressure)->setText("15");
  s->DAT(gas_loss::Supply2_Temperature)->setText("60");
  s->OPT(Loss_Opt_Rectangular)->setChecked(true);
  Select_List_Text(s->UNIT_LST(gas_loss::Hole_Width), "cm");
  s->DAT(gas_loss::Hole_Width)->setText("1");
  s->DAT(gas_loss::Hole_Height)->setText("2");
  s->Field_Decimals[1] = 1;
  s->COMP(gas_loss::Supply2_Piping)->addItem("P: 2 STL STD  L: 300 Feet");
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  s->COMP(gas_loss::Supply2_Piping)->clear();  // the report prints the list as the screen shows it
  const std::string pdf = dir.File("rectangular.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("Piping Components Along This Supply Route Are..."), std::string::npos) << text;
  EXPECT_NE(text.find("1) P: 1 STL STD L: 100 Feet - Inside Diameter = 2.7, Wall Roughness = 0.00 cm"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("No Components Are Defined Along This Supply Route"), std::string::npos) << text;
}

TEST_F(Gas_Loss_Screen, SharedValuesLeaveTheSupply2FieldsOfATwoWaySupply) {
  Pref_Options()[2] = 1;
  for (bool two_way : {true, false}) {
    CalcLoss* s = Filled();
    s->CK(gas_loss::Two_Way_Supply)->setChecked(two_way);
    s->DAT(gas_loss::Supply2_Pressure)->setText("15");
    s->DAT(gas_loss::Supply2_Elevation)->setText("5");
    s->DAT(gas_loss::Supply2_Temperature)->setText("50");
    s->close();  // its last inputs keep the box and the supply 2 values
    QApplication::processEvents();
    Slot_Of(74).Open = 1;
    Slot_Of(74).Share_Group = 1;
    Clear_Shared(1);
    Shared_Block& b = Shared_Values(1);
    b["Inlet_Pressure"] = "30";
    b["Outlet_Pressure"] = "25";
    b["Inlet_Elevation"] = "100";
    b["Inlet_Temperature"] = "70";
    CalcLoss* t = Open();
    QApplication::processEvents();
    EXPECT_EQ(t->DAT(gas_loss::Supply1_Pressure)->text(), "30");
    EXPECT_EQ(t->DAT(gas_loss::Supply1_Elevation)->text(), "100");
    auto value = [t](int dat) { return Text_To_Value(t->DAT(dat)->text().toStdString()); };
    EXPECT_EQ(value(14), two_way ? 15 : 25) << two_way;
    EXPECT_EQ(value(15), two_way ? 5 : 100) << two_way;
    EXPECT_EQ(value(16), two_way ? 50 : 70) << two_way;
    t->Cancel_Pressed = true;
    t->close();
    QApplication::processEvents();
    Slot_Of(74).Open = 0;
  }
}

}  // namespace
}  // namespace kx
