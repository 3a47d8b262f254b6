#include "meters/engine/cone_calc.h"

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/sonic_limit.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/cone_meter.h"
#include "meters/engine/meter_ranges.h"
#include "pipe/engine/pipe_flow_calc.h"

namespace kx {

namespace {

constexpr const char* Cone_Differential_Above_Static =
    "Unacceptable Differential Value - The Differential Must Be Less Than The Static Pressure (Abs)...";

void Cone(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Cone_Run& out) {
  using namespace cone;
  const int item = in.solve_for;
  Cone_Inputs e;
  e.Solve_For = item;
  e.Method = in.Code(Role::LST, Method);
  e.Cd = in.Single_Value(Coefficient);
  const float fd = in.Factor("DUS", Tube);
  e.D = static_cast<float>(Pipe_Field_Diameter(in.Text(Role::DAT_LST, Tube), fd).value_or(0));
  e.d = in.Single_Value(Cone_Diameter) * fd;
  e.DP = in.Single_Value(Differential) * in.Factor("PUS", Differential);
  e.Q = in.Value(Flow) * in.Factor("QUS", Flow);
  out.Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  e.Patm = out.Atm_Pressure;
  e.Pf = Absolute_Pressure(in, Pressure, Pressure, out.Atm_Pressure);
  e.Tf = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  if (gas.ZF_Method == ZF_Entered) {
    e.Zb = out.Zb = in.Single_Value(Z_Base);
    e.Zf = out.Zf = in.Single_Value(Z_Flowing);
    if (!(e.Zb > 0)) return out.Refuse("Unacceptable Base Compressibility Value...", Dat(Z_Base));
    if (!(e.Zf > 0)) return out.Refuse("Unacceptable Flowing Compressibility Value...", Dat(Z_Flowing));
  }
  e.Tr_Cone = Convert_Temp(in.Unit(Cone_Ref_Temp), "R", in.Single_Value(Cone_Ref_Temp));
  e.Tr_Tube = Convert_Temp(in.Unit(Cone_Ref_Temp), "R", in.Single_Value(Tube_Ref_Temp));
  const float fx = in.Factor("XUS", Cone_Expansion);
  e.Alpha_Cone = in.Single_Value(Cone_Expansion) * fx;
  e.Alpha_Tube = in.Single_Value(Tube_Expansion) * fx;
  e.MF = in.Single_Value(Meter_Factor);
  e.Gas = gas;

  if (e.Method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method});
  if (item < Cone_Solve_Diameter || item > Cone_Solve_Flow) return out.Refuse("No Item Selected For Calculation...");
  if (!(e.D > 0)) return out.Refuse("Unacceptable Run Size Value...", Control_Ref{Role::DAT_LST, Tube});
  if (item != Cone_Solve_Diameter && !(e.d > 0 && e.d < e.D))
    return out.Refuse("Unacceptable Cone Diameter Size Value...", Dat(Cone_Diameter));
  if (!(e.DP > 0) && item != Cone_Solve_Differential)
    return out.Refuse("Unacceptable Differential Value...", Dat(Differential));
  if (!(e.Q > 0) && item != Cone_Solve_Flow) return out.Refuse("Unacceptable Flow Value...", Dat(Flow));
  // The flow is the coefficient and the factor times what the cone passes: without either the
  // meter passes nothing, and nothing gives a cone or a differential.
  if (!(e.Cd > 0)) return out.Refuse("Unacceptable Meter Coefficient Value...", Dat(Coefficient));
  if (!(e.MF > 0)) return out.Refuse("Unacceptable Meter Factor Value...", Dat(Meter_Factor));
  if (!(e.Tf > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
  if (!(e.Pf > 0)) return out.Refuse("Unacceptable Static Pressure Value...", Dat(Pressure));
  // The differential is taken across the cone from the static pressure: what is left behind the
  // cone must still be a pressure above zero absolute.
  if (item != Cone_Solve_Differential && !(e.DP < e.Pf))
    return out.Refuse(Cone_Differential_Above_Static, Dat(Differential));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(out.Atm_Pressure, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  const Cone_Outcome r = Eq_McCrometer(e, dialogue);
  out.Violation = r.Violation;
  out.Zb = r.Zb;
  out.Zf = r.Zf;
  // A differential that does not settle, or no cone within the tube, is what the flow asks
  // more of than the meter at that pressure can give: the error said, the user is sent to the flow.
  if (r.Status == Meter_Status::Not_Converged || r.Status == Meter_Status::Cone_Not_Found) return out.Stop(Dat(Flow));
  if (r.Status != Meter_Status::Completed) return out.Stop();
  // The screen shows no choked flow: a gas through the throat faster than sound is refused, on
  // the flow when the cone or the differential is solved from it. A solved flow is the
  // coefficient times what the differential drives, and the expansion of the gas keeps that
  // below sound for a coefficient a cone has: the coefficient is refused.
  if (Faster_Than_Sound(r.V_Throat, Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, e.Tf, gas.Specific_Gravity))) {
    if (item == Cone_Solve_Flow)
      return out.Refuse(Faster_Than_Sound_Text("Meter Coefficient", "Throat"), Dat(Coefficient));
    return out.Refuse(Faster_Than_Sound_Text("Flow", "Throat"), Dat(Flow));
  }

  out.Velocity_Limit = Get_Velocity_Limit(gas.Specific_Heat_Ratio, e.Tf, gas.Specific_Gravity, 0, 0);
  const float fv = in.Factor("VELUS", Tube_Velocity);
  auto velocity = [&](int dat, float v) {
    const bool over = Limit_Color(v, out.Velocity_Limit, 0) == Color_Red;
    out.Show_Value(dat, v / fv, in.Decimals(dat), "", over ? Result_Color::Red : Result_Color::Normal);
  };
  velocity(Tube_Velocity, r.V_Tube);
  out.Show({Role::DAT, Detail}, r.Detail);
  velocity(Throat_Velocity, r.V_Throat);
  switch (item) {
    case Cone_Solve_Diameter:
      out.Show(Dat(Cone_Diameter), Positive_Result_Text(r.d / fd, in.Decimals(Cone_Diameter)));
      break;
    case Cone_Solve_Differential:
      out.Show(Dat(Differential),
               Positive_Result_Text(r.DP / in.Factor("PUS", Differential), in.Decimals(Differential)));
      break;
    default:
      out.Show(Dat(Flow), Positive_Result_Text(r.Q / in.Factor("QUS", Flow), in.Decimals(Flow)));
      break;
  }
  if (item == Cone_Solve_Diameter)
    if (const std::string warning = Cone_Size_Warning(e.Method, r.d, e.D); !warning.empty())
      dialogue.Tell({warning, Title_Error, Msg_Icon::Warning});
  out.status = Calc_Outcome::Status::Done;
}

}  // namespace

Cone_Run Run_Cone(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Cone_Run out;
  Cone(in, gas, dialogue, out);
  return out;
}

}  // namespace kx
