#include "meters/engine/rated_meter_calc.h"

#include <cmath>
#include <string_view>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/rated_meters.h"
#include "meters/engine/volume_calc.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// The meter's size/type code list, the field a meter not found names.
constexpr Control_Ref Meter_List{Role::DAT_LST, rated::Meter};

const char* const Not_Supported =
    "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - "
    "Select Another And Retry...";
const char* const Base_Unity =
    "An Error Occured Calculating The Base Compressibility Value - The Value Will Be Set To Unity (1.0)...";
const char* const Flowing_Unity =
    "An Error Occured Calculating The Flowing Compressibility Value - The Value Will Be Set To Unity (1.0)...";
constexpr int Max_Passes = 100;  // passes after the first

// The inputs both meters read, converted to psi, cfh, ft and Rankine.
struct Meter_Inputs {
  int row = -1;
  float p1 = 0, dp = 0;
  double q = 0;
  float elevation = 0, patm = 0, t = 0;
};

Meter_Inputs Read_Inputs(const Calc_Snapshot& in, const Gas_Record& gas, int meter_type, bool differential) {
  using namespace rated;
  Meter_Inputs m;
  m.row = Meter_Row_Of(in.Text(Role::DAT_LST, Meter), in.Code(Role::DAT_LST, Meter), meter_type);
  if (differential) m.dp = in.Single_Value(Differential) * in.Factor("PUS", Differential);
  m.q = in.Value(Flow) * in.Factor("QUS", Flow);
  m.elevation = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  // The meters work in gauge inlet pressures beside the site's atmosphere, whatever unit the
  // inlet is typed in.
  m.patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  m.p1 = Gauge_Pressure(in, Inlet_Pressure, Inlet_Pressure, m.patm);
  m.t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  return m;
}

const char* Key_Of(int solve_for) {
  using namespace rated;
  switch (solve_for) {
    case Inlet_Pressure:
      return "P";
    case Differential:
      return "DP";
    case Flow:
      return "Q";
    default: return nullptr;
  }
}

// One pass's compressibilities: entered for method 11, else by the record's method at base
// conditions and at the absolute inlet pressure (flowing taken as 1 when `unity_flowing`).
// False after a refusal.
bool Compressibilities(const Calc_Snapshot& in, const Gas_Record& gas, float p1_abs, float t, bool unity_flowing,
                       Rated_Meter_Run& out, Calc_Dialogue& dialogue) {
  using namespace rated;
  if (gas.ZF_Method == ZF_Entered) {
    out.Zb = in.Single_Value(Z_Base);
    out.Zf = in.Single_Value(Z_Flowing);
    if (!(out.Zb > 0)) return out.Refuse("Unacceptable Base Compressibility Value...", Dat(Z_Base)), false;
    if (!(out.Zf > 0)) return out.Refuse("Unacceptable Flowing Compressibility Value...", Dat(Z_Flowing)), false;
    return true;
  }
  float density = 0, gravity = gas.Specific_Gravity;
  out.Zb = Calc_ZF(gas.ZF_Method, gas.Base_Pressure, out.Atm_Pressure, gas.Base_Pressure, gas.Base_Temperature,
                   gravity, gas.Base_Temperature, gas.Gas_Prop_File_Name, density, out.Violation_Ignored, 0, dialogue);
  if (out.Zb == 0) return out.Refuse(Not_Supported), false;
  if (out.Zb < 0) {
    dialogue.Tell({Base_Unity, Title_Error, Msg_Icon::Error});
    out.Zb = 1;
  }
  if (unity_flowing) {
    out.Zf = 1;
    return true;
  }
  gravity = gas.Specific_Gravity;
  // The compressibility methods take an absolute pressure: the gauge inlet pressure plus the
  // site's atmospheric pressure.
  out.Zf = Calc_ZF(gas.ZF_Method, p1_abs, out.Atm_Pressure, gas.Base_Pressure, gas.Base_Temperature, gravity, t,
                   gas.Gas_Prop_File_Name, density, out.Violation_Ignored, 0, dialogue);
  if (out.Zf < 0) {
    dialogue.Tell({Flowing_Unity, Title_Error, Msg_Icon::Error});
    out.Zf = 1;
  }
  return true;
}

// A pass at a flowing compressibility of 1 only starts the inlet pressure's repetition: its
// pressure, compared with the one the field held before, would end the passes there with the
// gas taken as ideal (0.086 psig for 0.078, a differential 0.002 in H2O off), and the answer
// would hang on the field's old text. Entered compressibilities are the run's own from the start.
bool Starts_The_Passes(bool unity, const Gas_Record& gas) { return unity && gas.ZF_Method != ZF_Entered; }

// A pass's case: the inputs as this pass has them, with its compressibilities (the
// differential is the diaphragm meter's input, the turbine meter's result).
void Fill_Case(Meter_Case& c, const Meter_Inputs& m, const Gas_Record& gas, const Rated_Meter_Run& out) {
  c.P1 = m.p1;
  c.Q = m.q;
  c.Elevation = m.elevation;
  c.Patm = out.Atm_Pressure;
  c.T = m.t;
  c.G = gas.Specific_Gravity;
  c.Pb = gas.Base_Pressure;
  c.Tb = gas.Base_Temperature;
  c.Zb = out.Zb;
  c.Z = out.Zf;
}

// How a pass that solved the inlet pressure ends the repetition.
enum class Pass_End { Again, Settled, Unsettled };

// After a pass that solved the inlet pressure m.p1 from `previous`: once it settles, the
// settled pressure is shown in the field's unit; passes that never settle give no inlet
// pressure, no result and never the field's old text. The flow asked is then what no pressure
// within the methods' range delivers (a diaphragm meter's 54 times its rating): the user is
// sent to it.
Pass_End Inlet_Pressure_Pass(const Calc_Snapshot& in, const Gas_Record& gas, Meter_Inputs& m, float previous,
                             bool unity, int pass, Single_Settling& settling, Rated_Meter_Run& out) {
  using namespace rated;
  if (!Starts_The_Passes(unity, gas) && settling(m.p1 + out.Atm_Pressure, previous + out.Atm_Pressure)) {
    m.p1 = settling.Value(m.p1, previous);
    out.Show_Value(Inlet_Pressure,
                   Shown_From_Gauge(m.p1, in.Unit(Inlet_Pressure), m.patm) / in.Factor("PUS", Inlet_Pressure),
                   in.Decimals(Inlet_Pressure));
    return Pass_End::Settled;
  }
  if (pass >= Max_Passes) {
    out.Refuse(Unsettled_Inlet_Pressure, Dat(Flow));
    return Pass_End::Unsettled;
  }
  return Pass_End::Again;
}

// The passes of both screens: the equation, and for the inlet pressure the repetition until
// it settles. `solve` returns the equation's code; `failure` gives the message of a code.
template <class Solve, class Failure>
void Passes(const Calc_Snapshot& in, const Gas_Record& gas, Meter_Inputs& m, bool first_flowing_unity, Solve solve,
            Failure failure, std::optional<Control_Ref> failure_focus, Rated_Meter_Run& out, Calc_Dialogue& dialogue) {
  using namespace rated;
  const int item = in.solve_for;
  float previous = m.p1;
  Meter_Case c;
  Single_Settling settling;
  for (int pass = 0;; ++pass) {
    const bool unity = first_flowing_unity && item == Inlet_Pressure && pass == 0;
    if (!Compressibilities(in, gas, m.p1 + out.Atm_Pressure, m.t, unity, out, dialogue)) return;
    Fill_Case(c, m, gas, out);
    c.DP = m.dp;
    if (const int code = solve(Key_Of(item), m.row, c); code != Meter_Done)
      return out.Refuse(failure(code), failure_focus);
    m.p1 = c.P1;
    m.dp = c.DP;
    m.q = c.Q;
    if (item != Inlet_Pressure) break;
    const Pass_End end = Inlet_Pressure_Pass(in, gas, m, previous, unity, pass, settling, out);
    if (end == Pass_End::Unsettled) return;
    if (end == Pass_End::Settled) break;
    previous = m.p1;
  }
  if (item == Differential)
    out.Show_Value(Differential, m.dp / in.Factor("PUS", Differential), in.Decimals(Differential));
  if (item == Flow) out.Show_Value(Flow, m.q / in.Factor("QUS", Flow), in.Decimals(Flow));
  out.Show_Value(Capacity_Factor, c.Fraction, in.Decimals(Capacity_Factor));
  out.status = Calc_Outcome::Status::Done;
}

void Diaphragm(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Rated_Meter_Run& out) {
  using namespace rated;
  Meter_Inputs m = Read_Inputs(in, gas, Meter_Diaphragm, true);
  if (m.row < 0) return out.Refuse("Unacceptable Meter Size/Type...", Meter_List);
  out.Atm_Pressure = m.patm;
  const int method = in.Code(Role::LST, Method);
  if (method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method});
  const int item = in.solve_for;
  if (!Key_Of(item)) return out.Refuse("No Item Selected For Calculation...");
  if (!(m.dp > 0) && item != Differential) return out.Refuse("Unacceptable Differential Value...", Dat(Differential));
  if (!(m.q > 0) && item != Flow) return out.Refuse("Unacceptable Flow Value...", Dat(Flow));
  if (!(m.t > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
  // A diaphragm meter's inlet is not below the atmosphere, whatever unit it is typed in.
  const float lowest_inlet = 0;
  if (m.p1 < lowest_inlet && item != Inlet_Pressure)
    return out.Refuse("Unacceptable Inlet Pressure Value...", Dat(Inlet_Pressure));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(m.patm, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  auto solve = [method, lowest_inlet](const char* key, int row, Meter_Case& c) {
    const int code = method == 1 ? Calc_Meter_Sprague(key, row, c) : Calc_Meter_Diaphragm(key, row, c);
    return code == Meter_Done && std::string_view(key) == "P" && c.P1 < lowest_inlet ? Meter_Negative_Inlet : code;
  };
  auto failure = [](int code) -> std::string {
    if (code == Meter_Negative_Inlet)
      return "Calculation Error - Negative Inlet Pressure Calculated. Invalid Differential Pressure Or Flow Rate "
             "Value...";
    return "Calculation Error - The Frictional Pressure Loss Exceeds The Specified Differential Pressure...";
  };
  // A flow or an inlet pressure the differential cannot give (not above the frictional loss,
  // or below the atmosphere): the differential is refused.
  Passes(in, gas, m, true, solve, failure, item != Differential ? std::optional(Dat(Differential)) : std::nullopt, out,
         dialogue);
}

void Rotary(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Rated_Meter_Run& out) {
  using namespace rated;
  Meter_Inputs m = Read_Inputs(in, gas, Meter_Rotary, false);
  if (m.row < 0) return out.Refuse("Unacceptable Meter Size/Type...", Meter_List);
  out.Atm_Pressure = m.patm;
  const int method = in.Code(Role::LST, Method);
  if (method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method});
  const int item = in.solve_for;
  if (!Key_Of(item)) return out.Refuse("No Item Selected For Calculation...");
  if (!(m.q > 0) && item != Flow) return out.Refuse("Unacceptable Flow Value...", Dat(Flow));
  if (!(m.t > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
  if (m.p1 < 0) return out.Refuse("Unacceptable Inlet Pressure Value...", Dat(Inlet_Pressure));
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
  if (!Atmosphere_Acceptable(m.patm, gas.Patm_Method))
    return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
  if (method != 0) return out.Refuse("No Calculation Method Selected...");
  auto solve = [](const char* key, int row, Meter_Case& c) { return Calc_Meter_Rotary(key, row, c); };
  auto failure = [](int) -> std::string { return "Calculation Error..."; };
  Passes(in, gas, m, false, solve, failure, std::nullopt, out, dialogue);
}

void Turbine(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue, Rated_Meter_Run& out) {
  using namespace rated;
  Meter_Inputs m = Read_Inputs(in, gas, Meter_Turbine, false);
  if (m.row < 0) return out.Refuse("Unacceptable Meter Size/Type...", Meter_List);
  out.Atm_Pressure = m.patm;
  const int item = in.solve_for;
  Meter_Case c;
  Single_Settling settling;
  for (int pass = 0;; ++pass) {
    const float previous = m.p1;
    const bool unity = item == Inlet_Pressure && pass == 0;
    if (!Compressibilities(in, gas, m.p1 + out.Atm_Pressure, m.t, unity, out, dialogue)) return;
    const int method = in.Code(Role::LST, Method);
    if (method < 0) return out.Refuse("No Calculation Method Selected...", Control_Ref{Role::LST, Method});
    if (item != Inlet_Pressure && item != Flow) return out.Refuse("No Item Selected For Calculation...");
    if (!(m.q > 0) && item != Flow) return out.Refuse("Unacceptable Flow Value...", Dat(Flow));
    if (!(m.t > 0)) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
    if (m.p1 < 0) return out.Refuse("Unacceptable Inlet Pressure Value...", Dat(Inlet_Pressure));
    if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault);
    if (!Atmosphere_Acceptable(m.patm, gas.Patm_Method))
      return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
    if (method != 0) return out.Refuse("No Calculation Method Selected...");
    Fill_Case(c, m, gas, out);
    if (Calc_Meter_Turbine(Key_Of(item), m.row, c) != Meter_Done) return out.Refuse("Calculation Error...");
    m.p1 = c.P1;
    m.q = c.Q;
    if (item == Flow) {
      out.Show_Value(Flow, m.q / in.Factor("QUS", Flow), in.Decimals(Flow));
      break;
    }
    const Pass_End end = Inlet_Pressure_Pass(in, gas, m, previous, unity, pass, settling, out);
    if (end == Pass_End::Unsettled) return;
    if (end == Pass_End::Settled) break;
  }
  out.Show_Value(Capacity_Factor, c.Fraction, in.Decimals(Capacity_Factor));
  out.Show_Value(Min_Flow, c.Min_Capacity / in.Factor("QUS", Flow), in.Decimals(Min_Flow), in.Unit(Flow));
  out.Show({Role::DAT, Rangeability}, Result_Value_Text(c.Over_Minimum, in.Decimals(Rangeability)) + " : 1");
  out.Show_Value(Est_Differential, c.DP / in.Factor("PUS", Est_Differential), in.Decimals(Est_Differential));
  out.status = Calc_Outcome::Status::Done;
}

}  // namespace

int Meter_Row_Of(const std::string& code, int picked_row, int meter_type) {
  const auto& table = Meter_Table();
  const std::string wanted = Cut_Unit_Name(code);
  if (wanted.empty()) return -1;
  auto fits = [&](int row) {
    if (row < 1 || row >= static_cast<int>(table.size())) return false;
    const Meter_Record& m = table[static_cast<std::size_t>(row)];
    return m.display != 0 && m.type == meter_type && Cut_Unit_Name(m.code.Value()) == wanted;
  };
  if (fits(picked_row)) return picked_row;
  for (int row = 1; row < static_cast<int>(table.size()); ++row)
    if (fits(row)) return row;
  return -1;
}

Rated_Meter_Run Run_Diaphragm(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Rated_Meter_Run out;
  Diaphragm(in, gas, dialogue, out);
  return out;
}

Rated_Meter_Run Run_Rotary(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Rated_Meter_Run out;
  Rotary(in, gas, dialogue, out);
  return out;
}

Rated_Meter_Run Run_Turbine(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  Rated_Meter_Run out;
  Turbine(in, gas, dialogue, out);
  return out;
}

}  // namespace kx
