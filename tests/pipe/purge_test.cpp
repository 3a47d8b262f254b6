// Pipe purging: the flame speed and stratification velocity, the two purge models over a
// simple pressure-drop relation, their results text, and the screen's calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/globals.h"
#include "common/number_entry.h"
#include "pipe/engine/purge.h"
#include "pipe/loss_purge_tables.h"
#include "tests/gas/gas_test_support.h"

namespace kx {
namespace {

// A pressure drop proportional to the flow: P1 = P2 + c Q, for the pipe and the vent alike.
std::function<int(Pipe_Flow_Args&)> Linear_Drop(double pipe_c, double vent_c, double vent_d) {
  return [=](Pipe_Flow_Args& f) {
    const double c = f.D == vent_d ? vent_c : pipe_c;
    if (f.Unknown == "P1") f.P1 = f.P2 + c * f.Q;
    else f.P2 = f.P1 - c * f.Q;
    return 0;
  };
}

class Pipe_Purge : public ::testing::Test {
 protected:
  test::Loss_Purge_Tables tables;
  std::vector<int> saved_prefs = Pref_Options();
  ~Pipe_Purge() override { Pref_Options() = saved_prefs; }

  // A mile of 12 in pipe purged with air of its gas through 4 in of vent, to the atmosphere.
  static Purge_Args Args(int method) {
    Purge_Args a;
    a.method = method;
    a.eq = 4;
    a.pipe_list = {Make_Pipe_Entry("12 STD", 5280, "Feet")};
    a.vent_list = {Make_Pipe_Entry("4 STD", 10, "Feet")};
    a.pipe_d = 12;
    a.pipe_l = 5280;
    a.vent_d = 4.026f;
    a.vent_l = 10;
    a.t = 519.67f;
    a.purge = Purge_Air();
    a.initial = {0.6f, 0.0000069f, 1.3f};
    a.patm = 14.73f;
    a.displacement_eff = 1;
    a.exchange = 1;
    a.flow = Linear_Drop(1e-7, 1e-8, 4.026f);
    return a;
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
      lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));  // what follows the last CR LF
    return lines;
  }
  static std::string Line_Of(const std::string& text, const std::string& label) {
    for (const std::string& l : Lines(text))
      if (l.rfind(label, 0) == 0) return l;
    return "";
  }
};

TEST_F(Pipe_Purge, StratificationVelocity) {
  // Air against a gas of 0.6 in 12 in: t = 0.4 x 64.4 / 1.6 = 16.1, 0.7 (16.1)^0.5.
  EXPECT_NEAR(Calc_Strat_Vel(2, 12, 1.0f, 1.2e-5f, 0.6f, 1.2e-5f, 14.73f, 519.67f), 0.7 * std::sqrt(16.1), 1e-5);
  EXPECT_NEAR(Calc_Strat_Vel(2, 12, 1.0f, 1.2e-5f, 0.6f, 1.2e-5f, 0, 0), 2.81, 0.005);
  // Up to 5 in the larger of the two Reynolds-4000 velocities: the lighter gas's.
  const float small = Calc_Strat_Vel(2, 5.0f, 1.0f, 1.2e-5f, 0.6f, 1.2e-5f, 0, 0);
  EXPECT_NEAR(small, 4000 * 1.2e-5 / (0.6 / 13.334 * 5 / 12), 1e-4);
  const float large = Calc_Strat_Vel(2, 5.01f, 1.0f, 1.2e-5f, 0.6f, 1.2e-5f, 0, 0);
  EXPECT_NEAR(large, 0.7 * std::sqrt(16.1 * 5.01 / 12), 1e-5);
  EXPECT_EQ(Calc_Strat_Vel(2, 12, 0.6f, 1e-5f, 0.6f, 1e-5f, 0, 0), 0);
  EXPECT_EQ(Calc_Strat_Vel(2, 0, 1.0f, 1e-5f, 0.6f, 1e-5f, 0, 0), 0);
  // A gravity of 0 has no stratification velocity: the calculation error, not infinity.
  EXPECT_THROW(Calc_Strat_Vel(2, 4, 0, 1e-5f, 0.6f, 1e-5f, 0, 0), Calc_Fault);
  EXPECT_THROW(Calc_Strat_Vel(2, 12, 0, 1e-5f, 0, 1e-5f, 0, 0), Calc_Fault);
}

TEST_F(Pipe_Purge, FlameSpeedOfTheGasPropertyFile) {
  test::Temp_Dir dir;
  test::Gas_Folders folders(dir);
  EXPECT_FLOAT_EQ(Calc_Flame_Speed("None"), 1.108978f);
  EXPECT_FLOAT_EQ(Calc_Flame_Speed(dir.File("missing.prp")), 1.108978f);
  EXPECT_FLOAT_EQ(Calc_Flame_Speed(test::Write_Prp(dir, "ethane.prp", {{SC_Ethane, 100}})), 1.108978f);
  EXPECT_FLOAT_EQ(Calc_Flame_Speed(test::Write_Prp(dir, "h2.prp", {{SC_Methane, 99}, {SC_Hydrogen, 1}})), 6.39795f);
  EXPECT_FLOAT_EQ(Calc_Flame_Speed(test::Write_Prp(dir, "lpg.prp", {{SC_Propane, 60}, {SC_NButane, 40}})), 1.27959f);
}

TEST_F(Pipe_Purge, DesiredVelocityByMethod) {
  const std::pair<int, const char*> rows[] = {{Purge_Fixed_44, "44.00"}, {Purge_Fixed_333, "3.33"},
                                              {Purge_Entered_Velocity, "12.50"}};
  for (auto [method, shown] : rows) {
    Purge_Args a = Args(method);
    a.last = 12.5f;
    const int code = Calc_Purge_Vorn_Set_Velocity(a);
    EXPECT_TRUE(code == 0 || code == 2) << method << " " << code;
    EXPECT_EQ(Line_Of(a.detail, "Desired Minimum Pipe Velocity = "),
              std::string("Desired Minimum Pipe Velocity = ") + shown + " Feet/sec");
    // The lowest pipe velocity found is the desired one.
    EXPECT_EQ(Line_Of(a.detail, "Calculated Minimum Pipe Velocity = "),
              std::string("Calculated Minimum Pipe Velocity = ") + shown + " Feet/sec");
  }
  // Method 0 aims at the last entry's stratification velocity; the text shows the largest.
  Purge_Args a = Args(Purge_Strat_Velocity);
  a.pipe_list = {Make_Pipe_Entry("12 STD", 2640, "Feet"), Make_Pipe_Entry("4 STD", 2640, "Feet")};
  Calc_Purge_Vorn_Set_Velocity(a);
  const float last = Calc_Strat_Vel(2, 4.026f, 1.0f, 1.2e-5f, 0.6f, 0.0000069f, 0, 0);
  const float largest = Calc_Strat_Vel(2, 12, 1.0f, 1.2e-5f, 0.6f, 0.0000069f, 0, 0);
  EXPECT_EQ(Line_Of(a.detail, "Desired Minimum Pipe Velocity = "),
            "Desired Minimum Pipe Velocity = " + Format_Value(last, "0.00") + " Feet/sec");
  EXPECT_EQ(Line_Of(a.detail, "Estimated Stratification Velocity = "),
            "Estimated Stratification Velocity = " + Format_Value(largest, "0.00") + " Feet/sec");
}

TEST_F(Pipe_Purge, ResultsTextLines) {
  test::Temp_Dir dir;
  test::Gas_Folders folders(dir);
  // Air into nitrogen: no flame speed, and the gas-property file is not read.
  Purge_Args a = Args(Purge_Fixed_333);
  a.initial = Purge_Nitrogen();
  a.gas_prop_file = test::Write_Prp(dir, "h2.prp", {{SC_Hydrogen, 100}});
  // A fittings-only list: no length, so the 1-second floor; a supply pressure below 1 psig.
  a.pipe_list = {Make_Fitting_Entry("ELL 4", 1)};
  a.slug_length = 100;
  Calc_Purge_Vorn_Set_Velocity(a);
  EXPECT_EQ(Line_Of(a.detail, "Estimated Flame Speed = "), "Estimated Flame Speed = 0.00 Feet/sec");
  EXPECT_EQ(Line_Of(a.detail, "Minimum Purge Time = "), "Minimum Purge Time = 1.00 Seconds");
  EXPECT_EQ(a.purge_time, 1);
  EXPECT_EQ(Line_Of(a.detail, "Minimum Pipe Purge Supply Pressure = "),
            "Minimum Pipe Purge Supply Pressure = 1.00 Psi");
  EXPECT_EQ(a.z_report, 1.0f);
  // Reynolds lines carry no unit; the slug line closes the text without CR LF.
  const std::string re = Line_Of(a.detail, "Minimum Pipe Reynolds Number = ");
  EXPECT_EQ(re.find_first_not_of("0123456789", 31), std::string::npos) << re;
  EXPECT_NE(Line_Of(a.detail, "Required Inert Slug Volume = "), "");
  EXPECT_NE(a.detail.substr(a.detail.size() - 2), "\r\n");
  const std::vector<std::string> lines = Lines(a.detail);
  EXPECT_EQ(lines.size(), 19u);  // 18 lines with CR LF (no markers here) and the slug line
  EXPECT_EQ(lines[15], "");      // the empty line before the supply pressure

  // Gas as the purge medium: the flame speed of its file; no slug: the text ends with CR LF.
  Purge_Args g = Args(Purge_Fixed_333);
  g.purge = {0.6f, 0.0000069f, 1.3f};
  g.initial = Purge_Air();
  g.gas_prop_file = a.gas_prop_file;
  Calc_Purge_Vorn_Set_Velocity(g);
  EXPECT_EQ(Line_Of(g.detail, "Estimated Flame Speed = "), "Estimated Flame Speed = 6.40 Feet/sec");
  EXPECT_EQ(g.detail.substr(g.detail.size() - 2), "\r\n");
  EXPECT_EQ(Line_Of(g.detail, "Required Inert Slug Volume = "), "");
}

TEST_F(Pipe_Purge, ChokeAndVelocityCodesInTheirPrecedence) {
  // Sonic limit on, a velocity beyond sonic asked for: the search settles where the pipe turns
  // sonic; the velocity is not met, which wins over the choke (-3), the choke marker stays.
  Purge_Args a = Args(Purge_Entered_Velocity);
  a.sonic_limit = true;
  a.last = 3000;
  a.vent_list = {Make_Pipe_Entry("12 STD", 10, "Feet")};
  a.vent_d = 12;
  a.flow = Linear_Drop(1e-7, 1e-7, 12);
  EXPECT_EQ(Calc_Purge_Vorn_Set_Velocity(a), -3);
  EXPECT_NE(a.detail.find("*** Pipe Flow Is Choked - Velocity Limited To Sonic Velocity"), std::string::npos);
  EXPECT_NE(a.detail.find("*** Minimum Desired Pipe Velocity Not Meet"), std::string::npos);

  // Sonic limit off, a velocity met in 12 in that is sonic in a 2 in entry and 2 in vent:
  // both flows choked gives -5; with a wide vent only the pipe is choked, -4.
  Purge_Args b = Args(Purge_Fixed_44);
  b.pipe_list = {Make_Pipe_Entry("12 STD", 5000, "Feet"), Make_Pipe_Entry("2 STD", 10, "Feet")};
  b.vent_list = {Make_Pipe_Entry("2 STD", 10, "Feet")};
  b.vent_d = 2.067f;
  b.flow = Linear_Drop(1e-5, 1e-6, 2.067f);
  EXPECT_EQ(Calc_Purge_Vorn_Set_Velocity(b), -5);
  EXPECT_NE(b.detail.find("*** Stack Flow Is Choked"), std::string::npos);
  EXPECT_NE(b.detail.find("*** Pipe Flow Is Choked"), std::string::npos);
  b.vent_list = {Make_Pipe_Entry("12 STD", 10, "Feet")};
  b.vent_d = 12;
  b.flow = Linear_Drop(1e-5, 1e-6, 12);
  EXPECT_EQ(Calc_Purge_Vorn_Set_Velocity(b), -4);
}

TEST_F(Pipe_Purge, FailedFlowSolutionsGiveNoResults) {
  // A vent that never solves: -2 and no text.
  Purge_Args a = Args(Purge_Fixed_44);
  a.flow = [](Pipe_Flow_Args& f) { return f.D == 4.026f ? -1 : Linear_Drop(1e-7, 0, 0)(f); };
  EXPECT_EQ(Calc_Purge_Vorn_Set_Velocity(a), -2);
  EXPECT_EQ(a.detail, "");
  // A pipeline that does not solve above a flow short of the answer: those trials judge
  // nothing on the last pressures found, so the search fails with -1 instead of settling on
  // a flow whose pressures it never had.
  Purge_Args b = Args(Purge_Fixed_44);
  const auto drop = Linear_Drop(1e-7, 1e-8, 4.026f);
  b.flow = [&](Pipe_Flow_Args& f) { return f.D == 12 && f.Q > 50000 ? -1 : drop(f); };
  EXPECT_EQ(Calc_Purge_Vorn_Set_Velocity(b), -1);
  EXPECT_EQ(b.detail, "");
}

TEST_F(Pipe_Purge, SetPressureModel) {
  Purge_Args a = Args(Purge_Set_Pressure);
  a.last = 20;  // psig
  a.flow = Linear_Drop(1e-4, 1e-5, 4.026f);
  const int code = Calc_Purge_Vorn_Set_Pressure(a);
  EXPECT_TRUE(code == 0 || code == 2) << code;
  EXPECT_EQ(Line_Of(a.detail, "Desired Minimum Pipe Velocity = "), "");
  EXPECT_EQ(Line_Of(a.detail, "Minimum Pipe Purge Supply Pressure = "), "");
  const std::vector<std::string> lines = Lines(a.detail);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "");
  EXPECT_EQ(lines[lines.size() - 2].rfind("Minimum Purge Time = ", 0), 0u);
  // The flow 20 psig drives down to 0 psig through both drops: 20 / (1e-4 + 1e-5).
  EXPECT_NEAR(std::stod(Line_Of(a.detail, "Calculated Minimum Flow Rate = ").substr(31)), 20 / 1.1e-4, 200);

  // A tiny vent chokes the stack; never -3.
  a.vent_list = {Make_Pipe_Entry("2 STD", 10, "Feet")};
  a.vent_d = 2.067f;
  a.flow = Linear_Drop(1e-6, 1e-6, 2.067f);
  EXPECT_EQ(Calc_Purge_Vorn_Set_Pressure(a), -5);
}

class Pipe_Purge_Screen : public Pipe_Purge {
 protected:
  Gas_Record gas = test::Loss_Purge_Gas();
  static Calc_Snapshot Snapshot() {
    Calc_Snapshot s;
    s.decimals.assign(104, 2);
    s.Set(Role::LST, purge::Method, {.text = Purge_Method_Text(2), .code = 2});
    s.Set(Role::DAT_LST, purge::Equation, {.text = "Weymouth", .code = 4});
    s.Set(Role::COMP, purge::Segments, {.lines = {Make_Pipe_Entry("12 STD", 5280, "Feet")}});
    s.Set(Role::COMP, purge::Vents, {.lines = {Make_Pipe_Entry("4 STD", 10, "Feet")}});
    const std::pair<int, const char*> units[] = {
        {purge::Elevation, "Feet"},          {purge::Temperature, "Fahrenheit"},  {purge::Outlet_Pressure, "Psi"},
        {purge::Pipe_Efficiency, "Percent"}, {purge::Slug_Length, "Feet"},        {purge::Volume_Units, "CF"},
        {purge::Flow_Units, "CFH"},          {purge::Velocity_Units, "Feet/sec"}, {purge::Time_Units, "Seconds"}};
    for (auto [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
    s.Set_Text(Role::UNITS, purge::Minimum_Velocity, "Feet/sec");
    const std::pair<int, const char*> values[] = {{purge::Vent_Count, "1"},
                                                  {purge::Elevation, "0"},
                                                  {purge::Temperature, "60"},
                                                  {purge::Outlet_Pressure, "0"},
                                                  {purge::Supply_Pressure, "0"},
                                                  {purge::Minimum_Velocity, "0"},
                                                  {purge::Pipe_Efficiency, "100"},
                                                  {purge::Volume_Exchanges, "1"},
                                                  {purge::Extended_Time, "0"},
                                                  {purge::Safety_Factor, "1"},
                                                  {purge::Displacement_Efficiency, "100"},
                                                  {purge::Slug_Length, "0"},
                                                  {purge::Vent_Efficiency, "100"}};
    for (auto [i, v] : values) s.Set_Text(Role::DAT, i, v);
    s.Set(Role::OPT, purge::Initial_Gas, {.checked = true});
    s.Set(Role::OPT, purge::Medium_Air, {.checked = true});
    s.Set(Role::OPT, purge::By_Exchanges, {.checked = true});
    return s;
  }
};

// An extended time lengthens the purge beyond one volume exchange: 20 % gives 1.2 times the
// time of one exchange, 0 % the time of one.
TEST_F(Pipe_Purge_Screen, ExtendedTimeDurationLengthensThePurge) {
  auto time_of = [&](int option, const char* value) {
    Calc_Snapshot s = Snapshot();
    s.Set(Role::OPT, purge::By_Exchanges, {.checked = option == purge::By_Exchanges});
    s.Set(Role::OPT, purge::By_Extended_Time, {.checked = option == purge::By_Extended_Time});
    s.Set_Text(Role::DAT, option == purge::By_Exchanges ? purge::Volume_Exchanges : purge::Extended_Time, value);
    const Purge_Run r = Run_Pipe_Purge(s, gas, Linear_Drop(1e-7, 1e-8, 4.026f));
    EXPECT_TRUE(r.Done()) << r.message;
    const std::string line = Line_Of(r.Result(Role::DAT, purge::Results)->text, "Minimum Purge Time = ");
    return std::stod(line.substr(std::string("Minimum Purge Time = ").size()));
  };
  const double one = time_of(purge::By_Exchanges, "1");
  ASSERT_GT(one, 10);
  EXPECT_NEAR(time_of(purge::By_Extended_Time, "20") / one, 1.2, 1e-3);
  EXPECT_NEAR(time_of(purge::By_Extended_Time, "0") / one, 1.0, 1e-3);
  EXPECT_NEAR(time_of(purge::By_Extended_Time, "150") / one, 2.5, 1e-3);
}

TEST_F(Pipe_Purge_Screen, VentsRoundHalfToEvenAndEfficienciesShareTheirUnit) {
  const std::pair<const char*, int> vents[] = {{"2.5", 2}, {"3.5", 4}, {"1", 1}};
  for (auto [text, n] : vents) {
    Calc_Snapshot s = Snapshot();
    s.Set_Text(Role::DAT, purge::Vent_Count, text);
    const Purge_Run r = Run_Pipe_Purge(s, gas, Linear_Drop(1e-7, 1e-8, 4.026f));
    EXPECT_TRUE(r.Done()) << text << r.message;
    EXPECT_EQ(r.Vents, n) << text;
  }
  Calc_Snapshot s = Snapshot();
  s.Set_Text(Role::DAT, purge::Vent_Count, "0.4");
  const Purge_Run none = Run_Pipe_Purge(s, gas);
  EXPECT_EQ(none.message, "Unacceptable Vent Count Value...");
  EXPECT_EQ(none.focus, (Control_Ref{Role::DAT, purge::Vent_Count}));
  s.Set_Text(Role::DAT, purge::Vent_Count, "40000");
  EXPECT_THROW(Run_Pipe_Purge(s, gas), Calc_Fault);

  // 50 with "%" gives 0.5 for the pipe and for the vent.
  s = Snapshot();
  s.Set_Text(Role::UNIT_LST, purge::Pipe_Efficiency, "%");
  s.Set_Text(Role::DAT, purge::Pipe_Efficiency, "50");
  s.Set_Text(Role::DAT, purge::Vent_Efficiency, "50");
  std::vector<double> efficiencies;
  const auto drop = Linear_Drop(1e-7, 1e-8, 4.026f);
  Run_Pipe_Purge(s, gas, [&](Pipe_Flow_Args& f) {
    efficiencies.push_back(f.E);
    return drop(f);
  });
  ASSERT_GE(efficiencies.size(), 2u);
  EXPECT_FLOAT_EQ(efficiencies[0], 0.5f);
  EXPECT_FLOAT_EQ(efficiencies[1], 0.5f);
}

TEST_F(Pipe_Purge_Screen, ChecksAndCodesThatLeaveNothingCalculated) {
  struct Row {
    const char* what;
    std::function<void(Calc_Snapshot&)> change;
    std::string message;
    Control_Ref focus;
  };
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  const std::vector<Row> rows = {
      {"outlet", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, purge::Outlet_Pressure, "-1"); },
       "Unacceptable Outlet Pressure Value...", dat(purge::Outlet_Pressure)},
      {"displacement",
       [](Calc_Snapshot& s) {
         s.Set_Text(Role::DAT, purge::Displacement_Efficiency, "0");
         s.Set_Text(Role::DAT, purge::Temperature, "-500");
       },
       "Unacceptable Displacement Efficiency Value...", dat(purge::Displacement_Efficiency)},
      {"supply equal to outlet",
       [](Calc_Snapshot& s) {
         s.Set(Role::LST, purge::Method, {.code = 3});
         s.Set_Text(Role::DAT, purge::Supply_Pressure, "5");
         s.Set_Text(Role::DAT, purge::Outlet_Pressure, "5");
       },
       "The Supply Pressure Must Be Greater Than The Outlet Pressure Value...", dat(purge::Supply_Pressure)},
      {"exchanges", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, purge::Volume_Exchanges, "0"); },
       "Unacceptable Number Of Volume Exchanges Value...", dat(purge::Volume_Exchanges)},
      {"vent efficiency", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, purge::Vent_Efficiency, "0"); },
       "Unacceptable Vent Efficiency Value...", dat(purge::Vent_Efficiency)},
      {"no segments", [](Calc_Snapshot& s) { s.Set(Role::COMP, purge::Segments, {}); },
       "Unacceptable Segment Diameter Value...", Control_Ref{Role::COMP, purge::Segments}},
      {"unknown segment",
       [](Calc_Snapshot& s) {
         s.Set(Role::COMP, purge::Segments,
               {.lines = {Make_Pipe_Entry("12 STD", 100, "Feet"), Make_Pipe_Entry("99 XX", 100, "Feet")}});
       },
       "Unacceptable Pipe Component...", Control_Ref{Role::COMP, purge::Segments}},
  };
  for (const Row& row : rows) {
    Calc_Snapshot s = Snapshot();
    row.change(s);
    const Purge_Run r = Run_Pipe_Purge(s, gas, Linear_Drop(1e-7, 1e-8, 4.026f));
    EXPECT_EQ(r.message, row.message) << row.what;
    EXPECT_EQ(r.focus, row.focus) << row.what;
  }
  // An extended time of 0 % is accepted.
  Calc_Snapshot s = Snapshot();
  s.Set(Role::OPT, purge::By_Exchanges, {.checked = false});
  s.Set(Role::OPT, purge::By_Extended_Time, {.checked = true});
  EXPECT_TRUE(Run_Pipe_Purge(s, gas, Linear_Drop(1e-7, 1e-8, 4.026f)).Done());

  // No method, or a model without results: nothing is marked calculated.
  s = Snapshot();
  s.Set(Role::LST, purge::Method, {.code = -1});
  EXPECT_EQ(Run_Pipe_Purge(s, gas).status, Calc_Outcome::Status::Stopped);
  const Purge_Run failed = Run_Pipe_Purge(Snapshot(), gas, [](Pipe_Flow_Args&) { return -1; });
  EXPECT_EQ(failed.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(failed.message, "Error Calculating Vent Piping Flow...");
  // -3: the text is shown and the message follows it.
  s = Snapshot();
  s.switches.sonic_limit = true;
  s.Set(Role::LST, purge::Method, {.code = 4});
  s.Set_Text(Role::DAT, purge::Minimum_Velocity, "3000");
  s.Set(Role::COMP, purge::Vents, {.lines = {Make_Pipe_Entry("12 STD", 10, "Feet")}});
  const Purge_Run unmet = Run_Pipe_Purge(s, gas, Linear_Drop(1e-7, 1e-7, 12));
  EXPECT_TRUE(unmet.Done());
  EXPECT_EQ(unmet.Notice, "Required Minimum Velocity Could Not Be Met...");
  EXPECT_NE(unmet.Result(Role::DAT, purge::Results)->text.find("Not Meet"), std::string::npos);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST_F(Pipe_Purge_Screen, RealPipeFlowWithoutVentPiping) {
  Calc_Snapshot s = Snapshot();
  s.Set(Role::COMP, purge::Vents, {});
  const Purge_Run r = Run_Pipe_Purge(s, gas);
  ASSERT_TRUE(r.Done()) << r.message;
  const std::string& text = r.Result(Role::DAT, purge::Results)->text;
  EXPECT_NE(text.find("Calculated Minimum Pipe Velocity = 44.00 Feet/sec"), std::string::npos) << text;
  EXPECT_NE(text.find("Minimum Stack Velocity = 0.00 Feet/sec"), std::string::npos);
  EXPECT_NE(text.find("Maximum Stack Velocity = 0.00 Feet/sec"), std::string::npos);
  EXPECT_EQ(r.Compressibility, 1.0f);
}

}  // namespace
}  // namespace kx
