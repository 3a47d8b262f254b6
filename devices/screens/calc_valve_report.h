// The declared report of the screen in calc_valve.cpp, kept apart from the screen (calc_valve_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

// The report's rows (calc_valve_report.cpp).
Report_Spec Valve_Report();

}  // namespace kx
