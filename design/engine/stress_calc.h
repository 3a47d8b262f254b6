// The calculations of the pipe stress screens: hoop stress, bending stress of a span,
// thermal expansion, total pipe stress (ASME B31.8 section 833) and buoyancy. Each takes the
// screen's snapshot (role and index -> text, list code, the label solved for in each group)
// and returns the outcome: a refusal with its message and the field to focus, or the results.
#pragma once

#include <string>

#include "common/calc_outcome.h"

namespace kx {

// The text of a result that cannot be formed.
inline const std::string No_Result_Text = "XXXXXXXXXXXXXXXXXXXXXXXXX";
// A percent of SMYS above this shows red.
inline constexpr float Percent_SMYS_Limit = 72;

// Hoop stress: LST 0 the diameter basis (0 inside, 1 outside, 2 nominal, 3 average),
// DAT_LST 0 a pipe code or a typed diameter, DAT 1 wall, DAT 2 pressure, DAT 3 hoop stress
// (units UNIT_LST 0, 2, 3), DAT 4 SMYS (UNIT_LST 4), DAT 5 percent SMYS; solve_for 0 to 3
// (diameter, wall, pressure, hoop stress), solve_for_2 4 (SMYS) or 5 (percent). Results: the
// longitudinal pressure stresses of restrained (DAT 100) and unrestrained pipe (DAT 102) and
// the radial stress (DAT 101), all in the hoop-stress unit.
Calc_Outcome Run_Hoop_Stress(const Calc_Snapshot& in);

// The force and moment units that go with a uniform-load unit.
struct Load_Units {
  std::string point, reaction, moment;  // "Lbf", "Lbf", "Ft-Lbf"
  double force_factor = 0;              // shown force -> kips
  double moment_factor = 0;             // shown moment -> inch-kips
};
Load_Units Load_Units_Of(const std::string& uniform_load_unit);

// Bending stress of a span. `failed`: the beam could not solve its unknown (the results are
// shown, the unknown reads "Error", and the run does not count as completed).
struct Bending_Run : Calc_Outcome {
  bool failed = false;
};
// DAT_LST 0 pipe, DAT 1 wall (UNIT_LST 0), DAT 2 span (UNIT_LST 2), DAT 3 uniform load
// (UNIT_LST 3), DAT 4 point load, DAT 5 its location, DAT 8 modulus (UNIT_LST 8), DAT 9 SMYS
// and DAT 10 bending stress (UNIT_LST 9), DAT 11 percent SMYS, DAT 12 density (UNIT_LST 12),
// LST 6 / 7 the end supports (0 fixed, 1 free, 2 pinned), UNIT_LST 104 the deflection
// unit; solve_for 2, 3, 4 or 10, solve_for_2 9 or 11.
Bending_Run Run_Bending(const Calc_Snapshot& in);
// The pipe's weight per foot in pounds-force, from the outside diameter, wall and density
// as the screen shows them.
double Pipe_Weight_Per_Foot(const Calc_Snapshot& in);

// Thermal expansion in internal units (feet, in/in-F, Rankine, psi): the key "L", "XL",
// "T1" or "T2" names the quantity solved; the restrained stress |XL E / L| follows in every
// case.
void Solve_Thermal_Expansion(const std::string& key, float& L, float& XL, float& a, float& T1, float& T2,
                             float& stress, float& E);
// DAT 0 length, DAT 1 change (UNIT_LST 0, 1), DAT 2 coefficient (UNIT_LST 2), DAT 3 and 4
// temperatures (UNIT_LST 3), DAT 5 SMYS (UNIT_LST 5), DAT 6 percent, DAT 7 modulus
// (UNIT_LST 7); solve_for 0, 1, 3 or 4, solve_for_2 5 or 6; DAT 100 the restrained stress.
Calc_Outcome Run_Thermal(const Calc_Snapshot& in);
// The refusals of a solved length or temperature that no pipe reaches.
inline constexpr const char* Thermal_Change_Against_Temperature =
    "Unacceptable Change In Length Value - A Pipe Lengthens As It Warms And Shortens As It Cools...";
inline constexpr const char* Thermal_Below_Absolute_Zero =
    "Unacceptable Change In Length Value - The Temperature It Needs Is Below Absolute Zero...";

// ASME B31.8-2007 section 833: method 0 restrained, 1 unrestrained pipe; sp < 0 asks for the
// longitudinal pressure stress (0.3 or 0.5 of the hoop stress). Stresses in psi, the
// temperature in degrees Fahrenheit; duration 0 long, any other occasional short.
struct B318_Result {
  double SP = 0, SL = 0, SC = 0, SL_Allowable = 0, SC_Allowable = 0;
};
B318_Result Calc_B318(int method, double sp, double st, double sb, double sx, double sh, float temperature,
                      int duration, double smys);
float Temperature_Derating(float fahrenheit);
// LST 0 method, DAT 9 hoop stress, DAT 1 pressure stress (solve_for 1 solves it), DAT 2
// bending, DAT 3 other axial, DAT 0 thermal (restrained only), all in UNIT_LST 9; DAT 10
// temperature (UNIT_LST 10), LST 1 the load duration, DAT 4 SMYS (UNIT_LST 4).
Calc_Outcome Run_Total_Stress(const Calc_Snapshot& in);

// Buoyancy of one foot of pipe: DAT_LST 0 pipe, DAT 1 wall (UNIT_LST 0), DAT 2 density
// (UNIT_LST 2), DAT_LST 3 the fluid's specific gravity, results in UNIT_LST 100.
Calc_Outcome Run_Buoyancy(const Calc_Snapshot& in);

}  // namespace kx
