#include "devices/engine/capacity_search.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "common/globals.h"

namespace kx {

namespace {
std::function<void(int)>& Busy_Callback() {
  static std::function<void(int)> callback;
  return callback;
}
}  // namespace

void Set_Capacity_Busy_Callback(std::function<void(int)> callback) { Busy_Callback() = std::move(callback); }

Busy_Guard::Busy_Guard() {
  if (Busy_Callback()) Busy_Callback()(-1);
}
Busy_Guard::~Busy_Guard() {
  if (Busy_Callback()) Busy_Callback()(0);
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

}  // namespace kx
