#include "utilities/engine/interpolation_calc.h"

#include "common/engineering.h"

namespace kx {

namespace {

void Show(Calc_Outcome& out, const Calc_Snapshot& in, int dat, double value) {
  out.Show_Value(dat, value, in.Decimals(dat));
}

}  // namespace

Calc_Outcome Run_Interpolate(const Calc_Snapshot& in) {
  Calc_Outcome out;
  const int style = in.Code(Role::LST, 0);
  const double x1 = in.Value(0), x = in.Value(1), x2 = in.Value(2);
  const double y1 = in.Value(3), y = in.Value(6), y2 = in.Value(7);
  const double v11 = in.Value(4), v21 = in.Value(5), v12 = in.Value(8), v22 = in.Value(9);
  const bool along_x = style == 0 || style == 2, along_y = style == 1 || style == 2;
  if (along_x && (x < x1 || x > x2)) {
    out.Refuse("Unacceptable X Value - X Must Be Between X1 And X2...", Control_Ref{Role::DAT, 1});
    return out;
  }
  if (along_y && (y < y1 || y > y2)) {
    out.Refuse("Unacceptable Y Value - Y Must Be Between Y1 And Y2...", Control_Ref{Role::DAT, 6});
    return out;
  }
  if (style == 0 || style == 2) Show(out, in, 100, Interpolate_Linear(x, x1, x2, v11, v21));
  if (style == 1 || style == 2) Show(out, in, 101, Interpolate_Linear(y, y1, y2, v11, v12));
  if (style == 2) {
    const double at_x1 = Interpolate_Linear(y, y1, y2, v11, v12);
    const double at_x2 = Interpolate_Linear(y, y1, y2, v21, v22);
    Show(out, in, 103, at_x2);
    Show(out, in, 104, Interpolate_Linear(x, x1, x2, v12, v22));
    Show(out, in, 102, Interpolate_Linear(x, x1, x2, at_x1, at_x2));
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

Calc_Outcome Run_Extrapolate(const Calc_Snapshot& in) {
  Calc_Outcome out;
  const int style = in.Code(Role::LST, 0);
  const double x1 = in.Value(0), x2 = in.Value(1), x = in.Value(2);
  const double y1 = in.Value(3), y2 = in.Value(6), y = in.Value(9);
  const double v11 = in.Value(4), v21 = in.Value(5), v12 = in.Value(7), v22 = in.Value(8);
  const bool along_x = style == 0 || style == 2, along_y = style == 1 || style == 2;
  // Equal points first (both axes for the grid), then the side of each target.
  if (along_x && x1 == x2) {
    out.Refuse("Unacceptable X1 Or X2 Value - The Values Cannot Be Equal...", Control_Ref{Role::DAT, 0});
    return out;
  }
  if (along_y && y1 == y2) {
    out.Refuse("Unacceptable Y1 Or Y2 Value - The Values Cannot Be Equal...", Control_Ref{Role::DAT, 3});
    return out;
  }
  if (along_x && x1 < x2 && x <= x2) {
    out.Refuse("Unacceptable X Value - X Must Be Greater Than X2...", Control_Ref{Role::DAT, 2});
    return out;
  }
  if (along_x && x1 > x2 && x >= x2) {
    out.Refuse("Unacceptable X Value - X Must Be Less Than X2...", Control_Ref{Role::DAT, 2});
    return out;
  }
  if (along_y && y1 < y2 && y <= y2) {
    out.Refuse("Unacceptable Y Value - Y Must Be Greater Than Y2...", Control_Ref{Role::DAT, 9});
    return out;
  }
  if (along_y && y1 > y2 && y >= y2) {
    out.Refuse("Unacceptable Y Value - Y Must Be Less Than Y2...", Control_Ref{Role::DAT, 9});
    return out;
  }
  if (style == 0 || style == 2) Show(out, in, 100, Interpolate_Linear(x, x1, x2, v11, v21));
  if (style == 1 || style == 2) Show(out, in, 102, Interpolate_Linear(y, y1, y2, v11, v12));
  if (style == 2) {
    Show(out, in, 101, Interpolate_Linear(x, x1, x2, v12, v22));
    const double at_x1 = Interpolate_Linear(y, y1, y2, v11, v12);
    const double at_x2 = Interpolate_Linear(y, y1, y2, v21, v22);
    Show(out, in, 103, at_x2);
    Show(out, in, 104, Interpolate_Linear(x, x1, x2, at_x1, at_x2));
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
