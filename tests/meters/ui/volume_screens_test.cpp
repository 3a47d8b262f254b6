// The volume correction and meter calibration screens driven as an engineer drives them:
// each file version opened from a fixture, the record's base conditions by check box, the
// elevation row of an entered atmospheric pressure, the single comparison window, the faults
// that have no value, and the calibration's missing test pressure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "app/frame/share_map.h"
#include "common/globals.h"
#include "gas/engine/base_cond.h"
#include "meters/engine/meter_cal.h"
#include "meters/engine/volume_calc.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"
#include "support/test_paths.h"

namespace kx {
namespace {

std::string Fixture(const std::string& name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }

class Volume_Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
  }
  void TearDown() override {
    Set_Base_Cond_Dialog(nullptr);
    test::Cancel_Screens(open_);
  }
  // The user's own base conditions, typed with no gas file, with the given methods.
  void Write_Base_Cond(int patm_method, int zf_method) {
    Base_Cond_Data base;
    base.Values = {14.73, 60, 0.0000069, 0.6, 1.3, 1000};
    base.Units = {"Psi (Abs)", "Fahrenheit", "Lbm/ft-sec", "Btu/cf"};
    base.Gas_File = "None";
    base.Patm_Method = static_cast<std::int16_t>(patm_method);
    base.ZF_Method = static_cast<std::int16_t>(zf_method);
    test::Write_Bytes(Folders().Ini_Dir + "setbasecond.ini", Base_Cond_Bytes(base));
  }
  Calc_Screen* Open(const char* window) {
    auto* s = qobject_cast<Calc_Screen*>(Find_By_Window_Name(window)->create());
    return test::Show_And_Keep(open_, s);
  }
  static std::string Text(Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }
  static std::string Unit(Calc_Screen* s, int list) { return s->UNIT_LST(list)->currentText().toStdString(); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(Volume_Screens, EveryFileVersionOpensFromItsFixtureAndSolves) {
  struct Case {
    const char* window;
    const char* fixture;
    int field;
    const char* value;
    int result;
    const char* solved;
  };
  const Case cases[] = {
      {"CalcQBase", "kx50.bcc", 4, "11.750", 5, "1253.617"},
      {"CalcPFactor", "kx50.fpm", 5, "14.730", 100, "1.136 "},
      {"CalcQCompare", "kx50.vcp", 5, "68545.000", 101, "1.367 %"},
      {"CalcMeterCal", "kx50.cal", 9, "0.00001210", 5, "8287.671"},
  };
  for (const Case& c : cases) {
    Calc_Screen* s = Open(c.window);
    ASSERT_TRUE(s->Read_Calc_File(Fixture(c.fixture))) << c.fixture;
    EXPECT_EQ(s->Notes.Calc_Title, "Fixture") << c.fixture;
    EXPECT_EQ(s->Notes.Notes_Text, "A note.") << c.fixture;
    EXPECT_EQ(Text(s, c.field), c.value) << c.fixture;
    s->Calculate();
    EXPECT_EQ(Text(s, c.result), c.solved) << c.fixture << ": " << (messenger.Shown().empty() ? "" : messenger.Last().text);
  }
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

TEST_F(Volume_Screens, StandardVolumeFileKeepsTheEnteredAtmosphereAndCompressibilities) {
  Calc_Screen* s = Open("CalcQstd");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.qst")));
  // Method 11 both ways: the row holds the entered atmospheric pressure in the file's unit,
  // and the entered compressibilities are shown, kept and saved.
  EXPECT_EQ(s->LBL(qstd::Elevation)->text().toStdString(), "Atm Pressure:");
  EXPECT_EQ(Unit(s, 3), "kPa (Abs)");
  EXPECT_FALSE(s->DAT(qstd::Z_Flowing)->isHidden());
  EXPECT_EQ(Text(s, qstd::Z_Flowing), "0.950");
  s->Calculate();
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_NE(messenger.Last().text.find("Not Supported By This Calculation Routine"), std::string::npos);
  EXPECT_TRUE(Text(s, qstd::Adjustment_Factor).empty());
  const std::string saved = dir.File("files/again.qst");
  ASSERT_TRUE(s->Save_Calc_File(saved));
  EXPECT_EQ(test::Read_Bytes(saved), test::Read_Bytes(Fixture("kx50.qst")));
  // Clear empties the conditions, not the entered compressibilities.
  QTest::mouseClick(s->Command_Button(Command::Clear), Qt::LeftButton);
  EXPECT_TRUE(Text(s, qstd::Pressure).empty());
  EXPECT_EQ(Text(s, qstd::Z_Flowing), "0.950");
  EXPECT_EQ(Text(s, qstd::Z_Base), "0.990");
}

TEST_F(Volume_Screens, BaseConditionsSetTheElevationRowAndTheCheckedBaseValues) {
  Write_Base_Cond(11, 0);
  Calc_Screen* s = Open("CalcQstd");
  for (const auto& [list, unit] : {std::pair{0, "Psi"}, std::pair{1, "Cf"}, std::pair{2, "Fahrenheit"}, std::pair{5, "Cf"}})
    s->UNIT_LST(list)->setCurrentIndex(s->UNIT_LST(list)->findText(QString::fromLatin1(unit)));
  s->CK(qstd::Use_Record_Base)->setChecked(true);
  Set_Base_Cond_Dialog([](Gas_Record& record) {
    Get_Base_Cond(1, record, test::Show_Found().notices());
    Dialog_Flag() = 0;
  });
  s->Run_Command(Command::Base_Conditions);
  EXPECT_EQ(s->LBL(qstd::Elevation)->text().toStdString(), "Atm Pressure:");
  EXPECT_EQ(Unit(s, 3), "Psi (Abs)") << "the flowing pressure's unit made absolute";
  EXPECT_EQ(Text(s, qstd::Base_Pressure), "14.730");
  EXPECT_EQ(Unit(s, 6), "Fahrenheit");
  EXPECT_FALSE(s->DAT(qstd::Base_Pressure)->isEnabled() && !s->DAT(qstd::Base_Pressure)->isReadOnly())
      << "locked while checked";
  s->DAT(qstd::Pressure)->setText("2");
  s->DAT(qstd::Volume)->setText("1000");
  s->DAT(qstd::Temperature)->setText("60");
  s->DAT(qstd::Elevation)->setText("14.7");
  s->Calculate();
  // (2 + 14.7) psia at 60 F to 14.73 psia at 60 F, no compressibility.
  EXPECT_EQ(Text(s, qstd::Base_Volume), "1133.741") << (messenger.Shown().empty() ? "" : messenger.Last().text);
}

TEST_F(Volume_Screens, ZeroVolumeIsRefusedOnItsFieldWithNoResult) {
  Write_Base_Cond(3, 0);
  Calc_Screen* s = Open("CalcQBase");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.bcc")));
  s->DAT(qbase::First_Volume)->setText("0");
  s->Calculate();
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Unacceptable First Volume Value...");
  EXPECT_EQ(s->focusWidget(), s->DAT(qbase::First_Volume));
  EXPECT_TRUE(Text(s, qbase::Conversion_Factor).empty());
}

// A printer fault on a volume report asks its Retry/Cancel question as these screens always have.
TEST_F(Volume_Screens, PrintingFaultsAskAboutAnUnknownPrintingError) {
  for (const char* window : {"CalcQstd", "CalcQBase", "CalcPFactor", "CalcQCompare"}) {
    Calc_Screen* s = Open(window);
    ASSERT_TRUE(s) << window;
    EXPECT_EQ(s->Spec().report.prompt, "Unknown Printing Error...") << window;
  }
}

TEST_F(Volume_Screens, TheComparisonIsOneWindow) {
  const Screen_Entry* e = Find_By_Window_Name("CalcQCompare");
  ASSERT_TRUE(e && e->create);
  Write_Base_Cond(3, 0);
  Calc_Screen* s = Open("CalcQCompare");
  s->CK(qcompare::Second_Record_Base)->setChecked(true);
  EXPECT_EQ(Text(s, qcompare::Second_Pressure), "14.730") << "the second conditions from the current base conditions";
  EXPECT_EQ(Text(s, qcompare::Second_Temperature), "60.000");
}

TEST_F(Volume_Screens, SharedConditionsTravelOnlyWhileTyped) {
  Pref_Options()[2] = 1;
  Write_Base_Cond(3, 0);
  Calc_Screen* from = Open("CalcQBase");
  ASSERT_TRUE(from->Read_Calc_File(Fixture("kx50.bcc")));
  from->DAT(qbase::Second_Pressure)->setText("12.000");
  from->CK(qbase::Use_Record_Base)->setChecked(true);  // the second conditions are now the record's
  from->Form_Deactivate();
  Calc_Screen* to = Open("CalcQCompare");
  to->Form_First_Paint();
  EXPECT_EQ(Text(to, 0), "14.730");
  EXPECT_EQ(Text(to, 1), "1000.000");
  EXPECT_TRUE(Text(to, 4).empty()) << "the record's base pressure is not published";
  Pref_Options()[2] = 0;
}

// Conditions a check box gives to the gas record are published only while it is clear, each
// set by its own box, and the fields beside them always.
TEST_F(Volume_Screens, EachCheckBoxKeepsItsOwnConditionsFromTheBlock) {
  Pref_Options()[2] = 1;
  struct Case {
    const char* window;
    int ck, dat;
    const char* field;
    int other_dat;
    const char* other_field;
  };
  const Case cases[] = {
      {"CalcQstd", qstd::Use_Record_Base, qstd::Base_Temperature, "Base_Temperature", qstd::Pressure,
       "Metered_Pressure"},
      {"CalcPFactor", pfactor::Use_Record_Base, pfactor::Base_Volume, "Base_Volume", pfactor::Elevation, "Elevation"},
      {"CalcQBase", qbase::Use_Record_Base, qbase::Second_Pressure, "Second_Base_Pressure", qbase::First_Volume,
       "Base_Volume"},
      {"CalcQCompare", qcompare::First_Record_Base, qcompare::First_Pressure, "Base_Pressure",
       qcompare::Second_Pressure, "Second_Base_Pressure"},
      {"CalcQCompare", qcompare::Second_Record_Base, qcompare::Second_Volume, "Second_Base_Volume",
       qcompare::First_Volume, "Base_Volume"}};
  for (const Case& c : cases) {
    Calc_Screen* s = Open(c.window);
    const int block = Share_Map(c.window)->block;
    for (int ck : {0, 1})
      if (QCheckBox* box = s->CK(ck)) box->setChecked(false);
    s->DAT(c.dat)->setText("12.500");
    s->DAT(c.other_dat)->setText("7.250");
    s->Form_Deactivate();
    EXPECT_EQ(Shared_Values(block)[c.field], "12.500") << c.window << " " << c.field;
    s->CK(c.ck)->setChecked(true);
    s->DAT(c.dat)->setText("12.500");
    s->Form_Deactivate();
    EXPECT_NE(Shared_Values(block)[c.field], "12.500") << c.window << " " << c.field;
    EXPECT_EQ(Shared_Values(block)[c.other_field], "7.250") << c.window << " " << c.other_field;
    s->Cancel_Pressed = true;
  }
  Pref_Options()[2] = 0;
}

TEST_F(Volume_Screens, CalibrationWithoutATestPressureSaysWhyAndLeavesNothingStale) {
  // A gas-properties file the list offers but that cannot be read.
  test::Write_Bytes(Folders().Files_Dir + "broken.prp", "not a gas file\r\n");
  Calc_Screen* s = Open("CalcMeterCal");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.cal")));
  s->Calculate();
  ASSERT_EQ(Text(s, mcal::Test_Flow), "8287.671") << (messenger.Shown().empty() ? "" : messenger.Last().text);
  EXPECT_TRUE(Text(s, mcal::Test_Pressure).empty()) << "no test gas: no test pressure";
  EXPECT_TRUE(s->LBL(mcal::Test_Pressure_Note)->isHidden());
  const int broken = s->LST(mcal::Test_Gas)->findText("broken.prp");
  ASSERT_GE(broken, 0);
  s->LST(mcal::Test_Gas)->setCurrentIndex(broken);
  s->DAT(mcal::Test_Viscosity)->setText("0.0000121");
  s->Calculate();
  EXPECT_EQ(Text(s, mcal::Test_Pressure), Meter_Cal_No_Pressure);
  EXPECT_FALSE(s->LBL(mcal::Test_Pressure_Note)->isHidden());
  EXPECT_EQ(s->LBL(mcal::Test_Pressure_Note)->text().toStdString(), Meter_Cal_Unreachable_Note);
  // A refused run shows none of the earlier results.
  s->DAT(mcal::Test_Temperature)->setText("-500");
  s->Calculate();
  EXPECT_EQ(messenger.Last().text, "Unacceptable Temperature Value...");
  EXPECT_TRUE(Text(s, mcal::Test_Flow).empty());
  EXPECT_TRUE(Text(s, mcal::Test_Pressure).empty());
  EXPECT_TRUE(s->LBL(mcal::Test_Pressure_Note)->isHidden());
}

// A flow gas from a gas-properties file: its density and viscosity, saved with the file, are
// what the file opens with in another screen (the list read back had emptied the density, and
// the viscosity was worked again in the unit of the screen's earlier file), so it saves the same.
TEST_F(Volume_Screens, CalibrationWithAFlowGasFileOpensAsSaved) {
  const std::string shipped = std::string(KX_TEST_DATA) + "/../../data/defaults/Gulf Coast Gas.prp";
  test::Write_Bytes(Folders().Files_Dir + "Gulf Coast Gas.prp", test::Read_Bytes(shipped));
  Calc_Screen* s = Open("CalcMeterCal");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.cal")));
  const int gas = s->LST(mcal::Flow_Gas)->findText("Gulf Coast Gas.prp");
  ASSERT_GE(gas, 0);
  s->LST(mcal::Flow_Gas)->setCurrentIndex(gas);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
  const std::string first = dir.File("files/first.cal"), second = dir.File("files/second.cal");
  ASSERT_TRUE(s->Save_Calc_File(first));
  Calc_Screen* t = Open("CalcMeterCal");
  t->UNIT_LST(mcal::Viscosity)->setCurrentIndex(t->UNIT_LST(mcal::Viscosity)->count() - 1);  // an earlier file's unit
  ASSERT_TRUE(t->Read_Calc_File(first));
  for (int dat : {3, 4}) EXPECT_EQ(Text(t, dat), Text(s, dat)) << dat;
  ASSERT_TRUE(t->Save_Calc_File(second));
  EXPECT_EQ(test::Read_Bytes(second), test::Read_Bytes(first));
}

// A test gas file's viscosity shown in another unit calculates as it did: 0.0000069 Lbm/ft-sec
// in pa-sec shows 0.0000103 at seven decimals, and its rounding had moved the test pressure.
TEST_F(Volume_Screens, CalibrationWithGasFilesGivesTheSameResultsInEveryViscosityUnit) {
  const std::string shipped = std::string(KX_TEST_DATA) + "/../../data/defaults/Gulf Coast Gas.prp";
  test::Write_Bytes(Folders().Files_Dir + "Gulf Coast Gas.prp", test::Read_Bytes(shipped));
  Calc_Screen* s = Open("CalcMeterCal");
  ASSERT_TRUE(s->Read_Calc_File(Fixture("kx50.cal")));  // its gas record
  s->Fill_Sample();
  const int gas = s->LST(mcal::Test_Gas)->findText("Gulf Coast Gas.prp");
  ASSERT_GE(gas, 0);
  s->LST(mcal::Test_Gas)->setCurrentIndex(gas);
  const auto results = [&] {
    s->Calculate();
    EXPECT_TRUE(s->Results_Shown) << (messenger.Shown().empty() ? "" : messenger.Last().text);
    return std::vector<std::string>{Text(s, mcal::Test_Flow), Text(s, mcal::Test_Pressure),
                                    Text(s, mcal::Test_Density)};
  };
  const std::vector<std::string> in_file_unit = results();
  for (const char* unit : {"pa-sec", "Centipoise", "Lbf-sec/ft2"}) {
    const int entry = s->UNIT_LST(mcal::Test_Viscosity)->findText(unit);
    ASSERT_GE(entry, 0) << unit;
    s->UNIT_LST(mcal::Test_Viscosity)->setCurrentIndex(entry);
    EXPECT_EQ(results(), in_file_unit) << unit;
  }
}

}  // namespace
}  // namespace kx
