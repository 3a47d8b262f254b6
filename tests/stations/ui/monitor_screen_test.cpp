// The regulator and monitor station as an engineer uses it: a new window per menu pick, its
// pages and Back/Next, Clear, the decimals that travel together, the regulator boxes, the unit
// captions, the atmospheric-pressure row, the configuration and style on the schematic, the
// design grids, the blinking and the error captions, the share roles by publisher kind, the
// drawing and the save question.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

#include "app/frame/dialogs.h"
#include "common/number_entry.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/monitor_file.h"
#include "stations/screens/design_grid.h"
#include "stations/screens/station_schematic.h"
#include "stations/ui/monitor_support.h"
#include "stations/ui/stand_in_inputs.h"

namespace kx {
namespace {

// The monitor station with a calculation that shows the outlet's maximum velocity and the
// outlet MAOP row over their limits.
class Red_Monitor : public CalcMonitor {
 public:
  // Calculated has to be static: it runs while the base class is still being built, when no
  // Red_Monitor exists to call a member on.
  Red_Monitor() : CalcMonitor(Calculated(Monitor_Spec()), Monitor_Parts()) {}

 protected:
  // The spec comes in by value, so the flag is cleared on this screen's own copy and
  // Monitor_Spec() keeps giving the others theirs.
  static Screen_Spec Calculated(Screen_Spec s) {
    s.calculation_pending = false;
    return s;
  }
  // The snapshot is ignored, so the same three results come out whatever the inputs hold. 142 and
  // 152 are red and must mark their pages; 124 is given no colour. Done marks the run as finished.
  Station_Run Calculate_Station(const Calc_Snapshot&) override {
    Station_Run out;
    out.Show_Value(142, 120, 3, "Feet/sec", Result_Color::Red);
    out.Show_Value(152, 70, 3, "Psi", Result_Color::Red);
    out.Show_Value(124, 20, 3, "Feet/sec");
    out.status = Calc_Outcome::Status::Done;
    return out;
  }
};

class Monitor_Screen : public test::Monitor_Test {
 protected:
  // The decimals dialog answered with a count.
  void Decimals(Station_Screen* s, int dat, int count) {
    // The answer is queued before the field is edited, because the dialog runs inside
    // Edit_Field_Decimals. The count is captured by value for that later call, and it reaches the
    // screen through the shared Decimals_To_Edit() and Dialog_Flag(), not through the dialog's own
    // controls.
    dialogs.Answer([count](QDialog&) {
      Decimals_To_Edit() = count;
      Dialog_Flag() = 0;
      return int(QDialog::Accepted);
    });
    s->Edit_Field_Decimals(dat);
  }
};

TEST_F(Monitor_Screen, EachPickOpensANewStationOfNinePages) {
  using namespace monitor;
  CalcMonitor* s = Open();
  CalcMonitor* t = Open();
  ASSERT_TRUE(s && t);
  EXPECT_NE(s, t);
  EXPECT_TRUE(s->windowTitle().startsWith("Regulator & Monitor System..."));
  EXPECT_NE(t->windowTitle(), s->windowTitle()) << "the second carries its instance number";
  EXPECT_EQ(s->Spec().dialog_title, "Monitor Valve");
  // A page keeps its own letter; those whose letters are the commands' (Save, Notes) or an earlier
  // page's take letters no page has, never the Window menu's W; those with none left share one
  // with a page (Down Piping its own D with Down Reg).
  const char* const captions[] = {"&General",     "S&upply", "Up R&eg",     "&Intermediate", "&Down Reg",
                                  "&Down Piping", "O&utlet", "Co&mpliance", "D&esign"};
  ASSERT_EQ(s->TB()->count(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(s->TB()->tabText(i), captions[i]);
  // The schematic's size divides by 15 into whole pixels: 11325 / 15 = 755 wide and 1575 / 15 =
  // 105 high.
  EXPECT_EQ(s->Schematic()->width(), 11325 / 15);
  EXPECT_EQ(s->Schematic()->height(), 1575 / 15);
  // The page buttons wrap round at both ends: one step back from the first page lands on the
  // ninth, and one step on from there returns to the first.
  s->Select_Tab(General_Page);
  QTest::mouseClick(s->CMD(999), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), Design_Page) << "<Back on General shows Design";
  QTest::mouseClick(s->CMD(1016), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), General_Page);
  // The parts' labels show their pages, the outlet's and the downstream piping's crossed.
  for (auto [lbl, tab] : {std::pair{1000, 1}, {1001, 2}, {1002, 3}, {1003, 4}, {1004, 6}, {1005, 5}}) {
    // Each click starts from General, which is no label's target, so a label that does nothing
    // fails here instead of passing on the page the previous click left open.
    s->Select_Tab(General_Page);
    QTest::mouseClick(s->LBL(lbl), Qt::LeftButton);
    EXPECT_EQ(s->TB()->currentIndex(), tab) << lbl;
  }
  // With 155 entries the highest field index that may be used is 154, which the decimals test
  // below edits.
  EXPECT_EQ(s->Field_Decimals.size(), 155u);
  // The sound levels are never shown.
  for (int dat : {144, 148, 150}) EXPECT_TRUE(s->DAT(dat)->isHidden()) << dat;
  // A new station has no inlet pressure (nor an atmosphere to gauge it by), the first of its
  // inputs the frame holds: its efficiency is the station's to ask about with its components.
  s->Calculate();
  EXPECT_EQ(messenger.Last().text, "Unacceptable Inlet Pressure Value...");
  EXPECT_FALSE(s->Results_Shown);
}

TEST_F(Monitor_Screen, ClearEmptiesTheStationButKeepsItsChoices) {
  using namespace monitor;
  CalcMonitor* s = Open();
  // This pick carries item data 1 and the location pick is Downstream; both are read back after
  // Clear, so they must be set to something recognisable first.
  Pick(s->LST(Style_List), "Failed - Controlling Regulator Failed Wide Open, Monitor Regulator Controlling");
  Pick(s->LST(Min_Diff_Location), "Downstream");
  Pick(s->UNIT_LST(Inlet_Pressure), "kPa");
  Pick(s->DAT_LST(Configuration_List), "Upstream Working Monitor - Downstream Control");
  // REG-B shows a factor of 250.000, so the 123.400 expected after Clear can only come from the
  // box going back to its first entry and the factor being filled again.
  Pick(s->DAT_LST(Upstream_Regulator), "REG-B");
  s->CK(Include_In_Matching)->setChecked(true);
  for (int dat : {2, 13, 19, 29}) s->DAT(dat)->setText("7");
  s->DAT(Drawing)->setText("station.pdf");
  s->COMP(Downstream_List)->addItem("P: 2 STD  L: 10 Feet");
  // The two grid pointers are read again after Clear, which therefore has to empty the cells in
  // place and not replace the tables.
  Design_Table* limits = s->Design(0);
  Design_Table* needs = s->Design(1);
  limits->Set_Cell(1, 1, "10");
  limits->Set_Cell(1, 2, "20");
  // Row 1 of the second grid mixes both sorts of cell: columns 2 and 4 are emptied by Clear, while
  // column 3 and the row data that belongs to it must survive together.
  needs->Set_Cell(1, 2, "0.72");
  needs->Set_Cell(1, 3, "API 5L - Grade B");
  needs->Set_Row_Data(1, 35000);
  needs->Set_Cell(1, 4, "500 Psi");
  s->Notes.Calc_Title = "Title";
  s->Run_Command(Command::Clear);
  // Field 114 was given no text above; it is listed because it too must be blank after Clear.
  for (int dat : {2, 13, 19, 29, 114}) EXPECT_EQ(s->DAT(dat)->text(), "") << dat;
  EXPECT_EQ(s->DAT(Drawing)->text(), "station.pdf");
  EXPECT_EQ(s->COMP(Downstream_List)->count(), 0);
  // Index 0 is a real regulator and not a blank entry, which is why the factor below is refilled
  // while the other inputs go empty.
  EXPECT_EQ(s->DAT_LST(Upstream_Regulator)->currentIndex(), 0);
  EXPECT_EQ(s->DAT(Up_Rated_Factor)->text(), "123.400") << "the first regulator's factor";
  EXPECT_EQ(s->DAT_LST(Configuration_List)->currentData().toInt(), 0);
  EXPECT_EQ(s->LST(Style_List)->currentData().toInt(), 1);
  EXPECT_EQ(s->LST(Min_Diff_Location)->currentText(), "Downstream");
  EXPECT_EQ(s->UNIT_LST(Inlet_Pressure)->currentText(), "kPa");
  EXPECT_TRUE(s->CK(Include_In_Matching)->isChecked());
  EXPECT_EQ(limits->Cell(1, 1), "");
  EXPECT_EQ(limits->Cell(1, 2), "");
  EXPECT_EQ(needs->Cell(1, 2), "");
  EXPECT_EQ(needs->Cell(1, 4), "");
  EXPECT_EQ(needs->Cell(1, 3), "API 5L - Grade B") << "the specification and its rating stay";
  EXPECT_EQ(needs->Row_Data(1), 35000);
  EXPECT_EQ(s->Notes.Calc_Title, "");
}

TEST_F(Monitor_Screen, DecimalsTravelAsTheStationLinksThem) {
  using namespace monitor;
  CalcMonitor* s = Open();
  // Editing 153 carries its count to 29 and 152. Field 154 is edited afterwards with a different
  // count, so the 1 still found in 152 shows that 154 passes nothing on.
  Decimals(s, 153, 1);
  for (int dat : {29, 152, 153}) EXPECT_EQ(s->Field_Decimals[static_cast<size_t>(dat)], 1) << dat;
  Decimals(s, 154, 2);
  EXPECT_EQ(s->Field_Decimals[154], 2);
  EXPECT_EQ(s->Field_Decimals[152], 1) << "the share of the MAOP changes alone";
  Decimals(s, 101, 0);
  for (int dat : {101, 107, 110, 117, 120, 125}) EXPECT_EQ(s->Field_Decimals[static_cast<size_t>(dat)], 0) << dat;
  // The link is tried in both directions: 4 given to 109 reaches 115, then 1 given to 115 must
  // leave the 4 in 109.
  Decimals(s, 109, 4);
  EXPECT_EQ(s->Field_Decimals[115], 4);
  Decimals(s, 115, 1);
  EXPECT_EQ(s->Field_Decimals[109], 4) << "one way only";
  // The rated factor shown again with its new count.
  Pick(s->DAT_LST(Upstream_Regulator), "REG-A");
  Decimals(s, 103, 1);
  EXPECT_EQ(s->DAT(Up_Rated_Factor)->text(), "123.4");
  // An empty input confirmed in the dialog shows 0 in its new format.
  Decimals(s, 2, 3);
  EXPECT_EQ(s->DAT(Inlet_Pressure)->text(), "0.000");
  // Texts and dates have no decimals; the previous review takes the review date.
  s->DAT(Review_Date)->setText("03/04/2025");
  // The number of dialogs shown so far is the baseline. The calls below go straight to
  // Edit_Field_Decimals and not through Decimals, since an answer queued for a dialog that does
  // not open would be left over.
  const size_t asked = dialogs.Shown().size();
  // For field 1 the command copies the review date into the previous review instead of asking for
  // a count.
  s->Edit_Field_Decimals(1);
  EXPECT_EQ(s->DAT(Previous_Review)->text(), "03/04/2025");
  for (int dat : {13, 20, 114, 121}) s->Edit_Field_Decimals(dat);
  EXPECT_EQ(dialogs.Shown().size(), asked);
}

TEST_F(Monitor_Screen, RegulatorBoxesShowTheirFactorAndLeaveTheResults) {
  using namespace monitor;
  CalcMonitor* s = Open();
  // The flag is set by hand because no calculation runs here. If a regulator pick cleared it, the
  // last check of this test would find it false.
  s->Is_Calculated = true;
  struct Case {
    int list, dat;
    const char* typed;
    const char* shown;
  };
  // A table-sized regulator is no entry of these lists: typed, it is not found.
  for (const Case& c : {Case{5, 102, "REG-B", "250.000"}, Case{8, 111, "reg table", "*Not Found*"},
                        Case{8, 111, "NO SUCH REG", "*Not Found*"}, Case{5, 102, "reg-a", "123.400"}}) {
    QComboBox* list = s->DAT_LST(c.list);
    // An editable QComboBox adds typed text as a new entry on Return unless told otherwise, so the
    // count is taken before typing and must be the same afterwards, for names found and not found
    // alike.
    const int entries = list->count();
    // The old text is removed first so that the keys make up the whole name. Return is what
    // commits it. The last case, "reg-a", follows a 250.000 in the same box, so its 123.400 proves
    // a fresh lookup that ignores letter case.
    list->lineEdit()->clear();
    QTest::keyClicks(list->lineEdit(), c.typed);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(s->DAT(c.dat)->text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(list->count(), entries) << c.typed;
  }
  EXPECT_EQ(s->DAT_LST(Upstream_Regulator)->findText("REG TABLE"), -1) << "a table-sized regulator is not offered";
  Pick(s->DAT_LST(Downstream_Regulator), "REG-B");
  EXPECT_EQ(s->DAT(Dn_Rated_Factor)->text(), "250.000");
  EXPECT_TRUE(s->Is_Calculated) << "a pick neither clears nor recalculates";
}

TEST_F(Monitor_Screen, UnitPicksRelabelAndConvertNothing) {
  using namespace monitor;
  CalcMonitor* s = Open();
  Pick(s->UNIT_LST(Inlet_Pressure), "Psi");
  // A conversion would turn 100 Psi into about 689 kPa; the text must still read 100 after the
  // unit changes, since a pick alters only captions.
  s->DAT(Inlet_Pressure)->setText("100");
  Pick(s->UNIT_LST(Inlet_Pressure), "kPa");
  EXPECT_EQ(s->DAT(Inlet_Pressure)->text(), "100");
  EXPECT_EQ(s->UNITS(21)->text(), "kPa");
  EXPECT_EQ(s->Design(0)->Cell(2, 4), "kPa");
  // One efficiency unit drives two captions, 24 and 26.
  Pick(s->UNIT_LST(Supply_Efficiency), "%");
  EXPECT_EQ(s->UNITS(24)->text(), "%");
  EXPECT_EQ(s->UNITS(26)->text(), "%");
  Pick(s->UNIT_LST(Upstream_Set_Pressure), "Bar");
  EXPECT_EQ(s->UNITS(22)->text(), "Bar");
  // The downstream set pressure's unit goes to three places: captions 23 and 29 and the unit cell
  // in row 3 of the first grid.
  Pick(s->UNIT_LST(Downstream_Set_Pressure), "mBar");
  EXPECT_EQ(s->UNITS(23)->text(), "mBar");
  EXPECT_EQ(s->UNITS(29)->text(), "mBar");
  EXPECT_EQ(s->Design(0)->Cell(3, 4), "mBar");
  Pick(s->UNIT_LST(Required_Flow), "Mcfh");
  EXPECT_EQ(s->Design(0)->Cell(1, 4), "Mcfh");
  EXPECT_EQ(s->Design(1)->Cell(0, 4), "Min Required Rating Psi") << "built with the unit the screen starts at";
  // The elevation row under an entered atmospheric pressure.
  Pick(s->UNIT_LST(Inlet_Pressure), "Psi");
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(Elevation)->text(), "Atm Pressure:");
  EXPECT_EQ(s->UNIT_LST(monitor::Elevation)->currentText(), "Psi (Abs)");
  // Taking the entered pressure away again leaves the row's box disabled, but its caption is not
  // turned back.
  s->Set_Patm(0);
  EXPECT_FALSE(s->DAT(monitor::Elevation)->isEnabled());
  EXPECT_EQ(s->LBL(Elevation)->text(), "Atm Pressure:");
}

TEST_F(Monitor_Screen, ConfigurationAndStyleShapeTheSchematic) {
  using namespace monitor;
  CalcMonitor* s = Open();
  Station_Schematic* sc = s->Schematic();
  // The pictures come out in the order of Device_Pictures(), and the vectors are compared whole,
  // so each case must list the upstream picture before the downstream one.
  auto shown = [sc] {
    std::vector<int> pictures;
    for (int img : sc->Device_Pictures())
      if (sc->Picture_Shown(img)) pictures.push_back(img);
    return pictures;
  };
  EXPECT_TRUE(shown().empty()) << "no configuration chosen: no regulator shows";
  const std::uint32_t R = Schematic_Red, G = Schematic_Green, B = Schematic_Blue, Y = Schematic_Yellow;
  struct Case {
    int configuration, style;
    std::vector<int> pictures;
    std::uint32_t intermediate, downstream, outlet;
    const char *upstream, *downstream_caption;
    bool working;
  };
  // Each row is configuration, style, pictures, three pipe colours, two captions and whether the
  // working monitor's controls show. The outlet is blue under style 0 and yellow under style 1 in
  // every configuration. Rows 0/1 and 2/1 have the same pictures and colours and differ only in
  // the upstream caption and the working flag.
  const Case cases[] = {
      {0, 0, {Up_Green_Picture, Down_Blue_Picture}, R, G, B, "Monitor Regulator...", "Control Regulator...", false},
      {0, 1, {Up_Yellow_Picture, Down_Red_Picture}, G, G, Y, "Monitor Regulator...", "Control Regulator...", false},
      {1, 0, {Up_Blue_Picture, Down_Green_Picture}, G, G, B, "Control Regulator...", "Monitor Regulator...", false},
      {1, 1, {Up_Red_Picture, Down_Yellow_Picture}, R, G, Y, "Control Regulator...", "Monitor Regulator...", false},
      {2,
       0,
       {Up_Working_Picture, Down_Blue_Picture},
       B,
       G,
       B,
       "Working Monitor Regulator...",
       "Control Regulator...",
       true},
      {2,
       1,
       {Up_Yellow_Picture, Down_Red_Picture},
       G,
       G,
       Y,
       "Working Monitor Regulator...",
       "Control Regulator...",
       true},
  };
  // The text is set once, before the loop. The first four cases hide the box and the last two show
  // it, so the 47 has to live through both states.
  s->DAT(Monitor_Pressure)->setText("47");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.configuration) + "/" + std::to_string(c.style));
    // Consecutive cases with the same configuration change only the style, so the style pick alone
    // must be enough to redraw the pictures, pipes and captions.
    Select_By_Item_Data(s->DAT_LST(Configuration_List), c.configuration);
    Select_By_Item_Data(s->LST(Style_List), c.style);
    EXPECT_EQ(shown(), c.pictures);
    EXPECT_EQ(sc->Line_Colour(Supply_Pipe), R);
    EXPECT_EQ(sc->Line_Colour(Intermediate_Pipe), c.intermediate);
    EXPECT_EQ(sc->Line_Colour(Downstream_Pipe), c.downstream);
    EXPECT_EQ(sc->Line_Colour(Outlet_Pipe), c.outlet);
    EXPECT_EQ(s->LBL(Upstream_Label)->text().toStdString(), c.upstream);
    EXPECT_EQ(s->LBL(Downstream_Label)->text().toStdString(), c.downstream_caption);
    // isHidden asks about the control itself, whereas isVisible would also be false just because
    // another page is in front.
    EXPECT_EQ(s->DAT(Monitor_Pressure)->isHidden(), !c.working);
    EXPECT_EQ(s->UNIT_LST(Monitor_Pressure)->isHidden(), !c.working);
    EXPECT_EQ(sc->Line_Shown(Sensing_Line), c.working);
    EXPECT_EQ(s->DAT(Monitor_Pressure)->text(), "47") << "a hidden monitor pressure keeps its text";
    // WA_ForceDisabled is set when the label itself is disabled; isEnabled would also turn false
    // through a disabled parent. Only style 1 disables the capacity caption.
    EXPECT_EQ(!s->LBL(Station_Capacity)->testAttribute(Qt::WA_ForceDisabled), c.style != 1);
  }
  Select_By_Item_Data(s->DAT_LST(Configuration_List), 1);
  EXPECT_EQ(s->DAT(Configuration_Text)->text(), "Downstream Monitor Regulator With Upstream Controlling Regulator");
  // A picture shown answers a click with its page.
  QTest::mouseClick(sc, Qt::LeftButton, {}, QPoint(3360 / 15 + 16, 540 / 15 + 16));
  EXPECT_EQ(s->TB()->currentIndex(), Upstream_Page);
}

TEST_F(Monitor_Screen, DesignGridsOfTheMonitorStation) {
  using namespace monitor;
  CalcMonitor* s = Open();
  s->Select_Tab(Design_Page);
  Design_Table* g = s->Design(1);
  ASSERT_TRUE(g);
  // Row 0 holds the headings and rows 1 to 12 the parts. The Downstream-Outlet caption in row 8
  // spans four rows, 8 to 11, which puts the instrument piping in row 12.
  ASSERT_EQ(g->rowCount(), 13);
  EXPECT_EQ(g->Cell(8, 0), "Downstream-Outlet:");
  EXPECT_EQ(g->rowSpan(8, 0), 4);
  EXPECT_EQ(g->Cell(12, 0), "Instrument Piping:");
  // The lists of a steel pipe (no "N/A"), a plastic pipe, the two flange bodies and the
  // instrument piping.
  const std::pair<int, size_t> sizes[] = {{1, 21}, {2, 4}, {3, 8}, {4, 5}, {12, 0}};
  for (auto [row, size] : sizes) EXPECT_EQ(g->Specifications(row).size(), size) << row;
  EXPECT_EQ(g->Specifications(1).front(), "API 5L - Grade A25");
  g->Click_Cell(1, 3);
  auto* list = qobject_cast<QComboBox*>(g->Open_Editor());
  ASSERT_TRUE(list);
  const int x52 = list->findText("API 5L - Grade X52");
  ASSERT_GE(x52, 0);
  // Setting the index from code does not emit activated, which Qt keeps for a user's pick, so the
  // signal is emitted by hand to make the grid store the choice.
  list->setCurrentIndex(x52);
  emit list->activated(x52);
  EXPECT_EQ(g->Cell(1, 3), "API 5L - Grade X52");
  // The pick stores a number beside the text: 52000 for X52, and -1 for the N/A chosen in the next
  // row.
  EXPECT_EQ(g->Row_Data(1), 52000);
  g->Click_Cell(2, 3);
  // The click on another cell opens another editor, so the pointer is fetched again and the first
  // list is not used any more.
  list = qobject_cast<QComboBox*>(g->Open_Editor());
  ASSERT_TRUE(list);
  list->setCurrentIndex(0);
  emit list->activated(0);
  EXPECT_EQ(g->Cell(2, 3), "N/A");
  EXPECT_EQ(g->Row_Data(2), -1);
  // Cleared results leave no calculated cell, the ratio included.
  g->Set_Cell(1, 6, "55.00 %");
  // Both cells are filled by hand to stand in for results, one in each grid, so no calculation is
  // needed before Clear_Form.
  s->Design(0)->Set_Cell(1, 5, "12.00");
  s->Clear_Form();
  EXPECT_EQ(g->Cell(1, 6), "");
  EXPECT_EQ(s->Design(0)->Cell(1, 5), "");
  // The drawing's row lies between the two grids.
  QWidget* frame = Find_Control(s, Role::FRM, Design_Frame);
  ASSERT_TRUE(frame);
  // Positions are mapped to the common frame because y() alone is relative to each widget's own
  // parent. mapTo requires the frame to be an ancestor of all three.
  EXPECT_LT(s->Design(0)->mapTo(frame, QPoint()).y(), s->DAT(Drawing)->mapTo(frame, QPoint()).y());
  EXPECT_LT(s->DAT(Drawing)->mapTo(frame, QPoint()).y(), g->mapTo(frame, QPoint()).y());
}

TEST_F(Monitor_Screen, TheShownPartBlinksAndARedResultMarksItsPage) {
  using namespace monitor;
  const test::Stand_In_Inputs stand_in;
  // The options are switched on before the screen is created. The picture test below sets only
  // option 4 and gets its blinking; this test also needs the error captions to flash.
  Pref_Options()[4] = Pref_Options()[5] = 1;
  auto* s = Keep(static_cast<Red_Monitor*>(Create_Screen<Red_Monitor>()));
  // The clock moves only when the test advances it, so each hidden and shown phase is checked
  // without waiting on real time.
  Manual_Flash_Clock* blink = Clock_Of(s->Blink());
  ASSERT_TRUE(blink);
  s->Select_Tab(Down_Piping_Page);
  blink->Advance();
  EXPECT_FALSE(s->Schematic()->Line_Shown(Downstream_Pipe)) << "the downstream piping hidden after one tick";
  blink->Advance();
  EXPECT_TRUE(s->Schematic()->Line_Shown(Downstream_Pipe));
  // Moving to General must stop the blinking and leave the pipe shown, whatever phase it was in.
  s->Select_Tab(General_Page);
  EXPECT_TRUE(s->Schematic()->Line_Shown(Downstream_Pipe));
  EXPECT_FALSE(blink->Running());

  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  // The flags are indexed like the tabs: 6 is Outlet, marked by red value 142, and 7 is
  // Compliance, marked by 152. Page 2 has no red result and stays 0.
  EXPECT_EQ(s->Tab_Error_Flags[6], 1);
  EXPECT_EQ(s->Tab_Error_Flags[7], 1) << "a red outlet MAOP row marks the Compliance page";
  EXPECT_EQ(s->Tab_Error_Flags[2], 0);
  Manual_Flash_Clock* flash = Clock_Of(s->Error_Flash());
  ASSERT_TRUE(flash && flash->Running());
  flash->Advance();
  EXPECT_EQ(s->TB()->tabText(6), "***Error***");
  EXPECT_EQ(s->TB()->tabText(7), "***Error***");
  flash->Advance();
  EXPECT_EQ(s->TB()->tabText(6), "O&utlet");
  // The third tick brings the flash back to its error phase. Without it the caption would already
  // be right, and the check after the key press would prove nothing about the edit restoring it.
  flash->Advance();
  s->Select_Tab(Outlet_Page);
  QTest::keyClick(s->DAT(Required_Flow), Qt::Key_5);
  EXPECT_EQ(s->TB()->tabText(6), "O&utlet");
  EXPECT_FALSE(flash->Running());
}

// A configuration picked while a regulator's picture blinks: the box never shows two pictures.
TEST_F(Monitor_Screen, AConfigurationChangeLeavesOnePictureInEachBox) {
  using namespace monitor;
  Pref_Options()[4] = 1;
  CalcMonitor* s = Open();
  Station_Schematic* sc = s->Schematic();
  Select_By_Item_Data(s->LST(Style_List), 0);
  Select_By_Item_Data(s->DAT_LST(Configuration_List), 0);
  s->Select_Tab(Upstream_Page);
  Manual_Flash_Clock* blink = Clock_Of(s->Blink());
  ASSERT_TRUE(blink);
  blink->Advance();
  EXPECT_FALSE(sc->Picture_Shown(Up_Green_Picture)) << "the monitor's picture blinks";
  // The change comes while the green picture is in its hidden phase. If the blink still held that
  // picture, its next tick would show it beside the new one.
  Select_By_Item_Data(s->DAT_LST(Configuration_List), 2);
  auto upstream = [sc] {
    int n = 0;
    // 100 to 104 are the upstream box's five pictures, of which at most one may show.
    for (int img = 100; img <= 104; ++img) n += sc->Picture_Shown(img) ? 1 : 0;
    return n;
  };
  // A blinking box alternates between no picture and one, so the limit is at most one; three ticks
  // cover both phases. Exactly one is required only after the blink has stopped.
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_LE(upstream(), 1) << tick;
    blink->Advance();
  }
  s->Select_Tab(General_Page);  // the blink stopped: its item shown
  EXPECT_EQ(upstream(), 1);
  EXPECT_TRUE(sc->Picture_Shown(Up_Working_Picture));
  EXPECT_FALSE(sc->Picture_Shown(Up_Green_Picture));
}

TEST_F(Monitor_Screen, ShareRolesAreTakenOnlyFromThePublishersThatHaveThem) {
  using namespace monitor;
  const std::vector<Share_Link> links = Monitor_Spec().share;
  const Shared_Block values{{"Inlet_Pressure", "100"}, {"Elevation", "0"}, {"Temperature", "60"},
                            {"Regulator_Set_Pressure", "40"}, {"Flow_Rate", "9"}, {"Supply_Efficiency", "1"}};
  // A link is found by its field and its target control together, because one field such as
  // Regulator_Code feeds two controls under different conditions. A link without a take_when is
  // taken from every kind.
  auto taken = [&](const std::string& field, Control_Ref into, int kind) {
    // The block is copied for each call, so the Source_Kind of one question does not carry over to
    // the next.
    Shared_Block b = values;
    b["Source_Kind"] = std::to_string(kind);
    for (const Share_Link& l : links)
      if (l.field == field && l.role == into.role && l.index == into.index)
        return l.take && (!l.take_when || l.take_when(b));
    // A missing link is reported as a failure of its own; returning false alone would satisfy the
    // table wherever it expects 0.
    ADD_FAILURE() << "no link " << field << " into " << Role_Name(into.role) << into.index;
    return false;
  };
  // Publisher kinds 1 to 5: the monitor station, the relief-valve stations, the relief system,
  // the regulator screens, relief valve values.
  const std::tuple<const char*, Control_Ref, const char*> table[] = {
      {"Inlet_Pressure", {Role::DAT, Inlet_Pressure}, "11111"},
      {"Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}, "11111"},
      {"Elevation", {Role::DAT, Elevation}, "11111"},
      {"Temperature", {Role::DAT, Temperature}, "11111"},
      {"Velocity_Units", {Role::UNIT_LST, Supply_Velocity}, "11111"},
      {"Supply_Components", {Role::COMP, Supply_List}, "11100"},
      {"Supply_Efficiency", {Role::DAT, Supply_Efficiency}, "11100"},
      {"Supply_Flow_Equation", {Role::DAT_LST, Supply_Equation}, "11100"},
      {"Regulator_Code", {Role::DAT_LST, Upstream_Regulator}, "11111"},
      {"Regulator_Code", {Role::DAT_LST, Downstream_Regulator}, "01010"},
      {"Regulator_Set_Pressure", {Role::DAT, Upstream_Set_Pressure}, "11111"},
      {"Regulator_Set_Pressure", {Role::DAT, Downstream_Set_Pressure}, "01010"},
      {"Set_Pressure_Units", {Role::UNIT_LST, Downstream_Set_Pressure}, "01010"},
      {"Intermediate_Components", {Role::COMP, Intermediate_List}, "11000"},
      {"Intermediate_Efficiency", {Role::DAT, Intermediate_Efficiency}, "11000"},
      {"Intermediate_Flow_Equation", {Role::DAT_LST, Intermediate_Equation}, "11000"},
      {"Outlet_Components", {Role::COMP, Outlet_List}, "11111"},
      {"Flow_Rate", {Role::DAT, Required_Flow}, "11111"},
      {"Supply_MAOP", {Role::DAT, Supply_Compliance.maop}, "11000"},
      {"Intermediate_MAOP", {Role::DAT, Intermediate_Compliance.maop}, "11000"},
      {"Outlet_MAOP", {Role::DAT, Outlet_Compliance.maop}, "11000"},
  };
  // Character k - 1 of the string answers for publisher kind k: "01010" means kinds 2 and 4 are
  // taken and 1, 3 and 5 refused.
  for (const auto& [field, into, kinds] : table)
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(taken(field, into, k), kinds[k - 1] == '1') << field << " into " << into.index << " from kind " << k;
  // The second regulator is filled, never published; a unit travels only with its value.
  for (const Share_Link& l : links) {
    // List 8 is the downstream regulator. Its condition is called with no screen at all, so it
    // must answer false without using its argument.
    if (l.role == Role::DAT_LST && l.index == 8) {
      EXPECT_TRUE(l.when && !l.when(nullptr)) << l.field;
    }
    if (l.field == "Pressure_Units") {
      // Kind 2 does give this unit in the table above, where the block also holds Inlet_Pressure.
      // Here the block holds only the kind, so the unit must be refused.
      EXPECT_FALSE(l.take_when(Shared_Block{{"Source_Kind", "2"}}));
    }
  }
}

// A regulator and relief-valve station left last gives the monitor station both regulators.
TEST_F(Monitor_Screen, ARegulatorStationLeftLastFillsBothRegulators) {
  using namespace monitor;
  // Option 2 has to be on both when the first station is left and when the monitor station opens;
  // it is switched off once the values have been taken.
  Pref_Options()[2] = 1;
  auto* rrs = qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcRegRlf")->create());
  Keep(rrs);
  rrs->DAT(regrlf::Min_Inlet_Pressure)->setText("80");
  Pick(rrs->UNIT_LST(regrlf::Max_Inlet_Pressure), "Psi");
  Pick(qobject_cast<QComboBox*>(Find_Control(rrs, Role::DAT_LST, regrlf::Regulator_Code)), "REG-B");
  rrs->DAT(regrlf::Regulator_Set_Pressure)->setText("40");
  Pick(rrs->UNIT_LST(6), "kPa");
  rrs->COMP(Intermediate_List)->addItem("P: 3 STD  L: 20 Feet");
  // This 60 is the value that arrives below as the intermediate section's maop.
  rrs->DAT(Station_Id)->setText("60");
  // Leaving the screen is what hands its values on, so every entry has to be made before this
  // call.
  rrs->Form_Deactivate();
  CalcMonitor* s = Open();
  Pref_Options()[2] = 0;
  EXPECT_EQ(s->DAT(Inlet_Pressure)->text(), "80");
  EXPECT_EQ(s->UNIT_LST(Inlet_Pressure)->currentText(), "Psi");
  EXPECT_EQ(s->DAT_LST(Upstream_Regulator)->currentText(), "REG-B");
  EXPECT_EQ(s->DAT_LST(Downstream_Regulator)->currentText(), "REG-B");
  // The factor agrees with the shared code, so a regulator that arrives this way is looked up just
  // like a picked one.
  EXPECT_EQ(s->DAT(Dn_Rated_Factor)->text(), "250.000");
  EXPECT_EQ(s->DAT(Upstream_Set_Pressure)->text(), "40");
  EXPECT_EQ(s->DAT(Downstream_Set_Pressure)->text(), "40");
  EXPECT_EQ(s->UNIT_LST(Downstream_Set_Pressure)->currentText(), "kPa");
  ASSERT_EQ(s->COMP(Intermediate_List)->count(), 1);
  EXPECT_EQ(s->DAT(Intermediate_Compliance.maop)->text(), "60");
}

TEST_F(Monitor_Screen, OnlyADrawingOfTheFilesFolderOpens) {
  using namespace monitor;
  CalcMonitor* s = Open();
  std::vector<std::string> opened;
  // The opener is replaced by one that only records the path, so no outside program starts and the
  // test can count what would have been opened.
  Station_Screen::Set_Drawing_Opener([&](const std::string& path) {
    opened.push_back(path);
    return true;
  });
  const std::string files = Folders().Files_Dir;
  // The unnamed streams are closed at the end of their statements, so both files are complete on
  // disk before the first Open_Drawing.
  std::ofstream(files + "station.dwg") << "drawing";
  std::ofstream(files + "script.sh") << "echo";
  s->DAT(Drawing)->setText("station.dwg");
  s->Open_Drawing();
  ASSERT_EQ(opened, std::vector<std::string>{files + "station.dwg"});
  // script.sh does exist in the folder, so it is refused for its kind and not for being absent.
  // The other two try to leave the folder, by a parent step and by an absolute path. All three get
  // the same message.
  for (const char* bad : {"script.sh", "../station.dwg", "/tmp/station.dwg"}) {
    s->DAT(Drawing)->setText(bad);
    s->Open_Drawing();
    EXPECT_EQ(messenger.Last().text, "The Selected Drawing File (" + files + bad + ") Could Not Be Found...");
  }
  EXPECT_EQ(opened.size(), 1u);
}

// The save question follows the edits since the last Open or Save, not the last paint.
TEST_F(Monitor_Screen, CloseAsksAfterAnEditOfASavedStation) {
  using namespace monitor;
  CalcMonitor* s = Open();
  const std::string file = dir.File("files/station.mon");
  // The station is given its path and written first, then marked unchanged, so that only the
  // typing below can cause the question.
  s->Calc_File_Path = file;
  ASSERT_TRUE(s->Save_Calc_File(file));
  s->Inputs_Changed = false;
  s->Select_Tab(Supply_Page);
  QTest::keyClicks(s->DAT(Inlet_Pressure), "80");
  // Painting and pending events are run between the edit and Close; the mark left by the edit must
  // outlast them.
  s->repaint();
  QApplication::processEvents();
  // The answer is queued first because the question is asked inside Run_Command.
  messenger.Answer(Msg_Answer::Cancel);
  s->Run_Command(Command::Close);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Save Changes To Calculation File Before Closing...");
  EXPECT_TRUE(s->isVisible()) << "Cancel keeps the station open";
}

TEST_F(Monitor_Screen, TheNextReviewFollowsTheRegulatoryCode) {
  using namespace monitor;
  for (int code : {1, 2, 3}) {
    // The code is set before the station opens, and each code gets a new station; only code 2
    // disables the command.
    Settings().Regulatory_Code = code;
    CalcMonitor* s = Open();
    EXPECT_EQ(s->CMD(Next_Review_Command)->isEnabled(), code != 2) << code;
  }
  // The settings are shared beyond this test, so the code is put back to 1 and the last value of
  // the loop, 3, does not carry on.
  Settings().Regulatory_Code = 1;
}

}  // namespace
}  // namespace kx
