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

// The controls of the Valve Values screen: DAT_LST 0 the valve (its code the table row, LBL 0;
// CMD 11 its data view), DAT 100 its rated factor (LBL 4), 1 the required valve factor, 2 the
// flow (UNIT_LST 2), 3 the inlet and 4 the outlet pressure (UNIT_LST 3 for both), 5 the inlet
// temperature (UNIT_LST 5), 6 the elevation or the entered atmospheric pressure (UNIT_LST 6);
// results 101 the pressure drop (LBL 20), 102 the outlet velocity (UNIT_LST 102, LBL 9), 103
// the ratio of the required to the rated factor (LBL 8); CMD 6 lists the matching valves.
// solve_for is the field solved: 1, 2, 3 or 4.
namespace vlv {
inline constexpr int Valve = 0, Required_Factor = 1, Flow = 2, Inlet_Pressure = 3, Outlet_Pressure = 4,
                     Temperature = 5, Elevation = 6, Rated_Factor = 100, Pressure_Drop = 101, Velocity = 102,
                     Factor_Ratio = 103;
inline constexpr int Rated_Factor_Label = 4, Drop_Label = 20, Velocity_Label = 9, Ratio_Label = 8,
                     Valve_Data = 11;
using dev_match::List_Matches, dev_match::Valve_Frame, dev_match::Operating_Frame;
inline constexpr int Results_Frame = 4;  // FRM "Calculated Values..."
}  // namespace vlv

// The calculation on a snapshot of the screen. lower and upper are the valve check limits
// (percent).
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
