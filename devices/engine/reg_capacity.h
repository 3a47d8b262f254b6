// The entries of the regulator capacity engine: Calc_Reg_Capacity, through which every
// regulator (and regulator-style relief-valve) calculation runs, and Calc_Reg_Max_Capacity,
// the largest flow a regulator passes when fed through its inlet pipe.
//
// Units: pressures psia (Calc_Reg_Max_Capacity alone takes gauge pressures), differentials
// psi, temperatures degrees Rankine, flow in ft3/h at the caller's base conditions.
#pragma once

#include <string>
#include <string_view>

#include "common/calc_outcome.h"
#include "devices/engine/device_kinds.h"

namespace kx {

struct Gas_Record;
struct Reg_Record;
struct Relief_Record;

// A device's minimum differential in psi: the least drop across it its record allows, or none
// while the run ignores minimum differentials.
float Min_Differential(const Reg_Record& record, const Run_Switches& run);
float Min_Differential(const Relief_Record& record, const Run_Switches& run);

// Solves the unknown named by Solve_For ("CG" Valve_Factor, "Q" Flow, "P1", "P2") for the
// device row Device_Index of the regulator table (kind 0 or 2) or the relief-valve table
// (kind 1) and writes it with Flow_Mode; returns a Device_Calc_Result. The inputs are checked
// first (a failed check writes nothing); the record's minimum differential applies unless
// Ignore_Min_Diff is not 0 (the run's switch, or a case that ignores it). A record that names a sizing table of the kind is calculated from
// the table; when the pressures lie outside it (or a table cannot give the unknown) the
// record's own equation is used and the result is 2. An equation code without a model
// calculates nothing and gives Calc_Not_Done.
int Calc_Reg_Capacity(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow,
                      float& P1, float& P2, float P_Atm, float P_Base, float T_Base, float Gravity,
                      float T_Flow, float K_Ratio, float& Z_Flow, int& Flow_Mode, int Device_Kind,
                      int Ignore_Min_Diff);

// The largest flow that the regulator row Device_Index passes while still holding the required
// outlet pressure, fed from the supply pressure through its inlet pipe (diameter 0: no pipe).
// Pressures gauge (psig); the gas record gives base conditions, gravity, viscosity and the
// ratio of specific heats; Z_Flow is set to 1. Returns 0 with Flow found, -1 when the
// regulator has no capacity at the supply pressure ("Unable To Calculate Maximum Regulator
// Capacity..."), -3 when a regulator or pipe calculation fails during the search ("Error
// Calculating Regulator Values..."); Flow is 0 after a failure. The failure's message is told
// through the dialogue the caller passes; the run's switches apply to the regulator and the pipe.
int Calc_Reg_Max_Capacity(Calc_Dialogue& dialogue, const Run_Switches& run, float Supply_Pressure, float Outlet_Pressure, float P_Atm, int Device_Index,
                          float Valve_Factor, double& Flow, float T_Flow, const Gas_Record& Gas,
                          float& Z_Flow, int Pipe_Eq_Code, float Pipe_Diameter, float Pipe_Length,
                          float Pipe_Efficiency, float Pipe_Roughness, float Elevation);

}  // namespace kx
