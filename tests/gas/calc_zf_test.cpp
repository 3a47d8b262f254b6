// The compressibility and atmospheric-pressure dispatch and the small formulas beside it.
#include <gtest/gtest.h>

#include <cmath>

#include "common/engineering.h"
#include "gas/engine/aga8_detail.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gerg88.h"
#include "gas_test_support.h"
#include "support/scripted_dialogue.h"
#include "tests/support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

TEST(CalcZF, CodesWithoutAMethod) {
  for (std::int16_t code : {0, 9, 14, -1}) {
    float sg = 0.6f, density = 7;
    std::int16_t flag = 0;
    EXPECT_EQ(Calc_ZF(code, 1000, 14.7f, 14.73f, 519.67f, sg, 519.67f, "None", density, flag, 1, test::Boxes()), 1.0f) << code;
  }
  float sg = 0.6f, density = 7;
  std::int16_t flag = 3;
  EXPECT_EQ(Calc_ZF(ZF_Entered, 1000, 14.7f, 14.73f, 519.67f, sg, 519.67f, "None", density, flag, 1, test::Boxes()), 0.0f);
  EXPECT_EQ(density, 7);
  EXPECT_EQ(flag, 3);
}

TEST(CalcZF, GpsaCorrelation) {
  // Z = 1 / (1 + 344400 P 10^(1.785 SG) / T^3.825), the published GPSA correlation.
  EXPECT_EQ(Calc_Z_GPSA(100, 0.6f, 519.67f), 1.0f);
  EXPECT_EQ(Calc_Z_GPSA(1000, 0.6f, -1), 1.0f);
  EXPECT_NEAR(Calc_Z_GPSA(100.01f, 0.6f, 519.67f), 0.9837, 1e-4);
  // Pipeline gas at 1000 psia and 60 F: near the detail method's 0.87, not the 0.74 of a
  // squared bracket.
  double expected = 1 / (1 + 344400 * 1000 * std::pow(10, 1.785 * 0.6) / std::pow(519.67, 3.825));
  EXPECT_NEAR(Calc_Z_GPSA(1000, 0.6f, 519.67f), expected, 1e-6);
  EXPECT_GT(Calc_Z_GPSA(1000, 0.6f, 519.67f), 0.84);
  float sg = 0.6f, density = 0;
  std::int16_t flag = 0;
  EXPECT_EQ(Calc_ZF(ZF_GPSA, 1000, 14.7f, 14.73f, 519.67f, sg, 519.67f, "None", density, flag, 1, test::Boxes()),
            Calc_Z_GPSA(1000, 0.6f, 519.67f));
}

// The correlation against the detail method of AGA Report No. 8 for its example gases 1 to 3
// (Gulf Coast, Amarillo, Ekofisk) at 60 F: within 3 percent up to 1500 psia, where it is used
// without a word, and 5 percent or more off by 2500 psia, where it falls on while the real
// gas turns back up. Above 1500 psia it is used only as the user accepts, as the other
// methods ask about their ranges.
TEST(CalcZF, GpsaAsksAboveItsRange) {
  test::Temp_Dir dir;
  const test::Gas_Folders folders(dir);
  const float t = 519.67f;
  for (int i = 0; i < 3; ++i) {
    const std::string file = test::Write_Prp(dir, test::Prp_Name("example", i), test::AGA8_Example_Gas(i));
    auto deviation = [&](float p) {
      float density = 0;
      Scripted_Dialogue quiet;
      const double detail = Calc_AGA8_Detail(p, t, file, density, 0, quiet);
      const double gravity = density * Gas_Constant * t * detail / p / Air_Molar_Mass;
      return std::fabs(Calc_Z_GPSA(p, static_cast<float>(gravity), t) / detail - 1);
    };
    EXPECT_LT(deviation(GPSA_Max_Pressure), 0.03) << "example gas " << i + 1;
    EXPECT_GT(deviation(2500), 0.05) << "example gas " << i + 1;
  }
  const char* const question =
      "Out-Of-Range Value. The Selected Method Requires The Pressure To Be <= 1500 Psia. Ignore And Continue...";
  auto run = [](float p, bool answer, std::int16_t& flag, Scripted_Dialogue& d) {
    float sg = 0.58f, density = 0;
    d.answers = {answer};
    return Calc_ZF(ZF_GPSA, p, 14.7f, 14.73f, 519.67f, sg, 519.67f, "None", density, flag, 0, d);
  };
  std::int16_t flag = 0;
  Scripted_Dialogue at_the_bound;
  EXPECT_EQ(run(GPSA_Max_Pressure, false, flag, at_the_bound), Calc_Z_GPSA(GPSA_Max_Pressure, 0.58f, 519.67f));
  EXPECT_TRUE(at_the_bound.asked.empty());
  // 20,000 psia: declined, the method's failure as the others answer it; accepted, its value
  // with the violation marked for the report.
  Scripted_Dialogue declined, accepted;
  EXPECT_EQ(run(20000, false, flag, declined), -1.0f);
  EXPECT_EQ(declined.asked, std::vector<std::string>{question});
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(run(20000, true, flag, accepted), 0.2462, 1e-4);
  EXPECT_EQ(flag, 1);
}

TEST(CalcZF, AtmosphericPressureByCode) {
  struct Case {
    float e1, e2;
    std::int16_t code;
    double expected;
  } cases[] = {
      {0, 0, 1, 14.73},
      {10, -10, 1, 14.73},
      {0, 2, 1, (56267 - 1.0) * 14.55 / (1 + 55545)},
      {0, 0, 3, 14.54 * 55457 / 54735.0},
      {0, 0, 6, 14.55 * 56267 / 55545.0},
      {0, 0, 4, 14.696},
      {0, 0, 2, 14.69},
      {0, 0, 5, 14.696},
      {0, 0, 7, 14.696},
      {5000, 5000, 5, 14.696 * std::pow(1 - 0.00000686 * 5000, 5.2554)},
      {5000, 5000, 7, 14.696 * std::pow(1 - 0.0000068754 * 5000, 5.2559)},
      {5000, 5000, 2, 14.69 * std::pow((288.15 - 0.0019811 * 5000) / 288.15, 5.256)},
      {0, 0, 0, 0},
      {0, 0, 11, 0},
      {0, 0, 8, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(Calc_Patm(c.e1, c.e2, c.code), c.expected, 1e-5) << c.code;
  EXPECT_NEAR(Calc_Patm(0, 0, 3), 14.7318, 1e-4);
  EXPECT_NEAR(Calc_Patm(0, 0, 6), 14.7391, 1e-4);
}

TEST(CalcZF, LogAndSonicVelocity) {
  EXPECT_EQ(Calc_Log10(1), 0);
  EXPECT_EQ(Calc_Log10(0), 9E+32);
  EXPECT_EQ(Calc_Log10(-5), 9E+32);
  EXPECT_NEAR(Calc_Log10(1000), 3, 1e-12);
  EXPECT_NEAR(Calc_Sonic_Velocity(1.3f, 519.67f, 0.6f), 1390, 1);
  EXPECT_EQ(Calc_Sonic_Velocity(1.3f, 0, 0.6f), 999999.0f);
}

TEST(CalcZF, ArithmeticFaultsReachTheCalculatingScreen) {
  // What no formula can give becomes the screen's calculation error, never a number.
  EXPECT_THROW(Calc_Z_GPSA(500, 0.6f, 0), Engineering_Fault);
  EXPECT_THROW(Calc_Patm(-54735, -54735, 3), Engineering_Fault);
  EXPECT_THROW(Calc_Patm(-55545, -55545, 6), Engineering_Fault);
  EXPECT_THROW(Calc_Sonic_Velocity(1.3f, 519.67f, 0), Engineering_Fault);
  EXPECT_THROW(Calc_Sonic_Velocity(-1.3f, 519.67f, 0.6f), Engineering_Fault);
  float sg = 0.6f, density = 0;
  std::int16_t flag = 0;
  EXPECT_THROW(Calc_ZF(ZF_GPSA, 500, 14.7f, 14.73f, 519.67f, sg, 0, "None", density, flag, 1, test::Boxes()), Engineering_Fault);
}

TEST(CalcZF, EveryMethodThroughOneGasFile) {
  // Amarillo gas of AGA Report No. 8 at 1000 psia and 60 F, as a screen calls each method.
  test::Temp_Dir dir;
  std::string file = test::Write_Prp(dir, "amarillo.prp", test::AGA8_Example_Gas(1), 1035, 0.605f, 1);
  float sg = 0.605f, density = 0;
  std::int16_t flag = 0;
  float detail = Calc_ZF(ZF_AGA8_Detail, 1000, 14.7f, 14.73f, 519.67f, sg, 519.67f, file, density, flag, 1, test::Boxes());
  EXPECT_GT(density, 0);
  EXPECT_NEAR(detail, 0.87, 0.02);
  struct Case {
    std::int16_t code;
    double tolerance;  // from the detail method
  } cases[] = {{ZF_AGA8_Gross1, 0.005}, {ZF_AGA8_Gross2, 0.005}, {ZF_NX19_Standard, 0.02},
               {ZF_NX19_Analysis, 0.02}, {ZF_GPSA, 0.03},        {ZF_GERG88, 0.002},
               {ZF_GPA2172_Rigorous, 0.05}};
  for (const auto& c : cases) {
    test::Scripted_Messenger msg;
    sg = 0.605f;
    float z = Calc_ZF(c.code, 1000, 14.7f, 14.73f, 519.67f, sg, 519.67f, file, density, flag, 1, test::Boxes());
    EXPECT_NEAR(z, detail, c.tolerance) << c.code;
    EXPECT_TRUE(msg.Shown().empty()) << c.code;
  }
}

TEST(GERG88, AgreesWithTheDetailTableWithinItsUncertainty) {
  // SGERG-88 claims about 0.1 % in its range: compare with the detail method's published Z.
  test::Temp_Dir dir;
  const double published[3][2] = {{0.847589, 0.885078}, {0.840933, 0.880119}, {0.866943, 0.900309}};
  const int gases[3] = {0, 1, 3};
  for (int g = 0; g < 3; ++g) {
    std::string file = test::Write_Prp(dir, test::Prp_Name("sgerg", g), test::AGA8_Example_Gas(gases[g]));
    float density = 0;
    EXPECT_NEAR(Calc_GERG88(test::Psia_Of_MPa(6), test::Rankine_Of_K(273.15), file, density, 0, test::Boxes()), published[g][0],
                1.5e-3)
        << g;
    EXPECT_NEAR(Calc_GERG88(test::Psia_Of_MPa(6), test::Rankine_Of_K(293.15), file, density, 0, test::Boxes()), published[g][1],
                1.5e-3)
        << g;
    EXPECT_GT(density, 0);
  }
}

TEST(GERG88, RangeCodes) {
  test::Temp_Dir dir;
  using test::Screen_Percent;
  struct Case {
    Screen_Percent gas;
    float T, P;
    double code;
  } cases[] = {
      {{{SC_Nitrogen, 100}}, 519.67f, 1000, GERG88_Methane_Range},
      {{{SC_Methane, 60}, {SC_CO2, 15}, {SC_Ethane, 16}, {SC_Nitrogen, 9}}, 519.67f, 1000, GERG88_CO2_Ethane_Range},
      {{{SC_Methane, 79}, {SC_Ethane, 21}}, 519.67f, 1000, GERG88_Ethane_Range},
      {{{SC_Methane, 89}, {SC_Hydrogen, 11}}, 519.67f, 1000, GERG88_Hydrogen_Range},
      {{{SC_Methane, 94}, {SC_Propane, 6}}, 519.67f, 1000, GERG88_Propane_Range},
      {{{SC_Methane, 96}, {SC_CO, 4}}, 519.67f, 1000, GERG88_CO_Range},
      {{{SC_Methane, 98}, {SC_IButane, 1}, {SC_NButane, 1}}, 519.67f, 1000, GERG88_Butanes_Range},
      {{{SC_Methane, 99}, {SC_Helium, 1}}, 519.67f, 1000, GERG88_Helium_Range},
      {{{SC_Methane, 99}, {SC_NPentane, 1}}, 519.67f, 1000, GERG88_Pentanes_Range},
      {{{SC_Methane, 99.8f}, {SC_Hexane, 0.2f}}, 519.67f, 1000, GERG88_Hexane_Range},
      {{{SC_Methane, 99.8f}, {SC_Heptane, 0.2f}}, 519.67f, 1000, GERG88_Heptane_Range},
      {{{SC_Methane, 99.8f}, {SC_Decane, 0.2f}}, 519.67f, 1000, GERG88_Octane_Range},
      {{{SC_Methane, 100}}, 491.67f, 1000, 0},
      {{{SC_Methane, 100}}, 473.67f, 1000, GERG88_Temperature_Range},
      {{{SC_Methane, 100}}, 609.67f, 1000, GERG88_Temperature_Range},
      {{{SC_Methane, 100}}, 519.67f, 1700, 0},
      {{{SC_Methane, 100}}, 519.67f, 1800, GERG88_Pressure_Range},
      {{{SC_Methane, 99}, {SC_Argon, 1}}, 519.67f, 1000, 0},
  };
  int i = 0;
  for (const auto& c : cases) {
    std::string file = test::Write_Prp(dir, test::Prp_Name("r", i++), c.gas);
    float density = -1;
    double z = Calc_GERG88(c.P, c.T, file, density, 1, test::Boxes());
    if (c.code == 0) {
      EXPECT_GT(z, 0.5) << i;
    } else {
      EXPECT_EQ(z, c.code) << i;
      EXPECT_EQ(density, 0) << i;
    }
  }
  // Without the checks pure nitrogen is calculated; a pressure of 0 gives Z = 1, no density.
  std::string n2 = test::Write_Prp(dir, "n2.prp", {{SC_Nitrogen, 100}});
  float density = 0;
  EXPECT_GT(Calc_GERG88(1000, 519.67f, n2, density, 0, test::Boxes()), 0.9);
  EXPECT_EQ(Calc_GERG88(0, 519.67f, n2, density, 0, test::Boxes()), 1.0);
  EXPECT_EQ(density, 0);
  test::Scripted_Messenger msg;
  EXPECT_EQ(Calc_GERG88(1000, 519.67f, "None", density, 1, test::Boxes()), -1);
  EXPECT_EQ(msg.Last().text, "Error Reading Gas Properties File None...");
}

TEST(GERG88, BoundsEnteredExactlyAreInside) {
  // A bound keyed in as a Single reads a rounding beside itself after the conversions: 120 bar
  // is 1740.453 psia, 120.0000002 bar once stored; 0.03 + 1.47 percent butanes sum to a
  // fraction just over 0.015. Each is inside; one digit further is outside.
  test::Temp_Dir dir;
  using test::Screen_Percent;
  struct Case {
    Screen_Percent gas;
    float T, P;
    double code;  // 0: calculated
  } cases[] = {
      {{{SC_Methane, 100}}, 519.67f, 1740.453f, 0},
      {{{SC_Methane, 100}}, 519.67f, 1740.47f, GERG88_Pressure_Range},
      {{{SC_Methane, 100}}, 477.0f, 1000, 0},  // 265 K
      {{{SC_Methane, 100}}, 476.99f, 1000, GERG88_Temperature_Range},
      {{{SC_Methane, 100}}, 603.0f, 1000, 0},  // 335 K
      {{{SC_Methane, 100}}, 603.01f, 1000, GERG88_Temperature_Range},
      {{{SC_Methane, 98.5f}, {SC_IButane, 0.03f}, {SC_NButane, 1.47f}}, 519.67f, 1000, 0},
      {{{SC_Methane, 98.49f}, {SC_IButane, 0.03f}, {SC_NButane, 1.48f}}, 519.67f, 1000, GERG88_Butanes_Range},
      {{{SC_Methane, 70}, {SC_CO2, 10.3f}, {SC_Ethane, 19.7f}}, 519.67f, 1000, 0},
      {{{SC_Methane, 69.99f}, {SC_CO2, 10.31f}, {SC_Ethane, 19.7f}}, 519.67f, 1000, GERG88_CO2_Ethane_Range},
  };
  int i = 0;
  for (const auto& c : cases) {
    std::string file = test::Write_Prp(dir, test::Prp_Name("b", i++), c.gas);
    float density = -1;
    double z = Calc_GERG88(c.P, c.T, file, density, 1, test::Boxes());
    if (c.code == 0) {
      EXPECT_GT(z, 0.5) << i;
      EXPECT_GT(density, 0) << i;
    } else {
      EXPECT_EQ(z, c.code) << i;
    }
  }
}

}  // namespace
}  // namespace kx
