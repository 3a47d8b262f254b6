// The Device MatchMaker driven as an engineer drives it: the type's rows and manufacturers,
// the duty refusals, the listing of matching and of all regulators and relief valves, the
// grid's sort that keeps each row's device, the data view of a row, both file versions and
// the report with and without a list.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/engine/device_matchmaker.h"
#include "devices/screens/match_dev.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "devices" / "fixtures" / name).string();
}

// American-equation regulators (Cg given) whose capacity at 100 / 80 psia, gravity 1 and
// 14.7 psia / 520 R is Cg x 40: the ranges 20 to 80 percent of that.
Reg_Record Regulator(const char* code, const char* maker, float cg, const char* description) {
  Reg_Record r;
  r.code.Set_Plain(code);
  r.manufacturer.Set_Plain(maker);
  r.control_eq = r.failed_eq = 4;
  r.valve_factor = cg;
  r.outlet_dia = 2;
  r.ds_units.Set_Plain("Inches");
  r.max_inlet = 200;
  r.max_control = 100;
  r.min_control = 10;
  r.p_units.Set_Plain("Psi");
  r.display = 1;
  r.description.Set_Plain(description);
  return r;
}

Relief_Record Relief(const char* code, float area) {
  Relief_Record r;
  r.code.Set_Plain(code);
  r.manufacturer.Set_Plain("Vent Co");
  r.equation = 12;
  r.orifice_area = area;
  r.valve_factor = 0.9f;
  r.p1 = 1;
  r.ads_units.Set_Plain("Inches");
  r.outlet_dia = 2;
  r.max_inlet = r.max_set = 300;
  r.min_set = 5;
  r.p_units.Set_Plain("Psi");
  r.display = 1;
  r.description.Set_Plain("A relief valve");
  return r;
}

class Match_Dev_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Pref_Options()[11] = 0;
    Settings().Sizing_Limits[0][0] = 20;
    Settings().Sizing_Limits[0][1] = 80;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.regulator = {Reg_Record{}, Regulator("REG-100", "Acme", 100, "Cg one hundred"),
                   Regulator("REG-300", "Beta", 300, "Cg three hundred"),
                   Regulator("REG-50", "Acme", 50, "Cg fifty"), Reg_Record{}};
    t.reg_count = 4;
    t.reg_loaded = true;
    t.relief = {Relief_Record{}, Relief("RV-1", 1), Relief("RV-2", 2), Relief_Record{}};
    t.relief_count = 3;
    t.relief_loaded = true;
    Install_Equip_Source();
    Build_Device_Lists(0);
    Build_Device_Lists(1);
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }
  MatchDev* Open(bool with_gas = true) {
    auto* s = qobject_cast<MatchDev*>(Find_By_Window_Name("MatchDev")->create());
    Show_Child(s);
    QApplication::processEvents();
    open_.emplace_back(s);
    if (!with_gas) return s;
    Gas_Record& g = s->Screen_Gas_Record;
    g.Base_Pressure = 14.7f;
    g.Base_Pressure_Unit = "Psi (Abs)";
    g.Base_Pressure_Factor = 1;
    g.Base_Temperature = 520;
    g.Base_Temperature_Unit = "Rankine";
    g.Viscosity = 0.0000069f;
    g.Viscosity_Unit = "Lbm/ft-sec";
    g.Specific_Gravity = 1;
    g.Specific_Heat_Ratio = 1.4f;
    g.Heating_Value = 1000;
    g.Heating_Value_Unit = "Btu/cf";
    g.Gas_Prop_File_Name = "None";
    g.Patm_Method = 11;
    s->Set_Patm(11);
    return s;
  }
  static void Pick(QComboBox* list, const char* text) {
    const int i = list->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
  }
  // 100 psia in, 80 psia set, over 14.7 psia.
  static void Duty(MatchDev* s, const char* flow) {
    Pick(s->UNIT_LST(mdev::Flow), "Cfh");
    Pick(s->UNIT_LST(mdev::Min_Inlet_Pressure), "Psi");
    Pick(s->UNIT_LST(mdev::Set_Pressure), "Psi");
    Pick(s->UNIT_LST(mdev::Velocity), "Ft/sec");
    if (int i = s->UNIT_LST(mdev::Elevation)->findText(QStringLiteral("Psi (Abs)")); i >= 0) s->UNIT_LST(mdev::Elevation)->setCurrentIndex(i);
    s->DAT(mdev::Flow)->setText(QString::fromLatin1(flow));
    s->DAT(mdev::Min_Inlet_Pressure)->setText(QStringLiteral("85.3"));
    s->DAT(mdev::Max_Inlet_Pressure)->setText(QStringLiteral("90"));
    s->DAT(mdev::Set_Pressure)->setText(QStringLiteral("65.3"));
    s->DAT(mdev::Velocity)->setText(QStringLiteral("1000"));
    s->DAT(mdev::Elevation)->setText(QStringLiteral("14.7"));
  }
  static std::vector<std::string> Column(MatchDev* s, int col) {
    std::vector<std::string> cells;
    for (int r = 1; r < s->GRD()->rowCount(); ++r) cells.push_back(s->GRD()->item(r, col)->text().toStdString());
    return cells;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Match_Dev_Screen, RefusalsComeBeforeTheListing) {
  MatchDev* s = Open(false);
  EXPECT_EQ(s->Device_Kind(), -1);
  EXPECT_EQ(s->LST(mdev::Manufacturer)->count(), 1);  // "Any/All" alone, nothing selected
  Pick(s->LST(mdev::Type), "Regulator");
  // Every field empty and no base conditions, so no atmosphere: a minimum inlet pressure of 0
  // is no pressure at all, refused before anything is listed.
  messenger.Clear();
  s->CMD(mdev::List_Matching)->click();
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Minimum Inlet Pressure Value...");
  EXPECT_EQ(s->Match_Style, -1);
  // A set pressure not below the minimum inlet pressure.
  for (int dat : {2, 3, 4}) s->DAT(dat)->setText(QStringLiteral("60"));
  messenger.Clear();
  s->CMD(mdev::List_Matching)->click();
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text,
            "Unacceptable Outlet Pressure Value - Must Be Greater Than The Minimum Inlet Pressure...");
  EXPECT_EQ(s->Match_Style, 0);
  EXPECT_FALSE(s->GRD()->isEnabled());
  // No base conditions yet.
  Duty(s, "2000");
  messenger.Clear();
  s->CMD(mdev::List_All)->click();
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Base Temperature Value...");
  // Relief valves: the regulator rows are hidden and not checked.
  Pick(s->LST(mdev::Type), "Relief Valve");
  EXPECT_TRUE(s->DAT(mdev::Min_Inlet_Pressure)->isHidden());
  EXPECT_TRUE(s->DAT(mdev::Velocity)->isHidden());
  EXPECT_FALSE(s->DAT(mdev::Set_Pressure)->isHidden());
  EXPECT_EQ(s->LST(mdev::Manufacturer)->itemText(1).toStdString(), "Vent Co");
}

TEST_F(Match_Dev_Screen, ListsRegulatorsSortsKeepingTheirDevicesAndShowsOne) {
  std::vector<Show_Device_Request> shown;
  Set_Device_View([&](const Show_Device_Request& r) { shown.push_back(r); });
  MatchDev* s = Open();
  Pick(s->LST(mdev::Type), "Regulator");
  Duty(s, "3200");  // the top of REG-100's range, inside REG-300's
  messenger.Clear();
  s->CMD(mdev::List_Matching)->click();
  EXPECT_EQ(messenger.Last().text, "2 Matches Found...");
  EXPECT_EQ(Column(s, 0), (std::vector<std::string>{"REG-100", "REG-300"}));
  EXPECT_EQ(Column(s, 2), (std::vector<std::string>{"3200.000", "9600.000"}));
  EXPECT_EQ(Column(s, 7)[1], "Cg three hundred");
  EXPECT_EQ(s->Match_Style, 0);
  // List All Devices: every regulator of the maker.
  Pick(s->LST(mdev::Manufacturer), "Acme");
  s->CMD(mdev::List_All)->click();
  EXPECT_EQ(messenger.Last().text, "2 Matches Found...");
  EXPECT_EQ(Column(s, 0), (std::vector<std::string>{"REG-100", "REG-50"}));
  // "Flow, Max" ascending, then a click opens the device that row now holds.
  Pick(s->LST(mdev::Manufacturer), "Any/All");
  s->CMD(mdev::List_All)->click();
  QTableWidget* g = s->GRD();
  emit g->cellClicked(0, 2);
  g->setCurrentCell(0, 2);
  EXPECT_EQ(g->item(0, 2)->background().color(), QColor(223, 223, 223));
  qobject_cast<QPushButton*>(Find_Control(s, Role::CMD, mdev::Sort_Ascending))->click();
  EXPECT_EQ(Column(s, 0), (std::vector<std::string>{"REG-50", "REG-100", "REG-300"}));
  qobject_cast<QPushButton*>(Find_Control(s, Role::CMD, mdev::Sort_Descending))->click();
  EXPECT_EQ(Column(s, 0), (std::vector<std::string>{"REG-300", "REG-100", "REG-50"}));
  emit g->cellClicked(3, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, 0);
  EXPECT_EQ(shown[0].row, 3);  // REG-50 is the table's third regulator
  // A target flow of 0 matches nothing; the empty rows show no device.
  Duty(s, "0");
  messenger.Clear();
  s->CMD(mdev::List_Matching)->click();
  EXPECT_EQ(messenger.Last().text, "No Matches Found...");
  EXPECT_TRUE(g->isEnabled());
  EXPECT_EQ(g->rowCount(), 5);
  emit g->cellClicked(1, 0);
  EXPECT_EQ(messenger.Last().text, "No Data Available For The Selected Device...");
  EXPECT_EQ(shown.size(), 1u);
  // Any edit withdraws the listing.
  s->CMD(mdev::List_All)->click();
  s->DAT(mdev::Set_Pressure)->setText(QStringLiteral("60"));
  emit s->DAT(mdev::Set_Pressure)->textEdited(s->DAT(mdev::Set_Pressure)->text());
  EXPECT_FALSE(g->isEnabled());
  EXPECT_EQ(s->Match_Style, -1);
  Set_Device_View(nullptr);
}

TEST_F(Match_Dev_Screen, ReliefValvesAtNoAtmosphereShowTheVelocityOfNoPressure) {
  MatchDev* s = Open();
  Pick(s->LST(mdev::Type), "Relief Valve");
  Duty(s, "1000");
  s->Screen_Gas_Record.Patm_Method = 0;
  s->Set_Patm(0);
  EXPECT_FALSE(s->DAT(mdev::Elevation)->isEnabled());
  s->CMD(mdev::List_All)->click();
  EXPECT_EQ(Column(s, 0), (std::vector<std::string>{"RV-1", "RV-2"}));
  EXPECT_EQ(Column(s, 3)[0], "9999999.000");
}

TEST_F(Match_Dev_Screen, FilesOfBothVersionsOpenAndTheCurrentOneRoundTrips) {
  MatchDev* s = Open();
  Pick(s->LST(mdev::Type), "Relief Valve");
  Pick(s->LST(mdev::Manufacturer), "Vent Co");
  Duty(s, "1234");
  s->Notes.Project_ID = "P-7";
  const std::string first = dir.File("first.mmd"), second = dir.File("second.mmd");
  ASSERT_TRUE(s->Save_Calc_File(first));
  const std::string bytes = test::Read_Bytes(first);
  EXPECT_EQ(bytes.substr(0, 11), "KX51_MDEV\r\n");
  MatchDev* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(first));
  EXPECT_EQ(t->LST(mdev::Type)->currentText().toStdString(), "Relief Valve");
  EXPECT_EQ(t->DAT(mdev::Flow)->text().toStdString(), "1234.000");
  EXPECT_EQ(t->DAT(mdev::Min_Inlet_Pressure)->text().toStdString(), "85.300");  // kept while hidden
  EXPECT_EQ(t->LBL(mdev::Elevation)->text().toStdString(), "Atm Pressure:");
  EXPECT_EQ(t->UNIT_LST(mdev::Elevation)->currentText().toStdString(), "Psi (Abs)");
  EXPECT_EQ(t->Notes.Project_ID, "P-7");
  ASSERT_TRUE(t->Save_Calc_File(second));
  EXPECT_EQ(test::Read_Bytes(second), bytes);
  // No type chosen (-1) opens as a regulator; a maker the table lacks leaves "Any/All".
  std::string other = bytes;
  other.replace(other.find("\r\n 1 \r\nVent Co\r\n"), 16, "\r\n-1 \r\nGone Co\r\n");
  test::Write_Bytes(dir.File("other.mmd"), other);
  ASSERT_TRUE(t->Read_Calc_File(dir.File("other.mmd")));
  EXPECT_EQ(t->LST(mdev::Type)->currentText().toStdString(), "Regulator");
  EXPECT_EQ(t->LST(mdev::Manufacturer)->currentText().toStdString(), "Any/All");
  // The older version: an elevation of 0 feet whatever its gas record says.
  ASSERT_TRUE(t->Read_Calc_File(Fixture("kx50.mmd")));
  EXPECT_EQ(t->LBL(mdev::Elevation)->text().toStdString(), "Elevation:");
  EXPECT_EQ(t->DAT(mdev::Elevation)->text().toStdString(), "0");
  EXPECT_EQ(t->UNIT_LST(mdev::Elevation)->currentText().toStdString(), "Feet");
  EXPECT_EQ(t->LST(mdev::Type)->currentText().toStdString(), "Regulator");
  EXPECT_EQ(t->DAT(mdev::Set_Pressure)->text().toStdString(), "60.00");
}

TEST_F(Match_Dev_Screen, ReportPrintsTheListAndHowTheDevicesWereChosen) {
  const std::string pdf = dir.File("match.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  MatchDev* s = Open();
  Pick(s->LST(mdev::Type), "Regulator");
  Duty(s, "3200");
  s->CMD(mdev::List_Matching)->click();
  messenger.Clear();
  s->Print_Calc();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  std::string text = test::Pdf_Text(pdf);
  for (const char* part : {"Device Matching", "Regulator", "Minimum Inlet Pressure", "Outlet Velocity",
                           "Matching Devices (Dimensional Units As Shown Above)...", "Flow, Min/Max", "REG-300",
                           "800.000/3200.000", "Matching devices were selected by comparing thier flow"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // Relief valves: no inlet pressures or velocity; no list after a change.
  Pick(s->LST(mdev::Type), "Relief Valve");
  s->Print_Calc();
  text = test::Pdf_Text(pdf);
  EXPECT_EQ(text.find("Minimum Inlet Pressure"), std::string::npos);
  EXPECT_EQ(text.find("Outlet Velocity"), std::string::npos);
  EXPECT_EQ(text.find("Flow, Min/M"), std::string::npos);
  EXPECT_NE(text.find("*** No Match Performed ***"), std::string::npos) << text;
}

}  // namespace
}  // namespace kx
