// The Blowdown Time calculation on snapshots of its screen: the worked example of a 10-mile,
// 12 in line through one 4.026 in stack with its volumes, in gauge and absolute units, the
// pressures solved back, and the checks in their order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "pipe/engine/blowdown_calc.h"
#include "tables/engine/prop_tables.h"
#include "tests/support/hostile_inputs.h"

namespace kx {
namespace {

struct Quiet_Dialogue : Calc_Dialogue {
  bool Ask(const Msg_Request&) override { return false; }
  void Tell(const Msg_Request&) override {}
};

class Blowdown_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.pipe.resize(1);
    Pipe_Record r;
    r.code.Set_Plain("12 STD");
    r.od = 12.75f;
    r.wall = 0.375f;
    r.id = 12.0f;
    r.roughness = 0.0018f;
    r.efficiency = 100;
    t.pipe.push_back(r);
    t.pipe_count = 1;
    t.pipe_loaded = true;
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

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
  // P1 150 psig to 0 psig through one 4.026 in stack with a full port ball valve, solving the time.
  static Calc_Snapshot Example() {
    Calc_Snapshot s;
    s.decimals.assign(102, 3);
    s.decimals[blowdown::Elapsed_Time] = 2;
    s.solve_for = blowdown::Elapsed_Time;
    s.Set(Role::COMP, blowdown::Segments, {.lines = {"P: 12 STD  L: 10 Miles"}});
    s.Set_Text(Role::DAT, blowdown::Initial_Pressure, "150");
    s.Set_Text(Role::DAT, blowdown::Final_Pressure, "0");
    s.Set_Text(Role::UNIT_LST, blowdown::Initial_Pressure, "Psi");
    s.Set_Text(Role::DAT, blowdown::Elevation, "0");
    s.Set_Text(Role::UNIT_LST, blowdown::Elevation, "Feet");
    s.Set_Text(Role::DAT, blowdown::Temperature, "60");
    s.Set_Text(Role::UNIT_LST, blowdown::Temperature, "Fahrenheit");
    s.Set_Text(Role::DAT_LST, blowdown::Stack_Diameter, "4.026");
    s.Set_Text(Role::UNIT_LST, blowdown::Stack_Diameter, "Inches");
    s.Set_Text(Role::DAT_LST, blowdown::Choke_Factor, Choke_Entries()[0]);
    s.Set_Text(Role::UNIT_LST, blowdown::Elapsed_Time, "Minutes");
    s.Set_Text(Role::UNIT_LST, blowdown::Vented_Volume, "Mcf");
    return s;
  }
  static std::string Text_Of(const Calc_Outcome& out, Role role, int index) {
    const Result_Text* r = out.Result(role, index);
    if (!r) return "(none)";
    std::string t = r->text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
  }
  Quiet_Dialogue dialogue;
};

TEST_F(Blowdown_Calc, WorkedExampleWithItsVolumes) {
  Blowdown_Run out = Run_Blowdown(Example(), Gas(), true, dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text_Of(out, Role::DAT, blowdown::Elapsed_Time), "21.50");
  EXPECT_EQ(Text_Of(out, Role::DAT, blowdown::Vented_Volume), "422.291");
  EXPECT_EQ(Text_Of(out, Role::DAT, blowdown::Remaining_Volume), "41.474 Mcf");
  EXPECT_NEAR(out.Atm_Pressure, 14.7318f, 1e-4);

  // In absolute units the line still blows down to the site's atmosphere: the same time and
  // volumes, and a pressure solved shows in the absolute unit.
  Calc_Snapshot abs = Example();
  abs.Set_Text(Role::UNIT_LST, blowdown::Initial_Pressure, "Psi (Abs)");
  abs.Set_Text(Role::DAT, blowdown::Initial_Pressure, "164.7318");
  abs.Set_Text(Role::DAT, blowdown::Final_Pressure, "14.7318");
  out = Run_Blowdown(abs, Gas(), true, dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text_Of(out, Role::DAT, blowdown::Elapsed_Time), "21.50");
  EXPECT_EQ(Text_Of(out, Role::DAT, blowdown::Vented_Volume), "422.291");
  EXPECT_EQ(Text_Of(out, Role::DAT, blowdown::Remaining_Volume), "41.474 Mcf");
  EXPECT_NEAR(out.Atm_Pressure, 14.7318f, 1e-4);
  abs.solve_for = blowdown::Initial_Pressure;
  abs.Set_Text(Role::DAT, blowdown::Elapsed_Time, "21.50");
  out = Run_Blowdown(abs, Gas(), true, dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text_Of(out, Role::DAT, blowdown::Initial_Pressure), "164.739");
}

TEST_F(Blowdown_Calc, PressuresSolvedFromTheTime) {
  Calc_Snapshot p1 = Example();
  p1.solve_for = blowdown::Initial_Pressure;
  p1.Set_Text(Role::DAT, blowdown::Initial_Pressure, "0");  // the field solved for may hold anything
  p1.Set_Text(Role::DAT, blowdown::Elapsed_Time, "21.50");
  Blowdown_Run out = Run_Blowdown(p1, Gas(), true, dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  EXPECT_EQ(Text_Of(out, Role::DAT, blowdown::Initial_Pressure), "150.007");

  Calc_Snapshot p2 = Example();
  p2.solve_for = blowdown::Final_Pressure;
  p2.Set_Text(Role::DAT, blowdown::Elapsed_Time, "15");
  out = Run_Blowdown(p2, Gas(), true, dialogue);
  ASSERT_TRUE(out.Done()) << out.message;
  const std::string final_pressure = Text_Of(out, Role::DAT, blowdown::Final_Pressure);
  EXPECT_GT(std::stod(final_pressure), 0);
  // Blown down for longer than it takes (21.50 minutes), the relation's final "pressure" is the
  // cube of a negative base (-9.271 at 30 minutes): no state the segment reaches.
  p2.Set_Text(Role::DAT, blowdown::Elapsed_Time, "30");
  out = Run_Blowdown(p2, Gas(), true, dialogue);
  EXPECT_FALSE(out.Done());
  EXPECT_EQ(out.message, Blown_Down_Sooner);
  EXPECT_EQ(out.focus, (Control_Ref{Role::DAT, blowdown::Elapsed_Time}));
}

// The final pressure after the segment's whole blowdown time, as that time is shown, is the
// atmosphere: the time's rounding leaves the relation a cube of some trillionths of a psi, which
// shown by its first digits no field would take back.
TEST_F(Blowdown_Calc, FinalPressureAtTheWholeTimeIsTheAtmosphere) {
  Calc_Snapshot whole = Example();
  whole.decimals[blowdown::Elapsed_Time] = 6;
  const Blowdown_Run time = Run_Blowdown(whole, Gas(), true, dialogue);
  ASSERT_TRUE(time.Done()) << time.message;
  const double t = std::stod(Text_Of(time, Role::DAT, blowdown::Elapsed_Time));
  for (const double before : {0.0, 1e-6, 1e-5, 1e-4, 1e-3}) {
    SCOPED_TRACE(before);
    Calc_Snapshot p2 = Example();
    p2.solve_for = blowdown::Final_Pressure;
    p2.Set_Text(Role::DAT, blowdown::Final_Pressure, "");
    p2.Set_Text(Role::DAT, blowdown::Elapsed_Time, Format_Value(t - before, 6));
    const Blowdown_Run out = Run_Blowdown(p2, Gas(), true, dialogue);
    if (!out.Done()) {
      EXPECT_EQ(out.message, Blown_Down_Sooner);  // the shown time rounded past the end
      continue;
    }
    EXPECT_EQ(Text_Of(out, Role::DAT, blowdown::Final_Pressure), "0.000");
  }
}

// Every quantity solved gives the time back: solved, put in its field as shown and the time
// solved again, the elapsed time asked for returns (to what the shown digits carry: the choke
// factor shows two decimals).
TEST_F(Blowdown_Calc, EachSolvedQuantityGivesTheTimeBack) {
  struct Case {
    int solve_for;
    Control_Ref field;
    const char* time;
    double within;
  } cases[] = {{blowdown::Initial_Pressure, {Role::DAT, blowdown::Initial_Pressure}, "30.00", 0.01},
               {blowdown::Final_Pressure, {Role::DAT, blowdown::Final_Pressure}, "12.00", 0.01},
               {blowdown::Stack_Diameter, {Role::DAT_LST, blowdown::Stack_Diameter}, "10.00", 0.01},
               {blowdown::Choke_Factor, {Role::DAT_LST, blowdown::Choke_Factor}, "30.00", 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solve_for);
    Calc_Snapshot s = Example();
    s.solve_for = c.solve_for;
    s.Set_Text(Role::DAT, blowdown::Elapsed_Time, c.time);
    const Blowdown_Run solved = Run_Blowdown(s, Gas(), true, dialogue);
    ASSERT_TRUE(solved.Done()) << solved.message;
    Calc_Snapshot back = Example();
    back.Set_Text(c.field.role, c.field.index, Text_Of(solved, c.field.role, c.field.index));
    const Blowdown_Run time = Run_Blowdown(back, Gas(), true, dialogue);
    ASSERT_TRUE(time.Done()) << time.message;
    EXPECT_NEAR(std::stod(Text_Of(time, Role::DAT, blowdown::Elapsed_Time)), std::stod(c.time), c.within);
  }
}

// Where a second stack alone empties the segment within the time, the first needs no size and
// no choke: the relation's 0 is refused, not shown as the stack to build.
TEST_F(Blowdown_Calc, NoFirstStackNeededIsRefused) {
  for (int solve_for : {blowdown::Stack_Diameter, blowdown::Choke_Factor}) {
    SCOPED_TRACE(solve_for);
    Calc_Snapshot s = Example();
    s.solve_for = solve_for;
    s.Set(Role::CK, blowdown::Stack2_In_Use, {.checked = true});
    s.Set_Text(Role::DAT_LST, blowdown::Stack2_Diameter, "6.065");
    s.Set_Text(Role::DAT_LST, blowdown::Stack2_Choke, Choke_Entries()[0]);
    s.Set_Text(Role::DAT, blowdown::Elapsed_Time, "30");
    const Blowdown_Run out = Run_Blowdown(s, Gas(), true, dialogue);
    EXPECT_FALSE(out.Done());
    EXPECT_EQ(out.message, Other_Stacks_Suffice);
  }
}

TEST_F(Blowdown_Calc, ChecksInOrder) {
  struct Case {
    const char* what;
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    const char* message;
    std::optional<Control_Ref> focus;
  };
  const Case cases[] = {
      {"no stack", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT_LST, blowdown::Stack_Diameter, ""); },
       "Unacceptable Stack Diameter Value...", Control_Ref{Role::DAT_LST, blowdown::Stack_Diameter}},
      {"stack 2 empty",
       [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::CK, blowdown::Stack2_In_Use, {.checked = true}); },
       "Unacceptable Stack 2 Diameter Value...", Control_Ref{Role::DAT_LST, blowdown::Stack2_Diameter}},
      {"below vacuum", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, blowdown::Initial_Pressure, "-20"); },
       "Unacceptable Initial Pressure Value...", Control_Ref{Role::DAT, blowdown::Initial_Pressure}},
      // The relation takes the gauge pressures under cube roots: a vacuum has none.
      {"a vacuum final pressure",
       [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, blowdown::Final_Pressure, "-5"); },
       "Unacceptable Finial Pressure Value...", Control_Ref{Role::DAT, blowdown::Final_Pressure}},
      {"final above initial",
       [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, blowdown::Final_Pressure, "200"); },
       "Final Pressure Must Be Less Than Initial Pressure...", Control_Ref{Role::DAT, blowdown::Final_Pressure}},
      // An initial pressure of 0 over a final one of 0 blows nothing down: no time, and no
      // choke factor that does it in one (that ended in the calculation error).
      {"final equal to initial",
       [](Calc_Snapshot& s, Gas_Record&) {
         s.solve_for = blowdown::Choke_Factor;
         s.Set_Text(Role::DAT, blowdown::Initial_Pressure, "0");
       },
       "Final Pressure Must Be Less Than Initial Pressure...", Control_Ref{Role::DAT, blowdown::Final_Pressure}},
      {"choke 0", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT_LST, blowdown::Choke_Factor, "0"); },
       "Unacceptable Choke Factor Value...", Control_Ref{Role::DAT_LST, blowdown::Choke_Factor}},
      {"no time", [](Calc_Snapshot& s, Gas_Record&) { s.solve_for = blowdown::Initial_Pressure; },
       "Unacceptable Elapsed Time Value...", Control_Ref{Role::DAT, blowdown::Elapsed_Time}},
      {"no segments", [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::COMP, blowdown::Segments, {}); },
       "Unacceptable Segment Diameter Value...", Control_Ref{Role::COMP, blowdown::Segments}},
      {"negative atmosphere",
       [](Calc_Snapshot& s, Gas_Record& g) {
         g.Patm_Method = 11;
         s.Set_Text(Role::DAT, blowdown::Elevation, "-1");
         s.Set_Text(Role::UNIT_LST, blowdown::Elevation, "Psi (Abs)");
         s.Set_Text(Role::DAT, blowdown::Final_Pressure, "5");
       },
       "Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, blowdown::Elevation}},
      {"entered compressibility", [](Calc_Snapshot&, Gas_Record& g) { g.ZF_Method = 11; },
       "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
       "Another And Retry...",
       std::nullopt},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Example();
    Gas_Record g = Gas();
    c.change(s, g);
    const Blowdown_Run out = Run_Blowdown(s, g, true, dialogue);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << c.what;
    EXPECT_EQ(out.message, c.message) << c.what;
    EXPECT_EQ(out.focus, c.focus) << c.what;
  }
}

// Hostile values in each input: a refusal, the calculation error, or results that are all
// usable numbers, the blowdown time above zero.
TEST_F(Blowdown_Calc, HostileInputsNeverShowAnUnusableResult) {
  const std::vector<Control_Ref> inputs = {{Role::DAT, blowdown::Initial_Pressure},
                                           {Role::DAT, blowdown::Final_Pressure},
                                           {Role::DAT, blowdown::Elevation},
                                           {Role::DAT, blowdown::Temperature},
                                           {Role::DAT_LST, blowdown::Stack_Diameter}};
  test::Expect_Usable_Results(
      {"blowdown time",
       Example(),
       [this](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Blowdown(s, Gas(), true, dialogue); },
       inputs,
       {{Role::DAT, blowdown::Elapsed_Time}}});
}

}  // namespace
}  // namespace kx
