// The Regulator & Relief Valve System - 2 Stage reports on the station reports' pieces: the
// standard report, the short report and the inspection form, each its declared rows, and the
// schematic drawn into the first two. Each prints what the screen shows, from its print record
// (Two_Stage_Print_Data_Of takes it from the screen: the capacity labels, capacities and sizing
// units it hides among its controls' states).
#pragma once

#include <string>
#include <vector>

#include "stations/screens/station_reports.h"

namespace kx {

// The part labels of the data schematic: each stage's supply, regulator, intermediate, stack and
// relief valves with their count, and the outlet.
const std::vector<Schematic_Data_Label>& Two_Stage_Data_Labels();

// The report's declaration: its three styles' rows, the standard report (Report_Style 0), the
// inspection form (1) and the short report (2).
Report_Spec Two_Stage_Report();

// A regulator's operating mode by the calculation style (stage 0 or 1; -1 none chosen):
// "Failed Wide-Open" or "Normal Controlling".
std::string Two_Stage_Regulator_Mode(int stage, int calc_style);
// The valve factor a stage's regulator prints in the short report and the inspection form:
// its controlling factor (DAT 120, 220) where the style has it controlling, else its wide-open
// factor (DAT 103, 203).
int Two_Stage_Valve_Factor(int stage, int calc_style);

}  // namespace kx
