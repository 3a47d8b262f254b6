// The Compressor Values screen's calculation: the inputs read and checked in their order, the
// unknown solved by the chosen method, then the compression ratio, the fuel consumption and
// the outlet temperature.
#pragma once

#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"
#include "utilities/engine/utility_frames.h"

namespace kx {

// The controls of Compressor Values: LST 0 the method (captioned by LBL 20); DAT 0 the flow
// rate, DAT 1 the suction and DAT 2 the discharge pressure (in the unit of UNIT_LST 1), DAT 3
// the inlet temperature, DAT 4 the elevation or the atmospheric pressure, DAT 5 the efficiency,
// DAT 6 the power, DAT 7 the fuel rate; DAT 11 to 13 constants no method uses, kept in the
// file; results DAT 100 the compression ratio, DAT 101 the fuel consumption, DAT 102 the
// outlet temperature. The flow, the pressures, the efficiency and the power are solved for.
namespace comp_duty {
using namespace duty_frames;
inline constexpr int Method = 0, Method_Label = 20;
inline constexpr int Flow = 0, Suction = 1, Discharge = 2, Temperature = 3, Elevation = 4, Efficiency = 5, Power = 6,
                     Fuel_Rate = 7, First_Kept = 11, Last_Kept = 13, Ratio = 100, Fuel_Consumption = 101,
                     Outlet_Temperature = 102;
}  // namespace comp_duty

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
