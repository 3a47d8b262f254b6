#include "stations/engine/dual_relief_cases.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <optional>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/temp_change.h"
#include "common/units.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/device_match.h"
#include "devices/engine/relief_path.h"
#include "gas/engine/calc_zf.h"
#include "stations/engine/dual_relief_calc.h"
#include "stations/engine/dual_relief_case.h"
#include "tables/engine/prop_tables.h"

namespace kx::dual {

// ---- the branch procedures ----------------------------------------------------------------------

int Calc_RVQ(const Branch_Site& site, const Relief_Branch& b, double q_largest, float p_available, float t_branch,
             Branch_Flow& out) {
  try {
    Branch branch(site, b);
    const float sonic_branch = branch.Sonic(t_branch);
    out.t_stack = out.t_cooled = t_branch;
    Search_Policy policy = Flow_Search();
    policy.high = q_largest;
    const Search_Outcome found = Stepped_Search(
        policy, [&](double q) { return branch.Trial(q, p_available, t_branch, sonic_branch, out); });
    switch (found.end) {
      case Search_Outcome::End::Converged:
        out.q = found.flow;
        // A valve that would not pass even the smallest flow has data its equation rejects:
        // no answer, never a branch without capacity.
        if (branch.Valve_Refused() && !(out.q >= Tol_Flow) && !branch.Valve_Solves()) return -2;
        return 1;
      case Search_Outcome::End::Open:
        out.q = found.flow;
        return found.flow == q_largest ? 2 : -1;
      default:
        return -2;  // a search that does not settle is no answer
    }
  } catch (...) {
    return -2;
  }
}

int Calc_RVQ_2(const Branch_Site& site, const Relief_Branch& b, double q, float p_tee, float t_branch,
               float& p_valve_in) {
  if (!(q > 0)) return -1;
  try {
    const Branch branch(site, b);
    const double q_valve = q / b.count;
    float p_between = p_tee;
    // Like the backward walk, a piece counts only with both a diameter and a length.
    if (Branch::Counts(branch.First())) {
      float p_in = p_tee;
      branch.Solve(branch.First(), "P2", q, t_branch, p_in, p_between);
    }
    float p_in = p_between;
    if (Branch::Counts(branch.Second())) branch.Solve(branch.Second(), "P2", q_valve, t_branch, p_between, p_in);
    if (!std::isfinite(p_in)) return -2;
    p_valve_in = p_in;
    return -1;
  } catch (...) {
    return -2;
  }
}

Search_Policy Flow_Search() {
  Search_Policy p;
  p.high = Largest_Flow;
  p.rule = Narrow_Rule::B;
  return p;
}

Search_Policy Pressure_Search() {
  Search_Policy p;
  p.high = Highest_Pressure;
  p.rule = Narrow_Rule::C;
  p.tolerance = Tol_Pressure;
  p.single = true;
  return p;
}

bool All_Finite(const Dual_Vars& v) {
  return kx::All_Finite({v.Q_Station, v.Q_Inter_2, v.Q_Outlet, v.Q_Valve_1, v.Q_Valve_2, v.Q_Reg_Capacity, v.P_Inlet,
                         v.P_Supply_Out, v.P_Reg_Out, v.P_Tee_1, v.P_Valve_1_In, v.P_Valve_2_In, v.P_Valve_1_Out,
                         v.P_Tee_2, v.P_Valve_2_Out, v.P_Outlet_Out, v.P_Stack_1_Out, v.P_Stack_2_Out, v.DP_Min_1,
                         v.DP_Min_2, v.Q_Relief_Cap_1, v.Q_Relief_Cap_2, v.V_Supply, v.V_Inter_1, v.V_Inter_2,
                         v.V_Stack_1, v.V_Stack_2, v.V_Outlet, v.V_Reg_Out, v.V_Valve_1_Out, v.V_Valve_2_Out,
                         v.T_Supply, v.T_Reg_Out, v.T_Stack_1, v.T_Stack_2, v.CG_Required});
}

Station_State_Check Reached_State(int calc_style, const Dual_Vars& v, float patm, const Gas_Record& gas, int& code,
                                  int& page, const char** message, bool at_limit) {
  Station_State_Check s(at_limit);
  code = page = 0;
  if (message) *message = nullptr;
  // Each part of the station in turn; the first that breaks the check names the failure.
  auto part = [&](int fault_code, int fault_page, const std::function<void()>& record) {
    record();
    if (!s.Possible() && code == 0) {
      code = fault_code;
      page = fault_page;
    }
  };
  auto sonic = [&](float t) { return Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity); };
  // A velocity below 0 is shown as "*Not Calculated*", not as a number; one shown is no faster
  // than sound at its temperature.
  auto speed = [&](const char* where, float velocity, float t) {
    if (velocity >= 0 || !std::isfinite(velocity)) s.Subsonic(where, velocity, sonic(t));
  };
  // A temperature the methods do not cover is said as such, on its part's page.
  auto temperature = [&](int fault_code, int fault_page, const char* where, float t) {
    const bool was = s.Possible();
    part(fault_code, fault_page, [&] { s.Temperature(where, t); });
    if (was && !s.Possible() && message) *message = Temperature_Outside_Methods;
  };
  const bool failed = calc_style == 1;
  // The failed station's faults are its relief valves' (-1), its regulator's (-3) and its supply
  // piping's (-4); the normal station's its supply's (-1), regulator's (-2) and the piping
  // behind the regulator's (-3).
  const int supply_code = failed ? -4 : -1, reg_code = failed ? -3 : -2, piping_code = failed ? -1 : -3;
  temperature(supply_code, 1, "supply temperature", v.T_Supply);
  part(supply_code, 1, [&] {
    s.Flow("station flow", v.Q_Station);
    s.Drop("supply piping", v.P_Inlet, v.P_Supply_Out, patm);
    speed("supply piping", v.V_Supply, v.T_Supply);
  });
  temperature(reg_code, 2, "regulator outlet temperature", v.T_Reg_Out);
  part(reg_code, 2, [&] {
    s.Drop("regulator", v.P_Supply_Out, v.P_Reg_Out, patm);
    speed("regulator outlet", v.V_Reg_Out, v.T_Reg_Out);
  });
  part(piping_code, 3, [&] {
    s.Drop("intermediate piping 1", v.P_Reg_Out, v.P_Tee_1, patm);
    s.Tee("tee 1", {v.Q_Station}, {v.Count_1 * v.Q_Valve_1, v.Q_Inter_2});
    speed("intermediate piping 1", v.V_Inter_1, v.T_Reg_Out);
  });
  // A relief path from its tee through the valve(s) and the stack: its pressures always (a
  // closed valve's stand at its tee and its stack outlet), its drops, temperature and velocities
  // while it passes flow.
  auto branch = [&](int valve_page, const char* name, float tee, float in, float out, float stack, double q_valve,
                    int count, double reaching, float v_out, float v_stack, float t_stack) {
    if (q_valve > 0) temperature(piping_code, valve_page, name, t_stack);
    part(piping_code, valve_page, [&] {
      s.Gauge(name, in, patm);
      s.Gauge(name, out, patm);
      s.Passes(name, count * q_valve, reaching);
      if (q_valve > 0) {
        s.Drop(name, tee, in, patm);
        s.Drop(name, in, out, patm);
        speed(name, v_out, t_stack);
      }
    });
    part(piping_code, valve_page + 1, [&] {
      s.Gauge(name, stack, patm);
      if (q_valve > 0) {
        s.Drop(name, out, stack, patm);
        speed(name, v_stack, t_stack);
      } else {
        s.Velocity(name, v_stack);
      }
    });
  };
  if (failed)
    branch(4, "relief valve 1", v.P_Tee_1, v.P_Valve_1_In, v.P_Valve_1_Out, v.P_Stack_1_Out, v.Q_Valve_1, v.Count_1,
           v.Q_Station, v.V_Valve_1_Out, v.V_Stack_1, v.T_Stack_1);
  part(piping_code, 6, [&] {
    s.Drop("intermediate piping 2", v.P_Tee_1, v.P_Tee_2, patm);
    s.Tee("tee 2", {v.Q_Inter_2}, {v.Count_2 * v.Q_Valve_2, v.Q_Outlet});
    speed("intermediate piping 2", v.V_Inter_2, v.T_Reg_Out);
  });
  if (failed)
    branch(7, "relief valve 2", v.P_Tee_2, v.P_Valve_2_In, v.P_Valve_2_Out, v.P_Stack_2_Out, v.Q_Valve_2, v.Count_2,
           v.Q_Inter_2, v.V_Valve_2_Out, v.V_Stack_2, v.T_Stack_2);
  part(piping_code, 9, [&] {
    s.Drop("outlet piping", v.P_Tee_2, v.P_Outlet_Out, patm);
    s.Delivery("outlet piping", v.P_Outlet_Out);
    s.Passes("outlet piping", v.Q_Outlet, v.Q_Inter_2);
    speed("outlet piping", v.V_Outlet, v.T_Reg_Out);
  });
  if (!failed)
    part(piping_code, 4, [&] {
      // The closed valves' tabs show their outlets and stacks at 0 and no flow.
      for (float p : {v.P_Valve_1_Out, v.P_Stack_1_Out, v.P_Valve_2_Out, v.P_Stack_2_Out}) s.Gauge("relief", p, patm);
      for (float velocity : {v.V_Valve_1_Out, v.V_Stack_1, v.V_Valve_2_Out, v.V_Stack_2})
        if (velocity >= 0 || !std::isfinite(velocity)) s.Velocity("relief", velocity);
    });
  return s;
}

std::optional<Control_Ref> Part_Focus(int page, bool temperature) {
  switch (page) {
    case Supply_Page: return temperature ? Dat(Temperature) : Comp(Supply_Piping);
    case Regulator_Page: return Dat_Lst(Regulator_Code);
    case Intermediate_Page: return Comp(Intermediate_Piping);
    case Relief_Page: return Dat_Lst(Relief_Code);
    case Stack_Page: return Comp(Stack_Piping);
    case Intermediate_2_Page: return Comp(Intermediate_2_Piping);
    case Relief_2_Page: return Dat_Lst(Relief_2_Code);
    case Stack_2_Page: return Comp(Stack_2_Piping);
    case Outlet_Page: return Comp(Outlet_Piping);
    default: return std::nullopt;
  }
}

int Run_Case(int calc_style, Dual_Env& env, Dual_Vars& v) {
  int result = 0;
  switch (calc_style) {
    case 0: result = Calc_Normal(env, v); break;
    case 1: result = Calc_Fail(env, v); break;
    default: return 0;
  }
  if (result != 1) return result;
  int code = 0, page = 0;
  const char* message = nullptr;
  if (Reached_State(calc_style, v, env.Station_Patm, env.gas, code, page, &message).Possible()) return 1;
  // A temperature the methods do not cover says so; the failed station's outlet piping that
  // cannot carry the demand from the tee: the demand is more than the station delivers.
  // Each on the input of the part that reached it.
  if (message)
    env.refusal = {message, Part_Focus(page, true), page};
  else if (calc_style == 1 && page == 9)
    env.refusal = {Downstream_Exceeds, Dat(Min_Flow), Outlet_Page};
  else
    env.refusal = {Dual_Relief_Result_Message(calc_style, code), Part_Focus(page, false), page};
  return -99;
}

}  // namespace kx::dual