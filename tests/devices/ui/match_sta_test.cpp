// The Station MatchMaker over a Files folder of station files: the duty refusals, the
// listing of matching and of all stations of a type with the flows in the duty's unit and
// base conditions, the sort that moves whole rows, the drawing and station clicks, its file
// and its report.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/desktop.h"
#include "common/globals.h"
#include "devices/engine/match_sta_controls.h"
#include "devices/screens/match_sta.h"
#include "report/ui/report_ui_support.h"
#include "stations/screens/calc_regrlf.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// Keeps each location the screen asks to open and answers true, so a test can count and compare
// the openings without any viewer starting.
struct Seen_Desktop : Desktop_Services {
  std::vector<std::string> opened;
  bool Open_Location(const QString& location) override {
    opened.push_back(location.toStdString());
    return true;
  }
};

// Each test gets its own folder, message recorder and desktop. The desktop is a member whose
// address goes into a global, so TearDown has to take it back before the fixture is destroyed.
class Match_Sta_Screen : public ::testing::Test {
 protected:
  // The folders are set first, because the copies and the drawing below go to whatever
  // Folders().Files_Dir names at that moment.
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    const std::filesystem::path fixtures = std::filesystem::path(KX_TEST_DATA).parent_path() / "stations" / "fixtures" / "match";
    // Every file of the match folder is copied, so a station added there changes the counts and
    // lists the tests expect: two ".rrs" files and one ".mon". copy_file throws when the target
    // exists, which is why the folder must be fresh for each test.
    for (const auto& f : std::filesystem::directory_iterator(fixtures))
      std::filesystem::copy_file(f.path(), Folders().Files_Dir + f.path().filename().string());
    // The drawing of the north station. The header bytes are enough, since the test looks at the
    // path handed to the desktop and not at the content.
    test::Write_Bytes(Folders().Files_Dir + "north.pdf", "%PDF-1.4\n");
    Set_Desktop(&desktop);
  }
  void TearDown() override {
    Set_Desktop(nullptr);
    // The entries are QPointers, so a screen that has already been destroyed reads as null here
    // instead of dangling.
    test::Cancel_Screens(open_);
  }
  // Creates the screen from its registry entry, shows it and lets its events run before the gas
  // record is filled, so these values replace whatever opening it put there. The entry is used
  // without a check, so the registry must have been reset first, as SetUp does.
  MatchSta* Open() {
    auto* s = qobject_cast<MatchSta*>(Find_By_Window_Name("MatchSta")->create());
    Show_Child(s);
    QApplication::processEvents();
    open_.emplace_back(s);
    // A reference, so the assignments change the screen's own record. The pressure of 14.7 and
    // temperature of 520 are the base conditions that listed flows are converted to.
    Gas_Record& g = s->Screen_Gas_Record;
    g.Base_Pressure = 14.7f;
    g.Base_Pressure_Unit = "Psi (Abs)";
    g.Base_Pressure_Factor = 1;
    g.Base_Temperature = 520;
    g.Base_Temperature_Unit = "Rankine";
    g.Viscosity = 0.0000069f;
    g.Viscosity_Unit = "Lbm/ft-sec";
    g.Specific_Gravity = 0.6f;
    g.Specific_Heat_Ratio = 1.3f;
    g.Heating_Value = 1000;
    g.Heating_Value_Unit = "Btu/cf";
    g.Gas_Prop_File_Name = "None";
    g.Patm_Method = 3;
    return s;
  }
  // A failed ASSERT leaves this helper only and the calling test runs on. Picking the entry that
  // is already current emits no currentIndexChanged.
  static void Pick(QComboBox* list, const char* text) {
    const int i = list->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
  }
  // The units are picked before the values are typed, so nothing the screen does on a change of
  // unit can touch the numbers. setText does not emit textEdited, so this does not count as typing
  // by a user.
  static void Duty(MatchSta* s, const char* flow, const char* p_min, const char* p_max, const char* p_out) {
    Pick(s->UNIT_LST(msta::Flow), "Mcfh");
    Pick(s->UNIT_LST(msta::Min_Inlet_Pressure), "Psi");
    Pick(s->UNIT_LST(msta::Outlet_Pressure), "Psi");
    s->DAT(msta::Flow)->setText(QString::fromLatin1(flow));
    s->DAT(msta::Min_Inlet_Pressure)->setText(QString::fromLatin1(p_min));
    s->DAT(msta::Max_Inlet_Pressure)->setText(QString::fromLatin1(p_max));
    s->DAT(msta::Outlet_Pressure)->setText(QString::fromLatin1(p_out));
  }
  // Reads one column from top to bottom, starting at row 1 because row 0 holds the headings. Each
  // cell read must have an item, as it is used without a null check.
  static std::vector<std::string> Column(MatchSta* s, int col) {
    std::vector<std::string> cells;
    for (int r = 1; r < s->GRD()->rowCount(); ++r) cells.push_back(s->GRD()->item(r, col)->text().toStdString());
    return cells;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  Seen_Desktop desktop;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Match_Sta_Screen, ListsStationsOfTheTypeAndOpensTheirDrawings) {
  MatchSta* s = Open();
  // Every field empty: the outlet pressure of 0 is not below the minimum inlet pressure of 0.
  messenger.Clear();
  s->CMD(msta::List_All)->click();
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Last().text,
            "Unacceptable Outlet Pressure Value - Must Be Greater Than The Minimum Inlet Pressure...");
  Pick(s->LST(msta::Type), "Regulator & Relief Valve");
  Duty(s, "100.268", "50", "150", "20");
  messenger.Clear();
  s->CMD(msta::List_Matching)->click();
  EXPECT_EQ(messenger.Last().text, "1 Matches Found...");
  // North was saved at 14.73 psia and 519.67 R: its 100 Mcfh is 100.268 Mcfh at 14.7 and 520.
  EXPECT_EQ(Column(s, 0), (std::vector<std::string>{"North Gate, Main Street"}));
  // The saved flow is scaled by both base conditions: 100 x 14.73 / 14.7 x 520 / 519.67 = 100.268.
  EXPECT_EQ(Column(s, 1), (std::vector<std::string>{"100.268"}));
  EXPECT_EQ(Column(s, 7), (std::vector<std::string>{"north.rrs"}));
  s->CMD(msta::List_All)->click();
  EXPECT_EQ(messenger.Last().text, "2 Matches Found...");
  EXPECT_EQ(Column(s, 7), (std::vector<std::string>{"north.rrs", "south.rrs"}));
  // "Q, Min" ascending puts south's 10 Mcfh first; whole rows move.
  emit s->GRD()->cellClicked(0, 1);
  // Emitting cellClicked only sends the signal and leaves the current cell where it was, so the
  // current cell is set as well, as a real click would do.
  s->GRD()->setCurrentCell(0, 1);
  qobject_cast<QPushButton*>(Find_Control(s, Role::CMD, msta::Sort_Ascending))->click();
  EXPECT_EQ(Column(s, 7), (std::vector<std::string>{"south.rrs", "north.rrs"}));
  // The name in column 0 has to follow the file name in column 7; a sort of the flow column alone
  // would leave North here.
  EXPECT_EQ(Column(s, 0)[0], "South Yard");
  // The drawing of a listed station opens on the desktop; a missing one is named.
  emit s->GRD()->cellClicked(2, 8);
  // After the sort row 1 is south and row 2 is north, so the click in column 8 of row 2 asks for
  // north's drawing.
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0], Folders().Files_Dir + "north.pdf");
  std::filesystem::remove(Folders().Files_Dir + "north.pdf");
  emit s->GRD()->cellClicked(2, 8);
  EXPECT_EQ(messenger.Last().text, "The Selected Drawing File (" + Folders().Files_Dir + "north.pdf) Could Not Be Found...");
  // The monitor stations are the ".mon" files.
  Pick(s->LST(msta::Type), "Regulator & Monitor");
  s->CMD(msta::List_All)->click();
  EXPECT_EQ(Column(s, 7), (std::vector<std::string>{"monitor.mon"}));
  // Still one opening: the click after the file was removed gave a message and did not reach the
  // desktop.
  EXPECT_EQ(desktop.opened.size(), 1u);
}

TEST_F(Match_Sta_Screen, AListedStationOpensInTheOwnedWindowUnderItsOwnPath) {
  MatchSta* s = Open();
  // This file lies beside the match folder, not in it, so SetUp has not copied it. Both copies
  // have the same content, which leaves the path and the title as the only way to tell which one
  // is open.
  const std::filesystem::path saved =
      std::filesystem::path(KX_TEST_DATA).parent_path() / "stations" / "fixtures" / "kx54.rrs";
  std::filesystem::copy_file(saved, Folders().Files_Dir + "first.rrs");
  std::filesystem::copy_file(saved, Folders().Files_Dir + "second.rrs");
  Pick(s->LST(msta::Type), "Regulator & Relief Valve");
  messenger.Clear();
  s->Open_Station("first.rrs");
  QPointer<Calc_Screen> station = s->Station_Window();
  ASSERT_TRUE(station);
  // The station window is a screen of its own, so it joins the list that TearDown cancels.
  open_.emplace_back(station);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  EXPECT_EQ(station->Calc_File_Path, Folders().Files_Dir + "first.rrs");
  EXPECT_NE(station->windowTitle().toStdString().find("first.rrs"), std::string::npos);
  // Loading fills the input fields, and that must not count as a change made by the user.
  EXPECT_FALSE(station->Inputs_Changed);
  // The next station opens in the same window, and Save would write that station's own file.
  s->Open_Station("second.rrs");
  EXPECT_EQ(s->Station_Window(), station.data());
  EXPECT_EQ(station->Calc_File_Path, Folders().Files_Dir + "second.rrs");
  EXPECT_NE(station->windowTitle().toStdString().find("second.rrs"), std::string::npos);
  // A monitor station opens in a monitor station window, read by its own signature.
  std::filesystem::copy_file(std::filesystem::path(KX_TEST_DATA).parent_path() / "stations" / "fixtures" / "kx55.mon",
                             Folders().Files_Dir + "golden.mon");
  Pick(s->LST(msta::Type), "Regulator & Monitor");
  messenger.Clear();
  s->Open_Station("golden.mon");
  QPointer<Calc_Screen> monitor = s->Station_Window();
  ASSERT_TRUE(monitor);
  open_.emplace_back(monitor);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  EXPECT_EQ(monitor->objectName().toStdString(), "CalcMonitor");
  EXPECT_EQ(monitor->Calc_File_Path, Folders().Files_Dir + "golden.mon");
  // The comma belongs to the text. A reader that split the line at commas would return only
  // "North" here, and only "mon-7" for the drawing below.
  EXPECT_EQ(monitor->DAT(14)->text().toStdString(), "North, Gate Monitor");
  EXPECT_EQ(monitor->DAT(800)->text().toStdString(), "mon-7, rev 2.pdf");
  EXPECT_FALSE(monitor->Inputs_Changed);
}

// A listed station file cut short opens as far as it goes, with the damaged-file notice, in the
// station window brought forward, and under no name: Save never writes over it.
TEST_F(Match_Sta_Screen, AListedStationCutShortOpensAsFarAsItGoesUnderNoName) {
  MatchSta* s = Open();
  const std::string whole = test::Read_Bytes(
      (std::filesystem::path(KX_TEST_DATA).parent_path() / "stations" / "fixtures" / "kx55.mon").string());
  const std::string cut = Folders().Files_Dir + "cut.mon";
  // The first half of the file's bytes, wherever that falls in a line.
  test::Write_Bytes(cut, whole.substr(0, whole.size() / 2));
  std::filesystem::copy_file(std::filesystem::path(KX_TEST_DATA).parent_path() / "stations" / "fixtures" / "kx55.mon",
                             Folders().Files_Dir + "golden.mon");
  Pick(s->LST(msta::Type), "Regulator & Monitor");
  // A whole station is opened first, so the window exists and has a path that the cut file must
  // then take away.
  s->Open_Station("golden.mon");
  QPointer<Calc_Screen> monitor = s->Station_Window();
  ASSERT_TRUE(monitor);
  open_.emplace_back(monitor);
  // The MatchMaker in front again, as after going back to its list.
  s->activateWindow();
  QApplication::processEvents();
  // Without this precondition the check that the station window comes forward could pass with the
  // window having been in front all along.
  ASSERT_EQ(QApplication::activeWindow(), s->window());
  messenger.Clear();
  s->Open_Station("cut.mon");
  QApplication::processEvents();
  EXPECT_EQ(s->Station_Window(), monitor.data());
  EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(cut));
  EXPECT_EQ(QApplication::activeWindow(), monitor->window()) << "the station window comes forward";
  // The path held golden.mon before. Had it stayed, Save would write the partial data over that
  // good file.
  EXPECT_TRUE(monitor->Calc_File_Path.empty());
  EXPECT_EQ(monitor->DAT(14)->text().toStdString(), "North, Gate Monitor") << "what the file held before its cut";
  EXPECT_EQ(test::Read_Bytes(cut), whole.substr(0, whole.size() / 2));
}

TEST_F(Match_Sta_Screen, FileRoundTripsAndTheReportPrintsTheList) {
  MatchSta* s = Open();
  // No station type is picked, so the first file is written with the type list at index -1.
  Duty(s, "50", "60", "100", "10");
  const std::string first = dir.File("first.mms"), second = dir.File("second.mms");
  ASSERT_TRUE(s->Save_Calc_File(first));
  const std::string bytes = test::Read_Bytes(first);
  EXPECT_NE(bytes.find("\r\n-1 \r\nMcfh\r\n"), std::string::npos);  // no station type chosen
  // A second screen reads the file, so its values can only come from the file and not from what
  // was typed into the first.
  MatchSta* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(first));
  // The -1 in the file does not leave the list without a choice: after reading, this entry is the
  // current one.
  EXPECT_EQ(t->LST(msta::Type)->currentText().toStdString(), "Regulator & Monitor");
  EXPECT_EQ(t->DAT(msta::Min_Inlet_Pressure)->text().toStdString(), "60.000");
  Pick(t->LST(msta::Type), "Regulator & Relief Valve");
  ASSERT_TRUE(t->Save_Calc_File(second));
  // The first screen, which had no type, now takes the type and the duty from the second screen's
  // file; the match and the report below work with them.
  ASSERT_TRUE(s->Read_Calc_File(second));
  EXPECT_EQ(s->LST(msta::Type)->currentText().toStdString(), "Regulator & Relief Valve");

  const std::string pdf = dir.File("match.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  // The match has to run before printing, or the report has no list to show. Its count message is
  // cleared next, so that any message left after Print_Calc comes from printing.
  s->CMD(msta::List_Matching)->click();
  messenger.Clear();
  s->Print_Calc();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  std::string text = test::Pdf_Text(pdf);
  for (const char* part : {"Station Matching", "Regulator & Relief Valve", "Target Operating Data...",
                           "Matching Stations...", "South Yard", "south.rrs",
                           "Matching stations were selected by comparing thier design flow"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  s->DAT(msta::Outlet_Pressure)->setText(QStringLiteral("11"));
  // setText alone does not emit textEdited, so the signal is sent by hand as if the user had typed
  // 11. This edit drops the earlier match, and the next report says that none was performed.
  emit s->DAT(msta::Outlet_Pressure)->textEdited(s->DAT(msta::Outlet_Pressure)->text());
  s->Print_Calc();
  text = test::Pdf_Text(pdf);
  EXPECT_EQ(text.find("Matching Stations..."), std::string::npos);
  EXPECT_NE(text.find("*** No Match Performed ***"), std::string::npos);
}

}  // namespace
}  // namespace kx
