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
