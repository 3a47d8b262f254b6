// Pipe-flow equations: published check values, the solve-back of every unknown, the sonic
// limits, the rejected inputs and the no-solution cases.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "common/globals.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {
namespace {


// Crane Technical Paper 410, example 7-18: NPS 14 Schedule 20, 100 miles, 1300 psia in,
// 300 psia out, 40 F, 75 % methane, 21 % ethane, 4 % propane, no compressibility correction,
// base 14.7 psia and 60 F.
Pipe_Flow_Args Crane_Case(int code, double efficiency) {
  Pipe_Flow_Args a;
  a.Eq_Code = code;
  a.Unknown = "Q";
  a.D = 13.376;
  a.L = 100 * 5280.0;
  a.E = efficiency;
  a.P1 = 1300;
  a.P2 = 300;
  a.Pb = 14.7;
  a.Tb = 519.67;
  a.T = 499.67;
  a.G = (0.75 * 16.043 + 0.21 * 30.070 + 0.04 * 44.097) / 28.9625;
  a.Z = 1;
  return a;
}

TEST(PipeFlowPublished, CraneExampleWeymouthAndPanhandleA) {
  struct Row {
    int code;
    double efficiency;
    double mmscfd;
  };
  for (Row row : {Row{4, 1.0, 105.1}, Row{6, 0.92, 128.2}}) {
    Pipe_Flow_Args a = Crane_Case(row.code, row.efficiency);
    ASSERT_EQ(Calc_Pipe_Flow(a), 0);
    EXPECT_NEAR(a.Q * 24 / 1e6, row.mmscfd, row.mmscfd * 0.01) << "code " << row.code;
  }
}

// The same equations as published in miles and standard cubic feet per day (E. S. Menon, Gas
// Pipeline Hydraulics, 2005, chapter 2): Q = K E (Tb/Pb)^a ((P1^2 - P2^2)/(G^b T L Z))^n D^m.
TEST(PipeFlowPublished, MatchesTheMilesAndDayFormsOfTheTextbook) {
  struct Row {
    int code;
    double k, a, b, n, m;
    double factor;  // transmission factor, 1 when the form has none
  };
  const double d = 10.02, r = 0.0007;
  const double aga_f = 4 * std::log10(3.7 * d / r);
  const double spitz_f = 1 / std::sqrt(1 + 3.6 / d + 0.03 * d);
  for (Row row : {Row{4, 433.5, 1, 1, 0.5, 2.667, 1}, Row{6, 435.87, 1.0788, 0.8539, 0.5394, 2.6182, 1},
                  Row{7, 737, 1.02, 0.961, 0.51, 2.53, 1}, Row{10, 38.77, 1, 1, 0.5, 2.5, aga_f},
                  Row{3, 729.6087, 1, 1, 0.5, 2.5, spitz_f}}) {
    Pipe_Flow_Args a;
    a.Eq_Code = row.code;
    a.Unknown = "Q";
    a.D = d;
    a.R = r;
    a.L = 25 * 5280.0;
    a.E = 0.95;
    a.P1 = 900;
    a.P2 = 600;
    a.Patm_In = a.Patm_Out = 14.7;
    a.Pb = 14.73;
    a.Tb = 519.67;
    a.T = 529.67;
    a.G = 0.6;
    a.Z = 0.9;
    ASSERT_EQ(Calc_Pipe_Flow(a), 0);
    const double p1 = 914.7, p2 = 614.7;
    const double scfd = row.k * 0.95 * row.factor * std::pow(a.Tb / a.Pb, row.a) *
                        std::pow((p1 * p1 - p2 * p2) / (std::pow(0.6, row.b) * a.T * 25 * 0.9), row.n) *
                        std::pow(d, row.m);
    // Panhandle A's published pressure exponent is rounded to 0.5394; allow for it.
    EXPECT_NEAR(a.Q * 24, scfd, scfd * 0.006) << "code " << row.code;
  }
}

TEST(PipeFlowEquations, ListsHoldTheirCodesInOrder) {
  EXPECT_EQ(Flow_Eq_List_Order(false).size(), 23u);
  EXPECT_EQ(Flow_Eq_List_Order(true).size(), 26u);
  for (int code : Flow_Eq_List_Order(true)) {
    const Flow_Eq_Info* e = Find_Flow_Eq(code);
    ASSERT_NE(e, nullptr);
    EXPECT_STRNE(e->Long_Name, "");
  }
  for (int code : {20, 21, 22}) EXPECT_STREQ(Find_Flow_Eq(code)->Short_Name, "");
  ASSERT_NE(Find_Flow_Eq(23), nullptr);  // solvable although no list offers it
  for (int code : {0, 5, 11, 12, 24, 25, 26, 28, 29, 30, 35, 36, 39}) EXPECT_EQ(Find_Flow_Eq(code), nullptr);
}

TEST(PipeFlowFactors, LawsAndReynoldsNumbers) {
  double r = 0;
  EXPECT_NEAR(Calc_Trans_Factor(10, 0.6, 1000, 14.73, 6.9e-6, 6, 519.67, r, 14), 37.385, 0.001);
  EXPECT_EQ(r, 1e-8);
  r = 0.0006;
  EXPECT_NEAR(Calc_Trans_Factor(16, 0, 0, 0, 0, 1, 0, r, 1), 9.893589, 1e-6);
  EXPECT_NEAR(Calc_Trans_Factor(2, 0, 0, 0, 0, 6, 0, r, 1), 0.7495, 0.0001);
  EXPECT_NEAR(Calc_Trans_Factor(3, 0, 0, 0, 0, 6, 0, r, 1), 0.7495, 0.0001);
  EXPECT_EQ(Calc_Trans_Factor(4, 0.6, 1e6, 14.73, 6.9e-6, 6, 519.67, r, 14), 1);
  EXPECT_NEAR(Calc_Trans_Factor(13, 0, 0, 0, 0, 9, 0, r, 1), 1.1, 1e-9);

  EXPECT_NEAR(Calc_Reynolds(0.6, 10000, 14.73, 0.0000069, 2, 519.67), 141232, 10);
  EXPECT_EQ(Calc_Reynolds(0.6, 10000, 14.73, 0, 2, 519.67), 0);
  const double re = 141232;
  EXPECT_NEAR(Calc_Reynolds_Q(0.6, re, 14.73, 0.0000069, 2, 519.67), 10000, 0.1);
  EXPECT_NEAR(Calc_Reynolds_D(0.6, re, 14.73, 0.0000069, 10000, 519.67), 2, 1e-4);
  EXPECT_EQ(Calc_Turb_Reynolds(2, 0), 0);

  // Colebrook: laminar at Re 2000 exactly, iterated above. Flow for a Reynolds number of 2000
  // and 2000.5 through a 2 in pipe.
  const double q2000 = Calc_Reynolds_Q(0.6, 2000, 14.73, 0.0000069, 2, 519.67);
  EXPECT_NEAR(Calc_Trans_Factor(14, 0.6, q2000, 14.73, 0.0000069, 2, 519.67, r, 14), std::sqrt(2000.0) / 4, 1e-3);
  const double q_above = Calc_Reynolds_Q(0.6, 2000.5, 14.73, 0.0000069, 2, 519.67);
  EXPECT_GT(std::fabs(Calc_Trans_Factor(14, 0.6, q_above, 14.73, 0.0000069, 2, 519.67, r, 14) -
                      std::sqrt(2000.5) / 4),
            0.01);
  // The smooth-pipe law of the partially turbulent equation: F = 4 log10(Re / F) - 0.6.
  const double f9 = Calc_Trans_Factor(9, 0.6, 1e6, 14.73, 6.9e-6, 6, 519.67, r, 14);
  EXPECT_NEAR(f9, 4 * std::log10(Calc_Reynolds(0.6, 1e6, 14.73, 6.9e-6, 6, 519.67) / f9) - 0.6, 0.001);
}

// A case each family can solve without reaching the sonic velocity.
Pipe_Flow_Args Base_Case(int code) {
  Pipe_Flow_Args a;
  a.Eq_Code = code;
  a.D = code == 20 ? 1.0 : 4.026;
  a.L = 1000;
  a.E = 0.95;
  a.R = 0.0018;
  a.Pb = 14.73;
  a.Tb = 519.67;
  a.T = 519.67;
  a.G = 0.6;
  a.Visc = 0.0000069;
  a.K = 1.3;
  a.Patm_In = a.Patm_Out = 14.7;
  a.Z = 0.95;
  const Flow_Eq_Info* e = Find_Flow_Eq(code);
  if (e->Family == Flow_Family::High_Pressure) {
    a.P1 = 100;
    a.P2 = 80;
    a.Elev_Out = 30;
  } else {
    a.P1 = 0.5;
    a.P2 = 0.2;
  }
  return a;
}

double Field(const Pipe_Flow_Args& a, const std::string& u) {
  if (u == "D") return a.D;
  if (u == "L") return a.L;
  if (u == "E") return a.E;
  if (u == "R") return a.R;
  if (u == "P1") return a.P1;
  return a.P2;
}

void Set_Field(Pipe_Flow_Args& a, const std::string& u, double v) {
  if (u == "D") a.D = v;
  else if (u == "L") a.L = v;
  else if (u == "E") a.E = v;
  else if (u == "R") a.R = v;
  else if (u == "P1") a.P1 = v;
  else a.P2 = v;
}

TEST(PipeFlowSolveBack, EveryEquationRecoversEachInputFromItsFlow) {
  for (const Flow_Eq_Info& eq : Flow_Eq_Table()) {
    Pipe_Flow_Args flow = Base_Case(eq.Code);
    flow.Unknown = "Q";
    ASSERT_EQ(Calc_Pipe_Flow(flow), 0) << eq.Code;
    ASSERT_GT(flow.Q, 0) << eq.Code;
    ASSERT_LT(flow.Q, No_Solution) << eq.Code;
    std::vector<std::string> unknowns = {"L", "E", "P1", "P2"};
    if (eq.Family != Flow_Family::Tubing) unknowns.push_back("D");
    if (eq.Code == 10 || eq.Code == 14 || eq.Code == 34) unknowns.push_back("R");
    for (const std::string& u : unknowns) {
      Pipe_Flow_Args back = flow;
      back.Unknown = u;
      const double expected = Field(flow, u);
      Set_Field(back, u, expected * 1.7 + 0.3);  // a wrong start value the solve must replace
      ASSERT_EQ(Calc_Pipe_Flow(back), 0) << eq.Code << " " << u;
      // Iterated factors converge on a flow within half a cubic foot an hour and a diameter
      // within a thousandth of an inch; the roughness is weakly tied to the flow.
      const double tol = u == "R" ? 0.05 * expected : std::max(2e-3 * std::fabs(expected), 1e-4);
      EXPECT_NEAR(Field(back, u), expected, tol) << "code " << eq.Code << " unknown " << u;
    }
  }
}

// A flow solve answers to the bit as it does alone whether the pressure term of its own inputs
// was worked out ahead or that of others (another inlet pressure, another compressibility on a
// sloped line, a level line of the same pressures), the last two kept.
TEST(PipeFlowSolveBack, APrimedSolveAnswersAsOneNotPrimed) {
  for (const Flow_Eq_Info& eq : Flow_Eq_Table()) {
    Pipe_Flow_Args alone = Base_Case(eq.Code);
    alone.Unknown = "Q";
    const int rc = Calc_Pipe_Flow(alone);
    Pipe_Flow_Args other_p1 = Base_Case(eq.Code), other_z = Base_Case(eq.Code), level = Base_Case(eq.Code);
    other_p1.P1 = 120;
    other_z.Z = 0.8;
    level.Elev_Out = level.Elev_In;
    for (const auto& primes : {std::vector<Pipe_Flow_Args>{Base_Case(eq.Code)}, {other_p1, other_z},
                               {level, other_p1}, {Base_Case(eq.Code), other_z}}) {
      for (Pipe_Flow_Args p : primes) {
        p.Unknown = "Q";
        Prime_Pipe_Flow(p);
      }
      Pipe_Flow_Args a = Base_Case(eq.Code);
      a.Unknown = "Q";
      EXPECT_EQ(Calc_Pipe_Flow(a), rc) << eq.Code;
      EXPECT_EQ(a.Q, alone.Q) << eq.Code;
      EXPECT_EQ(a.Velocity, alone.Velocity) << eq.Code;
      EXPECT_EQ(a.Choke, alone.Choke) << eq.Code;
    }
  }
}

TEST(PipeFlowSolveBack, UnknownTextIsComparedExactly) {
  for (const char* u : {"q", "Q ", ""}) {
    Pipe_Flow_Args a = Base_Case(4);
    a.Q = 1234;
    a.Unknown = u;
    ASSERT_EQ(Calc_Pipe_Flow(a), 0);
    EXPECT_EQ(a.Q, 1234);
    EXPECT_EQ(a.P1, 100);
    EXPECT_GT(a.Velocity, 0);  // the outlet velocity is still refreshed
  }
}

TEST(PipeFlowSolveBack, WeymouthWithoutElevationMatchesItsClosedForm) {
  Pipe_Flow_Args a = Base_Case(4);
  a.Elev_Out = 0;
  a.Unknown = "Q";
  ASSERT_EQ(Calc_Pipe_Flow(a), 0);
  const double p1 = 114.7, p2 = 94.7;
  const double q = 1312.5 * a.Tb / (a.Pb * std::sqrt(a.Z * a.T * a.G)) * a.E *
                   std::pow(a.D, static_cast<double>(2.667f)) * std::sqrt((p1 * p1 - p2 * p2) / a.L);
  EXPECT_NEAR(a.Q, q, q * 1e-6);
}

// The diameter and pressure exponents are single-precision values in both families; an
// optimiser that dropped the single rounding moved flows in the eighth digit.
TEST(PipeFlowSolveBack, ExponentsAreSinglesInBothFamilies) {
  const double m4 = 2.667f, m18 = 2.725f, n18 = 0.575f;
  Pipe_Flow_Args w = Base_Case(4);
  w.Elev_Out = 0;
  w.Unknown = "Q";
  ASSERT_EQ(Calc_Pipe_Flow(w), 0);
  const double p1 = 114.7, p2 = 94.7;
  const double qw = 1312.5 * w.Tb / (w.Pb * std::sqrt(w.Z * w.T * w.G)) * w.E * std::pow(w.D, m4) *
                    std::sqrt((p1 * p1 - p2 * p2) / w.L);
  EXPECT_NEAR(w.Q, qw, qw * 1e-13);
  Pipe_Flow_Args m = Base_Case(18);
  m.Unknown = "Q";
  ASSERT_EQ(Calc_Pipe_Flow(m), 0);
  const double pam = (2.0 / 3.0) * (14.7 + 14.7 - 14.7 * 14.7 / (14.7 + 14.7));
  const double c = 735.4 * m.Tb * std::pow(pam, n18) /
                   (m.Pb * std::pow(m.Visc, 0.15) * std::pow(m.G, 0.425) * std::pow(m.T, n18));
  const double qm = c * m.E * std::pow(m.D, m18) * std::pow((0.5 - 0.2) / m.L, n18);
  EXPECT_NEAR(m.Q, qm, qm * 1e-13);
}

TEST(PipeFlowFaults, OutletAboveInletAfterElevationHasNoForwardFlow) {
  // 1000 ft of climb at these pressures raises the outlet's corrected pressure above the inlet.
  for (const char* u : {"Q", "D", "E", "L"}) {
    Pipe_Flow_Args a = Base_Case(4);
    a.Q = 50000;
    a.P1 = 81;
    a.P2 = 80;
    a.Elev_Out = 1000;
    a.L = 2000;
    a.Unknown = u;
    ASSERT_EQ(Calc_Pipe_Flow(a), 0);
    EXPECT_EQ(std::string(u) == "Q" ? a.Q : Field(a, u), No_Solution) << u;
  }
}

TEST(PipeFlowFaults, NegativeDropGivesNoSolutionNeverANumber) {
  // Low-pressure family with the outlet above the inlet: the fractional power of a negative
  // difference has no value.
  for (int code : {2, 16, 18, 22, 27, 32, 34, 37, 20}) {
    for (const char* u : {"Q", "L", "E"}) {
      Pipe_Flow_Args a = Base_Case(code);
      a.Q = 500;
      a.P1 = 0.2;
      a.P2 = 0.5;
      a.Unknown = u;
      ASSERT_EQ(Calc_Pipe_Flow(a), 0);
      const double v = std::string(u) == "Q" ? a.Q : Field(a, u);
      EXPECT_EQ(v, No_Solution) << code << " " << u;
      EXPECT_TRUE(std::isfinite(a.Velocity));
    }
  }
}

TEST(PipeFlowFaults, ImpossibleInputsAreRefused) {
  // Each of these used to give a number with success: Weymouth with -100 psig in and 10 psig
  // out squared the negative absolute inlet pressure into a flow of 360,000 cfh; a negative
  // roughness or a zero viscosity reached the logarithm's huge stand-in (3e38).
  struct Row {
    const char* what;
    int code;
    const char* unknown;
    void (*set)(Pipe_Flow_Args&);
  };
  const Row rows[] = {
      {"negative absolute inlet", 4, "Q", [](Pipe_Flow_Args& a) { a.P1 = -100, a.P2 = 10; }},
      {"negative absolute outlet", 4, "P1", [](Pipe_Flow_Args& a) { a.P2 = -20; }},
      {"negative roughness", 10, "Q", [](Pipe_Flow_Args& a) { a.R = -0.0018; }},
      {"negative roughness", 14, "D", [](Pipe_Flow_Args& a) { a.R = -0.0018; }},
      {"zero viscosity", 19, "Q", [](Pipe_Flow_Args& a) { a.Visc = 0; }},
      {"zero viscosity", 27, "Q", [](Pipe_Flow_Args& a) { a.Visc = 0; }},
      {"zero viscosity", 1, "P2", [](Pipe_Flow_Args& a) { a.Visc = 0; }},
      {"negative base pressure", 4, "Q", [](Pipe_Flow_Args& a) { a.Pb = -14.73; }},
      {"negative flow", 4, "E", [](Pipe_Flow_Args& a) { a.Q = -5000; }},
      {"negative flow", 4, "P2", [](Pipe_Flow_Args& a) { a.Q = -5000; }},
      {"negative flow", 16, "P2", [](Pipe_Flow_Args& a) { a.Q = -500; }},
      {"zero diameter", 4, "L", [](Pipe_Flow_Args& a) { a.D = 0; }},
      {"zero diameter", 27, "L", [](Pipe_Flow_Args& a) { a.D = 0; }},
  };
  for (const Row& row : rows) {
    Pipe_Flow_Args a = Base_Case(row.code);
    a.Q = 10000;
    a.Unknown = row.unknown;
    row.set(a);
    EXPECT_EQ(Calc_Pipe_Flow(a), -1) << row.what << ", code " << row.code << " " << row.unknown;
    const double solved = a.Unknown == "Q" ? a.Q : Field(a, a.Unknown);
    EXPECT_EQ(solved, No_Solution) << row.what << ", code " << row.code;
  }
  // A viscosity that the equation does not use, a roughness it does not use and a zero
  // flow are no fault.
  Pipe_Flow_Args weymouth = Base_Case(4);
  weymouth.Visc = 0;
  weymouth.R = -1;
  weymouth.Unknown = "Q";
  EXPECT_EQ(Calc_Pipe_Flow(weymouth), 0);
  EXPECT_LT(weymouth.Q, No_Solution);
  Pipe_Flow_Args still = Base_Case(4);
  still.Q = 0;
  still.Elev_Out = 0;
  still.Unknown = "P2";
  EXPECT_EQ(Calc_Pipe_Flow(still), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(still.P2), 100.0f);
}

// 2,000 random argument blocks, each of a working case with one argument spoiled (0, its
// negative, NaN, an infinity, 1e+300, 1e-300 or -1e-9): every success is an answer a pipe can
// have: finite, a size, length, efficiency or flow above zero, no negative roughness or
// absolute pressure, and, with gas flowing along a line that does not fall, no outlet
// pressure above the inlet's. (A spoiled block used to give, among others, a flow of
// -9.4e151 for code 37 with an inlet atmosphere of 1e300 and a base temperature of -1e-9.)
TEST(PipeFlowFaults, SpoiledArgumentBlocksNeverSucceedWithAnImpossibleAnswer) {
  std::mt19937 random(49);
  std::uniform_real_distribution<double> unit(0, 1);
  const std::vector<Flow_Eq_Info>& table = Flow_Eq_Table();
  const char* const unknowns[] = {"Q", "D", "L", "E", "P1", "P2", "R"};
  const double spoils[] = {0, -1, NAN, INFINITY, -INFINITY, 1e300, -1e300, 1e-300, -1e-9};
  int successes = 0;
  for (int block = 0; block < 2000; ++block) {
    Pipe_Flow_Args a;
    const Flow_Eq_Info& eq = table[random() % table.size()];
    a.Eq_Code = eq.Code;
    a.Unknown = unknowns[random() % 7];
    a.D = eq.Family == Flow_Family::Tubing ? 0.75 : 2 + 10 * unit(random);
    a.L = 100 + 5000 * unit(random);
    a.E = 0.9 + 0.1 * unit(random);
    a.R = 0.0006;
    a.Q = 1000 + 1e5 * unit(random);
    a.P1 = eq.Family == Flow_Family::Low_Pressure ? 0.25 : 50 + 500 * unit(random);
    a.P2 = a.P1 * 0.8;
    a.Patm_In = a.Patm_Out = 14.7;
    double* const fields[] = {&a.D,  &a.L,  &a.E, &a.R,    &a.Q,       &a.P1,       &a.P2, &a.Elev_In, &a.Elev_Out,
                              &a.Pb, &a.Tb, &a.T, &a.G,    &a.Visc,    &a.K,        &a.Patm_In, &a.Patm_Out, &a.Z};
    const size_t field = random() % std::size(fields);
    const double spoil = spoils[random() % std::size(spoils)];
    *fields[field] = spoil == -1 ? -*fields[field] : spoil;
    const std::string what = "code " + std::to_string(a.Eq_Code) + " solving " + a.Unknown + ", argument " +
                             std::to_string(field) + " = " + std::to_string(*fields[field]);
    if (Calc_Pipe_Flow(a) != 0) continue;
    const double p1 = a.P1 + a.Patm_In, p2 = a.P2 + a.Patm_Out;
    const std::string& u = a.Unknown;
    const double solved = u == "Q" ? a.Q : u == "P1" ? p1 : u == "P2" ? p2 : Field(a, u);
    if ((u == "P1" ? a.P1 : u == "P2" ? a.P2 : solved) == No_Solution) continue;  // "no solution" said so
    ++successes;
    ASSERT_TRUE(std::isfinite(solved)) << what;
    if (u == "R" || u == "P1" || u == "P2") {
      EXPECT_GE(solved, 0) << what;
    } else {
      EXPECT_GT(solved, 0) << what;
    }
    if (a.Q > 0 && a.Elev_Out >= a.Elev_In) {
      EXPECT_LE(p2, p1 * (1 + 1e-6)) << what;
    }
  }
  EXPECT_GT(successes, 500);
}

// The case solved again for another unknown, started from a wrong value; the value found.
double Solve_Back(Pipe_Flow_Args a, const std::string& u, double start) {
  a.Unknown = u;
  if (u == "Q") a.Q = start;
  else Set_Field(a, u, start);
  EXPECT_EQ(Calc_Pipe_Flow(a), 0) << a.Eq_Code << " " << u;
  return u == "Q" ? a.Q : Field(a, u);
}

// A 1 in line of 354.8 ft from 5 psig, solved for its flow.
Pipe_Flow_Args Small_Line(int code, double p2) {
  Pipe_Flow_Args a;
  a.Eq_Code = code;
  a.Unknown = "Q";
  a.D = 1;
  a.L = 354.8;
  a.P1 = 5;
  a.P2 = p2;
  a.Patm_In = a.Patm_Out = 14.73;
  a.G = 0.6;
  a.T = 519.67;
  a.Visc = 6.9e-6;
  a.R = 0.0018;
  return a;
}

// Colebrook-White (code 14) solving the flow of a small line near Re 2000 (1 in, 354.8 ft,
// 5 to 4.99 psig): with the laminar factor sqrt(Re)/4 the flow exceeds Re 2000, with the
// turbulent one it falls below, so the repeat cycled and stopped at 69.48 cfh, whose inlet
// pressure solved back was 4.99644. Darcy-Weisbach (code 34) shares the laws.
TEST(PipeFlowConvergence, FlowAtTheLaminarTurbulentSwitchIsTheJumpAndSaysSo) {
  for (int code : {14, 34}) {
    Pipe_Flow_Args a = Small_Line(code, 4.99);
    ASSERT_EQ(Calc_Pipe_Flow(a), 0) << code;
    EXPECT_EQ(a.Note, Solve_At_Factor_Jump) << code;
    EXPECT_NEAR(Calc_Reynolds(a.G, a.Q, a.Pb, a.Visc, a.D, a.Tb), 2000, 0.01) << code;
    // Just below the jump the laminar law needs less than the given drop, just above it the
    // turbulent law needs more: the given drop lies in the jump.
    Pipe_Flow_Args below = a, above = a;
    below.Q *= 1 - 1e-4;
    above.Q *= 1 + 1e-4;
    EXPECT_LT(Solve_Back(below, "P1", 0), 5 - 1e-3) << code;
    EXPECT_GT(Solve_Back(above, "P1", 0), 5 + 1e-4) << code;
    // The diameter for that flow and drop lies at the same jump.
    Pipe_Flow_Args d = a;
    d.Unknown = "D";
    d.D = 3;
    ASSERT_EQ(Calc_Pipe_Flow(d), 0);
    EXPECT_EQ(d.Note, Solve_At_Factor_Jump);
    EXPECT_NEAR(d.D, 1, 1e-5) << code;
  }
  // Away from the switch the same line converges on a flow that solves back exactly.
  for (int code : {9, 14, 19, 27, 31, 34}) {
    Pipe_Flow_Args a = Small_Line(code, 4.5);
    ASSERT_EQ(Calc_Pipe_Flow(a), 0) << code;
    EXPECT_EQ(a.Note, Solve_Settled) << code;
    EXPECT_NEAR(Solve_Back(a, "P1", 0), 5, 1e-5) << code;
  }
}

// IGE3 low pressure (code 27) on a tenth-of-an-inch line, 50 ft, 0.5 to 0.4 psig: a flow of
// about 1 cfh is within the absolute 0.5 cfh tolerance after one pass (5 % off), and the
// diameter solved back was 1.6 % off. The relative tolerance of 1e-6 governs such lines.
TEST(PipeFlowConvergence, SmallLinesAreSolvedToTheRelativeTolerance) {
  for (int code : {27, 14, 9, 34}) {
    Pipe_Flow_Args a = Base_Case(code);
    a.D = 0.1;
    a.L = 50;
    a.P1 = 0.5;
    a.P2 = 0.4;
    a.Elev_Out = 0;
    a.Unknown = "Q";
    ASSERT_EQ(Calc_Pipe_Flow(a), 0);
    EXPECT_NEAR(Solve_Back(a, "D", 1), 0.1, 0.1 * 1e-5) << code;
    EXPECT_NEAR(Solve_Back(a, "P2", 0), 0.4, 1e-5) << code;
  }
}

// Darcy-Weisbach builds its coefficient from the average pressure. On a large drop the repeat
// of the inlet-pressure solve swings about the answer: 100,000 cfh through 0.5 in over 500 ft
// into 10 psig stopped at 1271.8 psig, which carries 32,853 cfh. On a moderate drop the
// absolute 0.01 psi tolerance left the flow 7e-5 off.
TEST(PipeFlowConvergence, DarcyInletPressureCarriesTheFlowItWasSolvedFor) {
  for (double q : {1e3, 1e4, 1e5}) {
    Pipe_Flow_Args a;
    a.Eq_Code = 34;
    a.Unknown = "P1";
    a.D = 0.5;
    a.L = 500;
    a.Q = q;
    a.P2 = 10;
    a.Patm_In = a.Patm_Out = 14.73;
    ASSERT_EQ(Calc_Pipe_Flow(a), 0) << q;
    EXPECT_NEAR(Solve_Back(a, "Q", 0), q, q * 1e-6) << q;
  }
}

TEST(PipeFlowSonic, SolvedQuantitiesStopAtTheSonicVelocity) {
  // A short large drop drives the outlet past sonic; the run's switch limits the flow.
  Pipe_Flow_Args a = Base_Case(4);
  a.Sonic_Limit = true;
  a.Elev_Out = 0;
  a.D = 2;
  a.L = 50;
  a.P1 = 200;
  a.P2 = 0;
  const double vs = Pipe_Sonic_Velocity(a.K, a.T, a.G);
  Pipe_Flow_Args q = a;
  q.Unknown = "Q";
  ASSERT_EQ(Calc_Pipe_Flow(q), 0);
  EXPECT_LE(q.Velocity, vs + Tol_Velocity);
  EXPECT_GT(q.Choke, 0);  // the outlet pressure of the sonic point lies above the passed one
  // The sonic flow at its own outlet pressure moves at the sonic velocity.
  EXPECT_NEAR(Pipe_Gas_Velocity(q.Q, a.D, a.Pb, q.Choke + a.Patm_Out, a.T, a.Tb, a.Z, 1), vs, 0.05);

  Pipe_Flow_Args off_q = a;
  off_q.Sonic_Limit = false;
  off_q.Unknown = "Q";
  ASSERT_EQ(Calc_Pipe_Flow(off_q), 0);
  EXPECT_GT(off_q.Q, q.Q);
  EXPECT_GT(off_q.Velocity, vs);  // unlimited without the switch

  // Outlet pressure for a flow the pipe cannot carry: the flow actually carried is the sonic one.
  Pipe_Flow_Args p2 = a;
  p2.Unknown = "P2";
  p2.Q = off_q.Q;
  ASSERT_EQ(Calc_Pipe_Flow(p2), 0);
  EXPECT_LT(p2.Choke, off_q.Q);
  EXPECT_GT(p2.Choke, 0);
  EXPECT_LE(p2.Velocity, vs + 1e-6);

  // Inlet pressure: the flow used is the smaller sonic flow at the given outlet pressure.
  Pipe_Flow_Args p1 = a;
  p1.Unknown = "P1";
  p1.Q = off_q.Q;
  ASSERT_EQ(Calc_Pipe_Flow(p1), 0);
  EXPECT_NEAR(p1.Choke, Pipe_Flow_For_Velocity(vs, a.D, a.Pb, a.Patm_Out, a.T, a.Tb, a.Z, 1), 1e-6);
}

TEST(PipeFlowSonic, DiameterFloorsAreReportedInTheChokeValue) {
  for (int code : {4, 16}) {
    Pipe_Flow_Args a = Base_Case(code);
    a.Q = code == 4 ? 200000 : 2000;
    a.Unknown = "D";
    a.Velocity = 0;
    ASSERT_EQ(Calc_Pipe_Flow(a), 0);
    EXPECT_EQ(a.Choke, 0);
    const double dp_sized = a.D;

    Pipe_Flow_Args v = Base_Case(code);
    v.Q = a.Q;
    v.Unknown = "D";
    v.Velocity = a.Velocity / 4;  // a quarter of the velocity the pressure drop allows
    ASSERT_EQ(Calc_Pipe_Flow(v), 0);
    EXPECT_GT(v.D, dp_sized) << code;
    EXPECT_EQ(v.Choke, 1) << code;
  }
}

TEST(PipeFlowSonic, LowPressureDiameterWithoutLimitTakesTheSonicFloor) {
  // A large flow through a short low-pressure line: the drop allows a pipe so small that the
  // gas would leave faster than sound.
  Pipe_Flow_Args a = Base_Case(16);
  a.Unknown = "D";
  a.L = 1;
  a.P1 = 5;
  a.P2 = 0;
  a.Q = 2e6;
  a.Velocity = 0;
  Pipe_Flow_Args off = a;
  ASSERT_EQ(Calc_Pipe_Flow(off), 0);
  EXPECT_EQ(off.Choke, 0);
  a.Sonic_Limit = true;
  ASSERT_EQ(Calc_Pipe_Flow(a), 0);
  EXPECT_EQ(a.Choke, 1);
  EXPECT_GT(a.D, off.D);
  EXPECT_NEAR(a.Velocity, Pipe_Sonic_Velocity(a.K, a.T, a.G), 1e-6);
}

TEST(PipeFlowTubing, CoefficientsAndFlow) {
  double c = 0, x = 0;
  EXPECT_TRUE(Get_CSST_Coef(20, 0.375, c, x));
  EXPECT_EQ(c, 1.39087e-05);
  EXPECT_EQ(x, 2.1432497711);
  EXPECT_FALSE(Get_CSST_Coef(20, 0.376, c, x));
  EXPECT_FALSE(Get_CSST_Coef(4, 0.375, c, x));

  Pipe_Flow_Args a = Base_Case(20);
  a.Unknown = "Q";
  a.E = 1;
  a.L = 100;
  a.P1 = 0.5;
  a.P2 = 0;
  a.Pb = 14.73;
  a.G = 0.6;
  ASSERT_EQ(Calc_Pipe_Flow(a), 0);
  EXPECT_NEAR(a.Q, 676.8, 0.1);
  EXPECT_EQ(a.Choke, 0);

  for (const char* u : {"D", "R"}) {
    Pipe_Flow_Args r = Base_Case(20);
    r.Unknown = u;
    r.Velocity = 5;
    EXPECT_EQ(Calc_Pipe_Flow(r), -1) << u;
    EXPECT_EQ(r.Velocity, 0);
  }
  Pipe_Flow_Args size = Base_Case(20);
  size.Unknown = "Q";
  size.D = 0.376;
  EXPECT_EQ(Calc_Pipe_Flow(size), -1);
}

class Recording_Source : public Thermal_Source {
 public:
  explicit Recording_Source(bool answer) : answer_(answer) {}
  bool Get_T_Vars(Thermal_Inputs& inputs) override {
    ++calls;
    inputs.Method = 4;
    inputs.Ambient_F = 40;
    inputs.Coef[0] = 0.5;
    return answer_;
  }
  int calls = 0;

 private:
  bool answer_;
};

TEST(PipeFlowEntry, ThermalRequestAndRejectedCodes) {
  {
    Recording_Source source(true);
    Pipe_Flow_Args a = Base_Case(4);
    a.Unknown = "Q";
    a.Thermal = 1;
    a.Caller = &source;
    a.T_In = a.T_Out = 519.67;
    ASSERT_EQ(Calc_Pipe_Flow(a), 0);
    EXPECT_EQ(a.Thermal, 1);
    // Gas at 60 F in ground at 40 F over an overall coefficient: it cools towards 40 F.
    EXPECT_LT(a.T_Out, 519.67 - 0.5);
    EXPECT_GT(a.T_Out, 499.67 - 5);
  }
  {
    Recording_Source source(false);
    Pipe_Flow_Args a = Base_Case(4);
    a.Unknown = "Q";
    a.Thermal = 1;
    a.Caller = &source;
    a.T_In = a.T_Out = 519.67;
    ASSERT_EQ(Calc_Pipe_Flow(a), 0);
    EXPECT_EQ(a.Thermal, 0);
    EXPECT_EQ(a.T_Out, 519.67);
  }
  for (int code : {5, 0, 39, 11}) {
    Recording_Source source(true);
    Pipe_Flow_Args a = Base_Case(4);
    a.Eq_Code = code;
    a.Unknown = "Q";
    a.Q = 77;
    a.Thermal = 1;
    a.Caller = &source;
    EXPECT_EQ(Calc_Pipe_Flow(a), -1) << code;
    EXPECT_EQ(a.Q, 77);
    EXPECT_EQ(source.calls, 1);  // asked even for a rejected code
    EXPECT_EQ(a.Thermal, 1);
  }
  {
    // A thermal request without a caller that offers thermal inputs is dropped.
    Pipe_Flow_Args a = Base_Case(4);
    a.Unknown = "Q";
    a.Thermal = 1;
    ASSERT_EQ(Calc_Pipe_Flow(a), 0);
    EXPECT_EQ(a.Thermal, 0);
  }
}

TEST(PipeFlowEntry, RoughnessForColebrookAtLowReynoldsIsZero) {
  Pipe_Flow_Args a = Base_Case(14);
  a.Unknown = "R";
  a.Q = Calc_Reynolds_Q(a.G, 1500, a.Pb, a.Visc, a.D, a.Tb);
  a.Velocity = 12.5;
  ASSERT_EQ(Calc_Pipe_Flow(a), 0);
  EXPECT_EQ(a.R, 0);
  EXPECT_EQ(a.Velocity, 12.5);

  Pipe_Flow_Args w = Base_Case(4);
  w.Unknown = "R";
  w.Q = 10000;
  ASSERT_EQ(Calc_Pipe_Flow(w), 0);
  EXPECT_EQ(w.R, 0.0018);
  EXPECT_GT(w.Velocity, 0);
}

TEST(PunctureFlow, ChokedAndSubCriticalStates) {
  const double k = 1.3;
  const double rc = std::pow(2 / (k + 1), k / (k - 1));
  EXPECT_NEAR(rc, 0.5457, 0.0001);
  double q = 0, d = 0.5, p2 = rc * 100, e = 0.6;
  EXPECT_EQ(Calc_Puncture_Flow("Q", q, d, 100, p2, 519.67, 14.73, 519.67, 0.6, k, e), 1);
  const double b0 = 685.68 * 0.25 * 519.67 / (14.73 * std::sqrt(519.67 * 0.6));
  const double y = 1 - 0.41 * (1 - rc) / k;
  EXPECT_NEAR(y, 0.8567, 0.0001);
  EXPECT_NEAR(q, b0 * y * e * 100 * std::sqrt(1 - rc), 1e-6 * q);

  // The hole diameter and the discharge factor solved back from that flow.
  double d_back = 0, e_back = 0;
  double q_copy = q;
  EXPECT_EQ(Calc_Puncture_Flow("D", q_copy, d_back, 100, p2, 519.67, 14.73, 519.67, 0.6, k, e), 1);
  EXPECT_NEAR(d_back, 0.5, 1e-9);
  EXPECT_EQ(Calc_Puncture_Flow("E", q_copy, d, 100, p2, 519.67, 14.73, 519.67, 0.6, k, e_back), 1);
  EXPECT_NEAR(e_back, 0.6, 1e-9);

  // Downstream pressure: the choked maximum, a smaller flow, and one the hole cannot pass.
  double p2_solved = 0;
  EXPECT_EQ(Calc_Puncture_Flow("P2", q, d, 100, p2_solved, 519.67, 14.73, 519.67, 0.6, k, e), 1);
  EXPECT_NEAR(p2_solved, rc * 100, 1e-9);
  double half = q / 2;
  EXPECT_EQ(Calc_Puncture_Flow("P2", half, d, 100, p2_solved, 519.67, 14.73, 519.67, 0.6, k, e), 0);
  EXPECT_GT(p2_solved, rc * 100);
  double q_check = 0;
  EXPECT_EQ(Calc_Puncture_Flow("Q", q_check, d, 100, p2_solved, 519.67, 14.73, 519.67, 0.6, k, e), 0);
  EXPECT_NEAR(q_check, half, half * 0.002);
  double more = q * 1.01;
  double untouched = 42;
  EXPECT_EQ(Calc_Puncture_Flow("P2", more, d, 100, untouched, 519.67, 14.73, 519.67, 0.6, k, e), -1);
  EXPECT_EQ(untouched, 42);

  double equal = 100, q0 = 5;
  EXPECT_EQ(Calc_Puncture_Flow("Q", q0, d, 100, equal, 519.67, 14.73, 519.67, 0.6, k, e), 0);
  EXPECT_EQ(q0, 0);
  EXPECT_EQ(Calc_Puncture_Flow("Q", q0, d, 0, equal, 519.67, 14.73, 519.67, 0.6, k, e), 0);
}

}  // namespace
}  // namespace kx
