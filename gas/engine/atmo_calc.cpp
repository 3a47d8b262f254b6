#include "gas/engine/atmo_calc.h"

#include "gas/engine/calc_zf.h"
#include "gas/engine/elevation.h"

namespace kx {

Calc_Outcome Run_AtmoP(const Calc_Snapshot& in) {
  Calc_Outcome out;
  const float elevation_factor = in.Factor("LUS", 0), pressure_factor = in.Factor("PUS", 1);
  const float elevation = in.Single_Value(0) * elevation_factor;
  const float pressure = in.Single_Value(1) * pressure_factor;
  if (in.solve_for == 0 && pressure < 0) {
    out.Refuse("Unacceptable Atmospheric Pressure Value...", Control_Ref{Role::DAT, 1});
    return out;
  }
  const auto method = static_cast<std::int16_t>(in.Code(Role::LST, 0));
  if (elevation_factor == 0 || pressure_factor == 0) throw Calc_Fault{};
  if (in.solve_for == 0)
    out.Show_Value(0, Calc_Elev(pressure, method) / elevation_factor, in.Decimals(0));
  else  // far above any ground the formulas fall below zero, which no atmosphere has
    out.Show({Role::DAT, 1}, Positive_Result_Text(Calc_Patm(elevation, elevation, method) / pressure_factor, in.Decimals(1)));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
