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
  PVT_Run out;
  PVT_State s;
  s.V1 = in.Value(1) * in.Factor("VOLUS", 1);
  s.T1 = Convert_Temp(in.Unit(2), "R", in.Single_Value(2));
  s.V2 = in.Value(5) * in.Factor("VOLUS", 5);
  s.T2 = Convert_Temp(in.Unit(6), "R", in.Single_Value(6));
  // Each state at its own site's atmosphere (Elevation 2 in Elevation 1's unit list), whatever
  // unit its pressure is typed in.
  out.Atm_Pressure1 = Site_Atmosphere(in, gas.Patm_Method, 3);
  out.Atm_Pressure2 = Site_Atmosphere(in, gas.Patm_Method, 7, 3);
  s.P1 = Absolute_Pressure(in, 0, 0, out.Atm_Pressure1);
  s.P2 = Absolute_Pressure(in, 4, 4, out.Atm_Pressure2);

  const int unknown = in.solve_for;
  struct Check {
    bool bad;
    const char* message;
    int dat;
  };
  const Check checks[] = {
      {s.P1 < 0 && unknown != 0, "Unacceptable Pressure 1 Value...", 0},
      {s.V1 <= 0 && unknown != 1, "Unacceptable Volume 1 Value...", 1},
      {s.T1 <= 0 && unknown != 2, "Unacceptable Temperature 1 Value...", 2},
      {s.P2 < 0 && unknown != 4, "Unacceptable Pressure 2 Value...", 4},
      {s.V2 <= 0 && unknown != 5, "Unacceptable Volume 2 Value...", 5},
      {s.T2 <= 0 && unknown != 6, "Unacceptable Temperature 2 Value...", 6},
  };
  for (const Check& c : checks)
    if (c.bad) {
      out.Refuse(c.message, Control_Ref{Role::DAT, c.dat});
      return out;
    }
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) {
    out.Refuse(fault);
    return out;
  }
  if (!Atmosphere_Acceptable(out.Atm_Pressure1, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure 1 Value...", Control_Ref{Role::DAT, 3});
    return out;
  }
  if (!Atmosphere_Acceptable(out.Atm_Pressure2, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure 2 Value...", Control_Ref{Role::DAT, 7});
    return out;
  }
  static const char* const codes[] = {"P1", "Q1", "T1", "", "P2", "Q2", "T2"};
  if (unknown < 0 || unknown > 6 || unknown == 3) {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }

  PVT_Gas g{gas.Base_Pressure, gas.Base_Temperature, gas.ZF_Method,     gas.Specific_Gravity,
            gas.Gas_Prop_File_Name, out.Atm_Pressure1, out.Atm_Pressure2};
  const PVT_Result r = Calc_PVT(codes[unknown], s, g, out.Violation_Ignored, dialogue);
  if (r.temperature_beyond_method) {
    // The solved state's temperature follows its pressure and volume against the other
    // state's: the focus goes to the one of its own two that stands further from the other
    // state's (a charge let down to 0 psig in its volume: its pressure).
    const bool first = unknown == 2;
    const double pressures = std::fabs(std::log(first ? s.P1 / s.P2 : s.P2 / s.P1));
    const double volumes = std::fabs(std::log(first ? s.V1 / s.V2 : s.V2 / s.V1));
    const int dat = volumes > pressures ? (first ? 1 : 5) : (first ? 0 : 4);
    out.Refuse("No Solution - The Calculated Temperature Is Outside The Range Of The Compressibility Method - Check "
               "The Entered Values...",
               Control_Ref{Role::DAT, dat});
    return out;
  }
  if (!r.solved) return out;  // the method gives no compressibility: said already
  out.Z1 = r.Z1;
  out.Z2 = r.Z2;
  const float v_base = in.Factor("VOLUS", 1);
  if (v_base == 0) throw Calc_Fault{};
  out.Show_Value(100, r.base_volume / v_base, in.Decimals(100), in.Unit(1));
  auto factor_of = [&](int dat) {
    const float f = in.Factor(dat == 0 || dat == 4 ? "PUS" : "VOLUS", dat);
    if (f == 0) throw Calc_Fault{};
    return f;
  };
  switch (unknown) {
    case 0: out.Show_Value(0, Shown_From_Absolute(s.P1, in.Unit(0), out.Atm_Pressure1) / factor_of(0), in.Decimals(0)); break;
    case 1: out.Show({Role::DAT, 1}, Positive_Result_Text(s.V1 / factor_of(1), in.Decimals(1))); break;
    case 4: out.Show_Value(4, Shown_From_Absolute(s.P2, in.Unit(4), out.Atm_Pressure2) / factor_of(4), in.Decimals(4)); break;
    case 5: out.Show({Role::DAT, 5}, Positive_Result_Text(s.V2 / factor_of(5), in.Decimals(5))); break;
    // A solved temperature in the field's own unit and decimals: rounded in Rankine first, 60 F
    // came back as 60.03001.
    case 2: out.Show_Value(2, Convert_Temp("R", in.Unit(2), s.T1), in.Decimals(2)); break;
    case 6: out.Show_Value(6, Convert_Temp("R", in.Unit(6), s.T2), in.Decimals(6)); break;
  }
  out.status = Calc_Outcome::Status::Done;
  return out;
}

}  // namespace kx
