// Valve flow by the Crane and Rockwell equations, and the Crane expansion factor with the
// limits of the expansion-factor chart of Crane Technical Paper No. 410.
#include <gtest/gtest.h>

#include <cmath>

#include "common/engineering.h"
#include "common/globals.h"
#include "devices/engine/valve_flow.h"
#include "tables/engine/prop_tables.h"

namespace kx {
namespace {

Valve_Record Valve(int equation, float diameter, const char* units = "Inches") {
  Valve_Record r;
  const char code[] = {'V', static_cast<char>('0' + equation % 10), 0};
  r.code.Set_Padded(code);
  r.equation = static_cast<std::int16_t>(equation);
  r.equiv_dia = diameter;
  r.d_units.Set_Padded(units);
  r.display = 1;
  return r;
}

// Rows: 1 Crane 4 in, 2 Rockwell 4 in, 3 Universal, 4 an unknown code, 5 Crane 0.1 m.
struct Valve_Flow : ::testing::Test {
  void SetUp() override {
    Prop_Tables().valve = {Valve_Record{}, Valve(1, 4), Valve(2, 4), Valve(0, 4), Valve(7, 4), Valve(1, 0.1f, "Meters")};
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }
  static constexpr float T = 520, G = 0.6f, K = 1.3f;
};

// A valve of resistance K = 891 d^4 / Cv^2 (Crane TP 410): d of 1 in and the Cv for it. A
// bound of the chart's rows needs K exactly as the equation's Single holds it, so the
// diameter is nudged too until one pair gives that.
struct Valve_Size {
  float d, cv;
};
Valve_Size Size_For_K(float k) {
  float d = 1;
  for (int d_step = 0; d_step < 64; ++d_step, d = std::nextafter(d, 2.0f)) {
    const double d4 = std::pow(static_cast<double>(d), 4);
    float cv = static_cast<float>(std::sqrt(891.0 * d4 / k));
    for (int i = 0; i < 64; ++i, cv = std::nextafter(cv, 0.0f))
      if (static_cast<float>(891.0 * d4 / (static_cast<double>(cv) * cv)) == k) return {d, cv};
  }
  ADD_FAILURE() << "no valve of K " << k;
  return {1, 1};
}
float Cv_For_K(float k) { return static_cast<float>(std::sqrt(891.0 / k)); }

TEST(Expansion_Factor, FollowsTheChartLineFromNoDropToTheLimit) {
  const float cv5 = Cv_For_K(5);
  // Below the limiting drop: Y = 1 - s x, also at and below x = 0.1 (the line starts at 1).
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 90, 1, cv5, 1.3f), 1 - 0.486726f * 0.1f);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 89, 1, cv5, 1.3f), 1 - 0.486726f * 0.11f);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 100, 1, cv5, 1.3f), 1.0f);
  // At and beyond xl the limiting factor.
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 100 - 67.8f, 1, cv5, 1.3f), 0.67f);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 10, 1, Cv_For_K(25), 1.3f), 0.718f);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 10, 1, Cv_For_K(25), 1.45f), 0.71f);
}

TEST(Expansion_Factor, RowByResistanceAndColumnsByHeatRatio) {
  // x = 0.2: row 1 (K below 1.5) slope 0.739048, row 2 (from 1.5) 0.670909.
  const Valve_Size bound = Size_For_K(1.5f);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 80, 1, Cv_For_K(1.49f), 1.3f), 1 - 0.739048f * 0.2f);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 80, bound.d, bound.cv, 1.3f), 1 - 0.670909f * 0.2f);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 80, bound.d, std::nextafter(bound.cv, 100.0f), 1.3f),
                  1 - 0.739048f * 0.2f);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 80, 1, Cv_For_K(150), 1.3f), 1 - 0.306522f * 0.2f);
  const float cv5 = Cv_For_K(5);
  const float y13 = 1 - 0.486726f * 0.2f, y14 = 1 - 0.503587f * 0.2f;
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 80, 1, cv5, 1.0f), y13);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 80, 1, cv5, 1.4f), y13 + (y14 - y13) * 1.0f);
  EXPECT_FLOAT_EQ(Get_Expansion_Factor(100, 80, 1, cv5, 1.41f), y14);
  EXPECT_NEAR(Get_Expansion_Factor(100, 80, 1, cv5, 1.35f), (y13 + y14) / 2, 1e-6);
}

TEST(Expansion_Factor, ZeroFactorDiameterOrPressureIsACalculationFault) {
  EXPECT_THROW(Get_Expansion_Factor(100, 80, 1, 0, 1.3f), Engineering_Fault);
  EXPECT_THROW(Get_Expansion_Factor(100, 80, 0, 10, 1.3f), Engineering_Fault);
  EXPECT_THROW(Get_Expansion_Factor(0, 80, 1, 10, 1.3f), Engineering_Fault);
}

TEST_F(Valve_Flow, BadRowOrCodeComputesNothing) {
  for (int row : {0, 3, 4, 6, -1}) {
    float cv = 10, p1 = 100, p2 = 80;
    double q = 1234;
    EXPECT_EQ(Calc_Valve_Flow("Q", row, cv, q, p1, p2, T, G, K), Valve_Flow_Failed) << row;
    EXPECT_EQ(q, 1234) << row;  // "Universal" (row 3) included: it has no equation
  }
}

// A temperature or inlet pressure at or below 0 (absolute), a negative outlet pressure or a
// negative given flow: refused for both equations, whatever is solved.
TEST_F(Valve_Flow, RefusesInputsOutsideTheirPhysicalRange) {
  struct Spoil {
    const char* key;
    float t, p1, p2;
    double q;
  };
  const Spoil spoils[] = {{"Q", -1, 100, 80, 0},    {"Q", T, -1, 80, 0},      {"Q", T, 100, -1, 0},
                          {"P2", T, 100, 80, -1},   {"CV", T, 100, 80, -1000}, {"P1", -1, 100, 80, 1000},
                          {"P2", T, 0, 80, 1000}};
  for (int row : {1, 2}) {
    for (const Spoil& s : spoils) {
      float vf = 10, p1 = s.p1, p2 = s.p2;
      double q = s.q;
      EXPECT_EQ(Calc_Valve_Flow(s.key, row, vf, q, p1, p2, s.t, G, K), Valve_Flow_Failed)
          << row << " " << s.key << " t " << s.t << " p1 " << s.p1 << " p2 " << s.p2 << " q " << s.q;
    }
  }
}

TEST_F(Valve_Flow, CraneUnknownsAreMutuallyInverse) {
  for (float p2_given : {95.0f, 80.0f, 50.0f}) {
    float cv = 60, p1 = 100, p2 = p2_given;
    double q = 0;
    ASSERT_EQ(Calc_Valve_Flow("Q", 1, cv, q, p1, p2, T, G, K), Valve_Flow_Done);
    EXPECT_NEAR(q, 1362 * 60 * Get_Expansion_Factor(100, p2_given, 4, 60, K) *
                       std::sqrt((100.0 * 100 - 100.0 * p2_given) / (T * G)), 1e-6 * q);
    // Entry values that the old start would divide by: no factor, no inlet pressure.
    cv = 0;
    ASSERT_EQ(Calc_Valve_Flow("CV", 1, cv, q, p1, p2, T, G, K), Valve_Flow_Done);
    EXPECT_NEAR(cv, 60, Tol_Flow) << p2_given;
    cv = 60;
    p1 = 0;
    ASSERT_EQ(Calc_Valve_Flow("P1", 1, cv, q, p1, p2, T, G, K), Valve_Flow_Done);
    EXPECT_NEAR(p1, 100, 0.05) << p2_given;
    p1 = 100;
    p2 = 0;
    ASSERT_EQ(Calc_Valve_Flow("P2", 1, cv, q, p1, p2, T, G, K), Valve_Flow_Done);
    EXPECT_NEAR(p2, p2_given, 0.05) << p2_given;
    // The outlet pressure found is the same whatever it was handed (the field's old text).
    for (const float start : {p2_given, 0.0f, 99.0f, 1000.0f}) {
      float again = start;
      ASSERT_EQ(Calc_Valve_Flow("P2", 1, cv, q, p1, again, T, G, K), Valve_Flow_Done);
      EXPECT_EQ(again, p2) << p2_given << " from " << start;
    }
  }
}

TEST_F(Valve_Flow, CraneFlowStopsGrowingBeyondTheLimitingDrop) {
  // Resistance of 25 (row 20 to 40: xl 0.831, Yl 0.718 for k 1.3) on a 1 in valve.
  Prop_Tables().valve[1] = Valve(1, 1);
  float cv = Cv_For_K(25), p1 = 100, p2 = 100 - 83.1f, p2_far = 10;
  double at_limit = 0, beyond = 0;
  Calc_Valve_Flow("Q", 1, cv, at_limit, p1, p2, T, G, K);
  Calc_Valve_Flow("Q", 1, cv, beyond, p1, p2_far, T, G, K);
  EXPECT_NEAR(beyond, at_limit, 1e-5 * at_limit);
  EXPECT_NEAR(beyond, 1362 * cv * 0.718 * std::sqrt(0.831 * 100 * 100 / (T * G)), 1e-5 * beyond);

  // A flow above that maximum has no outlet pressure; one below it does.
  double q = beyond * 1.01;
  float p2_out = 50;
  EXPECT_EQ(Calc_Valve_Flow("P2", 1, cv, q, p1, p2_out, T, G, K), Valve_Flow_Choked);
  EXPECT_EQ(p2_out, 0);
  q = beyond * 0.99;
  EXPECT_EQ(Calc_Valve_Flow("P2", 1, cv, q, p1, p2_out, T, G, K), Valve_Flow_Done);
  EXPECT_GT(p2_out, 100 - 83.1f);  // short of the limiting drop
  double back = 0;
  Calc_Valve_Flow("Q", 1, cv, back, p1, p2_out, T, G, K);
  EXPECT_NEAR(back, q, 0.002 * q);
  // The inlet pressure of a choked flow: the root of xl P1^2, not of P1^2 - P1 P2.
  float p1_out = 0;
  EXPECT_EQ(Calc_Valve_Flow("P1", 1, cv, beyond, p1_out, p2_far, T, G, K), Valve_Flow_Done);
  EXPECT_NEAR(p1_out, 100, 0.05);
}

TEST_F(Valve_Flow, CraneOutletOfAnImpossibleFlowIsZero) {
  // The first estimate (P1^2 - demand) / P1 is not above 0.
  float cv = 1, p1 = 100, p2 = 70;
  double q = 1e7;
  Calc_Valve_Flow("P2", 1, cv, q, p1, p2, T, G, K);
  EXPECT_EQ(p2, 0);
}

TEST_F(Valve_Flow, CraneWithoutDropOrWithReversedPressures) {
  float cv = 60, p1 = 100, p2 = 120;
  double q = 0;
  EXPECT_THROW(Calc_Valve_Flow("Q", 1, cv, q, p1, p2, T, G, K), Engineering_Fault);
  q = 10000;
  EXPECT_THROW(Calc_Valve_Flow("CV", 1, cv, q, p1, p2, T, G, K), Engineering_Fault);
  // No drop: no flow, and no factor that passes one.
  p2 = 100;
  EXPECT_THROW(Calc_Valve_Flow("CV", 1, cv, q, p1, p2, T, G, K), Engineering_Fault);
  EXPECT_EQ(Calc_Valve_Flow("Q", 1, cv, q, p1, p2, T, G, K), Valve_Flow_Done);
  EXPECT_EQ(q, 0);
}

TEST_F(Valve_Flow, RockwellUnknownsAreMutuallyInverse) {
  const double d = 4;
  const double b = std::pow(4 / (3141592.654 * d * d), 2) * 373 * G * T;
  float k = 2.5f, p1 = 100, p2 = 80;
  double q = 0;
  ASSERT_EQ(Calc_Valve_Flow("Q", 2, k, q, p1, p2, T, G, K), Valve_Flow_Done);
  EXPECT_NEAR(q, std::sqrt((100.0 * 100 - 100.0 * 80) / (b * 2.5)), 1e-5 * q);
  k = 0;
  Calc_Valve_Flow("CV", 2, k, q, p1, p2, T, G, K);
  EXPECT_NEAR(k, 2.5, 1e-5);
  p1 = 0;
  Calc_Valve_Flow("P1", 2, k, q, p1, p2, T, G, K);
  EXPECT_NEAR(p1, 100, 1e-3);
  p2 = 0;
  Calc_Valve_Flow("P2", 2, k, q, p1, p2, T, G, K);
  EXPECT_NEAR(p2, 80, 1e-3);
  // More flow than the whole inlet pressure can drive.
  q *= 10;
  Calc_Valve_Flow("P2", 2, k, q, p1, p2, T, G, K);
  EXPECT_EQ(p2, 0);
}

TEST_F(Valve_Flow, DiameterIsTakenInItsOwnUnit) {
  // Row 5 is 0.1 m across (3.937 in). With Cv 74.6 its resistance is 38.5 (row 20 to 40),
  // where a 4 in valve's would be 41 (row 40 to 100).
  float cv = 74.6f, p1 = 100, p2 = 80;
  double q = 0;
  Calc_Valve_Flow("Q", 5, cv, q, p1, p2, T, G, K);
  EXPECT_NEAR(q, 1362 * 74.6 * (1 - 0.33935 * 0.2) * std::sqrt((100.0 * 100 - 100.0 * 80) / (T * G)), 1e-5 * q);
}

TEST_F(Valve_Flow, RockwellReversedPressuresAreAFault) {
  float k = 2.5f, p1 = 80, p2 = 100;
  double q = 0;
  EXPECT_THROW(Calc_Valve_Flow("Q", 2, k, q, p1, p2, T, G, K), Engineering_Fault);
}

}  // namespace
}  // namespace kx
