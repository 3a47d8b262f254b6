// The regulator and monitor station through the one check of the state a case reached: the
// fixture's station with one input changed, through the real solvers, either refused with its
// message or shown in a state gas can be in; the capacity found carries in normal operation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "stations/engine/monitor_calc.h"
#include "support/scripted_dialogue.h"
#include "tables/engine/prop_tables.h"
#include "monitor_fixture.h"

namespace kx {
namespace {

using test::Monitor_Snapshot;
using test::Text;

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
bool Shown(const Station_Run& run, int dat) { return run.Result(Role::DAT, dat) != nullptr; }

// Every pressure shown above 0 psia (14.7 psia over the fixture's gauge Psi), none rising from
// the inlet to the outlet; every velocity shown a number of its own.
void Expect_Possible(const Station_Run& run, double inlet) {
  double upstream = inlet;
  for (int dat : {100, 106, 109, 116, 137, 119}) {
    if (!Shown(run, dat)) continue;
    const double p = Number(Text(run, dat));
    EXPECT_GT(p + 14.7, 0) << dat << " " << Text(run, dat);
    EXPECT_LE(p, upstream + 0.001) << dat << " " << Text(run, dat);
    upstream = p;
  }
  for (int dat : {139, 124, 140, 146, 141, 142})
    if (Shown(run, dat) && Text(run, dat) != "*N/C*") {
      EXPECT_GE(Number(Text(run, dat)), 0) << dat;
      EXPECT_LT(Number(Text(run, dat)), 9999999) << dat;
    }
}

TEST(Monitor_State, EachFaultRefusedOrShownPossible) {
  using namespace monitor;
  test::Monitor_Tables tables;
  struct Station {
    int style, config;
    std::vector<std::pair<int, const char*>> inputs;
    const char* message;  // told beside the results shown, or the refusal's
    bool shows;
    int tab = -1;  // a refusal's page
  } stations[] = {
      // A regulator past its capacity: its message, nothing below it shown.
      {0, 0, {{11, "10000"}}, "Insufficent Upstream Regulator Capacity - Minimum Downstream Differential Cannot Be Met...", true},
      {0, 1, {{11, "10000"}}, "Insufficent Upstream Regulator Capacity - Minimum Downstream Differential Cannot Be Met...", true},
      {0, 2, {{11, "10000"}}, "Insufficent Upstream Regulator Capacity - Upstream Set Pressure Cannot Be Maintained...", true},
      {1, 1, {{11, "10000"}}, "Insufficent Upstream Regulator Capacity...", true},
      // The failed controller: the inlets it would need above the supply are not shown.
      {1, 0, {{11, "10000"}}, "Cannot Achieve Upstream Minimum Differential Pressure...", true},
      {1, 2, {{11, "6000"}}, "Cannot Achieve Upstream Minimum Differential Pressure...", true},
      // No flow passes: a maximum capacity of 0 is no capacity.
      {2, 0, {{2, "42"}}, "Insufficent Supply Piping Capacity...", false, 1},
      {3, 0, {{2, "42"}}, "Insufficent Supply Piping Capacity...", false, 1},
      {2, 1, {{2, "42"}, {7, "40"}, {9, "60"}}, "Insufficent Supply Piping Capacity...", false, 1},
      // Inputs past what a station can be.
      {0, 0, {{0, "1.5"}}, "Unacceptable Supply Efficiency Value...", false, 1},
      {0, 0, {{24, "2"}}, "Unacceptable Intermediate Efficiency Value...", false, 3},
      {2, 0, {{26, "1e30"}}, "Unacceptable Downstream Efficiency Value...", false, 5},
      {0, 0, {{4, "1e30"}}, "Unacceptable Average Temperature Value...", false, 1},
      {1, 0, {{11, "1e11"}}, "Unacceptable Downstream Flow Value...", false, 6},
      // With the controlling regulator failed the monitor holds a set pressure no station
      // reaches (1e30 walked back to -5.1e21 F).
      {1, 0, {{7, "1e30"}}, "Inlet Pressure Must Be Greater Than The Upstream Regulator Set Pressure...", false, 1},
      {1, 2, {{7, "101"}}, "Inlet Pressure Must Be Greater Than The Upstream Regulator Set Pressure...", false, 1},
      {1, 1, {{9, "1e30"}}, "Inlet Pressure Must Be Greater Than The Downstream Regulator Set Pressure...", false, 1},
  };
  for (const Station& st : stations) {
    SCOPED_TRACE(std::string(st.message) + " style " + std::to_string(st.style) + " config " + std::to_string(st.config));
    Calc_Snapshot s = Monitor_Snapshot(st.style, st.config);
    for (const auto& [dat, text] : st.inputs) s.Set_Text(Role::DAT, dat, text);
    Scripted_Dialogue dialogue;
    const Station_Run run = Run_Monitor(s, test::Station_Gas(), dialogue);
    if (st.shows) {
      ASSERT_TRUE(run.Done()) << run.message;
      ASSERT_EQ(dialogue.told.size(), 1u);
      EXPECT_EQ(dialogue.told[0], st.message);
      Expect_Possible(run, Number(s.Text(Role::DAT, Inlet_Pressure)));
      // The strength grid is designed only to a state the case reached.
      for (const Station_Grid_Cell& c : run.grid_cells) EXPECT_NE(c.grid, 1);
    } else {
      EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
      EXPECT_EQ(run.message, st.message);
      EXPECT_EQ(run.focus_tab, st.tab);
      EXPECT_TRUE(run.results.empty());
    }
  }
}

TEST(Monitor_State, EverySuccessIsPossible) {
  using namespace monitor;
  // Every style and configuration of the fixture at its own flow and at flows past it.
  test::Monitor_Tables tables;
  for (int style = 0; style < 4; ++style)
    for (int config = 0; config < 3; ++config)
      for (const char* flow : {"2000", "4000", "6000", "10000", "100000"}) {
        SCOPED_TRACE("style " + std::to_string(style) + " config " + std::to_string(config) + " flow " + flow);
        Calc_Snapshot s = Monitor_Snapshot(style, config);
        s.Set_Text(Role::DAT, Required_Flow, flow);
        Scripted_Dialogue dialogue;
        const Station_Run run = Run_Monitor(s, test::Station_Gas(), dialogue);
        if (run.Done()) Expect_Possible(run, 100);
      }
}

TEST(Monitor_State, AnIsaRegulatorWithoutItsXtIsRefused) {
  using namespace monitor;
  test::Monitor_Tables tables;
  Reg_Record& up = Prop_Tables().regulator[test::Up_Row];
  up.control_eq = 3;
  up.control_p1 = 0;
  Scripted_Dialogue dialogue;
  const Station_Run none = Run_Monitor(Monitor_Snapshot(2, 0), test::Station_Gas(), dialogue);
  EXPECT_EQ(none.message, "Unacceptable Upstream Regulator Size/Type Value...");
  EXPECT_EQ(none.focus_tab, Upstream_Page);
  up.control_p1 = 0.7f;
  const Station_Run with = Run_Monitor(Monitor_Snapshot(2, 0), test::Station_Gas(), dialogue);
  EXPECT_NE(with.message, "Unacceptable Upstream Regulator Size/Type Value...");
}

}  // namespace
}  // namespace kx
