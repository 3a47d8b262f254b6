// The regulator calculators: one regulator at one set of conditions (outlet pressure, valve
// factor, flow or inlet pressure solved, normal control or failed wide open, with the set
// point droop), the capacity table swept over ranges of inlet and outlet pressure into a
// comma-separated file, and the list of the regulators of the table that suit a duty.
//
// Units: the snapshot's fields in their own units; inside, pressures psi (absolute where
// named), flow ft3/h, temperatures degrees Rankine.
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "devices/engine/device_match.h"

namespace kx {

struct Gas_Record;

// What the regulator screens hold besides their controls.
struct Reg_Choices {
  bool normal = true;               // "Normal Controlling" (else failed wide open)
  int pressure_calc_index = 4;      // 4: outlet pressure from the set pressure; 7: the reverse
  bool valve_factor_enabled = true; // false for a regulator sized by a sizing table
  int row = -1;                     // the regulator's row in the regulator table (-1 none)
};

struct Reg_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia, kept for the report
};

// The text of a capacity result that stops a calculation, with the control to focus
// (DAT index, -1 none); an empty text for a result that goes on (1, 2, -6).
struct Reg_Result_Message {
  std::string text;
  int focus = -1;
};
Reg_Result_Message Reg_Result_Text(int result, int row);
inline constexpr const char* Reg_Table_Fallback_Warning =
    "The Entered Values Are Outside The Range Of Values Included In The Assigned Sizing Table. The Calculated "
    "Values Are Based On The Assigned Equation, Valve Factor & Parameters...";

// The regulator values calculation (solve_for: 0 outlet pressure, 1 valve factor, 2 flow,
// 3 inlet pressure).
Reg_Run Run_Regulator(const Calc_Snapshot& in, const Reg_Choices& choices, const Gas_Record& gas,
                      Calc_Dialogue& dialogue);

// The operating conditions as the fields stand: absolute P1 and P2 (no droop), T (R) and the
// atmospheric pressure.
struct Reg_Conditions {
  float p1 = 0, p2 = 0, t = 0, patm = 0;
};
Reg_Conditions Reg_Calc_Vars(const Calc_Snapshot& in, const Gas_Record& gas);

// The capacity table sweep. The file is written to csv_path; the run refuses, before the
// file is made, a sweep of more than Sweep_Point_Limit points or one that would never end.
// The limit keeps the longest sweep within about half a second (bench_regulator_calc), far
// more rows than a capacity table is read by.
inline constexpr long Sweep_Point_Limit = 100000;
inline constexpr const char* Sweep_Too_Many_Points =
    "Unacceptable Pressure Increment. The Table Would Hold Too Many Points (Or Never End) - Increase The "
    "Increment Value...";
struct Sweep_Run : Reg_Run {
  long lines = 0;  // points written
};
Sweep_Run Run_Reg_Sweep(const Calc_Snapshot& in, const Reg_Choices& choices, const Gas_Record& gas,
                        Calc_Dialogue& dialogue, const std::string& csv_path);

// The matching regulators, best first.
using Reg_Match = Device_Match;
Match_Result Match_Regulators(double q, const Reg_Conditions& c, const Gas_Record& gas);
// The capacity of row at the conditions, normal control with its rated factor (0 on a failure).
double Reg_Row_Capacity(int row, const Reg_Conditions& c, const Gas_Record& gas);

}  // namespace kx
