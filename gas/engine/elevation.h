// The elevation at which an atmospheric-pressure method gives a pressure: the inverse of
// Calc_Patm for each Patm_Method_Code.
#pragma once

#include <cstdint>

namespace kx {

// Elevation in feet for an absolute atmospheric pressure in psia; 0 for codes 0, 11 and any
// code without a method. A pressure no formula can take (0 with code 4, a negative base under
// a fractional power, a result beyond the Single range) is an Engineering_Fault.
float Calc_Elev(float pressure, std::int16_t method);

}  // namespace kx
