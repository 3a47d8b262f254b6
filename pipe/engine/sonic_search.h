// The two searches that keep the outlet of a pipe at or below the sonic velocity, shared by
// the equation families. Each pass samples eleven points and narrows the step tenfold around
// the choke point; the number of passes is bounded so that a search that rounding keeps from
// meeting its tolerance still ends.
#pragma once

#include <cmath>

#include "common/globals.h"

namespace kx::pipe_detail {

struct Sonic_Point {
  double Q = 0;  // flow at the point
  double P = 0;  // outlet pressure at the point (absolute for the flow search, gauge for the
                 // outlet-pressure search)
};

// The largest flow before the outlet chokes. pressure_rule(Qt) is the absolute outlet pressure
// that a flow leaves; choke_pressure(Qt) the absolute outlet pressure at which that flow moves
// at the sonic velocity. Flow 0 when the first pass finds no choke point.
template <class Rule, class Choke>
Sonic_Point Find_Sonic_Flow(double q, Rule pressure_rule, Choke choke_pressure) {
  double start = 0;
  double step = q / 10;
  Sonic_Point last;
  for (int pass = 0; pass < Max_Iterations; ++pass) {
    bool refined = false;
    for (int i = 0; i <= 10; ++i) {
      last.Q = start + i * step;
      last.P = pressure_rule(last.Q);
      const double pch = choke_pressure(last.Q);
      if (std::fabs(last.P - pch) < Tol_Pressure) return last;
      if (last.P < pch) {
        start = last.Q - step;
        step /= 10;
        refined = true;
        break;
      }
    }
    if (!refined) {
      if (pass == 0) last.Q = 0;
      return last;
    }
  }
  return last;
}

// The lowest outlet pressure (gauge) before the outlet chokes. flow_rule(P2t) is the flow that
// a gauge outlet pressure lets through; velocity(Qt, P2t) the outlet velocity of that flow.
// The velocity of the last sample is left in last_velocity. Pressure 0 when the first pass
// finds no choke point.
template <class Rule, class Velocity>
Sonic_Point Find_Sonic_Outlet_Pressure(double p1, double vs, Rule flow_rule, Velocity velocity,
                                       double& last_velocity) {
  double start = 0;
  double step = p1 / 10;
  Sonic_Point last;
  for (int pass = 0; pass < Max_Iterations; ++pass) {
    bool refined = false;
    for (int i = 0; i <= 10; ++i) {
      last.P = start + i * step;
      last.Q = flow_rule(last.P);
      last_velocity = velocity(last.Q, last.P);
      if (std::fabs(last_velocity - vs) < Tol_Velocity) return last;
      if (last_velocity < vs) {
        start = last.P - step;
        step /= 10;
        refined = true;
        break;
      }
    }
    if (!refined) {
      if (pass == 0) last.P = 0;
      return last;
    }
  }
  return last;
}

}  // namespace kx::pipe_detail
