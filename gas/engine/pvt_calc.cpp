/*
 * Solves one pressure, volume or temperature of two states of the same gas from screen entries and
 * shows it with the volume at base conditions. Entries are first brought to absolute psia, degrees
 * Rankine and cubic feet, then checked, and only then handed to Calc_PVT, which overwrites the
 * unknown in the shared state. The answer is converted back to its own field's unit. Refusals name
 * the field to correct where there is one, and the status becomes Done only after everything has
 * been shown.
 */
#include "gas/engine/pvt_calc.h"

#include <cmath>
#include <string>

#include "common/atmosphere.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/pvt.h"

namespace kx {

PVT_Run Run_PVT(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace pvt;
  PVT_Run out;
  PVT_State s;
  s.V1 = in.Value(Volume1) * in.Factor("VOLUS", Volume1);
  s.T1 = Convert_Temp(in.Unit(Temperature1), "R", in.Single_Value(Temperature1));
  s.V2 = in.Value(Volume2) * in.Factor("VOLUS", Volume2);
  s.T2 = Convert_Temp(in.Unit(Temperature2), "R", in.Single_Value(Temperature2));
  // Each state at its own site's atmosphere (Elevation 2 in Elevation 1's unit list), whatever
  // unit its pressure is typed in.
  out.Atm_Pressure1 = Site_Atmosphere(in, gas.Patm_Method, Elevation1);
  out.Atm_Pressure2 = Site_Atmosphere(in, gas.Patm_Method, Elevation2, Elevation1);
  // Needs the site atmospheres found just above, since a gauge entry becomes absolute by adding
  // its own site's.
  s.P1 = Absolute_Pressure(in, Pressure1, Pressure1, out.Atm_Pressure1);
  s.P2 = Absolute_Pressure(in, Pressure2, Pressure2, out.Atm_Pressure2);

  const int unknown = in.solve_for;
  struct Check {
    bool bad;
    const char* message;
    int dat;
  };
  // The unknown's own field is exempt, as its content is about to be replaced. Volumes and
  // temperatures must be above 0 because they serve as divisors; an absolute pressure of 0 is let
  // through.
  const Check checks[] = {
      {s.P1 < 0 && unknown != Pressure1, "Unacceptable Pressure 1 Value...", Pressure1},
      {s.V1 <= 0 && unknown != Volume1, "Unacceptable Volume 1 Value...", Volume1},
      {s.T1 <= 0 && unknown != Temperature1, "Unacceptable Temperature 1 Value...", Temperature1},
      {s.P2 < 0 && unknown != Pressure2, "Unacceptable Pressure 2 Value...", Pressure2},
      {s.V2 <= 0 && unknown != Volume2, "Unacceptable Volume 2 Value...", Volume2},
      {s.T2 <= 0 && unknown != Temperature2, "Unacceptable Temperature 2 Value...", Temperature2},
  };
  // The first bad entry in table order is the one reported, so the user is sent through the fields
  // one at a time.
  for (const Check& c : checks)
    if (c.bad) {
      out.Refuse(c.message, Control_Ref{Role::DAT, c.dat});
      return out;
    }
  // An empty string means the gas record is usable; otherwise the text itself is the message, with
  // no field to point to.
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) {
    out.Refuse(fault);
    return out;
  }
  if (!Atmosphere_Acceptable(out.Atm_Pressure1, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure 1 Value...", Control_Ref{Role::DAT, Elevation1});
    return out;
  }
  if (!Atmosphere_Acceptable(out.Atm_Pressure2, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure 2 Value...", Control_Ref{Role::DAT, Elevation2});
    return out;
  }
  // Indexed by the solve_for number, so the order must match the controls' numbers. Position 3 has
  // no quantity to solve.
  static const char* const codes[] = {"P1", "Q1", "T1", "", "P2", "Q2", "T2"};
  // Must stand before codes is indexed, as it keeps the index within the table.
  if (unknown < 0 || unknown > 6 || unknown == 3) {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }

  // Filled by position, so the values must follow the order of the fields in PVT_Gas.
  PVT_Gas g{gas.Base_Pressure, gas.Base_Temperature, gas.ZF_Method,     gas.Specific_Gravity,
            gas.Gas_Prop_File_Name, out.Atm_Pressure1, out.Atm_Pressure2};
  const PVT_Result r = Calc_PVT(codes[unknown], s, g, out.Violation_Ignored, dialogue);
  if (r.temperature_beyond_method) {
    // The solved state's temperature follows its pressure and volume against the other
    // state's: the focus goes to the one of its own two that stands further from the other
    // state's (a charge let down to 0 psig in its volume: its pressure).
    const bool first = unknown == Temperature1;
    // Logarithms of the ratios measure distance evenly both ways: double and half both give 0.693.
    // With 14.7 against 1014.7 psia and equal volumes, pressures is about 4.23 and volumes 0, so
    // the pressure gets the focus; a tie also goes to the pressure.
    const double pressures = std::fabs(std::log(first ? s.P1 / s.P2 : s.P2 / s.P1));
    const double volumes = std::fabs(std::log(first ? s.V1 / s.V2 : s.V2 / s.V1));
    const int dat = volumes > pressures ? (first ? Volume1 : Volume2) : (first ? Pressure1 : Pressure2);
    out.Refuse("No Solution - The Calculated Temperature Is Outside The Range Of The Compressibility Method - Check "
               "The Entered Values...",
               Control_Ref{Role::DAT, dat});
    return out;
  }
  if (!r.solved) return out;  // the method gives no compressibility: said already
  out.Z1 = r.Z1;
  out.Z2 = r.Z2;
  // The base volume has no unit list of its own here: it is shown and labelled in volume 1's unit.
  const float v_base = in.Factor("VOLUS", Volume1);
  if (v_base == 0) throw Calc_Fault{};
  out.Show_Value(Base_Volume, r.base_volume / v_base, in.Decimals(Base_Volume), in.Unit(Volume1));
  // Picks the pressure or volume unit table by field and faults on a zero factor before anything
  // is divided by it. Temperatures go through Convert_Temp instead.
  auto factor_of = [&](int dat) {
    const float f = in.Factor(dat == Pressure1 || dat == Pressure2 ? "PUS" : "VOLUS", dat);
    if (f == 0) throw Calc_Fault{};
    return f;
  };
  switch (unknown) {
    case Pressure1:
      // The atmosphere is in psia, so the return to the field's gauge or absolute basis comes
      // before the division by the unit factor.
      out.Show_Value(Pressure1, Shown_From_Absolute(s.P1, in.Unit(Pressure1), out.Atm_Pressure1) / factor_of(Pressure1),
                     in.Decimals(Pressure1));
      break;
    case Volume1:
      out.Show({Role::DAT, Volume1}, Positive_Result_Text(s.V1 / factor_of(Volume1), in.Decimals(Volume1)));
      break;
    case Pressure2:
      out.Show_Value(Pressure2, Shown_From_Absolute(s.P2, in.Unit(Pressure2), out.Atm_Pressure2) / factor_of(Pressure2),
                     in.Decimals(Pressure2));
      break;
    case Volume2:
      out.Show({Role::DAT, Volume2}, Positive_Result_Text(s.V2 / factor_of(Volume2), in.Decimals(Volume2)));
      break;
    // A solved temperature in the field's own unit and decimals: rounded in Rankine first, 60 F
    // came back as 60.03001.
    case Temperature1:
      out.Show_Value(Temperature1, Convert_Temp("R", in.Unit(Temperature1), s.T1), in.Decimals(Temperature1));
      break;
    case Temperature2:
      out.Show_Value(Temperature2, Convert_Temp("R", in.Unit(Temperature2), s.T2), in.Decimals(Temperature2));
      break;
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
