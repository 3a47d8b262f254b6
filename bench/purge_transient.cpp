// The purge engine on one mile of 12 in pipe in ten pieces, the supply held at 10 psig, run
// until the gas front reaches the end of the line, with a hook that does nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "common/globals.h"
#include "pipe/engine/purge_transient.h"

namespace {

kx::Tran_Args One_Mile_Purge() {
  kx::Tran_Args a;
  a.Seg_Count = 1;
  a.Seg_Pipe_Code.assign(2, "12");
  a.Seg_Inside_Dia.assign(2, 12.0f);
  a.Seg_Length.assign(2, 5280.0f);
  a.Seg_Efficiency.assign(2, 1.0f);
  a.Seg_Pieces.assign(2, 10);
  a.Seg_Inlet_Elev.assign(2, 0);
  a.Seg_Outlet_Elev.assign(2, 0);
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

void BM_Calc_Purge_Transient(benchmark::State& state) {
  // The run writes its result file into the Ini folder: a folder of this program's own.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kx_bench_purge";
  std::filesystem::create_directories(dir);
  kx::Folders().Ini_Dir = dir.string() + "/";
  const kx::Tran_Args line = One_Mile_Purge();
  kx::Tran_Hook no_op;
  int code = 0;
  for (auto _ : state) {
    kx::Tran_Args a = line;
    a.Status_Box = &no_op;
    code = kx::Calc_Purge_Transient(a);
    benchmark::DoNotOptimize(a.Tran_Results.data());
  }
  state.SetLabel("code " + std::to_string(code));
}
BENCHMARK(BM_Calc_Purge_Transient)->Unit(benchmark::kMillisecond);

}  // namespace
