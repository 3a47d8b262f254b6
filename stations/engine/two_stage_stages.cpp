// The two-stage station's failed stages: the first and the second stage with its regulator
// failed wide open and its relief valves carrying the rest, each in its steps.

#include "stations/engine/two_stage_runner.h"

namespace kx::two_stage {

// ---- the first stage with its regulator failed ------------------------------------------------

// The first stage with its regulator failed, in its steps: the checks, the search for the stage
// flow, the relief valves at the balance with their capacity, the failed regulator's capacity,
// the velocities, the judged state, the results and the hand-over to the second stage.
int Runner::Stage_1(Fail_Chain& c) {
  if (int rc = Stage_1_Checks(c)) return rc;
  Stage_State g;
  if (int rc = Stage_1_Balance(c, g)) return rc;
  if (int rc = Relief_At_Balance(0, g.pt.f, st_.maop_inter1, g.pt, g.status, g.relief_cap)) return rc;
  if (int rc = Stage_1_Regulator_Capacity(g)) return rc;
  Stage_Velocities(0, g);
  if (int rc = Stage_1_Judge(c, g)) return rc;
  Show_Stage_1(g);
  Stage_1_Hand_Over(c, g);
  return Case_Done;
}

int Runner::Stage_1_Checks(const Fail_Chain& c) {
  const Station_Stage& s = st_.stage[0];
  const Station_Relief& rv = s.relief;
  const double down = st_.outlet.q_min + c.Added_Flow;
  const float pmax = st_.p_max, pa = patm_;
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Average Temperature...", First_Stage_Page, Stage_Supply, Dat(Temperature),
       [&] { return Bad_Temperature(t_); }},
      {Check_Kind::Value, "Unacceptable Regulator Size/Type Value...", First_Stage_Page, Stage_Regulator,
       Dat_Lst(First_Stage.regulator), [&] { return s.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable Relief Size/Type Value...", First_Stage_Page, Stage_Relief,
       Dat_Lst(First_Stage.relief), [&] { return rv.row == 0; }},
      {Check_Kind::Value, "Unacceptable First Stage Stack Outlet Pressure Value...", First_Stage_Page, Stage_Stack,
       Dat(First_Stage.stack_pressure), [&] { return s.stack_out < -pa; }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Valve Count...", First_Stage_Page, Stage_Relief,
       Dat_Lst(First_Stage.valves), [&] { return rv.count < 1; }},
      {Check_Kind::Section, "Unacceptable Supply Efficiency Value...", First_Stage_Page, Stage_Supply,
       Dat(Supply_Efficiency), [&] { return Bad_Efficiency(s.supply.e); }, &s.supply, First_Stage.supply_list,
       "First Stage Supply"},
      Section_Row(First_Stage.intermediate_list),
      Section_Row(First_Stage.stack_list),
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", First_Stage_Page, Stage_Intermediate,
       Dat(First_Stage.intermediate_efficiency), [&] { return Bad_Efficiency(s.inter.e); }},
      {Check_Kind::Value, "Unacceptable Stack Efficiency Value...", First_Stage_Page, Stage_Stack,
       Dat(Stack_Efficiency), [&] { return Bad_Efficiency(s.stack.e); }},
      {Check_Kind::Value, "Unacceptable Inlet Pressure Value...", First_Stage_Page, Stage_Supply,
       Dat(Max_Inlet_Pressure), [&] { return pmax < -pa; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", First_Stage_Page, Stage_Regulator,
       Dat(First_Stage.wide_open), [&] { return !(s.reg_wide_open > 0); }},
      {Check_Kind::Value, "Unacceptable Minimum Downstream Flow Value...", Outlet_Page, -1, Dat(Min_Flow),
       [&] { return down < 0 || Bad_Min_Flow(); }},
      {Check_Kind::Value, "Unacceptable Intermediate MAOP Value...", Compliance_Page, -1,
       Dat(First_Stage.intermediate_compliance.maop), [&] { return st_.maop_inter1 < 0; }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Factor...", First_Stage_Page, Stage_Relief,
       Dat(First_Stage.sizing), [&] { return !(rv.factor > 0); }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Set Pressure + Minimum Build-Up Pressure Value...",
       First_Stage_Page, Stage_Relief, Dat(First_Stage.relief_set), [&] { return rv.full_open < -pa; }},
      {Check_Kind::Value,
       "The First Stage Relief Set Pressure  + Minimum Build-Up Pressure Is Less Than The Stack Outlet Pressure "
       "Value...",
       First_Stage_Page, Stage_Relief, Dat(First_Stage.relief_set), [&] { return rv.full_open < s.stack_out; }},
      {Check_Kind::Value, "First Stage Relief Set Pressure Less Than Regulator Set Pressure...", First_Stage_Page,
       Stage_Relief, Dat(First_Stage.relief_set), [&] { return rv.full_open < s.set_pressure; }},
      {Check_Kind::Value,
       "First Stage Relief Set Pressure Plus Minimum Build-up Pressure Is Greater Than The Inlet Pressure...",
       First_Stage_Page, Stage_Relief, Dat(First_Stage.relief_set), [&] { return rv.full_open > pmax; }},
      {Check_Kind::Value, "Unacceptable First Stage Regulator Set Pressure...", First_Stage_Page, Stage_Regulator,
       Dat(First_Stage.set_pressure), [&] { return s.set_pressure < -pa; }},
      {Check_Kind::Value, "First Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", First_Stage_Page,
       Stage_Regulator, Dat(First_Stage.set_pressure), [&] { return s.set_pressure > pmax; }},
      {Check_Kind::Gas},
      {Check_Kind::Value, "Unacceptable Atmospheric Pressure Value...", First_Stage_Page, Stage_Supply, Dat(Elevation),
       [&] { return !Atmosphere_Acceptable(pa, gas_.Patm_Method); }},
      {Check_Kind::Value, "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity...", Outlet_Page, -1,
       Dat(Min_Flow), [&] { return down >= Flow_Ceiling; }},
  };
  if (int rc = Checks(rows)) return rc;

  // The flow through the failed regulator at which the supply needs just the maximum inlet
  // pressure, the relief valves carrying all beyond the downstream flow.
  return 0;
}

// The flow through the failed regulator at which the supply needs just the maximum inlet
// pressure, the relief valves carrying all beyond the downstream flow.
int Runner::Stage_1_Balance(const Fail_Chain& c, Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const Station_Relief& rv = s.relief;
  const double down = st_.outlet.q_min + c.Added_Flow;
  const float pmax = st_.p_max;
  const int n = rv.count;
  Relief_Point& pt = g.pt;
  float &reg_in = g.reg_in, &supply_in = g.supply_in;
  int stop = 0;
  Balance_Watch watch;
  const Scan_Result res = Search(
      Balance_Search(down + 0.1, c.settle),
      [&](double f) {
        pt.f = f;
        pt.q = std::max(0.0, (f - down) / n);
        if (!Relief_Chain(s, pt) || pt.rv_in > pmax) return watch.Over(f, Relief_Page(0));
        if (pt.main_in > pmax) return watch.Over(f, Section_Page(First_Stage.intermediate_list));
        if (!Reg_P1(s.reg_row, s.reg_wide_open, f, reg_in, pt.main_in) || reg_in > pmax)
          return watch.Over(f, Regulator_Page(0, Regulator_Error_Text[0]));
        if (!Main_Up(s.supply, f, supply_in, reg_in)) return Piping_Stop("First Stage Supply", stop);
        if (std::fabs(pmax - supply_in) < c.balance) return Trial::Met;
        return supply_in > pmax ? watch.Over(f, Section_Page(First_Stage.supply_list), true) : watch.Within();
      },
      stop);
  if (stop != 0) return stop;
  if (res.end != Scan_End::Converged) return No_Balance(watch, Demand_Page(Demand_Over_First_Stage), 0);
  return 0;
}

// A search that finds no flow leaves the regulator passing none (0, after its message); a
// regulator calculation that failed inside it has no capacity to show beside the relief
// valves': the search has told why, and the stage ends at the regulator.
int Runner::Stage_1_Regulator_Capacity(Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const Station_Relief& rv = s.relief;
  const float pmax = st_.p_max, pa = patm_;
  double& reg_cap = g.reg_cap;
  if (const int r = cx_.solvers.Reg_Max_Capacity(cx_.dialogue, pmax, rv.reseat, pa, s.reg_row, s.reg_wide_open, reg_cap,
                                                 t_, gas_, s.supply.eq, Main_D(s.supply), s.supply.sums.main_length,
                                                 s.supply.e, s.supply.sums.roughness, elevation_);
      r != 0) {
    if (r == -3) return Stop_Refused("", Dat_Lst(First_Stage.regulator), 1, 1);
    reg_cap = 0;
  }
  return 0;
}

int Runner::Stage_1_Judge(const Fail_Chain& c, const Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const double down = st_.outlet.q_min + c.Added_Flow;
  const float pmax = st_.p_max;
  const int n = s.relief.count;
  Station_Reach reach;
  Failed_Stage(reach.stage[0], pmax, g.reg_in, g.pt, s.stack_out, down, n, g.v_supply, g.v_inter, g.v_stack);
  return Judge(reach, Failed_Texts(Demand_Over_First_Stage, 0, g.status.popping));
}

void Runner::Show_Stage_1(const Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const float pmax = st_.p_max;
  const Relief_Point& pt = g.pt;
  const Relief_Status& status = g.status;
  const double relief_cap = g.relief_cap, reg_cap = g.reg_cap;
  const float reg_in = g.reg_in, v_supply = g.v_supply, v_inter = g.v_inter, v_stack = g.v_stack;
  P(First_Stage.supply_inlet, pmax, Max_Inlet_Pressure);
  Stage_Run(First_Stage, reg_in, pt.f, -1, pt.main_in, pt.tee, v_supply, v_inter, 1);
  Open_Stage(First_Stage, pt, status, s.stack_out, v_stack);
  // The failed regulator's capacity beside what all the first relief valves carry together.
  Relief_Capacity(First_Stage, reg_cap, relief_cap);
  Typed_Compliance(First_Stage.supply_compliance, Max_Inlet_Pressure, Max_Inlet_Pressure);
  Compliance(First_Stage.intermediate_compliance, pt.main_in, 1, First_Stage.set_pressure, false);
  Compliance(Second_Stage.supply_compliance, pt.tee, 1, First_Stage.set_pressure, false);
}

// What the second stage starts from.
void Runner::Stage_1_Hand_Over(Fail_Chain& c, const Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const Relief_Point& pt = g.pt;
  c.Stage_Flow = pt.f;
  c.Supply2_Seen_Set = true;
  c.Supply2_Seen = pt.tee;
  // Failing one at a time, the second stage sees the first regulator holding its set pressure.
  c.Stage_Outlet_Pressure = c.style == Failed_Single ? s.set_pressure : pt.main_in;
}

// ---- the second stage with its regulator failed ----------------------------------------------

// The second stage with its regulator failed, in its steps: the checks, the search for the
// stage flow, the relief valves at the balance with their capacity, the velocities, the judged
// state, the results with the compliance rows and the hand-over to the outlet piping.
int Runner::Stage_2(Fail_Chain& c) {
  if (int rc = Stage_2_Checks(c)) return rc;
  Stage_State g;
  if (int rc = Stage_2_Balance(c, g)) return rc;
  {
    const double qmin = st_.outlet.q_min;
    const int n = st_.stage[1].relief.count;
    if (int rc = Relief_At_Balance(1, g.pt.q * n + qmin, st_.maop_inter2, g.pt, g.status, g.relief_cap)) return rc;
  }
  Stage_Velocities(1, g);
  if (int rc = Stage_2_Judge(c, g)) return rc;
  Show_Stage_2(c, g);
  c.Stage_Flow = g.pt.f;
  c.Stage_Outlet_Pressure = g.pt.tee;
  return Case_Done;
}

int Runner::Stage_2_Checks(const Fail_Chain& c) {
  const Station_Stage& s = st_.stage[1];
  const Station_Relief& rv = s.relief;
  const float inlet = c.Stage_Outlet_Pressure, pa = patm_;
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Regulator Size/Type Value...", Second_Stage_Page, Stage_Regulator,
       Dat_Lst(Second_Stage.regulator), [&] { return s.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable Relief Size/Type Value...", Second_Stage_Page, Stage_Relief,
       Dat_Lst(Second_Stage.relief), [&] { return rv.row == 0; }},
      {Check_Kind::Value, "Unacceptable Second Stage Stack Outlet Pressure Value...", Second_Stage_Page, Stage_Stack,
       Dat(Second_Stage.stack_pressure), [&] { return s.stack_out < -pa; }},
      {Check_Kind::Value, "Unacceptable Second Stage Relief Valve Count...", Second_Stage_Page, Stage_Relief,
       Dat_Lst(Second_Stage.valves), [&] { return rv.count < 1; }},
      Section_Row(Second_Stage.supply_list),
      Section_Row(Second_Stage.intermediate_list),
      Section_Row(Second_Stage.stack_list),
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", Second_Stage_Page, Stage_Intermediate,
       Dat(Second_Stage.intermediate_efficiency), [&] { return Bad_Efficiency(s.inter.e); }},
      {Check_Kind::Value, "Inlet Pressure Value Less Than Minimum Stack Pressure...", First_Stage_Page, Stage_Regulator,
       Dat(First_Stage.set_pressure), [&] { return inlet < s.stack_out; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", Second_Stage_Page, Stage_Regulator,
       Dat(Second_Stage.wide_open), [&] { return !(s.reg_wide_open > 0); }},
      {Check_Kind::Value, "Unacceptable Intermediate MAOP Value...", Compliance_Page, -1,
       Dat(Second_Stage.intermediate_compliance.maop), [&] { return st_.maop_inter2 < 0; }},
      {Check_Kind::Value, "Unacceptable Relief Factor...", Second_Stage_Page, Stage_Relief, Dat(Second_Stage.sizing),
       [&] { return !(rv.factor > 0); }},
      {Check_Kind::Value, "Unacceptable Second Stage Relief Valve Set Pressure + Minimum Build-Up Pressure Value...",
       Second_Stage_Page, Stage_Relief, Dat(Second_Stage.relief_set), [&] { return rv.full_open < -pa; }},
      {Check_Kind::Value, "Unacceptable Second Stage Relief Set Pressure Value...", Second_Stage_Page, Stage_Relief,
       Dat(Second_Stage.relief_set), [&] { return rv.full_open < s.stack_out; }},
      // The set pressure the checks below hold the relief valve and the inlet to, itself a
      // pressure above 0 absolute as every other style holds it.
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Set Pressure Value...", Second_Stage_Page,
       Stage_Regulator, Dat(Second_Stage.set_pressure), [&] { return s.set_pressure < -pa; }},
      {Check_Kind::Value, "Second Stage Relief Set Pressure Less Than Regulator Set Pressure...", Second_Stage_Page,
       Stage_Relief, Dat(Second_Stage.relief_set), [&] { return rv.full_open < s.set_pressure; }},
      {Check_Kind::Value,
       "Second Stage Relief Set Pressure Plus Minimum Build-up Pressure Is Greater Than The Inlet Pressure...",
       Second_Stage_Page, Stage_Relief, Dat(Second_Stage.relief_set), [&] { return rv.full_open > inlet; }},
      {Check_Kind::Value, "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...",
       Second_Stage_Page, Stage_Regulator, Dat(Second_Stage.set_pressure), [&] { return s.set_pressure > inlet; }},
  };
  if (int rc = Checks(rows)) return rc;
  return 0;
}

// The flow through the failed second regulator at which the second stage needs just the
// pressure the first stage gives at the start of its intermediate piping.
int Runner::Stage_2_Balance(const Fail_Chain& c, Stage_State& g) {
  const Station_Stage& s = st_.stage[1];
  const Station_Stage& s1 = st_.stage[0];
  const Station_Relief& rv = s.relief;
  const float inlet = c.Stage_Outlet_Pressure;
  const double qmin = st_.outlet.q_min;
  const int n = rv.count;
  Relief_Point& pt = g.pt;
  float &reg_in = g.reg_in, &supply_in = g.supply_in;
  float required = 0;
  int stop = 0;
  Balance_Watch watch;
  const Scan_Result res = Search(
      Balance_Search(qmin + 0.1, c.settle),
      [&](double f) {
        pt.f = f;
        pt.q = std::max(0.0, (f - qmin) / n);
        if (!Relief_Chain(s, pt) || pt.stack_in > inlet || pt.rv_in > inlet) return watch.Over(f, Relief_Page(1));
        if (pt.main_in > inlet) return watch.Over(f, Section_Page(Second_Stage.intermediate_list));
        if (!Reg_P1(s.reg_row, s.reg_wide_open, f, reg_in, pt.main_in))
          return watch.Over(f, Regulator_Page(1, Regulator_Error_Text[1]));
        if (!Main_Up(s.supply, f, supply_in, reg_in)) return Piping_Stop("Second Stage Supply", stop);
        if (supply_in > inlet) return watch.Over(f, Section_Page(Second_Stage.supply_list));
        // An intermediate piping without components passes the pressure on.
        if (!Main_Up(s1.inter, f, required, supply_in)) return Piping_Stop("First Stage Intermediate", stop);
        if (std::fabs(inlet - required) < c.balance) return Trial::Met;
        return required > inlet ? watch.Over(f, Section_Page(First_Stage.intermediate_list), true) : watch.Within();
      },
      stop);
  if (stop != 0) return stop;
  if (res.end != Scan_End::Converged) return No_Balance(watch, Demand_Page(Demand_Unacceptable), 1);
  return 0;
}

int Runner::Stage_2_Judge(const Fail_Chain& c, const Stage_State& g) {
  const Station_Stage& s = st_.stage[1];
  const float inlet = c.Stage_Outlet_Pressure;
  const double qmin = st_.outlet.q_min;
  const int n = s.relief.count;
  Station_Reach reach;
  Stage_Reach& r = reach.stage[1];
  Failed_Stage(r, g.supply_in, g.reg_in, g.pt, s.stack_out, qmin, n, g.v_supply, g.v_inter, g.v_stack);
  r.fed = true;
  r.feed = inlet;
  return Judge(reach, Failed_Texts(Demand_Unacceptable, 1, g.status.popping));
}

void Runner::Show_Stage_2(const Fail_Chain& c, const Stage_State& g) {
  const Station_Stage& s = st_.stage[1];
  const Relief_Point& pt = g.pt;
  const Relief_Status& status = g.status;
  const double relief_cap = g.relief_cap;
  const float reg_in = g.reg_in, supply_in = g.supply_in, v_supply = g.v_supply, v_inter = g.v_inter,
              v_stack = g.v_stack;
  P(Second_Stage.supply_inlet, supply_in, First_Stage.set_pressure);
  Stage_Run(Second_Stage, reg_in, pt.f, -1, pt.main_in, pt.tee, v_supply, v_inter, 1);
  Open_Stage(Second_Stage, pt, status, s.stack_out, v_stack);
  // The second regulator's flow beside what its relief valves can carry.
  Relief_Capacity(Second_Stage, pt.f, relief_cap);
  // Supply 2 is judged on the highest pressure it sees: with the first regulator failed it
  // stands on the first stage's relief tee.
  const float supply2 = c.Supply2_Seen_Set ? std::max(supply_in, c.Supply2_Seen) : supply_in;
  Compliance(Second_Stage.supply_compliance, supply2, 1, First_Stage.set_pressure, true);
  Compliance(Second_Stage.intermediate_compliance, pt.main_in, 1, Second_Stage.set_pressure, false);
}

}  // namespace kx::two_stage
