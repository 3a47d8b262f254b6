// The regulator and relief-valve station's maximum capacity, with and without a velocity limit.

#include "stations/engine/station_regrlf_case.h"

namespace kx {

using namespace single_rlf;

namespace {

// ---- maximum station capacity -------------------------------------------------------------------

class Max_Case : RegRlf_Case {
 public:
  Max_Case(Case_Env& env, Station_Vars& v, bool velocity_limited)
      : RegRlf_Case(env, v), limited_(velocity_limited) {}
  int Run() {
    v_.T_Supply = in_.t_supply;
    if (!Temperature_Acceptable(in_.t_supply))
      return Refuse("Unacceptable Average Temperature Value...", Dat(Temperature), Supply_Page);
    if (in_.reg_row == 0)
      return Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(Regulator_Code), Regulator_Page);
    if (int r = Check_Lists(false)) return r;
    if (!Efficiency_Acceptable(in_.supply.e))
      return Refuse("Unacceptable Upstream Efficiency Value...", Dat(Supply_Efficiency), Supply_Page);
    if (!Efficiency_Acceptable(in_.inter.e))
      return Refuse("Unacceptable Intermediate Efficiency Value...", Dat(Intermediate_Efficiency), Intermediate_Page);
    if (in_.p_min < -patm_) return Refuse("Unacceptable Inlet Pressure Value...", Dat(Min_Inlet_Pressure), Supply_Page);
    if (!(in_.reg_rated_factor > 0))
      return Refuse("Unacceptable Regulator Factor...", Dat_Lst(Regulator_Code), Regulator_Page);
    if (!Drives_Flow(in_.set_pressure))
      return Refuse("Unacceptable Regulator Set Pressure Value...", Dat(Regulator_Set_Pressure), Regulator_Page);
    if (int r = Check_Flows()) return r;
    if (int r = Check_Gas()) return r;
    if (!Atmosphere_Acceptable(patm_, gas_.Patm_Method))
      return Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation), Supply_Page);
    try {
      const int r = Search();
      // A capacity its box cannot show above 0: the flow unit to change, on the Outlet tab.
      if (r == Too_Small) {
        Refuse(Capacity_Too_Small(in_.capacity).c_str(), {Role::UNIT_LST, Min_Flow}, 6);
        env_.refusal.box_too_small = true;
        env_.refusal.state_at_flow = reached_;
        return -99;
      }
      return r;
    } catch (const Case_End& end) {
      return end.code;
    }
  }

 private:
  // The search's code for a capacity its box cannot show above 0.
  static constexpr int Too_Small = -1000;
  // No section carries gas faster than sound; with the velocity limit none faster than the
  // normal-operation limit of the preferences either.
  bool Too_Fast(double q, float d, float p, float t) const {
    float limit = Sonic(t);
    if (limited_) limit = std::min(limit, Get_Velocity_Limit(k_, t, sg_, 0, 0));
    return Velocity(q, d, p, t) > limit;
  }
  // A sample that fails, with the code of the part that could not pass it.
  bool Fails(int code) {
    fail_code_ = code;
    return false;
  }
  bool Sample(double q) {
    v_.Q_Outlet = q;
    v_.P_Supply_Out = v_.P_Supply_In;
    if (in_.supply.Run()) {
      if (Run_Pipe("P2", in_.supply, q, v_.P_Supply_In, v_.P_Supply_Out, v_.T_Supply) != 0) throw Case_End{-5};
      // A flow the supply piping cannot pass leaves 0 absolute behind it: too much flow, not a
      // pressure to hand the regulator.
      if (No_Pressure(v_.P_Supply_Out)) return Fails(-1);
      if (Too_Fast(q, in_.supply.sums.diameter, v_.P_Supply_Out, v_.T_Supply)) return Fails(-1);
    }
    if (Reg_P2(in_.reg_rated_factor, q, v_.P_Supply_Out, v_.P_Reg_Out, v_.Reg_Flow_Mode) < 1) throw Case_End{-4};
    // The regulator solve holds its outlet its minimum differential below its inlet, in
    // absolute psi: made gauge again, the difference can round a little below the
    // differential, which is no failure but the regulator at its differential.
    if (static_cast<float>(v_.P_Supply_Out - v_.P_Reg_Out) < in_.reg_min_diff)
      v_.P_Reg_Out = Held_Below(v_.P_Supply_Out, in_.reg_min_diff);
    if (v_.P_Reg_Out < in_.set_pressure) return Fails(-2);
    v_.P_Reg_Out = in_.set_pressure;
    v_.T_Reg_Out = v_.T_Supply + Temp_Change(v_.P_Supply_Out, in_.set_pressure);
    if (in_.reg_outlet_dia != 0 && Too_Fast(q, in_.reg_outlet_dia, v_.P_Reg_Out, v_.T_Reg_Out)) return Fails(-2);
    v_.P_Inter_Out = v_.P_Reg_Out;
    if (in_.inter.Run()) {
      if (Run_Pipe("P2", in_.inter, q, v_.P_Reg_Out, v_.P_Inter_Out, v_.T_Reg_Out) != 0) throw Case_End{-5};
      if (No_Pressure(v_.P_Inter_Out)) return Fails(-3);
      if (Too_Fast(q, in_.inter.sums.diameter, v_.P_Inter_Out, v_.T_Reg_Out)) return Fails(-3);
    }
    // The outlet piping carries the station's flow too: the capacity is also what it can pass,
    // no faster than the limit, and delivered at or above the atmosphere.
    v_.P_Outlet_Out = v_.P_Inter_Out;
    if (in_.outlet.Run()) {
      if (Run_Pipe("P2", in_.outlet, q, v_.P_Inter_Out, v_.P_Outlet_Out, v_.T_Reg_Out) != 0) throw Case_End{-5};
      if (No_Pressure(v_.P_Outlet_Out)) return Fails(-3);
      if (Too_Fast(q, in_.outlet.sums.diameter, v_.P_Outlet_Out, v_.T_Reg_Out)) return Fails(-3);
    }
    return Delivered(v_.P_Outlet_Out) ? true : Fails(-3);
  }
  int Search() {
    v_.P_Supply_In = in_.p_min;
    Search_Policy policy;
    policy.final_pass = true;
    policy.max_passes = 0;
    const Search_Outcome found = Stepped_Search(policy, [&](double q) { return Sample(q); });
    // No flow passes: the station has no capacity, which is no result; the code of the part
    // that stopped the least flow says why.
    if (found.end == Search_Outcome::End::None_Passed || !(found.flow > 0)) return fail_code_;
    // The capacity as its box shows it: the largest flow it shows that the station carries.
    // The station's values are those at the flow the search found, the same in every flow unit.
    const double shown = Capacity_Shown(found.flow, in_.capacity, [&](double f) { return Sample(f); });
    if (shown == 0) {
      // Too small for its box, the station is still left at the flow found (where that flow
      // still carries), for the check of the state it reached.
      v_.Q_Max_Found = found.flow;
      reached_ = Sample(found.flow);
      if (reached_) Reach(found.flow, found.flow);
      return Too_Small;
    }
    if (!(shown > 0) || !Sample(found.flow)) return -2;
    Reach(found.flow, shown);
    return 1;
  }
  // The station's values at the flow q the search found, its flows those of the capacity shown:
  // the same in every flow unit.
  void Reach(double q, double shown) {
    v_.Q_Outlet = v_.Q_Supply = v_.Q_Max_Station = shown;
    v_.Q_Max_Found = q;
    v_.V_Supply =
        in_.supply.sums.diameter != 0 ? Velocity(q, in_.supply.sums.diameter, v_.P_Supply_Out, v_.T_Supply) : 0;
    v_.V_Inter = in_.inter.sums.diameter != 0 ? Velocity(q, in_.inter.sums.diameter, v_.P_Inter_Out, v_.T_Reg_Out) : 0;
    v_.V_Stack = 0;
    v_.V_Outlet =
        in_.outlet.sums.diameter != 0 ? Velocity(q, in_.outlet.sums.diameter, v_.P_Outlet_Out, v_.T_Reg_Out) : 0;
    v_.V_Reg_Out = in_.reg_outlet_dia != 0 ? Velocity(q, in_.reg_outlet_dia, v_.P_Reg_Out, v_.T_Reg_Out) : -1;
    v_.V_Relief_Out = 0;
  }
  int fail_code_ = -2;
  bool reached_ = false;  // a capacity too small for its box: the station left at the flow found

 public:
  // The capacity search alone, on inputs the case has checked: the flow, -1 for none, 0 for
  // one its box cannot show.
  double Capacity() {
    try {
      const int r = Search();
      return r == 1 ? v_.Q_Max_Station : r == Too_Small ? 0 : -1;
    } catch (const Case_End&) {
      return -1;
    }
  }

 private:
  bool limited_;
};

}  // namespace

double Station_Capacity(Case_Env& env, const Station_Vars& v, double& found) {
  Station_Vars scratch = v;
  scratch.Q_Max_Found = -1;
  const double shown = Max_Case(env, scratch, false).Capacity();
  found = scratch.Q_Max_Found;
  return shown;
}

int Calc_Max_No_Vel(Case_Env& env, Station_Vars& v) { return Max_Case(env, v, false).Run(); }
int Calc_Max_Vel(Case_Env& env, Station_Vars& v) { return Max_Case(env, v, true).Run(); }

}  // namespace kx
