// The Pipe Tap calculation: the gas flow through a tap drilled into a main, from the line
// pressure, the pressure drop across the tap, the flowing temperature and the tap's shape
// factor. Any one of tap diameter, flow, pressure drop and shape factor is solved from the
// others; every run also gives the flow mode, the velocity in the tap bore and the length of
// an equivalent pipe of a chosen size and equation.
#pragma once

#include <cstdint>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The controls of the Pipe Tap screen: DAT 0 the tap diameter, 1 the flow rate, 2 the line
// pressure, 3 the pressure drop (in the line pressure's unit list), 4 the elevation (or the
// atmospheric pressure entered), 5 the flowing temperature, 6 the shape factor, each with its
// unit list of the same number; results DAT 100 the flow mode, 101 the tap velocity, 102 the
// equivalent pipe's length (unit lists 101 and 102). LST 1 the equivalent pipe's equation
// (under LBL 0), LST 2 its size/type (under LBL 7); LBL 3 the length's caption. FRM 0 the tap
// data, 1 the calculated values, 2 the equivalent pipe. solve_for is 0, 1, 3 or 6, the
// field's number.
namespace tap {
inline constexpr int Diameter = 0, Flow = 1, Line_Pressure = 2, Pressure_Drop = 3, Elevation = 4, Temperature = 5,
                     Shape_Factor = 6, Flow_Mode = 100, Velocity = 101, Pipe_Length = 102;
inline constexpr int Equation = 1, Pipe_Size = 2;  // LST
inline constexpr int Equation_Label = 0, Pipe_Length_Label = 3, Pipe_Size_Label = 7;
inline constexpr int Tap_Frame = 0, Results_Frame = 1, Pipe_Frame = 2;
// The Clear command (CMD 8), which the screen runs its own way.
inline constexpr int Clear_Command = 8;
}  // namespace tap

// A run's outcome and what the report prints besides the shown results.
struct Tap_Run : Calc_Outcome {
  float Atm_Pressure = 0;      // psia
  float Compressibility = 1;   // at the main's pressure
  std::int16_t Violation_Ignored = 0;
};

// The calculation on a snapshot of the screen (its controls: namespace tap); the equation by
// its code. Any other solve_for solves nothing and needs all four.
Tap_Run Run_Tap(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
