// A value x that is its own image under next (x = next(x)) where the plain repeat x := next(x)
// does not settle: bracketed and halved, as the pipe equations' flows with a friction factor
// that depends on them and the compressor's suction with its compressibility are solved.
#pragma once

#include <algorithm>
#include <cmath>

namespace kx::fixed_point {

// The tolerance of a solved value: the given absolute tolerance or one millionth of the
// value, whichever is tighter, so that a small line is solved as closely as a large one.
inline double Solve_Tolerance(double abs_tol, double value) {
  return std::min(abs_tol, 1e-6 * std::fabs(value));
}

enum class Fit { Converged, At_Factor_Jump, Failed };

// x = next(x), next(x) being the value the equation gives with the factor taken at x (a
// function of x alone). Starting from x, a bracket [lo, hi] with next - x of both signs is
// found by doubling or halving and then halved down to the tolerance. Across a root the
// residual next - x shrinks with the bracket; across a jump of next (a factor's switch) it
// keeps the size of the jump, and x is then the jump itself.
template <class Next>
Fit Bracket_Fixed_Point(Next next, double abs_tol, double& x) {
  auto residual = [&](double v) { return next(v) - v; };
  double a = x;
  double ra = residual(a);
  if (!(a > 0) || !std::isfinite(ra)) return Fit::Failed;
  if (ra == 0) return Fit::Converged;
  double b = a, rb = ra;
  for (int i = 0; i < 400 && (rb > 0) == (ra > 0); ++i) {
    b = ra > 0 ? b * 2 : b / 2;
    rb = residual(b);
    if (!(b > 0) || !std::isfinite(b) || !std::isfinite(rb)) return Fit::Failed;
    if (rb == 0) {
      x = b;
      return Fit::Converged;
    }
  }
  if ((rb > 0) == (ra > 0)) return Fit::Failed;
  double lo = ra > 0 ? a : b, hi = ra > 0 ? b : a;  // residual positive at lo, negative at hi
  double r_lo = ra > 0 ? ra : rb, r_hi = ra > 0 ? rb : ra;
  for (int i = 0; i < 400; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (std::fabs(hi - lo) <= Solve_Tolerance(abs_tol, mid) || mid == lo || mid == hi) break;
    const double r = residual(mid);
    if (!std::isfinite(r)) return Fit::Failed;
    if (r == 0) {
      x = mid;
      return Fit::Converged;
    }
    (r > 0 ? lo : hi) = mid;
    (r > 0 ? r_lo : r_hi) = r;
  }
  x = 0.5 * (lo + hi);
  return std::max(r_lo, -r_hi) <= 10 * Solve_Tolerance(abs_tol, x) ? Fit::Converged : Fit::At_Factor_Jump;
}

}  // namespace kx::fixed_point
