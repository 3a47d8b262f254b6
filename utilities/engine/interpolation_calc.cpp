/*
 * Calculates values on a straight line through two points, or on a two-by-two grid, either between
 * the points or beyond the second one. Both runs read the style, let Values_Of gather the fields
 * that style uses, refuse coordinates that break their rules, and show each result through Show.
 * The two screens keep the same ten roles in different fields, so the role tables serve both the
 * reading of values and the moving of file values from one layout to the other. No state outlives
 * a call.
 */
#include "utilities/engine/interpolation_calc.h"

#include <cmath>

#include "common/ascii_case.h"
#include "common/engineering.h"
#include "common/number_entry.h"

namespace kx {

namespace {

// The values carry no unit: a result is the bare number with its decimals.
void Show(Calc_Outcome& out, const Calc_Snapshot& in, int dat, double value) {
  // The throw leaves the run altogether, so results already shown to its outcome are dropped with
  // it.
  if (!std::isfinite(value)) throw Calc_Fault{};
  out.Show({Role::DAT, dat}, Result_Value_Text(value, in.Decimals(dat)));
}

// The coordinate or value each field holds: X1, X2, X, Y1, Y2, Y, V11, V21, V12, V22.
enum Grid_Role { X1, X2, X, Y1, Y2, Y, V11, V21, V12, V22 };
// The index is the DAT number, so these tables must agree with the interp and extrap constants.
// DAT 1, for example, is X on the interpolation screen and X2 on the extrapolation screen.
constexpr Grid_Role Interpolation_Roles[10] = {X1, X, X2, Y1, V11, V21, Y, Y2, V12, V22};
constexpr Grid_Role Extrapolation_Roles[10] = {X1, X2, X, Y1, V11, V21, Y2, V12, V22, Y};

const Grid_Role* Roles(Grid_Kind kind) {
  return kind == Grid_Kind::Interpolation ? Interpolation_Roles : Extrapolation_Roles;
}

struct Grid_Values {
  double x1 = 0, x2 = 0, x = 0, y1 = 0, y2 = 0, y = 0, v11 = 0, v21 = 0, v12 = 0, v22 = 0;
};

// The fields of a kind's layout that the style uses, each within the Single range (beyond it
// a calculation fault); the others read as 0.
Grid_Values Values_Of(const Calc_Snapshot& in, Grid_Kind kind, bool along_x, bool along_y) {
  Grid_Values g;
  const Grid_Role* roles = Roles(kind);
  for (int dat = value_grid::First_Value; dat <= value_grid::Last_Value; ++dat) {
    const Grid_Role role = roles[dat];
    // V21 differs from V11 only in X, so it is needed along X; V12 likewise along Y, and V22 only
    // for both. V11 is read whatever the style.
    const bool x_part = role == X1 || role == X2 || role == X || role == V21;
    const bool y_part = role == Y1 || role == Y2 || role == Y || role == V12;
    const bool used = role == V11 || (role == V22 && along_x && along_y) || (x_part && along_x) || (y_part && along_y);
    // A field the style does not use is never read, so a value out of range there cannot stop the
    // run.
    const double v = used ? in.Checked_Value(dat) : 0;
    // The role indexes this array, so its order must stay that of the Grid_Role enumerators.
    double* slot[] = {&g.x1, &g.x2, &g.x, &g.y1, &g.y2, &g.y, &g.v11, &g.v21, &g.v12, &g.v22};
    *slot[role] = v;
  }
  return g;
}

}  // namespace

// These texts also identify files: Grid_File_Kind and Grid_Style_Code compare against them, so a
// changed wording stops files holding the old one from being recognised.
std::string Grid_Style_Text(Grid_Kind kind, int code) {
  const std::string word = kind == Grid_Kind::Interpolation ? "Interpolation" : "Extrapolation";
  switch (code) {
    case 0: return "Single Value " + word + " - Calculate X Value";
    case 1: return "Single Value " + word + " - Calculate Y Value";
    case 2: return "Double Value " + word + " - Calculate X & Y Values";
    default: return "";
  }
}

std::optional<Grid_Kind> Grid_File_Kind(std::string_view style_text) {
  for (Grid_Kind kind : {Grid_Kind::Interpolation, Grid_Kind::Extrapolation})
    for (int code = 0; code < 3; ++code)
      if (Same_Ignoring_Case(Grid_Style_Text(kind, code), style_text)) return kind;
  return std::nullopt;
}

int Grid_Style_Code(std::string_view style_text) {
  for (Grid_Kind kind : {Grid_Kind::Interpolation, Grid_Kind::Extrapolation})
    for (int code = 0; code < 3; ++code)
      if (Same_Ignoring_Case(Grid_Style_Text(kind, code), style_text)) return code;
  return -1;
}

// Value 1 of an interpolation file is X, which the extrapolation layout keeps in field 2, so the
// result is 2. The index i must be 0 to 9, as it goes straight into the table.
int Grid_Field(Grid_Kind from, Grid_Kind to, int i) {
  const Grid_Role role = Roles(from)[i];
  for (int k = 0; k < 10; ++k)
    if (Roles(to)[k] == role) return k;
  // Each layout holds every role once, so the loop above finds a match for any valid i.
  return i;
}

Calc_Outcome Run_Interpolate(const Calc_Snapshot& in) {
  Calc_Outcome out;
  const int style = in.Code(Role::LST, value_grid::Style);
  const bool along_x = style == 0 || style == 2, along_y = style == 1 || style == 2;
  const Grid_Values g = Values_Of(in, Grid_Kind::Interpolation, along_x, along_y);
  const double x1 = g.x1, x = g.x, x2 = g.x2, y1 = g.y1, y = g.y, y2 = g.y2;
  const double v11 = g.v11, v21 = g.v21, v12 = g.v12, v22 = g.v22;
  // The ends themselves are accepted. The points must ascend: with X1 = 10 and X2 = 5 every X is
  // below the one or above the other and is refused.
  if (along_x && (x < x1 || x > x2)) {
    out.Refuse("Unacceptable X Value - X Must Be Between X1 And X2...", Control_Ref{Role::DAT, interp::X});
    return out;
  }
  if (along_y && (y < y1 || y > y2)) {
    out.Refuse("Unacceptable Y Value - Y Must Be Between Y1 And Y2...", Control_Ref{Role::DAT, interp::Y});
    return out;
  }
  if (style == 0 || style == 2) Show(out, in, interp::At_X_Y1, Interpolate_Linear(x, x1, x2, v11, v21));
  if (style == 1 || style == 2) Show(out, in, interp::At_X1_Y, Interpolate_Linear(y, y1, y2, v11, v12));
  // The grid value comes from two steps: along Y on both X edges, then along X between them. With
  // V11 = 0, V21 = 10, V12 = 20, V22 = 30 and the target midway, the edges give 10 and 20, and the
  // centre 15.
  if (style == 2) {
    const double at_x1 = Interpolate_Linear(y, y1, y2, v11, v12);
    const double at_x2 = Interpolate_Linear(y, y1, y2, v21, v22);
    Show(out, in, interp::At_X2_Y, at_x2);
    Show(out, in, interp::At_X_Y2, Interpolate_Linear(x, x1, x2, v12, v22));
    Show(out, in, interp::At_X_Y, Interpolate_Linear(x, x1, x2, at_x1, at_x2));
  }
  // With no style chosen, neither axis is checked or shown, and the run still ends as Done.
  out.status = Calc_Outcome::Status::Done;
  return out;
}

Calc_Outcome Run_Extrapolate(const Calc_Snapshot& in) {
  Calc_Outcome out;
  const int style = in.Code(Role::LST, value_grid::Style);
  const bool along_x = style == 0 || style == 2, along_y = style == 1 || style == 2;
  const Grid_Values g = Values_Of(in, Grid_Kind::Extrapolation, along_x, along_y);
  const double x1 = g.x1, x = g.x, x2 = g.x2, y1 = g.y1, y = g.y, y2 = g.y2;
  const double v11 = g.v11, v21 = g.v21, v12 = g.v12, v22 = g.v22;
  // Equal points first (both axes for the grid), then the side of each target.
  if (along_x && x1 == x2) {
    out.Refuse("Unacceptable X1 Or X2 Value - The Values Cannot Be Equal...", Control_Ref{Role::DAT, extrap::X1});
    return out;
  }
  if (along_y && y1 == y2) {
    out.Refuse("Unacceptable Y1 Or Y2 Value - The Values Cannot Be Equal...", Control_Ref{Role::DAT, extrap::Y1});
    return out;
  }
  // The points may run either way here, so the side to be on follows their direction: 0 and 10
  // need an X above 10, while 10 and 5 need one below 5. X2 itself is refused.
  if (along_x && x1 < x2 && x <= x2) {
    out.Refuse("Unacceptable X Value - X Must Be Greater Than X2...", Control_Ref{Role::DAT, extrap::X});
    return out;
  }
  if (along_x && x1 > x2 && x >= x2) {
    out.Refuse("Unacceptable X Value - X Must Be Less Than X2...", Control_Ref{Role::DAT, extrap::X});
    return out;
  }
  if (along_y && y1 < y2 && y <= y2) {
    out.Refuse("Unacceptable Y Value - Y Must Be Greater Than Y2...", Control_Ref{Role::DAT, extrap::Y});
    return out;
  }
  if (along_y && y1 > y2 && y >= y2) {
    out.Refuse("Unacceptable Y Value - Y Must Be Less Than Y2...", Control_Ref{Role::DAT, extrap::Y});
    return out;
  }
  // The same line is carried on past the second point: values 100 at X1 = 0 and 200 at X2 = 10
  // give 250 at X = 15.
  if (style == 0 || style == 2) Show(out, in, extrap::At_X_Y1, Interpolate_Linear(x, x1, x2, v11, v21));
  if (style == 1 || style == 2) Show(out, in, extrap::At_X1_Y, Interpolate_Linear(y, y1, y2, v11, v12));
  if (style == 2) {
    Show(out, in, extrap::At_X_Y2, Interpolate_Linear(x, x1, x2, v12, v22));
    const double at_x1 = Interpolate_Linear(y, y1, y2, v11, v12);
    const double at_x2 = Interpolate_Linear(y, y1, y2, v21, v22);
    Show(out, in, extrap::At_X2_Y, at_x2);
    Show(out, in, extrap::At_X_Y, Interpolate_Linear(x, x1, x2, at_x1, at_x2));
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
