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
  // A stress, a moment, a Joule-Thomson coefficient may be of either sign.
  for (const char* c : {"WT/LUS", "MOMENT", "JTUS", "XUS", "", "NO_SUCH"})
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
      {{K::Any, -1e30, "Psi"}, true},
      {{K::Not_Negative, NAN, ""}, false},
      {{K::Any, INFINITY, ""}, false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Physical_Value(row.v), row.physical)
        << static_cast<int>(row.v.kind) << " " << row.v.value << " " << row.v.unit;
}

}  // namespace
}  // namespace kx
