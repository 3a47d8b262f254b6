// The steel and plastic pipe design screens as an engineer uses them: opened from the Pipe
// menu, designed by each code, saved and reopened in every file version, printed, borrowed in
// apply mode for a design pressure; and the polyethylene temperature adjustment window.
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
#include <fstream>
#include <sstream>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_docs.h"
#include "common/globals.h"
#include "design/engine/pe_temp_adj_calc.h"
#include "design/engine/pipe_design.h"
#include "design/engine/plastic_design_calc.h"
#include "design/screens/calc_petadj.h"
#include "design/screens/pipe_design_screens.h"
#include "design/ui/design_screen_fixture.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
#include "utilities/engine/reference_tables.h"
#include "utilities/engine/select_data.h"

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

class Pipe_Design_Screens : public test::Design_Screen_Test {};

using test::Fill_Steel;

TEST_F(Pipe_Design_Screens, SteelDesignWorkedCaseFactorsFileAndReport) {
  CalcSDesign* s = Open<CalcSDesign>(22);
  EXPECT_EQ(s->LST(4)->currentIndex(), -1) << "no design code until one is chosen";
  Fill_Steel(s);
  EXPECT_EQ(s->DAT(101)->text(), "0.500");
  EXPECT_EQ(s->DAT(102)->text(), "1.000");
  EXPECT_EQ(s->DAT(103)->text(), "1.000");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(3)->text(), "686.275");
  EXPECT_EQ(s->DAT(104)->text(), "0.500");

  // Class 2 with an uncased railroad crossing: 0.50; B31.8 Class 1 Division 1 with a cased
  // crossing of an unimproved public road: 0.72.
  Select_List_Text(s->LST(0), "Class 2");
  Select_List_Text(s->LST(1), "Uncased Crossing - Railroad");
  EXPECT_EQ(s->DAT(101)->text(), "0.500");
  Select_List_Text(s->LST(4), "ANSI/ASME B31.8.841.11 - 2007");
  EXPECT_EQ(s->LST(0)->currentText(), "Class 4") << "the code's default class";
  Select_List_Text(s->LST(0), "Class 1, Division 1");
  Select_List_Text(s->LST(1), "Cased crossing - Unimproved public road");
  EXPECT_EQ(s->DAT(101)->text(), "0.720");

  // Factor fields shown without decimals do not change the design, and a factor below 1 shows
  // its first digits rather than a 1 it is not.
  s->Field_Decimals[101] = 0;
  s->Show_Factor(0);
  EXPECT_EQ(s->DAT(101)->text(), "0.72");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(3)->text(), "988.235");  // 2 x 35000 x 0.25 / 12.75 x 0.72

  // A blank wall is written as 0.
  s->DAT(1)->clear();
  const std::string path = dir.File("files/main.spd");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::vector<std::string> lines = Lines_Of(test::Read_Bytes(path));
  ASSERT_GE(lines.size(), 30u);
  EXPECT_EQ(lines[0], "KX50_SPD");
  EXPECT_EQ(lines[2], " 104 ");
  EXPECT_EQ(lines[3], " 3 ");
  EXPECT_EQ(lines[13], "0");
  EXPECT_EQ(lines[16], "12.75");
  EXPECT_EQ(lines[20], " 1 ");
  EXPECT_EQ(lines[21], "\"Class 1, Division 1\"") << "quoted for its comma";
  EXPECT_EQ(lines[22], "Cased crossing - Unimproved public road");
  EXPECT_EQ(lines[25], " 3 ");

  CalcSDesign* t = Open<CalcSDesign>(22);
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->DAT(1)->text(), "0.000");
  EXPECT_EQ(t->LST(1)->currentText(), "Cased crossing - Unimproved public road");
  EXPECT_EQ(t->DAT(101)->text(), "0.72") << "the factor field's decimals come back too";

  // Without a design code (-1) the file reads back with ASME B31.8; its factor lists, saved with
  // nothing chosen, show nothing chosen.
  std::vector<std::string> none = lines;
  none[20] = "-1 ";
  for (int i = 21; i <= 24; ++i) none[static_cast<size_t>(i)] = "";
  std::ofstream(dir.File("files/none.spd"), std::ios::binary) << [&] {
    std::string b;
    for (const auto& l : none) b += l + "\r\n";
    return b;
  }();
  CalcSDesign* fresh = Open<CalcSDesign>(22);
  ASSERT_TRUE(fresh->Read_Calc_File(dir.File("files/none.spd")));
  EXPECT_EQ(Get_List_Data(fresh->LST(4)), 1);
  EXPECT_EQ(fresh->LST(0)->currentIndex(), -1);

  s->Clear_Form();  // an input changed since the calculation
  const std::string pdf = dir.File("steel.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("Steel Pipe Design Formula Calculation"), std::string::npos);
  EXPECT_NE(text.find("Design Factors For Class 1, Division 1 Locations..."), std::string::npos);
  EXPECT_NE(text.find("*** Calculation Not Completed ***"), std::string::npos) << "the wall was changed";
  EXPECT_NE(text.find("ASME B31.8-2007"), std::string::npos);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Pipe_Design_Screens, SteelOlderVersionsAndTableWall) {
  CalcSDesign* s = Open<CalcSDesign>(22);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.spd")));
  EXPECT_EQ(s->DAT(2)->text(), "35000.0") << "the SMYS text as stored";
  EXPECT_EQ(s->DAT(1)->text(), "0.25") << "with the version's decimals";
  EXPECT_EQ(s->LST(0)->currentText(), "Class 3");
  EXPECT_EQ(s->DAT(101)->text(), "0.50");
  EXPECT_EQ(s->Solve_For_Index, 1);
  EXPECT_EQ(s->Notes.Calc_Title, "Older steel design");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx30.spd")));
  EXPECT_EQ(s->DAT_LST(0)->currentText(), "12.75");
  EXPECT_EQ(s->Solve_For_Index, 3);
  EXPECT_EQ(s->LST(2)->currentText(), "API 5L - Seamless");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;

  // A table pipe's wall, locked, follows a change of the diameter unit.
  Select_List_Text(s->UNIT_LST(0), "Inches");
  ASSERT_TRUE(Select_List_Text(s->DAT_LST(0), "12 STD"));
  emit s->DAT_LST(0)->activated(s->DAT_LST(0)->currentIndex());
  EXPECT_EQ(s->DAT(1)->text(), "0.25");
  EXPECT_TRUE(s->DAT(1)->isReadOnly());
  Select_List_Text(s->UNIT_LST(0), "mm");
  EXPECT_EQ(s->DAT(1)->text(), "6.35");
  QTest::mouseClick(s->CALC(0), Qt::LeftButton);
  EXPECT_FALSE(s->CMD(sdesign::Select_Pipe)->isEnabled());
  EXPECT_FALSE(s->CMD(sdesign::Pipe_Info)->isEnabled());
  EXPECT_FALSE(s->DAT(1)->isReadOnly());

  // Clear: ASME B31.8 with its lists, their factors shown, the pressure the unknown.
  Select_List_Text(s->LST(4), "US DOT 192.105 - 2011");
  QTest::mouseClick(s->CMD(7), Qt::LeftButton);
  EXPECT_EQ(Get_List_Data(s->LST(4)), 1);
  EXPECT_GE(s->LST(0)->currentIndex(), 0);
  EXPECT_GE(s->LST(3)->currentIndex(), 0);
  EXPECT_FALSE(s->DAT(101)->text().isEmpty());
  EXPECT_FALSE(s->DAT(103)->text().isEmpty());
  EXPECT_EQ(s->Solve_For_Index, 3);
}

// Apply mode: the designated instance hands its pressure back as shown, unconverted; an empty
// pressure hands back 0; a window closed without Apply ends the wait with nothing.
TEST_F(Pipe_Design_Screens, ApplyModeHandsTheDesignPressureBack) {
  auto borrow = [&](Design_Screen* screen, std::function<void(Design_Screen*)> work) {
    Apply_Value() = 0;
    Apply_Wait() = 1;
    screen->Enter_Apply_Mode();
    // Bound to the screen: a timer that outlives a wait that ended early never touches a
    // screen already closed and deleted.
    QTimer::singleShot(30, screen, [screen, work] { work(screen); });
    return Wait_For_Apply(screen, Apply_Wait());
  };
  CalcSDesign* steel = Default_SDesign();
  Keep(steel);
  EXPECT_TRUE(borrow(steel, [](Design_Screen* s) {
    EXPECT_EQ(s->Command_Button(Command::Close)->text(), "&Apply...");
    EXPECT_EQ(s->Solve_For_Index, 3);
    Select_List_Text(s->UNIT_LST(3), "Kpa");
    s->DAT(3)->setText("75");
    QTest::mouseClick(s->Command_Button(Command::Close), Qt::LeftButton);
  }));
  EXPECT_FLOAT_EQ(Apply_Value(), 75);
  EXPECT_EQ(Apply_Unit(), "kPa");

  CalcPDesign* plastic = Default_PDesign();
  Keep(plastic);
  EXPECT_TRUE(borrow(plastic, [](Design_Screen* s) {
    EXPECT_EQ(s->Solve_For_Index, 5);
    s->DAT(5)->clear();
    QTest::mouseClick(s->Command_Button(Command::Close), Qt::LeftButton);
  }));
  EXPECT_EQ(Apply_Value(), 0);

  CalcPDesign* again = Default_PDesign();
  Keep(again);
  borrow(again, [](Design_Screen* s) {
    s->DAT(5)->setText("60");
    Frame_Of(s)->close();
  });
  EXPECT_EQ(Apply_Value(), 0);
  EXPECT_EQ(Apply_Wait(), 0);
  EXPECT_FALSE(Apply_Wait_Running());
}

TEST_F(Pipe_Design_Screens, PlasticMethodSwitchesAndDefaults) {
  CalcPDesign* s = Open<CalcPDesign>(24);
  Select_List_Text(s->LST(0), "US DOT 192.121 - 2011 - Wall Thickness Method");
  EXPECT_EQ(s->DAT_LST(3)->currentText(), ".32 - Polyethylene");
  EXPECT_EQ(s->Select_Data_Kind(), 11);
  Select_List_Text(s->UNIT_LST(0), "Inches");
  ASSERT_TRUE(Select_List_Text(s->DAT_LST(0), "2 PE SDR11"));
  emit s->DAT_LST(0)->activated(s->DAT_LST(0)->currentIndex());
  EXPECT_EQ(s->DAT(1)->text(), "0.216");
  // The API wall method keeps the pipe; the ratio methods start at 11 and keep a typed ratio.
  Select_List_Text(s->LST(0), "API 15LE - Wall Thickness Method");
  EXPECT_EQ(s->DAT_LST(0)->currentText(), "2 PE SDR11");
  EXPECT_EQ(s->DAT_LST(2)->currentText(), "1.0");
  EXPECT_EQ(s->DAT_LST(3)->currentText(), "1.0");
  Select_List_Text(s->LST(0), "Plastic Pipe Institute");
  EXPECT_EQ(s->DAT_LST(0)->currentText(), "11");
  EXPECT_EQ(s->CALC(0)->text(), "Dimension Ratio:");
  EXPECT_FALSE(s->DAT(1)->isVisibleTo(s));
  EXPECT_FALSE(s->CMD(pdesign::Select_Pipe)->isVisibleTo(s));
  s->DAT_LST(0)->setEditText("13.7");
  Select_List_Text(s->LST(0), "API 15LE - Dimension Ratio Method");
  EXPECT_EQ(s->DAT_LST(0)->currentText(), "13.7");
  Select_List_Text(s->LST(0), "ANSI/ASME B31.8 - 2007");
  EXPECT_EQ(s->DAT_LST(0)->currentText(), "");
  EXPECT_EQ(s->DAT_LST(3)->currentText(), "Thermoplastic");
  EXPECT_EQ(s->Select_Data_Kind(), 12);
  // The design-factor list follows the regulatory code.
  Settings().Regulatory_Code = 3;
  Select_List_Text(s->LST(0), "US DOT 192.121 - 2011 - Dimension Ratio Method");
  EXPECT_EQ(s->DAT_LST(3)->currentText(), ".25 - PE, Wet Natural Gas");
  Settings().Regulatory_Code = 2;
  Select_List_Text(s->LST(0), "US DOT 192.121 - 2011 - Wall Thickness Method");
  EXPECT_EQ(s->DAT_LST(3)->currentText(), ".32");
  // The diameter unknown disables the pipe buttons; the strength unknown its picker.
  QTest::mouseClick(s->CALC(0), Qt::LeftButton);
  EXPECT_FALSE(s->CMD(pdesign::Select_Pipe)->isEnabled());
  EXPECT_FALSE(s->CMD(pdesign::Pipe_Info)->isEnabled());
  QTest::mouseClick(s->CALC(4), Qt::LeftButton);
  EXPECT_FALSE(s->CMD(pdesign::Select_Strength)->isEnabled());
  EXPECT_TRUE(s->CMD(pdesign::Select_Pipe)->isEnabled());
  // Clear: ASME B31.8 with its material type, the design pressure the unknown.
  QTest::mouseClick(s->CMD(7), Qt::LeftButton);
  EXPECT_EQ(s->LST(0)->currentText(), "ANSI/ASME B31.8 - 2007");
  EXPECT_EQ(s->DAT_LST(3)->currentText(), "Thermoplastic");
  EXPECT_EQ(s->Solve_For_Index, 5);
}

TEST_F(Pipe_Design_Screens, PlasticDesignFilesLimitsAndReports) {
  CalcPDesign* s = Open<CalcPDesign>(24);
  Select_List_Text(s->LST(0), "US DOT 192.121 - 2011 - Dimension Ratio Method");
  s->DAT_LST(0)->setEditText("5");
  for (int i : {4, 5}) Select_List_Text(s->UNIT_LST(i), "Psi");
  s->DAT(4)->setText("937.5");
  QTest::mouseClick(s->CALC(5), Qt::LeftButton);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_EQ(s->DAT(5)->text(), "100.000") << "150 psi held to the US DOT maximum";
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().title, "Mervane Warning...");
  messenger.Clear();

  const std::string path = dir.File("files/service.ppd");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::vector<std::string> lines = Lines_Of(test::Read_Bytes(path));
  ASSERT_GE(lines.size(), 25u);
  EXPECT_EQ(lines[0], "KX50_PPD");
  EXPECT_EQ(lines[2], " 5 ");
  EXPECT_EQ(lines[10], "0") << "the hidden wall, empty";
  EXPECT_EQ(lines[13], "\"US DOT 192.121 - 2011 - Dimension Ratio Method\"");
  EXPECT_EQ(lines[14], "\"5\"");
  EXPECT_EQ(lines[16], "\".32 - Polyethylene\"");
  EXPECT_EQ(lines[20], " 5 ");

  CalcPDesign* t = Open<CalcPDesign>(24);
  Select_List_Text(t->LST(0), "Plastic Pipe Institute");
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->LST(0)->currentText(), "US DOT 192.121 - 2011 - Dimension Ratio Method");
  EXPECT_EQ(t->DAT_LST(0)->currentText(), "5");
  EXPECT_EQ(t->DAT(5)->text(), "100.000");
  EXPECT_EQ(t->Solve_For_Index, 5);

  // Older versions over a ratio method keep their diameter: the method is chosen first.
  ASSERT_TRUE(t->Read_Calc_File(Fixture("kx40.ppd")));
  EXPECT_EQ(t->LST(0)->currentText(), "US DOT 192.121 - 2011 - Wall Thickness Method");
  EXPECT_EQ(t->DAT_LST(3)->currentText(), ".32 - Polyethylene");
  EXPECT_EQ(t->DAT_LST(0)->currentText(), "2.375");
  EXPECT_EQ(t->Solve_For_Index, 5);
  EXPECT_EQ(t->Notes.Calc_Title, "Older plastic design");
  Select_List_Text(t->LST(0), "Plastic Pipe Institute");
  ASSERT_TRUE(t->Read_Calc_File(Fixture("kx30.ppd")));
  EXPECT_EQ(t->DAT_LST(0)->currentText(), "2.375");
  EXPECT_EQ(t->DAT(4)->text(), "1600.00") << "with slot 5, as the older file left it";
  Calculate(t);
  ASSERT_TRUE(t->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(t->DAT(5)->text(), "100.00");
  messenger.Clear();

  // A container-volume file heads itself alike: refused by its result bound.
  std::ofstream(dir.File("files/tank.vol"), std::ios::binary) << "KX50_PPD\r\n\r\n 104 \r\n 5 \r\n";
  EXPECT_FALSE(t->Is_Own_File(dir.File("files/tank.vol"), "KX50_PPD"));
  EXPECT_TRUE(t->Is_Own_File(path, "KX50_PPD"));

  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// Each part of `parts` after the one before it in `text`; the first missing part is named.
::testing::AssertionResult In_Order(const std::string& text, const std::vector<std::string>& parts) {
  size_t at = 0;
  for (const std::string& part : parts) {
    const size_t found = text.find(part, at);
    if (found == std::string::npos) return ::testing::AssertionFailure() << "missing or out of order: " << part << "\n" << text;
    at = found + part.size();
  }
  return ::testing::AssertionSuccess();
}

// The report of each method family as the engineer hands it in: the method, the pipe or its
// ratio, the factors under the screen's captions, the comment, how the method calculates and
// its reference; nothing but the method line and the notes before a method is chosen.
TEST_F(Pipe_Design_Screens, PlasticDesignReportOfEachMethodFamily) {
  CalcPDesign* s = Open<CalcPDesign>(24);
  auto print = [&](const char* name) {
    const std::string pdf = dir.File(std::string(name) + ".pdf");
    EXPECT_TRUE(test::Print_To_Pdf(pdf));
    s->Print_Calc();
    return test::Pdf_Text(pdf);
  };
  s->Notes.Notes_Text = "Service to the school";
  std::string text = print("none");
  EXPECT_TRUE(In_Order(text, {"Plastic Pipe Design Calculation", "Calculation Method", "Notes:", "Service to the school"}));
  for (const char* left_out : {"Calculation Notes...", "References:", "Calculations performed"})
    EXPECT_EQ(text.find(left_out), std::string::npos) << left_out;

  Select_List_Text(s->LST(0), "US DOT 192.121 - 2011 - Wall Thickness Method");
  Select_List_Text(s->UNIT_LST(0), "Inches");
  ASSERT_TRUE(Select_List_Text(s->DAT_LST(0), "2 PE SDR11"));
  emit s->DAT_LST(0)->activated(s->DAT_LST(0)->currentIndex());
  for (int i : {4, 5}) Select_List_Text(s->UNIT_LST(i), "Psi");
  s->DAT(4)->setText("1600");
  QTest::mouseClick(s->CALC(5), Qt::LeftButton);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  messenger.Clear();  // the pressure may be held to the code's limit with a warning
  text = print("wall");
  EXPECT_TRUE(In_Order(text, {"Plastic Pipe Design Calculation", "Calculation Method",
                              "US DOT 192.121 - 2011 - Wall Thickness Method", "Pipe Size/Type", "2 PE SDR11",
                              "Pipe Wall Thickness", "0.216 Inches",
                              "Design Factor:", ".32 - Polyethylene", "Hydrostatic Design Basis:", "1600 Psi",
                              "Design Pressure", "Calculation Notes...", "The Design Pressure value was calculated.",
                              "Comments:", "These calculations are only valid for Polyethelene or Polyamide 11",
                              "Calculations performed using the Wall Thickness Method.", "References:",
                              "US Department of Transportation, Pipeline Safety Regulations, Part 192, June 2011.",
                              "Additional restrictions may apply. See the reference for details.", "Notes:"}));
  EXPECT_NE(text.find("Outside Diameter: 2.375 Inches"), std::string::npos) << "beside the size/type, the table's";
  for (const char* left_out : {"Temperature Factor", "Calulated Values", "0.32", "Formula"})
    EXPECT_EQ(text.find(left_out), std::string::npos) << left_out;

  Select_List_Text(s->LST(0), "Plastic Pipe Institute");  // not calculated
  text = print("ppi");
  EXPECT_TRUE(In_Order(text, {"Dimension Ratio - SDR/DR", "11", "Temperature Factor", "Environmental Factor",
                              "Hydrostatic Design Stress", "Design Pressure", "Calculation Notes...",
                              "*** Calculation Not Completed ***",
                              "Calculations performed using the Plastic Pipe Institute Method.", "References:",
                              "Plastic Pipe Institute, Handbook of Polyethylene Pipe, Second Edition, 2008.", "Notes:"}));
  for (const char* left_out : {"Comments:", "Additional restrictions"})
    EXPECT_EQ(text.find(left_out), std::string::npos) << left_out;

  Select_List_Text(s->LST(0), "API 15LE - Wall Thickness Method");
  text = print("api");
  EXPECT_TRUE(In_Order(text, {"Pipe Wall Thickness", "Temperature Factor", "Service Factor:",
                              "Hydrostatic Design Stress:", "Design Pressure",
                              "American Petroleum Institute, Specification For Polyethylene"}));

  Select_List_Text(s->LST(0), "ANSI/ASME B31.8 - 2007");
  text = print("b318");
  EXPECT_TRUE(In_Order(text, {"Material Type:", "Thermoplastic", "Long Term Hydrostatic Strength", "Design Pressure",
                              "Calculations performed using the Wall Thickness Method.",
                              "American Society of Mechanical Engineers, ASME B31.8-2007."}));
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// A dimension ratio is no pipe: a ratio method shares its pressure but no pipe code.
TEST_F(Pipe_Design_Screens, RatioMethodsShareNoPipe) {
  Pref_Options()[2] = 1;
  CalcPDesign* from = Open<CalcPDesign>(24);
  Select_List_Text(from->LST(0), "US DOT 192.121 - 2011 - Wall Thickness Method");
  from->DAT_LST(0)->setEditText("2 PE SDR11");
  from->DAT(5)->setText("60");
  from->Form_Deactivate();
  CalcSDesign* steel = Open<CalcSDesign>(22);
  steel->Form_First_Paint();
  EXPECT_EQ(steel->DAT_LST(0)->currentText(), "2 PE SDR11");
  EXPECT_EQ(steel->DAT(3)->text(), "60");
  steel->Cancel_Pressed = true;  // leaves without publishing
  Frame_Of(steel)->close();
  QApplication::processEvents();

  Select_List_Text(from->LST(0), "Plastic Pipe Institute");
  from->DAT(5)->setText("45");
  from->Form_Deactivate();
  CalcSDesign* next = Open<CalcSDesign>(22);
  next->Form_First_Paint();
  EXPECT_EQ(next->DAT_LST(0)->currentText(), "") << "the ratio 11 is no pipe code";
  EXPECT_EQ(next->DAT(3)->text(), "45");
  Pref_Options()[2] = 0;
}

// The factor method's 140 F factor is the Hydrostatic Design Basis table's lowest polyethylene
// ratio, so that a value rated at 73 F is never restated above what that table gives; the
// window's help document says how the factor is derived.
TEST_F(Pipe_Design_Screens, TheTemperatureFactorMeetsTheHdbTableAndItsHelpSaysHow) {
  const Ref_Table* hdb = Reference_Table(11);
  ASSERT_TRUE(hdb && hdb->Two_Point());
  float lowest = 1;
  for (const Ref_Row& row : hdb->rows)
    if (row.name.starts_with("Polyethylene") && row.second) lowest = std::min(lowest, *row.second / row.value);
  EXPECT_FLOAT_EQ(PPI_Temp_Factor(600), lowest);
  const auto& documents = Window_Help_Documents();
  const auto it = std::find_if(documents.begin(), documents.end(),
                               [](const Help_Document& d) { return d.window_name == "CalcPeTAdj"; });
  ASSERT_NE(it, documents.end());
  const std::string text = Help_Text(*it);
  for (const char* part : {"Temperature Factor Method", "1/533", "0.5", "Interpolation Method", "Operating Temperature"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST_F(Pipe_Design_Screens, TemperatureAdjustmentHandsBackOnlyACalculatedValue) {
  PE_Adj_Value() = "800";
  PE_Adj_Unit() = "Psi";
  PE_Adj_Temp() = "73";
  PE_Adj_Temp_Unit() = "Fahrenheit";
  PE_Adj_Value2() = "500";
  PE_Adj_Temp2() = "140";
  PE_Adj_Method() = 1;
  {
    CalcPeTAdj w;
    EXPECT_EQ(w.DAT(2)->text(), "73");
    EXPECT_FALSE(w.UNIT_LST(0)->isEnabled());
    w.DAT(2)->setText("100");
    QTest::mouseClick(w.CMD(petadj::Calculate_Button), Qt::LeftButton);
    ASSERT_TRUE(w.Calculated()) << messenger.Last().text;
    EXPECT_NEAR(w.DAT(100)->text().toDouble(), 670.47, 0.01);
    QTest::mouseClick(w.CMD(petadj::Apply_Button), Qt::LeftButton);
    EXPECT_EQ(Dialog_Flag(), 0);
    EXPECT_NEAR(std::stod(PE_Adj_Value()), 670.47, 0.01);
  }
  PE_Adj_Value() = "800";
  PE_Adj_Method() = 0;
  {
    CalcPeTAdj w;
    w.DAT(1)->setText("70");
    QTest::mouseClick(w.CMD(petadj::Calculate_Button), Qt::LeftButton);
    EXPECT_FALSE(w.Calculated());
    EXPECT_EQ(messenger.Last().text, "Unacceptable Rating Temperature - Unable To Calculated Adjusted Value...");
    QTest::mouseClick(w.CMD(petadj::Apply_Button), Qt::LeftButton);
    EXPECT_EQ(Dialog_Flag(), -1) << "nothing calculated, nothing handed back";
  }
}

}  // namespace
}  // namespace kx
