// A long vent and a long fill, each solving the connection's steady flow at every second: a mile
// of 12 in pipe vented from 100 psig through a 2 in connection, and the same pipe filled from a
// 100 psig supply. The history goes to a log that keeps nothing, or to its file where named.
// Then the longest runs: the steppers' limit, the vent screen's sample at an efficiency of
// 0.0001 %, and the final pressure after the longest time the screens take, with the detail
// compressibility at every step.
#include "pipe/engine/fill_vent.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_check.h"
#include "bench/bench_gases.h"
#include "gas/engine/calc_zf.h"

namespace {

struct Discard_Log : kx::History_Log {
  void Open() override {}
  void Line(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void Close() override {}
};

struct Quiet : kx::Calc_Dialogue {
  bool Ask(const kx::Msg_Request&) override { return false; }
  void Tell(const kx::Msg_Request&) override {}
};

template <class Args>
void Common(Args& a) {
  a.Selector = "ET";
  a.Eq_Code = 10;  // AGA fully turbulent
  a.T = 519.67f;
  a.E = 1;
  a.R = 0.0007f;
  a.Patm = 14.73f;
  a.Pi = 0;
  a.Pf = 0;
  a.Units = {"Seconds", "Psi", "Mcf"};
}

void BM_Calc_Vent(benchmark::State& state) {
  for (auto _ : state) {
    kx::Vent_Args a;
    Common(a);
    a.Ds = 12;
    a.Ls = 5280;
    a.Dv = 2;
    a.Lv = 10;
    a.Pi = 100;
    a.Pf = 1;
    kx::Step_Flow flow;
    Discard_Log log;
    Quiet quiet;
    kx::bench::Expect_Code(state, kx::Calc_Vent(a, flow, log, quiet), kx::Fill_Vent_Done, "the vent");
    state.counters["seconds"] = a.ET;
  }
}
BENCHMARK(BM_Calc_Vent)->Unit(benchmark::kMillisecond);

void BM_Calc_Fill(benchmark::State& state) {
  for (auto _ : state) {
    kx::Fill_Args a;
    Common(a);
    a.D1 = 12;
    a.L1 = 5280;
    a.D2 = 2;
    a.L2 = 10;
    a.Ps = 100;
    a.Pf = 99;
    kx::Step_Flow flow;
    Discard_Log log;
    kx::bench::Expect_Code(state, kx::Calc_Fill(a, flow, log), kx::Fill_Vent_Done, "the fill");
    state.counters["seconds"] = a.ET;
  }
}
BENCHMARK(BM_Calc_Fill)->Unit(benchmark::kMillisecond);

// The longest runs the steppers make: a vent and a fill that never reach their targets step
// through ten extensions, 110,001 steps, once with a stub flow and once with a real equation.
struct No_Flow : kx::Step_Flow {
  int Solve(kx::Pipe_Flow_Args& f) override {
    f.Q = 0;
    return 0;
  }
};

// 100 miles of 48 in pipe at 1000 psig through a 0.5 in connection.
kx::Vent_Args Long_Vent() {
  kx::Vent_Args a;
  Common(a);
  a.Ds = 48;
  a.Ls = 528000;
  a.Dv = 0.5f;
  a.Lv = 10;
  a.Pi = 1000;
  a.Pf = 1;
  return a;
}

void BM_Full_Run(benchmark::State& state) {
  const bool vent = state.range(0) == 0, stub = state.range(1) == 0;
  for (auto _ : state) {
    No_Flow none;
    kx::Step_Flow real;
    kx::Step_Flow& flow = stub ? static_cast<kx::Step_Flow&>(none) : real;
    Discard_Log log;
    if (vent) {
      kx::Vent_Args a = Long_Vent();
      Quiet quiet;
      kx::bench::Expect_Code(state, kx::Calc_Vent(a, flow, log, quiet), kx::Fill_Vent_Time_Exceeded, "the vent");
    } else {
      kx::Fill_Args a;
      Common(a);
      a.D1 = 48;
      a.L1 = 528000;
      a.D2 = 0.5f;
      a.L2 = 10;
      a.Ps = 1000;
      a.Pf = 999;
      kx::bench::Expect_Code(state, kx::Calc_Fill(a, flow, log), kx::Fill_Vent_Time_Exceeded, "the fill");
    }
  }
}
BENCHMARK(BM_Full_Run)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

// The vent screen's sample (1000 ft of 12 in through 10 ft of 2 in, Weymouth, 60 to 1 psig) at
// a low vent efficiency, its history written to a file as the screen writes it: at 0.0001 % the
// pressure falls by one step of single precision a second, and the elapsed-time run steps to
// its limit of 110,000 s and fails (so it does at 0.05 %, where the vent would take about
// 138,000 s); the final pressure after 110,000 s at 0.0001 %.
void Vent_Sample_At(benchmark::State& state, float efficiency, bool elapsed) {
  const std::string path = (std::filesystem::temp_directory_path() / "kx_bench_calcpipevent.log").string();
  int code = 0;
  for (auto _ : state) {
    kx::Vent_Args a;
    Common(a);
    a.Selector = elapsed ? "ET" : "PF";
    a.Eq_Code = 4;
    a.E = efficiency;
    a.R = 0.0018f;
    a.Ds = 12;
    a.Ls = 1000;
    a.Dv = 2.067f;
    a.Lv = 10;
    a.Pi = 60;
    a.Pf = 1;
    a.ET = 110000;
    kx::Step_Flow flow;
    kx::File_History_Log log(path);
    Quiet quiet;
    code = kx::Calc_Vent(a, flow, log, quiet);
    kx::bench::Expect_Code(state, code, elapsed ? kx::Fill_Vent_Time_Exceeded : kx::Fill_Vent_Done, "the vent");
  }
  std::filesystem::remove(path);
  state.SetLabel("code " + std::to_string(code));
}
void BM_Vent_Sample_At_0_0001_Percent(benchmark::State& state) { Vent_Sample_At(state, 1e-6f, state.range(0) == 0); }
BENCHMARK(BM_Vent_Sample_At_0_0001_Percent)->ArgName("final_pressure")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
void BM_Vent_Sample_At_0_05_Percent(benchmark::State& state) { Vent_Sample_At(state, 0.0005f, true); }
BENCHMARK(BM_Vent_Sample_At_0_05_Percent)->Unit(benchmark::kMillisecond);

// The final pressure after 110,000 s, the longest elapsed time the vent screen takes: 100 miles
// of 48 in at 1000 psig through 10 ft of 0.5 in, the detail compressibility at every step,
// with the quickest (Weymouth) and the slowest (AGA partially turbulent) vent equation, and
// with Spitzglass low pressure, whose flow is too small to move the pressure in single
// precision: every step after the first is the one before.
void BM_Vent_Final_Pressure_After_110000_s(benchmark::State& state) {
  int code = 0;
  float pf = 0;
  for (auto _ : state) {
    kx::Vent_Args a = Long_Vent();
    a.Selector = "PF";
    a.Eq_Code = static_cast<int>(state.range(0));
    a.R = 0.0018f;
    a.ET = 110000;
    a.SG = 0.605f;
    a.ZF_Method = kx::ZF_AGA8_Detail;
    a.Gas_File = kx::bench::Amarillo_Gas_File();
    kx::Step_Flow flow;
    Discard_Log log;
    Quiet quiet;
    code = kx::Calc_Vent(a, flow, log, quiet);
    kx::bench::Expect_Code(state, code, kx::Fill_Vent_Done, "the vent");
    pf = a.Pf;
  }
  state.SetLabel("code " + std::to_string(code) + ", " + std::to_string(pf) + " psig");
}
BENCHMARK(BM_Vent_Final_Pressure_After_110000_s)
    ->ArgName("equation")
    ->Arg(4)
    ->Arg(9)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
