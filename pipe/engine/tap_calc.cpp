#include "pipe/engine/tap_calc.h"

#include <cmath>
#include <string>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

const std::string Length_Key = "L";

const char* Key_Of_Mode(int mode) {
  using namespace tap;
  switch (mode) {
    case Diameter: return "D";
    case Flow: return "Q";
    case Pressure_Drop: return "P2";
    case Shape_Factor: return "E";
    default: return "";
  }
}

}  // namespace

Tap_Run Run_Tap(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace tap;
  Tap_Run out;
  const int mode = in.solve_for;
  const float fd = in.Factor("DUS", Diameter);
  float d = in.Single_Value(Diameter) * fd;
  const float fq = in.Factor("QUS", Flow);
  double q = in.Value(Flow) * fq;
  const float fp = in.Factor("PUS", Line_Pressure);
  const float dp = in.Single_Value(Pressure_Drop) * fp;
  const float e_ft = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  const float fs = in.Factor("EUS", Shape_Factor);
  float s = in.Single_Value(Shape_Factor) * fs;

  // The main's pressure against the site's atmosphere, whatever unit it is typed in: the
  // equivalent pipe's equations work in gauge pressures beside it.
  const float pa = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = pa;
  const float p = Gauge_Pressure(in, Line_Pressure, Line_Pressure, pa),
              p1 = Absolute_Pressure(in, Line_Pressure, Line_Pressure, pa);
  float p2 = p1 - dp;

  if (mode != Diameter && !(d > 0)) {
    out.Refuse("Unacceptable Tap Diameter Value...", Dat(Diameter));
    return out;
  }
  if (mode != Flow && !(q > 0)) {
    out.Refuse("Unacceptable Flow Value...", Dat(Flow));
    return out;
  }
  if (!(p > 0)) {
    out.Refuse("Unacceptable Line Pressure Value...", Dat(Line_Pressure));
    return out;
  }
  // The drop is taken from the absolute pressure in the main: one as large leaves no gas
  // pressure downstream of the tap (an atmosphere below 0 is refused on its own, below).
  if (mode != Pressure_Drop && !(dp > 0 && (dp < p1 || pa < 0))) {
    out.Refuse("Unacceptable Pressure Drop Value...", Dat(Pressure_Drop));
    return out;
  }
  if (!(t > 0)) {
    out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
    return out;
  }
  if (mode != Shape_Factor && !(s > 0)) {
    out.Refuse("Unacceptable Shape Factor Value...", Dat(Shape_Factor));
    return out;
  }
  if (const std::string fault = Gas_Record_Fault(gas, false); !fault.empty()) {
    out.Refuse(fault);
    return out;
  }
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
    return out;
  }

  float sg = gas.Specific_Gravity, density = 0;
  std::int16_t violation = 0;
  float z = Calc_ZF(gas.ZF_Method, p1, pa, gas.Base_Pressure, gas.Base_Temperature, sg, t, gas.Gas_Prop_File_Name,
                    density, violation, 0, dialogue);
  if (z == 0) {
    out.Refuse(
        "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
        "Another And Retry...");
    return out;
  }
  if (z < 0) {
    dialogue.Tell({"An Error Occured Calculating The Flowing Compressibility Value - The Value Will Be Set To Unity "
                   "(1.0)...",
                   Title_Error, Msg_Icon::Error});
    z = 1.0f;
  }
  out.Compressibility = z;
  out.Violation_Ignored = violation;

  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature, k = gas.Specific_Heat_Ratio;
  double dd = d, pp2 = p2, ss = s;
  int r = Calc_Puncture_Flow(Key_Of_Mode(mode), q, dd, p1, pp2, tb, pb, t, sg, k, ss);
  if (r == -1) {
    // The critical flow as its field shows it (rounded to its decimals, half a digit up at
    // most) is the critical flow: the drop of the flow just solved is the critical drop.
    double q_max = 0, d_max = dd, p2_max = 0, s_max = ss;
    Calc_Puncture_Flow("Q", q_max, d_max, p1, p2_max, tb, pb, t, sg, k, s_max);
    if (q - q_max <= 0.5 * std::pow(10.0, -in.Decimals(Flow)) * fq) {
      q = q_max;
      r = Calc_Puncture_Flow(Key_Of_Mode(mode), q, dd, p1, pp2, tb, pb, t, sg, k, ss);
    }
  }
  if (r == -1) {
    out.Refuse("Error Calculating Pressure Drop - Flow Rate Exceeds Critical Flow Value...", Dat(Flow));
    return out;
  }
  if (r == -2) {
    out.Refuse("The Pressure Drop Calculation Did Not Converge - Double Check Data Values...", Dat(Flow));
    return out;
  }
  d = static_cast<float>(dd);
  p2 = static_cast<float>(pp2);
  s = static_cast<float>(ss);
  const bool choked = r == 1;

  const float v = d == 0 ? 0.0f
                         : Calc_Gas_Velocity_Limited(q, d, pb, p2, t, tb, z, 1.0f, Calc_Sonic_Velocity(k, t, sg));

  // The equivalent pipe: the length of the chosen pipe that, with the tap's shape factor as
  // its efficiency, passes the same flow between the same pressures. Its failure is told but
  // keeps the tap's results.
  float od = 0, wall = 0, id = 0, roughness = 0, efficiency = 0, smys = 0;
  bool length_done = false;
  if (Get_Pipe_Data(in.Text(Role::LST, Pipe_Size), od, wall, id, roughness, efficiency, smys)) {
    Pipe_Flow_Args a;
    a.Sonic_Limit = in.switches.sonic_limit;
    a.Eq_Code = in.Code(Role::LST, Equation);
    a.Unknown = Length_Key;
    a.D = id;
    a.L = 0;
    a.E = s;
    a.R = roughness;
    a.Q = q;
    a.P1 = p1 - pa;
    a.P2 = p2 - pa;
    a.Elev_In = a.Elev_Out = e_ft;
    a.Pb = pb;
    a.Tb = tb;
    a.T = t;
    a.G = sg;
    a.Visc = gas.Viscosity;
    a.K = k;
    a.Patm_In = a.Patm_Out = pa;
    a.Z = z;
    // A length beyond the field's digits (a tiny tap beside a 20 inch main) is no length to use.
    if (Calc_Pipe_Flow(a) == 0 && std::isfinite(a.L) && a.L != No_Solution) {
      std::string length = Result_Value_Text(a.L / Get_Unit_Factor("LUS", in.Unit(Pipe_Length)), in.Decimals(Pipe_Length));
      if (!Unusable_Result_Text(length)) {
        out.Show(Dat(Pipe_Length), std::move(length));
        length_done = true;
      }
    }
  }
  if (!length_done) dialogue.Tell({"Error Calculating Equivalent Length", Title_Error, Msg_Icon::Error});

  out.Show(Dat(Flow_Mode), choked ? "Critical / Choked" : "Sub-Critical / Non-Choked");
  const float limit = Get_Velocity_Limit(k, t, sg, 0, 0);
  out.Show(Dat(Velocity),
           Result_Value_Text(static_cast<float>(v / Get_Unit_Factor("VELUS", in.Unit(Velocity))), in.Decimals(Velocity)),
           v > limit ? Result_Color::Red : Result_Color::Normal);

  if (mode == Diameter) {
    out.Show(Dat(Diameter), Positive_Result_Text(static_cast<float>(d / fd), in.Decimals(Diameter)));
  } else if (mode == Flow) {
    out.Show(Dat(Flow), Positive_Result_Text(q / fq, in.Decimals(Flow)));
  } else if (mode == Pressure_Drop) {
    out.Show(Dat(Pressure_Drop), Positive_Result_Text((p1 - p2) / fp, in.Decimals(Pressure_Drop)),
             p2 < 0 ? Result_Color::Red : Result_Color::Normal);
  } else if (mode == Shape_Factor) {
    out.Show_Value(Shape_Factor, s / fs, in.Decimals(Shape_Factor));
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
