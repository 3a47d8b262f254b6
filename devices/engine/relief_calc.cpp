/*
 * Solves one relief valve for its factor or area, flow, inlet pressure or outlet pressure, and
 * searches the relief table for valves that suit a duty. A single run scales the fields to working
 * units, makes the pressures absolute, refuses unusable input at the first fault, then lets
 * Calc_RV_Capacity replace the value solved for before the temperature, velocity and ratio results
 * are derived from it. The search puts table rows through the same capacity routine, solving for
 * flow with each row's own factor. Rows are indexes into the shared property tables.
 */
#include "devices/engine/relief_calc.h"

#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/temp_change.h"
#include "common/units.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/relief_capacity.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_record.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// Refusals that stem from the chosen valve, not from a typed value, put the focus here.
constexpr Control_Ref Code_List{Role::DAT_LST, rlf::Valve};

// Null for a row outside the table, including a negative index for no selection; the pointer
// refers into the shared table and is not owned.
const Relief_Record* Row_Of(int row) {
  const auto& t = Prop_Tables().relief;
  return row >= 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}

// The one unit text serves the row's orifice area and its outlet diameter, looked up under
// different factor groups.
std::string Unit_Text(const Relief_Record& r) { return r.ads_units.Value(); }

Result_Color Color_Of(Color_Value c) { return c == Color_Red ? Result_Color::Red : Result_Color::Normal; }

// Indexed directly by solve_for, so the order must follow the solve codes in Run_Relief, whose
// range check comes before the lookup.
const char* const Solve_Texts[] = {"CG", "Q", "P1", "P2"};

}  // namespace

// Valves on these equations are sized by orifice area; the others carry a valve factor.
bool Relief_Area_Equation(int code) { return code >= 12 && code <= 14; }

// Gives the number the capacity equation expects: the orifice area scaled from the row's unit, or
// the valve factor unchanged. An invalid row gives 0.
float Relief_Row_Factor(int row) {
  const Relief_Record* r = Row_Of(row);
  if (!r) return 0;
  if (Relief_Area_Equation(r->equation)) return cap::Sgl(double(Get_Unit_Factor("AUS", Unit_Text(*r))) * r->orifice_area);
  return r->valve_factor;
}

Relief_Conditions Relief_Calc_Vars(const Calc_Snapshot& in, const Gas_Record& gas) {
  using namespace rlf;
  Relief_Conditions c;
  const float fp = in.Factor("PUS", Inlet_Pressure);
  c.p1 = in.Single_Value(Inlet_Pressure) * fp;
  c.p2 = in.Single_Value(Outlet_Pressure) * fp;
  c.t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  c.patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  // Needs patm from the line above, and pressures already scaled by fp. The outlet pressure shares
  // the inlet's unit.
  c.p1 = Absolute_Pressure(c.p1, in.Unit(Inlet_Pressure), c.patm);
  c.p2 = Absolute_Pressure(c.p2, in.Unit(Inlet_Pressure), c.patm);
  c.switches = in.switches;
  return c;
}

Relief_Run Run_Relief(const Calc_Snapshot& in, const Relief_Choices& ch, const Gas_Record& gas) {
  using namespace rlf;
  Relief_Run out;
  const int row = ch.row;
  // A plain valve factor has no unit, so a factor of 1 lets the same scaling and the later
  // division serve both cases.
  const float fa = ch.area_shown ? in.Factor("AUS", Rated) : 1.0f;
  const float rated = cap::Sgl(Text_To_Value(in.Text(Role::DAT, Rated)) * fa);
  float required = in.Single_Value(Required) * fa;
  const double fq = in.Factor("QUS", Flow);
  double q = in.Value(Flow) * fq;
  const float fp = in.Factor("PUS", Inlet_Pressure);
  float p1 = in.Single_Value(Inlet_Pressure) * fp, p2 = in.Single_Value(Outlet_Pressure) * fp;
  const float t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  // The valve vents to the site's atmosphere, whatever unit its pressures are typed in.
  const float pa = Site_Atmosphere(in, gas.Patm_Method, Elevation), atm = pa;
  out.Atm_Pressure = atm;
  const std::string& p_unit = in.Unit(Inlet_Pressure);
  p1 = Absolute_Pressure(p1, p_unit, atm);
  p2 = Absolute_Pressure(p2, p_unit, atm);
  const int solve = in.solve_for;
  // Also keeps the index into Solve_Texts within its bounds.
  if (solve < Required || solve > Outlet_Pressure) {
    out.Refuse("No Item Selected For Calculation...");
    return out;
  }
  // The negated comparisons here and below refuse NaN as well as zero and negatives. The field
  // being solved for is exempt, since its old content is about to be replaced.
  if (!(required > 0) && solve != Required) {
    out.Refuse("Unacceptable Valve Factor...", Dat(Required));
    return out;
  }
  if (!(p1 > 0) && solve != Inlet_Pressure) {
    out.Refuse("Unacceptable Inlet Pressure Value...", Dat(Inlet_Pressure));
    return out;
  }
  if (!(p2 > 0) && solve != Outlet_Pressure) {
    out.Refuse("Unacceptable Outlet Pressure Value...", Dat(Outlet_Pressure));
    return out;
  }
  // Compared only when both pressures are given; with a pressure solved for, one side would be a
  // stale entry.
  if (!(p1 > p2) && (solve == Required || solve == Flow)) {
    out.Refuse(Inlet_Above_Outlet, Dat(Inlet_Pressure));
    return out;
  }
  if (!(q > 0) && solve != Flow) {
    out.Refuse("Unacceptable Flow Value...", Dat(Flow));
    return out;
  }
  if (!(t > 0)) {
    out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature));
    return out;
  }
  if (const std::string fault = Gas_Record_Fault(gas, false); !fault.empty()) {
    out.Refuse(fault);
    return out;
  }
  if (!Atmosphere_Acceptable(atm, gas.Patm_Method)) {
    out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation));
    return out;
  }
  float z = 1;
  int mode = 0;
  // The solved value comes back in required, q, p1 or p2, so everything after this call reads the
  // updated variables.
  const int rc = Calc_RV_Capacity(Solve_Texts[solve], row, required, q, p1, p2, t, gas.Base_Pressure,
                                  gas.Base_Temperature, atm, gas.Specific_Gravity, gas.Specific_Heat_Ratio, z, mode,
                                  in.switches.ignore_min_differential);
  if (rc == -2) {
    out.Refuse("Unacceptable Valve Equation...", Code_List);
    return out;
  }
  if (rc == -1) {
    out.Refuse("Unacceptable Valve Size/Type Value...", Code_List);
    return out;
  }
  const Relief_Record& rec = *Row_Of(row);
  const float k = gas.Specific_Heat_Ratio, sg = gas.Specific_Gravity;
  // Must follow the solver, because p1 or p2 may be its result. The limit and velocities below use
  // this outlet temperature, not the inlet one.
  const float t2 = t + Calc_Device_Temp_Change(p1, p2, pa, pa, in.switches.ignore_device_temperature);
  // The drop comes from the pressure given, or from the flow where a pressure is solved for.
  if (!(t2 > 0)) {
    out.Refuse(Cooled_Below_Absolute_Zero, Dat(solve == Inlet_Pressure || solve == Outlet_Pressure ? Flow : Inlet_Pressure));
    return out;
  }
  // A status of over capacity is no answer: the solved field says so, whatever value the
  // equation left in it.
  const bool no_answer = mode == Flow_Over_Capacity || mode == Flow_Over_Critical_Max;
  // Each case undoes the entry conversion in reverse order. With a pressure factor of 14.5 and an
  // atmosphere of 14.7, a gauge entry of 10 becomes 145, then 159.7 absolute; going back, the
  // atmosphere comes off first and the division then gives 10.
  switch (solve) {
    case Required:
      if (no_answer)
        out.Show(Dat(Required), "Error");
      else
        // An area in a large unit (square feet or metres) shows its first digits.
        out.Show(Dat(Required), Positive_Result_Text(cap::Div(required, fa), in.Decimals(Required)));
      break;
    case Flow: out.Show(Dat(Flow), Positive_Result_Text(cap::Div(q, fq), in.Decimals(Flow))); break;
    case Inlet_Pressure:
      if (p1 > 0 && !no_answer)
        out.Show_Value(Inlet_Pressure, cap::Div(Shown_From_Absolute(p1, p_unit, atm), fp), in.Decimals(Inlet_Pressure));
      else
        out.Show(Dat(Inlet_Pressure), "Error");
      break;
    case Outlet_Pressure:
      if (p2 > 0 && !no_answer)
        out.Show_Value(Outlet_Pressure, cap::Div(Shown_From_Absolute(p2, p_unit, atm), fp), in.Decimals(Outlet_Pressure));
      else
        out.Show(Dat(Outlet_Pressure), "Error");
      break;
  }
  const float limit = Get_Velocity_Limit(k, t2, sg, 1, 0);
  const float sonic = Calc_Sonic_Velocity(k, t2, sg);
  // The outlet diameter is a length in the row's unit, whatever the row's areas are in.
  const float d = cap::Sgl(double(rec.outlet_dia) * Get_Unit_Factor("DUS", Unit_Text(rec)));
  // A row without an outlet diameter gets -1 as a marker, which the test below turns into the not
  // calculated text.
  const float v = d != 0 ? Calc_Gas_Velocity_Limited(q, d, gas.Base_Pressure, p2, t2, gas.Base_Temperature, 1.0f,
                                                     1.0f, sonic)
                         : -1.0f;
  // No outlet state (over capacity, an outlet pressure not found) has no outlet velocity.
  if (v < 0 || no_answer || !(p2 > 0))
    out.Show(Dat(Velocity), "*Not Calculated*");
  else
    out.Show_Value(Velocity, cap::Div(v, in.Factor("VELUS", Velocity)), in.Decimals(Velocity), "",
                   Color_Of(Limit_Color(v, limit, 0)));
  // The atmosphere cancels in a difference of absolute pressures, so only the unit factor has to
  // be undone.
  const float dp = p1 - p2;
  out.Show(Dat(Pressure_Drop), Result_Value_Text(cap::Div(dp, fp), in.Decimals(Pressure_Drop)) + " " + Gauge_Unit_Label(in.Unit(Inlet_Pressure)),
           Color_Of(Limit_Color(0, dp, 0)));
  out.Show(Dat(Outlet_Temperature), Result_Value_Text(Convert_Temp("R", in.Unit(Temperature), t2), in.Decimals(Outlet_Temperature)) + " " + in.Unit(Temperature));
  // Both values carry fa, so the unit cancels: 0.6 required against 0.8 rated shows 75%. When the
  // factor is solved for, this uses the solved value.
  out.Show(Dat(Ratio), rated > 0 ? Result_Value_Text(double(required) / rated * 100, in.Decimals(Ratio)) + "%" : " N/A");
  if (mode == 0)
    out.Show(Dat(Flow_Mode_Result), " N/A");
  else if (const char* text = Device_Flow_Mode_Text(mode))
    out.Show(Dat(Flow_Mode_Result), text);
  else
    out.Show(Dat(Flow_Mode_Result), "");
  out.status = Calc_Outcome::Status::Done;
  return out;
}

// Capacity of one row with its own factor; an invalid row, an exception, a return code below 1 or
// a non-finite flow all give 0. The pressures in c are already absolute and are copied to locals
// because the solver may write to them.
double Relief_Row_Capacity(int row, const Relief_Conditions& c, float patm, const Gas_Record& gas) {
  if (!Row_Of(row)) return 0;
  float vf = Relief_Row_Factor(row), p1 = c.p1, p2 = c.p2, z = 1;
  double q = 0;
  int mode = 0;
  int rc = 0;
  try {
    rc = Calc_RV_Capacity("Q", row, vf, q, p1, p2, c.t, gas.Base_Pressure, gas.Base_Temperature, patm,
                          gas.Specific_Gravity, gas.Specific_Heat_Ratio, z, mode, c.switches.ignore_min_differential);
  } catch (...) {
    return 0;
  }
  return rc >= 1 && std::isfinite(q) ? q : 0;
}

Match_Result Match_Relief_Valves(double q, const Relief_Conditions& c, const Gas_Record& gas) {
  Match_Result out;
  const float lower = Settings().Sizing_Limits[2][0], upper = Settings().Sizing_Limits[2][1];
  if (std::string refusal = Sizing_Limit_Refusal(lower, upper); !refusal.empty()) return {refusal, {}};
  // The limits are percentages of capacity in use, so the upper limit sets the smallest capacity.
  // For a flow of 1000 and limits of 20 and 80, capacities from 1250 to 5000 qualify. The limits
  // are checked first because they are divisors here.
  const double cap_min = 100 * q / upper, cap_max = 100 * q / lower;
  // The table's ratings are gauge pressures.
  const float p1g = c.p1 - c.patm;
  const auto& table = Prop_Tables().relief;
  Busy_Guard busy;
  // Row 0 is never offered as a match.
  for (int r = 1; r < static_cast<int>(table.size()); ++r) {
    const Relief_Record& rec = table[static_cast<size_t>(r)];
    if (rec.display == 0) continue;
    const float f = Get_Unit_Factor("PUS", rec.p_units.Value());
    // The inlet pressure may not exceed the inlet rating or lie outside the set range: with a
    // range of 50 to 150, 100 passes and 160 is dropped. These cheap tests come before the
    // capacity calculation.
    if (!(cap::Sgl(double(rec.max_inlet) * f) >= p1g)) continue;
    if (!(cap::Sgl(double(rec.max_set) * f) >= p1g)) continue;
    if (!(cap::Sgl(double(rec.min_set) * f) <= p1g)) continue;
    // Fresh copies for each row, so values the solver changes for one valve do not reach the next.
    float vf = Relief_Row_Factor(r), p1 = c.p1, p2 = c.p2, z = 1;
    double cap_q = 0;
    int mode = 0, rc = 0;
    try {
      rc = Calc_RV_Capacity("Q", r, vf, cap_q, p1, p2, c.t, gas.Base_Pressure, gas.Base_Temperature, c.patm,
                            gas.Specific_Gravity, gas.Specific_Heat_Ratio, z, mode, c.switches.ignore_min_differential);
    } catch (...) {
      continue;  // a valve that cannot be calculated is left out
    }
    if (rc < 1 || !std::isfinite(cap_q)) continue;
    if (!(cap_min <= cap_q && cap_q <= cap_max)) continue;
    Device_Match m;
    m.row = r;
    m.flow_ratio = cap_q == 0 ? 0.0f : cap::Sgl(q / cap_q);
    // The rating is gauge, so the atmosphere is added to match the absolute p1: 150 absolute
    // against a rating of 285.3 and an atmosphere of 14.7 gives 0.5.
    m.pressure_ratio =
        rec.max_inlet == 0 ? 0.0f : cap::Sgl(double(c.p1) / (double(cap::Sgl(double(rec.max_inlet) * f)) + c.patm));
    // Grows as the valve works nearer both its capacity and its inlet rating; ratios of 0.8 and
    // 0.5 give 0.4.
    m.rating = cap::Sgl(double(m.flow_ratio) * m.pressure_ratio);
    out.matches.push_back(m);
  }
  Order_By_Rating(out.matches);
  return out;
}

}  // namespace kx
