// The MAOP and Pipe Permeation screens as an engineer uses them: opened from the Pipe menu,
// described list by list, calculated, saved and reopened, printed; the MAOP screen borrowing a
// design pressure from either design screen.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/apply_wait.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "design/engine/maop_rules.h"
#include "design/screens/pipe_design_screens.h"
#include "design/ui/design_screen_fixture.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/apply_wait_test.h"
#include "support/comma_locale.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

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

std::vector<int> Codes_Of(const QListWidget* list) {
  std::vector<int> codes;
  for (int i = 0; i < list->count(); ++i) codes.push_back(list->item(i)->data(Qt::UserRole).toInt());
  return codes;
}

class MAOP_Perm_Screens : public test::Design_Screen_Test {
 protected:
  void SetUp() override {
    Design_Screen_Test::SetUp();
    locale = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // month/day/year
  }
  void TearDown() override {
    Design_Screen_Test::TearDown();
    QLocale::setDefault(locale);
  }

  CalcMAOP* MAOP() { return Open<CalcMAOP>(28); }
  Calc_Screen* Perm() { return Open(52); }
  static void Check(QListWidget* list, int code, bool on = true) {
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->data(Qt::UserRole).toInt() == code) list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  static bool Checked(QListWidget* list, int code) {
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->data(Qt::UserRole).toInt() == code) return list->item(i)->checkState() == Qt::Checked;
    return false;
  }
  void Choose_File(const std::string& path) {
    dialogs.Answer([path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
  }
  static std::string Text(const QWidget* w) { return Control_Text(w); }

  // US DOT, non-distribution steel pipeline, Class 3, installed 1 June 1965, tested 15 July
  // 1965 at 1400 psi, intended 400 psi, design pressure 1440 psi.
  static void Fill_Steel(CalcMAOP* s) {
    Pick(s->LST(0), "US DOT 192.619 - 2011 - Maximum Allowable Operating Pressure: Steel Or Plastic Pipelines");
    Pick(s->LST(1), "Non-distribution Pipeline");
    Pick(s->LST(2), "Steel");
    Pick(s->LST(3), "Class 3");
    s->DAT(1)->setText("6/1/1965");
    s->DAT(2)->setText("7/15/1965");
    for (int u : {3, 4, 5, 6, 7, 100}) Select_List_Text(s->UNIT_LST(u), "Psi");
    s->DAT(3)->setText("400");
    s->DAT(4)->setText("1400");
    s->DAT(5)->setText("1440");
  }

  test::Scripted_Dialogs dialogs;
  QLocale locale;
};

// ---- MAOP -----------------------------------------------------------------------------------

TEST_F(MAOP_Perm_Screens, NoMethodGivesTheFieldsOwnValueAndTheChecksComeInOrder) {
  CalcMAOP* s = MAOP();
  EXPECT_EQ(s->windowTitle().toStdString().rfind("MAOP Calculation...", 0), 0u);
  EXPECT_EQ(s->LST(0)->currentIndex(), -1);
  EXPECT_EQ(s->LST(1)->count(), 0);
  EXPECT_EQ(s->LST(2)->count(), 0);
  EXPECT_EQ(s->CK_LST(0)->count(), 0);
  s->DAT(3)->setText("100");
  s->DAT(4)->setText("150");
  s->DAT(5)->setText("200");
  s->DAT(6)->setText("35000");
  s->CK(2)->setChecked(true);
  Calculate(s);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  EXPECT_EQ(Text(s->DAT(100)), "0.000");
  EXPECT_EQ(Text(s->DAT(101)), "N/A");
  EXPECT_EQ(Text(s->DAT(102)), "");

  // A negative intended pressure is an error; 0 a question, No stops there.
  s->DAT(3)->setText("-5");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Maximum Operating Pressure Value...");
  EXPECT_EQ(QApplication::focusWidget(), s->DAT(3));
  s->DAT(3)->setText("0");
  messenger.Answer(Msg_Answer::No);
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Maximum Operating Pressure Value - Continue...");
  EXPECT_EQ(messenger.Last().title, "Mervane Warning...");
  EXPECT_FALSE(s->Results_Shown);
  // No test pressure is an error whatever else.
  s->DAT(3)->setText("100");
  s->DAT(4)->setText("");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Test Pressure Value...");
  EXPECT_EQ(QApplication::focusWidget(), s->DAT(4));

  // Clear picks the first entry of each list in turn; the yield and appliance pressures, the
  // Unknown boxes and the MAOP stay.
  s->DAT(1)->setText("6/1/1965");
  QTest::mouseClick(s->Command_Button(Command::Clear), Qt::LeftButton);
  EXPECT_EQ(s->LST(0)->currentIndex(), 0);
  EXPECT_EQ(Text(s->LST(1)), "Distribution System - High Pressure");
  EXPECT_EQ(Text(s->LST(2)), "Plastic");
  EXPECT_EQ(Text(s->LST(3)), "Class 1");
  EXPECT_EQ(Codes_Of(s->CK_LST(0)), (std::vector<int>{301, 303, 101, 102}));
  EXPECT_EQ(Text(s->DAT(1)), "");
  EXPECT_EQ(Text(s->DAT(5)), "");
  EXPECT_EQ(Text(s->DAT(6)), "35000");
  EXPECT_TRUE(s->CK(2)->isChecked());
}

TEST_F(MAOP_Perm_Screens, ConditionListsExclusionsAndTheEnteredMAOP) {
  CalcMAOP* s = MAOP();
  Pick(s->LST(0), "US DOT 192.619 - 2011 - Maximum Allowable Operating Pressure: Steel Or Plastic Pipelines");
  Pick(s->LST(1), "Distribution System - High Pressure");
  Pick(s->LST(2), "Cast Iron");
  QListWidget* list = s->CK_LST(0);
  EXPECT_EQ(Codes_Of(list), (std::vector<int>{301, 303, 101, 102, 302}));
  // The Enter-MAOP entries exclude each other; one checked makes the MAOP an input.
  EXPECT_FALSE(s->MAOP_Entered());
  EXPECT_TRUE(s->DAT(100)->isReadOnly());
  Check(list, 101);
  Check(list, 303);
  EXPECT_FALSE(Checked(list, 101));
  EXPECT_TRUE(Checked(list, 303));
  EXPECT_TRUE(s->MAOP_Entered());
  EXPECT_FALSE(s->DAT(100)->isReadOnly());
  s->DAT(3)->setText("50");
  s->DAT(4)->setText("100");
  s->DAT(5)->setText("100");
  s->CK(2)->setChecked(true);
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable MAOP Value...");
  EXPECT_EQ(QApplication::focusWidget(), s->DAT(100));
  s->DAT(100)->setText("45");
  Calculate(s);
  EXPECT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(Text(s->DAT(100)), "45.000");
  EXPECT_EQ(Text(s->DAT(102)), "Based On The Limitations Of 192.621(a)(4).");
  EXPECT_NE(s->DAT(100)->styleSheet().indexOf("red"), -1) << "the intended 50 psi is above the MAOP";
  Check(list, 303, false);
  EXPECT_FALSE(s->MAOP_Entered());
  EXPECT_TRUE(s->DAT(100)->isReadOnly());

  // Steel pipelines: the five segment entries, one of them at a time; plastic removes them.
  Pick(s->LST(1), "Non-distribution Pipeline");
  EXPECT_EQ(s->LST(2)->currentIndex(), -1) << "Cast Iron is no longer offered";
  Pick(s->LST(2), "Steel");
  EXPECT_EQ(Codes_Of(list), (std::vector<int>{101, 102, 105, 106, 107, 108, 111})) << "appended at the end";
  // A facility chosen with steel selected lists the segment entries first.
  Pick(s->LST(1), "Distribution System - Low Pressure");
  Pick(s->LST(1), "Non-distribution Pipeline");
  EXPECT_EQ(Text(s->LST(2)), "Steel");
  EXPECT_EQ(Codes_Of(list), (std::vector<int>{105, 106, 107, 108, 111, 101, 102}));
  Check(list, 107);
  Check(list, 111);
  Check(list, 105);
  EXPECT_FALSE(Checked(list, 107));
  EXPECT_FALSE(Checked(list, 111));
  EXPECT_TRUE(Checked(list, 105));
  Pick(s->LST(2), "Plastic");
  EXPECT_EQ(Codes_Of(list), (std::vector<int>{101, 102}));
  EXPECT_FALSE(s->LST(3)->isEnabled());
  EXPECT_TRUE(s->DAT(6)->isHidden());

  // B31.8 hides the outside diameter; qualification under 845.214 unchecks the operator entry.
  Pick(s->LST(0), "ASME B31.8.845 - 2007 - Control And Limiting Of Gas Pressure");
  EXPECT_TRUE(s->DAT_LST(0)->isHidden());
  EXPECT_EQ(Text(s->LBL(maop::Test_Pressure)), "Test Pressure:");
  Pick(s->LST(1), "Distribution System - High Pressure");
  Pick(s->LST(2), "Steel");
  EXPECT_EQ(Codes_Of(list), (std::vector<int>{100, 101, 104, 102, 105}));
  Check(list, 102);
  EXPECT_TRUE(s->MAOP_Entered());
  Check(list, 105);
  EXPECT_FALSE(Checked(list, 102));
  EXPECT_FALSE(s->MAOP_Entered());
}

TEST_F(MAOP_Perm_Screens, SteelPipelineIsRedAboveTheIntendedPressureAndTheUnknownBoxesSwitchRows) {
  CalcMAOP* s = MAOP();
  Fill_Steel(s);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(Text(s->DAT(100)), "1000.000");
  EXPECT_EQ(Text(s->DAT(101)), "1.400");
  EXPECT_EQ(Text(s->DAT(102)),
            "Based On The Test Pressure Reduced By The Adjustment Factor - 192.619(a)(2)(ii) - Factor Column 1.");
  EXPECT_EQ(s->DAT(100)->styleSheet().indexOf("red"), -1);
  s->DAT(3)->setText("1200");
  Calculate(s);
  EXPECT_NE(s->DAT(100)->styleSheet().indexOf("red"), -1);

  // Design pressure unknown for steel: the yield row; the yield unknown: the diameter row, and
  // 200 psi derived up to 12.75 in.
  s->CK(5)->setChecked(true);
  EXPECT_FALSE(s->DAT(6)->isHidden());
  EXPECT_FALSE(s->CMD(maop::Find_Design_Pressure)->isEnabled());
  s->CK(6)->setChecked(true);
  EXPECT_FALSE(s->DAT_LST(0)->isHidden());
  EXPECT_FALSE(s->DAT(6)->isEnabled());
  s->DAT_LST(0)->setEditText("12 STD");
  s->DAT(3)->setText("150");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(Text(s->DAT(5)), "200.000");
  EXPECT_EQ(Text(s->DAT(100)), "200.000");
  s->DAT_LST(0)->setEditText("12.76");
  Select_List_Text(s->UNIT_LST(0), "Inches");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text,
            "Calculation Not Performed - Pipe Size Requires A Valid Design Pressure Or Yield Test Pressure Value...");
  EXPECT_FALSE(s->Results_Shown);

  // Shift and a press on the test date, a field without units, opens no picker.
  QTest::mouseClick(s->DAT(2), Qt::LeftButton, Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_TRUE(dialogs.Shown().empty());
  // The test date unknown: its field disabled, the test pressure read as the highest pressure.
  s->CK(2)->setChecked(true);
  EXPECT_EQ(Text(s->LBL(maop::Test_Pressure)), "Highest Actual Operating Pressure:");
  EXPECT_FALSE(s->DAT(2)->isEnabled());
}

// The design pressure from either design screen: taken from Apply in its own unit, nothing from
// a design window closed otherwise; a second request while one waits is refused; closing the
// MAOP screen during the wait ends it.
TEST_F(MAOP_Perm_Screens, DesignPressureFromEachDesignScreen) {
  CalcMAOP* s = MAOP();
  Fill_Steel(s);
  s->DAT(5)->setText("1");
  test::When_Apply_Waits([this, s] {
    CalcSDesign* steel = Default_SDesign();
    Keep(steel);
    EXPECT_EQ(steel->Command_Button(Command::Close)->text(), "&Apply...");
    EXPECT_TRUE(s->Waiting_For_Design());
    s->Calc_Design_P();  // refused: one wait at a time
    Select_List_Text(steel->UNIT_LST(3), "Kpa");
    steel->DAT(3)->setText("6895");
    QTest::mouseClick(steel->Command_Button(Command::Close), Qt::LeftButton);
  });
  s->Calc_Design_P();
  EXPECT_EQ(Text(s->DAT(5)), "6895");
  EXPECT_EQ(Text(s->UNIT_LST(5)), "kPa");
  EXPECT_FALSE(Apply_Wait_Running());

  Pick(s->LST(2), "Plastic");
  test::When_Apply_Waits([this] {
    CalcPDesign* plastic = Default_PDesign();
    Keep(plastic);
    EXPECT_EQ(plastic->Solve_For_Index, 5);
    plastic->DAT(5)->setText("80");
    Frame_Of(plastic)->close();  // its close box: nothing handed back
  });
  s->Calc_Design_P();
  EXPECT_EQ(Text(s->DAT(5)), "6895");
  EXPECT_FALSE(Apply_Wait_Running());

  // Cast iron borrows nothing.
  Pick(s->LST(1), "Distribution System - Low Pressure");
  Pick(s->LST(2), "Cast Iron");
  s->Calc_Design_P();
  EXPECT_EQ(Text(s->DAT(5)), "6895");

  // The MAOP screen closed while it waits: the wait ends and nothing is touched.
  Pick(s->LST(2), "Steel");
  QPointer<CalcMAOP> kept(s);
  test::When_Apply_Waits([this, s] {
    Keep(Default_SDesign());
    s->Cancel_Pressed = true;
    Frame_Of(s)->close();
  });
  s->Calc_Design_P();
  EXPECT_FALSE(Apply_Wait_Running());
  EXPECT_EQ(Apply_Wait(), 0);
  EXPECT_EQ(Text(kept->DAT(5)), "6895");
  QApplication::processEvents();  // and then it closes
  EXPECT_TRUE(!kept || !kept->isVisible());
}

// On a comma desktop the pressure handed back is shown as the user would type it there, and
// calculates as that number.
TEST_F(MAOP_Perm_Screens, DesignPressureHandedBackInTheDesktopsNotation) {
  test::Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  CalcMAOP* s = MAOP();
  Fill_Steel(s);
  test::When_Apply_Waits([this] {
    CalcSDesign* steel = Default_SDesign();
    Keep(steel);
    Select_List_Text(steel->UNIT_LST(3), "Psig");
    steel->DAT(3)->setText("68,5");
    QTest::mouseClick(steel->Command_Button(Command::Close), Qt::LeftButton);
  });
  s->Calc_Design_P();
  EXPECT_EQ(Text(s->DAT(5)), "68,5");
  EXPECT_DOUBLE_EQ(Text_To_Value(Text(s->DAT(5))), 68.5);
}

TEST_F(MAOP_Perm_Screens, MAOPFileLinesDatesAndReopening) {
  CalcMAOP* s = MAOP();
  Pick(s->LST(0), "US DOT 192.619 - 2011 - Maximum Allowable Operating Pressure: Steel Or Plastic Pipelines");
  Pick(s->LST(1), "Distribution System - High Pressure");
  Pick(s->LST(2), "Plastic");
  QListWidget* list = s->CK_LST(0);
  ASSERT_EQ(list->count(), 4);
  Check(list, 301);
  Check(list, 102);
  s->DAT(1)->setText("07/01/1970");
  s->DAT(2)->setText("not a date");
  s->DAT(3)->setText("50");
  s->DAT(100)->setText("55");
  s->Notes = {"Main 12", "P-7", "A. Engineer", "B. Reviewer", "One line"};
  const std::string file = dir.File("files/main.mop");
  ASSERT_TRUE(s->Save_Calc_File(file));
  const std::vector<std::string> lines = Lines_Of(test::Read_Bytes(file));
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines[0], "KX50_MAOP");
  EXPECT_EQ(lines[2], " 103 ");
  EXPECT_EQ(lines[3], " 7 ");
  EXPECT_EQ(lines[16], " 25750 ");
  EXPECT_EQ(lines[17], " 0 ") << "a text that is no date";
  EXPECT_EQ(lines[35], " 4 ");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 36, lines.begin() + 40),
            (std::vector<std::string>{" 301 ", " 0 ", " 0 ", " 102 "}));
  EXPECT_EQ(lines[44], "55");
  EXPECT_EQ(lines[49], "One line");

  CalcMAOP* t = MAOP();
  ASSERT_TRUE(t->Read_Calc_File(file));
  EXPECT_EQ(Text(t->LST(2)), "Plastic");
  EXPECT_TRUE(Checked(t->CK_LST(0), 301));
  EXPECT_TRUE(Checked(t->CK_LST(0), 102));
  EXPECT_TRUE(t->MAOP_Entered());
  EXPECT_EQ(Text(t->DAT(1)), "7/1/1970");
  EXPECT_EQ(Text(t->DAT(2)), "");
  EXPECT_EQ(Text(t->DAT(100)), "55.000");
  EXPECT_EQ(t->Notes.Notes_Text, "One line");

  // A facility list saved with nothing chosen (the method refilled it) reopens with none and no
  // other facility's conditions, and the file opened saves the same bytes.
  CalcMAOP* w = MAOP();
  Pick(w->LST(0), "US DOT 192.619 - 2011 - Maximum Allowable Operating Pressure: Steel Or Plastic Pipelines");
  Pick(w->LST(1), "Distribution System - High Pressure");
  Pick(w->LST(0), "ASME B31.8.845 - 2007 - Control And Limiting Of Gas Pressure");
  ASSERT_EQ(w->LST(1)->currentIndex(), -1);
  EXPECT_EQ(w->CK_LST(0)->count(), 0) << "the conditions of the facility no longer chosen";
  const std::string unchosen = dir.File("files/unchosen.mop"), again = dir.File("files/again.mop");
  ASSERT_TRUE(w->Save_Calc_File(unchosen));
  CalcMAOP* x = MAOP();
  ASSERT_TRUE(x->Read_Calc_File(unchosen));
  EXPECT_EQ(x->LST(1)->currentIndex(), -1);
  ASSERT_TRUE(x->Save_Calc_File(again));
  EXPECT_EQ(test::Read_Bytes(again), test::Read_Bytes(unchosen));

  // A stored day number is shown as its date; a larger result bound is read and kept; a file
  // that ends early changes nothing past its end.
  std::vector<std::string> edited = lines;
  edited[16] = " 42005 ";
  edited[2] = " 105 ";
  edited.insert(edited.begin() + 16, {" 4 ", " 5 "});
  std::string bytes;
  for (const std::string& l : edited) bytes += l + "\r\n";
  test::Write_Bytes(dir.File("files/wide.mop"), bytes);
  CalcMAOP* u = MAOP();
  ASSERT_TRUE(u->Read_Calc_File(dir.File("files/wide.mop")));
  EXPECT_EQ(Text(u->DAT(1)), "1/1/2015");
  EXPECT_EQ(Day_Number_Of_Text("1970-07-01"), 25750);
  EXPECT_EQ(Day_Number_Of_Text("13/45/1970"), 0);
  ASSERT_EQ(u->Field_Decimals.size(), 106u);
  EXPECT_EQ(u->Field_Decimals[105], 5);
  std::string short_file;
  for (std::size_t i = 0; i < 30; ++i) short_file += lines[i] + "\r\n";
  test::Write_Bytes(dir.File("files/short.mop"), short_file);
  CalcMAOP* v = MAOP();
  v->DAT(100)->setText("12");
  ASSERT_TRUE(v->Read_Calc_File(dir.File("files/short.mop")));
  EXPECT_EQ(v->LST(0)->currentIndex(), -1) << "the lists lie past the end";
  EXPECT_FALSE(v->CK(2)->isChecked());

  // A wrong signature: "Incorrect File Type..." and the dialog again.
  test::Write_Bytes(dir.File("files/other.mop"), "KX50_PRM\r\n");
  Choose_File(dir.File("files/other.mop"));
  Choose_File(file);
  ASSERT_TRUE(v->Open_Calc_File(1));
  EXPECT_EQ(messenger.Shown().front().text, "Incorrect File Type...");
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(Text(v->LST(2)), "Plastic");

  // A double-click on a date sets the decimals entry the file keeps and leaves the date.
  dialogs.Answer([](QDialog&) {
    Decimals_To_Edit() = 3;
    Dialog_Flag() = 0;
    return int(QDialog::Accepted);
  });
  v->Edit_Field_Decimals(1);
  EXPECT_EQ(v->Field_Decimals[1], 3);
  EXPECT_EQ(Text(v->DAT(1)), "7/1/1970");
}

TEST_F(MAOP_Perm_Screens, MAOPReportUnderEachMethod) {
  CalcMAOP* s = MAOP();
  const std::string before = dir.File("before.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(before));
  s->Print_Calc();
  std::string text = test::Pdf_Text(before);
  EXPECT_NE(text.find("Maximum Allowable Operating Pressure Calculation"), std::string::npos);
  EXPECT_NE(text.find("*** Calculation Not Completed ***"), std::string::npos);
  EXPECT_NE(text.find("None Selected"), std::string::npos);
  EXPECT_EQ(text.find("Calulated Values - "), std::string::npos) << "no method, no reference";

  Fill_Steel(s);
  Check(s->CK_LST(0), 105);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const std::string dot = dir.File("dot.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(dot));
  s->Print_Calc();
  text = test::Pdf_Text(dot);
  for (const char* part : {"Converted Under 192.14", "Class Location: Class 3", "Test Pressure: 1400 Psi",
                           "Calulated Values - US Department of Transportation",
                           "Adjustment Factor: 1.500"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  EXPECT_EQ(text.find("*** Calculation Not Completed ***"), std::string::npos);
  // Where the design pressure is given the diameter enters no rule: a pipe is printed as given,
  // none for an empty diameter or one of 0.
  for (const char* diameter : {"12.75", "0", ""}) {
    s->DAT_LST(0)->setEditText(diameter);
    Calculate(s);
    ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
    const std::string pipe = dir.File("pipe.pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pipe));
    s->Print_Calc();
    text = test::Pdf_Text(pipe);
    EXPECT_EQ(text.find("Outside Diameter") != std::string::npos, std::string(diameter) == "12.75") << text;
    EXPECT_NE(text.find("Design Pressure: 1440"), std::string::npos) << text;
  }

  // The appliance pressure first: a low-pressure system held to none has no MAOP.
  s->DAT(7)->setText("0.5");
  Pick(s->LST(0), "ASME B31.8.845 - 2007 - Control And Limiting Of Gas Pressure");
  Pick(s->LST(1), "Distribution System - Low Pressure");
  Pick(s->LST(2), "Plastic");
  const std::string b318 = dir.File("b318.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(b318));
  s->Print_Calc();
  text = test::Pdf_Text(b318);
  EXPECT_NE(text.find("American Society of Mechanical Engineers, ASME B31.8-2007."), std::string::npos);
  EXPECT_NE(text.find("Maximum Safe Appliance Operating Pressure: 0.5 Psi"), std::string::npos) << text;
  EXPECT_EQ(text.find("Class Location"), std::string::npos);
  EXPECT_EQ(text.find("Outside Diameter"), std::string::npos);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// The MAOP screen shares its design pressure always and its pipe only while the pipe row is
// shown; Pipe Permeation takes the pressure and the diameter unit for its area ratio.
TEST_F(MAOP_Perm_Screens, SharedPipeData) {
  Pref_Options()[2] = 1;
  CalcMAOP* s = MAOP();
  Fill_Steel(s);
  Select_List_Text(s->UNIT_LST(0), "Feet");
  s->DAT_LST(0)->setEditText("12 STD");
  s->Form_Deactivate();
  Calc_Screen* perm = Perm();
  perm->Form_First_Paint();
  EXPECT_EQ(Text(perm->DAT(0)), "1440");
  EXPECT_EQ(Text(perm->UNIT_LST(103)), "Feet");
  perm->Cancel_Pressed = true;
  Frame_Of(perm)->close();
  QApplication::processEvents();

  Pick(s->LST(0), "ASME B31.8.845 - 2007 - Control And Limiting Of Gas Pressure");  // hides the pipe
  s->Form_Deactivate();
  auto* steel = Open<CalcSDesign>(22);
  steel->Form_First_Paint();
  EXPECT_EQ(steel->DAT_LST(0)->currentText(), "");
  EXPECT_EQ(Text(steel->DAT(3)), "1440");
  Pref_Options()[2] = 0;
}

// ---- Pipe Permeation -------------------------------------------------------------------------

TEST_F(MAOP_Perm_Screens, PermeationWorkedCasePerHourAndItsChecks) {
  Calc_Screen* s = Perm();
  EXPECT_EQ(s->windowTitle().toStdString().rfind("Pipe Permeation...", 0), 0u);
  EXPECT_TRUE(Base_Cond_Screen_Open());
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Segment Area Value...");
  EXPECT_EQ(QApplication::focusWidget(), s->COMP(0));
  s->COMP(0)->addItem("P: 2 PE SDR11  L: 1000 Feet");
  Select_List_Text(s->UNIT_LST(0), "Psi");
  s->DAT(0)->setText("60");
  Select_List_Text(s->UNIT_LST(1), "Ft3-mil/ft2-day-atm");
  s->DAT(1)->setText("0.021");
  Select_List_Text(s->UNIT_LST(100), "Cf");
  Select_List_Text(s->UNIT_LST(102), "Day");
  Select_List_Text(s->UNIT_LST(101), "Inches sq");
  Select_List_Text(s->UNIT_LST(103), "Inches");
  s->Field_Decimals[100] = 5;
  s->Field_Decimals[101] = 0;
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(Text(s->DAT(100)), "0.24674");
  EXPECT_EQ(Text(s->DAT(101)), "414516");
  Select_List_Text(s->UNIT_LST(102), "Hour");
  EXPECT_EQ(Text(s->DAT(100)), "") << "a unit change clears the results";
  Calculate(s);
  EXPECT_EQ(Text(s->DAT(100)), "0.01028");
  s->DAT(0)->setText("-1");
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Pressure Value...");
  EXPECT_EQ(QApplication::focusWidget(), s->DAT(0));
}

TEST_F(MAOP_Perm_Screens, PermeationFileAndReport) {
  Calc_Screen* s = Perm();
  s->DAT(0)->setText("60");
  s->DAT(1)->setText("0.021");
  const std::string empty = dir.File("files/empty.prm");
  ASSERT_TRUE(s->Save_Calc_File(empty));
  std::vector<std::string> lines = Lines_Of(test::Read_Bytes(empty));
  EXPECT_EQ(lines[0], "KX50_PRM");
  EXPECT_EQ(lines[2], " 101 ");
  EXPECT_EQ(lines[3], " 1 ");
  EXPECT_EQ(lines[8], "60");
  EXPECT_EQ(lines[9], ".021");
  EXPECT_EQ(lines[16], "-1 ");
  s->COMP(0)->addItem("P: 2 PE SDR11  L: 1000 Feet");
  s->COMP(0)->addItem("P: 12 STD  L: 20 Feet");
  s->Notes.Notes_Text = "One line";
  const std::string two = dir.File("files/two.prm");
  ASSERT_TRUE(s->Save_Calc_File(two));
  lines = Lines_Of(test::Read_Bytes(two));
  EXPECT_EQ(lines.size(), 24u);
  Calc_Screen* t = Perm();
  ASSERT_TRUE(t->Read_Calc_File(two));
  EXPECT_EQ(t->COMP(0)->count(), 2);
  EXPECT_EQ(Text(t->DAT(1)), "0.021");

  const std::string pdf = dir.File("perm.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  t->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* part : {"Pipe Premeation Calculation", "Pipe Segments...", "Average Premeability",
                           "*** Calculation Not Completed ***", "Plastic Pipe Institute"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

}  // namespace
}  // namespace kx
