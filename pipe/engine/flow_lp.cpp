// The low-pressure family: Q = C F E D^m ((P1a - P2a) / L)^n, no compressibility, no elevation.
// Darcy-Weisbach builds its coefficient from the average pipe pressure and is solved again until
// a solved pressure settles.
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "pipe/engine/flow_iteration.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/sonic_search.h"

namespace kx {

namespace {

double Avg_Pressure(double a, double b) {
  if (a + b == 0) return 0;
  return (2.0 / 3.0) * (a + b - a * b / (a + b));
}

struct LP_Setup {
  double C = 0, F0 = 1;
  // The exponents are singles. Kept in float members: GCC 12 at -O3 was seen to drop a
  // double-float-double round trip held in doubles, which silently changed the results.
  float M = 0, N = 0;
  int Mode = 0;
};

bool Set_Up_LP(const Pipe_Flow_Args& a, double p1a, double p2a, double pam, LP_Setup& s) {
  const double tb = a.Tb, pb = a.Pb, g = a.G, mu = a.Visc, t = a.T;
  const Flow_Eq_Info* info = Find_Flow_Eq(a.Eq_Code);
  if (!info || info->Family != Flow_Family::Low_Pressure) return false;
  s.M = static_cast<float>(info->M);
  s.N = static_cast<float>(info->N);
  s.Mode = info->Factor_Mode;
  const double n = s.N;
  switch (a.Eq_Code) {
    case 2: s.C = std::sqrt(27.684) * 2209 * tb / (pb * std::sqrt(t * g)); s.F0 = 14.7519; break;
    case 16: s.C = 617.7 * tb / (pb * std::sqrt(t * g)); s.F0 = 14.7519; break;
    // The mean atmospheric pressure, not the line pressure, stands in this coefficient.
    case 18: s.C = 735.4 * tb * std::pow(pam, n) / (pb * std::pow(mu, 0.15) * std::pow(g, 0.425) * std::pow(t, n)); break;
    case 22: s.C = 4607.54 * tb / (pb * std::pow(mu, 0.08218) * std::pow(std::pow(g, 0.848) * t, n)); break;
    case 27: s.C = 165.94 * tb / std::sqrt(g * pb * t); s.F0 = 14.7519; break;
    case 32: s.C = 13951 / std::pow(std::pow(mu / (0.000672 * g), 0.152) * 0.00354 * g * t, n); break;
    case 34: s.C = std::sqrt(Avg_Pressure(p1a, p2a) / (t * g)) * 166.13 * tb / pb; s.F0 = 14; break;
    case 37: s.C = 4619 * tb / (pb * std::pow(mu, 0.08223) * std::pow(std::pow(g, 0.848) * t, n)); break;
    default: return false;
  }
  return true;
}

}  // namespace

void Calc_Flow_LP(Pipe_Flow_Args& a) {
  const double A = a.Patm_In, B = a.Patm_Out;
  double p1a = a.P1 + A;
  double p2a = a.P2 + B;
  double p2w = a.P2;
  double qw = a.Q;
  const double pam = Avg_Pressure(A, B);
  const double vs = Pipe_Sonic_Velocity(a.K, a.T, a.G);
  const bool sonic = a.Sonic_Limit;
  const std::string& u = a.Unknown;
  constexpr double zb = 1, z = 1;

  LP_Setup eq;
  if (!Set_Up_LP(a, p1a, p2a, pam, eq)) return;
  double f = eq.F0;
  const double m = eq.M, n = eq.N;
  double dp = p1a - p2a;

  auto trans = [&](double q, double d) {
    return Calc_Trans_Factor(a.Eq_Code, a.G, q, a.Pb, a.Visc, d, a.Tb, a.R, f);
  };
  auto factor_before_solving = [&] {
    if ((u == "Q" && eq.Mode != 1) || (u != "Q" && u != "D" && u != "R")) f = trans(a.Q, a.D);
  };
  factor_before_solving();

  // One solve of an inlet or outlet pressure with the current coefficient and factor.
  auto solve_p1 = [&] {
    qw = a.Q;
    if (a.E <= 0 || a.D <= 0 || eq.C <= 0 || f <= 0) {
      p1a = p2a;
      return;
    }
    if (sonic) qw = std::min(a.Q, Pipe_Flow_For_Velocity(vs, a.D, a.Pb, p2a, a.T, a.Tb, z, zb));
    p1a = p2a + std::pow(qw * std::pow(a.L, n) / (f * eq.C * std::pow(a.D, m) * a.E), 1 / n);
  };
  auto solve_p2 = [&] {
    qw = a.Q;
    if (a.E <= 0 || a.D <= 0) {
      p2a = p1a;
      return;
    }
    const double denom = f * eq.C * std::pow(a.D, m) * a.E;
    auto outlet_abs = [&](double qt) { return p1a - std::pow(qt * std::pow(a.L, n) / denom, 1 / n); };
    auto choke_pressure = [&](double qt) {
      return Pipe_Gas_Velocity(qt, a.D, a.Pb, vs, a.T, a.Tb, z, zb);
    };
    p2a = outlet_abs(a.Q);
    if (sonic && p2a < choke_pressure(a.Q)) {
      const pipe_detail::Sonic_Point point = pipe_detail::Find_Sonic_Flow(a.Q, outlet_abs, choke_pressure);
      qw = point.Q;
      p2a = point.P;
    }
  };
  // Darcy-Weisbach: the coefficient follows the average pressure, so solve again with the
  // solved pressure until two passes agree.
  auto repeat_darcy = [&](bool inlet) {
    if (a.Eq_Code != 34) return;
    double& solved = inlet ? p1a : p2a;
    auto pass = [&] {
      if (!inlet && p2a < 0) p2a = 0;
      Set_Up_LP(a, p1a, p2a, pam, eq);
      dp = p1a - p2a;
      f = eq.F0;
      factor_before_solving();
      if (inlet) solve_p1(); else solve_p2();
      return solved;
    };
    double previous = solved;
    for (int count = 1; count < Max_Iterations; ++count) {
      const double now = pass();
      if (std::fabs(now - previous) <= pipe_detail::Solve_Tolerance(Tol_Pressure, now)) return;
      previous = now;
    }
    // On a large drop the coefficient follows the average pressure so closely that the repeat
    // swings about the answer instead of settling: bracket the pressure instead. A choked
    // outlet's pressure comes from the sampled sonic search, which moves in steps; the answer
    // then lies at a step, within the search's resolution.
    double x = previous;
    auto next = [&](double p) {
      solved = p;
      return pass();
    };
    if (pipe_detail::Bracket_Fixed_Point(next, Tol_Pressure, x) != pipe_detail::Fit::Failed) {
      next(x);
      solved = x;
      return;
    }
    a.Note = Solve_Not_Converged;
  };

  if (u == "D") {
    a.Choke = 0;
    if (a.E <= 0 || !(dp > 0)) {
      a.D = No_Solution;
      return;
    }
    double d = 0;
    const double f_start = f;
    const pipe_detail::Fit fit = pipe_detail::Solve_With_Factor(
        eq.Mode != 0, Tol_Diameter,
        [&] { return std::pow(a.Q * std::pow(a.L, n) / (std::pow(dp, n) * f * eq.C * a.E), 1 / m); },
        [&](double dt) { f = trans(a.Q, dt); }, [&] { f = f_start; }, d);
    if (!pipe_detail::Note_Fit(a, fit)) {
      a.D = No_Solution;
      return;
    }
    if (a.Velocity != 0) {
      const double dv = Pipe_Diameter_For_Velocity(a.Q, a.Velocity, a.Pb, p2a, a.T, a.Tb, z, zb);
      if (dv > d) {
        d = dv;
        a.Choke = 1;
      }
    } else {
      a.Velocity = 100000000;
    }
    if (sonic && vs < a.Velocity) {
      const double ds = Pipe_Diameter_For_Velocity(a.Q, vs, a.Pb, p2a, a.T, a.Tb, z, zb);
      if (ds > d) {
        d = ds;
        a.Choke = 1;
      }
    }
    a.D = d;
  } else if (u == "L") {
    // An outlet pressure at or above the inlet pressure has no forward flow to carry.
    if (a.Q <= 0 || !(dp > 0)) a.L = No_Solution;
    else a.L = std::pow(std::pow(dp, n) * f * eq.C * std::pow(a.D, m) * a.E / a.Q, 1 / n);
  } else if (u == "E") {
    if (!(dp > 0) || a.D <= 0 || eq.C <= 0 || f <= 0) a.E = No_Solution;
    else a.E = a.Q * std::pow(a.L, n) / (std::pow(dp, n) * f * eq.C * std::pow(a.D, m));
  } else if (u == "P1") {
    solve_p1();
    repeat_darcy(true);
    a.P1 = p1a - A;
    a.Choke = qw;
  } else if (u == "P2") {
    solve_p2();
    repeat_darcy(false);
    a.P2 = p2a - B;
    p2w = a.P2;
    a.Choke = qw;
  } else if (u == "Q") {
    if (a.L <= 0 || !(dp > 0)) {
      a.Q = No_Solution;
      return;
    }
    const double dm = std::pow(a.D, m);
    auto flow_rule = [&](double p2t) {
      dp = p1a - (p2t + B);
      return dp > 0 ? eq.C * f * std::pow(dp / a.L, n) * dm * a.E : 0.0;
    };
    auto vel = [&](double qt, double p2t) {
      return Pipe_Gas_Velocity_Limited(qt, a.D, a.Pb, p2t + B, a.T, a.Tb, z, zb, 0);
    };
    // One pass with the current factor; a sonic point found moves the working outlet state
    // (its pressure and pressure difference), from which the next pass starts.
    auto pass = [&] {
      a.Q = dp > 0 ? eq.C * f * std::pow(dp / a.L, n) * dm * a.E : 0.0;
      qw = a.Q;
      if (sonic) {
        a.Velocity = vel(a.Q, p2w);
        if (a.Velocity > vs) {
          const pipe_detail::Sonic_Point point =
              pipe_detail::Find_Sonic_Outlet_Pressure(a.P1, vs, flow_rule, vel, a.Velocity);
          a.Q = qw = point.Q;
          p2w = point.P;
        }
      }
      return a.Q;
    };
    const double dp_passed = dp, f_start = f;
    auto restore = [&] {
      dp = dp_passed;
      p2w = a.P2;
      f = f_start;
    };
    if (!pipe_detail::Solve_Flow(a, eq.Mode == 1, pass, [&](double qt) { f = trans(qt, a.D); }, restore, qw, p2w))
      return;
  } else if (u == "R") {
    if (!(dp > 0)) {
      if (a.Eq_Code == 34) a.R = No_Solution;
    } else {
      f = a.Q / (std::pow(a.D, m) * a.E * eq.C) * std::pow(a.L / dp, n);
      if (a.Eq_Code == 34) {
        const double re = Calc_Reynolds(a.G, a.Q, a.Pb, a.Visc, a.D, a.Tb);
        if (re <= 2000) {
          a.R = 0;
          return;
        }
        a.R = std::max(0.0, (std::pow(10.0, -f / 4) - 2.51 * f / (2 * re)) * 3.7 * a.D);
      }
    }
  }

  a.Velocity = Pipe_Gas_Velocity_Limited(qw, a.D, a.Pb, p2w + B, a.T, a.Tb, z, zb, vs);
}

}  // namespace kx
