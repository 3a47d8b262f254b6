// The meter calibration calculation (after AGA Report No. 7): the flow rate, pressure and
// density at which a meter is to be tested so that its Reynolds number matches service, by
// equal actual flow rate (the test gas keeps the density-to-viscosity ratio) or by equal
// density (the test flow follows from the viscosity ratio). The test pressure is searched on
// the test gas's ideal density.
#pragma once

#include <span>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The 25 capital X the test pressure shows when no pressure reaches the test density.
inline const std::string Meter_Cal_No_Pressure = "XXXXXXXXXXXXXXXXXXXXXXXXX";
// The note beside them.
inline const std::string Meter_Cal_Unreachable_Note =
    "No Test Pressure Up To 10000 Psia Gives The Required Test Density...";

// The first pressure on a 0.01 psi grid (searched in steps of 1, 0.1 and 0.01 psi) at which
// the ideal density of the composition at tc (degrees Rankine) exceeds rho_c (lbm/ft3); 0
// when none up to 10000 psia does.
float Test_Pressure_Search(float rho_c, float tc, std::span<const float> composition);

// The matching: method 0 sets rho_c = mu_c rho_f / mu_f; method 1 sets qc = qf mu_c / mu_f.
// pc: the searched test pressure (psia), 0 when there is no test gas file, it cannot be read,
// or no pressure reaches rho_c. A zero flow viscosity is a calculation fault.
void Eq_AGA7_MeterCal(int method, double qf, float pf, float tf, float rho_f, float mu_f, const std::string& flow_file,
                      double& qc, float& pc, float tc, float& rho_c, float mu_c, const std::string& test_file);

// The controls of the meter calibration screen. At flow conditions: DAT 0 flow rate (actual),
// 1 pressure, 2 temperature, 3 density, 4 viscosity, 10 elevation or atmospheric pressure, LST
// 1 the gas properties file. At calibration test conditions: DAT 5 flow rate (actual, in
// UNIT_LST 0), 6 pressure, 7 temperature, 8 density, 9 viscosity, 11 elevation or atmospheric
// pressure, LST 2 the gas properties file. LST 0 the matching method; LBL 130 the note beside
// a test pressure that no pressure reaches. The frames (FRM): 0 the values at flow conditions,
// 1 the matching method, 2 the values at calibration test conditions.
namespace mcal {
inline constexpr int Flow = 0, Pressure = 1, Temperature = 2, Density = 3, Viscosity = 4, Test_Flow = 5,
                     Test_Pressure = 6, Test_Temperature = 7, Test_Density = 8, Test_Viscosity = 9, Elevation = 10,
                     Test_Elevation = 11;
inline constexpr int Method = 0, Flow_Gas = 1, Test_Gas = 2;            // LST
inline constexpr int Test_Pressure_Note = 130;                          // LBL
inline constexpr int Flow_Gas_Label = 110, Test_Gas_Label = 120;        // LBL, the gas files' captions
inline constexpr int Flow_Frame = 0, Method_Frame = 1, Test_Frame = 2;  // FRM
}  // namespace mcal

struct Meter_Cal_Run : Calc_Outcome {
  float Flow_Atm_Pressure = 0, Test_Atm_Pressure = 0, Z = 1;
  std::int16_t Violation_Ignored = 0;
};

Meter_Cal_Run Run_MeterCal(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue);

}  // namespace kx
