// Orifice meter equations: AGA Report No. 3 (1985) in its factored form, AGA Report No. 3
// (1992) and ISO 5167-1:1991. Each solves the flow at base conditions ("Q"), the differential
// ("DP") or the orifice diameter ("ORF") from the other two, takes the compressibility from the
// gas record's method, builds a detail text of its intermediate values and shows its own
// messages through the Messenger.
//
// Units: inches, inches of water, psia, degrees Rankine, lbm/ft-s, cubic feet per hour,
// in/in-F. Arithmetic without an answer (a zero divisor, the root of a negative number, an
// overflow) throws Engineering_Fault for the screen's calculation-error message.
#pragma once

#include <cstdint>
#include <string>

#include "gas/engine/gas_record.h"
#include "meters/engine/meter_support.h"

namespace kx {

struct Orifice_Inputs {
  std::string Solve_For = "ORF";  // "Q", "DP" or "ORF"
  float D = 0;                    // tube inside diameter at its reference temperature
  float d = 0;                    // orifice diameter at its reference temperature
  float hw = 0;                   // differential, inches of water
  double Q = 0;                   // flow at base conditions, Cfh
  float P = 0;                    // static pressure at the static tap, psia
  float Tf = 0;                   // flowing temperature
  float Patm = 0;                 // atmospheric pressure, psia
  Gas_Record Gas;                 // base conditions, gravity, viscosity, k, methods, gas file
  float Zb = 1, Zf = 1;           // entered factors, used with ZF_Method 11 (AGA 3 1992: Zs = Zb)
  int Tap = 0;                    // 0 flange, 1 pipe, 2 corner
  int Static_Tap = 3;             // 3 upstream, 4 downstream (AGA 3 only)
  float Tr_Orifice = 0, Tr_Tube = 0;        // reference temperatures, degrees Rankine
  float Alpha_Orifice = 0, Alpha_Tube = 0;  // thermal expansion coefficients, in/in-F
};

struct Orifice_Outcome {
  Meter_Status Status = Meter_Status::Completed;
  // The three quantities after the solve (the two given ones unchanged).
  float d = 0, hw = 0;
  double Q = 0;
  float Zb = 1, Zf = 1, Zs = 1;  // Zs by AGA 3 (1992) only
  // The user accepted a value outside a method's range (a compressibility range or the
  // specific-gravity question) inside the equation.
  bool Violation = false;
  // Rebuilt after every solution; empty when a flow solve found a start flow of 0.
  std::string Detail;
};

// An outcome holding the given values, before anything is solved.
inline Orifice_Outcome Unsolved(const Orifice_Inputs& in) {
  Orifice_Outcome out;
  out.d = in.d;
  out.hw = in.hw;
  out.Q = in.Q;
  out.Zb = out.Zs = in.Zb;
  out.Zf = in.Zf;
  return out;
}

using Orifice_Equation = Orifice_Outcome (*)(const Orifice_Inputs&, Calc_Dialogue&);

// The equations' own check of what no meter run has: a base or static pressure or a base or
// flowing temperature at or below 0 (all absolute), a negative atmospheric pressure, or a
// negative flow, differential or diameter among the given quantities. An Engineering_Fault,
// which the screen shows as its calculation error.
void Check_Orifice_Inputs(const Orifice_Inputs& in);

// The differential of a run whose static pressure is taken at the downstream tap, where the
// upstream pressure Pf1 = P + hw / 27.707 holds the differential being solved: eq, which takes
// Pf1 from the differential it is given, solved for "DP" with trial differentials until the
// differential it gives is the trial's (within Tol_Pressure). Each question is asked once and each notice shown once.
// A differential that does not settle is an Engineering_Fault.
Orifice_Outcome Differential_At_Downstream_Tap(Orifice_Equation eq, const Orifice_Inputs& in, Calc_Dialogue& dialogue);

Orifice_Outcome Eq_AGA3_85(const Orifice_Inputs& in, Calc_Dialogue& dialogue);
Orifice_Outcome Eq_AGA3_92(const Orifice_Inputs& in, Calc_Dialogue& dialogue);
Orifice_Outcome Eq_ISO_5167(const Orifice_Inputs& in, Calc_Dialogue& dialogue);

// AGA 3 (1985) factors; tap code 0 flange taps, any other the pipe-tap equations (which the
// 1992 equation uses for its pipe taps too). 0 when d or D is not positive.
double Calc_E_Factor_85(double d, double D, int tap);
double Calc_Fb_85(double d, double D, double E, int tap);
// Orifice Reynolds number per Cfh of base flow; 9999999 when d is not positive.
double Calc_Reynolds_AGA3(float d, float viscosity, float gravity, float Tb, float Pb, float z_air);
// Expansion factor Y1 from the upstream static pressure; x1 = hw / (27.707 P).
double Calc_Y_85(float beta, float k, float hw, float P, int tap, float& x1);

// AGA 3 (1992) flange-tap coefficient, Cd = Fc + Fsl (D at flowing temperature, inches).
double Calc_Fc_92(double beta, double D, double ReD);
double Calc_Fsl_92(double beta, double ReD);
double Calc_Reynolds_92(double Q, float P, float gravity, float viscosity, double diameter, float T, float z_air);
// Static tap location 3 upstream (x1 = hw / 27.707 P), any other downstream; tap 0 flange,
// 1 pipe, any other gives 0.
double Calc_Y_92(double beta, float k, float hw, float P, double& x1, int static_tap, int tap);

// ISO 5167-1:1991 orifice plates: discharge coefficient (L1, L2 the relative tap spacings)
// and expansibility (dp and p1 in one unit).
double ISO_Discharge_Coefficient(double beta, double ReD, double L1, double L2);
double ISO_Expansibility(double beta, double dp, double kappa, double p1);

}  // namespace kx
