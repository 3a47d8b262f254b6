// The relief valve values screen as an engineer uses it: an area-sized valve's labels and
// area unit, a calculation into the matching list and its data view, the older file, the
// report with and without a list, and the save question after an edit.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "devices/screens/calc_regulator.h"
#include "common/globals.h"
#include "devices/screens/calc_relief.h"
#include "devices/screens/match_grid.h"
#include "devices/screens/show_device.h"
#include "report/ui/report_ui_support.h"
#include "support/sample_asked.h"
#include "support/sample_world.h"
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

Relief_Record Valve(const std::string& code, int eq, float area, float factor) {
  Relief_Record r;
  r.code.Set_Plain(code);
  r.equation = static_cast<std::int16_t>(eq);
  r.orifice_area = area;
  r.valve_factor = factor;
  r.ads_units.Set_Plain("Inches");
  r.outlet_dia = 2;
  r.max_inlet = r.max_set = 300;
  r.min_set = 5;
  r.p_units.Set_Plain("Psi");
  r.display = 1;
  r.description.Set_Plain("A test relief valve");
  return r;
}

class Relief_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Folders().Properties_Dir = dir.File("app/");
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Pref_Options()[13] = 1;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.relief = {Relief_Record{}, Valve("API D", 13, 0.11f, 0.975f), Valve("API G", 13, 0.503f, 0.975f),
                Valve("OTHER", 4, 0, 100)};
    t.relief_count = 3;
    t.relief_loaded = true;
    Install_Equip_Source();
    Build_Device_Lists(0);
  }
  void TearDown() override {
    for (auto& s : open_)
      if (s) {
        if (auto* c = qobject_cast<Calc_Screen*>(s.data())) c->Cancel_Pressed = true;
        s->close();
      }
    QApplication::processEvents();
    Prop_Tables() = Prop_Table_State{};
  }
  CalcRelief* Open() {
    const Screen_Entry* e = Find_By_Menu("mnuV", 24);
    EXPECT_TRUE(e && e->create);
    auto* w = qobject_cast<CalcRelief*>(e->create());
    EXPECT_TRUE(w);
    Show_Child(w);
    QApplication::processEvents();
    open_.emplace_back(w);
    return w;
  }
  void Fill(CalcRelief* s) {
    Gas_Record& g = s->Screen_Gas_Record;
    g.Base_Pressure = 14.73f;
    g.Base_Temperature = 520;
    g.Specific_Gravity = 0.6f;
    g.Specific_Heat_Ratio = 1.3f;
    g.Viscosity = 0.0000069f;
    g.Patm_Method = 11;
    s->Set_Patm(11);
    const std::pair<QComboBox*, const char*> units[] = {{s->UNIT_LST(rlf::Flow), "Cfh"}, {s->UNIT_LST(rlf::Inlet_Pressure), "Psi"},
                                                        {s->UNIT_LST(rlf::Temperature), "Fahrenheit"},
                                                        {s->UNIT_LST(rlf::Elevation), "Psi (Abs)"}};
    for (auto [list, text] : units) list->setCurrentIndex(list->findText(text));
    const std::pair<int, const char*> values[] = {{1, "5000"}, {2, "100"}, {3, "0"}, {4, "60"}, {5, "14.7"}};
    for (auto [dat, text] : values) s->DAT(dat)->setText(text);
  }
  void Pick(CalcRelief* s, const char* code) {
    const int i = s->DAT_LST(rlf::Valve)->findText(code);
    ASSERT_GE(i, 0) << code;
    s->DAT_LST(rlf::Valve)->setCurrentIndex(i);
    emit s->DAT_LST(rlf::Valve)->activated(i);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<QWidget>> open_;
};

TEST_F(Relief_Screen, AreaValveLabelsAndUnitRescale) {
  auto* s = Open();
  Pick(s, "API D");
  EXPECT_EQ(s->LBL(rlf::Rated_Label)->text(), "Rated Area:");
  EXPECT_EQ(s->CALC(rlf::Required)->text(), "Required Area:");
  EXPECT_EQ(s->LBL(rlf::Ratio)->text(), "Area Ratio:");
  EXPECT_FALSE(s->UNIT_LST(rlf::Rated)->isHidden());
  s->UNIT_LST(rlf::Rated)->setCurrentIndex(s->UNIT_LST(rlf::Rated)->findText("Inches sq"));
  emit s->UNIT_LST(rlf::Rated)->activated(s->UNIT_LST(rlf::Rated)->currentIndex());
  EXPECT_EQ(s->DAT(rlf::Rated)->text(), "0.110");
  EXPECT_EQ(s->DAT(rlf::Required)->text(), "0.110");  // the required value follows the rated one
  // In square feet or meters the valve's 0.11 in2 is too small for three decimals: it shows its
  // first digits, and so does the required area that follows it, never 0.000.
  for (const auto& [unit, rated] : {std::pair{"Feet sq", "0.000764"}, std::pair{"Meters sq", "0.000071"}}) {
    s->UNIT_LST(rlf::Rated)->setCurrentIndex(s->UNIT_LST(rlf::Rated)->findText(unit));
    emit s->UNIT_LST(rlf::Rated)->activated(s->UNIT_LST(rlf::Rated)->currentIndex());
    EXPECT_EQ(s->DAT(rlf::Rated)->text().toStdString(), rated) << unit;
    EXPECT_EQ(s->DAT(rlf::Required)->text().toStdString(), rated) << unit;
  }
}

TEST_F(Relief_Screen, CalculatesListsMatchesAndReports) {
  auto* s = Open();
  Fill(s);
  Pick(s, "API D");
  s->UNIT_LST(rlf::Rated)->setCurrentIndex(s->UNIT_LST(rlf::Rated)->findText("Inches sq"));
  s->Solve_For_Click(1);
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(rlf::Flow_Mode_Result)->text(), "Sonic - Critical Flow");
  ASSERT_TRUE(s->CMD(rlf::List_Matches)->isEnabled());
  // The flow of D lies in G's window as well.
  s->DAT(rlf::Flow)->setText(QString::number(s->DAT(rlf::Flow)->text().toDouble() / 2, 'f', 0));
  s->CMD(0)->click();
  s->CMD(rlf::List_Matches)->click();
  ASSERT_TRUE(s->GRD()->isEnabled());
  ASSERT_GE(s->GRD()->rowCount(), 2);
  EXPECT_EQ(s->GRD()->item(1, 0)->text().left(3), "API");
  const std::string pdf = dir.File("rlf.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* part : {"Relief Valve Values Calculation", "Rated Area", "Ratio Of Required Area Values",
                           "Matching Valves...", "The Flow Rate value was calculated.", "Comments:",
                           "Relief Valve Description - A test relief valve"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // A click shows the data view with the capacity; Select/Apply takes the valve over.
  const int taken = s->GRD()->item(s->GRD()->rowCount() - 1, 0)->data(Qt::UserRole).toInt();
  dialogs.Answer([&](QDialog&) {
    EXPECT_EQ(Show_Device_Globals().row, taken);
    EXPECT_NE(Show_Device_Globals().capacity.find(" Cfh"), std::string::npos);
    Dialog_Flag() = -1;
    return int(QDialog::Accepted);
  });
  s->Grid_Row_Clicked(s->GRD()->rowCount() - 1);
  EXPECT_EQ(s->Relief_Row(), taken);
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_FALSE(s->GRD()->isEnabled());
  // A change empties the list.
  s->CMD(0)->click();
  s->CMD(rlf::List_Matches)->click();
  ASSERT_TRUE(s->GRD()->isEnabled());
  QTest::keyClick(s->DAT(rlf::Inlet_Pressure), Qt::Key_0);
  EXPECT_FALSE(s->GRD()->isEnabled());
  EXPECT_FALSE(s->CMD(rlf::List_Matches)->isEnabled());
}

TEST_F(Relief_Screen, ListWithoutMatchesAndRatingsInPercent) {
  auto* s = Open();
  Fill(s);
  Pick(s, "API D");
  s->Solve_For_Click(0);
  s->DAT(rlf::Flow)->setText("500");  // an area of some 0.001 in2, far below any valve's window
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  s->CMD(rlf::List_Matches)->click();
  EXPECT_EQ(messenger.Last().text, "No Matches Found...");
  ASSERT_TRUE(s->GRD()->isEnabled());
  EXPECT_EQ(s->GRD()->rowCount(), 1);
  s->Grid_Row_Clicked(0);  // the heading: no valve, no dialog
  EXPECT_TRUE(s->Results_Shown);
  s->Result_Grid_Of(0)->Fill(Device_Match_Rows({{2, 0.5f, 0.25f, 2.0f}}, [](int) { return std::string("API G"); }));
  EXPECT_EQ(s->GRD()->item(1, 1)->text(), "50%");
  EXPECT_EQ(s->GRD()->item(1, 2)->text(), "25%");
  EXPECT_EQ(s->GRD()->item(1, 3)->text(), "200%");
}

// Leaving the required valve factor (or area) as the quantity solved for asks whether it goes
// back to the valve's rated value: Yes puts the rated value in, No keeps the engineer's. A
// click on the marked label asks again, but the value solved for stays; leaving another
// quantity asks nothing.
TEST_F(Relief_Screen, ResetQuestionOnLeavingTheRequiredValue) {
  struct Case {
    const char* valve;
    int from, to;
    std::optional<Msg_Answer> answer;  // none: no question
    const char* required_after;
  };
  const Case cases[] = {
      {"OTHER", 0, 1, Msg_Answer::Yes, "100.000"},
      {"OTHER", 0, 3, Msg_Answer::No, "42"},
      {"OTHER", 0, 0, Msg_Answer::Yes, "42"},
      {"API D", 0, 2, Msg_Answer::Yes, "0.110"},  // the rated area in the screen's area unit
      {"API D", 0, 1, Msg_Answer::No, "42"},
      {"OTHER", 1, 2, std::nullopt, "42"},
  };
  // A valve sized by its valve factor, listed beside the area-sized ones.
  Prop_Tables().relief.push_back(Relief_Record{});
  Prop_Tables().relief_count = 4;
  Build_Device_Lists(1);
  auto* s = Open();
  Fill(s);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.valve) + ": " + std::to_string(c.from) + " -> " + std::to_string(c.to));
    Pick(s, c.valve);
    if (s->UNIT_LST(rlf::Rated)->isVisibleTo(s)) Select_List_Text(s->UNIT_LST(rlf::Rated), "Inches sq");
    QTest::mouseClick(s->CALC(c.from), Qt::LeftButton);
    ASSERT_EQ(s->Solve_For_Index, c.from);
    s->DAT(rlf::Required)->setText("42");
    messenger.Clear();
    if (c.answer) messenger.Answer(*c.answer);
    QTest::mouseClick(s->CALC(c.to), Qt::LeftButton);
    EXPECT_EQ(s->Solve_For_Index, c.to);
    if (c.answer) {
      ASSERT_EQ(messenger.Shown().size(), 1u);
      EXPECT_EQ(messenger.Last().text, "Reset Required Valve Factor To Rated Value...");
      EXPECT_EQ(messenger.Last().title, Title_Message);
      EXPECT_EQ(messenger.Last().icon, Msg_Icon::Question);
      EXPECT_EQ(messenger.Last().buttons, Msg_Buttons::YesNo);
    } else {
      EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    }
    EXPECT_EQ(s->DAT(rlf::Required)->text().toStdString(), c.required_after);
    EXPECT_FALSE(s->Results_Shown);
  }
}

TEST_F(Relief_Screen, ReportWithoutAValve) {
  auto* s = Open();
  s->DAT_LST(rlf::Valve)->setCurrentIndex(-1);
  s->DAT_LST(rlf::Valve)->setEditText("NO SUCH VALVE");
  const std::string pdf = dir.File("none.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("*** Calculation Not Completed ***"), std::string::npos);
  EXPECT_EQ(text.find("Relief Valve Data - "), std::string::npos);
  EXPECT_EQ(text.find("Matching Valves..."), std::string::npos);
}

TEST_F(Relief_Screen, FileWithMoreResultDecimalsIsReadWhole) {
  // The shipped last inputs with a result bound of 107: two more decimals lines.
  std::ifstream in(std::filesystem::path(KX_TEST_DATA).parent_path().parent_path() / "data" / "defaults" /
                   "CalcRelief.ini");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_GE(lines.size(), 51u);
  lines[2] = " 107 \r";
  lines.insert(lines.begin() + 17, {" 3 \r", " 3 \r"});
  const std::string path = dir.File("wide.rlf");
  {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\n";
  }
  auto* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(path));
  EXPECT_EQ(s->DAT(rlf::Inlet_Pressure)->text(), "110.000");
  EXPECT_EQ(s->DAT(rlf::Outlet_Pressure)->text(), "5.000");
  EXPECT_EQ(s->DAT_LST(rlf::Valve)->currentText(), "EXAMPLE RV 1X2 D");
  EXPECT_EQ(s->UNIT_LST(rlf::Velocity)->currentText(), "Ft/sec");
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_NEAR(s->Screen_Gas_Record.Specific_Gravity, 0.58f, 1e-6);  // the shipped gas file's
}

TEST_F(Relief_Screen, SharedValvesOnlyFromReliefPublishers) {
  Pref_Options()[2] = 1;
  const Screen_Entry* e = Find_By_Menu("mnuV", 2);  // a regulator screen of the group is open
  ASSERT_TRUE(e && e->create);
  auto* other = qobject_cast<Calc_Screen*>(e->create());
  Show_Child(other);
  QApplication::processEvents();
  open_.emplace_back(other);
  other->Cancel_Pressed = true;  // and publishes nothing of its own
  auto publish = [](const char* kind) {
    Clear_Shared(2);
    Shared_Block& b = Shared_Values(2);
    b["Source_Kind"] = kind;
    b["Inlet_Pressure"] = "55";
    b["Pressure_Units"] = "Psi";
    b["Relief_Code"] = "API G";
    b["Relief_Set_Pressure"] = "7";
  };
  publish("4");  // a regulator screen: pressures, not the valve
  auto* s = Open();
  QApplication::processEvents();
  EXPECT_EQ(s->DAT(rlf::Inlet_Pressure)->text(), "55");
  EXPECT_NE(s->DAT_LST(rlf::Valve)->currentText(), "API G");
  EXPECT_NE(s->DAT(rlf::Outlet_Pressure)->text(), "7");
  s->Cancel_Pressed = true;
  publish("5");  // another relief valve values screen
  auto* t = Open();
  QApplication::processEvents();
  EXPECT_EQ(t->DAT_LST(rlf::Valve)->currentText(), "API G");
  EXPECT_EQ(t->DAT(rlf::Outlet_Pressure)->text(), "7");
  EXPECT_EQ(t->LBL(rlf::Rated_Label)->text(), "Rated Area:") << "the valve's data comes with it";
  Pref_Options()[2] = 0;
}

TEST_F(Relief_Screen, OlderFileOpens) {
  auto* s = Open();
  s->Notes.Project_ID = "kept?";
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.rlf")));
  EXPECT_EQ(s->DAT_LST(rlf::Valve)->currentText(), "EXAMPLE RV 1X2 D");
  EXPECT_EQ(s->DAT(rlf::Flow)->text(), "50000.00");
  EXPECT_EQ(s->UNIT_LST(rlf::Velocity)->currentText(), "Ft/sec");
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_EQ(s->Notes.Calc_Title, "Older Relief Valve");
  EXPECT_EQ(s->Notes.Project_ID, "");
}

// In critical flow the area does not depend on the outlet pressure: a digit below the area the
// flow needs passes less at every outlet pressure, and the outlet pressure's field says the case
// has no answer ("Error", no number to type back); a digit above it gives an outlet pressure,
// from which the area is that one again.
TEST_F(Relief_Screen, OutletPressureFromAnAreaRoundedEitherWay) {
  auto* s = Open();
  Fill(s);
  Pick(s, "API D");
  s->UNIT_LST(rlf::Rated)->setCurrentIndex(s->UNIT_LST(rlf::Rated)->findText("Inches sq"));
  s->Solve_For_Click(0);
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  ASSERT_EQ(s->DAT(rlf::Flow_Mode_Result)->text(), "Sonic - Critical Flow");
  const double area = s->DAT(rlf::Required)->text().toDouble();
  s->Solve_For_Click(3);
  s->DAT(rlf::Required)->setText(QString::number(area - 0.001, 'f', 3));
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(rlf::Outlet_Pressure)->text().trimmed(), "Error");
  const QString above = QString::number(area + 0.001, 'f', 3);
  s->DAT(rlf::Required)->setText(above);
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  bool number = false;
  s->DAT(rlf::Outlet_Pressure)->text().trimmed().toDouble(&number);
  ASSERT_TRUE(number) << s->DAT(rlf::Outlet_Pressure)->text().toStdString();
  s->Solve_For_Click(0);
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(rlf::Required)->text().trimmed(), above);
}

// The atmosphere is the site's whatever unit a pressure is typed in: the shipped sample asked
// with its pressures typed as their absolute equivalents (beside the new install's 14.732 psia)
// gives the sample's answer.
TEST_F(Relief_Screen, AbsolutePressuresAskTheSampleAgain) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  // 110 to 5 psig: the valve vents to the site's atmosphere.
  const test::Asked_Both_Ways row{"Orifice Area Of A 1 x 2 Inch API 520 Valve", "CalcRelief", {},
                                  {{{Role::UNIT_LST, rlf::Inlet_Pressure}, "Psi (Abs)"}, {{Role::DAT, rlf::Inlet_Pressure}, "124.732"}, {{Role::DAT, rlf::Outlet_Pressure}, "19.7318"}},
                                  {{Role::DAT, rlf::Required}, {Role::DAT, rlf::Pressure_Drop}, {Role::DAT, rlf::Velocity}, {Role::DAT, rlf::Ratio}, {Role::DAT, rlf::Flow_Mode_Result},
                                   {Role::DAT, rlf::Outlet_Temperature}},
                                  {{{Role::DAT, rlf::Velocity}, "93.745"}}};
  test::Expect_Same_Answer(row, messenger);
}

}  // namespace
}  // namespace kx
