// The equation models of the regulator capacity dispatcher (the Grove models lie in
// grove_models.cpp). Ratios, factors and pressures are held as Singles, flows as Doubles.
#include "devices/engine/reg_models.h"

#include <cmath>

#include "common/globals.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/device_kinds.h"
#include "tables/engine/prop_tables.h"

namespace kx {

using cap::Div;
using cap::Min_Diff_P1;
using cap::Min_Diff_P2;
using cap::Root;
using cap::Sgl;

float Record_Param_1(int device_index, int kind, float other) {
  if (kind == Device_Relief) {
    const auto& t = Relief_Table();
    if (device_index < 1 || device_index >= static_cast<int>(t.size())) return 0;
    return t[device_index].p1;
  }
  if (kind != Device_Regulator && kind != Device_Failed_Open) return other;
  const auto& t = Regulator_Table();
  if (device_index < 1 || device_index >= static_cast<int>(t.size())) return 0;
  return kind == Device_Regulator ? t[device_index].control_p1 : t[device_index].failed_p1;
}

void Search_Inlet_Pressure(Reg_Model_Args& a, const Search_Row& row, double qs,
                           const std::function<Search_Trial(float)>& trial) {
  const int entry_mode = a.Flow_Mode;
  const Search_Result r = Bracket_Search(row, qs, trial);
  if (r.end == Search_End::Failed) {
    a.Flow_Mode = Flow_Over_Capacity;
    a.P1 = a.P2;
    return;
  }
  if (r.end == Search_End::Converged || (r.end == Search_End::Step_End && r.sampled)) a.P1 = r.p;
  // The regime is that of the pressure found, not of every trial on the way to it.
  a.Flow_Mode = entry_mode;
  trial(a.P1);
}

namespace {

// The inlet-pressure rows of the sine-law and Mokveld searches: from P2 up to hi, ending when
// the step falls below end_step.
Search_Row Inlet_Row(float lo, float hi, float end_step, int pass_limit,
                     No_Crossing_Rule rule = No_Crossing_Rule::Rescan) {
  Search_Row row;
  row.lo = lo;
  row.hi = hi;
  row.start_end_step = end_step;
  row.pass_limit = pass_limit;
  row.rule = rule;
  return row;
}

constexpr float Critical_Ratio = 1.894f;
constexpr double Half_Pi = 3.141592654 / 2;

// The square-root law of the American, Rockwell/Equimeter and Itron equations: q = C F
// sqrt(P2 (P1 - P2)) below the critical pressure ratio 1.894, C F P1 / 2 at and above it,
// with F = sqrt(g_ref / Gravity).
void Square_Root_Law(Reg_Model_Args& a, double g_ref, float p_std) {
  a.Flow_Mode = Flow_Subcritical;
  const float s = cap::Std_Factor(a.T_Base, a.P_Base, 520, p_std);
  const double q = Div(a.Flow, s);
  const float f = Sgl(Root(Div(g_ref, a.Gravity)));
  const float cv = a.Valve_Factor;
  auto critical = [](float p1, float p2) { return Sgl(Div(p1, p2)) >= Critical_Ratio; };
  if (a.Solve_For == "CG") {
    if (critical(a.P1, a.P2)) {
      a.Valve_Factor = Sgl(Div(2 * q, static_cast<double>(f) * a.P1));
      a.Flow_Mode = Flow_Critical;
    } else {
      a.Valve_Factor = Sgl(Div(q, f * Root(static_cast<double>(a.P2) * (a.P1 - a.P2))));
    }
  } else if (a.Solve_For == "Q") {
    if (critical(a.P1, a.P2)) {
      a.Flow = cap::Finite(static_cast<double>(s) * f * cv * 0.5 * a.P1);
      a.Flow_Mode = Flow_Critical;
    } else {
      a.Flow = cap::Finite(static_cast<double>(s) * f * cv * Root(static_cast<double>(a.P2) * (a.P1 - a.P2)));
    }
  } else if (a.Solve_For == "P1") {
    if (q == 0) {
      a.P1 = a.P2;
      return;
    }
    const double w = Div(q, static_cast<double>(f) * cv);
    a.P1 = Sgl(a.P2 + Div(w * w, a.P2));
    if (critical(a.P1, a.P2)) {
      a.P1 = Sgl(2 * w);
      a.Flow_Mode = Flow_Critical;
    }
    Min_Diff_P1(a.P1, a.P2, a.Min_Diff);
  } else if (a.Solve_For == "P2") {
    if (q == 0) {
      a.P2 = a.P1;
      return;
    }
    a.P2 = 0;
    if (q > static_cast<double>(f) * cv * 0.5 * a.P1) {
      a.Flow_Mode = Flow_Over_Capacity;
      return;
    }
    const float d = Sgl(static_cast<double>(a.P1) * a.P1 - Div(4 * static_cast<double>(a.Gravity) * q * q,
                                                                g_ref * cv * cv));
    if (d > 0) a.P2 = Sgl((std::sqrt(static_cast<double>(d)) + a.P1) / 2);
    // No root left within the capacity is the critical capacity itself.
    if (!(d > 0) || critical(a.P1, a.P2)) {
      a.P2 = Sgl(a.P1 / static_cast<double>(Critical_Ratio));
      a.Flow_Mode = Flow_Critical;
    }
    Min_Diff_P2(a.P1, a.P2, a.Min_Diff);
  }
}

}  // namespace

void Calc_Reg_American(Reg_Model_Args& a) { Square_Root_Law(a, 1.0, 14.7f); }
void Calc_Reg_Rockwell(Reg_Model_Args& a) { Square_Root_Law(a, 0.6, 14.65f); }
void Calc_Reg_Itron(Reg_Model_Args& a) { Square_Root_Law(a, 0.6, 14.7f); }

// ---- ISA-S75.01 and American AFV ---------------------------------------------------------

void Calc_Reg_ISA(Reg_Model_Args& a) {
  a.Flow_Mode = Flow_Subcritical;
  const float xt = Record_Param_1(a.Device_Index, a.Kind);
  const float fk = Sgl(a.K_Ratio / 1.4);
  float xc = 0;
  double n = 0;
  double ny = 0;
  if (a.Eq_Code == 3 || a.Eq_Code == 5) {
    xc = Sgl(static_cast<double>(fk) * xt);
    n = a.Eq_Code == 3 ? 1359.792 : 1360;
    // The critical flow is the sub-critical constant with the expansion factor held at 0.667,
    // as "Q" works it; a constant of its own would solve back to another flow.
    ny = n * 0.667;
  }
  const float s = cap::Std_Factor(a.T_Base, a.P_Base, 520, 14.73f);
  const double qs = Div(a.Flow, s);
  const float r = Sgl(cap::Pow(static_cast<double>(a.Gravity) * a.T_Flow, -0.5));
  const double z = a.Z_Flow;
  const double cv = a.Valve_Factor;
  const double p1 = a.P1;
  const double p2 = a.P2;
  if (a.Solve_For == "CG") {
    const float x = Sgl(Div(p1 - p2, p1));
    if (!(x > xc)) {  // the drop ratio at which "Q" turns critical
      const double y = 1 - Div(x, 3.0 * xc);
      a.Valve_Factor = Sgl(Div(qs * Root(z), n * y * r * Root(p1 * (p1 - p2))));
    } else {
      a.Valve_Factor = Sgl(Div(qs * Root(z), ny * r * p1 * Root(xc)));
      a.Flow_Mode = Flow_Critical;
    }
  } else if (a.Solve_For == "Q") {
    double x = Div(p1 - p2, p1);
    double y = 0;
    if (Sgl(x) > xc) {
      x = xc;
      y = 0.667;
      a.Flow_Mode = Flow_Critical;
    } else {
      y = 1 - Div(x, 3.0 * xc);
    }
    a.Flow = cap::Finite(n * cv * y * r * p1 * Root(Div(x, z)) * s);
  } else if (a.Solve_For == "P1") {
    if (qs == 0) {
      a.P1 = a.P2;
      return;
    }
    double g = 1.5 * p2;
    int rounds = 0;
    float change = 0;
    do {
      const double y = 1 - Div(g - p2, 3.0 * xc * g);
      const double w = Div(qs, n * cv * y * r);
      const double big_x = 4 * z * w * w + p2 * p2;
      if (big_x > 0) a.P1 = Sgl((std::sqrt(big_x) + p2) / 2);
      change = Sgl(std::fabs(a.P1 - g));
      g = a.P1;
      ++rounds;
    } while (change > Tol_Pressure && rounds < Max_Iterations);
    if (rounds < Max_Iterations && Sgl(Div(a.P1 - p2, a.P1)) >= xc) {
      a.P1 = Sgl(Div(qs * Root(z), ny * cv * r * Root(xc)));
      a.Flow_Mode = Flow_Critical;
    }
    Min_Diff_P1(a.P1, a.P2, a.Min_Diff);
  } else if (a.Solve_For == "P2") {
    if (qs == 0) {
      a.P2 = a.P1;
      return;
    }
    const double qk = ny * cv * r * p1 * Root(Div(xc, z));
    if (qs > qk) {
      a.P2 = 0;
      a.Flow_Mode = Flow_Over_Capacity;
      return;
    }
    const double base = Div(qs, n * cv * r);
    const double w = Div(base * base * z, p1);
    double g = (1 - static_cast<double>(xc)) * p1;
    int rounds = 0;
    float change = 0;
    do {
      const double y = 1 - Div(p1 - g, 3.0 * xc * p1);
      a.P2 = Sgl(p1 - Div(w, y * y));
      change = Sgl(std::fabs(a.P2 - g));
      g = a.P2;
      ++rounds;
    } while (change > Tol_Pressure && rounds < Max_Iterations);
    if (rounds < Max_Iterations && Sgl(Div(p1 - a.P2, p1)) >= xc) {
      a.P2 = Sgl((1 - static_cast<double>(xc)) * p1);
      a.Flow_Mode = Flow_Critical;
    }
    Min_Diff_P2(a.P1, a.P2, a.Min_Diff);
  }
}

// ---- Mooney ------------------------------------------------------------------------------

void Calc_Reg_Mooney(Reg_Model_Args& a) {
  constexpr float Critical_Drop = 0.64f;
  a.Flow_Mode = Flow_Subcritical;
  const float c1 = Record_Param_1(a.Device_Index, a.Kind);
  const float s = cap::Std_Factor(a.T_Base, a.P_Base, 520, 14.7f);
  const double qs = Div(a.Flow, s);
  const double gt_product = static_cast<double>(a.Gravity) * a.T_Flow;
  const double cv = a.Valve_Factor;
  // The flow at inlet pressure p for the drop ratio x; the critical form sets the status.
  auto flow_at = [&](double p, float x, float angle, float gt) {
    if (x >= Critical_Drop) {
      a.Flow_Mode = Flow_Critical;
      return gt * cv * p;
    }
    return gt * cv * p * cap::Sin(angle * Root(x));
  };
  if (a.Solve_For == "P1" && (qs == 0 || gt_product == 0)) {
    a.P1 = a.P2;
    return;
  }
  if (a.Solve_For != "CG" && a.Solve_For != "Q" && a.Solve_For != "P1" && a.Solve_For != "P2") return;
  const float angle = Sgl(Div(59.638, c1));
  const float gt = Sgl(Root(Div(520, gt_product)));
  if (a.Solve_For == "CG") {
    const float x = Sgl(Div(static_cast<double>(a.P1) - a.P2, a.P1));
    if (x < Critical_Drop) {
      a.Valve_Factor = Sgl(Div(qs, static_cast<double>(gt) * a.P1 * cap::Sin(angle * Root(x))));
    } else {
      a.Valve_Factor = Sgl(Div(qs, static_cast<double>(gt) * a.P1));
      a.Flow_Mode = Flow_Critical;
    }
  } else if (a.Solve_For == "Q") {
    const float x = Sgl(Div(static_cast<double>(a.P1) - a.P2, a.P1));
    a.Flow = cap::Finite(flow_at(a.P1, x, angle, gt) * s);
  } else if (a.Solve_For == "P1") {
    a.P1 = Sgl(Div(qs, gt * cv));
    if (Sgl(Div(static_cast<double>(a.P1) - a.P2, a.P1)) >= Critical_Drop) {
      a.Flow_Mode = Flow_Critical;
    } else {
      const float p2 = a.P2;
      Search_Inlet_Pressure(a, Inlet_Row(a.P2, Sgl(a.P2 / 0.36), 0.00001f, 100), qs, [&](float p) {
        float x = Sgl(Div(static_cast<double>(p) - p2, p));
        if (x <= 0) x = 0.000001f;
        return Search_Trial{Search_Trial::Flow, flow_at(p, x, angle, gt)};
      });
    }
    Min_Diff_P1(a.P1, a.P2, a.Min_Diff);
  } else {
    if (qs == 0) {
      a.P2 = a.P1;
      return;
    }
    const double qmax = gt * cv * a.P1;
    const float sine = Sgl(Div(qs, qmax));
    // A flow of the whole capacity has the sine 1: the top of the curve, not beyond it.
    const double v = qs > qmax ? 0 : sine >= 1 ? Half_Pi : cap::Model_Arc_Sin(sine);
    if (v == 0) {
      a.P2 = 0;
      a.Flow_Mode = Flow_Over_Capacity;
      return;
    }
    const double ratio = v / angle;
    a.P2 = Sgl((1 - ratio * ratio) * a.P1);
    if (Sgl(Div(static_cast<double>(a.P1) - a.P2, a.P1)) >= Critical_Drop) {
      a.P2 = Sgl(0.36 * a.P1);
      a.Flow_Mode = Flow_Critical;
    }
    Min_Diff_P2(a.P1, a.P2, a.Min_Diff);
  }
}

// ---- Fisher ------------------------------------------------------------------------------

void Calc_Reg_Fisher(Reg_Model_Args& a) {
  a.Flow_Mode = Flow_Subcritical;
  const float c1 = Record_Param_1(a.Device_Index, a.Kind);
  const float s = cap::Std_Factor(a.T_Base, a.P_Base, 520, 14.7f);
  double qs = Div(a.Flow, s);
  const float h = (a.Gravity == 0 || a.T_Flow == 0)
                      ? 0.0f
                      : Sgl(Root(Div(520, static_cast<double>(a.Gravity) * a.T_Flow)));
  const double cv = a.Valve_Factor;
  auto sine_term = [&](double x) { return cap::Sin(Div(59.638, c1) * Root(x)); };
  auto critical = [](float p1, float p2) { return Sgl(Div(p2, p1)) <= 0.5f; };
  if (a.Solve_For == "CG") {
    if (h == 0) {
      a.Valve_Factor = 0;
    } else if (critical(a.P1, a.P2)) {
      a.Valve_Factor = Sgl(Div(qs, static_cast<double>(h) * a.P1));
      a.Flow_Mode = Flow_Critical;
    } else {
      a.Valve_Factor = Sgl(Div(qs, h * static_cast<double>(a.P1) * sine_term(Div(a.P1 - static_cast<double>(a.P2), a.P1))));
    }
  } else if (a.Solve_For == "Q") {
    if (h == 0) {
      a.Flow = 0;
      return;
    }
    if (critical(a.P1, a.P2)) {
      qs = h * cv * a.P1;
      a.Flow_Mode = Flow_Critical;
    } else {
      qs = c1 == 0 ? 0 : h * cv * a.P1 * sine_term(Div(a.P1 - static_cast<double>(a.P2), a.P1));
    }
    a.Flow = cap::Finite(s * qs);
  } else if (a.Solve_For == "P1") {
    if (h == 0) {
      a.P1 = 0;
      return;
    }
    if (qs == 0) {
      a.P1 = a.P2;
      return;
    }
    a.P1 = Sgl(Div(qs, h * cv));
    if (critical(a.P1, a.P2)) {
      a.Flow_Mode = Flow_Critical;
    } else {
      const float p2 = a.P2;
      Search_Inlet_Pressure(a, Inlet_Row(a.P2, 100000, Tol_Pressure, 0, No_Crossing_Rule::Last_Or_Fail), qs, [&](float p) {
        if (critical(p, p2)) {
          a.Flow_Mode = Flow_Critical;
          return Search_Trial{Search_Trial::Flow, h * cv * p};
        }
        double x = Div(static_cast<double>(p) - p2, p);
        if (x <= 0) x = 0.000001;
        return Search_Trial{Search_Trial::Flow, h * cv * p * sine_term(x)};
      });
    }
    Min_Diff_P1(a.P1, a.P2, a.Min_Diff);
  } else if (a.Solve_For == "P2") {
    if (h == 0) {
      a.P2 = 0;
      return;
    }
    if (qs == 0) {
      a.P2 = a.P1;
      return;
    }
    const double qmax = h * cv * a.P1;
    if (qs > qmax) {
      if (qs - qmax > 0.5) {
        a.P2 = 0;
        a.Flow_Mode = Flow_Over_Critical_Max;
        return;
      }
      qs = qmax;
    }
    const double angle = cap::Model_Arc_Sin(Sgl(Div(qs, qmax)));
    if (angle == 0) {
      a.P2 = Sgl(0.5 * a.P1);
      a.Flow_Mode = Flow_Critical;
    } else {
      const double t = angle * c1 / 59.638;
      a.P2 = Sgl((1 - t * t) * a.P1);
      if (critical(a.P1, a.P2)) {
        a.P2 = Sgl(0.5 * a.P1);
        a.Flow_Mode = Flow_Critical;
      }
    }
    Min_Diff_P2(a.P1, a.P2, a.Min_Diff);
  }
}

// ---- Pietro Fiorentini and Donkin: the sine law with the angle factor in degrees ----------

namespace {

struct Sine_Law {
  float t_std;
  float p_std;
  double constant;
  bool ratio_test;     // critical when 2 P2 is not above P1 (else: drop ratio at least 0.5)
  bool p1_estimate;    // "P1" tries the critical closed form before searching
};

void Calc_Sine_Law(Reg_Model_Args& a, const Sine_Law& law, float param_1) {
  a.Flow_Mode = Flow_Subcritical;
  const float s = cap::Std_Factor(a.T_Base, a.P_Base, law.t_std, law.p_std);
  const double qs = Div(a.Flow, s);
  const double cv = a.Valve_Factor;
  const float k = Sgl(param_1 * 3.141592654 / 180);
  if (a.Solve_For != "CG" && a.Solve_For != "Q" && a.Solve_For != "P1" && a.Solve_For != "P2") return;
  if (a.Solve_For == "P1" && qs == 0) {
    a.P1 = a.P2;
    return;
  }
  const float r = Sgl(cap::Pow(static_cast<double>(a.Gravity) * a.T_Flow, -0.5));
  auto q_crit = [&](double p) { return law.constant * r * cv * p; };
  auto critical = [&](float p1, float p2) {
    return law.ratio_test ? !(Sgl(2.0 * p2) > p1) : Sgl(Div(static_cast<double>(p1) - p2, p1)) >= 0.5f;
  };
  auto flow_at = [&](float p1, float p2) {
    if (critical(p1, p2)) {
      a.Flow_Mode = Flow_Critical;
      return q_crit(p1);
    }
    double x = Div(static_cast<double>(p1) - p2, p1);
    if (x <= 0) x = 0.000001;
    return q_crit(p1) * cap::Sin(k * Root(x));
  };
  if (a.Solve_For == "CG") {
    if (critical(a.P1, a.P2)) {
      a.Valve_Factor = Sgl(Div(qs, r * law.constant * a.P1));
      a.Flow_Mode = Flow_Critical;
    } else {
      const double x = Div(static_cast<double>(a.P1) - a.P2, a.P1);
      a.Valve_Factor = Sgl(Div(qs, r * law.constant * a.P1 * cap::Sin(k * Root(x))));
    }
  } else if (a.Solve_For == "Q") {
    a.Flow = cap::Finite(s * flow_at(a.P1, a.P2));
  } else if (a.Solve_For == "P2") {
    const double qmax = q_crit(a.P1);
    if (qs > qmax) {
      a.P2 = 0;
      a.Flow_Mode = Flow_Over_Capacity;
      return;
    }
    const float sine = Sgl(Div(qs, qmax));
    // A flow of the whole capacity has the sine 1: the top of the curve, not beyond it.
    const double angle = sine >= 1 ? Half_Pi : cap::Model_Arc_Sin(sine);
    if (angle == 0 && qs > 0) {
      a.P2 = 0;
      a.Flow_Mode = Flow_Over_Capacity;
      return;
    }
    const double t = Div(angle, k);
    a.P2 = Sgl((1 - t * t) * a.P1);
    if (critical(a.P1, a.P2)) {
      a.P2 = Sgl(0.5 * a.P1);
      a.Flow_Mode = Flow_Critical;
    }
    Min_Diff_P2(a.P1, a.P2, a.Min_Diff);
  } else {
    bool search = true;
    if (law.p1_estimate) {
      a.P1 = Sgl(Div(qs, r * cv * law.constant));
      if (critical(a.P1, a.P2)) {
        a.Flow_Mode = Flow_Critical;
        search = false;
      }
    }
    if (search) {
      const float p2 = a.P2;
      Search_Inlet_Pressure(a, Inlet_Row(a.P2, Sgl(100.0 * a.P2), 0.00001f, 100), qs, [&](float p) {
        return Search_Trial{Search_Trial::Flow, flow_at(p, p2)};
      });
    }
    Min_Diff_P1(a.P1, a.P2, a.Min_Diff);
  }
}

}  // namespace

void Calc_Reg_Pietro(Reg_Model_Args& a) {
  Calc_Sine_Law(a, {519, 14.692f, 22.786, true, true}, Record_Param_1(a.Device_Index, a.Kind));
}

void Calc_Reg_Donkin(Reg_Model_Args& a) {
  // Any kind but the controlling regulator reads the failed wide-open set.
  const int kind = a.Kind == Device_Regulator ? Device_Regulator : Device_Failed_Open;
  Calc_Sine_Law(a, {518.67f, 14.696f, 22.772, false, false}, Record_Param_1(a.Device_Index, kind));
}

// ---- Universal ---------------------------------------------------------------------------

void Calc_Reg_Universal(Reg_Model_Args& a) {
  a.Flow_Mode = Flow_Subcritical;
  const double k = a.K_Ratio;
  const double w = cap::Pow(Div(2, k + 1), Div(2, k - 1));
  const float kk = Sgl(Root(k / (k + 1) * w) / 0.4839);
  if (kk == 0) return;
  const float h = Sgl(Root(Div(520, static_cast<double>(a.T_Flow) * a.Gravity)));
  if (h == 0) return;
  const float c1 = Record_Param_1(a.Device_Index, a.Kind);
  const float s = cap::Std_Factor(a.T_Base, a.P_Base, 520, 14.7f);
  const double qs = Div(a.Flow, s);
  const float area = Sgl(static_cast<double>(kk) * c1 * a.Valve_Factor);
  const float half_pi = static_cast<float>(3.141592654 / 2);
  const double angle_factor = Div(59.64, static_cast<double>(kk) * c1);
  auto sine_of = [&](float p1, float p2) {
    const float angle = Sgl(angle_factor * Root(Div(static_cast<double>(p1) - p2, p1)));
    if (angle >= half_pi) {
      a.Flow_Mode = Flow_Critical;
      return 1.0;
    }
    return std::sin(static_cast<double>(angle));
  };
  if (a.Solve_For == "CG") {
    const double sn = sine_of(a.P1, a.P2);
    a.Valve_Factor = Sgl(Div(qs, static_cast<double>(c1) * h * kk * a.P1 * sn));
  } else if (a.Solve_For == "Q") {
    a.Flow = cap::Finite(s * static_cast<double>(area) * h * a.P1 * sine_of(a.P1, a.P2));
  } else if (a.Solve_For == "P1") {
    if (qs == 0) {
      a.P1 = a.P2;
      return;
    }
    a.P1 = Sgl(Div(qs, static_cast<double>(area) * h));
    if (Sgl(Div(a.P2, a.P1)) < 0.5f) {
      a.Flow_Mode = Flow_Critical;
    } else {
      const float p2 = a.P2;
      Search_Inlet_Pressure(a, Inlet_Row(a.P2, Sgl(3.0 * a.P2), 0.00001f, 100), qs, [&](float p) {
        if (Sgl(Div(p2, p)) < 0.5f) {
          a.Flow_Mode = Flow_Critical;
          return Search_Trial{Search_Trial::Flow, static_cast<double>(area) * h * p};
        }
        double x = Div(static_cast<double>(p) - p2, p);
        if (x <= 0) x = 0.000001;
        return Search_Trial{Search_Trial::Flow, static_cast<double>(area) * h * p * cap::Sin(angle_factor * Root(x))};
      });
    }
    Min_Diff_P1(a.P1, a.P2, a.Min_Diff);
  } else if (a.Solve_For == "P2") {
    const double qmax = static_cast<double>(area) * h * a.P1;
    if (qmax + 1 < qs) {
      a.P2 = 0;
      a.Flow_Mode = Flow_Over_Capacity;
      return;
    }
    const float b = Sgl(Div(qs, qmax));
    double angle = 0;
    if (b >= 1) {
      angle = half_pi;
      a.Flow_Mode = Flow_Critical;
    } else {
      angle = Arc_Sin(b);
    }
    const double t = static_cast<double>(kk) * c1 * angle / 59.64;
    a.P2 = Sgl((1 - t * t) * a.P1);
    Min_Diff_P2(a.P1, a.P2, a.Min_Diff);
  }
}

// ---- Mokveld -----------------------------------------------------------------------------

void Calc_Reg_Mokveld(Reg_Model_Args& a) {
  a.Flow_Mode = Flow_Not_Calculated;
  a.Z_Flow = 1;
  const float cf = Record_Param_1(a.Device_Index, a.Kind);
  const float s = cap::Std_Factor(a.T_Base, a.P_Base, 518.67f, 14.69f);
  const double qs = Div(a.Flow, s);
  const double cv = a.Valve_Factor;
  if (a.Solve_For != "CG" && a.Solve_For != "Q" && a.Solve_For != "P1" && a.Solve_For != "P2") return;
  const float f = Sgl(Div(832.9 * cf, Root(static_cast<double>(a.T_Flow) * a.Gravity * a.Z_Flow)));
  // The expansion term for a drop d at inlet pressure r; y is held at 1.5 in critical flow.
  auto expansion = [&](double d, double r) {
    float y = Sgl(Div(1.63, cf) * Root(Div(d, r)));
    if (y > 1.5f) y = 1.5f;
    return static_cast<double>(y) - 0.148 * static_cast<double>(y) * y * y;
  };
  if (a.Solve_For == "CG") {
    const double y = expansion(static_cast<double>(a.P1) - a.P2, a.P1);
    a.Valve_Factor = Sgl(Div(qs, static_cast<double>(f) * a.P1 * y));
  } else if (a.Solve_For == "Q") {
    const double y = expansion(static_cast<double>(a.P1) - a.P2, a.P1);
    a.Flow = cap::Finite(s * y * f * a.P1 * cv);
  } else if (a.Solve_For == "P1") {
    const float p2 = a.P2;
    Search_Inlet_Pressure(a, Inlet_Row(a.P2, Sgl(1000.0 * a.P2), 0.00001f, 100), qs, [&](float p) {
      const double y = expansion(std::max(static_cast<double>(p) - p2, 0.0), p);
      return Search_Trial{Search_Trial::Flow, y * f * p * cv};
    });
    Min_Diff_P1(a.P1, a.P2, a.Min_Diff);
  } else {
    Search_Row row;
    row.lo = 0;
    row.hi = a.P1;
    row.downward = true;
    row.start_end_step = 0.00001f;
    row.pass_limit = 100;
    const float p1 = a.P1;
    const Search_Result r = Bracket_Search(row, qs, [&](float p) {
      const double y = expansion(std::max(static_cast<double>(p1) - p, 0.0), p1);
      return Search_Trial{Search_Trial::Flow, y * f * p1 * cv};
    });
    if (r.end == Search_End::Step_End) {
      // The step fell below its end: the last trial point stands as it is.
      if (r.sampled) a.P2 = r.p;
      return;
    }
    if (r.end == Search_End::Failed) {
      a.Flow_Mode = Flow_Over_Capacity;
      a.P2 = a.P1;
    } else {
      a.P2 = r.p;
    }
    Min_Diff_P2(a.P1, a.P2, a.Min_Diff);
  }
}

}  // namespace kx
