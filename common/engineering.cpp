/*
 * Computes gas flow, pipe, limit and date values for the calculation screens. The gas formulas
 * work in double and pass their results through Finite, Divide, Power and Single, which turn a bad
 * operation or an overflow into an Engineering_Fault, while chosen zero inputs return 0 instead.
 * Limits depend on the current Settings, and fittings on the loaded equipment source. The date
 * functions share one short-date format, so Set_Short_Date_Format has to run before Parse_Date or
 * Format_Date if the default order is not wanted; review dates are worked out on day serials.
 */
#include "common/engineering.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/equip_source.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/units.h"

namespace kx {

namespace {

// Stops NaN and infinities at the step that made them, before they spread into later results.
double Finite(double value) {
  if (!std::isfinite(value)) throw Engineering_Fault("arithmetic fault");
  return value;
}

// A result held as a Single: beyond the Single range is an overflow.
float Single(double value) {
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) throw Engineering_Fault("overflow");
  return static_cast<float>(value);
}

double Divide(double numerator, double denominator) {
  if (denominator == 0) throw Engineering_Fault("division by zero");
  return Finite(numerator / denominator);
}

double Power(double base, double exponent) {
  // pow gives NaN for a negative base with a fractional exponent; whole exponents such as (-2)^3
  // stay allowed.
  if (base < 0 && exponent != std::floor(exponent)) throw Engineering_Fault("power of a negative number");
  if (base == 0 && exponent < 0) throw Engineering_Fault("division by zero");
  return Finite(std::pow(base, exponent));
}

// Exponents of the diameter ratio by flow equation. The two length exponents differ only for codes
// 97 to 99.
struct Equation_Exponents {
  float scale_length;    // Scale_Equiv_Length
  float fitting_length;  // Calc_Fitting_Equiv_Length
  float diameter;        // Calc_Equiv_Diameter
};

Equation_Exponents Exponents_For(int equation_code) {
  switch (equation_code) {
    case 1: {
      // The quotient is rounded to Single before use (2.667 / 0.556 is about 4.797), so computing
      // it in double at the point of use would shift the last digits of results.
      const float e = static_cast<float>(2.667 / 0.556);
      return {e, e, 2.667f};
    }
    case 6: {
      const float e = static_cast<float>(2.6182 / 0.5392);
      return {e, e, 2.6182f};
    }
    case 7: {
      const float e = static_cast<float>(2.53 / 0.51);
      return {e, e, 2.53f};
    }
    case 15:
    case 18: {
      const float e = static_cast<float>(2.725 / 0.575);
      return {e, e, 2.725f};
    }
    case 97:
    case 98:
    case 99:
      // With -2 a doubled diameter divides the scaled length by 4, where the default 5 multiplies
      // it by 32.
      return {-2, 5, -2};
    default:
      return {5, 5, 2.5f};
  }
}

// The speed of sound (ft/s) of a gas; 999999 when T is not above 0.
float Sonic_Velocity(float k, float t, float sg) {
  // The negated test also catches NaN. The returned 999999 has the form that Unusable_Result_Text
  // refuses as a marker if it is shown as a result.
  if (!(t > 0)) return 999999;
  return Single(223 * std::sqrt(Divide(static_cast<double>(k) * t, sg * Air_Molar_Mass)));
}

// Percent shares are matched to these by position, so the order must stay that of the composition
// passed in. Index 17 holds 0, and a share there adds nothing to the molar mass.
constexpr float Component_Molar_Mass[24] = {
    28.9625f, 58.123f, 58.123f, 28.01f,   44.01f,   30.07f,  28.054f,  4.0026f,
    100.204f, 86.177f, 2.0159f, 16.043f,  28.0135f, 31.9988f, 72.15f,  72.15f,
    44.097f,  0.0f,    114.231f, 128.258f, 142.285f, 39.948f, 34.082f, 18.0153f,
};

// ---- dates ----

// Days since 1 January 1970 of a civil date (proleptic Gregorian).
long long Days_From_Civil(long long y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day at its end; January and February
  // belong to the year before. For 1 January 1970 y becomes 1969, era 4, yoe 369, doy 306 and doe
  // 135080, and 584388 + 135080 - 719468 gives 0.
  y -= m <= 2;
  // The shift by 399 makes the division round down for negative years, so yoe stays within 0 to
  // 399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of Days_From_Civil. Month index mp runs from 0 for March, so 10 and 11 are January
// and February, which take the next calendar year.
void Civil_From_Days(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// Day numbers counted as the platform's date serials (day 0 is 30 December 1899), so that a
// half day rounds to the even serial.
long long Serial_Of(int year, int month, int day) {
  // 30 December 1899 gives 0 and 1 January 1900 gives 2.
  return Days_From_Civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
         Days_From_Civil(1899, 12, 30);
}

void Date_Of_Serial(long long serial, int& year, int& month, int& day) {
  Civil_From_Days(serial + Days_From_Civil(1899, 12, 30), year, month, day);
}

// `month` must be 1 to 12, as it indexes the table. The century rule makes 2000 a leap year and
// 1900 not.
int Days_In_Month(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return days[month - 1];
}

struct Short_Date {
  char order[3] = {'M', 'd', 'y'};
  std::string separator = "/";
  bool pad_day = false;
  bool pad_month = false;
};

Short_Date& Date_Format_State() {
  // One format for the whole program, made at first use with the defaults: month, day, year, a
  // slash and no padding.
  static Short_Date format;
  return format;
}

// Only the first three letters count, in either case, so "Sept" and "September" both give 9. 0
// means no month.
int Month_Of_Name(const std::string& word) {
  static constexpr const char* names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  if (word.size() < 3) return 0;
  const std::string upper = Upper_Case(word);
  for (int i = 0; i < 12; ++i) {
    if (upper.compare(0, 3, names[i]) == 0) return i + 1;
  }
  return 0;
}

int Full_Year(int year, size_t digits) {
  // 29 becomes 2029 and 30 becomes 1930. The count of typed digits decides, so "0029" stays 29 and
  // Valid_Date then refuses it.
  if (digits <= 2) return year < 30 ? 2000 + year : 1900 + year;
  return year;
}

bool Valid_Date(int year, int month, int day) {
  // The month is tested before Days_In_Month is called, which the table lookup there depends on.
  return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= Days_In_Month(year, month);
}

}  // namespace

// ---- pressures, densities, velocities ----

float Calc_Avg_Pressure(float p1, float p2) {
  const float s = p1 + p2;
  if (s == 0) return 0;
  // For 100 and 50 this is 2/3 * (150 - 5000 / 150) = 77.78, a little above the plain mean of 75.
  // Equal pressures give that same pressure.
  return Single(2.0 / 3.0 * (s - static_cast<double>(p1) * p2 / s));
}

float Calc_Gas_Density(float p1, float p2, float sg, float t, float z) {
  const double avg = Calc_Avg_Pressure(p1, p2);
  return Single(Divide(avg * sg * Air_Molar_Mass / Gas_Constant, static_cast<double>(t) * z));
}

float Calc_Gas_Velocity(double q, float d, float pb, float p, float t, float tb, float z, float zb) {
  // A zero diameter or pressure gives 0, but a zero base temperature or base compressibility still
  // faults in Divide.
  if (d == 0 || p == 0) return 0;
  return Single(Divide(q * Velocity_Factor * pb * t * z, static_cast<double>(d) * d * p * tb * zb));
}

float Calc_Gas_Velocity_Limited(double q, float d, float pb, double p, float t, float tb, float z, float zb,
                                float limit) {
  // Returned before the limit is applied, so a caller gets this marker and not the limit when the
  // pressure is not above 0.
  if (!(p > 0)) return 9999999;
  float v = 0;
  if (d != 0) v = Single(Divide(q * Velocity_Factor * pb * t * z, static_cast<double>(d) * d * p * tb * zb));
  // A limit of 0 means no cap.
  if (limit != 0 && v > limit) v = limit;
  return v;
}

// Calc_Gas_Velocity solved for the flow; a change to one formula must be made in the other and in
// Calc_Diameter_For_Velocity.
double Calc_Flow_For_Velocity(float v, float d, float pb, float p, float t, float tb, float z, float zb) {
  if (!(p > 0) || d == 0) return 0;
  return Divide(static_cast<double>(v) * p * d * d * tb * zb, Velocity_Factor * pb * t * z);
}

float Calc_Diameter_For_Velocity(double q, float& v, float pb, float p, float t, float tb, float z, float zb) {
  if (!(p > 0)) {
    // The caller's velocity is cleared too, so that it does not stand beside a diameter of 0.
    v = 0;
    return 0;
  }
  if (v == 0) return 0;
  const double square = Divide(q * Velocity_Factor * pb * t * z, static_cast<double>(p) * v * tb * zb);
  // Reached when, for instance, flow and velocity have opposite signs.
  if (square < 0) throw Engineering_Fault("square root of a negative number");
  return Single(std::sqrt(square));
}

double Calc_Pipe_Gas_Content(float d, float l, float p, float t, float z, float pb, float tb, float zb) {
  const double section = Pi_Value * d * d / 576 * l;
  // Brings the pipe's volume from flowing pressure, temperature and compressibility to base
  // conditions.
  return Divide(section * p * tb * zb, static_cast<double>(pb) * t * z);
}

// No base compressibility is taken, which amounts to a value of 1.
double Calc_Std_Flow(float q, float p, float t, float z, float pb, float tb) {
  return Divide(static_cast<double>(q) * p * tb, static_cast<double>(pb) * t * z);
}

// ---- equivalent lengths and diameters ----

float Scale_Equiv_Length(float d_new, float d_old, float length, int equation_code) {
  if (d_old == 0) return 0;
  // With the default exponent 5, a length of 100 taken from diameter 4 to 8 becomes 2^5 * 100 =
  // 3200.
  return Single(Power(static_cast<double>(d_new) / d_old, Exponents_For(equation_code).scale_length) * length);
}

float Calc_Equiv_Diameter(float d, int n, float ea, float eb, int equation_code) {
  if (d == 0) return 0;
  const float inverse = static_cast<float>(1.0 / Exponents_For(equation_code).diameter);
  // The single diameter equal to n parallel pipes. With exponent 2.5 and equal ea and eb, four
  // pipes of diameter 10 give 10 * 4^0.4, about 17.4.
  return Single(d * Power(Divide(static_cast<double>(n) * eb, ea), inverse));
}

float Calc_Fitting_Equiv_Length(float d, int row, int equation_code) {
  const Equip_Source* source = Get_Equip_Source();
  // Rows count from 1. This throws std::out_of_range and not Engineering_Fault, so a caller that
  // traps only the latter does not catch it.
  if (source == nullptr || !source->Is_Loaded(Equip_Table::Fitting) || row < 1 ||
      row > source->Row_Count(Equip_Table::Fitting)) {
    throw std::out_of_range("no such fitting row");
  }
  const Equip_Row fitting = source->Row(Equip_Table::Fitting, row);
  // The table row carries its own units, so both figures are converted before they meet `d`.
  const double d_fit = static_cast<double>(fitting.equiv_diameter) *
                       Get_Unit_Factor("DUS", std::string_view(fitting.diameter_unit));
  if (!(d_fit > 0)) return 0;
  const double l_fit = static_cast<double>(fitting.equiv_length) *
                       Get_Unit_Factor("LUS", std::string_view(fitting.length_unit));
  return Single(Power(d / d_fit, Exponents_For(equation_code).fitting_length) * l_fit);
}

double Interpolate_Linear(double x, double x1, double x2, double y1, double y2) {
  // Two points at the same x have no slope, so the mean of their values is taken. An x outside x1
  // to x2 is extrapolated along the line.
  if (x1 == x2) return (y1 + y2) / 2;
  return Finite(y1 + (x - x1) / (x2 - x1) * (y2 - y1));
}

int Is_Whole_Multiple(std::int32_t a, std::int32_t b) {
  // 6 and 3 give 1, 7 and 2 give 0, and a zero `b` faults in Divide.
  const float quotient = static_cast<float>(Divide(a, b));
  return quotient == std::floor(quotient) ? 1 : 0;
}

// ---- limits ----

float Get_Velocity_Limit(float k, float t, float sg, int failed, float addend) {
  const Settings_Set& s = Settings();
  const float value = failed != 0 ? s.Failed_Velocity_Limit : s.Normal_Velocity_Limit;
  float limit = 0;
  // A setting of -1 stands for the speed of sound and is not converted by the velocity unit. The
  // addend is added in both cases.
  if (value == -1) {
    limit = Sonic_Velocity(k, t, sg);
  } else {
    limit = Single(static_cast<double>(value) * Get_Unit_Factor("VELUS", std::string_view(s.Velocity_Limit_Units)));
  }
  return Single(static_cast<double>(limit) + addend);
}

float Calc_Density_From_Composition(float p, float t, float z, std::span<const float> composition) {
  float molar_mass = 0;
  // Shares past the table's end are ignored, and a shorter composition simply counts fewer
  // components.
  const size_t count = std::min<size_t>(composition.size(), std::size(Component_Molar_Mass));
  for (size_t i = 0; i < count; ++i) {
    molar_mass += static_cast<float>(composition[i] / 100.0 * Component_Molar_Mass[i]);
  }
  return Single(Divide(static_cast<double>(molar_mass) * p, static_cast<double>(z) * Gas_Constant * t));
}

float Calc_Overpressure_Limit(float p) {
  // Used to colour results as well as in calculations: it never faults (an absurd pressure
  // just gives an infinite limit).
  switch (Settings().Regulatory_Code) {
    // The steps meet at their borders: 1.5 * 12 and 12 + 6 are both 18, 60 + 6 and 1.1 * 60 both
    // 66. So 10 gives 15, 30 gives 36 and 100 gives 110.
    case 1:
      if (p < 12) return static_cast<float>(1.5 * p);
      if (p < 60) return p + 6;
      return static_cast<float>(1.1 * p);
    case 2:
      return static_cast<float>(1.1 * p);
    case 3: {
      const float ten_percent = static_cast<float>(1.1 * p);
      // 35 kPa is about 5.08 psi, so this minimum governs for pressures below about 4.6 psi.
      const float minimum = static_cast<float>(35.0 * Get_Unit_Factor("PUS", std::string_view("KPA")));
      return minimum > ten_percent ? minimum : ten_percent;
    }
    default:
      return p;
  }
}

Color_Value Limit_Color(float value, float limit, int inclusive) {
  // `inclusive` decides only the case of equality. A NaN compares false and keeps the normal
  // colour.
  const bool over = value > limit || (inclusive != 0 && value >= limit);
  return over ? Color_Red : Color_Window_Text;
}

Color_Value Pressure_Limit_Color(float& limit, float value, int apply) {
  // The caller's limit is overwritten with the raised one, so passing the same variable twice with
  // `apply` set raises it twice: 100, 110, 121 at ten percent.
  if (apply != 0) limit = Calc_Overpressure_Limit(limit);
  return Limit_Color(value, limit, 0);
}

// ---- dates ----

void Set_Short_Date_Format(const std::string& pattern) {
  Short_Date format;
  int fields = 0;
  bool separator_set = false;
  // The pattern is read in runs of one character: "dd.MM.yyyy" gives the order d, M, y, both
  // paddings and the separator ".". Only the first run of other characters after a field becomes
  // the separator.
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (c == 'd' || c == 'M' || c == 'y') {
      if (fields < 3) format.order[fields++] = c;
      if (c == 'd') format.pad_day = run >= 2;
      if (c == 'M') format.pad_month = run >= 2;
    } else if (!separator_set && fields > 0) {
      format.separator = pattern.substr(i, run);
      separator_set = true;
    }
    i += run;
  }
  const std::string order(format.order, 3);
  // A pattern that leaves a field doubled, as "dd/yyyy" does with d, y, y, is dropped whole in
  // favour of the defaults.
  const bool complete = std::is_permutation(order.begin(), order.end(), std::string("dMy").begin());
  Date_Format_State() = complete ? format : Short_Date{};
}

// The three outputs may already be changed when this returns false, so they are to be used only
// after true.
bool Parse_Date(const std::string& text, int& year, int& month, int& day) {
  // Split into numbers and words.
  std::vector<std::string> numbers;
  std::vector<std::string> words;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    (std::isdigit(static_cast<unsigned char>(current[0])) ? numbers : words).push_back(current);
    current.clear();
  };
  bool iso = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isdigit(c)) {
      // A change between digits and letters ends a piece even without a separator, so "12Mar2024"
      // splits into 12, Mar and 2024.
      if (!current.empty() && !std::isdigit(static_cast<unsigned char>(current[0]))) flush();
      current.push_back(static_cast<char>(c));
    } else if (std::isalpha(c)) {
      if (!current.empty() && !std::isalpha(static_cast<unsigned char>(current[0]))) flush();
      current.push_back(static_cast<char>(c));
    } else {
      flush();
      if (c == '-' && numbers.size() == 1 && numbers[0].size() == 4 && words.empty()) iso = true;
    }
  }
  flush();
  // Either three numbers, or two numbers and one month name.
  if (numbers.size() != (words.empty() ? 3u : 2u) || words.size() > 1) return false;
  for (const std::string& n : numbers) {
    // Four digits at most also keeps std::stoi below within range.
    if (n.size() > 4) return false;
  }
  if (!words.empty()) {
    month = Month_Of_Name(words[0]);
    if (month == 0) return false;
    // The year is the number of four digits, or else the second number.
    const bool first_is_year = numbers[0].size() > 2;
    const std::string& y = first_is_year ? numbers[0] : numbers[1];
    const std::string& d = first_is_year ? numbers[1] : numbers[0];
    year = Full_Year(std::stoi(y), y.size());
    day = std::stoi(d);
    return Valid_Date(year, month, day);
  }
  // A four-digit number in front is read as year, month, day whatever the short-date format says.
  if (iso || numbers[0].size() == 4) {
    year = std::stoi(numbers[0]);
    month = std::stoi(numbers[1]);
    day = std::stoi(numbers[2]);
    return Valid_Date(year, month, day);
  }
  const Short_Date& format = Date_Format_State();
  // Under the default order "03/04/24" is 4 March 2024; under d, M, y it is 3 April.
  for (int i = 0; i < 3; ++i) {
    const int value = std::stoi(numbers[static_cast<size_t>(i)]);
    switch (format.order[i]) {
      case 'd': day = value; break;
      case 'M': month = value; break;
      default: year = Full_Year(value, numbers[static_cast<size_t>(i)].size()); break;
    }
  }
  return Valid_Date(year, month, day);
}

std::string Format_Date(int year, int month, int day) {
  const Short_Date& format = Date_Format_State();
  std::string out;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) out += format.separator;
    switch (format.order[i]) {
      case 'd':
        if (format.pad_day && day < 10) out += '0';
        out += std::to_string(day);
        break;
      case 'M':
        if (format.pad_month && month < 10) out += '0';
        out += std::to_string(month);
        break;
      default:
        // Always four digits: a review date must not lose its century.
        out += std::to_string(year);
        break;
    }
  }
  return out;
}

std::string Next_Review_Date(const std::string& date_text, Notices& found) {
  const int code = Settings().Regulatory_Code;
  // Other codes have no review date and return an empty text without an error, unlike an
  // unreadable date, which is also reported in `found`.
  if (code != 1 && code != 3) return "";
  int year = 0;
  int month = 0;
  int day = 0;
  if (!Parse_Date(date_text, year, month, day)) {
    found.Error("Error Calculating Date Value - Check Date May Be Invalid...");
    return "";
  }
  const long long start = Serial_Of(year, month, day);
  // 15 or 18 months of 365/12 days, rounded to a whole day (a half goes to the even day).
  const double months = code == 1 ? 5475.0 / 12 : 6570.0 / 12;
  long long due = static_cast<long long>(std::nearbyint(static_cast<double>(start) + months));
  int due_year = 0;
  int due_month = 0;
  int due_day = 0;
  Date_Of_Serial(due, due_year, due_month, due_day);
  // With code 3, a start on 1 September 2023 would fall due around 1 March 2025 and is brought
  // back to 31 December 2024.
  if (due_year > year + 1) {
    // Not beyond the end of the following year.
    due = Serial_Of(year + 1, 12, 31);
    Date_Of_Serial(due, due_year, due_month, due_day);
  }
  return Format_Date(due_year, due_month, due_day);
}

// ---- trigonometric and hyperbolic functions ----

double Arc_Sin(float x) {
  const double v = x;
  // The ends are handled apart because the square root below would be 0 there. Beyond them, and
  // for NaN, the result is 0 and no fault.
  if (v == 1) return std::numbers::pi / 2;
  if (v == -1) return -std::numbers::pi / 2;
  if (!(std::fabs(v) < 1)) return 0;
  return std::atan(v / std::sqrt(1 - v * v));
}

// exp overflows a double at an argument of about 710, and Finite turns that into a fault.
double Hyp_Sin(double x) { return Finite((std::exp(x) - std::exp(-x)) / 2); }
double Hyp_Cos(double x) { return Finite((std::exp(x) + std::exp(-x)) / 2); }
// The exponentials are checked before the division, so a very large argument faults here instead
// of giving 1.
double Hyp_Tan(double x) { return Divide(Finite(std::exp(x) - std::exp(-x)), Finite(std::exp(x) + std::exp(-x))); }
// An argument of 0 makes the denominator 0 and faults as a division by zero.
double Hyp_Cot(double x) { return Divide(Finite(std::exp(x) + std::exp(-x)), Finite(std::exp(x) - std::exp(-x))); }
double Calc_Sinh(const double& x) { return Hyp_Sin(x); }
double Calc_Cosh(const double& x) { return Hyp_Cos(x); }

}  // namespace kx
