// The reports of the small pipe calculators and of the pipe screens built on them (Velocity,
// Reynolds Number, Pipe Hydraulic Diameter, Pipe Flow Area, Blowdown, Pipe Volume, Container
// Volume, Pipe Fill Time and Pipe Vent Time), and the rows they share. Each prints from the
// print record alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/frame/report_rows.h"

namespace kx {

// The outside diameter of the dimension reports: the plain value while it is solved for,
// else the pipe-size block of its text, under the label `label` gives.
Report_Row Dimension_Size_Row(std::function<std::string(const Calc_Print_Data&)> label);
// The comment of the reports whose values hold only for circular pipe, with results only.
std::vector<Report_Row> Circular_Pipe_Comments();
// The reports of Pipe Flow Area and Pipe Hydraulic Diameter (calc_parea_report.cpp,
// calc_pid_report.cpp).
Report_Spec PArea_Report();
Report_Spec PId_Report();
// What the Velocity and Reynolds Number reports print alike: the pipe size under
// `size_label` (with its roughness for `roughness_flag` 1), the flow rate, the pressure, the
// elevation or atmospheric pressure and the temperature; the gas record's compressibility
// method; and the references of its compressibility and atmospheric-pressure methods.
std::vector<Report_Row> Flow_Data_Rows(std::string size_label, int roughness_flag);
Report_Row ZF_Method_Row();
// The references of the gas record's compressibility (unless the calculation considers none) and
// atmospheric-pressure methods.
Report_Row Gas_Method_References(bool compressibility = true);
Report_Spec Velocity_Report();      // calc_velocity_report.cpp
Report_Spec Reynolds_Report();      // calc_reynolds_report.cpp
Report_Spec Blowdown_Report();      // calc_blowdown_report.cpp
Report_Spec Pipe_Volume_Report();   // calc_volume_report.cpp
Report_Spec Container_Report();
Report_Spec Pipe_Fill_Report();     // calc_fill_vent_report.cpp
Report_Spec Pipe_Vent_Report();

}  // namespace kx
