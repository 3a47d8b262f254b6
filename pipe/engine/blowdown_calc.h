// The Blowdown Time calculation on a snapshot of its screen: reads the segments, pressures,
// stacks and time, checks them in order, solves the marked quantity by Solve_Blowdown and
// gives the vented and remaining gas volumes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The six entries of each choke list: the factor, then the valve it belongs to.
const std::vector<std::string>& Choke_Entries();

struct Blowdown_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia
  float Z1 = 1, Z2 = 1;    // at the initial and final pressures
  std::int16_t Violation_Ignored = 0;
};

// A solved quantity past the end of the blowdown is refused: the final pressure (the time is
// longer than the blowdown takes), or the first stack's diameter or choke factor (the other
// stacks empty the segment within the time by themselves).
extern const char* const Blown_Down_Sooner;
extern const char* const Other_Stacks_Suffice;

// COMP 0 the segments, DAT 0 and 1 the initial and final pressures (UNIT_LST 0), DAT 8 the
// elapsed time, DAT 9 elevation or atmospheric pressure, DAT 10 temperature; DAT_LST 2 and 3
// the first stack's diameter (UNIT_LST 2) and choke, DAT_LST 4 to 7 the second and third
// stacks while CK 4 and CK 6 are checked (`stack3_enabled`: CK 6 can be used). solve_for the
// CALC index of the quantity: 0 P1, 1 P2, 2 stack diameter, 3 choke factor, 8 time.
Blowdown_Run Run_Blowdown(const Calc_Snapshot& in, const Gas_Record& gas, bool stack3_enabled, Calc_Dialogue& dialogue);

}  // namespace kx
