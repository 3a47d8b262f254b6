// The regulator and dual relief-valve station through the real solvers on the test station of
// tests/stations/dual_relief_fixture.h: a failed-regulator run (search A with two branch
// searches at every inner trial, then searches B and C), one branch search, and a normal run;
// and on the shipped sample over the shipped tables: its failed mode, the same with a supply of
// 2,872 psig, and the dearest failed stations the tests' generator finds (no stack 2, a least
// flow of 15.8 Cfh, the sonic preference off, with the sample's set pressures: the generator
// had them crossed, which is now refused on relief valve 1's set pressure; relief valve 2 set
// at 60 psig with an area of 0.110 sq m and 169,101 Cfh out; the supply in MPa without its
// piping, its pressures crossed with the set pressures, whose cooling takes the gas out of the
// methods' range; a supply of 120 atm with 770,122 Cfh out), each to be within
// 0.3 s on one core.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "gas/engine/calc_zf.h"
#include "stations/engine/dual_relief_calc.h"
#include "tests/stations/dual_relief_fixture.h"
#include "tests/stations/dual_relief_sample.h"

namespace {

struct Quiet : kx::Calc_Dialogue {
  bool Ask(const kx::Msg_Request&) override { return true; }
  void Tell(const kx::Msg_Request&) override {}
};

void Run_Mode(benchmark::State& state, int style) {
  kx::test::Dual_Tables tables;
  const kx::Calc_Snapshot snapshot = kx::test::Dual_Snapshot(style);
  const kx::Gas_Record gas = kx::test::Station_Gas();
  Quiet quiet;
  for (auto _ : state) {
    const kx::Station_Run run = kx::Run_Dual_Relief(snapshot, gas, quiet);
    if (!run.Done()) state.SkipWithError(run.message.c_str());
    benchmark::DoNotOptimize(run.results.data());
  }
}

void BM_Dual_Relief_Failed_Regulator(benchmark::State& state) { Run_Mode(state, 1); }
void BM_Dual_Relief_Normal(benchmark::State& state) { Run_Mode(state, 0); }

// One valve of the fixture's relief valve behind a 5 ft branch into a 10 ft stack, with 30 psig
// at its tee.
void BM_Dual_Relief_Branch_Search(benchmark::State& state) {
  kx::test::Dual_Tables tables;
  const kx::Gas_Record gas = kx::test::Station_Gas();
  const kx::dual::Branch_Site site{gas, 14.7f, 0, true};
  kx::dual::Relief_Branch b;
  b.row = 1;
  b.factor = 0.975f;
  b.min_diff = 2;
  b.outlet_dia = 3.068f;
  b.eq = b.stack_eq = 1;
  b.e = b.stack_e = 1;
  b.r = b.stack_r = 0.0018f;
  b.d1 = 2.275f;
  b.l1 = 5;
  b.stack_d = 4.25f;
  b.stack_l = 10;
  for (auto _ : state) {
    kx::dual::Branch_Flow out;
    const int result = kx::dual::Calc_RVQ(site, b, 9999999999.0, 30, 520, out);
    if (result != 1) state.SkipWithError("the branch search did not settle");
    benchmark::DoNotOptimize(out.q);
  }
}

// The shipped sample in the operating mode `style`, changed by `change`, with the sonic
// preference as given: calculated, or refused with `refusal` when one is given.
void Run_Sample(benchmark::State& state, int style, bool sonic, const std::function<void(kx::Calc_Snapshot&)>& change,
                const std::string& refusal = "", int patm_method = 3) {
  kx::test::Shipped_Tables tables;
  if (!tables.Loaded()) {
    state.SkipWithError("the shipped tables did not load");
    return;
  }
  kx::Calc_Snapshot snapshot = kx::test::Sample_Snapshot(style);
  snapshot.switches.sonic_limit = sonic;
  change(snapshot);
  // The gas the screen opens the sample with in a new install: the gravity and heating value
  // of its Gulf Coast Gas.prp, the compressibility by AGA 8 detail.
  kx::Gas_Record gas = kx::test::Sample_Gas();
  gas.Specific_Gravity = 0.58f;
  gas.Heating_Value = 1036.1f;
  gas.ZF_Method = kx::ZF_AGA8_Detail;
  gas.Patm_Method = static_cast<std::int16_t>(patm_method);
  Quiet quiet;
  for (auto _ : state) {
    const kx::Station_Run run = kx::Run_Dual_Relief(snapshot, gas, quiet);
    if (refusal.empty() ? !run.Done() : run.message != refusal) state.SkipWithError(run.message.c_str());
    benchmark::DoNotOptimize(run.results.data());
  }
}

void Set(kx::Calc_Snapshot& s, int dat, const char* text) { s.Set_Text(kx::Role::DAT, dat, text); }

void BM_Dual_Relief_Sample_Failed(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot&) {});
}
void BM_Dual_Relief_Sample_High_Supply(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot& s) {
    Set(s, 2, "2872");
    Set(s, 12, "3000");
  });
}
void BM_Dual_Relief_Sample_Dearest(benchmark::State& state) {
  Run_Sample(state, 1, false, [](kx::Calc_Snapshot& s) {
    s.controls[{kx::Role::COMP, 5}].lines.clear();
    Set(s, 7, "15.7579");
    Set(s, 12, "14915.2");
    Set(s, 5, "0.71607");
  });
}
void BM_Dual_Relief_Sample_Huge_Valve_2(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot& s) {
    const std::string set = s.Text(kx::Role::DAT, 9);
    Set(s, 9, s.Text(kx::Role::DAT, 33).c_str());
    Set(s, 33, set.c_str());
    Set(s, 7, "169101");
    Set(s, 24, "169101");
    s.Set_Text(kx::Role::UNIT_LST, 148, "Metres sq");
  }, "Error Calculating Relief Valve Values...");
}
void BM_Dual_Relief_Sample_Mpa_Supply(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot& s) {
    s.Set_Text(kx::Role::UNIT_LST, 2, "MPa");
    s.controls[{kx::Role::COMP, 0}].lines.clear();
    const std::string set = s.Text(kx::Role::DAT, 9), least = s.Text(kx::Role::DAT, 1);
    Set(s, 9, s.Text(kx::Role::DAT, 2).c_str());
    Set(s, 2, set.c_str());
    Set(s, 1, s.Text(kx::Role::DAT, 33).c_str());
    Set(s, 33, least.c_str());
  }, "The Temperature Value Is Outside The Limits Of The Calculation Method...");
}
void BM_Dual_Relief_Sample_Atm_Supply(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot& s) {
    s.Set_Text(kx::Role::UNIT_LST, 2, "atm");
    Set(s, 7, "770122");
    Set(s, 24, "770122");
  });
}
// The dearest of 300 seeds of ten changes each (0.165 s on a loaded core): a supply of some
// 5,280 psig typed in inches of mercury, relief valve 2 set where the regulator was, the
// efficiencies in percent and a demand of 298,575 Cfh, refused as the gas its failed regulator
// cools beyond the gas methods.
void BM_Dual_Relief_Sample_Inches_Hg_Supply(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot& s) {
    s.Set_Text(kx::Role::UNIT_LST, 2, "Inches Hg");
    for (auto [dat, text] : {std::pair{2, "10746.5"}, {1, "8955.43"}, {12, "13433.2"}, {13, "18530.1"}, {14, "5373.26"}})
      Set(s, dat, text);
    const std::string set = s.Text(kx::Role::DAT, 33);
    Set(s, 33, s.Text(kx::Role::DAT, 6).c_str());
    Set(s, 6, set.c_str());
    s.Set_Text(kx::Role::UNIT_LST, 0, "Percent - %");
    for (int dat : {0, 8, 5}) Set(s, dat, "100");
    s.Set_Text(kx::Role::UNIT_LST, 33, "Feet H2O");
    Set(s, 7, "298575");
    Set(s, 24, "298575");
  }, "The Temperature Value Is Outside The Limits Of The Calculation Method...");
}
// The failed regulator of the sample on a site 2,000 m up, where the generated stations ran
// their longest (the stepped searches of the relief valves ask their capacity thousands of
// times of one gas).
void BM_Dual_Relief_Sample_Failed_At_2000_m(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot& s) {
    s.Set_Text(kx::Role::UNIT_LST, 3, "Metres");
    Set(s, 3, "2000");
  });
}
// A failed regulator that had taken 0.45 s: a supply of 9,191.75 psig set down to 2,140.41,
// relief valves set at 2,293.28 and 2,924.95 psig, an intermediate MAOP of 60 psig with the
// first intermediate piping empty, one part of stack 2, twelve outlet parts of 0.1 ft, 82.4 F
// at an entered 13.0352 psia, refused as the gas relief valve 1 blows down cooled beyond the gas
// methods: within 0.1 s on one core.
void BM_Dual_Relief_Sample_Far_Above_Its_Valves(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot& s) {
    for (auto [dat, text] : {std::pair{2, "9191.75"}, {6, "2140.41"}, {9, "2293.28"}, {33, "2924.95"}, {13, "60"},
                             {4, "82.4"}})
      Set(s, dat, text);
    s.Set_Text(kx::Role::UNIT_LST, 3, "Psia");
    Set(s, 3, "13.0352");
    s.controls[{kx::Role::COMP, 1}].lines.clear();
    s.controls[{kx::Role::COMP, 3}].lines.assign(12, kx::test::Pipe_Line("2 STL STD", 0.1));
  }, "The Temperature Value Is Outside The Limits Of The Calculation Method...", 11);
}
// The dearest two of sixty seeds of ten changes each, both within 0.1 s on one core: relief
// valve 2 set where the regulator was with the regulator set at 149.942 typed over in feet of
// water under a supply of 1,188.29 psig; and the efficiencies in percent, a 1/2 inch stack 2, an
// intermediate 2 of 0 ft, 0.73 F and a flow of 143,445 Ccf/mo under 7,947.51 psig, refused as
// the gas its failed regulator cools beyond the gas methods.
void BM_Dual_Relief_Sample_Set_In_Feet_Of_Water(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot& s) {
    const std::string set = s.Text(kx::Role::DAT, 6);
    Set(s, 6, s.Text(kx::Role::DAT, 33).c_str());
    Set(s, 33, set.c_str());
    Set(s, 2, "1188.29");
    s.Set_Text(kx::Role::UNIT_LST, 6, "Feet H2O");
    Set(s, 6, "149.942");
  });
}
void BM_Dual_Relief_Sample_Half_Inch_Stack_2(benchmark::State& state) {
  Run_Sample(state, 1, true, [](kx::Calc_Snapshot& s) {
    s.Set_Text(kx::Role::UNIT_LST, 0, "%");
    for (int dat : {0, 8, 5}) Set(s, dat, "100");
    s.controls[{kx::Role::COMP, 5}].lines = {"P: 1/2 STL STD  L: 50 Feet"};
    Set(s, 7, "143445");
    Set(s, 24, "143445");
    Set(s, 2, "7947.51");
    Set(s, 4, "0.725278");
    s.Set_Text(kx::Role::UNIT_LST, 7, "Ccf/mo");
    s.controls[{kx::Role::COMP, 4}].lines = {"P: 2 STL STD  L: 0 Feet"};
  }, "The Temperature Value Is Outside The Limits Of The Calculation Method...");
}
void BM_Dual_Relief_Sample_Normal(benchmark::State& state) {
  Run_Sample(state, 0, true, [](kx::Calc_Snapshot&) {});
}

BENCHMARK(BM_Dual_Relief_Failed_Regulator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Failed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_High_Supply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Dearest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Huge_Valve_2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Mpa_Supply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Atm_Supply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Inches_Hg_Supply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Failed_At_2000_m)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Set_In_Feet_Of_Water)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Half_Inch_Stack_2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Far_Above_Its_Valves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Sample_Normal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dual_Relief_Branch_Search)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dual_Relief_Normal)->Unit(benchmark::kMillisecond);

}  // namespace
