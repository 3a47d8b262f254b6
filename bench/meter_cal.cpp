// The meter calibration's test-pressure search (three passes of 1, 0.1 and 0.01 psi over the
// test gas's ideal density): one solve should take well under a millisecond.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/bench_check.h"
#include "common/engineering.h"
#include "meters/engine/meter_cal.h"

namespace {

std::array<float, 24> Methane() {
  std::array<float, 24> c{};
  c[0] = 100;
  return c;
}

// Densities reached at about 14, 700 and 9500 psia: the search's cost grows with the pressure.
void BM_Test_Pressure_Search(benchmark::State& state) {
  const std::array<float, 24> gas = Methane();
  const float tc = 519.67f;
  const float rho_c = static_cast<float>(state.range(0)) * kx::Calc_Density_From_Composition(1, tc, 1, gas);
  for (auto _ : state) {
    const float p = kx::Test_Pressure_Search(rho_c, tc, gas);
    kx::bench::Expect(state, p > 0, "no test pressure found");
  }
}
BENCHMARK(BM_Test_Pressure_Search)->Arg(14)->Arg(700)->Arg(9500)->Unit(benchmark::kMicrosecond);

}  // namespace
