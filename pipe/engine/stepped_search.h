// The stepped flow search of the station and relief-system calculations: a bracket on the flow
// sampled at eleven evenly spaced points a pass; the first sample that breaks a condition
// narrows the bracket to [previous sample, failing sample], and the search settles once the
// step is below Tol_Flow.
// The result is the largest flow, to within Tol_Flow, at which the condition holds. It is the
// bracket search of scan_search.h under the stations' policy.
#pragma once

#include <functional>

#include "common/globals.h"
#include "pipe/engine/scan_search.h"

namespace kx {

// How a bracket narrows after a pass that ended at a failing sample Q at index N.
enum class Narrow_Rule {
  A,  // from Q - step; a failure at the first sample also moves Q up by one step
  B,  // from Q - step; a failure at the first sample starts again from 0
  C,  // from Q - step, never below 0 (a pressure search)
};

struct Search_Policy {
  double low = 0, high = 9999999999.0;
  Narrow_Rule rule = Narrow_Rule::B;
  int max_passes = 100;  // 0: no limit
  // The capacity search: a pass whose samples all hold narrows as well, and once the step is below
  // Tol_Flow one final pass from the lower bound gives its last holding sample before one fails:
  // within Tol_Flow of the limit, whatever the starting bounds.
  bool final_pass = false;
  // The capacity search: a bracket whose low end falls below 0 keeps its high end at the
  // failing sample (else one step).
  bool floor_keeps_high = false;
  // The step below which the search settles (Tol_Flow for a flow; Tol_Pressure for a pressure).
  float tolerance = Tol_Flow;
  // Samples and steps held in single precision (a pressure search).
  bool single = false;
};

struct Search_Outcome {
  enum class End {
    Converged,    // the flow is the largest that holds
    Open,         // a pass held throughout before the search settled (the flow is its last sample)
    Pass_Limit,   // more passes than the policy allows
    None_Passed,  // capacity search: no flow above 0 held (flow 0)
    Stopped,      // a sample ended the search at once (the flow is that sample)
  };
  End end = End::Open;
  double flow = 0;
  int passes = 0;
};

// The bracket search's policy for a station search (the trials: a holding flow is Next, a
// failing one Over, a skipped one Skip).
Scan_Policy Stepped_Scan_Policy(const Search_Policy& policy);

// `holds` evaluates the chain at a flow above 0 and answers whether it stands; flows of 0 or
// less are never evaluated. When the search ends on a flow other than the last one evaluated,
// that flow is evaluated once more, so that whatever `holds` leaves behind belongs to it.
Search_Outcome Stepped_Search(const Search_Policy& policy, const std::function<bool(double flow)>& holds);

// The same for a chain that may decline a sample without judging it (a station flow below the
// downstream demand): a skipped sample is passed over as a flow of 0 is.
// A sample may also end the search at once (Ends).
enum class Sample { Holds, Fails, Skipped, Ends };
Search_Outcome Stepped_Search(const Search_Policy& policy, const std::function<Sample(double flow)>& sample);

}  // namespace kx
