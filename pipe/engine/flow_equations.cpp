// The table of pipe-flow equations, transmission factors, Reynolds numbers and the gas
// velocity relations shared by the three equation families.
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/globals.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

namespace {

using F = Flow_Family;

// Built on first use, so that callers running during static initialisation find it filled.
const std::vector<Flow_Eq_Info>& Eq_Table() {
  // The last three columns are the factor mode and the exponents M and N. Mode 1 marks a factor
  // that changes with the flow, so Calc_Flow_HP repeats its flow solve; mode 2 marks one fixed by
  // the pipe, and mode 0 a factor of 1. The mode must agree with the case for the same code in
  // Calc_Trans_Factor.
  static const std::vector<Flow_Eq_Info> table = {
    {1, "IGT-Improved", "Institute of Gas Technology - Improved", F::High_Pressure, 0, 2.667, 0.556},
    {2, "Spitzglass-LP", "Spitzglass - Low Pressure", F::Low_Pressure, 2, 2.5, 0.5},
    {3, "Spitzglass-HP", "Spitzglass - High Pressure", F::High_Pressure, 2, 2.5, 0.5},
    {4, "Weymouth", "Weymouth", F::High_Pressure, 0, 2.667, 0.5},
    {6, "Panhandle-A", "Panhandle - A", F::High_Pressure, 0, 2.6182, 0.5392},
    {7, "Panhandle-B", "Panhandle - B", F::High_Pressure, 0, 2.53, 0.51},
    {8, "AGA-Turbulent", "American Gas Association - Turbulent", F::High_Pressure, 0, 2.584, 0.5},
    {9, "AGA-Partial", "American Gas Association - Partially Turbulent", F::High_Pressure, 1, 2.5,
     0.5},
    {10, "AGA-Full", "American Gas Association - Fully Turbulent", F::High_Pressure, 2, 2.5, 0.5},
    {13, "Oliphant", "Oliphant", F::High_Pressure, 2, 2.5, 0.5},
    {14, "Colebrook", "Colebrook-White", F::High_Pressure, 1, 2.5, 0.5},
    {15, "Mueller-HP", "Mueller - High Pressure", F::High_Pressure, 0, 2.725, 0.575},
    {16, "Pole-LP", "Pole - Low Pressure", F::Low_Pressure, 2, 2.5, 0.5},
    {17, "Cox", "Cox", F::High_Pressure, 0, 2.5, 0.5},
    {18, "Mueller-LP", "Mueller - Low Pressure", F::Low_Pressure, 0, 2.725, 0.575},
    {19, "IGE3-MP", "Institution of Gas Engineers Recommendation 3 - Medium Pressure",
     F::High_Pressure, 1, 2.5, 0.5},
    {20, "", "OmegaFlex TracPipe - CSST", F::Tubing, 0, 0, 0},
    {21, "", "International Fuel Gas Code - High Pressure - General", F::High_Pressure, 0, 2.6247,
     0.5407},
    {22, "", "International Fuel Gas Code - Low Pressure - General", F::Low_Pressure, 0, 2.6247,
     0.5407},
    {23, "", "", F::High_Pressure, 0, 2.6247, 0.5407},
    {27, "IGE3-LP", "Institution of Gas Engineers Recommendation 3 - Low Pressure", F::Low_Pressure,
     1, 2.5, 0.5},
    {31, "IGE3-General", "Institution of Gas Engineers Recommendation 3 - General",
     F::High_Pressure, 1, 2.5, 0.5},
    {32, "IMC-LP", "International Mechanical Code - Low Pressure", F::Low_Pressure, 0, 2.623,
     0.541},
    {33, "IMC-HP", "International Mechanical Code - High Pressure", F::High_Pressure, 0, 2.623,
     0.541},
    {34, "Darcy-Weisbach", "Darcy-Weisbach", F::Low_Pressure, 1, 2.5, 0.5},
    {37, "IAPMO-LP", "International Association of Plumbing and Mechanical Officials - Low Pressure",
     F::Low_Pressure, 0, 2.625, 0.541},
    {38, "IAPMO-HP",
     "International Association of Plumbing and Mechanical Officials - High Pressure",
     F::High_Pressure, 0, 2.625, 0.541},
  };
  return table;
}


// Base-10 logarithm that answers a huge value instead of failing for a non-positive argument,
// so that the factor laws behave as the equations have always behaved at a zero flow.
double Log10_Or_Huge(double x) { return x > 0 ? std::log10(x) : 9e32; }

}  // namespace

const std::vector<Flow_Eq_Info>& Flow_Eq_Table() { return Eq_Table(); }

namespace {

// The equations by their codes, built apart from the look-up so that a look-up saves and
// restores no registers for the building it does once.
[[gnu::noinline]] std::vector<const Flow_Eq_Info*> Eq_By_Code() {
  std::vector<const Flow_Eq_Info*> entry;
  for (const auto& e : Eq_Table()) {
    if (e.Code < 0) continue;
    // Growing the vector fills the gaps with null, so an unassigned code such as 5 answers null
    // just as one past the end does. The pointers stay good because the table is static and const.
    if (static_cast<std::size_t>(e.Code) >= entry.size()) entry.resize(static_cast<std::size_t>(e.Code) + 1);
    if (!entry[static_cast<std::size_t>(e.Code)]) entry[static_cast<std::size_t>(e.Code)] = &e;
  }
  return entry;
}

}  // namespace

const Flow_Eq_Info* Find_Flow_Eq(int code) {
  // By the code at once: every solve asks for its equation, a stepped run a hundred thousand
  // times.
  static const std::vector<const Flow_Eq_Info*> by_code = Eq_By_Code();
  return code >= 0 && static_cast<std::size_t>(code) < by_code.size() ? by_code[static_cast<std::size_t>(code)]
                                                                       : nullptr;
}

// The long list adds codes 20, 21 and 22 to the short one; code 23 is in neither. A new table row
// is not listed until its code is entered here.
const std::vector<int>& Flow_Eq_List_Order(bool long_list) {
  static const std::vector<int> short_order = {10, 9,  8,  14, 17, 34, 37, 38, 31, 27, 19, 1,
                                               33, 32, 15, 18, 13, 6,  7,  16, 3,  2,  4};
  static const std::vector<int> long_order = {10, 9,  8,  14, 17, 34, 1,  31, 27, 19, 37, 38, 22,
                                              21, 33, 32, 15, 18, 13, 6,  7,  16, 3,  2,  20, 4};
  return long_list ? long_order : short_order;
}

int Get_Factor_Mode(int code) {
  const Flow_Eq_Info* e = Find_Flow_Eq(code);
  return e ? e->Factor_Mode : 0;
}

// With g 0.6, q 1000, pb 14.7, visc 0.000007, d 4 and tb 520 this gives about 6942. The two
// functions below invert it for q and d, so the constant must stay the same in all three.
double Calc_Reynolds(double g, double q, double pb, double visc, double d, double tb) {
  if (d == 0 || tb == 0 || visc == 0) return 0;
  return 0.01146 * g * pb * q / (visc * d * tb);
}

double Calc_Reynolds_Q(double g, double re, double pb, double visc, double d, double tb) {
  if (g == 0 || pb == 0) return 0;
  return visc * re * d * tb / (0.01146 * g * pb);
}

double Calc_Reynolds_D(double g, double re, double pb, double visc, double q, double tb) {
  if (re == 0 || visc == 0 || tb == 0) return 0;
  return 0.01146 * g * pb * q / (visc * re * tb);
}

// This is where the factors of codes 9 and 10 meet: 4 log(re / f) - 0.6 equals 4 log(3.7 d / r)
// when re = f (3.7 d / r) 10^0.15, and 4 * 3.7 * 1.413 = 20.912. For d / r = 1000 it is about
// 74,600.
double Calc_Turb_Reynolds(double d, double r) {
  if (r == 0) return 0;
  return 20.912 * (d / r) * Log10_Or_Huge(3.7 * d / r);
}

double Calc_Trans_Factor(int code, double g, double q, double pb, double visc, double d, double tb,
                         double& r, double f) {
  const double re = Calc_Reynolds(g, q, pb, visc, d, tb);
  constexpr double tol = 0.0001;
  switch (code) {
    case 10:
      // The substitute is written through the reference, so the caller's roughness changes too;
      // without it the next line would divide by zero.
      if (r == 0) r = 1e-8;
      return 4 * Log10_Or_Huge(3.7 * d / r);
    case 9: {
      double next = f;
      for (int count = 0; count < Max_Iterations; ++count) {
        // The factor stands on both sides, so it is fed back until two passes agree within tol,
        // starting from the caller's f. If they never do, the last pass is returned.
        next = 4 * Log10_Or_Huge(re / f) - 0.6;
        if (std::fabs(next - f) <= tol) break;
        f = next;
      }
      return next;
    }
    case 14:
    case 34: {
      // A zero Reynolds number would divide by zero in the loop below; 14 is also the factor from
      // which Calc_Flow_HP starts this equation.
      if (re == 0) return 14;
      // The laminar factor reaches only about 11.2 at 2000, and the turbulent law takes over above
      // that with a different value. A flow solve can cycle across this jump, which is why
      // Solve_With_Factor has a bracketed search.
      if (re <= 2000) return std::sqrt(re) / 4;
      double next = f;
      for (int count = 0; count < 20; ++count) {
        // Dividing by log(10) makes this a base-10 logarithm. The roughness solve in Calc_Flow_HP
        // inverts the same law, so the two must change together.
        next = -4 * std::log(r / (3.7 * d) + 1.255 * f / re) / std::log(10.0);
        if (std::fabs(next - f) < tol) break;
        f = next;
      }
      return next;
    }
    case 19:
    case 27:
    case 31: {
      // x counts decades from a Reynolds number of 100,000, where the factor is exactly 14.7519.
      const double x = static_cast<float>(Log10_Or_Huge(re) - 5);
      const double result = 14.7519 + 3.5657 * x + 0.0362 * x * x;
      // The quadratic turns negative at very low flow: at a Reynolds number of 1, x is -5 and the
      // result about -2.2. The floor keeps the factor positive for the solves that divide by it.
      return result <= 0 ? 0.001 : result;
    }
    case 13:
      return 1 + std::sqrt(d) / 30;
    case 16:
      return 9.893589 + 2.183836 * std::log(d);
    case 2:
    case 3:
      return std::sqrt(1 / (1 + 3.6 / d + 0.03 * d));
    default:
      return 1;
  }
}

// A temperature at or below zero answers a velocity so high that the sonic limit hardly ever takes
// hold.
double Pipe_Sonic_Velocity(double k, double t, double g) {
  if (t <= 0) return 999999;
  return 223 * std::sqrt(k * t / (28.96256 * g));
}

// For a given flow, velocity times pressure is constant, so the two can trade places: Calc_Flow_HP
// passes the sonic velocity as p and gets back the pressure at which the flow turns sonic.
double Pipe_Gas_Velocity(double q, double d, double pb, double p, double t, double tb, double z,
                         double zb) {
  if (d == 0 || p == 0) return 0;
  return q * 0.05092958 * pb * t * z / (d * d * p * tb * zb);
}

double Pipe_Gas_Velocity_Limited(double q, double d, double pb, double p, double t, double tb,
                                 double z, double zb, double limit) {
  // Unlike Pipe_Gas_Velocity, which answers 0 only for a pressure of exactly zero, this reports
  // No_Solution for zero or negative pressure.
  if (p <= 0) return No_Solution;
  if (d == 0) return 0;
  const double v = q * 0.05092958 * pb * t * z / (d * d * p * tb * zb);
  // A limit of 0 means no limit, which is how Calc_Flow_HP asks for the uncapped velocity.
  if (limit != 0 && limit < v) return limit;
  return v;
}

double Pipe_Flow_For_Velocity(double v, double d, double pb, double p, double t, double tb,
                              double z, double zb) {
  // Written as a negation so that a pressure that is not a number also answers 0.
  if (!(p > 0) || d == 0) return 0;
  return v * p * d * d * tb * zb / (0.05092958 * pb * t * z);
}

double Pipe_Diameter_For_Velocity(double q, double v, double pb, double p, double t, double tb,
                                  double z, double zb) {
  // An answer of 0 works as no minimum size, since the diameter solve in Calc_Flow_HP takes this
  // value only when it exceeds the diameter found from the pressure drop.
  if (v == 0 || p <= 0) return 0;
  return std::sqrt(q * 0.05092958 * pb * t * z / (p * v * tb * zb));
}

}  // namespace kx
