#include "design/engine/soil_modulus.h"

#include <cmath>

#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

std::string Whole(double value) { return Format_Value(value, 0); }

// The current value as the cells show it; empty for a text that is no number.
std::string Whole_Of(const std::string& value) {
  if (value.find_first_of("0123456789") == std::string::npos) return "";
  return Whole(Text_To_Value(value));
}

}  // namespace

std::vector<std::vector<std::string>> Native_Modulus_Grid(const std::string& modulus_unit) {
  const float f = Get_Unit_Factor("PUS", std::string_view(modulus_unit));
  const std::string heading = "Modulus, " + modulus_unit;
  std::vector<std::vector<std::string>> g = {
      {"Granular Soil", "Granular Soil", "Cohesive Soil", "Cohesive Soil", heading},
      {"Standard Penetraton ASTM D1586 Blows/Ft", "Description", "Unconfined Compressive Strength (TSF)",
       "Description", heading},
      {">0 - 1", "very, very loose", ">0 - 0.125", "very, very soft"},
      {"1 - 2", "very loose", "0.125 - 0.25", "very soft"},
      {"2 - 4", "very loose", "0.25 - 0.50", "soft"},
      {"4 - 8", "loose", "0.50 - 1.00", "medium"},
      {"8 - 15", "slightly compact", "1.00 - 2.00", "stiff"},
      {"15 - 30", "compact", "2.00 - 4.00", "very stiff"},
      {"30 - 50", "dense", "4.00 - 6.00", "hard"},
      {"> 50", "very dense", ">6.00", "very hard"},
      {"Rock", "", "", ""},
  };
  static const float psi[] = {50, 200, 700, 1500, 3000, 5000, 10000, 20000};
  for (int i = 0; i < 8; ++i) g[2 + i].push_back(Whole(static_cast<float>(psi[i] / f)));
  g[10].push_back(Whole(50000.0 / f));
  return g;
}

Modulus_Cell Match_Native_Modulus(const std::vector<std::vector<std::string>>& grid, const std::string& value) {
  const std::string text = Whole_Of(value);
  if (text.empty()) return {};
  for (size_t r = 2; r < grid.size(); ++r)
    if (grid[r][4] == text) return {static_cast<int>(r), 4};
  return {};
}

std::vector<std::vector<std::string>> Backfill_Modulus_Grid(const std::string& depth_unit,
                                                            const std::string& modulus_unit) {
  const float fL = Feet_Per_Length_Unit(depth_unit);
  const float fP = Get_Unit_Factor("PUS", std::string_view(modulus_unit));
  const std::string depth = "Depth of Cover, " + depth_unit;
  const std::string modulus = "Modulus For Standard AASHTO Relative Compaction, " + modulus_unit;
  std::vector<std::vector<std::string>> g = {{"Type of Soil", depth, modulus, modulus, modulus, modulus},
                                             {"Type of Soil", depth, "85%", "90%", "95%", "100%"}};
  static const char* const soils[] = {"Fine-grained soil with less than 25% sand content (CL, ML, CL-ML)",
                                      "Coarse-grained soil with fines (SM, SC)",
                                      "Coarse-grained soil with little or no fines (SP, SW, GP, GW)"};
  static const float psi[12][4] = {{500, 700, 1000, 1500},  {600, 1000, 1400, 2000},  {700, 1200, 1600, 2300},
                                   {800, 1300, 1800, 2600}, {600, 1000, 1200, 1900},  {900, 1400, 1800, 2700},
                                   {1000, 1500, 2100, 3200}, {1100, 1600, 2400, 3700}, {700, 1000, 1600, 2500},
                                   {1000, 1500, 2200, 3300}, {1050, 1600, 2400, 3600}, {1100, 1700, 2500, 3800}};
  for (int r = 0; r < 12; ++r) {
    const int band = r % 4;
    std::vector<std::string> row = {soils[r / 4], Whole(static_cast<float>(band * 5 / fL)) + " - " +
                                                      Whole(static_cast<float>((band + 1) * 5 / fL))};
    for (float p : psi[r]) row.push_back(Whole(static_cast<float>(p / fP)));
    g.push_back(std::move(row));
  }
  return g;
}

Modulus_Cell Match_Backfill_Modulus(const std::vector<std::vector<std::string>>& grid, const std::string& value) {
  const std::string text = Whole_Of(value);
  Modulus_Cell found;
  if (text.empty()) return found;
  for (size_t r = 2; r < grid.size(); ++r)
    for (int c = 2; c <= 5; ++c)
      if (grid[r][c] == text) {
        found = {static_cast<int>(r), c};
        break;
      }
  return found;
}

}  // namespace kx
