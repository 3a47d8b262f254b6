// Energy conversions: the heat held by a quantity of one fuel, expressed as a quantity of
// another fuel holding the same heat.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "utilities/engine/utility_frames.h"

namespace kx {

// The controls of Energy Conversions: DAT 0 the known quantity, LST 0 its unit, LST 2 its fuel;
// DAT 100 the converted quantity, LST 1 its unit, LST 3 its fuel. Each fuel refills its unit
// list.
namespace energy_conv {
using namespace conversion_frames;
inline constexpr int Known_Quantity = 0, Converted_Quantity = 100;
inline constexpr int Known_Unit = 0, Converted_Unit = 1, Known_Fuel = 2, Converted_Fuel = 3;
inline constexpr int Known_Quantity_Label = 0, Converted_Quantity_Label = 1, Known_Unit_Label = 10,
                     Converted_Unit_Label = 11, Known_Fuel_Label = 12, Converted_Fuel_Label = 13;
}  // namespace energy_conv

struct Fuel {
  std::string_view name;        // as the fuel list shows it
  std::string_view unit_class;  // "WTUS", "VOLUS" or "ENERGY"
  double btu_per_unit;          // Btu per base unit of the class (lbf, cf, Btu)
  double btu_per_chord;         // the wood fuels' extra "Chord" unit; 0 for the others
};

// The 30 fuels in the order of the fuel list.
std::span<const Fuel> Fuel_Table();
// The fuel of a list text, compared in upper case; nullptr for a text not in the table.
const Fuel* Find_Fuel(std::string_view fuel_text);

// Btu in one unit of a fuel: the fixed figure for a wood fuel's "Chord", otherwise the Btu
// per base unit times the unit's factor, held as a single. 0 for a fuel not in the table.
float Get_Fact(std::string_view fuel_text, std::string_view unit_text);

// A converted value's text: with its decimals (Result_Value_Text), or, past the digits a field
// shows, in the general number form with its exponent ("8.712E+16"): a converter converts any
// value the Single range holds.
std::string Converted_Value_Text(double value, int decimals);

// The converted quantity's text: " N/A" when the converted fuel holds no heat (none chosen),
// else quantity x (Btu per known unit) / (Btu per converted unit) (Converted_Value_Text). A
// quantity or a converted quantity beyond the Single range is a calculation fault.
std::string Convert_Energy(double quantity, std::string_view known_fuel, std::string_view known_unit,
                           std::string_view converted_fuel, std::string_view converted_unit, int decimals);

}  // namespace kx
