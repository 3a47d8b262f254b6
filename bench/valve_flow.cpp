// Valve flow: one solve of each unknown by each equation, in microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_check.h"
#include "devices/engine/valve_flow.h"
#include "tables/engine/prop_tables.h"

namespace {

void Valve_Table_Of_Two() {
  kx::Valve_Record crane, rockwell;
  crane.equation = 1;
  rockwell.equation = 2;
  for (kx::Valve_Record* r : {&crane, &rockwell}) {
    r->equiv_dia = 4;
    r->d_units.Set_Padded("Inches");
  }
  kx::Prop_Tables().valve = {kx::Valve_Record{}, crane, rockwell};
}

// range(0): 1 Crane, 2 Rockwell; range(1): the unknown.
void BM_Calc_Valve_Flow(benchmark::State& state) {
  static const char* const keys[] = {"CV", "Q", "P1", "P2"};
  Valve_Table_Of_Two();
  const int row = static_cast<int>(state.range(0));
  const std::string key = keys[state.range(1)];
  const float factor = row == 1 ? 60.0f : 2.5f;
  double q0 = 0;
  {
    float f = factor, p1 = 100, p2 = 80;
    kx::Calc_Valve_Flow("Q", row, f, q0, p1, p2, 520, 0.6f, 1.3f);
  }
  for (auto _ : state) {
    float f = factor, p1 = 100, p2 = 80;
    double q = q0;
    kx::bench::Expect_Code(state, kx::Calc_Valve_Flow(key, row, f, q, p1, p2, 520, 0.6f, 1.3f), kx::Valve_Flow_Done,
                           std::string("the valve's ") + key);
    benchmark::DoNotOptimize(f + p1 + p2 + q);
  }
  state.SetLabel(std::string(row == 1 ? "Crane " : "Rockwell ") + key);
}
BENCHMARK(BM_Calc_Valve_Flow)->ArgsProduct({{1, 2}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);

}  // namespace
