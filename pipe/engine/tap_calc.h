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

// A run's outcome and what the report prints besides the shown results.
struct Tap_Run : Calc_Outcome {
  float Atm_Pressure = 0;      // psia
  float Compressibility = 1;   // at the main's pressure
  std::int16_t Violation_Ignored = 0;
};

// The calculation on a snapshot of the screen: DAT 0 to 6 tap diameter, flow, line pressure,
// pressure drop (in the line pressure's unit), elevation (or atmospheric pressure), flowing
// temperature and shape factor; LST 1 the equivalent pipe's equation (by code), LST 2 its
// size/type code; UNIT_LST 101 and 102 the velocity and length units. solve_for 0, 1, 3 or 6
// (any other solves nothing and needs all four).
Tap_Run Run_Tap(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
