// The dual relief-valve station with its regulator failed wide open.

#include "stations/engine/dual_relief_case.h"

namespace kx::dual {

namespace {

// ---- the failed regulator -----------------------------------------------------------------------

struct Fail_Inputs {
  Station_Section supply, inter_1, stack_1, inter_2, stack_2, outlet;
  float p_max = 0, elevation = 0, t_supply = 0, patm = 0, maop_outlet = 0;
  Regulator reg;
  Relief_Valve rv1, rv2;
  double q_min = 0, q_max = 0;
};

class Fail_Case : Dual_Case {
 public:
  Fail_Case(Dual_Env& env, Dual_Vars& v, const Fail_Inputs& f)
      : Dual_Case(env, v, f.patm, f.elevation), f_(f), b1_(Branch_Of(f.inter_1, f.stack_1, f.rv1)),
        b2_(Branch_Of(f.inter_2, f.stack_2, f.rv2)), site_{gas_, patm_, elevation_, env.sonic_limit, &memo_, env.in.switches} {}

  // The case's steps after its checks (Fail, below): the preparation, the operating point
  // (search A and the settling after it, or the demand alone where neither valve opens), the
  // failed regulator's capacity (search B), the relief capacities (search C), then the final
  // values: the delivery point, the valves' statuses and the velocities.
  int Run() {
    Prepare();
    try {
      return Calculate();
    } catch (const Case_End& end) {
      return end.code;
    }
  }

 private:
  void Prepare() {
    v_.Q_Outlet = f_.q_min;
    v_.P_Inlet = f_.p_max;
    v_.T_Supply = f_.t_supply;
    v_.Count_1 = f_.rv1.count;
    v_.Count_2 = f_.rv2.count;
    v_.DP_Min_1 = f_.rv1.min_diff;
    v_.DP_Min_2 = f_.rv2.min_diff;
  }
  static Relief_Branch Branch_Of(const Station_Section& inter, const Station_Section& stack, const Relief_Valve& rv) {
    Relief_Branch b;
    b.row = rv.row;
    b.factor = rv.factor;
    b.count = rv.count;
    b.min_diff = rv.min_diff;
    b.outlet_dia = rv.outlet_dia;
    b.stack_out = rv.stack_out;
    b.eq = inter.eq;
    b.e = inter.e;
    b.r = inter.sums.roughness;
    b.d1 = inter.sums.branch1_dia;
    b.l1 = inter.sums.branch1_length;
    b.d2 = inter.sums.branch2_dia;
    b.l2 = inter.sums.branch2_length;
    b.stack_eq = stack.eq;
    b.stack_d = stack.sums.diameter;
    b.stack_l = stack.sums.main_length;
    b.stack_e = stack.e;
    b.stack_r = stack.sums.roughness;
    return b;
  }
  static bool Runs(const Station_Section& s) { return !s.Empty() && s.sums.diameter > 0 && s.sums.main_length > 0; }
  // Whether the flows `taken` from the station flow q take more than it. The branches' flows
  // are found on the flow search's grid, as q is, and the demand comes in from any flow unit
  // through its factor's single precision: a sum within a millionth of q is q itself, whichever
  // way the rounding left it, and takes it all, so that the station balances on the same flows
  // in every flow unit (a demand a ten-millionth lower moved the station flow a step of the
  // search, and the relief flows with it).
  static bool Takes_More(double taken, double q) { return taken > q - 1e-6 * q; }
  bool Too_Fast(double q, float d, float p, float t) const {
    return env_.sonic_limit && Velocity(q, d, p, t) > Sonic(t);
  }
  // A valve set above the highest pressure the supply brings never opens: its branch passes
  // nothing whatever its tee sees.
  bool Closed(const Relief_Branch& b) const { return (&b == &b1_ ? f_.rv1 : f_.rv2).set > f_.p_max; }
  [[noreturn]] void End_By(const Relief_Branch& b) {
    env_.ended_by_relief = &b == &b1_ ? 1 : 2;
    throw Case_End{-2};
  }
  // A branch search; one whose solves refused or that did not settle ends the case.
  void Relieve(const Relief_Branch& b, double q_largest, float p_available, float t, Branch_Flow& out) {
    if (Closed(b)) {
      out.q = out.q_valve = 0;
      out.p_tee = -patm_;  // it needs no pressure at its tee
      out.t_stack = out.t_cooled = t;
      return;
    }
    if (Calc_RVQ(site_, b, q_largest, p_available, t, out) == -2) End_By(b);
  }
  // The operating status of a valve of the failed station. A valve set above the supply stays
  // closed for that reason; one that passes no flow says the downstream flow relieves the failed
  // regulator only when it does. Else the other valve relieves: below its set pressure this one
  // is simply closed; at or above it, one its stack leaves short of its minimum differential
  // says so.
  int Status(const Relief_Valve& rv, float p_in, float p_out, float min_diff, double q_valve) const {
    if (rv.set > f_.p_max) return -5;
    if (!(q_valve > 0)) {
      if (v_.Q_Outlet + Tol_Flow >= v_.Q_Station) return -6;
      return p_in >= rv.set && p_out + min_diff > p_in ? -1 : 0;
    }
    return kx::Dual_Relief_Status_Of(p_in, p_out, min_diff, rv.set, rv.reset_diff, rv.build_up, f_.p_max, q_valve);
  }
  void Valve_Inlet(const Relief_Branch& b, double q, float p_tee, float t, float& p_valve_in) {
    if (Calc_RVQ_2(site_, b, q, p_tee, t, p_valve_in) == -2) End_By(b);
  }
  // The failed regulator's outlet pressure at flow q from p_in, kept at least its minimum
  // differential below the inlet.
  float Failed_Reg_Out(double q, float p_in) {
    float p_out = 0;
    if (Reg_P2(f_.reg.row, f_.reg.wide_open_factor, q, p_in, p_out, v_.Reg_Flow_Mode, v_.T_Supply) < 1 ||
        !std::isfinite(p_out))
      throw Case_End{-3};
    cap::Min_Diff_P2(p_in, p_out, f_.reg.min_diff);
    return p_out;
  }
  // The supply piping at flow q from the maximum inlet pressure; false when the flow passes
  // the speed of sound at its outlet.
  bool Supply(double q, float& p_out) {
    p_out = f_.p_max;
    if (!Runs(f_.supply)) return true;
    float p_in = f_.p_max;
    Solve(-4, "P2", f_.supply, q, p_in, p_out, v_.T_Supply);
    return !Too_Fast(q, f_.supply.sums.diameter, p_out, v_.T_Supply);
  }

  // One trial of the inner search: the regulator outlet at p with the station flow q.
  Sample Inner(double q, float p) {
    r2_found_ = false;
    v_.P_Reg_Out = p;
    v_.P_Tee_1 = p;
    if (Runs(f_.inter_1)) Solve(-2, "P2", f_.inter_1, q, p, v_.P_Tee_1, v_.T_Reg_Out);
    // Intermediate 1 cannot bring the station flow to a tee pressure either valve could relieve
    // from: neither relieves, and the trial holds as any other while the demand takes no more
    // than q, so the search goes on above this pressure (stopping here took the lowest pressure
    // tried for the answer, whatever piping followed).
    if (!(v_.P_Tee_1 > f_.rv1.stack_out) || No_Pressure(v_.P_Tee_1)) {
      r1_.q = r1_.q_valve = r2_.q = r2_.q_valve = 0;
      return Takes_More(v_.Q_Outlet, q) ? Sample::Fails : Sample::Holds;
    }
    Relieve(b1_, Largest_Flow, v_.P_Tee_1, v_.T_Reg_Out, r1_);
    Take(r1_, 1);
    if (Takes_More(r1_.q, q)) return Sample::Fails;
    v_.Q_Inter_2 = std::max(0.0, q - r1_.q);
    v_.P_Tee_2 = v_.P_Tee_1;
    if (Runs(f_.inter_2)) Solve(-2, "P2", f_.inter_2, v_.Q_Inter_2, v_.P_Tee_1, v_.P_Tee_2, v_.T_Reg_Out);
    Relieve(b2_, Largest_Flow, v_.P_Tee_2, v_.T_Reg_Out, r2_);
    r2_found_ = true;
    Take(r2_, 2);
    return Takes_More(r1_.q + r2_.q + v_.Q_Outlet, q) ? Sample::Fails : Sample::Holds;
  }

  // The inner search settles on the highest regulator outlet pressure at which the branches and
  // the demand take no more than the station flow q, to within its pressure step. Where a valve
  // is held at its minimum differential only the piping behind it limits its flow, and one such
  // step can hide thousands of scfh: what enters the station would not all leave it. The last
  // step is halved until the flows balance or the pressure can be told apart no further; what
  // is left then is shared between the branches as their flows rise across that last step.
  void Balance(double q, float p_lo) {
    struct Point {
      float p;
      double r1, r2;
    };
    Point lo{p_lo, r1_.q, r2_.q};
    auto relieved = [&](const Point& at) { return at.r1 + at.r2 + v_.Q_Outlet; };
    Point hi{static_cast<float>(double(p_lo) + Tol_Pressure), 0, 0};
    float last = hi.p;
    if (Inner(q, hi.p) == Sample::Fails) {
      // A branch 1 taking more than the station passes leaves branch 2 untried: it counts as
      // unchanged across the step.
      hi.r1 = r1_.q;
      hi.r2 = r2_found_ ? r2_.q : lo.r2;
      for (int i = 0; i < 64 && q - relieved(lo) > Tol_Flow; ++i) {
        const float mid = lo.p + (hi.p - lo.p) / 2;
        if (!(mid > lo.p && mid < hi.p)) break;
        last = mid;
        const Sample at = Inner(q, mid);
        if (at == Sample::Fails)
          hi = {mid, r1_.q, r2_found_ ? r2_.q : lo.r2};
        else if (at == Sample::Holds)
          lo = {mid, r1_.q, r2_.q};
        else
          break;
      }
    } else {
      hi = lo;
    }
    // The values are the holding pressure's.
    if (last != lo.p) Inner(q, lo.p);
    const double left = q - relieved(lo);
    const double d1 = std::max(0.0, hi.r1 - lo.r1), d2 = std::max(0.0, hi.r2 - lo.r2);
    if (!(left > 0) || !(d1 + d2 > 0)) return;
    r1_.q += left * d1 / (d1 + d2);
    r2_.q += left * d2 / (d1 + d2);
    r1_.q_valve = r1_.q / b1_.count;
    r2_.q_valve = r2_.q / b2_.count;
    Take(r1_, 1);
    Take(r2_, 2);
    v_.Q_Inter_2 = std::max(0.0, q - r1_.q);
  }
  void Take(const Branch_Flow& r, int branch) {
    if (branch == 1) {
      v_.Q_Valve_1 = r.q_valve;
      v_.P_Valve_1_In = r.p_valve_in;
      v_.P_Valve_1_Out = r.p_valve_out;
      v_.P_Stack_1_Out = r.p_stack_out;
      v_.T_Stack_1 = r.t_cooled;
    } else {
      v_.Q_Valve_2 = r.q_valve;
      v_.P_Valve_2_In = r.p_valve_in;
      v_.P_Valve_2_Out = r.p_valve_out;
      v_.P_Stack_2_Out = r.p_stack_out;
      v_.T_Stack_2 = r.t_cooled;
    }
  }

  // One trial of search A: the station flow q through the failed regulator.
  // quick: the trial decided without its inner search. The branches and the demand take more
  // flow the higher the regulator outlet pressure; the station balances at a pressure the failed
  // regulator reaches exactly when, at the pressure it delivers at q, they would take more than q.
  // One inner trial there says what the whole inner search would.
  Sample Outer(double q, bool quick = false) {
    // The temperatures start each pass (a trial flow below the one before) from the supply's.
    if (q <= last_q_) v_.T_Reg_Out = v_.T_Stack_1 = v_.T_Stack_2 = v_.T_Supply;
    last_q_ = q;
    v_.Q_Station = q;
    if (!Supply(q, v_.P_Supply_Out)) return Sample::Fails;
    if (v_.P_Supply_Out < f_.rv1.stack_out) return Sample::Fails;
    const float p_reg = Failed_Reg_Out(q, v_.P_Supply_Out);
    if (p_reg < f_.rv1.stack_out) return Sample::Fails;
    v_.T_Reg_Out = v_.T_Supply + Temp_Change(v_.P_Supply_Out, p_reg);
    if (f_.reg.outlet_dia > 0 && Too_Fast(q, f_.reg.outlet_dia, p_reg, v_.T_Reg_Out)) return Sample::Fails;
    if (quick) return Inner(q, p_reg) == Sample::Holds ? Sample::Fails : Sample::Holds;
    const Search_Outcome inner =
        Stepped_Search(Pressure_Search(), [&](double p) { return Inner(q, static_cast<float>(p)); });
    inner_settled_ = inner.end == Search_Outcome::End::Converged;
    if (inner.end == Search_Outcome::End::Pass_Limit) throw Case_End{-2};
    if (inner.end != Search_Outcome::End::Stopped) v_.P_Reg_Out = static_cast<float>(inner.flow);
    return v_.P_Reg_Out > p_reg ? Sample::Fails : Sample::Holds;
  }

  // Search A: the station flow through the failed regulator. Its trials are decided at the
  // pressure the regulator delivers, and the flow found is then worked out in full (its inner
  // search giving the regulator outlet and the branches' flows); should that disagree within
  // the inner search's tolerance, the trials are worked out in full below the flow found. Every
  // flow above it fails at the pressure the regulator delivers, and the answer lies just below
  // it: steps down from it, ten times wider each, find a flow that holds in full, and the
  // search narrows between the two (a search from 0 worked some fifty trials out in full where
  // a huge second valve held all but the top of its bracket: 0.27 s on one core).
  Search_Outcome Search_A() {
    Search_Outcome a = Stepped_Search(Flow_Search(), [&](double q) { return Outer(q, true); });
    if (a.end == Search_Outcome::End::Pass_Limit) return a;
    last_q_ = INFINITY;
    const Sample at = Outer(a.flow);
    if (a.end != Search_Outcome::End::Converged || at == Sample::Holds || !(a.flow > 0)) return a;
    last_q_ = INFINITY;
    Search_Policy below = Flow_Search();
    below.high = a.flow;
    for (double step = 10 * Tol_Flow;; step *= 10) {
      below.low = std::max(0.0, a.flow - step);
      if (below.low == 0 || Outer(below.low) == Sample::Holds) break;
    }
    return Stepped_Search(below, [&](double q) { return Outer(q); });
  }

  // The operating point: the station flow through the failed regulator, shared between the
  // demand and the branches, and the pressures along the station. 0 to go on, else the result.
  int Operating_Point(float& tee_1_need) {
    Busy_Guard busy;
    const Search_Outcome a = Search_A();
    if (a.end == Search_Outcome::End::Pass_Limit) return -2;
    if (a.end == Search_Outcome::End::Converged && v_.Q_Outlet > v_.Q_Station) {
      cx_.refusal = {Downstream_Exceeds, Dat(Min_Flow), Outlet_Page};
      return -99;
    }
    // The last trial of search A is its answer: its flows are made to balance.
    if (a.end == Search_Outcome::End::Converged && inner_settled_) Balance(v_.Q_Station, v_.P_Reg_Out);
    Settle(tee_1_need);
    return a.end == Search_Outcome::End::Converged ? 0 : -1;
  }

  // Settling: the tee 1 pressure both branches downstream of it need, and the regulator outlet
  // and valve inlets that follow from it.
  void Settle(float& tee_1_need) {
    float p_inter_2_in = r2_.p_tee;
    if (Runs(f_.inter_2)) {
      float p_out = r2_.p_tee;
      Solve(-2, "P1", f_.inter_2, v_.Q_Inter_2, p_inter_2_in, p_out, v_.T_Reg_Out);
    }
    tee_1_need = std::max(r1_.p_tee, p_inter_2_in);
    v_.P_Tee_1 = std::min(v_.P_Tee_1, tee_1_need);
    v_.P_Reg_Out = v_.P_Tee_1;
    if (Runs(f_.inter_1)) {
      float p_out = v_.P_Tee_1;
      Solve(-2, "P1", f_.inter_1, v_.Q_Station, v_.P_Reg_Out, p_out, v_.T_Reg_Out);
    }
    v_.T_Reg_Out = v_.T_Supply + Temp_Change(v_.P_Supply_Out, v_.P_Reg_Out);
    if (r1_.q > 0) {
      Valve_Inlet(b1_, r1_.q, v_.P_Tee_1, v_.T_Reg_Out, v_.P_Valve_1_In);
    } else {
      v_.P_Valve_1_In = v_.P_Tee_1;
      v_.P_Valve_1_Out = v_.P_Stack_1_Out = f_.rv1.stack_out;
    }
    v_.P_Tee_2 = v_.P_Tee_1;
    if (Runs(f_.inter_2)) {
      float p_in = v_.P_Tee_1;
      Solve(-2, "P2", f_.inter_2, v_.Q_Inter_2, p_in, v_.P_Tee_2, v_.T_Reg_Out);
    }
    if (r2_.q > 0) {
      Valve_Inlet(b2_, r2_.q, v_.P_Tee_2, v_.T_Reg_Out, v_.P_Valve_2_In);
    } else {
      v_.P_Valve_2_In = v_.P_Tee_2;
      v_.P_Valve_2_Out = v_.P_Stack_2_Out = f_.rv2.stack_out;
    }
  }

  // Neither valve ever opens (each set above the highest supply pressure): the failed regulator
  // passes the demand alone, at the pressures it delivers it at along the station, and both
  // valves stand closed at their tees. 0 to go on, else the result.
  int Demand_Alone(float& tee_1_need) {
    const double q = v_.Q_Outlet;
    v_.Q_Station = v_.Q_Inter_2 = q;
    r1_ = r2_ = Branch_Flow{};
    if (!Supply(q, v_.P_Supply_Out)) {
      cx_.refusal = {Downstream_Exceeds, Dat(Min_Flow), Outlet_Page};
      return -99;
    }
    v_.P_Reg_Out = Failed_Reg_Out(q, v_.P_Supply_Out);
    v_.T_Reg_Out = v_.T_Supply + Temp_Change(v_.P_Supply_Out, v_.P_Reg_Out);
    v_.P_Tee_1 = v_.P_Reg_Out;
    if (Runs(f_.inter_1)) {
      float p_in = v_.P_Reg_Out;
      Solve(-2, "P2", f_.inter_1, q, p_in, v_.P_Tee_1, v_.T_Reg_Out);
    }
    v_.P_Tee_2 = v_.P_Tee_1;
    if (Runs(f_.inter_2)) {
      float p_in = v_.P_Tee_1;
      Solve(-2, "P2", f_.inter_2, q, p_in, v_.P_Tee_2, v_.T_Reg_Out);
    }
    tee_1_need = v_.P_Tee_1;
    r1_.t_stack = r1_.t_cooled = r2_.t_stack = r2_.t_cooled = v_.T_Reg_Out;
    Take(r1_, 1);
    Take(r2_, 2);
    v_.P_Valve_1_In = v_.P_Tee_1;
    v_.P_Valve_1_Out = v_.P_Stack_1_Out = f_.rv1.stack_out;
    v_.P_Valve_2_In = v_.P_Tee_2;
    v_.P_Valve_2_Out = v_.P_Stack_2_Out = f_.rv2.stack_out;
    return 0;
  }

  int Calculate() {
    float tee_1_need = 0;
    if (int r = Closed(b1_) && Closed(b2_) ? Demand_Alone(tee_1_need) : Operating_Point(tee_1_need)) return r;

    if (int r = Search_B()) return r;
    if (int r = Search_C()) return r;
    Delivery();
    Statuses();
    Velocities(tee_1_need);
    return 1;
  }

  // Search B: the failed regulator's flow down to the lower reseat pressure of the two valves.
  int Search_B() {
    const float reseat = std::min(f_.rv1.set - f_.rv1.reset_diff, f_.rv2.set - f_.rv2.reset_diff);
    auto holds = [&](double q) {
      float p_supply = 0;
      if (!Supply(q, p_supply) || p_supply < reseat) return Sample::Fails;
      const float p_reg = Failed_Reg_Out(q, p_supply);
      if (p_reg < reseat) return Sample::Fails;
      if (f_.reg.outlet_dia > 0 && Too_Fast(q, f_.reg.outlet_dia, p_reg, v_.T_Supply)) return Sample::Fails;
      return Sample::Holds;
    };
    const Search_Outcome b = Stepped_Search(Flow_Search(), [&](double q) {
      v_.Q_Reg_Capacity = q;
      return holds(q);
    });
    if (b.end == Search_Outcome::End::Pass_Limit) return -2;
    // A failed regulator that would pass every flow of the bracket has no capacity to show.
    if (b.end != Search_Outcome::End::Converged) return -3;
    // One that keeps the valves' reseat pressure at no flow at all (a supply at or below it)
    // has none either: the search's last step is no capacity.
    if (holds(b.flow) != Sample::Holds) v_.Q_Reg_Capacity = Not_Calculated;
    return 0;
  }

  // Search C: what the two branches relieve with the station held at the allowed overpressure
  // of the outlet MAOP.
  int Search_C() {
    const float allowed = Calc_Overpressure_Limit(f_.maop_outlet);
    const float t = v_.T_Supply;
    const double required = std::max(0.0, v_.Q_Station - v_.Q_Outlet);
    double c1 = 0, c2 = 0;
    Branch_Flow scratch;
    const Search_Outcome c = Stepped_Search(Flow_Search(), [&](double q) {
      float tee_1 = allowed;
      if (Runs(f_.inter_1)) {
        float p_in = allowed;
        Solve(-2, "P2", f_.inter_1, q, p_in, tee_1, t);
        if (Too_Fast(q, f_.inter_1.sums.diameter, tee_1, t)) return Sample::Fails;
      }
      if (tee_1 < f_.rv1.stack_out) return Sample::Fails;
      Relieve(b1_, required, tee_1, t, scratch);
      c1 = std::min(required, scratch.q);
      const double remaining = std::max(0.0, q - c1);
      float tee_2 = tee_1;
      if (Runs(f_.inter_2)) {
        float p_in = tee_1;
        Solve(-2, "P2", f_.inter_2, remaining, p_in, tee_2, t);
        if (Too_Fast(remaining, f_.inter_2.sums.diameter, tee_2, t)) return Sample::Fails;
      }
      Relieve(b2_, remaining, tee_2, t, scratch);
      c2 = std::min(remaining, scratch.q);
      return remaining > c2 ? Sample::Fails : Sample::Holds;
    });
    if (c.end == Search_Outcome::End::Pass_Limit) return -2;
    if (c.end == Search_Outcome::End::Converged) {
      v_.Q_Relief_Cap_1 = c1;
      v_.Q_Relief_Cap_2 = c2;
    }
    return 0;
  }

  // The delivery point; an outlet list left empty has no pressure drop.
  void Delivery() {
    v_.P_Outlet_Out = v_.P_Tee_2;
    if (Runs(f_.outlet)) {
      float p_in = v_.P_Tee_2;
      Solve(-2, "P2", f_.outlet, v_.Q_Outlet, p_in, v_.P_Outlet_Out, v_.T_Reg_Out);
    }
  }
  void Statuses() {
    v_.Status_1 = Status(f_.rv1, v_.P_Valve_1_In, v_.P_Valve_1_Out, v_.DP_Min_1, v_.Q_Valve_1);
    v_.Status_2 = Status(f_.rv2, v_.P_Valve_2_In, v_.P_Valve_2_Out, v_.DP_Min_2, v_.Q_Valve_2);
  }
  void Velocities(float tee_1_need) {
    auto or_none = [&](double q, float d, float p, float t) { return d > 0 ? Velocity(q, d, p, t) : Not_Calculated; };
    const float t3 = v_.T_Reg_Out;
    v_.V_Supply = Speed(v_.Q_Station, f_.supply.sums.diameter, v_.P_Supply_Out, v_.T_Supply);
    v_.V_Reg_Out = or_none(v_.Q_Station, f_.reg.outlet_dia, v_.P_Reg_Out, t3);
    v_.V_Inter_1 = Speed(v_.Q_Station, f_.inter_1.sums.diameter, v_.P_Tee_1, t3);
    v_.V_Valve_1_Out = or_none(v_.Q_Valve_1, f_.rv1.outlet_dia, v_.P_Valve_1_Out, v_.T_Stack_1);
    v_.V_Stack_1 = Speed(v_.Q_Valve_1, f_.stack_1.sums.diameter, v_.P_Stack_1_Out, v_.T_Stack_1);
    v_.V_Inter_2 = Speed(v_.Q_Inter_2, f_.inter_2.sums.diameter, v_.P_Tee_2, t3);
    v_.V_Valve_2_Out = or_none(v_.Q_Valve_2, f_.rv2.outlet_dia, v_.P_Valve_2_Out, v_.T_Stack_2);
    v_.V_Stack_2 = Speed(v_.Q_Valve_2, f_.stack_2.sums.diameter, v_.P_Stack_2_Out, v_.T_Stack_2);
    v_.V_Outlet = Velocity(v_.Q_Outlet, std::max(0.0f, f_.outlet.sums.diameter), v_.P_Outlet_Out, t3);
    // Each intermediate run's maximum includes the pieces of its relief branch.
    const auto& s1 = f_.inter_1.sums;
    v_.V_Inter_1 = std::max({v_.V_Inter_1, Speed(v_.Count_1 * v_.Q_Valve_1, s1.branch1_dia, tee_1_need, t3),
                             Speed(v_.Q_Valve_1, s1.branch2_dia, v_.P_Valve_1_In, t3)});
    const auto& s2 = f_.inter_2.sums;
    v_.V_Inter_2 = std::max({v_.V_Inter_2, Speed(v_.Count_2 * v_.Q_Valve_2, s2.branch1_dia, r2_.p_tee, t3),
                             Speed(v_.Q_Valve_2, s2.branch2_dia, v_.P_Valve_2_In, t3)});
  }

  const Fail_Inputs& f_;
  const Relief_Branch b1_, b2_;
  Valve_Solve_Memo memo_;  // before site_, which points at it
  const Branch_Site site_;
  Branch_Flow r1_, r2_;
  bool r2_found_ = false;      // the last inner trial reached branch 2
  bool inner_settled_ = false;  // the last outer trial's inner search converged
  double last_q_ = INFINITY;
};

int Fail(Dual_Env& env, Dual_Vars& v) {
  const Calc_Snapshot& in = env.in;
  Checker check(env);
  Fail_Inputs f;
  const float fe = in.Factor("EUS", Supply_Efficiency);
  f.supply =
      Section_Of(in, Supply_Piping, in.Code(Role::DAT_LST, Supply_Equation), in.Single_Value(Supply_Efficiency) * fe);
  f.p_max = in.Psi_Value(Max_Inlet_Pressure, Max_Inlet_Pressure);
  f.elevation = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  f.t_supply = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  if (Temperature_Unacceptable(f.t_supply))
    return check.Refuse("Unacceptable Supply Temperature Value...", Dat(Temperature), Supply_Page);
  f.reg = Read_Regulator(in);
  if (f.reg.row == 0)
    return check.Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(Regulator_Code), Regulator_Page);
  if (f.reg.failed_eq == 9) return -60;
  const int eq = in.Code(Role::DAT_LST, Intermediate_Equation), stack_eq = in.Code(Role::DAT_LST, Stack_Equation);
  const float e = in.Single_Value(Intermediate_Efficiency) * fe, stack_e = in.Single_Value(Stack_Efficiency) * fe;
  f.inter_1 = Section_Of(in, Intermediate_Piping, eq, e);
  if (Read_Relief_Row(in, Relief_Code) == 0)
    return check.Refuse("Unacceptable Relief Size/Type Value...", Dat_Lst(Relief_Code), Relief_Page);
  f.rv1 =
      Read_Relief(in, Relief_Code, Valve_Count, Sizing_Factor, Relief_Set_Pressure, Min_Buildup, Stack_Set_Outlet);
  f.stack_1 = Section_Of(in, Stack_Piping, stack_eq, stack_e);
  f.inter_2 = Section_Of(in, Intermediate_2_Piping, eq, e);
  if (Read_Relief_Row(in, Relief_2_Code) == 0)
    return check.Refuse("Unacceptable Relief Size/Type Value...", Dat_Lst(Relief_2_Code), Relief_2_Page);
  f.rv2 = Read_Relief(in, Relief_2_Code, Valve_Count_2, Sizing_Factor_2, Relief_2_Set_Pressure, Min_Buildup_2,
                       Stack_2_Set_Outlet);
  f.stack_2 = Section_Of(in, Stack_2_Piping, stack_eq, stack_e);
  f.patm = Site_Atmosphere(in, env.gas.Patm_Method, Elevation);
  env.Station_Patm = f.patm;
  f.outlet = Section_Of(in, Outlet_Piping, eq, e);
  const float fq = in.Factor("QUS", Min_Flow);
  f.q_min = in.Value(Min_Flow) * fq;
  f.q_max = in.Value(Max_Flow) * fq;
  f.maop_outlet = in.Psi_Value(Outlet_MAOP, Max_Inlet_Pressure);

  if (int r = check.Check_List(f.supply, "Supply", "Unacceptable Supply Component List...", Supply_Piping, Supply_Page))
    return r;
  if (int r = check.Check_List(f.inter_1, "Intermediate", "Unacceptable Intermediate Component List...",
                               Intermediate_Piping, Intermediate_Page))
    return r;
  if (int r = check.Check_List(f.stack_1, "Stack", "Unacceptable Stack Component List...", Stack_Piping, Stack_Page))
    return r;
  if (int r = check.Check_List(f.outlet, "Outlet", "Unacceptable Outlet Component List...", Outlet_Piping, Outlet_Page))
    return r;
  if (Efficiency_Unacceptable(f.supply.e))
    return check.Refuse("Unacceptable Upstream Pipe Efficiency Value...", Dat(Supply_Efficiency), Supply_Page);
  if (Efficiency_Unacceptable(f.inter_1.e))
    return check.Refuse("Unacceptable Intermediate Pipe Efficiency Value...", Dat(Intermediate_Efficiency),
                        Intermediate_Page);
  if (Efficiency_Unacceptable(f.stack_1.e))
    return check.Refuse("Unacceptable Stack Pipe Efficiency Value...", Dat(Stack_Efficiency), Stack_Page);
  if (f.p_max < -f.patm)
    return check.Refuse("Unacceptable Inlet Pressure Value...", Dat(Max_Inlet_Pressure), Supply_Page);
  if (!(f.reg.wide_open_factor > 0))
    return check.Refuse("Unacceptable Regulator Rated Valve Factor...", Dat_Lst(Regulator_Code), Regulator_Page);
  if (f.maop_outlet < 0) return check.Refuse("Unacceptable Outlet MAOP Value...", Dat(Outlet_MAOP), Compliance_Page);
  // Each relief valve on its own page: its sizing factor and set pressure; once the atmosphere
  // is known, its stack's outlet (above zero absolute and below the supply, or no gas reaches
  // it) and a set pressure above that outlet (a valve set at or below its own back pressure
  // never closes).
  struct Valve_Fields {
    const Relief_Valve& rv;
    int page, factor, set, stack_page, stack_out;
  };
  const Valve_Fields valves[] = {{f.rv1, 4, Sizing_Factor, Relief_Set_Pressure, 5, Stack_Set_Outlet},
                                 {f.rv2, 7, Sizing_Factor_2, Relief_2_Set_Pressure, 8, Stack_2_Set_Outlet}};
  for (const Valve_Fields& x : valves) {
    if (!(x.rv.factor > 0)) return check.Refuse("Unacceptable Relief Valve Sizing Factor...", Dat(x.factor), x.page);
    if (x.rv.set < -f.patm)
      return check.Refuse("Unacceptable Relief Valve Set Pressure Value...", Dat(x.set), x.page);
  }
  if (f.q_min < 0 || Flow_Too_High(f.q_min))
    return check.Refuse("Unacceptable Minimum Flow Rate Value...", Dat(Min_Flow), Outlet_Page);
  if (f.q_max < 0 || Flow_Too_High(f.q_max))
    return check.Refuse("Unacceptable Maximum Flow Rate Value...", Dat(Max_Flow), Outlet_Page);
  if (f.q_max < f.q_min)
    return check.Refuse("Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(Min_Flow), Outlet_Page);
  if (int r = check.Check_Gas()) return r;
  if (!Atmosphere_Acceptable(f.patm, env.gas.Patm_Method))
    return check.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation), Supply_Page);
  for (const Valve_Fields& x : valves)
    if (!(x.rv.stack_out + f.patm > 0) || !(x.rv.stack_out < f.p_max))
      return check.Refuse("Unacceptable Stack Outlet Pressure Value...", Dat(x.stack_out), x.stack_page);
  for (const Valve_Fields& x : valves)
    if (!(x.rv.set > x.rv.stack_out))
      return check.Refuse("Unacceptable Relief Valve Set Pressure Value...", Dat(x.set), x.page);
  return Fail_Case(env, v, f).Run();
}

}  // namespace

int Calc_Fail(Dual_Env& env, Dual_Vars& v) {
  return Trapped_Case(-2, [&] { return Fail(env, v); }, [&] { return All_Finite(v); });
}

}  // namespace kx::dual
