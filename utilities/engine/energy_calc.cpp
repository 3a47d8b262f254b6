/*
 * Turns a quantity of one fuel into the quantity of another holding the same heat, with Btu as the
 * common measure. Convert_Energy takes the Btu per unit of both sides from Get_Fact, which finds
 * the fuel by name in a constant table and scales its figure to the unit. The quotient becomes
 * text in Converted_Value_Text. Nothing is kept between calls.
 */
#include "utilities/engine/energy_calc.h"

#include <array>
#include <cmath>

#include "common/calc_outcome.h"
#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

// Only the two wood rows at the end carry a chord figure; the 0 elsewhere sends Get_Fact to the
// unit factor.
constexpr std::array<Fuel, 30> Fuels{{
    {"Bagasse", "WTUS", 8500, 0},
    {"Butane - Gas", "VOLUS", 3241, 0},
    {"Butane - Liquid", "VOLUS", 763141, 0},
    {"Charcoal", "WTUS", 11000, 0},
    {"Coal - Anthracite", "WTUS", 13000, 0},
    {"Coal - Bituminous A", "WTUS", 13000, 0},
    {"Coal - Bituminous C", "WTUS", 10000, 0},
    {"Coal - Lignite", "WTUS", 6900, 0},
    {"Electricity", "ENERGY", 1, 0},
    {"Diesel Fuel - 35 API", "VOLUS", 1035901, 0},
    {"Fuel Oil - 1", "VOLUS", 1003772, 0},
    {"Fuel Oil - 2", "VOLUS", 1037770, 0},
    {"Fuel Oil - 6", "VOLUS", 1101937, 0},
    {"Gasoline - 60 API", "VOLUS", 964847, 0},
    {"Generic Energy", "ENERGY", 1, 0},
    {"Kerosene - 42 API", "VOLUS", 1009723, 0},
    {"Methane", "VOLUS", 1006, 0},
    {"Natural Gas - 800 Btu/cf", "VOLUS", 800, 0},
    {"Natural Gas - 1000 Btu/cf", "VOLUS", 1000, 0},
    {"Natural Gas - 1200 Btu/cf", "VOLUS", 1200, 0},
    {"Peat", "WTUS", 9000, 0},
    {"Propane - Gas", "VOLUS", 2507, 0},
    {"Propane - Liquid", "VOLUS", 685789, 0},
    {"Propane/Air - 40/60", "VOLUS", 1003, 0},
    {"Propane/Air - 50/50", "VOLUS", 1254, 0},
    {"Propane/Air - 60/40", "VOLUS", 1504, 0},
    {"Sawdust - Pine", "WTUS", 9000, 0},
    {"Wood - Hogged", "WTUS", 9000, 0},
    {"Wood - Oak (12% moisture)", "WTUS", 15000, 22800000},
    {"Wood - Yellow Pine (12%)", "WTUS", 13000, 22000000},
}};

}  // namespace

std::span<const Fuel> Fuel_Table() { return Fuels; }

std::string Converted_Value_Text(double value, int decimals) {
  std::string text = Result_Value_Text(value, decimals);
  // A conversion has no search bound or marker to mistake: one past the digits a field shows
  // (2E+12 acres in square feet) is written with its exponent.
  if (Unusable_Result_Text(text) && std::isfinite(value)) text = General_Number_Text(value);
  // An infinite or NaN value keeps the text Result_Value_Text gave it.
  return text;
}

// The pointer leads into the constant table, so it stays valid and is not the caller's to free.
const Fuel* Find_Fuel(std::string_view fuel_text) {
  const std::string upper = Upper_Case(fuel_text);
  for (const Fuel& fuel : Fuels)
    if (Upper_Case(fuel.name) == upper) return &fuel;
  return nullptr;
}

float Get_Fact(std::string_view fuel_text, std::string_view unit_text) {
  const Fuel* fuel = Find_Fuel(fuel_text);
  if (!fuel) return 0;
  // "Chord" is matched in exact case, unlike the fuel name.
  if (fuel->btu_per_chord > 0 && unit_text == "Chord") return static_cast<float>(fuel->btu_per_chord);
  return static_cast<float>(fuel->btu_per_unit * Get_Unit_Factor(fuel->unit_class, unit_text, 0));
}

std::string Convert_Energy(double quantity, std::string_view known_fuel, std::string_view known_unit,
                           std::string_view converted_fuel, std::string_view converted_unit, int decimals) {
  // 10 cf of methane hold 10 x 1006 = 10060 Btu, which is 10.06 cf of 1000 Btu/cf natural gas. An
  // unknown source fuel gives no heat and so a result of 0, not " N/A".
  const double heat = Single_Range(quantity) * Get_Fact(known_fuel, known_unit);
  const float per_unit = Get_Fact(converted_fuel, converted_unit);
  if (per_unit == 0) return " N/A";
  // Only the quotient is held to the Single range; the heat before it may be larger.
  return Converted_Value_Text(Single_Range(heat / per_unit), decimals);
}

}  // namespace kx
