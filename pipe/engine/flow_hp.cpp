// The high-pressure family: Q = C F E D^m ((P1a^2 - P2a^2 e^s) / Le)^n, with the elevation term
// s and the elevation-equivalent length Le.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string_view>

#include "common/globals.h"
#include "pipe/engine/flow_iteration.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/sonic_search.h"

namespace kx {

namespace {

struct HP_Setup {
  double C = 0, F0 = 1;
  // The exponents are singles. Kept in float members: GCC 12 at -O3 was seen to drop a
  // double-float-double round trip held in doubles, which silently changed the results.
  float M = 0, N = 0;
  int Mode = 0;
};

bool Set_Up_HP(const Pipe_Flow_Args& a, HP_Setup& s) {
  const double tb = a.Tb, pb = a.Pb, g = a.G, mu = a.Visc, z = a.Z, t = a.T;
  const Flow_Eq_Info* info = Find_Flow_Eq(a.Eq_Code);
  if (!info || info->Family != Flow_Family::High_Pressure) return false;
  s.M = static_cast<float>(info->M);
  s.N = static_cast<float>(info->N);
  s.Mode = info->Factor_Mode;
  const double n = s.N;
  const double root_tgz = std::sqrt(t * g * z);
  switch (a.Eq_Code) {
    case 1: s.C = 664 * tb / (pb * std::pow(g, 0.4448) * std::pow(mu, 0.1111) * std::pow(z * t, n)); break;
    case 3: s.C = 2209 * tb / (pb * root_tgz); s.F0 = 14; break;
    case 4: s.C = 1312.5 * tb / (pb * root_tgz); break;
    case 6: s.C = 1846.7 * std::pow(tb, 1.0788) / (std::pow(pb, 1.0788) * std::pow(g, 0.46) * std::pow(z * t, n)); break;
    case 7: s.C = 2431 * std::pow(tb, 1.02) / (std::pow(g, 0.49) * std::pow(pb, 1.02) * std::pow(z * t, n)); break;
    case 8: s.C = 1902.73 * tb / (pb * root_tgz); break;
    case 9:
    case 10:
    case 14: s.C = 117.38 * tb / (pb * root_tgz); s.F0 = 14; break;
    case 13: s.C = 1492.8 * tb / (pb * root_tgz); s.F0 = 14; break;
    case 15: s.C = 493.7 * tb / (pb * std::pow(g, 0.425) * std::pow(mu, 0.15) * std::pow(z * t, n)); break;
    case 17: s.C = 2419.7 / std::sqrt(g); break;
    case 19:
    case 31: s.C = 117.3 * tb / (pb * root_tgz); s.F0 = 14.7519; break;
    // The compressibility stands in the numerator of this one.
    case 21: s.C = 739.92 * tb * std::pow(z, n) / (pb * std::pow(mu, 0.08218) * std::pow(std::pow(g, 0.848) * t, n)); break;
    case 23: s.C = std::pow(18.93, 1 / 0.381) * std::pow(0.9992 / 0.6094, n); break;
    case 33: s.C = 2237 / std::pow(std::pow(mu / (0.000672 * g), 0.152) * 0.00354 * g * t * z, n); break;
    case 38: s.C = 741.2 * tb / (pb * std::pow(mu, 0.08223) * std::pow(std::pow(g, 0.848) * t * z, n)); break;
    default: return false;
  }
  return true;
}

// The elevation term s, its exponential, the absolute inlet pressure, the pressure difference
// P1a^2 - P2a^2 e^s and the elevation-equivalent length of a solve's inputs.
struct Line_Terms {
  double s, es, p1a, dp2, le;
};

Line_Terms Line_Terms_Of(const Pipe_Flow_Args& a) {
  Line_Terms t;
  t.s = static_cast<float>((a.Elev_Out - a.Elev_In) * 0.0375 * a.G / (a.Z * a.T));
  t.es = t.s == 0 ? 1.0 : std::exp(t.s);  // exactly exp(0) on a level line
  t.p1a = a.P1 + a.Patm_In;
  // Signed: an outlet whose elevation-corrected pressure is at or above the inlet pressure
  // carries no forward flow, whatever the magnitude of the difference.
  t.dp2 = t.p1a * t.p1a - (a.P2 + a.Patm_Out) * (a.P2 + a.Patm_Out) * t.es;
  t.le = t.s != 0 ? a.L * (t.es - 1) / t.s : a.L;
  return t;
}

// (dp2 / Le)^n worked out ahead by Prime_Pipe_Flow. The last two are kept: a stepped run primes
// the step after next before it solves the next one.
struct Primed_Term {
  bool valid = false;
  double dp2 = 0, le = 0, n = 0, term = 0;
  bool Holds(double dp2_asked, double le_asked, double n_asked) const {
    return valid && dp2_asked == dp2 && le_asked == le && n_asked == n;
  }
};
thread_local Primed_Term primed[2];
thread_local unsigned primed_last = 0;

// The equation of a solve whose first pass takes a primed term: a high-pressure one solved for
// its flow; none otherwise.
const Flow_Eq_Info* Primed_Eq(const Pipe_Flow_Args& a) {
  const Flow_Eq_Info* info = Find_Flow_Eq(a.Eq_Code);
  return info && info->Family == Flow_Family::High_Pressure && a.Unknown == "Q" ? info : nullptr;
}

}  // namespace

bool Pipe_Flow_Primes(const Pipe_Flow_Args& a) { return Primed_Eq(a) != nullptr; }

void Prime_Pipe_Flow(const Pipe_Flow_Args& a) {
  const Flow_Eq_Info* info = Primed_Eq(a);
  if (!info) return;
  const Line_Terms t = Line_Terms_Of(a);
  if (!(t.dp2 > 0) || !(t.le > 0)) return;
  const double n = static_cast<float>(info->N);
  primed_last ^= 1;
  primed[primed_last] = {true, t.dp2, t.le, n, std::pow(t.dp2 / t.le, n)};
}

void Calc_Flow_HP(Pipe_Flow_Args& a) {
  HP_Setup eq;
  if (!Set_Up_HP(a, eq)) return;
  // Read as a view, each test of the unknown is a length and a character or two.
  const std::string_view u = a.Unknown;
  const double vs = Pipe_Sonic_Velocity(a.K, a.T, a.G);
  const bool sonic = a.Sonic_Limit;
  const double m = eq.M, n = eq.N;
  const double A = a.Patm_In, B = a.Patm_Out;
  const double zb = 1;
  double f = eq.F0;

  const Line_Terms line = Line_Terms_Of(a);
  const double s = line.s, es = line.es, p1a = line.p1a, le = line.le;
  double dp2 = line.dp2;

  double qw = a.Q;
  double p2w = a.P2;
  auto velocity_at = [&](double q, double p_abs) {
    return Pipe_Gas_Velocity_Limited(q, a.D, a.Pb, p_abs, a.T, a.Tb, a.Z, zb, 0);
  };
  auto trans = [&](double q, double d) {
    return Calc_Trans_Factor(a.Eq_Code, a.G, q, a.Pb, a.Visc, d, a.Tb, a.R, f);
  };

  if ((u == "Q" && eq.Mode != 1) || (u != "Q" && u != "D" && u != "R")) f = trans(a.Q, a.D);

  if (u == "D") {
    a.Choke = 0;
    const double limit = a.Velocity;
    double dv = 0;
    if (limit != 0) dv = Pipe_Diameter_For_Velocity(a.Q, limit, a.Pb, a.P2 + B, a.T, a.Tb, a.Z, zb);
    if (a.E <= 0 || !(dp2 > 0)) {
      a.D = No_Solution;
      return;
    }
    double d = 0;
    const double f_start = f;
    const pipe_detail::Fit fit = pipe_detail::Solve_With_Factor(
        eq.Mode != 0, Tol_Diameter,
        [&] { return std::pow(a.Q * std::pow(le, n) / (eq.C * f * a.E * std::pow(dp2, n)), 1 / m); },
        [&](double dt) { f = trans(a.Q, dt); }, [&] { f = f_start; }, d);
    if (!pipe_detail::Note_Fit(a, fit)) {
      a.D = No_Solution;
      return;
    }
    // A floor set by the allowed velocity, or by the sonic velocity when the velocity is to be
    // held to sonic, fixes the diameter instead of the pressure drop; say so in the choke value
    // as the low-pressure family does, so that the caller can label the size.
    if (dv > d) {
      d = dv;
      a.Choke = 1;
    }
    const double sonic_limit = limit != 0 ? limit : 1e8;
    if (sonic && vs < sonic_limit) {
      const double ds = Pipe_Diameter_For_Velocity(a.Q, vs, a.Pb, a.P2 + B, a.T, a.Tb, a.Z, zb);
      if (ds > d) {
        d = ds;
        a.Choke = 1;
      }
    }
    a.D = d;
  } else if (u == "E") {
    if (!(dp2 > 0) || a.D <= 0 || eq.C <= 0 || f <= 0) {
      a.E = No_Solution;
    } else {
      a.E = a.Q * std::pow(le, n) / (f * eq.C * std::pow(dp2, n) * std::pow(a.D, m));
    }
  } else if (u == "L") {
    if (a.Q <= 0 || !(dp2 > 0)) {
      a.L = No_Solution;
    } else {
      const double le2 = std::pow(eq.C * f * a.E * std::pow(a.D, m) * std::pow(dp2, n) / a.Q, 1 / n);
      a.L = s != 0 ? s * le2 / (es - 1) : le2;
    }
  } else if (u == "P1") {
    qw = a.Q;
    if (a.E <= 0 || a.D <= 0 || eq.C <= 0 || f <= 0) {
      a.P1 = a.P2;
    } else {
      if (sonic) {
        qw = std::min(a.Q, Pipe_Flow_For_Velocity(vs, a.D, a.Pb, a.P2 + B, a.T, a.Tb, a.Z, zb));
      }
      const double dp = std::pow(qw * std::pow(le, n) / (eq.C * f * a.E * std::pow(a.D, m)), 1 / n);
      a.P1 = std::sqrt((a.P2 + B) * (a.P2 + B) * es + dp) - A;
    }
    a.Choke = qw;
  } else if (u == "P2") {
    qw = a.Q;
    if (a.E <= 0 || a.D <= 0) {
      a.P2 = a.P1;
    } else {
      const double denom = eq.C * f * a.E * std::pow(a.D, m);
      auto outlet_abs = [&](double qt) {
        const double x = (p1a * p1a - std::pow(qt * std::pow(le, n) / denom, 1 / n)) / es;
        return x > 0 ? std::sqrt(x) : 0.0;
      };
      auto choke_pressure = [&](double qt) {
        return Pipe_Gas_Velocity(qt, a.D, a.Pb, vs, a.T, a.Tb, a.Z, zb);
      };
      double p2a = outlet_abs(a.Q);
      if (sonic && p2a < choke_pressure(a.Q)) {
        const pipe_detail::Sonic_Point point = pipe_detail::Find_Sonic_Flow(a.Q, outlet_abs, choke_pressure);
        qw = point.Q;
        p2a = point.P;
      }
      a.P2 = p2a - B;
    }
    a.Choke = qw;
    p2w = a.P2;
  } else if (u == "Q") {
    a.Q = 0;
    p2w = a.P2;
    if (le <= 0 || !(dp2 > 0)) {
      a.Q = No_Solution;
      return;
    }
    // D^m of the last diameter: a stepped run asks for one pipe time after time.
    thread_local bool kept = false;
    thread_local double kept_d = 0, kept_m = 0, kept_dm = 0;
    if (!kept || std::bit_cast<std::uint64_t>(a.D) != std::bit_cast<std::uint64_t>(kept_d) || m != kept_m) {
      kept_dm = std::pow(a.D, m);
      kept_d = a.D;
      kept_m = m;
      kept = true;
    }
    const double dm = kept_dm;
    // (dp2 / Le)^n of the last pressure term: each pass repeats it with a new factor. The
    // first, where it was worked out ahead for these inputs, is taken as it was.
    double term_of = std::numeric_limits<double>::quiet_NaN(), term = 0;
    auto pressure_term = [&](double diff) {
      if (diff != term_of) {
        term = primed[0].Holds(diff, le, n)   ? primed[0].term
               : primed[1].Holds(diff, le, n) ? primed[1].term
                                              : std::pow(diff / le, n);
        term_of = diff;
      }
      return term;
    };
    auto flow_rule = [&](double p2t) {
      const double p2ta = p2t + B;
      const double diff = p1a * p1a - p2ta * p2ta * es;
      dp2 = diff;
      return diff > 0 ? eq.C * f * pressure_term(diff) * dm * a.E : 0.0;
    };
    // One pass with the current factor; a sonic point found moves the working outlet state
    // (its pressure and pressure term), from which the next pass starts.
    auto pass = [&] {
      qw = dp2 > 0 ? eq.C * f * pressure_term(dp2) * dm * a.E : 0.0;
      // The velocity of a pass is read by the sonic test alone: the answer's is worked out
      // below, and a solve that fails leaves the last pass's (worked out then).
      if (!sonic) return qw;
      a.Velocity = velocity_at(qw, p2w + B);
      if (a.Velocity > vs) {
        auto vel = [&](double qt, double p2t) { return velocity_at(qt, p2t + B); };
        const pipe_detail::Sonic_Point point =
            pipe_detail::Find_Sonic_Outlet_Pressure(a.P1, vs, flow_rule, vel, a.Velocity);
        qw = point.Q;
        p2w = point.P;
      }
      return qw;
    };
    const double dp2_passed = dp2, f_start = f;
    auto restore = [&] {
      dp2 = dp2_passed;
      p2w = a.P2;
      f = f_start;
    };
    if (!pipe_detail::Solve_Flow(a, eq.Mode == 1, pass, [&](double qt) { f = trans(qt, a.D); }, restore, qw, p2w)) {
      if (!sonic) a.Velocity = velocity_at(qw, p2w + B);
      return;
    }
  } else if (u == "R") {
    if (!(dp2 > 0)) {
      if (a.Eq_Code == 10 || a.Eq_Code == 14) a.R = No_Solution;
    } else {
      f = a.Q / (std::pow(a.D, m) * a.E * eq.C) * std::pow(le / dp2, n);
      if (a.Eq_Code == 10) {
        a.R = 3.7 * a.D / std::pow(10.0, f / 4);
      } else if (a.Eq_Code == 14) {
        const double re = Calc_Reynolds(a.G, a.Q, a.Pb, a.Visc, a.D, a.Tb);
        if (re <= 2000) {
          a.R = 0;
          return;
        }
        a.R = std::max(0.0, (std::pow(10.0, -f / 4) - 2.51 * f / (2 * re)) * 3.7 * a.D);
      }
    }
  }

  a.Velocity = Pipe_Gas_Velocity_Limited(qw, a.D, a.Pb, p2w + B, a.T, a.Tb, a.Z, zb, sonic ? vs : 0);
}

}  // namespace kx
