// GPA 2172: ideal gross heating value of a composition (the 1986 method and the three 2009
// methods with GPA 2145-09 constants), the specific heat ratio of a composition, and the
// compressibility after GPA 2172-09 (summation factors or pair virial coefficients).
//
// Compositions are 24 mole fractions in screen order (Gas_Composition, fractions not
// percentages). Heating values in Btu per cubic foot of ideal gas at the base pressure
// (psia) and base temperature (degrees Rankine).
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"

namespace kx {

enum HV_Method_Code : std::int16_t {
  HV_GPSA_1998 = 0,
  HV_GPA2172_86 = 1,
  HV_GPA2172_C6_1 = 2,
  HV_GPA2172_C6_2 = 3,
  HV_GPA2172_09 = 4,
  HV_AGA8_1992 = 5,
};

float Get_GPA_HV_At_Temp(float temperature, int index);
float Calc_HV_GPA2172_09(float base_pressure, float base_temperature, const float composition[24]);
float Calc_HV_GPA2172_C6_1(float base_pressure, float base_temperature, const float composition[24]);
float Calc_HV_GPA2172_C6_2(float base_pressure, float base_temperature, const float composition[24]);
float Calc_HV_GPA2172_86(float base_pressure, float base_temperature, const float composition[24]);

// Ratio of the mixture's heat capacities, each mixed on a molar basis (the per-mass values
// times the molar masses); 0 when the composition has no heat capacity.
float Calc_K_Composition(const float composition[24]);

// GPA 2172-09 compressibility: variant 0 simple (summation factors; asks before it accepts a
// pressure more than 10 % above the atmospheric), 1 rigorous (pair coefficients). Returns Z
// or -1 (declined question, unreadable file).
double Calc_GPA2172(float pressure, float atmospheric_pressure, const std::string& gas_file, std::int16_t variant,
                    std::int16_t& violation, Calc_Dialogue& dialogue);
// The same on a composition of 24 mole fractions (screen order); no question asked.
double Calc_GPA2172_Composition(float pressure, const float composition[24], std::int16_t variant);
float Calc_Z_Air_GPA(float pressure);

}  // namespace kx
