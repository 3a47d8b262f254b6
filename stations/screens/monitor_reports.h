// The Regulator & Monitor System's reports on the station reports' pieces: the standard
// report, the short report and the inspection form, and the schematic drawn into the first
// two. Each prints what the screen shows, from its print record (Monitor_Print_Data_Of takes
// it from the screen), on the current report surface, and returns its Report_Status after
// Print_Error has shown its message.
#pragma once

#include <cstdint>

#include "stations/screens/station_reports.h"

namespace kx {

// The part labels of the monitor's data schematic: supply, upstream regulator, intermediate,
// downstream regulator, outlet and downstream piping.
const std::vector<Schematic_Data_Label>& Monitor_Data_Labels();
// The name of the record's kept value that says whether the elevation row is on (1, as
// without it) or turned off by the atmospheric-pressure method (0).
inline const std::string Monitor_Elevation_On = "Elevation_On";

int Print_Monitor_Calc(const Calc_Print_Data& data);             // standard report (Report_Style 0)
int Print_Monitor_Calc_Short(const Calc_Print_Data& data);       // short report (2)
int Print_Monitor_Calc_Inspection(const Calc_Print_Data& data);  // inspection form (1)
// The report of a Report_Style: 1 the inspection form, 2 the short
// report, any other the standard report.
int Print_Monitor_Report(const Calc_Print_Data& data, int report_style);

// The texts of the regulator configuration and operating-mode lines: by configuration 0 to 2
// and regulator (0 upstream, 1 downstream), the configuration, the mode in the normal style
// and the mode in any other; empty for another configuration.
std::string Monitor_Regulator_Text(int configuration, int regulator, int line, int calc_style);

}  // namespace kx
