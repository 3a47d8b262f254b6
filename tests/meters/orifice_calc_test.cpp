// The orifice meter calculation on snapshots of its screen: the units the screen converts,
// each method end to end with its inverses, the checks in their order, the range questions,
// and an equation that stops early showing no results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "common/units.h"
#include "meters/engine/meter_ranges.h"
#include "meters/engine/orifice.h"
#include "meters/engine/orifice_calc.h"
#include "meters/meter_fixture.h"
#include "support/scripted_dialogue.h"
#include "support/hostile_inputs.h"
#include "support/scripted_messenger.h"
#include "tests/gas/gas_test_support.h"
#include "support/show_found.h"

namespace kx {

namespace {

// The 4-inch run of the equation tests as an engineer types it: 2-inch plate, 100 in H2O,
// 485.3 psig at sea level by AGA atmospheric pressure, 60 F, entered compressibilities.
Calc_Snapshot Run_Case(int method, int solve_for) {
  using namespace orf;
  Calc_Snapshot s;
  s.decimals.assign(104, 4);
  s.solve_for = solve_for;
  s.Set(Role::LST, Method, {.code = method});
  s.Set(Role::OPT, Orifice_Flange_Taps, {.checked = true});
  s.Set(Role::OPT, Orifice_Static_Upstream, {.checked = true});
  s.Set_Text(Role::DAT_LST, Tube, "4.026");
  const std::pair<int, const char*> values[] = {{1, "2"},     {2, "100"},      {3, "0"},     {4, "500"},
                                                {5, "0"},     {6, "60"},       {7, "68"},    {8, "68"},
                                                {9, "0.00000925"}, {10, "0.0000062"}, {11, "0.998"}, {12, "0.92"}};
  for (const auto& [dat, text] : values) s.Set_Text(Role::DAT, dat, text);
  const std::pair<int, const char*> units[] = {{0, "Inches"},     {2, "Inches H2O"}, {3, "Cfh"},     {4, "Psi (Abs)"},
                                               {5, "Feet"},       {6, "Fahrenheit"}, {7, "Fahrenheit"}, {9, "In/in-F"},
                                               {101, "Ft/sec"}};
  for (const auto& [u, text] : units) s.Set_Text(Role::UNIT_LST, u, text);
  return s;
}

Gas_Record Gas(std::int16_t zf_method = ZF_Entered) {
  Gas_Record g = test::Natural_Gas(zf_method);
  g.Patm_Method = 3;
  return g;
}

double Result(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  if (!r) {
    ADD_FAILURE() << "no result in DAT " << dat;
    return 0;
  }
  return Text_To_Value(r->text);
}

using Equation = Orifice_Outcome (*)(const Orifice_Inputs&, Calc_Dialogue&);

TEST(OrificeCalc, EachMethodSolvesTheEquationOnConvertedInputsAndItsInverses) {
  using namespace orf;
  struct Case {
    int method;
    Equation eq;
  };
  for (const Case c : {Case{Orifice_AGA3_1985, Eq_AGA3_85}, Case{Orifice_AGA3_1992, Eq_AGA3_92}}) {
    test::Scripted_Messenger msg;
    Scripted_Dialogue d;
    // The differential in psi and the static pressure in gauge units: 1 psi is 27.707 in H2O,
    // and the atmospheric pressure is added.
    Calc_Snapshot in = Run_Case(c.method, Orifice_Solve_Flow);
    in.Set_Text(Role::DAT, Differential, Format_Value(100 / 27.707, 8));
    in.Set_Text(Role::UNIT_LST, Differential, "Psi");
    const Orifice_Run q = Run_Orifice(in, Gas(), d);
    ASSERT_TRUE(q.Done()) << q.message;
    EXPECT_TRUE(d.asked.empty());
    Orifice_Inputs e = test::Orifice_Run("Q");
    e.Patm = q.Atm_Pressure;
    e.Tr_Orifice = e.Tr_Tube = 527.67f;
    const Orifice_Outcome direct = c.eq(e, test::Boxes());
    const double flow = Result(q, Flow);
    EXPECT_NEAR(flow, direct.Q, direct.Q * 1e-5) << c.method;
    EXPECT_EQ(q.Detail, direct.Detail);
    const Result_Text* detail = q.Result(Role::DAT, Detail);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->text, direct.Detail);

    // Back: the differential for that flow, then the orifice for both.
    Calc_Snapshot back = Run_Case(c.method, Orifice_Solve_Differential);
    back.Set_Text(Role::DAT, Flow, Format_Value(flow, 4));
    const Orifice_Run dp = Run_Orifice(back, Gas(), d);
    ASSERT_TRUE(dp.Done()) << dp.message;
    EXPECT_NEAR(Result(dp, Differential), 100, 1e-3);
    // In GPa that differential is too small for four decimals: its first digits show, where
    // 0.0000 GPa had ended the run in the general calculation error.
    back.Set_Text(Role::UNIT_LST, Differential, "GPa");
    const Orifice_Run gpa = Run_Orifice(back, Gas(), d);
    ASSERT_TRUE(gpa.Done()) << gpa.message;
    EXPECT_NEAR(Result(gpa, Differential) * Get_Unit_Factor("PUS", "GPa") * 27.707, 100, 0.5);
    back.Set_Text(Role::UNIT_LST, Differential, "Inches H2O");
    back.solve_for = Orifice_Solve_Size;
    back.Set_Text(Role::DAT, Orifice_Size, "");
    const Orifice_Run orf = Run_Orifice(back, Gas(), d);
    ASSERT_TRUE(orf.Done()) << orf.message;
    EXPECT_NEAR(Result(orf, Orifice_Size), 2, 1e-4);
    EXPECT_TRUE(d.told.empty()) << "a 0.5 beta lies inside every method's range";
  }
}

TEST(OrificeCalc, IsoRunInMetricUnitsAndTheVelocities) {
  using namespace orf;
  test::Scripted_Messenger msg;
  Scripted_Dialogue d;
  // 100 mm tube, 50 mm plate, 25 kPa, 40 bar (abs), 15 C: the Gulf Coast gas of AGA Report
  // No. 8 by its detailed method.
  test::Temp_Dir dir;
  Gas_Record gas = Gas(ZF_AGA8_Detail);
  gas.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0), 1036, 0.581f, 1);
  Calc_Snapshot in = Run_Case(Orifice_ISO_5167, Orifice_Solve_Flow);
  in.Set_Text(Role::UNIT_LST, Tube, "mm");
  in.Set_Text(Role::DAT_LST, Tube, "100");
  in.Set_Text(Role::DAT, Orifice_Size, "50");
  in.Set_Text(Role::UNIT_LST, Differential, "kPa");
  in.Set_Text(Role::DAT, Differential, "25");
  in.Set_Text(Role::UNIT_LST, Pressure, "Bar (Abs)");
  in.Set_Text(Role::DAT, Pressure, "40");
  in.Set_Text(Role::UNIT_LST, Temperature, "Celsius");
  in.Set_Text(Role::DAT, Temperature, "15");
  in.Set_Text(Role::UNIT_LST, Flow, "m3/hr");
  const Orifice_Run q = Run_Orifice(in, gas, d);
  ASSERT_TRUE(q.Done()) << q.message << (msg.Shown().empty() ? "" : msg.Last().text);
  const double flow = Result(q, Flow);
  EXPECT_GT(flow, 1000);
  EXPECT_TRUE(msg.Shown().empty());
  // The tube velocity is the base flow at the static pressure and flowing temperature over
  // the tube's area (base compressibility taken as 1), the orifice's four times that.
  const double v_tube = Result(q, Tube_Velocity), v_orifice = Result(q, Orifice_Velocity);
  EXPECT_NEAR(v_orifice / v_tube, 4, 0.01);
  EXPECT_GT(q.Velocity_Limit, 0);
  Calc_Snapshot back = in;
  back.solve_for = Orifice_Solve_Differential;
  back.Set_Text(Role::DAT, Flow, Format_Value(flow, 4));
  const Orifice_Run dp = Run_Orifice(back, gas, d);
  ASSERT_TRUE(dp.Done()) << dp.message;
  EXPECT_NEAR(Result(dp, Differential), 25, 1e-3);
  back.solve_for = Orifice_Solve_Size;
  back.Set_Text(Role::DAT, Orifice_Size, "");
  const Orifice_Run bore = Run_Orifice(back, gas, d);
  ASSERT_TRUE(bore.Done()) << bore.message;
  EXPECT_NEAR(Result(bore, Orifice_Size), 50, 1e-3) << "millimetres";
}

TEST(OrificeCalc, ChecksInTheirOrderWithTheirFocus) {
  using namespace orf;
  struct Row {
    int solve_for;
    Role role;
    int index;
    const char* text;
    const char* message;
    Control_Ref focus;
  };
  const Control_Ref none{Role::CMD, -1};
  const std::vector<Row> rows = {
      {3, Role::DAT, Z_Base, "0", "Unacceptable Base Compressibility Value...", {Role::DAT, Z_Base}},
      {3, Role::DAT, Z_Flowing, "-1", "Unacceptable Flowing Compressibility Value...", {Role::DAT, Z_Flowing}},
      {4, Role::DAT, Orifice_Size, "2", "No Item Selected For Calculation...", none},
      {3, Role::DAT_LST, Tube, "4-inch", "Unacceptable Run Size Value...", {Role::DAT_LST, Tube}},
      {3, Role::DAT, Orifice_Size, "0", "Unacceptable Orifice Size Value...", {Role::DAT, Orifice_Size}},
      {3, Role::DAT, Differential, "", "Unacceptable Differential Value...", {Role::DAT, Differential}},
      {2, Role::DAT, Flow, "0", "Unacceptable Flow Value...", {Role::DAT, Flow}},
      {3, Role::DAT, Temperature, "-500", "Unacceptable Flowing Temperature Value...", {Role::DAT, Temperature}},
      {3, Role::DAT, Pressure, "0", "Unacceptable Static Pressure Value...", {Role::DAT, Pressure}},
      {3, Role::DAT, Orifice_Ref_Temp, "-460", "Unacceptable Orifice Reference Temperature Value...", {Role::DAT, Orifice_Ref_Temp}},
      {3, Role::DAT, Tube_Ref_Temp, "-460", "Unacceptable Tube Reference Temperature Value...", {Role::DAT, Tube_Ref_Temp}},
      {3, Role::DAT, Tube_Expansion, "0", "Unacceptable Tube Expansion Factor...", {Role::DAT, Tube_Expansion}},
      {3, Role::DAT, Orifice_Expansion, "", "Unacceptable Orifice Expansion Factor...", {Role::DAT, Orifice_Expansion}},
  };
  for (const Row& r : rows) {
    Scripted_Dialogue d;
    Calc_Snapshot in = Run_Case(Orifice_AGA3_1992, r.solve_for);
    in.Set_Text(r.role, r.index, r.text);
    const Orifice_Run out = Run_Orifice(in, Gas(), d);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << r.message;
    EXPECT_EQ(out.message, r.message);
    EXPECT_EQ(out.focus.value_or(none), r.focus) << r.message;
    EXPECT_TRUE(out.results.empty()) << r.message;
  }
  Scripted_Dialogue d;
  Calc_Snapshot in = Run_Case(-1, 3);
  EXPECT_EQ(Run_Orifice(in, Gas(), d).message, "No Calculation Method Selected...");
  // The 1985 method reads no tube temperature or expansion.
  in = Run_Case(Orifice_AGA3_1985, 3);
  in.Set_Text(Role::DAT, Tube_Ref_Temp, "");
  in.Set_Text(Role::DAT, Tube_Expansion, "");
  test::Scripted_Messenger msg;
  EXPECT_TRUE(Run_Orifice(in, Gas(), d).Done());
  // Without an atmospheric-pressure method a gauge pressure is used as it stands.
  Gas_Record g = Gas();
  g.Patm_Method = 0;
  in.Set_Text(Role::UNIT_LST, Pressure, "Psi");
  EXPECT_EQ(Run_Orifice(in, g, d).Atm_Pressure, 0);
  // A record that cannot calculate stops before the atmospheric pressure is checked.
  g.Base_Temperature = 0;
  EXPECT_EQ(Run_Orifice(in, g, d).status, Calc_Outcome::Status::Refused);
}

TEST(OrificeCalc, RangeQuestionsAndTheViolation) {
  using namespace orf;
  test::Scripted_Messenger msg;
  // A 3-inch plate in a 4-inch run is outside every method's beta range.
  Calc_Snapshot in = Run_Case(Orifice_AGA3_1992, Orifice_Solve_Flow);
  in.Set_Text(Role::DAT, Orifice_Size, "3.1");
  Scripted_Dialogue no;
  const Orifice_Run declined = Run_Orifice(in, Gas(), no);
  EXPECT_EQ(declined.status, Calc_Outcome::Status::Stopped);
  EXPECT_TRUE(declined.results.empty());
  ASSERT_EQ(no.asked.size(), 1u);
  EXPECT_NE(no.asked[0].find("Between 10 and 75 Of The Run Size"), std::string::npos);
  Scripted_Dialogue yes;
  yes.answers = {true};
  const Orifice_Run accepted = Run_Orifice(in, Gas(), yes);
  EXPECT_TRUE(accepted.Done());
  EXPECT_TRUE(accepted.Violation);
  // A solved orifice skips the questions and warns after the solution, the results staying.
  in = Run_Case(Orifice_AGA3_1985, Orifice_Solve_Size);
  in.Set_Text(Role::DAT, Flow, "15000");
  Scripted_Dialogue after;
  const Orifice_Run big = Run_Orifice(in, Gas(), after);
  ASSERT_TRUE(big.Done()) << big.message;
  EXPECT_TRUE(after.asked.empty());
  ASSERT_EQ(after.told.size(), 1u) << Result(big, Orifice_Size);
  EXPECT_LT(Result(big, Orifice_Size), 0.15 * 4.026);
  EXPECT_EQ(after.told[0], Orifice_Size_Warning(Orifice_AGA3_1985, 0, 0.5f, 4.026f));
  EXPECT_FALSE(big.Violation);
}

TEST(OrificeCalc, AFlowNoPlateInTheTubePassesIsTheCalculationErrorNotASize) {
  using namespace orf;
  // 252,600 Cfh passes a 2-inch plate here; ten times that needs a plate wider than the tube.
  test::Scripted_Messenger msg;
  for (int method : {Orifice_AGA3_1985, Orifice_AGA3_1992}) {
    for (const char* flow : {"3000000", "10000000"}) {
      Calc_Snapshot in = Run_Case(method, Orifice_Solve_Size);
      in.Set_Text(Role::DAT, Flow, flow);
      Scripted_Dialogue d;
      EXPECT_THROW(Run_Orifice(in, Gas(), d), Engineering_Fault) << method << " " << flow;
    }
  }
}

TEST(OrificeCalc, IsoRefusesEnteredCompressibilityAndAnEarlyEndShowsNothing) {
  using namespace orf;
  Scripted_Dialogue d;
  const Orifice_Run iso = Run_Orifice(Run_Case(Orifice_ISO_5167, Orifice_Solve_Flow), Gas(), d);
  EXPECT_EQ(iso.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(iso.focus.value_or(Control_Ref{}), (Control_Ref{Role::CMD, Base_Conditions}));
  EXPECT_EQ(iso.message, ISO_Compressibility_Refusal(ZF_Entered));
  EXPECT_TRUE(d.asked.empty()) << "refused before any question";
  // An ideal-gas gravity declined at the equation's question ends the run without results.
  test::Scripted_Messenger msg;
  msg.Answer(Msg_Answer::No);
  Gas_Record ideal = Gas();
  ideal.Real_Gas_Flag = 0;
  const Orifice_Run stopped = Run_Orifice(Run_Case(Orifice_AGA3_1992, Orifice_Solve_Flow), ideal, d);
  EXPECT_EQ(stopped.status, Calc_Outcome::Status::Stopped);
  EXPECT_TRUE(stopped.results.empty());
  EXPECT_TRUE(stopped.Detail.empty());
}

// Answers every range question Yes, so that each run goes as far as it can.
struct Yes_Dialogue : Calc_Dialogue {
  bool Ask(const Msg_Request&) override { return true; }
  void Tell(const Msg_Request&) override {}
};

// Hostile values in each input of each method and quantity solved for: a refusal, the
// calculation error, or results that are all usable numbers, with a solved bore,
// differential or flow above zero.
TEST(OrificeCalc, HostileInputsNeverShowAnUnusableResult) {
  using namespace orf;
  test::Scripted_Messenger msg;
  for (int i = 0; i < 100000; ++i) msg.Answer(Msg_Answer::Yes);
  Yes_Dialogue d;
  std::vector<Control_Ref> inputs = {{Role::DAT_LST, Tube}};
  for (int i = 1; i <= 12; ++i) inputs.push_back({Role::DAT, i});
  // ISO 5167 takes its compressibility from a full composition.
  test::Temp_Dir dir;
  Gas_Record iso_gas = Gas(ZF_AGA8_Detail);
  iso_gas.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0), 1036, 0.581f, 1);
  std::vector<test::Hostile_Case> cases;
  for (int method : {Orifice_AGA3_1985, Orifice_AGA3_1992, Orifice_ISO_5167}) {
    const Gas_Record gas = method == Orifice_ISO_5167 ? iso_gas : Gas();
    const Orifice_Run q = Run_Orifice(Run_Case(method, Orifice_Solve_Flow), gas, d);
    ASSERT_TRUE(q.Done()) << method << q.message;
    for (int solve_for : {Orifice_Solve_Size, Orifice_Solve_Differential, Orifice_Solve_Flow}) {
      Calc_Snapshot s = Run_Case(method, solve_for);
      if (solve_for != Orifice_Solve_Flow) s.Set_Text(Role::DAT, Flow, q.Result(Role::DAT, Flow)->text);
      cases.push_back({"method " + std::to_string(method) + " solving " + std::to_string(solve_for), s,
                       [&d, gas](const Calc_Snapshot& in) -> Calc_Outcome { return Run_Orifice(in, gas, d); }, inputs,
                       {{Role::DAT, solve_for}}});
    }
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
