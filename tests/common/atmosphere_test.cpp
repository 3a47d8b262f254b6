// The one source of the site's atmosphere and of the pressures typed beside it: the same
// atmosphere whatever unit the pressures are in, and a pressure typed absolute that means the
// same as its gauge value.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kx
