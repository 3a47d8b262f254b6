// The cone meter calculation, free of the screen: reads the meter run from a snapshot of the
// screen, checks it in order, solves the cone equation and returns the solved quantity, the
// tube and throat velocities and the detail text.
#pragma once

#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "meters/engine/meter_support.h"

namespace kx {

// The controls of the cone meter screen: DAT_LST 0 tube size (UNIT_LST 0); DAT 0 meter
// coefficient, 1 cone diameter, 2 differential, 3 flow, 4 static pressure, 5 elevation or
// atmospheric pressure, 6 flowing temperature, 7 / 8 entered base / flowing compressibility,
// 9 / 10 cone / tube reference temperatures (UNIT_LST 9), 11 / 12 cone / tube expansion
// coefficients (UNIT_LST 11), 13 meter factor; LST 0 the method. Results: DAT 101 tube
// velocity, 102 the detail text, 103 throat velocity (UNIT_LST 101). solve_for: 1 cone
// diameter, 2 differential, 3 flow. The tube size, method, tube velocity, detail and frames
// are the differential meters' (dp_meter).
namespace cone {
using namespace dp_meter;
inline constexpr int Coefficient = 0, Cone_Diameter = 1, Differential = 2, Flow = 3, Pressure = 4, Elevation = 5,
                     Temperature = 6, Z_Base = 7, Z_Flowing = 8, Cone_Ref_Temp = 9, Tube_Ref_Temp = 10,
                     Cone_Expansion = 11, Tube_Expansion = 12, Meter_Factor = 13, Throat_Velocity = 103;
inline constexpr int Coefficient_Label = 14, Throat_Velocity_Label = 1, Detail_Label = 22;  // LBL
// CMD, the pipe selection "?" and pipe data "i" beside the tube size; the "?" beside each
// expansion factor that picks a thermal expansion coefficient.
inline constexpr int Pipe_Button = 114, Pipe_Data_Button = 115, Cone_Expansion_Button = 111,
                     Tube_Expansion_Button = 112;
}  // namespace cone

struct Cone_Run : Calc_Outcome {
  float Atm_Pressure = 0;    // psia
  float Zb = 1, Zf = 1;
  float Velocity_Limit = 0;  // ft/s
  bool Violation = false;    // a value outside a method's range was accepted
};

// The equation's questions and messages come through the Messenger; the range warning after a
// solved cone through the dialogue. An equation that stops early (its question declined, the
// compressibility method not supported, the differential not settled, no cone found) has
// shown its message and the run shows no results.
Cone_Run Run_Cone(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
