#pragma once

// What the files of the dual relief-valve station's cases share: the fields' names, the way out
// of a search, the bounds of the inputs, a relief branch, the reading of the regulator and the
// relief valves, and the case the normal and failed-regulator cases build on
// (dual_relief_cases.cpp runs them; each has a file of its own).
#include "stations/engine/dual_relief_calc.h"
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
#include "devices/engine/reg_capacity.h"
#include "devices/engine/relief_path.h"
#include "gas/engine/calc_zf.h"
#include "stations/engine/dual_relief_calc.h"
#include "tables/engine/prop_tables.h"

namespace kx::dual {

// The case code reads the screen's controls by their names.
using namespace dual_rlf;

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
inline bool Efficiency_Unacceptable(float e) { return !Efficiency_Acceptable(e); }
inline bool Temperature_Unacceptable(float t) { return !Temperature_Acceptable(t); }
inline bool Flow_Too_High(double q) { return !(q <= Largest_Flow); }

inline float Pressure_Factor(const Fixed_Text<10>& units) { return Get_Unit_Factor("PUS", units.Value()); }

// ---- the relief branch ------------------------------------------------------------------------

class Branch {
 public:
  Branch(const Branch_Site& site, const Relief_Branch& b)
      : site_(site), b_(b), path_{site.gas, site.patm, site.elevation, site.sonic_check},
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
        site_.memo ? site_.memo->Solve(b_.row, b_.factor, out.q_valve, p2, t_branch, site_.gas, site_.patm,
                                       site_.switches.ignore_min_differential, p1)
                   : Solve_Relief_Valve("P1", b_.row, b_.factor, out.q_valve, p1, p2, t_branch, site_.gas, site_.patm,
                                        site_.switches.ignore_min_differential);
    if (!solved) {
      valve_refused_ = true;
      return Sample::Fails;
    }
    out.p_valve_in = p1 - site_.patm;
    cap::Min_Diff_P1(out.p_valve_in, out.p_valve_out, b_.min_diff);
    if (out.p_valve_in > p_available) return Sample::Fails;
    out.t_cooled = t_branch + Calc_Device_Temp_Change(out.p_valve_in, out.p_valve_out, site_.patm, site_.patm,
                                                      site_.switches.ignore_device_temperature);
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
                              site_.patm, site_.switches.ignore_min_differential);
  }

 private:
  const Branch_Site& site_;
  const Relief_Branch& b_;
  const Relief_Path path_;
  const Relief_Piece first_, second_, stack_;
  bool valve_refused_ = false;
};

// ---- reading the screen ----------------------------------------------------------------------------

// The regulator as both cases read it.
struct Regulator {
  int row = 0;
  float control_factor = 0;  // 0.1 for a regulator sized by a table
  float wide_open_factor = 0;
  int failed_eq = 0;
  float min_diff = 0;    // 0 with the preference that ignores it
  float outlet_dia = 0;  // in, as the record gives it
};

inline Regulator Read_Regulator(const Calc_Snapshot& in) {
  Regulator r;
  r.row = Find_Device_Index(Table_Kind::Regulator, in.Text(Role::DAT_LST, Regulator_Code));
  if (r.row <= 0 || r.row >= static_cast<int>(Regulator_Table().size())) {
    r.row = 0;
    return r;
  }
  const Reg_Record& rec = Regulator_Table()[static_cast<size_t>(r.row)];
  // A table-sized regulator has no control factor; its table ignores this placeholder.
  r.control_factor = rec.control_eq == 9 ? 0.1f : rec.valve_factor;
  r.wide_open_factor = rec.wide_open_factor;
  r.failed_eq = rec.failed_eq;
  r.min_diff = Min_Differential(rec, in.switches);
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

inline int Read_Relief_Row(const Calc_Snapshot& in, int list) {
  const int row = Find_Device_Index(Table_Kind::Relief, in.Text(Role::DAT_LST, list));
  return row > 0 && row < static_cast<int>(Relief_Table().size()) ? row : 0;
}

// Relief valve(s) 1 or 2 by their lists, sizing factor, set and build-up pressures and stack
// outlet; their pressures in the unit of UNIT_LST(set).
inline Relief_Valve Read_Relief(const Calc_Snapshot& in, int list, int count_list, int factor_dat, int set_dat,
                         int build_up_dat, int stack_dat) {
  Relief_Valve v;
  v.row = Read_Relief_Row(in, list);
  if (v.row > 0) {
    const Relief_Record& r = Relief_Table()[static_cast<size_t>(v.row)];
    const float f = Pressure_Factor(r.p_units);
    v.min_diff = Min_Differential(r, in.switches);
    v.reset_diff = r.reset_differential * f;
    v.outlet_dia = r.outlet_dia * Get_Unit_Factor("DUS", r.ads_units.Value());
  }
  const double count = std::round(Text_To_Value(in.Text(Role::DAT_LST, count_list)));
  v.count = count >= 1 && count < 1e6 ? static_cast<int>(count) : 1;
  // The sizing factor's unit list shows only for the valves sized by an orifice area; the
  // screen leaves its text empty while it is hidden.
  v.factor = in.Single_Value(factor_dat);
  if (!in.Unit(factor_dat).empty()) v.factor *= in.Factor("AUS", factor_dat);
  v.set = in.Psi_Value(set_dat, set_dat);
  v.build_up = in.Psi_Value(build_up_dat, set_dat);
  v.stack_out = in.Psi_Value(stack_dat, set_dat);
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
    if (Run_Pipe(unknown, s, q, p1, p2, t) != 0) {
      env_.ended_by_pipe = env_.failed_pipe;
      throw Case_End{code};
    }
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

}  // namespace kx::dual
