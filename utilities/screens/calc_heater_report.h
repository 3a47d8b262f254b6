// The declared report of the screen in calc_heater.cpp, kept apart from the screen (calc_heater_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

// The report (calc_heater_report.cpp).
Report_Spec Heater_Report();

}  // namespace kx
