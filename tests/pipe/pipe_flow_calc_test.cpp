// The Pipe Flow calculation on a snapshot of the screen's controls: its checks in their order
// with their messages and focus, its questions, the unit and pipe-field readings, and a flow
// that matches the equation solved directly.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/number_entry.h"
#include "common/sonic_limit.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "pipe/weymouth_line.h"
#include "tables/engine/prop_tables.h"
#include "tests/support/scripted_dialogue.h"
#include "tests/support/comma_locale.h"
#include "tests/support/hostile_inputs.h"

namespace kx {
namespace {

class Pipe_Flow_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.pipe.resize(1);
    Pipe_Record r;
    r.code.Set_Plain("4 STD");
    r.id = 4.026f;
    r.wall = 0.237f;
    r.od = 4.5f;
    r.roughness = 0.0018f;
    r.efficiency = 100;
    t.pipe.push_back(r);
    t.pipe_count = 1;
    t.pipe_loaded = true;
    Pref_Options()[1] = 0;
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  // A Weymouth line, 4 STD, 1000 ft, 95 %, 60 to 50 psig at 60 F, solving the flow.
  static Calc_Snapshot Weymouth() {
    Calc_Snapshot s;
    s.decimals.assign(107, 3);
    s.solve_for = pf::Flow;
    s.Set_Text(Role::DAT_LST, pf::Pipe, "4 STD");
    const std::pair<int, const char*> units[] = {{0, "Inches"}, {1, "Feet"},       {2, "Percent"}, {3, "Inches"},
                                                 {4, "CFH"},    {5, "Psi"},        {7, "Feet"},    {9, "Fahrenheit"},
                                                 {12, "Inches"}, {100, "Ft/Sec"}};
    for (auto [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
    const std::pair<int, const char*> values[] = {{1, "1000"}, {2, "95"}, {3, "0.0018"}, {4, "100000"}, {5, "60"},
                                                  {6, "50"},   {7, "0"},  {8, "0"},      {9, "60"},     {10, "60"},
                                                  {19, "200"}};
    for (auto [i, v] : values) s.Set_Text(Role::DAT, i, v);
    s.Set(Role::LST, pf::Equation, {.text = "Weymouth", .code = 4});
    s.Set(Role::LST, pf::Heat_Method, {.text = "None", .code = 0});
    s.Set(Role::LST, pf::Sizing_Group, {.text = "None", .code = -1});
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
    g.ZF_Method = 0;
    return g;
  }
};

TEST_F(Pipe_Flow_Calc, FlowMatchesTheEquationSolvedDirectly) {
  using namespace pf;
  Scripted_Dialogue d;
  const Pipe_Flow_Run run = Run_Pipe_Flow(Weymouth(), Gas(), d);
  ASSERT_TRUE(run.Done()) << run.message;
  EXPECT_TRUE(d.asked.empty());
  EXPECT_TRUE(d.told.empty());
  Pipe_Flow_Args a = test::Weymouth_Flow(1000, run.Atm.In, run.Atm.In);
  ASSERT_EQ(Calc_Pipe_Flow(a), 0);
  ASSERT_TRUE(run.Result(Role::DAT, Flow));
  EXPECT_NEAR(Text_To_Value(run.Result(Role::DAT, Flow)->text), a.Q, a.Q * 1e-3);
  EXPECT_EQ(run.Result(Role::DAT, Pressure_Drop)->text, "10.000 Psi");
  EXPECT_NEAR(run.Atm.In, 14.73f, 0.01f);  // sea level by the elevation method
  EXPECT_TRUE(run.Solved);
  EXPECT_EQ(run.Result(Role::LBL, Notice), nullptr);  // no choke at this flow
}

TEST_F(Pipe_Flow_Calc, ChecksRefuseInTheirOrderWithMessageAndFocus) {
  using namespace pf;
  struct Row {
    const char* what;
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    std::string message;
    std::optional<Control_Ref> focus;
  };
  const Control_Ref pipe{Role::DAT_LST, Pipe};
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  const std::vector<Row> rows = {
      {"temperature", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::UNIT_LST, In_Temperature, "Rankine"); s.Set_Text(Role::DAT, In_Temperature, "0"); s.Set_Text(Role::DAT, Out_Temperature, "0"); },
       "Unacceptable Average Temperature...", dat(9)},
      {"no unknown", [](Calc_Snapshot& s, Gas_Record&) { s.solve_for = -1; }, "No Parameter Selected For Calculation...",
       std::nullopt},
      {"zero diameter", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT_LST, Pipe, "0"); },
       "Unacceptable Diameter Value...", pipe},
      {"code not in the table", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT_LST, Pipe, "12 STL STD"); },
       "Unacceptable Diameter Value...", pipe},
      {"length", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, Length, "0"); }, "Unacceptable Length Value...",
       dat(1)},
      {"climb", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, Out_Elevation, "1200"); },
       "Length Must Be Greater Than Elevation Difference...", dat(1)},
      {"efficiency", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, Efficiency, "0"); },
       "Unacceptable Efficiency Value...", dat(2)},
      {"flow", [](Calc_Snapshot& s, Gas_Record&) { s.solve_for = Out_Pressure; s.Set_Text(Role::DAT, Flow, "0"); },
       "Unacceptable Flow Value...", dat(4)},
      {"gas", [](Calc_Snapshot&, Gas_Record& g) { g.Base_Temperature = 0; g.Specific_Gravity = 0; },
       "Unacceptable Base Temperature Value...", std::nullopt},
      {"heating value of a method that needs it", [](Calc_Snapshot&, Gas_Record& g) { g.ZF_Method = 2; g.Heating_Value = 0; },
       "Unacceptable Heating Value...", std::nullopt},
      {"atmosphere in", [](Calc_Snapshot& s, Gas_Record& g) { g.Patm_Method = 11; s.Set_Text(Role::UNIT_LST, In_Elevation, "Psi (Abs)"); s.Set_Text(Role::DAT, In_Elevation, "-1"); s.Set_Text(Role::DAT, Out_Elevation, "14.7"); },
       "Unacceptable Atmospheric Pressure 1 Value...", dat(7)},
      {"atmosphere out", [](Calc_Snapshot& s, Gas_Record& g) { g.Patm_Method = 11; s.Set_Text(Role::UNIT_LST, In_Elevation, "Psi (Abs)"); s.Set_Text(Role::DAT, In_Elevation, "14.7"); s.Set_Text(Role::DAT, Out_Elevation, "-1"); },
       "Unacceptable Atmospheric Pressure 2 Value...", dat(8)},
      {"outlet above inlet", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, Out_Pressure, "70"); },
       "Inlet Pressure Must Be Greater Than Outlet...", dat(5)},
      {"equal pressures", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, Out_Pressure, "60"); },
       "Pressure Cannot Be Equal...", dat(5)},
      {"component", [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::COMP, Components, {.lines = {"P: NO SUCH PIPE  L: 10 ft"}}); },
       "Unacceptable Pipe Component...", Control_Ref{Role::COMP, Components}},
      {"roughness", [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::LST, Equation, {.code = 14}); s.Set_Text(Role::DAT, Roughness, "0"); },
       "Unacceptable Roughness Value...", dat(3)},
      {"tubing equation", [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::LST, Equation, {.code = 20}); },
       "Unacceptable Pipe Flow Equation...", Control_Ref{Role::LST, Equation}},
  };
  for (const Row& row : rows) {
    Calc_Snapshot s = Weymouth();
    Gas_Record g = Gas();
    row.change(s, g);
    Scripted_Dialogue d;
    const Pipe_Flow_Run run = Run_Pipe_Flow(s, g, d);
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused) << row.what;
    EXPECT_EQ(run.message, row.message) << row.what;
    EXPECT_EQ(run.focus, row.focus) << row.what;
    EXPECT_TRUE(run.results.empty()) << row.what;
  }
}

TEST_F(Pipe_Flow_Calc, QuestionsDecideWhetherTheRunGoesOn) {
  using namespace pf;
  // A rough wall: No stops with the focus on the roughness; Yes goes on to the next check.
  Calc_Snapshot s = Weymouth();
  s.Set(Role::LST, Equation, {.code = 14});
  s.Set_Text(Role::DAT, Roughness, "5");
  Scripted_Dialogue no;
  Pipe_Flow_Run run = Run_Pipe_Flow(s, Gas(), no);
  EXPECT_EQ(run.status, Calc_Outcome::Status::Stopped);
  EXPECT_EQ(run.focus, (Control_Ref{Role::DAT, Roughness}));
  ASSERT_EQ(no.asked.size(), 1u);
  EXPECT_EQ(no.asked[0], "The Pipe Wall Roughness Compared To The Diameter Value Appears High - Continue...");
  Scripted_Dialogue yes;
  yes.answers = {true};
  run = Run_Pipe_Flow(s, Gas(), yes);
  EXPECT_EQ(run.message, "Invalid Pipe Wall Roughness...");
  // A quiet run (no report) never asks.
  s.report = false;
  Scripted_Dialogue quiet;
  run = Run_Pipe_Flow(s, Gas(), quiet);
  EXPECT_EQ(run.status, Calc_Outcome::Status::Stopped);
  EXPECT_TRUE(quiet.asked.empty());

  // Heat transfer with components attached: No ends the run, Yes runs without it.
  s = Weymouth();
  s.Set(Role::LST, Heat_Method, {.text = "Convection Only", .code = 1});
  s.Set(Role::COMP, Components, {.lines = {}});
  Calc_Snapshot with_components = s;
  with_components.Set(Role::COMP, Components, {.lines = {"F: 4 90 ELL  Qty: 2"}});
  Scripted_Dialogue decline;
  EXPECT_EQ(Run_Pipe_Flow(with_components, Gas(), decline).status, Calc_Outcome::Status::Stopped);
  EXPECT_EQ(decline.asked.size(), 1u);

  // The compressibility method's range question (GPSA above 1500 psia): No ends the run with
  // nothing more said, no compressibility set to unity after it; Yes calculates.
  s = Weymouth();
  s.Set_Text(Role::DAT, In_Pressure, "2000");
  s.Set_Text(Role::DAT, Out_Pressure, "1950");
  Gas_Record gpsa = Gas();
  gpsa.ZF_Method = ZF_GPSA;
  Scripted_Dialogue range_no;
  EXPECT_EQ(Run_Pipe_Flow(s, gpsa, range_no).status, Calc_Outcome::Status::Stopped);
  ASSERT_EQ(range_no.asked.size(), 1u);
  EXPECT_NE(range_no.asked[0].find("<= 1500 Psia"), std::string::npos);
  EXPECT_TRUE(range_no.told.empty());
  Scripted_Dialogue range_yes;
  range_yes.answers = {true, true};
  const Pipe_Flow_Run accepted = Run_Pipe_Flow(s, gpsa, range_yes);
  EXPECT_TRUE(accepted.Done()) << accepted.message;
  EXPECT_TRUE(range_yes.told.empty());
}

// With a heat method the outlet temperature is the run's answer, not an input: the flow is the
// same whatever the field held before (the last run's answer, or a text of another unit), so
// that a second Calculate keeps the first one's answer; the line settles at the outlet
// temperature it shows. Without the temperature calculation the line is taken at its inlet
// temperature, and that is the outlet shown. (The flow was 120,736 Cfh for a field of 60 F and
// 124,380 for one of 0 F.)
TEST_F(Pipe_Flow_Calc, AWorkedOutOutletTemperatureIsNoInputOfTheRun) {
  using namespace pf;
  auto run = [&](const char* old_outlet, const char* coefficient) {
    Calc_Snapshot s = Weymouth();
    s.Set(Role::LST, Heat_Method, {.text = "Overall Heat Transfer Coefficient", .code = 4});
    s.Set_Text(Role::DAT, Ambient_Temperature, "40");
    s.Set_Text(Role::UNITS, Ambient_Temperature, "Fahrenheit");
    s.Set_Text(Role::DAT, Insulation_Thickness, coefficient);
    s.Set_Text(Role::DAT, Out_Temperature, old_outlet);
    Scripted_Dialogue d;
    const Pipe_Flow_Run r = Run_Pipe_Flow(s, Gas(), d);
    EXPECT_TRUE(r.Done()) << r.message;
    const Result_Text* q = r.Result(Role::DAT, Flow);
    const Result_Text* t = r.Result(Role::DAT, Out_Temperature);
    return std::pair<std::string, std::string>{q ? q->text : "", t ? t->text : ""};
  };
  const auto [flow, outlet] = run("60", "2");
  EXPECT_LT(Text_To_Value(outlet), 60);
  EXPECT_GT(Text_To_Value(outlet), 40);
  for (const std::string& old : {outlet, std::string("0"), std::string("-300"), std::string("")})
    EXPECT_EQ(run(old.c_str(), "2"), std::make_pair(flow, outlet)) << "the field held " << old;
  // No coefficient: no temperature calculation (its warning), the line at 60 F throughout.
  const auto [isothermal, at_inlet] = run("0", "0");
  EXPECT_EQ(at_inlet, "60.000");
  Calc_Snapshot plain = Weymouth();
  Scripted_Dialogue d;
  EXPECT_EQ(Run_Pipe_Flow(plain, Gas(), d).Result(Role::DAT, Flow)->text, isothermal);
}

TEST_F(Pipe_Flow_Calc, ChokedFlowIsANoteOfTheResults) {
  using namespace pf;
  Calc_Snapshot s = Weymouth();
  s.switches.sonic_limit = true;  // flow limited to sonic
  s.solve_for = Out_Pressure;
  s.Set_Text(Role::DAT, Flow, "5000000");
  Scripted_Dialogue d;
  const Pipe_Flow_Run run = Run_Pipe_Flow(s, Gas(), d);
  ASSERT_TRUE(run.Done()) << run.message;
  const Result_Text* note = run.Result(Role::LBL, Notice);
  ASSERT_TRUE(note);
  EXPECT_TRUE(note->show);
  EXPECT_EQ(note->text.rfind("*Choked Flow Present - Max Flow = ", 0), 0u) << note->text;
  EXPECT_TRUE(note->text.ends_with(" CFH")) << note->text;
}

// No gas leaves faster than sound unless the screen says the flow is choked: over every
// quantity solved, bores of 4.026, 0.5 and 0.005 in, flows of 100,000 and 10,000,000 cfh, an
// outlet of 50 or 0 psig and the "Limit Pipe Velocity To Sonic" switch on and off, a success
// shows both velocities at or below the sonic velocity or the choked-flow note, and a refusal
// is the sonic one on the flow (on the outlet pressure where the flow is solved). A 0.005 in
// bore showed an inlet velocity of 40,153,870 ft/s for the efficiency, and the lengths and
// efficiencies of flows that choke showed the outlet velocity cut to the sonic one.
TEST_F(Pipe_Flow_Calc, NoGasFasterThanSoundUnlessChoked) {
  using namespace pf;
  const double sonic = Calc_Sonic_Velocity(1.3f, 519.67f, 0.6f);  // ft/s
  int refused = 0, choked = 0, plain = 0;
  for (int sw : {1, 0}) {
    for (const char* bore : {"4 STD", "0.5", "0.005"}) {
      for (int unknown : {Pipe, Length, Efficiency, Flow, In_Pressure, Out_Pressure}) {
        for (const char* flow : {"100000", "10000000"}) {
          for (const char* outlet : {"50", "0"}) {
            Calc_Snapshot s = Weymouth();
            s.switches.sonic_limit = sw != 0;
            s.solve_for = unknown;
            s.Set_Text(Role::DAT_LST, Pipe, bore);
            s.Set_Text(Role::DAT, Flow, flow);
            s.Set_Text(Role::DAT, Out_Pressure, outlet);
            if (unknown == Pipe) s.Set_Text(Role::DAT, Allowable_Velocity, "0");
            Scripted_Dialogue d;
            d.answers.assign(4, true);  // a roughness that looks high goes on
            const Pipe_Flow_Run run = Run_Pipe_Flow(s, Gas(), d);
            const std::string what = std::string("switch ") + std::to_string(sw) + ", " + bore + ", solving " +
                                     std::to_string(unknown) + ", " + flow + " cfh to " + outlet + " psig";
            if (!run.Done()) {
              ASSERT_TRUE(run.focus) << what << ": " << run.message;
              const bool on_outlet = unknown == Flow;
              const std::string quantity = on_outlet ? "Outlet Pressure" : "Flow";
              EXPECT_TRUE(run.message == Faster_Than_Sound_Text(quantity, "Outlet") ||
                          run.message == Faster_Than_Sound_Text(quantity, "Inlet"))
                  << what << ": " << run.message;
              EXPECT_EQ(run.focus->index, on_outlet ? Out_Pressure : Flow) << what;
              ++refused;
              continue;
            }
            const Result_Text* note = run.Result(Role::LBL, Notice);
            if (note && note->show) {
              EXPECT_EQ(note->text.rfind("*Choked Flow Present - ", 0), 0u) << what;
              ++choked;
            } else {
              ++plain;
            }
            const std::string v = run.Result(Role::DAT, Velocity)->text;
            const size_t bar = v.find(" / ");
            ASSERT_NE(bar, std::string::npos) << what << ": " << v;
            EXPECT_LE(Text_To_Value(v.substr(0, bar)), sonic * 1.0001) << what << ": " << v;
            EXPECT_LE(Text_To_Value(v.substr(bar + 3)), sonic * 1.0001) << what << ": " << v;
          }
        }
      }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(choked, 0);
  EXPECT_GT(plain, 0);
}

TEST(Pipe_Flow_Readings, UnitsAndPipeField) {
  const struct {
    const char* unit;
    double factor;
    const char* word;
  } volumes[] = {{"MCFH", 1000, "Mcf"}, {"mmcfd", 1e6, "MMcf"}, {"M3/HR", 35.31, "M3"}, {"GPM", 0.1337, "Gal"},
                 {"CFH", 1, "Cf"},     {" Mcfd ", 1000, "Mcf"}};
  for (const auto& v : volumes) {
    const auto [factor, word] = Volume_Unit_Of(v.unit);
    EXPECT_DOUBLE_EQ(factor, v.factor) << v.unit;
    EXPECT_EQ(word, v.word) << v.unit;
  }
  // Without a loaded table every code is refused, typed and sized diameters are read.
  Prop_Tables() = Prop_Table_State{};
  EXPECT_EQ(Pipe_Field_Diameter("4 STD", 1), std::nullopt);
  EXPECT_EQ(Pipe_Field_Diameter("12 STL STD", 1), std::nullopt);
  EXPECT_DOUBLE_EQ(*Pipe_Field_Diameter("4.026", 1), 4.026);
  EXPECT_DOUBLE_EQ(*Pipe_Field_Diameter("10", 0.5), 5);
  EXPECT_DOUBLE_EQ(*Pipe_Field_Diameter("3.068 - (Dp Sized)", 1), 3.068);
  EXPECT_EQ(Pipe_Field_Diameter("3 inch - (Dp Sized)", 1), std::nullopt);
  for (int code : {10, 14, 34}) EXPECT_TRUE(Uses_Roughness(code)) << code;
  EXPECT_FALSE(Uses_Roughness(4));
}

// Hostile values in each input of each quantity solved for: a refusal, the calculation error,
// or results that are all usable numbers, a solved length, efficiency or flow above zero.
TEST_F(Pipe_Flow_Calc, HostileInputsNeverShowAnUnusableResult) {
  using namespace pf;
  Scripted_Dialogue d;
  const Pipe_Flow_Run q = Run_Pipe_Flow(Weymouth(), Gas(), d);
  ASSERT_TRUE(q.Done()) << q.message;
  std::vector<Control_Ref> inputs;
  for (int i = Length; i <= Out_Temperature; ++i) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (int unknown : {Length, Efficiency, Flow, In_Pressure, Out_Pressure}) {
    Calc_Snapshot s = Weymouth();
    s.solve_for = unknown;
    s.Set_Text(Role::DAT, Flow, q.Result(Role::DAT, Flow)->text);
    std::vector<Control_Ref> positive;
    if (unknown <= Flow) positive.push_back({Role::DAT, unknown});
    cases.push_back({"solving " + std::to_string(unknown), s,
                     [&d](const Calc_Snapshot& x) -> Calc_Outcome { return Run_Pipe_Flow(x, Gas(), d); }, inputs,
                     positive});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

// The volume a flow unit totals in is found by its name on a Turkish desktop too, where "i"
// turns into no "I" (Liters/min would total in cubic feet).
TEST(Pipe_Flow_Units, VolumeUnitsOfATurkishDesktop) {
  const char* units[] = {"Liters/min", "Mcfh", "MMcfd", "m3/hr", "gpm", "Cfh"};
  std::vector<std::pair<double, std::string>> c;
  for (const char* u : units) c.push_back(Volume_Unit_Of(u));
  EXPECT_EQ(c[0], (std::pair<double, std::string>{35.31, "M3"}));
  test::Comma_Locale turkish(test::Turkish);
  ASSERT_TRUE(turkish.Active());
  for (size_t i = 0; i < std::size(units); ++i) EXPECT_EQ(Volume_Unit_Of(units[i]), c[i]) << units[i];
}

}  // namespace
}  // namespace kx
