// The declared report of the screen in calc_tap.cpp, kept apart from the screen (calc_tap_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

Report_Spec Tap_Report();

}  // namespace kx
