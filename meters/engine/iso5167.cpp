// ISO 5167-1:1991 orifice plates, worked in SI units: qm = C / sqrt(1 - B^4) e (pi/4) d^2
// sqrt(2 dp rho1), with the Stolz discharge coefficient and the orifice expansibility.
#include <cfloat>
#include <cmath>

#include "common/notices.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/orifice.h"

namespace kx {

namespace {

constexpr double Pi = 3.141592654;
constexpr double Cubic_Feet_Per_Cubic_Metre = 3.281 * 3.281 * 3.281;
constexpr double Pounds_Per_Kilogram = 2.2046;

// The discharge coefficient without its Reynolds-number term.
double C_Without_Reynolds(double beta, double L1, double L2) {
  const double b4 = std::pow(beta, 4);
  const double A = L1 < 0.4333 ? 0.09 * L1 : 0.039;
  return 0.5959 + 0.0312 * Power(beta, 2.1) - 0.184 * std::pow(beta, 8) + A * Divide(b4, 1 - b4) -
         0.0337 * L2 * std::pow(beta, 3);
}

double Reynolds_Term(double beta, double ReD) { return 0.0029 * Power(beta, 2.5) * Power(Divide(1e6, ReD), 0.75); }

}  // namespace

double ISO_Discharge_Coefficient(double beta, double ReD, double L1, double L2) {
  return C_Without_Reynolds(beta, L1, L2) + Reynolds_Term(beta, ReD);
}

double ISO_Expansibility(double beta, double dp, double kappa, double p1) {
  return 1 - (0.41 + 0.35 * std::pow(beta, 4)) * Divide(dp, kappa * p1);
}

Orifice_Outcome Eq_ISO_5167(const Orifice_Inputs& in, Calc_Dialogue& dialogue) {
  Check_Orifice_Inputs(in);
  Orifice_Outcome out = Unsolved(in);
  const Gas_Record& gas = in.Gas;
  const float metres = Get_Unit_Factor("DUS", "Meters");
  const float pascals = Get_Unit_Factor("PUS", "Pascals");
  const float pascal_sec = Get_Unit_Factor("VUS", "Pascal-sec");
  const float kappa = gas.Specific_Heat_Ratio;

  const float orifice_expansion = (in.Tf - in.Tr_Orifice) * in.Alpha_Orifice + 1;
  const float dT = in.d * orifice_expansion;
  const float DT = in.D * ((in.Tf - in.Tr_Tube) * in.Alpha_Tube + 1);
  const float D = DT / metres;
  float d = dT / metres;
  const float dp = static_cast<float>(Divide(in.hw, static_cast<double>(pascals) * Inches_Water_Per_Psi));
  const float p1 = in.P / pascals;
  const float mu = gas.Viscosity / pascal_sec;
  double q = in.Q / (Cubic_Feet_Per_Cubic_Metre * 3600);

  float L1 = 0, L2 = 0;
  if (in.Tap == 0) {
    L1 = L2 = D > 0 ? 25.4f / (D * 1000) : 0;
  } else if (in.Tap == 1) {
    L1 = 1.0f;
    L2 = 0.47f;
  }
  const std::string& sel = in.Solve_For;
  float beta = sel == "ORF" ? 0.5f : (d > 0 && D > 0 ? d / D : 0);
  float C = 0;
  float eps = static_cast<float>(ISO_Expansibility(beta, dp, kappa, p1));

  if (gas.ZF_Method == ZF_Entered) {
    dialogue.Tell(Error_Request("The Selected Method Requires The Use Of A Compressibility Calculation Method..."));
    out.Status = Meter_Status::Z_Method_Required;
    return out;
  }
  float rho1 = 0, rhob = 0;
  std::int16_t violation = 0;
  const bool ok = Meter_Z_Flowing_Base(gas, in.P, in.Tf, in.Patm, gas.Base_Pressure, gas.Base_Temperature, rho1,
                                       rhob, violation, out.Zf, out.Zb, dialogue);
  out.Violation = violation != 0;
  if (!ok) {
    out.Status = Meter_Status::Z_Not_Supported;
    return out;
  }
  rho1 = static_cast<float>(rho1 / Pounds_Per_Kilogram * Cubic_Feet_Per_Cubic_Metre);
  rhob = static_cast<float>(rhob / Pounds_Per_Kilogram * Cubic_Feet_Per_Cubic_Metre);

  const double sqrt_2_rho = Root(2.0 * rho1);
  if (sel == "ORF") {
    if (!(in.hw > 0) || !(rho1 > 0)) {
      d = 0;
    } else {
      const double qm = rhob * q;
      const double area = Divide(4 * qm, Pi * Root(2.0 * dp * rho1));
      const double ReD = Divide(4 * qm, Pi * mu * D);
      beta = 0.475f;
      d = 0.475f * D;
      // Passes that run past the tube find no plate in it (the calculation error).
      for (int pass = 0; pass < 10; ++pass) {
        C = static_cast<float>(ISO_Discharge_Coefficient(beta, ReD, L1, L2));
        eps = static_cast<float>(ISO_Expansibility(beta, dp, kappa, p1));
        d = static_cast<float>(Root(Divide(area * Root(1 - std::pow(beta, 4)), static_cast<double>(eps) * C)));
        beta = static_cast<float>(Divide(d, D));
      }
      // What a bore of ratio b passes, as the area of the flow: C e b^2 D^2 / sqrt(1 - b^4). It
      // grows with b toward the full tube.
      auto passes = [&](double b) {
        const double b4 = std::pow(b, 4);
        return ISO_Discharge_Coefficient(b, ReD, L1, L2) * ISO_Expansibility(b, dp, kappa, p1) * b * b * D * D /
               std::sqrt(1 - b4);
      };
      if (!(beta > 0 && beta < 1) || !(std::fabs(passes(beta) - area) <= 1e-6 * area)) {
        // The passes did not settle (a bore near the tube's): the first ratio that passes the
        // flow, halved to it; none below the tube's is no bore.
        double lo = 0, hi = 0;
        for (int j = 1; j < 1000 && hi == 0; ++j) {
          const double b = j / 1000.0;
          if (passes(b) >= area) hi = b;
          else lo = b;
        }
        if (hi == 0) throw Engineering_Fault("no bore in the tube passes this flow");
        for (int i = 0; i < 200 && static_cast<float>(lo) != static_cast<float>(hi); ++i) {
          const double mid = (lo + hi) / 2;
          (passes(mid) < area ? lo : hi) = mid;
        }
        beta = static_cast<float>(hi);
        d = beta * D;
        C = static_cast<float>(ISO_Discharge_Coefficient(beta, ReD, L1, L2));
        eps = static_cast<float>(ISO_Expansibility(beta, dp, kappa, p1));
      }
    }
    out.d = static_cast<float>(Divide(d * static_cast<double>(metres), orifice_expansion));
  } else if (sel == "DP") {
    if (!(in.Q > 0)) {
      out.hw = 0;
    } else {
      const double qm = rhob * q;
      C = static_cast<float>(ISO_Discharge_Coefficient(beta, Divide(4 * qm, Pi * mu * D), L1, L2));
      const double K = Power(Divide(4 * qm * Root(1 - std::pow(beta, 4)), Pi * C * d * d * sqrt_2_rho), 2);
      const double c_eps = Divide(0.41 + 0.35 * std::pow(beta, 4), static_cast<double>(kappa) * p1);
      // The flow grows with the differential as dp e(dp)^2 = K, e = 1 - c dp, up to the most
      // the plate passes at dp = 1 / (3c); past that no differential gives the flow.
      const double top = Divide(1, 3 * c_eps);
      auto passes = [&](double dp) {
        const double e = 1 - c_eps * dp;
        return dp * e * e;
      };
      float delta = static_cast<float>(K);
      for (int pass = 0; pass < 10; ++pass) {
        eps = static_cast<float>(1 - c_eps * delta);
        delta = static_cast<float>(Divide(K, static_cast<double>(eps) * eps));
      }
      delta = static_cast<float>(Differential_Passing(passes, K, top, delta));
      eps = static_cast<float>(1 - c_eps * delta);
      const double hw = Checked(static_cast<double>(delta) * pascals * Inches_Water_Per_Psi);
      if (!(hw <= FLT_MAX)) throw Engineering_Fault("overflow");
      out.hw = static_cast<float>(hw);
    }
  } else if (sel == "Q") {
    const double C0 = C_Without_Reynolds(beta, L1, L2);
    const double K = Pi / 4 * d * d * eps / Root(1 - std::pow(beta, 4)) * Root(2.0 * dp * rho1);
    double qm = (C0 + 0.0029 * Power(beta, 2.5)) * K;
    if (qm == 0) {
      out.Q = 0;
      return out;
    }
    double next = qm;
    for (int pass = 0; pass < 10; ++pass) {
      C = static_cast<float>(C0 + Reynolds_Term(beta, Divide(4 * qm, Pi * mu * D)));
      next = static_cast<double>(C) * K;
      if (std::fabs(next - qm) <= 8e-6) break;
      qm = next;
    }
    // The flow whose discharge coefficient gives it back, qm = C(ReD(qm)) K. At low Reynolds
    // numbers the passes settle too slowly: the flow is then halved to, since qm - C K grows
    // with qm.
    auto short_of = [&](double m) { return m - (C0 + Reynolds_Term(beta, Divide(4 * m, Pi * mu * D))) * K; };
    if (K > 0 && std::fabs(short_of(next)) > 1e-7 * next) {
      next = Flow_Giving_Itself(short_of, next);
      C = static_cast<float>(C0 + Reynolds_Term(beta, Divide(4 * next, Pi * mu * D)));
    }
    q = Divide(next, rhob);
    out.Q = q * Cubic_Feet_Per_Cubic_Metre * 3600;
  }

  const float ReD = static_cast<float>(Divide(4 * q * rhob, Pi * mu * D));
  const float Red = static_cast<float>(Divide(ReD, beta));
  std::string& t = out.Detail;
  Detail_General(t, "Calculated Orifice Diameter (d) = ", d, " Metres");
  Detail_General(t, "Calculated Run Diameter (D) = ", D, " Metres");
  Detail_General(t, "Diameter Ratio (B) = ", beta);
  Detail_General(t, "Relative Upstream Tap Spacing (L1) = ", L1);
  Detail_General(t, "Relative Downstream Tap Spacing (L2) = ", L2);
  Detail_General(t, "Coefficient Of Discharge (C) = ", C);
  Detail_General(t, "Expansibility Factor (e1) = ", eps, "", true);
  Detail_General(t, "Base Compressibility Factor (Zb) = ", out.Zb);
  Detail_General(t, "Compressibility Factor (Zf) = ", out.Zf);
  Detail_General(t, "Fluid Density (p1) = ", rho1, " Kg/M^3", true);
  Detail_General(t, "Tube Reynolds Number (ReD) = ", ReD);
  Detail_General(t, "Orifice Reynolds Number (Red) = ", Red, "", true);

  if (beta < 0.2f || beta > 0.75f)
    dialogue.Tell(Warning_Request("The Orifice To Run Size Ratio Is Outside The Limits Of This Method - Results May Be In Error..."));
  if (ReD < 3150.0f)
    dialogue.Tell(Warning_Request("The Reynolds Number Is Outside The Limits Of This Method - Results May Be In Error..."));
  if (DT * beta < 0.492f)
    dialogue.Tell(Warning_Request("The Orifice Size Is Outside The Limits Of This Method - Results May Be In Error..."));
  return out;
}

}  // namespace kx
