// The Regulator & Monitor System calculated end to end: a saved station of each calculation
// style and configuration opened in the real screen, Calculate pressed, the results it shows
// checked and the file saved back unchanged; a station short of a limit shows its message and
// what it reached; a refused input shows its page.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "stations/engine/monitor_calc.h"
#include "stations/screens/calc_monitor.h"
#include "stations/screens/design_grid.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
#include "../monitor_fixture.h"

namespace kx {
namespace {

class Monitor_End_To_End : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Install_Equip_Source();
    Build_Device_Lists(0);
  }
  void TearDown() override { test::Cancel_Screens(open_); }
  CalcMonitor* Open_Fixture(const std::string& name) {
    auto* s = test::Open_Menu_Screen<CalcMonitor>(open_, "mnuV", 4);
    if (!s) return nullptr;
    const std::string path = dir.File("files/" + name);
    test::Write_Bytes(path, test::Read_Bytes(Fixture(name)));
    EXPECT_TRUE(s->Read_Calc_File(path)) << name;
    return s;
  }
  static std::string Fixture(const std::string& name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }
  static double Value(const Calc_Screen* s, int dat) {
    return std::strtod(s->DAT(dat)->text().toStdString().c_str(), nullptr);
  }

  test::Monitor_Tables tables;
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<CalcMonitor>> open_;
};

// The fixture stations: 100 psig in, 2000 Cfh required; "REG 2" upstream and "REG 3"
// downstream, set at 60 and 40 (40 and 60 with upstream control); 50 ft of 4 in supply, 2 in
// intermediate and larger downstream and outlet pipe; every MAOP 150 psig. The design grid
// shows the capacity where a style finds one.
TEST_F(Monitor_End_To_End, EveryStyleAndConfigurationCalculatesAsOpened) {
  using namespace monitor;
  for (int style = 0; style < 4; ++style)
    for (int config = 0; config < 3; ++config) {
      const std::string name = "monitor_style" + std::to_string(style) + "_config" + std::to_string(config) + ".mon";
      SCOPED_TRACE(name);
      CalcMonitor* s = Open_Fixture(name);
      ASSERT_TRUE(s);
      ASSERT_EQ(s->LST(Style_List)->currentData().toInt(), style);
      ASSERT_EQ(s->DAT_LST(Configuration_List)->currentData().toInt(), config);
      s->Run_Command(Command::Calculate);
      EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
      ASSERT_TRUE(s->Results_Shown);
      // The sensing point held by its controller: the downstream regulator's 40, or the
      // upstream one's 40 with upstream control; the monitor's 60 when the controller failed.
      EXPECT_EQ(Text(s, Down_Outlet), style == 1 ? "60.000 Psi" : "40.000 Psi");
      const double flow = Value(s, 101);
      if (style < 2) {
        EXPECT_EQ(flow, 2000);
        EXPECT_EQ(Text(s, Station_Capacity), "*Not Calculated*");
        EXPECT_EQ(s->Design(0)->Cell(1, 3), "*Not Calculated*");  // the required flow is no capacity
      } else {
        EXPECT_GT(flow, 2000);  // more than the station is asked for
        EXPECT_EQ(Text(s, Station_Capacity), Text(s, Outlet_Flow));
        EXPECT_EQ(s->Design(0)->Cell(1, 3), First_Word(Text(s, Station_Capacity)));
      }
      // What leaves one part enters the next; every part carries the station's flow.
      EXPECT_EQ(Text(s, Up_Inlet), Text(s, Supply_Outlet));
      EXPECT_EQ(Text(s, Inter_Inlet), Text(s, Up_Outlet));
      EXPECT_EQ(Text(s, Dn_Inlet), Text(s, Inter_Outlet));
      EXPECT_EQ(Text(s, Down_Inlet), Text(s, Dn_Outlet));
      EXPECT_EQ(Text(s, Outlet_Inlet), Text(s, Down_Outlet));
      for (int dat : {107, 110, 117, 120, 138}) EXPECT_EQ(Text(s, dat), Text(s, Supply_Flow)) << dat;
      EXPECT_EQ(Text(s, Up_Flow_Mode), "Sub-Sonic - Normal Flow");
      EXPECT_EQ(Text(s, Supply_Compliance.calculated), "100.000 Psi");
      EXPECT_EQ(s->Design(0)->Cell(2, 5), "66.67");  // 100 of the 150 psig intended
      // The supply's steel pipe against API 5L X42 at the MAOP of 150 psig with a factor of 0.5.
      EXPECT_EQ(s->Design(1)->Cell(1, 4), "2848.101 Psi");
      EXPECT_EQ(s->Design(1)->Cell(1, 6), "6.78 %");
      EXPECT_GT(s->Patm(), 14);
      // The station saves as it was opened.
      const std::string saved = dir.File("files/saved.mon");
      ASSERT_TRUE(s->Save_Calc_File(saved));
      EXPECT_EQ(test::Read_Bytes(saved), test::Read_Bytes(Fixture(name)));
    }
}

// What the screen shows is a state gas can be in: every pressure shown above 0 psia and none
// rising from the inlet through the regulators and the piping to the outlet, every velocity
// shown a number (or "*N/C*" for a regulator without an outlet diameter).
void Expect_Possible(const Calc_Screen* s, double patm) {
  using namespace monitor;
  double upstream = std::strtod(s->DAT(Inlet_Pressure)->text().toStdString().c_str(), nullptr);
  for (int dat : {100, 106, 109, 116, 137, 119}) {
    const std::string text = s->DAT(dat)->text().toStdString();
    if (text.empty()) continue;
    const double p = std::strtod(text.c_str(), nullptr);
    EXPECT_GT(p + patm, 0) << dat << " " << text;
    EXPECT_LE(p, upstream + 0.001) << dat << " " << text;
    upstream = p;
  }
  for (int dat : {139, 124, 140, 146, 141, 142}) {
    const std::string text = s->DAT(dat)->text().toStdString();
    if (text.empty() || text == "*N/C*") continue;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    EXPECT_NE(end, text.c_str()) << dat << " " << text;
    EXPECT_GE(v, 0) << dat << " " << text;
    EXPECT_LT(v, 9999999) << dat << " " << text;
  }
}

TEST_F(Monitor_End_To_End, EveryStyleOfEveryStationShowsAPossibleState) {
  using namespace monitor;
  // Each fixture station in each style, at its own flow and at flows past what it can pass, and
  // the shipped sample in each style: a result, or a station shown as it stopped, is a state
  // gas can be in; a refusal shows nothing.
  std::vector<std::string> files;
  for (int style = 0; style < 4; ++style)
    for (int config = 0; config < 3; ++config)
      files.push_back("monitor_style" + std::to_string(style) + "_config" + std::to_string(config) + ".mon");
  for (const std::string& name : files)
    for (int style = 0; style < 4; ++style)
      for (const char* flow : {"2000", "6000", "10000"}) {
        SCOPED_TRACE(name + " style " + std::to_string(style) + " flow " + flow);
        CalcMonitor* s = Open_Fixture(name);
        ASSERT_TRUE(s);
        Select_By_Item_Data(s->LST(Style_List), style);
        s->DAT(Required_Flow)->setText(flow);
        s->Run_Command(Command::Calculate);
        if (s->Results_Shown)
          Expect_Possible(s, s->Patm());
        else
          EXPECT_EQ(Text(s, Supply_Outlet), "");
        test::Cancel_Screens(open_);
        open_.clear();
      }
  auto* sample = test::Open_Menu_Screen<CalcMonitor>(open_, "mnuV", 4);
  ASSERT_TRUE(sample);
  ASSERT_TRUE(sample->Read_Calc_File(std::string(KX_TEST_DATA) + "/files/CalcMonitor.mon"));
  for (int style = 0; style < 4; ++style) {
    SCOPED_TRACE("sample style " + std::to_string(style));
    Select_By_Item_Data(sample->LST(Style_List), style);
    sample->Run_Command(Command::Calculate);
    if (sample->Results_Shown) Expect_Possible(sample, sample->Patm());
  }
}

TEST_F(Monitor_End_To_End, PastItsCapacityTheStationShowsOnlyWhatItReached) {
  using namespace monitor;
  // The monitor at 10000 Cfh: the upstream regulator cannot pass it. Its message, the supply
  // as it was reached, nothing below it (no outlet at 0 psia shown as -14.700 psig), and no
  // velocity that was never worked out.
  CalcMonitor* s = Open_Fixture("monitor_style0_config0.mon");
  ASSERT_TRUE(s);
  s->DAT(Required_Flow)->setText("10000");
  s->Run_Command(Command::Calculate);
  EXPECT_EQ(messenger.Last().text, "Insufficent Upstream Regulator Capacity - Minimum Downstream Differential Cannot Be Met...");
  EXPECT_TRUE(s->Results_Shown);
  for (int dat : {106, 109, 116, 119}) EXPECT_EQ(Text(s, dat), "") << dat;
  for (int dat : {139, 124, 140, 146, 141, 142}) EXPECT_EQ(Text(s, dat), "") << dat;
  EXPECT_EQ(s->Design(1)->Cell(1, 4), "") << "no strength requirement from a state not reached";
  // The controlling regulator failed, at 10000 Cfh: no pressure above the 100 psig inlet, and
  // the strength grid not designed to one.
  Select_By_Item_Data(s->LST(Style_List), 1);
  messenger.Clear();
  s->Run_Command(Command::Calculate);
  EXPECT_EQ(messenger.Last().text, "Cannot Achieve Upstream Minimum Differential Pressure...");
  Expect_Possible(s, s->Patm());
  EXPECT_EQ(s->Design(1)->Cell(1, 4), "");
}

TEST_F(Monitor_End_To_End, ARedPressureRowMarksItsPage) {
  using namespace monitor;
  // The outlet at 40 psig above an outlet MAOP of 30: its compliance row shows red, and the
  // Compliance page is marked for the error flash.
  CalcMonitor* s = Open_Fixture("monitor_style0_config0.mon");
  ASSERT_TRUE(s);
  Pref_Options()[5] = 1;
  s->DAT(Outlet_Compliance.maop)->setText("30");
  s->Run_Command(Command::Calculate);
  Pref_Options()[5] = 0;
  ASSERT_TRUE(s->Results_Shown);
  ASSERT_EQ(s->Tab_Error_Flags.size(), 9u);
  EXPECT_EQ(s->Tab_Error_Flags[7], 1);
  for (int page : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(s->Tab_Error_Flags[page], 0) << page;
}

TEST_F(Monitor_End_To_End, AStationShortOfALimitShowsWhatItReached) {
  using namespace monitor;
  CalcMonitor* s = Open_Fixture("monitor_style0_config0.mon");
  ASSERT_TRUE(s);
  s->DAT(Inlet_Pressure)->setText("44");  // 40 plus the downstream regulator's 5 psi differential is 45
  s->Run_Command(Command::Calculate);
  ASSERT_FALSE(messenger.Shown().empty());
  EXPECT_EQ(messenger.Last().text, "Insufficent Supply Piping Capacity...");
  EXPECT_TRUE(s->Results_Shown);
  EXPECT_EQ(Text(s, Supply_Outlet), "44.000 Psi");
  EXPECT_EQ(Text(s, Up_Outlet), "") << "the upstream regulator was not reached";
  EXPECT_EQ(s->Design(1)->Cell(1, 4), "");
  messenger.Clear();
  // A negative MAOP stops on the Compliance page before anything is calculated.
  s->DAT(Intermediate_Compliance.maop)->setText("-1");
  s->Run_Command(Command::Calculate);
  EXPECT_EQ(messenger.Last().text, "Unacceptable Intermediate MAOP Value...");
  EXPECT_FALSE(s->Results_Shown);
  EXPECT_EQ(Text(s, Supply_Outlet), "");
  EXPECT_EQ(s->TB()->currentIndex(), Compliance_Page);
}

}  // namespace
}  // namespace kx
