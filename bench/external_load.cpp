// The crossing solvers at their longest: every API RP 1102 wheel-load trial on a railroad and
// every width trial of a 42 in pipe, and the GPTC width and depth scans over all their 100,000
// steps (allowed stresses that no trial meets).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_check.h"
#include "design/engine/api1102.h"
#include "design/engine/gptc.h"

namespace {

void Api_Railroad_Load(benchmark::State& state) {
  for (auto _ : state) {
    float D = 24, t = 0.375f, P = 1000, W = 2.2f, H = 8, load = 0, S_T = 1, S_Hi = 0, girth = 0, lng = 0;
    // No trial meets the allowed stress: the search runs to its end.
    kx::bench::Expect(state, !kx::Calc_API_1102(D, t, P, W, H, load, 0, 1, 0, 7, S_T, S_Hi, girth, lng, "L", true, false),
                      "a wheel load met the allowed stress");
  }
}
BENCHMARK(Api_Railroad_Load)->Unit(benchmark::kMillisecond);

void Api_Width(benchmark::State& state) {
  for (auto _ : state) {
    float D = 42, t = 0.5f, P = 1000, W = 0, H = 6, load = 12000, S_T = 1, S_Hi = 0, girth = 0, lng = 0;
    kx::bench::Expect(state, !kx::Calc_API_1102(D, t, P, W, H, load, 0, 1, 0, 0, S_T, S_Hi, girth, lng, "W", true, true),
                      "a width met the allowed stress");
  }
}
BENCHMARK(Api_Width)->Unit(benchmark::kMillisecond);

void Gptc_Scan(benchmark::State& state, const char* letter, float allowed) {
  for (auto _ : state) {
    float D = 12.75f, t = 0.25f, P = 500, W = 4, H = 6, load = 16000, S_T = allowed, S_Hi = 0, S_He = 0;
    kx::bench::Expect(state, !kx::Calc_GPTC(D, t, P, W, H, load, 2, 2, 1, S_T, S_Hi, S_He, 120, letter),
                      std::string("a trial met the allowed stress for ") + letter);
  }
}
BENCHMARK_CAPTURE(Gptc_Scan, width, "W", 1e9f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Gptc_Scan, depth, "H", 12760)->Unit(benchmark::kMillisecond);

}  // namespace
