// The plastic pipe design screen's calculation: six methods (US DOT 192.121 wall thickness or
// dimension ratio, Plastic Pipe Institute, API 15LE wall thickness or dimension ratio, ASME
// B31.8) solve one of outside diameter or dimension ratio, wall, strength and design pressure,
// then hold the result to the code's limits with a warning.
#pragma once

#include <string>

#include "common/calc_outcome.h"

namespace kx {

// The controls of Plastic Pipe Design: LST 0 the method; DAT_LST 0 a pipe code, an outside
// diameter (with UNIT_LST 0 and the pipe buttons CMD 14 and 15) or a dimension ratio; DAT 1 the
// wall; DAT 4 the strength (with its selection list CMD 104); DAT 5 the design pressure;
// DAT_LST 2 the temperature factor and DAT_LST 3 the method's second factor (design,
// environmental or service factor, or the B31.8 material type), each with its caption LBL of
// the same number. The pipe or ratio, the wall, the strength and the pressure are solved for.
namespace pdesign {
inline constexpr int Method = 0, Pipe = 0, Wall = 1, Temperature_Factor = 2, Design_Factor = 3, Strength = 4,
                     Pressure = 5, Select_Pipe = 14, Pipe_Info = 15, Select_Strength = 104;
// The frames (FRM) by their captions.
inline constexpr int Method_Frame = 0, Pipe_Frame = 1;
}  // namespace pdesign

// The method codes of the method list LST 0.
enum Plastic_Design_Method : int {
  PD_DOT_Wall = 0,
  PD_DOT_DR = 1,
  PD_PPI = 2,
  PD_API_Wall = 3,
  PD_API_DR = 4,
  PD_B318 = 5,
};
bool Plastic_Wall_Method(int method);  // 0, 3 and 5: an outside diameter with a wall

// The text a method's checks refuse a value with: dat 0 the outside diameter or dimension
// ratio, 1 the wall, 4 the strength, 5 the design pressure; "" for another field.
std::string Plastic_Design_Refusal(int method, int dat);

// LST 0 the method; DAT_LST 0 a pipe code, an outside diameter (UNIT_LST 0) or a dimension
// ratio; DAT 1 the wall; DAT 4 the strength (UNIT_LST 4); DAT 5 the design pressure
// (UNIT_LST 5); DAT_LST 2 and 3 the factors (DAT_LST 3's code the B31.8 material type);
// solve_for 0, 1, 4 or 5. The US DOT limits hold only with `dot_limits` (regulatory code 1
// after start-up); the limit warnings go through the dialogue.
Calc_Outcome Run_Plastic_Design(const Calc_Snapshot& in, bool dot_limits, Calc_Dialogue& dialogue);

}  // namespace kx
