// The declared report of the screen in calc_pipe_flow.cpp, kept apart from the screen (calc_pipe_flow_report.cpp):
// its rows read the print record alone, never the window.
#pragma once

#include "app/frame/report_rows.h"

namespace kx {

// The report's rows (the body, the notes and the references that depend on the choices).
Report_Spec Pipe_Flow_Report();

}  // namespace kx
