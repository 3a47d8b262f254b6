// The design-factor charts of API Recommended Practice 1102 (steel pipelines crossing railroads
// and highways) as fits: polynomials in one variable, a few exponential, logarithmic and
// reciprocal curves, and fixed values outside the fitted ranges. Plain functions: no state, no
// messages.
//
// Units: D outside diameter and t wall thickness in inches; H depth of cover, W bore or trench
// width and L_G distance to the nearest girth weld in feet; E' (modulus of soil reaction) and
// E_r (soil resilient modulus) in ksi. A flag is true when not 0.
#pragma once

#include <cstdint>

namespace kx {

// Stiffness factor for circumferential stress from earth load, K_He (fitted for E' = 0.5 only;
// any other modulus gives 0).
float Fit_KHe(float t, float d, float e_prime);
// Burial factor for earth load, B_e; soil type code 0 is soft clay.
float Fit_Be(float h, float w, std::int16_t soil_type);
// Excavation factor for earth load, E_e: 1 for a trenched crossing.
float Fit_Ee(float d, float w, std::int16_t bored);
// Impact factor, F_i, for a roadway or a railroad.
float Fit_Fi(float h, std::int16_t roadway);
// Stiffness factors for cyclic stresses: highway circumferential and longitudinal, railroad
// circumferential and longitudinal.
float Fit_KHh(float t, float d, float e_r);
float Fit_KLh(float t, float d, float e_r);
float Fit_KHr(float t, float d, float e_r);
float Fit_KLr(float t, float d, float e_r);
// Geometry factors for cyclic stresses, by depth band and diameter.
float Fit_GHh(float h, float d);
float Fit_GLh(float h, float d);
float Fit_GHr(float h, float d);
float Fit_GLr(float h, float d);
// Railroad double-track factors, circumferential and longitudinal.
float Fit_NH(float h, float d);
float Fit_NL(float h, float d);
// Railroad girth-weld factor: multiplies the single-track cyclic longitudinal stress at a
// girth weld L_G feet from the track centre.
float Fit_Girth_Weld(float l_g, float h, float d);

}  // namespace kx
