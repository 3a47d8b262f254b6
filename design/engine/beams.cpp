#include "design/engine/beams.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/calc_outcome.h"
#include "common/globals.h"

namespace kx {

namespace {

constexpr double Pi_As_Written = 3.141592654;
constexpr double Start_Load = 1e9;        // the first candidate of a point- or uniform-load minimum
constexpr double Span_Limit = 1e9;        // a span search gives up beyond this span (inches)
constexpr double Uniform_Limit = 1e8;     // the uniform-load search beyond this load (kip/in)
constexpr double Check_Margin = 1;        // inch-kips a known load may exceed the allowable moment by
constexpr int Refinements_Span = 5;       // 12 in down to 0.00012 in
constexpr int Refinements_Uniform = 5;    // 1 kip/in down to 0.00001 kip/in

double Root(double radicand) {
  if (radicand < 0) throw Calc_Fault{};
  return std::sqrt(radicand);
}

double Divided(double numerator, double divisor) {
  if (divisor == 0) throw Calc_Fault{};
  return numerator / divisor;
}

// The allowable moment check of a known load: false when that load alone is above it.
bool Within(double M, double check) { return !(M + Check_Margin < check); }

// A search over trial values from `first` upwards by `step`: at the first trial whose
// maximum moment exceeds M the step is divided by ten and the search goes on from the last
// trial that stayed within M (the same trials a new pass from the start would reach first),
// until `refinements` divisions are done; that trial is the result. -1 in status when a trial
// passes `limit` or the trial count runs out.
double Search(double first, double step, int refinements, double limit, double M,
              const std::function<double(double)>& max_moment, int& status) {
  double base = first;  // the last trial known not to exceed, or the first
  long k = 0;           // trials are base + k * step, so that no rounding accumulates
  long trials = 0;
  while (true) {
    const double trial = base + static_cast<double>(k) * step;
    if (trial > limit || ++trials > Beam_Search_Trials) {
      status = -1;
      return trial;
    }
    if (max_moment(trial) > M) {
      if (refinements-- <= 0) return trial;
      base = k > 0 ? trial - step : first;
      step /= 10;
      k = base == first ? 0 : 1;
      continue;
    }
    ++k;
  }
}

void Section(Beam_Case& c, Beam_Result& r) { Calc_Stress(c.D, c.t, 0, r.I, r.Z); }

// Both ends pinned: the largest moment sampled every h inches from either end.
double Pinned_Scan(double L, double w, double P, double a, double h) {
  const double b = L - a;
  double m = 0;
  for (long k = 1; k * h <= a; ++k) {
    const double x = k * h;
    m = std::max(m, w * x * (L - x) / 2 + Divided(P * b * x, L));
  }
  for (long k = 1; k * h <= b; ++k) {
    const double x = k * h;
    m = std::max(m, w * x * (L - x) / 2 + Divided(P * a * x, L));
  }
  return m;
}

}  // namespace

double Calc_Stress(double D, double t, double M, double& I, double& Z) {
  const double d = D - 2 * t;
  const double q = std::pow(D, 4) - std::pow(d, 4);
  I = Pi_As_Written * q / 64;
  Z = Divided(Pi_As_Written * q, 32 * D);
  return Divided(M, Z);
}

int Calc_Cantilever(const std::string& sel, bool fixed_at_a, Beam_Case& c, Beam_Result& r) {
  auto lever = [&] { return fixed_at_a ? c.a : c.L - c.a; };
  double M = 0;
  if (sel != "S") {
    Section(c, r);
    M = c.S * r.Z;
    r.Max_Moment = M;
  }
  if (sel == "L") {
    if (fixed_at_a) {
      c.L = Root(Divided(2 * (M - c.P * c.a), c.w));
    } else if (c.w == 0) {
      c.L = Divided(M + c.P * c.a, c.P);
    } else {
      // w L^2 / 2 + P (L - a) = M, the positive root
      c.L = Divided(-c.P + Root(c.P * c.P + 2 * c.w * (M + c.P * c.a)), c.w);
    }
    if (!(c.L > 0)) throw Calc_Fault{};
  } else if (sel == "P") {
    const double g = lever();
    if (g <= 0) return -1;
    const double check = c.w * c.L * c.L / 2;
    if (!Within(M, check)) {
      r.Moment_A = check;
      return -1;
    }
    c.P = (M - check) / g;
  } else if (sel == "S") {
    const double g = lever();
    r.Max_Moment = c.w * c.L * c.L / 2 + c.P * g;
    c.S = Calc_Stress(c.D, c.t, r.Max_Moment, r.I, r.Z);
  } else if (sel == "W") {
    const double g = lever();
    const double check = c.P * g;
    if (!Within(M, check)) {
      r.Moment_A = check;
      return -1;
    }
    c.w = Divided(2 * (M - check), c.L * c.L);
  }
  const double g = lever();
  const double EI = c.E * r.I;
  const double fixed_reaction = c.w * c.L + c.P;
  r.Max_Deflection =
      (Divided(c.w * std::pow(c.L, 4), 8 * EI) + Divided(c.P * g * g * (3 * c.L - g), 6 * EI)) / 12;
  r.Reaction_A = fixed_at_a ? fixed_reaction : 0;
  r.Moment_A = fixed_at_a ? r.Max_Moment : 0;
  r.Reaction_B = fixed_at_a ? 0 : fixed_reaction;
  r.Moment_B = fixed_at_a ? 0 : r.Max_Moment;
  return 0;
}

int Calc_Pinned_Pinned(const std::string& sel, Beam_Case& c, Beam_Result& r) {
  double M = 0, h = 1;
  bool span_without_point = false;
  if (sel != "S") {
    Section(c, r);
    M = c.S * r.Z;
    r.Max_Moment = M;
  }
  int status = 1;
  if (sel == "L") {
    if (c.P == 0) {
      c.L = Root(Divided(8 * M, c.w));
      span_without_point = true;
    } else {
      h = c.a > 120 ? 12 : 1;
      c.L = Search(c.a + h, 12, Refinements_Span, Span_Limit, M,
                   [&](double L) { return Pinned_Scan(L, c.w, c.P, c.a, h); }, status);
      if (status < 0) return -1;
    }
  } else if (sel == "P") {
    const double check = c.w * c.L * c.L / 8;
    if (!Within(M, check)) {
      r.Moment_A = check;
      return -1;
    }
    const double b = c.L - c.a;
    if (c.a == 0 || b == 0) return -1;
    double P = Start_Load;
    for (long x = 1; x <= c.a; ++x) P = std::min(P, (M - c.w * x * (c.L - x) / 2) * c.L / (x * b));
    for (long x = 1; x <= b; ++x) P = std::min(P, (M - c.w * x * (c.L - x) / 2) * c.L / (x * c.a));
    c.P = P;
  } else if (sel == "S") {
    r.Max_Moment = c.P == 0 ? c.w * c.L * c.L / 8 : Pinned_Scan(c.L, c.w, c.P, c.a, 1);
    c.S = Calc_Stress(c.D, c.t, r.Max_Moment, r.I, r.Z);
  } else if (sel == "W") {
    if (c.P == 0) {
      c.w = Divided(8 * M, c.L * c.L);
    } else {
      const double check = Divided(c.P * c.a * (c.L - c.a), c.L);
      if (!Within(M, check)) {
        r.Moment_A = check;
        return -1;
      }
      c.w = Search(0, 1, Refinements_Uniform, Uniform_Limit, M,
                   [&](double w) { return Pinned_Scan(c.L, w, c.P, c.a, 1); }, status);
      if (status < 0) return -1;
    }
  }
  const double L = c.L, a = c.a, b = L - a, EI = c.E * r.I;
  r.Reaction_A = Divided(c.P * b, L) + c.w * L / 2;
  r.Reaction_B = c.w * L + c.P - r.Reaction_A;
  r.Moment_A = r.Moment_B = 0;
  // Deflection from each end up to the load (over the whole span when no load was placed).
  auto pass = [&](double near, double far, double upto) {
    double y_max = 0;
    for (long k = 0; k * h <= upto; ++k) {
      const double x = k * h;
      double y = Divided(c.w * x * (L * L * L - 2 * L * x * x + x * x * x), 24 * EI);
      if (x < near)
        y += Divided(c.P * far * x * (L * L - far * far - x * x), 6 * EI * L);
      else if (x == near)
        y += Divided(c.P * near * near * far * far, 3 * EI * L);
      y_max = std::max(y_max, y);
    }
    return y_max;
  };
  r.Max_Deflection = std::max(pass(a, b, a), pass(b, a, span_without_point ? L : b)) / 12;
  return status;
}

int Calc_Fixed_Fixed(const std::string& sel, Beam_Case& c, Beam_Result& r) {
  double M = 0;
  bool span_without_point = false;
  if (sel != "S") {
    Section(c, r);
    M = c.S * r.Z;
    r.Max_Moment = M;
  }
  // The load is taken in the half nearer end B, so that B carries the larger end moment.
  const double entered_a = c.a;
  const bool mirrored = sel != "L" && c.a <= static_cast<double>(static_cast<float>(c.L / 2));
  if (mirrored) c.a = c.L - c.a;
  auto restore = [&] { c.a = entered_a; };
  int status = 1;
  auto k_of = [&](double x, double a, double b, double L) { return b * b * ((3 * a + b) * x / (L * L * L) - a / (L * L)); };
  auto u_of = [](double x, double L) { return (6 * L * x - L * L - 6 * x * x) / 12; };
  if (sel == "L") {
    if (c.P == 0) {
      c.L = Root(Divided(12 * M, c.w));
      span_without_point = true;
    } else {
      c.L = Search(c.a + 1, 12, Refinements_Span, Span_Limit, M,
                   [&](double L) {
                     const double b = L - c.a;
                     return c.w * L * L / 12 + std::max(c.P * c.a * b * b, c.P * c.a * c.a * b) / (L * L);
                   },
                   status);
      if (status < 0) return restore(), -1;
    }
  } else if (sel == "P") {
    const double check = c.w * c.L * c.L / 12;
    if (!Within(M, check)) {
      r.Moment_A = check;
      return restore(), -1;
    }
    const double a = c.a, b = c.L - a, L = c.L;
    if (b == 0) return restore(), -1;
    double P = Start_Load;
    for (long x = 0; x <= a; ++x) {
      const double k = k_of(x, a, b, L);
      if (k == 0) continue;
      const double cand = (M - c.w * u_of(x, L)) / k;
      if (cand >= 0 && cand < P) P = cand;
    }
    const double end_b = (M - c.w * L * L / 12) * L * L / (a * a * b);
    if (end_b < P) P = end_b;
    c.P = P;
  } else if (sel == "S") {
    const double a = c.a, b = c.L - a, L = c.L;
    double m = c.P * a * a * Divided(b, L * L) + c.w * L * L / 12;
    for (long x = 0; x <= a; ++x) m = std::max(m, std::fabs(c.P * k_of(x, a, b, L) + c.w * u_of(x, L)));
    r.Max_Moment = m;
    c.S = Calc_Stress(c.D, c.t, m, r.I, r.Z);
  } else if (sel == "W") {
    const double a = c.a, b = c.L - a, L = c.L;
    const double check = c.P * a * a * Divided(b, L * L);
    if (!Within(M, check)) {
      r.Moment_A = check;
      return restore(), -1;
    }
    double w = Start_Load;
    for (long x = 0; x <= a; ++x) {
      const double den = 6 * L * x - L * L - 6.0 * x * x;
      if (den == 0) continue;
      w = std::min(w, std::fabs(12 * (M - c.P * k_of(x, a, b, L)) / den));
    }
    w = std::min(w, Divided(12 * (M - check), L * L));
    c.w = w;
  }
  const double L = c.L, a = c.a, b = L - a, EI = c.E * r.I;
  r.Reaction_A = Divided(c.P * b * b * (3 * a + b), L * L * L) + c.w * L / 2;
  r.Reaction_B = c.w * L + c.P - r.Reaction_A;
  r.Moment_A = Divided(c.P * a * b * b, L * L) + c.w * L * L / 12;
  r.Moment_B = Divided(c.P * a * a * b, L * L) + c.w * L * L / 12;
  auto pass = [&](double near, double far, double upto) {
    double y_max = 0;
    for (long x = 0; x <= upto; ++x) {
      double y = Divided(c.w * x * x * (L - x) * (L - x), 24 * EI);
      if (x < near)
        y += Divided(c.P * far * far * x * x * (3 * near * L - 3 * near * x - far * x), 6 * EI * L * L * L);
      else if (x == near)
        y += Divided(c.P * std::pow(near, 3) * std::pow(far, 3), 3 * EI * L * L * L);
      y_max = std::max(y_max, y);
    }
    return y_max;
  };
  r.Max_Deflection = std::max(pass(a, b, a), pass(b, a, span_without_point ? L : b)) / 12;
  if (mirrored) {
    std::swap(r.Reaction_A, r.Reaction_B);
    std::swap(r.Moment_A, r.Moment_B);
  }
  restore();
  return status;
}

int Calc_Pinned_Fixed(const std::string& sel, bool fixed_at_a, Beam_Case& c, Beam_Result& r) {
  double M = 0, h = 1;
  if (sel != "S") {
    Section(c, r);
    M = c.S * r.Z;
    r.Max_Moment = M;
  }
  auto a_p_of = [&](double L) { return fixed_at_a ? L - c.a : c.a; };
  auto k_of = [](double x, double ap, double L) {
    const double b = L - ap;
    return b * b * x * (2 * L + ap) / (2 * L * L * L);
  };
  auto u_of = [](double x, double L) { return 3 * L * x / 8 - x * x / 2; };
  auto span_moment = [&](double x, double ap, double L, double P, double w) {
    const double k = x <= ap ? k_of(x, ap, L) : k_of(x, ap, L) - (x - ap);
    return P * k + w * u_of(x, L);
  };
  auto fixed_moment = [&](double ap, double L, double P, double w) {
    return P * ap * (L - ap) * Divided(L + ap, 2 * L * L) + w * L * L / 8;
  };
  int status = 1;
  if (sel == "L") {
    if (c.P == 0) {
      c.L = Root(Divided(8 * M, c.w));
    } else {
      if (c.a == 0) return -1;
      h = c.a > 120 ? 12 : 1;
      // The last trial span that stays within M (one step before the first that does not).
      double L = c.a;
      long trials = 0;
      while (true) {
        if (L > 1000 * c.a || ++trials > Beam_Search_Trials) return -1;
        const double ap = a_p_of(L);
        double m = 0;
        for (long k = 0; k * h <= ap; ++k) m = std::max(m, std::fabs(span_moment(k * h, ap, L, c.P, c.w)));
        for (long k = 1; ap + k * h <= L; ++k) m = std::max(m, std::fabs(span_moment(ap + k * h, ap, L, c.P, c.w)));
        if (static_cast<float>(m - M) > 0) break;
        L += h;
      }
      c.L = L - h;
    }
  } else if (sel == "P") {
    const double check = c.w * c.L * c.L / 8;
    if (!Within(M, check)) {
      r.Moment_A = check;
      return -1;
    }
    const double L = c.L, ap = a_p_of(L), b = L - ap;
    if (b == 0) return -1;
    double P = Start_Load;
    auto take = [&](double cand) {
      if (std::isfinite(cand) && cand >= 0 && cand < P) P = cand;
    };
    for (long x = 1; x <= ap; ++x) take(2 * L * L * L * (M - c.w * u_of(x, L)) / (b * b * x * (2 * L + ap)));
    for (long j = 1; ap + j <= L - 1; ++j) {
      const double x = ap + j;
      const double k = k_of(x, ap, L) - (x - ap);
      if (k != 0) take((-M - c.w * u_of(x, L)) / k);
    }
    if (ap != 0) take((M - c.w * L * L / 8) * 2 * L * L / (ap * b * (L + ap)));
    c.P = P;
  } else if (sel == "S") {
    const double L = c.L, ap = a_p_of(L);
    double m = std::fabs(fixed_moment(ap, L, c.P, c.w));
    for (long x = 0; x <= ap; ++x) m = std::max(m, std::fabs(span_moment(x, ap, L, c.P, c.w)));
    for (long j = 1; ap + j <= L - 1; ++j) m = std::max(m, std::fabs(span_moment(ap + j, ap, L, c.P, c.w)));
    r.Max_Moment = m;
    c.S = Calc_Stress(c.D, c.t, m, r.I, r.Z);
  } else if (sel == "W") {
    const double L = c.L, ap = a_p_of(L), b = L - ap;
    const double under_load = c.P * ap * b * b * Divided(2 * L + ap, 2 * L * L * L);
    if (!Within(M, under_load)) {
      r.Moment_A = under_load;
      return -1;
    }
    const double at_fixed = fixed_moment(ap, L, c.P, 0);
    if (!Within(M, at_fixed)) {
      r.Moment_A = at_fixed;
      return -1;
    }
    double w = Start_Load;
    auto take = [&](double num, double u) {
      if (u == 0) return;
      const double cand = num / u;
      if (cand >= 0 && cand < w) w = cand;
    };
    for (long x = 1; x <= ap; ++x) take(M - c.P * k_of(x, ap, L), u_of(x, L));
    for (long j = 1; ap + j <= L; ++j) take(-M - c.P * (k_of(ap + j, ap, L) - j), u_of(ap + j, L));
    const double end = Divided((M - at_fixed) * 8, L * L);
    if (end >= 0 && end < w) w = end;
    c.w = w;
  }
  const double L = c.L, ap = a_p_of(L), b = L - ap, EI = c.E * r.I;
  const double pinned_reaction = c.P * b * b * Divided(2 * L + ap, 2 * L * L * L) + 3 * c.w * L / 8;
  const double fixed_reaction = c.w * L + c.P - pinned_reaction;
  const double m_fixed = fixed_moment(ap, L, c.P, c.w);
  r.Reaction_A = fixed_at_a ? fixed_reaction : pinned_reaction;
  r.Reaction_B = fixed_at_a ? pinned_reaction : fixed_reaction;
  r.Moment_A = fixed_at_a ? m_fixed : 0;
  r.Moment_B = fixed_at_a ? 0 : m_fixed;
  const double den = 12 * EI * L * L * L;
  double y_max = 0;
  for (long k = 0; k * h <= L; ++k) {
    const double x = k * h;
    double y = Divided(c.w * x * (L * L * L - 3 * L * x * x + 2 * x * x * x), 48 * EI);
    if (x < ap)
      y += Divided(c.P * b * b * x * (3 * ap * L * L - 2 * L * x * x - ap * x * x), den);
    else if (x == ap)
      y += Divided(c.P * ap * ap * b * b * b * (3 * L + ap), den);
    else
      y += Divided(c.P * ap * (L - x) * (L - x) * (3 * L * L * x - ap * ap * x - 2 * ap * ap * L), den);
    y_max = std::max(y_max, y);
  }
  r.Max_Deflection = y_max / 12;
  return status;
}

}  // namespace kx
