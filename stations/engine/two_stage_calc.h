// The Calculate command of the two-stage regulator and relief-valve station screen, free of the
// windowing layer: the style picked in DAT_LST(30) runs its case (each regulator failed alone,
// both failed, the upstream or the downstream one failed, both controlling at the maximum
// downstream flow, the station's largest normal flow), and the run hands back what the screen
// shows.
//
// What the screen puts into the snapshot (controls by role and index):
//   DAT_LST(30) the style (its item data); DAT(0) to DAT(29), DAT(40) the inputs; DAT(111) and
//   DAT(211) the relief sizing factors (an orifice area in UNIT_LST(111) / UNIT_LST(211) for an
//   area-sized valve); DAT_LST(1), (12), (16), (39) the flow equations (codes); DAT_LST(5), (14)
//   the regulator and DAT_LST(8), (17) the relief valve size/type codes (texts); DAT_LST(11),
//   (20) the numbers of valves (texts); UNIT_LST(0), (2), (3), (4), (6), (9), (15), (18), (23),
//   (102) the unit lists; COMP(0) to COMP(6) the component lists. The decimals are the screen's
//   Field_Decimals.
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/station_calc.h"

namespace kx {

class Station_Solvers;

// The run of Calculate.
// - Done: the results the case wrote (DAT(100) to DAT(322), LBL(304) in the normal style) with
//   their colours; error_tabs the TB_CUT tabs (1 to 4) and stage_error_tabs the stage tabs
//   holding red results.
// - Refused: an input check failed (message, focus, focus_tab the TB_CUT tab, stage_tab the
//   stage's tab), or a solver or search failed (message only); `results` holds what the case
//   wrote before it stopped.
// - Stopped: the user declined a question, or no style is chosen; nothing more is said.
// `result` is the case's code: 0 done, -1 refused or no solution, -3 a regulator, -4 a pipe,
// -9 a run-time fault, -99 declined.
Station_Run Run_Two_Stage(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
Station_Run Run_Two_Stage(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                          Station_Solvers& solvers);

}  // namespace kx
