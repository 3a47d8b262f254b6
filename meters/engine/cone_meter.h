// Cone (differential-pressure) meter after the maker's published method: the gas passes the
// annulus between a cone centred in the tube and the tube wall. Solves the cone diameter, the
// differential or the flow at base conditions; three methods differ in the expansion factor.
//
// Units: inches, psi (static and base pressures absolute), degrees Rankine, lbm/ft-s, Cfh,
// ft/s. Arithmetic without an answer throws Engineering_Fault (the screen's calculation error).
#pragma once

#include <string>

#include "gas/engine/gas_record.h"
#include "meters/engine/meter_support.h"

namespace kx {

enum Cone_Solve_For { Cone_Solve_Diameter = 1, Cone_Solve_Differential = 2, Cone_Solve_Flow = 3 };
enum Cone_Method { Cone_Adiabatic = 1, Cone_V_Cone = 2, Cone_Wafer_Cone = 3 };

struct Cone_Inputs {
  int Solve_For = Cone_Solve_Flow;
  int Method = Cone_Adiabatic;
  float D = 0;     // tube inside diameter at its reference temperature
  float d = 0;     // cone diameter at its reference temperature
  float DP = 0;    // differential, psi
  double Q = 0;    // flow at base conditions after the meter factor, Cfh
  float Pf = 0;    // static pressure, psia
  float Tf = 0;    // flowing temperature
  float Patm = 0;  // psia
  Gas_Record Gas;
  float Zb = 1, Zf = 1;  // entered factors, used with ZF_Method 11
  float Tr_Cone = 0, Tr_Tube = 0;
  float Alpha_Cone = 0, Alpha_Tube = 0;  // in/in-F
  float Cd = 0;                          // meter coefficient
  float MF = 1;                          // meter factor
};

struct Cone_Outcome {
  Meter_Status Status = Meter_Status::Completed;
  float d = 0, DP = 0;
  double Q = 0;
  float Zb = 1, Zf = 1;
  float V_Tube = 0, V_Throat = 0;  // ft/s, at flowing conditions
  float Density = 0;               // lbm/ft3, flowing
  float Reynolds = 0;              // tube
  bool Violation = false;          // a value outside a method's range was accepted
  std::string Detail;
};

Cone_Outcome Eq_McCrometer(const Cone_Inputs& in, Calc_Dialogue& dialogue);

// The expansion factor of a method for a differential dp (psi) at a beta ratio, static
// pressure pf (psia) and ratio of specific heats k.
double Cone_Expansion_Factor(int method, double dp, double beta, double pf, double k);

}  // namespace kx
