#include "stations/engine/station_cases.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/temp_change.h"
#include "common/units.h"
#include "devices/engine/device_match.h"
#include "devices/engine/reg_capacity.h"
#include "devices/engine/relief_capacity.h"
#include "devices/engine/relief_path.h"
#include "gas/engine/calc_zf.h"
#include "stations/engine/station_state.h"
#include "stations/engine/station_texts.h"
#include "stations/engine/stepped_search.h"
#include "tables/engine/prop_tables.h"

namespace kx {

// ---- the solvers --------------------------------------------------------------------------

int Station_Solvers::Pipe_Flow(Pipe_Flow_Args& args) { return Calc_Pipe_Flow(args); }

int Station_Solvers::Reg_Capacity(std::string_view solve_for, int row, float& cg, double& q, float& p1, float& p2,
                                  float patm, float pb, float tb, float sg, float t, float k, int& mode) {
  float z = 1;
  return Calc_Reg_Capacity(solve_for, row, cg, q, p1, p2, patm, pb, tb, sg, t, k, z, mode, 0, 0);
}

int Station_Solvers::Reg_Capacity_Min_Diff(std::string_view solve_for, int row, float& cg, double& q, float& p1,
                                           float& p2, float patm, float pb, float tb, float sg, float t, float k,
                                           int& mode, int ignore_min_diff) {
  if (ignore_min_diff == 0) return Reg_Capacity(solve_for, row, cg, q, p1, p2, patm, pb, tb, sg, t, k, mode);
  float z = 1;
  return Calc_Reg_Capacity(solve_for, row, cg, q, p1, p2, patm, pb, tb, sg, t, k, z, mode, 0, ignore_min_diff);
}

int Station_Solvers::RV_Capacity(std::string_view solve_for, int row, float& factor, double& q, float& p1,
                                 float& p2, float t, float pb, float tb, float patm, float sg, float k, int& mode) {
  float z = 1;
  return Calc_RV_Capacity(solve_for, row, factor, q, p1, p2, t, pb, tb, patm, sg, k, z, mode);
}

int Station_Solvers::Reg_Max_Capacity(Calc_Dialogue& dialogue, float p_supply, float set_pressure, float patm, int row, float factor,
                                      double& q, float t, const Gas_Record& gas, int eq, float d, float l, float e,
                                      float r, float elevation) {
  float z = 1;
  return Calc_Reg_Max_Capacity(dialogue, p_supply, set_pressure, patm, row, factor, q, t, gas, z, eq, d, l, e, r, elevation);
}

// ---- kept valve solves ------------------------------------------------------------------------

std::size_t Valve_Solve_Memo::Key_Hash::operator()(const Key& k) const {
  std::uint64_t h = k.q * 0x9E3779B97F4A7C15ull;
  for (std::uint64_t part : {std::uint64_t(k.row), std::uint64_t(k.factor), std::uint64_t(k.p2), std::uint64_t(k.t)})
    h = (h ^ part) * 0x100000001B3ull + (h >> 29);
  return static_cast<std::size_t>(h);
}

bool Valve_Solve_Memo::Solve(int row, float factor, double q, float p2, float t,
                             const std::function<bool(float& p1)>& solve, float& p1) {
  const Key key{std::bit_cast<std::uint64_t>(q), static_cast<std::uint32_t>(row), std::bit_cast<std::uint32_t>(factor),
                std::bit_cast<std::uint32_t>(p2), std::bit_cast<std::uint32_t>(t)};
  if (const auto found = answers_.find(key); found != answers_.end()) {
    if (found->second.solved) p1 = found->second.p1;
    return found->second.solved;
  }
  float in = 0;
  const bool solved = solve(in);
  answers_.emplace(key, Answer{solved, in});
  if (solved) p1 = in;
  return solved;
}

bool Valve_Solve_Memo::Solve(int row, float factor, double q, float p2, float t, const Gas_Record& gas, float patm,
                             float& p1) {
  return Solve(row, factor, q, p2, t, [&](float& in) {
    float out = p2;
    return Solve_Relief_Valve("P1", row, factor, q, in, out, t, gas, patm);
  }, p1);
}

// ---- reading the screen ---------------------------------------------------------------------

namespace {

float Pressure_Unit_Factor(const auto& record) { return Get_Unit_Factor("PUS", record.p_units.Value()); }

}  // namespace

bool Isa_Without_Xt(int equation, float xt) { return (equation == 3 || equation == 5) && !(xt > 0); }

double Capacity_As_Shown(double q, float factor, int decimals) {
  if (!(q > 0) || !(factor > 0) || !std::isfinite(q)) return q;
  const double unit = std::pow(10.0, -decimals);
  double shown = std::floor(q / factor / unit) * unit;
  auto typed = [&](double x) { return Text_To_Value(Format_Value(x, decimals)) * factor; };
  while (shown > 0 && typed(shown) > q) shown -= unit;
  return shown > 0 ? typed(shown) : 0.0;
}

double Capacity_Box::Least() const { return std::pow(10.0, -decimals) * factor; }

float Capacity_Box::Search_Tolerance() const {
  const double least = Least();
  return least > 0 && least < Tol_Flow ? static_cast<float>(least) : Tol_Flow;
}

double Capacity_Shown(double found, const Capacity_Box& box, const std::function<bool(double q)>& carries) {
  if (!(found > 0) || !std::isfinite(found) || !(box.factor > 0)) return 0;
  // The values are counted in units of the box's last decimal, but no finer than a double tells
  // flows apart (a capacity of billions of Cfd to eight decimals): the last digits shown are
  // then zeros.
  int decimals = box.decimals;
  while (decimals > 0 && found / box.factor * std::pow(10.0, decimals) > 1e15) --decimals;
  const double unit = std::pow(10.0, -decimals);
  // The value of n units of the last decimal, as the box shows it and a typed flow reads back.
  auto typed = [&](long long n) {
    return Text_To_Value(Format_Value(static_cast<double>(n) * unit, box.decimals)) * box.factor;
  };
  long long n = static_cast<long long>(std::floor(found / box.factor / unit));
  while (n > 0 && typed(n) > found) --n;
  // The search settled within a step finer than the box shows: the value shown below the flow
  // found carries, and at most the next one up may carry too. The pressures are singles, so a
  // few values about the flow found may answer either way; more than that is no capacity.
  constexpr int Steps = 8;
  int steps = 0;
  while (n > 0 && !carries(typed(n))) {
    if (++steps > Steps) return -1;
    --n;
  }
  if (n <= 0) return 0;
  steps = 0;
  while (carries(typed(n + 1))) {
    if (++steps > Steps) return -1;
    ++n;
  }
  const double q = typed(n);
  if (!carries(q)) return -1;
  return q;
}

std::string Capacity_Too_Small(const Capacity_Box& box) {
  return "The Maximum Station Capacity Is Below " + Format_Value(std::pow(10.0, -box.decimals), box.decimals) + " " +
         box.unit + ", The Least Its Field Shows - Choose A Smaller Flow Unit Or More Decimals...";
}

float Held_Below(float p, float dp) {
  float held = p - dp;
  while (p - held < dp) held = std::nextafter(held, -INFINITY);
  return held;
}

float Held_Above(float p, float dp) {
  float held = p + dp;
  while (held - p < dp) held = std::nextafter(held, INFINITY);
  return held;
}

Station_Section Section_Of(const Calc_Snapshot& in, int comp, int eq, float e) {
  Station_Section s;
  s.lines = in.State(Role::COMP, comp).lines;
  s.comp = comp;
  s.eq = eq;
  s.e = e;
  s.sums = Sum_Component_List(s.lines, eq);
  return s;
}

Station_Inputs Read_Station_Inputs(const Calc_Snapshot& in, const Gas_Record& gas) {
  Station_Inputs s;
  s.style = in.Code(Role::LST, 0);
  const float fe = in.Factor("EUS", 0);
  const int eq1 = in.Code(Role::DAT_LST, 1), eq2 = in.Code(Role::DAT_LST, 25), eq3 = in.Code(Role::DAT_LST, 26);
  s.supply = Section_Of(in, 0, eq1, in.Single_Value(0) * fe);
  s.inter = Section_Of(in, 1, eq2, in.Single_Value(8) * fe);
  s.stack = Section_Of(in, 2, eq3, in.Single_Value(5) * fe);
  s.outlet = Section_Of(in, 3, eq2, s.inter.e);
  const float fp2 = in.Factor("PUS", 2), fp6 = in.Factor("PUS", 6), fp9 = in.Factor("PUS", 9);
  const float fq = in.Factor("QUS", 7);
  s.p_min = in.Single_Value(1) * fp2;
  s.p_max = in.Single_Value(2) * fp2;
  s.elevation = in.Single_Value(3) * in.Factor("LUS", 3);
  s.t_supply = Convert_Temp(in.Unit(4), "R", in.Single_Value(4));
  const bool ignore_dp = Pref_Option(11) != 0;
  s.reg_row = Find_Device_Index(Table_Kind::Regulator, in.Text(Role::DAT_LST, 5));
  if (s.reg_row > 0 && s.reg_row < static_cast<int>(Regulator_Table().size())) {
    const Reg_Record& r = Regulator_Table()[static_cast<size_t>(s.reg_row)];
    s.reg_rated_factor = r.control_eq == 9 ? 0.1f : r.valve_factor;
    s.reg_wide_open_factor = r.wide_open_factor;
    // An ISA-S75.01 record without its pressure-drop ratio factor x_T passes no flow at any
    // drop: its factor counts as none, and the case refuses it rather than finding nothing.
    if (Isa_Without_Xt(r.control_eq, r.control_p1)) s.reg_rated_factor = 0;
    if (Isa_Without_Xt(r.failed_eq, r.failed_p1)) s.reg_wide_open_factor = 0;
    s.reg_failed_eq = r.failed_eq;
    s.reg_min_diff = ignore_dp ? 0 : r.min_differential * Pressure_Unit_Factor(r);
    s.reg_outlet_dia = std::max(0.0f, r.outlet_dia * Get_Unit_Factor("DUS", r.ds_units.Value()));
  }
  s.set_pressure = in.Single_Value(6) * fp6;
  s.relief_row = Find_Device_Index(Table_Kind::Relief, in.Text(Role::DAT_LST, 8));
  if (s.relief_row > 0 && s.relief_row < static_cast<int>(Relief_Table().size())) {
    const Relief_Record& r = Relief_Table()[static_cast<size_t>(s.relief_row)];
    const float f = Pressure_Unit_Factor(r);
    s.relief_min_diff = ignore_dp ? 0 : r.min_differential * f;
    s.reset_diff = r.reset_differential * f;
    s.relief_outlet_dia = std::max(0.0f, r.outlet_dia * Get_Unit_Factor("DUS", r.ads_units.Value()));
  }
  const double count = std::round(Text_To_Value(in.Text(Role::DAT_LST, 11)));
  s.relief_count = count >= 1 && count < 1e6 ? static_cast<int>(count) : 1;
  // The sizing factor's unit list is shown only for the equations whose factor is an area;
  // the screen leaves the list's text empty while it is hidden.
  s.sizing_factor = in.Single_Value(109);
  if (!in.Unit(109).empty()) s.sizing_factor *= in.Factor("AUS", 109);
  s.relief_set = in.Single_Value(9) * fp9;
  s.build_up = in.Single_Value(10) * fp9;
  s.stack_out = in.Single_Value(22) * fp9;
  s.q_min = in.Value(7) * fq;
  s.q_max = in.Value(24) * fq;
  s.capacity = {fq, in.Unit(7), in.Decimals(117)};
  s.patm = Site_Atmosphere(in, gas.Patm_Method, 3);
  s.maop_supply = in.Single_Value(12) * fp2;
  s.maop_inter = in.Single_Value(13) * fp2;
  s.maop_outlet = in.Single_Value(14) * fp2;
  return s;
}

// ---- what the cases share -------------------------------------------------------------------

namespace {

constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }
constexpr Control_Ref Dat_Lst(int i) { return {Role::DAT_LST, i}; }
constexpr Control_Ref Comp(int i) { return {Role::COMP, i}; }

// A case that ends inside a search (a failed solve) leaves it by this.
struct Case_End {
  int code;
};

// The regulator and relief-valve station's cases: the station's inputs and variables.
class RegRlf_Case : public Station_Case {
 public:
  RegRlf_Case(Case_Env& env, Station_Vars& v)
      : Station_Case(env, env.in.patm, env.in.elevation, v.Allow_Empty_Lists), env_(env), in_(env.in), v_(v) {}

 protected:
  using Station_Case::Reg_P2;
  // The station's regulator solving "P2" with the given factor, at the supply temperature.
  int Reg_P2(float factor, double q, float p_in, float& p_out, int& mode) {
    return Reg_P2(in_.reg_row, factor, q, p_in, p_out, mode, in_.t_supply);
  }

  Case_Env& env_;
  const Station_Inputs& in_;
  Station_Vars& v_;
};

}  // namespace

// ---- what every station's cases share ----------------------------------------------------

Station_Case::Station_Case(Case_Context& context, float patm, float elevation, int allow_empty_lists)
    : cx_(context), gas_(context.gas), patm_(patm), elevation_(elevation), pb_(context.gas.Base_Pressure),
      tb_(context.gas.Base_Temperature), sg_(context.gas.Specific_Gravity), k_(context.gas.Specific_Heat_Ratio),
      allow_empty_lists_(allow_empty_lists) {}

const Relief_Guard* Relief_Set_At_Or_Below_Regulator(const Calc_Snapshot& in, std::initializer_list<Relief_Guard> guards) {
  for (const Relief_Guard& g : guards) {
    const double relief = in.Value(g.relief_set) * in.Factor("PUS", g.relief_set);
    const double regulator = in.Value(g.regulator_set) * in.Factor("PUS", g.regulator_set);
    if (relief <= regulator) return &g;
  }
  return nullptr;
}

int Station_Case::Refuse(const char* message, Control_Ref focus, int tab) {
  cx_.refusal = {message, focus, tab};
  return -99;
}

bool Station_Case::Empty_Accepted(const char* section) {
  if (allow_empty_lists_ != 0) return true;
  const std::string text = std::string("No Components Are Assigned To The ") + section + " Piping - Ignore And Continue...";
  return cx_.dialogue.Ask({text, "Mervane Error...", Msg_Icon::Warning, Msg_Buttons::YesNo, 1});
}

int Station_Case::Check_List(const Station_Section& s, const char* section, const char* bad, int comp, int tab) {
  if (s.Empty()) {
    if (!Empty_Accepted(section)) {
      cx_.refusal = {"", Control_Ref{Role::COMP, comp}, tab};
      return -99;
    }
    return 0;
  }
  if (!(s.sums.diameter > 0) || !(s.sums.main_length > 0)) return Refuse(bad, Control_Ref{Role::COMP, comp}, tab);
  return 0;
}

int Station_Case::Check_Gas() {
  if (std::string fault = Gas_Record_Fault(gas_, true); !fault.empty()) {
    cx_.refusal = {fault, std::nullopt, -1};
    return -99;
  }
  return 0;
}

int Station_Case::Pipe(const char* unknown, const Station_Section& s, float d, float l, double q, float& p1, float& p2,
                       float t) {
  Pipe_Flow_Args a;
  a.Eq_Code = s.eq;
  a.Unknown = unknown;
  a.D = d;
  a.L = l;
  a.E = s.e;
  a.R = s.sums.roughness;
  a.Q = q;
  a.P1 = p1;
  a.P2 = p2;
  a.Elev_In = a.Elev_Out = elevation_;
  a.Pb = pb_;
  a.Tb = tb_;
  a.T = t;
  a.G = sg_;
  a.Visc = gas_.Viscosity;
  a.K = k_;
  a.Patm_In = a.Patm_Out = patm_;
  a.Z = 1;
  a.Thermal = 0;
  const int result = cx_.solvers.Pipe_Flow(a);
  if (result != 0) cx_.failed_pipe = {s.comp, !Temperature_Acceptable(t)};
  if (result == 0) {
    if (std::string_view(unknown) == "P2")
      p2 = static_cast<float>(a.P2);
    else
      p1 = static_cast<float>(a.P1);
  }
  return result;
}

int Station_Case::Run_Pipe(const char* unknown, const Station_Section& s, double q, float& p1, float& p2, float t) {
  return Pipe(unknown, s, s.sums.diameter, s.sums.main_length, q, p1, p2, t);
}

int Station_Case::Reg_P2(int row, float factor, double q, float p_in, float& p_out, int& mode, float t,
                         int ignore_min_diff) {
  float cg = factor, p1 = p_in + patm_, p2 = 0;
  const int result =
      cx_.solvers.Reg_Capacity_Min_Diff("P2", row, cg, q, p1, p2, patm_, pb_, tb_, sg_, t, k_, mode, ignore_min_diff);
  if (result >= 1) p_out = p2 - patm_;
  return result;
}

float Station_Case::Velocity(double q, float d, float p, float t) const {
  return Calc_Gas_Velocity_Limited(q, d, pb_, p + patm_, t, tb_, 1, 1, 0);
}

float Station_Case::Sonic(float t) const { return Calc_Sonic_Velocity(k_, t, sg_); }

float Station_Case::Temp_Change(float p1, float p2) const { return Calc_Device_Temp_Change(p1, p2, patm_, patm_); }

bool Station_Case::No_Pressure(float p) const { return !(p + patm_ > 0); }

namespace {

// The largest flow the station passes from its minimum inlet pressure with its regulator at its
// set point, no section faster than sound and its delivery at or above the atmosphere (the
// capacity style without a velocity limit); -1 when it passes none.
double Station_Capacity(Case_Env& env, const Station_Vars& v);

// ---- normal operation -------------------------------------------------------------------------

class Normal_Case : RegRlf_Case {
 public:
  using RegRlf_Case::RegRlf_Case;
  int Run() {
    v_.T_Supply = in_.t_supply;
    if (!Temperature_Acceptable(in_.t_supply)) return Refuse("Unacceptable Average Temperature Value...", Dat(4), 1);
    if (in_.reg_row == 0) return Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(5), 2);
    if (in_.relief_row == 0) return Refuse("Unacceptable Relief Size/Type Value...", Dat_Lst(8), 4);
    if (int r = Check_List(in_.supply, "Supply", "Unacceptable Supply Component List...", 0, 1)) return r;
    if (int r = Check_List(in_.inter, "Intermediate", "Unacceptable Intermediate Component List...", 1, 3)) return r;
    if (int r = Check_List(in_.outlet, "Outlet", "Unacceptable Outlet Component List...", 3, 6)) return r;
    if (!Efficiency_Acceptable(in_.supply.e)) return Refuse("Unacceptable Upstream Efficiency Value...", Dat(0), 1);
    if (!Efficiency_Acceptable(in_.inter.e)) return Refuse("Unacceptable Intermediate Efficiency Value...", Dat(8), 3);
    if (!Efficiency_Acceptable(in_.stack.e)) return Refuse("Unacceptable Stack Efficiency Value...", Dat(5), 5);
    if (in_.p_min + patm_ < 0) return Refuse("Unacceptable Inlet Pressure Value...", Dat(1), 1);
    if (!(in_.reg_rated_factor > 0)) return Refuse("Unacceptable Regulator Factor...", Dat_Lst(5), 2);
    if (in_.set_pressure + patm_ < 0) return Refuse("Unacceptable Regulator Set Pressure Value...", Dat(6), 2);
    if (int r = Check_Flows()) return r;
    if (int r = Check_Gas()) return r;
    if (!(patm_ > 0)) return Refuse("Unacceptable Atmospheric Pressure Value...", Dat(3), 1);
    return Chain();
  }

 protected:
  int Check_Flows() {
    if (in_.q_min < 0 || !Flow_Within_Bound(in_.q_min)) return Refuse("Unacceptable Minimum Flow Rate Value...", Dat(7), 6);
    if (in_.q_max < 0 || !Flow_Within_Bound(in_.q_max)) return Refuse("Unacceptable Maximum Flow Rate Value...", Dat(24), 6);
    if (in_.q_max < in_.q_min) return Refuse("Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(7), 6);
    return 0;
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
    if (env_.solvers.Reg_Max_Capacity(env_.dialogue, v_.P_Supply_In, in_.set_pressure, patm_, in_.reg_row, in_.reg_rated_factor,
                                      q_max, v_.T_Supply, gas_, in_.supply.eq, in_.supply.sums.diameter,
                                      in_.supply.sums.main_length, in_.supply.e, in_.supply.sums.roughness,
                                      in_.elevation) != 0)
      q_max = -1;
    // The regulator's capacity is the station's only as far as the piping around it carries
    // it: the station's is the flow at which its first limit is reached, as the capacity style
    // without a velocity limit finds it, so that the capacity shown holds fed back as the flow.
    if (q_max >= 0) q_max = Station_Capacity(env_, v_);
    v_.Q_Max_Station = q_max;
    {
      float cg = v_.CG_Required, p1 = v_.P_Supply_Out + patm_, p2 = v_.P_Reg_Out + patm_;
      double flow = q;
      int scratch = 0;
      env_.solvers.Reg_Capacity("CG", in_.reg_row, cg, flow, p1, p2, patm_, pb_, tb_, sg_, v_.T_Supply, k_, scratch);
      v_.CG_Required = cg;
    }
    v_.V_Supply = in_.supply.sums.diameter != 0 ? Velocity(q, in_.supply.sums.diameter, v_.P_Supply_Out, v_.T_Supply) : 0;
    v_.V_Inter = in_.inter.sums.diameter != 0 ? Velocity(q, in_.inter.sums.diameter, v_.P_Inter_Out, v_.T_Reg_Out) : 0;
    v_.V_Stack = 0;
    v_.V_Outlet =
        in_.outlet.sums.diameter != 0 ? Velocity(v_.Q_Outlet, in_.outlet.sums.diameter, v_.P_Outlet_Out, v_.T_Reg_Out) : 0;
    v_.V_Reg_Out = in_.reg_outlet_dia != 0 ? Velocity(v_.Q_Outlet, in_.reg_outlet_dia, v_.P_Reg_Out, v_.T_Reg_Out) : -1;
    v_.V_Relief_Out = 0;
    return 1;
  }
};

// ---- maximum station capacity -------------------------------------------------------------------

class Max_Case : RegRlf_Case {
 public:
  Max_Case(Case_Env& env, Station_Vars& v, bool velocity_limited)
      : RegRlf_Case(env, v), limited_(velocity_limited) {}
  int Run() {
    v_.T_Supply = in_.t_supply;
    if (!Temperature_Acceptable(in_.t_supply)) return Refuse("Unacceptable Average Temperature Value...", Dat(4), 1);
    if (in_.reg_row == 0) return Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(5), 2);
    if (int r = Check_List(in_.supply, "Supply", "Unacceptable Supply Component List...", 0, 1)) return r;
    if (int r = Check_List(in_.inter, "Intermediate", "Unacceptable Intermediate Component List...", 1, 3)) return r;
    if (int r = Check_List(in_.outlet, "Outlet", "Unacceptable Outlet Component List...", 3, 6)) return r;
    if (!Efficiency_Acceptable(in_.supply.e)) return Refuse("Unacceptable Upstream Efficiency Value...", Dat(0), 1);
    if (!Efficiency_Acceptable(in_.inter.e)) return Refuse("Unacceptable Intermediate Efficiency Value...", Dat(8), 3);
    if (in_.p_min < -patm_) return Refuse("Unacceptable Inlet Pressure Value...", Dat(1), 1);
    if (!(in_.reg_rated_factor > 0)) return Refuse("Unacceptable Regulator Factor...", Dat_Lst(5), 2);
    if (in_.set_pressure < -patm_) return Refuse("Unacceptable Regulator Set Pressure Value...", Dat(6), 2);
    if (in_.q_min < 0 || !Flow_Within_Bound(in_.q_min)) return Refuse("Unacceptable Minimum Flow Rate Value...", Dat(7), 6);
    if (in_.q_max < 0 || !Flow_Within_Bound(in_.q_max)) return Refuse("Unacceptable Maximum Flow Rate Value...", Dat(24), 6);
    if (in_.q_max < in_.q_min) return Refuse("Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(7), 6);
    if (int r = Check_Gas()) return r;
    if (!(patm_ > 0)) return Refuse("Unacceptable Atmospheric Pressure Value...", Dat(3), 1);
    try {
      const int r = Search();
      // A capacity its box cannot show above 0: the flow unit to change, on the Outlet tab.
      if (r == Too_Small) return Refuse(Capacity_Too_Small(in_.capacity).c_str(), {Role::UNIT_LST, 7}, 6);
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
    policy.tolerance = in_.capacity.Search_Tolerance();
    const Search_Outcome found = Stepped_Search(policy, [&](double q) { return Sample(q); });
    // No flow passes: the station has no capacity, which is no result; the code of the part
    // that stopped the least flow says why.
    if (found.end == Search_Outcome::End::None_Passed || !(found.flow > 0)) return fail_code_;
    // The capacity as it is shown, the station's values at it: the largest flow its box shows
    // that the station carries, the next one it shows failing.
    const double q = Capacity_Shown(found.flow, in_.capacity, [&](double f) { return Sample(f); });
    if (q == 0) return Too_Small;
    if (!(q > 0)) return -2;
    v_.Q_Outlet = v_.Q_Supply = v_.Q_Max_Station = q;
    v_.V_Supply = in_.supply.sums.diameter != 0 ? Velocity(q, in_.supply.sums.diameter, v_.P_Supply_Out, v_.T_Supply) : 0;
    v_.V_Inter = in_.inter.sums.diameter != 0 ? Velocity(q, in_.inter.sums.diameter, v_.P_Inter_Out, v_.T_Reg_Out) : 0;
    v_.V_Stack = 0;
    v_.V_Outlet = in_.outlet.sums.diameter != 0 ? Velocity(q, in_.outlet.sums.diameter, v_.P_Outlet_Out, v_.T_Reg_Out) : 0;
    v_.V_Reg_Out = in_.reg_outlet_dia != 0 ? Velocity(q, in_.reg_outlet_dia, v_.P_Reg_Out, v_.T_Reg_Out) : -1;
    v_.V_Relief_Out = 0;
    return 1;
  }
  int fail_code_ = -2;

 public:
  // The capacity search alone, on inputs the case has checked: the flow, -1 for none.
  double Capacity() {
    try {
      return Search() == 1 ? v_.Q_Max_Station : -1;
    } catch (const Case_End&) {
      return -1;
    }
  }

 private:
  bool limited_;
};

double Station_Capacity(Case_Env& env, const Station_Vars& v) {
  Station_Vars scratch = v;
  return Max_Case(env, scratch, false).Capacity();
}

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
  v_.T_Supply = in_.t_supply;
  if (!Temperature_Acceptable(in_.t_supply)) return Refuse("Unacceptable Supply Temperature Value...", Dat(4), 1);
  if (in_.reg_row == 0) return Refuse("Unacceptable Regulator Size/Type Value...", Dat_Lst(5), 2);
  if (in_.reg_failed_eq == 9) return -60;
  if (in_.relief_row == 0) return Refuse("Unacceptable Relief Size/Type Value...", Dat_Lst(8), 4);
  if (int r = Check_List(in_.supply, "Supply", "Unacceptable Supply Component List...", 0, 1)) return r;
  if (int r = Check_List(in_.inter, "Intermediate", "Unacceptable Intermediate Component List...", 1, 3)) return r;
  if (int r = Check_List(in_.stack, "Stack", "Unacceptable Stack Component List...", 2, 5)) return r;
  if (int r = Check_List(in_.outlet, "Outlet", "Unacceptable Outlet Component List...", 3, 6)) return r;
  if (!Efficiency_Acceptable(in_.supply.e)) return Refuse("Unacceptable Upstream Pipe Efficiency Value...", Dat(0), 1);
  if (!Efficiency_Acceptable(in_.inter.e)) return Refuse("Unacceptable Intermediate Pipe Efficiency Value...", Dat(8), 3);
  if (!Efficiency_Acceptable(in_.stack.e)) return Refuse("Unacceptable Stack Pipe Efficiency Value...", Dat(5), 5);
  if (in_.p_max < -patm_) return Refuse("Unacceptable Inlet Pressure Value...", Dat(2), 1);
  if (!(in_.reg_wide_open_factor > 0)) return Refuse("Unacceptable Regulator Rated Valve Factor...", Dat_Lst(5), 2);
  if (v_.MAOP_Outlet < 0) return Refuse("Unacceptable Outlet MAOP Value...", Dat(14), 7);
  if (!(in_.sizing_factor > 0)) return Refuse("Unacceptable Relief Valve Sizing Factor...", Dat(109), 4);
  if (in_.relief_set < -patm_) return Refuse("Unacceptable Relief Valve Set Pressure Value...", Dat(9), 4);
  if (in_.q_min < 0 || !Flow_Within_Bound(in_.q_min)) return Refuse("Unacceptable Minimum Flow Rate Value...", Dat(7), 6);
  if (in_.q_max < 0 || !Flow_Within_Bound(in_.q_max)) return Refuse("Unacceptable Maximum Flow Rate Value...", Dat(24), 6);
  if (in_.q_max < in_.q_min) return Refuse("Unacceptable Minimum Or Maximum Flow Rate Value...", Dat(7), 6);
  if (int r = Check_Gas()) return r;
  if (!(patm_ > 0)) return Refuse("Unacceptable Atmospheric Pressure Value...", Dat(3), 1);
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
      if (coping && Too_Fast(v_.Q_Relief, c.branch2_dia, v_.P_Relief_In, v_.T_Reg_Out, sonic_reg_)) return Sample::Fails;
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
  Search_Policy policy;
  const Search_Outcome found =
      Stepped_Search(policy, [&](double q) { return Station_Sample(q, overwhelmed, branch_); });
  if (found.end == Search_Outcome::End::Pass_Limit) return -7;
  return Check_Downstream_Flow(found);
}

int Fail_Case::Check_Downstream_Flow(const Search_Outcome& found) {
  if (found.end == Search_Outcome::End::Converged && v_.Q_Outlet > v_.Q_Supply) {
    env_.refusal = {"The Specified Downstream Flow Value Exceeds The Upstream Capacity Of The Station, The Solution "
                    "Could Not Be Completed...",
                    Dat(7), 6};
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

bool Finite(const Station_Vars& v) {
  return All_Finite({v.Q_Supply, v.Q_Outlet, v.Q_Relief, v.Q_Failed_Reg, v.P_Supply_In, v.P_Supply_Out, v.P_Reg_Out,
                     v.P_Inter_Out, v.P_Relief_In, v.P_Relief_Out, v.P_Stack_Out, v.P_Outlet_Out, v.DP_Relief_Min,
                     v.Q_Max_Station, v.Q_Relief_Capacity, v.V_Supply, v.V_Inter, v.V_Outlet, v.V_Stack, v.V_Reg_Out,
                     v.V_Relief_Out, v.T_Supply, v.T_Reg_Out, v.T_Relief_Out, v.CG_Required, v.P_Failed_Max});
}

}  // namespace

Case_Parts Case_Parts_Of(int style) {
  const bool failed = style == 1;
  const int piping_code = failed ? -7 : -3;
  return {.supply = {failed ? -4 : -1, 1, Comp(0)},
          .regulator = {failed ? -3 : -2, 2, Dat_Lst(5)},
          .inter = {piping_code, 3, Comp(1)},
          .outlet = {piping_code, 6, Comp(3)},
          .relief = {-6, 4, Dat_Lst(8)},
          .stack = {-6, 5, Comp(2)}};
}

Case_Refusal Station_Code_Refusal(int style, int code, const Pipe_Failure& pipe) {
  Case_Refusal r{Station_Result_Message(style, code), std::nullopt, -1};
  // No style chosen, no case run: the style list is what is missing.
  if (style < 0 || style > 3) {
    r.focus = Control_Ref{Role::LST, 0};
    r.tab = 0;
    return r;
  }
  const Case_Parts p = Case_Parts_Of(style);
  const Case_Part* part = nullptr;
  if (style == 1) {
    switch (code) {
      case -1: case -6: part = &p.relief; break;        // the relief valve's values, its capacity
      case -3: case -5: case -60: part = &p.regulator; break;  // the regulator's, its failed capacity
      case -4: part = &p.supply; break;
      case -7: part = &p.inter; break;                  // the failed station's pressures
      default: break;
    }
  } else {
    switch (code) {
      case -1: part = &p.supply; break;
      case -2: case -4: case -6: case -7: case -8: case -9: part = &p.regulator; break;
      case -3: part = &p.inter; break;
      case -5:  // the pipe whose solve failed
        part = pipe.comp == 0 ? &p.supply : pipe.comp == 1 ? &p.inter : pipe.comp == 3 ? &p.outlet : nullptr;
        if (part && pipe.outside_methods) r.message = Temperature_Outside_Methods;
        break;
      default: break;
    }
  }
  if (part) {
    r.focus = part->focus;
    r.tab = part->tab;
  }
  return r;
}

int Record_Station_State(int style, const Station_Vars& v, float patm, const Gas_Record& gas,
                         Station_State_Check& check, Case_Refusal& refusal) {
  const bool failed = style == 1;
  // The nearest failure code of each part, with its page and input: the supply, the regulator,
  // the intermediate and outlet piping, in the failed style the relief valve and its stack and
  // the failed station's pressures.
  const Case_Parts parts = Case_Parts_Of(style);
  const Case_Part &supply = parts.supply, &regulator = parts.regulator, &inter = parts.inter,
                     &outlet = parts.outlet, &relief = parts.relief, &stack = parts.stack;
  int code = 0;
  auto mark = [&](const Case_Part& part, const char* message = nullptr) {
    if (code != 0 || check.Possible()) return;
    code = part.code;
    refusal = {message ? std::string(message) : Station_Result_Message(style, part.code), part.focus, part.tab};
  };
  auto sonic = [&](float t) { return Calc_Sonic_Velocity(gas.Specific_Heat_Ratio, t, gas.Specific_Gravity); };
  // A temperature the gas reaches, then the velocities judged at it.
  auto temperature = [&](const Case_Part& part, const char* where, float t) {
    check.Temperature(where, t);
    mark(part, Temperature_Outside_Methods);
  };
  auto speed = [&](const Case_Part& part, const char* where, float velocity, float t) {
    check.Subsonic(where, velocity, sonic(t));
    mark(part);
  };
  check.Gauge("supply inlet", v.P_Supply_In, patm);
  mark(supply);
  check.Drop("supply piping", v.P_Supply_In, v.P_Supply_Out, patm);
  mark(supply);
  check.Drop("regulator", v.P_Supply_Out, v.P_Reg_Out, patm);
  mark(regulator);
  check.Drop("intermediate piping", v.P_Reg_Out, v.P_Inter_Out, patm);
  mark(inter);
  check.Drop("outlet piping", v.P_Inter_Out, v.P_Outlet_Out, patm);
  check.Delivery("outlet piping", v.P_Outlet_Out);
  mark(outlet);
  check.Flow("supply flow", v.Q_Supply);
  check.Flow("outlet flow", v.Q_Outlet);
  mark(inter);
  if (failed) {
    check.Drop("relief branch", v.P_Inter_Out, v.P_Relief_In, patm);
    mark(inter);
    check.Drop("relief valve", v.P_Relief_In, v.P_Relief_Out, patm);
    // A stack that ends in the open air ends at the atmosphere itself (0 gauge), whatever
    // atmosphere the station counts with; a stack exit above it is a pressure of the station.
    if (v.P_Stack_Out != 0)
      check.Drop("stack", v.P_Relief_Out, v.P_Stack_Out, patm);
    else
      check.Drop("stack", v.P_Relief_Out, v.P_Stack_Out);
    check.Flow("relief flow", v.Q_Relief);
    mark(relief);
    // What the failed regulator passes leaves through the outlet and the relief valves.
    check.Tee("relief tee", {v.Q_Supply}, {v.Q_Outlet, v.Relief_Count * v.Q_Relief});
    mark(inter);
  } else {
    check.Tee("station", {v.Q_Supply}, {v.Q_Outlet});
    mark(inter);
  }
  // The temperatures the gas reaches and the velocities shown (-1 is a regulator or relief
  // outlet without a diameter), each no faster than sound at its own temperature. The normal
  // and capacity styles leave the relief valve and its stack without flow.
  temperature(supply, "supply temperature", v.T_Supply);
  temperature(regulator, "regulator outlet temperature", v.T_Reg_Out);
  speed(supply, "supply velocity", v.V_Supply, v.T_Supply);
  if (v.V_Reg_Out != -1.0f) speed(regulator, "regulator outlet velocity", v.V_Reg_Out, v.T_Reg_Out);
  speed(inter, "intermediate velocity", v.V_Inter, v.T_Reg_Out);
  speed(outlet, "outlet velocity", v.V_Outlet, v.T_Reg_Out);
  if (failed) {
    temperature(relief, "relief valve outlet temperature", v.T_Relief_Out);
    if (v.V_Relief_Out != -1.0f) speed(relief, "relief valve outlet velocity", v.V_Relief_Out, v.T_Relief_Out);
    speed(stack, "stack velocity", v.V_Stack, v.T_Relief_Out);
  } else {
    check.Velocity("stack velocity", v.V_Stack);
    if (v.V_Relief_Out != -1.0f) check.Velocity("relief valve outlet velocity", v.V_Relief_Out);
    mark(stack);
  }
  if (style == 2 || style == 3) {
    check.Capacity("maximum station capacity", v.Q_Max_Station);
    mark(inter);
  }
  return code;
}

bool All_Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double x) { return std::isfinite(x); });
}

int Trapped_Case(int general_error, const std::function<int()>& run_case, const std::function<bool()>& finite) {
  int result = 0;
  try {
    result = run_case();
  } catch (...) {
    return general_error;
  }
  // A division by zero or the root of a negative number inside a solver shows as a number
  // that is none; such a run is a calculation error, never a result.
  if (result == 1 && finite && !finite()) return general_error;
  return result;
}

int Calc_Normal(Case_Env& env, Station_Vars& v) { return Normal_Case(env, v).Run(); }
int Calc_Fail(Case_Env& env, Station_Vars& v) { return Fail_Case(env, v).Run(); }
int Calc_Max_No_Vel(Case_Env& env, Station_Vars& v) { return Max_Case(env, v, false).Run(); }
int Calc_Max_Vel(Case_Env& env, Station_Vars& v) { return Max_Case(env, v, true).Run(); }

int Run_Station_Case(int style, Case_Env& env, Station_Vars& v) {
  if (style < 0 || style > 3) return 0;
  return Trapped_Case(
      style == 1 ? -2 : -10,
      [&] {
        switch (style) {
          case 0: return Calc_Normal(env, v);
          case 1: return Calc_Fail(env, v);
          case 2: return Calc_Max_No_Vel(env, v);
          default: return Calc_Max_Vel(env, v);
        }
      },
      [&] { return Finite(v); });
}

}  // namespace kx
