// The pulse output meter calculation, free of the screen: the pulses counted, the meter
// factor and the volume at base conditions related through the pressure, temperature and
// compressibility adjustment of AGA Report No. 7 (K-factor method), one solved from the other
// two.
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "meters/engine/rated_meter_calc.h"

namespace kx {

// DAT_LST 0 the pulse meter, DAT 0 the meter factor (pulses per unit of UNIT_LST 0), 1 the
// static pressure, 2 the pulse count, 3 the volume, 4 elevation (or atmospheric pressure), 5
// flowing temperature, 6 and 7 the entered flowing and base compressibilities; solve_for 0
// meter factor, 2 pulse count, 3 volume. Results DAT 100 Pf / Pb, 101 the total factor.
Rated_Meter_Run Run_Pulse(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
