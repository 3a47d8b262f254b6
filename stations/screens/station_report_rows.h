// The rows the station reports share, in the frame's row language (app/frame/report_rows.h):
// the drawing, the gas block, the set points, and the sections the regulator and relief-valve
// stations print alike.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/report_rows.h"
#include "devices/screens/system_report_parts.h"
#include "stations/screens/station_reports.h"

namespace kx {

// The parts every station's reports print alike (the title, site, review, file and component
// rows are the relief system's too, system_report_parts.h): the schematic with the parts'
// captions (data_flag 0) or the station's data; the gas block of the station reports; a set
// point's line for the inspector's readings in the unit of `unit_list`.
Report_Row Row_Schematic(int data_flag);
Report_Row Row_Gas_Block();
Report_Row Row_Set_Point(const std::string& device, int unit_list);

// The regulator and relief-valve station's reports, which the dual relief-valve station prints
// too with its second branch: the controls are that station's (station_calc.h).
// A piping section's results: pressures and temperature, then flow and velocity.
struct Piping_Result_Fields {
  int in, out;
  std::string temperature_label;
  int temperature, flow, velocity;
};
Report_Rows Relief_Piping_Results(const Piping_Result_Fields& fields);
// A relief valve's section: its list, sizing factor (with its area unit while the record shows
// its unit list), the `pressures` rows (set and build-up pressures), the valve count, its
// results and status.
struct Relief_Valve_Fields {
  int list, factor, count;
  int in, out, temperature, flow, velocity, status;
};
Report_Rows Relief_Valve_Rows(const Relief_Valve_Fields& fields, Report_Rows pressures);
// What a station's standard report prints otherwise: its drawing; its first branch's name
// (" 1" where a second follows: "Relief Valve 1 Data..."), the relief valve's set and build-up
// pressures, the stack's set outlet pressure and its temperature's label; the second branch's
// sections before the outlet piping; the compliance and design data; whether the gas block
// has a compressibility line.
struct Relief_Station_Standard {
  Report_Row schematic;
  std::string branch;
  Report_Rows relief_pressures, set_outlet;
  std::string stack_temperature;
  Report_Rows second_branch;
  Report_Row compliance;
  bool compressibility = true;
};
Report_Rows Relief_Station_Standard_Rows(const Relief_Station_Standard& parts);
// The short report with its drawing of the station's data; the inspection form, with the
// sections' pressure comparison or without, its second relief valve's set point in
// UNIT_LST(second_relief_units).
Report_Rows Relief_Station_Short_Rows(Report_Row schematic);
Report_Rows Relief_Station_Inspection_Rows(bool pressure_comparison, int second_relief_units);

}  // namespace kx
