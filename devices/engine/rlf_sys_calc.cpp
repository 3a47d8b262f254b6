/*
 * Solves the relief system as a run of stages over one shared Rlf_Sys_Calc, in the order
 * Run_Rlf_Sys fixes. Typed entries become internal units and are checked, then the path is worked
 * either from the stack outlet back or, for a flow, by trial samples from the inlet forward. Both
 * routes leave their pressures and flows in the path state s, which the final stack pass adjusts
 * and the results are read from. An unacceptable input is recorded in out and ends the run, while
 * a path that cannot be solved just leaves solved false until the final stack pass turns that into
 * a refusal.
 */
#include "devices/engine/rlf_sys_calc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/number_entry.h"
#include "common/temp_change.h"
#include "common/units.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/device_match.h"
#include "devices/engine/relief_calc.h"
#include "devices/engine/relief_capacity.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/relief_path.h"
#include "gas/engine/calc_zf.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/stepped_search.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

constexpr Control_Ref Upstream_List{Role::COMP, rss::Upstream_Components};
constexpr Control_Ref Stack_List{Role::COMP, rss::Stack_Components};

Result_Color Red_When(bool red) { return red ? Result_Color::Red : Result_Color::Normal; }

}  // namespace

std::optional<double> Rlf_Sys_Largest_Flow(const std::function<bool(double)>& holds) {
  Search_Policy policy;
  policy.rule = Narrow_Rule::B;
  policy.max_passes = Rlf_Sys_Pass_Limit;
  const Search_Outcome found = Stepped_Search(policy, holds);
  // A search left open (nothing limited the flow), given up at the pass limit, or one that no
  // positive flow passed has no answer to show.
  if (found.end != Search_Outcome::End::Converged || !(found.flow > 0)) return std::nullopt;
  return found.flow;
}

// The limit is the set pressure less the reset differential, not the set pressure itself. With 50
// set and a differential of 5 it is 45: a valve inlet at 44 cycles, one at exactly 45 stays open.
std::string Rlf_Sys_Status(float p_set, float dp_reset, float p_v) {
  if (p_set - dp_reset > p_v)
    return "Popping - The Build-Up Pressure To The Relief Valve Is Less Than The Set Pressure."
           "The Valve Will Cycle Open And Closed.";
  return "Continuously Open - The Build-Up Pressure To The Relief Valve Is Greater Than The Set Pressure."
         "The Valve Will Remain Open.";
}

// Holds references into the snapshot, the gas record and the dialogue, so all three must outlive
// the object. The two zeros in path are filled by Build_Path, once the atmosphere and elevation
// have been read.
Rlf_Sys_Calc::Rlf_Sys_Calc(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue)
    : in(in),
      gas(gas),
      dialogue(dialogue),
      p_unit(in.Unit(rss::Inlet_Pressure)),
      up_lines(in.State(Role::COMP, rss::Upstream_Components).lines),
      stack_lines(in.State(Role::COMP, rss::Stack_Components).lines),
      path{gas, 0, 0, in.switches.sonic_limit} {}

// Halves go to the even neighbour under the default rounding mode: an entry of 2.5 counts as 2
// valves, 3.5 as 4.
double Relief_Valve_Count(const std::string& entry) { return std::nearbyint(Text_To_Value(entry)); }

// Converts without judging most values; Check_Inputs does that afterwards. Just a missing valve
// choice is refused here, because the table lookup needs a row.
bool Rlf_Sys_Calc::Read_Inputs() {
  using namespace rss;
  up_code = in.Code(Role::DAT_LST, Upstream_Equation);
  const double n_value = Relief_Valve_Count(in.Text(Role::DAT_LST, Valve_Count));
  // The negated comparison also catches NaN, and it has to precede the cast, which is undefined
  // for a value an int cannot hold.
  if (!(std::fabs(n_value) <= 32767)) throw Calc_Fault{};  // a count beyond the Integer range
  n = static_cast<int>(n_value);
  up = Sum_Component_List(up_lines, up_code);
  up_eff = in.Single_Value(Upstream_Efficiency) * in.Factor("EUS", Upstream_Efficiency);
  // These factors take typed values to internal units by multiplication; Show_Results divides by
  // the same ones to get back to the screen's units.
  fq = in.Factor("QUS", Flow);
  fp = in.Factor("PUS", Inlet_Pressure);
  fv = in.Factor("VELUS", Upstream_Velocity);
  // Flows are Doubles inside, but an entry beyond the Single range is no flow (a calculation
  // fault), as in every other field.
  const auto flow_entry = [&](int dat) {
    in.Single_Value(dat);
    return in.Value(dat);
  };
  q_total = flow_entry(Flow) * fq;
  // The system works in gauge pressures against the site's atmosphere, which the stack vents
  // to whatever unit the pressures are typed in; a differential takes no atmosphere.
  patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  // Needs patm from the step above, as do the set and stack outlet pressures below. Those two also
  // name Inlet_Pressure as their unit control, since one unit list serves the pressure inputs.
  p_in = Gauge_Pressure(in, Inlet_Pressure, Inlet_Pressure, patm);
  elevation = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  t = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  row = in.Code(Role::DAT_LST, Relief_Valve);
  if (row < 0) {
    out.Refuse("Unacceptable Relief Size/Type Value...", Control_Ref{Role::DAT_LST, Relief_Valve});
    return false;
  }
  const auto& table = Prop_Tables().relief;
  // A row past the end of the table leaves rec null and the run goes on: dp_min and dp_reset stay
  // 0 and the valve outlet velocity is shown as not calculated.
  rec = row < static_cast<int>(table.size()) ? &table[static_cast<size_t>(row)] : nullptr;
  // Row 0 is excluded, so its sizing factor is taken as a plain number even if its equation works
  // with an area.
  const bool area_shown = rec && row > 0 && Relief_Area_Equation(rec->equation);
  factor = cap::Sgl(Text_To_Value(in.Text(Role::DAT, Sizing_Factor)) * (area_shown ? in.Factor("AUS", Sizing_Factor) : 1.0f));
  p_set = Gauge_Pressure(in, Set_Pressure, Inlet_Pressure, patm);
  p_bu = in.Single_Value(Min_Build_Up) * fp;
  q_down = flow_entry(Downstream_Flow) * fq;
  if (rec) {
    // The record's reset differential is in the record's own pressure unit, not the one chosen on
    // the screen, so it gets its own factor.
    const float f_rec = Get_Unit_Factor("PUS", rec->p_units.Value());
    dp_min = Min_Differential(*rec, in.switches);
    dp_reset = f_rec * rec->reset_differential;
  }
  stack_code = in.Code(Role::DAT_LST, Stack_Equation);
  st = Sum_Component_List(stack_lines, stack_code);
  stack_eff = in.Single_Value(Stack_Efficiency) * in.Factor("EUS", Upstream_Efficiency);
  // Pressures are gauge, so 0 means the stack discharges at patm.
  p_s0 = in.Checked(Atmospheric_Outlet) ? 0.0f : Gauge_Pressure(in, Stack_Outlet_Pressure, Inlet_Pressure, patm);
  return true;
}

// Must run before Check_Inputs, which reads empty_allowed, and before the solvers, which read
// sonic_limit.
void Rlf_Sys_Calc::Take_Atmosphere() {
  out.Atm_Pressure = patm;
  out.Compressibility = 1;
  sonic_limit = in.switches.sonic_limit;
  empty_allowed = in.switches.allow_empty_lists;
}

// The first failing test ends the run, so the order of the tests decides which message the user
// sees. A question answered with no stops the run instead of refusing a value.
bool Rlf_Sys_Calc::Check_Inputs() {
  using namespace rss;
  const auto ask = [&](const char* text) {
    return dialogue.Ask({text, Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1});
  };
  if (!empty_allowed && up_lines.empty() &&
      !ask("No Components Are Assigned To The Supply Piping - Ignore And Continue...")) {
    out.Stop(Upstream_List);
    return false;
  }
  // Tested for a non-empty list alone, since the user may have agreed to go on without piping. The
  // negated comparisons reject NaN as well as zero; a roughness of exactly 0 is accepted.
  if (!up_lines.empty() && (!(up.diameter > 0) || !(up.main_length > 0) || up.roughness < 0)) {
    out.Refuse("Unacceptable Supply Component Values...", Upstream_List);
    return false;
  }
  if (!(up_eff > 0)) return out.Refuse("Unacceptable Supply Efficiency Value...", Dat(Upstream_Efficiency)), false;
  // The inlet pressure is judged in flow mode alone, because in the other mode it is the answer.
  // Run_Rlf_Sys also reads flow_mode later to choose the solver.
  flow_mode = in.solve_for == Flow;
  if (flow_mode && p_in < 0) return out.Refuse("Unacceptable Inlet Pressure Value...", Dat(Inlet_Pressure)), false;
  // With 50 set and a minimum build-up of 5, an inlet of 54 is refused and 55 goes through.
  if (flow_mode && p_in < p_set + p_bu)
    return out.Refuse("Inlet Pressure Less Than Relief Set Pressure Plus Minimum Build-Up Value...", Dat(Inlet_Pressure)), false;
  // Already in degrees Rankine, so this means below absolute zero: -500 F arrives as about -40 and
  // is refused, while -40 F arrives as about 420 and passes.
  if (t < 0) return out.Refuse("Unacceptable Flowing Temperature Value...", Dat(Temperature)), false;
  if (p_set < 0) return out.Refuse("Unacceptable Set Pressure Value...", Dat(Set_Pressure)), false;
  if (!empty_allowed && stack_lines.empty() &&
      !ask("No Components Are Assigned To The Stack Piping - Ignore And Continue...")) {
    out.Stop(Stack_List);
    return false;
  }
  if (!stack_lines.empty() && (!(st.diameter > 0) || !(st.main_length > 0) || st.roughness < 0)) {
    out.Refuse("Unacceptable Stack Component Values...", Stack_List);
    return false;
  }
  if (const std::string fault = Gas_Record_Fault(gas, true); !fault.empty()) return out.Refuse(fault), false;
  if (!Atmosphere_Acceptable(patm, gas.Patm_Method)) return out.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation)), false;
  if (n < 0) return out.Refuse("Unacceptable Relief Valve Count Value...", Control_Ref{Role::DAT_LST, Valve_Count}), false;
  if (q_down < 0) return out.Refuse("Unacceptable Downstream Flow Value...", Dat(Downstream_Flow)), false;
  if (!(stack_eff > 0)) return out.Refuse("Unacceptable Stack Efficiency Value...", Dat(Stack_Efficiency)), false;
  if (p_s0 < 0) return out.Refuse("Unacceptable Stack Outlet Pressure Value...", Dat(Stack_Outlet_Pressure)), false;
  if (p_bu < 0) return out.Refuse("Unacceptable Minimum Build-Up Pressure Value...", Dat(Min_Build_Up)), false;
  // A valve without a positive factor or area passes no flow at any pressure: refused as the
  // relief valve screen refuses it, not left to the floor of the set pressure.
  if (!(factor > 0)) return out.Refuse("Unacceptable Valve Factor...", Dat(Sizing_Factor)), false;
  // No valve count is no relief path: the per-valve flow divides by it.
  if (n == 0) throw Calc_Fault{};
  return true;
}

// The three upstream pieces share one equation, efficiency and roughness and differ in diameter
// and length. An empty stack list gives a default piece, which the solvers test with Present().
void Rlf_Sys_Calc::Build_Path() {
  path.patm = patm;
  path.elevation = elevation;
  main_run = Relief_Piece{up_code, up.diameter, up.main_length, up_eff, up.roughness};
  branch1 = Relief_Piece{up_code, up.branch1_dia, up.branch1_length, up_eff, up.roughness};
  branch2 = Relief_Piece{up_code, up.branch2_dia, up.branch2_length, up_eff, up.roughness};
  stack =
      stack_lines.empty() ? Relief_Piece{} : Relief_Piece{stack_code, st.diameter, st.main_length, stack_eff, st.roughness};
  has_upstream = !up_lines.empty();

  // The valve temperature starts as the flowing temperature, and vs is the sonic velocity at it.
  // Just the forward samples change T_v; the upstream velocity tests in both modes compare with
  // this vs.
  s.T_v = t;
  vs = path.Sonic(t);
}

bool Rlf_Sys_Calc::Solve_Inlet_Pressure() {
  using namespace rss;
  s.Q = q_total;
  s.Q_r = q_total - q_down;
  // A total of 100000 with 40000 going downstream leaves 60000 to relieve, or 20000 for each of 3
  // valves. Check_Inputs has ruled out n of 0 or less, so a negative q can come just from a
  // downstream flow above the total.
  s.q = s.Q_r / n;
  if (s.q < 0) {
    out.Refuse("Unacceptable Flow Value - Downstream Value Greater Than Upstream Capacity...", Dat(Downstream_Flow));
    return false;
  }
  solved = Work_Back();
  // Work_Back returns false for two reasons. Choked upstream piping has already been refused and
  // ends the run here; any other failure passes on as true with solved false, for Final_Stack_Pass
  // to report.
  if (out.status == Calc_Outcome::Status::Refused) return false;  // the upstream piping is choked
  return true;
}

// Each step takes the pressure found by the one before as its downstream pressure, so the order
// cannot change: stack, valve, single-valve branch, common branch, main run.
bool Rlf_Sys_Calc::Work_Back() {
  s.P_s = p_s0;
  // If the flow would leave the stack faster than sound at the given outlet pressure, the exit is
  // set to the choke pressure instead. Choke_Pressure is absolute, hence the subtraction of patm.
  if (stack.Present() && sonic_limit && path.Velocity(s.q, stack.d, p_s0, s.T_v) > vs)
    s.P_s = path.Choke_Pressure(s.q, stack.d, vs, s.T_v) - patm;
  if (!path.Solve(stack, "P1", s.q, s.T_v, s.P_o, s.P_s)) return false;
  float p1 = 0, p2 = s.P_o + patm;
  if (!Solve_Relief_Valve("P1", row, factor, s.q, p1, p2, t, gas, patm, in.switches.ignore_min_differential))
    return false;
  // The valve inlet is not taken below set pressure plus build-up, and the minimum differential
  // can then lift it further. With 50 set, a build-up of 5 and a computed 52 it becomes 55; if P_o
  // is 53 and dp_min 4, it ends at 57.
  s.P_v = std::max(p1 - patm, p_set + p_bu);
  if (s.P_v - s.P_o < dp_min) s.P_v = s.P_o + dp_min;
  // Without supply piping these seeds are the answer: the inlet pressure equals the valve inlet
  // pressure.
  s.P_br = s.P_u = s.P_in = s.P_v;
  if (!has_upstream) return true;
  // The three upstream velocity tests stand whatever the sonic-limit preference says.
  const auto choked = [&](const Relief_Piece& p, double flow, float at) {
    if (p.Present() && path.Velocity(flow, p.d, at, t) > vs) {
      out.Refuse("The Required Capacity Exceeds The Unchoked Capacity Of The Upstream Piping, The Solution "
                 "Could Not Be Completed...");
      return true;
    }
    return false;
  };
  // Each piece is tested at its downstream pressure, where the gas moves fastest, before its
  // upstream pressure is worked out.
  if (choked(branch2, s.q, s.P_v)) return false;
  if (!path.Solve(branch2, "P1", s.q, t, s.P_br, s.P_v)) return false;
  // The first branch carries the flow of all n valves and the second that of a single valve; the
  // main run also carries the downstream flow.
  if (choked(branch1, n * s.q, s.P_br)) return false;
  if (!path.Solve(branch1, "P1", n * s.q, t, s.P_u, s.P_br)) return false;
  if (choked(main_run, s.Q, s.P_u)) return false;
  return path.Solve(main_run, "P1", s.Q, t, s.P_in, s.P_u);
}

bool Rlf_Sys_Calc::Solve_Flow() {
  using namespace rss;
  // The search's own answer is used just as a yes or no. The flow compared and shown later is s.Q,
  // which the last sample evaluated left behind.
  solved = Rlf_Sys_Largest_Flow([&](double flow) { return Sample_Holds(flow); }).has_value();
  // Sample_Holds floors the relief flow at zero, so a downstream flow above the total does not
  // fail a sample and has to be caught here.
  if (solved && q_down > s.Q) {
    out.Refuse("The Specified Downstream Flow Exceeds The Upstream Station Capacity, The Solution Could Not Be "
               "Completed...",
               Dat(Downstream_Flow));
    return false;
  }
  return true;
}

// Tells the search whether the path can pass this flow: every pressure drop must be solvable, the
// sonic limits kept if they apply, and the stack exit must not fall below p_s0.
bool Rlf_Sys_Calc::Sample_Holds(double flow) {
  // Starts clean, so a sample that fails early leaves zeros in the later fields and not the values
  // of the sample before.
  s = Rlf_Sys_Path_State{};
  s.Q = flow;
  s.P_in = p_in;
  s.T_v = t;
  if (has_upstream) {
    s.P_u = p_in;
    if (!path.Solve(main_run, "P2", flow, t, s.P_in, s.P_u)) return false;
    // Unlike the tests in Work_Back, the velocity tests here follow the sonic-limit preference.
    if (main_run.Present() && sonic_limit && path.Velocity(flow, main_run.d, s.P_u, t) > vs) return false;
    s.Q_r = std::max(flow - q_down, 0.0);
    if (!path.Solve(branch1, "P2", s.Q_r, t, s.P_u, s.P_br)) return false;
    if (branch1.Present() && sonic_limit && path.Velocity(s.Q_r, branch1.d, s.P_br, t) > vs) return false;
    s.q = s.Q_r / n;
    if (!path.Solve(branch2, "P2", s.q, t, s.P_br, s.P_v)) return false;
    if (branch2.Present() && sonic_limit && path.Velocity(s.q, branch2.d, s.P_v, t) > vs) return false;
  } else {
    s.P_u = s.P_br = s.P_v = p_in;
    s.Q_r = std::max(flow - q_down, 0.0);
    s.q = s.Q_r / n;
  }
  if (s.P_v < p_s0) return false;
  float p1 = s.P_v + patm, p2 = 0;
  if (!Solve_Relief_Valve("P2", row, factor, s.q, p1, p2, t, gas, patm, in.switches.ignore_min_differential))
    return false;
  s.P_o = p2 - patm;
  // Mirrors Work_Back, but the inlet is the known side, so the outlet gives way: with P_v 50, P_o
  // 48 and dp_min 5 it drops to 45. The temperature change below depends on this pressure and must
  // follow it.
  if (s.P_v - s.P_o < dp_min) s.P_o = s.P_v - dp_min;
  if (s.P_o < p_s0) return false;
  s.T_v = t + Calc_Device_Temp_Change(s.P_v, s.P_o, patm, patm, in.switches.ignore_device_temperature);
  if (!(s.T_v > 0)) return false;  // cooled to absolute zero: no state the valve reaches
  if (!path.Solve(stack, "P2", s.q, s.T_v, s.P_o, s.P_s)) return false;
  // The stack gas has the temperature behind the valve, so its sonic velocity is computed afresh;
  // vs belongs to the flowing temperature.
  if (stack.Present() && sonic_limit && path.Velocity(s.q, stack.d, s.P_s, s.T_v) > path.Sonic(s.T_v))
    return false;
  return s.P_s >= p_s0;
}

// Fixes the stack's exit pressure and works the valve outlet pressure back from it, so that the
// two agree. The exit is p_s0 unless the sonic limit applies and the flow would choke there; then
// it is held down to the choke pressure.
bool Rlf_Sys_Calc::Final_Stack_Pass() {
  if (solved && stack.Present()) {
    const auto back = [&] { return path.Solve(stack, "P1", s.q, s.T_v, s.P_o, s.P_s); };
    if (sonic_limit) {
      vs = path.Sonic(s.T_v);
      if (path.Velocity(s.q, stack.d, p_s0, s.T_v) > vs) {
        const float choke = path.Choke_Pressure(s.q, stack.d, vs, s.T_v);
        if (s.P_s + patm > choke) {
          s.P_s = choke - patm;
          solved = back();
        }
      } else {
        s.P_s = p_s0;
        solved = back();
      }
    } else {
      s.P_s = p_s0;
      solved = back();
    }
    // Without a stack v_k stays 0, so it cannot decide the largest velocity.
    v_k = path.Velocity(s.q, stack.d, s.P_s, s.T_v);
  }
  if (!solved) {
    out.Refuse(Rlf_Sys_No_Solution);
    out.no_solution = true;
    return false;
  }
  return true;
}

void Rlf_Sys_Calc::Show_Results() {
  using namespace rss;
  const auto dec = [&](int dat) { return in.Decimals(dat); };
  if (in.solve_for == Inlet_Pressure)
    out.Show_Value(Inlet_Pressure, Shown_From_Gauge(s.P_in, p_unit, patm) / fp, dec(Inlet_Pressure));
  else
    out.Show_Value(Flow, s.Q / fq, dec(Flow));
  out.Show_Value(Upstream_Outlet, Shown_From_Gauge(s.P_u, p_unit, patm) / fp, dec(Upstream_Outlet), in.Unit(Inlet_Pressure));
  out.Show_Value(Valve_Inlet, Shown_From_Gauge(s.P_v, p_unit, patm) / fp, dec(Valve_Inlet), in.Unit(Inlet_Pressure));
  out.Show_Value(Valve_Outlet, Shown_From_Gauge(s.P_o, p_unit, patm) / fp, dec(Valve_Outlet), in.Unit(Inlet_Pressure));
  out.Show_Value(Valve_Flow, s.q / fq, dec(Valve_Flow), in.Unit(Flow));
  out.Show(Dat(Status), Rlf_Sys_Status(p_set, dp_reset, s.P_v));
  // Copies the text shown for the valve outlet, since the stack starts where the valve ends; the
  // valve outlet must therefore be shown first.
  out.Show(Dat(Stack_Inlet), out.Result(Role::DAT, Valve_Outlet)->text);
  out.Show_Value(Stack_Outlet, Shown_From_Gauge(s.P_s, p_unit, patm) / fp, dec(Stack_Outlet), in.Unit(Inlet_Pressure));
  out.Show_Value(Stack_Flow, s.q / fq, dec(Stack_Flow), in.Unit(Flow));
  std::string allowed = in.Text(Role::DAT, Allowable_Velocity);
  if (in.Checked(Sonic_Limit) || in.Checked(Preference_Limit)) {
    // The preference limit wins when both boxes are checked; with neither, the typed velocity
    // stands.
    const float limit = in.Checked(Preference_Limit) ? Get_Velocity_Limit(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity, 0, 0)
                                      : path.Sonic(t);
    allowed = Result_Value_Text(limit / fv, dec(Allowable_Velocity));
    out.Show(Dat(Allowable_Velocity), allowed);
  }
  // Read back from the text, so the red marks are judged against the limit as displayed, rounding
  // included.
  out.V_Allow = cap::Sgl(Text_To_Value(allowed) * fv);
  const float v_allow = out.V_Allow;

  float v_u = 0;
  if (main_run.d != 0 && has_upstream) v_u = std::max(v_u, path.Velocity(s.Q, main_run.d, s.P_u, t));
  if (branch1.d != 0) v_u = std::max(v_u, path.Velocity(n * s.q, branch1.d, s.P_br, t));
  if (branch2.d != 0) v_u = std::max(v_u, path.Velocity(s.q, branch2.d, s.P_v, t));
  out.Show_Value(Upstream_Velocity, v_u / fv, dec(Upstream_Velocity), "", Red_When(v_u > v_allow));

  // -1 marks a velocity that could not be worked out, for want of a table record or an outlet
  // diameter.
  float v_rv = -1;
  if (rec) {
    const float d_out = cap::Sgl(double(rec->outlet_dia) * Get_Unit_Factor("DUS", rec->ads_units.Value()));
    if (d_out != 0)
      v_rv = std::min(Calc_Gas_Velocity_Limited(s.q, d_out, gas.Base_Pressure, double(s.P_o) + patm, s.T_v,
                                                gas.Base_Temperature, 1.0f, 1.0f, vs),
                      vs);
  }
  if (v_rv == -1)
    out.Show(Dat(Valve_Velocity), "*Not Calculated*");
  else
    out.Show_Value(Valve_Velocity, v_rv / fv, dec(Valve_Velocity), in.Unit(Upstream_Velocity), Red_When(v_rv > v_allow));
  out.Show_Value(Valve_Outlet_Temperature, Convert_Temp("R", in.Unit(Temperature), s.T_v), dec(Valve_Outlet_Temperature), in.Unit(Temperature));
  out.Show_Value(Stack_Velocity, v_k / fv, dec(Stack_Velocity), in.Unit(Upstream_Velocity), Red_When(v_k > v_allow));
  // The required capacity is compared as calculated, not as rounded for its field.
  double required = Text_To_Value(in.Text(Role::DAT, Required_Capacity)) * fq;
  // When solving for the inlet pressure the required capacity is itself a result, and it replaces
  // the typed one in the comparison.
  if (in.solve_for == Inlet_Pressure) {
    out.Show_Value(Required_Capacity, s.Q_r / fq, dec(Required_Capacity));
    required = s.Q_r;
  }
  const double relieved = n * s.q;
  out.Show_Value(Capacity, relieved / fq, dec(Capacity), in.Unit(Flow), Red_When(required > relieved));
  // Build-up is judged at the system inlet in one mode and at the valve in the other. It is
  // already in the screen's unit, so the typed allowable value needs no conversion.
  const float build_up = Shown_From_Gauge(in.solve_for == Inlet_Pressure ? s.P_in : s.P_v, p_unit, patm) / fp;
  out.Show_Value(Build_Up, build_up, dec(Build_Up), in.Unit(Inlet_Pressure), Red_When(build_up > Text_To_Value(in.Text(Role::DAT, Allowable_Build_Up))));
  const float v_max = std::max(v_k, v_u);
  out.Show_Value(Largest_Velocity, v_max / fv, dec(Largest_Velocity), in.Unit(Upstream_Velocity), Red_When(v_max > v_allow));
}

// Any solve_for other than the two modes solves nothing; solved is then still false and
// Final_Stack_Pass refuses the run. Done is set last, after the results are in place.
Rlf_Sys_Run Run_Rlf_Sys(const Calc_Snapshot& in, const Gas_Record& gas, Calc_Dialogue& dialogue) {
  using namespace rss;
  Rlf_Sys_Calc calc(in, gas, dialogue);
  if (!calc.Read_Inputs()) return calc.out;
  calc.Take_Atmosphere();
  if (!calc.Check_Inputs()) return calc.out;
  calc.Build_Path();
  if (in.solve_for == Inlet_Pressure) {
    if (!calc.Solve_Inlet_Pressure()) return calc.out;
  } else if (calc.flow_mode) {
    if (!calc.Solve_Flow()) return calc.out;
  }
  if (!calc.Final_Stack_Pass()) return calc.out;
  calc.Show_Results();
  calc.out.status = Calc_Outcome::Status::Done;
  return calc.out;
}

}  // namespace kx
