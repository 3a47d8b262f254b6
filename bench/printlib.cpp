#include <benchmark/benchmark.h>

#include "common/dll_print.h"

// The bound call through the program's binding (the library lies beside this program).
static void BM_FloorLong(benchmark::State& state) {
  float x = 12345.6f;
  for (auto _ : state) benchmark::DoNotOptimize(kx::DLL_PRINT::FloorLong(x));
}
BENCHMARK(BM_FloorLong);
