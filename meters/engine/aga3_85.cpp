// AGA Report No. 3 (1985): Qb = C' sqrt(hw Pf1), C' = Fb Fr Y Fpb Ftb Ftf Fgr Fpv Fa, worked
// at base conditions, with the orifice's temperature in Fa.
#include <cfloat>
#include <cmath>

#include "common/globals.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/orifice.h"

namespace kx {

namespace {

// The bracketed powers of the basic orifice factor count only for a positive base.
double Positive_Power(double base, double exponent) { return base > 0 ? std::pow(base, exponent) : 0.0; }

constexpr float Base_Temperature_60F = 519.67f;

}  // namespace

double Calc_E_Factor_85(double d, double D, int tap) {
  if (!(d > 0) || !(D > 0)) return 0;
  const double b = d / D;
  const double B = tap == 0 ? 530 / std::sqrt(D) : 875 / D + 75;
  return d * (830 - 5000 * b + 9000 * b * b - 4200 * b * b * b + B);
}

double Calc_Fb_85(double d, double D, double E, int tap) {
  if (!(d > 0) || !(D > 0)) return 0;
  const double b = d / D;
  double Ke;
  if (tap == 0) {
    Ke = 0.5993 + 0.007 / D + (0.364 + 0.076 / std::sqrt(D)) * std::pow(b, 4) +
         0.4 * std::pow(1.6 - 1 / D, 5) * Positive_Power(0.07 + 0.5 / D - b, 2.5) -
         (0.009 + 0.034 / D) * Positive_Power(0.5 - b, 1.5) + (65 / (D * D) + 3) * Positive_Power(b - 0.7, 2.5);
  } else {
    Ke = 0.5925 + 0.0182 / D + (0.44 - 0.06 / D) * b * b + (0.935 + 0.225 / D) * std::pow(b, 5) +
         1.35 * std::pow(b, 14) + 1.43 / std::sqrt(D) * Positive_Power(0.25 - b, 2.5);
  }
  const double K0 = Divide(Ke, 1 + 15 * E / (d * 1e6));
  return 338.178 * d * d * K0;
}

double Calc_Reynolds_AGA3(float d, float viscosity, float gravity, float Tb, float Pb, float z_air) {
  if (!(d > 0)) return 9999999;
  return Divide(0.0114541 * Pb * gravity, static_cast<double>(d) * viscosity * Tb * z_air);
}

double Calc_Y_85(float beta, float k, float hw, float P, int tap, float& x1) {
  x1 = static_cast<float>(Divide(hw, static_cast<double>(Inches_Water_Per_Psi) * P));
  const double b = beta;
  const double coefficient =
      tap == 0 ? 0.41 + 0.35 * std::pow(b, 4) : 0.333 + 1.145 * (b * b + 0.7 * std::pow(b, 5) + 12 * std::pow(b, 13));
  return 1 - coefficient * Divide(x1, k);
}

namespace {
Orifice_Outcome Solve_AGA3_85(const Orifice_Inputs& in, Calc_Dialogue& dialogue);
}  // namespace

Orifice_Outcome Eq_AGA3_85(const Orifice_Inputs& in, Calc_Dialogue& dialogue) {
  Check_Orifice_Inputs(in);
  // At the downstream tap the upstream pressure holds the differential being solved.
  if (in.Solve_For == "DP" && in.Static_Tap == 4 && in.Q > 0) return Differential_At_Downstream_Tap(Solve_AGA3_85, in, dialogue);
  return Solve_AGA3_85(in, dialogue);
}

namespace {

// One solution, the upstream pressure of a downstream tap taken with the differential as given.
Orifice_Outcome Solve_AGA3_85(const Orifice_Inputs& in, Calc_Dialogue& dialogue) {
  Orifice_Outcome out = Unsolved(in);
  const Gas_Record& gas = in.Gas;
  const float D = in.D;
  const int tap = in.Tap;

  const float Pf1 = in.Static_Tap == 4 ? in.P + in.hw / Inches_Water_Per_Psi : in.P;
  float d = in.d;
  float E = static_cast<float>(Calc_E_Factor_85(d, D, tap));
  double Fb = Calc_Fb_85(d, D, E, tap);
  float beta = static_cast<float>(Divide(d, D));
  float x1 = 0;
  double Y = Calc_Y_85(beta, gas.Specific_Heat_Ratio, in.hw, Pf1, tap, x1);
  const double Fpb = Divide(14.73, gas.Base_Pressure);
  const double Ftb = gas.Base_Temperature / static_cast<double>(Base_Temperature_60F);
  const double Ftf = Root(Divide(Base_Temperature_60F, in.Tf));

  if (gas.ZF_Method != ZF_Entered) {
    float density = 0;
    std::int16_t violation = 0;
    if (!Meter_Z_Flowing_Base(gas, Pf1, in.Tf, in.Patm, gas.Base_Pressure, gas.Base_Temperature, density, density,
                              violation, out.Zf, out.Zb, dialogue)) {
      out.Status = Meter_Status::Z_Not_Supported;
      return out;
    }
    out.Violation = violation != 0;
  }
  const float Zb = out.Zb, Zf = out.Zf;
  const double Fpv = Root(Divide(Zb, Zf));

  float Gr = 0;
  if (!Real_Gas_Gravity(gas, Zb, Gr, out.Violation, dialogue)) {
    out.Zf = -99.0f;
    out.Status = Meter_Status::Gravity_Declined;
    return out;
  }
  const double Fgr = Power(Gr, -0.5);
  const double Fa = (in.Tf - in.Tr_Orifice) * 2.0 * in.Alpha_Orifice + 1;
  const float mu = gas.Viscosity, Pb = gas.Base_Pressure, Tb = gas.Base_Temperature;
  const float k = gas.Specific_Heat_Ratio;

  double Fr = 1;
  double Q1 = 0;
  const std::string& sel = in.Solve_For;
  // A plate as wide as its tube or wider is no orifice; the factors' polynomials give numbers
  // there that no meter has.
  if (sel != "ORF" && d >= D) throw Engineering_Fault("orifice wider than its tube");
  if (sel == "ORF") {
    if (!(in.Q > 0) || !(Zf > 0)) {
      d = 0;
    } else {
      d = 0.5f * D;
      const double K = Root(static_cast<double>(Pf1) * in.hw) * Fpb * Fa * Ftb * Ftf * Fgr * Fpv;
      bool converged = false;
      for (int pass = 0; pass < 30 && !converged; ++pass) {
        E = static_cast<float>(Calc_E_Factor_85(d, D, tap));
        Fb = Calc_Fb_85(d, D, E, tap);
        const double H = Calc_Reynolds_AGA3(d, mu, Gr, Tb, Pb, Air_Z_Standard);
        Fr = 1 + Divide(E, H * in.Q);
        beta = static_cast<float>(Divide(d, D));
        Y = Calc_Y_85(beta, k, in.hw, Pf1, tap, x1);
        Q1 = K * Fb * Y * Fr;
        converged = std::fabs(in.Q - Q1) < 0.0001;
        if (!converged) d = static_cast<float>(d * Root(Divide(in.Q, Q1)));
      }
      // A flow no plate in this tube passes leaves the iteration wandering (the factors'
      // polynomials turn over beyond the tube): that is no orifice size, and says so as the
      // calculation error rather than as a result. The solved size's own precision is a Single.
      if (!(d > 0 && d < D) || std::fabs(in.Q - Q1) > 1e-5 * in.Q)
        throw Engineering_Fault("no orifice in the tube passes the flow");
    }
    out.d = d;
  } else if (sel == "DP") {
    if (!(in.Q > 0)) {
      out.hw = 0;
    } else {
      // The Reynolds factor takes the same real-gas gravity as the flow solve, so that the
      // two solutions are inverses of each other.
      const double H = Calc_Reynolds_AGA3(d, mu, Gr, Tb, Pb, Air_Z_Standard);
      Fr = 1 + Divide(E, H * in.Q);
      const double K = Root(Pf1) * Fb * Fa * Fr * Fpb * Ftb * Ftf * Fgr * Fpv;
      float hprev = static_cast<float>(Power(Divide(in.Q, K), 2));
      double h = hprev;
      for (int pass = 0; pass < 10; ++pass) {
        Y = Calc_Y_85(beta, k, hprev, Pf1, tap, x1);
        h = Power(Divide(Divide(in.Q, K), Y), 2);
        if (!(h <= FLT_MAX)) break;
        out.hw = static_cast<float>(h);
        if (std::fabs(hprev - out.hw) < Tol_Pressure) break;
        hprev = out.hw;
      }
      // The flow K Y sqrt(hw) grows with hw until Y, falling linearly, reaches 2/3.
      auto passes = [&](double hw) { return K * Calc_Y_85(beta, k, static_cast<float>(hw), Pf1, tap, x1) * std::sqrt(hw); };
      const double top = Divide(1, 3 * (1 - Calc_Y_85(beta, k, 1, Pf1, tap, x1)));
      h = Differential_Passing(passes, in.Q, top, h);
      if (!(h <= FLT_MAX)) throw Engineering_Fault("overflow");
      out.hw = static_cast<float>(h);
      Y = Calc_Y_85(beta, k, out.hw, Pf1, tap, x1);
    }
  } else if (sel == "Q") {
    out.Q = 0;
    const double K = Root(static_cast<double>(Pf1) * in.hw) * Fb * Fa * Y * Fpb * Ftb * Ftf * Fgr * Fpv;
    Q1 = K;
    if (Q1 == 0) return out;
    const double H = Calc_Reynolds_AGA3(d, mu, Gr, Tb, Pb, Air_Z_Standard);
    for (int pass = 0; pass < 30; ++pass) {
      Fr = 1 + Divide(E, H * Q1);
      const double Qn = Q1 - Divide(K * Fr - Q1, Divide(K * E / H, Q1 * Q1) - 1);
      out.Q = Checked(Qn);
      if (std::fabs(Qn - Q1) <= 0.0001) break;
      Q1 = Qn;
    }
    // An expansion factor at or below 0 passes no flow at all.
    if (!(K > 0)) throw Engineering_Fault("no flow");
    // The flow whose Reynolds number factor gives it back, Q = K (1 + E / (H Q)): where the
    // passes do not settle (a low Reynolds number) halved to, since Q - K Fr grows with Q.
    auto short_of = [&](double q) { return q - K * (1 + Divide(E, H * q)); };
    if (!(out.Q > 0) || std::fabs(short_of(out.Q)) > 1e-7 * out.Q) {
      out.Q = Q1 = Flow_Giving_Itself(short_of, K);
      Fr = 1 + Divide(E, H * Q1);
    }
  }

  // Reynolds numbers of the solution (the orifice one 0 for no orifice).
  const double ReD = Calc_Reynolds_92(out.Q, Pb, Gr, mu, D, Tb, Air_Z_Standard);
  const double Red = out.d > 0 ? Calc_Reynolds_92(out.Q, Pb, Gr, mu, out.d, Tb, Air_Z_Standard) : 0;
  const bool downstream = in.Static_Tap == 4;
  const char* f6 = "0.000000";
  std::string& t = out.Detail;
  Detail_Line(t, "Beta Factor (B) = ", static_cast<float>(Divide(out.d, D)), f6);
  Detail_Line(t, "E Factor (E) = ", E, f6);
  Detail_Line(t, "Basic Orifice Factor (Fb) = ", Fb, f6);
  Detail_Line(t, "Orifice Temperature Factor (Fa) = ", Fa, f6, "", true);
  Detail_Line(t, downstream ? "Pressure Ratio, Upstream Static Pressure (x1) = " : "Pressure Ratio (x1) = ", x1, f6);
  Detail_Line(t, downstream ? "Expansion Factor, Upstream (Y1) = " : "Expansion Factor (Y1) = ", Y, f6, "", true);
  Detail_Line(t, "Reynolds Number Factor (Fr) = ", Fr, f6);
  Detail_Line(t, "Base Pressure Factor (Fpb) = ", Fpb, f6);
  Detail_Line(t, "Base Temperature Factor (Ftb) = ", Ftb, f6);
  Detail_Line(t, "Flowing Temperature Factor (Ftf) = ", Ftf, f6);
  Detail_Line(t, "Real Gas Relative Density Factor (Fgr) = ", Fgr, f6, "", true);
  Detail_Line(t, "Base Air Compressibility Factor (ZbAir) = ", Air_Z_Standard, f6);
  Detail_Line(t, "Base Compressibility Factor (Zb) = ", Zb, f6);
  Detail_Line(t, "Compressibility Factor (Zf) = ", Zf, f6);
  Detail_Line(t, "Supercompressibility Factor (Fpv) = ", Fpv, f6, "", true);
  Detail_Line(t, "Tube Reynolds Number (ReD) = ", ReD, "0.0");
  Detail_Line(t, "Orifice Reynolds Number (Red) = ", Red, "0.0", "", true);
  Detail_Line(t, "Static Upstream Pressure (Pf1) = ", Pf1, f6, " Psi");
  Detail_Line(t, "Atmospheric Pressure (Patm) = ", in.Patm, f6, " Psi", true);
  Detail_Line(t, "Orfice Flow Constant (C') = ", Fb * Fr * Y * Fpb * Ftb * Ftf * Fgr * Fpv * Fa, f6, "", true);
  if (sel == "ORF" || sel == "Q") {
    Detail_Line(t, "Solution Flow Error (Q - Q1) = ", (sel == "ORF" ? in.Q : out.Q) - Q1, f6, " Cfh");
  }
  return out;
}

}  // namespace

}  // namespace kx
