// Properties of a gas composition with the physical properties screen's own component
// constants: molecular weights, ideal specific gravity, mixture viscosity and the gross
// heating value by the GPSA 1998 component values and by heats of combustion (AGA Report
// No. 8, 1992).
//
// Compositions are 24 mole fractions in screen order (Gas_Composition), used as given: the
// procedures neither check nor normalise them.
#pragma once

namespace kx {

inline constexpr float Air_Mole_Weight = 28.9625f;  // the reference of the specific gravity

// Fills w[0..23] with the components' molecular weights.
void SetMoleWt(float w[24]);
// Sum of x M / 28.9625.
float CalcSG_Ideal(const float x[24]);
// Mixture viscosity, micropoise at atmospheric pressure and 60 F: sum x mu sqrt(M) over
// sum x sqrt(M); 0 when the second sum is 0. Components without a viscosity still count in
// the denominator.
float CalcMU(const float x[24]);
// Ideal gross heating value, Btu/ft3 at the base pressure (psia) and base temperature (R),
// from the GPSA 1998 values at 14.696 psia and 60 F.
float Calc_HV_GPSA1998(float base_pressure, float base_temperature, const float x[24]);
// Ideal gross heating value, Btu/ft3 at the base conditions, from the molar heats of
// combustion at 25 C carried to the base temperature by Kirchhoff's law. The same
// computation as the GPA 2172 (1986) method, so the two codes agree.
float Calc_HV_AGA8_92(float base_pressure, float base_temperature, const float x[24]);

}  // namespace kx
