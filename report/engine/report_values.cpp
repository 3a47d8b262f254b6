#include "report/engine/report_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/number_entry.h"

namespace kx {

double Typed_Value(const std::string& text) { return Text_To_Value(text); }

double Length_To_Inches(const std::string& unit_name) {
  std::string name = unit_name;
  auto nul = name.find('\0');
  if (nul != std::string::npos) name.erase(nul);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (name == "INCHES" || name == "IN") return 1.0;
  if (name == "FEET" || name == "FT") return 12.0;
  if (name == "METERS" || name == "M" || name == "METRES") return static_cast<float>(1 / 0.0254);
  if (name == "MICRONS") return static_cast<float>(0.000001 / 0.0254);
  if (name == "MILLIMETER" || name == "MM") return static_cast<float>(0.001 / 0.0254);
  if (name == "CENTIMETER" || name == "CM") return static_cast<float>(0.01 / 0.0254);
  if (name == "MIL") return static_cast<float>(0.001);
  return 1.0;
}

std::string Fixed_Text(double value, int decimals) { return Format_Value(value, decimals); }

std::string General_Text(double value) {
  float single = static_cast<float>(value);
  if (single == 0.0f) return "0";
  char buf[64];
  for (int digits = 1; digits <= 7; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(single));
    if (static_cast<float>(std::strtod(buf, nullptr)) == single) break;
  }
  std::string text = buf;
  auto point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, Decimal_Symbol());
  return text;
}

}  // namespace kx
