// A long vent and a long fill, each solving the connection's steady flow at every second: a mile
// of 12 in pipe vented from 100 psig through a 2 in connection, and the same pipe filled from a
// 100 psig supply. The history goes to a log that keeps nothing.
#include "pipe/engine/fill_vent.h"

#include <benchmark/benchmark.h>

#include <string>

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
    benchmark::DoNotOptimize(kx::Calc_Vent(a, flow, log, quiet));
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
    benchmark::DoNotOptimize(kx::Calc_Fill(a, flow, log));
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

void BM_Full_Run(benchmark::State& state) {
  const bool vent = state.range(0) == 0, stub = state.range(1) == 0;
  for (auto _ : state) {
    No_Flow none;
    kx::Step_Flow real;
    kx::Step_Flow& flow = stub ? static_cast<kx::Step_Flow&>(none) : real;
    Discard_Log log;
    if (vent) {
      kx::Vent_Args a;
      Common(a);
      a.Ds = 48;
      a.Ls = 528000;  // 100 miles of 48 in pipe through a 0.5 in connection
      a.Dv = 0.5f;
      a.Lv = 10;
      a.Pi = 1000;
      a.Pf = 1;
      Quiet quiet;
      benchmark::DoNotOptimize(kx::Calc_Vent(a, flow, log, quiet));
    } else {
      kx::Fill_Args a;
      Common(a);
      a.D1 = 48;
      a.L1 = 528000;
      a.D2 = 0.5f;
      a.L2 = 10;
      a.Ps = 1000;
      a.Pf = 999;
      benchmark::DoNotOptimize(kx::Calc_Fill(a, flow, log));
    }
  }
}
BENCHMARK(BM_Full_Run)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

}  // namespace
