// What the differential-pressure meter equations share: how an equation ended, checked
// arithmetic, the compressibility calls with their messages, the specific-gravity question and
// the lines of a detail text.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "common/calc_outcome.h"
#include "common/engineering.h"

namespace kx {

// How a meter equation ended. Only Completed carries results; every other status has shown
// its message already and the screen shows no results for it.
enum class Meter_Status {
  Completed,
  Z_Not_Supported,    // the compressibility method returned 0 for this equation
  Gravity_Declined,   // the specific-gravity question was answered No
  Z_Method_Required,  // ISO 5167 with entered compressibility factors
  Not_Converged,      // the cone meter's differential did not settle
  Cone_Not_Found,     // no cone diameter in the tube passes the flow
};

// The rows the differential meter screens (orifice, cone) share: DAT_LST 0 the tube size (a
// pipe code or a diameter; UNIT_LST 0 its unit, LBL 0 its caption), LST 0 the method, DAT 101
// the gas velocity in the tube (UNIT_LST 101 the unit of both velocities, LBL 21 its caption)
// and DAT 102 the equation's detail text. The frames (FRM): 0 the calculation method, 1 the
// meter run data, 2 the calculated values. Each screen's own names take these in.
namespace dp_meter {
inline constexpr int Tube = 0, Method = 0, Tube_Velocity = 101, Detail = 102, Tube_Velocity_Label = 21;
inline constexpr int Method_Frame = 0, Run_Frame = 1, Results_Frame = 2;
}  // namespace dp_meter

inline constexpr float Inches_Water_Per_Psi = 27.707f;
inline constexpr float Air_Z_Standard = 0.99959f;

// Arithmetic where the equations have no answer becomes an Engineering_Fault, which the
// screen reports as its calculation error, instead of an infinity or a NaN in a result.
inline double Checked(double value) {
  if (!std::isfinite(value)) throw Engineering_Fault("arithmetic fault");
  return value;
}
inline double Divide(double numerator, double denominator) {
  if (denominator == 0) throw Engineering_Fault("division by zero");
  return Checked(numerator / denominator);
}
inline double Root(double value) {
  if (!(value >= 0)) throw Engineering_Fault("square root of a negative number");
  return std::sqrt(value);
}
inline double Power(double base, double exponent) {
  if (base < 0 && exponent != std::floor(exponent)) throw Engineering_Fault("power of a negative number");
  if (base == 0 && exponent < 0) throw Engineering_Fault("division by zero");
  return Checked(std::pow(base, exponent));
}

// The differential at which a plate passes the flow q, where what it passes, passes(h), grows
// with the differential h up to the most it passes at h = top (the expansion factor then fallen
// to 2/3) and falls beyond: h0 when that gives q within a millionth, else the root below top
// found by halving. More than the most the plate passes is an Engineering_Fault.
double Differential_Passing(const std::function<double(double)>& passes, double q, double top, double h0);

// The flow q at which short_of(q), the flow less what the equation's Reynolds-number factors
// give for it, is 0: short_of grows with q, so the root is bracketed from start by halving and
// doubling and halved to.
double Flow_Giving_Itself(const std::function<double(double)>& short_of, double start);

// One compressibility call of a meter equation (range checks off). A result of exactly 0
// shows "The Selected Compressibility Calculation Method Is Not Supported ..." and gives
// false; a negative result shows the flowing or base message and becomes 1.0.
bool Meter_Z(std::int16_t method, float pressure, float patm, float base_pressure, float base_temperature,
             float gravity, float temperature, const std::string& gas_file, float& density,
             std::int16_t& violation, bool flowing, float& z, Calc_Dialogue& dialogue);

// The flowing (pf, tf) and base compressibility of a gas record, with ref_p and ref_t as the
// base conditions of both calls; false after the first unsupported call.
struct Gas_Record;
bool Meter_Z_Flowing_Base(const Gas_Record& gas, float pf, float tf, float patm, float ref_p, float ref_t,
                          float& rho_f, float& rho_b, std::int16_t& violation, float& zf, float& zb,
                          Calc_Dialogue& dialogue);

// The real-gas relative density of the AGA 3 equations: the record's gravity when it is a
// real-gas value; otherwise, after the user accepts it at the question, G x 0.99959 / Zb, and
// the violation is marked. False when the user declines.
bool Real_Gas_Gravity(const Gas_Record& gas, float Zb, float& Gr, bool& violation, Calc_Dialogue& dialogue);

// Detail-text lines: label, value, unit text and CR LF; `blank` adds one more CR LF.
void Detail_Line(std::string& text, const std::string& label, double value, const char* format,
                 const char* unit = "", bool blank = false);
// The same with the value in general number form (a Single to seven significant digits).
void Detail_General(std::string& text, const std::string& label, float value, const char* unit = "",
                    bool blank = false);

}  // namespace kx
