// AGA 8 detail characterization against AGA Report No. 8 Part 1 (2017), example gases
// (compressibility table) and the 21-component test gas at 400 K and 50 MPa.
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "gas/engine/aga8_detail.h"
#include "gas/engine/calc_zf.h"
#include "gas_test_support.h"
#include "tests/support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

using test::AGA8_Example_Gas;
using test::Psia_Of_MPa;
using test::Rankine_Of_K;

TEST(AGA8Detail, FiveExampleGasesOfTheReport) {
  struct Row {
    double T, P;
    double Z[5];
  } rows[] = {
      {273.15, 0.101325, {0.997412, 0.997308, 0.996787, 0.997675, 0.997214}},
      {273.15, 6, {0.847589, 0.840933, 0.803397, 0.866943, 0.834033}},
      {273.15, 12, {0.734037, 0.723739, 0.657514, 0.774260, 0.709585}},
      {293.15, 6, {0.885078, 0.880119, 0.852050, 0.900309, 0.875026}},
      {293.15, 12, {0.802268, 0.794318, 0.743111, 0.833366, 0.783867}},
      {313.15, 6, {0.912380, 0.908558, 0.886634, 0.924793, 0.904631}},
      {313.15, 12, {0.851843, 0.845670, 0.805678, 0.876739, 0.837684}},
      {333.15, 6, {0.932930, 0.929919, 0.912304, 0.943293, 0.926803}},
      {333.15, 12, {0.888883, 0.884020, 0.852060, 0.909387, 0.877727}},
  };
  const double molar_mass[5] = {16.7989, 17.5950, 18.7677, 18.6483, 19.8285};
  test::Temp_Dir dir;
  for (int g = 0; g < 5; ++g) {
    std::string file = test::Write_Prp(dir, test::Prp_Name("gas", g), AGA8_Example_Gas(g));
    for (const auto& r : rows) {
      float density = -1;
      double Z = Calc_AGA8_Detail(Psia_Of_MPa(r.P), Rankine_Of_K(r.T), file, density, 1, test::Boxes());
      EXPECT_NEAR(Z, r.Z[g], 1e-6) << "gas " << g << " at " << r.T << " K, " << r.P << " MPa";
      // Density in lbm/ft3 from the ideal-gas relation with the report's molar mass.
      double expected = (r.P / 0.006894757) * molar_mass[g] / (r.Z[g] * 10.73164 * r.T * 1.8);
      EXPECT_NEAR(density, expected, expected * 5e-5);
    }
  }
}

TEST(AGA8Detail, TwentyOneComponentTestGas) {
  AGA8_Fractions x = test::AGA8_Test_Gas_21();
  AGA8_Mixture mix = Make_AGA8_Mixture(x);
  EXPECT_NEAR(mix.M, 20.54333051, 1e-7);
  AGA8_Temp_Terms tt = Make_AGA8_Temp_Terms(mix, 400);
  double d = 0;
  ASSERT_TRUE(Calc_AGA8_Density(mix, tt, 50, d));
  EXPECT_NEAR(d, 12.80792403648801, 1e-9);
  EXPECT_NEAR(Calc_AGA8_Z_At_Density(mix, tt, d), 1.173801364147326, 1e-10);
}

// The density found last is taken again for the same state only: another pressure, temperature
// or gas in between, or a second gas at the same state, each solves its own.
TEST(AGA8Detail, ADensityAskedAgainIsTheOneItsStateSolves) {
  AGA8_Mixture a = Make_AGA8_Mixture(test::AGA8_Test_Gas_21());
  AGA8_Fractions pure{};
  pure[1] = 1;
  AGA8_Mixture methane = Make_AGA8_Mixture(pure);
  AGA8_Temp_Terms ta = Make_AGA8_Temp_Terms(a, 400), ta2 = Make_AGA8_Temp_Terms(a, 300);
  AGA8_Temp_Terms tm = Make_AGA8_Temp_Terms(methane, 400);
  auto solve = [](const AGA8_Mixture& m, const AGA8_Temp_Terms& t, double p) {
    double d = 0;
    EXPECT_TRUE(Calc_AGA8_Density(m, t, p, d));
    return d;
  };
  const double first = solve(a, ta, 50);
  EXPECT_NEAR(first, 12.80792403648801, 1e-9);
  const double at_40 = solve(a, ta, 40), at_300 = solve(a, ta2, 50);
  const double of_methane = solve(methane, tm, 50);
  EXPECT_NE(at_40, first);
  EXPECT_NE(at_300, first);
  EXPECT_NE(of_methane, first);
  EXPECT_EQ(solve(a, ta, 50), first);
  EXPECT_EQ(solve(a, ta, 50), first);  // asked twice in a row
  EXPECT_EQ(solve(methane, tm, 50), of_methane);
  EXPECT_EQ(solve(a, ta, 40), at_40);
}

// Every parameter of a mixture, for many compositions of 1 to 21 components drawn with a fixed
// seed, and Z at a state of each, held by one digest of their bits taken from a version known
// to be right: a faster way to the same mixture must give the same bits.
TEST(AGA8Detail, MixturesOfManyCompositionsKeepTheirBits) {
  std::mt19937 random(2026);
  std::uint64_t digest = 14695981039346656037ull;  // FNV-1a
  auto add = [&digest](double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (int b = 0; b < 64; b += 8) digest = (digest ^ ((bits >> b) & 0xFF)) * 1099511628211ull;
  };
  for (int g = 0; g < 600; ++g) {
    AGA8_Fractions x{};
    const int n = 1 + g % 21;
    double rest = 1;
    x[1] = 1;
    for (int c = 1; c < n; ++c) {
      const int i = 2 + static_cast<int>(random() % 20);
      const double f = rest * 0.3 * std::uniform_real_distribution<double>(0, 1)(random);
      x[i] += f;
      x[1] -= f;
      rest -= f;
    }
    const AGA8_Mixture m = Make_AGA8_Mixture(x);
    for (const double v : {m.U, m.G, m.Q, m.F, m.K3, m.M}) add(v);
    for (const double v : m.Bs) add(v);
    for (const double v : m.Cs) add(v);
    const AGA8_Temp_Terms tt = Make_AGA8_Temp_Terms(m, 250 + g % 7 * 30);
    double d = 0;
    if (Calc_AGA8_Density(m, tt, 0.5 + g % 11, d)) add(Calc_AGA8_Z_At_Density(m, tt, d));
  }
  char hex[24];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, digest);
  EXPECT_STREQ(hex, "20464f32b19fb23e");
}

// A kept mixture that makes room is built again in place for the next gas: every part of it is
// that gas's, whatever the gas before held, a gas without energy (no component) among them.
TEST(AGA8Detail, AMixtureTakingAKeptOnesPlaceIsItsOwn) {
  auto same = [](const AGA8_Mixture& a, const AGA8_Mixture& b) {
    return a.x == b.x && a.U == b.U && a.G == b.G && a.Q == b.Q && a.F == b.F && a.K3 == b.K3 && a.M == b.M &&
           a.Bs == b.Bs && a.Cs == b.Cs && a.Energy_Ok == b.Energy_Ok;
  };
  std::vector<AGA8_Fractions> gases;
  for (int g = 0; g < 30; ++g) {
    AGA8_Fractions x{};
    if (g % 9 == 4) {
      // no component: no energy, no term coefficients
    } else if (g % 2 == 0) {
      x = test::AGA8_Test_Gas_21();
      x[1] -= 1e-4 * g;
    } else {
      x[1] = 0.9 - 1e-4 * g;
      x[4] = 0.1;
    }
    gases.push_back(x);
  }
  for (const auto& x : gases) {
    const AGA8_Mixture fresh = Make_AGA8_Mixture(x);
    EXPECT_TRUE(same(*AGA8_Mixture_Of(x), fresh)) << "x[1] " << x[1];
  }
  EXPECT_FALSE(Make_AGA8_Mixture(gases[4]).Energy_Ok);
}

TEST(AGA8Detail, RangeCodesAtTheirBounds) {
  test::Temp_Dir dir;
  using test::Screen_Percent;
  struct Case {
    Screen_Percent gas;
    float T_R, P_psia;
    double expected;  // a code, or 0 for "a Z"
  } cases[] = {
      {{{SC_Methane, 88}, {SC_Propane, 12}}, 519.67f, 1000, 0},
      {{{SC_Methane, 87.99f}, {SC_Propane, 12.01f}}, 519.67f, 1000, AGA8_Propane_Range},
      {{{SC_Methane, 93.9f}, {SC_IButane, 3.1f}, {SC_NButane, 3}}, 519.67f, 1000, AGA8_Butanes_Range},
      {{{SC_Methane, 95.9f}, {SC_IPentane, 2.1f}, {SC_NPentane, 2}}, 519.67f, 1000, AGA8_Pentanes_Range},
      {{{SC_Methane, 96.9f}, {SC_Helium, 3.1f}}, 519.67f, 1000, AGA8_Helium_Range},
      {{{SC_Methane, 96.9f}, {SC_CO, 3.1f}}, 519.67f, 1000, AGA8_CO_Range},
      {{{SC_Methane, 98.9f}, {SC_Argon, 1.1f}}, 519.67f, 1000, AGA8_Argon_Range},
      {{{SC_Methane, 78.9f}, {SC_Oxygen, 21.1f}}, 519.67f, 1000, AGA8_Oxygen_Range},
      {{{SC_Air, 100}}, 519.67f, 1000, AGA8_All_Air},
      {{{SC_Methane, 100}}, 143 * 1.8f, 1000, 0},
      {{{SC_Methane, 100}}, 673 * 1.8f, 1000, 0},
      {{{SC_Methane, 100}}, 257.3f, 1000, AGA8_Temperature_Range},
      {{{SC_Methane, 100}}, 519.67f, 40610, 0},
      {{{SC_Methane, 100}}, 519.67f, 40700, AGA8_Pressure_Range},
  };
  int i = 0;
  for (const auto& c : cases) {
    std::string file = test::Write_Prp(dir, test::Prp_Name("g", i++), c.gas);
    float density = -1;
    double Z = Calc_AGA8_Detail(c.P_psia, c.T_R, file, density, 1, test::Boxes());
    if (c.expected == 0) {
      EXPECT_GT(Z, 0) << i;
    } else {
      EXPECT_EQ(Z, c.expected) << i;
      EXPECT_EQ(density, 0) << i;
    }
  }
}

TEST(AGA8Detail, FileAndEnergyFailures) {
  test::Scripted_Messenger msg;
  float density = -1;
  EXPECT_EQ(Calc_AGA8_Detail(1000, 519.67f, "None", density, 0, test::Boxes()), -1);
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_EQ(msg.Shown()[0].text, "Error Reading Gas Properties File None...");

  test::Temp_Dir dir;
  // No component of the equation: unity, no density; the message only with the checks on.
  std::string air = test::Write_Prp(dir, "air.prp", {{SC_Air, 100}});
  EXPECT_EQ(Calc_AGA8_Detail(1000, 519.67f, air, density, 0, test::Boxes()), 1.0);
  EXPECT_EQ(density, 0);
  std::string other = test::Write_Prp(dir, "other.prp", {{SC_Ethylene, 50}, {SC_Other, 50}});
  EXPECT_EQ(Calc_AGA8_Detail(1000, 519.67f, other, density, 1, test::Boxes()), 1.0);
  EXPECT_EQ(msg.Shown().back().text, "Error Calculating Energy Parameter...");
  EXPECT_EQ(msg.Shown().size(), 2u);

  // Ethylene is dropped, not normalised away: 90 % methane with 10 % ethylene is 90 % methane.
  std::string with_ethylene = test::Write_Prp(dir, "eth.prp", {{SC_Methane, 90}, {SC_Ethylene, 10}});
  std::string methane90 = test::Write_Prp(dir, "m90.prp", {{SC_Methane, 90}});
  EXPECT_EQ(Calc_AGA8_Detail(1000, 519.67f, with_ethylene, density, 1, test::Boxes()),
            Calc_AGA8_Detail(1000, 519.67f, methane90, density, 1, test::Boxes()));
}

// Z in single precision asked at pressure after pressure a few steps of single precision apart,
// as a slow vent asks, rounds as the search's own does, the density too (and the code where the
// search finds none): for a pipeline gas, where it is taken from the last state's density or
// along its slope, up and down; for a gas rich in carbon dioxide at -40 F near its liquid, where
// the search from the ideal gas turns, settles only now and then, and its answers must not be
// followed, and at 650 psia, where its Z bends the most along the pressure, some twenty times
// as much as the pipeline gas's; and for the kept gas of a run.
TEST(AGA8Detail, SingleZSteppedAlongThePressureRoundsAsTheSearch) {
  test::Temp_Dir dir;
  const std::string pipeline = test::Write_Prp(dir, "pipeline.prp", AGA8_Example_Gas(1));
  const std::string rich = test::Write_Prp(dir, "rich.prp",
                                           {{SC_Methane, 60}, {SC_CO2, 30}, {SC_Ethane, 6}, {SC_Propane, 2},
                                            {SC_IButane, 0.5f}, {SC_NButane, 0.5f}, {SC_IPentane, 0.3f},
                                            {SC_NPentane, 0.4f}, {SC_Hexane, 0.3f}});
  const struct {
    const std::string& file;
    float t, p;
    int ulps;  // the step, in units of the last place: down where positive
  } runs[] = {{pipeline, 519.67f, 1014.73f, 3}, {pipeline, 459.67f, 200, -3}, {rich, 419.67f, 925, 40}, {rich, 419.67f, 650, 3}};
  for (const auto& r : runs) {
    const ZF_Of_Gas kept(ZF_AGA8_Detail, r.file);
    float p = r.p;
    int differ = 0;
    for (int i = 0; i < 10000; ++i) {
      for (int k = 0; k < std::abs(r.ulps); ++k) p = std::nextafter(p, r.ulps > 0 ? 0.0f : 1e9f);
      float d_single = -1, d_kept = -1, d_search = -1, sg = 0.6f;
      std::int16_t flag = 0;
      const float single = Calc_AGA8_Detail_Single(p, r.t, r.file, d_single, 0, test::Boxes());
      const float search = static_cast<float>(Calc_AGA8_Detail(p, r.t, r.file, d_search, 0, test::Boxes()));
      const float of_kept = kept(p, 14.73f, 14.73f, 519.67f, sg, r.t, d_kept, flag, 0, test::Boxes());
      if ((single != search || d_single != d_search || of_kept != search || d_kept != d_search) && differ++ < 3)
        ADD_FAILURE() << r.file << " at " << r.t << " R, " << p << " psia: " << single << ", kept " << of_kept
                      << ", searched " << search;
    }
    EXPECT_EQ(differ, 0) << r.file << " at " << r.t << " R";
  }
}

}  // namespace
}  // namespace kx
