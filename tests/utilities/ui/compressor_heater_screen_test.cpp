// The Compressor Values and Line Heater screens: their files as engineers' files have them,
// the rows that follow the heater's method and the atmospheric-pressure method, and what
// the reports print for each method.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "gas/engine/calc_zf.h"
#include "gas/gas_test_support.h"
#include "report/ui/report_ui_support.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "utilities/engine/compressor_calc.h"
#include "utilities/engine/line_heater_calc.h"
#include "utilities/engine/well_flow_calc.h"
#include "utilities/screens/calc_compressor.h"
#include "utilities/screens/calc_heater.h"
#include "utilities/screens/calc_well_flow.h"

namespace kx {
namespace {

// Drives the compressor, line heater and well flow screens through their own controls, each test
// in its own temporary folder. The file tests fill one screen, save it and read the file into a
// second screen, so that nothing can pass merely because the first screen still holds it. The
// report tests print to a PDF and search its text. Messages go to the scripted messenger, which
// lets a test show both that a refusal was given and that a good file opened quietly. Open lists
// each screen in open_, and TearDown cancels what is listed there.
class Duty_Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
  }
  // Opened as the Miscellaneous menu entry opens it.
  template <class Screen>
  Screen* Open(int menu_index) {
    return test::Open_Menu_Screen<Screen>(open_, "mnuMisc", menu_index);
  }
  // The text must match a list entry exactly, case included. A failed ASSERT leaves only this
  // helper: the test is marked as failed but runs on with the old selection, so the first failure
  // reported is the one to look at.
  static void Pick(QComboBox* list, const char* text) {
    const int i = list->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
  }
  // Gives the screen a complete gas record without a composition file. The atmospheric-pressure
  // method goes both into the record and through Set_Patm, since the caption and units of the
  // Elevation row follow it. Call this before picking that row's unit: "Feet" is picked under
  // method 3, "Psi (Abs)" under method 11.
  template <class Screen>
  static void Record(Screen* s, std::int16_t patm_method) {
    Gas_Record& g = s->Screen_Gas_Record;
    g.Base_Pressure = 14.73f;
    g.Base_Temperature = 519.67f;
    g.Specific_Gravity = 0.6f;
    g.Specific_Heat_Ratio = 1.3f;
    g.Viscosity = 0.0000069f;
    g.Heating_Value = 1000;
    g.Gas_Prop_File_Name = "None";
    g.Patm_Method = patm_method;
    s->Set_Patm(patm_method);
  }
  // Splits at each CR LF. An empty line counts as a line, so indexes stay true to the file, but
  // text after the last CR LF is dropped: "a\r\nb" gives only "a".
  static std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(bytes.substr(at, end - at));
    return lines;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  // A QPointer becomes null when its screen is deleted, so teardown meets no dangling pointer even
  // if a screen has gone before the test ends.
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Duty_Screens, CompressorFileAsEngineersFilesHaveIt) {
  auto* s = Open<CalcCompressor>(12);
  Record(s, 3);
  Pick(s->LST(comp_duty::Method), "Theoretic (Adiabatic)");
  using namespace comp_duty;
  const std::pair<int, const char*> units[] = {{Flow, "Mcfd"},       {Suction, "Psi"}, {Temperature, "Fahrenheit"},
                                               {Elevation, "Feet"},  {Efficiency, "Decimal"}, {Power, "Hp"},
                                               {Fuel_Rate, "Cfh/hp"}};
  for (const auto& [list, text] : units) Pick(s->UNIT_LST(list), text);
  const char* values[] = {"3500", "150", "300", "50", "0", "0.75", "143", "10"};
  // The row names serve as indexes into the values, with Flow at 0 and Fuel_Rate at 7. Power gets
  // a text too, although it is the unknown; the file is expected to keep that 143.
  for (int i = Flow; i <= Fuel_Rate; ++i) s->DAT(i)->setText(values[i]);
  s->Solve_For_Click(Power);
  const std::string path = dir.File("duty.cmp");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::vector<std::string> lines = Lines(test::Read_Bytes(path));
  // Guards the fixed indexes below, the highest of which is 37 + 13 = 50.
  ASSERT_GE(lines.size(), 57u);
  EXPECT_EQ(lines[0], "KX50_CMP");
  EXPECT_EQ(lines[1], " 102 ");
  EXPECT_EQ(lines[2], " 10 ");
  // These lines are counted from 0, while the failure text gives i + 1, the line number an editor
  // shows.
  for (int i = 3; i < 17; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], " 3 ") << i + 1;
  // Twenty lines from index 17: eleven values (17 to 27), seven units (28 to 34), the index of the
  // unknown (35) and the method code (36). The edits further down rely on these positions. Values
  // lose a leading zero, so 0.75 is stored as .75, while the two integers stand between blanks.
  const std::vector<std::string> inputs(lines.begin() + 17, lines.begin() + 37);
  EXPECT_EQ(inputs, (std::vector<std::string>{"3500", "150", "300", "50", "0", ".75", "143", "10", "0", "0", "0",
                                              "Mcfd", "Psi", "Fahrenheit", "Feet", "Decimal", "Hp", "Cfh/hp", " 6 ",
                                              " 0 "}));

  // Read back: the unknown underlined, the method chosen, no results.
  s->Calculate();
  // The first screen calculates from the same entries, after the save. The empty Ratio on the
  // second screen therefore means that reading a file does not calculate, not that the data was
  // unfit.
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  auto* t = Open<CalcCompressor>(12);
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->Solve_For_Index, Power);
  EXPECT_TRUE(t->CALC(Power)->font().underline());
  EXPECT_EQ(t->LST(Method)->currentText().toStdString(), "Theoretic (Adiabatic)");
  // The file holds .75; the field shows it with three decimals.
  EXPECT_EQ(t->DAT(Efficiency)->text().toStdString(), "0.750");
  EXPECT_TRUE(t->DAT(Ratio)->text().isEmpty());
  // The starred caption stands while no results are shown; the ampersand only marks the shortcut
  // letter.
  EXPECT_EQ(t->CMD(0)->text().toStdString(), "*** Ca&lculate ***");

  // A stored index that solves nothing reads quietly and is refused by Calculate; a method
  // code the list lacks chooses the rule of thumb; an entered atmosphere's unit is chosen
  // after its list was refilled with absolute units.
  std::vector<std::string> odd = lines;
  // Index 3 is the Temperature row, which is an input and cannot be solved for.
  odd[35] = " 3 ";
  odd[36] = " 2 ";
  odd[37 + 13] = " 11 ";  // the record's atmospheric-pressure method
  // The fourth unit line, 28 + 3, belongs to the Elevation row. It names a pressure because the
  // method set above turns that row into an entered atmosphere.
  odd[31] = "Psi (Abs)";
  std::string bytes;
  for (const std::string& l : odd) bytes += l + "\r\n";
  test::Write_Bytes(dir.File("odd.cmp"), bytes);
  ASSERT_TRUE(t->Read_Calc_File(dir.File("odd.cmp")));
  EXPECT_TRUE(messenger.Shown().empty());
  EXPECT_EQ(t->LST(Method)->currentText().toStdString(), "Rule of Thumb");
  EXPECT_EQ(t->LBL(Elevation)->text().toStdString(), "Atm Pressure:");
  EXPECT_EQ(t->UNIT_LST(Elevation)->currentText().toStdString(), "Psi (Abs)");
  t->Calculate();
  EXPECT_EQ(messenger.Last().text, "No Item Selected For Calculation...");
  EXPECT_FALSE(t->Results_Shown);

  // The three constants no control shows are kept as the file gave them, and a file without
  // them gives zeros again.
  std::vector<std::string> constants = lines;
  // Only the first and third constants are changed. The one between them stays 0, so a value that
  // slipped into its neighbour's place would show in the saved triple.
  constants[25] = "1.5";
  constants[27] = "2E+07";
  bytes.clear();
  for (const std::string& l : constants) bytes += l + "\r\n";
  test::Write_Bytes(dir.File("constants.cmp"), bytes);
  ASSERT_TRUE(t->Read_Calc_File(dir.File("constants.cmp")));
  ASSERT_TRUE(t->Save_Calc_File(dir.File("again.cmp")));
  const std::vector<std::string> again = Lines(test::Read_Bytes(dir.File("again.cmp")));
  // The range below ends at begin() + 28, which would run past the end of a shorter file.
  ASSERT_GE(again.size(), 28u);
  EXPECT_EQ((std::vector<std::string>(again.begin() + 25, again.begin() + 28)),
            (std::vector<std::string>{"1.5", "0", "2E+07"}));
  // Read into the same screen, which still holds 1.5 and 2E+07; without a reset on reading, the
  // next save would write them into a file that never had them.
  ASSERT_TRUE(t->Read_Calc_File(path));
  ASSERT_TRUE(t->Save_Calc_File(dir.File("again.cmp")));
  EXPECT_EQ(Lines(test::Read_Bytes(dir.File("again.cmp")))[25], "0");
}

TEST_F(Duty_Screens, HeaterRowsFollowTheMethod) {
  auto* s = Open<CalcHeater>(16);
  using namespace line_heater;
  // isHidden tells whether the row itself was hidden. isVisible would also depend on its parents
  // being on view.
  auto shown = [&](int dat) { return !s->DAT(dat)->isHidden(); };
  s->Clear_All();
  EXPECT_EQ(s->LST(Method)->currentText().toStdString(), "Theoretic (Calculated Enthalpy)");
  EXPECT_FALSE(shown(Enthalpy_In) || shown(Enthalpy_Out) || shown(Joule_Thomson));
  Pick(s->LST(Method), "Theoretic (Entered Enthalpy)");
  EXPECT_TRUE(shown(Enthalpy_In) && shown(Enthalpy_Out) && shown(Joule_Thomson));
  EXPECT_FALSE(s->UNIT_LST(Joule_Thomson)->isHidden());
  EXPECT_EQ(s->LBL(Enthalpy_In)->text().toStdString(), "Enthalpy In:");
  // One list sets the unit for both enthalpies; the Enthalpy Out row has just a label, which must
  // follow it.
  Pick(s->UNIT_LST(Enthalpy_In), "kJ/kg");
  EXPECT_EQ(s->UNITS(Enthalpy_Out)->text().toStdString(), "kJ/kg");
  // Field 8 changes its meaning here, from Enthalpy In to Specific Heat, so its caption and its
  // unit list must both change with the method.
  Pick(s->LST(Method), "Theoretic (Entered Specific Heat)");
  EXPECT_EQ(s->LBL(Specific_Heat)->text().toStdString(), "Specific Heat:");
  EXPECT_GE(s->UNIT_LST(Specific_Heat)->findText("J/kg-K"), 0);
  EXPECT_TRUE(shown(Specific_Heat) && !shown(Enthalpy_Out) && shown(Joule_Thomson));

  // A file keeps the values of the rows its method hides, and the unit of the class its
  // method gives field 8.
  Record(s, 11);
  EXPECT_EQ(s->LBL(Elevation)->text().toStdString(), "Atm Pressure:");
  Pick(s->UNIT_LST(Specific_Heat), "kJ/kg-K");
  for (int i = Flow; i <= Joule_Thomson; ++i) s->DAT(i)->setText(QString::number(i + 1));
  const std::string path = dir.File("heater.htr");
  ASSERT_TRUE(s->Save_Calc_File(path));
  const std::vector<std::string> lines = Lines(test::Read_Bytes(path));
  ASSERT_GE(lines.size(), 58u);
  EXPECT_EQ(lines[0], "KX50_LH");
  EXPECT_EQ(lines[1], " 102 ");
  EXPECT_EQ(lines[27], "11");
  EXPECT_EQ(lines[34], "kJ/kg-K");
  EXPECT_EQ(lines[37], " 2 ");
  auto* t = Open<CalcHeater>(16);
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->UNIT_LST(Specific_Heat)->currentText().toStdString(), "kJ/kg-K");
  EXPECT_EQ(t->LBL(Elevation)->text().toStdString(), "Atm Pressure:");
  // Saves once more under a method that hides the enthalpy rows. The third screen must still find
  // the 10 in its hidden field, or changing the method would cost the user an entry.
  Pick(t->LST(Method), "Theoretic (Calculated Enthalpy)");
  const std::string zero = dir.File("zero.htr");
  ASSERT_TRUE(t->Save_Calc_File(zero));
  auto* u = Open<CalcHeater>(16);
  ASSERT_TRUE(u->Read_Calc_File(zero));
  EXPECT_TRUE(u->DAT(Enthalpy_Out)->isHidden());
  EXPECT_EQ(u->DAT(Enthalpy_Out)->text().toStdString(), "10.000");
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Duty_Screens, HeaterCalculatesFromTheCompositionAndReportsItsReferences) {
  auto* s = Open<CalcHeater>(16);
  Record(s, 11);
  // Set after Record, which names no composition file. The calculated enthalpies need the
  // composition, so one is written to the test's folder and named in the record.
  s->Screen_Gas_Record.ZF_Method = ZF_AGA8_Detail;
  s->Screen_Gas_Record.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0));
  using namespace line_heater;
  Pick(s->LST(Method), "Theoretic (Calculated Enthalpy)");
  const std::pair<int, const char*> units[] = {{Flow, "Cfh"},        {Inlet_Pressure, "Psi"},
                                               {Inlet_Temperature, "Fahrenheit"}, {Elevation, "Psi (Abs)"},
                                               {Rating, "Btu/hr"},   {Efficiency, "Decimal"}};
  for (const auto& [list, text] : units) Pick(s->UNIT_LST(list), text);
  // Inlet and required temperature are both 40, so the rating comes from the cooling of the
  // pressure cut from 600 to 100 alone. Without that effect there would be no duty and the check
  // for a positive rating would fail.
  const std::pair<int, const char*> values[] = {
      {Flow, "100000"},         {Inlet_Pressure, "600"}, {Outlet_Pressure, "100"}, {Inlet_Temperature, "40"},
      {Required_Temperature, "40"}, {Elevation, "14.7"},   {Efficiency, "0.7"}};
  for (const auto& [dat, text] : values) s->DAT(dat)->setText(text);
  s->Solve_For_Click(Rating);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_GT(s->DAT(Rating)->text().toDouble(), 0);
  // The outlet temperature is above the required one by the inlet state's cooling.
  EXPECT_GT(s->DAT(Heater_Outlet_Temperature)->text().split(' ').front().toDouble(), 40);

  const std::string pdf = dir.File("heater.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string with = test::Pdf_Text(pdf);
  EXPECT_NE(with.find("Line Heater Calculation"), std::string::npos);
  EXPECT_NE(with.find("The Heater Rating value was calculated."), std::string::npos);
  EXPECT_NE(with.find("Joule-Thomson Coefficient - American Gas Association, Report No 10"), std::string::npos);
  EXPECT_EQ(with.find("Enthalpy In"), std::string::npos);
  // Both reports go to the same PDF, so the first text is taken before the second print replaces
  // it. With entered enthalpies the Joule-Thomson coefficient is entered too, and its reference
  // must go.
  Pick(s->LST(Method), "Theoretic (Entered Enthalpy)");
  s->Print_Calc();
  const std::string without = test::Pdf_Text(pdf);
  EXPECT_EQ(without.find("Report No 10"), std::string::npos);
  EXPECT_NE(without.find("Enthalpy In"), std::string::npos);
}

// A field left empty prints its label alone: a unit beside no number reads as a value lost.
// The heater's method rows, which take their captions from the method, follow the same rule.
TEST_F(Duty_Screens, AnEmptyValuePrintsWithoutItsUnit) {
  auto* c = Open<CalcCompressor>(12);
  auto* h = Open<CalcHeater>(16);
  Pick(h->LST(line_heater::Method), "Theoretic (Entered Enthalpy)");
  c->DAT(comp_duty::Flow)->clear();
  h->DAT(line_heater::Flow)->clear();
  h->DAT(line_heater::Enthalpy_Out)->clear();
  h->DAT(line_heater::Enthalpy_In)->setText("0.55");
  const std::string pdf = dir.File("empty.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  c->Print_Calc();
  const std::string compressor = test::Pdf_Text(pdf);
  h->Print_Calc();
  const std::string heater = test::Pdf_Text(pdf);
  // Cuts from the first occurrence of the label to the end of its line, or of the text if no line
  // break follows. The substitute for an absent label matches no expectation, so a row that was
  // not printed fails as well.
  auto line_of = [](const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    return at == std::string::npos ? std::string("(missing)") : text.substr(at, text.find('\n', at) - at);
  };
  const std::string unit_8 = h->UNIT_LST(line_heater::Enthalpy_In)->currentText().toStdString();
  EXPECT_EQ(line_of(compressor, "Volumetric Flow Rate:"), "Volumetric Flow Rate:");
  EXPECT_EQ(line_of(heater, "Volumetric Flow Rate:"), "Volumetric Flow Rate:");
  EXPECT_EQ(line_of(heater, "Enthalpy Out:"), "Enthalpy Out:");
  // The filled field is the counterpart: its unit must still print, so dropping units everywhere
  // would not pass.
  EXPECT_EQ(line_of(heater, "Enthalpy In:"), "Enthalpy In: 0.55 " + unit_8);
}

// Files as engineers have them, one of each kind of these Miscellaneous calculators, open
// with their units, decimals, method and notes, and calculate.
TEST_F(Duty_Screens, EngineersFilesOpenAndCalculate) {
  auto fixture = [](const char* name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; };
  auto* c = Open<CalcCompressor>(12);
  ASSERT_TRUE(c->Read_Calc_File(fixture("kx50.cmp")));
  EXPECT_EQ(c->DAT(comp_duty::Flow)->text().toStdString(), "3500");
  // Shown as 0.75, not 0.750 as in the first test, because the number of decimals comes from the
  // file.
  EXPECT_EQ(c->DAT(comp_duty::Efficiency)->text().toStdString(), "0.75");
  EXPECT_EQ(c->UNIT_LST(comp_duty::Flow)->currentText().toStdString(), "Mcfd");
  EXPECT_EQ(c->UNIT_LST(comp_duty::Elevation)->currentText().toStdString(), "Feet");
  EXPECT_EQ(c->LST(comp_duty::Method)->currentText().toStdString(), "Theoretic (Adiabatic)");
  EXPECT_EQ(c->Notes.Notes_Text, "Sized for the winter peak");
  c->Calculate();
  ASSERT_TRUE(c->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(c->DAT(comp_duty::Ratio)->text().toStdString(), "1.911 : 1");  // (300 + 14.7) / (150 + 14.7) at sea level

  auto* h = Open<CalcHeater>(16);
  ASSERT_TRUE(h->Read_Calc_File(fixture("kx50.htr")));
  EXPECT_EQ(h->LST(line_heater::Method)->currentText().toStdString(), "Theoretic (Entered Specific Heat)");
  EXPECT_EQ(h->UNIT_LST(line_heater::Specific_Heat)->currentText().toStdString(), "kJ/kg-K");
  EXPECT_EQ(h->LBL(line_heater::Elevation)->text().toStdString(), "Atm Pressure:");
  EXPECT_EQ(h->UNIT_LST(line_heater::Elevation)->currentText().toStdString(), "Psi (Abs)");
  EXPECT_EQ(h->DAT(line_heater::Specific_Heat)->text().toStdString(), "2.300");
  h->Calculate();
  ASSERT_TRUE(h->Results_Shown) << messenger.Last().text;
  // Stops the test before the next line would dereference a null run.
  ASSERT_NE(h->Kept_Run<Heater_Run>(), nullptr);
  // The run must use the entered atmosphere itself, not one worked out from an elevation.
  EXPECT_FLOAT_EQ(h->Kept_Run<Heater_Run>()->Atm_Pressure, 14.7f);

  auto* w = Open<CalcWellFlow>(14);
  ASSERT_TRUE(w->Read_Calc_File(fixture("kx50.wll")));
  EXPECT_EQ(w->DAT(well::Exponent)->text().toStdString(), "0.85");
  EXPECT_EQ(w->DAT(well::Wells)->text().toStdString(), "2");
  EXPECT_EQ(w->UNIT_LST(well::Elevation)->currentText().toStdString(), "Feet");
  w->Calculate();
  ASSERT_TRUE(w->Results_Shown) << messenger.Last().text;
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

}  // namespace
}  // namespace kx
