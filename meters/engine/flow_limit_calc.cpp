#include "meters/engine/flow_limit_calc.h"

#include "common/atmosphere.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/flow_limit.h"
#include "meters/engine/meter_support.h"

namespace kx {

namespace {

constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }

void Flow_Limit(const Calc_Snapshot& in, const Gas_Record& gas, Flow_Limit_Run& out, Calc_Dialogue& dialogue) {
  const int item = in.solve_for;
  const int device = in.Code(Role::LST, 0);
  const float fd = in.Factor("DUS", 0);
  float d = in.Single_Value(0) * fd;
  double Q = in.Value(1) * in.Factor("QUS", 1);
  out.Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, 3);
  const float P = Absolute_Pressure(in, 2, 2, out.Atm_Pressure);
  const float T = Convert_Temp(in.Unit(4), "R", in.Single_Value(4));
  const bool entered_z = gas.ZF_Method == ZF_Entered;
  if (entered_z) {
    out.Zf = in.Single_Value(5);
    out.Zb = in.Single_Value(6);
    if (!(out.Zb > 0)) return out.Refuse("Unacceptable Base Compressibility Value...", Dat(6));
    if (!(out.Zf > 0)) return out.Refuse("Unacceptable Flowing Compressibility Value...", Dat(5));
  }
  // The inputs are checked before any compressibility is worked out from them.
  if (device < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, 0});
  if (item != 0 && item != 1) return out.Refuse("No Item Selected For Calculation...");
  if (!(d > 0) && item != 0) return out.Refuse("Unacceptable Orifice Size Value...", Dat(0));
  if (!(Q > 0) && item != 1) return out.Refuse("Unacceptable Flow Value...", Dat(1));
  if (!(T > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(4));
  if (!(P > 0)) return out.Refuse("Unacceptable Static Pressure Value...", Dat(2));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(out.Atm_Pressure, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(3));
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
  Eq_AGA7_FlowLimit(device, item == 0 ? "ORF" : "Q", d, Q, P, T, pb, tb, gas.Specific_Gravity, out.Zb, out.Zf);
  const Flow_Limit_Results r = Calc_Flow_Limit_Results(d, Q, P, out.Atm_Pressure, T, pb, tb, out.Zb, out.Zf);
  out.Show_Value(100, r.Pressure_Drop / in.Factor("PUS", 2), in.Decimals(100));
  out.Show_Value(101, r.Actual_Flow / in.Factor("QUS", 1), in.Decimals(101));
  out.Show_Value(102, r.Plate_Thickness / fd, in.Decimals(102));
  if (item == 0)
    out.Show(Control_Ref{Role::DAT, 0}, Positive_Result_Text(d / fd, in.Decimals(0)));
  else
    out.Show(Control_Ref{Role::DAT, 1}, Positive_Result_Text(Q / in.Factor("QUS", 1), in.Decimals(1)));
  out.status = Calc_Outcome::Status::Done;
}

}  // namespace

Flow_Limit_Run Run_Flow_Limit(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Flow_Limit_Run out;
  Flow_Limit(in, gas, out, dialogue);
  return out;
}

}  // namespace kx
