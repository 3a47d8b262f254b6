// The declared report of the screen in calc_meter_cal.cpp, kept apart from the screen (calc_meter_cal_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

Report_Spec MeterCal_Report();

}  // namespace kx
