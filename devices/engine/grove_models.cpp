// The Grove 900 / Grove 83 and Grove 80 regulator models: Q = 1359 Cv A Y sqrt(dP P1 / (G T Z))
// with an opening factor A, their own expansion factor and compressibility, at 14.7 psia and
// 520 degrees Rankine.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "common/ascii_case.h"
#include "common/globals.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/reg_models.h"

namespace kx {

using cap::Div;
using cap::Root;
using cap::Sgl;

float Grove_A_Factor = 0;
float Grove_Z_Factor = 0;
float Grove_Y_Factor = 0;

namespace {

struct Size_Text {
  std::string_view text;
  int index;
};
// Sought in this order; the first text found in the code gives the size index.
constexpr std::array<Size_Text, 28> Grove_Size_Texts{{
    {"2RVLD", 1}, {"2R600", 2}, {"2R300", 3}, {"2R150", 4}, {"2NVLD", 5}, {"2N300", 7},
    {"2N150", 8}, {"2N600", 6}, {"3RVLD", 9}, {"3R600", 10}, {"3R300", 11}, {"3R150", 12},
    {"3NVLD", 13}, {"3N300", 15}, {"3N150", 16}, {"3N600", 14}, {"4RVLD", 17}, {"4R600", 18},
    {"4R300", 19}, {"4R150", 20}, {"4NVLD", 21}, {"4N300", 23}, {"4N150", 24}, {"4N600", 22},
    {"6NVLD", 28}, {"6N150", 29}, {"6N300", 30}, {"6N600", 31},
}};

// Curve kinds of the A factor: P polynomial in d; V35/V25/V20 A = 1 - B(u) with u = 35 - d
// (25 - d, 20 - d); L straight line; R rational.
enum class Curve { None, P, V35, V25, V20, L, R };
struct Grove_Curve {
  float lo;
  float hi;
  Curve kind;
  double c[5];
};
// By size index 0 to 31; indices 0 and 25 to 27 have no curve.
constexpr std::array<Grove_Curve, 32> Grove_Curves{{
    {0, 0, Curve::None, {}},
    {1.5f, 10.9f, Curve::P, {0.029, -0.041, 0.018, -0.0005254, 0}},
    {10, 73, Curve::P, {-0.003419, 0.0006329, -0.00004694, 0.000003121, 0}},
    {1.5f, 37, Curve::P, {-0.001451, -0.0003685, 0.0007434, -0.00000006888, 0}},
    {1.5f, 18.3f, Curve::P, {-0.001845, -0.002277, 0.002135, 0.00005229, 0}},
    {2.8f, 11.1f, Curve::V35, {-21.890367, 2.426645, -0.091778, 0.001194944, 0}},
    {0, 43.2f, Curve::L, {0.00068860672, 0.023122631, 0, 0, 0}},
    {9.2f, 30.1f, Curve::V35, {-0.156476, 0.035076, -0.000733348, 0.00004278791, 0}},
    {5, 23.3f, Curve::V35, {-0.710726, 0.102384, -0.004849003, 0.0001112645, 0}},
    {1, 14.2f, Curve::P, {-0.005933, 0.011, 0.004173, 0, 0}},
    {1, 51.5f, Curve::P, {0.0007204, -0.0003276, 0.00004523, 0.00000657, 0}},
    {1, 32, Curve::P, {-0.004081, 0.004407, -0.0005709, 0.00001863, 0.0000008023}},
    {1, 18.3f, Curve::P, {-0.012, 0.015, -0.003429, 0.0003047, 0}},
    {1.8f, 4.8f, Curve::V25, {-189.301613, 26.529668, -1.249777, 0.019819, 0}},
    {0, 26.4f, Curve::L, {-0.0000181886, 0.037795181, 0, 0, 0}},
    {7.5f, 20.1f, Curve::V25, {-0.399855, 0.106489, -0.006280337, 0.0002758911, 0}},
    {3.7f, 11.8f, Curve::V25, {-2.935877, 0.496757, -0.030659, 0.0007509249, 0}},
    {1, 10, Curve::P, {-0.00554, 0.007371, -0.0026, 0.001192, 0}},
    {1, 45.5f, Curve::P, {0.001489, -0.001092, 0.0001479, 0.000007884, 0}},
    {1, 30.8f, Curve::P, {-0.004407, 0.005081, -0.0007214, 0.00003515, 0.0000005647}},
    {1, 20.2f, Curve::P, {0.003658, -0.005065, 0.002253, 0.00002201, 0}},
    {1.9f, 6.4f, Curve::V20, {-12.337256, 2.419815, -0.165933, 0.004028033, 0}},
    {0, 27.1f, Curve::L, {0.0006301513, 0.036754199, 0, 0, 0}},
    {5.7f, 19.6f, Curve::V20, {-0.018826, 0.048283, -0.0009055772, 0.0001742629, 0}},
    {3.1f, 11.4f, Curve::V20, {-1.324063, 0.286573, -0.02233, 0.0007987702, 0}},
    {0, 0, Curve::None, {}},
    {0, 0, Curve::None, {}},
    {0, 0, Curve::None, {}},
    {0, 19, Curve::R, {0.00132358, 0.32928422, 0.30411772, -0.0014341735, 0}},
    {2, 43.1f, Curve::R, {-0.2962091, 0.15030253, 0.14541105, -0.00058143074, 0}},
    {4.5f, 44.1f, Curve::R, {-0.45692368, 0.1016324, 0.092079806, -0.00053073223, 0}},
    {3.9f, 46.1f, Curve::L, {-0.092781677, 0.023718876, 0, 0, 0}},
}};

// The pressure searches of both Grove models. The inlet search runs up to 10000 psia and,
// when no pass ever crosses the flow, keeps the critical estimate; the outlet search runs from
// lo up to P1. flow(p_in, p_out, dp) is the model's flow at a drop dp.
using Grove_Flow = std::function<double(float, float, float)>;

void Grove_Inlet_Search(Reg_Model_Args& a, float xc, double qs, const Grove_Flow& flow) {
  if (Sgl(Div(static_cast<double>(a.P1) - a.P2, a.P1)) >= xc) {
    a.Flow_Mode = Flow_Critical;
    return;
  }
  Search_Row row;
  row.lo = a.P2;
  row.hi = 10000;
  row.sample_end_step = Tol_Pressure;
  row.pass_limit = 100;
  row.rule = No_Crossing_Rule::Last_Or_Stop;
  const float p2 = a.P2;
  Search_Inlet_Pressure(a, row, qs, [&](float p) {
    const float dp = Sgl(static_cast<double>(p) - p2);
    if (dp <= 0) return Search_Trial{Search_Trial::Skip, 0};
    return Search_Trial{Search_Trial::Flow, flow(p, p2, dp)};
  });
}

Search_Result Grove_Outlet_Search(const Reg_Model_Args& a, float lo, No_Crossing_Rule rule, double qs,
                                  const Grove_Flow& flow) {
  Search_Row row;
  row.lo = lo;
  row.hi = a.P1;
  row.cross_above = false;
  row.sample_end_step = Tol_Pressure;
  row.pass_limit = 100;
  row.rule = rule;
  const float p1 = a.P1;
  return Bracket_Search(row, qs, [&](float p) {
    const float dp = Sgl(static_cast<double>(p1) - p);
    if (dp <= 0) return Search_Trial{Search_Trial::Skip, 0};
    return Search_Trial{Search_Trial::Flow, flow(p1, p, dp)};
  });
}

double Cubic(const double* c, double u) { return c[0] + u * (c[1] + u * (c[2] + u * c[3])); }

// Compressibility of the Grove equations at pressure p (psia) for gas of gravity 0.5 to 0.7.
double Grove_Z_Poly(double p) { return 1 - 0.0002229 * p + 0.00000006816 * p * p - 0.00000000001227 * p * p * p; }

}  // namespace

int Get_Grove_Size_Index(const std::string& code) {
  std::string text = Upper_Case(code);
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  for (const auto& s : Grove_Size_Texts)
    if (text.find(s.text) != std::string::npos) return s.index;
  return 0;
}

float Get_Grove_Coef(int index, float dp) {
  if (index < 1 || index >= static_cast<int>(Grove_Curves.size())) return 1;
  const Grove_Curve& g = Grove_Curves[index];
  if (g.kind == Curve::None) return 1;
  if (g.lo == 0 ? dp <= 0 : dp < g.lo) return 0;
  if (dp > g.hi) return 1;
  const double d = dp;
  double a = 0;
  switch (g.kind) {
    case Curve::P:
      a = Cubic(g.c, d) + g.c[4] * d * d * d * d;
      break;
    case Curve::V35:
    case Curve::V25:
    case Curve::V20: {
      const double top = g.kind == Curve::V35 ? 35 : g.kind == Curve::V25 ? 25 : 20;
      const double b = Cubic(g.c, top - d);
      a = 1 - std::max(b, 0.0);
      break;
    }
    case Curve::L:
      a = g.c[0] + g.c[1] * d;
      break;
    case Curve::R:
      a = Div(g.c[0] + g.c[1] * d, 1 + g.c[2] * d + g.c[3] * d * d);
      break;
    case Curve::None:
      break;
  }
  const float single = Sgl(a);
  return single < 0 ? 0.0f : single;
}

float Get_Grove_Y_Factor(int index, float dp, float p1, float xt, float fk, float /*gravity*/) {
  const float x = Sgl(Div(dp, p1));
  const double limit = static_cast<double>(xt) * fk;
  if (index >= 1 && index <= 31) {
    if (limit <= x) return 0.667f;
    return Sgl(1 - Div(x, 3 * limit));
  }
  if (x < 0.02f) return 1;
  if (0.975 * limit < x) return 0.667f;
  return Sgl(1 - Div(0.342 * dp, static_cast<double>(p1) * limit));
}

float Get_Grove_Z_Factor(float p1, float p2, float gravity) {
  if (gravity < 0.5f || gravity > 0.7f) return 1;
  const double half = p1 / 2.0;
  return Sgl(Grove_Z_Poly(half > p2 ? half : p2));
}

float Get_Grove80_A_Factor(float dp_open, float dp) {
  if (Sgl(0.8 * dp_open) >= dp) return 0.001f;
  if (2.0 * dp_open > dp) return Sgl(Div(dp - 0.8 * dp_open, 1.2 * dp_open));
  return 1;
}

float Get_Grove80_Y_Factor(float dp, float p1, float xt, float fk) {
  const float x = Sgl(Div(dp, p1));
  const double limit = static_cast<double>(xt) * fk;
  if (x < 0.02f) return 1;
  if (limit < x) return 0.667f;
  return Sgl(1 - Div(0.333 * dp, p1 * limit));
}

float Get_Grove80_Z_Factor(float p1, float p2, float xt, float gravity) {
  if (gravity < 0.5f || gravity > 0.7f) return 1;
  const double lowered = (1 - static_cast<double>(xt)) * p1;
  const float z = Sgl(Grove_Z_Poly(lowered > p2 ? lowered : p2));
  return z <= 0 ? 1.0f : z;
}

float Get_Grove80_Crit_Coef(float xt) {
  const double x = xt;
  return Sgl(9.253 + 49.171 * x - 27.268 * x * x + 8.586 * x * x * x);
}

// ---- Grove 900 and Grove 83 --------------------------------------------------------------

void Calc_Reg_Grove900(Reg_Model_Args& a) {
  const int index = Get_Grove_Size_Index(a.Device_Code);
  a.Flow_Mode = Flow_Subcritical;
  a.Z_Flow = 1;
  const float xt = a.Param_1;
  const float fk = Sgl(a.K_Ratio / 1.925);
  const float xc = Sgl(static_cast<double>(fk) * xt);
  const double tg = static_cast<double>(a.T_Flow) * a.Gravity;
  const float s = cap::Std_Factor(a.T_Base, a.P_Base, 520, 14.7f);
  double qs = Div(a.Flow, s);
  const double cv = a.Valve_Factor;
  float last_a = 0;
  float last_y = 0;
  // The flow at a drop dp from inlet pressure p_in, with the size's A factor (0 read as 0.001).
  auto trial_flow = [&](float p_in, float p_out, float dp) {
    float coef = Get_Grove_Coef(index, dp);
    if (coef == 0) coef = 0.001f;
    a.Z_Flow = Get_Grove_Z_Factor(p_in, p_out, a.Gravity);
    const float y = Get_Grove_Y_Factor(index, dp, p_in, xt, fk, a.Gravity);
    last_a = coef;
    last_y = y;
    return 1359 * cv * coef * y * Root(Div(static_cast<double>(dp) * p_in, a.Z_Flow * tg));
  };
  if (a.Solve_For == "CG" || a.Solve_For == "Q") {
    float dp = Sgl(static_cast<double>(a.P1) - a.P2);
    last_a = Get_Grove_Coef(index, dp);
    a.Z_Flow = Get_Grove_Z_Factor(a.P1, a.P2, a.Gravity);
    last_y = Get_Grove_Y_Factor(index, dp, a.P1, xt, fk, a.Gravity);
    const float x = Sgl(Div(dp, a.P1));
    const double zt = Root(a.Z_Flow * tg);
    if (a.Solve_For == "CG") {
      if (x < xc) {
        a.Valve_Factor = Sgl(Div(qs * zt, 1359.0 * last_a * last_y * Root(static_cast<double>(dp) * a.P1)));
      } else {
        a.Valve_Factor = Sgl(Div(qs * zt, 1359.0 * last_a * last_y * a.P1 * Root(xc)));
        a.Flow_Mode = Flow_Critical;
      }
    } else {
      if (x >= xc) {
        dp = Sgl(static_cast<double>(xc) * a.P1);
        a.Flow_Mode = Flow_Critical;
      }
      qs = 1359 * cv * last_a * last_y * Root(Div(static_cast<double>(dp) * a.P1, a.Z_Flow * tg));
      a.Flow = cap::Finite(qs * s);
    }
  } else if (a.Solve_For == "P1") {
    if (qs == 0) {
      a.P1 = a.P2;
      return;
    }
    double zg = 1;
    last_y = 0.667f;
    for (int round = 0; round < 20; ++round) {
      a.P1 = Sgl(Div(qs * Root(tg * zg), 1359.0 * last_y * cv * Root(xc)));
      a.Z_Flow = Get_Grove_Z_Factor(a.P1, a.P2, a.Gravity);
      const float dp = Sgl(static_cast<double>(a.P1) - a.P2);
      last_y = dp >= 0 ? Get_Grove_Y_Factor(index, dp, a.P1, xt, fk, a.Gravity) : 1.0f;
      if (std::fabs(a.Z_Flow - zg) < Tol_Tiny) break;
      zg = a.Z_Flow;
    }
    Grove_Inlet_Search(a, xc, qs, trial_flow);
    cap::Min_Diff_P1(a.P1, a.P2, a.Min_Diff);
  } else if (a.Solve_For == "P2") {
    if (qs == 0) {
      a.P2 = a.P1;
      return;
    }
    a.P2 = Sgl((1 - static_cast<double>(xc)) * a.P1);
    const float dpc = Sgl(static_cast<double>(xc) * a.P1);
    a.Z_Flow = Get_Grove_Z_Factor(a.P1, a.P2, a.Gravity);
    last_y = Get_Grove_Y_Factor(index, dpc, a.P1, xt, fk, a.Gravity);
    const double qk = 1359 * last_y * cv * Root(Div(static_cast<double>(dpc) * a.P1, a.Z_Flow * tg));
    if (qs > qk) {
      a.P2 = 0;
      a.Flow_Mode = Flow_Over_Capacity;
      return;
    }
    bool failed = false;
    if (qk - 1 >= qs) {
      const Search_Result r = Grove_Outlet_Search(a, Sgl(static_cast<double>(a.P1) - dpc), No_Crossing_Rule::Last,
                                                  qs, trial_flow);
      if (r.end == Search_End::Converged) {
        a.P2 = r.p;
      } else {
        failed = true;
        a.Flow_Mode = Flow_Over_Capacity;
        a.P2 = a.P1;
      }
    } else {
      a.Flow_Mode = Flow_Critical;
    }
    cap::Min_Diff_P2(a.P1, a.P2, a.Min_Diff);
    if (failed) a.P2 = 0;
  }
  Grove_A_Factor = last_a;
  Grove_Z_Factor = a.Z_Flow;
  Grove_Y_Factor = last_y;
}

// ---- Grove 80 ----------------------------------------------------------------------------

void Calc_Reg_Grove80(Reg_Model_Args& a) {
  a.Flow_Mode = Flow_Subcritical;
  const float xt = a.Param_1;
  const float dp_open = a.Param_2;
  const float fk = Sgl(a.K_Ratio / 1.4);
  const float xc = Sgl(static_cast<double>(fk) * xt);
  const float cc = Get_Grove80_Crit_Coef(xt);
  const double tg = static_cast<double>(a.T_Flow) * a.Gravity;
  const float s = cap::Std_Factor(a.T_Base, a.P_Base, 520, 14.7f);
  double qs = Div(a.Flow, s);
  const double cv = a.Valve_Factor;
  auto sub_flow = [&](float p_in, float p_out, float dp) {
    const float coef = Get_Grove80_A_Factor(dp_open, dp);
    a.Z_Flow = Get_Grove80_Z_Factor(p_in, p_out, xt, a.Gravity);
    const float y = Get_Grove80_Y_Factor(dp, p_in, xt, fk);
    return 1359 * coef * cv * y * Root(Div(static_cast<double>(dp) * p_in, tg * a.Z_Flow));
  };
  if (a.Solve_For == "CG") {
    const float dp = Sgl(static_cast<double>(a.P1) - a.P2);
    a.Z_Flow = Get_Grove80_Z_Factor(a.P1, a.P2, xt, a.Gravity);
    const float x = Sgl(Div(dp, a.P1));
    double c0 = 0;
    if (x < xc) {
      const float y = Get_Grove80_Y_Factor(dp, a.P1, xt, fk);
      c0 = Div(qs * Root(tg * a.Z_Flow), 1359.0 * y * Root(static_cast<double>(dp) * a.P1));
    } else {
      c0 = Div(qs * Root(tg * a.Z_Flow), 22.8 * cc * a.P1 * Root(fk));
      a.Flow_Mode = Flow_Critical;
    }
    if (Sgl(0.8 * dp_open) >= dp) {
      a.Valve_Factor = 0;
      a.Flow_Mode = Flow_Over_Capacity;
    } else if (2.0 * dp_open > dp) {
      a.Valve_Factor = Sgl(Div(c0 * 1.2 * dp_open, dp - 0.8 * dp_open));
    } else {
      a.Valve_Factor = Sgl(c0);
    }
  } else if (a.Solve_For == "Q") {
    const float dp = Sgl(static_cast<double>(a.P1) - a.P2);
    const float x = Sgl(Div(dp, a.P1));
    if (x < xc) {
      qs = sub_flow(a.P1, a.P2, dp);
    } else {
      const float coef = Get_Grove80_A_Factor(dp_open, dp);
      a.Z_Flow = Get_Grove80_Z_Factor(a.P1, a.P2, xt, a.Gravity);
      qs = 22.8 * cc * coef * cv * a.P1 * Root(Div(fk, tg * a.Z_Flow));
      a.Flow_Mode = Flow_Critical;
    }
    a.Flow = cap::Finite(qs * s);
  } else if (a.Solve_For == "P1") {
    if (qs == 0) {
      a.P1 = a.P2;
    } else {
      double zg = 1;
      for (int round = 0; round < 20; ++round) {
        a.P1 = Sgl(Div(qs * Root(tg * zg), 22.8 * cc * cv * Root(fk)));
        a.Z_Flow = Get_Grove80_Z_Factor(a.P1, a.P2, xt, a.Gravity);
        if (Sgl(std::fabs(zg - a.Z_Flow)) < 0.000001f) break;
        zg = a.Z_Flow;
      }
      if (a.P1 <= 0) {
        a.P1 = a.P2;
      } else {
        Grove_Inlet_Search(a, xc, qs, sub_flow);
      }
    }
    cap::Min_Diff_P1(a.P1, a.P2, a.Min_Diff);
  } else if (a.Solve_For == "P2") {
    if (qs == 0) {
      a.P2 = a.P1;
    } else {
      a.P2 = Sgl((1 - static_cast<double>(xc)) * a.P1);
      a.Z_Flow = Get_Grove80_Z_Factor(a.P1, a.P2, xt, a.Gravity);
      const double qk = 22.8 * cc * cv * a.P1 * Root(Div(fk, tg * a.Z_Flow));
      if (qs > qk) {
        a.P2 = 0;
        a.Flow_Mode = Flow_Over_Capacity;
        return;
      }
      if (qk - 1 >= qs) {
        // A pass that never falls below the flow leaves it between its last sample and P1:
        // the search goes on there, as the Grove 900 search does, and a search that ends
        // without it has no outlet pressure.
        const Search_Result r = Grove_Outlet_Search(a, 0, No_Crossing_Rule::Last, qs, sub_flow);
        if (r.end == Search_End::Converged) {
          a.P2 = r.p;
        } else {
          a.Flow_Mode = Flow_Over_Capacity;
          a.P2 = a.P1;
        }
      } else {
        a.Flow_Mode = Flow_Critical;
      }
    }
    cap::Min_Diff_P2(a.P1, a.P2, a.Min_Diff);
  }
}

}  // namespace kx
