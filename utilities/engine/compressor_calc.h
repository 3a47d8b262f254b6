// The Compressor Values screen's calculation: the inputs read and checked in their order, the
// unknown solved by the chosen method, then the compression ratio, the fuel consumption and
// the outlet temperature.
#pragma once

#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// DAT 0 flow (QUS 0), 1 suction and 2 discharge pressure (PUS 1), 3 inlet temperature
// (TUS 3), 4 elevation (ZUS 4) or atmospheric pressure (PUS_ABS 4) by the method, 5
// efficiency (EUS 5), 6 power (POWER 6), 7 fuel rate (FUEL 7); LST 0 the method code (1 rule
// of thumb, 0 adiabatic, 3 polytropic); the quantity solved for is CALC 0, 1, 2, 5 or 6.
struct Compressor_Run : Calc_Outcome {
  float Atm_Pressure = 0;     // psia, for the report
  float Compressibility = 1;  // at suction conditions (refined when the suction pressure is solved)
};
Compressor_Run Run_Compressor(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

// The literature of the methods: the theoretic equations, the outlet temperature of a
// theoretic compression, and the rule of thumb (its outlet temperature too).
inline constexpr const char* Comp_Theoretic_Reference =
    "American Gas Association, GEOP Series, Compressor Station Operations, Book T-2.; Gas Processors Suppliers "
    "Association, Engineering Data Book, Third Edition, 1970.; Gulf Publishing Company, Compressor Selection And "
    "Sizing, Royce N. Brown, Second Edition, 1997.";
inline constexpr const char* Comp_Sizing_Reference =
    "Gulf Publishing Company, Compressor Selection And Sizing, Royce N. Brown, Second Edition, 1997.";
inline constexpr const char* Comp_Rule_Of_Thumb_Reference =
    "Gulf Publishing Company, Pipeline Rules Of Thumb Handbook, E. W. McAllister, Fourth Edition, 1998.";

// The unit a fuel consumption is shown in for a fuel-rate unit ("Cfh/kW" -> "Cfh").
std::string Fuel_Consumption_Unit(const std::string& fuel_rate_unit);

}  // namespace kx
