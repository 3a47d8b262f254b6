// The relief valve values calculation: one relief valve of the relief-valve table solved for
// its required valve factor (or orifice area), flow, inlet or outlet pressure, with the
// differential pressure, the outlet velocity against the failed-device limit, the ratio of
// required to rated factor, the flow mode and the outlet temperature; and the list of the
// relief valves of the table that suit the duty.
//
// Snapshot: DAT 0 required factor (area), 1 flow, 2 inlet and 3 outlet pressure (unit of
// UNIT_LST 2), 4 inlet temperature, 5 elevation or atmospheric pressure, 100 rated factor;
// UNIT_LST 100 the area unit, 102 the velocity unit. Inside: psia, ft3/h, degrees Rankine.
#pragma once

#include "common/calc_outcome.h"
#include "devices/engine/device_match.h"

namespace kx {

struct Gas_Record;

struct Relief_Choices {
  int row = -1;             // the valve's row in the relief-valve table (-1 none)
  bool area_shown = false;  // the area unit is shown: DAT 0 and 100 are areas in its unit
};

struct Relief_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // the site's atmosphere, psia, whatever the unit, for the report
};

// Equation codes sized by an orifice area rather than a valve factor.
bool Relief_Area_Equation(int code);

// solve_for: 0 required factor, 1 flow, 2 inlet pressure, 3 outlet pressure.
Relief_Run Run_Relief(const Calc_Snapshot& in, const Relief_Choices& choices, const Gas_Record& gas);

// The conditions as the fields stand: absolute P1 and P2, T (R) and the atmospheric pressure
// (the true one, also for an absolute pressure unit).
struct Relief_Conditions {
  float p1 = 0, p2 = 0, t = 0, patm = 0;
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
