// The Fitting Values calculation: a fitting of the fitting table taken as a straight pipe of
// its equivalent diameter, length and roughness, solved for the flow, the inlet or the outlet
// pressure by a pipe-flow equation; then the outlet velocity against the velocity limit, the
// pressure drop and the length of a chosen table pipe that has the same drop at that flow.
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

struct Fitting_Run : Calc_Outcome {
  float Atm_Pressure = 0;    // psia
  float Velocity_Limit = 0;  // ft/s
  float Velocity = 0;        // outlet velocity, ft/s
};

// Solving the outlet pressure for a flow the fitting cannot pass from that inlet pressure.
inline constexpr const char* Flow_Beyond_The_Inlet =
    "Unacceptable Flow Rate Value - The Fitting Cannot Pass This Flow From The Inlet Pressure, No Outlet "
    "Pressure Above Absolute Zero Results...";

// The equivalent length (ft) of a row of the fitting table; throws Calc_Fault for a row the
// table does not hold.
float Fitting_Equivalent_Length(int row);

// The calculation on a snapshot of the screen: fitting_row the table row of the chosen
// fitting (-1 for none or a typed code no row has: a calculation fault), DAT 1 the flow
// (UNIT_LST 1), DAT 2 and 3 the pressures (UNIT_LST 2), DAT 4 the temperature (UNIT_LST 4),
// DAT 5 the elevation or entered atmospheric pressure (UNIT_LST 5), DAT_LST 6 the equation
// (its code), LST 2 the equivalent pipe's code, UNITS 103 its length unit, UNIT_LST 102 the
// velocity unit; solve_for 1 the flow, 2 the inlet and 3 the outlet pressure. A failed
// equivalent length is told through the dialogue and the run goes on.
Fitting_Run Run_Fitting_Values(const Calc_Snapshot& in, const Gas_Record& gas, int fitting_row,
                               Calc_Dialogue& dialogue);

}  // namespace kx
