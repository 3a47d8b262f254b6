#include "pipe/engine/stepped_search.h"

#include <algorithm>
#include <limits>

#include "common/globals.h"
#include "pipe/engine/scan_search.h"

namespace kx {

// The station searches are the bracket search under their own policy: flows of 0 or less
// untried, the step as (hi - lo) * 0.1 or / 10 as each search has always had it, a settled
// search ending at its first flow that holds.
Scan_Policy Stepped_Scan_Policy(const Search_Policy& p) {
  Scan_Policy s;
  s.lo = p.low;
  s.hi = p.high;
  s.pass_limit = p.max_passes > 0 ? p.max_passes : std::numeric_limits<int>::max();
  s.skip_zero = true;
  s.last_pass_ends_at_limit = false;
  s.settle_step = p.tolerance;
  s.single = p.single;
  if (p.final_pass) {
    // Narrows after every pass, at its failing sample or its last one, then one final pass.
    s.narrow = Scan_Narrow::To_Step;
    s.floor_at_zero = true;
    s.floor_keeps_high = p.floor_keeps_high;
    s.narrow_when_open = true;
    s.settle = Scan_Settle::Final_Pass;
  } else {
    // A pass that holds throughout ends the search.
    s.narrow = p.rule == Narrow_Rule::A   ? Scan_Narrow::Rule_A
               : p.rule == Narrow_Rule::B ? Scan_Narrow::Rule_B
                                          : Scan_Narrow::Rule_C;
    s.step_times_tenth = true;
    s.settle = Scan_Settle::Narrowed;
  }
  return s;
}

Search_Outcome Stepped_Search(const Search_Policy& policy, const std::function<Sample(double)>& sample) {
  double best = 0, last_evaluated = -1;
  const Scan_Result r = Scan_Search(Stepped_Scan_Policy(policy), [&](double q, double) {
    const Sample s = sample(q);
    if (s == Sample::Skipped) return Scan_Trial::Skip;
    last_evaluated = q;
    if (s == Sample::Ends) return Scan_Trial::Abort;
    if (s == Sample::Fails) return Scan_Trial::Over;
    best = std::max(best, q);
    return Scan_Trial::Next;
  });
  Search_Outcome out;
  out.passes = r.passes;
  out.flow = r.x;
  using End = Search_Outcome::End;
  if (!policy.final_pass) {
    out.end = r.end == Scan_End::Converged    ? End::Converged
              : r.end == Scan_End::Pass_Limit ? End::Pass_Limit
              : r.end == Scan_End::Aborted    ? End::Stopped
                                              : End::Open;
    return out;
  }
  if (r.end == Scan_End::Pass_Limit || r.end == Scan_End::Aborted) {
    out.flow = 0;
    out.end = r.end == Scan_End::Aborted ? End::Stopped : End::Pass_Limit;
    return out;
  }
  if (r.end != Scan_End::Converged) {
    // A final pass that holds nowhere stands on the last flow that held.
    out.flow = best;
  }
  // The answer is evaluated again when a later sample was, so that the chain's values belong
  // to it.
  if (out.flow > 0 && last_evaluated != out.flow) sample(out.flow);
  out.end = out.flow > 0 ? End::Converged : End::None_Passed;
  return out;
}

Search_Outcome Stepped_Search(const Search_Policy& policy, const std::function<bool(double)>& holds) {
  return Stepped_Search(policy, std::function<Sample(double)>([&](double q) {
                          return holds(q) ? Sample::Holds : Sample::Fails;
                        }));
}

}  // namespace kx
