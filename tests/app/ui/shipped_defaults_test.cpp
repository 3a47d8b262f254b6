// A new install opens its screens with units and base conditions chosen, from the last-inputs
// files shipped in the program folder and the base conditions shipped in the Ini folder.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gas_record.h"
#include "pipe/screens/calc_pipe_flow.h"
#include "support/new_install.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_csv.h"
#include "support/show_found.h"

namespace kx {
namespace {

const std::string Defaults = std::string(KX_TEST_DATA) + "/../../data/defaults/";

TEST(ShippedDefaults, NewInstallScreensHaveUnitsAndBaseConditions) {
  // The settings of a program started without a KX50.ini.
  const test::Kept_Shell_Settings kept;
  Apply_Missing_Ini_Values();
  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  test::Use_Screen_Folders(dir);
  for (const char* name : {"CalcPipeFlow.ini", "CalcTAve.ini"})
    test::Write_Bytes(dir.File("app/") + name, test::Read_Bytes(Defaults + name));
  test::Write_Bytes(dir.File("ini/SetBaseCond.ini"), test::Read_Bytes(Defaults + "SetBaseCond.ini"));
  Reset_Form_Registry();

  struct Case {
    const char* menu;
    int index;
    std::vector<std::pair<int, QString>> units;
  } cases[] = {
      {"mnuP", 2, {{0, "Inches"}, {1, "Feet"}, {4, "Cfh"}, {5, "Psi"}, {9, "Fahrenheit"}}},
      {"mnugp", 28, {{0, "Fahrenheit"}}},
  };
  for (const auto& c : cases) {
    const Screen_Entry* e = Find_By_Menu(c.menu, c.index);
    ASSERT_TRUE(e && e->create) << c.menu;
    QPointer<Calc_Screen> s = static_cast<Calc_Screen*>(e->create());
    Show_Child(s);
    QApplication::processEvents();
    for (const auto& [list, text] : c.units) EXPECT_EQ(s->UNIT_LST(list)->currentText(), text) << e->window_name;
    if (e->window_name == "CalcPipeFlow") {
      EXPECT_FLOAT_EQ(s->Screen_Gas_Record.Base_Pressure, 14.73f);
      EXPECT_FLOAT_EQ(s->Screen_Gas_Record.Specific_Gravity, 0.58f);
      EXPECT_EQ(s->Screen_Gas_Record.Patm_Method, 3);
    }
    s->Cancel_Pressed = true;
    s->close();
    QApplication::processEvents();
  }
  Gas_Record base;
  ASSERT_TRUE(Get_Base_Cond(1, base, test::Show_Found().notices()));
  EXPECT_FLOAT_EQ(base.Base_Pressure, 14.73f);
  EXPECT_FLOAT_EQ(base.Base_Temperature, 519.67f);
  EXPECT_TRUE(messages.Shown().empty());
}

// A new install computes with a real gas: its base conditions choose AGA 8 on the gas-property
// file shipped beside them (in the Files folder, named as the dialog's list names it), with
// that file's properties, so that a pipe at 1000 psig is not taken for an ideal gas.
TEST(ShippedDefaults, TheInstalledBaseConditionsComputeARealGasFromTheShippedGasFile) {
  // The settings of a program started without a KX50.ini.
  const test::Kept_Shell_Settings kept;
  Apply_Missing_Ini_Values();
  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  test::Use_Screen_Folders(dir);
  test::Write_Bytes(dir.File("ini/SetBaseCond.ini"), test::Read_Bytes(Defaults + "SetBaseCond.ini"));
  test::Write_Bytes(dir.File("files/Gulf Coast Gas.prp"), test::Read_Bytes(Defaults + "Gulf Coast Gas.prp"));
  Gas_Record base;
  ASSERT_TRUE(Get_Base_Cond(1, base, test::Show_Found().notices()));
  EXPECT_EQ(Get_ZF_Method_Name(base.ZF_Method), "AGA8-92-Detailed");
  EXPECT_EQ(base.Gas_Prop_File_Name, "Gulf Coast Gas.prp");
  EXPECT_NE(base.Patm_Method, 0);
  float comp[24] = {}, hv = 0, visc = 0, sg = 0, k = 0;
  std::string hv_unit, visc_unit;
  std::int16_t real = 0;
  ASSERT_NE(Load_Gas_Prop_File(1, base.Gas_Prop_File_Name, comp, hv, hv_unit, visc, visc_unit, sg, real, k, 1), 0);
  EXPECT_FLOAT_EQ(base.Specific_Gravity, sg);
  EXPECT_FLOAT_EQ(base.Heating_Value, hv);
  EXPECT_FLOAT_EQ(base.Viscosity, visc);
  EXPECT_FLOAT_EQ(base.Specific_Heat_Ratio, k);
  float density = 0;
  std::int16_t violation = 0;
  const float z = Calc_ZF(base.ZF_Method, 1014.73f, 14.73f, base.Base_Pressure, base.Base_Temperature,
                          base.Specific_Gravity, 519.67f, base.Gas_Prop_File_Name, density, violation, 0, test::Boxes());
  EXPECT_GT(z, 0.80f);
  EXPECT_LT(z, 0.90f);
  EXPECT_TRUE(messages.Shown().empty()) << messages.Last().text;
}

// Every shipped last-inputs file that names the shipped gas-property file holds that file's
// properties in the unit lists' own texts: opened with "Update Gas Property Values When
// Properties File Assigned" on (a new install's setting), nothing moves, and saving at once
// gives the same bytes.
TEST(ShippedDefaults, LastInputsNamingTheGasFileHoldItsValues) {
  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  test::Use_Screen_Folders(dir);
  test::Write_Bytes(dir.File("files/Gulf Coast Gas.prp"), test::Read_Bytes(Defaults + "Gulf Coast Gas.prp"));
  float comp[24] = {}, hv = 0, visc = 0, sg = 0, k = 0;
  std::string hv_unit, visc_unit;
  std::int16_t real = 0;
  ASSERT_EQ(Load_Gas_Prop_File(0, "Gulf Coast Gas.prp", comp, hv, hv_unit, visc, visc_unit, sg, real, k, 0), 1);
  int named = 0;
  for (const auto& f : std::filesystem::directory_iterator(Defaults)) {
    if (f.path().extension() != ".ini" || f.path().filename() == "SetBaseCond.ini") continue;
    std::istringstream in(test::Read_Bytes(f.path().string()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    // The gas block's 13th line is the file's name.
    const auto at = std::find(lines.begin(), lines.end(), "Gulf Coast Gas.prp");
    if (at == lines.end()) continue;
    ++named;
    SCOPED_TRACE(f.path().filename().string());
    ASSERT_GE(at - lines.begin(), 12);
    std::string block;
    for (auto l = at - 12; l != at + 3 && l != lines.end(); ++l) block += *l + "\r\n";
    Calc_Reader reader(block);
    Gas_Record g;
    ASSERT_TRUE(Read_Gas_Record(reader, g, {}));  // the block as it stands
    EXPECT_FLOAT_EQ(g.Specific_Gravity, sg);
    EXPECT_FLOAT_EQ(g.Heating_Value, hv);
    EXPECT_EQ(g.Heating_Value_Unit, hv_unit);
    EXPECT_FLOAT_EQ(g.Viscosity, visc);
    EXPECT_EQ(g.Viscosity_Unit, visc_unit);
    EXPECT_EQ(g.Real_Gas_Flag, real);
    EXPECT_FLOAT_EQ(g.Specific_Heat_Ratio, k);
  }
  EXPECT_GT(named, 0);
  EXPECT_TRUE(messages.Shown().empty()) << messages.Last().text;
}

// The whole first use of a new install: the default tables, the shipped last inputs, a real
// pipe size, Calculate.
TEST(ShippedDefaults, NewInstallCalculatesAPipeFlowWithTheDefaultPipeTable) {
  // The settings of a program started without a KX50.ini.
  const test::Kept_Shell_Settings kept;
  Apply_Missing_Ini_Values();
  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  test::Use_Screen_Folders(dir);
  test::Write_Bytes(dir.File("app/CalcPipeFlow.ini"), test::Read_Bytes(Defaults + "CalcPipeFlow.ini"));
  // The last inputs name the gas-property file the install places in the Files folder.
  test::Write_Bytes(dir.File("files/Gulf Coast Gas.prp"), test::Read_Bytes(Defaults + "Gulf Coast Gas.prp"));
  Folders().Properties_Dir = dir.File("app/");
  std::string error;
  ASSERT_TRUE(Write_Tables_From_Csv(std::string(KX_TEST_DATA) + "/../../data/tables", dir.File("app/"), error))
      << error;
  Show_Notices(Load_Prop_Tables());
  ASSERT_TRUE(messages.Shown().empty()) << messages.Last().text;
  Reset_Form_Registry();

  QPointer<CalcPipeFlow> s = static_cast<CalcPipeFlow*>(Find_By_Menu("mnuP", 2)->create());
  Show_Child(s);
  QApplication::processEvents();
  s->DAT_LST(0)->setEditText("4 STL SCH40");
  s->Pipe_Picked();
  const std::pair<int, const char*> inputs[] = {{1, "1000"}, {2, "100"}, {4, "20000"}, {5, "60"},
                                                {7, "0"},    {8, "0"},   {9, "60"},    {10, "60"}};
  for (const auto& [dat, text] : inputs) s->DAT(dat)->setText(text);
  s->CMD(0)->click();
  ASSERT_TRUE(messages.Shown().empty()) << messages.Last().text;
  EXPECT_TRUE(s->Results_Shown);
  // 20 Mcfh through 1000 ft of 4 in Schedule 40 at 60 psig loses a fraction of a psi.
  const double out = Text_To_Value(s->DAT(6)->text().toStdString());
  EXPECT_GT(out, 59.0);
  EXPECT_LT(out, 60.0);
  s->Cancel_Pressed = true;
  s->close();
  QApplication::processEvents();
  Prop_Tables() = Prop_Table_State{};
}

}  // namespace
}  // namespace kx
