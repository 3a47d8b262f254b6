// The regulator and monitor station through the real solvers on the test station (4 inch
// supply, 2 inch intermediate piping, two equation-4 regulators): the maximum capacity of the
// working monitor's configuration, whose two stepped searches make most of its cost, and a
// normal run.
#include <benchmark/benchmark.h>

#include "stations/engine/monitor_calc.h"
#include "tests/stations/monitor_fixture.h"

namespace {

struct Quiet : kx::Calc_Dialogue {
  bool Ask(const kx::Msg_Request&) override { return true; }
  void Tell(const kx::Msg_Request&) override {}
};

void Run_Style(benchmark::State& state, int style, int config) {
  kx::test::Monitor_Tables tables;
  const kx::Calc_Snapshot snapshot = kx::test::Monitor_Snapshot(style, config);
  const kx::Gas_Record gas = kx::test::Station_Gas();
  Quiet quiet;
  for (auto _ : state) {
    const kx::Station_Run run = kx::Run_Monitor(snapshot, gas, quiet);
    if (!run.Done()) state.SkipWithError(run.message.c_str());
    benchmark::DoNotOptimize(run.results.data());
  }
}

void BM_Monitor_Maximum_Capacity_Working_Monitor(benchmark::State& state) { Run_Style(state, 2, 2); }
void BM_Monitor_Normal(benchmark::State& state) { Run_Style(state, 0, 0); }
BENCHMARK(BM_Monitor_Maximum_Capacity_Working_Monitor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Monitor_Normal)->Unit(benchmark::kMillisecond);

}  // namespace
