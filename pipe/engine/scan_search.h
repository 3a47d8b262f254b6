// The eleven-sample bracket search of the gas-loss, purge, station, relief-system and
// service-line calculations: each pass tries eleven equally spaced values from the low end of the interval;
// the first trial that overshoots narrows the interval to the step that ends at it, and the next
// pass scans that step a tenth as finely. What differs between the searches (precision, the low
// end, the last pass, a zero trial, how a station bracket narrows, how a search settles) is the
// policy.
#pragma once

#include <functional>

namespace kx {

// What one trial gives.
enum class Scan_Trial {
  Next,       // neither settled nor overshot: the next sample (while settling, the answer)
  Converged,  // this value is the answer
  Over,       // overshot: the answer lies in the step below it
  Failed,     // the trial could not be evaluated; the pass goes on and fails when nothing ends it
  Abort,      // the search ends at once
  Skip,       // the trial declined the value unjudged; the pass goes on as over a value of 0
};

// How the interval narrows at an overshoot at x, sample j of the pass.
enum class Scan_Narrow {
  To_Step,  // to [x - step, x] (with floor_at_zero below)
  Rule_A,   // to [x - step, x], the low end not below 0; at j = 0 to [x - 2 step, x + step]
  Rule_B,   // to [x - step, x]; below 0 or at j = 0 the low end is 0
  Rule_C,   // to [x - step, x], the low end not below 0 (a pressure search)
};

// How the search ends once the step falls below settle_step.
enum class Scan_Settle {
  None,
  // After the narrowing of that pass the high end drops one step; the next pass ends at its
  // first sample that does not overshoot, or at its end (the failed-regulator station searches).
  Narrowed,
  // One final pass from the same low end to one step below the pass's end sample; its answer
  // is the last sample that does not overshoot before one does (or its last sample), so that
  // it lies within that step of the limit whatever the start; without one, no crossing (the
  // capacity searches).
  Final_Pass,
};

struct Scan_Policy {
  double lo = 0;
  double hi = 0;
  int pass_limit = 100;
  // Trials and steps are rounded to single precision (the pressure searches).
  bool single = false;
  // The last permitted pass is sampled to its end: an overshoot there does not narrow.
  bool sample_through_last_pass = false;
  // A trial value of 0 or below is skipped (a flow search: no flow is no trial).
  bool skip_zero = false;
  // The interval never reaches below 0: a narrowed low end below 0 becomes 0 with the high end
  // one step, and an overshoot at the first sample re-opens the interval down to 0.
  bool floor_at_zero = false;
  // With floor_at_zero, a low end floored at 0 keeps the overshoot as its high end rather than
  // one step (the monitor station's upstream search).
  bool floor_keeps_high = false;
  // An overshoot in a pass whose step (in single precision) is below this ends the search at
  // that trial (0: never).
  float end_step = 0;
  Scan_Narrow narrow = Scan_Narrow::To_Step;
  // The step is (hi - lo) * 0.1 rather than (hi - lo) / 10: the station searches have always
  // computed it so, and their stored results depend on the last bit.
  bool step_times_tenth = false;
  // A pass without an overshoot narrows as well, at its last sample.
  bool narrow_when_open = false;
  // A pass without an overshoot whose step (in single precision) is below end_step ends the
  // search as well, as Step_End on its last sample (the service-line load search).
  bool end_step_when_open = false;
  // A pass without an overshoot narrows at the interval's high end rather than at its last
  // sample, lo + 10 step, which can differ from it in the last bit.
  bool open_narrows_at_high = false;
  // A last permitted pass that neither settles nor overshoots ends at the pass limit rather than
  // with no crossing.
  bool last_pass_ends_at_limit = true;
  Scan_Settle settle = Scan_Settle::None;
  float settle_step = 0;  // single precision, as end_step
};

enum class Scan_End {
  Converged,    // x is the answer
  Step_End,     // the step fell below end_step at an overshoot; x is that trial
  No_Crossing,  // a whole pass neither settled nor overshot (or a final pass found nothing); x is
                // its last sample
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
