// The average pressure between two conditions of a gas line: each a pressure (gauge or
// absolute) at an elevation or with an entered atmospheric pressure; the arithmetic or the
// hydraulic average of the two absolute pressures.
#pragma once

#include "common/calc_outcome.h"

namespace kx {

struct PAve_Run : Calc_Outcome {
  float Atm_Pressure1 = 0, Atm_Pressure2 = 0;  // psia, kept for the report
};

// The controls of the average pressure screen: LST 0 the method (1 linear, 2 hydraulic); DAT 0
// / UNIT_LST 0 pressure 1, DAT 1 / UNIT_LST 1 elevation 1 (or its atmospheric pressure with
// method 11), DAT 2 / UNIT_LST 2 pressure 2, DAT 3 elevation 2 in the unit of UNIT_LST 1.
// Results in pressure 1's unit: DAT 100 the average absolute, 101 the average gauge and 102
// the average atmospheric pressure.
namespace pave {
inline constexpr int Pressure1 = 0, Elevation1 = 1, Pressure2 = 2, Elevation2 = 3, Average_Absolute = 100,
                     Average_Gauge = 101, Average_Atmospheric = 102;
inline constexpr int Method = 0;  // LST
// FRM "Calculation Method...", "Data Values..." and "Calculated Values...".
inline constexpr int Method_Frame = 1, Data_Frame = 2, Results_Frame = 4;
// The captions (LBL) of the two pressures and of the average atmospheric pressure.
inline constexpr int Pressure1_Label = 4, Pressure2_Label = 5, Average_Atmospheric_Label = 2;
}  // namespace pave

PAve_Run Run_PAve(const Calc_Snapshot& in, int patm_method);

}  // namespace kx
