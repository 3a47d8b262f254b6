// Single-stage gas compression: one of flow, suction pressure, discharge pressure, efficiency
// or power solved from the others by the rule of thumb or the theoretic adiabatic or
// polytropic equation. Base units: cfh at base conditions, psi (gauge unless the atmospheric
// pressure is 0), degrees Rankine, efficiency as a fraction, horsepower.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kx {

// Comp_Status
enum Comp_Status : std::int16_t {
  Comp_Done = 0,
  Comp_Bad_Suction = -1,  // the absolute suction pressure is not positive
  Comp_No_Answer = -2,    // a rule-of-thumb pressure search found no pressure giving the power
  Comp_No_Converge = -3,  // the polytropic efficiency has no root (no power or ratio to give one)
  Comp_Power_Too_Low = -4,  // a rule-of-thumb pressure search: the power is below that at ratio 1
};

struct Comp_Duty {
  std::string unknown;  // Comp_Unknown: "Q", "P1", "P2", "E" or "HP"
  double Q = 0;
  float P1 = 0, P2 = 0, Tf = 0, E = 0, HP = 0;
  float Pb = 0, Tb = 0, k = 0, Patm = 0;
  float Z = 1;  // theoretic methods; a solved suction pressure leaves the refined Z
};

// Compressibility at an absolute suction pressure, for the theoretic suction-pressure
// refinement; a result <= 0 counts as 1.
using Comp_Z_At = std::function<float(float p1_abs)>;

std::int16_t Calc_Comp_ROT(Comp_Duty& duty);
std::int16_t Calc_Comp_Theoretic_Isentropic(Comp_Duty& duty, const Comp_Z_At& z_at, float tol_pressure = 0.01f);
std::int16_t Calc_Comp_Theoretic_Polytropic(Comp_Duty& duty, const Comp_Z_At& z_at, float tol_pressure = 0.01f);

// The rule-of-thumb power at a suction and discharge pressure (both absolute).
double Comp_ROT_Power(double Q, double Pb, double Tf, double Tb, double E, double p1_abs, double p2_abs);

}  // namespace kx
