// The two-stage station's calculation through the real solvers on the test station (2 inch
// piping, equation-4 regulators, ASME relief valves): the double failure, whose repetition of
// both stages' balance searches makes it the dearest, each other failure style, and the two
// normal styles (the capacity search samples the whole chain about a hundred times).
#include <benchmark/benchmark.h>

#include "stations/engine/two_stage_calc.h"
#include "tests/stations/two_stage_fixture.h"

namespace {

struct Quiet : kx::Calc_Dialogue {
  bool Ask(const kx::Msg_Request&) override { return true; }
  void Tell(const kx::Msg_Request&) override {}
};

void Run_Snapshot(benchmark::State& state, const kx::Calc_Snapshot& snapshot) {
  kx::test::Station_Tables tables;
  const kx::Gas_Record gas = kx::test::Station_Gas();
  Quiet quiet;
  for (auto _ : state) {
    const kx::Station_Run run = kx::Run_Two_Stage(snapshot, gas, quiet);
    if (!run.Done()) state.SkipWithError(run.message.c_str());
    benchmark::DoNotOptimize(run.results.data());
  }
}

void Run_Style(benchmark::State& state, int style) { Run_Snapshot(state, kx::test::Two_Stage_Snapshot(style)); }

using namespace kx::two_stage;
void BM_Two_Stage_Failed_Double(benchmark::State& state) { Run_Style(state, Failed_Double); }
// A double failure whose repetition swings across the grid of its stages' balances (a higher
// supply, a smaller demand and smaller relief valves): the balance solved between its passes.
void BM_Two_Stage_Failed_Double_Swinging(benchmark::State& state) {
  kx::Calc_Snapshot s = kx::test::Two_Stage_Snapshot(Failed_Double);
  for (const auto& [dat, text] : {std::pair{2, "242.5"}, {23, "480"}, {111, "0.07"}, {211, "0.21"}})
    s.Set_Text(kx::Role::DAT, dat, text);
  Run_Snapshot(state, s);
}
void BM_Two_Stage_Failed_Single(benchmark::State& state) { Run_Style(state, Failed_Single); }
void BM_Two_Stage_Failed_Upstream(benchmark::State& state) { Run_Style(state, Failed_Upstream); }
void BM_Two_Stage_Failed_Downstream(benchmark::State& state) { Run_Style(state, Failed_Downstream); }
void BM_Two_Stage_Normal_Both(benchmark::State& state) { Run_Style(state, Normal_Both); }
void BM_Two_Stage_Normal_Max(benchmark::State& state) { Run_Style(state, Normal_Max); }
BENCHMARK(BM_Two_Stage_Failed_Double)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Two_Stage_Failed_Double_Swinging)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Two_Stage_Failed_Single)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Two_Stage_Failed_Upstream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Two_Stage_Failed_Downstream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Two_Stage_Normal_Both)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Two_Stage_Normal_Max)->Unit(benchmark::kMillisecond);

}  // namespace
