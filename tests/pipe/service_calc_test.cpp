// The Service Line Sizing calculation on snapshots of its screen: the checks in order, the
// chain solved and solved back, the break at the meter end against the real atmosphere, and
// the excess-flow valve's values and warnings from its curve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/number_entry.h"
#include "pipe/engine/service_calc.h"
#include "tables/engine/prop_tables.h"
#include "pipe/snapshot_test_support.h"
#include "tests/support/test_paths.h"
#include "tests/support/hostile_inputs.h"

namespace kx {
namespace {

using test::Number_Of;
using test::Quiet_Dialogue;
using test::Text_Of;
Gas_Record Gas(int patm_method = 1) { return test::Example_Gas(patm_method); }

class Service_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    Pipe_Record pipe;
    pipe.code.Set_Plain("1 PE");
    pipe.id = 1.049f;
    pipe.roughness = 0.00006f;
    pipe.efficiency = 100;
    t.pipe = {Pipe_Record{}, pipe};
    t.pipe_count = 1;
    t.pipe_loaded = true;
    auto fitting = [](const char* code, float d, float l) {
      Fitting_Record f;
      f.code.Set_Plain(code);
      f.equiv_dia = d;
      f.drs_units.Set_Plain("Inches");
      f.equiv_length = l;
      f.l_units.Set_Plain("Feet");
      f.roughness = 0.0018f;
      f.efficiency = 100;
      return f;
    };
    t.fitting = {Fitting_Record{}, fitting("TAP 1", 0.8f, 5), fitting("RISER 1", 0.8f, 3), fitting("BAD TAP", 0.8f, 0)};
    t.fitting_count = 3;
    t.fitting_loaded = true;
    EFV_Record efv;
    efv.code.Set_Plain("EFV 1");
    efv.equiv_dia = 0.923f;
    efv.d_units.Set_Plain("Inches");
    efv.equiv_length = 30;
    efv.l_units.Set_Plain("Feet");
    efv.data_table.Set_Plain("test_efv");
    efv.display = 1;
    t.efv = {EFV_Record{}, efv};
    t.efv_count = 1;
    t.efv_loaded = true;
    Settings().Normal_Velocity_Limit = 200;
    Settings().Velocity_Limit_Units = "Feet/sec";
    folder = scratch.Path();  // a folder of its own: tests run in parallel
    Write_Curve("10,300,430,5,0\r\n20,400,560,6,0\r\n40,550,750,8,0\r\n60,680,910,9.5,0\r\n", 4);
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  void Write_Curve(const std::string& rows, int count) {
    const std::string text = "\"Test valve\"\r\nnot a maker's data\r\nPsi (Abs),x,Fahrenheit,x\r\n14.73\r\n60\r\n1\r\n" +
                             std::to_string(count) + "\r\n" + rows;
    std::FILE* f = std::fopen((folder + "test_efv.efv").c_str(), "wb");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }

  // A 1 in PE service of 100 ft from a 60 psig main at sea level to a meter set at 55 psig,
  // with a tap, the valve, a riser and one pipe segment among the components; solving the load.
  static Calc_Snapshot Case(int solve_for = svc::Load) {
    Calc_Snapshot s;
    s.decimals.assign(109, 3);
    s.solve_for = solve_for;
    const std::pair<int, const char*> units[] = {{1, "Psi"},  {2, "Feet"},  {3, "Fahrenheit"}, {5, "Decimal"},
                                                 {7, "Inches"}, {8, "Feet"}, {9, "Feet/sec"}, {11, "Cfh"}};
    for (auto [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
    const std::pair<int, const char*> values[] = {{1, "60"}, {2, "0"}, {3, "60"}, {5, "1"}, {8, "100"},
                                                  {9, "200"}, {11, ""}, {12, "55"}, {13, "0"}};
    for (auto [i, v] : values) s.Set_Text(Role::DAT, i, v);
    s.Set_Text(Role::DAT_LST, svc::Tap, "TAP 1");
    s.Set_Text(Role::DAT_LST, svc::Valve, "EFV 1");
    s.Set(Role::DAT_LST, svc::Equation, {.text = "AGA-Full", .code = 10});
    s.Set_Text(Role::DAT_LST, svc::Pipe, "1 PE");
    s.Set_Text(Role::DAT_LST, svc::Riser, "RISER 1");
    s.Set(Role::COMP, svc::Components, {.lines = {"P: 1 PE  L: 10 Feet"}});
    return s;
  }
  Service_Run Run(const Calc_Snapshot& s, const Gas_Record& g = Gas()) { return Run_Service(s, g, folder, dialogue); }

  test::Temp_Dir scratch;
  std::string folder;
  Quiet_Dialogue dialogue;
};

TEST_F(Service_Calc, ChecksInOrderWithTheirFields) {
  using namespace svc;
  EXPECT_EQ(Run(Case(0)).message, "No Parameter Selected For Calculation...");
  struct Row {
    Role role;
    int index;
    const char* text;
    const char* message;
    Control_Ref focus;
  };
  const Row rows[] = {
      {Role::DAT_LST, Pipe, "0", "Unacceptable Diameter Value...", {Role::DAT_LST, Pipe}},
      {Role::DAT_LST, Tap, "BAD TAP", "Unacceptable Tap Value...", {Role::DAT_LST, Tap}},
      {Role::DAT, Length, "0", "Unacceptable Length Value...", {Role::DAT, Length}},
      {Role::DAT, Efficiency, "0", "Unacceptable Efficiency Value...", {Role::DAT, Efficiency}},
      {Role::DAT, Temperature, "-600", "Unacceptable Flowing Temperature Value...", {Role::DAT, Temperature}},
      {Role::DAT, Supply_Pressure, "0", "Unacceptable Supply Pressure Value...", {Role::DAT, Supply_Pressure}},
      {Role::DAT, Term_Pressure, "0", "Unacceptable Termination Pressure Value...", {Role::DAT, Term_Pressure}},
      {Role::DAT, Term_Pressure, "65", "The Inlet Pressure Must Be Greater Than The Outlet Pressure...", {Role::DAT, Supply_Pressure}},
      {Role::DAT, Term_Pressure, "60", "The Inlet And Outlet Pressures Cannot Be Equal...", {Role::DAT, Supply_Pressure}},
      {Role::DAT, Max_Velocity, "0", "Unacceptable Velocity Value...", {Role::DAT, Max_Velocity}},
  };
  for (const Row& r : rows) {
    Calc_Snapshot s = Case();
    s.Set_Text(r.role, r.index, r.text);
    const Service_Run out = Run(s);
    EXPECT_EQ(out.message, r.message) << r.text;
    ASSERT_TRUE(out.focus) << r.message;
    EXPECT_EQ(*out.focus, r.focus) << r.message;
  }
  // A component that is in neither table is refused after every other check.
  Calc_Snapshot unknown = Case();
  unknown.Set(Role::COMP, Components, {.lines = {"F: NO SUCH FITTING  Qty: 1"}});
  EXPECT_EQ(Run(unknown).message, "Unacceptable Pipe Component...");
  // The load solved for needs no load; a termination pressure solved for may be empty.
  Calc_Snapshot down = Case(Term_Pressure);
  down.Set_Text(Role::DAT, Load, "500");
  down.Set_Text(Role::DAT, Term_Pressure, "");
  EXPECT_EQ(Run(down).status, Calc_Outcome::Status::Done) << Run(down).message;
}

// A chain that cannot be solved ends the calculation with the message of the piece that failed.
TEST_F(Service_Calc, ChainFailuresNameThePiece) {
  using namespace svc;
  struct Row {
    const char* what;
    int solve_for;
    std::vector<std::pair<int, const char*>> dat;
    const char* message;
    int focus = -1;  // DAT index; -1 none
    bool sonic_limit = false;
  };
  const Row rows[] = {
      // The load given takes the focus, and one a piece chokes at, held to the speed of sound,
      // which names the piece that limits the line (the riser chokes at less than the valve).
      {"a load the tap cannot pass", 12, {{1, "1"}, {11, "50000"}, {12, ""}}, "Insufficient Pressure Downstream Of The Tap...",
       11},
      {"a load the valve chokes at", 12, {{1, "600"}, {11, "300000"}, {12, ""}},
       "Choked Flow Present In The Riser/Termination - Max Load = ", 11, true},
      {"a supply pressure for a load the service pipe chokes at", 1, {{1, ""}, {11, "300000"}, {12, "5"}},
       "Choked Flow Present In The Riser/Termination - Max Load = ", 11, true},
      // The load the message names takes the focus.
      {"a load no diameter carries past the components", 7, {{12, "59.99"}, {11, "5000"}},
       "Error Calculating Service Line Value - Excessive Load Compared To Capacity...", 11},
  };
  for (const Row& r : rows) {
    Calc_Snapshot s = Case(r.solve_for);
    for (auto [i, v] : r.dat) s.Set_Text(Role::DAT, i, v);
    s.switches.sonic_limit = r.sonic_limit;
    if (r.solve_for == Pipe) s.Set_Text(Role::DAT_LST, Pipe, "");
    const Service_Run out = Run(s);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << r.what;
    EXPECT_EQ(out.message.substr(0, std::string(r.message).size()), r.message) << r.what;
    if (r.focus >= 0) {
      ASSERT_TRUE(out.focus) << r.what;
      EXPECT_EQ(*out.focus, (Control_Ref{Role::DAT, r.focus})) << r.what;
    }
  }
  // An equation the solver does not know fails at the first piece, the tap.
  Calc_Snapshot s = Case(Term_Pressure);
  s.Set_Text(Role::DAT, Load, "500");
  s.Set_Text(Role::DAT, Term_Pressure, "");
  s.Set(Role::DAT_LST, Equation, {.text = "Unknown", .code = 99});
  EXPECT_EQ(Run(s).message, "Error Calculating Tap Pressure/Flow Values...");
}

// Held to the speed of sound, a line that chokes says so: the piece, and the most it carries in
// the load's unit and decimals. That load, typed in, carries to an end pressure above the one
// the load was asked for, and a little more chokes again; solved for the supply pressure or
// the length, the line is held to what its outlet at the termination pressure passes.
TEST_F(Service_Calc, AChokedLineNamesThePieceAndTheMostItCarries) {
  using namespace svc;
  const auto most_of = [](const std::string& message) {
    const std::string lead = "Choked Flow Present In The Riser/Termination - Max Load = ";
    EXPECT_EQ(message.substr(0, lead.size()), lead);
    EXPECT_EQ(message.substr(message.size() - 7), " Cfh...");
    return message.substr(lead.size(), message.size() - lead.size() - 7);
  };
  Calc_Snapshot load = Case(Load);
  load.switches.sonic_limit = true;
  load.Set_Text(Role::DAT, Supply_Pressure, "600");
  load.Set_Text(Role::DAT, Term_Pressure, "5");
  const Service_Run choked = Run(load);
  ASSERT_EQ(choked.status, Calc_Outcome::Status::Refused);
  const std::string most = most_of(choked.message);
  ASSERT_TRUE(choked.focus);
  EXPECT_EQ(*choked.focus, (Control_Ref{Role::DAT, Term_Pressure}));
  EXPECT_EQ(most.find_first_not_of("0123456789"), most.size() - 4) << most << ": the load's three decimals";

  Calc_Snapshot p2 = Case(Term_Pressure);
  p2.switches.sonic_limit = true;
  p2.Set_Text(Role::DAT, Supply_Pressure, "600");
  p2.Set_Text(Role::DAT, Load, most);
  p2.Set_Text(Role::DAT, Term_Pressure, "");
  const Service_Run carried = Run(p2);
  ASSERT_EQ(carried.status, Calc_Outcome::Status::Done) << carried.message;
  EXPECT_GT(Number_Of(carried, Role::DAT, Term_Pressure), 5);
  p2.Set_Text(Role::DAT, Load, Format_Value(std::atof(most.c_str()) * 1.001, 3));
  const Service_Run over = Run(p2);
  EXPECT_EQ(most_of(over.message), most);
  ASSERT_TRUE(over.focus);
  EXPECT_EQ(*over.focus, (Control_Ref{Role::DAT, Load}));

  for (const int solved : {Supply_Pressure, Length}) {
    Calc_Snapshot s = Case(solved);
    s.switches.sonic_limit = true;
    s.Set_Text(Role::DAT, Supply_Pressure, "600");
    s.Set_Text(Role::DAT, Term_Pressure, "5");
    s.Set_Text(Role::DAT, Load, Format_Value(std::atof(most.c_str()), 3));
    const std::string at_outlet = most_of(Run(s).message);
    EXPECT_LT(std::atof(at_outlet.c_str()), std::atof(most.c_str())) << solved;
    s.Set_Text(Role::DAT, Load, at_outlet);
    EXPECT_EQ(Run(s).status, Calc_Outcome::Status::Done) << solved << " " << Run(s).message;
  }
}

TEST_F(Service_Calc, LoadSolvedThenTerminationPressureAndLengthBack) {
  using namespace svc;
  const Service_Run load = Run(Case(Load));
  ASSERT_EQ(load.status, Calc_Outcome::Status::Done) << load.message;
  const double q = Number_Of(load, Role::DAT, Load);
  EXPECT_GT(q, 500);
  EXPECT_NEAR(Number_Of(load, Role::DAT, Pressure_Drop), 5, 1e-3);  // the pressure drop

  Calc_Snapshot p2 = Case(Term_Pressure);
  p2.Set_Text(Role::DAT, Load, Format_Value(q, 3));
  p2.Set_Text(Role::DAT, Term_Pressure, "");
  EXPECT_NEAR(Number_Of(Run(p2), Role::DAT, Term_Pressure), 55, 0.01);

  Calc_Snapshot l = Case(Length);
  l.Set_Text(Role::DAT, Load, Format_Value(q, 3));
  l.Set_Text(Role::DAT, Length, "");
  EXPECT_NEAR(Number_Of(Run(l), Role::DAT, Length), 100, 0.5);
}

// A short service that loses a few hundredths of a psi: the load solved from the termination
// pressure that a load gives is that load again, and gives that pressure back (the search
// alone settled within 0.01 psi of it: 130 Cfh for 400).
TEST_F(Service_Calc, ALoadOverASmallDropGivesItsTerminationPressureBack) {
  using namespace svc;
  for (const char* load : {"400", "800"}) {
    SCOPED_TRACE(load);
    Calc_Snapshot p2 = Case(Term_Pressure);
    p2.Set_Text(Role::DAT, Load, load);
    p2.Set_Text(Role::DAT, Term_Pressure, "");
    const Service_Run forward = Run(p2);
    ASSERT_EQ(forward.status, Calc_Outcome::Status::Done) << forward.message;
    const double termination = Number_Of(forward, Role::DAT, Term_Pressure);
    ASSERT_LT(60 - termination, 0.1) << "a small drop";

    Calc_Snapshot q = Case(Load);
    q.Set_Text(Role::DAT, Term_Pressure, Format_Value(termination, 3));
    const Service_Run back = Run(q);
    ASSERT_EQ(back.status, Calc_Outcome::Status::Done) << back.message;
    const double solved = Number_Of(back, Role::DAT, Load);
    // Within what the termination pressure's three decimals leave of a drop of 0.01 psi.
    EXPECT_NEAR(solved, std::atof(load), std::atof(load) * 0.03);

    p2.Set_Text(Role::DAT, Load, Format_Value(solved, 3));
    EXPECT_NEAR(Number_Of(Run(p2), Role::DAT, Term_Pressure), termination, 0.0015);
  }
}

TEST_F(Service_Calc, AbsolutePressuresBreakToTheRealAtmosphere) {
  using namespace svc;
  const Service_Run gauge = Run(Case(Load));
  ASSERT_EQ(gauge.status, Calc_Outcome::Status::Done) << gauge.message;
  const double severed = Number_Of(gauge, Role::DAT, Severed_Flow);
  ASSERT_GT(severed, 0);
  EXPECT_GT(gauge.Supply_Patm, 14);

  // The same line with its pressures stated absolute: the same load, the same severed flow
  // and the same valve values, and the report's atmosphere is the real one.
  Calc_Snapshot s = Case(Load);
  s.Set_Text(Role::UNIT_LST, Supply_Pressure, "Psi (Abs)");
  s.Set_Text(Role::DAT, Supply_Pressure, Format_Value(60 + gauge.Supply_Patm, 4));
  s.Set_Text(Role::DAT, Term_Pressure, Format_Value(55 + gauge.Term_Patm, 4));
  dialogue.told.clear();
  const Service_Run abs = Run(s);
  ASSERT_EQ(abs.status, Calc_Outcome::Status::Done) << abs.message;
  EXPECT_NEAR(Number_Of(abs, Role::DAT, Severed_Flow), severed, severed * 1e-3);
  EXPECT_NEAR(Number_Of(abs, Role::DAT, Load), Number_Of(gauge, Role::DAT, Load), 1);
  EXPECT_EQ(Text_Of(abs, Min_Trip), Text_Of(gauge, Min_Trip));
  EXPECT_FLOAT_EQ(abs.Supply_Patm, gauge.Supply_Patm);
}

// With an entered atmospheric pressure the two fields are the atmospheres themselves, never
// elevations: the line then runs level between them.
TEST_F(Service_Calc, EnteredAtmospheresAreUsedAsPressures) {
  using namespace svc;
  const Service_Run by_elevation = Run(Case(Load));
  ASSERT_EQ(by_elevation.status, Calc_Outcome::Status::Done) << by_elevation.message;
  Calc_Snapshot s = Case(Load);
  s.Set_Text(Role::UNIT_LST, Supply_Elevation, "Psi (Abs)");
  s.Set_Text(Role::DAT, Supply_Elevation, Format_Value(by_elevation.Supply_Patm, 4));
  s.Set_Text(Role::DAT, Term_Elevation, Format_Value(by_elevation.Term_Patm, 4));
  const Service_Run entered = Run(s, Gas(11));
  ASSERT_EQ(entered.status, Calc_Outcome::Status::Done) << entered.message;
  EXPECT_NEAR(entered.Supply_Patm, by_elevation.Supply_Patm, 1e-4);
  EXPECT_NEAR(entered.Term_Patm, by_elevation.Term_Patm, 1e-4);
  EXPECT_NEAR(Number_Of(entered, Role::DAT, Load), Number_Of(by_elevation, Role::DAT, Load), 1);
  EXPECT_NEAR(Number_Of(entered, Role::DAT, Severed_Flow), Number_Of(by_elevation, Role::DAT, Severed_Flow), 1);

  // Different atmospheres at the two ends change the absolute pressures, not the level.
  s.Set_Text(Role::DAT, Supply_Elevation, "14.5");
  s.Set_Text(Role::DAT, Term_Elevation, "13.9");
  const Service_Run apart = Run(s, Gas(11));
  ASSERT_EQ(apart.status, Calc_Outcome::Status::Done) << apart.message;
  EXPECT_FLOAT_EQ(apart.Supply_Patm, 14.5f);
  EXPECT_FLOAT_EQ(apart.Term_Patm, 13.9f);
}

TEST_F(Service_Calc, ValveValuesAndWarningsFromItsCurve) {
  using namespace svc;
  // The load passes the valve's minimum trip point: warning 2 and a red minimum.
  const Service_Run out = Run(Case(Load));
  ASSERT_EQ(out.status, Calc_Outcome::Status::Done) << out.message;
  const Result_Text* q_min = out.Result(Role::DAT, Min_Trip);
  ASSERT_TRUE(q_min);
  EXPECT_GT(Text_To_Value(q_min->text), 300);
  EXPECT_EQ(q_min->color, Result_Color::Red);
  ASSERT_FALSE(dialogue.told.empty());
  EXPECT_EQ(dialogue.told[0].rfind("Warning - The Load Value Is Greater Than The Minimum Trip Point", 0), 0u)
      << dialogue.told[0];
  EXPECT_NE(Text_Of(out, Reset_Time).find(" Seconds"), std::string::npos);
  EXPECT_NE(Text_Of(out, Bypass_Rate), "*Not Calculated*");

  // A valve used above its curve's last row warns instead of going silently uncalculated.
  Write_Curve("10,300,430,5,0\r\n20,400,560,6,0\r\n", 2);
  dialogue.told.clear();
  const Service_Run above = Run(Case(Load));
  ASSERT_EQ(above.status, Calc_Outcome::Status::Done) << above.message;
  EXPECT_EQ(Text_Of(above, Min_Trip), "*Not Calculated*");
  // Without the valve's trip flows no length is protected: never the equations' 9999999 ft.
  EXPECT_EQ(Text_Of(above, Protected_Length), "*Not Calculated*");
  ASSERT_EQ(dialogue.told.size(), 1u);
  EXPECT_NE(dialogue.told[0].find("Above The Highest Pressure"), std::string::npos);

  // No curve file: every valve result is not calculated, and nothing is said.
  std::remove((folder + "test_efv.efv").c_str());
  dialogue.told.clear();
  const Service_Run none = Run(Case(Load));
  for (int dat : {102, 103, 105, 106, 107}) EXPECT_EQ(Text_Of(none, dat), "*Not Calculated*") << dat;
  EXPECT_TRUE(dialogue.told.empty());
}

// Hostile values in each input, solving the load and the outlet pressure: a refusal, the
// calculation error, or results that are all usable numbers, a solved load above zero.
TEST_F(Service_Calc, HostileInputsNeverShowAnUnusableResult) {
  using namespace svc;
  const Service_Run load = Run(Case());
  ASSERT_TRUE(load.Done()) << load.message;
  std::vector<Control_Ref> inputs;
  for (int i : {1, 2, 3, 5, 8, 9, 11, 12, 13}) inputs.push_back({Role::DAT, i});
  Calc_Snapshot down = Case(Term_Pressure);
  down.Set_Text(Role::DAT, Load, load.Result(Role::DAT, Load)->text);
  std::vector<test::Hostile_Case> cases = {
      {"load", Case(), [this](const Calc_Snapshot& s) -> Calc_Outcome { return Run(s); }, inputs, {{Role::DAT, Load}}},
      {"outlet pressure", down, [this](const Calc_Snapshot& s) -> Calc_Outcome { return Run(s); }, inputs, {}}};
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
