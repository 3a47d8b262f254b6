// The Valve Values calculation on a snapshot of the screen: its checks in their order, the
// colours of its results, the solved values against the valve equations themselves, and the
// list of matching valves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/engine/valve_flow.h"
#include "devices/engine/valve_values_calc.h"
#include "tables/engine/prop_tables.h"
#include "support/hostile_inputs.h"

namespace kx {
namespace {

Valve_Record Valve(const char* code, int equation, float diameter, float factor, float rating = 285, int display = 1) {
  Valve_Record r;
  r.code.Set_Padded(code);
  r.equation = static_cast<std::int16_t>(equation);
  r.equiv_dia = diameter;
  r.d_units.Set_Padded("Inches");
  r.valve_factor = factor;
  r.pressure_rating = rating;
  r.p_units.Set_Padded("Psi");
  r.display = static_cast<std::int16_t>(display);
  return r;
}

class Valve_Values : public ::testing::Test {
 protected:
  // Rows: 1 Crane 2 in Cv 240, 2 Rockwell 4 in K 0.6, 3 Universal.
  void SetUp() override {
    Prop_Tables() = Prop_Table_State{};
    Prop_Tables().valve = {Valve_Record{}, Valve("CRANE 2", 1, 2, 240), Valve("ROCKWELL 4", 2, 4, 0.6f),
                           Valve("UNIVERSAL", 0, 2, 3000)};
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  // 60 to 50 psig at 60 F, sea level, solving the flow of the Crane valve.
  static Calc_Snapshot Case(int row = 1, int solve_for = vlv::Flow) {
    Calc_Snapshot s;
    s.decimals.assign(104, 3);
    s.solve_for = solve_for;
    s.Set(Role::DAT_LST, vlv::Valve, {.text = "V", .code = row});
    s.Set_Text(Role::DAT, vlv::Rated_Factor, Format_Value(Valve_Table()[static_cast<size_t>(row)].valve_factor, 3));
    const std::pair<int, const char*> values[] = {{1, "240"}, {2, "20000"}, {3, "60"}, {4, "50"}, {5, "60"}, {6, "0"}};
    for (auto [i, v] : values) s.Set_Text(Role::DAT, i, v);
    const std::pair<int, const char*> units[] = {{2, "Cfh"}, {3, "Psi"}, {5, "Fahrenheit"}, {6, "Feet"}, {102, "Feet/sec"}};
    for (auto [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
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
  static Valve_Run Run(const Calc_Snapshot& s, const Gas_Record& g = Gas(), float lower = 10, float upper = 100) {
    return Run_Valve_Values(s, g, lower, upper);
  }
  static std::string Text(const Valve_Run& r, int dat) {
    const Result_Text* t = r.Result(Role::DAT, dat);
    return t ? t->text : "(none)";
  }
  static Result_Color Color(const Valve_Run& r, int dat) {
    const Result_Text* t = r.Result(Role::DAT, dat);
    return t ? t->color : Result_Color::Normal;
  }
};

// A change of the case: solving for `solve_for` with DAT(dat) holding `value`.
std::function<void(Calc_Snapshot&, Gas_Record&)> Solving(int solve_for, int dat, const char* value) {
  return [=](Calc_Snapshot& s, Gas_Record&) {
    s.solve_for = solve_for;
    s.Set_Text(Role::DAT, dat, value);
  };
}

TEST_F(Valve_Values, RefusesInTheOrderOfItsChecks) {
  struct Row {
    const char* what;
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    const char* message;
    std::optional<Control_Ref> focus;
  };
  const Row rows[] = {
      {"no quantity to solve for", [](Calc_Snapshot& s, Gas_Record&) { s.solve_for = -1; },
       "No Item Selected For Calculation...", std::nullopt},
      {"no valve factor", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, vlv::Required_Factor, ""); },
       "Unacceptable Valve Factor...", Control_Ref{Role::DAT, vlv::Required_Factor}},
      {"outlet at the inlet pressure",
       [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, vlv::Outlet_Pressure, "60"); },
       "Unacceptable Pressure Value - Inlet Pressure Must Be Greater Than Outlet Pressure...",
       Control_Ref{Role::DAT, vlv::Inlet_Pressure}},
      {"absolute zero", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, vlv::Temperature, "-460"); },
       "Unacceptable Flowing Temperature Value...", Control_Ref{Role::DAT, vlv::Temperature}},
      {"no base temperature", [](Calc_Snapshot&, Gas_Record& g) { g.Base_Temperature = 0; },
       "Unacceptable Base Temperature Value...", std::nullopt},
      {"a negative entered atmosphere",
       [](Calc_Snapshot& s, Gas_Record& g) {
         g.Patm_Method = 11;
         s.Set_Text(Role::DAT, vlv::Elevation, "-1");
         s.Set_Text(Role::UNIT_LST, vlv::Elevation, "Psi (Abs)");
       },
       "Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, vlv::Elevation}},
      // A flow backwards, or none for a factor to pass: the flow is refused, not the run.
      {"a negative flow", Solving(vlv::Outlet_Pressure, vlv::Flow, "-5"), "Unacceptable Flow Rate Value...", Control_Ref{Role::DAT, vlv::Flow}},
      {"no flow for the factor", Solving(vlv::Required_Factor, vlv::Flow, "0"), "Unacceptable Flow Rate Value...", Control_Ref{Role::DAT, vlv::Flow}},
      // More than the valve passes at its limiting drop: no outlet pressure gives it.
      {"a flow beyond the valve", Solving(vlv::Outlet_Pressure, vlv::Flow, "1000000"), Beyond_The_Valve, Control_Ref{Role::DAT, vlv::Flow}},
      // 60 psig to the atmosphere through the 2 in valve leaves it at 2054 ft/s, faster than
      // sound at 60 F: the outlet pressure is refused when the flow is solved, the flow when
      // the valve factor is.
      {"the outlet faster than sound", Solving(vlv::Flow, vlv::Outlet_Pressure, "0"),
       "Unacceptable Outlet Pressure Value - The Outlet Velocity Would Exceed The Sonic Velocity...",
       Control_Ref{Role::DAT, vlv::Outlet_Pressure}},
      {"a flow leaving faster than sound",
       [](Calc_Snapshot& s, Gas_Record& g) {
         Solving(vlv::Required_Factor, vlv::Outlet_Pressure, "0")(s, g);
         s.Set_Text(Role::DAT, vlv::Flow, "150000");
       },
       "Unacceptable Flow Rate Value - The Outlet Velocity Would Exceed The Sonic Velocity...",
       Control_Ref{Role::DAT, vlv::Flow}},
      // The valve list is the cause: no valve picked, or a Universal valve, which has no
      // equation (no answer, never the field's old value as a result).
      {"no valve picked", [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::DAT_LST, vlv::Valve, {.text = "", .code = -1}); },
       "Error Calculating Valve Values...", Control_Ref{Role::DAT_LST, vlv::Valve}},
      {"a Universal valve", [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::DAT_LST, vlv::Valve, {.text = "U", .code = 3}); },
       "Error Calculating Valve Values...", Control_Ref{Role::DAT_LST, vlv::Valve}},
  };
  for (const Row& row : rows) {
    Calc_Snapshot s = Case();
    Gas_Record g = Gas();
    row.change(s, g);
    const Valve_Run r = Run(s, g);
    EXPECT_EQ(r.status, Calc_Outcome::Status::Refused) << row.what;
    EXPECT_EQ(r.message, row.message) << row.what;
    EXPECT_EQ(r.focus, row.focus) << row.what;
  }
}

// 0.1 Cfh needs a factor too small for its three decimals: it shows its first digits.
TEST_F(Valve_Values, AFactorTooSmallForItsDecimalsShowsItsDigits) {
  Calc_Snapshot s = Case();
  Gas_Record g = Gas();
  Solving(vlv::Required_Factor, vlv::Flow, "0.1")(s, g);
  const Valve_Run r = Run(s, g);
  ASSERT_TRUE(r.Done()) << r.message;
  EXPECT_GT(Text_To_Value(Text(r, 1)), 0) << Text(r, 1);
  EXPECT_NE(Text(r, 1).find_first_of("123456789"), std::string::npos) << Text(r, 1);
}

TEST_F(Valve_Values, SolvedValuesEqualTheValveEquationsForEveryKey) {
  const float t = Convert_Temp("Fahrenheit", "R", 60);
  for (int row : {1, 2}) {
    Calc_Snapshot base = Case(row);
    base.Set_Text(Role::DAT, vlv::Required_Factor, Format_Value(Valve_Table()[static_cast<size_t>(row)].valve_factor, 3));
    const Valve_Run q_run = Run(base);
    ASSERT_TRUE(q_run.Done()) << row;
    const float pa = q_run.Atm_Pressure;
    float vf = Valve_Table()[static_cast<size_t>(row)].valve_factor;
    double q = 20000;
    float p1 = 60 + pa, p2 = 50 + pa;
    ASSERT_EQ(Calc_Valve_Flow("Q", row, vf, q, p1, p2, t, 0.6f, 1.3f), Valve_Flow_Done);
    EXPECT_EQ(Text(q_run, 2), Format_Value(q, 3)) << row;
    // Each other key from that flow gives back the inputs the equations give.
    for (const auto& [solve_for, key, dat] : {std::tuple{1, "CV", 1}, std::tuple{3, "P1", 3}, std::tuple{4, "P2", 4}}) {
      Calc_Snapshot s = base;
      s.solve_for = solve_for;
      s.Set_Text(Role::DAT, vlv::Flow, "20000");
      float vf2 = Valve_Table()[static_cast<size_t>(row)].valve_factor;
      double q2 = 20000;
      float a = 60 + pa, b = 50 + pa;
      ASSERT_EQ(Calc_Valve_Flow(key, row, vf2, q2, a, b, t, 0.6f, 1.3f), Valve_Flow_Done);
      const Valve_Run r = Run(s);
      ASSERT_TRUE(r.Done()) << row << key << r.message;
      const double expected = solve_for == 1 ? vf2 : solve_for == 3 ? a - pa : b - pa;
      EXPECT_EQ(Text(r, dat), Format_Value(expected, 3)) << row << key;
    }
  }
}

// An empty field of the quantity solved for starts nothing: the equations start from their
// own estimate, not from a zero they would divide by.
TEST_F(Valve_Values, AnEmptySolvedFieldStillSolves) {
  Calc_Snapshot cv = Case(1, 1);
  cv.Set_Text(Role::DAT, vlv::Required_Factor, "");
  cv.Set_Text(Role::DAT, vlv::Outlet_Pressure, "20");  // a drop ratio well above 0.1
  EXPECT_TRUE(Run(cv).Done());
  Calc_Snapshot p1 = Case(1, 3);
  p1.Set_Text(Role::DAT, vlv::Inlet_Pressure, "");
  EXPECT_TRUE(Run(p1).Done());
}

TEST_F(Valve_Values, RatioIsRedOutsideTheCheckLimitsOnlyWhenTheFactorIsSolved) {
  Calc_Snapshot s = Case(1, 1);
  const Valve_Run first = Run(s);
  ASSERT_TRUE(first.Done());
  const float r = first.Ratio;
  ASSERT_GT(r, 0);
  // A ratio equal to either limit stays in the window colour; just beyond it, red.
  EXPECT_EQ(Color(Run(s, Gas(), r, 100), 103), Result_Color::Normal);
  EXPECT_EQ(Color(Run(s, Gas(), 1, r), 103), Result_Color::Normal);
  EXPECT_EQ(Color(Run(s, Gas(), std::nextafter(r, 1e9f), 1e9f), 103), Result_Color::Red);
  EXPECT_EQ(Color(Run(s, Gas(), 1, std::nextafter(r, 0.0f)), 103), Result_Color::Red);
  EXPECT_EQ(Text(first, 103), Format_Value(r, 3) + "%");
  // Solving anything else never colours it.
  s.solve_for = vlv::Flow;
  const Valve_Run q = Run(s, Gas(), 1e6f, 2e6f);
  ASSERT_TRUE(q.Done());
  EXPECT_EQ(Color(q, 103), Result_Color::Normal);
  // Without a rated factor there is no ratio.
  for (const char* rated : {"0", "Not Found"}) {
    s.Set_Text(Role::DAT, vlv::Rated_Factor, rated);
    EXPECT_EQ(Text(Run(s), 103), " N/A") << rated;
  }
}

TEST_F(Valve_Values, PressureDropAndAtmosphere) {
  // No flow: the outlet pressure equals the inlet pressure; a zero drop is not red.
  Calc_Snapshot s = Case(1, 4);
  s.Set_Text(Role::DAT, vlv::Flow, "0");
  Valve_Run r = Run(s);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(Text(r, 101), "0.000 Psi");
  EXPECT_EQ(Color(r, 101), Result_Color::Normal);
  // Absolute units: the pressures as entered beside the site's atmosphere, the same valve; the
  // inlet solved shows in the absolute unit.
  const Valve_Run gauge = Run(Case(1, 3));
  ASSERT_TRUE(gauge.Done());
  Calc_Snapshot abs = Case(1, 3);
  abs.Set_Text(Role::UNIT_LST, vlv::Inlet_Pressure, "Psi (Abs)");
  abs.Set_Text(Role::DAT, vlv::Outlet_Pressure, "64.7317946");
  r = Run(abs);
  ASSERT_TRUE(r.Done());
  EXPECT_EQ(r.Atm_Pressure, gauge.Atm_Pressure);
  EXPECT_NEAR(Text_To_Value(Text(r, 3)) - 14.7317946, Text_To_Value(Text(gauge, 3)), 0.0015);
  EXPECT_EQ(Text(r, 102), Text(gauge, 102));
  // No atmospheric-pressure method: none.
  Gas_Record none = Gas();
  none.Patm_Method = 0;
  EXPECT_EQ(Run(Case(), none).Atm_Pressure, 0);
  EXPECT_GT(Run(Case()).Atm_Pressure, 14);
}

TEST_F(Valve_Values, VelocityAgainstTheLimit) {
  const Valve_Run r = Run(Case(1, 4));
  ASSERT_TRUE(r.Done());
  EXPECT_GT(r.Velocity_Limit, 0);
  EXPECT_EQ(Color(r, 102), Result_Color::Normal);
  const float saved = Settings().Normal_Velocity_Limit;
  Settings().Normal_Velocity_Limit = 1;
  const Valve_Run slow = Run(Case(1, 4));
  EXPECT_EQ(Color(slow, 102), Result_Color::Red) << Text(slow, 102) << " " << slow.Velocity_Limit;
  Settings().Normal_Velocity_Limit = saved;
}

// ---- Matching valves ----

class Matching_Valves : public Valve_Values {
 protected:
  static Valve_Conditions At(float p1_gauge = 60, float p2_gauge = 50) {
    const float pa = 14.7f;
    return {p1_gauge + pa, p2_gauge + pa, Convert_Temp("Fahrenheit", "R", 60), pa};
  }
  static double Capacity(int row, const Valve_Conditions& c) {
    float vf = Valve_Table()[static_cast<size_t>(row)].valve_factor, p1 = c.P1, p2 = c.P2;
    double q = 0;
    EXPECT_EQ(Calc_Valve_Flow("Q", row, vf, q, p1, p2, c.T, 0.6f, 1.3f), Valve_Flow_Done);
    return q;
  }
};

TEST_F(Matching_Valves, BothCapacityBoundsAndTheRatingAreIncluded) {
  Prop_Tables().valve = {Valve_Record{}, Valve("A", 1, 2, 240)};
  const Valve_Conditions c = At();
  const double cap = Capacity(1, c);
  // A flow whose bounds fall exactly on the capacity: q 100 / upper, then q 100 / lower.
  auto flow_for = [cap](float limit) {
    double q = cap * limit / 100;
    for (int i = 0; i < 64 && q * 100 / limit != cap; ++i) q = std::nextafter(q, q * 100 / limit < cap ? 1e300 : 0);
    EXPECT_EQ(q * 100 / limit, cap);
    return q;
  };
  EXPECT_EQ(Match_Valves(flow_for(100), c, 0.6f, 1.3f, 10, 100).matches.size(), 1u);
  EXPECT_EQ(Match_Valves(flow_for(10), c, 0.6f, 1.3f, 10, 100).matches.size(), 1u);
  EXPECT_TRUE(Match_Valves(cap * 1.01, c, 0.6f, 1.3f, 10, 100).matches.empty()) << "over 100 % loaded";
  EXPECT_TRUE(Match_Valves(cap * 0.099, c, 0.6f, 1.3f, 10, 100).matches.empty()) << "more than ten times the flow";
  // A rating equal to the inlet pressure above atmosphere is enough; below it is not.
  EXPECT_EQ(Match_Valves(cap / 2, At(285, 275), 0.6f, 1.3f, 10, 100).matches.size(), 1u);
  EXPECT_TRUE(Match_Valves(cap / 2, At(285.5f, 275), 0.6f, 1.3f, 10, 100).matches.empty());
  // A check limit that is not positive lists nothing and says which.
  EXPECT_EQ(Match_Valves(cap / 2, c, 0.6f, 1.3f, 10, 0).refusal, "Unacceptable Upper Check Limit...");
  EXPECT_EQ(Match_Valves(cap / 2, c, 0.6f, 1.3f, 0, 100).refusal, "Unacceptable Lower Check Limit...");
  EXPECT_TRUE(Match_Valves(cap / 2, c, 0.6f, 1.3f, -1, 100).matches.empty());
}

TEST_F(Matching_Valves, FiveValvesInTheirExactOrder) {
  Prop_Tables().valve = {Valve_Record{},
                         Valve("SMALL", 1, 2, 200),
                         Valve("HIDDEN", 1, 2, 300, 285, 0),  // display flag 0: never listed
                         Valve("LARGE", 1, 3, 400),
                         Valve("HIGH RATED", 1, 2, 300, 740),
                         Valve("ROCKWELL", 2, 4, 0.6f),
                         Valve("UNIVERSAL", 0, 2, 300),       // no equation: passed over
                         Valve("NO FACTOR", 1, 2, 0),         // no answer: passed over, the list goes on
                         Valve("NO SIZE", 2, 0, 0.6f),
                         Valve("MID", 1, 2, 300)};
  const Valve_Conditions c = At();
  const double q = Capacity(1, c) * 0.9;
  const std::vector<Device_Match> list = Match_Valves(q, c, 0.6f, 1.3f, 10, 100).matches;
  std::vector<std::string> codes;
  for (const Device_Match& m : list) codes.push_back(Valve_Table()[static_cast<size_t>(m.row)].code.Value());
  // Greatest total rating (flow ratio x pressure ratio) first.
  EXPECT_EQ(codes, (std::vector<std::string>{"SMALL", "MID", "LARGE", "ROCKWELL", "HIGH RATED"}));
  for (size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i - 1].rating, list[i].rating);
  EXPECT_EQ(list[0].row, 1);
  EXPECT_FLOAT_EQ(list[0].flow_ratio, 0.9f);
  EXPECT_FLOAT_EQ(list[0].pressure_ratio, c.P1 / (285 + c.Pa));
  EXPECT_EQ(Rating_Percent(list[0].flow_ratio), "90%");
}

// The matching lists of the valve, regulator and relief-valve screens show each ratio times
// 100 in single precision: 0.905f x 100 is 90.5 there (90.49999... in double), so 91%.
TEST(Matching_Lists, RatiosShowAsWholePercentOfTheSinglePrecisionProduct) {
  EXPECT_EQ(Rating_Percent(0.905f), "91%");
  EXPECT_EQ(Rating_Percent(0.285f), "29%");
  EXPECT_EQ(Rating_Percent(0.5f), "50%");
  EXPECT_EQ(Rating_Percent(0), "0%");
  EXPECT_EQ(Rating_Percent(2), "200%");
}

TEST_F(Matching_Valves, FiveHundredValvesAreRatedAndListed) {
  // How long the listing takes is measured by bench/matchmakers.cpp.
  std::vector<Valve_Record> table(1);
  char code[8] = "V";
  for (int i = 0; i < 500; ++i) {
    std::snprintf(code, sizeof code, "V%d", i);
    table.push_back(Valve(code, 1 + i % 2, 2.0f + static_cast<float>(i % 4), i % 2 ? 0.6f : 100.0f + static_cast<float>(i)));
  }
  Prop_Tables().valve = table;
  EXPECT_FALSE(Match_Valves(20000, At(), 0.6f, 1.3f, 10, 100).matches.empty());
}

// Hostile values in each input of each quantity solved for, on the Crane and the resistance
// form: a refusal, the calculation error, or results that are all usable numbers, with a
// solved valve factor or flow above zero.
TEST_F(Valve_Values, HostileInputsNeverShowAnUnusableResult) {
  std::vector<Control_Ref> inputs;
  for (int i : {1, 2, 3, 4, 5, 6}) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (int row : {1, 2}) {
    for (int solve_for = vlv::Required_Factor; solve_for <= vlv::Outlet_Pressure; ++solve_for) {
      std::vector<Control_Ref> positive;
      if (solve_for <= 2) positive.push_back({Role::DAT, solve_for});
      cases.push_back({"row " + std::to_string(row) + " solving " + std::to_string(solve_for), Case(row, solve_for),
                       [](const Calc_Snapshot& s) -> Calc_Outcome { return Run(s); }, inputs, positive});
    }
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
