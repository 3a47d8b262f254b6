// The compressibility, thermodynamic-properties, sonic-velocity and Joule-Thomson screens as a
// user drives them: the example gases of AGA Report No. 8 Part 1 (2017) through the
// compressibility and sonic-velocity screens, the stored files of every version, the cases in
// which a screen shows no result, and the reports with results.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "app/frame/controls.h"
#include "common/globals.h"
#include "gas/engine/gas_props_calc.h"
#include "gas/engine/jtt_calc.h"
#include "gas/screens/calc_jttemp.h"
#include "gas/screens/calc_sonic.h"
#include "gas/screens/calc_therm.h"
#include "gas/screens/calc_zfactor.h"
#include "gas_screen_test.h"
#include "report/ui/report_ui_support.h"
#include "support/sample_asked.h"
#include "support/sample_world.h"
#include "tests/gas/gas_test_support.h"

namespace kx {
namespace {

QComboBox* Method_List(Calc_Screen* s) { return qobject_cast<QComboBox*>(Find_Control(s, Role::DAT_LST, avg::Method)); }

Gas_Record Base_Record(const std::string& file) {
  Gas_Record r;
  r.Base_Pressure = 14.73f;
  r.Base_Pressure_Unit = "Psi (Abs)";
  r.Base_Pressure_Factor = 1;
  r.Base_Temperature = 519.67f;
  r.Base_Temperature_Unit = "Fahrenheit";
  r.Viscosity = 0.0000069f;
  r.Viscosity_Unit = "Lbm/ft-sec";
  r.Specific_Gravity = 0.6f;
  r.Specific_Heat_Ratio = 1.3f;
  r.Heating_Value = 1000;
  r.Heating_Value_Unit = "Btu/cf";
  r.Gas_Prop_File_Name = file;
  r.Patm_Method = 3;
  r.ZF_Method = 1;
  return r;
}

void Set_State(Calc_Screen* s, const char* p, const char* p_unit, const char* t, const char* t_unit) {
  Select_Combo_Text(s->UNIT_LST(avg::Pressure), p_unit);
  Select_Combo_Text(s->UNIT_LST(avg::Temperature), t_unit);
  s->DAT(avg::Pressure)->setText(QString::fromLatin1(p));
  s->DAT(avg::Temperature)->setText(QString::fromLatin1(t));
  s->DAT(avg::Elevation)->setText(QStringLiteral("0"));
}

// A file of every version, opened and saved, gives the bytes stored beside the fixtures (the
// program's revision line left out); so does a filled screen of each, an empty unit and the
// last method included, and the same screen reopened. KX_WRITE_SAVED=1 stores the bytes after
// a deliberate change of a layout.
template <class Screen, int Menu_Index>
class Gas_State_Test : public test::Gas_Screen_Test<Screen, Menu_Index> {
 protected:
  void Check_Saved_Bytes(Screen* s, const std::string& name) {
    auto without_revision = [](std::string bytes) {
      const size_t a = bytes.find("\r\n"), b = bytes.find("\r\n", a + 2);
      return a == std::string::npos || b == std::string::npos ? bytes : bytes.erase(a + 2, b - a);
    };
    const std::string saved = this->dir.File("files/" + std::to_string(saves_++) + name);
    ASSERT_TRUE(s->Save_Calc_File(saved)) << name;
    const std::string expected =
        (std::filesystem::path(KX_TEST_DATA).parent_path() / "gas" / "fixtures" / "saved" / name).string();
    if (std::getenv("KX_WRITE_SAVED")) test::Write_Bytes(expected, without_revision(test::Read_Bytes(saved)));
    EXPECT_EQ(without_revision(test::Read_Bytes(saved)), test::Read_Bytes(expected)) << name;
    last_saved_ = saved;
  }
  const std::string& Last_Saved() const { return last_saved_; }
  void Every_Version_Saves(const std::vector<std::string>& fixtures, const std::string& filled) {
    for (const std::string& file : fixtures) {
      Screen* s = this->Open_Screen();
      ASSERT_TRUE(s->Read_Calc_File(this->Fixture(file.c_str()))) << file;
      Check_Saved_Bytes(s, file);
    }
    Screen* s = this->Open_Screen();
    Set_State(s, "250", "Psi", "60", "Fahrenheit");
    s->UNIT_LST(avg::Elevation)->setCurrentIndex(s->UNIT_LST(avg::Elevation)->count() - 1);
    Method_List(s)->setCurrentIndex(Method_List(s)->count() - 1);
    QComboBox* emptied = nullptr;
    for (int list : {100, 103})
      if (QComboBox* u = s->UNIT_LST(list)) {
        emptied = u;
        break;
      }
    const QString start_unit = emptied ? emptied->currentText() : QString();
    if (emptied) emptied->setCurrentIndex(-1);
    s->Notes = {"A title", "P-1", "A. Engineer", "B. Reviewer", "Two\r\nlines"};
    Check_Saved_Bytes(s, filled);
    // Reopened, the unit the file leaves empty is the one a new screen starts at; the rest
    // reads back as saved.
    Screen* t = this->Open_Screen();
    ASSERT_TRUE(t->Read_Calc_File(last_saved_));
    if (emptied) {
      QComboBox* u = t->UNIT_LST(Control_Index(emptied));
      EXPECT_EQ(u->currentText(), start_unit);
      u->setCurrentIndex(-1);
    }
    Check_Saved_Bytes(t, filled);
    EXPECT_TRUE(this->messenger.Shown().empty()) << this->messenger.Last().text;
  }

 private:
  int saves_ = 0;
  std::string last_saved_;
};

using ZFactor_Test = Gas_State_Test<CalcZFactor, 12>;

// AGA Report No. 8 Part 1 (2017), the detail method's compressibility factors of the five
// example gases, shown with six decimals.
TEST_F(ZFactor_Test, TheExampleGasesToThePrintedDigits) {
  CalcZFactor* s = Open_Screen();
  ASSERT_TRUE(Select_Combo_Text(Method_List(s), "American Gas Association Report No 8 1992 - Detailed"));
  s->Field_Decimals[101] = 6;
  struct Row {
    const char* T;
    const char* P;
    const char* Z[5];
  } rows[] = {
      {"273.15", "6", {"0.847589", "0.840933", "0.803397", "0.866943", "0.834033"}},
      {"273.15", "12", {"0.734037", "0.723739", "0.657514", "0.774260", "0.709585"}},
      {"333.15", "12", {"0.888883", "0.884020", "0.852060", "0.909387", "0.877727"}},
  };
  for (int g = 0; g < 5; ++g) {
    s->Screen_Gas_Record = Base_Record(test::Write_Prp(dir, test::Prp_Name("z", g), test::AGA8_Example_Gas(g)));
    for (const Row& r : rows) {
      Set_State(s, r.P, "MPa (Abs)", r.T, "Kelvin");
      s->Calculate();
      ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
      EXPECT_EQ(s->DAT(zfac::Z_Flowing)->text().toStdString(), r.Z[g])
          << "gas " << g << " at " << r.T << " K, " << r.P << " MPa";
    }
  }
  EXPECT_TRUE(messenger.Shown().empty());
  // The report prints the calculated values and no "not completed" line.
  const std::string pdf = dir.File("zfactor.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  Select_Combo_Text(s->UNIT_LST(zfac::Base_Density), "kgm/m3");
  s->Calculate();
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Compressibility Calculation", "Compressibility Factor At Specified Conditions",
                           "Supercompressibility Factor", "Density At Specified Conditions", "kgm/m3",
                           "These values are only valid within the constraints"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(text.find("Not Completed"), std::string::npos);
}

// NX-19 outside its range says so, as it did, and sends the user to the value outside it, the
// pressure or the temperature: the Calculate button kept the focus.
TEST_F(ZFactor_Test, NX19OutsideItsRangeSendsTheUserToTheValue) {
  CalcZFactor* s = Open_Screen();
  s->Screen_Gas_Record = Base_Record(test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0)));
  ASSERT_TRUE(Select_Combo_Text(Method_List(s), "American Gas Association NX19 - Standard"));
  struct Case {
    const char* p;
    const char* t;
    int focus;
  } cases[] = {{"6000", "60", avg::Pressure}, {"500", "300", avg::Temperature}, {"500", "-60", avg::Temperature}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.p) + " psig, " + c.t + " F");
    Set_State(s, c.p, "Psi", c.t, "Fahrenheit");
    messenger.Clear();
    s->Calculate();
    EXPECT_FALSE(s->Results_Shown);
    ASSERT_FALSE(messenger.Shown().empty());
    EXPECT_EQ(messenger.Last().text, "Pressure Or Temperature Out Of Range...");
    EXPECT_EQ(s->focusWidget(), s->DAT(c.focus));
  }
  Set_State(s, "500", "Psi", "60", "Fahrenheit");
  s->Calculate();
  EXPECT_TRUE(s->Results_Shown) << messenger.Last().text;
}

TEST_F(ZFactor_Test, OlderFilesKeepTheGasRecord) {
  CalcZFactor* s = Open_Screen();
  s->Screen_Gas_Record = Base_Record("None");
  s->Notes.Project_ID = "P-7";
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx40.zfr")));
  EXPECT_EQ(s->DAT(avg::Pressure)->text().toStdString(), "250.000");
  EXPECT_EQ(s->DAT(avg::Temperature)->text().toStdString(), "60.0");
  EXPECT_EQ(s->DAT(avg::Elevation)->text().toStdString(), "1000");
  EXPECT_EQ(Method_List(s)->currentText(), "American Gas Association NX19 - Standard");
  EXPECT_EQ(s->UNITS(zfac::Flowing_Density)->text(), "Lbm/cf");
  EXPECT_EQ(s->Notes.Calc_Title, "Storage Field Sample");
  EXPECT_EQ(s->Notes.Notes_Text, "Taken from the well head gauge.");
  EXPECT_TRUE(s->Notes.Project_ID.empty());
  EXPECT_EQ(s->Screen_Gas_Record, Base_Record("None"));
  // The oldest keeps decimals and title.
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx20.zfr")));
  EXPECT_EQ(s->DAT(avg::Pressure)->text().toStdString(), "300.000");
  EXPECT_EQ(Method_List(s)->currentText(), "Gas Processors Suppliers Association");
  EXPECT_EQ(s->Notes.Calc_Title, "Storage Field Sample");
  s->Calculate();
  EXPECT_TRUE(s->Results_Shown) << messenger.Last().text;
}

TEST_F(ZFactor_Test, EveryVersionSavesTheSameBytes) { Every_Version_Saves({"kx40.zfr", "kx20.zfr"}, "filled.zfr"); }

using Sonic_Test = Gas_State_Test<CalcSonic, 14>;

// AGA Report No. 8 Part 1 (2017), the speeds of sound of the five example gases by the detail
// equation. The report's table rests on other ideal-gas heat capacities than those of AGA
// Report No. 10 used here; the two agree to 3E-5 of the speed.
TEST_F(Sonic_Test, TheExampleGasesThroughTheScreen) {
  CalcSonic* s = Open_Screen();
  ASSERT_TRUE(Select_Combo_Text(Method_List(s), "American Gas Association Report 10 - 2003"));
  ASSERT_TRUE(Select_Combo_Text(s->UNIT_LST(sonic::Velocity), "Meters/sec"));
  struct Row {
    const char* T;
    const char* P;
    double W[5];
  } rows[] = {
      {"273.15", "5", {399.337, 388.304, 366.146, 384.553, 364.887}},
      {"333.15", "10", {458.970, 446.925, 423.389, 442.197, 420.294}},
  };
  for (int g = 0; g < 5; ++g) {
    s->Screen_Gas_Record = Base_Record(test::Write_Prp(dir, test::Prp_Name("w", g), test::AGA8_Example_Gas(g)));
    for (const Row& r : rows) {
      Set_State(s, r.P, "MPa (Abs)", r.T, "Kelvin");
      s->Calculate();
      ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
      EXPECT_NEAR(s->DAT(sonic::Velocity)->text().toDouble(), r.W[g], r.W[g] * 3e-5)
          << "gas " << g << " at " << r.T << " K";
      EXPECT_NE(s->Other_Values.find("Compressibility Factor = "), std::string::npos);
    }
  }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
  const std::string pdf = dir.File("sonic.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Sonic Velocity Calculation", "Sonic Velocity", "Meters/sec", "Isentropic Exponent",
                           "Report No 10, Speed Of Sound"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(Sonic_Test, EveryVersionSavesTheSameBytes) { Every_Version_Saves({"kx50.sos"}, "filled.sos"); }

TEST_F(Sonic_Test, NoVelocityWithoutAMethodAndTheOldMethodText) {
  CalcSonic* s = Open_Screen();
  s->Screen_Gas_Record = Base_Record("None");
  Set_State(s, "100", "Psi", "60", "Fahrenheit");
  EXPECT_EQ(Method_List(s)->currentIndex(), -1);
  s->Calculate();
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->DAT(sonic::Velocity)->text().isEmpty());
  EXPECT_EQ(messenger.Last().text, "No Calculation Method Selected - Select One From The List...");
  // The ideal-gas formula needs no pressure: its rows are disabled.
  ASSERT_TRUE(Select_Combo_Text(Method_List(s), "Gas Processors Suppliers Association"));
  EXPECT_FALSE(s->DAT(avg::Pressure)->isEnabled());
  s->Calculate();
  EXPECT_TRUE(s->Results_Shown) << messenger.Last().text;
  // An older file's method text selects AGA Report No. 10 and enables the rows again.
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.sos")));
  EXPECT_EQ(Method_List(s)->currentText(), "American Gas Association Report 10 - 2003");
  EXPECT_TRUE(s->DAT(avg::Pressure)->isEnabled());
  EXPECT_EQ(s->UNIT_LST(sonic::Velocity)->currentText(), "Meters/sec");
  EXPECT_EQ(s->DAT(avg::Pressure)->text().toStdString(), "250.000");
  EXPECT_EQ(s->Notes.Calc_Title, "Compressor Suction");
}

// Share group 9: the seven texts a compressibility screen publishes are taken by a sonic
// velocity screen opened while it is open; a method text the list lacks selects its first.
TEST_F(Sonic_Test, TakesTheGasStateOfAnOpenCompressibilityScreen) {
  Pref_Options()[2] = 1;
  const Screen_Entry* e = Find_By_Menu("mnugp", 12);
  ASSERT_TRUE(e && e->create);
  auto* z = static_cast<CalcZFactor*>(e->create());
  Show_Child(z);
  QApplication::processEvents();
  ASSERT_TRUE(Select_Combo_Text(Method_List(z), "American Gas Association Report No 8 1992 - Detailed"));
  Set_State(z, "350", "Psi", "45", "Fahrenheit");
  z->DAT(avg::Elevation)->setText(QStringLiteral("1200"));
  z->Form_Deactivate();
  CalcSonic* s = Open_Screen();
  EXPECT_EQ(s->DAT(avg::Pressure)->text().toStdString(), "350");
  EXPECT_EQ(s->DAT(avg::Temperature)->text().toStdString(), "45");
  EXPECT_EQ(s->DAT(avg::Elevation)->text().toStdString(), "1200");
  EXPECT_EQ(Method_List(s)->currentText(), "American Gas Association Report 10 - 2003");
  z->Cancel_Pressed = true;
  z->close();
  QApplication::processEvents();
  Pref_Options()[2] = 0;
}

using Therm_Test = Gas_State_Test<CalcTherm, 4>;

TEST_F(Therm_Test, EveryVersionSavesTheSameBytes) { Every_Version_Saves({}, "filled.thm"); }

TEST_F(Therm_Test, NoResultsWhenThePropertiesFail) {
  CalcTherm* s = Open_Screen();
  Set_State(s, "1000", "Psi", "60", "Fahrenheit");
  // No method selected: said, not zeros.
  s->Screen_Gas_Record = Base_Record(test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0)));
  s->Calculate();
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->DAT(therm::Enthalpy)->text().isEmpty());
  EXPECT_EQ(messenger.Last().text, "No Calculation Method Selected - Select One From The List...");
  ASSERT_TRUE(Select_Combo_Text(Method_List(s), "American Gas Association Report 10 - 2003"));
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_FALSE(s->DAT(therm::Heat_Capacity_P)->text().isEmpty());
  const std::string pdf = dir.File("therm.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Thermodynamic Properties Calculation", "Real Gas Constant Pressure Specific Heat Capacity",
                           "Joule-Thomson Coefficient", "Comments:"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // A state too cold for the method: refused on the temperature, which takes the focus.
  Set_State(s, "808.59", "Psi", "-180.10", "Fahrenheit");
  s->DAT(avg::Elevation)->setText(QStringLiteral("1.18"));
  messenger.Clear();
  s->Calculate();
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->DAT(therm::Enthalpy)->text().isEmpty());
  EXPECT_EQ(messenger.Last().text, "The Temperature Value Is Outside The Limits Of The Calculation Method...");
  EXPECT_EQ(s->focusWidget(), s->DAT(avg::Temperature));
  Set_State(s, "1000", "Psi", "60", "Fahrenheit");
  // An unreadable gas-property file with a compressibility method that needs none.
  s->Screen_Gas_Record.ZF_Method = 8;
  s->Screen_Gas_Record.Gas_Prop_File_Name = dir.File("gone.prp");
  messenger.Clear();
  s->Calculate();
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_TRUE(s->DAT(therm::Enthalpy)->text().isEmpty());
  EXPECT_TRUE(s->Other_Values.empty());
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_NE(messenger.Last().text.find("Error Reading Gas Properties File"), std::string::npos);
}

using JTT_Test = Gas_State_Test<CalcJTTemp, 29>;

// Its menu entry is hidden: start-up reopening replays it by the form number.
TEST_F(JTT_Test, ReopensByItsFormNumber) {
  std::vector<std::pair<std::string, int>> replayed;
  Set_Menu_Command_Runner([&](const std::string& a, int i) { replayed.emplace_back(a, i); });
  Open_Form_By_Number(75);
  Set_Menu_Command_Runner(nullptr);
  EXPECT_EQ(replayed, (std::vector<std::pair<std::string, int>>{{"mnugp", 29}}));
  Open_Screen();
  EXPECT_TRUE(messenger.Shown().empty());
}
// A stored file with entered atmospheric pressures: both third rows become atmospheric
// pressures in the file's unit, and the first temperature is the quantity solved for.
TEST_F(JTT_Test, TheStoredFileWithEnteredAtmospheres) {
  CalcJTTemp* s = Open_Screen();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.jjt")));
  EXPECT_EQ(s->Solve_For_Index, 2);
  EXPECT_EQ(s->LBL(jtt::Elevation1)->text(), "Atm Pressure 1:");
  EXPECT_EQ(s->LBL(jtt::Elevation2)->text(), "Atm Pressure 2:");
  EXPECT_EQ(s->UNIT_LST(jtt::Elevation1)->currentText(), "Psi (Abs)");
  EXPECT_EQ(s->UNITS(jtt::Elevation2)->text(), "Psi (Abs)");
  EXPECT_EQ(s->DAT(jtt::Coefficient)->text().toStdString(), "0.06500");
  EXPECT_EQ(s->DAT(jtt::Temperature2)->text().toStdString(), "0.0");  // an empty field is stored and read as 0
  EXPECT_EQ(s->Notes.Calc_Title, "Station Heater Sizing");
  s->DAT(jtt::Temperature2)->setText(QStringLiteral("40"));
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_EQ(s->DAT(jtt::Temperature1)->text().toStdString(), "88.8");  // 40 + 0.065 x 750, one decimal
}

TEST_F(JTT_Test, EveryVersionSavesTheSameBytes) {
  CalcJTTemp* s = Open_Screen();
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.jjt")));
  Check_Saved_Bytes(s, "kx50.jjt");
  // Filled, each unit list at its last entry and the first pressure solved for; reopened,
  // the same bytes again.
  CalcJTTemp* t = Open_Screen();
  for (int list = 0; list <= 4; ++list) t->UNIT_LST(list)->setCurrentIndex(t->UNIT_LST(list)->count() - 1);
  for (int i = 0; i <= 6; ++i) t->DAT(i)->setText(QString::number(10 + i));
  t->Solve_For_Click(jtt::Pressure1);
  t->Notes = {"A title", "P-1", "A. Engineer", "B. Reviewer", "Two\r\nlines"};
  Check_Saved_Bytes(t, "filled.jjt");
  CalcJTTemp* u = Open_Screen();
  ASSERT_TRUE(u->Read_Calc_File(Last_Saved()));
  Check_Saved_Bytes(u, "filled.jjt");
  EXPECT_EQ(u->Solve_For_Index, 1);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(JTT_Test, CoefficientOfTheGasThenTheOutletTemperature) {
  CalcJTTemp* s = Open_Screen();
  EXPECT_EQ(s->Solve_For_Index, 5);
  s->Screen_Gas_Record = Base_Record(test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0)));
  Select_Combo_Text(s->UNIT_LST(jtt::Pressure1), "Psi");
  Select_Combo_Text(s->UNIT_LST(jtt::Pressure2), "Psi");
  Select_Combo_Text(s->UNIT_LST(jtt::Temperature1), "Fahrenheit");
  const char* texts[] = {"", "800", "60", "0", "60", "", "0"};
  for (int i = 0; i < 7; ++i) s->DAT(i)->setText(QString::fromLatin1(texts[i]));
  s->Field_Decimals[0] = 5;
  s->CMD(jtt::Coefficient_Button)->click();
  ASSERT_FALSE(s->DAT(jtt::Coefficient)->text().isEmpty()) << messenger.Last().text;
  const double mu = s->DAT(jtt::Coefficient)->text().toDouble();
  EXPECT_GT(mu, 0.04);  // a lean natural gas near 0.06 F/psi at these conditions
  EXPECT_LT(mu, 0.09);
  EXPECT_EQ(s->Coefficient_Source.rfind("AGA 8 Detail", 0), 0u) << s->Coefficient_Source;
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_NEAR(s->DAT(jtt::Temperature2)->text().toDouble(), 60 - mu * 740, 0.01);
  const std::string pdf = dir.File("jtt.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  s->Print_Calc();
  const std::string text = test::Pdf_Text(pdf);
  for (const char* line : {"Joule-Thompson Temperature Calculation", "First Conditions...", "Second Conditions...",
                           "Coefficient Source", "AGA 8 Detail", "The Second Temperature value was calculated."})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // A coefficient typed over the calculated one is the user's own.
  QTest::keyClicks(s->DAT(jtt::Coefficient), "1");
  EXPECT_TRUE(s->Coefficient_Source.empty());
}

// The atmosphere is the site's whatever unit a pressure is typed in: the shipped sample asked
// with its pressures typed as their absolute equivalents (beside the new install's 14.732 psia)
// gives the sample's answer.
TEST_F(ZFactor_Test, AbsolutePressuresAskTheSampleAgain) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  // 500 psig: NX-19 works in gauge pressure, against the site's atmosphere also where the
  // pressure is typed absolute.
  struct Row {
    const char* method;
    const char* zf;
  };
  for (const Row& r : {Row{"American Gas Association NX19 - Standard", "0.9288"},
                       Row{"American Gas Association NX19 - Analysis", "0.9286"}}) {
    const test::Asked_Both_Ways row{
        r.method,
        "CalcZFactor",
        {{{Role::DAT_LST, avg::Method}, r.method}},
        {{{Role::UNIT_LST, avg::Pressure}, "Psi (Abs)"}, {{Role::DAT, avg::Pressure}, "514.73179"}},
        {{Role::DAT, zfac::Z_Base},
         {Role::DAT, zfac::Z_Flowing},
         {Role::DAT, zfac::Supercompressibility},
         {Role::DAT, zfac::Base_Density},
         {Role::DAT, zfac::Flowing_Density}},
        {{{Role::DAT, zfac::Z_Flowing}, r.zf}}};
    test::Expect_Same_Answer(row, this->messenger);
  }
}

}  // namespace
}  // namespace kx
