// The Well Flow screen: its file with the layout engineers' files have, the atmospheric
// pressure field that follows the method, and a refused exponent.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "report/ui/report_ui_support.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "utilities/engine/well_flow_calc.h"
#include "utilities/screens/calc_well_flow.h"

namespace kx {
namespace {

class Well_Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    // Miscellaneous > Well Flow.
    const Screen_Entry* e = Find_By_Menu("mnuMisc", 14);
    ASSERT_TRUE(e && e->create);
    s = static_cast<CalcWellFlow*>(e->create());
    Show_Child(s);
    QApplication::processEvents();
  }
  void TearDown() override {
    if (s) {
      s->Cancel_Pressed = true;
      s->close();
    }
    QApplication::processEvents();
  }
  void Pick(QComboBox* list, const char* text) {
    const int i = list->findText(QString::fromLatin1(text));
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
  }
  // The worked case: Ps 100, Pf 50 psig, atmospheric pressure entered as 14.7 psia.
  void Fill() {
    s->Screen_Gas_Record.Patm_Method = 11;
    s->Screen_Gas_Record.Base_Pressure = 14.73f;
    s->Screen_Gas_Record.Base_Temperature = 519.67f;
    s->Screen_Gas_Record.Gas_Prop_File_Name = "None";
    Pick(s->UNIT_LST(well::Flow), "Cfh");
    Pick(s->UNIT_LST(well::Shut_In_Pressure), "Psi");
    Pick(s->UNIT_LST(well::Performance_Factor), "Decimal");
    const char* values[] = {"0", "100", "50", "14.7", "1", "1", "1", "1"};
    for (int i = well::Flow; i <= well::Wells; ++i) s->DAT(i)->setText(QString::fromLatin1(values[i]));
    s->Solve_For_Click(well::Flow);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  QPointer<CalcWellFlow> s;
};

TEST_F(Well_Screen, TheWorkedFlowAndTheEnteredAtmosphericPressure) {
  Fill();
  s->Set_Patm(11);
  EXPECT_EQ(s->LBL(well::Elevation)->text().toStdString(), "Atm Pressure:");
  EXPECT_EQ(s->UNIT_LST(well::Elevation)->currentText().toStdString(), "Psi (Abs)");
  s->Calculate();
  EXPECT_EQ(s->DAT(well::Flow)->text().toStdString(), "8970.000");
  ASSERT_NE(s->Kept_Run<Well_Run>(), nullptr);
  EXPECT_FLOAT_EQ(s->Kept_Run<Well_Run>()->Atm_Pressure, 14.7f);
  // The exponent from equal pressures is refused with the pressure message, not shown as 0.
  s->DAT(well::Flowing_Pressure)->setText("100");
  s->Solve_For_Click(well::Exponent);
  s->Calculate();
  EXPECT_EQ(messenger.Last().text,
            "Unacceptable Pressure Value - Shut-in Pressure Must Be Greater Than Flowing Pressure...");
  EXPECT_EQ(s->DAT(well::Exponent)->text().toStdString(), "1");
  s->Set_Patm(0);
  EXPECT_FALSE(s->DAT(well::Elevation)->isEnabled());
}

TEST_F(Well_Screen, TheFileBeginsAsEngineersFilesDo) {
  Fill();
  Pick(s->UNIT_LST(well::Flow), "Mcfd");
  s->Screen_Gas_Record.Patm_Method = 3;
  s->Set_Patm(3);
  Pick(s->UNIT_LST(well::Elevation), "Feet");
  const int decimals[] = {2, 2, 2, 0, 2, 2, 2, 0};
  for (int i = 0; i < 8; ++i) s->Field_Decimals[static_cast<size_t>(i)] = static_cast<std::int16_t>(decimals[i]);
  const std::string path = dir.File("well.wll");
  ASSERT_TRUE(s->Save_Calc_File(path));
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string expected_start =
      "KX50_WFL\r\n 7 \r\n 7 \r\n 2 \r\n 2 \r\n 2 \r\n 0 \r\n 2 \r\n 2 \r\n 2 \r\n 0 \r\n"
      "0\r\n100\r\n50\r\n14.7\r\n1\r\n1\r\n1\r\n1\r\nMcfd\r\nPsi\r\nFeet\r\nDecimal\r\n 0 \r\n";
  EXPECT_EQ(bytes.str().substr(0, expected_start.size()), expected_start);
  // And reads back with the elevation unit selected after its list was refilled.
  ASSERT_TRUE(s->Read_Calc_File(path));
  EXPECT_EQ(s->UNIT_LST(well::Elevation)->currentText().toStdString(), "Feet");
  EXPECT_EQ(s->DAT(well::Shut_In_Pressure)->text().toStdString(), "100.00");
}

TEST_F(Well_Screen, ReportFollowsTheAtmosphericPressureMethod) {
  const std::string pdf = dir.File("well.pdf");
  ASSERT_TRUE(test::Print_To_Pdf(pdf));
  Fill();
  s->Set_Patm(11);
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown) << messenger.Last().text;
  s->Print_Calc();
  const std::string entered = test::Pdf_Text(pdf);
  EXPECT_NE(entered.find("Atmospheric Pressure"), std::string::npos) << entered;
  EXPECT_EQ(entered.find("Wellhead Elevation"), std::string::npos) << entered;
  EXPECT_NE(entered.find("The Flow Rate value was calculated."), std::string::npos) << entered;
  EXPECT_NE(entered.find("Atmospheric Pressure Calculation - "), std::string::npos) << entered;
  EXPECT_NE(entered.find("Gas Engineers Handbook, 1965."), std::string::npos);
  // Method 0 prints no elevation line; stale results print the status instead.
  s->Screen_Gas_Record.Patm_Method = 0;
  s->Set_Patm(0);
  s->Clear_Form();
  s->Print_Calc();
  const std::string none = test::Pdf_Text(pdf);
  EXPECT_EQ(none.find("Wellhead Elevation"), std::string::npos) << none;
  EXPECT_NE(none.find("*** Calculation Not Completed ***"), std::string::npos);
  EXPECT_EQ(none.find("value was calculated"), std::string::npos);
  EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
}

}  // namespace
}  // namespace kx
