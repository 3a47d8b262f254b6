// Number and unit helpers of the report engine: reading a typed number, the margin unit
// factor and the number forms the blocks print.
#pragma once

#include <string>

namespace kx {

// The value of a typed number text (0 when it holds none).
double Typed_Value(const std::string& text);
// The factor from a diameter/margin unit name to inches (1 for an unknown name).
double Length_To_Inches(const std::string& unit_name);
// A value with a fixed number of decimals ("0.000" form).
std::string Fixed_Text(double value, int decimals);
// A Single's shortest decimal text with at most seven significant digits.
std::string General_Text(double value);

}  // namespace kx
