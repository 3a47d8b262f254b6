// Unit conversions of one value between two units of one family, as the Unit Conversions
// screen offers them: 17 unit classes in 15 families, a family known by its class code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/lists.h"
#include "utilities/engine/utility_frames.h"

namespace kx {

// The controls of Unit Conversions: DAT 0 the value in the unit of LST 0 (a family's units);
// DAT 100 the converted value in the unit of LST 1, which the known unit refills.
namespace unit_conv {
using namespace conversion_frames;
inline constexpr int Value = 0, Converted_Value = 100, Known_Unit = 0, Converted_Unit = 1;
inline constexpr int Value_Label = 0, Converted_Value_Label = 1, Known_Unit_Label = 10, Converted_Unit_Label = 11;
}  // namespace unit_conv

// Every unit of the 17 classes, alphabetical ignoring case, each with its family's code.
List_Entries Known_Unit_Entries();
// The units a value of a family converts to: the class's units, lengths with the further
// lengths, small areas with the large ones; empty for an unknown code.
List_Entries Converted_Unit_Entries(std::int32_t code);
// The list keyword of a family code ("LUS" for 100 ... ); empty for an unknown code.
std::string_view Unit_Class_Of_Code(std::int32_t code);

// The value in the converted unit, held as a single: temperatures by their scales, the
// others by the factors of the family (areas all through the square-feet factors). A code
// that names no family converts with the factor 1.
float Convert_Unit_Value(double value, std::int32_t from_code, std::string_view from_unit, std::int32_t to_code,
                         std::string_view to_unit);

}  // namespace kx
