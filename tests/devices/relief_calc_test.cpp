// The relief valve values calculation and the matching relief valves list, over API 520
// relief valves (an orifice area in square inches, K = 0.975) at 14.7 psia of atmosphere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <tuple>

#include "common/globals.h"
#include "common/temp_change.h"
#include "device_fixture.h"
#include "devices/engine/relief_calc.h"
#include "gas/engine/gas_record.h"
#include "support/hostile_inputs.h"

namespace kx {
namespace {

using test::Device_Tables;
using test::Relief_Row;

Gas_Record Standard_Gas() {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 520;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Viscosity = 0.0000069f;
  g.Patm_Method = 11;  // the atmosphere entered: DAT 5
  return g;
}

Relief_Record Api520(const std::string& code, float area, float max_inlet = 300) {
  Relief_Record r = Relief_Row(code, 13, 0.975f);
  r.orifice_area = area;
  r.ads_units.Set_Plain("Inches");
  r.outlet_dia = 2;
  r.max_inlet = r.max_set = max_inlet;
  r.min_set = 5;
  return r;
}

// 100 psig in, 0 psig out, 60 F; the quantity solved for goes in as typed.
Calc_Snapshot Values(int solve_for) {
  Calc_Snapshot s;
  s.switches.ignore_device_temperature = true;  // no temperature change: outlet temperature = inlet
  s.decimals.assign(106, 3);
  s.solve_for = solve_for;
  auto text = [&](Role r, int i, const char* t) { s.Set_Text(r, i, t); };
  text(Role::DAT, rlf::Rated, "0.110");
  text(Role::DAT, rlf::Required, "0.110");
  text(Role::UNIT_LST, rlf::Rated, "Inches sq");
  text(Role::DAT, rlf::Flow, "50000");
  text(Role::UNIT_LST, rlf::Flow, "Cfh");
  text(Role::DAT, rlf::Inlet_Pressure, "100");
  text(Role::DAT, rlf::Outlet_Pressure, "0");
  text(Role::UNIT_LST, rlf::Inlet_Pressure, "Psi");
  text(Role::DAT, rlf::Temperature, "60");
  text(Role::UNIT_LST, rlf::Temperature, "Fahrenheit");
  text(Role::DAT, rlf::Elevation, "14.7");
  text(Role::UNIT_LST, rlf::Elevation, "Psi (Abs)");
  text(Role::UNIT_LST, rlf::Velocity, "Ft/sec");
  return s;
}

class Relief : public ::testing::Test {
 protected:
  void SetUp() override {
    row = tables.Add(Api520("API D", 0.11f));
  }
  Relief_Run Run(const Calc_Snapshot& s, int r = -2, bool area = true) {
    return Run_Relief(s, {r == -2 ? row : r, area}, gas);
  }
  static std::string Text(const Calc_Outcome& o, int dat) {
    const Result_Text* r = o.Result(Role::DAT, dat);
    return r ? r->text : "(none)";
  }
  Device_Tables tables;
  Gas_Record gas = Standard_Gas();
  int row = 0;
};

TEST_F(Relief, ChecksInTheirOrderWithTheirFocus) {
  struct Case {
    int solve_for;
    Role role;
    int index;
    const char* text;
    const char* message;
    int focus;
  } cases[] = {
      {1, Role::DAT, rlf::Required, "0", "Unacceptable Valve Factor...", 0},
      {1, Role::DAT, rlf::Inlet_Pressure, "-20", "Unacceptable Inlet Pressure Value...", 2},
      {1, Role::DAT, rlf::Outlet_Pressure, "-20", "Unacceptable Outlet Pressure Value...", 3},
      {1, Role::DAT, rlf::Outlet_Pressure, "100", "Unacceptable Pressure Value - Inlet Pressure Must Be Greater Than Outlet Pressure...",
       2},
      {0, Role::DAT, rlf::Flow, "0", "Unacceptable Flow Value...", 1},
      {1, Role::DAT, rlf::Temperature, "-500", "Unacceptable Flowing Temperature Value...", 4},
      {1, Role::DAT, rlf::Elevation, "-1", "Unacceptable Atmospheric Pressure Value...", 5},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Values(c.solve_for);
    if (c.index == 5) s.Set_Text(Role::DAT, rlf::Outlet_Pressure, "5");  // still above 0 with a negative atmosphere
    s.Set_Text(c.role, c.index, c.text);
    const Relief_Run run = Run(s);
    EXPECT_EQ(run.message, c.message);
    ASSERT_TRUE(run.focus.has_value()) << c.message;
    EXPECT_EQ(run.focus->index, c.focus) << c.message;
  }
  // Check 7: a gas record never set stops at its base temperature.
  gas = Gas_Record{};
  gas.Patm_Method = 11;
  const Relief_Run run = Run(Values(1));
  EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
  EXPECT_FALSE(run.message.empty());
  // A damaged file's solve-for index.
  gas = Standard_Gas();
  EXPECT_EQ(Run(Values(7)).message, "No Item Selected For Calculation...");
}

// A drop that cools the gas to absolute zero by one degree per atmosphere is no outlet state.
TEST_F(Relief, ADropThatCoolsTheGasBelowAbsoluteZeroIsRefused) {
  const std::tuple<int, int, const char*> rows[] = {{1, 2, "9000"}, {2, 1, "1e10"}};
  for (auto [solve_for, dat, value] : rows) {
    SCOPED_TRACE(value);
    Calc_Snapshot s = Values(solve_for);
    s.switches.ignore_device_temperature = false;
    s.Set_Text(Role::DAT, dat, value);
    const Relief_Run run = Run(s);
    EXPECT_EQ(run.message, Cooled_Below_Absolute_Zero) << Text(run, 105);
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT, dat}));
  }
  EXPECT_TRUE(Run(Values(1)).Done());
}

TEST_F(Relief, ValvesWithoutACapacityModel) {
  for (int code : {4, 9, 10, 15, 16, 99}) {
    Relief_Record r = Api520("OTHER", 0.11f);
    r.equation = static_cast<std::int16_t>(code);
    const Relief_Run run = Run(Values(1), tables.Add(r));
    EXPECT_EQ(run.message, "Unacceptable Valve Equation...") << code;
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT_LST, rlf::Valve}));
  }
  EXPECT_EQ(Run(Values(1), -1).message, "Unacceptable Valve Size/Type Value...");
}

TEST_F(Relief, FlowAndTheResultsBesideIt) {
  const Relief_Run run = Run(Values(1));
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_GT(std::stod(Text(run, 1)), 0);
  EXPECT_EQ(Text(run, 101), "100.000 Psi");
  EXPECT_EQ(Text(run, 105), "60.000 Fahrenheit");
  EXPECT_EQ(Text(run, 103), "100.000%");
  EXPECT_EQ(Text(run, 104), "Sonic - Critical Flow");
  EXPECT_NEAR(run.Atm_Pressure, 14.7f, 1e-4);
  // An absolute pressure unit takes the pressures as entered, beside the site's atmosphere
  // the valve vents to: the same flow, outlet velocity and atmosphere.
  Calc_Snapshot abs = Values(1);
  abs.Set_Text(Role::UNIT_LST, rlf::Inlet_Pressure, "Psi (Abs)");
  abs.Set_Text(Role::DAT, rlf::Inlet_Pressure, "114.7");
  abs.Set_Text(Role::DAT, rlf::Outlet_Pressure, "14.7");
  const Relief_Run a = Run(abs);
  ASSERT_TRUE(a.Done()) << a.message;
  EXPECT_EQ(a.Atm_Pressure, run.Atm_Pressure);
  for (int dat : {1, 102, 104, 105}) EXPECT_EQ(Text(a, dat), Text(run, dat)) << dat;
}

TEST_F(Relief, OutletPressureBeyondTheValvesCapacity) {
  Calc_Snapshot s = Values(3);
  s.Set_Text(Role::DAT, rlf::Flow, "10000000");
  const Relief_Run run = Run(s);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_EQ(Text(run, 3), "Error");
  EXPECT_EQ(Text(run, 104), "Over Capacity!!!");
  // No outlet state, so no outlet velocity: never the 9999999 ft/s of a pressure of zero.
  EXPECT_EQ(Text(run, 102), "*Not Calculated*");
}

TEST_F(Relief, AreaInSquareFeet) {
  const Relief_Run inches = Run(Values(0));
  ASSERT_TRUE(inches.Done()) << inches.message;
  Calc_Snapshot feet = Values(0);
  feet.Set_Text(Role::UNIT_LST, rlf::Rated, "Feet sq");
  feet.decimals[0] = 8;
  const Relief_Run f = Run(feet);
  ASSERT_TRUE(f.Done());
  EXPECT_NEAR(std::stod(Text(f, 0)) * 144, std::stod(Text(inches, 0)), 1e-3);  // shown to 3 decimals
  // At its own three decimals an area in square feet or meters, too small for them, shows its
  // first digits: it had ended in the calculation error.
  for (const auto& [unit, per_square_inch] : {std::pair{"Feet sq", 144.0}, std::pair{"Meters sq", 1550.0031}}) {
    Calc_Snapshot three = Values(0);
    three.Set_Text(Role::UNIT_LST, rlf::Rated, unit);
    const Relief_Run r = Run(three);
    ASSERT_TRUE(r.Done()) << unit << ": " << r.message;
    EXPECT_NEAR(std::stod(Text(r, 0)) * per_square_inch, std::stod(Text(inches, 0)), std::stod(Text(inches, 0)) * 0.01)
        << unit << ": " << Text(r, 0);
  }
  // A required area in square feet enters times 144.
  Calc_Snapshot flow = Values(1);
  flow.Set_Text(Role::UNIT_LST, rlf::Rated, "Feet sq");
  char area[32];
  std::snprintf(area, sizeof area, "%.10g", 0.11 / 144);
  flow.Set_Text(Role::DAT, rlf::Required, area);
  flow.Set_Text(Role::DAT, rlf::Rated, area);
  EXPECT_NEAR(std::stod(Text(Run(flow), 1)), std::stod(Text(Run(Values(1)), 1)), 1.0);
}

TEST_F(Relief, OutletVelocityFromTheDiameterInItsOwnUnit) {
  const std::string inches = Text(Run(Values(1)), 102);
  Relief_Record feet = Api520("FEET", 0.11f);
  feet.ads_units.Set_Plain("Feet");
  feet.orifice_area = 0.11f / 144;  // the area in square feet
  feet.outlet_dia = 2.0f / 12;
  const Relief_Run f = Run(Values(1), tables.Add(feet));
  ASSERT_TRUE(f.Done()) << f.message;
  EXPECT_EQ(Text(f, 102), inches);
  Relief_Record none = Api520("NONE", 0.11f);
  none.outlet_dia = 0;
  EXPECT_EQ(Text(Run(Values(1), tables.Add(none)), 102), "*Not Calculated*");
}

TEST_F(Relief, MatchingWindowAndGaugeRatings) {
  const Relief_Conditions c = Relief_Calc_Vars(Values(1), gas);
  const double capacity = Relief_Row_Capacity(row, c, c.patm, gas);
  ASSERT_GT(capacity, 0);
  for (double percent : {10.5, 50.0, 89.5})
    EXPECT_EQ(Match_Relief_Valves(capacity * percent / 100, c, gas).matches.size(), 1u) << percent;
  for (double percent : {9.0, 95.0})
    EXPECT_TRUE(Match_Relief_Valves(capacity * percent / 100, c, gas).matches.empty()) << percent;
  // A valve rated for 100 psig takes an inlet of 100 psig (114.7 psia).
  tables.Relief(row).max_inlet = tables.Relief(row).max_set = 100;
  const Match_Result m = Match_Relief_Valves(capacity / 2, c, gas);
  ASSERT_EQ(m.matches.size(), 1u);
  EXPECT_NEAR(m.matches[0].pressure_ratio, 1.0f, 1e-6);
  EXPECT_NEAR(m.matches[0].flow_ratio, 0.5f, 1e-4);
  // Limits the wrong way round list nothing.
  Settings().Sizing_Limits[2][0] = 90;
  Settings().Sizing_Limits[2][1] = 10;
  EXPECT_TRUE(Match_Relief_Valves(capacity / 2, c, gas).matches.empty());
  Settings().Sizing_Limits[2][1] = 0;
  EXPECT_EQ(Match_Relief_Valves(capacity / 2, c, gas).refusal, "Unacceptable Upper Check Limit...");
  Settings().Sizing_Limits[2][0] = 10;
  Settings().Sizing_Limits[2][1] = 90;
}

TEST(Device_Match_Order, EqualRatingsKeepTheExchangeOrder) {
  std::vector<Device_Match> m = {{1, 1}, {2, 2}, {3, 2}, {4, 3}};
  Order_By_Rating(m);
  std::vector<int> rows;
  for (const Device_Match& d : m) rows.push_back(d.row);
  EXPECT_EQ(rows, (std::vector<int>{4, 3, 2, 1}));
}

// Hostile values in each input of each quantity solved for: a refusal, the calculation error,
// or results that are all usable numbers, with a solved valve factor or flow above zero.
TEST_F(Relief, HostileInputsNeverShowAnUnusableResult) {
  std::vector<Control_Ref> inputs;
  for (int i : {0, 1, 2, 3, 4, 5, 100}) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (int solve_for = rlf::Required; solve_for <= rlf::Outlet_Pressure; ++solve_for) {
    std::vector<Control_Ref> positive;
    if (solve_for == 0) positive = {{Role::DAT, rlf::Required}, {Role::DAT, rlf::Rated}};
    if (solve_for == 1) positive = {{Role::DAT, rlf::Flow}};
    cases.push_back({"solving " + std::to_string(solve_for), Values(solve_for),
                     [this](const Calc_Snapshot& s) -> Calc_Outcome { return Run(s); }, inputs, positive});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
