// The Pipe Purging & Clearing screen as an engineer uses it: the method list and the rows each
// method uses, Clear, the outlet pressure fixed at atmospheric, a calculation and its refusals,
// sharing with the other pipe screens, the files of both versions and the report.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/purge.h"
#include "pipe/screens/calc_pipe_purge.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "pipe/loss_purge_tables.h"

namespace kx {
namespace {

// Drives a real purge screen with clicks, keys, saves and prints, then checks its field texts,
// enabled states, Results_Shown and the messages caught by the scripted messenger. Each test opens
// its screens through the fixture, mostly by Filled, which lays down one complete case in psi and
// feet that the test then alters input by input. Metric fills a second case for the file tests,
// where the saved text is compared with a stored file and read into another screen. Preferences,
// the form registry and the shared values live outside the fixture, so SetUp resets what it can
// before a screen opens and tests set theirs first.
std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "pipe" / "fixtures" / name).string();
}

// Google Test builds a new fixture for each test, so the folder, messenger and tables are never
// carried over. open_ holds QPointers, which turn null when a window is destroyed, so a test may
// close a screen itself and leave its entry in the list.
class Pipe_Purge_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    // The preferences outlast a test: the sharing test sets entry 2 to 1, which would still be in
    // force for the next one without this reset.
    Pref_Options()[1] = 0;
    Pref_Options()[2] = 0;
  }
  void TearDown() override {
    // A failed ASSERT returns from the test body at once, but TearDown still runs, so the screens
    // are dealt with here and not at the end of each test.
    test::Cancel_Screens(open_);
  }
  // Calls within one test give separate instances. The file tests save from one and read into
  // another, and the sharing test compares two.
  CalcPipePurge* Open() {
    return test::Open_Menu_Screen<CalcPipePurge>(open_, "mnuP", 19);
  }
  // Returns a fresh record on each call, so the short-file test can compare a screen's gravity
  // with Gas() after a read without keeping a copy. The pressure unit and its factor belong
  // together: 1 goes with Psi (Abs).
  static Gas_Record Gas() {
    Gas_Record g = test::Loss_Purge_Gas();
    g.Base_Pressure_Unit = "Psi (Abs)";
    g.Base_Pressure_Factor = 1;
    g.Base_Temperature_Unit = "Fahrenheit";
    g.Viscosity_Unit = "Lbm/ft-sec";
    g.Heating_Value_Unit = "Btu/cf";
    return g;
  }
  // Selects by the code stored with the entry, not by row, as the two differ in the method list:
  // code 5 stands in row 1.
  static void Pick(QComboBox* list, int code) { Select_By_Item_Data(list, code); }
  // A mile of 12 inch purged of gas by nitrogen through 10 ft of 2 inch, at 3.33 ft/s.
  CalcPipePurge* Filled() {
    CalcPipePurge* s = Open();
    s->Screen_Gas_Record = Gas();
    s->Set_Patm(3);
    Pick(s->LST(purge::Method), Purge_Fixed_333);
    Select_List_Text(s->DAT_LST(purge::Equation), "Weymouth");
    // Both lists are emptied before their one entry goes in, so the counts are known whatever the
    // screen opened with; the sharing test expects exactly one vent.
    s->COMP(purge::Segments)->clear();
    s->COMP(purge::Segments)->addItem("P: 12 STD  L: 5280 Feet");
    s->COMP(purge::Vents)->clear();
    s->COMP(purge::Vents)->addItem("P: 2 STD  L: 10 Feet");
    const std::pair<int, const char*> units[] = {
        {purge::Elevation, "Feet"},          {purge::Temperature, "Fahrenheit"},  {purge::Outlet_Pressure, "Psi"},
        {purge::Pipe_Efficiency, "Percent"}, {purge::Slug_Length, "Feet"},        {purge::Volume_Units, "Cf"},
        {purge::Flow_Units, "Cfh"},          {purge::Velocity_Units, "Feet/sec"}, {purge::Time_Units, "Minutes"}};
    // ASSERT needs a function returning void and this one returns the screen, so a unit text that
    // is not in its list is reported by EXPECT, with its name, and the filling goes on.
    for (auto [i, u] : units) EXPECT_TRUE(Select_List_Text(s->UNIT_LST(i), u)) << u;
    // The supply pressure of 10 and the minimum velocity of 5 are filled in although the 3.33 ft/s
    // method uses neither. Later tests depend on that: the sharing test expects an empty inlet
    // pressure under this method and 10 after a switch to the set-pressure method.
    const std::pair<int, const char*> values[] = {{purge::Vent_Count, "1"},
                                                  {purge::Elevation, "0"},
                                                  {purge::Temperature, "60"},
                                                  {purge::Outlet_Pressure, "0"},
                                                  {purge::Supply_Pressure, "10"},
                                                  {purge::Minimum_Velocity, "5"},
                                                  {purge::Pipe_Efficiency, "100"},
                                                  {purge::Volume_Exchanges, "1"},
                                                  {purge::Extended_Time, "100"},
                                                  {purge::Safety_Factor, "1"},
                                                  {purge::Displacement_Efficiency, "100"},
                                                  {purge::Slug_Length, "0"},
                                                  {purge::Vent_Efficiency, "100"}};
    for (auto [i, v] : values) s->DAT(i)->setText(QString::fromLatin1(v));
    // setText writes to a line edit even when it is read-only, so the outlet's 0 went in whatever
    // state the box was in. Clearing the box now unlocks the field and leaves its text.
    s->CK(purge::Outlet_At_Atmosphere)->setChecked(false);
    s->OPT(purge::Initial_Gas)->setChecked(true);
    s->OPT(purge::Medium_Nitrogen)->setChecked(true);
    s->OPT(purge::By_Exchanges)->setChecked(true);
    return s;
  }
  // The results box shares the DAT role with the line edits but is a QPlainTextEdit, so it is
  // looked up by role and index and cast. An empty string means that no results are on view.
  std::string Results(CalcPipePurge* s) {
    return qobject_cast<QPlainTextEdit*>(Find_Control(s, Role::DAT, purge::Results))->toPlainText().toStdString();
  }

  // Members are destroyed in reverse order: the screen list goes first, and the tables, messenger
  // and folder follow, all after TearDown.
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Loss_Purge_Tables tables;
  std::vector<QPointer<CalcPipePurge>> open_;
};

TEST_F(Pipe_Purge_Screen, MethodsInTheirOrderEnableTheRowsTheyUse) {
  CalcPipePurge* s = Open();
  std::vector<int> codes;
  for (int i = 0; i < s->LST(purge::Method)->count(); ++i) codes.push_back(s->LST(purge::Method)->itemData(i).toInt());
  // These are the stored codes in row order. They are not sorted, so code that picks a method must
  // go by the code and never by the row.
  EXPECT_EQ(codes, (std::vector<int>{0, 5, 2, 4, 3}));
  EXPECT_EQ(s->LST(purge::Method)->itemText(1).toStdString(),
            "Fixed Purge Velocity Of 200 Feet Per Minute (3.33 Ft/Sec) Criteria");
  // One expected state for each method code: code 3 alone uses the supply pressure, code 4 alone
  // the minimum velocity, and the safety factor is live for all but code 3.
  struct Row {
    int code;
    bool supply, velocity, safety;
  };
  for (Row r : {Row{0, false, false, true}, Row{5, false, false, true}, Row{2, false, false, true},
                Row{4, false, true, true}, Row{3, true, false, false}}) {
    // Written before the method is picked, so the last check of the pass shows that switching the
    // row on or off left the text alone.
    s->DAT(purge::Supply_Pressure)->setText("12");
    Pick(s->LST(purge::Method), r.code);
    // The casts give the braced list a single element type; pointers to different widget classes
    // would not deduce one.
    for (QWidget* w :
         {static_cast<QWidget*>(s->LBL(purge::Supply_Pressure)), static_cast<QWidget*>(s->DAT(purge::Supply_Pressure)),
          static_cast<QWidget*>(s->UNITS(purge::Supply_Pressure))})
      EXPECT_EQ(w->isEnabled(), r.supply) << r.code;
    for (QWidget* w : {static_cast<QWidget*>(s->LBL(purge::Minimum_Velocity)),
                       static_cast<QWidget*>(s->DAT(purge::Minimum_Velocity)),
                       static_cast<QWidget*>(s->UNITS(purge::Minimum_Velocity))})
      EXPECT_EQ(w->isEnabled(), r.velocity) << r.code;
    EXPECT_EQ(s->DAT(purge::Safety_Factor)->isEnabled(), r.safety) << r.code;
    EXPECT_EQ(s->DAT(purge::Supply_Pressure)->text(), "12") << "a disabled row keeps its text";
  }
  // The unit labels follow their lists.
  Select_List_Text(s->UNIT_LST(purge::Outlet_Pressure), "Bar");
  // The supply pressure has no unit list of its own and takes the outlet's. In the same way the
  // vent efficiency follows the pipe efficiency's list and the minimum velocity follows the
  // velocity list of the results.
  EXPECT_EQ(s->UNITS(purge::Supply_Pressure)->text(), "Bar");
  Select_List_Text(s->UNIT_LST(purge::Pipe_Efficiency), "%");
  EXPECT_EQ(s->UNITS(purge::Vent_Efficiency)->text(), "%");
  Select_List_Text(s->UNIT_LST(purge::Velocity_Units), "Metres/sec");
  EXPECT_EQ(s->UNITS(purge::Minimum_Velocity)->text(), "Metres/sec");
  // The margin options enable their own field.
  s->OPT(purge::By_Extended_Time)->click();
  EXPECT_TRUE(s->DAT(purge::Extended_Time)->isEnabled());
  EXPECT_FALSE(s->DAT(purge::Volume_Exchanges)->isEnabled());
}

TEST_F(Pipe_Purge_Screen, ClearSetsItsDefaultsAndTheBoxFixesTheOutletPressure) {
  CalcPipePurge* s = Filled();
  // Entry 3 holds the outlet pressure's decimals. Filled left a plain 0 in that field, so the 0.00
  // expected after Clear shows both that the field was rewritten and that these 2 decimals were
  // used.
  s->Field_Decimals[3] = 2;
  Pick(s->LST(purge::Method), Purge_Set_Pressure);
  s->Notes.Calc_Title = "Old";
  QTest::mouseClick(s->CMD(12), Qt::LeftButton);
  const std::pair<int, const char*> defaults[] = {
      {purge::Vent_Count, "1"},        {purge::Pipe_Efficiency, "1"}, {purge::Volume_Exchanges, "1"},
      {purge::Extended_Time, "100"},   {purge::Safety_Factor, "1"},   {purge::Displacement_Efficiency, "100"},
      {purge::Vent_Efficiency, "0.5"}, {purge::Elevation, ""},        {purge::Temperature, ""},
      {purge::Supply_Pressure, ""},    {purge::Slug_Length, ""}};
  for (auto [dat, text] : defaults) EXPECT_EQ(s->DAT(dat)->text().toStdString(), text) << dat;
  // Filled had 100 with Percent, and Clear writes an efficiency of 1. The unit list has to go back
  // along with the value, since 1 read as percent would be a hundredth of full efficiency.
  EXPECT_EQ(s->UNIT_LST(purge::Pipe_Efficiency)->currentIndex(), 0);
  // Counts cannot be negative, so a sum of 0 proves that both lists are empty.
  EXPECT_EQ(s->COMP(purge::Segments)->count() + s->COMP(purge::Vents)->count(), 0);
  EXPECT_TRUE(s->Notes.Calc_Title.empty());
  // The method, the equation and the options stay as they were.
  EXPECT_EQ(Get_List_Data(s->LST(purge::Method)), Purge_Set_Pressure);
  EXPECT_EQ(s->DAT_LST(purge::Equation)->currentText(), "Weymouth");
  EXPECT_TRUE(s->OPT(purge::Medium_Nitrogen)->isChecked());
  // "Atmospheric Pressure" is checked: 0 with the outlet's decimals, locked.
  EXPECT_TRUE(s->CK(purge::Outlet_At_Atmosphere)->isChecked());
  EXPECT_EQ(s->DAT(purge::Outlet_Pressure)->text(), "0.00");
  EXPECT_TRUE(s->DAT(purge::Outlet_Pressure)->isReadOnly());
  // Unchecking only gives the field back for typing: the zero stays until the user replaces it.
  s->CK(purge::Outlet_At_Atmosphere)->setChecked(false);
  EXPECT_FALSE(s->DAT(purge::Outlet_Pressure)->isReadOnly());
  EXPECT_EQ(s->DAT(purge::Outlet_Pressure)->text(), "0.00");
}

TEST_F(Pipe_Purge_Screen, CalculatesAndRefusesWhatCannotBePurged) {
  CalcPipePurge* s = Filled();
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  // A refusal gives its reason in a message, so the last one goes into the failure text. Shown()
  // is tested first because there may be none.
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  EXPECT_NE(Results(s).find("Calculated Minimum Flow Rate = "), std::string::npos) << Results(s);
  // The caption carries the state too: plain after a calculation, with asterisks around it while
  // there are no current results.
  EXPECT_EQ(s->CMD(0)->text(), "Ca&lculate");
  // A new method only clears the results; a new purge medium recalculates.
  Pick(s->LST(purge::Method), Purge_Strat_Velocity);
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(Results(s).empty());
  // click() acts as the user does and emits clicked, where setChecked would emit only toggled.
  s->OPT(purge::Medium_Air)->click();
  EXPECT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  // Enter on an option or a component list recalculates too, once calculated.
  for (QWidget* w :
       {static_cast<QWidget*>(s->OPT(purge::Medium_Air)), static_cast<QWidget*>(s->COMP(purge::Segments))}) {
    QTest::keyClick(s->DAT(purge::Temperature), Qt::Key_Delete);
    // Has to stop the test here: if the key had not made the results stale, Results_Shown would
    // still be true from before and the check after Enter would pass with nothing recalculated.
    ASSERT_FALSE(s->Results_Shown);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_TRUE(s->Results_Shown) << w->objectName().toStdString();
  }

  // A vent count need not be whole: 2.5 and 3.5 both calculate, while 0.4 below is refused and its
  // field takes the focus.
  for (const char* vents : {"2.5", "3.5"}) {
    s->DAT(purge::Vent_Count)->setText(QString::fromLatin1(vents));
    QTest::mouseClick(s->CMD(0), Qt::LeftButton);
    EXPECT_TRUE(s->Results_Shown) << vents;
  }
  // Empties the record first, so that a message from an earlier step cannot satisfy the checks
  // that follow.
  messenger.Clear();
  s->DAT(purge::Vent_Count)->setText("0.4");
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Unacceptable Vent Count Value...");
  EXPECT_EQ(QApplication::focusWidget(), s->DAT(purge::Vent_Count));
  EXPECT_FALSE(s->Results_Shown);
  // 44 ft/s cannot be pushed through the 2 inch vent: no solution, and nothing is shown as one.
  s->DAT(purge::Vent_Count)->setText("1");
  messenger.Clear();
  Pick(s->LST(purge::Method), Purge_Fixed_44);
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Unable To Calculate Solution...");
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(Results(s).empty());
  EXPECT_EQ(s->CMD(0)->text(), "*** Ca&lculate ***");
  // No method chosen: nothing runs and nothing is marked calculated.
  s->DAT(purge::Vent_Count)->setText("1");
  messenger.Clear();
  // Index -1 leaves the list with no current row. Unlike the refusals above this is silent, so the
  // flag and the caption are the signs that nothing ran.
  s->LST(purge::Method)->setCurrentIndex(-1);
  QTest::mouseClick(s->CMD(0), Qt::LeftButton);
  EXPECT_TRUE(messenger.Shown().empty());
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(s->CMD(0)->text(), "*** Ca&lculate ***");
}

TEST_F(Pipe_Purge_Screen, SharingPublishesWithoutClearingTheChangedMarkAndTakesByTheBox) {
  // SetUp leaves this preference at 0. It is set before the screen is opened, so the screen works
  // with it from the start.
  Pref_Options()[2] = 1;
  CalcPipePurge* s = Filled();
  Pick(s->LST(purge::Method), Purge_Fixed_333);
  // Set by hand so that the check after Form_Deactivate means something: a mark that was already
  // false would not show whether publishing clears it.
  s->Inputs_Changed = true;
  s->Form_Deactivate();
  // Close then still asks to save the edits.
  EXPECT_TRUE(s->Inputs_Changed);
  // Kept as a reference, so what later calls publish is seen without another lookup. The supply
  // field holds 10 all along, yet Inlet_Pressure is empty under the 3.33 ft/s method and becomes
  // 10 only when the screen is deactivated under the set-pressure method.
  Shared_Block& b = Shared_Values(1);
  EXPECT_EQ(b["Inlet_Pressure"], "") << "no supply pressure while the method does not use it";
  EXPECT_EQ(b["Vent_Count"], "1");
  EXPECT_EQ(b["Component_List(1)"], "1");
  Pick(s->LST(purge::Method), Purge_Set_Pressure);
  s->OPT(purge::Medium_Air)->setChecked(true);
  s->Form_Deactivate();
  EXPECT_EQ(b["Inlet_Pressure"], "10");
  // A second instance copies every control of the first, its options and lists too.
  CalcPipePurge* copy = Open();
  // Lets the events queued while the screen opened run before its controls are read.
  QApplication::processEvents();
  EXPECT_TRUE(copy->OPT(purge::Medium_Air)->isChecked());
  EXPECT_EQ(copy->COMP(purge::Vents)->count(), 1);
  EXPECT_TRUE(copy->DAT(purge::Supply_Pressure)->isEnabled());
  EXPECT_EQ(copy->DAT(purge::Supply_Pressure)->text(), "10");
  copy->Cancel_Pressed = true;
  copy->close();
  QApplication::processEvents();

  // A purge screen opened after another pipe screen takes the outlet pressure only while its
  // "Atmospheric Pressure" box is clear.
  for (bool box : {true, false}) {
    s->CK(purge::Outlet_At_Atmosphere)->setChecked(box);
    s->close();  // its last inputs keep the box
    QApplication::processEvents();
    // Marks another form's slot as open in share group 1, which is enough for the purge screen to
    // find a sharing partner; no second window is made.
    Slot_Of(74).Open = 1;
    Slot_Of(74).Share_Group = 1;
    // Removes what the purge screen itself had published, so that the new one can take only the
    // values written next.
    Clear_Shared(1);
    b["Inlet_Pressure"] = "9";
    b["Outlet_Pressure"] = "7";
    b["Pressure_Units"] = "Psi";
    b["Vent_Count"] = "3";
    // The closed window must not be used again, so s moves to the new screen, which also serves
    // the next pass of the loop.
    s = Open();
    QApplication::processEvents();
    EXPECT_EQ(s->DAT(purge::Supply_Pressure)->text(), "9");
    EXPECT_EQ(s->DAT(purge::Vent_Count)->text(), "3");
    // The supply pressure 9 and the vent count 3 are taken in both passes; only the outlet depends
    // on the box. Checked, it shows zero with the field's decimals, so the shared 7 is ignored;
    // clear, it shows 7.
    EXPECT_EQ(s->DAT(purge::Outlet_Pressure)->text().toStdString(), box ? Format_Value(0, s->Decimals_Of(3)) : "7")
        << box;
  }
}

// The metric case of the file's layout: one vent, 1900 m, 10 C, supply 12.78 bar, 5 m/s, two
// volume exchanges, 80 % displacement, a 305 m slug.
CalcPipePurge* Metric(CalcPipePurge* s) {
  // This array and the values below are both indexed by field number. Entry 6 is the pipe
  // efficiency: ".9" with 2 decimals comes back from the file as 0.90.
  const int decimals[] = {0, 3, 0, 2, 2, 3, 2, 1, 0, 3, 0, 0, 3};
  for (int i = 0; i <= 12; ++i) s->Field_Decimals[static_cast<size_t>(i)] = static_cast<std::int16_t>(decimals[i]);
  for (int i = 100; i <= 103; ++i) s->Field_Decimals[static_cast<size_t>(i)] = 3;
  const char* values[] = {"1", "1900", "10", "0", "12.78", "5", ".9", "2", "100", "1.5", "80", "305", ".5"};
  for (int i = 0; i <= 12; ++i) s->DAT(i)->setText(QString::fromLatin1(values[i]));
  const std::pair<int, const char*> units[] = {{1, "Metres"}, {2, "Celsius"},    {3, "Bar"},
                                               {6, "Decimal"}, {11, "Metres"},   {101, "m3"},
                                               {102, "m3h"},  {103, "Metres/sec"}, {104, "Minutes"}};
  for (auto [i, u] : units) EXPECT_TRUE(Select_List_Text(s->UNIT_LST(i), u)) << u;
  Select_By_Item_Data(s->DAT_LST(purge::Equation), 14);
  Select_By_Item_Data(s->LST(purge::Method), Purge_Fixed_44);
  s->CK(purge::Outlet_At_Atmosphere)->setChecked(true);
  // Comes after the box, which writes a zero of its own with the field's decimals. setText passes
  // the read-only state, so the field ends with a plain 0.
  s->DAT(purge::Outlet_Pressure)->setText("0");
  s->OPT(purge::Initial_Air)->setChecked(true);
  s->OPT(purge::Medium_Gas)->setChecked(true);
  s->OPT(purge::By_Exchanges)->setChecked(true);
  s->COMP(purge::Segments)->clear();
  s->COMP(purge::Segments)->addItem("P: 6 STD  L: 1500 Metres");
  s->COMP(purge::Vents)->clear();
  for (const char* entry : {"P: 2 STD  L: 3 Metres", "F: ELL 4  Qty: 2", "P: 2 STD  L: 1 Metres"})
    s->COMP(purge::Vents)->addItem(QString::fromLatin1(entry));
  // The saved file is compared byte for byte, so no notes may be left over from the screen's
  // opening.
  s->Notes = {};
  return s;
}

// Cuts the second line, with its line end, so that the comparison does not depend on the revision
// written there. In "H\r\nRev\r\nRest" the line ends are at 1 and 6, so 5 characters go from
// position 3 and "H\r\nRest" is left. The text must hold at least two line ends.
std::string Without_Revision(std::string bytes) {
  const size_t a = bytes.find("\r\n"), b = bytes.find("\r\n", a + 2);
  return bytes.erase(a + 2, b - a);
}

TEST_F(Pipe_Purge_Screen, MetricFileIsWrittenLineForLineAndReadBack) {
  CalcPipePurge* s = Metric(Open());
  s->Screen_Gas_Record = Gas();
  const std::string path = dir.File("files/metric.prg");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::string golden = Fixture("saved/metric.prg");
  // With this variable set the stored file is replaced by the present output, so the comparison
  // below then proves nothing and the new file has to be read through by hand. It is stored
  // without its revision line, which is why only the fresh bytes are stripped when comparing.
  if (std::getenv("KX_WRITE_SAVED")) test::Write_Bytes(golden, Without_Revision(test::Read_Bytes(path)));
  EXPECT_EQ(Without_Revision(test::Read_Bytes(path)), test::Read_Bytes(golden));

  CalcPipePurge* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->DAT(purge::Supply_Pressure)->text(), "12.78");
  EXPECT_EQ(t->DAT(purge::Pipe_Efficiency)->text(), "0.90");
  EXPECT_EQ(t->UNIT_LST(purge::Elevation)->currentText(), "Metres");
  EXPECT_EQ(Get_List_Data(t->DAT_LST(purge::Equation)), 14);
  EXPECT_EQ(Get_List_Data(t->LST(purge::Method)), Purge_Fixed_44);
  EXPECT_TRUE(t->OPT(purge::Initial_Air)->isChecked() && t->OPT(purge::Medium_Gas)->isChecked() &&
              t->OPT(purge::By_Exchanges)->isChecked());
  EXPECT_TRUE(t->DAT(purge::Outlet_Pressure)->isReadOnly());
  EXPECT_EQ(t->COMP(purge::Vents)->count(), 3);
  EXPECT_FALSE(t->Is_Calculated);

  // The older version names its equation: "Colebrook" is 14.
  CalcPipePurge* u = Open();
  ASSERT_TRUE(u->Read_Calc_File(Fixture("kx50.prg")));
  EXPECT_EQ(Get_List_Data(u->DAT_LST(purge::Equation)), 14);
  EXPECT_EQ(u->COMP(purge::Segments)->count(), 1);

  // Empty lists are written as -1 and read back empty.
  s->COMP(purge::Segments)->clear();
  s->COMP(purge::Vents)->clear();
  ASSERT_TRUE(s->Save_Calc_File(path));
  // A number line has a place for the sign and a trailing blank, so 7 is written as " 7 " and -1
  // puts its minus in that place.
  EXPECT_NE(test::Read_Bytes(path).find("\r\n 7 \r\n-1 \r\n-1 \r\n"), std::string::npos);
  // t still holds one segment and three vents from the first read, so counts of 0 show that
  // reading -1 empties a list and does not just skip it.
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->COMP(purge::Segments)->count() + t->COMP(purge::Vents)->count(), 0);
}

TEST_F(Pipe_Purge_Screen, AShortFileChangesOnlyWhatItHolds) {
  CalcPipePurge* s = Metric(Open());
  const std::string path = dir.File("files/whole.prg");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::string bytes = test::Read_Bytes(path);
  // Keeps the file up to and including the given text, which must occur in it. Each call
  // overwrites the same cut file, so it has to be read before the next call. Line ends around a
  // number, as in "\r\n12.78\r\n", make it match a whole line.
  auto cut_after = [&](const std::string& text) {
    const std::string cut = dir.File("files/cut.prg");
    test::Write_Bytes(cut, bytes.substr(0, bytes.find(text) + text.size()));
    return cut;
  };
  // Ending after the supply pressure: the fields after it keep their own texts.
  CalcPipePurge* t = Filled();
  ASSERT_TRUE(t->Read_Calc_File(cut_after("\r\n12.78\r\n")));
  EXPECT_EQ(t->DAT(purge::Supply_Pressure)->text(), "12.78");
  // Fields 10 and 12 are the telling ones: the whole file has 80 and .5 there, against 100 and 100
  // from Filled. Field 5 is 5 in both cases.
  for (auto [dat, text] : {std::pair{5, "5"}, std::pair{10, "100"}, std::pair{12, "100"}})
    EXPECT_EQ(t->DAT(dat)->text().toStdString(), text) << dat;
  EXPECT_EQ(t->UNIT_LST(purge::Pipe_Efficiency)->currentText(), "Percent");
  EXPECT_TRUE(t->OPT(purge::Medium_Nitrogen)->isChecked());
  // Ending after the segment list: the vent list gets none of its lines.
  t = Filled();
  ASSERT_TRUE(t->Read_Calc_File(cut_after("P: 6 STD  L: 1500 Metres\r\n")));
  ASSERT_EQ(t->COMP(purge::Segments)->count(), 1);
  // Filled had put one vent in this list, so 0 means that the old entry went as well, although the
  // file ends before the vents.
  EXPECT_EQ(t->COMP(purge::Vents)->count(), 0);
  EXPECT_EQ(t->Screen_Gas_Record.Specific_Gravity, Gas().Specific_Gravity);
}

TEST_F(Pipe_Purge_Screen, ReportOfEachMethodFamily) {
  struct Case {
    int method;
    const char* reference;
  };
  for (Case c : {Case{Purge_Set_Pressure, "Derived. No Reference Available."},
                 Case{Purge_Entered_Velocity, "Derived. No Reference Available."},
                 Case{Purge_Fixed_333, "Gas Engineers Handbook"}}) {
    CalcPipePurge* s = Filled();
    Pick(s->LST(purge::Method), c.method);
    // One method reports its margin as extended time and the others keep volume exchanges, so the
    // duration line must appear in this report and in no other.
    if (c.method == Purge_Fixed_333) {
      s->OPT(purge::By_Extended_Time)->setChecked(true);
      s->DAT(purge::Extended_Time)->setText("150");
    }
    QTest::mouseClick(s->CMD(0), Qt::LeftButton);
    ASSERT_TRUE(s->Results_Shown) << c.method << (messenger.Shown().empty() ? "" : messenger.Last().text);
    // A file for each method, so the text searched cannot be that of the method before.
    const std::string pdf = dir.File("purge" + std::to_string(c.method) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    s->Print_Calc();
    const std::string text = test::Pdf_Text(pdf);
    EXPECT_NE(text.find("Pipe Purging & Clearing Calculation"), std::string::npos);
    EXPECT_NE(text.find("Segments To Be Vented..."), std::string::npos);
    EXPECT_NE(text.find(c.reference), std::string::npos) << c.method;
    EXPECT_NE(text.find("Velocity Safety Factor"), std::string::npos);
    EXPECT_NE(text.find("Minimum Purge Time = "), std::string::npos);
    // Comparing the two truth values tests both directions at once: the line must be there for the
    // entered velocity and missing for the other methods.
    EXPECT_EQ(text.find("Allowable Minimum Velocity") != std::string::npos, c.method == Purge_Entered_Velocity);
    // The set-pressure results have no supply pressure line of their own: any "Supply Pressure"
    // is then the input's.
    if (c.method == Purge_Set_Pressure) {
      EXPECT_NE(text.find("Supply Pressure"), std::string::npos);
    } else {
      // Searches for the label with its value because these methods print a calculated supply
      // pressure of their own. The unused 10 left in the disabled field must not be listed as an
      // input.
      EXPECT_EQ(text.find("Supply Pressure 10"), std::string::npos);
    }
    EXPECT_EQ(text.find("Extended Time Duration") != std::string::npos, c.method == Purge_Fixed_333);
    EXPECT_EQ(text.find("*** Calculation Not Completed ***"), std::string::npos);
    if (c.method != Purge_Fixed_333) continue;
    // After an input change the report has no results and says so.
    s->DAT(purge::Temperature)->setText("50");
    // setText does not emit textEdited, so the key press is what reaches the screen as typing.
    QTest::keyClick(s->DAT(purge::Temperature), Qt::Key_0);
    ASSERT_FALSE(s->Results_Shown);
    // Printing still goes to the same PDF, so the finished report is replaced and the text read
    // next is that of the stale one.
    s->Print_Calc();
    const std::string stale = test::Pdf_Text(pdf);
    EXPECT_NE(stale.find("*** Calculation Not Completed ***"), std::string::npos);
    EXPECT_EQ(stale.find("Minimum Purge Time = "), std::string::npos);
  }
}

TEST_F(Pipe_Purge_Screen, ElevationRowFollowsTheAtmosphericPressureMethod) {
  CalcPipePurge* s = Filled();
  Select_List_Text(s->UNIT_LST(purge::Outlet_Pressure), "Psi");
  // Method 11 turns the elevation row into an entered atmospheric pressure, whose unit is the
  // absolute form of the outlet pressure's. That is why the outlet was put to Psi first.
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(purge::Elevation)->text(), "Atm Pressure:");
  EXPECT_EQ(s->UNIT_LST(purge::Elevation)->currentText().toStdString(), Abs_Unit_Label("Psi"));
  // Under method 0 the row is not used, so its field is off; method 3 brings it back as an
  // elevation.
  s->Set_Patm(0);
  EXPECT_FALSE(s->DAT(purge::Elevation)->isEnabled());
  s->Set_Patm(3);
  EXPECT_TRUE(s->DAT(purge::Elevation)->isEnabled());
  EXPECT_EQ(s->LBL(purge::Elevation)->text(), "Elevation:");
  // A file of an entered atmospheric pressure reopens with its absolute unit.
  s->Screen_Gas_Record.Patm_Method = 11;
  // The method is set in the gas record and on the screen alike, so that the saved file and the
  // row shown agree.
  s->Set_Patm(11);
  s->DAT(purge::Elevation)->setText("13.9");
  const std::string path = dir.File("files/atm.prg");
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcPipePurge* t = Open();
  // Set_Patm is never called on t, so its caption and absolute unit have to follow from what the
  // file holds.
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->LBL(purge::Elevation)->text(), "Atm Pressure:");
  EXPECT_EQ(t->UNIT_LST(purge::Elevation)->currentText().toStdString(), Abs_Unit_Label("Psi"));
}

}  // namespace
}  // namespace kx
