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

// The controls of the regulator values screen and the regulator capacity table screen:
// DAT_LST 0 the regulator (a code list, LBL 0; CMD 10 its picker, 11 its data view), DAT 100
// its rated factor, 1 the required valve factor, 2 the flow (UNIT_LST 2), 3 the inlet pressure
// (UNIT_LST 3; the capacity table's minimum), 4 the outlet pressure (UNIT_LST 4, the unit of
// the set pressure as well; the capacity table's minimum), 7 the set pressure, 5 the inlet
// temperature (UNIT_LST 5), 6 the elevation or atmospheric pressure (UNIT_LST 6), DAT_LST 8 the
// set point droop (UNIT_LST 8); LBL 4 and 7 choose which of the outlet and set pressures is
// derived through the droop, LBL 50 heads them (CALC 0, the outlet pressure solved for). OPT 0
// normal control, 1 failed wide open. Results 102 the differential pressure, 101 the outlet
// temperature, 103 the ratio of the required to the rated factor, 105 the outlet velocity
// (UNIT_LST 105), 104 the flow mode; CMD 6 lists the matching regulators. The capacity table
// alone: DAT 0 the maximum inlet pressure (CALC 4), 8 the inlet pressure increment (CALC 5),
// 9 the maximum outlet pressure (CALC 6), 10 the outlet pressure increment (CALC 7). The
// regulator values screen solves for CALC 0 the outlet pressure, 1 the valve factor, 2 the
// flow or 3 the inlet pressure.
namespace reg {
inline constexpr int Regulator = 0, Required_Factor = 1, Flow = 2, Inlet_Pressure = 3, Outlet_Pressure = 4,
                     Temperature = 5, Elevation = 6, Set_Pressure = 7, Droop = 8, Rated_Factor = 100,
                     Outlet_Temperature = 101, Pressure_Drop = 102, Factor_Ratio = 103, Flow_Mode_Result = 104,
                     Velocity = 105;
inline constexpr int Max_Inlet_Pressure = 0, Inlet_Increment = 8, Max_Outlet_Pressure = 9, Outlet_Increment = 10;
inline constexpr int Outlet_Calc = 0, Max_Inlet_Calc = 4, Inlet_Increment_Calc = 5, Max_Outlet_Calc = 6,
                     Outlet_Increment_Calc = 7;
inline constexpr int Outlet_Heading = 50;
inline constexpr int Normal = 0, Wide_Open = 1;
inline constexpr int Regulator_Picker = 10, Regulator_Data = 11;
using dev_match::List_Matches, dev_match::Valve_Frame, dev_match::Operating_Frame;
inline constexpr int Results_Frame = 2;  // FRM "Calculated Values..."
}  // namespace reg

struct Gas_Record;

// What the regulator screens hold besides their controls.
struct Reg_Choices {
  bool normal = true;               // "Normal Controlling" (else failed wide open)
  // The pressure derived through the droop: the outlet pressure from the set pressure, or
  // the reverse.
  int pressure_calc_index = reg::Outlet_Pressure;
  bool valve_factor_enabled = true; // false for a regulator sized by a sizing table
  int row = -1;                     // the regulator's row in the regulator table (-1 none)
};

struct Reg_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia, kept for the report
};

// The text of a capacity result that stops a calculation, with the control to focus
// (a DAT, -1 none); an empty text for a result that goes on (1, 2, -6).
struct Reg_Result_Message {
  std::string text;
  int focus = -1;
};
Reg_Result_Message Reg_Result_Text(int result, int row);
inline constexpr const char* Reg_Table_Fallback_Warning =
    "The Entered Values Are Outside The Range Of Values Included In The Assigned Sizing Table. The Calculated "
    "Values Are Based On The Assigned Equation, Valve Factor & Parameters...";

// The regulator values calculation.
Reg_Run Run_Regulator(const Calc_Snapshot& in, const Reg_Choices& choices, const Gas_Record& gas,
                      Calc_Dialogue& dialogue);

// The operating conditions as the fields stand: absolute P1 and P2 (no droop), T (R) and the
// atmospheric pressure.
struct Reg_Conditions {
  float p1 = 0, p2 = 0, t = 0, patm = 0;
  Run_Switches switches;  // the run's, from its snapshot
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
