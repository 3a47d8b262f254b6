// The two-stage station's failed upstream case: the first regulator failed, the second
// controlling.

#include "stations/engine/two_stage_runner.h"

namespace kx::two_stage {

// ---- the first regulator failed, the second controlling -----------------------------------------

// The failed upstream case in its steps: the input checks, the check of regulator 1's data, the
// balance search, relief valve 1 at the balance flow, its capacity, the second stage and the
// outlet at the demand, the velocities, then the results.
int Runner::Upstream() {
  // A nonzero answer from a step ends the case at once and goes to the caller, so the result
  // fields are written only after the balance, both stages and the judgement have all answered 0.
  if (int rc = Upstream_Checks()) return rc;
  if (int rc = Upstream_Regulator_Check()) return rc;
  // One state carries the numbers from step to step, which fixes their order: the balance leaves
  // the relief point and regulator 1's inlet, the second stage starts from that point's tee
  // pressure, and the velocities need the pressures of both.
  Upstream_State u;
  if (int rc = Upstream_Balance(u)) return rc;
  if (int rc = Upstream_Relief(u)) return rc;
  if (int rc = Upstream_Second_Stage(u)) return rc;
  Upstream_Velocities(u);
  if (int rc = Upstream_Judge(u)) return rc;
  Show_Upstream(u);
  return Case_Done;
}

// The tests are lambdas that capture this function's locals by reference, so the table has to be
// used up by Checks before the function returns.
int Runner::Upstream_Checks() {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Station_Relief& rv = s1.relief;
  const float pmax = st_.p_max, pa = patm_;
  // Pressures are gauge values, so a limit of -pa stands for absolute zero: with pa at 14.7 a
  // stack outlet of -14.7 passes and -15 is refused. Factors are tested as !(x > 0), which refuses
  // zero, negative and not-a-number alike. Regulator 1 is checked by its wide-open factor because
  // it has failed, regulator 2 by its controlling one. An empty supply section needs no
  // efficiency, and a second-stage set pressure equal to the inlet pressure passes.
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Average Temperature...", First_Stage_Page, Stage_Supply, Dat(Temperature),
       [&] { return Bad_Temperature(t_); }},
      {Check_Kind::Value, "Unacceptable Upstream Regulator Size/Type Value...", First_Stage_Page, Stage_Regulator,
       Dat_Lst(First_Stage.regulator), [&] { return s1.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable Relief Size/Type Value...", First_Stage_Page, Stage_Relief,
       Dat_Lst(First_Stage.relief), [&] { return rv.row == 0; }},
      {Check_Kind::Value, "Unacceptable First Stage Stack Outlet Pressure Value...", First_Stage_Page, Stage_Stack,
       Dat(First_Stage.stack_pressure), [&] { return s1.stack_out < -pa; }},
      Section_Row(First_Stage.supply_list),
      {Check_Kind::Value, "Unacceptable Efficiency Value...", First_Stage_Page, Stage_Supply, Dat(Supply_Efficiency),
       [&] { return !s1.supply.Empty() && Bad_Efficiency(s1.supply.e); }},
      Section_Row(First_Stage.intermediate_list),
      Section_Row(First_Stage.stack_list),
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", First_Stage_Page, Stage_Intermediate,
       Dat(First_Stage.intermediate_efficiency), [&] { return Bad_Efficiency(s1.inter.e); }},
      {Check_Kind::Value, "Unacceptable Stack Efficiency Value...", First_Stage_Page, Stage_Stack,
       Dat(Stack_Efficiency), [&] { return Bad_Efficiency(s1.stack.e); }},
      {Check_Kind::Value, "Unacceptable Inlet Pressure Value...", First_Stage_Page, Stage_Supply,
       Dat(Max_Inlet_Pressure), [&] { return pmax < -pa; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", First_Stage_Page, Stage_Regulator,
       Dat(First_Stage.wide_open), [&] { return !(s1.reg_wide_open > 0); }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Valve Set Pressure + Minimum Build-Up Pressure Value...",
       First_Stage_Page, Stage_Relief, Dat(First_Stage.relief_set), [&] { return rv.full_open < -pa; }},
      {Check_Kind::Gas},
      {Check_Kind::Value, "Unacceptable Atmospheric Pressure Value...", First_Stage_Page, Stage_Supply, Dat(Elevation),
       [&] { return !Atmosphere_Acceptable(pa, gas_.Patm_Method); }},
      {Check_Kind::Value, "Unacceptable Downstream Regulator Size/Type Value...", Second_Stage_Page, Stage_Regulator,
       Dat_Lst(Second_Stage.regulator), [&] { return s2.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Valve Count...", First_Stage_Page, Stage_Relief,
       Dat_Lst(First_Stage.valves), [&] { return rv.count < 1; }},
      Section_Row(Second_Stage.supply_list),
      Section_Row(Second_Stage.intermediate_list),
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", Second_Stage_Page, Stage_Intermediate,
       Dat(Second_Stage.intermediate_efficiency), [&] { return Bad_Efficiency(s2.inter.e); }},
      Section_Row(Outlet_List),
      // The second regulator controls: its controlling factor is the one it is solved with.
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Factor...", Second_Stage_Page, Stage_Regulator,
       Dat_Lst(Second_Stage.regulator), [&] { return !(s2.reg_factor > 0); }},
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Set Pressure Value...", Second_Stage_Page,
       Stage_Regulator, Dat(Second_Stage.set_pressure), [&] { return !Drives_Flow(s2.set_pressure); }},
      {Check_Kind::Value, "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...",
       Second_Stage_Page, Stage_Regulator, Dat(Second_Stage.set_pressure), [&] { return s2.set_pressure > pmax; }},
      {Check_Kind::Value, "Unacceptable Minimum Downstream Flow Value...", Outlet_Page, -1, Dat(Min_Flow),
       [&] { return Bad_Min_Flow(); }},
  };
  if (int rc = Checks(rows)) return rc;
  return 0;
}

// The failed regulator must be one its equation can solve between the inlet and the relief
// valve's full-open pressure.
int Runner::Upstream_Regulator_Check() {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Relief& rv = s1.relief;
  const float pmax = st_.p_max, pa = patm_;
  // The solver takes absolute pressures: an inlet of 100 with pa at 14.7 goes in as 114.7, a
  // full-open pressure of 60 as 74.7.
  float cg = s1.reg_wide_open, p1 = pmax + pa, p2 = rv.full_open + pa;
  double q = 0;
  int mode = 0;
  // Just the return code counts here; the flow and the mode are not read afterwards. Codes 1 and 2
  // are the solved ones, as for regulator 2 in Upstream_Second_Stage.
  const int rc = cx_.solvers.Reg_Capacity("Q", s1.reg_row, cg, q, p1, p2, pa, pb_, tb_, sg_, t_, k_, mode);
  if (rc != 1 && rc != 2) return Say("Error Calculating First Stage Regulator Values...", Case_Regulator);
  return 0;
}

// The flow through the failed first regulator at which the supply needs just the maximum
// inlet pressure, relief valves 1 carrying all beyond the second stage's demand.
int Runner::Upstream_Balance(Upstream_State& u) {
  // The unknown is f, the whole flow through the failed regulator. Each trial works against the
  // flow, from the stack and relief valve back through the regulator to the supply inlet, and
  // compares the pressure needed there with the maximum inlet pressure.
  const Station_Stage& s1 = st_.stage[0];
  const Station_Relief& rv = s1.relief;
  const float pmax = st_.p_max;
  const double qmin = st_.outlet.q_min;
  // Upstream_Checks has already refused a count below 1, so the division by n in each trial cannot
  // be by zero.
  u.n = rv.count;
  const int n = u.n;
  // The point and reg_in refer into u, so every trial overwrites them and the later steps read
  // what the last trial left there.
  Relief_Point& pt = u.pt;
  float& reg_in = u.reg_in;
  float required = 0;
  int stop = 0;
  Balance_Watch watch;
  const Scan_Result res = Search(
      Balance_Search(qmin),
      [&](double f) {
        pt.f = f;
        // The valves share equally what the demand does not take: f 5000 with a demand of 2000 and
        // two valves gives 1500 each. A trial below the demand would give a negative flow, hence
        // the floor at 0.
        pt.q = std::max(0.0, (f - qmin) / n);
        // No point of the station can stand above its own inlet, so a stack or relief valve inlet
        // over pmax already means too much flow, and the regulator and supply need not be solved.
        if (!Relief_Chain(s1, pt) || pt.stack_in > pmax || pt.rv_in > pmax) return watch.Over(f, Relief_Page(0));
        // Regulator 1 is solved backwards, from the intermediate piping's inlet pressure to the
        // inlet pressure it needs to pass f wide open.
        if (!Reg_P1(s1.reg_row, s1.reg_wide_open, f, reg_in, pt.main_in) || reg_in > pmax)
          return watch.Over(f, Regulator_Page(0, Regulator_Error_Text[0]));
        if (!Main_Up(s1.supply, f, required, reg_in)) return watch.Over(f, Section_Page(First_Stage.supply_list));
        // With a maximum of 100, a required 98 outside the tolerance means the regulator can pass
        // more, and a required 103 means f is too large and the supply piping is the section to
        // name.
        if (std::fabs(pmax - required) < Tol_Pressure) return Trial::Met;
        return required > pmax ? watch.Over(f, Section_Page(First_Stage.supply_list), true) : watch.Within();
      },
      stop);
  // Any other end leaves a point that belongs to no balance, so it is not used; the watch, which
  // was told of each trial's outcome, goes to No_Balance for the refusal.
  if (res.end != Scan_End::Converged) return No_Balance(watch, Demand_Page(Demand_Over_First_Stage), 0);
  return 0;
}

// Relief valve 1 at the balance flow and the capacity of all of them; a first stage that
// cannot feed the demand leaves the second nothing to work on.
int Runner::Upstream_Relief(Upstream_State& u) {
  const Station_Stage& s1 = st_.stage[0];
  const float pmax = st_.p_max;
  const double qmin = st_.outlet.q_min;
  const int n = u.n;
  Relief_Point& pt = u.pt;
  // The point found by the search is used as it stands, so this step must follow a converged
  // balance.
  if (int rc = Relief_At_Balance(0, pt.f, st_.maop_inter1, pt, u.status, u.relief_cap)) return rc;
  const Relief_Status& status = u.status;
  // The texts are kept in the state because Upstream_Judge later judges the whole station with the
  // same ones.
  u.texts = Failed_Texts(Demand_Over_First_Stage, 0, status.popping);
  const Reach_Texts& texts = u.texts;
  {
    // Only the first stage is known so far. Its three velocities go in as 0, since they are worked
    // out after the second stage.
    Station_Reach first;
    Failed_Stage(first.stage[0], pmax, u.reg_in, pt, s1.stack_out, qmin, n, 0, 0, 0);
    if (!Possible(first, texts)) return Judge(first, texts);
  }
  return 0;
}

// The second stage and the outlet at the demand; relief valve 2 stays closed.
int Runner::Upstream_Second_Stage(Upstream_State& u) {
  // From here the station is solved with the flow. The rate is the demand and not the balance
  // flow, because the surplus has left through relief valves 1.
  const Station_Stage& s2 = st_.stage[1];
  const Outlet_Piping& o = st_.outlet;
  const double qmin = o.q_min;
  const Relief_Point& pt = u.pt;
  float &reg2_in = u.reg2_in, &reg2_out = u.reg2_out, &inter2_out = u.inter2_out, &delivery = u.delivery;
  // The second supply starts at the tee of the first intermediate piping, at the pressure the
  // balance left there.
  if (!Main_Down(s2.supply, qmin, pt.tee, reg2_in)) return Say(Piping_Error("Second Stage Supply"), Case_Piping);
  float own = 0;
  const int rc2 = Reg_Out(s2.reg_row, s2.reg_factor, qmin, reg2_in, own);
  // Tested ahead of the accepted codes, so that a regulator too small for the demand ends on its
  // own page with its own message and not as a calculation error.
  if (rc2 == Reg_Over_Capacity) {
    // The second regulator cannot pass the demand at all: no pressure behind it.
    const Refusal_Page page = Regulator_Page(1, Regulator_Error_Text[1]);
    // The message goes on as a pointer into page, which is therefore a named local that outlives
    // the call.
    return Stop_Refused(page.message.c_str(), page.focus, page.outer, page.inner);
  }
  if (rc2 != 1 && rc2 != 2) return Say("Error Calculating Second Stage Regulator Values...", Case_Regulator);
  // The regulator holds its set pressure as long as it can give more: with a set pressure of 40,
  // an own outlet of 55 is held to 40, while 33 stays 33 because the regulator is then short of
  // pressure.
  reg2_out = own > s2.set_pressure ? s2.set_pressure : own;
  if (!Main_Down(s2.inter, qmin, reg2_out, inter2_out))
    return Say(Piping_Error("Second Stage Intermediate"), Case_Piping);
  if (!Main_Down(o.pipe, qmin, inter2_out, delivery)) return Say(Piping_Error("Outlet"), Case_Piping);
  return 0;
}

// Each velocity of a plain section is taken at the pressure of its downstream end, where the gas
// is thinnest and moves fastest. The pressures must therefore be solved first.
void Runner::Upstream_Velocities(Upstream_State& u) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Outlet_Piping& o = st_.outlet;
  const double qmin = o.q_min;
  const int n = u.n;
  const Relief_Point& pt = u.pt;
  u.v_s1 = Velocity(pt.f, Main_D(s1.supply), u.reg_in, t_);
  u.v_i1 = 0;
  // An empty first intermediate section has no diameters to work with and keeps the velocity 0.
  if (!s1.inter.Empty()) {
    const Component_Sums& m = s1.inter.sums;
    // The highest of three pipes counts: the main with the whole flow, the first branch with the
    // flow of all valves, the second with that of one valve. With f 5000 and two valves at 1500
    // these are 5000, 3000 and 1500.
    u.v_i1 = std::max({Velocity(pt.f, m.diameter, pt.rv_in, t_), Velocity(pt.q * n, m.branch1_dia, pt.rv_in, t_),
                       Velocity(pt.q, m.branch2_dia, pt.rv_in, t_)});
  }
  u.v_stack = Velocity(pt.q, Main_D(s1.stack), s1.stack_out, t_);
  u.v_s2 = Velocity(qmin, Main_D(s2.supply), u.reg2_in, t_);
  u.v_i2 = Velocity(qmin, Main_D(s2.inter), u.inter2_out, t_);
  u.v_o = Velocity(qmin, Main_D(o.pipe), u.delivery, t_);
}

// The state the case reached, judged before anything of it is shown.
int Runner::Upstream_Judge(const Upstream_State& u) {
  const Station_Stage& s1 = st_.stage[0];
  const float pmax = st_.p_max;
  const double qmin = st_.outlet.q_min;
  const Relief_Point& pt = u.pt;
  Station_Reach reach;
  // Both stages and the outlet are filled here, so the reach is marked as linked, which the
  // first-stage reach in Upstream_Relief is not.
  reach.linked = true;
  Failed_Stage(reach.stage[0], pmax, u.reg_in, pt, s1.stack_out, qmin, u.n, u.v_s1, u.v_i1, u.v_stack);
  Controlled_Stage(reach.stage[1], pt.tee, u.reg2_in, u.reg2_out, u.inter2_out, qmin, u.v_s2, u.v_i2);
  reach.outlet = {true, u.inter2_out, u.inter2_out, u.delivery, qmin, u.v_o};
  return Judge(reach, u.texts);
}

// This step only writes fields. Copy takes its second field as the source, so each source has to
// be written before the Copy that reads it.
void Runner::Show_Upstream(const Upstream_State& u) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const float pmax = st_.p_max;
  const double qmin = st_.outlet.q_min;
  const Relief_Point& pt = u.pt;
  const Relief_Status& status = u.status;
  const double relief_cap = u.relief_cap;
  const float reg_in = u.reg_in, reg2_in = u.reg2_in, reg2_out = u.reg2_out, inter2_out = u.inter2_out,
              delivery = u.delivery;
  const float v_s1 = u.v_s1, v_i1 = u.v_i1, v_stack = u.v_stack, v_s2 = u.v_s2, v_i2 = u.v_i2, v_o = u.v_o;
  P(First_Stage.supply_inlet, pmax, Max_Inlet_Pressure);
  Stage_Run(First_Stage, reg_in, pt.f, -1, pt.main_in, pt.tee, v_s1, v_i1, 1);
  Open_Stage(First_Stage, pt, status, s1.stack_out, v_stack);
  // The whole station flow beside what all the first relief valves carry together.
  Relief_Capacity(First_Stage, pt.f, relief_cap);
  Typed_Compliance(First_Stage.supply_compliance, Max_Inlet_Pressure, Max_Inlet_Pressure);
  Compliance(First_Stage.intermediate_compliance, pt.main_in, 1, First_Stage.set_pressure, true);
  Compliance(Second_Stage.supply_compliance, pt.rv_in, 1, First_Stage.set_pressure, true);
  Copy(Second_Stage.supply_inlet, First_Stage.inter_outlet);
  Stage_Run(Second_Stage, reg2_in, qmin, -1, reg2_out, inter2_out, v_s2, v_i2, 0);
  Copy(Second_Stage.relief_inlet, Second_Stage.inter_outlet);
  P(Second_Stage.relief_outlet, s2.stack_out, Second_Stage.relief_set);
  // Relief valve 2 stays closed: its flow is 0, and with no flow there is no loss, so the stack's
  // outlet pressure stands at the valve's outlet and at both ends of the stack.
  Q(Second_Stage.relief_flow, 0);
  Text(Second_Stage.relief_status, Closed_Relief_Text);
  Copy(Second_Stage.stack_inlet, Second_Stage.relief_outlet);
  Copy(Second_Stage.stack_outlet, Second_Stage.stack_inlet);
  Copy(Second_Stage.stack_flow, Second_Stage.relief_flow);
  V(Second_Stage.stack_velocity, 0, 0);
  // The intermediate piping is held against its limit at its inlet, right behind regulator 2,
  // where its pressure is highest; the outlet piping below likewise at its own inlet.
  Compliance(Second_Stage.intermediate_compliance, reg2_out, 0, Second_Stage.set_pressure, true);
  Copy(Outlet_Inlet, Second_Stage.inter_outlet);
  P(Outlet_Outlet, delivery, Second_Stage.set_pressure);
  Q(Outlet_Flow, qmin);
  V(Outlet_Velocity, v_o, 0);
  Compliance(Outlet_Compliance, inter2_out, 0, Second_Stage.set_pressure, true);
}

}  // namespace kx::two_stage
