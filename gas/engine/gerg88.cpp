/*
 * Computes the compressibility factor and density of a natural gas from a virial equation in molar
 * density. A call by file name looks the composition up and passes it to the composition routine,
 * which gathers it into thirteen groups, optionally checks them and the state against the method's
 * limits, takes B and C from the virial routine and iterates on Z. Failures come back as negative
 * codes in place of Z, with the density left at 0.
 */
#include "gas/engine/gerg88.h"

#include <cmath>
#include <limits>

#include "common/notices.h"
#include "gas/engine/aga8_gross.h"
#include "gas/engine/gas_prop_file.h"

namespace kx {

namespace {

double Poly(double c0, double c1, double c2, double T) { return c0 + c1 * T + c2 * T * T; }

// Molar superior heating values at 25 C (MJ/kmol) of the hydrocarbons, by equation order.
struct Hydrocarbon {
  int position;
  double H;
};
const Hydrocarbon Hydrocarbons[] = {{EC_Methane, 890.63},  {EC_Ethane, 1560.69},   {EC_Propane, 2219.17},
                                    {EC_IButane, 2868.2},  {EC_NButane, 2877.4},   {EC_IPentane, 3528.83},
                                    {EC_NPentane, 3535.77}, {EC_Hexane, 4194.95},  {EC_Heptane, 4853.43},
                                    {EC_Octane, 5511.8},   {EC_Nonane, 6171.15},   {EC_Decane, 6829.77}};

// Mole percent to mole fraction, in float; the rounding this brings is what Bound_Tolerance allows
// for at the limits.
float Fraction(const float c[24], int i) { return static_cast<float>(c[i] / 100.0f); }

// A Single entered at a bound lands a few units of its last digit beside it once it has been
// turned into a fraction, summed into a group or converted from psia to bar (120 bar entered
// as 1740.453 psia reads 120.0000002 bar): only what lies beyond the bound by more than that
// rounding is out of range.
constexpr double Bound_Tolerance = 4 * std::numeric_limits<float>::epsilon();
bool Above(double value, double bound) { return value > bound + std::fabs(bound) * Bound_Tolerance; }
// The margin scales with the bound, so at a bound of 0 it vanishes and any negative value counts
// as below.
bool Below(double value, double bound) { return value < bound - std::fabs(bound) * Bound_Tolerance; }

}  // namespace

GERG88_Virial Calc_GERG88_Virial(const float c[24], double T) {
  double x_ch = 0, h = 0;
  for (const auto& hc : Hydrocarbons) {
    double x = Fraction(c, hc.position);
    x_ch += x;
    h += x * hc.H;
  }
  // Mole-weighted mean over the hydrocarbons alone: 90 % methane and 10 % ethane give 0.9 * 890.63
  // + 0.1 * 1560.69 = 957.636. Without hydrocarbons H is 0, which avoids dividing by zero.
  double H = x_ch > 0 ? h / x_ch : 0;
  Gross_Components g{x_ch, static_cast<double>(Fraction(c, EC_Nitrogen)) + Fraction(c, EC_Helium),
                     Fraction(c, EC_CO2)};
  double x5 = Fraction(c, EC_Hydrogen), x7 = Fraction(c, EC_CO);

  GERG88_Virial v;
  v.B = Calc_Gross_B(g, T, H);
  v.C = Calc_Gross_C(g, T, H);
  // Hydrogen and carbon monoxide terms of the simplified equation.
  double c111 = Poly(-0.302488, 0.00195861, -3.16302E-06, T) + Poly(0.000646422, -4.22876E-06, 6.88157E-09, T) * H +
                Poly(-3.32805E-07, 2.2316E-09, -3.67713E-12, T) * H * H;
  double b15 = Poly(-0.052128, 0.00027157, -2.5E-07, T);
  double b17 = Poly(-0.068729, -2.39381E-06, 5.18195E-07, T);
  double b55 = Poly(-0.00110596, 8.13385E-05, -9.8722E-08, T);
  double b77 = Poly(-0.13082, 0.00060254, -6.443E-07, T);
  double b25 = 0.012;
  double c555 = Poly(0.00104711, -3.64887E-06, 4.67095E-09, T);
  double c117 = Poly(0.00736748, -2.76578E-05, 3.43051E-08, T);
  // The mixed coefficient is a scaled geometric mean of two parts c111 and one part c555; cbrt
  // also accepts a negative product.
  double c115 = 1.2 * std::cbrt(c111 * c111 * c555);
  // Unlike pairs occur in two orders, hence the factor 2; in C below, a triple with two equal
  // members occurs in three, hence the 3.
  v.B += x5 * x5 * b55 + x7 * x7 * b77 + 2 * g.CH * x5 * b15 + 2 * g.CH * x7 * b17 + 2 * g.N2 * x5 * b25;
  v.C += x5 * x5 * x5 * c555 + 3 * g.CH * g.CH * x5 * c115 + 3 * g.CH * g.CH * x7 * c117;
  return v;
}

double Calc_GERG88(float pressure, float temperature, const std::string& gas_file, float& density,
                   std::int16_t check, Calc_Dialogue& dialogue) {
  density = 0;
  auto eq = Composition_For(gas_file, true, dialogue);
  if (!eq) return GERG88_Failed;
  return Calc_GERG88_Composition(pressure, temperature, eq->data(), density, check);
}

// Takes psia and degrees Rankine. With check at 0 the composition, temperature and pressure limits
// are all skipped, and only a failed iteration gives a code.
double Calc_GERG88_Composition(float pressure, float temperature, const float c[24], float& density,
                               std::int16_t check) {
  density = 0;
  // The groups of the method.
  float x[14] = {};
  x[1] = Fraction(c, EC_Methane);
  x[2] = Fraction(c, EC_Nitrogen);
  x[3] = Fraction(c, EC_CO2);
  x[4] = Fraction(c, EC_Ethane);
  x[5] = Fraction(c, EC_Hydrogen);
  x[6] = Fraction(c, EC_Propane);
  x[7] = Fraction(c, EC_CO);
  x[8] = Fraction(c, EC_IButane) + Fraction(c, EC_NButane);
  x[9] = Fraction(c, EC_Helium);
  x[10] = Fraction(c, EC_IPentane) + Fraction(c, EC_NPentane);
  x[11] = Fraction(c, EC_Hexane);
  x[12] = Fraction(c, EC_Heptane);
  x[13] = Fraction(c, EC_Octane) + Fraction(c, EC_Nonane) + Fraction(c, EC_Decane);
  // The first limit broken decides the code, so the order matters: 15 % carbon dioxide with 18 %
  // ethane gives the combined code, although the ethane alone is within its 20 %.
  if (check != 0) {
    if (Below(x[1], 0.5f)) return GERG88_Methane_Range;
    if (Above(x[2], 0.5f)) return GERG88_Nitrogen_Range;
    if (Above(static_cast<float>(x[3] + x[4]), 0.3f)) return GERG88_CO2_Ethane_Range;
    if (Above(x[4], 0.2f)) return GERG88_Ethane_Range;
    if (Above(x[5], 0.1f)) return GERG88_Hydrogen_Range;
    if (Above(x[6], 0.05f)) return GERG88_Propane_Range;
    if (Above(x[7], 0.03f)) return GERG88_CO_Range;
    if (Above(x[8], 0.015f)) return GERG88_Butanes_Range;
    if (Above(x[9], 0.005f)) return GERG88_Helium_Range;
    if (Above(x[10], 0.005f)) return GERG88_Pentanes_Range;
    if (Above(x[11], 0.001f)) return GERG88_Hexane_Range;
    if (Above(x[12], 0.001f)) return GERG88_Heptane_Range;
    if (Above(x[13], 0.001f)) return GERG88_Octane_Range;
  }
  // The method's range is -8 to 62 degrees over 273 K.
  double T = temperature / 1.8;
  if (check != 0 && (Below(T, 273 - 8) || Above(T, 273 + 62))) return GERG88_Temperature_Range;
  double P = pressure / 14.503775;  // bar
  if (check != 0 && (Below(P, 0) || Above(P, 120))) return GERG88_Pressure_Range;

  GERG88_Virial v = Calc_GERG88_Virial(c, T);
  const double R = 0.0831451;
  double Z = 1, Zn = 1;
  bool settled = false;
  for (int i = 0; i < 100 && !settled; ++i) {
    // Fixed-point iteration from the ideal gas: the last Z gives a molar density in kmol/m3, which
    // gives the next Z. At 1000 psia and 519.67 R the first density is 68.948 / 24.0045 = 2.872.
    // Zero pressure settles at once with Z = 1.
    double rho = P / (Z * R * T);
    Zn = 1 + v.B * rho + v.C * rho * rho;
    settled = std::fabs(Zn - Z) < 1E-06;
    Z = Zn;
  }
  // Written as a negated comparison so that NaN is refused as well as zero and negative values.
  if (!settled || !(Zn > 0)) return GERG88_Failed;
  // By group number, with entry 0 unused. Isomers share one mass, and group 13 counts nonane and
  // decane at the mass of octane.
  const double molar_mass[14] = {0,      16.043, 28.0135, 44.01,  30.07,  2.0159,  44.097,
                                 28.01,  58.123, 4.0026,  72.15,  86.177, 100.204, 114.231};
  float M = 0;
  for (int g = 1; g <= 13; ++g) M = static_cast<float>(M + x[g] * molar_mass[g]);
  // Uses the pressure and temperature as passed in, since 10.73164 is the gas constant in psia,
  // ft3, lbmol and degrees Rankine.
  density = static_cast<float>(M * pressure / (Zn * 10.73164 * temperature));
  return Zn;
}

}  // namespace kx
