#include "stations/engine/monitor_cases.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/units.h"
#include "devices/engine/device_match.h"
#include "devices/engine/reg_capacity.h"
#include "gas/engine/calc_zf.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/station_cases.h"
#include "stations/engine/stepped_search.h"
#include "tables/engine/prop_tables.h"

namespace kx::monitor {

namespace {

// A walk that ends at a step with a result code leaves it by this.
struct Case_End {
  int code;
};

// A pressure held at a differential below or above another keeps at least that differential.
float Below(float p, float dp) { return Held_Below(p, dp); }
float Above(float p, float dp) { return Held_Above(p, dp); }

// A gatherer's run-time fault (a value beyond the Single range, a broken component line) is
// its own code, without a message.
int Trapped(int code, const std::function<int()>& gather) {
  try {
    return gather();
  } catch (...) {
    return code;
  }
}

}  // namespace

// ---- the gatherers --------------------------------------------------------------------------

Gatherers::Gatherers(Monitor_Env& env, Monitor_Station& station)
    : Station_Case(env, 0, 0, env.in.switches.allow_empty_lists), env_(env), st_(station) {}

int Gatherers::Section_Checks(const Station_Section& s, const char* section, const char* diameter,
                              const char* length, const char* efficiency, int comp, int efficiency_dat, int tab) {
  if (s.Empty()) {
    if (Empty_Accepted(section)) return 1;
    cx_.refusal = {"", Comp(comp), tab};
    return -99;
  }
  if (!(s.sums.diameter > 0)) return Refuse(diameter, Comp(comp), tab);
  if (!(s.sums.main_length > 0)) return Refuse(length, Comp(comp), tab);
  if (efficiency && !Efficiency_Acceptable(s.e)) return Refuse(efficiency, Dat(efficiency_dat), tab);
  return 1;
}

int Gatherers::Get_Supply_Data() {
  return Trapped(-98, [&] {
    const Calc_Snapshot& in = env_.in;
    st_.eff_factor = in.Factor("EUS", Supply_Efficiency);
    st_.supply = Section_Of(in, Supply_List, in.Code(Role::DAT_LST, Supply_Equation),
                            in.Single_Value(Supply_Efficiency) * st_.eff_factor);
    st_.elevation = in.Single_Value(Elevation) * in.Factor("LUS", Elevation);
    st_.t_flow = Convert_Temp(in.Unit(Temperature), "R", in.Single_Value(Temperature));
    st_.patm = Site_Atmosphere(in, gas_.Patm_Method, Elevation);
    env_.Station_Patm = st_.patm;
    if (!Temperature_Acceptable(st_.t_flow))
      return Refuse("Unacceptable Average Temperature Value...", Dat(Temperature), Supply_Page);
    return Section_Checks(st_.supply, "Supply", "Unacceptable Supply Piping Diameter Value...",
                          "Unacceptable Supply Piping Length Value...", "Unacceptable Supply Efficiency Value...",
                          Supply_List, Supply_Efficiency, Supply_Page);
  });
}

int Gatherers::Regulator(Station_Regulator& r, int list, int set_dat, const char* size_type,
                         const char* set_pressure, int tab) {
  const Calc_Snapshot& in = env_.in;
  r.row = Find_Device_Index(Table_Kind::Regulator, in.Text(Role::DAT_LST, list));
  if (r.row <= 0 || r.row >= static_cast<int>(Regulator_Table().size())) {
    r.row = 0;
    return Refuse(size_type, Dat_Lst(list), tab);
  }
  const Reg_Record& rec = Regulator_Table()[static_cast<size_t>(r.row)];
  // An ISA-S75.01 record without its x_T passes no flow: no regulator to calculate with.
  if (Isa_Without_Xt(rec.control_eq, rec.control_p1)) return Refuse(size_type, Dat_Lst(list), tab);
  r.control_eq = rec.control_eq;
  r.cg = rec.valve_factor;
  r.min_dp = Min_Differential(rec, in.switches);
  r.outlet_dia_raw = rec.outlet_dia != 0 ? rec.outlet_dia * Get_Unit_Factor("DUS", rec.ds_units.Value()) : 0;
  r.outlet_dia = std::max(0.0f, r.outlet_dia_raw);
  r.set_p = in.Psi_Value(set_dat, set_dat);
  if (!Drives_Flow(r.set_p)) return Refuse(set_pressure, Dat(set_dat), tab);
  return 1;
}

int Gatherers::Get_Up_Reg(int /*monitor_config: a working monitor's own pressure enters no case*/) {
  return Trapped(-97, [&] {
    return Regulator(st_.up, Upstream_Regulator, Upstream_Set_Pressure,
                     "Unacceptable Upstream Regulator Size/Type Value...",
                     "Unacceptable Upstream Set Pressure Value...", Upstream_Page);
  });
}

int Gatherers::Get_Int_Data() {
  return Trapped(-96, [&] {
    const Calc_Snapshot& in = env_.in;
    st_.inter = Section_Of(in, Intermediate_List, in.Code(Role::DAT_LST, Intermediate_Equation),
                           in.Single_Value(Intermediate_Efficiency) * st_.eff_factor);
    return Section_Checks(st_.inter, "Intermediate", "Unacceptable Intermediate Piping Diameter Value...",
                          "Unacceptable Intermediate Piping Length Value...",
                          "Unacceptable Intermediate Efficiency Value...", Intermediate_List, Intermediate_Efficiency,
                          Intermediate_Page);
  });
}

int Gatherers::Get_Dn_Reg() {
  return Trapped(-95, [&] {
    return Regulator(st_.dn, Downstream_Regulator, Downstream_Set_Pressure,
                     "Unacceptable Downstream Regulator Size/Type Value...",
                     "Unacceptable Downstream Set Pressure Value...", Downstream_Page);
  });
}

int Gatherers::Get_Dn_Pipe() {
  return Trapped(-94, [&] {
    const Calc_Snapshot& in = env_.in;
    st_.down = Section_Of(in, Downstream_List, in.Code(Role::DAT_LST, Downstream_Equation),
                          in.Single_Value(Downstream_Efficiency) * st_.eff_factor);
    return Section_Checks(st_.down, "Downstream", "Unacceptable Downstream Piping Diameter Value...",
                          "Unacceptable Downstream Piping Length Value...",
                          "Unacceptable Downstream Efficiency Value...", Downstream_List, Downstream_Efficiency,
                          Down_Piping_Page);
  });
}

int Gatherers::Get_Out_Pipe() {
  return Trapped(-93, [&] {
    const Calc_Snapshot& in = env_.in;
    st_.outlet = Section_Of(in, Outlet_List, st_.down.eq, st_.down.e);
    st_.q_required = in.Value(Required_Flow) * in.Factor("QUS", Required_Flow);
    if (!std::isfinite(st_.q_required)) throw Calc_Fault{};
    if (const int r = Section_Checks(st_.outlet, "Outlet", "Unacceptable Outlet Piping Diameter Value...",
                                     "Unacceptable Outlet Piping Length Value...", nullptr, Outlet_List, -1,
                                     Outlet_Page);
        r != 1)
      return r;
    if (!(st_.q_required > 0) || !Flow_Within_Bound(st_.q_required))
      return Refuse("Unacceptable Downstream Flow Value...", Dat(Required_Flow), Outlet_Page);
    return 1;
  });
}

namespace {

// How a case lowers the minimum differentials by 0.0001 psi, so that one met exactly passes.
enum class Reduce {
  Both,               // normal and failed cases
  Upstream_Always,    // maximum capacity: the downstream one only when it is not 0
  Each_When_Not_Zero  // maximum capacity with the velocity limit
};

float Reduced(float dp, bool always) { return always || dp != 0 ? dp - 0.0001f : dp; }

// The opening every case shares: the gatherers in order, the regulators sized by a table
// refused, the gas record and the atmosphere. 1 to go on.
int Open(Monitor_Env& env, Case_Args& a, Monitor_Station& st, Reduce reduce) {
  Gatherers g(env, st);
  if (const int r = g.Get_Supply_Data(); r != 1) return r;
  a.T1 = st.t_flow;
  a.Allow_Empty = env.in.switches.allow_empty_lists;
  if (const int r = g.Get_Up_Reg(a.Monitor_Config); r != 1) return r;
  a.Up_Set_P = st.up.set_p;
  a.Up_Cg = st.up.cg;
  a.Up_Min_DP = Reduced(st.up.min_dp, reduce != Reduce::Each_When_Not_Zero);
  if (st.up.control_eq == 9) return -60;
  if (const int r = g.Get_Int_Data(); r != 1) return r;
  if (const int r = g.Get_Dn_Reg(); r != 1) return r;
  a.Dn_Set_P = st.dn.set_p;
  a.Dn_Cg = st.dn.cg;
  a.Dn_Min_DP = Reduced(st.dn.min_dp, reduce == Reduce::Both);
  if (st.dn.control_eq == 9) return -60;
  if (const int r = g.Get_Dn_Pipe(); r != 1) return r;
  if (const int r = g.Get_Out_Pipe(); r != 1) return r;
  a.Q_Out = a.Q_Required = st.q_required;
  return 1;
}

// ---- the walk every case is made of -----------------------------------------------------------

// The station at the flow q_: the pipe and regulator solves, the finish's velocities and
// differential checks.
class Walk : protected Station_Case {
 public:
  Walk(Monitor_Env& env, const Monitor_Station& st, Case_Args& a)
      : Station_Case(env, st.patm, st.elevation, a.Allow_Empty), st_(st), a_(a), q_(a.Q_Out) {}

 protected:
  // The gas record and the atmosphere, after the gatherers; 1 to go on.
  int Check_Station() {
    if (const int r = Check_Gas()) return r;
    if (!Atmosphere_Acceptable(patm_, gas_.Patm_Method))
      return Refuse("Unacceptable Atmospheric Pressure Value...", Dat(Elevation), Supply_Page);
    return 1;
  }
  // Configurations 0 and 2 hold the downstream set point below the upstream one, 1 above it.
  int Check_Set_Pressures() {
    const int c = a_.Monitor_Config;
    if (c != 1 && a_.Up_Set_P < a_.Dn_Set_P)
      return Refuse("The Upstream Set Pressure Must Be Greater Than The Downstream Set Pressure...",
                    Dat(Upstream_Set_Pressure), Upstream_Page);
    if (c == 1 && a_.Up_Set_P > a_.Dn_Set_P)
      return Refuse("The Upstream Set Pressure Must Be Less Than The Downstream Set Pressure...",
                    Dat(Upstream_Set_Pressure), Upstream_Page);
    return 1;
  }
  bool Known_Config() const { return a_.Monitor_Config >= 0 && a_.Monitor_Config <= 2; }

  // A section's outlet from its inlet, or its inlet from its outlet, at the flow q_. An empty
  // section or no flow drops nothing; a solve the pipe-flow routine refuses ends the case:
  // its pressure would stand unchanged.
  void Outlet_Of(const Station_Section& s, float p_in, float& p_out, float t) {
    if (s.Empty() || !(q_ > 0)) {
      p_out = p_in;
      return;
    }
    if (Run_Pipe("P2", s, q_, p_in, p_out, t) != 0) throw Case_End{-5};
  }
  void Inlet_Of(const Station_Section& s, float& p_in, float p_out, float t) {
    if (s.Empty() || !(q_ > 0)) {
      p_in = p_out;
      return;
    }
    if (Run_Pipe("P1", s, q_, p_in, p_out, t) != 0) throw Case_End{-5};
  }
  void Supply() { Outlet_Of(st_.supply, a_.P1, a_.P2, a_.T1); }

  // A regulator at its rated factor: the outlet it gives from an inlet, the inlet it needs for
  // an outlet (gauge); a failed solve ends the case with `code`.
  float Reg_Outlet(const Station_Regulator& r, float p_in, float t, int& mode, int ignore_min_diff, int code) {
    float p_out = 0;
    if (Reg_P2(r.row, r.cg, q_, p_in, p_out, mode, t, ignore_min_diff) < 1) throw Case_End{code};
    return p_out;
  }
  // A regulator past its capacity answers with the flow mode "Over Capacity" and an outlet at
  // or below the atmosphere: no outlet it can hold, so the walk ends there with `over_code`,
  // the regulator's insufficient-capacity code, its outlet never reached.
  float Reg_Outlet_Held(const Station_Regulator& r, float p_in, float t, int& mode, int ignore_min_diff, int code,
                        int over_code) {
    const float p_out = Reg_Outlet(r, p_in, t, mode, ignore_min_diff, code);
    if (Over_Capacity(mode, p_out)) throw Case_End{over_code};
    return p_out;
  }
  bool Over_Capacity(int mode, float p_out) const { return mode == 3 || No_Pressure(p_out); }
  float Reg_Inlet(const Station_Regulator& r, float p_out, float t, int& mode, int code) {
    float cg = r.cg, p1 = 0, p2 = p_out + patm_;
    double q = q_;
    if (cx_.solvers.Reg_Capacity_Min_Diff("P1", r.row, cg, q, p1, p2, patm_, pb_, tb_, sg_, t, k_, mode, 0) < 1)
      throw Case_End{code};
    return p1 - patm_;
  }
  // The valve factor the regulator needs between the two pressures; No_Factor when the solve
  // fails (never the rated factor as if it had been found), 0 without flow.
  float Required_Factor(const Station_Regulator& r, float p_in, float p_out, float t) {
    if (!(q_ > 0)) return 0;
    float cg = r.cg, p1 = p_in + patm_, p2 = p_out + patm_;
    double q = q_;
    int discarded = 0;
    const int result =
        cx_.solvers.Reg_Capacity_Min_Diff("CG", r.row, cg, q, p1, p2, patm_, pb_, tb_, sg_, t, k_, discarded, 0);
    return result >= 1 ? cg : No_Factor;
  }
  float dT(float p_in, float p_out) const { return Temp_Change(p_in, p_out); }

  // The velocities of the finish at the flow q_: each pipe at its own pressure, 0 without a
  // diameter; a regulator outlet -1 without one (the failed case takes the record's diameter
  // as it stands, the others a negative one as none).
  void Velocities(bool record_diameters) {
    auto at = [&](float d, float p, float t) { return q_ > 0 ? Velocity(q_, d, p, t) : 0.0f; };
    auto pipe = [&](const Station_Section& s, float p, float t) {
      return s.sums.diameter != 0 ? at(s.sums.diameter, p, t) : 0.0f;
    };
    auto reg = [&](const Station_Regulator& r, float p, float t) {
      const float d = record_diameters ? r.outlet_dia_raw : r.outlet_dia;
      return d != 0 ? at(d, p, t) : -1.0f;
    };
    a_.V_Supply = pipe(st_.supply, a_.P2, a_.T1);
    a_.V_Inter = pipe(st_.inter, a_.P4, a_.T3);
    a_.V_Down = pipe(st_.down, a_.P5, a_.T5);
    a_.V_Outlet = pipe(st_.outlet, a_.P7, a_.T5);
    a_.V_Up_Reg = reg(st_.up, a_.P3, a_.T3);
    a_.V_Dn_Reg = reg(st_.dn, a_.P5, a_.T5);
  }
  // The upstream differential from `from` (P1 or P2): across both regulators with the
  // location "Downstream", else across the upstream one.
  float Up_Differential(float from) const { return a_.Min_Diff_Location == 1 ? from - a_.P5 : from - a_.P3; }
  // The minimum differentials of the finish: 1, -120 upstream or -121 downstream.
  int Final_Checks() const {
    if (Up_Differential(a_.P2) < a_.Up_Min_DP) return -120;
    if (a_.P4 - a_.P5 < a_.Dn_Min_DP) return -121;
    return 1;
  }
  // A settling repetition: `step` says when it has settled; one that has not after
  // Repetition_Limit passes is no solution (-2).
  static int Repeat(const std::function<bool()>& step) {
    for (int i = 0; i < Repetition_Limit; ++i)
      if (step()) return 1;
    return -2;
  }
  // Whether a pressure stands where the one remembered stood; else it is remembered. Settled in
  // the pressure's own terms, a few digits short of what a single carries of its absolute
  // pressure, not to a fixed hundredth of a psi: a regulator wide open at its capacity drops a
  // hundredth of a psi or so, and the valve factor it needs, which goes as one over the root of
  // that drop, had moved by a third with the rounding of the unit the case was typed in.
  bool Settled(float p, float& remembered) const {
    const float change = p - remembered;
    if (std::fabs(change) <= 1e-6f * std::fabs(p + patm_)) return true;
    remembered = p;
    return false;
  }
  // Runs a walk, its step codes included.
  static int Walked(const std::function<int()>& walk) {
    try {
      return walk();
    } catch (const Case_End& end) {
      return end.code;
    }
  }

  const Monitor_Station& st_;
  Case_Args& a_;
  double q_;
};

// ---- normal operation -----------------------------------------------------------------------

class Normal_Walk : Walk {
 public:
  using Walk::Walk;
  int Run() {
    if (const int r = Check_Station(); r != 1) return r;
    if (!Known_Config()) return -2;
    if (const int r = Check_Set_Pressures(); r != 1) return r;
    return Walked([&] {
      const int c = a_.Monitor_Config;
      const int r = c == 0 ? Config_0() : c == 1 ? Config_1() : Config_2();
      return r == 1 ? Finish() : r;
    });
  }

 private:
  // The downstream regulator holds its set point at P6; the upstream one stands wide open.
  int Config_0() {
    const float dp_up = a_.Up_Min_DP, dp_dn = a_.Dn_Min_DP;
    a_.P6 = a_.Dn_Set_P;
    Supply();
    if (a_.P6 + dp_dn > a_.P2) return -10;
    a_.P3 = Reg_Outlet_Held(st_.up, a_.P2, a_.T1, a_.Up_Flow_Mode, a_.Min_Diff_Location, -4, -11);
    if (a_.Min_Diff_Location == 0 && a_.P2 - a_.P3 < dp_up) a_.P3 = Below(a_.P2, dp_up);
    if (a_.P6 + dp_dn > a_.P3) return -11;
    a_.T3 = a_.T1 + dT(a_.P2, a_.P3);
    Outlet_Of(st_.inter, a_.P3, a_.P4, a_.T3);
    if (a_.P6 + dp_dn > a_.P4) return -12;
    a_.P5 = a_.P6;
    float remembered = a_.P5;
    return Repeat([&] {
      a_.T5 = a_.T3 + dT(a_.P4, a_.P5);
      Inlet_Of(st_.down, a_.P5, a_.P6, a_.T5);
      if (a_.P4 - a_.P5 < dp_dn) throw Case_End{-13};
      float needed = Reg_Inlet(st_.dn, a_.P5, a_.T3, a_.Dn_Flow_Mode, -6);
      if (needed - a_.P5 < dp_dn) needed = Above(a_.P5, dp_dn);
      if (needed > a_.P4) throw Case_End{-14};
      a_.T5 = a_.T3 + dT(a_.P4, a_.P5);
      return Settled(a_.P5, remembered);
    });
  }
  // The upstream regulator holds its set point at P6; the downstream one stands wide open.
  int Config_1() {
    const float dp_dn = a_.Dn_Min_DP;
    a_.P6 = a_.Up_Set_P;
    Supply();
    if (a_.P6 + dp_dn > a_.P2) return -20;
    const float full = Reg_Outlet_Held(st_.up, a_.P2, a_.T1, a_.Up_Flow_Mode, a_.Min_Diff_Location, -4, -21);
    if (a_.P6 + dp_dn > full) return -21;
    a_.P3 = a_.P4 = full;
    float remembered_3 = a_.P3, remembered_4 = a_.P4;
    return Repeat([&] {
      a_.T3 = a_.T1 + dT(a_.P2, a_.P3);
      a_.T5 = a_.T3 + dT(a_.P4, a_.P5);
      Inlet_Of(st_.down, a_.P5, a_.P6, a_.T5);
      if (a_.P5 > full) throw Case_End{-22};
      a_.P4 = Reg_Inlet(st_.dn, a_.P5, a_.T3, a_.Dn_Flow_Mode, -6);
      if (a_.P4 - a_.P5 < dp_dn) a_.P4 = Above(a_.P5, dp_dn);
      if (a_.P4 > full) throw Case_End{-23};
      a_.T5 = a_.T3 + dT(a_.P4, a_.P5);
      Inlet_Of(st_.inter, a_.P3, a_.P4, a_.T3);
      if (a_.P3 > full) throw Case_End{-24};
      return Settled(a_.P3, remembered_3) && Settled(a_.P4, remembered_4);
    });
  }
  // The upstream working monitor holds its own set point at P3, the downstream regulator its
  // set point at P6.
  int Config_2() {
    const float dp_up = a_.Up_Min_DP, dp_dn = a_.Dn_Min_DP;
    a_.P6 = a_.Dn_Set_P;
    Supply();
    if ((a_.Min_Diff_Location == 1 ? a_.Dn_Set_P : a_.Up_Set_P) + dp_up > a_.P2) return -30;
    const float full = Reg_Outlet_Held(st_.up, a_.P2, a_.T1, a_.Up_Flow_Mode, a_.Min_Diff_Location, -4, -31);
    if (full < a_.Up_Set_P) return -31;
    a_.P3 = a_.Up_Set_P;
    a_.T3 = a_.T1 + dT(a_.P2, a_.P3);
    Outlet_Of(st_.inter, a_.P3, a_.P4, a_.T3);
    if (a_.Dn_Set_P + dp_dn > a_.P4) return -32;
    float delivered = Reg_Outlet_Held(st_.dn, a_.P4, a_.T3, a_.Dn_Flow_Mode, 0, -6, -14);
    if (a_.P4 - delivered < dp_dn) delivered = Below(a_.P4, dp_dn);
    a_.P5 = delivered;
    float remembered = a_.P5;
    return Repeat([&] {
      a_.T5 = a_.T3 + dT(a_.P4, a_.P5);
      Inlet_Of(st_.down, a_.P5, a_.P6, a_.T5);
      if (a_.P5 > delivered) throw Case_End{-33};
      return Settled(a_.P5, remembered);
    });
  }
  int Finish() {
    Outlet_Of(st_.outlet, a_.P6, a_.P7, a_.T5);
    if (a_.Monitor_Config == 0) a_.Dn_Cg = Required_Factor(st_.dn, a_.P4, a_.P5, a_.T3);
    if (a_.Monitor_Config == 1) a_.Up_Cg = Required_Factor(st_.up, a_.P2, a_.P3, a_.T1);
    Velocities(false);
    return Final_Checks();
  }
};

// ---- the controlling regulator failed wide open -------------------------------------------------

class Fail_Walk : Walk {
 public:
  using Walk::Walk;
  int Run() {
    if (const int r = Check_Station(); r != 1) return r;
    if (!Known_Config()) return -2;
    return Walked([&] {
      const int r = a_.Monitor_Config == 1 ? Upstream_Failed() : Downstream_Failed();
      return r == 1 ? Finish() : r;
    });
  }

 private:
  // Configurations 0 and 2: the downstream regulator failed at its rated factor, the upstream
  // one holds its set point at P6.
  int Downstream_Failed() {
    const float dp_up = a_.Up_Min_DP, dp_dn = a_.Dn_Min_DP;
    a_.P6 = a_.Up_Set_P;
    a_.P3 = a_.P1;
    float remembered = a_.P3;
    return Repeat([&] {
      a_.T3 = a_.T1 + dT(a_.P1, a_.P3);
      a_.T5 = a_.T3 + dT(a_.P3, a_.P6);
      Inlet_Of(st_.down, a_.P5, a_.P6, a_.T5);
      a_.P4 = Reg_Inlet(st_.dn, a_.P5, a_.T3, a_.Dn_Flow_Mode, -6);
      if (a_.P4 - a_.P5 < dp_dn) a_.P4 = Above(a_.P5, dp_dn);
      a_.T5 = a_.T3 + dT(a_.P4, a_.P5);
      Inlet_Of(st_.inter, a_.P3, a_.P4, a_.T3);
      if (Up_Differential(a_.P1) < dp_up) throw Case_End{-102};
      Supply();
      if (Up_Differential(a_.P2) < dp_up) throw Case_End{-104};
      const float full = Reg_Outlet_Held(st_.up, a_.P2, a_.T1, a_.Up_Flow_Mode, a_.Min_Diff_Location, -4, -106);
      if (full < a_.P3) throw Case_End{-106};
      a_.T3 = a_.T1 + dT(a_.P2, a_.P3);
      return Settled(a_.P3, remembered);
    });
  }
  // Configuration 1: the upstream regulator failed, the downstream one holds its set point.
  int Upstream_Failed() {
    const float dp_dn = a_.Dn_Min_DP;
    a_.P6 = a_.Dn_Set_P;
    Supply();
    if (a_.P6 + dp_dn > a_.P2) return -110;
    a_.P3 = Reg_Outlet_Held(st_.up, a_.P2, a_.T1, a_.Up_Flow_Mode, a_.Min_Diff_Location, -4, -111);
    a_.T3 = a_.T1 + dT(a_.P2, a_.P3);
    Outlet_Of(st_.inter, a_.P3, a_.P4, a_.T3);
    if (a_.P4 - a_.P6 < dp_dn) return -112;
    a_.P5 = a_.P6;
    float remembered = a_.P5;
    return Repeat([&] {
      a_.T5 = a_.T3 + dT(a_.P4, a_.P5);
      Inlet_Of(st_.down, a_.P5, a_.P6, a_.T5);
      float needed = Reg_Inlet(st_.dn, a_.P5, a_.T3, a_.Dn_Flow_Mode, -6);
      if (needed - a_.P5 < dp_dn) needed = Above(a_.P5, dp_dn);
      if (needed > a_.P4) throw Case_End{-113};
      a_.T5 = a_.T3 + dT(a_.P4, a_.P5);
      return Settled(a_.P5, remembered);
    });
  }
  int Finish() {
    Outlet_Of(st_.outlet, a_.P6, a_.P7, a_.T5);
    if (a_.Monitor_Config == 1)
      a_.Dn_Cg = Required_Factor(st_.dn, a_.P4, a_.P5, a_.T3);
    else
      a_.Up_Cg = Required_Factor(st_.up, a_.P2, a_.P3, a_.T1);
    Velocities(true);
    return Final_Checks();
  }
};

// ---- maximum station capacity ---------------------------------------------------------------------

// The largest flow the station carries in normal operation: the controlling regulator holding its
// set point, each regulator keeping its differential, the outlet delivering at or above the
// atmosphere, no section or regulator outlet faster than sound and, with the velocity limit, none
// faster than the normal-operation limit of the preferences. The flow is found by the stepped
// search, each sample the normal case's own walk at that flow, so that the capacity found
// carries in normal operation and the station shown at it is the normal case's.
class Max_Walk : Walk {
 public:
  Max_Walk(Monitor_Env& env, const Monitor_Station& st, Case_Args& a, bool velocity_limited)
      : Walk(env, st, a), env_(env), limited_(velocity_limited) {}
  int Run() {
    if (const int r = Check_Station(); r != 1) return r;
    if (!Known_Config()) return -2;
    if (const int r = Check_Set_Pressures(); r != 1) return r;
    // The working monitor's set points no further apart than the downstream regulator's
    // minimum differential leave no room for a drop in the piping between them: any flow a
    // search found would rest on the ten-thousandth of a psi normal operation allows a
    // differential, and move with the rounding of the unit the set points were typed in (136 Cfh
    // in psig was 129 Cfh in bar). Said as the differential it is.
    if (a_.Monitor_Config == 2 &&
        a_.Up_Set_P - a_.Dn_Set_P - a_.Dn_Min_DP <= 1e-5f * std::fabs(a_.Up_Set_P + patm_))
      return -53;
    return Walked([&] {
      const int c = a_.Monitor_Config;
      // The searches over the supply and a regulator start from 1,000,000,000 Cfh, the one of
      // the upstream-controlled station from 9,999,999,999.
      // The capacity's box: the flow unit of the required flow, the decimals of "Flow Rate:".
      const Capacity_Box box{env_.in.Factor("QUS", Required_Flow), env_.in.Unit(Required_Flow),
                             env_.in.Decimals(Supply_Flow)};
      const Search_Outcome found =
          Stepped_Search(Capacity_Search(c == 1 ? 9999999999.0 : 1000000000.0, c == 2),
                         [&](double q) { return Sample_At(q); });
      if (found.end == Search_Outcome::End::None_Passed || !(found.flow > 0)) {
        // No flow passes: no capacity is no result. The code of what stopped the least flow,
        // with the station at rest for a developer to read (the driver shows none of it); the
        // working monitor's differentials by the codes of its capacity.
        At_Rest();
        if (c == 2 && fail_code_ == -30) return -54;
        if (c == 2 && fail_code_ == -32) return -53;
        return fail_code_;
      }
      if (found.end != Search_Outcome::End::Converged) return -2;  // a search that does not settle
      // The capacity as it is shown: the largest flow its box shows that the station carries
      // typed as its required flow. One the box cannot show above 0 is no capacity of 0: the
      // station says which unit cannot show it.
      const double q = Capacity_Shown(found.flow, box, [&](double f) { return Normal_Holds(f); });
      // The station walked at the flow the search found, the same in every flow unit: its
      // finish's code, none where normal operation does not hold there.
      const auto walk_at_found = [&]() -> std::optional<int> {
        Case_Args n;
        if (!Normal_Holds(found.flow, &n)) return std::nullopt;
        // The differentials stay as this style takes them.
        n.Up_Min_DP = a_.Up_Min_DP;
        n.Dn_Min_DP = a_.Dn_Min_DP;
        a_ = n;
        q_ = a_.Q_Out = found.flow;
        return Finish();
      };
      if (q == 0) {
        // Too small for its box, the station is still walked there, for the check of the
        // state it reached.
        const bool reached = walk_at_found() == 1;
        const int r = Refuse(Capacity_Too_Small(box).c_str(), {Role::UNIT_LST, Required_Flow}, Outlet_Page);
        env_.refusal.box_too_small = true;
        env_.refusal.state_at_flow = reached;
        return r;
      }
      // Shown at the flow found, its flow boxes show the capacity.
      if (!(q > 0)) return -2;
      const std::optional<int> walked = walk_at_found();
      if (!walked) return -2;
      a_.Q_Out = q;
      a_.Q_Capacity_Found = found.flow;
      return *walked;
    });
  }

 private:
  // No section carries gas faster than sound, whatever the sonic preference; with the velocity
  // limit none faster than the normal-operation limit either.
  float Limit(float t) const {
    const float sonic = Sonic(t);
    return limited_ ? std::min(sonic, Get_Velocity_Limit(k_, t, sg_, 0, 0)) : sonic;
  }
  // Whether the station in normal operation carries the flow q: its walk ends in success, its
  // outlet at or above the atmosphere and every velocity within the limit (its state into
  // `state` when given). What stopped it is kept as the normal case's code for it; a solve that
  // failed ends the case.
  bool Normal_Holds(double q, Case_Args* state = nullptr) {
    Case_Args n = a_;
    n.Q_Out = q;
    n.P2 = n.P3 = n.P4 = n.P5 = n.P6 = n.P7 = Pressure_Preset;
    n.T3 = n.T5 = Temperature_Preset;
    // The differentials as normal operation takes them.
    n.Up_Min_DP = Reduced_Dp(st_.up.min_dp);
    n.Dn_Min_DP = Reduced_Dp(st_.dn.min_dp);
    const int c = a_.Monitor_Config;
    const int result = Normal_Walk(env_, st_, n).Run();
    if (result == -4 || result == -5 || result == -6 || result == -2) throw Case_End{result};
    if (result != 1) {
      fail_code_ = result;
      return false;
    }
    // Past the regulators: the outlet piping and the velocities, judged as the downstream part.
    const int downstream = c == 0 ? -14 : c == 1 ? -22 : -33;
    if (!Delivered(n.P7)) {
      fail_code_ = downstream;
      return false;
    }
    struct Speed {
      float v, t;
      int code;
    };
    const Speed speeds[] = {{n.V_Supply, n.T1, c == 0 ? -10 : c == 1 ? -20 : -30},
                            {n.V_Up_Reg, n.T3, c == 0 ? -11 : c == 1 ? -21 : -31},
                            {n.V_Inter, n.T3, c == 0 ? -12 : c == 1 ? -24 : -32},
                            {n.V_Dn_Reg, n.T5, downstream},
                            {n.V_Down, n.T5, downstream},
                            {n.V_Outlet, n.T5, downstream}};
    for (const Speed& sp : speeds)
      if (sp.v > Limit(sp.t)) {
        fail_code_ = sp.code;
        return false;
      }
    if (state) *state = n;
    return true;
  }
  static float Reduced_Dp(float dp) { return dp - 0.0001f; }
  Sample Sample_At(double q) {
    q_ = a_.Q_Out = q;
    return Normal_Holds(q) ? Sample::Holds : Sample::Fails;
  }

  // No flow passes: no capacity, and the station shown at rest rather than at the last failing
  // sample: no drop in the piping, each regulator at most its set point and its differential
  // below its inlet.
  void At_Rest() {
    q_ = a_.Q_Out = 0;
    a_.P2 = a_.P1;
    a_.P3 = std::min(Below(a_.P2, std::max(a_.Up_Min_DP, 0.0f)), a_.Up_Set_P);
    a_.P4 = a_.P3;
    a_.P5 = std::min(Below(a_.P4, std::max(a_.Dn_Min_DP, 0.0f)), a_.Dn_Set_P);
    a_.P6 = a_.P7 = a_.P5;
    a_.T3 = a_.T1 + dT(a_.P2, a_.P3);
    a_.T5 = a_.T3 + dT(a_.P4, a_.P5);
    if (a_.Monitor_Config == 0) a_.Dn_Cg = 0;
    if (a_.Monitor_Config == 1) a_.Up_Cg = 0;
    Velocities(false);
  }

  // The station at its capacity: the normal case's finish (the outlet piping, the required
  // factor, the velocities, the final differentials).
  int Finish() {
    Outlet_Of(st_.outlet, a_.P6, a_.P7, a_.T5);
    if (!Delivered(a_.P7)) return -52;
    const int c = a_.Monitor_Config;
    if (c == 0) a_.Dn_Cg = Required_Factor(st_.dn, a_.P4, a_.P5, a_.T3);
    if (c == 1) a_.Up_Cg = Required_Factor(st_.up, a_.P2, a_.P3, a_.T1);
    Velocities(false);
    return Final_Checks();
  }

  Monitor_Env& env_;
  const bool limited_;
  int fail_code_ = -2;
};

// A case: the opening, then its walk; any fault inside is -1, and so is a success whose
// values are not all finite numbers.
int Calc(Monitor_Env& env, Case_Args& a, Reduce reduce, const std::function<int(const Monitor_Station&)>& walk) {
  return Trapped_Case(
      -1,
      [&] {
        Monitor_Station st;
        if (const int r = Open(env, a, st, reduce); r != 1) return r;
        return walk(st);
      },
      [&] { return All_Finite(a); });
}

}  // namespace

Search_Policy Capacity_Search(double high, bool keep_high) {
  Search_Policy p;
  p.high = high;
  p.final_pass = true;
  p.max_passes = 0;  // the bracket narrows tenfold a pass: 11 or 12 passes
  p.floor_keeps_high = keep_high;
  return p;
}

bool All_Finite(const Case_Args& a) {
  return kx::All_Finite({a.P1, a.Up_Set_P, a.Dn_Set_P, a.P2, a.P3, a.P4, a.P5, a.P6, a.P7, a.Q_Out, a.Q_Required,
                         a.Up_Min_DP, a.Dn_Min_DP, a.Up_Cg, a.Dn_Cg, a.V_Supply, a.V_Inter, a.V_Down, a.V_Outlet,
                         a.V_Up_Reg, a.V_Dn_Reg, a.T1, a.T3, a.T5});
}

namespace {

// The station's points from the inlet to the outlet, each with the tab of the part that leads
// to it (the supply outlet on the Supply tab ... the station outlet on the Outlet tab).
struct Point {
  float Case_Args::*p;
  const char* where;
  int tab;
};
constexpr Point Points[] = {{&Case_Args::P2, "supply outlet", Supply_Page},
                            {&Case_Args::P3, "upstream regulator outlet", Upstream_Page},
                            {&Case_Args::P4, "intermediate outlet", Intermediate_Page},
                            {&Case_Args::P5, "downstream regulator outlet", Downstream_Page},
                            {&Case_Args::P6, "downstream piping outlet", Down_Piping_Page},
                            {&Case_Args::P7, "station outlet", Outlet_Page}};

}  // namespace

State_Fault Record_State(const Case_Args& a, float patm, const Gas_Record& gas, Station_State_Check& check) {
  State_Fault fault;
  auto mark = [&](int t, const char* message = nullptr) {
    if (fault.tab == 0 && !check.Possible()) fault = {t, message};
  };
  check.Gauge("station inlet", a.P1, patm);
  mark(Supply_Page);
  // A pressure not worked out is skipped: the path runs from the last one that was.
  float upstream = a.P1;
  for (const Point& pt : Points) {
    const float p = a.*pt.p;
    if (!Calculated(p, Pressure_Preset)) continue;
    check.Drop(pt.where, upstream, p, patm);
    mark(pt.tab);
    upstream = p;
  }
  if (Calculated(a.P7, Pressure_Preset)) {
    check.Delivery("station outlet", a.P7);
    mark(Outlet_Page);
  }
  check.Flow("station flow", a.Q_Out);
  mark(Supply_Page);
  // The temperatures reached: the flowing one, after each regulator.
  const std::pair<float Case_Args::*, int> temperatures[] = {
      {&Case_Args::T1, Supply_Page}, {&Case_Args::T3, Upstream_Page}, {&Case_Args::T5, Downstream_Page}};
  for (const auto& [t, tab] : temperatures)
    if (Calculated(a.*t, Temperature_Preset)) {
      check.Temperature("temperature", a.*t);
      mark(tab, Temperature_Outside_Methods);
    }
  // A velocity is shown when it was worked out: then finite, not negative and no faster than
  // sound at its section's temperature. -1 is a regulator without an outlet diameter ("*N/C*").
  struct Speed {
    float Case_Args::*v;
    float Case_Args::*t;
    int tab;
  };
  const Speed velocities[] = {{&Case_Args::V_Supply, &Case_Args::T1, Supply_Page},
                              {&Case_Args::V_Up_Reg, &Case_Args::T3, Upstream_Page},
                              {&Case_Args::V_Inter, &Case_Args::T3, Intermediate_Page},
                              {&Case_Args::V_Dn_Reg, &Case_Args::T5, Downstream_Page},
                              {&Case_Args::V_Down, &Case_Args::T5, Down_Piping_Page},
                              {&Case_Args::V_Outlet, &Case_Args::T5, Outlet_Page}};
  for (const Speed& s : velocities) {
    const float value = a.*s.v, t = a.*s.t;
    if (value == Velocity_Preset || value == -1.0f) continue;
    if (Calculated(t, Temperature_Preset))
      check.Subsonic("velocity", value, Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity));
    else
      check.Velocity("velocity", value);
    mark(s.tab);
  }
  return fault;
}

void Clear_Unreached(Case_Args& a, float patm) {
  float upstream = a.P1;
  bool reached = true;
  for (const Point& pt : Points) {
    float& p = a.*pt.p;
    if (reached && Calculated(p, Pressure_Preset)) {
      Station_State_Check step;
      step.Drop(pt.where, upstream, p, patm);
      if (step.Possible()) {
        upstream = p;
        continue;
      }
    }
    // The first point not reached ends the path: what follows it was never reached either.
    reached = false;
    p = Pressure_Preset;
  }
  if (!Calculated(a.P3, Pressure_Preset)) a.T3 = Temperature_Preset;
  if (!Calculated(a.P5, Pressure_Preset)) a.T5 = Temperature_Preset;
}

int Calc_Normal(Monitor_Env& env, Case_Args& a) {
  return Calc(env, a, Reduce::Both, [&](const Monitor_Station& st) { return Normal_Walk(env, st, a).Run(); });
}

int Calc_Fail(Monitor_Env& env, Case_Args& a) {
  return Calc(env, a, Reduce::Both, [&](const Monitor_Station& st) { return Fail_Walk(env, st, a).Run(); });
}

int Calc_Max_No_Vel(Monitor_Env& env, Case_Args& a) {
  return Calc(env, a, Reduce::Upstream_Always,
                        [&](const Monitor_Station& st) { return Max_Walk(env, st, a, false).Run(); });
}

int Calc_Max_Vel(Monitor_Env& env, Case_Args& a) {
  return Calc(env, a, Reduce::Each_When_Not_Zero,
                        [&](const Monitor_Station& st) { return Max_Walk(env, st, a, true).Run(); });
}

int Run_Case(int calc_style, Monitor_Env& env, Case_Args& a) {
  switch (calc_style) {
    case 0: return Calc_Normal(env, a);
    case 1: return Calc_Fail(env, a);
    case 2: return Calc_Max_No_Vel(env, a);
    case 3: return Calc_Max_Vel(env, a);
    default: return 0;
  }
}

}  // namespace kx::monitor
