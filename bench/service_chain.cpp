// A five-piece residential service solved for its load and for its pipe diameter, and the reset
// time of a tripped excess-flow valve refilling the line through its by-pass.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_check.h"
#include "pipe/engine/efv_curve.h"
#include "pipe/engine/service_chain.h"

namespace {

kx::Service_Case Residential() {
  kx::Service_Case c;
  c.P1 = 10;
  c.P2 = 9;
  c.Q = 500;
  c.Tap = {0.5f, 2, 0.0018f, 1};
  c.Valve = {0.5f, 1.5f, 0.0018f, 1};
  c.Fittings = {0.622f, 10, 0.0018f, 1};
  c.Pipe = {0.622f, 300, 0.0018f, 1};
  c.Riser = {0.622f, 5, 0.0018f, 1};
  c.Supply_Patm = c.Term_Patm = 14.73f;
  c.Eq_Code = 10;
  return c;
}

void BM_Calc_Service(benchmark::State& state) {
  const char* unknown = state.range(0) == 0 ? "Q" : "D";
  for (auto _ : state) {
    kx::Service_Case c = Residential();
    kx::bench::Expect_Code(state, kx::Calc_Service(unknown, c), kx::Service_Solved, std::string("the service's ") + unknown);
  }
}
BENCHMARK(BM_Calc_Service)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Calc_EFV_Check(benchmark::State& state) {
  for (auto _ : state)
    kx::bench::Expect(state, kx::Calc_EFV_Check(20, 60, 519.67f, 0.5f, 14.73f, 14.73f, 519.67f, 0.6f, 1.3f) > 0,
                      "the valve's reset time was not worked out");
}
BENCHMARK(BM_Calc_EFV_Check)->Unit(benchmark::kMicrosecond);

}  // namespace
