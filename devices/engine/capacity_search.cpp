#include "devices/engine/capacity_search.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "common/globals.h"
#include "devices/engine/device_kinds.h"

namespace kx {

namespace {
std::function<void(int)>& Busy_Callback() {
  static std::function<void(int)> callback;
  return callback;
}
int& Busy_Depth() {
  static int depth = 0;
  return depth;
}
}  // namespace

void Set_Capacity_Busy_Callback(std::function<void(int)> callback) { Busy_Callback() = std::move(callback); }

Busy_Guard::Busy_Guard() {
  if (Busy_Depth()++ == 0 && Busy_Callback()) Busy_Callback()(-1);
}
Busy_Guard::~Busy_Guard() {
  if (--Busy_Depth() == 0 && Busy_Callback()) Busy_Callback()(0);
}

namespace cap {

double Finite(double value) {
  if (!std::isfinite(value)) throw Engineering_Fault("arithmetic fault");
  return value;
}

float Sgl(double value) {
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) throw Engineering_Fault("overflow");
  return static_cast<float>(value);
}

double Div(double numerator, double denominator) {
  if (denominator == 0) throw Engineering_Fault("division by zero");
  return Finite(numerator / denominator);
}

double Root(double value) {
  if (!(value >= 0)) throw Engineering_Fault("square root of a negative number");
  return std::sqrt(value);
}

double Pow(double base, double exponent) {
  if (base < 0 && exponent != std::floor(exponent)) throw Engineering_Fault("power of a negative number");
  if (base == 0 && exponent < 0) throw Engineering_Fault("division by zero");
  return Finite(std::pow(base, exponent));
}

double Sin(double angle) { return std::sin(Finite(angle)); }

double Model_Arc_Sin(float s) {
  if (!(s > -1 && s < 1)) return 0;
  return Arc_Sin(s);
}

void Min_Diff_P1(float& p1, float p2, float min_diff) {
  if (Sgl(static_cast<double>(p1) - p2) < min_diff) p1 = Sgl(static_cast<double>(p2) + min_diff);
}

void Min_Diff_P2(float p1, float& p2, float min_diff) {
  if (Sgl(static_cast<double>(p1) - p2) < min_diff) p2 = Sgl(static_cast<double>(p1) - min_diff);
}

float Std_Factor(float t_base, float p_base, float t_std, float p_std) {
  return Sgl(static_cast<double>(t_base) / t_std * Div(p_std, p_base));
}

}  // namespace cap

Search_Result Bracket_Search(const Search_Row& row, double target,
                             const std::function<Search_Trial(float)>& trial) {
  // A search without a pass limit narrows tenfold a pass; this bound only stops one whose
  // interval no longer shrinks in Single precision.
  constexpr int Safety_Passes = 1000;
  Busy_Guard busy;
  Search_Result result;
  float lo = row.lo;
  float hi = row.hi;
  bool ever_crossed = false;
  for (int pass = 1;; ++pass) {
    const float step = cap::Sgl((static_cast<double>(hi) - lo) / 10);
    if (row.start_end_step > 0 && step < row.start_end_step) {
      result.end = Search_End::Step_End;
      return result;
    }
    bool crossed = false;
    float p = 0;
    for (int j = 0; j <= 10; ++j) {
      p = row.downward ? cap::Sgl(hi - static_cast<double>(j) * step)
                       : cap::Sgl(lo + static_cast<double>(j) * step);
      result.p = p;
      result.sampled = true;
      const Search_Trial t = trial(p);
      if (t.kind == Search_Trial::Abort) {
        result.end = Search_End::Aborted;
        return result;
      }
      if (t.kind == Search_Trial::Skip) continue;
      if (cap::Sgl(std::fabs(target - t.flow)) < Tol_Flow) {
        result.end = Search_End::Converged;
        return result;
      }
      if (row.cross_above ? t.flow > target : t.flow < target) {
        if (row.cross_end_step > 0 && !(step > row.cross_end_step)) {
          result.end = Search_End::Converged;
          return result;
        }
        crossed = true;
        break;
      }
      if (row.sample_end_step > 0 && step < row.sample_end_step) {
        result.end = Search_End::Converged;
        return result;
      }
    }
    if (crossed) {
      ever_crossed = true;
    } else {
      switch (row.rule) {
        case No_Crossing_Rule::Rescan:
          break;
        case No_Crossing_Rule::Fail:
          result.end = Search_End::Failed;
          return result;
        case No_Crossing_Rule::Last_Or_Fail:
        case No_Crossing_Rule::Last_Or_Stop:
          if (!ever_crossed) {
            result.end = row.rule == No_Crossing_Rule::Last_Or_Fail ? Search_End::Failed : Search_End::Stopped;
            return result;
          }
          crossed = true;
          break;
        case No_Crossing_Rule::Last:
          crossed = true;
          break;
      }
    }
    if ((row.pass_limit > 0 && pass >= row.pass_limit) || pass >= Safety_Passes) {
      result.end = Search_End::Failed;
      return result;
    }
    if (crossed) {
      if (row.downward) {
        lo = p;
        hi = cap::Sgl(static_cast<double>(p) + step);
      } else {
        lo = cap::Sgl(static_cast<double>(p) - step);
        hi = p;
      }
    }
  }
}

// ---- the pressure that reproduces a flow ----------------------------------------------

namespace {

// A flow this close below q counts as q: the same sum worked through the base-condition
// factor and back differs from it in the last digits.
constexpr double Reach_Margin = 1e-9;
// A whole scan of the pressure range; boundaries and crossings are then found to the last
// representable pressure.
constexpr int Scan_Samples = 100;
constexpr int Halving_Limit = 200;

bool Reaches(const Forward_Point& f, double q) { return f.ok && f.flow >= q - Reach_Margin * q; }

float Middle(float a, float b) { return static_cast<float>((static_cast<double>(a) + b) / 2); }

// From a, where the equation does not pass q, to b, where it does: the passing pressure next to
// the last one that does not.
Pressure_Root Crossing(const Forward_Equation& f, double q, float a, float b) {
  Forward_Point at = Forward_At(f, b);
  for (int i = 0; i < Halving_Limit; ++i) {
    const float m = Middle(a, b);
    if (m == a || m == b) break;
    const Forward_Point fm = Forward_At(f, m);
    if (Reaches(fm, q)) {
      b = m;
      at = fm;
    } else {
      a = m;
    }
  }
  return {true, b, at};
}

// The regime boundary between a (in regime mode) and b (in another, or without a value): the
// last pressure of a's regime and the first beyond it.
std::pair<float, float> Regime_Boundary(const Forward_Equation& f, float a, int mode, float b) {
  for (int i = 0; i < Halving_Limit; ++i) {
    const float m = Middle(a, b);
    if (m == a || m == b) break;
    const Forward_Point fm = Forward_At(f, m);
    if (fm.ok && fm.mode == mode)
      a = m;
    else
      b = m;
  }
  return {a, b};
}

// The highest flow between a and b, where a curve with one peak between them has it.
std::pair<float, Forward_Point> Peak_Between(const Forward_Equation& f, float a, float b) {
  constexpr double Golden = 0.3819660112501051;
  auto flow = [&](float x) {
    const Forward_Point p = Forward_At(f, x);
    return p.ok ? p.flow : -HUGE_VAL;
  };
  float c = static_cast<float>(a + Golden * (static_cast<double>(b) - a));
  float d = static_cast<float>(b - Golden * (static_cast<double>(b) - a));
  double fc = flow(c), fd = flow(d);
  for (int i = 0; i < Halving_Limit && c != d && a != b; ++i) {
    if (fc >= fd) {
      b = d;
      d = c;
      fd = fc;
      c = static_cast<float>(a + Golden * (static_cast<double>(b) - a));
      fc = flow(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = static_cast<float>(b - Golden * (static_cast<double>(b) - a));
      fd = flow(d);
    }
  }
  const float x = fc >= fd ? c : d;
  return {x, Forward_At(f, x)};
}

// From `from`, where the equation does not pass q, toward `to` in equal steps: the first
// pressure that passes q. A regime boundary between two samples is located, since the curve
// may step there; a curve that rises and falls between samples without a sample passing q is
// searched for its peak.
Pressure_Root First_Passing(const Forward_Equation& f, double q, float from, float to) {
  float prev = from;
  Forward_Point prev_at = Forward_At(f, from);
  double best_flow = -HUGE_VAL;
  auto sample = [&](int j) {
    return static_cast<float>(from + (static_cast<double>(to) - from) * std::clamp(j, 0, Scan_Samples) / Scan_Samples);
  };
  int best_j = 0;
  for (int j = 1; j <= Scan_Samples; ++j) {
    const float x = sample(j);
    if (x == prev) continue;
    const Forward_Point at = Forward_At(f, x);
    if (prev_at.ok && at.ok && at.mode != prev_at.mode) {
      const auto [last, first] = Regime_Boundary(f, prev, prev_at.mode, x);
      const Forward_Point before = Forward_At(f, last);
      if (Reaches(before, q)) return Crossing(f, q, prev, last);
      const Forward_Point beyond = Forward_At(f, first);
      if (Reaches(beyond, q)) return {true, first, beyond};
      prev = first;
      prev_at = beyond;
    }
    if (Reaches(at, q)) return Crossing(f, q, prev, x);
    if (at.ok && at.flow > best_flow) {
      best_flow = at.flow;
      best_j = j;
    }
    prev = x;
    prev_at = at;
  }
  if (best_j > 0) {
    const auto [x, at] = Peak_Between(f, sample(best_j - 1), sample(best_j + 1));
    if (Reaches(at, q)) return Crossing(f, q, sample(best_j - 1), x);
  }
  return {};
}

}  // namespace

Forward_Point Forward_At(const Forward_Equation& f, float p) {
  try {
    const Forward_Point at = f(p);
    if (!at.ok || !std::isfinite(at.flow)) return {};
    return at;
  } catch (const Engineering_Fault&) {
    return {};
  }
}

Pressure_Root Root_Near(const Forward_Equation& f, double q, float p, bool passes_below, float lo, float hi) {
  const Forward_Point at = Forward_At(f, p);
  if (!at.ok) return {};
  if (std::fabs(at.flow - q) <= 1e-6 * q) return {true, p, at};
  const float above = static_cast<float>(std::min<double>(hi, static_cast<double>(p) + Tol_Pressure));
  const float below = static_cast<float>(std::max<double>(lo, static_cast<double>(p) - Tol_Pressure));
  const float open = passes_below ? above : below;    // the side that should not pass q
  const float passing = passes_below ? below : above;  // the side that should
  if (Reaches(at, q)) {
    if (open != p && !Reaches(Forward_At(f, open), q)) return Crossing(f, q, open, p);
  } else if (passing != p && Reaches(Forward_At(f, passing), q)) {
    return Crossing(f, q, p, passing);
  }
  // No crossing so near: at the edge of what the device passes, a flow within the flow
  // tolerance of q still stands for it.
  if (std::fabs(at.flow - q) <= Tol_Flow) return {true, p, at};
  return {};
}

Pressure_Root Highest_Outlet_Pressure(const Forward_Equation& f, float p1, double q) {
  if (!(p1 > 0) || !(q > 0)) return {};
  Busy_Guard busy;
  return First_Passing(f, q, p1, p1 * 1e-6f);
}

Pressure_Root Lowest_Inlet_Pressure(const Forward_Equation& f, float p2, double q) {
  if (!(q > 0) || !std::isfinite(p2)) return {};
  // Beyond this no inlet pressure is one a device could see.
  constexpr double Highest_Inlet = 1e9;
  Busy_Guard busy;
  double drop = std::max(1e-3 * std::fabs(static_cast<double>(p2)), static_cast<double>(Tol_Pressure));
  for (;;) {
    const double hi = static_cast<double>(p2) + drop;
    if (hi > Highest_Inlet) return {};
    if (Reaches(Forward_At(f, static_cast<float>(hi)), q)) return First_Passing(f, q, p2, static_cast<float>(hi));
    drop *= 2;
  }
}

bool Hold_To_Flow(std::string_view key, double q, const Device_Flow& flow, bool answered, float& vf, float& p1,
                  float& p2, int& mode) {
  const bool p1_key = key == "P1", p2_key = key == "P2";
  if (key == "CG") {
    if (!answered) return false;
    const Forward_Equation of_factor = [&](float v) { return flow(v, p1, p2); };
    auto reproduces = [&](const Forward_Point& at) { return at.ok && std::fabs(at.flow - q) <= 1e-6 * q; };
    float v = vf;
    Forward_Point at = v > 0 ? Forward_At(of_factor, v) : Forward_Point{};
    if (!reproduces(at)) {
      // The flow is proportional to the valve factor.
      const Forward_Point unit = Forward_At(of_factor, 1);
      if (!unit.ok || !(unit.flow > 0)) return false;
      v = cap::Sgl(q / unit.flow);
      at = Forward_At(of_factor, v);
      if (!reproduces(at)) return false;
    }
    vf = v;
    mode = at.mode;
    return true;
  }
  if (!p1_key && !p2_key) return true;
  const float fixed = p1_key ? p2 : p1;
  const Forward_Equation f = [&](float p) { return p1_key ? flow(vf, p, fixed) : flow(vf, fixed, p); };
  const float solved = p1_key ? p1 : p2;
  Pressure_Root root;
  if (answered && std::isfinite(solved) && (p1_key ? solved > fixed : solved > 0 && solved < fixed))
    root = p1_key ? Root_Near(f, q, solved, false, fixed, FLT_MAX) : Root_Near(f, q, solved, true, 0, fixed);
  if (!root.found || root.at.mode == Flow_Critical) {
    const Pressure_Root first = p1_key ? Lowest_Inlet_Pressure(f, fixed, q) : Highest_Outlet_Pressure(f, fixed, q);
    const bool earlier = p1_key ? first.p < root.p - Tol_Pressure : first.p > root.p + Tol_Pressure;
    if (first.found && (!root.found || earlier)) root = first;
  }
  if (!root.found) return false;
  (p1_key ? p1 : p2) = root.p;
  mode = root.at.mode;
  return true;
}

}  // namespace kx
