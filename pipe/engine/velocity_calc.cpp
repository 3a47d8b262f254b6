/*
 * Solves the gas velocity relation for one unknown among pipe size, standard flow, pressure and
 * velocity, and reports the sonic velocity and flow mode with it. Run_Velocity converts the
 * screen's values to the formula's units, refuses the first unusable one, finds the
 * compressibilities and calls CalcVelocity, which overwrites the unknown among its reference
 * arguments. Size, flow and velocity take one pass of the loop. A pressure takes repeated passes,
 * because the flowing compressibility depends on the pressure being solved.
 */
#include "pipe/engine/velocity_calc.h"

#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow_calc.h"

namespace kx {

namespace {

// The one pi for both area to diameter and diameter to area, so that the two conversions undo each
// other.
constexpr double Pi_As_Written = 3.141592654;
constexpr Control_Ref Size_Field{Role::DAT_LST, vel::Size};

// The codes must stay the ones CalcVelocity compares against: a code it does not know solves
// nothing.
const char* Code_Of_Mode(int mode) {
  using namespace vel;
  switch (mode) {
    case Size: return "D";
    case Flow: return "Q";
    case Pressure: return "P";
    case Velocity: return "VEL";
    default: return "";
  }
}

}  // namespace

namespace velocity {

float CalcVelocity(const std::string& code, float& v, double& q, float& d, float pb, float& p, float t, float tb,
                   float zf, float zb, float c) {
  if (code == "D") {
    d = Calc_Diameter_For_Velocity(q, v, pb, p, t, tb, zf, zb);
    return d;
  }
  if (code == "P") {
    // A zero in the divisor gives a pressure of 0 instead of an infinite one.
    p = (d == 0 || v == 0 || tb == 0 || zb == 0)
            ? 0.0f
            : static_cast<float>(pb * Velocity_Constant * t * zf * q / (double(d) * d * tb * v * zb));
    return 0;
  }
  if (code == "Q") {
    // The formula turned round for Q. With D = 10, V = 50, P = Pb, T = Tb and both
    // compressibilities 1: 100 / 0.05092958 * 50 = 98175 cubic feet per hour.
    q = (t == 0 || pb == 0 || zf == 0) ? 0.0
                                         : double(d) * d / (pb * Velocity_Constant * t * zf) * (double(v) * p * tb * zb);
    return 0;
  }
  if (code == "VEL") {
    v = Calc_Gas_Velocity_Limited(q, d, pb, p, t, tb, zf, zb, c);
    return v;
  }
  return 0;
}

}  // namespace velocity

// The equality is exact, without a tolerance: against a sonic velocity of 1400, 1399.9 is
// sub-sonic and 1400.1 super-sonic.
std::string Velocity_Flow_Mode(float v, float sonic) {
  if (v < sonic) return "Sub-Sonic Flow / Non-Choked / Sub-Critical";
  if (v == sonic) return "Sonic / Choked / Critical";
  return "Super-Sonic Flow - Actual Velocity Limited To Sonic";
}

Velocity_Run Run_Velocity(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace vel;
  Velocity_Run out;
  const int mode = in.solve_for;
  float zf = 1.0f, zb = 1.0f;
  std::int16_t violation = 0;

  // The size: a pipe code's inside diameter or a typed diameter, or the diameter of an area.
  const int method = in.Code(Role::LST, Method);
  const std::string& size_text = in.Text(Role::DAT_LST, Size);
  float fd = 1, d = 0;
  if (method == 1) {
    fd = in.Factor("DUS", Size);
    // A text that gives no diameter becomes 0, which is refused below unless the size is the
    // unknown.
    d = static_cast<float>(Pipe_Field_Diameter(size_text, fd).value_or(0));
  } else if (method == 2) {
    fd = in.Factor("AUS", Size);
    // D = sqrt(4 A / pi): an area of 78.54 with a factor of 1 gives a diameter of 10.
    d = static_cast<float>(std::sqrt(Text_To_Value(size_text) * 4 * fd / Pi_As_Written));
  } else {
    out.Stop();
    return out;
  }

  // Inputs are multiplied by these factors and results divided by the same ones, so the work
  // between is in the formula's units.
  const float fq = in.Factor("QUS", Flow), fp = in.Factor("PUS", Pressure), fv = in.Factor("VELUS", Velocity);
  double q = in.Value(Flow) * fq;
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  float v = in.Single_Value(Velocity) * fv;

  const float pa = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  out.Atm_Pressure = pa;
  const float p0 = Absolute_Pressure(in, Pressure, Pressure, pa);

  // The unknown is exempt from its own check, since its field may hold anything. Written as !(x >
  // 0), each test also catches a NaN, which x <= 0 would let through.
  if (mode != Size && !(d > 0)) {
    out.Refuse("Unacceptable Diameter/Area Value...", Size_Field);
    return out;
  }
  if (mode != Flow && !(q > 0)) {
    out.Refuse("Unacceptable Flow Value...", Dat(Flow));
    return out;
  }
  // No gas flows at zero absolute pressure: its velocity would be the formula's 9999999.
  if (mode != Pressure && !(p0 > 0)) {
    out.Refuse("Unacceptable Pressure Value...", Dat(Pressure));
    return out;
  }
  if (!(t > 0)) {
    out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
    return out;
  }
  if (mode != Velocity && !(v > 0)) {
    out.Refuse("Unacceptable Velocity Value...", Dat(Velocity));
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

  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature, k = gas.Specific_Heat_Ratio;
  float sg = gas.Specific_Gravity;
  // Taken once, before the passes, as neither the pressure nor another solved quantity enters into
  // it.
  const float sonic = Calc_Sonic_Velocity(k, t, sg);
  // The pressure the flowing compressibility is taken at: the entered one, or in a pressure solve
  // the last pass's answer.
  float previous = p0;
  Single_Settling settling;
  for (int pass = 0;; ++pass) {
    float p = previous;
    if (gas.ZF_Method == ZF_Entered) {
      zb = in.Single_Value(Z_Base);
      zf = in.Single_Value(Z_Flowing);
      if (!(zb > 0)) {
        out.Refuse("Unacceptable Base Compressibility Value...", Dat(Z_Base));
        return out;
      }
      if (!(zf > 0)) {
        out.Refuse("Unacceptable Flowing Compressibility Value...", Dat(Z_Flowing));
        return out;
      }
    } else {
      float scratch = 0;
      // The base conditions stand in the place of the flowing ones too. A result of 0 means the
      // method is not supported here and ends the run; a negative one is a failure that is told
      // and replaced by 1.
      zb = Calc_ZF(gas.ZF_Method, pb, pa, pb, tb, sg, tb, gas.Gas_Prop_File_Name, scratch, violation, 0, dialogue);
      if (zb == 0) {
        out.Refuse(
            "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
            "Another And Retry...");
        return out;
      }
      if (zb < 0) {
        dialogue.Tell({"An Error Occured Calculating The Base Compressibility Value - The Value Will Be Set To Unity "
                       "(1.0)...",
                       Title_Error, Msg_Icon::Error});
        zb = 1.0f;
      }
      if (mode == Pressure && pass == 0) {
        zf = 1.0f;
      } else {
        zf = Calc_ZF(gas.ZF_Method, p, pa, pb, tb, sg, t, gas.Gas_Prop_File_Name, scratch, violation, 0, dialogue);
        if (zf < 0) {
          dialogue.Tell({"An Error Occured Calculating The Flowing Compressibility Value - The Value Will Be Set To "
                         "Unity (1.0)...",
                         Title_Error, Msg_Icon::Error});
          zf = 1.0f;
        }
      }
    }
    // The return value is not needed: the answer arrives in v, q, d or p.
    velocity::CalcVelocity(Code_Of_Mode(mode), v, q, d, pb, p, t, tb, zf, zb, sonic);
    if (mode == Size) {
      // An area-based size is shown as an area again: D = 10 gives 100 * pi / 4 = 78.54.
      const double shown = method == 2 ? double(d) * d * Pi_As_Written / 4 : d;
      out.Show(Size_Field, Result_Value_Text(static_cast<float>(shown / fd), in.Decimals(Size)));
    } else if (mode == Flow) {
      out.Show_Value(Flow, q / fq, in.Decimals(Flow));
    } else if (mode == Pressure) {
      // The first pass, with the gas taken as ideal, only starts the passes: compared with the
      // pressure the field held, it ended them there (22.308 psig, then 22.300 at the next
      // Calculate). They settle in the pressure's last digits, whatever it started from.
      const bool ideal_start = pass == 0 && gas.ZF_Method != ZF_Entered;
      // Entered compressibilities do not change with pressure, so they need no ideal start and
      // their second pass repeats the first one's pressure.
      if (!ideal_start && settling(p, previous)) {
        p = settling.Value(p, previous);
        out.Show_Value(Pressure, Shown_From_Absolute(p, in.Unit(Pressure), pa) / fp, in.Decimals(Pressure));
      } else if (pass < 100) {
        previous = p;
        continue;
      } else {
        // A hundred passes without settling: the search has not settled, and an unsettled
        // pressure is no result.
        throw Calc_Fault{};
      }
    } else if (mode == Velocity) {
      // The limit only colors the result; the velocity shown is not cut to it.
      const float limit = Get_Velocity_Limit(k, t, sg, 0, 0);
      out.Show_Value(Velocity, v / fv, in.Decimals(Velocity), "", v > limit ? Result_Color::Red : Result_Color::Normal);
    }
    break;
  }
  out.Base_Compressibility = zb;
  out.Flowing_Compressibility = zf;
  out.Violation_Ignored = violation;
  out.Show_Value(Sonic_Velocity, sonic / fv, in.Decimals(Sonic_Velocity), in.Unit(Velocity));
  // In a velocity solve v is the solved value, in the other solves the entered one.
  out.Show(Dat(Flow_Mode), Velocity_Flow_Mode(v, sonic));
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
