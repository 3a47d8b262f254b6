// The Regulator & Relief Valve System - 2 Stage reports on the station reports' pieces: the
// standard report, the short report and the inspection form, and the schematic drawn into the
// first two. Each prints what the screen shows, from its print record (Two_Stage_Print_Data_Of
// takes it from the screen: the capacity labels, capacities and sizing units it hides among
// its controls' states), on the current report surface, and returns its Report_Status after
// Print_Error has shown its message.
#pragma once

#include <string>
#include <vector>

#include "stations/screens/station_reports.h"

namespace kx {

// The part labels of the data schematic: each stage's supply, regulator, intermediate, stack and
// relief valves with their count, and the outlet.
const std::vector<Schematic_Data_Label>& Two_Stage_Data_Labels();

int Print_Two_Stage_Calc(const Calc_Print_Data& data);             // standard report (Report_Style 0)
int Print_Two_Stage_Calc_Short(const Calc_Print_Data& data);       // short report (2)
int Print_Two_Stage_Calc_Inspection(const Calc_Print_Data& data);  // inspection form (1)
// The report of a Report_Style: 1 the inspection form, 2 the short
// report, any other the standard report.
int Print_Two_Stage_Report(const Calc_Print_Data& data, int report_style);

// A regulator's operating mode by the calculation style (stage 0 or 1; -1 none chosen):
// "Failed Wide-Open" or "Normal Controlling".
std::string Two_Stage_Regulator_Mode(int stage, int calc_style);
// The valve factor a stage's regulator prints in the short report and the inspection form:
// its controlling factor (DAT 120, 220) where the style has it controlling, else its wide-open
// factor (DAT 103, 203).
int Two_Stage_Valve_Factor(int stage, int calc_style);

}  // namespace kx
