// The site's atmosphere and the pressures typed beside it, one source for every calculation and
// for the frame's input check. The atmosphere is the site's (its method at the elevation row, or
// the value entered under "None - Entered Value") whatever unit a pressure is typed in: an
// absolute unit means only that no atmosphere is added to that value. Wherever the atmosphere
// itself enters a calculation (a vented volume, a blowdown to the air, a gauge result, a method
// that works in gauge pressure) it is this one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

class Calc_Snapshot;

// The atmospheric-pressure methods no formula stands behind: "None" (the pressures are absolute)
// and "None - Entered Value" (the elevation row holds the atmosphere itself).
inline constexpr int Patm_None = 0, Patm_Entered = 11;
constexpr bool Patm_Is_Entered(int patm_method) { return patm_method == Patm_Entered; }

// Atmospheric pressure, psia, at the mean of two elevations in feet, by atmospheric-pressure
// method code (1 to 7); 0 for code 0 ("None"), 11 (entered by the user) and any unknown code. An
// elevation no formula takes is an Engineering_Fault.
float Calc_Patm(float elevation1, float elevation2, std::int16_t method);

// The site's atmosphere, psia, of an elevation row holding `value` in `unit`: under method 11
// the row holds the atmosphere itself (an absolute pressure in its unit), under any other the
// method's atmosphere at that elevation; 0 under "None".
float Site_Atmosphere(int patm_method, double value, std::string_view unit);
// The same of a calculation's row DAT(row), in UNIT_LST(unit_list) (the row's own list by
// default; a second row of a pair repeats the first's).
float Site_Atmosphere(const Calc_Snapshot& in, int patm_method, int row, int unit_list = -1);
// The atmosphere of a line between two elevation rows under one unit list: the method's at the
// mean elevation, or under method 11 the average pressure (`Calc_Avg_Pressure`) of the two
// entered atmospheres.
float Site_Atmosphere_Between(const Calc_Snapshot& in, int patm_method, int row1, int row2, int unit_list);

// Whether a site's atmosphere (psia, under atmospheric-pressure method `patm_method`) is one a
// calculation can stand on: an absolute pressure, finite and above zero (an elevation past a
// formula's reach, or an atmosphere entered as 0 or negative, is none). Under the method "None"
// (code 0) there is no atmosphere: the pressures are absolute and its 0 stands. Every
// calculation's "Unacceptable ... Atmospheric Pressure ... Value..." is this one test.
bool Atmosphere_Acceptable(double psia, int patm_method);

// The atmosphere a pressure typed in `unit` lacks: the site's for a gauge unit, none for an
// absolute one.
float Atmosphere_To_Add(std::string_view unit, float atmosphere);

// A pressure typed as `value` (already times its unit's factor, psi) in `unit`, absolute.
float Absolute_Pressure(float value, std::string_view unit, float atmosphere);
double Absolute_Pressure(double value, std::string_view unit, double atmosphere);
// The same as a gauge pressure, psig, against the site's atmosphere. An absolute value within
// half a unit of the last decimal its field shows (`decimals` in its unit; none when -1) of the
// atmosphere is the atmosphere itself, 0 psig: the atmosphere typed to the digits shown
// (14.732 psia beside 14.7317946) is neither a little above it nor, typed 14.73179, below it,
// which a relation in the cube root of the gauge pressure, or one that refuses a vacuum, would
// tell apart.
float Gauge_Pressure(float value, std::string_view unit, float atmosphere, int decimals = -1);
double Gauge_Pressure(double value, std::string_view unit, double atmosphere, int decimals = -1);
// DAT(dat) in UNIT_LST(unit_list) as an absolute or a gauge pressure, psi, in Single arithmetic;
// the gauge one also in Double (from the field's value in Double, as a Double calculation reads
// its inputs). The gauge one is the atmosphere within half a unit of the last decimal the field
// shows or, finer, of the last digit typed: "0.5" MPa (Abs) in a field of no decimals is half a
// megapascal, 57.8 psig, however the field rounds it.
float Absolute_Pressure(const Calc_Snapshot& in, int dat, int unit_list, float atmosphere);
float Gauge_Pressure(const Calc_Snapshot& in, int dat, int unit_list, float atmosphere);
double Gauge_Pressure_Double(const Calc_Snapshot& in, int dat, int unit_list, double atmosphere);

// Back to the form a pressure is shown in `unit` (psi, still to divide by the unit's factor):
// from an absolute pressure, or from a gauge one.
float Shown_From_Absolute(float psia, std::string_view unit, float atmosphere);
double Shown_From_Absolute(double psia, std::string_view unit, double atmosphere);
float Shown_From_Gauge(float psig, std::string_view unit, float atmosphere);
double Shown_From_Gauge(double psig, std::string_view unit, double atmosphere);

// The gauge unit of a pressure unit, for a gauge result of pressures typed absolute: "Psi (Abs)"
// gives "Psi"; a gauge unit comes back as it is.
std::string Gauge_Unit_Label(std::string_view unit);

}  // namespace kx
