#include "report/engine/report_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/number_entry.h"
#include "common/plain_number.h"
#include "common/units.h"
#include "report/engine/report.h"

namespace kx {

double Typed_Value(const std::string& text) { return Text_To_Value(text); }

double Length_To_Inches(const std::string& unit_name) {
  return Get_Unit_Factor("DUS", std::string_view(unit_name));
}

std::string Fixed_Text(double value, int decimals) { return Format_Value(value, decimals); }

std::string General_Text(double value) {
  float single = static_cast<float>(value);
  if (single == 0.0f) return "0";
  std::string text;
  int digits = 1;
  for (; digits <= 7; ++digits) {
    text = Plain_General(single, digits);
    if (static_cast<float>(Plain_Value(text).value_or(0)) == single) break;
  }
  // A large value is written out in full, as the general number form does ("1000", not
  // "1e+03"); only a tiny or huge one keeps its exponent.
  const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(static_cast<double>(single)))));
  if (exponent >= std::min(digits, 7) && exponent < 15) text = Plain_General(single, exponent + 1);
  // A small one is written out too, in its first digits ("0.0000069", not "6.9e-06"): a report
  // prints the figures an engineer reads off a field, never a number writer's exponent.
  if (exponent < -4 && exponent >= -15) text = Plain_Fixed(single, std::min(digits, 7) - 1 - exponent);
  return Shown_Number(text);
}

std::string Value_With_Unit(const std::string& value, const std::string& unit) {
  if (value.find_first_not_of(' ') == std::string::npos) return {};
  return value + " " + unit;
}

}  // namespace kx
