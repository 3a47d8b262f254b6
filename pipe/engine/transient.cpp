// The pipe transient engine. In the node-by-node sweeps pressures are held at float precision
// and flows as doubles, as the stored calculations were made; the comparisons that were made in
// single precision round both sides to float. The levels of a small step, solved as one system,
// keep their pressures in double precision: their changes from step to step lie below a
// float's last digit, which would round them away.
#include "pipe/engine/transient.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "common/engineering.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/calc_zf.h"
#include "pipe/engine/tran_summary.h"

namespace kx {

namespace {

constexpr const char* CRLF = "\r\n";
constexpr const char* TAB = "\t";
constexpr double Cfh_To_MMscfd = 0.000024;
constexpr double Circle = 0.7854;  // area per squared diameter, kept at four digits
constexpr float Friction = 0.014f;
constexpr int Newton_Steps = 50;
constexpr int Sweeps = 100;
constexpr int Max_Pieces = 32767;
// The most wave crossings of a piece one solved level may span. Far beyond it the levels swing
// about the answer instead of settling, so a longer step is solved in sub-steps of at most
// this many crossings; the step itself stays the one reported and stored.
constexpr double Max_Courant = 2.5;
// The fewest wave crossings of a piece at which the node-by-node sweeps settle a level. Below
// it the inertia term, which grows as the crossings shrink, ties each node's flow to its
// neighbours' as strongly as to its own: a sweep then moves the level by less than the
// tolerances while it is still far from its answer, and the first sweep, which leaves the term
// out, solves the levels of a line without inertia. Such a level is solved as one system.
constexpr double Min_Courant = 1 / Max_Courant;
// Sub-steps solved between two looks at the window's events within one long step.
constexpr int Sub_Steps_Between_Events = 256;

double Checked(double v) { return Tran_Checked(v); }

std::string Fmt(double v, int decimals) { return Format_Value(v, decimals); }

class Transient_Run {
 public:
  Transient_Run(Tran_Args& a, Tran_Hook& hook) : a_(a), hook_(hook) {}
  int Run();
  void Finish(int code);

 private:
  void Geometry();
  int Steady();
  void Store_Level(bool steady);
  void Steady_Summary();
  void Choose_Step();
  int Solve_Level();
  int Solve_Level_Coupled();
  double Demand_At(float t) const;

  // One characteristic relation over piece c between the node u being solved and its
  // neighbour b; forward when b lies upstream.
  struct Relation {
    double G, dP, dQ;
  };
  // pu: the pressure of node u at the new level.
  // Inline: a small step solves it twice a node some fifty million times.
  [[gnu::always_inline]] inline Relation Relate(int c, int u, int b, bool forward, double w, double pu) const;

  std::string Time_Text(float seconds) const { return Fmt(seconds * time_recip_, 1) + " " + a_.Time_Unit; }

  Tran_Args& a_;
  Tran_Hook& hook_;
  float time_recip_ = 1;

  int m_ = 0;       // node count
  int pieces_ = 0;  // piece count
  std::vector<float> z_, pa_;
  // Absolute pressures, psia: at float precision in the sweeps, in double in the coupled solve.
  std::vector<double> p_old_, p_new_;
  std::vector<double> q_old_, q_new_, q_sw_;
  // The level at the start of the last reported step, for the settled test.
  std::vector<double> p_rep_;
  std::vector<double> q_rep_;
  std::vector<double> dx_, s_, e_, le_, r_, b_, cr_;
  // Per piece, for the step chosen: cr b, and 0.5 (cr - 1 / cr) b, the inertia term's weight.
  std::vector<double> crb_, inertia_;
  std::vector<int> seg_of_;  // segment of each piece
  std::vector<float> d_ft_;  // inside diameter of each segment, ft
  std::vector<double> qd_;   // demand of each profile row, MMscfd
  double a_wave_ = 0, cm_ = 0, lt_ = 0, fr_ = 0;
  float p1_ = 0, press_tol_ = 0;
  double flow_tol_ = 0;
  // The time reached, s: counted in double precision, since a float sum of small steps falls
  // behind (steps of 0.0005 s ran 2 % slow past 256 s) and at last adds nothing; t_ is the
  // time shown, stored and compared with the profile's times.
  double time_ = 0;
  float t_ = 0, dt_ = 1;
  void Set_Time(double t) {
    time_ = t;
    t_ = static_cast<float>(t);
  }
  int sub_steps_ = 1;  // solved levels per reported step
  bool coupled_ = false;  // the period's levels are solved as one system
  // The coupled solve's pressures at the new level, its blocks and right-hand sides.
  std::vector<double> p_try_;
  // One node's two relations: their terms in the node's own pressure and flow (d), the first's
  // in the flow of the node upstream (l), the second's in the flow of the node downstream (u),
  // and the right-hand sides.
  struct Block {
    double d[2][2];
    double l, u;
    double r[2];
  };
  std::vector<Block> blocks_;
  int p_ = 0;
  std::int32_t n_steps_ = 0;
  int levels_ = 0;
  long long last_index_ = 0;
  long long initial_upper_ = 0;
};

void Transient_Run::Geometry() {
  pieces_ = 0;
  for (int g = 1; g <= a_.Seg_Count; ++g) pieces_ += a_.Seg_Pieces[g];
  m_ = pieces_ + 1;
  initial_upper_ = static_cast<long long>(a_.Profile_Count) * m_ * 10;
  a_.Tran_Results.assign(static_cast<size_t>(initial_upper_) + 1, Tran_Result_Record{});
  a_.Tran_Results.Update(0, [&](Tran_Result_Record& r) { r.Res_Time = static_cast<float>(m_); });

  z_.assign(m_ + 1, 0);
  pa_.assign(m_ + 1, 0);
  seg_of_.assign(m_, 0);
  z_[1] = a_.Seg_Inlet_Elev[1];
  pa_[1] = Calc_Patm(z_[1], z_[1], a_.Patm_Method);
  a_.Tran_Results.Update(1, [&](Tran_Result_Record& r) { r.Res_Node_Elevation = z_[1]; });
  int k = 1;
  lt_ = 0;
  for (int g = 1; g <= a_.Seg_Count; ++g) {
    const float dz = (a_.Seg_Outlet_Elev[g] - a_.Seg_Inlet_Elev[g]) / static_cast<float>(a_.Seg_Pieces[g]);
    for (int j = 0; j < a_.Seg_Pieces[g]; ++j, ++k) {
      seg_of_[k] = g;
      z_[k + 1] = z_[k] + dz;
      pa_[k + 1] = Calc_Patm(z_[k + 1], z_[k + 1], a_.Patm_Method);
      a_.Tran_Results.Update(static_cast<size_t>(k) + 1, [&](Tran_Result_Record& r) { r.Res_Node_Elevation = z_[k + 1]; });
    }
    lt_ += a_.Seg_Length[g];
  }
}

// The steady state of the first demand, marched from the inlet: P_up^2 - e P_down^2 = 4 R Q^2.
int Transient_Run::Steady() {
  p1_ = pa_[1] + a_.Inlet_Pressure;
  press_tol_ = Tran_Press_Tol(p1_);

  qd_.assign(a_.Profile_Count + 1, 0);
  for (int r = 1; r <= a_.Profile_Count; ++r) qd_[r] = Cfh_To_MMscfd * a_.Profile_Flows[r];
  // slugs per second per MMscfd
  cm_ = Checked(static_cast<double>(a_.Base_Pressure) * a_.Gas_SG * 144 /
                (static_cast<double>(a_.Base_Temp) * 6177600 * Cfh_To_MMscfd));
  a_wave_ = Tran_Wave_Speed(a_.Gas_Temp, a_.Gas_SG, 1);

  p_old_.assign(m_ + 1, 0);
  p_new_.assign(m_ + 1, 0);
  q_old_.assign(m_ + 1, 0);
  q_new_.assign(m_ + 1, 0);
  q_sw_.assign(m_ + 1, 0);
  dx_.assign(m_, 0);
  s_ = e_ = le_ = r_ = b_ = cr_ = crb_ = inertia_ = dx_;
  d_ft_.assign(a_.Seg_Count + 1, 0);
  p_old_[1] = p_new_[1] = p1_;
  q_old_[1] = q_new_[1] = qd_[1];

  int j = 1;
  for (int g = 1; g <= a_.Seg_Count; ++g) {
    d_ft_[g] = a_.Seg_Inside_Dia[g] / 12.0f;
    const double d = d_ft_[g];
    const double eff = a_.Seg_Efficiency[g];
    for (int k = 0; k < a_.Seg_Pieces[g]; ++k, ++j) {
      if (a_.ZF_Method != 0) {
        float unused = 0;
        const float z = Calc_ZF(a_.ZF_Method, static_cast<float>(p_new_[j]), pa_[j], a_.Base_Pressure, a_.Base_Temp,
                                a_.Gas_SG, a_.Gas_Temp, a_.Prop_File_Name, unused, a_.Violation_Ignored, 0,
                                hook_.Dialogue());
        a_wave_ = Tran_Wave_Speed(a_.Gas_Temp, a_.Gas_SG, z);
      }
      const double a2 = a_wave_ * a_wave_;
      s_[j] = Checked(2 * 32.2 * (static_cast<double>(z_[j + 1]) - z_[j]) / a2);
      e_[j] = Checked(std::exp(s_[j]));
      le_[j] = std::fabs(static_cast<float>(s_[j])) > 0.0001f ? Checked((e_[j] - 1) / s_[j]) : 1.0;
      dx_[j] = static_cast<double>(a_.Seg_Length[g]) / a_.Seg_Pieces[g];
      const double cm144 = cm_ / 144;
      r_[j] = Checked(0.25 * Friction * a2 * dx_[j] * le_[j] * cm144 * cm144 /
                      (std::pow(d, 5) * Circle * Circle * eff * eff));
      b_[j] = Checked(a_wave_ * cm_ / (Circle * d * d * 144));
      q_old_[j + 1] = q_new_[j + 1] = qd_[1];
      const double p_up = p_new_[j];
      const double p2 = Checked((p_up * p_up - 4 * r_[j] * qd_[1] * qd_[1]) / e_[j]);
      if (p2 <= 0) return Tran_Steady_Failed;
      p_old_[j + 1] = p_new_[j + 1] = static_cast<float>(std::sqrt(p2));
    }
  }
  return Tran_Ok;
}

void Transient_Run::Store_Level(bool steady) {
  Tran_Result_Table& res = a_.Tran_Results;
  const double q_factor = Cfh_To_MMscfd * a_.Flow_Unit_Factor;
  for (int i = 1; i <= m_; ++i) {
    const long long idx = static_cast<long long>(levels_) * m_ + i;
    const long long upper = static_cast<long long>(res.size()) - 1;
    if (idx == upper) {
      const long long grown = steady ? upper + initial_upper_
                                     : static_cast<long long>(std::nearbyint(static_cast<double>(upper) * 1.5));
      res.resize(static_cast<size_t>(grown) + 1);
    }
    // The steady level's elements hold the node elevations written before it.
    Tran_Result_Record rec = steady ? res[static_cast<size_t>(idx)] : Tran_Result_Record{};
    rec.Res_Time = t_;
    rec.Res_Pressure = (static_cast<float>(p_new_[i]) - pa_[i]) / a_.Pressure_Unit_Factor;
    rec.Res_Flow = static_cast<float>(q_new_[i] / q_factor);
    rec.Res_Elevation = z_[i];
    if (steady) rec.Res_Piece_Length = i < m_ ? static_cast<float>(dx_[i]) : 0.0f;
    res.Set(static_cast<size_t>(idx), rec);
    last_index_ = idx;
  }
  ++levels_;
}

// Written before any step, so it heads the summary as it should.
void Transient_Run::Steady_Summary() {
  std::string& s = a_.Tran_Summary;
  s += CRLF;
  s += std::string("System Summary...") + CRLF + CRLF;
  s += std::string(TAB) + "Pipe Count = " + std::to_string(a_.Seg_Count) + CRLF;
  s += std::string(TAB) + "Segment Count = " + std::to_string(pieces_) + CRLF;
  s += std::string(TAB) + "Node/Junction Count = " + std::to_string(m_) + CRLF + CRLF;
  s += std::string(TAB) + "Total Pipe Length = " + Fmt(lt_ / a_.Length_Unit_Factor, 2) + " " + a_.Length_Unit + CRLF;
  s += std::string(TAB) + "Time Period Count = " + std::to_string(a_.Profile_Count) + CRLF + CRLF;
  s += std::string(TAB) + "Starting Supply/Inlet Pressure = " +
       Fmt(a_.Inlet_Pressure / a_.Pressure_Unit_Factor, 2) + " " + a_.Pressure_Unit + CRLF;
  s += std::string(TAB) + "Starting Demand/Outlet Flow Pressure = " +
       Fmt(a_.Profile_Flows[1] / a_.Flow_Unit_Factor, 3) + " " + a_.Flow_Unit + CRLF + CRLF;
  s += std::string("Steady/Intial State Results...") + CRLF + CRLF;
  s += "Time Step = 0, T = " + Time_Text(0) + CRLF;
  Append_Level_Lines(s, a_.Tran_Results, m_, 0, Tran_Units_Of(a_));
  s += std::string(CRLF) + CRLF;
  s += std::string("UnSteady/Transient State Results...") + CRLF + CRLF;
  s += "Time Step Display Increment = " + std::to_string(a_.Display_Increment) + CRLF;
}

// The time step of the period that has just begun, from the line's friction, the inlet Mach
// number and how sharply the demand changes over the period.
void Transient_Run::Choose_Step() {
  const std::vector<float>& T = a_.Profile_Times;
  const int pc = a_.Profile_Count;
  const double d1 = d_ft_[1];
  double ma = a_wave_ * qd_[p_] * cm_ / (p1_ * 144 * Circle * d1 * d1);
  double rho = 0.01, q = 0.01;
  if (p_ < pc) {
    rho = 1.571 * lt_ / ((static_cast<double>(T[p_ + 1]) - T[p_]) * a_wave_);
    q = std::fabs(qd_[p_ + 1] - qd_[p_]) / (qd_[p_] + 0.01);
  }
  rho = std::max(rho, 0.01);
  q = std::max(q, 0.01);
  ma = std::max(ma, 0.001);
  double s = 1 - 2 * fr_ * ma * ma;
  s = s < 0 ? 1 : std::sqrt(s);
  const double y = 0.03 * std::sqrt((1 + (fr_ * ma * rho) * (fr_ * ma * rho)) * s) / (ma * rho * q);
  const double fm = fr_ * ma / pieces_;
  double w = 1 - fm * fm / (3 * s) + y;
  if (w <= 0) w = 1;
  w = std::min(std::sqrt(w), 50.0);
  const double trial = Checked(w * dx_[1] / a_wave_);

  const double period = p_ < pc ? static_cast<double>(T[p_ + 1]) - T[p_] : static_cast<double>(T[p_]) - T[p_ - 1];
  double n = std::nearbyint(Checked(period / trial));
  if (n == 0) n = 1;
  dt_ = static_cast<float>(period / n);
  if (dt_ > a_.Max_Time_Step) dt_ = a_.Max_Time_Step;
  if (!(dt_ > 0)) throw Engineering_Fault("transient: no time step");

  a_.Tran_Summary += std::string(CRLF) + "Time Step For Period " + std::to_string(p_) + " = " + Time_Text(dt_) + CRLF;
  double crossings = 0;
  for (int j = 1; j < m_; ++j) crossings = std::max(crossings, Checked(dt_ * a_wave_ / dx_[j]));
  sub_steps_ = crossings > Max_Courant ? static_cast<int>(std::min(std::ceil(crossings / Max_Courant), 1e6)) : 1;
  const double sub_dt = static_cast<double>(dt_) / sub_steps_;
  for (int j = 1; j < m_; ++j) {
    cr_[j] = Checked(sub_dt * a_wave_ / dx_[j]);
    if (cr_[j] == 0) throw Engineering_Fault("transient: Courant number 0");
    crb_[j] = cr_[j] * b_[j];
    inertia_[j] = 0.5 * (cr_[j] - 1 / cr_[j]) * b_[j];
  }
  coupled_ = *std::min_element(cr_.begin() + 1, cr_.end()) < Min_Courant;
  flow_tol_ = qd_[p_] / 10000;
  if (flow_tol_ == 0) flow_tol_ = 0.00001;
}

double Transient_Run::Demand_At(float t) const {
  const std::vector<float>& T = a_.Profile_Times;
  const int pc = a_.Profile_Count;
  if (t > T[pc]) return qd_[pc];
  int r = 1;
  while (r < pc && !(T[r] <= t && t <= T[r + 1])) ++r;
  if (r == pc) return qd_[pc];
  return qd_[r] + (t - T[r]) * (qd_[r + 1] - qd_[r]) / (static_cast<double>(T[r + 1]) - T[r]);
}

inline Transient_Run::Relation Transient_Run::Relate(int c, int u, int b, bool forward, double w, double pu) const {
  const double pb = p_old_[b];
  const double ps = pu + pb;
  const double qs = q_new_[u] + q_old_[b];
  const double crb = crb_[c];
  const double a = crb * (q_new_[u] - q_old_[b]);
  const double f = r_[c] * std::fabs(qs);
  const double h = inertia_[c] * w;
  const double k = (q_new_[u] - q_old_[u]) + (q_sw_[b] - q_old_[b]);
  const double common = a * ps + f * qs - h * k * ps;
  Relation rel{};
  if (forward) {
    rel.G = e_[c] * pu * pu - pb * pb + common;
    rel.dP = 2 * e_[c] * pu + a - h * k;
  } else {
    rel.G = e_[c] * pb * pb - pu * pu + common;
    rel.dP = a - 2 * pu - h * k;
  }
  rel.dQ = crb * ps + 2 * f - h * ps;
  return rel;
}

int Transient_Run::Solve_Level() {
  double max_dp = 0, max_dq = 0;
  for (int sweep = 1; sweep <= Sweeps; ++sweep) {
    const double w = sweep == 1 ? 0 : 1;
    q_sw_ = q_new_;
    // Cleared for every sweep: carried over, one early large change would hold every later
    // level to all its sweeps.
    max_dp = max_dq = 0;

    bool done = false;
    for (int it = 0; it < Newton_Steps && !done; ++it) {
      const Relation g = Relate(1, 1, 2, false, w, p_new_[1]);
      const double dq = Checked(-g.G / g.dQ);
      q_new_[1] += dq;
      done = static_cast<float>(std::fabs(dq)) <= flow_tol_;
    }
    if (!done) return Tran_Inlet_Failed;

    if (sweep == 1) q_new_[m_] = Demand_At(t_);

    done = false;
    for (int it = 0; it < Newton_Steps && !done; ++it) {
      const Relation g = Relate(m_ - 1, m_, m_ - 1, true, w, p_new_[m_]);
      const double dp = Checked(-g.G / g.dP);
      p_new_[m_] = static_cast<float>(p_new_[m_] + dp);
      done = std::fabs(dp) < press_tol_;
    }
    if (!done) return Tran_Outlet_Failed;

    for (int i = 2; i < m_; ++i) {
      const float p_start = static_cast<float>(p_new_[i]);
      const float q_start = static_cast<float>(q_new_[i]);
      done = false;
      for (int it = 0; it < Newton_Steps && !done; ++it) {
        const Relation gp = Relate(i - 1, i, i - 1, true, w, p_new_[i]);
        const Relation gm = Relate(i, i, i + 1, false, w, p_new_[i]);
        const double dp = Checked((gp.G / gp.dQ - gm.G / gm.dQ) / (gm.dP / gm.dQ - gp.dP / gp.dQ));
        p_new_[i] = static_cast<float>(p_new_[i] + dp);
        const double dq = Checked(-(dp * gp.dP + gp.G) / gp.dQ);
        q_new_[i] += dq;
        done = std::fabs(dp) <= press_tol_ && std::fabs(dq) <= flow_tol_;
      }
      if (!done) return Tran_Node_Failed;
      max_dp = std::max(max_dp, static_cast<double>(std::fabs(p_start - static_cast<float>(p_new_[i]))));
      max_dq = std::max(max_dq, std::fabs(q_start - q_new_[i]));
    }
    if (max_dq <= flow_tol_ && max_dp <= press_tol_) break;
  }
  return Tran_Ok;
}

// Newton steps on the whole level at once: the inlet flow, each interior node's pressure and
// flow and the outlet pressure, with every relation's inertia term and the neighbours' flows
// of the same step. Each node's two relations reach only the flows of the nodes beside it, so
// every step solves a system of 2 x 2 blocks in a line, from the inlet and back. The pressures
// are carried in double precision while they settle: at a small step a node's flows follow a
// change of its pressure far below a float's last digit.
int Transient_Run::Solve_Level_Coupled() {
  q_new_[m_] = Demand_At(t_);
  p_try_.assign(p_new_.begin(), p_new_.end());
  blocks_.resize(m_ + 1);
  for (int it = 0; it < Newton_Steps; ++it) {
    q_sw_ = q_new_;
    for (int i = 1; i <= m_; ++i) {
      Block& k = blocks_[i];
      k = Block{};
      if (i > 1) {  // forward over piece i - 1; the outlet's only relation
        const Relation g = Relate(i - 1, i, i - 1, true, 1, p_try_[i]);
        k.d[0][0] = g.dP;
        k.d[0][1] = g.dQ;
        k.l = -inertia_[i - 1] * (p_try_[i] + p_old_[i - 1]);
        k.r[0] = -g.G;
      } else {  // the inlet pressure is held
        k.d[0][0] = 1;
      }
      if (i < m_) {  // backward over piece i; the inlet's only relation
        const Relation g = Relate(i, i, i + 1, false, 1, p_try_[i]);
        k.d[1][0] = g.dP;
        k.d[1][1] = g.dQ;
        k.u = -inertia_[i] * (p_try_[i] + p_old_[i + 1]);
        k.r[1] = -g.G;
      } else {  // the outlet flow is the demand
        k.d[1][1] = 1;
      }
    }
    // Elimination from the inlet: only the first row's flow term of each block changes.
    for (int i = 2; i <= m_; ++i) {
      const Block& up = blocks_[i - 1];
      Block& k = blocks_[i];
      const double det = up.d[0][0] * up.d[1][1] - up.d[0][1] * up.d[1][0];
      if (det == 0) return Tran_Node_Failed;
      // Row 1 of the inverse of the block above, times its right-hand side and its coupling.
      const double inv10 = -up.d[1][0] / det, inv11 = up.d[0][0] / det;
      k.d[0][1] -= k.l * inv11 * up.u;
      k.r[0] -= k.l * (inv10 * up.r[0] + inv11 * up.r[1]);
    }
    double worst_p = 0, worst_q = 0;
    double q_below = 0;  // the flow change of the node downstream
    for (int i = m_; i >= 1; --i) {
      Block& k = blocks_[i];
      const double r0 = k.r[0], r1 = k.r[1] - k.u * q_below;
      const double det = k.d[0][0] * k.d[1][1] - k.d[0][1] * k.d[1][0];
      if (det == 0) return Tran_Node_Failed;
      const double dp = Checked((r0 * k.d[1][1] - k.d[0][1] * r1) / det);
      const double dq = Checked((k.d[0][0] * r1 - k.d[1][0] * r0) / det);
      if (i > 1) p_try_[i] += dp;
      if (i < m_) q_new_[i] += dq;
      worst_p = std::max(worst_p, std::fabs(dp));
      worst_q = std::max(worst_q, std::fabs(dq));
      q_below = dq;
    }
    if (worst_p <= press_tol_ && worst_q <= flow_tol_) {
      for (int i = 2; i <= m_; ++i) p_new_[i] = p_try_[i];
      return Tran_Ok;
    }
  }
  return Tran_Node_Failed;
}

int Transient_Run::Run() {
  time_recip_ = static_cast<float>(1.0 / Get_Unit_Factor("TIMESUS", a_.Time_Unit, 0));
  Geometry();
  const int steady = Steady();
  if (steady != Tran_Ok) return steady;
  Store_Level(true);
  p_rep_ = p_new_;
  q_rep_ = q_new_;
  Steady_Summary();
  fr_ = 0.5 * Friction * lt_ / d_ft_[1];

  const std::vector<float>& T = a_.Profile_Times;
  const int pc = a_.Profile_Count;
  while (t_ < a_.Time_Duration) {
    if (p_ < pc && static_cast<float>(time_ + dt_) > T[p_ + 1]) {
      ++p_;
      Choose_Step();
    }
    hook_.Let_Events_Run();
    if (hook_.Cancel_Requested()) return Tran_Cancelled;

    const double t_start = time_;
    const double t_end = time_ + dt_;
    // A step too small to move the time would never end the run.
    if (t_end == t_start) throw Engineering_Fault("transient: the time step is lost in the time");
    ++n_steps_;
    if (hook_.Status_Due()) hook_.Set_Status("Calculating For Time = " + Time_Text(static_cast<float>(t_end)));

    // Settled: every node has changed by less than ten tolerances over the last reported step
    // and carried the demand within ten flow tolerances at both its ends. The demand test
    // keeps a short step, over which a line still filling changes little, from ending the run
    // early.
    bool settled = true;
    const float q_band = static_cast<float>(10 * flow_tol_);
    const float p_band = static_cast<float>(10 * press_tol_);
    auto near = [](double a, double b, float band) { return static_cast<float>(std::fabs(a - b)) < band; };
    for (int i = 1; i <= m_; ++i) {
      if (!(near(q_new_[i], q_rep_[i], q_band) && near(p_new_[i], p_rep_[i], p_band) &&
            near(q_new_[i], qd_[pc], q_band) && near(q_rep_[i], qd_[pc], q_band)))
        settled = false;
    }
    if (p_ == pc && settled) {
      Set_Time(t_end);
      return Tran_Ok;
    }
    p_rep_ = p_new_;
    q_rep_ = q_new_;

    for (int sub = 1; sub <= sub_steps_; ++sub) {
      Set_Time(sub == sub_steps_ ? t_end : t_start + static_cast<double>(dt_) * sub / sub_steps_);
      for (int i = 1; i <= m_; ++i) {
        const double q_prev = q_old_[i];
        q_old_[i] = q_new_[i];
        q_new_[i] = 2 * q_new_[i] - q_prev;
        if (coupled_) {
          const double p_prev = p_old_[i];
          p_old_[i] = p_new_[i];
          p_new_[i] = 2 * p_new_[i] - p_prev;
        } else {
          const float p_prev = static_cast<float>(p_old_[i]);
          const float p_now = static_cast<float>(p_new_[i]);
          p_old_[i] = p_now;
          p_new_[i] = 2 * p_now - p_prev;
        }
      }
      const int solved = coupled_ ? Solve_Level_Coupled() : Solve_Level();
      if (solved != Tran_Ok) return solved;
      if (sub % Sub_Steps_Between_Events == 0 && sub < sub_steps_) {
        hook_.Let_Events_Run();
        if (hook_.Cancel_Requested()) return Tran_Cancelled;
      }
    }

    if ((p_ + 1 < pc && t_ == T[p_ + 1]) || Is_Whole_Multiple(n_steps_, a_.Display_Increment)) {
      if (static_cast<double>(levels_ + 1) * m_ > Tran_Table_Limit) return Tran_Results_Full;
      Store_Level(false);
      // Its lines are made when the summary is read.
      std::vector<Tran_Level_Run>& runs = a_.Tran_Level_Runs;
      if (!runs.empty() && runs.back().At == a_.Tran_Summary.size())
        ++runs.back().Count;
      else
        runs.push_back({a_.Tran_Summary.size(), levels_ - 1, 1});
    }
  }
  return Tran_Ok;
}

void Transient_Run::Finish(int code) {
  a_.Tran_Summary += CRLF;
  Tran_Complete(a_, hook_, code, last_index_, levels_, lt_, n_steps_);
  a_.Tran_Summary += CRLF;
}

Tran_Refusal Cell(std::string message, int grid, int row, int col) {
  Tran_Refusal r;
  r.Message = std::move(message);
  r.Grid = grid;
  r.Row = row;
  r.Col = col;
  return r;
}

Tran_Refusal Field_Refusal(std::string message, int index) {
  Tran_Refusal r;
  r.Message = std::move(message);
  r.Control = "DAT_LST";
  r.Index = index;
  return r;
}

// A value of a message to three significant digits.
std::string Digits_Text(double v) {
  const double size = v > 0 ? std::floor(std::log10(v) + 1e-6) : 0;
  return Fmt(v, static_cast<int>(std::clamp(2 - size, 0.0, 12.0)));
}

// A count of a message, its thousands grouped.
std::string Whole_Text(double v) {
  const std::string digits = Fmt(std::floor(v), 0);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

template <class V>
bool Holds(const V& v, int count) {
  return count >= 0 && v.size() > static_cast<size_t>(count);
}

}  // namespace

std::int16_t& Tran_Cancel() {
  static std::int16_t flag = 0;
  return flag;
}

float Tran_Press_Tol(float p) {
  if (p < 1) return 0.0001f;
  if (p < 100) return 0.001f;
  if (p < 500) return 0.01f;
  return 0.05f;
}

double Tran_Wave_Speed(float gas_temp, float gas_sg, float z) {
  if (z <= 0) z = 1;
  return Checked(std::sqrt(Checked(static_cast<double>(z) * 1716 / gas_sg * gas_temp)));
}

void Tran_No_Result() { throw Engineering_Fault("transient: arithmetic without a result"); }

void Tran_Complete(Tran_Args& a, Tran_Hook& hook, int code, long long last_index, int levels, double length,
                   std::int32_t steps) {
  if (!a.Tran_Results.empty()) {
    a.Tran_Results.Update(0, [&](Tran_Result_Record& head) {
      head.Res_Pressure = static_cast<float>(last_index);
      head.Res_Flow = static_cast<float>(levels);
      head.Res_Piece_Length = static_cast<float>(length);
    });
  }
  a.Seg_Inside_Dia.clear();
  a.Steps_Used = steps;
  const std::string n = std::to_string(steps);
  a.Tran_Summary += code == Tran_Ok ? "Solution Complete - " + n + " Time Steps Used..."
                                    : "***Solution Incomplete - " + n + " Time Steps Completed...";
  hook.Set_Status(code == Tran_Ok ? "Solution Complete..." : "***Solution Incomplete...");
}

std::optional<Tran_Refusal> Check_Transient_Inputs(const Tran_Args& a) { return Check_Tran_Line_And_Profile(a, true); }

std::string Tran_Table_Text() { return Whole_Text(Tran_Table_Limit); }

// A run to its duration takes at least as many steps as its longest steps allow: the maximum
// time step, each period's length and, after the last row, the length of the last interval.
// Its stored times, held in single precision, must tell those steps apart at its end, and
// every Display_Increment-th step must fit the results table. Otherwise the field that sets
// the steps is refused: the duration when they are no finer than a wave's crossing of the
// shortest piece, else the maximum time step or the last row's time, whichever is the finer.
std::optional<Tran_Refusal> Check_Results_Table(const Tran_Args& a, bool reads_max_time_step, int nodes) {
  const std::vector<float>& T = a.Profile_Times;
  const int pc = a.Profile_Count;
  const float duration = a.Time_Duration;
  const double t_last = T[pc];
  double longest = 0;
  for (int r = 2; r <= pc; ++r) longest = std::max(longest, static_cast<double>(T[r]) - T[r - 1]);
  const double last = static_cast<double>(T[pc]) - T[pc - 1];
  const double cap = reads_max_time_step ? a.Max_Time_Step : INFINITY;
  const double before = std::min(cap, longest), after = std::min(cap, last);
  const double steps = std::min<double>(duration, t_last) / before + std::max(0.0, duration - t_last) / after;
  const double values = std::floor(steps / a.Display_Increment + 1) * nodes;
  const double step = duration > t_last ? after : before;
  const double spacing = static_cast<double>(std::nextafter(duration, INFINITY)) - duration;

  const float time_factor = Get_Unit_Factor("TIMESUS", a.Time_Unit, 0);
  auto time_text = [&](double seconds) { return Digits_Text(seconds / time_factor) + " " + a.Time_Unit; };
  const std::string run = " - A Run Of " + time_text(duration) + " At Steps Of At Most " + time_text(step);
  std::string why;
  if (step < spacing)
    why = run + " Cannot Tell Its Steps Apart: Its Times Are Held In Single Precision, To " + time_text(spacing) +
          " At Its End...";
  else if (values > Tran_Table_Limit)
    why = run + ", Storing One Step In " + std::to_string(a.Display_Increment) + ", Would Hold " + Whole_Text(values) +
          " Node Values; The Results Hold At Most " + Tran_Table_Text() + "...";
  else
    return std::nullopt;

  double shortest = INFINITY;
  for (int g = 1; g <= a.Seg_Count; ++g)
    shortest = std::min(shortest, static_cast<double>(a.Seg_Length[g]) / a.Seg_Pieces[g]);
  const double wave = std::sqrt(1716.0 * a.Gas_Temp / a.Gas_SG);
  if (wave > 0 && step >= shortest / wave) {
    Tran_Refusal r = Field_Refusal("Unacceptable Time Duration Value" + why, pipe_tran::Duration);
    r.Control = "DAT";
    return r;
  }
  if (reads_max_time_step && cap <= (duration > t_last ? last : longest))
    return Field_Refusal("Unacceptable Maximum Time Step Value" + why, pipe_tran::Max_Time_Step);
  return Cell("Unacceptable Time Value" + why, Tran_Profile_Grid, pc, pipe_tran::Time_Column);
}

std::optional<Tran_Refusal> Check_Tran_Line_And_Profile(const Tran_Args& a, bool reads_max_time_step) {
  constexpr const char* Cannot = " Cannot Calculate...";
  const int n = a.Seg_Count;
  if (n < 1)
    return Cell(std::string("No Pipe Segments Have Been Entered.") + Cannot, Tran_Segment_Grid, 1,
                pipe_tran::Size_Column);
  if (!Holds(a.Seg_Inside_Dia, n) || !Holds(a.Seg_Length, n) || !Holds(a.Seg_Efficiency, n) ||
      !Holds(a.Seg_Pieces, n) || !Holds(a.Seg_Inlet_Elev, n) || !Holds(a.Seg_Outlet_Elev, n))
    throw Engineering_Fault("transient: segment arrays shorter than the segment count");
  long long pieces = 0;
  for (int g = 1; g <= n; ++g) {
    if (!(a.Seg_Length[g] > 0))
      return Cell("The Length Of Segment " + std::to_string(g) + " Must Be Greater Than 0." + Cannot, Tran_Segment_Grid,
                  g, pipe_tran::Length_Column);
    // The line is calculated as flow along its pipes; a segment shorter than it is wide is none.
    if (a.Seg_Length[g] < a.Seg_Inside_Dia[g] / 12)
      return Cell("Unacceptable Length Value - Segment " + std::to_string(g) + " (" +
                      Digits_Text(a.Seg_Length[g] / a.Length_Unit_Factor) + " " + a.Length_Unit +
                      ") Is Shorter Than Its Inside Diameter (" + Fmt(a.Seg_Inside_Dia[g], 3) +
                      " Inches): The Flow Along A Pipe Is Not Calculated Over Less Than Its Bore...",
                  Tran_Segment_Grid, g, pipe_tran::Length_Column);
    if (a.Seg_Pieces[g] < 1)
      return Cell("The Segment Count Of Segment " + std::to_string(g) + " Must Be At Least 1." + Cannot,
                  Tran_Segment_Grid, g, pipe_tran::Pieces_Column);
    pieces += a.Seg_Pieces[g];
    if (pieces > Max_Pieces)
      return Cell("The Total Segment Count Of The Line (" + std::to_string(pieces) + ") Exceeds " +
                      std::to_string(Max_Pieces) + "." + Cannot,
                  Tran_Segment_Grid, g, pipe_tran::Pieces_Column);
  }

  const int pc = a.Profile_Count;
  if (!Holds(a.Profile_Times, std::max(pc, 0)) || !Holds(a.Profile_Flows, std::max(pc, 0)))
    throw Engineering_Fault("transient: profile arrays shorter than the profile count");
  if (pc < 1)
    return Cell(std::string("The Outlet Flow Profile Has No Rows.") + Cannot, Tran_Profile_Grid, 1,
                pipe_tran::Time_Column);
  if (a.Profile_Times[1] != 0)
    return Cell(std::string("The Outlet Flow Profile Must Start At Time 0.") + Cannot, Tran_Profile_Grid, 1,
                pipe_tran::Time_Column);
  if (pc < 2)
    return Cell(std::string("The Outlet Flow Profile Needs A Second Row After Time 0.") + Cannot, Tran_Profile_Grid, 1,
                pipe_tran::Time_Column);
  for (int r = 2; r <= pc; ++r) {
    if (!(a.Profile_Times[r] > a.Profile_Times[r - 1]))
      return Cell("The Time Of Event " + std::to_string(r) + " Must Be Later Than The Time Of Event " +
                      std::to_string(r - 1) + "." + Cannot,
                  Tran_Profile_Grid, r, pipe_tran::Time_Column);
  }
  if (!(a.Time_Duration >= 0)) {
    Tran_Refusal r = Field_Refusal(std::string("The Time Duration Cannot Be Negative.") + Cannot, pipe_tran::Duration);
    r.Control = "DAT";
    return r;
  }
  if (reads_max_time_step && !(a.Max_Time_Step > 0))
    return Field_Refusal(std::string("The Maximum Time Step Must Be Greater Than 0.") + Cannot,
                         pipe_tran::Max_Time_Step);
  if (a.Display_Increment < 1)
    return Field_Refusal(std::string("The Time Step Display Increment Must Be At Least 1.") + Cannot,
                         pipe_tran::Display_Increment);
  return Check_Results_Table(a, reads_max_time_step, static_cast<int>(pieces) + 1);
}

int Calc_Transient(Tran_Args& args) {
  if (const std::optional<Tran_Refusal> refused = Check_Transient_Inputs(args))
    throw Engineering_Fault(refused->Message);
  Tran_Hook silent;
  Tran_Hook& hook = args.Status_Box ? *args.Status_Box : silent;
  args.Tran_Summary.clear();
  args.Tran_Level_Runs.clear();
  const Tran_Pointer_Guard pointer(hook);
  Transient_Run run(args, hook);
  try {
    const int code = run.Run();
    run.Finish(code);
    return code;
  } catch (const std::bad_alloc&) {
    // The results table is sized by profile rows times nodes; a huge line and profile cannot
    // be held, which is the calculation's error, not the program's end.
    throw Engineering_Fault("transient: the results table cannot be held");
  }
}

}  // namespace kx
