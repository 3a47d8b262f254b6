// GERG-88 virial compressibility, Z = 1 + B rho + C rho^2.
//
// The coefficients B and C of the mixture come from the simplified GERG-88 equation
// (SGERG-88, ISO 12213-3): the gas is an equivalent hydrocarbon (every hydrocarbon of the
// composition, with its molar superior heating value at 25 C worked out from the composition),
// nitrogen (helium counted with it), carbon dioxide, hydrogen and carbon monoxide. The master
// table of pair and triple coefficients of GERG TM2 is not used. Groups, range checks, units
// and the iteration are those of the full-composition method.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/calc_outcome.h"

namespace kx {

inline const char* const GERG88_Method_Note =
    "GERG-88: B and C by the simplified GERG-88 equation of ISO 12213-3 (SGERG-88), its inputs derived "
    "from the composition";

enum GERG88_Code {
  GERG88_Failed = -1,
  GERG88_Temperature_Range = -100,
  GERG88_Pressure_Range = -101,
  GERG88_Methane_Range = -102,
  GERG88_Nitrogen_Range = -103,
  GERG88_CO2_Ethane_Range = -104,
  GERG88_Ethane_Range = -105,
  GERG88_Hydrogen_Range = -106,
  GERG88_Propane_Range = -107,
  GERG88_CO_Range = -108,
  GERG88_Butanes_Range = -109,
  GERG88_Helium_Range = -110,
  GERG88_Pentanes_Range = -111,
  GERG88_Hexane_Range = -112,
  GERG88_Heptane_Range = -113,
  GERG88_Octane_Range = -114,
};

// Second (m3/kmol) and third ((m3/kmol)^2) virial coefficients at T (K) of a composition of
// 24 mole percentages in equation order.
struct GERG88_Virial {
  double B = 0, C = 0;
};
GERG88_Virial Calc_GERG88_Virial(const float composition[24], double T);

// Z (or a code) for a state in psia and degrees Rankine; density (lbm/ft3) set to 0 first.
double Calc_GERG88(float pressure, float temperature, const std::string& gas_file, float& density,
                   std::int16_t check, Calc_Dialogue& dialogue);
double Calc_GERG88_Composition(float pressure, float temperature, const float composition[24], float& density,
                               std::int16_t check);

}  // namespace kx
