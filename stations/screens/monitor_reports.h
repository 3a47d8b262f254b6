// The Regulator & Monitor System's reports on the station reports' pieces: the standard
// report, the short report and the inspection form, each its declared rows, and the schematic
// drawn into the first two. Each prints what the screen shows, from its print record
// (Monitor_Print_Data_Of takes it from the screen).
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

// The report's declaration: its three styles' rows, the standard report (Report_Style 0), the
// inspection form (1) and the short report (2).
Report_Spec Monitor_Report();

// The texts of the regulator configuration and operating-mode lines: by configuration 0 to 2
// and regulator (0 upstream, 1 downstream), the configuration, the mode in the normal style
// and the mode in any other; empty for another configuration.
std::string Monitor_Regulator_Text(int configuration, int regulator, int line, int calc_style);

}  // namespace kx
