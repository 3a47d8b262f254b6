// The base-conditions dialog driven offscreen: loading SetBaseCond.ini, Apply and its gas-file
// rule, Cancel, the gas-property file choice, and both ways of opening it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "common/globals.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/screens/set_base_cond.h"
#include "tests/support/comma_locale.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messenger.h"
#include "tests/gas/gas_test_support.h"
#include "tests/support/test_paths.h"
#include "support/show_found.h"

namespace kx {
namespace {

class BaseCondDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    Gas_Prop_Contents c;
    c.Composition[SC_Methane] = 95;
    c.Composition[SC_Ethane] = 5;
    c.Heating_Value = 1050;
    c.Heating_Value_Unit = "Btu/cf";
    c.Viscosity = 0.0115f;
    c.Viscosity_Unit = "Centipoise";
    c.Specific_Gravity = 0.59f;
    c.Specific_Heat_Ratio = 1.29f;
    c.Real_Gas_Flag = 1;
    test::Write_Bytes(Folders().Files_Dir + "pipeline.prp", Gas_Prop_Bytes(c, Gas_Prop_Header{}));
  }
  std::string Ini() const { return Folders().Ini_Dir + "SetBaseCond.ini"; }
  void Write_Ini(int zf, const std::string& gas = "None") {
    Base_Cond_Data d;
    d.Values = {14.73, 60, 0.0108, 0.6, 1.3, 1000};
    d.Units = {std::string("Psi (Abs)"), std::string("Fahrenheit"), std::string("Centipoise"), std::string("Btu/cf")};
    d.Gas_File = gas;
    d.Patm_Method = 1;
    d.ZF_Method = zf;
    d.Real_Gas_Flag = 0;
    d.Decimals = {2, 1, 4, 3, 3, 0};
    test::Write_Bytes(Ini(), Base_Cond_Bytes(d));
  }
  static Set_Base_Cond_Form& Form(QDialog& d) { return static_cast<Set_Base_Cond_Form&>(d); }

  test::Temp_Dir dir_;
  test::Gas_Folders folders_{dir_};
  test::Scripted_Dialogs dialogs_;
  test::Scripted_Messenger msg_;
};

TEST_F(BaseCondDialog, LoadsTheFileAndApplyWritesItBack) {
  Write_Ini(1, "pipeline.prp");
  std::unique_ptr<QWidget> w(Create_Set_Base_Cond());
  auto& f = *static_cast<Set_Base_Cond_Form*>(w.get());
  EXPECT_EQ(f.windowTitle(), "Base Conditions...");
  EXPECT_EQ(f.DAT[bsc::Pressure]->text(), "14.73");
  EXPECT_EQ(f.DAT[bsc::Temperature]->text(), "60.0");
  EXPECT_EQ(f.UNIT_LST[bsc::Pressure]->currentText(), "Psi (Abs)");
  EXPECT_EQ(f.LST[bsc::Gas_File]->currentText(), "pipeline.prp");
  EXPECT_EQ(Get_List_Data(f.LST[bsc::ZF_Method]), 1);
  EXPECT_EQ(Get_List_Data(f.LST[bsc::Patm_Method]), 1);
  // The file's properties are shown and locked.
  EXPECT_EQ(f.DAT[bsc::Specific_Gravity]->text(), "0.590");
  EXPECT_EQ(f.DAT[bsc::Heating_Value]->text(), "1050");
  EXPECT_FALSE(f.DAT[bsc::Specific_Gravity]->isEnabled());
  EXPECT_FALSE(f.UNIT_LST[bsc::Viscosity]->isEnabled());
  EXPECT_FALSE(f.CK[bsc::Real_Gas]->isEnabled());
  // Choosing "None" unlocks them and keeps the values shown.
  Select_List_Text(f.LST[bsc::Gas_File], "None");
  EXPECT_TRUE(f.DAT[bsc::Specific_Gravity]->isEnabled());
  EXPECT_EQ(f.DAT[bsc::Specific_Gravity]->text(), "0.590");
  Select_List_Text(f.LST[bsc::Gas_File], "pipeline.prp");
  f.CMD[bsc::Apply_Button]->click();
  EXPECT_EQ(Dialog_Flag(), 0);
  Base_Cond_Data back = Parse_Base_Cond(test::Read_Bytes(Ini()));
  EXPECT_EQ(back.Version, 50);
  EXPECT_EQ(back.ZF_Method.value_or(-9), 1);
  EXPECT_EQ(back.Patm_Method.value_or(-9), 1);
  EXPECT_EQ(back.Gas_File.value_or(""), "pipeline.prp");
  EXPECT_EQ(back.Values[bsc::Heating_Value].value_or(0), 1050);
  EXPECT_EQ(back.Decimals[bsc::Pressure], 2);
}

// Under a desktop locale that writes a decimal comma the dialog shows the comma and Apply
// writes the bytes the C locale writes, which read back under C to the same conditions.
TEST_F(BaseCondDialog, UnderACommaLocaleApplyWritesTheBytesOfTheCLocale) {
  auto apply = [this] {
    Write_Ini(1, "pipeline.prp");
    std::unique_ptr<QWidget> w(Create_Set_Base_Cond());
    auto& f = *static_cast<Set_Base_Cond_Form*>(w.get());
    const std::string shown = f.DAT[bsc::Pressure]->text().toStdString();
    f.CMD[bsc::Apply_Button]->click();
    EXPECT_EQ(Dialog_Flag(), 0);
    return std::pair(shown, test::Read_Bytes(Ini()));
  };
  const auto [c_shown, c_bytes] = apply();
  EXPECT_EQ(c_shown, "14.73");
  std::string comma_bytes;
  {
    test::Comma_Locale comma;
    ASSERT_TRUE(comma.Active());
    const auto [shown, bytes] = apply();
    EXPECT_EQ(shown, "14,73");
    comma_bytes = bytes;
  }
  EXPECT_EQ(comma_bytes, c_bytes);
  const Base_Cond_Data back = Parse_Base_Cond(comma_bytes);
  EXPECT_EQ(back.Version, 50);
  EXPECT_EQ(back.Values[bsc::Pressure].value_or(0), 14.73);
  EXPECT_EQ(back.Values[bsc::Viscosity].value_or(0), 0.0115);  // the gas file's viscosity
}

TEST_F(BaseCondDialog, ApplyRefusesNoneForEveryMethodThatNeedsTheGas) {
  for (int zf : {1, 4, 10, 12, 13}) {
    Write_Ini(zf);
    std::string before = test::Read_Bytes(Ini());
    msg_.Clear();
    dialogs_.Answer([](QDialog& d) {
      Form(d).CMD[bsc::Apply_Button]->click();
      EXPECT_TRUE(d.result() != QDialog::Accepted);
      return int(QDialog::Rejected);
    });
    Gas_Record r;
    r.ZF_Method = static_cast<std::int16_t>(zf);
    r.Gas_Prop_File_Name = "None";
    Show_Base_Cond(0, r);
    ASSERT_EQ(msg_.Shown().size(), 1u) << zf;
    EXPECT_EQ(msg_.Last().text, "The Selected Compressibility Factor Method Requires A Gas Properties File...");
    EXPECT_EQ(test::Read_Bytes(Ini()), before) << zf;
    EXPECT_EQ(Dialog_Flag(), -1);
  }
  // Methods that need no composition are applied with "None".
  for (int zf : {0, 8, 9, 11}) {
    Write_Ini(zf);
    msg_.Clear();
    dialogs_.Answer([](QDialog& d) {
      Form(d).CMD[bsc::Apply_Button]->click();
      return d.result();
    });
    Gas_Record r;
    r.ZF_Method = static_cast<std::int16_t>(zf);
    r.Gas_Prop_File_Name = "None";
    Show_Base_Cond(0, r);
    EXPECT_TRUE(msg_.Shown().empty()) << zf;
    EXPECT_EQ(Dialog_Flag(), 0) << zf;
  }
}

TEST_F(BaseCondDialog, ShowsTheScreensRecordAndCancelWritesNothing) {
  Write_Ini(8);
  std::string before = test::Read_Bytes(Ini());
  Gas_Record r;
  r.Base_Pressure = 1016 * 0.0145037738f;
  r.Base_Pressure_Unit = "mBar (Abs)";
  r.Base_Temperature = 519.75f;
  r.Base_Temperature_Unit = "Celsius";
  r.Viscosity = 0.0108f * 0.000672f;
  r.Viscosity_Unit = "Centipoise";
  r.Specific_Gravity = 0.6f;
  r.Specific_Heat_Ratio = 1.3f;
  r.Heating_Value = 1000;
  r.Heating_Value_Unit = "Btu/cf";
  r.Gas_Prop_File_Name = "None";
  r.ZF_Method = 8;
  dialogs_.Answer([](QDialog& d) {
    auto& f = Form(d);
    EXPECT_EQ(f.UNIT_LST[bsc::Pressure]->currentText(), "mBar (Abs)");
    EXPECT_NEAR(f.DAT[bsc::Pressure]->text().toDouble(), 1016, 0.05);
    EXPECT_NEAR(f.DAT[bsc::Temperature]->text().toDouble(), 15.6, 0.05);
    EXPECT_EQ(Get_List_Data(f.LST[bsc::ZF_Method]), 8);
    EXPECT_TRUE(f.DAT[bsc::Specific_Gravity]->isEnabled());
    f.CMD[bsc::Cancel_Button]->click();
    return f.result();
  });
  Show_Base_Cond(1, r);
  EXPECT_EQ(Dialog_Flag(), -1);
  EXPECT_EQ(test::Read_Bytes(Ini()), before);
}

TEST_F(BaseCondDialog, ScreenCommandTakesTheAppliedConditionsBack) {
  Write_Ini(8);
  dialogs_.Answer([](QDialog& d) {
    auto& f = Form(d);
    f.DAT[bsc::Pressure]->setText("14.65");
    Select_List_Text(f.LST[bsc::ZF_Method], "AGA8-92-Detailed");
    Select_List_Text(f.LST[bsc::Gas_File], "pipeline.prp");
    f.CMD[bsc::Apply_Button]->click();
    return f.result();
  });
  Gas_Record r;
  r.Base_Pressure_Unit = "Psi (Abs)";
  r.Base_Temperature_Unit = "Fahrenheit";
  r.Viscosity_Unit = "Centipoise";
  r.Heating_Value_Unit = "Btu/cf";
  r.Gas_Prop_File_Name = "None";
  Show_Base_Cond(1, r);
  ASSERT_EQ(Dialog_Flag(), 0);
  ASSERT_TRUE(Get_Base_Cond(1, r, test::Show_Found().notices()));
  EXPECT_FLOAT_EQ(r.Base_Pressure, 14.65f);
  EXPECT_EQ(r.ZF_Method, 1);
  EXPECT_EQ(r.Gas_Prop_File_Name, "pipeline.prp");
  EXPECT_FLOAT_EQ(r.Specific_Gravity, 0.59f);
}

// A viscosity in lbm/ft-sec is shown with its significant digits, not as "0.000", and
// applying the dialog keeps it.
TEST_F(BaseCondDialog, ASmallViscosityIsShownAndAppliedWithItsDigits) {
  Write_Ini(8);
  Gas_Record r;
  r.Base_Pressure = 14.73f;
  r.Base_Pressure_Unit = "Psi (Abs)";
  r.Base_Temperature = 519.67f;
  r.Base_Temperature_Unit = "Fahrenheit";
  r.Viscosity = 0.0000069f;
  r.Viscosity_Unit = "Lbm/ft-sec";
  r.Specific_Gravity = 0.6f;
  r.Specific_Heat_Ratio = 1.3f;
  r.Heating_Value = 1000;
  r.Heating_Value_Unit = "Btu/cf";
  r.Gas_Prop_File_Name = "None";
  dialogs_.Answer([](QDialog& d) {
    auto& f = Form(d);
    EXPECT_EQ(f.UNIT_LST[bsc::Viscosity]->currentText(), "Lbm/ft-sec");
    EXPECT_EQ(f.DAT[bsc::Viscosity]->text().toStdString(), "0.0000069");
    f.CMD[bsc::Apply_Button]->click();
    return f.result();
  });
  Show_Base_Cond(1, r);
  ASSERT_EQ(Dialog_Flag(), 0);
  ASSERT_TRUE(Get_Base_Cond(1, r, test::Show_Found().notices()));
  EXPECT_NEAR(r.Viscosity, 0.0000069, 1e-10);
}

TEST_F(BaseCondDialog, MenuFormOffersApplyToAllAndSetsThePreference) {
  Write_Ini(8);
  Pref_Options()[9] = 0;
  // The Gas Properties menu opens form number 3 through the catalogue.
  const Screen_Entry* entry = Find_By_Form_Number(3);
  ASSERT_TRUE(entry && entry->create);
  std::unique_ptr<QWidget> w(entry->create());
  auto* f = dynamic_cast<Set_Base_Cond_Form*>(w.get());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->objectName(), "SetBaseCond");
  EXPECT_TRUE(f->CK[bsc::Apply_To_All]->isEnabled());
  EXPECT_FALSE(f->CK[bsc::Apply_To_All]->isChecked());
  f->CK[bsc::Apply_To_All]->setChecked(true);
  f->CMD[bsc::Apply_Button]->click();
  EXPECT_EQ(Pref_Option(9), 1);
  EXPECT_EQ(Dialog_Flag(), 0);
}

TEST_F(BaseCondDialog, NoFileGivesEmptyFieldsAndClearResets) {
  Gas_Record r;
  dialogs_.Answer([](QDialog& d) {
    auto& f = Form(d);
    f.Clear_All();
    for (auto* dat : f.DAT) EXPECT_TRUE(dat->text().isEmpty());
    EXPECT_EQ(f.LST[bsc::ZF_Method]->currentText(), "None");
    f.CMD[bsc::Apply_Button]->click();
    return f.result();
  });
  std::unique_ptr<QWidget> w(Create_Set_Base_Cond());
  auto* f = static_cast<Set_Base_Cond_Form*>(w.get());
  EXPECT_TRUE(f->DAT[bsc::Pressure]->text().isEmpty());
  EXPECT_EQ(f->LST[bsc::ZF_Method]->currentIndex(), -1);
  w.reset();
  Show_Base_Cond(0, r);
  Base_Cond_Data back = Parse_Base_Cond(test::Read_Bytes(Ini()));
  EXPECT_EQ(back.Version, 50);
  EXPECT_EQ(back.Values[bsc::Pressure].value_or(-1), 0);
  EXPECT_EQ(back.ZF_Method.value_or(-9), 0);
}

TEST_F(BaseCondDialog, OpenAndSaveCopies) {
  Write_Ini(8);
  std::string ini_before = test::Read_Bytes(Ini());
  std::string old_copy = dir_.File("old.bsc"), good_copy = dir_.File("Good.bsc"), saved_copy = dir_.File("saved.bsc");
  test::Write_Bytes(old_copy, "KX40_BASE\r\n 2 \r\n");
  {
    Base_Cond_Data d;
    d.Values = {14.65, 15, 0.0108, 0.58, 1.3, 990};
    d.Units = {std::string("Psi (Abs)"), std::string("Celsius"), std::string("Centipoise"), std::string("Btu/cf")};
    d.Gas_File = std::string("None");
    d.Patm_Method = 3;
    d.ZF_Method = 8;
    test::Write_Bytes(good_copy, Base_Cond_Bytes(d));
  }
  auto choose = [](const std::string& path) {
    return [path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path));
      return int(QDialog::Accepted);
    };
  };
  std::unique_ptr<QWidget> w(Create_Set_Base_Cond());
  auto& f = *static_cast<Set_Base_Cond_Form*>(w.get());
  // An older copy is refused and the open dialog comes back; cancelling it changes nothing.
  dialogs_.Answer(choose(old_copy));
  dialogs_.Reject();
  f.CMD[bsc::Open_Button]->click();
  EXPECT_EQ(msg_.Last().text, "Incorrect File Type...");
  EXPECT_EQ(dialogs_.Shown().size(), 2u);
  EXPECT_EQ(f.windowTitle(), "Base Conditions...");
  // A current copy fills the dialog and names the caption.
  dialogs_.Answer(choose(good_copy));
  f.CMD[bsc::Open_Button]->click();
  EXPECT_EQ(f.DAT[bsc::Pressure]->text(), "14.650");
  EXPECT_EQ(f.UNIT_LST[bsc::Temperature]->currentText(), "Celsius");
  EXPECT_EQ(Get_List_Data(f.LST[bsc::Patm_Method]), 3);
  EXPECT_EQ(f.windowTitle().toStdString(), "Base Conditions - " + good_copy + "...");
  // Save writes the copy only.
  dialogs_.Answer(choose(saved_copy));
  f.CMD[bsc::Save_Button]->click();
  EXPECT_EQ(Parse_Base_Cond(test::Read_Bytes(saved_copy)).Values[bsc::Pressure].value_or(0), 14.65);
  EXPECT_EQ(test::Read_Bytes(Ini()), ini_before);
}

}  // namespace
}  // namespace kx
