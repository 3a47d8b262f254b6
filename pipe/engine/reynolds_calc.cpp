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
constexpr Control_Ref Diameter_Field{Role::DAT_LST, rey::Size};
}  // namespace

Reynolds_Run Run_Reynolds(const Calc_Snapshot& in, const Gas_Record& gas) {
  using namespace rey;
  Reynolds_Run out;
  const int mode = in.solve_for;
  // A pipe code gives its inside diameter and roughness; a typed diameter has no roughness.
  const std::string& size_text = in.Text(Role::DAT_LST, Size);
  const float fd = in.Factor("DUS", Size);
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
  const float fq = in.Factor("QUS", Flow);
  double q = in.Value(Flow) * fq;
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  double re = in.Value(Reynolds);
  const float pa = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = pa;
  const float pabs = Absolute_Pressure(in, Pressure, Pressure, pa);

  if (mode != Size && !(d > 0)) {
    out.Refuse("Unacceptable Diameter Value...", Diameter_Field);
    return out;
  }
  if (mode != Flow && !(q > 0)) {
    out.Refuse("Unacceptable Flow Value...", Dat(Flow));
    return out;
  }
  if (!(pabs >= 0)) {
    out.Refuse("Unacceptable Pressure Value...", Dat(Pressure));
    return out;
  }
  if (!(t > 0)) {
    out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
    return out;
  }
  if (mode != Reynolds && !(re > 0)) {
    out.Refuse("Unacceptable Reynolds Number Value...", Dat(Reynolds));
    return out;
  }
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
    return out;
  }

  const double g = gas.Specific_Gravity, pb = gas.Base_Pressure, mu = gas.Viscosity, tb = gas.Base_Temperature;
  if (mode == Size) {
    d = static_cast<float>(Calc_Reynolds_D(g, re, pb, mu, q, tb));
  } else if (mode == Flow) {
    q = Calc_Reynolds_Q(g, re, pb, mu, d, tb);
  } else if (mode == Reynolds) {
    re = Calc_Reynolds(g, q, pb, mu, d, tb);
  }
  // A record without viscosity, gravity, base pressure or base temperature gives 0 for the
  // quantity solved for: no size, flow or Reynolds number an engineer could use.
  if (!((mode == Size ? d : mode == Flow ? q : re) > 0)) throw Calc_Fault{};
  const float v = Calc_Gas_Velocity_Limited(q, d, gas.Base_Pressure, pabs, t, gas.Base_Temperature, 1.0f, 1.0f, 0);
  // The screen shows no choked flow: a pipe the gas would pass faster than sound has no
  // Reynolds number here. The Reynolds number drives the velocity when the size or the flow is
  // solved from it, the flow when the Reynolds number is solved.
  if (Faster_Than_Sound(v, Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity))) {
    if (mode == Reynolds)
      out.Refuse(Faster_Than_Sound_Text("Flow", "Gas"), Dat(Flow));
    else
      out.Refuse(Faster_Than_Sound_Text("Reynolds Number", "Gas"), Dat(Reynolds));
    return out;
  }
  out.Velocity_Limit = Get_Velocity_Limit(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity, 0, 0);
  const double critical = Calc_Turb_Reynolds(d, r);

  // A solved quantity too small to show at its decimals is no answer either.
  if (mode == Size) out.Show(Diameter_Field, Positive_Result_Text(static_cast<float>(d / fd), in.Decimals(Size)));
  if (mode == Flow) out.Show(Dat(Flow), Positive_Result_Text(q / fq, in.Decimals(Flow)));
  if (mode == Reynolds) out.Show(Dat(Reynolds), Positive_Result_Text(re, in.Decimals(Reynolds)));
  // The velocity has its own unit list beside it: its text is the number alone.
  out.Show(Dat(Velocity),
           Result_Value_Text(static_cast<float>(v / in.Factor("VELUS", Velocity)), in.Decimals(Velocity)),
           v > out.Velocity_Limit ? Result_Color::Red : Result_Color::Normal);
  out.Show(Dat(Critical), critical != 0 ? Result_Value_Text(critical, in.Decimals(Critical)) : "Unable To Calculate");
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
