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

// The pipe of the hoop stress, bending and buoyancy screens: DAT_LST 0 a pipe code or a typed
// outside diameter, with UNIT_LST 0 the diameter unit and CMD 14 / 15 its pipe selection and
// pipe data buttons; DAT 1 the wall thickness (a table pipe's shown locked).
namespace stress_pipe {
inline constexpr int Pipe = 0, Wall = 1, Select_Pipe = 14, Pipe_Info = 15;
}  // namespace stress_pipe

// The controls of Hoop Stress: LST 0 the diameter basis; DAT 2 pressure, DAT 3 hoop stress,
// DAT 4 SMYS (with its selection list CMD 104), DAT 5 percent SMYS; results DAT 100 and 102
// the longitudinal pressure stress of restrained and unrestrained pipe, DAT 101 the radial
// stress. The pipe, wall, pressure and hoop stress are the first group solved for, the SMYS
// and percent the second; OPT 0 / 1 the value handed to Total Pipe Stress.
namespace hoop {
using stress_pipe::Pipe, stress_pipe::Wall, stress_pipe::Select_Pipe, stress_pipe::Pipe_Info;
inline constexpr int Method = 0, Pressure = 2, Hoop_Stress = 3, SMYS = 4, Percent_SMYS = 5, Long_Restrained = 100,
                     Radial = 101, Long_Unrestrained = 102, Select_SMYS = 104, Apply_Restrained = 0,
                     Apply_Unrestrained = 1;
// The frames (FRM) by their captions.
inline constexpr int Method_Frame = 0, Pipe_Frame = 1, Strength_Frame = 2, Results_Frame = 3;
}  // namespace hoop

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

// The controls of Bending Stress For Spans: DAT 2 the span, DAT 3 the uniform load, DAT 4 the
// point load, DAT 5 its location, DAT 8 the modulus of elasticity, DAT 9 SMYS (its unit that of
// the bending stress), DAT 10 the bending stress, DAT 11 percent SMYS, DAT 12 the material
// density; LST 6 / 7 the supports of ends A and B (0 fixed, 1 free, 2 pinned). Results: DAT 100
// and 102 the reactions at A and B, DAT 101 and 103 the moments at A and B, DAT 104 the largest
// deflection (its own diameter-unit list), DAT 105 the largest moment, DAT 106 the shear stress,
// DAT 107 the pipe's weight; CMD 114 / 115 the pipe buttons, CMD 108, 109 and 112 the selection
// lists of the modulus, SMYS and density. The span and loads are the first group solved for, the SMYS and
// percent the second.
namespace bend {
using stress_pipe::Pipe, stress_pipe::Wall;
inline constexpr int Select_Pipe = 114, Pipe_Info = 115, Select_Modulus = 108, Select_SMYS = 109, Select_Density = 112;
inline constexpr int Span = 2, Uniform_Load = 3, Point_Load = 4, Load_Location = 5, End_A = 6, End_B = 7, Modulus = 8,
                     SMYS = 9, Bending_Stress = 10, Percent_SMYS = 11, Density = 12, Reaction_A = 100, Moment_A = 101,
                     Reaction_B = 102, Moment_B = 103, Deflection = 104, Max_Moment = 105, Shear_Stress = 106,
                     Weight_Of_Pipe = 107;
// The captions whose numbers are not their field's.
inline constexpr int End_A_Label = 12, End_B_Label = 19, Density_Label = 2, Location_Label = 7, Modulus_Label = 13,
                     Deflection_Label = 24, Max_Moment_Label = 6, Shear_Label = 3, Weight_Label = 4;
// The frames (FRM) by their captions; End_Frame "End Conditions..." holds the reactions and moments.
inline constexpr int Pipe_Frame = 0, Loads_Frame = 1, Support_Frame = 2, Strength_Frame = 3, End_Frame = 4,
                     Results_Frame = 5;
}  // namespace bend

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
// The controls of Thermal Expansion: DAT 0 the length, DAT 1 the change in length, DAT 2 the
// expansion coefficient, DAT 3 the installation and DAT 4 the check-condition temperature (in
// the unit of UNIT_LST 3), DAT 5 SMYS, DAT 6 percent SMYS, DAT 7 the modulus of elasticity;
// result DAT 100 the restrained stress; CMD 102, 105 and 107 the selection lists of the
// coefficient, SMYS and modulus. The length, change and temperatures are the first
// group solved for, the SMYS and percent the second.
namespace thermal_exp {
inline constexpr int Length = 0, Change = 1, Coefficient = 2, Install_Temperature = 3, Check_Temperature = 4, SMYS = 5,
                     Percent_SMYS = 6, Modulus = 7, Restrained_Stress = 100, Select_Coefficient = 102,
                     Select_SMYS = 105, Select_Modulus = 107;
// The captions whose numbers are not their field's.
inline constexpr int Coefficient_Label = 4, Modulus_Label = 13, Stress_Label = 14;
// The frames (FRM) by their captions; Stress_Frame "Pipe Stress..." holds the strength and the result.
inline constexpr int Pipe_Frame = 0, Temperature_Frame = 1, Stress_Frame = 2;
}  // namespace thermal_exp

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
// The controls of Total Pipe Stress: LST 0 the method (restrained or unrestrained pipe), LST 1
// the load duration; DAT 9 the hoop stress (its unit that of every stress), DAT 1 the
// longitudinal pressure stress (solved for or entered), DAT 2 the bending, DAT 3 the other
// axial and DAT 0 the thermal stress, DAT 10 the temperature, DAT 4 SMYS. Results: DAT 100 the
// longitudinal and DAT 101 the combined stress, DAT 102 and 103 their allowables. CMD 14, 9 and
// 8 open Hoop Stress, Bending Stress and Thermal Expansion for the value of their row; CMD 104
// the SMYS selection list.
namespace total_stress {
inline constexpr int Method = 0, Duration = 1, Thermal_Stress = 0, Pressure_Stress = 1, Bending_Stress = 2,
                     Axial_Stress = 3, SMYS = 4, Hoop_Stress = 9, Temperature = 10, Long_Stress = 100,
                     Combined_Stress = 101, Long_Allowable = 102, Combined_Allowable = 103, Find_Hoop = 14,
                     Find_Bending = 9, Find_Thermal = 8, Select_SMYS = 104;
// Inputs of no offered method, kept in the file and never shown: the in-plane and out-of-plane
// intensification factors, the in-plane, out-of-plane and torsional moments.
inline constexpr int Intensification_In = 5, Intensification_Out = 11, In_Plane_Moment = 7, Out_Plane_Moment = 6,
                     Torsional_Moment = 8, Duration_Label = 110;
// The frames (FRM) by their captions; Reserved_Frame "Moments..." holds the inputs above and never shows.
inline constexpr int Strength_Frame = 0, Method_Frame = 1, Stress_Frame = 2, Results_Frame = 3, Conditions_Frame = 4,
                     Reserved_Frame = 5;
}  // namespace total_stress

// LST 0 method, DAT 9 hoop stress, DAT 1 pressure stress (solve_for 1 solves it), DAT 2
// bending, DAT 3 other axial, DAT 0 thermal (restrained only), all in UNIT_LST 9; DAT 10
// temperature (UNIT_LST 10), LST 1 the load duration, DAT 4 SMYS (UNIT_LST 4).
Calc_Outcome Run_Total_Stress(const Calc_Snapshot& in);

// The controls of Buoyancy: DAT 2 the material density (with its selection list CMD 102),
// DAT_LST 3 the fluid's specific gravity (an entry or a typed number); results DAT 100 the
// weight in air, DAT 101 the net buoyancy, DAT 102 to 104 the weight to add for no, 10 % and
// 20 % negative buoyancy.
namespace buoy {
using stress_pipe::Pipe, stress_pipe::Wall, stress_pipe::Select_Pipe, stress_pipe::Pipe_Info;
inline constexpr int Density = 2, Specific_Gravity = 3, Weight_In_Air = 100, Net_Buoyancy = 101, No_Buoyancy = 102,
                     Ten_Percent = 103, Twenty_Percent = 104, Select_Density = 102;
// LBL 5 the heading over the weights to add.
inline constexpr int Added_Weight_Heading = 5;
// The frames (FRM) by their captions.
inline constexpr int Pipe_Frame = 0, Fluid_Frame = 1, Results_Frame = 2;
}  // namespace buoy

// Buoyancy of one foot of pipe: DAT_LST 0 pipe, DAT 1 wall (UNIT_LST 0), DAT 2 density
// (UNIT_LST 2), DAT_LST 3 the fluid's specific gravity, results in UNIT_LST 100.
Calc_Outcome Run_Buoyancy(const Calc_Snapshot& in);

}  // namespace kx
