// Numbers in the program's own notation: a "." decimal point, no grouping, whatever the locale.
// QApplication sets the C library's locale from the desktop, and printf, strtod and their kin
// then write and read a decimal comma under a German, French or Russian desktop. Every file the
// program writes or reads (calculation, station and last-inputs files, KX50.ini, base
// conditions, gas-property files, tables, exports) takes its numbers from here or from the file
// layer's Format_Number and Parse_File_Number, which share these conversions, so that a file is
// the same bytes under every locale. What the user types and sees starts from these forms and
// takes the locale's symbols in number_entry.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kx {

// The form of printf's "%.*f": `decimals` digits after the point (none, and no point, for 0).
std::string Plain_Fixed(double value, int decimals);
// The form of printf's "%.*e": one digit, `decimals` more after the point, "e", the exponent's
// sign and at least two of its digits ("1.4730e+01").
std::string Plain_Scientific(double value, int decimals);
// The form of printf's "%.*g": `digits` significant digits, trailing zeros dropped, an exponent
// only where the plain form would need more digits than that.
std::string Plain_General(double value, int digits);

// A text that is wholly one number in this notation: an optional sign, digits with at most one
// ".", an optional exponent; blanks around it are allowed. Nothing for anything else, a number
// beyond the Double's range included ("1,5", "1.5x", "", "+-5", "1e400"), except the Double's
// largest value as 15 digits write it ("-1.79769313486232E+308"), which reads as that value.
std::optional<double> Plain_Value(std::string_view text);

}  // namespace kx
