// The declared report of the screen in calc_service.cpp, kept apart from the screen (calc_service_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

// The report (calc_service_report.cpp).
Report_Spec Service_Report();

}  // namespace kx
