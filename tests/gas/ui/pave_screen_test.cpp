// The Average Pressure screen as a user drives it: the rows the atmospheric-pressure method
// shapes, its file, and the pressures it takes from the pipe-data group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "app/frame/share.h"
#include "common/atmosphere.h"
#include "common/globals.h"
#include "gas/engine/pave_calc.h"
#include "gas/screens/calc_pave.h"
#include "support/open_screens.h"
#include "support/sample_asked.h"
#include "support/sample_world.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {

Report_Spec PAve_Report();

namespace {

class PAve_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Reset_Share_Source();
    Clear_Shared(1);
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Pref_Options()[2] = 0;
    Set_Base_Cond_Dialog(nullptr);
  }
  Calc_Screen* Open_Menu(int index) {
    const Screen_Entry* e = Find_By_Menu("mnugp", index);
    EXPECT_TRUE(e && e->create);
    auto* s = static_cast<Calc_Screen*>(e->create());
    Show_Child(s);
    QApplication::processEvents();
    QApplication::processEvents();
    open_.emplace_back(s);
    return s;
  }
  CalcPAve* Open_PAve() { return static_cast<CalcPAve*>(Open_Menu(26)); }
  void Apply_Patm_Method(CalcPAve* s, int code) {
    Set_Base_Cond_Dialog([code](Gas_Record& r) {
      r.Base_Pressure = 14.73f;
      r.Base_Temperature = 519.67f;
      r.Patm_Method = static_cast<std::int16_t>(code);
      Dialog_Flag() = 0;
    });
    s->Run_Command(Command::Base_Conditions);
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_F(PAve_Test, MethodShapesTheSecondRowAndTheFileKeepsItsUnit) {
  CalcPAve* s = Open_PAve();
  EXPECT_GE(s->UNIT_LST(pave::Pressure1)->findText("Psi (Abs)"), 0);  // gauge units, then absolute ones
  Apply_Patm_Method(s, 11);
  EXPECT_EQ(s->LBL(pave::Elevation1)->text(), "Atm Press 1:");
  EXPECT_EQ(s->LBL(pave::Elevation2)->text(), "Atm Press 2:");
  ASSERT_GE(s->UNIT_LST(pave::Elevation1)->findText("kPa"), 0);
  s->UNIT_LST(pave::Elevation1)->setCurrentIndex(s->UNIT_LST(pave::Elevation1)->findText("kPa"));
  EXPECT_EQ(s->UNITS(pave::Elevation2)->text(), "kPa");
  s->UNIT_LST(pave::Pressure1)->setCurrentIndex(s->UNIT_LST(pave::Pressure1)->findText("Psi (Abs)"));
  s->DAT(pave::Pressure1)->setText("100");
  s->DAT(pave::Pressure2)->setText("50");
  const std::string path = dir.File("two.pav");
  ASSERT_TRUE(s->Save_Calc_File(path));

  Apply_Patm_Method(s, 0);
  EXPECT_FALSE(s->DAT(pave::Elevation1)->isEnabled());
  EXPECT_FALSE(s->DAT(pave::Elevation2)->isEnabled());
  Apply_Patm_Method(s, 3);
  EXPECT_EQ(s->LBL(pave::Elevation1)->text(), "Elevation 1:");
  EXPECT_TRUE(s->DAT(pave::Elevation2)->isEnabled());

  CalcPAve* t = Open_PAve();
  ASSERT_TRUE(t->Read_Calc_File(path));
  EXPECT_EQ(t->LBL(pave::Elevation1)->text(), "Atm Press 1:");
  EXPECT_EQ(t->UNIT_LST(pave::Elevation1)->currentText(), "kPa");
  EXPECT_EQ(t->UNITS(pave::Elevation2)->text(), "kPa");
  EXPECT_EQ(t->UNIT_LST(pave::Pressure1)->currentText(), "Psi (Abs)");
  EXPECT_EQ(t->Screen_Gas_Record.Patm_Method, 11);
}

// The pipe-data group's pressures come in only while a screen of that group is open, not
// whenever another screen without a group is.
TEST_F(PAve_Test, TakesThePipePressuresOnlyFromAnOpenPipeScreen) {
  Pref_Options()[2] = 1;
  Open_Menu(28);  // Average Temperature: no share group either
  Shared_Values(1)["Inlet_Pressure"] = "55";
  Shared_Values(1)["Outlet_Pressure"] = "45";
  CalcPAve* first = Open_PAve();
  EXPECT_EQ(first->DAT(pave::Pressure1)->text().toStdString(), "");
  first->Cancel_Pressed = true;  // left without publishing its own empty pressures
  first->close();
  QApplication::processEvents();
  Slot_Of(1).Open = 1;  // a Pipe Flow screen
  Slot_Of(1).Share_Group = 1;
  CalcPAve* s = Open_PAve();
  EXPECT_EQ(s->DAT(pave::Pressure1)->text().toStdString(), "55");
  EXPECT_EQ(s->DAT(pave::Pressure2)->text().toStdString(), "45");
}

// The atmosphere is the site's whatever unit a pressure is typed in: the shipped sample asked
// with its pressures typed as their absolute equivalents (beside the new install's 14.732 psia)
// gives the sample's answer.
TEST_F(PAve_Test, AbsolutePressuresAskTheSampleAgain) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  // 100 and 50 psig: either or both typed absolute, the same averages and atmosphere; the gauge
  // average in its gauge unit, the absolute average and the atmosphere labelled absolute.
  const test::Asked_Both_Ways rows[] = {
      {"Pressure 2 absolute",
       "CalcPAve",
       {},
       {{{Role::UNIT_LST, pave::Pressure2}, "Psi (Abs)"}, {{Role::DAT, pave::Pressure2}, "64.73179"}},
       {{Role::DAT, pave::Average_Absolute}, {Role::DAT, pave::Average_Gauge}, {Role::DAT, pave::Average_Atmospheric}},
       {{{Role::DAT, pave::Average_Gauge}, "77.322 Psi"},
        {{Role::DAT, pave::Average_Atmospheric}, "14.732 Psi (Abs)"}}},
      {"both absolute",
       "CalcPAve",
       {},
       {{{Role::UNIT_LST, pave::Pressure1}, "Psi (Abs)"},
        {{Role::DAT, pave::Pressure1}, "114.73179"},
        {{Role::UNIT_LST, pave::Pressure2}, "Psi (Abs)"},
        {{Role::DAT, pave::Pressure2}, "64.73179"}},
       {{Role::DAT, pave::Average_Absolute}, {Role::DAT, pave::Average_Gauge}, {Role::DAT, pave::Average_Atmospheric}},
       {{{Role::DAT, pave::Average_Absolute}, "92.054 Psi (Abs)"},
        {{Role::DAT, pave::Average_Gauge}, "77.322 Psi"},
        {{Role::DAT, pave::Average_Atmospheric}, "14.732 Psi (Abs)"}}},
  };
  for (const test::Asked_Both_Ways& row : rows) test::Expect_Same_Answer(row, messenger);
}

// The report reads the record the calculation kept, never the window, so its rows are worked out
// without one: the atmosphere rows follow the record's method (the entered atmospheres, or the
// elevations and the atmospheres the run worked out from them), and none print while the
// method leaves the row disabled.
TEST(PAve_Report, TheAtmosphereRowsFollowTheRecordsMethodWithoutAWindow) {
  using namespace pave;
  const Report_Spec spec = PAve_Report();
  const auto rows_row = std::find_if(spec.rows.begin(), spec.rows.end(),
                                     [](const Report_Row& r) { return r.kind == Report_Kind::Rows; });
  ASSERT_NE(rows_row, spec.rows.end());
  Calc_Print_Data d;
  d.shown.Set(Role::LBL, Elevation1, Control_State{.text = "Elevation 1:"});
  d.shown.Set(Role::UNIT_LST, Pressure1, Control_State{.text = "Psi"});
  d.decimals_of[Pressure1] = 3;
  PAve_Run run;
  run.Atm_Pressure1 = 14.5f;
  run.Atm_Pressure2 = 14.25f;
  d.kept = run;
  auto labels = [&] {
    std::vector<std::string> out;
    for (const Report_Row& r : rows_row->expand(d)) out.push_back(r.columns.empty() ? "" : r.columns[0].label);
    return out;
  };
  d.gas.Patm_Method = Patm_Entered;
  EXPECT_EQ(labels(), std::vector<std::string>{"Atmoshperic Pressure:"});
  d.gas.Patm_Method = 1;
  EXPECT_EQ(labels(), (std::vector<std::string>{"Elevation:", "", "Atmoshperic Pressure:"}));
  const std::vector<Report_Row> worked_out = rows_row->expand(d);
  const Shown_Controls shown(d);
  EXPECT_EQ(worked_out.back().columns[1].text.Of(shown), "14.500 Psi (Abs)");
  EXPECT_EQ(worked_out.back().columns[2].text.Of(shown), "14.250 Psi (Abs)");
  d.shown.Set(Role::LBL, Elevation1, Control_State{.text = "Elevation 1:", .enabled = false});
  EXPECT_TRUE(labels().empty());
}

}  // namespace
}  // namespace kx
