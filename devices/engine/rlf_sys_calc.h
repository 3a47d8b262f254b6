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
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "devices/engine/relief_path.h"
#include "tables/engine/component_list.h"

namespace kx {

struct Gas_Record;
struct Relief_Record;

struct Rlf_Sys_Run : Calc_Outcome {
  float Atm_Pressure = 0;     // the site's atmosphere, psia, whatever the unit, for the report
  float Compressibility = 1;  // the run works with Z = 1 throughout
  float V_Allow = 0;          // the allowable velocity, ft/s
  // The run found no solution: the screen clears its results after the message.
  bool no_solution = false;
};

inline constexpr const char* Rlf_Sys_No_Solution = "Error Calculating Relief Valve Values...";

Rlf_Sys_Run Run_Rlf_Sys(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

// The pressures and flows of the path of one run (inlet-pressure mode) or of the last sample
// evaluated (flow mode).
struct Rlf_Sys_Path_State {
  double Q = 0, Q_r = 0, q = 0;
  float P_in = 0, P_u = 0, P_br = 0, P_v = 0, P_o = 0, P_s = 0, T_v = 0;
};

// Run_Rlf_Sys's stages, in the order it takes them, over the one state they share; a test can
// run the stages up to the one it looks at and read the state. A stage that returns false has
// ended the run (out then holds the refusal or the stop).
struct Rlf_Sys_Calc {
  Rlf_Sys_Calc(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

  bool Read_Inputs();          // 1. the inputs as typed, in internal units
  void Take_Atmosphere();      // 2. the atmosphere and the preferences
  bool Check_Inputs();         // 3. the checks, in order
  void Build_Path();           // the pieces of the path, in flow order
  bool Solve_Inlet_Pressure(); // 4. from the stack outlet back to the inlet
  bool Work_Back();            //    the path worked back at the run's flow; false: no solution
  bool Solve_Flow();           // 5. the largest flow the inlet pressure passes
  bool Sample_Holds(double flow);  // one sample of the search, worked from the inlet forward
  bool Final_Stack_Pass();     // 6. the final stack pass sets the exit conditions
  void Show_Results();         // 7. the results

  const Calc_Snapshot& in;
  const Gas_Record& gas;
  Calc_Dialogue& dialogue;
  Rlf_Sys_Run out;
  const std::string& p_unit;
  const std::vector<std::string>& up_lines;
  const std::vector<std::string>& stack_lines;

  // Stage 1 (psi gauge against patm, ft3/h, degrees Rankine).
  int up_code = 0, n = 0, row = -1, stack_code = 0;
  Component_Sums up, st;
  float up_eff = 0, stack_eff = 0;
  float fq = 0, fp = 0, fv = 0;
  double q_total = 0, q_down = 0;
  float patm = 0, p_in = 0, elevation = 0, t = 0;
  const Relief_Record* rec = nullptr;
  float factor = 0, p_set = 0, p_bu = 0, dp_min = 0, dp_reset = 0, p_s0 = 0;
  // Stage 2 and 3.
  bool sonic_limit = false, empty_allowed = false, flow_mode = false;
  // The path.
  Relief_Path path;
  Relief_Piece main_run, branch1, branch2, stack;
  bool has_upstream = false;
  Rlf_Sys_Path_State s;
  float vs = 0;  // the sonic velocity last computed
  bool solved = false;
  // Stage 6.
  float v_k = 0;  // the stack exit velocity
};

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
