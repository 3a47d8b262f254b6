// Gas lost from a damaged pipe: a puncture (round, rectangular or irregular hole with a shape
// factor) or a completely severed pipe, fed by the piping of one supply or of two supplies
// from opposite directions, over a given time; its volume and what it is worth.
//
// For a puncture the pressure at the break is searched between 0 psig and the highest supply
// pressure until the flow the supply piping delivers equals the flow the hole passes to the
// atmosphere. A severed pipe discharges each supply at atmospheric pressure (limited to sonic
// velocity where the pipe-flow solver applies that limit).
#pragma once

#include <functional>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The damage options (OPT indices of the screen).
inline constexpr int Loss_Opt_Puncture = 0, Loss_Opt_Severed = 1, Loss_Opt_Circular = 2,
                     Loss_Opt_Rectangular = 3, Loss_Opt_Irregular = 4;

// One supply route in base units.
struct Loss_Supply {
  float d = 0, l = 0, r = 0;  // inches, feet, inches
  float p = 0;                // psig
  float t = 0;                // Rankine
  float z = 0;                // elevation, feet
  float patm = 0;             // psia
  double q_max = 0;           // scfh; 0 means no limit
};

struct Gas_Loss_Case {
  bool sonic_limit = false;  // the run's switch: no gas faster than sound in a supply
  bool puncture = false;
  float dh = 0;  // equivalent hole diameter, inches
  float k = 0;   // shape (discharge) factor
  bool two_way = false;
  int eq = 0;
  float e = 1;
  Loss_Supply s1, s2;
  float z_break = 0, pa_break = 0;
  float pb = 14.73f, tb = 519.67f, g = 0.6f, visc = 0.0000069f, kratio = 1.3f;
};

// The flows the search balances; tests replace them with simple relations.
struct Loss_Flows {
  // Flow of a supply (1 or 2) into the break at the gauge break pressure; the out pressure is
  // the gauge outlet pressure that goes with the flow. Non-zero: no solution.
  std::function<int(const Gas_Loss_Case&, int supply, float p_break, double& q, double& out_p)> pipe;
  // Flow through the hole at the gauge break pressure.
  std::function<double(const Gas_Loss_Case&, float p_break)> puncture;
};
// Calc_Pipe_Flow for the supplies (Z = 1, no temperature pass) and Calc_Puncture_Flow.
Loss_Flows Real_Loss_Flows();

struct Gas_Loss_Solution {
  enum class End { Converged, Not_Converged, Supply_Failed } end = End::Not_Converged;
  float p_break = 0;  // psig
  double q1 = 0, q2 = 0;
  double o1 = 0, o2 = 0;  // gauge out pressures of the supplies
  int passes = 0;
};
Gas_Loss_Solution Solve_Gas_Loss(const Gas_Loss_Case& c, const Loss_Flows& flows);

// The controls of the gas loss screen. The break: DAT 0 the circular hole's diameter, DAT 1 by
// DAT 2 the rectangular hole's sides (UNIT_LST 1 for both), DAT 3 the irregular area, DAT 4 the
// shape factor, DAT 5 the break's elevation (or atmospheric pressure, UNIT_LST 5 the unit of all
// three elevations), DAT 6 and 7 the duration's hours and minutes, DAT 18 the unit value of the
// gas (UNIT_LST 2 its currency, UNIT_LST 4 the volume or energy it is priced per); results DAT
// 100 the pressure at the break, 101 the lost volume, 104 the equivalent puncture diameter and
// 107 the total value. Supply 1: COMP 0 its piping, DAT 8 the efficiency, DAT_LST 9 the
// equation (of both supplies, LBL 9 its caption), DAT 10 pressure (UNIT_LST 10, also supply 2's),
// 11 elevation, 12 temperature (UNIT_LST 12, also supply 2's), 13 the flow limit while CK 13 is
// checked; results DAT 102 its flow (UNIT_LST 102, also supply 2's) and 105 its out pressure.
// Supply 2, used while CK 0 (Two-Way Supply) is checked: COMP 1, DAT 14 to 17 as DAT 10 to 13
// (CK 17 its limit), results DAT 103 and 106. OPT 0 and 1 the damage and OPT 2 to 4 the hole
// (the Loss_Opt_ names above). FRM 0, 1 and 2 the frames of the three tabs, FRM 11 the puncture
// size, FRM 3 the note shown for a severed pipe, FRM 10 the schematic with its parts LBL 38
// (supply 1), 40 (the break) and 39 (supply 2).
namespace gas_loss {
inline constexpr int Hole_Diameter = 0, Hole_Width = 1, Hole_Height = 2, Hole_Area = 3, Shape_Factor = 4,
                     Break_Elevation = 5, Hours = 6, Minutes = 7, Efficiency = 8, Equation = 9, Supply1_Pressure = 10,
                     Supply1_Elevation = 11, Supply1_Temperature = 12, Supply1_Flow_Limit = 13, Supply2_Pressure = 14,
                     Supply2_Elevation = 15, Supply2_Temperature = 16, Supply2_Flow_Limit = 17, Unit_Value = 18;
inline constexpr int Break_Pressure = 100, Lost_Volume = 101, Supply1_Flow = 102, Supply2_Flow = 103,
                     Puncture_Diameter = 104, Supply1_Out_Pressure = 105, Supply2_Out_Pressure = 106, Total_Value = 107;
inline constexpr int Currency_Units = 2, Value_Per_Units = 4;                               // UNIT_LST
inline constexpr int Two_Way_Supply = 0, Limit_Supply1_Flow = 13, Limit_Supply2_Flow = 17;  // CK
inline constexpr int Supply1_Piping = 0, Supply2_Piping = 1;                                // COMP
inline constexpr int Break_Frame = 0, Supply1_Frame = 1, Supply2_Frame = 2, Severed_Frame = 3, Schematic_Frame = 10,
                     Puncture_Frame = 11;                                                   // FRM
inline constexpr int Schematic_Supply1 = 38, Schematic_Supply2 = 39, Schematic_Break = 40;  // LBL
// The headings (LBL): the severed pipe's note, and over each supply's conditions and results.
inline constexpr int Severed_Note = 19, Supply1_Conditions_Heading = 201, Supply1_Results_Heading = 202,
                     Supply2_Conditions_Heading = 203, Supply2_Results_Heading = 204;
inline constexpr int Tab_Break = 0, Tab_Supply1 = 1, Tab_Supply2 = 2;                       // the tabs
// The buttons (CMD) under each supply route's piping, and the "<Back" and "Next>" at the foot of
// each tab, two a tab in tab order.
inline constexpr int Add_Supply1 = 7, Delete_Supply1 = 8, Insert_Supply1 = 9, Clear_Supply1 = 10;
inline constexpr int Add_Supply2 = 14, Delete_Supply2 = 13, Insert_Supply2 = 12, Clear_Supply2 = 11;
inline constexpr int Break_Back = 999, Break_Next = 1000, Supply1_Back = 1001, Supply1_Next = 1002,
                     Supply2_Back = 1003, Supply2_Next = 1004;
}  // namespace gas_loss

struct Gas_Loss_Run : Calc_Outcome {
  float Pa_Break = 0, Pa_Supply1 = 0, Pa_Supply2 = 0;  // psia, kept for the report
  int Tab = -1;  // the tab a refusal or question returns to (0 break, 1 supply 1, 2 supply 2)
};

// The calculation on a snapshot of the screen above.
Gas_Loss_Run Run_Gas_Loss(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                          const Loss_Flows& flows = Real_Loss_Flows());

}  // namespace kx
