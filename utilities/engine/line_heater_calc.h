// Line heater ahead of a pressure-reducing station: the heat that brings the gas to the
// required outlet temperature after the Joule-Thomson cooling across the pressure drop. One of
// flow, heater rating or efficiency is solved from the other two.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "gas/engine/nx19.h"
#include "utilities/engine/utility_frames.h"

namespace kx {

struct Heater_Values {
  std::string solve_for;  // Heater_Solve_For: "Q", "HEAT_RATE" or "E"
  double Qb = 0;          // cfh at base conditions
  float P1 = 0, P2 = 0;   // station inlet and outlet, psi (gauge unless Patm is 0)
  float T1 = 0, T2 = 0;   // current inlet and required outlet, degrees Rankine
  double HR = 0;          // heater rating, Btu/hr
  float E = 0;            // efficiency, fraction
  float h1 = 0, h2 = 0;   // Btu/lbm (entered, or calculated by method 0)
  float cp = 0;           // Btu/lbm-F (method 2)
  float JT = 0;           // F/psi entered; K/MPa as method 0 calculates it
  float Patm = 0;         // psia
  float Z = 1, Zb = 1;    // at the inlet state, and at base conditions
  float rho1 = 0;         // lbm/cf at the inlet state
  float t_out = 0;        // heater outlet temperature, degrees Rankine
};

// Status: 0 solved; -1 the absolute inlet pressure is not positive; -2 a compressibility or
// property step failed, its message in `message`; -3 the heater outlet temperature would be
// at or below absolute zero; -4 the gas needs no heating (no enthalpy rise from the inlet to
// the required outlet state); -5 the efficiency solved for is above 1 (a rating below the
// heat the gas needs). Nothing is solved after -3 to -5.
struct Heater_Status {
  std::int16_t code = 0;
  std::string message;
  // A compressibility outside NX-19's range (-2): the state's pressure or temperature, at the
  // inlet (state 1) or the required outlet (state 2), that lies outside it.
  int state = 0;
  NX19_Out_Of_Range outside = NX19_Out_Of_Range::None;
};

// The gas density at an absolute pressure and temperature with its compressibility, lbm/cf.
float Heater_Density(float p_abs, float t, float sg, float z);

Heater_Status Calc_Heat_Calc_Enthalpy(Heater_Values& v, const Gas_Record& gas, Calc_Dialogue& dialogue);
Heater_Status Calc_Heat_With_H(Heater_Values& v, const Gas_Record& gas, Calc_Dialogue& dialogue);
Heater_Status Calc_Heat_With_CP(Heater_Values& v, const Gas_Record& gas, Calc_Dialogue& dialogue);

// The controls of Line Heater Values: LST 0 the method; DAT 0 the volumetric flow rate, DAT 1
// the station inlet and DAT 2 outlet pressure (in the unit of UNIT_LST 1), DAT 3 the current
// inlet and DAT 4 the required outlet temperature (in the unit of UNIT_LST 3), DAT 5 the
// elevation or the atmospheric pressure, DAT 6 the heater rating, DAT 7 the efficiency, DAT 8
// the enthalpy in or the specific heat, DAT 9 the enthalpy out, DAT 10 the Joule-Thomson
// coefficient; results DAT 100 the heat required, DAT 101 the fuel consumption, DAT 102 the
// heater outlet temperature. The flow, the rating and the efficiency are solved for.
namespace line_heater {
using namespace duty_frames;
inline constexpr int Method = 0;
inline constexpr int Flow = 0, Inlet_Pressure = 1, Outlet_Pressure = 2, Inlet_Temperature = 3, Required_Temperature = 4,
                     Elevation = 5, Rating = 6, Efficiency = 7, Enthalpy_In = 8, Specific_Heat = 8, Enthalpy_Out = 9,
                     Joule_Thomson = 10, Heat_Required = 100, Fuel_Consumption = 101, Heater_Outlet_Temperature = 102;
}  // namespace line_heater

// The Line Heater screen's calculation: DAT 0 flow (QUS 0), 1 inlet and 2 outlet pressure
// (PUS 1), 3 inlet and 4 required outlet temperature (TUS 3), 5 elevation (ZUS 5) or
// atmospheric pressure (PUS_ABS 5) by the method, 6 heater rating (Btu/hr), 7 efficiency
// (EUS 7), 8 enthalpy in or specific heat (ENTHALPY or ENTROPY 8), 9 enthalpy out, 10
// Joule-Thomson coefficient (F/Psi); LST 0 the method code (0 calculated enthalpy, 1 entered
// enthalpies, 2 entered specific heat); CALC 0, 6 or 7 solved for.
struct Heater_Run : Calc_Outcome {
  float Atm_Pressure = 0;     // psia, for the report
  float Compressibility = 1;  // at the inlet state
};
Heater_Run Run_Line_Heater(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
