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

// What the report prints besides the shown results.
struct Service_Run : Calc_Outcome {
  // The atmospheric pressures at the two ends (psia) the calculation used.
  float Supply_Patm = 0, Term_Patm = 0;
  float Compressibility = 1;
  float Velocity_Limit = 0;  // ft/s
};

// solve_for: 1 supply pressure, 7 service pipe diameter, 8 length, 11 load, 12 termination
// pressure; solve_for_2 9 calculates the maximum velocity into DAT 9. DAT_LST 0, 4 and 14 the
// tap, valve and riser codes (empty: none), DAT_LST 6 the equation (by code), DAT_LST 7 the
// service pipe (a pipe code or a typed inside diameter), DAT_LST 10 the sizing group (by
// code), CK 0 composite sizes, COMP 0 the component lines. A valve's curve is read from
// curve_folder + its curve name + ".efv".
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
