// The diaphragm and rotary meter calculations, free of the screens: a meter picked by its
// size/type code from the meter table, the line's pressure, flow, temperature and gas, the
// compressibilities by the record's method, and the meter's rating restated to the line
// (rated_meters.h) solved for the inlet pressure, the differential or the flow. Solving for
// the inlet pressure repeats with the flowing compressibility at the new pressure until the
// pressure settles within 0.01 psi (at most 11 passes; one that does not is refused).
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The refusal of an inlet pressure whose passes do not settle.
inline constexpr const char* Unsettled_Inlet_Pressure =
    "The Inlet Pressure Calculation Did Not Converge - Double Check Data Values...";

// What a run worked out besides the results shown, for the report: the atmospheric pressure
// (psia), the compressibilities of the last pass and whether an out-of-range state was
// accepted.
struct Rated_Meter_Run : Calc_Outcome {
  float Atm_Pressure = 0;
  float Zb = 0, Zf = 1;
  std::int16_t Violation_Ignored = 0;
};

// The meter table row of the code a size/type list shows, for a meter of the type: -1 when
// the text names no displayed row of that type (a code typed that the list does not hold).
int Meter_Row_Of(const std::string& code, int picked_row, int meter_type);

// The controls of the diaphragm, rotary and turbine meter screens: DAT_LST 0 the meter
// size/type code, LST 0 the method (diaphragm: 2 Rockwell, 1 Sprague, 3 GRI/SWRI; rotary and
// turbine: 0), DAT 1 inlet pressure, 2 differential (diaphragm), 3 flow, 6 elevation (or
// atmospheric pressure), 7 flowing temperature, 8 and 9 entered base and flowing
// compressibilities; solve_for 1, 2 or 3. Results: DAT 100 the rated capacity adjustment
// factor; the turbine's DAT 102 the minimum flow at line conditions (with the flow unit), 103
// the rangeability (" : 1"), 104 the estimated differential in the unit of UNIT_LST 104.
namespace rated {
inline constexpr int Meter = 0;   // DAT_LST
inline constexpr int Method = 0;  // LST
inline constexpr int Inlet_Pressure = 1, Differential = 2, Flow = 3, Elevation = 6, Temperature = 7, Z_Base = 8,
                     Z_Flowing = 9, Capacity_Factor = 100, Min_Flow = 102, Rangeability = 103, Est_Differential = 104;
// LBL: the rated capacity adjustment factor's caption (the diaphragm meter's is LBL 1), the
// turbine's minimum flow, rangeability and estimated differential.
inline constexpr int Capacity_Factor_Label = 20, Diaphragm_Capacity_Factor_Label = 1, Min_Flow_Label = 2,
                     Rangeability_Label = 3, Est_Differential_Label = 4;
inline constexpr int Meter_Button = 10, Meter_Data_Button = 11;  // CMD, the "?" meter selection and "i" meter data
// FRM "Calculation Method...", "Meter Values...", "Calculated Values..."
inline constexpr int Method_Frame = 1, Meter_Frame = 2, Results_Frame = 4;
}  // namespace rated

// Diaphragm meter.
Rated_Meter_Run Run_Diaphragm(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
// Rotary meter: as the diaphragm meter without the differential; LST 0 holds code 0.
Rated_Meter_Run Run_Rotary(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);
// Turbine meter: as the rotary meter, its inputs checked at every pass (a solved inlet
// pressure below 0 psig stops the next), with its minimum flow, rangeability and estimated
// differential.
Rated_Meter_Run Run_Turbine(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
