// The Regulator & Relief Valve System calculated end to end: a saved station of each calculation
// style opened in the real screen, Calculate pressed, and the results it shows checked; and a
// station whose supply pipe cannot pass the flow reports so instead of showing results.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/frame/controls.h"

#include <cstdlib>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "stations/screens/calc_regrlf.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"
#include "stations/engine/station_file.h"
#include "stations/engine/station_calc.h"
#include "../station_fixture.h"

namespace kx {
namespace {

class Station_End_To_End : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Prop_Tables().relief_count = 2;  // the lists count the unused row 0 as well
    Prop_Tables().relief[1].orifice_area = 0.5f;
    Prop_Tables().relief[1].ads_units.Set_Plain("Inches sq");
    Install_Equip_Source();
    Build_Device_Lists(0);
    Build_Device_Lists(1);
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
  }
  CalcRegRlf* Open() {
    return test::Open_Menu_Screen<CalcRegRlf>(open_, "mnuV", 6);
  }
  CalcRegRlf* Open_Fixture(const std::string& name) {
    auto* s = Open();
    const std::string path = dir.File("files/" + name);
    test::Write_Bytes(path, test::Read_Bytes(std::string(KX_TEST_DATA) + "/fixtures/" + name));
    EXPECT_TRUE(s->Read_Calc_File(path)) << name;
    return s;
  }
  static std::string Text(const Calc_Screen* s, int dat) { return s->DAT(dat)->text().toStdString(); }
  static double Value(const Calc_Screen* s, int dat) {
    return std::strtod(s->DAT(dat)->text().remove(',').toStdString().c_str(), nullptr);
  }

  test::Station_Tables tables;
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<CalcRegRlf>> open_;
};

// The fixture stations: 100 psig in (maximum 120), regulator "REG 2" set at 40, relief valve
// "RV 1" set at 60 with 5 of build-up, 1000 to 2000 Cfh downstream, 50 ft of 2 in standard
// pipe in each section; one file per calculation style.
TEST_F(Station_End_To_End, EachStyleCalculatesAsOpened) {
  using namespace regrlf;
  struct Case {
    int style;
    std::vector<std::pair<int, const char*>> shown;
  };
  const std::vector<Case> cases = {
      // Normal: the regulator holds its set point at the largest downstream flow; the station's
      // capacity beside it, the one the capacity styles find.
      {0,
       {{115, "100.000 Psi"}, {101, "2000.000 Cfh"}, {104, "40.000 Psi"}, {106, "40.000 Psi"},
        {117, "5907.899 Cfh"}, {147, "Sub-Sonic - Normal Flow"}, {145, "33.848%"}, {141, "*Not Calculated*"}}},
      // Failed wide open at the maximum inlet pressure: the relief valve takes all but the
      // smallest downstream flow, its full-open pressure over the intermediate MAOP.
      {1,
       {{115, "120.000 Psi"}, {105, "8523.900 Cfh"}, {112, "7523.900 Cfh"}, {130, "1000.000 Cfh"},
        {110, "2.212 Psi"}, {124, "108.333"}, {144, "*Not Calculated*"}}},
      // Maximum capacity: the stepped search's flow, with the regulator still at its set point.
      {2, {{101, "5907.899 Cfh"}, {104, "40.000 Psi"}, {147, "Sonic - Critical Flow"}, {134, "18.818 Feet/sec"}}},
      // Limited by velocity, but no section reaches its limit: the same capacity.
      {3, {{101, "5907.899 Cfh"}, {130, "5907.899 Cfh"}, {147, "Sonic - Critical Flow"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    CalcRegRlf* s = Open_Fixture("station_style" + std::to_string(c.style) + ".rrs");
    ASSERT_EQ(s->LST(Style)->currentData().toInt(), c.style);
    s->Run_Command(Command::Calculate);
    EXPECT_TRUE(messenger.Shown().empty()) << messenger.Last().text;
    EXPECT_TRUE(s->Results_Shown);
    for (const auto& [dat, text] : c.shown) EXPECT_EQ(Text(s, dat), text) << "DAT(" << dat << ")";
    // What leaves one section enters the next.
    EXPECT_EQ(Text(s, 100), Text(s, 103));
    EXPECT_EQ(Text(s, 107), Text(s, 110));
    if (c.style == 1) {
      EXPECT_NEAR(Value(s, 105), Value(s, 112) + Value(s, 130), 0.01);
    }
  }
  // The screen reads and writes the station's files by its catalogue row's signatures.
  CalcRegRlf* s = Open();
  EXPECT_EQ(s->Spec().signature, Station_Signature);
  EXPECT_EQ(s->Spec().older_signatures, Station_Older_Signatures());
}

// A supply or intermediate pipe far too long for the flow leaves nothing at its outlet: the
// case says which piping is short of capacity and shows no results.
TEST_F(Station_End_To_End, EveryStyleOfEveryStationShowsAPossibleState) {
  using namespace regrlf;
  // Each fixture station in each style, at its own flows and at flows past what it can pass:
  // what it shows is a state gas can be in, every pressure above 0 psia and none rising from
  // the supply inlet through the regulator and the piping to the outlet.
  for (int file = 0; file < 4; ++file)
    for (int style = 0; style < 4; ++style)
      for (const char* flow : {"2000", "8000", "100000"}) {
        SCOPED_TRACE("station_style" + std::to_string(file) + " style " + std::to_string(style) + " " + flow);
        CalcRegRlf* s = Open_Fixture("station_style" + std::to_string(file) + ".rrs");
        Select_By_Item_Data(s->LST(Style), style);
        s->DAT(Max_Flow)->setText(flow);
        s->Run_Command(Command::Calculate);
        if (s->Results_Shown) {
          double upstream = Value(s, 115);
          for (int dat : style == 1 ? std::vector<int>{100, 104} : std::vector<int>{100, 104, 107, 129}) {
            EXPECT_GT(Value(s, dat) + s->Patm(), 0) << dat;
            EXPECT_LE(Value(s, dat), upstream + 0.001) << dat;
            upstream = Value(s, dat);
          }
        }
        test::Cancel_Screens(open_);
        open_.clear();
      }
}

TEST_F(Station_End_To_End, APipeThatCannotPassTheFlowIsReported) {
  const std::pair<int, const char*> cases[] = {{0, "Insufficent Supply Piping Capacity..."},
                                               {1, "Insufficent Intermediate Piping Capacity..."}};
  for (const auto& [list, message] : cases) {
    SCOPED_TRACE(message);
    CalcRegRlf* s = Open_Fixture("station_style0.rrs");
    s->COMP(list)->clear();
    s->COMP(list)->addItem(QString::fromStdString(test::Pipe_Line("2 STD", 5000000)));
    s->Run_Command(Command::Calculate);
    ASSERT_FALSE(messenger.Shown().empty());
    EXPECT_EQ(messenger.Last().text, message);
    EXPECT_FALSE(s->Results_Shown);
    EXPECT_EQ(Text(s, 100), "");
    EXPECT_EQ(Text(s, 104), "");
    messenger.Clear();
  }
}

}  // namespace
}  // namespace kx
