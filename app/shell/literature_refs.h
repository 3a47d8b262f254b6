// The published sources that reports cite for their methods and equations: each procedure
// turns a method or equation code into its citation text. Unknown codes give
// "No Reference Available.".
#pragma once

#include <string>

namespace kx {

std::string Patm_Method_Ref(int patm_method_code);
std::string ZF_Method_Ref(int zf_method_code);
std::string Pipe_Eq_Ref(int flow_eq_code);
std::string Reg_Eq_Ref(int reg_eq_code);
// The citation of a relief-valve equation code.
std::string Relief_Code_Ref(int rlf_eq_code);
// The citation of the equation of row `row` of the loaded relief-valve table. A row outside
// the table throws std::out_of_range, which the calling report's fault handling receives.
std::string Relief_Eq_Ref(int row);

}  // namespace kx
