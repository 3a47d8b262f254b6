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
#include "tables/engine/prop_tables.h"

namespace kx::dual {

namespace {

constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }
constexpr Control_Ref Dat_Lst(int i) { return {Role::DAT_LST, i}; }

// A case that ends inside a search (a refused solve) leaves it by this.
struct Case_End {
  int code;
};

// The largest flow any search of the station tries, scfh, and the highest regulator outlet
// pressure, psig.
constexpr double Largest_Flow = 9999999999.0;
constexpr double Highest_Pressure = 9999.0;

const char* const Downstream_Exceeds =
    "The Specified Downstream Flow Value Exceeds The Upstream Capacity Of The Station, The Solution Could Not Be "
    "Completed...";

// A stack whose gas would cool below absolute zero is solved at 460 R while the search goes
// on; the state reached keeps what the valve cooled the gas to, and no state below the gas
// methods' range is shown.
constexpr float Stack_Temperature_Floor = 460.0f;

// The inputs the station takes: a pipe efficiency up to 1 (100 %), a flowing temperature the
// gas methods cover, and no flow beyond what the searches try.
bool Efficiency_Unacceptable(float e) { return !Efficiency_Acceptable(e); }
bool Temperature_Unacceptable(float t) { return !Temperature_Acceptable(t); }
bool Flow_Too_High(double q) { return !(q <= Largest_Flow); }

float Pressure_Factor(const Fixed_Text<10>& units) { return Get_Unit_Factor("PUS", units.Value()); }

// ---- the relief branch ------------------------------------------------------------------------

class Branch {
 public:
  Branch(const Branch_Site& site, const Relief_Branch& b)
      : site_(site), b_(b), path_{site.gas, site.patm, site.elevation},
        first_{b.eq, b.d1, b.l1, b.e, b.r}, second_{b.eq, b.d2, b.l2, b.e, b.r},
        stack_{b.stack_eq, b.stack_d, b.stack_l, b.stack_e, b.stack_r} {}

  float Sonic(float t) const { return path_.Sonic(t); }
  // Strictly faster than the sound, while the preference asks for the check.
  bool Too_Fast(double q, float d, float p, float t, float sonic) const {
    return site_.sonic_check && path_.Velocity(q, d, p, t) > sonic;
  }
  // A piece counts with both a diameter and a length above 0; a refused solve ends the branch.
  static bool Counts(const Relief_Piece& piece) { return piece.d > 0 && piece.l > 0; }
  void Solve(const Relief_Piece& piece, const char* unknown, double q, float t, float& p1, float& p2) const {
    if (!path_.Solve(piece, unknown, q, t, p1, p2)) throw Case_End{-2};
  }
  const Relief_Piece& First() const { return first_; }
  const Relief_Piece& Second() const { return second_; }

  // One trial of Calc_RVQ at the branch flow q.
  Sample Trial(double q, float p_available, float t_branch, float sonic_branch, Branch_Flow& out) {
    out.q = q;
    out.q_valve = q / b_.count;
    const float sonic_stack = Sonic(out.t_stack);
    out.p_stack_out = b_.stack_out;
    if (Counts(stack_)) {
      // A stack exit that would pass the speed of sound chokes: its exit pressure rises to the
      // pressure at which the flow leaves at that speed.
      if (Too_Fast(out.q_valve, b_.stack_d, b_.stack_out, out.t_stack, sonic_stack)) {
        const float choke = path_.Choke_Pressure(out.q_valve, b_.stack_d, sonic_stack, out.t_stack);
        if (b_.stack_out + site_.patm < choke) out.p_stack_out = choke - site_.patm;
      }
      float p_out = out.p_stack_out;
      Solve(stack_, "P1", out.q_valve, out.t_stack, out.p_valve_out, p_out);
    } else {
      out.p_valve_out = out.p_stack_out;
    }
    if (out.p_valve_out > p_available) return Sample::Fails;
    if (b_.outlet_dia > 0 && Too_Fast(out.q_valve, b_.outlet_dia, out.p_valve_out, out.t_stack, sonic_stack))
      return Sample::Fails;
    // The valve fully open; a flow beyond what it passes fails the trial.
    float p1 = 0, p2 = out.p_valve_out + site_.patm;
    const bool solved =
        site_.memo ? site_.memo->Solve(b_.row, b_.factor, out.q_valve, p2, t_branch, site_.gas, site_.patm, p1)
                   : Solve_Relief_Valve("P1", b_.row, b_.factor, out.q_valve, p1, p2, t_branch, site_.gas, site_.patm);
    if (!solved) {
      valve_refused_ = true;
      return Sample::Fails;
    }
    out.p_valve_in = p1 - site_.patm;
    cap::Min_Diff_P1(out.p_valve_in, out.p_valve_out, b_.min_diff);
    if (out.p_valve_in > p_available) return Sample::Fails;
    out.t_cooled = t_branch + Calc_Device_Temp_Change(out.p_valve_in, out.p_valve_out, site_.patm, site_.patm);
    out.t_stack = out.t_cooled < 0 ? Stack_Temperature_Floor : out.t_cooled;
    float p_between = out.p_valve_in;
    if (Counts(second_)) {
      if (Too_Fast(out.q_valve, b_.d2, out.p_valve_in, t_branch, sonic_branch)) return Sample::Fails;
      float p_in = out.p_valve_in;
      Solve(second_, "P1", out.q_valve, t_branch, p_between, p_in);
    }
    out.p_tee = p_between;
    if (Counts(first_)) {
      if (Too_Fast(q, b_.d1, p_between, t_branch, sonic_branch)) return Sample::Fails;
      Solve(first_, "P1", q, t_branch, out.p_tee, p_between);
    }
    return out.p_tee > p_available ? Sample::Fails : Sample::Holds;
  }
  // The valve refused a flow on the way (beyond its capacity, or a row its equation rejects).
  bool Valve_Refused() const { return valve_refused_; }
  // Whether the valve solves at all: the smallest flow a search tells apart, against the stack
  // outlet pressure entered.
  bool Valve_Solves() const {
    float p1 = 0, p2 = b_.stack_out + site_.patm;
    return Solve_Relief_Valve("P1", b_.row, b_.factor, Tol_Flow, p1, p2, site_.gas.Base_Temperature, site_.gas,
                              site_.patm);
  }

 private:
  const Branch_Site& site_;
  const Relief_Branch& b_;
  const Relief_Path path_;
  const Relief_Piece first_, second_, stack_;
  bool valve_refused_ = false;
};

}  // namespace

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

// ---- reading the screen ----------------------------------------------------------------------------

namespace {

// The regulator as both cases read it.
struct Regulator {
  int row = 0;
  float control_factor = 0;  // 0.1 for a regulator sized by a table
  float wide_open_factor = 0;
  int failed_eq = 0;
  float min_diff = 0;    // 0 with the preference that ignores it
  float outlet_dia = 0;  // in, as the record gives it
};

Regulator Read_Regulator(const Calc_Snapshot& in) {
  Regulator r;
  r.row = Find_Device_Index(Table_Kind::Regulator, in.Text(Role::DAT_LST, 5));
  if (r.row <= 0 || r.row >= static_cast<int>(Regulator_Table().size())) {
    r.row = 0;
    return r;
  }
  const Reg_Record& rec = Regulator_Table()[static_cast<size_t>(r.row)];
  // A table-sized regulator has no control factor; its table ignores this placeholder.
  r.control_factor = rec.control_eq == 9 ? 0.1f : rec.valve_factor;
  r.wide_open_factor = rec.wide_open_factor;
  r.failed_eq = rec.failed_eq;
  r.min_diff = Pref_Option(11) != 0 ? 0 : rec.min_differential * Pressure_Factor(rec.p_units);
  r.outlet_dia = rec.outlet_dia * Get_Unit_Factor("DUS", rec.ds_units.Value());
  return r;
}

// A relief valve: its record and the inputs of its tab.
struct Relief_Valve {
  int row = 0;
  int count = 1;
  float factor = 0;
  float set = 0, build_up = 0, stack_out = 0;
  float min_diff = 0, reset_diff = 0, outlet_dia = 0;
};

int Read_Relief_Row(const Calc_Snapshot& in, int list) {
  const int row = Find_Device_Index(Table_Kind::Relief, in.Text(Role::DAT_LST, list));
  return row > 0 && row < static_cast<int>(Relief_Table().size()) ? row : 0;
}

// Relief valve(s) 1 (lists 8 and 11, factor 109, set 9, build-up 10, stack outlet 22) or 2
// (lists 3 and 2, factor 148, set 33, build-up 36, stack outlet 42); their pressures in the
// unit of UNIT_LST(set).
Relief_Valve Read_Relief(const Calc_Snapshot& in, int list, int count_list, int factor_dat, int set_dat,
                         int build_up_dat, int stack_dat) {
  Relief_Valve v;
  v.row = Read_Relief_Row(in, list);
  if (v.row > 0) {
    const Relief_Record& r = Relief_Table()[static_cast<size_t>(v.row)];
    const float f = Pressure_Factor(r.p_units);
    v.min_diff = Pref_Option(11) != 0 ? 0 : r.min_differential * f;
    v.reset_diff = r.reset_differential * f;
    v.outlet_dia = r.outlet_dia * Get_Unit_Factor("DUS", r.ads_units.Value());
  }
  const double count = std::round(Text_To_Value(in.Text(Role::DAT_LST, count_list)));
  v.count = count >= 1 && count < 1e6 ? static_cast<int>(count) : 1;
  // The sizing factor's unit list shows only for the valves sized by an orifice area; the
  // screen leaves its text empty while it is hidden.
  v.factor = in.Single_Value(factor_dat);
  if (!in.Unit(factor_dat).empty()) v.factor *= in.Factor("AUS", factor_dat);
  const float fp = in.Factor("PUS", set_dat);
  v.set = in.Single_Value(set_dat) * fp;
  v.build_up = in.Single_Value(build_up_dat) * fp;
  v.stack_out = in.Single_Value(stack_dat) * fp;
  return v;
}

// ---- what both cases share ------------------------------------------------------------------------

class Dual_Case : public Station_Case {
 public:
  Dual_Case(Dual_Env& env, Dual_Vars& v, float patm, float elevation)
      : Station_Case(env, patm, elevation, env.allow_empty_lists), env_(env), v_(v) {}

 protected:
  // A piping section solved for "P1" or "P2"; a refused solve ends the case with `code`.
  void Solve(int code, const char* unknown, const Station_Section& s, double q, float& p1, float& p2, float t) {
    if (Run_Pipe(unknown, s, q, p1, p2, t) != 0) throw Case_End{code};
  }
  float Speed(double q, float d, float p, float t) const { return d > 0 ? Velocity(q, d, p, t) : 0; }

  Dual_Env& env_;
  Dual_Vars& v_;
};

// Reading and checks only: no atmosphere or elevation yet.
struct Checker : Station_Case {
  Checker(Dual_Env& env) : Station_Case(env, 0, 0, env.allow_empty_lists) {}
  using Station_Case::Check_Gas;
  using Station_Case::Check_List;
  using Station_Case::Refuse;
};

// ---- normal operation ------------------------------------------------------------------------------

struct Normal_Inputs {
  Station_Section supply, inter_1, inter_2, outlet;
  float p_min = 0, elevation = 0, t_supply = 0, set_pressure = 0, patm = 0;
  Regulator reg;
  double q_min = 0, q_max = 0;
  Capacity_Box capacity;  // DAT(117) in the unit of UNIT_LST(7)
};

Normal_Inputs Read_Normal(const Calc_Snapshot& in, const Gas_Record& gas) {
  Normal_Inputs n;
  const float fe = in.Factor("EUS", 0);
  n.supply = Section_Of(in, 0, in.Code(Role::DAT_LST, 1), in.Single_Value(0) * fe);
  const float fq = in.Factor("QUS", 7);
  n.p_min = in.Single_Value(1) * in.Factor("PUS", 2);
  n.elevation = in.Single_Value(3) * in.Factor("LUS", 3);
  n.t_supply = Convert_Temp(in.Unit(4), "R", in.Single_Value(4));
  n.reg = Read_Regulator(in);
  n.set_pressure = in.Single_Value(6) * in.Factor("PUS", 6);
  const int eq = in.Code(Role::DAT_LST, 25);
  const float e = in.Single_Value(8) * fe;
  n.inter_1 = Section_Of(in, 1, eq, e);
  n.inter_2 = Section_Of(in, 4, eq, e);
  // The outlet piping runs on the intermediate piping's equation, as in the failed case and
  // the reports; the Stack 1 equation belongs to the stacks.
  n.outlet = Section_Of(in, 3, eq, e);
  n.q_min = in.Value(7) * fq;
  n.q_max = in.Value(24) * fq;
  n.capacity = {fq, in.Unit(7), in.Decimals(117)};
  n.patm = Site_Atmosphere(in, gas.Patm_Method, 3);
  return n;
}

class Normal_Case : Dual_Case {
 public:
  Normal_Case(Dual_Env& env, Dual_Vars& v, const Normal_Inputs& n)
      : Dual_Case(env, v, n.patm, n.elevation), n_(n) {}

  int Checks() {
    if (Temperature_Unacceptable(n_.t_supply)) return Refuse("Unacceptable Average Temperature Value...", Dat(4), 1);
    if (n_.reg.row == 0) return Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(5), 2);
    if (int r = Check_List(n_.supply, "Supply", "Unacceptable Supply Component List...", 0, 1)) return r;
    if (int r = Check_List(n_.inter_1, "Intermediate", "Unacceptable Intermediate Component List...", 1, 3)) return r;
    if (int r = Check_List(n_.outlet, "Outlet", "Unacceptable Outlet Component List...", 3, 9)) return r;
    if (Efficiency_Unacceptable(n_.supply.e)) return Refuse("Unacceptable Upstream Efficiency Value...", Dat(0), 1);
    if (Efficiency_Unacceptable(n_.inter_1.e))
      return Refuse("Unacceptable Intermediate Efficiency Value...", Dat(8), 3);
    if (n_.p_min < -patm_) return Refuse("Unacceptable Inlet Pressure Value...", Dat(1), 1);
    if (!(n_.reg.control_factor > 0)) return Refuse("Unacceptable Regulator Factor...", Dat_Lst(5), 2);
    if (n_.set_pressure < -patm_) return Refuse("Unacceptable Regulator Set Pressure Value...", Dat(6), 2);
    if (n_.q_min < 0 || Flow_Too_High(n_.q_min)) return Refuse("Unacceptable Minimum Flow Rate Value...", Dat(7), 9);
    if (n_.q_max < 0 || Flow_Too_High(n_.q_max)) return Refuse("Unacceptable Maximum Flow Rate Value...", Dat(24), 9);
    if (n_.q_max < n_.q_min) return Refuse("Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(7), 9);
    if (int r = Check_Gas()) return r;
    if (!(patm_ > 0)) return Refuse("Unacceptable Atmospheric Pressure Value...", Dat(3), 1);
    return 0;
  }

  // The station walked at flow q from the minimum inlet pressure into w: 1, or the failure.
  int Pressures(double q, Dual_Vars& w) {
    w.Q_Station = w.Q_Outlet = w.Q_Inter_2 = q;
    w.P_Inlet = n_.p_min;
    w.T_Supply = n_.t_supply;
    w.P_Supply_Out = w.P_Inlet;
    if (!n_.supply.Empty() && Run_Pipe("P2", n_.supply, q, w.P_Inlet, w.P_Supply_Out, w.T_Supply) != 0) return -5;
    if (w.P_Supply_Out < -patm_) return -1;
    // A supply piping that carries flow from a pressure above zero absolute and arrives at zero
    // absolute cannot deliver that flow: its outlet only floors there.
    if (q > 0 && !n_.supply.Empty() && w.P_Inlet > -patm_ && w.P_Supply_Out <= -patm_) return -1;
    // A regulator solve that gives no outlet pressure is an error, not a pressure to go on from.
    if (Reg_P2(n_.reg.row, n_.reg.control_factor, q, w.P_Supply_Out, w.P_Reg_Out, w.Reg_Flow_Mode,
               w.T_Supply) < 1 ||
        !std::isfinite(w.P_Reg_Out))
      return -6;
    if (No_Pressure(w.P_Reg_Out)) return -2;
    held_ = w.P_Reg_Out >= n_.set_pressure;
    if (held_) w.P_Reg_Out = n_.set_pressure;  // it holds its set point
    w.T_Reg_Out = w.T_Supply + Temp_Change(w.P_Supply_Out, w.P_Reg_Out);
    w.P_Tee_1 = w.P_Reg_Out;
    if (!n_.inter_1.Empty() && Run_Pipe("P2", n_.inter_1, q, w.P_Reg_Out, w.P_Tee_1, w.T_Reg_Out) != 0) return -5;
    if (w.P_Tee_1 < -patm_) return -3;
    w.P_Tee_2 = w.P_Tee_1;
    if (n_.inter_2.Run() && Run_Pipe("P2", n_.inter_2, q, w.P_Tee_1, w.P_Tee_2, w.T_Reg_Out) != 0) return -5;
    w.P_Outlet_Out = w.P_Tee_2;
    if (!n_.outlet.Empty() && Run_Pipe("P2", n_.outlet, q, w.P_Tee_2, w.P_Outlet_Out, w.T_Reg_Out) != 0) return -5;
    return 1;
  }

  // The velocities of the station walked at flow q; the closed valves' none.
  void Speeds(double q, Dual_Vars& w) const {
    w.V_Supply = Speed(q, n_.supply.sums.diameter, w.P_Supply_Out, w.T_Supply);
    w.V_Inter_1 = Speed(q, n_.inter_1.sums.diameter, w.P_Tee_1, w.T_Reg_Out);
    w.V_Inter_2 = Speed(q, n_.inter_2.sums.diameter, w.P_Tee_2, w.T_Reg_Out);
    w.V_Outlet = Speed(q, n_.outlet.sums.diameter, w.P_Outlet_Out, w.T_Reg_Out);
    w.V_Stack_1 = 0;
    w.V_Reg_Out = n_.reg.outlet_dia > 0 ? Velocity(q, n_.reg.outlet_dia, w.P_Reg_Out, w.T_Reg_Out) : Not_Calculated;
    w.T_Stack_1 = w.T_Stack_2 = Not_Calculated;
  }

  // Whether the whole station passes flow q in a state gas can be in: no section faster than
  // sound, its delivery at or above the atmosphere. `at_capacity`: a trial of the capacity
  // search, the regulator holding its set point too and sound itself the limit.
  bool Carries(double q, bool at_capacity = false) {
    Dual_Vars w;
    if (Pressures(q, w) != 1 || (at_capacity && !held_)) return false;
    Speeds(q, w);
    int code = 0, page = 0;
    return Reached_State(0, w, patm_, gas_, code, page, nullptr, at_capacity).Possible();
  }

  int Walk() {
    const double q = n_.q_max;
    if (int r = Pressures(q, v_); r != 1) return r;

    double capacity = 0;
    if (env_.solvers.Reg_Max_Capacity(env_.dialogue, v_.P_Inlet, n_.set_pressure, patm_, n_.reg.row, n_.reg.control_factor, capacity,
                                      v_.T_Supply, gas_, n_.supply.eq, n_.supply.sums.diameter,
                                      n_.supply.sums.main_length, n_.supply.e, n_.supply.sums.roughness,
                                      elevation_) != 0)
      capacity = Not_Calculated;
    // The regulator's capacity is the station's only while the piping around it carries that
    // flow; otherwise the station's is the largest flow the whole walk passes. The regulator's
    // is found to within Tol_Flow: where the capacity's box shows finer than that, the station
    // is searched again about it to what the box shows.
    const Capacity_Box& box = n_.capacity;
    auto carries = [&](double f) { return Carries(f, true); };
    if (capacity > 0) {
      const double beyond = capacity + 2 * Tol_Flow;
      if (carries(beyond)) {
        // The walk carries more than the regulator's own solve gives: that capacity stands.
        capacity = Capacity_As_Shown(capacity, box.factor, box.decimals);
      } else {
        if (!carries(capacity) || box.Search_Tolerance() < Tol_Flow) {
          Search_Policy policy = Flow_Search();
          policy.high = beyond;
          policy.final_pass = true;
          policy.max_passes = 0;
          policy.tolerance = box.Search_Tolerance();
          const Search_Outcome found = Stepped_Search(policy, std::function<bool(double)>(carries));
          capacity = found.end == Search_Outcome::End::Converged && found.flow > 0 ? found.flow : Not_Calculated;
        }
        // The capacity as it is shown: the largest flow its box shows that the station carries
        // typed as its flow, the next one it shows failing; none where the box cannot show it
        // above 0.
        if (capacity > 0) capacity = Capacity_Shown(capacity, box, carries);
      }
    }
    v_.Q_Reg_Capacity = capacity > 0 ? capacity : Not_Calculated;
    {
      float cg = v_.CG_Required, p1 = v_.P_Supply_Out + patm_, p2 = v_.P_Reg_Out + patm_;
      double flow = q;
      int scratch = 0;
      env_.solvers.Reg_Capacity("CG", n_.reg.row, cg, flow, p1, p2, patm_, pb_, tb_, sg_, v_.T_Supply, k_, scratch);
      v_.CG_Required = cg;
    }
    Speeds(q, v_);
    return 1;
  }

 private:
  const Normal_Inputs& n_;
  bool held_ = false;  // whether the last walk's regulator held its set point
};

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
        b2_(Branch_Of(f.inter_2, f.stack_2, f.rv2)), site_{gas_, patm_, elevation_, env.sonic_limit, &memo_} {}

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
  bool Too_Fast(double q, float d, float p, float t) const {
    return env_.sonic_limit && Velocity(q, d, p, t) > Sonic(t);
  }
  // A valve set above the highest pressure the supply brings never opens: its branch passes
  // nothing whatever its tee sees.
  bool Closed(const Relief_Branch& b) const { return (&b == &b1_ ? f_.rv1 : f_.rv2).set > f_.p_max; }
  // A branch search; one whose solves refused or that did not settle ends the case.
  void Relieve(const Relief_Branch& b, double q_largest, float p_available, float t, Branch_Flow& out) {
    if (Closed(b)) {
      out.q = out.q_valve = 0;
      out.p_tee = -patm_;  // it needs no pressure at its tee
      out.t_stack = out.t_cooled = t;
      return;
    }
    if (Calc_RVQ(site_, b, q_largest, p_available, t, out) == -2) throw Case_End{-2};
  }
  // The operating status of a valve of the failed station. A valve set above the supply stays
  // closed for that reason; one that passes no flow says the downstream flow relieves the failed
  // regulator only when it does (else it is simply closed: the other valve relieves).
  int Status(const Relief_Valve& rv, float p_in, float p_out, float min_diff, double q_valve) const {
    if (rv.set > f_.p_max) return -5;
    if (!(q_valve > 0)) return v_.Q_Outlet + Tol_Flow >= v_.Q_Station ? -6 : 0;
    return kx::Dual_Relief_Status_Of(p_in, p_out, min_diff, rv.set, rv.reset_diff, rv.build_up, f_.p_max, q_valve);
  }
  void Valve_Inlet(const Relief_Branch& b, double q, float p_tee, float t, float& p_valve_in) {
    if (Calc_RVQ_2(site_, b, q, p_tee, t, p_valve_in) == -2) throw Case_End{-2};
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
      return v_.Q_Outlet > q ? Sample::Fails : Sample::Holds;
    }
    Relieve(b1_, Largest_Flow, v_.P_Tee_1, v_.T_Reg_Out, r1_);
    Take(r1_, 1);
    if (r1_.q > q) return Sample::Fails;
    v_.Q_Inter_2 = std::max(0.0, q - r1_.q);
    v_.P_Tee_2 = v_.P_Tee_1;
    if (Runs(f_.inter_2)) Solve(-2, "P2", f_.inter_2, v_.Q_Inter_2, v_.P_Tee_1, v_.P_Tee_2, v_.T_Reg_Out);
    Relieve(b2_, Largest_Flow, v_.P_Tee_2, v_.T_Reg_Out, r2_);
    r2_found_ = true;
    Take(r2_, 2);
    return r1_.q + r2_.q + v_.Q_Outlet > q ? Sample::Fails : Sample::Holds;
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
      cx_.refusal = {Downstream_Exceeds, Dat(7), 9};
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
      cx_.refusal = {Downstream_Exceeds, Dat(7), 9};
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

int Normal(Dual_Env& env, Dual_Vars& v) {
  const Normal_Inputs n = Read_Normal(env.in, env.gas);
  env.Station_Patm = n.patm;
  Normal_Case c(env, v, n);
  if (int r = c.Checks()) return r;
  Busy_Guard busy;
  return c.Walk();
}

int Fail(Dual_Env& env, Dual_Vars& v) {
  const Calc_Snapshot& in = env.in;
  Checker check(env);
  Fail_Inputs f;
  const float fe = in.Factor("EUS", 0);
  f.supply = Section_Of(in, 0, in.Code(Role::DAT_LST, 1), in.Single_Value(0) * fe);
  const float fp = in.Factor("PUS", 2);
  f.p_max = in.Single_Value(2) * fp;
  f.elevation = in.Single_Value(3) * in.Factor("LUS", 3);
  f.t_supply = Convert_Temp(in.Unit(4), "R", in.Single_Value(4));
  if (Temperature_Unacceptable(f.t_supply))
    return check.Refuse("Unacceptable Supply Temperature Value...", Dat(4), 1);
  f.reg = Read_Regulator(in);
  if (f.reg.row == 0) return check.Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(5), 2);
  if (f.reg.failed_eq == 9) return -60;
  const int eq = in.Code(Role::DAT_LST, 25), stack_eq = in.Code(Role::DAT_LST, 26);
  const float e = in.Single_Value(8) * fe, stack_e = in.Single_Value(5) * fe;
  f.inter_1 = Section_Of(in, 1, eq, e);
  if (Read_Relief_Row(in, 8) == 0) return check.Refuse("Unacceptable Relief Size/Type Value...", Dat_Lst(8), 4);
  f.rv1 = Read_Relief(in, 8, 11, 109, 9, 10, 22);
  f.stack_1 = Section_Of(in, 2, stack_eq, stack_e);
  f.inter_2 = Section_Of(in, 4, eq, e);
  if (Read_Relief_Row(in, 3) == 0) return check.Refuse("Unacceptable Relief Size/Type Value...", Dat_Lst(3), 7);
  f.rv2 = Read_Relief(in, 3, 2, 148, 33, 36, 42);
  f.stack_2 = Section_Of(in, 5, stack_eq, stack_e);
  f.patm = Site_Atmosphere(in, env.gas.Patm_Method, 3);
  env.Station_Patm = f.patm;
  f.outlet = Section_Of(in, 3, eq, e);
  const float fq = in.Factor("QUS", 7);
  f.q_min = in.Value(7) * fq;
  f.q_max = in.Value(24) * fq;
  f.maop_outlet = in.Single_Value(14) * fp;

  if (int r = check.Check_List(f.supply, "Supply", "Unacceptable Supply Component List...", 0, 1)) return r;
  if (int r = check.Check_List(f.inter_1, "Intermediate", "Unacceptable Intermediate Component List...", 1, 3))
    return r;
  if (int r = check.Check_List(f.stack_1, "Stack", "Unacceptable Stack Component List...", 2, 5)) return r;
  if (int r = check.Check_List(f.outlet, "Outlet", "Unacceptable Outlet Component List...", 3, 9)) return r;
  if (Efficiency_Unacceptable(f.supply.e))
    return check.Refuse("Unacceptable Upstream Pipe Efficiency Value...", Dat(0), 1);
  if (Efficiency_Unacceptable(f.inter_1.e))
    return check.Refuse("Unacceptable Intermediate Pipe Efficiency Value...", Dat(8), 3);
  if (Efficiency_Unacceptable(f.stack_1.e))
    return check.Refuse("Unacceptable Stack Pipe Efficiency Value...", Dat(5), 5);
  if (f.p_max < -f.patm) return check.Refuse("Unacceptable Inlet Pressure Value...", Dat(2), 1);
  if (!(f.reg.wide_open_factor > 0))
    return check.Refuse("Unacceptable Regulator Rated Valve Factor...", Dat_Lst(5), 2);
  if (f.maop_outlet < 0) return check.Refuse("Unacceptable Outlet MAOP Value...", Dat(14), 10);
  // Each relief valve on its own page: its sizing factor and set pressure; once the atmosphere
  // is known, its stack's outlet (above zero absolute and below the supply, or no gas reaches
  // it) and a set pressure above that outlet (a valve set at or below its own back pressure
  // never closes).
  struct Valve_Fields {
    const Relief_Valve& rv;
    int page, factor, set, stack_page, stack_out;
  };
  const Valve_Fields valves[] = {{f.rv1, 4, 109, 9, 5, 22}, {f.rv2, 7, 148, 33, 8, 42}};
  for (const Valve_Fields& x : valves) {
    if (!(x.rv.factor > 0)) return check.Refuse("Unacceptable Relief Valve Sizing Factor...", Dat(x.factor), x.page);
    if (x.rv.set < -f.patm)
      return check.Refuse("Unacceptable Relief Valve Set Pressure Value...", Dat(x.set), x.page);
  }
  if (f.q_min < 0 || Flow_Too_High(f.q_min))
    return check.Refuse("Unacceptable Minimum Flow Rate Value...", Dat(7), 9);
  if (f.q_max < 0 || Flow_Too_High(f.q_max))
    return check.Refuse("Unacceptable Maximum Flow Rate Value...", Dat(24), 9);
  if (f.q_max < f.q_min) return check.Refuse("Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(7), 9);
  if (int r = check.Check_Gas()) return r;
  if (!(f.patm > 0)) return check.Refuse("Unacceptable Atmospheric Pressure Value...", Dat(3), 1);
  for (const Valve_Fields& x : valves)
    if (!(x.rv.stack_out + f.patm > 0) || !(x.rv.stack_out < f.p_max))
      return check.Refuse("Unacceptable Stack Outlet Pressure Value...", Dat(x.stack_out), x.stack_page);
  for (const Valve_Fields& x : valves)
    if (!(x.rv.set > x.rv.stack_out))
      return check.Refuse("Unacceptable Relief Valve Set Pressure Value...", Dat(x.set), x.page);
  return Fail_Case(env, v, f).Run();
}

}  // namespace

int Calc_Normal(Dual_Env& env, Dual_Vars& v) {
  return Trapped_Case(-10, [&] { return Normal(env, v); }, [&] { return All_Finite(v); });
}

int Calc_Fail(Dual_Env& env, Dual_Vars& v) {
  return Trapped_Case(-2, [&] { return Fail(env, v); }, [&] { return All_Finite(v); });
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
  if (message)
    env.refusal = {message, std::nullopt, page};
  else if (calc_style == 1 && page == 9)
    env.refusal = {Downstream_Exceeds, Dat(7), 9};
  else
    env.refusal = {Dual_Relief_Result_Message(calc_style, code), std::nullopt, page};
  return -99;
}

}  // namespace kx::dual
