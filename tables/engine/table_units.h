// The unit factors and number reading the table layer needs, in one place so that the
// layer reads them the same way everywhere (the shared units module supplies them).
#pragma once

#include <string_view>

namespace kx {

// Multiplier from the named unit to the base unit of the class ("DUS" inches, "LUS" feet,
// "PUS" psi); an unknown or empty unit gives 1.
float Table_Unit_Factor(std::string_view unit_class, std::string_view unit);

// The number at the start of a cell text (0 when it does not start with one); a "%" makes
// it a fraction.
double Table_Text_To_Value(std::string_view text);

}  // namespace kx
