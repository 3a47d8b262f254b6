// The orifice meter, cone meter and flow-limiting device screens driven as an engineer drives
// them: each file version opened from its fixture, the controls each method or device offers,
// the first orifice file version with the values it lacks, stations solved, saved and
// reported, and runs that stop early leaving no results and an incomplete report.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "app/frame/share_map.h"
#include "common/globals.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/cone_calc.h"
#include "meters/engine/cone_meter.h"
#include "meters/engine/flow_limit_calc.h"
#include "meters/engine/meter_ranges.h"
#include "meters/engine/orifice_calc.h"
#include "meters/meter_fixture.h"
#include "meters/screens/calc_cone.h"
#include "meters/screens/calc_flow_limit.h"
#include "meters/screens/calc_orifice.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "utilities/screens/select_data.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "support/show_found.h"

namespace kx {
namespace {

// The unnamed namespace gives this helper internal linkage, so the helper of the same name in the
// meter matching tests does not clash with it when both are linked together.
std::string Fixture(const std::string& name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }

// One fixture serves the three screens. It holds what they have in common: a temporary folder for
// the files written, a messenger that records messages and supplies answers, and the list of
// screens to cancel at the end.
class Orifice_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    // Option 2 is off for these tests; the one on published compressibilities turns it on and
    // restores it, since the setting outlives the fixture object.
    Pref_Options()[2] = 0;
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
  }
  // The class and the window name have to agree, because qobject_cast gives null for a screen of
  // another class. The defaults open the orifice meter; a test that loops over all three screens
  // asks for the base class Calc_Screen, which fits each window.
  template <class Screen = CalcOrifice>
  Screen* Open(const char* window = "CalcOrifice") {
    auto* s = qobject_cast<Screen*>(Find_By_Window_Name(window)->create());
    return test::Show_And_Keep(open_, s);
  }
  // findText returns -1 for a text the list does not hold, and setCurrentIndex(-1) then clears the
  // selection without a failure here. A misspelled unit therefore shows up later, in the results.
  static void Pick(QComboBox* list, const char* text) { list->setCurrentIndex(list->findText(QString::fromLatin1(text))); }
  static std::string Text(Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }
  // The 4-inch run of the equation tests, solving the flow.
  void Fill(CalcOrifice* s, int method) {
    // The record has to carry the entered method and the screen has to be told as well: Set_ZF is
    // what shows the two compressibility fields filled below as 11 and 12.
    Gas_Record g = test::Natural_Gas(ZF_Entered);
    g.Patm_Method = 3;
    s->Screen_Gas_Record = g;
    s->Set_ZF(ZF_Entered);
    s->Field_Decimals[9] = s->Field_Decimals[10] = 8;  // the file keeps what the fields show
    // The method decides which tap and tube controls are enabled. Values can still be put into
    // disabled fields by setText, so the same list serves the 1985 method, which takes no tube
    // temperature or expansion.
    Select_By_Item_Data(s->LST(orf::Method), method);
    Pick(s->UNIT_LST(orf::Tube), "Inches");
    // The tube is typed into the list's edit field, so the size need not be one of its entries.
    s->DAT_LST(orf::Tube)->setEditText("4.026");
    // Number 3 is missing because it is the flow, the quantity solved for. It still gets a unit in
    // the next list, which makes the answer come out in Cfh.
    const std::pair<int, const char*> values[] = {{1, "2"},  {2, "100"}, {4, "500"},         {5, "0"},
                                                  {6, "60"}, {7, "68"},  {8, "68"},          {9, "0.00000925"},
                                                  {10, "0.0000062"}, {11, "0.998"}, {12, "0.92"}};
    for (const auto& [dat, text] : values) s->DAT(dat)->setText(QString::fromLatin1(text));
    // Numbers 8 and 10, the tube's reference temperature and expansion, have no entry here: they
    // take the units chosen for the orifice in 7 and 9 and show them as plain labels.
    const std::pair<int, const char*> units[] = {{2, "Inches H2O"}, {3, "Cfh"},        {4, "Psi (Abs)"},
                                                 {6, "Fahrenheit"}, {7, "Fahrenheit"}, {9, "In/in-F"},
                                                 {101, "Ft/sec"}};
    for (const auto& [u, text] : units) Pick(s->UNIT_LST(u), text);
    s->Solve_For_Click(Orifice_Solve_Flow);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Orifice_Screen, EachCurrentFileOpensSolvesAndSavesToTheSameBytes) {
  // The field and value are a spot check that the file reached the right control. The result names
  // the field that must be filled once the run is complete. The control numbers belong to each
  // screen's own set, so every row brings its own.
  struct Case {
    const char* window;
    const char* fixture;
    int field;
    const char* value;
    int result;
    int entered_z;  // shown for the record's method
  };
  for (const Case& c : {Case{"CalcOrifice", "kx51.orf", orf::Pressure, "485.300", orf::Flow, orf::Z_Base},
                        Case{"CalcCone", "kx51.vcm", cone::Coefficient, "0.80", cone::Flow, cone::Z_Base},
                        Case{"CalcFlowLimit", "kx50.lmt", lmt::Bore, "0.2500", lmt::Flow, lmt::Z_Flowing}}) {
    auto* s = Open<Calc_Screen>(c.window);
    ASSERT_TRUE(s->Read_Calc_File(Fixture(c.fixture))) << c.fixture;
    EXPECT_EQ(s->Notes.Calc_Title, "Fixture") << c.fixture;
    EXPECT_EQ(s->Notes.Notes_Text, "A note.") << c.fixture;
    EXPECT_EQ(Text(s, c.field), c.value) << c.fixture;
    EXPECT_EQ(s->Screen_Gas_Record.ZF_Method, ZF_Entered) << c.fixture;
    EXPECT_FALSE(s->DAT(c.entered_z)->isHidden()) << c.fixture;
    const std::string saved = dir.File(std::string("files/") + c.fixture);
    // The save comes before the calculation, so what is compared is the file exactly as it was
    // opened. The fixtures are of the version each screen writes today, which is why their bytes
    // can be expected back unchanged.
    ASSERT_TRUE(s->Save_Calc_File(saved));
    EXPECT_EQ(test::Read_Bytes(saved), test::Read_Bytes(Fixture(c.fixture))) << c.fixture;
    s->Calculate();
    // The message is read only if there is one, so a run that failed silently still gives a usable
    // failure text.
    EXPECT_TRUE(s->Results_Shown) << c.fixture << ": " << (messenger.Shown().empty() ? "" : messenger.Last().text);
    EXPECT_FALSE(Text(s, c.result).empty()) << c.fixture;
  }
  // Checked after the loop, this covers opening, saving and calculating on all three screens.
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// The entered compressibilities go to the meters' block only while the record's method shows
// them: under another method they are none the user typed.
TEST_F(Orifice_Screen, EnteredCompressibilitiesArePublishedOnlyWhileShown) {
  Pref_Options()[2] = 1;
  struct Case {
    const char* window;
    const char* fixture;
    int z_base, z_flowing;
    // Set_ZF is called on the concrete class, so each row supplies a small function that casts to
    // it. The static_cast is unchecked: the window name and the class in a row have to belong
    // together.
    void (*set_zf)(Calc_Screen*, int);
  };
  const Case cases[] = {
      {"CalcOrifice", "kx51.orf", orf::Z_Base, orf::Z_Flowing,
       [](Calc_Screen* s, int code) { static_cast<CalcOrifice*>(s)->Set_ZF(code); }},
      {"CalcCone", "kx51.vcm", cone::Z_Base, cone::Z_Flowing,
       [](Calc_Screen* s, int code) { static_cast<CalcCone*>(s)->Set_ZF(code); }},
      {"CalcFlowLimit", "kx50.lmt", lmt::Z_Base, lmt::Z_Flowing,
       [](Calc_Screen* s, int code) { static_cast<CalcFlowLimit*>(s)->Set_ZF(code); }}};
  for (const Case& c : cases) {
    auto* s = Open<Calc_Screen>(c.window);
    ASSERT_TRUE(s->Read_Calc_File(Fixture(c.fixture))) << c.fixture;
    // The block is looked up by window name and the result is used without a check, so each window
    // in the table needs an entry in the share map.
    const int block = Share_Map(c.window)->block;
    s->DAT(c.z_base)->setText("0.9971");
    s->DAT(c.z_flowing)->setText("0.9123");
    // Leaving the screen is the moment at which its values are published, so the fields have to be
    // filled before this call.
    s->Form_Deactivate();
    EXPECT_EQ(Shared_Values(block)["Z_Base"], "0.9971") << c.window;
    EXPECT_EQ(Shared_Values(block)["Z_Flowing"], "0.9123") << c.window;
    c.set_zf(s, ZF_AGA8_Detail);
    // isVisibleTo answers for the field relative to its screen, so the result does not depend on
    // whether the window itself is on display. The rest of the pass makes sense only if the field
    // is really hidden, hence ASSERT.
    ASSERT_FALSE(s->DAT(c.z_base)->isVisibleTo(s)) << c.window;
    s->Form_Deactivate();
    // The fields may still hold the typed numbers, but they must no longer reach the block. The
    // test does not fix what stands there instead. It also means that a later screen using the
    // same block cannot pass its first check on values left over from this one.
    EXPECT_NE(Shared_Values(block)["Z_Base"], "0.9971") << c.window;
    EXPECT_NE(Shared_Values(block)["Z_Flowing"], "0.9123") << c.window;
    s->Cancel_Pressed = true;
  }
  Pref_Options()[2] = 0;
}

TEST_F(Orifice_Screen, EachMethodOffersItsTapsAndTubeValues) {
  CalcOrifice* s = Open();
  EXPECT_TRUE(s->OPT(Orifice_Flange_Taps)->isChecked()) << "a new screen starts with flange taps";
  EXPECT_TRUE(s->OPT(Orifice_Static_Upstream)->isChecked());
  EXPECT_EQ(s->LBL(orf::Taps_Caption)->text(), "Differential Tap Location:");
  EXPECT_EQ(s->LBL(orf::Static_Tap_Caption)->text(), "Location:");
  struct Case {
    int method;
    bool corner, static_tap, tube;
  };
  // The order of the methods matters. Corner taps can be chosen only under ISO 5167, so that
  // method comes first; the 1985 method then shows that the choice is kept while disabled, and the
  // 1992 method that it is replaced by Flange.
  for (const Case c : {Case{Orifice_ISO_5167, true, false, true}, Case{Orifice_AGA3_1985, false, true, false},
                       Case{Orifice_AGA3_1992, false, true, true}}) {
    // The click is made while ISO 5167 is still selected. Once the 1985 method is set the button
    // is disabled, and click() on a disabled button does nothing.
    if (c.method == Orifice_AGA3_1985) s->OPT(Orifice_Corner_Taps)->click();  // chosen under ISO 5167
    Select_By_Item_Data(s->LST(orf::Method), c.method);
    EXPECT_EQ(s->OPT(Orifice_Corner_Taps)->isEnabled(), c.corner) << c.method;
    for (int opt : {Orifice_Static_Upstream, Orifice_Static_Downstream})
      EXPECT_EQ(s->OPT(opt)->isEnabled(), c.static_tap) << c.method;
    EXPECT_EQ(s->LBL(orf::Static_Tap_Caption)->isEnabled(), c.static_tap) << c.method;
    EXPECT_EQ(s->DAT(orf::Tube_Ref_Temp)->isEnabled(), c.tube) << c.method;
    EXPECT_EQ(s->DAT(orf::Tube_Expansion)->isEnabled(), c.tube) << c.method;
    EXPECT_EQ(s->CMD(orf::Tube_Expansion_Button)->isEnabled(), c.tube) << c.method;
    // A disabled option keeps its selection; the 1992 method selects Flange.
    if (c.method == Orifice_AGA3_1985) {
      EXPECT_TRUE(s->OPT(Orifice_Corner_Taps)->isChecked());
      // The code is read from the selection, not from whether the option is enabled, so a
      // calculation under this method would still be given corner taps.
      EXPECT_EQ(s->Tap_Code(), Orifice_Corner_Taps);
    } else if (c.method == Orifice_AGA3_1992) {
      EXPECT_TRUE(s->OPT(Orifice_Flange_Taps)->isChecked());
      EXPECT_FALSE(s->OPT(Orifice_Corner_Taps)->isChecked());
    }
  }
  // The taps travel in the file as their codes.
  s->OPT(Orifice_Pipe_Taps)->click();
  // The tap type and the static pressure location are separate groups: choosing Downstream leaves
  // Pipe checked, and both are found again after reopening.
  s->OPT(Orifice_Static_Downstream)->click();
  const std::string path = dir.File("files/taps.orf");
  ASSERT_TRUE(s->Save_Calc_File(path));
  // A new screen starts with flange taps and the upstream location, so pipe taps and downstream
  // can only have come from the file.
  CalcOrifice* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_TRUE(t->OPT(Orifice_Pipe_Taps)->isChecked());
  EXPECT_TRUE(t->OPT(Orifice_Static_Downstream)->isChecked());
  EXPECT_FALSE(t->OPT(Orifice_Static_Upstream)->isChecked());
}

TEST_F(Orifice_Screen, ExpansionButtonsPickFromTheThermalExpansionTable) {
  test::Scripted_Dialogs dialogs;
  CalcOrifice* s = Open();
  Select_By_Item_Data(s->LST(orf::Method), Orifice_AGA3_1992);
  // Expansion coefficients are small enough to need eight decimals; with few decimals 0.00000925
  // would be shown as zero.
  s->Field_Decimals[9] = s->Field_Decimals[10] = 8;
  Pick(s->UNIT_LST(orf::Orifice_Expansion), "In/in-F");
  bool locked = false;
  std::string unit_shown;
  // This runs while the dialog is open, inside the button's click. It notes the unit and whether
  // it is locked, then takes the first row by a double click. The notes are checked after the
  // click has returned, when the dialog is no longer there to ask.
  auto pick_first = [&](QDialog& d) {
    auto& p = static_cast<SelectData&>(d);
    unit_shown = p.UNIT_LST()->currentText().toStdString();
    locked = !p.UNIT_LST()->isEnabled();
    emit p.GRD()->cellDoubleClicked(0, 0);
    return p.result();
  };
  // An answer serves one dialog and has to be queued before the click that opens it, so it is
  // given again for the second button.
  dialogs.Answer(pick_first);
  s->CMD(orf::Orifice_Expansion_Button)->click();
  EXPECT_FALSE(locked) << "the orifice's coefficient may come in another unit";
  EXPECT_EQ(unit_shown, "In/in-F");
  const std::string orifice = Text(s, orf::Orifice_Expansion);
  EXPECT_FALSE(orifice.empty());
  // The digits after the point are the length less the point's position less one: for "0.00000925"
  // that is 10 - 1 - 1 = 8. The picked value is thus shown with the field's own decimals.
  EXPECT_EQ(orifice.size() - orifice.find('.') - 1, 8u) << orifice;
  dialogs.Answer(pick_first);
  s->CMD(orf::Tube_Expansion_Button)->click();
  EXPECT_TRUE(locked) << "the tube's coefficient has the orifice's unit";
  EXPECT_FALSE(Text(s, orf::Tube_Expansion).empty());
  // The names also confirm the cast in pick_first, which takes each dialog to be a SelectData
  // without checking.
  EXPECT_EQ(dialogs.Shown(), (std::vector<std::string>{"SelectData", "SelectData"}));
}

TEST_F(Orifice_Screen, FirstFileVersionOpensWithTheValuesItLacks) {
  CalcOrifice* s = Open();
  // These two settings are made before opening to show what the file touches: the atmospheric
  // pressure method has to survive, while the compressibility field has to be hidden because the
  // file brings another method.
  s->Screen_Gas_Record.Patm_Method = 3;
  s->DAT(orf::Z_Base)->setText("0.95");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.orf")));
  EXPECT_EQ(s->DAT_LST(orf::Tube)->currentText().toStdString(), "4.026");
  EXPECT_EQ(Text(s, orf::Orifice_Size), "1.5000");
  EXPECT_EQ(Text(s, orf::Differential), "75.50");
  EXPECT_EQ(Text(s, orf::Orifice_Ref_Temp), "68.0") << "its decimals";
  EXPECT_EQ(Text(s, orf::Tube_Ref_Temp), "68.0") << "the tube's reference temperature is the orifice's";
  EXPECT_EQ(Text(s, orf::Orifice_Expansion), "0.00000925");
  EXPECT_EQ(Text(s, orf::Tube_Expansion), "0.00000620");
  EXPECT_EQ(s->UNIT_LST(orf::Orifice_Expansion)->currentText().toStdString(), "In/in-F");
  // The tube's units are labels that repeat the orifice's unit lists, so after opening the two
  // must agree although the file gives the tube no values of its own.
  EXPECT_EQ(s->UNITS(orf::Tube_Ref_Temp)->text(), s->UNIT_LST(orf::Orifice_Ref_Temp)->currentText());
  EXPECT_EQ(s->UNITS(orf::Tube_Expansion)->text(), s->UNIT_LST(orf::Orifice_Expansion)->currentText());
  EXPECT_EQ(s->Decimals_Of(orf::Tube_Velocity), 1);
  EXPECT_EQ(s->Decimals_Of(orf::Orifice_Velocity), 2);
  EXPECT_TRUE(s->OPT(Orifice_Static_Upstream)->isChecked());
  EXPECT_TRUE(s->OPT(Orifice_Pipe_Taps)->isChecked());
  EXPECT_EQ(s->Solve_For_Index, Orifice_Solve_Flow);
  EXPECT_EQ(s->UNIT_LST(orf::Flow)->currentText().toStdString(), "Mcfd");
  EXPECT_EQ(s->Screen_Gas_Record.ZF_Method, 4) << "the compressibility method's short name";
  EXPECT_EQ(s->Screen_Gas_Record.Patm_Method, 3) << "the rest of the record stays";
  EXPECT_TRUE(s->DAT(orf::Z_Base)->isHidden());
  EXPECT_EQ(s->Notes.Calc_Title, "Station 12 Meter Run");
  EXPECT_EQ(s->Notes.Notes_Text, "Check run replaced in 1994.\r\nSecond line.");
  // Saved as today's version, it reopens to the same file.
  const std::string first = dir.File("first.orf"), second = dir.File("second.orf");
  // The old fixture cannot be the yardstick, because saving turns it into the current version. Two
  // successive saves are compared instead, the second from a screen that knows only the first
  // file.
  ASSERT_TRUE(s->Save_Calc_File(first));
  CalcOrifice* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(first));
  EXPECT_EQ(Text(t, orf::Tube_Ref_Temp), "68.0");
  EXPECT_EQ(Text(t, orf::Orifice_Expansion), "0.00000925");
  ASSERT_TRUE(t->Save_Calc_File(second));
  EXPECT_EQ(test::Read_Bytes(second), test::Read_Bytes(first));
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Orifice_Screen, SolvedStationReportsItsDetailAndReopensWithAnEnteredAtmosphere) {
  const std::string pdf = dir.File("orifice.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  CalcOrifice* s = Open();
  Fill(s, Orifice_AGA3_1992);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->Command_Button(Command::Calculate)->text().toStdString(), "Ca&lculate");
  Orifice_Inputs e = test::Orifice_Run("Q");
  // The screen works out the atmospheric pressure from the record's method, so the direct run
  // takes it from the run that Calculate kept. With the same pressure any difference left lies
  // between the screen and the equation.
  e.Patm = s->Kept_Run<Orifice_Run>()->Atm_Pressure;
  const Orifice_Outcome direct = Eq_AGA3_92(e, test::Boxes());
  // The tolerance covers the rounding of the displayed flow. The detail text below has no such
  // margin and must be identical.
  EXPECT_NEAR(std::stod(Text(s, orf::Flow)), direct.Q, 1);
  EXPECT_EQ(Text(s, orf::Detail), direct.Detail);
  // The text view separates its lines with a line feed alone, so the carriage returns are taken
  // out of the engine's text before comparing.
  EXPECT_EQ(s->Detail_View()->toPlainText(), QString::fromStdString(direct.Detail).remove(QLatin1Char('\r')));
  EXPECT_FALSE(Text(s, orf::Tube_Velocity).empty());
  s->Print_Calc();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Orifice Meter Calculation", "American Gas Association Report No 3 1992",
                           "Differential Tap Location: Flange", "Static Pressure Measurement Location: Upstream",
                           "Reference Temperature For Tube Dimensions", "Composite Orifice Factor (C') = 1128.64",
                           "The Flow Rate value was calculated.",
                           "Meter Equation - American Gas Association, Report No 3, Orifice Metering of"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.find("Violation"), std::string::npos);

  // An entered atmospheric pressure keeps its absolute unit through the file.
  s->Screen_Gas_Record.Patm_Method = 11;
  // Choosing the entered method refills the unit list at Elevation, so the call has to come before
  // "kPa (Abs)" is picked; the other way round the pick could be lost.
  s->Set_Patm(11);
  Pick(s->UNIT_LST(orf::Elevation), "kPa (Abs)");
  s->DAT(orf::Elevation)->setText("101.325");
  const std::string saved = dir.File("files/station.orf");
  ASSERT_TRUE(s->Save_Calc_File(saved));
  CalcOrifice* t = Open();
  ASSERT_TRUE(t->Read_Calc_File(saved));
  EXPECT_EQ(t->LBL(orf::Elevation)->text().toStdString(), "Atm Pressure:");
  EXPECT_EQ(t->UNIT_LST(orf::Elevation)->currentText().toStdString(), "kPa (Abs)");
  EXPECT_EQ(Get_List_Data(t->LST(orf::Method)), Orifice_AGA3_1992);
  EXPECT_EQ(t->Solve_For_Index, Orifice_Solve_Flow);
  EXPECT_TRUE(t->Detail_View()->toPlainText().isEmpty()) << "a file opens without results";
  // The reopened screen calculates from what the file holds, with nothing filled in by the test.
  // That proves the file complete, and not just its fields readable.
  t->Calculate();
  EXPECT_TRUE(t->Results_Shown) << messenger.Last().text;
}

TEST_F(Orifice_Screen, EarlyEndShowsNoResultsAndTheReportSaysSo) {
  const std::string pdf = dir.File("stopped.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  CalcOrifice* s = Open();
  Fill(s, Orifice_AGA3_1985);
  // With the flag at 0 the calculation first asks whether the ideal-gas gravity is acceptable.
  // Answering No ends the run before it has any result.
  s->Screen_Gas_Record.Real_Gas_Flag = 0;
  messenger.Answer(Msg_Answer::No);  // the ideal-gas gravity is not accepted
  s->Calculate();
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(Text(s, orf::Tube_Velocity).empty());
  EXPECT_TRUE(s->Detail_View()->toPlainText().isEmpty());
  messenger.Clear();
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("*** Calculation Not Completed ***"), std::string::npos) << text;
  EXPECT_EQ(text.find("was calculated"), std::string::npos);
  // A range question answered Yes marks the report.
  s->Screen_Gas_Record.Real_Gas_Flag = 1;
  // A bore of 3 inches in a 4.026 inch tube is a ratio of 0.745, against 0.497 for the 2 inch bore
  // that Fill enters. This one raises the range question, and the answer Yes lets the run finish
  // with results.
  s->DAT(orf::Orifice_Size)->setText("3");
  messenger.Answer(Msg_Answer::Yes);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  // Only messages from printing could matter after this point, so the range question is cleared
  // away first.
  messenger.Clear();
  s->Print_Calc();
  EXPECT_NE(test::Pdf_Text(pdf).find("*** At Least One Calculation Violation Was Ignored ***"), std::string::npos);
}

TEST_F(Orifice_Screen, FlowLimitingDeviceSolvedSavedAndReported) {
  const std::string pdf = dir.File("limit.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  auto* s = Open<CalcFlowLimit>("CalcFlowLimit");
  EXPECT_EQ(s->Solve_For_Index, 1) << "the flow at first";
  Gas_Record g = test::Natural_Gas(ZF_Entered);
  g.Patm_Method = 11;
  s->Screen_Gas_Record = g;
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(lmt::Elevation)->text().toStdString(), "Atm Pressure:");
  Pick(s->UNIT_LST(lmt::Elevation), "kPa (Abs)");
  s->DAT(lmt::Elevation)->setText("101.325");
  // Number 1 is left out because it is the flow, which this screen solves for at first. Numbers 5
  // and 6 are the compressibilities at flowing and base conditions; the 0.998 is found again in
  // the report.
  const std::pair<int, const char*> values[] = {{0, "0.5"}, {2, "100"}, {4, "60"}, {5, "0.99"}, {6, "0.998"}};
  for (const auto& [dat, text] : values) s->DAT(dat)->setText(QString::fromLatin1(text));
  for (const auto& [u, text] : {std::pair{0, "Inches"}, std::pair{1, "Mcfh"}, std::pair{2, "Psi"}, std::pair{4, "Fahrenheit"}})
    Pick(s->UNIT_LST(u), text);
  Select_By_Item_Data(s->LST(lmt::Device), 0);
  EXPECT_TRUE(s->DAT(lmt::Plate_Thickness)->isHidden()) << "a sonic nozzle has no plate";
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->UNITS(lmt::Actual_Flow)->text().toStdString(), "Mcfh");
  // The nozzle's flow is kept now, because choosing another device recalculates at once and
  // overwrites the field.
  const double nozzle = std::stod(Text(s, lmt::Flow));
  // A critical orifice of the same bore passes 1 / 1.17^2 of the flow; the device recalculates.
  Select_By_Item_Data(s->LST(lmt::Device), 1);
  EXPECT_FALSE(s->DAT(lmt::Plate_Thickness)->isHidden());
  ASSERT_TRUE(s->Results_Shown);
  // 1.17 squared is 1.3689, so the orifice passes about 0.73 of the nozzle's flow. Multiplying its
  // flow by 1.3689 and dividing by the nozzle's gives 1, within a thousandth for the rounding of
  // both fields.
  EXPECT_NEAR(std::stod(Text(s, lmt::Flow)) * 1.17 * 1.17 / nozzle, 1, 1e-3);
  s->Print_Calc();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Flow Limiting Device Calculation", "Device Type: Critical Orifice",
                           "Compressibility (Base): 0.998", "Maximum Allowable Orifice Plate Thickness: 0.063 Inches",
                           "Device Values - American Gas Association, Report No 7"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.find("Not Completed"), std::string::npos);

  const std::string saved = dir.File("files/limit.lmt");
  ASSERT_TRUE(s->Save_Calc_File(saved));
  auto* t = Open<CalcFlowLimit>("CalcFlowLimit");
  ASSERT_TRUE(t->Read_Calc_File(saved));
  EXPECT_EQ(t->UNIT_LST(lmt::Elevation)->currentText().toStdString(), "kPa (Abs)") << "selected after the method refilled it";
  EXPECT_EQ(Text(t, lmt::Elevation), "101.325");
  // The device returns as its code 1, the critical orifice, although a new screen's choice was
  // never changed by hand.
  EXPECT_EQ(Get_List_Data(t->LST(lmt::Device)), 1);
  EXPECT_FALSE(t->DAT(lmt::Z_Flowing)->isHidden());
  // Clear keeps the record and makes the bore the quantity solved for.
  QTest::mouseClick(t->Command_Button(Command::Clear), Qt::LeftButton);
  // The quantity solved for was the flow, number 1, so the 0 here is a real change made by Clear.
  EXPECT_EQ(t->Solve_For_Index, 0);
  EXPECT_TRUE(Text(t, lmt::Pressure).empty());
  EXPECT_EQ(t->Screen_Gas_Record.Patm_Method, 11);
}

TEST_F(Orifice_Screen, ConeMeterReportAndItsEarlyEnds) {
  const std::string pdf = dir.File("cone.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  auto* s = Open<CalcCone>("CalcCone");
  EXPECT_EQ(s->Solve_For_Index, 1) << "the cone diameter at first";
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx51.vcm")));
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_FALSE(s->Detail_View()->toPlainText().isEmpty());
  s->Print_Calc();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Cone Meter Calculation", "Cone Calculation Method: McCrometer - V-Cone Flowmeters",
                           "Meter Coefficient: 0.80", "Meter Factor: 1.000", "Expansion Factor (Y) = ",
                           "Gas Velocity Through The Cone Throat (At Static Pressure)",
                           "The Flow Rate value was calculated.", "Meter Calculation Method - McCrometer, Lit.#24509-54"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // Another method recalculates: the results shown are never those of a method no longer chosen.
  const std::string v_cone = Text(s, cone::Flow);
  // Nothing calls Calculate here: the selection itself runs the calculation again. The earlier
  // flow was saved as text beforehand, so an unchanged field would be noticed.
  Select_By_Item_Data(s->LST(cone::Method), Cone_Wafer_Cone);
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_NE(Text(s, cone::Flow), v_cone);
  // A cone that no tube of this size holds: its message, no results, an incomplete report.
  s->Solve_For_Click(cone::Cone_Diameter);
  // Now that the cone diameter is solved for, the flow is an input, and one of 1E+09 is beyond any
  // cone in this tube. The results of the previous good run must not remain on the screen.
  s->DAT(cone::Flow)->setText("1E+09");
  s->Calculate();
  EXPECT_FALSE(s->Results_Shown);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_NE(messenger.Last().text.find("A Cone Size Could Not Be Found"), std::string::npos);
  EXPECT_TRUE(Text(s, cone::Tube_Velocity).empty());
  messenger.Clear();
  s->Print_Calc();
  text = test::Pdf_Text(pdf);
  EXPECT_NE(text.find("*** Calculation Not Completed ***"), std::string::npos) << text;
  EXPECT_EQ(text.find("was calculated"), std::string::npos);
  // Clear leaves a meter factor of one and the cone diameter to solve for.
  s->Solve_For_Click(cone::Flow);
  // The flow is made the quantity solved for just before this click, so the index of 1 found
  // afterwards comes from Clear and not from the earlier choice.
  QTest::mouseClick(s->Command_Button(Command::Clear), Qt::LeftButton);
  EXPECT_EQ(Text(s, cone::Meter_Factor), "1.000");
  EXPECT_TRUE(Text(s, cone::Coefficient).empty());
  EXPECT_EQ(s->Solve_For_Index, 1);
}

}  // namespace
}  // namespace kx
