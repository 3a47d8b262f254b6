// The pipe stress screens as an engineer uses them: each opened from its Pipe menu entry,
// calculated from typed values, saved and reopened in every file version, printed, and Total
// Pipe Stress taking the hoop, bending and thermal stresses back from their own screens.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/screens/pipe_design_screens.h"
#include "design/screens/stress_screens.h"
#include "design/ui/design_screen_fixture.h"
#include "report/ui/report_ui_support.h"
#include "support/apply_wait_test.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/share_rows.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
#include "utilities/engine/select_data.h"
#include "utilities/screens/select_data.h"

namespace kx {
namespace {

std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "design" / "fixtures" / name).string();
}

std::vector<std::string> Lines_Of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(bytes);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class Stress_Screens : public test::Design_Screen_Test {
 protected:
  std::vector<Pipe_Record> Pipes() const override { return {test::Listed_Pipe("6 STD", "Steel - Carbon", "6", 6.625f, 0.28f)}; }
  static void Type(QLineEdit* field, const char* text) {
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
  }
};

// 12.75 by 0.375 in steel of 490 lbf/cf in fresh water: it floats.
CalcBuoyancy* Fill_Buoyancy(CalcBuoyancy* s) {
  Select_List_Text(s->UNIT_LST(0), "Inches");
  Select_List_Text(s->UNIT_LST(2), "Lbf/cf");
  Select_List_Text(s->UNIT_LST(100), "Lbf/ft");
  s->DAT_LST(0)->setEditText("12.75");
  s->DAT(1)->setText("0.375");
  s->DAT(2)->setText("490");
  s->DAT_LST(3)->setCurrentIndex(0);
  return s;
}

CalcHoopStress* Fill_Hoop(CalcHoopStress* s) {
  s->LST(0)->setCurrentIndex(1);
  Select_List_Text(s->UNIT_LST(0), "Inches");
  for (int i : {2, 3, 4}) Select_List_Text(s->UNIT_LST(i), "Psi");
  s->DAT_LST(0)->setEditText("20");
  s->DAT(1)->setText("0.25");
  s->DAT(2)->setText("1000");
  s->DAT(4)->setText("52000");
  QTest::mouseClick(s->CALC(3), Qt::LeftButton);
  QTest::mouseClick(s->CALC(5), Qt::LeftButton);
  return s;
}

TEST_F(Stress_Screens, HoopStressWorkedCaseFileAndReport) {
  CalcHoopStress* s = Fill_Hoop(Open<CalcHoopStress>(34));
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(3)->text(), "40000.000");
  EXPECT_EQ(s->DAT(5)->text(), "76.923");
  EXPECT_TRUE(s->DAT(5)->styleSheet().contains("red"));
  EXPECT_EQ(s->DAT(100)->text(), "12000.000");
  EXPECT_EQ(s->DAT(102)->text(), "20000.000");
  EXPECT_EQ(s->DAT(101)->text(), "1000.000");
  EXPECT_EQ(s->UNITS(101)->text(), "Psi");

  const std::string path = dir.File("files/line.hop");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::vector<std::string> lines = Lines_Of(test::Read_Bytes(path));
  ASSERT_GE(lines.size(), 32u);
  EXPECT_EQ(lines[0], "KX51_HOP");
  EXPECT_EQ(lines[2], " 102 ");
  EXPECT_EQ(lines[3], " 5 ");
  EXPECT_EQ(lines[13], ".25");
  EXPECT_EQ(lines[18], "20");
  EXPECT_EQ(lines[23], " 1 ");  // the method
  EXPECT_EQ(lines[24], " 3 ");
  EXPECT_EQ(lines[25], " 5 ");
  EXPECT_EQ(lines[26], " 0 ");  // the apply option

  CalcHoopStress* t = Open<CalcHoopStress>(34);
  QTest::mouseClick(t->CALC(0), Qt::LeftButton);
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->Solve_For_Index, 3);
  EXPECT_EQ(t->Solve_For_Index_2, 5);
  EXPECT_EQ(t->DAT(3)->text(), "40000.000");
  EXPECT_EQ(t->DAT(100)->text(), "");

  const std::string pdf = dir.File("hoop.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("Hoop Stress Calculation"), std::string::npos);
  EXPECT_NE(text.find("The Hoop Stress value was calculated."), std::string::npos);
  EXPECT_NE(text.find("outside diameter value"), std::string::npos);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// A pressure typed "1,000" is refused on its field, and the last case's 40000.000 and 76.923 no
// longer stand beside it as its answers; a value the user typed where nothing was calculated
// stays for when another quantity is solved for.
TEST_F(Stress_Screens, HoopStressRefusalClearsTheLastAnswers) {
  CalcHoopStress* s = Fill_Hoop(Open<CalcHoopStress>(34));
  Calculate(s);
  ASSERT_EQ(s->DAT(3)->text(), "40000.000");
  s->DAT(2)->setText("1,000");
  messenger.Clear();
  Calculate(s);
  EXPECT_FALSE(s->Results_Shown);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Unacceptable Gauge Pressure Value...");
  EXPECT_EQ(s->DAT(3)->text(), "") << "the last hoop stress beside the refused pressure";
  EXPECT_EQ(s->DAT(5)->text(), "") << "the last percent SMYS beside the refused pressure";
  s->DAT(3)->setText("30000");
  s->DAT(2)->setText("1,000");
  Calculate(s);
  EXPECT_EQ(s->DAT(3)->text(), "30000") << "a typed value is no answer to clear";
}

TEST_F(Stress_Screens, HoopStressOlderVersionsRemapTheirUnknowns) {
  CalcHoopStress* s = Open<CalcHoopStress>(34);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.hop")));
  EXPECT_EQ(s->Solve_For_Index, 1) << "code 2 of KX40_HOP is the wall";
  EXPECT_EQ(s->Solve_For_Index_2, 5);
  EXPECT_EQ(s->DAT(4)->text(), "35000") << "the SMYS as stored";
  EXPECT_EQ(s->LST(0)->currentText().toStdString(), "Based On Outside Diameter Value (Traditional Industry)");
  EXPECT_EQ(s->DAT(3)->text(), "0.0");
  EXPECT_EQ(s->DAT(2)->text(), "720");
  EXPECT_EQ(s->UNIT_LST(2)->currentText(), "Psi");
  EXPECT_EQ(s->Notes.Calc_Title, "Older hoop");
  EXPECT_TRUE(s->Notes.Project_ID.empty());

  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx20.hop")));
  EXPECT_EQ(s->Solve_For_Index, 3);
  EXPECT_EQ(s->DAT_LST(0)->currentText(), "12.750");
  EXPECT_EQ(s->Notes.Calc_Title, "Older hoop") << "a KX20_HOOP file keeps the title";

  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.hop")));
  EXPECT_EQ(s->DAT(1)->text(), "0.280");
  EXPECT_EQ(s->DAT(2)->text(), "720.00");
  EXPECT_EQ(s->DAT_LST(0)->currentText(), "6.625");
  EXPECT_EQ(s->Solve_For_Index, 3);
  EXPECT_EQ(s->Notes.Reviewed_By, "You");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
}

TEST_F(Stress_Screens, HoopStressTableWallLocksAndTheDiameterUnknownDisablesPickers) {
  CalcHoopStress* s = Open<CalcHoopStress>(34);
  Select_List_Text(s->UNIT_LST(0), "Inches");
  ASSERT_TRUE(Select_List_Text(s->DAT_LST(0), "6 STD"));
  emit s->DAT_LST(0)->activated(s->DAT_LST(0)->currentIndex());
  EXPECT_EQ(s->DAT(1)->text(), "0.280");
  EXPECT_TRUE(s->DAT(1)->isReadOnly());
  QTest::mouseClick(s->CALC(0), Qt::LeftButton);
  EXPECT_FALSE(s->CMD(hoop::Select_Pipe)->isEnabled());
  EXPECT_FALSE(s->CMD(hoop::Select_SMYS)->isEnabled());
  EXPECT_FALSE(s->DAT(1)->isReadOnly());
}

// A 20 ft span of 6.625 by 0.28 in steel, pinned at both ends, solved for its bending stress.
CalcBendStress* Fill_Bending(CalcBendStress* s) {
  Select_List_Text(s->UNIT_LST(0), "Inches");
  s->DAT_LST(0)->setEditText("6.625");
  s->DAT(1)->setText("0.28");
  s->DAT(12)->setText("490");
  Select_List_Text(s->UNIT_LST(12), "Lbf/cf");
  s->DAT(2)->setText("20");
  Select_List_Text(s->UNIT_LST(2), "Feet");
  Select_List_Text(s->UNIT_LST(3), "Lbf/ft");
  Select_List_Text(s->LST(6), "Pinned - No Movement With Rotation");
  Select_List_Text(s->LST(7), "Pinned - No Movement With Rotation");
  s->DAT(8)->setText("29000");
  Select_List_Text(s->UNIT_LST(8), "Ksi");
  s->DAT(9)->setText("35000");
  Select_List_Text(s->UNIT_LST(9), "Psi");
  QTest::mouseClick(s->CALC(10), Qt::LeftButton);
  return s;
}

TEST_F(Stress_Screens, BendingStressFileBeginsWithoutRevisionAndOlderFileIsSteel) {
  CalcBendStress* s = Fill_Bending(Open<CalcBendStress>(32));
  Select_List_Text(s->UNIT_LST(104), "Inches");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(107)->text(), "379.842 Lbf - 18.992 Lbf/ft");
  EXPECT_EQ(s->UNITS(4)->text(), "Lbf");
  EXPECT_EQ(s->UNITS(101)->text(), "Ft-Lbf");

  const std::string path = dir.File("files/span.bnd");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::vector<std::string> lines = Lines_Of(test::Read_Bytes(path));
  EXPECT_EQ(lines[0], "KX50_BND");
  EXPECT_EQ(lines[1], " 107 ");
  EXPECT_EQ(lines[2], " 19 ");
  EXPECT_EQ(lines.size(), 58u);
  EXPECT_EQ(lines[41], "6.625");
  EXPECT_EQ(lines[42], "Pinned - No Movement With Rotation");

  CalcBendStress* t = Open<CalcBendStress>(32);
  ASSERT_TRUE(t->Read_Calc_File(Fixture("kx40.bnd")));
  EXPECT_EQ(t->DAT(12)->text(), "490");
  EXPECT_EQ(t->UNIT_LST(12)->currentText(), "Lbf/cf");
  EXPECT_EQ(t->Solve_For_Index, 10) << "5 of KX40_BND is the bending stress";
  EXPECT_EQ(t->Solve_For_Index_2, 11);
  EXPECT_EQ(t->DAT(8)->text(), "29000");
  Calculate(t);
  ASSERT_TRUE(t->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(t->DAT(107)->text(), "379.842 Lbf - 18.992 Lbf/ft");
  // A pipe of the table brings its wall, locked, and recalculates the current results.
  t->DAT(1)->setText("0.5");
  ASSERT_TRUE(Select_List_Text(t->DAT_LST(0), "6 STD"));
  emit t->DAT_LST(0)->activated(t->DAT_LST(0)->currentIndex());
  EXPECT_EQ(t->DAT(1)->text(), "0.280");
  EXPECT_TRUE(t->DAT(1)->isReadOnly());
  EXPECT_EQ(t->DAT(107)->text(), "379.842 Lbf - 18.992 Lbf/ft");
  EXPECT_TRUE(t->CMD(bend::Select_Pipe)->isEnabled());
}

// A file naming a table pipe beside another wall opens showing the table's wall, the one its
// calculation takes: what is shown is what is calculated, in the file's diameter unit too.
TEST_F(Stress_Screens, BendingFileOfATablePipeShowsTheTablesWall) {
  CalcBendStress* s = Fill_Bending(Open<CalcBendStress>(32));
  ASSERT_TRUE(Select_List_Text(s->DAT_LST(0), "6 STD"));
  emit s->DAT_LST(0)->activated(s->DAT_LST(0)->currentIndex());
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const QString weight = s->DAT(107)->text();
  for (const char* unit : {"Inches", "cm"}) {
    Select_List_Text(s->UNIT_LST(0), unit);
    s->DAT(1)->setText("0.5");  // as a file written with another wall holds it
    const std::string path = dir.File(std::string("files/table pipe ") + unit + ".bnd");
    ASSERT_TRUE(s->Save_Calc_File(path));
    ASSERT_EQ(Lines_Of(test::Read_Bytes(path))[31], ".5");
    CalcBendStress* t = Open<CalcBendStress>(32);
    ASSERT_TRUE(t->Read_Calc_File(path));
    EXPECT_EQ(t->DAT(1)->text().toStdString(), Format_Value(0.28 / Get_Unit_Factor("DUS", unit), 3)) << unit;
    EXPECT_TRUE(t->DAT(1)->isReadOnly());
    Calculate(t);
    EXPECT_EQ(t->DAT(107)->text(), weight) << unit;
  }
}

TEST_F(Stress_Screens, BendingFailedSolveShowsErrorAndDoesNotCountAsCalculated) {
  CalcBendStress* s = Open<CalcBendStress>(32);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.bnd")));
  QTest::mouseClick(s->CALC(3), Qt::LeftButton);  // the uniform load
  s->DAT(4)->setText("50000");
  s->DAT(5)->setText("10");
  s->DAT(10)->setText("20000");
  Calculate(s);
  EXPECT_EQ(s->DAT(3)->text(), "Error");
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(messenger.Last().text, "Error Calculating Underlined Value - Check For Valid Data Values...");
  EXPECT_FALSE(s->DAT(105)->text().isEmpty()) << "the other results still show";
}

// A wall of 2800 in on the 6.625 in span was shown as a result, with negative reactions and
// moments: the wall is refused, the focus on it, and the results stay cleared.
TEST_F(Stress_Screens, BendingRefusesAWallThatLeavesNoBore) {
  CalcBendStress* s = Open<CalcBendStress>(32);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.bnd")));
  s->DAT(1)->setText("2800");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Wall Thickness Value...");
  EXPECT_EQ(QApplication::focusWidget(), s->DAT(1));
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->DAT(100)->text().isEmpty());
  EXPECT_TRUE(s->DAT(105)->text().isEmpty());
  s->DAT(1)->setText("0.28");
  Calculate(s);
  EXPECT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(107)->text(), "379.842 Lbf - 18.992 Lbf/ft");
}

CalcThermal* Fill_Thermal(CalcThermal* s) {
  Select_List_Text(s->UNIT_LST(0), "Feet");
  Select_List_Text(s->UNIT_LST(1), "Inches");
  Select_List_Text(s->UNIT_LST(2), "In/in-F");
  Select_List_Text(s->UNIT_LST(3), "Fahrenheit");
  Select_List_Text(s->UNIT_LST(5), "Psi");
  Select_List_Text(s->UNIT_LST(7), "Ksi");
  const int decimals[] = {0, 2, 8, 1, 1, 0, 2, 0};
  for (int i = 0; i <= 7; ++i) s->Field_Decimals[static_cast<size_t>(i)] = static_cast<std::int16_t>(decimals[i]);
  s->Field_Decimals[100] = 0;
  s->DAT(0)->setText("150");
  s->DAT(2)->setText(".0000062");
  s->DAT(3)->setText("70");
  s->DAT(4)->setText("-15");
  s->DAT(5)->setText("35000");
  s->DAT(7)->setText("30000");
  QTest::mouseClick(s->CALC(1), Qt::LeftButton);
  QTest::mouseClick(s->CALC(6), Qt::LeftButton);
  return s;
}

TEST_F(Stress_Screens, ThermalSampleFileByteForByte) {
  CalcThermal* s = Fill_Thermal(Open<CalcThermal>(38));
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(1)->text(), "-0.95");
  EXPECT_EQ(s->DAT(100)->text(), "15810 Psi");
  EXPECT_EQ(s->DAT(6)->text(), "45.17");
  const std::string path = dir.File("files/sample.exp");
  ASSERT_TRUE(s->Save_Calc_File(path));
  std::string expected;
  for (const char* line : {"KX50_EXP", Title_Revision.c_str(), " 100 ", " 7 ", " 0 ", " 2 ", " 8 ", " 1 ", " 1 ",
                           " 0 ", " 2 ", " 0 ", " 0 ", "150", "-.95", ".0000062", "70", "-15", "35000", "45.17",
                           "30000", "Feet", "Inches", "In/in-F", "Fahrenheit", "Psi", "Ksi", " 1 ", " 6 ", "", "", "",
                           "", ""})
    expected += std::string(line) + "\r\n";
  EXPECT_EQ(test::Read_Bytes(path), expected);

  CalcThermal* t = Open<CalcThermal>(38);
  ASSERT_TRUE(t->Read_Calc_File(Fixture("kx40.exp")));
  EXPECT_EQ(t->Solve_For_Index, 1);
  EXPECT_EQ(t->DAT(5)->text(), "35000");
  EXPECT_EQ(t->DAT(1)->text(), "-0.95");
  Calculate(t);
  ASSERT_TRUE(t->Results_Shown) << messenger.Last().text;
}

TEST_F(Stress_Screens, TotalStressTypingClearsAndOlderCodesReadAsRestrained) {
  CalcTotalStress* s = Open<CalcTotalStress>(39);
  s->LST(0)->setCurrentIndex(0);
  s->LST(1)->setCurrentIndex(0);
  for (int i : {4, 9}) Select_List_Text(s->UNIT_LST(i), "Psi");
  Select_List_Text(s->UNIT_LST(10), "Fahrenheit");
  const char* values[][2] = {{"9", "2550"}, {"1", "765"}, {"2", "7230"}, {"3", "0"}, {"0", "15810"}, {"10", "80"}, {"4", "35000"}};
  for (auto& v : values) s->DAT(std::atoi(v[0]))->setText(v[1]);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(100)->text(), "23805.000");
  EXPECT_EQ(s->DAT(103)->text(), "31500.000");
  s->Inputs_Changed = false;
  Type(s->DAT(2), "7000");
  EXPECT_FALSE(s->Results_Shown) << "typing makes the results stale";
  EXPECT_TRUE(s->DAT(100)->text().isEmpty());
  EXPECT_TRUE(s->Inputs_Changed);

  // The pressure stress label toggles; a file saved without method or duration (-1) opens
  // with the restrained method and Long Duration.
  QTest::mouseClick(s->CALC(1), Qt::LeftButton);
  EXPECT_EQ(s->Solve_For_Index, 1);
  QTest::mouseClick(s->CALC(1), Qt::LeftButton);
  EXPECT_EQ(s->Solve_For_Index, -1);
  s->LST(0)->setCurrentIndex(-1);
  s->LST(1)->setCurrentIndex(-1);
  const std::string path = dir.File("files/none.tls");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::vector<std::string> lines = Lines_Of(test::Read_Bytes(path));
  EXPECT_EQ(lines[35], "-1 ");
  EXPECT_EQ(lines[36], "-1 ");
  CalcTotalStress* t = Open<CalcTotalStress>(39);
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(Get_List_Data(t->LST(0)), 0);
  EXPECT_EQ(t->LST(1)->currentText(), "Long Duration");
  // Unrestrained: the thermal row is hidden and a value left in it takes no part.
  Calculate(t);
  ASSERT_TRUE(t->Results_Shown) << messenger.Last().text;
  t->LST(0)->setCurrentIndex(1);
  EXPECT_FALSE(t->Results_Shown) << "a new method clears the results";
  EXPECT_FALSE(t->DAT(0)->isVisible());
  t->DAT(0)->setText("-5");
  Calculate(t);
  EXPECT_TRUE(t->Results_Shown) << messenger.Last().text;
}

TEST_F(Stress_Screens, TotalStressTakesValuesFromTheOtherScreens) {
  CalcTotalStress* s = Open<CalcTotalStress>(39);
  s->LST(0)->setCurrentIndex(0);
  Select_List_Text(s->UNIT_LST(9), "Psi");
  // Bending: "15" in Ksi comes back as 15000 psi.
  test::When_Apply_Waits([this] {
    CalcBendStress* b = Default_Bend_Stress();
    Keep(b);
    EXPECT_EQ(b->Command_Button(Command::Close)->text(), "&Apply...");
    EXPECT_EQ(b->Solve_For_Index, 10);
    Select_List_Text(b->UNIT_LST(9), "Ksi");
    b->DAT(10)->setText("15");
    QTest::mouseClick(b->Command_Button(Command::Close), Qt::LeftButton);
  });
  QTest::mouseClick(s->CMD(total_stress::Find_Bending), Qt::LeftButton);
  EXPECT_EQ(s->DAT(2)->text(), "15000.000");
  EXPECT_EQ(Bending_Apply_Flag(), 0);

  // Hoop: its hoop stress and the restrained longitudinal stress; a second "?" during the
  // wait is refused rather than nested.
  test::When_Apply_Waits([this, s] {
    CalcHoopStress* h = Default_Hoop_Stress();
    Keep(h);
    EXPECT_TRUE(h->OPT(0)->isVisible());
    Fill_Hoop(h);
    QTest::mouseClick(h->CALC(3), Qt::LeftButton);
    Calculate(h);
    s->Calc_Bending();
    EXPECT_EQ(Bending_Apply_Flag(), 0) << "no second wait";
    QTest::mouseClick(h->Command_Button(Command::Close), Qt::LeftButton);
  });
  QTest::mouseClick(s->CMD(total_stress::Find_Hoop), Qt::LeftButton);
  EXPECT_EQ(s->DAT(9)->text(), "40000.000");
  EXPECT_EQ(s->DAT(1)->text(), "12000.000");

  // Thermal closed by its close box: the wait ends and nothing is taken.
  s->DAT(0)->setText("123");
  test::When_Apply_Waits([this] {
    CalcThermal* t = Default_Thermal();
    Keep(t);
    Fill_Thermal(t);
    Calculate(t);
    Frame_Of(t)->close();
  });
  QTest::mouseClick(s->CMD(total_stress::Find_Thermal), Qt::LeftButton);
  EXPECT_EQ(s->DAT(0)->text(), "123");
  EXPECT_EQ(Thermal_Apply_Flag(), 0);
  EXPECT_FALSE(Apply_Wait_Running());
}

// The decimals dialog on a result: Buoyancy's five results take the count together and show
// it at once; Hoop Stress's results go until the next Calculate, while a quantity solved for
// shows its new count at once.
TEST_F(Stress_Screens, ResultDecimalsOfBuoyancyAndHoopStress) {
  test::Scripted_Dialogs dialogs;
  auto decimals = [&](Calc_Screen* s, int dat, int count) {
    dialogs.Answer([count](QDialog&) {
      Decimals_To_Edit() = count;
      Dialog_Flag() = 0;
      return int(QDialog::Accepted);
    });
    s->Edit_Field_Decimals(dat);
  };
  CalcBuoyancy* b = Fill_Buoyancy(Open<CalcBuoyancy>(42));
  Calculate(b);
  ASSERT_TRUE(b->Results_Shown) << messenger.Last().text;
  decimals(b, 101, 1);
  for (size_t i = 100; i <= 104; ++i) EXPECT_EQ(b->Field_Decimals[i], 1) << i;
  EXPECT_TRUE(b->Results_Shown);
  EXPECT_EQ(b->DAT(100)->text(), "49.6");
  EXPECT_EQ(b->DAT(101)->text(), "5.8 Lbf/ft (floats)");

  CalcHoopStress* h = Fill_Hoop(Open<CalcHoopStress>(34));
  Calculate(h);
  ASSERT_TRUE(h->Results_Shown) << messenger.Last().text;
  decimals(h, 100, 1);
  EXPECT_EQ(h->Field_Decimals[100], 1);
  EXPECT_FALSE(h->Results_Shown);
  EXPECT_TRUE(h->DAT(100)->text().isEmpty());
  EXPECT_EQ(h->DAT(3)->text(), "40000.000") << "the field solved for keeps its value";
  Calculate(h);
  decimals(h, 3, 1);
  EXPECT_TRUE(h->Results_Shown);
  EXPECT_EQ(h->DAT(3)->text(), "40000.0");
  EXPECT_EQ(h->DAT(100)->text(), "12000.0");
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Stress_Screens, BuoyancyFluidLineKeepsEntriesAndTypedValuesApart) {
  CalcBuoyancy* s = Fill_Buoyancy(Open<CalcBuoyancy>(42));
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(101)->text(), "5.806 Lbf/ft (floats)");
  const std::string path = dir.File("files/fluid.boy");
  // A pick is minus its place; a typed number (also one typed over a pick) always has a point.
  struct Row {
    int index;
    const char* typed;
    const char* line;
    const char* back;
  } rows[] = {{0, nullptr, " 0 ", "1.00 - Fresh Water"}, {3, nullptr, "-3 ", "1.50 - Mud"},
              {-1, "1.1", " 1.1", "1.100"},                {-1, "0", " 0.0", "0.000"},
              {-1, "-0.5", "-.5", "-0.500"},                {2, "1.3", " 1.3", "1.300"}};
  for (const Row& row : rows) {
    s->DAT_LST(3)->setCurrentIndex(row.index);
    if (row.typed) s->DAT_LST(3)->setEditText(row.typed);
    ASSERT_TRUE(s->Save_Calc_File(path));
    EXPECT_EQ(Lines_Of(test::Read_Bytes(path))[23], row.line);
    CalcBuoyancy* t = Open<CalcBuoyancy>(42);
    ASSERT_TRUE(t->Read_Calc_File(path));
    EXPECT_EQ(t->DAT_LST(3)->currentText().toStdString(), row.back);
  }

  CalcBuoyancy* old4 = Open<CalcBuoyancy>(42);
  ASSERT_TRUE(old4->Read_Calc_File(Fixture("kx40.boy")));
  EXPECT_EQ(old4->DAT_LST(3)->currentText().toStdString(), "1.50 - Mud");
  EXPECT_EQ(old4->DAT(2)->text(), "490");
  ASSERT_TRUE(old4->Read_Calc_File(Fixture("kx30.boy")));
  EXPECT_EQ(old4->DAT_LST(3)->currentText().toStdString(), "1.200");
  EXPECT_EQ(old4->Notes.Calc_Title, "Older buoyancy") << "a version-3 file has no title of its own";
  Calculate(old4);
  ASSERT_TRUE(old4->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(old4->DAT(100)->text(), "18.992");
}

// A fluid line that names no entry of the list (a damaged file): the file opens with the
// notice that it is damaged and no fluid chosen, and the calculation refuses to float the pipe
// in nothing rather than weigh it against a gravity of 0.
TEST_F(Stress_Screens, BuoyancyDamagedFluidLineIsNoticedAndNoFluidIsRefused) {
  CalcBuoyancy* s = Fill_Buoyancy(Open<CalcBuoyancy>(42));
  const std::string path = dir.File("files/damaged.boy");
  ASSERT_TRUE(s->Save_Calc_File(path));
  std::vector<std::string> lines = Lines_Of(test::Read_Bytes(path));
  ASSERT_EQ(lines[23], " 0 ");
  lines[23] = "-99999 ";
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  test::Write_Bytes(path, bytes);

  CalcBuoyancy* t = Open<CalcBuoyancy>(42);
  messenger.Clear();
  EXPECT_FALSE(t->Open_Path(path)) << "a damaged file is never taken as the screen's file";
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(path));
  EXPECT_TRUE(t->Calc_File_Path.empty()) << t->Calc_File_Path;
  EXPECT_EQ(t->DAT_LST(3)->currentText().toStdString(), "");
  EXPECT_EQ(t->DAT(1)->text(), "0.375") << "the rest of the file is read";
  Calculate(t);
  EXPECT_FALSE(t->Results_Shown);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Specific Gravity Value...");
  EXPECT_EQ(t->DAT(101)->text(), "");

  // A file whose fluid is readable opens without the notice.
  messenger.Clear();
  ASSERT_TRUE(t->Save_Calc_File(path));
  ASSERT_TRUE(Fill_Buoyancy(t)->Save_Calc_File(path));
  ASSERT_TRUE(Open<CalcBuoyancy>(42)->Open_Path(path));
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

void Press(QWidget* field, Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(field, Qt::LeftButton, modifiers);
  QTest::mouseRelease(field, Qt::LeftButton, modifiers);
}

// A press on the field with Shift alone opens the field's reference table, as its "?" does,
// but leaves the results to the next Calculate where the "?" recalculates at once; any other
// press, and Shift on another field, opens nothing.
TEST_F(Stress_Screens, ShiftPressOpensTheFieldsReferencePicker) {
  struct Case {
    const char* screen;
    std::function<Calc_Screen*()> open;
    int kind;    // the reference table
    int button;  // its "?"
  };
  const Case cases[] = {
      {"Buoyancy", [this] { return Fill_Buoyancy(Open<CalcBuoyancy>(42)); }, 5, buoy::Select_Density},
      {"Steel Pipe Design", [this] { return test::Fill_Steel(Open<CalcSDesign>(22)); }, 2, sdesign::Select_SMYS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    test::Scripted_Dialogs dialogs;
    Calc_Screen* s = c.open();
    Calculate(s);
    ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
    const std::string typed = s->DAT(2)->text().toStdString();
    for (Qt::KeyboardModifiers other : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier | Qt::ControlModifier},
                                        Qt::KeyboardModifiers{Qt::ControlModifier}})
      Press(s->DAT(2), other);
    Press(s->DAT(1), Qt::ShiftModifier);
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_TRUE(s->Results_Shown);

    // The picker opens on the field's value and unit; the row picked comes back with the
    // field's decimals and its unit.
    std::string picked, picked_unit;
    auto pick_second_row = [&](QDialog& d) {
      auto& p = static_cast<SelectData&>(d);
      EXPECT_EQ(Selected_Data_Kind(), c.kind);
      EXPECT_EQ(Selected_Data_Value(), s->DAT(2)->text().toStdString());
      EXPECT_EQ(Selected_Data_Unit(), s->UNIT_LST(2)->currentText().toStdString());
      p.show();
      QApplication::processEvents();
      QTableWidget* g = p.GRD();
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 0)).center());
      picked = p.DAT()->text().toStdString();
      picked_unit = p.UNIT_LST()->currentText().toStdString();
      p.CMD(1)->click();
      return p.result();
    };
    dialogs.Answer(pick_second_row);
    Press(s->DAT(2), Qt::ShiftModifier);
    ASSERT_EQ(dialogs.Shown(), std::vector<std::string>{"SelectData"});
    ASSERT_FALSE(picked.empty());
    EXPECT_NE(picked, typed);
    EXPECT_EQ(s->DAT(2)->text().toStdString(), Format_Value(Text_To_Value(picked), s->Decimals_Of(2)));
    EXPECT_EQ(s->UNIT_LST(2)->currentText().toStdString(), picked_unit);
    EXPECT_FALSE(s->Results_Shown) << "the press does not recalculate";
    // The "?" takes the same pick and recalculates.
    dialogs.Answer(pick_second_row);
    s->CMD(c.button)->click();
    EXPECT_TRUE(s->Results_Shown) << messenger.Last().text;
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    test::Cancel_Screens(open_);
    open_.clear();
  }
}

// Shift + press on the bending span's length shows the pipe's weight per foot, with the
// length's decimals, and changes nothing; other presses show nothing.
TEST_F(Stress_Screens, ShiftPressOnTheSpanShowsThePipeWeight) {
  CalcBendStress* s = Fill_Bending(Open<CalcBendStress>(32));
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  Press(s->DAT(2), {});
  Press(s->DAT(2), Qt::ShiftModifier | Qt::AltModifier);
  Press(s->DAT(1), Qt::ShiftModifier);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  Press(s->DAT(2), Qt::ShiftModifier);
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().title, "Pipe Weight...");
  EXPECT_EQ(messenger.Last().buttons, Msg_Buttons::Ok);
  EXPECT_EQ(messenger.Last().text, "18.992 Lb/Ft");  // 6.625 by 0.28 in of 490 lbf/cf
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_EQ(s->DAT(2)->text(), "20");
  s->Field_Decimals[2] = 1;
  Press(s->DAT(2), Qt::ShiftModifier);
  EXPECT_EQ(messenger.Last().text, "19.0 Lb/Ft");
}

// ---- sharing the pipe group's values -------------------------------------------------------

using test::Share_Row;

// What a stress screen publishes when it is left, in the order written (a field written
// twice keeps the later), and takes when it opens beside another screen of the pipe group,
// control by control: the same rows unless `taken` says otherwise.
struct Share_Case {
  const char* screen;
  int menu;
  std::vector<Share_Row> sent;
  std::vector<Share_Row> taken;
};

const Share_Case Stress_Sharing[] = {
    {"CalcHoopStress", 34,
     {{"Code", Role::DAT_LST, hoop::Pipe, "20"}, {"Thickness", Role::DAT, hoop::Wall, "0.25"},
      {"Diameter_Units", Role::UNIT_LST, hoop::Pipe, "Inches"}, {"Inlet_Pressure", Role::DAT, hoop::Pressure, "1000"},
      {"Pressure_Units", Role::UNIT_LST, hoop::Pressure, "Psi"}, {"Hoop_Stress", Role::DAT, hoop::Hoop_Stress, "40"},
      {"Pressure_Units", Role::UNIT_LST, hoop::Hoop_Stress, "Ksi"}, {"SMYS", Role::DAT, hoop::SMYS, "52000"},
      {"SMYS_Units", Role::UNIT_LST, hoop::SMYS, "Psi"}, {"Percent_SMYS", Role::DAT, hoop::Percent_SMYS, "76.9"}},
     // The group's one pressure unit, the hoop stress's, goes to both lists.
     {{"Code", Role::DAT_LST, hoop::Pipe, "20"}, {"Thickness", Role::DAT, hoop::Wall, "0.25"},
      {"Diameter_Units", Role::UNIT_LST, hoop::Pipe, "Inches"}, {"Inlet_Pressure", Role::DAT, hoop::Pressure, "1000"},
      {"Pressure_Units", Role::UNIT_LST, hoop::Pressure, "Ksi"}, {"Hoop_Stress", Role::DAT, hoop::Hoop_Stress, "40"},
      {"Pressure_Units", Role::UNIT_LST, hoop::Hoop_Stress, "Ksi"}, {"SMYS", Role::DAT, hoop::SMYS, "52000"},
      {"SMYS_Units", Role::UNIT_LST, hoop::SMYS, "Psi"}, {"Percent_SMYS", Role::DAT, hoop::Percent_SMYS, "76.9"}}},
    {"CalcBendStress", 32,
     {{"Code", Role::DAT_LST, bend::Pipe, "6.625"}, {"Thickness", Role::DAT, bend::Wall, "0.28"},
      {"Diameter_Units", Role::UNIT_LST, bend::Pipe, "Inches"}, {"Length", Role::DAT, bend::Span, "20"},
      {"Length_Units", Role::UNIT_LST, bend::Span, "Feet"}, {"Elastic_Modulus", Role::DAT, bend::Modulus, "29000"},
      {"Modulus_Units", Role::UNIT_LST, bend::Modulus, "Ksi"}, {"SMYS", Role::DAT, bend::SMYS, "35"},
      {"SMYS_Units", Role::UNIT_LST, bend::SMYS, "Ksi"}, {"Percent_SMYS", Role::DAT, bend::Percent_SMYS, "60"},
      {"Material_Density", Role::DAT, bend::Density, "490"},
      {"Density_Units", Role::UNIT_LST, bend::Density, "Lbf/cf"}},
     {}},
    {"CalcThermal", 38,
     {{"Length", Role::DAT, thermal_exp::Length, "150"}, {"Length_Units", Role::UNIT_LST, thermal_exp::Length, "Feet"},
      {"Inlet_Temperature", Role::DAT, thermal_exp::Install_Temperature, "70"},
      {"Temperature_Units", Role::UNIT_LST, thermal_exp::Install_Temperature, "Fahrenheit"},
      {"Outlet_Temperature", Role::DAT, thermal_exp::Check_Temperature, "-15"},
      {"SMYS", Role::DAT, thermal_exp::SMYS, "35000"},
      {"SMYS_Units", Role::UNIT_LST, thermal_exp::SMYS, "Psi"},
      {"Percent_SMYS", Role::DAT, thermal_exp::Percent_SMYS, "20"},
      {"Elastic_Modulus", Role::DAT, thermal_exp::Modulus, "30000"},
      {"Modulus_Units", Role::UNIT_LST, thermal_exp::Modulus, "Ksi"}},
     {}},
    {"CalcTotalStress", 39,
     {{"Hoop_Stress", Role::DAT, total_stress::Hoop_Stress, "40000"},
      {"Pressure_Units", Role::UNIT_LST, total_stress::Hoop_Stress, "Psi"},
      {"Inlet_Temperature", Role::DAT, total_stress::Temperature, "70"},
      {"Temperature_Units", Role::UNIT_LST, total_stress::Temperature, "Fahrenheit"},
      {"SMYS", Role::DAT, total_stress::SMYS, "52"}, {"SMYS_Units", Role::UNIT_LST, total_stress::SMYS, "Ksi"}},
     {}},
    {"CalcBuoyancy", 42,
     {{"Code", Role::DAT_LST, buoy::Pipe, "12.75"}, {"Thickness", Role::DAT, buoy::Wall, "0.375"},
      {"Diameter_Units", Role::UNIT_LST, buoy::Pipe, "Inches"}, {"Material_Density", Role::DAT, buoy::Density, "490"},
      {"Density_Units", Role::UNIT_LST, buoy::Density, "Lbf/cf"}},
     {}},
};

// Leaving a stress screen empties the pipe block and writes its own fields; a stress screen
// opened beside another screen of the group takes them back into the same controls, and
// keeps its own where the block has nothing.
TEST_F(Stress_Screens, SharingSendsAndTakesThePipeFieldsTheScreensDeclare) {
  Pref_Options()[2] = 1;
  // Two screens of the group stay open, so that each new one takes the block; they publish
  // nothing themselves.
  for (int host : {34, 42}) Open(host)->Cancel_Pressed = true;
  for (const Share_Case& c : Stress_Sharing) {
    SCOPED_TRACE(c.screen);
    Clear_Shared(1);
    Calc_Screen* from = Open(c.menu);
    test::Fill_Share_Controls(from, c.sent);
    Shared_Values(1)["Flow_Rate"] = "a value of another screen";
    from->Form_Deactivate();
    test::Expect_Shared_Block(1, c.sent);
    from->Cancel_Pressed = true;

    Reset_Share_Source();
    const std::vector<Share_Row>& taken = c.taken.empty() ? c.sent : c.taken;
    Calc_Screen* to = Open(c.menu);
    to->Cancel_Pressed = true;
    test::Expect_Share_Controls(to, taken);
    for (const Share_Row& r : taken) Shared_Values(1)[r.field].clear();
    Calc_Screen* unchanged = Open(c.menu);
    unchanged->Cancel_Pressed = true;
    for (const Share_Row& r : taken) {
      if (r.role != Role::UNIT_LST) {
        EXPECT_EQ(Control_Text(Find_Control(unchanged, r.role, r.index)), "") << r.field;
      }
    }
  }
  Pref_Options()[2] = 0;
}

// The taking rules beyond a field into its control: a table pipe brings its own wall, locked;
// a typed size the shared wall; the thermal screen's outlet temperature falls back on the
// inlet temperature.
TEST_F(Stress_Screens, SharedPipesAndTemperaturesTakenByTheirRules) {
  Pref_Options()[2] = 1;
  for (int host : {34, 42}) Open(host)->Cancel_Pressed = true;
  auto block = [](std::initializer_list<std::pair<const char*, const char*>> fields) {
    Clear_Shared(1);
    for (auto [field, value] : fields) Shared_Values(1)[field] = value;
    Reset_Share_Source();
  };
  // Each screen shows its diameter unit before it takes the block, as a new one or one with
  // last inputs does: no unit change follows the shared wall.
  for (int menu : {34, 32, 42, 22}) {  // hoop, bending, buoyancy, steel pipe design
    SCOPED_TRACE(menu);
    block({{"Code", "6 STD"}, {"Thickness", "0.5"}, {"Diameter_Units", "Inches"}});
    Calc_Screen* table = Open(menu);
    table->Cancel_Pressed = true;
    EXPECT_EQ(table->DAT_LST(0)->currentText(), "6 STD");
    EXPECT_EQ(table->DAT(1)->text(), "0.280") << "the table's wall, not the one shared";
    EXPECT_TRUE(table->DAT(1)->isReadOnly());
    block({{"Code", "6.625"}, {"Thickness", "0.5"}, {"Diameter_Units", "Inches"}});
    Calc_Screen* typed = Open(menu);
    typed->Cancel_Pressed = true;
    EXPECT_EQ(typed->DAT_LST(0)->currentText(), "6.625");
    EXPECT_EQ(typed->DAT(1)->text(), "0.5");
    EXPECT_FALSE(typed->DAT(1)->isReadOnly());
  }
  block({{"Inlet_Temperature", "70"}, {"Temperature_Units", "Fahrenheit"}});
  Calc_Screen* thermal = Open(38);
  thermal->Cancel_Pressed = true;
  EXPECT_EQ(thermal->DAT(3)->text(), "70");
  EXPECT_EQ(thermal->DAT(4)->text(), "70") << "no outlet temperature shared: the inlet's";
  EXPECT_EQ(thermal->UNITS(4)->text(), "Fahrenheit");
  Pref_Options()[2] = 0;
}

}  // namespace
}  // namespace kx
