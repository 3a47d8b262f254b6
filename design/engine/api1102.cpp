#include "design/engine/api1102.h"

#include <algorithm>
#include <cmath>

#include "common/calc_outcome.h"
#include "design/engine/api1102_fits.h"

namespace kx {

namespace {

// A stored Single that is not a finite number is the fault a division by zero, an overflow or
// a negative base to a fractional power would have raised.
float Checked(double value) {
  const float single = static_cast<float>(value);
  if (!std::isfinite(single)) throw Calc_Fault{};
  return single;
}

// Pavement type factor R and axle configuration factor L of a roadway crossing code.
void Pavement_Factors(std::int16_t crossing, float H, float D, float& R, float& L) {
  const bool shallow_small = H < 4 && D <= 12;
  switch (crossing) {
    case 0: R = 1.0f; L = shallow_small ? 0.75f : 0.65f; break;
    case 1: R = 1.0f; L = 1.0f; break;
    case 2: R = shallow_small ? 1.2f : 1.1f; L = shallow_small ? 0.8f : 0.65f; break;
    case 3: R = 1.1f; L = 1.0f; break;
    case 4: R = 0.9f; L = 0.65f; break;
    case 5: R = 0.9f; L = 1.0f; break;
    default: R = 0; L = 0; break;
  }
}

constexpr float Modulus_Of_Soil_Reaction = 0.5f;  // ksi: the one modulus the K_He chart covers
constexpr float Soil_Unit_Weight = 0.069f;        // lb/in^3
constexpr float Tire_Area = 144;                  // in^2, highways
constexpr float Railroad_Area = 23040;            // in^2
constexpr float Poisson = 0.275f;

}  // namespace

float Api_Soil_Modulus(std::int16_t soil_type) {
  static const float moduli[] = {5, 10, 20, 10, 20, 10, 5, 10};
  return soil_type >= 0 && soil_type <= 7 ? moduli[soil_type] : 0;
}

float Calc_API_Stresses(float D, float t, float P, float W, float H, float wheel_load, std::int16_t soil_type,
                        std::int16_t crossing, std::int16_t, float, bool bored, bool roadway, Api_Cyclic& cyclic) {
  // The charts divide by the wall, the diameter and the width: a zero is the fault the
  // division would raise, not a factor read off beyond the chart.
  if (t == 0 || D == 0 || W == 0) throw Calc_Fault{};
  float R = 0, L = 0;
  Pavement_Factors(crossing, H, D, R, L);
  const float e_r = Api_Soil_Modulus(soil_type);
  const float S_He = Checked(static_cast<double>(Fit_KHe(t, D, Modulus_Of_Soil_Reaction)) *
                             Fit_Be(H, W, soil_type) * Fit_Ee(D, W, bored) * Soil_Unit_Weight * D);
  const float w = Checked(static_cast<double>(wheel_load) / (roadway ? Tire_Area : Railroad_Area));
  const float F_i = Fit_Fi(H, roadway);

  // A stiffness curve run past the end of its band falls below the chart's own value there
  // (the soft-soil highway curve turns negative); the chart never does, so the value beyond
  // the band (the fit at t/D = 1) is the floor.
  float K_H = roadway ? Fit_KHh(t, D, e_r) : Fit_KHr(t, D, e_r);
  K_H = std::max(K_H, roadway ? Fit_KHh(1, 1, e_r) : Fit_KHr(1, 1, e_r));
  const float G_H = roadway ? Fit_GHh(H, D) : Fit_GHr(H, D);
  if (!roadway) {
    // A second track never lowers the stress: a double-track curve read beyond its band
    // (0.04 at 2 in between 6 and 10 ft) is taken as 1.
    cyclic.N_H = crossing != 0 ? std::max(Fit_NH(H, D), 1.0f) : 1;
    R = cyclic.N_H;
    L = 1;
  }
  cyclic.dS_H = Checked(static_cast<double>(K_H) * G_H * R * L * F_i * w);

  const float K_L = roadway ? Fit_KLh(t, D, e_r) : Fit_KLr(t, D, e_r);
  const float G_L = roadway ? Fit_GLh(H, D) : Fit_GLr(H, D);
  if (!roadway) {
    cyclic.N_L = crossing != 0 ? std::max(Fit_NL(H, D), 1.0f) : 1;
    R = cyclic.N_L;
    L = 1;
  }
  cyclic.dS_L = Checked(static_cast<double>(K_L) * G_L * R * L * F_i * w);

  const float S_Hi = Checked((static_cast<double>(D) - t) * P / (2.0 * t));
  const double S1 = static_cast<double>(S_He) + cyclic.dS_H + S_Hi;
  const double S2 = static_cast<double>(Poisson) * (static_cast<double>(S_Hi) + S_He) + cyclic.dS_L;
  const double S3 = -static_cast<double>(P);
  return Checked(std::pow(0.5 * (std::pow(S2 - S3, 2) + std::pow(S1 - S2, 2) + std::pow(S3 - S1, 2)), 0.5));
}

bool Calc_API_1102(float& D, float& t, float& P, float& W, float& H, float& wheel_load, std::int16_t soil_type,
                   std::int16_t crossing, std::int16_t class_location, float L_G, float& S_T, float& S_Hi,
                   float& S_Girth, float& S_Long, const std::string& letter, bool bored, bool roadway) {
  Api_Cyclic cyclic;
  const float target = S_T + 0.5f;
  auto meets = [&] {
    const float S = Calc_API_Stresses(D, t, P, W, H, wheel_load, soil_type, crossing, class_location, L_G, bored,
                                      roadway, cyclic);
    if (S <= target) {
      S_T = S;
      return true;
    }
    return false;
  };
  bool found = false;
  if (letter == "ST") {
    S_T = Calc_API_Stresses(D, t, P, W, H, wheel_load, soil_type, crossing, class_location, L_G, bored, roadway,
                            cyclic);
    found = true;
  } else if (letter == "D") {
    static const float small[] = {2.375f, 4.5f, 6.625f, 8.625f, 10.75f, 12.75f};
    // A pipe wider than its bore or trench lies in none: the widest that fits is the first.
    const float widest = static_cast<float>(12 * W);
    for (int n = 42; n >= 2 && !found; n -= 2) {
      D = n >= 14 ? static_cast<float>(n) : small[n / 2 - 1];
      if (D <= widest) found = meets();
    }
  } else if (letter == "T") {
    const int N = static_cast<int>(std::nearbyint(static_cast<double>(D) * 0.5 * 32));
    for (int n = 4; n <= N && !found; ++n) {
      t = static_cast<float>(n * 0.03125);
      found = meets();
    }
  } else if (letter == "P") {
    for (int n = 3000; n >= -15 && !found; n -= 5) {
      P = static_cast<float>(n);
      found = meets();
    }
    // Only a vacuum would meet the allowed stress: there is no maximum pressure.
    if (found && P < 0) found = false;
  } else if (letter == "W") {
    const float last = 20 * D;
    for (float x = D; x <= last && !found; x += 0.1f) {
      W = x / 12;
      found = meets();
    }
  } else if (letter == "H") {
    for (int n = roadway ? 12 : 24; n <= 120 && !found; ++n) {
      H = static_cast<float>(n * 0.25);
      found = meets();
    }
  } else if (letter == "L") {
    for (int n = roadway ? 40000 : 10000000; n >= 0 && !found; n -= 1000) {
      wheel_load = static_cast<float>(n);
      found = meets();
    }
  } else {
    return false;
  }
  if (!found) return false;
  S_Hi = Checked(static_cast<double>(P) * D / (2.0 * t));
  if (roadway) {
    S_Girth = cyclic.dS_L;
    S_Long = cyclic.dS_H;
  } else {
    S_Girth = Checked(static_cast<double>(Fit_Girth_Weld(L_G, H, D)) * cyclic.dS_L / cyclic.N_L);
    S_Long = Checked(static_cast<double>(cyclic.dS_H) / cyclic.N_H);
  }
  return true;
}

}  // namespace kx
