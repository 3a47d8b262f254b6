// The Fitting Values calculation on a snapshot of the screen: a fitting as a pipe of its
// equivalent diameter, length and roughness, its checks, and the equivalent length of a
// table pipe.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/engine/fitting_values_calc.h"
#include "pipe/engine/pipe_flow.h"
#include "tables/engine/prop_tables.h"
#include "tests/support/scripted_dialogue.h"
#include "support/hostile_inputs.h"

namespace kx {
namespace {

class Fitting_Values : public ::testing::Test {
 protected:
  // Fitting row 1: a 2 in elbow of 5.2 ft; pipe rows: "2 STD" of the elbow's diameter and
  // roughness, "4 STD".
  void SetUp() override {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    Fitting_Record f;
    f.code.Set_Padded("2 ELL");
    f.equiv_length = 5.2f;
    f.l_units.Set_Padded("Feet");
    f.equiv_dia = 2.067f;
    f.roughness = 0.0018f;
    f.drs_units.Set_Padded("Inches");
    f.display = 1;
    t.fitting = {Fitting_Record{}, f};
    t.pipe.resize(1);
    for (auto [code, id] : {std::pair{"2 STD", 2.067f}, std::pair{"4 STD", 4.026f}}) {
      Pipe_Record p;
      p.code.Set_Plain(code);
      p.id = id;
      p.roughness = 0.0018f;
      p.efficiency = 100;
      p.display = 1;
      t.pipe.push_back(p);
    }
    t.pipe_count = 2;
    t.pipe_loaded = true;
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  // 10 to 9.9 psig at 60 F, sea level, IGT-Improved, solving the flow.
  static Calc_Snapshot Case(int solve_for = ftg::Flow) {
    Calc_Snapshot s;
    s.decimals.assign(104, 3);
    s.solve_for = solve_for;
    const std::pair<int, const char*> values[] = {{1, "5000"}, {2, "10"}, {3, "9.9"}, {4, "60"}, {5, "0"}};
    for (auto [i, v] : values) s.Set_Text(Role::DAT, i, v);
    const std::pair<int, const char*> units[] = {{1, "Cfh"}, {2, "Psi"}, {4, "Fahrenheit"}, {5, "Feet"},
                                                 {100, "Feet"}, {102, "Feet/sec"}};
    for (auto [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
    s.Set(Role::DAT_LST, ftg::Equation, {.text = "IGT-Improved", .code = 1});
    s.Set_Text(Role::LST, ftg::Pipe, "2 STD");
    s.Set_Text(Role::UNITS, ftg::Pipe_Length, "Feet");
    return s;
  }
  static Gas_Record Gas() {
    Gas_Record g;
    g.Base_Pressure = 14.73f;
    g.Base_Temperature = 519.67f;
    g.Viscosity = 0.0000069f;
    g.Specific_Gravity = 0.6f;
    g.Specific_Heat_Ratio = 1.3f;
    g.Heating_Value = 1000;
    g.Gas_Prop_File_Name = "None";
    g.Patm_Method = 3;
    return g;
  }
  Fitting_Run Run(const Calc_Snapshot& s, const Gas_Record& g = Gas(), int row = 1) {
    return Run_Fitting_Values(s, g, row, dialogue);
  }
  static std::string Text(const Fitting_Run& r, int dat) {
    const Result_Text* t = r.Result(Role::DAT, dat);
    return t ? t->text : "(none)";
  }
  Scripted_Dialogue dialogue;
};

TEST_F(Fitting_Values, RefusesInTheOrderOfItsChecks) {
  struct Row {
    const char* what;
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    const char* message;
    std::optional<Control_Ref> focus;
  };
  const Row rows[] = {
      {"no quantity to solve for", [](Calc_Snapshot& s, Gas_Record&) { s.solve_for = 0; },
       "No Item Selected For Calculation...", std::nullopt},
      {"an empty gas record", [](Calc_Snapshot&, Gas_Record& g) { g = Gas_Record{}; },
       "Unacceptable Base Temperature Value...", std::nullopt},
      {"a negative entered atmosphere",
       [](Calc_Snapshot& s, Gas_Record& g) {
         g.Patm_Method = 11;
         s.Set_Text(Role::DAT, ftg::Elevation, "-1");
       },
       "Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, ftg::Elevation}},
      {"a negative flow", [](Calc_Snapshot& s, Gas_Record&) {
         s.solve_for = ftg::Outlet_Pressure;
         s.Set_Text(Role::DAT, ftg::Flow, "-1");
       },
       "Unacceptable Flow Rate Value...", Control_Ref{Role::DAT, ftg::Flow}},
      {"an inlet below absolute zero", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, ftg::Inlet_Pressure, "-15"); },
       "Unacceptable Inlet Pressure Value...", Control_Ref{Role::DAT, ftg::Inlet_Pressure}},
      {"an outlet below absolute zero", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, ftg::Outlet_Pressure, "-15"); },
       "Unacceptable Outlet Pressure Value...", Control_Ref{Role::DAT, ftg::Outlet_Pressure}},
      {"absolute zero", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, ftg::Temperature, "-460"); },
       "Unacceptable Flowing Temperature Value...", Control_Ref{Role::DAT, ftg::Temperature}},
      // Gas flows from the higher pressure to the lower: an outlet at or above the inlet
      // gives no flow through the fitting in the direction drawn.
      {"an outlet above the inlet, solving the flow", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, ftg::Outlet_Pressure, "10.5"); },
       Inlet_Above_Outlet, Control_Ref{Role::DAT, ftg::Outlet_Pressure}},
      {"an outlet equal to the inlet, solving the flow", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, ftg::Outlet_Pressure, "10"); },
       Inlet_Above_Outlet, Control_Ref{Role::DAT, ftg::Outlet_Pressure}},
      {"no equation", [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::DAT_LST, ftg::Equation, {.text = "", .code = -1}); },
       "Unacceptable Pipe Flow Equation...", Control_Ref{Role::DAT_LST, ftg::Equation}},
      // The screen shows no choked flow: 10 psig to the atmosphere through the elbow would
      // leave it faster than sound, refused on the outlet pressure the flow is solved from, and
      // a flow that leaves faster than sound is refused when the outlet pressure is solved.
      {"the outlet faster than sound", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, ftg::Outlet_Pressure, "0"); },
       "Unacceptable Outlet Pressure Value - The Outlet Velocity Would Exceed The Sonic Velocity...",
       Control_Ref{Role::DAT, ftg::Outlet_Pressure}},
      {"a flow leaving faster than sound",
       [](Calc_Snapshot& s, Gas_Record&) {
         s = Case(3);
         s.Set_Text(Role::DAT, ftg::Flow, "2e5");
       },
       "Unacceptable Flow Rate Value - The Outlet Velocity Would Exceed The Sonic Velocity...",
       Control_Ref{Role::DAT, ftg::Flow}},
  };
  for (const Row& row : rows) {
    Calc_Snapshot s = Case();
    Gas_Record g = Gas();
    row.change(s, g);
    const Fitting_Run r = Run(s, g);
    EXPECT_EQ(r.status, Calc_Outcome::Status::Refused) << row.what;
    EXPECT_EQ(r.message, row.message) << row.what;
    EXPECT_EQ(r.focus, row.focus) << row.what;
  }
  // An inlet at absolute zero and a flow of exactly 0 pass.
  Calc_Snapshot edge = Case(3);
  edge.Set_Text(Role::DAT, ftg::Flow, "0");
  EXPECT_TRUE(Run(edge).Done()) << Run(edge).message;
}

// Each quantity solved for gives the other two back, and a flow the inlet cannot drive through
// the fitting has no outlet pressure: the equations stop at absolute zero, which no gas reaches.
TEST_F(Fitting_Values, SolvedPressuresGiveTheFlowBackAndAnImpossibleOutletIsRefused) {
  const Fitting_Run flow = Run(Case(1));
  ASSERT_TRUE(flow.Done()) << flow.message;
  for (int solve_for : {2, 3}) {
    Calc_Snapshot s = Case(solve_for);
    s.Set_Text(Role::DAT, ftg::Flow, Text(flow, 1));
    const Fitting_Run r = Run(s);
    ASSERT_TRUE(r.Done()) << r.message;
    EXPECT_NEAR(Text_To_Value(Text(r, solve_for)), solve_for == 2 ? 10 : 9.9, 0.002) << solve_for;
  }
  for (const char* q : {"1e6", "1e10"}) {
    Calc_Snapshot s = Case(3);
    s.Set_Text(Role::DAT, ftg::Flow, q);
    const Fitting_Run r = Run(s);
    EXPECT_EQ(r.status, Calc_Outcome::Status::Refused) << q << " gave " << Text(r, 3);
    EXPECT_EQ(r.message, Flow_Beyond_The_Inlet) << q;
    EXPECT_EQ(r.focus, (Control_Ref{Role::DAT, ftg::Flow})) << q;
  }
}

// A code no fitting row has (a typed number, a code not in the table) is refused with the code
// list to focus, never read outside the table.
TEST_F(Fitting_Values, NoFittingRowIsRefusedOnItsList) {
  for (int row : {-1, 0, 2}) {
    const Fitting_Run r = Run(Case(), Gas(), row);
    EXPECT_EQ(r.status, Calc_Outcome::Status::Refused) << row;
    EXPECT_EQ(r.message, "Invalid Size/Type Code. Select Another And Retry...") << row;
    EXPECT_EQ(r.focus, (Control_Ref{Role::DAT_LST, ftg::Fitting})) << row;
  }
}

TEST_F(Fitting_Values, FlowEqualsThePipeEquationOfTheFitting) {
  const Fitting_Run r = Run(Case());
  ASSERT_TRUE(r.Done()) << r.message;
  Pipe_Flow_Args a;
  a.Eq_Code = 1;
  a.Unknown = "Q";
  a.D = 2.067f;
  a.L = 5.2f;
  a.R = 0.0018f;
  a.P1 = 10;
  a.P2 = 9.9f;
  a.Pb = 14.73f;
  a.Tb = 519.67f;
  a.T = 519.67f;
  a.G = 0.6f;
  a.Visc = 0.0000069f;
  a.K = 1.3f;
  a.Patm_In = a.Patm_Out = r.Atm_Pressure;
  ASSERT_EQ(Calc_Pipe_Flow(a), 0);
  EXPECT_EQ(Text(r, 1), Format_Value(a.Q, 3));
  EXPECT_EQ(Text(r, 101), "0.100 Psi");
}

TEST_F(Fitting_Values, EquivalentLengthOfTheSamePipeIsTheFittingsLength) {
  for (int solve_for : {1, 2, 3}) {
    const Fitting_Run r = Run(Case(solve_for));
    ASSERT_TRUE(r.Done()) << r.message;
    EXPECT_NEAR(Text_To_Value(Text(r, 103)), 5.2, 0.002) << solve_for;
  }
  // A larger pipe is longer for the same drop.
  Calc_Snapshot large = Case();
  large.Set_Text(Role::LST, ftg::Pipe, "4 STD");
  EXPECT_GT(Text_To_Value(Text(Run(large), 103)), 5.2 * 20);
  EXPECT_TRUE(dialogue.told.empty());
  // No flow gives no length: the equations' bound of 9999999 ft is not shown as one, in any
  // unit; the equivalent pipe's failure is said and the fitting's results stand.
  Calc_Snapshot none = Case(3);
  none.Set_Text(Role::DAT, ftg::Flow, "0");
  for (const char* unit : {"Feet", "Miles"}) {
    none.Set_Text(Role::UNITS, ftg::Pipe_Length, unit);
    dialogue.told.clear();
    const Fitting_Run r = Run(none);
    ASSERT_TRUE(r.Done()) << r.message;
    EXPECT_FALSE(r.Result(Role::DAT, ftg::Pipe_Length)) << Text(r, 103);
    EXPECT_EQ(dialogue.told, std::vector<std::string>{"Error Calculating Equivalent Length"});
    EXPECT_TRUE(r.Result(Role::DAT, ftg::Outlet_Pressure));
  }
}

TEST_F(Fitting_Values, UnknownPipeSaysSoAndShowsTheRest) {
  Calc_Snapshot s = Case();
  s.Set_Text(Role::LST, ftg::Pipe, "NO SUCH PIPE");
  const Fitting_Run r = Run(s);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(dialogue.told, std::vector<std::string>{"Error Calculating Equivalent Length"});
  EXPECT_EQ(r.Result(Role::DAT, ftg::Pipe_Length), nullptr);
  EXPECT_NE(r.Result(Role::DAT, ftg::Pressure_Drop), nullptr);
  EXPECT_NE(r.Result(Role::DAT, ftg::Velocity), nullptr);
}

TEST_F(Fitting_Values, VelocityEqualToTheLimitIsNotRed) {
  const Fitting_Run first = Run(Case());
  ASSERT_TRUE(first.Done());
  const float saved = Settings().Normal_Velocity_Limit;
  const std::string saved_units = Settings().Velocity_Limit_Units;
  Settings().Velocity_Limit_Units = "Feet/sec";
  Settings().Normal_Velocity_Limit = first.Velocity;
  EXPECT_EQ(Run(Case()).Result(Role::DAT, ftg::Velocity)->color, Result_Color::Normal);
  Settings().Normal_Velocity_Limit = std::nextafter(first.Velocity, 0.0f);
  EXPECT_EQ(Run(Case()).Result(Role::DAT, ftg::Velocity)->color, Result_Color::Red);
  Settings().Normal_Velocity_Limit = saved;
  Settings().Velocity_Limit_Units = saved_units;
}

// The atmosphere is the site's whatever the unit: the same pressures typed absolute give the
// same answer, by a low-pressure equation whose coefficient holds the atmosphere too.
TEST_F(Fitting_Values, AbsoluteUnitsGiveTheGaugeAnswer) {
  struct Row {
    const char* equation;
    int code;
  };
  for (const Row& row : {Row{"IGT-Improved", 1}, Row{"Mueller-LP", 18}}) {
    SCOPED_TRACE(row.equation);
    Calc_Snapshot gauge = Case();
    gauge.Set(Role::DAT_LST, ftg::Equation, {.text = row.equation, .code = row.code});
    Calc_Snapshot abs = gauge;
    abs.Set_Text(Role::UNIT_LST, ftg::Inlet_Pressure, "Psi (Abs)");
    abs.Set_Text(Role::DAT, ftg::Inlet_Pressure, "24.7317946");
    abs.Set_Text(Role::DAT, ftg::Outlet_Pressure, "24.6317946");
    const Fitting_Run g = Run(gauge), a = Run(abs);
    ASSERT_TRUE(g.Done()) << g.message;
    ASSERT_TRUE(a.Done()) << a.message;
    EXPECT_NEAR(a.Atm_Pressure, 14.73179f, 1e-4f);
    EXPECT_EQ(a.Atm_Pressure, g.Atm_Pressure);
    for (int dat : {1, 102, 103}) EXPECT_EQ(Text(a, dat), Text(g, dat)) << dat;
    EXPECT_EQ(Text(a, 101), "0.100 Psi");  // a difference has no atmosphere: its gauge unit
  }
}

// Hostile values in each input of each quantity solved for: a refusal, the calculation error,
// or results that are all usable numbers, with a solved flow above zero.
TEST_F(Fitting_Values, HostileInputsNeverShowAnUnusableResult) {
  std::vector<Control_Ref> inputs;
  for (int i : {1, 2, 3, 4, 5}) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (int solve_for : {1, 2, 3}) {
    std::vector<Control_Ref> positive;
    if (solve_for == 1) positive.push_back({Role::DAT, ftg::Flow});
    cases.push_back({"solving " + std::to_string(solve_for), Case(solve_for),
                     [this](const Calc_Snapshot& s) -> Calc_Outcome { return Run(s); }, inputs, positive});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
