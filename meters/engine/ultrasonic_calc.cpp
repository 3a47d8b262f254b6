#include "meters/engine/ultrasonic_calc.h"

#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/fixed_point.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/sonic_limit.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/message_guards.h"
#include "meters/engine/rated_meters.h"
#include "meters/engine/volume_calc.h"
#include "pipe/engine/pipe_flow_calc.h"

namespace kx {

namespace {

const char* Key_Of(int solve_for) {
  using namespace usm;
  switch (solve_for) {
    case Pressure: return "P";
    case Flow: return "Q";
    case Velocity: return "VEL";
    case Diameter: return "D";
    default: return nullptr;
  }
}

void UltraSonic(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Rated_Meter_Run& out) {
  using namespace usm;
  const int item = in.solve_for;
  const double fd = in.Factor("DUS", Diameter);
  float d = static_cast<float>(Pipe_Field_Diameter(in.Text(Role::DAT_LST, Diameter), fd).value_or(0));
  double q = in.Value(Flow) * in.Factor("QUS", Flow);
  float v = in.Single_Value(Velocity) * in.Factor("VELUS", Velocity);
  out.Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  const float patm = out.Atm_Pressure;
  float p = Absolute_Pressure(in, Pressure, Pressure, patm);
  float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  if (in.Code(Role::LST, Method) < 0)
    return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method});
  const char* key = Key_Of(item);
  if (!key) return out.Refuse("No Item Selected For Calculation...");
  const bool actual = in.Checked(Actual);
  // An actual flow is taken at base conditions every pass, so a pressure solved for would be
  // reset to the base pressure each time and mean nothing.
  if (actual && item == Pressure)
    return out.Refuse(
        "The Pressure Cannot Be Calculated For An Actual Flow Rate - Clear The Actual Check Box Or "
        "Select Another Item For Calculation...",
        Control_Ref{Role::CK, Actual});
  if (!(d > 0) && item != Diameter) return out.Refuse("Unacceptable Inside Diameter Value...", Control_Ref{Role::DAT_LST, Diameter});
  if (!(q > 0) && item != Flow) return out.Refuse("Unacceptable Flow Value...", Dat(Flow));
  // No gas passes a meter at no velocity: a size, flow or pressure solved from it would be 0.
  if (!(v > 0) && item != Velocity) return out.Refuse("Unacceptable Velocity Value...", Dat(Velocity));
  if (!(t > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
  if (p < 0) return out.Refuse("Unacceptable Pressure Value...", Dat(Pressure));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(patm, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature;
  bool settled = item != Pressure;
  Single_Settling settling;
  // The flowing compressibility at a pressure, by the gas's method, asking through `asked`.
  const auto flowing_z = [&](float at, Calc_Dialogue& asked) {
    float density = 0, gravity = gas.Specific_Gravity;
    return Calc_ZF(gas.ZF_Method, at, patm, pb, tb, gravity, t, gas.Gas_Prop_File_Name, density, out.Violation_Ignored,
                   0, asked);
  };
  for (int pass = 0;; ++pass) {
    const float previous = p;
    if (gas.ZF_Method == ZF_Entered) {
      out.Zb = in.Single_Value(Z_Base);
      out.Zf = in.Single_Value(Z_Flowing);
      if (!(out.Zb > 0)) return out.Refuse("Unacceptable Base Compressibility Value...", Dat(Z_Base));
      if (!(out.Zf > 0)) return out.Refuse("Unacceptable Flowing Compressibility Value...", Dat(Z_Flowing));
    } else {
      float density = 0, gravity = gas.Specific_Gravity;
      out.Zb = Calc_ZF(gas.ZF_Method, pb, patm, pb, tb, gravity, tb, gas.Gas_Prop_File_Name, density,
                       out.Violation_Ignored, 0, dialogue);
      if (out.Zb == 0)
        return out.Refuse(
            "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
            "Another And Retry...");
      if (out.Zb < 0) {
        dialogue.Tell({"An Error Occured Calculating The Base Compressibility Value - The Value Will Be Set To Unity "
                       "(1.0)...",
                       Title_Error, Msg_Icon::Error});
        out.Zb = 1;
      }
      out.Zf = flowing_z(p, dialogue);
      if (out.Zf < 0) {
        dialogue.Tell({"An Error Occured Calculating The Flowing Compressibility Value - The Value Will Be Set To "
                       "Unity (1.0)...",
                       Title_Error, Msg_Icon::Error});
        out.Zf = 1;
      }
    }
    if (actual) {
      p = pb;
      t = tb;
      out.Zf = out.Zb;
    }
    Calc_Meter_UltraSonic(key, d, p, q, v, t, pb, tb, out.Zb, out.Zf);
    if (item != Pressure) break;
    // Settled in its last digits, whatever the field held that the first pass started from.
    if (settling(p, previous)) {
      p = settling.Value(p, previous);
      settled = true;
      break;
    }
    if (pass >= 100) {
      // Passes that swing about the root (a dense, cold gas whose compressibility moves faster
      // with the pressure than the pressure does) end in a bracket of it: the density rises
      // with the pressure, so that one pressure carries the flow at the velocity asked. The
      // trials ask nothing; the pressure found is then taken through the user's method, as a
      // pass takes it. A pressure even the bracket does not find is no answer: the calculation
      // error, not a calculation that ends without its result.
      Accepted_Dialogue trials;
      const auto next = [&](double trial) {
        float solved = static_cast<float>(trial);
        const float z = flowing_z(solved, trials);
        if (!(z > 0)) return std::nan("");
        Calc_Meter_UltraSonic(key, d, solved, q, v, t, pb, tb, out.Zb, z);
        return static_cast<double>(solved);
      };
      double x = p;
      if (fixed_point::Bracket_Fixed_Point(next, Tol_Pressure, x) != fixed_point::Fit::Converged)
        throw Calc_Fault{};
      p = static_cast<float>(x);
      out.Zf = flowing_z(p, dialogue);
      if (!(out.Zf > 0)) throw Calc_Fault{};
      settled = true;
      break;
    }
  }
  // The gas in the meter: never faster than sound. A velocity solved comes from the flow.
  if (Faster_Than_Sound(v, Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity))) {
    if (item == Velocity) return out.Refuse(Faster_Than_Sound_Text("Flow", "Gas"), Dat(Flow));
    return out.Refuse(Faster_Than_Sound_Text("Velocity", "Gas"), Dat(Velocity));
  }
  switch (item) {
    case Pressure:
      if (settled) {
        // No gas flows at or below 0 absolute: the absolute pressure must show above zero.
        Positive_Result_Text(p / in.Factor("PUS", Pressure), in.Decimals(Pressure));
        out.Show_Value(Pressure, Shown_From_Absolute(p, in.Unit(Pressure), patm) / in.Factor("PUS", Pressure),
                       in.Decimals(Pressure));
      }
      break;
    case Flow: {
      // The velocity is held below sound and the pressure to the gas methods' range: a flow
      // beyond what its field shows comes of the bore, and is refused on it.
      const double shown = q / in.Factor("QUS", Flow);
      if (!std::isfinite(shown) || Unusable_Result_Text(Result_Value_Text(shown, in.Decimals(Flow))))
        return out.Refuse("Unacceptable Inside Diameter Value...", Control_Ref{Role::DAT_LST, Diameter});
      out.Show({Role::DAT, Flow}, Positive_Result_Text(shown, in.Decimals(Flow)));
      break;
    }
    case Velocity:
      out.Show({Role::DAT, Velocity}, Positive_Result_Text(v / in.Factor("VELUS", Velocity), in.Decimals(Velocity)));
      break;
    default: out.Show({Role::DAT_LST, Diameter}, Positive_Result_Text(d / fd, in.Decimals(Diameter))); break;
  }
  out.status = Calc_Outcome::Status::Done;
}

}  // namespace

Rated_Meter_Run Run_UltraSonic(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Rated_Meter_Run out;
  UltraSonic(in, gas, dialogue, out);
  return out;
}

}  // namespace kx
