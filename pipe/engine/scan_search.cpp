#include "pipe/engine/scan_search.h"

namespace kx {

namespace {

double Round(const Scan_Policy& p, double x) { return p.single ? static_cast<double>(static_cast<float>(x)) : x; }

}  // namespace

Scan_Result Scan_Search(const Scan_Policy& policy, const std::function<Scan_Trial(double, double)>& trial) {
  Scan_Result result;
  double lo = Round(policy, policy.lo);
  double hi = Round(policy, policy.hi);
  for (int pass = 1;; ++pass) {
    if (pass > policy.pass_limit) {
      result.end = Scan_End::Pass_Limit;
      return result;
    }
    result.passes = pass;
    const bool last_pass = pass == policy.pass_limit;
    const double step = Round(policy, (hi - lo) / 10);
    bool over = false, failed = false;
    int over_at = 0;
    for (int j = 0; j <= 10; ++j) {
      const double x = Round(policy, lo + j * step);
      if (policy.skip_zero && x == 0) continue;
      result.x = x;
      const Scan_Trial t = trial(x, step);
      if (t == Scan_Trial::Abort) {
        result.end = Scan_End::Aborted;
        return result;
      }
      if (t == Scan_Trial::Converged) {
        result.end = Scan_End::Converged;
        return result;
      }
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
    if (!over) {
      result.end = failed ? Scan_End::Failed : (last_pass ? Scan_End::Pass_Limit : Scan_End::No_Crossing);
      return result;
    }
    hi = result.x;
    lo = Round(policy, result.x - step);
    if (policy.floor_at_zero) {
      if (lo < 0) {
        lo = 0;
        hi = step;
      } else if (over_at == 0) {
        lo = 0;
      }
    }
  }
}

}  // namespace kx
