// The two transient screens under test: opened from their catalogue rows, filled with a line
// the engines solve quickly, closed without writing last inputs at the end of each test.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "pipe/screens/calc_pipe_tran.h"
#include "support/open_screens.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {

inline std::string Fixture(const char* name) {
  return (std::filesystem::path(KX_TEST_DATA).parent_path() / "pipe" / "fixtures" / name).string();
}

class Tran_Screen_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
  }
  // The Pipe Transient Flow screen, or with a window name another screen of the catalogue.
  CalcPipeTran* Open(const char* window = "CalcPipeTran") {
    const Screen_Entry* e = Find_By_Window_Name(window);
    EXPECT_TRUE(e && e->create);
    return Keep(qobject_cast<CalcPipeTran*>(e->create()));
  }
  CalcPipeTran* Keep(CalcPipeTran* s) {
    return test::Show_And_Keep(open_, s);
  }
  static std::vector<std::string> Column(const Calc_Grid* g, int col) {
    std::vector<std::string> v;
    for (int r = 1; r <= g->Data_Rows(); ++r) v.push_back(g->Cell(r, col));
    return v;
  }
  static void Gas(CalcPipeTran* s) {
    s->Screen_Gas_Record.Base_Pressure = 14.73f;
    s->Screen_Gas_Record.Base_Temperature = 519.67f;
    s->Screen_Gas_Record.Specific_Gravity = 0.6f;
    s->Screen_Gas_Record.Viscosity = 0.0000069f;
    s->Screen_Gas_Record.Specific_Heat_Ratio = 1.3f;
    s->Screen_Gas_Record.Gas_Prop_File_Name = "None";
    s->Screen_Gas_Record.Patm_Method = 0;
  }
  // Ten miles of 12 in line at 500 psig, demand 10 then 20 MMcfd from 60 s.
  static void Fill(CalcPipeTran* s, const char* duration = "600") {
    Gas(s);
    Select_Combo_Text(s->UNIT_LST(pipe_tran::Inlet_Pressure), "Psi");
    Select_Combo_Text(s->UNIT_LST(pipe_tran::Temperature), "Fahrenheit");
    s->DAT(pipe_tran::Inlet_Pressure)->setText("500");
    s->DAT(pipe_tran::Temperature)->setText("60");
    s->DAT(pipe_tran::Duration)->setText(duration);
    s->DAT_LST(pipe_tran::Max_Time_Step)->setEditText("1");
    s->DAT_LST(pipe_tran::Display_Increment)->setEditText("10");
    Calc_Grid* seg = s->GRD(Tran_Segment_Grid);
    seg->Set_Unit(0, "Miles");
    seg->Set_Rows({"12", "5", "0", "0", "100", "5", "12", "5", "0", "0", "100", "5"}, 6);
    Calc_Grid* pro = s->GRD(Tran_Profile_Grid);
    pro->Set_Unit(1, "MMcfd");
    pro->Set_Rows({"0", "10", "60", "20"}, 2);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

}  // namespace kx
