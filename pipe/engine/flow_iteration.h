// The solve of a flow or a diameter together with a transmission factor that depends on it:
// the plain repeat of the equation with a refreshed factor, and, where that does not settle
// (it can cycle across the factor's laminar/turbulent switch), a bracketed search that either
// finds the answer, finds the jump of the factor where the answer would lie, or says that
// there is none.
#pragma once

#include <cmath>

#include "common/fixed_point.h"
#include "common/globals.h"
#include "pipe/engine/pipe_flow.h"

namespace kx::pipe_detail {

using fixed_point::Bracket_Fixed_Point;
using fixed_point::Fit;
using fixed_point::Solve_Tolerance;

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
