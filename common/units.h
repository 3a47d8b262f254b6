// Unit classes and conversion. Every quantity is calculated in the base unit of its class and
// shown in a unit the user picks: a value in a unit times the unit's factor is the value in
// the base unit; a base value divided by the factor is the value in the unit. Temperatures are
// converted with Convert_Temp instead. Nothing here shows a message, keeps state or touches a
// file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/ascii_case.h"

namespace kx {

// A unit class is named by its keyword ("LUS", "PUS", "WT/LUS" ...), always in upper case.
using Unit_Class = std::string_view;

// The keywords of the classes that have a factor table, and base units:
//   LUS, ZUS feet; DUS, RUS, PRINTUS inches; EUS decimal fraction; QUS cubic feet per hour;
//   VOLUS cubic feet; PUS psi; TUS scale code (0 F, 1 C, 2 K, 3 R); VUS lbm/ft-sec;
//   HVUS Btu/cf; VELUS feet/sec; XUS in/in-F; ENERGY Btu; WTUS lbf; WT/LUS kip/in;
//   DENSITY lbm/cf; DENSITY_WT lbf/cf; AUS square inches; AUS_LG square feet; POWER hp;
//   TIMESUS seconds; TIMEUS days; FUEL amount per hp; PERMUS Ft3-mil/ft2-day-atm;
//   THERM_COND Btu/hr-ft-F; MOMENT ft-lbf; ENTHALPY J/kg; ENTROPY J/kg-K.
// The list classes LUS_EX, PUS_ABS, ENERGY_VOL, ENERGY_RATE, JTUS and $US have no table of
// their own: they convert under LUS, PUS and VOLUS (or not at all).
struct Unit_Spelling {
  std::string_view spelling;  // upper case, as a normalised unit name is compared
  float factor;
};

// The factor table of a class; empty for a keyword without one (compared exactly).
std::span<const Unit_Spelling> Unit_Table(Unit_Class unit_class);
// Every keyword that has a factor table, in the order they are searched.
std::span<const std::string_view> Unit_Table_Classes();

// Cuts a unit name at its first NUL character, or else right-trims it; then trims trailing
// blanks of what is kept. Leading blanks stay.
std::string Cut_Unit_Name(std::string_view unit_name);

// The factor of a unit to the base unit of its class (for TUS the scale code). The unit name
// is cut (Cut_Unit_Name) and upper-cased before it is compared; the caller's variable is left
// cut. A class or a unit the tables do not hold gives 1. For the energy units of VOLUS
// (THERMS, DTHERMS, MMBTU, DECATHERMS) a heating value (Btu/cf) other than 0 turns the Btu
// amount into cubic feet of gas.
float Get_Unit_Factor(Unit_Class unit_class, std::string& unit_name, float heating_value = 0);
float Get_Unit_Factor(Unit_Class unit_class, std::string_view unit_name, float heating_value = 0);
// Feet per unit of a length taken from a list of the diameter units ("DUS"), as External
// Loading's width and depth are: the length class's own factor where it knows the unit, the
// diameter factor taken to feet for the units only that class has (mm, mil, Microns), which the
// length class would read as feet; 1 for a unit neither knows.
float Feet_Per_Length_Unit(std::string_view unit_name);

// Converts a temperature between the scales named by the first letters of the unit names
// (F, C, K, R, any case); any other unit leaves the value unchanged.
float Convert_Temp(std::string_view from_unit, std::string_view to_unit, float value);

// The absolute and the common (relative) scale that belong to a temperature unit of the "TUS"
// list, compared in upper case, whole text: "Fahrenheit" -> "Rankine" and "Celsius" ->
// "Kelvin" absolute, "Rankine" -> "Fahrenheit" and "Kelvin" -> "Celsius" common; the short
// names "F", "C", "R", "K" map alike to the short names. A unit that is already of the asked
// kind, or no temperature unit, comes back as it is.
std::string Absolute_Temp_Unit(std::string_view unit);
std::string Common_Temp_Unit(std::string_view unit);

// 1 when the unit text, upper-cased, contains "(ABS)", otherwise 0.
int Is_Abs_Unit(std::string_view unit);

// The absolute-pressure counterpart of a pressure unit ("Psi" -> "Psi (Abs)"); a text already
// holding "(Abs)" comes back as it is. The caller's variable is left cut like a unit name.
std::string Abs_Unit_Label(std::string& unit);
std::string Abs_Unit_Label(std::string_view unit);


// The length unit whose square an area unit is, spelled as a DUS list entry ("cm sq" -> "cm");
// "Inches" for anything else.
std::string Area_To_Length_Unit(std::string_view area_unit);

}  // namespace kx
