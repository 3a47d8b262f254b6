// The stresses in an uncased steel pipe under a highway or a railroad by API Recommended
// Practice 1102 (earth load, cyclic live-load stresses, internal pressure, effective stress), and
// the trial solver that finds the one unknown meeting an allowed effective stress.
//
// Units: D and t in inches; W (bore or trench width), H (cover) and L_G (distance to the nearest
// girth weld) in feet; P and every stress in psi; the wheel load in lbf. A run-time fault (a
// zero wall or diameter, a value beyond the Single range, a negative base to a fractional
// power) throws Calc_Fault.
#pragma once

#include <cstdint>
#include <string>

namespace kx {

// The soil resilient modulus E_r (ksi) of a soil type code 0 to 7; 0 for any other code.
float Api_Soil_Modulus(std::int16_t soil_type);

struct Api_Cyclic {
  float N_L = 1, N_H = 1;  // double-track factors (1 on a single track and on a roadway)
  float dS_H = 0, dS_L = 0;  // cyclic circumferential and longitudinal stresses
};

// The effective (von Mises) stress for one set of values. The class location and L_G are
// accepted and not used.
float Calc_API_Stresses(float D, float t, float P, float W, float H, float wheel_load, std::int16_t soil_type,
                        std::int16_t crossing, std::int16_t class_location, float L_G, bool bored, bool roadway,
                        Api_Cyclic& cyclic);

// Solves for the quantity that `letter` names ("D", "T", "P", "W", "H", "L", "ST") by stepping
// trial values until the effective stress is within the allowed S_T (plus half a psi), and
// leaves that stress in S_T. False when no trial meets it (the unknown and S_T then hold
// nothing to show). S_Hi, S_Girth and S_Long are the hoop stress from pressure and the
// girth-weld and longitudinal-weld fatigue stresses.
bool Calc_API_1102(float& D, float& t, float& P, float& W, float& H, float& wheel_load, std::int16_t soil_type,
                   std::int16_t crossing, std::int16_t class_location, float L_G, float& S_T, float& S_Hi,
                   float& S_Girth, float& S_Long, const std::string& letter, bool bored, bool roadway);

}  // namespace kx
