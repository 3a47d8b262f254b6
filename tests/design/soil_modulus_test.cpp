// The soil-modulus reference tables in the caller's units and the cell a current value
// preselects.
#include "design/engine/soil_modulus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kx {
namespace {

std::vector<std::string> Column(const std::vector<std::vector<std::string>>& g, int col) {
  std::vector<std::string> out;
  for (size_t r = 2; r < g.size(); ++r) out.push_back(g[r][col]);
  return out;
}

TEST(Soil_Modulus, NativeModuliInTheCallersUnit) {
  EXPECT_EQ(Column(Native_Modulus_Grid("Psi"), 4),
            (std::vector<std::string>{"50", "200", "700", "1500", "3000", "5000", "10000", "20000", "50000"}));
  EXPECT_EQ(Column(Native_Modulus_Grid("MPa"), 4),
            (std::vector<std::string>{"0", "1", "5", "10", "21", "34", "69", "138", "345"}));
  EXPECT_EQ(Column(Native_Modulus_Grid("Ksi"), 4),
            (std::vector<std::string>{"0", "0", "1", "2", "3", "5", "10", "20", "50"}));
  EXPECT_EQ(Native_Modulus_Grid("kPa")[0][4], "Modulus, kPa");
}

TEST(Soil_Modulus, NativeMatch) {
  const auto psi = Native_Modulus_Grid("Psi");
  struct Case {
    const char* value;
    int row;
  };
  for (const Case& c : std::vector<Case>{{"1500", 5}, {"1499.7", 5}, {"1234", 0}, {"", 0}, {"abc", 0}})
    EXPECT_EQ(Match_Native_Modulus(psi, c.value).row, c.row) << c.value;
  EXPECT_EQ(Match_Native_Modulus(Native_Modulus_Grid("Ksi"), "0").row, 2);
}

TEST(Soil_Modulus, BackfillDepthsAndMatch) {
  const auto feet = Backfill_Modulus_Grid("ft", "Psi");
  struct Case {
    const char* value;
    int row, col;
  };
  for (const Case& c : std::vector<Case>{{"1000", 11, 2}, {"1600", 12, 3}, {"500", 2, 2}, {"3800", 13, 5},
                                         {"1200", 6, 4}, {"1234", 0, 0}}) {
    const Modulus_Cell cell = Match_Backfill_Modulus(feet, c.value);
    EXPECT_EQ(cell.row, c.row) << c.value;
    EXPECT_EQ(cell.col, c.col) << c.value;
  }
  const std::vector<std::string> metres = {"0 - 2", "2 - 3", "3 - 5", "5 - 6"};
  const auto m = Backfill_Modulus_Grid("m", "Psi");
  for (int r = 0; r < 4; ++r) EXPECT_EQ(m[2 + r][1], metres[r]);
  // The depth list offers mil, which the length class alone does not know: 15 to 20 ft, not
  // the feet figures labelled mil.
  EXPECT_EQ(Backfill_Modulus_Grid("mil", "Psi")[5][1], "180000 - 240000");
}

}  // namespace
}  // namespace kx
