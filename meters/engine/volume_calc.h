// The volume correction calculations of the Meters menu, free of the screens: standard volume
// (pressure, temperature and compressibility between flowing and base conditions), the ideal
// conversion between two sets of base conditions, the fixed pressure measurement factor and
// the comparison of a purchased with a sold volume. Each reads a snapshot of its screen,
// checks the inputs in their order and returns the results by control.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// What a run worked out besides the results shown: the report prints the atmospheric
// pressure (psia; set once worked out, even when a later check ends the run), the
// compressibilities and whether an out-of-range state was accepted.
struct Volume_Run : Calc_Outcome {
  float Atm_Pressure = 0;
  float Zf = 1, Zb = 1;
  std::int16_t Violation_Ignored = 0;
};

// The compressibility at flowing and base conditions and the solved volume ("Q1" the flowing,
// "Q2" the base volume; cubic feet). False, after the not-supported message, when the method
// gives no factor; a negative factor is replaced by 1 after its notice.
bool Calc_Qstd(const std::string& key, float p1, double& q1, float t1, float pb, double& qb, float tb,
               std::int16_t zf_method, float& zf, float& zb, float patm, float sg, const std::string& gas_file,
               std::int16_t& violation, Calc_Dialogue& dialogue);

// P1 V1 / T1 = P2 V2 / T2, solved for the quantity of the key ("P1", "T1", "Q1", "P2", "Q2",
// "T2"); a zero divisor is a calculation fault.
void Calc_PTV(const std::string& key, float& p1, float& t1, double& q1, float& p2, float& t2, double& q2);

// The frames (FRM) the four screens below share: 0 the conditions converted from (flowing,
// meter or first base conditions; the first, purchased, volume), 1 those converted to (base or
// second base conditions; the second, sold, volume), 2 the calculated values.
namespace volume_frames {
inline constexpr int First_Frame = 0, Second_Frame = 1, Results_Frame = 2;
}  // namespace volume_frames

// The controls of the standard volume screen: at flowing conditions DAT 0 pressure, 1 volume,
// 2 temperature, 3 elevation or atmospheric pressure, 7 entered compressibility; at base
// conditions DAT 4 pressure, 5 volume, 6 temperature, 8 entered compressibility; CK 0 "Use
// Current Base Pressure && Temperature Values". Results: DAT 100 the total (P,T,Z) volume
// adjustment factor, 101 and 102 the base and flowing compressibilities.
namespace qstd {
using namespace volume_frames;
inline constexpr int Pressure = 0, Volume = 1, Temperature = 2, Elevation = 3, Base_Pressure = 4, Base_Volume = 5,
                     Base_Temperature = 6, Z_Flowing = 7, Z_Base = 8, Adjustment_Factor = 100,
                     Base_Compressibility = 101, Flowing_Compressibility = 102;
inline constexpr int Use_Record_Base = 0;  // CK
}  // namespace qstd

// The controls of the base conditions conversion screen: the first base conditions DAT 0
// pressure, 1 volume, 2 temperature; the second DAT 4 pressure, 5 volume, 6 temperature; CK 0
// "Use Current Base Pressure && Temperature Values" (for the second). Result: DAT 100 the
// volume conversion factor.
namespace qbase {
using namespace volume_frames;
inline constexpr int First_Pressure = 0, First_Volume = 1, First_Temperature = 2, Second_Pressure = 4,
                     Second_Volume = 5, Second_Temperature = 6, Conversion_Factor = 100;
inline constexpr int Use_Record_Base = 0;  // CK
}  // namespace qbase

// The controls of the fixed pressure measurement factor screen: at meter conditions DAT 0
// pressure, 1 volume, 3 elevation or atmospheric pressure; at base conditions DAT 5 pressure,
// 6 volume; CK 0 "Use Current Base Pressure Value". Results: DAT 100 the factor, 101 the
// compressibility at flowing conditions.
namespace pfactor {
using namespace volume_frames;
inline constexpr int Pressure = 0, Volume = 1, Elevation = 3, Base_Pressure = 5, Base_Volume = 6,
                     Measurement_Factor = 100, Flowing_Compressibility = 101;
inline constexpr int Use_Record_Base = 0;  // CK
inline constexpr int Pressure_Label = 5, Base_Pressure_Label = 4, Flowing_Compressibility_Label = 0;  // LBL
}  // namespace pfactor

// The controls of the volume comparison screen: the first (purchased) volume DAT 0 base
// pressure, 1 volume, 2 base temperature, CK 0 the record's base conditions; the second (sold)
// DAT 4 base pressure, 5 volume, 6 base temperature, CK 1 the record's. Results: DAT 100 the
// second volume at the first conditions, 101 the percentage difference.
namespace qcompare {
using namespace volume_frames;
inline constexpr int First_Pressure = 0, First_Volume = 1, First_Temperature = 2, Second_Pressure = 4,
                     Second_Volume = 5, Second_Temperature = 6, Second_At_First = 100, Difference = 101;
inline constexpr int First_Record_Base = 0, Second_Record_Base = 1;  // CK
inline constexpr int Difference_Label = 3;                           // LBL
}  // namespace qcompare

// Standard volume: solve_for 1 the flowing volume, 5 the base volume.
Volume_Run Run_Qstd(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
// Base conditions conversion: solve_for 0, 1, 2, 4, 5 or 6.
Volume_Run Run_QBase(const Calc_Snapshot& in);
// Fixed pressure measurement factor: solve_for 1 the metered volume, 6 the volume at base pressure.
Volume_Run Run_PFactor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
// Volume comparison: the second volume at the first base conditions and the difference.
Volume_Run Run_QCompare(const Calc_Snapshot& in);

}  // namespace kx
