#include "pipe/engine/reynolds_calc.h"

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/number_entry.h"
#include "common/sonic_limit.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {
constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }
constexpr Control_Ref Diameter_Field{Role::DAT_LST, 0};
}  // namespace

Reynolds_Run Run_Reynolds(const Calc_Snapshot& in, const Gas_Record& gas) {
  Reynolds_Run out;
  const int mode = in.solve_for;
  // A pipe code gives its inside diameter and roughness; a typed diameter has no roughness.
  const std::string& size_text = in.Text(Role::DAT_LST, 0);
  const float fd = in.Factor("DUS", 0);
  float d = 0, r = 0;
  {
    float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
    if (Get_Pipe_Data(size_text, od, wall, id, roughness, efficiency, smys)) {
      d = id;
      r = roughness;
    } else {
      d = static_cast<float>(Pipe_Field_Diameter(size_text, fd).value_or(0));
    }
  }
  const float fq = in.Factor("QUS", 1);
  double q = in.Value(1) * fq;
  const float t = Convert_Temp(in.Unit(4), "R", in.Single_Value(4));
  double re = in.Value(5);
  const float pa = Site_Atmosphere(in, gas.Patm_Method, 3);
  out.Atm_Pressure = pa;
  const float pabs = Absolute_Pressure(in, 2, 2, pa);

  if (mode != 0 && !(d > 0)) {
    out.Refuse("Unacceptable Diameter Value...", Diameter_Field);
    return out;
  }
  if (mode != 1 && !(q > 0)) {
    out.Refuse("Unacceptable Flow Value...", Dat(1));
    return out;
  }
  if (!(pabs >= 0)) {
    out.Refuse("Unacceptable Pressure Value...", Dat(2));
    return out;
  }
  if (!(t > 0)) {
    out.Refuse("Unacceptable Flowing Temperature Value...", Dat(4));
    return out;
  }
  if (mode != 5 && !(re > 0)) {
    out.Refuse("Unacceptable Reynolds Number Value...", Dat(5));
    return out;
  }
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(3));
    return out;
  }

  const double g = gas.Specific_Gravity, pb = gas.Base_Pressure, mu = gas.Viscosity, tb = gas.Base_Temperature;
  if (mode == 0) {
    d = static_cast<float>(Calc_Reynolds_D(g, re, pb, mu, q, tb));
  } else if (mode == 1) {
    q = Calc_Reynolds_Q(g, re, pb, mu, d, tb);
  } else if (mode == 5) {
    re = Calc_Reynolds(g, q, pb, mu, d, tb);
  }
  // A record without viscosity, gravity, base pressure or base temperature gives 0 for the
  // quantity solved for: no size, flow or Reynolds number an engineer could use.
  if (!((mode == 0 ? d : mode == 1 ? q : re) > 0)) throw Calc_Fault{};
  const float v = Calc_Gas_Velocity_Limited(q, d, gas.Base_Pressure, pabs, t, gas.Base_Temperature, 1.0f, 1.0f, 0);
  // The screen shows no choked flow: a pipe the gas would pass faster than sound has no
  // Reynolds number here. The Reynolds number drives the velocity when the size or the flow is
  // solved from it, the flow when the Reynolds number is solved.
  if (Faster_Than_Sound(v, Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity))) {
    if (mode == 5)
      out.Refuse(Faster_Than_Sound_Text("Flow", "Gas"), Dat(1));
    else
      out.Refuse(Faster_Than_Sound_Text("Reynolds Number", "Gas"), Dat(5));
    return out;
  }
  out.Velocity_Limit = Get_Velocity_Limit(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity, 0, 0);
  const double critical = Calc_Turb_Reynolds(d, r);

  // A solved quantity too small to show at its decimals is no answer either.
  if (mode == 0) out.Show(Diameter_Field, Positive_Result_Text(static_cast<float>(d / fd), in.Decimals(0)));
  if (mode == 1) out.Show({Role::DAT, 1}, Positive_Result_Text(q / fq, in.Decimals(1)));
  if (mode == 5) out.Show({Role::DAT, 5}, Positive_Result_Text(re, in.Decimals(5)));
  // The velocity has its own unit list beside it: its text is the number alone.
  out.Show(Dat(100), Result_Value_Text(static_cast<float>(v / in.Factor("VELUS", 100)), in.Decimals(100)),
           v > out.Velocity_Limit ? Result_Color::Red : Result_Color::Normal);
  out.Show(Dat(101), critical != 0 ? Result_Value_Text(critical, in.Decimals(101)) : "Unable To Calculate");
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
