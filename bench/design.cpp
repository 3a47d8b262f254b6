// The span and uniform-load searches of the beam formulas at their worst: a span hundreds of
// inches beyond the point load, and a uniform load far above 256 kip/in.
#include <benchmark/benchmark.h>

#include "design/engine/beams.h"

namespace {

kx::Beam_Case Case(double w, double P, double a) {
  kx::Beam_Case c;
  c.D = 6.625;
  c.t = 0.28;
  c.E = 29000;
  c.S = 20;
  c.w = w;
  c.P = P;
  c.a = a;
  return c;
}

void Pinned_Pinned_Span(benchmark::State& state) {
  for (auto _ : state) {
    kx::Beam_Case c = Case(0.0002, 0.05, 60);
    kx::Beam_Result r;
    benchmark::DoNotOptimize(kx::Calc_Pinned_Pinned("L", c, r));
    benchmark::DoNotOptimize(c.L);
  }
}
BENCHMARK(Pinned_Pinned_Span);

void Fixed_Fixed_Span(benchmark::State& state) {
  for (auto _ : state) {
    kx::Beam_Case c = Case(0.0002, 0.05, 60);
    kx::Beam_Result r;
    benchmark::DoNotOptimize(kx::Calc_Fixed_Fixed("L", c, r));
    benchmark::DoNotOptimize(c.L);
  }
}
BENCHMARK(Fixed_Fixed_Span);

void Pinned_Pinned_Uniform_Load(benchmark::State& state) {
  for (auto _ : state) {
    kx::Beam_Case c = Case(0, 1, 12);
    c.D = 48;
    c.t = 2;
    c.L = 24;
    kx::Beam_Result r;
    benchmark::DoNotOptimize(kx::Calc_Pinned_Pinned("W", c, r));
    benchmark::DoNotOptimize(c.w);
  }
}
BENCHMARK(Pinned_Pinned_Uniform_Load);

}  // namespace
