// Compressibility by each method on a pipeline gas at 1000 psia and 60 F, through its
// gas-property file as the screens call it, the AGA 10 speed of sound and properties with the
// values of its text, the detail method's evaluations at a density and its cost for a new
// composition.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/bench_check.h"
#include "bench/bench_gases.h"
#include "common/calc_file_io.h"
#include "gas/engine/aga10.h"
#include "gas/engine/aga8_detail.h"
#include "gas/engine/calc_zf.h"

namespace {

// A compressibility a pipeline gas at 1000 psia and 60 F can have (a method's failure codes are
// none).
bool Pipeline_Z(double z) { return z > 0.7 && z <= 1; }

// A benchmark's questions take their default answers unseen, as with no messenger set.
kx::Calc_Dialogue& kx_boxes() {
  static kx::Messenger_Dialogue boxes;
  return boxes;
}

// The Amarillo gas of AGA Report No. 8.
const std::string& Gas_File() { return kx::bench::Amarillo_Gas_File(); }

void BM_Calc_ZF(benchmark::State& state) {
  auto method = static_cast<std::int16_t>(state.range(0));
  // The NX-19 methane-gravity method is for gases of a gravity of 0.75 and more: a rich gas of
  // 12 % ethane and 8 % propane.
  static const std::string rich = kx::bench::Write_Gas_File(
      "kx_bench_rich.prp", {74, 1, 1, 12, 8, 1.5f, 1.5f, 0.5f, 0.3f, 0.2f}, 1300, 0.0105f, 0.767f);
  const std::string& file = method == kx::ZF_NX19_Methane_Gravity ? rich : Gas_File();
  for (auto _ : state) {
    float sg = 0.605f, density = 0;
    std::int16_t flag = 0;
    // The simple GPA variant is meant for near-atmospheric states and would ask first.
    float patm = method == kx::ZF_GPA2172_Simple ? 0.0f : 14.7f;
    float z = kx::Calc_ZF(method, 1000, patm, 14.73f, 519.67f, sg, 519.67f, file, density, flag, 1, kx_boxes());
    kx::bench::Expect(state, Pipeline_Z(z), [z] { return "Z " + std::to_string(z); });
  }
  state.SetLabel(std::to_string(method));
}
BENCHMARK(BM_Calc_ZF)->DenseRange(1, 10)->Arg(12)->Arg(13);

// The detail method through the dispatch at a new pressure every call, stepping upward as a
// solver steps a line (a thousand steps of 0.01 psi, then from the start again), and in steps
// ten times as large, which the slope from the last state cannot take.
void BM_Calc_ZF_Stepping(benchmark::State& state) {
  const float step_psi = 0.01f * static_cast<float>(state.range(0));
  int step = 0;
  for (auto _ : state) {
    float sg = 0.605f, density = 0;
    std::int16_t flag = 0;
    const float p = 1000.0f + step_psi * static_cast<float>(step);
    step = (step + 1) % 1000;
    float z = kx::Calc_ZF(kx::ZF_AGA8_Detail, p, 14.7f, 14.73f, 519.67f, sg, 519.67f, Gas_File(), density, flag, 1,
                          kx_boxes());
    kx::bench::Expect(state, Pipeline_Z(z), [z] { return "Z " + std::to_string(z); });
  }
}
BENCHMARK(BM_Calc_ZF_Stepping)->ArgName("hundredths_psi")->Arg(1)->Arg(10);

void BM_Calc_AGA10(benchmark::State& state) {
  kx::Gas_Record rec;
  rec.Base_Pressure = 14.73f;
  rec.Base_Temperature = 519.67f;
  rec.Specific_Gravity = 0.605f;
  rec.Gas_Prop_File_Name = Gas_File();
  rec.ZF_Method = kx::ZF_AGA8_Detail;
  int step = 0;
  for (auto _ : state) {
    float Z = 0;
    std::string text;
    // A new state every call, so that no density is left from the call before.
    const float p = 1000.0f + 0.01f * static_cast<float>(step);
    step = (step + 1) % 1000;
    double w = kx::Calc_AGA10(p, 519.67f, Z, 14.7f, rec, text, kx_boxes());
    kx::bench::Expect(state, w > 1000 && w < 2000 && Pipeline_Z(Z) && !text.empty(),
                      [w] { return "the speed of sound " + std::to_string(w) + " ft/s"; });
  }
}
BENCHMARK(BM_Calc_AGA10)->Unit(benchmark::kMicrosecond);

// The speed of sound's detail text's values written in full, each a little off the last call's,
// as a run stepping the pressure writes them.
void BM_Format_Detail_Values(benchmark::State& state) {
  const double values[] = {3.14159265358979, -1.2345678901234E-03, 2.7182818284590E-05, -0.0216549873210,
                           2.34567890123456, 1.78901234567891,   1.31122334455667,    1.29876543210987,
                           0.866543219876543};
  char out[kx::Number_Text_Max];
  int step = 0;
  for (auto _ : state) {
    const double f = 1 + 1E-09 * step;
    step = (step + 1) % 1000;
    std::size_t n = 0;
    for (double v : values) n += kx::Format_Number_To(out, v * f, kx::Num_Kind::Double, true);
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_Format_Detail_Values);

// Every property and the Joule-Thomson coefficient, as the thermodynamic-properties screen
// asks for them.
void BM_Calc_Therm_Props(benchmark::State& state) {
  kx::Gas_Record rec;
  rec.Gas_Prop_File_Name = Gas_File();
  for (auto _ : state) {
    float H = 0, S = 0, Cv = 0, Cp = 0, JT = 0;
    std::string props, summary;
    float r = kx::Calc_Therm_Props(1, 99, 1000, 519.67f, 0.87f, 1, 3.3f, 14.7f, rec, H, S, Cv, Cp, JT, props, summary, kx_boxes());
    kx::bench::Expect(state, std::isfinite(r) && Cp > Cv && Cv > 0 && std::isfinite(H + S + JT) && !props.empty(),
                      [r] { return "the properties: " + std::to_string(r); });
  }
}
BENCHMARK(BM_Calc_Therm_Props)->Unit(benchmark::kMicrosecond);

// The Amarillo gas of AGA Report No. 8 as the detail method's fractions, its mixture built.
std::shared_ptr<const kx::AGA8_Mixture> Amarillo_Mixture() {
  kx::AGA8_Fractions x{};
  const double v[] = {0, 0.906724, 0.031284, 0.004676, 0.045279, 0.00828, 0, 0, 0, 0, 0,
                      0.001037, 0.001563, 0.000321, 0.000443, 0.000393};
  for (int i = 1; i <= 15; ++i) x[i] = v[i];
  return kx::AGA8_Mixture_Of(x);
}

// The density solve alone, for comparison with the whole call.
void BM_AGA8_Density(benchmark::State& state) {
  auto mix = Amarillo_Mixture();
  int step = 0;
  for (auto _ : state) {
    kx::AGA8_Temp_Terms tt = kx::Make_AGA8_Temp_Terms(*mix, 288.7056);
    double d = 0;
    const double p = 6.894757 + 1E-04 * step;  // a new state every call
    step = (step + 1) % 1000;
    kx::bench::Expect(state, kx::Calc_AGA8_Density(*mix, tt, p, d) && d > 0,
                      [] { return std::string("the density did not settle"); });
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_AGA8_Density);

// One evaluation at a density of pipeline gas (about 1000 psia at 60 F) with every derivative
// and integral, as the speed of sound and the properties take it once their density is found,
// and Z and its slope alone, as the density search takes them at every step.
void BM_AGA8_At_Density(benchmark::State& state) {
  auto mix = Amarillo_Mixture();
  const kx::AGA8_Temp_Terms tt = kx::Make_AGA8_Temp_Terms(*mix, 288.7056);
  int step = 0;
  for (auto _ : state) {
    kx::AGA8_Density_Values dv;
    kx::AGA8_Density_Integrals in;
    kx::Calc_AGA8_At_Density(*mix, tt, 3.0 + 1E-04 * step, dv, in);
    step = (step + 1) % 1000;
    kx::bench::Expect(state, Pipeline_Z(dv.Z) && std::isfinite(dv.d2Z_dT2 + in.d2Z_dT2),
                      [&dv] { return "Z " + std::to_string(dv.Z); });
  }
}
BENCHMARK(BM_AGA8_At_Density);

void BM_AGA8_Z_At_Density(benchmark::State& state) {
  auto mix = Amarillo_Mixture();
  const kx::AGA8_Temp_Terms tt = kx::Make_AGA8_Temp_Terms(*mix, 288.7056);
  int step = 0;
  for (auto _ : state) {
    const double z = kx::Calc_AGA8_Z_At_Density(*mix, tt, 3.0 + 1E-04 * step);
    step = (step + 1) % 1000;
    kx::bench::Expect(state, Pipeline_Z(z), [z] { return "Z " + std::to_string(z); });
  }
}
BENCHMARK(BM_AGA8_Z_At_Density);


// Z by the detail method for one gas (its mixture kept from the first call) at a new pressure
// every call, as a solver steps a line, and for a new composition every call (the mixture
// built anew) of 2, 11 or 21 components: building a mixture should cost no more than the Z.
// The components a gas of n holds, in turn: methane and the 20 others of the method.
constexpr int Detail_Components[] = {kx::EC_Methane, kx::EC_Ethane,   kx::EC_Nitrogen, kx::EC_CO2,
                                     kx::EC_Propane, kx::EC_IButane,  kx::EC_NButane,  kx::EC_IPentane,
                                     kx::EC_NPentane, kx::EC_Hexane,  kx::EC_Heptane,  kx::EC_Octane,
                                     kx::EC_Nonane,  kx::EC_Decane,   kx::EC_Hydrogen, kx::EC_Oxygen,
                                     kx::EC_CO,      kx::EC_Water,    kx::EC_H2S,      kx::EC_Helium,
                                     kx::EC_Argon};

// A pipeline gas of n components in per cent: 0.2 % of each but methane and ethane, 4 % ethane.
std::array<float, 24> Gas_Of(int n) {
  std::array<float, 24> c{};
  float rest = 100;
  for (int i = 1; i < n; ++i) {
    c[Detail_Components[i]] = i == 1 ? 4.0f : 0.2f;
    rest -= c[Detail_Components[i]];
  }
  c[kx::EC_Methane] = rest;
  return c;
}

// The Amarillo gas of AGA Report No. 8.
std::array<float, 24> Amarillo_Composition() {
  std::array<float, 24> c{};
  c[kx::EC_Methane] = 90.6724f;
  c[kx::EC_Nitrogen] = 3.1284f;
  c[kx::EC_CO2] = 0.4676f;
  c[kx::EC_Ethane] = 4.5279f;
  c[kx::EC_Propane] = 0.828f;
  c[kx::EC_IButane] = 0.1037f;
  c[kx::EC_NButane] = 0.1563f;
  c[kx::EC_IPentane] = 0.0321f;
  c[kx::EC_NPentane] = 0.0443f;
  c[kx::EC_Hexane] = 0.0393f;
  return c;
}

void BM_AGA8_Z_One_Gas(benchmark::State& state) {
  auto c = Amarillo_Composition();
  int step = 0;
  for (auto _ : state) {
    const float p = 1000.0f + 0.01f * static_cast<float>(step);
    step = (step + 1) % 1000;
    float density = 0;
    const double z = kx::Calc_AGA8_Detail_Composition(p, 519.67f, c.data(), density, 1, kx_boxes());
    kx::bench::Expect(state, Pipeline_Z(z), [z] { return "Z " + std::to_string(z); });
  }
}
BENCHMARK(BM_AGA8_Z_One_Gas);

// The same state asked again, as the properties of a state ask for its density: the density
// found last is taken as it is.
void BM_AGA8_Z_Same_State(benchmark::State& state) {
  auto c = Amarillo_Composition();
  for (auto _ : state) {
    float density = 0;
    const double z = kx::Calc_AGA8_Detail_Composition(1000, 519.67f, c.data(), density, 1, kx_boxes());
    kx::bench::Expect(state, Pipeline_Z(z), [z] { return "Z " + std::to_string(z); });
  }
}
BENCHMARK(BM_AGA8_Z_Same_State);

void BM_AGA8_Z_New_Composition(benchmark::State& state) {
  auto c = Gas_Of(static_cast<int>(state.range(0)));
  const float methane = c[kx::EC_Methane];
  int step = 0;
  for (auto _ : state) {
    // A thousand compositions in turn, far more than the mixtures kept.
    c[kx::EC_Methane] = methane - 1E-04f * static_cast<float>(step);
    step = (step + 1) % 1000;
    float density = 0;
    const double z = kx::Calc_AGA8_Detail_Composition(1000, 519.67f, c.data(), density, 1, kx_boxes());
    kx::bench::Expect(state, Pipeline_Z(z), [z] { return "Z " + std::to_string(z); });
  }
}
BENCHMARK(BM_AGA8_Z_New_Composition)->ArgName("components")->Arg(2)->Arg(11)->Arg(21);

}  // namespace
