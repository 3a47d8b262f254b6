// The External Loading screen's calculation: a steel pipe by the GPTC guide (method 0) or API
// RP 1102 (method 1), solving for one quantity, or a polyethylene pipe by one of the Plastic Pipe
// Institute's methods (2 roadway method B, 3 roadway method T, 4 railway).
//
// The snapshot, in the screen's controls: LST 0 the method code; DAT_LST 0 a pipe code or an
// outside diameter (UNIT_LST 0) and DAT 1 the wall; DAT 4 the pressure (UNIT_LST 4); DAT 5 the
// SMYS or yield strength (UNIT_LST 5); DAT 6 the width and DAT 7 the depth (UNIT_LST 6 and 7,
// as lengths); DAT 13 the load (UNIT_LST 13); DAT 100 the allowed combined stress (steel);
// DAT 11 the distance to the nearest girth weld or the vehicle separation; the lists by their
// codes (DAT_LST 2 joint factor x 100, 3 weld fatigue limit, 8 support angle index or design
// factor x 100, 9 backfill or soil type, 10 impact or crossing code); OPT 0 "Bored", OPT 2
// "Roadway" or "No Vehicle Passing". Polyethylene: DAT 2 the allowable compressive stress, DAT 3
// the apparent modulus, DAT 9 the backfill density, DAT 14 the water table depth, DAT 15 and 16
// the native and backfill soil moduli (UNIT_LST 16), DAT 17 the contact area or tie length,
// DAT 101 the safety factor.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

enum Loading_Method { Gptc_Method = 0, Api_Method = 1, PE_Method_B = 2, PE_Method_T = 3, PE_Railway = 4 };

inline bool Is_Steel_Method(int method) { return method == Gptc_Method || method == Api_Method; }

struct Result_Grid_Row {
  std::array<std::string, 3> cells;  // value type, value, limit
  bool red = false;                  // the value fails its limit
};

struct External_Run : Calc_Outcome {
  std::vector<Result_Grid_Row> grid;  // the results grid's rows under its headings
  // The field of an unknown that no value brings within the allowed stress: it is emptied.
  std::optional<Control_Ref> unsolved;
};

// The letter of a quantity to solve for ("D", "T", "P", "W", "H", "L", "ST"); empty for none.
std::string External_Letter(int calc_target);

External_Run Run_External(const Calc_Snapshot& in);

}  // namespace kx
