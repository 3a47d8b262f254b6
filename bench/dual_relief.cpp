// The regulator and dual relief-valve station through the real solvers on the test station of
// tests/stations/dual_relief_fixture.h: a failed-regulator run (search A with two branch
// searches at every inner trial, then searches B and C), one branch search, and a normal run.
#include <benchmark/benchmark.h>

#include "stations/engine/dual_relief_calc.h"
#include "tests/stations/dual_relief_fixture.h"

namespace {

struct Quiet : kx::Calc_Dialogue {
  bool Ask(const kx::Msg_Request&) override { return true; }
  void Tell(const kx::Msg_Request&) override {}
};

void Run_Mode(benchmark::State& state, int style) {
  kx::test::Dual_Tables tables;
  const kx::Calc_Snapshot snapshot = kx::test::Dual_Snapshot(style);
  const kx::Gas_Record gas = kx::test::Station_Gas();
  Quiet quiet;
  for (auto _ : state) {
    const kx::Station_Run run = kx::Run_Dual_Relief(snapshot, gas, quiet);
    if (!run.Done()) state.SkipWithError(run.message.c_str());
    benchmark::DoNotOptimize(run.results.data());
  }
}

void BM_Dual_Relief_Failed_Regulator(benchmark::State& state) { Run_Mode(state, 1); }
void BM_Dual_Relief_Normal(benchmark::State& state) { Run_Mode(state, 0); }

// One valve of the fixture's relief valve behind a 5 ft branch into a 10 ft stack, with 30 psig
// at its tee.
void BM_Dual_Relief_Branch_Search(benchmark::State& state) {
  kx::test::Dual_Tables tables;
  const kx::Gas_Record gas = kx::test::Station_Gas();
  const kx::dual::Branch_Site site{gas, 14.7f, 0, true};
  kx::dual::Relief_Branch b;
  b.row = 1;
  b.factor = 0.975f;
  b.min_diff = 2;
  b.outlet_dia = 3.068f;
  b.eq = b.stack_eq = 1;
  b.e = b.stack_e = 1;
  b.r = b.stack_r = 0.0018f;
  b.d1 = 2.275f;
  b.l1 = 5;
  b.stack_d = 4.25f;
  b.stack_l = 10;
  for (auto _ : state) {
    kx::dual::Branch_Flow out;
    const int result = kx::dual::Calc_RVQ(site, b, 9999999999.0, 30, 520, out);
    if (result != 1) state.SkipWithError("the branch search did not settle");
    benchmark::DoNotOptimize(out.q);
  }
}

BENCHMARK(BM_Dual_Relief_Failed_Regulator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Branch_Search)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dual_Relief_Normal)->Unit(benchmark::kMillisecond);

}  // namespace
