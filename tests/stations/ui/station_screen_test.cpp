// The regulator and relief-valve station screen as an engineer uses it: its pages and their
// Back/Next, the decimals that travel together, Clear, the device boxes and the area unit,
// the atmospheric-pressure row, the design grids' editors, the schematic's blink and the
// error captions, the share roles by publisher kind and the station drawing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/dialogs.h"
#include "common/number_entry.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "stations/screens/calc_regrlf.h"
#include "stations/screens/design_grid.h"
#include "stations/screens/station_schematic.h"
#include "support/open_screens.h"
#include "stations/ui/stand_in_inputs.h"
#include "stations/engine/station_calc.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

// One row of the relief table. The tests' two valves show both kinds: equation 13 brings the
// orifice area (0.785) and its unit list to the sizing factor's box, while equation 4 brings the
// valve factor (88.5) there and hides the unit.
Relief_Record Valve(const std::string& code, int eq, float area, float factor) {
  Relief_Record r;
  r.code.Set_Plain(code);
  r.equation = static_cast<std::int16_t>(eq);
  r.orifice_area = area;
  r.valve_factor = factor;
  // The same text as the unit list's entry, which the tests pick by name.
  r.ads_units.Set_Plain("Inches sq");
  r.display = 1;
  return r;
}

// One row of the regulator table, with an equation and a factor for each state: `control_eq` and
// `factor` while it controls, `failed_eq` and `wide_open` once it has failed. The style picked
// decides which pair the screen shows.
Reg_Record Regulator(const std::string& code, int control_eq, float factor, int failed_eq, float wide_open) {
  Reg_Record r;
  r.code.Set_Plain(code);
  r.control_eq = static_cast<std::int16_t>(control_eq);
  r.valve_factor = factor;
  r.failed_eq = static_cast<std::int16_t>(failed_eq);
  r.wide_open_factor = wide_open;
  r.display = 1;
  return r;
}

// The station with a calculation that shows the supply's maximum velocity over its limit.
class Red_Station : public CalcRegRlf {
 protected:
  // The snapshot is ignored, so whatever the fields hold the run gives the same two values: a red
  // one on page 1 and a plain one on page 2.
  Station_Run Calculate_Station(const Calc_Snapshot&) override {
    Station_Run out;
    out.Show_Value(131, 120, 3, "", Result_Color::Red);
    out.Show_Value(136, 20, 3, "Ft/sec");
    out.status = Calc_Outcome::Status::Done;
    return out;
  }
};

class Station_Screen_Test : public ::testing::Test {
 protected:
  // The tables are global and the device lists are built from them, so the records must be in
  // place before Build_Device_Lists, and both before a test opens a screen.
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    // Row 0 is a blank record, so the two valves stand at rows 1 and 2 and the count of 3 is the
    // vector's size.
    t.relief = {Relief_Record{}, Valve("API 520 D", 13, 0.785f, 0.975f), Valve("FISHER 1", 4, 0, 88.5f)};
    t.relief_count = 3;
    t.relief_loaded = true;
    t.regulator = {Reg_Record{}, Regulator("REG A", 1, 123.4f, 2, 456.7f), Regulator("REG TABLE", 9, 0, 1, 300)};
    t.reg_count = 3;  // the regulator count includes the unused row 0
    t.reg_loaded = true;
    Install_Equip_Source();
    Build_Device_Lists(0);
    // Flashing moves on when a test calls Advance, not with time, so a test can check the state
    // after an exact number of ticks.
    Set_Flash_Clock_Maker([] { return std::make_unique<Manual_Flash_Clock>(); });
  }
  // The screens go first, while the tables and the clock maker they were opened with are still in
  // place; then the global state is put back, so a later test doesn't inherit records, a drawing
  // opener or a flash preference.
  void TearDown() override {
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
    Set_Flash_Clock_Maker({});
    Station_Screen::Set_Drawing_Opener({});
    Pref_Options()[4] = Pref_Options()[5] = 0;
  }
  // Goes through the catalogue's menu entry, so the entry and its factory are tested along with
  // the screen; the cast gives null if the entry makes another class.
  CalcRegRlf* Open() {
    const Screen_Entry* e = Find_By_Menu("mnuV", 6);
    EXPECT_TRUE(e && e->create);
    auto* s = qobject_cast<CalcRegRlf*>(e->create());
    return Keep(s);
  }
  // Shows the screen and records it in `open_` for TearDown, returning it under its own type.
  template <class S>
  S* Keep(S* s) {
    return test::Show_And_Keep(open_, s);
  }
  // Picks by the text shown, matched exactly. Setting the index signals a change just when the
  // index differs, so picking the current entry again sets nothing off. A missing entry fails the
  // test but returns from here alone; the caller runs on.
  void Pick(QComboBox* list, const char* text) {
    const int i = list->findText(text);
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
  }
  // The decimals dialog answered with a count.
  void Decimals(Station_Screen* s, int dat, int count) {
    // The answer is scripted before the edit is asked for, since the dialog is answered while
    // Edit_Field_Decimals runs. The count goes back through the global Decimals_To_Edit; the
    // return value just says the dialog was accepted.
    dialogs.Answer([count](QDialog&) {
      Decimals_To_Edit() = count;
      Dialog_Flag() = 0;
      return int(QDialog::Accepted);
    });
    s->Edit_Field_Decimals(dat);
  }
  // Null for a missing flasher and for one that runs on another kind of clock, so callers assert
  // the result before they advance it.
  static Manual_Flash_Clock* Clock_Of(const Flasher* f) {
    return f ? dynamic_cast<Manual_Flash_Clock*>(f->Clock()) : nullptr;
  }

  // Declared first and so destroyed last: the folder outlives the messenger, the dialogs and the
  // list of screens.
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  // A QPointer turns null when its screen is deleted, so a screen that goes away during a test
  // leaves no dangling entry here.
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Station_Screen_Test, NinePagesUnderTheSchematicWithBackAndNext) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  ASSERT_TRUE(s->TB());
  // The 33 characters run up to and including the two dots; whatever the title adds after them is
  // not compared.
  EXPECT_EQ(s->windowTitle().toStdString().substr(0, 33), "Regulator & Relief Valve System..");
  // A page keeps its own letter; those whose letters are the commands' (Save, Notes) or an earlier
  // page's take letters no page has, and one with none left shows none.
  const char* const captions[] = {"&General", "S&upply",  "Regul&ator",  "&Intermediate", "Relie&f",
                                  "Stac&k",   "Outl&et", "Co&mpliance", "&Design"};
  ASSERT_EQ(s->TB()->count(), 9);
  for (int t = 0; t < 9; ++t) EXPECT_EQ(s->TB()->tabText(t), captions[t]);
  EXPECT_EQ(s->Command_Button(Command::Calculate)->text(), "*** Ca&lculate ***");
  ASSERT_TRUE(s->Schematic());
  EXPECT_EQ(s->Schematic()->width(), 11325 / 15);
  s->TB()->setCurrentIndex(General_Page);
  // Back on the first page wraps to the last and Next on the last wraps to the first. The buttons
  // clicked here fit 999 + 2 x page for Back and 1000 + 2 x page for Next: Next on Design, page 8,
  // is 1016.
  QTest::mouseClick(s->CMD(999), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), Design_Page);
  QTest::mouseClick(s->CMD(1016), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), General_Page);
  QTest::mouseClick(s->CMD(1000), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), Supply_Page);
  // A part of the schematic shows its page.
  QTest::mouseClick(s->LBL(Relief_Label), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), Relief_Page);
  QTest::mouseClick(s->LBL(Outlet_Label), Qt::LeftButton);
  EXPECT_EQ(s->TB()->currentIndex(), Outlet_Page);
  // Every result has its decimals, the last two included.
  EXPECT_GE(s->Field_Decimals.size(), 148u);
  // Fields index Field_Decimals by their own number from 0, so field 147 needs at least 148
  // entries.
  Decimals(s, 147, 1);
  EXPECT_EQ(s->Field_Decimals[Flow_Mode], 1);
}

TEST_F(Station_Screen_Test, DecimalsTravelWithTheirGroup) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  Decimals(s, 110, 1);
  EXPECT_EQ(s->Field_Decimals[Intermediate_Outlet_Pressure], 1);
  EXPECT_EQ(s->Field_Decimals[Outlet_Inlet_Pressure], 1);
  Decimals(s, 132, 2);
  for (int dat : {131, 132, 133, 134}) EXPECT_EQ(s->Field_Decimals[static_cast<size_t>(dat)], 2) << dat;
  // Field 102 is the regulator's factor and travels alone: the relief valve's sizing factor keeps
  // its 3 decimals.
  Decimals(s, 102, 5);
  EXPECT_EQ(s->Field_Decimals[Regulator_Factor], 5);
  EXPECT_EQ(s->Field_Decimals[Sizing_Factor], 3);
  // Texts and dates have no decimals; the previous review takes the review date.
  s->DAT(Review_Date)->setText("03/04/2025");
  s->Edit_Field_Decimals(Previous_Review);
  EXPECT_EQ(s->DAT(Previous_Review)->text(), "03/04/2025");
  s->Edit_Field_Decimals(Station_Description);
  // Three dialogs for the three counts set above (fields 110, 132 and 102); the review date and
  // the description opened none.
  EXPECT_TRUE(dialogs.Shown().size() == 3u);
}

// Both Clears end with the box checked and the outlet pressure read-only. The zero is written by
// the check changing, not by Clear, so the field's text depends on how the box stood beforehand.
TEST_F(Station_Screen_Test, ClearKeepsAStackAlreadyAtTheAtmosphereEmpty) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  s->CK(Stack_To_Atmosphere)->setChecked(true);
  EXPECT_EQ(s->DAT(Stack_Set_Outlet)->text(), "0.000");
  EXPECT_TRUE(s->DAT(Stack_Set_Outlet)->isReadOnly());
  s->DAT(Stack_Set_Outlet)->setText("");
  s->Run_Command(Command::Clear);
  EXPECT_TRUE(s->CK(Stack_To_Atmosphere)->isChecked());
  EXPECT_EQ(s->DAT(Stack_Set_Outlet)->text(), "") << "no change of the check, so no zero";
  EXPECT_TRUE(s->DAT(Stack_Set_Outlet)->isReadOnly());
  EXPECT_EQ(s->LST(Style)->currentData().toInt(), 0);
  // Cleared beforehand, the check shows the zero again.
  s->CK(Stack_To_Atmosphere)->setChecked(false);
  EXPECT_FALSE(s->DAT(Stack_Set_Outlet)->isReadOnly());
  s->Run_Command(Command::Clear);
  EXPECT_EQ(s->DAT(Stack_Set_Outlet)->text(), "0.000");
}

TEST_F(Station_Screen_Test, DeviceBoxesFollowTheChoiceTheStyleAndTheAreaUnit) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  Pick(s->LST(Style), "Normal - Regulator Controlling Normally, Relief Valve Closed");
  // This regulator's controlling factor is 0 under equation 9 and shows as "N/A"; its failed
  // equation has a factor of 300, which the same box shows once the style changes.
  Pick(s->DAT_LST(Regulator_Code), "REG TABLE");
  EXPECT_EQ(s->DAT(Regulator_Factor)->text(), "N/A");
  EXPECT_EQ(s->LBL(Regulator_Factor)->text(), "Controlling Valve Factor:");
  Pick(s->LST(Style), "Failed - Regulator Failed Wide Open, Relief Valve Open");
  EXPECT_EQ(s->DAT(Regulator_Factor)->text(), "300.000");
  EXPECT_EQ(s->LBL(Regulator_Factor)->text(), "Wide-Open Valve Factor:");
  EXPECT_EQ(s->LBL(Capacity)->text(), "Failed Regulator:");
  EXPECT_TRUE(s->Schematic()->Picture_Shown(Failed_Regulator_Picture));
  EXPECT_FALSE(s->Schematic()->Picture_Shown(Regulator_Picture));
  EXPECT_EQ(s->Schematic()->Line_Colour(Outlet_Pipe), 0x0000FFFFu);

  Pick(s->DAT_LST(Relief_Code), "API 520 D");
  EXPECT_FALSE(s->UNIT_LST(Sizing_Factor)->isHidden());
  Pick(s->UNIT_LST(Sizing_Factor), "cm sq");
  // 0.785 sq in x 6.4516 = 5.0645 sq cm, shown to 3 decimals as 5.065. Going back gives 0.785
  // whether it is worked from the record or from the rounded text.
  EXPECT_EQ(s->DAT(Sizing_Factor)->text(), "5.065");
  Pick(s->UNIT_LST(Sizing_Factor), "Inches sq");
  EXPECT_EQ(s->DAT(Sizing_Factor)->text(), "0.785");
  Pick(s->DAT_LST(Relief_Code), "FISHER 1");
  // A valve factor is no area, so the unit list goes away with the choice of this valve.
  EXPECT_TRUE(s->UNIT_LST(Sizing_Factor)->isHidden());
  EXPECT_EQ(s->DAT(Sizing_Factor)->text(), "88.500");
  // Clear keeps the device boxes as the first devices show them.
  s->Run_Command(Command::Clear);
  EXPECT_EQ(s->DAT_LST(Regulator_Code)->currentIndex(), 0);
  // REG A's controlling factor, not its wide-open 456.7: Clear has also taken the failed style
  // away.
  EXPECT_EQ(s->DAT(Regulator_Factor)->text(), "123.400");
}

// A code typed into a device list counts once the typing ends, as a pick does; one that is
// no entry shows "*Not Found*" and is never added to the list.
TEST_F(Station_Screen_Test, ATypedDeviceCodeActsAsAPick) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  // Under the failed style REG TABLE would show 300.000, so the "N/A" expected below needs this
  // one.
  Pick(s->LST(Style), "Normal - Regulator Controlling Normally, Relief Valve Closed");
  struct Case {
    int list, dat;
    const char* typed;
    const char* shown;
  };
  // Case and trailing blanks don't matter in a match. Successive cases for one box expect
  // different texts, so typing that had no effect would fail.
  for (const Case& c : {Case{5, 102, "reg table", "N/A"}, Case{5, 102, "REG A ", "123.400"},
                        Case{8, 109, "fisher 1", "88.500"}, Case{8, 109, "API 520 D", "0.785"},
                        Case{5, 102, "NO SUCH REG", "*Not Found*"}, Case{8, 109, "NO SUCH RV", "*Not Found*"}}) {
    QComboBox* list = s->DAT_LST(c.list);
    const int entries = list->count();
    list->lineEdit()->clear();
    QTest::keyClicks(list->lineEdit(), c.typed);
    // Return ends the typing, which is what makes the code count. An editable combo box by default
    // adds an unknown text to its list at this key, hence the check of the entry count.
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(s->DAT(c.dat)->text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(list->count(), entries) << c.typed;
  }
}

TEST_F(Station_Screen_Test, UnitsRepeatInCaptionsAndTheLimitsGrid) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  EXPECT_EQ(s->Design(0)->Cell(1, 4), "Cfh") << "the unit the screen starts at";
  EXPECT_EQ(s->Design(0)->Cell(2, 4), "Psi");
  Pick(s->UNIT_LST(Max_Inlet_Pressure), "kPa");
  // One pressure unit serves the whole station: the caption beside field 1 and those of the three
  // MAOPs (12 to 14) follow the maximum inlet pressure's list, as does the limits grid's pressure
  // row.
  for (int units : {1, 12, 13, 14}) EXPECT_EQ(s->UNITS(units)->text(), "kPa") << units;
  EXPECT_EQ(s->Design(0)->Cell(2, 4), "kPa");
  Pick(s->UNIT_LST(Min_Flow), "Mcfh");
  EXPECT_EQ(s->UNITS(Max_Flow)->text(), "Mcfh");
  EXPECT_EQ(s->Design(0)->Cell(1, 4), "Mcfh");
}

// Where a control stands in the grid that holds it: {row, column}, or {-1, -1}.
std::pair<int, int> Cell_Of(QWidget* frame, QWidget* w) {
  // A frame can hold several grids, nested ones included, and indexOf finds just the widgets a
  // grid holds directly, so each grid is asked in turn.
  for (QGridLayout* g : frame->findChildren<QGridLayout*>()) {
    if (const int at = g->indexOf(w); at >= 0) {
      int row = 0, col = 0, rows = 0, cols = 0;
      g->getItemPosition(at, &row, &col, &rows, &cols);
      return {row, col};
    }
  }
  return {-1, -1};
}

// Reads the label at a position of the grid that also holds `beside`. An empty cell, or one
// holding something other than a label, gives an empty text, which then fails the caller's
// comparison.
QString Text_At(QWidget* frame, QWidget* beside, int row, int col) {
  for (QGridLayout* g : frame->findChildren<QGridLayout*>())
    if (g->indexOf(beside) >= 0)
      if (QLayoutItem* item = g->itemAtPosition(row, col))
        if (auto* label = qobject_cast<QLabel*>(item->widget())) return label->text();
  return {};
}

TEST_F(Station_Screen_Test, TheComplianceComparisonIsATableOfSectionsByQuantity) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  QWidget* frame = Find_Control(s, Role::FRM, Compliance_Frame);
  ASSERT_TRUE(frame);
  // Field numbers, one line for each section: the MAOP, the allowable, the calculated and the
  // percentage.
  const int rows[3][4] = {{12, 119, 120, 121}, {13, 122, 123, 124}, {14, 125, 126, 127}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      QLineEdit* field = s->DAT(rows[r][c]);
      ASSERT_TRUE(field) << rows[r][c];
      // Row 0 holds the headings and column 0 the section names, and each quantity takes two
      // columns, leaving room for its unit: quantity c stands at 1 + 2c, so the percentage (c = 3)
      // is in column 7.
      EXPECT_EQ(Cell_Of(frame, field), std::make_pair(r + 1, 1 + 2 * c)) << rows[r][c];
      // The MAOPs are entered; the rest are results.
      EXPECT_EQ(field->isReadOnly(), c > 0) << rows[r][c];
    }
  for (int dat : {12, 13, 14}) EXPECT_EQ(Cell_Of(frame, s->UNITS(dat)).second, 2) << dat;
  const char* const columns[] = {"MAOP", "Maximum Allowable", "Maximum Calculated", "% MAOP"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(Text_At(frame, s->DAT(Supply_MAOP), 0, 1 + 2 * c), columns[c]);
  const char* const sections[] = {"Upstream (Supply):", "Intermediate:", "Outlet:"};
  for (int r = 0; r < 3; ++r) EXPECT_EQ(Text_At(frame, s->DAT(Supply_MAOP), r + 1, 0), sections[r]);
  // The capacities keep their own rows, with the labels the calculation style recaptions.
  ASSERT_TRUE(s->LBL(Capacity) && s->LBL(Required_Capacity));
  for (int dat : {117, 118}) {
    const std::pair<int, int> label = Cell_Of(frame, s->LBL(dat)), value = Cell_Of(frame, s->DAT(dat));
    EXPECT_EQ(value, std::make_pair(label.first + 1, label.second)) << dat << ": the value under its label";
  }
  // The column heading names this value, so the field has no label of its own.
  EXPECT_FALSE(s->LBL(Supply_Allowable));
}

TEST_F(Station_Screen_Test, AtmosphericPressureRowFollowsTheMethod) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  Pick(s->UNIT_LST(Max_Inlet_Pressure), "Psi");
  s->Screen_Gas_Record.Patm_Method = 11;
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(Elevation)->text(), "Atm Pressure:");
  // On turning to a pressure the row starts at the absolute form of the inlet pressure's unit.
  EXPECT_EQ(s->UNIT_LST(Elevation)->currentText(), "Psi (Abs)");
  Pick(s->UNIT_LST(Elevation), "kPa (Abs)");
  // Setting the same method again must not put the unit back to its start: the user's kPa stays.
  s->Set_Patm(11);
  EXPECT_EQ(s->UNIT_LST(Elevation)->currentText(), "kPa (Abs)");
  s->Set_Patm(3);
  EXPECT_EQ(s->LBL(Elevation)->text(), "Elevation:");
  // An elevation has units of its own, so the pressure unit picked before does not carry over.
  EXPECT_EQ(s->UNIT_LST(Elevation)->currentIndex(), 0);
  s->Set_Patm(0);
  EXPECT_FALSE(s->DAT(Elevation)->isEnabled());
  EXPECT_EQ(s->LBL(Elevation)->text(), "Elevation:");
}

TEST_F(Station_Screen_Test, DesignGridEditorsTakeTrimmedTextsAndSpecifications) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  s->TB()->setCurrentIndex(Design_Page);
  Design_Table* g = s->Design(1);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Cell(1, 0), "Supply-Inlet:");
  EXPECT_EQ(g->rowSpan(1, 0), 4);
  EXPECT_TRUE(g->Yellow(1, 4));
  // A specification picked from the list of a steel pipe row.
  g->Click_Cell(1, 3);
  auto* list = qobject_cast<QComboBox*>(g->Open_Editor());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->itemText(0), "N/A");
  EXPECT_TRUE(list->itemText(1).startsWith("API 5L"));
  const int x52 = list->findText("API 5L - Grade X52");
  ASSERT_GE(x52, 0);
  list->setCurrentIndex(x52);
  // Setting the index from code does not emit `activated`, which Qt keeps for a user's choice, so
  // the test emits it to stand for the pick.
  emit list->activated(x52);
  EXPECT_EQ(g->Cell(1, 3), "API 5L - Grade X52");
  // The row keeps the strength behind the specification's text: 52,000 for Grade X52, and -1
  // further down for a text that is no entry.
  EXPECT_EQ(g->Row_Data(1), 52000);
  EXPECT_FALSE(g->Open_Editor());
  // A text typed that is no entry: kept, with no strength.
  g->Click_Cell(3, 3);
  list = qobject_cast<QComboBox*>(g->Open_Editor());
  ASSERT_TRUE(list);
  // Typed letter by letter, the start of an entry is not completed to that entry.
  ASSERT_GT(list->count(), 1);
  const QString start = list->itemText(1).left(3);
  list->setFocus();
  list->lineEdit()->clear();
  QTest::keyClicks(list->lineEdit(), start);
  EXPECT_EQ(list->currentText().toStdString(), start.toStdString());
  list->setEditText("Special");
  // Closing with true takes the editor's text into the cell; Escape, tested below, drops it.
  g->Hide_Edit(true);
  EXPECT_EQ(g->Cell(3, 3), "Special");
  EXPECT_EQ(g->Row_Data(3), -1);
  // A design factor without its trailing blanks; Escape drops an edit.
  g->Click_Cell(1, 2);
  auto* text = qobject_cast<QLineEdit*>(g->Open_Editor());
  ASSERT_TRUE(text);
  text->setText("0.72   ");
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(g->Cell(1, 2), "0.72");
  g->Click_Cell(1, 2);
  text = qobject_cast<QLineEdit*>(g->Open_Editor());
  ASSERT_TRUE(text);
  text->setText("9");
  QTest::keyClick(text, Qt::Key_Escape);
  EXPECT_EQ(g->Cell(1, 2), "0.72");
  // Clearing the results leaves no calculated cell, the ratio included.
  g->Set_Cell(1, 4, "500");
  g->Set_Cell(1, 6, "55.0 %");
  s->Design(0)->Set_Cell(1, 3, "1200");
  s->Clear_Form();
  EXPECT_EQ(g->Cell(1, 4), "");
  EXPECT_EQ(g->Cell(1, 6), "");
  EXPECT_EQ(s->Design(0)->Cell(1, 3), "");
  EXPECT_EQ(g->Cell(1, 2), "0.72") << "the entered cells stay";
  // Yellow and heading cells open no editor.
  g->Click_Cell(1, 5);
  EXPECT_FALSE(g->Open_Editor());
  g->Click_Cell(2, 1);
  EXPECT_FALSE(g->Open_Editor());
  // A command takes an open edit first.
  Design_Table* limits = s->Design(0);
  limits->Click_Cell(2, 2);
  text = qobject_cast<QLineEdit*>(limits->Open_Editor());
  ASSERT_TRUE(text);
  text->setText("150");
  // The editor is still open at the click. Were its text not taken first, the calculation would
  // read the cell's old limit.
  QTest::mouseClick(s->Command_Button(Command::Calculate), Qt::LeftButton);
  EXPECT_EQ(limits->Cell(2, 2), "150");
  EXPECT_FALSE(limits->Open_Editor());
}

TEST_F(Station_Screen_Test, TheShownPagesPartBlinks) {
  using namespace single_rlf;
  Pref_Options()[4] = 1;
  CalcRegRlf* s = Open();
  Manual_Flash_Clock* clock = Clock_Of(s->Blink());
  ASSERT_TRUE(clock);
  s->Select_Tab(Supply_Page);
  clock->Advance();
  EXPECT_FALSE(s->Schematic()->Line_Shown(Supply_Pipe)) << "hidden after one tick";
  clock->Advance();
  EXPECT_TRUE(s->Schematic()->Line_Shown(Supply_Pipe)) << "shown after two";
  // The third tick hides the pipe again, so leaving the page has to bring it back; after two ticks
  // it would have been shown anyway.
  clock->Advance();
  s->Select_Tab(General_Page);
  EXPECT_TRUE(s->Schematic()->Line_Shown(Supply_Pipe));
  // General has no part to blink, so the clock stops.
  EXPECT_FALSE(clock->Running());
  // The regulator page blinks the picture of the style.
  Pick(s->LST(Style), "Failed - Regulator Failed Wide Open, Relief Valve Open");
  s->Select_Tab(Regulator_Page);
  clock->Advance();
  EXPECT_FALSE(s->Schematic()->Picture_Shown(Failed_Regulator_Picture));
  // The style's hidden picture must stay hidden too: blinking touches the failed regulator's
  // picture, not its counterpart.
  EXPECT_FALSE(s->Schematic()->Picture_Shown(Regulator_Picture));
  s->Select_Tab(General_Page);
  EXPECT_TRUE(s->Schematic()->Picture_Shown(Failed_Regulator_Picture));
}

TEST_F(Station_Screen_Test, ARedResultFlashesItsPageUntilTheNextEdit) {
  using namespace single_rlf;
  const test::Stand_In_Inputs stand_in;
  Pref_Options()[5] = 1;
  // Made directly, as the catalogue has no entry for this test class. It declares no Q_OBJECT of
  // its own, so the cast is a static one rather than Open's qobject_cast.
  auto* s = Keep(static_cast<Red_Station*>(Create_Screen<Red_Station>()));
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  EXPECT_EQ(s->Tab_Error_Flags[1], 1);
  EXPECT_EQ(s->Tab_Error_Flags[2], 0) << "a value within its limit marks nothing";
  Manual_Flash_Clock* clock = Clock_Of(s->Error_Flash());
  ASSERT_TRUE(clock && clock->Running());
  clock->Advance();
  EXPECT_EQ(s->TB()->tabText(1), "***Error***");
  EXPECT_EQ(s->TB()->tabText(2), "Regul&ator");
  clock->Advance();
  EXPECT_EQ(s->TB()->tabText(1), "S&upply");
  // Odd ticks show the error caption and even ones the page's own. This third tick leaves
  // "***Error***" up, so the edit below has a caption to restore.
  clock->Advance();
  s->DAT(Min_Inlet_Pressure)->setText("5");
  // setText does not emit `textEdited`, which Qt sends for a user's typing, so the signal that
  // clears the marks is sent by hand.
  emit s->DAT(Min_Inlet_Pressure)->textEdited("5");
  EXPECT_EQ(s->TB()->tabText(1), "S&upply");
  EXPECT_EQ(s->Tab_Error_Flags[1], 0);
  EXPECT_FALSE(clock->Running());
  // With the preference off nothing is marked.
  Pref_Options()[5] = 0;
  s->Calculate();
  EXPECT_EQ(s->Tab_Error_Flags[1], 0);
}

TEST_F(Station_Screen_Test, ShareRolesAreTakenOnlyFromThePublishersThatHaveThem) {
  const std::vector<Share_Link> links = RegRlf_Spec().share;
  auto taken = [&links](const std::string& field, const std::string& kind) {
    // The values are there so that a link which also asks for its value is not refused for lack of
    // it; what varies is the publisher's kind.
    Shared_Block b{{"Source_Kind", kind}, {"Max_Inlet_Pressure", "100"}, {"Min_Downstream_Flow", "5"},
                   {"Elevation", "0"}};
    for (const Share_Link& l : links)
      if (l.field == field) return l.take && (!l.take_when || l.take_when(b));
    // Without this a misspelt field would return false and pass wherever the table expects a
    // refusal.
    ADD_FAILURE() << "no link " << field;
    return false;
  };
  // Publisher kinds 1 to 5 for each role.
  const std::pair<const char*, const char*> table[] = {
      {"Inlet_Pressure", "11111"},         {"Pressure_Units", "11111"},       {"Temperature", "11111"},
      {"Velocity_Units", "11111"},         {"Supply_Components", "11100"},    {"Supply_Flow_Equation", "11100"},
      {"Regulator_Code", "11010"},         {"Set_Pressure_Units", "11010"},   {"Intermediate_Efficiency", "11000"},
      {"Outlet_Components", "11000"},      {"Outlet_MAOP", "11000"},          {"Relief_Code", "01101"},
      {"Relief_Valve_Count", "01101"},     {"Stack_Components", "01100"},     {"Outlet_Set_Pressure", "01100"},
      {"Min_Downstream_Flow", "11111"},    {"Flow_Rate_Units", "11111"},
  };
  // Character k of the string stands for kind k: "01101" means taken from kinds 2, 3 and 5 and
  // refused from 1 and 4.
  for (auto [field, kinds] : table)
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(taken(field, std::to_string(k)), kinds[k - 1] == '1') << field << " from kind " << k;
  // A unit travels only with its value.
  for (const Share_Link& l : links) {
    if (l.field != "Pressure_Units") continue;
    // Kind 2 is one the table accepts, so the refusal comes from the block having no inlet
    // pressure.
    EXPECT_FALSE(l.take_when(Shared_Block{{"Source_Kind", "2"}}));
  }
}

TEST_F(Station_Screen_Test, OnlyADrawingOfTheFilesFolderIsOpened) {
  CalcRegRlf* s = Open();
  std::vector<std::string> opened;
  bool answer = true;
  Station_Screen::Set_Drawing_Opener([&](const std::string& path) {
    opened.push_back(path);
    return answer;
  });
  const std::string files = Folders().Files_Dir;
  std::ofstream(files + "station.pdf") << "%PDF";
  // This file does exist, so its refusal below is for its kind and not for being absent.
  std::ofstream(files + "tool.sh") << "echo";
  s->DAT(800)->setText("station.pdf");
  s->Open_Drawing();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], files + "station.pdf");
  EXPECT_TRUE(messenger.Shown().empty());
  // In turn: a file that is no drawing, a path that climbs out of the folder, an absolute path and
  // a drawing that isn't there. The user gets the same message for each.
  for (const char* bad : {"tool.sh", "../station.pdf", "/tmp/station.pdf", "missing.dwg"}) {
    s->DAT(800)->setText(bad);
    s->Open_Drawing();
    ASSERT_FALSE(messenger.Shown().empty()) << bad;
    EXPECT_EQ(messenger.Last().text, "The Selected Drawing File (" + files + bad + ") Could Not Be Found...");
  }
  EXPECT_EQ(opened.size(), 1u) << "nothing else reaches the desktop";
  // The file is found this time and the opener is called but reports failure, which has a message
  // of its own.
  answer = false;
  s->DAT(800)->setText("station.pdf");
  s->Open_Drawing();
  EXPECT_EQ(messenger.Last().text, "An Error Occurred While Trying To Display The Selected Drawing File...");
  // Typing the drawing's name leaves the results as they are.
  s->DAT(800)->setText("");
  s->Open_Drawing();
  // The second call is the failed opening above; an empty name never reaches the opener.
  EXPECT_EQ(opened.size(), 2u);
}

// The save question follows the edits since the last Open or Save, not the last paint.
TEST_F(Station_Screen_Test, CloseAsksAfterAnEditOfASavedStation) {
  using namespace single_rlf;
  CalcRegRlf* s = Open();
  const std::string file = dir.File("files/station.rrs");
  s->Calc_File_Path = file;
  ASSERT_TRUE(s->Save_Calc_File(file));
  // Starts the station as unedited, so the question at Close can come from the typing below alone.
  s->Inputs_Changed = false;
  s->Select_Tab(Supply_Page);  // only the page shown takes input
  QTest::keyClicks(s->DAT(Min_Inlet_Pressure), "80");
  // Paints between the edit and the Close, so a change mark that a paint reset would be lost here
  // and the question not asked.
  s->repaint();
  QApplication::processEvents();
  // Scripted before Close, which asks its question while the command runs.
  messenger.Answer(Msg_Answer::Cancel);
  s->Run_Command(Command::Close);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Save Changes To Calculation File Before Closing...");
  EXPECT_TRUE(s->isVisible()) << "Cancel keeps the station open";
}

}  // namespace
}  // namespace kx
