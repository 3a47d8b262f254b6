// What the regulator and dual relief-valve station declares besides its screen: its schematic.
// Its design grids are the regulator and relief-valve station's (RegRlf_Design_Grid): the
// second intermediate piping and the second stack have no rows of their own.
#pragma once

#include "stations/engine/schematic_geometry.h"

namespace kx {

// 13365 by 2115 twips: pipes ln 200 supply, 201 intermediate 1, 202 outlet, 203 stack 1 over
// their underlays 1, 2, 4, 5, with the pipe colours of Colours_Of_Style; connections ln 100 to
// 103; the regulator img 100 (normal) and 101 (failed) over img 0, relief valve 1 img 200
// (closed) and 201 (open) over img 1; the second branch drawn as designed and never restyled:
// intermediate 2 ln 10, relief valve 2 img 2 to 4 with its connections ln 7 and 8, stack 2
// ln 9 over ln 11. Labels LBL 1000 to 1005 show their pages (the outlet's page 9); the second
// branch's labels LBL 88, 87, 73 and pictures show none.
const Schematic_Geometry& Dual_Relief_Schematic();

}  // namespace kx
