// The declared report of the screen in calc_fitting.cpp, kept apart from the screen (calc_fitting_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

// The report's rows (calc_fitting_report.cpp).
Report_Spec Fitting_Report();

}  // namespace kx
