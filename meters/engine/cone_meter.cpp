#include "meters/engine/cone_meter.h"

#include <cmath>

#include "common/engineering.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/units.h"
#include "gas/engine/aga8_gross.h"
#include "gas/engine/calc_zf.h"

namespace kx {

namespace {

constexpr float Pi_Cone = 3.14159f;

// sqrt(2 g) (pi/4) D^2 B'^2 / sqrt(1 - B'^4) Cd, D in feet.
double Flow_Constant(double D_ft, double beta_op, float Cd) {
  const double b2 = beta_op * beta_op;
  return std::sqrt(64.348) * (Pi_Cone / 4.0) * D_ft * D_ft * b2 / Root(1 - b2 * b2) * Cd;
}

double Operating_Beta(double d_op, double D_op) { return Root(1 - Divide(d_op * d_op, D_op * D_op)); }

}  // namespace

double Cone_Expansion_Factor(int method, double dp, double beta, double pf, double k) {
  const double b4 = std::pow(beta, 4);
  switch (method) {
    case Cone_Adiabatic: {
      const double tau = 1 - Divide(dp, pf);
      const double t2k = Power(tau, 2 / k);
      const double ratio = Divide(k, k - 1) * t2k * (1 - b4) * (1 - Power(tau, (k - 1) / k));
      return Root(Divide(ratio, (1 - b4 * t2k) * (1 - tau)));
    }
    case Cone_V_Cone: return 1 - (0.649 + 0.696 * b4) * Divide(dp, k * pf);
    case Cone_Wafer_Cone: return 1 - (0.755 + 6.787 * b4 * b4) * Divide(dp, k * pf);
    default: return 1;
  }
}

Cone_Outcome Eq_McCrometer(const Cone_Inputs& in, Calc_Dialogue& dialogue) {
  // No meter runs at a base or static pressure or a base or flowing temperature at or below 0
  // (absolute), or with a negative given flow or differential.
  if (!(in.Gas.Base_Pressure > 0) || !(in.Gas.Base_Temperature > 0) || !(in.Pf > 0) || !(in.Tf > 0) ||
      !(in.Patm >= 0) || (in.Solve_For != Cone_Solve_Flow && !(in.Q >= 0)) ||
      (in.Solve_For != Cone_Solve_Differential && !(in.DP >= 0)))
    throw Engineering_Fault("an input outside its physical range");
  Cone_Outcome out;
  out.d = in.d;
  out.DP = in.DP;
  out.Q = in.Q;
  out.Zb = in.Zb;
  out.Zf = in.Zf;
  const Gas_Record& gas = in.Gas;
  const float k = gas.Specific_Heat_Ratio;
  const float psi_per_psf = Get_Unit_Factor("PUS", "PSF");
  const float lbm_per_cp = Get_Unit_Factor("VUS", "CENTIPOISE");

  const float cone_expansion = 1 + in.Alpha_Cone * (in.Tf - in.Tr_Cone);
  const float D_op = in.D * (1 + in.Alpha_Tube * (in.Tf - in.Tr_Tube));
  const float D_ft = D_op / 12;
  const float dp_psf = in.DP / psi_per_psf;
  const float mu_cp = gas.Viscosity / lbm_per_cp;
  const double Q_u = Divide(in.Q, in.MF);

  float d_op = 0, B_op = 0, B = 0, K1 = 0, Y = 0;
  if (in.Solve_For != Cone_Solve_Diameter) {
    d_op = in.d * cone_expansion;
    B_op = static_cast<float>(Operating_Beta(d_op, D_op));
    B = static_cast<float>(Root(1 - Power(Divide(in.d, in.D), 2)));
    K1 = static_cast<float>(Flow_Constant(D_ft, B_op, in.Cd));
  }
  if (in.Solve_For == Cone_Solve_Flow) Y = static_cast<float>(Cone_Expansion_Factor(in.Method, in.DP, B, in.Pf, k));

  std::int16_t violation = 0;
  if (gas.ZF_Method != ZF_Entered) {
    float work = 0;
    if (!Meter_Z_Flowing_Base(gas, in.Pf, in.Tf, in.Patm, gas.Base_Pressure, gas.Base_Temperature, work, work,
                              violation, out.Zf, out.Zb, dialogue)) {
      out.Violation = violation != 0;
      out.Status = Meter_Status::Z_Not_Supported;
      return out;
    }
  }
  const float Zb = out.Zb, Zf = out.Zf;
  const float Zb_air = Calc_Z_Air_Virial(gas.Base_Pressure, gas.Base_Temperature, 1);
  float G = gas.Specific_Gravity;
  if (gas.Real_Gas_Flag != 0) {
    if (!dialogue.Ask({"The Specific Gravity Is Indicated To Be A Real Gas Value. The Selected Calculation Method "
                       "Requires That The Specific Gravity Represent The Ideal Gas Value. Ignore And Continue...",
                       Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1})) {
      out.Violation = violation != 0;
      out.Zf = -1;
      out.Status = Meter_Status::Gravity_Declined;
      return out;
    }
    violation = 1;
    G = static_cast<float>(Divide(static_cast<double>(Zb) * G, Zb_air));
  }
  out.Violation = violation != 0;
  const float rho = static_cast<float>(Divide(2.6988 * G * in.Pf, static_cast<double>(Zf) * in.Tf));
  out.Density = rho;
  // Actual cubic feet per second to base cubic feet per hour.
  const double to_base = Divide(static_cast<double>(in.Pf) * gas.Base_Temperature * Zb,
                                static_cast<double>(in.Tf) * gas.Base_Pressure * Zf) *
                         3600;

  float Q_act = 0;
  double Q_unadjusted = Q_u;
  if (in.Solve_For == Cone_Solve_Flow) {
    Q_act = static_cast<float>(Root(Divide(dp_psf, rho)) * K1 * Y);
    Q_unadjusted = Q_act * to_base;
    out.Q = in.MF * Q_unadjusted;
  } else if (in.Solve_For == Cone_Solve_Differential) {
    Q_act = static_cast<float>(Divide(Q_u, to_base));
    float delta = 0.1f;
    bool converged = false;
    // A differential at the static pressure or above leaves no gas pressure behind the cone
    // (and the adiabatic factor no value): a trial that reaches it is a flow beyond the most the
    // meter passes, which no differential gives.
    for (int n = 1; n <= Max_Iterations && !converged && delta < in.Pf; ++n) {
      Y = static_cast<float>(Cone_Expansion_Factor(in.Method, delta, B, in.Pf, k));
      out.DP = static_cast<float>(Power(Divide(Q_act, static_cast<double>(K1) * Y), 2) * rho * psi_per_psf);
      converged = std::fabs(out.DP - delta) < Tol_Pressure;
      delta = out.DP;
    }
    if (converged) {
      // Near the most the meter passes each pass moves the differential less and less, and
      // passes that end within the tolerance of each other can end well short of the root: the
      // flow grows with the differential up to its top, so the root below it is found by halving
      // unless the passes' differential gives the flow already.
      const auto passes = [&](double dp) {
        return K1 * Cone_Expansion_Factor(in.Method, dp, B, in.Pf, k) * std::sqrt(dp / psi_per_psf / rho);
      };
      const double top = Golden_Peak(passes, 0, in.Pf * (1 - 1e-9), 1e-9, 200);
      if (!(Q_act <= passes(top))) {
        converged = false;
      } else if (const auto root = static_cast<float>(Differential_Passing(passes, Q_act, top, out.DP));
                 root != out.DP) {
        out.DP = root;
        Y = static_cast<float>(Cone_Expansion_Factor(in.Method, out.DP, B, in.Pf, k));  // the detail's, at the root
      }
    }
    if (!converged) {
      out.DP = 0;
      dialogue.Tell(Error_Request("The Differential Pressure Calculation Did Not Converge - Double Check Data Values..."));
      out.Status = Meter_Status::Not_Converged;
      return out;
    }
  } else if (in.Solve_For == Cone_Solve_Diameter) {
    // A scan of ten steps over the span, then ten finer steps over the step that brackets the
    // flow (the flow falls as the cone grows). The trials stay inside the span, so inside the
    // tube. A flow that even the span's largest cone passes too much of is sought again over
    // the rest of the tube: any cone the tube holds gives a flow, so any such flow has its cone.
    bool found = false, bracketed = false, above = false;
    const auto scan = [&](double lo, double hi) {
      above = false;
      for (int pass = 1; pass <= 100 && !found; ++pass) {
        const double step = (hi - lo) / 10;
        bool pass_bracketed = false;
        for (int i = 0; i <= 10; ++i) {
          d_op = static_cast<float>(lo + i * step);
          B_op = static_cast<float>(Operating_Beta(d_op, D_op));
          K1 = static_cast<float>(Flow_Constant(D_ft, B_op, in.Cd));
          Y = static_cast<float>(Cone_Expansion_Factor(in.Method, in.DP, B_op, in.Pf, k));
          Q_act = static_cast<float>(Root(Divide(dp_psf, rho)) * K1 * Y);
          const double Q_trial = Q_act * to_base;
          if (std::fabs(static_cast<float>(Q_trial - Q_u)) < Tol_Flow) {
            found = true;
            break;
          }
          if (Q_trial < Q_u) {
            // Even the smallest cone of the first pass passes too little: no cone fits.
            if (pass > 1 || i > 0) {
              hi = d_op;
              lo = d_op - step;
              pass_bracketed = true;
            }
            break;
          }
          above = pass == 1 && i == 10;
        }
        if (!found && !pass_bracketed) break;
        bracketed = true;
      }
    };
    scan(0.01, 0.99 * D_op);
    // The rest of the tube, to a cone a millionth of its bore short of it.
    if (!found && !bracketed && above) scan(0.99 * D_op, D_op * (1 - 1e-6));
    if (!found && !bracketed) {
      out.d = 0;
      dialogue.Tell(Error_Request("A Cone Size Could Not Be Found For The Given Flow Rate And Differential Within "
                                  "The Tube Size - Double Check Data Values..."));
      out.Status = Meter_Status::Cone_Not_Found;
      return out;
    }
    // After the finest pass the last trial stands: it lies within a step far below the
    // diameter's own precision.
    out.d = static_cast<float>(Divide(d_op, cone_expansion));
    B = static_cast<float>(Root(1 - Power(Divide(out.d, in.D), 2)));
  }

  out.V_Tube = static_cast<float>(Divide(4.0 * Q_act, Pi_Cone * D_ft * D_ft));
  out.V_Throat = static_cast<float>(Divide(4.0 * Q_act, Pi_Cone * (D_ft * D_ft - (d_op / 12.0) * (d_op / 12.0))));
  out.Reynolds = static_cast<float>(Divide(123.9 * out.V_Tube * D_op * rho, mu_cp));

  std::string& t = out.Detail;
  Detail_General(t, "Beta Ratio (B) = ", B);
  Detail_General(t, "Beta Ratio, At Operating Temperature (B') = ", B_op);
  Detail_General(t, "Flow Constant (K1) = ", K1);
  Detail_General(t, "Expansion Factor (Y) = ", Y, "", true);
  Detail_General(t, "Base Air Compressibility Factor (ZbAir) = ", Zb_air);
  Detail_General(t, "Base Compressibility Factor (Zb) = ", Zb);
  Detail_General(t, "Compressibility Factor (Zf) = ", Zf);
  Detail_General(t, "Gas Density (Roe) = ", rho, "Lbm/Ft^3", true);
  Detail_General(t, "Atmospheric Pressure (Patm) = ", in.Patm, " Psi", true);
  Detail_General(t, "Actual Flow Rate (ACFS) = ", Q_act, " Ft^3/Sec");
  Detail_General(t, "Unadjusted Flow Rate (Q/MF) = ", static_cast<float>(Q_unadjusted), " Cfh", true);
  Detail_General(t, "Velocity (Pipe) = ", out.V_Tube, " Ft/Sec");
  Detail_General(t, "Velocity (Throat) = ", out.V_Throat, " Ft/Sec", true);
  Detail_General(t, "Reynolds Number (Pipe) = ", out.Reynolds, "", true);
  return out;
}

}  // namespace kx
