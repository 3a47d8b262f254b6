// The declared report of the screen in calc_pfactor.cpp, kept apart from the screen (calc_pfactor_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

Report_Spec PFactor_Report();

}  // namespace kx
