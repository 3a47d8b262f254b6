// The declared report of the screen in calc_orifice.cpp, kept apart from the screen (calc_orifice_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

Report_Spec Orifice_Report();

}  // namespace kx
