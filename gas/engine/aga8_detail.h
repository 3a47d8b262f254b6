// AGA Report No. 8 detail characterization: compressibility and density of a natural gas from
// its composition, and the building blocks (mixture parameters, virial coefficient, density
// solver, Z and its derivatives) that the AGA 10 properties use.
//
// Units: T in kelvin, P in MPa, molar density in kmol/m3, B in m3/kmol.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_prop_file.h"

namespace kx {

inline constexpr double AGA8_R = 0.00831451;  // MPa m3/(kmol K)

// 21 mole fractions in the AGA 8 numbering, index 1 (methane) to 21 (argon); [0] unused.
using AGA8_Fractions = std::array<double, 22>;

// Codes of the detail method.
enum AGA8_Detail_Code {
  AGA8_File_Error = -1,
  AGA8_Temperature_Range = -100,
  AGA8_Pressure_Range = -101,
  AGA8_No_Convergence = -102,  // the density could not be solved: no Z is given
  AGA8_Size_Zero = -103,
  AGA8_CO_Range = -104,
  AGA8_Helium_Range = -106,
  AGA8_Propane_Range = -107,
  AGA8_Butanes_Range = -109,
  AGA8_Pentanes_Range = -111,
  AGA8_Argon_Range = -115,
  AGA8_Oxygen_Range = -116,
  AGA8_All_Air = -117,
};

// Everything of the equation that depends on the composition alone.
struct AGA8_Mixture {
  AGA8_Fractions x{};
  double U = 0, G = 0, Q = 0, F = 0, K3 = 0;
  double M = 0;                    // g/mol
  std::array<double, 19> Bs{};     // n = 1..18: composition double sums of B
  std::array<double, 59> Cs{};     // n = 13..58: term coefficients without T^-u(n)
  bool Energy_Ok = false;          // U > 0: the term coefficients are set
};

// The mixture of a composition, built once per composition and kept while it is in use.
std::shared_ptr<const AGA8_Mixture> AGA8_Mixture_Of(const AGA8_Fractions& x);
AGA8_Mixture Make_AGA8_Mixture(const AGA8_Fractions& x);

// The parts that depend on the temperature too.
struct AGA8_Temp_Terms {
  double T = 0;
  double B = 0, dB_dT = 0, d2B_dT2 = 0;
  std::array<double, 59> C{};    // n = 13..58: Cs(n) T^-u(n)
  std::array<double, 59> CU{};   // u C / T: the first temperature derivative's weights
  std::array<double, 59> CUU{};  // u (u + 1) C / T^2: the second's
  double S1 = 0, S1U = 0, S1UU = 0;  // the sums of the three over n = 13..18
};
AGA8_Temp_Terms Make_AGA8_Temp_Terms(const AGA8_Mixture& mix, double T);
// The terms of a mixture at a temperature as a run stepping the pressure asks for them, at one
// temperature, state after state: the last two asked for on this thread are kept (a speed of
// sound whose compressibility is another mixture's asks for both at each state). Without
// derivatives their weights are not to be read; the terms themselves are those of
// Make_AGA8_Temp_Terms to the last bit either way. The reference holds until two other
// mixtures or temperatures have been asked for.
const AGA8_Temp_Terms& AGA8_Kept_Temp_Terms(const std::shared_ptr<const AGA8_Mixture>& mix, float T, bool derivatives);

// Z at a molar density and its derivatives (density; temperature at constant density, first
// and second), all from one pass over the terms.
struct AGA8_Density_Values {
  double Z = 1, dZ_dRho = 0, dZ_dT = 0, d2Z_dT2 = 0;
};
AGA8_Density_Values Calc_AGA8_At_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d);
// The integrals over density from 0 to d of (Z - 1) / rho and of the two temperature
// derivatives of Z divided by rho, which give the residual enthalpy, entropy and heat
// capacity. Every term of Z - 1 is rho times the density derivative of a term of the
// residual Helmholtz energy, so the integrals are those terms themselves: exact, and 0 at a
// density of 0.
struct AGA8_Density_Integrals {
  double Z = 0, dZ_dT = 0, d2Z_dT2 = 0;
};
AGA8_Density_Integrals Calc_AGA8_Density_Integrals(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d);
// Both at once, from one pass over the terms: the same values as the two calls.
void Calc_AGA8_At_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d, AGA8_Density_Values& values,
                          AGA8_Density_Integrals& integrals);
// The same one at a time, and the temperature derivative at constant pressure for a given Z.
double Calc_AGA8_Z_At_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d);
double Calc_AGA8_dZ_dRho(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d);
double Calc_AGA8_dZ_dT(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d);
double Calc_AGA8_d2Z_dT2(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double d);
double Calc_AGA8_dZ_dT_P(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double P, double d, double Z);

// Solves the molar density at P; false when the iteration does not settle (d then holds the
// last estimate and must not be used).
bool Calc_AGA8_Density(const AGA8_Mixture& mix, const AGA8_Temp_Terms& tt, double P, double& d);

// The 21 AGA 8 fractions of a 24-component composition (mole percent, equation order).
// The compressibility drops air, ethylene and "other"; the AGA 10 properties count air as
// nitrogen and ethylene as ethane.
AGA8_Fractions AGA8_Fractions_Of(const float composition[24], bool air_and_ethylene);

// Compressibility by the detail method for a state in psia and degrees Rankine, from the
// composition of the named gas-property file; the density (lbm/ft3) is set to 0 first and
// written on success. With check non-zero the range checks apply. Returns Z or a code.
double Calc_AGA8_Detail(float pressure, float temperature, const std::string& gas_file, float& density,
                        std::int16_t check, Calc_Dialogue& dialogue);
// The same in single precision, as the compressibility dispatch gives it. A pressure close to
// the one asked before on this thread, for the same gas and temperature, is solved from the
// density found there: the result is the one a search from the ideal gas rounds to, taken so
// only where the rounding is clear by far more than the two densities can differ.
float Calc_AGA8_Detail_Single(float pressure, float temperature, const std::string& gas_file, float& density,
                              std::int16_t check, Calc_Dialogue& dialogue);
// A gas held for many of those: its fractions and mixture found once, for a run that asks for
// one gas at state after state.
class AGA8_Detail_Gas {
 public:
  explicit AGA8_Detail_Gas(const Gas_Composition& composition);  // equation order
  // Calc_AGA8_Detail_Single of this gas.
  float Z_Single(float pressure, float temperature, float& density, std::int16_t check, Calc_Dialogue& dialogue) const;
  // Z_Single's Z without its checks where it is had along the slope from the last state this
  // thread worked out for this gas, without the terms and without the density: false where it
  // is not (Z_Single then works it out).
  bool Z_Single_Along(float pressure, float temperature, float& z) const;

 private:
  Gas_Composition composition_;
  AGA8_Fractions x_;
  std::shared_ptr<const AGA8_Mixture> mix_;
};
// The same from a composition (24 mole percentages in equation order).
double Calc_AGA8_Detail_Composition(float pressure, float temperature, const float composition[24],
                                    float& density, std::int16_t check, Calc_Dialogue& dialogue);

}  // namespace kx
