/*
 * Works out gas temperature changes as differences in degrees, which the caller adds to an inlet
 * temperature. The three heat-transfer methods each build a conductance over the pipe's inside
 * surface and hand it to one exponential law. The pipe calculation picks a method by code, adds
 * the Joule-Thomson change, and repeats because density and velocity depend on the outlet
 * temperature it is seeking. Sums run in double and are narrowed through one checked conversion,
 * so an overflow or a NaN there throws instead of travelling on.
 */
#include "common/temp_change.h"

#include <algorithm>
#include <cmath>

#include "common/engineering.h"
#include "common/globals.h"
#include "common/units.h"

namespace kx {

namespace {

constexpr double Specific_Heat_Factor = 0.0687;
constexpr double Film_Factor = 16.6;
constexpr int Max_Temp_Passes = 100;

float To_Single(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 3.4028234e38) throw Engineering_Fault("overflow");
  return static_cast<float>(value);
}

// Inside film coefficient, Btu/hr-ft2-F (V ft/s, rho lbm/ft3, D inches).
double Film_Coefficient(float cp, float v, float rho, float d) {
  const double mass_flux = static_cast<double>(v) * rho;
  // A negative base would make the fractional power below a NaN, and a zero diameter would divide
  // by zero.
  if (mass_flux < 0 || d <= 0) throw Engineering_Fault("film coefficient of a negative flow");
  return Film_Factor * cp * std::pow(mass_flux, 0.8) / std::pow(static_cast<double>(d), 0.2);
}

// The shared law of the three methods: the gas approaches the surroundings temperature by
// e^-NTU over the pipe, NTU = UA / (m cp).
float Approach(double ua, float rho_base, float q, float cp, float t1, float ts) {
  const double mcp = static_cast<double>(rho_base) * q * cp;
  if (mcp == 0) throw Engineering_Fault("division by zero");
  const float ntu = To_Single(ua / mcp);
  // With t1 = 100, ts = 60 and NTU = 1 this gives 60 + 40 x 0.368 = 74.7, so the change returned
  // is -25.3. A large NTU ends at ts and never passes it.
  const double t2 = ts + (static_cast<double>(t1) - ts) * std::exp(-static_cast<double>(ntu));
  return To_Single(t2 - t1);
}

// Square feet from a diameter in inches and a length in feet, hence the 12.
double Surface(float d, float l) { return Pi_Value * d * l / 12; }

double Resistance(double ratio, float conductivity) {
  // A layer without a conductivity counts as absent; testing this first means its ratio is not
  // checked.
  if (!(conductivity > 0)) return 0;
  if (!(ratio > 0)) throw Engineering_Fault("logarithm of a non-positive ratio");
  return std::log(ratio) / conductivity;
}

}  // namespace

float Calc_Temp_Change_Convection(int, float cp, float rho, float rho_base, float t1, float ts, float q, float d,
                                  float l, float v) {
  if (q == 0 || v == 0) return 0;
  const double h = Film_Coefficient(cp, v, rho, d);
  return Approach(h * Surface(d, l), rho_base, q, cp, t1, ts);
}

float Calc_Temp_Change_Insulated(int, float cp, float rho, float rho_base, float t1, float ts, float q, float d,
                                 float l, float v, float wall, float insulation, float influence, float k_pipe,
                                 float k_insulation, float k_environment) {
  if (!(d > 0 && q > 0 && l > 0)) return 0;
  const double od = d + 2.0 * wall;
  const double d2 = od + 2.0 * insulation;
  // Soil reaches out to the influence diameter but never inside the insulation. For od = 11 and d2
  // = 15, an influence of 1 gives d3 = 15, whose logarithm is 0 (no soil resistance); 3 gives 33.
  const double d3 = std::max(od * influence, d2);
  // The factor d / 24 refers the layers' resistances to the inside surface in feet, so that they
  // add to the film's and the sum's inverse multiplies the same Surface.
  const double r_cond = (Resistance(od / d, k_pipe) + Resistance(d2 / od, k_insulation) +
                         Resistance(d3 / d2, k_environment)) *
                        d / 24;
  // Still gas has no film coefficient to invert, so the film is left out and the layers alone
  // resist.
  const double r_film = v > 0 ? 1 / Film_Coefficient(cp, v, rho, d) : 0;
  if (r_film + r_cond == 0) throw Engineering_Fault("no resistance to heat transfer");
  const double ui = 1 / (r_film + r_cond);
  return Approach(ui * Surface(d, l), rho_base, q, cp, t1, ts);
}

float Calc_Temp_Change_Overall(int, float cp, float rho_base, float t1, float ts, float u, float q, float d,
                               float l) {
  if (q == 0) return 0;
  return Approach(static_cast<double>(u) * Surface(d, l), rho_base, q, cp, t1, ts);
}

float Calc_Device_Temp_Change(float p1, float p2, float patm1, float patm2, bool ignored) {
  if (ignored) return 0;
  const double mean_atm = (static_cast<double>(patm1) + patm2) / 2;
  if (!(p1 > 0) || !(p2 > 0) || !(mean_atm > 0)) return 0;
  // From 1000 to 853 psia at 14.7 psia atmospheric: -147 / 14.7 = -10 degrees.
  return To_Single((static_cast<double>(p2) - p1) / mean_atm);
}

float Calc_Compression_Temp_Rise(float t1, float ratio, float k, float efficiency, float multiplier) {
  if (k == 0 || efficiency == 0) return 0;
  if (ratio < 0) throw Engineering_Fault("power of a negative number");
  // The power law needs an absolute t1: 520 at ratio 2 and k = 1.4 rises 520 x (1.219 - 1) = 114,
  // and an efficiency of 0.8 makes that 142.
  const double rise = t1 * (std::pow(static_cast<double>(ratio), (static_cast<double>(k) - 1) / k) - 1);
  return To_Single(rise * multiplier / efficiency);
}

void Calc_Pipe_Temp_Change(Pipe_Temp_Args& a) {
  const float t1 = a.t1;
  // Only a first guess, far enough from t1 that the first pass seldom ends the loop.
  float t2 = t1 / 2;
  // The surroundings are in Fahrenheit, so the heat methods get t1 in it too; the change they
  // return is the same size in Rankine.
  const float t1f = Convert_Temp("R", "F", t1);
  if (a.k == 1 || a.sg == 0) throw Engineering_Fault("specific heat of k = 1 or SG = 0");
  const float cp = To_Single(Specific_Heat_Factor * a.k / ((static_cast<double>(a.k) - 1) * a.sg));
  const float rho_base = Calc_Gas_Density(a.pb, a.pb, a.sg, a.tb, 1);
  float p_avg = Calc_Avg_Pressure(a.p1, a.p2);
  if (p_avg == 0) p_avg = 0.001f;

  for (int pass = 0; pass < Max_Temp_Passes; ++pass) {
    const float t2_old = t2;
    const float tm = (t1 + t2) / 2;
    const float rho = Calc_Gas_Density(a.p1, a.p2, a.sg, tm, a.z);
    const float v = Calc_Gas_Velocity_Limited(a.q, a.d, a.pb, p_avg, tm, a.tb, a.z, 1, 0);
    float dt_heat = 0;
    switch (a.heat_method) {
      case Heat_Convection:
        dt_heat = Calc_Temp_Change_Convection(0, cp, rho, rho_base, t1f, a.ts, a.q, a.d, a.l, v);
        break;
      case Heat_Insulated:
        dt_heat = Calc_Temp_Change_Insulated(0, cp, rho, rho_base, t1f, a.ts, a.q, a.d, a.l, v, a.wall,
                                             a.method_value, a.influence, a.k_pipe, a.k_insulation,
                                             a.k_environment);
        break;
      case Heat_Overall:
        dt_heat = Calc_Temp_Change_Overall(0, cp, rho_base, t1f, a.ts, a.method_value, a.q, a.d, a.l);
        break;
      default:
        break;
    }
    const float dt_jt = a.joule_thomson != 0 ? Calc_Device_Temp_Change(a.p1, a.p2, a.patm1, a.patm2, a.jt_ignored) : 0;
    // Each pass starts again from t1, so changes replace one another and do not pile up.
    t2 = t1 + (dt_heat + dt_jt);
    if (std::fabs(t2 - t2_old) < Tol_Temperature) break;
  }
  // Results are stored only here, so a fault thrown earlier leaves the caller's block as it was.
  a.t1 = t1;
  a.t2 = t2;
}

}  // namespace kx
