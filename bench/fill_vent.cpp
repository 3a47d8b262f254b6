// A long vent and a long fill, each solving the connection's steady flow at every second: a mile
// of 12 in pipe vented from 100 psig through a 2 in connection, and the same pipe filled from a
// 100 psig supply. The history goes to a log that keeps nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "pipe/engine/fill_vent.h"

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

}  // namespace
