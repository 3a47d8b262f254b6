// The Calculate command of the regulator and monitor station screen, free of the windowing
// layer: it checks the MAOPs and the inlet pressure, runs the case of the style picked in LST(0)
// over the configuration picked in DAT_LST(6), and hands back every result the screen shows.
//
// What the screen puts into the snapshot (controls by role and index):
//   LST(0) the style, LST(1) the minimum differential location, DAT_LST(6) the configuration
//   (codes); DAT(0), DAT(2) to DAT(4), DAT(7), DAT(9), DAT(11), DAT(21) to DAT(24), DAT(26),
//   DAT(29) the inputs; DAT(102) and DAT(111) the rated valve factors shown from the regulator
//   records; DAT_LST(1), DAT_LST(12), DAT_LST(25) the flow equations (codes); DAT_LST(5),
//   DAT_LST(8) the regulator size/type codes (texts); UNIT_LST(0), (2), (3), (4), (7), (9),
//   (11), (139) the unit lists; COMP(0) supply, COMP(1) intermediate, COMP(2) outlet, COMP(3)
//   downstream piping; GRD(0) (4 x 6) and GRD(1) (13 x 7) the design grids as plain tables
//   (station_calc.h), GRD(1)'s row data the rated value of each row where the snapshot has it.
//   The decimals are the screen's Field_Decimals.
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "stations/engine/monitor_cases.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_design.h"

namespace kx {

// What the screen does with a case result: its message (none for 1 and -99) and whether the
// results are shown after it (a station that stopped short of a limit) or cleared.
struct Monitor_Result {
  std::string message;
  bool shows = false;
};
// The failed style (1) has a table of its own; every other style, none included, the first.
Monitor_Result Monitor_Result_Of(int calc_style, int result);

// The run of Calculate.
// - Done: the results (DAT(100) to DAT(154), not 102, 111, 114 and the sound levels), the
//   design grids' calculated cells; after a result
//   that shows, its message has been told first (title "Mervane Error...", error icon).
// - Refused / Stopped: as Run_Station; the screen clears its results.
Station_Run Run_Monitor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
Station_Run Run_Monitor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                        Station_Solvers& solvers);

// The one check of the state a case reached, before anything is shown: a walk that stopped
// at a code marked show keeps only the points it reached; a state that is still not possible
// (a success included), and in the maximum-capacity styles a capacity of 0, is a refusal:
// `result` and `shown` then carry the nearest failure code and its message, and the tab of
// the fault is returned (0: the state is possible and is shown).
int Check_Monitor_State(int style, monitor::Case_Args& a, float patm, const Gas_Record& gas, int& result,
                        Monitor_Result& shown);

// The results of a case that shows them, as the screen shows them.
void Show_Monitor_Results(const Calc_Snapshot& in, const Gas_Record& gas, int calc_style, const monitor::Case_Args& a,
                          Station_Run& out);

// Pressures psig: the station inlet, the upstream regulator outlet, the downstream regulator
// outlet and the sensing point, and the four MAOPs.
struct Monitor_Design_Pressures {
  float p_inlet = 0, p_inter = 0, p_down = 0, p_outlet = 0;
  float maop_supply = 0, maop_inter = 0, maop_down = 0, maop_outlet = 0;
};
// GRD(1) columns 4 to 6 of the station's rows (Monitor_Design_Grid): each segment at the
// greater of its pressures and its MAOPs.
std::vector<Station_Grid_Cell> Calc_Monitor_Design(const Calc_Snapshot& in, const Monitor_Design_Pressures& p);

}  // namespace kx
