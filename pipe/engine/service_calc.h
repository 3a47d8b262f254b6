// The Service Line Sizing calculation: a service line from the main to the meter set (tap,
// excess-flow valve, fittings and components, service pipe, riser) solved for the supply
// pressure, the service pipe's size or length, the load or the termination pressure, then
// checked against its excess-flow valve: trip points and by-pass rate from the valve's curve,
// reset time, the flow a complete break at the meter end would draw, and the longest line the
// valve protects.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// What the report prints besides the shown results.
struct Service_Run : Calc_Outcome {
  // The atmospheric pressures at the two ends (psia) the calculation used.
  float Supply_Patm = 0, Term_Patm = 0;
  float Compressibility = 1;
  float Velocity_Limit = 0;  // ft/s
};

// solve_for: 1 supply pressure, 7 service pipe diameter, 8 length, 11 load, 12 termination
// pressure; solve_for_2 9 calculates the maximum velocity into DAT 9. DAT_LST 0, 4 and 14 the
// tap, valve and riser codes (empty: none), DAT_LST 6 the equation (by code), DAT_LST 7 the
// service pipe (a pipe code or a typed inside diameter), DAT_LST 10 the sizing group (by
// code), CK 0 composite sizes, COMP 0 the component lines. A valve's curve is read from
// curve_folder + its curve name + ".efv".
Service_Run Run_Service(const Calc_Snapshot& in, const Gas_Record& gas, const std::string& curve_folder,
                        Calc_Dialogue& dialogue);

}  // namespace kx
