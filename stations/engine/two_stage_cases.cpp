#include "stations/engine/two_stage_cases.h"

#include <functional>

#include "stations/engine/two_stage_runner.h"

namespace kx::two_stage {

// A failed stage's relief valves at the balance flow: their status (a valve that would close
// again pops, its inlet at the full-open pressure and the intermediate piping walked up again
// from there with the main run at main_flow) and the capacity of all of them with their stacks.
int Runner::Relief_At_Balance(int k, double main_flow, float maop, Relief_Point& pt, Relief_Status& status,
                              double& relief_cap) {
  const Station_Stage& s = st_.stage[k];
  const Station_Relief& rv = s.relief;
  const int n = rv.count;
  status = Open_Relief_Status(pt.rv_in, pt.stack_in, rv);
  if (status.popping) {
    pt.rv_in = status.inlet;
    if (!Inter_Up(s, main_flow, pt))
      return Say(Piping_Error(k == 0 ? "First Stage Intermediate" : "Second Stage Intermediate"), Case_Piping);
  }
  Max_RV(maop, rv, s.stack, s.stack_out, relief_cap);
  relief_cap *= n;
  return 0;
}

// A failed stage's velocities at the balance flow, each at the outlet end of its pipe.
void Runner::Stage_Velocities(int k, Stage_State& g) {
  const Station_Stage& s = st_.stage[k];
  const Relief_Point& pt = g.pt;
  g.v_supply = Velocity(pt.f, Main_D(s.supply), g.reg_in, t_);
  g.v_inter = Inter_Velocity(s, pt.f, pt);
  g.v_stack = Velocity(pt.q, Main_D(s.stack), s.stack_out, t_);
}

// ---- the outlet piping of the failure styles -------------------------------------------------

int Runner::Outlet(const Fail_Chain& c) {
  const Pipe_Section& o = st_.outlet.pipe;
  const Pipe_Section& i2 = st_.stage[1].inter;
  const double qmin = st_.outlet.q_min;
  const Check_Row rows[] = {
      Section_Row(Outlet_List),
  };
  if (int rc = Checks(rows)) return rc;
  float first = c.Stage_Outlet_Pressure, last = 0;
  // A pipe of the second intermediate main run's size, then the outlet list.
  if (!Main_Down(i2, qmin, c.Stage_Outlet_Pressure, first) || !Main_Down(o, qmin, first, last))
    return Say(Piping_Error("Outlet"), Case_Piping);
  const float v = Velocity(qmin, Main_D(o), last, t_);
  Station_Reach reach;
  reach.outlet = {true, c.Stage_Outlet_Pressure, first, last, qmin, v};
  if (int rc = Judge(reach, Texts_Of(Demand_Unacceptable, Regulator_Error_Text[0], Regulator_Error_Text[1])))
    return rc;
  P(Outlet_Inlet, first, Second_Stage.relief_set);
  P(Outlet_Outlet, last, Second_Stage.relief_set);
  Q(Outlet_Flow, qmin);
  V(Outlet_Velocity, v, 0);
  Compliance(Outlet_Compliance, first, 1, Second_Stage.set_pressure, false);
  return Case_Done;
}

// ---- relief-valve maximum capacity ------------------------------------------------------------

int Runner::Max_RV(float maop, const Station_Relief& rv, const Pipe_Section& stack, float stack_out,
                   double& capacity) {
  capacity = 0;
  const float p_in = maop != 0 ? Calc_Overpressure_Limit(maop) : rv.min_diff + rv.full_open + stack_out;
  // Without an MAOP the valve's outlet is held below its own inlet by the minimum differential.
  const float bound = maop != 0 ? maop : p_in;
  const float d = Main_D(stack);
  int stop = 0;
  const Scan_Result res = Search(
      Balance_Search(0.1),
      [&](double f) {
        float factor = rv.factor, p1 = p_in + patm_, p2 = 0;
        int mode = 0;
        const int rc = cx_.solvers.RV_Capacity("P2", rv.row, factor, f, p1, p2, t_, pb_, tb_, patm_, sg_, k_, mode);
        if (rc < 1 || !std::isfinite(p2)) return Trial::Over;
        float out = p2 - patm_;
        if (out < stack_out) return Trial::Over;
        if (bound - out < rv.min_diff) out = bound - rv.min_diff;
        float exit = out;
        if (d != 0 && !Down(stack, d, stack.sums.main_length, f, out, exit)) return Trial::Over;
        if (std::fabs(exit - stack_out) < Tol_Pressure) return Trial::Met;
        return exit < stack_out ? Trial::Over : Trial::Within;
      },
      stop);
  if (res.end != Scan_End::Converged) return -1;
  capacity = res.x;
  return 0;
}

namespace {

// Runs a case, its run-time faults (a number beyond the Single range, a broken solver) shown as
// the calculation error: -9, whatever was written before it standing.
int Trapped(Two_Stage_Env& env, const std::function<int()>& run) {
  try {
    return run();
  } catch (...) {
    env.message = Calculation_Error;
    env.refusal = {};
    env.inner_tab = -1;
    return Case_Fault;
  }
}

}  // namespace

State_Watch& Two_Stage_State_Watch() {
  static State_Watch watch;
  return watch;
}

int Calc_Max_RV(Two_Stage_Env& env, const Two_Stage_Station& st, float maop, const Station_Relief& rv,
                const Pipe_Section& stack, float stack_out, double& capacity) {
  Runner r(env, st, 1);
  return r.Max_RV(maop, rv, stack, stack_out, capacity);
}

int Calc_Fail_Stage_1(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c) {
  return Trapped(env, [&] { return Runner(env, st, c.Allow_Empty_Lists, c.Ask_Empty_Lists).Stage_1(c); });
}

int Calc_Fail_Stage_2(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c) {
  const int rc = Trapped(env, [&] { return Runner(env, st, c.Allow_Empty_Lists, c.Ask_Empty_Lists).Stage_2(c); });
  // One calculation asks about each empty list once.
  c.Ask_Empty_Lists = 0;
  return rc;
}

int Calc_Outlet_Piping(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c) {
  return Trapped(env, [&] { return Runner(env, st, c.Allow_Empty_Lists).Outlet(c); });
}

int Calc_Fail_Single(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  Fail_Chain c;
  c.style = Failed_Single;
  c.Allow_Empty_Lists = allow_empty;
  if (int rc = Calc_Fail_Stage_1(env, st, c)) return rc;
  if (int rc = Calc_Fail_Stage_2(env, st, c)) return rc;
  return Calc_Outlet_Piping(env, st, c);
}

// A double failure whose stages share no flow: said on the second stage's relief valves, whose
// flow the first stage is asked to pass on.
int No_Settle(Two_Stage_Env& env) {
  const Refusal_Page page = Relief_Page(1);
  env.message = page.message;
  env.refusal = {"", page.focus, page.outer};
  env.inner_tab = page.inner;
  return Case_Refused;
}

// A pass tried and set aside leaves no refusal behind it.
void Forget_Refusal(Two_Stage_Env& env) {
  env.message.clear();
  env.refusal = {};
  env.inner_tab = -1;
}

// The double failure's balance where its repetition does not settle: the flow the first stage
// passes on (added to the demand) such that the second regulator takes just that, solved between
// an added flow below the balance (the second stage takes more) and one above it (it takes less,
// or the first stage cannot pass so much at its maximum inlet). The stages' own balance of 0.01
// psi puts the second stage's flow on a grid of several Cfh that the repetition swings across;
// here both stages balance a hundred times finer, and the false-position steps narrow the
// bracket until the second stage takes what was passed on within Tol_Flow. On success (0) the
// chain and the results shown are those of the balance; else the refusal names the part that
// stops it.
int Settle_Between(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c, double below, double above) {
  const double qmin = st.outlet.q_min;
  Fail_Chain fine = c;
  fine.Ask_Empty_Lists = 0;
  fine.balance = Tol_Pressure / 100;
  fine.settle = Tol_Flow / 10;
  constexpr int Too_Much = 1;
  // Both stages at an added flow: 0 with h, what the second stage takes beyond it; Too_Much;
  // or a stage's refusal.
  Fail_Chain chain;
  auto pass_at = [&](double added, double& h) {
    chain = fine;
    chain.Added_Flow = added;
    if (int rc = Calc_Fail_Stage_1(env, st, chain)) {
      if (rc != Case_Refused || !(added > 0)) return rc;
      Forget_Refusal(env);
      return Too_Much;
    }
    Fail_Chain second = chain;
    if (int rc = Calc_Fail_Stage_2(env, st, second)) return rc;
    h = second.Stage_Flow - qmin - added;
    chain.Stage_Outlet_Pressure = second.Stage_Outlet_Pressure;
    return 0;
  };
  auto balanced = [](double h) { return std::fabs(static_cast<float>(h)) <= Tol_Flow; };
  auto accept = [&] {
    c = chain;
    return Case_Done;
  };
  // The repetition's grid can put its two sides the wrong way round: the upper one is sought anew.
  double lo = below, hi = above > below ? above : INFINITY, h = 0;
  double h_lo = NAN, h_hi = NAN;  // NAN at hi: too much for the first stage
  // The ends' sides under the finer balance, widened where the grid had put them astray.
  for (int tries = 0; tries < 12 && std::isnan(h_lo); ++tries) {
    const int rc = pass_at(lo, h);
    if (rc < 0) return rc;
    if (rc == 0 && balanced(h)) return accept();
    if (rc == 0 && h > 0) {
      h_lo = h;
      break;
    }
    const double width = std::isfinite(hi) ? std::max(hi - lo, 1.0) : 1.0;
    hi = lo;
    h_hi = rc == 0 ? h : NAN;
    if (lo <= 0) break;
    lo = std::max(0.0, lo - 2 * width);
  }
  if (std::isnan(h_lo)) return No_Settle(env);
  if (!std::isfinite(hi)) hi = lo + 2 * h_lo + 1;
  for (int tries = 0; tries < 12 && hi != lo && std::isnan(h_hi); ++tries) {
    const int rc = pass_at(hi, h);
    if (rc < 0) return rc;
    if (rc == Too_Much) break;
    if (balanced(h)) return accept();
    if (h < 0) {
      h_hi = h;
      break;
    }
    const double width = std::max(hi - lo, 1.0);
    lo = hi;
    h_lo = h;
    hi += 2 * width;
  }
  int kept = 0;  // the end kept by the last step: -1 low, 1 high (Illinois)
  for (int step = 0; step < 60 && hi - lo > Tol_Flow / 10; ++step) {
    double added = std::isnan(h_hi) ? 0.5 * (lo + hi) : (lo * h_hi - hi * h_lo) / (h_hi - h_lo);
    if (!(added > lo && added < hi)) added = 0.5 * (lo + hi);
    const int rc = pass_at(added, h);
    if (rc < 0) return rc;
    if (rc == 0 && balanced(h)) return accept();
    if (rc == 0 && h > 0) {
      lo = added;
      h_lo = h;
      if (kept == 1 && !std::isnan(h_hi)) h_hi *= 0.5;
      kept = 1;
    } else {
      hi = added;
      h_hi = rc == 0 ? h : NAN;
      if (kept == -1) h_lo *= 0.5;
      kept = -1;
    }
  }
  // No added flow balances: where the first stage cannot pass what the second takes, it says so.
  if (std::isnan(h_hi)) {
    chain = fine;
    chain.Added_Flow = hi;
    if (const int rc = Calc_Fail_Stage_1(env, st, chain)) return rc;
  }
  return No_Settle(env);
}

int Calc_Fail_Fail_1(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  Fail_Chain c;
  c.style = Failed_Double;
  c.Allow_Empty_Lists = allow_empty;
  const double qmin = st.outlet.q_min;
  bool settled = false;
  // A pass that stops leaves the first stage shown from a walk that did not settle: it goes.
  auto stopped = [&](int rc) {
    if (rc == Case_Refused) env.out.results.clear();
    return rc;
  };
  // The added flows tried on either side of the balance: below it the second stage takes more
  // than the first passed on, above it less, or the first stage cannot pass that much at all.
  double below = 0, above = INFINITY;
  double before = NAN;  // what the pass before last added
  for (c.passes = 1; c.passes <= 100 && !settled; ++c.passes) {
    if (int rc = Calc_Fail_Stage_1(env, st, c)) {
      // More than the first stage can pass on at its maximum inlet: the balance, if any, lies
      // below, and the first stage says why where it has none.
      if (c.passes > 1 && rc == Case_Refused) {
        above = std::min(above, c.Added_Flow);
        Forget_Refusal(env);
        break;
      }
      return stopped(rc);
    }
    Fail_Chain second = c;
    if (int rc = Calc_Fail_Stage_2(env, st, second)) return stopped(rc);
    c.Ask_Empty_Lists = second.Ask_Empty_Lists;
    // The first stage passes on what the second regulator takes: the downstream demand and the
    // second stage's relief flow, the demand counted once.
    const double added = second.Stage_Flow - qmin;
    settled = std::fabs(static_cast<float>(added - c.Added_Flow)) <= Tol_Flow;
    if (added > c.Added_Flow) below = std::max(below, c.Added_Flow);
    if (added < c.Added_Flow) above = std::min(above, c.Added_Flow);
    // A repetition back at what it added two passes before swings between two flows its
    // stages' balances cannot tell apart: it will never settle, and further passes only repeat.
    const bool swinging = !settled && std::fabs(static_cast<float>(added - before)) <= Tol_Flow;
    before = c.Added_Flow;
    c.Added_Flow = added;
    c.Stage_Outlet_Pressure = second.Stage_Outlet_Pressure;
    if (settled || swinging) break;
  }
  if (!settled)
    if (const int rc = Settle_Between(env, st, c, below, above)) return stopped(rc);
  return Calc_Outlet_Piping(env, st, c);
}

int Calc_Fail_Upstream(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  return Trapped(env, [&] { return Runner(env, st, allow_empty).Upstream(); });
}

int Calc_Fail_Downstream(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  return Trapped(env, [&] { return Runner(env, st, allow_empty).Downstream(); });
}

int Calc_Normal_Both(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  return Trapped(env, [&] { return Runner(env, st, allow_empty).Normal(false); });
}

int Calc_Normal_Max(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  return Trapped(env, [&] { return Runner(env, st, allow_empty).Normal(true); });
}

int Run_Two_Stage_Case(int style, Two_Stage_Env& env, int allow_empty) {
  Two_Stage_Station st;
  try {
    st = Read_Two_Stage(env.in, env.gas);
  } catch (...) {
    env.message = Calculation_Error;
    env.refusal = {};
    env.inner_tab = -1;
    return Case_Fault;
  }
  env.Station_Patm = st.patm;
  switch (style) {
    case Failed_Single: return Calc_Fail_Single(env, st, allow_empty);
    case Failed_Double: return Calc_Fail_Fail_1(env, st, allow_empty);
    case Failed_Upstream: return Calc_Fail_Upstream(env, st, allow_empty);
    case Failed_Downstream: return Calc_Fail_Downstream(env, st, allow_empty);
    case Normal_Both: return Calc_Normal_Both(env, st, allow_empty);
    case Normal_Max: return Calc_Normal_Max(env, st, allow_empty);
    default: return Case_Refused;
  }
}

}  // namespace kx::two_stage