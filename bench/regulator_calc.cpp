// The regulator calculators: a capacity table sweep through an equation model, its file
// written, of 100 x 100 points and of about the most points a sweep may have (316 x 316), and the
// matching regulators list over a 500-row regulator table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_check.h"
#include "common/calc_outcome.h"
#include "common/globals.h"
#include "devices/engine/regulator_calc.h"
#include "gas/engine/gas_record.h"
#include "tables/engine/prop_tables.h"

namespace {

struct Quiet : kx::Calc_Dialogue {
  bool Ask(const kx::Msg_Request&) override { return false; }
  void Tell(const kx::Msg_Request&) override {}
};

kx::Gas_Record Gas() {
  kx::Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Viscosity = 0.0000069f;
  g.Patm_Method = 11;
  return g;
}

void Table_Of(int rows) {
  auto& t = kx::Prop_Tables();
  t.regulator.assign(1, kx::Reg_Record{});
  for (int i = 0; i < rows; ++i) {
    kx::Reg_Record r;
    r.code.Set_Plain("AMERICAN " + std::to_string(i));
    r.control_eq = r.failed_eq = 4;
    r.valve_factor = 50.0f + static_cast<float>(i);
    r.max_inlet = 1000;
    r.max_control = 1000;
    r.p_units.Set_Plain("Psi");
    r.display = 1;
    t.regulator.push_back(r);
  }
  t.regulator.push_back(kx::Reg_Record{});
  t.reg_count = static_cast<int>(t.regulator.size()) - 1;
  t.reg_loaded = true;
}

// A sweep of state.range(0) inlet by state.range(0) outlet pressures, every point computed
// (each inlet above each outlet).
void BM_Sweep(benchmark::State& state) {
  const std::string n = std::to_string(state.range(0));
  Table_Of(1);
  kx::Calc_Snapshot s;
  s.decimals.assign(107, 3);
  auto text = [&](kx::Role r, int i, const char* t) { s.Set_Text(r, i, t); };
  text(kx::Role::DAT_LST, 0, "AMERICAN 0");
  text(kx::Role::DAT, 1, "100");
  text(kx::Role::DAT, 2, "1000");
  text(kx::Role::UNIT_LST, 2, "Cfh");
  const std::string p1_min = std::to_string(state.range(0) + 1), p1_max = std::to_string(2 * state.range(0));
  text(kx::Role::DAT, 3, p1_min.c_str());
  text(kx::Role::DAT, 0, p1_max.c_str());
  text(kx::Role::DAT, 8, "1");
  text(kx::Role::UNIT_LST, 3, "Psi");
  text(kx::Role::DAT, 4, "1");
  text(kx::Role::DAT, 9, n.c_str());
  text(kx::Role::DAT, 10, "1");
  text(kx::Role::UNIT_LST, 4, "Psi");
  text(kx::Role::DAT, 5, "60");
  text(kx::Role::UNIT_LST, 5, "Fahrenheit");
  text(kx::Role::DAT, 6, "14.7");
  text(kx::Role::UNIT_LST, 6, "Psi (Abs)");
  text(kx::Role::UNIT_LST, 105, "Ft/sec");
  kx::Reg_Choices c;
  c.row = 1;
  Quiet quiet;
  const std::string path = (std::filesystem::temp_directory_path() / "bench_calc_reg_cap.csv").string();
  const kx::Gas_Record gas = Gas();
  for (auto _ : state) {
    const kx::Sweep_Run run = kx::Run_Reg_Sweep(s, c, gas, quiet, path);
    // Every point computed and written.
    kx::bench::Expect(state, run.Done() && run.lines == state.range(0) * state.range(0),
                      run.message + " " + std::to_string(run.lines) + " points");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_Sweep)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond);

void BM_Match_500_Rows(benchmark::State& state) {
  Table_Of(500);
  const kx::Gas_Record gas = Gas();
  const kx::Reg_Conditions c{100, 50, 519.67f, 14.7f};
  for (auto _ : state) {
    const kx::Match_Result m = kx::Match_Regulators(4000, c, gas);
    kx::bench::Expect(state, !m.matches.empty(), "no regulator matched");
  }
}
BENCHMARK(BM_Match_500_Rows)->Unit(benchmark::kMillisecond);

}  // namespace
