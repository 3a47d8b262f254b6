#include "meters/engine/flow_limit_calc.h"

#include "common/atmosphere.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/flow_limit.h"
#include "meters/engine/meter_support.h"

namespace kx {

namespace {

void Flow_Limit(const Calc_Snapshot& in, const Gas_Record& gas, Flow_Limit_Run& out, Calc_Dialogue& dialogue) {
  using namespace lmt;
  const int item = in.solve_for;
  const int device = in.Code(Role::LST, Device);
  const float fd = in.Factor("DUS", Bore);
  float d = in.Single_Value(Bore) * fd;
  double Q = in.Value(Flow) * in.Factor("QUS", Flow);
  out.Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  const float P = Absolute_Pressure(in, Pressure, Pressure, out.Atm_Pressure);
  const float T = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  const bool entered_z = gas.ZF_Method == ZF_Entered;
  if (entered_z) {
    out.Zf = in.Single_Value(Z_Flowing);
    out.Zb = in.Single_Value(Z_Base);
    if (!(out.Zb > 0)) return out.Refuse("Unacceptable Base Compressibility Value...", Dat(Z_Base));
    if (!(out.Zf > 0)) return out.Refuse("Unacceptable Flowing Compressibility Value...", Dat(Z_Flowing));
  }
  // The inputs are checked before any compressibility is worked out from them.
  if (device < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Device});
  if (item != Bore && item != Flow) return out.Refuse("No Item Selected For Calculation...");
  if (!(d > 0) && item != Bore) return out.Refuse("Unacceptable Orifice Size Value...", Dat(Bore));
  if (!(Q > 0) && item != Flow) return out.Refuse("Unacceptable Flow Value...", Dat(Flow));
  if (!(T > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
  if (!(P > 0)) return out.Refuse("Unacceptable Static Pressure Value...", Dat(Pressure));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(out.Atm_Pressure, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  if (!entered_z) {
    float rho_f = 0, rho_b = 0;
    // A range the user accepted inside the compressibility calls is kept for the report, as on
    // the other meter screens.
    std::int16_t violation = 0;
    const bool supported = Meter_Z_Flowing_Base(gas, P, T, out.Atm_Pressure, gas.Base_Pressure, gas.Base_Temperature,
                                                rho_f, rho_b, violation, out.Zf, out.Zb, dialogue);
    out.Violation = violation != 0;
    if (!supported) return out.Stop();
  }
  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature;
  Eq_AGA7_FlowLimit(device, item == Bore ? "ORF" : "Q", d, Q, P, T, pb, tb, gas.Specific_Gravity, out.Zb, out.Zf);
  const Flow_Limit_Results r = Calc_Flow_Limit_Results(d, Q, P, out.Atm_Pressure, T, pb, tb, out.Zb, out.Zf);
  out.Show_Value(Pressure_Drop, r.Pressure_Drop / in.Factor("PUS", Pressure), in.Decimals(Pressure_Drop));
  out.Show_Value(Actual_Flow, r.Actual_Flow / in.Factor("QUS", Flow), in.Decimals(Actual_Flow));
  out.Show_Value(Plate_Thickness, r.Plate_Thickness / fd, in.Decimals(Plate_Thickness));
  if (item == Bore)
    out.Show(Control_Ref{Role::DAT, Bore}, Positive_Result_Text(d / fd, in.Decimals(Bore)));
  else
    out.Show(Control_Ref{Role::DAT, Flow}, Positive_Result_Text(Q / in.Factor("QUS", Flow), in.Decimals(Flow)));
  out.status = Calc_Outcome::Status::Done;
}

}  // namespace

Flow_Limit_Run Run_Flow_Limit(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Flow_Limit_Run out;
  Flow_Limit(in, gas, out, dialogue);
  return out;
}

}  // namespace kx
