#include "devices/engine/valve_values_calc.h"

#include <cmath>
#include <stdexcept>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/number_entry.h"
#include "common/sonic_limit.h"
#include "common/units.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/valve_flow.h"
#include "gas/engine/calc_zf.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

const char* Key_Of(int solve_for) {
  using namespace vlv;
  switch (solve_for) {
    case Required_Factor: return "CV";
    case Flow: return "Q";
    case Inlet_Pressure: return "P1";
    case Outlet_Pressure: return "P2";
    default: return "";
  }
}

}  // namespace

Valve_Conditions Get_Calc_Vars(const Calc_Snapshot& in, const Gas_Record& gas) {
  using namespace vlv;
  Valve_Conditions c;
  const float fp = in.Factor("PUS", Inlet_Pressure);
  c.P1 = in.Single_Value(Inlet_Pressure) * fp;
  c.P2 = in.Single_Value(Outlet_Pressure) * fp;
  c.T = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  c.Pa = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  c.P1 = Absolute_Pressure(c.P1, in.Unit(Inlet_Pressure), c.Pa);
  c.P2 = Absolute_Pressure(c.P2, in.Unit(Inlet_Pressure), c.Pa);
  return c;
}

Valve_Run Run_Valve_Values(const Calc_Snapshot& in, const Gas_Record& gas, float lower, float upper) {
  using namespace vlv;
  Valve_Run out;
  const int row = in.Code(Role::DAT_LST, Valve);
  const float rated = static_cast<float>(Text_To_Value(in.Text(Role::DAT, Rated_Factor)));
  float vf = in.Single_Value(Required_Factor);
  const float fq = in.Factor("QUS", Flow);
  double q = in.Value(Flow) * fq;
  const float fp = in.Factor("PUS", Inlet_Pressure);
  float p1 = in.Single_Value(Inlet_Pressure) * fp;
  float p2 = in.Single_Value(Outlet_Pressure) * fp;
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  const float pa = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = pa;
  const std::string& p_unit = in.Unit(Inlet_Pressure);
  p1 = Absolute_Pressure(p1, p_unit, pa);
  p2 = Absolute_Pressure(p2, p_unit, pa);

  const std::string key = Key_Of(in.solve_for);
  if (key.empty()) {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }
  if (key != "CV" && !(vf > 0)) {
    out.Refuse("Unacceptable Valve Factor...", Dat(Required_Factor));
    return out;
  }
  // No flow backwards through a valve, and no valve factor that passes no flow at all.
  if (key != "Q" && (!(q >= 0) || (key == "CV" && q == 0))) {
    out.Refuse("Unacceptable Flow Rate Value...", Dat(Flow));
    return out;
  }
  if (key != "P1" && key != "P2" && !(p1 > p2)) {
    out.Refuse(Inlet_Above_Outlet, Dat(Inlet_Pressure));
    return out;
  }
  if (!(t > 0)) {
    out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
    return out;
  }
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) {
    out.Refuse(fault);
    return out;
  }
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
    return out;
  }

  const float sg = gas.Specific_Gravity, k = gas.Specific_Heat_Ratio;
  // No valve picked, or one whose row has no equation (Universal): the valve list is the cause.
  const bool no_equation = row < 1 || row >= static_cast<int>(Valve_Table().size()) ||
                           (Valve_Table()[static_cast<size_t>(row)].equation != 1 &&
                            Valve_Table()[static_cast<size_t>(row)].equation != 2);
  const int solved = Calc_Valve_Flow(key, row, vf, q, p1, p2, t, sg, k);
  if (solved == Valve_Flow_Choked && !no_equation) {
    out.Refuse(Beyond_The_Valve, Dat(Flow));
    return out;
  }
  if (solved != Valve_Flow_Done) {
    out.Refuse("Error Calculating Valve Values...",
               no_equation ? std::optional<Control_Ref>(Control_Ref{Role::DAT_LST, Valve}) : std::nullopt);
    return out;
  }
  const Valve_Record& valve = Valve_Table()[static_cast<size_t>(row)];
  const float d = Get_Unit_Factor("DUS", valve.d_units.Value()) * valve.equiv_dia;
  const float v = Calc_Gas_Velocity_Limited(q, d, gas.Base_Pressure, p2, t, gas.Base_Temperature, 1, 1, 0);
  // The gas leaves the valve at its outlet pressure: the screen shows no choked flow, so a flow
  // that would leave faster than sound is refused, on the outlet pressure when the flow is
  // solved from it, else on the flow.
  if (Faster_Than_Sound(v, Calc_Sonic_Velocity(k, t, sg))) {
    if (key == "Q")
      out.Refuse(Faster_Than_Sound_Text("Outlet Pressure", "Outlet"), Dat(Outlet_Pressure));
    else
      out.Refuse(Faster_Than_Sound_Text("Flow Rate", "Outlet"), Dat(Flow));
    return out;
  }
  if (key == "CV") {
    out.Show(Dat(Required_Factor), Positive_Result_Text(vf, in.Decimals(Required_Factor)));
  } else if (key == "Q") {
    out.Show(Dat(Flow), Positive_Result_Text(q / fq, in.Decimals(Flow)));
  } else if (key == "P1") {
    if (p1 != 0)
      out.Show_Value(Inlet_Pressure, Shown_From_Absolute(p1, p_unit, pa) / fp, in.Decimals(Inlet_Pressure));
    else
      out.Show(Dat(Inlet_Pressure), "Error");
  } else {
    out.Show_Value(Outlet_Pressure, Shown_From_Absolute(p2, p_unit, pa) / fp, in.Decimals(Outlet_Pressure));
  }

  out.Velocity_Limit = Get_Velocity_Limit(k, t, sg, 0, 0);
  const auto red_if = [](bool red) { return red ? Result_Color::Red : Result_Color::Normal; };
  out.Show(Dat(Velocity), Result_Value_Text(v / in.Factor("VELUS", Velocity), in.Decimals(Velocity)),
           red_if(Limit_Color(v, out.Velocity_Limit, 0) == Color_Red));

  const float drop = p1 - p2;
  out.Show(Dat(Pressure_Drop), Result_Value_Text(drop / fp, in.Decimals(Pressure_Drop)) + " " + Gauge_Unit_Label(in.Unit(Inlet_Pressure)),
           red_if(Limit_Color(0, drop, 0) == Color_Red));

  if (rated > 0) {
    const float ratio = vf / rated * 100;
    out.Ratio = ratio;
    const bool outside = key == "CV" && (ratio < lower || ratio > upper);
    out.Show(Dat(Factor_Ratio), Result_Value_Text(ratio, in.Decimals(Factor_Ratio)) + "%", red_if(outside));
  } else {
    out.Show(Dat(Factor_Ratio), " N/A");
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

Match_Result Match_Valves(double q, const Valve_Conditions& c, float gravity, float k_ratio, float lower, float upper) {
  if (std::string refusal = Sizing_Limit_Refusal(lower, upper); !refusal.empty()) return {refusal, {}};
  Match_Result out;
  const double q_min = q * 100 / upper, q_max = q * 100 / lower;
  const float gauge = c.P1 - c.Pa;
  const auto& table = Valve_Table();
  Busy_Guard busy;
  for (int row = 1; row < static_cast<int>(table.size()); ++row) {
    const Valve_Record& valve = table[static_cast<size_t>(row)];
    if (valve.display == 0) continue;
    const float factor = Get_Unit_Factor("PUS", valve.p_units.Value());
    const float rating = factor * valve.pressure_rating;
    if (rating < gauge) continue;
    // Each valve's own capacity: a valve without an answer is passed over, never judged by
    // the capacity of the row before it.
    double capacity = 0;
    float vf = valve.valve_factor, p1 = c.P1, p2 = c.P2;
    try {
      if (Calc_Valve_Flow("Q", row, vf, capacity, p1, p2, c.T, gravity, k_ratio) != Valve_Flow_Done) continue;
    } catch (const std::exception&) {
      continue;
    }
    if (!std::isfinite(capacity) || capacity < q_min || capacity > q_max) continue;
    Device_Match m;
    m.row = row;
    m.flow_ratio = capacity != 0 && valve.pressure_rating != 0 ? static_cast<float>(q / capacity) : 0.0f;
    m.pressure_ratio = valve.pressure_rating != 0 ? c.P1 / (rating + c.Pa) : 0.0f;
    m.rating = m.flow_ratio * m.pressure_ratio;
    out.matches.push_back(m);
  }
  Order_By_Rating(out.matches);
  return out;
}

}  // namespace kx
