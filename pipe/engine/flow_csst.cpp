// Corrugated stainless steel tubing: a manufacturer's pressure-drop law with a coefficient and
// an exponent per tubing size.
#include <algorithm>
#include <cmath>

#include "pipe/engine/pipe_flow.h"

namespace kx {

namespace {

// Every branch rearranges one law, Q = E k (dp / L)^(1/x), for the quantity that Unknown names.
// Get_CSST_Coef looks the diameter up in the table, and Calc_Flow_CSST folds the coefficient and
// the base conditions into k before it branches. The outlet velocity comes last, from the working
// flow qw and outlet pressure p2w, so a branch that changes either must update them first.
struct CSST_Row {
  float D;
  double Coef;
  double Expo;
};

const CSST_Row CSST_Table[] = {
    {0.375f, 1.39087e-05, 2.1432497711}, {0.5f, 3.7132e-06, 2.0686124565},
    {0.75f, 6.157e-07, 2.0541469082},    {1.0f, 2.233e-07, 2.0398046448},
    {1.25f, 6.2989e-08, 2.036365073},    {1.5f, 3.6618e-08, 1.9786},
    {2.0f, 5.3604e-09, 2.01},
};

}  // namespace

bool Get_CSST_Coef(int code, double d, double& coef, double& expo) {
  coef = 0;
  expo = 0;
  if (code != 20) return false;
  // The sizes are matched exactly at the precision in which diameters are stored.
  const float size = static_cast<float>(d);
  for (const CSST_Row& row : CSST_Table) {
    if (row.D == size) {
      coef = row.Coef;
      expo = row.Expo;
      return true;
    }
  }
  return false;
}

void Calc_Flow_CSST(Pipe_Flow_Args& a) {
  a.Velocity = 0;
  const double A = a.Patm_In, B = a.Patm_Out;
  double p1a = a.P1 + A;
  double p2a = a.P2 + B;
  double p2w = a.P2;
  double qw = a.Q;
  const double vs = Pipe_Sonic_Velocity(a.K, a.T, a.G);
  if (a.Eq_Code != 20) return;
  const std::string& u = a.Unknown;
  if (u == "D") {
    a.Velocity = -1;
    a.D = No_Solution;
    return;
  }
  if (u == "R") {
    a.Velocity = -1;
    return;
  }
  double c = 0, x = 0;
  Get_CSST_Coef(a.Eq_Code, a.D, c, x);
  if (c == 0 || x == 0) {
    a.Velocity = -1;
    return;
  }
  // 27.707 inches of water per psi.
  const double k = std::pow(27.707 / c, 1 / x) * 0.021487 * a.Tb / (a.Pb * std::sqrt(a.G));
  const double dp = p1a - p2a;

  if (u == "L") {
    if (a.Q <= 0 || !(dp > 0)) a.L = No_Solution;
    else a.L = dp * std::pow(a.E * k / a.Q, x);
  } else if (u == "Q") {
    if (a.L <= 0 || !(dp > 0)) {
      a.Q = No_Solution;
      return;
    }
    a.Q = qw = std::pow(dp / a.L, 1 / x) * k * a.E;
    a.Choke = a.P2;
  } else if (u == "E") {
    if (!(dp > 0) || k <= 0) a.E = No_Solution;
    else a.E = std::pow(a.L / dp, 1 / x) * a.Q / k;
  } else if (u == "P1") {
    qw = a.Q;
    if (a.E <= 0 || a.D <= 0) {
      p1a = p2a;
    } else {
      // The flow is capped at the one that turns sonic at the outlet pressure, and the inlet
      // pressure is then found for the capped flow, which Choke hands back.
      if (a.Sonic_Limit) {
        qw = std::min(a.Q, Pipe_Flow_For_Velocity(vs, a.D, a.Pb, p2a, a.T, a.Tb, 1, 1));
      }
      p1a = p2a + std::pow(qw / (a.E * k), x) * a.L;
    }
    a.P1 = p1a - A;
    a.Choke = qw;
  } else if (u == "P2") {
    qw = a.Q;
    if (a.E <= 0 || a.D <= 0) p2a = p1a;
    else p2a = p1a - std::pow(a.Q / (a.E * k), x) * a.L;
    a.P2 = p2a - B;
    p2w = a.P2;
    a.Choke = qw;
  }
  a.Velocity = Pipe_Gas_Velocity_Limited(qw, a.D, a.Pb, p2w + B, a.T, a.Tb, 1, 1, vs);
}

}  // namespace kx
