// The physical properties screen's calculation on a snapshot: a composition of 24 components
// in mole percent (DAT 0 to 23, labels LBL 0 to 23) turned into the heating value (DAT 100,
// UNIT_LST 100, by the method of LST 0), viscosity (DAT 101, UNIT_LST 101), specific gravity
// (DAT 102) and specific heat ratio (DAT 103) at the base conditions of the gas record. CK 0
// to 3 keep a value entered by hand; CK 4 turns the gravity and heating value into real-gas
// values. And the adjustment of a composition to a total of 100 %.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/calc_outcome.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The controls named as above: the components DAT First_Component to First_Component + 23,
// the results DAT Heating_Value to Heat_Ratio, each kept as entered while its check CK
// (value - Heating_Value) is ticked.
namespace gprop {
inline constexpr int First_Component = 0, Component_Count = 24;
inline constexpr int Heating_Value = 100, Viscosity = 101, Gravity = 102, Heat_Ratio = 103;
inline constexpr int Total = 104;         // the composition's total, shown beside it
inline constexpr int Heating_Method = 0;  // LST
inline constexpr int Keep_Heating_Value = 0, Keep_Viscosity = 1, Keep_Gravity = 2, Keep_Heat_Ratio = 3,
                     Real_Gas = 4;  // CK
inline constexpr int Heating_Method_Label = 29;  // the method list's caption (LBL)
// FRM "Enter Gas Composition (%)..." (with the method) and "Property Values..." (the results).
inline constexpr int Composition_Frame = 0, Property_Frame = 1;
}  // namespace gprop

struct Gas_Prop_Run : Calc_Outcome {
  // Of the gas and of air at base conditions, kept for the report.
  float Gas_Z = 1, Air_Z = 1;
  std::int16_t Violation_Ignored = 0;
};

// Writes the screen's composition where the compressibility methods read it and gives that
// file's name and whether it was written (the real-gas calculation asks for it before the
// base compressibility). A file not written would leave the methods an older composition:
// the calculation stops with the write error.
struct Gas_Prop_Temp_File {
  std::string path;
  bool written = false;
};
using Gas_Prop_Temp_Writer = std::function<Gas_Prop_Temp_File()>;

Gas_Prop_Run Run_Gas_Prop(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue,
                          const Gas_Prop_Temp_Writer& write_temp_file);

// The ideal gross heating value, Btu/ft3 at the base conditions, by HV_Method_Code; nullopt
// for a code without a method.
std::optional<float> Heating_Value_By_Method(int code, float base_pressure, float base_temperature,
                                             const float x[24]);

// The composition texts adjusted to a total of 100 (each non-empty one scaled by its share),
// after the user agreed; nullopt when nothing changes. Decimals: those of the composition.
std::optional<std::array<std::string, 24>> Force_Composition_Total(const std::array<std::string, 24>& texts,
                                                                   int decimals, Calc_Dialogue& dialogue);

}  // namespace kx
