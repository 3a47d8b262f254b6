#include "stations/engine/two_stage_cases.h"

#include <algorithm>
#include <cmath>

#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/relief_path.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/scan_search.h"

namespace kx::two_stage {

namespace {

constexpr Control_Ref Dat(int i) { return {Role::DAT, i}; }
constexpr Control_Ref Dat_Lst(int i) { return {Role::DAT_LST, i}; }
constexpr Control_Ref Comp(int i) { return {Role::COMP, i}; }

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

float Main_D(const Pipe_Section& s) { return s.Empty() ? 0.0f : s.sums.diameter; }

// An efficiency is a fraction of the ideal flow: above 1 it is no efficiency. A flowing
// temperature lies within what the gas methods cover.
bool Bad_Efficiency(float e) { return !Efficiency_Acceptable(e); }
bool Bad_Temperature(float t) { return !Temperature_Acceptable(t); }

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
  double q = 0;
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

Refusal_Page Demand_Page(const char* message) { return {message, 3, -1, Control_Ref{Role::DAT, 23}}; }
Refusal_Page Regulator_Page(int k, const char* message) {
  return {message, k + 1, 1, Control_Ref{Role::DAT_LST, k == 0 ? 5 : 14}};
}
Refusal_Page Relief_Page(int k) { return {Flow_Error, k + 1, 3, Control_Ref{Role::DAT_LST, k == 0 ? 8 : 17}}; }

// The texts of a case: the demand's message, and each regulator's.
Reach_Texts Texts_Of(const char* demand, const char* reg1, const char* reg2) {
  Reach_Texts t;
  t.demand = Demand_Page(demand);
  t.regulator[0] = Regulator_Page(0, reg1);
  t.regulator[1] = Regulator_Page(1, reg2);
  t.relief[0] = Relief_Page(0);
  t.relief[1] = Relief_Page(1);
  return t;
}

// A piping section's page: its own error text, its page and list.
Refusal_Page Piping_Page(const char* words, int comp) {
  static constexpr int outer[] = {1, 1, 1, 2, 2, 2, 3}, inner[] = {0, 2, 4, 0, 2, 4, -1};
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
Reach_Judge Judge_Reach(const Station_Reach& r, const Reach_Texts& t, float pa, float sonic, bool at_limit = false) {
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
    const Refusal_Page supply = Piping_Page(supply_words[k], k == 0 ? 0 : 3);
    const Refusal_Page inter = Piping_Page(inter_words[k], k == 0 ? 1 : 4);
    if (s.fed)
      j.At(Piping_Page(inter_words[0], 1), [&](Station_State_Check& c) {
        c.Drop("first intermediate to second supply", s.feed, s.supply_in, pa);
      });
    j.At(supply, [&](Station_State_Check& c) { c.Drop(supply_words[k], s.supply_in, s.reg_in, pa); });
    j.At(t.regulator[k], [&](Station_State_Check& c) { c.Drop(reg_name[k], s.reg_in, s.reg_out, pa); });
    j.At(inter, [&](Station_State_Check& c) { c.Drop(inter_words[k], s.reg_out, s.tee, pa); });
    if (s.relief_open) {
      j.At(inter, [&](Station_State_Check& c) {
        c.Drop("relief branch 1", s.tee, s.branch2_in, pa);
        c.Drop("relief branch 2", s.branch2_in, s.rv_in, pa);
      });
      j.At(t.relief[k], [&](Station_State_Check& c) { c.Drop(relief_name[k], s.rv_in, s.rv_out, pa); });
      j.At(Piping_Page(stack_words[k], k == 0 ? 2 : 5),
           [&](Station_State_Check& c) { c.Drop(stack_words[k], s.rv_out, s.stack_out, pa); });
    }
    if (k == 0 && r.linked && s2.walked)
      j.At(Piping_Page(supply_words[1], 3),
           [&](Station_State_Check& c) { c.Drop("first tee to second supply", s.tee, s2.supply_in, pa); });
  }
  const Outlet_Reach& o = r.outlet;
  const Refusal_Page outlet = Piping_Page("Outlet", 6);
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
    velocity(Piping_Page(supply_words[k], k == 0 ? 0 : 3), supply_words[k], s.v_supply);
    velocity(Piping_Page(inter_words[k], k == 0 ? 1 : 4), inter_words[k], s.v_inter);
    velocity(Piping_Page(stack_words[k], k == 0 ? 2 : 5), stack_words[k], s.v_stack);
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
      case Check_Kind::Question:
        return row.list->Empty() ? Question(row) : 0;
      case Check_Kind::List:
        if (!row.list->Empty() && !(row.list->sums.diameter > 0 && row.list->sums.main_length > 0))
          return Stop_Refused(row.message, Comp(row.comp), row.outer, row.inner);
        return 0;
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
        {"First Stage Regulator", 1, 1, Dat_Lst(5)},   {"Second Stage Regulator", 2, 1, Dat_Lst(14)},
        {"First Stage Supply", 1, 0, Comp(0)},         {"First Stage Intermediate", 1, 2, Comp(1)},
        {"Second Stage Supply", 2, 0, Comp(3)},        {"Second Stage Intermediate", 2, 2, Comp(4)},
        {"Calculating Outlet Piping", 3, -1, Comp(6)},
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

  // A downstream flow is one the searches can hold (at most the top of their bracket), and the
  // least the station must deliver is not above the most.
  bool Bad_Min_Flow() const {
    const Outlet_Piping& o = st_.outlet;
    return o.q_min < 0 || o.q_min > Flow_Ceiling || o.q_min > o.q_max;
  }
  bool Bad_Max_Flow() const {
    const Outlet_Piping& o = st_.outlet;
    return o.q_max < 0 || o.q_max > Flow_Ceiling || o.q_min > o.q_max;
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
    if (popping) t.regulator[k] = Relief_Page(k);
    return t;
  }
  static Refusal_Page Section_Page(int comp) {
    static const char* const words[] = {"First Stage Supply",        "First Stage Intermediate",
                                        "First Stage Stack",         "Second Stage Supply",
                                        "Second Stage Intermediate", "Second Stage Stack",
                                        "Outlet"};
    return Piping_Page(words[comp], comp);
  }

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
    out_.Show(Dat(dat), Num(dat, p / in_.Factor("PUS", unit_list)) + " " + in_.Unit(unit_list));
  }
  void Q(int dat, double q, Result_Color c = Result_Color::Normal) {
    out_.Show(Dat(dat), Num(dat, q / in_.Factor("QUS", 23)) + " " + in_.Unit(23), c);
  }
  // A velocity against the failed-device limit (failed 1) or the normal one, in UNIT_LST(102):
  // DAT(102) the number alone beside that list, DAT(303) two blanks before the unit.
  void V(int dat, float v, int failed) {
    const float limit = Get_Velocity_Limit(k_, t_, sg_, failed, 0);
    const Result_Color c = Limit_Color(v, limit, 0) == Color_Red ? Result_Color::Red : Result_Color::Normal;
    std::string text = Num(dat, v / in_.Factor("VELUS", 102));
    if (dat == 303)
      text += "  " + in_.Unit(102);
    else if (dat != 102)
      text += " " + in_.Unit(102);
    out_.Show(Dat(dat), std::move(text), c);
  }
  void Copy(int dat, int source) {
    const Result_Text* r = out_.Result(Role::DAT, source);
    out_.Show(Dat(dat), r ? r->text : std::string());
  }
  void Text(int dat, const std::string& text) { out_.Show(Dat(dat), text); }
  // The leading number of a result text.
  float Shown(int dat) const {
    const Result_Text* r = out_.Result(Role::DAT, dat);
    return r ? static_cast<float>(Text_To_Value(r->text)) : 0.0f;
  }
  void Compliance(int maop_dat, float v, int apply, int unit_list, int first_box, bool allowable_coloured) {
    Show_Compliance(in_, out_, {maop_dat, v, apply, unit_list, first_box, allowable_coloured});
  }
  // A closed relief valve and its stack: the stack outlet typed, no flow.
  void Closed_Stage(int base, int inter_out_box, double stack_out_typed, int unit_list, int failed) {
    Copy(base + 12, inter_out_box);
    out_.Show(Dat(base + 13), Num(base + 13, stack_out_typed) + " " + in_.Unit(unit_list));
    Q(base + 14, 0);
    Text(base + 15, Closed_Relief_Text);
    Copy(base + 16, base + 13);
    Copy(base + 23, base + 16);
    Copy(base + 17, base + 14);
    V(base + 18, 0, failed);
  }

  Two_Stage_Env& env_;
  const Two_Stage_Station& st_;
  const Calc_Snapshot& in_;
  Station_Run& out_;
  const int ask_;
  const float t_;
  const Relief_Path path_{gas_, patm_, elevation_};
  const Relief_Pipe_Solver pipe_ = [this](Pipe_Flow_Args& a) { return cx_.solvers.Pipe_Flow(a); };
  const Relief_Valve_Solver valve_ = [this](const char* u, int row, float& f, double& q, float& p1, float& p2,
                                            float t, float pb, float tb, float pa, float sg, float k, float&,
                                            int& mode) {
    return cx_.solvers.RV_Capacity(u, row, f, q, p1, p2, t, pb, tb, pa, sg, k, mode);
  };
};

// A failed stage's relief valves at the balance flow: their status (a valve that would close
// again pops, its inlet at the full-open pressure and the intermediate piping walked up again
// from there with the main run at main_flow) and the capacity of all of them with their stacks.
int Runner::Relief_At_Balance(int k, double main_flow, float maop, Relief_Point& pt, Relief_Status& status,
                              double& relief_cap) {
  const Station_Stage& s = st_.stage[k];
  const Station_Relief& rv = s.relief;
  const int n = rv.count;
  status = Open_Relief_Status(pt.rv_in, pt.stack_in, rv);
  if (status.popping) {
    pt.rv_in = status.inlet;
    if (!Inter_Up(s, main_flow, pt))
      return Say(Piping_Error(k == 0 ? "First Stage Intermediate" : "Second Stage Intermediate"), Case_Piping);
  }
  Max_RV(maop, rv, s.stack, s.stack_out, relief_cap);
  relief_cap *= n;
  return 0;
}

// ---- the first stage with its regulator failed ------------------------------------------------

// The first stage with its regulator failed, in its steps: the checks, the search for the stage
// flow, the relief valves at the balance with their capacity, the failed regulator's capacity,
// the velocities, the judged state, the results and the hand-over to the second stage.
int Runner::Stage_1(Fail_Chain& c) {
  if (int rc = Stage_1_Checks(c)) return rc;
  Stage_State g;
  if (int rc = Stage_1_Balance(c, g)) return rc;
  if (int rc = Relief_At_Balance(0, g.pt.f, st_.maop_inter1, g.pt, g.status, g.relief_cap)) return rc;
  if (int rc = Stage_1_Regulator_Capacity(g)) return rc;
  Stage_Velocities(0, g);
  if (int rc = Stage_1_Judge(c, g)) return rc;
  Show_Stage_1(g);
  Stage_1_Hand_Over(c, g);
  return Case_Done;
}

int Runner::Stage_1_Checks(const Fail_Chain& c) {
  const Station_Stage& s = st_.stage[0];
  const Station_Relief& rv = s.relief;
  const double down = st_.outlet.q_min + c.Added_Flow;
  const float pmax = st_.p_max, pa = patm_;
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Average Temperature...", 1, 0, Dat(4), [&] { return Bad_Temperature(t_); }},
      {Check_Kind::Value, "Unacceptable Regulator Size/Type Value...", 1, 1, Dat_Lst(5), [&] { return s.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable Relief Size/Type Value...", 1, 3, Dat_Lst(8), [&] { return rv.row == 0; }},
      {Check_Kind::Value, "Unacceptable First Stage Stack Outlet Pressure Value...", 1, 4, Dat(13),
       [&] { return s.stack_out < -pa; }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Valve Count...", 1, 3, Dat_Lst(11),
       [&] { return rv.count < 1; }},
      {Check_Kind::Section, "Unacceptable Supply Efficiency Value...", 1, 0, Dat(0),
       [&] { return Bad_Efficiency(s.supply.e); }, &s.supply, 0, "First Stage Supply"},
      {Check_Kind::Section, "", 1, 2, Comp(1), nullptr, &s.inter, 1, "First Stage Intermediate"},
      {Check_Kind::Section, "", 1, 4, Comp(2), nullptr, &s.stack, 2, "First Stage Stack"},
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", 1, 2, Dat(21),
       [&] { return Bad_Efficiency(s.inter.e); }},
      {Check_Kind::Value, "Unacceptable Stack Efficiency Value...", 1, 4, Dat(40),
       [&] { return Bad_Efficiency(s.stack.e); }},
      {Check_Kind::Value, "Unacceptable Inlet Pressure Value...", 1, 0, Dat(2), [&] { return pmax < -pa; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", 1, 1, Dat(103), [&] { return !(s.reg_wide_open > 0); }},
      {Check_Kind::Value, "Unacceptable Minimum Downstream Flow Value...", 3, -1, Dat(23),
       [&] { return down < 0 || Bad_Min_Flow(); }},
      {Check_Kind::Value, "Unacceptable Intermediate MAOP Value...", 4, -1, Dat(26),
       [&] { return st_.maop_inter1 < 0; }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Factor...", 1, 3, Dat(111), [&] { return !(rv.factor > 0); }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Set Pressure + Minimum Build-Up Pressure Value...", 1, 3,
       Dat(9), [&] { return rv.full_open < -pa; }},
      {Check_Kind::Value,
       "The First Stage Relief Set Pressure  + Minimum Build-Up Pressure Is Less Than The Stack Outlet Pressure "
       "Value...",
       1, 3, Dat(9), [&] { return rv.full_open < s.stack_out; }},
      {Check_Kind::Value, "First Stage Relief Set Pressure Less Than Regulator Set Pressure...", 1, 3, Dat(9),
       [&] { return rv.full_open < s.set_pressure; }},
      {Check_Kind::Value,
       "First Stage Relief Set Pressure Plus Minimum Build-up Pressure Is Greater Than The Inlet Pressure...", 1, 3,
       Dat(9), [&] { return rv.full_open > pmax; }},
      {Check_Kind::Value, "Unacceptable First Stage Regulator Set Pressure...", 1, 1, Dat(6),
       [&] { return s.set_pressure < -pa; }},
      {Check_Kind::Value, "First Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", 1, 1, Dat(6),
       [&] { return s.set_pressure > pmax; }},
      {Check_Kind::Gas},
      {Check_Kind::Value, "Unacceptable Atmospheric Pressure Value...", 1, 0, Dat(3), [&] { return !(pa > 0); }},
      {Check_Kind::Value, "Unacceptable Downstream Flow Value - Greater Than First Stage Capacity...", 3, -1, Dat(23),
       [&] { return down >= Flow_Ceiling; }},
  };
  if (int rc = Checks(rows)) return rc;

  // The flow through the failed regulator at which the supply needs just the maximum inlet
  // pressure, the relief valves carrying all beyond the downstream flow.
  return 0;
}

// The flow through the failed regulator at which the supply needs just the maximum inlet
// pressure, the relief valves carrying all beyond the downstream flow.
int Runner::Stage_1_Balance(const Fail_Chain& c, Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const Station_Relief& rv = s.relief;
  const double down = st_.outlet.q_min + c.Added_Flow;
  const float pmax = st_.p_max;
  const int n = rv.count;
  Relief_Point& pt = g.pt;
  float &reg_in = g.reg_in, &supply_in = g.supply_in;
  int stop = 0;
  Balance_Watch watch;
  const Scan_Result res = Search(
      Balance_Search(down + 0.1, c.settle),
      [&](double f) {
        pt.f = f;
        pt.q = std::max(0.0, (f - down) / n);
        if (!Relief_Chain(s, pt) || pt.rv_in > pmax) return watch.Over(f, Relief_Page(0));
        if (pt.main_in > pmax) return watch.Over(f, Section_Page(1));
        if (!Reg_P1(s.reg_row, s.reg_wide_open, f, reg_in, pt.main_in) || reg_in > pmax)
          return watch.Over(f, Regulator_Page(0, Regulator_Error_Text[0]));
        if (!Main_Up(s.supply, f, supply_in, reg_in)) {
          stop = Say(Piping_Error("First Stage Supply"), Case_Piping);
          return Trial::Over;
        }
        if (std::fabs(pmax - supply_in) < c.balance) return Trial::Met;
        return supply_in > pmax ? watch.Over(f, Section_Page(0), true) : watch.Within();
      },
      stop);
  if (stop != 0) return stop;
  if (res.end != Scan_End::Converged) return No_Balance(watch, Demand_Page(Demand_Over_First_Stage), 0);
  return 0;
}

// A search that finds no flow leaves the regulator passing none (0, after its message); a
// regulator calculation that failed inside it has no capacity to show beside the relief
// valves': the search has told why, and the stage ends at the regulator.
int Runner::Stage_1_Regulator_Capacity(Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const Station_Relief& rv = s.relief;
  const float pmax = st_.p_max, pa = patm_;
  double& reg_cap = g.reg_cap;
  if (const int r = cx_.solvers.Reg_Max_Capacity(cx_.dialogue, pmax, rv.reseat, pa, s.reg_row, s.reg_wide_open, reg_cap,
                                                 t_, gas_, s.supply.eq, Main_D(s.supply), s.supply.sums.main_length,
                                                 s.supply.e, s.supply.sums.roughness, elevation_);
      r != 0) {
    if (r == -3) return Stop_Refused("", Dat_Lst(5), 1, 1);
    reg_cap = 0;
  }
  return 0;
}

int Runner::Stage_1_Judge(const Fail_Chain& c, const Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const double down = st_.outlet.q_min + c.Added_Flow;
  const float pmax = st_.p_max;
  const int n = s.relief.count;
  Station_Reach reach;
  Failed_Stage(reach.stage[0], pmax, g.reg_in, g.pt, s.stack_out, down, n, g.v_supply, g.v_inter, g.v_stack);
  return Judge(reach, Failed_Texts(Demand_Over_First_Stage, 0, g.status.popping));
}

void Runner::Show_Stage_1(const Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const float pmax = st_.p_max;
  const Relief_Point& pt = g.pt;
  const Relief_Status& status = g.status;
  const double relief_cap = g.relief_cap, reg_cap = g.reg_cap;
  const float reg_in = g.reg_in, v_supply = g.v_supply, v_inter = g.v_inter, v_stack = g.v_stack;
  P(119, pmax, 2);
  P(100, reg_in, 2);
  Q(101, pt.f);
  V(102, v_supply, 1);
  Copy(104, 100);
  P(105, pt.main_in, 6);
  Copy(106, 101);
  Copy(107, 105);
  P(108, pt.tee, 6);
  Copy(109, 101);
  V(110, v_inter, 1);
  P(112, pt.rv_in, 6);
  P(113, pt.stack_in, 9);
  Q(114, pt.q);
  Text(115, status.text);
  Copy(116, 113);
  P(123, s.stack_out, 9);
  Copy(117, 114);
  V(118, v_stack, 1);
  Q(304, reg_cap);
  Q(305, relief_cap,
    static_cast<float>(reg_cap) > static_cast<float>(relief_cap) ? Result_Color::Red : Result_Color::Normal);
  const float f6 = in_.Factor("PUS", 6);
  Compliance(25, static_cast<float>(in_.Value(2)), 0, 2, 306, false);
  Compliance(26, pt.main_in / f6, 1, 6, 309, false);
  Compliance(27, pt.tee / f6, 1, 6, 312, false);
}

// What the second stage starts from.
void Runner::Stage_1_Hand_Over(Fail_Chain& c, const Stage_State& g) {
  const Station_Stage& s = st_.stage[0];
  const Relief_Point& pt = g.pt;
  c.Stage_Flow = pt.f;
  c.Supply2_Seen_Set = true;
  c.Supply2_Seen = pt.tee;
  // Failing one at a time, the second stage sees the first regulator holding its set pressure.
  c.Stage_Outlet_Pressure = c.style == Failed_Single ? s.set_pressure : pt.main_in;
}

// ---- the second stage with its regulator failed ----------------------------------------------

// The second stage with its regulator failed, in its steps: the checks, the search for the
// stage flow, the relief valves at the balance with their capacity, the velocities, the judged
// state, the results with the compliance rows and the hand-over to the outlet piping.
int Runner::Stage_2(Fail_Chain& c) {
  if (int rc = Stage_2_Checks(c)) return rc;
  Stage_State g;
  if (int rc = Stage_2_Balance(c, g)) return rc;
  {
    const double qmin = st_.outlet.q_min;
    const int n = st_.stage[1].relief.count;
    if (int rc = Relief_At_Balance(1, g.pt.q * n + qmin, st_.maop_inter2, g.pt, g.status, g.relief_cap)) return rc;
  }
  Stage_Velocities(1, g);
  if (int rc = Stage_2_Judge(c, g)) return rc;
  Show_Stage_2(c, g);
  c.Stage_Flow = g.pt.f;
  c.Stage_Outlet_Pressure = g.pt.tee;
  return Case_Done;
}

int Runner::Stage_2_Checks(const Fail_Chain& c) {
  const Station_Stage& s = st_.stage[1];
  const Station_Relief& rv = s.relief;
  const float inlet = c.Stage_Outlet_Pressure, pa = patm_;
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Regulator Size/Type Value...", 2, 1, Dat_Lst(14), [&] { return s.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable Relief Size/Type Value...", 2, 3, Dat_Lst(17), [&] { return rv.row == 0; }},
      {Check_Kind::Value, "Unacceptable Second Stage Stack Outlet Pressure Value...", 2, 4, Dat(22),
       [&] { return s.stack_out < -pa; }},
      {Check_Kind::Value, "Unacceptable Second Stage Relief Valve Count...", 2, 3, Dat_Lst(20),
       [&] { return rv.count < 1; }},
      {Check_Kind::Section, "", 2, 0, Comp(3), nullptr, &s.supply, 3, "Second Stage Supply"},
      {Check_Kind::Section, "", 2, 2, Comp(4), nullptr, &s.inter, 4, "Second Stage Intermediate"},
      {Check_Kind::Section, "", 2, 4, Comp(5), nullptr, &s.stack, 5, "Second Stage Stack"},
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", 2, 2, Dat(7),
       [&] { return Bad_Efficiency(s.inter.e); }},
      {Check_Kind::Value, "Inlet Pressure Value Less Than Minimum Stack Pressure...", 1, 1, Dat(6),
       [&] { return inlet < s.stack_out; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", 2, 1, Dat(203), [&] { return !(s.reg_wide_open > 0); }},
      {Check_Kind::Value, "Unacceptable Intermediate MAOP Value...", 4, -1, Dat(28),
       [&] { return st_.maop_inter2 < 0; }},
      {Check_Kind::Value, "Unacceptable Relief Factor...", 2, 3, Dat(211), [&] { return !(rv.factor > 0); }},
      {Check_Kind::Value,
       "Unacceptable Second Stage Relief Valve Set Pressure + Minimum Build-Up Pressure Value...", 2, 3, Dat(18),
       [&] { return rv.full_open < -pa; }},
      {Check_Kind::Value, "Unacceptable Second Stage Relief Set Pressure Value...", 2, 3, Dat(18),
       [&] { return rv.full_open < s.stack_out; }},
      {Check_Kind::Value, "Second Stage Relief Set Pressure Less Than Regulator Set Pressure...", 2, 3, Dat(18),
       [&] { return rv.full_open < s.set_pressure; }},
      {Check_Kind::Value,
       "Second Stage Relief Set Pressure Plus Minimum Build-up Pressure Is Greater Than The Inlet Pressure...", 2, 3,
       Dat(18), [&] { return rv.full_open > inlet; }},
      {Check_Kind::Value, "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", 2, 1, Dat(15),
       [&] { return s.set_pressure > inlet; }},
  };
  if (int rc = Checks(rows)) return rc;
  return 0;
}

// The flow through the failed second regulator at which the second stage needs just the
// pressure the first stage gives at the start of its intermediate piping.
int Runner::Stage_2_Balance(const Fail_Chain& c, Stage_State& g) {
  const Station_Stage& s = st_.stage[1];
  const Station_Stage& s1 = st_.stage[0];
  const Station_Relief& rv = s.relief;
  const float inlet = c.Stage_Outlet_Pressure;
  const double qmin = st_.outlet.q_min;
  const int n = rv.count;
  Relief_Point& pt = g.pt;
  float &reg_in = g.reg_in, &supply_in = g.supply_in;
  float required = 0;
  int stop = 0;
  Balance_Watch watch;
  const Scan_Result res = Search(
      Balance_Search(qmin + 0.1, c.settle),
      [&](double f) {
        pt.f = f;
        pt.q = std::max(0.0, (f - qmin) / n);
        if (!Relief_Chain(s, pt) || pt.stack_in > inlet || pt.rv_in > inlet) return watch.Over(f, Relief_Page(1));
        if (pt.main_in > inlet) return watch.Over(f, Section_Page(4));
        if (!Reg_P1(s.reg_row, s.reg_wide_open, f, reg_in, pt.main_in))
          return watch.Over(f, Regulator_Page(1, Regulator_Error_Text[1]));
        if (!Main_Up(s.supply, f, supply_in, reg_in)) {
          stop = Say(Piping_Error("Second Stage Supply"), Case_Piping);
          return Trial::Over;
        }
        if (supply_in > inlet) return watch.Over(f, Section_Page(3));
        // An intermediate piping without components passes the pressure on.
        if (!Main_Up(s1.inter, f, required, supply_in)) {
          stop = Say(Piping_Error("First Stage Intermediate"), Case_Piping);
          return Trial::Over;
        }
        if (std::fabs(inlet - required) < c.balance) return Trial::Met;
        return required > inlet ? watch.Over(f, Section_Page(1), true) : watch.Within();
      },
      stop);
  if (stop != 0) return stop;
  if (res.end != Scan_End::Converged) return No_Balance(watch, Demand_Page(Demand_Unacceptable), 1);
  return 0;
}

int Runner::Stage_2_Judge(const Fail_Chain& c, const Stage_State& g) {
  const Station_Stage& s = st_.stage[1];
  const float inlet = c.Stage_Outlet_Pressure;
  const double qmin = st_.outlet.q_min;
  const int n = s.relief.count;
  Station_Reach reach;
  Stage_Reach& r = reach.stage[1];
  Failed_Stage(r, g.supply_in, g.reg_in, g.pt, s.stack_out, qmin, n, g.v_supply, g.v_inter, g.v_stack);
  r.fed = true;
  r.feed = inlet;
  return Judge(reach, Failed_Texts(Demand_Unacceptable, 1, g.status.popping));
}

void Runner::Show_Stage_2(const Fail_Chain& c, const Stage_State& g) {
  const Station_Stage& s = st_.stage[1];
  const Relief_Point& pt = g.pt;
  const Relief_Status& status = g.status;
  const double relief_cap = g.relief_cap;
  const float reg_in = g.reg_in, supply_in = g.supply_in, v_supply = g.v_supply, v_inter = g.v_inter,
              v_stack = g.v_stack;
  P(219, supply_in, 6);
  P(200, reg_in, 6);
  Q(201, pt.f);
  V(202, v_supply, 1);
  Copy(204, 200);
  P(205, pt.main_in, 15);
  Copy(206, 201);
  Copy(207, 205);
  P(208, pt.tee, 15);
  Copy(209, 201);
  V(210, v_inter, 1);
  P(212, pt.rv_in, 15);
  P(213, pt.stack_in, 18);
  Q(214, pt.q);
  Text(215, status.text);
  Copy(216, 213);
  P(223, s.stack_out, 18);
  Copy(217, 214);
  V(218, v_stack, 1);
  Q(321, pt.f);
  // The second regulator's flow beside what its relief valves can carry.
  Q(322, relief_cap,
    static_cast<float>(pt.f) > static_cast<float>(relief_cap) ? Result_Color::Red : Result_Color::Normal);
  // Supply 2 is judged on the highest pressure it sees: with the first regulator failed it
  // stands on the first stage's relief tee.
  const float supply2 = c.Supply2_Seen_Set ? std::max(supply_in, c.Supply2_Seen) : supply_in;
  Compliance(27, supply2 / in_.Factor("PUS", 6), 1, 6, 312, true);
  Compliance(28, pt.main_in / in_.Factor("PUS", 15), 1, 15, 315, false);
}


// A failed stage's velocities at the balance flow, each at the outlet end of its pipe.
void Runner::Stage_Velocities(int k, Stage_State& g) {
  const Station_Stage& s = st_.stage[k];
  const Relief_Point& pt = g.pt;
  g.v_supply = Velocity(pt.f, Main_D(s.supply), g.reg_in, t_);
  g.v_inter = Inter_Velocity(s, pt.f, pt);
  g.v_stack = Velocity(pt.q, Main_D(s.stack), s.stack_out, t_);
}

// ---- the outlet piping of the failure styles -------------------------------------------------

int Runner::Outlet(const Fail_Chain& c) {
  const Pipe_Section& o = st_.outlet.pipe;
  const Pipe_Section& i2 = st_.stage[1].inter;
  const double qmin = st_.outlet.q_min;
  const Check_Row rows[] = {
      {Check_Kind::Question, "", 3, -1, Comp(6), nullptr, &o, 6, "Outlet"},
      {Check_Kind::List, "Unacceptable Outlet Component List...", 3, -1, Comp(6), nullptr, &o, 6, "Outlet"},
  };
  if (int rc = Checks(rows)) return rc;
  float first = c.Stage_Outlet_Pressure, last = 0;
  // A pipe of the second intermediate main run's size, then the outlet list.
  if (!Main_Down(i2, qmin, c.Stage_Outlet_Pressure, first) || !Main_Down(o, qmin, first, last))
    return Say(Piping_Error("Outlet"), Case_Piping);
  const float v = Velocity(qmin, Main_D(o), last, t_);
  Station_Reach reach;
  reach.outlet = {true, c.Stage_Outlet_Pressure, first, last, qmin, v};
  if (int rc = Judge(reach, Texts_Of(Demand_Unacceptable, Regulator_Error_Text[0], Regulator_Error_Text[1])))
    return rc;
  P(300, first, 18);
  P(302, last, 18);
  Q(301, qmin);
  V(303, v, 0);
  Compliance(29, first / in_.Factor("PUS", 15), 1, 15, 318, false);
  return Case_Done;
}

// ---- relief-valve maximum capacity ------------------------------------------------------------

int Runner::Max_RV(float maop, const Station_Relief& rv, const Pipe_Section& stack, float stack_out,
                   double& capacity) {
  capacity = 0;
  const float p_in = maop != 0 ? Calc_Overpressure_Limit(maop) : rv.min_diff + rv.full_open + stack_out;
  // Without an MAOP the valve's outlet is held below its own inlet by the minimum differential.
  const float bound = maop != 0 ? maop : p_in;
  const float d = Main_D(stack);
  int stop = 0;
  const Scan_Result res = Search(
      Balance_Search(0.1),
      [&](double f) {
        float factor = rv.factor, p1 = p_in + patm_, p2 = 0;
        int mode = 0;
        const int rc = cx_.solvers.RV_Capacity("P2", rv.row, factor, f, p1, p2, t_, pb_, tb_, patm_, sg_, k_, mode);
        if (rc < 1 || !std::isfinite(p2)) return Trial::Over;
        float out = p2 - patm_;
        if (out < stack_out) return Trial::Over;
        if (bound - out < rv.min_diff) out = bound - rv.min_diff;
        float exit = out;
        if (d != 0 && !Down(stack, d, stack.sums.main_length, f, out, exit)) return Trial::Over;
        if (std::fabs(exit - stack_out) < Tol_Pressure) return Trial::Met;
        return exit < stack_out ? Trial::Over : Trial::Within;
      },
      stop);
  if (res.end != Scan_End::Converged) return -1;
  capacity = res.x;
  return 0;
}

// ---- both regulators controlling --------------------------------------------------------------

Chain_End Runner::Forward_Chain(double q, bool station_test, bool through_outlet, Forward& w, const char*& piping) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  auto pipe_failed = [&](const char* words) {
    piping = words;
    return station_test ? Chain_End::Fails : Chain_End::Piping;
  };
  // A regulator delivers its set pressure when its own outlet at q lies strictly above it; else
  // the lower pressure goes on (and the station test fails).
  auto regulator = [&](const Station_Stage& s, float p_in, float& p_out, int flag, Chain_End unsolved,
                       Chain_End short_of) {
    float own = 0;
    const int rc = Reg_Out(s.reg_row, s.reg_factor, q, p_in, own);
    if (rc != 1 && rc != 2) return station_test ? Chain_End::Fails : rc == Reg_Over_Capacity ? short_of : unsolved;
    if (own > s.set_pressure) {
      p_out = s.set_pressure;
    } else {
      if (station_test) return Chain_End::Fails;
      p_out = own;
      w.flag = flag;
    }
    return Chain_End::Ok;
  };
  if (!Main_Down(s1.supply, q, st_.p_min, w.s1_out)) return pipe_failed("First Stage Supply");
  if (station_test && w.s1_out < s1.set_pressure) return Chain_End::Fails;
  if (Chain_End e = regulator(s1, w.s1_out, w.reg1_out, 1, Chain_End::Reg1, Chain_End::Reg1_Short);
      e != Chain_End::Ok)
    return e;
  if (!Main_Down(s1.inter, q, w.reg1_out, w.i1_out)) return pipe_failed("First Stage Intermediate");
  if (station_test && w.i1_out < s2.set_pressure) return Chain_End::Fails;
  if (!Main_Down(s2.supply, q, w.i1_out, w.s2_out)) return pipe_failed("Second Stage Supply");
  if (station_test && w.s2_out < s2.set_pressure) return Chain_End::Fails;
  if (Chain_End e = regulator(s2, w.s2_out, w.reg2_out, 2, Chain_End::Reg2, Chain_End::Reg2_Short);
      e != Chain_End::Ok)
    return e;
  if (!through_outlet) return Chain_End::Ok;
  if (!Main_Down(s2.inter, q, w.reg2_out, w.i2_out)) return pipe_failed("Second Stage Intermediate");
  if (!Main_Down(st_.outlet.pipe, q, w.i2_out, w.out)) return pipe_failed("Outlet");
  return Chain_End::Ok;
}

// The normal cases in their steps: the input checks, for the maximum capacity its search, the
// forward chain of both stages and the outlet at the flow, the state reached, then the results.
int Runner::Normal(bool max) {
  if (int rc = Normal_Checks()) return rc;
  Normal_State n;
  n.q = st_.outlet.q_max;
  n.texts = Texts_Of("", Insufficient_Text[0], Insufficient_Text[1]);
  n.texts.demand = {"Unacceptable Maximum Downstream Flow Value...", 3, -1, Dat(24)};
  if (max) {
    if (int rc = Normal_Capacity(n)) return rc;
  }
  if (int rc = Normal_Chain(n)) return rc;
  if (int rc = Normal_Judge(n)) return rc;
  Show_Normal(n, max);
  return Case_Done;
}

int Runner::Normal_Checks() {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Outlet_Piping& o = st_.outlet;
  const float pa = patm_;
  // One table serves both normal cases: they check the same inputs in the same order.
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Average Temperature...", 1, 0, Dat(4), [&] { return Bad_Temperature(t_); }},
      {Check_Kind::Value, "Unacceptable Upstream Regulator Size/Type Value...", 1, 1, Dat_Lst(5),
       [&] { return s1.reg_row == 0; }},
      {Check_Kind::Question, "", 1, 0, Comp(0), nullptr, &s1.supply, 0, "First Stage Supply"},
      {Check_Kind::List, "Unacceptable First Stage Supply Component List...", 1, 0, Comp(0), nullptr, &s1.supply, 0},
      {Check_Kind::Value, "Unacceptable Efficiency Value...", 1, 0, Dat(0),
       [&] { return !s1.supply.Empty() && Bad_Efficiency(s1.supply.e); }},
      {Check_Kind::Question, "", 1, 2, Comp(1), nullptr, &s1.inter, 1, "First Stage Intermediate"},
      {Check_Kind::List, "Unacceptable First Stage Intermediate Component List...", 1, 2, Comp(1), nullptr, &s1.inter,
       1},
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", 1, 2, Dat(21),
       [&] { return Bad_Efficiency(s1.inter.e); }},
      {Check_Kind::Value, "Unacceptable Inlet Pressure Value...", 1, 0, Dat(1), [&] { return st_.p_min < -pa; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", 1, 1, Dat(103), [&] { return !(s1.reg_factor > 0); }},
      {Check_Kind::Value, "Unacceptable First Stage Regulator Set Pressure Value...", 1, 1, Dat(6),
       [&] { return s1.set_pressure < -pa; }},
      {Check_Kind::Value, "First Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", 1, 1, Dat(6),
       [&] { return s1.set_pressure > st_.p_min; }},
      {Check_Kind::Gas},
      {Check_Kind::Value, "Unacceptable Atmospheric Pressure Value...", 1, 0, Dat(3), [&] { return !(pa > 0); }},
      {Check_Kind::Value, "Unacceptable Downstream Regulator Size/Type Value...", 2, 1, Dat_Lst(14),
       [&] { return s2.reg_row == 0; }},
      {Check_Kind::Question, "", 2, 0, Comp(3), nullptr, &s2.supply, 3, "Second Stage Supply"},
      {Check_Kind::List, "Unacceptable Second Stage Supply Component List...", 2, 0, Comp(3), nullptr, &s2.supply, 3},
      {Check_Kind::Question, "", 2, 2, Comp(4), nullptr, &s2.inter, 4, "Second Stage Intermediate"},
      {Check_Kind::List, "Unacceptable Second Stage Intermediate Component List...", 2, 2, Comp(4), nullptr,
       &s2.inter, 4},
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", 2, 2, Dat(7),
       [&] { return Bad_Efficiency(s2.inter.e); }},
      {Check_Kind::Question, "", 3, -1, Comp(6), nullptr, &o.pipe, 6, "Outlet"},
      {Check_Kind::List, "Unacceptable Outlet Component List...", 3, -1, Comp(6), nullptr, &o.pipe, 6},
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Factor...", 2, 1, Dat_Lst(14),
       [&] { return !(s2.reg_factor > 0); }},
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Set Pressure Value...", 2, 1, Dat(15),
       [&] { return s2.set_pressure < -pa; }},
      {Check_Kind::Value, "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", 2, 1, Dat(15),
       [&] { return s2.set_pressure > s1.set_pressure; }},
      {Check_Kind::Value, "Unacceptable Maximum Downstream Flow Value...", 3, -1, Dat(24),
       [&] { return Bad_Max_Flow(); }},
  };
  if (int rc = Checks(rows)) return rc;
  return 0;
}

// The maximum capacity: the largest flow at which both regulators still receive and could
// deliver more than their set pressures.
int Runner::Normal_Capacity(Normal_State& n) {
  const char*& piping = n.piping;
  double& q = n.q;
  const Reach_Texts& texts = n.texts;
  bool any_failed = false;
  // The sections downstream of regulator 2 must hold too: the whole station's state at the
  // flow is one gas can be in.
  auto carries = [&](double f) {
    Forward trial;
    return Forward_Chain(f, true, true, trial, piping) == Chain_End::Ok &&
           Possible(Normal_Reach(f, trial), texts, true);
  };
  // The capacity's box: the flow unit of the downstream flows, the decimals of its sentence.
  const Capacity_Box box{in_.Factor("QUS", 23), in_.Unit(23), in_.Decimals(304)};
  const Search_Outcome found =
      Stepped_Search(Capacity_Search(box.Search_Tolerance()), std::function<bool(double)>([&](double f) {
                       const bool holds = carries(f);
                       any_failed = any_failed || !holds;
                       return holds;
                     }));
  if (found.end == Search_Outcome::End::Pass_Limit) return Say(Flow_Error, Case_Refused);
  // A station that holds at every flow tried stands at the top of the bracket; one that holds
  // at none is shown at zero flow. The capacity as it is shown: the largest flow its box
  // shows that the station carries typed as its flow, the next one it shows failing.
  if (!any_failed) {
    q = Capacity_As_Shown(Flow_Ceiling, box.factor, box.decimals);
  } else if (found.end == Search_Outcome::End::None_Passed) {
    q = 0;
  } else {
    q = Capacity_Shown(found.flow, box, carries);
    // One its box cannot show above 0 is no capacity of 0: the station says which unit
    // cannot show it.
    if (q == 0) return Stop_Refused(Capacity_Too_Small(box).c_str(), Control_Ref{Role::UNIT_LST, 23}, 3, -1);
    if (q < 0) return Say(Flow_Error, Case_Refused);
  }
  if (!(q > 0)) {
    // No flow passes: no capacity, which is no result. What stops the least flow says why:
    // a section that cannot carry it, a state no gas can be in, or the regulator that
    // cannot hold its set pressure.
    Forward least;
    const Chain_End e = Forward_Chain(Tol_Flow, false, true, least, piping);
    if (e == Chain_End::Piping) return Say(Piping_Error(piping), Case_Piping);
    if (e == Chain_End::Ok && least.flag == 0) {
      if (int rc = Judge(Normal_Reach(Tol_Flow, least), texts)) return rc;
    }
    const bool first = e == Chain_End::Reg1 || e == Chain_End::Reg1_Short || least.flag == 1;
    const Refusal_Page& page = texts.regulator[first ? 0 : 1];
    return Stop_Refused(page.message.c_str(), page.focus, page.outer, page.inner);
  }
  return 0;
}

// Both stages and the outlet at the flow, forward from the inlet.
int Runner::Normal_Chain(Normal_State& n) {
  Forward& w = n.w;
  const char*& piping = n.piping;
  const double q = n.q;
  const Reach_Texts& texts = n.texts;
  switch (const Chain_End e = Forward_Chain(q, false, true, w, piping)) {
    case Chain_End::Reg1: return Say("Error Calculating First Stage Regulator Values...", Case_Regulator);
    case Chain_End::Reg2: return Say("Error Calculating Second Stage Regulator Values...", Case_Regulator);
    case Chain_End::Reg1_Short:
    case Chain_End::Reg2_Short: {
      // A regulator asked for more than it can pass holds no pressure at all.
      const Refusal_Page& page = texts.regulator[e == Chain_End::Reg1_Short ? 0 : 1];
      return Stop_Refused(page.message.c_str(), page.focus, page.outer, page.inner);
    }
    case Chain_End::Piping: return Say(Piping_Error(piping), Case_Piping);
    default: break;
  }
  return 0;
}

// The state the case reached, judged before anything of it is shown, with its velocities.
int Runner::Normal_Judge(Normal_State& n) {
  const Station_Reach reach = Normal_Reach(n.q, n.w);
  if (int rc = Judge(reach, n.texts)) return rc;
  n.v_s1 = reach.stage[0].v_supply;
  n.v_i1 = reach.stage[0].v_inter;
  n.v_s2 = reach.stage[1].v_supply;
  n.v_i2 = reach.stage[1].v_inter;
  n.v_o = reach.outlet.v;
  return 0;
}

void Runner::Show_Normal(const Normal_State& n, bool max) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Outlet_Piping& o = st_.outlet;
  const Forward& w = n.w;
  const double q = n.q;
  const float v_s1 = n.v_s1, v_i1 = n.v_i1, v_s2 = n.v_s2, v_i2 = n.v_i2, v_o = n.v_o;
  P(119, st_.p_min, 2);
  P(100, w.s1_out, 2);
  Q(101, q);
  V(102, v_s1, 0);
  Copy(104, 100);
  P(105, w.reg1_out, 6);
  Copy(106, 101);
  Copy(107, 105);
  P(108, w.i1_out, 6);
  Copy(109, 101);
  V(110, v_i1, 0);
  Closed_Stage(100, 108, s1.stack_out_typed, 9, 0);
  if (max) {
    Q(304, q, static_cast<float>(o.q_max) > static_cast<float>(q) ? Result_Color::Red : Result_Color::Normal);
    Q(305, o.q_max);
  } else {
    static const char* const sentence[] = {
        "Sufficient Capacity - Both Regulators Can Maintain Thier Set Outlet Pressure At The Maximum Flow Rate",
        "*** Insufficient Capacity - The Upstream Regulator Cannot Maintain Its Set Outlet Pressure",
        "*** Insufficient Capacity - The Downstream Regulator Cannot Maintain Its Set Outlet Pressure"};
    out_.Show({Role::LBL, 304}, sentence[w.flag], w.flag != 0 ? Result_Color::Red : Result_Color::Normal);
  }
  Compliance(25, static_cast<float>(in_.Value(1)), 0, 2, 306, false);
  Compliance(26, Shown(107), 0, 6, 309, true);
  Copy(219, 108);
  P(200, w.s2_out, 6);
  Copy(201, 101);
  V(202, v_s2, 0);
  Copy(204, 200);
  P(205, w.reg2_out, 15);
  Copy(206, 201);
  Copy(207, 205);
  P(208, w.i2_out, 15);
  Copy(209, 201);
  V(210, v_i2, 0);
  Closed_Stage(200, 208, s2.stack_out_typed, 18, 0);
  Compliance(27, Shown(108), 0, 6, 312, true);
  Compliance(28, Shown(207), 0, 15, 315, true);
  Copy(300, 208);
  P(302, w.out, 15);
  Q(301, q);
  V(303, v_o, 0);
  Compliance(29, Shown(208), 0, 15, 318, true);
}

// ---- the first regulator failed, the second controlling -----------------------------------------

// The failed upstream case in its steps: the input checks, the check of regulator 1's data, the
// balance search, relief valve 1 at the balance flow, its capacity, the second stage and the
// outlet at the demand, the velocities, then the results.
int Runner::Upstream() {
  if (int rc = Upstream_Checks()) return rc;
  if (int rc = Upstream_Regulator_Check()) return rc;
  Upstream_State u;
  if (int rc = Upstream_Balance(u)) return rc;
  if (int rc = Upstream_Relief(u)) return rc;
  if (int rc = Upstream_Second_Stage(u)) return rc;
  Upstream_Velocities(u);
  if (int rc = Upstream_Judge(u)) return rc;
  Show_Upstream(u);
  return Case_Done;
}

int Runner::Upstream_Checks() {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Station_Relief& rv = s1.relief;
  const Outlet_Piping& o = st_.outlet;
  const float pmax = st_.p_max, pa = patm_;
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Average Temperature...", 1, 0, Dat(4), [&] { return Bad_Temperature(t_); }},
      {Check_Kind::Value, "Unacceptable Upstream Regulator Size/Type Value...", 1, 1, Dat_Lst(5),
       [&] { return s1.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable Relief Size/Type Value...", 1, 3, Dat_Lst(8), [&] { return rv.row == 0; }},
      {Check_Kind::Value, "Unacceptable First Stage Stack Outlet Pressure Value...", 1, 4, Dat(13),
       [&] { return s1.stack_out < -pa; }},
      {Check_Kind::Question, "", 1, 0, Comp(0), nullptr, &s1.supply, 0, "First Stage Supply"},
      {Check_Kind::List, "Unacceptable First Stage Supply Component List...", 1, 0, Comp(0), nullptr, &s1.supply, 0},
      {Check_Kind::Value, "Unacceptable Efficiency Value...", 1, 0, Dat(0),
       [&] { return !s1.supply.Empty() && Bad_Efficiency(s1.supply.e); }},
      {Check_Kind::Question, "", 1, 2, Comp(1), nullptr, &s1.inter, 1, "First Stage Intermediate"},
      {Check_Kind::List, "Unacceptable First Stage Intermediate Component List...", 1, 2, Comp(1), nullptr, &s1.inter,
       1},
      {Check_Kind::Question, "", 1, 4, Comp(2), nullptr, &s1.stack, 2, "First Stage Stack"},
      {Check_Kind::List, "Unacceptable First Stage Stack Component List...", 1, 4, Comp(2), nullptr, &s1.stack, 2},
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", 1, 2, Dat(21),
       [&] { return Bad_Efficiency(s1.inter.e); }},
      {Check_Kind::Value, "Unacceptable Stack Efficiency Value...", 1, 4, Dat(40),
       [&] { return Bad_Efficiency(s1.stack.e); }},
      {Check_Kind::Value, "Unacceptable Inlet Pressure Value...", 1, 0, Dat(2), [&] { return pmax < -pa; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", 1, 1, Dat(103), [&] { return !(s1.reg_wide_open > 0); }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Valve Set Pressure + Minimum Build-Up Pressure Value...",
       1, 3, Dat(9), [&] { return rv.full_open < -pa; }},
      {Check_Kind::Gas},
      {Check_Kind::Value, "Unacceptable Atmospheric Pressure Value...", 1, 0, Dat(3), [&] { return !(pa > 0); }},
      {Check_Kind::Value, "Unacceptable Downstream Regulator Size/Type Value...", 2, 1, Dat_Lst(14),
       [&] { return s2.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable First Stage Relief Valve Count...", 1, 3, Dat_Lst(11),
       [&] { return rv.count < 1; }},
      {Check_Kind::Question, "", 2, 0, Comp(3), nullptr, &s2.supply, 3, "Second Stage Supply"},
      {Check_Kind::List, "Unacceptable Second Stage Supply Component List...", 2, 0, Comp(3), nullptr, &s2.supply, 3},
      {Check_Kind::Question, "", 2, 2, Comp(4), nullptr, &s2.inter, 4, "Second Stage Intermediate"},
      {Check_Kind::List, "Unacceptable Second Stage Intermediate Component List...", 2, 2, Comp(4), nullptr,
       &s2.inter, 4},
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", 2, 2, Dat(7),
       [&] { return Bad_Efficiency(s2.inter.e); }},
      {Check_Kind::Question, "", 3, -1, Comp(6), nullptr, &o.pipe, 6, "Outlet"},
      {Check_Kind::List, "Unacceptable Outlet Component List...", 3, -1, Comp(6), nullptr, &o.pipe, 6},
      // The second regulator controls: its controlling factor is the one it is solved with.
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Factor...", 2, 1, Dat_Lst(14),
       [&] { return !(s2.reg_factor > 0); }},
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Set Pressure Value...", 2, 1, Dat(15),
       [&] { return s2.set_pressure < -pa; }},
      {Check_Kind::Value, "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", 2, 1, Dat(15),
       [&] { return s2.set_pressure > pmax; }},
      {Check_Kind::Value, "Unacceptable Minimum Downstream Flow Value...", 3, -1, Dat(23),
       [&] { return Bad_Min_Flow(); }},
  };
  if (int rc = Checks(rows)) return rc;
  return 0;
}

// The failed regulator must be one its equation can solve between the inlet and the relief
// valve's full-open pressure.
int Runner::Upstream_Regulator_Check() {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Relief& rv = s1.relief;
  const float pmax = st_.p_max, pa = patm_;
  float cg = s1.reg_wide_open, p1 = pmax + pa, p2 = rv.full_open + pa;
  double q = 0;
  int mode = 0;
  const int rc = cx_.solvers.Reg_Capacity("Q", s1.reg_row, cg, q, p1, p2, pa, pb_, tb_, sg_, t_, k_, mode);
  if (rc != 1 && rc != 2) return Say("Error Calculating First Stage Regulator Values...", Case_Regulator);
  return 0;
}

// The flow through the failed first regulator at which the supply needs just the maximum
// inlet pressure, relief valves 1 carrying all beyond the second stage's demand.
int Runner::Upstream_Balance(Upstream_State& u) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Relief& rv = s1.relief;
  const float pmax = st_.p_max;
  const double qmin = st_.outlet.q_min;
  u.n = rv.count;
  const int n = u.n;
  Relief_Point& pt = u.pt;
  float& reg_in = u.reg_in;
  float required = 0;
  int stop = 0;
  Balance_Watch watch;
  const Scan_Result res = Search(
      Balance_Search(qmin),
      [&](double f) {
        pt.f = f;
        pt.q = std::max(0.0, (f - qmin) / n);
        if (!Relief_Chain(s1, pt) || pt.stack_in > pmax || pt.rv_in > pmax) return watch.Over(f, Relief_Page(0));
        if (!Reg_P1(s1.reg_row, s1.reg_wide_open, f, reg_in, pt.main_in) || reg_in > pmax)
          return watch.Over(f, Regulator_Page(0, Regulator_Error_Text[0]));
        if (!Main_Up(s1.supply, f, required, reg_in)) return watch.Over(f, Section_Page(0));
        if (std::fabs(pmax - required) < Tol_Pressure) return Trial::Met;
        return required > pmax ? watch.Over(f, Section_Page(0), true) : watch.Within();
      },
      stop);
  if (res.end != Scan_End::Converged) return No_Balance(watch, Demand_Page(Demand_Over_First_Stage), 0);
  return 0;
}

// Relief valve 1 at the balance flow and the capacity of all of them; a first stage that
// cannot feed the demand leaves the second nothing to work on.
int Runner::Upstream_Relief(Upstream_State& u) {
  const Station_Stage& s1 = st_.stage[0];
  const float pmax = st_.p_max;
  const double qmin = st_.outlet.q_min;
  const int n = u.n;
  Relief_Point& pt = u.pt;
  if (int rc = Relief_At_Balance(0, pt.f, st_.maop_inter1, pt, u.status, u.relief_cap)) return rc;
  const Relief_Status& status = u.status;
  u.texts = Failed_Texts(Demand_Over_First_Stage, 0, status.popping);
  const Reach_Texts& texts = u.texts;
  {
    Station_Reach first;
    Failed_Stage(first.stage[0], pmax, u.reg_in, pt, s1.stack_out, qmin, n, 0, 0, 0);
    if (!Possible(first, texts)) return Judge(first, texts);
  }
  return 0;
}

// The second stage and the outlet at the demand; relief valve 2 stays closed.
int Runner::Upstream_Second_Stage(Upstream_State& u) {
  const Station_Stage& s2 = st_.stage[1];
  const Outlet_Piping& o = st_.outlet;
  const double qmin = o.q_min;
  const Relief_Point& pt = u.pt;
  float &reg2_in = u.reg2_in, &reg2_out = u.reg2_out, &inter2_out = u.inter2_out, &delivery = u.delivery;
  if (!Main_Down(s2.supply, qmin, pt.tee, reg2_in)) return Say(Piping_Error("Second Stage Supply"), Case_Piping);
  float own = 0;
  const int rc2 = Reg_Out(s2.reg_row, s2.reg_factor, qmin, reg2_in, own);
  if (rc2 == Reg_Over_Capacity) {
    // The second regulator cannot pass the demand at all: no pressure behind it.
    const Refusal_Page page = Regulator_Page(1, Regulator_Error_Text[1]);
    return Stop_Refused(page.message.c_str(), page.focus, page.outer, page.inner);
  }
  if (rc2 != 1 && rc2 != 2) return Say("Error Calculating Second Stage Regulator Values...", Case_Regulator);
  reg2_out = own > s2.set_pressure ? s2.set_pressure : own;
  if (!Main_Down(s2.inter, qmin, reg2_out, inter2_out))
    return Say(Piping_Error("Second Stage Intermediate"), Case_Piping);
  if (!Main_Down(o.pipe, qmin, inter2_out, delivery)) return Say(Piping_Error("Outlet"), Case_Piping);
  return 0;
}

void Runner::Upstream_Velocities(Upstream_State& u) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Outlet_Piping& o = st_.outlet;
  const double qmin = o.q_min;
  const int n = u.n;
  const Relief_Point& pt = u.pt;
  u.v_s1 = Velocity(pt.f, Main_D(s1.supply), u.reg_in, t_);
  u.v_i1 = 0;
  if (!s1.inter.Empty()) {
    const Component_Sums& m = s1.inter.sums;
    u.v_i1 = std::max({Velocity(pt.f, m.diameter, pt.rv_in, t_), Velocity(pt.q * n, m.branch1_dia, pt.rv_in, t_),
                       Velocity(pt.q, m.branch2_dia, pt.rv_in, t_)});
  }
  u.v_stack = Velocity(pt.q, Main_D(s1.stack), s1.stack_out, t_);
  u.v_s2 = Velocity(qmin, Main_D(s2.supply), u.reg2_in, t_);
  u.v_i2 = Velocity(qmin, Main_D(s2.inter), u.inter2_out, t_);
  u.v_o = Velocity(qmin, Main_D(o.pipe), u.delivery, t_);
}

// The state the case reached, judged before anything of it is shown.
int Runner::Upstream_Judge(const Upstream_State& u) {
  const Station_Stage& s1 = st_.stage[0];
  const float pmax = st_.p_max;
  const double qmin = st_.outlet.q_min;
  const Relief_Point& pt = u.pt;
  Station_Reach reach;
  reach.linked = true;
  Failed_Stage(reach.stage[0], pmax, u.reg_in, pt, s1.stack_out, qmin, u.n, u.v_s1, u.v_i1, u.v_stack);
  Controlled_Stage(reach.stage[1], pt.tee, u.reg2_in, u.reg2_out, u.inter2_out, qmin, u.v_s2, u.v_i2);
  reach.outlet = {true, u.inter2_out, u.inter2_out, u.delivery, qmin, u.v_o};
  return Judge(reach, u.texts);
}

void Runner::Show_Upstream(const Upstream_State& u) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const float pmax = st_.p_max;
  const double qmin = st_.outlet.q_min;
  const Relief_Point& pt = u.pt;
  const Relief_Status& status = u.status;
  const double relief_cap = u.relief_cap;
  const float reg_in = u.reg_in, reg2_in = u.reg2_in, reg2_out = u.reg2_out, inter2_out = u.inter2_out,
              delivery = u.delivery;
  const float v_s1 = u.v_s1, v_i1 = u.v_i1, v_stack = u.v_stack, v_s2 = u.v_s2, v_i2 = u.v_i2, v_o = u.v_o;
  P(119, pmax, 2);
  P(100, reg_in, 2);
  Q(101, pt.f);
  V(102, v_s1, 1);
  Copy(104, 100);
  P(105, pt.main_in, 6);
  Copy(106, 101);
  Copy(107, 105);
  P(108, pt.tee, 6);
  Copy(109, 101);
  V(110, v_i1, 1);
  P(112, pt.rv_in, 6);
  P(113, pt.stack_in, 9);
  Q(114, pt.q);
  Text(115, status.text);
  Copy(116, 113);
  P(123, s1.stack_out, 9);
  Copy(117, 114);
  V(118, v_stack, 1);
  Q(304, pt.f);
  // The whole station flow beside what all the first relief valves carry together.
  Q(305, relief_cap,
    static_cast<float>(pt.f) > static_cast<float>(relief_cap) ? Result_Color::Red : Result_Color::Normal);
  const float f6 = in_.Factor("PUS", 6);
  Compliance(25, static_cast<float>(in_.Value(2)), 0, 2, 306, false);
  Compliance(26, pt.main_in / f6, 1, 6, 309, true);
  Compliance(27, pt.rv_in / f6, 1, 6, 312, true);
  Copy(219, 108);
  P(200, reg2_in, 6);
  Q(201, qmin);
  V(202, v_s2, 0);
  Copy(204, 200);
  P(205, reg2_out, 15);
  Copy(206, 201);
  Copy(207, 205);
  P(208, inter2_out, 15);
  Copy(209, 201);
  V(210, v_i2, 0);
  Copy(212, 208);
  P(213, s2.stack_out, 18);
  Q(214, 0);
  Text(215, Closed_Relief_Text);
  Copy(216, 213);
  Copy(223, 216);
  Copy(217, 214);
  V(218, 0, 0);
  Compliance(28, Shown(207), 0, 15, 315, true);
  Copy(300, 208);
  P(302, delivery, 15);
  Q(301, qmin);
  V(303, v_o, 0);
  Compliance(29, Shown(208), 0, 15, 318, true);
}


// ---- the first regulator controlling, the second failed ------------------------------------------

// The failed downstream case in its steps: the input checks, the flow search, relief valve 2's
// status, its capacity with the outlet piping, the velocities, then the results.
int Runner::Downstream() {
  if (int rc = Downstream_Checks()) return rc;
  Downstream_State d;
  if (int rc = Downstream_Balance(d)) return rc;
  if (int rc = Downstream_Relief(d)) return rc;
  if (int rc = Downstream_Outlet(d)) return rc;
  Downstream_Velocities(d);
  if (int rc = Downstream_Judge(d)) return rc;
  Show_Downstream(d);
  return Case_Done;
}

int Runner::Downstream_Checks() {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Station_Relief& rv = s2.relief;
  const Outlet_Piping& o = st_.outlet;
  const float pmax = st_.p_max, pa = patm_, pstk = s2.stack_out;
  const Check_Row rows[] = {
      {Check_Kind::Value, "Unacceptable Average Temperature...", 1, 0, Dat(4), [&] { return Bad_Temperature(t_); }},
      {Check_Kind::Value, "Unacceptable Upstream Regulator Size/Type Value...", 1, 1, Dat_Lst(5),
       [&] { return s1.reg_row == 0; }},
      {Check_Kind::Question, "", 1, 0, Comp(0), nullptr, &s1.supply, 0, "First Stage Supply"},
      {Check_Kind::List, "Unacceptable First Stage Supply Component List...", 1, 0, Comp(0), nullptr, &s1.supply, 0},
      {Check_Kind::Value, "Unacceptable First Stage Supply Efficiency Value...", 1, 0, Dat(0),
       [&] { return !s1.supply.Empty() && Bad_Efficiency(s1.supply.e); }},
      {Check_Kind::Question, "", 1, 2, Comp(1), nullptr, &s1.inter, 1, "First Stage Intermediate"},
      {Check_Kind::List, "Unacceptable First Stage Intermediate Component List...", 1, 2, Comp(1), nullptr, &s1.inter,
       1},
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", 1, 2, Dat(21),
       [&] { return Bad_Efficiency(s1.inter.e); }},
      {Check_Kind::Value, "Unacceptable Inlet Pressure Value...", 1, 0, Dat(2), [&] { return pmax < -pa; }},
      {Check_Kind::Value, "Unacceptable Regulator Factor...", 1, 1, Dat(103), [&] { return !(s1.reg_factor > 0); }},
      {Check_Kind::Value, "Unacceptable First Stage Regulator Set Pressure Value...", 1, 1, Dat(6),
       [&] { return s1.set_pressure < -pa; }},
      {Check_Kind::Value, "First Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", 1, 1, Dat(6),
       [&] { return s1.set_pressure > pmax; }},
      {Check_Kind::Gas},
      {Check_Kind::Value, "Unacceptable Atmospheric Pressure Value...", 1, 0, Dat(3), [&] { return !(pa > 0); }},
      {Check_Kind::Value, "Unacceptable Downstream Regulator Size/Type Value...", 2, 1, Dat_Lst(14),
       [&] { return s2.reg_row == 0; }},
      {Check_Kind::Value, "Unacceptable Relief Size/Type Value...", 2, 3, Dat_Lst(17), [&] { return rv.row == 0; }},
      {Check_Kind::Value, "Unacceptable Second Stage Stack Outlet Pressure Value...", 2, 4, Dat(22),
       [&] { return pstk < -pa; }},
      {Check_Kind::Value, "Unacceptable Second Stage Relief Valve Count...", 2, 3, Dat_Lst(20),
       [&] { return rv.count < 1; }},
      {Check_Kind::Question, "", 2, 0, Comp(3), nullptr, &s2.supply, 3, "Second Stage Supply"},
      {Check_Kind::List, "Unacceptable Second Stage Supply Component List...", 2, 0, Comp(3), nullptr, &s2.supply, 3},
      {Check_Kind::Question, "", 2, 2, Comp(4), nullptr, &s2.inter, 4, "Second Stage Intermediate"},
      {Check_Kind::List, "Unacceptable Second Stage Intermediate Component List...", 2, 2, Comp(4), nullptr,
       &s2.inter, 4},
      {Check_Kind::Value, "Unacceptable Intermediate Efficiency Value...", 2, 2, Dat(7),
       [&] { return Bad_Efficiency(s2.inter.e); }},
      {Check_Kind::Question, "", 2, 4, Comp(5), nullptr, &s2.stack, 5, "Second Stage Stack"},
      {Check_Kind::List, "Unacceptable Second Stage Stack Component List...", 2, 4, Comp(5), nullptr, &s2.stack, 5},
      {Check_Kind::Value, "Unacceptable Stack Efficiency Value...", 1, 4, Dat(40),
       [&] { return !s2.stack.Empty() && Bad_Efficiency(s2.stack.e); }},
      {Check_Kind::Question, "", 3, -1, Comp(6), nullptr, &o.pipe, 6, "Outlet"},
      {Check_Kind::List, "Unacceptable Outlet Component List...", 3, -1, Comp(6), nullptr, &o.pipe, 6},
      {Check_Kind::Value, "Unacceptable Second Stage Regulator Factor...", 2, 1, Dat_Lst(14),
       [&] { return !(s2.reg_wide_open > 0); }},
      {Check_Kind::Value,
       "Unacceptable Second Stage Relief Valve Set Pressure + Minimum Build-Up Pressure Value...", 2, 3, Dat(18),
       [&] { return rv.full_open < -pa; }},
      {Check_Kind::Value, "Second Stage Regulator Set Pressure Is Greater Than The Inlet Pressure...", 2, 1, Dat(15),
       [&] { return s2.set_pressure > s1.set_pressure; }},
      {Check_Kind::Value, "Unacceptable Minimum Downstream Flow Value...", 3, -1, Dat(23),
       [&] { return Bad_Min_Flow(); }},
  };
  if (int rc = Checks(rows)) return rc;
  return 0;
}

// The station flow at which the first regulator, holding its set pressure, feeds just what the
// wide-open second stage and relief valves 2 need.
int Runner::Downstream_Balance(Downstream_State& d) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Station_Relief& rv = s2.relief;
  const float pmax = st_.p_max, pstk = s2.stack_out;
  const double qmin = st_.outlet.q_min;
  d.n = rv.count;
  const int n = d.n;
  Relief_Point& pt = d.pt;
  d.pc = s1.set_pressure;
  float &pr1 = d.pr1, &pc = d.pc, &reg2_in = d.reg2_in, &ps2 = d.ps2, &pi1 = d.pi1;
  int stop = 0;
  Balance_Watch watch;
  const Scan_Result res = Search(
      Balance_Search(qmin),
      [&](double f) {
        pt.f = f;
        pt.q = std::max(0.0, (f - qmin) / n);
        if (!Main_Down(s1.supply, f, pmax, pr1) || pr1 < pstk) return watch.Over(f, Section_Page(0));
        float own = 0;
        const int rc = Reg_Out(s1.reg_row, s1.reg_factor, f, pr1, own);
        if (rc != 1 && rc != 2) return watch.Over(f, Regulator_Page(0, Insufficient_Text[0]));
        pc = own;
        if (pc < pstk || pc < s1.set_pressure) return watch.Over(f, Regulator_Page(0, Insufficient_Text[0]));
        if (pc > s1.set_pressure) pc = s1.set_pressure;
        if (!Relief_Chain(s2, pt) || pt.stack_in > pc || pt.rv_in > pc) return watch.Over(f, Relief_Page(1));
        if (pt.main_in > pc) return watch.Over(f, Section_Page(4));
        if (!Reg_P1(s2.reg_row, s2.reg_wide_open, f, reg2_in, pt.main_in) || reg2_in > pc)
          return watch.Over(f, Regulator_Page(1, Regulator_Error_Text[1]));
        if (!Main_Up(s2.supply, f, ps2, reg2_in) || ps2 > pc) return watch.Over(f, Section_Page(3));
        if (!Main_Up(s1.inter, f, pi1, ps2)) return watch.Over(f, Section_Page(1));
        if (std::fabs(pc - pi1) < Tol_Pressure) return Trial::Met;
        return pi1 > pc ? watch.Over(f, Section_Page(1), true) : watch.Within();
      },
      stop);
  if (res.end != Scan_End::Converged) return No_Balance(watch, Demand_Page(Demand_Over_First_Stage), 1);
  return 0;
}

// Relief valve 2 at the balance flow and the capacity of all of them.
int Runner::Downstream_Relief(Downstream_State& d) {
  const double qmin = st_.outlet.q_min;
  const int n = d.n;
  Relief_Point& pt = d.pt;
  return Relief_At_Balance(1, pt.q * n + qmin, st_.maop_inter2, pt, d.status, d.relief_cap);
}

// The outlet piping at the demand from the second stage's tee.
int Runner::Downstream_Outlet(Downstream_State& d) {
  const Outlet_Piping& o = st_.outlet;
  const double qmin = o.q_min;
  if (!Main_Down(o.pipe, qmin, d.pt.tee, d.delivery)) return Say(Piping_Error("Outlet"), Case_Piping);
  return 0;
}

void Runner::Downstream_Velocities(Downstream_State& d) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const Outlet_Piping& o = st_.outlet;
  const float pstk = s2.stack_out;
  const double qmin = o.q_min;
  const Relief_Point& pt = d.pt;
  d.v_s1 = Velocity(pt.f, Main_D(s1.supply), d.pr1, t_);
  d.v_i1 = Velocity(pt.f, Main_D(s1.inter), d.ps2, t_);
  d.v_s2 = Velocity(pt.f, Main_D(s2.supply), d.reg2_in, t_);
  d.v_i2 = Inter_Velocity(s2, pt.f, pt);
  d.v_stack = Velocity(pt.q, Main_D(s2.stack), pstk, t_);
  d.v_o = Velocity(qmin, Main_D(o.pipe), d.delivery, t_);
}

// The state the case reached, judged before anything of it is shown.
int Runner::Downstream_Judge(const Downstream_State& d) {
  const Station_Stage& s2 = st_.stage[1];
  const float pmax = st_.p_max, pstk = s2.stack_out;
  const double qmin = st_.outlet.q_min;
  const Relief_Point& pt = d.pt;
  Station_Reach reach;
  reach.linked = true;
  Controlled_Stage(reach.stage[0], pmax, d.pr1, d.pc, d.ps2, pt.f, d.v_s1, d.v_i1);
  Failed_Stage(reach.stage[1], d.ps2, d.reg2_in, pt, pstk, qmin, d.n, d.v_s2, d.v_i2, d.v_stack);
  reach.outlet = {true, pt.tee, pt.tee, d.delivery, qmin, d.v_o};
  return Judge(reach, Failed_Texts(Demand_Over_First_Stage, 1, d.status.popping));
}

void Runner::Show_Downstream(const Downstream_State& d) {
  const Station_Stage& s1 = st_.stage[0];
  const Station_Stage& s2 = st_.stage[1];
  const float pmax = st_.p_max, pstk = s2.stack_out;
  const double qmin = st_.outlet.q_min;
  const Relief_Point& pt = d.pt;
  const Relief_Status& status = d.status;
  const double relief_cap = d.relief_cap;
  const float pr1 = d.pr1, pc = d.pc, reg2_in = d.reg2_in, ps2 = d.ps2, delivery = d.delivery;
  const float v_s1 = d.v_s1, v_i1 = d.v_i1, v_s2 = d.v_s2, v_i2 = d.v_i2, v_stack = d.v_stack, v_o = d.v_o;
  P(119, pmax, 2);
  P(100, pr1, 2);
  Q(101, pt.f);
  V(102, v_s1, 0);
  Copy(104, 100);
  P(105, pc, 6);
  Copy(106, 101);
  Copy(107, 105);
  P(108, ps2, 6);
  Copy(109, 101);
  V(110, v_i1, 0);
  Closed_Stage(100, 108, s1.stack_out_typed, 9, 0);
  Q(304, pt.f);
  // The whole station flow beside what all the second relief valves carry together.
  Q(305, relief_cap,
    static_cast<float>(pt.f) > static_cast<float>(relief_cap) ? Result_Color::Red : Result_Color::Normal);
  Compliance(25, static_cast<float>(in_.Value(2)), 0, 2, 306, false);
  Compliance(26, Shown(107), 0, 6, 309, true);
  Copy(219, 108);
  P(200, reg2_in, 6);
  Copy(201, 101);
  V(202, v_s2, 1);
  Copy(204, 200);
  P(205, pt.main_in, 15);
  Copy(206, 201);
  Copy(207, 205);
  P(208, pt.tee, 15);
  Copy(209, 201);
  V(210, v_i2, 1);
  P(212, pt.rv_in, 15);
  P(213, pt.stack_in, 18);
  Q(214, pt.q);
  Text(215, status.text);
  Copy(216, 213);
  P(223, pstk, 18);
  Copy(217, 214);
  V(218, v_stack, 1);
  const float f15 = in_.Factor("PUS", 15);
  Compliance(27, Shown(108), 0, 6, 312, true);
  Compliance(28, pt.main_in / f15, 1, 15, 315, true);
  Copy(300, 208);
  P(302, delivery, 15);
  Q(301, qmin);
  V(303, v_o, 1);
  Compliance(29, pt.rv_in / f15, 1, 15, 318, true);
}


// Runs a case, its run-time faults (a number beyond the Single range, a broken solver) shown as
// the calculation error: -9, whatever was written before it standing.
int Trapped(Two_Stage_Env& env, const std::function<int()>& run) {
  try {
    return run();
  } catch (...) {
    env.message = Calculation_Error;
    env.refusal = {};
    env.inner_tab = -1;
    return Case_Fault;
  }
}

}  // namespace

State_Watch& Two_Stage_State_Watch() {
  static State_Watch watch;
  return watch;
}

int Calc_Max_RV(Two_Stage_Env& env, const Two_Stage_Station& st, float maop, const Station_Relief& rv,
                const Pipe_Section& stack, float stack_out, double& capacity) {
  Runner r(env, st, 1);
  return r.Max_RV(maop, rv, stack, stack_out, capacity);
}

int Calc_Fail_Stage_1(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c) {
  return Trapped(env, [&] { return Runner(env, st, c.Allow_Empty_Lists, c.Ask_Empty_Lists).Stage_1(c); });
}

int Calc_Fail_Stage_2(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c) {
  const int rc = Trapped(env, [&] { return Runner(env, st, c.Allow_Empty_Lists, c.Ask_Empty_Lists).Stage_2(c); });
  // One calculation asks about each empty list once.
  c.Ask_Empty_Lists = 0;
  return rc;
}

int Calc_Outlet_Piping(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c) {
  return Trapped(env, [&] { return Runner(env, st, c.Allow_Empty_Lists).Outlet(c); });
}

int Calc_Fail_Single(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  Fail_Chain c;
  c.style = Failed_Single;
  c.Allow_Empty_Lists = allow_empty;
  if (int rc = Calc_Fail_Stage_1(env, st, c)) return rc;
  if (int rc = Calc_Fail_Stage_2(env, st, c)) return rc;
  return Calc_Outlet_Piping(env, st, c);
}

// A double failure whose stages share no flow: said on the second stage's relief valves, whose
// flow the first stage is asked to pass on.
int No_Settle(Two_Stage_Env& env) {
  const Refusal_Page page = Relief_Page(1);
  env.message = page.message;
  env.refusal = {"", page.focus, page.outer};
  env.inner_tab = page.inner;
  return Case_Refused;
}

// A pass tried and set aside leaves no refusal behind it.
void Forget_Refusal(Two_Stage_Env& env) {
  env.message.clear();
  env.refusal = {};
  env.inner_tab = -1;
}

// The double failure's balance where its repetition does not settle: the flow the first stage
// passes on (added to the demand) such that the second regulator takes just that, solved between
// an added flow below the balance (the second stage takes more) and one above it (it takes less,
// or the first stage cannot pass so much at its maximum inlet). The stages' own balance of 0.01
// psi puts the second stage's flow on a grid of several Cfh that the repetition swings across;
// here both stages balance a hundred times finer, and the false-position steps narrow the
// bracket until the second stage takes what was passed on within Tol_Flow. On success (0) the
// chain and the results shown are those of the balance; else the refusal names the part that
// stops it.
int Settle_Between(Two_Stage_Env& env, const Two_Stage_Station& st, Fail_Chain& c, double below, double above) {
  const double qmin = st.outlet.q_min;
  Fail_Chain fine = c;
  fine.Ask_Empty_Lists = 0;
  fine.balance = Tol_Pressure / 100;
  fine.settle = Tol_Flow / 10;
  constexpr int Too_Much = 1;
  // Both stages at an added flow: 0 with h, what the second stage takes beyond it; Too_Much;
  // or a stage's refusal.
  Fail_Chain chain;
  auto pass_at = [&](double added, double& h) {
    chain = fine;
    chain.Added_Flow = added;
    if (int rc = Calc_Fail_Stage_1(env, st, chain)) {
      if (rc != Case_Refused || !(added > 0)) return rc;
      Forget_Refusal(env);
      return Too_Much;
    }
    Fail_Chain second = chain;
    if (int rc = Calc_Fail_Stage_2(env, st, second)) return rc;
    h = second.Stage_Flow - qmin - added;
    chain.Stage_Outlet_Pressure = second.Stage_Outlet_Pressure;
    return 0;
  };
  auto balanced = [](double h) { return std::fabs(static_cast<float>(h)) <= Tol_Flow; };
  auto accept = [&] {
    c = chain;
    return Case_Done;
  };
  // The repetition's grid can put its two sides the wrong way round: the upper one is sought anew.
  double lo = below, hi = above > below ? above : INFINITY, h = 0;
  double h_lo = NAN, h_hi = NAN;  // NAN at hi: too much for the first stage
  // The ends' sides under the finer balance, widened where the grid had put them astray.
  for (int tries = 0; tries < 12 && std::isnan(h_lo); ++tries) {
    const int rc = pass_at(lo, h);
    if (rc < 0) return rc;
    if (rc == 0 && balanced(h)) return accept();
    if (rc == 0 && h > 0) {
      h_lo = h;
      break;
    }
    const double width = std::isfinite(hi) ? std::max(hi - lo, 1.0) : 1.0;
    hi = lo;
    h_hi = rc == 0 ? h : NAN;
    if (lo <= 0) break;
    lo = std::max(0.0, lo - 2 * width);
  }
  if (std::isnan(h_lo)) return No_Settle(env);
  if (!std::isfinite(hi)) hi = lo + 2 * h_lo + 1;
  for (int tries = 0; tries < 12 && hi != lo && std::isnan(h_hi); ++tries) {
    const int rc = pass_at(hi, h);
    if (rc < 0) return rc;
    if (rc == Too_Much) break;
    if (balanced(h)) return accept();
    if (h < 0) {
      h_hi = h;
      break;
    }
    const double width = std::max(hi - lo, 1.0);
    lo = hi;
    h_lo = h;
    hi += 2 * width;
  }
  int kept = 0;  // the end kept by the last step: -1 low, 1 high (Illinois)
  for (int step = 0; step < 60 && hi - lo > Tol_Flow / 10; ++step) {
    double added = std::isnan(h_hi) ? 0.5 * (lo + hi) : (lo * h_hi - hi * h_lo) / (h_hi - h_lo);
    if (!(added > lo && added < hi)) added = 0.5 * (lo + hi);
    const int rc = pass_at(added, h);
    if (rc < 0) return rc;
    if (rc == 0 && balanced(h)) return accept();
    if (rc == 0 && h > 0) {
      lo = added;
      h_lo = h;
      if (kept == 1 && !std::isnan(h_hi)) h_hi *= 0.5;
      kept = 1;
    } else {
      hi = added;
      h_hi = rc == 0 ? h : NAN;
      if (kept == -1) h_lo *= 0.5;
      kept = -1;
    }
  }
  // No added flow balances: where the first stage cannot pass what the second takes, it says so.
  if (std::isnan(h_hi)) {
    chain = fine;
    chain.Added_Flow = hi;
    if (const int rc = Calc_Fail_Stage_1(env, st, chain)) return rc;
  }
  return No_Settle(env);
}

int Calc_Fail_Fail_1(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  Fail_Chain c;
  c.style = Failed_Double;
  c.Allow_Empty_Lists = allow_empty;
  const double qmin = st.outlet.q_min;
  bool settled = false;
  // A pass that stops leaves the first stage shown from a walk that did not settle: it goes.
  auto stopped = [&](int rc) {
    if (rc == Case_Refused) env.out.results.clear();
    return rc;
  };
  // The added flows tried on either side of the balance: below it the second stage takes more
  // than the first passed on, above it less, or the first stage cannot pass that much at all.
  double below = 0, above = INFINITY;
  double before = NAN;  // what the pass before last added
  for (c.passes = 1; c.passes <= 100 && !settled; ++c.passes) {
    if (int rc = Calc_Fail_Stage_1(env, st, c)) {
      // More than the first stage can pass on at its maximum inlet: the balance, if any, lies
      // below, and the first stage says why where it has none.
      if (c.passes > 1 && rc == Case_Refused) {
        above = std::min(above, c.Added_Flow);
        Forget_Refusal(env);
        break;
      }
      return stopped(rc);
    }
    Fail_Chain second = c;
    if (int rc = Calc_Fail_Stage_2(env, st, second)) return stopped(rc);
    c.Ask_Empty_Lists = second.Ask_Empty_Lists;
    // The first stage passes on what the second regulator takes: the downstream demand and the
    // second stage's relief flow, the demand counted once.
    const double added = second.Stage_Flow - qmin;
    settled = std::fabs(static_cast<float>(added - c.Added_Flow)) <= Tol_Flow;
    if (added > c.Added_Flow) below = std::max(below, c.Added_Flow);
    if (added < c.Added_Flow) above = std::min(above, c.Added_Flow);
    // A repetition back at what it added two passes before swings between two flows its
    // stages' balances cannot tell apart: it will never settle, and further passes only repeat.
    const bool swinging = !settled && std::fabs(static_cast<float>(added - before)) <= Tol_Flow;
    before = c.Added_Flow;
    c.Added_Flow = added;
    c.Stage_Outlet_Pressure = second.Stage_Outlet_Pressure;
    if (settled || swinging) break;
  }
  if (!settled)
    if (const int rc = Settle_Between(env, st, c, below, above)) return stopped(rc);
  return Calc_Outlet_Piping(env, st, c);
}

int Calc_Fail_Upstream(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  return Trapped(env, [&] { return Runner(env, st, allow_empty).Upstream(); });
}

int Calc_Fail_Downstream(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  return Trapped(env, [&] { return Runner(env, st, allow_empty).Downstream(); });
}

int Calc_Normal_Both(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  return Trapped(env, [&] { return Runner(env, st, allow_empty).Normal(false); });
}

int Calc_Normal_Max(Two_Stage_Env& env, const Two_Stage_Station& st, int allow_empty) {
  return Trapped(env, [&] { return Runner(env, st, allow_empty).Normal(true); });
}

int Run_Two_Stage_Case(int style, Two_Stage_Env& env, int allow_empty) {
  Two_Stage_Station st;
  try {
    st = Read_Two_Stage(env.in, env.gas);
  } catch (...) {
    env.message = Calculation_Error;
    env.refusal = {};
    env.inner_tab = -1;
    return Case_Fault;
  }
  env.Station_Patm = st.patm;
  switch (style) {
    case Failed_Single: return Calc_Fail_Single(env, st, allow_empty);
    case Failed_Double: return Calc_Fail_Fail_1(env, st, allow_empty);
    case Failed_Upstream: return Calc_Fail_Upstream(env, st, allow_empty);
    case Failed_Downstream: return Calc_Fail_Downstream(env, st, allow_empty);
    case Normal_Both: return Calc_Normal_Both(env, st, allow_empty);
    case Normal_Max: return Calc_Normal_Max(env, st, allow_empty);
    default: return Case_Refused;
  }
}

}  // namespace kx::two_stage
