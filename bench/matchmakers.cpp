// The Device MatchMaker's matching over 500-row regulator and relief-valve tables (the
// capacity of every row at the duty), and the Station MatchMaker's listing of a folder of 200
// station files (each file read for its match block).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_check.h"
#include "common/units.h"
#include "devices/engine/device_matchmaker.h"
#include "devices/engine/valve_values_calc.h"
#include "stations/engine/station_match.h"
#include "tables/engine/prop_tables.h"

namespace {

void Fill_Tables() {
  auto& t = kx::Prop_Tables();
  t.regulator.assign(1, kx::Reg_Record{});
  t.relief.assign(1, kx::Relief_Record{});
  for (int i = 0; i < 500; ++i) {
    kx::Reg_Record r;
    r.code.Set_Plain("R-" + std::to_string(i));
    r.manufacturer.Set_Plain(i % 2 ? "Acme" : "Beta");
    r.control_eq = r.failed_eq = 4;
    r.valve_factor = 50.0f + static_cast<float>(i);
    r.outlet_dia = 2;
    r.ds_units.Set_Plain("Inches");
    r.max_inlet = 300;
    r.max_control = 100;
    r.min_control = 5;
    r.p_units.Set_Plain("Psi");
    r.display = 1;
    t.regulator.push_back(r);
    kx::Relief_Record v;
    v.code.Set_Plain("V-" + std::to_string(i));
    v.equation = 12;
    v.orifice_area = 0.1f + 0.01f * static_cast<float>(i);
    v.valve_factor = 0.9f;
    v.p1 = 1;
    v.ads_units.Set_Plain("Inches");
    v.outlet_dia = 2;
    v.max_inlet = v.max_set = 300;
    v.min_set = 5;
    v.p_units.Set_Plain("Psi");
    v.display = 1;
    t.relief.push_back(v);
  }
  t.reg_count = t.relief_count = 500;
  t.reg_loaded = t.relief_loaded = true;
}

kx::Device_Duty Duty() {
  kx::Device_Duty d;
  d.Q = 20000;
  d.P1_Min = 100;
  d.P1_Max = 120;
  d.P2 = 60;
  d.Velocity = 200;
  d.Patm = 14.7f;
  return d;
}

void BM_Match_Regulators(benchmark::State& state) {
  Fill_Tables();
  const kx::Device_Duty d = Duty();
  for (auto _ : state) kx::bench::Expect(state, !kx::Match_Reg(d).empty(), "no regulator matched");
}
BENCHMARK(BM_Match_Regulators)->Unit(benchmark::kMillisecond);

void BM_Match_Relief_Valves(benchmark::State& state) {
  Fill_Tables();
  const kx::Device_Duty d = Duty();
  for (auto _ : state) kx::bench::Expect(state, !kx::Match_RV(d).empty(), "no relief valve matched");
}
BENCHMARK(BM_Match_Relief_Valves)->Unit(benchmark::kMillisecond);

// Valve Values' matching list over a 500-row valve table (every row's capacity at the duty).
void BM_Match_Valves(benchmark::State& state) {
  auto& t = kx::Prop_Tables();
  t.valve.assign(1, kx::Valve_Record{});
  char code[8];
  for (int i = 0; i < 500; ++i) {
    std::snprintf(code, sizeof code, "V%d", i);
    kx::Valve_Record r;
    r.code.Set_Padded(code);
    r.equation = static_cast<std::int16_t>(1 + i % 2);
    r.equiv_dia = 2.0f + static_cast<float>(i % 4);
    r.d_units.Set_Padded("Inches");
    r.valve_factor = i % 2 ? 0.6f : 100.0f + static_cast<float>(i);
    r.pressure_rating = 285;
    r.p_units.Set_Padded("Psi");
    r.display = 1;
    t.valve.push_back(r);
  }
  const float pa = 14.7f;
  const kx::Valve_Conditions c{60 + pa, 50 + pa, kx::Convert_Temp("Fahrenheit", "R", 60), pa};
  for (auto _ : state)
    kx::bench::Expect(state, !kx::Match_Valves(20000, c, 0.6f, 1.3f, 10, 100).matches.empty(), "no valve matched");
}
BENCHMARK(BM_Match_Valves)->Unit(benchmark::kMillisecond);

void BM_List_Stations(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kx_bench_stations";
  std::filesystem::create_directories(folder);
  for (int i = 0; i < 200; ++i) {
    std::ofstream f(folder / ("station" + std::to_string(i) + ".rrs"), std::ios::binary);
    f << "KX54_RRS\r\nRevision\r\n";
    for (int l = 0; l < 300; ++l) f << " " << l << " \r\n";  // the station's inputs and grids
    f << "[/MATCH_VALUES]\r\n 1 \r\n" << i << "\r\n" << i + 100
      << "\r\nMcfh\r\n50\r\n150\r\nPsi\r\n5\r\n20\r\nPsi\r\n 14.73 \r\nPsi (Abs)\r\n 519.67 \r\nRankine\r\n"
         "Station, north\r\nplan.pdf\r\n[MATCH_VALUES/]\r\nTitle\r\n";
  }
  kx::Station_Duty duty;
  duty.Extension = "rrs";
  duty.Q = 120000;
  duty.P_Min = 60;
  duty.P_Max = 100;
  duty.P_Out = 10;
  for (auto _ : state)
    kx::bench::Expect(state, !kx::List_Stations(folder.string() + "/", duty).empty(), "no station listed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_List_Stations)->Unit(benchmark::kMillisecond);

}  // namespace
