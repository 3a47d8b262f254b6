// A gas service line from the main to the meter set as five pieces in flow order: the tap, the
// excess-flow valve, the fittings and components, the service pipe and the riser. Each piece is
// an equivalent pipe of its own diameter, length, roughness and efficiency, solved with the
// steady-flow solver, its outlet pressure being the next piece's inlet. The chain is solved for
// the termination pressure, the supply pressure, the load, or the service pipe's diameter or
// length; and for the longest service pipe an excess-flow valve still protects (a complete break
// at its far end still passes the valve's maximum trip flow).
//
// Units: pressures in psi (gauge with the atmospheric pressures of the two ends beside them, or
// absolute with those 0), diameters and roughness in inches, lengths and elevations in feet,
// flows in standard cubic feet per hour, temperatures in degrees Rankine.
#pragma once

#include <functional>
#include <string>

namespace kx {

// One piece: D 0 means absent (its inlet pressure passes through), except for the service pipe.
struct Service_Piece {
  float D = 0, L = 0, R = 0, E = 1;
};

// The pieces, for the one a run found choked.
enum class Service_Part { None, Tap, Valve, Fittings, Pipe, Riser };

struct Service_Case {
  bool Sonic_Limit = false;  // the run's switch: no gas faster than sound in a piece
  // With Sonic_Limit, a piece held to the speed of sound below the chain's flow (choked) ends
  // the chain as a piece left without the pressure to pass it; off, the chain goes on at the
  // choked piece's pressure (a complete break, whose flow its caller holds to sound itself).
  bool Choked_Fails = false;
  float P1 = 0;  // supply pressure at the main; out for "P1"
  float P2 = 0;  // termination pressure at the meter set; out for "P2"
  double Q = 0;  // load; out for "Q"
  float T = 519.67f;
  Service_Piece Tap, Valve, Pipe, Fittings, Riser;  // Pipe.D out for "D", Pipe.L out for "L"
  float Supply_Elevation = 0, Supply_Patm = 0, Term_Elevation = 0, Term_Patm = 0;
  int Eq_Code = 0;
  // Gas properties of the screen's record and the compressibility (1.0 for a service line).
  float Pb = 14.73f, Tb = 519.67f, G = 0.6f, Visc = 0.0000069f, K = 1.3f, Z = 1;
  // Out: the pressures after the tap, the valve, the fittings and components and the service
  // pipe, as last computed (0 for a point the chain never reached).
  float P_After_Tap = 0, P_After_Valve = 0, P_After_Fittings = 0, P_After_Pipe = 0;
  // Out, where a run fails on a piece choked (Choked_Fails): that piece, and the largest load
  // the chain carries with none choked (found whatever the pressure or the length asked, and
  // taken a little below the load a piece chokes at). None and 0 for any other end.
  Service_Part Choked_Piece = Service_Part::None;
  double Choke_Load = 0;
};

// Service_Chain_Result codes.
inline constexpr int Service_Solved = 0;
inline constexpr int Service_Tap_Failed = -1;  // also: the protected length is not above 0
inline constexpr int Service_Valve_Failed = -2;
inline constexpr int Service_Pipe_Failed = -3;
inline constexpr int Service_Fittings_Failed = -4;
inline constexpr int Service_Riser_Failed = -5;
inline constexpr int Service_No_Pressure_After_Tap = -11;
inline constexpr int Service_No_Pressure_After_Valve = -12;
inline constexpr int Service_No_Pressure_After_Pipe = -13;
inline constexpr int Service_No_Pressure_After_Fittings = -14;
// A code of a piece left without the pressure to pass the flow, or choked at it.
inline bool Leaves_No_Pressure(int rc) {
  return rc <= Service_No_Pressure_After_Tap && rc >= Service_No_Pressure_After_Fittings;
}
inline constexpr int Service_Load_Bound_Failed = -15;
inline constexpr int Service_Load_Not_Found = -16;
inline constexpr int Service_Pipe_Not_Falling = -17;

// Solves the chain for "P1", "P2", "Q", "D" or "L" (the service pipe's); another text computes
// nothing and returns 0 with the four pressures 0. A load asked for that a piece chokes short
// of (Choked_Fails) ends in Service_Load_Not_Found with the choked piece named.
int Calc_Service(const std::string& unknown, Service_Case& c);

// The load search behind "Q": flows from 0 to `bound` (the service pipe's flow alone between the
// two pressures) until the end pressure `downstream` gives for a flow meets p2 within the
// pressure tolerance; that flow into q. Service_Solved, the code a trial ended with, or
// Service_Load_Not_Found once the step falls below the flow tolerance.
int Search_Load(double bound, float p2, const std::function<int(double q, float& end)>& downstream, double& q);

// The longest service pipe whose complete break (outlet at 0 gauge) still passes the flow Q
// through tap, valve and fittings; written into c.Pipe.L. The riser is not part of it.
int Calc_EFV_Max(Service_Case& c);

}  // namespace kx
