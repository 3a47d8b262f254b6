// The polyethylene temperature adjustment window's calculation: a property value given at its
// rating temperature restated for an operating temperature, by the temperature factor (rated
// at 73 F) or by interpolation between the values at two temperatures.
#pragma once

#include <string>

#include "common/calc_outcome.h"

namespace kx {

// The controls of the adjustment window: DAT 0 the rated value, DAT 1 the rating temperature,
// DAT 2 the operating temperature, each with its unit list; DAT 100 the adjusted value. The
// window's own buttons (CMD): Calculate, Cancel, Apply (hands the adjusted value back) and Help.
namespace petadj {
inline constexpr int Rated_Value = 0, Rated_Temperature = 1, Operating_Temperature = 2, Adjusted_Value = 100;
inline constexpr int Calculate_Button = 0, Cancel_Button = 1, Apply_Button = 2, Help_Button = 17;
}  // namespace petadj

// DAT 0 the rated value in the unit of UNIT_LST 0 ("PUS"), DAT 1 the rating temperature read
// as degrees Fahrenheit, DAT 2 the operating temperature in the unit of UNIT_LST 2 ("TUS").
// Method 0 the temperature factor; 1 interpolation with the row's second value (psi) at the
// second temperature (F). The adjusted value goes into DAT 100, in the rated value's unit.
Calc_Outcome Run_PE_Temp_Adjust(const Calc_Snapshot& in, int method, const std::string& value_2,
                                const std::string& temp_2);

}  // namespace kx
