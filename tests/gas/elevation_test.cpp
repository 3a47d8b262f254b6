// The elevation of an atmospheric pressure, the inverse of each atmospheric-pressure method.
#include <gtest/gtest.h>

#include <cmath>

#include "common/engineering.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/elevation.h"

namespace kx {
namespace {

TEST(Elevation, SeaLevelPressure) {
  for (std::int16_t code : {4, 5, 7}) EXPECT_NEAR(Calc_Elev(14.696f, code), 0, 1e-3) << code;
  EXPECT_EQ(Calc_Elev(14.73f, 1), 0);
  for (std::int16_t code : {0, 11, 9}) EXPECT_EQ(Calc_Elev(12, code), 0) << code;
}

TEST(Elevation, ZeroPressure) {
  EXPECT_NEAR(Calc_Elev(0, 2), 288.15 / 0.0019811, 0.05);
  EXPECT_NEAR(Calc_Elev(0, 3), 55457, 0.01);
  EXPECT_NEAR(Calc_Elev(0, 6), 56267, 0.01);
  EXPECT_THROW(Calc_Elev(0, 4), Engineering_Fault);
  EXPECT_THROW(Calc_Elev(-1, 5), Engineering_Fault);  // negative base under a fractional power
}

TEST(Elevation, RoundTripOfEveryMethod) {
  for (std::int16_t code : {1, 2, 3, 4, 5, 6, 7}) {
    for (float feet : {-200.0f, 250.0f, 1000.0f, 5280.0f, 12000.0f}) {
      const float p = Calc_Patm(feet, feet, code);
      EXPECT_NEAR(Calc_Elev(p, code), feet, 0.5) << code << " at " << feet;
    }
  }
}

TEST(Elevation, StandardAtmosphere1976) {
  // U.S. Standard Atmosphere 1976: 84.307 kPa (12.228 psia) at 5,000 ft.
  EXPECT_NEAR(Calc_Patm(5000, 5000, 5), 12.228, 0.01);
  EXPECT_NEAR(Calc_Elev(12.228f, 5), 5000, 30);
}

}  // namespace
}  // namespace kx
