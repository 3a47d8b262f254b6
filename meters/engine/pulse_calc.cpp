/*
 * Relates a pulse count, a meter factor and a base volume, solving one from the other two. Pulse
 * converts the fields, obtains the two compressibilities, checks everything in order, lets
 * Eq_AGA7_Pulse solve in place and shows the result in the field's own unit with the pressure and
 * total factors. Failures leave in two ways: a refusal recorded in the returned run, or a
 * Calc_Fault thrown for a number that cannot be worked with.
 */
#include "meters/engine/pulse_calc.h"

#include <cmath>
#include <limits>

#include "common/atmosphere.h"
#include "common/globals.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/rated_meters.h"
#include "meters/engine/volume_calc.h"

namespace kx {

namespace {

// A count as typed, to the nearest whole number with halves to even; beyond a Long a fault.
long Whole_Count(double value) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested before the cast,
  // because converting a double that does not fit is undefined; the 32-bit limits hold even where
  // long is wider.
  const double n = std::nearbyint(value);
  if (!std::isfinite(n) || n > std::numeric_limits<std::int32_t>::max() || n < std::numeric_limits<std::int32_t>::min())
    throw Calc_Fault{};
  return static_cast<long>(n);
}

void Pulse(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Rated_Meter_Run& out) {
  using namespace pulse;
  // The row serves only as proof that a pulse meter is chosen; nothing from its record enters the
  // calculation.
  if (Meter_Row_Of(in.Text(Role::DAT_LST, Meter), in.Code(Role::DAT_LST, Meter), Meter_Pulse) <= 0)
    return out.Refuse("Unacceptable Meter Size/Type...", Control_Ref{Role::DAT_LST, Meter});
  const float volume_factor = in.Factor("VOLUS", Meter_Factor);
  if (volume_factor == 0) throw Calc_Fault{};
  // The meter factor is pulses per unit of volume, so it converts by the reciprocal of the volume
  // factor. With a factor of 100, 5 pulses per unit become 5 * 0.01 = 0.05, and dividing by rk at
  // the end restores 5.
  const float rk = 1.0f / volume_factor;
  float k = in.Single_Value(Meter_Factor) * rk;
  long n = Whole_Count(in.Value(Pulses));
  const double fv = in.Factor("VOLUS", Volume);
  double v = in.Value(Volume) * fv;
  out.Atm_Pressure = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  const float pa = out.Atm_Pressure;
  float pf = Absolute_Pressure(in, Pressure, Pressure, pa);
  const float tf = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  if (gas.ZF_Method == ZF_Entered) {
    out.Zf = in.Single_Value(Z_Flowing);
    out.Zb = in.Single_Value(Z_Base);
  } else {
    float density = 0, gravity = gas.Specific_Gravity;
    std::int16_t& violation = out.Violation_Ignored;
    out.Zf = Calc_ZF(gas.ZF_Method, pf, pa, gas.Base_Pressure, gas.Base_Temperature, gravity, tf,
                     gas.Gas_Prop_File_Name, density, violation, 0, dialogue);
    // A result of 0 means the method is not available here and ends the run, while a negative one
    // is a failed calculation that is reported and replaced by 1.
    if (out.Zf == 0)
      return out.Refuse(
          "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
          "Another And Retry...");
    if (out.Zf < 0) {
      dialogue.Tell({"An Error Occured Calculating The Flowing Compressibility Value - The Value Will Be Set To "
                     "Unity (1.0)...",
                     Title_Error, Msg_Icon::Error});
      out.Zf = 1;
    }
    // Set afresh from the record, so the base calculation does not depend on what the flowing call
    // left in the variable.
    gravity = gas.Specific_Gravity;
    // Base pressure and temperature stand in the flowing places too, which makes this the
    // compressibility at base conditions. A 0 from this call is not caught here but by the Zb
    // check further down.
    out.Zb = Calc_ZF(gas.ZF_Method, gas.Base_Pressure, pa, gas.Base_Pressure, gas.Base_Temperature, gravity,
                     gas.Base_Temperature, gas.Gas_Prop_File_Name, density, violation, 0, dialogue);
    if (out.Zb < 0) {
      dialogue.Tell({"An Error Occured Calculating The Base Compressibility Value - The Value Will Be Set To Unity "
                     "(1.0)...",
                     Title_Error, Msg_Icon::Error});
      out.Zb = 1;
    }
  }
  const int method = in.Code(Role::LST, Method);
  if (method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method});
  const int item = in.solve_for;
  if (item < 0 || item > 3) return out.Refuse("No Item Selected For Calculation...");
  // As with the count and volume below, the quantity being solved is not required to hold an
  // acceptable value.
  if (!(k > 0) && item != Meter_Factor) return out.Refuse("Unacceptable Meter Factor Value...", Dat(Meter_Factor));
  // Tests the rounded count, so an entry of 0.5 has become 0 and is refused, while 0.6 counts as
  // 1.
  if (n < 1 && item != Pulses) return out.Refuse("Unacceptable Pulse Count Value...", Dat(Pulses));
  if (!(v > 0) && item != Volume) return out.Refuse("Unacceptable Volume Value...", Dat(Volume));
  if (!(tf > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
  // No gas is metered at absolute zero: a count, factor or volume from it would be none.
  if (!(pf > 0)) return out.Refuse("Unacceptable Static Pressure Value...", Dat(Pressure));
  if (!(out.Zf > 0)) return out.Refuse("Unacceptable Flowing Compressibility Factor...", Dat(Z_Flowing));
  if (!(out.Zb > 0)) return out.Refuse("Unacceptable Base Compressibility Factor...", Dat(Z_Base));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(pa, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  // Only method 0 has an equation; a negative code was refused earlier with the list as the field
  // to go to.
  if (method != 0) return out.Refuse("No Calculation Method Selected...");
  const float pb = gas.Base_Pressure, tb = gas.Base_Temperature;
  // The solved quantity comes back in k, n or v, still in converted units, and a nonzero return
  // means there is no answer to show.
  if (Eq_AGA7_Pulse(item, k, n, v, pf, tf, pb, tb, out.Zb, out.Zf) != 0) return out.Refuse("Calculation Error...");
  switch (item) {
    case Meter_Factor:
      out.Show_Value(Meter_Factor, k / rk, in.Decimals(Meter_Factor));
      break;
    case Pulses:
      out.Show_Value(Pulses, static_cast<double>(n), in.Decimals(Pulses));
      break;
    case Volume:
      out.Show_Value(Volume, v / fv, in.Decimals(Volume));
      break;
    default: break;
  }
  const float pressure_factor = pf / pb;
  // Multiplier from flowing to base volume. With pf 150, pb 15, tb 520, tf 540, Zb 1 and Zf 0.98
  // it is 10 * 520 / 540 / 0.98, about 9.83, against a pressure factor of 10. The earlier checks
  // keep tf and Zf above 0.
  const float total = pf / pb * tb / tf * out.Zb / out.Zf;
  out.Show_Value(Pressure_Factor, pressure_factor, in.Decimals(Pressure_Factor));
  out.Show_Value(Total_Factor, total, in.Decimals(Total_Factor));
  // Set last, so a run carries Done only when the result and both factors are in it.
  out.status = Calc_Outcome::Status::Done;
}

}  // namespace

Rated_Meter_Run Run_Pulse(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Rated_Meter_Run out;
  Pulse(in, gas, dialogue, out);
  return out;
}

}  // namespace kx
