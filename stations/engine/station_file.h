// The station file of the regulator and relief-valve station ("rrs"): the current layout
// "KX54_RRS", written and read, and the older layouts, read only, as frame layouts over the
// screen's controls. The file also serves as the screen's last inputs ("CalcRegRlf.ini").
//
// Controls named: DAT 0..24 (inputs), DAT 800 (drawing file), UNIT_LST 0, 2, 3, 4, 6, 7, 9,
// 109, 131, DAT_LST 1, 25, 26 (pipe-flow equations, by code), DAT_LST 5, 8, 11 (regulator,
// relief valve, number of valves, by text), COMP 0..3 (supply, intermediate, stack, outlet
// piping), CK 1 (stack to the atmosphere), LST 0 (calculation style), CK 0 (include in the
// station MatchMaker) and the two design grids as plain tables counted whole (row 0 and
// column 0 their headings): GRD 0, 4 x 6, whose minimum and maximum cells (columns 1 and 2 of
// rows 1 to 3) are the match values, and GRD 1, 16 x 7, whose design factor and
// grade or rating cells (columns 2 and 3) and row data (the grade's or rating's strength or rating,
// psi) are stored for rows 1 to 15.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/calc_file_layout.h"

namespace kx {

inline const std::string Station_Signature = "KX54_RRS";
// Decimals: inputs 0..24 and results 100..147 are held; the file has always stored 145.
inline constexpr int Station_Input_Decimals_Max = 24;
inline constexpr int Station_Result_Decimals_Max = 147;
inline constexpr int Station_File_Result_Decimals_Max = 145;
inline constexpr int Station_Design_Rows = 15;  // data rows of GRD 1

// The row captions (column 0) of the design grids: GRD 0 rows 1 to 3, and the segment and
// item (columns 0 and 1) of GRD 1 rows 1 to 15.
const std::vector<std::string>& Limits_Row_Captions();
const std::vector<std::pair<std::string, std::string>>& Design_Rows();

// The lines from the first input to the calculation style; the gas block follows.
const std::vector<File_Line>& Station_Lines();
// After the gas block: the design rows of GRD 1 and the 18-line block of match values.
const std::vector<File_Line>& Station_After_Gas_Lines();
// The block of match values alone, as the station screens of other kinds write it too.
const std::vector<File_Line>& Match_Values_Block();

// The older layouts, newest first: "KX53_RRS", "KX52_RRS", "KX50_RRS", "KX43_RRS",
// "KX42_RRS", "KX41_RRS", "KX40_RRS". eq_code gives the code of an equation's short name
// (the names the layouts up to "KX52_RRS" store).
std::vector<Calc_File_Layout> Station_Older_Layouts(int (*eq_code)(const std::string& name));
const std::vector<std::string>& Station_Older_Signatures();

// A component line of the version-4 layouts: a pipe segment ("P...") as it is, a fitting
// ("F...") with a quantity of one; any other line is dropped ("").
std::string Version_4_Component(std::string line);

}  // namespace kx
