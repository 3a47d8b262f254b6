// The two-stage station's failed downstream case: the first regulator controlling, the second
// failed.

#include "stations/engine/two_stage_runner.h"

namespace kx::two_stage {

// ---- the first regulator controlling, the second failed ------------------------------------------

// The failed downstream case in its steps: the input checks, the flow search, relief valve 2's
// status, its capacity with the outlet piping, the velocities, then the results.
int Runner::Downstream() {
  // Later steps trust what this one accepted: the flow search divides by the relief valve count,
  // which is at least 1 only because a row here refuses less.
  if (int rc = Downstream_Checks()) return rc;
  Downstream_State d;
  if (int rc = Downstream_Balance(d)) return rc;
  // Must come before the outlet, the velocities and the judging. When the valves pop, it rewrites
  // the relief point in d with the inlet at full-open pressure, and those steps read their tee and
  // intermediate pressures from there.
  if (int rc = Downstream_Relief(d)) return rc;
  if (int rc = Downstream_Outlet(d)) return rc;
  Downstream_Velocities(d);
  if (int rc = Downstream_Judge(d)) return rc;
  Show_Downstream(d);
  return Case_Done;
}

// The rows go from the first stage through the gas and the atmosphere to the second stage, with
// the demand last. The second regulator's set pressure is compared with the first's, not with the
// station inlet, because the first regulator still controls what feeds it. With an inlet of 200
// and sets of 60 and 25 both pass, while a second set of 75 is refused although it is below 200.
int Runner::Downstream_Checks() {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Station_Relief& rv = s2.relief;
  // Pressures are gauge, so -pa is absolute zero and the lowest value a pressure row accepts. With
  // pa at 14.7, an inlet of -10 passes this test and -15 is refused.
  const float pmax = st_.p_max, pa = patm_, pstk = s2.stack_out;
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Average Temperature...", First_Stage_Page, Stage_Supply, Dat(Temperature),
       [&] { return Bad_Temperature(t_); }},
      {Check_Kind::Value, "Unacceptable Upstream Regulator Size/Type Value...", First_Stage_Page, Stage_Regulator,
       Dat_Lst(First_Stage.regulator), [&] { return s1.reg_row == 0; }},
      Section_Row(First_Stage.supply_list),
      {Check_Kind::Value, "Unacceptable First Stage Supply Efficiency Value...", First_Stage_Page, Stage_Supply,
       Dat(Supply_Efficiency), [&] { return !s1.supply.Empty() && Bad_Efficiency(s1.supply.e); }},
      Section_Row(First_Stage.intermediate_list),
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", First_Stage_Page, Stage_Intermediate,
       Dat(First_Stage.intermediate_efficiency), [&] { return Bad_Efficiency(s1.inter.e); }},
      {Check_Kind::Value, "Unacceptable Inlet Pressure Value...", First_Stage_Page, Stage_Supply,
       Dat(Max_Inlet_Pressure), [&] { return pmax < -pa; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", First_Stage_Page, Stage_Regulator,
       Dat(First_Stage.wide_open), [&] { return !(s1.reg_factor > 0); }},
      {Check_Kind::Value, "Unacceptable First Stage Regulator Set Pressure Value...", First_Stage_Page, Stage_Regulator,
       Dat(First_Stage.set_pressure), [&] { return !Drives_Flow(s1.set_pressure); }},
      {Check_Kind::Value, "First Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", First_Stage_Page,
       Stage_Regulator, Dat(First_Stage.set_pressure), [&] { return s1.set_pressure > pmax; }},
      {Check_Kind::Gas},
      {Check_Kind::Value, "Unacceptable Atmospheric Pressure Value...", First_Stage_Page, Stage_Supply, Dat(Elevation),
       [&] { return !Atmosphere_Acceptable(pa, gas_.Patm_Method); }},
      {Check_Kind::Value, "Unacceptable Downstream Regulator Size/Type Value...", Second_Stage_Page, Stage_Regulator,
       Dat_Lst(Second_Stage.regulator), [&] { return s2.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable Relief Size/Type Value...", Second_Stage_Page, Stage_Relief,
       Dat_Lst(Second_Stage.relief), [&] { return rv.row == 0; }},
      {Check_Kind::Value, "Unacceptable Second Stage Stack Outlet Pressure Value...", Second_Stage_Page, Stage_Stack,
       Dat(Second_Stage.stack_pressure), [&] { return pstk < -pa; }},
      {Check_Kind::Value, "Unacceptable Second Stage Relief Valve Count...", Second_Stage_Page, Stage_Relief,
       Dat_Lst(Second_Stage.valves), [&] { return rv.count < 1; }},
      Section_Row(Second_Stage.supply_list),
      Section_Row(Second_Stage.intermediate_list),
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", Second_Stage_Page, Stage_Intermediate,
       Dat(Second_Stage.intermediate_efficiency), [&] { return Bad_Efficiency(s2.inter.e); }},
      Section_Row(Second_Stage.stack_list),
      {Check_Kind::Value, "Unacceptable Stack Efficiency Value...", First_Stage_Page, Stage_Stack,
       Dat(Stack_Efficiency), [&] { return !s2.stack.Empty() && Bad_Efficiency(s2.stack.e); }},
      Section_Row(Outlet_List),
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Factor...", Second_Stage_Page, Stage_Regulator,
       Dat_Lst(Second_Stage.regulator), [&] { return !(s2.reg_wide_open > 0); }},
      {Check_Kind::Value, "Unacceptable Second Stage Relief Valve Set Pressure + Minimum Build-Up Pressure Value...",
       Second_Stage_Page, Stage_Relief, Dat(Second_Stage.relief_set), [&] { return rv.full_open < -pa; }},
      {Check_Kind::Value, "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...",
       Second_Stage_Page, Stage_Regulator, Dat(Second_Stage.set_pressure),
       [&] { return s2.set_pressure > s1.set_pressure; }},
      {Check_Kind::Value, "Unacceptable Minimum Downstream Flow Value...", Outlet_Page, -1, Dat(Min_Flow),
       [&] { return Bad_Min_Flow(); }},
  };
  if (int rc = Checks(rows)) return rc;
  return 0;
}

// The station flow at which the first regulator, holding its set pressure, feeds just what the
// wide-open second stage and relief valves 2 need.
int Runner::Downstream_Balance(Downstream_State& d) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Station_Relief& rv = s2.relief;
  const float pmax = st_.p_max, pstk = s2.stack_out;
  const double qmin = st_.outlet.q_min;
  d.n = rv.count;
  const int n = d.n;
  Relief_Point& pt = d.pt;
  d.pc = s1.set_pressure;
  // These are references into d, and the search writes through them and through pt on every trial.
  // What the last trial leaves is the state that the relief, outlet, velocity and result steps go
  // on with, so no trial may work on copies.
  float &pr1 = d.pr1, &pc = d.pc, &reg2_in = d.reg2_in, &ps2 = d.ps2, &pi1 = d.pi1;
  int stop = 0;
  Balance_Watch watch;
  // A trial flow is walked from both ends: down from the maximum inlet to the first regulator's
  // outlet, and up from the stack to the same point. Over means the flow is too large, Within that
  // more can pass. Each overshoot hands the watch the page of the part that stopped it, for
  // No_Balance to draw on.
  const Scan_Result res = Search(
      Balance_Search(qmin),
      [&](double f) {
        pt.f = f;
        // What the demand does not take leaves through the relief valves in equal shares. A flow
        // of 50000 with a demand of 20000 and two valves gives 15000 each. The floor of 0 covers
        // trial flows below the demand, which would otherwise give a negative relief flow.
        pt.q = std::max(0.0, (f - qmin) / n);
        if (!Main_Down(s1.supply, f, pmax, pr1) || pr1 < pstk)
          return watch.Over(f, Section_Page(First_Stage.supply_list));
        // The result is what the regulator could deliver at this flow with its controlling factor.
        // If that is below the set pressure it cannot hold its set, and the flow is too large; if
        // above, it throttles down to the set. With a set of 60, 55 is an overshoot and 85 becomes
        // 60.
        float own = 0;
        const int rc = Reg_Out(s1.reg_row, s1.reg_factor, f, pr1, own);
        if (rc != 1 && rc != 2) return watch.Over(f, Regulator_Page(0, Insufficient_Text[0]));
        pc = own;
        if (pc < pstk || pc < s1.set_pressure) return watch.Over(f, Regulator_Page(0, Insufficient_Text[0]));
        if (pc > s1.set_pressure) pc = s1.set_pressure;
        // From here each pressure is one the flow requires, worked out against the flow direction.
        // None may exceed pc, the highest the first regulator supplies, and testing part by part
        // lets the refusal name the part where the pressure ran out.
        if (!Relief_Chain(s2, pt) || pt.stack_in > pc || pt.rv_in > pc) return watch.Over(f, Relief_Page(1));
        if (pt.main_in > pc) return watch.Over(f, Section_Page(Second_Stage.intermediate_list));
        // The failed regulator stands wide open, so its wide-open factor is used and the inlet is
        // solved from the outlet, the reverse of the first regulator's step.
        if (!Reg_P1(s2.reg_row, s2.reg_wide_open, f, reg2_in, pt.main_in) || reg2_in > pc)
          return watch.Over(f, Regulator_Page(1, Regulator_Error_Text[1]));
        if (!Main_Up(s2.supply, f, ps2, reg2_in) || ps2 > pc)
          return watch.Over(f, Section_Page(Second_Stage.supply_list));
        // pi1 is the pressure needed at the first regulator's outlet, and it is compared with the
        // pc held there. With pc at 60, a pi1 of 62 means too much flow and 55 means more can
        // pass.
        if (!Main_Up(s1.inter, f, pi1, ps2)) return watch.Over(f, Section_Page(First_Stage.intermediate_list));
        if (std::fabs(pc - pi1) < Tol_Pressure) return Trial::Met;
        return pi1 > pc ? watch.Over(f, Section_Page(First_Stage.intermediate_list), true) : watch.Within();
      },
      stop);
  if (res.end != Scan_End::Converged) return No_Balance(watch, Demand_Page(Demand_Over_First_Stage), 1);
  return 0;
}

// Relief valve 2 at the balance flow and the capacity of all of them.
int Runner::Downstream_Relief(Downstream_State& d) {
  const double qmin = st_.outlet.q_min;
  const int n = d.n;
  Relief_Point& pt = d.pt;
  // The main run carries the relief flow of all valves plus the demand: 15000 from each of two
  // valves and 20000 make 50000 again.
  return Relief_At_Balance(1, pt.q * n + qmin, st_.maop_inter2, pt, d.status, d.relief_cap);
}

// The outlet piping at the demand from the second stage's tee.
int Runner::Downstream_Outlet(Downstream_State& d) {
  const Outlet_Piping& o = st_.outlet;
  const double qmin = o.q_min;
  // Only the demand goes beyond the relief tee, so the outlet is walked at qmin and not at the
  // station flow.
  if (!Main_Down(o.pipe, qmin, d.pt.tee, d.delivery)) return Say(Piping_Error("Outlet"), Case_Piping);
  return 0;
}

// Each pipe is taken at its outlet-end pressure, the lowest along it, where the gas moves fastest.
// The first three carry the whole station flow, the stack the flow of one valve and the outlet the
// demand alone.
void Runner::Downstream_Velocities(Downstream_State& d) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Outlet_Piping& o = st_.outlet;
  const float pstk = s2.stack_out;
  const double qmin = o.q_min;
  const Relief_Point& pt = d.pt;
  d.v_s1 = Velocity(pt.f, Main_D(s1.supply), d.pr1, t_);
  d.v_i1 = Velocity(pt.f, Main_D(s1.inter), d.ps2, t_);
  d.v_s2 = Velocity(pt.f, Main_D(s2.supply), d.reg2_in, t_);
  d.v_i2 = Inter_Velocity(s2, pt.f, pt);
  d.v_stack = Velocity(pt.q, Main_D(s2.stack), pstk, t_);
  d.v_o = Velocity(qmin, Main_D(o.pipe), d.delivery, t_);
}

// The state the case reached, judged before anything of it is shown.
int Runner::Downstream_Judge(const Downstream_State& d) {
  const Station_Stage& s2 = st_.stage[1];
  const float pmax = st_.p_max, pstk = s2.stack_out;
  const double qmin = st_.outlet.q_min;
  const Relief_Point& pt = d.pt;
  Station_Reach reach;
  reach.linked = true;
  Controlled_Stage(reach.stage[0], pmax, d.pr1, d.pc, d.ps2, pt.f, d.v_s1, d.v_i1);
  Failed_Stage(reach.stage[1], d.ps2, d.reg2_in, pt, pstk, qmin, d.n, d.v_s2, d.v_i2, d.v_stack);
  // The tee stands for both the inlet and the middle pressure, since this case walks no extra pipe
  // between the tee and the outlet list.
  reach.outlet = {true, pt.tee, pt.tee, d.delivery, qmin, d.v_o};
  return Judge(reach, Failed_Texts(Demand_Over_First_Stage, 1, d.status.popping));
}

// Runs only after the judging has passed, so a refused state writes none of these boxes.
void Runner::Show_Downstream(const Downstream_State& d) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const float pmax = st_.p_max, pstk = s2.stack_out;
  const double qmin = st_.outlet.q_min;
  const Relief_Point& pt = d.pt;
  const Relief_Status& status = d.status;
  const double relief_cap = d.relief_cap;
  const float pr1 = d.pr1, pc = d.pc, reg2_in = d.reg2_in, ps2 = d.ps2, delivery = d.delivery;
  const float v_s1 = d.v_s1, v_i1 = d.v_i1, v_s2 = d.v_s2, v_i2 = d.v_i2, v_stack = d.v_stack, v_o = d.v_o;
  P(First_Stage.supply_inlet, pmax, Max_Inlet_Pressure);
  Stage_Run(First_Stage, pr1, pt.f, -1, pc, ps2, v_s1, v_i1, 0);
  // The first regulator controls, so its relief valves stay closed and the stack pressure appears
  // as typed.
  Closed_Stage(First_Stage, s1.stack_out_typed, 0);
  // The whole station flow beside what all the second relief valves carry together.
  Relief_Capacity(First_Stage, pt.f, relief_cap);
  Typed_Compliance(First_Stage.supply_compliance, Max_Inlet_Pressure, Max_Inlet_Pressure);
  Compliance(First_Stage.intermediate_compliance, pc, 0, First_Stage.set_pressure, true);
  // Keep this after the first stage's rows, whose intermediate outlet box it copies; the outlet
  // inlet below depends on the second stage's rows in the same way.
  Copy(Second_Stage.supply_inlet, First_Stage.inter_outlet);
  Stage_Run(Second_Stage, reg2_in, pt.f, First_Stage.supply_flow, pt.main_in, pt.tee, v_s2, v_i2, 1);
  Open_Stage(Second_Stage, pt, status, pstk, v_stack);
  Compliance(Second_Stage.supply_compliance, ps2, 0, First_Stage.set_pressure, true);
  Compliance(Second_Stage.intermediate_compliance, pt.main_in, 1, Second_Stage.set_pressure, true);
  Copy(Outlet_Inlet, Second_Stage.inter_outlet);
  P(Outlet_Outlet, delivery, Second_Stage.set_pressure);
  Q(Outlet_Flow, qmin);
  V(Outlet_Velocity, v_o, 1);
  // While the valves pop, this is their full-open pressure, put into pt by Downstream_Relief.
  Compliance(Outlet_Compliance, pt.rv_in, 1, Second_Stage.set_pressure, true);
}

}  // namespace kx::two_stage
