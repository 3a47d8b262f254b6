// The solve of a flow or a diameter together with a transmission factor that depends on it:
// the plain repeat of the equation with a refreshed factor, and, where that does not settle
// (it can cycle across the factor's laminar/turbulent switch), a bracketed search that either
// finds the answer, finds the jump of the factor where the answer would lie, or says that
// there is none.
#pragma once

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "pipe/engine/pipe_flow.h"

namespace kx::pipe_detail {

// The tolerance of a solved value: the shared absolute tolerance or one millionth of the
// value, whichever is tighter, so that a small line is solved as closely as a large one.
inline double Solve_Tolerance(double abs_tol, double value) {
  return std::min(abs_tol, 1e-6 * std::fabs(value));
}

enum class Fit { Converged, At_Factor_Jump, Failed };

// x = next(x), next(x) being the value the equation gives with the factor taken at x (a
// function of x alone). Starting from x, a bracket [lo, hi] with next - x of both signs is
// found by doubling or halving and then halved down to the tolerance. Across a root the
// residual next - x shrinks with the bracket; across a jump of the factor it keeps the size
// of the jump, and x is then the jump itself.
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

// Repeats value = pass() with refresh(value) setting the factor for the next pass, until two
// passes agree within the tolerance (at once when iterate is false); the pass counter starts
// at 0 and the repeat gives up once it exceeds Max_Iterations. Then the bracketed search, each
// trial starting from the passed state that reset() restores. value holds the answer (the
// jump itself for At_Factor_Jump) and the working state is that of its last pass.
template <class Pass, class Refresh, class Reset>
Fit Solve_With_Factor(bool iterate, double abs_tol, Pass pass, Refresh refresh, Reset reset, double& value) {
  double previous = 0;
  for (int count = 0;; ++count) {
    value = pass();
    // Two equal passes have settled too (a flow of 0 has no relative tolerance).
    if (!iterate || value == previous || std::fabs(value - previous) < Solve_Tolerance(abs_tol, value))
      return Fit::Converged;
    if (count > Max_Iterations) break;
    previous = value;
    refresh(value);
  }
  auto next = [&](double x) {
    reset();
    refresh(x);
    return pass();
  };
  double x = value;
  const Fit fit = Bracket_Fixed_Point(next, abs_tol, x);
  if (fit == Fit::Failed) return fit;
  const double at = next(x);
  value = fit == Fit::Converged ? at : x;
  return fit;
}

// Writes how the solve ended into the argument block; false when it found no answer.
inline bool Note_Fit(Pipe_Flow_Args& a, Fit fit) {
  a.Note = fit == Fit::At_Factor_Jump ? Solve_At_Factor_Jump
           : fit == Fit::Failed       ? Solve_Not_Converged
                                      : Solve_Settled;
  return fit != Fit::Failed;
}

// The flow solve of either family: the repeat or search above with the flow's tolerance,
// then the flow and the choke value (the working outlet pressure) into the argument block.
// False, with the flow No_Solution, when no answer was found.
template <class Pass, class Refresh, class Reset>
bool Solve_Flow(Pipe_Flow_Args& a, bool iterate, Pass pass, Refresh refresh, Reset reset, double& qw,
                const double& p2w) {
  const Fit fit = Solve_With_Factor(iterate, Tol_Flow, pass, refresh, reset, qw);
  a.Choke = p2w;
  a.Q = qw;
  if (Note_Fit(a, fit)) return true;
  a.Q = No_Solution;
  return false;
}

}  // namespace kx::pipe_detail
