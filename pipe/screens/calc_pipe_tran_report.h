// The declared report of the screen in calc_pipe_tran.cpp, kept apart from the screen (calc_pipe_tran_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

Report_Spec Pipe_Tran_Report();

}  // namespace kx
