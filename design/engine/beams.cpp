#include "design/engine/beams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "common/calc_outcome.h"
#include "common/globals.h"

namespace kx {

namespace {

constexpr double Pi_As_Written = 3.141592654;
constexpr double Start_Load = 1e9;        // the first candidate of a point- or uniform-load minimum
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

// ---- Whole-inch scans ----
//
// A scan visits the positions x0 + k h, k = k0, k0 + 1, ... while the position stays within
// `upto`, keeping an extreme of an expression of the position. A scan of more positions than
// Beam_Scan_Limit visits only the two ends of its range and the positions about its
// breakpoints: where the expression may turn, change sign, pass a pole or change its formula.
// Between two breakpoints the expression is monotone and keeps its sign, so the extreme kept
// lies at one of the positions visited, and a span of a million inches costs what a short one
// does.

// A polynomial of degree up to 8 in t = (x - mid) / half.
struct Poly {
  std::array<double, 9> c{};
  int n = 0;
  double mid = 0, half = 1;
  double At(double t) const {
    double v = 0;
    for (int i = n; i >= 0; --i) v = v * t + c[static_cast<size_t>(i)];
    return v;
  }
};

// The polynomial of degree n that f is, from its values at n + 1 Chebyshev points of [lo, hi].
template <class F>
Poly Fit(const F& f, int n, double lo, double hi) {
  Poly p;
  p.n = n;
  p.mid = (lo + hi) / 2;
  p.half = hi > lo ? (hi - lo) / 2 : 1;
  const int m = n + 1;
  double a[5][6] = {};
  for (int i = 0; i < m; ++i) {
    const double t = std::cos(Pi_As_Written * (2 * i + 1) / (2 * m));
    double power = 1;
    for (int j = 0; j < m; ++j, power *= t) a[i][j] = power;
    a[i][m] = f(p.mid + p.half * t);
  }
  for (int col = 0; col < m; ++col) {  // Gaussian elimination with partial pivoting
    int pivot = col;
    for (int r = col + 1; r < m; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    for (int j = 0; j <= m; ++j) std::swap(a[col][j], a[pivot][j]);
    for (int r = 0; r < m; ++r) {
      if (r == col) continue;
      const double k = a[r][col] / a[col][col];
      for (int j = col; j <= m; ++j) a[r][j] -= k * a[col][j];
    }
  }
  for (int j = 0; j < m; ++j) p.c[static_cast<size_t>(j)] = a[j][m] / a[j][j];
  return p;
}

Poly Derivative(const Poly& p) {
  Poly d = p;
  d.c.fill(0);
  d.n = std::max(p.n - 1, 0);
  for (int i = 1; i <= p.n; ++i) d.c[static_cast<size_t>(i - 1)] = i * p.c[static_cast<size_t>(i)];
  return d;
}

// p' q - p q', which vanishes where p / q turns.
Poly Turning(const Poly& p, const Poly& q) {
  const Poly dp = Derivative(p), dq = Derivative(q);
  Poly r = p;
  r.c.fill(0);
  r.n = std::min(p.n + q.n, 8);
  for (int i = 0; i <= dp.n; ++i)
    for (int j = 0; j <= q.n && i + j <= 8; ++j)
      r.c[static_cast<size_t>(i + j)] += dp.c[static_cast<size_t>(i)] * q.c[static_cast<size_t>(j)];
  for (int i = 0; i <= p.n; ++i)
    for (int j = 0; j <= dq.n && i + j <= 8; ++j)
      r.c[static_cast<size_t>(i + j)] -= p.c[static_cast<size_t>(i)] * dq.c[static_cast<size_t>(j)];
  return r;
}

// The roots of p in [lo, hi] (t units) and, to be safe about roots that only touch zero, the
// turning points between them.
void Roots(const Poly& p, double lo, double hi, std::vector<double>& out) {
  if (p.n < 1) return;
  std::vector<double> marks{lo};
  Roots(Derivative(p), lo, hi, marks);
  marks.push_back(hi);
  std::sort(marks.begin(), marks.end());
  for (size_t i = 0; i + 1 < marks.size(); ++i) {
    double u = marks[i], v = marks[i + 1];
    double pu = p.At(u), pv = p.At(v);
    if (!std::isfinite(pu) || !std::isfinite(pv) || (pu > 0) == (pv > 0)) continue;
    for (int it = 0; it < 200 && u < v; ++it) {
      const double mid = (u + v) / 2;
      if (mid <= u || mid >= v) break;
      const double pm = p.At(mid);
      if ((pm > 0) == (pu > 0)) {
        u = mid;
        pu = pm;
      } else {
        v = mid;
      }
    }
    out.push_back(u);
  }
  out.insert(out.end(), marks.begin() + 1, marks.end() - 1);
}

// The positions (x) where a polynomial fitted on [lo, hi] vanishes or turns.
void Add_Roots(const Poly& p, std::vector<double>& breaks) {
  std::vector<double> t;
  Roots(p, -1, 1, t);
  for (const double r : t) breaks.push_back(p.mid + p.half * r);
}

// Breakpoints of f, a polynomial of degree n on [lo, hi], for a scan that keeps its largest
// value or its largest magnitude: where it turns.
template <class F>
void Poly_Breaks(const F& f, int n, double lo, double hi, std::vector<double>& breaks) {
  Add_Roots(Derivative(Fit(f, n, lo, hi)), breaks);
}

// Breakpoints of num / den, polynomials of degrees n and d on [lo, hi]: where the quotient
// turns, changes sign or passes a pole.
template <class N, class D>
void Quotient_Breaks(const N& num, int n, const D& den, int d, double lo, double hi, std::vector<double>& breaks) {
  const Poly pn = Fit(num, n, lo, hi), pd = Fit(den, d, lo, hi);
  Add_Roots(pn, breaks);
  Add_Roots(pd, breaks);
  Add_Roots(Turning(pn, pd), breaks);
}

// The last k whose position x0 + k h lies within upto (k0 - 1 when none does), found as the
// scan's own test finds it.
long Last_Step(double x0, double h, long k0, double upto) {
  if (!(x0 + static_cast<double>(k0) * h <= upto)) return k0 - 1;
  const double guess = std::floor((upto - x0) / h);
  // No span reaches so far (the span limit is 1e9 inches): arithmetic gone astray.
  if (!(guess <= 1e12)) throw Calc_Fault{};
  long k = guess < static_cast<double>(k0) ? k0 : static_cast<long>(guess);
  while (k > k0 && !(x0 + static_cast<double>(k) * h <= upto)) --k;
  while (x0 + static_cast<double>(k + 1) * h <= upto) ++k;
  return k;
}

// Visits the scan's steps k: every one of a short range, the ends and the steps about each
// breakpoint (given in x) of a long one.
// A breakpoint worked out in closed form is close enough for the steps beside it; one found
// from a fitted polynomial gets a few more.
enum class Break_Kind { Exact, Fitted };

template <class Visit>
void Scan_Steps(double x0, double h, long k0, double upto, std::span<const double> breaks, const Visit& visit,
                Break_Kind kind = Break_Kind::Fitted) {
  const long k1 = Last_Step(x0, h, k0, upto);
  if (k1 < k0) return;
  if (k1 - k0 < Beam_Scan_Limit()) {
    for (long k = k0; k <= k1; ++k) visit(k);
    return;
  }
  // Every body keeps an extreme, so a step visited twice changes nothing.
  visit(k0);
  visit(k1);
  for (const double b : breaks) {
    if (!std::isfinite(b)) continue;
    const double kb = (b - x0) / h;
    if (kb < static_cast<double>(k0) - 4 || kb > static_cast<double>(k1) + 4) continue;
    const long centre = static_cast<long>(std::floor(kb));
    const long side = kind == Break_Kind::Exact ? 1 : 3;
    for (long k = std::max(centre - side, k0); k <= std::min(centre + side + 1, k1); ++k) visit(k);
  }
}

// The same, visiting the positions x0 + k h.
template <class Visit>
void Scan(double x0, double h, long k0, double upto, std::span<const double> breaks, const Visit& visit,
          Break_Kind kind = Break_Kind::Fitted) {
  Scan_Steps(x0, h, k0, upto, breaks, [&](long k) { visit(x0 + static_cast<double>(k) * h); }, kind);
}

// True when a scan from x0 to upto is long enough to be visited by its breakpoints only;
// breakpoints are worked out only then.
bool Long_Scan(double x0, double h, long k0, double upto) {
  return Last_Step(x0, h, k0, upto) - k0 >= Beam_Scan_Limit();
}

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

// Both ends pinned: the largest moment sampled every h inches from either end. Each side's
// moment is a parabola in x, which turns at L / 2 + P times the other side's distance over w L.
double Pinned_Scan(double L, double w, double P, double a, double h) {
  const double b = L - a;
  double m = 0;
  const std::array<double, 1> near_a{w != 0 && L != 0 ? L / 2 + P * b / (w * L) : NAN};
  Scan(0, h, 1, a, near_a, [&](double x) { m = std::max(m, w * x * (L - x) / 2 + Divided(P * b * x, L)); },
       Break_Kind::Exact);
  const std::array<double, 1> near_b{w != 0 && L != 0 ? L / 2 + P * a / (w * L) : NAN};
  Scan(0, h, 1, b, near_b, [&](double x) { m = std::max(m, w * x * (L - x) / 2 + Divided(P * a * x, L)); },
       Break_Kind::Exact);
  return m;
}

}  // namespace

long& Beam_Scan_Limit() {
  static long limit = 4096;
  return limit;
}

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
    if (c.L > Beam_Span_Limit) return -1;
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
      if (c.L > Beam_Span_Limit) return -1;
    } else {
      h = c.a > 120 ? 12 : 1;
      c.L = Search(c.a + h, 12, Refinements_Span, Beam_Span_Limit, M,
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
    // The load that brings the moment at x (from one end, up to the load) to M.
    const auto load_at = [&](double x, double other) { return (M - c.w * x * (c.L - x) / 2) * c.L / (x * other); };
    for (const auto& span : {std::pair{c.a, b}, std::pair{b, c.a}}) {
      const double upto = span.first, other = span.second;
      std::vector<double> breaks;
      if (Long_Scan(0, 1, 1, upto))
        Quotient_Breaks([&](double x) { return (M - c.w * x * (c.L - x) / 2) * c.L; }, 2,
                        [&](double x) { return x * other; }, 1, 1, upto, breaks);
      Scan(0, 1, 1, upto, breaks, [&](double x) { P = std::min(P, load_at(x, other)); });
    }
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
    const auto uniform = [&](double x) { return c.w * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); };
    const auto before = [&](double x) { return uniform(x) + c.P * far * x * (L * L - far * far - x * x) / (6 * EI * L); };
    std::vector<double> breaks{near};
    if (Long_Scan(0, h, 0, upto)) {
      Poly_Breaks(before, 4, 0, std::min(near, upto), breaks);
      if (upto > near) Poly_Breaks(uniform, 4, near, upto, breaks);
    }
    double y_max = 0;
    Scan(0, h, 0, upto, breaks, [&](double x) {
      double y = Divided(c.w * x * (L * L * L - 2 * L * x * x + x * x * x), 24 * EI);
      if (x < near)
        y += Divided(c.P * far * x * (L * L - far * far - x * x), 6 * EI * L);
      else if (x == near)
        y += Divided(c.P * near * near * far * far, 3 * EI * L);
      y_max = std::max(y_max, y);
    });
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
      if (c.L > Beam_Span_Limit) return restore(), -1;
    } else {
      c.L = Search(c.a + 1, 12, Refinements_Span, Beam_Span_Limit, M,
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
    std::vector<double> breaks;
    if (Long_Scan(0, 1, 0, a))
      Quotient_Breaks([&](double x) { return M - c.w * u_of(x, L); }, 2, [&](double x) { return k_of(x, a, b, L); }, 1,
                      0, a, breaks);
    Scan(0, 1, 0, a, breaks, [&](double x) {
      const double k = k_of(x, a, b, L);
      if (k == 0) return;
      const double cand = (M - c.w * u_of(x, L)) / k;
      if (cand >= 0 && cand < P) P = cand;
    });
    const double end_b = (M - c.w * L * L / 12) * L * L / (a * a * b);
    if (end_b < P) P = end_b;
    c.P = P;
  } else if (sel == "S") {
    const double a = c.a, b = c.L - a, L = c.L;
    double m = c.P * a * a * Divided(b, L * L) + c.w * L * L / 12;
    const auto moment = [&](double x) { return c.P * k_of(x, a, b, L) + c.w * u_of(x, L); };
    std::vector<double> breaks;
    if (Long_Scan(0, 1, 0, a)) Poly_Breaks(moment, 2, 0, a, breaks);
    Scan(0, 1, 0, a, breaks, [&](double x) { m = std::max(m, std::fabs(moment(x))); });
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
    const auto den_of = [&](double x) { return 6 * L * x - L * L - 6.0 * x * x; };
    std::vector<double> breaks;
    if (Long_Scan(0, 1, 0, a))
      Quotient_Breaks([&](double x) { return 12 * (M - c.P * k_of(x, a, b, L)); }, 1, den_of, 2, 0, a, breaks);
    Scan(0, 1, 0, a, breaks, [&](double x) {
      const double den = den_of(x);
      if (den == 0) return;
      w = std::min(w, std::fabs(12 * (M - c.P * k_of(x, a, b, L)) / den));
    });
    w = std::min(w, Divided(12 * (M - check), L * L));
    c.w = w;
  }
  const double L = c.L, a = c.a, b = L - a, EI = c.E * r.I;
  r.Reaction_A = Divided(c.P * b * b * (3 * a + b), L * L * L) + c.w * L / 2;
  r.Reaction_B = c.w * L + c.P - r.Reaction_A;
  r.Moment_A = Divided(c.P * a * b * b, L * L) + c.w * L * L / 12;
  r.Moment_B = Divided(c.P * a * a * b, L * L) + c.w * L * L / 12;
  auto pass = [&](double near, double far, double upto) {
    const auto uniform = [&](double x) { return c.w * x * x * (L - x) * (L - x) / (24 * EI); };
    const auto before = [&](double x) {
      return uniform(x) + c.P * far * far * x * x * (3 * near * L - 3 * near * x - far * x) / (6 * EI * L * L * L);
    };
    std::vector<double> breaks{near};
    if (Long_Scan(0, 1, 0, upto)) {
      Poly_Breaks(before, 4, 0, std::min(near, upto), breaks);
      if (upto > near) Poly_Breaks(uniform, 4, near, upto, breaks);
    }
    double y_max = 0;
    Scan(0, 1, 0, upto, breaks, [&](double x) {
      double y = Divided(c.w * x * x * (L - x) * (L - x), 24 * EI);
      if (x < near)
        y += Divided(c.P * far * far * x * x * (3 * near * L - 3 * near * x - far * x), 6 * EI * L * L * L);
      else if (x == near)
        y += Divided(c.P * std::pow(near, 3) * std::pow(far, 3), 3 * EI * L * L * L);
      y_max = std::max(y_max, y);
    });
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
      if (c.L > Beam_Span_Limit) return -1;
    } else {
      if (c.a == 0) return -1;
      h = c.a > 120 ? 12 : 1;
      // The last trial span that stays within M (one step before the first that does not).
      double L = c.a;
      long trials = 0;
      while (true) {
        if (L > 1000 * c.a || L > Beam_Span_Limit || ++trials > Beam_Search_Trials) return -1;
        const double ap = a_p_of(L);
        // Each side of the load's moment is a parabola in x (w > 0), turning where its slope
        // P k'(x) (less P beyond the load) + w (3 L / 8 - x) is zero.
        const double slope = c.P * (L - ap) * (L - ap) * (2 * L + ap) / (2 * L * L * L) + 3 * c.w * L / 8;
        const std::array<double, 1> before{c.w != 0 ? slope / c.w : NAN}, beyond{c.w != 0 ? (slope - c.P) / c.w : NAN};
        double m = 0;
        Scan(0, h, 0, ap, before, [&](double x) { m = std::max(m, std::fabs(span_moment(x, ap, L, c.P, c.w))); },
             Break_Kind::Exact);
        Scan(ap, h, 1, L, beyond, [&](double x) { m = std::max(m, std::fabs(span_moment(x, ap, L, c.P, c.w))); },
             Break_Kind::Exact);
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
    std::vector<double> before, beyond;
    if (Long_Scan(0, 1, 1, ap))
      Quotient_Breaks([&](double x) { return 2 * L * L * L * (M - c.w * u_of(x, L)); }, 2,
                      [&](double x) { return b * b * x * (2 * L + ap); }, 1, 1, ap, before);
    Scan(0, 1, 1, ap, before,
         [&](double x) { take(2 * L * L * L * (M - c.w * u_of(x, L)) / (b * b * x * (2 * L + ap))); });
    if (Long_Scan(ap, 1, 1, L - 1))
      Quotient_Breaks([&](double x) { return -M - c.w * u_of(x, L); }, 2,
                      [&](double x) { return k_of(x, ap, L) - (x - ap); }, 1, ap, L - 1, beyond);
    Scan(ap, 1, 1, L - 1, beyond, [&](double x) {
      const double k = k_of(x, ap, L) - (x - ap);
      if (k != 0) take((-M - c.w * u_of(x, L)) / k);
    });
    if (ap != 0) take((M - c.w * L * L / 8) * 2 * L * L / (ap * b * (L + ap)));
    c.P = P;
  } else if (sel == "S") {
    const double L = c.L, ap = a_p_of(L);
    double m = std::fabs(fixed_moment(ap, L, c.P, c.w));
    const auto moment = [&](double x) { return span_moment(x, ap, L, c.P, c.w); };
    std::vector<double> before, beyond;
    if (Long_Scan(0, 1, 0, ap)) Poly_Breaks(moment, 2, 0, ap, before);
    Scan(0, 1, 0, ap, before, [&](double x) { m = std::max(m, std::fabs(moment(x))); });
    if (Long_Scan(ap, 1, 1, L - 1)) Poly_Breaks(moment, 2, ap, L - 1, beyond);
    Scan(ap, 1, 1, L - 1, beyond, [&](double x) { m = std::max(m, std::fabs(moment(x))); });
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
    const auto u = [&](double x) { return u_of(x, L); };
    std::vector<double> before, beyond;
    if (Long_Scan(0, 1, 1, ap))
      Quotient_Breaks([&](double x) { return M - c.P * k_of(x, ap, L); }, 1, u, 2, 1, ap, before);
    Scan(0, 1, 1, ap, before, [&](double x) { take(M - c.P * k_of(x, ap, L), u_of(x, L)); });
    if (Long_Scan(ap, 1, 1, L))
      Quotient_Breaks([&](double x) { return -M - c.P * (k_of(x, ap, L) - (x - ap)); }, 1, u, 2, ap, L, beyond);
    Scan_Steps(ap, 1, 1, L, beyond, [&](long j) { take(-M - c.P * (k_of(ap + j, ap, L) - j), u_of(ap + j, L)); });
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
  std::vector<double> breaks{ap};
  if (Long_Scan(0, h, 0, L)) {
    const auto uniform = [&](double x) { return c.w * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI); };
    Poly_Breaks([&](double x) { return uniform(x) + c.P * b * b * x * (3 * ap * L * L - 2 * L * x * x - ap * x * x) / den; },
                4, 0, ap, breaks);
    Poly_Breaks(
        [&](double x) {
          return uniform(x) + c.P * ap * (L - x) * (L - x) * (3 * L * L * x - ap * ap * x - 2 * ap * ap * L) / den;
        },
        4, ap, L, breaks);
  }
  double y_max = 0;
  Scan(0, h, 0, L, breaks, [&](double x) {
    double y = Divided(c.w * x * (L * L * L - 3 * L * x * x + 2 * x * x * x), 48 * EI);
    if (x < ap)
      y += Divided(c.P * b * b * x * (3 * ap * L * L - 2 * L * x * x - ap * x * x), den);
    else if (x == ap)
      y += Divided(c.P * ap * ap * b * b * b * (3 * L + ap), den);
    else
      y += Divided(c.P * ap * (L - x) * (L - x) * (3 * L * L * x - ap * ap * x - 2 * ap * ap * L), den);
    y_max = std::max(y_max, y);
  });
  r.Max_Deflection = y_max / 12;
  return status;
}

}  // namespace kx
