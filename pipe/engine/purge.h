// Pipe purging and clearing: the flow that purges a pipeline through its vent stack, at a
// velocity the purge must reach or from a supply pressure that is given, and what follows
// from it (velocities, Reynolds numbers, purge time, volumes, choke and velocity flags), with
// the flame speed of the pipeline gas and the stratification velocity of two gases.
//
// Base units: pressures in psi (gauge unless named absolute), lengths and elevations in feet,
// diameters and roughness in inches, temperatures in Rankine, viscosity in lbm/ft-s, flows in
// standard cubic feet per hour, velocities in ft/s, times in seconds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

// Purge_Method_Code, the item data of the method list, in the order the list shows them.
inline constexpr int Purge_Strat_Velocity = 0, Purge_Fixed_44 = 2, Purge_Set_Pressure = 3,
                     Purge_Entered_Velocity = 4, Purge_Fixed_333 = 5;
inline constexpr int Purge_Method_Order[5] = {0, 5, 2, 4, 3};
const char* Purge_Method_Text(int code);

// The flame speed (ft/s) of the gas of a gas-property file: the largest table value among the
// components present, methane's when none of the listed ones is present or nothing could be
// read.
float Calc_Flame_Speed(const std::string& gas_prop_file);

// Stratification velocity (ft/s) of a purge medium (sg1, visc1) against the pipe's initial
// contents (sg2, visc2) in a pipe of D inches; method 2 (the only one used). A zero divisor is
// a calculation fault.
float Calc_Strat_Vel(int method, float d, float sg1, float visc1, float sg2, float visc2, float pb, float tb);

// The media of the purge screen.
struct Purge_Medium {
  float sg = 0, visc = 0, k = 0;
};
Purge_Medium Purge_Air();
Purge_Medium Purge_Nitrogen();

// The arguments of a purge model, in the order the models take them.
struct Purge_Args {
  int method = 0;
  int eq = 0;
  float pipe_d = 0, pipe_l = 0, pipe_e = 1, pipe_r = 0;
  float t = 0;          // flowing temperature
  float elevation = 0;  // both ends of pipe and vent
  float vent_d = 0, vent_l = 0, vent_e = 1, vent_r = 0;
  float pb = 14.73f, tb = 519.67f;
  Purge_Medium purge, initial;
  float patm = 0;
  int zf_method = 0;
  std::string gas_prop_file;
  float p_out = 0;                 // vent outlet pressure, psig
  bool sonic_limit = false;        // the run's switch: no gas faster than sound
  float unused1 = 0, unused2 = 0;  // kept for the order; not read
  float purge_time = 0;            // out, seconds
  int unused_flag = 0;
  int vents = 1;
  float displacement_eff = 1;
  float exchange = 0;  // number of volume exchanges, or 1 + the extended time / 100
  float slug_length = 0;
  float safety_factor = 0;  // not read
  float last = 0;           // the entered minimum velocity (set velocity) or supply pressure (set pressure)

  // The two piping lists (component entries) and the result unit texts: volume, flow,
  // velocity, time and the outlet-pressure unit.
  std::vector<std::string> pipe_list, vent_list;
  std::string volume_unit = "CF", flow_unit = "CFH", velocity_unit = "Feet/sec",
              time_unit = "Seconds", pressure_unit = "Psi";
  // The pipe-flow solver; tests give a simple relation.
  std::function<int(Pipe_Flow_Args&)> flow = Calc_Pipe_Flow;

  // Out: the results text (written when the search reached a solution) and the compressibility
  // the report shows.
  std::string detail;
  float z_report = 0;
};

// Purge_Result_Code: 0 solved, 2 solved when the flow step fell below Tol_Flow, -1 pipeline
// flow and -2 vent flow without solution, -3 desired minimum velocity not met, -4 pipe flow
// choked, -5 stack flow choked, -10 no solution (no results for -1, -2 and -10).
int Calc_Purge_Vorn_Set_Velocity(Purge_Args& a);
int Calc_Purge_Vorn_Set_Pressure(Purge_Args& a);

// The values of the results text.
struct Purge_Detail {
  bool set_pressure = false;  // no desired velocity, velocity marker or supply pressure line
  double initial_volume = 0, purge_volume = 0, q = 0;
  float strat = 0, a_pipe = 0, a_stack = 0, desired = 0, v_pipe_min = 0, v_pipe_max = 0;
  bool not_met = false, pipe_choked = false, stack_choked = false;
  double re_min = 0, re_max = 0;
  float flame = 0, v_stack_min = 0, v_stack_max = 0, p_out = 0, p_supply = 0, time = 0;
  float slug_length = 0;
  double slug_volume = 0;
};
std::string Purge_Detail_Text(const Purge_Detail& d, const Purge_Args& units);

// The controls of the purging screen: LST 0 the method, DAT_LST 7 the equation (LBL 7 its
// caption), COMP 0 the segments and COMP 1 the vent connection; DAT 0 the number of vents, 1 the
// elevation (or atmospheric pressure), 2 the temperature (captioned by LBL 13), 3 the outlet
// pressure (UNIT_LST 3, also the supply pressure's) held at the atmosphere while CK 0 is
// checked, 4 the supply pressure (the set-pressure method), 5 the minimum velocity (the
// entered-velocity method, in the velocity units), 6 the pipe efficiency (UNIT_LST 6, also the
// vent's), 7 the number of volume exchanges (LBL 207, chosen by OPT 7) or 8 the extended time in
// percent (LBL 208, chosen by OPT 8), 9 the velocity safety factor, 10 the displacement
// efficiency in percent, 11 the inert slug length (captioned by LBL 8), 12 the vent efficiency;
// OPT 0 to 2 the initial contents and OPT 3 to 5 the purge medium (air, gas, nitrogen); DAT 100
// the results text (captioned by LBL 11) in the units of UNIT_LST 101 to 104 (volume, flow,
// velocity and time); LBL 999 the "%" of the percent fields.
namespace purge {
inline constexpr int Vent_Count = 0, Elevation = 1, Temperature = 2, Outlet_Pressure = 3, Supply_Pressure = 4,
                     Minimum_Velocity = 5, Pipe_Efficiency = 6, Volume_Exchanges = 7, Extended_Time = 8,
                     Safety_Factor = 9, Displacement_Efficiency = 10, Slug_Length = 11, Vent_Efficiency = 12,
                     Results = 100, Volume_Units = 101, Flow_Units = 102, Velocity_Units = 103, Time_Units = 104;
inline constexpr int Method = 0;                // LST
inline constexpr int Equation = 7;              // DAT_LST
inline constexpr int Segments = 0, Vents = 1;   // COMP
inline constexpr int Outlet_At_Atmosphere = 0;  // CK
inline constexpr int Initial_Air = 0, Initial_Gas = 1, Initial_Nitrogen = 2, Medium_Air = 3, Medium_Gas = 4,
                     Medium_Nitrogen = 5, By_Exchanges = 7, By_Extended_Time = 8;  // OPT
inline constexpr int Slug_Length_Label = 8, Results_Label = 11, Temperature_Label = 13, Volume_Exchanges_Label = 207,
                     Extended_Time_Label = 208, Percent_Label = 999;  // LBL
// The frames (FRM) by their captions: Margin_Frame "Volume Exchange Margin...", Initial_Frame
// "Initial Contents...", Medium_Frame "Purge Medium...", Units_Frame "Calculated Value Units...".
inline constexpr int Method_Frame = 0, Segments_Frame = 1, Pipe_Frame = 2, Vent_Frame = 3, Margin_Frame = 4,
                     Initial_Frame = 5, Medium_Frame = 6, Units_Frame = 7, Results_Frame = 8;
// The buttons (CMD) under the segment list and under the vent connection's.
inline constexpr int Add_Segment = 1000, Delete_Segment = 1001, Insert_Segment = 1002, Clear_Segments = 1003;
inline constexpr int Add_Vent = 2000, Delete_Vent = 2001, Insert_Vent = 2002, Clear_Vents = 2003;
}  // namespace purge

// The purging screen's calculation on a snapshot of the screen above.
struct Purge_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia, for the report
  float Compressibility = 0;
  int Code = 0;            // the model's result
  int Vents = 0;           // the whole number of vents read
  std::string Notice;      // the message shown after the results text
};
Purge_Run Run_Pipe_Purge(const Calc_Snapshot& in, const Gas_Record& gas,
                         const std::function<int(Pipe_Flow_Args&)>& flow = Calc_Pipe_Flow);

// The message of a model's result code; empty for codes without one.
std::string Purge_Code_Message(int code);

}  // namespace kx
