#pragma once
// The pipe pieces and relief valve of a relief path (inlet piping, valve, stack), solved piece by
// piece at one flow. The relief system calculation and the stations' relief branches share it.

#include "gas/engine/gas_record.h"

namespace kx {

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
bool Solve_Relief_Valve(const char* unknown, int row, float factor, double q, float& p1, float& p2, float t,
                        const Gas_Record& gas, float patm);

}  // namespace kx
