// The pipe transient engine over a ten-mile line of 101 nodes and an hour of changing demand,
// with a one-second maximum step (3,600 steps) and with the step rule alone (1000 s), each
// storing every step or every tenth.
#include <benchmark/benchmark.h>

#include <string>

#include "pipe/engine/transient.h"

namespace {

kx::Tran_Args Ten_Mile_Line(float max_step, int increment) {
  constexpr int segments = 10;
  kx::Tran_Args a;
  a.Seg_Count = segments;
  a.Seg_Pipe_Code.assign(segments + 1, "12");
  a.Seg_Inside_Dia.assign(segments + 1, 12.0f);
  a.Seg_Length.assign(segments + 1, 5280.0f);
  a.Seg_Efficiency.assign(segments + 1, 1.0f);
  a.Seg_Pieces.assign(segments + 1, 10);
  a.Seg_Inlet_Elev.assign(segments + 1, 0);
  a.Seg_Outlet_Elev.assign(segments + 1, 0);
  a.Inlet_Pressure = 500;
  a.Gas_Temp = 519.67f;
  a.Time_Duration = 3600;
  a.Max_Time_Step = max_step;
  const double mmscfd[] = {10, 20, 15, 25, 10, 18, 18};
  a.Profile_Count = 7;
  a.Profile_Times.assign(8, 0);
  a.Profile_Flows.assign(8, 0);
  for (int r = 1; r <= 7; ++r) {
    a.Profile_Times[r] = 600.0f * (r - 1);
    a.Profile_Flows[r] = mmscfd[r - 1] * 1e6 / 24;
  }
  a.Flow_Unit = "Cfh";
  a.Pressure_Unit = "Psig";
  a.Length_Unit = "Feet";
  a.Time_Unit = "Seconds";
  a.Display_Increment = increment;
  return a;
}

// Does nothing but count the steps begun.
class Step_Count : public kx::Tran_Hook {
 public:
  void Let_Events_Run() override { ++steps; }
  int steps = 0;
};

void BM_Calc_Transient(benchmark::State& state) {
  const kx::Tran_Args line = Ten_Mile_Line(static_cast<float>(state.range(0)), static_cast<int>(state.range(1)));
  int code = 0;
  int steps = 0;
  for (auto _ : state) {
    kx::Tran_Args a = line;
    Step_Count hook;
    a.Status_Box = &hook;
    code = kx::Calc_Transient(a);
    steps = hook.steps;
    benchmark::DoNotOptimize(a.Tran_Results.data());
  }
  state.SetLabel("code " + std::to_string(code) + ", " + std::to_string(steps) + " steps");
}
BENCHMARK(BM_Calc_Transient)
    ->ArgNames({"max_step", "increment"})
    ->Args({1, 1})
    ->Args({1, 10})
    ->Args({1000, 1})
    ->Args({1000, 10})
    ->Unit(benchmark::kMillisecond);

}  // namespace
