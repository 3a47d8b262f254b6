#include "devices/engine/fitting_values_calc.h"

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/sonic_limit.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

const char* Key_Of(int solve_for) {
  using namespace ftg;
  switch (solve_for) {
    case Flow: return "Q";
    case Inlet_Pressure: return "P1";
    case Outlet_Pressure: return "P2";
    default: return "";
  }
}

const Fitting_Record& Fitting_Row(int row) {
  // Checked first: a missing fitting is a calculation fault, never a read outside the table.
  if (row < 1 || row >= static_cast<int>(Fitting_Table().size())) throw Calc_Fault{};
  return Fitting_Table()[static_cast<size_t>(row)];
}

}  // namespace

float Fitting_Equivalent_Length(int row) {
  const Fitting_Record& f = Fitting_Row(row);
  return f.equiv_length * Get_Unit_Factor("LUS", f.l_units.Value());
}

Fitting_Run Run_Fitting_Values(const Calc_Snapshot& in, const Gas_Record& gas, int fitting_row,
                               Calc_Dialogue& dialogue) {
  using namespace ftg;
  Fitting_Run out;
  // A typed code that is no fitting names its list, never a read outside the table.
  if (fitting_row < 1 || fitting_row >= static_cast<int>(Fitting_Table().size())) {
    out.Refuse("Invalid Size/Type Code. Select Another And Retry...", Control_Ref{Role::DAT_LST, Fitting});
    return out;
  }
  const Fitting_Record& fitting = Fitting_Row(fitting_row);
  const float fd = Get_Unit_Factor("DUS", fitting.drs_units.Value());
  const float deq = fitting.equiv_dia * fd, rough = fitting.roughness * fd;
  const float leq = Fitting_Equivalent_Length(fitting_row);
  const float fq = in.Factor("QUS", Flow);
  double q = in.Value(Flow) * fq;
  const float fp = in.Factor("PUS", Inlet_Pressure);
  const std::string& p_unit = in.Unit(Inlet_Pressure);
  // The equations work in gauge pressures beside the site's atmosphere (a low-pressure one's
  // coefficient holds the atmosphere itself), whatever unit the pressures are typed in.
  const float pa = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = pa;
  float p1 = Gauge_Pressure(in, Inlet_Pressure, Inlet_Pressure, pa);
  float p2 = Gauge_Pressure(in, Outlet_Pressure, Inlet_Pressure, pa);
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  const float h = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  const int equation = in.Code(Role::DAT_LST, Equation);

  const std::string key = Key_Of(in.solve_for);
  if (key.empty()) {
    out.Refuse("No Item Selected For Calculation...");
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
  if (key != "Q" && q < 0) {
    out.Refuse("Unacceptable Flow Rate Value...", Dat(Flow));
    return out;
  }
  if (key != "P1" && p1 < -pa) {
    out.Refuse("Unacceptable Inlet Pressure Value...", Dat(Inlet_Pressure));
    return out;
  }
  if (key != "P2" && p2 < -pa) {
    out.Refuse("Unacceptable Outlet Pressure Value...", Dat(Outlet_Pressure));
    return out;
  }
  if (!(t > 0)) {
    out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
    return out;
  }
  // The equations give a flow for either sign of the drop; gas goes from the higher pressure
  // to the lower, so an outlet at or above the inlet has no forward flow to show.
  if (key == "Q" && !(p1 > p2)) {
    out.Refuse(Inlet_Above_Outlet, Dat(Outlet_Pressure));
    return out;
  }

  // The fitting as a pipe: no efficiency, compressibility 1.
  auto pipe = [&](const std::string& unknown, double d, double length, double r) {
    Pipe_Flow_Args a;
    a.Sonic_Limit = in.switches.sonic_limit;
    a.Eq_Code = equation;
    a.Unknown = unknown;
    a.D = d;
    a.L = length;
    a.E = 1;
    a.R = r;
    a.Q = q;
    a.P1 = p1;
    a.P2 = p2;
    a.Elev_In = a.Elev_Out = h;
    a.Pb = gas.Base_Pressure;
    a.Tb = gas.Base_Temperature;
    a.T = t;
    a.G = gas.Specific_Gravity;
    a.Visc = gas.Viscosity;
    a.K = gas.Specific_Heat_Ratio;
    a.Patm_In = a.Patm_Out = pa;
    a.Z = 1;
    return a;
  };
  Pipe_Flow_Args a = pipe(key, deq, leq, rough);
  if (Calc_Pipe_Flow(a) != 0) {
    out.Refuse("Unacceptable Pipe Flow Equation...", Control_Ref{Role::DAT_LST, Equation});
    return out;
  }
  if (key == "Q") {
    q = a.Q;
    out.Show(Dat(Flow), Positive_Result_Text(q / fq, in.Decimals(Flow)));
  } else if (key == "P1") {
    p1 = static_cast<float>(a.P1);
    out.Show_Value(Inlet_Pressure, Shown_From_Gauge(p1, p_unit, pa) / fp, in.Decimals(Inlet_Pressure));
  } else {
    p2 = static_cast<float>(a.P2);
    // The equations stop at absolute zero for a flow the inlet cannot drive: no outlet state.
    if (!(p2 + pa > 0)) {
      out.Refuse(Flow_Beyond_The_Inlet, Dat(Flow));
      return out;
    }
    out.Show_Value(Outlet_Pressure, Shown_From_Gauge(p2, p_unit, pa) / fp, in.Decimals(Outlet_Pressure));
  }

  const float v = deq != 0 ? Calc_Gas_Velocity_Limited(q, deq, gas.Base_Pressure, static_cast<double>(p2) + pa, t,
                                                       gas.Base_Temperature, 1, 1, 0)
                           : 0.0f;
  out.Velocity = v;
  // The screen shows no choked flow: a gas that would leave the fitting faster than sound has
  // no answer here. The outlet pressure is refused when the flow is solved from it, else the
  // flow.
  if (deq != 0 && Faster_Than_Sound(v, Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity))) {
    if (key == "Q")
      out.Refuse(Faster_Than_Sound_Text("Outlet Pressure", "Outlet"), Dat(Outlet_Pressure));
    else
      out.Refuse(Faster_Than_Sound_Text("Flow Rate", "Outlet"), Dat(Flow));
    return out;
  }

  float od = 0, wall = 0, id = 0, pipe_rough = 0, efficiency = 0, smys = 0;
  bool length_done = false;
  if (Get_Pipe_Data(in.Text(Role::LST, Pipe), od, wall, id, pipe_rough, efficiency, smys)) {
    Pipe_Flow_Args e = pipe("L", id, 0, pipe_rough);
    // Without a flow no length gives the drop: the equations' bound is no length.
    if (Calc_Pipe_Flow(e) == 0 && e.L < No_Solution) {
      out.Show(Dat(Pipe_Length), Result_Value_Text(e.L / Get_Unit_Factor("LUS", in.Unit(Equivalent_Length)), in.Decimals(Pipe_Length)));
      length_done = true;
    }
  }
  if (!length_done) dialogue.Tell({"Error Calculating Equivalent Length", Title_Error, Msg_Icon::Error});

  out.Show(Dat(Pressure_Drop), Result_Value_Text((p1 - p2) / fp, in.Decimals(Pressure_Drop)) + " " + Gauge_Unit_Label(in.Unit(Inlet_Pressure)));
  out.Velocity_Limit = Get_Velocity_Limit(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity, 0, 0);
  out.Show(Dat(Velocity), Result_Value_Text(v / in.Factor("VELUS", Velocity), in.Decimals(Velocity)),
           Limit_Color(v, out.Velocity_Limit, 0) == Color_Red ? Result_Color::Red : Result_Color::Normal);
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
