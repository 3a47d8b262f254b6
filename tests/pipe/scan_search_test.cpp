// The one bracket search under each of its policies: the gas-loss pressure search, the purge
// flow search, the station rules A and B, the capacity final pass, a skipped trial and the
// service-line load search.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "pipe/engine/scan_search.h"
#include "pipe/engine/service_chain.h"
#include "pipe/engine/stepped_search.h"

namespace kx {
namespace {

using Samples = std::vector<std::pair<double, double>>;  // (x, step) of every trial

// A chain that holds up to `limit` and fails above it.
Scan_Result Scan_Up_To(const Scan_Policy& p, double limit, Samples& seen) {
  return Scan_Search(p, [&](double x, double step) {
    seen.emplace_back(x, step);
    return x <= limit ? Scan_Trial::Next : Scan_Trial::Over;
  });
}

Scan_Policy Station(Narrow_Rule rule, double low, double high, bool capacity = false) {
  Search_Policy s;
  s.rule = rule;
  s.low = low;
  s.high = high;
  s.final_pass = capacity;
  s.max_passes = 0;
  return Stepped_Scan_Policy(s);
}

TEST(Bracket_Search, GasLossPressureSearchTriesSinglePrecisionValues) {
  Scan_Policy p;
  p.hi = 0.1;  // not a single-precision value
  p.single = true;
  p.sample_through_last_pass = true;
  p.pass_limit = 4;
  Samples seen;
  const Scan_Result r = Scan_Up_To(p, 0.0123, seen);
  EXPECT_EQ(r.end, Scan_End::Pass_Limit);
  for (const auto& [x, step] : seen) {
    EXPECT_EQ(x, double(float(x)));
    EXPECT_EQ(step, double(float(step)));
  }
  EXPECT_EQ(seen.back().first, float(seen[seen.size() - 11].first + 10 * seen.back().second));
}

TEST(Bracket_Search, PurgeFlowSearchReopensDownToZero) {
  // An overshoot at the first sample of a low end below one step re-opens the interval to
  // [0, step]; the next pass scans that step from 0, leaving 0 itself untried.
  Scan_Policy p;
  p.lo = 5;
  p.hi = 105;
  p.skip_zero = true;
  p.floor_at_zero = true;
  p.end_step = 0.5f;
  Samples seen;
  const Scan_Result r = Scan_Up_To(p, 2, seen);
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], std::make_pair(5.0, 10.0));
  EXPECT_EQ(seen[1], std::make_pair(1.0, 1.0));  // pass 2 over [0, 10]
  EXPECT_EQ(seen[3], std::make_pair(3.0, 1.0));  // overshoots: [2, 3] next
  EXPECT_EQ(r.end, Scan_End::Step_End);          // a step of 0.1 overshooting just above 2
  EXPECT_GT(r.x, 2);
  EXPECT_LT(r.x, 2.2);
}

TEST(Bracket_Search, StationRulesAtAFailureOnTheFirstSample) {
  // [100, 200] where only flows up to 85 hold: the first sample fails.
  Samples a, b;
  Scan_Up_To(Station(Narrow_Rule::A, 100, 200), 85, a);
  Scan_Up_To(Station(Narrow_Rule::B, 100, 200), 85, b);
  ASSERT_GE(a.size(), 4u);
  ASSERT_GE(b.size(), 10u);
  // Rule A widens about the failing sample to [80, 110] and finds the crossing near it.
  EXPECT_NEAR(a[1].first, 80, 1e-9);
  EXPECT_NEAR(a[1].second, 3, 1e-9);
  EXPECT_NEAR(a[3].first, 86, 1e-9);
  // Rule B starts again from 0: [0, 100], 0 untried.
  EXPECT_NEAR(b[1].first, 10, 1e-9);
  EXPECT_NEAR(b[1].second, 10, 1e-9);
  EXPECT_NEAR(b[9].first, 90, 1e-9);
  EXPECT_EQ(b[10].first, b[9].first - b[9].second);  // [80, 90] next
}

TEST(Bracket_Search, StationSearchSettlesOnItsFirstHoldingFlow) {
  // [0, 4] steps 0.4 (below the flow tolerance): 1.6 fails, and the settling pass tries 1.2 alone.
  for (Narrow_Rule rule : {Narrow_Rule::A, Narrow_Rule::B}) {
    Samples seen;
    const Scan_Result r = Scan_Up_To(Station(rule, 0, 4), 1.23, seen);
    EXPECT_EQ(r.end, Scan_End::Converged);
    EXPECT_NEAR(r.x, 1.2, 1e-9);
    EXPECT_EQ(r.passes, 2);
    EXPECT_EQ(seen.size(), 5u);  // 0.4 to 1.6, then 1.2
  }
  // A pass that holds throughout ends open on its last sample.
  Samples seen;
  const Scan_Result open = Scan_Up_To(Station(Narrow_Rule::B, 0, 4), 10, seen);
  EXPECT_EQ(open.end, Scan_End::No_Crossing);
  EXPECT_NEAR(open.x, 4, 1e-9);
}

// The failed regulator's outlet pressure search: single precision, rule C, settling below
// Tol_Pressure up to 9,999 psig; and its limits, the given ones and 400 drawn with a seed.
Scan_Policy Pressure_Search_Policy() {
  Search_Policy s;
  s.rule = Narrow_Rule::C;
  s.high = 9999.0;
  s.tolerance = Tol_Pressure;
  s.single = true;
  return Stepped_Scan_Policy(s);
}
std::vector<double> Pressure_Limits(unsigned seed, std::vector<double> cases) {
  std::mt19937 draw(seed);
  std::uniform_real_distribution<double> limits(1.0, 9990.0);
  for (int k = 0; k < 400; ++k) cases.push_back(limits(draw));
  return cases;
}

// A pressure search in single precision settles below any limit, however high: above 2,048 psi
// a value less one step can round to the last bit above the sample that held, or to the failing
// sample itself once the step is finer than that bit, and the search then sampled that failing
// value pass after pass to its limit (a dual relief station's failed regulator at a 2,653.91
// psig supply ended in the general calculation error).
TEST(Bracket_Search, SinglePrecisionPressureSearchSettlesAtAnyLimit) {
  for (double limit : Pressure_Limits(2653, {2653.91, 2048.001, 4095.99, 8191.5})) {
    Samples seen;
    const Scan_Result r = Scan_Up_To(Pressure_Search_Policy(), limit, seen);
    ASSERT_EQ(r.end, Scan_End::Converged) << limit << " after " << r.passes << " passes";
    EXPECT_LE(r.x, limit);
    EXPECT_GT(r.x, limit - 0.02) << limit;
  }
}

// The same search over a chain that fails just below the sample it last held at (a failed
// regulator's outlet whose relief branches step at a valve's minimum differential): the settling
// pass, its low end rounded below that sample, overshot at once and crept down a bit a pass to
// the pass limit, and the dual relief station ended in the general calculation error. It
// settles on the sample that held, worked out again.
TEST(Bracket_Search, SinglePrecisionPressureSearchSettlesWhereTheChainFailsBelowIt) {
  int crept = 0;
  for (double limit : Pressure_Limits(1120, {109.92, 2653.91, 4095.99})) {
    // The sample that held last before the search settled, where the chain is monotonic.
    Samples seen;
    const double settled = Scan_Up_To(Pressure_Search_Policy(), limit, seen).x;
    double held = 0;
    for (const auto& [x, step] : seen)
      if (x <= limit) held = std::max(held, x);
    if (settled < held) ++crept;
    // Failing within a hair below it, a gap finer than the steps of the passes before settling.
    double last = -1;
    const Scan_Result r = Scan_Search(Pressure_Search_Policy(), [&](double x, double) {
      last = x;
      return x <= limit && !(x < held && x > held - 0.0009) ? Scan_Trial::Next : Scan_Trial::Over;
    });
    ASSERT_EQ(r.end, Scan_End::Converged) << limit << " after " << r.passes << " passes";
    EXPECT_EQ(r.x, held) << limit;
    EXPECT_EQ(last, held) << limit;
  }
  EXPECT_GT(crept, 0);  // the settling pass's low end fell below the sample that held
}

TEST(Bracket_Search, CapacityFinalPass) {
  // A pass that holds throughout narrows to its last step: [0, 100] holding everywhere scans
  // [90, 100], then [99, 100]; the final pass from that low end ends on its last sample.
  Samples seen;
  const Scan_Result r = Scan_Up_To(Station(Narrow_Rule::B, 0, 100, true), 1000, seen);
  EXPECT_EQ(r.end, Scan_End::Converged);
  EXPECT_EQ(seen[10], std::make_pair(90.0, 1.0));
  EXPECT_EQ(r.x, seen.back().first);
  EXPECT_NEAR(r.x, 99.9, 1e-9);
  EXPECT_NEAR(seen.back().second, 0.09, 1e-9);  // [99, 99.9]: one step below the last sample
  // It ends on the last sample that holds before one fails.
  const Scan_Result limited = Scan_Up_To(Station(Narrow_Rule::B, 0, 100, true), 99.5, seen);
  EXPECT_EQ(limited.end, Scan_End::Converged);
  EXPECT_LE(limited.x, 99.5);
  EXPECT_GT(limited.x, 99.5 - 0.1);
  EXPECT_EQ(r.passes, 4);
  // A final pass holding nowhere ends without a crossing.
  const Scan_Result failing = Scan_Search(Station(Narrow_Rule::B, 0, 4, true), [&](double x, double step) {
    return step > 0.3 && x <= 1.23 ? Scan_Trial::Next : Scan_Trial::Over;  // the final pass holds nowhere
  });
  EXPECT_EQ(failing.end, Scan_End::No_Crossing);
  EXPECT_EQ(failing.passes, 2);
}

TEST(Bracket_Search, SkippedTrials) {
  // A trial of 0 is never made under skip_zero; a skipped verdict is passed over and a pass of
  // them ends with no crossing on the pass's last sample.
  Scan_Policy p = Station(Narrow_Rule::B, 0, 1000);
  std::vector<double> tried;
  const Scan_Result r = Scan_Search(p, [&](double x, double) {
    tried.push_back(x);
    return Scan_Trial::Skip;
  });
  EXPECT_EQ(r.end, Scan_End::No_Crossing);
  EXPECT_EQ(r.x, 1000);
  ASSERT_EQ(tried.size(), 10u);
  EXPECT_EQ(tried.front(), 100);
  // In the settling pass a skip does not end the search: it settles on the pass's end sample.
  int calls = 0;
  const Scan_Result settled = Scan_Search(Station(Narrow_Rule::B, 0, 4), [&](double x, double step) {
    ++calls;
    if (step < 0.1) return Scan_Trial::Skip;
    return x <= 1.23 ? Scan_Trial::Next : Scan_Trial::Over;
  });
  EXPECT_EQ(settled.end, Scan_End::Converged);
  EXPECT_NEAR(settled.x, 1.2, 1e-9);
  EXPECT_EQ(calls, 4 + 11);
}


// The service-line load search as it was written before it ran on the bracket search: the
// trials it made are the ones the search must still make, value for value.
int Load_Loop_Before(double hi, float p2, const std::function<int(double, float&)>& downstream, double& q) {
  double lo = 0;
  for (;;) {
    const double step = (hi - lo) * 0.1;
    double q_try = hi;
    int i = 0;
    for (; i <= 10; ++i) {
      q_try = lo + i * step;
      float end = 0;
      if (const int rc = downstream(q_try, end); rc != Service_Solved) return rc;
      if (std::fabs(static_cast<float>(end - p2)) <= Tol_Pressure) {
        q = q_try;
        return Service_Solved;
      }
      if (end < p2) break;
    }
    if (i > 10) q_try = hi;
    if (static_cast<float>(step) < Tol_Flow) return Service_Load_Not_Found;
    double new_lo = q_try - step;
    if (new_lo < 0 || i == 0) new_lo = 0;
    lo = new_lo;
    hi = q_try;
  }
}

TEST(Bracket_Search, ServiceLoadSearchMakesTheTrialsItAlwaysMade) {
  // Random chains: an end pressure falling with the flow as a power law, sometimes with a
  // ripple (not monotone), a piece that fails above some flow, bounds from below one flow
  // tolerance to far above the answer, and termination pressures above the supply.
  std::mt19937 random(20261217);
  std::uniform_real_distribution<double> unit(0, 1);
  int solved = 0, not_found = 0, failed = 0;
  for (int n = 0; n < 3000; ++n) {
    const double p1 = 1 + 200 * unit(random);
    const double k = std::pow(10, -6 + 6 * unit(random));
    const double power = 1 + unit(random);
    const double ripple = unit(random) < 0.2 ? 0.5 * unit(random) : 0;
    const double fails_above = unit(random) < 0.15 ? 1e6 * unit(random) : INFINITY;
    const float p2 = static_cast<float>(unit(random) < 0.1 ? p1 + 1 : p1 * unit(random));
    const double bound = unit(random) < 0.1 ? 4 * unit(random) : std::pow(10, 7 * unit(random));
    std::vector<double> before, after;
    auto chain = [&](std::vector<double>& seen) {
      return [&, p1, k, power, ripple, fails_above](double q, float& end) {
        seen.push_back(q);
        if (q > fails_above) return Service_Pipe_Failed;
        end = static_cast<float>(p1 - k * std::pow(q, power) + ripple * std::sin(q));
        return Service_Solved;
      };
    };
    double q_before = -1, q_after = -1;
    const int rc_before = Load_Loop_Before(bound, p2, chain(before), q_before);
    const int rc_after = Search_Load(bound, p2, chain(after), q_after);
    ASSERT_EQ(rc_after, rc_before) << "case " << n;
    ASSERT_EQ(after, before) << "case " << n;
    EXPECT_EQ(q_after, q_before) << "case " << n;
    solved += rc_before == Service_Solved;
    not_found += rc_before == Service_Load_Not_Found;
    failed += rc_before == Service_Pipe_Failed;
  }
  // The cases reach every end of the search.
  EXPECT_GT(solved, 0);
  EXPECT_GT(not_found, 0);
  EXPECT_GT(failed, 0);
}

}  // namespace
}  // namespace kx
