// The declared report of the screen in calc_qstd.cpp, kept apart from the screen (calc_qstd_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

Report_Spec Qstd_Report();

}  // namespace kx
