// The gas-loss calculation: the break-pressure search against simple flow relations whose
// balance is known, the severed pipe, its checks and questions, the results and their units.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/engineering.h"
#include "common/number_entry.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/gas_loss.h"
#include "pipe/engine/scan_search.h"
#include "pipe/loss_purge_tables.h"
#include "tests/support/scripted_dialogue.h"

namespace kx {
namespace {

// Supply flows proportional to the pressure drop to the break, a hole flow proportional to the
// break pressure: a1 (P1 - PB) + a2 (P2 - PB) = b PB.
Loss_Flows Linear(double a1, double a2, double b, int* calls = nullptr) {
  Loss_Flows f;
  f.pipe = [=](const Gas_Loss_Case& c, int supply, float pb, double& q, double& out_p) {
    if (calls) ++*calls;
    const float p = supply == 1 ? c.s1.p : c.s2.p;
    q = (supply == 1 ? a1 : a2) * (p - pb);
    out_p = pb;
    return 0;
  };
  f.puncture = [=](const Gas_Loss_Case&, float pb) { return b * pb; };
  return f;
}

class Gas_Loss : public ::testing::Test {
 protected:
  test::Loss_Purge_Tables tables;
  Gas_Record gas = test::Loss_Purge_Gas();
  Scripted_Dialogue dialogue;

  // A round 1 in hole in a 4 in supply of 1000 ft at 100 psig, one hour.
  static Calc_Snapshot Puncture() {
    Calc_Snapshot s;
    s.decimals.assign(108, 3);
    const std::pair<int, const char*> units[] = {{gas_loss::Hole_Diameter, "Inches"},
                                                 {gas_loss::Hole_Width, "Inches"},
                                                 {gas_loss::Hole_Area, "Sq Inches"},
                                                 {gas_loss::Break_Elevation, "Feet"},
                                                 {gas_loss::Efficiency, "Percent"},
                                                 {gas_loss::Supply1_Pressure, "Psi"},
                                                 {gas_loss::Supply1_Temperature, "Fahrenheit"},
                                                 {gas_loss::Supply1_Flow_Limit, "CFH"},
                                                 {gas_loss::Currency_Units, "Dollars"},
                                                 {gas_loss::Value_Per_Units, "MCF"},
                                                 {gas_loss::Lost_Volume, "MCF"},
                                                 {gas_loss::Supply1_Flow, "CFH"}};
    for (auto [i, u] : units) s.Set_Text(Role::UNIT_LST, i, u);
    const std::pair<int, const char*> values[] = {{gas_loss::Hole_Diameter, "1"},
                                                  {gas_loss::Shape_Factor, "1"},
                                                  {gas_loss::Break_Elevation, "0"},
                                                  {gas_loss::Hours, "1"},
                                                  {gas_loss::Minutes, "0"},
                                                  {gas_loss::Efficiency, "100"},
                                                  {gas_loss::Supply1_Pressure, "100"},
                                                  {gas_loss::Supply1_Elevation, "0"},
                                                  {gas_loss::Supply1_Temperature, "60"},
                                                  {gas_loss::Supply1_Flow_Limit, "0"},
                                                  {gas_loss::Supply2_Pressure, "0"},
                                                  {gas_loss::Supply2_Elevation, "0"},
                                                  {gas_loss::Supply2_Temperature, "60"},
                                                  {gas_loss::Supply2_Flow_Limit, "0"},
                                                  {gas_loss::Unit_Value, "5"}};
    for (auto [i, v] : values) s.Set_Text(Role::DAT, i, v);
    s.Set(Role::OPT, Loss_Opt_Puncture, {.checked = true});
    s.Set(Role::OPT, Loss_Opt_Circular, {.checked = true});
    s.Set(Role::DAT_LST, gas_loss::Equation, {.text = "Weymouth", .code = 4});
    s.Set(Role::COMP, gas_loss::Supply1_Piping, {.lines = {Make_Pipe_Entry("4 STD", 1000, "Feet")}});
    s.Set(Role::COMP, gas_loss::Supply2_Piping, {.lines = {Make_Pipe_Entry("4 STD", 1000, "Feet")}});
    return s;
  }
  static double Value(const Gas_Loss_Run& r, int dat) { return Text_To_Value(r.Result(Role::DAT, dat)->text); }
};

TEST_F(Gas_Loss, PunctureSettlesAtTheKnownBalancePressure) {
  // One supply: 1000 (100 - PB) = 3000 PB gives PB = 25 psig and 75000 scfh.
  const Gas_Loss_Run one = Run_Gas_Loss(Puncture(), gas, dialogue, Linear(1000, 0, 3000));
  ASSERT_TRUE(one.Done()) << one.message;
  EXPECT_NEAR(Value(one, gas_loss::Break_Pressure), 25, 0.001);
  EXPECT_NEAR(Value(one, gas_loss::Supply1_Flow), 75000, 1);
  EXPECT_EQ(one.Result(Role::DAT, gas_loss::Supply2_Flow)->text, "");
  EXPECT_NEAR(Value(one, gas_loss::Lost_Volume), 75, 0.001);  // one hour of it in MCF
  EXPECT_NEAR(Value(one, gas_loss::Total_Value), 375, 0.01);  // at 5 dollars per MCF
  EXPECT_EQ(one.Result(Role::DAT, gas_loss::Puncture_Diameter)->text, "1.000 Inches");
  EXPECT_TRUE(dialogue.asked.empty());

  // Two supplies, 100 and 40 psig: above 40 psig only supply 1 feeds, and the balance
  // 1000 (100 - PB) + 500 (40 - PB) = 3000 PB lies at PB = 120000 / 4500 = 26.667.
  Calc_Snapshot s = Puncture();
  s.Set(Role::CK, gas_loss::Two_Way_Supply, {.checked = true});
  s.Set_Text(Role::DAT, gas_loss::Supply2_Pressure, "40");
  const Gas_Loss_Run two = Run_Gas_Loss(s, gas, dialogue, Linear(1000, 500, 3000));
  ASSERT_TRUE(two.Done()) << two.message;
  EXPECT_NEAR(Value(two, gas_loss::Break_Pressure), 26.6667, 0.001);
  EXPECT_NEAR(Value(two, gas_loss::Supply1_Flow), 73333.3, 1);
  EXPECT_NEAR(Value(two, gas_loss::Supply2_Flow), 6666.7, 1);
  EXPECT_NE(two.Result(Role::DAT, gas_loss::Supply2_Flow)->text.find(" CFH"), std::string::npos);
}

TEST_F(Gas_Loss, EdgesOfTheSearch) {
  // One supply at 0 psig: the first sample at 0 balances with no flow and no loss.
  Calc_Snapshot s = Puncture();
  s.Set_Text(Role::DAT, gas_loss::Supply1_Pressure, "0");
  const Gas_Loss_Run zero = Run_Gas_Loss(s, gas, dialogue, Linear(1000, 0, 3000));
  ASSERT_TRUE(zero.Done()) << zero.message;
  EXPECT_EQ(Value(zero, gas_loss::Break_Pressure), 0);
  EXPECT_EQ(Value(zero, gas_loss::Lost_Volume), 0);

  // A flow limit caps the supply: 20000 scfh balances the hole at 6.667 psig.
  s = Puncture();
  s.Set(Role::CK, gas_loss::Limit_Supply1_Flow, {.checked = true});
  s.Set_Text(Role::DAT, gas_loss::Supply1_Flow_Limit, "20000");
  const Gas_Loss_Run capped = Run_Gas_Loss(s, gas, dialogue, Linear(1000, 0, 3000));
  ASSERT_TRUE(capped.Done());
  EXPECT_NEAR(Value(capped, gas_loss::Break_Pressure), 6.6667, 0.001);
  EXPECT_NEAR(Value(capped, gas_loss::Supply1_Flow), 20000, 1);

  // 0 h 30 min is half an hour.
  s = Puncture();
  s.Set_Text(Role::DAT, gas_loss::Hours, "0");
  s.Set_Text(Role::DAT, gas_loss::Minutes, "30");
  const Gas_Loss_Run half = Run_Gas_Loss(s, gas, dialogue, Linear(1000, 0, 3000));
  ASSERT_TRUE(half.Done());
  EXPECT_NEAR(Value(half, gas_loss::Lost_Volume), 37.5, 0.001);
}

TEST_F(Gas_Loss, ASearchThatDoesNotSettleShowsNoResults) {
  // A hole flow that jumps past every supply flow at once never balances within the tolerance.
  Loss_Flows f = Linear(1000, 0, 0);
  f.puncture = [](const Gas_Loss_Case&, float pb) { return pb > 0 ? 1e12 : 0.0; };
  // The first sample above 0 crosses at once; with no flow at 0 and a supply flow there, the
  // search narrows towards 0 until its last pass and then gives up.
  const Gas_Loss_Run run = Run_Gas_Loss(Puncture(), gas, dialogue, f);
  EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(run.message, "Error Calculating Gas Loss...");
  EXPECT_TRUE(run.results.empty());
}

TEST_F(Gas_Loss, AFailedSupplyFlowEndsTheRunForEitherSupply) {
  for (int failing : {1, 2}) {
    Calc_Snapshot s = Puncture();
    s.Set(Role::CK, gas_loss::Two_Way_Supply, {.checked = true});
    s.Set_Text(Role::DAT, gas_loss::Supply2_Pressure, "100");
    Loss_Flows f = Linear(1000, 1000, 3000);
    const auto pipe = f.pipe;
    f.pipe = [=](const Gas_Loss_Case& c, int supply, float pb, double& q, double& o) {
      if (supply == failing) {
        q = 123456789;  // what a failed solve may leave behind
        return -1;
      }
      return pipe(c, supply, pb, q, o);
    };
    const Gas_Loss_Run run = Run_Gas_Loss(s, gas, dialogue, f);
    EXPECT_EQ(run.message, "Unacceptable Pipe Flow Equation...") << failing;
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT_LST, gas_loss::Equation}));
    EXPECT_EQ(run.Tab, gas_loss::Tab_Supply1);
    EXPECT_TRUE(run.results.empty());
  }
}

TEST_F(Gas_Loss, SeveredPipe) {
  Calc_Snapshot s = Puncture();
  s.Set(Role::OPT, Loss_Opt_Puncture, {.checked = false});
  s.Set(Role::OPT, Loss_Opt_Severed, {.checked = true});
  // Without a sonic limit the supplies discharge at 0 psig.
  Loss_Flows f = Linear(1000, 500, 0);
  const Gas_Loss_Run plain = Run_Gas_Loss(s, gas, dialogue, f);
  ASSERT_TRUE(plain.Done()) << plain.message;
  EXPECT_EQ(Value(plain, gas_loss::Break_Pressure), 0);
  EXPECT_EQ(Value(plain, gas_loss::Supply1_Out_Pressure), 0);
  EXPECT_NEAR(Value(plain, gas_loss::Supply1_Flow), 100000, 1);
  EXPECT_EQ(plain.Result(Role::DAT, gas_loss::Puncture_Diameter), nullptr);

  // Two supplies, supply 1 held at 30 psig by the sonic limit: the break pressure is the
  // average of the absolute out pressures less the atmospheric pressure.
  s.Set(Role::CK, gas_loss::Two_Way_Supply, {.checked = true});
  s.Set_Text(Role::DAT, gas_loss::Supply2_Pressure, "50");
  f.pipe = [](const Gas_Loss_Case&, int supply, float, double& q, double& out_p) {
    q = supply == 1 ? 50000 : 20000;
    out_p = supply == 1 ? 30 : 0;
    return 0;
  };
  const Gas_Loss_Run sonic = Run_Gas_Loss(s, gas, dialogue, f);
  ASSERT_TRUE(sonic.Done());
  const float pa = sonic.Pa_Break;
  const float expected = Calc_Avg_Pressure(30 + pa, 0 + pa) - pa;
  EXPECT_NEAR(Value(sonic, gas_loss::Break_Pressure), expected, 0.001);
  EXPECT_NEAR(Value(sonic, gas_loss::Supply1_Out_Pressure), 30, 1e-6);
  EXPECT_NEAR(Value(sonic, gas_loss::Lost_Volume), 70, 1e-3);
}

TEST_F(Gas_Loss, ChecksRefuseInTheirOrder) {
  struct Row {
    const char* what;
    std::function<void(Calc_Snapshot&, Gas_Record&)> change;
    std::string message;
    std::optional<Control_Ref> focus;
    int tab;
  };
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto two_way = [](Calc_Snapshot& s) { s.Set(Role::CK, gas_loss::Two_Way_Supply, {.checked = true}); };
  const std::vector<Row> rows = {
      {"hole", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, gas_loss::Hole_Diameter, "0"); },
       "Unacceptable Puncture Size...", dat(gas_loss::Hole_Diameter), gas_loss::Tab_Break},
      {"rectangle",
       [](Calc_Snapshot& s, Gas_Record&) {
         s.Set(Role::OPT, Loss_Opt_Circular, {.checked = false});
         s.Set(Role::OPT, Loss_Opt_Rectangular, {.checked = true});
       },
       "Unacceptable Puncture Size...", dat(gas_loss::Hole_Width), gas_loss::Tab_Break},
      {"efficiency", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, gas_loss::Efficiency, "0"); },
       "Unacceptable Efficiency Value...", dat(gas_loss::Efficiency), gas_loss::Tab_Supply1},
      {"supply 1 list", [](Calc_Snapshot& s, Gas_Record&) { s.Set(Role::COMP, gas_loss::Supply1_Piping, {}); },
       "Unacceptable Supply 1 Diameter Value...", Control_Ref{Role::COMP, gas_loss::Supply1_Piping},
       gas_loss::Tab_Supply1},
      {"supply 1 pressure",
       [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, gas_loss::Supply1_Pressure, "-20"); },
       "Unacceptable Supply 1 Inlet Pressure...", dat(gas_loss::Supply1_Pressure), gas_loss::Tab_Supply1},
      {"limit",
       [](Calc_Snapshot& s, Gas_Record&) {
         s.Set(Role::CK, gas_loss::Limit_Supply1_Flow, {.checked = true});
         s.Set_Text(Role::DAT, gas_loss::Supply1_Flow_Limit, "-1");
       },
       "Unacceptable Maximum Flow Rate For Supply 1...", dat(gas_loss::Supply1_Flow_Limit), gas_loss::Tab_Supply1},
      {"shape before supply 2 with one supply",
       [](Calc_Snapshot& s, Gas_Record&) {
         s.Set_Text(Role::DAT, gas_loss::Shape_Factor, "0");
         s.Set_Text(Role::DAT, gas_loss::Hours, "-1");
       },
       "Unacceptable Shape Factor...", dat(gas_loss::Shape_Factor), gas_loss::Tab_Break},
      {"supply 2 before the shape with two",
       [=](Calc_Snapshot& s, Gas_Record&) {
         two_way(s);
         s.Set_Text(Role::DAT, gas_loss::Shape_Factor, "0");
         s.Set(Role::COMP, gas_loss::Supply2_Piping, {});
       },
       "Unacceptable Supply 2 Diameter Value...", Control_Ref{Role::COMP, gas_loss::Supply2_Piping},
       gas_loss::Tab_Supply2},
      {"supply 2 temperature",
       [=](Calc_Snapshot& s, Gas_Record&) {
         two_way(s);
         s.Set_Text(Role::DAT, gas_loss::Supply2_Temperature, "-460");
       },
       "Unacceptable Supply 2 Temperature...", dat(gas_loss::Supply2_Temperature), gas_loss::Tab_Supply2},
      {"duration", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, gas_loss::Hours, "0"); },
       "Unacceptable Duration Value...", dat(gas_loss::Hours), gas_loss::Tab_Break},
      {"minutes", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, gas_loss::Minutes, "-5"); },
       "Unacceptable Duration Value...", dat(gas_loss::Minutes), gas_loss::Tab_Break},
      {"gas", [](Calc_Snapshot&, Gas_Record& g) { g.Heating_Value = 0; }, "Unacceptable Heating Value...", std::nullopt,
       -1},
      {"cost", [](Calc_Snapshot& s, Gas_Record&) { s.Set_Text(Role::DAT, gas_loss::Unit_Value, "-1"); },
       "Invalid Unit Cost Value...", dat(gas_loss::Unit_Value), gas_loss::Tab_Break},
  };
  for (const Row& row : rows) {
    Calc_Snapshot s = Puncture();
    Gas_Record g = gas;
    row.change(s, g);
    const Gas_Loss_Run run = Run_Gas_Loss(s, g, dialogue, Linear(1000, 0, 3000));
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused) << row.what;
    EXPECT_EQ(run.message, row.message) << row.what;
    EXPECT_EQ(run.focus, row.focus) << row.what;
    EXPECT_EQ(run.Tab, row.tab) << row.what;
  }
}

TEST_F(Gas_Loss, RatioWarningAndAreaQuestion) {
  // A hole of exactly 0.75 x D1 raises no warning.
  Calc_Snapshot s = Puncture();
  s.Set_Text(Role::DAT, gas_loss::Hole_Diameter, "3.0195");
  Run_Gas_Loss(s, gas, dialogue, Linear(1000, 0, 3000));
  EXPECT_TRUE(dialogue.asked.empty());

  // A larger one warns; Cancel returns to the Puncture option on the break tab.
  s.Set_Text(Role::DAT, gas_loss::Hole_Diameter, "3.5");
  dialogue.answers = {false};
  const Gas_Loss_Run cancelled = Run_Gas_Loss(s, gas, dialogue, Linear(1000, 0, 3000));
  ASSERT_EQ(dialogue.asked.size(), 1u);
  EXPECT_NE(dialogue.asked[0].find("Equivalent Supply 1 Pipe Diameter Is Large"), std::string::npos);
  EXPECT_EQ(cancelled.status, Calc_Outcome::Status::Stopped);
  EXPECT_EQ(cancelled.focus, (Control_Ref{Role::OPT, Loss_Opt_Puncture}));
  EXPECT_EQ(cancelled.Tab, 0);

  // A hole larger than the supply pipe: OK to the warning, then Yes reduces it to
  // (D1^2 + D2^2)^0.5, D1 with one supply; No returns to the size field.
  dialogue.asked.clear();
  s.Set_Text(Role::DAT, gas_loss::Hole_Diameter, "5");
  dialogue.answers = {true, true};
  const Gas_Loss_Run reduced = Run_Gas_Loss(s, gas, dialogue, Linear(1000, 0, 3000));
  ASSERT_TRUE(reduced.Done());
  EXPECT_EQ(dialogue.asked.size(), 2u);
  EXPECT_EQ(reduced.Result(Role::DAT, gas_loss::Puncture_Diameter)->text, "4.026 Inches");

  s.Set(Role::CK, gas_loss::Two_Way_Supply, {.checked = true});
  s.Set_Text(Role::DAT, gas_loss::Hole_Diameter, "6");
  dialogue.answers = {true, true, true};
  const Gas_Loss_Run both = Run_Gas_Loss(s, gas, dialogue, Linear(1000, 1000, 3000));
  ASSERT_TRUE(both.Done());
  EXPECT_NEAR(Value(both, gas_loss::Puncture_Diameter), std::sqrt(2 * 4.026 * 4.026), 0.001);

  dialogue.answers = {true, true, false};
  const Gas_Loss_Run declined = Run_Gas_Loss(s, gas, dialogue, Linear(1000, 1000, 3000));
  EXPECT_EQ(declined.status, Calc_Outcome::Status::Stopped);
  EXPECT_EQ(declined.focus, (Control_Ref{Role::DAT, gas_loss::Hole_Diameter}));
}

TEST_F(Gas_Loss, UnitValuePerEnergyUnitGoesThroughTheHeatingValue) {
  // 1 dollar per therm with 1000 Btu/cf is 1 dollar per 100 cf; 75000 cf cost 750 dollars.
  Calc_Snapshot s = Puncture();
  s.Set_Text(Role::UNIT_LST, gas_loss::Value_Per_Units, "Therms");
  s.Set_Text(Role::DAT, gas_loss::Unit_Value, "1");
  const Gas_Loss_Run run = Run_Gas_Loss(s, gas, dialogue, Linear(1000, 0, 3000));
  ASSERT_TRUE(run.Done());
  EXPECT_NEAR(Value(run, gas_loss::Total_Value), 750, 0.05);
  EXPECT_NE(run.Result(Role::DAT, gas_loss::Total_Value)->text.find(" Dollars"), std::string::npos);
}

TEST_F(Gas_Loss, RealFlowsBalanceThePunctureAgainstTheLine) {
  const Gas_Loss_Run run = Run_Gas_Loss(Puncture(), gas, dialogue);
  ASSERT_TRUE(run.Done()) << run.message;
  const double pb = Value(run, gas_loss::Break_Pressure), q = Value(run, gas_loss::Supply1_Flow);
  EXPECT_GT(pb, 0);
  EXPECT_LT(pb, 100);
  // The hole passes what the line delivers at that pressure.
  double qh = 0, d = 1, p2 = run.Pa_Break, e = 1;
  Calc_Puncture_Flow("Q", qh, d, pb + run.Pa_Break, p2, 519.67, 14.73, 519.67, 0.6, 1.3, e);
  EXPECT_NEAR(q, qh, std::max(1.0, qh * 0.01));
}

// Holes so small that the line loses less to them than the last digit of a Single pressure
// (0.05 in down to 0.001 in): the break stands at the supply pressure and the line delivers
// what the hole passes there. The search ended in "Error Calculating Gas Loss..." for them.
TEST_F(Gas_Loss, ASmallHoleLeavesTheLineAtItsPressure) {
  for (const char* hole : {"0.05", "0.02", "0.005", "0.001"}) {
    Calc_Snapshot s = Puncture();
    s.Set_Text(Role::DAT, gas_loss::Hole_Diameter, hole);
    const Gas_Loss_Run run = Run_Gas_Loss(s, gas, dialogue);
    ASSERT_TRUE(run.Done()) << hole << ": " << run.message;
    EXPECT_NEAR(Value(run, gas_loss::Break_Pressure), 100, 0.0005) << hole;
    double qh = 0, d = Text_To_Value(hole), p2 = run.Pa_Break, e = 1;
    Calc_Puncture_Flow("Q", qh, d, 100 + run.Pa_Break, p2, 519.67, 14.73, 519.67, 0.6, 1.3, e);
    EXPECT_NEAR(Value(run, gas_loss::Supply1_Flow), qh, std::max(0.001, qh * 1e-4)) << hole;
  }
}

TEST(Scan_Search, PoliciesOfTheTwoSearches) {
  // Pressure search: single precision, the last pass sampled through: a target no sample can
  // meet ends at the pass limit having tried 11 samples in each of its passes.
  Scan_Policy p;
  p.hi = 100;
  p.single = true;
  p.sample_through_last_pass = true;
  p.pass_limit = 3;
  int trials = 0;
  Scan_Result r = Scan_Search(p, [&](double x, double) {
    ++trials;
    return x >= 50 ? Scan_Trial::Over : Scan_Trial::Next;
  });
  EXPECT_EQ(r.end, Scan_End::Pass_Limit);
  EXPECT_EQ(r.passes, 3);
  EXPECT_EQ(trials, 6 + 11 + 11);  // 0..50, then 40..50 twice, the last pass to its end

  // Flow search: zero skipped, the low end floored at 0, a step below the end step ends it.
  Scan_Policy q;
  q.hi = 1000;
  q.skip_zero = true;
  q.floor_at_zero = true;
  q.end_step = 0.5f;
  std::vector<double> seen;
  r = Scan_Search(q, [&](double x, double) {
    seen.push_back(x);
    return x > 0.3 ? Scan_Trial::Over : Scan_Trial::Next;
  });
  EXPECT_EQ(seen.front(), 100);  // no trial at 0
  EXPECT_EQ(r.end, Scan_End::Step_End);
  EXPECT_GT(r.x, 0.3);
  EXPECT_LT(r.x, 1);

  // A pass whose trials all fail is a failed search; one with no crossing finds nothing.
  r = Scan_Search(q, [](double, double) { return Scan_Trial::Failed; });
  EXPECT_EQ(r.end, Scan_End::Failed);
  r = Scan_Search(q, [](double, double) { return Scan_Trial::Next; });
  EXPECT_EQ(r.end, Scan_End::No_Crossing);
}

}  // namespace
}  // namespace kx
