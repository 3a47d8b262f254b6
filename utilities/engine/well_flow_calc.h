// Deliverability of a group of identical gas wells by the back-pressure equation written for
// wellhead pressures: Q = N C E (Ps^2 - Pf^2)^n, both pressures absolute.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"

namespace kx {

struct Well_Values {
  double Q = 0;         // cfh
  float Ps = 0, Pf = 0;  // shut-in and flowing pressure, psi gauge
  float E = 0;          // performance factor, fraction
  float C = 0;          // performance coefficient
  float n = 0;          // equation exponent
  std::int16_t N = 0;   // number of wells
  float Pa = 0;         // atmospheric pressure, psia
};

// Solves the quantity of the key ("Q", "P1", "P2", "E", "C", "N") in place. A zero divisor or
// the root of a negative number is a calculation fault (Calc_Fault).
void Calc_Well(const std::string& key, Well_Values& v);

// The number of wells as typed, rounded half to even; beyond the 16-bit range a fault.
std::int16_t Well_Count(double typed);

// The controls of Well Flow: DAT 0 the flow rate, DAT 1 the shut-in and DAT 2 the flowing
// pressure (in the unit of UNIT_LST 1), DAT 3 the wellhead elevation or the atmospheric
// pressure, DAT 4 the performance factor, DAT 5 the performance coefficient, DAT 6 the equation
// exponent, DAT 7 the number of wells. Every one but the elevation and the count is solved for.
namespace well {
inline constexpr int Flow = 0, Shut_In_Pressure = 1, Flowing_Pressure = 2, Elevation = 3, Performance_Factor = 4,
                     Coefficient = 5, Exponent = 6, Wells = 7;
inline constexpr int Operating_Frame = 1;  // FRM "Operating Data...", which holds every field
}  // namespace well

// The Well Flow screen's calculation: DAT 0 flow (QUS 0), 1 shut-in and 2 flowing pressure
// (PUS 1), 3 elevation (ZUS 3) or atmospheric pressure (PUS_ABS 3) by the method, 4 factor
// (EUS 4), 5 coefficient, 6 exponent, 7 wells; the solved value goes back into its field.
struct Well_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia, for the report
};
Well_Run Run_Well_Flow(const Calc_Snapshot& in, std::int16_t patm_method);

// The refusal of a flow the well cannot deliver from its shut-in pressure, at any flowing
// pressure above absolute zero.
inline constexpr const char* Beyond_The_Well =
    "Unacceptable Flow Rate Value - The Well Cannot Deliver This Flow From Its Shut-in Pressure...";

// Solving the exponent for a flow no exponent above 0 gives.
inline constexpr const char* No_Positive_Exponent =
    "Unacceptable Flow Rate Value - No Equation Exponent Above Zero Gives This Flow...";

}  // namespace kx
