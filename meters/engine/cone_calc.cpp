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

constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }

void Cone(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Cone_Run& out) {
  const int item = in.solve_for;
  Cone_Inputs e;
  e.Solve_For = item;
  e.Method = in.Code(Role::LST, 0);
  e.Cd = in.Single_Value(0);
  const float fd = in.Factor("DUS", 0);
  e.D = static_cast<float>(Pipe_Field_Diameter(in.Text(Role::DAT_LST, 0), fd).value_or(0));
  e.d = in.Single_Value(1) * fd;
  e.DP = in.Single_Value(2) * in.Factor("PUS", 2);
  e.Q = in.Value(3) * in.Factor("QUS", 3);
  out.Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, 5);
  e.Patm = out.Atm_Pressure;
  e.Pf = Absolute_Pressure(in, 4, 4, out.Atm_Pressure);
  e.Tf = Convert_Temp(in.Unit(6), "R", in.Single_Value(6));
  if (gas.ZF_Method == ZF_Entered) {
    e.Zb = out.Zb = in.Single_Value(7);
    e.Zf = out.Zf = in.Single_Value(8);
    if (!(e.Zb > 0)) return out.Refuse("Unacceptable Base Compressibility Value...", Dat(7));
    if (!(e.Zf > 0)) return out.Refuse("Unacceptable Flowing Compressibility Value...", Dat(8));
  }
  e.Tr_Cone = Convert_Temp(in.Unit(9), "R", in.Single_Value(9));
  e.Tr_Tube = Convert_Temp(in.Unit(9), "R", in.Single_Value(10));
  const float fx = in.Factor("XUS", 11);
  e.Alpha_Cone = in.Single_Value(11) * fx;
  e.Alpha_Tube = in.Single_Value(12) * fx;
  e.MF = in.Single_Value(13);
  e.Gas = gas;

  if (e.Method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, 0});
  if (item < Cone_Solve_Diameter || item > Cone_Solve_Flow) return out.Refuse("No Item Selected For Calculation...");
  if (!(e.D > 0)) return out.Refuse("Unacceptable Run Size Value...", Control_Ref{Role::DAT_LST, 0});
  if (item != Cone_Solve_Diameter && !(e.d > 0 && e.d < e.D))
    return out.Refuse("Unacceptable Cone Diameter Size Value...", Dat(1));
  if (!(e.DP > 0) && item != Cone_Solve_Differential) return out.Refuse("Unacceptable Differential Value...", Dat(2));
  if (!(e.Q > 0) && item != Cone_Solve_Flow) return out.Refuse("Unacceptable Flow Value...", Dat(3));
  // The flow is the coefficient and the factor times what the cone passes: without either the
  // meter passes nothing, and nothing gives a cone or a differential.
  if (!(e.Cd > 0)) return out.Refuse("Unacceptable Meter Coefficient Value...", Dat(0));
  if (!(e.MF > 0)) return out.Refuse("Unacceptable Meter Factor Value...", Dat(13));
  if (!(e.Tf > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(6));
  if (!(e.Pf > 0)) return out.Refuse("Unacceptable Static Pressure Value...", Dat(4));
  // The differential is taken across the cone from the static pressure: what is left behind the
  // cone must still be a pressure above zero absolute.
  if (item != Cone_Solve_Differential && !(e.DP < e.Pf)) return out.Refuse(Cone_Differential_Above_Static, Dat(2));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(out.Atm_Pressure, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(5));
  const Cone_Outcome r = Eq_McCrometer(e, dialogue);
  out.Violation = r.Violation;
  out.Zb = r.Zb;
  out.Zf = r.Zf;
  // A differential that does not settle, or no cone within the tube, is what the flow asks
  // more of than the meter at that pressure can give: the error said, the user is sent to the flow.
  if (r.Status == Meter_Status::Not_Converged || r.Status == Meter_Status::Cone_Not_Found) return out.Stop(Dat(3));
  if (r.Status != Meter_Status::Completed) return out.Stop();
  // The screen shows no choked flow: a gas through the throat faster than sound is refused, on
  // the flow when the cone or the differential is solved from it. A solved flow is the
  // coefficient times what the differential drives, and the expansion of the gas keeps that
  // below sound for a coefficient a cone has: the coefficient is refused.
  if (Faster_Than_Sound(r.V_Throat, Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, e.Tf, gas.Specific_Gravity))) {
    if (item == Cone_Solve_Flow) return out.Refuse(Faster_Than_Sound_Text("Meter Coefficient", "Throat"), Dat(0));
    return out.Refuse(Faster_Than_Sound_Text("Flow", "Throat"), Dat(3));
  }

  out.Velocity_Limit = Get_Velocity_Limit(gas.Specific_Heat_Ratio, e.Tf, gas.Specific_Gravity, 0, 0);
  const float fv = in.Factor("VELUS", 101);
  auto velocity = [&](int dat, float v) {
    const bool over = Limit_Color(v, out.Velocity_Limit, 0) == Color_Red;
    out.Show_Value(dat, v / fv, in.Decimals(dat), "", over ? Result_Color::Red : Result_Color::Normal);
  };
  velocity(101, r.V_Tube);
  out.Show({Role::DAT, 102}, r.Detail);
  velocity(103, r.V_Throat);
  switch (item) {
    case Cone_Solve_Diameter: out.Show(Dat(1), Positive_Result_Text(r.d / fd, in.Decimals(1))); break;
    case Cone_Solve_Differential: out.Show(Dat(2), Positive_Result_Text(r.DP / in.Factor("PUS", 2), in.Decimals(2))); break;
    default: out.Show(Dat(3), Positive_Result_Text(r.Q / in.Factor("QUS", 3), in.Decimals(3))); break;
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
