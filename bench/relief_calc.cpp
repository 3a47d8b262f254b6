// The matching relief valves list over a 500-row relief-valve table of API 520 valves.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_check.h"
#include "common/calc_outcome.h"
#include "devices/engine/relief_calc.h"
#include "gas/engine/gas_record.h"
#include "tables/engine/prop_tables.h"

namespace {

void BM_Match_Relief_500_Rows(benchmark::State& state) {
  auto& t = kx::Prop_Tables();
  t.relief.assign(1, kx::Relief_Record{});
  for (int i = 0; i < 500; ++i) {
    kx::Relief_Record r;
    r.code.Set_Plain("API " + std::to_string(i));
    r.equation = 13;
    r.valve_factor = 0.975f;
    r.orifice_area = 0.1f + 0.01f * static_cast<float>(i);
    r.ads_units.Set_Plain("Inches");
    r.max_inlet = r.max_set = 1000;
    r.min_set = 5;
    r.p_units.Set_Plain("Psi");
    r.display = 1;
    t.relief.push_back(r);
  }
  t.relief_count = static_cast<int>(t.relief.size()) - 1;
  t.relief_loaded = true;
  kx::Gas_Record gas;
  gas.Base_Pressure = 14.73f;
  gas.Base_Temperature = 519.67f;
  gas.Specific_Gravity = 0.6f;
  gas.Specific_Heat_Ratio = 1.3f;
  gas.Viscosity = 0.0000069f;
  gas.Patm_Method = 11;
  const kx::Relief_Conditions c{114.7f, 14.7f, 519.67f, 14.7f};
  for (auto _ : state) {
    const kx::Match_Result m = kx::Match_Relief_Valves(200000, c, gas);
    kx::bench::Expect(state, !m.matches.empty(), "no relief valve matched");
  }
}
BENCHMARK(BM_Match_Relief_500_Rows)->Unit(benchmark::kMillisecond);

}  // namespace
