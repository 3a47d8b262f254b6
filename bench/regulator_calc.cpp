// The regulator calculators: a capacity table sweep through an equation model, its file
// written, of 100 x 100 points and of about the most points a sweep may have (316 x 316), and the
// matching regulators list over a 500-row regulator table; and the capacity table screen's
// shipped sample over the shipped tables (to be within 30 ms on one core).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <tuple>

#include "bench/bench_check.h"
#include "common/calc_outcome.h"
#include "common/globals.h"
#include "devices/engine/regulator_calc.h"
#include "gas/engine/gas_record.h"
#include "tables/engine/prop_tables.h"
#include "tests/stations/dual_relief_sample.h"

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

// "Capacity Table Of A Two Inch District Regulator": EXAMPLE REG 2IN (31.4) controlling, 1000
// Cfh, inlets of 45 to 50 psig by 1 psi into outlets of 30 to 40 psig by 5 psi at 60 F at sea
// level, the gas of a new install's base conditions: 18 points, each written.
void BM_Sample_Capacity_Table(benchmark::State& state) {
  kx::test::Shipped_Tables tables;
  const int row = kx::Find_Device_Index(kx::Table_Kind::Regulator, "EXAMPLE REG 2IN");
  if (!tables.Loaded() || row < 1) {
    state.SkipWithError("the shipped tables did not load");
    return;
  }
  using namespace kx::reg;
  kx::Calc_Snapshot s;
  s.decimals.assign(107, 3);
  for (const auto& [role, index, text] : std::initializer_list<std::tuple<kx::Role, int, const char*>>{
           {kx::Role::DAT_LST, Regulator, "EXAMPLE REG 2IN"},
           {kx::Role::DAT, Required_Factor, "31.4"},
           {kx::Role::UNIT_LST, Flow, "Cfh"},
           {kx::Role::DAT, Flow, "1000"},
           {kx::Role::UNIT_LST, Inlet_Pressure, "Psi"},
           {kx::Role::DAT, Inlet_Pressure, "45"},
           {kx::Role::DAT, Max_Inlet_Pressure, "50"},
           {kx::Role::DAT, Inlet_Increment, "1"},
           {kx::Role::UNIT_LST, Outlet_Pressure, "Psi"},
           {kx::Role::DAT, Set_Pressure, "40"},
           {kx::Role::DAT, Outlet_Pressure, "30"},
           {kx::Role::DAT, Max_Outlet_Pressure, "40"},
           {kx::Role::DAT, Outlet_Increment, "5"},
           {kx::Role::UNIT_LST, Temperature, "Fahrenheit"},
           {kx::Role::DAT, Temperature, "60"},
           {kx::Role::UNIT_LST, Elevation, "Feet"},
           {kx::Role::DAT, Elevation, "0"},
           {kx::Role::UNIT_LST, Velocity, "Ft/sec"}})
    s.Set_Text(role, index, text);
  kx::Reg_Choices c;
  c.row = row;
  kx::Gas_Record gas = kx::test::Sample_Gas();
  gas.Specific_Gravity = 0.58f;
  Quiet quiet;
  const std::string path = (std::filesystem::temp_directory_path() / "bench_calc_reg_cap_sample.csv").string();
  for (auto _ : state) {
    const kx::Sweep_Run run = kx::Run_Reg_Sweep(s, c, gas, quiet, path);
    kx::bench::Expect(state, run.Done() && run.lines == 18, run.message + " " + std::to_string(run.lines) + " points");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_Sample_Capacity_Table)->Unit(benchmark::kMillisecond);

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
