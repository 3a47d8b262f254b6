// The relief valve and piping system calculation: upstream piping (a main run and up to two
// relief-branch pieces in one component list), N identical relief valves of the relief-valve
// table and one stack per valve, solved for the inlet pressure that relieves a given flow
// (working from the stack outlet back) or for the largest flow an inlet pressure passes (a
// stepped search, each sample worked from the inlet forward); then the compliance of capacity,
// build-up pressure and velocities.
//
// Snapshot: DAT 0 upstream and 1 stack efficiency (UNIT_LST 0), 2 inlet pressure (UNIT_LST 2,
// the unit of every pressure input), 3 elevation or atmospheric pressure (UNIT_LST 3),
// 4 temperature (UNIT_LST 4), 5 flow (UNIT_LST 5, the unit of every flow input), 7 set pressure,
// 8 minimum build-up, 9 stack outlet pressure (CK 0: atmospheric), 10 downstream flow,
// 11 required capacity, 12 allowable build-up, 22 allowable velocity (UNIT_LST 101; CK 1 the
// sonic velocity, CK 2 the preference limit), 102 the sizing factor (UNIT_LST 102 for an
// area equation); DAT_LST 0 the valve count, 1 and 21 the flow equations, 6 the valve's row;
// COMP 0 upstream and COMP 1 stack components. solve_for 2 inlet pressure, 5 flow.
// Inside: psi (gauge against the site's atmosphere, whatever the unit), ft3/h, inches, feet, degrees
// Rankine, ft/s.
#pragma once

#include <functional>
#include <optional>

#include "common/calc_outcome.h"

namespace kx {

struct Gas_Record;

struct Rlf_Sys_Run : Calc_Outcome {
  float Atm_Pressure = 0;     // the site's atmosphere, psia, whatever the unit, for the report
  float Compressibility = 1;  // the run works with Z = 1 throughout
  float V_Allow = 0;          // the allowable velocity, ft/s
  // The run found no solution: the screen clears its results after the message.
  bool no_solution = false;
};

inline constexpr const char* Rlf_Sys_No_Solution = "Error Calculating Relief Valve Values...";

Rlf_Sys_Run Run_Rlf_Sys(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

// The flow-mode search: the largest flow, to within the flow tolerance, that `holds` passes.
// Each pass narrows the bracket tenfold, so a chain that answers alike for a flow settles in
// about twelve passes; one whose answers change while it is searched is given up after
// Rlf_Sys_Pass_Limit passes rather than searched for ever. No answer (nullopt) as well when a
// pass held throughout (nothing limits the flow) or no flow above 0 passed.
inline constexpr int Rlf_Sys_Pass_Limit = 100;
std::optional<double> Rlf_Sys_Largest_Flow(const std::function<bool(double flow)>& holds);

// The operating status of a valve whose build-up pressure at the valve is p_v.
std::string Rlf_Sys_Status(float p_set, float dp_reset, float p_v);

}  // namespace kx
