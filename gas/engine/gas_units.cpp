#include "gas/engine/gas_units.h"

#include "common/units.h"

namespace kx::gas {

float Unit_Factor(const std::string& unit_class, const std::string& unit) {
  std::string keyword = Upper_Case(unit_class);
  // The absolute-pressure list converts under the pressure table.
  if (keyword == "PUS_ABS") keyword = "PUS";
  return Get_Unit_Factor(keyword, std::string_view(unit));
}

float Temp_Convert(const std::string& from, const std::string& to, float value) {
  return Convert_Temp(from, to, value);
}

}  // namespace kx::gas
