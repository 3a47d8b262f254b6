// AGA 8 gross characterization against AGA Report No. 8 Part 1 (2017), methods 1 and 2 for the
// five example gases at 273.15 K and 6 MPa; the compressibility of air.
#include <gtest/gtest.h>

#include <cmath>

#include "gas/engine/aga8_gross.h"
#include "gas_test_support.h"
#include "tests/support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

using test::AGA8_Example_Gas;

// The gross method's inputs of a full composition, as the report forms them: the molar
// ideal gross heating values at 25 C (AGA Report No. 5, 2009) and molar masses of the
// report's tables, at the method's reference state of 60 F and 14.73 psia.
struct Gross_Inputs {
  float heating_value;  // Btu/cf at 14.73 psia and 60 F
  float gravity;        // real-gas relative density
};

Gross_Inputs Inputs_Of(const test::Screen_Percent& gas) {
  struct Comp {
    int screen;
    double M, HN;
  };
  const Comp comps[] = {{SC_Methane, 16.043, 890.63},  {SC_Nitrogen, 28.0135, 0},  {SC_CO2, 44.01, 0},
                        {SC_Ethane, 30.07, 1560.69},   {SC_Propane, 44.097, 2219.17}, {SC_IButane, 58.123, 2868.2},
                        {SC_NButane, 58.123, 2877.4},  {SC_IPentane, 72.15, 3528.83}, {SC_NPentane, 72.15, 3535.77},
                        {SC_Hexane, 86.177, 4194.95}};
  double Hn = 0, Mm = 0, xn2 = 0, xco2 = 0;
  for (const auto& c : comps) {
    auto it = gas.find(c.screen);
    double x = it == gas.end() ? 0 : it->second / 100.0;
    Hn += x * c.HN;
    Mm += x * c.M;
    if (c.screen == SC_Nitrogen) xn2 = x;
    if (c.screen == SC_CO2) xco2 = x;
  }
  const double R = 0.00831451, Td = 519.67 / 1.8, Pd = 14.73 * 0.006894757;
  Gross_Components x{1 - xn2 - xco2, xn2, xco2};
  double Z = 1 + Calc_Gross_B(x, Td, Hn / x.CH) * Pd / (R * Td);
  double Vm = Z * R * Td / Pd;
  double Hv = Hn / Vm / (1 + 0.0001027 * (Td - 298.15));  // MJ/m3 at 60 F
  double Bair = -0.12527 + 0.000591 * Td - 6.62E-07 * Td * Td;
  double rho_air = 28.96256 / (Bair + R * Td / Pd);
  return {static_cast<float>(Hv * 28.316846592 / 1.055056), static_cast<float>(Mm / Vm / rho_air)};
}

TEST(AGA8Gross, MethodsOneAndTwoOnTheExampleGases) {
  const double method1[5] = {0.847673, 0.841351, 0.803717, 0.867455, 0.834482};
  const double method2[5] = {0.847768, 0.841479, 0.803884, 0.867559, 0.834606};
  // The report forms its inputs at 0 C and 1 atm, the method here at 60 F and 14.73 psia; the
  // equivalent hydrocarbon found from either differs in the seventh digit of Z at most.
  test::Temp_Dir dir;
  for (int g = 0; g < 5; ++g) {
    Gross_Inputs in = Inputs_Of(AGA8_Example_Gas(g));
    std::string file = test::Write_Prp(dir, test::Prp_Name("gross", g), AGA8_Example_Gas(g), in.heating_value,
                                       in.gravity, 1);
    float density = 0;
    std::int16_t violation = 0;
    float P = test::Psia_Of_MPa(6), T = test::Rankine_Of_K(273.15);
    EXPECT_NEAR(Calc_AGA8_Gross(P, T, 14.73f, 519.67f, file, 1, density, violation, test::Boxes()), method1[g], 2e-6) << g;
    EXPECT_GT(density, 0);
    EXPECT_NEAR(Calc_AGA8_Gross(P, T, 14.73f, 519.67f, file, 2, density, violation, test::Boxes()), method2[g], 2e-6) << g;
    EXPECT_EQ(violation, 0);
  }
}

TEST(AGA8Gross, IdealGravityAsksAndYesRecordsTheViolation) {
  test::Temp_Dir dir;
  const auto& gas = AGA8_Example_Gas(1);
  Gross_Inputs in = Inputs_Of(gas);
  std::string real = test::Write_Prp(dir, "real.prp", gas, in.heating_value, in.gravity, 1);
  // The same gas with its ideal gravity: Yes takes it times Z of air at the base conditions.
  float ideal_gravity = static_cast<float>(in.gravity / Calc_Z_Air_Virial(14.73f, 519.67f, 1));
  std::string ideal = test::Write_Prp(dir, "ideal.prp", gas, in.heating_value, ideal_gravity, 0);
  float P = 1000, T = 519.67f, density = 0;
  std::int16_t violation = 0;
  float z_real = Calc_AGA8_Gross(P, T, 14.73f, 519.67f, real, 2, density, violation, test::Boxes());

  test::Scripted_Messenger msg;
  msg.Answer(Msg_Answer::No);
  EXPECT_EQ(Calc_AGA8_Gross(P, T, 14.73f, 519.67f, ideal, 2, density, violation, test::Boxes()), -1);
  EXPECT_EQ(violation, 0);
  EXPECT_EQ(density, 0);
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_EQ(msg.Last().buttons, Msg_Buttons::YesNo);
  EXPECT_EQ(msg.Last().default_button, 1);
  msg.Answer(Msg_Answer::Yes);
  EXPECT_NEAR(Calc_AGA8_Gross(P, T, 14.73f, 519.67f, ideal, 2, density, violation, test::Boxes()), z_real, 2e-6);
  EXPECT_EQ(violation, 1);

  EXPECT_EQ(Calc_AGA8_Gross(P, T, 14.73f, 519.67f, "None", 1, density, violation, test::Boxes()), -1);
  EXPECT_EQ(msg.Last().text, "Error Reading The Gas Properties File...");
}

TEST(AGA8Gross, AirCompressibilityInBothUnitSets) {
  EXPECT_NEAR(Calc_Z_Air_Virial(14.73f, 519.67f, 1), 0.99958, 5e-6);
  EXPECT_NEAR(Calc_Z_Air_Virial(0.10155977f, 288.7056f, 0), Calc_Z_Air_Virial(14.73f, 519.67f, 1), 1e-6);
}

}  // namespace
}  // namespace kx
