// The Pipe Flow screen driven as an engineer drives it: Pipe > Pipe Flow, typing, picking,
// choosing the unknown, calculating, answering its messages, saving and reopening files.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>

#include "app/base/app_context.h"
#include "common/dll_print.h"
#include "report/engine/print_settings.h"
#include "report/qt/printers.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "app/base/combo_lists.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "pipe/screens/calc_pipe_flow.h"
#include "pipe/screens/select_pipe.h"
#include "support/open_screens.h"
#include "support/pdf_text.h"
#include "support/sample_asked.h"
#include "support/sample_world.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "pipe/weymouth_line.h"
#include "report/ui/report_ui_support.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

// Runs complete gas flow cases on the real screen over a small pipe table and checks fields,
// messages, files and printed text against the engine, stored files and worked values. The fixture
// rebuilds the process-wide tables and options before each test, and Weymouth_Screen then opens a
// screen holding a full case: 4 STD pipe, 1000 ft, 60 to 50 psi. A test alters that case, picks
// the unknown and calculates; a finished run sets Results_Shown, while a stopped one leaves its
// text in the messenger. Messages and dialogs are answered by script, so an answer has to be
// queued before the click that raises the question.
void Add_Pipe(const char* code, const char* material, const char* size, float id, float roughness, int group) {
  auto& t = Prop_Tables();
  Pipe_Record r;
  r.code.Set_Plain(code);
  r.material.Set_Plain(material);
  r.nominal_size.Set_Plain(size);
  r.display = 1;
  r.id = id;
  r.wall = 0.237f;
  // Outside diameter is the bore plus two walls, 2 x 0.237 = 0.474: the 4.026 bore gives 4.5. The
  // wall is the same for every row, and the thermal test reads 0.237 back through the screen.
  r.od = id + 0.474f;
  r.roughness = roughness;
  r.efficiency = 100;
  r.dia_factor = 1;
  r.use_sizing = 1;
  r.sizing_group = static_cast<std::int16_t>(group);
  t.pipe.push_back(r);
  // Row 0 is the blank one SetUp makes with resize(1), so the count is the index of the last real
  // row and not the vector's size: after five calls the vector holds 6 records and pipe_count is
  // 5.
  t.pipe_count = static_cast<int>(t.pipe.size()) - 1;
  // The sizing index repeats the record's bore, roughness and group, so both must be filled from
  // the same arguments. Efficiency is on another scale here, 1 against the record's 100.
  Pipe_Size_Entry e;
  e.use_sizing = 1;
  e.sizing_group = static_cast<std::int16_t>(group);
  e.id_inches = id;
  e.roughness_inches = roughness;
  e.efficiency = 1;
  // Links the index entry to its record in the pipe table. It has to be taken after pipe_count is
  // updated, or it would point at the row before.
  e.row = static_cast<std::int16_t>(t.pipe_count);
  t.pipe_size_index.push_back(e);
}

// Fixture for all the tests below. The tables, options and form registry are global to the
// process, so each test builds them afresh in SetUp and closes its screens in TearDown; nothing a
// test types or saves is meant to reach the next one.
class Pipe_Flow_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    // Options 1 and 2 start switched off because single tests turn them on: 1 limits the flow to
    // sonic, 2 is used by the test that copies one screen's state to the next.
    Pref_Options()[1] = 0;
    Pref_Options()[2] = 0;
    auto& t = Prop_Tables();
    // The whole table state is replaced first, then both vectors get their blank row 0. Add_Pipe
    // counts on that row, since it takes the size less one as the last index.
    t = Prop_Table_State{};
    t.pipe.resize(1);
    t.pipe_size_index.resize(1);
    Add_Pipe("2 STD", "Steel - Carbon", "2", 2.067f, 0.0018f, 0);
    Add_Pipe("3 STD", "Steel - Carbon", "3", 3.068f, 0.0018f, 0);
    Add_Pipe("4 STD", "Steel - Carbon", "4", 4.026f, 0.0018f, 0);
    Add_Pipe("6 STD", "Steel - Carbon", "6", 6.065f, 0.0018f, 0);
    // The only row of sizing group 1; the steel rows are group 0. The screen names groups from
    // one, so this row's group reads "Group-2" in the picker test.
    Add_Pipe("2 PE", "Plastic - PE", "2", 1.917f, 0.00006f, 1);
    t.pipe_loaded = true;
    Install_Equip_Source();
    // The lists are built once the rows are in, so that the pipe codes, materials and groups
    // picked by the tests can be found in them.
    Build_Pipe_Lists();
  }
  void TearDown() override {
    // Screens are closed while the pipe table is still filled; only then is the table emptied, so
    // no open screen is left working on rows that are gone.
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }

  // Pipe > Pipe Flow, as the main window runs it.
  CalcPipeFlow* Open_Screen() {
    return test::Open_Menu_Screen<CalcPipeFlow>(open_, "mnuP", 2);
  }

  // A Weymouth case with the gas record a user would have set up.
  CalcPipeFlow* Weymouth_Screen() {
    // Opens the screen and fills every input a run needs, so that a test changes just what it is
    // about. The values are coherent: calculated as they stand, with the flow as the unknown, they
    // give an answer without any message.
    CalcPipeFlow* s = Open_Screen();
    Gas_Record& g = s->Screen_Gas_Record;
    g.Base_Pressure = 14.73f;
    g.Base_Pressure_Unit = "Psi (Abs)";
    g.Base_Pressure_Factor = 1;
    // The base temperature is held as an absolute value although its unit name reads Fahrenheit:
    // 60 F + 459.67 = 519.67.
    g.Base_Temperature = 519.67f;
    g.Base_Temperature_Unit = "Fahrenheit";
    g.Viscosity = 0.0000069f;
    g.Specific_Gravity = 0.6f;
    g.Specific_Heat_Ratio = 1.3f;
    g.Heating_Value = 1000;
    g.Gas_Prop_File_Name = "None";
    g.Patm_Method = 3;
    g.ZF_Method = 0;
    // The record and the screen both have to know the atmospheric method: setting the record's
    // field alone does not tell the screen, so Set_Patm follows it here and wherever a test
    // changes the method.
    s->Set_Patm(g.Patm_Method);
    Select(s->LST(pf::Equation), 4);
    // Units are chosen before the numbers are entered, so each number below is meant in the unit
    // already shown beside it: 95 is percent, 100000 is cubic feet per hour.
    Pick(s->UNIT_LST(pf::Pipe), "Inches");
    Pick(s->UNIT_LST(pf::Length), "Feet");
    Pick(s->UNIT_LST(pf::Efficiency), "Percent");
    Pick(s->UNIT_LST(pf::Flow), "CFH");
    Pick(s->UNIT_LST(pf::In_Pressure), "Psi");
    Pick(s->UNIT_LST(pf::In_Temperature), "Fahrenheit");
    s->DAT_LST(pf::Pipe)->setEditText("4 STD");
    // Text put in by setEditText raises no activated signal in Qt, as a user's pick from the list
    // would, so the step that follows a pick is called directly.
    s->Pipe_Picked();
    // The user goes on from the pipe field, where the screen opens: the code typed is taken.
    s->DAT(pf::Length)->setFocus();
    QApplication::processEvents();
    Set(s, pf::Length, "1000");
    Set(s, pf::Efficiency, "95");
    Set(s, pf::Flow, "100000");
    Set(s, pf::In_Pressure, "60");
    Set(s, pf::Out_Pressure, "50");
    Set(s, pf::In_Elevation, "0");
    Set(s, pf::Out_Elevation, "0");
    Set(s, pf::In_Temperature, "60");
    Set(s, pf::Out_Temperature, "60");
    Set(s, pf::Allowable_Velocity, "200");
    return s;
  }

  // setText emits textChanged but not textEdited, so this is a value placed by the program and not
  // typing. It also skips the field's validator. Tests about typing, refused letters or results
  // going stale use QTest::keyClicks instead.
  static void Set(CalcPipeFlow* s, int dat, const QString& text) { s->DAT(dat)->setText(text); }
  // Base conditions changed to entered atmospheric pressures.
  static void Entered_Patm(CalcPipeFlow* s, const QString& in, const QString& out) {
    s->Screen_Gas_Record.Patm_Method = 11;
    s->Set_Patm(11);
    Set(s, pf::In_Elevation, in);
    Set(s, pf::Out_Elevation, out);
  }
  // Picks by text, ignoring case, since MatchFixedString compares that way. A missing text fails
  // with the list's whole content in the message. ASSERT_GE returns from this helper only, so the
  // test that called it goes on with the old selection after the failure.
  static void Pick(QComboBox* list, const QString& text) {
    const int i = list->findText(text, Qt::MatchFixedString);
    QStringList all;
    // Gathered before the assertion so that a failure can print what the list did offer.
    for (int j = 0; j < list->count(); ++j) all << list->itemText(j);
    ASSERT_GE(i, 0) << text.toStdString() << " in " << all.join("|").toStdString();
    list->setCurrentIndex(i);
  }
  // Picks by the code stored with the item, not by its row, so reordering a list does not change
  // what a test selects. As in Pick, a failure leaves this helper but not the test.
  static void Select(QComboBox* list, int code) {
    const int i = list->findData(code);
    ASSERT_GE(i, 0) << code;
    list->setCurrentIndex(i);
  }
  // The unknown's button has the same index as the field it solves for: 1 length, 2 efficiency, 4
  // flow, 5 and 6 the inlet and outlet pressure.
  static void Solve_For(CalcPipeFlow* s, int index) { QTest::mouseClick(s->CALC(index), Qt::LeftButton); }
  static void Calculate(CalcPipeFlow* s) { QTest::mouseClick(s->CMD(0), Qt::LeftButton); }
  static double Value(CalcPipeFlow* s, int dat) { return Text_To_Value(s->DAT(dat)->text().toStdString()); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  // QPointer turns null when its screen is destroyed, so a test may close a screen itself and
  // TearDown still finds no dangling pointer here.
  std::vector<QPointer<CalcPipeFlow>> open_;
};

TEST_F(Pipe_Flow_Screen, FlowOfAWeymouthLineMatchesTheEngine) {
  using namespace pf;
  CalcPipeFlow* s = Weymouth_Screen();
  Solve_For(s, Flow);
  Calculate(s);
  // A message would mean the run stopped or asked something, so its text is printed first; the
  // later checks would otherwise fail without saying why.
  ASSERT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_EQ(s->CMD(0)->text(), "Ca&lculate");

  Pipe_Flow_Args a = test::Weymouth_Flow(1000, 14.7297f, 14.7297f);  // sea level by the AGA method
  ASSERT_EQ(Calc_Pipe_Flow(a), 0);
  // The field shows a rounded number while the engine returns a float, so they are compared within
  // 0.1 percent and not for equality. The drop is checked as text: 60 - 50 gives "10.000 Psi".
  EXPECT_NEAR(Value(s, Flow), a.Q, a.Q * 1e-3);
  EXPECT_EQ(s->DAT(Pressure_Drop)->text().toStdString(), "10.000 Psi");
  EXPECT_EQ(s->DAT(Inside_Diameter)->text().toStdString(), "4.026 Inches");
  EXPECT_FALSE(s->DAT(Velocity)->text().isEmpty());
}

TEST_F(Pipe_Flow_Screen, EveryUnknownSolvesBackToItsInput) {
  using namespace pf;
  CalcPipeFlow* s = Weymouth_Screen();
  Solve_For(s, Flow);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown);
  // The flow is kept as the text shown, with its rounding, since that is what a user would type
  // back. The tolerances in the rows below allow for it.
  const QString flow = s->DAT(Flow)->text();
  struct Row {
    int calc;
    int dat;
    double expected;
    double tol;
  };
  // Each pass puts the solved flow back as an input and spoils the unknown with 1, which proves
  // that the old text of the unknown is not used: an inlet of 1 psi under an outlet of 50 would be
  // refused if it were read as an input.
  for (Row row : {Row{1, 1, 1000, 1}, Row{2, 2, 95, 0.1}, Row{5, 5, 60, 0.01}, Row{6, 6, 50, 0.01}}) {
    Solve_For(s, row.calc);
    Set(s, Flow, flow);
    Set(s, row.dat, "1");
    Calculate(s);
    ASSERT_TRUE(s->Results_Shown) << row.calc << " " << messenger.Last().text;
    EXPECT_NEAR(Value(s, row.dat), row.expected, row.tol) << "unknown " << row.calc;
    // The exact input replaces the solved value, so rounding does not build up from one unknown to
    // the next.
    Set(s, row.dat, QString::number(row.expected));
  }
  // The diameter: solved, labelled and sized over the group.
  Solve_For(s, Pipe);
  Select(s->LST(Sizing_Group), 0);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  // The pipe field now holds a number followed by its size label, and Text_To_Value takes the
  // number in front: 4.026, the bore of the pipe that the flow was first solved with.
  EXPECT_NEAR(Text_To_Value(s->DAT_LST(Pipe)->currentText().toStdString()), 4.026, 0.002);
  EXPECT_TRUE(s->DAT_LST(Pipe)->currentText().endsWith(" - (Dp Sized)")) << s->DAT_LST(Pipe)->currentText().toStdString();
  EXPECT_TRUE(s->DAT(Selected_Sizes)->text().startsWith("4 STD - ")) << s->DAT(Selected_Sizes)->text().toStdString();
  // The pipe field holds a solved diameter with a label, not a code from the pipe table, so no
  // table bore can be shown for it.
  EXPECT_EQ(s->DAT(Inside_Diameter)->text(), "*Not Found*");
  // The sizing rows stand only while the diameter is the unknown.
  auto sizing_rows = [](CalcPipeFlow* p) {
    return std::vector<QWidget*>{p->CMD(Group_Button), p->LBL(Sizing_Group_Label), p->LST(Sizing_Group),  p->LBL(Selected_Sizes), p->DAT(Selected_Sizes),
                                 p->LBL(Allowable_Velocity), p->DAT(Allowable_Velocity),  p->UNITS(Allowable_Velocity), p->CK(Single_Size)};
  };
  for (QWidget* w : sizing_rows(s)) EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_EQ(s->UNITS(Allowable_Velocity)->text(), s->UNIT_LST(Velocity_Units)->currentText());
  // Saved, it opens in a screen solving another unknown with its label, and saves the same file.
  const std::string file = dir.File("sized.clc"), again = dir.File("again.clc");
  ASSERT_TRUE(s->Save_Calc_File(file));
  // This screen gets no Weymouth setup, so the label and all it saves again can only come from the
  // file. Both files are written by the same program, so they are compared whole, header lines
  // included.
  CalcPipeFlow* t = Open_Screen();
  ASSERT_TRUE(t->Read_Calc_File(file));
  EXPECT_EQ(t->DAT_LST(Pipe)->currentText(), s->DAT_LST(Pipe)->currentText());
  ASSERT_TRUE(t->Save_Calc_File(again));
  EXPECT_EQ(test::Read_Bytes(again), test::Read_Bytes(file));
  // Choosing another unknown strips the size label back to the diameter.
  Solve_For(s, Flow);
  EXPECT_FALSE(s->DAT_LST(Pipe)->currentText().contains("Sized"));
  for (QWidget* w : sizing_rows(s)) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
}

TEST_F(Pipe_Flow_Screen, ChecksStopTheRunWithTheirMessageAndFocus) {
  using namespace pf;
  // One way of breaking the good case, with what must come of it: the unknown to solve for, the
  // change to make, the message and the field that takes the focus. The what text only names the
  // row in a failure.
  struct Row {
    const char* what;
    int calc;
    std::function<void(CalcPipeFlow*)> change;
    std::string message;
    int focus_dat;  // -1 the pipe field, -2 the equation list, -3 no focus check
    bool yes = false;  // answer the roughness question with Yes
  };
  const std::vector<Row> rows = {
      {"A", 4, [](CalcPipeFlow* s) { Pick(s->UNIT_LST(In_Temperature), "Rankine"); Set(s, In_Temperature, "0"); Set(s, Out_Temperature, "0"); },
       "Unacceptable Average Temperature...", 9},
      {"B", 4, [](CalcPipeFlow* s) { s->DAT_LST(Pipe)->setEditText("0"); }, "Unacceptable Diameter Value...", -1},
      {"C", 4, [](CalcPipeFlow* s) { Set(s, Length, "0"); }, "Unacceptable Length Value...", 1},
      {"D", 4, [](CalcPipeFlow* s) { Set(s, Out_Elevation, "1200"); }, "Length Must Be Greater Than Elevation Difference...", 1},
      {"E", 4, [](CalcPipeFlow* s) { Set(s, Efficiency, "0"); }, "Unacceptable Efficiency Value...", 2},
      {"F", 6, [](CalcPipeFlow* s) { Set(s, Flow, "0"); }, "Unacceptable Flow Value...", 4},
      {"G", 4, [](CalcPipeFlow* s) { s->Screen_Gas_Record.Viscosity = 0; }, "Unacceptable Viscosity Value...", -3},
      {"H", 4,
       [](CalcPipeFlow* s) { Entered_Patm(s, "-1", "14.7"); },
       "Unacceptable Atmospheric Pressure 1 Value...", 7},
      {"I", 4,
       [](CalcPipeFlow* s) { Entered_Patm(s, "14.7", "-1"); },
       "Unacceptable Atmospheric Pressure 2 Value...", 8},
      {"J", 4, [](CalcPipeFlow* s) { Set(s, Out_Pressure, "70"); }, "Inlet Pressure Must Be Greater Than Outlet...", 5},
      {"K", 4, [](CalcPipeFlow* s) { Set(s, Out_Pressure, "60"); }, "Pressure Cannot Be Equal...", 5},
      {"L", 4, [](CalcPipeFlow* s) { s->COMP(Components)->addItem("P: NO SUCH PIPE  L: 10 ft"); },
       "Unacceptable Pipe Component...", -3},
      {"M", 4, [](CalcPipeFlow* s) { Select(s->LST(Equation), 14); Set(s, Roughness, "0"); }, "Unacceptable Roughness Value...", 3},
      {"N", 4, [](CalcPipeFlow* s) { Select(s->LST(Equation), 14); Set(s, Roughness, "0.01"); },
       "The Pipe Wall Roughness Compared To The Diameter Value Appears High - Continue...", 3},
      {"O", 4, [](CalcPipeFlow* s) { Select(s->LST(Equation), 14); Set(s, Roughness, "5"); }, "Invalid Pipe Wall Roughness...", 3,
       true},
      {"tubing", 4, [](CalcPipeFlow* s) { Select(s->LST(Equation), 20); }, "Unacceptable Pipe Flow Equation...", -2},
  };
  for (const Row& row : rows) {
    messenger.Clear();
    // Every row starts from a fresh, complete case, so one row's bad value cannot cause the next
    // row's message. The unknown is picked before the change, which then acts on the fields as
    // they stand for the run.
    CalcPipeFlow* s = Weymouth_Screen();
    Solve_For(s, row.calc);
    row.change(s);
    if (row.yes) messenger.Answer(Msg_Answer::Yes);
    Calculate(s);
    ASSERT_FALSE(messenger.Shown().empty()) << row.what;
    EXPECT_EQ(messenger.Last().text, row.message) << row.what;
    EXPECT_FALSE(s->Results_Shown) << row.what;
    QWidget* focus = row.focus_dat >= 0 ? static_cast<QWidget*>(s->DAT(row.focus_dat))
                     : row.focus_dat == -1 ? static_cast<QWidget*>(s->DAT_LST(Pipe))
                     : row.focus_dat == -2 ? static_cast<QWidget*>(s->LST(Equation))
                                           : nullptr;
    // The focus may sit on the widget itself or on a child of it, as an editable combo box
    // contains a line edit; both count.
    if (focus) {
      EXPECT_TRUE(focus->hasFocus() || focus->isAncestorOf(QApplication::focusWidget())) << row.what;
    }
    // The screen is closed within the pass, with Cancel_Pressed set before close, and its events
    // are run before the next row opens another.
    s->Cancel_Pressed = true;
    s->close();
    QApplication::processEvents();
  }
}

TEST_F(Pipe_Flow_Screen, FaultsMended) {
  using namespace pf;
  // An outlet that its elevation lifts above the inlet pressure carries no forward flow.
  CalcPipeFlow* s = Weymouth_Screen();
  Solve_For(s, Flow);
  Pick(s->UNIT_LST(In_Pressure), "Psi (Abs)");
  // The line is made longer than the 1000 ft climb, otherwise the length check would stop the run
  // first with its own message.
  Set(s, Length, "2000");
  Set(s, In_Pressure, "15.3");
  Set(s, Out_Pressure, "15");
  // The drop of 0.3 psi looks positive, but 1000 ft of gas of 0.6 gravity at about 15 psia and 60
  // F weighs close to 0.32 psi. The lifted outlet therefore stands above the inlet.
  Set(s, Out_Elevation, "1000");
  Calculate(s);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Inlet Pressure Must Be Greater Than Outlet...");
  EXPECT_FALSE(s->Results_Shown);

  // Entered atmospheric pressures are pressures, not elevations: 14.7 and 12.0 psia would be a
  // 2.7 ft climb over a 1 ft line. Its flow reaches the sonic velocity at the outlet: with the
  // flow limited to sonic, as a new install has it, the flow is that of the sonic outlet.
  messenger.Clear();
  // Stays on for the rest of this test; the engine call below sets Sonic_Limit to match, or the
  // two flows could not agree.
  Pref_Options()[1] = 1;
  Set(s, Out_Elevation, "0");
  Set(s, Length, "1");
  Pick(s->UNIT_LST(In_Pressure), "Psi");
  Set(s, In_Pressure, "60");
  Set(s, Out_Pressure, "50");
  Entered_Patm(s, "14.7", "12");
  Pick(s->UNIT_LST(In_Elevation), "Psi (Abs)");
  Calculate(s);
  ASSERT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  // isVisibleTo asks whether the notice would show whenever the screen does, so the answer does
  // not depend on the window being on view at this moment.
  EXPECT_TRUE(s->LBL(Notice)->isVisibleTo(s));
  EXPECT_EQ(s->LBL(Notice)->text().toStdString().rfind("*Choked Flow Present - Min Out P = ", 0), 0u);
  // Last_Run holds what the run really used: both entered pressures must arrive unchanged at their
  // own ends, not merely lead to a plausible flow.
  EXPECT_FLOAT_EQ(s->Last_Run().Atm.In, 14.7f);
  EXPECT_FLOAT_EQ(s->Last_Run().Atm.Out, 12.0f);
  Pipe_Flow_Args a = test::Weymouth_Flow(1, 14.7, 12);
  a.Sonic_Limit = true;
  ASSERT_EQ(Calc_Pipe_Flow(a), 0);
  EXPECT_NEAR(Value(s, Flow), a.Q, a.Q * 1e-3);

  // A flow too small for its unit's decimals shows its first digits: a few hundred Cfh solved
  // in MMcfh had ended in the calculation error.
  messenger.Clear();
  CalcPipeFlow* small = Weymouth_Screen();
  Set(small, Length, "100000");
  // A drop of 0.001 psi over 100000 ft makes the flow tiny on purpose. Under 500 Cfh it is less
  // than 0.0005 MMcfh, which three decimals would show as zero.
  Set(small, Out_Pressure, "59.999");
  Solve_For(small, Flow);
  Calculate(small);
  ASSERT_TRUE(small->Results_Shown) << messenger.Last().text;
  const double cfh = Value(small, Flow);
  ASSERT_LT(cfh, 500);
  Pick(small->UNIT_LST(Flow), "MMcfh");
  Calculate(small);
  ASSERT_TRUE(small->Results_Shown) << messenger.Last().text;
  // The second run solves the same case with the flow in MMcfh, so the value times a million must
  // give back the Cfh. One percent is allowed because only the first few digits of so small a
  // number are shown.
  EXPECT_NEAR(Value(small, Flow) * 1e6, cfh, cfh * 0.01) << small->DAT(Flow)->text().toStdString();
}

TEST_F(Pipe_Flow_Screen, CopiedScreenSolvesForItsUnderlinedLabel) {
  using namespace pf;
  Pref_Options()[2] = 1;
  CalcPipeFlow* first = Weymouth_Screen();
  Solve_For(first, 4);
  // The first screen is deactivated by a direct call before the second is opened, so that its
  // state is there to be taken over. Flow is chosen on the first screen only; the second is never
  // told.
  first->Form_Deactivate();
  CalcPipeFlow* second = Open_Screen();
  // The underline is checked after a forced repaint and a run of the event queue, so the second
  // screen has finished taking over the state before it is looked at.
  second->repaint();
  QApplication::processEvents();
  EXPECT_TRUE(second->CALC(Flow)->font().underline());
  EXPECT_EQ(second->Unknown_Index(), 4);
  Pref_Options()[2] = 0;
}

TEST_F(Pipe_Flow_Screen, SavedCalculationReopensAsItWas) {
  using namespace pf;
  CalcPipeFlow* s = Weymouth_Screen();
  // An unknown other than the one a later check could find by chance: the reopened screen has to
  // report index 1 and underline the length's label.
  Solve_For(s, Length);
  s->COMP(Components)->addItem("F: 4 90 ELL  Qty: 2");
  Select(s->LST(Heat_Method), 4);
  s->Notes.Calc_Title = "Main street";
  const std::string path = dir.File("files/main.clc");
  ASSERT_TRUE(s->Save_Calc_File(path));
  EXPECT_EQ(test::Read_Bytes(path).rfind("KX52_CLC\r\n", 0), 0u);

  CalcPipeFlow* t = Open_Screen();
  // The second screen starts without the Weymouth setup, so each value checked below has come
  // through the file.
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->Unknown_Index(), 1);
  EXPECT_TRUE(t->CALC(Length)->font().underline());
  EXPECT_EQ(t->DAT_LST(Pipe)->currentText(), "4 STD");
  EXPECT_EQ(Value(t, Flow), Value(s, Flow));
  // The field was entered as 60 and comes back as 60.000: reading a file formats the numbers anew,
  // so text is compared in its formatted form and the flow by value.
  EXPECT_EQ(t->DAT(In_Pressure)->text(), "60.000");
  EXPECT_EQ(Get_List_Data(t->LST(Equation)), 4);
  EXPECT_EQ(Get_List_Data(t->LST(Heat_Method)), 4);
  EXPECT_FALSE(t->LBL(Insulation_Thickness)->isHidden());  // the method's fields are shown
  EXPECT_EQ(t->COMP(Components)->count(), 1);
  // The tab caption carries the number of attached components, so it has to be brought up to date
  // by reading a file as well as by editing the list.
  EXPECT_EQ(t->TB()->tabText(Other_Page), "Other &Data (1)");
  EXPECT_EQ(t->UNIT_LST(In_Pressure)->currentText(), "Psi");
  EXPECT_EQ(t->Screen_Gas_Record, s->Screen_Gas_Record);
  EXPECT_EQ(t->Notes.Calc_Title, "Main street");
  // Inputs are restored but no results are shown until the reopened case is calculated.
  EXPECT_FALSE(t->Results_Shown);
}

// A heat method's ambient temperature is typed in the inlet temperature's unit: its caption
// follows that unit when it changes, so that the case calculated is the one saved and reopened
// (it showed the old unit and was taken in it, and reopened in the new one).
TEST_F(Pipe_Flow_Screen, TheAmbientTemperatureFollowsTheInletTemperaturesUnit) {
  using namespace pf;
  CalcPipeFlow* s = Weymouth_Screen();
  Select(s->LST(Heat_Method), 4);
  Set(s, Ambient_Temperature, "40");
  // With method 4 this field holds the overall coefficient. It needs a usable value, since
  // Get_T_Vars returns false for 0.
  Set(s, Insulation_Thickness, "1");
  QComboBox* unit = s->UNIT_LST(In_Temperature);
  const int celsius = unit->findText("Celsius");
  ASSERT_GE(celsius, 0);
  unit->setCurrentIndex(celsius);
  // setCurrentIndex emits currentIndexChanged but not activated, which Qt keeps for a choice by
  // the user. Emitting it here makes the change count as a pick from the list.
  emit unit->activated(celsius);
  EXPECT_EQ(s->UNITS(Ambient_Temperature)->text(), "Celsius");
  Thermal_Inputs asked;
  ASSERT_TRUE(s->Get_T_Vars(asked));
  // 40 is now Celsius: 40 x 1.8 + 32 = 104 F. Had the old unit been kept, 40 would come back.
  EXPECT_NEAR(asked.Ambient_F, 104, 1e-3);
  const std::string path = dir.File("files/ambient.clc");
  ASSERT_TRUE(s->Save_Calc_File(path));
  CalcPipeFlow* t = Open_Screen();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->UNITS(Ambient_Temperature)->text(), "Celsius");
  Thermal_Inputs reopened;
  ASSERT_TRUE(t->Get_T_Vars(reopened));
  EXPECT_EQ(reopened.Ambient_F, asked.Ambient_F);
}

TEST_F(Pipe_Flow_Screen, OlderFilesOpenWithTheirDefaults) {
  using namespace pf;
  struct Row {
    const char* file;
    int unknown;
    int equation;
    int components;
  };
  for (Row row : {Row{"kx51.clc", 6, 4, 2}, Row{"kx50.clc", 6, 4, 2}, Row{"kx41.clc", 4, 6, 2},
                  Row{"kx40.clc", 4, 6, 2}, Row{"kx31.clc", 5, 3, 0}, Row{"kx30.clc", 5, 3, 0},
                  Row{"kx20.clc", 6, 3, 0}}) {
    CalcPipeFlow* s = Weymouth_Screen();
    // Put in before reading, so that the check below can tell a cleared note from one left over
    // from the screen's earlier case.
    s->Notes.Project_ID = "kept?";
    ASSERT_TRUE(s->Read_Calc_File(std::string(KX_TEST_DATA) + "/fixtures/" + row.file)) << row.file;
    EXPECT_EQ(s->Unknown_Index(), row.unknown) << row.file;
    EXPECT_EQ(Get_List_Data(s->LST(Equation)), row.equation) << row.file;
    EXPECT_EQ(s->COMP(Components)->count(), row.components) << row.file;
    EXPECT_EQ(s->DAT_LST(Pipe)->currentText(), "4 STD") << row.file;
    EXPECT_NEAR(Value(s, Length), 1000, 1e-9) << row.file;
    // Plain text order sorts the names by version: "kx41.clc" comes before "kx50", while
    // "kx50.clc" comes after it because it is the longer of two equal beginnings. The limit
    // therefore takes in kx41 down to kx20.
    const bool older = std::string(row.file) < "kx50";
    if (older) {
      EXPECT_EQ(s->Notes.Project_ID, "") << row.file;
      // 600 ft/s in the unit shown, converted once: the calculation reads 600 ft/s back.
      const float factor = Get_Unit_Factor("VELUS", s->UNIT_LST(Velocity_Units)->currentText().toStdString());
      EXPECT_NEAR(Value(s, Allowable_Velocity) * factor, 600, 0.01) << row.file;
    }
    s->Cancel_Pressed = true;
    s->close();
    QApplication::processEvents();
  }
  // A velocity unit other than feet per second.
  CalcPipeFlow* s = Weymouth_Screen();
  ASSERT_TRUE(s->Read_Calc_File(std::string(KX_TEST_DATA) + "/fixtures/kx31.clc"));
  EXPECT_EQ(s->UNIT_LST(Velocity_Units)->currentText().toUpper(), "METERS/SEC");
  EXPECT_NEAR(Value(s, Allowable_Velocity), 600 / Get_Unit_Factor("VELUS", "Meters/sec"), 0.001);
  // 600 ft/s is 182.88 m/s. The bound catches both a value left at 600 without conversion and the
  // 200 typed before the file was read.
  EXPECT_LT(Value(s, Allowable_Velocity), 200);
}

// A file of every version, opened over the same screen and saved, gives the bytes stored
// beside the fixtures, where the program's revision line is left out; so does a current file with the
// conduction method, whose unit lists are refilled by the method before they are selected.
TEST_F(Pipe_Flow_Screen, EveryVersionSavesTheSameBytes) {
  using namespace pf;
  const std::string fixtures = std::string(KX_TEST_DATA) + "/fixtures/";
  // Cuts the second line out together with its line end. For "H", "REV", "X" on lines of their
  // own, a = 1 and b = 6, so erase(3, 5) removes "REV" and its two end characters and leaves "H"
  // and "X". Text with fewer than two line ends comes back unchanged.
  auto without_revision = [](std::string bytes) {
    const size_t a = bytes.find("\r\n"), b = bytes.find("\r\n", a + 2);
    return a == std::string::npos || b == std::string::npos ? bytes : bytes.erase(a + 2, b - a);
  };
  // Saves the screen and compares it with the stored file of the same name. The stored bytes are
  // read as they are, since the revision line was removed before they were written.
  auto check = [&](CalcPipeFlow* s, const std::string& name) {
    const std::string saved = dir.File("files/" + name);
    ASSERT_TRUE(s->Save_Calc_File(saved)) << name;
    const std::string expected = fixtures + "saved/" + name;
    // After a deliberate change of the layout, KX_WRITE_SAVED=1 stores the new bytes.
    if (std::getenv("KX_WRITE_SAVED")) test::Write_Bytes(expected, without_revision(test::Read_Bytes(saved)));
    EXPECT_EQ(without_revision(test::Read_Bytes(saved)), test::Read_Bytes(expected)) << name;
  };
  for (const char* file : {"kx51.clc", "kx50.clc", "kx41.clc", "kx40.clc", "kx31.clc", "kx30.clc", "kx20.clc"}) {
    CalcPipeFlow* s = Weymouth_Screen();
    ASSERT_TRUE(s->Read_Calc_File(fixtures + file)) << file;
    check(s, file);
  }
  CalcPipeFlow* s = Weymouth_Screen();
  Select(s->LST(Heat_Method), 3);
  // The unit is picked after the method, because choosing the method refills this list and an
  // earlier pick would be lost.
  Pick(s->UNIT_LST(Insulation_Thickness), "Feet");
  Set(s, Ambient_Temperature, "40");
  Set(s, Insulation_Thickness, "0.1");
  Set(s, Influence_Factor, "3");
  Set(s, Pipe_Conductivity, "26");
  Set(s, Insulation_Conductivity, "0.02");
  Set(s, Environment_Conductivity, "0.5");
  s->Screen_Gas_Record.Patm_Method = 11;
  // The method goes in before the unit: only as pressures do these fields call for "Psi (Abs)",
  // and Pick fails on a text its list does not offer.
  s->Set_Patm(11);
  Pick(s->UNIT_LST(In_Elevation), "Psi (Abs)");
  Set(s, In_Elevation, "14.2");
  Set(s, Out_Elevation, "14.1");
  s->COMP(Components)->addItem("F: 4 90 ELL  Qty: 2");
  const std::string first = dir.File("files/first.clc");
  ASSERT_TRUE(s->Save_Calc_File(first));
  CalcPipeFlow* t = Open_Screen();
  ASSERT_TRUE(t->Read_Calc_File(first));
  EXPECT_EQ(t->UNIT_LST(Insulation_Thickness)->currentText(), "Feet");
  EXPECT_EQ(t->UNIT_LST(In_Elevation)->currentText(), "Psi (Abs)");
  // The stored bytes are compared with the second save, made from the reopened screen, so a value
  // lost in either writing or reading shows up as a difference.
  check(t, "kx52.clc");
}

TEST_F(Pipe_Flow_Screen, ReportToPdf) {
  using namespace pf;
  const std::string pdf = dir.File("pipe.pdf");
  // The printer is pointed at the file before anything is printed, and the test ends here if that
  // fails, as there would be no text to examine.
  ASSERT_TRUE(test::Print_To_Pdf(pdf));

  CalcPipeFlow* s = Weymouth_Screen();
  s->Screen_Gas_Record.ZF_Method = 8;  // GPSA, so that the factors differ from 1
  // The drop stays moderate but the pressures are ten times the usual ones, where the gas departs
  // clearly from ideal and the compressibility moves away from 1.
  Set(s, In_Pressure, "600");
  Set(s, Out_Pressure, "500");
  Solve_For(s, Flow);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  s->Notes.Calc_Title = "Main street";
  s->Print_Calc();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  const std::string text = test::Pdf_Text(pdf, true);
  for (const char* line : {"Pipe Flow Calculation: Main street", "Flow Equation", "Weymouth", "Inlet (Upstream) Values...",
                           "Heat Loss Or Gain Calculation Method", "The Flow value was calculated.",
                           "Calculation Method", "GPSA", "References:", "Page No 1"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // The roughness prints once, from its field, and no placeholder unit shows.
  EXPECT_EQ(text.find("Not Entered"), std::string::npos) << text;
  EXPECT_EQ(text.find("UNITS"), std::string::npos) << text;
  // The compressibility the calculation used, not a fixed 1.
  const std::string z = s->DAT(Compressibility)->text().trimmed().toStdString();
  // Guards the two searches that follow: if the factor were 1.000, a report that printed a fixed 1
  // would pass them too.
  EXPECT_NE(z, "1.000");
  EXPECT_NE(text.find("Average Compressibility: " + z), std::string::npos) << text;
  EXPECT_NE(text.find("Compressibility Factor: " + z), std::string::npos) << text;
}

TEST_F(Pipe_Flow_Screen, PipePickerNarrowsByMaterialAndSize) {
  using namespace pf;
  CalcPipeFlow* s = Weymouth_Screen();
  // The current code opens the picker on its material, size and code; another material's
  // first size and code follow at once.
  dialogs.Answer([](QDialog& d) {
    auto& p = static_cast<Select_Pipe_Dialog&>(d);
    using select_pipe::Material, select_pipe::Nominal_Size, select_pipe::Size_Code;
    EXPECT_EQ(p.LST(Material)->currentText(), "Steel - Carbon");
    EXPECT_EQ(p.LST(Nominal_Size)->currentText(), "4");
    EXPECT_EQ(p.LST(Size_Code)->currentText(), "4 STD");
    // Only the material is set; the size and code read just below must have changed through it,
    // without being picked.
    p.LST(Material)->setCurrentIndex(p.LST(Material)->findText("Plastic - PE"));
    EXPECT_EQ(p.LST(Nominal_Size)->currentText(), "2");
    EXPECT_EQ(p.LST(Size_Code)->currentText(), "2 PE");
    p.Apply();
    return int(QDialog::Accepted);
  });
  QTest::mouseClick(s->CMD(Pipe_Button), Qt::LeftButton);
  // The checks inside the function never run if no dialog opens, so this test would pass them
  // unnoticed without asking whether one was shown. The name is checked too, as the cast above
  // does not verify the dialog's type.
  ASSERT_FALSE(dialogs.Shown().empty());
  EXPECT_EQ(dialogs.Shown().back(), "SelectPipe");
  EXPECT_EQ(s->DAT_LST(Pipe)->currentText(), "2 PE");
  EXPECT_EQ(s->DAT(Inside_Diameter)->text().toStdString(), "1.917 Inches");
  EXPECT_EQ(Value(s, Roughness), 0.0);  // the table's roughness, 0.00006 in at three decimals
  // The accepted choice is remembered on disk as material and size, one to a line.
  EXPECT_EQ(test::Read_Bytes(dir.File("ini/SelectPipe.ini")), "Plastic - PE\r\n2\r\n");

  // Cancel keeps the screen's code; an empty choice is refused and keeps the dialog open.
  dialogs.Answer([](QDialog& d) {
    auto& p = static_cast<Select_Pipe_Dialog&>(d);
    p.TB()->setCurrentIndex(select_pipe::Full_List_Page);
    p.FULL_LIST()->setCurrentRow(-1);
    p.Apply();
    // A dialog starts with result 0, the same value as Rejected, so this says that Apply did not
    // accept; Cancel then ends it.
    EXPECT_EQ(p.result(), 0);
    p.Cancel();
    return int(QDialog::Rejected);
  });
  QTest::mouseClick(s->CMD(Pipe_Button), Qt::LeftButton);
  EXPECT_EQ(messenger.Last().text, "No Pipe Size/Type Code Selected...");
  EXPECT_EQ(messenger.Last().title, "Mervane Warning...");
  EXPECT_EQ(s->DAT_LST(Pipe)->currentText(), "2 PE");
}

TEST_F(Pipe_Flow_Screen, GroupPickerReturnsTheGroupOfTheChosenPipe) {
  using namespace pf;
  CalcPipeFlow* s = Weymouth_Screen();
  // A sizing group matters only while the diameter is the unknown, and its button is hidden
  // otherwise.
  Solve_For(s, Pipe);
  dialogs.Answer([](QDialog& d) {
    auto& p = static_cast<Select_Pipe_Dialog&>(d);
    // The same dialog class serves for groups, with the full list closed off: a group is reached
    // through the pipes of a material here, not by a single code.
    EXPECT_FALSE(p.TB()->isTabEnabled(select_pipe::Full_List_Page));
    p.LST(select_pipe::Material)->setCurrentIndex(p.LST(select_pipe::Material)->findText("Plastic - PE"));
    EXPECT_EQ(p.DAT()->text(), "Group-2");
    p.Apply();
    return int(QDialog::Accepted);
  });
  s->Select_Tab(Other_Page);
  QTest::mouseClick(s->CMD(Group_Button), Qt::LeftButton);
  ASSERT_FALSE(dialogs.Shown().empty());
  EXPECT_EQ(dialogs.Shown().back(), "SelectGroup");
  EXPECT_EQ(s->LST(Sizing_Group)->currentText(), "Group-2");
}

TEST_F(Pipe_Flow_Screen, ThermalInputsOfEachMethod) {
  using namespace pf;
  CalcPipeFlow* s = Weymouth_Screen();
  // Overall coefficient with both the ambient temperature and the coefficient unusable.
  Select(s->LST(Heat_Method), 4);
  EXPECT_FALSE(s->LBL(Insulation_Thickness)->isHidden());
  EXPECT_EQ(s->LBL(Insulation_Thickness)->text(), "Overall Coefficient:");
  EXPECT_TRUE(s->DAT(Out_Temperature)->property("kxCalculated").toBool());
  Set(s, Ambient_Temperature, "-500");
  Set(s, Insulation_Thickness, "0");
  Thermal_Inputs in;
  // -500 F lies below absolute zero (-459.67 F) and a coefficient of 0 moves no heat. One call
  // reports both and then returns false, so the first bad input does not hide the second.
  EXPECT_FALSE(s->Get_T_Vars(in));
  ASSERT_EQ(messenger.Shown().size(), 2u);
  EXPECT_EQ(messenger.Shown()[0].text, "Unacceptable Pipe Wall Value - Temperature Calculation Will Not Be Performed...");
  EXPECT_EQ(messenger.Shown()[1].text,
            "Unacceptable Overall Heat Transfer Coefficient - Temperature Calculation Will Not Be Performed...");
  EXPECT_EQ(messenger.Shown()[1].icon, Msg_Icon::Warning);

  // Convection and conduction needs a table pipe for its wall thickness.
  messenger.Clear();
  Select(s->LST(Heat_Method), 3);
  EXPECT_EQ(s->LBL(Influence_Factor)->text(), "Influence Factor:");
  Set(s, Ambient_Temperature, "40");
  Set(s, Insulation_Thickness, "1");
  Thermal_Inputs wall;
  EXPECT_TRUE(s->Get_T_Vars(wall));
  // The 0.237 wall comes from the table record of 4 STD; nothing was typed for it.
  EXPECT_NEAR(wall.Coef[5], 0.237, 1e-6);
  EXPECT_NEAR(wall.Ambient_F, 40, 1e-3);
  // A typed bore is a valid diameter for the flow but belongs to no table record, so there is no
  // wall thickness to conduct through.
  s->DAT_LST(Pipe)->setEditText("4.026");
  EXPECT_FALSE(s->Get_T_Vars(wall));
  EXPECT_EQ(messenger.Last().text, "Unacceptable Pipe Wall Thickness - Temperature Calculation Will Not Be Performed...");

  // A calculation with the overall coefficient shows the outlet temperature it found.
  Select(s->LST(Heat_Method), 4);
  Set(s, Ambient_Temperature, "40");
  Set(s, Insulation_Thickness, "2");
  Solve_For(s, Flow);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  // The gas enters at 60 F and loses heat to surroundings at 40 F, so the outlet must lie between
  // them: below 60, but not past 40.
  EXPECT_LT(Value(s, Out_Temperature), 60);
  EXPECT_GE(Value(s, Out_Temperature), 40);

  // No method: only Joule-Thomson cooling asks for a temperature pass.
  Select(s->LST(Heat_Method), 0);
  EXPECT_FALSE(s->DAT(Out_Temperature)->property("kxCalculated").toBool());
  Thermal_Inputs none;
  // False here is no refusal: without a method there is simply no temperature pass to make.
  // Callers get the same answer for both, and only a message tells them apart.
  EXPECT_FALSE(s->Get_T_Vars(none));
  s->CK(Joule_Thomson)->setChecked(true);
  EXPECT_TRUE(s->DAT(Out_Temperature)->property("kxCalculated").toBool());
  EXPECT_TRUE(s->Get_T_Vars(none));
  EXPECT_EQ(none.JT_Flag, 1);

  // Components attached: the question, and No stops the run.
  messenger.Clear();
  s->DAT_LST(Pipe)->setEditText("4 STD");
  // Joule_Thomson is still checked from above, so a temperature pass is wanted although the heat
  // method is 0. That is what makes an attached component raise the question.
  s->COMP(Components)->addItem("F: 4 90 ELL  Qty: 2");
  Solve_For(s, Flow);
  messenger.Answer(Msg_Answer::No);
  Calculate(s);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Shown()[0].text,
            "Temperature Calculations Cannot Be Performed When Components Are Attached - Continue Without Performing "
            "Temperature Calculation...");
  EXPECT_FALSE(s->Results_Shown);
}

TEST_F(Pipe_Flow_Screen, SwapAndClearKeepWhatTheyShould) {
  using namespace pf;
  CalcPipeFlow* s = Weymouth_Screen();
  Set(s, Out_Elevation, "120");
  Set(s, Out_Temperature, "50");
  Solve_For(s, Flow);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown);
  QTest::mouseClick(s->CMD(Swap_Button), Qt::LeftButton);
  // The texts change places as they were entered, without being formatted again, hence "50" and
  // not "50.000". The swapped case is no longer the one calculated, so its results must go.
  EXPECT_EQ(s->DAT(In_Pressure)->text(), "50");
  EXPECT_EQ(s->DAT(Out_Pressure)->text(), "60");
  EXPECT_EQ(s->DAT(In_Elevation)->text(), "120");
  EXPECT_EQ(s->DAT(In_Temperature)->text(), "50");
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->DAT(Pressure_Drop)->text().isEmpty());

  s->COMP(Components)->addItem("F: 4 90 ELL  Qty: 2");
  s->CK(Single_Size)->setChecked(true);
  QTest::mouseClick(s->CMD(Clear_Button), Qt::LeftButton);
  EXPECT_TRUE(s->DAT(Length)->text().isEmpty());
  EXPECT_TRUE(s->DAT_LST(Pipe)->currentText().isEmpty());
  EXPECT_EQ(s->COMP(Components)->count(), 0);
  EXPECT_EQ(s->TB()->tabText(Other_Page), "Other &Data");
  EXPECT_EQ(Get_List_Data(s->LST(Equation)), 4);  // the equation stays
  EXPECT_TRUE(s->CK(Single_Size)->isChecked());
  // The flow was the unknown until now; clearing returns the choice to the outlet pressure, and
  // the underline has to move with it.
  EXPECT_EQ(s->Unknown_Index(), 6);
  EXPECT_TRUE(s->CALC(Out_Pressure)->font().underline());
}

TEST_F(Pipe_Flow_Screen, WhatANewUserHitIsMended) {
  using namespace pf;
  // Switched on before the screen opens, so that its tooltips are set as the screen is built.
  Pref_Options()[3] = 1;  // tooltips shown
  CalcPipeFlow* s = Weymouth_Screen();
  Solve_For(s, Out_Pressure);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const QString solved = s->DAT(Out_Pressure)->text();
  ASSERT_FALSE(solved.isEmpty());

  // Keys that only move the focus leave the results as they are.
  s->activateWindow();
  s->DAT(Length)->setFocus();
  for (auto [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Backtab, Qt::ShiftModifier},
                                std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
    // The key goes to whatever holds the focus, as it would at a keyboard, because each Tab moves
    // it on. The length field stands in when nothing has the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s->DAT(Length), key, modifiers);
    EXPECT_TRUE(s->Results_Shown) << key;
    EXPECT_EQ(s->CMD(0)->text(), "Ca&lculate") << key;
    EXPECT_FALSE(s->DAT(Pressure_Drop)->text().isEmpty()) << key;
  }
  // A number field takes only what the number entry reads: the letter never arrives.
  s->DAT(Length)->setFocus();
  s->DAT(Length)->selectAll();
  // Typed one key at a time over the selected text: the first key replaces it, "a" is refused, and
  // "e" and "%" pass as parts of a number, which leaves "10e0%".
  QTest::keyClicks(s->DAT(Length), "1a0e0%");
  EXPECT_EQ(s->DAT(Length)->text(), "10e0%");
  // A real edit makes the results stale, yet the solved field keeps its value.
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->DAT(Pressure_Drop)->text().isEmpty());
  EXPECT_EQ(s->DAT(Out_Pressure)->text(), solved);
  Set(s, Length, "1000");

  // The choked-flow note goes with the results it belongs to.
  Pref_Options()[1] = 1;  // flow limited to sonic
  Set(s, Flow, "5000000");
  // The outlet pressure is the unknown again here, so the note states the largest flow. When the
  // flow itself is solved for, it states the lowest outlet pressure instead.
  Calculate(s);
  Pref_Options()[1] = 0;
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  ASSERT_FALSE(s->LBL(Notice)->isHidden());
  EXPECT_TRUE(s->LBL(Notice)->text().startsWith("*Choked Flow Present - Max Flow = ")) << s->LBL(Notice)->text().toStdString();
  // A typed digit counts as an edit by the user, which is what takes the results and their note
  // away.
  QTest::keyClicks(s->DAT(Flow), "0");
  EXPECT_TRUE(s->LBL(Notice)->isHidden());
  Set(s, Flow, "100000");

  // A pipe code that the loaded table lacks is refused, never read as its leading 12.
  messenger.Clear();
  Solve_For(s, Flow);
  s->DAT_LST(Pipe)->setEditText("12 STL STD");
  Calculate(s);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Unacceptable Diameter Value...");
  EXPECT_FALSE(s->Results_Shown);

  // "Selected Pipe Sizes:" shows its whole text, and repeats it as its tooltip.
  messenger.Clear();
  s->DAT_LST(Pipe)->setEditText("4 STD");
  Solve_For(s, Pipe);
  Calculate(s);
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  const QString sizes = s->DAT(Selected_Sizes)->text();
  ASSERT_FALSE(sizes.isEmpty());
  EXPECT_EQ(s->DAT(Selected_Sizes)->toolTip(), sizes);
  EXPECT_GE(s->DAT(Selected_Sizes)->minimumWidth(), s->DAT(Selected_Sizes)->fontMetrics().horizontalAdvance(sizes));

  // The designed tooltips and headings.
  EXPECT_EQ(s->LST(Equation)->toolTip(), "Select An Equation From The List");
  EXPECT_EQ(s->LST(Heat_Method)->toolTip(), "Select A Calculation Method From The List");
  EXPECT_EQ(s->LST(Sizing_Group)->toolTip(), "Select A Sizing Group From The List");
  for (int i : {0, 1, 2}) EXPECT_EQ(s->CK(i)->toolTip(), "Check To Select This Option") << i;
  EXPECT_EQ(s->COMP(Components)->toolTip(), "Double Click A Component To Edit Or Use Command Buttons Below To Edit The List");
  EXPECT_EQ(s->LBL(Segment_Heading)->text(), "Segment Data...");
  EXPECT_EQ(s->LBL(Ends_Heading)->text(), "End Conditions...");
  // SetUp resets options 1 and 2 only, so this one is put back by the test that set it.
  Pref_Options()[3] = 0;
}

TEST_F(Pipe_Flow_Screen, HeatTransferRowsFollowTheMethod) {
  using namespace pf;
  CalcPipeFlow* s = Weymouth_Screen();
  // The heat fields that a method needs, with their wording. units13 is compared for method 3
  // alone, the only one here that shows row 13.
  struct Row {
    int method;
    std::vector<int> shown;  // DAT rows 11 to 18 shown
    const char* caption11;
    const char* units13;
  };
  for (const Row& r : {Row{0, {}, "", ""}, Row{1, {11}, "Wall Temperature:", ""},
                       Row{3, {11, 12, 13, 14, 15, 16}, "Ambient Temperature:", "Number Of Pipe Diameters"},
                       Row{4, {11, 12}, "Ambient Temperature:", ""}}) {
    Select(s->LST(Heat_Method), r.method);
    // Goes over all eight rows for each method, so a row left standing from the method before
    // fails as well as one that is missing. No method listed here shows rows 17 and 18.
    for (int i = 11; i <= 18; ++i) {
      const bool shown = std::find(r.shown.begin(), r.shown.end(), i) != r.shown.end();
      EXPECT_EQ(!s->DAT(i)->isHidden(), shown) << r.method << " row " << i;
      EXPECT_EQ(!s->LBL(i)->isHidden(), shown) << r.method << " row " << i;
    }
    if (!r.shown.empty()) {
      EXPECT_EQ(s->LBL(Ambient_Temperature)->text(), r.caption11) << r.method;
      // The ambient temperature has no unit list of its own and borrows the inlet temperature's.
      EXPECT_EQ(s->UNITS(Ambient_Temperature)->text(), s->UNIT_LST(In_Temperature)->currentText()) << r.method;
    }
    EXPECT_EQ(!s->CMD(Picker_Base + Pipe_Conductivity)->isHidden(), r.method == 3) << r.method;
    EXPECT_EQ(!s->UNIT_LST(Insulation_Thickness)->isHidden(), r.method == 3) << r.method;
    if (r.method == 3) {
      EXPECT_EQ(s->UNITS(Influence_Factor)->text(), r.units13);
      EXPECT_EQ(s->UNITS(Insulation_Conductivity)->text(), s->UNIT_LST(Pipe_Conductivity)->currentText());
    }
    if (r.method == 4) {
      EXPECT_EQ(s->UNITS(Insulation_Thickness)->text(), "Btu/Hr-Ft-F");
    }
  }
}

TEST_F(Pipe_Flow_Screen, WindowFitsTheMainWindowsArea) {
  QMainWindow main;
  auto* mdi = new QMdiArea;
  main.setCentralWidget(mdi);
  main.resize(520, 360);
  main.show();
  Set_Main_Window(&main, mdi);
  // Restored far to the right of a small area: the window comes inside it and its screen
  // scrolls; the move happens after the window is shown, not inside a paint.
  const Screen_Entry* e = Find_By_Menu("mnuP", 2);
  // The screen is created by hand and not by Open_Screen, because its stored position must be set
  // between creating and showing it. It is added to open_ at once, so that TearDown closes it if
  // an assertion ends the test early.
  auto* s = static_cast<CalcPipeFlow*>(e->create());
  open_.emplace_back(s);
  Slot_Of(1).Left = 480 * 15.0f;
  Slot_Of(1).Top = 200 * 15.0f;
  Show_Child(s);
  // Still pending straight after showing: the move into the area waits for the event loop, and
  // processEvents lets it happen.
  EXPECT_TRUE(s->First_Paint_Pending);
  QApplication::processEvents();
  EXPECT_FALSE(s->First_Paint_Pending);
  auto* sub = qobject_cast<QMdiSubWindow*>(s->parentWidget());
  ASSERT_TRUE(sub);
  // A sub-window's geometry is relative to the viewport, so the area starts at 0,0 and the two can
  // be compared directly.
  const QRect area(QPoint(0, 0), mdi->viewport()->size());
  EXPECT_TRUE(area.contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y() << " "
                                              << sub->width() << "x" << sub->height();
  auto* scroll = s->findChild<QScrollArea*>();
  ASSERT_TRUE(scroll);
  // The area is smaller than the screen, so at least one of the two bars must have some way to go.
  EXPECT_GT(scroll->verticalScrollBar()->maximum() + scroll->horizontalScrollBar()->maximum(), 0);
  s->Cancel_Pressed = true;
  s->close();
  QApplication::processEvents();
  // The global pointers are cleared before main goes out of scope, or the next screen opened would
  // be given a destroyed window.
  Set_Main_Window(nullptr, nullptr);
}

// The atmosphere is the site's whatever unit a pressure is typed in: the shipped sample asked
// with its pressures typed as their absolute equivalents (beside the new install's 14.732 psia)
// gives the sample's answer.
TEST_F(Pipe_Flow_Screen, AbsolutePressuresAskTheSampleAgain) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  // 60 to 50 psig; Mueller's low-pressure form holds the atmosphere in its coefficient.
  struct Row {
    const char* equation;
    const char* flow;
  };
  for (const Row& r : {Row{"Weymouth", nullptr}, Row{"Mueller - Low Pressure", "74984.671"}}) {
    using namespace pf;
    test::Asked_Both_Ways row{std::string("Weymouth Line - Flow Rate by ") + r.equation,
                              "CalcPipeFlow",
                              {{{Role::LST, Equation}, r.equation}},
                              {{{Role::UNIT_LST, In_Pressure}, "Psi (Abs)"},
                               {{Role::DAT, In_Pressure}, "74.73179"},
                               {{Role::DAT, Out_Pressure}, "64.73179"}},
                              {{Role::DAT, Flow},
                               {Role::DAT, Pressure_Drop},
                               {Role::DAT, Compressibility},
                               {Role::DAT, Line_Volume},
                               {Role::DAT, Velocity}},
                              {},
                              {{Role::DAT, Ave_Pressure}}};
    // A flow is added to the expected fields only when the row gives one, which replaces the
    // sample's answer where another equation is used.
    if (r.flow) row.shown.push_back({{Role::DAT, Flow}, r.flow});
    test::Expect_Same_Answer(row, messenger);
  }
}

}  // namespace
}  // namespace kx
