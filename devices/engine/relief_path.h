#pragma once
// The pipe pieces and relief valve of a relief path (inlet piping, valve, stack), solved piece by
// piece at one flow. The relief system calculation and the stations' relief branches share it.

#include <functional>

#include "gas/engine/gas_record.h"

namespace kx {

struct Pipe_Flow_Args;

// One pipe piece of the path; absent when it has no length or no diameter.
struct Relief_Piece {
  int code = 0;
  double d = 0, l = 0, e = 1, r = 0;
  bool Present() const { return l != 0 && d != 0; }
};

// What every pipe solve and velocity of one run shares.
struct Relief_Path {
  const Gas_Record& gas;
  float patm = 0;
  float elevation = 0;
  bool sonic_limit = false;  // the run's switch: no gas faster than sound in a piece's solve

  // Solves a piece for "P1" (inlet from outlet) or "P2" (outlet from inlet) at flow q and
  // temperature t; false when the solver refused or found no answer, which leaves p1 and p2.
  // An absent piece passes its pressure on.
  bool Solve(const Relief_Piece& piece, const char* unknown, double q, float t, float& p1, float& p2) const;
  // The velocity of flow q in diameter d at gauge pressure p and temperature t.
  float Velocity(double q, double d, float p, float t) const;
  // The absolute pressure at which flow q moves at the sonic velocity vs in diameter d.
  float Choke_Pressure(double q, double d, float vs, float t) const;
  // The sonic velocity of the gas at temperature t.
  float Sonic(float t) const;
};

// The relief valve of sizing-table row `row` solved for "P1" or "P2" at flow q; false when the
// equation refused the row, the flow is more than the valve passes, or the answer is no number.
// The record's minimum differential applies unless ignore_min_diff (the run's switch).
bool Solve_Relief_Valve(const char* unknown, int row, float factor, double q, float& p1, float& p2, float t,
                        const Gas_Record& gas, float patm, bool ignore_min_diff);

// The same solves on other solvers than Calc_Pipe_Flow and Calc_RV_Capacity (a station whose
// tests put stubs in their place): the pipe solver takes the solve's arguments, the valve
// solver Calc_RV_Capacity's (unknown, row, factor, q, p1, p2, t, pb, tb, patm, sg, k, z, mode).
using Relief_Pipe_Solver = std::function<int(Pipe_Flow_Args&)>;
using Relief_Valve_Solver = std::function<int(const char*, int, float&, double&, float&, float&, float, float,
                                              float, float, float, float, float&, int&)>;
bool Solve_Relief_Piece(const Relief_Path& path, const Relief_Pipe_Solver& solver, const Relief_Piece& piece,
                        const char* unknown, double q, float t, float& p1, float& p2);
bool Solve_Relief_Valve(const Relief_Valve_Solver& solver, const char* unknown, int row, float factor, double q,
                        float& p1, float& p2, float t, const Gas_Record& gas, float patm);

}  // namespace kx
