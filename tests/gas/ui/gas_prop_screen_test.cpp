// The physical properties screen as a user drives it: a calculation from the menu, values
// entered by hand, the composition adjustment, the gas-property files of every version, the
// real-gas calculation's side file and the report.
#include <QCheckBox>
#include <QFileDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/base/combo_lists.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_prop_calc.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gpa2172.h"
#include "gas/screens/calc_gas_prop.h"
#include "gas_screen_test.h"
#include "tests/report/ui/report_ui_support.h"
#include "tests/support/scripted_dialogs.h"

namespace kx {
namespace {

class Gas_Prop_Screen : public test::Gas_Screen_Test<CalcGasProp, 2> {
 protected:
  void SetUp() override {
    test::Gas_Screen_Test<CalcGasProp, 2>::SetUp();
    Base_Cond_Data base;
    base.Values = {14.696, 60, 0.0000069, 0.6, 1.3, 1000};
    base.Units = {"Psi (Abs)", "Fahrenheit", "Lbm/ft-sec", "Btu/cf"};
    base.Gas_File = "None";
    base.Patm_Method = 3;
    base.ZF_Method = 0;
    base.Real_Gas_Flag = 0;
    test::Write_Bytes(Folders().Ini_Dir + "setbasecond.ini", Base_Cond_Bytes(base));
  }
  // A screen with its method and units chosen.
  CalcGasProp* Methane_Screen() {
    CalcGasProp* s = Open_Screen();
    Select_By_Item_Data(s->LST(gprop::Heating_Method), HV_GPSA_1998);
    Select_List_Text(s->UNIT_LST(gprop::Heating_Value), "Btu/cf");
    Select_List_Text(s->UNIT_LST(gprop::Viscosity), "Micropoise");
    s->DAT(0)->setText("100");
    return s;
  }
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().trimmed().toStdString(); }
};

TEST_F(Gas_Prop_Screen, PureMethaneFromTheMenu) {
  CalcGasProp* s = Open_Screen();
  EXPECT_EQ(s->windowTitle().toStdString().rfind("Physical Properties...", 0), 0u);
  // A first start has no method chosen.
  EXPECT_EQ(s->LST(gprop::Heating_Method)->currentIndex(), -1);
  s->DAT(0)->setText("100");
  EXPECT_EQ(Text(s, 104), "100.000");
  s->Calculate();
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Heating Calculation Method...");

  s = Methane_Screen();
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(Text(s, gprop::Heating_Value), "1010.000");
  EXPECT_EQ(Text(s, gprop::Viscosity), "107.000");
  EXPECT_EQ(Text(s, gprop::Gravity), "0.554");
  // Results are calculated values until their box is checked.
  EXPECT_TRUE(s->DAT(gprop::Heating_Value)->isReadOnly());
  EXPECT_EQ(s->CMD(0)->text(), "Ca&lculate");
}

TEST_F(Gas_Prop_Screen, ValuesEnteredByHandOutlastCalculateAndClear) {
  CalcGasProp* s = Methane_Screen();
  s->Calculate();
  s->CK(gprop::Keep_Heating_Value)->setChecked(true);
  EXPECT_FALSE(s->DAT(gprop::Heating_Value)->isReadOnly());
  s->DAT(gprop::Heating_Value)->setText("999.5");
  s->Calculate();
  EXPECT_EQ(Text(s, gprop::Heating_Value), "999.5");
  EXPECT_EQ(Text(s, gprop::Viscosity), "107.000");
  s->Command_Button(Command::Clear)->click();
  EXPECT_EQ(Text(s, 0), "");
  EXPECT_EQ(Text(s, gprop::Heating_Value), "999.5");  // kept, with its box
  EXPECT_EQ(Text(s, gprop::Viscosity), "");           // a calculated value goes
  EXPECT_TRUE(s->CK(gprop::Keep_Heating_Value)->isChecked());
  EXPECT_EQ(Get_List_Data(s->LST(gprop::Heating_Method)), HV_GPSA_1998);  // the method too
  // Unchecked, the field is a calculated value again.
  s->CK(gprop::Keep_Heating_Value)->setChecked(false);
  EXPECT_TRUE(s->DAT(gprop::Heating_Value)->isReadOnly());
}

TEST_F(Gas_Prop_Screen, ForceCompositionScalesToOneHundred) {
  CalcGasProp* s = Methane_Screen();
  s->DAT(0)->setText("95");
  s->DAT(2)->setText("10");
  EXPECT_EQ(Text(s, 104), "105.000");
  messenger.Answer(Msg_Answer::Yes);
  s->CMD(8)->click();
  EXPECT_EQ(Text(s, 0), "90.476");
  EXPECT_EQ(Text(s, 2), "9.524");
  EXPECT_EQ(Text(s, 1), "");
  EXPECT_EQ(Text(s, 104), "100.000");
}

TEST_F(Gas_Prop_Screen, SavedFileReopensWithEveryInput) {
  CalcGasProp* s = Methane_Screen();
  s->DAT(0)->setText("90.000");
  s->DAT(3)->setText("0");  // a field holding 0 comes back empty, as an empty one does
  s->DAT(21)->setText("10.000");
  s->Calculate();
  s->CK(gprop::Keep_Gravity)->setChecked(true);
  s->DAT(gprop::Gravity)->setText("0.61");
  s->Notes = {"Town gas", "P-11", "A. Engineer", "B. Reviewer", "Line one\r\nLine two"};
  const std::string path = dir.File("files/town.prp");
  ASSERT_TRUE(s->Save_Calc_File(path));

  CalcGasProp* t = Open_Screen();
  ASSERT_TRUE(t->Read_Calc_File(path));
  for (int i = 0; i < 24; ++i) EXPECT_EQ(Text(t, i), i == 3 ? "" : Text(s, i)) << i;
  EXPECT_EQ(Text(t, 104), "100.000");
  EXPECT_EQ(Get_List_Data(t->LST(gprop::Heating_Method)), HV_GPSA_1998);
  EXPECT_EQ(t->UNIT_LST(gprop::Viscosity)->currentText(), "Micropoise");
  EXPECT_TRUE(t->CK(gprop::Keep_Gravity)->isChecked());
  EXPECT_FALSE(t->DAT(gprop::Gravity)->isReadOnly());
  EXPECT_EQ(Text(t, gprop::Gravity), "0.610");
  EXPECT_TRUE(t->DAT(gprop::Heating_Value)->isReadOnly());
  EXPECT_EQ(t->Notes.Notes_Text, "Line one\r\nLine two");
  EXPECT_EQ(t->Notes.Reviewed_By, "B. Reviewer");
  // Not calculated after Open: results follow only a Calculate.
  EXPECT_FALSE(t->Is_Calculated);
  // And the gas engine reads the same file for every other screen.
  auto gas = Gas_Prop_Of(path);
  ASSERT_TRUE(gas && gas->Version == 54);
  EXPECT_FLOAT_EQ(gas->Composition[21], 10);
  EXPECT_FLOAT_EQ(gas->Specific_Gravity, 0.61f);
}

TEST_F(Gas_Prop_Screen, OneDecimalsCountForTheWholeComposition) {
  test::Scripted_Dialogs dialogs;
  dialogs.Answer([](QDialog& d) {
    d.findChild<QComboBox*>("LST")->setEditText("1");
    for (auto* b : d.findChildren<QPushButton*>("CMD"))
      if (b->text() == "&Apply") b->click();
    return d.result();
  });
  CalcGasProp* s = Methane_Screen();
  s->DAT(21)->setText("0");
  QTest::mouseDClick(s->DAT(104), Qt::LeftButton);  // the total's count is the composition's
  EXPECT_EQ(Text(s, 0), "100.0");
  EXPECT_EQ(Text(s, 21), "0.0");
  EXPECT_EQ(Text(s, 2), "");  // an empty component stays empty
  EXPECT_EQ(Text(s, 104), "100.0");
}

TEST_F(Gas_Prop_Screen, SaveWithoutResultsOffersToCalculateFirst) {
  test::Scripted_Dialogs dialogs;
  std::string title;
  const std::string path = dir.File("files/methane.prp");
  auto choose = [&] {
    dialogs.Answer([&](QDialog& d) {
      title = d.windowTitle().toStdString();
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
  };
  CalcGasProp* s = Methane_Screen();
  messenger.Answer(Msg_Answer::Cancel);
  s->Command_Button(Command::Save)->click();
  EXPECT_EQ(messenger.Last().text, "Calculate Results Before Saving...");
  EXPECT_FALSE(std::filesystem::exists(path));

  messenger.Answer(Msg_Answer::Yes);
  choose();
  s->Command_Button(Command::Save)->click();
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_EQ(title, "Pyhsical Properties Calculation Filename...");
  auto gas = Gas_Prop_Of(path);
  ASSERT_TRUE(gas && gas->Version == 54);
  EXPECT_FLOAT_EQ(gas->Heating_Value, 1010);
  EXPECT_EQ(s->windowTitle().toStdString(), "Physical Properties - " + path + "...");
  // With current results nothing is asked.
  messenger.Clear();
  choose();
  s->Command_Button(Command::Save)->click();
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Gas_Prop_Screen, OlderFilesOpen) {
  CalcGasProp* s = Open_Screen();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx53.prp")));
  // One decimals count for the whole composition (4), and five result counts.
  EXPECT_EQ(Text(s, 0), "90.6724");
  EXPECT_EQ(Text(s, 1), "");
  EXPECT_EQ(Text(s, 104), "100.0000");
  // The file's property values stay shown, each with its own decimals count.
  EXPECT_EQ(Text(s, gprop::Heating_Value), "1036.50");
  EXPECT_EQ(Text(s, gprop::Viscosity), "110.2000");
  EXPECT_EQ(Text(s, gprop::Gravity), "0.604");
  // They are not current results: the first change clears all but the one entered by hand.
  s->Clear_Form();
  EXPECT_EQ(Text(s, gprop::Heating_Value), "");
  EXPECT_EQ(Text(s, gprop::Viscosity), "110.2000");
  EXPECT_EQ(Get_List_Data(s->LST(gprop::Heating_Method)), HV_GPSA_1998);
  EXPECT_TRUE(s->CK(gprop::Keep_Viscosity)->isChecked());
  EXPECT_FALSE(s->DAT(gprop::Viscosity)->isReadOnly());
  EXPECT_TRUE(s->CK(gprop::Real_Gas)->isChecked());
  EXPECT_FLOAT_EQ(s->Screen_Gas_Record.Base_Pressure, 14.73f);
  EXPECT_EQ(s->Notes.Project_ID, "P-53");
  EXPECT_EQ(s->Notes.Notes_Text, "First line\r\nSecond line");

  // The oldest: equation order, units by position, the method by name, no boxes, no record.
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.prp")));
  EXPECT_EQ(Text(s, 0), "90.6724");
  EXPECT_EQ(Text(s, 21), "3.1284");
  EXPECT_EQ(Get_List_Data(s->LST(gprop::Heating_Method)), HV_GPA2172_86);  // "gpa 2172"
  EXPECT_EQ(s->UNIT_LST(gprop::Heating_Value)->currentIndex(), 0);
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(s->CK(i)->isChecked()) << i;
  EXPECT_TRUE(s->DAT(gprop::Viscosity)->isReadOnly());
  EXPECT_EQ(s->Notes.Calc_Title, "A KX40 gas");
  EXPECT_EQ(s->Notes.Project_ID, "P-53");  // kept: the file has none
  EXPECT_EQ(s->Notes.Notes_Text, "Only notes");
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// A gas-property file cut short, or naming a unit by a place its list lacks, opens as far as it
// goes and says so; it is not taken as the screen's file, which Save would overwrite with what
// the file did not hold.
TEST_F(Gas_Prop_Screen, DamagedFilesOpenAsFarAsTheyGoAndAreNotTakenAsTheScreensFile) {
  auto lines_of = [](const std::string& path) {
    const std::string bytes = test::Read_Bytes(path);
    std::vector<std::string> lines;
    for (size_t at = 0; at < bytes.size();) {
      const size_t end = bytes.find("\r\n", at);
      lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
      at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
  };
  const std::string current = (std::filesystem::path(KX_TEST_DATA).parent_path() / "gas" / "files" / "CalcGasProp.prp").string();
  struct Case {
    const char* name;
    std::string from;
    size_t kept_lines;   // the lines left, from the first
    int unit_line = -1;  // a line set to " 99 ": the heating value unit's place
  };
  const Case cases[] = {
      {"current, cut in the composition", current, 20},
      {"KX53, cut before the properties", Fixture("kx53.prp"), 35},
      {"KX40, a unit place beyond the list", Fixture("kx40.prp"), 100, 30},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = lines_of(c.from);
    if (c.unit_line >= 0) {
      ASSERT_EQ(lines[static_cast<size_t>(c.unit_line)], " 0 ") << c.name;
      lines[static_cast<size_t>(c.unit_line)] = " 99 ";
    }
    lines.resize(std::min(lines.size(), c.kept_lines));
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    const std::string path = dir.File("files/damaged.prp");
    test::Write_Bytes(path, bytes);
    CalcGasProp* s = Open_Screen();
    ASSERT_TRUE(s->Open_Path(Fixture("kx53.prp"))) << c.name;
    messenger.Clear();
    EXPECT_FALSE(s->Open_Path(path)) << c.name;
    ASSERT_FALSE(messenger.Shown().empty()) << c.name;
    EXPECT_EQ(messenger.Last().text, Damaged_File_Notice(path)) << c.name;
    EXPECT_TRUE(s->Calc_File_Path.empty()) << c.name;
    EXPECT_EQ(Text(s, 0), "90.6724") << c.name;  // what the file holds is read
    s->Cancel_Pressed = true;
  }
}

TEST_F(Gas_Prop_Screen, LastInputsOfTheVersionBeforeAreNotTakenUp) {
  std::filesystem::copy_file(Fixture("kx53.prp"), Folders().Ini_Dir + "CalcGasProp.ini");
  EXPECT_EQ(Text(Open_Screen(), 0), "");
  std::filesystem::copy_file(Fixture("kx40.prp"), Folders().Ini_Dir + "CalcGasProp.ini",
                             std::filesystem::copy_options::overwrite_existing);
  CalcGasProp* s = Open_Screen();
  EXPECT_EQ(Text(s, 0), "90.6724");
  // The current base conditions replace any record of the last inputs.
  EXPECT_FLOAT_EQ(s->Screen_Gas_Record.Base_Pressure, 14.696f);
}

TEST_F(Gas_Prop_Screen, RealGasSideFileLeavesTheScreensOwnFileAlone) {
  CalcGasProp* s = Methane_Screen();
  const QString caption = s->windowTitle();
  s->Screen_Gas_Record.ZF_Method = 1;  // AGA 8 detail reads the composition from a file
  s->CK(gprop::Real_Gas)->setChecked(true);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_TRUE(std::filesystem::exists(CalcGasProp::Temp_File_Path()));
  EXPECT_LT(s->Kept_Run<Gas_Prop_Run>()->Gas_Z, 1);
  EXPECT_GT(std::stod(Text(s, gprop::Heating_Value)), 1010);
  EXPECT_TRUE(s->Calc_File_Path.empty());
  EXPECT_EQ(s->windowTitle(), caption);
}

TEST_F(Gas_Prop_Screen, ReportToPdf) {
  const std::string pdf = dir.File("gasprop.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  CalcGasProp* s = Methane_Screen();
  s->Notes.Calc_Title = "Methane";
  s->Print_Calc();  // before any calculation
  std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Physical Properties Calculation: Methane", "Gas Composition (mole percent)...",
                           "Methane (CH4): 100", "Total %: 100.000", "*** Calculation Not Completed ***",
                           "Heating Value - Gas Processors Suppliers Association, Engineering Data Book,",
                           "Specific Heat Ratio - Gas Processors Association, GPA Standard 2145-09, 2009."})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
  EXPECT_EQ(text.find("Comments:"), std::string::npos);
  // A caption with a trailing blank prints with one colon, like the others.
  EXPECT_NE(text.find("Hexane (C6H14):"), std::string::npos) << text;
  EXPECT_EQ(text.find(": :"), std::string::npos) << text;

  // Real gas by a method without a composition, accepted: the violation line and the
  // compressibilities (ideal here) are printed.
  s->CK(gprop::Real_Gas)->setChecked(true);
  messenger.Answer(Msg_Answer::Yes);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  s->Print_Calc();
  text = test::Pdf_Text(pdf);
  for (const char* line : {"Heating Value: 1010.000 Btu/cf * Real Gas Value", "Specific Gravity: 0.554 * Real Gas Value",
                           "Compressibility Of Gas At Base Conditions: 1.000000", "Base Pressure",
                           "*** At Least One Calculation Violation Was Ignored ***", "Comments:",
                           "The Viscosity Values For Decane, Octane, And Noname Are Not Included"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
  EXPECT_EQ(text.find("*** Calculation Not Completed ***"), std::string::npos);
}

}  // namespace
}  // namespace kx
