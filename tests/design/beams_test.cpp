// The Barlow relation and the beam formulas of a pipe span, against the closed forms of the
// AISC beam diagrams (Manual of Steel Construction, 8th ed., cases 7, 13, 15, 22) and the
// worked Barlow case of a 10 in pipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "common/calc_outcome.h"
#include "design/engine/barlow.h"
#include "design/engine/beams.h"

namespace kx {
namespace {

TEST(Barlow, SolvesEachQuantityAndItsInverse) {
  float D = 10, t = 0.25f, S = 35000, P = 0, F = 0.5f;
  Solve_Barlow("P", D, t, S, P, F);
  EXPECT_FLOAT_EQ(P, 875);
  S = 0;
  Solve_Barlow("S", D, t, S, P, F);
  EXPECT_FLOAT_EQ(S, 35000);
  t = 0;
  Solve_Barlow("T", D, t, S, P, F);
  EXPECT_FLOAT_EQ(t, 0.25f);
  D = 0;
  Solve_Barlow("D", D, t, S, P, F);
  EXPECT_FLOAT_EQ(D, 10);
}

TEST(Barlow, OtherKeysChangeNothingAndAFaultKeepsTheArgument) {
  for (const char* key : {"s", "X", "", "d"}) {
    float D = 10, t = 0.25f, S = 35000, P = 875, F = 0.5f;
    Solve_Barlow(key, D, t, S, P, F);
    EXPECT_EQ(D, 10);
    EXPECT_EQ(t, 0.25f);
    EXPECT_EQ(S, 35000);
    EXPECT_EQ(P, 875);
    EXPECT_EQ(F, 0.5f);
  }
  float D = 7, t = 0.25f, S = 35000, P = 0, F = 1;
  EXPECT_THROW(Solve_Barlow("D", D, t, S, P, F), Calc_Fault);
  EXPECT_EQ(D, 7);
  float zero_wall = 0;
  EXPECT_THROW(Solve_Barlow("S", D, zero_wall, S, P, F), Calc_Fault);
  EXPECT_EQ(S, 35000);
  float tiny = 1e-36f;
  EXPECT_THROW(Solve_Barlow("P", tiny, t, S, P, F), Calc_Fault);  // beyond the Single range
  EXPECT_EQ(P, 0);
}

Beam_Case Pipe(double L, double w, double P, double a) {
  Beam_Case c;
  c.D = 6.625;
  c.t = 0.28;
  c.E = 29000;
  c.L = L;
  c.w = w;
  c.P = P;
  c.a = a;
  return c;
}

TEST(Beams, FixedFixedPointLoadMatchesThePublishedEndValues) {
  // AISC case 18: R_A = P b^2 (3a + b) / L^3, M_A = P a b^2 / L^2, with a = 60, b = 180.
  for (double P : {1.0, 4.0}) {
    Beam_Case c = Pipe(240, 0, P, 60);
    Beam_Result r;
    EXPECT_EQ(Calc_Fixed_Fixed("S", c, r), 1);
    EXPECT_NEAR(r.Reaction_A, 27.0 / 32 * P, 1e-9);
    EXPECT_NEAR(r.Reaction_B, 5.0 / 32 * P, 1e-9);
    EXPECT_NEAR(r.Moment_A, 33.75 * P, 1e-9);
    EXPECT_NEAR(r.Moment_B, 11.25 * P, 1e-9);
    EXPECT_NEAR(r.Max_Moment, 33.75 * P, 1e-9);
  }
  // The load at L - a gives the same beam seen from the other end.
  Beam_Case c1 = Pipe(240, 0.002, 3, 60), c2 = Pipe(240, 0.002, 3, 180);
  Beam_Result r1, r2;
  Calc_Fixed_Fixed("S", c1, r1);
  Calc_Fixed_Fixed("S", c2, r2);
  EXPECT_NEAR(r1.Max_Moment, r2.Max_Moment, 1e-9);
  EXPECT_NEAR(r1.Max_Deflection, r2.Max_Deflection, 1e-12);
  EXPECT_NEAR(r1.Reaction_A, r2.Reaction_B, 1e-9);
  EXPECT_NEAR(r1.Moment_A, r2.Moment_B, 1e-9);
}

TEST(Beams, SpanWithoutPointLoadIsTheClosedForm) {
  const double w = 0.002;
  struct Row {
    int which;
    double k;  // L = sqrt(k M / w)
  } rows[] = {{0, 2}, {1, 8}, {2, 12}, {3, 8}};
  for (const Row& row : rows) {
    Beam_Case c = Pipe(0, w, 0, 0);
    c.S = 20;
    Beam_Result r;
    double I = 0, Z = 0;
    Calc_Stress(c.D, c.t, 0, I, Z);
    const double M = c.S * Z;
    int status = 0;
    if (row.which == 0) status = Calc_Cantilever("L", true, c, r);
    if (row.which == 1) status = Calc_Pinned_Pinned("L", c, r);
    if (row.which == 2) status = Calc_Fixed_Fixed("L", c, r);
    if (row.which == 3) status = Calc_Pinned_Fixed("L", false, c, r);
    EXPECT_GE(status, 0) << row.which;
    EXPECT_NEAR(c.L, std::sqrt(row.k * M / w), 1e-9) << row.which;
  }
}

TEST(Beams, SimpleSpanValuesAndDeflection) {
  // AISC case 1: M = w L^2 / 8, deflection 5 w L^4 / (384 E I).
  Beam_Case c = Pipe(240, 0.002, 0, 0);
  Beam_Result r;
  EXPECT_EQ(Calc_Pinned_Pinned("S", c, r), 1);
  EXPECT_DOUBLE_EQ(r.Max_Moment, 0.002 * 240 * 240 / 8);
  const double deflection = 5 * 0.002 * std::pow(240.0, 4) / (384 * c.E * r.I);
  EXPECT_NEAR(r.Max_Deflection * 12, deflection, deflection * 1e-3);
  // AISC case 7 with the load at midspan: M = P L / 4.
  Beam_Case p = Pipe(240, 0, 2, 120);
  Calc_Pinned_Pinned("S", p, r);
  EXPECT_NEAR(r.Max_Moment, 2 * 240 / 4.0, 1e-9);
  EXPECT_NEAR(r.Reaction_A, 1, 1e-12);
}

TEST(Beams, CantileverPutsItsResultsAtTheFixedEnd) {
  Beam_Case a = Pipe(120, 0.001, 2, 120);
  Beam_Result r;
  EXPECT_EQ(Calc_Cantilever("S", true, a, r), 0);
  EXPECT_NEAR(r.Reaction_A, 0.001 * 120 + 2, 1e-12);
  EXPECT_NEAR(r.Moment_A, 0.001 * 120 * 120 / 2 + 2 * 120, 1e-9);
  EXPECT_EQ(r.Reaction_B, 0);
  EXPECT_EQ(r.Moment_B, 0);
  // Point load at the free end: deflection P L^3 / (3 E I) + w L^4 / (8 E I).
  const double y = 2 * std::pow(120.0, 3) / (3 * a.E * r.I) + 0.001 * std::pow(120.0, 4) / (8 * a.E * r.I);
  EXPECT_NEAR(r.Max_Deflection, y / 12, 1e-12);
  Beam_Case b = Pipe(120, 0.001, 2, 0);
  Calc_Cantilever("S", false, b, r);
  EXPECT_EQ(r.Reaction_A, 0);
  EXPECT_NEAR(r.Moment_B, 0.001 * 120 * 120 / 2 + 2 * 120, 1e-9);
}

TEST(Beams, UnknownsRecoverTheirInputs) {
  // Solve the stress of a beam, then each other unknown back from that stress.
  struct Arr {
    const char* name;
    int (*run)(const std::string&, Beam_Case&, Beam_Result&);
  };
  const Arr arrs[] = {
      {"pinned-pinned", [](const std::string& s, Beam_Case& c, Beam_Result& r) { return Calc_Pinned_Pinned(s, c, r); }},
      {"fixed-fixed", [](const std::string& s, Beam_Case& c, Beam_Result& r) { return Calc_Fixed_Fixed(s, c, r); }},
      {"pinned-fixed", [](const std::string& s, Beam_Case& c, Beam_Result& r) { return Calc_Pinned_Fixed(s, false, c, r); }},
      {"cantilever", [](const std::string& s, Beam_Case& c, Beam_Result& r) { return Calc_Cantilever(s, true, c, r); }},
  };
  for (const Arr& arr : arrs) {
    Beam_Case base = Pipe(240, 0.0015, 0.5, 96);
    Beam_Result r;
    arr.run("S", base, r);
    Beam_Case p = base;
    p.P = 0;
    EXPECT_GE(arr.run("P", p, r), 0) << arr.name;
    EXPECT_NEAR(p.P, 0.5, 0.02) << arr.name;
    Beam_Case w = base;
    w.w = 0;
    EXPECT_GE(arr.run("W", w, r), 0) << arr.name;
    EXPECT_NEAR(w.w, 0.0015, 0.0001) << arr.name;
  }
}

TEST(Beams, LoadsOnASupportOrAboveTheAllowableFail) {
  Beam_Case c = Pipe(240, 0.001, 0, 0);
  c.S = 20;
  Beam_Result r;
  EXPECT_EQ(Calc_Pinned_Pinned("P", c, r), -1);  // a = 0
  c.a = 240;
  EXPECT_EQ(Calc_Pinned_Pinned("P", c, r), -1);  // a = L
  Beam_Case cant = Pipe(240, 0.001, 0, 240);
  cant.S = 20;
  EXPECT_EQ(Calc_Cantilever("P", false, cant, r), -1);  // the load on the fixed end B
  Beam_Case heavy = Pipe(2400, 0.01, 0, 100);
  heavy.S = 20;
  EXPECT_EQ(Calc_Pinned_Pinned("P", heavy, r), -1);
  EXPECT_EQ(Calc_Fixed_Fixed("P", heavy, r), -1);
  EXPECT_EQ(Calc_Pinned_Fixed("P", false, heavy, r), -1);
  EXPECT_EQ(Calc_Cantilever("P", true, heavy, r), -1);
}

TEST(Beams, SpanSearchesEndAndAgreeWithTheirMoment) {
  // A span hundreds of inches beyond the load: the searches end, and the span found brings
  // the maximum moment to the allowable one within the last step.
  Beam_Case c = Pipe(0, 0.0005, 0.2, 30);
  c.S = 20;
  Beam_Result r;
  ASSERT_EQ(Calc_Fixed_Fixed("L", c, r), 1);
  const double M = r.Max_Moment;
  const double b = c.L - c.a;
  const double m = c.w * c.L * c.L / 12 + std::max(c.P * c.a * b * b, c.P * c.a * c.a * b) / (c.L * c.L);
  EXPECT_GT(m, M);
  EXPECT_GT(c.L, 300);
  Beam_Case pp = Pipe(0, 0.0005, 0.2, 30);
  pp.S = 20;
  ASSERT_EQ(Calc_Pinned_Pinned("L", pp, r), 1);
  EXPECT_GT(pp.L, 300);
  // An uniform load search beyond 256 kip/in ends too.
  Beam_Case big = Pipe(24, 0, 1, 12);
  big.D = 48;
  big.t = 2;
  big.S = 30;
  ASSERT_EQ(Calc_Pinned_Pinned("W", big, r), 1);
  EXPECT_GT(big.w, 256);
}

// A scan of a long span visits only its ends and the positions about its breakpoints. Over
// random beams of every arrangement and unknown, point loads off and on whole inches, that
// gives the results of visiting every position: the same extremes, to the last digit.
TEST(Beams, LongScansKeepTheExtremesOfEveryPosition) {
  std::mt19937 rng(49);
  std::uniform_real_distribution<double> u(0, 1);
  const char* const unknowns[] = {"S", "P", "W", "L"};
  const long kept = Beam_Scan_Limit();
  int compared = 0;
  for (int i = 0; i < 720; ++i) {
    Beam_Case c;
    c.D = 4 + 20 * u(rng);
    c.t = 0.1 + 0.5 * u(rng);
    c.E = 29000;
    c.L = 200 + 3000 * u(rng);
    c.a = std::min(std::floor(c.L * u(rng)) + (i % 3 == 0 ? 0.37 : 0), c.L);
    c.w = 0.0001 + 0.01 * u(rng);
    c.P = i % 5 == 0 ? 0 : 10 * u(rng);
    c.S = 5 + 40 * u(rng);
    const char* unknown = unknowns[i % 4];
    const int arrangement = (i / 4) % 4;
    auto run = [&](long limit, Beam_Case& b, Beam_Result& r) {
      Beam_Scan_Limit() = limit;
      try {
        switch (arrangement) {
          case 0: return Calc_Pinned_Pinned(unknown, b, r);
          case 1: return Calc_Fixed_Fixed(unknown, b, r);
          case 2: return Calc_Pinned_Fixed(unknown, false, b, r);
          default: return Calc_Pinned_Fixed(unknown, true, b, r);
        }
      } catch (const Calc_Fault&) {
        return -99;
      }
    };
    Beam_Case every = c, visited = c;
    Beam_Result re, rv;
    const int status_every = run(1L << 40, every, re);
    const int status_visited = run(8, visited, rv);
    Beam_Scan_Limit() = kept;
    const std::string what = std::to_string(arrangement) + unknown + " L " + std::to_string(c.L) + " a " +
                             std::to_string(c.a) + " P " + std::to_string(c.P);
    ASSERT_EQ(status_every, status_visited) << what;
    compared += status_every > 0;
    for (const auto& [e, v] : {std::pair{every.L, visited.L}, std::pair{every.P, visited.P}, std::pair{every.w, visited.w},
                               std::pair{every.S, visited.S}, std::pair{re.Max_Moment, rv.Max_Moment},
                               std::pair{re.Max_Deflection, rv.Max_Deflection}, std::pair{re.Reaction_A, rv.Reaction_A},
                               std::pair{re.Moment_B, rv.Moment_B}})
      EXPECT_EQ(e, v) << what;
  }
  EXPECT_GT(compared, 300);
}

TEST(Beams, ZeroWallAndNegativeRadicandAreFaults) {
  Beam_Case c = Pipe(240, 0.001, 0, 0);
  c.t = 0;
  Beam_Result r;
  EXPECT_THROW(Calc_Pinned_Pinned("S", c, r), Calc_Fault);
  Beam_Case cant = Pipe(0, 0.001, 50, 200);  // the point load's moment alone above S Z
  cant.S = 1;
  EXPECT_THROW(Calc_Cantilever("L", true, cant, r), Calc_Fault);
}

}  // namespace
}  // namespace kx
