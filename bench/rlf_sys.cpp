// The relief valve and piping system's flow-mode search: 100 ft of 4 in supply, one API 520
// valve of 0.503 in2 and 10 ft of 2 in stack at a 150 psig inlet.
#include <benchmark/benchmark.h>

#include "bench/bench_check.h"
#include "common/calc_outcome.h"
#include "common/globals.h"
#include "devices/engine/rlf_sys_calc.h"
#include "gas/engine/gas_record.h"
#include "tables/engine/prop_tables.h"

namespace {

struct No_Questions : kx::Calc_Dialogue {
  bool Ask(const kx::Msg_Request&) override { return true; }
  void Tell(const kx::Msg_Request&) override {}
};

void BM_Rlf_Sys_Flow_Mode(benchmark::State& state) {
  auto& t = kx::Prop_Tables();
  t.relief.assign(1, kx::Relief_Record{});
  kx::Relief_Record r;
  r.code.Set_Plain("API F");
  r.equation = 13;
  r.valve_factor = 0.975f;
  r.orifice_area = 0.503f;
  r.ads_units.Set_Plain("Inches");
  r.outlet_dia = 2;
  r.p_units.Set_Plain("Psi");
  r.display = 1;
  t.relief.push_back(r);
  t.relief_count = 1;
  t.relief_loaded = true;
  t.pipe.resize(1);
  for (auto [code, id] : {std::pair{"4 STD", 4.026f}, {"2 STD", 2.067f}}) {
    kx::Pipe_Record p;
    p.code.Set_Plain(code);
    p.id = id;
    p.od = id + 0.5f;
    p.roughness = 0.0018f;
    t.pipe.push_back(p);
  }
  t.pipe_count = 2;
  t.pipe_loaded = true;
  kx::Gas_Record gas;
  gas.Base_Pressure = 14.73f;
  gas.Base_Temperature = 519.67f;
  gas.Specific_Gravity = 0.6f;
  gas.Specific_Heat_Ratio = 1.3f;
  gas.Viscosity = 0.0000069f;
  gas.Heating_Value = 1000;
  gas.Gas_Prop_File_Name = "None";
  gas.Patm_Method = 11;
  kx::Calc_Snapshot s;
  s.decimals.assign(119, 3);
  s.solve_for = 5;
  s.Set(kx::Role::DAT_LST, 1, {.code = 4});
  s.Set(kx::Role::DAT_LST, 21, {.code = 4});
  s.Set(kx::Role::DAT_LST, 0, {.text = "1"});
  s.Set(kx::Role::DAT_LST, 6, {.code = 1});
  s.Set(kx::Role::COMP, 0, {.lines = {"P: 4 STD  L: 100 Feet"}});
  s.Set(kx::Role::COMP, 1, {.lines = {"P: 2 STD  L: 10 Feet"}});
  for (auto [dat, text] : {std::pair{0, "100"}, {1, "100"}, {2, "150"}, {3, "14.7"}, {4, "60"}, {7, "100"},
                           {8, "0"}, {9, "0"}, {10, "0"}, {12, "150"}, {22, "500"}, {102, "0.503"}})
    s.Set_Text(kx::Role::DAT, dat, text);
  for (auto [list, text] : {std::pair{0, "Percent"}, {2, "Psi"}, {3, "Psi (Abs)"}, {4, "Fahrenheit"},
                            {5, "Cfh"}, {101, "Ft/sec"}, {102, "Inches sq"}})
    s.Set_Text(kx::Role::UNIT_LST, list, text);
  No_Questions dialogue;
  for (auto _ : state) {
    const kx::Rlf_Sys_Run out = kx::Run_Rlf_Sys(s, gas, dialogue);
    kx::bench::Expect(state, out.Done() && !out.no_solution, "the relief system: " + out.message);
  }
}
BENCHMARK(BM_Rlf_Sys_Flow_Mode)->Unit(benchmark::kMillisecond);

}  // namespace
