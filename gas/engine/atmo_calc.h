// The atmospheric pressure at an elevation, or the elevation of an atmospheric pressure, by
// one of the atmospheric-pressure methods.
#pragma once

#include "common/calc_outcome.h"

namespace kx {

// The controls of the atmospheric pressure screen: DAT 0 / UNIT_LST 0 elevation, DAT 1 /
// UNIT_LST 1 absolute pressure, LST 0 the method (Patm_Method_Code); solve_for 0 the
// elevation, 1 the pressure.
namespace atmp {
inline constexpr int Elevation = 0, Pressure = 1;
inline constexpr int Method = 0;  // LST
inline constexpr int Method_Frame = 0, Data_Frame = 1;  // FRM "Calculation Method...", "Data Values..."
}  // namespace atmp

Calc_Outcome Run_AtmoP(const Calc_Snapshot& in);

}  // namespace kx
