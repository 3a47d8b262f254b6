// Pipe size selection: turns a calculated inside diameter into the smallest size of a sizing
// group that is not smaller, and optionally replaces the outlet end of the length by the next
// smaller size of the group so that the outlet pressure is met as closely as possible.
#pragma once

#include <string>
#include <vector>

namespace kx {

// One pipe row as sizing sees it.
struct Pipe_Size_Candidate {
  std::string Code;     // size/type code, trimmed
  int Use_Sizing = 0;   // non-zero: the row takes part in sizing
  int Group = 0;        // sizing group value (shown as "Group-" value + 1)
  double Inside_Dia = 0;  // inches
};

// The rows of the loaded pipe table, in table order.
std::vector<Pipe_Size_Candidate> Pipe_Size_Candidates();

// The pipe-flow case to be sized, in the engine's units (pressures gauge), and the outputs.
struct Pipe_Size_Request {
  bool Sonic_Limit = false;  // the run's switch: no gas faster than sound in either size
  int Eq_Code = 0;
  double Diameter = 0;  // calculated inside diameter to be matched, in
  double Length = 0;    // ft
  double E = 1, R = 0, Q = 0, P1 = 0, P2 = 0, Elev_In = 0, Elev_Out = 0;
  double Pb = 14.73, Tb = 519.67, T = 519.67, G = 0.6, Visc = 0.0000069;
  double Patm_In = 0, Patm_Out = 0, Z = 1;
  int Thermal = 0;
  double K = 1.3, T_In = 519.67, T_Out = 519.67;
  double Length_Factor = 1;     // feet per display length unit
  std::string Length_Unit;      // shown after each length of a two-size text
  double Velocity_Limit = 0;    // ft/s, for the smaller size of two
  std::string Velocity_Unit;    // kept for the caller; not used
  std::string Length_Format = "0.000";
  int Patm_Method = 0;          // how the atmospheric pressure at the junction is found
  int Sizing_Group = -1;        // negative: no group selected
  int Two_Sizes = 0;            // non-zero: a second, smaller size may be added
  // Outputs; a case that does not name one leaves the value passed in.
  double D1 = 0, D2 = 0, L1 = 0, L2 = 0;
};

// The selection text ("No Sizing Group Selected", code + " - Single Size Selected", ...).
std::string Pick_Pipe_Size(Pipe_Size_Request& request, const std::vector<Pipe_Size_Candidate>& rows);
// Over the loaded pipe table.
std::string Pick_Pipe_Size(Pipe_Size_Request& request);

}  // namespace kx
