// The two-stage regulator and relief-valve station as an engineer uses it: a new window per
// menu pick, the outer pages with a tab control per stage and their Back/Next cycle, the
// styles on the schematic and the capacity summary, Clear, the atmospheric rows, the device
// boxes, the decimals that travel together, the save question, the blinking and the error
// captions of both tab levels, and the sharing by publisher kind.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/frame/dialogs.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "app/shell/desktop.h"
#include "common/number_entry.h"
#include "stations/engine/two_stage_calc.h"
#include "stations/engine/two_stage_station.h"
#include "stations/screens/calc_regrlf_2cut.h"
#include "stations/screens/station_schematic.h"
#include "stations/ui/monitor_support.h"
#include "stations/ui/stand_in_inputs.h"

namespace kx {
namespace {

// Builds one relief table row marked for display. The equation decides which number the sizing box
// shows later: the row with equation 13 shows its orifice area of 0.785, the row with equation 4
// its valve factor of 88.5. The unit is square inches on both, although the second row has an area
// of 0.
Relief_Record Valve(const std::string& code, int eq, float area, float factor) {
  Relief_Record r;
  r.code.Set_Plain(code);
  r.equation = static_cast<std::int16_t>(eq);
  r.orifice_area = area;
  r.valve_factor = factor;
  r.ads_units.Set_Plain("Inches sq");
  r.display = 1;
  return r;
}

// The station with a calculation that shows the given results in red.
class Red_Two_Stage : public CalcRegRlf2Cut {
 public:
  // Calculated edits the spec before the base class sees it. It has to be static, because it runs
  // while the base is still being constructed and no member of this class exists yet.
  Red_Two_Stage() : CalcRegRlf2Cut(Calculated(RegRlf2Cut_Spec()), RegRlf2Cut_Parts()) {}
  std::vector<int> red;
  bool red_verdict = false;  // the normal style's capacity verdict in red

 protected:
  static Screen_Spec Calculated(Screen_Spec s) {
    s.calculation_pending = false;
    return s;
  }
  // Ignores the snapshot and reports whatever the test asked for. Field 101 is shown in the plain
  // colour on each run, so a screen with an empty red list still ends with results to show.
  Station_Run Calculate_Station(const Calc_Snapshot&) override {
    Station_Run out;
    // Each listed field gets the same value, 99 with 3 decimals. The tests look at the colour and
    // at where the field sits, not at the number.
    for (int dat : red) out.Show_Value(dat, 99, 3, "", Result_Color::Red);
    if (red_verdict)
      out.Show({Role::LBL, two_stage::First_Stage.regulator_capacity}, "Station Capacity Below Required", Result_Color::Red);
    out.Show_Value(101, 1000, 3, "");
    out.status = Calc_Outcome::Status::Done;
    return out;
  }
};

// Counts beeps while it is alive. The constructor installs the object as the desktop and keeps the
// one it replaced, and the destructor puts that one back, so nested instances must end in reverse
// order of creation.
class Beep_Desktop : public Desktop_Services {
 public:
  Beep_Desktop() { previous_ = Set_Desktop(this); }
  ~Beep_Desktop() override { Set_Desktop(previous_); }
  void Beep() override { ++beeps; }
  int beeps = 0;

 private:
  Desktop_Services* previous_ = nullptr;
};

class Two_Stage_Screen : public test::Monitor_Test {
 protected:
  void SetUp() override {
    Monitor_Test::SetUp();
    auto& t = Prop_Tables();
    // Row 0 is an empty record ahead of the two real valves, and relief_count includes it, so the
    // count has to change along with this list.
    t.relief = {Relief_Record{}, Valve("API 520 D", 13, 0.785f, 0.975f), Valve("FISHER 1", 4, 0, 88.5f)};
    t.relief_count = 3;
    t.relief_loaded = true;
    // Runs after the relief rows are set, so the device lists are built with those rows in place.
    Build_Device_Lists(0);
    // The two tests that carry values from one screen into the next switch this option to 1. With
    // 0 here, the other tests open a screen that does not start from what an earlier one left. The
    // option is global, so TearDown sets it back.
    Pref_Options()[2] = 0;
  }
  void TearDown() override {
    Pref_Options()[2] = 0;
    Monitor_Test::TearDown();
  }
  // Goes through the menu registry, so the entry itself is under test. A missing entry is recorded
  // as a failure and ends in a null pointer, which callers that go on to use the screen do not all
  // check.
  CalcRegRlf2Cut* Open_Two_Stage() {
    const Screen_Entry* e = Find_By_Menu("mnuV", 8);
    EXPECT_TRUE(e && e->create);
    return Keep(qobject_cast<CalcRegRlf2Cut*>(e && e->create ? e->create() : nullptr));
  }
  // Creates the screen directly instead of through the registry, so it has to call Form_Load
  // itself. The red list is stored first and is read when Calculate runs.
  Red_Two_Stage* Open_Red(std::vector<int> red) {
    auto* s = new Red_Two_Stage;
    s->red = std::move(red);
    s->Form_Load();
    return Keep(s);
  }
  static QComboBox* List(Calc_Screen* s, int i) { return qobject_cast<QComboBox*>(Find_Control(s, Role::DAT_LST, i)); }
  // Changes a field's decimals the way a user would. The answer must be queued before
  // Edit_Field_Decimals, because the dialog is answered while that call is still running. The
  // answer writes the new count, sets the dialog flag to 0 and accepts.
  void Decimals(Station_Screen* s, int dat, int count) {
    dialogs.Answer([count](QDialog&) {
      Decimals_To_Edit() = count;
      Dialog_Flag() = 0;
      return int(QDialog::Accepted);
    });
    s->Edit_Field_Decimals(dat);
  }
};

// The page shown: outer page, and the stage's page when the outer page is a stage.
std::pair<int, int> Shown(CalcRegRlf2Cut* s) {
  // Outer pages 1 and 2 are the stages and map to TB(0) and TB(1). The other outer pages have no
  // inner page and give -1, so Outlet reads as {3, -1} and the relief page of stage 2 as {2, 3}.
  const int outer = s->Outer_Tabs()->currentIndex();
  return {outer, outer == 1 || outer == 2 ? s->TB(outer - 1)->currentIndex() : -1};
}

TEST_F(Two_Stage_Screen, EachPickOpensANewStationWithATabControlPerStage) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  CalcRegRlf2Cut* t = Open_Two_Stage();
  ASSERT_TRUE(s && t);
  EXPECT_NE(s, t);
  EXPECT_TRUE(s->windowTitle().startsWith("Regulator & Relief Valve System - 2 Stage..."));
  EXPECT_NE(t->windowTitle(), s->windowTitle()) << "the second carries its instance number";
  // The same group number is used with Shared_Values(2) further down, where this screen's
  // published values are read back.
  EXPECT_EQ(Slot_Of(47).Share_Group, 2);
  QTabWidget* outer = s->Outer_Tabs();
  ASSERT_TRUE(outer && outer != s->TB(First_Stage.stage));
  ASSERT_EQ(outer->count(), 5);
  const char* const shown[] = {"> &General <", "&1st Stage", "&2nd Stage", "Outl&et", "Co&mpliance"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(outer->tabText(i), shown[i]) << i;
  const char* const second[] = {"S&upply 2", "Regul&ator 2", "&Intermediate 2", "Relie&f 2", "Stac&k 2"};
  ASSERT_EQ(s->TB(Second_Stage.stage)->count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s->TB(Second_Stage.stage)->tabText(i), second[i]) << i;
  // The inner tab control sits on a page widget of the outer one, so its parent is what indexOf
  // has to find.
  EXPECT_EQ(outer->indexOf(s->TB(Second_Stage.stage)->parentWidget()), Second_Stage_Page) << "2nd Stage holds TB(1)";
  // Both divisions are exact: the schematic is 689 wide and 145 high.
  EXPECT_EQ(s->Schematic()->width(), 10335 / 15);
  EXPECT_EQ(s->Schematic()->height(), 2175 / 15);
  // The style list: codes in list order 0, 1, 3, 4, 2, 5; nothing chosen on a new screen.
  QComboBox* style = List(s, Style_List);
  ASSERT_EQ(style->count(), 6);
  std::vector<int> codes;
  for (int i = 0; i < style->count(); ++i) codes.push_back(style->itemData(i).toInt());
  EXPECT_EQ(codes, (std::vector<int>{0, 1, 3, 4, 2, 5}));
  EXPECT_EQ(s->Calc_Style(), -1);
  // Position 4 holds code 2, so this pick tells the two apart: Calc_Style has to return the item's
  // code, not its place in the list.
  style->setCurrentIndex(4);
  EXPECT_EQ(s->Calc_Style(), 2);
  // Its Calculate runs the station's calculation: an empty station shows no results.
  s->Run_Command(Command::Calculate);
  EXPECT_FALSE(s->Results_Shown);
}

TEST_F(Two_Stage_Screen, BackAndNextStepThroughBothStages) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  // From a page (two_stage_station.h numbers), a button, the page it shows.
  const struct {
    // The page to start from and the index of the button to press. The rows cover both ends of the
    // cycle: Back on General wraps to Compliance, and Next on Compliance wraps to General. Next on
    // the last page of stage 1 goes to the supply page of stage 2, and Back from there returns to
    // {1, 4}, not to the start of stage 1.
    int from, command;
    std::pair<int, int> to;
  } steps[] = {
      {Two_Stage_General, 999, {4, -1}},       {Two_Stage_General, 1000, {1, 0}},
      {Two_Stage_First, 1999, {0, -1}},        {Two_Stage_First, 2000, {1, 1}},
      {Two_Stage_First + 4, 2007, {1, 3}},     {Two_Stage_First + 4, 2008, {2, 0}},
      {Two_Stage_Second, 2999, {1, 4}},        {Two_Stage_Second + 2, 3004, {2, 3}},
      {Two_Stage_Second + 4, 3008, {3, -1}},   {Two_Stage_Outlet, 1001, {2, 4}},
      {Two_Stage_Outlet, 1002, {4, -1}},       {Two_Stage_Compliance, 1003, {3, -1}},
      {Two_Stage_Compliance, 1004, {0, -1}},
  };
  for (const auto& st : steps) {
    // Each row sets its own starting page, so a wrong step in one row does not shift the rows
    // after it.
    s->Show_Page(st.from);
    ASSERT_EQ(s->Shown_Page(), st.from);
    QPushButton* b = s->CMD(st.command);
    ASSERT_TRUE(b) << st.command;
    // Visibility is asked relative to the outer page, not the screen. A button on an inner page
    // that is not selected fails here, even though its outer page is the current one.
    EXPECT_TRUE(b->isVisibleTo(s->Outer_Tabs()->currentWidget())) << st.command << " on the page it steps from";
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(Shown(s), st.to) << st.command;
  }
  // A stage always opens on its supply page; the outer captions mark the shown page, and only
  // the shown pages take input.
  s->Show_Page(Two_Stage_First + 3);
  // Stage 1 was left on its fourth page. Going to General first makes the next line a real change
  // of outer page, which has to bring the stage back to page 0.
  s->Show_Page(Two_Stage_General);
  s->Outer_Tabs()->setCurrentIndex(First_Stage_Page);
  EXPECT_EQ(Shown(s), std::make_pair(1, 0));
  EXPECT_EQ(s->Outer_Tabs()->tabText(1), "> &1st Stage <");
  EXPECT_EQ(s->Outer_Tabs()->tabText(0), "&General");
  // Frames of a stage are numbered from its base in page order, so base plus page gives the frame
  // to check.
  EXPECT_TRUE(Find_Control(s, Role::FRM, First_Stage.frame + Stage_Supply)->isEnabled());
  EXPECT_FALSE(Find_Control(s, Role::FRM, General_Frame)->isEnabled());
  // The tab control of the stage that is not shown is disabled as a whole, not just its frames.
  EXPECT_FALSE(s->TB(Second_Stage.stage)->isEnabled());
  s->TB(First_Stage.stage)->setCurrentIndex(Stage_Intermediate);
  EXPECT_TRUE(Find_Control(s, Role::FRM, First_Stage.frame + Stage_Intermediate)->isEnabled());
  EXPECT_FALSE(Find_Control(s, Role::FRM, First_Stage.frame + Stage_Supply)->isEnabled());
  // Enter on a tab control moves the focus on and keeps the page.
  s->activateWindow();
  QTabBar* bar = s->TB(First_Stage.stage)->tabBar();
  // A widget can hold the focus only in the active window, hence the activation before this.
  // Otherwise the bar would have no focus to lose, and the last check would hold without the key
  // doing anything.
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Return);
  EXPECT_EQ(Shown(s), std::make_pair(1, 2));
  EXPECT_FALSE(bar->hasFocus());
}

TEST_F(Two_Stage_Screen, EachStyleShapesTheSchematicAndTheCapacitySummary) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  Station_Schematic* sc = s->Schematic();
  constexpr std::uint32_t R = Schematic_Red, B = Schematic_Blue, G = Schematic_Green, Y = Schematic_Yellow;
  const struct {
    int style;
    // Pictures expected to be shown, in the order Device_Pictures returns them, since the vectors
    // are compared whole. A failed regulator goes with an open relief valve in the same stage:
    // styles 0 and 1 fail both stages, 3 the first, 4 the second, 2 and 5 none.
    std::vector<int> pictures;
    std::vector<std::uint32_t> lines;  // ln Supply_1_Pipe to Outlet_Pipe
    const char *capacity, *relief;
    // second_pairs covers captions and values 321 and 322. first_value covers the first regulator
    // capacity value and the first relief caption, which style 2 alone hides.
    bool second_pairs, first_value;
  } styles[] = {
      {0, {Failed_Regulator_1_Picture, Failed_Regulator_2_Picture, Open_Relief_1_Picture, Open_Relief_2_Picture},
       {R, R, R, B, R, R, B}, "Regulator 1:", "Relief 1:", true, true},
      {1, {Failed_Regulator_1_Picture, Failed_Regulator_2_Picture, Open_Relief_1_Picture, Open_Relief_2_Picture},
       {R, R, R, Y, R, R, Y}, "Regulator 1:", "Relief 1:", true, true},
      {3, {Failed_Regulator_1_Picture, Regulator_2_Picture, Open_Relief_1_Picture, Relief_2_Picture},
       {R, R, R, Y, B, G, B}, "Regulator 1:", "Relief 1:", false, true},
      {4, {Regulator_1_Picture, Failed_Regulator_2_Picture, Relief_1_Picture, Open_Relief_2_Picture},
       {R, B, G, B, R, R, Y}, "Max Of Regs:", "Relief 2:", false, true},
      {2, {Regulator_1_Picture, Regulator_2_Picture, Relief_1_Picture, Relief_2_Picture},
       {R, B, G, B, B, G, B}, "*** Not Calculated ***", "Relief 2:", false, false},
      {5, {Regulator_1_Picture, Regulator_2_Picture, Relief_1_Picture, Relief_2_Picture},
       {R, B, G, B, B, G, B}, "Total Station:", "Max Required:", false, true},
  };
  // One screen goes through all the rows, so each style must also undo what the one before it did.
  // Style 5 directly after style 2, for example, has to bring back the value that style 2 hid.
  for (const auto& st : styles) {
    Select_By_Item_Data(List(s, Style_List), st.style);
    std::vector<int> pictures;
    for (int img : sc->Device_Pictures())
      if (sc->Picture_Shown(img)) pictures.push_back(img);
    EXPECT_EQ(pictures, st.pictures) << "style " << st.style;
    for (int ln = 200; ln <= 206; ++ln) EXPECT_EQ(sc->Line_Colour(ln), st.lines[ln - 200]) << st.style << " ln " << ln;
    EXPECT_EQ(s->LBL(First_Stage.regulator_capacity)->text(), st.capacity) << st.style;
    EXPECT_EQ(s->LBL(First_Stage.relief_capacity)->text(), st.relief) << st.style;
    // isHidden reports the widget's own hidden state. isVisible would also be false because the
    // outer page holding the summary is not the current one.
    EXPECT_EQ(!s->DAT(First_Stage.regulator_capacity)->isHidden(), st.first_value) << st.style;
    EXPECT_EQ(!s->LBL(First_Stage.relief_capacity)->isHidden(), st.first_value) << st.style;
    for (int i : {321, 322}) {
      EXPECT_EQ(!s->LBL(i)->isHidden(), st.second_pairs) << st.style;
      EXPECT_EQ(!s->DAT(i)->isHidden(), st.second_pairs) << st.style;
    }
  }
  // Checked after the last style, when 321 and 322 are hidden: these two captions have no column
  // in the table because their text does not depend on the style.
  EXPECT_EQ(s->LBL(Second_Stage.regulator_capacity)->text(), "Regulator 2:");
  EXPECT_EQ(s->LBL(Second_Stage.relief_capacity)->text(), "Relief 2:");
}

TEST_F(Two_Stage_Screen, AStylePickClearsTheResultsAndTheirColours) {
  using namespace two_stage;
  const test::Stand_In_Inputs stand_in;
  // Both tests that look for red results set this option before they calculate.
  Pref_Options()[5] = 1;
  Red_Two_Stage* s = Open_Red({304});
  s->red_verdict = true;
  // Style 2 normally captions this label as not calculated, so the verdict text that follows can
  // have come only from the calculation.
  Select_By_Item_Data(List(s, Style_List), 2);
  s->Run_Command(Command::Calculate);
  ASSERT_TRUE(s->Results_Shown);
  ASSERT_TRUE(s->Shown_Red(s->LBL(First_Stage.regulator_capacity)));
  EXPECT_EQ(s->LBL(First_Stage.regulator_capacity)->text(), "Station Capacity Below Required");
  // Picking style 2 again while it is selected would be no change for the list. Going through
  // style 0 makes both picks real changes and ends on the style whose plain caption is known.
  Select_By_Item_Data(List(s, Style_List), 0);
  Select_By_Item_Data(List(s, Style_List), 2);
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_FALSE(s->Is_Calculated) << "Enter no longer recalculates";
  EXPECT_EQ(s->DAT(First_Stage.supply_flow)->text(), "");
  EXPECT_EQ(s->LBL(First_Stage.regulator_capacity)->text(), "*** Not Calculated ***");
  EXPECT_FALSE(s->Shown_Red(s->LBL(First_Stage.regulator_capacity)));
  EXPECT_TRUE(s->LBL(First_Stage.regulator_capacity)->styleSheet().isEmpty()) << "in the window-text colour";
}

TEST_F(Two_Stage_Screen, ClearEmptiesTheInputsAndSetsTheStacksToTheAtmosphere) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  Pick(List(s, Supply_Equation), "Weymouth");
  Pick(s->UNIT_LST(Max_Inlet_Pressure), "kPa");
  Pick(List(s, First_Stage.regulator), "REG-B");
  Pick(List(s, Second_Stage.valves), "2");
  // The tick comes before the clear, because ticking writes the atmospheric pressure into the box.
  // That leaves stage 2 ticked with an empty box, so the check after Clear can tell whether a
  // stack that was already ticked is written again.
  s->CK(Second_Stage.stack_check)->setChecked(true);
  s->DAT(Second_Stage.stack_pressure)->clear();
  for (int dat : {2, 13, 24, 31, 40}) s->DAT(dat)->setText("7");
  s->COMP(Second_Stage.intermediate_list)->addItem("P: 2 STD  L: 10 Feet");
  // Picks the option Clear has to move away from, as the station should end with first_option + 1
  // chosen in both stages.
  s->OPT(First_Stage.first_option)->setChecked(true);
  s->Notes.Calc_Title = "Title";
  s->Run_Command(Command::Clear);
  for (int dat : {2, 24, 31, 40}) EXPECT_EQ(s->DAT(dat)->text(), "") << dat;
  EXPECT_EQ(s->DAT(First_Stage.stack_pressure)->text(), "0.000") << "an unticked stack is set to the atmosphere";
  EXPECT_TRUE(s->DAT(First_Stage.stack_pressure)->isReadOnly());
  EXPECT_EQ(s->DAT(Second_Stage.stack_pressure)->text(), "") << "a ticked one stays as it was";
  EXPECT_TRUE(s->CK(First_Stage.stack_check)->isChecked() && s->CK(Second_Stage.stack_check)->isChecked());
  EXPECT_EQ(List(s, First_Stage.regulator)->currentIndex(), 0);
  // Clear does more than empty these boxes: it returns the list to its first regulator and shows
  // that one's data, 123.4 and 246.8, in place of the 250 and 500 of REG-B.
  EXPECT_EQ(s->DAT(First_Stage.controlling)->text(), "123.400") << "the first regulator's factors";
  EXPECT_EQ(s->DAT(First_Stage.wide_open)->text(), "246.800");
  EXPECT_EQ(List(s, Second_Stage.valves)->currentText(), "1");
  EXPECT_EQ(s->Calc_Style(), 0);
  EXPECT_TRUE(s->OPT(First_Stage.first_option + 1)->isChecked() && s->OPT(Second_Stage.first_option + 1)->isChecked())
      << "both regulators failed wide-open";
  EXPECT_EQ(s->COMP(Second_Stage.intermediate_list)->count(), 0);
  EXPECT_EQ(List(s, Supply_Equation)->currentText(), "Weymouth") << "the equations stay";
  EXPECT_EQ(s->UNIT_LST(Max_Inlet_Pressure)->currentText(), "kPa");
  EXPECT_EQ(s->Notes.Calc_Title, "");
  // Clearing the results leaves the device data and empties every outlet and compliance result.
  for (int dat : {103, 111, 120, 203, 211, 220, 300, 304, 322}) s->DAT(dat)->setText("5");
  // Narrower than the Clear command. Device data such as 103 and 111 describe the chosen equipment
  // and survive, while the fields from 300 up hold results and go.
  s->Clear_Form();
  for (int dat : {103, 111, 120, 203, 211, 220}) EXPECT_EQ(s->DAT(dat)->text(), "5") << dat;
  for (int dat : {300, 304, 322}) EXPECT_EQ(s->DAT(dat)->text(), "") << dat;
}

TEST_F(Two_Stage_Screen, TheElevationRowAndTheStackBoxes) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  Pick(s->UNIT_LST(Max_Inlet_Pressure), "Psi");
  // An argument of 11 turns the row into an atmospheric pressure with absolute units, and 3 turns
  // it back into an elevation. The second call with 11 finds kPa (Abs) already chosen and must not
  // put Psi (Abs) back.
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(Elevation)->text(), "Atm Pressure:");
  EXPECT_EQ(s->UNIT_LST(Elevation)->currentText(), "Psi (Abs)");
  Pick(s->UNIT_LST(Elevation), "kPa (Abs)");
  s->Set_Patm(11);
  EXPECT_EQ(s->UNIT_LST(Elevation)->currentText(), "kPa (Abs)") << "the absolute unit chosen stays";
  s->Set_Patm(3);
  EXPECT_EQ(s->LBL(Elevation)->text(), "Elevation:");
  EXPECT_EQ(s->UNIT_LST(Elevation)->currentIndex(), 0) << "a pressure unit is no elevation unit";
  // Set before the tick, because the atmospheric value is written with the field's own decimals:
  // two here, so the box reads 0.00 and not 0.000.
  s->Field_Decimals[22] = 2;
  s->CK(Second_Stage.stack_check)->setChecked(true);
  EXPECT_EQ(s->DAT(Second_Stage.stack_pressure)->text(), "0.00");
  EXPECT_TRUE(s->DAT(Second_Stage.stack_pressure)->isReadOnly());
  // Removing the tick only makes the box editable again. The zero stays until the user types over
  // it.
  s->CK(Second_Stage.stack_check)->setChecked(false);
  EXPECT_EQ(s->DAT(Second_Stage.stack_pressure)->text(), "0.00");
  EXPECT_FALSE(s->DAT(Second_Stage.stack_pressure)->isReadOnly());
  // The unit captions follow their lists.
  Pick(s->UNIT_LST(First_Stage.set_pressure), "kPa");
  // One unit list drives two captions, so a change in the list has to reach both.
  EXPECT_EQ(s->UNITS(26)->text(), "kPa");
  EXPECT_EQ(s->UNITS(27)->text(), "kPa");
  Pick(s->UNIT_LST(Second_Stage.relief_set), "Bar");
  EXPECT_EQ(s->UNITS(19)->text(), "Bar");
  EXPECT_EQ(s->UNITS(22)->text(), "Bar");
}

TEST_F(Two_Stage_Screen, DeviceBoxesShowTheirTableData) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  Pick(List(s, Second_Stage.regulator), "REG-B");
  EXPECT_EQ(s->DAT(Second_Stage.controlling)->text(), "250.000");
  EXPECT_EQ(s->DAT(Second_Stage.wide_open)->text(), "500.000");
  Pick(s->UNIT_LST(First_Stage.sizing), "Inches sq");
  Pick(s->UNIT_LST(Second_Stage.sizing), "Inches sq");
  Pick(List(s, First_Stage.relief), "API 520 D");
  Pick(List(s, Second_Stage.relief), "API 520 D");
  EXPECT_FALSE(s->UNIT_LST(First_Stage.sizing)->isHidden()) << "an area-sized valve shows its area unit";
  EXPECT_EQ(s->DAT(First_Stage.sizing)->text(), "0.785");
  // 0.785 square inches times 6.4516 is 5.0645 square centimetres, shown with three decimals as
  // 5.065. The first stage has the same valve and keeps square inches, so the conversion must use
  // the unit of its own stage.
  Pick(s->UNIT_LST(Second_Stage.sizing), "cm sq");
  EXPECT_EQ(s->DAT(Second_Stage.sizing)->text(), "5.065") << "relief 2 in its own unit";
  EXPECT_EQ(s->DAT(First_Stage.sizing)->text(), "0.785") << "relief 1 untouched";
  Pick(List(s, First_Stage.relief), "FISHER 1");
  EXPECT_TRUE(s->UNIT_LST(First_Stage.sizing)->isHidden()) << "a valve sized by its factor";
  EXPECT_EQ(s->DAT(First_Stage.sizing)->text(), "88.500");
  // A typed code of no row.
  List(s, Second_Stage.relief)->setCurrentIndex(-1);
  // The selection was dropped first, which empties the edit line. Otherwise the typed text would
  // be added to the code already there.
  QTest::keyClicks(List(s, Second_Stage.relief)->lineEdit(), "NO SUCH");
  // Typing alone does not finish the edit, so the signal is raised by hand in place of Enter or a
  // loss of focus.
  List(s, Second_Stage.relief)->lineEdit()->editingFinished();
  EXPECT_EQ(s->DAT(Second_Stage.sizing)->text(), "*Not Found*");
}

TEST_F(Two_Stage_Screen, DecimalsTravelAsTheStagesLinkThem) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  // A change to field 109 reaches ten more fields across both stages and the outlet, while 102
  // keeps its 3 decimals. A field added to this linked set belongs in this list too.
  Decimals(s, 109, 1);
  for (int dat : {101, 106, 109, 114, 117, 201, 206, 209, 214, 217, 301}) EXPECT_EQ(s->Decimals_Of(dat), 1) << dat;
  EXPECT_EQ(s->Decimals_Of(102), 3);
  // Links also run from stage 2 back to stage 1: field 219 takes 113 and 116 with it but leaves
  // 108 and 112 alone.
  Decimals(s, 219, 4);
  for (int dat : {113, 116, 219}) EXPECT_EQ(s->Decimals_Of(dat), 4) << dat;
  for (int dat : {108, 112}) EXPECT_EQ(s->Decimals_Of(dat), 3) << dat;
  s->DAT(Max_Inlet_Pressure)->setText("12.6");
  // Input already in the box is rewritten with the new count, so 12.6 at 0 decimals becomes 13.
  Decimals(s, 2, 0);
  EXPECT_EQ(s->DAT(Max_Inlet_Pressure)->text(), "13");
  // The previous review takes the review date; the General texts only beep.
  s->DAT(Review_Date)->setText("05/01/2026");
  // On this field the command copies the date instead of asking for a count, so no dialog answer
  // is queued.
  s->Edit_Field_Decimals(5);
  EXPECT_EQ(s->DAT(Previous_Review)->text(), "05/01/2026");
  Beep_Desktop desktop;
  // Earlier steps in this test have already opened dialogs, so the count is compared with this
  // starting point, not with zero.
  const size_t dialogs_before = dialogs.Shown().size();
  for (int dat : {31, 35, 37, 38}) s->Edit_Field_Decimals(dat);
  EXPECT_EQ(desktop.beeps, 4);
  EXPECT_EQ(dialogs.Shown().size(), dialogs_before) << "no decimals dialog for a text";
}

// Close asks only for a named station changed since its last Open or Save, whatever was
// painted since; a cancelled Save keeps the file the caption names.
TEST_F(Two_Stage_Screen, CloseAsksAfterAnEditOfASavedStation) {
  using namespace two_stage;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  QTest::keyClicks(s->DAT(Station_Id), "ST-1");
  // The typed id is a change, but the station has no file path, so Close goes through without a
  // question.
  s->Run_Command(Command::Close);
  EXPECT_TRUE(messenger.Shown().empty()) << "an unnamed station never asks";

  CalcRegRlf2Cut* t = Open_Two_Stage();
  const std::string file = dir.File("files/station.rr2");
  t->Calc_File_Path = file;
  ASSERT_TRUE(t->Save_Calc_File(file));
  // Starts from a station that matches its file, so the mark checked later can come only from the
  // typing below.
  t->Inputs_Changed = false;
  dialogs.Answer([](QDialog&) { return int(QDialog::Rejected); });
  t->Run_Command(Command::Save);
  EXPECT_EQ(t->Calc_File_Path, file) << "a cancelled Save keeps the path";
  // Only the pages shown take input, so the supply page must be up before its field can be typed
  // into.
  t->Show_Page(Two_Stage_First);
  QTest::keyClicks(t->DAT(Max_Inlet_Pressure), "80");
  // repaint draws at once and processEvents delivers whatever is still queued, so any painting
  // caused by the edit is over before the mark is checked.
  t->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(t->Inputs_Changed) << "a paint clears no mark";
  // Queued before Close, because the question is answered while the command is still running.
  messenger.Answer(Msg_Answer::Cancel);
  t->Run_Command(Command::Close);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Save Changes To Calculation File Before Closing...");
  EXPECT_TRUE(t->isVisible()) << "Cancel keeps the station open";
}

TEST_F(Two_Stage_Screen, ACalculationAloneMarksNothingChanged) {
  const test::Stand_In_Inputs stand_in;
  Red_Two_Stage* s = Open_Red({});
  // Drops any mark left by loading the screen. Writing results into the fields must not count as
  // an edit, or Close would ask about a station nobody changed.
  s->Inputs_Changed = false;
  s->Run_Command(Command::Calculate);
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_FALSE(s->Inputs_Changed);
}

TEST_F(Two_Stage_Screen, RedResultsMarkTheirPageAndItsStage) {
  using namespace two_stage;
  const test::Stand_In_Inputs stand_in;
  Pref_Options()[5] = 1;
  const struct {
    std::vector<int> red;
    // Hides the box of field 307 before calculating. Compliance is still flagged in that case,
    // unlike the page of field 304, which style 2 hides and which leaves all flags at 0.
    bool hide_307;
    // One flag per page in tab order. A red field in a stage sets two of them: 105 marks page 1 of
    // the first stage and outer page 1. A field outside the stages, such as 302, marks its outer
    // page alone.
    std::vector<int> outer, first, second;
  } cases[] = {
      {{105}, false, {0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {{214}, false, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}},
      {{304}, false, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},  // hidden by style 2
      {{307}, true, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {{302, 223}, false, {0, 0, 1, 1, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    Red_Two_Stage* s = Open_Red(c.red);
    // The style goes first, since picking one after the calculation would clear the results.
    Select_By_Item_Data(List(s, Style_List), 2);
    if (c.hide_307) s->DAT(First_Stage.supply_compliance.calculated)->hide();
    s->Run_Command(Command::Calculate);
    ASSERT_TRUE(s->Results_Shown);
    // Compares the five pages that exist, whatever the flag lists hold beyond them. Both lists
    // need at least five entries.
    auto first5 = [](const std::vector<int>& v) { return std::vector<int>(v.begin(), v.begin() + 5); };
    EXPECT_EQ(first5(s->Tab_Error_Flags), c.outer) << c.red.front();
    EXPECT_EQ(first5(s->Inner_Tab_Error_Flags[0]), c.first) << c.red.front();
    EXPECT_EQ(first5(s->Inner_Tab_Error_Flags[1]), c.second) << c.red.front();
  }
  // The marked captions of both levels alternate with "***Error***" until an input changes.
  Red_Two_Stage* s = Open_Red({105});
  s->Run_Command(Command::Calculate);
  Manual_Flash_Clock* flash = Clock_Of(s->Error_Flash());
  ASSERT_TRUE(flash && flash->Running());
  // The clock moves by hand, so no real time passes. Each step swaps the marked captions: the
  // first shows the error text, the second restores the normal one.
  flash->Advance();
  EXPECT_EQ(s->TB(First_Stage.stage)->tabText(Stage_Regulator), "***Error***");
  EXPECT_EQ(s->Outer_Tabs()->tabText(1), "***Error***");
  EXPECT_EQ(s->TB(First_Stage.stage)->tabText(Stage_Supply), "S&upply 1");
  flash->Advance();
  EXPECT_EQ(s->TB(First_Stage.stage)->tabText(Stage_Regulator), "Regul&ator 1");
  EXPECT_EQ(s->Outer_Tabs()->tabText(1), "&1st Stage");
  s->Outer_Tabs()->setCurrentIndex(First_Stage_Page);
  flash->Advance();
  flash->Advance();
  EXPECT_EQ(s->Outer_Tabs()->tabText(1), "> &1st Stage <") << "the shown page keeps its mark";
  // One more step puts the error text back up, so the typing that follows has to stop the clock
  // and also restore the captions.
  flash->Advance();
  QTest::keyClicks(s->DAT(Max_Inlet_Pressure), "5");
  EXPECT_FALSE(flash->Running());
  EXPECT_EQ(s->TB(First_Stage.stage)->tabText(Stage_Regulator), "Regul&ator 1");
  EXPECT_EQ(s->Outer_Tabs()->tabText(1), "> &1st Stage <");
}

TEST_F(Two_Stage_Screen, ASchematicClickShowsItsPageAndBlinksItsItem) {
  using namespace two_stage;
  // Both tests of the blinking schematic turn this option on before opening the screen.
  Pref_Options()[4] = 1;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  // Style 0 shows relief valve 2 as open, so that is the picture expected to blink. In a style
  // where the valve is closed another picture stands in its place.
  Select_By_Item_Data(List(s, Style_List), 0);
  Station_Schematic* sc = s->Schematic();
  Manual_Flash_Clock* blink = Clock_Of(s->Blink());
  ASSERT_TRUE(blink);
  QTest::mouseClick(s->LBL(Relief_2_Label), Qt::LeftButton);
  EXPECT_EQ(Shown(s), std::make_pair(2, 3)) << "2nd Stage / Relief 2";
  blink->Advance();
  EXPECT_FALSE(sc->Picture_Shown(Open_Relief_2_Picture)) << "the failed relief valve 2 blinks";
  blink->Advance();
  EXPECT_TRUE(sc->Picture_Shown(Open_Relief_2_Picture));
  QTest::mouseClick(s->LBL(Outlet_Label), Qt::LeftButton);
  EXPECT_EQ(Shown(s), std::make_pair(3, -1));
  blink->Advance();
  EXPECT_FALSE(sc->Line_Shown(Outlet_Pipe));
  s->Outer_Tabs()->setCurrentIndex(First_Stage_Page);  // a stage opens on its supply, whose pipe blinks
  // The page changed while the outlet pipe was in its hidden phase. The item that stops blinking
  // has to be shown again, or it would stay missing from the schematic.
  EXPECT_TRUE(sc->Line_Shown(Outlet_Pipe));
  blink->Advance();
  EXPECT_FALSE(sc->Line_Shown(Supply_1_Pipe));
  s->Outer_Tabs()->setCurrentIndex(Compliance_Page);
  EXPECT_TRUE(sc->Line_Shown(Supply_1_Pipe));
  EXPECT_FALSE(blink->Running()) << "nothing blinks on Compliance";
}

// Printing the drawing holds the blink with its item shown, the user's preference untouched,
// and the page blinks again once the drawing is printed.
TEST_F(Two_Stage_Screen, PrintingTheDrawingHoldsTheBlinkAndLeavesThePreference) {
  using namespace two_stage;
  Pref_Options()[4] = 1;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  Station_Schematic* sc = s->Schematic();
  Manual_Flash_Clock* blink = Clock_Of(s->Blink());
  ASSERT_TRUE(blink);
  QTest::mouseClick(s->LBL(Outlet_Label), Qt::LeftButton);
  // Moves the blink to its hidden phase, so the pause has something to restore.
  blink->Advance();
  ASSERT_FALSE(sc->Line_Shown(Outlet_Pipe));
  const Calc_Print_Data d = s->Report_Record();
  d.Pause_Flashing();
  EXPECT_TRUE(sc->Line_Shown(Outlet_Pipe));
  EXPECT_FALSE(blink->Running());
  // The hold must not work by switching the option off, as the user's setting could then be lost
  // if printing ended early.
  EXPECT_EQ(Pref_Options()[4], 1);
  d.Resume_Flashing();
  EXPECT_TRUE(blink->Running());
  // Blinking resumes from the shown phase, so the first step hides the pipe again.
  blink->Advance();
  EXPECT_FALSE(sc->Line_Shown(Outlet_Pipe));
}

TEST_F(Two_Stage_Screen, ShareRolesFillBothStagesByPublisherKind) {
  using namespace two_stage;
  const std::vector<Share_Link> links = RegRlf2Cut_Spec().share;
  // A block with the pressures, flow and efficiency that the conditions may look for. With a value
  // missing, a link could refuse it for that reason and not because of the publisher's kind.
  const Shared_Block values{{"Max_Inlet_Pressure", "100"}, {"Inlet_Pressure", "90"}, {"Elevation", "0"},
                            {"Regulator_Set_Pressure", "40"}, {"Relief_Set_Pressure", "60"},
                            {"Min_Downstream_Flow", "5"}, {"Supply_Efficiency", "1"}};
  // Tells whether the link from a shared field into a control would accept this block from the
  // given kind. A link without take_when has no condition and accepts any kind. A pair with no
  // link at all is a failure, not a quiet no.
  auto taken = [&](const std::string& field, Control_Ref into, int kind) {
    Shared_Block b = values;
    b["Source_Kind"] = std::to_string(kind);
    for (const Share_Link& l : links)
      if (l.field == field && l.role == into.role && l.index == into.index)
        return l.take && (!l.take_when || l.take_when(b));
    ADD_FAILURE() << "no link " << field << " into " << Role_Name(into.role) << into.index;
    return false;
  };
  // Publisher kinds 1 to 5: the monitor station, the relief-valve stations, the relief system,
  // the regulator screens, relief valve values.
  const std::tuple<const char*, Control_Ref, const char*> table[] = {
      {"Max_Inlet_Pressure", {Role::DAT, Max_Inlet_Pressure}, "11111"},
      {"Inlet_Pressure", {Role::DAT, Min_Inlet_Pressure}, "11111"},
      {"Supply_Components", {Role::COMP, First_Stage.supply_list}, "11100"},
      {"Supply_Components", {Role::COMP, Second_Stage.supply_list}, "11100"},
      {"Supply_Efficiency", {Role::DAT, Supply_Efficiency}, "11100"},
      {"Regulator_Code", {Role::DAT_LST, First_Stage.regulator}, "11010"},
      {"Regulator_Code", {Role::DAT_LST, Second_Stage.regulator}, "11010"},
      {"Regulator_Set_Pressure", {Role::DAT, Second_Stage.set_pressure}, "11010"},
      {"Set_Pressure_Units", {Role::UNIT_LST, Second_Stage.set_pressure}, "11010"},
      {"Intermediate_Efficiency", {Role::DAT, Second_Stage.intermediate_efficiency}, "11000"},
      {"Intermediate_Flow_Equation", {Role::DAT_LST, Second_Stage.intermediate_equation}, "11000"},
      {"Relief_Code", {Role::DAT_LST, Second_Stage.relief}, "01101"},
      {"Sizing_Factor_Units", {Role::UNIT_LST, Second_Stage.sizing}, "01101"},
      {"Relief_Pressure_Units", {Role::UNIT_LST, Second_Stage.relief_set}, "01101"},
      {"Relief_Valve_Count", {Role::DAT_LST, Second_Stage.valves}, "01101"},
      {"Stack_Components", {Role::COMP, Second_Stage.stack_list}, "01100"},
      {"Stack_Efficiency", {Role::DAT, Stack_Efficiency}, "01100"},
      {"Outlet_Set_Pressure", {Role::DAT, First_Stage.stack_pressure}, "11111"},
      {"Outlet_Set_Pressure", {Role::DAT, Second_Stage.stack_pressure}, "01100"},
      {"Outlet_Components", {Role::COMP, Outlet_List}, "11000"},
      {"Flow_Rate", {Role::DAT, Max_Flow}, "11111"},
      {"Flow_Rate_Units", {Role::UNIT_LST, Min_Flow}, "11111"},
      {"Supply_MAOP", {Role::DAT, Second_Stage.supply_compliance.maop}, "11000"},
      {"Intermediate_MAOP", {Role::DAT, Second_Stage.intermediate_compliance.maop}, "11000"},
      {"Outlet_MAOP", {Role::DAT, Outlet_Compliance.maop}, "11000"},
  };
  // Character k - 1 of the string belongs to kind k, so "11010" means that kinds 1, 2 and 4 are
  // taken and 3 and 5 refused.
  for (const auto& [field, into, kinds] : table)
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(taken(field, into, k), kinds[k - 1] == '1') << field << " into " << into.index << " from kind " << k;
  // A unit comes only with its value: a regulator screen's flow rate leaves the flow unit.
  for (const Share_Link& l : links) {
    // The same link accepts kind 4 in the table above, where the block has Min_Downstream_Flow and
    // no Flow_Rate. Here it has Flow_Rate alone and must be refused.
    if (l.field == "Flow_Rate_Units") {
      EXPECT_FALSE(l.take_when(Shared_Block{{"Source_Kind", "4"}, {"Flow_Rate", "900"}}));
    }
    if (l.field == "Inlet_Pressure") {
      EXPECT_FALSE(l.take_when(Shared_Block{{"Source_Kind", "4"}, {"Inlet_Pressure", "90"}}));
    }
  }
  // The stack outlet pressure only into a stack not set to the atmosphere.
  CalcRegRlf2Cut* s = Open_Two_Stage();
  // One stack ticked and one not, so the same condition has to give opposite answers: field 22
  // accepts the pressure and the first stage's field refuses it.
  s->CK(First_Stage.stack_check)->setChecked(true);
  s->CK(Second_Stage.stack_check)->setChecked(false);
  for (const Share_Link& l : links)
    if (l.field == "Outlet_Set_Pressure") {
      // Calling an empty function object would throw, so its presence is required before the next
      // line.
      ASSERT_TRUE(l.take_if);
      EXPECT_EQ(l.take_if(s), l.index == 22) << l.index;
    }
}

// A single-relief station left last gives both stages its regulator, intermediate piping,
// relief valve and stack; the second stage's supply takes the station's supply piping.
TEST_F(Two_Stage_Screen, ARegulatorStationLeftLastFillsBothStages) {
  using namespace two_stage;
  Pref_Options()[2] = 1;
  auto* rrs = qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcRegRlf")->create());
  Keep(rrs);
  rrs->DAT(Min_Inlet_Pressure)->setText("80");
  Pick(qobject_cast<QComboBox*>(Find_Control(rrs, Role::DAT_LST, regrlf::Regulator_Code)), "REG-B");
  // The single-relief station uses the first stage's field numbers, which is why First_Stage can
  // address its controls here.
  rrs->DAT(First_Stage.set_pressure)->setText("40");
  Pick(rrs->UNIT_LST(First_Stage.set_pressure), "kPa");
  rrs->COMP(First_Stage.supply_list)->addItem("P: 4 STD  L: 30 Feet");
  rrs->COMP(First_Stage.intermediate_list)->addItem("P: 3 STD  L: 20 Feet");
  // Leaving the screen is what publishes its values, so this must come before the two-stage
  // station opens and reads them.
  rrs->Form_Deactivate();
  CalcRegRlf2Cut* s = Open_Two_Stage();
  for (int list : {5, 14}) EXPECT_EQ(List(s, list)->currentText(), "REG-B") << list;
  EXPECT_EQ(s->DAT(Second_Stage.controlling)->text(), "250.000") << "the second regulator's data shown";
  for (int dat : {6, 15}) EXPECT_EQ(s->DAT(dat)->text(), "40") << dat;
  EXPECT_EQ(s->UNIT_LST(Second_Stage.set_pressure)->currentText(), "kPa");
  // Lists 0 and 3 are the supply piping of the two stages, and 1 and 4 below are their
  // intermediate piping.
  for (int list : {0, 3}) {
    ASSERT_EQ(s->COMP(list)->count(), 1) << list;
    EXPECT_EQ(s->COMP(list)->item(0)->text(), "P: 4 STD  L: 30 Feet");
  }
  for (int list : {1, 4}) EXPECT_EQ(s->COMP(list)->count(), 1) << list;
  // Publishing: the first stage, outlet and compliance; nothing after Cancel.
  s->DAT(First_Stage.stack_pressure)->setText("3");
  s->CK(First_Stage.stack_check)->setChecked(false);
  s->DAT(First_Stage.stack_pressure)->setText("3");
  s->Form_Deactivate();
  EXPECT_EQ(Shared_Values(2)["Source_Kind"], "2");
  EXPECT_EQ(Shared_Values(2)["Regulator_Code"], "REG-B");
  EXPECT_EQ(Shared_Values(2)["Outlet_Set_Pressure"], "3");
  // Wipes what the first publication left. Without this the kind would still read 2, and the check
  // after Cancel could not tell old values from new ones.
  Clear_Shared(2);
  s->Cancel_Pressed = true;
  s->Form_Deactivate();
  EXPECT_NE(Shared_Values(2)["Source_Kind"], "2") << "Cancel publishes nothing";
  s->Cancel_Pressed = false;
}

// A new two-stage screen after another one copies its fields, lists and stage pages, not its
// piping, the regulators' modes or the outer page.
TEST_F(Two_Stage_Screen, ASecondInstanceCopiesTheFirstsControls) {
  using namespace two_stage;
  Pref_Options()[2] = 1;
  CalcRegRlf2Cut* s = Open_Two_Stage();
  s->DAT(Station_Id)->setText("ST-1");
  Pick(List(s, Second_Stage.regulator), "REG-A");
  Pick(s->UNIT_LST(Min_Flow), "Mcfh");
  s->COMP(First_Stage.stack_list)->addItem("P: 2 STD  L: 10 Feet");
  s->OPT(First_Stage.first_option)->setChecked(true);
  // Leaves both tab levels off their first page: the inner page should be copied, while the new
  // screen still opens on General.
  s->Show_Page(Two_Stage_Second + 2);
  s->Form_Deactivate();
  CalcRegRlf2Cut* t = Open_Two_Stage();
  EXPECT_EQ(t->DAT(Station_Id)->text(), "ST-1");
  EXPECT_EQ(List(t, 14)->currentText(), "REG-A");
  EXPECT_EQ(t->UNIT_LST(Min_Flow)->currentText(), "Mcfh");
  // The caption has to follow the copied unit list, so copying must update what depends on a list
  // as well as its selection.
  EXPECT_EQ(t->UNITS(24)->text(), "Mcfh");
  EXPECT_EQ(t->TB(Second_Stage.stage)->currentIndex(), Stage_Intermediate);
  EXPECT_EQ(t->COMP(First_Stage.stack_list)->count(), 0);
  EXPECT_FALSE(t->OPT(First_Stage.first_option)->isChecked());
  EXPECT_EQ(t->Outer_Tabs()->currentIndex(), General_Page);
}

}  // namespace
}  // namespace kx
