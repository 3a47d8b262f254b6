#include "common/atmosphere.h"

#include <algorithm>
#include <cmath>

#include "common/calc_outcome.h"
#include "common/engineering.h"
#include "common/input_rules.h"
#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

float Calc_Patm(float elevation1, float elevation2, std::int16_t method) {
  double x = static_cast<float>((static_cast<double>(elevation1) + elevation2) / 2);
  double p;
  switch (method) {
    case 1:
      if (x == 0) return 14.73f;
      [[fallthrough]];
    case 6:
      if (x + 55545 == 0) throw Engineering_Fault("atmospheric pressure at this elevation");
      p = (56267 - x) * 14.55 / (x + 55545);
      break;
    case 2: p = 14.69 * std::pow((288.15 - 0.0019811 * x) / 288.15, 5.256); break;
    case 3:
      if (x + 54735 == 0) throw Engineering_Fault("atmospheric pressure at this elevation");
      p = (55457 - x) * 14.54 / (x + 54735);
      break;
    case 4: p = std::pow(10.0, std::log(14.696) / std::log(10.0) - 0.0000157 * x); break;
    case 5: p = 14.696 * std::pow(1 - 0.00000686 * x, 5.2554); break;
    case 7: p = 14.696 * std::pow(1 - 0.0000068754 * x, 5.2559); break;
    default: return 0.0f;
  }
  if (!std::isfinite(p)) throw Engineering_Fault("atmospheric pressure at this elevation");
  return static_cast<float>(p);
}

float Site_Atmosphere(int patm_method, double value, std::string_view unit) {
  if (Patm_Is_Entered(patm_method)) return static_cast<float>(value * Get_Unit_Factor("PUS", unit));
  const auto feet = static_cast<float>(value * Get_Unit_Factor("LUS", unit));
  return Calc_Patm(feet, feet, static_cast<std::int16_t>(patm_method));
}

// An entered atmosphere is converted from its text as typed, rounded to a Single once: the same
// atmosphere typed in any pressure unit is then the same Single (rounded to a Single first, a kPa
// value came out a unit of its last place away from the psia one, and a search across the reseat
// pressure moved a step with it).
float Site_Atmosphere(const Calc_Snapshot& in, int patm_method, int row, int unit_list) {
  const double value = Patm_Is_Entered(patm_method) ? in.Value(row) : in.Single_Value(row);
  return Site_Atmosphere(patm_method, value, in.Unit(unit_list < 0 ? row : unit_list));
}

float Site_Atmosphere_Between(const Calc_Snapshot& in, int patm_method, int row1, int row2, int unit_list) {
  const std::string& unit = in.Unit(unit_list);
  if (Patm_Is_Entered(patm_method))
    return Calc_Avg_Pressure(Site_Atmosphere(11, in.Single_Value(row1), unit),
                             Site_Atmosphere(11, in.Single_Value(row2), unit));
  const float f = Get_Unit_Factor("LUS", unit);
  return Calc_Patm(in.Single_Value(row1) * f, in.Single_Value(row2) * f, static_cast<std::int16_t>(patm_method));
}

bool Atmosphere_Acceptable(double psia, int patm_method) {
  if (patm_method == 0) return psia == 0;
  return Absolute_Pressure_Above_Zero(psia);
}

float Atmosphere_To_Add(std::string_view unit, float atmosphere) { return Is_Abs_Unit(unit) != 0 ? 0.0f : atmosphere; }

float Absolute_Pressure(float value, std::string_view unit, float atmosphere) {
  return Is_Abs_Unit(unit) != 0 ? value : value + atmosphere;
}

double Absolute_Pressure(double value, std::string_view unit, double atmosphere) {
  return Is_Abs_Unit(unit) != 0 ? value : value + atmosphere;
}

namespace {

// A gauge value taken off an absolute one: 0 within half a unit of the last decimal, and never
// closer than the Single arithmetic the pressures are carried in can tell apart (a relative
// millionth of the atmosphere: 1.0157214 bar is the 14.7317946 psia it was converted from).
double At_The_Atmosphere(double gauge, std::string_view unit, int decimals, double atmosphere) {
  if (decimals < 0) return gauge;
  double half_digit = 1e-6 * std::fabs(atmosphere);
  if (decimals <= 12) half_digit = std::max(half_digit, 0.5 * std::pow(10.0, -decimals) * Get_Unit_Factor("PUS", unit));
  return std::fabs(gauge) <= half_digit ? 0.0 : gauge;
}

}  // namespace

float Gauge_Pressure(float value, std::string_view unit, float atmosphere, int decimals) {
  if (Is_Abs_Unit(unit) == 0) return value;
  return static_cast<float>(At_The_Atmosphere(value - atmosphere, unit, decimals, atmosphere));
}

double Gauge_Pressure(double value, std::string_view unit, double atmosphere, int decimals) {
  if (Is_Abs_Unit(unit) == 0) return value;
  return At_The_Atmosphere(value - atmosphere, unit, decimals, atmosphere);
}

float Absolute_Pressure(const Calc_Snapshot& in, int dat, int unit_list, float atmosphere) {
  return Absolute_Pressure(in.Single_Value(dat) * in.Factor("PUS", unit_list), in.Unit(unit_list), atmosphere);
}

namespace {

int Snap_Decimals(const Calc_Snapshot& in, int dat) {
  // The digits typed may say more than the field shows ("0.5" MPa in a field of no decimals is
  // half a megapascal, not the atmosphere), never less: the snap narrows to them.
  return std::max(in.Decimals(dat), Typed_Decimals(in.Text(Role::DAT, dat)));
}

}  // namespace

float Gauge_Pressure(const Calc_Snapshot& in, int dat, int unit_list, float atmosphere) {
  return Gauge_Pressure(in.Single_Value(dat) * in.Factor("PUS", unit_list), in.Unit(unit_list), atmosphere,
                        Snap_Decimals(in, dat));
}

double Gauge_Pressure_Double(const Calc_Snapshot& in, int dat, int unit_list, double atmosphere) {
  return Gauge_Pressure(in.Value(dat) * in.Factor("PUS", unit_list), in.Unit(unit_list), atmosphere,
                        Snap_Decimals(in, dat));
}

float Shown_From_Absolute(float psia, std::string_view unit, float atmosphere) {
  return Is_Abs_Unit(unit) != 0 ? psia : psia - atmosphere;
}

float Shown_From_Gauge(float psig, std::string_view unit, float atmosphere) {
  return Is_Abs_Unit(unit) != 0 ? psig + atmosphere : psig;
}

double Shown_From_Absolute(double psia, std::string_view unit, double atmosphere) {
  return Is_Abs_Unit(unit) != 0 ? psia : psia - atmosphere;
}

double Shown_From_Gauge(double psig, std::string_view unit, double atmosphere) {
  return Is_Abs_Unit(unit) != 0 ? psig + atmosphere : psig;
}

std::string Gauge_Unit_Label(std::string_view unit) {
  std::string gauge = Cut_Unit_Name(unit);
  const size_t at = Upper_Case(gauge).find("(ABS)");
  if (at == std::string::npos) return gauge;
  gauge.erase(at, 5);
  return Cut_Unit_Name(gauge);
}

}  // namespace kx
