#include "common/units.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "common/file_utils.h"

namespace kx {

namespace {

// A factor written as a quotient or product is evaluated in double precision and rounded to
// Single once; a plain decimal is the Single nearest to it.
constexpr float F(double value) { return static_cast<float>(value); }

// Lengths; base feet.
constexpr Unit_Spelling Length_Table[] = {
    {"FEET", 1},           {"FT", 1},
    {"MICRONS", F(0.000003281)},
    {"MILES", 5280},       {"MI", 5280},
    {"MILLIMETER", F(0.003281)}, {"MM", F(0.003281)},
    {"METERS", F(3.281)},  {"METRES", F(3.281)}, {"M", F(3.281)},
    {"KILOMETERS", 3281},  {"KM", 3281},
    {"CENTIMETER", F(0.03281)}, {"CM", F(0.03281)},
    {"INCHES", F(1.0 / 12)}, {"IN", F(1.0 / 12)},
    {"RODS", 16.5},
    {"CHAINS", 66},
    {"LINKS", F(0.66)},
    {"NAUTICAL MILES", F(6076.1)},
};

// Diameters, wall thicknesses, roughness, print margins; base inches.
constexpr Unit_Spelling Diameter_Table[] = {
    {"INCHES", 1},         {"IN", 1},
    {"FEET", 12},          {"FT", 12},
    {"METERS", F(1 / 0.0254)}, {"M", F(1 / 0.0254)}, {"METRES", F(1 / 0.0254)},
    {"MICRONS", F(0.000001 / 0.0254)},
    {"MILLIMETER", F(0.001 / 0.0254)}, {"MM", F(0.001 / 0.0254)},
    {"CENTIMETER", F(0.01 / 0.0254)}, {"CM", F(0.01 / 0.0254)},
    {"MIL", F(0.001)},
};

// Efficiencies and other fractions; base decimal fraction.
constexpr Unit_Spelling Fraction_Table[] = {
    {"DECIMAL", 1},
    {"PERCENT", F(0.01)}, {"%", F(0.01)}, {"PERCENT - %", F(0.01)}, {"PERCENT (ABS)", F(0.01)},
};

// Gas flow rates; base cubic feet per hour.
constexpr Unit_Spelling Flow_Table[] = {
    {"CFH", 1},
    {"CFD", F(0.041667)},
    {"MCFH", 1000},
    {"MMCFH", 1000000},
    {"MCFD", F(41.667)},
    {"MMCFD", 41667},
    {"M3/HR", F(35.31)}, {"M^3/HR", F(35.31)}, {"M3H", F(35.31)},
    {"M3/D", F(1.47125)}, {"M3D", F(1.47125)},
    {"MM3/D", F(1471.25)}, {"MM3D", F(1471.25)},
    {"MMM3/D", 1471250}, {"MMM3D", 1471250},
    {"CFM", 60},
    {"CFS", 3600},
    {"LITERS/MIN", F(2.1186)},
    {"GPM", F(8.022)},
    {"CCF/MO", F(100 / 730.5)},
    {"MCF/MO", F(1000 / 730.5)},
    {"MM3H", 35310}, {"MM3/H", 35310},
};

// Gas volumes; base cubic feet. The energy units at the end hold an amount of Btu, which a
// heating value turns into cubic feet of gas.
constexpr Unit_Spelling Volume_Table[] = {
    {"CF", 1},
    {"CCF", 100},
    {"MCF", 1000},
    {"MMCF", 1000000},
    {"M3", F(35.31)}, {"M^3", F(35.31)},
    {"LITERS", F(0.03531)},
    {"GALLONS", F(0.1337)},
    {"MM3", 35310},
    {"MMM3", 35310000}, {"MMM^3", 35310000},
    {"THERMS", 100000},
    {"DTHERMS", 1000000}, {"MMBTU", 1000000}, {"DECATHERMS", 1000000},
};
constexpr std::string_view Volume_Energy_Units[] = {"THERMS", "DTHERMS", "MMBTU", "DECATHERMS"};

// Pressures, gauge or absolute; base psi.
constexpr Unit_Spelling Pressure_Table[] = {
    {"PSI", 1}, {"PSI (ABS)", 1},
    {"OSI", F(0.0625)},
    {"PASCALS", F(0.000001 / 0.006894757)}, {"PA", F(0.000001 / 0.006894757)},
    {"KPA", F(0.001 / 0.006894757)}, {"KPA (ABS)", F(0.001 / 0.006894757)},
    {"INCHES H2O", F(1 / 27.707)}, {"IN-WC", F(1 / 27.707)},
    {"INCHES HG", F(0.491154)}, {"IN-HG", F(0.491154)},
    {"BAR", F(0.1 / 0.006894757)}, {"BAR (ABS)", F(0.1 / 0.006894757)},
    {"ATMOSPHERE", F(14.7)}, {"ATM", F(14.7)},
    {"FEET H2O", F(0.4335)}, {"FT-WC", F(0.4335)},
    {"GPA", F(1000 / 0.006894757)},
    {"KG/CM2", F(14.22)}, {"KG/CM^2", F(14.22)},
    {"KG/M2", F(0.001422)}, {"KG/M^2", F(0.001422)},
    {"MPA", F(1 / 0.006894757)}, {"MPA (ABS)", F(1 / 0.006894757)},
    {"MILLIBAR", F(0.0001 / 0.006894757)}, {"MBAR", F(0.0001 / 0.006894757)},
    {"MBAR (ABS)", F(0.0001 / 0.006894757)},
    {"MM-H2O", F(0.03937 / 27.707)},
    {"MM-HG", F(0.019336732)},
    {"KSI", 1000},
    {"PSF", F(1.0 / 144)},
};

// Temperatures: a scale code, not a factor.
constexpr Unit_Spelling Temperature_Table[] = {
    {"FAHRENHEIT", 0}, {"F", 0},
    {"CELSIUS", 1},    {"C", 1},
    {"KELVIN", 2},     {"K", 2},
    {"RANKINE", 3},    {"R", 3},
};

// Dynamic viscosities; base lbm/ft-sec.
constexpr Unit_Spelling Viscosity_Table[] = {
    {"LBM/FT-SEC", 1},
    {"CENTIPOISE", F(0.000672)}, {"CP", F(0.000672)}, {"CPOISE", F(0.000672)},
    {"MICROPOISE", F(0.0000000672)},
    {"LBF-SEC/FT2", F(32.2)}, {"LBF-SEC/FT^2", F(32.2)},
    {"PASCAL-SEC", F(0.672)}, {"PA-SEC", F(0.672)},
};

// Heating values; base Btu per cubic foot.
constexpr Unit_Spelling Heating_Value_Table[] = {
    {"BTU/CF", 1},
    {"JOULES/CF", F(1 / 1054.8)},
    {"KJOULES/CF", F(1 / 1.0548)}, {"KJ/CF", F(1 / 1.0548)},
    {"BTU/M3", F(1 / 35.31)}, {"BTU/M^3", F(1 / 35.31)},
    {"JOULES/M3", F(1 / 37244.988)}, {"JOULES/M^3", F(1 / 37244.988)},
    {"KJOULES/M3", F(0.02832 / 1.0548)}, {"KJ/M3", F(0.02832 / 1.0548)},
    {"KJ/M^3", F(0.02832 / 1.0548)}, {"KJOULES/M^3", F(0.02832 / 1.0548)},
    {"MJOULES/M3", F(1000 / 37.244988)}, {"MJ/M3", F(1000 / 37.244988)},
    {"MJ/M^3", F(1000 / 37.244988)}, {"MJOULES/M^3", F(1000 / 37.244988)},
    {"MBTU/M3", F(0.02832 * 1000)}, {"MBTU/M^3", F(0.02832 * 1000)},
    {"MBTU/CF", 1000},
};

// Velocities; base feet per second.
constexpr Unit_Spelling Velocity_Table[] = {
    {"FEET/SEC", 1}, {"FPS", 1}, {"FT/SEC", 1},
    {"MILES/HR", F(5280.0 / 3600)}, {"MPH", F(5280.0 / 3600)},
    {"METERS/SEC", F(3.281)}, {"METRES/SEC", F(3.281)}, {"MPS", F(3.281)},
    {"KMETERS/HR", F(3281.0 / 3600)}, {"KMH", F(3281.0 / 3600)}, {"KMETRES/HR", F(3281.0 / 3600)},
};

// Coefficients of thermal expansion; base in/in-F.
constexpr Unit_Spelling Expansion_Table[] = {
    {"IN/IN-F", 1},
    {"CM/CM-C", F(5.0 / 9)}, {"MM/MM-C", F(5.0 / 9)},
};

// Energy amounts; base Btu.
constexpr Unit_Spelling Energy_Table[] = {
    {"BTU", 1},
    {"MBTU", 1000},
    {"MMBTU", 1000000},
    {"HP-HOURS", 2547},
    {"JOULES", F(1 / 1054.8)},
    {"KJOULES", F(1 / 1.0548)},
    {"MJOULES", F(1 / 0.0010548)},
    {"THERMS", 100000},
    {"WATT-HOURS", F(3.413)},
    {"KWATT-HOURS", 3413}, {"KWH", 3413},
    {"MWATT-HOURS", 3413000}, {"MWH", 3413000},
};

// Weights and forces; base lbf.
constexpr Unit_Spelling Weight_Table[] = {
    {"LBF", 1}, {"LB - POUNDS", 1},
    {"KILOGRAMS", F(2.2046)},
    {"KNEWTONS", F(1000 / 4.448222)},
    {"NEWTONS", F(1 / 4.448222)},
    {"TONS", 2000},
    {"TONS - METRIC", F(2204.6)}, {"TONNES", F(2204.6)},
};

// Loads per length; base kip per inch.
constexpr Unit_Spelling Load_Table[] = {
    {"KIP/IN", 1},
    {"LBF/FT", F(1.0 / 12000)},
    {"KIP/FT", F(1.0 / 12)},
    {"KNEWTON/M", F(1 / 175.12650014)},
    {"NEWTON/M", F(1 / 175126.50014)}, {"N/M", F(1 / 175126.50014)},
    {"KGF/M", F(2.2046 / 39370)},
};

// Mass densities; base lbm per cubic foot.
constexpr Unit_Spelling Density_Table[] = {
    {"GM/CC", F(62.43)},
    {"LBM/CF", 1},
    {"KGM/M3", F(1 / 16.01846)},
};

// Weight densities; base lbf per cubic foot.
constexpr Unit_Spelling Weight_Density_Table[] = {
    {"LBF/CF", 1},
    {"KGF/M3", F(0.2248 / 35.31 * 9.80665)},
    {"N/M3", F(0.2248 / 35.31)},
};

// Small areas; base square inches.
constexpr Unit_Spelling Area_Table[] = {
    {"CM SQ", F(0.155)},
    {"FEET SQ", 144},
    {"INCHES SQ", 1},
    {"METERS SQ", 1550}, {"METRES SQ", 1550},
    {"MM SQ", F(0.00155)},
};

// Large areas; base square feet. The metric factors are the squares of the Single length
// factors, so that a length and its area agree.
constexpr double Sq(float length_factor) { return static_cast<double>(length_factor) * length_factor; }
constexpr Unit_Spelling Large_Area_Table[] = {
    {"ACRES", 43560},
    {"CM SQ", F(Sq(F(0.03281)))},
    {"FEET SQ", 1},
    {"HECTARES", F(Sq(F(3.281)) * 10000)},
    {"INCHES SQ", F(1.0 / 144)},
    {"KM SQ", F(Sq(3281))},
    {"METERS SQ", F(Sq(F(3.281)))}, {"METRES SQ", F(Sq(F(3.281)))},
    {"MILES SQ", 27878400},
    {"MM SQ", F(Sq(F(0.003281)))},
};

// Power; base hp.
constexpr Unit_Spelling Power_Table[] = {
    {"HP", 1},
    {"KW", F(1.341)},
};

// Short times; base seconds.
constexpr Unit_Spelling Short_Time_Table[] = {
    {"SECONDS", 1}, {"S", 1}, {"SEC", 1},
    {"MINUTES", 60}, {"M", 60}, {"MIN", 60},
    {"HOURS", 3600}, {"H", 3600}, {"HR", 3600},
    {"DAYS", 86400}, {"D", 86400}, {"DY", 86400},
};

// Long times; base days.
constexpr Unit_Spelling Long_Time_Table[] = {
    {"SECOND", F(1.0 / 86400)},
    {"MINUTE", F(1.0 / 1440)},
    {"HOUR", F(1.0 / 24)},
    {"DAY", 1},
    {"MONTH", F(30.438)},
    {"YEAR", F(365.256)},
};

// Fuel use per unit of power: only the power in the denominator converts.
constexpr Unit_Spelling Fuel_Table[] = {
    {"CFH/HP", 1}, {"KW/HP", 1}, {"MCFH/HP", 1}, {"GPH/HP", 1}, {"KWH/HP", 1},
    {"CFH/KW", F(1 / 1.341)}, {"KW/KW", F(1 / 1.341)}, {"MCFH/KW", F(1 / 1.341)},
    {"GPH/KW", F(1 / 1.341)}, {"KWH/KW", F(1 / 1.341)},
};

// Gas permeation coefficients; base Ft3-mil/ft2-day-atm.
constexpr Unit_Spelling Permeation_Table[] = {
    {"FT3-MIL/FT2-DAY-ATM", 1}, {"FT^3-MIL/FT^2-DAY-ATM", 1},
    {"CM3-MIL/100IN2-DAY-ATM", F(0.0000508464)}, {"CM^3-MIL/100IN^2-DAY-ATM", F(0.0000508464)},
    {"CM3-CM/CM2-S-BAR", 1131156}, {"CM^3-CM/CM^2-S-BAR", 1131156},
};

constexpr Unit_Spelling Conductivity_Table[] = {
    {"BTU/HR-FT-F", 1},
};

// Moments; base ft-lbf.
constexpr Unit_Spelling Moment_Table[] = {
    {"FT-LBF", 1},
    {"IN-LBF", F(1.0 / 12)},
    {"FT-KIP", 1000},
    {"IN-KIP", F(1000.0 / 12)},
    {"KN-M", F(1000 / 4.448222 * 3.281)},
    {"N-M", F(1 / 4.448222 * 3.281)},
};

// Specific enthalpy; base J/kg.
constexpr Unit_Spelling Enthalpy_Table[] = {
    {"J/KG", 1},
    {"KJ/KG", 1000},
    {"BTU/LBM", 2326},
};

// Specific entropy and specific heat; base J/kg-K.
constexpr Unit_Spelling Entropy_Table[] = {
    {"J/KG-K", 1},
    {"KJ/KG-K", 1000},
    {"BTU/LBM-F", F(4186.8)},
};

struct Class_Table {
  std::string_view keyword;
  std::span<const Unit_Spelling> table;
};

constexpr Class_Table Class_Tables[] = {
    {"LUS", Length_Table},        {"ZUS", Length_Table},
    {"DUS", Diameter_Table},      {"RUS", Diameter_Table},
    {"PRINTUS", Diameter_Table},  {"EUS", Fraction_Table},
    {"QUS", Flow_Table},          {"VOLUS", Volume_Table},
    {"PUS", Pressure_Table},      {"TUS", Temperature_Table},
    {"VUS", Viscosity_Table},     {"HVUS", Heating_Value_Table},
    {"VELUS", Velocity_Table},    {"XUS", Expansion_Table},
    {"ENERGY", Energy_Table},     {"WTUS", Weight_Table},
    {"WT/LUS", Load_Table},       {"DENSITY", Density_Table},
    {"DENSITY_WT", Weight_Density_Table}, {"AUS", Area_Table},
    {"AUS_LG", Large_Area_Table}, {"POWER", Power_Table},
    {"TIMESUS", Short_Time_Table}, {"TIMEUS", Long_Time_Table},
    {"FUEL", Fuel_Table},         {"PERMUS", Permeation_Table},
    {"THERM_COND", Conductivity_Table}, {"MOMENT", Moment_Table},
    {"ENTHALPY", Enthalpy_Table}, {"ENTROPY", Entropy_Table},
};

constexpr auto Class_Keywords = [] {
  std::array<std::string_view, std::size(Class_Tables)> keywords{};
  for (size_t i = 0; i < keywords.size(); ++i) keywords[i] = Class_Tables[i].keyword;
  return keywords;
}();

}  // namespace

std::span<const Unit_Spelling> Unit_Table(Unit_Class unit_class) {
  for (const Class_Table& entry : Class_Tables) {
    if (entry.keyword == unit_class) return entry.table;
  }
  return {};
}

std::span<const std::string_view> Unit_Table_Classes() { return Class_Keywords; }

std::string Cut_Unit_Name(std::string_view unit_name) {
  std::string copy(unit_name);
  return Trim_Null(copy);
}

float Get_Unit_Factor(Unit_Class unit_class, std::string& unit_name, float heating_value) {
  // The caller's field is left cut at its NUL (or right-trimmed); the name compared is also
  // trimmed after the cut.
  const std::string name = Trim_Null(unit_name);
  return Get_Unit_Factor(unit_class, std::string_view(name), heating_value);
}

float Get_Unit_Factor(Unit_Class unit_class, std::string_view unit_name, float heating_value) {
  const std::string name = Upper_Case(Cut_Unit_Name(unit_name));
  for (const Unit_Spelling& s : Unit_Table(unit_class)) {
    if (s.spelling != name) continue;
    if (unit_class == "VOLUS" && heating_value != 0) {
      for (std::string_view energy : Volume_Energy_Units) {
        if (energy == name) return F(static_cast<double>(s.factor) / heating_value);
      }
    }
    return s.factor;
  }
  return 1;
}

float Feet_Per_Length_Unit(std::string_view unit_name) {
  const float length = Get_Unit_Factor("LUS", unit_name);
  if (length != 1) return length;
  const float diameter = Get_Unit_Factor("DUS", unit_name);
  return diameter == 1 || diameter == 12 ? 1.0f : F(static_cast<double>(diameter) / 12);
}

float Convert_Temp(std::string_view from_unit, std::string_view to_unit, float value) {
  if (from_unit.empty() || to_unit.empty()) return value;
  const char from = Ascii_Upper(from_unit[0]);
  const char to = Ascii_Upper(to_unit[0]);
  const auto known = [](char c) { return c == 'F' || c == 'C' || c == 'K' || c == 'R'; };
  if (!known(from) || !known(to) || from == to) return value;
  const double v = value;
  // Through Fahrenheit and back, each pair by its own expression, as the scales are defined.
  double result = v;
  switch (from) {
    case 'F':
      result = to == 'C' ? (v - 32) / 1.8 : to == 'K' ? (v - 32) / 1.8 + 273.15 : v + 459.67;
      break;
    case 'C':
      result = to == 'F' ? v * 1.8 + 32 : to == 'K' ? v + 273.15 : v * 1.8 + 32 + 459.67;
      break;
    case 'K':
      result = to == 'F' ? (v - 273.15) * 1.8 + 32 : to == 'C' ? v - 273.15 : v * 1.8;
      break;
    case 'R':
      result = to == 'F' ? v - 459.67 : to == 'C' ? (v - 459.67 - 32) / 1.8 : v / 1.8;
      break;
    default:
      break;
  }
  // An absolute reading holds a Single's digits: a common-scale value within the last of them
  // of zero is zero, not what is left of the scale's offset (0 F read back from 459.67 R would
  // show 0.0000134 F). One digit of a kelvin is 1.8 of a degree Fahrenheit.
  const bool from_absolute = from == 'K' || from == 'R', to_common = to == 'F' || to == 'C';
  if (from_absolute && to_common &&
      std::fabs(result) <= std::fabs(v) * std::numeric_limits<float>::epsilon() * (from == 'K' && to == 'F' ? 1.8 : 1))
    return 0.0f;
  return F(result);
}

namespace {
// {common, absolute} pairs of the temperature list's names.
constexpr std::pair<std::string_view, std::string_view> Temp_Scale_Pairs[] = {
    {"Fahrenheit", "Rankine"}, {"Celsius", "Kelvin"}, {"F", "R"}, {"C", "K"}};
}  // namespace

std::string Absolute_Temp_Unit(std::string_view unit) {
  const std::string u = Upper_Case(unit);
  for (auto [common, absolute] : Temp_Scale_Pairs)
    if (u == Upper_Case(common)) return std::string(absolute);
  return std::string(unit);
}

std::string Common_Temp_Unit(std::string_view unit) {
  const std::string u = Upper_Case(unit);
  for (auto [common, absolute] : Temp_Scale_Pairs)
    if (u == Upper_Case(absolute)) return std::string(common);
  return std::string(unit);
}

int Is_Abs_Unit(std::string_view unit) {
  return Upper_Case(unit).find("(ABS)") != std::string::npos ? 1 : 0;
}

std::string Abs_Unit_Label(std::string& unit) {
  const std::string name = Trim_Null(unit);
  return Abs_Unit_Label(std::string_view(name));
}

std::string Abs_Unit_Label(std::string_view unit) {
  std::string cut = Cut_Unit_Name(unit);
  if (cut.find("(Abs)") != std::string::npos) return cut;
  return cut + " (Abs)";
}

std::string Area_To_Length_Unit(std::string_view area_unit) {
  static constexpr std::pair<std::string_view, std::string_view> map[] = {
      {"CM SQ", "cm"},         {"FEET SQ", "Feet"},     {"INCHES SQ", "Inches"},
      {"METERS SQ", "Meters"}, {"METRES SQ", "Metres"}, {"MM SQ", "Millimeter"},
  };
  const std::string upper = Upper_Case(area_unit);
  for (const auto& [area, length] : map) {
    if (area == upper) return std::string(length);
  }
  return "Inches";
}

}  // namespace kx
