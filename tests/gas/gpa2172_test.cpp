// GPA 2172 heating values and compressibility, the specific heat ratio of a composition.
#include <gtest/gtest.h>

#include "gas/engine/calc_zf.h"
#include "gas/engine/gpa2172.h"
#include "gas_test_support.h"
#include "tests/support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

std::array<float, 24> Pure(int index) {
  std::array<float, 24> x{};
  x[index] = 1;
  return x;
}

TEST(GPA2172, HeatingValuesOfPureComponents) {
  struct Case {
    int component;
    float pb, tb;
    double m86, c6_1, c6_2, m09;  // < 0: not checked
  } cases[] = {
      {SC_Methane, 14.696f, 519.67f, 1010.03, 1010, 1010, 1010},
      {SC_Methane, 14.73f, 519.67f, -1, 1010 * 14.73 / 14.696, 1010 * 14.73 / 14.696, 1010 * 14.73 / 14.696},
      {SC_Methane, 14.696f, 509.67f, -1, 1010 * 519.67 / 509.67, 1010 * 519.67 / 509.67, 1010 + 10 * 2.377827},
      {SC_Hexane, 14.696f, 519.67f, -1, 5129.2, 5278.5, 4755.9},
      {SC_Decane, 14.696f, 519.67f, -1, 5129.2, 5278.5, 7742.9},
      {SC_Hydrogen, 14.696f, 519.67f, 324.16, 324.2, 324.2, 324.2},
      {SC_CO, 14.696f, 519.67f, 320.52, 0, 0, 320.5},
      {SC_Water, 14.696f, 519.67f, 50.4, 0, 0, 0},
      {SC_Air, 14.696f, 519.67f, 0, 0, 0, 0},
      {SC_Nitrogen, 14.696f, 519.67f, 0, 0, 0, 0},
      {SC_CO2, 14.696f, 519.67f, 0, 0, 0, 0},
      {SC_Helium, 14.696f, 519.67f, 0, 0, 0, 0},
      {SC_Argon, 14.696f, 519.67f, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto x = Pure(c.component);
    if (c.m86 >= 0) {
      EXPECT_NEAR(Calc_HV_GPA2172_86(c.pb, c.tb, x.data()), c.m86, 0.06) << c.component;
    }
    EXPECT_NEAR(Calc_HV_GPA2172_C6_1(c.pb, c.tb, x.data()), c.c6_1, 1e-3 * (1 + c.c6_1 / 1000)) << c.component;
    EXPECT_NEAR(Calc_HV_GPA2172_C6_2(c.pb, c.tb, x.data()), c.c6_2, 1e-3 * (1 + c.c6_2 / 1000)) << c.component;
    EXPECT_NEAR(Calc_HV_GPA2172_09(c.pb, c.tb, x.data()), c.m09, 1e-3 * (1 + c.m09 / 1000)) << c.component;
  }
  std::array<float, 24> none{};
  EXPECT_EQ(Calc_HV_GPA2172_86(14.73f, 519.67f, none.data()), 0);
  EXPECT_EQ(Calc_HV_GPA2172_09(14.73f, 519.67f, none.data()), 0);
}

// GPA 2145-09, Table of Physical Properties, ideal gas at 60 F and 14.696 psia: gross heating
// values of hydrogen 324.2 and carbon monoxide 320.5 Btu/ft3 (methane 1010.0). The 2009 method
// counts both; a hydrogen blend reads its share of hydrogen's value, not nothing.
TEST(GPA2172, The2009MethodCountsHydrogenAndCarbonMonoxide) {
  EXPECT_NEAR(Calc_HV_GPA2172_09(14.696f, 519.67f, Pure(SC_Hydrogen).data()), 324.2, 1e-3);
  EXPECT_NEAR(Calc_HV_GPA2172_09(14.696f, 519.67f, Pure(SC_CO).data()), 320.5, 1e-3);
  std::array<float, 24> blend{};
  blend[SC_Methane] = 0.95f;
  blend[SC_Hydrogen] = 0.05f;
  EXPECT_NEAR(Calc_HV_GPA2172_09(14.696f, 519.67f, blend.data()), 0.95 * 1010 + 0.05 * 324.2, 2e-3);
  EXPECT_NEAR(Calc_HV_GPA2172_09(14.73f, 519.67f, blend.data()), (0.95 * 1010 + 0.05 * 324.2) * 14.73 / 14.696,
              2e-3);

  // The table's values follow from the heats of combustion at 25 C carried to 60 F (the 1986
  // method's working): within 0.05 %. At another base temperature the two burning gases move
  // with the table's hydrocarbons: their ratio to the heats-of-combustion value stays within
  // 0.25 % of methane's from 32 F to 80 F.
  for (int c : {SC_Hydrogen, SC_CO}) {
    const auto x = Pure(c);
    EXPECT_NEAR(Calc_HV_GPA2172_09(14.696f, 519.67f, x.data()) / Calc_HV_GPA2172_86(14.696f, 519.67f, x.data()), 1,
                5e-4)
        << c;
    for (float tb : {491.67f, 509.67f, 539.67f}) {
      const auto m = Pure(SC_Methane);
      const double methane = Calc_HV_GPA2172_09(14.696f, tb, m.data()) / Calc_HV_GPA2172_86(14.696f, tb, m.data());
      const double own = Calc_HV_GPA2172_09(14.696f, tb, x.data()) / Calc_HV_GPA2172_86(14.696f, tb, x.data());
      EXPECT_NEAR(own, methane, 2.5e-3) << c << " at " << tb;
    }
  }
}

TEST(GPA2172, SpecificHeatRatioMixesOnAMolarBasis) {
  EXPECT_NEAR(Calc_K_Composition(Pure(SC_Methane).data()), 0.5266 / 0.4028, 1e-6);
  EXPECT_NEAR(Calc_K_Composition(Pure(SC_Hydrogen).data()), 3.446 / 2.443, 1e-6);
  std::array<float, 24> none{};
  EXPECT_EQ(Calc_K_Composition(none.data()), 0);
  // Half methane, half hydrogen: molar heat capacities are the per-mass values times the
  // molar masses (16.043 and 2.0159), so methane dominates; a per-mass mix would give 1.40.
  std::array<float, 24> x{};
  x[SC_Methane] = 0.5f;
  x[SC_Hydrogen] = 0.5f;
  double cp = 0.5 * 0.5266 * 16.043 + 0.5 * 3.446 * 2.0159, cv = 0.5 * 0.4028 * 16.043 + 0.5 * 2.443 * 2.0159;
  EXPECT_NEAR(Calc_K_Composition(x.data()), cp / cv, 1e-5);
  EXPECT_NEAR(Calc_K_Composition(x.data()), 1.352, 1e-3);
}

TEST(GPA2172, CompressibilityBothVariants) {
  struct Case {
    test::Screen_Percent gas;
    float P;
    double simple, rigorous;
  } cases[] = {
      {{{SC_Methane, 100}}, 14.696f, 1 - 14.696 * 0.0116 * 0.0116, 1 - 14.696 * 135e-6},
      {{{SC_Air, 100}}, 14.73f, 1 - 14.73 * 0.00537 * 0.00537, 1},
      {{{SC_Heptane, 100}}, 14.73f, 1 - 14.73 * 0.0951 * 0.0951, 1 - 14.73 * 6434e-6},
      {{{SC_Methane, 50}, {SC_Nitrogen, 50}},
       14.73f,
       1 - 14.73 * 0.5 * 0.5 * (0.0116 + 0.00442) * (0.0116 + 0.00442),
       1 + 14.73 * (0.25 * -135 + 2 * 0.25 * -60 + 0.25 * -19) * 1e-6},
  };
  test::Temp_Dir dir;
  int i = 0;
  for (const auto& c : cases) {
    std::string file = test::Write_Prp(dir, test::Prp_Name("gpa", i++), c.gas);
    std::int16_t flag = 0;
    EXPECT_NEAR(Calc_GPA2172(c.P, 14.73f, file, 0, flag, test::Boxes()), c.simple, 1e-6) << i;
    EXPECT_NEAR(Calc_GPA2172(c.P, 14.73f, file, 1, flag, test::Boxes()), c.rigorous, 1e-6) << i;
    EXPECT_EQ(flag, 0);
  }
  EXPECT_NEAR(Calc_Z_Air_GPA(14.73f), 0.99958, 5e-6);
}

TEST(GPA2172, SimpleVariantAsksAwayFromAtmospheric) {
  test::Temp_Dir dir;
  std::string file = test::Write_Prp(dir, "m.prp", {{SC_Methane, 100}});
  test::Scripted_Messenger msg;
  std::int16_t flag = 0;
  // 1.05 times atmospheric, below it, a zero atmospheric pressure, or the rigorous variant: no
  // question.
  Calc_GPA2172(14.7f * 1.05f, 14.7f, file, 0, flag, test::Boxes());
  Calc_GPA2172(10, 14.7f, file, 0, flag, test::Boxes());
  Calc_GPA2172(500, 0, file, 0, flag, test::Boxes());
  Calc_GPA2172(500, 14.7f, file, 1, flag, test::Boxes());
  EXPECT_TRUE(msg.Shown().empty());
  msg.Answer(Msg_Answer::No);
  EXPECT_EQ(Calc_GPA2172(14.7f * 1.2f, 14.7f, file, 0, flag, test::Boxes()), -1.0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(msg.Last().default_button, 1);
  msg.Answer(Msg_Answer::Yes);
  EXPECT_GT(Calc_GPA2172(14.7f * 1.2f, 14.7f, file, 0, flag, test::Boxes()), 0.99);
  EXPECT_EQ(flag, 1);
  msg.Clear();
  EXPECT_EQ(Calc_GPA2172(14.7f, 14.7f, "None", 1, flag, test::Boxes()), -1.0);
  EXPECT_EQ(msg.Last().text, "Error Reading Gas Properties File None...");
}

}  // namespace
}  // namespace kx
