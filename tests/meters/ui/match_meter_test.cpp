// The meter MatchMaker driven as an engineer drives it: the type and manufacturer filters,
// the inclusive match limits and pressure rating, the listing of all meters, the grid's
// sorts by number and by text with its highlight, the data view of a row (and nothing for an
// empty row), both file versions, Close asking to save, and the report to PDF.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "meters/engine/rated_meters.h"
#include "meters/screens/match_meter.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_gas.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

// KX_TEST_DATA has to be a string literal defined by the build. Turning it into a std::string
// first makes the additions concatenate text, whatever the type of what follows.
std::string Fixture(const std::string& name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }

// The arguments are the only things in which two test meters differ; the ratings, units and
// reference conditions are the same for all. The code is stored as the model too, so a row's code
// alone tells which record it came from.
Meter_Record Meter(const char* code, const char* maker, int type, float capacity, float max_pressure,
                   const char* description) {
  Meter_Record m;
  m.code.Set_Plain(code);
  m.manufacturer.Set_Plain(maker);
  m.model.Set_Plain(code);
  m.type = static_cast<std::int16_t>(type);
  m.max_capacity = capacity;
  m.c_units.Set_Plain("Cfh");
  m.rated_differential = 2.0f;
  m.frictional_loss = 0.5f;
  m.dl_units.Set_Plain("Inches H2O");
  m.rated_pressure = 0;
  m.max_pressure = max_pressure;
  m.p_units.Set_Plain("Psi");
  m.rated_temperature = 60;
  m.t_units.Set_Plain("Fahrenheit");
  m.rated_z = 1;
  m.rated_sg = 0.6f;
  m.rated_patm = 14.73f;
  m.rated_pb = 14.73f;
  m.patm_pb_units.Set_Plain("Psi");
  m.rated_tb = 60;
  m.tb_units.Set_Plain("Fahrenheit");
  m.display = 1;
  m.description.Set_Plain(description);
  return m;
}

// googletest builds a new fixture object for each test, so the folder, messenger, dialogs and
// screen list start fresh. The property tables, preferences and form registry are reached through
// functions and outlive the object, so SetUp and TearDown put them into a known state.
class Match_Meter_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    // Option 2 stays off except in the test where another screen's duty arrives here; that test
    // turns it on and puts it back.
    Pref_Options()[2] = 0;
    auto& t = Prop_Tables();
    // Rotary meters rated at atmospheric pressure (14.73 psia), so at a gauge pressure P the
    // capacity is the rating times (P + 14.73) / 14.73 with an atmospheric pressure of 14.73.
    t.meter = {Meter_Record{},
               Meter("ROT-3M", "Acme", Meter_Rotary, 3000, 175, "Three thousand"),
               Meter("ROT-11M", "Beta", Meter_Rotary, 11000, 175, "Eleven thousand"),
               Meter("ROT-2M", "Acme", Meter_Rotary, 2000, 10, "Two thousand"),
               Meter("TRB-4", "Acme", Meter_Turbine, 18000, 285, "A turbine"),
               Meter("PLS-10", "Acme", Meter_Pulse, 0, 285, "A pulse meter")};
    // The count leaves out the blank record at index 0, so the vector holds six records and the
    // meters are numbered 1 to 5. These indexes come back in the data view requests: ROT-11M is 2
    // and ROT-2M is 3.
    t.meter_count = 5;
    t.meter_loaded = true;
    Install_Equip_Source();
    // The lists are built after the table is filled, because the manufacturer list the tests pick
    // from has to offer Acme and Beta.
    Build_Meter_Lists();
  }
  // The screens are cancelled before the table is emptied, so none is still open over a table that
  // has lost its meters. The table is shared by the whole test program and is replaced by a
  // default one for whatever runs next.
  void TearDown() override {
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }
  MatchMeter* Open() {
    // The screen is made through the registry by its window name, as the program does it. The
    // qobject_cast gives null if that name belongs to another class of screen.
    auto* s = qobject_cast<MatchMeter*>(Find_By_Window_Name("MatchMeter")->create());
    Show_Child(s);
    QApplication::processEvents();
    open_.emplace_back(s);
    // Base conditions 14.73 psia and 60 F, gravity 0.6, an entered atmospheric pressure.
    Gas_Record& g = s->Screen_Gas_Record;
    test::Set_Test_Gas(g);
    // The two method codes are written after Set_Test_Gas, so whatever that call puts in the
    // record cannot replace them.
    g.Patm_Method = 11;
    g.ZF_Method = 11;
    // Writing the method into the record does not by itself bring the controls into line; this
    // call does. Duty depends on it, since it picks "Psi (Abs)" from the unit list at Elevation.
    s->Set_Patm(11);
    return s;
  }
  // The text has to match an entry exactly, including case. A missing entry is a fatal failure,
  // but ASSERT leaves only this helper: the caller goes on with the old selection, so later
  // failures in the same test may follow from the first. Picking the entry that is already current
  // emits no change signal.
  static void Pick(QComboBox* list, const char* text) {
    const int i = list->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
  }
  // Flow in cfh, meter pressure in psi, limits in percent; atmospheric pressure 14.73 psia.
  static void Duty(MatchMeter* s, const char* flow, const char* pressure, const char* lower, const char* upper) {
    Pick(s->UNIT_LST(mmtr::Flow), "Cfh");
    Pick(s->UNIT_LST(mmtr::Pressure), "Psi");
    Pick(s->UNIT_LST(mmtr::Differential), "Psi");
    Pick(s->UNIT_LST(mmtr::Elevation), "Psi (Abs)");
    // setText does not emit textEdited, so filling the duty is not taken for typing by anything
    // connected to that signal. Where a test needs the effect of an edit it calls Type instead.
    s->DAT(mmtr::Flow)->setText(QString::fromLatin1(flow));
    s->DAT(mmtr::Pressure)->setText(QString::fromLatin1(pressure));
    // Both the differential and the velocity are filled whichever meter type is chosen, so one
    // duty serves types that enable only one of the two fields.
    s->DAT(mmtr::Differential)->setText(QStringLiteral("0"));
    s->DAT(mmtr::Velocity)->setText(QStringLiteral("200"));
    s->DAT(mmtr::Elevation)->setText(QStringLiteral("14.73"));
    s->DAT(mmtr::Lower_Limit)->setText(QString::fromLatin1(lower));
    s->DAT(mmtr::Upper_Limit)->setText(QString::fromLatin1(upper));
  }
  // QLineEdit emits textEdited for a user's typing but not for setText, so the signal is sent by
  // hand with the new text. This is what withdraws a listing and marks the inputs as changed in
  // the tests below.
  static void Type(MatchMeter* s, int dat, const char* text) {
    s->DAT(dat)->setText(QString::fromLatin1(text));
    emit s->DAT(dat)->textEdited(s->DAT(dat)->text());
  }
  // Row 0 holds the column headings, so reading starts at row 1. Blank rows are returned as empty
  // strings, which is why a search without matches compares equal to four empty codes. Each row
  // must have an item in column 0, because the pointer is used unchecked.
  static std::vector<std::string> Codes(MatchMeter* s) {
    std::vector<std::string> codes;
    for (int r = 1; r < s->GRD()->rowCount(); ++r) codes.push_back(s->GRD()->item(r, 0)->text().toStdString());
    return codes;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  // A QPointer turns null when Qt deletes its screen, as may happen after Close, so TearDown is
  // never left with a dangling address.
  std::vector<QPointer<Calc_Screen>> open_;
};

// At 0 psig over 14.73 psia each rotary meter's capacity is its rating.
TEST_F(Match_Meter_Screen, ListingKeepsLimitsAndRatingInclusiveAndFiltersByTypeAndMaker) {
  MatchMeter* s = Open();
  Pick(s->LST(mmtr::Type), "Rotary");
  EXPECT_EQ(s->LST(mmtr::Manufacturer)->itemText(0).toStdString(), "Any/All");
  EXPECT_TRUE(s->DAT(mmtr::Differential)->isEnabled());
  EXPECT_FALSE(s->DAT(mmtr::Velocity)->isEnabled());
  // The style selects the button to click, 0 for the matching list and 1 for the list of all, and
  // is also the value expected in Match_Style afterwards.
  struct Case {
    const char* maker;
    const char* flow;
    const char* pressure;
    const char* lower;
    int style;
    std::vector<std::string> codes;
    const char* message;
  };
  // The turbine and pulse meters never appear because the type is Rotary. With style 1 the flow
  // does not count: 1 cfh is far below 10 percent of each rating, yet the meters are listed, and
  // only the maker, type and pressure rating still filter. At 50 percent ROT-3M covers 1500 to
  // 3000, so 5500 finds ROT-11M alone and 5499 falls between the two ranges.
  const Case cases[] = {
      // 3000 cfh is the upper end of ROT-3M's range and within ROT-11M's (1100 to 11000).
      {"Any/All", "3000", "0", "10", 0, {"ROT-3M", "ROT-11M"}, "2 Matches Found..."},
      // 5500 cfh is the lower end of ROT-11M's range from 50 percent.
      {"Any/All", "5500", "0", "50", 0, {"ROT-11M"}, "1 Matches Found..."},
      {"Any/All", "5499", "0", "50", 0, {"", "", "", ""}, "No Matches Found..."},
      {"Beta", "3000", "0", "10", 0, {"ROT-11M"}, "1 Matches Found..."},
      // ROT-2M is rated for 10 psi: equal passes, above fails, also in the listing of all meters.
      {"Any/All", "1", "10", "10", 1, {"ROT-3M", "ROT-11M", "ROT-2M"}, "3 Matches Found..."},
      {"Any/All", "1", "10.001", "10", 1, {"ROT-3M", "ROT-11M"}, "2 Matches Found..."},
      {"Any/All", "100000", "0", "10", 0, {"", "", "", ""}, "No Matches Found..."},
  };
  for (const Case& c : cases) {
    Pick(s->LST(mmtr::Manufacturer), c.maker);
    Duty(s, c.flow, c.pressure, c.lower, "100");
    // Earlier messages are dropped so that the count of one below covers this click alone.
    messenger.Clear();
    s->CMD(c.style == 0 ? mmtr::List_Matching : mmtr::List_All)->click();
    EXPECT_EQ(Codes(s), c.codes) << c.flow << " " << c.pressure;
    ASSERT_EQ(messenger.Shown().size(), 1u);
    EXPECT_EQ(messenger.Last().text, c.message);
    // The grid is enabled even when nothing matched. A disabled grid means that there is no
    // current listing, not that the listing is empty.
    EXPECT_TRUE(s->GRD()->isEnabled());
    EXPECT_EQ(s->Match_Style, c.style);
  }
  // The grid's numbers: ROT-3M at 10 psig over 14.73 psia, its range from 10 percent.
  Pick(s->LST(mmtr::Manufacturer), "Any/All");
  Duty(s, "1", "10", "10", "100");
  s->CMD(mmtr::List_All)->click();
  // The factor is 24.73 / 14.73 = 1.6789, giving about 5036.7 cfh at the top of the range and
  // 503.7 at 10 percent. The tolerances leave room for the rounding of the displayed text.
  EXPECT_NEAR(Text_To_Value(s->GRD()->item(1, 2)->text().toStdString()), 3000 * 24.73 / 14.73, 1);
  EXPECT_NEAR(Text_To_Value(s->GRD()->item(1, 1)->text().toStdString()), 300 * 24.73 / 14.73, 0.1);
  EXPECT_EQ(s->GRD()->item(3, 3)->text().toStdString(), "10.000");
  EXPECT_EQ(s->GRD()->item(1, 4)->text().toStdString(), "Three thousand");
  // Any edit withdraws the listing.
  Type(s, 0, "2");
  EXPECT_FALSE(s->GRD()->isEnabled());
  // A style of -1 stands for no listing, beside 0 and 1 for the two kinds of list.
  EXPECT_EQ(s->Match_Style, -1);
}

TEST_F(Match_Meter_Screen, RefusalsAndTheTypeRows) {
  MatchMeter* s = Open();
  Pick(s->LST(mmtr::Type), "UltraSonic");
  // UltraSonic is the reverse of Rotary: the velocity is entered and the differential is not.
  // "Any/All" enables both fields.
  EXPECT_FALSE(s->DAT(mmtr::Differential)->isEnabled());
  EXPECT_TRUE(s->DAT(mmtr::Velocity)->isEnabled());
  Pick(s->LST(mmtr::Type), "Any/All");
  EXPECT_TRUE(s->DAT(mmtr::Differential)->isEnabled());
  EXPECT_TRUE(s->DAT(mmtr::Velocity)->isEnabled());
  Pick(s->LST(mmtr::Type), "UltraSonic");
  const std::pair<int, const char*> refusals[] = {{mmtr::Flow, "Unacceptable Flow Rate Value..."},
                                                  {mmtr::Pressure, "Unacceptable Meter Pressure Value..."},
                                                  {mmtr::Differential, "Unacceptable Differential Pressure Value..."}};
  // Duty is filled again on each pass, which replaces the -1 left by the pass before. Just one
  // value is therefore wrong at a time, and the message can be tied to its field.
  for (auto [dat, message] : refusals) {
    Duty(s, "100", "5", "10", "100");
    s->DAT(dat)->setText(QStringLiteral("-1"));  // the differential also while its field is disabled
    messenger.Clear();
    s->CMD(mmtr::List_Matching)->click();
    ASSERT_EQ(messenger.Shown().size(), 1u);
    EXPECT_EQ(messenger.Last().text, message);
    EXPECT_FALSE(s->GRD()->isEnabled());
  }
}

// Tab runs down the duty, its limits last, and then to the two list commands.
TEST_F(Match_Meter_Screen, TabRunsThroughTheDutyToTheListCommands) {
  MatchMeter* s = Open();
  // With "Any/All" both the differential and the velocity are enabled. Under a single type one of
  // them would be skipped by the walk below and the expected order would not hold.
  Pick(s->LST(mmtr::Type), "Any/All");
  const std::vector<QWidget*> order = {s->LST(mmtr::Type),      s->LST(mmtr::Manufacturer),      s->DAT(mmtr::Flow), s->UNIT_LST(mmtr::Flow), s->DAT(mmtr::Pressure),
                                       s->UNIT_LST(mmtr::Pressure), s->DAT(mmtr::Differential),      s->UNIT_LST(mmtr::Differential), s->DAT(mmtr::Velocity), s->UNIT_LST(mmtr::Velocity),
                                       s->DAT(mmtr::Elevation),      s->UNIT_LST(mmtr::Elevation), s->DAT(mmtr::Lower_Limit), s->DAT(mmtr::Upper_Limit),      s->CMD(mmtr::List_Matching),
                                       s->CMD(mmtr::List_All)};
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    QWidget* next = order[i]->nextInFocusChain();
    // The walk passes over widgets that Tab would not stop at: those without tab focus, disabled
    // or hidden. Coming back to the starting widget ends it, so a chain with no other stop fails
    // the comparison instead of looping forever. isHidden looks at the widget's own state and does
    // not depend on the window being on display.
    while (next != order[i] && !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && !next->isHidden()))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, order[i + 1]) << i << ": " << next->objectName().toStdString();
  }
}

TEST_F(Match_Meter_Screen, GridSortsAsNumbersOrTextHighlightsAndShowsTheRowsMeter) {
  std::vector<Show_Device_Request> shown;
  // The callback records each request instead of opening a view. It refers to the local vector, so
  // it is removed at the end of the test, before the vector goes out of scope.
  Set_Device_View([&](const Show_Device_Request& r) { shown.push_back(r); });
  MatchMeter* s = Open();
  Pick(s->LST(mmtr::Type), "Rotary");
  Duty(s, "1", "0", "10", "100");
  s->CMD(mmtr::List_All)->click();
  QTableWidget* g = s->GRD();
  messenger.Clear();
  // No heading has been clicked yet, so there is no column to sort by and the call only shows the
  // instruction.
  s->Sort_Rows(1);
  EXPECT_EQ(messenger.Last().text, "Click On A Column Heading. Then Select The Desired Sort Icon...");
  // "Flow, Max" ascending by number: 2000, 3000, 11000 (as text 11000 would come first).
  emit g->cellClicked(0, 2);
  EXPECT_EQ(g->item(0, 2)->background().color(), QColor(223, 223, 223));
  // The heading turns grey while the cells below it turn light blue, so the chosen column can be
  // told from its heading.
  EXPECT_EQ(g->item(1, 2)->background().color(), QColor(223, 223, 255));
  qobject_cast<QPushButton*>(Find_Control(s, Role::CMD, Sort_Ascending_Command))->click();
  EXPECT_EQ(Codes(s), (std::vector<std::string>{"ROT-2M", "ROT-3M", "ROT-11M"}));
  // The code descending as text.
  emit g->cellClicked(0, 0);
  EXPECT_EQ(g->item(1, 2)->background(), QBrush());
  qobject_cast<QPushButton*>(Find_Control(s, Role::CMD, Sort_Descending_Command))->click();
  // As text the fifth character decides: 3, then 2, then 1. Sorted by the numbers in the codes,
  // ROT-11M would have come first.
  EXPECT_EQ(Codes(s), (std::vector<std::string>{"ROT-3M", "ROT-2M", "ROT-11M"}));
  EXPECT_TRUE(shown.empty());
  // A data row: highlighted, the column cleared, its own meter shown.
  emit g->cellClicked(3, 1);
  EXPECT_EQ(g->item(3, 4)->background().color(), QColor(223, 223, 255));
  EXPECT_EQ(g->item(0, 0)->background(), QBrush());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, 7);
  EXPECT_EQ(shown[0].select_enabled, 0);
  // The request carries the meter's index in the table, not its place in the grid: after the sorts
  // ROT-11M stands in grid row 3 but is still meter 2. A sort has to keep each row tied to its
  // meter.
  EXPECT_EQ(shown[0].row, 2);  // ROT-11M
  emit g->cellDoubleClicked(2, 0);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].row, 3);
  EXPECT_EQ(g->item(3, 4)->background(), QBrush());
  // After "No Matches Found..." the empty rows open nothing.
  Duty(s, "1000000", "0", "10", "100");
  s->CMD(mmtr::List_Matching)->click();
  emit g->cellClicked(1, 0);
  // The largest rotary meter passes 11000 cfh at 0 psig, so a flow of 1000000 leaves blank rows. A
  // click on one must add no request to the two already recorded.
  EXPECT_EQ(shown.size(), 2u);
  Set_Device_View(nullptr);
}

TEST_F(Match_Meter_Screen, FilesOfBothVersionsOpenAndTheCurrentOneRoundTrips) {
  MatchMeter* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.mmm")));
  EXPECT_EQ(s->LST(mmtr::Type)->currentText().toStdString(), "Rotary");
  EXPECT_EQ(s->LST(mmtr::Manufacturer)->currentText().toStdString(), "Acme");
  EXPECT_EQ(s->DAT(mmtr::Flow)->text().toStdString(), "3000.000");
  EXPECT_EQ(s->DAT(mmtr::Pressure)->text().toStdString(), "12.00");
  EXPECT_EQ(s->DAT(mmtr::Velocity)->text().toStdString(), "200");
  EXPECT_EQ(s->UNIT_LST(mmtr::Velocity)->currentText().toStdString(), "Ft/sec");
  EXPECT_EQ(s->LBL(mmtr::Elevation)->text().toStdString(), "Atm Pressure:");
  EXPECT_EQ(s->UNIT_LST(mmtr::Elevation)->currentText().toStdString(), "Psi (Abs)");
  EXPECT_EQ(s->Notes.Project_ID, "P-30");
  EXPECT_FALSE(s->GRD()->isEnabled());
  s->CMD(mmtr::List_Matching)->click();
  // The file's maker is applied to the listing: ROT-11M is Beta's and stays out.
  EXPECT_EQ(Codes(s), (std::vector<std::string>{"ROT-3M"}));
  const std::string first = dir.File("first.mmm"), second = dir.File("second.mmm");
  ASSERT_TRUE(s->Save_Calc_File(first));
  const std::string bytes = test::Read_Bytes(first);
  // The 32 characters are the 9 of the version mark, a line break of 2 and the 21 up to the colon.
  // The comparison stops there, so the revision that follows may change without breaking the test.
  EXPECT_EQ(bytes.substr(0, 32), "KX52_MMTR\r\nMervane 5.0 Revision:");
  EXPECT_NE(bytes.find("\r\n 6 \r\n 6 \r\n 3 \r\n"), std::string::npos);
  MatchMeter* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(first));
  EXPECT_EQ(t->LST(mmtr::Manufacturer)->currentText().toStdString(), "Acme");
  ASSERT_TRUE(t->Save_Calc_File(second));
  // The second screen had its values from the file alone, so equal bytes show that neither reading
  // nor writing lost or changed anything.
  EXPECT_EQ(test::Read_Bytes(second), bytes);
  // A maker the table no longer has opens as "Any/All".
  std::string other = bytes;
  // The line breaks on both sides make the search match a whole line, and 2 + 4 + 2 gives the
  // length of 8. The line must exist: if find returned npos, replace would throw.
  other.replace(other.find("\r\nAcme\r\n"), 8, "\r\nGone\r\n");
  test::Write_Bytes(dir.File("gone.mmm"), other);
  ASSERT_TRUE(t->Read_Calc_File(dir.File("gone.mmm")));
  EXPECT_EQ(t->LST(mmtr::Manufacturer)->currentText().toStdString(), "Any/All");
}

// A diaphragm meter screen's duty arrives at first paint, its type (code 0) choosing the type.
TEST_F(Match_Meter_Screen, AMeterScreensDutyAndTypeArriveAtFirstPaint) {
  Pref_Options()[2] = 1;
  Calc_Screen* from = qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcMeter")->create());
  Show_Child(from);
  QApplication::processEvents();
  open_.emplace_back(from);
  ASSERT_TRUE(from->Read_Calc_File(Fixture("kx50.dpm")));
  // The constant serves here only as a control number. On the meter screen that number is the
  // pressure, which is why its value and unit are expected in this screen's Pressure controls.
  from->DAT(mmtr::Lower_Limit)->setText(QStringLiteral("7.5"));
  // Deactivating the first screen is what hands its values over, so it has to come before the
  // second screen's first paint.
  from->Form_Deactivate();
  MatchMeter* to = Open();
  to->Form_First_Paint();
  EXPECT_EQ(to->LST(mmtr::Type)->currentText().toStdString(), "Diaphragm");
  EXPECT_EQ(to->LST(mmtr::Manufacturer)->currentText().toStdString(), "Any/All");
  EXPECT_EQ(to->DAT(mmtr::Pressure)->text().toStdString(), "7.5");
  EXPECT_EQ(to->UNIT_LST(mmtr::Pressure)->currentText(), from->UNIT_LST(mmtr::Lower_Limit)->currentText());
  Pref_Options()[2] = 0;
}

// Close asks to save a named specification that was changed, like every calculation screen.
TEST_F(Match_Meter_Screen, CloseAsksToSaveAChangedSpecification) {
  MatchMeter* s = Open();
  const std::string path = dir.File("named.mmm");
  // The fixture is copied first because the answer Yes writes to the calculation's path, and the
  // fixture itself must stay as it is.
  test::Write_Bytes(path, test::Read_Bytes(Fixture("kx51.mmm")));
  ASSERT_TRUE(s->Read_Calc_File(path));
  s->Calc_File_Path = path;
  // The path and a cleared flag make this a named calculation without changes, so the question can
  // only come from the edit that follows.
  s->Inputs_Changed = false;
  Type(s, 0, "2500");
  messenger.Clear();
  // The answer is queued before the click, because the question is asked while the click is being
  // handled.
  messenger.Answer(Msg_Answer::Yes);
  s->Command_Button(Command::Close)->click();
  QApplication::processEvents();
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Shown()[0].text, "Save Changes To Calculation File Before Closing...");
  const std::string saved = test::Read_Bytes(path);
  EXPECT_EQ(saved.substr(0, 9), "KX52_MMTR");
  // The value is saved as the text the field shows, so it is 2500 as typed and not padded with
  // decimals. The file read was of the earlier version, and the save writes the current mark.
  EXPECT_NE(saved.find("\r\n2500\r\n"), std::string::npos);
}

TEST_F(Match_Meter_Screen, ReportPrintsTheGridAndHowTheMetersWereChosen) {
  const std::string pdf = dir.File("match.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  MatchMeter* s = Open();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.mmm")));
  s->Notes.Notes_Text = "Kept in the file only";
  s->CMD(mmtr::List_Matching)->click();
  messenger.Clear();
  s->Print_Calc();
  // googletest evaluates the streamed text only when the check fails, so Last is not called on an
  // empty list of messages.
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  std::string text = test::Pdf_Text(pdf);
  for (const char* part : {"Device Matching: Fixture", "Device Type", "Rotary", "Target Operating Data...",
                           "Lower Match Limit", "% Capacity", "Matching Meters (Dimensional Units As Shown Above)...",
                           "Flow, Min", "ROT-3M", "Three thousand",
                           "Matching meters were selected by comparing thier flow"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
  // The comments close the report: no references, and the notes text is not printed.
  for (const char* left_out : {"References:", "Notes:", "Kept in the file only"})
    EXPECT_EQ(text.find(left_out), std::string::npos) << left_out << " in " << text;
  // After a change: no grid, no match.
  Type(s, 0, "1");
  s->Print_Calc();
  // The second print goes to the same path, so the text has to be read again to see the new
  // report.
  text = test::Pdf_Text(pdf);
  EXPECT_EQ(text.find("Flow, Min"), std::string::npos);
  EXPECT_NE(text.find("*** No Match Performed ***"), std::string::npos) << text;
}

}  // namespace
}  // namespace kx
