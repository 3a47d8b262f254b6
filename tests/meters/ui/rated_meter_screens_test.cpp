// The diaphragm and rotary meter screens and the meter picker, driven as an engineer drives
// them: each file opened from its fixture and calculated, a round trip through Save, the "?"
// picker's cascade and its remembered choice, the "i" warning for a typed code, the entered
// atmospheric pressure's unit surviving a reopen, and each report printed to PDF.
#include "meters/screens/rated_meter_screens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <string>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "meters/engine/pulse_calc.h"
#include "meters/engine/rated_meter_calc.h"
#include "meters/engine/rated_meters.h"
#include "meters/engine/ultrasonic_calc.h"
#include "meters/screens/select_meter.h"
#include "report/ui/report_ui_support.h"
#include "support/comma_locale.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

std::string Fixture(const std::string& name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }

Meter_Record Meter(const char* code, const char* maker, const char* model, int type, float capacity,
                   const char* size = "") {
  Meter_Record m;
  m.code.Set_Plain(code);
  m.manufacturer.Set_Plain(maker);
  m.model.Set_Plain(model);
  m.size.Set_Plain(size);
  m.type = static_cast<std::int16_t>(type);
  m.max_capacity = capacity;
  m.c_units.Set_Plain("Cfh");
  m.rated_differential = 2.0f;
  m.frictional_loss = 0.5f;
  m.dl_units.Set_Plain("Inches H2O");
  m.rated_pressure = 0.25f;
  m.max_pressure = 175;
  m.p_units.Set_Plain("Psi");
  m.rated_temperature = 60;
  m.t_units.Set_Plain("Fahrenheit");
  m.rated_z = 1;
  m.rated_sg = 0.6f;
  m.rated_patm = 14.48f;
  m.rated_pb = 14.73f;
  m.patm_pb_units.Set_Plain("Psi");
  m.rated_tb = 60;
  m.tb_units.Set_Plain("Fahrenheit");
  m.display = 1;
  return m;
}

class Rated_Meter_Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    auto& t = Prop_Tables();
    t.meter = {Meter_Record{},
               Meter("DIA-425", "Acme", "D425", Meter_Diaphragm, 425),
               Meter("ROT-3M", "Acme", "R3", Meter_Rotary, 3000),
               Meter("ROT-5M", "Beta", "R5", Meter_Rotary, 5000),
               Meter("USM-8", "Beta", "U", Meter_UltraSonic, 0, "8"),
               Meter("USM-6", "Beta", "U", Meter_UltraSonic, 0, "6"),
               Meter("TRB-4", "Acme", "T4", Meter_Turbine, 18000),
               Meter("PLS-10", "Acme", "P10", Meter_Pulse, 0)};
    t.meter[6].min_capacity = 900;
    t.meter[7].meter_factor = 10;
    t.meter[7].f_units.Set_Plain("Mcf");
    t.meter[5].inside_dia = 7.981f;
    t.meter[5].ds_units.Set_Plain("Inches");
    t.meter[5].max_velocity = 30;
    t.meter[5].v_units.Set_Plain("Meters/sec");
    t.meter_count = 7;
    t.meter_loaded = true;
    Install_Equip_Source();
    Build_Meter_Lists();
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }
  template <class Screen = Rated_Meter_Screen>
  Screen* Open(const char* window) {
    auto* s = qobject_cast<Screen*>(Find_By_Window_Name(window)->create());
    return test::Show_And_Keep(open_, s);
  }
  // A file read: the rotary file keeps no entered compressibilities, which are typed again.
  Calc_Screen* Read(const char* window, const char* fixture) {
    Calc_Screen* s = Open<Calc_Screen>(window);
    EXPECT_TRUE(s->Read_Calc_File(Fixture(fixture))) << fixture;
    for (int dat : {8, 9})
      if (s->DAT(dat) && s->DAT(dat)->text().isEmpty()) s->DAT(dat)->setText(QStringLiteral("1"));
    return s;
  }
  static QComboBox* Codes(Calc_Screen* s, int index = 0) {
    return qobject_cast<QComboBox*>(Find_Control(s, Role::DAT_LST, index));
  }
  static double Value(Calc_Screen* s, int dat) { return Text_To_Value(s->DAT(dat)->text().toStdString()); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Rated_Meter_Screens, EachFileOpensFromItsFixtureSolvesAndSavesTheSameBytes) {
  struct Case {
    const char* window;
    const char* fixture;
    const char* code;
    int solved;
    double expected;
    int elevation_row;
  };
  // The diaphragm file solves the inlet pressure of its rated capacity; the rotary file the
  // flow of its 3000 cfh meter at 50 psig over 14.48 psia (rated at 14.73 psia); the turbine
  // file the inlet pressure at which 90,000 cfh is its 18,000 cfh capacity; the pulse file the
  // volume of 250 pulses at 25 pulses per Mcf and 114.73 psia.
  using namespace rated;
  const Case cases[] = {
      {"CalcMeter", "kx50.dpm", "DIA-425", Inlet_Pressure, 0.25, Elevation},
      {"CalcRotary", "kx50.rtm", "ROT-3M", Flow, 3000 * (50 + 14.48) / 14.73, Elevation},
      {"CalcTurbine", "kx50.tbm", "TRB-4", Inlet_Pressure, 90000 * 14.73 / 18000 - 14.48, Elevation},
      {"CalcPulse", "kx50.pls", "PLS-10", pulse::Volume, 114.73 / 14.73 * 250 / 25, pulse::Elevation}};
  for (const Case& c : cases) {
    Calc_Screen* s = Open<Calc_Screen>(c.window);
    ASSERT_TRUE(s->Read_Calc_File(Fixture(c.fixture))) << c.fixture;
    // The rotary file keeps no entered compressibilities: they are typed again.
    if (s->DAT(rated::Z_Base)) {
      EXPECT_EQ(s->DAT(rated::Z_Base)->text().isEmpty(), std::string(c.window) == "CalcRotary");
      for (int dat : {rated::Z_Base, rated::Z_Flowing}) s->DAT(dat)->setText(QStringLiteral("1"));
    }
    EXPECT_EQ(Codes(s)->currentText().toStdString(), c.code);
    if (c.elevation_row == rated::Elevation) {
      EXPECT_EQ(s->LBL(rated::Elevation)->text().toStdString(), "Atm Pressure:");
      // The entered atmospheric pressure's unit comes back into the list the method refilled.
      EXPECT_EQ(s->UNIT_LST(rated::Elevation)->currentText().toStdString(), "Psi (Abs)");
    }
    EXPECT_EQ(s->Solve_For_Index, c.solved);
    EXPECT_EQ(s->Notes.Project_ID, "P-30");
    s->Calculate();
    ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
    EXPECT_NEAR(Value(s, c.solved), c.expected, c.expected * 0.002) << c.window;
    const std::string first = dir.File(std::string("first.") + s->Spec().extension);
    const std::string second = dir.File(std::string("second.") + s->Spec().extension);
    ASSERT_TRUE(s->Save_Calc_File(first));
    Calc_Screen* t = Open<Calc_Screen>(c.window);
    ASSERT_TRUE(t->Read_Calc_File(first));
    ASSERT_TRUE(t->Save_Calc_File(second));
    EXPECT_EQ(test::Read_Bytes(second), test::Read_Bytes(first));
  }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// Clear empties the conditions but leaves the entered compressibilities: they belong to the
// record's method, not to the case.
TEST_F(Rated_Meter_Screens, ClearKeepsTheEnteredCompressibilities) {
  const std::pair<const char*, int> screens[] = {
      {"CalcMeter", rated::Temperature}, {"CalcRotary", rated::Temperature},
      {"CalcTurbine", rated::Temperature}, {"CalcPulse", pulse::Temperature}};
  for (const auto& [window, temperature] : screens) {
    Calc_Screen* s = Open<Calc_Screen>(window);
    const int z_base = std::string(window) == "CalcPulse" ? pulse::Z_Base : rated::Z_Base;
    const int z_flowing = std::string(window) == "CalcPulse" ? pulse::Z_Flowing : rated::Z_Flowing;
    s->DAT(z_base)->setText(QStringLiteral("0.998"));
    s->DAT(z_flowing)->setText(QStringLiteral("0.985"));
    s->DAT(temperature)->setText(QStringLiteral("60"));
    s->Command_Button(Command::Clear)->click();
    EXPECT_EQ(s->DAT(z_base)->text().toStdString(), "0.998") << window;
    EXPECT_EQ(s->DAT(z_flowing)->text().toStdString(), "0.985") << window;
    EXPECT_TRUE(s->DAT(temperature)->text().isEmpty()) << window;
  }
}

TEST_F(Rated_Meter_Screens, APickedMeterFillsTheCodeAndATypedUnknownCodeHasNoData) {
  auto* s = static_cast<Rated_Meter_Screen*>(Read("CalcRotary", "kx50.rtm"));
  // The picker opens on the current code's row and lists the rotary styles of its model.
  dialogs.Answer([](QDialog& d) {
    auto& p = static_cast<SelectMeter&>(d);
    EXPECT_EQ(p.windowTitle().toStdString(), "Meter Selection...");
    EXPECT_EQ(p.LST(smtr::Maker_List)->currentText().toStdString(), "Acme");
    EXPECT_EQ(p.LST(smtr::Style_List)->currentText().toStdString(), "Rotary");
    EXPECT_EQ(p.LST(smtr::Code_List)->currentText().toStdString(), "ROT-3M");
    EXPECT_TRUE(p.LST(smtr::Size_List)->isHidden());  // a size row only for ultrasonic meters
    const int beta = p.LST(smtr::Maker_List)->findText("Beta");
    p.LST(smtr::Maker_List)->setCurrentIndex(beta);
    emit p.LST(smtr::Maker_List)->activated(beta);
    const int style = p.LST(smtr::Style_List)->findText("Rotary");
    EXPECT_GE(style, 0);
    p.LST(smtr::Style_List)->setCurrentIndex(style);
    emit p.LST(smtr::Style_List)->activated(style);
    EXPECT_EQ(p.LST(smtr::Code_List)->currentText().toStdString(), "ROT-5M");
    p.CMD(0)->click();
    return d.result();
  });
  s->CMD(rated::Meter_Button)->click();
  EXPECT_EQ(s->DAT_LST(rated::Meter)->currentText().toStdString(), "ROT-5M");
  EXPECT_EQ(test::Read_Bytes(Folders().Ini_Dir + "SelectMeter.ini"), "Beta\r\nR5\r\n 1 \r\n\r\n");
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_NEAR(Value(s, rated::Flow), 5000 * (50 + 14.48) / 14.73, 10);

  // A cancelled pick leaves the code; a typed code that no entry holds has no data and does
  // not calculate.
  dialogs.Answer([](QDialog& d) {
    static_cast<SelectMeter&>(d).CMD(1)->click();
    return d.result();
  });
  s->CMD(rated::Meter_Button)->click();
  EXPECT_EQ(s->DAT_LST(rated::Meter)->currentText().toStdString(), "ROT-5M");
  s->DAT_LST(rated::Meter)->setEditText("ROT-9M");
  s->CMD(rated::Meter_Data_Button)->click();
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "No Data Available For This Size/Type Code...");
  s->Calculate();
  EXPECT_EQ(messenger.Last().text, "Unacceptable Meter Size/Type...");
  EXPECT_FALSE(s->Results_Shown);
}

// A reopened pulse file keeps the meter factor it was saved with, though its meter's table
// row has another; a meter picked from the list brings the table's factor and unit.
TEST_F(Rated_Meter_Screens, APulseFileKeepsItsMeterFactorAndAPickBringsTheTables) {
  Calc_Screen* s = Read("CalcPulse", "kx50.pls");
  EXPECT_EQ(s->DAT(pulse::Meter_Factor)->text().toStdString(), "25.000");
  EXPECT_EQ(s->UNIT_LST(pulse::Meter_Factor)->currentText().toStdString(), "Mcf");
  s->UNIT_LST(pulse::Meter_Factor)->setCurrentIndex(s->UNIT_LST(pulse::Meter_Factor)->findText("Cf"));
  const int row = Codes(s)->findText("PLS-10");
  ASSERT_GE(row, 0);
  Codes(s)->setCurrentIndex(row);
  emit Codes(s)->activated(row);
  EXPECT_EQ(s->DAT(pulse::Meter_Factor)->text().toStdString(), "10");
  EXPECT_EQ(s->UNIT_LST(pulse::Meter_Factor)->currentText().toStdString(), "Mcf");
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  EXPECT_NEAR(Value(s, pulse::Volume), 114.73 / 14.73 * 250 / 10, 0.001);
}

// Both versions of the ultrasonic file open and solve the flow of an 8-inch meter at 100 ft/s
// and 514.48 psia: Q = V P D^2 Tb / (0.05092958 Pb T). The older file has no meter or
// "Actual" line and sets its own decimals.
TEST_F(Rated_Meter_Screens, UltrasonicFilesOfBothVersionsOpenAndSolve) {
  const double q = 100 * 514.48 * 7.981 * 7.981 / (0.05092958 * 14.73);
  for (const char* fixture : {"kx51.usm", "kx50.usm"}) {
    Calc_Screen* s = Open<Calc_Screen>("CalcUltraSonic");
    s->CK(usm::Actual)->setChecked(true);
    ASSERT_TRUE(s->Read_Calc_File(Fixture(fixture))) << fixture;
    const bool older = std::string(fixture) == "kx50.usm";
    EXPECT_FALSE(s->CK(usm::Actual)->isChecked());
    EXPECT_EQ(Codes(s, 20)->currentText().toStdString(), older ? "" : "USM-8");
    EXPECT_EQ(s->DAT(usm::Pressure)->text().toStdString(), older ? "500.00" : "500.000");
    EXPECT_EQ(s->UNIT_LST(usm::Elevation)->currentText().toStdString(), "Psi (Abs)");
    EXPECT_EQ(s->Solve_For_Index, 4);
    s->Calculate();
    ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
    EXPECT_NEAR(Value(s, usm::Flow), q, q * 1e-5) << fixture;
  }
  // Either saved as today's version reopens to the same file.
  for (const char* fixture : {"kx51.usm", "kx50.usm"}) {
    Calc_Screen* s = Read("CalcUltraSonic", fixture);
    const std::string first = dir.File("first.usm"), second = dir.File("second.usm");
    ASSERT_TRUE(s->Save_Calc_File(first));
    EXPECT_EQ(test::Read_Bytes(first).substr(0, 10), "KX51_ULTRA");
    Calc_Screen* t = Open<Calc_Screen>("CalcUltraSonic");
    ASSERT_TRUE(t->Read_Calc_File(first));
    ASSERT_TRUE(t->Save_Calc_File(second));
    EXPECT_EQ(test::Read_Bytes(second), test::Read_Bytes(first)) << fixture;
  }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

// A picked ultrasonic meter offers its listed bore and its rated velocity, each in the unit its
// list shows; the "Actual" box with the pressure as the unknown is refused.
TEST_F(Rated_Meter_Screens, AnUltrasonicMeterOffersItsBoreAndRatedVelocity) {
  Calc_Screen* s = Read("CalcUltraSonic", "kx51.usm");
  QComboBox* codes = Codes(s, 20);
  const int row = codes->findText("USM-6");
  ASSERT_GE(row, 0);
  // A new bore unit with the file's meter selected offers its bore in that unit (declined).
  messenger.Answer(Msg_Answer::No);
  s->UNIT_LST(usm::Diameter)->setCurrentIndex(s->UNIT_LST(usm::Diameter)->findText("Feet"));
  ASSERT_EQ(messenger.Shown().size(), 1u);
  EXPECT_EQ(messenger.Shown()[0].text, "Reset Inside Diameter To Listed Value...");
  messenger.Clear();
  messenger.Answer(Msg_Answer::Yes);
  messenger.Answer(Msg_Answer::No);
  codes->setCurrentIndex(row);
  emit codes->activated(row);
  ASSERT_EQ(messenger.Shown().size(), 2u);
  EXPECT_EQ(messenger.Shown()[0].text, "Reset Inside Diameter To Listed Value...");
  EXPECT_EQ(messenger.Shown()[1].text, "Reset Velocity To Rated Value...");
  EXPECT_NEAR(Text_To_Value(
                  qobject_cast<QComboBox*>(Find_Control(s, Role::DAT_LST, usm::Diameter))->currentText().toStdString()),
              7.981 / 12, 1e-5);
  EXPECT_EQ(s->DAT(usm::Velocity)->text().toStdString(), "100.000");  // kept: the answer was No
  s->Solve_For_Click(usm::Pressure);
  s->CK(usm::Actual)->setChecked(true);
  s->DAT(usm::Flow)->setText("1000000");
  messenger.Clear();
  s->Calculate();
  EXPECT_FALSE(s->Results_Shown);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_NE(messenger.Last().text.find("Actual"), std::string::npos) << messenger.Last().text;
}

// On a comma desktop the bore and velocity a meter offers are written as the user types them
// there, and read back as the meter's values.
TEST_F(Rated_Meter_Screens, AnUltrasonicMetersOfferIsShownInTheDesktopsNotation) {
  test::Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  Calc_Screen* s = Read("CalcUltraSonic", "kx51.usm");
  s->UNIT_LST(usm::Diameter)->setCurrentIndex(s->UNIT_LST(usm::Diameter)->findText("Feet"));
  messenger.Clear();
  QComboBox* codes = Codes(s, 20);
  const int row = codes->findText("USM-6");
  ASSERT_GE(row, 0);
  messenger.Answer(Msg_Answer::Yes);
  messenger.Answer(Msg_Answer::Yes);
  codes->setCurrentIndex(row);
  emit codes->activated(row);
  const std::string bore =
      qobject_cast<QComboBox*>(Find_Control(s, Role::DAT_LST, usm::Diameter))->currentText().toStdString();
  const std::string velocity = s->DAT(usm::Velocity)->text().toStdString();
  EXPECT_EQ(bore.find('.'), std::string::npos) << bore;
  EXPECT_NE(bore.find(','), std::string::npos) << bore;
  EXPECT_NEAR(Text_To_Value(bore), 7.981 / 12, 1e-5);
  EXPECT_EQ(velocity.find('.'), std::string::npos) << velocity;
  EXPECT_NE(velocity.find(','), std::string::npos) << velocity;
  EXPECT_NEAR(Text_To_Value(velocity),
              30 * Get_Unit_Factor("VELUS", "Meters/sec") /
                  Get_Unit_Factor("VELUS", s->UNIT_LST(usm::Velocity)->currentText().toStdString()),
              1e-4);
}

TEST_F(Rated_Meter_Screens, TheUltrasonicPickerNarrowsByBodySize) {
  Select_Meter_Type() = Meter_UltraSonic;
  Selected_Meter_Code() = "USM-6";
  dialogs.Answer([](QDialog& d) {
    auto& p = static_cast<SelectMeter&>(d);
    EXPECT_FALSE(p.LST(smtr::Size_List)->isHidden());
    EXPECT_EQ(p.LST(smtr::Size_List)->currentText().toStdString(), "6");
    std::vector<std::string> codes;
    for (int i = 0; i < p.LST(smtr::Code_List)->count(); ++i)
      codes.push_back(p.LST(smtr::Code_List)->itemText(i).toStdString());
    EXPECT_EQ(codes, std::vector<std::string>{"USM-6"});
    p.CMD(0)->click();
    return d.result();
  });
  std::string code = "USM-6";
  EXPECT_TRUE(Pick_Meter(Meter_UltraSonic, code));
  EXPECT_EQ(code, "USM-6");
  // Nothing chosen: Apply refuses and the picker stays open.
  dialogs.Answer([](QDialog& d) {
    auto& p = static_cast<SelectMeter&>(d);
    p.CMD(0)->click();
    EXPECT_EQ(p.result(), 0);
    p.CMD(1)->click();
    return d.result();
  });
  code.clear();
  EXPECT_FALSE(Pick_Meter(Meter_Diaphragm, code));
  EXPECT_EQ(messenger.Last().text, "No Device Size/Type Code Selected...");
}

TEST_F(Rated_Meter_Screens, ReportsPrintTheirMeterAndReferences) {
  struct Case {
    const char* window;
    const char* fixture;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"CalcMeter",
       "kx50.dpm",
       {"Diaphragm Meter Calculation: Fixture", "Meter Calculation Method", "Rockwell Diaphragm Meter Sizing",
        "Differential Pressure", "Atm Pressure", "Compressibility Factor (Flowing)", "The Inlet Pressure was calculated.",
        "Comments:", "Rockwell Manufacturing Company", "References:"}},
      {"CalcRotary",
       "kx50.rtm",
       {"Rotary Meter Calculation: Fixture", "Generic Rotary Meter Flow", "Compressibility Factor (Factor)",
        "The Flow Rate value was calculated.", "Comments:", "RM 135, 1999.", "References:"}},
      {"CalcTurbine",
       "kx50.tbm",
       {"Turbine Meter Calculation: Fixture", "Generic Turbine Meter Flow", "Adjusted Minimum Flow Rate", "Rangeability",
        "Estimated Differential", "The Inlet Pressure was calculated.", "Report No 7, Measurement"}},
      {"CalcPulse",
       "kx50.pls",
       {"Pulse Meter Calculation: Fixture", "25.000 Pulses / Mcf", "Pulse Count", "Pressure Adjustment Factor",
        "The Volume value was calculated.", "Calculation Method - American Gas Association, Report No 7"}},
      {"CalcUltraSonic",
       "kx51.usm",
       {"Ultrasonic Meter Calculation: Fixture", "Meter Inside Diameter", "Meter Pressure", "Atm Pressure",
        "The Volumetric Flow Rate value was calculated.", "Compressibility Factor (Factor)", "Comments:"}},
  };
  for (const Case& c : cases) {
    const std::string pdf = dir.File(std::string(c.window) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    Calc_Screen* s = Read(c.window, c.fixture);
    s->Calculate();
    ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
    s->Print_Calc();
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    const std::string text = test::Pdf_Text(pdf);
    for (const std::string& line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
  }
}

}  // namespace
}  // namespace kx
