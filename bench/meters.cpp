// The differential-pressure meter equations solving flow, differential and bore (cone
// diameter) on a 4-inch run, as the orifice and cone meter screens call them. AGA 3 and the
// cone meter take entered compressibility factors; ISO 5167 needs an AGA 8 method and reads
// its gas-property file at both states.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_check.h"
#include "bench/bench_gases.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/cone_meter.h"
#include "meters/engine/orifice.h"

namespace {

// A benchmark's questions take their default answers unseen, as with no messenger set.
kx::Calc_Dialogue& kx_boxes() {
  static kx::Messenger_Dialogue boxes;
  return boxes;
}

const std::string Selectors[] = {"Q", "DP", "ORF"};

kx::Gas_Record Gas(std::int16_t method, std::int16_t real_gas) {
  kx::Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Specific_Gravity = 0.581f;
  g.Real_Gas_Flag = real_gas;
  g.Viscosity = 0.0000069f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Gas_Prop_File_Name = "None";
  g.ZF_Method = method;
  return g;
}

// The Gulf Coast gas of AGA Report No. 8.
const std::string& Gas_File() { return kx::bench::Gulf_Coast_Gas_File(); }

kx::Orifice_Inputs Orifice_Run(std::int16_t method) {
  kx::Orifice_Inputs in;
  in.D = 4.026f;
  in.d = 2.0f;
  in.hw = 100;
  in.P = 500;
  in.Tf = 519.67f;
  in.Patm = 14.7f;
  in.Gas = Gas(method, 1);
  in.Gas.Gas_Prop_File_Name = method == kx::ZF_Entered ? "None" : Gas_File();
  in.Zb = 0.998f;
  in.Zf = 0.92f;
  in.Tr_Orifice = in.Tr_Tube = 527.67f;
  in.Alpha_Orifice = 0.00000925f;
  in.Alpha_Tube = 0.0000062f;
  return in;
}

template <kx::Orifice_Outcome (*Eq)(const kx::Orifice_Inputs&, kx::Calc_Dialogue&)>
void BM_Orifice(benchmark::State& state, std::int16_t method) {
  kx::Orifice_Inputs in = Orifice_Run(method);
  in.Solve_For = Selectors[0];
  in.Q = Eq(in, kx_boxes()).Q;  // the flow of the run, for the other two solutions
  in.Solve_For = Selectors[state.range(0)];
  for (auto _ : state) {
    kx::Orifice_Outcome out = Eq(in, kx_boxes());
    kx::bench::Expect(state, out.Status == kx::Meter_Status::Completed && out.Q > 0 && out.d > 0 && out.hw > 0,
                      "the orifice did not solve " + in.Solve_For);
  }
  state.SetLabel(in.Solve_For);
}

void BM_Eq_AGA3_92(benchmark::State& state) { BM_Orifice<kx::Eq_AGA3_92>(state, kx::ZF_Entered); }
BENCHMARK(BM_Eq_AGA3_92)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_Eq_ISO_5167(benchmark::State& state) { BM_Orifice<kx::Eq_ISO_5167>(state, kx::ZF_AGA8_Detail); }
BENCHMARK(BM_Eq_ISO_5167)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_Eq_McCrometer(benchmark::State& state) {
  kx::Cone_Inputs in;
  in.Method = kx::Cone_V_Cone;
  in.D = 4.026f;
  in.d = 3.0f;
  in.DP = 1.8f;
  in.Pf = 200;
  in.Tf = in.Tr_Cone = in.Tr_Tube = 519.67f;
  in.Patm = 14.7f;
  in.Gas = Gas(kx::ZF_Entered, 0);
  in.Zb = 0.998f;
  in.Zf = 0.97f;
  in.Cd = 0.8f;
  in.Solve_For = kx::Cone_Solve_Flow;
  in.Q = kx::Eq_McCrometer(in, kx_boxes()).Q;
  in.Solve_For = static_cast<int>(state.range(0));
  for (auto _ : state) {
    kx::Cone_Outcome out = kx::Eq_McCrometer(in, kx_boxes());
    kx::bench::Expect(state, out.Status == kx::Meter_Status::Completed && out.Q > 0 && out.d > 0 && out.DP > 0,
                      "the cone meter did not solve");
  }
  state.SetLabel(Selectors[3 - in.Solve_For]);
}
BENCHMARK(BM_Eq_McCrometer)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
