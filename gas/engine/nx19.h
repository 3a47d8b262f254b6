// Compressibility by the four methods of the AGA NX-19 supercompressibility manual:
// standard (specific gravity), analysis (composition), heating value and methane/gravity.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"

namespace kx {

enum NX19_Mode : std::int16_t { NX19_Standard = 1, NX19_Analysis = 2, NX19_Heating_Value = 3, NX19_Methane_Gravity = 4 };

// Which value of the state lay outside the method's range when it said "Pressure Or
// Temperature Out Of Range..." (the pressure where both did), so that the run can send the
// user to it.
enum class NX19_Out_Of_Range { None, Pressure, Temperature };

// Z, or -1 after a message or a declined question; where the state lay outside the method's
// range, the value outside it (None after any other outcome).
struct NX19_Z {
  float z = -1;
  NX19_Out_Of_Range outside = NX19_Out_Of_Range::None;
};

// Z = 1 / Fpv^2 for a gauge pressure (psig) and a temperature (degrees Rankine), the gas taken
// from the named gas-property file (its specific gravity is handed back in
// specific_gravity). adjusted_pressure and adjusted_temperature receive Fp P and Ft T.
// The standard method asks before it accepts an out-of-range gas, and then sets violation to 1.
NX19_Z Calc_NX19(float pressure, float& specific_gravity, float temperature, const std::string& gas_file,
                 std::int16_t mode, float& adjusted_pressure, float& adjusted_temperature, std::int16_t& violation,
                 Calc_Dialogue& dialogue);

// Z from the reduced state pi = (Padj + 14.7) / 1000, tau = Tadj / 500; 0 when the state lies
// in none of the ranges of the method.
float NX19_Z_Of(float pi, float tau);

}  // namespace kx
