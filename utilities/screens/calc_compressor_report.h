// The declared report of the screen in calc_compressor.cpp, kept apart from the screen (calc_compressor_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

// The report (calc_compressor_report.cpp).
Report_Spec Compressor_Report();

}  // namespace kx
