// The relief valve and piping system calculation: upstream piping (a main run and up to two
// relief-branch pieces in one component list), N identical relief valves of the relief-valve
// table and one stack per valve, solved for the inlet pressure that relieves a given flow
// (working from the stack outlet back) or for the largest flow an inlet pressure passes (a
// stepped search, each sample worked from the inlet forward); then the compliance of capacity,
// build-up pressure and velocities.
//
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

// The controls of the relief valve and piping system screen. General page: DAT 13 station
// identification, 14 station description, 15 district identification, 16 legal description,
// 17 location, 18 review date, 20 reviewed by, 6 previous review (LBL 35), 19 next review (CMD 18
// works it out). Upstream: DAT 2 inlet pressure (UNIT_LST 2, the unit of every pressure input),
// 3 elevation or atmospheric pressure (UNIT_LST 3), 4 temperature (UNIT_LST 4), 5 flow
// (UNIT_LST 5, the unit of every flow input), 0 the upstream efficiency (UNIT_LST 0, the unit of
// both efficiencies), DAT_LST 1 its flow equation (LBL 41), COMP 0 its components; results 100
// the outlet pressure, 101 the maximum velocity (UNIT_LST 101, the unit of every velocity).
// Relief valve: DAT_LST 6 the valve (LBL 46; CMD 17 its picker, 19 its data view), DAT_LST 0
// the valve count (LBL 40), DAT 102 the sizing factor (UNIT_LST 102 for an area equation), 7
// set pressure, 8 minimum build-up, 10 downstream flow; results 103 the build-up and 104 the
// back pressure, 105 the flow, 116 the outlet velocity, 118 the outlet temperature, 106 the
// operating status. Stack: COMP 1 its components, DAT 1 its efficiency, DAT_LST 21 its flow
// equation (LBL 42), DAT 9 the outlet pressure (CK 0: atmospheric); results 107 the inlet
// pressure, 109 the flow, 110 the maximum velocity, 117 the outlet pressure. Compliance: DAT 11
// required capacity, 12 allowable build-up, 22 allowable velocity (CK 1 the sonic velocity, CK 2
// the preference limit); results 114 the capacity, 115 the build-up, 113 the largest velocity.
// Each LBL carries its field's number but where named. FRM 100 holds the schematic. solve_for
// is 2, the inlet pressure, or 5, the flow.
namespace rss {
inline constexpr int Upstream_Efficiency = 0, Stack_Efficiency = 1, Inlet_Pressure = 2, Elevation = 3,
                     Temperature = 4, Flow = 5, Previous_Review = 6, Set_Pressure = 7, Min_Build_Up = 8,
                     Stack_Outlet_Pressure = 9, Downstream_Flow = 10, Required_Capacity = 11,
                     Allowable_Build_Up = 12, Station_Id = 13, Station_Description = 14, District_Id = 15,
                     Legal_Description = 16, Location = 17, Review_Date = 18, Next_Date = 19, Reviewed_By = 20,
                     Allowable_Velocity = 22;
inline constexpr int Upstream_Outlet = 100, Upstream_Velocity = 101, Sizing_Factor = 102, Valve_Inlet = 103,
                     Valve_Outlet = 104, Valve_Flow = 105, Status = 106, Stack_Inlet = 107, Stack_Flow = 109,
                     Stack_Velocity = 110, Largest_Velocity = 113, Capacity = 114, Build_Up = 115,
                     Valve_Velocity = 116, Stack_Outlet = 117, Valve_Outlet_Temperature = 118;
inline constexpr int Valve_Count = 0, Upstream_Equation = 1, Relief_Valve = 6, Stack_Equation = 21;  // DAT_LST
inline constexpr int Upstream_Components = 0, Stack_Components = 1;                                  // COMP
inline constexpr int Atmospheric_Outlet = 0, Sonic_Limit = 1, Preference_Limit = 2;                  // CK
inline constexpr int Previous_Review_Label = 35, Valve_Count_Label = 40, Upstream_Equation_Label = 41,
                     Stack_Equation_Label = 42, Relief_Valve_Label = 46;
inline constexpr int Valve_Picker = 17, Next_Review_Command = 18, Valve_Data = 19;
inline constexpr int Schematic_Frame = 100;
// TB 0 and its pages; page p's "<Back" is CMD Tab_Steps + 2p, its "Next>" the one after.
inline constexpr int Pages = 0, General_Page = 0, Upstream_Page = 1, Valve_Page = 2, Stack_Page = 3,
                     Compliance_Page = 4, Tab_Steps = 999;
constexpr int Back_Command(int page) { return Tab_Steps + 2 * page; }
constexpr int Next_Command(int page) { return Tab_Steps + 2 * page + 1; }
// The frames (FRM) page by page, each page's first frame of the page's number. General:
// "Station Data...". Upstream: "Conditions...", "Components...", "Calculated Values...". Relief
// valve: "Valve Data...", "Calculated Values...", "Operating Status...". Stack: "Components...",
// "Conditions...", "Calculated Values...". Compliance: "Relief Valve & Stack Capacity...",
// "Build-Up Pressure...", "Maximum Velocity...".
inline constexpr int Station_Frame = 0;
inline constexpr int Upstream_Frame = 1, Upstream_Piping_Frame = 5, Upstream_Results_Frame = 6;
inline constexpr int Valve_Frame = 2, Valve_Results_Frame = 7, Status_Frame = 8;
inline constexpr int Stack_Piping_Frame = 3, Stack_Frame = 9, Stack_Results_Frame = 10;
inline constexpr int Capacity_Frame = 4, Build_Up_Frame = 11, Velocity_Frame = 12;
// The Add, Delete, Insert and Clear buttons (CMD) under each piping list.
inline constexpr int Upstream_Add = 1, Upstream_Remove = 7, Upstream_Insert = 8, Upstream_Clear = 9;
inline constexpr int Stack_Add = 10, Stack_Remove = 11, Stack_Insert = 12, Stack_Clear = 13;
}  // namespace rss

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
// The number of relief valves an entry of the valve-count list stands for, as the calculation
// reads it (its report says "Valve" or "Valves" by the same number).
double Relief_Valve_Count(const std::string& entry);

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
