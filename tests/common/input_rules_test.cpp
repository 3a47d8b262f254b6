// The rules of physics every screen's inputs are held to: the kind a unit class gives a row, the
// class a unit shown belongs to among those a row names, and the values an engineer could mean
// for each kind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/input_rules.h"

namespace kx {
namespace {

TEST(Input_Rules, UnitClassesGiveTheirKinds) {
  EXPECT_EQ(Kind_Of_Unit_Class("PUS"), Value_Kind::Pressure);
  EXPECT_EQ(Kind_Of_Unit_Class("PUS_ABS"), Value_Kind::Pressure);
  EXPECT_EQ(Kind_Of_Unit_Class("TUS"), Value_Kind::Temperature);
  EXPECT_EQ(Kind_Of_Unit_Class("EUS"), Value_Kind::Fraction);
  EXPECT_EQ(Kind_Of_Unit_Class("ZUS"), Value_Kind::Elevation);
  for (const char* c : {"QUS", "DUS", "LUS", "AUS", "VOLUS", "TIMESUS", "VELUS", "DENSITY", "VUS"})
    EXPECT_EQ(Kind_Of_Unit_Class(c), Value_Kind::Not_Negative) << c;
  EXPECT_EQ(Kind_Of_Unit_Class("XUS"), Value_Kind::Expansion);
  EXPECT_EQ(Kind_Of_Unit_Class("JTUS"), Value_Kind::Joule_Thomson);
  // A stress, a moment may be of either sign.
  for (const char* c : {"WT/LUS", "MOMENT", "", "NO_SUCH"})
    EXPECT_EQ(Kind_Of_Unit_Class(c), Value_Kind::Any) << c;

  // The class of the unit shown, among those the row names; none is guessed.
  EXPECT_EQ(Unit_Class_Of({"PUS+PUS_ABS"}, "Psi"), "PUS");
  EXPECT_EQ(Unit_Class_Of({"PUS+PUS_ABS"}, "kPa (Abs)"), "PUS_ABS");
  EXPECT_EQ(Unit_Class_Of({"LUS", "ZUS"}, "Feet"), "LUS");
  EXPECT_EQ(Unit_Class_Of({"PUS"}, "Percent"), "");  // a list the screen refilled with another class
  EXPECT_EQ(Unit_Class_Of({"PUS"}, ""), "");
}

TEST(Input_Rules, ValuesAnEngineerCouldMean) {
  using K = Value_Kind;
  const double atm = 14.696;
  const struct {
    Typed_Value v;
    bool physical;
  } rows[] = {
      // A gauge pressure with the screen's atmosphere, an absolute one as it is; the gas
      // methods end at 280 MPa.
      {{K::Pressure, -10, "Psi", atm}, true},
      {{K::Pressure, -14.696, "Psi", atm}, false},
      {{K::Pressure, -100, "Psi", atm}, false},  // Pipe Transient's inlet of -100 psig
      {{K::Pressure, 0, "Psi", 0}, false},       // the method "None": no atmosphere to add
      {{K::Pressure, 0, "Psi (Abs)", atm}, false},
      {{K::Pressure, 0.5, "kPa (Abs)", atm}, true},
      {{K::Pressure, -20, "in-Hg", atm}, true},  // a vacuum gauge reading
      {{K::Pressure, 40000, "Psi (Abs)", atm}, true},
      {{K::Pressure, 280, "MPa (Abs)", atm}, true},
      {{K::Pressure, 281, "MPa (Abs)", atm}, false},
      {{K::Pressure, 1e7, "Psi", atm}, false},
      // 143 K to 673 K, in any scale.
      {{K::Temperature, -60, "Fahrenheit"}, true},
      {{K::Temperature, -202, "F"}, true},
      {{K::Temperature, -210, "Fahrenheit"}, false},
      {{K::Temperature, 750, "Fahrenheit"}, true},
      {{K::Temperature, 1000, "Fahrenheit"}, false},
      {{K::Temperature, 60000000, "Fahrenheit"}, false},  // calculated on 11 screens
      {{K::Temperature, 0, "Rankine"}, false},
      {{K::Temperature, 60, "K"}, false},
      {{K::Temperature, 300, "Kelvin"}, true},
      {{K::Temperature, 399, "Celsius"}, true},
      {{K::Temperature, 401, "Celsius"}, false},
      {{K::Temperature, -460, "Fahrenheit"}, false},
      // An efficiency in its unit: a decimal up to 1, a percentage up to 100.
      {{K::Fraction, 0.75, "Decimal"}, true},
      {{K::Fraction, 1.5, "Decimal"}, false},  // the Compressor's 1.5 as a decimal
      {{K::Fraction, 75, "Decimal"}, false},
      {{K::Fraction, 100, "Percent"}, true},
      {{K::Fraction, 200, "%"}, false},  // Fill, Vent, Purge, Pipe Flow, Service Line
      {{K::Fraction, 0, "Percent"}, false},
      {{K::Fraction, -5, "Percent"}, false},
      {{K::Fraction, 1, ""}, true},
      {{K::Fraction, 1.01, ""}, false},
      {{K::Not_Negative, 0, "Cfh"}, true},
      {{K::Not_Negative, -5000, "Cfh"}, false},  // Meter Calibration's flow
      {{K::Positive, 0, "Psi"}, false},
      {{K::Positive, 35000, "Psi"}, true},
      // A height where the method gives an atmosphere; an entered atmosphere above zero.
      {{K::Elevation, -200, "Feet", 14.8}, true},
      {{K::Elevation, 1e9, "Feet", -3}, false},
      {{K::Elevation, 14.2, "Psi (Abs)", 0}, true},
      {{K::Elevation, 0, "Psi (Abs)", atm}, false},
      {{K::Any, -1e11, "Psi"}, true},
      // Whatever the kind, a magnitude a field shows, and, unless zero, its reciprocal.
      {{K::Any, -1e30, "Psi"}, false},
      {{K::Any, 1e308, ""}, false},  // 1e308 vents
      {{K::Not_Negative, 1e308, "Cfh"}, false},
      {{K::Not_Negative, 1e12, "Cfh"}, true},
      {{K::Not_Negative, 1e-300, "Feet"}, false},  // a pipe 1e-300 ft long
      {{K::Not_Negative, 5e-7, "Feet"}, true},     // a roughness
      {{K::Fraction, 1e-300, "Percent"}, false},   // an efficiency of 1e-300
      {{K::Positive, 1e-300, "Psi"}, false},       // a modulus of 1e-300
      {{K::Positive, 30e6, "Psi"}, true},          // steel's modulus
      // A strength no material reaches: a hydrostatic strength of 800,000 psi, an SMYS of 35
      // million; pipe steels and polyethylene are far below.
      {{K::Strength, 120000, "Psi"}, true},
      {{K::Strength, 1600, "Psi"}, true},
      {{K::Strength, 800000, "Psi"}, false},
      {{K::Strength, 35000000, "Psi"}, false},
      {{K::Strength, 0, "Psi"}, false},
      // A droop: a part of the set point below the whole of it, or a pressure of its sign.
      {{K::Portion, 0, "Percent"}, true},
      {{K::Portion, 30, "Percent (Abs)"}, true},
      {{K::Portion, 1000, "Percent"}, false},
      {{K::Portion, 100, "%"}, false},
      {{K::Portion, -0.5, "Percent"}, false},
      {{K::Portion, 0.1, "Decimal"}, true},
      {{K::Portion, 1, "Decimal"}, false},
      {{K::Portion, 2, "Psi"}, true},
      {{K::Portion, -2, "Psi"}, false},
      // A solid's expansion (steel 6.5e-6, polyethylene 1e-4 per degree F), a gas's throttling.
      {{K::Expansion, 6.5e-6, "In/in-F"}, true},
      {{K::Expansion, 1.8e-4, "mm/mm-C"}, true},
      {{K::Expansion, 2, "In/in-F"}, false},  // the Cone Meter's 2 in/in-F
      {{K::Joule_Thomson, 0.07, "F/Psi"}, true},
      {{K::Joule_Thomson, -0.02, "F/Psi"}, true},
      {{K::Joule_Thomson, 0.5, "F/Psi"}, false},
      {{K::Not_Negative, NAN, ""}, false},
      {{K::Any, INFINITY, ""}, false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Physical_Value(row.v), row.physical)
        << static_cast<int>(row.v.kind) << " " << row.v.value << " " << row.v.unit;
}

// Where no gas method works at a temperature (an average of two), any temperature from absolute
// zero up is one an engineer could mean.
TEST(Input_Rules, TemperaturesWithoutAGasMethodStartAtAbsoluteZero) {
  const struct {
    double value;
    const char* unit;
    bool physical;
  } rows[] = {{0, "Rankine", true},      {100, "Kelvin", true}, {-250, "Fahrenheit", true},
              {800, "Fahrenheit", true}, {-459.67, "F", true},  {-1, "Rankine", false},
              {-274, "Celsius", false},  {1e308, "Kelvin", false}};
  for (const auto& row : rows) {
    Typed_Value v{Value_Kind::Temperature, row.value, row.unit};
    v.gas_method = false;
    EXPECT_EQ(Physical_Value(v), row.physical) << row.value << " " << row.unit;
    v.gas_method = true;
    if (row.physical && (row.value == 0 || row.value == 100 || row.value == 800)) {
      EXPECT_FALSE(Physical_Value(v)) << "the gas methods' range: " << row.value << " " << row.unit;
    }
  }
}

}  // namespace
}  // namespace kx
