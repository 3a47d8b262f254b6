// AGA Report No. 8 gross characterization, methods 1 and 2: the gas as an equivalent
// hydrocarbon, nitrogen and carbon dioxide, from its relative density and heating value
// (method 1) or its relative density and nitrogen share (method 2). Also the compressibility
// of air from its second virial coefficient.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"

namespace kx {

// Mole fractions of the three components of the gross method.
struct Gross_Components {
  double CH = 0, N2 = 0, CO2 = 0;
};

// Mixture second (m3/kmol) and third (m6/kmol2) virial coefficients at T (K) for an
// equivalent hydrocarbon of molar heating value H (MJ/kmol, 25 C). B is 0 when the
// hydrocarbon and carbon dioxide coefficients have opposite signs.
double Calc_Gross_B(const Gross_Components& x, double T, double H);
double Calc_Gross_C(const Gross_Components& x, double T, double H);
// Molar density (kmol/m3) at P (MPa) and T (K); false when the solve does not settle.
bool Calc_Gross_Density(double P, double T, double B, double C, double& d);

// Failure of the flowing density solve (no Z is given).
inline constexpr float Gross_No_Convergence = -102.0f;

// Z by method 1 (method 1) or 2 (any other value) for a state in psia and degrees Rankine,
// the gas described by the named gas-property file (heating value at the base conditions).
// Density (lbm/ft3) set to 0 first. Returns Z, -1 after a message or a declined question,
// or Gross_No_Convergence.
float Calc_AGA8_Gross(float pressure, float temperature, float base_pressure, float base_temperature,
                      const std::string& gas_file, std::int16_t method, float& density, std::int16_t& violation,
                      Calc_Dialogue& dialogue);

// Compressibility of air; convert non-zero: psia and degrees Rankine, else MPa and K.
float Calc_Z_Air_Virial(float pressure, float temperature, std::int16_t convert);

}  // namespace kx
