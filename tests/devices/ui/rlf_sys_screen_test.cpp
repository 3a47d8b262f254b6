// The relief valve and piping system screen as an engineer uses it: the wizard's pages, the
// files of every version, a calculation with its flashing data tabs and schematic blink, the
// three reports and the printed schematic, and what it takes from other screens.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/screens/calc_rlf_sys.h"
#include "report/engine/report.h"
#include "report/engine/report_surface.h"
#include "report/fake_surface.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_output.h"
#include "report/ui/report_ui_support.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

// Drives the real screen through its widgets and commands, with the folders, tables, messages,
// dialogs and flash clocks replaced by ones the tests control. SetUp fills a one-valve, two-pipe
// catalogue before a screen is opened, because the screen's lists are built from it. Open then
// creates the screen through the program's catalogue, and Open_Saved also loads the stored case
// that the calculation and report tests start from. Flashing moves only when a test advances its
// clock, so captions and pictures can be checked step by step. TearDown closes the screens first
// and only then takes away the tables, clock maker and options they use.
std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "devices" / "fixtures" / name).string();
}

// The options, tables, report style and clock maker belong to the whole program, so what SetUp
// changes is put back in TearDown. The tests may change options freely, since the saved copy
// covers the whole list.
class Rlf_Sys_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Folders().Properties_Dir = dir.File("app/");
    Reset_Form_Registry();
    // Taken before the first change below, otherwise TearDown would restore the test's values
    // instead of the earlier ones.
    saved_pref = Pref_Options();
    // These start switched off, so a test meets only the behaviour it turns on itself: 2 for
    // values shared in a group, 4 for the blinking schematic item and 5 for the flashing of red
    // results.
    Pref_Options()[1] = Pref_Options()[2] = Pref_Options()[4] = Pref_Options()[5] = 0;
    Pref_Options()[11] = Pref_Options()[12] = 0;
    Pref_Options()[13] = 1;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    Relief_Record r;
    // The code must equal the valve name in the saved case, or the file's choice would find no
    // entry in the list.
    r.code.Set_Plain("EXAMPLE RV 2X3 G");
    r.equation = 13;
    r.valve_factor = 0.975f;
    // The orifice area is what the screen shows as the sizing factor of this valve, "0.503".
    r.orifice_area = 0.503f;
    r.ads_units.Set_Plain("Inches");
    r.outlet_dia = 3;
    r.max_inlet = r.max_set = 300;
    r.p_units.Set_Plain("Psi");
    r.display = 1;
    t.relief = {Relief_Record{}, r};
    t.relief_count = static_cast<int>(t.relief.size());  // the table's count includes the empty row 0
    t.relief_loaded = true;
    // Leaves one empty row 0, so the two pipes that follow take rows 1 and 2.
    t.pipe.resize(1);
    for (auto [code, id] : {std::pair{"4 STL STD", 4.026f}, {"2 STL STD", 2.067f}}) {
      Pipe_Record p;
      p.code.Set_Plain(code);
      p.id = id;
      // The outer diameter is the inner one plus two walls of 0.25: 4.026 gives 4.526.
      p.od = id + 0.5f;
      p.wall = 0.25f;
      p.roughness = 0.0018f;
      p.display = 1;
      t.pipe.push_back(p);
    }
    // Counts the two pipes without the empty row 0, unlike the relief count above, which is also 2
    // but includes its empty row.
    t.pipe_count = 2;
    t.pipe_loaded = true;
    Install_Equip_Source();
    // Runs after the tables are filled and the equipment source is installed, because the lists
    // offer what these hold at this moment.
    Build_Device_Lists(0);
    // The flasher owns the clock it is given, and the fixture keeps a plain pointer to advance it
    // by hand. Such a pointer is good only while its flasher lives, so Clock_Of should be used
    // while the screens are still open.
    Set_Flash_Clock_Maker([this] {
      auto clock = std::make_unique<Manual_Flash_Clock>();
      clocks.push_back(clock.get());
      return clock;
    });
  }
  void TearDown() override {
    // A screen may already be gone by now. Its QPointer is then null and is passed over.
    for (auto& s : open_)
      if (s) {
        if (auto* c = qobject_cast<Calc_Screen*>(s.data())) c->Cancel_Pressed = true;
        s->close();
      }
    // Lets the queued events of the closing windows run while the tables and options are still in
    // place.
    QApplication::processEvents();
    Set_Flash_Clock_Maker({});
    Prop_Tables() = Prop_Table_State{};
    Pref_Options() = saved_pref;
    // The report tests set this program-wide style directly, so it goes back to the standard
    // report.
    Report_Style() = 0;
  }
  // Creates the screen from its menu entry, as the program does, and so checks the catalogue as
  // well. The screen is shown and its queued events are run before it is returned, and it is noted
  // in open_ so that TearDown can close it.
  CalcRlfSys* Open() {
    const Screen_Entry* e = Find_By_Menu("mnuV", 26);
    EXPECT_TRUE(e && e->create);
    auto* w = qobject_cast<CalcRlfSys*>(e->create());
    EXPECT_TRUE(w);
    Show_Child(w);
    QApplication::processEvents();
    open_.emplace_back(w);
    return w;
  }
  // The saved case: 100 ft of 4 in supply with a relief-branch marker, one 2 x 3 valve set at
  // 100 psig, 10 ft of 2 in stack, 100,000 ft3/h at 60 F; inlet pressure solved for.
  CalcRlfSys* Open_Saved() {
    CalcRlfSys* s = Open();
    // A failed read is reported but does not stop the test, so later failures may only follow from
    // this one.
    EXPECT_TRUE(s->Read_Calc_File(Fixture("saved_kx53.rss")));
    return s;
  }
  // Finds a flasher's clock by its interval, as nothing else ties the two together. That is enough
  // because the error flasher runs at 800 and the schematic's at 400; with two screens flashing,
  // the oldest running match is returned. A stopped flasher gives null, so the tests assert the
  // result before they use it.
  Manual_Flash_Clock* Clock_Of(Flasher* f) {
    for (Manual_Flash_Clock* c : clocks)
      if (c->Interval() == f->Interval() && c->Running()) return c;
    return nullptr;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  // Each entry turns null by itself when its window is deleted.
  std::vector<QPointer<QWidget>> open_;
  // Not owned: each clock belongs to the flasher that asked for it.
  std::vector<Manual_Flash_Clock*> clocks;
  std::vector<int> saved_pref;
};

TEST_F(Rlf_Sys_Screen, BackAndNextWrapAroundThePages) {
  CalcRlfSys* s = Open();
  QTabWidget* tb = s->TB();
  ASSERT_TRUE(tb);
  // The wrap is tested at both ends of five pages: back from the first leads to the last, and next
  // from the last leads to the first.
  ASSERT_EQ(tb->count(), 5);
  EXPECT_EQ(tb->tabText(rss::Compliance_Page), "Co&mpliance");
  using namespace rss;
  s->Select_Tab(General_Page);
  s->CMD(Back_Command(General_Page))->click();
  EXPECT_EQ(tb->currentIndex(), Compliance_Page);
  s->CMD(Next_Command(Compliance_Page))->click();
  EXPECT_EQ(tb->currentIndex(), General_Page);
  s->CMD(Next_Command(General_Page))->click();
  EXPECT_EQ(tb->currentIndex(), Upstream_Page);
  s->CMD(Back_Command(Valve_Page))->click();  // not on the upstream page: the shown page's buttons step
  // The page is chosen outright, so the check below does not depend on where the click before it
  // led.
  s->Select_Tab(Valve_Page);
  s->CMD(Back_Command(Valve_Page))->click();
  EXPECT_EQ(tb->currentIndex(), Upstream_Page);
}

TEST_F(Rlf_Sys_Screen, TheCurrentFileReadsWholeTextsAndWritesTheSameBytes) {
  CalcRlfSys* s = Open_Saved();
  // The catalogue's one valve is listed and its empty row 0 is not. Without this entry the file's
  // valve could not be selected, and the checks below would fail for the wrong reason.
  ASSERT_EQ(s->DAT_LST(rss::Relief_Valve)->count(), 1);
  EXPECT_EQ(s->DAT(rss::Station_Description)->text(), "Relief at the gate, north side");  // a comma inside a text
  EXPECT_EQ(s->DAT(rss::Previous_Review)->text(), "01/15/2020");
  EXPECT_EQ(s->DAT_LST(rss::Relief_Valve)->currentText(), "EXAMPLE RV 2X3 G");
  // The item carries the equation's number as its data, so the choice is checked apart from its
  // wording.
  EXPECT_EQ(s->DAT_LST(rss::Upstream_Equation)->currentData().toInt(), 4);
  EXPECT_EQ(s->COMP(rss::Upstream_Components)->count(), 2);
  EXPECT_EQ(s->COMP(rss::Stack_Components)->count(), 1);
  EXPECT_TRUE(s->CK(rss::Atmospheric_Outlet)->isChecked());
  // The atmospheric outlet is checked in this file, and the outlet pressure then stands at zero.
  EXPECT_EQ(s->DAT(rss::Stack_Outlet_Pressure)->text(), "0.000");
  EXPECT_EQ(s->Solve_For_Index, 2);
  EXPECT_EQ(s->DAT(rss::Sizing_Factor)->text(), "0.503");
  EXPECT_FALSE(s->UNIT_LST(rss::Sizing_Factor)->isHidden());
  const std::string saved = dir.File("again.rss");
  ASSERT_TRUE(s->Save_Calc_File(saved));
  const std::string bytes = test::Read_Bytes(saved);
  // The line count is checked before the bytes, so a failure tells a missing line from a changed
  // one.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 107);
  // Reading and saving again must lose nothing, down to blanks and line ends: the file is compared
  // byte for byte with its source.
  EXPECT_EQ(bytes, test::Read_Bytes(Fixture("saved_kx53.rss")));

  // A double-click on the previous review takes the review date.
  s->Edit_Field_Decimals(6);
  EXPECT_EQ(s->DAT(rss::Previous_Review)->text(), "03/01/2021");
  // Empty lists write "-1 ".
  s->COMP(rss::Upstream_Components)->clear();
  s->COMP(rss::Stack_Components)->clear();
  ASSERT_TRUE(s->Save_Calc_File(saved));
  // Two such lines in a row: one for the upstream list and one for the stack list.
  EXPECT_NE(test::Read_Bytes(saved).find("\r\n-1 \r\n-1 \r\n"), std::string::npos);
}

TEST_F(Rlf_Sys_Screen, AStoredNegativeStackOutletPressureKeepsItsSignAndIsRefused) {
  CalcRlfSys* s = Open_Saved();
  // Unchecked first, so that the outlet field holds a pressure of its own and is not tied to the
  // atmosphere.
  s->CK(rss::Atmospheric_Outlet)->setChecked(false);
  s->DAT(rss::Stack_Outlet_Pressure)->setText("-5");
  const std::string path = dir.File("negative.rss");
  // Saving accepts the negative value. It is the calculation that refuses it, after the value has
  // come back unchanged.
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcRlfSys* again = Open();
  ASSERT_TRUE(again->Read_Calc_File(path));
  // A stored outlet of 0 is read as atmospheric, so -5 must not be taken for that case.
  EXPECT_FALSE(again->CK(rss::Atmospheric_Outlet)->isChecked());
  // Compared as a number, which leaves the count of shown decimals out of the check.
  EXPECT_EQ(Text_To_Value(again->DAT(rss::Stack_Outlet_Pressure)->text().toStdString()), -5);
  again->Run_Command(Command::Calculate);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Stack Outlet Pressure Value...");
  EXPECT_FALSE(again->Results_Shown);
  s->Cancel_Pressed = again->Cancel_Pressed = true;
}

// One screen reads four files in turn, so whatever a file lacks meets the values already on the
// screen. The checks tell apart what is left alone, what is cleared and what is filled from
// another field.
TEST_F(Rlf_Sys_Screen, OlderVersionsOpenWithWhatTheyLack) {
  CalcRlfSys* s = Open();
  // Typed in beforehand to show that a file without this date leaves the field as it was.
  s->DAT(rss::Previous_Review)->setText("05/05/2005");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.rss")));
  EXPECT_EQ(s->DAT(rss::Previous_Review)->text(), "05/05/2005");  // no previous review in this version
  EXPECT_TRUE(s->CK(rss::Atmospheric_Outlet)->isChecked());          // a stack outlet of 0 is atmospheric
  EXPECT_EQ(s->DAT(rss::Station_Description)->text(), "Relief at the gate, north side");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.rss")));
  EXPECT_EQ(s->DAT_LST(rss::Stack_Equation)->currentData().toInt(), 4);  // the equation by its short name

  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.rss")));
  EXPECT_EQ(s->Solve_For_Index, 2);
  EXPECT_EQ(s->DAT_LST(rss::Valve_Count)->currentIndex(), 0);
  EXPECT_TRUE(s->CK(rss::Preference_Limit)->isChecked());
  // This file leaves the stack's efficiency empty, while the next one fills it from the upstream
  // side.
  EXPECT_TRUE(s->DAT(rss::Stack_Efficiency)->text().isEmpty());
  EXPECT_EQ(s->COMP(rss::Stack_Components)->item(0)->text(), "F: 2 STL 90 ELL  Qty: 1");
  EXPECT_EQ(s->Notes.Calc_Title, "Old Relief Check");

  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx41.rss")));
  // What this file lacks is taken from its nearest counterpart: the stack's efficiency and
  // equation from upstream, the required capacity from the flow and the allowable build-up from
  // the set pressure.
  EXPECT_EQ(s->DAT(rss::Stack_Efficiency)->text(), s->DAT(rss::Upstream_Efficiency)->text());
  EXPECT_EQ(s->DAT(rss::Required_Capacity)->text(), s->DAT(rss::Flow)->text());
  EXPECT_EQ(s->DAT(rss::Allowable_Build_Up)->text(), s->DAT(rss::Set_Pressure)->text());
  EXPECT_EQ(s->DAT_LST(rss::Stack_Equation)->currentText(), s->DAT_LST(rss::Upstream_Equation)->currentText());
  EXPECT_TRUE(s->CK(rss::Sonic_Limit)->isChecked());
}

// A version-4 value with more digits than its decimals count shows is saved as the file gave it,
// not as it is shown: saving the file in the current version loses no digit. Its quoted title
// comes without its quotes.
TEST_F(Rlf_Sys_Screen, VersionFourValuesKeepTheirDigitsThroughASave) {
  std::string bytes = test::Read_Bytes(Fixture("kx41.rss"));
  std::vector<std::string> lines;
  // Splits at each line end. A last line without one is still kept, and a line end that closes the
  // file adds no empty line, because the position then equals the size and the loop stops.
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? bytes.size() : end + 2;
  }
  // Guards the fixed position: one leading line and 16 counts put the first value at index 17. If
  // the stored file changed, the edits below would otherwise strike the wrong lines.
  ASSERT_EQ(lines[17], "100");  // DAT(rss::Upstream_Efficiency), the upstream efficiency, after the 16 counts
  lines[1] = " 0 ";             // its count
  // With a count of 0 decimals this value is shown as "99", so the four hidden digits can be
  // checked only in the saved file.
  lines[17] = "99.4567";
  ASSERT_EQ(lines[37], "Old Relief Check");
  lines[37] = "\"Old Relief Check\"";
  bytes.clear();
  // Joins the lines with the same line ends they were split at, so only the edited lines differ
  // from the stored file.
  for (const std::string& l : lines) bytes += l + "\r\n";
  const std::string path = dir.File("digits.rss");
  test::Write_Bytes(path, bytes);

  CalcRlfSys* s = Open();
  ASSERT_TRUE(s->Open_Path(path)) << messenger.Last().text;
  EXPECT_EQ(s->DAT(rss::Upstream_Efficiency)->text(), "99");
  EXPECT_EQ(s->DAT(rss::Stack_Efficiency)->text(), "99");  // the stack's efficiency is the upstream one
  EXPECT_EQ(s->Notes.Calc_Title, "Old Relief Check");
  const std::string saved = dir.File("digits53.rss");
  ASSERT_TRUE(s->Save_Calc_File(saved));
  const std::string current = test::Read_Bytes(saved);
  // DAT(rss::Upstream_Efficiency) and DAT(rss::Stack_Efficiency) are the first two values after the 45 header lines.
  EXPECT_NE(current.find("\r\n 0 \r\n 3 \r\n"), std::string::npos);
  // Both efficiencies are written with the digits as read, one after the other. Saving the shown
  // text would give "99" twice.
  EXPECT_NE(current.find("\r\n99.4567\r\n99.4567\r\n"), std::string::npos);
  CalcRlfSys* again = Open();
  ASSERT_TRUE(again->Open_Path(saved));
  EXPECT_EQ(again->DAT(rss::Upstream_Efficiency)->text(), "99");
  // Opening a file must leave it as it is on disk.
  EXPECT_EQ(test::Read_Bytes(saved), current);
}

TEST_F(Rlf_Sys_Screen, CalculatesAndFlashesTheTabsOfRedResults) {
  Pref_Options()[5] = 1;
  CalcRlfSys* s = Open_Saved();
  // Makes the calculation succeed with red results, since the flashing needs finished results that
  // break a limit.
  s->DAT(rss::Allowable_Velocity)->setText("1");  // every velocity is over this allowable
  s->CMD(0)->click();
  // Without results there is nothing to flash, so the test stops here and shows the last message
  // as the reason.
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_FALSE(s->DAT(rss::Inlet_Pressure)->text().isEmpty());
  EXPECT_EQ(Control_Text(Find_Control(s, Role::DAT, rss::Status)).rfind("Continuously Open - ", 0), 0u);
  Manual_Flash_Clock* clock = Clock_Of(s->Error_Flasher());
  ASSERT_TRUE(clock);
  EXPECT_EQ(clock->Interval(), 800);
  QTabWidget* tb = s->TB();
  // Each step toggles the caption: the first and third show the error text, the second the page's
  // own name. Pages without red results, such as General, keep theirs.
  clock->Advance();
  EXPECT_EQ(tb->tabText(rss::Upstream_Page), "***Error***");
  EXPECT_EQ(tb->tabText(rss::General_Page), "&General");
  clock->Advance();
  EXPECT_EQ(tb->tabText(rss::Upstream_Page), "&Upstream Piping");
  clock->Advance();
  EXPECT_EQ(tb->tabText(rss::Upstream_Page), "***Error***");
  // Typing restores every caption at once.
  s->Select_Tab(rss::Upstream_Page);
  QTest::keyClick(s->DAT(rss::Temperature), Qt::Key_1);
  EXPECT_EQ(tb->tabText(rss::Upstream_Page), "&Upstream Piping");
  // The results no longer match the changed entry, so they are dropped as well as the flashing.
  EXPECT_FALSE(s->Results_Shown);
}

// Frames of hidden pages are disabled, which keeps their fields from taking input. The second half
// checks that a tooltip fits what its control holds.
TEST_F(Rlf_Sys_Screen, OnlyThePageShownIsEnabledAndTheControlsSayWhatTheyTake) {
  Pref_Options()[3] = 1;  // tooltips shown
  CalcRlfSys* s = Open();
  using namespace rss;
  // A page with frames that must be enabled on it and a sample of those that must not.
  struct Case {
    int tab;
    std::vector<int> enabled, disabled;
  };
  const std::vector<Case> cases = {
      {Valve_Page,
       {Valve_Frame, Valve_Results_Frame, Status_Frame},
       {Station_Frame, Upstream_Frame, Stack_Piping_Frame, Capacity_Frame, Upstream_Piping_Frame, Stack_Results_Frame}},
      {General_Page,
       {Station_Frame},
       {Upstream_Frame, Valve_Frame, Stack_Piping_Frame, Capacity_Frame, Valve_Results_Frame}},
      {Compliance_Page,
       {Capacity_Frame, Build_Up_Frame, Velocity_Frame},
       {Station_Frame, Upstream_Frame, Valve_Frame, Stack_Piping_Frame, Upstream_Results_Frame}}};
  // The pages are visited on one screen, so each step also checks that the frames of the page just
  // left are disabled again.
  for (const Case& c : cases) {
    s->Select_Tab(c.tab);
    for (int f : c.enabled) EXPECT_TRUE(Find_Control(s, Role::FRM, f)->isEnabled()) << c.tab << " " << f;
    for (int f : c.disabled) EXPECT_FALSE(Find_Control(s, Role::FRM, f)->isEnabled()) << c.tab << " " << f;
  }
  EXPECT_TRUE(Find_Control(s, Role::FRM, Schematic_Frame)->isEnabled());  // the schematic leads to every page
  // The tip depends on the kind of field: free text, a date, an entered value, a calculated value
  // or the status. The wording is compared exactly.
  const std::pair<QWidget*, const char*> tips[] = {
      {s->DAT(rss::Station_Id), "Enter Information"},
      {s->DAT(rss::Review_Date), "Enter A Date - MM/DD/YYYY"},
      {s->DAT(rss::Min_Build_Up), "Enter A Value Above The Set Pressure"},
      {s->DAT(rss::Set_Pressure), "Enter A Value"},
      {s->DAT(rss::Valve_Inlet), "Calculated Value"},
      {Find_Control(s, Role::DAT, rss::Status), "Calculation Details"},
      {s->UNIT_LST(rss::Inlet_Pressure), "Dimensional Units - Select One From The List"},
      {s->CMD(Next_Command(General_Page)), "Click To Display Next Tab"},
      {s->CMD(rss::Next_Review_Command), "Click To Calcuate The Next Code Required Check Date"},
      {s->COMP(rss::Stack_Components), "Double Click A Component To Edit Or Use Command Buttons Below To Edit The List"},
      {s->CK(rss::Atmospheric_Outlet), "Check To Set The Outlet Pressure To The Atmospheric Pressure"},
      {s->Schematic(), "Click To View Associated Data Tab"}};
  for (const auto& [control, tip] : tips) {
    // A control that was not found stops the test here instead of being read through a null
    // pointer.
    ASSERT_TRUE(control) << tip;
    EXPECT_EQ(control->toolTip().toStdString(), tip);
  }
  s->Cancel_Pressed = true;
}

TEST_F(Rlf_Sys_Screen, TheSchematicItemOfThePageShownBlinks) {
  Pref_Options()[4] = 1;
  CalcRlfSys* s = Open();
  s->Select_Tab(rss::Valve_Page);
  Manual_Flash_Clock* clock = Clock_Of(s->Schematic_Flasher());
  // Selecting a page that has an item on the schematic is enough to start the clock.
  ASSERT_TRUE(clock);
  EXPECT_EQ(clock->Interval(), 400);
  // The first step hides the item and a second would show it again, so it is hidden when the page
  // is left below.
  clock->Advance();
  EXPECT_FALSE(s->Schematic()->state.valve);
  s->Select_Tab(rss::General_Page);  // leaving shows the item again; the General page blinks nothing
  EXPECT_TRUE(s->Schematic()->state.valve);
  EXPECT_FALSE(s->Schematic_Flasher()->Running());
  // A click on the stack's label shows its page.
  QTest::mouseClick(s->Schematic(), Qt::LeftButton, {}, QPoint(6800 / 15, 350 / 15));
  EXPECT_EQ(s->TB()->currentIndex(), rss::Stack_Page);
}

// The style is set directly before each print, so no dialog asks for it, and the three reports
// come from one finished calculation.
TEST_F(Rlf_Sys_Screen, TheThreeReportsAndThePrintedSchematic) {
  CalcRlfSys* s = Open_Saved();
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const std::string pdf = dir.File("rss.pdf");
  // The same file is used for the three styles and read after each print, so the text belongs to
  // the style just printed.
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  struct Case {
    int style;
    // Texts that the style's PDF must contain, in any order.
    std::vector<const char*> parts;
  };
  const std::vector<Case> cases = {
      {0, {"Relief Valve & Piping System Calculation - Standard Report", "Schematic...", "Upstream Piping...",
           "Upstream Data/Results...", "The Inlet Pressure value was calculated.", "Operating Status...",
           "Compliance Data/Results..."}},
      {1, {"Relief Valve & Piping System - Inspection", "Station No", "(1) Valve", "17. Other (see",
           "Capacity Comparision..."}},
      {2, {"Relief Valve & Piping System Calculation - Short Report", "100 Feet...",
           "(1) EXAMPLE RV 2X3 G", "10 Feet", "Minimum Downstream Flow Rate"}},
  };
  for (const Case& c : cases) {
    Report_Style() = static_cast<std::int16_t>(c.style);
    s->Print_Calc();
    const std::string text = test::Pdf_Text(pdf);
    for (const char* part : c.parts) EXPECT_NE(text.find(part), std::string::npos) << c.style << ": " << part;
    // A cancelled print must not leave its message in the document.
    EXPECT_EQ(text.find("Printing Canceled"), std::string::npos);
  }
}

// The Print command from a menu or shortcut asks what the button asks: the print settings,
// then the report style, and prints the style chosen.
TEST_F(Rlf_Sys_Screen, ThePrintCommandAsksTheReportStyleAsTheButtonDoes) {
  CalcRlfSys* s = Open_Saved();
  s->CMD(0)->click();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const std::string pdf = dir.File("command.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  // The answers are used in the order they are given: this one accepts the print settings, the
  // next one serves the report style.
  dialogs.Answer([](QDialog&) {
    Dialog_Flag() = 0;
    return int(QDialog::Accepted);
  });
  std::vector<std::string> options;
  dialogs.Answer([&options](QDialog& d) {
    // The cast relies on the second dialog being the style dialog, which the list of shown dialogs
    // confirms further down.
    auto& style = static_cast<SetOutput&>(d);
    for (QRadioButton* option : style.OPT) options.push_back(option->text().toStdString());
    style.OPT[2]->setChecked(true);
    // The dialog is closed through its own button, so its handler stores the chosen style before
    // the result is passed on.
    style.CMD[setout::Continue_Button]->click();
    return d.result();
  });
  s->Run_Command(Command::Print);
  // Both the names and their order matter: the settings are asked before the style.
  EXPECT_EQ(dialogs.Shown(), (std::vector<std::string>{"SetPrint", "SetOutput"}));
  EXPECT_EQ(options, (std::vector<std::string>{"&Standard Report - Print All Data",
                                               "&Inspection Form - Print Limited Data && Inspection Check List",
                                               "S&hort Report - Print Limited Data"}));
  // Option 2 was marked, so the short report's heading proves that the choice reached the
  // printing.
  EXPECT_NE(test::Pdf_Text(pdf).find("Relief Valve & Piping System Calculation - Short Report"), std::string::npos);
}

TEST_F(Rlf_Sys_Screen, TheSchematicFillsThePrintableWidth) {
  CalcRlfSys* s = Open();
  ASSERT_TRUE(test::Print_To_Pdf(dir.File("schematic.pdf")));
  // Margins of 0.75 inch on both sides. They must be set before Apply_Print_Settings, and that
  // before the surface is opened, for the layout to use them.
  Print_Settings()[4] = Print_Settings()[5] = 0.75;
  Apply_Print_Settings();
  // Stays in force to the end of the test. The run is declared after it and so ends before the
  // surface does.
  Printer_Surface_Scope printer;
  Report_Run run(Prompt_Check_Printer);
  ASSERT_TRUE(run.Begin());
  float left = 0, right = 0, top = 0, bottom = 0, width = 0, height = 0;
  Get_Page_Layout(left, right, top, bottom, width, height);
  ASSERT_GT(width, 6);
  const double before = Surface().Y;
  // The two empty lines below the drawing are measured with the surface's own line height, which
  // depends on its font.
  const double line = Surface().Line_Height();
  s->Print_Schematic(1, run.Page());
  // Below the drawing: as high as its width x 1815 / 10275 (1.24 in on 7 in) and two empty lines.
  EXPECT_NEAR(Surface().Y - before, width * 1815 / 10275 + 2 * line, 0.02);
  // The lines in the colours of the screen's schematic, their widths in printer pixels.
  const int thin = static_cast<int>(std::lround(14.4 / Surface().Twips_Per_Pixel_Y()));
  // An inch has 1440 twips, so 28.8 are 0.02 inch: at 600 pixels an inch, or 2.4 twips a pixel,
  // that is 12 pixels, against 6 for the thin pen.
  const int thick = static_cast<int>(std::lround(28.8 / Surface().Twips_Per_Pixel_Y()));
  // Inches for one drawing unit, from the real printable width, so the test holds on any sheet
  // wider than the limit above.
  const double at = width / 10275;
  // A line as it stands in drawing units, with its pen in printer pixels.
  struct Want {
    double x1, y1, x2, y2;
    int pixels;
    std::uint32_t colour;
  };
  // In drawing order: the two branch lines in black, the upstream pipe in red, then the stack in
  // green, which runs upwards from 900 to 420.
  const Want wanted[] = {{5700, 1200, 5700, 1440, thin, 0},
                         {5700, 1200, 6240, 1200, thin, 0},
                         {3960, 1500, 6300, 1500, thick, 0x000000FF},
                         {6600, 900, 6600, 420, thick, 0x0000FF00}};
  std::vector<Draw_Op> lines;
  std::vector<std::string> texts;
  for (const Draw_Op& op : Surface().Pages().back().ops) {
    if (op.kind == Draw_Op::Kind::Line) lines.push_back(op);
    if (op.kind == Draw_Op::Kind::Text) texts.push_back(op.text);
  }
  // Must hold before the erase below, which would otherwise reach back beyond the start of the
  // list.
  ASSERT_GE(lines.size(), std::size(wanted));
  lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(std::size(wanted)));  // after the heading's rule
  for (size_t i = 0; i < std::size(wanted); ++i) {
    const Want& w = wanted[i];
    const Draw_Op& op = lines[i];
    EXPECT_NEAR(op.x, left + w.x1 * at, 0.01) << i;
    EXPECT_NEAR(op.x2, left + w.x2 * at, 0.01) << i;
    // Only the height of a line is compared, not its place, since the top of the drawing depends
    // on what is printed above it.
    EXPECT_NEAR(op.y2 - op.y, (w.y2 - w.y1) * at, 0.01) << i;
    EXPECT_TRUE(op.device_width) << i;
    EXPECT_EQ(op.line_width, w.pixels) << i;
    EXPECT_EQ(op.color, w.colour) << i;
  }
  EXPECT_GT(thick, thin);
  // A new screen has neither piping nor a valve: the sentences stand in for the lists, and the
  // valve label is left with empty brackets and a blank.
  for (const char* t : {"No Upstream Piping", "No Stack Piping", "() "})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  run.Finish();
}

TEST_F(Rlf_Sys_Screen, ThePrintedSchematicShowsTheBlinkingItemAndTheBlinkGoesOn) {
  Pref_Options()[4] = 1;
  CalcRlfSys* s = Open();
  s->Select_Tab(rss::Upstream_Page);
  Manual_Flash_Clock* clock = Clock_Of(s->Schematic_Flasher());
  ASSERT_TRUE(clock);
  clock->Advance();
  ASSERT_FALSE(s->Schematic()->state.upstream);  // the red pipe is blinked off
  // This fixture does not set up printing by itself, so the settings and the library folder are
  // prepared before the document begins.
  test::Default_Print_Settings();
  DLL_PRINT::Set_Library_Dir(test::Program_Dir());
  test::Fake_Surface surface;
  std::int16_t page = 1;
  ASSERT_EQ(Begin_Print(), -1);
  s->Print_Schematic(0, page);
  bool red = false;
  int images = 0;
  for (const Draw_Op& op : surface.Pages().back().ops) {
    // Lines with a pixel width belong to the schematic, so a red one among them is the pipe that
    // was blinked off on the screen.
    red = red || (op.kind == Draw_Op::Kind::Line && op.device_width && op.color == 0x000000FFu);
    if (op.kind == Draw_Op::Kind::Image) {
      ++images;
      EXPECT_FALSE(op.text.empty());  // the screen's valve picture
    }
  }
  EXPECT_TRUE(red);
  EXPECT_EQ(images, 1);
  EXPECT_TRUE(messenger.Texts().empty());
  // The preference is given back and the pipe blinks again.
  EXPECT_EQ(Pref_Options()[4], 1);
  EXPECT_TRUE(s->Schematic_Flasher()->Running());
  // Printing leaves the item shown and its clock running, so the next step has to hide it again.
  EXPECT_TRUE(s->Schematic()->state.upstream);
  // The clock is looked up again instead of using the one above, because a flasher that has been
  // restarted may run on another clock.
  Clock_Of(s->Schematic_Flasher())->Advance();
  EXPECT_FALSE(s->Schematic()->state.upstream);
  surface.End_Doc(false);
}

TEST_F(Rlf_Sys_Screen, NoValvesAndTooMuchDownstreamFlowAreRefused) {
  CalcRlfSys* s = Open_Saved();
  // Above the 100,000 ft3/h that the saved case supplies, so the refusal comes before there are
  // results.
  s->DAT(rss::Downstream_Flow)->setText("200000");
  s->CMD(0)->click();
  EXPECT_EQ(messenger.Last().text, "Unacceptable Flow Value - Downstream Value Greater Than Upstream Capacity...");
  EXPECT_EQ(s->TB()->currentIndex(), rss::Valve_Page);  // the page of the downstream flow
  // Back to an acceptable flow, so that the second refusal can only come from the number of
  // valves.
  s->DAT(rss::Downstream_Flow)->setText("0");
  // A count of zero is added to the list and selected, which takes the calculation into the case
  // of no valves at all.
  s->DAT_LST(rss::Valve_Count)->addItem("0");
  s->DAT_LST(rss::Valve_Count)->setCurrentIndex(s->DAT_LST(rss::Valve_Count)->count() - 1);
  s->CMD(0)->click();
  EXPECT_EQ(messenger.Last().text,
            "A Calculation Error Has Occured - Double Check Data Values And Dimensional Units...");
  EXPECT_FALSE(s->Results_Shown);
}

// The same values are published three times and only Source_Kind differs, so any difference in
// what a new screen takes comes from the kind.
TEST_F(Rlf_Sys_Screen, SharedValuesByTheKindOfPublisher) {
  Pref_Options()[2] = 1;
  // A relief valve values screen of the group is open and publishes nothing of its own.
  const Screen_Entry* member = Find_By_Menu("mnuV", 24);
  ASSERT_TRUE(member && member->create);
  QWidget* quiet = member->create();
  qobject_cast<Calc_Screen*>(quiet)->Cancel_Pressed = true;
  Show_Child(quiet);
  open_.emplace_back(quiet);
  QApplication::processEvents();
  auto publish = [](const char* kind) {
    // Clears the group first, so nothing published or left behind earlier is mistaken for this
    // publisher's values.
    Clear_Shared(2);
    // A list is published as its count under the plain name and its items under the name with "#1"
    // and so on.
    const std::pair<const char*, const char*> values[] = {
        {"Source_Kind", kind},       {"Inlet_Pressure", "55"},
        {"Pressure_Units", "Psi"},   {"Temperature", "70"},
        {"Relief_Set_Pressure", "7"}, {"Supply_Components", "1"},
        {"Supply_Components#1", "P: 4 STL STD  L: 5 Feet"}, {"Stack_Components", "1"},
        {"Stack_Components#1", "P: 2 STL STD  L: 5 Feet"}};
    for (auto [field, value] : values) Shared_Values(2)[field] = value;
  };
  publish("5");  // relief valve values: the common conditions and the valve, no piping
  CalcRlfSys* s = Open();
  QApplication::processEvents();
  EXPECT_EQ(s->DAT(rss::Inlet_Pressure)->text(), "55");
  EXPECT_EQ(s->DAT(rss::Set_Pressure)->text(), "7");
  // A list that had been taken would hold exactly one component, so any other count shows that the
  // piping was left out.
  EXPECT_NE(s->COMP(rss::Upstream_Components)->count(), 1);
  EXPECT_NE(s->COMP(rss::Stack_Components)->count(), 1);
  s->Cancel_Pressed = true;
  publish("4");  // a regulator screen: pressure, elevation, temperature, flow and velocity unit only
  CalcRlfSys* t = Open();
  QApplication::processEvents();
  EXPECT_EQ(t->DAT(rss::Temperature)->text(), "70");
  // The published "7" must not arrive, although the same publisher's temperature does.
  EXPECT_NE(t->DAT(rss::Set_Pressure)->text(), "7");
  t->Cancel_Pressed = true;
  publish("3");  // another of these screens: everything
  CalcRlfSys* u = Open();
  QApplication::processEvents();
  // Stops before an item is read if the lists were not taken.
  ASSERT_EQ(u->COMP(rss::Upstream_Components)->count(), 1);
  EXPECT_EQ(u->COMP(rss::Stack_Components)->item(0)->text(), "P: 2 STL STD  L: 5 Feet");
  Pref_Options()[2] = 0;
}

TEST_F(Rlf_Sys_Screen, TheStackOutletIsTakenOnlyWhileItIsNotAtmospheric) {
  CalcRlfSys* s = Open();
  std::vector<Share_Link> outlet;
  // Picks the one link under test out of the screen's own list, so that its real conditions are
  // used and no other field is moved.
  for (const Share_Link& l : s->Spec().share)
    if (l.field == "Outlet_Set_Pressure") outlet.push_back(l);
  ASSERT_EQ(outlet.size(), 1u);
  Clear_Shared(2);
  Shared_Values(2)["Source_Kind"] = "2";
  Shared_Values(2)["Outlet_Set_Pressure"] = "12";
  s->CK(rss::Atmospheric_Outlet)->setChecked(true);
  // The published 12 is refused while the box is checked. Zero is compared as a number, whatever
  // decimals are shown.
  Take_Links(s, 2, outlet, {});
  EXPECT_EQ(Text_To_Value(s->DAT(rss::Stack_Outlet_Pressure)->text().toStdString()), 0);  // the atmospheric outlet stays
  // Nothing else changes before the second attempt, so the box alone decides whether the value is
  // taken.
  s->CK(rss::Atmospheric_Outlet)->setChecked(false);
  Take_Links(s, 2, outlet, {});
  EXPECT_EQ(s->DAT(rss::Stack_Outlet_Pressure)->text(), "12");
  Shared_Values(2)["Source_Kind"] = "5";  // a relief valve values screen has no stack
  // Differs from the 12 already shown, so a value wrongly taken would be noticed.
  Shared_Values(2)["Outlet_Set_Pressure"] = "30";
  Take_Links(s, 2, outlet, {});
  EXPECT_EQ(s->DAT(rss::Stack_Outlet_Pressure)->text(), "12");
  s->Cancel_Pressed = true;
}

}  // namespace
}  // namespace kx
