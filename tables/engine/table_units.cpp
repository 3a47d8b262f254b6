#include "tables/engine/table_units.h"

#include <cmath>
#include <string>

#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

float Table_Unit_Factor(std::string_view unit_class, std::string_view unit) {
  return Get_Unit_Factor(unit_class, unit, 0);
}

double Table_Text_To_Value(std::string_view text) {
  double v = Text_To_Value(std::string(text));
  return std::isfinite(v) ? v : 0;  // a cell beyond the range of a number is stored as 0
}

}  // namespace kx
