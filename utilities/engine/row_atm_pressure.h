// The atmospheric pressure of a calculator with one elevation row.
#pragma once

#include <cstdint>

#include "common/calc_outcome.h"

namespace kx {

// psia: 0 while the pressures are absolute (UNIT_LST(pressure_list) says "(Abs)"), the row's
// value in its pressure unit for an entered atmosphere (method 11), else the pressure at the
// row's elevation by the method (none for method 0).
float Row_Atm_Pressure(const Calc_Snapshot& in, int pressure_list, int row, std::int16_t patm_method);

}  // namespace kx
