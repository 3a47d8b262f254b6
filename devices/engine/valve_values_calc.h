// The Valve Values calculation: the flow through one valve of the valve table, or the valve
// factor, inlet or outlet pressure that goes with a flow, with the pressure drop, the outlet
// velocity against the velocity limit and the ratio of the required to the rated factor; and
// the list of table valves that could carry the same duty.
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "devices/engine/device_match.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The refusal of a flow the valve cannot pass from its inlet pressure: no outlet pressure
// above absolute zero gives it.
inline constexpr const char* Beyond_The_Valve =
    "Unacceptable Flow Rate Value - The Valve Cannot Pass This Flow From The Inlet Pressure...";

// What the run kept for the report besides the shown results.
struct Valve_Run : Calc_Outcome {
  float Atm_Pressure = 0;    // psia
  float Velocity_Limit = 0;  // ft/s
  float Ratio = 0;           // required to rated valve factor, percent (0 without a rated factor)
};

// The calculation on a snapshot of the screen: DAT_LST 0 the valve (its code the table row),
// DAT 100 its rated factor, DAT 1 the valve factor, DAT 2 the flow (UNIT_LST 2), DAT 3 and 4
// the pressures (UNIT_LST 3), DAT 5 the temperature (UNIT_LST 5), DAT 6 the elevation or the
// entered atmospheric pressure (UNIT_LST 6), UNIT_LST 102 the velocity unit; solve_for 1 the
// valve factor, 2 the flow, 3 the inlet and 4 the outlet pressure. lower and upper are the
// valve check limits (percent).
Valve_Run Run_Valve_Values(const Calc_Snapshot& in, const Gas_Record& gas, float lower, float upper);

// The operating state the inputs give: absolute pressures (psia; gauge units get the
// atmospheric pressure added), the temperature (R) and the atmospheric pressure (psia) of
// the elevation or the entered value, also for absolute units.
struct Valve_Conditions {
  float P1 = 0, P2 = 0, T = 0, Pa = 0;
};
Valve_Conditions Get_Calc_Vars(const Calc_Snapshot& in, const Gas_Record& gas);

// The displayed valves whose pressure rating covers the inlet pressure above atmosphere and
// whose capacity at these conditions puts the flow q (cfh) between the check limits lower and
// upper (percent, both bounds included), best loaded first; a limit that is not positive is
// refused. A valve whose capacity cannot be worked out (no model, a zero factor or size) is
// passed over.
Match_Result Match_Valves(double q, const Valve_Conditions& c, float gravity, float k_ratio, float lower, float upper);

}  // namespace kx
