// The station file of the regulator and dual relief-valve station ("rvv"): the current layout
// "KX51_RVV", written and read, and "KX50_RVV" (the same without the previous review date),
// read only, as frame layouts over the screen's controls. The file is also the screen's last
// inputs ("CalcRegRlfRlf.ini").
//
// Controls named: DAT 0 to 14, 22, 24 (numbers; DAT 11 the previous review date, quoted),
// DAT 15 to 21, 23 (texts, quoted), DAT 33, 36, 42 (the second branch's numbers, read back as
// the file holds them), DAT 800 (the drawing), UNIT_LST 0, 2, 3, 4, 6, 7, 9, 109, 131, 33, 148
// (the units come before the device lists, so a relief valve's area shows in its own unit),
// DAT_LST 1, 25, 26 (pipe-flow equations, by code), DAT_LST 2, 3, 5, 8, 11 (valve counts and
// devices, by text), COMP 0 to 5 (supply, intermediate 1, stack 1, outlet, intermediate 2,
// stack 2), CK 1 and 2 (the stacks to the atmosphere), LST 0 (the operating mode), CK 0
// (include in the station MatchMaker) and the two design grids as plain tables: GRD 0, 4 x 6,
// whose minimum and maximum cells are the match values, and GRD 1, 16 x 7, whose design
// factor, specification and row data are stored for rows 1 to 15.
#pragma once

#include <string>
#include <vector>

#include "common/calc_file_layout.h"

namespace kx {

inline const std::string Dual_Relief_Signature = "KX51_RVV";
inline constexpr int Dual_Relief_Input_Decimals_Max = 42;
inline constexpr int Dual_Relief_Result_Decimals_Max = 170;
inline constexpr int Dual_Relief_Design_Rows = 15;  // data rows of GRD 1

// The lines from the first input to the operating mode; the gas block follows.
std::vector<File_Line> Dual_Relief_Lines();
// After the gas block: the design rows of GRD 1 and the block of match values.
std::vector<File_Line> Dual_Relief_After_Gas_Lines();
// The older layout "KX50_RVV".
std::vector<Calc_File_Layout> Dual_Relief_Older_Layouts();

}  // namespace kx
