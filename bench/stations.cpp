// The station calculation through the real solvers on the test station (2 inch piping, an
// equation-4 regulator and an ASME relief valve): a failed-regulator run, whose four stepped
// searches make most of its cost, and a maximum-capacity run.
#include <benchmark/benchmark.h>

#include "stations/engine/station_calc.h"
#include "tests/stations/station_fixture.h"

namespace {

struct Quiet : kx::Calc_Dialogue {
  bool Ask(const kx::Msg_Request&) override { return true; }
  void Tell(const kx::Msg_Request&) override {}
};

void Run_Style(benchmark::State& state, int style) {
  kx::test::Station_Tables tables;
  const kx::Calc_Snapshot snapshot = kx::test::Station_Snapshot(style);
  const kx::Gas_Record gas = kx::test::Station_Gas();
  Quiet quiet;
  for (auto _ : state) {
    const kx::Station_Run run = kx::Run_Station(snapshot, gas, quiet);
    if (!run.Done()) state.SkipWithError(run.message.c_str());
    benchmark::DoNotOptimize(run.results.data());
  }
}

void BM_Station_Failed_Regulator(benchmark::State& state) { Run_Style(state, 1); }
void BM_Station_Maximum_Capacity(benchmark::State& state) { Run_Style(state, 2); }
BENCHMARK(BM_Station_Failed_Regulator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Station_Maximum_Capacity)->Unit(benchmark::kMillisecond);

}  // namespace
