// The rules of physics every screen's inputs are held to before its calculation runs, in one
// place: what kind of quantity a row holds and whether a value of that kind is one an engineer
// could mean. The frame reads each row's kind from its declaration (the unit class of the list
// beside it, or a kind the row declares where the class cannot tell it: an elevation in a
// length list, a stress that may be compressive) and refuses a value outside its kind with the
// row's own "Unacceptable ... Value..." text, the focus on it (app/frame/README.md, "Inputs an
// engineer could mean").
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

enum class Value_Kind {
  By_Unit,       // as the unit class of the row's list says (Kind_Of_Unit_Class)
  Pressure,      // above zero absolute (a gauge value with the screen's atmosphere), within the
                 // range of the gas methods
  Temperature,   // above absolute zero and within the range of the gas methods
  Fraction,      // an efficiency or a fraction: above zero and at most 100 % in its unit
  Positive,      // above zero: a modulus, a thickness
  Strength,      // above zero and no more than the strongest steels hold: a yield or hydrostatic strength
  // A part of a value the screen holds (a set point's droop): from 0 to below 100 % in a percent
  // unit ("Percent", "Percent (Abs)", "%"), to below 1 as a "Decimal", zero or more in a pressure
  // unit.
  Portion,
  // A coefficient of thermal expansion of a solid, of either sign: at most 1e-3 per degree F,
  // ten times a polyethylene's.
  Expansion,
  // A gas's Joule-Thomson coefficient, of either sign: at most 0.3 F/psi (about 2.4 K/bar), twice
  // what a natural gas shows within the gas methods' range.
  Joule_Thomson,
  Not_Negative,  // zero or more: a flow, a size, a length, a time, a difference of pressures
  // Any height, where the atmosphere is above zero; under the atmospheric-pressure method
  // "None - Entered Value" the row holds that atmosphere, an absolute pressure.
  Elevation,
  Any,  // no rule of the frame's: a stress that may be compressive, a change, a count
};

// The temperatures the gas methods cover, in degrees Rankine: 143 K to 673 K, the range of the
// AGA Report No. 8 detail method, the widest of the compressibility methods offered.
inline constexpr double Lowest_Gas_Temperature_R = 143 * 1.8;
inline constexpr double Highest_Gas_Temperature_R = 673 * 1.8;

// A gas temperature (R) within the methods' range, with a relative millionth of room for a value
// converted from another scale. The frame's rule for a typed temperature and every engine's guard
// of a flowing temperature, or of one a device cools the gas to, are this one test.
inline bool Gas_Temperature_Within_Methods(double rankine) {
  return rankine > 0 && rankine >= Lowest_Gas_Temperature_R * (1 - 1e-6) &&
         rankine <= Highest_Gas_Temperature_R * (1 + 1e-6);
}

// An efficiency or a fraction as a decimal: above zero and at most one, with a relative
// millionth of room for a value converted from a percent.
inline bool Fraction_Within_Unity(double fraction) { return fraction > 0 && fraction <= 1 + 1e-6; }

// An absolute pressure (any unit) a gas can be at: finite and above zero.
inline bool Absolute_Pressure_Above_Zero(double absolute) { return absolute > 0 && std::isfinite(absolute); }

// The magnitudes an input may have in the unit shown, whatever its kind: no more than a field
// shows of a result (Result_Digits_Bound), and, unless zero, no less than the reciprocal of that,
// since the calculations divide by sizes, efficiencies and moduli and show what comes of it.
// 1e308 vents or an efficiency of 1e-300 is no case an engineer could mean.
inline constexpr double Largest_Input_Magnitude = 1e12;
inline constexpr double Smallest_Input_Magnitude = 1 / Largest_Input_Magnitude;

// The highest strength a pipe or structural material has, psi: 3 GPa, above the yield of the
// strongest steels (pipe steels stop near 120,000 psi, polyethylene's hydrostatic strengths
// near 1,600 psi).
inline constexpr double Highest_Strength_Psi = 3000 / 0.006894757;

inline constexpr double Largest_Expansion_Per_F = 1e-3;
inline constexpr double Largest_Joule_Thomson_F_Per_Psi = 0.3;

// The highest absolute pressure the gas methods cover, psia: 280 MPa, the AGA Report No. 8
// detail method's, the widest of them.
inline constexpr double Highest_Gas_Pressure_Psia = 280 / 0.006894757;

// The standard atmosphere at sea level, psia: the atmosphere of a screen without base
// conditions, whose pressures are gauge pressures at no elevation of their own.
inline constexpr double Standard_Atmosphere_Psia = 14.696;

// The kind a unit class keyword gives a row ("PUS" a pressure, "ZUS" an elevation, "QUS" a flow
// not below zero ...); Any for a class without a rule.
Value_Kind Kind_Of_Unit_Class(std::string_view keyword);

// The keyword of the lists among `keywords` (each a keyword, or several joined with "+") whose
// entries hold `unit` as shown, the first in their order; "" when none holds it (a list the
// screen filled with units of another class: then no rule is guessed).
std::string Unit_Class_Of(const std::vector<std::string>& keywords, std::string_view unit);

// One value as typed, with what its rule needs.
struct Typed_Value {
  Value_Kind kind = Value_Kind::Any;
  double value = 0;
  std::string unit;  // the unit shown beside it; "" none
  // Pressure: the screen's atmosphere in psia, added to a gauge value. Elevation: the
  // atmosphere the screen's method gives at it (psia).
  double atmosphere = 0;
  // Temperature: whether a gas method works at it (the screen holds a gas record). A screen that
  // runs none, an average of two temperatures, takes any temperature from absolute zero up.
  bool gas_method = true;
  // Typed by the user, rather than solved for: the magnitudes no engineer types bound what is
  // typed; a solved value only needs to be physically possible (a blowdown's final pressure
  // solved to a few millionths of a psi above the atmosphere is an answer).
  bool typed = true;
};

// True when the value is one an engineer could mean for its kind.
bool Physical_Value(const Typed_Value& v);

// Whether a unit is a percent ("Percent", "Percent (Abs)", "%"), in any case of its letters.
bool Is_Percent_Unit(std::string_view unit);

}  // namespace kx
