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

// Standard volume: solve_for 1 the flowing volume, 5 the base volume.
Volume_Run Run_Qstd(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
// Base conditions conversion: solve_for 0, 1, 2, 4, 5 or 6.
Volume_Run Run_QBase(const Calc_Snapshot& in);
// Fixed pressure measurement factor: solve_for 1 the metered volume, 6 the volume at base pressure.
Volume_Run Run_PFactor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
// Volume comparison: the second volume at the first base conditions and the difference.
Volume_Run Run_QCompare(const Calc_Snapshot& in);

}  // namespace kx
