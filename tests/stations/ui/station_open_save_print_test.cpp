// The Regulator & Relief Valve System screen end to end: a station saved, opened again in a
// new window with its design grids and match values, an older station opened through Open,
// and the Print command through its two dialogs to each report.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/dll_print.h"
#include "common/globals.h"
#include "report/qt/set_output.h"
#include "report/ui/report_ui_support.h"
#include "stations/screens/calc_regrlf.h"
#include "stations/screens/design_grid.h"
#include "stations/screens/station_files.h"
#include "stations/engine/station_calc.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx {
namespace {

class Station_Open_Save_Print : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    Reg_Record reg;
    reg.code.Set_Plain("REG A");
    reg.control_eq = 1;
    reg.valve_factor = 123.4f;
    reg.description.Set_Plain("A station regulator");
    reg.display = 1;
    t.regulator = {Reg_Record{}, reg};
    t.reg_count = 2;
    t.reg_loaded = true;
    Relief_Record rlf;
    rlf.code.Set_Plain("RLF A");
    rlf.equation = 4;
    rlf.valve_factor = 88.5f;
    rlf.display = 1;
    t.relief = {Relief_Record{}, rlf};
    t.relief_count = 2;
    t.relief_loaded = true;
    Install_Equip_Source();
    Build_Device_Lists(0);
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
  }
  CalcRegRlf* Open() {
    return test::Open_Menu_Screen<CalcRegRlf>(open_, "mnuV", 6);
  }
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<CalcRegRlf>> open_;
};

TEST_F(Station_Open_Save_Print, SaveOpenAndPrintEveryReport) {
  using namespace regrlf;
  auto* a = Open();
  EXPECT_EQ(a->Field_Decimals.size(), 148u);
  a->DAT(Station_Id)->setText("STA-9");
  a->DAT(Station_Description)->setText("Main St, \"North\"");
  a->DAT(Max_Inlet_Pressure)->setText("125");
  a->DAT(800)->setText("sta-9.pdf");
  a->DAT_LST(Regulator_Code)->setCurrentIndex(a->DAT_LST(Regulator_Code)->findText("REG A"));
  ASSERT_EQ(a->DAT_LST(Regulator_Code)->currentText().toStdString(), "REG A");
  a->COMP(Supply_Piping)->addItem("P: supply pipe  L: 10 Feet");
  a->Design(0)->Set_Cell(1, 1, "1000");
  a->Design(0)->Set_Cell(1, 2, "5,000");
  a->Design(1)->Set_Cell(1, 2, "0.72");
  a->Design(1)->Set_Cell(1, 3, "API 5L - Grade X52");
  a->Design(1)->Set_Row_Data(1, 52000);
  a->Notes = {"Station 9", "P-9", "A. Engineer", "B. Reviewer", "Checked on site."};
  const std::string path = dir.File("files/sta9.rrs");
  ASSERT_TRUE(a->Save_Calc_File(path));
  EXPECT_EQ(test::Read_Bytes(path).substr(0, 10), "KX54_RRS\r\n");
  EXPECT_NE(test::Read_Bytes(path).find("\r\nREG A\r\n"), std::string::npos);

  auto* b = Open();
  b->Calc_File_Path = "";
  ASSERT_TRUE(Get_KX54(*b, path));
  EXPECT_EQ(b->Calc_File_Path, "");  // for the MatchMaker: the path and caption stay
  EXPECT_EQ(Text(b, 15), "STA-9");
  EXPECT_EQ(Text(b, 16), "Main St, \"North\"");
  EXPECT_EQ(Text(b, 800), "sta-9.pdf");
  EXPECT_EQ(b->DAT_LST(Regulator_Code)->currentText().toStdString(), "REG A");
  EXPECT_EQ(b->Design(0)->Cell(1, 2), "5,000");
  EXPECT_EQ(b->Design(1)->Cell(1, 2), "0.720");
  EXPECT_EQ(b->Design(1)->Cell(1, 3), "API 5L - Grade X52");
  EXPECT_EQ(b->Design(1)->Row_Data(1), 52000);
  EXPECT_EQ(b->Notes.Notes_Text, "Checked on site.");

  // Print: the print settings, then the style dialog; each report as chosen there.
  for (int style : {0, 2, 1}) {
    const std::string pdf = dir.File("print" + std::to_string(style) + ".pdf");
    ASSERT_TRUE(test::Print_To_Pdf(pdf));
    dialogs.Answer([](QDialog&) {
      Dialog_Flag() = 0;
      return int(QDialog::Accepted);
    });
    dialogs.Answer([style](QDialog&) {
      Report_Style() = static_cast<std::int16_t>(style);
      Dialog_Flag() = 0;
      return int(QDialog::Accepted);
    });
    b->Command_Button(Command::Print)->click();
    const std::string text = test::Pdf_Text(pdf);
    EXPECT_NE(text.find("STA-9"), std::string::npos) << style;
    EXPECT_NE(text.find(style == 1 ? "Field Inspection..." : "Schematic..."), std::string::npos) << style;
    EXPECT_EQ(text.find("Standard Report") != std::string::npos, style == 0) << style;
  }
}

TEST_F(Station_Open_Save_Print, OpenReadsAnOlderStationFile) {
  using namespace regrlf;
  auto* s = Open();
  const std::string fixture = std::string(KX_TEST_DATA) + "/fixtures/kx50.rrs";
  const std::string path = dir.File("files/old.rrs");
  test::Write_Bytes(path, test::Read_Bytes(fixture));
  ASSERT_TRUE(s->Read_Calc_File(path));
  EXPECT_EQ(Text(s, 15), "STA-17");
  EXPECT_EQ(s->LST(Style)->currentData().toInt(), 1);
  EXPECT_EQ(s->COMP(Stack_Piping)->count(), 2);
  EXPECT_EQ(s->Design(1)->Row_Data(1), -1);  // the layout has no design rows
}

}  // namespace
}  // namespace kx
