// The Reynolds number calculation: the Reynolds number of a gas flow from the flow at base
// conditions, the inside diameter and the gas record, or the flow or diameter that give a
// Reynolds number; with the velocity at flowing conditions against its limit and the
// critical Reynolds number at which fully turbulent flow begins.
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

struct Reynolds_Run : Calc_Outcome {
  float Atm_Pressure = 0;    // psia
  float Velocity_Limit = 0;  // ft/s
};

// The calculation on a snapshot of the screen: DAT_LST 0 the diameter (a pipe code or a
// number), DAT 1 to 5 flow, pressure, elevation (or atmospheric pressure), temperature and
// Reynolds number; UNIT_LST 100 the velocity unit; solve_for 0, 1 or 5.
Reynolds_Run Run_Reynolds(const Calc_Snapshot& in, const Gas_Record& gas);

}  // namespace kx
