#include <gtest/gtest.h>

#include <string>

#include "common/atmosphere.h"
#include "common/units.h"

namespace {

struct Factor_Case {
  const char* unit_class;
  const char* unit;
  double factor;  // independent physical value of one unit in the base unit
  double tolerance;  // relative
};

// One or more units of every class with a table, against their physical values; each also
// makes a round trip base -> unit -> base.
TEST(GetUnitFactor, EveryClassAgainstPhysicalValues) {
  const Factor_Case cases[] = {
      {"LUS", "Meters", 3.2808, 1e-4},       {"LUS", "Miles", 5280, 0},
      {"LUS", "Inches", 1.0 / 12, 1e-7},     {"ZUS", "m", 3.281, 1e-7},
      {"DUS", "mm", 1 / 25.4, 1e-7},         {"DUS", "mil", 0.001, 1e-7},
      {"RUS", "Microns", 1 / 25400.0, 1e-7}, {"PRINTUS", "cm", 1 / 2.54, 1e-7},
      {"EUS", "Percent - %", 0.01, 1e-7},    {"QUS", "m3/hr", 35.3147, 2e-4},
      {"QUS", "MMcfd", 1e6 / 24, 1e-4},      {"QUS", "Cfm", 60, 0},
      {"VOLUS", "m3", 35.3147, 2e-4},        {"VOLUS", "Gallons", 0.133681, 1e-3},
      {"PUS", "Bar", 14.5038, 1e-5},         {"PUS", "kPa (Abs)", 0.145038, 1e-5},
      {"PUS", "MPa", 145.038, 1e-5},         {"PUS", "in-wc", 0.036092, 1e-3},
      {"PUS", "mm-Hg", 0.0193368, 1e-5},     {"PUS", "Psf", 1.0 / 144, 1e-7},
      {"VUS", "cp", 0.000672, 1e-3},         {"HVUS", "MJ/m3", 26.8392, 1e-3},
      {"HVUS", "kJ/cf", 0.948047, 1e-5},     {"VELUS", "mph", 1.46667, 1e-5},
      {"VELUS", "kMh", 0.911389, 1e-5},      {"XUS", "mm/mm-C", 5.0 / 9, 1e-7},
      {"ENERGY", "kWh", 3413, 0},            {"ENERGY", "MJoules", 948.047, 1e-5},
      {"WTUS", "Newtons", 0.224809, 1e-5},   {"WT/LUS", "Kip/ft", 1.0 / 12, 1e-7},
      {"WT/LUS", "kNewton/m", 0.00571015, 1e-5}, {"DENSITY", "kgm/m3", 0.062428, 1e-4},
      {"DENSITY_WT", "N/m3", 0.0063665, 1e-4}, {"DENSITY_WT", "kgf/m3", 0.062434, 1e-4},
      {"AUS", "cm sq", 0.155, 1e-7},         {"AUS_LG", "Acres", 43560, 0},
      {"AUS_LG", "Hectares", 107649.6, 1e-7}, {"AUS_LG", "cm sq", 0.001076496, 1e-6},
      {"AUS_LG", "mm sq", 0.000010764961, 1e-6}, {"AUS_LG", "Inches sq", 1.0 / 144, 1e-7},
      {"POWER", "kW", 1.341, 1e-7},          {"TIMESUS", "Hours", 3600, 0},
      {"TIMEUS", "Year", 365.256, 1e-7},     {"TIMEUS", "Minute", 1.0 / 1440, 1e-7},
      {"FUEL", "kWh/kW", 1 / 1.341, 1e-7},   {"FUEL", "Mcfh/hp", 1, 0},
      {"PERMUS", "Cm3-cm/cm2-s-bar", 1131156, 1e-7}, {"THERM_COND", "Btu/hr-ft-F", 1, 0},
      {"MOMENT", "kN-m", 737.56, 1e-3},      {"MOMENT", "In-kip", 1000.0 / 12, 1e-7},
      {"ENTHALPY", "Btu/Lbm", 2326, 0},      {"ENTROPY", "Btu/Lbm-F", 4186.8, 1e-7},
  };
  for (const Factor_Case& c : cases) {
    const float f = kx::Get_Unit_Factor(c.unit_class, std::string_view(c.unit));
    EXPECT_NEAR(f, c.factor, c.factor * c.tolerance + c.factor * 1e-7) << c.unit_class << " " << c.unit;
    const double base = 123.456;
    EXPECT_NEAR(base / f * f, base, 1e-9) << c.unit_class << " " << c.unit;
  }
}

TEST(GetUnitFactor, NameNormalisationAndUnknowns) {
  std::string padded = std::string("Meters") + '\0' + "xx";
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("LUS", padded), 3.281f);
  EXPECT_EQ(padded, "Meters");  // the caller's variable is left cut
  std::string cut_only = std::string("Meters  ") + '\0';
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("LUS", cut_only), 3.281f);
  EXPECT_EQ(cut_only, "Meters  ");  // cut at the NUL; the blanks before it stay in the field
  std::string blanks = "Meters   ";
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("LUS", blanks), 3.281f);
  EXPECT_EQ(blanks, "Meters");
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("LUS", std::string_view(" Meters")), 1);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("lus", std::string_view("Meters")), 1);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("LUS", std::string_view("m")), 3.281f);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("TIMESUS", std::string_view("m")), 60);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("ENERGY_RATE", std::string_view("Btu/hr")), 1);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("LUS_EX", std::string_view("Rods")), 1);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("LUS", std::string_view("Rods")), 16.5f);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("PUS", std::string_view("Furlongs")), 1);
}

TEST(GetUnitFactor, TemperatureScaleCodes) {
  EXPECT_EQ(kx::Get_Unit_Factor("TUS", std::string_view("Kelvin")), 2);
  EXPECT_EQ(kx::Get_Unit_Factor("TUS", std::string_view("Fahrenheit")), 0);
  EXPECT_EQ(kx::Get_Unit_Factor("TUS", std::string_view("R")), 3);
  EXPECT_EQ(kx::Get_Unit_Factor("TUS", std::string_view("Reaumur")), 1);
}

TEST(GetUnitFactor, EnergyUnitsOfVolumeUseTheHeatingValue) {
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("VOLUS", std::string_view("Therms"), 1000), 100);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("VOLUS", std::string_view("Therms"), 0), 100000);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("VOLUS", std::string_view("DecaTherms"), 1025), 1e6f / 1025);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("VOLUS", std::string_view("Mcf"), 1000), 1000);
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("VOLUS", std::string_view("Mcf"), 0), 1000);
  // Only VOLUS divides: ENERGY's own MMBtu stays an amount of Btu.
  EXPECT_FLOAT_EQ(kx::Get_Unit_Factor("ENERGY", std::string_view("MMBtu"), 1000), 1e6f);
}

TEST(ConvertTemp, PairsOfScales) {
  const struct {
    const char* from;
    const char* to;
    float value;
    float expected;
  } cases[] = {
      {"Fahrenheit", "Celsius", 212, 100},   {"C", "Kelvin", 100, 373.15f},
      {"F", "R", 60, 519.67f},               {"R", "F", 519.67f, 60},
      {"K", "F", 273.15f, 32},               {"K", "R", 100, 180},
      {"R", "K", 180, 100},                  {"R", "C", 491.67f, 0},
      {"c", "f", -40, -40},                  {"Celsius", "Rankine", 0, 491.67f},
      {"K", "C", 0, -273.15f},               {"F", "K", 32, 273.15f},
      {"F", "", 50, 50},                     {"X", "C", 50, 50},
      {" F", "C", 50, 50},                   {"F", "F", 77, 77},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(kx::Convert_Temp(c.from, c.to, c.value), c.expected, 1e-3) << c.from << "->" << c.to;
  }
}

// Each name of the temperature list, long or short, has its absolute and common scale; the
// average of two temperatures is shown in both (20 and 40 C: 303.150 K and 30.000 C).
TEST(TemperatureScales, AbsoluteAndCommonUnitOfEveryListName) {
  const struct {
    const char* unit;
    const char* absolute;
    const char* common;
  } cases[] = {
      {"Fahrenheit", "Rankine", "Fahrenheit"}, {"Celsius", "Kelvin", "Celsius"},
      {"Rankine", "Rankine", "Fahrenheit"},    {"Kelvin", "Kelvin", "Celsius"},
      {"F", "R", "F"},                         {"C", "K", "C"},
      {"R", "R", "F"},                         {"K", "K", "C"},
      {"celsius", "Kelvin", "celsius"},        {"c", "K", "c"},
      {"Psi", "Psi", "Psi"},                   {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kx::Absolute_Temp_Unit(c.unit), c.absolute) << c.unit;
    EXPECT_EQ(kx::Common_Temp_Unit(c.unit), c.common) << c.unit;
  }
  for (const char* unit : {"C", "Celsius"}) {
    const float average = (kx::Convert_Temp(unit, "R", 20) + kx::Convert_Temp(unit, "R", 40)) / 2;
    EXPECT_NEAR(kx::Convert_Temp("R", kx::Absolute_Temp_Unit(unit), average), 303.15, 1e-3) << unit;
    EXPECT_NEAR(kx::Convert_Temp("R", kx::Common_Temp_Unit(unit), average), 30, 1e-3) << unit;
  }
}

// The zero of a common scale read back from an absolute one is zero, not what a Single leaves of
// the scale's offset (0 F and 0 F average 0 F, never 0.0000134 F); a value a degree's
// hundred-thousandth off zero still reads as itself.
TEST(TemperatureScales, TheZeroOfAScaleReadBackFromAnAbsoluteOneIsZero) {
  for (const char* common : {"F", "C", "Fahrenheit", "Celsius"})
    for (const char* absolute : {"R", "K"}) {
      const float there = kx::Convert_Temp(common, absolute, 0);
      EXPECT_EQ(kx::Convert_Temp(absolute, common, there), 0.0f) << common << " via " << absolute;
      EXPECT_EQ(kx::Convert_Temp(absolute, common, (there + there) / 2), 0.0f) << common << " via " << absolute;
    }
  EXPECT_NEAR(kx::Convert_Temp("R", "F", 459.68f), 0.01, 1e-4);
  EXPECT_NEAR(kx::Convert_Temp("K", "C", 273.16f), 0.01, 1e-4);
  EXPECT_NEAR(kx::Convert_Temp("F", "C", 32.0001f), 0.0001 / 1.8, 1e-5);
}

TEST(PressureUnitHelpers, AbsoluteLabelsAndAreaLengths) {
  EXPECT_EQ(kx::Is_Abs_Unit("kPa (Abs)"), 1);
  EXPECT_EQ(kx::Is_Abs_Unit("KPA (abs)"), 1);
  EXPECT_EQ(kx::Is_Abs_Unit("Psi"), 0);
  EXPECT_EQ(kx::Abs_Unit_Label(std::string_view("Psi")), "Psi (Abs)");
  EXPECT_EQ(kx::Abs_Unit_Label(std::string_view("Psi (Abs)")), "Psi (Abs)");
  EXPECT_EQ(kx::Abs_Unit_Label(std::string_view("psi (abs)")), "psi (abs) (Abs)");
  std::string field = std::string("Bar") + '\0' + '\0';
  EXPECT_EQ(kx::Abs_Unit_Label(field), "Bar (Abs)");
  EXPECT_EQ(field, "Bar");
  // A difference of pressures is labelled in the gauge unit: every absolute entry of the lists
  // has its gauge entry.
  for (const char* unit : {"Bar (Abs)", "kPa (Abs)", "mBar (Abs)", "MPa (Abs)", "Psi (Abs)"}) {
    const std::string gauge = kx::Gauge_Unit_Label(unit);
    EXPECT_EQ(kx::Is_Abs_Unit(gauge), 0) << unit;
    EXPECT_EQ(kx::Abs_Unit_Label(std::string_view(gauge)), unit);
    EXPECT_EQ(kx::Get_Unit_Factor("PUS", gauge), kx::Get_Unit_Factor("PUS", unit)) << unit;
  }
  EXPECT_EQ(kx::Gauge_Unit_Label("psi (abs)"), "psi");
  EXPECT_EQ(kx::Gauge_Unit_Label("Psi"), "Psi");
  EXPECT_EQ(kx::Area_To_Length_Unit("cm sq"), "cm");
  EXPECT_EQ(kx::Area_To_Length_Unit("Inches sq"), "Inches");
  EXPECT_EQ(kx::Area_To_Length_Unit("METRES SQ"), "Metres");
  EXPECT_EQ(kx::Area_To_Length_Unit("mm sq"), "Millimeter");
  EXPECT_EQ(kx::Area_To_Length_Unit("Acres"), "Inches");
}

}  // namespace
