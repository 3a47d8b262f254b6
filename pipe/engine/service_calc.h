// The Service Line Sizing calculation: a service line from the main to the meter set (tap,
// excess-flow valve, fittings and components, service pipe, riser) solved for the supply
// pressure, the service pipe's size or length, the load or the termination pressure, then
// checked against its excess-flow valve: trip points and by-pass rate from the valve's curve,
// reset time, the flow a complete break at the meter end would draw, and the longest line the
// valve protects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/service_chain.h"

namespace kx {

// The controls of the Service Line Sizing screen. Supply: DAT_LST 0 the tap or connection (a
// fitting code; empty: none), DAT 1 the supply pressure, 2 its elevation (or atmospheric
// pressure), 3 the temperature, DAT_LST 4 the excess flow valve (empty: none). Service line:
// DAT_LST 7 the service pipe (a pipe code or a typed inside diameter), DAT 8 its length, 9
// the maximum velocity (a limit entered, or calculated: solve_for_2), 5 the pipe efficiency,
// DAT_LST 6 the pipe flow equation (by code), DAT_LST 10 the sizing group (by code), CK 0
// composite sizes. Demand: DAT 11 the load, 12 the termination pressure (in the supply
// pressure's unit list), 13 its elevation (in the supply elevation's), DAT_LST 14 the riser
// or termination (empty: none). COMP 0 the fittings and components. Each field's unit list,
// caption and solve-for option carry its number. Results DAT 100 pressure drop, 101
// equivalent length, 102 the valve's by-pass rate, 103 its reset time, 104 the selected pipe
// sizes, 105 and 106 the minimum and maximum trip points, 107 the longest protected length,
// 108 the severed flow. solve_for is 1, 7, 8, 11 or 12, the field's number.
namespace svc {
inline constexpr int Tap = 0, Supply_Pressure = 1, Supply_Elevation = 2, Temperature = 3, Valve = 4, Efficiency = 5,
                     Equation = 6, Pipe = 7, Length = 8, Max_Velocity = 9, Sizing_Group = 10, Load = 11,
                     Term_Pressure = 12, Term_Elevation = 13, Riser = 14;
inline constexpr int Pressure_Drop = 100, Equivalent_Length = 101, Bypass_Rate = 102, Reset_Time = 103,
                     Selected_Sizes = 104, Min_Trip = 105, Max_Trip = 106, Protected_Length = 107,
                     Severed_Flow = 108;
inline constexpr int Composite = 0;   // CK
inline constexpr int Components = 0;  // COMP
// The frames (FRM): the supply conditions, the service line, the demand conditions, the
// calculated values, the fittings and components.
inline constexpr int Supply_Frame = 0, Line_Frame = 1, Demand_Frame = 2, Results_Frame = 3, Fittings_Frame = 4;
// The buttons (CMD) beside the code lists: "?" and "i" of the tap, the riser, the valve and
// the service pipe; "?" of the sizing group; the component list's add, delete, insert, clear.
inline constexpr int Tap_Pick = 11, Tap_Data = 12, Riser_Pick = 13, Riser_Data = 14, Valve_Data = 17,
                     Valve_Pick = 18, Group_Pick = 20, Pipe_Pick = 114, Pipe_Data = 115;
inline constexpr int Component_Add = 7, Component_Delete = 8, Component_Insert = 9, Component_Clear = 10;
}  // namespace svc

// What the report prints besides the shown results.
struct Service_Run : Calc_Outcome {
  // The atmospheric pressures at the two ends (psia) the calculation used.
  float Supply_Patm = 0, Term_Patm = 0;
  float Compressibility = 1;
  float Velocity_Limit = 0;  // ft/s
};

// The calculation on a snapshot of the screen (its controls: namespace svc). A valve's curve is
// read from curve_folder + its curve name + ".efv".
Service_Run Run_Service(const Calc_Snapshot& in, const Gas_Record& gas, const std::string& curve_folder,
                        Calc_Dialogue& dialogue);

// Run_Service's steps, in the order it takes them, over the one state they share; a test can
// run the steps up to the one it looks at and read the state. A step that returns false has
// ended the run (out then holds the refusal).
struct Service_Calc {
  Service_Calc(const Calc_Snapshot& in, const Gas_Record& gas, const std::string& curve_folder,
               Calc_Dialogue& dialogue);

  void Read_Inputs();           // 1. the inputs in base units
  bool Pick_Quantity();         // 2. the quantity solved for
  bool Check_Inputs();          // 3. the checks, in order
  void Take_Unit_Z();           // 4. the gas at a compressibility of 1
  bool Solve_Chain();           // 5. the chain through the five pieces
  std::string Choke_Message() const;  // a piece choked, and the most the line carries
  bool Size_Service_Pipe();     // 6. the service pipe's sections and, solving the diameter, its size
  void Set_Velocity_Limit();    // 7. the normal velocity limit
  void Find_Severed_Flow();     // 8. the flow of a complete break at the meter end
  void Sum_Equivalent_Length(); // 9. the pieces besides the service pipe, in it
  void Find_Max_Velocity();     // 10. the maximum velocity in the service pipe
  bool Read_Valve_Values();     // 11. the valve's values from its curve
  void Show_Solved();           // 12. the quantity solved for, in its own control
  void Show_Max_Velocity();     // 13. the maximum velocity against the normal limit
  void Show_Results();          // 14. the results and the valve's warnings

  // A break at the meter end through a service pipe of this diameter, discharging to the
  // atmosphere there.
  Service_Case Break_Case(double diameter) const;

  const Calc_Snapshot& in;
  const Gas_Record& gas;
  const std::string& curve_folder;
  Calc_Dialogue& dialogue;
  Service_Run out;
  const int mode;
  const bool velocity_mode;
  const int method;
  const std::string& p_unit;
  const std::vector<std::string>& lines;

  // Step 1.
  Service_Case c;
  float fp = 0, fd = 0, fl = 0, fv = 0, fq = 0;
  float atm1 = 0, atm2 = 0;
  std::string curve_name;
  float v_max = 0, e = 0;
  bool composite = false;
  int group = -1;
  // Step 2.
  std::string key;
  // Step 4.
  float z = 0, zb = 0, pb = 0, tb = 0, t = 0;
  // Step 5.
  float pt = 0, pc = 0, ps = 0, tp2 = 0, tp1 = 0;
  // Step 6.
  float d3 = 0;
  double d1s = 0, d2s = 0, l1s = 0, l2s = 0;
  std::string sizing_text;
  float ds = 0;
  // Steps 8 to 10.
  float p1_gauge = 0;
  double qs = -1;
  float leq = 0;
  float v = 0;
  // Step 11.
  double q_min = -1, q_max = -1, bypass = -1;
  float tr = -1, l_max = -1;
  bool above_curve = false;
};

}  // namespace kx
