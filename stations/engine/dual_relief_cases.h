// The cases of the regulator and dual relief-valve station: supply piping, one regulator,
// intermediate piping 1 ending at the tee of relief valve(s) 1 (stack 1 behind them),
// intermediate piping 2 ending at the tee of relief valve(s) 2 (stack 2), and the outlet
// piping. Normal operation runs the whole station flow through in series with both valves
// closed; with the regulator failed wide open the flow it passes is shared by the downstream
// demand and the two relief branches, each taking what the pressure at its tee drives through
// it.
//
// Units as in station_cases.h: gauge psi, standard cubic feet per hour, degrees Rankine,
// inches, feet, ft/s; compressibility 1 throughout.
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/station_cases.h"
#include "stations/engine/station_state.h"
#include "stations/engine/station_texts.h"
#include "stations/engine/stepped_search.h"

namespace kx::dual {

// A velocity, temperature, valve factor or capacity a case did not work out.
inline constexpr float Not_Calculated = -1.0f;

// What a case hands back to the driver (the failed case's 40 outputs, in their order, and the
// normal case's required valve factor). Every value starts as the driver starts it.
struct Dual_Vars {
  double Q_Station = 0;  // 1 supply piping, regulator and intermediate 1
  double Q_Inter_2 = 0;  // 2
  double Q_Outlet = 0;   // 3 the downstream flow
  double Q_Valve_1 = 0, Q_Valve_2 = 0;  // 4, 5 the flow of one valve of each branch
  double Q_Reg_Capacity = 0;  // 6 failed: at the reseat pressure; normal: the maximum, -1 not calculated
  float P_Inlet = 0;          // 7 station inlet
  float P_Supply_Out = 0;     // 8
  float P_Reg_Out = 0;        // 9
  float P_Tee_1 = 0;          // 10 intermediate 1 outlet
  float P_Valve_1_In = 0, P_Valve_2_In = 0;  // 11, 12
  float P_Valve_1_Out = 0;                   // 13 stack 1 inlet
  float P_Tee_2 = 0;                         // 14 intermediate 2 outlet, outlet piping inlet
  float P_Valve_2_Out = 0;                   // 15 stack 2 inlet
  float P_Outlet_Out = 0;                    // 16 delivery
  float P_Stack_1_Out = 0, P_Stack_2_Out = 0;  // 17, 18
  int Count_1 = 0, Count_2 = 0;                // 19, 20
  float DP_Min_1 = 0, DP_Min_2 = 0;            // 21, 22
  double Q_Relief_Cap_1 = 0, Q_Relief_Cap_2 = 0;  // 23, 24 at the allowed overpressure
  int Status_1 = 0, Status_2 = 0;                 // 25, 26 Relief_Status (Dual_Relief_Status_Of)
  float V_Supply = 0, V_Inter_1 = 0, V_Inter_2 = 0, V_Stack_1 = 0, V_Stack_2 = 0, V_Outlet = 0;  // 27 to 32
  float V_Reg_Out = 0, V_Valve_1_Out = 0, V_Valve_2_Out = 0;  // 33 to 35 (-1 without an outlet diameter)
  float T_Supply = 0, T_Reg_Out = 0, T_Stack_1 = 0, T_Stack_2 = 0;  // 36 to 39
  int Reg_Flow_Mode = 0;                                              // 40
  float CG_Required = Not_Calculated;  // normal case only
  // The normal case's capacity as found (cfh), which Q_Reg_Capacity shows cut to its box: what
  // the station's flow is judged against, the same in every flow unit.
  double Q_Capacity_Found = Not_Calculated;
};
bool All_Finite(const Dual_Vars& v);

// One relief branch: the valve(s) at the end of its pieces and the stack behind each valve.
struct Relief_Branch {
  int row = 0;             // Relief_Table row
  float factor = 0;        // sizing factor (valve factor, or orifice area)
  int count = 1;           // identical valves in parallel, each with its second piece and stack
  float min_diff = 0;      // psi
  float outlet_dia = 0;    // in
  float stack_out = 0;     // the stack outlet pressure entered, psig
  int eq = 0;              // the pieces' flow equation, efficiency, roughness
  float e = 0, r = 0;
  float d1 = 0, l1 = 0;    // the first piece: the whole branch flow
  float d2 = 0, l2 = 0;    // the second piece: one valve's flow
  int stack_eq = 0;
  float stack_d = 0, stack_l = 0, stack_e = 0, stack_r = 0;
};

// What a branch search leaves: the values of the last trial it computed.
struct Branch_Flow {
  double q = 0;          // the branch's relief flow (all valves)
  double q_valve = 0;    // one valve's
  float p_tee = 0;       // the tee pressure that flow needs
  float p_valve_in = 0, p_valve_out = 0, p_stack_out = 0;
  float t_stack = 0;     // R, the one the next trial's stack is solved at
  float t_cooled = 0;    // R, what the valve cools the gas to (t_stack unless below absolute zero)
};

// Where a branch lies: the gas, the atmosphere (psia) and the station's elevation (ft), and
// whether velocities above the speed of sound fail (the "Limit Pipe Velocity To Sonic"
// preference).
using kx::Valve_Solve_Memo;

struct Branch_Site {
  const Gas_Record& gas;
  float patm = 0;
  float elevation = 0;
  bool sonic_check = false;
  Valve_Solve_Memo* memo = nullptr;  // none: every solve is made afresh
  Run_Switches switches;             // the run's: minimum differentials and the valve's cooling
};

// The largest relief flow, up to q_largest, that the branch takes with p_available (psig) at its
// tee, each trial walked back from the stack outlet to the tee at the branch temperature (R) along
// the relief path (devices/engine/relief_path.h): 1 the search settled; 2 the branch takes all of
// q_largest; -1 a pass held throughout below it; -2 a pipe solve refused or gave no answer, the
// valve passes no flow at all, or the search did not settle.
int Calc_RVQ(const Branch_Site& site, const Relief_Branch& b, double q_largest, float p_available, float t_branch,
             Branch_Flow& out);
// The valve inlet pressure (psig) of a known relief flow from the tee pressure: -1, the inlet
// written only for a flow above 0; -2 a solve refused.
int Calc_RVQ_2(const Branch_Site& site, const Relief_Branch& b, double q, float p_tee, float t_branch,
               float& p_valve_in);

// The dual relief station's context: the screen's snapshot besides the gas, questions and
// solvers. Station_Patm is what the case found (the screen keeps it for its reports).
struct Dual_Env : Case_Context {
  Dual_Env(const Calc_Snapshot& snapshot, const Gas_Record& g, Calc_Dialogue& d, Station_Solvers& s, bool sonic,
           int allow_empty)
      : Case_Context(g, d, s, sonic), in(snapshot), allow_empty_lists(allow_empty) {}
  const Calc_Snapshot& in;
  int allow_empty_lists = 0;
  float Station_Patm = 0;
  // The section whose refused pipe solve ended the case, to name it (comp -1: none did).
  Pipe_Failure ended_by_pipe;
  // The relief valve (1 or 2) whose branch ended the failed case, its piping refused or its
  // search unsettled, to name it (0: none did).
  int ended_by_relief = 0;
};

// The normal case: 1, -1 supply, -2 regulator, -3 intermediate 1 without capacity, -5 a pipe
// solve refused, -6 the regulator solve refused, -10 a fault, -99 said already.
int Calc_Normal(Dual_Env& env, Dual_Vars& v);
// The failed case: 1; -1 the failed regulator would pass the whole first bracket; -2 a fault or
// a refused solve; -3 the regulator solve refused; -4 the supply piping solve refused; -60 a
// failed-mode equation by a sizing table; -99 said already.
int Calc_Fail(Dual_Env& env, Dual_Vars& v);

// The state a case of the operating mode reached, point by point: every absolute pressure along
// the main run and both relief paths, every drop along them (a relief path only while its valve
// passes flow), both tees' flows with the relief flows, what each valve passes of what reaches
// it, the delivery at or above the atmosphere, every temperature the gas reaches within the gas
// methods' range, and each velocity the screen shows as a number no faster than sound at its
// temperature. `code` and `page` are the failure the first fault is nearest to: the mode's
// result code and the page it lies on (0 while possible); `message`, when set, a fault that is no
// want of capacity (a temperature the methods do not cover). `at_limit`: the check of a capacity
// search's trial flow (station_state.h).
Station_State_Check Reached_State(int calc_style, const Dual_Vars& v, float patm, const Gas_Record& gas, int& code,
                                  int& page, const char** message = nullptr, bool at_limit = false);

// The case of the operating mode (0 normal, 1 failed), its faults trapped into -10 and -2; a
// success whose values are not all finite numbers counts as such a fault. 0 for any other mode.
// A success whose state is not possible (Reached_State) is refused (-99) with the message of
// its nearest failure, on its page, and nothing is shown.
int Run_Case(int calc_style, Dual_Env& env, Dual_Vars& v);
// The input a page's part of the station is refused on when it fails or reaches a state gas
// cannot be in: its piping list or its device's list; the flowing temperature for a supply
// temperature the gas methods do not cover.
std::optional<Control_Ref> Part_Focus(int page, bool temperature = false);

// The policy of the failed case's stepped searches: flows from 0 to 9,999,999,999 scfh settling
// below Tol_Flow (a failing first sample starting again from 0); the regulator outlet pressure
// from 0 to 9,999 psig in single precision settling below Tol_Pressure (the low end only kept
// from going negative).
Search_Policy Flow_Search();
Search_Policy Pressure_Search();

}  // namespace kx::dual
