// The ultrasonic meter calculation, free of the screen: the meter bore, the line pressure,
// the flow and the gas velocity in the meter, one solved from the other three at the flowing
// temperature and compressibility. Solving for the pressure repeats with the flowing
// compressibility at the new pressure until it settles within 0.01 psi (at most 11 passes).
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "meters/engine/rated_meter_calc.h"

namespace kx {

// The controls of the ultrasonic meter screen: DAT_LST 20 the meter, DAT_LST 0 the inside
// diameter (a pipe code or a number), DAT 7 pressure, 4 flow (actual with CK 0), 11 velocity,
// 12 elevation (or atmospheric pressure), 13 flowing temperature, 14 and 15 the entered base
// and flowing compressibilities; LST 0 the method, CK 0 "Actual". solve_for is the field solved: 7, 4, 11 or
// 0.
namespace usm {
inline constexpr int Diameter = 0, Flow = 4, Pressure = 7, Velocity = 11, Elevation = 12, Temperature = 13,
                     Z_Base = 14, Z_Flowing = 15, Meter = 20;
inline constexpr int Method = 0;  // LST
inline constexpr int Actual = 0;  // CK, the flow rate taken at flowing conditions
inline constexpr int Meter_Label = 0, Temperature_Label = 7;  // LBL
// CMD, the meter selection "?" and meter data "i" beside the meter, the pipe selection "?" and
// pipe data "i" beside the inside diameter.
inline constexpr int Meter_Button = 13, Meter_Data_Button = 12, Pipe_Button = 10, Pipe_Data_Button = 11;
inline constexpr int Meter_Frame = 0, Method_Frame = 1;  // FRM "Meter Data...", "Calculation Method..."
}  // namespace usm

Rated_Meter_Run Run_UltraSonic(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
