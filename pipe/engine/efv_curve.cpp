#include "pipe/engine/efv_curve.h"

#include <cmath>

#include "common/calc_file_io.h"
#include "common/calc_outcome.h"
#include "common/engineering.h"
#include "common/units.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

std::optional<EFV_Curve> Read_EFV_Curve(const std::string& path) {
  auto reader = Calc_Reader::Open(path);
  if (!reader) return std::nullopt;
  EFV_Curve c;
  std::string skip;
  // A number item that is a text reads as 0; an item past the end is a damaged file.
  auto number = [&](float& out) {
    std::string item;
    if (!reader->Item(item)) return false;
    Calc_Reader one(item);
    out = 0;
    one.Number(out);
    return true;
  };
  if (!reader->Item(skip) || !reader->Line(skip)) return std::nullopt;  // title; description, whole
  if (!reader->Item(c.Pressure_Unit) || !reader->Item(skip) || !reader->Item(c.Temperature_Unit) || !reader->Item(skip))
    return std::nullopt;
  float count = 0;
  if (!number(c.Rated_Pressure) || !number(c.Rated_Temperature) || !number(c.Reset_Divisor) || !number(count))
    return std::nullopt;
  if (count < 0 || count > 32767) return std::nullopt;
  c.Rows.resize(static_cast<std::size_t>(count));
  for (auto& r : c.Rows)
    if (!number(r.Pressure) || !number(r.Q_Min) || !number(r.Q_Max) || !number(r.Bypass) || !number(r.Reset))
      return std::nullopt;
  return c;
}

float Get_EFV_Value(const EFV_Curve& curve, const std::string& key, float pressure, float pb, float tb) {
  float EFV_Curve::Row::*column = nullptr;
  if (key == "QMIN") column = &EFV_Curve::Row::Q_Min;
  if (key == "QMAX") column = &EFV_Curve::Row::Q_Max;
  if (key == "BYPASS") column = &EFV_Curve::Row::Bypass;
  if (key == "RESET") column = &EFV_Curve::Row::Reset;
  if (!column) return 0;
  std::size_t i = 0;  // 1-based index of the first row at or above the pressure; 0 for none
  for (std::size_t r = 0; r < curve.Rows.size(); ++r)
    if (curve.Rows[r].Pressure >= pressure) {
      i = r + 1;
      break;
    }
  float raw = 0;
  if (i == 1) {
    raw = curve.Rows[0].*column;
  } else if (i > 1) {
    const auto& lo = curve.Rows[i - 2];
    const auto& hi = curve.Rows[i - 1];
    raw = static_cast<float>(Interpolate_Linear(pressure, lo.Pressure, hi.Pressure, lo.*column, hi.*column));
  }
  if (key == "RESET") return curve.Reset_Divisor == 0 ? 0.0f : raw / curve.Reset_Divisor;
  const double rated_p = static_cast<double>(curve.Rated_Pressure) * Get_Unit_Factor("PUS", curve.Pressure_Unit);
  const double rated_t = Convert_Temp(curve.Temperature_Unit, "R", curve.Rated_Temperature);
  // A flow at the file's rated base, restated at the calculation's base. The calculation's base
  // is held as Singles: the rated base is taken to the same precision, so that a curve rated at
  // that very base gives its values as the file holds them (1940, not 1939.999).
  const double value = raw * static_cast<double>(static_cast<float>(rated_p)) / static_cast<double>(pb) *
                       static_cast<double>(tb) / static_cast<double>(static_cast<float>(rated_t));
  if (!std::isfinite(value) || rated_p == 0 || tb == 0) throw Calc_Fault{};
  return static_cast<float>(value);
}

float Calc_EFV_Check(double q, float p1, float t, float v, float patm, float pb, float tb, float g, float k) {
  if (q == 0) return 0;
  double hole = 0, flow = q, outlet = patm, discharge = 1;
  if (Calc_Puncture_Flow("D", flow, hole, static_cast<double>(p1) + patm, outlet, tb, pb, t, g, k, discharge) < 0 ||
      hole == 0)
    return 0;
  if (v == 0) return 0;
  const double full = Calc_Std_Flow(v, p1 + patm, t, 1, pb, tb);
  // One refill from atmospheric pressure, stepped at dt; the time of the reset, or -1.
  auto refill = [&](double dt, double end, bool extend) {
    double s = v, t0 = 0;
    float dp = 0;
    for (int extensions = 0;;) {
      for (double time = t0; time <= end; time += dt) {
        double through = 0, d = hole, down = static_cast<double>(dp) + patm, e = 1;
        if (Calc_Puncture_Flow("Q", through, d, static_cast<double>(p1) + patm, down, tb, pb, t, g, k, e) < 0)
          return -2.0;
        const double s_new = through * dt / 3600 + s;
        if (s_new >= full) return time;
        dp = static_cast<float>((static_cast<double>(dp) + patm) * s_new / s - patm);
        s = s_new;
        // At line pressure the valve has reset: in single precision the refill can settle on
        // the line pressure itself while its content stays a rounding short of full.
        if (dp >= p1) return time;
      }
      if (!extend || extensions == 10) return -1.0;
      ++extensions;
      t0 = end;  // the step at the old end is taken again
      end += 10000;
    }
  };
  const double coarse = refill(1.0, 10000, true);
  if (coarse < 0) return 0;
  if (coarse < 60) {
    const double fine = refill(0.1, coarse + 10, false);
    return fine < 0 ? 0.0f : static_cast<float>(fine);
  }
  return static_cast<float>(coarse);
}

}  // namespace kx
