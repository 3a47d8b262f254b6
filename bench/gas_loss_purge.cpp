// The puncture search of the gas loss calculation and the purge search at a set velocity, over
// the real Weymouth equation: a typical case, and a search that runs all its passes.
#include <benchmark/benchmark.h>

#include "common/globals.h"
#include "pipe/engine/gas_loss.h"
#include "pipe/engine/purge.h"
#include "tables/engine/component_list.h"
#include "tests/pipe/loss_purge_tables.h"

namespace {

kx::Gas_Loss_Case Puncture() {
  kx::Gas_Loss_Case c;
  c.puncture = true;
  c.dh = 1;
  c.k = 1;
  c.eq = 4;
  c.e = 0.95f;
  c.s1 = {4.026f, 1000, 0.0018f, 100, 519.67f, 0, 14.7f, 0};
  c.pa_break = 14.7f;
  return c;
}

void BM_Puncture_Search(benchmark::State& state) {
  const kx::Gas_Loss_Case c = Puncture();
  const kx::Loss_Flows flows = kx::Real_Loss_Flows();
  for (auto _ : state) benchmark::DoNotOptimize(kx::Solve_Gas_Loss(c, flows).p_break);
}
BENCHMARK(BM_Puncture_Search)->Unit(benchmark::kMillisecond);

// A hole flow that no sample balances: the hundred passes of eleven samples.
void BM_Puncture_Search_All_Passes(benchmark::State& state) {
  const kx::Gas_Loss_Case c = Puncture();
  kx::Loss_Flows flows = kx::Real_Loss_Flows();
  flows.puncture = [](const kx::Gas_Loss_Case&, float pb) { return pb > 0 ? 1e12 : 0.0; };
  for (auto _ : state) benchmark::DoNotOptimize(kx::Solve_Gas_Loss(c, flows).passes);
}
BENCHMARK(BM_Puncture_Search_All_Passes)->Unit(benchmark::kMillisecond);

void BM_Purge_Set_Velocity(benchmark::State& state) {
  const kx::test::Loss_Purge_Tables tables;
  kx::Purge_Args a;
  a.method = kx::Purge_Fixed_44;
  a.eq = 4;
  a.pipe_list = {kx::Make_Pipe_Entry("12 STD", 5280, "Feet")};
  a.pipe_d = 12;
  a.pipe_l = 5280;
  a.t = 519.67f;
  a.purge = kx::Purge_Air();
  a.initial = {0.6f, 0.0000069f, 1.3f};
  a.patm = 14.73f;
  a.exchange = 1;
  for (auto _ : state) {
    kx::Purge_Args run = a;
    benchmark::DoNotOptimize(kx::Calc_Purge_Vorn_Set_Velocity(run));
  }
}
BENCHMARK(BM_Purge_Set_Velocity)->Unit(benchmark::kMillisecond);

}  // namespace
