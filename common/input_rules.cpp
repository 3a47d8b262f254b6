/*
 * Decides whether an entered or solved value is physically possible. A unit text is first traced
 * to its unit class by searching the keyword lists, the class then gives a Value_Kind, and
 * Physical_Value applies that kind's limits after converting the value to the unit the limit is
 * stated in. The functions keep no state of their own.
 */
#include "common/input_rules.h"

#include <cmath>

#include "common/ascii_case.h"
#include "common/atmosphere.h"
#include "common/lists.h"
#include "common/units.h"

namespace kx {

Value_Kind Kind_Of_Unit_Class(std::string_view keyword) {
  if (keyword == "PUS" || keyword == "PUS_ABS") return Value_Kind::Pressure;
  if (keyword == "TUS") return Value_Kind::Temperature;
  if (keyword == "EUS") return Value_Kind::Fraction;
  if (keyword == "ZUS") return Value_Kind::Elevation;
  if (keyword == "XUS") return Value_Kind::Expansion;
  if (keyword == "JTUS") return Value_Kind::Joule_Thomson;
  // Flows, sizes, lengths, areas, volumes, times, speeds and the properties of matter have
  // no meaning below zero.
  for (std::string_view c : {"QUS", "DUS", "RUS", "LUS", "LUS_EX", "AUS", "AUS_LG", "VOLUS", "TIMESUS", "TIMEUS",
                             "VELUS", "DENSITY", "DENSITY_WT", "VUS", "HVUS", "PERMUS", "THERM_COND", "FUEL"})
    if (keyword == c) return Value_Kind::Not_Negative;
  return Value_Kind::Any;
}

std::string Unit_Class_Of(const std::vector<std::string>& keywords, std::string_view unit) {
  if (unit.empty()) return "";
  for (const std::string& joined : keywords)
    for (size_t at = 0; at <= joined.size();) {
      // Without a further "+" the keyword runs to the end of the text, and the step past it ends
      // the loop: "PUS+PUS_ABS" is cut at 3 and at 11, then stops at 12.
      const size_t plus = std::min(joined.find('+', at), joined.size());
      const std::string keyword = joined.substr(at, plus - at);
      at = plus + 1;
      if (keyword.empty()) continue;
      Engine_List entries;
      Fill_Unit_List(entries, keyword, true);
      for (const List_Entry& e : entries.Entries())
        if (e.text == unit) return keyword;
    }
  return "";
}

bool Physical_Value(const Typed_Value& v) {
  if (!std::isfinite(v.value)) return false;
  // Zero passes this magnitude test and is left to its kind's own rule, while a typed 1e-13 is
  // refused.
  if (v.kind != Value_Kind::By_Unit && v.typed) {
    const double size = std::fabs(v.value);
    if (size > Largest_Input_Magnitude * (1 + 1e-9) || (size != 0 && size < Smallest_Input_Magnitude)) return false;
  }
  switch (v.kind) {
    case Value_Kind::Pressure: {
      // With an atmosphere of 14.696, a gauge value of -14 Psi leaves 0.696 absolute and passes;
      // -15 falls below zero and is refused.
      const double absolute = Absolute_Pressure(v.value * Get_Unit_Factor("PUS", v.unit), v.unit, v.atmosphere);
      return Absolute_Pressure_Above_Zero(absolute) && absolute <= Highest_Gas_Pressure_Psia * (1 + 1e-6);
    }
    case Value_Kind::Temperature: {
      if (v.unit.empty()) return true;
      // Clearing bit 0x20 turns an ASCII small letter into its capital, so "c" and "Celsius" both
      // give 'C'.
      const char scale = static_cast<char>(v.unit[0] & ~0x20);
      if (scale != 'F' && scale != 'C' && scale != 'K' && scale != 'R') return true;
      const double rankine = Convert_Temp(v.unit, "R", static_cast<float>(v.value));
      // Without a gas method only absolute zero bounds the value; with one the range is 257.4 to
      // 1211.4 R.
      if (!v.gas_method) return rankine >= -1e-3;  // absolute zero as the Single scales give it
      return Gas_Temperature_Within_Methods(rankine);
    }
    case Value_Kind::Fraction: {
      const double fraction = v.value * (v.unit.empty() ? 1.0 : static_cast<double>(Get_Unit_Factor("EUS", v.unit)));
      return Fraction_Within_Unity(fraction);
    }
    case Value_Kind::Positive: return v.value > 0;
    case Value_Kind::Strength: {
      const double psi = v.value * (v.unit.empty() ? 1.0 : static_cast<double>(Get_Unit_Factor("PUS", v.unit)));
      return v.value > 0 && psi <= Highest_Strength_Psi * (1 + 1e-6);
    }
    case Value_Kind::Expansion:
      return std::fabs(v.value * (v.unit.empty() ? 1.0 : static_cast<double>(Get_Unit_Factor("XUS", v.unit)))) <=
             Largest_Expansion_Per_F * (1 + 1e-6);
    case Value_Kind::Joule_Thomson:
      return std::fabs(v.value * (v.unit.empty() ? 1.0 : static_cast<double>(Get_Unit_Factor("JTUS", v.unit)))) <=
             Largest_Joule_Thomson_F_Per_Psi * (1 + 1e-6);
    case Value_Kind::Portion: {
      const bool percent = Is_Percent_Unit(v.unit);
      // 100 percent becomes 1 and is refused; 99 percent passes.
      if (percent || Same_Ignoring_Case(v.unit, "DECIMAL")) return v.value >= 0 && v.value * (percent ? 0.01 : 1.0) < 1;
      return v.value >= 0;  // a difference of pressures
    }
    case Value_Kind::Not_Negative: return v.value >= 0;
    case Value_Kind::Elevation:
      // An entered atmosphere is an absolute pressure; a height needs an atmosphere above it.
      if (Is_Abs_Unit(v.unit) != 0) {
        // Here the value itself is the atmosphere, so v.atmosphere is not consulted.
        const double atmosphere = v.value * Get_Unit_Factor("PUS", v.unit);
        return atmosphere > 0 && atmosphere <= Highest_Gas_Pressure_Psia;
      }
      return v.atmosphere > 0;
    case Value_Kind::By_Unit:
    case Value_Kind::Any: return true;
  }
  return true;
}

bool Is_Percent_Unit(std::string_view unit) {
  return unit == "%" || Same_Ignoring_Case(unit, "PERCENT") || Same_Ignoring_Case(unit, "PERCENT (ABS)");
}

}  // namespace kx
