// Two states of one quantity of gas by the real-gas law: P V / (Z T) is the same in both.
// Pressures absolute psia, temperatures degrees Rankine, volumes cubic feet.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_outcome.h"

namespace kx {

struct PVT_State {
  float P1 = 0, T1 = 0, P2 = 0, T2 = 0;
  double V1 = 0, V2 = 0;
};

struct PVT_Gas {
  float base_pressure = 0, base_temperature = 0;
  std::int16_t zf_method = 0;
  float specific_gravity = 0;
  std::string gas_file;
  float atm_pressure1 = 0, atm_pressure2 = 0;
};

struct PVT_Result {
  bool solved = false;  // false: the compressibility method is not supported (said already)
  // A solved temperature at which the compressibility method gives no value (it faulted
  // there): no state of the gas is known, and `solved` is false.
  bool temperature_beyond_method = false;
  float base_volume = 0;
  float Z1 = 1, Z2 = 1, Zb = 1;
};

// Solves the unknown ("P1", "Q1", "T1", "P2", "Q2", "T2") of `state` in place; an unknown
// whose condition fails (a zero divisor) becomes 9999999. Compressibility failures are told
// through the dialogue and count as 1.0; a method that gives no compressibility (0) ends the
// calculation with its message.
PVT_Result Calc_PVT(const std::string& unknown, PVT_State& state, const PVT_Gas& gas,
                    std::int16_t& violation_ignored, Calc_Dialogue& dialogue);

}  // namespace kx
