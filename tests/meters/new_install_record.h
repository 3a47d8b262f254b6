// The gas-property record of a new install's base conditions: 14.73 psia, 60 F, gravity 0.6,
// AGA atmospheric pressure (method 3), no compressibility (method 0).
#pragma once

#include "gas/engine/gas_record.h"

namespace kx::test {

inline Gas_Record New_Install_Record() {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Pressure_Unit = "Psi (Abs)";
  g.Base_Pressure_Factor = 1;
  g.Base_Temperature = 519.67f;
  g.Base_Temperature_Unit = "Fahrenheit";
  g.Viscosity = 0.0000069f;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Heating_Value = 1000;
  g.Gas_Prop_File_Name = "None";
  g.Patm_Method = 3;
  g.ZF_Method = 0;
  return g;
}

}  // namespace kx::test
