#include "gas/engine/atmo_calc.h"

#include "common/engineering.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/elevation.h"

namespace kx {

Calc_Outcome Run_AtmoP(const Calc_Snapshot& in) {
  using namespace atmp;
  Calc_Outcome out;
  const float elevation_factor = in.Factor("LUS", Elevation), pressure_factor = in.Factor("PUS", Pressure);
  const float elevation = in.Single_Value(Elevation) * elevation_factor;
  const float pressure = in.Single_Value(Pressure) * pressure_factor;
  const auto method = static_cast<std::int16_t>(in.Code(Role::LST, Method));
  if (in.solve_for == Elevation && !Atmosphere_Acceptable(pressure, method)) {
    out.Refuse("Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, Pressure});
    return out;
  }
  if (elevation_factor == 0 || pressure_factor == 0) throw Calc_Fault{};
  if (in.solve_for == Elevation)
    out.Show_Value(Elevation, Calc_Elev(pressure, method) / elevation_factor, in.Decimals(Elevation));
  else {
    // Far above any ground the formulas fall to zero or below, which no atmosphere has: the
    // elevation is beyond the method, and refused where it was typed.
    float patm = 0;
    try {
      patm = Calc_Patm(elevation, elevation, method);
    } catch (const Engineering_Fault&) {
    }
    const double shown = patm / pressure_factor;
    std::string text;
    try {
      if (Atmosphere_Acceptable(patm, method)) text = Positive_Result_Text(shown, in.Decimals(Pressure));
    } catch (const Calc_Fault&) {  // too far below 1 for any text to show its digits
    }
    if (text.empty()) {
      out.Refuse("Unacceptable Elevation Value...", Control_Ref{Role::DAT, Elevation});
      return out;
    }
    out.Show({Role::DAT, Pressure}, text);
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
