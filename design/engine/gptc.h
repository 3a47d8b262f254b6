// Hoop stresses in a buried steel pipe at a crossing by the AGA GPTC guide (Appendix G-192-15):
// the earth load of Marston's trench formula plus a wheel load spread by Boussinesq's point-load
// solution with an impact factor, turned into a ring stress by Spangler's formula, and Barlow's
// hoop stress from the internal pressure. Their sum is the combined stress.
//
// Units: D and t in inches; W (trench width) and H (cover) in feet; P and stresses in psi; the
// wheel load in lbf; the backfill density in lbf/ft^3. A run-time fault throws Calc_Fault.
#pragma once

#include <cstdint>
#include <string>

namespace kx {

// Marston's trench load coefficient C_d by the ratio H / W for a backfill type code 0 to 4 (0
// granular before tamping ... 4 saturated clay); 0 for another code.
float Calc_Load_Coef(float H, float W, std::int16_t backfill);
// The closed form the coefficient's polynomials follow: (1 - e^(-2 K mu' x)) / (2 K mu').
double Marston_Load_Coef(double x, std::int16_t backfill);

// Bending-moment and deflection coefficients of a support (bedding) angle index 0 to 6 (0 to
// 180 degrees); 0 for another index.
void Gptc_Support_Coefficients(std::int16_t support, float& K_b, float& K_z);
// Impact factor of an impact code 0 to 3 (0.5, 1.0, 1.5, 2.0); 0 for another code.
float Gptc_Impact_Factor(std::int16_t impact);

// Solves for the quantity `letter` names ("D", "T", "P", "W", "H", "L", "ST") so that the
// combined stress meets the allowed S_T ("ST": computes it). False when no value meets it.
bool Calc_GPTC(float& D, float& t, float& P, float& W, float& H, float& wheel_load, std::int16_t backfill,
               std::int16_t impact, std::int16_t support, float& S_T, float& S_Hi, float& S_He, float gamma,
               const std::string& letter);

}  // namespace kx
