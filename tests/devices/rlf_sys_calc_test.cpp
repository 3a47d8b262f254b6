// The relief valve and piping system calculation on snapshots: 100 ft of 4 in supply (Weymouth),
// one API 520 relief valve of 0.503 in2 (an "F" orifice, K = 0.975) and 10 ft of 2 in stack, at
// 60 F and 14.7 psia of atmosphere.
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/number_entry.h"
#include "device_fixture.h"
#include "devices/engine/rlf_sys_calc.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/stepped_search.h"
#include "support/hostile_inputs.h"
#include "tables/engine/component_list.h"

namespace kx {
namespace {

using test::Device_Tables;
using test::Relief_Row;

// Stands in for the user: it stores the text of each question and answers with `yes`. The default
// of false means that a question makes the run stop at that point, so a test that wants to get
// past one must set `yes` first.
struct Answering : Calc_Dialogue {
  bool yes = false;
  std::vector<std::string> asked;
  bool Ask(const Msg_Request& q) override {
    asked.push_back(q.text);
    return yes;
  }
  void Tell(const Msg_Request&) override {}
};

// A test takes the valid case from Values(), changes one or two fields and passes it to Run(),
// which adds the fixture's gas and dialogue. Faults in the valve record itself are made through
// tables.Relief(row), which the next Run() sees without a new snapshot.
class Rlf_Sys : public ::testing::Test {
 protected:
  void SetUp() override {
    Relief_Record r = Relief_Row("API F", 13, 0.975f);
    r.orifice_area = 0.503f;
    r.ads_units.Set_Plain("Inches");
    r.outlet_dia = 2;
    r.max_inlet = r.max_set = 300;
    // The index of the new record ties the snapshot to the table: Values() puts it in the
    // Relief_Valve code, and a test uses it to reach the record again.
    row = tables.Add(r);
    auto& t = Prop_Tables();
    // Slot 0 stays as an empty record and the three pipes take 1 to 3, which is why pipe_count is
    // 3 while the vector holds 4. Cutting back to one entry also drops rows left by an earlier
    // test, which push_back would otherwise add to.
    t.pipe.resize(1);
    for (auto [code, id] : {std::pair{"4 STD", 4.026f}, {"2 STD", 2.067f}, {"1 STD", 1.049f}}) {
      Pipe_Record p;
      p.code.Set_Plain(code);
      p.id = id;
      p.od = id + 0.5f;
      p.wall = 0.25f;
      p.roughness = 0.0018f;
      p.efficiency = 100;
      t.pipe.push_back(p);
    }
    t.pipe_count = 3;
    t.pipe_loaded = true;
    gas.Base_Pressure = 14.73f;
    // 519.67 Rankine is 60 Fahrenheit (60 + 459.67), the same as the flowing temperature in
    // Values(), so base and flowing conditions differ in pressure but not in temperature.
    gas.Base_Temperature = 519.67f;
    gas.Specific_Gravity = 0.6f;
    gas.Specific_Heat_Ratio = 1.3f;
    gas.Viscosity = 0.0000069f;
    gas.Heating_Value = 1000;
    gas.Gas_Prop_File_Name = "None";
    gas.Patm_Method = 11;  // DAT 3 holds the atmosphere
  }

  // Inlet-pressure mode for 100,000 ft3/h relieved at a 100 psig set pressure.
  Calc_Snapshot Values(int solve_for = rss::Inlet_Pressure) {
    Calc_Snapshot s;
    s.switches.ignore_device_temperature = true;  // no temperature change across the valve
    // Indices 0 to 118 cover the highest result read here, DAT 117. Three decimals fix the
    // expected texts, such as "2.000 Psi", and limit how closely a result read back from its text
    // can be compared.
    s.decimals.assign(119, 3);
    s.solve_for = solve_for;
    auto text = [&](Role role, int i, const char* t) { s.Set_Text(role, i, t); };
    s.Set(Role::DAT_LST, rss::Upstream_Equation, {.text = "Weymouth", .code = 4});
    s.Set(Role::DAT_LST, rss::Stack_Equation, {.text = "Weymouth", .code = 4});
    s.Set(Role::DAT_LST, rss::Valve_Count, {.text = "1", .code = 1});
    s.Set(Role::DAT_LST, rss::Relief_Valve, {.text = "API F", .code = row});
    // The codes in the component lines, "4 STD" and "2 STD", must be spelled as in the pipe
    // records of SetUp(), since the code is all that links a line to its bore.
    s.Set(Role::COMP, rss::Upstream_Components, {.lines = {"P: 4 STD  L: 100 Feet"}});
    s.Set(Role::COMP, rss::Stack_Components, {.lines = {"P: 2 STD  L: 10 Feet"}});
    text(Role::DAT, rss::Upstream_Efficiency, "100");
    text(Role::UNIT_LST, rss::Upstream_Efficiency, "Percent");
    text(Role::DAT, rss::Stack_Efficiency, "100");
    // Used as an input only when solving for the flow. 150 lies above the set pressure of 100 plus
    // a minimum build-up of 0, so the flow mode passes the inlet check; 99 would be refused.
    text(Role::DAT, rss::Inlet_Pressure, "150");
    text(Role::UNIT_LST, rss::Inlet_Pressure, "Psi");
    // With an absolute pressure unit this field holds the atmosphere itself, 14.7 psia, instead of
    // a height.
    text(Role::DAT, rss::Elevation, "14.7");
    text(Role::UNIT_LST, rss::Elevation, "Psi (Abs)");
    text(Role::DAT, rss::Temperature, "60");
    text(Role::UNIT_LST, rss::Temperature, "Fahrenheit");
    text(Role::DAT, rss::Flow, "100000");
    text(Role::UNIT_LST, rss::Flow, "Cfh");
    text(Role::DAT, rss::Set_Pressure, "100");
    text(Role::DAT, rss::Min_Build_Up, "0");
    text(Role::DAT, rss::Stack_Outlet_Pressure, "0");
    text(Role::DAT, rss::Downstream_Flow, "0");
    text(Role::DAT, rss::Required_Capacity, "100000");
    text(Role::DAT, rss::Allowable_Build_Up, "150");
    text(Role::DAT, rss::Allowable_Velocity, "500");
    text(Role::UNIT_LST, rss::Upstream_Velocity, "Ft/sec");
    // Repeats the orifice area of the valve record. The field is checked in its own right: 0 and
    // negative values are refused even though the record still holds 0.503.
    text(Role::DAT, rss::Sizing_Factor, "0.503");
    text(Role::UNIT_LST, rss::Sizing_Factor, "Inches sq");
    return s;
  }
  Rlf_Sys_Run Run(const Calc_Snapshot& s) { return Run_Rlf_Sys(s, gas, dialogue); }
  // A missing result reads "(none)", so comparing it with an expected text fails with a visible
  // reason instead of dereferencing null.
  static std::string Text(const Calc_Outcome& o, int dat) {
    const Result_Text* r = o.Result(Role::DAT, dat);
    return r ? r->text : "(none)";
  }
  static double Number(const Calc_Outcome& o, int dat) { return Text_To_Value(Text(o, dat)); }
  // Also false when there is no such result, so EXPECT_FALSE on it does not prove that the result
  // was shown.
  static bool Red(const Calc_Outcome& o, int dat) {
    const Result_Text* r = o.Result(Role::DAT, dat);
    return r && r->color == Result_Color::Red;
  }

  Device_Tables tables;
  Gas_Record gas;
  Answering dialogue;
  int row = 0;
};

// Each case spoils the valid snapshot in one respect and expects the matching message, the control
// to go to, and no results at all. A case must therefore pass the checks that come before its own.
TEST_F(Rlf_Sys, ChecksInTheirOrderWithTheirFocus) {
  struct Case {
    const char* name;
    std::function<void(Calc_Snapshot&)> change;
    const char* message;
    Control_Ref focus;
  };
  // Replaces an absent focus in the comparison below, so a refusal that names no control, such as
  // the choked branch, can sit in the same table as the others.
  const Control_Ref none{Role::TB, rss::Pages};
  const std::vector<Case> cases = {
      {"no valve", [](Calc_Snapshot& s) { s.Set(Role::DAT_LST, rss::Relief_Valve, {.code = -1}); },
       "Unacceptable Relief Size/Type Value...", {Role::DAT_LST, rss::Relief_Valve}},
      {"supply length", [](Calc_Snapshot& s) { s.Set(Role::COMP, rss::Upstream_Components, {.lines = {Make_Marker_Entry(Relief_Branch_First)}}); },
       "Unacceptable Supply Component Values...", {Role::COMP, rss::Upstream_Components}},
      {"supply efficiency", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Upstream_Efficiency, "0"); },
       "Unacceptable Supply Efficiency Value...", {Role::DAT, rss::Upstream_Efficiency}},
      {"inlet below set", [](Calc_Snapshot& s) { s.solve_for = rss::Flow; s.Set_Text(Role::DAT, rss::Inlet_Pressure, "99"); },
       "Inlet Pressure Less Than Relief Set Pressure Plus Minimum Build-Up Value...", {Role::DAT, rss::Inlet_Pressure}},
      {"negative inlet", [](Calc_Snapshot& s) { s.solve_for = rss::Flow; s.Set_Text(Role::DAT, rss::Inlet_Pressure, "-1"); },
       "Unacceptable Inlet Pressure Value...", {Role::DAT, rss::Inlet_Pressure}},
      {"temperature", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Temperature, "-500"); },
       "Unacceptable Flowing Temperature Value...", {Role::DAT, rss::Temperature}},
      {"set pressure", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Set_Pressure, "-1"); },
       "Unacceptable Set Pressure Value...", {Role::DAT, rss::Set_Pressure}},
      {"atmosphere", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Elevation, "-1"); },
       "Unacceptable Atmospheric Pressure Value...", {Role::DAT, rss::Elevation}},
      {"valve count", [](Calc_Snapshot& s) { s.Set(Role::DAT_LST, rss::Valve_Count, {.text = "-1"}); },
       "Unacceptable Relief Valve Count Value...", {Role::DAT_LST, rss::Valve_Count}},
      {"downstream flow", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Downstream_Flow, "-1"); },
       "Unacceptable Downstream Flow Value...", {Role::DAT, rss::Downstream_Flow}},
      {"stack efficiency", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Stack_Efficiency, ""); },
       "Unacceptable Stack Efficiency Value...", {Role::DAT, rss::Stack_Efficiency}},
      {"stack outlet", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Stack_Outlet_Pressure, "-1"); },
       "Unacceptable Stack Outlet Pressure Value...", {Role::DAT, rss::Stack_Outlet_Pressure}},
      {"build-up", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Min_Build_Up, "-1"); },
       "Unacceptable Minimum Build-Up Pressure Value...", {Role::DAT, rss::Min_Build_Up}},
      {"negative sizing factor", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Sizing_Factor, "-1"); },
       "Unacceptable Valve Factor...", {Role::DAT, rss::Sizing_Factor}},
      {"no sizing factor", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Sizing_Factor, "0"); },
       "Unacceptable Valve Factor...", {Role::DAT, rss::Sizing_Factor}},
      {"more downstream than upstream", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Downstream_Flow, "100001"); },
       "Unacceptable Flow Value - Downstream Value Greater Than Upstream Capacity...", {Role::DAT, rss::Downstream_Flow}},
      {"choked branch", [](Calc_Snapshot& s) {
         // The marker starts a second branch, so the 5 ft of 1 in pipe is kept apart from the 4 in
         // supply line. Its bore of 1.049 in is the narrow spot that chokes.
         s.Set(Role::COMP, rss::Upstream_Components, {.lines = {"P: 4 STD  L: 100 Feet", Make_Marker_Entry(Relief_Branch_Second),
                                         "P: 1 STD  L: 5 Feet"}});
         // Twenty times the flow of Values().
         s.Set_Text(Role::DAT, rss::Flow, "2000000");
         s.Set_Text(Role::DAT, rss::Sizing_Factor, "5");  // a large orifice: a low build-up, a fast branch
       },
       "The Required Capacity Exceeds The Unchoked Capacity Of The Upstream Piping, The Solution Could Not Be "
       "Completed...", none},
  };
  for (const Case& c : cases) {
    // A fresh snapshot per case keeps one case's change from reaching the next.
    Calc_Snapshot s = Values();
    c.change(s);
    const Rlf_Sys_Run out = Run(s);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << c.name;
    EXPECT_EQ(out.message, c.message) << c.name;
    EXPECT_EQ(out.focus.value_or(none), c.focus) << c.name;
    EXPECT_TRUE(out.results.empty()) << c.name;
  }
}

TEST_F(Rlf_Sys, AFlowBeyondTheSingleRangeIsACalculationFault) {
  // 1e39 Cfh would relieve at an inlet pressure of some 1e36 psig.
  for (int dat : {5, 10}) {
    Calc_Snapshot s = Values();
    // The largest finite float is about 3.4e38, so 1e39 does not fit although the inlet pressure
    // near 1e36 would. The run must throw here, not return a refusal or an infinite result.
    s.Set_Text(Role::DAT, dat, "1e39");
    EXPECT_THROW(Run(s), Calc_Fault) << dat;
  }
}

TEST_F(Rlf_Sys, EmptyListsAskUnlessThePreferenceAllowsThem) {
  Calc_Snapshot s = Values();
  s.Set(Role::COMP, rss::Upstream_Components, {});
  Rlf_Sys_Run out = Run(s);
  EXPECT_EQ(out.status, Calc_Outcome::Status::Stopped);
  EXPECT_EQ(out.focus, (Control_Ref{Role::COMP, rss::Upstream_Components}));
  // ASSERT rather than EXPECT, because the next line indexes the list and must not run when it is
  // empty.
  ASSERT_EQ(dialogue.asked.size(), 1u);
  EXPECT_EQ(dialogue.asked[0], "No Components Are Assigned To The Supply Piping - Ignore And Continue...");

  // Allowed: the inlet pressure is the valve's, and an empty stack leaves the back pressure at
  // the stack outlet's.
  s.switches.allow_empty_lists = true;
  s.Set(Role::COMP, rss::Stack_Components, {});
  s.Set_Text(Role::DAT, rss::Stack_Outlet_Pressure, "2");
  out = Run(s);
  ASSERT_TRUE(out.Done()) << out.message;
  // The dialogue keeps its list from run to run, so a count still at 1 shows that the second run
  // asked nothing, though both lists were empty by then.
  EXPECT_EQ(dialogue.asked.size(), 1u);
  EXPECT_EQ(Number(out, 2), Number(out, 103));
  EXPECT_EQ(Text(out, 104), "2.000 Psi");
  EXPECT_EQ(Text(out, 117), "2.000 Psi");
  EXPECT_EQ(Text(out, 110), "0.000 Ft/sec");
}

// A count of 0 throws in both modes, unlike -1, which is refused with a message and a focus.
TEST_F(Rlf_Sys, NoValvesIsACalculationFault) {
  for (int mode : {2, 5}) {
    Calc_Snapshot s = Values(mode);
    s.Set(Role::DAT_LST, rss::Valve_Count, {.text = "0"});
    EXPECT_THROW(Run(s), Calc_Fault) << mode;
  }
}

// A round trip: mode 2 finds the inlet pressure for 100,000 Cfh, then mode 5 gets that pressure as
// typed text and must find the flow again. The pressure carries only three decimals, so the flow
// is held to 200 Cfh, or 0.2 percent.
TEST_F(Rlf_Sys, TheFlowFoundForAnInletPressureRelievesAtThatPressure) {
  const Rlf_Sys_Run back = Run(Values(2));
  ASSERT_TRUE(back.Done()) << back.message;
  const double p_in = Number(back, 2);
  EXPECT_GT(p_in, 100);
  EXPECT_GT(p_in, Number(back, 103));  // the supply loses pressure
  EXPECT_GT(Number(back, 104), 0);     // the stack builds up a back pressure
  // The stack outlet is at 0 psig, so the whole back pressure at the valve comes from the loss in
  // the stack.
  EXPECT_EQ(Text(back, 107), Text(back, 104));
  EXPECT_EQ(Text(back, 11), "100000.000");
  EXPECT_EQ(Text(back, 114), "100000.000 Cfh");
  EXPECT_FALSE(Red(back, 114));

  Calc_Snapshot s = Values(5);
  s.Set_Text(Role::DAT, rss::Inlet_Pressure, Format_Value(p_in, 3));
  const Rlf_Sys_Run forward = Run(s);
  ASSERT_TRUE(forward.Done()) << forward.message;
  EXPECT_NEAR(Number(forward, 5), 100000, 200);
  EXPECT_NEAR(Number(forward, 103), Number(back, 103), 0.1);
  EXPECT_EQ(forward.Result(Role::DAT, rss::Required_Capacity), nullptr);  // the required capacity is typed in this mode
}

// Both cases leave the flow search without one passing flow. That must end in the no-solution
// message with no results, not in a flow of 0 shown as an answer.
TEST_F(Rlf_Sys, FlowModeWithoutAPassingFlowHasNoSolution) {
  struct Case {
    const char* name;
    std::function<void(Calc_Snapshot&)> change;
  };
  const std::vector<Case> cases = {
      // The stack outlet lies above the inlet: no flow passes.
      {"outlet above inlet", [](Calc_Snapshot& s) { s.Set_Text(Role::DAT, rss::Stack_Outlet_Pressure, "200"); }},
      // The valve equation calculates nothing: every sample fails rather than passing untouched values.
      {"unhandled equation", [this](Calc_Snapshot&) { tables.Relief(row).equation = 99; }},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Values(5);
    c.change(s);
    const Rlf_Sys_Run out = Run(s);
    EXPECT_EQ(out.message, Rlf_Sys_No_Solution) << c.name;
    EXPECT_TRUE(out.no_solution) << c.name;
    EXPECT_TRUE(out.results.empty()) << c.name;
    // The record is shared by the cases, so the API equation, 13, goes back before the next one
    // runs.
    tables.Relief(row).equation = 13;
  }
  tables.Relief(row).equation = 99;
  const Rlf_Sys_Run back = Run(Values(2));
  EXPECT_EQ(back.message, Rlf_Sys_No_Solution);
  EXPECT_TRUE(back.results.empty());
}

// The search takes a yes-or-no test of a flow and returns the largest that passes, or nothing. It
// relies on the same flow getting the same answer each time; the second half breaks that and
// checks that the pass limit ends the search.
TEST(Rlf_Sys_Search, AChainThatAnswersAlikeSettlesOneThatChangesItsAnswerIsGivenUp) {
  int evaluations = 0;
  const std::optional<double> sound = Rlf_Sys_Largest_Flow([&](double q) {
    ++evaluations;
    return q <= 123456.7;
  });
  ASSERT_TRUE(sound);
  EXPECT_NEAR(*sound, 123456.7, 0.5);
  EXPECT_LT(evaluations, 13 * 11);  // twelve passes or so, far from the limit

  // A flow that passed once fails when it is asked again: the bracket keeps opening back to 0.
  auto changing = [](std::vector<double>& passed, int& count) {
    // The caller owns both the list and the counter, so the memory of earlier flows survives when
    // the lambda is copied into the search.
    return [&passed, &count](double q) {
      ++count;
      // Flows count as the same within one part in 1e9, or within 1e-9 for flows under 1: near 5e9
      // that is a window of 5 to either side.
      for (double p : passed)
        if (std::fabs(q - p) <= 1e-9 * std::max(q, 1.0)) return false;
      // Stored before the comparison, so the list also holds flows above 5e9 that failed at once.
      // They fail when asked again as well, so this does not change an answer.
      passed.push_back(q);
      return q <= 5e9;
    };
  };
  std::vector<double> passed;
  evaluations = 0;
  EXPECT_FALSE(Rlf_Sys_Largest_Flow(changing(passed, evaluations)));
  EXPECT_LE(evaluations, Rlf_Sys_Pass_Limit * 11 + 1);
  // Unguarded, the same chain searches on well beyond the limit.
  passed.clear();
  int unguarded = 0;
  Search_Policy open;
  open.rule = Narrow_Rule::B;
  // Zero means no limit on the passes. The search still ends by itself, but only after more passes
  // than Rlf_Sys_Pass_Limit allows.
  open.max_passes = 0;
  EXPECT_GT(Stepped_Search(open, changing(passed, unguarded)).passes, Rlf_Sys_Pass_Limit);
}

// In the flow mode the capacity is known only once the search is done, so 90,000,000 is caught
// afterwards with a message of its own. With a typed flow the same mistake is refused before
// solving, as with 100001 against 100000.
TEST_F(Rlf_Sys, DownstreamFlowAboveTheCapacityFound) {
  Calc_Snapshot s = Values(5);
  s.Set_Text(Role::DAT, rss::Downstream_Flow, "90000000");
  const Rlf_Sys_Run out = Run(s);
  EXPECT_EQ(out.message,
            "The Specified Downstream Flow Exceeds The Upstream Station Capacity, The Solution Could Not Be Completed...");
  EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, rss::Downstream_Flow}));
}

TEST_F(Rlf_Sys, AChokedStackRaisesItsOutletToTheChokePressure) {
  Calc_Snapshot s = Values(2);
  s.switches.sonic_limit = true;
  // The 1.049 in bore replaces the 2.067 in one, and the flow is doubled, so the stack chokes. Its
  // outlet was typed as 0 psig, so a result above 0 shows that the choke pressure took its place.
  s.Set(Role::COMP, rss::Stack_Components, {.lines = {"P: 1 STD  L: 10 Feet"}});
  s.Set_Text(Role::DAT, rss::Flow, "200000");
  const Rlf_Sys_Run out = Run(s);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_GT(Number(out, 117), 0);
  // The exit moves at the sonic velocity, about 1,390 ft/s for this gas at 60 F (k 1.3, gravity 0.6).
  EXPECT_NEAR(Number(out, 110), 1390.4, 1);
}

TEST_F(Rlf_Sys, OperatingStatus) {
  // The limit is the first argument less the second, 100 - 5 = 95. Exactly 95 already counts as
  // continuously open, while 94.9 is still popping.
  EXPECT_EQ(Rlf_Sys_Status(100, 5, 95),
            "Continuously Open - The Build-Up Pressure To The Relief Valve Is Greater Than The Set Pressure."
            "The Valve Will Remain Open.");
  EXPECT_EQ(Rlf_Sys_Status(100, 5, 94.9f).substr(0, 10), "Popping - ");
  const Rlf_Sys_Run out = Run(Values(2));
  EXPECT_EQ(Text(out, 106).substr(0, 19), "Continuously Open -");
}

TEST_F(Rlf_Sys, VelocitiesAgainstTheAllowable) {
  Calc_Snapshot s = Values(2);
  s.Set_Text(Role::DAT, rss::Allowable_Velocity, "");  // no allowable: every velocity above 0 is red
  Rlf_Sys_Run out = Run(s);
  ASSERT_TRUE(out.Done()) << out.message;
  for (int dat : {101, 110, 113, 116}) EXPECT_TRUE(Red(out, dat)) << dat;
  EXPECT_EQ(out.V_Allow, 0);

  // The allowable is still the empty text from above, so the value in DAT 22 can only come from
  // the sonic limit.
  s.Set(Role::CK, rss::Sonic_Limit, {.checked = true});  // the sonic velocity is the allowable
  out = Run(s);
  EXPECT_NEAR(Number(out, 22), 1390.4, 1);
  EXPECT_FALSE(Red(out, 101));

  // Without an outlet diameter there is no area to divide the flow by, so this velocity shows a
  // text, which must not turn red either.
  tables.Relief(row).outlet_dia = 0;
  out = Run(Values(2));
  EXPECT_EQ(Text(out, 116), "*Not Calculated*");
  EXPECT_FALSE(Red(out, 116));
}

TEST_F(Rlf_Sys, TheRequiredCapacityIsComparedUnrounded) {
  Calc_Snapshot s = Values(2);
  s.Set_Text(Role::DAT, rss::Flow, "100000.4");
  s.decimals[11] = 0;  // shown as 100000, the relieved flow's 100000.4 is not short of it
  // Rounding the relieved flow before comparing would set 100000 against 100000.4 and turn it red.
  s.decimals[114] = 0;
  const Rlf_Sys_Run out = Run(s);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text(out, 11), "100000");
  EXPECT_FALSE(Red(out, 114));

  // In the flow mode the typed requirement is compared.
  Calc_Snapshot f = Values(5);
  // Far above what 150 psig can relieve, so the result must be red although the run itself
  // succeeds.
  f.Set_Text(Role::DAT, rss::Required_Capacity, "900000000");
  EXPECT_TRUE(Red(Run(f), 114));
}

// The atmosphere is the site's whatever the unit: the same pressures typed absolute give the
// same system, venting to the same air.
TEST_F(Rlf_Sys, AnAbsolutePressureUnitGivesTheGaugeAnswer) {
  Calc_Snapshot s = Values(2);
  // This one unit governs the other pressures too, so each is retyped 14.7 higher: 100 becomes
  // 114.7, 0 becomes 14.7 and 150 becomes 164.7. The minimum build-up stays 0 because it is a
  // difference, not a pressure.
  s.Set_Text(Role::UNIT_LST, rss::Inlet_Pressure, "Psi (Abs)");
  s.Set_Text(Role::DAT, rss::Set_Pressure, "114.7");
  s.Set_Text(Role::DAT, rss::Stack_Outlet_Pressure, "14.7");
  s.Set_Text(Role::DAT, rss::Allowable_Build_Up, "164.7");
  const Rlf_Sys_Run out = Run(s);
  ASSERT_TRUE(out.Done()) << out.message;
  const Rlf_Sys_Run gauge = Run(Values(2));
  ASSERT_TRUE(gauge.Done()) << gauge.message;
  EXPECT_EQ(out.Atm_Pressure, gauge.Atm_Pressure);
  // Both numbers are read from texts of three decimals, each off by up to 0.0005, so they may
  // differ by 0.001 without any fault.
  for (int dat : {2, 100, 103, 104, 115, 117}) EXPECT_NEAR(Number(out, dat) - 14.7, Number(gauge, dat), 0.0015) << dat;
  for (int dat : {101, 105, 106, 110, 113, 116}) EXPECT_EQ(Text(out, dat), Text(gauge, dat)) << dat;
}

// Hostile values in each input, in the inlet-pressure and the flow mode: a refusal, the
// calculation error, or results that are all usable numbers.
TEST_F(Rlf_Sys, HostileInputsNeverShowAnUnusableResult) {
  // Answering yes carries a run past its questions, so the hostile value reaches the calculation
  // instead of ending at a Stopped status.
  dialogue.yes = true;
  std::vector<Control_Ref> inputs;
  for (int i : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 22, 102}) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  // Both modes are needed because the value solved for in one is a typed input in the other: DAT
  // 2, the inlet pressure, and DAT 5, the flow.
  for (int solve_for : {2, 5}) {
    cases.push_back({"solving " + std::to_string(solve_for), Values(solve_for),
                     [this](const Calc_Snapshot& in) -> Calc_Outcome { return Run(in); }, inputs, {}});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
