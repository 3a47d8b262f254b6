// The eleven-sample scan of the gas-loss and purge searches: each pass tries eleven equally
// spaced values from the low end of the interval; the first trial that overshoots narrows the
// interval to the step that ends at it, and the next pass scans that step a tenth as finely.
// What differs between the searches (precision, the low end, the last pass, a zero trial)
// is the policy.
#pragma once

#include <functional>

namespace kx {

// What one trial gives.
enum class Scan_Trial {
  Next,       // neither settled nor overshot: the next sample
  Converged,  // this value is the answer
  Over,       // overshot: the answer lies in the step below it
  Failed,     // the trial could not be evaluated; the pass goes on and fails when nothing ends it
  Abort,      // the search ends at once
};

struct Scan_Policy {
  double lo = 0;
  double hi = 0;
  int pass_limit = 100;
  // Trials and steps are rounded to single precision (the pressure searches).
  bool single = false;
  // The last permitted pass is sampled to its end: an overshoot there does not narrow.
  bool sample_through_last_pass = false;
  // A trial value of exactly 0 is skipped (a flow search: no flow is no trial).
  bool skip_zero = false;
  // The interval never reaches below 0: a narrowed low end below 0 becomes 0 with the high end
  // one step, and an overshoot at the first sample re-opens the interval down to 0.
  bool floor_at_zero = false;
  // An overshoot in a pass whose step (in single precision) is below this ends the search at
  // that trial (0: never).
  float end_step = 0;
};

enum class Scan_End {
  Converged,    // x is the answer
  Step_End,     // the step fell below end_step at an overshoot; x is that trial
  No_Crossing,  // a whole pass neither settled nor overshot; x is its last trial
  Failed,       // a whole pass of trials that could not be evaluated or did not end it
  Pass_Limit,   // the pass limit was reached
  Aborted,      // a trial asked to stop
};

struct Scan_Result {
  Scan_End end = Scan_End::No_Crossing;
  double x = 0;
  int passes = 0;
};

// trial(x, step) judges one value; step is the spacing of the current pass.
Scan_Result Scan_Search(const Scan_Policy& policy, const std::function<Scan_Trial(double x, double step)>& trial);

}  // namespace kx
