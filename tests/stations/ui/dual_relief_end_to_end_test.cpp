// The Regulator & Dual Relief Valve System calculated end to end: a saved station of each
// operating mode opened from its file in the real screen, Calculate pressed, the results it
// shows checked and the file saved back unchanged; a refused input shows its message, page and
// focus and no results.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "stations/screens/calc_regrlf_rlf.h"
#include "stations/screens/design_grid.h"
#include "stations/engine/dual_relief_calc.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/component_list.h"
#include "tables/engine/selection_lists.h"
#include "../dual_relief_fixture.h"

namespace kx {
namespace {

class Dual_Relief_End_To_End : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Prop_Tables().relief_count = 3;  // the lists count the unused row 0 as well
    for (int row : {1, 2}) {
      Prop_Tables().relief[static_cast<size_t>(row)].orifice_area = 0.975f;
      Prop_Tables().relief[static_cast<size_t>(row)].ads_units.Set_Plain("Inches sq");
    }
    Install_Equip_Source();
    Build_Device_Lists(0);
    Build_Device_Lists(1);
  }
  void TearDown() override { test::Cancel_Screens(open_); }
  CalcRegRlfRlf* Open() { return test::Open_Menu_Screen<CalcRegRlfRlf>(open_, "mnuV", 7); }
  CalcRegRlfRlf* Open_Fixture(const std::string& name) {
    auto* s = Open();
    if (!s) return nullptr;
    const std::string path = dir.File("files/" + name);
    test::Write_Bytes(path, test::Read_Bytes(Fixture(name)));
    EXPECT_TRUE(s->Read_Calc_File(path)) << name;
    return s;
  }
  static std::string Fixture(const std::string& name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }
  static double Value(const Calc_Screen* s, int dat) {
    return std::strtod(s->DAT(dat)->text().remove(',').toStdString().c_str(), nullptr);
  }

  test::Dual_Tables tables;
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<CalcRegRlfRlf>> open_;
};





// The fixture stations: 100 psig in at the least, 120 at the most; regulator "REG 2" set at 40;
// relief valves "RV 1" and "RV 2" (0.5 sq in orifices) set at 60 and 65 with 5 psi of build-up,
// their stacks open to the atmosphere; 1000 to 2000 Cfh downstream; 4 in supply, 2 in
// intermediate pipings with a stainless relief branch, larger stacks and outlet; MAOPs 150,
// 60 and 60 psig. One file per operating mode.
TEST_F(Dual_Relief_End_To_End, EachModeCalculatesAsOpenedAndSavesUnchanged) {
  using namespace dual_rlf;
  for (int mode : {0, 1}) {
    const std::string name = "dual_relief_mode" + std::to_string(mode) + ".rvv";
    SCOPED_TRACE(name);
    CalcRegRlfRlf* s = Open_Fixture(name);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->LST(Style)->currentData().toInt(), mode);
    s->Run_Command(Command::Calculate);
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    ASSERT_TRUE(s->Results_Shown);
    // What leaves one part enters the next, on both relief branches and the outlet.
    const std::pair<int, int> same[] = {{100, 103}, {104, 106}, {107, 150}, {151, 128}, {111, 114},
                                        {112, 116}, {156, 162}, {158, 165}, {137, 143}};
    for (const auto& [from, to] : same) EXPECT_EQ(Text(s, to), Text(s, from)) << from << " to " << to;
    if (mode == 0) {
      // The regulator holds its set point at the largest downstream flow; the valves stay shut
      // with their inlets at their tees.
      EXPECT_EQ(Text(s, 115), "100.000 Psi");
      EXPECT_EQ(Text(s, 101), "2000.000 Cfh");
      EXPECT_EQ(Text(s, 104), "40.000 Psi");
      EXPECT_EQ(Text(s, 110), Text(s, 107));
      EXPECT_EQ(Text(s, 155), Text(s, 151));
      for (int dat : {112, 158}) EXPECT_EQ(Text(s, dat), "0.000 Cfh") << dat;
      for (int dat : {113, 161}) {
        auto* status = qobject_cast<QPlainTextEdit*>(Find_Control(s, Role::DAT, dat));
        ASSERT_TRUE(status) << dat;
        EXPECT_EQ(status->toPlainText().toStdString(), "Continuously Closed.") << dat;
      }
      for (int dat : {141, 157}) EXPECT_EQ(Text(s, dat), "*Not Calculated*") << dat;
      EXPECT_EQ(s->Design(0)->Cell(3, 3), "40.000");
    } else {
      // Failed wide open at the maximum inlet pressure: the first valve and the second
      // intermediate piping take what the regulator passes; the outlet the smallest flow.
      EXPECT_EQ(Text(s, 115), "120.000 Psi");
      EXPECT_EQ(Text(s, 130), "1000.000 Cfh");
      EXPECT_GT(Value(s, 112), 0);
      // What the failed regulator passes leaves by the two relief branches (one valve each)
      // and the outlet, to within the searches' flow tolerance.
      EXPECT_NEAR(Value(s, 105), Value(s, 112) + Value(s, 153), 0.01);
      EXPECT_NEAR(Value(s, 153), Value(s, 158) + Value(s, 130), Tol_Flow + 0.001);
      EXPECT_EQ(Text(s, 144), "*Not Calculated*");
    }
    EXPECT_EQ(s->Design(0)->Cell(2, 3), "120.000");
    // The station saves as it was opened.
    const std::string saved = dir.File("files/saved.rvv");
    ASSERT_TRUE(s->Save_Calc_File(saved));
    EXPECT_EQ(test::Read_Bytes(saved), test::Read_Bytes(Fixture(name)));
    messenger.Clear();
  }
}

// A refused input names itself, shows its page with the control focused and no results.
TEST_F(Dual_Relief_End_To_End, RefusalsShowTheirMessagePageAndFocus) {
  using namespace dual_rlf;
  struct Case {
    int mode;
    int dat;
    const char* text;
    const char* message;
    int tab;
    int focus;
  };
  const Case cases[] = {
      {0, 4, "-500", "Unacceptable Average Temperature Value...", 1, 4},
      {0, 24, "500", "Unacceptable Minimum Or Maximum Flow Rate Value...", 9, 7},
      {1, 14, "-1", "Unacceptable Outlet MAOP Value...", 10, 14},
      {1, 9, "-100", "Unacceptable Relief Valve Set Pressure Value...", 4, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    CalcRegRlfRlf* s = Open_Fixture("dual_relief_mode" + std::to_string(c.mode) + ".rvv");
    ASSERT_TRUE(s);
    s->Select_Tab(General_Page);
    s->DAT(c.dat)->setText(c.text);
    s->Run_Command(Command::Calculate);
    ASSERT_FALSE(messenger.Shown().empty());
    EXPECT_EQ(messenger.Last().text, c.message);
    EXPECT_FALSE(s->Results_Shown);
    EXPECT_EQ(Text(s, 101), "");
    EXPECT_EQ(s->TB()->currentIndex(), c.tab);
    EXPECT_EQ(QApplication::focusWidget(), s->DAT(c.focus));
    messenger.Clear();
  }
}

}  // namespace
}  // namespace kx
