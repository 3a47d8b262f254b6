// The Weymouth line the Pipe Flow tests solve: 4 STD (4.026 in), 95 % efficiency, 60 to 50 psig
// at 60 F, gravity 0.6, base 14.73 psia and 60 F; the flow of the equation solved directly.
#pragma once

#include "pipe/engine/pipe_flow.h"

namespace kx::test {

inline Pipe_Flow_Args Weymouth_Flow(double length, double patm_in, double patm_out) {
  Pipe_Flow_Args a;
  a.Eq_Code = 4;
  a.Unknown = std::string("Q");
  a.D = 4.026f;
  a.L = length;
  a.E = 0.95;
  a.P1 = 60;
  a.P2 = 50;
  a.Pb = 14.73f;
  a.Tb = 519.67f;
  a.T = 519.67f;
  a.G = 0.6f;
  a.Patm_In = patm_in;
  a.Patm_Out = patm_out;
  return a;
}

}  // namespace kx::test
