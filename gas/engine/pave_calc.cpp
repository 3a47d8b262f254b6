#include "gas/engine/pave_calc.h"

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"

namespace kx {

PAve_Run Run_PAve(const Calc_Snapshot& in, int patm_method) {
  using namespace pave;
  PAve_Run out;
  const int method = in.Code(Role::LST, Method);
  // Each pressure against its own site's atmosphere, whatever its unit (Elevation 2 in
  // Elevation 1's unit list).
  out.Atm_Pressure1 = Site_Atmosphere(in, patm_method, Elevation1);
  out.Atm_Pressure2 = Site_Atmosphere(in, patm_method, Elevation2, Elevation1);
  // The atmospheric pressures average hydraulically whatever the method.
  const float pa = Calc_Avg_Pressure(out.Atm_Pressure1, out.Atm_Pressure2);
  const float a1 = Absolute_Pressure(in, Pressure1, Pressure1, out.Atm_Pressure1),
              a2 = Absolute_Pressure(in, Pressure2, Pressure2, out.Atm_Pressure2);
  // Each pressure is judged against its site's atmosphere, which must be one.
  if (!Atmosphere_Acceptable(out.Atm_Pressure1, patm_method)) {
    out.Refuse("Unacceptable Atmospheric Pressure 1 Value...", Control_Ref{Role::DAT, Elevation1});
    return out;
  }
  if (!Atmosphere_Acceptable(out.Atm_Pressure2, patm_method)) {
    out.Refuse("Unacceptable Atmospheric Pressure 2 Value...", Control_Ref{Role::DAT, Elevation2});
    return out;
  }
  if (a1 < 0) {
    out.Refuse("Unacceptable Pressure 1 Value...", Control_Ref{Role::DAT, Pressure1});
    return out;
  }
  if (a2 < 0) {
    out.Refuse("Unacceptable Pressure 2 Value...", Control_Ref{Role::DAT, Pressure2});
    return out;
  }
  // Without an averaging method there is no average to show (the results would read 0.000).
  if (method != 1 && method != 2) {
    out.Refuse("Unacceptable Calculation Method - Select A Method...", Control_Ref{Role::LST, Method});
    return out;
  }
  const float average = method == 1 ? (a1 + a2) / 2 : Calc_Avg_Pressure(a1, a2);
  const float f = in.Factor("PUS", Pressure1);
  if (f == 0) throw Calc_Fault{};
  // The absolute average and the atmosphere are absolute pressures, labelled so whatever unit
  // the pressures were typed in; the gauge average is labelled in the gauge unit.
  out.Show_Value(Average_Absolute, average / f, in.Decimals(Average_Absolute), Abs_Unit_Label(in.Unit(Pressure1)));
  out.Show_Value(Average_Gauge, (average - pa) / f, in.Decimals(Average_Gauge), Gauge_Unit_Label(in.Unit(Pressure1)));
  out.Show_Value(Average_Atmospheric, pa / f, in.Decimals(Average_Atmospheric), Abs_Unit_Label(in.Unit(Pressure1)));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
