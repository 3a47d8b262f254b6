// Report pieces the volume screens share: an input line (its text, a blank and its unit), the
// calculation status with the violation line, and the references block.
#pragma once

#include <string>

#include "report/engine/report.h"

namespace kx {

class Calc_Screen;

std::string Report_Value(const Calc_Screen& s, int dat);
// The notes heading and the opening notes the screen's report declares.
void Print_Volume_Status(Report_Run& run, const Calc_Screen& s);
// "References:" with the calculation method (GEOP M-1) and, when patm_method >= 0, the
// atmospheric-pressure and compressibility methods of the record.
void Print_Volume_References(Report_Run& run, int patm_method, int zf_method);
// A blank line, "Notes:" and the notes text.
void Print_Volume_Notes(Report_Run& run, const std::string& notes);

}  // namespace kx
