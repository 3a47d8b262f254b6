// The purge engine. Pressures are held as floats and flows as doubles, as the stored
// calculations were made; the characteristic relations are written in squared pressures.
#include "pipe/engine/purge_transient.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <vector>

#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/plain_number.h"
#include "common/text_codec.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/pipe_flow.h"

namespace kx {

namespace {

constexpr char LF = '\n';
constexpr char TAB = '\t';
constexpr int Newton_Steps = 50;
constexpr int Vent_Passes = 10;
constexpr int Trials = 11;
constexpr int Inlet_Runs = 11;
constexpr double Circle = 0.7854;
constexpr float Max_Alpha = 50;
// A node solved by bracketing: widenings of the first bracket, and steps that narrow one.
constexpr int Bracket_Expansions = 60;
constexpr int Bracket_Steps = 200;

std::string Fmt(double v, int decimals) { return Format_Value(v, decimals); }

// A general number: the shortest form of at most seven significant digits.
std::string General(double v) {
  return Shown_Number(Plain_General(v, 7));
}

float Velocity(double q, float d, float pb, double p, float t, float tb) {
  return Calc_Gas_Velocity_Limited(q, d, pb, p, t, tb, 1, 1, 0);
}

// The Fanning friction factor of Calc_Tran_Friction, its Colebrook values computed one at a time by the
// caller: each value waits on a logarithm of the one before, and two factors that do not depend on each
// other, stepped in turn, keep two logarithms under way at once.
class Colebrook {
 public:
  Colebrook() = default;  // settled: nothing to iterate
  Colebrook(double sg, double q, double pb, double visc, double d, double tb, double k, double f0)
      : re_(Calc_Reynolds(sg, q, pb, visc, d, tb)) {
    if (re_ <= 0.001) {
      f_ = 14;
    } else if (re_ <= 2000) {
      f_ = std::sqrt(re_) / 4;
    } else {
      rough_ = k / (3.7 * d);
      f_ = f0 > 0 ? 1 / std::sqrt(f0) : rough_ > 0 ? -4 * std::log10(rough_) : 14;
      left_ = 20;
    }
  }
  bool Done() const { return left_ == 0; }
  void Step() {
    const double next = Tran_Checked(-4 * std::log10(rough_ + 1.255 * f_ / re_));
    --left_;
    if (std::fabs(next - f_) < 0.0001) left_ = 0;
    f_ = next;
  }
  void Settle() {
    while (!Done()) Step();
  }
  double Factor() const { return Tran_Checked(1 / (f_ * f_)); }

 private:
  double re_ = 0, rough_ = 0, f_ = 1;
  int left_ = 0;  // values still allowed; none once settled
};

// The vent's flow of Calc_Purge_Vent_Flow, its passes taken one friction factor at a time, so that the
// factor's iteration can go side by side with another.
class Vent_Flow {
 public:
  Vent_Flow(double p, double patm, float base_pressure, float base_temp, float gas_temp, double wave_speed,
            double q_start, double flow_tol, double& fv)
      : patm_(patm), tol_(flow_tol), wave_(wave_speed), qv_(q_start), fv_(fv), pb_(base_pressure), tb_(base_temp),
        t_(gas_temp) {
    const double head = Tran_Checked(base_pressure / (base_temp * 117.38));
    c_vent_ = head * head * gas_temp * Purge_Vent_Length / std::pow(Purge_Vent_Dia, 5);
    // A line at or below the atmosphere pushes nothing out through the vent.
    drop_ = std::max(0.0, p * p - patm * patm);
  }
  bool Done() const { return passes_ == Vent_Passes; }
  // The next pass's friction factor, from the flow the pass starts with.
  Colebrook Friction() const {
    return Colebrook(Purge_Gas_SG, std::fabs(qv_), pb_, Purge_Gas_Viscosity, Purge_Vent_Dia, tb_, Purge_Roughness, fv_);
  }
  void Take(const Colebrook& c) {
    fv_ = c.Factor();
    qn_ = Tran_Checked(std::sqrt(Tran_Checked(drop_ / (c_vent_ * Purge_Gas_SG * fv_))));
    ++passes_;
    if (std::fabs(qn_ - qv_) < tol_)
      passes_ = Vent_Passes;
    else
      qv_ = qn_;
  }
  // The flow, cut to the one that moves the gas at the wave speed at atmospheric pressure.
  double Flow() const {
    if (Velocity(qn_, Purge_Vent_Dia, pb_, patm_, t_, tb_) > wave_)
      return Calc_Flow_For_Velocity(static_cast<float>(wave_), Purge_Vent_Dia, pb_, static_cast<float>(patm_), t_, tb_,
                                    1, 1);
    return qn_;
  }

 private:
  double patm_, tol_, wave_, c_vent_ = 0, drop_ = 0, qv_, qn_ = 0;
  double& fv_;
  float pb_, tb_, t_;
  int passes_ = 0;
};

// Both iterations to their end, side by side.
void Step_Together(Colebrook& a, Colebrook& b) {
  while (!a.Done() && !b.Done()) {
    a.Step();
    b.Step();
  }
  a.Settle();
  b.Settle();
}

class Purge_Run {
 public:
  Purge_Run(Tran_Args& a, Tran_Hook& hook) : a_(a), hook_(hook) {}
  void Open_File();
  int Run();
  void Finish(int code);

 private:
  struct Gas {
    double sg, visc, b;
  };
  struct Relation {
    double F, F_P, F_Q;
  };

  void Setup();
  void Period_Start();
  void Reserve_Blocks(double until);
  void Solve_Inlet();
  int Solve_Interior(int k);
  bool Bracket_Interior(int k, const Gas& up, const Gas& down);
  bool Upstream_Flow(int k, const Gas& up);
  int Solve_Last();
  int Search_Last(bool bracket_flows);
  Gas Gas_Of(int piece, int from_node);
  Colebrook Friction(int k, int n, int piece, const Gas& g) const;
  Relation Relate(int k, int n, int piece, const Gas& g, bool upstream);
  // The relation with its friction iteration already run.
  Relation Relate(int k, int n, int piece, const Gas& g, bool upstream, const Colebrook& c);
  void Store_Block(bool initial);
  void Append_Node_Table(std::string& s, int block) const;
  void Write(std::string_view text) { Append_Cp1252(file_, text); }
  void Append_Time(std::string& s, float seconds) const {
    Append_Value(s, seconds / time_factor_, 2);
    s += ' ';
    s += a_.Time_Unit;
  }
  std::string Time_Text(float seconds) const {
    std::string s;
    Append_Time(s, seconds);
    return s;
  }

  Tran_Args& a_;
  Tran_Hook& hook_;
  std::string file_;  // the results file's bytes, written whole at the end
  // The node table's heading, each row's node number and each row's end (the arrived flag, not arrived
  // and arrived, and the node's position), the same in every table of the run.
  std::string table_head_;
  std::vector<std::string> row_heads_;
  std::vector<std::array<std::string, 2>> row_tails_;
  float time_factor_ = 1;

  int n_ = 0;       // node count
  int pieces_ = 0;  // piece count
  std::vector<float> z_, pa_, p_, p_old_;
  std::vector<double> x_, q_, q_old_;
  std::vector<double> dx_, f_, c_, b1_, b2_, lam_;
  std::vector<float> d_;  // in, per piece
  std::vector<std::int16_t> arrived_;
  std::vector<float> supply_;  // psia per profile row
  double wave_ = 0, c_vent_ = 0, fv_ = 0, f_l_ = 0, dx_min_ = 0, length_ = 0, front_ = 0;
  double flow_tol_ = 0;
  float supply_p_ = 0, t_ = 0, dt_ = 1;
  float v_in_ = 0;
  int e_ = 1;
  std::int32_t steps_ = 0;
  int blocks_ = 0;
  long long last_index_ = 0;
};

void Purge_Run::Open_File() { file_.clear(); }


void Purge_Run::Setup() {
  pieces_ = 0;
  for (int g = 1; g <= a_.Seg_Count; ++g) pieces_ += a_.Seg_Pieces[g];
  n_ = pieces_ + 1;
  const long long upper = static_cast<long long>(a_.Profile_Count) * n_ * 10;
  a_.Tran_Results.assign(static_cast<size_t>(upper) + 1, Tran_Result_Record{});
  a_.Tran_Results.Update(0, [&](Tran_Result_Record& r) { r.Res_Time = static_cast<float>(n_); });

  z_.assign(n_ + 1, 0);
  pa_.assign(n_ + 1, 0);
  x_.assign(n_ + 1, 0);
  p_.assign(n_ + 1, 0);
  p_old_.assign(n_ + 1, 0);
  q_.assign(n_ + 1, 0);
  q_old_.assign(n_ + 1, 0);
  arrived_.assign(n_ + 1, 0);
  dx_.assign(n_, 0);
  f_ = c_ = b1_ = b2_ = lam_ = dx_;
  d_.assign(n_, 0);

  wave_ = Tran_Checked(std::sqrt(Tran_Checked(1716.0 * a_.Gas_Temp / Purge_Gas_SG)));
  const double pb = a_.Base_Pressure, tb = a_.Base_Temp;
  z_[1] = a_.Seg_Inlet_Elev[1];
  int j = 1;
  length_ = 0;
  for (int g = 1; g <= a_.Seg_Count; ++g) {
    const float rise = (a_.Seg_Outlet_Elev[g] - a_.Seg_Inlet_Elev[g]) / static_cast<float>(a_.Seg_Pieces[g]);
    for (int k = 0; k < a_.Seg_Pieces[g]; ++k, ++j) {
      z_[j + 1] = z_[j] + rise;
      dx_[j] = static_cast<double>(a_.Seg_Length[g]) / a_.Seg_Pieces[g];
      x_[j + 1] = x_[j] + dx_[j];
      d_[j] = a_.Seg_Inside_Dia[g];
      const double d_in = d_[j], d_ft = d_in / 12;
      f_[j] = Calc_Tran_Friction(Purge_Gas_SG, 0, pb, Purge_Gas_Viscosity, d_in, tb, Purge_Roughness, 0);
      const double eff = a_.Seg_Efficiency[g];
      const double head = Tran_Checked(pb / (eff * tb * 117.38));
      c_[j] = Tran_Checked(head * head * a_.Gas_Temp * dx_[j] / std::pow(d_in, 5));
      // Both gases have the one fixed gravity, so their impedances agree; they stay apart so
      // that each piece names the gas it holds.
      b1_[j] = b2_[j] = Tran_Checked(wave_ / (Circle * d_ft * d_ft) * Purge_Gas_SG * pb / (tb * 6177600));
    }
    length_ += a_.Seg_Length[g];
  }
  for (int u = 1; u <= n_; ++u) {
    pa_[u] = Calc_Patm(z_[u], z_[u], a_.Patm_Method);
    a_.Tran_Results.Update(static_cast<size_t>(u), [&](Tran_Result_Record& r) { r.Res_Node_Elevation = z_[u]; });
  }
  const double vent_head = pb / (tb * 117.38);
  c_vent_ = Tran_Checked(vent_head * vent_head * a_.Gas_Temp * Purge_Vent_Length / std::pow(Purge_Vent_Dia, 5));

  supply_.assign(a_.Profile_Count + 1, 0);
  for (int r = 1; r <= a_.Profile_Count; ++r)
    supply_[r] = static_cast<float>(a_.Profile_Flows[r] / 1000 + pa_[1]);

  for (int u = 2; u <= n_; ++u) p_[u] = p_old_[u] = pa_[u];
  p_[1] = p_old_[1] = supply_[1];
  supply_p_ = a_.Inlet_Pressure + pa_[1];
  dx_min_ = *std::min_element(dx_.begin() + 1, dx_.end());
  f_l_ = f_[1] * 0.5 * length_ / (d_[1] / 12.0);

  table_head_ = std::string(1, TAB) + "   Node" + TAB + TAB + "P, " + a_.Pressure_Unit + TAB + TAB + "Q, " +
                a_.Flow_Unit + TAB + TAB + "Velocity, Fps" + TAB + TAB + "Arrived" + LF;
  row_heads_.assign(n_ + 1, std::string());
  row_tails_.assign(n_ + 1, {});
  for (int i = 1; i <= n_; ++i) {
    row_heads_[static_cast<size_t>(i)] = std::string(1, TAB) + "   " + std::to_string(i);
    // A node keeps its place along the line.
    const std::string at = std::string(2, TAB) + Format_Value(x_[i], 0) + LF;
    row_tails_[static_cast<size_t>(i)] = {std::string(2, TAB) + "N" + at, std::string(2, TAB) + "Y" + at};
  }
}

void Purge_Run::Store_Block(bool initial) {
  Tran_Result_Table& res = a_.Tran_Results;
  for (int i = 1; i <= n_; ++i) {
    const long long idx = static_cast<long long>(blocks_) * n_ + i;
    const long long upper = static_cast<long long>(res.size()) - 1;
    if (idx == upper) res.resize(static_cast<size_t>(std::nearbyint(static_cast<double>(upper) * 1.5)) + 1);
    Tran_Result_Record rec = res[static_cast<size_t>(idx)];
    rec.Res_Time = t_;
    rec.Res_Pressure = static_cast<float>((p_[i] - pa_[i]) / a_.Pressure_Unit_Factor);
    rec.Res_Flow = static_cast<float>(q_[i] / a_.Flow_Unit_Factor);
    rec.Res_Elevation = z_[i];
    if (initial) rec.Res_Piece_Length = i < n_ ? static_cast<float>(dx_[i]) : 0.0f;
    rec.Res_Velocity = Velocity(q_[i], d_[i < n_ ? i : n_ - 1], a_.Base_Pressure, p_[i], a_.Gas_Temp, a_.Base_Temp);
    rec.Res_Arrived = i < n_ ? arrived_[i] : 0;
    rec.Res_Position = x_[i];
    res.Set(static_cast<size_t>(idx), rec);
    last_index_ = idx;
  }
  ++blocks_;
}

void Purge_Run::Append_Node_Table(std::string& s, int block) const {
  s += table_head_;
  // Appended piece by piece: a long purge at its finest display writes hundreds of thousands.
  auto value = [&s](double v, int decimals) {
    s += TAB;
    s += TAB;
    Append_Value(s, v, decimals);
  };
  for (int i = 1; i <= n_; ++i) {
    const Tran_Result_Record rec = a_.Tran_Results[static_cast<size_t>(static_cast<long long>(block) * n_ + i)];
    s += row_heads_[static_cast<size_t>(i)];
    value(rec.Res_Pressure, 2);
    value(rec.Res_Flow, 3);
    value(rec.Res_Velocity, 3);
    s += row_tails_[static_cast<size_t>(i)][rec.Res_Arrived != 0 ? 1 : 0];
  }
}

// The gas a piece holds by where the front stood at the end of the last step; treating the
// piece marks whether the front has passed its first node.
Purge_Run::Gas Purge_Run::Gas_Of(int piece, int from_node) {
  const int a = piece;
  arrived_[a] = front_ > x_[a] ? 1 : 0;
  const Gas admitted{Purge_Gas_SG, Purge_Gas_Viscosity, b1_[piece]};
  const Gas line{Purge_Gas_SG, Purge_Gas_Viscosity, b2_[piece]};
  if (piece == 1 && from_node == 1) return admitted;
  if (piece == pieces_) return line;
  if (!(front_ > x_[a])) return line;
  if (front_ >= x_[a + 1]) return admitted;
  return Gas{(admitted.sg + line.sg) / 2, (admitted.visc + line.visc) / 2, (b1_[piece] + b2_[piece]) / 2};
}

Colebrook Purge_Run::Friction(int k, int n, int piece, const Gas& g) const {
  const double e = (q_old_[n] + q_[k]) / 2;
  return Colebrook(g.sg, std::fabs(e), a_.Base_Pressure, g.visc, d_[piece], a_.Base_Temp, Purge_Roughness, f_[piece]);
}

Purge_Run::Relation Purge_Run::Relate(int k, int n, int piece, const Gas& g, bool upstream) {
  Colebrook c = Friction(k, n, piece, g);
  c.Settle();
  return Relate(k, n, piece, g, upstream, c);
}

Purge_Run::Relation Purge_Run::Relate(int k, int n, int piece, const Gas& g, bool upstream, const Colebrook& c) {
  const double pk = p_[k], pn = p_old_[n];
  const double e = (q_old_[n] + q_[k]) / 2;
  const double s = pn + pk;
  const double h = (q_[k] - q_old_[n]) * lam_[piece] * g.b;
  f_[piece] = c.Factor();
  const double r = std::fabs(e) * c_[piece] * g.sg * f_[piece];
  Relation rel{};
  rel.F = Tran_Checked((upstream ? pk * pk - pn * pn : pn * pn - pk * pk) + s * h + r * e);
  rel.F_P = upstream ? 2 * pk + h : h - 2 * pk;
  rel.F_Q = Tran_Checked(g.b * lam_[piece] * s + r);
  return rel;
}

void Purge_Run::Period_Start() {
  const int r = e_;
  e_ = r + 1;
  double alpha = 1;
  if (q_[1] > 0) {
    const double v = Velocity(q_[1], d_[1], a_.Base_Pressure, p_old_[1], a_.Gas_Temp, a_.Base_Temp);
    const double m = std::max(v / wave_, 0.001);
    double s = 1 - 2 * m * m * f_l_;
    // A root of 0 would divide the friction term by zero; the line is then taken as frictionless.
    s = s > 0 ? std::sqrt(s) : 1;
    const double fm = m * f_l_ / pieces_;
    const double w = 1 - fm * fm / (3 * s);
    alpha = w > 0 ? std::sqrt(w) : 1;
    alpha = std::min(alpha, static_cast<double>(Max_Alpha));
  }
  const std::vector<float>& T = a_.Profile_Times;
  const double period = r < a_.Profile_Count ? static_cast<double>(T[r + 1]) - T[r] : static_cast<double>(T[r]) - T[r - 1];
  const double trial = Tran_Checked(alpha * dx_[1] / wave_);
  double steps = std::nearbyint(Tran_Checked(period / trial));
  if (steps == 0) steps = 1;
  dt_ = static_cast<float>(std::min(period / steps, dx_min_ / wave_));
  if (!(dt_ > 0)) throw Engineering_Fault("purge: no time step");
  for (int j = 1; j < n_; ++j) lam_[j] = Tran_Checked(wave_ * dt_ / dx_[j]);
  flow_tol_ = 1;
  a_.Tran_Summary += std::string(1, LF) + "Time Step For Event " + std::to_string(r) + " = " + Time_Text(dt_) + LF +
                     "Interia Multiplier (Alpha) For Event " + std::to_string(r) + " = " + General(alpha) + LF;
  Reserve_Blocks(r < a_.Profile_Count ? std::min(T[r + 1], a_.Time_Duration) : a_.Time_Duration);
}

void Purge_Run::Reserve_Blocks(double until) {
  // A slow purge at its finest display stores every step: room made for the file's blocks up to
  // `until` keeps it from being copied again and again as it grows (the results table grows by
  // blocks of its own and is never copied). Only capacity: what the run stores is what it would
  // store anyway; a long run past the cap, or a machine that cannot give the room at once, grows
  // as before.
  constexpr double Max_Bytes = 1 << 25;
  const double blocks = std::max(0.0, (until - t_) / dt_) / std::max(1, a_.Display_Increment) + 2;
  const double bytes = std::min(static_cast<double>(file_.size()) + blocks * (n_ * 64.0 + 320), Max_Bytes);
  try {
    if (bytes > static_cast<double>(file_.capacity())) file_.reserve(static_cast<size_t>(bytes));
  } catch (const std::bad_alloc&) {
  }
}

void Purge_Run::Solve_Inlet() {
  p_[1] = supply_p_;
  const Gas g = Gas_Of(1, 1);
  double step = (static_cast<double>(supply_p_) - pa_[1]) / 10;
  for (;;) {
    for (int run = 0; run < Inlet_Runs; ++run) {
      for (int it = 0; it < Newton_Steps; ++it) {
        const Relation rel = Relate(1, 2, 1, g, false);
        const double dq = rel.F_Q != 0 ? Tran_Checked(-rel.F / rel.F_Q) : 0;
        q_[1] += dq;
        if (std::fabs(dq) <= flow_tol_) break;
      }
      if (q_[1] > 0) break;
    }
    if (!(q_[1] > 0) || !(step > Purge_Press_Tol)) break;
    step /= 10;
  }
  if (q_[1] < 0) q_[1] = 0;

  // The supply pressure of the next step, from the profile at the time reached.
  const std::vector<float>& T = a_.Profile_Times;
  const int pc = a_.Profile_Count;
  supply_p_ = supply_[pc];
  if (!(t_ > T[pc])) {
    for (int m = 1; m < pc; ++m) {
      if (T[m] <= t_ && t_ <= T[m + 1]) {
        supply_p_ = static_cast<float>(supply_[m] + (static_cast<double>(supply_[m + 1]) - supply_[m]) *
                                                        (t_ - T[m]) / (static_cast<double>(T[m + 1]) - T[m]));
        break;
      }
    }
  }
}

int Purge_Run::Solve_Interior(int k) {
  const Gas up = Gas_Of(k - 1, k);
  const Gas down = Gas_Of(k, k);
  const float p_start = p_[k];
  const double q_start = q_[k];
  for (int it = 0; it < Newton_Steps; ++it) {
    // The two pieces' factors are independent of each other.
    Colebrook c_up = Friction(k, k - 1, k - 1, up), c_down = Friction(k, k + 1, k, down);
    Step_Together(c_up, c_down);
    const Relation fp = Relate(k, k - 1, k - 1, up, true, c_up);
    const Relation fm = Relate(k, k + 1, k, down, false, c_down);
    double dp = 0;
    if (fp.F_Q != 0 && fm.F_Q != 0 && fm.F_P != 0 && fp.F_P != 0)
      dp = Tran_Checked((fp.F / fp.F_Q - fm.F / fm.F_Q) / (fm.F_P / fm.F_Q - fp.F_P / fp.F_Q));
    p_[k] = static_cast<float>(p_[k] + dp);
    const double dq = fp.F_Q != 0 ? Tran_Checked(-(dp * fp.F_P + fp.F) / fp.F_Q) : 0;
    q_[k] += dq;
    if (std::fabs(dp) <= Purge_Press_Tol && std::fabs(dq) <= flow_tol_) {
      if (p_[k] < pa_[k]) p_[k] = pa_[k];
      if (q_[k] < 0) q_[k] = 0;
      return Tran_Ok;
    }
  }
  p_[k] = p_start;
  q_[k] = q_start;
  if (!Bracket_Interior(k, up, down)) return Tran_Node_Failed;
  if (p_[k] < pa_[k]) p_[k] = pa_[k];
  if (q_[k] < 0) q_[k] = 0;
  return Tran_Ok;
}

// The flow at node k that meets the relation with the node upstream, for the pressure the node
// holds: that relation only grows with the flow (through its inertia and its friction), so the
// flow is bracketed from the one the node holds and then narrowed to the flow tolerance.
bool Purge_Run::Upstream_Flow(int k, const Gas& up) {
  auto f = [&](double q) {
    q_[k] = q;
    return Relate(k, k - 1, k - 1, up, true);
  };
  const double q0 = q_[k];
  Relation at = f(q0);
  if (at.F == 0) return true;
  double lo = q0, hi = q0;
  double step = std::max(1.0, std::fabs(q0) / 8);
  for (int i = 0;; ++i) {
    if (i == Bracket_Expansions) return false;
    const double q = at.F > 0 ? lo - step : hi + step;
    const Relation r = f(q);
    (at.F > 0 ? lo : hi) = q;
    if (r.F == 0) return true;
    if ((r.F > 0) != (at.F > 0)) break;
    step *= 4;
  }
  // lo holds a negative relation, hi a positive one: Newton steps kept inside, halving otherwise.
  double q = 0.5 * (lo + hi);
  for (int i = 0; i < Bracket_Steps && hi - lo > flow_tol_; ++i) {
    const Relation r = f(q);
    if (r.F == 0) return true;
    (r.F < 0 ? lo : hi) = q;
    const double newton = r.F_Q > 0 ? q - r.F / r.F_Q : lo - 1;
    q = newton > lo && newton < hi ? newton : 0.5 * (lo + hi);
  }
  q_[k] = 0.5 * (lo + hi);
  return hi - lo <= flow_tol_;
}

// Node k solved by bracketing where its Newton steps found nothing: with the inertia term small
// beside the friction (a short step over a long piece), a flow whose Reynolds number lies at
// the change from laminar to turbulent friction (2000) has no root between the friction
// factors the relations then jump between, and a start far from the answer sends the pair of
// relations out of range. The downstream relation, taken with the upstream flow of each trial
// pressure, falls as the pressure rises: it is positive near a vacuum and negative at twice the
// highest pressure about the node, and the pressure where it changes sign is narrowed to the
// pressure tolerance.
bool Purge_Run::Bracket_Interior(int k, const Gas& up, const Gas& down) {
  auto g = [&](double p) -> std::optional<double> {
    p_[k] = static_cast<float>(p);
    if (!Upstream_Flow(k, up)) return std::nullopt;
    return Relate(k, k + 1, k, down, false).F;
  };
  const double q_held = q_[k];
  double lo = 0.001 * std::min(p_old_[k - 1], p_old_[k + 1]);
  double hi = 2.0 * std::max({p_old_[k - 1], p_old_[k], p_old_[k + 1], p_[k - 1]});
  std::optional<double> g_lo = g(lo);
  q_[k] = q_held;
  std::optional<double> g_hi = g(hi);
  if (!g_lo || !g_hi || !(*g_lo > 0) || !(*g_hi < 0)) return false;
  // Regula falsi, halving the weight of an end kept twice (Illinois).
  int kept = 0;
  double p = lo;
  for (int i = 0; i < Bracket_Steps && hi - lo > Purge_Press_Tol; ++i) {
    p = (lo * *g_hi - hi * *g_lo) / (*g_hi - *g_lo);
    if (!(p > lo && p < hi)) p = 0.5 * (lo + hi);
    const std::optional<double> gp = g(p);
    if (!gp) return false;
    if (*gp > 0) {
      lo = p;
      g_lo = gp;
      if (kept == -1) *g_hi *= 0.5;
      kept = -1;
    } else {
      hi = p;
      g_hi = gp;
      if (kept == 1) *g_lo *= 0.5;
      kept = 1;
    }
  }
  if (hi - lo > Purge_Press_Tol) return false;
  return g(0.5 * (lo + hi)).has_value();
}

// The last node's search; where its Newton steps settle no trial, the search runs again with
// each trial's line flow bracketed as an interior node's is.
int Purge_Run::Solve_Last() {
  const double fv = fv_, f = f_[pieces_];
  if (Search_Last(false) == Tran_Ok) return Tran_Ok;
  fv_ = fv;
  f_[pieces_] = f;
  return Search_Last(true);
}

int Purge_Run::Search_Last(bool bracket_flows) {
  const int y = n_;
  const Gas g = Gas_Of(pieces_, y);
  p_[y] = p_[y - 1];
  q_[y] = q_old_[y];
  double lower = pa_[y];
  enum Mark { None, Converged, Bracketed, Matched };
  for (;;) {
    const double step = (static_cast<double>(p_[y]) - lower) / 10;
    Mark mark = None;
    for (int i = 0; i < Trials; ++i) {
      p_[y] = static_cast<float>(lower + i * step);
      // The vent's flow and the line's flow at the trial pressure do not depend on each other: their
      // friction iterations go side by side, the vent's passes with the line's Newton steps.
      Vent_Flow vent_flow(p_[y], pa_[y], a_.Base_Pressure, a_.Base_Temp, a_.Gas_Temp, wave_, q_[y], flow_tol_, fv_);
      std::optional<double> vent;
      const double q_trial = q_[y];
      bool converged = false;
      for (int it = 0; !vent || (it < Newton_Steps && !converged); ++it) {
        const bool line = it < Newton_Steps && !converged;
        Colebrook c_vent = vent ? Colebrook() : vent_flow.Friction();
        Colebrook c_line = line ? Friction(y, y - 1, pieces_, g) : Colebrook();
        Step_Together(c_vent, c_line);
        if (!vent) {
          vent_flow.Take(c_vent);
          if (vent_flow.Done()) vent = vent_flow.Flow();
        }
        if (!line) continue;
        const Relation rel = Relate(y, y - 1, pieces_, g, true, c_line);
        const double dq = rel.F_Q != 0 ? Tran_Checked(-rel.F / rel.F_Q) : 0;
        q_[y] += dq;
        converged = std::fabs(dq) <= flow_tol_;
      }
      if (!converged && bracket_flows) {
        q_[y] = q_trial;
        converged = Upstream_Flow(y, g);
      }
      if (converged) mark = Converged;
      if (std::fabs(q_[y] - *vent) < flow_tol_) {
        mark = Matched;
        break;
      }
      if (*vent > q_[y]) {
        mark = Bracketed;
        break;
      }
    }
    if (mark == None) return Tran_Inlet_Failed;
    if (mark == Bracketed && step > Purge_Press_Tol) {
      lower = p_[y] - step;
      continue;
    }
    break;
  }
  if (q_[y] < 0) q_[y] = 0;
  return Tran_Ok;
}

int Purge_Run::Run() {
  time_factor_ = Get_Unit_Factor("TIMESUS", a_.Time_Unit, 0);
  Setup();
  Store_Block(true);

  std::string s;
  s += LF;
  s += std::string("System Summary...") + LF + LF;
  s += std::string(1, TAB) + "Pipe Count = " + std::to_string(a_.Seg_Count) + LF;
  s += std::string(1, TAB) + "Segment Count = " + std::to_string(pieces_) + LF;
  s += std::string(1, TAB) + "Node/Junction Count = " + std::to_string(n_) + LF + LF;
  s += std::string(1, TAB) + "Total Pipe Length = " + Fmt(length_ / a_.Length_Unit_Factor, 2) + " " + a_.Length_Unit + LF;
  s += std::string(1, TAB) + "Time Period Count = " + std::to_string(a_.Profile_Count) + LF + LF;
  s += std::string(1, TAB) + "Starting Supply/Inlet Pressure = " + Fmt(a_.Inlet_Pressure / a_.Pressure_Unit_Factor, 2) +
       " " + a_.Pressure_Unit + LF + LF;
  s += std::string("Steady/Intial State Results...") + LF + LF;
  s += "Time Step = 0, T = " + Time_Text(0) + LF;
  Append_Node_Table(s, 0);
  s += std::string(2, LF) + "UnSteady/Transient State Results..." + LF + LF;
  s += "Time Step Display Increment = " + std::to_string(a_.Display_Increment) + LF;
  Write(s);

  const std::vector<float>& T = a_.Profile_Times;
  const int pc = a_.Profile_Count;
  for (;;) {
    if (!(t_ < a_.Time_Duration)) return Tran_Ok;
    if (e_ <= pc && static_cast<float>(t_ + dt_) > T[e_]) Period_Start();
    hook_.Let_Events_Run();
    if (hook_.Cancel_Requested()) return Tran_Cancelled;

    // Far into a long run a tiny step can vanish in the float time; the run would never end.
    if (static_cast<float>(t_ + dt_) == t_) throw Engineering_Fault("purge: the time step is lost in the time");
    const float t_start = t_;
    t_ = t_ + dt_;
    ++steps_;
    if (hook_.Status_Due()) hook_.Set_Status("Calculating For Time = " + Time_Text(t_));

    for (int u = 1; u <= n_; ++u) {
      const double q_prev = q_old_[u];
      q_old_[u] = q_[u];
      q_[u] = 2 * q_[u] - q_prev;
      const float p_prev = p_old_[u];
      p_old_[u] = p_[u];
      p_[u] = 2 * p_[u] - p_prev;
    }

    Solve_Inlet();
    for (int k = 2; k < n_; ++k)
      if (Solve_Interior(k) != Tran_Ok) return Tran_Node_Failed;
    if (Solve_Last() != Tran_Ok) return Tran_Inlet_Failed;

    v_in_ = Velocity(q_[1], d_[1], a_.Base_Pressure, p_[1], a_.Gas_Temp, a_.Base_Temp);
    front_ = Tran_Checked(front_ + static_cast<double>(v_in_) * (t_ - t_start));
    if (!(front_ < length_)) return Tran_Ok;

    if ((e_ < pc && t_ == T[e_]) || Is_Whole_Multiple(steps_, a_.Display_Increment)) {
      if (static_cast<double>(blocks_ + 1) * n_ > Tran_Table_Limit) return Tran_Results_Full;
      Store_Block(false);
      const int y = n_;
      const float vent_in = Velocity(q_[y], Purge_Vent_Dia, a_.Base_Pressure, p_[y], a_.Gas_Temp, a_.Base_Temp);
      const float vent_out = Velocity(q_[y], Purge_Vent_Dia, a_.Base_Pressure, pa_[y], a_.Gas_Temp, a_.Base_Temp);
      // The event lines of a period that began since the last block head this block.
      std::string& b = a_.Tran_Summary;
      b += LF;
      b += "Time Step = ";
      b += std::to_string(blocks_ - 1);
      b += ", T = ";
      Append_Time(b, t_);
      b += LF;
      Append_Node_Table(b, blocks_ - 1);
      b += LF;
      auto vent_line = [&](std::string_view name, double p, float v) {
        b += TAB;
        b += name;
        b += TAB;
        b += TAB;
        Append_Value(b, p, 2);
        b += TAB;
        b += TAB;
        Append_Value(b, q_[y] / a_.Flow_Unit_Factor, 3);
        b += TAB;
        b += TAB;
        Append_Value(b, v, 3);
        b += LF;
      };
      vent_line("   Vent Inlet", (static_cast<double>(p_[y]) - pa_[1]) / a_.Pressure_Unit_Factor, vent_in);
      vent_line("   Vent Outlet", (static_cast<double>(pa_[y]) - pa_[1]) / a_.Pressure_Unit_Factor, vent_out);
      b += LF;
      b += "Average Velocity = ";
      Append_Value(b, v_in_, 2);
      b += LF;
      b += "Gas Front Location = ";
      Append_Value(b, front_, 2);
      b += LF;
      Write(b);
      b.clear();
    }
  }
}

void Purge_Run::Finish(int code) {
  Tran_Complete(a_, hook_, code, last_index_, blocks_, length_, steps_);
  a_.Tran_Summary += LF;
  Write(a_.Tran_Summary + "\r\n");
  // The file is for the user to look at: written as every file of the program is, whole or not
  // at all, and one that cannot be written is no earlier run's left in place. The screen shows
  // the run's own text, which another window or instance writing the file cannot change.
  if (!Write_Scratch_File(Purge_Result_Path(), file_)) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(Purge_Result_Path(), ec)) std::filesystem::remove(Purge_Result_Path(), ec);
  }
  a_.Purge_Text = std::move(file_);
}

}  // namespace

double Calc_Tran_Friction(double sg, double q, double pb, double visc, double d, double tb, double k, double f0) {
  Colebrook c(sg, q, pb, visc, d, tb, k, f0);
  c.Settle();
  return c.Factor();
}

double Calc_Purge_Vent_Flow(double p, double patm, float base_pressure, float base_temp, float gas_temp,
                            double wave_speed, double q_start, double flow_tol, double& fv) {
  Vent_Flow vent(p, patm, base_pressure, base_temp, gas_temp, wave_speed, q_start, flow_tol, fv);
  while (!vent.Done()) {
    Colebrook c = vent.Friction();
    c.Settle();
    vent.Take(c);
  }
  return vent.Flow();
}

std::optional<Tran_Refusal> Check_Purge_Inputs(const Tran_Args& args) { return Check_Tran_Line_And_Profile(args, false); }

std::string Purge_Result_Path() { return Folders().Ini_Dir + "purge_tran.tmp"; }

int Calc_Purge_Transient(Tran_Args& args) {
  if (const std::optional<Tran_Refusal> refused = Check_Purge_Inputs(args)) throw Engineering_Fault(refused->Message);
  Tran_Hook silent;
  Tran_Hook& hook = args.Status_Box ? *args.Status_Box : silent;
  args.Tran_Summary.clear();
  args.Purge_Text.clear();
  const Tran_Pointer_Guard pointer(hook);
  Purge_Run run(args, hook);
  run.Open_File();
  try {
    const int code = run.Run();
    run.Finish(code);
    return code;
  } catch (const Engineering_Fault&) {
    run.Finish(Tran_Node_Failed);
    throw;
  } catch (const std::bad_alloc&) {
    run.Finish(Tran_Node_Failed);
    throw Engineering_Fault("purge: the results table cannot be held");
  }
}

}  // namespace kx
