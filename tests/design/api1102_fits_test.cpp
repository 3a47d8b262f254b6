// The API RP 1102 chart fits at their range limits, where a fit changes curve or turns to a
// fixed value.
#include "design/engine/api1102_fits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kx {
namespace {

struct Fit_Case {
  std::string what;
  std::function<float()> fit;
  double expected;
  double tolerance;
};

// A fixed value is a Single constant: it is met to the Single's precision.
void Check(const std::vector<Fit_Case>& cases) {
  for (const auto& c : cases) EXPECT_NEAR(c.fit(), c.expected, std::max(c.tolerance, 1e-6)) << c.what;
}

TEST(Api1102_Fits, EarthLoadFactors) {
  Check({
      // K_He by t/D on a 10 in pipe, E' = 0.5 ksi only.
      {"KHe below 0.0075", [] { return Fit_KHe(0.074f, 10, 0.5f); }, 7800, 0},
      {"KHe at 0.0075", [] { return Fit_KHe(0.075f, 10, 0.5f); }, 7398, 1},
      {"KHe at 0.04", [] { return Fit_KHe(0.4f, 10, 0.5f); }, 667.0, 0.1},
      {"KHe at 0.08", [] { return Fit_KHe(0.8f, 10, 0.5f); }, 0, 0},
      {"KHe other modulus", [] { return Fit_KHe(0.2f, 10, 1.0f); }, 0, 0},
      {"Be at 12", [] { return Fit_Be(12, 1, 1); }, 1.35, 0},
      {"Be soft clay at 12", [] { return Fit_Be(12, 1, 0); }, 1.175, 0},
      {"Be just below 12", [] { return Fit_Be(11.999f, 1, 1); }, 1.3499, 1e-4},
      {"Be soft clay just below 12", [] { return Fit_Be(11.999f, 1, 0); }, 1.1753, 1e-4},
      {"Ee trenched", [] { return Fit_Ee(12, 5, 0); }, 1, 0},
      {"Ee bored at W = D", [] { return Fit_Ee(12, 1, 1); }, 0.825711, 1e-6},
      {"Fi roadway at 5 ft", [] { return Fit_Fi(5, 1); }, 1.5, 0},
      {"Fi roadway at 21.7 ft", [] { return Fit_Fi(21.7f, 1); }, 1, 0},
      {"Fi railroad at 29.99 ft", [] { return Fit_Fi(29.99f, 0); }, 1.0003, 1e-6},
      {"Fi railroad at 30 ft", [] { return Fit_Fi(30, 0); }, 1, 0},
  });
}

TEST(Api1102_Fits, StiffnessFactorsTurnFixedOutsideTheirRange) {
  Check({
      {"KHh soft below 0.01", [] { return Fit_KHh(0.0999f, 10, 5); }, 19.7, 1e-6},
      {"KHh soft at 0.08 stays on its curve, below 0", [] { return Fit_KHh(0.8f, 10, 5); }, -3.78, 0.01},
      {"KHh soft above 0.08", [] { return Fit_KHh(0.801f, 10, 5); }, 1.85, 1e-6},
      {"KHh medium above", [] { return Fit_KHh(0.9f, 10, 10); }, 1.6, 1e-6},
      {"KLh stiff below", [] { return Fit_KLh(0.05f, 10, 20); }, 5.88, 1e-6},
      {"KLh soft above", [] { return Fit_KLh(0.9f, 10, 5); }, 6.8, 1e-6},
      {"KHr soft above 0.06 is the reciprocal", [] { return Fit_KHr(0.7f, 10, 5); }, 13.01304 / 0.07 - 115.4594, 1e-3},
      {"KHr soft above 0.08", [] { return Fit_KHr(0.81f, 10, 5); }, 47, 0},
      {"KHr stiff below", [] { return Fit_KHr(0.09f, 10, 25); }, 192, 0},
      {"KLr soft at 0.01", [] { return Fit_KLr(0.1f, 10, 5); }, 596.3181 * std::exp(-0.1197838), 1e-3},
      {"KLr medium at 0.05", [] { return Fit_KLr(0.5f, 10, 10); }, -86.95829 - 102.0378 * std::log(0.05), 1e-3},
      {"KLr stiff above", [] { return Fit_KLr(0.9f, 10, 20); }, 125, 0},
  });
  // At 0.01 and 0.08 the curve is taken, just outside the fixed value.
  EXPECT_NE(Fit_KHh(0.1f, 10, 5), 19.7f);
  EXPECT_NE(Fit_KLh(0.8f, 10, 10), 4.5f);
}

TEST(Api1102_Fits, GeometryAndDoubleTrackFactorsByDepthBand) {
  // The two curves of a band meet where the chart's pieces join, within the fits' accuracy.
  const float ghh_a = Fit_GHh(4, 16), ghh_b = Fit_GHh(4, 16.01f);
  EXPECT_NEAR(ghh_a, ghh_b, 0.02);
  Check({
      {"GHh D < 2", [] { return Fit_GHh(4, 1.9f); }, 1.42, 1e-6},
      {"GHh D > 42", [] { return Fit_GHh(7, 42.01f); }, 0.69, 1e-6},
      {"GHh deep exponential", [] { return Fit_GHh(12, 30); }, 0.749848 * std::exp(-0.012153 * 30), 1e-6},
      {"GHh H = 6 is the second band", [] { return Fit_GHh(6, 1); }, 1.08, 1e-6},
      {"GLh at 16 takes polynomial B", [] { return Fit_GLh(4, 16); }, 1.37564 - 0.00535785 * 16 - 0.000153329 * 256,
       1e-5},
      {"GLh D < 2", [] { return Fit_GLh(12, 1); }, 2.98, 1e-6},
      {"GHr at 24 takes the reciprocal", [] { return Fit_GHr(12, 24); }, 1 / (0.023543 * 24 + 1.187048), 1e-6},
      {"GHr deep at 24 takes the logarithm", [] { return Fit_GHr(15, 24); }, 0.881479 - 0.145025 * std::log(24.0),
       1e-6},
      {"GLr at 12 takes polynomial A", [] { return Fit_GLr(15, 12); },
       1.9166 - 0.455029 * 12 + 0.0646721 * 144 - 0.00495621 * 1728 + 0.000198716 * 20736 - 3.27358e-06 * 248832, 1e-5},
      {"GLr above 42", [] { return Fit_GLr(12, 42.01f); }, 0.3, 1e-6},
      {"NH H = 6 is the first band", [] { return Fit_NH(6, 20); }, 0.0049 * 20 + 1.0462, 1e-6},
      {"NH middle band at 2 in", [] { return Fit_NH(8, 2); }, 0.0368, 1e-4},
      {"NH deep below 2 in", [] { return Fit_NH(12, 1); }, 1.36, 1e-6},
      {"NL shallow below 2 in", [] { return Fit_NL(5, 1); }, 1, 0},
      {"NL deep 14 to 24", [] { return Fit_NL(12, 20); }, 1.3, 1e-6},
      {"NL deep above 24", [] { return Fit_NL(12, 30); }, 0.015 * 30 + 1.09, 1e-6},
  });
}

TEST(Api1102_Fits, GirthWeldFactorByDistanceDepthAndDiameter) {
  Check({
      {"under 5 ft", [] { return Fit_Girth_Weld(4.99f, 8, 20); }, 1, 0},
      {"at 5 ft, H = 6 is the shallow band", [] { return Fit_Girth_Weld(5, 6, 12); }, 0.48, 1e-6},
      {"at 10 ft, deep, middle range", [] { return Fit_Girth_Weld(10, 12, 30); }, 0.00285714 * 30 + 0.77, 1e-6},
      {"beyond 10 ft, deep, to 30 in", [] { return Fit_Girth_Weld(11, 12, 30); }, 0.5, 1e-6},
      {"beyond 10 ft, middle band at 12 in", [] { return Fit_Girth_Weld(11, 8, 12); }, 0.00875 * 12 + 0.1025, 1e-6},
      {"beyond 10 ft, shallow, above 42 in", [] { return Fit_Girth_Weld(11, 5, 48); }, 0.39, 1e-6},
  });
}

}  // namespace
}  // namespace kx
