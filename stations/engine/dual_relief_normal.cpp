// The dual relief-valve station in normal operation.

#include "stations/engine/dual_relief_case.h"

namespace kx::dual {

namespace {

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
  const float fe = in.Factor("EUS", Supply_Efficiency);
  n.supply =
      Section_Of(in, Supply_Piping, in.Code(Role::DAT_LST, Supply_Equation), in.Single_Value(Supply_Efficiency) * fe);
  const float fq = in.Factor("QUS", Min_Flow);
  n.p_min = in.Psi_Value(Min_Inlet_Pressure, Max_Inlet_Pressure);
  n.elevation = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
  n.t_supply = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
  n.reg = Read_Regulator(in);
  n.set_pressure = in.Psi_Value(Regulator_Set_Pressure, Regulator_Set_Pressure);
  const int eq = in.Code(Role::DAT_LST, Intermediate_Equation);
  const float e = in.Single_Value(Intermediate_Efficiency) * fe;
  n.inter_1 = Section_Of(in, Intermediate_Piping, eq, e);
  n.inter_2 = Section_Of(in, Intermediate_2_Piping, eq, e);
  // The outlet piping runs on the intermediate piping's equation, as in the failed case and
  // the reports; the Stack 1 equation belongs to the stacks.
  n.outlet = Section_Of(in, Outlet_Piping, eq, e);
  n.q_min = in.Value(Min_Flow) * fq;
  n.q_max = in.Value(Max_Flow) * fq;
  n.capacity = {fq, in.Unit(Min_Flow), in.Decimals(Capacity)};
  n.patm = Site_Atmosphere(in, gas.Patm_Method, Elevation);
  return n;
}

class Normal_Case : Dual_Case {
 public:
  Normal_Case(Dual_Env& env, Dual_Vars& v, const Normal_Inputs& n)
      : Dual_Case(env, v, n.patm, n.elevation), n_(n) {}

  int Checks() {
    if (Temperature_Unacceptable(n_.t_supply))
      return Refuse("Unacceptable Average Temperature Value...", Dat(Temperature), Supply_Page);
    if (n_.reg.row == 0)
      return Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(Regulator_Code), Regulator_Page);
    if (int r = Check_List(n_.supply, "Supply", "Unacceptable Supply Component List...", Supply_Piping, Supply_Page))
      return r;
    if (int r = Check_List(n_.inter_1, "Intermediate", "Unacceptable Intermediate Component List...",
                           Intermediate_Piping, Intermediate_Page))
      return r;
    if (int r = Check_List(n_.outlet, "Outlet", "Unacceptable Outlet Component List...", Outlet_Piping, Outlet_Page))
      return r;
    if (Efficiency_Unacceptable(n_.supply.e))
      return Refuse("Unacceptable Upstream Efficiency Value...", Dat(Supply_Efficiency), Supply_Page);
    if (Efficiency_Unacceptable(n_.inter_1.e))
      return Refuse("Unacceptable Intermediate Efficiency Value...", Dat(Intermediate_Efficiency), Intermediate_Page);
    if (n_.p_min < -patm_) return Refuse("Unacceptable Inlet Pressure Value...", Dat(Min_Inlet_Pressure), Supply_Page);
    if (!(n_.reg.control_factor > 0))
      return Refuse("Unacceptable Regulator Factor...", Dat_Lst(Regulator_Code), Regulator_Page);
    if (!Drives_Flow(n_.set_pressure))
      return Refuse("Unacceptable Regulator Set Pressure Value...", Dat(Regulator_Set_Pressure), Regulator_Page);
    if (n_.q_min < 0 || Flow_Too_High(n_.q_min))
      return Refuse("Unacceptable Minimum Flow Rate Value...", Dat(Min_Flow), Outlet_Page);
    if (n_.q_max < 0 || Flow_Too_High(n_.q_max))
      return Refuse("Unacceptable Maximum Flow Rate Value...", Dat(Max_Flow), Outlet_Page);
    if (n_.q_max < n_.q_min)
      return Refuse("Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(Min_Flow), Outlet_Page);
    if (int r = Check_Gas()) return r;
    if (!Atmosphere_Acceptable(patm_, gas_.Patm_Method))
      return Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation), Supply_Page);
    return 0;
  }

  // The station walked at flow q from the minimum inlet pressure into w: 1, or the failure.
  int Pressures(double q, Dual_Vars& w) {
    w.Q_Station = w.Q_Outlet = w.Q_Inter_2 = q;
    w.P_Inlet = n_.p_min;
    w.T_Supply = n_.t_supply;
    w.P_Supply_Out = w.P_Inlet;
    if (!n_.supply.Empty() && Run_Pipe("P2", n_.supply, q, w.P_Inlet, w.P_Supply_Out, w.T_Supply) != 0) return -5;
    if (w.P_Supply_Out < -patm_ || (!n_.supply.Empty() && Choked())) return -1;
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
    // A section choked at the flow cannot pass it, at every flow alike: the piping behind the
    // regulator's part, as its velocity past sound is.
    if (!n_.inter_1.Empty() && Run_Pipe("P2", n_.inter_1, q, w.P_Reg_Out, w.P_Tee_1, w.T_Reg_Out) != 0) return -5;
    if (w.P_Tee_1 < -patm_ || (!n_.inter_1.Empty() && Choked())) return -3;
    w.P_Tee_2 = w.P_Tee_1;
    if (n_.inter_2.Run() && Run_Pipe("P2", n_.inter_2, q, w.P_Tee_1, w.P_Tee_2, w.T_Reg_Out) != 0) return -5;
    if (n_.inter_2.Run() && Choked()) return -3;
    w.P_Outlet_Out = w.P_Tee_2;
    if (!n_.outlet.Empty() && Run_Pipe("P2", n_.outlet, q, w.P_Tee_2, w.P_Outlet_Out, w.T_Reg_Out) != 0) return -5;
    if (!n_.outlet.Empty() && Choked()) return -3;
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
    if (env_.solvers.Reg_Max_Capacity(env_.dialogue, v_.P_Inlet, n_.set_pressure, patm_, n_.reg.row,
                                      n_.reg.control_factor, capacity, v_.T_Supply, gas_, n_.supply.eq,
                                      n_.supply.sums.diameter, n_.supply.sums.main_length, n_.supply.e,
                                      n_.supply.sums.roughness, elevation_) != 0)
      capacity = Not_Calculated;
    // The regulator's capacity is the station's only while the piping around it carries that
    // flow; otherwise the station's is the largest flow the whole walk passes, searched in Cfh
    // to within Tol_Flow as the regulator's was, whatever flow unit its box shows.
    const Capacity_Box& box = n_.capacity;
    auto carries = [&](double f) { return Carries(f, true); };
    double found = capacity;
    if (capacity > 0) {
      const double beyond = capacity + 2 * Tol_Flow;
      if (carries(beyond)) {
        // The walk carries more than the regulator's own solve gives: that capacity stands.
        capacity = Capacity_As_Shown(capacity, box.factor, box.decimals);
      } else {
        if (!carries(capacity)) {
          Search_Policy policy = Flow_Search();
          policy.high = beyond;
          policy.final_pass = true;
          policy.max_passes = 0;
          const Search_Outcome outcome = Stepped_Search(policy, std::function<bool(double)>(carries));
          capacity =
              outcome.end == Search_Outcome::End::Converged && outcome.flow > 0 ? outcome.flow : Not_Calculated;
          found = capacity;
        }
        // The capacity as it is shown: the largest flow its box shows that the station carries
        // typed as its flow; none where the box cannot show it above 0.
        if (capacity > 0) capacity = Capacity_Shown(capacity, box, carries);
      }
      // A capacity its box cannot show above 0 is said as every style says it, on the flow
      // unit to change: it was calculated, and is not "*Not Calculated*".
      if (capacity == 0) {
        Refuse(Capacity_Too_Small(box).c_str(), {Role::UNIT_LST, Min_Flow}, Outlet_Page);
        env_.refusal.box_too_small = true;
        return -99;
      }
      capacity = Said_Station_Capacity(env_.dialogue, capacity, box);
    }
    v_.Q_Reg_Capacity = capacity > 0 ? capacity : Not_Calculated;
    v_.Q_Capacity_Found = capacity > 0 ? found : Not_Calculated;
    v_.CG_Required = Required_Factor(n_.reg.row, v_.CG_Required, q, v_.P_Supply_Out, v_.P_Reg_Out, v_.T_Supply);
    Speeds(q, v_);
    return 1;
  }

 private:
  const Normal_Inputs& n_;
  bool held_ = false;  // whether the last walk's regulator held its set point
};

int Normal(Dual_Env& env, Dual_Vars& v) {
  const Normal_Inputs n = Read_Normal(env.in, env.gas);
  env.Station_Patm = n.patm;
  Normal_Case c(env, v, n);
  if (int r = c.Checks()) return r;
  Busy_Guard busy;
  return c.Walk();
}

}  // namespace

int Calc_Normal(Dual_Env& env, Dual_Vars& v) {
  return Trapped_Case(-10, [&] { return Normal(env, v); }, [&] { return All_Finite(v); });
}

}  // namespace kx::dual
