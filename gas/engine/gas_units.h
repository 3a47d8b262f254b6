// Unit conversions of the gas engine, on the shared unit tables (common/units.h):
// pressure, viscosity, heating value and temperature. Factors multiply a value in the
// named unit to the internal unit (psi, lbm/ft-s, Btu/cf); an unknown or empty unit gives 1.
#pragma once

#include <string>

namespace kx::gas {

float Unit_Factor(const std::string& unit_class, const std::string& unit);
// Between the scales named by the first letter of each unit (F, C, K, R); an unknown scale
// leaves the value unchanged.
float Temp_Convert(const std::string& from, const std::string& to, float value);

}  // namespace kx::gas
