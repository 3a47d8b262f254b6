// A pipe span as a beam of hollow circular section: a uniform load over the whole span and
// one point load, between two end supports. Each arrangement solves one unknown (span "L",
// uniform load "W", point load "P" or bending stress "S") from the others and gives the end
// reactions, end moments, maximum moment and maximum deflection, after the beam diagrams of
// the AISC Manual of Steel Construction (8th ed.).
//
// Units: lengths in inches, forces in kips, the uniform load in kips per inch, E and S in
// ksi, moments in inch-kips; the deflection comes back in feet. Where no closed form gives
// the unknown, positions are scanned in whole-inch steps and trial values searched; the
// arithmetic is in double and every search is bounded (a step floor, a trial count and the
// span limit), so that a search that cannot end returns -1 instead of running on, and no
// scan costs more for a long span than for a short one.
#pragma once

#include <string>

namespace kx {

struct Beam_Case {
  double D = 0, t = 0;  // outside diameter and wall
  double L = 0;         // span
  double w = 0;         // uniform load (the pipe's own weight included)
  double P = 0;         // point load
  double a = 0;         // its distance from end A
  double E = 0;         // modulus of elasticity
  double S = 0;         // bending stress
};

struct Beam_Result {
  double Moment_A = 0, Moment_B = 0;
  double Reaction_A = 0, Reaction_B = 0;
  double Max_Moment = 0;
  double Max_Deflection = 0;  // feet
  double I = 0, Z = 0;        // the section's moment of inertia and section modulus
};

// Section properties of the pipe into I and Z; the bending stress M / Z. A section without
// metal (Z = 0) is a Calc_Fault.
double Calc_Stress(double D, double t, double M, double& I, double& Z);

// Statuses: -1 the unknown cannot be solved (a known load alone above the allowable moment,
// a point load on a support, a search without result); otherwise 1 (0 for the cantilever).
// The unknown the selector names is written back into the case.
//
// One end fixed, the other free; fixed_at_a: end A is fixed (else B).
int Calc_Cantilever(const std::string& selector, bool fixed_at_a, Beam_Case& c, Beam_Result& r);
int Calc_Pinned_Pinned(const std::string& selector, Beam_Case& c, Beam_Result& r);
int Calc_Fixed_Fixed(const std::string& selector, Beam_Case& c, Beam_Result& r);
// One end pinned, the other fixed; fixed_at_a: end A is fixed (else B).
int Calc_Pinned_Fixed(const std::string& selector, bool fixed_at_a, Beam_Case& c, Beam_Result& r);

// The most trials a search makes before it gives up with -1: a span 2,400,000 inches (38
// miles) beyond the load, a uniform load of 200,000 kip/in.
inline constexpr long Beam_Search_Trials = 200000;
// The longest span (inches) a search tries and any arrangement solves: a span found beyond it
// is status -1, and the screen refuses an entered span beyond it.
inline constexpr double Beam_Span_Limit = 1e9;
// A whole-inch scan of more positions than this visits only its ends and the positions about
// the points where its expression turns, changes sign or changes its formula (the extreme it
// keeps lies at one of them), so that a long span is scanned as fast as a short one. Tests
// lower it to compare the two ways of scanning.
long& Beam_Scan_Limit();

}  // namespace kx
