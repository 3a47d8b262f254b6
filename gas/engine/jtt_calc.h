// The Joule-Thomson temperature screen's calculation on a snapshot. Throttling a gas from
// one condition to another changes its temperature by the Joule-Thomson coefficient:
//     T2 = T1 - muJT (P1 - P2),   T in degrees Fahrenheit, P absolute in psia, muJT in F/psi,
// and any one of the five (muJT, P1, T1, P2, T2) is solved from the other four.
//
// DAT 0 the coefficient (UNIT_LST 0, "F/Psi"); DAT 1, 2, 3 the first pressure (UNIT_LST 1),
// temperature (UNIT_LST 2) and elevation or entered atmospheric pressure (UNIT_LST 3); DAT 4,
// 5, 6 the second condition's (UNIT_LST 4; the temperature in UNIT_LST 2, the third row in
// UNIT_LST 3). solve_for: 0, 1, 2, 4 or 5; the solved value is shown in its own field.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The controls named as above.
namespace jtt {
inline constexpr int Coefficient = 0, Pressure1 = 1, Temperature1 = 2, Elevation1 = 3, Pressure2 = 4, Temperature2 = 5,
                     Elevation2 = 6;
// FRM "Gas Propperties..." (the coefficient), "First Conditions..." and "Second Conditions...".
inline constexpr int Gas_Frame = 1, First_Frame = 2, Second_Frame = 0;
// CMD beside the coefficient: "Calculate Coefficient" and the "?" of a selection list.
inline constexpr int Coefficient_Button = 9, Coefficient_List_Button = 104;
}  // namespace jtt

struct JTT_Run : Calc_Outcome {
  float Atm_Pressure1 = 0, Atm_Pressure2 = 0;  // psia, kept for the report
};
JTT_Run Run_JTT(const Calc_Snapshot& in, std::int16_t patm_method);

// The coefficient of the screen's gas from the AGA 8 detail equation (AGA Report No. 10
// properties) at the mean pressure and temperature of the two conditions. Where the quantity
// solved for is one of those four, the mean is found with the coefficient itself: the
// relation is solved, the mean taken again and the coefficient evaluated again until the mean
// temperature settles (the questions of the first evaluation are not asked again). The
// coefficient is shown in DAT 0.
struct JT_Coefficient_Run : Calc_Outcome {
  float Coefficient = 0;  // F/psi
  float Mean_Pressure = 0, Mean_Temperature = 0;  // psia, degrees Rankine
  float Atm_Pressure1 = 0, Atm_Pressure2 = 0;
};
JT_Coefficient_Run Run_JT_Coefficient(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
