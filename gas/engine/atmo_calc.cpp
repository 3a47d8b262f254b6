#include "gas/engine/atmo_calc.h"

#include "gas/engine/calc_zf.h"
#include "gas/engine/elevation.h"

namespace kx {

Calc_Outcome Run_AtmoP(const Calc_Snapshot& in) {
  Calc_Outcome out;
  const float elevation_factor = in.Factor("LUS", 0), pressure_factor = in.Factor("PUS", 1);
  const float elevation = in.Single_Value(0) * elevation_factor;
  const float pressure = in.Single_Value(1) * pressure_factor;
  const auto method = static_cast<std::int16_t>(in.Code(Role::LST, 0));
  if (in.solve_for == 0 && !Atmosphere_Acceptable(pressure, method)) {
    out.Refuse("Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, 1});
    return out;
  }
  if (elevation_factor == 0 || pressure_factor == 0) throw Calc_Fault{};
  if (in.solve_for == 0)
    out.Show_Value(0, Calc_Elev(pressure, method) / elevation_factor, in.Decimals(0));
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
      if (Atmosphere_Acceptable(patm, method)) text = Positive_Result_Text(shown, in.Decimals(1));
    } catch (const Calc_Fault&) {  // too far below 1 for any text to show its digits
    }
    if (text.empty()) {
      out.Refuse("Unacceptable Elevation Value...", Control_Ref{Role::DAT, 0});
      return out;
    }
    out.Show({Role::DAT, 1}, text);
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
