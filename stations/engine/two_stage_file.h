// The station file of the two-stage regulator and relief-valve station ("rr2"): the current
// layout "KX52_RRS2", written and read, and the older layouts "KX51_RRS2", "KX50_RRS2" and
// "KX42_RR2", read only, as frame layouts over the screen's controls. The file is also the
// screen's last inputs ("CalcRegRlf2Cut.ini").
//
// Decimals: inputs 0..40 and three ranges of results, 100..123 (first stage), 200..223
// (second stage) and 300..322 (outlet and compliance); the header gives the four bounds from
// the outlet's down to the inputs', the counts from the inputs' up.
//
// Controls named: DAT 0 to 7, 9, 10, 13, 15, 18, 19, 21 to 29, 40 (numbers; DAT 5 the previous
// review date, quoted), DAT 31 to 38 (texts, quoted), UNIT_LST 0, 2, 3, 4, 6, 9, 15, 18, 23 and
// 102, 111, 211 (whole lines), DAT_LST 1, 12, 16, 39 (pipe-flow equations, by code), DAT_LST 5,
// 8, 11, 14, 17, 20 (devices and valve counts, by text), DAT_LST 30 (the calculation style, by
// the text of its entry), COMP 0 to 6 (supply 1, intermediate 1, stack 1, supply 2,
// intermediate 2, stack 2, outlet), CK 0 and 1 (the stacks to the atmosphere), OPT 0 and 2
// (each regulator "Normal Controlling", "True", or failed wide-open), TB 0, TB 1 and TB_CUT
// (the pages shown). No results, design rows or match values.
#pragma once

#include <string>
#include <vector>

#include "common/calc_file_layout.h"

namespace kx {

inline const std::string Two_Stage_Signature = "KX52_RRS2";
inline constexpr int Two_Stage_Input_Decimals_Max = 40;
inline constexpr int Two_Stage_Result_Decimals_Max = 322;
// The upper indices of the first and second stages' result ranges.
inline const std::vector<int> Two_Stage_Range_Maxes = {123, 223};

// The lines from the first input to the pages shown; the gas block and the notes follow.
std::vector<File_Line> Two_Stage_Lines();
// The older layouts, newest first. eq_code gives the code of an equation's short name, which
// "KX50_RRS2" and "KX42_RR2" store.
std::vector<Calc_File_Layout> Two_Stage_Older_Layouts(int (*eq_code)(const std::string& name));

// "KX42_RR2"'s style line: Failed Double (1) for a line beginning "DOUBLE" in any letter case,
// else Failed Single (0).
int Version_4_Two_Stage_Style(const std::string& line);

}  // namespace kx
