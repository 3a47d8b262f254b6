// The gas-property record of a new install's base conditions: the natural gas of the meter
// tests with its units, AGA atmospheric pressure (method 3) and no compressibility (method 0).
#pragma once

#include "meters/meter_fixture.h"

namespace kx::test {

inline Gas_Record New_Install_Record() {
  Gas_Record g = Natural_Gas(0, 0);
  g.Base_Pressure_Unit = "Psi (Abs)";
  g.Base_Pressure_Factor = 1;
  g.Base_Temperature_Unit = "Fahrenheit";
  g.Patm_Method = 3;
  return g;
}

}  // namespace kx::test
