// The two-stage station's files: the golden "KX52_RRS2" round trip and what it puts on the
// screen, the lines of a new station and what they read back as, a larger outlet bound, the
// pages a file reopens on, the older "KX51_RRS2", "KX50_RRS2" and "KX42_RR2", a save that cannot
// be written, and the last inputs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "stations/engine/two_stage_calc.h"
#include "stations/engine/two_stage_station.h"
#include "stations/screens/calc_regrlf_2cut.h"
#include "stations/ui/file_lines.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/selection_lists.h"
#include "../station_fixture.h"

namespace kx {
namespace {

using test::Joined;
using test::Lines_Of;

class Two_Stage_Files : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    // Options and property tables are reached through global accessors, so they are set outright
    // here rather than taken as another test left them.
    Pref_Options()[2] = Pref_Options()[4] = Pref_Options()[5] = 0;
    Prop_Tables().reg_count = static_cast<int>(Prop_Tables().regulator.size());
    Prop_Tables().relief_count = static_cast<int>(Prop_Tables().relief.size());
    // The relief valve sized by its orifice area, which its list shows in the area unit.
    Prop_Tables().relief[1].orifice_area = 0.785f;
    Prop_Tables().relief[1].ads_units.Set_Plain("Inches sq");
    Install_Equip_Source();
    // The table rows and their counts are in place before the lists are built. Keep this order
    // when adding a row that a test is to choose.
    Build_Device_Lists(0);
    Set_Flash_Clock_Maker([] { return std::make_unique<Manual_Flash_Clock>(); });
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the screens are cancelled while
    // the scripted dialogs, the messenger and the temporary folder still exist.
    test::Cancel_Screens(open_);
    Set_Flash_Clock_Maker({});
  }
  // Every call gives a separate screen and records it in open_, so one test can save from one
  // screen and read into another that has none of its values.
  CalcRegRlf2Cut* Open() { return test::Open_Menu_Screen<CalcRegRlf2Cut>(open_, "mnuV", 8); }
  static std::string Fixture(const char* name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }
  static std::string List(const Calc_Screen* s, int i) { return s->DAT_LST(i)->currentText().toStdString(); }
  static std::vector<std::string> Entries(const QListWidget* l) {
    std::vector<std::string> out;
    for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
    return out;
  }
  // The page shown: outer page, and the stage's page when the outer page is a stage.
  static std::pair<int, int> Shown(const CalcRegRlf2Cut* s) {
    // Outer tabs 1 and 2 are the stages and map to TB(0) and TB(1). Second stage, fourth page
    // gives {2, 3}; General gives {0, -1}, the -1 meaning that no stage page is in view.
    const int outer = s->Outer_Tabs()->currentIndex();
    return {outer, outer == 1 || outer == 2 ? s->TB(outer - 1)->currentIndex() : -1};
  }
  // The Open or Save dialog answered with a file.
  void Choose(const std::string& path) {
    // The path is captured by value because the answer runs later, when the command opens its
    // dialog, after Choose() has returned. The cast is unchecked, so the next dialog to open must
    // be a QFileDialog.
    dialogs.Answer([path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
  }
  // The folder belongs to one test, so a fixed name is enough; a loop that writes the same name
  // again replaces its earlier file.
  std::string Written(const std::vector<std::string>& lines, const char* name) {
    const std::string path = dir.File(std::string("files/") + name);
    test::Write_Bytes(path, Joined(lines));
    return path;
  }

  test::Station_Tables tables;
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  // A QPointer turns null when its screen is deleted, so a test may close a screen itself without
  // leaving a dangling entry for TearDown.
  std::vector<QPointer<CalcRegRlf2Cut>> open_;
};

TEST_F(Two_Stage_Files, GoldenFileRoundTrip) {
  using namespace two_stage;
  // A two-stage station file as the program has always written it, opened as a user opens it:
  // saved again it is the same to the byte but for the revision line.
  CalcRegRlf2Cut* s = Open();
  ASSERT_TRUE(s);
  Choose(Fixture("kx52.rr2"));
  s->Run_Command(Command::Open);
  // The path is taken over only after a good read, as the damaged file further down shows, so this
  // stops the test before the field checks if the read failed.
  ASSERT_EQ(s->Calc_File_Path, Fixture("kx52.rr2"));
  std::vector<std::string> golden = Lines_Of(test::Read_Bytes(Fixture("kx52.rr2")));
  // Saving writes the current revision whatever the file held, so that one line is replaced before
  // comparing.
  golden[1] = Title_Revision;
  const std::vector<std::string> saved = Lines_Of(s->File_Bytes());
  // Fatal, because the loop below indexes both vectors by the golden file's length.
  ASSERT_EQ(saved.size(), golden.size());
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(saved[i], golden[i]) << "line " << i + 1;
  // What the lines put on the screen: values in their fields' own decimals.
  EXPECT_EQ(Text(s, Supply_Efficiency), "0.950");
  EXPECT_EQ(Text(s, Max_Inlet_Pressure), "120.0");
  EXPECT_EQ(Text(s, First_Stage.supply_compliance.maop), "850.00");
  EXPECT_EQ(Text(s, Stack_Efficiency), "0.900");
  EXPECT_EQ(Text(s, Previous_Review), "04/01/2025");
  EXPECT_EQ(Text(s, Station_Description), "Main St, \"North\" yard, two stages")
      << "a quoted text with commas and a quote, whole";
  EXPECT_EQ(Text(s, District_Id), "D-4") << "and the texts after it in their places";
  EXPECT_EQ(Text(s, Reviewed_By), "A. Inspector");
  EXPECT_EQ(s->UNIT_LST(Min_Flow)->currentText(), "Cfh");
  EXPECT_EQ(s->UNIT_LST(Elevation)->currentText(), "Feet");
  EXPECT_EQ(List(s, Supply_Equation), "IGT-Improved");
  EXPECT_EQ(List(s, Stack_Equation), "Weymouth");
  EXPECT_EQ(List(s, Second_Stage.intermediate_equation), "Colebrook");
  EXPECT_EQ(List(s, First_Stage.regulator), "REG 2");
  EXPECT_EQ(List(s, Second_Stage.relief), "RV 1");
  EXPECT_EQ(List(s, Second_Stage.valves), "2");
  EXPECT_EQ(s->Calc_Style(), 3) << "the style by its entry's text, commas and all";
  EXPECT_EQ(Entries(s->COMP(First_Stage.supply_list)),
            (std::vector<std::string>{"P: 4 STD  L: 120 Feet", "F: EL90  Qty: 2"}));
  EXPECT_EQ(Entries(s->COMP(Second_Stage.intermediate_list)).back(), "F: TEE, RUN  Qty: 1");
  EXPECT_EQ(s->COMP(Second_Stage.stack_list)->count(), 0);
  EXPECT_TRUE(s->CK(First_Stage.stack_check)->isChecked());
  EXPECT_FALSE(s->CK(Second_Stage.stack_check)->isChecked());
  EXPECT_TRUE(s->OPT(First_Stage.first_option)->isChecked()) << "\"True\": normal controlling";
  EXPECT_TRUE(s->OPT(Second_Stage.first_option + 1)->isChecked()) << "\"False\": failed wide-open";
  EXPECT_EQ(Shown(s), std::make_pair(2, 3)) << "saved on 2nd Stage, Relief 2";
  // The f suffix matters: 14.73 has no exact binary form, so the stored float equals 14.73f but
  // not the double 14.73.
  EXPECT_EQ(s->Screen_Gas_Record.Base_Pressure, 14.73f);
  EXPECT_EQ(s->Screen_Gas_Record.Patm_Method, 2);
  EXPECT_EQ(s->Notes, (Notes_Texts{"Two-stage station", "P-58", "A. Engineer", "B. Reviewer",
                                   "Line one\r\nLine two, with a comma"}));
  EXPECT_EQ(Text(s, Second_Stage.sizing), "0.785") << "a device's data shown as its list shows it";
  // Reading a file fills the inputs but calculates nothing, and what the read itself puts into the
  // fields does not count as a user's change.
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_FALSE(s->Inputs_Changed);
}

TEST_F(Two_Stage_Files, TheLinesOfANewStationAndWhatTheyReadBackAs) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open();
  ASSERT_TRUE(s);
  // Clear leaves the equations unchosen and both regulators failed wide-open, which gives the -1
  // and False lines expected below.
  s->Run_Command(Command::Clear);
  // The decimals are saved with the file. Field 25 is the first stage's supply MAOP, so 850 is
  // written as typed and the second screen shows it as 850.00.
  s->Field_Decimals[25] = 2;
  s->DAT(Supply_Efficiency)->setText("0.95");
  s->DAT(First_Stage.supply_compliance.maop)->setText("850");
  s->DAT(First_Stage.intermediate_compliance.maop)->setText("abc");
  s->DAT(Station_Description)->setText("Main St, \"North\", rear");
  s->DAT(District_Id)->setText("D-9");
  std::vector<std::string> lines = Lines_Of(s->File_Bytes());
  // Seven empty component lists and empty notes.
  EXPECT_EQ(lines.size(), 207u);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "KX52_RRS2"}, {3, " 322 "}, {4, " 223 "}, {5, " 123 "}, {6, " 40 "}, {7, " 3 "}, {118, " 3 "},
      {119, ".95"}, {124, "\"\""}, {137, "850"}, {138, "0"},  // a text in a number field is 0
      {144, "\"Main St, \"North\", rear\""}, {145, "\"D-9\""},
      {163, "-1 "},  // no equation chosen
      {174, "-1 "}, {180, "-1 "}, {181, " 1 "}, {182, " 1 "}, {183, "False"}, {184, "False"},  // Clear: failed
      {185, " 0 "}, {186, " 0 "}, {187, " 0 "}, {203, ""}, {207, ""}};
  for (const auto& [line, text] : expected) EXPECT_EQ(lines[static_cast<size_t>(line - 1)], text) << "line " << line;
  s->COMP(Outlet_List)->addItem("P: 2 STD  L: 10 Feet");
  lines = Lines_Of(s->File_Bytes());
  ASSERT_EQ(lines.size(), 208u) << "each entry adds a line";
  // A list is stored as its last index followed by its entries: an empty list is -1, and one entry
  // gives 0 and then the entry's own line. Whatever follows the list moves down by one line for
  // each entry.
  EXPECT_EQ(lines[179], " 0 ");
  EXPECT_EQ(lines[180], "P: 2 STD  L: 10 Feet");

  const std::string path = dir.File("files/new.rr2");
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcRegRlf2Cut* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(Text(t, 25), "850.00") << "in its field's decimals";
  EXPECT_EQ(Text(t, 0), "0.950");
  EXPECT_EQ(Text(t, 26), "0.000");
  EXPECT_EQ(Text(t, 32), "Main St, \"North\", rear");
  EXPECT_EQ(Text(t, 33), "D-9");
  EXPECT_EQ(t->DAT_LST(Supply_Equation)->currentIndex(), 0) << "an equation saved unchosen reloads the first";
  EXPECT_EQ(Entries(t->COMP(Outlet_List)), std::vector<std::string>{"P: 2 STD  L: 10 Feet"});
  EXPECT_TRUE(t->OPT(First_Stage.first_option + 1)->isChecked());
}

TEST_F(Two_Stage_Files, ALargerOutletBoundGrowsTheDecimalsAndTheLinesStayInPlace) {
  using namespace two_stage;
  std::vector<std::string> lines = Lines_Of(test::Read_Bytes(Fixture("kx52.rr2")));
  // This is the bound of the outlet fields. Raising it from 322 to 330 announces eight more
  // decimals, for fields 323 to 330, so eight lines must be inserted or everything after them is
  // read from the wrong place.
  lines[2] = " 330 ";
  // Index 118 is just past the last decimal of the normal layout. The eighth inserted value, 6,
  // therefore belongs to field 330.
  lines.insert(lines.begin() + 118, {" 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 1 ", " 6 "});
  CalcRegRlf2Cut* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Written(lines, "wide.rr2")));
  // Indexes run from 0 to the bound itself, so a bound of 330 needs 331 elements.
  ASSERT_EQ(s->Field_Decimals.size(), 331u);
  EXPECT_EQ(s->Field_Decimals[330], 6);
  EXPECT_EQ(s->Field_Decimals[150], 0) << "outside the file's ranges";
  EXPECT_EQ(s->Field_Decimals[25], 2);
  EXPECT_EQ(Text(s, Supply_Efficiency), "0.950");
  EXPECT_EQ(Text(s, Station_Description), "Main St, \"North\" yard, two stages");
  EXPECT_EQ(s->Notes.Notes_Text, "Line one\r\nLine two, with a comma");
  const std::vector<std::string> saved = Lines_Of(s->File_Bytes());
  EXPECT_EQ(saved[2], " 322 ") << "the screen's own bounds";
  // The wider bound is not kept on saving, so the eight extra decimals drop out again.
  EXPECT_EQ(saved.size(), lines.size() - 8);
}

TEST_F(Two_Stage_Files, AFileReopensOnThePagesItWasSavedOn) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open();
  // Show_Page takes one running number for all pages: the second stage's base plus 3 is outer tab
  // 2 with its inner tab 3.
  s->Show_Page(Two_Stage_Second + 3);
  ASSERT_EQ(Shown(s), std::make_pair(2, 3));
  const std::string path = dir.File("files/relief2.rr2");
  ASSERT_TRUE(s->Save_Calc_File(path));
  EXPECT_EQ(Lines_Of(test::Read_Bytes(path))[186], " 2 ");
  // The first stage's page, not shown when the file was saved, stays as this screen had it.
  CalcRegRlf2Cut* t = Open();
  t->TB(First_Stage.stage)->setCurrentIndex(Stage_Intermediate);
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(Shown(t), std::make_pair(2, 3));
  EXPECT_EQ(t->TB(First_Stage.stage)->currentIndex(), Stage_Intermediate);
  // Saved on General, neither stage page is applied; a number reads as a regulator's mode.
  std::vector<std::string> lines = Lines_Of(test::Read_Bytes(Fixture("kx52.rr2")));
  ASSERT_EQ(lines[189], "True");
  // Zero reads as False, failed wide-open, and the -1 on the next line as True, normal
  // controlling. The checks at the end of the test expect exactly this pair.
  lines[189] = " 0 ";
  lines[190] = "-1";
  // Both stage pages are set to 4 and the outer page to 0. If a stage page were applied although
  // General was saved, the screen would show 4 instead of the pages it already had.
  lines[191] = " 4 ";
  lines[192] = " 4 ";
  lines[193] = " 0 ";
  CalcRegRlf2Cut* u = Open();
  // Moved off its starting page, so that a read which resets the stage tabs would be noticed.
  u->TB(Second_Stage.stage)->setCurrentIndex(Stage_Regulator);
  ASSERT_TRUE(u->Read_Calc_File(Written(lines, "general.rr2")));
  EXPECT_EQ(Shown(u), std::make_pair(0, -1));
  EXPECT_EQ(u->TB(First_Stage.stage)->currentIndex(), Stage_Supply);
  EXPECT_EQ(u->TB(Second_Stage.stage)->currentIndex(), Stage_Regulator);
  EXPECT_TRUE(u->OPT(First_Stage.first_option + 1)->isChecked());
  EXPECT_TRUE(u->OPT(Second_Stage.first_option)->isChecked());
}

TEST_F(Two_Stage_Files, TheOlderLayoutsWithoutTheReviewDateAndWithEquationNames) {
  using namespace two_stage;
  for (const char* name : {"kx51.rr2", "kx50.rr2"}) {
    SCOPED_TRACE(name);
    CalcRegRlf2Cut* s = Open();
    // Entered before the file is opened, so the check can tell a field left alone from one that
    // was emptied. The date then goes into the newer layout on saving.
    s->DAT(Previous_Review)->setText("03/03/2003");
    Choose(Fixture(name));
    s->Run_Command(Command::Open);
    ASSERT_EQ(s->Calc_File_Path, Fixture(name));
    EXPECT_EQ(Text(s, Previous_Review), "03/03/2003") << "the layout has no previous review";
    EXPECT_EQ(Text(s, First_Stage.set_pressure), "40.000");
    EXPECT_EQ(Text(s, First_Stage.supply_compliance.maop), "850.00");
    EXPECT_EQ(Text(s, Station_Description), "Main St, \"North\" yard, two stages");
    EXPECT_EQ(s->Calc_Style(), 3);
    EXPECT_EQ(Shown(s), std::make_pair(2, 3));
    EXPECT_EQ(s->Notes.Reviewed_By, "B. Reviewer");
    const std::vector<std::string> lines = Lines_Of(s->File_Bytes());
    EXPECT_EQ(lines[0], "KX52_RRS2");
    EXPECT_EQ(lines[123], "\"03/03/2003\"");
    if (std::string(name) == "kx51.rr2") {
      EXPECT_EQ(List(s, Stack_Equation), "Weymouth");
    } else {
      // By short name, each finding its equation.
      EXPECT_EQ(List(s, Supply_Equation), "Weymouth");
      EXPECT_EQ(List(s, Second_Stage.intermediate_equation), "Colebrook");
      EXPECT_EQ(List(s, Stack_Equation), "IGT-Improved");
      EXPECT_EQ(List(s, First_Stage.intermediate_equation), "Mueller-HP");
      // The stack equation, read as a name, is saved as a number. It stands at index 165 in kx50
      // and at 166 here, because the previous review adds a line ahead of it.
      EXPECT_EQ(lines[166], " 1 ");
    }
  }
  // A name in another letter case, or one no equation has, is no equation: the list shows the
  // first, and the file is damaged there, so it does not become the screen's file.
  for (const char* name : {"IGT-improved", "No Such Equation"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines = Lines_Of(test::Read_Bytes(Fixture("kx50.rr2")));
    // Makes sure the line about to be spoiled really is the stack equation's.
    ASSERT_EQ(lines[165], "IGT-Improved");
    lines[165] = name;
    const std::string path = Written(lines, "unknown_equation.rr2");
    CalcRegRlf2Cut* s = Open();
    // Clears messages left by the previous name, so that Last() can only be this read's notice.
    messenger.Clear();
    Choose(path);
    s->Run_Command(Command::Open);
    ASSERT_FALSE(messenger.Shown().empty());
    EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(path));
    EXPECT_EQ(s->Calc_File_Path, "");
    EXPECT_EQ(s->DAT_LST(Stack_Equation)->currentIndex(), 0);
    EXPECT_EQ(List(s, First_Stage.intermediate_equation), "Mueller-HP") << "the lines after it are read";
  }
}

TEST_F(Two_Stage_Files, TheVersion4FileFillsWhatItStoresOnceAndTheSectionsItLacks) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open();
  // Different decimals for fields that take the same stored value: the one inlet pressure shows as
  // 100.000 and 100.0, the one MAOP as 60.000 and 60. Copying the finished text from one field to
  // the other would fail.
  s->Field_Decimals[2] = 1;
  s->Field_Decimals[27] = 0;
  Gas_Record gas = test::Station_Gas();
  gas.Base_Pressure = 14.65f;
  s->Screen_Gas_Record = gas;
  // These leftovers test the sections the old file lacks or states otherwise: the outlet entry and
  // the project ID must go, and the regulator's mode must switch to failed. The gas record set
  // above must stay.
  s->COMP(Outlet_List)->addItem("P: 2 STD  L: 10 Feet");
  s->OPT(First_Stage.first_option)->setChecked(true);
  s->Notes.Project_ID = "P-1";
  // A copy taken before the read, since this layout must leave the screen's decimals as they are.
  const std::vector<std::int16_t> decimals = s->Field_Decimals;
  Choose(Fixture("kx42.rr2"));
  s->Run_Command(Command::Open);
  ASSERT_EQ(s->Calc_File_Path, Fixture("kx42.rr2"));
  // One inlet pressure, one MAOP and one flow rate each fill two fields, in their own decimals.
  EXPECT_EQ(Text(s, Min_Inlet_Pressure), "100.000");
  EXPECT_EQ(Text(s, Max_Inlet_Pressure), "100.0");
  EXPECT_EQ(Text(s, First_Stage.intermediate_compliance.maop), "60.000");
  EXPECT_EQ(Text(s, Second_Stage.supply_compliance.maop), "60");
  EXPECT_EQ(Text(s, Min_Flow), "1500.000");
  EXPECT_EQ(Text(s, Max_Flow), "1500.000");
  EXPECT_EQ(Text(s, Supply_Efficiency), "0.950");
  EXPECT_EQ(Text(s, First_Stage.supply_compliance.maop), "150.000");
  EXPECT_EQ(Text(s, First_Stage.set_pressure), "40.000");
  EXPECT_EQ(Text(s, Second_Stage.set_pressure), "10.000");
  EXPECT_EQ(Text(s, First_Stage.build_up), "5.000");
  EXPECT_EQ(Text(s, Second_Stage.build_up), "2.000");
  EXPECT_EQ(Text(s, Outlet_Compliance.maop), "25.000");
  EXPECT_EQ(Text(s, Station_Id), "ST-42") << "a fixed-length text cut at its NUL";
  EXPECT_EQ(Text(s, Station_Description), "Old station, \"A\"");
  EXPECT_EQ(Text(s, Review_Date), "06/01/1999");
  EXPECT_EQ(Text(s, Location), "Elm St");
  EXPECT_EQ(List(s, First_Stage.valves), "2");
  EXPECT_EQ(List(s, Second_Stage.valves), "1");
  EXPECT_EQ(List(s, First_Stage.relief), "RV 1");
  EXPECT_EQ(s->Calc_Style(), 1) << "\"double...\": Failed Double";
  // The intermediate, stack and second supply take the supply's efficiency and equation.
  for (int dat : {21, 40, 7}) EXPECT_EQ(Text(s, dat), "0.950") << dat;
  for (int list : {1, 39, 12, 16}) EXPECT_EQ(List(s, list), "Weymouth") << list;
  EXPECT_EQ(Entries(s->COMP(First_Stage.supply_list)),
            (std::vector<std::string>{"P: 2 STD  L: 50 Feet", "F: EL90  Qty: 1"}));
  EXPECT_EQ(Entries(s->COMP(Second_Stage.intermediate_list)), std::vector<std::string>{"F: TEE  Qty: 1"});
  EXPECT_EQ(s->COMP(Outlet_List)->count(), 0) << "no outlet piping in this layout";
  EXPECT_TRUE(s->CK(First_Stage.stack_check)->isChecked());
  EXPECT_TRUE(s->CK(Second_Stage.stack_check)->isChecked());
  EXPECT_TRUE(s->OPT(First_Stage.first_option + 1)->isChecked());
  EXPECT_TRUE(s->OPT(Second_Stage.first_option + 1)->isChecked());
  EXPECT_EQ(s->Notes, (Notes_Texts{"Old two-stage station", "", "", "", "Notes of 1999"}));
  EXPECT_EQ(s->Screen_Gas_Record, gas) << "no gas block: the screen's own";
  EXPECT_EQ(s->Field_Decimals, decimals);
  EXPECT_EQ(Text(s, First_Stage.sizing), "0.785") << "the relief valve's data shown";
  EXPECT_EQ(Text(s, First_Stage.controlling), "80.000") << "and the regulator's";
  // The streamed text is evaluated only when the expectation fails, so Last() is not called on an
  // empty list of messages.
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Two_Stage_Files, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open();
  const std::string path = dir.File("files/old.rr2");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::string before = test::Read_Bytes(path);
  // With write permission gone the save must fail and leave the bytes alone. The new station ID
  // makes the content differ, so an overwrite would show in the comparison with the earlier bytes.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  s->DAT(Station_Id)->setText("Changed");
  s->Calc_File_Path = path;
  Choose(path);
  s->Run_Command(Command::Save);
  // Given back before the first fatal check, so that a failing test does not leave a read-only
  // file behind.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Error Saving " + path + " - The File Is Read-Only Or Belongs To Another User...");
  EXPECT_EQ(test::Read_Bytes(path), before);
  // A failed save must not mark the inputs as saved, or the user's change could be lost unnoticed.
  EXPECT_TRUE(s->Inputs_Changed);
  // A folder that is not there: nothing written, and the save says it failed.
  const std::string nowhere = dir.File("files/missing/station.rr2");
  EXPECT_FALSE(s->Save_Calc_File(nowhere));
  EXPECT_FALSE(std::filesystem::exists(nowhere));
  // A loop of links (a -> b -> a): the save-error message, and both links stay links.
  const std::string a = dir.File("files/a.rr2"), b = dir.File("files/b.rr2");
  // Relative targets are resolved from the link's own folder, so the two names point at each other
  // inside files/ and following them never reaches a real file.
  std::filesystem::create_symlink("b.rr2", a);
  std::filesystem::create_symlink("a.rr2", b);
  s->Calc_File_Path = a;
  Choose(a);
  // The read-only message from the first save is still recorded; without this it could satisfy the
  // check for a non-empty list.
  messenger.Clear();
  s->Run_Command(Command::Save);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Error Saving " + a + " - Check For Valid Path And Filename...");
  // A save that replaced the path with a new file would leave a regular file where the link was.
  EXPECT_TRUE(std::filesystem::is_symlink(a));
  EXPECT_TRUE(std::filesystem::is_symlink(b));
  EXPECT_TRUE(s->Inputs_Changed);
}

TEST_F(Two_Stage_Files, TheLastInputsComeBackInTheNextStation) {
  using namespace two_stage;
  CalcRegRlf2Cut* a = Open();
  a->DAT(Station_Id)->setText("ST-9");
  a->Show_Page(Two_Stage_First + 2);
  a->close();
  // Lets events posted by closing the screen run before the file of last inputs is looked for.
  QApplication::processEvents();
  const std::string ini = Folders().Ini_Dir + "CalcRegRlf2Cut.ini";
  ASSERT_TRUE(std::filesystem::exists(ini));
  // The last inputs are kept in the same layout as a station file, so a change to that layout
  // affects them too.
  EXPECT_EQ(Lines_Of(test::Read_Bytes(ini))[0], "KX52_RRS2");
  CalcRegRlf2Cut* b = Open();
  EXPECT_EQ(Text(b, 31), "ST-9");
  // Only the outer page is checked here: the first screen was closed on a page of its first stage,
  // and the next one opens on that stage.
  EXPECT_EQ(b->Outer_Tabs()->currentIndex(), First_Stage_Page);
}

}  // namespace
}  // namespace kx
