#pragma once

// What the files of the two-stage station's cases share: the state each case's steps hand on,
// the texts and pages its refusals point to, the judgement of a reached state and the runner
// whose steps the cases are (two_stage_cases.cpp runs them; the normal cases, the failed
// upstream and downstream cases and the failed stages each have a file of their own).
#include "stations/engine/two_stage_cases.h"

#include <algorithm>
#include <cmath>

#include "common/atmosphere.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/relief_path.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/scan_search.h"

namespace kx::two_stage {

const char* const Flow_Error = "Error Calculating Regulator And Relief Valve Flow Values...";

// A sample of a flow search.
enum class Trial { Within, Over, Met };

// The pressures of a stage's relief path at one flow: the stack and valve at the flow of one
// valve q, relief branch 2 at q, relief branch 1 at n q, the main run at the stage's flow.
struct Relief_Point {
  double f = 0, q = 0;
  float stack_in = 0, rv_in = 0, branch2_in = 0, tee = 0, main_in = 0;
};

// Both stages' forward chain at one flow (the normal cases).
struct Forward {
  float s1_out = 0, reg1_out = 0, i1_out = 0, s2_out = 0, reg2_out = 0, i2_out = 0, out = 0;
  int flag = 0;  // 1 regulator 1 could not hold its set pressure, 2 regulator 2 (replaces 1)
};
enum class Chain_End { Ok, Fails, Reg1, Reg2, Reg1_Short, Reg2_Short, Piping };
// Reg_Out's answer for a regulator asked for more than it can pass.
constexpr int Reg_Over_Capacity = -100;

inline float Main_D(const Pipe_Section& s) { return s.Empty() ? 0.0f : s.sums.diameter; }

// An efficiency is a fraction of the ideal flow: above 1 it is no efficiency. A flowing
// temperature lies within what the gas methods cover.
inline bool Bad_Efficiency(float e) { return !Efficiency_Acceptable(e); }
inline bool Bad_Temperature(float t) { return !Temperature_Acceptable(t); }

// Where a refusal of a reached state points: its message, its page and its field.
struct Refusal_Page {
  std::string message;
  int outer = -1, inner = -1;
  Control_Ref focus{};
};

// The texts a case refuses a reached state with, part by part: the nearest failure code of its
// table for each part of the station. Piping speaks for itself.
struct Reach_Texts {
  Refusal_Page demand;  // a tee asked for more than reaches it
  Refusal_Page regulator[2];
  Refusal_Page relief[2];
};

const char* const Regulator_Error_Text[2] = {"Error Calculating First Stage Regulator Values...",
                                             "Error Calculating Second Stage Regulator Values..."};
const char* const Demand_Over_First_Stage = "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity...";
const char* const Demand_Unacceptable = "Unacceptable Minimum Downstream Flow Value...";
const char* const Insufficient_Text[2] = {
    "*** Insufficient Capacity - The Upstream Regulator Cannot Maintain Its Set Outlet Pressure",
    "*** Insufficient Capacity - The Downstream Regulator Cannot Maintain Its Set Outlet Pressure"};

// What the steps of a stage failing in the failure styles hand on to each other.
struct Stage_State {
  Relief_Point pt;
  float reg_in = 0, supply_in = 0;
  Relief_Status status;
  double relief_cap = 0, reg_cap = 0;
  float v_supply = 0, v_inter = 0, v_stack = 0;
};

// What the normal cases' steps hand on to each other.
struct Normal_State {
  Forward w;
  const char* piping = "";  // the section whose solve failed
  double q = 0;        // the flow the station is walked at
  double shown_q = 0;  // the flow its boxes show: the capacity as its box shows it, else q
  Reach_Texts texts;
  float v_s1 = 0, v_i1 = 0, v_s2 = 0, v_i2 = 0, v_o = 0;
};

// What the failed upstream case's steps hand on to each other.
struct Upstream_State {
  int n = 1;  // relief valves 1
  Relief_Point pt;
  float reg_in = 0;
  Relief_Status status;
  double relief_cap = 0;
  Reach_Texts texts;
  float reg2_in = 0, reg2_out = 0, inter2_out = 0, delivery = 0;
  float v_s1 = 0, v_i1 = 0, v_stack = 0, v_s2 = 0, v_i2 = 0, v_o = 0;
};

// What the failed downstream case's steps hand on to each other.
struct Downstream_State {
  int n = 1;  // relief valves 2
  Relief_Point pt;
  float pr1 = 0, pc = 0, reg2_in = 0, ps2 = 0, pi1 = 0;
  Relief_Status status;
  double relief_cap = 0;
  float delivery = 0;
  float v_s1 = 0, v_i1 = 0, v_s2 = 0, v_i2 = 0, v_stack = 0, v_o = 0;
};

inline Refusal_Page Demand_Page(const char* message) { return {message, Outlet_Page, -1, Dat(Min_Flow)}; }
inline Refusal_Page Regulator_Page(int k, const char* message) {
  return {message, Stages[k].stage + 1, Stage_Regulator, Dat_Lst(Stages[k].regulator)};
}
inline Refusal_Page Relief_Page(int k) {
  return {Flow_Error, Stages[k].stage + 1, Stage_Relief, Dat_Lst(Stages[k].relief)};
}
// A failed stage whose relief valves stand open at the balance below their reseat pressure pop
// to their full-open pressure, which the failed regulator then cannot feed from the supply: the
// valve is taken fully open or popping, never throttled between its set and full-open
// pressures, so such a station has no state. Said as that, on the valve.
inline Refusal_Page Popping_Page(int k) {
  static const std::string words[2] = {
      "The First Stage Relief Valve Pops, And The Failed Regulator Cannot Feed Its Set Pressure Plus Minimum "
      "Build-Up Pressure From The Inlet Pressure - The Calculation Cannot Be Completed...",
      "The Second Stage Relief Valve Pops, And The Failed Regulator Cannot Feed Its Set Pressure Plus Minimum "
      "Build-Up Pressure From The Inlet Pressure - The Calculation Cannot Be Completed..."};
  return {words[k], Stages[k].stage + 1, Stage_Relief, Dat_Lst(Stages[k].relief)};
}

// The texts of a case: the demand's message, and each regulator's.
inline Reach_Texts Texts_Of(const char* demand, const char* reg1, const char* reg2) {
  Reach_Texts t;
  t.demand = Demand_Page(demand);
  t.regulator[0] = Regulator_Page(0, reg1);
  t.regulator[1] = Regulator_Page(1, reg2);
  t.relief[0] = Relief_Page(0);
  t.relief[1] = Relief_Page(1);
  return t;
}

// The piping sections by their COMP index (each stage's supply, intermediate and stack, then the
// outlet).
const char* const Section_Words[7] = {"First Stage Supply",        "First Stage Intermediate", "First Stage Stack",
                                      "Second Stage Supply",       "Second Stage Intermediate", "Second Stage Stack",
                                      "Outlet"};

// A piping section's page: its own error text, its page and list (by its COMP index, in the
// order of Section_Words).
inline Refusal_Page Piping_Page(const char* words, int comp) {
  static constexpr int outer[] = {First_Stage_Page,  First_Stage_Page,  First_Stage_Page, Second_Stage_Page,
                                  Second_Stage_Page, Second_Stage_Page, Outlet_Page};
  static constexpr int inner[] = {Stage_Supply, Stage_Intermediate, Stage_Stack, Stage_Supply, Stage_Intermediate,
                                  Stage_Stack,  -1};
  return {std::string("Error Calculating ") + words + " Piping Values...", outer[comp], inner[comp],
          Control_Ref{Role::COMP, comp}};
}

// The check of a reached state with the page of its first fault.
struct Reach_Judge {
  Station_State_Check check;
  std::optional<Refusal_Page> first;
  template <class F>
  void At(const Refusal_Page& page, F&& record) {
    const bool was = check.Possible();
    record(check);
    if (was && !check.Possible()) first = page;
  }
};

// Judges the state a case reached: flows first (a demand the station cannot feed is the
// clearest answer), then every pressure along the paths, then the velocities shown: no gas
// flows faster than sound along a pipe (a pipe past that is choked and carries no more), so a
// section whose velocity at its outlet exceeds it cannot carry the flow.
inline Reach_Judge Judge_Reach(const Station_Reach& r, const Reach_Texts& t, float pa, float sonic,
                               bool at_limit = false) {
  static const char* const supply_words[2] = {"First Stage Supply", "Second Stage Supply"};
  static const char* const inter_words[2] = {"First Stage Intermediate", "Second Stage Intermediate"};
  static const char* const stack_words[2] = {"First Stage Stack", "Second Stage Stack"};
  static const char* const tee_name[2] = {"relief tee 1", "relief tee 2"};
  static const char* const reg_name[2] = {"regulator 1", "regulator 2"};
  static const char* const relief_name[2] = {"relief valve 1", "relief valve 2"};
  Reach_Judge j{Station_State_Check(at_limit), std::nullopt};
  const Stage_Reach& s1 = r.stage[0];
  const Stage_Reach& s2 = r.stage[1];
  for (int k = 0; k < 2; ++k) {
    const Stage_Reach& s = r.stage[k];
    if (!s.walked) continue;
    j.At(t.demand, [&](Station_State_Check& c) {
      c.Flow(reg_name[k], s.f);
      c.Tee(tee_name[k], {s.f}, {s.relief_open ? s.q * s.n : 0.0, s.onward});
    });
    if (s.relief_open) j.At(t.relief[k], [&](Station_State_Check& c) { c.Passes(relief_name[k], s.q * s.n, s.f); });
  }
  if (r.linked) {
    if (s1.walked && s2.walked)
      j.At(t.demand, [&](Station_State_Check& c) { c.Tee("first stage to second", {s1.onward}, {s2.f}); });
    if (s2.walked && r.outlet.walked)
      j.At(t.demand, [&](Station_State_Check& c) { c.Tee("second stage to outlet", {s2.onward}, {r.outlet.q}); });
  }
  for (int k = 0; k < 2; ++k) {
    const Stage_Reach& s = r.stage[k];
    if (!s.walked) continue;
    const Stage_Controls& ctl = Stages[k];
    const Refusal_Page supply = Piping_Page(supply_words[k], ctl.supply_list);
    const Refusal_Page inter = Piping_Page(inter_words[k], ctl.intermediate_list);
    if (s.fed)
      j.At(Piping_Page(inter_words[0], First_Stage.intermediate_list),
           [&](Station_State_Check& c) { c.Drop("first intermediate to second supply", s.feed, s.supply_in, pa); });
    j.At(supply, [&](Station_State_Check& c) { c.Drop(supply_words[k], s.supply_in, s.reg_in, pa); });
    j.At(t.regulator[k], [&](Station_State_Check& c) { c.Drop(reg_name[k], s.reg_in, s.reg_out, pa); });
    j.At(inter, [&](Station_State_Check& c) { c.Drop(inter_words[k], s.reg_out, s.tee, pa); });
    if (s.relief_open) {
      j.At(inter, [&](Station_State_Check& c) {
        c.Drop("relief branch 1", s.tee, s.branch2_in, pa);
        c.Drop("relief branch 2", s.branch2_in, s.rv_in, pa);
      });
      j.At(t.relief[k], [&](Station_State_Check& c) { c.Drop(relief_name[k], s.rv_in, s.rv_out, pa); });
      j.At(Piping_Page(stack_words[k], ctl.stack_list),
           [&](Station_State_Check& c) { c.Drop(stack_words[k], s.rv_out, s.stack_out, pa); });
    }
    if (k == 0 && r.linked && s2.walked)
      j.At(Piping_Page(supply_words[1], Second_Stage.supply_list),
           [&](Station_State_Check& c) { c.Drop("first tee to second supply", s.tee, s2.supply_in, pa); });
  }
  const Outlet_Reach& o = r.outlet;
  const Refusal_Page outlet = Piping_Page("Outlet", Outlet_List);
  if (o.walked) {
    j.At(outlet, [&](Station_State_Check& c) {
      if (r.linked && s2.walked) c.Drop("second tee to outlet", s2.tee, o.in, pa);
      c.Drop("outlet", o.in, o.mid, pa);
      c.Drop("outlet", o.mid, o.out, pa);
      c.Flow("outlet", o.q);
      // The station delivers into a distribution system, never below the atmosphere.
      c.Delivery("outlet", o.out);
    });
  }
  auto velocity = [&](const Refusal_Page& page, const char* where, float v) {
    j.At(page, [&](Station_State_Check& c) { c.Subsonic(where, v, sonic); });
  };
  for (int k = 0; k < 2; ++k) {
    const Stage_Reach& s = r.stage[k];
    if (!s.walked) continue;
    const Stage_Controls& ctl = Stages[k];
    velocity(Piping_Page(supply_words[k], ctl.supply_list), supply_words[k], s.v_supply);
    velocity(Piping_Page(inter_words[k], ctl.intermediate_list), inter_words[k], s.v_inter);
    velocity(Piping_Page(stack_words[k], ctl.stack_list), stack_words[k], s.v_stack);
  }
  if (o.walked) velocity(outlet, "outlet", o.v);
  return j;
}

class Runner : public Station_Case {
 public:
  Runner(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty, int ask = 1)
      : Station_Case(env, st.patm, st.elevation, allow_empty), env_(env), st_(st), in_(env.in), out_(env.out),
        ask_(ask), t_(st.t_flow) {}

  int Stage_1(Fail_Chain& c);
  int Stage_2(Fail_Chain& c);
  int Outlet(const Fail_Chain& c);
  int Max_RV(float maop, const Station_Relief& rv, const Pipe_Section& stack, float stack_out, double& capacity);
  int Normal(bool max);
  int Upstream();
  int Downstream();

 private:
  // ---- the steps the failure cases share ----
  int Relief_At_Balance(int k, double main_flow, float maop, Relief_Point& pt, Relief_Status& status,
                        double& relief_cap);
  void Stage_Velocities(int k, Stage_State& g);

  // ---- the failed stages' steps ----
  int Stage_1_Checks(const Fail_Chain& c);
  int Stage_1_Balance(const Fail_Chain& c, Stage_State& g);
  int Stage_1_Regulator_Capacity(Stage_State& g);
  int Stage_1_Judge(const Fail_Chain& c, const Stage_State& g);
  void Show_Stage_1(const Stage_State& g);
  void Stage_1_Hand_Over(Fail_Chain& c, const Stage_State& g);
  int Stage_2_Checks(const Fail_Chain& c);
  int Stage_2_Balance(const Fail_Chain& c, Stage_State& g);
  int Stage_2_Judge(const Fail_Chain& c, const Stage_State& g);
  void Show_Stage_2(const Fail_Chain& c, const Stage_State& g);

  // ---- the normal cases' steps ----
  int Normal_Checks();
  int Normal_Capacity(Normal_State& n);
  int Normal_Chain(Normal_State& n);
  int Normal_Judge(Normal_State& n);
  void Show_Normal(const Normal_State& n, bool max);

  // ---- the failed upstream case's steps ----
  int Upstream_Checks();
  int Upstream_Regulator_Check();
  int Upstream_Balance(Upstream_State& u);
  int Upstream_Relief(Upstream_State& u);
  int Upstream_Second_Stage(Upstream_State& u);
  void Upstream_Velocities(Upstream_State& u);
  int Upstream_Judge(const Upstream_State& u);
  void Show_Upstream(const Upstream_State& u);

  // ---- the failed downstream case's steps ----
  int Downstream_Checks();
  int Downstream_Balance(Downstream_State& d);
  int Downstream_Relief(Downstream_State& d);
  int Downstream_Outlet(Downstream_State& d);
  void Downstream_Velocities(Downstream_State& d);
  int Downstream_Judge(const Downstream_State& d);
  void Show_Downstream(const Downstream_State& d);

  // ---- checks ----
  int Checks(std::span<const Check_Row> rows) {
    for (const Check_Row& row : rows) {
      if (int rc = Check(row)) return rc;
    }
    return 0;
  }
  int Check(const Check_Row& row) {
    switch (row.kind) {
      case Check_Kind::Gas:
        if (Check_Gas() != 0) return Stop_Refused(cx_.refusal.message.c_str(), std::nullopt, -1, -1);
        return 0;
      case Check_Kind::Value:
        return row.refused() ? Stop_Refused(row.message, row.focus, row.outer, row.inner) : 0;
      case Check_Kind::Section: {
        if (row.list->Empty()) return Question(row);
        if (!(row.list->sums.diameter > 0 && row.list->sums.main_length > 0)) {
          const std::string m = std::string("Unacceptable ") + row.words + " Component List...";
          return Stop_Refused(m.c_str(), Comp(row.comp), row.outer, row.inner);
        }
        if (row.refused && row.refused()) return Stop_Refused(row.message, row.focus, row.outer, row.inner);
        return 0;
      }
    }
    return 0;
  }
  // A piping section's check: asked when empty, refused when its main run has no size, on the
  // section's own page and list.
  Check_Row Section_Row(int comp) const {
    const Refusal_Page page = Section_Page(comp);
    return {Check_Kind::Section, "", page.outer, page.inner, Comp(comp), nullptr, &Section_List(comp), comp,
            Section_Words[comp]};
  }
  const Pipe_Section& Section_List(int comp) const {
    for (int k = 0; k < 2; ++k) {
      const Stage_Controls& c = Stages[k];
      const Station_Stage& s = st_.stage[k];
      if (comp == c.supply_list) return s.supply;
      if (comp == c.intermediate_list) return s.inter;
      if (comp == c.stack_list) return s.stack;
    }
    return st_.outlet.pipe;
  }
  // An empty list: asked while the case asks (and empty lists are not allowed), else accepted.
  int Question(const Check_Row& row) {
    if (ask_ == 0 || Empty_Accepted(row.words)) return 0;
    cx_.refusal = {"", Comp(row.comp), row.outer};
    env_.inner_tab = row.inner;
    return Case_Declined;
  }
  int Stop_Refused(const char* message, std::optional<Control_Ref> focus, int outer, int inner) {
    cx_.refusal = {message, focus, outer};
    env_.inner_tab = inner;
    return Case_Refused;
  }
  // A failure said in words of its own, on the page and input of the part it names (a stage's
  // regulator or a piping section); a flow that did not settle names none.
  int Say(const std::string& message, int code) {
    struct Named {
      const char* words;
      int outer, inner;
      Control_Ref focus;
    };
    static const Named parts[] = {
        {"First Stage Regulator", First_Stage_Page, Stage_Regulator, Dat_Lst(First_Stage.regulator)},
        {"Second Stage Regulator", Second_Stage_Page, Stage_Regulator, Dat_Lst(Second_Stage.regulator)},
        {"First Stage Supply", First_Stage_Page, Stage_Supply, Comp(First_Stage.supply_list)},
        {"First Stage Intermediate", First_Stage_Page, Stage_Intermediate, Comp(First_Stage.intermediate_list)},
        {"Second Stage Supply", Second_Stage_Page, Stage_Supply, Comp(Second_Stage.supply_list)},
        {"Second Stage Intermediate", Second_Stage_Page, Stage_Intermediate, Comp(Second_Stage.intermediate_list)},
        {"Calculating Outlet Piping", Outlet_Page, -1, Comp(Outlet_List)},
    };
    env_.message = message;
    for (const Named& n : parts)
      if (message.find(n.words) != std::string::npos) {
        cx_.refusal = {"", n.focus, n.outer};
        env_.inner_tab = n.inner;
        break;
      }
    return code;
  }
  static std::string Piping_Error(const char* words) {
    return std::string("Error Calculating ") + words + " Piping Values...";
  }
  // A section a balance search could not solve ends the search with the section's own error.
  Trial Piping_Stop(const char* words, int& stop) {
    stop = Say(Piping_Error(words), Case_Piping);
    return Trial::Over;
  }

  // A downstream flow is one the searches can hold (at most the top of their bracket). Each case
  // reads only one of the least and the most flow (the failed cases the least, the normal ones
  // the most), so neither is judged against the other: a failed case with the most left empty
  // or at 0 is still a case.
  bool Bad_Min_Flow() const {
    const Outlet_Piping& o = st_.outlet;
    return o.q_min < 0 || o.q_min > Flow_Ceiling;
  }
  bool Bad_Max_Flow() const {
    const Outlet_Piping& o = st_.outlet;
    return o.q_max < 0 || o.q_max > Flow_Ceiling;
  }

  // ---- the state reached ----
  // The one judgement of every case before it shows results: a state gas cannot be in is
  // refused with the nearest failure code of the part where it first goes wrong, its page and
  // field; nothing of it is shown.
  int Judge(const Station_Reach& r, const Reach_Texts& t) {
    const Reach_Judge j = Judge_Reach(r, t, patm_, Sonic(t_));
    if (const State_Watch& watch = Two_Stage_State_Watch()) watch(j.check, r);
    if (j.check.Possible()) return 0;
    const Refusal_Page& page = *j.first;
    env_.message.clear();
    return Stop_Refused(page.message.c_str(), page.focus, page.outer, page.inner);
  }
  // `at_limit`: the check of a capacity search's trial flow (station_state.h).
  bool Possible(const Station_Reach& r, const Reach_Texts& t, bool at_limit = false) const {
    return Judge_Reach(r, t, patm_, Sonic(t_), at_limit).check.Possible();
  }
  // A stage with its regulator failed wide open and its relief valves carrying the rest.
  static void Failed_Stage(Stage_Reach& r, float supply_in, float reg_in, const Relief_Point& pt, float stack_out,
                           double onward, int n, float v_supply, float v_inter, float v_stack) {
    r.walked = r.relief_open = true;
    r.supply_in = supply_in;
    r.reg_in = reg_in;
    r.reg_out = pt.main_in;
    r.tee = pt.tee;
    r.f = pt.f;
    r.onward = onward;
    r.branch2_in = pt.branch2_in;
    r.rv_in = pt.rv_in;
    r.rv_out = pt.stack_in;
    r.stack_out = stack_out;
    r.q = pt.q;
    r.n = n;
    r.v_supply = v_supply;
    r.v_inter = v_inter;
    r.v_stack = v_stack;
  }
  // A stage whose regulator controls, its relief valves closed.
  static void Controlled_Stage(Stage_Reach& r, float supply_in, float reg_in, float reg_out, float inter_out,
                               double f, float v_supply, float v_inter) {
    r.walked = true;
    r.supply_in = supply_in;
    r.reg_in = reg_in;
    r.reg_out = reg_out;
    r.tee = inter_out;
    r.f = r.onward = f;
    r.v_supply = v_supply;
    r.v_inter = v_inter;
  }
  // The texts of a failure case whose stage k failed: a valve that popped holds the pressures
  // upstream of it at its full-open pressure, so a rise there is the relief valve's.
  static Reach_Texts Failed_Texts(const char* demand, int k, bool popping) {
    Reach_Texts t = Texts_Of(demand, Regulator_Error_Text[0], Regulator_Error_Text[1]);
    if (popping) t.regulator[k] = Popping_Page(k);
    return t;
  }
  static Refusal_Page Section_Page(int comp) { return Piping_Page(Section_Words[comp], comp); }

  // What a failure case's balance search met: the part that stopped the smallest flow it found
  // too much for the stage (a flow that merely needs more than the stage's inlet is the
  // balance's own overshoot), and whether any flow stood short of the balance.
  struct Balance_Watch {
    double over_at = INFINITY;
    std::optional<Refusal_Page> part;
    bool overshoot = false;
    bool within = false;
    Trial Over(double f, Refusal_Page page, bool needs_more_than_the_inlet = false) {
      if (f < over_at) {
        over_at = f;
        part = std::move(page);
        overshoot = needs_more_than_the_inlet;
      }
      return Trial::Over;
    }
    Trial Within() {
      within = true;
      return Trial::Within;
    }
  };
  // A balance search that met no balance is refused with its cause, on its page: a part that
  // could not be solved or held before the balance; the demand when even the least flow needs
  // more than the stage's inlet; else the part where the flow overshot, or where nothing did
  // (a flow the top of the bracket passes), the failed stage's relief valves that let it all go.
  int No_Balance(const Balance_Watch& w, const Refusal_Page& demand, int failed_stage) {
    const Refusal_Page page = w.part && !w.overshoot ? *w.part
                              : !w.within            ? demand
                              : w.part               ? *w.part
                                                     : Relief_Page(failed_stage);
    env_.message.clear();
    return Stop_Refused(page.message.c_str(), page.focus, page.outer, page.inner);
  }

  // ---- solves; each false when the solver left its unknown unsolved ----
  bool Up(const Pipe_Section& s, float d, float l, double q, float& p1, float p2) {
    float in = p1;
    if (Pipe("P1", s, d, l, q, in, p2, t_) != 0 || !std::isfinite(in)) return false;
    p1 = in;
    return true;
  }
  bool Down(const Pipe_Section& s, float d, float l, double q, float p1, float& p2) {
    float out = p2;
    if (Pipe("P2", s, d, l, q, p1, out, t_) != 0 || !std::isfinite(out)) return false;
    p2 = out;
    return true;
  }
  // A section's main run: an empty list passes its pressure on.
  bool Main_Up(const Pipe_Section& s, double q, float& p1, float p2) {
    if (s.Empty()) {
      p1 = p2;
      return true;
    }
    return Up(s, s.sums.diameter, s.sums.main_length, q, p1, p2);
  }
  bool Main_Down(const Pipe_Section& s, double q, float p1, float& p2) {
    if (s.Empty()) {
      p2 = p1;
      return true;
    }
    return Down(s, s.sums.diameter, s.sums.main_length, q, p1, p2);
  }
  bool Reg_P1(int row, float factor, double q, float& p_in, float p_out) {
    float cg = factor, p1 = p_in + patm_, p2 = p_out + patm_;
    int mode = 0;
    const int rc = cx_.solvers.Reg_Capacity("P1", row, cg, q, p1, p2, patm_, pb_, tb_, sg_, t_, k_, mode);
    if ((rc != 1 && rc != 2) || Over_Capacity(mode) || !std::isfinite(p1) || !(p1 > 0)) return false;
    p_in = p1 - patm_;
    return true;
  }
  // A regulator asked for more than it passes answers with a flow mode past its capacity and an
  // outlet at no pressure: nothing solved.
  static bool Over_Capacity(int mode) { return mode == Flow_Over_Capacity || mode == Flow_Over_Critical_Max; }
  // The regulator's own outlet at q from p_in; 1 or 2 solved, an outlet above zero absolute.
  int Reg_Out(int row, float factor, double q, float p_in, float& p_out) {
    int mode = 0;
    float out = 0;
    const int rc = Reg_P2(row, factor, q, p_in, out, mode, t_);
    if ((rc == 1 || rc == 2) && std::isfinite(out) && !Over_Capacity(mode) && out + patm_ > 0) {
      p_out = out;
      return rc;
    }
    if (rc == 1 || rc == 2) return Over_Capacity(mode) || !(out + patm_ > 0) ? Reg_Over_Capacity : -1;
    return rc;
  }
  // ---- the relief chain, on the relief path's piece and valve solves ----
  // A piece of a section's list solved "P1" from its outlet; an empty list or an absent piece
  // passes its pressure on.
  bool Path_Up(const Pipe_Section& s, float d, float l, double q, float& p1, float p2) {
    if (s.Empty()) d = 0;
    const Relief_Piece piece{s.eq, d, l, s.e, s.sums.roughness};
    float in = p1, out = p2;
    if (!Solve_Relief_Piece(path_, pipe_, piece, "P1", q, t_, in, out)) return false;
    p1 = in;
    return true;
  }
  // The relief chain of a stage at the stage flow r.f and the flow of one valve r.q, solved
  // "P1" from the stack outlet up: the stack and one valve at q, then the intermediate piping.
  // False when a solver left a pressure unsolved (the sample cannot be judged).
  bool Relief_Chain(const Station_Stage& s, Relief_Point& r) {
    const Station_Relief& rv = s.relief;
    if (!Path_Up(s.stack, s.stack.sums.diameter, s.stack.sums.main_length, r.q, r.stack_in, s.stack_out))
      return false;
    float p1 = r.rv_in + patm_;
    const float p2 = r.stack_in + patm_;
    // The failure cases put the same valve at the same flow and back pressure many times over
    // (the double failure's repetition, each stage's searches): each is solved once.
    const bool solved = env_.relief_memo.Solve(rv.row, rv.factor, r.q, p2, t_, [&](float& in) {
      float out = p2;
      in = p1;
      return Solve_Relief_Valve(valve_, "P1", rv.row, rv.factor, r.q, in, out, t_, gas_, patm_);
    }, p1);
    if (!solved) return false;
    r.rv_in = p1 - patm_;
    return Inter_Up(s, r.f, r);
  }
  // The intermediate piping back from the valve inlet: branch 2 at q, branch 1 at n q, the main
  // run at main_flow. Without a list all three stand at the valve inlet.
  bool Inter_Up(const Station_Stage& s, double main_flow, Relief_Point& r) {
    const Pipe_Section& p = s.inter;
    r.branch2_in = r.tee = r.main_in = r.rv_in;
    if (p.Empty()) return true;
    const Component_Sums& m = p.sums;
    if (!Path_Up(p, m.branch2_dia, m.branch2_length, r.q, r.branch2_in, r.rv_in)) return false;
    r.tee = r.branch2_in;
    if (!Path_Up(p, m.branch1_dia, m.branch1_length, r.q * s.relief.count, r.tee, r.branch2_in)) return false;
    return Path_Up(p, m.diameter, m.main_length, main_flow, r.main_in, r.tee);
  }
  // The largest velocity of the intermediate piping: main run at main_flow up to the tee,
  // branch 1 at n q, branch 2 at q, each at its outlet end.
  float Inter_Velocity(const Station_Stage& s, double main_flow, const Relief_Point& r) const {
    if (s.inter.Empty()) return 0;
    const Component_Sums& m = s.inter.sums;
    float v = Velocity(main_flow, m.diameter, r.tee, t_);
    if (m.branch1_dia != 0) v = std::max(v, Velocity(r.q * s.relief.count, m.branch1_dia, r.branch2_in, t_));
    if (m.branch2_dia != 0) v = std::max(v, Velocity(r.q, m.branch2_dia, r.rv_in, t_));
    return v;
  }

  // A flow search: a balance met, or its final pass, gives Converged; a trial can abort it.
  // It ends on a flow that was judged and stood: a final pass whose samples were all skipped
  // is no answer.
  Scan_Result Search(const Search_Policy& policy, const std::function<Trial(double)>& trial, int& stop) {
    stop = 0;
    double judged_at = -1;
    Trial judged = Trial::Over;
    Scan_Result r = Scan_Search(Stepped_Scan_Policy(policy), [&](double f, double) {
      if (stop != 0) return Scan_Trial::Abort;
      const Trial t = trial(f);
      judged_at = f;
      judged = t;
      if (stop != 0) return Scan_Trial::Abort;
      return t == Trial::Met ? Scan_Trial::Converged : t == Trial::Over ? Scan_Trial::Over : Scan_Trial::Next;
    });
    if (r.end == Scan_End::Converged && (judged == Trial::Over || judged_at != r.x || !(r.x > 0)))
      r.end = Scan_End::No_Crossing;
    return r;
  }

  Chain_End Forward_Chain(double q, bool station_test, bool through_outlet, Forward& w, const char*& piping);
  // Both stages controlling at q as the forward chain left them, with their velocities.
  Station_Reach Normal_Reach(double q, const Forward& w) const {
    const Station_Stage& s1 = st_.stage[0];
    const Station_Stage& s2 = st_.stage[1];
    const Pipe_Section& o = st_.outlet.pipe;
    Station_Reach r;
    r.linked = true;
    Controlled_Stage(r.stage[0], st_.p_min, w.s1_out, w.reg1_out, w.i1_out, q,
                     Velocity(q, Main_D(s1.supply), w.s1_out, t_), Velocity(q, Main_D(s1.inter), w.i1_out, t_));
    Controlled_Stage(r.stage[1], w.i1_out, w.s2_out, w.reg2_out, w.i2_out, q,
                     Velocity(q, Main_D(s2.supply), w.s2_out, t_), Velocity(q, Main_D(s2.inter), w.i2_out, t_));
    r.outlet = {true, w.i2_out, w.i2_out, w.out, q, Velocity(q, Main_D(o), w.out, t_)};
    return r;
  }

  // ---- results ----
  std::string Num(int dat, double v) const { return Result_Value_Text(v, in_.Decimals(dat)); }
  void P(int dat, float p, int unit_list) {
    out_.Show(Dat(dat), Num(dat, Gauge_As_Shown(p, patm_) / in_.Factor("PUS", unit_list)) + " " + in_.Unit(unit_list));
  }
  void Q(int dat, double q, Result_Color c = Result_Color::Normal) {
    out_.Show(Dat(dat), Num(dat, q / in_.Factor("QUS", Min_Flow)) + " " + in_.Unit(Min_Flow), c);
  }
  // A velocity against the failed-device limit (failed 1) or the normal one, in
  // UNIT_LST(Velocity_Units): the first supply's the number alone beside that list, the
  // outlet's two blanks before the unit.
  void V(int dat, float v, int failed) {
    const float limit = Get_Velocity_Limit(k_, t_, sg_, failed, 0);
    const Result_Color c = Limit_Color(v, limit, 0) == Color_Red ? Result_Color::Red : Result_Color::Normal;
    std::string text = Num(dat, v / in_.Factor("VELUS", Velocity_Units));
    if (dat == Outlet_Velocity)
      text += "  " + in_.Unit(Velocity_Units);
    else if (dat != Velocity_Units)
      text += " " + in_.Unit(Velocity_Units);
    out_.Show(Dat(dat), std::move(text), c);
  }
  void Copy(int dat, int source) {
    const Result_Text* r = out_.Result(Role::DAT, source);
    out_.Show(Dat(dat), r ? r->text : std::string());
  }
  void Text(int dat, const std::string& text) { out_.Show(Dat(dat), text); }
  // A row of the Compliance tab: the pressure calculated, in psig, against the row's MAOP.
  void Compliance(const Compliance_Controls& row, float psi, int apply, int unit_list, bool allowable_coloured) {
    Show_Compliance(in_, out_,
                    {.controls = row,
                     .calculated = psi / in_.Factor("PUS", unit_list),
                     .psi = psi,
                     .apply = apply,
                     .unit_list = unit_list,
                     .allowable_coloured = allowable_coloured});
  }
  // The supply's row: the inlet pressure as typed, in the unit of its MAOP.
  void Typed_Compliance(const Compliance_Controls& row, int dat, int unit_list) {
    Show_Compliance(in_, out_,
                    {.controls = row,
                     .calculated = static_cast<float>(in_.Value(dat)),
                     .psi = in_.Psi_Value(dat, unit_list),
                     .apply = 0,
                     .unit_list = unit_list,
                     .allowable_coloured = false});
  }
  // A stage's supply, regulator and intermediate main run: the regulator's inlet (in the unit
  // of the stage's supply) and outlet, the relief tee (in the unit of its set pressure), the
  // stage flow beside each and the velocities against the failed-device limit (failed 1) or the
  // normal one. The flow is the stage's own (flow_from < 0) or the text of another box (the
  // second stage passing on the first stage's flow).
  void Stage_Run(const Stage_Controls& c, float reg_in, double f, int flow_from, float reg_out, float tee,
                 float v_supply, float v_inter, int failed) {
    const int in_unit = c.supply_units, out_unit = c.set_pressure;
    P(c.supply_outlet, reg_in, in_unit);
    if (flow_from < 0)
      Q(c.supply_flow, f);
    else
      Copy(c.supply_flow, flow_from);
    V(c.supply_velocity, v_supply, failed);
    Copy(c.reg_inlet, c.supply_outlet);
    P(c.reg_outlet, reg_out, out_unit);
    Copy(c.reg_flow, c.supply_flow);
    Copy(c.inter_inlet, c.reg_outlet);
    P(c.inter_outlet, tee, out_unit);
    Copy(c.inter_flow, c.supply_flow);
    V(c.inter_velocity, v_inter, failed);
  }
  // An open relief valve and its stack at the balance: the valve's inlet (in the unit of the
  // intermediate piping's pressures) and outlet (in the stack's), what one valve carries, its
  // status and the stack's velocity against the failed-device limit.
  void Open_Stage(const Stage_Controls& c, const Relief_Point& pt, const Relief_Status& status, float stack_out,
                  float v_stack) {
    const int inter_unit = c.set_pressure, stack_unit = c.relief_set;
    P(c.relief_inlet, pt.rv_in, inter_unit);
    P(c.relief_outlet, pt.stack_in, stack_unit);
    Q(c.relief_flow, pt.q);
    Text(c.relief_status, status.text);
    Copy(c.stack_inlet, c.relief_outlet);
    P(c.stack_outlet, stack_out, stack_unit);
    Copy(c.stack_flow, c.relief_flow);
    V(c.stack_velocity, v_stack, 1);
  }
  // The flow a failed stage's relief valves must carry beside what all of them carry
  // together: red where they fall short.
  void Relief_Capacity(const Stage_Controls& c, double flow, double capacity) {
    Q(c.regulator_capacity, flow);
    Q(c.relief_capacity, capacity,
      static_cast<float>(flow) > static_cast<float>(capacity) ? Result_Color::Red : Result_Color::Normal);
  }
  // A closed relief valve and its stack: the stack outlet typed, no flow; the valve's inlet at
  // the intermediate piping's outlet.
  void Closed_Stage(const Stage_Controls& c, double stack_out_typed, int failed) {
    const int unit_list = c.relief_set;
    Copy(c.relief_inlet, c.inter_outlet);
    out_.Show(Dat(c.relief_outlet), Num(c.relief_outlet, stack_out_typed) + " " + in_.Unit(unit_list));
    Q(c.relief_flow, 0);
    Text(c.relief_status, Closed_Relief_Text);
    Copy(c.stack_inlet, c.relief_outlet);
    Copy(c.stack_outlet, c.stack_inlet);
    Copy(c.stack_flow, c.relief_flow);
    V(c.stack_velocity, 0, failed);
  }

  Two_Stage_Env& env_;
  const Two_Stage_Station& st_;
  const Calc_Snapshot& in_;
  Station_Run& out_;
  const int ask_;
  const float t_;
  const Relief_Path path_{gas_, patm_, elevation_, cx_.solvers.switches.sonic_limit};
  const Relief_Pipe_Solver pipe_ = [this](Pipe_Flow_Args& a) { return cx_.solvers.Pipe_Flow(a); };
  const Relief_Valve_Solver valve_ = [this](const char* u, int row, float& f, double& q, float& p1, float& p2,
                                            float t, float pb, float tb, float pa, float sg, float k, float&,
                                            int& mode) {
    return cx_.solvers.RV_Capacity(u, row, f, q, p1, p2, t, pb, tb, pa, sg, k, mode);
  };
};

}  // namespace kx::two_stage
