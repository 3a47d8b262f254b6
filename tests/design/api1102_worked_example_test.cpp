// The API RP 1102 crossing stresses against two published worked examples that follow the
// step sequence of API RP 1102, 7th edition (December 2007).
//
// Highway: "Highway Crossing Assesment Base on API RP 1102 (2007)": a 16 in x 0.25 in X42 gas
// line at 500 psi, bored (bore 16 in, 1.33 ft) under a highway with 7.22 ft of clay cover,
// E' 0.5 ksi, E_r 10 ksi, 120 lb/ft^3 (0.069 lb/in^3), tandem wheel load 16.86 kips. Step values
// used: C.2 Figure 4, H/B_d 5.41, clay curve: B_e 0.99; C.3 Figure 5, B_d/D 1.00: E_e 0.83;
// C.4 Equation 1 with K_He 2240: S_He 2032 psi; D.1 Figure 7, H 7.22 ft: F_i 1.43; D.2 tandem
// axle: w 117.78 psi (16.86 kips over 144 in^2 is 117.08 psi; the half-percent between them
// lies within the tolerance below).
//
// Railroad: "Railroad Crossing Design Sample Problem (Revised Thickness)", steel pipeline
// crossing railroads and highways, API RP-1102, railroad crossing design (uncased): a 12.75 in x
// 0.281 in X42 line at 1000 psi, bored (14.75 in) 6 ft under two E-80 tracks in loose sand,
// E' 0.5 ksi, E_r 10 ksi. Step values used: b Equation 8b: S_Hi (Barlow) 22687 psi; c.3
// Figure 3, read at t/D = 0.02 (the wall is 0.022 D), E' 0.5 ksi: K_He 2500; c.4 Figure 4, loose
// sand, H/B_d 4.9: B_e 1.09; c.5 Figure 5, B_d/D 1.16: E_e 1.11.
//
// Tolerances: the examples read their factors off the charts to two or three figures, so a
// factor may differ from a fitted curve by a few percent: 3 % on the linear-scale charts, 6 % on
// K_He, which is read off a logarithmic scale where 6 % is a fortieth of a decade. A stress
// derived from the factors is plain arithmetic once they are fixed, so it is held to 1 %.
//
// The highway example's own K_He is not compared: its step C.1 reads Figure 3 at t/D rounded to
// 0.02 on the E' = 1.0 ksi curve, although its inputs give E' = 0.5 ksi, the one curve this
// program holds. What can be said is that the softer soil's factor lies above that reading.
#include <gtest/gtest.h>

#include <cmath>

#include "design/engine/api1102.h"
#include "design/engine/api1102_fits.h"

namespace kx {
namespace {

// The highway example.
constexpr float D = 16, t = 0.25f, P = 500, W = 16.0f / 12, H = 7.22f, Wheel = 16860;
constexpr std::int16_t Soft_Clay = 0;  // the clay curve of the burial-factor chart
constexpr std::int16_t No_Pavement_Tandem = 3;

// The railroad example.
constexpr float Rail_D = 12.75f, Rail_t = 0.281f, Rail_P = 1000, Rail_W = 14.75f / 12, Rail_H = 6;
constexpr std::int16_t Loose_Sand = 5, Double_Track = 1;

// The effective stress of the earth load alone (no pressure, no wheel): S1 = S_He,
// S2 = 0.275 S_He, S3 = 0, so S_eff = S_He sqrt(1 - 0.275 + 0.275^2).
double Earth_Load_Stress() {
  Api_Cyclic cyclic;
  const double nu = 0.275f;
  return Calc_API_Stresses(D, t, 0, W, H, 0, Soft_Clay, No_Pavement_Tandem, 0, 0, true, true, cyclic) /
         std::sqrt(1 - nu + nu * nu);
}

// The hoop stress from pressure the railroad crossing reports, on the outside diameter.
double Rail_Barlow_Stress() {
  float d = Rail_D, t_w = Rail_t, p = Rail_P, w = Rail_W, h = Rail_H, load = 80000 /* E-80 */, S_T = 0, S_Hi = 0, girth = 0,
        longitudinal = 0;
  Calc_API_1102(d, t_w, p, w, h, load, Loose_Sand, Double_Track, 0, 0, S_T, S_Hi, girth, longitudinal, "ST", true,
                false);
  return S_Hi;
}

// The impact factor times the surface pressure that the cyclic hoop stress carries, with the
// stiffness, geometry, pavement and axle factors of the same crossing divided out.
double Impact_Times_Pressure() {
  Api_Cyclic cyclic;
  Calc_API_Stresses(D, t, P, W, H, Wheel, Soft_Clay, No_Pavement_Tandem, 0, 0, true, true, cyclic);
  const double R = 1.1f, L = 1.0f;  // no pavement, tandem axles
  const double e_r = Api_Soil_Modulus(Soft_Clay);
  return cyclic.dS_H / (static_cast<double>(Fit_KHh(t, D, static_cast<float>(e_r))) * Fit_GHh(H, D) * R * L);
}

TEST(Api_1102_Worked_Example, StepValuesOfAHighwayAndARailroadCrossing) {
  const double K_He = Fit_KHe(t, D, 0.5f);
  struct Row {
    const char* step;
    double engine, published, tolerance;
  } rows[] = {
      {"highway C.2 B_e", Fit_Be(H, W, Soft_Clay), 0.99, 0.03},
      {"highway C.3 E_e", Fit_Ee(D, W, 1), 0.83, 0.03},
      {"highway D.1 F_i", Fit_Fi(H, 1), 1.43, 0.03},
      // Given the example's own K_He, the earth-load stress must come out at its 2032 psi.
      {"highway C.4 S_He at K_He 2240", Earth_Load_Stress() * 2240 / K_He, 2032, 0.01},
      {"highway D F_i w", Impact_Times_Pressure(), 1.43 * 117.78, 0.01},
      {"rail b S_Hi", Rail_Barlow_Stress(), 22687, 0.01},
      {"rail c.3 K_He at t/D 0.02", Fit_KHe(0.02f, 1, 0.5f), 2500, 0.06},
      {"rail c.4 B_e", Fit_Be(Rail_H, Rail_W, Loose_Sand), 1.09, 0.03},
      {"rail c.5 E_e", Fit_Ee(Rail_D, Rail_W, 1), 1.11, 0.03},
  };
  for (const Row& r : rows)
    EXPECT_NEAR(r.engine, r.published, r.published * r.tolerance) << r.step;

  // Both readings at t/D = 0.02: the softer soil leaves the pipe more of the earth load.
  EXPECT_GT(Fit_KHe(0.02f, 1, 0.5f), 2240) << "the 0.5 ksi curve lies above the 1.0 ksi reading";
}

}  // namespace
}  // namespace kx
