// The pipe transient engine over a ten-mile line of 101 nodes and an hour of changing demand,
// with a one-second maximum step (3,600 steps) and with the step rule alone (1000 s), each
// storing every step or every tenth; and six hours of one demand step on ten miles in ten
// pieces at the 1000 s step, solved in sub-steps, and at the 1 s step; and the screen's sample
// at steps of 500 and 100 microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_check.h"
#include "bench/bench_lines.h"
#include "pipe/engine/transient.h"

namespace {

kx::Tran_Args Ten_Mile_Line(float max_step, int increment) {
  kx::Tran_Args a = kx::bench::Miles_Of_12_Inch(10);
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

// Does nothing but count the steps begun. Like the window, which writes the time reached only
// after its events have run (every 20 ms), it asks for no step's status text.
class Step_Count : public kx::Tran_Hook {
 public:
  void Let_Events_Run() override { ++steps; }
  bool Status_Due() override { return false; }
  int steps = 0;
};

// Runs the line as often as the state asks and labels the state with the last run's code and
// step count.
void Run_Line(benchmark::State& state, const kx::Tran_Args& line) {
  int code = 0;
  int steps = 0;
  for (auto _ : state) {
    kx::Tran_Args a = line;
    Step_Count hook;
    a.Status_Box = &hook;
    code = kx::Calc_Transient(a);
    kx::bench::Expect_Code(state, code, kx::Tran_Ok, "the run");
    steps = hook.steps;
    // What the stored levels take: their values, a few bytes a node value.
    state.counters["stored_MB"] = static_cast<double>(a.Tran_Results.Bytes()) / 1e6;
  }
  state.SetLabel("code " + std::to_string(code) + ", " + std::to_string(steps) + " steps");
}

void BM_Calc_Transient(benchmark::State& state) {
  Run_Line(state, Ten_Mile_Line(static_cast<float>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_Calc_Transient)
    ->ArgNames({"max_step", "increment"})
    ->Args({1, 1})
    ->Args({1, 10})
    ->Args({1000, 1})
    ->Args({1000, 10})
    ->Unit(benchmark::kMillisecond);

// 10 then 20 MMscfd from 60 s on 10 mi of 12 in pipe in ten pieces, for six hours; the run
// ends once the line has settled.
void BM_Demand_Step_Six_Hours(benchmark::State& state) {
  kx::Tran_Args line = Ten_Mile_Line(static_cast<float>(state.range(0)), 1);
  line.Seg_Count = 1;
  line.Seg_Length[1] = 52800.0f;
  line.Time_Duration = 6 * 3600;
  line.Profile_Count = 2;
  line.Profile_Times = {0, 0, 60};
  line.Profile_Flows = {0, 10e6 / 24, 20e6 / 24};
  Run_Line(state, line);
}
BENCHMARK(BM_Demand_Step_Six_Hours)->ArgName("max_step")->Arg(1000)->Arg(1)->Unit(benchmark::kMillisecond);

// The ten-mile line of 101 nodes for six hours at the 1000 s step: the hour of changing demand
// in sub-steps of 2.5 crossings of a 528 ft piece, then the settling.
void BM_Calc_Transient_Six_Hours(benchmark::State& state) {
  kx::Tran_Args line = Ten_Mile_Line(1000, 1);
  line.Time_Duration = 6 * 3600;
  Run_Line(state, line);
}
BENCHMARK(BM_Calc_Transient_Six_Hours)->Unit(benchmark::kMillisecond);

// The screen's sample, ten miles in two segments of five pieces at 500 psig with 10 then 20
// MMscfd from 60 s for 600 s, every tenth step stored, at small maximum steps (in microseconds):
// each level solved as one system until the line settles near 500 s. A step of 100 us takes
// five million; the times of a 600 s run tell apart none much shorter (61 us).
void BM_Sample_Small_Steps(benchmark::State& state) {
  kx::Tran_Args line = Ten_Mile_Line(static_cast<float>(state.range(0) * 1e-6), 10);
  line.Seg_Count = 2;
  line.Seg_Length[1] = line.Seg_Length[2] = 26400.0f;
  line.Seg_Pieces[1] = line.Seg_Pieces[2] = 5;
  line.Time_Duration = 600;
  line.Profile_Count = 2;
  line.Profile_Times = {0, 0, 60};
  line.Profile_Flows = {0, 10e6 / 24, 20e6 / 24};
  Run_Line(state, line);
}
BENCHMARK(BM_Sample_Small_Steps)->ArgName("max_step_us")->Arg(500)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
