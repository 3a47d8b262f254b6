// Station files on a station screen: the current layout line by line, its round trip and its
// block of match values, and every older version with what it leaves as it was and fills in.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/base/app_context.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "stations/ui/file_lines.h"
#include "stations/ui/no_style_kept.h"
#include "stations/ui/station_stand_in.h"
#include "stations/engine/station_calc.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

using test::Joined;
using test::Lines_Of;

class Station_Files : public ::testing::Test {
 protected:
  // The folders are pointed at dir before a screen opens, because opening a screen picks up the
  // last inputs and closing it writes them. The registry and the options are shared by the whole
  // process, so they are set again here to stop one test's state reaching the next.
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
  }
  // Runs before the members are destroyed, so the screens are dealt with while dir and messenger
  // still exist.
  void TearDown() override {
    test::Cancel_Screens(open_);
  }
  // Each call makes a separate screen and records it in open_, so a test can hold a writer and a
  // reader side by side. Form_Load comes before showing, and it must have run before the fields
  // are used.
  test::Station_Stand_In* Open() {
    auto* s = new test::Station_Stand_In;
    s->Form_Load();
    return test::Show_And_Keep(open_, s);
  }
  static std::string Fixture(const char* name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }
  static std::string List(QComboBox* c) { return c->currentText().toStdString(); }
  static std::vector<std::string> Entries(const QListWidget* l) {
    std::vector<std::string> out;
    for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
    return out;
  }
  // A text that is not in the list makes findText give -1, which leaves the combo with nothing
  // selected. A misspelt choice therefore shows up later as an empty text in a comparison, not as
  // an error here.
  static void Pick(QComboBox* c, const char* text) { c->setCurrentIndex(c->findText(text)); }
  // Grid 0 holds the match values and grid 1 the design rows. Data rows and columns are counted
  // from 1 here, and the cell's item must already exist, since it is used without a check.
  static void Cell(test::Station_Stand_In* s, int grid, int row, int col, const std::string& text) {
    s->Item(grid, row, col)->setText(QString::fromStdString(text));
  }
  static std::string Cell(test::Station_Stand_In* s, int grid, int row, int col) {
    return s->Item(grid, row, col)->text().toStdString();
  }

  // A station with one entry in each component list.
  void Fill(test::Station_Stand_In* s) {
    // Gives every enabled field a different number, so a value that lands in the wrong field is
    // noticed: DAT 0 gets 1.5, DAT 22 gets 23.5 and DAT 24 gets 25.5. This must come before the
    // assignments below, because the loop also writes numbers into the date and text fields, which
    // those lines then replace.
    for (int dat = 0; dat <= 24; ++dat)
      if (s->DAT(dat)->isEnabled()) s->DAT(dat)->setText(QString::number(dat + 1) + ".5");
    s->DAT(regrlf::Previous_Review)->setText("04/01/2010");
    s->DAT(regrlf::Station_Id)->setText("STA-9");
    // The comma and the inner quotes are deliberate test data: a reader that split lines at commas
    // or stripped every quote would not give this text back.
    s->DAT(regrlf::Station_Description)->setText("Main St, \"North\" gate");
    s->DAT(regrlf::District_Id)->setText("District 2");
    s->DAT(regrlf::Legal_Description)->setText("Lot 3");
    s->DAT(regrlf::Location)->setText("Elm St");
    s->DAT(regrlf::Review_Date)->setText("05/01/2011");
    s->DAT(regrlf::Next_Review)->setText("05/01/2012");
    s->DAT(regrlf::Reviewed_By)->setText("R. Viewer");
    s->DAT(800)->setText("sta-9, rev 2.pdf");
    Pick(s->UNIT_LST(regrlf::Supply_Efficiency), "Decimal");
    Pick(s->UNIT_LST(regrlf::Max_Inlet_Pressure), "Psi");
    Pick(s->UNIT_LST(regrlf::Elevation), "Feet");
    Pick(s->UNIT_LST(regrlf::Regulator_Set_Pressure), "Psi");
    Pick(s->UNIT_LST(regrlf::Relief_Set_Pressure), "Psi");
    Pick(s->UNIT_LST(regrlf::Min_Flow), "Cfh");
    Pick(s->UNIT_LST(regrlf::Temperature), "Fahrenheit");
    Pick(s->UNIT_LST(regrlf::Sizing_Factor), "Inches sq");
    Pick(s->UNIT_LST(regrlf::Supply_Velocity), "Ft/sec");
    Select_By_Item_Data(s->DAT_LST(regrlf::Supply_Equation), 4);
    Select_By_Item_Data(s->DAT_LST(regrlf::Intermediate_Equation), 6);
    Select_By_Item_Data(s->DAT_LST(regrlf::Stack_Equation), 1);
    Pick(s->DAT_LST(regrlf::Regulator_Code), "REG-B");
    Pick(s->DAT_LST(regrlf::Relief_Code), "RLF-2");
    Pick(s->DAT_LST(regrlf::Valve_Count), "2");
    for (int c = 0; c <= 3; ++c) s->COMP(c)->addItem(QString("P: pipe %1, sch 40  L: 10 Feet").arg(c));
    s->CK(regrlf::Matching)->setChecked(true);
    s->CK(regrlf::Stack_To_Atmosphere)->setChecked(true);
    Select_By_Item_Data(s->LST(regrlf::Style), 1);
    Cell(s, 0, 1, 1, "1,000");
    Cell(s, 0, 1, 2, "5000");
    Cell(s, 0, 2, 1, "100");
    Cell(s, 0, 2, 2, "125");
    Cell(s, 0, 3, 1, "\"25\"");
    Cell(s, 0, 3, 2, "30");
    Cell(s, 1, 1, 2, "0.72");
    Cell(s, 1, 1, 3, "API 5L - Grade X52");
    // The number that belongs to a design row is not shown in a cell but kept as user data on the
    // item in column 0. It has to be set apart from the text in column 3, and the file stores
    // both.
    s->Item(1, 1, 0)->setData(Qt::UserRole, 52000);
    Cell(s, 1, 5, 3, "Special, see notes");
    // Row 5 pairs free text with -1, and it has no design factor, so the file must carry an empty
    // line, a text with a comma and a negative number for the same row.
    s->Item(1, 5, 0)->setData(Qt::UserRole, -1);
    Gas_Record& g = s->Screen_Gas_Record;
    g.Base_Pressure = 14.73f;
    g.Base_Pressure_Unit = "Psi (Abs)";
    g.Base_Temperature = 519.67f;
    g.Base_Temperature_Unit = "Fahrenheit";
    g.Specific_Gravity = 0.6f;
    s->Notes = {"Station 9", "P-9", "A. Engineer", "B. Reviewer", ""};
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<test::Station_Stand_In>> open_;
};

TEST_F(Station_Files, CurrentLayoutLineByLine) {
  using namespace regrlf;
  auto* s = Open();
  EXPECT_EQ(s->Field_Decimals.size(), 148u);  // DAT 146 and 147 have decimals of their own
  Fill(s);
  std::vector<std::string> lines = Lines_Of(s->File_Bytes());
  // One entry in each list, empty notes: 208 lines; a one-line note does not add one.
  EXPECT_EQ(lines.size(), 208u);
  s->Notes.Notes_Text = "One line";
  lines = Lines_Of(s->File_Bytes());
  ASSERT_EQ(lines.size(), 208u);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "KX54_RRS"}, {2, Title_Revision}, {3, " 145 "}, {4, " 24 "}, {5, " 3 "}, {75, " 3 "},
      {76, "1.5"}, {86, "11.5"}, {87, "\"04/01/2010\""}, {88, "13.5"}, {91, "23.5"}, {92, "25.5"},
      {93, "\"STA-9\""}, {94, "\"Main St, \"North\" gate\""}, {100, "\"R. Viewer\""}, {101, "Decimal"},
      {102, "Psi"}, {108, "Inches sq"}, {109, "Ft/sec"}, {110, " 4 "}, {111, "REG-B"}, {112, "RLF-2"},
      {113, "2"}, {114, " 6 "}, {115, " 1 "}, {116, " 0 "}, {117, "P: pipe 0, sch 40  L: 10 Feet"}, {124, " 1 "},
      {125, " 1 "}, {126, " 14.73 "}, {127, "Psi (Abs)"}, {141, "0.72"}, {142, "API 5L - Grade X52"},
      {143, " 52000 "}, {144, ""}, {146, "-1 "}, {153, ""}, {154, "Special, see notes"}, {155, "-1 "},
      {186, "[/MATCH_VALUES]"}, {187, " 1 "}, {188, "1,000"}, {189, "5000"}, {190, "Cfh"},
      {194, "\"25\""}, {196, "Psi"}, {197, " 14.73 "}, {198, "Psi (Abs)"}, {199, " 519.67 "},
      {200, "Fahrenheit"}, {201, "Main St, \"North\" gate"}, {202, "sta-9, rev 2.pdf"},
      {203, "[MATCH_VALUES/]"}, {204, "Station 9"}, {207, "B. Reviewer"}, {208, "One line"}};
  for (const auto& [line, text] : expected) EXPECT_EQ(lines[static_cast<size_t>(line - 1)], text) << "line " << line;
  // Each further entry adds a line, an empty list takes one away.
  s->COMP(Stack_Piping)->addItem("F: elbow  Qty: 2");
  // One line more for the stack entry and one less for the emptied outlet list cancel out, so the
  // total stays at 208. The emptied list still writes its bound line.
  s->COMP(Outlet_Piping)->clear();
  EXPECT_EQ(Lines_Of(s->File_Bytes()).size(), 208u);
}

TEST_F(Station_Files, RoundTripKeepsEveryTextWhole) {
  using namespace regrlf;
  auto* a = Open();
  Fill(a);
  a->Notes.Notes_Text = "First line\r\nSecond, with a comma";
  // Set after Fill so that DAT 0 holds a number without its leading zero. The other screen shows
  // it as 0.950, with the three decimals the file lists for it.
  a->DAT(Supply_Efficiency)->setText(".95");
  const std::string path = dir.File("files/sta9.rrs");
  ASSERT_TRUE(a->Save_Calc_File(path));
  auto* b = Open();
  // Calls the reader directly instead of Read_Calc_File, so that what the reader itself sets can
  // be told from what the opening step adds.
  ASSERT_TRUE(Get_KX54(*b, path));
  EXPECT_EQ(b->Calc_File_Path, "");  // the reader leaves the path and caption to Open
  EXPECT_EQ(Text(b, 0), "0.950");
  EXPECT_EQ(Text(b, 16), "Main St, \"North\" gate");
  EXPECT_EQ(Text(b, 800), "sta-9, rev 2.pdf");
  EXPECT_EQ(Cell(b, 0, 1, 1), "1,000");
  EXPECT_EQ(Cell(b, 0, 3, 1), "\"25\"");
  EXPECT_EQ(Cell(b, 1, 1, 2), "0.720");
  EXPECT_EQ(Cell(b, 1, 1, 3), "API 5L - Grade X52");
  EXPECT_EQ(b->Item(1, 1, 0)->data(Qt::UserRole).toInt(), 52000);
  EXPECT_EQ(Cell(b, 1, 2, 2), "");  // no design factor stays empty
  EXPECT_EQ(Cell(b, 1, 5, 3), "Special, see notes");
  EXPECT_EQ(b->Item(1, 5, 0)->data(Qt::UserRole).toInt(), -1);
  EXPECT_EQ(List(b->DAT_LST(Regulator_Code)), "REG-B");
  EXPECT_EQ(b->DAT_LST(Intermediate_Equation)->currentData().toInt(), 6);
  EXPECT_EQ(Entries(b->COMP(Supply_Piping)), std::vector<std::string>{"P: pipe 0, sch 40  L: 10 Feet"});
  EXPECT_TRUE(b->CK(Matching)->isChecked());
  EXPECT_EQ(b->LST(Style)->currentData().toInt(), 1);
  EXPECT_EQ(b->Notes.Calc_Title, "Station 9");
  EXPECT_EQ(b->Notes.Reviewed_By, "B. Reviewer");
  EXPECT_EQ(b->Notes.Notes_Text, "First line\r\nSecond, with a comma");
  // Saved again, the file is the same to the byte but for the design factor, now shown with
  // the decimals of DAT 0.
  std::vector<std::string> saved = Lines_Of(test::Read_Bytes(path));
  saved[140] = "0.720";
  // The numeric inputs do not change on the second save although they are now shown with padded
  // decimals: .95 and 0.950 give the same line in the file.
  EXPECT_EQ(b->File_Bytes(), Joined(saved));
}

TEST_F(Station_Files, GoldenFileRoundTrip) {
  using namespace regrlf;
  // A station file as the program has always written it: opened and saved again, it is the
  // same to the byte but for the revision line.
  auto* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx54.rrs")));
  std::vector<std::string> golden = Lines_Of(test::Read_Bytes(Fixture("kx54.rrs")));
  golden[1] = Title_Revision;
  const std::vector<std::string> saved = Lines_Of(s->File_Bytes());
  // Stops the test when the sizes differ, since the loop below indexes both vectors by the length
  // of golden.
  ASSERT_EQ(saved.size(), golden.size());
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(saved[i], golden[i]) << "line " << i + 1;
  EXPECT_EQ(Text(s, 16), "Main St, \"North\"");
  EXPECT_EQ(s->Notes.Notes_Text, "Line one\r\nLine two, with a comma");
  // The versions before it give the same station; KX53 and KX52 lack the previous review.
  for (const char* older : {"kx53.rrs", "kx52.rrs"}) {
    auto* o = Open();
    o->DAT(Previous_Review)->setText("04/01/2010");
    ASSERT_TRUE(o->Read_Calc_File(Fixture(older)));
    EXPECT_EQ(Lines_Of(o->File_Bytes()), golden) << older;
  }
}

TEST_F(Station_Files, LargerResultBoundIsReadWholeAndSavedAs145) {
  using namespace regrlf;
  auto* a = Open();
  Fill(a);
  std::vector<std::string> lines = Lines_Of(a->File_Bytes());
  // N2 = 150: five more result counts after line 75.
  lines[2] = " 150 ";
  lines[29] = " 5 ";  // DAT 100
  lines.insert(lines.begin() + 75, {" 1 ", " 1 ", " 1 ", " 1 ", " 1 "});
  const std::string path = dir.File("files/n150.rrs");
  test::Write_Bytes(path, Joined(lines));
  auto* b = Open();
  ASSERT_TRUE(b->Read_Calc_File(path));
  // The vector is indexed by DAT number, so a bound of 150 needs 151 entries.
  EXPECT_EQ(b->Field_Decimals.size(), 151u);
  EXPECT_EQ(b->Field_Decimals[Supply_Outlet_Pressure], 5);
  EXPECT_EQ(b->Field_Decimals[150], 1);
  EXPECT_EQ(b->Field_Decimals[60], 0);  // a count the file does not list
  EXPECT_EQ(Text(b, 0), "1.500");
  EXPECT_EQ(Text(b, 800), "sta-9, rev 2.pdf");
  EXPECT_EQ(b->Notes.Calc_Title, "Station 9");
  const std::vector<std::string> again = Lines_Of(b->File_Bytes());
  // The bound is not carried over from the file that was read: the five extra counts are dropped
  // and the total is 208 lines again.
  EXPECT_EQ(again[2], " 145 ");
  EXPECT_EQ(again.size(), 208u);
}

TEST_F(Station_Files, OlderLayoutsWithDesignRows) {
  using namespace regrlf;
  auto* a = Open();
  Fill(a);
  std::vector<std::string> kx54 = Lines_Of(a->File_Bytes());
  std::vector<std::string> kx53 = kx54;
  kx53[0] = "KX53_RRS";
  kx53.erase(kx53.begin() + 86);  // no previous review date
  std::vector<std::string> kx52 = kx53;
  kx52[0] = "KX52_RRS";
  kx52[108] = "Weymouth";   // the equations by name
  kx52[112] = "No Such Equation";
  kx52[113] = "IGT-Improved";
  test::Write_Bytes(dir.File("files/a.rrs"), Joined(kx54));
  test::Write_Bytes(dir.File("files/b.rrs"), Joined(kx53));
  test::Write_Bytes(dir.File("files/c.rrs"), Joined(kx52));
  auto* x = Open();
  auto* y = Open();
  // Both screens start with a date that is in neither file, so the checks show which reader
  // replaces the field and which leaves it.
  x->DAT(Previous_Review)->setText("12/31/1999");
  y->DAT(Previous_Review)->setText("12/31/1999");
  ASSERT_TRUE(Get_KX54(*x, dir.File("files/a.rrs")));
  ASSERT_TRUE(Get_KX53(*y, dir.File("files/b.rrs")));
  EXPECT_EQ(Text(x, 11), "04/01/2010");
  EXPECT_EQ(Text(y, 11), "12/31/1999");  // kept
  y->DAT(Previous_Review)->setText("04/01/2010");
  EXPECT_EQ(x->File_Bytes(), y->File_Bytes());  // apart from DAT 11 the same station
  auto* z = Open();
  ASSERT_TRUE(Get_KX52(*z, dir.File("files/c.rrs")));
  EXPECT_EQ(z->DAT_LST(Supply_Equation)->currentData().toInt(), 4);
  // An unknown name is code 0, else the first entry.
  EXPECT_TRUE(z->DAT_LST(Intermediate_Equation)->currentData().toInt() == 0 || z->DAT_LST(Intermediate_Equation)->currentIndex() == 0);
  EXPECT_EQ(z->DAT_LST(Stack_Equation)->currentData().toInt(), 1);
  EXPECT_EQ(Text(z, 800), "sta-9, rev 2.pdf");
}

TEST_F(Station_Files, Version50LayoutByLine) {
  using namespace regrlf;
  auto* s = Open();
  s->DAT(Previous_Review)->setText("12/31/1999");
  // Ticked before reading, so the check near the end can tell a box left alone from one the reader
  // cleared.
  s->CK(Matching)->setChecked(true);
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.rrs")));
  EXPECT_EQ(s->Field_Decimals[Supply_Efficiency], 2);
  EXPECT_EQ(s->Field_Decimals[Factor_Ratio], 1);
  EXPECT_EQ(Text(s, 0), "0.95");     // line 76
  EXPECT_EQ(Text(s, 12), "150.00");
  EXPECT_EQ(Text(s, 24), "5000.00");
  EXPECT_EQ(Text(s, 11), "12/31/1999");  // the layout has no previous review date
  // Without the previous review date, everything after DAT 10 lies one line earlier than in the
  // current layout: the station ID on 92 instead of 93, the first unit on 100 instead of 101 and
  // the supply equation on 109 instead of 110.
  EXPECT_EQ(Text(s, 15), "STA-17");  // line 92
  EXPECT_EQ(Text(s, 16), "Main St, North");
  EXPECT_EQ(Text(s, 23), "J. Smith");
  EXPECT_EQ(List(s->UNIT_LST(Supply_Efficiency)), "Decimal");  // line 100
  EXPECT_EQ(List(s->UNIT_LST(Supply_Velocity)), "Ft/sec");
  EXPECT_EQ(s->DAT_LST(Supply_Equation)->currentData().toInt(), 4);  // line 109, "Weymouth"
  EXPECT_EQ(List(s->DAT_LST(Regulator_Code)), "REG-B");
  EXPECT_EQ(List(s->DAT_LST(Valve_Count)), "2");
  EXPECT_EQ(s->DAT_LST(Intermediate_Equation)->currentData().toInt(), 6);
  EXPECT_EQ(Entries(s->COMP(Stack_Piping)), (std::vector<std::string>{"P: stack pipe  L: 10 Feet", "F: stack elbow  Qty: 2"}));
  EXPECT_EQ(Entries(s->COMP(Outlet_Piping)), std::vector<std::string>{"P: outlet pipe  L: 10 Feet"});
  EXPECT_TRUE(s->CK(Stack_To_Atmosphere)->isChecked());
  EXPECT_EQ(List(s->LST(Style)), "Failed - Regulator Failed Wide Open, Relief Valve Open");
  EXPECT_FLOAT_EQ(s->Screen_Gas_Record.Base_Pressure, 14.73f);  // lines 126 to 140
  EXPECT_EQ(s->Screen_Gas_Record.Patm_Method, 3);
  EXPECT_EQ(s->Notes.Calc_Title, "Station 17");  // lines 141 to 144
  EXPECT_EQ(s->Notes.Reviewed_By, "B. Reviewer");
  EXPECT_EQ(s->Notes.Notes_Text, "Read from the 5.0 layout.");
  EXPECT_TRUE(s->CK(Matching)->isChecked());  // no match values in this layout
  // Saved, it is a current file.
  EXPECT_EQ(Lines_Of(s->File_Bytes())[0], "KX54_RRS");
}

TEST_F(Station_Files, Version4Layouts) {
  using namespace regrlf;
  // What sets the four layouts apart. With texts, the station texts and the regulator set pressure
  // come from the file; otherwise the screen's own stay. With build_up, DAT 10 is read; otherwise
  // it becomes 0.0. With failed, the reader selects style 1 and ticks the stack box. With
  // first_valve_count, the valve count goes to the list's first entry; otherwise the choice made
  // before reading stays.
  struct Case {
    const char* file;
      bool texts, build_up, failed, first_valve_count;  // 4.2 and 4.3 empty the screen first
  };
  for (const Case& c : {Case{"kx40.rrs", false, false, false, true}, Case{"kx41.rrs", true, false, false, false},
                        Case{"kx42.rrs", true, true, true, true}, Case{"kx43.rrs", true, true, true, true}}) {
    SCOPED_TRACE(c.file);
    auto* s = Open();
    // The screen is given values that differ from what the files bring, so each check below can
    // tell a field that was read from one that was kept. A kept 11 also stays as typed, while a
    // value that was read shows its decimals, as in 30.00.
    s->DAT(Regulator_Set_Pressure)->setText("11");
    s->DAT(Previous_Review)->setText("12/31/1999");
    s->DAT(Station_Id)->setText("Kept");
    Select_By_Item_Data(s->LST(Style), 2);
    Pick(s->DAT_LST(Valve_Count), "2");
    s->CK(Stack_To_Atmosphere)->setChecked(false);
    ASSERT_TRUE(s->Read_Calc_File(Fixture(c.file)));
    // Item decimals round half to even: 1.5 and 2.5 both give 2.
    EXPECT_EQ(s->Field_Decimals[Supply_Efficiency], 2);
    EXPECT_EQ(s->Field_Decimals[Supply_MAOP], 2);
    EXPECT_EQ(Text(s, 0), "0.95");
    EXPECT_EQ(Text(s, 12), "150.00");  // item 1, with item 1's decimals
    EXPECT_EQ(Text(s, 13), "60.00");
    EXPECT_EQ(Text(s, 1), Text(s, 2));  // filled in from what the layout has
    EXPECT_EQ(Text(s, 5), "0.95");
    EXPECT_EQ(Text(s, 8), "0.95");
    EXPECT_EQ(Text(s, 22), "0.0");
    EXPECT_EQ(Text(s, 24), Text(s, 7));
    EXPECT_EQ(Text(s, 23), "");
    EXPECT_EQ(List(s->UNIT_LST(Supply_Efficiency)), "Decimal");  // trimmed
    EXPECT_EQ(List(s->UNIT_LST(Regulator_Set_Pressure)), "Psi");
    EXPECT_EQ(List(s->UNIT_LST(Relief_Set_Pressure)), "Psi");
    EXPECT_EQ(s->DAT_LST(Supply_Equation)->currentData().toInt(), 4);
    EXPECT_EQ(s->DAT_LST(Stack_Equation)->currentData().toInt(), 4);
    EXPECT_EQ(List(s->DAT_LST(Regulator_Code)), "REG-A");
    EXPECT_EQ(Entries(s->COMP(Supply_Piping)), (std::vector<std::string>{"P: old supply  L: 10 Feet", "F: old elbow  Qty: 1"}));
    EXPECT_TRUE(Entries(s->COMP(Intermediate_Piping)).empty());
    EXPECT_TRUE(Entries(s->COMP(Stack_Piping)).empty());  // a lower-case "p" is no pipe
    EXPECT_TRUE(Entries(s->COMP(Outlet_Piping)).empty());
    EXPECT_EQ(s->Notes.Calc_Title, "Old Station");
    EXPECT_EQ(s->Notes.Project_ID, "");
    EXPECT_EQ(s->Notes.Notes_Text, "Notes of the old station.");
    if (c.texts) {
      EXPECT_EQ(Text(s, 15), "  STA-4 ");  // whole, blanks and quotes kept
      EXPECT_EQ(Text(s, 17), "District, Old");
      EXPECT_EQ(Text(s, 20), "\"05/01/1999\"");
      EXPECT_EQ(Text(s, 6), "30.00");
      EXPECT_EQ(Text(s, 11), "3.00");
    } else {
      EXPECT_EQ(Text(s, 15), "Kept");
      EXPECT_EQ(Text(s, 6), "11");
      EXPECT_EQ(Text(s, 11), "12/31/1999");
    }
    EXPECT_EQ(Text(s, 10), c.build_up ? "4.00" : "0.0");
    // Compared with whatever the list has first, so the check does not depend on the text of that
    // entry.
    EXPECT_EQ(List(s->DAT_LST(Valve_Count)), c.first_valve_count ? s->DAT_LST(Valve_Count)->itemText(0).toStdString() : "2");
    EXPECT_EQ(s->LST(Style)->currentData().toInt(), c.failed ? 1 : 2);
    EXPECT_EQ(s->CK(Stack_To_Atmosphere)->isChecked(), c.failed);
    // These layouts choose style 1 themselves, so a screen cannot remain without a style after
    // reading them, and the check below applies only to 4.0 and 4.1.
    if (c.failed) continue;
    // A screen that showed no style keeps none, as the monitor's older readers do, and its
    // station saves and reopens so.
    test::Expect_No_Style_Kept([this] { return Open(); }, Fixture(c.file), dir.File("files/none.rrs"));
  }
}

TEST_F(Station_Files, LastInputsAreTheCurrentLayout) {
  auto* a = Open();
  Fill(a);
  a->close();  // Close from the frame writes the last inputs
  // Lets Qt handle the events still waiting after the close before the file is looked for.
  QApplication::processEvents();
  const std::string ini = Folders().Ini_Dir + "CalcRegRlf.ini";
  ASSERT_TRUE(std::filesystem::exists(ini));
  EXPECT_EQ(Lines_Of(test::Read_Bytes(ini))[0], "KX54_RRS");
  // No file is opened here: the values checked below reach the new screen only through the last
  // inputs that the closed one left in the ini file.
  auto* b = Open();
  EXPECT_EQ(Text(b, 800), "sta-9, rev 2.pdf");
  EXPECT_EQ(Cell(b, 0, 2, 2), "125");
}

}  // namespace
}  // namespace kx
