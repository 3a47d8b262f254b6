// The Unit Conversions screen's conversion: one unit of every class against the factors of
// NIST Special Publication 811 (2008), Appendix B.8, and the worked figures of the areas and
// temperatures.
#include <gtest/gtest.h>

#include <cmath>

#include "common/lists.h"
#include "utilities/engine/unit_conversion.h"

namespace kx {
namespace {

std::int32_t Code_Of(const char* unit) {
  for (const List_Entry& e : Known_Unit_Entries())
    if (e.text == unit) return e.code;
  ADD_FAILURE() << unit << " is not a known unit";
  return -1;
}

float Convert(double value, const char* from, const char* to) {
  return Convert_Unit_Value(value, Code_Of(from), from, Code_Of(to), to);
}

TEST(Unit_Conversion, EveryClassAgainstNistSp811) {
  const struct { const char* from; const char* to; double expected; } rows[] = {
      {"Feet", "Meters", 0.3048},                // foot
      {"Rods", "Meters", 5.029210},              // rod (survey)
      {"Psi", "kPa", 6.894757},                  // pound-force per square inch
      {"Cfh", "m3/hr", 0.02831685},              // cubic foot per hour
      {"Btu/cf", "MJ/m3", 0.03725895},           // Btu (IT) per cubic foot
      {"Lbm/ft-sec", "pa-sec", 1.488164},        // pound per foot second
      {"Gallons", "Liters", 3.785412},           // gallon (US)
      {"mph", "Feet/sec", 5280.0 / 3600.0},      // mile per hour
      {"Inches sq", "cm sq", 6.4516},            // square inch
      {"Hectares", "Meters sq", 10000},          // hectare
      {"Lbm/cf", "kgm/m3", 16.01846},            // pound per cubic foot
      {"Lbf/cf", "N/m3", 157.0875},              // pound-force per cubic foot
      {"Lbf", "Newtons", 4.448222},              // pound-force
      {"Lbf/ft", "N/m", 14.59390},               // pound-force per foot
      {"In/in-F", "mm/mm-C", 1.8},               // per degree Fahrenheit
      {"Ft-Lbf", "N-m", 1.355818},               // foot pound-force
  };
  // A few of the program's factors carry four figures (35.31 cf per m3, 0.1337 cf per
  // gallon, which stored results rely on): within 5 parts in 10000 of the published factor.
  for (const auto& row : rows)
    EXPECT_NEAR(Convert(1, row.from, row.to), row.expected, row.expected * 5e-4) << row.from << " -> " << row.to;
  // Temperatures by their scales.
  EXPECT_NEAR(Convert(32, "F", "C"), 0, 1e-5);
  EXPECT_NEAR(Convert(0, "C", "K"), 273.15, 1e-3);
  // Small and large areas are one family, through the square-feet factors.
  EXPECT_FLOAT_EQ(Convert(1, "Acres", "Feet sq"), 43560);
  EXPECT_FLOAT_EQ(Convert(144, "Inches sq", "Feet sq"), 1);
}

TEST(Unit_Conversion, FamiliesAndTheirLists) {
  // Lengths carry the further lengths, areas both area lists; the known list is alphabetical.
  const List_Entries lengths = Converted_Unit_Entries(Code_Of("Feet"));
  EXPECT_TRUE(std::any_of(lengths.begin(), lengths.end(), [](const List_Entry& e) { return e.text == "Rods"; }));
  EXPECT_EQ(Code_Of("Rods"), Code_Of("Feet"));
  const List_Entries areas = Converted_Unit_Entries(Code_Of("Acres"));
  EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [](const List_Entry& e) { return e.text == "Inches sq"; }));
  EXPECT_TRUE(Converted_Unit_Entries(-1).empty());
  // Nothing selected passes the value through.
  EXPECT_FLOAT_EQ(Convert_Unit_Value(12.5, -1, "", -1, ""), 12.5f);
}

}  // namespace
}  // namespace kx
