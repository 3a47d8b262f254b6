// Compressibility and atmospheric pressure by the method codes of the gas record, and the
// small shared formulas beside them.
//
// Compressibility result: Z (positive); 0 for the method "None - Entered" (code 11: the
// screen uses the value the user entered); a negative failure code otherwise. Callers treat
// any negative result as a failed calculation and go on with Z = 1.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/atmosphere.h"
#include "common/calc_outcome.h"
#include "gas/engine/nx19.h"

namespace kx {

class Held_Gas;

// ZF_Method_Code values.
enum ZF_Method_Code : std::int16_t {
  ZF_None = 0,
  ZF_AGA8_Detail = 1,
  ZF_AGA8_Gross1 = 2,
  ZF_AGA8_Gross2 = 3,
  ZF_NX19_Standard = 4,
  ZF_NX19_Analysis = 5,
  ZF_NX19_Methane_Gravity = 6,
  ZF_NX19_Heating_Value = 7,
  ZF_GPSA = 8,
  ZF_Constant = 9,
  ZF_GERG88 = 10,
  ZF_Entered = 11,
  ZF_GPA2172_Simple = 12,
  ZF_GPA2172_Rigorous = 13,
};

// The four NX-19 methods, whose base compressibility is taken as 1 and whose range is the state's.
inline bool Is_NX19_Method(int method) { return method >= ZF_NX19_Standard && method <= ZF_NX19_Heating_Value; }

// Dispatches to the method of the code.
//   pressure: absolute, psia; temperature: degrees Rankine (the base temperature with the
//   base pressure for the base compressibility).
//   specific_gravity: in and, for the NX-19 codes 4 to 7, out (the gravity of the gas file).
//   density: out, lbm/ft3, written by codes 1, 2, 3 and 10 only.
//   violation_ignored: set to 1 (never cleared) when the user accepts an out-of-range state.
//   check_limits: codes 1 and 10 check their ranges only when it is non-zero.
//   dialogue: the caller's; a method's range questions and the messages of a failure go
//   through it, so that a caller running the methods many times decides what the user sees.
float Calc_ZF(std::int16_t method, float pressure, float atmospheric_pressure, float base_pressure,
              float base_temperature, float& specific_gravity, float temperature, const std::string& gas_file,
              float& density, std::int16_t& violation_ignored, std::int16_t check_limits, Calc_Dialogue& dialogue);

// Calc_ZF's result with, for a failure of an NX-19 method whose range the state left, the value
// of the state outside it (None otherwise), for a run that sends the user to that field.
struct ZF_Result {
  float z = -1;
  NX19_Out_Of_Range outside = NX19_Out_Of_Range::None;
};
ZF_Result Calc_ZF_Result(std::int16_t method, float pressure, float atmospheric_pressure, float base_pressure,
                         float base_temperature, float& specific_gravity, float temperature,
                         const std::string& gas_file, float& density, std::int16_t& violation_ignored,
                         std::int16_t check_limits, Calc_Dialogue& dialogue);

// Calc_ZF of one method and gas file, for a run that asks for the compressibility at state after
// state (a vent's steps). The detail method's file is read once, when this is made, and its
// gas held (Held_Gas, which the speed of sound takes too); where the file does not read then,
// it is read at every call, as Calc_ZF reads it (and says so), and so are the other methods'
// files.
class ZF_Of_Gas {
 public:
  ZF_Of_Gas(std::int16_t method, const std::string& gas_file);
  float operator()(float pressure, float atmospheric_pressure, float base_pressure, float base_temperature,
                   float& specific_gravity, float temperature, float& density, std::int16_t& violation_ignored,
                   std::int16_t check_limits, Calc_Dialogue& dialogue) const;
  // The detail method's Z of the kept gas at a state, unchecked, where it is a compressibility
  // (positive, finite) and the call would have said nothing: what operator() gives there. False
  // otherwise, and for another method or a gas not kept.
  bool Quietly(float pressure, float temperature, float& z) const;

 private:
  std::int16_t method_;
  std::string gas_file_;
  std::shared_ptr<const Held_Gas> gas_;  // the detail method's, where its file read
};

// Calc_Patm, the atmospheric pressure of an elevation, is common/atmosphere.h's.

// GPSA: Z = 1 / (1 + 344400 P 10^(1.785 SG) / T^3.825); 1 at 100 psia or less or a negative
// temperature. Calc_ZF asks before using it above GPSA_Max_Pressure (psia).
inline constexpr float GPSA_Max_Pressure = 1500;
float Calc_Z_GPSA(float pressure, float specific_gravity, float temperature);
float Calc_Z_Unity(float pressure);

// log10 x; 9E+32 for x <= 0.
double Calc_Log10(double x);

// Speed of sound, ft/s, of an ideal gas: 223 (k T / (28.96256 SG))^0.5; 999999 for T <= 0.
float Calc_Sonic_Velocity(float k, float temperature, float specific_gravity);

}  // namespace kx
