// The P, V, T screen's calculation on a snapshot: its checks in order, the atmospheric
// pressure of each state, the two-state gas law and the results as the screen shows them.
#pragma once

#include <cstdint>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

struct PVT_Run : Calc_Outcome {
  // Kept for the report.
  float Atm_Pressure1 = 0, Atm_Pressure2 = 0, Z1 = 1, Z2 = 1;
  std::int16_t Violation_Ignored = 0;
};

// The controls of the P, V, T screen: DAT 0 to 2 pressure, volume and temperature of state 1
// with UNIT_LST 0 to 2, DAT 3 its elevation (UNIT_LST 3), or its atmospheric pressure with
// method 11; DAT 4 to 7 the same for state 2 (DAT 7 in the unit of UNIT_LST 3). solve_for: 0,
// 1, 2, 4, 5 or 6. Result DAT 100 the volume at base conditions.
namespace pvt {
inline constexpr int Pressure1 = 0, Volume1 = 1, Temperature1 = 2, Elevation1 = 3, Pressure2 = 4, Volume2 = 5,
                     Temperature2 = 6, Elevation2 = 7, Base_Volume = 100;
// FRM "First Conditions...", "Second Conditions..." and "Calculated Values...".
inline constexpr int First_Frame = 2, Second_Frame = 0, Results_Frame = 4;
}  // namespace pvt

PVT_Run Run_PVT(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
