// Pipe-flow solves per equation and unknown, and a two-size pipe selection.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_check.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/pipe_sizing.h"
#include "tables/engine/prop_tables.h"

namespace {

const char* const Unknowns[] = {"Q", "D", "L", "E", "P1", "P2", "R"};

kx::Pipe_Flow_Args Case(int code) {
  kx::Pipe_Flow_Args a;
  a.Eq_Code = code;
  a.D = code == 20 ? 1.0 : 4.026;
  a.L = 1000;
  a.E = 0.95;
  a.R = 0.0018;
  a.Patm_In = a.Patm_Out = 14.7;
  a.Z = 0.95;
  const bool low = kx::Find_Flow_Eq(code)->Family != kx::Flow_Family::High_Pressure;
  a.P1 = low ? 0.5 : 100;
  a.P2 = low ? 0.2 : 80;
  a.Unknown = std::string(Unknowns[0]);
  kx::Calc_Pipe_Flow(a);
  return a;
}

void BM_Calc_Pipe_Flow(benchmark::State& state) {
  const int code = static_cast<int>(state.range(0));
  const kx::Pipe_Flow_Args solved = Case(code);
  kx::Pipe_Flow_Args a = solved;
  a.Unknown = Unknowns[state.range(1)];
  for (auto _ : state) {
    kx::Pipe_Flow_Args run = a;
    kx::bench::Expect_Code(state, kx::Calc_Pipe_Flow(run), 0, "the pipe flow");
    benchmark::DoNotOptimize(run.Q);
  }
  state.SetLabel(a.Unknown);
}

void Equations_And_Unknowns(benchmark::internal::Benchmark* b) {
  for (const kx::Flow_Eq_Info& e : kx::Flow_Eq_Table()) {
    for (int u = 0; u < 7; ++u) {
      // The tubing equation, with no diameter exponent, refuses to solve for the size or the
      // roughness: nothing of it to measure.
      const bool refused = e.M == 0 && (Unknowns[u] == std::string("D") || Unknowns[u] == std::string("R"));
      if (!refused) b->Args({e.Code, u});
    }
  }
}
BENCHMARK(BM_Calc_Pipe_Flow)->Apply(Equations_And_Unknowns);

// The steel sizes of a default pipe table, one sizing group, the loaded table when there is one.
std::vector<kx::Pipe_Size_Candidate> Steel_Sizes() {
  std::vector<kx::Pipe_Size_Candidate> rows = kx::Pipe_Size_Candidates();
  if (!rows.empty()) return rows;
  const double ids[] = {0.622, 0.824, 1.049, 1.380, 1.610, 2.067, 2.469, 3.068, 3.548, 4.026,
                        5.047, 6.065, 7.981, 10.020, 11.938, 13.124, 15.000, 16.876, 18.812, 22.624};
  int n = 0;
  for (double id : ids) rows.push_back({std::to_string(++n), 1, 0, id});
  return rows;
}

void BM_Pick_Pipe_Size_Two_Sizes(benchmark::State& state) {
  const std::vector<kx::Pipe_Size_Candidate> rows = Steel_Sizes();
  kx::Pipe_Size_Request r;
  r.Eq_Code = 4;
  r.Diameter = 3.5;
  r.Length = 5000;
  r.Q = 60000;
  r.P1 = 60;
  // Target halfway between what the 4 in and the 3 in sizes give over the whole length, so
  // the search walks about half of its 2000 steps.
  auto outlet = [&](double d) {
    kx::Pipe_Flow_Args a;
    a.Eq_Code = 4;
    a.Unknown = std::string("P2");
    a.D = d;
    a.L = r.Length;
    a.Q = r.Q;
    a.P1 = r.P1;
    a.Patm_In = a.Patm_Out = 14.7;
    kx::Calc_Pipe_Flow(a);
    return a.P2;
  };
  r.P2 = (outlet(4.026) + outlet(3.068)) / 2;
  r.Patm_In = r.Patm_Out = 14.7;
  r.Velocity_Limit = 200;
  r.Patm_Method = 11;
  r.Sizing_Group = rows.front().Group;
  r.Two_Sizes = 1;
  for (auto _ : state) {
    kx::Pipe_Size_Request run = r;
    const std::string picked = kx::Pick_Pipe_Size(run, rows);
    kx::bench::Expect(state, run.D1 > 0 && run.D2 > 0 && run.D2 < run.D1, "two sizes were not picked: " + picked);
  }
}
BENCHMARK(BM_Pick_Pipe_Size_Two_Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
