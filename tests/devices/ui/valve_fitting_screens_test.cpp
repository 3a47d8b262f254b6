// The Valve Values and Fitting Values screens as an engineer uses them: a valve pick and the
// valve factor a file keeps, the files of every version, the matching valves list and taking
// a valve from it, the calculation messages, and the reports before and after a calculation.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/screens/calc_fitting.h"
#include "devices/screens/calc_valve.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/sample_asked.h"
#include "support/sample_world.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_gas.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "devices" / "fixtures" / name).string();
}

Valve_Record Valve(const char* code, int equation, float diameter, float factor, const char* description = "") {
  Valve_Record r;
  r.code.Set_Padded(code);
  r.equation = static_cast<std::int16_t>(equation);
  r.equiv_dia = diameter;
  r.d_units.Set_Padded("Inches");
  r.valve_factor = factor;
  r.pressure_rating = 285;
  r.p_units.Set_Padded("Psi");
  r.display = 1;
  r.description.Set_Padded(description);
  r.reference.Set_Padded("Data sheet 12");
  return r;
}

class Valve_Fitting_Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Pref_Options()[7] = 0;
    Pref_Options()[9] = 0;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    // The loaded valve table ends in a blank record.
    t.valve = {Valve_Record{}, Valve("EX CRANE 2", 1, 2, 240, "Full port ball valve"), Valve("EX CRANE 3", 1, 3, 600),
               Valve("EX ROCKWELL 4", 2, 4, 0.6f), Valve("EX UNIVERSAL", 0, 2, 3000), Valve_Record{}};
    t.valve_loaded = true;
    t.fitting.resize(1);
    for (auto [code, length, description] :
         {std::tuple{"EX 2 ELL 90", 5.2f, "Long radius elbow"}, std::tuple{"EX 2 TEE RUN", 3.4f, ""}}) {
      Fitting_Record f;
      f.code.Set_Padded(code);
      f.equiv_length = length;
      f.l_units.Set_Padded("Feet");
      f.equiv_dia = 2.067f;
      f.roughness = 0.0018f;
      f.drs_units.Set_Padded("Inches");
      f.display = 1;
      f.description.Set_Padded(description);
      t.fitting.push_back(f);
    }
    t.fitting_count = 2;
    t.fitting_loaded = true;
    t.pipe.resize(1);
    Pipe_Record p;
    p.code.Set_Plain("2 STL SCH40");
    p.material.Set_Plain("Steel - Carbon");
    p.nominal_size.Set_Plain("2");
    p.id = 2.067f;
    p.od = 2.375f;
    p.roughness = 0.0018f;
    p.efficiency = 100;
    p.display = 1;
    t.pipe.push_back(p);
    t.pipe_count = 1;
    t.pipe_loaded = true;
    Install_Equip_Source();
    Build_Pipe_Lists();
    Build_Fitting_Lists();
  }
  void TearDown() override {
    Set_Device_View(nullptr);
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }

  template <class Screen>
  Screen* Open(int menu_index) {
    return test::Open_Menu_Screen<Screen>(open_, "mnuV", menu_index);
  }
  CalcValve* Valve_Screen() { return Open<CalcValve>(18); }
  CalcFitting* Fitting_Screen() { return Open<CalcFitting>(12); }

  static Gas_Record Gas() {
    Gas_Record g;
    test::Set_Test_Gas(g);
    g.Patm_Method = 3;
    return g;
  }
  // 20,000 cfh at 60 psig into the 2 inch Crane valve, sea level, 60 F; solving the outlet.
  static CalcValve* Fill(CalcValve* s) {
    s->Screen_Gas_Record = Gas();
    s->Set_Patm(3);
    Select_List_Text(s->DAT_LST(vlv::Valve), "EX CRANE 2");
    Select_List_Text(s->UNIT_LST(vlv::Flow), "Cfh");
    Select_List_Text(s->UNIT_LST(vlv::Inlet_Pressure), "Psi");
    Select_List_Text(s->UNIT_LST(vlv::Temperature), "Fahrenheit");
    Select_List_Text(s->UNIT_LST(vlv::Elevation), "Feet");
    Select_List_Text(s->UNIT_LST(vlv::Velocity), "Feet/sec");
    s->DAT(vlv::Flow)->setText("20000");
    s->DAT(vlv::Inlet_Pressure)->setText("60");
    s->DAT(vlv::Outlet_Pressure)->setText("50");
    s->DAT(vlv::Temperature)->setText("60");
    s->DAT(vlv::Elevation)->setText("0");
    QTest::mouseClick(s->CALC(vlv::Outlet_Pressure), Qt::LeftButton);
    return s;
  }
  static CalcFitting* Fill(CalcFitting* s) {
    s->Screen_Gas_Record = Gas();
    s->Set_Patm(3);
    Select_List_Text(s->DAT_LST(ftg::Fitting), "EX 2 ELL 90");
    Select_List_Text(s->UNIT_LST(ftg::Equivalent_Length), "Feet");
    Select_List_Text(s->UNIT_LST(ftg::Flow), "Cfh");
    Select_List_Text(s->UNIT_LST(ftg::Inlet_Pressure), "Psi");
    Select_List_Text(s->UNIT_LST(ftg::Temperature), "Fahrenheit");
    Select_List_Text(s->UNIT_LST(ftg::Elevation), "Feet");
    Select_List_Text(s->UNIT_LST(ftg::Velocity), "Feet/sec");
    Select_List_Text(s->DAT_LST(ftg::Equation), "IGT-Improved");
    Select_List_Text(s->LST(ftg::Pipe), "2 STL SCH40");
    s->DAT(ftg::Flow)->setText("5000");
    s->DAT(ftg::Inlet_Pressure)->setText("10");
    s->DAT(ftg::Outlet_Pressure)->setText("9.9");
    s->DAT(ftg::Temperature)->setText("60");
    s->DAT(ftg::Elevation)->setText("0");
    QTest::mouseClick(s->CALC(ftg::Flow), Qt::LeftButton);
    return s;
  }
  static void Calculate(Calc_Screen* s) { QTest::mouseClick(s->CMD(0), Qt::LeftButton); }
  std::string Report_Text(Calc_Screen* s, const char* name) {
    const std::string pdf = dir.File(name);
    EXPECT_TRUE(test::Print_To_Pdf(pdf));
    s->Print_Calc();
    return test::Pdf_Text(pdf);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

// ---- Valve Values ----

TEST_F(Valve_Fitting_Screens, ValvePickCopiesTheRatedFactorUnlessTheFactorIsSolved) {
  CalcValve* s = Fill(Valve_Screen());
  EXPECT_EQ(s->DAT(vlv::Rated_Factor)->text(), "240.000");
  EXPECT_EQ(s->DAT(vlv::Required_Factor)->text(), "240.000");
  QTest::mouseClick(s->CALC(vlv::Required_Factor), Qt::LeftButton);
  s->DAT(vlv::Required_Factor)->setText("99");
  Select_List_Text(s->DAT_LST(vlv::Valve), "EX CRANE 3");
  EXPECT_EQ(s->DAT(vlv::Rated_Factor)->text(), "600.000");
  EXPECT_EQ(s->DAT(vlv::Required_Factor)->text(), "99") << "the quantity solved for keeps its value";
  // A calculation done: picking another valve recalculates at once.
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  s->DAT_LST(vlv::Valve)->setCurrentIndex(0);
  emit s->DAT_LST(vlv::Valve)->activated(0);
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_EQ(s->DAT(vlv::Rated_Factor)->text(), "240.000");
  // New decimals of the rated factor show it again with them.
  test::Scripted_Dialogs dialogs;
  dialogs.Answer([](QDialog&) {
    Decimals_To_Edit() = 1;
    Dialog_Flag() = 0;
    return int(QDialog::Accepted);
  });
  s->Edit_Field_Decimals(100);
  EXPECT_EQ(s->DAT(vlv::Rated_Factor)->text(), "240.0");
  EXPECT_TRUE(s->Results_Shown) << "and the results are worked out again";
}

// A file's valve factor is its own: reading the valve code must not put the rated factor over
// it, neither on Open nor from the last inputs at start-up.
TEST_F(Valve_Fitting_Screens, ValveFileKeepsItsValveFactorAndReopensUnchanged) {
  CalcValve* s = Fill(Valve_Screen());
  s->DAT(vlv::Required_Factor)->setText("150");
  s->DAT(vlv::Flow)->setText("");
  const std::string first = dir.File("files/first.vlv");
  ASSERT_TRUE(s->Save_Calc_File(first));
  CalcValve* t = Valve_Screen();
  ASSERT_TRUE(t->Read_Calc_File(first));
  EXPECT_EQ(t->DAT(vlv::Required_Factor)->text(), "150.000");
  EXPECT_EQ(t->DAT(vlv::Flow)->text(), "0.000") << "an empty flow is stored as 0";
  EXPECT_EQ(t->DAT(vlv::Rated_Factor)->text(), "240.000");
  EXPECT_EQ(t->Solve_For_Index, 4);
  EXPECT_TRUE(t->CALC(vlv::Outlet_Pressure)->font().underline());
  EXPECT_EQ(t->Screen_Gas_Record, s->Screen_Gas_Record);
  const std::string second = dir.File("files/second.vlv");
  ASSERT_TRUE(t->Save_Calc_File(second));
  EXPECT_EQ(test::Read_Bytes(second), test::Read_Bytes(first));

  // The last inputs at start-up.
  s->DAT(vlv::Flow)->setText("20000");
  s->close();
  QApplication::processEvents();
  CalcValve* u = Valve_Screen();
  EXPECT_EQ(u->DAT(vlv::Required_Factor)->text(), "150.000");
  EXPECT_EQ(u->DAT(vlv::Rated_Factor)->text(), "240.000");
  EXPECT_EQ(u->DAT_LST(vlv::Valve)->currentText(), "EX CRANE 2");
  EXPECT_EQ(u->UNIT_LST(vlv::Elevation)->currentText(), "Feet");
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// A file saved with nothing solved for (" 0 ") opened over a screen that solves for a
// quantity: no label stays underlined, and the file saves as it was.
TEST_F(Valve_Fitting_Screens, ValveFileWithNothingSolvedForLeavesNoLabelMarked) {
  CalcValve* s = Fill(Valve_Screen());
  const std::string path = dir.File("files/none.vlv");
  ASSERT_TRUE(s->Save_Calc_File(path));
  std::string bytes = test::Read_Bytes(path);
  // The solve-for line follows the valve and its five units.
  size_t at = bytes.find("EX CRANE 2\r\n");
  ASSERT_NE(at, std::string::npos);
  for (int line = 0; line < 6; ++line) at = bytes.find("\r\n", at) + 2;
  ASSERT_EQ(bytes.compare(at, 5, " 4 \r\n"), 0);
  bytes.replace(at, 5, " 0 \r\n");
  test::Write_Bytes(path, bytes);
  CalcValve* t = Valve_Screen();
  QTest::mouseClick(t->CALC(vlv::Outlet_Pressure), Qt::LeftButton);
  ASSERT_EQ(t->Solve_For_Index, 4);
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->Solve_For_Index, -1);
  for (int label : {1, 2, 3, 4}) EXPECT_FALSE(t->CALC(label)->font().underline()) << label;
  const std::string again = dir.File("files/again.vlv");
  ASSERT_TRUE(t->Save_Calc_File(again));
  EXPECT_EQ(test::Read_Bytes(again), bytes);
}

TEST_F(Valve_Fitting_Screens, ValveFileOfAVanishedValveOrWiderDecimals) {
  CalcValve* s = Fill(Valve_Screen());
  const std::string path = dir.File("files/v.vlv");
  ASSERT_TRUE(s->Save_Calc_File(path));
  std::string bytes = test::Read_Bytes(path);
  // The valve left the table: the first valve is taken, with its rated factor.
  std::string gone = bytes;
  gone.replace(gone.find("EX CRANE 2"), 10, "EX GONE 99");
  test::Write_Bytes(path, gone);
  CalcValve* t = Valve_Screen();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->DAT_LST(vlv::Valve)->currentIndex(), 0);
  EXPECT_EQ(t->DAT(vlv::Rated_Factor)->text(), "240.000");
  // Result decimals up to 104: the entries the file does not hold become 0.
  std::string wide = bytes;
  wide.replace(wide.find(" 103 "), 5, " 104 ");
  const size_t values = wide.find("240\r\n");
  ASSERT_NE(values, std::string::npos);
  wide.insert(values, " 5 \r\n");
  test::Write_Bytes(path, wide);
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->Field_Decimals[50], 0);
  EXPECT_EQ(t->Field_Decimals[104], 5);
  EXPECT_EQ(t->Field_Decimals[103], 3);
  EXPECT_EQ(t->DAT(vlv::Required_Factor)->text(), "240.000");
}

TEST_F(Valve_Fitting_Screens, OlderValveFileMapsItsLines) {
  CalcValve* s = Valve_Screen();
  s->Screen_Gas_Record = Gas();
  s->Notes.Project_ID = "P-1";
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.vlv")));
  // Decimals in the older order, halves to the even neighbour.
  EXPECT_EQ(s->Field_Decimals[100], 3);
  EXPECT_EQ(s->Field_Decimals[2], 0);
  EXPECT_EQ(s->Field_Decimals[6], 0);
  EXPECT_EQ(s->Field_Decimals[101], 2);
  EXPECT_EQ(s->Field_Decimals[102], 4);
  EXPECT_EQ(s->DAT(vlv::Required_Factor)->text(), "118.500");
  EXPECT_EQ(s->DAT(vlv::Flow)->text(), "25000");
  EXPECT_EQ(s->DAT(vlv::Inlet_Pressure)->text(), "60.00");
  EXPECT_EQ(s->DAT(vlv::Rated_Factor)->text(), "240.000") << "the valve's rated factor";
  EXPECT_EQ(s->UNIT_LST(vlv::Velocity)->currentText(), "Ft/sec");
  EXPECT_EQ(s->UNIT_LST(vlv::Elevation)->currentText(), "Feet");
  EXPECT_EQ(s->Solve_For_Index, 4) << "code 3: the outlet pressure";
  EXPECT_TRUE(s->CALC(vlv::Outlet_Pressure)->font().underline());
  EXPECT_EQ(s->Notes.Calc_Title, "An old valve");
  EXPECT_EQ(s->Notes.Project_ID, "");
  EXPECT_EQ(s->Notes.Notes_Text, "Checked against the data sheet.");
  EXPECT_EQ(s->Screen_Gas_Record, Gas()) << "an older file has no gas block";
}

TEST_F(Valve_Fitting_Screens, ValveCalculationMessages) {
  CalcValve* s = Valve_Screen();  // no last inputs: no valve
  s->Screen_Gas_Record = Gas();
  s->DAT(vlv::Required_Factor)->setText("240");
  s->DAT(vlv::Flow)->setText("20000");
  s->DAT(vlv::Inlet_Pressure)->setText("60");
  s->DAT(vlv::Outlet_Pressure)->setText("50");
  s->DAT(vlv::Temperature)->setText("60");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "No Item Selected For Calculation...");
  QTest::mouseClick(s->CALC(vlv::Outlet_Pressure), Qt::LeftButton);
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Error Calculating Valve Values...");
  Select_List_Text(s->DAT_LST(vlv::Valve), "EX UNIVERSAL");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Error Calculating Valve Values...");
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(s->DAT(vlv::Rated_Factor)->text(), "3000.000") << "the rated factor is no result";
  // The "i" button without a valve.
  s->DAT_LST(vlv::Valve)->setCurrentIndex(-1);
  QTest::mouseClick(s->CMD(vlv::Valve_Data), Qt::LeftButton);
  EXPECT_EQ(messenger.Last().text, "No Data Available For This Size/Type Code...");
}

TEST_F(Valve_Fitting_Screens, MatchingValvesListAndTakingOne) {
  CalcValve* s = Fill(Valve_Screen());
  QPushButton* match = s->CMD(vlv::List_Matches);
  ASSERT_TRUE(match);
  EXPECT_FALSE(match->isEnabled());
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  ASSERT_TRUE(match->isEnabled());
  QTest::mouseClick(match, Qt::LeftButton);
  QTableWidget* grid = s->GRD();
  ASSERT_TRUE(grid->isEnabled()) << messenger.Last().text;
  ASSERT_GE(grid->rowCount(), 1);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Total Rating");
  EXPECT_TRUE(grid->item(0, 1)->text().endsWith('%'));
  ASSERT_TRUE(s->Kept_Run<Valve_Run>());
  EXPECT_GT(s->Kept_Run<Valve_Run>()->Atm_Pressure, 14);

  // The report prints the list and says how it was made.
  const std::string report = Report_Text(s, "matched.pdf");
  for (const char* part : {"Valve Values Calculation", "Matching Valves...", "Total Rating",
                           "The Outlet Pressure value was calculated.", "comparing thier flow and pressure",
                           "Valve Description - Full port ball valve", "Valve Data - Data sheet 12",
                           "Crane Co, Tech Pub No 410"})
    EXPECT_NE(report.find(part), std::string::npos) << part << " in " << report;

  // Select/Apply in the data view takes the row's valve.
  const int row = grid->item(0, 0)->data(Qt::UserRole).toInt();
  Set_Device_View([](const Show_Device_Request& r) {
    EXPECT_EQ(r.kind, 3);
    EXPECT_EQ(r.select_enabled, 1);
    Dialog_Flag() = -1;
  });
  {
    // No valve, quietly: a valve chosen from code while the results are shown runs them again.
    const QSignalBlocker quiet(s->DAT_LST(vlv::Valve));
    s->DAT_LST(vlv::Valve)->setCurrentIndex(-1);
  }
  s->Grid_Row_Clicked(0);
  EXPECT_EQ(s->DAT_LST(vlv::Valve)->currentData().toInt(), row);
  EXPECT_FALSE(s->Is_Calculated);
  EXPECT_FALSE(grid->isEnabled());
  EXPECT_FALSE(match->isEnabled());

  // Any edit empties the grid and disables it.
  Calculate(s);
  QTest::mouseClick(match, Qt::LeftButton);
  ASSERT_TRUE(grid->isEnabled());
  s->DAT(vlv::Inlet_Pressure)->setFocus();
  QTest::keyClick(s->DAT(vlv::Inlet_Pressure), Qt::Key_5);
  EXPECT_FALSE(grid->isEnabled());
  EXPECT_FALSE(match->isEnabled());
  EXPECT_EQ(grid->item(0, 0), nullptr);
}

TEST_F(Valve_Fitting_Screens, ValveReportBeforeAnyCalculation) {
  CalcValve* s = Fill(Valve_Screen());
  const std::string report = Report_Text(s, "before.pdf");
  for (const char* part : {"Valve Values Calculation", "Valve Size/Type", "EX CRANE 2", "Rated Valve Factor",
                           "Velocity Limit", "*** Calculation Not Completed ***", "Elevation"})
    EXPECT_NE(report.find(part), std::string::npos) << part << " in " << report;
  EXPECT_EQ(report.find("Matching Valves..."), std::string::npos);
  EXPECT_EQ(report.find("Comments:"), std::string::npos);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Valve_Fitting_Screens, FailedSavesAreReported) {
  for (Calc_Screen* s : {static_cast<Calc_Screen*>(Fill(Valve_Screen())), static_cast<Calc_Screen*>(Fill(Fitting_Screen()))}) {
    s->Calc_File_Path = dir.File("no/such/folder/x.") + s->Spec().extension;
    s->Inputs_Changed = true;
    messenger.Answer(Msg_Answer::Yes);
    s->Run_Command(Command::Close);
    ASSERT_FALSE(messenger.Shown().empty());
    EXPECT_EQ(messenger.Last().text, "Error Saving " + s->Calc_File_Path + " - Check For Valid Path And Filename...");
    EXPECT_TRUE(s->isVisible()) << "the changes are not lost to the close";
  }
}

// Field 6 follows the atmospheric-pressure method, and a file's unit of it is chosen only
// once the method has refilled the list.
TEST_F(Valve_Fitting_Screens, AtmosphericPressureFieldFollowsTheMethod) {
  CalcValve* s = Fill(Valve_Screen());
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(vlv::Elevation)->text(), "Atm Pressure:");
  EXPECT_EQ(s->UNIT_LST(vlv::Elevation)->currentText(), "Psi (Abs)") << "the absolute form of the pressure unit";
  Select_List_Text(s->UNIT_LST(vlv::Elevation), "kPa (Abs)");
  s->Set_Patm(11);
  EXPECT_EQ(s->UNIT_LST(vlv::Elevation)->currentText(), "kPa (Abs)") << "an atmosphere keeps its unit";
  s->Screen_Gas_Record.Patm_Method = 11;
  const std::string path = dir.File("files/atm.vlv");
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcValve* t = Valve_Screen();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->LBL(vlv::Elevation)->text(), "Atm Pressure:");
  EXPECT_EQ(t->UNIT_LST(vlv::Elevation)->currentText(), "kPa (Abs)");
  t->Set_Patm(3);
  EXPECT_EQ(t->LBL(vlv::Elevation)->text(), "Elevation:");
  EXPECT_TRUE(t->DAT(vlv::Elevation)->isEnabled());
  t->Set_Patm(0);
  EXPECT_FALSE(t->DAT(vlv::Elevation)->isEnabled());
  EXPECT_FALSE(t->UNIT_LST(vlv::Elevation)->isEnabled());
}

// ---- Fitting Values ----

TEST_F(Valve_Fitting_Screens, FittingCalculatesWithItsEquivalentPipe) {
  CalcFitting* s = Fill(Fitting_Screen());
  EXPECT_EQ(s->DAT(ftg::Equivalent_Length)->text(), "5.200");
  // The equation list offers no equation the fitting cannot be (AGA-Full, Colebrook,
  // Darcy-Weisbach), and starts with AGA-Partial.
  EXPECT_EQ(s->DAT_LST(ftg::Equation)->itemText(0), "AGA-Partial");
  for (int code : {10, 14, 34}) EXPECT_EQ(s->DAT_LST(ftg::Equation)->findData(code), -1) << code;
  EXPECT_EQ(s->DAT_LST(ftg::Equation)->count(), 20);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_NEAR(s->DAT(ftg::Pipe_Length)->text().toDouble(), 5.2, 0.002);
  EXPECT_EQ(s->DAT(ftg::Pressure_Drop)->text(), "0.100 Psi");
  EXPECT_EQ(s->UNITS(ftg::Pipe_Length)->text(), "Feet");
  const std::string report = Report_Text(s, "fitting.pdf");
  for (const char* part : {"Fitting Values Calculation", "Equivalent Length", "Equivalent Pipe Size", "2 STL SCH40",
                           "The Flow Rate value was calculated.", "Fitting Description - Long radius elbow",
                           "Flow Equation - ", "Velocity Limit", "Elevation"})
    EXPECT_NE(report.find(part), std::string::npos) << part << " in " << report;
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Valve_Fitting_Screens, FittingMessages) {
  CalcFitting* s = Fill(Fitting_Screen());
  // A typed code no fitting has is refused on its list.
  s->DAT_LST(ftg::Fitting)->setFocus();
  s->DAT_LST(ftg::Fitting)->lineEdit()->selectAll();
  QTest::keyClicks(s->DAT_LST(ftg::Fitting)->lineEdit(), "NO SUCH");
  EXPECT_EQ(s->DAT(ftg::Equivalent_Length)->text(), "Not Found");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Invalid Size/Type Code. Select Another And Retry...");
  EXPECT_TRUE(s->DAT_LST(ftg::Fitting)->hasFocus() || s->DAT_LST(ftg::Fitting)->lineEdit()->hasFocus());
  EXPECT_EQ(s->DAT(ftg::Equivalent_Length)->text(), "Not Found");
  // A pipe no table has: the fitting's results stand, the equivalent length does not.
  Select_List_Text(s->DAT_LST(ftg::Fitting), "EX 2 TEE RUN");
  EXPECT_EQ(s->DAT(ftg::Equivalent_Length)->text(), "3.400");
  s->LST(ftg::Pipe)->setEditable(true);
  s->LST(ftg::Pipe)->setEditText("NO PIPE");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Error Calculating Equivalent Length");
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_FALSE(s->DAT(ftg::Pressure_Drop)->text().isEmpty());
  EXPECT_FALSE(s->DAT(ftg::Velocity)->text().isEmpty());
  EXPECT_TRUE(s->DAT(ftg::Pipe_Length)->text().isEmpty());
  const std::string report = Report_Text(s, "no_pipe.pdf");
  EXPECT_EQ(report.find("Fitting Description"), std::string::npos) << "a row without a description";
}

TEST_F(Valve_Fitting_Screens, FittingFilesOfEveryVersion) {
  CalcFitting* s = Fill(Fitting_Screen());
  s->Notes = {"Elbow", "P-2", "A. Engineer", "B. Reviewer", "Notes"};
  const std::string path = dir.File("files/f.fit");
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcFitting* t = Fitting_Screen();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->DAT_LST(ftg::Fitting)->currentText(), "EX 2 ELL 90");
  EXPECT_EQ(t->DAT(ftg::Equivalent_Length)->text(), "5.200");
  EXPECT_EQ(t->DAT_LST(ftg::Equation)->currentText(), "IGT-Improved");
  EXPECT_EQ(t->LST(ftg::Pipe)->currentText(), "2 STL SCH40");
  EXPECT_EQ(t->Solve_For_Index, 1);
  EXPECT_EQ(t->Screen_Gas_Record, s->Screen_Gas_Record);
  EXPECT_EQ(t->Notes, s->Notes);

  // Version 5.0 names its equation; one this screen does not offer takes the first.
  CalcFitting* old = Fitting_Screen();
  ASSERT_TRUE(old->Read_Calc_File(Fixture("kx50.fit")));
  EXPECT_EQ(old->DAT_LST(ftg::Equation)->currentText(), "IGT-Improved");
  EXPECT_EQ(old->LST(ftg::Pipe)->currentText(), "2 STL SCH40");
  EXPECT_EQ(old->Notes.Reviewed_By, "B. Reviewer");
  std::string bytes = test::Read_Bytes(Fixture("kx50.fit"));
  bytes.replace(bytes.find("IGT-Improved"), 12, "AGA-Full");
  test::Write_Bytes(path, bytes);
  ASSERT_TRUE(old->Read_Calc_File(path));
  EXPECT_EQ(old->DAT_LST(ftg::Equation)->currentText(), "AGA-Partial");

  // Version 4.0: solved quantity 0 is the flow; no gas block, no project texts.
  CalcFitting* oldest = Fitting_Screen();
  oldest->Screen_Gas_Record = Gas();
  oldest->Notes.Project_ID = "P-9";
  ASSERT_TRUE(oldest->Read_Calc_File(Fixture("kx40.fit")));
  EXPECT_EQ(oldest->Solve_For_Index, 1);
  EXPECT_TRUE(oldest->CALC(ftg::Flow)->font().underline());
  EXPECT_EQ(oldest->DAT_LST(ftg::Equation)->currentText(), "Weymouth");
  EXPECT_EQ(oldest->DAT(ftg::Flow)->text(), "25000.000");
  EXPECT_EQ(oldest->DAT(ftg::Temperature)->text(), "60.00");
  EXPECT_EQ(oldest->UNIT_LST(ftg::Equivalent_Length)->currentText(), "Feet");
  EXPECT_EQ(oldest->Notes.Calc_Title, "An old fitting");
  EXPECT_EQ(oldest->Notes.Project_ID, "");
  EXPECT_EQ(oldest->Screen_Gas_Record, Gas());
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// The atmosphere is the site's whatever unit a pressure is typed in: the shipped sample asked
// with its pressures typed as their absolute equivalents (beside the new install's 14.732 psia)
// gives the sample's answer.
TEST_F(Valve_Fitting_Screens, AbsolutePressuresAskTheSampleAgain) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  // 10 to 9.9 psig through the elbow; Mueller's low-pressure form holds the atmosphere in its
  // coefficient.
  for (const char* equation : {"Weymouth", "Mueller-LP"}) {
    const test::Asked_Both_Ways row{std::string("Flow Through A 2 Inch Elbow by ") + equation, "CalcFitting",
                                    {{{Role::DAT_LST, ftg::Equation}, equation}},
                                    {{{Role::UNIT_LST, ftg::Inlet_Pressure}, "Psi (Abs)"}, {{Role::DAT, ftg::Inlet_Pressure}, "24.73179"}, {{Role::DAT, ftg::Outlet_Pressure}, "24.63179"}},
                                    {{Role::DAT, ftg::Flow}, {Role::DAT, ftg::Pressure_Drop}, {Role::DAT, ftg::Velocity}, {Role::DAT, ftg::Pipe_Length}}};
    test::Expect_Same_Answer(row, messenger);
  }
}

}  // namespace
}  // namespace kx
