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

// The controls of the Fitting Values screen: DAT_LST 0 the fitting (a code list, LBL 7; CMD 10
// its picker, 11 its data view), DAT 100 its equivalent length (LBL 4, UNIT_LST 100), DAT 1 the
// flow (UNIT_LST 1), 2 the inlet and 3 the outlet pressure (UNIT_LST 2 for both), 4 the
// average temperature (LBL 6, UNIT_LST 4), 5 the elevation or entered atmospheric pressure
// (UNIT_LST 5), DAT_LST 6 the flow equation (its code, LBL 3), LST 2 the equivalent pipe's
// code (LBL 2); results 103 the equivalent pipe's length (LBL 1, UNITS 103), 101 the pressure
// drop (LBL 20), 102 the outlet velocity (LBL 21, UNIT_LST 102). CMD 7 is Clear. solve_for is
// the field solved: 1, 2 or 3.
namespace ftg {
inline constexpr int Fitting = 0, Flow = 1, Inlet_Pressure = 2, Outlet_Pressure = 3, Temperature = 4, Elevation = 5,
                     Equation = 6, Equivalent_Length = 100, Pressure_Drop = 101, Velocity = 102, Pipe_Length = 103;
inline constexpr int Pipe = 2;  // LST
inline constexpr int Fitting_Label = 7, Length_Label = 4, Temperature_Label = 6, Equation_Label = 3, Pipe_Label = 2,
                     Pipe_Length_Label = 1, Drop_Label = 20, Velocity_Label = 21;
inline constexpr int Fitting_Picker = 10, Fitting_Data = 11, Clear_Command = 7;
// FRM: "Fitting Data...", "Operating Data...", "Equivalent Pipe..." (the table pipe of the same drop)
// and "Calculated Values...".
inline constexpr int Fitting_Frame = 0, Operating_Frame = 1, Pipe_Frame = 2, Results_Frame = 4;
}  // namespace ftg

// The calculation on a snapshot of the screen; fitting_row is the table row of the chosen
// fitting (-1 for none or a typed code no row has: a calculation fault). A failed equivalent
// length is told through the dialogue and the run goes on.
Fitting_Run Run_Fitting_Values(const Calc_Snapshot& in, const Gas_Record& gas, int fitting_row,
                               Calc_Dialogue& dialogue);

}  // namespace kx
