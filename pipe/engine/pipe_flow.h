// Steady-state gas flow in one pipe segment: the equation codes, the argument block of the
// solver, transmission factors, Reynolds numbers, the sonic limits, the three equation families
// (high pressure, low pressure, corrugated tubing), flow through a hole and the solver entry.
//
// Units inside the engine: diameters and roughness in inches, lengths and elevations in feet,
// flow in standard cubic feet per hour, pressures in psi (gauge at the argument block, absolute
// inside the equations), temperatures in degrees Rankine, viscosity in lbm/ft-s, velocities in
// ft/s. A solved quantity of No_Solution means the inputs admit no solution.
#pragma once

#include <string>
#include <vector>

namespace kx {

inline constexpr double No_Solution = 9999999.0;

enum class Flow_Family { None, High_Pressure, Low_Pressure, Tubing };

// One equation of the table of pipe-flow equations.
struct Flow_Eq_Info {
  int Code;
  const char* Short_Name;  // "" when the equation has no entry in the short list
  const char* Long_Name;   // "" when the equation has no entry in the long list
  Flow_Family Family;
  int Factor_Mode;  // 0 no factor, 1 Reynolds-number dependent, 2 diameter dependent only
  double M;         // diameter exponent (0 for the tubing equation)
  double N;         // pressure exponent
};

// Every equation the solver accepts, in code order (codes 1..38, rejected codes absent).
const std::vector<Flow_Eq_Info>& Flow_Eq_Table();
// nullptr for a rejected or unknown code.
const Flow_Eq_Info* Find_Flow_Eq(int code);
// The codes of the short list "EQ" (23 entries) or of the long list "EQ_LONG" (26 entries), in
// the order the lists show them.
const std::vector<int>& Flow_Eq_List_Order(bool long_list);
// The Factor_Mode of a code; 0 for a code without a transmission factor or not accepted.
int Get_Factor_Mode(int code);

// Thermal inputs handed to the solver by a calling screen that offers a temperature pass.
struct Thermal_Inputs {
  int Method = 0;        // 1 convection only, 3 convection and conduction, 4 overall coefficient
  int JT_Flag = 0;       // include Joule-Thomson cooling
  bool JT_Ignored = false;  // the run's switch that ignores temperature changes across devices
  double Unused = 0;     // kept for the layout of the request; neither read nor written
  double Ambient_F = 0;  // ambient (or wall) temperature, degrees Fahrenheit
  // Method 3: insulation thickness (in), influence factor, pipe, insulation and environment
  // conductivities, pipe wall thickness (in); method 4: the overall coefficient first.
  double Coef[7] = {0, 0, 0, 0, 0, 0, 0};
};

// Implemented by a screen that can supply thermal inputs. Answers false after its own warning
// (or when there is nothing to calculate); the temperatures are then left as passed.
class Thermal_Source {
 public:
  virtual ~Thermal_Source() = default;
  virtual bool Get_T_Vars(Thermal_Inputs& inputs) = 0;
};

// How a solve of a flow or a diameter whose transmission factor depends on it ended
// (Pipe_Flow_Args::Note).
inline constexpr int Solve_Settled = 0;
// The answer lies where the factor jumps between its laminar and turbulent laws: no value
// satisfies the equation there, and the solved quantity is the jump itself.
inline constexpr int Solve_At_Factor_Jump = 1;
// No answer was found; the solved quantity holds No_Solution and Calc_Pipe_Flow returns -1.
inline constexpr int Solve_Not_Converged = 2;

// The argument block of Calc_Pipe_Flow, read and written in place.
struct Pipe_Flow_Args {
  int Eq_Code = 0;
  std::string Unknown;    // "Q", "D", "L", "E", "P1", "P2", "R"; anything else solves nothing
  double D = 0;           // inside diameter, in
  double L = 0;           // length, ft
  double E = 1;           // efficiency, fraction
  double R = 0;           // absolute roughness, in
  double Q = 0;           // flow, standard ft3/h
  double P1 = 0;          // inlet pressure, psig
  double P2 = 0;          // outlet pressure, psig
  double Elev_In = 0;     // ft
  double Elev_Out = 0;    // ft
  double Pb = 14.73;      // base pressure, psia
  double Tb = 519.67;     // base temperature, R
  double T = 519.67;      // flowing temperature, R
  double G = 0.6;         // specific gravity
  double Visc = 0.0000069;  // lbm/ft-s
  double K = 1.3;         // specific heat ratio
  double Patm_In = 0;     // psia
  double Patm_Out = 0;    // psia
  double Z = 1;           // compressibility (high-pressure family only)
  int Thermal = 0;        // in: ask for the temperature pass; out: the caller's answer
  double Velocity = 0;    // in: velocity limit when solving "D"; out: outlet velocity
  double Choke = 0;       // out: the sonic-limit value of the unknown
  double T_In = 0;        // inlet gas temperature, R
  double T_Out = 0;       // outlet gas temperature, R (out after the temperature pass)
  Thermal_Source* Caller = nullptr;
  int Note = Solve_Settled;  // out: how the solve ended (above)
  bool Sonic_Limit = false;  // the run's switch: no gas faster than sound in the pipe
};

// Solves the named unknown and, when the caller asked for it and its Get_T_Vars agreed, works
// out the outlet gas temperature for the solved state. 0 when the equation ran (the solved
// quantity may still hold No_Solution; see Note for an answer at the factor's jump), -1 for a
// rejected code, inputs the tubing equation rejects, inputs no pipe can have (an input that
// is no number or infinite, a negative absolute pressure, flow, roughness, size, length,
// efficiency or atmospheric pressure, a base pressure, temperature or gravity not above 0, no
// viscosity where the equation uses it, no compressibility in the high-pressure family, no
// diameter for a length), a solve that found no answer, or an answer no pipe can have (a
// size, length, efficiency or flow not above 0, a negative roughness or absolute pressure,
// an outlet pressure above the inlet's while gas flows along a line that does not fall); the
// solved quantity then holds No_Solution unless the code was rejected.
int Calc_Pipe_Flow(Pipe_Flow_Args& args);

// Works out ahead what the first pass of a high-pressure flow solve of these inputs needs and
// does not hold (the pressure term), so that a solve asked next with them starts from it
// instead of waiting for it: a stepped run guesses its next step's pressure before it has this
// step's flow. Any other solve, or one asked with other inputs, works it out itself as before.
void Prime_Pipe_Flow(const Pipe_Flow_Args& args);
// Whether Prime_Pipe_Flow works anything out for these inputs' equation and unknown.
bool Pipe_Flow_Primes(const Pipe_Flow_Args& args);

// The families; Calc_Pipe_Flow dispatches to them. A code of another family returns at once.
void Calc_Flow_HP(Pipe_Flow_Args& args);
void Calc_Flow_LP(Pipe_Flow_Args& args);
void Calc_Flow_CSST(Pipe_Flow_Args& args);

// Tubing coefficient and exponent by exact size; both 0 (false) for another code or size.
bool Get_CSST_Coef(int code, double d, double& coef, double& expo);

// Reynolds-number procedures; they answer 0 for the zero inputs named in each.
double Calc_Reynolds(double g, double q, double pb, double visc, double d, double tb);
double Calc_Reynolds_Q(double g, double re, double pb, double visc, double d, double tb);
double Calc_Reynolds_D(double g, double re, double pb, double visc, double q, double tb);
double Calc_Turb_Reynolds(double d, double r);

// Transmission factor of an equation; f is the starting value of the iterative laws. A zero
// roughness with code 10 is replaced by 1e-8 in the caller's argument.
double Calc_Trans_Factor(int code, double g, double q, double pb, double visc, double d, double tb,
                         double& r, double f);

// Sonic velocity (ft/s) of the gas; 999999 when the temperature is not above 0.
double Pipe_Sonic_Velocity(double k, double t, double g);

// Gas velocity procedures used by the equations (ft/s, standard ft3/h, inches, psia, R).
double Pipe_Gas_Velocity(double q, double d, double pb, double p, double t, double tb, double z,
                         double zb);
double Pipe_Gas_Velocity_Limited(double q, double d, double pb, double p, double t, double tb,
                                 double z, double zb, double limit);
double Pipe_Flow_For_Velocity(double v, double d, double pb, double p, double t, double tb,
                              double z, double zb);
double Pipe_Diameter_For_Velocity(double q, double v, double pb, double p, double t, double tb,
                                  double z, double zb);

// Flow through a round hole between two absolute pressures. Unknown "D", "Q", "E" or "P2".
// Result 1 choked, 0 sub-critical (and after a downstream-pressure solve), -1 when the
// downstream pressure is asked for a flow above the choked maximum, -2 when its repetition
// does not settle.
int Calc_Puncture_Flow(const std::string& unknown, double& q, double& d, double p1, double& p2,
                       double tb, double pb, double t, double g, double k, double& e);

}  // namespace kx
