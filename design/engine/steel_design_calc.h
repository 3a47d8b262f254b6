// The steel pipe design screen's calculation: P = 2 S t / D x F x E x T solved for the outside
// diameter, wall thickness, SMYS or design pressure, with the factors of the entries selected
// in the design-code, class, exception or facility, joint and temperature lists.
#pragma once

#include "common/calc_outcome.h"

namespace kx {

// The factors of the selected entries: the design factor F by design code (LST 4), class
// (LST 0) and exception or facility (LST 1); E = the joint entry's code / 100 (LST 2); T = the
// temperature entry's code / 1000 (LST 3). 0 for a list without a selection, F 0 without a
// design code.
struct Steel_Factors {
  float F = 0, E = 0, T = 0;
  float Overall() const { return F * E * T; }
};
Steel_Factors Steel_Factors_Of(const Calc_Snapshot& in);

// DAT_LST 0 a pipe code or an outside diameter (UNIT_LST 0), DAT 1 the wall, DAT 2 the SMYS
// (UNIT_LST 2), DAT 3 the pressure (UNIT_LST 3); solve_for 0 to 3 names the unknown. The
// solved value goes into its own field, the overall factor into DAT 104.
Calc_Outcome Run_Steel_Design(const Calc_Snapshot& in);

}  // namespace kx
