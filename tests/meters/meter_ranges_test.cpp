// The method limits around the orifice and cone meter equations.
#include <gtest/gtest.h>

#include "gas/engine/calc_zf.h"
#include "meters/engine/meter_ranges.h"

namespace kx {
namespace {

TEST(OrificeRanges, QuestionsAtEachMethodsBounds) {
  struct Case {
    int method, solve_for;
    float D, d, hw, P;
    std::vector<const char*> asks;  // the distinguishing part of each question
  } cases[] = {
      // 1985: a ratio on a bound is asked about.
      {1, 3, 4, 0.8f, 50, 100, {"20 and 67 Percent"}},
      {1, 3, 4, 2.68f, 50, 100, {"20 and 67 Percent"}},
      {1, 3, 4, 2, 50, 100, {}},
      {1, 1, 4, 0.1f, 50, 100, {}},  // solving the size: no ratio question
      // 1992: bounds pass.
      {2, 3, 4, 0.4f, 50, 100, {"Greater Than .45 Inches"}},
      {2, 3, 8, 0.8f, 50, 100, {}},
      {2, 3, 4, 3, 50, 100, {}},
      {2, 3, 4, 3.01f, 50, 100, {"10 and 75 Of"}},
      {2, 3, 1.9f, 0.95f, 50, 100, {"1.939 Inches"}},
      {2, 1, 1.939f, 0, 50, 100, {}},
      // ISO 5167.
      {3, 3, 4, 0.8f, 50, 100, {}},
      {3, 3, 4, 3, 50, 100, {}},
      {3, 3, 2, 0.492f, 50, 100, {}},
      {3, 3, 2, 0.49f, 50, 100, {"12.5mm"}},
      {3, 3, 4, 0.79f, 50, 100, {"20 and 75 Percent"}},
      {3, 3, 1.9f, 0.95f, 50, 100, {"50mm"}},
      {3, 3, 48, 24, 50, 100, {"1200mm"}},
      // 1 psi is 27.707 inches of water: 25 psi of differential at 100 psia is the 0.75 ratio.
      {3, 3, 4, 2, 24.9f * 27.707f, 100, {}},
      {3, 3, 4, 2, 25.1f * 27.707f, 100, {"Ratio Must Be Greater Than .75"}},
      {3, 2, 4, 2, 90 * 27.707f, 100, {}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> asks = Orifice_Range_Questions(c.method, c.solve_for, c.D, c.d, c.hw, c.P);
    ASSERT_EQ(asks.size(), c.asks.size()) << c.method << " " << c.D << " " << c.d;
    for (size_t i = 0; i < asks.size(); ++i) {
      EXPECT_NE(asks[i].find(c.asks[i]), std::string::npos) << asks[i];
      EXPECT_EQ(asks[i].rfind("Out-Of-Range Value. The Selected Method Requires The ", 0), 0u);
      EXPECT_TRUE(asks[i].ends_with(". Ignore And Continue...")) << asks[i];
    }
  }
  EXPECT_EQ(ISO_Compressibility_Refusal(ZF_AGA8_Gross2), "");
  EXPECT_EQ(ISO_Compressibility_Refusal(ZF_Entered),
            "The ISO EQuation Must Use One Of The AGA-8 Compressibility Methods - Select The Base Conditions "
            "Commnad Button To Change The Method...");
}

TEST(OrificeRanges, SolvedSizeWarnings) {
  const std::string w1585 =
      "Flow Out-Of-Range. The Required Orifice Size Is Outside The Range Of 15 To 70 Of The Run Size...";
  const std::string w2067 =
      "Flow Out-Of-Range. The Required Orifice Size Is Outside The Range Of 20 To 67 Of The Run Size...";
  const std::string w1075 =
      "Flow Out-Of-Range. The Required Orifice Size Is Outside The Range Of 10 To 75 Of The Run Size...";
  EXPECT_EQ(Orifice_Size_Warning(1, 0, 0.7f, 4), "");
  EXPECT_EQ(Orifice_Size_Warning(1, 0, 0.6f, 4), w1585);
  EXPECT_EQ(Orifice_Size_Warning(1, 2, 0.7f, 4), w2067);  // corner taps take the pipe-tap range
  EXPECT_EQ(Orifice_Size_Warning(2, 0, 3.0f, 4), w1075);
  EXPECT_EQ(Orifice_Size_Warning(3, 0, 0.1f, 4), "");
  EXPECT_EQ(Cone_Size_Warning(1, 0.4f, 4),
            "Flow Out-Of-Range. The Required Cone Diameter Size Is Outside The Range Of 15 To 70 Of The Run Size...");
  EXPECT_NE(Cone_Size_Warning(2, 0.4f, 4), "");
  EXPECT_EQ(Cone_Size_Warning(2, 0.5f, 4), "");
  EXPECT_EQ(Cone_Size_Warning(3, 0.1f, 4), "");
}

}  // namespace
}  // namespace kx
