#include <benchmark/benchmark.h>

#include "bench/bench_check.h"
#include "common/dll_print.h"

// The bound call through the program's binding (the library lies beside this program).
static void BM_FloorLong(benchmark::State& state) {
  float x = 12345.6f;
  for (auto _ : state) {
    kx::bench::Expect(state, kx::DLL_PRINT::FloorLong(x) == 12345, "the library's floor of 12345.6 is not 12345");
  }
}
BENCHMARK(BM_FloorLong);
