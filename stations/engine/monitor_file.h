// The station file of the regulator and monitor station ("mon"): the current layout
// "KX55_MON", written and read, and the older layouts back to "KX40_MON", read only, as frame
// layouts over the screen's controls. The file is also the screen's last inputs
// ("CalcMonitor.ini").
//
// Controls named: DAT 0 to 4, 7, 9, 10, 11, 21 to 24, 26, 29 (numbers), DAT 1 and 13 to 20
// (texts, dates among them), DAT 800 (the drawing), the capacity basis (a value no control
// shows, DAT(Monitor_Capacity_Basis)), UNIT_LST 0, 2, 3, 4, 7, 9, 10, 11, 139, DAT_LST 1, 12,
// 25 (pipe-flow equations, by code), DAT_LST 6 (configuration, by code), DAT_LST 5, 8
// (regulators, by text), COMP 0 to 3 (supply, intermediate, outlet, downstream piping),
// LST 0 (calculation style), LST 1 (minimum differential location), CK 0 (include in the
// station MatchMaker) and the design grids as plain tables counted whole: GRD 0, 4 x 6, whose
// minimum and maximum cells are the match values, and GRD 1, 13 x 7, whose design factor,
// grade or rating and row data are stored for rows 1 to 12.
#pragma once

#include <string>
#include <vector>

#include "common/calc_file_layout.h"

namespace kx {

inline const std::string Monitor_Signature = "KX55_MON";
inline constexpr int Monitor_Input_Decimals_Max = 30;
inline constexpr int Monitor_Result_Decimals_Max = 154;
inline constexpr int Monitor_Design_Rows = 12;  // data rows of GRD 1
// The hidden field that holds the capacity basis the file carries (the calculation puts the
// maximum station capacity in the limits grid when it is 120).
inline constexpr int Monitor_Capacity_Basis = 990;

// The lines from the first input to the minimum differential location; the gas block follows.
std::vector<File_Line> Monitor_Lines();
// After the gas block: the design rows of GRD 1 and the block of match values.
std::vector<File_Line> Monitor_After_Gas_Lines();
// The older layouts, newest first: "KX54_MON" to "KX52_MON", "KX51_MON" and "KX50_MON" (one
// layout), "KX44_MON", "KX43_MON" to "KX40_MON". eq_code gives the code of an equation's
// short name, which the layouts up to "KX52_MON" store.
std::vector<Calc_File_Layout> Monitor_Older_Layouts(int (*eq_code)(const std::string& name));
const std::vector<std::string>& Monitor_Older_Signatures();

}  // namespace kx
