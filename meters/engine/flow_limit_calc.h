// The flow-limiting device calculation, free of the screen: a critical orifice or sonic nozzle
// sized for a flow, or the flow a bore passes, with the actual flow, the pressure drop and the
// thickest plate a critical orifice may have.
#pragma once

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The controls of the flow-limiting device screen: LST 0 the device code (1 critical orifice,
// 0 sonic nozzle); DAT 0 bore (UNIT_LST 0), 1 flow at base conditions, 2 static pressure, 3
// elevation or atmospheric pressure, 4 flowing temperature, 5 / 6 entered flowing / base
// compressibility. Results: DAT 100 the pressure drop (in the static pressure's unit), 101 the
// actual flow (the flow's unit), 102 the plate thickness (the bore's unit). solve_for: 0 the
// bore, 1 the flow.
namespace lmt {
inline constexpr int Bore = 0, Flow = 1, Pressure = 2, Elevation = 3, Temperature = 4, Z_Flowing = 5, Z_Base = 6,
                     Pressure_Drop = 100, Actual_Flow = 101, Plate_Thickness = 102;
inline constexpr int Device = 0;  // LST
inline constexpr int Actual_Flow_Label = 0, Pressure_Drop_Label = 21;  // LBL
// FRM "Device Type...", "Device Data && Flow Conditions...", "Calculated Values..."
inline constexpr int Device_Frame = 0, Data_Frame = 1, Results_Frame = 2;
}  // namespace lmt

struct Flow_Limit_Run : Calc_Outcome {
  float Atm_Pressure = 0;  // psia
  float Zb = 1, Zf = 1;
  bool Violation = false;  // a compressibility range accepted at its question
};

// The compressibility messages come from the meter equations' shared calls, through the
// dialogue.
Flow_Limit_Run Run_Flow_Limit(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
