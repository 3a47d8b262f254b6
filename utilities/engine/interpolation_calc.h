// Linear interpolation and extrapolation in one variable between two points, or in two
// variables over a two-by-two grid of corner values, as the Interpolate Values and
// Extrapolate Values screens calculate them. The values carry no units.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Both screens write "KX50_INT" files of one layout, ten values in field order and the style
// text; the fields hold the coordinates in other places, so a file is told by its style text.
enum class Grid_Kind { Interpolation, Extrapolation };
// The style entries of a kind: code 0 along X, 1 along Y, 2 both.
std::string Grid_Style_Text(Grid_Kind kind, int code);
// The kind and the style code a file's style text names (in any case); none for another text.
std::optional<Grid_Kind> Grid_File_Kind(std::string_view style_text);
int Grid_Style_Code(std::string_view style_text);
// The field of a screen of kind `to` that value i (0 to 9) of a file of kind `from` belongs in:
// X1 to X1, X to X, X2 to X2 ... whichever screen wrote the file.
int Grid_Field(Grid_Kind from, Grid_Kind to, int i);

}  // namespace kx
