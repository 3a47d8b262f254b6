// The Reynolds number calculation: the Reynolds number of a gas flow from the flow at base
// conditions, the inside diameter and the gas record, or the flow or diameter that give a
// Reynolds number; with the velocity at flowing conditions against its limit and the
// critical Reynolds number at which fully turbulent flow begins.
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/small_pipe_controls.h"

namespace kx {

// The controls of the Reynolds Number screen: DAT_LST 0 the diameter (a pipe code or a number),
// the flow data (DAT 1 to 4), DAT 5 the Reynolds number; results DAT 100 the velocity (in
// UNIT_LST 100) and 101 the critical Reynolds number (under LBL 0). solve_for is 0, 1 or 5,
// the field's number.
namespace rey {
using namespace small_pipe;
using namespace flow_data;
inline constexpr int Reynolds = 5, Velocity = 100, Critical = 101, Critical_Label = 0;
}  // namespace rey

struct Reynolds_Run : Calc_Outcome {
  float Atm_Pressure = 0;    // psia
  float Velocity_Limit = 0;  // ft/s
};

// The calculation on a snapshot of the screen (its controls: namespace rey).
Reynolds_Run Run_Reynolds(const Calc_Snapshot& in, const Gas_Record& gas);

}  // namespace kx
