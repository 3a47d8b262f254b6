// The purge engine on one mile of 12 in pipe in ten pieces, the supply held at 10 psig, run
// until the gas front reaches the end of the line, with a hook that does nothing; and ten
// miles in a hundred pieces, a purge long by nature (3,542 steps), every step stored or every
// tenth; and the mile at the short step of a profile whose last interval is 0.002 s.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_check.h"
#include "bench/bench_lines.h"
#include "common/globals.h"
#include "pipe/engine/purge_transient.h"

namespace {

kx::Tran_Args Purge_Of_Miles(int miles) {
  kx::Tran_Args a = kx::bench::Miles_Of_12_Inch(miles);
  a.Inlet_Pressure = 10;
  a.Gas_Temp = 519.67f;
  a.Time_Duration = 36000;
  a.Profile_Count = 2;
  a.Profile_Times = {0, 0, 3600};
  a.Profile_Flows = {0, 10000, 10000};  // psig x 1000
  a.Patm_Method = 1;
  a.Flow_Unit = "Cfh";
  a.Pressure_Unit = "Psig";
  a.Length_Unit = "Feet";
  a.Time_Unit = "Seconds";
  a.Display_Increment = 1;
  return a;
}

void Run_Purge(benchmark::State& state, const kx::Tran_Args& line) {
  // The run writes its result file into the Ini folder: a folder of this program's own.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kx_bench_purge";
  std::filesystem::create_directories(dir);
  kx::Folders().Ini_Dir = dir.string() + "/";
  kx::Tran_Hook no_op;
  int code = 0;
  for (auto _ : state) {
    kx::Tran_Args a = line;
    a.Status_Box = &no_op;
    code = kx::Calc_Purge_Transient(a);
    kx::bench::Expect_Code(state, code, kx::Tran_Ok, "the purge");
    benchmark::DoNotOptimize(a.Tran_Results.size());
  }
  state.SetLabel("code " + std::to_string(code));
}

void BM_Calc_Purge_Transient(benchmark::State& state) { Run_Purge(state, Purge_Of_Miles(1)); }
BENCHMARK(BM_Calc_Purge_Transient)->Unit(benchmark::kMillisecond);

void BM_Purge_Ten_Miles(benchmark::State& state) {
  kx::Tran_Args line = Purge_Of_Miles(10);
  line.Time_Duration = 86400;
  line.Display_Increment = static_cast<int>(state.range(0));
  Run_Purge(state, line);
}
BENCHMARK(BM_Purge_Ten_Miles)->ArgName("increment")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The mile at a short step, every hundredth stored: the profile's last interval of 0.002 s steps
// the whole purge at it (24,703 steps), with the nodes at the change from laminar to turbulent
// friction bracketed where their Newton steps do not settle.
void BM_Purge_Short_Step(benchmark::State& state) {
  kx::Tran_Args line = Purge_Of_Miles(1);
  line.Time_Duration = 3600;
  line.Profile_Times = {0, 0, 0.002f};
  line.Display_Increment = 100;
  Run_Purge(state, line);
}
BENCHMARK(BM_Purge_Short_Step)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The Purge Test's sample with its supply pressure in Pascals and its profile left as typed: a
// supply of 10 Pa (0.00145 psig) that moves the front a few feet in the hour the run lasts,
// every step stored.
void BM_Purge_Supply_Of_10_Pascals(benchmark::State& state) {
  kx::Tran_Args line = Purge_Of_Miles(1);
  const float pa = 0.000145038f;  // psi
  line.Inlet_Pressure = 10 * pa;
  line.Pressure_Unit = "Pascals";
  line.Pressure_Unit_Factor = pa;
  line.Time_Duration = 3600;
  line.Profile_Times = {0, 0, 60};
  line.Profile_Flows = {0, 10 * pa * 1000, 10 * pa * 1000};
  Run_Purge(state, line);
}
BENCHMARK(BM_Purge_Supply_Of_10_Pascals)->Unit(benchmark::kMillisecond);

}  // namespace
