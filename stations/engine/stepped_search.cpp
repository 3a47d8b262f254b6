#include "stations/engine/stepped_search.h"

#include <algorithm>

#include "common/globals.h"

namespace kx {

namespace {

// The searches of the failed-regulator case: a pass that holds throughout ends the search.
Search_Outcome Station_Search(const Search_Policy& p, const std::function<Sample(double)>& sample) {
  double lo = p.low, hi = p.high;
  bool converged = false;
  Search_Outcome out;
  for (;;) {
    if (p.max_passes > 0 && out.passes >= p.max_passes) {
      out.end = Search_Outcome::End::Pass_Limit;
      return out;
    }
    ++out.passes;
    const double step = (hi - lo) * 0.1;
    bool failed = false;
    double q = lo;
    int n = 0;
    for (int i = 0; i <= 10; ++i) {
      const double flow = i * step + lo;
      out.flow = flow;
      if (flow <= 0) continue;
      const Sample s = sample(flow);
      if (s == Sample::Skipped) continue;
      if (s == Sample::Fails) {
        failed = true;
        q = flow;
        n = i;
        break;
      }
      if (converged) {
        out.end = Search_Outcome::End::Converged;
        return out;
      }
    }
    if (!failed) {
      out.end = converged ? Search_Outcome::End::Converged : Search_Outcome::End::Open;
      return out;
    }
    lo = q - step;
    if (p.rule == Narrow_Rule::A) {
      if (lo < 0) {
        lo = 0;
      } else if (n == 0) {
        lo = std::max(lo - step, 0.0);
        q += step;
      }
    } else if (lo < 0 || n == 0) {
      lo = 0;
    }
    converged = static_cast<float>(step) < Tol_Flow;
    hi = converged ? q - step : q;
  }
}

// The maximum-capacity search: narrows after every pass, then one final pass.
Search_Outcome Capacity_Search(const Search_Policy& p, const std::function<Sample(double)>& sample) {
  double lo = p.low, hi = p.high;
  bool final_pass = false;
  double best = 0, last_evaluated = -1;
  Search_Outcome out;
  for (;;) {
    if (p.max_passes > 0 && out.passes >= p.max_passes) {
      out.end = Search_Outcome::End::Pass_Limit;
      return out;
    }
    ++out.passes;
    const double step = (hi - lo) / 10;
    double q = lo;
    int ended_at = 10;
    bool found = false;
    for (int i = 0; i <= 10; ++i) {
      q = lo + i * step;
      if (q <= 0) continue;  // not evaluated; it counts as holding
      const Sample s = sample(q);
      if (s == Sample::Skipped) continue;
      last_evaluated = q;
      if (s == Sample::Fails) {
        ended_at = i;
        break;
      }
      best = std::max(best, q);
      if (final_pass) {
        found = true;
        break;
      }
    }
    if (final_pass) {
      // A final pass that ends on a failing sample (or holds nowhere) stands on the last flow
      // that held, evaluated again so that the chain's values belong to it.
      if (!found && best > 0 && ended_at <= 10 && last_evaluated != best) sample(best);
      out.flow = found ? q : best;
      out.end = out.flow > 0 ? Search_Outcome::End::Converged : Search_Outcome::End::None_Passed;
      return out;
    }
    if (static_cast<float>(step) < Tol_Flow) {
      final_pass = true;
      hi = q - step;
      continue;
    }
    if (q - step < 0) {
      lo = 0;
      hi = step;
    } else {
      lo = ended_at == 0 ? 0 : q - step;
      hi = q;
    }
  }
}

}  // namespace

Search_Outcome Stepped_Search(const Search_Policy& policy, const std::function<Sample(double)>& sample) {
  return policy.final_pass ? Capacity_Search(policy, sample) : Station_Search(policy, sample);
}

Search_Outcome Stepped_Search(const Search_Policy& policy, const std::function<bool(double)>& holds) {
  return Stepped_Search(policy, std::function<Sample(double)>([&](double q) {
                          return holds(q) ? Sample::Holds : Sample::Fails;
                        }));
}

}  // namespace kx
