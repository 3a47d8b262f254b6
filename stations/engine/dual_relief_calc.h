// The Calculate command of the regulator and dual relief-valve station screen, free of the
// windowing layer: the operating mode picked in LST(0) runs the normal case (0) or the failed
// regulator case (1) over the station, and the run hands back every result the screen shows.
//
// What the screen puts into the snapshot (controls by role and index):
//   LST(0) the operating mode (its code); DAT(0) to DAT(10), DAT(12) to DAT(14), DAT(22),
//   DAT(24), DAT(33), DAT(36), DAT(42) the inputs; DAT(102) the regulator's rated factor and
//   DAT(109), DAT(148) the relief valves' sizing factors shown from the device records;
//   DAT_LST(1), DAT_LST(25), DAT_LST(26) the flow equations (codes); DAT_LST(5), DAT_LST(8),
//   DAT_LST(3) the regulator and relief valve size/type codes (texts); DAT_LST(11), DAT_LST(2)
//   the numbers of valves (texts); UNIT_LST(0), (2), (3), (4), (6), (7), (9), (33), (109),
//   (131), (148) the unit lists (109 and 148 empty while hidden); COMP(0) supply, COMP(1)
//   intermediate 1, COMP(2) stack 1, COMP(3) outlet, COMP(4) intermediate 2, COMP(5) stack 2;
//   GRD(0) (4 x 6) and GRD(1) (16 x 7) the design grids as plain tables (station_calc.h).
//   The decimals are the screen's Field_Decimals.
#pragma once

#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/dual_relief_cases.h"
#include "stations/engine/station_calc.h"

namespace kx {

// The controls of the regulator and dual relief-valve station screen: the regulator and
// relief-valve station's (station_calc.h), its first branch being that station's relief
// branch, and the second branch's. Its piping takes the first branch's efficiencies and
// equations; the compliance page adds each branch's relief capacity.
namespace dual_rlf {
using namespace regrlf;
// Intermediate piping 2: components (COMP 4) and results.
inline constexpr int Intermediate_2_Piping = 4, Intermediate_2_Inlet_Pressure = 150,
                     Intermediate_2_Outlet_Pressure = 151, Intermediate_2_Temperature = 152,
                     Intermediate_2_Flow = 153, Intermediate_2_Velocity = 154;
// Relief valve 2: size/type (DAT_LST 3), sizing factor (an area in UNIT_LST 148), set pressure
// (its unit list the build-up's and stack 2's), number of valves (DAT_LST 2), results, status.
inline constexpr int Relief_2_Code = 3, Sizing_Factor_2 = 148, Relief_2_Set_Pressure = 33, Min_Buildup_2 = 36,
                     Valve_Count_2 = 2, Relief_2_Inlet_Pressure = 155, Relief_2_Outlet_Pressure = 156,
                     Relief_2_Outlet_Temperature = 157, Relief_2_Flow = 158, Relief_2_Velocity = 159,
                     Relief_2_Sound = 160, Relief_2_Status = 161;
// Stack 2: components (COMP 5), set outlet pressure with its check (CK 2), results.
inline constexpr int Stack_2_Piping = 5, Stack_2_Set_Outlet = 42, Stack_2_To_Atmosphere = 2,
                     Stack_2_Inlet_Pressure = 162, Stack_2_Outlet_Pressure = 163, Stack_2_Temperature = 164,
                     Stack_2_Flow = 165, Stack_2_Velocity = 166;
// Compliance: each branch's relief capacity beside their total (DAT 118).
inline constexpr int Relief_1_Capacity = 167, Relief_2_Capacity = 168;
// The schematic's captions of the second branch (LBL), beside the first branch's of regrlf.
inline constexpr int Intermediate_2_Label = 88, Relief_2_Label = 87, Stack_2_Label = 73;
// The pages after the first stack (of TB), each with its frame (FRM) of the same number; relief
// valve 2's page has a "Valve Data..." frame besides, as the first one's.
inline constexpr int Intermediate_2_Page = 6, Relief_2_Page = 7, Stack_2_Page = 8, Outlet_Page = 9,
                     Compliance_Page = 10, Design_Page = 11;
inline constexpr int Intermediate_2_Frame = 6, Relief_2_Frame = 7, Stack_2_Frame = 8, Outlet_Frame = 9,
                     Compliance_Frame = 10, Design_Frame = 11, Relief_2_Valve_Frame = 70;
// CMD: the "?" and "i" of relief valve 2's list; the buttons of the second branch's piping lists.
inline constexpr int Relief_2_Picker = 38, Relief_2_Data = 39;
// The schematic's second stack (ln), which keeps its design colour in every style.
inline constexpr int Stack_2_Pipe = 9;
inline constexpr Piping_Commands Intermediate_2_Commands{35, 34, 32, 31}, Stack_2_Commands{45, 44, 42, 43};
}  // namespace dual_rlf

// The message of a case result by operating mode; empty for 1 and -99.
std::string Dual_Relief_Result_Message(int calc_style, int result);

// The run of Calculate.
// - Done: the results DAT(100) to DAT(168) (not the device values 102, 109, 148 and the sound
//   levels), the design grids' calculated cells, the data tabs holding red results.
// - Refused / Stopped: as Run_Station; the screen clears its results (Calc_Valid stays 0).
Station_Run Run_Dual_Relief(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
Station_Run Run_Dual_Relief(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                            Station_Solvers& solvers);

// The results of a successful case as the screen shows them.
void Show_Dual_Relief_Results(const Calc_Snapshot& in, const Gas_Record& gas, int calc_style, const dual::Dual_Vars& v,
                              Station_Run& out);

}  // namespace kx
