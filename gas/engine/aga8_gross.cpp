/*
 * Reduces a gas to an equivalent hydrocarbon, nitrogen and carbon dioxide, then finds Z from a
 * virial series in molar density. Calc_AGA8_Gross first repeats a calculation at the fixed
 * reference state Td and Pd until molar mass, hydrocarbon heating value and reference Z agree.
 * With those settled it takes B and C at the flowing temperature, solves the density from them and
 * evaluates Z there. A B of exactly 0 is the failure signal between the coefficient routine and
 * its caller, so it must be tested before B is used.
 */
#include "gas/engine/aga8_gross.h"

#include <cmath>

#include "common/engineering.h"
#include "common/globals.h"
#include "common/notices.h"
#include "gas/engine/gas_prop_file.h"
#include "gas/engine/gas_units.h"

namespace kx {

namespace {

constexpr double R = 0.00831451;
constexpr double M_Air = 28.96256, M_N2 = 28.0135, M_CO2 = 44.01;
// Molar mass of the hydrocarbon as a line in its molar heating value: G1 + G2 H, so 900 MJ/kmol
// gives about 16.25 g/mol.
constexpr double G1 = -2.709328, G2 = 0.021062199;
constexpr double Td = 519.67 / 1.8;
constexpr double Pd = 14.73 * 0.006894757;

double Poly(const double c[3], double T) { return c[0] + c[1] * T + c[2] * T * T; }

// Virial polynomials of AGA Report No. 8 gross method (T in K, H in MJ/kmol).
const double B_CH[3][3] = {{-0.425468, 0.002865, -4.62073E-06},
                           {0.000877118, -5.56281E-06, 8.8151E-09},
                           {-8.24747E-07, 4.31436E-09, -6.08319E-12}};
const double C_CH[3][3] = {{-0.302488, 0.00195861, -3.16302E-06},
                           {0.000646422, -4.22876E-06, 6.88157E-09},
                           {-3.32805E-07, 2.2316E-09, -3.67713E-12}};
const double B_N2[3] = {-0.1446, 0.00074091, -9.1195E-07};
const double B_N2_CO2[3] = {-0.339693, 0.00161176, -2.04429E-06};
const double B_CO2[3] = {-0.86834, 0.0040376, -5.1657E-06};
const double C_N2[3] = {0.0078498, -3.9895E-05, 6.1187E-08};
const double C_N2_N2_CO2[3] = {0.00552066, -1.68609E-05, 1.57169E-08};
const double C_N2_CO2_CO2[3] = {0.00358783, 8.06674E-06, -3.25798E-08};
const double C_CO2[3] = {0.0020513, 3.4888E-05, -8.3703E-08};

// Each row of c is a polynomial in T that weights one power of H: constant, linear, then square.
double Quad_H(const double c[3][3], double T, double H) {
  return Poly(c[0], T) + Poly(c[1], T) * H + Poly(c[2], T) * H * H;
}

double B_Air(double T) { return -0.12527 + 0.000591 * T - 6.62E-07 * T * T; }

}  // namespace

double Calc_Gross_B(const Gross_Components& x, double T, double H) {
  double b11 = Quad_H(B_CH, T, H), b22 = Poly(B_N2, T), b33 = Poly(B_CO2, T), b23 = Poly(B_N2_CO2, T);
  // Opposite signs would put a negative number under the root below and turn B into NaN.
  if (b11 * b33 < 0) return 0;
  // The bracket scales the plain mean of the two coefficients; at 300 K it is 0.72 + 0.0075 =
  // 0.7275.
  double b12 = (0.72 + 1.875E-05 * (320 - T) * (320 - T)) * (b11 + b22) / 2;
  double b13 = -0.865 * std::sqrt(b11 * b33);
  return x.CH * x.CH * b11 + x.N2 * x.N2 * b22 + x.CO2 * x.CO2 * b33 + 2 * x.CH * x.N2 * b12 +
         2 * x.CH * x.CO2 * b13 + 2 * x.N2 * x.CO2 * b23;
}

// The factors 3 and 6 count the orderings of each mixed triple. Cube roots accept negative
// products, so no sign test is needed here.
double Calc_Gross_C(const Gross_Components& x, double T, double H) {
  double c111 = Quad_H(C_CH, T, H), c222 = Poly(C_N2, T), c333 = Poly(C_CO2, T);
  double c223 = Poly(C_N2_N2_CO2, T), c233 = Poly(C_N2_CO2_CO2, T);
  double y12 = 0.92 + 0.0013 * (T - 270);
  double c112 = y12 * std::cbrt(c111 * c111 * c222);
  double c122 = y12 * std::cbrt(c111 * c222 * c222);
  double c113 = 0.92 * std::cbrt(c111 * c111 * c333);
  double c133 = 0.92 * std::cbrt(c111 * c333 * c333);
  double c123 = 1.1 * std::cbrt(c111 * c222 * c333);
  double a = x.CH, n = x.N2, c = x.CO2;
  return a * a * a * c111 + n * n * n * c222 + c * c * c * c333 + 3 * a * a * n * c112 + 3 * a * n * n * c122 +
         3 * a * a * c * c113 + 3 * a * c * c * c133 + 6 * a * n * c * c123 + 3 * n * n * c * c223 +
         3 * n * c * c * c233;
}

bool Calc_Gross_Density(double P, double T, double B, double C, double& d) {
  d = P / (R * T);
  // Zero pressure succeeds with density 0; a negative one fails. Past this point P is a usable
  // divisor and tolerance scale.
  if (P <= 0) return P == 0;
  for (int i = 0; i < 100; ++i) {
    double f = d * R * T * (1 + B * d + C * d * d) - P;
    if (std::fabs(f) <= 1E-09 * P) return true;
    // Newton on the cubic; its slope stays positive in the gas region.
    double slope = R * T * (1 + 2 * B * d + 3 * C * d * d);
    // Without a positive slope the density is scaled by the relative pressure error instead: a
    // computed pressure 10% too high multiplies d by 0.9.
    double next = slope > 0 ? d - f / slope : d * (1 - f / P);
    // Written as a negation so that NaN is rejected too.
    if (!(next > 0) || !std::isfinite(next)) return false;
    d = next;
  }
  return false;
}

float Calc_Z_Air_Virial(float pressure, float temperature, std::int16_t convert) {
  float T = temperature, P = pressure;
  if (convert != 0) {
    T = static_cast<float>(temperature * 5.0 / 9.0);
    P = static_cast<float>(pressure * 0.006894757);
  }
  return static_cast<float>(1 + B_Air(T) * P / (R * T));
}

float Calc_AGA8_Gross(float pressure, float temperature, float base_pressure, float base_temperature,
                      const std::string& gas_file, std::int16_t method, float& density, std::int16_t& violation,
                      Calc_Dialogue& dialogue) {
  density = 0;
  auto file = Gas_Prop_Of(gas_file);
  if (!file || file->Version <= 0) {
    dialogue.Tell(Error_Request("Error Reading The Gas Properties File..."));
    return -1;
  }
  double hv = file->Heating_Value * gas::Unit_Factor("HVUS", file->Heating_Value_Unit);  // Btu/cf
  double Gr = file->Specific_Gravity;
  if (file->Real_Gas_Flag == 0) {
    const bool go_on = dialogue.Ask(
        {"The Specific Gravity Is Not Indicated To Be A Real Gas Value. The Selected Compressibility Method "
         "Requires That The Specific Gravity Represent The Real Gas Value. Ignore And Continue...",
         Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1});
    if (!go_on) return -1;
    // Only ever set here, never cleared, so the caller must initialise it.
    violation = 1;
    Gr = Gr * Calc_Z_Air_Virial(base_pressure, base_temperature, 1);
  }
  Gross_Components x;
  x.N2 = static_cast<float>(file->Composition[SC_Nitrogen] / 100.0f);
  x.CO2 = static_cast<float>(file->Composition[SC_CO2] / 100.0f);

  // Restates the heat per volume from the base conditions to 14.73 psia and 519.67 R; 1000 Btu/cf
  // already there becomes about 37.26. Only method 1 uses it.
  double Hv = hv * 1.055056 / 28.316846592 * 14.73 / base_pressure * base_temperature / 519.67;  // MJ/m3
  double T = temperature / 1.8, P = pressure * 0.006894757, Th = base_temperature / 1.8;
  // Air density at the reference state, its molar volume being the ideal one plus B: about 1.226
  // kg/m3.
  double rho_air = M_Air / (B_Air(Td) + R * Td / Pd);

  double Zd = 1, M = 0, Hch = 0;
  // Method 2 keeps these fractions through the loop; method 1 replaces CH and N2 on each pass.
  if (method != 1) x.CH = 1 - x.CO2 - x.N2;
  for (int pass = 0; pass < 100; ++pass) {
    M = Zd * Gr * R * Td / Pd * rho_air;
    if (method == 1) {
      double H = Zd * Hv * R * Td / Pd * (1 + 0.0001027 * (Th - 298.15));
      // The molar mass balance solved for CH, with N2 written as the remainder and CH times Hch as
      // H, which removes the unknown Hch.
      x.CH = (M - G2 * H - M_N2 - (M_CO2 - M_N2) * x.CO2) / (G1 - M_N2);
      Hch = H / x.CH;
      x.N2 = 1 - x.CO2 - x.CH;
    } else {
      double Mch = (M - M_N2 * x.N2 - M_CO2 * x.CO2) / x.CH;
      Hch = (Mch - G1) / G2;
    }
    double B = Calc_Gross_B(x, Td, Hch);
    if (B == 0) {
      dialogue.Tell(Error_Request("Error Calculating Compressibility (Negative Square Root)..."));
      return -1;
    }
    // At this low pressure the second coefficient suffices: B = -0.05 gives about 0.9979.
    double Zn = 1 + B * Pd / (R * Td);
    // Compared before Zd is overwritten, otherwise the test would always pass.
    bool settled = std::fabs(Zn / Zd - 1) < 5E-07;
    Zd = Zn;
    if (settled) break;
  }
  double B = Calc_Gross_B(x, T, Hch);
  if (B == 0) {
    dialogue.Tell(Error_Request("Error Calculating Compressibility (Negative Square Root)..."));
    return -1;
  }
  double C = Calc_Gross_C(x, T, Hch);
  double d = 0;
  if (!Calc_Gross_Density(P, T, B, C, d)) return Gross_No_Convergence;
  double Z = 1 + B * d + C * d * d;
  // At zero pressure the solver succeeds without looking at B or C, so a NaN coefficient first
  // shows here.
  if (!std::isfinite(Z) || !std::isfinite(M)) throw Engineering_Fault("gross-method compressibility of this gas");
  density = static_cast<float>(M * pressure / (Z * 10.73164 * temperature));
  return static_cast<float>(Z);
}

}  // namespace kx
