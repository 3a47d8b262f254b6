// The External Loading screen as an engineer uses it: each method's rows and captions, the
// wrapping tab buttons, a steel and a polyethylene crossing calculated, an unknown no value
// meets, the soil-modulus pickers, the older file versions and each method's report.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "design/engine/external_calc.h"
#include "design/screens/calc_external.h"
#include "design/screens/select_modulus.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// The path is built from the folder beside the test data: when KX_TEST_DATA is /x/tests/data,
// "kx40.ext" becomes /x/tests/design/fixtures/kx40.ext. KX_TEST_DATA must not end in a slash,
// because parent_path would then strip just the slash and the path would stay inside the data
// folder.
std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "design" / "fixtures" / name).string();
}

// Unlike Design_Screen_Test this fixture loads no pipe table, so the tests type diameters into the
// list's edit field instead of picking a pipe.
class External_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    // Option 2 is the one OnlyAMaximumPressureIsShared turns on. These options outlive a test, so
    // each test starts by setting this one to 0.
    Pref_Options()[2] = 0;
  }
  // GoogleTest runs this before it destroys the fixture, so the temporary folder and the messenger
  // still exist while the screens are cancelled.
  void TearDown() override {
    test::Cancel_Screens(open_);
  }
  // Goes through the catalogue as the program does, and checks that menu index 36 leads to the
  // same entry. Each call creates another screen, which is how tests compare a first screen with a
  // second. The checks are EXPECT because ASSERT needs a function that returns nothing.
  CalcExternal* Open() {
    const Screen_Entry* e = Find_By_Window_Name("CalcExternal");
    EXPECT_TRUE(e && e->create);
    EXPECT_EQ(Find_By_Menu("mnuP", 36), e) << "Pipe > External Loading";
    auto* s = qobject_cast<CalcExternal*>(e->create());
    return test::Show_And_Keep(open_, s);
  }
  // Picks by the item's code, not by its row or wording, so the method list can be reordered or
  // reworded without touching the tests.
  static void Method(CalcExternal* s, int code) { Select_By_Item_Data(s->LST(0), code); }
  // The values give a hoop stress that is easy to check by hand: 500 x 12.75 / (2 x 0.25) = 12750.
  // Field 16 is the backfill density, which the API method hides; it is filled there all the same.
  static void Fill_Steel(CalcExternal* s) {
    Select_List_Text(s->UNIT_LST(0), "Inches");
    s->DAT_LST(0)->setEditText("12.75");
    s->DAT(1)->setText("0.25");
    for (int u : {4, 5}) Select_List_Text(s->UNIT_LST(u), "Psi");
    s->DAT(4)->setText("500");
    s->DAT(5)->setText("35000");
    for (int u : {6, 7}) Select_List_Text(s->UNIT_LST(u), "Feet");
    s->DAT(6)->setText("4");
    s->DAT(7)->setText("6");
    s->DAT(16)->setText("120");
    Select_List_Text(s->UNIT_LST(13), "Lbf");
    s->DAT(13)->setText("16000");
  }
  // A 6 in polyethylene crossing under a track load (Method T) with the backfill modulus given.
  static void Fill_Track_Crossing(CalcExternal* s, const char* backfill_modulus) {
    Select_List_Text(s->UNIT_LST(0), "Inches");
    s->DAT_LST(0)->setEditText("6.625");
    s->DAT(1)->setText("0.602");
    // The pairs are field index and text. Field 16, the backfill soil modulus, is the one left to
    // the caller: 1000 calculates, 0 makes the formulas fail. The pipe has a diameter to wall
    // ratio of about 11 (6.625 / 0.602), and the contact area of 144 square inches is one square
    // foot. Field 101 is the safety factor, an input for this method.
    for (auto [dat, text] : std::vector<std::pair<int, const char*>>{{2, "1150"}, {3, "28000"}, {4, "0"}, {5, "3200"},
                                                                    {6, "2"}, {7, "4"}, {14, "10"}, {9, "120"},
                                                                    {16, backfill_modulus}, {15, "1000"}, {17, "144"},
                                                                    {13, "16000"}, {101, "2"}})
      s->DAT(dat)->setText(QString::fromLatin1(text));
    for (int u : {6, 7, 14}) Select_List_Text(s->UNIT_LST(u), "Feet");
    Select_List_Text(s->UNIT_LST(17), "Inches sq");
  }
  // The click is handled before this returns, so a test can look at the grid and the messages on
  // its next line.
  static void Calculate(CalcExternal* s) { QTest::mouseClick(s->CMD(0), Qt::LeftButton); }
  // A cell that was never filled has no item. It reads as "", the same as a cell with empty text,
  // so tests for "no result" need not tell the two apart.
  static std::string Cell(CalcExternal* s, int row, int col) {
    const QTableWidgetItem* item = s->Results_Grid()->item(row, col);
    return item ? item->text().toStdString() : "";
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  // QPointer turns null when its screen is destroyed, so a test may close a screen itself without
  // leaving a dangling pointer for TearDown.
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(External_Screen, EachMethodShowsItsRowsAndCaptions) {
  using ext_load::Crossing_Type_Label, ext_load::Excavation_Label, ext_load::Select_Load, ext_load::Support_Label;
  CalcExternal* s = Open();
  // What one method must show. The entries point at widgets of the open screen, so the table has
  // to be built after Open. Rows not listed are not checked.
  struct Look {
    int method;
    std::vector<std::pair<QWidget*, bool>> shown;
    std::vector<std::pair<QLabel*, const char*>> captions;
  };
  // The same widgets serve several methods under other captions: label 17 is the contact area for
  // Method T and the tie length for the railway, and field 101 is a percentage for the GPTC method
  // but a safety factor for polyethylene.
  const std::vector<Look> looks = {
      {Gptc_Method,
       {{s->DAT_LST(8), true}, {s->DAT_LST(9), true}, {s->DAT(16), true}, {s->DAT_LST(2), false},
        {s->OPT(0), false}, {s->OPT(2), false}, {s->LBL(Excavation_Label), false},
        {s->LBL(Crossing_Type_Label), false}, {s->DAT(14), false}, {s->DAT(15), false}, {s->DAT(17), false}},
       {{s->LBL(Support_Label), "Support Factor:"}, {s->LBL(16), "Backfill Density:"},
        {s->CALC(4), "Maximum Pressure:"}, {s->CALC(100), "Combined Stress:"}, {s->LBL(101), "Percent SMYS:"}}},
      {Api_Method,
       {{s->DAT_LST(2), true}, {s->DAT_LST(3), true}, {s->OPT(0), true}, {s->OPT(2), true},
        {s->LBL(Excavation_Label), true}, {s->LBL(Crossing_Type_Label), true}, {s->DAT(16), false},
        {s->DAT(2), false}, {s->DAT(11), false}},
       {{s->LBL(Excavation_Label), "Excavation Type:"}, {s->LBL(Crossing_Type_Label), "Crossing Type:"},
        {s->LBL(Support_Label), "Class Location:"}, {s->LBL(5), "SMYS:"},
        {s->CALC(13), "Maximum Load Per Wheel Set:"}}},
      {PE_Method_B,
       {{s->DAT(2), true}, {s->DAT(3), true}, {s->DAT(9), true}, {s->DAT(14), true}, {s->DAT(15), true},
        {s->DAT(11), true}, {s->OPT(2), true}, {s->LBL(Crossing_Type_Label), true},
        {s->LBL(Excavation_Label), false}, {s->DAT_LST(8), false}, {s->DAT(17), false}},
       {{s->CALC(4), "Minimum Pressure:"}, {s->LBL(5), "Yield Strength:"}, {s->LBL(16), "Backfill Soil Modulus:"},
        {s->LBL(11), "Vehicle Passing Separation:"}, {s->CALC(100), "Combined Pressure:"},
        {s->LBL(101), "Safety Factor:"}}},
      {PE_Method_T,
       {{s->DAT(17), true}, {s->CMD(Select_Load), false}, {s->DAT(11), false}, {s->OPT(2), false},
        {s->LBL(Crossing_Type_Label), false}},
       {{s->LBL(17), "Contact Area:"}, {s->CALC(13), "Load Per Track Or Wheel Set:"}}},
      {PE_Railway,
       {{s->DAT(17), true}, {s->DAT_LST(10), false}},
       {{s->LBL(17), "Tie Length:"}, {s->CALC(13), "Maximum Load Per Axle:"}}},
  };

  // One screen goes through the methods in turn, so a row hidden by one method has to be brought
  // back by a later one: field 16 is shown for GPTC and hidden for API, field 17 is hidden for
  // Method B and shown for Method T.
  for (const Look& look : looks) {
    Method(s, look.method);
    // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
    // shown row on a tab that is not in front.
    for (auto [w, shown] : look.shown) EXPECT_EQ(!w->isHidden(), shown) << look.method << " " << w->objectName().toStdString();
    for (auto [l, caption] : look.captions) EXPECT_EQ(l->text().toStdString(), caption) << look.method;
  }
  // A polyethylene method starts from the first impact factor; the railway from an 8 ft tie.
  Method(s, PE_Method_B);
  EXPECT_EQ(s->DAT_LST(10)->currentText().toStdString(), "1.00 - Rigid Pavement (8'cover)");
  Method(s, PE_Railway);
  EXPECT_EQ(s->DAT(17)->text().toStdString(), "8.0");
  EXPECT_EQ(s->UNIT_LST(17)->currentText().toStdString(), "Feet");
  // The API crossing options: a railway lists the tracks and asks for the girth weld.
  Method(s, Api_Method);
  // The railway click replaces the contents of list 10, brings back field 11, which the API method
  // had hidden, and changes the load caption from wheel set to vehicle weight.
  s->OPT(3)->click();
  EXPECT_EQ(s->DAT_LST(10)->currentText().toStdString(), "Single Track");
  EXPECT_FALSE(s->DAT(11)->isHidden());
  EXPECT_EQ(s->CALC(13)->text().toStdString(), "Maximum Vehicle Weight:");
}

TEST_F(External_Screen, ClearEmptiesTheInputsAndSolvesForTheWidth) {
  CalcExternal* s = Open();
  // A new screen starts trenched under a roadway, as Clear leaves it.
  EXPECT_TRUE(s->OPT(1)->isChecked());
  EXPECT_TRUE(s->OPT(2)->isChecked());
  Method(s, Api_Method);
  Fill_Steel(s);
  s->DAT(100)->setText("30000");
  // Both options are moved away from their starting choice, so the checks after Clear cannot pass
  // merely because nothing changed.
  s->OPT(0)->click();
  s->OPT(3)->click();
  s->Run_Command(Command::Clear);
  EXPECT_TRUE(s->DAT(4)->text().isEmpty());
  EXPECT_TRUE(s->DAT(100)->text().isEmpty());
  EXPECT_TRUE(s->OPT(1)->isChecked());
  EXPECT_TRUE(s->OPT(2)->isChecked());
  // The unknown goes back to the width, field 6, while the chosen method stays.
  EXPECT_EQ(s->Solve_For_Index, 6);
  EXPECT_EQ(s->Method(), Api_Method);

  Method(s, PE_Method_B);
  s->DAT(101)->setText("2");
  s->Run_Command(Command::Clear);
  EXPECT_EQ(s->DAT(101)->text().toStdString(), "2") << "the safety factor stays";
}

TEST_F(External_Screen, BackAndNextWrapAroundTheTabs) {
  CalcExternal* s = Open();
  s->Select_Tab(ext_load::Pipe_Page);
  // The steps form a chain, each starting on the page the one before it reached. Back from the
  // pipe page and Next from the crossing page are the two that wrap.
  QTest::mouseClick(s->CMD(ext_load::Pipe_Back), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), ext_load::Crossing_Page);
  QTest::mouseClick(s->CMD(ext_load::Crossing_Next), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), ext_load::Pipe_Page);
  QTest::mouseClick(s->CMD(ext_load::Pipe_Next), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), ext_load::Trench_Page);
  QTest::mouseClick(s->CMD(ext_load::Trench_Back), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), ext_load::Pipe_Page);
}

TEST_F(External_Screen, SteelCrossingSolvedAndUnmetStressSaidSo) {
  CalcExternal* s = Open();
  Method(s, Gptc_Method);
  Fill_Steel(s);
  // Clicking a caption button makes its row the unknown, here the combined stress, which the
  // calculation then writes into field 100.
  QTest::mouseClick(s->CALC(100), Qt::LeftButton);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(Cell(s, 0, 0), "Hoop Stress - Due To Internal Pressure");
  // Barlow's formula on the values of Fill_Steel: 500 x 12.75 / (2 x 0.25).
  EXPECT_EQ(Cell(s, 0, 1), "12750.000");
  EXPECT_FALSE(s->DAT(100)->text().isEmpty());

  // API RP 1102 for the outside diameter against an allowed stress no pipe meets.
  Method(s, Api_Method);
  s->DAT(100)->setText("100");
  QTest::mouseClick(s->CALC(0), Qt::LeftButton);
  Calculate(s);
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(messenger.Last().text, "No Outside Diameter Meets The Allowed Combined Stress...");
  // A failed solve empties the unknown's field and the grid, so the earlier 12.75 and the earlier
  // results cannot be taken for an answer.
  EXPECT_TRUE(s->DAT_LST(0)->currentText().isEmpty());
  EXPECT_TRUE(Cell(s, 0, 1).empty());

  // A depth check sends the user to the trench tab (a roadway: more than 3 ft).
  s->DAT_LST(0)->setEditText("12.75");
  s->DAT(7)->setText("2");
  // The pipe tab is brought to the front first, so that ending on the trench tab proves the depth
  // message moved the user. The limit is worded as 2.9999, which a depth of exactly 3 exceeds.
  s->Select_Tab(ext_load::Pipe_Page);
  Calculate(s);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Depth Value - The Value Must Be Greater Than 2.9999 ...");
  EXPECT_EQ(s->TB()->currentIndex(), ext_load::Trench_Page);
}

TEST_F(External_Screen, PolyethyleneAfterASteelUnknownCalculatesTheCombinedPressure) {
  CalcExternal* s = Open();
  Method(s, Gptc_Method);
  // The diameter is made the unknown while a steel method allows it. Method T disables that
  // button, so the choice has to fall back to the combined pressure, index 100, instead of staying
  // on a row that cannot be solved for.
  QTest::mouseClick(s->CALC(0), Qt::LeftButton);
  Method(s, PE_Method_T);
  EXPECT_EQ(s->Solve_For_Index, 100);
  EXPECT_FALSE(s->CALC(0)->isEnabled());
  EXPECT_FALSE(s->DAT(1)->isReadOnly());
  Fill_Track_Crossing(s, "1000");
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_FALSE(s->DAT(100)->text().isEmpty());
  EXPECT_EQ(s->DAT(101)->text().toStdString(), "2") << "the safety factor is an input";
  EXPECT_EQ(s->Results_Grid()->rowCount(), 8);
}

// A run-time fault of the crossing formulas says this screen's own words, and leaves no result.
TEST_F(External_Screen, AFaultInTheFormulasAsksToCheckTheDataSettings) {
  CalcExternal* s = Open();
  Method(s, PE_Method_T);
  Fill_Track_Crossing(s, "0");
  Calculate(s);  // a backfill soil modulus of 0
  // Stops the test when no message came, since the checks below read the last one.
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Calculation Error - Check Data Settings...");
  EXPECT_EQ(messenger.Last().title, "Mervane Error...");
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->DAT(100)->text().isEmpty());
}

TEST_F(External_Screen, SoilModulusPickersHandTheCellBack) {
  CalcExternal* s = Open();
  Method(s, PE_Method_B);
  Select_List_Text(s->UNIT_LST(16), "Psi");
  s->DAT(15)->setText("1500");
  test::Scripted_Dialogs dialogs;
  int preselected = 0;
  // The answer must be queued before the click that opens the dialog. It stands in for the user
  // and returns the dialog's result code.
  dialogs.Answer([&](QDialog& d) {
    auto& picker = static_cast<Select_Modulus&>(d);
    // Read before Select_Cell moves the selection: the 1500 psi typed in field 15 must have opened
    // the picker on row 5.
    preselected = picker.Selected().row;
    picker.Select_Cell(8, 4);
    picker.Apply();
    return int(QDialog::Accepted);
  });
  QTest::mouseClick(s->CMD(ext_load::Select_Native_Modulus), Qt::LeftButton);
  EXPECT_EQ(preselected, 5);
  EXPECT_EQ(s->DAT(15)->text().toStdString(), "10000");

  // The backfill picker: nothing selected is refused, a cancel changes nothing.
  s->DAT(16)->setText("1234");
  dialogs.Answer([&](QDialog& d) {
    auto& picker = static_cast<Select_Modulus&>(d);
    picker.Apply();
    EXPECT_EQ(messenger.Last().text, "No Value Selected - Try Again...");
    picker.Cancel();
    return int(QDialog::Rejected);
  });
  QTest::mouseClick(s->CMD(ext_load::Select_Backfill), Qt::LeftButton);
  EXPECT_EQ(s->DAT(16)->text().toStdString(), "1234");
  // The names in order show that each button opened its own picker.
  EXPECT_EQ(dialogs.Shown(), (std::vector<std::string>{"SelectNativeModulus", "SelectBackfillModulus"}));
}

TEST_F(External_Screen, OlderVersionsOpen) {
  CalcExternal* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.ext")));
  EXPECT_EQ(s->Method(), Gptc_Method);
  EXPECT_EQ(s->Solve_For_Index, 13) << "the old wheel-load number 5";
  EXPECT_EQ(s->DAT_LST(10)->currentText().toStdString(), "1.5 - Nonrigid Pavement") << "matched by its number";
  EXPECT_EQ(s->DAT(16)->text().toStdString(), "120");
  EXPECT_EQ(s->Notes.Calc_Title, "Main Street crossing");
  EXPECT_EQ(s->DAT(5)->text().toStdString(), "35000");

  CalcExternal* t = Open();
  // The second screen starts on a polyethylene method, where field 16 is a soil modulus. The file
  // must therefore replace the method and also turn that row back into a density in Lbf/cf.
  Method(t, PE_Method_B);
  ASSERT_TRUE(t->Read_Calc_File(Fixture("kx30.ext")));
  EXPECT_EQ(t->Method(), Gptc_Method);
  EXPECT_EQ(t->Solve_For_Index, 100);
  EXPECT_EQ(t->DAT(16)->text().toStdString(), "120");
  EXPECT_EQ(t->UNIT_LST(16)->currentText().toStdString(), "Lbf/cf");
  EXPECT_EQ(t->DAT_LST(10)->currentText().toStdString(), "2.0");
  EXPECT_EQ(t->DAT_LST(0)->currentText().toStdString(), "12.75");
}

TEST_F(External_Screen, RailwayTieLengthSurvivesTheFile) {
  CalcExternal* s = Open();
  Method(s, PE_Railway);
  // Choosing the railway presets a tie of 8.0, so 9.5 shows that the length came from the file and
  // not from the preset. It comes back with three decimals.
  s->DAT(17)->setText("9.5");
  const std::string path = dir.File("rail.ext");
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcExternal* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->Method(), PE_Railway);
  EXPECT_EQ(t->DAT(17)->text().toStdString(), "9.500");
}

// The crossing options are read back as the user's clicks, before the crossing list and the
// load they set up: an API railway crossing reopens on its track, its load caption and its
// unknown, and saves again to the same bytes.
TEST_F(External_Screen, AnApiRailwayCrossingReopensOnItsTrack) {
  CalcExternal* s = Open();
  Method(s, Api_Method);
  Fill_Steel(s);
  s->OPT(0)->click();
  s->OPT(3)->click();
  // Has to follow the railway click, which is what puts the tracks into this list.
  ASSERT_TRUE(Select_List_Text(s->DAT_LST(10), "Double Track"));
  s->DAT(11)->setText("3");
  s->DAT(13)->setText("80000");
  // The depth, field 7, becomes the unknown instead of the width that a cleared screen solves for,
  // so the reopened screen must take it from the file.
  s->Solve_For_Click(7);
  const std::string path = dir.File("rail_api.ext");
  ASSERT_TRUE(s->Save_Calc_File(path));

  CalcExternal* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->Method(), Api_Method);
  EXPECT_TRUE(t->OPT(0)->isChecked());
  EXPECT_TRUE(t->OPT(3)->isChecked());
  EXPECT_EQ(t->DAT_LST(10)->currentText().toStdString(), "Double Track");
  EXPECT_EQ(t->CALC(13)->text().toStdString(), "Maximum Vehicle Weight:");
  EXPECT_EQ(t->Wheel_Load_Kind(), 1);
  EXPECT_FALSE(t->DAT(11)->isHidden());
  // Compared as a number because the file may give the load back with other decimals than were
  // typed.
  EXPECT_EQ(t->DAT(13)->text().toDouble(), 80000);
  EXPECT_EQ(t->Solve_For_Index, 7);
  const std::string again = dir.File("rail_api_again.ext");
  ASSERT_TRUE(t->Save_Calc_File(again));
  EXPECT_EQ(test::Read_Bytes(again), test::Read_Bytes(path));
}

// The lists a method fills keep the last inputs' picks when the screen is opened again, for the
// first method as for another.
TEST_F(External_Screen, TheLastInputsPicksSurviveTheNextOpening) {
  struct Pick {
    int method;
    int list;
    const char* text;
  };
  for (const Pick& pick : {Pick{Gptc_Method, 9, "Clay - Saturated"}, Pick{Gptc_Method, 8, "90 - Bored"},
                           Pick{Api_Method, 3, "X52 - ERW"}, Pick{Api_Method, 9, "Gravel - Dense"}}) {
    CalcExternal* s = Open();
    // The method comes first because it fills the lists; the text picked below need not exist
    // under another method.
    Method(s, pick.method);
    ASSERT_TRUE(Select_List_Text(s->DAT_LST(pick.list), pick.text));
    s->close();
    // Lets events queued by the close run before the next screen opens and reads the last inputs.
    QApplication::processEvents();
    CalcExternal* t = Open();
    EXPECT_EQ(t->Method(), pick.method);
    EXPECT_EQ(t->DAT_LST(pick.list)->currentText().toStdString(), pick.text);
    t->close();
    QApplication::processEvents();
  }
}

// A unit label repeating a list shows the unit the last inputs chose for it, as a pick would.
TEST_F(External_Screen, RepeatedUnitsFollowTheLastInputsUnits) {
  CalcExternal* s = Open();
  for (int list : {0, 5}) {
    QComboBox* units = s->UNIT_LST(list);
    ASSERT_GT(units->count(), 1);
    // Moves to a unit other than the current one, from 0 to 1 or from anything else to 0, so a
    // default unit cannot pass for a remembered one. That needs at least two units, hence the
    // check above.
    units->setCurrentIndex(units->currentIndex() == 0 ? 1 : 0);
  }
  const QString diameter = s->UNIT_LST(0)->currentText(), stress = s->UNIT_LST(5)->currentText();
  s->close();
  QApplication::processEvents();
  CalcExternal* t = Open();
  ASSERT_EQ(t->UNIT_LST(0)->currentText(), diameter);
  // Label 1 repeats the diameter's unit list; labels 2 and 3 repeat list 5, the stress unit.
  EXPECT_EQ(t->UNITS(1)->text(), diameter);
  EXPECT_EQ(t->UNITS(2)->text(), stress);
  EXPECT_EQ(t->UNITS(3)->text(), stress);
  t->close();
  QApplication::processEvents();
}

// Only a steel method's maximum pressure is the group's inlet pressure; a polyethylene method's
// minimum pressure stays its own.
TEST_F(External_Screen, OnlyAMaximumPressureIsShared) {
  // Turns on the sharing of values between screens, which SetUp leaves off.
  Pref_Options()[2] = 1;
  CalcExternal* s = Open();
  Method(s, PE_Method_B);
  s->DAT(4)->setText("5");
  // Called directly in place of a switch to another window; this is the step that hands the
  // screen's values to the group.
  s->Form_Deactivate();
  EXPECT_EQ(Shared_Values(1)["Inlet_Pressure"], "");
  // The 5 is not typed again: the same field becomes the maximum pressure under the API method,
  // and the next deactivation shares it.
  Method(s, Api_Method);
  s->Form_Deactivate();
  EXPECT_EQ(Shared_Values(1)["Inlet_Pressure"], "5");
  Pref_Options()[2] = 0;
}

TEST_F(External_Screen, EachMethodsReportPrints) {
  for (int method : {Gptc_Method, Api_Method, PE_Method_B, PE_Method_T, PE_Railway}) {
    // A file of its own for each method, so the text checked below cannot come from the report
    // printed before it.
    const std::string pdf = dir.File("external" + std::to_string(method) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    CalcExternal* s = Open();
    Method(s, method);
    // No calculation is run first, so a report must print without one and without raising a
    // message.
    s->Print_Calc();
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    const std::string text = test::Pdf_Text(pdf);
    EXPECT_NE(text.find("Crossing / External Loading Calculation"), std::string::npos);
    EXPECT_NE(text.find(Is_Steel_Method(method) ? "Combined Stress" : "Combined Pressure"), std::string::npos);
    EXPECT_NE(text.find("Other Values..."), std::string::npos);
  }
}

}  // namespace
}  // namespace kx
