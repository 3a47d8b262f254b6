// Blowdown of a pipe section through up to three vent stacks, after the closed-form relation
// t = 0.0588 D^2 G^0.5 Lm (P1^(1/3) - P2^(1/3)) / sum(d^2 / F) of "Blowdown Values - Oil, Gas &
// Petrochem Equipment, January 1977": t in minutes, pressures in psi as entered, D and the
// stack diameters in inches, Lm the pipe length in miles, F each stack's choke factor.
#pragma once

#include <string>

namespace kx {

struct Blowdown_Args {
  float D = 0;                   // pipe inside diameter, in
  float L = 0;                   // pipe length, ft
  float P1 = 0;                  // initial pressure, psi
  float P2 = 0;                  // final pressure, psi
  float d1 = 0, d2 = 0, d3 = 0;  // stack inside diameters, in (0 for a stack not in use)
  float F1 = 1, F2 = 1, F3 = 1;  // choke factors (1 for a stack not in use)
  float G = 0.6f;                // specific gravity
  float t = 0;                   // elapsed time, minutes
};

// Solves the quantity of the key ("TM" t, "P1", "P2", "D" the first stack's diameter, "F" its
// choke factor) and overwrites that argument alone; any other key changes nothing. A diameter
// or choke factor whose relation comes out negative is 0; a final pressure may come out
// negative (the cube of a negative base).
void Solve_Blowdown(const std::string& key, Blowdown_Args& a);

// The value of a choke-factor entry: a text longer than 10 characters is one of the list's
// entries ("1.6 - Full Port Gate Valve") and is read from its first three characters; a shorter
// text is a factor the user typed and is read whole.
float Choke_Factor_Of(const std::string& text);

}  // namespace kx
