// The two-stage station's normal cases: both regulators controlling, at the demand and at the
// station's maximum capacity.

#include <algorithm>

#include "stations/engine/two_stage_runner.h"

namespace kx::two_stage {

// ---- both regulators controlling --------------------------------------------------------------

Chain_End Runner::Forward_Chain(double q, bool station_test, bool through_outlet, Forward& w, const char*& piping) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  auto pipe_failed = [&](const char* words) {
    piping = words;
    return station_test ? Chain_End::Fails : Chain_End::Piping;
  };
  // A regulator delivers its set pressure when its own outlet at q lies strictly above it; else
  // the lower pressure goes on (and the station test fails).
  auto regulator = [&](const Station_Stage& s, float p_in, float& p_out, int flag, Chain_End unsolved,
                       Chain_End short_of) {
    float own = 0;
    const int rc = Reg_Out(s.reg_row, s.reg_factor, q, p_in, own);
    if (rc != 1 && rc != 2) return station_test ? Chain_End::Fails : rc == Reg_Over_Capacity ? short_of : unsolved;
    if (own > s.set_pressure) {
      p_out = s.set_pressure;
    } else {
      if (station_test) return Chain_End::Fails;
      p_out = own;
      w.flag = flag;
    }
    return Chain_End::Ok;
  };
  if (!Main_Down(s1.supply, q, st_.p_min, w.s1_out)) return pipe_failed("First Stage Supply");
  if (station_test && w.s1_out < s1.set_pressure) return Chain_End::Fails;
  if (Chain_End e = regulator(s1, w.s1_out, w.reg1_out, 1, Chain_End::Reg1, Chain_End::Reg1_Short);
      e != Chain_End::Ok)
    return e;
  if (!Main_Down(s1.inter, q, w.reg1_out, w.i1_out)) return pipe_failed("First Stage Intermediate");
  if (station_test && w.i1_out < s2.set_pressure) return Chain_End::Fails;
  if (!Main_Down(s2.supply, q, w.i1_out, w.s2_out)) return pipe_failed("Second Stage Supply");
  if (station_test && w.s2_out < s2.set_pressure) return Chain_End::Fails;
  if (Chain_End e = regulator(s2, w.s2_out, w.reg2_out, 2, Chain_End::Reg2, Chain_End::Reg2_Short);
      e != Chain_End::Ok)
    return e;
  if (!through_outlet) return Chain_End::Ok;
  if (!Main_Down(s2.inter, q, w.reg2_out, w.i2_out)) return pipe_failed("Second Stage Intermediate");
  if (!Main_Down(st_.outlet.pipe, q, w.i2_out, w.out)) return pipe_failed("Outlet");
  return Chain_End::Ok;
}

// The normal cases in their steps: the input checks, for the maximum capacity its search, the
// forward chain of both stages and the outlet at the flow, the state reached, then the results.
int Runner::Normal(bool max) {
  if (int rc = Normal_Checks()) return rc;
  Normal_State n;
  n.q = n.shown_q = st_.outlet.q_max;
  n.texts = Texts_Of("", Insufficient_Text[0], Insufficient_Text[1]);
  n.texts.demand = {"Unacceptable Maximum Downstream Flow Value...", Outlet_Page, -1, Dat(Max_Flow)};
  if (max) {
    if (int rc = Normal_Capacity(n)) return rc;
  }
  if (int rc = Normal_Chain(n)) return rc;
  if (int rc = Normal_Judge(n)) return rc;
  Show_Normal(n, max);
  return Case_Done;
}

int Runner::Normal_Checks() {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const float pa = patm_;
  // One table serves both normal cases: they check the same inputs in the same order.
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Average Temperature...", First_Stage_Page, Stage_Supply, Dat(Temperature),
       [&] { return Bad_Temperature(t_); }},
      {Check_Kind::Value, "Unacceptable Upstream Regulator Size/Type Value...", First_Stage_Page, Stage_Regulator,
       Dat_Lst(First_Stage.regulator), [&] { return s1.reg_row == 0; }},
      Section_Row(First_Stage.supply_list),
      {Check_Kind::Value, "Unacceptable Efficiency Value...", First_Stage_Page, Stage_Supply, Dat(Supply_Efficiency),
       [&] { return !s1.supply.Empty() && Bad_Efficiency(s1.supply.e); }},
      Section_Row(First_Stage.intermediate_list),
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", First_Stage_Page, Stage_Intermediate,
       Dat(First_Stage.intermediate_efficiency), [&] { return Bad_Efficiency(s1.inter.e); }},
      {Check_Kind::Value, "Unacceptable Inlet Pressure Value...", First_Stage_Page, Stage_Supply,
       Dat(Min_Inlet_Pressure), [&] { return st_.p_min < -pa; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", First_Stage_Page, Stage_Regulator,
       Dat(First_Stage.wide_open), [&] { return !(s1.reg_factor > 0); }},
      {Check_Kind::Value, "Unacceptable First Stage Regulator Set Pressure Value...", First_Stage_Page, Stage_Regulator,
       Dat(First_Stage.set_pressure), [&] { return !Drives_Flow(s1.set_pressure); }},
      {Check_Kind::Value, "First Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", First_Stage_Page,
       Stage_Regulator, Dat(First_Stage.set_pressure), [&] { return s1.set_pressure > st_.p_min; }},
      {Check_Kind::Gas},
      {Check_Kind::Value, "Unacceptable Atmospheric Pressure Value...", First_Stage_Page, Stage_Supply, Dat(Elevation),
       [&] { return !Atmosphere_Acceptable(pa, gas_.Patm_Method); }},
      {Check_Kind::Value, "Unacceptable Downstream Regulator Size/Type Value...", Second_Stage_Page, Stage_Regulator,
       Dat_Lst(Second_Stage.regulator), [&] { return s2.reg_row == 0; }},
      Section_Row(Second_Stage.supply_list),
      Section_Row(Second_Stage.intermediate_list),
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", Second_Stage_Page, Stage_Intermediate,
       Dat(Second_Stage.intermediate_efficiency), [&] { return Bad_Efficiency(s2.inter.e); }},
      Section_Row(Outlet_List),
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Factor...", Second_Stage_Page, Stage_Regulator,
       Dat_Lst(Second_Stage.regulator), [&] { return !(s2.reg_factor > 0); }},
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Set Pressure Value...", Second_Stage_Page,
       Stage_Regulator, Dat(Second_Stage.set_pressure), [&] { return !Drives_Flow(s2.set_pressure); }},
      {Check_Kind::Value, "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...",
       Second_Stage_Page, Stage_Regulator, Dat(Second_Stage.set_pressure),
       [&] { return s2.set_pressure > s1.set_pressure; }},
      {Check_Kind::Value, "Unacceptable Maximum Downstream Flow Value...", Outlet_Page, -1, Dat(Max_Flow),
       [&] { return Bad_Max_Flow(); }},
  };
  if (int rc = Checks(rows)) return rc;
  return 0;
}

// The maximum capacity: the largest flow at which both regulators still receive and could
// deliver more than their set pressures.
int Runner::Normal_Capacity(Normal_State& n) {
  const char*& piping = n.piping;
  double& q = n.shown_q;
  const Reach_Texts& texts = n.texts;
  bool any_failed = false;
  // The sections downstream of regulator 2 must hold too: the whole station's state at the
  // flow is one gas can be in.
  auto carries = [&](double f) {
    Forward trial;
    return Forward_Chain(f, true, true, trial, piping) == Chain_End::Ok &&
           Possible(Normal_Reach(f, trial), texts, true);
  };
  // The capacity's box: the flow unit of the downstream flows, the decimals of its sentence.
  const Capacity_Box box{in_.Factor("QUS", Min_Flow), in_.Unit(Min_Flow), in_.Decimals(First_Stage.regulator_capacity)};
  const Search_Outcome found =
      Stepped_Search(Capacity_Search(), std::function<bool(double)>([&](double f) {
                       const bool holds = carries(f);
                       any_failed = any_failed || !holds;
                       return holds;
                     }));
  if (found.end == Search_Outcome::End::Pass_Limit) return Say(Flow_Error, Case_Refused);
  // A station that holds at every flow tried stands at the top of the bracket; one that holds
  // at none is shown at zero flow. The capacity as it is shown: the largest flow its box
  // shows that the station carries typed as its flow; the station itself is walked at the flow
  // the search found, the same in every flow unit.
  if (!any_failed) {
    n.q = Flow_Ceiling;
    q = Capacity_As_Shown(Flow_Ceiling, box.factor, box.decimals);
  } else if (found.end == Search_Outcome::End::None_Passed) {
    n.q = q = 0;
  } else {
    n.q = found.flow;
    q = Capacity_Shown(found.flow, box, carries);
    // One its box cannot show above 0 is no capacity of 0: the station says which unit
    // cannot show it.
    if (q == 0) {
      Stop_Refused(Capacity_Too_Small(box).c_str(), Control_Ref{Role::UNIT_LST, Min_Flow}, 3, -1);
      cx_.refusal.box_too_small = true;
      return Case_Refused;
    }
    if (q < 0) return Say(Flow_Error, Case_Refused);
  }
  if (!(q > 0)) {
    // No flow passes: no capacity, which is no result. What stops the least flow says why:
    // a section that cannot carry it, a state no gas can be in, or the regulator that
    // cannot hold its set pressure.
    Forward least;
    const Chain_End e = Forward_Chain(Tol_Flow, false, true, least, piping);
    if (e == Chain_End::Piping) return Say(Piping_Error(piping), Case_Piping);
    if (e == Chain_End::Ok && least.flag == 0) {
      if (int rc = Judge(Normal_Reach(Tol_Flow, least), texts)) return rc;
    }
    const bool first = e == Chain_End::Reg1 || e == Chain_End::Reg1_Short || least.flag == 1;
    const Refusal_Page& page = texts.regulator[first ? 0 : 1];
    return Stop_Refused(page.message.c_str(), page.focus, page.outer, page.inner);
  }
  return 0;
}

// Both stages and the outlet at the flow, forward from the inlet.
int Runner::Normal_Chain(Normal_State& n) {
  Forward& w = n.w;
  const char*& piping = n.piping;
  const double q = n.q;
  const Reach_Texts& texts = n.texts;
  switch (const Chain_End e = Forward_Chain(q, false, true, w, piping)) {
    case Chain_End::Reg1: return Say("Error Calculating First Stage Regulator Values...", Case_Regulator);
    case Chain_End::Reg2: return Say("Error Calculating Second Stage Regulator Values...", Case_Regulator);
    case Chain_End::Reg1_Short:
    case Chain_End::Reg2_Short: {
      // A regulator asked for more than it can pass holds no pressure at all.
      const Refusal_Page& page = texts.regulator[e == Chain_End::Reg1_Short ? 0 : 1];
      return Stop_Refused(page.message.c_str(), page.focus, page.outer, page.inner);
    }
    case Chain_End::Piping: return Say(Piping_Error(piping), Case_Piping);
    default: break;
  }
  return 0;
}

// The state the case reached, judged before anything of it is shown, with its velocities.
int Runner::Normal_Judge(Normal_State& n) {
  const Station_Reach reach = Normal_Reach(n.q, n.w);
  if (int rc = Judge(reach, n.texts)) return rc;
  n.v_s1 = reach.stage[0].v_supply;
  n.v_i1 = reach.stage[0].v_inter;
  n.v_s2 = reach.stage[1].v_supply;
  n.v_i2 = reach.stage[1].v_inter;
  n.v_o = reach.outlet.v;
  return 0;
}

void Runner::Show_Normal(const Normal_State& n, bool max) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Outlet_Piping& o = st_.outlet;
  const Forward& w = n.w;
  const double q = n.shown_q;
  const float v_s1 = n.v_s1, v_i1 = n.v_i1, v_s2 = n.v_s2, v_i2 = n.v_i2, v_o = n.v_o;
  P(First_Stage.supply_inlet, st_.p_min, Max_Inlet_Pressure);
  Stage_Run(First_Stage, w.s1_out, q, -1, w.reg1_out, w.i1_out, v_s1, v_i1, 0);
  Closed_Stage(First_Stage, s1.stack_out_typed, 0);
  if (max) {
    // The most flow required against the capacity as found, not the digits its box cuts it to.
    Q(First_Stage.regulator_capacity, q,
      static_cast<float>(o.q_max) > static_cast<float>(std::max(n.q, q)) ? Result_Color::Red : Result_Color::Normal);
    Q(First_Stage.relief_capacity, o.q_max);
  } else {
    static const char* const sentence[] = {
        "Sufficient Capacity - Both Regulators Can Maintain Thier Set Outlet Pressure At The Maximum Flow Rate",
        "*** Insufficient Capacity - The Upstream Regulator Cannot Maintain Its Set Outlet Pressure",
        "*** Insufficient Capacity - The Downstream Regulator Cannot Maintain Its Set Outlet Pressure"};
    out_.Show({Role::LBL, First_Stage.regulator_capacity}, sentence[w.flag],
              w.flag != 0 ? Result_Color::Red : Result_Color::Normal);
  }
  // Each MAOP against the pressure calculated, in its own unit: the value, not the digits its box
  // shows (a pressure in bar to two decimals moved the % of MAOP in its third digit).
  Typed_Compliance(First_Stage.supply_compliance, Min_Inlet_Pressure, Max_Inlet_Pressure);
  Compliance(First_Stage.intermediate_compliance, w.reg1_out, 0, First_Stage.set_pressure, true);
  Copy(Second_Stage.supply_inlet, First_Stage.inter_outlet);
  Stage_Run(Second_Stage, w.s2_out, q, First_Stage.supply_flow, w.reg2_out, w.i2_out, v_s2, v_i2, 0);
  Closed_Stage(Second_Stage, s2.stack_out_typed, 0);
  Compliance(Second_Stage.supply_compliance, w.i1_out, 0, First_Stage.set_pressure, true);
  Compliance(Second_Stage.intermediate_compliance, w.reg2_out, 0, Second_Stage.set_pressure, true);
  Copy(Outlet_Inlet, Second_Stage.inter_outlet);
  P(Outlet_Outlet, w.out, Second_Stage.set_pressure);
  Q(Outlet_Flow, q);
  V(Outlet_Velocity, v_o, 0);
  Compliance(Outlet_Compliance, w.i2_out, 0, Second_Stage.set_pressure, true);
}

}  // namespace kx::two_stage
