// The relief valve and piping system's printed reports: the standard report, the inspection
// form and the short report, each its declared rows, and the schematic the standard and short
// reports print. Each prints what the screen shows at that moment, from its print record (the
// sizing factor's area unit printed while UNIT_LST 102 is shown and not hidden; the drawing its
// Rlf_Sys_Drawing).
//
// Controls read: DAT 0 to 22 and 100 to 118 (texts), UNIT_LST 0, 2, 3, 4, 5, 101, 102,
// UNITS 1, 7 to 12, 22 (where the screen has no UNITS label, the unit list it repeats),
// DAT_LST 0 (valve count), 1 and 21 (flow equations, code the equation), 6 (relief valve
// size/type, code its relief-valve table row), LBL 3 (the elevation caption), COMP 0 and 1,
// CK 0 and 1; the snapshot's solve_for (2 inlet pressure, 5 flow).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/frame/calc_print_data.h"
#include "app/frame/report_rows.h"
#include "report/engine/report_drawing.h"

namespace kx {

// The relief system's drawing as its reports print it: the thin branch lines to the valve
// shown or not, whether the yellow valve picture stands over the coloured one, and the valve
// pictures (PNG bytes).
struct Rlf_Sys_Drawing {
  bool branch_shown = true, yellow_valve_shown = false;
  std::string valve_png, yellow_valve_png;
};
// The record's drawing; without one, every branch line shown and no pictures.
const Rlf_Sys_Drawing& Rlf_Sys_Drawing_Of(const Calc_Print_Data& data);
// The record's drawing to set, made the default one where it has none.
Rlf_Sys_Drawing& Rlf_Sys_Drawing_In(Calc_Print_Data& data);

// The schematic as it prints: flag 0 labels the items with their captions, any other value
// with the system's contents (first upstream component, valve count and size/type, first
// stack component).
Report_Drawing Rlf_Sys_Schematic(const Calc_Print_Data& data, int flag);
// The schematic as a section of the report being printed. False after a fault ("Error
// Printing Schematic..." shown, the drawing ended where it stopped); the flashing resumes
// either way.
bool Print_Rlf_Sys_Schematic(const Calc_Print_Data& data, int flag, std::int16_t& page);

// The report's declaration: its three styles' rows, the standard report (Report_Style 0), the
// inspection form (1) and the short report (2).
Report_Spec Rlf_Sys_Report();

}  // namespace kx
