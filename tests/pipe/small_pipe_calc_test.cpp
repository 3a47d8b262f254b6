// The small pipe calculators on snapshots of their screens: velocity, Reynolds number,
// hydraulic diameter and flow area, with their checks in order, hand-checked values and each
// quantity solved for recovering the inputs that gave it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "pipe/engine/pipe_dims_calc.h"
#include "pipe/engine/reynolds_calc.h"
#include "pipe/engine/velocity_calc.h"
#include "support/hostile_inputs.h"
#include "tables/engine/prop_tables.h"

namespace kx {
namespace {

struct Quiet_Dialogue : Calc_Dialogue {
  std::vector<std::string> told;
  bool accept = false;  // the answer to every question
  bool Ask(const Msg_Request&) override { return accept; }
  void Tell(const Msg_Request& n) override { told.push_back(n.text); }
};

Gas_Record Gas() {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Viscosity = 0.0000069f;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Heating_Value = 1000;
  g.Gas_Prop_File_Name = "None";
  g.Patm_Method = 0;
  g.ZF_Method = 0;
  return g;
}

double Number_Of(const Calc_Outcome& out, Role role, int index) {
  const Result_Text* r = out.Result(role, index);
  return r ? Text_To_Value(r->text) : std::nan("");
}

class Small_Pipe_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.pipe.resize(1);
    auto add = [&](const char* code, float od, float wall, float id, float roughness) {
      Pipe_Record r;
      r.code.Set_Plain(code);
      r.od = od;
      r.wall = wall;
      r.id = id;
      r.roughness = roughness;
      r.efficiency = 100;
      t.pipe.push_back(r);
    };
    add("2 STD", 2.375f, 0.154f, 2.067f, 0.0018f);
    add("12 TEST", 12.75f, 0.375f, 12.0f, 0.0006f);
    add("2 PE", 2.375f, 0.2155f, 1.944f, 0.00006f);
    t.pipe_count = 3;
    t.pipe_loaded = true;
    Settings().Normal_Velocity_Limit = 200;
    Settings().Velocity_Limit_Units = "Feet/sec";
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  // 100,000 cfh through a typed 4.026 in bore at 60 psia and 60 F, solving the velocity.
  static Calc_Snapshot Velocity_Case() {
    Calc_Snapshot s;
    s.decimals.assign(102, 3);
    s.decimals[vel::Velocity] = 6;
    s.solve_for = vel::Velocity;
    s.Set(Role::LST, vel::Method, {.text = "Diameter Based", .code = 1});
    s.Set_Text(Role::DAT_LST, vel::Size, "4.026");
    const std::pair<int, const char*> units[] = {{vel::Size, "Inches"},          {vel::Flow, "CFH"},
                                                 {vel::Pressure, "Psi (Abs)"},   {vel::Elevation, "Feet"},
                                                 {vel::Temperature, "Fahrenheit"}, {vel::Velocity, "Ft/Sec"}};
    for (auto [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
    const std::pair<int, const char*> values[] = {{vel::Flow, "100000"},  {vel::Pressure, "60"}, {vel::Elevation, "0"},
                                                  {vel::Temperature, "60"}, {vel::Velocity, "10"}};
    for (auto [i, v] : values) s.Set_Text(Role::DAT, i, v);
    return s;
  }
  Velocity_Run Velocity(const Calc_Snapshot& s, const Gas_Record& g = Gas()) { return Run_Velocity(s, g, dialogue); }

  // The Reynolds number example: 1,000,000 cfh through 12 in.
  static Calc_Snapshot Reynolds_Case() {
    Calc_Snapshot s;
    s.decimals.assign(102, 3);
    s.decimals[rey::Reynolds] = 0;
    s.decimals[rey::Critical] = 0;
    s.solve_for = rey::Reynolds;
    s.Set_Text(Role::DAT_LST, rey::Size, "12");
    const std::pair<int, const char*> units[] = {{rey::Size, "Inches"},          {rey::Flow, "CFH"},
                                                 {rey::Pressure, "Psi"},         {rey::Elevation, "Feet"},
                                                 {rey::Temperature, "Fahrenheit"}, {rey::Velocity, "Ft/Sec"}};
    for (auto [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
    const std::pair<int, const char*> values[] = {{rey::Flow, "1000000"}, {rey::Pressure, "100"}, {rey::Elevation, "0"},
                                                  {rey::Temperature, "60"}, {rey::Reynolds, ""}};
    for (auto [i, v] : values) s.Set_Text(Role::DAT, i, v);
    return s;
  }

  static Calc_Snapshot Dims_Case(int method, const char* od, const char* second, const char* third, int solve) {
    Calc_Snapshot s;
    s.decimals.assign(3, 3);
    s.solve_for = solve;
    if (method >= 0) s.Set(Role::LST, pid::Method, {.text = "method", .code = method});
    s.Set_Text(Role::DAT_LST, pid::Outside_Diameter, od);
    s.Set_Text(Role::DAT, pid::Wall, second);
    // The third field: the inside diameter of the one screen, the flow area (in its own unit list)
    // of the other.
    s.Set_Text(Role::DAT, pid::Inside_Diameter, third);
    s.Set_Text(Role::UNIT_LST, pid::Outside_Diameter, "Inches");
    s.Set_Text(Role::UNIT_LST, parea::Area, "Inches sq");
    return s;
  }

  Quiet_Dialogue dialogue;
};

// ---- velocity ----

TEST_F(Small_Pipe_Calc, VelocityMatchesTheRelationByHand) {
  const Velocity_Run out = Velocity(Velocity_Case());
  ASSERT_TRUE(out.Done()) << out.message;
  // V = 0.05092958 Q Pb T Z / (P D^2 Tb Zb), Z = Zb = 1, T = Tb.
  const double v = 0.05092958 * 100000 * 14.73 * 519.67 / (60 * 4.026 * 4.026 * 519.67);
  EXPECT_NEAR(Number_Of(out, Role::DAT, vel::Velocity), v, 1e-4);
  EXPECT_EQ(out.Result(Role::DAT, vel::Velocity)->color, Result_Color::Normal);
  EXPECT_EQ(out.Result(Role::DAT, vel::Flow_Mode)->text, "Sub-Sonic Flow / Non-Choked / Sub-Critical");
  const Result_Text* sonic = out.Result(Role::DAT, vel::Sonic_Velocity);
  ASSERT_TRUE(sonic);
  EXPECT_NE(sonic->text.find(" Ft/Sec"), std::string::npos) << sonic->text;
}

TEST_F(Small_Pipe_Calc, VelocityEachSolveForRecoversItsInput) {
  Calc_Snapshot s = Velocity_Case();
  const std::string v = Velocity(s).Result(Role::DAT, vel::Velocity)->text;
  s.Set_Text(Role::DAT, vel::Velocity, v);
  struct Case {
    int mode;
    Control_Ref field;
    double expected;
  };
  for (const Case& c : {Case{vel::Size, {Role::DAT_LST, vel::Size}, 4.026}, Case{vel::Flow, {Role::DAT, vel::Flow}, 100000},
                        Case{vel::Pressure, {Role::DAT, vel::Pressure}, 60}}) {
    Calc_Snapshot t = s;
    t.solve_for = c.mode;
    t.Set_Text(c.field.role, c.field.index, "");
    const Velocity_Run out = Velocity(t);
    ASSERT_TRUE(out.Done()) << c.mode << " " << out.message;
    EXPECT_NEAR(Number_Of(out, c.field.role, c.field.index), c.expected, c.expected * 1e-4) << c.mode;
  }
  // An area stands for the diameter of its circle: the same velocity.
  Calc_Snapshot area = Velocity_Case();
  area.Set(Role::LST, vel::Method, {.text = "Area Based", .code = 2});
  area.Set_Text(Role::UNIT_LST, vel::Size, "Inches sq");
  area.Set_Text(Role::DAT_LST, vel::Size, Format_Value(4.026 * 4.026 * 3.141592654 / 4, 6));
  EXPECT_EQ(Velocity(area).Result(Role::DAT, vel::Velocity)->text, v);
  // Solving the size under "Area Based" gives the area back.
  area.solve_for = vel::Size;
  area.Set_Text(Role::DAT, vel::Velocity, v);
  EXPECT_NEAR(Number_Of(Velocity(area), Role::DAT_LST, vel::Size), 4.026 * 4.026 * 3.141592654 / 4, 2e-3);
}

TEST_F(Small_Pipe_Calc, VelocityChecksInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    const char* message;
    std::optional<Control_Ref> focus;
  };
  const std::vector<Case> cases = {
      {"no size", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT_LST, vel::Size, "no such pipe"); },
       "Unacceptable Diameter/Area Value...", Control_Ref{Role::DAT_LST, vel::Size}},
      {"no flow", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, vel::Flow, "0"); }, "Unacceptable Flow Value...",
       Control_Ref{Role::DAT, vel::Flow}},
      {"below vacuum", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, vel::Pressure, "-1"); },
       "Unacceptable Pressure Value...", Control_Ref{Role::DAT, vel::Pressure}},
      {"absolute zero", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, vel::Temperature, "-460"); },
       "Unacceptable Flowing Temperature Value...", Control_Ref{Role::DAT, vel::Temperature}},
      {"no velocity",
       [](Calc_Snapshot& s, Gas_Record&) {
         s.solve_for = vel::Flow;
         s.Set_Text(Role::DAT, vel::Velocity, "");
       },
       "Unacceptable Velocity Value...", Control_Ref{Role::DAT, vel::Velocity}},
      {"gas record", [](Calc_Snapshot&, Gas_Record& g) { g.Specific_Gravity = 0; }, nullptr, std::nullopt},
      {"entered atmosphere",
       [](Calc_Snapshot& s, Gas_Record& g) {
         g.Patm_Method = 11;
         s.Set_Text(Role::UNIT_LST, vel::Pressure, "Psi");
         s.Set_Text(Role::UNIT_LST, vel::Elevation, "Psi (Abs)");
         s.Set_Text(Role::DAT, vel::Elevation, "-2");
       },
       "Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, vel::Elevation}},
      {"entered base Z",
       [](Calc_Snapshot& s, Gas_Record& g) {
         g.ZF_Method = 11;
         s.Set_Text(Role::DAT, vel::Z_Flowing, "1");
       },
       "Unacceptable Base Compressibility Value...", Control_Ref{Role::DAT, vel::Z_Base}},
      {"entered flowing Z",
       [](Calc_Snapshot& s, Gas_Record& g) {
         g.ZF_Method = 11;
         s.Set_Text(Role::DAT, vel::Z_Base, "1");
       },
       "Unacceptable Flowing Compressibility Value...", Control_Ref{Role::DAT, vel::Z_Flowing}},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Velocity_Case();
    Gas_Record g = Gas();
    c.change(s, g);
    const Velocity_Run out = Velocity(s, g);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << c.what;
    if (c.message) {
      EXPECT_EQ(out.message, c.message) << c.what;
    }
    EXPECT_EQ(out.focus, c.focus) << c.what;
    EXPECT_TRUE(out.results.empty()) << c.what;
  }
  // Without a method nothing runs and nothing is said.
  Calc_Snapshot none = Velocity_Case();
  none.Set(Role::LST, vel::Method, {.text = "", .code = -1});
  EXPECT_EQ(Velocity(none).status, Calc_Outcome::Status::Stopped);
}

TEST_F(Small_Pipe_Calc, VelocityAtZeroPressureAndAboveSonic) {
  // No gas flows at an absolute pressure of exactly 0: the pressure is refused, whatever is
  // solved for but the pressure itself (never the 9999999 ft/s of the velocity formula).
  Calc_Snapshot zero = Velocity_Case();
  zero.Set_Text(Role::DAT, vel::Pressure, "0");
  for (const int solved : {5, 0, 1}) {
    zero.solve_for = solved;
    const Velocity_Run out = Velocity(zero);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << solved;
    EXPECT_EQ(out.message, "Unacceptable Pressure Value...") << solved;
    EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, vel::Pressure})) << solved;
  }

  // A velocity solved above sonic is cut to it; a given one above sonic is used as it is.
  Calc_Snapshot fast = Velocity_Case();
  fast.Set_Text(Role::DAT, vel::Flow, "100000000");
  Velocity_Run out = Velocity(fast);
  EXPECT_EQ(out.Result(Role::DAT, vel::Flow_Mode)->text, "Sonic / Choked / Critical");
  EXPECT_NEAR(Text_To_Value(out.Result(Role::DAT, vel::Sonic_Velocity)->text), Number_Of(out, Role::DAT, vel::Velocity), 1e-3);
  fast.solve_for = vel::Flow;
  fast.Set_Text(Role::DAT, vel::Velocity, "5000");
  out = Velocity(fast);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(out.Result(Role::DAT, vel::Flow_Mode)->text, "Super-Sonic Flow - Actual Velocity Limited To Sonic");
}

TEST_F(Small_Pipe_Calc, VelocityEqualToItsLimitIsNotRed) {
  Calc_Snapshot s = Velocity_Case();
  float d = 4.026f, p = 60, vel = 0;
  double q = 100000;
  const float t = Convert_Temp("Fahrenheit", "R", 60);
  velocity::CalcVelocity("VEL", vel, q, d, 14.73f, p, t, 519.67f, 1, 1, 0);
  Settings().Normal_Velocity_Limit = vel;
  EXPECT_EQ(Velocity(s).Result(Role::DAT, vel::Velocity)->color, Result_Color::Normal);
  Settings().Normal_Velocity_Limit = std::nextafter(vel, 0.0f);
  EXPECT_EQ(Velocity(s).Result(Role::DAT, vel::Velocity)->color, Result_Color::Red);
}

TEST_F(Small_Pipe_Calc, VelocityPressureSolveIteratesOnTheCompressibility) {
  // GPSA compressibility at 500 psia: the pressure that gives the velocity found there.
  Gas_Record g = Gas();
  g.ZF_Method = 8;
  Calc_Snapshot s = Velocity_Case();
  s.Set_Text(Role::DAT, vel::Pressure, "500");
  const Velocity_Run forward = Velocity(s, g);
  ASSERT_TRUE(forward.Done()) << forward.message;
  EXPECT_LT(forward.Flowing_Compressibility, 0.99f);
  s.Set_Text(Role::DAT, vel::Velocity, forward.Result(Role::DAT, vel::Velocity)->text);
  s.Set_Text(Role::DAT, vel::Pressure, "100");
  s.solve_for = vel::Pressure;
  const Velocity_Run back = Velocity(s, g);
  ASSERT_TRUE(back.Done()) << back.message;
  EXPECT_NEAR(Number_Of(back, Role::DAT, vel::Pressure), 500, 0.5);
  // A gauge unit adds the atmosphere of the elevation and takes it off the solved pressure.
  Calc_Snapshot gauge = Velocity_Case();
  Gas_Record sea = Gas();
  sea.Patm_Method = 3;
  gauge.Set_Text(Role::UNIT_LST, vel::Pressure, "Psi");
  gauge.Set_Text(Role::DAT, vel::Velocity, Velocity(Velocity_Case()).Result(Role::DAT, vel::Velocity)->text);
  gauge.Set_Text(Role::DAT, vel::Pressure, "");
  gauge.solve_for = vel::Pressure;
  const Velocity_Run g_out = Velocity(gauge, sea);
  ASSERT_TRUE(g_out.Done()) << g_out.message;
  EXPECT_GT(g_out.Atm_Pressure, 14);
  EXPECT_NEAR(Number_Of(g_out, Role::DAT, vel::Pressure), 60 - g_out.Atm_Pressure, 0.01);
}

// ---- Reynolds number ----

TEST_F(Small_Pipe_Calc, ReynoldsNumberOfTheWorkedCase) {
  Reynolds_Run out = Run_Reynolds(Reynolds_Case(), Gas());
  ASSERT_TRUE(out.Done()) << out.message;
  // 0.01146 x 0.6 x 14.73 x 1,000,000 / (0.0000069 x 12 x 519.67), about 2,353,860.
  EXPECT_NEAR(Number_Of(out, Role::DAT, rey::Reynolds), 2353860, 20);
  // A typed diameter has no roughness.
  EXPECT_EQ(out.Result(Role::DAT, rey::Critical)->text, "Unable To Calculate");
  // The pipe code of 12 in and 0.0006 in roughness: 20.912 x 20,000 x log10(74,000).
  Calc_Snapshot code = Reynolds_Case();
  code.Set_Text(Role::DAT_LST, rey::Size, "12 TEST");
  out = Run_Reynolds(code, Gas());
  EXPECT_NEAR(Number_Of(out, Role::DAT, rey::Critical), 2036500, 100);
  EXPECT_NEAR(Number_Of(out, Role::DAT, rey::Reynolds), 2353860, 20);
  ASSERT_TRUE(out.Result(Role::DAT, rey::Velocity));
  EXPECT_EQ(out.Result(Role::DAT, rey::Velocity)->text.find(' '), std::string::npos) << "the unit list stands beside it";
}

TEST_F(Small_Pipe_Calc, ReynoldsSolvingFlowOrDiameterReturnsTheInputs) {
  Calc_Snapshot s = Reynolds_Case();
  s.decimals[5] = 3;
  s.Set_Text(Role::DAT, rey::Reynolds, Run_Reynolds(s, Gas()).Result(Role::DAT, rey::Reynolds)->text);
  Calc_Snapshot flow = s;
  flow.solve_for = rey::Flow;
  flow.Set_Text(Role::DAT, rey::Flow, "");
  EXPECT_NEAR(Number_Of(Run_Reynolds(flow, Gas()), Role::DAT, rey::Flow), 1000000, 1);
  Calc_Snapshot diameter = s;
  diameter.solve_for = rey::Size;
  diameter.Set_Text(Role::DAT_LST, rey::Size, "");
  EXPECT_NEAR(Number_Of(Run_Reynolds(diameter, Gas()), Role::DAT_LST, rey::Size), 12, 1e-3);
}

TEST_F(Small_Pipe_Calc, ReynoldsChecksInTheirOrder) {
  struct Case {
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    const char* message;
    Control_Ref focus;
  };
  const std::vector<Case> cases = {
      {[](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT_LST, rey::Size, ""); }, "Unacceptable Diameter Value...",
       {Role::DAT_LST, rey::Size}},
      {[](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, rey::Flow, "-5"); }, "Unacceptable Flow Value...",
       {Role::DAT, rey::Flow}},
      {[](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, rey::Pressure, "-100"); }, "Unacceptable Pressure Value...",
       {Role::DAT, rey::Pressure}},
      {[](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, rey::Temperature, "-470"); },
       "Unacceptable Flowing Temperature Value...", {Role::DAT, rey::Temperature}},
      {[](Calc_Snapshot& s, Gas_Record&) { s.solve_for = rey::Flow; }, "Unacceptable Reynolds Number Value...",
       {Role::DAT, rey::Reynolds}},
      {[](Calc_Snapshot& s, Gas_Record& g) {
         g.Patm_Method = 11;
         s.Set_Text(Role::UNIT_LST, rey::Elevation, "Psi (Abs)");
         s.Set_Text(Role::DAT, rey::Elevation, "-3");
       },
       "Unacceptable Atmospheric Pressure Value...", {Role::DAT, rey::Elevation}},
      // A million Cfh through half an inch at 100 psig would pass at 26,000 ft/s, and the
      // flow a Reynolds number of ten billion gives in 12 in at 450,000 ft/s.
      {[](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT_LST, rey::Size, "0.5"); },
       "Unacceptable Flow Value - The Gas Velocity Would Exceed The Sonic Velocity...", {Role::DAT, rey::Flow}},
      {[](Calc_Snapshot& s, Gas_Record&) {
         s.solve_for = rey::Flow;
         s.Set_Text(Role::DAT, rey::Reynolds, "1e10");
       },
       "Unacceptable Reynolds Number Value - The Gas Velocity Would Exceed The Sonic Velocity...", {Role::DAT, rey::Reynolds}},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Reynolds_Case();
    Gas_Record g = Gas();
    c.change(s, g);
    const Reynolds_Run out = Run_Reynolds(s, g);
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.focus, c.focus) << c.message;
  }
}

// ---- hydraulic diameter ----

TEST_F(Small_Pipe_Calc, HydraulicDiameterWorkedCases) {
  struct Case {
    int method;
    const char *od, *second, *id;
    int solve;
    Control_Ref field;
    const char* expected;
  };
  const Case cases[] = {
      {0, "2.375", "0.154", "", 2, {Role::DAT, pid::Inside_Diameter}, "2.067"},    // customary
      {3, "2.375", "0.154", "", 2, {Role::DAT, pid::Inside_Diameter}, "2.067"},    // conservative: the same numbers
      {1, "2.375", "11", "", 2, {Role::DAT, pid::Inside_Diameter}, "1.917"},       // PPI DR
      {1, "2.375", "", "1.917", 1, {Role::DAT, pid::Wall}, "10.993"},   // the DR back
      {2, "2.375", "0.216", "", 2, {Role::DAT, pid::Inside_Diameter}, "1.917"},    // PPI wall
      {0, "", "0.154", "2.067", 0, {Role::DAT_LST, pid::Outside_Diameter}, "2.375"},
      {0, "2.375", "", "2.067", 1, {Role::DAT, pid::Wall}, "0.154"},
      {2, "", "0.216", "1.917", 0, {Role::DAT_LST, pid::Outside_Diameter}, "2.375"},
      // A table pipe: its wall for the customary method, the wall as typed for PPI.
      {0, "2 STD", "9", "", 2, {Role::DAT, pid::Inside_Diameter}, "2.067"},
      {2, "2 PE", "0.216", "", 2, {Role::DAT, pid::Inside_Diameter}, "1.917"},
  };
  for (const Case& c : cases) {
    const Calc_Outcome out = Run_Pipe_Id(Dims_Case(c.method, c.od, c.second, c.id, c.solve));
    ASSERT_TRUE(out.Done()) << c.method << " " << c.solve << " " << out.message;
    const Result_Text* r = out.Result(c.field.role, c.field.index);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text, c.expected) << c.method << " " << c.solve;
    EXPECT_EQ(r->color, Result_Color::Normal) << c.expected;
  }
}

TEST_F(Small_Pipe_Calc, HydraulicDiameterChecksAndTheZeroDivisor) {
  struct Case {
    int method;
    const char *od, *second, *id;
    int solve;
    const char* message;
    std::optional<Control_Ref> focus;
  };
  const Case cases[] = {
      {-1, "2.375", "0.154", "", 2, "Unacceptable Calculation Method - Select A Method...", Control_Ref{Role::LST, pid::Method}},
      {0, "", "0.154", "", 2, "Unacceptable Outside Diameter Value...", Control_Ref{Role::DAT_LST, pid::Outside_Diameter}},
      {0, "2.375", "0", "", 2, "Unacceptable Wall Thickness Value...", Control_Ref{Role::DAT, pid::Wall}},
      {1, "2.375", "-1", "", 2, "Unacceptable Dimension Ratio Value...", Control_Ref{Role::DAT, pid::Wall}},
      {0, "2.375", "0.154", "", 0, "Unacceptable Inside Diameter Value...", Control_Ref{Role::DAT, pid::Inside_Diameter}},
      {0, "2", "", "2", 1, "Unacceptable Outside Or Inside Diameter Value...", Control_Ref{Role::DAT, pid::Inside_Diameter}},
      {0, "2.375", "0.154", "2", 7, "No Item Selected For Calculation...", std::nullopt},
      // A wall that leaves no bore is no pipe: no inside diameter of 0.000, and no outside one
      // around a bore from a ratio at or below the PPI factor 2.12 (2.12 itself divides by 0).
      {0, "2.375", "1.5", "", 2, "Unacceptable Wall Thickness Value...", Control_Ref{Role::DAT, pid::Wall}},
      {2, "2.375", "1.2", "", 2, "Unacceptable Wall Thickness Value...", Control_Ref{Role::DAT, pid::Wall}},
      {1, "2.375", "2", "", 2, "Unacceptable Dimension Ratio Value...", Control_Ref{Role::DAT, pid::Wall}},
      {1, "", "1", "1.917", 0, "Unacceptable Dimension Ratio Value...", Control_Ref{Role::DAT, pid::Wall}},
      {1, "", "2.12", "1.917", 0, "Unacceptable Dimension Ratio Value...", Control_Ref{Role::DAT, pid::Wall}},
  };
  for (const Case& c : cases) {
    const Calc_Outcome out = Run_Pipe_Id(Dims_Case(c.method, c.od, c.second, c.id, c.solve));
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << c.message;
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.focus, c.focus) << c.message;
  }
  // A value beyond the Single range is a calculation fault too.
  EXPECT_THROW(Run_Pipe_Id(Dims_Case(0, "2", "1E+39", "", 2)), Calc_Fault);
}

// ---- flow area ----

TEST_F(Small_Pipe_Calc, FlowAreaWorkedCases) {
  EXPECT_EQ(Run_Pipe_Area(Dims_Case(-1, "4.5", "0.156", "", 2)).Result(Role::DAT, parea::Area)->text, "13.775");
  Calc_Snapshot metric = Dims_Case(-1, "115", "4", "", 2);
  metric.Set_Text(Role::UNIT_LST, parea::Outside_Diameter, "Millimeter");
  metric.Set_Text(Role::UNIT_LST, parea::Area, "cm sq");
  EXPECT_EQ(Run_Pipe_Area(metric).Result(Role::DAT, parea::Area)->text, "89.920");
  // The outside diameter and the wall back from the area.
  EXPECT_EQ(Run_Pipe_Area(Dims_Case(-1, "", "0.156", "13.775", 0)).Result(Role::DAT_LST, parea::Outside_Diameter)->text, "4.500");
  EXPECT_EQ(Run_Pipe_Area(Dims_Case(-1, "4.5", "", "13.775", 1)).Result(Role::DAT, parea::Wall)->text, "0.156");
  // An area larger than the pipe's outside leaves no wall: refused, not a wall of 0.
  const Calc_Outcome wide = Run_Pipe_Area(Dims_Case(-1, "4.5", "", "20", 1));
  EXPECT_EQ(wide.message, "Unacceptable Flow Area Value...");
  EXPECT_EQ(wide.focus, (Control_Ref{Role::DAT, parea::Area}));
  // A table pipe's wall is its row's, whatever the wall field holds.
  EXPECT_EQ(Run_Pipe_Area(Dims_Case(-1, "2 STD", "1", "", 2)).Result(Role::DAT, parea::Area)->text,
            Format_Value(2.067 * 2.067 * 3.141592654 / 4, 3));
}

TEST_F(Small_Pipe_Calc, FlowAreaWallMustLeaveABoreAndBeAboveZero) {
  // A thick wall (over a quarter of the diameter) is a real pipe; a wall that leaves no bore,
  // or is not above 0, is refused.
  EXPECT_TRUE(Run_Pipe_Area(Dims_Case(-1, "1", "0.25", "", 2)).Done());
  EXPECT_TRUE(Run_Pipe_Area(Dims_Case(-1, "1", "0.49", "", 2)).Done());
  for (const char* wall : {"0.5", "0.6", "0", "-0.1"}) {
    const Calc_Outcome out = Run_Pipe_Area(Dims_Case(-1, "1", wall, "", 2));
    EXPECT_EQ(out.message, "Unacceptable Wall Thickness Value...") << wall;
    EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, parea::Wall})) << wall;
  }
  const Calc_Outcome no_wall = Run_Pipe_Area(Dims_Case(-1, "", "", "10", 0));
  EXPECT_EQ(no_wall.message, "Unacceptable Wall Thickness Value...");
  EXPECT_EQ(Run_Pipe_Area(Dims_Case(-1, "", "0.1", "10", 2)).message, "Unacceptable Outside Diameter Value...");
  EXPECT_EQ(Run_Pipe_Area(Dims_Case(-1, "4.5", "", "0", 1)).message, "Unacceptable Flow Area Value...");
  const Calc_Outcome none = Run_Pipe_Area(Dims_Case(-1, "4.5", "0.156", "10", 5));
  EXPECT_EQ(none.message, "No Item Selected For Calculation...");
  EXPECT_FALSE(none.focus);
}

// ---- every screen ----

// Hostile values (beyond the Single range, huge, tiny, zero, negative) in each input of each
// screen and quantity solved for: a refusal, the calculation error, or results that are all
// usable numbers, a solved Reynolds diameter, flow or number above zero.
TEST_F(Small_Pipe_Calc, HostileInputsNeverShowAnUnusableResult) {
  const Gas_Record gas = Gas();
  auto velocity = [this, gas](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Velocity(s, gas, dialogue); };
  auto reynolds = [gas](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Reynolds(s, gas); };
  const Control_Ref size{Role::DAT_LST, small_pipe::Size};
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  std::vector<test::Hostile_Case> cases;
  for (int mode : {0, 1, 2, 5}) {
    Calc_Snapshot s = Velocity_Case();
    s.solve_for = mode;
    cases.push_back({"velocity solving " + std::to_string(mode), s, velocity, {size, dat(1), dat(2), dat(3), dat(4), dat(5)}, {}});
    s.Set(Role::LST, vel::Method, {.text = "Area Based", .code = 2});
    s.Set_Text(Role::DAT_LST, vel::Size, "12.73");
    s.Set_Text(Role::UNIT_LST, vel::Size, "Inches sq");
    cases.push_back({"velocity by area solving " + std::to_string(mode), s, velocity, {size, dat(1), dat(2), dat(5)}, {}});
  }
  const Control_Ref reynolds_solved[] = {size, dat(1), dat(5)};
  for (int k = 0; k < 3; ++k) {
    Calc_Snapshot s = Reynolds_Case();
    s.solve_for = k == 2 ? 5 : k;
    s.Set_Text(Role::DAT, rey::Reynolds, "1000000");
    cases.push_back({"reynolds solving " + std::to_string(s.solve_for), s, reynolds,
                     {size, dat(1), dat(2), dat(3), dat(4), dat(5)}, {reynolds_solved[k]}});
  }
  const char* const dims[][3] = {{"", "0.154", "2.067"}, {"2.375", "", "2.067"}, {"2.375", "0.154", ""}};
  for (int method : {0, 1, 2}) {
    for (int solve = 0; solve < 3; ++solve) {
      const char* second = method == 1 ? (solve == 1 ? "" : "11") : dims[solve][1];
      cases.push_back({"hydraulic diameter " + std::to_string(method) + " solving " + std::to_string(solve),
                       Dims_Case(method, dims[solve][0], second, dims[solve][2], solve), Run_Pipe_Id,
                       {size, dat(1), dat(2)}, {}});
    }
  }
  const char* const areas[][3] = {{"", "0.156", "13.775"}, {"4.5", "", "13.775"}, {"4.5", "0.156", ""}};
  for (int solve = 0; solve < 3; ++solve)
    cases.push_back({"flow area solving " + std::to_string(solve), Dims_Case(-1, areas[solve][0], areas[solve][1], areas[solve][2], solve),
                     Run_Pipe_Area, {size, dat(1), dat(2)}, {}});
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

// The results that were shown as "Infinity", as a Reynolds number of 0, or as done without a
// pressure: each is the calculation error now.
TEST_F(Small_Pipe_Calc, InfinitiesZerosAndUnsettledSearchesAreTheCalculationError) {
  // Hydraulic diameter: the outside diameter of a wall and bore of 3e38 in.
  EXPECT_THROW(Run_Pipe_Id(Dims_Case(0, "", "3e38", "3e38", 0)), Calc_Fault);
  // Flow area: the outside diameter of a 1 in wall around 3e38 sq in.
  EXPECT_THROW(Run_Pipe_Area(Dims_Case(-1, "", "1", "3e38", 0)), Calc_Fault);
  // Velocity by area: the area that carries 1e30 cfh at 1e-30 ft/s.
  Calc_Snapshot area = Velocity_Case();
  area.solve_for = 0;
  area.Set(Role::LST, vel::Method, {.text = "Area Based", .code = 2});
  area.Set_Text(Role::UNIT_LST, vel::Size, "Inches sq");
  area.Set_Text(Role::DAT, vel::Flow, "1e30");
  area.Set_Text(Role::DAT, vel::Velocity, "1e-30");
  EXPECT_THROW(Velocity(area), Calc_Fault);
  // Reynolds: the diameter of a Reynolds number of 1e-30, and any solve with a record that has
  // no viscosity.
  Calc_Snapshot tiny = Reynolds_Case();
  tiny.solve_for = 0;
  tiny.Set_Text(Role::DAT, rey::Flow, "1e8");
  tiny.Set_Text(Role::DAT, rey::Reynolds, "1e-30");
  EXPECT_THROW(Run_Reynolds(tiny, Gas()), Calc_Fault);
  Gas_Record no_viscosity = Gas();
  no_viscosity.Viscosity = 0;
  for (int mode : {0, 1, 5}) {
    Calc_Snapshot s = Reynolds_Case();
    s.solve_for = mode;
    s.Set_Text(Role::DAT, rey::Reynolds, "1000000");
    EXPECT_THROW(Run_Reynolds(s, no_viscosity), Calc_Fault) << mode;
  }
  // Velocity's pressure solve with the GPSA compressibility: 1,000,000 cfh through 4.026 in at
  // 20 ft/s settles (and gives back its velocity).
  Gas_Record gpsa = Gas();
  gpsa.ZF_Method = 8;
  Calc_Snapshot p = Velocity_Case();
  p.solve_for = 2;
  p.Set_Text(Role::DAT, vel::Flow, "1000000");
  p.Set_Text(Role::DAT, vel::Velocity, "20");
  const Velocity_Run settled = Velocity(p, gpsa);
  ASSERT_TRUE(settled.Done()) << settled.message;
  Calc_Snapshot back = Velocity_Case();
  back.Set_Text(Role::DAT, vel::Flow, "1000000");
  back.Set_Text(Role::DAT, vel::Pressure, settled.Result(Role::DAT, vel::Pressure)->text);
  EXPECT_NEAR(Number_Of(Velocity(back, gpsa), Role::DAT, vel::Velocity), 20, 0.01);
  // (Its passes reach beyond the correlation's 1500 psia, which the user accepts here.)
  // At 10 ft/s the pressure is 3,066 psig, where the passes swing about it (the GPSA
  // compressibility falls about as fast as the pressure rises): they settle all the same, and
  // the pressure gives its velocity back. (Refused as unsettled after eleven passes before.)
  // The pressure is the same whatever the field held before, the ideal gas's pressure (which
  // the first pass, taken as ideal, ended on) among them.
  Gas_Record ideal_gas = Gas();
  ideal_gas.ZF_Method = 9;  // a compressibility of 1
  const std::string ideal = Velocity(p, ideal_gas).Result(Role::DAT, vel::Pressure)->text;
  for (const std::string& old : {ideal, std::string("0"), std::string("6000")}) {
    Calc_Snapshot again = p;
    again.Set_Text(Role::DAT, vel::Pressure, old);
    EXPECT_EQ(Velocity(again, gpsa).Result(Role::DAT, vel::Pressure)->text,
              settled.Result(Role::DAT, vel::Pressure)->text) << "the field held " << old;
  }
  p.Set_Text(Role::DAT, vel::Velocity, "10");
  dialogue.accept = true;
  const Velocity_Run dense = Velocity(p, gpsa);
  ASSERT_TRUE(dense.Done()) << dense.message;
  EXPECT_GT(Number_Of(dense, Role::DAT, vel::Pressure), 3000);
  back.Set_Text(Role::DAT, vel::Pressure, dense.Result(Role::DAT, vel::Pressure)->text);
  EXPECT_NEAR(Number_Of(Velocity(back, gpsa), Role::DAT, vel::Velocity), 10, 0.01);
}

}  // namespace
}  // namespace kx
