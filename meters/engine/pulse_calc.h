// The pulse output meter calculation, free of the screen: the pulses counted, the meter
// factor and the volume at base conditions related through the pressure, temperature and
// compressibility adjustment of AGA Report No. 7 (K-factor method), one solved from the other
// two.
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "meters/engine/rated_meter_calc.h"

namespace kx {

// The controls of the pulse output meter screen: DAT_LST 0 the pulse meter, LST 0 the method,
// DAT 0 the meter factor (pulses per unit of UNIT_LST 0), 1 the static pressure, 2 the pulse
// count, 3 the volume, 4 elevation (or atmospheric pressure), 5 flowing temperature, 6 and 7
// the entered flowing and base compressibilities; solve_for 0 meter factor, 2 pulse count, 3
// volume. Results DAT 100 Pf / Pb, 101 the total factor. The meter and method lists are those
// of the rated meters.
namespace pulse {
inline constexpr int Meter = rated::Meter;    // DAT_LST
inline constexpr int Method = rated::Method;  // LST
inline constexpr int Meter_Factor = 0, Pressure = 1, Pulses = 2, Volume = 3, Elevation = 4, Temperature = 5,
                     Z_Flowing = 6, Z_Base = 7, Pressure_Factor = 100, Total_Factor = 101;
inline constexpr int Pressure_Factor_Label = 20;  // LBL
// FRM "Meter Data..." (the meter and its values), and the rated meters' method and results frames.
inline constexpr int Meter_Frame = 0, Method_Frame = rated::Method_Frame, Results_Frame = rated::Results_Frame;
}  // namespace pulse

Rated_Meter_Run Run_Pulse(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
