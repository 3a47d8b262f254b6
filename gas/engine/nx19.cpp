/*
 * Finds a natural gas's compressibility by first scaling its gauge pressure and temperature with
 * two factors and then evaluating a fitted equation of state in closed form. Calc_NX19 loads the
 * gas, takes the factors from its gravity, composition or heating value as the mode says, and
 * forms the reduced pressure pi and temperature tau. NX19_Z_Of picks a correction E by the region
 * in which pi and tau fall and solves a cubic for Z. A Z of 0 from it means no region matched,
 * which Calc_NX19 turns into a message and -1; a result that is not finite is thrown as a fault.
 */
#include "gas/engine/nx19.h"

#include <cmath>

#include "common/engineering.h"
#include "common/globals.h"
#include "common/notices.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gas_units.h"

namespace kx {

namespace {

using F = float;

// Critical pressure (psia) and temperature (degrees Rankine) by equation-order position.
const float Pc[18] = {547, 529, 551, 507.5f, 1072, 712, 731, 33, 400, 440, 188, 673, 492, 731, 483, 485, 617, 0};
const float Tc[18] = {239, 734, 766, 239.57f, 510, 550, 508.54f, 10, 972, 911, 60, 344, 216, 278, 830, 846, 666, 0};

// Needs tau at or above 1.09, for the square root of d1. The caller's limit 1.09f lies just above
// the double 1.09, so the root stays real at the edge.
F E1(F pi, F tau) {
  double d1 = tau - 1.09;
  return F(1 - 0.00075 * std::pow(pi, 2.3) * std::exp(-20 * d1) -
           0.0011 * std::sqrt(d1) * pi * pi * std::pow(2.17 + 1.4 * std::sqrt(d1) - pi, 2));
}

// At pi = 1.3 the factor 1.69 - pi * pi vanishes, leaving the terms that E3_With also has, so the
// two regions join there without a step.
F E2(F pi, F tau) {
  double d2 = 1.09 - tau;
  return F(1 - 0.00075 * std::pow(pi, 2.3) * (2 - std::exp(-20 * d2)) - 1.317 * std::pow(d2, 4) * pi * (1.69 - pi * pi));
}

// The (pi - 1.3) factor makes the polynomial vanish at the lower edge of its region. The callers
// differ only in factor, which E4 raises as tau falls below 0.88: about 4.02 at 0.88 and 4.39 at
// 0.84.
F E3_With(F pi, F tau, double factor) {
  double d2 = 1.09 - tau;
  double poly = 200 * std::pow(d2, 6) - 0.03249 * d2 + 2.0167 * d2 * d2 - 18.028 * std::pow(d2, 3) + 42.844 * std::pow(d2, 4);
  return F(1 - 0.00075 * std::pow(pi, 2.3) * (2 - std::exp(-20 * d2)) + 0.455 * poly * (pi - 1.3) * (factor - pi * pi));
}

F E3(F pi, F tau) { return E3_With(pi, tau, 1.69 * std::pow(2.0, 1.25)); }
F E4(F pi, F tau) { return E3_With(pi, tau, 1.69 * std::pow(2.0, 1.25 + 80 * std::pow(0.88 - tau, 2))); }

// Correction for pi above 2. Each term carries D, so it is 0 at pi = 2 and continues the
// low-pressure regions smoothly.
F A_Of(F pi, F tau) {
  double t = tau, D = pi - 2.0;
  F a1 = F(1.7172 - 2.33123 * t - 1.56796 * t * t + 3.47644 * t * t * t - 1.28603 * t * t * t * t);
  F a2 = F(0.016299 - 0.028094 * t + 0.48782 * t * t - 0.728221 * t * t * t + 0.27839 * t * t * t * t);
  F a3 = F(-0.35978 + 0.51419 * t + 0.16453 * t * t - 0.52216 * t * t * t + 0.19687 * t * t * t * t);
  F a4 = F(0.075255 - 0.10573 * t - 0.058598 * t * t + 0.14416 * t * t * t - 0.054533 * t * t * t * t);
  return F(a1 * D + a2 * D * D + a3 * D * D * D + a4 * D * D * D * D);
}

// Zero at tau = 1.32 and at pi = 2, so adding it beyond those edges causes no jump.
F U_Of(F pi, F tau) {
  double D = pi - 2.0;
  return F(std::pow(tau - 1.32, 2) * D * (3 - 1.483 * D - 0.1 * D * D + 0.0833 * D * D * D));
}

// Both ends count, so neighbouring regions share their edges and the order of the tests decides. A
// NaN lies in no range.
bool In(F v, float lo, float hi) { return v >= lo && v <= hi; }

}  // namespace

float NX19_Z_Of(float pi, float tau) {
  F E;
  // The first match wins. Above pi = 2 the region's E is taken at pi = 2 and corrected for the
  // rest: pi 3 and tau 1.2 give E1(2, 1.2) - A_Of(3, 1.2).
  if (In(pi, 0, 2) && In(tau, 1.09f, 1.40f)) E = E1(pi, tau);
  else if (In(pi, 0, 1.3f) && In(tau, 0.84f, 1.09f)) E = E2(pi, tau);
  else if (In(pi, 1.3f, 2) && In(tau, 0.88f, 1.09f)) E = E3(pi, tau);
  else if (In(pi, 1.3f, 2) && In(tau, 0.84f, 0.88f)) E = E4(pi, tau);
  else if (In(pi, 2, 5) && In(tau, 0.84f, 0.88f)) E = F(E4(2, tau) - A_Of(pi, tau));
  else if (In(pi, 2, 5) && In(tau, 0.88f, 1.09f)) E = F(E3(2, tau) - A_Of(pi, tau));
  else if (In(pi, 2, 5) && In(tau, 1.09f, 1.32f)) E = F(E1(2, tau) - A_Of(pi, tau));
  else if (In(pi, 2, 5) && tau > 1.32f && tau <= 1.40f) E = F(E1(2, tau) - A_Of(pi, tau) - U_Of(pi, tau));
  else return 0;
  // Each intermediate is narrowed to float while its products are formed in double; changing
  // either moves the last digits of Z.
  double t = tau, p = pi;
  F m = F(0.0330378 / (t * t) - 0.0221323 / (t * t * t) + 0.0161353 / std::pow(t, 5));
  F n = F((0.265827 / (t * t) + 0.0457697 / std::pow(t, 4) - 0.133185 / t) / m);
  F B = F((3 - m * double(n) * n) / (9 * m * p * p));
  F b = F((9 * n - 2 * m * std::pow(double(n), 3)) / (54 * m * p * p * p) - E / (2 * m * p * p));
  // The real root of the cubic; cbrt also accepts a negative argument, where pow with a third
  // would give NaN.
  F D = F(std::cbrt(b + std::sqrt(double(b) * b + std::pow(double(B), 3))));
  F Fpv = F(std::sqrt(B / double(D) - D + n / (3 * p)) / (1 + 0.00132 / std::pow(t, 3.25)));
  return F(1.0 / (double(Fpv) * Fpv));
}

NX19_Z Calc_NX19(float pressure, float& specific_gravity, float temperature, const std::string& gas_file,
                 std::int16_t mode, float& adjusted_pressure, float& adjusted_temperature, std::int16_t& violation,
                 Calc_Dialogue& dialogue) {
  // Until the factors are known the outputs hold the unscaled state, which is what the caller gets
  // after an early refusal.
  adjusted_pressure = pressure;
  adjusted_temperature = temperature;
  float comp[24] = {};
  float hv = 0, visc = 0, k = 0;
  std::string hv_unit, visc_unit;
  std::int16_t real = 0;
  if (Load_Gas_Prop_File(1, gas_file, comp, hv, hv_unit, visc, visc_unit, specific_gravity, real, k, 1) == 0) {
    dialogue.Tell(Error_Request("Error Reading Gas Properties File " + gas_file + "..."));
    return {};
  }
  // Read only after the load, which hands the file's gravity back through this reference.
  F G = specific_gravity;
  F Mc = comp[EC_CO2], Mn = comp[EC_Nitrogen], Mm = comp[EC_Methane];
  double xc = Mc / 100.0, xn = Mn / 100.0, xm = Mm / 100.0;
  // Yes sets violation and lets the run go on; No leaves violation as it was and ends the run with
  // z = -1.
  auto ask = [&](const char* what) {
    std::string text = std::string("Out-Of-Range Value. The Selected Method Requires ") + what + ". Ignore And Continue...";
    if (!dialogue.Ask({text, Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1})) return false;
    violation = 1;
    return true;
  };
  auto fail = [&](const char* text, NX19_Out_Of_Range outside = NX19_Out_Of_Range::None) {
    dialogue.Tell(Error_Request(text));
    return NX19_Z{-1, outside};
  };
  const char* bad_p = "Error Calculating Adjusted Pressure - Invalid Composition Values...";
  const char* bad_t = "Error Calculating Adjusted Temperature - Invalid Composition Values...";
  F Fp = 0, Ft = 0;
  switch (mode) {
    case NX19_Standard: {
      if (G > 0.75f && !ask("The Specific Gravity To Be <= .75")) return {};
      if (Mc > 15 && !ask("The Percent CO2 To Be <= 15")) return {};
      if (Mn > 15 && !ask("The Percent N2 To Be <= 15")) return {};
      // With gravity 0.6 and neither CO2 nor nitrogen, Kp and Kt are 0 and both factors come out
      // at 1 (226.29 / 226.29 for Ft).
      F Kp = F(Mc - 0.392 * Mn), Kt = F(Mc + 1.681 * Mn);
      Fp = F(156.47 / (160.8 - 7.22 * G + Kp));
      Ft = F(226.29 / (99.15 + 211.9 * G - Kt));
      break;
    }
    case NX19_Analysis: {
      double ppc = 0, tpc = 0;
      // Percentages weight the critical constants. Only the first 18 of the 24 slots count, and
      // the last of those has zero constants, so it adds nothing.
      for (int i = 0; i < 18; ++i) {
        ppc += comp[i] / 100.0 * Pc[i];
        tpc += comp[i] / 100.0 * Tc[i];
      }
      // Tested as the float that is then divided by, so a sum that rounds to 0 is refused too.
      if (F(ppc) <= 0) return fail(bad_p);
      Fp = F(671.4 / F(ppc));
      if (F(tpc) <= 0) return fail(bad_t);
      Ft = F(359.46 / F(tpc));
      break;
    }
    case NX19_Heating_Value:
    case NX19_Methane_Gravity: {
      // These two modes refuse an out-of-range gas outright instead of asking. A gravity of
      // exactly 0.75 passes in both.
      if (mode == NX19_Heating_Value && G > 0.75f) return fail("Specific Gravity Too Large (Must Be <= .75)...");
      if (mode == NX19_Methane_Gravity && G < 0.75f) return fail("Specific Gravity Too Small (Must Be >= .75)...");
      if (Mc > 15) return fail("Percent CO2 Too Large (Must Be <= 15)...");
      if (Mn > 15) return fail("Percent N2 Too Large (Must Be <= 15)...");
      F ppc, tpc;
      if (mode == NX19_Heating_Value) {
        // A heating value of 1000 without CO2 or nitrogen gives ppc 672.71 and tpc 345, so Fp is
        // about 0.998 and Ft about 1.042.
        ppc = F(693 - 0.02029 * hv + 379 * xc - 201 * xn);
        tpc = F(0.2203 * hv + 124.7 + 384.99 * xc + 91.11 * xn);
      } else {
        ppc = F(891.11 - 172.56 * G + 443.04 * xc - 232.23 * xn - 122.52 * xm);
        tpc = F(214.82 * G + 327.77 - 144.12 * xc - 319.52 * xn - 102.78 * xm);
      }
      if (ppc <= 0) return fail(bad_p);
      Fp = F(671.4 / ppc);
      if (tpc <= 0) return fail(bad_t);
      Ft = F(359.46 / tpc);
      break;
    }
    default: break;
  }
  adjusted_pressure = F(double(Fp) * pressure);
  adjusted_temperature = F(double(Ft) * temperature);
  // The gauge pressure is scaled first and 14.7 added after: an adjusted 985.3 psig gives pi = 1,
  // and an adjusted 520 degrees Rankine gives tau = 1.04.
  F pi = F((adjusted_pressure + 14.7) / 1000);
  F tau = F(adjusted_temperature / 500.0);
  F Z = NX19_Z_Of(pi, tau);
  // A zero denominator of the factors or a root of a negative number is a calculation fault.
  if (!std::isfinite(Z) || !std::isfinite(pi) || !std::isfinite(tau))
    throw Engineering_Fault("NX-19 compressibility of this gas");
  // Comes after the finiteness test because a NaN pi or tau also matches no region and would
  // otherwise be reported as out of range.
  if (Z == 0) {
    // The method's ranges cover pi from 0 to 5 at every tau from 0.84 to 1.40.
    return fail("Pressure Or Temperature Out Of Range...",
                In(pi, 0, 5) ? NX19_Out_Of_Range::Temperature : NX19_Out_Of_Range::Pressure);
  }
  return {Z};
}

}  // namespace kx
