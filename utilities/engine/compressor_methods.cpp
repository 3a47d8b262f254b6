#include "utilities/engine/compressor_methods.h"

#include <cmath>

#include "common/calc_outcome.h"
#include "common/fixed_point.h"
#include "gas/engine/calc_zf.h"

namespace kx {

namespace {

// A division whose divisor is zero is a calculation fault, never an infinite result.
double Divide(double a, double b) {
  if (b == 0) throw Calc_Fault{};
  return a / b;
}

// [2.4e-5 Pb Tf / (Tb 14.73)] x [r / (r d + r)] x (124 log10 r + 5.16) / (0.97 - 0.03 r): the
// rule-of-thumb power per cfh at efficiency 1.
double ROT_Per_Flow(double Pb, double Tf, double Tb, double p1_abs, double p2_abs) {
  const double r = Divide(p2_abs, p1_abs);
  const double d = 0.022 * p1_abs / 100;
  const double lead = 2.4 * std::pow(10.0, -5) * Pb * Tf / (Tb * 14.73);
  return Divide(lead * Divide(r, r * d + r) * (124 * Calc_Log10(r) + 5.16), 0.97 - 0.03 * r);
}

bool Close(double a, double b, float within) {
  return std::fabs(static_cast<float>(a) - static_cast<float>(b)) < within;
}

std::int16_t Theoretic(Comp_Duty& d, double C, bool polytropic, const Comp_Z_At& z_at, float tol_pressure) {
  double p1 = static_cast<double>(d.P1) + d.Patm, p2 = static_cast<double>(d.P2) + d.Patm;
  const bool pressure = d.unknown == "P1" || d.unknown == "P2";
  double r = 0;
  if (!pressure) {
    if (p1 <= 0) return Comp_Bad_Suction;
    r = p2 / p1;
  }
  const double base_n = Divide(d.k, d.k - 1.0);
  // The polytropic exponent of the efficiency given (an efficiency solved for has its own root
  // below).
  const double N = polytropic ? base_n * d.E : base_n;
  const double c5 = C * std::pow(10.0, -5);
  auto ratio_term = [&](double n) { return n * (std::pow(r, Divide(1, n)) - 1); };
  if (d.unknown == "HP") {
    d.HP = static_cast<float>(c5 * d.Q * d.Tf * d.Pb * d.Z * Divide(1, d.Tb * d.E) * ratio_term(N));
  } else if (d.unknown == "Q") {
    d.Q = Divide(d.HP, c5 * d.Tf * d.Pb * d.Z * Divide(1, d.Tb * d.E) * ratio_term(N));
  } else if (d.unknown == "E" && !polytropic) {
    d.E = static_cast<float>(c5 * d.Q * d.Tf * d.Pb * d.Z * Divide(1, d.Tb * d.HP) * ratio_term(N));
  } else if (d.unknown == "E") {
    // N = k / (k - 1) E, so that the efficiency cancels but in the exponent: HP = A (r^(1/N) - 1)
    // with A = C 1E-5 Q Tf Pb Z / Tb k / (k - 1), whose root is the efficiency directly. Passes of
    // E from 1 swing or run away where the efficiency is far from 1 (a small flow for its power),
    // and where they settle they stop up to a thousandth short of the root, an efficiency whose
    // power is not the one asked.
    const double A = c5 * d.Q * d.Tf * d.Pb * d.Z * Divide(base_n, d.Tb);
    const double e = Divide(std::log(r), base_n * std::log1p(Divide(d.HP, A)));
    if (!(e > 0) || !std::isfinite(e)) return Comp_No_Converge;
    d.E = static_cast<float>(e);
  } else if (d.unknown == "P1") {
    // The suction pressure whose compressibility gives the power: p1 = g(z(p1)), with g(z) the
    // suction that the power compresses to p2 at the compressibility z. The passes
    // p1 := g(z(p1)) follow it until the pressure stands still to a millionth: stopped at a move
    // of the pressure tolerance, they left the pressure a few thousandths of a psi from its
    // root where the compressibility moves with it (a high-pressure suction), a pressure whose
    // power is not the one asked.
    const auto z_of = [&](double p) {
      const float z = z_at ? z_at(static_cast<float>(p)) : 1.0f;
      return z <= 0 ? 1.0f : z;
    };
    const auto g = [&](float z) {
      const double X = Divide(d.Tb * d.HP * d.E, c5 * d.Q * d.Pb * d.Tf * z);
      return Divide(p2, std::pow(X / N + 1, N));
    };
    double last = 0;
    bool settled = false;
    for (int pass = 0; pass < 50; ++pass) {
      p1 = g(d.Z);
      settled = std::fabs(p1 - last) <= 1e-6 * std::fabs(p1);
      if (settled) break;
      last = p1;
      d.Z = z_of(p1);
    }
    if (!settled) {
      // Passes that creep or swing about the root (a compressibility far from 1 that moves
      // fast with the pressure) end in a bracket of the root, halved to a millionth of the
      // pressure or the pressure tolerance, the closer; a jump of the compressibility where the
      // root would lie is none.
      double x = p1;
      if (fixed_point::Bracket_Fixed_Point([&](double p) { return g(z_of(p)); }, tol_pressure, x) !=
          fixed_point::Fit::Converged)
        return Comp_No_Converge;
      d.Z = z_of(x);
      p1 = g(d.Z);
    }
    d.P1 = static_cast<float>(p1 - d.Patm);
  } else if (d.unknown == "P2") {
    const double X = Divide(d.Tb * d.HP * d.E, c5 * d.Q * d.Pb * d.Tf * d.Z);
    p2 = p1 * std::pow(X / N + 1, N);
    d.P2 = static_cast<float>(p2 - d.Patm);
  }
  return Comp_Done;
}


// The rule-of-thumb pressure searches step through trial pressures (s + j h), narrowing the
// step tenfold around the first trial that reaches the power, until the trial's power lies
// within 0.1 hp of it: from below for the suction pressure (trials j = 0 to 10, a negative
// power counting as 1E+16), from above for the discharge pressure (j = 1 to 10). A search
// that scans its whole range without reaching the power has no answer (NaN): it says so
// rather than handing back the pressure it was given.
double ROT_Search(const Comp_Duty& d, bool discharge, float s, float h, double p1_abs, double p2_abs) {
  for (int pass = 0; pass < 100000 && h != 0; ++pass) {
    bool reached = false;
    for (int j = discharge ? 1 : 0; j <= 10 && !reached; ++j) {
      const double trial = static_cast<float>(j * h + s);
      double hp = discharge ? Comp_ROT_Power(d.Q, d.Pb, d.Tf, d.Tb, d.E, p1_abs, trial)
                            : Comp_ROT_Power(d.Q, d.Pb, d.Tf, d.Tb, d.E, trial, p2_abs);
      if (!discharge && hp < 0) hp = 1E+16;
      if (discharge ? hp < d.HP : hp > d.HP) continue;
      if (Close(hp, d.HP, 0.1f)) return trial;
      s = static_cast<float>(trial - h);
      h = h / 10.0f;
      reached = true;
    }
    if (!reached) break;
  }
  return std::nan("");
}

}  // namespace

double Comp_ROT_Power(double Q, double Pb, double Tf, double Tb, double E, double p1_abs, double p2_abs) {
  return Divide(Q * ROT_Per_Flow(Pb, Tf, Tb, p1_abs, p2_abs), E);
}

std::int16_t Calc_Comp_ROT(Comp_Duty& d) {
  const double p1 = static_cast<double>(d.P1) + d.Patm, p2 = static_cast<double>(d.P2) + d.Patm;
  if (d.unknown == "HP" || d.unknown == "Q" || d.unknown == "E") {
    if (p1 <= 0) return Comp_Bad_Suction;
    if (d.unknown == "HP") d.HP = static_cast<float>(Comp_ROT_Power(d.Q, d.Pb, d.Tf, d.Tb, d.E, p1, p2));
    if (d.unknown == "Q") d.Q = Divide(d.HP, Divide(ROT_Per_Flow(d.Pb, d.Tf, d.Tb, p1, p2), d.E));
    if (d.unknown == "E") d.E = static_cast<float>(Divide(d.Q * ROT_Per_Flow(d.Pb, d.Tf, d.Tb, p1, p2), d.HP));
    return Comp_Done;
  }
  // The rule takes its least power at a ratio of 1 (equal pressures); a power below it asks for
  // a discharge under the suction, which no compressor has.
  const double given = d.unknown == "P1" ? p2 : p1;
  if (d.unknown == "P2" && !(p1 > 0)) return Comp_Bad_Suction;
  if (given > 0 && d.HP < Comp_ROT_Power(d.Q, d.Pb, d.Tf, d.Tb, d.E, given, given)) return Comp_Power_Too_Low;
  if (d.unknown == "P1") {
    // The trials run over the absolute suction pressures up to the discharge's: a step from the
    // gauge discharge missed the last atmosphere below it, and had none at 0 psig.
    const double answer = ROT_Search(d, false, 0.0001f, static_cast<float>(p2 / 10), p1, p2);
    if (std::isnan(answer)) return Comp_No_Answer;
    d.P1 = static_cast<float>(answer - d.Patm);
  } else if (d.unknown == "P2") {
    const float step = static_cast<float>((100 * p1 - p1) / 10);
    const double answer = ROT_Search(d, true, static_cast<float>(p1), step, p1, p2);
    if (std::isnan(answer)) return Comp_No_Answer;
    d.P2 = static_cast<float>(answer - d.Patm);
  }
  return Comp_Done;
}

std::int16_t Calc_Comp_Theoretic_Isentropic(Comp_Duty& duty, const Comp_Z_At& z_at, float tol_pressure) {
  return Theoretic(duty, 7.278, false, z_at, tol_pressure);
}

std::int16_t Calc_Comp_Theoretic_Polytropic(Comp_Duty& duty, const Comp_Z_At& z_at, float tol_pressure) {
  return Theoretic(duty, 7.253, true, z_at, tol_pressure);
}

}  // namespace kx
