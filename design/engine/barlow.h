// The Barlow relation between the internal pressure of a pipe and the hoop stress in its
// wall, P = 2 S t F / D, solved for any one of its four quantities. Shared by the hoop stress
// screen, the steel pipe design screen and the station design calculations.
#pragma once

#include <string>

namespace kx {

// Solves the quantity the key names ("D", "T", "S" or "P", exact case) and writes it back;
// the other arguments are only read. Any other key changes nothing. D and t share one length
// unit, S and P one pressure unit; F is a design factor (1 for none). The arithmetic is in
// double; a division by zero, an overflow or any result that is no finite number throws
// Calc_Fault before anything is stored, so the solved argument keeps its value.
void Solve_Barlow(const std::string& key, float& D, float& t, float& S, float& P, float& F);

}  // namespace kx
