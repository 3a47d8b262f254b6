// Gas lost by permeation through the walls of plastic pipe: Q = K x S x P, with K the
// permeability in ft3-mil/(ft2-day-atm), P the average pressure in atmospheres and S the sum,
// over the pipe segments of a component list, of each segment's outside wall area (ft2)
// divided by its wall thickness (mils).
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

// S over the list, ft2 per mil: only pipe segments ("P" lines) whose code the pipe table has
// count; fittings and unknown codes add nothing.
double Permeation_Area_Sum(const std::vector<std::string>& entries);

// The Pipe Permeation screen's calculation: DAT 0 pressure (UNIT_LST 0), DAT 1 permeability
// (UNIT_LST 1), COMP 0 the segments; DAT 100 the lost volume in UNIT_LST 100 per UNIT_LST
// 102, DAT 101 the area over the wall thickness in UNIT_LST 101 per UNIT_LST 103.
Calc_Outcome Run_Pipe_Perm(const Calc_Snapshot& in);

}  // namespace kx
