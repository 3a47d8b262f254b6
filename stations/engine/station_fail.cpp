// The regulator and relief-valve station with its regulator failed wide open.

#include "stations/engine/station_regrlf_case.h"

#include <map>

namespace kx {

namespace {

// ---- failed regulator -----------------------------------------------------------------------

// The case in the order it takes its steps: the input checks, the preparation, the failed
// regulator's capacity (search 1), the governing limit, the relief valves' capacity (search 2),
// the choice of the station search, then the station search (3 or 4) with the check of the
// downstream flow, the outlet piping, the relief valve's status and the velocities. The steps
// share the station's variables and the values below.
class Fail_Case : RegRlf_Case {
 public:
  using RegRlf_Case::RegRlf_Case;
  int Run();

 private:
  bool Sonic_On() const { return env_.sonic_limit; }
  bool Too_Fast(double q, float d, float p, float t, float sonic) const {
    return Sonic_On() && Velocity(q, d, p, t) > sonic;
  }
  // A solve the pipe-flow routine refuses ends the case: its unknown would stand unchanged.
  void Pipe_Or_End(int code, const char* unknown, const Station_Section& s, float d, float l, double q, float& p1,
                   float& p2, float t) {
    if (Pipe(unknown, s, d, l, q, p1, p2, t) != 0) throw Case_End{code};
  }
  void Run_Or_End(int code, const char* unknown, const Station_Section& s, double q, float& p1, float& p2, float t) {
    Pipe_Or_End(code, unknown, s, s.sums.diameter, s.sums.main_length, q, p1, p2, t);
  }
  float Failed_Reg_Out(double q, float p_in);
  int Relief(const char* solve_for, double q, float& p1_abs, float& p2_abs, float t);
  bool Supply(double q, float& p_out);
  float Stack_Inlet(int code, double q, float& p_exit, float sonic);

  // The steps, in their order.
  int Check_Inputs();
  int Calculate();
  void Prepare();
  int Failed_Regulator_Capacity();
  void Governing_Limit();
  int Relief_Capacity();
  bool Relief_Capacity_Sample(double qr);
  int Station(bool overwhelmed);
  int Station_Search(bool overwhelmed);
  Sample Station_Sample(double q, bool overwhelmed, float& branch);
  int Check_Downstream_Flow(const Search_Outcome& found);
  void Outlet_Piping();
  void Relief_Operating_Status();
  void Velocities();

  float reset_ = 0;
  float outlet_limit_ = 0, inter_limit_ = 0;
  bool inter_governs_ = false;  // the intermediate limit governs search 2, else the outlet limit
  float sonic2_ = 0;            // the one sonic velocity of search 2
  float branch_ = 0;            // the relief branch's pressure between its two pieces
  float sonic_supply_ = 0, sonic_reg_ = 0, sonic_relief_ = 0;
};

// The inputs checked in their order; 0 when every one passes.
int Fail_Case::Check_Inputs() {
  using namespace single_rlf;
  v_.T_Supply = in_.t_supply;
  if (!Temperature_Acceptable(in_.t_supply))
    return Refuse("Unacceptable Supply Temperature Value...", Dat(Temperature), Supply_Page);
  if (in_.reg_row == 0)
    return Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(Regulator_Code), Regulator_Page);
  if (in_.reg_failed_eq == 9) return -60;
  if (in_.relief_row == 0) return Refuse("Unacceptable Relief Size/Type Value...", Dat_Lst(Relief_Code), Relief_Page);
  if (int r = Check_Lists(true)) return r;
  if (!Efficiency_Acceptable(in_.supply.e))
    return Refuse("Unacceptable Upstream Pipe Efficiency Value...", Dat(Supply_Efficiency), Supply_Page);
  if (!Efficiency_Acceptable(in_.inter.e))
    return Refuse("Unacceptable Intermediate Pipe Efficiency Value...", Dat(Intermediate_Efficiency),
                  Intermediate_Page);
  if (!Efficiency_Acceptable(in_.stack.e))
    return Refuse("Unacceptable Stack Pipe Efficiency Value...", Dat(Stack_Efficiency), Stack_Page);
  if (in_.p_max < -patm_) return Refuse("Unacceptable Inlet Pressure Value...", Dat(Max_Inlet_Pressure), Supply_Page);
  if (!(in_.reg_wide_open_factor > 0))
    return Refuse("Unacceptable Regulator Rated Valve Factor...", Dat_Lst(Regulator_Code), Regulator_Page);
  if (v_.MAOP_Outlet < 0) return Refuse("Unacceptable Outlet MAOP Value...", Dat(Outlet_MAOP), Compliance_Page);
  if (!(in_.sizing_factor > 0))
    return Refuse("Unacceptable Relief Valve Sizing Factor...", Dat(Sizing_Factor), Relief_Page);
  if (in_.relief_set < -patm_)
    return Refuse("Unacceptable Relief Valve Set Pressure Value...", Dat(Relief_Set_Pressure), Relief_Page);
  if (int r = Check_Flows()) return r;
  if (int r = Check_Gas()) return r;
  if (!Atmosphere_Acceptable(patm_, gas_.Patm_Method))
    return Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation), Supply_Page);
  return 0;
}

int Fail_Case::Run() {
  if (int r = Check_Inputs()) return r;
  try {
    return Calculate();
  } catch (const Case_End& end) {
    return end.code;
  }
}

// The failed regulator at a flow: the outlet pressure it delivers from p_in, held at least
// its minimum differential below it.
float Fail_Case::Failed_Reg_Out(double q, float p_in) {
  float p_out = 0;
  if (Reg_P2(in_.reg_wide_open_factor, q, p_in, p_out, v_.Reg_Flow_Mode) < 1) throw Case_End{-3};
  if (p_in - p_out < in_.reg_min_diff) p_out = p_in - in_.reg_min_diff;
  return p_out;
}

int Fail_Case::Relief(const char* solve_for, double q, float& p1_abs, float& p2_abs, float t) {
  float factor = in_.sizing_factor;
  const int result = env_.solvers.RV_Capacity(solve_for, in_.relief_row, factor, q, p1_abs, p2_abs, t, pb_, tb_,
                                              patm_, sg_, k_, v_.Relief_Status);
  if (result < 1) throw Case_End{-1};
  return result;
}

// The supply piping at a flow from the maximum inlet pressure; false when the flow is too
// much for it.
bool Fail_Case::Supply(double q, float& p_out) {
  p_out = v_.P_Supply_In;
  if (!in_.supply.Run()) return true;
  Run_Or_End(-4, "P2", in_.supply, q, v_.P_Supply_In, p_out, v_.T_Supply);
  if (No_Pressure(p_out)) return false;
  return !Too_Fast(q, in_.supply.sums.diameter, p_out, v_.T_Supply, sonic_supply_);
}

// The stack exit pressure, raised to the choked exit pressure, and the pressure the stack
// needs at its inlet.
float Fail_Case::Stack_Inlet(int code, double q, float& p_exit, float sonic) {
  p_exit = in_.stack_out;
  if (!in_.stack.Run()) return p_exit;
  const float d3 = in_.stack.sums.diameter;
  if (Too_Fast(q, d3, in_.stack_out, v_.T_Relief_Out, sonic)) {
    const float choked = Calc_Gas_Velocity(q, d3, pb_, sonic, v_.T_Relief_Out, tb_, 1, 1);
    if (in_.stack_out + patm_ < choked) p_exit = choked - patm_;
  }
  float p_in = p_exit;
  Run_Or_End(code, "P1", in_.stack, q, p_in, p_exit, v_.T_Relief_Out);
  return p_in;
}

int Fail_Case::Calculate() {
  Prepare();
  if (int r = Failed_Regulator_Capacity()) return r;
  Governing_Limit();
  if (int r = Relief_Capacity()) return r;
  // The choice of the station search: the relief valves overwhelmed, or coping.
  const bool overwhelmed = v_.Q_Failed_Reg > v_.Q_Relief_Capacity;
  sonic_reg_ = sonic_relief_ = sonic2_;
  return Station(overwhelmed);
}

void Fail_Case::Prepare() {
  v_.P_Supply_In = in_.p_max;
  v_.Relief_Count = in_.relief_count;
  v_.DP_Relief_Min = in_.relief_min_diff;
  reset_ = in_.relief_set - in_.reset_diff;
  v_.P_Failed_Max = in_.relief_set + in_.build_up;
  outlet_limit_ = Calc_Overpressure_Limit(v_.MAOP_Outlet);
  inter_limit_ = Calc_Overpressure_Limit(v_.MAOP_Inter);
  v_.Q_Outlet = in_.q_min;
  sonic_supply_ = Sonic(v_.T_Supply);
}

// Search 1: the failed regulator's capacity down to the reset pressure.
int Fail_Case::Failed_Regulator_Capacity() {
  Search_Policy p1;
  p1.rule = Narrow_Rule::A;
  const Search_Outcome s1 = Stepped_Search(p1, [&](double q) {
    v_.Q_Failed_Reg = q;
    float p_so = 0;
    if (!Supply(q, p_so) || p_so < reset_) return false;
    const float p_ro = Failed_Reg_Out(q, p_so);
    if (p_ro < reset_) return false;
    return !(in_.reg_outlet_dia != 0 && Too_Fast(q, in_.reg_outlet_dia, p_ro, v_.T_Supply, sonic_supply_));
  });
  if (s1.end == Search_Outcome::End::Pass_Limit) return -5;
  v_.Q_Failed_Reg = s1.end == Search_Outcome::End::Converged ? s1.flow : 0;
  return 0;
}

// The governing limit: the lower of the overpressure limits of the two MAOPs.
void Fail_Case::Governing_Limit() {
  v_.P_Inter_Out = outlet_limit_;
  inter_governs_ = inter_limit_ <= outlet_limit_;
  if (inter_governs_) v_.P_Reg_Out = inter_limit_;
  v_.T_Reg_Out = v_.T_Relief_Out = v_.T_Supply;
  sonic2_ = Sonic(v_.T_Supply);
}

// Search 2: the relief valves' capacity with the station at its limit.
int Fail_Case::Relief_Capacity() {
  Search_Policy p2;
  const Search_Outcome s2 = Stepped_Search(p2, [&](double qr) { return Relief_Capacity_Sample(qr); });
  if (s2.end == Search_Outcome::End::Pass_Limit) return -6;
  v_.Q_Relief_Capacity = s2.end == Search_Outcome::End::Converged ? v_.Relief_Count * s2.flow : 0;
  return 0;
}

// One sample of search 2 at the flow qr of one valve: false when it is too much.
bool Fail_Case::Relief_Capacity_Sample(double qr) {
  const bool inter_governs = inter_governs_;
  const float sonic2 = sonic2_;
  const Component_Sums& c = in_.inter.sums;
  v_.Q_Relief_Capacity = qr;
  const double total = v_.Relief_Count * qr;
  if (in_.inter.Run()) {
    if (inter_governs) {
      Run_Or_End(-6, "P2", in_.inter, total, v_.P_Reg_Out, v_.P_Inter_Out, v_.T_Reg_Out);
      if (No_Pressure(v_.P_Inter_Out)) return false;
      if (Too_Fast(total, c.diameter, v_.P_Inter_Out, v_.T_Reg_Out, sonic2)) return false;
    } else {
      if (Too_Fast(total, c.diameter, v_.P_Inter_Out, v_.T_Reg_Out, sonic2)) return false;
      Run_Or_End(-6, "P1", in_.inter, total, v_.P_Reg_Out, v_.P_Inter_Out, v_.T_Reg_Out);
    }
  } else if (inter_governs) {
    v_.P_Inter_Out = v_.P_Reg_Out;
  } else {
    v_.P_Reg_Out = v_.P_Inter_Out;
  }
  if (!inter_governs && v_.P_Reg_Out > inter_limit_) return false;
  float branch = v_.P_Inter_Out;
  if (!in_.inter.Empty()) {
    if (!(c.branch1_dia == 0 && c.branch1_length == 0)) {
      Pipe_Or_End(-6, "P2", in_.inter, c.branch1_dia, c.branch1_length, total, v_.P_Inter_Out, branch, v_.T_Reg_Out);
      if (No_Pressure(branch) || Too_Fast(total, c.branch1_dia, branch, v_.T_Reg_Out, sonic2)) return false;
    }
    v_.P_Relief_In = branch;
    if (c.branch2_dia != 0 && c.branch2_length != 0) {
      Pipe_Or_End(-6, "P2", in_.inter, c.branch2_dia, c.branch2_length, qr, branch, v_.P_Relief_In, v_.T_Reg_Out);
      if (No_Pressure(v_.P_Relief_In) || Too_Fast(qr, c.branch2_dia, v_.P_Relief_In, v_.T_Reg_Out, sonic2))
        return false;
    }
  } else {
    v_.P_Inter_Out = v_.P_Relief_In = v_.P_Reg_Out;
  }
  if (v_.P_Relief_In < in_.stack_out) return false;
  float p_in_abs = v_.P_Relief_In + patm_, p_out_abs = 0;
  Relief("P2", qr, p_in_abs, p_out_abs, v_.T_Reg_Out);
  v_.P_Relief_Out = p_out_abs - patm_;
  if (v_.P_Relief_In - v_.P_Relief_Out < v_.DP_Relief_Min) v_.P_Relief_Out = v_.P_Relief_In - v_.DP_Relief_Min;
  if (v_.P_Relief_Out < in_.stack_out) return false;
  if (in_.relief_outlet_dia != 0 && Too_Fast(qr, in_.relief_outlet_dia, v_.P_Relief_Out, v_.T_Reg_Out, sonic2))
    return false;
  float exit = 0;
  return !(Stack_Inlet(-6, qr, exit, sonic2) > v_.P_Relief_Out);
}

// One sample of the station searches at the station flow q.
Sample Fail_Case::Station_Sample(double q, bool overwhelmed, float& branch) {
  const bool coping = !overwhelmed;
  const Component_Sums& c = in_.inter.sums;
  v_.Q_Supply = q;
  if (coping) {
    sonic_reg_ = Sonic(v_.T_Reg_Out);
    sonic_relief_ = Sonic(v_.T_Relief_Out);
  }
  double relief = q - v_.Q_Outlet;
  if (overwhelmed) {
    if (relief < 0) return Sample::Skipped;
    v_.Q_Relief = relief / v_.Relief_Count;
  }
  if (!Supply(q, v_.P_Supply_Out) || v_.P_Supply_Out < in_.stack_out) return Sample::Fails;
  const float delivered = Failed_Reg_Out(q, v_.P_Supply_Out);
  if (delivered < (overwhelmed ? in_.stack_out : v_.P_Failed_Max)) return Sample::Fails;
  if (in_.reg_outlet_dia != 0 && Too_Fast(q, in_.reg_outlet_dia, delivered, v_.T_Reg_Out, sonic_reg_))
    return Sample::Fails;
  if (coping) {
    if (relief < 0) return Sample::Skipped;
    v_.Q_Relief = relief / v_.Relief_Count;
  }
  v_.P_Relief_Out = Stack_Inlet(-7, v_.Q_Relief, v_.P_Stack_Out, sonic_relief_);
  if (v_.P_Relief_Out > delivered) return Sample::Fails;
  if (coping && in_.relief_outlet_dia != 0 &&
      Too_Fast(v_.Q_Relief, in_.relief_outlet_dia, v_.P_Relief_Out, v_.T_Relief_Out, sonic_relief_))
    return Sample::Fails;
  float p_in_abs = 0, p_out_abs = v_.P_Relief_Out + patm_;
  Relief("P1", v_.Q_Relief, p_in_abs, p_out_abs, v_.T_Reg_Out);
  if (overwhelmed && v_.Relief_Status == 4) return Sample::Fails;
  v_.P_Relief_In = p_in_abs - patm_;
  if (v_.P_Relief_In - v_.P_Relief_Out < v_.DP_Relief_Min) v_.P_Relief_In = v_.P_Relief_Out + v_.DP_Relief_Min;
  if (v_.P_Relief_In > delivered) return Sample::Fails;
  v_.T_Relief_Out = v_.T_Reg_Out + Temp_Change(v_.P_Relief_In, v_.P_Relief_Out);
  if (overwhelmed) {
    sonic_relief_ = Sonic(v_.T_Relief_Out);
    if (in_.relief_outlet_dia != 0 &&
        Too_Fast(v_.Q_Relief, in_.relief_outlet_dia, v_.P_Relief_Out, v_.T_Relief_Out, sonic_relief_))
      return Sample::Fails;
  }
  // Upstream through the relief branch and the intermediate main run. The coping search
  // tests each piece's velocity before calculating it, the other after; both at the same
  // pressures.
  if (!in_.inter.Empty()) {
    branch = v_.P_Relief_In;
    if (c.branch2_dia != 0 && c.branch2_length != 0) {
      if (coping && Too_Fast(v_.Q_Relief, c.branch2_dia, v_.P_Relief_In, v_.T_Reg_Out, sonic_reg_))
        return Sample::Fails;
      Pipe_Or_End(-7, "P1", in_.inter, c.branch2_dia, c.branch2_length, v_.Q_Relief, branch, v_.P_Relief_In,
                  v_.T_Reg_Out);
      if (overwhelmed && Too_Fast(v_.Q_Relief, c.branch2_dia, v_.P_Relief_In, v_.T_Reg_Out, sonic_reg_))
        return Sample::Fails;
    }
    v_.P_Inter_Out = branch;
    if (!(c.branch1_dia == 0 && c.branch1_length == 0)) {
      if (coping && Too_Fast(relief, c.branch1_dia, branch, v_.T_Reg_Out, sonic_reg_)) return Sample::Fails;
      Pipe_Or_End(-7, "P1", in_.inter, c.branch1_dia, c.branch1_length, relief, v_.P_Inter_Out, branch,
                  v_.T_Reg_Out);
      if (overwhelmed && Too_Fast(relief, c.branch1_dia, branch, v_.T_Reg_Out, sonic_reg_)) return Sample::Fails;
    }
    v_.P_Reg_Out = v_.P_Inter_Out;
    if (c.diameter != 0 && c.main_length != 0) {
      if (coping && Too_Fast(q, c.diameter, v_.P_Inter_Out, v_.T_Reg_Out, sonic_reg_)) return Sample::Fails;
      Run_Or_End(-7, "P1", in_.inter, q, v_.P_Reg_Out, v_.P_Inter_Out, v_.T_Reg_Out);
      if (overwhelmed && Too_Fast(q, c.diameter, v_.P_Inter_Out, v_.T_Reg_Out, sonic_reg_)) return Sample::Fails;
    }
  } else {
    v_.P_Inter_Out = branch = v_.P_Reg_Out = v_.P_Relief_In;
  }
  if (coping) {
    if (v_.P_Reg_Out > delivered) return Sample::Fails;
    v_.T_Reg_Out = v_.T_Supply + Temp_Change(v_.P_Supply_Out, v_.P_Reg_Out);
    return Sample::Holds;
  }
  v_.T_Reg_Out = v_.T_Supply + Temp_Change(v_.P_Supply_Out, v_.P_Reg_Out);
  sonic_reg_ = Sonic(v_.T_Reg_Out);
  return v_.P_Reg_Out > delivered ? Sample::Fails : Sample::Holds;
}

// Searches 3 (the relief valves overwhelmed) and 4 (coping): the flow at which the failed
// station runs, marching down from the inlet to the pressure the regulator delivers and up
// from the stack exit to the pressure its outlet would need; then what the case shows of it.
int Fail_Case::Station(bool overwhelmed) {
  using namespace single_rlf;
  if (int r = Station_Search(overwhelmed)) return r;
  Outlet_Piping();
  Relief_Operating_Status();
  Velocities();
  return 1;
}

// The station search with the check of the downstream flow it ends on; 0 when it carries it.
int Fail_Case::Station_Search(bool overwhelmed) {
  v_.T_Reg_Out = v_.T_Relief_Out = v_.T_Supply;
  v_.P_Stack_Out = in_.stack_out;
  if (overwhelmed) sonic_supply_ = Sonic(v_.T_Supply);
  branch_ = 0;
  // A sample takes the temperatures the sample before it left, a failing one too, so the flow a
  // pass starts from, or settles on, which held before, may fail when it is evaluated again after
  // a sample that failed; the search would then start again from 0 and settle on a tenth of the
  // flow, or not settle. A flow that held is judged on its own: where its evaluation again fails,
  // it is evaluated once more from the temperatures it held with.
  struct Start {
    float t_reg, t_relief, sonic_reg, sonic_relief;
  };
  std::map<double, Start> held;
  auto held_at = [&](double q) {
    const double room = 1e-9 * std::max(1.0, q);
    auto it = held.lower_bound(q - room);
    return it != held.end() && it->first <= q + room ? it : held.end();
  };
  auto sample = [&](double q) {
    const Start start{v_.T_Reg_Out, v_.T_Relief_Out, sonic_reg_, sonic_relief_};
    Sample r = Station_Sample(q, overwhelmed, branch_);
    if (r == Sample::Fails) {
      if (auto it = held_at(q); it != held.end()) {
        const Start& was = it->second;
        v_.T_Reg_Out = was.t_reg;
        v_.T_Relief_Out = was.t_relief;
        sonic_reg_ = was.sonic_reg;
        sonic_relief_ = was.sonic_relief;
        r = Station_Sample(q, overwhelmed, branch_);
      }
    }
    if (r == Sample::Holds && held_at(q) == held.end()) held.emplace(q, start);
    return r;
  };
  Search_Policy policy;
  const Search_Outcome found = Stepped_Search(policy, sample);
  if (found.end == Search_Outcome::End::Pass_Limit) return -7;
  return Check_Downstream_Flow(found);
}

int Fail_Case::Check_Downstream_Flow(const Search_Outcome& found) {
  using namespace single_rlf;
  if (found.end == Search_Outcome::End::Converged && v_.Q_Outlet > v_.Q_Supply) {
    env_.refusal = {"The Specified Downstream Flow Value Exceeds The Upstream Capacity Of The Station, The Solution "
                    "Could Not Be Completed...",
                    Dat(Min_Flow), Outlet_Page};
    return -99;
  }
  return 0;
}

void Fail_Case::Outlet_Piping() {
  v_.P_Outlet_Out = v_.P_Inter_Out;
  Run_Or_End(-7, "P2", in_.outlet, v_.Q_Outlet, v_.P_Inter_Out, v_.P_Outlet_Out, v_.T_Reg_Out);
}

void Fail_Case::Relief_Operating_Status() {
  v_.Relief_Status = Relief_Status_Of(v_.P_Relief_In, v_.P_Relief_Out, v_.DP_Relief_Min, reset_, v_.P_Failed_Max,
                                      in_.relief_set, v_.P_Supply_In);
}

void Fail_Case::Velocities() {
  const Component_Sums& c = in_.inter.sums;
  const float branch = branch_;
  const float d1 = in_.supply.sums.diameter, d2 = c.diameter, d3 = in_.stack.sums.diameter,
              d4 = in_.outlet.sums.diameter;
  v_.V_Supply = d1 != 0 ? Velocity(v_.Q_Supply, d1, v_.P_Supply_Out, v_.T_Supply) : 0;
  v_.V_Inter = d2 != 0 ? Velocity(v_.Q_Supply, d2, v_.P_Inter_Out, v_.T_Reg_Out) : 0;
  if (c.branch1_dia != 0)
    v_.V_Inter = std::max(v_.V_Inter, Velocity(v_.Relief_Count * v_.Q_Relief, c.branch1_dia, branch, v_.T_Reg_Out));
  if (c.branch2_dia != 0)
    v_.V_Inter = std::max(v_.V_Inter, Velocity(v_.Q_Relief, c.branch2_dia, v_.P_Relief_In, v_.T_Reg_Out));
  v_.V_Stack = d3 != 0 ? Velocity(v_.Q_Relief, d3, v_.P_Stack_Out, v_.T_Relief_Out) : 0;
  v_.V_Outlet = d4 != 0 ? Velocity(v_.Q_Outlet, d4, v_.P_Outlet_Out, v_.T_Reg_Out) : 0;
  v_.V_Reg_Out = in_.reg_outlet_dia != 0
                     ? std::min(Velocity(v_.Q_Supply, in_.reg_outlet_dia, v_.P_Reg_Out, v_.T_Reg_Out), sonic_reg_)
                     : -1;
  v_.V_Relief_Out = in_.relief_outlet_dia != 0
                        ? Velocity(v_.Q_Relief, in_.relief_outlet_dia, v_.P_Relief_Out, v_.T_Relief_Out)
                        : -1;
}

}  // namespace

int Calc_Fail(Case_Env& env, Station_Vars& v) { return Fail_Case(env, v).Run(); }

}  // namespace kx
