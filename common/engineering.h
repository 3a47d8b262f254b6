// Small engineering procedures shared by the calculation screens, the solvers and the station
// calculations. Units are the base units: pressures in psi (absolute where a gas law applies),
// temperatures in degrees Rankine, inside diameters in inches, lengths in feet, flows in
// standard cubic feet per hour, velocities in feet per second, densities in lbm per cubic
// foot. Singles are float, Doubles double; arithmetic runs in double.
//
// Where the arithmetic has no answer (a division by zero, an overflow, the power of a
// negative number) the procedure throws Engineering_Fault, which the calling calculation
// catches and reports as its calculation error; the guards named below return their values
// instead.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "common/notices.h"

namespace kx {

class Engineering_Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr double Velocity_Factor = 0.05092958;  // scfh through inches -> ft/s
inline constexpr double Gas_Constant = 10.73164;       // psia ft3 / (lb-mol R)
inline constexpr double Air_Molar_Mass = 28.96256;
inline constexpr double Pi_Value = 3.141592654;

// A repetition's value settling in a Single: settled when a pass no longer moves it, or when it
// steps back and forth about one value within two of its last digits (where a Single's rounding
// can hold it). A stop at the first small step leaves a slow repetition short of its value by
// the steps it had still to take, so that where it began (the old text of the field it started
// from) shows in the last printed digit. A pressure is compared absolute: its gauge value
// carries the digits of the absolute one it was worked from. Both steps of the back and forth
// lie within those digits: a small step back after a large one is a repetition overshooting
// on its way in, still a step short of where it settles (a solved outlet pressure's last digit
// then hung on where it began).
class Single_Settling {
 public:
  bool operator()(float now, float before) {
    const float step = now - before;
    const float within = 2.4e-7f * (now < 0 ? -now : now);
    const bool back = step != 0 && last_step_ != 0 && (step < 0) != (last_step_ < 0) &&
                      (last_step_ < 0 ? -last_step_ : last_step_) <= within;
    last_step_ = step;
    swung_ = back && (step < 0 ? -step : step) <= within;
    return step == 0 || swung_;
  }
  // Settled on a back and forth: the answer is then the larger of the two values, whichever
  // the passes met first, so that a last printed digit near a rounding does not hang on where
  // they began.
  bool Swung() const { return swung_; }
  // The answer of the passes just settled, `now` and `before` as they were compared (or both
  // shifted alike, a gauge pressure compared absolute).
  float Value(float now, float before) const { return swung_ && before > now ? before : now; }

 private:
  float last_step_ = 0;
  bool swung_ = false;
};

// Where f, with one peak between a and b, is highest: golden sections, each round keeping one
// point of the last, until the span is within `tolerance` of its upper end or `rounds` are done.
template <class F>
double Golden_Peak(F f, double a, double b, double tolerance, int rounds) {
  constexpr double g = 0.6180339887498949;
  double c = b - g * (b - a), d = a + g * (b - a);
  double f_c = f(c), f_d = f(d);
  for (int round = 0; round < rounds && b - a > tolerance * b; ++round) {
    if (f_c > f_d) {
      b = d;
      d = c;
      f_d = f_c;
      c = b - g * (b - a);
      f_c = f(c);
    } else {
      a = c;
      c = d;
      f_c = f_d;
      d = a + g * (b - a);
      f_d = f(d);
    }
  }
  return f_c > f_d ? c : d;
}

// The average pressure of a pipe between two absolute pressures: (2/3)(S - P1 P2 / S) with
// S = P1 + P2; 0 when S is 0.
float Calc_Avg_Pressure(float p1, float p2);
// The gas density at the average pressure of P1 and P2.
float Calc_Gas_Density(float p1, float p2, float sg, float t, float z);
// The velocity of a flow; 0 when D or P is 0 (a negative pressure computes).
float Calc_Gas_Velocity(double q, float d, float pb, float p, float t, float tb, float z, float zb);
// As Calc_Gas_Velocity, but 9999999 when P is not above 0, and capped at a non-zero limit.
float Calc_Gas_Velocity_Limited(double q, float d, float pb, double p, float t, float tb, float z, float zb,
                                float limit);
// The flow that gives a velocity; 0 unless P is above 0 and D is not 0.
double Calc_Flow_For_Velocity(float v, float d, float pb, float p, float t, float tb, float z, float zb);
// The inside diameter that gives a velocity; 0 when V is 0; when P is not above 0 the
// caller's V is set to 0 and the result is 0.
float Calc_Diameter_For_Velocity(double q, float& v, float pb, float p, float t, float tb, float z, float zb);
// Standard cubic feet of gas in a pipe section.
double Calc_Pipe_Gas_Content(float d, float l, float p, float t, float z, float pb, float tb, float zb);
// A flow at flowing conditions restated at base conditions.
double Calc_Std_Flow(float q, float p, float t, float z, float pb, float tb);

// Equivalent lengths and diameters re-based between pipe sizes by the exponents of a flow
// equation (codes 97 to 99: by cross-section).
float Scale_Equiv_Length(float d_new, float d_old, float length, int equation_code);
float Calc_Equiv_Diameter(float d, int n, float ea, float eb, int equation_code);
// The length of pipe of inside diameter D (feet) that fitting row `row` (1-based) of the
// loaded fitting table stands for. Throws std::out_of_range for a row the table does not hold.
float Calc_Fitting_Equiv_Length(float d, int row, int equation_code);

double Interpolate_Linear(double x, double x1, double x2, double y1, double y2);
// 1 when a / b is a whole number (quotient as a Single), else 0; b = 0 is a fault.
int Is_Whole_Multiple(std::int32_t a, std::int32_t b);

// The allowed gas velocity (ft/s) from the velocity limits of the preferences (the speed of
// sound where the limit is -1), plus the addend.
float Get_Velocity_Limit(float k, float t, float sg, int failed, float addend);
// The density of a gas of 24 mole percentages in the equation-of-state component order.
float Calc_Density_From_Composition(float p, float t, float z, std::span<const float> composition);
// The highest pressure allowed during overpressure protection under the regulatory code.
float Calc_Overpressure_Limit(float p);

// Date by which the next station review is due under the regulatory code (15 months for
// US DOT Part 192, 18 months for CSA Z662, at most to the end of the following year); empty
// for the other codes. A text that is no date gives an empty text and the error "Error
// Calculating Date Value - Check Date May Be Invalid..." in `found`.
std::string Next_Review_Date(const std::string& date_text, Notices& found);

// Dates as the user writes them: the order of day, month and year and the separator of the
// locale's short date ("M/d/yyyy" by default). The shell sets it once from the locale's
// short date format (a pattern of d, M, y and separators, as QLocale gives it).
void Set_Short_Date_Format(const std::string& pattern);
// Reads a date text (the short date form, ISO yyyy-mm-dd, or a month name); false when it
// is no date.
bool Parse_Date(const std::string& text, int& year, int& month, int& day);
std::string Format_Date(int year, int month, int day);

// Colours of a value against its limit: red (255) over the limit, else the window-text
// colour of the platform (the screens map it to their palette).
using Color_Value = std::uint32_t;
inline constexpr Color_Value Color_Red = 255;
inline constexpr Color_Value Color_Window_Text = 0x80000008u;
Color_Value Limit_Color(float value, float limit, int inclusive);
// With apply set, the caller's limit first becomes its overpressure limit.
Color_Value Pressure_Limit_Color(float& limit, float value, int apply);

// Inverse sine; +pi/2 and -pi/2 at 1 and -1, 0 outside [-1, 1].
double Arc_Sin(float x);
double Hyp_Sin(double x);
double Hyp_Cos(double x);
double Hyp_Tan(double x);
double Hyp_Cot(double x);
double Calc_Sinh(const double& x);
double Calc_Cosh(const double& x);

}  // namespace kx
