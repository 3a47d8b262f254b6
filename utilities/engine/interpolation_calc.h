// Linear interpolation and extrapolation in one variable between two points, or in two
// variables over a two-by-two grid of corner values, as the Interpolate Values and
// Extrapolate Values screens calculate them. The values carry no units.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/calc_outcome.h"

namespace kx {

// The controls both grid screens have: LST 0 the style (captioned by LBL 20), DAT 0 to 9 the
// coordinates and corner values, DAT 100 to 104 the values calculated; each field's caption
// LBL carries its number. CALC 0 holds the number a file's solve-for line carries: these
// screens solve for nothing but keep it.
namespace value_grid {
inline constexpr int Style = 0, Style_Label = 20, First_Value = 0, Last_Value = 9, First_Result = 100,
                     Last_Result = 104, Kept_Solve_For = 0;
inline constexpr int Values_Frame = 0, Results_Frame = 1;  // FRM "Data Values...", "Calculated Values..."
}  // namespace value_grid

// Interpolate Values: the coordinates, the corner values (V11 at X1, Y1 ... V22 at X2, Y2) and
// the values at the points between them.
namespace interp {
inline constexpr int X1 = 0, X = 1, X2 = 2, Y1 = 3, V11 = 4, V21 = 5, Y = 6, Y2 = 7, V12 = 8, V22 = 9, At_X_Y1 = 100,
                     At_X1_Y = 101, At_X_Y = 102, At_X2_Y = 103, At_X_Y2 = 104;
}  // namespace interp

// Extrapolate Values: the same, in the extrapolation layout.
namespace extrap {
inline constexpr int X1 = 0, X2 = 1, X = 2, Y1 = 3, V11 = 4, V21 = 5, Y2 = 6, V12 = 7, V22 = 8, Y = 9, At_X_Y1 = 100,
                     At_X_Y2 = 101, At_X1_Y = 102, At_X2_Y = 103, At_X_Y = 104;
}  // namespace extrap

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
