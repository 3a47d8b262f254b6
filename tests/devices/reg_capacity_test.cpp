// The regulator capacity dispatcher and its equation models.
#include <gtest/gtest.h>

#include <cmath>

#include "common/engineering.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/reg_models.h"
#include "device_fixture.h"

namespace kx {
namespace {

using test::Device_Tables;
using test::Reg_Call;
using test::Reg_Row;
using test::Relief_Row;

int Solve(Reg_Call& c) { return test::Solve_Reg(c); }

// American at its own standard conditions (14.7 psia, 520 R) and gravity 1, so that the flow is
// Cg times the square-root term.
Reg_Call American_Call(int index, float p2) {
  Reg_Call c;
  c.index = index;
  c.pb = 14.7f;
  c.tb = 520;
  c.g = 1;
  c.p2 = p2;
  return c;
}

// A device's minimum differential, the one rule every device and station calculation takes it
// by: the record's value in its own pressure unit, for either kind, or none while the run's
// switch ignores it.
TEST(RegCapacity, MinimumDifferentialOfARecordOrNoneWhenTheRunIgnoresIt) {
  Reg_Record reg = Reg_Row("R", 4);
  reg.min_differential = 5;
  Relief_Record relief = Relief_Row("V", 1);
  relief.min_differential = 5;
  relief.p_units.Set_Plain("kPa");
  Run_Switches run;
  EXPECT_FLOAT_EQ(Min_Differential(reg, run), 5);
  EXPECT_NEAR(Min_Differential(relief, run), 0.725f, 0.001f);
  run.ignore_min_differential = true;
  EXPECT_EQ(Min_Differential(reg, run), 0);
  EXPECT_EQ(Min_Differential(relief, run), 0);
}

TEST(RegCapacity, AmericanCriticalRatioAndOverCapacity) {
  Device_Tables tables;
  const int row = tables.Add(Reg_Row("AMERICAN 1", 4));
  struct Case {
    float p2;
    int mode;
    double flow;
  } cases[] = {
      {60, 1, 100 * std::sqrt(60.0 * 40)},      // ratio 1.667
      {52.7f, 2, 100 * 0.5 * 100},              // ratio 1.898: critical
      {52.9f, 1, 100 * std::sqrt(52.9 * 47.1)},  // ratio 1.890: still sub-critical
  };
  for (const Case& k : cases) {
    Reg_Call c = American_Call(row, k.p2);
    EXPECT_EQ(Solve(c), Calc_Done);
    EXPECT_EQ(c.mode, k.mode) << k.p2;
    EXPECT_NEAR(c.q, k.flow, k.flow * 1e-6) << k.p2;
  }
  Reg_Call over = American_Call(row, 60);
  over.key = "P2";
  over.q = 100 * 0.5 * 100 + 10;
  EXPECT_EQ(Solve(over), Calc_Done);
  EXPECT_EQ(over.p2, 0);
  EXPECT_EQ(over.mode, Flow_Over_Capacity);

  // "P1" whose differential falls short of the minimum differential keeps it.
  Reg_Call small = American_Call(row, 60);
  small.key = "P1";
  small.q = 100 * std::sqrt(60.0 * 2);
  tables.Reg(row).min_differential = 5;
  EXPECT_EQ(Solve(small), Calc_Done);
  EXPECT_FLOAT_EQ(small.p1, 65);
}

TEST(RegCapacity, InputChecksInOrder) {
  Device_Tables tables;
  const int row = tables.Add(Reg_Row("AMERICAN 1", 4));
  tables.Reg(row).min_differential = 5;
  auto result = [&](auto change) {
    Reg_Call c = American_Call(row, 60);
    change(c);
    return Solve(c);
  };
  // Index 0 comes first, whatever else is wrong; a row past the table is no device either.
  EXPECT_EQ(result([](Reg_Call& c) { c.index = 0, c.vf = -1, c.t = 0; }), Calc_No_Device);
  EXPECT_EQ(result([&](Reg_Call& c) { c.index = row + 1; }), Calc_No_Device);
  EXPECT_EQ(result([](Reg_Call& c) { c.vf = 0; }), Calc_Bad_Valve_Factor);
  EXPECT_EQ(result([](Reg_Call& c) { c.vf = 0, c.key = "CG", c.q = 1000; }), Calc_Done);
  EXPECT_EQ(result([](Reg_Call& c) { c.q = -1, c.key = "P2"; }), Calc_Bad_Flow);
  EXPECT_EQ(result([](Reg_Call& c) { c.q = -1; }), Calc_Done);
  EXPECT_EQ(result([](Reg_Call& c) { c.p1 = 0; }), Calc_Bad_Pressure);
  for (const char* key : {"CG", "Q"})
    EXPECT_EQ(result([&](Reg_Call& c) { c.key = key, c.q = 1000, c.p2 = 120; }), Calc_Bad_Pressure) << key;
  for (const char* key : {"P1", "P2"})
    EXPECT_EQ(result([&](Reg_Call& c) { c.key = key, c.q = 1000, c.p2 = 120; }), Calc_Done) << key;
  EXPECT_EQ(result([](Reg_Call& c) { c.t = 0; }), Calc_Bad_Temperature);
  // Base conditions and the atmosphere are absolute: at or below 0 they are refused, not
  // answered with a negative flow.
  EXPECT_EQ(result([](Reg_Call& c) { c.pb = -1; }), Calc_Bad_Pressure);
  EXPECT_EQ(result([](Reg_Call& c) { c.pb = 0; }), Calc_Bad_Pressure);
  EXPECT_EQ(result([](Reg_Call& c) { c.patm = -1; }), Calc_Bad_Pressure);
  EXPECT_EQ(result([](Reg_Call& c) { c.tb = -1; }), Calc_Bad_Temperature);
  // The minimum differential: 2 psi against 5, also in another pressure unit (5 kPa = 0.725 psi).
  EXPECT_EQ(result([](Reg_Call& c) { c.p2 = 98; }), Calc_Below_Min_Diff);
  EXPECT_EQ(result([](Reg_Call& c) { c.p2 = 98, c.ignore = 1; }), Calc_Done);
  tables.Reg(row).p_units.Set_Plain("kPa");
  EXPECT_EQ(result([](Reg_Call& c) { c.p2 = 99.2f; }), Calc_Done);
  EXPECT_EQ(result([](Reg_Call& c) { c.p2 = 99.5f, c.p1 = 100.2f; }), Calc_Below_Min_Diff);

  // A relief valve never gets -6, even below its minimum differential.
  Relief_Record relief = Relief_Row("RELIEF", 1);
  relief.min_differential = 5;
  const int rv = tables.Add(relief);
  Reg_Call c = American_Call(rv, 98);
  c.kind = Device_Relief;
  EXPECT_EQ(Solve(c), Calc_Done);
}

TEST(RegCapacity, CodeWithoutModelIsNotCalculated) {
  Device_Tables tables;
  for (int code : {12, 13, 14, 19, 99}) {
    const int row = tables.Add(Reg_Row("NONE", code));
    Reg_Call c = American_Call(row, 60);
    c.q = 1234;
    EXPECT_EQ(Solve(c), Calc_Not_Done) << code;
    EXPECT_EQ(c.q, 1234);
    EXPECT_EQ(c.mode, -99);
  }
  // Relief codes that no regulator equation serves.
  for (int code : {4, 9, 10, 11, 15, 16, 18}) {
    const int row = tables.Add(Relief_Row("RLF", code));
    Reg_Call c = American_Call(row, 60);
    c.kind = Device_Relief;
    EXPECT_EQ(Solve(c), Calc_Not_Done) << code;
    EXPECT_EQ(c.q, 0);
  }
}

// One row per equation code, each solved for the flow and then back for the valve factor and
// both pressures: the inputs come back within the model's search tolerance.
TEST(RegCapacity, EveryModelSolvesBack) {
  Device_Tables tables;
  // A pressure search ends within about one step of its last pass but one (0.1 psi).
  struct Model {
    int code;
    const char* name;
    float p1;
    float p2;
  } models[] = {
      {0, "FISHER", 35, 0},   {1, "ROCKWELL", 0, 0},       {2, "EQUIMETER", 0, 0},
      {3, "AFV", 0.7f, 0},    {4, "AMERICAN", 0, 0},       {5, "ISA", 0.7f, 0},
      {6, "GROVE 3N300", 0.7f, 0}, {7, "MOONEY", 34, 0},   {8, "GROVE80", 0.7f, 10},
      {10, "PIETRO", 106, 0}, {11, "UNIVERSAL", 35, 0},    {15, "MOKVELD", 0.9f, 0},
      {16, "ITRON", 0, 0},    {17, "GROVE 2N300", 0.7f, 0}, {18, "DONKIN", 106, 0},
  };
  for (const Model& m : models) {
    SCOPED_TRACE(m.name);
    const int row = tables.Add(Reg_Row(m.name, m.code, m.p1, m.p2));
    Reg_Call q;
    q.index = row;
    ASSERT_EQ(Solve(q), Calc_Done);
    ASSERT_GT(q.q, 0);
    const double flow = q.q;

    Reg_Call cg = q;
    cg.key = "CG";
    cg.vf = 0;
    ASSERT_EQ(Solve(cg), Calc_Done);
    EXPECT_NEAR(cg.vf, 100, 1e-3);

    Reg_Call p1 = q;
    p1.key = "P1";
    p1.p1 = 0;
    ASSERT_EQ(Solve(p1), Calc_Done);
    EXPECT_NEAR(p1.p1, 100, 0.1);

    Reg_Call p2 = q;
    p2.key = "P2";
    p2.p2 = 0;
    ASSERT_EQ(Solve(p2), Calc_Done);
    EXPECT_NEAR(p2.p2, 80, 0.1);
    EXPECT_NE(p2.mode, Flow_Over_Capacity);
    EXPECT_EQ(q.q, flow);
  }
}

TEST(RegCapacity, IsaCriticalFlowConstants) {
  Device_Tables tables;
  const int row = tables.Add(Reg_Row("ISA", 5, 0.8f));
  // Drop ratio 0.9 above xc = 0.8 (k = 1.4): the critical flow is 1360 x 0.667 Cv ..., in
  // "CG" as in "Q", so the valve factor solved gives its flow back.
  Reg_Call cg;
  cg.index = row;
  cg.key = "CG";
  cg.k = 1.4f;
  cg.p2 = 10;
  cg.q = 100000;
  ASSERT_EQ(Solve(cg), Calc_Done);
  EXPECT_EQ(cg.mode, Flow_Critical);
  Reg_Call q = cg;
  q.key = "Q";
  ASSERT_EQ(Solve(q), Calc_Done);
  EXPECT_NEAR(q.q / 100000, 1, 1e-6);
  const double r = std::pow(0.6 * 519.67, -0.5);
  const double s = (519.67 / 520) * (14.73 / 14.73);
  EXPECT_NEAR(q.q, 1360 * 0.667 * cg.vf * r * 100 * std::sqrt(0.8) * s, 0.5);

  // Exactly at the ratio 0.8 both take the flow as sub-critical (critical above xc).
  Reg_Call at = cg;
  at.p2 = 20;
  ASSERT_EQ(Solve(at), Calc_Done);
  EXPECT_EQ(at.mode, Flow_Subcritical);
  at.key = "Q";
  ASSERT_EQ(Solve(at), Calc_Done);
  EXPECT_EQ(at.mode, Flow_Subcritical);
  EXPECT_NEAR(at.q / 100000, 1, 1e-6);
}

TEST(RegCapacity, SineLawLimits) {
  Device_Tables tables;
  // Mooney: a flow whose sine is exactly 1 (the critical capacity Gt Cv P1) passes at the
  // critical outlet pressure 0.36 P1; a flow above it at none.
  const int mooney = tables.Add(Reg_Row("MOONEY", 7, 34));
  Reg_Call m;
  m.index = mooney;
  m.key = "P2";
  m.pb = 14.7f;
  m.tb = 520;
  m.g = 1;
  m.t = 520;
  m.q = 100.0 * 100;
  ASSERT_EQ(Solve(m), Calc_Done);
  EXPECT_FLOAT_EQ(m.p2, 36);
  EXPECT_EQ(m.mode, Flow_Critical);
  Reg_Call over = m;
  over.q = 100.0 * 100 * 1.001;
  ASSERT_EQ(Solve(over), Calc_Done);
  EXPECT_EQ(over.p2, 0);
  EXPECT_EQ(over.mode, Flow_Over_Capacity);
  m.p2 = 80;

  // Pietro Fiorentini: 2 P2 equal to P1 is critical.
  const int pietro = tables.Add(Reg_Row("PIETRO", 10, 106));
  Reg_Call p;
  p.index = pietro;
  p.p2 = 50;
  ASSERT_EQ(Solve(p), Calc_Done);
  EXPECT_EQ(p.mode, Flow_Critical);

  // Fisher "P2" at most 0.5 above the critical maximum is worked as the maximum; more is mode 4.
  const int fisher = tables.Add(Reg_Row("FISHER", 0, 35));
  Reg_Call f = m;
  f.index = fisher;
  f.q = 100.0 * 100 + 0.4;
  ASSERT_EQ(Solve(f), Calc_Done);
  EXPECT_FLOAT_EQ(f.p2, 50);
  EXPECT_EQ(f.mode, Flow_Critical);
  f.q = 100.0 * 100 + 0.6;
  f.p2 = 80;
  ASSERT_EQ(Solve(f), Calc_Done);
  EXPECT_EQ(f.p2, 0);
  EXPECT_EQ(f.mode, Flow_Over_Critical_Max);

  // Universal: Kk within 0.1 percent of 1 at k = 1.4, so at its standard conditions the
  // critical flow is about C1 Cv sqrt(520 / (G T)) P1.
  const int universal = tables.Add(Reg_Row("UNIVERSAL", 11, 35));
  Reg_Call u = m;
  u.index = universal;
  u.key = "Q";
  u.k = 1.4f;
  u.p2 = 10;
  ASSERT_EQ(Solve(u), Calc_Done);
  EXPECT_EQ(u.mode, Flow_Critical);
  EXPECT_NEAR(u.q / (35.0 * 100 * 100), 1, 0.001);
}

TEST(RegCapacity, MokveldAndItron) {
  Device_Tables tables;
  // Mokveld: y held at 1.5 gives Y = 1.5 - 0.148 x 3.375 = 1.0005; no flow status, Z = 1.
  const int mokveld = tables.Add(Reg_Row("MOKVELD", 15, 0.9f));
  Reg_Call m;
  m.index = mokveld;
  m.pb = 14.69f;
  m.tb = 518.67f;
  m.g = 1;
  m.t = 520;
  m.z = 0.8f;
  m.p2 = 10;
  ASSERT_EQ(Solve(m), Calc_Done);
  EXPECT_EQ(m.mode, Flow_Not_Calculated);
  EXPECT_EQ(m.z, 1);
  EXPECT_NEAR(m.q, 1.0005 * 832.9 * 0.9 / std::sqrt(520.0) * 100 * 100, 0.05);

  // Itron at 14.7 psia and 520 R: S = 1, and the flowing temperature plays no part.
  const int itron = tables.Add(Reg_Row("ITRON", 16));
  Reg_Call i;
  i.index = itron;
  i.pb = 14.7f;
  i.tb = 520;
  ASSERT_EQ(Solve(i), Calc_Done);
  EXPECT_NEAR(i.q, 100 * std::sqrt(20.0 * 80), 1e-3);
  Reg_Call hot = i;
  hot.t = 700;
  ASSERT_EQ(Solve(hot), Calc_Done);
  EXPECT_EQ(hot.q, i.q);
}

TEST(RegCapacity, ArithmeticFaultsReachTheCaller) {
  Device_Tables tables;
  // Fisher "CG" without a drop, Mooney with C1 = 0, Universal at k = 1: calculation errors.
  Reg_Call c;
  c.key = "CG";
  c.q = 1000;
  c.p2 = 100;
  c.index = tables.Add(Reg_Row("FISHER", 0, 35));
  EXPECT_THROW(Solve(c), Engineering_Fault);
  Reg_Call m;
  m.index = tables.Add(Reg_Row("MOONEY", 7, 0));
  EXPECT_THROW(Solve(m), Engineering_Fault);
  Reg_Call u;
  u.k = 1;
  u.index = tables.Add(Reg_Row("UNIVERSAL", 11, 35));
  EXPECT_THROW(Solve(u), Engineering_Fault);
}

TEST(RegCapacity, SearchesLowerTheBusyPointer) {
  Device_Tables tables;
  std::vector<int> calls;
  Set_Capacity_Busy_Callback([&](int code) { calls.push_back(code); });
  Reg_Call c;
  c.key = "P1";
  c.q = 50000;
  c.index = tables.Add(Reg_Row("MOKVELD", 15, 0.9f));
  ASSERT_EQ(Solve(c), Calc_Done);
  ASSERT_EQ(calls, (std::vector<int>{-1, 0}));
  // Also when a fault ends the search.
  calls.clear();
  c.key = "P2";
  tables.Reg(c.index).control_p1 = 0;  // the first trial divides by Cf = 0
  EXPECT_THROW(Solve(c), Engineering_Fault);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), 0);
  Set_Capacity_Busy_Callback(nullptr);
}

}  // namespace
}  // namespace kx
