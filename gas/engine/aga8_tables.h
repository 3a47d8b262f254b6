// Constant tables of the AGA 8 detail equation of state and of the AGA 10 ideal-gas heat
// capacities, in the AGA 8 component numbering (1 methane .. 21 argon; slot 0 unused).
#pragma once

namespace kx::gas {

// One of the 58 terms of the equation of state.
struct AGA8_Term {
  double a;
  int b, c, k;
  double u;
  int g, q, f, s, w;
};
extern const AGA8_Term AGA8_Term_Constants[59];

// Characterization parameters of one component.
struct AGA8_Component {
  double M;  // g/mol
  double E;  // K
  double K;  // (m3/kmol)^(1/3)
  double G, Q, F, S, W;
};
extern const AGA8_Component AGA8_Component_Params[22];

// A pair i < j whose binary parameters are not all 1.
struct AGA8_Binary {
  int i, j;
  double Estar, U, K, Gstar;
};
extern const AGA8_Binary AGA8_Binary_Params[];
extern const int AGA8_Binary_Count;

// cp0 = B + C[(D/T)/sinh(D/T)]^2 + E[(F/T)/cosh(F/T)]^2 + G[(H/T)/sinh(H/T)]^2
//       + I[(J/T)/cosh(J/T)]^2, cal/(mol K); A and K the enthalpy and entropy constants.
struct Ideal_Gas_Cp {
  double A, B, C, D, E, F, G, H, I, J, K;
};
extern const Ideal_Gas_Cp Ideal_Gas_Cp_Constants[22];

}  // namespace kx::gas
