// The puncture search of the gas loss calculation and the purge search at a set velocity, over
// the real Weymouth equation: a typical case, and a search that runs all its passes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_check.h"
#include "common/globals.h"
#include "pipe/engine/gas_loss.h"
#include "pipe/engine/purge.h"
#include "pipe/engine/scan_search.h"
#include "tables/engine/component_list.h"
#include "tests/pipe/loss_purge_tables.h"

namespace {

kx::Gas_Loss_Case Puncture() {
  kx::Gas_Loss_Case c;
  c.puncture = true;
  c.dh = 1;
  c.k = 1;
  c.eq = 4;
  c.e = 0.95f;
  c.s1 = {4.026f, 1000, 0.0018f, 100, 519.67f, 0, 14.7f, 0};
  c.pa_break = 14.7f;
  return c;
}

void BM_Puncture_Search(benchmark::State& state) {
  const kx::Gas_Loss_Case c = Puncture();
  const kx::Loss_Flows flows = kx::Real_Loss_Flows();
  for (auto _ : state) {
    const kx::Gas_Loss_Solution solved = kx::Solve_Gas_Loss(c, flows);
    kx::bench::Expect(state, solved.end == kx::Gas_Loss_Solution::End::Converged && solved.p_break > 0,
                      "the break pressure was not found");
  }
}
BENCHMARK(BM_Puncture_Search)->Unit(benchmark::kMillisecond);

// The bound of the break-pressure search: its hundred passes of eleven samples, each sample a
// real supply flow and hole flow. No real balance keeps the crossing at the last sample of
// every pass (the interval narrows onto it), so the trials are told where to cross.
void BM_Puncture_Search_All_Passes(benchmark::State& state) {
  const kx::Gas_Loss_Case c = Puncture();
  const kx::Loss_Flows flows = kx::Real_Loss_Flows();
  kx::Scan_Policy policy;
  policy.hi = c.s1.p;
  policy.pass_limit = 100;
  policy.single = true;
  policy.sample_through_last_pass = true;
  long long trials = 0;
  for (auto _ : state) {
    int n = 0;
    const kx::Scan_Result r = kx::Scan_Search(policy, [&](double x, double) {
      double q = 0, out_p = 0;
      flows.pipe(c, 1, static_cast<float>(x), q, out_p);
      benchmark::DoNotOptimize(q - flows.puncture(c, static_cast<float>(x)));
      return ++n % 11 == 0 ? kx::Scan_Trial::Over : kx::Scan_Trial::Next;
    });
    kx::bench::Expect(state, r.end == kx::Scan_End::Pass_Limit && r.passes == 100, "the search ended before its passes");
    trials = n;
  }
  state.counters["trials"] = static_cast<double>(trials);
}
BENCHMARK(BM_Puncture_Search_All_Passes)->Unit(benchmark::kMillisecond);

// A mile of 12 in pipe purged with air at 44 ft/s, venting straight to the atmosphere.
kx::Purge_Args Purge_Case() {
  kx::Purge_Args a;
  a.method = kx::Purge_Fixed_44;
  a.eq = 4;
  a.pipe_list = {kx::Make_Pipe_Entry("12 STD", 5280, "Feet")};
  a.pipe_d = 12;
  a.pipe_l = 5280;
  a.t = 519.67f;
  a.purge = kx::Purge_Air();
  a.initial = {0.6f, 0.0000069f, 1.3f};
  a.patm = 14.73f;
  a.exchange = 1;
  return a;
}

void BM_Purge_Set_Velocity(benchmark::State& state) {
  const kx::test::Loss_Purge_Tables tables;
  const kx::Purge_Args a = Purge_Case();
  for (auto _ : state) {
    kx::Purge_Args run = a;
    const int code = kx::Calc_Purge_Vorn_Set_Velocity(run);
    kx::bench::Expect(state, code == 0 || code == 2, [code] { return "the purge: " + std::to_string(code); });
  }
}
BENCHMARK(BM_Purge_Set_Velocity)->Unit(benchmark::kMillisecond);

// A velocity beyond sonic with the sonic limit on: the search runs to the top of its range
// and never meets the velocity, the longest path of the purge search.
void BM_Purge_Set_Velocity_Unmet(benchmark::State& state) {
  const kx::test::Loss_Purge_Tables tables;
  kx::Purge_Args a = Purge_Case();
  a.sonic_limit = true;
  a.method = kx::Purge_Entered_Velocity;
  a.last = 3000;
  for (auto _ : state) {
    kx::Purge_Args run = a;
    kx::bench::Expect_Code(state, kx::Calc_Purge_Vorn_Set_Velocity(run), -3, "the unmet velocity");
  }
}
BENCHMARK(BM_Purge_Set_Velocity_Unmet)->Unit(benchmark::kMillisecond);

}  // namespace
