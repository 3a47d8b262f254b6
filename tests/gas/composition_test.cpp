// Composition properties with the physical properties screen's constants, and the heating
// value from heats of combustion.
#include <gtest/gtest.h>

#include "common/engineering.h"
#include "gas/engine/composition.h"

namespace kx {
namespace {

struct Fractions {
  float x[24] = {};
  explicit Fractions(std::initializer_list<std::pair<int, float>> parts) {
    for (const auto& [i, v] : parts) x[i] = v;
  }
};

constexpr int Methane = 0, Ethylene = 1, Ethane = 2, Decane = 12, Air = 13, Water = 14, Helium = 19,
              Nitrogen = 21, Other = 23;

TEST(Composition, PureMethane) {
  const Fractions methane({{Methane, 1}});
  EXPECT_FLOAT_EQ(Calc_HV_GPSA1998(14.696f, 519.67f, methane.x), 1010);
  EXPECT_NEAR(Calc_HV_GPSA1998(14.73f, 519.67f, methane.x), 1010 * 14.73 / 14.696, 1e-3);
  EXPECT_FLOAT_EQ(CalcSG_Ideal(methane.x), 16.043f / 28.9625f);
  EXPECT_FLOAT_EQ(CalcMU(methane.x), 107);
  float w[24];
  SetMoleWt(w);
  EXPECT_FLOAT_EQ(w[Methane], 16.043f);
  EXPECT_FLOAT_EQ(w[Air], 28.9625f);
}

TEST(Composition, ComponentsWithoutAViscosityOrWeight) {
  EXPECT_EQ(CalcMU(Fractions({{Decane, 1}}).x), 0);  // no viscosity, but a weight
  EXPECT_EQ(CalcMU(Fractions({{Other, 1}}).x), 0);   // neither
  EXPECT_EQ(CalcSG_Ideal(Fractions({{Other, 1}}).x), 0);
  // Decane still dilutes the mixture: it counts in the denominator only.
  EXPECT_LT(CalcMU(Fractions({{Methane, 0.9f}, {Decane, 0.1f}}).x), 107 * 0.9);
}

TEST(Composition, FractionsAreUsedAsGiven) {
  const Fractions half({{Methane, 0.45f}, {Nitrogen, 0.05f}});
  const Fractions whole({{Methane, 0.9f}, {Nitrogen, 0.1f}});
  EXPECT_NEAR(Calc_HV_GPSA1998(14.73f, 519.67f, half.x), Calc_HV_GPSA1998(14.73f, 519.67f, whole.x) / 2, 1e-3);
  EXPECT_NEAR(CalcSG_Ideal(half.x), CalcSG_Ideal(whole.x) / 2, 1e-6);
  EXPECT_NEAR(CalcMU(half.x), CalcMU(whole.x), 1e-4);
}

TEST(Composition, ZeroBaseTemperatureIsACalculationFault) {
  EXPECT_THROW(Calc_HV_GPSA1998(14.73f, 0, Fractions({{Methane, 1}}).x), Engineering_Fault);
}

TEST(HeatsOfCombustion, PureMethane) {
  const Fractions methane({{Methane, 1}});
  // At 25 C every heat term vanishes: 890.65 kJ/mol carried to volume.
  const double ideal = 890.65 * (14.696 / 0.0001450377) / ((536.67 / 1.8) * 8.31448) * 0.02683919;
  EXPECT_NEAR(Calc_HV_AGA8_92(14.696f, 536.67f, methane.x), ideal, 1e-3);
  EXPECT_NEAR(Calc_HV_AGA8_92(14.696f, 536.67f, methane.x), 977.07, 0.01);
  EXPECT_NEAR(Calc_HV_AGA8_92(14.696f, 519.67f, methane.x), 1010.03, 0.01);
}

TEST(HeatsOfCombustion, PublishedIdealGrossHeatingValues) {
  // GPA 2145 ideal gross heating values at 60 F and 14.696 psia: methane 1010.0, ethane
  // 1769.7 Btu/ft3 (ISO 6976 gives the same within its rounding).
  EXPECT_NEAR(Calc_HV_AGA8_92(14.696f, 519.67f, Fractions({{Methane, 1}}).x), 1010.0, 0.5);
  EXPECT_NEAR(Calc_HV_AGA8_92(14.696f, 519.67f, Fractions({{Ethane, 1}}).x), 1769.7, 1.5);
  EXPECT_NEAR(Calc_HV_GPSA1998(14.696f, 519.67f, Fractions({{Ethane, 1}}).x), 1769.7, 0.5);
}

TEST(HeatsOfCombustion, LumpedAndInertComponents) {
  const float ethane = Calc_HV_AGA8_92(14.73f, 519.67f, Fractions({{Ethane, 1}}).x);
  EXPECT_FLOAT_EQ(Calc_HV_AGA8_92(14.73f, 519.67f, Fractions({{Ethylene, 1}}).x), ethane);
  EXPECT_EQ(Calc_HV_AGA8_92(14.73f, 519.67f, Fractions({{Air, 0.5f}, {Nitrogen, 0.3f}, {Helium, 0.2f}}).x), 0);
  EXPECT_EQ(Calc_HV_AGA8_92(14.73f, 519.67f, Fractions({{Other, 1}}).x), 0);
  // Water vapour brings its latent heat, 44.106 kJ/mol at 25 C.
  const double water = 44.106 * (14.696 / 0.0001450377) / ((536.67 / 1.8) * 8.31448) * 0.02683919;
  EXPECT_NEAR(Calc_HV_AGA8_92(14.696f, 536.67f, Fractions({{Water, 1}}).x), water, 1e-3);
}

}  // namespace
}  // namespace kx
