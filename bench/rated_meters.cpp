// The meter MatchMaker's listing over a 2,000-row meter table of diaphragm, rotary, turbine,
// pulse and ultrasonic meters: the capacity of every row at the meter pressure, matched
// against a flow (style 0) and listed whole (style 1).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_check.h"
#include "meters/engine/rated_meters.h"
#include "tables/engine/prop_tables.h"

namespace {

void Fill_Table() {
  static const int types[] = {kx::Meter_Diaphragm, kx::Meter_Rotary, kx::Meter_Turbine, kx::Meter_Pulse,
                              kx::Meter_UltraSonic};
  auto& table = kx::Prop_Tables().meter;
  table.assign(1, kx::Meter_Record{});
  for (int i = 0; i < 2000; ++i) {
    kx::Meter_Record m;
    m.code.Set_Plain("M-" + std::to_string(i));
    m.manufacturer.Set_Plain(i % 2 ? "Acme" : "Beta");
    m.type = static_cast<std::int16_t>(types[i % 5]);
    m.max_capacity = 250.0f + 10.0f * static_cast<float>(i);
    m.min_capacity = m.max_capacity / 20;
    m.c_units.Set_Plain("Cfh");
    m.rated_differential = 2;
    m.frictional_loss = 0.5f;
    m.dl_units.Set_Plain("Inches H2O");
    m.rated_pressure = 0.25f;
    m.max_pressure = 175;
    m.p_units.Set_Plain("Psi");
    m.rated_temperature = 60;
    m.t_units.Set_Plain("Fahrenheit");
    m.rated_sg = 0.6f;
    m.rated_z = 1;
    m.rated_patm = 14.48f;
    m.rated_pb = 14.73f;
    m.patm_pb_units.Set_Plain("Psi");
    m.rated_tb = 60;
    m.tb_units.Set_Plain("Fahrenheit");
    m.inside_dia = 7.981f;
    m.ds_units.Set_Plain("Inches");
    m.display = 1;
    table.push_back(m);
  }
  kx::Prop_Tables().meter_count = 2000;
}

void BM_Match_Meter(benchmark::State& state) {
  Fill_Table();
  kx::Match_Request r;
  r.Style = static_cast<int>(state.range(0));
  r.Q = 5000;
  r.Pressure = 5;
  r.DP = 1.5f / 27.707f;
  r.Patm = 14.48f;
  r.Lower_Fraction = 0.1f;
  r.Upper_Fraction = 0.9f;
  r.Max_Velocity = 100;
  for (auto _ : state) kx::bench::Expect(state, !kx::Match_Meter(r).empty(), "no meter listed");
}
BENCHMARK(BM_Match_Meter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
