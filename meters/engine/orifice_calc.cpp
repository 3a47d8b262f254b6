/*
 * Turns a snapshot of the orifice screen into one solved quantity, two gas velocities and a detail
 * text. Run_Orifice hands a fresh Orifice_Run to Orifice, which converts the fields to the
 * equations' units, refuses at the first unacceptable one, puts the range questions and only then
 * calls the chosen method's equation. The answer goes back through the same unit factors before it
 * is shown. A refusal or a stop returns early with the run partly filled, so its status has to be
 * read before the rest is used.
 */
#include "meters/engine/orifice_calc.h"

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/meter_ranges.h"
#include "meters/engine/orifice.h"
#include "pipe/engine/pipe_flow_calc.h"

namespace kx {

namespace {

// Codes other than size and differential also come out as "Q"; Orifice refuses an item outside 1
// to 3 before any equation sees the selector.
const char* Selector_Of(int solve_for) {
  switch (solve_for) {
    case Orifice_Solve_Size: return "ORF";
    case Orifice_Solve_Differential: return "DP";
    default: return "Q";
  }
}

// A diameter at the flowing temperature, from its reference temperature and expansion.
float At_Flowing(float d, float tf, float tr, float alpha) {
  // Linear expansion: a 2 in bore with alpha 0.00001 and tf 100 degrees above tr gives 2 * (100 *
  // 0.00001 + 1) = 2.002 in. Below tr the difference is negative and the diameter shrinks.
  return static_cast<float>(d * ((tf - tr) * alpha + 1.0f));
}

}  // namespace

bool Orifice_Uses_Tube_Expansion(int method) { return method == Orifice_AGA3_1992 || method == Orifice_ISO_5167; }
bool Orifice_Uses_Corner_Taps(int method) { return method == Orifice_ISO_5167; }
bool Orifice_Uses_Static_Tap(int method) { return method == Orifice_AGA3_1985 || method == Orifice_AGA3_1992; }

// Flange is tried first, so it wins when several options are set, and it is also the answer when
// none is.
int Orifice_Tap_Code(const Calc_Snapshot& in) {
  for (int i : {Orifice_Flange_Taps, Orifice_Pipe_Taps, Orifice_Corner_Taps})
    if (in.Opt(i)) return i;
  return Orifice_Flange_Taps;
}

// Downstream needs its own option set and the upstream one clear; with both or neither set the tap
// is upstream.
int Orifice_Static_Tap_Code(const Calc_Snapshot& in) {
  return !in.Opt(Orifice_Static_Upstream) && in.Opt(Orifice_Static_Downstream) ? Orifice_Static_Downstream
                                                                              : Orifice_Static_Upstream;
}

namespace {

// Reads and converts all the fields first, then checks them, so the checks compare values in the
// equations' units. The order of the checks decides which message and field the user gets when
// several are wrong.
void Orifice(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Orifice_Run& out) {
  using namespace orf;
  const int item = in.solve_for;
  const int method = in.Code(Role::LST, Method);
  const bool entered_z = gas.ZF_Method == ZF_Entered;

  Orifice_Inputs e;
  const float fd = in.Factor("DUS", Tube);
  // A tube text that gives no diameter becomes 0, which the run size check below refuses.
  e.D = static_cast<float>(Pipe_Field_Diameter(in.Text(Role::DAT_LST, Tube), fd).value_or(0));
  e.d = in.Single_Value(Orifice_Size) * fd;
  // The unit factor gives psi, and the constant takes psi to the inches of water that the
  // equations and the range questions expect.
  e.hw = in.Single_Value(Differential) * in.Factor("PUS", Differential) * Inches_Water_Per_Psi;
  e.Q = in.Value(Flow) * in.Factor("QUS", Flow);
  out.Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  e.P = Absolute_Pressure(in, Pressure, Pressure, out.Atm_Pressure);
  e.Patm = out.Atm_Pressure;
  e.Tf = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  e.Tap = Orifice_Tap_Code(in);
  e.Static_Tap = Orifice_Static_Tap_Code(in);
  e.Tr_Orifice = Convert_Temp(in.Unit(Orifice_Ref_Temp), "R", in.Single_Value(Orifice_Ref_Temp));
  // The tube's reference temperature has no unit list of its own: it is read in the orifice's
  // unit, and the tube expansion below likewise takes the orifice expansion's factor.
  e.Tr_Tube = Convert_Temp(in.Unit(Orifice_Ref_Temp), "R", in.Single_Value(Tube_Ref_Temp));
  e.Alpha_Orifice = in.Single_Value(Orifice_Expansion) * in.Factor("XUS", Orifice_Expansion);
  e.Alpha_Tube = in.Single_Value(Tube_Expansion) * in.Factor("XUS", Orifice_Expansion);
  e.Gas = gas;
  // With any other compressibility method Zb and Zf keep their default of 1 here, and the values
  // reported come from the equation.
  if (entered_z) {
    e.Zb = in.Single_Value(Z_Base);
    e.Zf = in.Single_Value(Z_Flowing);
  }
  e.Solve_For = Selector_Of(item);

  // Written as !(x > 0) rather than x <= 0, here and in the checks below, so that a NaN is refused
  // too.
  if (entered_z && !(e.Zb > 0)) return out.Refuse("Unacceptable Base Compressibility Value...", Dat(Z_Base));
  if (entered_z && !(e.Zf > 0)) return out.Refuse("Unacceptable Flowing Compressibility Value...", Dat(Z_Flowing));
  // Must come before the dispatch, whose default case would run a code of -1 as ISO 5167.
  if (method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method});
  if (item < 1 || item > 3) return out.Refuse("No Item Selected For Calculation...");
  if (!(e.D > 0)) return out.Refuse("Unacceptable Run Size Value...", Control_Ref{Role::DAT_LST, Tube});
  // The quantity being solved is exempt from its own check, as its field may be blank or hold an
  // old result; the differential and flow checks follow the same rule.
  if (!(e.d > 0) && item != Orifice_Solve_Size)
    return out.Refuse("Unacceptable Orifice Size Value...", Dat(Orifice_Size));
  if (!(e.hw > 0) && item != Orifice_Solve_Differential)
    return out.Refuse("Unacceptable Differential Value...", Dat(Differential));
  if (!(e.Q > 0) && item != Orifice_Solve_Flow) return out.Refuse("Unacceptable Flow Value...", Dat(Flow));
  if (!(e.Tf > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
  if (!(e.P > 0)) return out.Refuse("Unacceptable Static Pressure Value...", Dat(Pressure));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(out.Atm_Pressure, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  // The tube's reference temperature and expansion are required only by the methods that use them;
  // the orifice's are required by all.
  const bool tube = Orifice_Uses_Tube_Expansion(method);
  if (!(e.Tr_Orifice > 0))
    return out.Refuse("Unacceptable Orifice Reference Temperature Value...", Dat(Orifice_Ref_Temp));
  if (tube && !(e.Tr_Tube > 0))
    return out.Refuse("Unacceptable Tube Reference Temperature Value...", Dat(Tube_Ref_Temp));
  if (tube && !(e.Alpha_Tube > 0)) return out.Refuse("Unacceptable Tube Expansion Factor...", Dat(Tube_Expansion));
  if (!(e.Alpha_Orifice > 0)) return out.Refuse("Unacceptable Orifice Expansion Factor...", Dat(Orifice_Expansion));

  if (method == Orifice_ISO_5167)
    if (const std::string refusal = ISO_Compressibility_Refusal(gas.ZF_Method); !refusal.empty())
      return out.Refuse(refusal, Control_Ref{Role::CMD, Base_Conditions});
  // Asked after the last refusal, so nobody confirms a range for a run that is then turned down. A
  // No ends the run without a result; a Yes marks the violation and goes on to the next question.
  for (const std::string& question : Orifice_Range_Questions(method, item, e.D, e.d, e.hw, e.P)) {
    if (!dialogue.Ask({question, Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1})) {
      return out.Stop();
    }
    out.Violation = true;
  }

  Orifice_Outcome r;
  switch (method) {
    case Orifice_AGA3_1985: r = Eq_AGA3_85(e, dialogue); break;
    case Orifice_AGA3_1992: r = Eq_AGA3_92(e, dialogue); break;
    default: r = Eq_ISO_5167(e, dialogue); break;
  }
  // Taken over before the status is looked at, so a stopped equation still passes on its violation
  // and compressibilities.
  out.Violation = out.Violation || r.Violation;
  out.Zb = r.Zb;
  out.Zf = r.Zf;
  // An equation that stopped early has shown its message; nothing it left is a result.
  if (r.Status != Meter_Status::Completed) {
    return out.Stop();
  }
  out.Detail = r.Detail;

  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature;
  out.Velocity_Limit = Get_Velocity_Limit(gas.Specific_Heat_Ratio, e.Tf, gas.Specific_Gravity, 0, 0);
  const float fv = in.Factor("VELUS", Tube_Velocity);
  // Uses the flow after the solve, given or solved, through the diameter expanded to flowing
  // temperature. A diameter of 0 shows 0 instead of reaching the velocity equation. The limit is
  // compared before the division by fv, since both v and the limit are in ft/s there.
  auto velocity = [&](int dat, float diameter, float tr, float alpha) {
    const float at_tf = At_Flowing(diameter, e.Tf, tr, alpha);
    const float v = diameter == 0 ? 0.0f : Calc_Gas_Velocity_Limited(r.Q, at_tf, pb, e.P, e.Tf, tb, r.Zf, 1.0f, 0);
    const bool over = Limit_Color(v, out.Velocity_Limit, 0) == Color_Red;
    out.Show_Value(dat, v / fv, in.Decimals(dat), "", over ? Result_Color::Red : Result_Color::Normal);
  };
  velocity(Tube_Velocity, e.D, e.Tr_Tube, e.Alpha_Tube);
  out.Show({Role::DAT, Detail}, r.Detail);
  // Takes r.d, not e.d, so that a size solve shows the velocity through the bore just found.
  velocity(Orifice_Velocity, r.d, e.Tr_Orifice, e.Alpha_Orifice);
  switch (item) {
    case Orifice_Solve_Size:
      out.Show(Dat(Orifice_Size), Positive_Result_Text(r.d / fd, in.Decimals(Orifice_Size)));
      break;
    case Orifice_Solve_Differential:
      // Undoes the two conversions made on input in reverse, inches of water to psi and psi to the
      // field's unit; leaving one out would show a figure that cannot be typed back in.
      out.Show(Dat(Differential), Positive_Result_Text(r.hw / Inches_Water_Per_Psi / in.Factor("PUS", Differential),
                                                       in.Decimals(Differential)));
      break;
    default:
      out.Show(Dat(Flow), Positive_Result_Text(r.Q / in.Factor("QUS", Flow), in.Decimals(Flow)));
      break;
  }
  // Only a solved size needs this, as a given size is known when the range questions are chosen.
  // The warning does not withdraw the result, which is already in place.
  if (item == Orifice_Solve_Size)
    if (const std::string warning = Orifice_Size_Warning(method, e.Tap, r.d, e.D); !warning.empty())
      dialogue.Tell({warning, Title_Error, Msg_Icon::Warning});
  out.status = Calc_Outcome::Status::Done;
}

}  // namespace

// The run is filled by reference, so what was worked out before an early return, such as the
// atmospheric pressure, still reaches the caller.
Orifice_Run Run_Orifice(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Orifice_Run out;
  Orifice(in, gas, dialogue, out);
  return out;
}

}  // namespace kx
