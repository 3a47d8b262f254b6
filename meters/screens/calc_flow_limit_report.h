// The declared report of the screen in calc_flow_limit.cpp, kept apart from the screen (calc_flow_limit_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

Report_Spec FlowLimit_Report();

}  // namespace kx
