#include "pipe/engine/scan_search.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

double Round(const Scan_Policy& p, double x) { return p.single ? static_cast<double>(static_cast<float>(x)) : x; }

}  // namespace

Scan_Result Scan_Search(const Scan_Policy& policy, const std::function<Scan_Trial(double, double)>& trial) {
  Scan_Result result;
  double lo = Round(policy, policy.lo);
  double hi = Round(policy, policy.hi);
  bool settling = false;
  // The final pass of a capacity search: the last sample that held before one overshot.
  bool held = false;
  double last_held = 0;
  // A settling search's answer: the last sample that held before an overshoot, within the step.
  bool has_holding = false;
  double holding = 0;
  // The pass after a settling one reopened its bracket from 0 (Rule_B below).
  bool anew = false;
  for (int pass = 1;; ++pass) {
    if (pass > policy.pass_limit) {
      result.end = Scan_End::Pass_Limit;
      return result;
    }
    result.passes = pass;
    const bool last_pass = pass == policy.pass_limit;
    const double span = hi - lo;
    const double step = Round(policy, policy.step_times_tenth ? span * 0.1 : span / 10);
    bool over = false, failed = false, next = false;
    double last_next = 0;
    int over_at = 10;
    for (int j = 0; j <= 10; ++j) {
      const double x = Round(policy, lo + j * step);
      result.x = x;
      if (policy.skip_zero && x <= 0) continue;
      const Scan_Trial t = trial(x, step);
      if (t == Scan_Trial::Abort) {
        result.end = Scan_End::Aborted;
        return result;
      }
      if (t == Scan_Trial::Next && settling && policy.settle == Scan_Settle::Final_Pass) {
        held = true;
        last_held = x;
        continue;
      }
      if (t == Scan_Trial::Converged || (t == Scan_Trial::Next && settling)) {
        result.end = Scan_End::Converged;
        return result;
      }
      if (t == Scan_Trial::Next) {
        next = true;
        last_next = x;
      }
      if (t == Scan_Trial::Skip) continue;
      if (t == Scan_Trial::Failed) {
        failed = true;
        continue;
      }
      if (t == Scan_Trial::Over) {
        if (policy.end_step > 0 && static_cast<float>(step) < policy.end_step) {
          result.end = Scan_End::Step_End;
          return result;
        }
        if (policy.sample_through_last_pass && last_pass) continue;
        over = true;
        over_at = j;
        break;
      }
    }
    if (settling && policy.settle == Scan_Settle::Final_Pass) {
      result.end = held ? Scan_End::Converged : Scan_End::No_Crossing;
      if (held) result.x = last_held;
      return result;
    }
    if (settling && !over) {
      result.end = Scan_End::Converged;
      return result;
    }
    // A settling pressure search whose pass overshot at once, below a sample that held before it
    // (a chain that is not monotonic within the last step, the low end rounded below the sample
    // that held): its samples would creep down pass after pass to the limit (the rules A and B
    // look lower on purpose), though the answer is known. It is that sample, worked out again so
    // that what the chain leaves belongs to it.
    if (settling && over && !next && has_holding && holding >= result.x && policy.narrow == Scan_Narrow::Rule_C &&
        policy.settle == Scan_Settle::Narrowed) {
      const Scan_Trial again = trial(holding, step);
      if (again == Scan_Trial::Next || again == Scan_Trial::Converged) {
        result.x = holding;
        result.end = Scan_End::Converged;
        return result;
      }
    }
    // The sample that held next to the overshoot; a pass that overshot at once moved the
    // bracket below any sample that held.
    if (over) {
      has_holding = next;
      holding = last_next;
    }
    // Searched anew, the bracket holds up to the flow the settling pass started on: the answer
    // is that flow, the last sample.
    if (!over && anew && !failed) {
      result.end = Scan_End::Converged;
      return result;
    }
    if (!over && !policy.narrow_when_open) {
      result.end = failed ? Scan_End::Failed
                          : (last_pass && policy.last_pass_ends_at_limit ? Scan_End::Pass_Limit : Scan_End::No_Crossing);
      return result;
    }
    if (!over && policy.end_step_when_open && policy.end_step > 0 && static_cast<float>(step) < policy.end_step) {
      result.end = Scan_End::Step_End;
      return result;
    }
    const double x = !over && policy.open_narrows_at_high ? hi : result.x;
    const bool below_settle = static_cast<float>(step) < policy.settle_step;
    if (policy.settle == Scan_Settle::Final_Pass && below_settle) {
      settling = true;
      hi = Round(policy, x - step);
      continue;
    }
    bool reopened = false;
    // The sample before the overshoot, which did not overshoot.
    const double before = over_at > 0 ? Round(policy, lo + (over_at - 1) * step) : lo;
    hi = x;
    lo = Round(policy, x - step);
    // In single precision x less a step can round to the bit above the sample before it, or to x
    // itself once the step is finer than x's last bit: the interval would start at a value that
    // overshoots and never narrow below it. It starts at the sample that held, or a bit below x.
    if (policy.single && lo > before) lo = before;
    if (policy.single && lo >= x) lo = static_cast<double>(std::nextafter(static_cast<float>(x), -INFINITY));
    switch (policy.narrow) {
      case Scan_Narrow::To_Step:
        if (policy.floor_at_zero) {
          if (lo < 0) {
            lo = 0;
            if (!policy.floor_keeps_high) hi = step;
          } else if (over_at == 0) {
            lo = 0;
          }
        }
        break;
      case Scan_Narrow::Rule_A:
        if (lo < 0) {
          lo = 0;
        } else if (over_at == 0) {
          lo = std::max(lo - step, 0.0);
          hi = x + step;
        }
        break;
      case Scan_Narrow::Rule_B:
        if (lo < 0 || over_at == 0) lo = 0;
        // A settling pass whose first sample, the flow that held last, overshoots (a chain whose
        // trials carry a state from one to the next, a relief branch's stack temperature)
        // reopens the bracket from 0: it is searched anew, since the settled search would end at
        // its first sample that holds, a tenth of the flow from the limit.
        reopened = settling && over_at == 0;
        break;
      case Scan_Narrow::Rule_C:
        if (lo < 0) lo = 0;
        break;
    }
    anew = reopened;
    if (policy.settle == Scan_Settle::Narrowed) {
      settling = below_settle && !reopened;
      if (settling) hi = hi - step;
    }
  }
}

}  // namespace kx
