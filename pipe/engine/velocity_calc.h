// The Velocity calculation: the mean gas velocity in a pipe related to the standard flow
// rate, the inside diameter (or flow area), the static pressure and the flowing temperature;
// one of diameter, flow, pressure and velocity is solved from the others. Every run also
// gives the sonic velocity and the flow mode.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/small_pipe_controls.h"

namespace kx {

// The controls of the Velocity screen: LST 0 the method (1 diameter based, 2 area based),
// DAT_LST 0 the size (a diameter or an area), the flow data (DAT 1 to 4), DAT 5 the velocity,
// 8 and 9 the entered base and flowing compressibilities; results DAT 100 the sonic velocity
// and 101 the flow mode (under LBL 0). solve_for is 0, 1, 2 or 5, the field's number.
namespace vel {
using namespace small_pipe;
using namespace flow_data;
inline constexpr int Velocity = 5, Z_Base = 8, Z_Flowing = 9, Sonic_Velocity = 100, Flow_Mode = 101;
inline constexpr int Flow_Mode_Label = 0;
}  // namespace vel

namespace velocity {

// 576 / (3600 pi): cubic feet per hour through a circle of D inches, in feet per second.
inline constexpr double Velocity_Constant = 0.05092958;

// Solves V = Q 0.05092958 Pb T Zf / (P D^2 Tb Zb) for the quantity of the code ("D", "Q",
// "P" or "VEL"; absolute pressures, inches, cubic feet per hour, feet per second, Rankine)
// and writes it into its argument. "VEL" cuts the velocity to the sonic velocity c. Returns
// the solved D ("D"), V ("VEL"), else 0; another code changes nothing.
float CalcVelocity(const std::string& code, float& v, double& q, float& d, float pb, float& p, float t, float tb,
                   float zf, float zb, float c);

}  // namespace velocity

// The flow-mode text of a velocity against the sonic velocity (both feet per second).
std::string Velocity_Flow_Mode(float v, float sonic);

// A run's outcome and what the report prints besides the shown results.
struct Velocity_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia
  float Base_Compressibility = 1, Flowing_Compressibility = 1;
  std::int16_t Violation_Ignored = 0;
};

// The calculation on a snapshot of the screen (its controls: namespace vel).
Velocity_Run Run_Velocity(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
