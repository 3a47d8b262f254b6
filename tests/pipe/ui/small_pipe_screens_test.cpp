// The small pipe calculators as an engineer uses them: the method switch of the velocity
// screen, the files of every signature, texts that survive a save, the table wall that locks
// and unlocks, a calculation fault shown as the calculation-error message, and each report.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/blowdown_calc.h"
#include "pipe/engine/fill_vent_calc.h"
#include "pipe/engine/pipe_dims_calc.h"
#include "pipe/engine/reynolds_calc.h"
#include "pipe/engine/velocity_calc.h"
#include "pipe/engine/volume_calc.h"
#include "pipe/screens/select_pipe.h"
#include "pipe/screens/small_pipe_screens.h"
#include "pipe/screens/volume_screens.h"
#include "pipe/screens/blowdown_screen.h"
#include "pipe/screens/fill_vent_screens.h"
#include "pipe/screens/view_profile.h"
#include <QProcess>
#include <QTabWidget>
#include <QtCharts/QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/pipe_table.h"
#include "support/sample_asked.h"
#include "support/sample_world.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/share_rows.h"
#include "support/test_gas.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
#include "tables/screens/set_component.h"

namespace kx {
namespace {

std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "pipe" / "fixtures" / name).string();
}

class Small_Pipe_Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Pref_Options()[7] = 0;
    Pref_Options()[9] = 0;
    test::Use_Pipe_Table({test::Listed_Pipe("2 STD", "Steel - Carbon", "2", 2.375f, 0.154f)});
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }

  // The menu entry, as the main window runs it.
  template <class Screen>
  Screen* Open(const char* menu, int index) {
    return test::Open_Menu_Screen<Screen>(open_, menu, index);
  }
  static Gas_Record Gas() {
    Gas_Record g;
    test::Set_Test_Gas(g);
    return g;
  }
  static void Calculate(Calc_Screen* s) { QTest::mouseClick(s->CMD(0), Qt::LeftButton); }
  static void Pick(QComboBox* list, const char* text) { list->setCurrentIndex(list->findText(QString::fromLatin1(text))); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

// A velocity case of 100,000 cfh at 60 psia and 60 F through a size of 4.026.
CalcVelocity* Fill_Velocity(CalcVelocity* s, const Gas_Record& gas) {
  s->Screen_Gas_Record = gas;
  s->LST(vel::Method)->setCurrentIndex(0);  // Diameter Based
  s->DAT_LST(vel::Size)->setEditText("4.026");
  Select_List_Text(s->UNIT_LST(vel::Size), "Inches");
  Select_List_Text(s->UNIT_LST(vel::Flow), "CFH");
  Select_List_Text(s->UNIT_LST(vel::Pressure), "Psi (Abs)");
  Select_List_Text(s->UNIT_LST(vel::Temperature), "Fahrenheit");
  Select_List_Text(s->UNIT_LST(vel::Velocity), "Ft/sec");
  s->DAT(vel::Flow)->setText("100000");
  s->DAT(vel::Pressure)->setText("60");
  s->DAT(vel::Elevation)->setText("0");
  s->DAT(vel::Temperature)->setText("60");
  QTest::mouseClick(s->CALC(vel::Velocity), Qt::LeftButton);
  return s;
}

// A pipe picked with "?" is a pick of the size list: the shown velocity follows the new
// diameter instead of staying beside it. "i" finds no table row for a typed size.
TEST_F(Small_Pipe_Screens, VelocityPipePickRecalculates) {
  test::Scripted_Dialogs dialogs;
  CalcVelocity* s = Fill_Velocity(Open<CalcVelocity>("mnuMisc", 24), Gas());
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const QString typed_size = s->DAT(vel::Velocity)->text();

  QTest::mouseClick(s->CMD(vel::Pipe_Data_Button), Qt::LeftButton);
  EXPECT_EQ(messenger.Last().text, "No Data Available For This Size/Type Code...");

  dialogs.Answer([](QDialog& d) {
    auto& p = static_cast<Select_Pipe_Dialog&>(d);
    p.TB()->setCurrentIndex(select_pipe::Full_List_Page);
    p.FULL_LIST()->setCurrentRow(0);
    p.Apply();
    return int(QDialog::Accepted);
  });
  QTest::mouseClick(s->CMD(vel::Pipe_Button), Qt::LeftButton);
  ASSERT_FALSE(dialogs.Shown().empty());
  EXPECT_EQ(dialogs.Shown().back(), "SelectPipe");
  EXPECT_EQ(s->DAT_LST(vel::Size)->currentText(), "2 STD");
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_NE(s->DAT(vel::Velocity)->text(), typed_size);  // 2.067 in, not 4.026 in

  // Cancelled: the size and the results stay.
  const QString picked = s->DAT(vel::Velocity)->text();
  dialogs.Reject();
  QTest::mouseClick(s->CMD(vel::Pipe_Button), Qt::LeftButton);
  EXPECT_EQ(s->DAT_LST(vel::Size)->currentText(), "2 STD");
  EXPECT_EQ(s->DAT(vel::Velocity)->text(), picked);
}

TEST_F(Small_Pipe_Screens, VelocityMethodSwitchRecalculatesInTheNewUnits) {
  CalcVelocity* s = Fill_Velocity(Open<CalcVelocity>("mnuMisc", 24), Gas());
  EXPECT_EQ(s->CALC(vel::Size)->text(), "Diameter");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const QString by_diameter = s->DAT(vel::Velocity)->text();

  // Area Based: the size list becomes an area list and the calculation that follows reads the
  // text as an area in the unit now shown, never in the diameter unit it had.
  s->LST(vel::Method)->setCurrentIndex(1);
  EXPECT_EQ(s->CALC(vel::Size)->text(), "Area");
  EXPECT_FALSE(s->CMD(vel::Pipe_Button)->isVisible());
  EXPECT_EQ(s->DAT_LST(vel::Size)->currentText(), "4.026");
  const std::string area_unit = s->UNIT_LST(vel::Size)->currentText().toStdString();
  EXPECT_GT(Get_Unit_Factor("AUS", area_unit), 0);
  EXPECT_NE(Get_Unit_Factor("AUS", area_unit), 1.0f) << "an area unit of its own";
  ASSERT_TRUE(s->Results_Shown) << "a calculated screen recalculates on a method switch";
  Messenger_Dialogue quiet;
  const Velocity_Run expected = Run_Velocity(s->Snapshot(false), s->Screen_Gas_Record, quiet);
  EXPECT_EQ(s->DAT(vel::Velocity)->text().toStdString(), expected.Result(Role::DAT, vel::Velocity)->text);
  EXPECT_NE(s->DAT(vel::Velocity)->text(), by_diameter);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// Clear empties the case but keeps the method and the compressibilities entered for the gas.
TEST_F(Small_Pipe_Screens, VelocityClearKeepsTheMethodAndTheEnteredCompressibilities) {
  CalcVelocity* s = Fill_Velocity(Open<CalcVelocity>("mnuMisc", 24), Gas());
  s->DAT(vel::Z_Base)->setText("0.998");
  s->DAT(vel::Z_Flowing)->setText("0.985");
  QTest::mouseClick(s->Command_Button(Command::Clear), Qt::LeftButton);
  EXPECT_EQ(s->LST(vel::Method)->currentText(), "Diameter Based");
  EXPECT_EQ(s->DAT(vel::Z_Base)->text(), "0.998");
  EXPECT_EQ(s->DAT(vel::Z_Flowing)->text(), "0.985");
  for (int dat : {1, 2, 3, 4}) EXPECT_TRUE(s->DAT(dat)->text().isEmpty()) << dat;
}

TEST_F(Small_Pipe_Screens, VelocityOlderFileOpensWithItsOwnUnits) {
  CalcVelocity* s = Open<CalcVelocity>("mnuMisc", 24);
  ASSERT_EQ(s->LST(vel::Method)->currentText(), "Area Based");  // the screen opens under "Area Based"
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.vel")));
  EXPECT_EQ(s->LST(vel::Method)->currentText(), "Diameter Based");
  EXPECT_EQ(s->UNIT_LST(vel::Size)->currentText(), "Inches") << "selected after the method refilled the list";
  EXPECT_EQ(s->DAT_LST(vel::Size)->currentText(), "4.026");
  EXPECT_EQ(s->DAT(vel::Velocity)->text(), "25.500");
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_EQ(s->UNIT_LST(vel::Elevation)->currentText(), "Feet");
  EXPECT_FALSE(s->DAT(vel::Z_Base)->isVisible());
  EXPECT_EQ(s->Notes.Calc_Title, "Line 4 velocity");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_GT(Text_To_Value(s->DAT(vel::Flow)->text().toStdString()), 0);

  // The current version carries the entered compressibilities; saved again it has no
  // revision line after its signature.
  CalcVelocity* t = Open<CalcVelocity>("mnuMisc", 24);
  ASSERT_TRUE(t->Read_Calc_File(Fixture("kx51.vel")));
  EXPECT_EQ(t->DAT(vel::Z_Base)->text(), "0.990");
  EXPECT_EQ(t->DAT(vel::Z_Flowing)->text(), "0.950");
  EXPECT_EQ(t->Solve_For_Index, 5);
  const std::string saved = dir.File("files/again.vel");
  ASSERT_TRUE(t->Save_Calc_File(saved));
  EXPECT_EQ(test::Read_Bytes(saved), test::Read_Bytes(Fixture("kx51.vel")));
}

TEST_F(Small_Pipe_Screens, TextsWithCommasAndQuotesSurviveASave) {
  CalcVelocity* v = Fill_Velocity(Open<CalcVelocity>("mnuMisc", 24), Gas());
  v->DAT_LST(vel::Size)->setEditText("\"4,026 bore");
  const std::string vel = dir.File("files/comma.vel");
  ASSERT_TRUE(v->Save_Calc_File(vel));
  CalcVelocity* v2 = Open<CalcVelocity>("mnuMisc", 24);
  ASSERT_TRUE(v2->Read_Calc_File(vel));
  EXPECT_EQ(v2->DAT_LST(vel::Size)->currentText(), "\"4,026 bore");
  EXPECT_EQ(v2->UNIT_LST(vel::Pressure)->currentText(), "Psi (Abs)");

  CalcPId* p = Open<CalcPId>("mnuP", 62);
  p->DAT_LST(pid::Outside_Diameter)->setEditText("2.375, as measured");
  const std::string phd = dir.File("files/comma.phd");
  ASSERT_TRUE(p->Save_Calc_File(phd));
  CalcPId* p2 = Open<CalcPId>("mnuP", 62);
  ASSERT_TRUE(p2->Read_Calc_File(phd));
  EXPECT_EQ(p2->DAT_LST(pid::Outside_Diameter)->currentText(), "2.375, as measured");
}

TEST_F(Small_Pipe_Screens, HydraulicDiameterTableWallLocksAndAWallWithoutABoreIsRefused) {
  CalcPId* s = Open<CalcPId>("mnuP", 62);
  EXPECT_EQ(s->LST(pid::Method)->currentIndex(), -1);
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Calculation Method - Select A Method...");
  EXPECT_EQ(QApplication::focusWidget(), s->LST(pid::Method));

  Pick(s->LST(pid::Method), "Outside Diameter & Wall Thickness - Customary");
  EXPECT_EQ(s->CALC(pid::Wall)->text(), "Wall Thickness:");
  Select_List_Text(s->UNIT_LST(pid::Outside_Diameter), "Inches");
  Pick(s->DAT_LST(pid::Outside_Diameter), "2 STD");
  emit s->DAT_LST(pid::Outside_Diameter)->activated(s->DAT_LST(pid::Outside_Diameter)->currentIndex());
  EXPECT_EQ(s->DAT(pid::Wall)->text(), "0.154");
  EXPECT_TRUE(s->DAT(pid::Wall)->isReadOnly()) << "a table wall is locked";
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(pid::Inside_Diameter)->text(), "2.067");
  QTest::keyClick(s->DAT_LST(pid::Outside_Diameter)->lineEdit(), Qt::Key_5);
  EXPECT_FALSE(s->DAT(pid::Wall)->isReadOnly()) << "a typed diameter frees the wall";

  // The DR method: a DR of 2.12 leaves no bore, and no divisor for the outside diameter.
  Pick(s->LST(pid::Method), "PPI Outside Diameter Controlled Pipe Using DR");
  EXPECT_EQ(s->CALC(pid::Wall)->text(), "Dimension Ratio:");
  EXPECT_FALSE(s->UNITS(pid::Wall)->isVisible());
  QTest::mouseClick(s->CALC(pid::Outside_Diameter), Qt::LeftButton);
  s->DAT(pid::Wall)->setText("2.12");
  s->DAT(pid::Inside_Diameter)->setText("1.917");
  messenger.Clear();
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Dimension Ratio Value...");
  EXPECT_EQ(s->focusWidget(), s->DAT(pid::Wall));
  EXPECT_FALSE(s->Results_Shown);
  // A pipe of 2.375e-6 in at a DR of 11: its bore, too small for three decimals, shows its first
  // digits, never 0.000.
  QTest::mouseClick(s->CALC(pid::Inside_Diameter), Qt::LeftButton);
  s->DAT_LST(pid::Outside_Diameter)->setEditText("2.375e-6");
  s->DAT(pid::Wall)->setText("11");
  messenger.Clear();
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(pid::Inside_Diameter)->text().toStdString(), "0.00000192");  // less twice 1.06 times a wall of OD / 11
  // A wall and bore of 3e38 in (an outside diameter beyond the Single range, which the screen
  // showed as "Infinity"): no size a field shows, refused on the wall, the field left as it was.
  Pick(s->LST(pid::Method), "Outside Diameter & Wall Thickness - Customary");
  QTest::mouseClick(s->CALC(pid::Outside_Diameter), Qt::LeftButton);
  s->DAT_LST(pid::Outside_Diameter)->setEditText("5");
  s->DAT(pid::Wall)->setText("3e38");
  s->DAT(pid::Inside_Diameter)->setText("3e38");
  messenger.Clear();
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Wall Thickness Value...");
  EXPECT_EQ(s->focusWidget(), s->DAT(pid::Wall));
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(s->DAT_LST(pid::Outside_Diameter)->currentText(), "5");

  // Clear: the customary method, the inside diameter solved for, the unit kept.
  QTest::mouseClick(s->CMD(7), Qt::LeftButton);
  EXPECT_EQ(s->LST(pid::Method)->currentText(), "Outside Diameter & Wall Thickness - Customary");
  EXPECT_EQ(s->Solve_For_Index, 2);
  EXPECT_EQ(s->UNIT_LST(pid::Outside_Diameter)->currentText(), "Inches");
  EXPECT_TRUE(s->DAT(pid::Wall)->text().isEmpty());
}

// Shared pipe data at the first paint: a table pipe brings the table's wall (and to Hydraulic
// Diameter its inside diameter, in inches as the table holds them), a typed diameter the
// shared wall, and an empty code nothing at all.
TEST_F(Small_Pipe_Screens, DiameterAndAreaTakeSharedPipesByTheirOwnRules) {
  Pref_Options()[2] = 1;
  auto publish = [&](Calc_Screen* from, const char* code, const char* wall, const char* unit) {
    from->DAT_LST(0)->setEditText(QString::fromLatin1(code));
    from->DAT(1)->setText(QString::fromLatin1(wall));
    Select_List_Text(from->UNIT_LST(0), unit);
    from->Form_Deactivate();
  };
  // A taker leaves by Cancel, so that it publishes nothing over the next case.
  auto done = [](Calc_Screen* taker) {
    taker->Command_Button(Command::Cancel)->click();
    QApplication::processEvents();
  };
  CalcPArea* area = Open<CalcPArea>("mnuP", 64);
  publish(area, "2 STD", "0.300", "Inches");
  CalcPId* id = Open<CalcPId>("mnuP", 62);
  EXPECT_EQ(id->DAT_LST(pid::Outside_Diameter)->currentText(), "2 STD");
  EXPECT_EQ(id->UNIT_LST(pid::Outside_Diameter)->currentText(), "Inches");
  EXPECT_EQ(id->DAT(pid::Wall)->text(), "0.154") << "the table's wall, not the one shared";
  EXPECT_TRUE(id->DAT(pid::Wall)->isReadOnly());
  EXPECT_EQ(id->DAT(pid::Inside_Diameter)->text(), "2.067");
  done(id);

  publish(area, "3.5", "0.300", "Inches");
  id = Open<CalcPId>("mnuP", 62);
  EXPECT_EQ(id->DAT_LST(pid::Outside_Diameter)->currentText(), "3.5");
  EXPECT_EQ(id->DAT(pid::Wall)->text(), "0.300");
  EXPECT_TRUE(id->DAT(pid::Inside_Diameter)->text().isEmpty());
  done(id);

  publish(area, "", "0.300", "Feet");
  id = Open<CalcPId>("mnuP", 62);
  EXPECT_TRUE(id->DAT(pid::Wall)->text().isEmpty()) << "no code, nothing taken";
  EXPECT_NE(id->UNIT_LST(pid::Outside_Diameter)->currentText(), "Feet");
  done(area);

  publish(id, "2 STD", "0.300", "Inches");
  CalcPArea* taker = Open<CalcPArea>("mnuP", 64);
  EXPECT_EQ(taker->DAT_LST(parea::Outside_Diameter)->currentText(), "2 STD");
  EXPECT_EQ(taker->DAT(parea::Wall)->text(), "0.154");
  EXPECT_TRUE(taker->DAT(parea::Wall)->isReadOnly());
  done(taker);
  publish(id, "3.5", "0.300", "Inches");
  taker = Open<CalcPArea>("mnuP", 64);
  EXPECT_EQ(taker->DAT(parea::Wall)->text(), "0.300");
}

using test::Share_Row;

// What the velocity and Reynolds number screens send when they are left, and take back into
// the same controls when they open beside another screen of the pipe group.
struct Share_Case {
  const char* menu;
  int index;
  std::vector<Share_Row> rows;
};

// A screen's rows: its size and the size's unit, the flow data and the atmosphere's method
// (which both screens number alike), then its own velocity rows.
std::vector<Share_Row> Flow_Data_Rows(const char* size, const char* size_unit, const std::vector<Share_Row>& velocity) {
  using namespace flow_data;
  std::vector<Share_Row> rows = {{"Code", Role::DAT_LST, small_pipe::Size, size},
                                 {"Thickness", Role::DAT, -1, ""},
                                 {"Diameter_Units", Role::UNIT_LST, small_pipe::Size, size_unit},
                                 {"Flow_Rate", Role::DAT, Flow, "100000"},
                                 {"Flow_Rate_Units", Role::UNIT_LST, Flow, "Cfh"},
                                 {"Inlet_Pressure", Role::DAT, Pressure, "60"},
                                 {"Pressure_Units", Role::UNIT_LST, Pressure, "Psi"},
                                 {"Inlet_Elevation", Role::DAT, Elevation, "500"},
                                 {"Elevation_Units", Role::UNIT_LST, Elevation, "Feet"},
                                 {"Patm_Method", Role::DAT, -1, "1"},
                                 {"Inlet_Temperature", Role::DAT, Temperature, "60"},
                                 {"Temperature_Units", Role::UNIT_LST, Temperature, "Fahrenheit"}};
  rows.insert(rows.end(), velocity.begin(), velocity.end());
  return rows;
}

const Share_Case Small_Pipe_Sharing[] = {
    // A new velocity screen is area based: its size is an area.
    {"mnuMisc", 24,
     Flow_Data_Rows("12.73", "Inches sq",
                    {{"Maximum_Velocity", Role::DAT, vel::Velocity, "40"},
                     {"Velocity_Units", Role::UNIT_LST, vel::Velocity, "Ft/sec"}})},
    {"mnuMisc", 26, Flow_Data_Rows("4.026", "Inches", {{"Velocity_Units", Role::UNIT_LST, rey::Velocity, "Ft/sec"}})},
};

// The elevation row comes with the method it was entered under: an elevation as one, an
// atmospheric pressure with the unit of its own it was entered in.
TEST_F(Small_Pipe_Screens, SharingSendsAndTakesThePipeFieldsTheScreensDeclare) {
  Pref_Options()[2] = 1;
  Open<Calc_Screen>("mnuP", 64)->Cancel_Pressed = true;  // another screen of the group, silent
  for (const Share_Case& c : Small_Pipe_Sharing) {
    SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(c.index));
    Clear_Shared(1);
    auto* from = Open<Small_Pipe_Screen>(c.menu, c.index);
    ASSERT_TRUE(from);
    from->Screen_Gas_Record = Gas();
    from->Screen_Gas_Record.Patm_Method = 1;
    test::Fill_Share_Controls(from, c.rows);
    Shared_Values(1)["Hoop_Stress"] = "a value of another screen";
    from->Form_Deactivate();
    test::Expect_Shared_Block(1, c.rows);
    from->Cancel_Pressed = true;

    Reset_Share_Source();
    auto* to = Open<Small_Pipe_Screen>(c.menu, c.index);
    to->Cancel_Pressed = true;
    test::Expect_Share_Controls(to, c.rows);
    EXPECT_EQ(to->LBL(flow_data::Elevation)->text(), "Elevation:");
    EXPECT_TRUE(to->DAT(flow_data::Elevation)->isEnabled());

    Shared_Values(1)["Patm_Method"] = "11";
    Shared_Values(1)["Inlet_Elevation"] = "101.3";
    Shared_Values(1)["Elevation_Units"] = "kPa (Abs)";
    auto* atm = Open<Small_Pipe_Screen>(c.menu, c.index);
    atm->Cancel_Pressed = true;
    EXPECT_EQ(atm->LBL(flow_data::Elevation)->text(), "Atm Pressure:");
    EXPECT_EQ(atm->DAT(flow_data::Elevation)->text(), "101.3");
    EXPECT_EQ(atm->UNIT_LST(flow_data::Elevation)->currentText(), "kPa (Abs)");
  }
  Pref_Options()[2] = 0;
}

TEST_F(Small_Pipe_Screens, FlowAreaTypicalFileOpensAndCalculates) {
  CalcPArea* s = Open<CalcPArea>("mnuP", 64);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.pfa")));
  EXPECT_EQ(s->DAT(parea::Wall)->text(), "0.156");
  EXPECT_EQ(s->DAT(parea::Area)->text(), "13.775");
  EXPECT_EQ(s->DAT_LST(parea::Outside_Diameter)->currentText(), "4.5");
  EXPECT_EQ(s->UNIT_LST(parea::Area)->currentText(), "Inches sq");
  EXPECT_EQ(s->UNITS(parea::Wall)->text(), "Inches");
  EXPECT_EQ(s->Solve_For_Index, 2);
  s->DAT(parea::Area)->clear();
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(parea::Area)->text(), "13.775");
  // The thick wall a quarter-diameter rule refused is a real pipe.
  s->DAT(parea::Wall)->setText("1.2");
  Calculate(s);
  EXPECT_TRUE(s->Results_Shown) << messenger.Last().text;
  // A table pipe gives its wall, locked.
  Pick(s->DAT_LST(parea::Outside_Diameter), "2 STD");
  emit s->DAT_LST(parea::Outside_Diameter)->activated(s->DAT_LST(parea::Outside_Diameter)->currentIndex());
  EXPECT_EQ(s->DAT(parea::Wall)->text(), "0.154");
  EXPECT_TRUE(s->DAT(parea::Wall)->isReadOnly());
  // Read back, the table pipe shows its wall locked at once, as the pick did.
  const std::string path = dir.File("files/std.pfa");
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcPArea* t = Open<CalcPArea>("mnuP", 64);
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->DAT(parea::Wall)->text(), "0.154");
  EXPECT_TRUE(t->DAT(parea::Wall)->isReadOnly());
}

TEST_F(Small_Pipe_Screens, ReynoldsFileOpensAndGivesTheWorkedNumber) {
  CalcReynolds* s = Open<CalcReynolds>("mnuMisc", 26);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.rey")));
  EXPECT_EQ(s->DAT_LST(rey::Size)->currentText(), "12");
  EXPECT_EQ(s->UNIT_LST(rey::Velocity)->currentText(), "Ft/sec");
  EXPECT_EQ(s->UNIT_LST(rey::Elevation)->currentText(), "Feet");
  EXPECT_EQ(s->Solve_For_Index, 5);
  s->Screen_Gas_Record.Base_Temperature = 519.67f;
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_NEAR(Text_To_Value(s->DAT(rey::Reynolds)->text().toStdString()), 2353860, 20);
  EXPECT_EQ(s->DAT(rey::Critical)->text(), "Unable To Calculate");
}

// Velocity and Reynolds take the pressure in gauge and absolute units from one list in
// alphabetical order.
TEST_F(Small_Pipe_Screens, PressureListMixesGaugeAndAbsoluteUnitsInOrder) {
  for (QComboBox* list : {Open<CalcVelocity>("mnuMisc", 24)->UNIT_LST(vel::Pressure), Open<CalcReynolds>("mnuMisc", 26)->UNIT_LST(rey::Pressure)}) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    EXPECT_TRUE(texts.contains("Psi") && texts.contains("Psi (Abs)")) << texts.join("|").toStdString();
    QStringList sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(texts, sorted);
  }
}

// Each report once to PDF, with its references as written.
TEST_F(Small_Pipe_Screens, ReportsPrintWithTheirReferences) {
  struct Case {
    const char* menu;
    int index;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"mnuMisc", 24,
       {"Velocity Calculation", "Flow Velocity", "The Flow Velocity value was calculated.",
        "Velocity Calculation - Gas Processors Suppliers Association, Engineering Data"}},
      {"mnuMisc", 26,
       {"Reynolds Number Calculation", "Critical Reynolds Number", "*** Calculation Not Completed ***",
        "American Gas Association, GEOP Series, Book D-1,"}},
      {"mnuP", 62,
       {"Pipe Hydraulic Diameter Calculation", "The Inside Diameter value was calculated.",
        "These calculations are only valid for circular pipe.",
        "Plastic Pipe Institute, Handbook of Polyethylene Pipe, Second Edition, 2008."}},
      {"mnuP", 64,
       {"Pipe Flow Area Calculation", "The Flow Area value was calculated.",
        "Derived. See Calculation Reference For Documentation."}},
  };
  for (const Case& c : cases) {
    const std::string pdf = dir.File(std::string(c.menu) + std::to_string(c.index) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    auto* s = qobject_cast<Calc_Screen*>(Find_By_Menu(c.menu, c.index)->create());
    Show_Child(s);
    QApplication::processEvents();
    open_.emplace_back(s);
    if (auto* v = qobject_cast<CalcVelocity*>(s)) Fill_Velocity(v, Gas());
    if (auto* r = qobject_cast<CalcReynolds*>(s)) r->Screen_Gas_Record = Gas();
    if (auto* p = qobject_cast<CalcPId*>(s)) {
      Pick(p->LST(0), "PPI Outside Diameter Controlled Pipe Using DR");
      p->DAT_LST(0)->setEditText("2.375");
      p->DAT(1)->setText("11");
    }
    if (auto* a = qobject_cast<CalcPArea*>(s)) {
      a->DAT_LST(0)->setEditText("4.5");
      a->DAT(1)->setText("0.156");
    }
    if (!qobject_cast<CalcReynolds*>(s)) {
      Calculate(s);
      ASSERT_TRUE(s->Results_Shown) << c.lines.front() << ": " << messenger.Last().text;
    }
    s->Print_Calc();
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    const std::string text = test::Pdf_Text(pdf);
    for (const char* line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(Small_Pipe_Screens, PipeVolumeOfASegmentList) {
  auto* s = Open<CalcPipeVolume>("mnuP", 14);
  s->Screen_Gas_Record = Gas();
  s->Screen_Gas_Record.Patm_Method = 11;
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(pipe_volume::Elevation)->text(), "Atm Pressure:");
  QListWidget* segments = s->COMP(pipe_volume::Segments);
  Set_Control_Text(segments, "P: 2 STD  L: 100 Feet\nP: 2 STD  L: 50 Feet");
  Select_List_Text(s->UNIT_LST(pipe_volume::Pressure), "Psi");
  Select_List_Text(s->UNIT_LST(pipe_volume::Elevation), "Psi (Abs)");
  Select_List_Text(s->UNIT_LST(pipe_volume::Temperature), "Fahrenheit");
  Select_List_Text(s->UNIT_LST(pipe_volume::Empty_Volume), "Cf");
  EXPECT_EQ(s->UNITS(pipe_volume::Physical_Volume)->text(), "Cf");
  Select_List_Text(s->UNIT_LST(pipe_volume::Diameter_Units), "Inches");
  Select_List_Text(s->UNIT_LST(pipe_volume::Length_Units), "Feet");
  s->DAT(pipe_volume::Pressure)->setText("0");
  s->DAT(pipe_volume::Elevation)->setText("14.73");
  s->DAT(pipe_volume::Temperature)->setText("60");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(pipe_volume::Pipe_Equivalent)->text(), "150.000 Feet of 2.067 Inches Diameter Pipe");
  // pi / 4 (2.067 / 12)^2 150 ft
  EXPECT_NEAR(Text_To_Value(s->DAT(pipe_volume::Physical_Volume)->text().toStdString()), 3.4954, 0.001);
  // Clear empties the list with the fields; a calculation then stops at the empty list.
  QTest::mouseClick(s->CMD(12), Qt::LeftButton);
  EXPECT_EQ(segments->count(), 0);
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Diameter Value...");
  EXPECT_EQ(QApplication::focusWidget(), segments);
}

TEST_F(Small_Pipe_Screens, PipeVolumeFileOfThreeResultDecimals) {
  auto* s = Open<CalcPipeVolume>("mnuP", 14);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.pvl")));
  EXPECT_EQ(s->COMP(pipe_volume::Segments)->count(), 2);
  EXPECT_EQ(s->Decimals_Of(pipe_volume::Filled_Volume), 5);
  EXPECT_EQ(s->Decimals_Of(pipe_volume::Physical_Volume), 3);  // not in the file: kept
  EXPECT_EQ(s->DAT(pipe_volume::Pressure)->text(), "100.0");
  // The entered atmospheric pressure keeps its unit after the method refilled the list.
  EXPECT_EQ(s->LBL(pipe_volume::Elevation)->text(), "Atm Pressure:");
  EXPECT_EQ(s->UNIT_LST(pipe_volume::Elevation)->currentText(), "Psi (Abs)");
  EXPECT_EQ(s->Notes.Calc_Title, "Old line");
}

TEST_F(Small_Pipe_Screens, ContainerShapesRebuildTheirRows) {
  auto* s = Open<CalcVolume>("mnuMisc", 32);
  s->Screen_Gas_Record = Gas();
  Pick(s->LST(container::Shape), "Cubic Or Rectangular Box Shaped Container");
  EXPECT_EQ(s->LBL(container::Size)->text(), "Width:");
  EXPECT_EQ(s->LBL(container::Length)->text(), "Height:");
  EXPECT_FALSE(s->DAT(container::Depth)->isHidden());
  EXPECT_TRUE(s->CMD(small_pipe::Pipe_Button)->isHidden());
  EXPECT_GE(s->UNIT_LST(container::Size)->findText("Miles"), 0);  // a width takes length units
  Select_List_Text(s->UNIT_LST(container::Length), "Feet");
  EXPECT_EQ(s->UNITS(container::Depth)->text(), "Feet");
  Pick(s->LST(container::Shape), "Spherical Tank");
  EXPECT_TRUE(s->DAT(container::Length)->isHidden());
  EXPECT_TRUE(s->DAT(container::Depth)->isHidden());
  Pick(s->LST(container::Shape), "Circular Pipe/Tube/Duct");
  EXPECT_FALSE(s->CMD(small_pipe::Pipe_Button)->isHidden());
  EXPECT_GE(s->DAT_LST(container::Size)->findText("2 STD"), 0);
  // A plastic-design file shares the signature but is no container.
  EXPECT_FALSE(Is_Container_File(Fixture("plastic_design.ppd")));
  const std::string own = dir.File("files/box.vol");
  ASSERT_TRUE(s->Save_Calc_File(own));
  EXPECT_TRUE(Is_Container_File(own));
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(Small_Pipe_Screens, BlowdownOlderFilesGiveOneSegmentAndOneStack) {
  auto* s = Open<CalcBlowDown>("mnuP", 12);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.bld")));
  EXPECT_EQ(s->DAT_LST(blowdown::Choke_Factor)->currentText(), "1.6 - Full Port Gate Valve");
  EXPECT_EQ(s->DAT(blowdown::Elapsed_Time)->text(), "21.50");
  EXPECT_EQ(s->DAT(blowdown::Initial_Pressure)->text(), "150.0");
  EXPECT_EQ(s->Solve_For_Index, blowdown::Elapsed_Time);
  ASSERT_EQ(s->COMP(blowdown::Segments)->count(), 1);
  EXPECT_EQ(s->COMP(blowdown::Segments)->item(0)->text(), "P: 12 STL STD  L: 52800.000 Feet");
  EXPECT_EQ(s->DAT(blowdown::Final_Pressure)->text(), "0.00");
  EXPECT_EQ(s->UNIT_LST(blowdown::Temperature)->currentText(), "Fahrenheit");

  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx30.bld")));
  EXPECT_EQ(s->DAT_LST(blowdown::Choke_Factor)->currentText(), "1.250");
  EXPECT_EQ(s->DAT_LST(blowdown::Stack_Diameter)->currentText(), "2.067");
  EXPECT_EQ(s->Solve_For_Index, blowdown::Initial_Pressure);
  EXPECT_EQ(s->COMP(blowdown::Segments)->item(0)->text(), "P: 4 STL STD  L: 1000.000 Feet");
}

TEST_F(Small_Pipe_Screens, BlowdownStacksFollowTheirBoxes) {
  auto* s = Open<CalcBlowDown>("mnuP", 12);
  // A new screen, as Clear, shows each stack's first choke factor.
  for (int i : {blowdown::Choke_Factor, blowdown::Stack2_Choke, blowdown::Stack3_Choke})
    EXPECT_EQ(s->DAT_LST(i)->currentText(), "1.0 - Full Port Ball Valve") << i;
  s->DAT_LST(blowdown::Choke_Factor)->setCurrentIndex(2);
  s->DAT_LST(blowdown::Stack2_Choke)->setEditText("2.5");
  QTest::mouseClick(s->Command_Button(Command::Clear), Qt::LeftButton);
  for (int i : {blowdown::Choke_Factor, blowdown::Stack2_Choke})
    EXPECT_EQ(s->DAT_LST(i)->currentText(), "1.0 - Full Port Ball Valve") << i;
  EXPECT_FALSE(s->DAT_LST(blowdown::Stack2_Diameter)->isEnabled());
  EXPECT_FALSE(s->CK(blowdown::Stack3_In_Use)->isEnabled());
  s->CK(blowdown::Stack2_In_Use)->setChecked(true);
  EXPECT_TRUE(s->DAT_LST(blowdown::Stack2_Diameter)->isEnabled());
  EXPECT_TRUE(s->CK(blowdown::Stack3_In_Use)->isEnabled());
  s->CK(blowdown::Stack3_In_Use)->setChecked(true);
  EXPECT_TRUE(s->DAT_LST(blowdown::Stack3_Choke)->isEnabled());
  // Taking stack 2 out takes stack 3 with it.
  s->CK(blowdown::Stack2_In_Use)->setChecked(false);
  EXPECT_FALSE(s->CK(blowdown::Stack3_In_Use)->isChecked());
  EXPECT_FALSE(s->DAT_LST(blowdown::Stack3_Diameter)->isEnabled());
  // Solving for the stack diameter locks its picker.
  QTest::mouseClick(s->CALC(blowdown::Stack_Diameter), Qt::LeftButton);
  EXPECT_FALSE(s->CMD(blowdown::Stack_Picker)->isEnabled());
  QTest::mouseClick(s->CALC(blowdown::Elapsed_Time), Qt::LeftButton);
  EXPECT_TRUE(s->CMD(blowdown::Stack_Picker)->isEnabled());
  // An empty list saves as "-1 " and reads back empty.
  const std::string path = dir.File("files/empty.bld");
  ASSERT_TRUE(s->Save_Calc_File(path));
  EXPECT_NE(test::Read_Bytes(path).find("\r\n-1 \r\n"), std::string::npos);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// A vent of 1000 ft of 2 in through one 10 ft vent of 2 in, 60 psig down to 10 psig.
CalcPipeVent* Fill_Vent(CalcPipeVent* s, const Gas_Record& gas) {
  s->Screen_Gas_Record = gas;
  s->Screen_Gas_Record.Patm_Method = 3;
  s->Set_Patm(3);
  Set_Control_Text(s->COMP(fill_vent::Segments), "P: 2 STD  L: 1000 Feet");
  Set_Control_Text(s->COMP(fill_vent::Connection), "P: 2 STD  L: 10 Feet");
  Select_List_Text(s->UNIT_LST(fill_vent::Elevation), "Feet");
  Select_List_Text(s->UNIT_LST(fill_vent::Temperature), "Fahrenheit");
  Select_List_Text(s->UNIT_LST(fill_vent::Initial_Pressure), "Psi");
  Select_List_Text(s->UNIT_LST(fill_vent::Efficiency), "Percent");
  Select_List_Text(s->UNIT_LST(fill_vent::Elapsed_Time), "Seconds");
  Select_List_Text(s->UNIT_LST(fill_vent::Initial_Volume), "Cf");
  Select_List_Text(s->DAT_LST(fill_vent::Equation), "Weymouth");
  for (auto [dat, text] : {std::pair{fill_vent::Vent_Count, "1"},
                           {fill_vent::Elevation, "0"},
                           {fill_vent::Temperature, "60"},
                           {fill_vent::Outlet_Pressure, "0"},
                           {fill_vent::Initial_Pressure, "60"},
                           {fill_vent::Final_Pressure, "10"},
                           {fill_vent::Efficiency, "100"}})
    s->DAT(dat)->setText(QString::fromLatin1(text));
  QTest::mouseClick(s->CALC(fill_vent::Elapsed_Time), Qt::LeftButton);
  return s;
}

TEST_F(Small_Pipe_Screens, VentHistoryIsPlottedPrintedAndClosedWithItsScreen) {
  auto* s = Fill_Vent(Open<CalcPipeVent>("mnuP", 18), Gas());
  EXPECT_FALSE(s->CMD(fill_vent::Plot_Command)->isEnabled());
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_GT(Text_To_Value(s->DAT(fill_vent::Elapsed_Time)->text().toStdString()), 0);
  ASSERT_TRUE(s->CMD(fill_vent::Plot_Command)->isEnabled());
  QTest::mouseClick(s->CMD(fill_vent::Plot_Command), Qt::LeftButton);
  QApplication::processEvents();
  ViewProfile* plot = Open_View_Profile();
  ASSERT_TRUE(plot);
  EXPECT_EQ(plot->windowTitle(), "Pipe Vent - Calculation Results Plot...");
  EXPECT_EQ(plot->Tabs()->tabText(4), "Outlet Pressure");
  EXPECT_FALSE(plot->Tabs()->isTabEnabled(5));
  EXPECT_EQ(plot->View(0)->chart()->series().size(), 4);
  EXPECT_EQ(Profile_Source_Form(), 69);
  // The shown tab on one page under its title.
  const std::string pdf = dir.File("plot.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  plot->Tabs()->setCurrentIndex(1);
  plot->Print_Data();
  EXPECT_NE(test::Pdf_Text(pdf).find("Pipe Vent Time Calculation: Results Plot - Pressure Profile..."),
            std::string::npos);
  // A picture taller than wide is fitted into the page in both dimensions (one-inch margins
  // on a letter or A4 sheet leave at most 6.5 by 9.7 inches).
  plot->resize(320, 900);
  QApplication::processEvents();
  const std::string tall = dir.File("tall.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(tall));
  plot->Print_Data();
  QProcess list;
  list.start("pdfimages", {"-list", QString::fromStdString(tall)});
  list.waitForFinished(30000);
  const QStringList rows = QString::fromLocal8Bit(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(rows.size(), 3);
  const QStringList image = rows[2].simplified().split(' ');
  ASSERT_GE(image.size(), 14);
  const double width = image[3].toDouble() / image[12].toDouble(), height = image[4].toDouble() / image[13].toDouble();
  EXPECT_GT(height, width);
  EXPECT_LE(width, 6.5);
  EXPECT_LE(height, 9.7);
  // Copy says the picture was saved only when the clipboard took it.
  messenger.Clear();
  plot->Copy_Profile();
  EXPECT_EQ(messenger.Last().text, "Displayed Profile Saved To Clipboard...");
  EXPECT_FALSE(QGuiApplication::clipboard()->pixmap().isNull());
  Set_Picture_Clipboard([](const QPixmap&) { return false; });  // another program holds it
  plot->Copy_Profile();
  Set_Picture_Clipboard(nullptr);
  EXPECT_EQ(messenger.Last().text, "The Displayed Profile Could Not Be Saved To The Clipboard...");
  EXPECT_EQ(messenger.Last().title, "Mervane Error...");
  // An edit takes the plot command away; Close takes the plot window with the screen.
  s->DAT(fill_vent::Initial_Pressure)->setText("61");
  s->Clear_Form();
  EXPECT_FALSE(s->CMD(fill_vent::Plot_Command)->isEnabled());
  QPointer<ViewProfile> watched(plot);
  s->close();
  QApplication::processEvents();
  EXPECT_TRUE(watched.isNull());
}

// Two windows of the vent screen, each calculated in turn: the first one's plot draws its own
// history, not the one the second run wrote to the history file since.
TEST_F(Small_Pipe_Screens, EachVentWindowPlotsItsOwnRun) {
  auto* a = Fill_Vent(Open<CalcPipeVent>("mnuP", 18), Gas());
  auto* b = Fill_Vent(Open<CalcPipeVent>("mnuP", 18), Gas());
  b->DAT(fill_vent::Initial_Pressure)->setText("90");
  Calculate(a);
  Calculate(b);
  ASSERT_TRUE(a->Results_Shown && b->Results_Shown) << messenger.Last().text;
  auto first_pressure = [](CalcPipeVent* s) {
    QTest::mouseClick(s->CMD(fill_vent::Plot_Command), Qt::LeftButton);
    QApplication::processEvents();
    ViewProfile* plot = Open_View_Profile();
    return plot && !plot->Plot().curves.empty() && !plot->Plot().curves[0].points.empty()
               ? plot->Plot().curves[0].points.front().second
               : -1.0;
  };
  ASSERT_TRUE(a->CMD(fill_vent::Plot_Command)->isEnabled());
  EXPECT_NEAR(first_pressure(a), 60, 1);
  EXPECT_NEAR(first_pressure(b), 90, 1);
  Close_View_Profile();
}

// The final pressure after 110,000 one-second steps through a vent of 0.0001 %: while it runs
// the window's timers fire and its caption shows the time reached, a close asked meanwhile is
// done once the run has ended, and the caption is its own again.
TEST_F(Small_Pipe_Screens, ALongVentShowsTheTimeReachedAndClosesAfterIt) {
  auto* s = Fill_Vent(Open<CalcPipeVent>("mnuP", 18), Gas());
  // The compressibility of a gross characterisation method at every step, so that the run
  // outlasts the caption's interval however quick the machine.
  s->Screen_Gas_Record.ZF_Method = ZF_AGA8_Gross1;
  QTest::mouseClick(s->CALC(fill_vent::Final_Pressure), Qt::LeftButton);
  s->DAT(fill_vent::Efficiency)->setText("0.0001");
  s->DAT(fill_vent::Elapsed_Time)->setText("110000");
  const QString caption = s->windowTitle();
  QStringList captions;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, s, [&] { captions << s->windowTitle(); });
  look.start(5);
  Calculate(s);
  look.stop();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->windowTitle(), caption);
  ASSERT_FALSE(captions.isEmpty());
  EXPECT_TRUE(captions.last().startsWith(caption + " - Calculating For Time = ")) << captions.last().toStdString();
  EXPECT_TRUE(captions.last().endsWith(" Seconds")) << captions.last().toStdString();

  QPointer<CalcPipeVent> watched(s);
  QTimer::singleShot(5, s, [s] { Frame_Of(s)->close(); });
  Calculate(s);
  ASSERT_TRUE(watched);
  EXPECT_TRUE(s->Results_Shown);
  for (int i = 0; i < 5 && watched; ++i) QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(watched);
}

TEST_F(Small_Pipe_Screens, FillFilesOfBothVersionsAndAFailedFillReport) {
  auto* s = Open<CalcPipeFill>("mnuP", 16);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.pfl")));
  EXPECT_EQ(Get_Item_Data_Value(s->DAT_LST(fill_vent::Equation)), 14);  // "Colebrook"
  EXPECT_EQ(s->COMP(fill_vent::Connection)->count(), 1);
  EXPECT_EQ(s->Solve_For_Index, fill_vent::Elapsed_Time);
  EXPECT_EQ(s->Notes.Calc_Title, "Old fill");

  // From 0 psig without an atmosphere there is no gas to start from: the starting pressure is
  // refused, and the report says the calculation was not completed.
  s->Screen_Gas_Record = Gas();
  s->Screen_Gas_Record.Patm_Method = 0;
  s->Set_Patm(0);
  Set_Control_Text(s->COMP(fill_vent::Segments), "P: 2 STD  L: 100 Feet");
  Set_Control_Text(s->COMP(fill_vent::Connection), "P: 2 STD  L: 10 Feet");
  s->DAT(fill_vent::Initial_Pressure)->setText("0");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Pressure Value...");
  EXPECT_EQ(s->focusWidget(), s->DAT(fill_vent::Initial_Pressure));
  EXPECT_FALSE(s->Results_Shown);
  messenger.Clear();
  const std::string pdf = dir.File("fill.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  const std::string text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("Pipe Fill Calculation"), std::string::npos);
  EXPECT_NE(text.find("*** Calculation Not Completed ***"), std::string::npos) << text;
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// The segment and connection lists of Pipe Volume, Blowdown, Fill and Vent: each list's own
// buttons edit it alone, offering the dialog's tabs it declares; Clear empties every list; the
// lists follow the commands in the tab order; a saved file gives each list its own entries.
TEST_F(Small_Pipe_Screens, SegmentListsEditTheirOwnListAndComeBackFromTheirFile) {
  std::vector<std::string> calls;
  auto call = [&calls](const char* what, QListWidget* l, int segments, int fittings) {
    calls.push_back(std::string(what) + " " + std::to_string(Control_Index(l)) + " " + std::to_string(segments) +
                    " " + std::to_string(fittings));
  };
  auto entry = [](QListWidget* l) { return QString::fromStdString("P: 2 STD  L: " + std::to_string(10 + Control_Index(l)) + " Feet"); };
  Set_Component_Editor({[&](QListWidget* l, int segments, int fittings) {
                          call("add", l, segments, fittings);
                          l->addItem(entry(l));
                          return 0;
                        },
                        [&](QListWidget* l, int segments, int fittings) {
                          call("insert", l, segments, fittings);
                          l->insertItem(0, entry(l));
                          return 0;
                        },
                        [&](QListWidget* l, int segments, int fittings) {
                          call("edit", l, segments, fittings);
                          return -1;
                        },
                        [&](QListWidget* l) {
                          call("delete", l, 0, 0);
                          delete l->takeItem(l->currentRow());
                          return 0;
                        }});
  struct Restore_Editor {
    ~Restore_Editor() { Set_Component_Editor({&Add_Component, &Insert_Component, &Edit_Component, &Delete_Component}); }
  } restore;

  struct List {
    int index, add, remove, insert, clear, fittings;
  };
  struct Case {
    const char* name;
    int menu_index;
    std::vector<List> lists;
  };
  const Case cases[] = {
      {"Pipe Volume", 14, {{0, 7, 9, 8, 10, 0}}},
      {"Blowdown", 12, {{0, 11, 9, 8, 10, 0}}},
      {"Fill", 16, {{0, 1000, 1001, 1002, 1003, 0}, {1, 2000, 2001, 2002, 2003, 1}}},
      {"Vent", 18, {{0, 1000, 1001, 1002, 1003, 0}, {1, 2000, 2001, 2002, 2003, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* s = test::Open_Menu_Screen<Calc_Screen>(open_, "mnuP", c.menu_index);
    ASSERT_TRUE(s);
    std::vector<std::string> expected_calls, tab_expected;
    for (const List& l : c.lists) {
      QListWidget* list = s->COMP(l.index);
      ASSERT_TRUE(list);
      EXPECT_EQ(list->minimumHeight(), 90);
      const std::string tail = " " + std::to_string(l.index) + " 1 " + std::to_string(l.fittings);
      QTest::mouseClick(s->CMD(l.add), Qt::LeftButton);
      QTest::mouseClick(s->CMD(l.insert), Qt::LeftButton);
      ASSERT_EQ(list->count(), 2);
      list->setCurrentRow(1);
      QTest::mouseClick(s->CMD(l.remove), Qt::LeftButton);
      ASSERT_EQ(list->count(), 1);
      emit list->itemDoubleClicked(list->item(0));
      expected_calls.insert(expected_calls.end(),
                            {"add" + tail, "insert" + tail, "delete " + std::to_string(l.index) + " 0 0", "edit" + tail});
      // The lists edited before this one keep their one entry, those after it stay empty.
      for (const List& other : c.lists) {
        const int count = other.index < l.index ? 1 : other.index > l.index ? 0 : 1;
        EXPECT_EQ(s->COMP(other.index)->count(), count) << other.index;
      }
      for (int b : {l.add, l.remove, l.insert, l.clear})
        tab_expected.push_back("CMD " + std::to_string(b));
      tab_expected.insert(tab_expected.end() - 4, "COMP " + std::to_string(l.index));
    }
    EXPECT_EQ(calls, expected_calls);
    calls.clear();

    // After the last command, the lists and their buttons in the tab order.
    std::vector<std::string> tab;
    for (QWidget* w = s->CMD(17)->nextInFocusChain(); w && w != s->CMD(17) && tab.size() < tab_expected.size();
         w = w->nextInFocusChain())
      if (w->focusPolicy() & Qt::TabFocus)
        tab.push_back(w->objectName().toStdString() + " " + std::to_string(Control_Index(w)));
    EXPECT_EQ(tab, tab_expected);

    const std::string path = dir.File(std::string("lists.") + s->Spec().extension);
    ASSERT_TRUE(s->Save_Calc_File(path));
    QTest::mouseClick(s->CMD(12), Qt::LeftButton);  // the screen's Clear
    for (const List& l : c.lists) EXPECT_EQ(s->COMP(l.index)->count(), 0) << l.index;
    ASSERT_TRUE(s->Read_Calc_File(path));
    for (const List& l : c.lists) {
      ASSERT_EQ(s->COMP(l.index)->count(), 1) << l.index;
      EXPECT_EQ(s->COMP(l.index)->item(0)->text(), entry(s->COMP(l.index))) << l.index;
    }
    // A list's own Clear empties it alone.
    QTest::mouseClick(s->CMD(c.lists.back().clear), Qt::LeftButton);
    EXPECT_EQ(s->COMP(c.lists.back().index)->count(), 0);
    EXPECT_EQ(s->COMP(0)->count(), c.lists.size() == 1 ? 0 : 1);
    EXPECT_TRUE(calls.empty());
  }
}

// The atmosphere is the site's whatever unit a pressure is typed in: the shipped sample asked
// with its pressures typed as their absolute equivalents (beside the new install's 14.732 psia)
// gives the sample's answer.
TEST_F(Small_Pipe_Screens, AbsolutePressuresAskTheSampleAgain) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  std::vector<test::Asked_Both_Ways> rows;
  // 100 psig: the vented line keeps the gas of the site's atmosphere, in every absolute unit.
  for (auto [unit, value] : {std::pair{"Psi (Abs)", "114.73179"}, {"kPa (Abs)", "791.04781"}, {"Bar (Abs)", "7.9104781"},
                             {"MPa (Abs)", "0.79104781"}, {"mBar (Abs)", "7910.4781"}})
    rows.push_back({std::string("Gas In Two Segments in ") + unit,
                    "CalcPipeVolume",
                    {},
                    {{{Role::UNIT_LST, pipe_volume::Pressure}, unit}, {{Role::DAT, pipe_volume::Pressure}, value}},
                    {{Role::DAT, pipe_volume::Empty_Volume},
                     {Role::DAT, pipe_volume::Filled_Volume},
                     {Role::DAT, pipe_volume::Physical_Volume}},
                    {{{Role::DAT, pipe_volume::Empty_Volume}, "28.907"}}});
  // 150 to 0 psig: the line blows down to the site's atmosphere.
  rows.push_back({"Ten Miles Of 12 Inch Line",
                  "CalcBlowDown",
                  {},
                  {{{Role::UNIT_LST, blowdown::Initial_Pressure}, "Psi (Abs)"},
                   {{Role::DAT, blowdown::Initial_Pressure}, "164.732"},
                   {{Role::DAT, blowdown::Final_Pressure}, "14.732"}},
                  {{Role::DAT, blowdown::Elapsed_Time},
                   {Role::DAT, blowdown::Vented_Volume},
                   {Role::DAT, blowdown::Remaining_Volume}},
                  {{{Role::DAT, blowdown::Elapsed_Time}, "21.138"}}});
  for (const test::Asked_Both_Ways& row : rows) test::Expect_Same_Answer(row, messenger);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// The vent's sample (1000 ft of 12 in vented from 60 psig through 10 ft of 2 in into 0 psig)
// asked both ways. Its time to 1 psig, and the pressure after a time; after 120 s or 300 s the
// line is vented down to its outlet, which the screen shows and says (it showed -0.004 psig,
// below the pressure it vents to); at an efficiency of 0.05 % the vent takes longer than the
// 110,000 s the stepping covers: refused on the time, which no longer shows the 69 s of the run
// before. A fill after a time by which it is up to its supply likewise shows the supply.
TEST_F(Small_Pipe_Screens, VentSampleAskedBothWaysAndVentedOut) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  struct Row {
    const char* what;
    int solve_for;
    std::vector<test::Retyped> typed;
    bool shown;
    const char* pressure;  // DAT 5
    const char* time;      // DAT 8
    const char* final_volume;
    const char* said;
  };
  const char* vented = Vented_Before_Time_Ends;
  const Row rows[] = {
      {"the sample: time to 1 psig", fill_vent::Elapsed_Time, {}, true, "1", "69.000", "840.615", ""},
      {"pressure after 69 s",
       fill_vent::Final_Pressure,
       {{{Role::DAT, fill_vent::Elapsed_Time}, "69"}},
       true,
       "0.756",
       "69",
       "834.881",
       ""},
      {"pressure after 120 s",
       fill_vent::Final_Pressure,
       {{{Role::DAT, fill_vent::Elapsed_Time}, "120"}},
       true,
       "0.000",
       "120",
       "794.120",
       vented},
      {"pressure after 300 s",
       fill_vent::Final_Pressure,
       {{{Role::DAT, fill_vent::Elapsed_Time}, "300"}},
       true,
       "0.000",
       "300",
       "794.120",
       vented},
      {"0.05 % efficiency",
       fill_vent::Elapsed_Time,
       {{{Role::DAT, fill_vent::Efficiency}, "0.05"}},
       false,
       "1",
       "",
       "",
       "Error Calculating Elapsed Vent Time Value..."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::vector<QPointer<Calc_Screen>> open;
    Calc_Screen* s = test::Sample_Asked(open, "CalcPipeVent", {}, messenger);
    ASSERT_TRUE(s && s->Results_Shown);
    EXPECT_EQ(test::Shown(s, {Role::DAT, fill_vent::Elapsed_Time}), "69.000");
    if (s->Solve_For_Index != r.solve_for) s->Solve_For_Click(r.solve_for);
    for (const test::Retyped& t : r.typed) s->DAT(t.control.index)->setText(QString::fromStdString(t.text));
    messenger.Clear();
    s->Calculate();
    EXPECT_EQ(s->Results_Shown, r.shown);
    EXPECT_EQ(test::Shown(s, {Role::DAT, fill_vent::Final_Pressure}), r.pressure);
    EXPECT_EQ(test::Shown(s, {Role::DAT, fill_vent::Elapsed_Time}), r.time);
    EXPECT_EQ(test::Shown(s, {Role::DAT, fill_vent::Final_Volume}), r.final_volume);
    EXPECT_EQ(messenger.Shown().empty() ? "" : messenger.Last().text, r.said);
    if (!r.shown) {
      EXPECT_EQ(QApplication::focusWidget(), s->DAT(fill_vent::Elapsed_Time));
    }
    test::Cancel_Screens(open);
  }
  // The fill's sample after 300 s is up to its 60 psig supply (it showed 60.033 psig).
  std::vector<QPointer<Calc_Screen>> open;
  Calc_Screen* fill = test::Sample_Asked(open, "CalcPipeFill", {}, messenger);
  ASSERT_TRUE(fill && fill->Results_Shown);
  fill->Solve_For_Click(fill_vent::Final_Pressure);
  fill->DAT(fill_vent::Elapsed_Time)->setText("300");
  messenger.Clear();
  fill->Calculate();
  EXPECT_TRUE(fill->Results_Shown);
  EXPECT_EQ(test::Shown(fill, {Role::DAT, fill_vent::Final_Pressure}), "60.000");
  EXPECT_EQ(messenger.Shown().empty() ? "" : messenger.Last().text, Filled_Before_Time_Ends);
  test::Cancel_Screens(open);
}

}  // namespace
}  // namespace kx
