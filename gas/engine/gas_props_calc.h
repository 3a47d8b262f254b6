// The calculations of the compressibility, thermodynamic-properties and sonic-velocity
// screens on a snapshot: their checks in order, the atmospheric pressure of the one state and
// the results as the screens show them. The three share their inputs: DAT 0 the average
// pressure (UNIT_LST 0, gauge or absolute), DAT 1 the average temperature (UNIT_LST 1), DAT 2
// the elevation (UNIT_LST 2), or the atmospheric pressure itself with method 11, and the
// method list DAT_LST 3.
#pragma once

#include <cstdint>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The controls the three screens share, and the results of each.
namespace avg {
inline constexpr int Pressure = 0, Temperature = 1, Elevation = 2;
inline constexpr int Method = 3;  // DAT_LST
// FRM "Conditions...", "Calculation Method..." and "Calculated Values..." (every result).
inline constexpr int Conditions_Frame = 2, Method_Frame = 1, Results_Frame = 0;
}  // namespace avg
// DAT 100 Zbase, 101 Zf, 102 (Zbase/Zf)^0.5, 103 and 104 the base and flowing densities
// (UNIT_LST 103).
namespace zfac {
inline constexpr int Z_Base = 100, Z_Flowing = 101, Supercompressibility = 102, Base_Density = 103,
                     Flowing_Density = 104;
// The captions (LBL) of the three factors; the densities' take their fields' numbers.
inline constexpr int Z_Base_Label = 3, Z_Flowing_Label = 11, Supercompressibility_Label = 4;
}  // namespace zfac
// DAT 100 enthalpy (UNIT_LST 100), 101 entropy (UNIT_LST 101), 103 and 104 Cv and Cp (both in
// UNIT_LST 103), 102 the text of further values.
namespace therm {
inline constexpr int Enthalpy = 100, Entropy = 101, Values_Text = 102, Heat_Capacity_V = 103, Heat_Capacity_P = 104;
// Their captions (LBL).
inline constexpr int Enthalpy_Label = 4, Entropy_Label = 5, Heat_Capacity_V_Label = 6, Heat_Capacity_P_Label = 7,
                     Values_Label = 3;
}  // namespace therm
// DAT 100 the speed of sound (UNIT_LST 100), 101 the text of further values.
namespace sonic {
inline constexpr int Velocity = 100, Values_Text = 101;
inline constexpr int Velocity_Label = 3, Values_Label = 4;  // their captions (LBL)
}  // namespace sonic

// The state the three screens calculate at.
struct Average_State {
  float P = 0;     // as entered, psi
  float Patm = 0;  // the site's atmosphere, psia, whatever the unit
  float Pabs = 0;  // psia
  float T = 0;     // degrees Rankine
};
// A value beyond single precision, or an atmospheric pressure no method gives (a negative
// base under a method's power), is a calculation fault.
Average_State Average_State_Of(const Calc_Snapshot& in, std::int16_t patm_method);

struct ZFactor_Run : Calc_Outcome {
  float Atm_Pressure = 0, Flowing_Density = 0;  // kept for the report
};
// Results DAT 100 Zbase, 101 Zf, 102 (Zbase/Zf)^0.5, 103 and 104 the base and flowing
// densities in the unit of UNIT_LST 103. The methods' questions go through the dialogue.
ZFactor_Run Run_ZFactor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

struct Therm_Run : Calc_Outcome {
  float Atm_Pressure = 0;
};
// Results DAT 100 enthalpy (UNIT_LST 100), 101 entropy (UNIT_LST 101), 103 and 104 Cv and Cp
// (both in UNIT_LST 103) and 102 the text of further values.
Therm_Run Run_Therm(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

struct Sonic_Run : Calc_Outcome {
  float Atm_Pressure = 0, Compressibility = 1;
  std::int16_t Violation_Ignored = 0;
};
// Method 1 AGA Report No. 10, 0 the ideal-gas formula. Results DAT 100 the speed of sound in
// the unit of UNIT_LST 100 and 101 the text of further values.
Sonic_Run Run_Sonic(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
