// Steel design factors, the plastic design relations with their limits, and the polyethylene
// temperature adjustment.
#include "design/engine/pipe_design.h"

#include <gtest/gtest.h>

#include <string>

namespace kx {
namespace {

int Code_Of(const std::vector<Coded_Entry>& list, const std::string& text) {
  for (const auto& [t, code] : list)
    if (text == t) return code;
  return -1;
}

TEST(Steel_Design, FactorsByClassAndExceptionOrFacility) {
  const auto& dot = DOT_Steel_Lists();
  const auto& b318 = B318_Steel_Lists();
  struct Case {
    int code;
    const Steel_Lists* lists;
    const char* location;
    const char* exception;
    float factor;
  } cases[] = {
      {Steel_Code_DOT, &dot, "Class 2", "Uncased Crossing - Railroad", 0.50f},
      {Steel_Code_DOT, &dot, "Class 1", "None", 0.72f},
      {Steel_Code_DOT, &dot, "Class 3", "Located Offshore Or Navigable Waters", 0.50f},
      {Steel_Code_DOT, &dot, "Class 3", "Uncased Crossing - Unimproved Public Road", 0.50f},
      {Steel_Code_B318, &b318, "Class 1, Division 1", "Cased crossing - Unimproved public road", 0.72f},
      {Steel_Code_B318, &b318, "Class 1, Division 1", "Compressor station piping", 0.50f},
      {Steel_Code_B318, &b318, "Class 2", "Uncased crossing - Hard surface road or railroad", 0.50f},
      {Steel_Code_B318, &b318, "Class 4", "Pipelines, mains, and service lines", 0.40f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(
        Steel_Design_Factor(c.code, Code_Of(c.lists->classes, c.location), Code_Of(c.lists->exceptions, c.exception)),
        c.factor)
        << c.location << " / " << c.exception;
  EXPECT_FLOAT_EQ(Steel_Design_Factor(Steel_Code_DOT, -1, 0), 1.0f);    // no class chosen
  EXPECT_FLOAT_EQ(Steel_Design_Factor(Steel_Code_DOT, 1, -1), 0.72f);   // no exception: "None"
  EXPECT_FLOAT_EQ(Steel_Design_Factor(Steel_Code_B318, 1, -1), 0.80f);  // no facility: the first row
  EXPECT_EQ(b318.temperatures[2].first, std::string("301 F (150 C) to 350 F (176 C)"));
  EXPECT_EQ(dot.temperatures[2].first, std::string("301 F (150 C) to 350 F (177 C)"));
  EXPECT_EQ(Code_Of(dot.temperatures, "251 F (122 C) to 300 F (149 C)"), 967);
}

TEST(Plastic_Design, EachRelationSolvesBackToItsInputs) {
  // 4.5 in outside diameter, 0.409 in wall (SDR 11), HDB 1250 psi, F 0.32.
  float d = 4.5f, t = 0.409f, s = 1250, p = 0, f = 0.32f;
  Solve_Wall_Ratio_Eq("P", d, t, s, p, f);
  EXPECT_NEAR(p, 2 * 1250 * 0.32 / (4.5 / 0.409 - 1), 1e-3);
  for (const char* key : {"D", "T", "S"}) {
    float dd = d, tt = t, ss = s, pp = p;
    (key[0] == 'D' ? dd : key[0] == 'T' ? tt : ss) = 0;
    Solve_Wall_Ratio_Eq(key, dd, tt, ss, pp, f);
    EXPECT_NEAR(dd, 4.5, 1e-4) << key;
    EXPECT_NEAR(tt, 0.409, 1e-5) << key;
    EXPECT_NEAR(ss, 1250, 1e-2) << key;
  }
  float pw = 0;
  Solve_Wall_Eq("P", d, t, s, pw, B318_Plastic_Factor);
  EXPECT_NEAR(pw, p, 1e-3);  // the two wall forms are one relation
  float dr = 11, pr = 0;
  Solve_DR_Eq("P", dr, s, pr, f);
  EXPECT_NEAR(pr, 80, 1e-4);
  float dr_back = 0;
  Solve_API_DR_Eq("D", dr_back, s, pr, f);  // the API method names the ratio "D"
  EXPECT_NEAR(dr_back, 11, 1e-5);
  Solve_API_DR_Eq("DR", dr_back = 7, s, pr, f);
  EXPECT_EQ(dr_back, 7);
  float x = 5;
  Solve_DR_Eq("Q", x, s, pr, f);
  EXPECT_EQ(x, 5);
}

TEST(Plastic_Design, PpiAnswersZeroForZeroFactors) {
  float dr = 11, s = 800, p = 0;
  Solve_PPI_DR_Eq("P", dr, s, p, 1.0f, 0.5f);
  EXPECT_NEAR(p, 80, 1e-4);
  float zero_p = 0, dr_out = 3;
  Solve_PPI_DR_Eq("DR", dr_out, s, zero_p, 1.0f, 0.5f);
  EXPECT_EQ(dr_out, 0);
  float s_out = 9;
  Solve_PPI_DR_Eq("S", dr, s_out, p, 0, 0.5f);
  EXPECT_EQ(s_out, 0);
  float one = 1, p_out = 9;
  Solve_PPI_DR_Eq("P", one, s, p_out, 1.0f, 0.5f);
  EXPECT_EQ(p_out, 0);
}

TEST(Plastic_Design, B318MinimumWalls) {
  EXPECT_FLOAT_EQ(B318_Min_Wall(0, 4.5f), 0.173f);
  EXPECT_FLOAT_EQ(B318_Min_Wall(0, 1.315f), 0.090f);
  EXPECT_FLOAT_EQ(B318_Min_Wall(0, 12.75f), 0.062f);
  EXPECT_FLOAT_EQ(B318_Min_Wall(1, 6.625f), 0.100f);
  EXPECT_FLOAT_EQ(B318_Min_Wall(1, 2.375f), 0.060f);
  EXPECT_FLOAT_EQ(B318_Min_Wall(1, 12.75f), 0.060f);
}

TEST(PE_Temperature, FactorMethod) {
  float adjusted = 0;
  std::string refusal;
  ASSERT_TRUE(Calc_PPI_Temp_Adj(1600, 533, 533, adjusted, refusal));
  EXPECT_FLOAT_EQ(adjusted, 1600);  // at the rating temperature, the rated value
  for (float outside : {430.0f, 610.0f}) {
    ASSERT_TRUE(Calc_PPI_Temp_Adj(1600, 533, outside, adjusted, refusal));
    EXPECT_EQ(adjusted, 0) << outside;
  }
  EXPECT_FALSE(Calc_PPI_Temp_Adj(1600, 530, 533, adjusted, refusal));
  EXPECT_EQ(refusal, "Unacceptable Rating Temperature - Unable To Calculated Adjusted Value...");
  // Anchored at 1 at 73 F and at the two-point table's 140 F ratio; 0 F and -20 F on the same line.
  EXPECT_NEAR(PPI_Temp_Factor(600), 0.5, 1e-6);
  EXPECT_NEAR(PPI_Temp_Factor(460), 1.7106, 1e-4);
  EXPECT_NEAR(PPI_Temp_Factor(440), 1.9464, 1e-4);
}

// The factor falls steadily across the whole range (no interval turns it back), and from 73 F
// to 140 F it adjusts a value as the interpolation adjusts a two-point row of 1600 / 800 psi.
TEST(PE_Temperature, FactorFallsWithTemperatureAndAgreesWithTheTwoPointTable) {
  float previous = PPI_Temp_Factor(440);
  for (float t = 441; t <= 600; t += 1) {
    const float f = PPI_Temp_Factor(t);
    EXPECT_LT(f, previous) << t;
    previous = f;
  }
  for (float t : {533.0f, 540.0f, 560.0f, 573.0f, 600.0f}) {
    float adjusted = 0;
    std::string refusal;
    ASSERT_TRUE(Calc_PPI_Temp_Adj(1600, 533, t, adjusted, refusal));
    EXPECT_NEAR(adjusted, Calc_PPI_Temp_Interpolate(1600, 533, 800, 600, t), 0.05) << t;
  }
}

TEST(PE_Temperature, InterpolationInTheReciprocalTemperature) {
  EXPECT_NEAR(Calc_PPI_Temp_Interpolate(800, 533, 500, 600, 560), 670.47, 0.01);
  EXPECT_FLOAT_EQ(Calc_PPI_Temp_Interpolate(800, 533, 500, 600, 533), 800);
  EXPECT_NEAR(Calc_PPI_Temp_Interpolate(800, 533, 500, 600, 600), 500, 1e-3);
  EXPECT_LT(Calc_PPI_Temp_Interpolate(800, 533, 500, 600, 620), 500);
  EXPECT_FLOAT_EQ(Calc_PPI_Temp_Interpolate(800, 533, 500, 0, 560), 800);
}

}  // namespace
}  // namespace kx
