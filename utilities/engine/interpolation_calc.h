// Linear interpolation and extrapolation in one variable between two points, or in two
// variables over a two-by-two grid of corner values, as the Interpolate Values and
// Extrapolate Values screens calculate them. The values carry no units.
#pragma once

#include "common/calc_outcome.h"

namespace kx {

// The interpolation grid: DAT 0 X1, 1 X, 2 X2, 3 Y1, 6 Y, 7 Y2; corner values 4 V11, 5 V21,
// 8 V12, 9 V22; results 100 (X, Y1), 101 (X1, Y), 102 (X, Y), 103 (X2, Y), 104 (X, Y2).
// LST 0 holds the style: 0 along X, 1 along Y, 2 both; -1 (none chosen) calculates nothing.
Calc_Outcome Run_Interpolate(const Calc_Snapshot& in);

// The extrapolation grid: DAT 0 X1, 1 X2, 2 X, 3 Y1, 6 Y2, 9 Y; corner values 4 V11, 5 V21,
// 7 V12, 8 V22; results 100 (X, Y1), 101 (X, Y2), 102 (X1, Y), 103 (X2, Y), 104 (X, Y).
// The target must lie beyond the second point, away from the first.
Calc_Outcome Run_Extrapolate(const Calc_Snapshot& in);

}  // namespace kx
