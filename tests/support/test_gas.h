// The gas the screen tests calculate with when they do not lay out a new install: base
// conditions of 14.73 psia and 60 F, a gravity of 0.6, k 1.3, 1000 Btu/cf, no gas-property file.
// It sets those fields only; the atmospheric-pressure and compressibility methods stay the
// record's own.
#pragma once

#include "gas/engine/gas_record.h"

namespace kx::test {

inline void Set_Test_Gas(Gas_Record& g) {
  g.Base_Pressure = 14.73f;
  g.Base_Pressure_Unit = "Psi (Abs)";
  g.Base_Pressure_Factor = 1;
  g.Base_Temperature = 519.67f;
  g.Base_Temperature_Unit = "Fahrenheit";
  g.Viscosity = 0.0000069f;
  g.Viscosity_Unit = "Lbm/ft-sec";
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Heating_Value = 1000;
  g.Heating_Value_Unit = "Btu/cf";
  g.Gas_Prop_File_Name = "None";
}

}  // namespace kx::test
