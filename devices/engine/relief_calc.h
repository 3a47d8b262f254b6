// The relief valve values calculation: one relief valve of the relief-valve table solved for
// its required valve factor (or orifice area), flow, inlet or outlet pressure, with the
// differential pressure, the outlet velocity against the failed-device limit, the ratio of
// required to rated factor, the flow mode and the outlet temperature; and the list of the
// relief valves of the table that suit the duty.
//
#pragma once

#include "common/calc_outcome.h"
#include "devices/engine/device_match.h"

namespace kx {

// The controls of the Relief Valve Values screen: DAT_LST 0 the valve (a code list, LBL 0; CMD 10
// its picker, 11 its data view), DAT 100 its rated valve factor or orifice area (LBL 4,
// UNIT_LST 100 the area unit), DAT 0 the required factor or area, 1 the flow (UNIT_LST 1),
// 2 the inlet and 3 the outlet pressure (UNIT_LST 2 for both), 4 the inlet temperature (LBL 6,
// UNIT_LST 4), 5 the elevation or atmospheric pressure (UNIT_LST 5); results 101 the
// differential pressure (LBL 20), 102 the outlet velocity (LBL 9, UNIT_LST 102), 103 the ratio
// of the required to the rated value, 104 the flow mode (LBL 11), 105 the outlet temperature
// (LBL 1). CMD 6 lists the matching valves. solve_for is the field solved: 0, 1, 2 or 3.
// Inside: psia, ft3/h, degrees Rankine.
namespace rlf {
inline constexpr int Valve = 0, Required = 0, Flow = 1, Inlet_Pressure = 2, Outlet_Pressure = 3, Temperature = 4,
                     Elevation = 5, Rated = 100, Pressure_Drop = 101, Velocity = 102, Ratio = 103, Flow_Mode_Result = 104,
                     Outlet_Temperature = 105;
inline constexpr int Rated_Label = 4, Temperature_Label = 6, Drop_Label = 20, Velocity_Label = 9, Flow_Mode_Label = 11,
                     Outlet_Temperature_Label = 1;
inline constexpr int Valve_Picker = 10, Valve_Data = 11;
using dev_match::List_Matches, dev_match::Valve_Frame, dev_match::Operating_Frame;
inline constexpr int Results_Frame = 2;  // FRM "Calculated Values..."
}  // namespace rlf

struct Gas_Record;

struct Relief_Choices {
  int row = -1;             // the valve's row in the relief-valve table (-1 none)
  bool area_shown = false;  // the area unit is shown: the required and rated values are areas in its unit
};

struct Relief_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // the site's atmosphere, psia, whatever the unit, for the report
};

// Equation codes sized by an orifice area rather than a valve factor.
bool Relief_Area_Equation(int code);

Relief_Run Run_Relief(const Calc_Snapshot& in, const Relief_Choices& choices, const Gas_Record& gas);

// The conditions as the fields stand: absolute P1 and P2, T (R) and the atmospheric pressure
// (the true one, also for an absolute pressure unit).
struct Relief_Conditions {
  float p1 = 0, p2 = 0, t = 0, patm = 0;
  Run_Switches switches;  // the run's, from its snapshot
};
Relief_Conditions Relief_Calc_Vars(const Calc_Snapshot& in, const Gas_Record& gas);

// The valves whose capacity at the conditions carries flow q (ft3/h) within the relief sizing
// limits and whose pressure ratings fit the inlet pressure; best first.
Match_Result Match_Relief_Valves(double q, const Relief_Conditions& c, const Gas_Record& gas);
// The capacity (ft3/h) of row at the conditions with atmospheric pressure patm; 0 on a failure.
double Relief_Row_Capacity(int row, const Relief_Conditions& c, float patm, const Gas_Record& gas);
// The valve factor the capacity of a row is computed with: its area in square inches for an
// area equation, else its valve factor.
float Relief_Row_Factor(int row);

}  // namespace kx
