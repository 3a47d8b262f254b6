// The span and uniform-load searches of the beam formulas at their worst: a span hundreds of
// inches beyond the point load, a uniform load far above 256 kip/in, and a stress of 3e38 psi
// that sends each span search to its trial count; and the whole-inch scans of the longest
// span an arrangement takes (1e9 in) for each unknown.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_check.h"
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
    kx::bench::Expect_Code(state, kx::Calc_Pinned_Pinned("L", c, r), 1, "the span");
    benchmark::DoNotOptimize(c.L);
  }
}
BENCHMARK(Pinned_Pinned_Span);

void Fixed_Fixed_Span(benchmark::State& state) {
  for (auto _ : state) {
    kx::Beam_Case c = Case(0.0002, 0.05, 60);
    kx::Beam_Result r;
    kx::bench::Expect_Code(state, kx::Calc_Fixed_Fixed("L", c, r), 1, "the span");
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
    kx::bench::Expect_Code(state, kx::Calc_Pinned_Pinned("W", c, r), 1, "the uniform load");
    benchmark::DoNotOptimize(c.w);
  }
}
BENCHMARK(Pinned_Pinned_Uniform_Load);

// 3e38 psi: no span within the trials brings the moment to the allowable one.
void Span_Search_Huge_Stress(benchmark::State& state) {
  const int arrangement = static_cast<int>(state.range(0));
  int status = 0;
  for (auto _ : state) {
    kx::Beam_Case c = Case(0.0002, 0.05, 60);
    c.S = 3e35;  // ksi
    kx::Beam_Result r;
    status = arrangement == 0   ? kx::Calc_Pinned_Pinned("L", c, r)
             : arrangement == 1 ? kx::Calc_Fixed_Fixed("L", c, r)
                                : kx::Calc_Pinned_Fixed("L", false, c, r);
    // Its trials run out: the search gives up.
    kx::bench::Expect_Code(state, status, -1, "the span search");
    benchmark::DoNotOptimize(c.L);
  }
  state.SetLabel("status " + std::to_string(status));
}
BENCHMARK(Span_Search_Huge_Stress)->ArgName("pp_ff_pf")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The scans of a 1e9 in span with a point load at a third of it, for the stress, the point
// load and the uniform load in each arrangement with scans, deflections included.
void Longest_Span_Scans(benchmark::State& state) {
  const int arrangement = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (const char* unknown : {"S", "P", "W"}) {
      kx::Beam_Case c = Case(0.0002, 0.05, 1e9 / 3);
      c.L = 1e9;
      c.S = 1e14;  // ksi: an allowable moment above the known loads', so that each unknown is scanned
      kx::Beam_Result r;
      const int status = arrangement == 0   ? kx::Calc_Pinned_Pinned(unknown, c, r)
                         : arrangement == 1 ? kx::Calc_Fixed_Fixed(unknown, c, r)
                                            : kx::Calc_Pinned_Fixed(unknown, false, c, r);
      kx::bench::Expect_Code(state, status, 1, std::string("the scan for ") + unknown);
      benchmark::DoNotOptimize(r.Max_Deflection);
    }
  }
}
BENCHMARK(Longest_Span_Scans)->ArgName("pp_ff_pf")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
