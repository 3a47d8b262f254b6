// One physical case, one answer, whatever unit it is asked in: every screen the
// catalogue lists, its sample worked in a new install, and then
//   - every unit list beside an input or a result (and every unit over a grid's columns) set to
//     each of its entries, the values it governs typed in that unit: converted by the program's
//     own factors (Get_Unit_Factor, Convert_Temp), and, for each unit whose factor parts from its
//     definition, retyped a second time from the table of published definitions below, written
//     for this test and not taken from the program (where the two agree, Unit_Factors holds that
//     they do, and the second case would type the same digits);
//   - every pressure typed in each absolute unit its list offers, as the gauge value plus the
//     screen's own atmosphere (Input_Atmosphere), and in one absolute unit under each entry of
//     each option or method list that calculates the sample.
// Each case calculates (a case that calculates in one unit calculates in every unit), and each
// result, converted back into the sample's unit, equals the sample's within the digits both
// show and Single precision, or the listed tolerance of a short factor (Short_Factors, and the
// screens that carry it further, Short_Factor_Spreads); a value cut to its decimals may be a
// last digit under (Cut_Results). A difference of pressures (a drop, a differential) is never
// labelled in an absolute unit. The cases a user met, and those of the mends made with this
// test, are rows of Listed_Cases.
//
// A case of an engine that took the atmosphere as 0 under an absolute unit would be held in
// Known_Atmosphere_Cases; it is empty. An entry of any list that no case needs fails the test,
// so the lists only shrink. The stations and the
// transient screens run in shards of their unit lists, each a few seconds at the most. Every
// case runs on a C-locale desktop, and again on a Turkish and on a French one, where the
// sample's answers are the same.
//
// KX_UNITS_DEBUG=1 names every case with its inputs as it is calculated.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "app/catalogue.h"
#include "app/frame/calc_grid.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/device_pick.h"
#include "app/frame/form_registry.h"
#include "app/frame/variants.h"
#include "common/globals.h"
#include "common/input_rules.h"
#include "common/list_data.h"
#include "common/lists.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "support/calc_file_fixtures.h"
#include "support/catalogue_cases.h"
#include "support/catalogue_screens.h"
#include "support/comma_locale.h"
#include "support/open_screens.h"
#include "support/sample_world.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

// ---- Published definitions -------------------------------------------------------------
// Each unit the lists offer, as an amount of the SI unit of its kind, from the definitions of
// NIST Special Publication 811 (2008), Appendix B: the international foot and inch, the
// international pound and pound-force, the international table Btu, the standard gravity. The
// water columns are at 60 F, the gas industry's (the inch of water of 27.707 in per psi), the
// inch of mercury at 32 F, the month and year the Gregorian calendar's means.
constexpr double Ft = 0.3048, In = 0.0254, Ft3 = Ft * Ft * Ft, Lbm = 0.45359237, G = 9.80665;
constexpr double Lbf = Lbm * G, Psi = Lbf / (In * In), Btu = 1055.05585262, Hp = 550 * Ft * Lbf;
constexpr double Gallon = 231 * In * In * In, In_Water = 248.84, Day = 86400, Month_Hours = 365.25 * 24 / 12;

struct Published {
  const char* kind;  // what the unit measures
  std::vector<const char*> spellings;  // upper case, as the lists' entries upper-cased
  double si;         // the unit in SI units of its kind
};
const std::vector<Published>& Published_Units() {
  static const std::vector<Published> units = {
      // Lengths, m.
      {"length", {"FEET", "FT"}, Ft},
      {"length", {"INCHES", "IN"}, In},
      {"length", {"MILES", "MI"}, 5280 * Ft},
      {"length", {"MICRONS"}, 1e-6},
      {"length", {"MILLIMETER", "MM"}, 1e-3},
      {"length", {"CENTIMETER", "CM"}, 1e-2},
      {"length", {"METERS", "METRES", "M"}, 1},
      {"length", {"KILOMETERS", "KM"}, 1e3},
      {"length", {"RODS"}, 16.5 * Ft},
      {"length", {"CHAINS"}, 66 * Ft},
      {"length", {"LINKS"}, 0.66 * Ft},
      {"length", {"NAUTICAL MILES"}, 1852},
      {"length", {"MIL"}, In / 1000},
      // Pressures, Pa (an absolute spelling is the same unit from zero).
      {"pressure", {"PSI", "PSI (ABS)"}, Psi},
      {"pressure", {"OSI"}, Psi / 16},
      {"pressure", {"PSF"}, Psi / 144},
      {"pressure", {"KSI"}, Psi * 1000},
      {"pressure", {"PASCALS", "PA"}, 1},
      {"pressure", {"KPA", "KPA (ABS)"}, 1e3},
      {"pressure", {"MPA", "MPA (ABS)"}, 1e6},
      {"pressure", {"GPA"}, 1e9},
      {"pressure", {"MILLIBAR", "MBAR", "MBAR (ABS)"}, 1e2},
      {"pressure", {"BAR", "BAR (ABS)"}, 1e5},
      {"pressure", {"ATMOSPHERE", "ATM"}, 101325},
      {"pressure", {"KG/CM2", "KG/CM^2"}, G * 1e4},
      {"pressure", {"KG/M2", "KG/M^2"}, G},
      {"pressure", {"INCHES H2O", "IN-WC"}, In_Water},
      {"pressure", {"FEET H2O", "FT-WC"}, 12 * In_Water},
      {"pressure", {"MM-H2O"}, In_Water / 25.4},
      {"pressure", {"INCHES HG", "IN-HG"}, 3386.38},
      {"pressure", {"MM-HG"}, 133.322387415},
      // Gas flows, m3/h.
      {"flow", {"CFH"}, Ft3},
      {"flow", {"MCFH"}, 1e3 * Ft3},
      {"flow", {"MMCFH"}, 1e6 * Ft3},
      {"flow", {"CFD"}, Ft3 / 24},
      {"flow", {"MCFD"}, 1e3 * Ft3 / 24},
      {"flow", {"MMCFD"}, 1e6 * Ft3 / 24},
      {"flow", {"CFM"}, 60 * Ft3},
      {"flow", {"CFS"}, 3600 * Ft3},
      {"flow", {"CCF/MO"}, 100 * Ft3 / Month_Hours},
      {"flow", {"MCF/MO"}, 1000 * Ft3 / Month_Hours},
      {"flow", {"M3/HR", "M^3/HR", "M3H"}, 1},
      {"flow", {"M3/D", "M3D"}, 1.0 / 24},
      {"flow", {"MM3/D", "MM3D"}, 1e3 / 24},
      {"flow", {"MMM3/D", "MMM3D"}, 1e6 / 24},
      {"flow", {"MM3H", "MM3/H"}, 1e3},
      {"flow", {"LITERS/MIN"}, 0.06},
      {"flow", {"GPM"}, 60 * Gallon},
      // Gas volumes, m3 (the energy amounts of gas through its heating value, below).
      {"volume", {"CF"}, Ft3},
      {"volume", {"CCF"}, 100 * Ft3},
      {"volume", {"MCF"}, 1e3 * Ft3},
      {"volume", {"MMCF"}, 1e6 * Ft3},
      {"volume", {"M3", "M^3"}, 1},
      {"volume", {"MM3"}, 1e3},
      {"volume", {"MMM3", "MMM^3"}, 1e6},
      {"volume", {"LITERS"}, 1e-3},
      {"volume", {"GALLONS", "GAL"}, Gallon},
      // Dynamic viscosities, Pa s.
      {"viscosity", {"LBM/FT-SEC"}, Lbm / Ft},
      {"viscosity", {"CENTIPOISE", "CP", "CPOISE"}, 1e-3},
      {"viscosity", {"MICROPOISE"}, 1e-7},
      {"viscosity", {"LBF-SEC/FT2", "LBF-SEC/FT^2"}, Lbf / (Ft * Ft)},
      {"viscosity", {"PASCAL-SEC", "PA-SEC"}, 1},
      // Heating values, J/m3.
      {"heating value", {"BTU/CF"}, Btu / Ft3},
      {"heating value", {"MBTU/CF"}, 1e3 * Btu / Ft3},
      {"heating value", {"JOULES/CF"}, 1 / Ft3},
      {"heating value", {"KJOULES/CF", "KJ/CF"}, 1e3 / Ft3},
      {"heating value", {"BTU/M3", "BTU/M^3"}, Btu},
      {"heating value", {"MBTU/M3", "MBTU/M^3"}, 1e3 * Btu},
      {"heating value", {"JOULES/M3", "JOULES/M^3"}, 1},
      {"heating value", {"KJOULES/M3", "KJ/M3", "KJ/M^3", "KJOULES/M^3"}, 1e3},
      {"heating value", {"MJOULES/M3", "MJ/M3", "MJ/M^3", "MJOULES/M^3"}, 1e6},
      // Velocities, m/s.
      {"velocity", {"FEET/SEC", "FPS", "FT/SEC"}, Ft},
      {"velocity", {"MILES/HR", "MPH"}, 5280 * Ft / 3600},
      {"velocity", {"METERS/SEC", "METRES/SEC", "MPS"}, 1},
      {"velocity", {"KMETERS/HR", "KMH", "KMETRES/HR"}, 1 / 3.6},
      // Coefficients of thermal expansion, 1/K.
      {"expansion", {"IN/IN-F"}, 1.8},
      {"expansion", {"CM/CM-C", "MM/MM-C"}, 1},
      // Energy amounts, J.
      {"energy", {"BTU"}, Btu},
      {"energy", {"MBTU"}, 1e3 * Btu},
      {"energy", {"MMBTU"}, 1e6 * Btu},
      {"energy", {"THERMS"}, 1e5 * Btu},
      {"energy", {"HP-HOURS"}, Hp * 3600},
      {"energy", {"JOULES"}, 1},
      {"energy", {"KJOULES"}, 1e3},
      {"energy", {"MJOULES"}, 1e6},
      {"energy", {"WATT-HOURS"}, 3600},
      {"energy", {"KWATT-HOURS", "KWH"}, 3.6e6},
      {"energy", {"MWATT-HOURS", "MWH"}, 3.6e9},
      // Weights and forces, N.
      {"force", {"LBF", "LB - POUNDS"}, Lbf},
      {"force", {"KIP", "KIPS"}, 1e3 * Lbf},
      {"force", {"KGF"}, G},
      {"force", {"KN"}, 1e3},
      {"force", {"N"}, 1},
      {"force", {"KILOGRAMS"}, G},
      {"force", {"NEWTONS"}, 1},
      {"force", {"KNEWTONS"}, 1e3},
      {"force", {"TONS"}, 2000 * Lbf},
      {"force", {"TONS - METRIC", "TONNES"}, 1e3 * G},
      // Loads per length, N/m.
      {"load", {"KIP/IN"}, 1e3 * Lbf / In},
      {"load", {"KIP/FT"}, 1e3 * Lbf / Ft},
      {"load", {"LBF/FT"}, Lbf / Ft},
      {"load", {"KNEWTON/M"}, 1e3},
      {"load", {"NEWTON/M", "N/M"}, 1},
      {"load", {"KGF/M"}, G},
      // Mass densities, kg/m3.
      {"density", {"LBM/CF"}, Lbm / Ft3},
      {"density", {"GM/CC"}, 1e3},
      {"density", {"KGM/M3"}, 1},
      // Weight densities, N/m3.
      {"weight density", {"LBF/CF"}, Lbf / Ft3},
      {"weight density", {"KGF/M3"}, G},
      {"weight density", {"N/M3"}, 1},
      // Areas, m2.
      {"area", {"INCHES SQ"}, In * In},
      {"area", {"FEET SQ"}, Ft * Ft},
      {"area", {"MILES SQ"}, 5280 * Ft * 5280 * Ft},
      {"area", {"ACRES"}, 43560 * Ft * Ft},
      {"area", {"MM SQ"}, 1e-6},
      {"area", {"CM SQ"}, 1e-4},
      {"area", {"METERS SQ", "METRES SQ"}, 1},
      {"area", {"HECTARES"}, 1e4},
      {"area", {"KM SQ"}, 1e6},
      // Power, W.
      {"power", {"HP"}, Hp},
      {"power", {"KW"}, 1e3},
      // Times, s.
      {"time", {"SECONDS", "S", "SEC", "SECOND"}, 1},
      {"time", {"MINUTES", "M", "MIN", "MINUTE"}, 60},
      {"time", {"HOURS", "H", "HR", "HOUR"}, 3600},
      {"time", {"DAYS", "D", "DY", "DAY"}, Day},
      {"time", {"MONTH"}, 365.2425 / 12 * Day},
      {"time", {"YEAR"}, 365.2425 * Day},
      // Fuel use per unit of power, per W (gas in m3/h; a liquid and an energy are kinds of their own).
      {"fuel gas", {"CFH/HP"}, Ft3 / Hp},
      {"fuel gas", {"CFH/KW"}, Ft3 / 1e3},
      {"fuel gas", {"MCFH/HP"}, 1e3 * Ft3 / Hp},
      {"fuel gas", {"MCFH/KW"}, 1e3 * Ft3 / 1e3},
      {"fuel gph", {"GPH/HP"}, 1 / Hp},
      {"fuel gph", {"GPH/KW"}, 1e-3},
      {"fuel kWh", {"KWH/HP", "KW/HP"}, 1 / Hp},
      {"fuel kWh", {"KWH/KW", "KW/KW"}, 1e-3},
      // Gas permeation coefficients, m3 m / (m2 s Pa).
      {"permeation", {"FT3-MIL/FT2-DAY-ATM", "FT^3-MIL/FT^2-DAY-ATM"}, Ft3 * In / 1000 / (Ft * Ft * Day * 101325)},
      {"permeation",
       {"CM3-MIL/100IN2-DAY-ATM", "CM^3-MIL/100IN^2-DAY-ATM"},
       1e-6 * In / 1000 / (100 * In * In * Day * 101325)},
      {"permeation", {"CM3-CM/CM2-S-BAR", "CM^3-CM/CM^2-S-BAR"}, 1e-6 * 1e-2 / (1e-4 * 1e5)},
      // Moments, N m.
      {"moment", {"FT-LBF"}, Ft * Lbf},
      {"moment", {"IN-LBF"}, In * Lbf},
      {"moment", {"FT-KIP"}, 1e3 * Ft * Lbf},
      {"moment", {"IN-KIP"}, 1e3 * In * Lbf},
      {"moment", {"N-M"}, 1},
      {"moment", {"KN-M"}, 1e3},
      {"moment", {"KGF-M"}, G},
      // Specific enthalpy, J/kg; specific entropy, J/kg K.
      {"enthalpy", {"J/KG"}, 1},
      {"enthalpy", {"KJ/KG"}, 1e3},
      {"enthalpy", {"BTU/LBM"}, Btu / Lbm},
      {"entropy", {"J/KG-K"}, 1},
      {"entropy", {"KJ/KG-K"}, 1e3},
      {"entropy", {"BTU/LBM-F"}, Btu / Lbm * 1.8},
      // Fractions.
      {"fraction", {"DECIMAL"}, 1},
      {"fraction", {"PERCENT", "%", "PERCENT - %", "PERCENT (ABS)"}, 0.01},
      // Units alone in their lists.
      {"thermal conductivity", {"BTU/HR-FT-F"}, Btu / (3600 * Ft) * 1.8},
      {"Joule-Thomson coefficient", {"F/PSI"}, 1},
      {"energy rate", {"BTU/HR"}, Btu / 3600},
  };
  return units;
}

// The energy amounts a gas volume may be given in: Btu, turned into gas by the heating value.
const std::map<std::string, double>& Gas_Energy_Btu() {
  static const std::map<std::string, double> btu = {
      {"THERMS", 1e5}, {"DTHERMS", 1e6}, {"MMBTU", 1e6}, {"DECATHERMS", 1e6}};
  return btu;
}

// What a unit list's entries measure; nothing for a list whose entries are no units of one
// kind (currencies) or temperatures, converted by their scales.
std::string Kind_Of_List(std::string_view keyword) {
  static const std::map<std::string_view, std::string_view> kinds = {
      {"LUS", "length"}, {"ZUS", "length"}, {"DUS", "length"}, {"RUS", "length"}, {"LUS_EX", "length"},
      {"PRINTUS", "length"}, {"PUS", "pressure"}, {"PUS_ABS", "pressure"}, {"QUS", "flow"}, {"VOLUS", "volume"},
      {"ENERGY_VOL", "volume"}, {"VUS", "viscosity"}, {"HVUS", "heating value"}, {"VELUS", "velocity"},
      {"XUS", "expansion"}, {"ENERGY", "energy"}, {"WTUS", "force"}, {"WT/LUS", "load"}, {"DENSITY", "density"},
      {"DENSITY_WT", "weight density"}, {"AUS", "area"}, {"AUS_LG", "area"}, {"POWER", "power"},
      {"TIMESUS", "time"}, {"TIMEUS", "time"}, {"FUEL", "fuel"}, {"PERMUS", "permeation"}, {"MOMENT", "moment"},
      {"ENTHALPY", "enthalpy"}, {"ENTROPY", "entropy"}, {"EUS", "fraction"}, {"THERM_COND", "thermal conductivity"},
      {"JTUS", "Joule-Thomson coefficient"}, {"ENERGY_RATE", "energy rate"}};
  const auto it = kinds.find(keyword);
  return it == kinds.end() ? std::string() : std::string(it->second);
}

// Each kind and unit is looked up once: a case's results ask the table of every kind for each
// unit they show.
const Published* Published_Unit(std::string_view kind, const std::string& unit) {
  static std::map<std::pair<std::string, std::string>, const Published*, std::less<>> found;
  const auto key = std::make_pair(std::string(kind), unit);
  if (const auto it = found.find(key); it != found.end()) return it->second;
  const Published* unit_found = nullptr;
  const std::string upper = Upper_Case(Cut_Unit_Name(unit));
  for (const Published& p : Published_Units())
    if (!unit_found && (kind.empty() || p.kind == kind || (kind == "fuel" && std::string_view(p.kind).starts_with("fuel"))))
      for (const char* s : p.spellings)
        if (upper == s) {
          unit_found = &p;
          break;
        }
  return found[key] = unit_found;
}

// ---- Factors the program sets short of their definitions ----------------------------------
// The program's factors that lie further from the published definition than a five-figure
// factor's rounding and Single precision (Factor_Gap_Bound): each short constant, the entries
// that carry it, and the tolerance (relative) a result of a case retyped in one of them is held
// to beside the digits shown. The program keeps them; README.md names them.
// Unit_Factors.EveryShortFactorIsListedAndEveryListedOneIsShort holds the list both ways.
struct Short_Factor {
  const char* constant;
  double tolerance;
  std::vector<const char*> units;  // "LIST entry"
};
const std::vector<Short_Factor>& Short_Factors() {
  static const std::vector<Short_Factor> factors = {
      {"the metre as 3.281 ft", 1e-4,
       {"LUS cm", "LUS Centimeter", "LUS km", "LUS Kilometers", "LUS m", "LUS Meters", "LUS Metres", "LUS_EX Microns",
        "LUS_EX mm", "LUS_EX Millimeter", "ZUS m", "ZUS Meters", "ZUS Metres", "VELUS kMh", "VELUS kMeters/hr",
        "VELUS kMetres/hr", "VELUS Meters/sec", "VELUS Metres/sec", "VELUS mps", "MOMENT kN-m", "MOMENT N-m"}},
      {"the square metre as 3.281 ft squared", 2e-4, {"AUS_LG Hectares", "AUS_LG km sq"}},
      {"the cubic metre as 35.31 cf", 2e-4,
       {"QUS Liters/min", "QUS m3/hr", "QUS m3h", "QUS m3d", "QUS m3/d", "QUS Mm3d", "QUS Mm3/d", "QUS Mm3h",
        "QUS MMm3/d", "QUS MMm3d", "VOLUS Liters", "VOLUS m3", "VOLUS Mm3", "VOLUS MMm3", "HVUS Btu/m3",
        "HVUS MBtu/m3", "PERMUS Cm3-mil/100in2-day-atm", "DENSITY_WT kgf/m3", "DENSITY_WT N/m3"}},
      {"the US gallon as 0.1337 cf", 2e-4, {"QUS gpm", "VOLUS Gallons"}},
      {"the Btu as 1054.8 J", 3e-4,
       {"ENERGY Joules", "ENERGY kJoules", "ENERGY MJoules", "HVUS Joules/cf", "HVUS kJ/cf", "HVUS kJoules/cf"}},
      {"the Btu as 1054.8 J and the cubic metre as 35.31 cf", 5e-4,
       {"HVUS Joules/m3", "HVUS kJ/m3", "HVUS kJoules/m3", "HVUS MJ/m3", "HVUS MJoules/m3"}},
      {"the watt-hour as 3.413 Btu", 3e-4,
       {"ENERGY kWh", "ENERGY kWatt-hours", "ENERGY MWh", "ENERGY MWatt-hours", "ENERGY Watt-hours"}},
      {"the horsepower-hour as 2547 Btu", 1.2e-3, {"ENERGY Hp-hours"}},
      {"the atmosphere as 14.7 psi", 3.5e-4, {"PUS atm", "PUS Atmosphere"}},
      {"the foot of water as 0.4335 psi (12 inches of water are 0.4331)", 1.2e-3, {"PUS ft-wc", "PUS Feet H2O"}},
      {"the kilogram-force per square centimetre as 14.22 psi", 3e-4, {"PUS kg/cm2", "PUS kg/m2"}},
      {"the gram per cubic centimetre as 62.43 lbm/cf", 5e-5, {"DENSITY gm/cc"}},
      {"the centipoise as 0.000672 lbm/ft-sec", 1e-4,
       {"VUS cp", "VUS cpoise", "VUS Centipoise", "VUS Micropoise", "VUS pa-sec", "VUS Pascal-sec"}},
      {"the slug per foot-second as 32.2 lbm/ft-sec", 1e-3, {"VUS Lbf-sec/ft2"}},
      {"the month and the year as 30.438 and 365.256 days", 5e-5, {"TIMEUS Month", "TIMEUS Year"}},
      {"the cm3-cm/cm2-s-bar as 1131156 ft3-mil/ft2-day-atm", 4e-4, {"PERMUS Cm3-cm/cm2-s-bar"}},
  };
  return factors;
}

const Short_Factor* Short_Factor_Of(const std::string& unit) {
  static std::map<std::string, const Short_Factor*, std::less<>> found;  // each unit looked up once
  if (const auto it = found.find(unit); it != found.end()) return it->second;
  const std::string cut = Cut_Unit_Name(unit);
  for (const Short_Factor& s : Short_Factors())
    for (const char* u : s.units)
      if (std::string_view(u).substr(std::string_view(u).find(' ') + 1) == cut) return found[unit] = &s;
  return found[unit] = nullptr;
}

// Results that carry a short factor further than its unit's tolerance, each screen with the
// tolerance (relative) its results are held to in a unit with a short factor, and why:
// Standard Volume, Service Line and Volume Comparison, and the others the catalogue shows. An entry no case needs fails the test.
struct Short_Factor_Spread {
  const char* screen;
  const char* case_start;  // the cases it holds begin so ("" every case)
  double tolerance;
  const char* why;
};
const std::vector<Short_Factor_Spread>& Short_Factor_Spreads() {
  static const std::vector<Short_Factor_Spread> spreads = {
      {"CalcQstd", "UNIT_LST 0 ", 7e-3,
       "the sample's 2 psia typed as a gauge pressure is -12.732 psig: the factor acts on six times the pressure"},
      {"CalcService", "UNIT_LST 1 ", 3.5e-3,
       "the excess-flow valve's closing time is counted in whole seconds (339 s)"},
      {"CalcQCompare", "", 1.2e-2, "the difference of two volumes in per cent (1.367 %) carries one volume's factor"},
      {"CalcWellFlow", "UNIT_LST 1 ", 2e-3, "the flow follows the difference of the squared pressures"},
      {"CalcBuoyancy", "UNIT_LST 2 ", 1e-3, "the net weights are differences of the pipe's weight and the fluid's"},
      {"CalcRegRlf2Cut", "UNIT_LST 6 ", 1.5e-3, "a first-stage set pressure drives the second stage's lower pressures"},
      {"CalcRegCap", "UNIT_LST 3 ", 5e-3,
       "the table's last point drops from an inlet typed in the unit to an outlet in psi: 50 psig of "
       "inlet against a 10 psi drop carries the factor five times over"},
      {"CalcRegCap", "UNIT_LST 4 ", 5e-3,
       "the same drop from an inlet in psi to an outlet typed in the unit: 40 psig of outlet against 10 psi"},
  };
  return spreads;
}

// Results shown cut to their decimals, never rounded up, each with why.
struct Cut_Result {
  const char* screen;
  const char* case_start;
  int dat;
  const char* why;
};
const std::vector<Cut_Result>& Cut_Results() {
  static const std::vector<Cut_Result> cut = {
      {"CalcRegRlf", "UNIT_LST 7 ", 117,
       "a station's capacity is the largest value its box shows that it carries (Capacity_Shown)"},
      {"CalcRegRlfRlf", "UNIT_LST 7 ", 117,
       "a station's capacity is the largest value its box shows that it carries (Capacity_Shown)"},
  };
  return cut;
}

// ---- The cases a user met, and the mends' own, as rows ----
// Each names a case the catalogue works (as the generated cases are named) and the result it
// holds (-1: the case calculates). A row of the atmosphere's mend (`atmosphere`) fails until
// its known case is gone (and then must hold); every other row holds now, a mend's row failed
// before its mend.
struct Listed_Case {
  const char* screen;
  std::string case_name;
  int dat;
  const char* what;
  bool atmosphere = false;
};
const std::vector<Listed_Case>& Listed_Cases() {
  static const std::vector<Listed_Case> rows = {
      // A new user in other units, on the shipped samples.
      {"CalcPipeVolume", "UNIT_LST 0 Psi (Abs)", 100,
       "Gas In Two Segments: 100 psig as 114.73179 Psi (Abs), Total Empty Volume 28.907 Cf", true},
      {"CalcPipeVolume", "UNIT_LST 0 kPa (Abs)", 100, "Gas In Two Segments in kPa (Abs)", true},
      {"CalcPipeVolume", "UNIT_LST 0 Bar (Abs)", 100, "Gas In Two Segments in Bar (Abs)", true},
      {"CalcPipeVolume", "UNIT_LST 0 MPa (Abs)", 100, "Gas In Two Segments in MPa (Abs)", true},
      {"CalcPipeVolume", "UNIT_LST 0 mBar (Abs)", 100, "Gas In Two Segments in mBar (Abs)", true},
      {"CalcBlowDown", "UNIT_LST 0 Psi (Abs)", 8,
       "Ten Miles Of 12 Inch Line: 164.732 -> 14.732 psia, Elapsed Time 21.138 minutes", true},
      {"CalcPAve", "UNIT_LST 2 Psi (Abs)", 101,
       "Hydraulic Average Of Two Pressures, P2 alone absolute: gauge average 77.322", true},
      {"CalcPAve", "UNIT_LST 2 Psi (Abs)", 102,
       "Hydraulic Average Of Two Pressures, P2 alone absolute: atmosphere 14.732", true},
      {"CalcPAve", "UNIT_LST 0 Psi (Abs)", 101, "Hydraulic Average Of Two Pressures, P1 absolute: gauge average 77.322",
       true},
      {"CalcZFactor", "DAT_LST 3 American Gas Association NX19 - Standard: UNIT_LST 0 Psi (Abs)", 101,
       "NX19 Standard at 514.73179 Psi (Abs): Zf 0.9288", true},
      {"CalcZFactor", "DAT_LST 3 American Gas Association NX19 - Analysis: UNIT_LST 0 Psi (Abs)", 101,
       "NX19 Analysis at 514.73179 Psi (Abs): Zf as at 500 psig", true},
      {"CalcRelief", "UNIT_LST 2 Psi (Abs)", 102,
       "Orifice Area Of A 1 x 2 Inch API 520 Valve, 124.732 -> 19.732 Psi (Abs): outlet velocity 93.745 ft/s "
       "(369.230 ft/s is the outlet left at 5, which is then 5 psia)"},
      {"CalcPipeFlow", "LST 0 Mueller - Low Pressure: UNIT_LST 5 Psi (Abs)", -1,
       "Weymouth Line - Flow Rate under Mueller - Low, 74.73179 -> 64.73179 Psi (Abs): 74,984.671 Cfh", true},
      {"CalcFitting", "DAT_LST 6 Mueller-LP: UNIT_LST 2 Psi (Abs)", -1, "Fitting Values under Mueller - Low, absolute",
       true},
      {"CalcService", "DAT_LST 6 Mueller-LP: UNIT_LST 1 Psi (Abs)", -1, "Service Line under Mueller - Low, absolute",
       true},
      {"CalcTap", "LST 1 Mueller-LP: UNIT_LST 2 Psi (Abs)", 102,
       "Pipe Tap under Mueller - Low, absolute: the Pipe Length", true},
      {"CalcPurgeTest", "UNIT_LST 0 Bar", -1, "Purge Of A Mile Of 12 Inch Line, 10 psig as 0.6894757 Bar"},
      {"CalcPurgeTest", "UNIT_LST 0 atm", -1, "Purge Of A Mile Of 12 Inch Line in atm"},
      {"CalcPurgeTest", "UNIT_LST 0 Atmosphere", -1, "Purge Of A Mile Of 12 Inch Line in Atmosphere"},
      {"CalcPurgeTest", "UNIT_LST 0 kg/cm2", -1, "Purge Of A Mile Of 12 Inch Line in kg/cm2"},
      {"CalcPurgeTest", "UNIT_LST 0 MPa", -1, "Purge Of A Mile Of 12 Inch Line in MPa"},
      {"CalcPurgeTest", "UNIT_LST 0 GPa", -1, "Purge Of A Mile Of 12 Inch Line in GPa"},
      {"CalcPurgeTest", "UNIT_LST 0 Ksi", -1, "Purge Of A Mile Of 12 Inch Line in Ksi"},
      {"CalcPurgeTest", "UNIT_LST 0 kPa", -1,
       "Purge Of A Mile Of 12 Inch Line in kPa, computed before with another supply"},
      {"CalcRelief", "UNIT_LST 100 Feet sq", 0, "Orifice Area Of A 1 x 2 Inch API 520 Valve, required area in Feet sq"},
      {"CalcRelief", "UNIT_LST 100 Meters sq", 0,
       "Orifice Area Of A 1 x 2 Inch API 520 Valve, required area in Meters sq"},
      {"CalcRelief", "UNIT_LST 100 Metres sq", 0,
       "Orifice Area Of A 1 x 2 Inch API 520 Valve, required area in Metres sq"},
      {"CalcRelief", "UNIT_LST 100 Feet sq", 103, "the area ratio from the valve's area, not the digits shown"},
      {"CalcQstd", "UNIT_LST 0 Feet H2O, published", 5,
       "Standard Volume in Feet H2O, the short factor 0.4335 held to its spread"},
      {"CalcService", "UNIT_LST 1 Feet H2O, published", 103, "Service Line in Feet H2O, held to its spread"},
      {"CalcQCompare", "UNIT_LST 1 m3, published", 101, "Volume Comparison in m3, held to its spread"},
      // A difference of pressures is labelled in its gauge unit.
      {"CalcTap", "UNIT_LST 2 Psi (Abs)", 3, "Pipe Tap's Pressure Drop typed with the line pressure in Psi (Abs)"},
      {"CalcPipeFlow", "UNIT_LST 5 Psi (Abs)", 102, "Pipe Flow's pressure drop"},
      {"CalcFitting", "UNIT_LST 2 Psi (Abs)", 101, "Fitting Values' pressure drop"},
      {"CalcValve", "UNIT_LST 3 Psi (Abs)", 101, "Valve Values' pressure drop"},
      {"CalcRelief", "UNIT_LST 2 Psi (Abs)", 101, "Relief Valve Values' differential pressure"},
      {"CalcService", "UNIT_LST 1 Psi (Abs)", 100, "Service Line's pressure drop"},
      {"CalcFlowLimit", "UNIT_LST 2 Psi (Abs)", 100, "Flow Limiting Device's pressure drop"},
      {"CalcPAve", "UNIT_LST 0 Psi (Abs)", 100, "Average Pressure's absolute average, labelled absolute in every unit"},
      // Found by the catalogue: a value shown in its unit's digits taken as the value.
      {"CalcRlfSys", "UNIT_LST 102 Meters sq", -1, "Relief Valve & Piping System, the valve's area in Meters sq"},
      {"CalcRegRlf2Cut", "UNIT_LST 111 Meters sq", -1,
       "the two-stage station's first relief valve's area in Meters sq"},
      {"CalcRegRlf2Cut", "UNIT_LST 211 Feet sq", 200, "the two-stage station's second relief valve's area in Feet sq"},
      {"CalcMonitor", "UNIT_LST 9 GPa", 135, "the monitor station's % of MAOP with the set pressure in GPa"},
  };
  return rows;
}

// ---- Cases of the atmosphere taken as 0, mended apart -----------------------------------
// An engine that takes the atmosphere as 0 under an absolute unit gives another answer (or a
// refusal) for the same pipe; that work gives every engine the site's atmosphere. Each
// entry is a screen, the start of the names of its cases (the option or method entry, the unit
// list) whose pressures are typed in an absolute unit, and what goes wrong; it excuses only
// those cases typed absolute. The list is emptied when that work lands; an
// entry no case needs fails the test, so the list only shrinks.
struct Known_Case {
  const char* screen;
  const char* case_start;
  const char* reason;
};
const std::vector<Known_Case>& Known_Atmosphere_Cases() {
  // Empty: every engine takes the site's atmosphere whatever the unit.
  static const std::vector<Known_Case> cases = {};
  return cases;
}

// ---- Conversion ---------------------------------------------------------------------------

// A pressure unit without its absolute marker: the unit of its gauge form, a unit of the lists
// ("Psi (Abs)" -> "Psi", an absolute result in a gauge-only unit "atm (Abs)" -> "atm").
std::string Without_Abs(const std::string& unit) {
  const size_t at = Upper_Case(unit).find(" (ABS)");
  return at == std::string::npos ? unit : unit.substr(0, at) + unit.substr(at + 6);
}

// Every unit-list keyword a list of the declaration may join ("PUS+PUS_ABS").
std::vector<std::string> Keywords_Of(const std::vector<std::string>& joined) {
  std::vector<std::string> out;
  for (const std::string& j : joined)
    for (size_t at = 0; at <= j.size();) {
      const size_t plus = std::min(j.find('+', at), j.size());
      if (plus > at) out.push_back(j.substr(at, plus - at));
      at = plus + 1;
    }
  return out;
}

bool List_Holds(std::string_view keyword, const std::string& unit) {
  Engine_List entries;
  Fill_Unit_List(entries, keyword, true);
  for (const List_Entry& e : entries.Entries())
    if (e.text == unit) return true;
  return false;
}

// The keyword of a list that holds both units: among the row's own first, else any.
std::string Keyword_For(const std::vector<std::string>& row_keywords, const std::string& a, const std::string& b) {
  for (const std::string& k : Keywords_Of(row_keywords))
    if (List_Holds(k, a) && List_Holds(k, b)) return k;
  // A pressure list and its absolute list hold the two halves of one class; a gauge-only unit
  // marked absolute ("atm (Abs)", an absolute result in it) is a pressure too.
  const auto pressure = [](const std::string& u) {
    return List_Holds("PUS", Without_Abs(u)) || List_Holds("PUS_ABS", u);
  };
  for (const std::string& k : Keywords_Of(row_keywords))
    if ((k == "PUS" || k == "PUS_ABS") && pressure(a) && pressure(b)) return "PUS";
  for (const Keyword_List& l : list_data::Unit_Lists)
    if (List_Holds(l.keyword, a) && List_Holds(l.keyword, b)) return std::string(l.keyword);
  if (pressure(a) && pressure(b)) return "PUS";
  return "";
}

// How a case converts: by the program's own factors, or by the published definitions.
enum class Factors { Program, Published };
const char* Name_Of(Factors f) { return f == Factors::Program ? "program's factors" : "published factors"; }

struct Conversion_Context {
  double atmosphere = 0;     // psia, the screen's
  float heating_value = 0;   // Btu/cf, the screen's gas record's
};

// A value in `from` as a value in `to` (both of the list `keyword`), a pressure taken from or to
// its gauge with the atmosphere unless `difference`; a temperature by its scale unless
// `difference`. Nothing where either unit has no factor.
std::optional<double> Convert(Factors factors, const std::string& keyword, const std::string& from,
                              const std::string& to, double value, const Conversion_Context& c,
                              bool difference = false) {
  if (from == to) return value;
  // The program converts a fuel use by its power only: the amount's unit is a label.
  if (keyword == "FUEL") factors = Factors::Published;
  if (keyword == "TUS") {
    if (factors == Factors::Program) {
      if (!difference) return Convert_Temp(from, to, static_cast<float>(value));
      return value * (Convert_Temp(from, to, 1.0f) - Convert_Temp(from, to, 0.0f));
    }
    // Kelvin of each scale, by its first letter.
    const auto kelvin_per = [](const std::string& u) {
      return std::toupper(u[0]) == 'C' || std::toupper(u[0]) == 'K' ? 1.0 : 1 / 1.8;
    };
    const auto zero_at = [](const std::string& u) {
      switch (std::toupper(u[0])) {
        case 'F': return 459.67 / 1.8;
        case 'C': return 273.15;
        default: return 0.0;
      }
    };
    if (from.empty() || to.empty()) return std::nullopt;
    const double k = value * kelvin_per(from) + (difference ? 0 : zero_at(from));
    return (k - (difference ? 0 : zero_at(to))) / kelvin_per(to);
  }
  const bool pressure = keyword == "PUS" || keyword == "PUS_ABS";
  const bool from_abs = Is_Abs_Unit(from) != 0, to_abs = Is_Abs_Unit(to) != 0;
  double base = 0, per_to = 0, atm = 0;
  if (factors == Factors::Program) {
    const std::string table = pressure                  ? "PUS"
                              : keyword == "LUS_EX"     ? "LUS"
                              : keyword == "ENERGY_VOL" ? "VOLUS"
                                                        : keyword;
    const auto known = [&](const std::string& unit) {
      const std::string upper = Upper_Case(Cut_Unit_Name(pressure ? Without_Abs(unit) : unit));
      for (const Unit_Spelling& u : Unit_Table(table))
        if (u.spelling == upper) return true;
      return false;
    };
    if (!known(from) || !known(to)) return std::nullopt;
    // "Psi (Abs)" has the factor of "Psi"; so has a gauge-only unit marked absolute.
    const auto factor = [&](const std::string& unit) {
      const float f = Get_Unit_Factor(table, unit, c.heating_value);
      return pressure && f == 1.0f ? Get_Unit_Factor(table, Without_Abs(unit), c.heating_value) : f;
    };
    base = value * factor(from);
    per_to = factor(to);
    atm = c.atmosphere;
  } else {
    const std::string kind = Kind_Of_List(keyword);
    if (kind.empty()) return std::nullopt;
    const auto si = [&](const std::string& unit) -> std::optional<double> {
      if (kind == "volume")
        if (const auto e = Gas_Energy_Btu().find(Upper_Case(Cut_Unit_Name(unit))); e != Gas_Energy_Btu().end())
          return c.heating_value > 0 ? std::optional<double>(e->second / c.heating_value * Ft3) : std::nullopt;
      const Published* p = Published_Unit(kind, unit);
      if (!p && kind == "pressure") p = Published_Unit(kind, Without_Abs(unit));
      if (!p) return std::nullopt;
      return p->si;
    };
    const std::optional<double> a = si(from), b = si(to);
    if (!a || !b) return std::nullopt;
    if (kind == "fuel" && std::string_view(Published_Unit(kind, from)->kind) != Published_Unit(kind, to)->kind)
      return std::nullopt;  // another fuel, not another unit
    base = value * *a;
    per_to = *b;
    atm = c.atmosphere * Psi;
  }
  if (pressure && !difference) {
    if (!from_abs) base += atm;
    if (!to_abs) base -= atm;
  }
  return base / per_to;
}


// ---- The program's factors against the published definitions ------------------------------

// A unit list's entry, with the program's factor of it relative to the published one, taken
// against the list's base unit (the program's factor 1): 0 where they agree.
struct Factor_Gap {
  std::string list, unit;
  double gap;  // program / published - 1
};
std::vector<Factor_Gap> Factor_Gaps(std::vector<std::string>& unknown) {
  std::vector<Factor_Gap> gaps;
  for (const Keyword_List& l : list_data::Unit_Lists) {
    const std::string keyword(l.keyword);
    const std::string kind = Kind_Of_List(keyword);
    if (kind.empty()) continue;  // currencies, temperatures
    const std::string table = keyword == "PUS_ABS"      ? "PUS"
                              : keyword == "LUS_EX"     ? "LUS"
                              : keyword == "ENERGY_VOL" ? "VOLUS"
                                                        : keyword;
    Engine_List entries;
    Fill_Unit_List(entries, keyword, true);
    for (const List_Entry& e : entries.Entries()) {
      if (Gas_Energy_Btu().count(Upper_Case(e.text))) continue;  // gas by its heating value: held by the cases
      const Published* p = Published_Unit(kind, e.text);
      if (!p) {
        unknown.push_back(keyword + " " + e.text);
        continue;
      }
      // The base: the entry of the same kind the program gives 1 (a fuel's own numerator).
      const Published* base = nullptr;
      if (keyword == "FUEL")  // the amount's own unit per hp
        base = Published_Unit(kind, Upper_Case(e.text.substr(0, e.text.find('/'))) + "/HP");
      for (const Unit_Spelling& u : Unit_Table(table)) {
        if (base) break;
        if (u.factor == 1.0f)
          if (const Published* b = Published_Unit(p->kind, std::string(u.spelling));
              b && b->kind == std::string(p->kind))
            base = b;
      }
      if (!base) {
        if (entries.Entries().size() > 1) unknown.push_back(keyword + " " + e.text + " (no base unit)");
        continue;
      }
      const double program = Get_Unit_Factor(table, e.text);
      gaps.push_back({keyword, e.text, program / (p->si / base->si) - 1});
    }
  }
  return gaps;
}

constexpr double Factor_Gap_Bound = 2.5e-5;  // Single precision and a five-figure factor

TEST(Unit_Factors, EveryShortFactorIsListedAndEveryListedOneIsShort) {
  std::vector<std::string> unknown;
  const std::vector<Factor_Gap> gaps = Factor_Gaps(unknown);
  for (const std::string& u : unknown) ADD_FAILURE() << "no published definition of " << u;
  for (const Factor_Gap& g : gaps) {
    const Short_Factor* listed = Short_Factor_Of(g.unit);
    if (std::abs(g.gap) > Factor_Gap_Bound && !listed)
      ADD_FAILURE() << g.list << " " << g.unit << ": the program's factor is " << g.gap * 100
                    << " % from its definition and no tolerance is listed";
    if (listed && std::abs(g.gap) > listed->tolerance)
      ADD_FAILURE() << g.list << " " << g.unit << ": the program's factor is " << g.gap * 100
                    << " % from its definition, beyond its listed tolerance of " << listed->tolerance * 100 << " %";
  }
  for (const Short_Factor& sf : Short_Factors())
    for (const std::string unit : sf.units) {
      const auto g =
          std::find_if(gaps.begin(), gaps.end(), [&](const Factor_Gap& g) { return g.list + " " + g.unit == unit; });
      if (g == gaps.end())
        ADD_FAILURE() << "no list offers " << unit << " (" << sf.constant << ")";
      else if (std::abs(g->gap) <= Factor_Gap_Bound)
        ADD_FAILURE() << unit << " is listed as short (" << sf.constant << ") but agrees with its definition";
    }
}

// ---- What a screen shows ----------------------------------------------------------------

int List_Index(const Field_Spec& f) { return f.unit_index >= 0 ? f.unit_index : f.dat; }

// The unit-list keywords a row's units may come from: its own list, the list it repeats, the
// lists its variants refill it from.
std::vector<std::string> Keywords_Of_Row(const Screen_Spec& spec, const Field_Spec& f) {
  std::vector<std::string> keywords;
  if (!f.unit_list.empty()) keywords.push_back(f.unit_list);
  for (const Field_Spec& g : spec.fields)
    if (f.units_of >= 0 && !g.unit_list.empty() && List_Index(g) == f.units_of) keywords.push_back(g.unit_list);
  for (const Variant_Spec& v : spec.variants)
    for (const Variant_Row& r : v.rows)
      if (r.role == Role::DAT && r.dat == f.dat && !r.unit_list.empty()) keywords.push_back(r.unit_list);
  for (const Device_Pick_Spec& p : spec.device_picks)
    for (const Device_Fill& fill : p.fills)
      if (fill.unit_list >= 0 && !fill.unit_keyword.empty() && (fill.dat == f.dat || List_Index(f) == fill.unit_list))
        keywords.push_back(fill.unit_keyword);
  return keywords;
}

// The unit list a device's value is shown in and a field follows (the relief valve's required
// area in the rated area's unit); -1 none.
int Followed_Unit_List(const Screen_Spec& spec, const Field_Spec& f) {
  if (!f.unit_list.empty() || f.units_of >= 0) return -1;
  for (const Device_Pick_Spec& p : spec.device_picks)
    for (const Device_Fill& fill : p.fills)
      if (fill.dat == f.dat && fill.unit_list >= 0 && (fill.follows_unit || f.dat >= 100)) return fill.unit_list;
  return -1;
}

// The unit beside a row, none where its units label is hidden.
std::string Unit_Shown(const Calc_Screen& s, const Field_Spec& f) {
  if (const int followed = Followed_Unit_List(s.Spec(), f); followed >= 0)
    if (const QComboBox* l = s.UNIT_LST(followed); l && Shown_On_Page(l, &s)) return l->currentText().toStdString();
  if (const QLabel* units = f.unit_list.empty() ? s.UNITS(f.dat) : nullptr; units && !Shown_On_Page(units, &s))
    return "";
  if (!f.unit_list.empty())
    if (const QComboBox* l = s.UNIT_LST(List_Index(f)); l && !Shown_On_Page(l, &s)) return "";
  return s.Input_Unit(f);
}

int Shown_Decimals(const std::string& text) {
  const std::string number = QString::fromStdString(text).trimmed().section(QLatin1Char(' '), 0, 0).toStdString();
  const size_t point = number.find(Decimal_Symbol());
  if (point == std::string::npos) return 0;
  size_t end = point + Decimal_Symbol().size();
  while (end < number.size() && std::isdigit(static_cast<unsigned char>(number[end]))) ++end;
  return static_cast<int>(end - point - Decimal_Symbol().size());
}

struct Shown_Result {
  std::string text, unit;
  std::vector<std::string> keywords;  // the lists its unit comes from
};
std::map<int, Shown_Result> Results_Of(const Calc_Screen& s, const Screen_Spec& spec) {
  std::map<int, Shown_Result> results;
  for (const Field_Spec& f : spec.fields) {
    QWidget* w = nullptr;
    if (f.text_box || !test::Is_Result_Of_Case(s, f, w) || !Shown_On_Page(w, &s)) continue;
    const std::string text = Control_Text(w);
    if (text.find('\n') != std::string::npos) continue;  // a detail text of several lines
    Shown_Result r{text, Unit_Shown(s, f), Keywords_Of_Row(spec, f)};
    double value = 0;
    std::string unit;
    if (r.unit.empty() && test::Number_And_Unit(r.text, value, unit)) r.unit = unit;
    // A result in a table of fields is in the unit its row shows (a station's compliance row in
    // its MAOP's unit), but in a column of percentages.
    if (r.unit.empty())
      for (const Field_Table_Spec& t : spec.field_tables)
        for (const Field_Table_Spec::Row& row : t.rows)
          for (size_t col = 0; col < row.dats.size(); ++col) {
            if (row.dats[col] != f.dat || (col < t.columns.size() && t.columns[col].starts_with("%"))) continue;
            for (int other : row.dats)
              for (const Field_Spec& g : spec.fields)
                if (g.dat == other && r.unit.empty() && (!g.unit_list.empty() || g.units_of >= 0)) {
                  r.unit = Unit_Shown(s, g);
                  r.keywords = Keywords_Of_Row(spec, g);
                }
          }
    results[f.dat] = r;
  }
  return results;
}

// ---- The cases ----------------------------------------------------------------------------

// One unit choice: a unit list, or the unit of a grid's columns.
struct Unit_Choice {
  bool grid = false;
  int index = 0;  // UNIT_LST index, or the grid's GRD index
  int slot = 0;   // the grid's unit slot
  std::string keyword;
  std::string Name() const {
    return grid ? "GRD " + std::to_string(index) + " unit " + std::to_string(slot)
                : "UNIT_LST " + std::to_string(index);
  }
};

struct Unit_Case {
  Unit_Choice choice;
  std::string to;  // the entry
  Factors factors = Factors::Program;
  Role method_role = Role::LST;  // the option or method list it runs under, when method_index >= 0
  int method_index = -1;
  int method_entry = -1;
  std::string method_text;
  std::string Name() const {
    std::string n;
    if (method_index >= 0)
      n = std::string(Role_Name(method_role)) + " " + std::to_string(method_index) + " " + method_text + ": ";
    n += choice.Name() + " " + to;
    if (factors == Factors::Published) n += ", published";
    return n;
  }
};

std::vector<std::string> Entries_Of(const QComboBox* c) {
  std::vector<std::string> out;
  for (int k = 0; c && k < c->count(); ++k) out.push_back(c->itemText(k).toStdString());
  return out;
}

// The screens worked here, the stations and other long ones in shards of their unit choices.
struct Shard {
  std::string screen;
  int part = 0, parts = 1;
  // The desktop the cases run on: the C locale, or a Turkish (no "I" for "i") or French one
  // (decimal commas, a narrow no-break space for grouping).
  const test::Desktop_Locale_Name* locale = nullptr;
};
void PrintTo(const Shard& s, std::ostream* os) {
  *os << s.screen << " (" << s.part + 1 << " of " << s.parts << ")" << (s.locale ? " " : "") << (s.locale ? s.locale->name : "");
}

std::vector<Shard> Shards() {
  // Each a few seconds at the most on four jobs.
  static const std::map<std::string, int> parts = {
      {"CalcRegRlf", 2}, {"CalcMonitor", 2}, {"CalcRegRlfRlf", 3}, {"CalcRegRlf2Cut", 4}, {"CalcPurgeTest", 2},
      {"CalcPipeTran", 2}};
  std::vector<Shard> out;
  for (const test::Desktop_Locale_Name* locale : {static_cast<const test::Desktop_Locale_Name*>(nullptr), &test::Turkish, &test::French})
    for (const std::string& name : test::Calculation_Screens()) {
      const auto it = parts.find(name);
      const int n = it == parts.end() ? 1 : it->second;
      for (int p = 0; p < n; ++p) out.push_back({name, p, n, locale});
    }
  return out;
}

class Unit_Systems : public test::Catalogue_Screen_Fixture<Shard> {
 protected:
  std::string Window() const override { return GetParam().screen; }
};



// A result's text as numbers with the unit each names ("379.877 Lbf - 18.994 Lbf/ft"), and the
// words between them.
struct Shown_Number {
  double value = 0;
  int decimals = 0;
  std::string unit;  // the words after it, a trailing note in parentheses cut ("(floats)")
};
struct Shown_Text {
  std::vector<Shown_Number> numbers;
  std::string words;  // the rest, for a text without numbers or around them
};
Shown_Text Read_Shown(const std::string& text) {
  Shown_Text out;
  const QStringList words = QString::fromStdString(text).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  bool in_unit = false;
  for (const QString& w : words) {
    const std::string word = w.toStdString();
    const bool number = Is_Number_Entry_Text(word) && word.find_first_of("0123456789") != std::string::npos;
    if (number) {
      out.numbers.push_back({Text_To_Value(word), Shown_Decimals(word), ""});
      out.words += "# ";
      in_unit = true;
    } else if (word == "-" || word == "/" || !in_unit) {
      out.words += word + " ";
      in_unit = false;
    } else {
      std::string& unit = out.numbers.back().unit;
      unit += (unit.empty() ? "" : " ") + word;
    }
  }
  for (Shown_Number& n : out.numbers) {
    const size_t open = n.unit.rfind(" (");
    if (open != std::string::npos && n.unit.back() == ')' && Is_Abs_Unit(n.unit.substr(open)) == 0) {
      out.words += n.unit.substr(open + 1) + " ";
      n.unit.resize(open);
    }
  }
  return out;
}

// Single precision carries seven digits, a search settles to about six.
constexpr double Single_Spread = 2e-5;

// The kind of quantity both units are of in the published table, "" where none.
std::string Published_Kind_Of(const std::string& a, const std::string& b) {
  static std::map<std::pair<std::string, std::string>, std::string> found;  // each pair looked up once
  const auto key = std::make_pair(a, b);
  if (const auto it = found.find(key); it != found.end()) return it->second;
  for (const Published& p : Published_Units())
    if (Published_Unit(p.kind, a) == &p)
      if (const Published* q = Published_Unit(p.kind, b); q && q->kind == std::string(p.kind)) return found[key] = p.kind;
  return found[key] = "";
}
std::string List_Of_Kind(const std::string& kind) {
  for (const Keyword_List& l : list_data::Unit_Lists)
    if (Kind_Of_List(l.keyword) == kind) return std::string(l.keyword);
  return "";
}

// What is wrong with a result shown in a case, against the sample's: "" when it equals it
// converted back, within the digits both show, Single precision and a short factor's
// tolerance.
// What a result may be allowed beside the digits shown: a screen's spread of a short factor, a
// value cut to its decimals rather than rounded. `used` says whether the result needed it.
struct Allowance {
  double spread = 0;  // relative, for a case in a unit with a short factor
  bool cut = false;
  mutable bool used = false;
};

std::string Result_Fault(const Shown_Result& was, const Shown_Result& is, const Unit_Case& c,
                         const Conversion_Context& context, const Allowance& allowance = {}) {
  const Shown_Text a = Read_Shown(is.text), b = Read_Shown(was.text);
  const auto shown = [](const Shown_Result& r) {
    return r.unit.empty() || r.text.find(r.unit) != std::string::npos ? r.text : r.text + " " + r.unit;
  };
  const std::string said = "shows " + shown(is) + " for " + shown(was);
  if (a.numbers.size() != b.numbers.size() || a.words != b.words) return is.text == was.text ? "" : said;
  for (size_t k = 0; k < a.numbers.size(); ++k) {
    const Shown_Number& x = a.numbers[k];
    const Shown_Number& y = b.numbers[k];
    // A text's own unit, else the unit beside the field.
    const std::string ua = !x.unit.empty() ? x.unit : is.unit;
    const std::string ub = !y.unit.empty() ? y.unit : was.unit;
    // The program converts what its lists hold; a unit of a result's own text (Kip, Gal, M3)
    // by its definition. A fuel's numerator is a label the program does not convert.
    Factors factors = c.factors;
    std::string keyword = ua == ub ? std::string() : Keyword_For(was.keywords, ua, ub);
    if (keyword == "FUEL") factors = Factors::Published;
    if (ua != ub && (keyword.empty() || factors == Factors::Published)) {
      const std::string kind = Published_Kind_Of(ua, ub);
      if (!kind.empty()) {
        factors = Factors::Published;
        keyword = kind.starts_with("fuel") ? "FUEL" : List_Of_Kind(kind);
      }
    }
    if (ua != ub && keyword.empty()) return said + ": units no table converts";
    // Typed from the published definitions, a factor may part from the program's by as much as
    // Factor_Gap_Bound without a listed tolerance.
    double short_tol = c.factors == Factors::Published || factors == Factors::Published ? Factor_Gap_Bound : 0;
    for (const std::string& u : {c.to, ua})
      if (const Short_Factor* sf = Short_Factor_Of(u)) short_tol = std::max(short_tol, sf->tolerance);
    const bool short_unit = short_tol > Factor_Gap_Bound;
    const auto within = [&](bool difference, bool allowed) {
      const auto back = Convert(factors, keyword, ua, ub, x.value, context, difference);
      const auto step = Convert(factors, keyword, ua, ub, x.value + 1, context, difference);
      if (!back || !step) return false;
      const double last = allowed && allowance.cut ? 1.0 : 0.5;  // a value cut, never rounded up
      const double ulp =
          0.5 * std::pow(10.0, -y.decimals) + last * std::pow(10.0, -x.decimals) * std::abs(*step - *back);
      const double spread = allowed && short_unit ? std::max(short_tol, allowance.spread) : short_tol;
      // Single precision carries seven digits, a search settles to about six.
      return std::abs(*back - y.value) <= ulp + (Single_Spread + spread) * std::abs(y.value);
    };
    const auto holds = [&](bool difference) {
      if (within(difference, false)) return true;
      if (!within(difference, true)) return false;
      allowance.used = true;
      return true;
    };
    if (holds(false)) continue;
    const bool pressure = keyword == "PUS" || keyword == "PUS_ABS";
    if ((pressure || keyword == "TUS") && ua != ub && holds(true)) {
      // A difference: of temperatures in any scale; of pressures never in an absolute unit.
      if (pressure && Is_Abs_Unit(ua) && !Is_Abs_Unit(ub))
        return said + ": a difference of pressures labelled in an absolute unit";
      continue;
    }
    return said + " (" + Name_Of(factors) + ")";
  }
  return "";
}

// A row's own control: a code list (a pipe size, a grade) holds a typed number as a value.
QWidget* Control_Of(const Calc_Screen& t, const Field_Spec& f) {
  return f.code_list.empty() && f.choices.empty() ? static_cast<QWidget*>(t.DAT(f.dat)) : t.DAT_LST(f.dat);
}

// A value typed as a user types it, in one keystroke after the rest of the text: the screen
// takes the edit (and clears its results) once, not at every digit.
void Type_Quickly(Calc_Screen& t, int dat, bool list, const std::string& value) {
  QLineEdit* e = list ? (t.DAT_LST(dat) ? t.DAT_LST(dat)->lineEdit() : nullptr) : t.DAT(dat);
  if (!e || value.empty()) return;
  t.Focus_Control(list ? static_cast<QWidget*>(t.DAT_LST(dat)) : e);
  e->setText(QString::fromStdString(value.substr(0, value.size() - 1)));
  e->end(false);
  QTest::keyClicks(e, QString::fromStdString(value.substr(value.size() - 1)));
}

// The lists of equipment (pipe sizes, devices): what is calculated, not how.
const std::set<std::string>& Equipment_Lists() {
  static const std::set<std::string> lists = {"PIPE", "REG", "REG_W_TABLES", "RLF", "VALVE", "FITTING", "METER", "EFV",
                                              "SIZE_GROUP"};
  return lists;
}

// Inputs given per unit of their list (the pulse meter's factor: pulses per volume unit): a unit
// switched converts them by the inverse.
struct Per_Unit {
  const char* screen;
  int dat;
};
const Per_Unit Per_Unit_Inputs[] = {{"CalcPulse", 0}};

TEST_P(Unit_Systems, EveryUnitAndEveryAbsolutePressureGivesTheSampleAnswer) {
  // On another desktop, the sample's answers are first those of the C locale, but for the
  // decimal symbol: every result, on every page.
  std::map<int, std::string> in_c;
  std::optional<test::Comma_Locale> desktop;
  if (GetParam().locale) {
    Calc_Screen* c = GetParam().part == 0 ? Calculated_Sample() : nullptr;
    if (c) {
      in_c = test::Results_In_Points(*c);
      c->Cancel_Pressed = true;
      c->close();
      QApplication::processEvents();
    }
    desktop.emplace(*GetParam().locale);
    ASSERT_TRUE(desktop->Active());
  }
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  const Screen_Spec spec = s->Spec();
  const std::string screen = GetParam().screen;
  const bool debug = std::getenv("KX_UNITS_DEBUG") != nullptr;

  const std::map<int, Shown_Result> sample = Results_Of(*s, spec);
  if (!in_c.empty()) {
    EXPECT_EQ(test::Results_In_Points(*s), in_c) << "the sample's results on this desktop";
  }

  // ---- The unit choices the sample shows ----
  std::vector<Unit_Choice> choices;
  std::set<int> seen;
  for (const Field_Spec& f : spec.fields) {
    if (f.unit_list.empty()) continue;
    const int index = List_Index(f);
    if (!seen.insert(index).second) continue;
    QComboBox* c = s->UNIT_LST(index);
    s->Focus_Control(c);  // its page shown (a screen may lock the pages it does not show)
    if (!c || !Shown_As_Input(c, s) || c->isEditable() || c->count() < 2) continue;
    choices.push_back({.grid = false, .index = index, .slot = 0, .keyword = f.unit_list});
  }
  for (const Input_Grid_Spec& g : spec.grids)
    if (const Calc_Grid* grid = s->GRD(g.index); grid && Shown_On_Page(grid, s) && grid->Data_Rows() > 0)
      for (size_t slot = 0; slot < g.units.size(); ++slot)
        if (g.units[slot].follows_list < 0)  // a unit of its own, not a list's of the screen
          choices.push_back(
              {.grid = true, .index = g.index, .slot = static_cast<int>(slot), .keyword = g.units[slot].keyword});
  const auto entries_of = [&](const Calc_Screen& t, const Unit_Choice& u) {
    if (!u.grid) return Entries_Of(t.UNIT_LST(u.index));
    Engine_List list;
    Fill_Unit_List(list, u.keyword, true);
    std::vector<std::string> out;
    for (const List_Entry& e : list.Entries()) out.push_back(e.text);
    return out;
  };
  const auto unit_of = [&](const Calc_Screen& t, const Unit_Choice& u) {
    if (!u.grid) return t.UNIT_LST(u.index)->currentText().toStdString();
    return t.GRD(u.index)->Unit(u.slot);
  };

  // ---- The cases ----
  std::vector<Unit_Case> cases;
  // Retyped from the published definitions where they part from the program's factors: where
  // they agree (Unit_Factors below holds which do) the two cases type the same digits.
  for (const Unit_Choice& u : choices)
    for (const std::string& to : entries_of(*s, u))
      if (to != unit_of(*s, u))
        for (Factors factors : {Factors::Program, Factors::Published})
          if (factors == Factors::Program || Short_Factor_Of(to) || u.keyword == "TUS")
            cases.push_back({.choice = u, .to = to, .factors = factors});
  // Under each entry of each option or method list, the pressures typed absolute.
  for (const List_Spec& l : spec.lists) {
    const Role role = l.data_list ? Role::DAT_LST : Role::LST;
    auto* c = qobject_cast<QComboBox*>(Find_Control(s, role, l.index));
    s->Focus_Control(c);
    if (!c || !Shown_As_Input(c, s) || c->isEditable() || c->count() < 2) continue;
    if (Equipment_Lists().count(l.keyword)) continue;  // sizes and devices, not methods
    for (int k = 0; k < c->count(); ++k) {
      if (k == c->currentIndex()) continue;
      for (const Unit_Choice& u : choices) {
        // One absolute unit of each list (Psi (Abs) where it offers it, as a user types it): a
        // method that takes a pressure in one takes it in every one, as the sample's shows.
        std::string to;
        for (const std::string& e : entries_of(*s, u))
          if (Is_Abs_Unit(e) && e != unit_of(*s, u) && (to.empty() || e == "Psi (Abs)")) to = e;
        if (!to.empty())
          cases.push_back({.choice = u, .to = to, .factors = Factors::Program, .method_role = role,
                           .method_index = l.index, .method_entry = k, .method_text = c->itemText(k).toStdString()});
      }
    }
  }
  // This shard's: whole groups of one method and unit list, dealt in turn.
  const std::vector<Unit_Case> every_case = cases;
  {
    std::vector<Unit_Case> mine;
    std::string last;
    int group_number = -1;
    for (const Unit_Case& c : every_case) {
      const std::string key = c.Name().substr(0, c.Name().find(c.choice.Name())) + c.choice.Name();
      if (key != last) ++group_number;
      last = key;
      if (group_number % GetParam().parts == GetParam().part) mine.push_back(c);
    }
    cases.swap(mine);
  }

  // ---- The baselines: the sample, and the sample under each method entry ----
  test::Sample_Baseline baseline(s, [&] {
    Calc_Screen* t = Open();
    Sample(*t);
    return t;
  }, messenger);
  std::map<int, std::pair<std::vector<std::string>, std::vector<std::string>>> grids;  // cells, units
  for (const Input_Grid_Spec& g : spec.grids)
    if (const Calc_Grid* grid = s->GRD(g.index)) {
      std::vector<std::string> units;
      for (size_t slot = 0; slot < g.units.size(); ++slot) units.push_back(grid->Unit(static_cast<int>(slot)));
      grids[g.index] = {grid->Cells(), units};
    }
  // The case group the screen shows: its method and unit choice, as the sample had them.
  struct Group {
    std::string key;  // the method and the unit choice
    Conversion_Context context;
    std::string from;                               // the sample's unit
    std::map<size_t, std::string> before;           // the values it governs, by row
    std::map<std::pair<int, int>, std::string> cells;  // a grid's, by row and column
    std::map<std::tuple<int, int, int>, std::string> followers;  // grid cells read in a list's unit
  } group;
  const auto restore = [&](const Unit_Case* c) -> Calc_Screen& {
    Calc_Screen* t = baseline.Screen();
    bool grid_changed = false;
    for (const auto& [index, kept] : grids)
      if (Calc_Grid* grid = t->GRD(index)) {
        std::vector<std::string> units;
        for (size_t slot = 0; slot < kept.second.size(); ++slot) units.push_back(grid->Unit(static_cast<int>(slot)));
        if (grid->Cells() == kept.first && units == kept.second) continue;
        grid->Set_Rows(kept.first, grid->Data_Columns());
        for (size_t slot = 0; slot < kept.second.size(); ++slot)
          grid->Set_Unit(static_cast<int>(slot), kept.second[slot]);
        grid_changed = true;
      }
    baseline.Restore(grid_changed);
    t = baseline.Screen();
    if (c && c->method_index >= 0) test::Pick_Entry(*t, c->method_role, c->method_index, c->method_entry);
    return *t;
  };
  std::map<std::string, std::optional<std::map<int, Shown_Result>>> method_results;
  const auto results_under = [&](const Unit_Case& c) -> const std::optional<std::map<int, Shown_Result>>& {
    if (c.method_index < 0) {
      static std::optional<std::map<int, Shown_Result>> none;
      none = sample;
      return none;
    }
    const std::string key = std::string(Role_Name(c.method_role)) + std::to_string(c.method_index) + "/" +
                            std::to_string(c.method_entry);
    auto it = method_results.find(key);
    if (it != method_results.end()) return it->second;
    Calc_Screen& t = restore(&c);
    group.key.clear();
    t.Command_Button(Command::Calculate)->setFocus();
    messenger.Clear();
    t.Calculate();
    std::optional<std::map<int, Shown_Result>> r;
    if (t.Results_Shown) r = Results_Of(t, spec);
    messenger.Clear();
    return method_results[key] = r;
  };
  const auto is_per_unit = [&](int dat) {
    return std::any_of(std::begin(Per_Unit_Inputs), std::end(Per_Unit_Inputs),
                       [&](const Per_Unit& p) { return screen == p.screen && dat == p.dat; });
  };

  // ---- Each case ----
  std::vector<std::string> faults;
  std::set<const Known_Case*> used;
  std::set<const Short_Factor_Spread*> used_spreads;
  std::set<const Cut_Result*> used_cuts;
  std::map<std::string, std::vector<std::pair<int, std::string>>> ran;  // each case's faults, excused or not
  int compared = 0;
  for (const Unit_Case& c : cases) {
    const std::optional<std::map<int, Shown_Result>> expected = results_under(c);
    if (!expected) continue;  // a method the sample does not calculate under: every_input_test's
    const std::string name = c.Name();
    std::vector<std::pair<int, std::string>> found;  // by DAT, -1 the whole case
    // A case starts from the sample (under its method); the next entry of the same unit list
    // goes on from there: nothing but that unit and the values it governs has changed, and they
    // are typed again from the sample's.
    const std::string key = c.Name().substr(0, c.Name().find(c.choice.Name())) + c.choice.Name();
    if (key != group.key) {
      group = Group{};
      group.key = key;
      Calc_Screen& t = restore(&c);
      group.context = {t.Input_Atmosphere(), t.Screen_Gas_Record.Heating_Value};
      group.from = unit_of(t, c.choice);
      if (!c.choice.grid) {
        for (size_t row = 0; row < spec.fields.size(); ++row) {
          const Field_Spec& f = spec.fields[row];
          if (f.dat >= 100 || f.units_only) continue;
          if ((f.unit_list.empty() || List_Index(f) != c.choice.index) && f.units_of != c.choice.index &&
              Followed_Unit_List(spec, f) != c.choice.index)
            continue;
          if (QWidget* e = Control_Of(t, f); e && Unit_Shown(t, f) == group.from) group.before[row] = Value_Text(e);
        }
        // The columns of a grid read in the list's unit (a supply pressure profile).
        for (const Input_Grid_Spec& g : spec.grids) {
          const Calc_Grid* grid = t.GRD(g.index);
          for (size_t col = 0; grid && col < g.columns.size(); ++col) {
            const int slot = g.columns[col].unit;
            if (slot < 0 || slot >= static_cast<int>(g.units.size()) ||
                g.units[static_cast<size_t>(slot)].follows_list != c.choice.index)
              continue;
            for (int row = 1; row <= grid->Data_Rows(); ++row)
              group.followers[{g.index, row, static_cast<int>(col) + 1}] = grid->Cell(row, static_cast<int>(col) + 1);
          }
        }
      } else if (const Calc_Grid* grid = t.GRD(c.choice.index)) {
        for (size_t col = 0; col < grid->Spec().columns.size(); ++col)
          if (grid->Spec().columns[col].unit == c.choice.slot)
            for (int row = 1; row <= grid->Data_Rows(); ++row)
              group.cells[{row, static_cast<int>(col) + 1}] = grid->Cell(row, static_cast<int>(col) + 1);
      }
    }
    Calc_Screen& t = *baseline.Screen();
    const Conversion_Context& context = group.context;
    const std::string& from = group.from;
    t.Focus_Control(c.choice.grid ? static_cast<QWidget*>(t.GRD(c.choice.index)) : t.UNIT_LST(c.choice.index));
    const auto control = [&t](const Field_Spec& f) { return Control_Of(t, f); };
    // The unit picked as a user picks it, then each value retyped in it.
    bool converted = true;
    if (c.choice.grid) {
      Calc_Grid* grid = t.GRD(c.choice.index);
      if (group.cells.empty()) continue;
      grid->Open_Unit_List(group.cells.begin()->first.second);
      QComboBox* list = grid->Unit_List();
      const int k = list->findText(QString::fromStdString(c.to));
      list->setCurrentIndex(k);
      emit list->activated(k);
      const std::vector<std::string> keywords{c.choice.keyword};
      for (const auto& [cell, text] : group.cells) {
        if (!Is_Number_Entry_Text(text)) continue;
        const auto v = Convert(c.factors, Keyword_For(keywords, from, c.to), from, c.to, Text_To_Value(text), context);
        if (v)
          grid->Set_Cell(cell.first, cell.second, test::Number_Text(*v));
        else
          converted = false;
      }
    } else {
      test::Pick_Entry(t, Role::UNIT_LST, c.choice.index,
                       t.UNIT_LST(c.choice.index)->findText(QString::fromStdString(c.to)));
      for (const auto& [row, text] : group.before) {
        const Field_Spec& f = spec.fields[row];
        QWidget* field = control(f);
        t.Focus_Control(field);  // its page shown
        const std::vector<std::string> keywords = Keywords_Of_Row(spec, f);
        // A row that holds a difference or an increment (a drop in the inlet's unit) has no
        // atmosphere, and is labelled in the gauge unit.
        const std::string shown_unit = Unit_Shown(t, f);
        const bool difference = t.Input_Kind(f) == Value_Kind::Not_Negative &&
                                Keyword_For(keywords, from, Without_Abs(c.to)) == "PUS";
        const std::string to = difference && shown_unit == Without_Abs(c.to) ? shown_unit : c.to;
        const bool solved = f.calc >= 0 && (t.Solve_For_Index == f.calc || t.Solve_For_Index_2 == f.calc);
        if (!Shown_As_Input(field, &t) || shown_unit != to || solved || !Is_Number_Entry_Text(text)) {
          // Not in this unit here: as the sample has it (the case before may have typed it).
          if (!solved && Value_Text(field) != text && Shown_As_Input(field, &t))
            Type_Quickly(t, f.dat, field != t.DAT(f.dat), text);
          continue;
        }
        const std::string keyword = Keyword_For(keywords, from, to);
        // A per-unit input: so many per `from` is so many times the `to` unit in `from` per `to`.
        std::optional<double> v;
        if (is_per_unit(f.dat)) {
          if (const auto one = Convert(c.factors, keyword, to, from, 1, context, true)) v = Text_To_Value(text) * *one;
        } else {
          v = Convert(c.factors, keyword, from, to, Text_To_Value(text), context, difference);
        }
        if (v)
          Type_Quickly(t, f.dat, field != t.DAT(f.dat), test::Number_Text(*v));
        else
          converted = false;
      }
      for (const auto& [cell, text] : group.followers) {
        const auto [index, row, col] = cell;
        if (!Is_Number_Entry_Text(text)) continue;
        if (const auto v = Convert(c.factors, Keyword_For({c.choice.keyword}, from, c.to), from, c.to,
                                   Text_To_Value(text), context))
          t.GRD(index)->Set_Cell(row, col, test::Number_Text(*v));
        else
          converted = false;
      }
    }
    if (!converted) continue;  // a unit of its own no table converts
    // A row that holds a difference of pressures (a drop, an increment) has no atmosphere: it is
    // labelled in the gauge unit whatever absolute unit its list shows.
    if (Is_Abs_Unit(c.to))
      for (const Field_Spec& f : spec.fields) {
        if (f.dat >= 100 || t.Input_Kind(f) != Value_Kind::Not_Negative) continue;
        const std::vector<std::string> keywords = Keywords_Of(Keywords_Of_Row(spec, f));
        if (std::find(keywords.begin(), keywords.end(), "PUS") == keywords.end()) continue;
        if (const std::string unit = Unit_Shown(t, f); Is_Abs_Unit(unit) && Shown_On_Page(control(f), &t))
          found.push_back({f.dat, "DAT " + std::to_string(f.dat) + ", a difference of pressures, is labelled " + unit});
      }
    if (debug) {
      std::string shown;
      for (const auto& [ref, state] : test::Inputs_Of(t.Snapshot(false)))
        shown += std::string(" ") + Role_Name(ref.role) + std::to_string(ref.index) + "=" + state.text;
      std::fprintf(stderr, "%s: %s:%s\n", screen.c_str(), name.c_str(), shown.c_str());
    }
    t.Command_Button(Command::Calculate)->setFocus();
    messenger.Clear();
    t.Calculate();
    const std::string said = messenger.Shown().empty() ? std::string() : messenger.Last().text;
    if (!t.Results_Shown) {
      found.emplace_back(-1, "calculates in the sample's units, refused in this one" +
                      (said.empty() ? std::string() : " (\"" + said + "\")"));
    } else {
      ++compared;
      const std::map<int, Shown_Result> now = Results_Of(t, spec);
      for (const auto& [dat, was] : *expected) {
        const auto it = now.find(dat);
        const std::string what = "DAT " + std::to_string(dat) + " ";
        if (it == now.end())
          found.push_back({dat, what + was.text + " is not shown"});
        else {
          Allowance allowance;
          const Short_Factor_Spread* spread = nullptr;
          for (const Short_Factor_Spread& sp : Short_Factor_Spreads())
            if (screen == sp.screen && name.starts_with(sp.case_start)) spread = &sp;
          const Cut_Result* cut = nullptr;
          for (const Cut_Result& cr : Cut_Results())
            if (screen == cr.screen && dat == cr.dat && name.starts_with(cr.case_start)) cut = &cr;
          allowance.spread = spread ? spread->tolerance : 0;
          allowance.cut = cut != nullptr;
          if (const std::string f = Result_Fault(was, it->second, c, context, allowance); !f.empty())
            found.push_back({dat, what + f});
          else if (allowance.used) {
            if (spread && c.factors == Factors::Published) used_spreads.insert(spread);
            if (cut) used_cuts.insert(cut);
          }
        }
      }
    }
    ran[name] = found;
    if (found.empty()) continue;
    const auto known = std::find_if(
        Known_Atmosphere_Cases().begin(), Known_Atmosphere_Cases().end(),
        [&](const Known_Case& k) { return screen == k.screen && name.starts_with(k.case_start) && Is_Abs_Unit(c.to); });
    if (known != Known_Atmosphere_Cases().end()) {
      used.insert(&*known);
      continue;
    }
    for (const auto& [dat, f] : found) faults.push_back(name + ": " + f);
  }
  // The listed cases, each a row: the case is one the catalogue works, and its result holds (a
  // known case of the atmosphere fails until its mend lands).
  for (const Listed_Case& row : Listed_Cases()) {
    if (screen != row.screen) continue;
    const bool generated = std::any_of(every_case.begin(), every_case.end(),
                                       [&](const Unit_Case& c) { return c.Name() == row.case_name; });
    if (!generated) {
      if (GetParam().part == 0) ADD_FAILURE() << "no case " << row.case_name << " (" << row.what << ")";
      continue;
    }
    const auto it = ran.find(row.case_name);
    if (it == ran.end()) continue;  // another shard's
    const auto at = std::find_if(it->second.begin(), it->second.end(),
                                 [&](const auto& f) { return f.first == row.dat || f.first == -1 || row.dat == -1; });
    const bool atm =
        std::any_of(Known_Atmosphere_Cases().begin(), Known_Atmosphere_Cases().end(), [&](const Known_Case& k) {
          return screen == k.screen && row.case_name.starts_with(k.case_start) && row.atmosphere;
        });
    if (at != it->second.end() && !atm) ADD_FAILURE() << "listed: " << row.what << ": " << at->second;
    if (at == it->second.end() && atm)
      ADD_FAILURE() << "listed: " << row.what << " holds: empty its known case of the atmosphere";
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  // An entry no case needs fails; a screen in shards answers for an entry in the shard that
  // holds every case it names.
  const auto mine = [&](const std::function<bool(const Unit_Case&)>& names) {
    const bool here = std::any_of(cases.begin(), cases.end(), names);
    return here && std::count_if(every_case.begin(), every_case.end(), names) ==
                       std::count_if(cases.begin(), cases.end(), names);
  };
  for (const Known_Case& k : Known_Atmosphere_Cases())
    if (screen == k.screen && !used.count(&k) &&
        (GetParam().parts == 1 || mine([&](const Unit_Case& c) { return c.Name().starts_with(k.case_start); })))
      ADD_FAILURE() << "a known case no case needs any more: " << k.case_start << " (" << k.reason << ")";
  for (const Short_Factor_Spread& sp : Short_Factor_Spreads())
    if (screen == sp.screen && !used_spreads.count(&sp) &&
        (GetParam().parts == 1 || mine([&](const Unit_Case& c) { return c.Name().starts_with(sp.case_start); })))
      ADD_FAILURE() << "a short factor's spread no case needs any more: " << sp.why;
  for (const Cut_Result& cr : Cut_Results())
    if (screen == cr.screen && !used_cuts.count(&cr) &&
        (GetParam().parts == 1 || mine([&](const Unit_Case& c) { return c.Name().starts_with(cr.case_start); })))
      ADD_FAILURE() << "a cut result no case needs any more: DAT " << cr.dat << " (" << cr.why << ")";
  RecordProperty("compared", compared);

}

INSTANTIATE_TEST_SUITE_P(Catalogue, Unit_Systems, ::testing::ValuesIn(Shards()),
                         [](const ::testing::TestParamInfo<Shard>& p) {
                           std::string name = p.param.screen;
                           if (p.param.parts != 1)
                             name += "_" + std::to_string(p.param.part + 1) + "of" + std::to_string(p.param.parts);
                           if (p.param.locale) name += "_" + std::string(p.param.locale->name).substr(0, 5);
                           return name;
                         });

}  // namespace
}  // namespace kx
