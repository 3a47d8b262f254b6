// The one source of the site's atmosphere and of the pressures typed beside it: the same
// atmosphere whatever unit the pressures are in, and a pressure typed absolute that means the
// same as its gauge value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/atmosphere.h"
#include "common/calc_outcome.h"

namespace kx {
namespace {

// AGA's relation at sea level, worked by hand: 55457 x 14.54 / 54735.
constexpr float Sea_Level_AGA = 14.7317946f;

TEST(Atmosphere, TheSitesWhateverTheUnitOfThePressures) {
  Calc_Snapshot in;
  in.Set_Text(Role::DAT, 3, "0");
  in.Set_Text(Role::UNIT_LST, 3, "Feet");
  in.Set_Text(Role::DAT, 7, "1000");
  EXPECT_NEAR(Site_Atmosphere(in, 3, 3), Sea_Level_AGA, 1e-5);
  // A second row in the first one's unit list, in metres: the method at 3281 ft.
  in.Set_Text(Role::UNIT_LST, 3, "Meters");
  EXPECT_FLOAT_EQ(Site_Atmosphere(in, 3, 7, 3), Calc_Patm(3281, 3281, 3));
  EXPECT_FLOAT_EQ(Site_Atmosphere_Between(in, 3, 3, 7, 3), Calc_Patm(0, 3281, 3));
  // Entered in an absolute unit: the atmosphere itself; none under "None".
  EXPECT_NEAR(Site_Atmosphere(11, 101.325, "kPa (Abs)"), 14.6959, 1e-4);
  EXPECT_EQ(Site_Atmosphere(0, 1000, "Feet"), 0);
}

TEST(Atmosphere, APressureTypedAbsoluteMeansItsGaugeValue) {
  const float atm = Sea_Level_AGA;
  struct Row {
    const char* unit;
    float typed;   // times the unit's factor, psi
    float absolute, gauge;
  };
  for (const Row& r : {Row{"Psi", 100, 100 + atm, 100}, Row{"Psi (Abs)", 114.7317946f, 114.7317946f, 100},
                       Row{"kPa (Abs)", 50, 50, 50 - atm}}) {
    SCOPED_TRACE(r.unit);
    EXPECT_FLOAT_EQ(Absolute_Pressure(r.typed, r.unit, atm), r.absolute);
    EXPECT_NEAR(Gauge_Pressure(r.typed, r.unit, atm), r.gauge, 1e-5);
    EXPECT_NEAR(Shown_From_Absolute(r.absolute, r.unit, atm), r.typed, 1e-5);
    EXPECT_NEAR(Shown_From_Gauge(r.gauge, r.unit, atm), r.typed, 1e-5);
    EXPECT_EQ(Atmosphere_To_Add(r.unit, atm), r.absolute == r.typed ? 0.0f : atm);
  }
  // The atmosphere typed to the digits its field shows is the atmosphere, neither a little above
  // nor a little below it; a pressure off it by more keeps its difference.
  EXPECT_EQ(Gauge_Pressure(14.732f, "Psi (Abs)", atm, 3), 0.0f);
  EXPECT_EQ(Gauge_Pressure(14.73179, "Psi (Abs)", double{atm}, 3), 0.0);
  EXPECT_NEAR(Gauge_Pressure(14.732f, "Psi (Abs)", atm, 5), 0.000205, 1e-5);
  EXPECT_NEAR(Gauge_Pressure(15.0f, "Psi (Abs)", atm, 3), 0.268205, 1e-5);
  EXPECT_EQ(Gauge_Pressure(0.0001f, "Psi", atm, 3), 0.0001f) << "a gauge value is as typed";
}

TEST(Atmosphere, AGaugeResultOfAbsolutePressuresInItsGaugeUnit) {
  EXPECT_EQ(Gauge_Unit_Label("Psi (Abs)"), "Psi");
  EXPECT_EQ(Gauge_Unit_Label("mBar (Abs)"), "mBar");
  EXPECT_EQ(Gauge_Unit_Label("kPa (abs)"), "kPa");
  EXPECT_EQ(Gauge_Unit_Label("Bar"), "Bar");
}

// An atmosphere a calculation can stand on: finite and above zero; under "None" there is none.
TEST(Atmosphere, OneTestOfAnAtmosphere) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  const struct {
    double psia;
    int method;
    bool acceptable;
  } rows[] = {{14.696, 3, true}, {1e-3, 11, true}, {0, 3, false},  {0, 11, false}, {-0.1, 5, false},
              {nan, 11, false},  {inf, 11, false}, {-inf, 2, false}, {0, 0, true},  {nan, 0, false}};
  for (const auto& r : rows) EXPECT_EQ(Atmosphere_Acceptable(r.psia, r.method), r.acceptable) << r.psia << " " << r.method;
}

// The atmosphere typed to the digits shown, or to the digits typed, is the atmosphere; digits
// typed beyond the field's decimals say what was meant and are never rounded away.
TEST(Atmosphere, TheSnapToTheAtmosphereTakesTheDigitsTyped) {
  const struct {
    const char* unit;
    const char* typed;
    int decimals;
    double gauge;  // psig; 0 at the atmosphere
  } rows[] = {
      {"MPa (Abs)", "0.5", 0, 0.5 / 0.006894757 - Sea_Level_AGA},  // 57.8 psig, not the atmosphere
      {"MPa (Abs)", "0", 0, 0},                                    // the atmosphere to the digit typed
      {"Psi (Abs)", "15.2", 0, 15.2 - Sea_Level_AGA},
      {"Psi (Abs)", "15", 0, 0},
      {"Psi (Abs)", "14.732", 3, 0},
      {"Psi (Abs)", "14.73179", 3, 0},
      {"Bar (Abs)", "1.0157214", 3, 0},  // the atmosphere converted, to the Single's digits
      {"Psi (Abs)", "14.8", 3, 14.8 - Sea_Level_AGA},
      {"Psi", "0.0001", 3, 0.0001},  // a gauge value is taken as it is
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.typed) + " " + r.unit);
    Calc_Snapshot in;
    in.decimals.assign(10, static_cast<std::int16_t>(r.decimals));
    in.Set_Text(Role::DAT, 1, r.typed);
    in.Set_Text(Role::UNIT_LST, 0, r.unit);
    EXPECT_NEAR(Gauge_Pressure_Double(in, 1, 0, Sea_Level_AGA), r.gauge, 2e-4);
    EXPECT_NEAR(Gauge_Pressure(in, 1, 0, Sea_Level_AGA), r.gauge, 2e-4);
  }
}

}  // namespace
}  // namespace kx
