// The regulator and relief-valve station in normal operation.

#include "stations/engine/station_regrlf_case.h"

namespace kx {

using namespace single_rlf;

namespace {

// ---- normal operation -------------------------------------------------------------------------

class Normal_Case : RegRlf_Case {
 public:
  using RegRlf_Case::RegRlf_Case;
  int Run() {
    v_.T_Supply = in_.t_supply;
    if (!Temperature_Acceptable(in_.t_supply))
      return Refuse("Unacceptable Average Temperature Value...", Dat(Temperature), Supply_Page);
    if (in_.reg_row == 0)
      return Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(Regulator_Code), Regulator_Page);
    if (in_.relief_row == 0) return Refuse("Unacceptable Relief Size/Type Value...", Dat_Lst(Relief_Code), Relief_Page);
    if (int r = Check_Lists(false)) return r;
    if (!Efficiency_Acceptable(in_.supply.e))
      return Refuse("Unacceptable Upstream Efficiency Value...", Dat(Supply_Efficiency), Supply_Page);
    if (!Efficiency_Acceptable(in_.inter.e))
      return Refuse("Unacceptable Intermediate Efficiency Value...", Dat(Intermediate_Efficiency), Intermediate_Page);
    if (!Efficiency_Acceptable(in_.stack.e))
      return Refuse("Unacceptable Stack Efficiency Value...", Dat(Stack_Efficiency), Stack_Page);
    if (in_.p_min + patm_ < 0)
      return Refuse("Unacceptable Inlet Pressure Value...", Dat(Min_Inlet_Pressure), Supply_Page);
    if (!(in_.reg_rated_factor > 0))
      return Refuse("Unacceptable Regulator Factor...", Dat_Lst(Regulator_Code), Regulator_Page);
    if (!Drives_Flow(in_.set_pressure))
      return Refuse("Unacceptable Regulator Set Pressure Value...", Dat(Regulator_Set_Pressure), Regulator_Page);
    if (int r = Check_Flows()) return r;
    if (int r = Check_Gas()) return r;
    if (!Atmosphere_Acceptable(patm_, gas_.Patm_Method))
      return Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation), Supply_Page);
    return Chain();
  }

 private:
  int Chain() {
    v_.Q_Outlet = v_.Q_Supply = in_.q_max;
    v_.Q_Relief = 0;
    v_.T_Relief_Out = -1;
    v_.P_Supply_In = in_.p_min;
    v_.P_Stack_Out = in_.stack_out;
    const double q = v_.Q_Supply;
    v_.P_Supply_Out = v_.P_Supply_In;
    if (!in_.supply.Empty() && Run_Pipe("P2", in_.supply, q, v_.P_Supply_In, v_.P_Supply_Out, v_.T_Supply) != 0)
      return -5;
    // A pipe that cannot pass the flow leaves 0 absolute at its outlet, never a pressure
    // to go on from.
    if (No_Pressure(v_.P_Supply_Out)) return -1;
    if (Reg_P2(in_.reg_rated_factor, q, v_.P_Supply_Out, v_.P_Reg_Out, v_.Reg_Flow_Mode) < 1) return -6;
    // Past its capacity the regulator answers "Over Capacity" with its outlet at or below the
    // atmosphere's zero: no outlet it can hold.
    if (No_Pressure(v_.P_Reg_Out) || v_.Reg_Flow_Mode == 3) return -2;
    if (v_.P_Reg_Out >= in_.set_pressure) v_.P_Reg_Out = in_.set_pressure;  // the regulator holds its set point
    v_.T_Reg_Out = v_.T_Supply + Temp_Change(v_.P_Supply_Out, v_.P_Reg_Out);
    v_.P_Inter_Out = v_.P_Reg_Out;
    if (!in_.inter.Empty() && Run_Pipe("P2", in_.inter, q, v_.P_Reg_Out, v_.P_Inter_Out, v_.T_Reg_Out) != 0)
      return -5;
    if (No_Pressure(v_.P_Inter_Out)) return -3;
    v_.P_Outlet_Out = v_.P_Inter_Out;
    if (!in_.outlet.Empty() && Run_Pipe("P2", in_.outlet, q, v_.P_Inter_Out, v_.P_Outlet_Out, v_.T_Reg_Out) != 0)
      return -5;
    if (No_Pressure(v_.P_Outlet_Out)) return -3;
    double q_max = 0;
    if (env_.solvers.Reg_Max_Capacity(env_.dialogue, v_.P_Supply_In, in_.set_pressure, patm_, in_.reg_row,
                                      in_.reg_rated_factor, q_max, v_.T_Supply, gas_, in_.supply.eq,
                                      in_.supply.sums.diameter, in_.supply.sums.main_length, in_.supply.e,
                                      in_.supply.sums.roughness, in_.elevation) != 0)
      q_max = -1;
    // The regulator's capacity is the station's only as far as the piping around it carries
    // it: the station's is the flow at which its first limit is reached, as the capacity style
    // without a velocity limit finds it, so that the capacity shown holds fed back as the flow.
    double found = -1;
    if (q_max >= 0) {
      const double shown = Station_Capacity(env_, v_, found);
      // A capacity its box cannot show above 0 is said as the capacity styles say it, on the
      // flow unit to change: it was calculated, and is not "*Not Calculated*".
      if (shown == 0) {
        Refuse(Capacity_Too_Small(in_.capacity).c_str(), {Role::UNIT_LST, Min_Flow}, Outlet_Page);
        env_.refusal.box_too_small = true;
        return -99;
      }
      q_max = Said_Station_Capacity(env_.dialogue, shown, in_.capacity);
    }
    v_.Q_Max_Station = q_max;
    v_.Q_Max_Found = q_max > 0 ? found : q_max;
    v_.CG_Required = Required_Factor(in_.reg_row, v_.CG_Required, q, v_.P_Supply_Out, v_.P_Reg_Out, v_.T_Supply);
    v_.V_Supply =
        in_.supply.sums.diameter != 0 ? Velocity(q, in_.supply.sums.diameter, v_.P_Supply_Out, v_.T_Supply) : 0;
    v_.V_Inter = in_.inter.sums.diameter != 0 ? Velocity(q, in_.inter.sums.diameter, v_.P_Inter_Out, v_.T_Reg_Out) : 0;
    v_.V_Stack = 0;
    v_.V_Outlet = in_.outlet.sums.diameter != 0
                      ? Velocity(v_.Q_Outlet, in_.outlet.sums.diameter, v_.P_Outlet_Out, v_.T_Reg_Out)
                      : 0;
    v_.V_Reg_Out = in_.reg_outlet_dia != 0 ? Velocity(v_.Q_Outlet, in_.reg_outlet_dia, v_.P_Reg_Out, v_.T_Reg_Out) : -1;
    v_.V_Relief_Out = 0;
    return 1;
  }
};

}  // namespace

int Calc_Normal(Case_Env& env, Station_Vars& v) { return Normal_Case(env, v).Run(); }

}  // namespace kx
