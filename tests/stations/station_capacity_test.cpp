// The normal case of the regulator and relief-valve station and of the regulator and dual
// relief-valve station: a maximum regulator capacity that cannot be found ends the calculation
// at the input behind it, after the solver's own message, and never shows the station beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stations/engine/dual_relief_calc.h"
#include "stations/engine/station_calc.h"
#include "dual_relief_fixture.h"
#include "support/scripted_dialogue.h"

namespace kx {
namespace {

using Run_Of = std::function<Station_Run(const Calc_Snapshot&, Calc_Dialogue&, Station_Solvers&)>;

struct Station_Kind {
  const char* name;
  std::function<Calc_Snapshot()> snapshot;
  Run_Of run;
};

const Station_Kind Kinds[] = {
    {"regulator and relief valve", [] { return test::Station_Snapshot(0); },
     [](const Calc_Snapshot& s, Calc_Dialogue& d, Station_Solvers& v) {
       return Run_Station(s, test::Station_Gas(), d, v);
     }},
    {"regulator and dual relief valves", [] { return test::Dual_Snapshot(0); },
     [](const Calc_Snapshot& s, Calc_Dialogue& d, Station_Solvers& v) {
       return Run_Dual_Relief(s, test::Station_Gas(), d, v);
     }},
};

TEST(Station_Max_Capacity, AnInletBelowTheSetPressureIsRefusedAtTheInlet) {
  // 35 psig into a regulator set at 40 psig: the regulator runs wide open and passes the flow
  // below its set point, but no flow holds its set pressure, and the capacity search says it
  // cannot be calculated. The real solvers over the station's tables.
  test::Dual_Tables tables;
  for (const Station_Kind& k : Kinds) {
    SCOPED_TRACE(k.name);
    Calc_Snapshot s = k.snapshot();
    s.Set_Text(Role::DAT, 1, "35");
    Scripted_Dialogue dialogue;
    Station_Solvers solvers;
    const Station_Run run = k.run(s, dialogue, solvers);
    EXPECT_FALSE(run.Done());
    EXPECT_EQ(dialogue.told, std::vector<std::string>{"Unable To Calculate Maximum Regulator Capacity..."});
    EXPECT_EQ(run.message, "");  // said once, by the search
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT, 1}));
    EXPECT_EQ(run.focus_tab, 1);
    EXPECT_EQ(run.Result(Role::DAT, 104), nullptr);
    EXPECT_EQ(run.Result(Role::DAT, 117), nullptr);
    EXPECT_TRUE(run.grid_cells.empty());

    // Above the set pressure the same station calculates, its capacity found.
    s.Set_Text(Role::DAT, 1, "100");
    Scripted_Dialogue again;
    const Station_Run held = k.run(s, again, solvers);
    ASSERT_TRUE(held.Done()) << held.message;
    EXPECT_TRUE(again.told.empty());
    ASSERT_NE(held.Result(Role::DAT, 117), nullptr);
    EXPECT_GT(std::stod(held.Result(Role::DAT, 117)->text), 0);
  }
}

TEST(Station_Max_Capacity, ACapacitySolverFailureEndsTheCaseAtItsCause) {
  test::Dual_Tables tables;
  struct Row {
    int solver_result;
    Control_Ref focus;
    int tab;
  };
  const Row rows[] = {{-1, {Role::DAT, 1}, 1}, {-3, {Role::DAT_LST, 5}, 2}};
  for (const Station_Kind& k : Kinds)
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(k.name) + " " + std::to_string(r.solver_result));
      test::Dual_Stubs stubs;
      stubs.max_result = r.solver_result;
      Scripted_Dialogue dialogue;
      const Station_Run run = k.run(k.snapshot(), dialogue, stubs);
      EXPECT_FALSE(run.Done());
      EXPECT_EQ(run.message, "");
      EXPECT_EQ(run.focus, r.focus);
      EXPECT_EQ(run.focus_tab, r.tab);
      EXPECT_EQ(run.Result(Role::DAT, 117), nullptr);
    }
}

}  // namespace
}  // namespace kx
