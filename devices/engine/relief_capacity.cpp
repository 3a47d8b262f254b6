#include "devices/engine/relief_capacity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/engineering.h"
#include "common/globals.h"
#include "devices/engine/capacity_search.h"
#include "devices/engine/device_kinds.h"
#include "devices/engine/reg_capacity.h"
#include "tables/engine/prop_tables.h"

namespace kx {

using cap::Div;
using cap::Pow;
using cap::Root;
using cap::Sgl;

namespace {

// A function of the gas's ratio of specific heats alone, kept for the last ratio asked: a
// station's stepped searches ask it of one gas thousands of times. A ratio it has no answer
// for is never kept, so that it is refused each time.
template <class Of_K>
float Kept_For_Ratio(float k, std::uint32_t& kept_bits, float& kept, bool& has, Of_K of_k) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &k, sizeof bits);
  if (has && bits == kept_bits) return kept;
  const float value = of_k(static_cast<double>(k));
  kept_bits = bits;
  kept = value;
  has = true;
  return value;
}

}  // namespace

float Relief_Gas_Coef(float k) {
  thread_local std::uint32_t bits = 0;
  thread_local float kept = 0;
  thread_local bool has = false;
  return Kept_For_Ratio(k, bits, kept, has,
                        [](double kd) { return Sgl(520 * Root(kd * Pow(Div(2, kd + 1), Div(kd + 1, kd - 1)))); });
}

float Relief_Critical_Ratio(float k) {
  thread_local std::uint32_t bits = 0;
  thread_local float kept = 0;
  thread_local bool has = false;
  return Kept_For_Ratio(k, bits, kept, has, [](double kd) { return Sgl(Pow(Div(2, kd + 1), Div(kd, kd - 1))); });
}

namespace {

constexpr float Ratio_Below_One = 0.99999988f;

struct Relief_Standard {
  double nc;  // critical-flow constant
  double ns;  // sub-critical constant
  bool asme;  // K from the record (0.975 when 0), and the ASME "Q" zero test
};

// The ASME and API 520 gas equations: critical flow A Nc C K Kb P1 / sqrt(T Z G); sub-critical
// A Ns F2(P2/P1) K sqrt((P1^2 - P1 P2) / (T Z G)).
void Relief_Equation(const Relief_Standard& std_, std::string_view key, int index, float& vf, double& flow,
                     float& p1, float& p2, float t_flow, float gravity, float k_ratio, float z_flow, int& mode) {
  mode = Flow_Subcritical;
  const Relief_Record& row = Relief_Table()[index];
  const float k_dis = std_.asme ? (row.valve_factor == 0 ? 0.975f : row.valve_factor) : 0.975f;
  const float kb = row.p1 == 0 ? 1.0f : row.p1;
  const double k = k_ratio;
  const float t = Sgl(static_cast<double>(t_flow) * z_flow * gravity);
  const float c = Relief_Gas_Coef(k_ratio);
  const float rc = Relief_Critical_Ratio(k_ratio);
  auto f2 = [&](double r) {
    return Sgl(Root(Div(k, k - 1) * Pow(r, 2 / k) * Div(1 - Pow(r, (k - 1) / k), 1 - r)));
  };
  auto critical_flow = [&](double a, double p) { return a * std_.nc * c * k_dis * kb * Div(p, Root(t)); };
  const bool critical = Sgl(static_cast<double>(rc) * p1) >= p2;
  if (key == "CG") {
    if (critical) {
      vf = Sgl(Div(Root(t) * flow, static_cast<double>(kb) * c * std_.nc * k_dis * p1));
      mode = Flow_Critical;
    } else {
      vf = Sgl(Root(Div(t, static_cast<double>(p1) * p1 - static_cast<double>(p1) * p2)) *
               Div(flow, f2(Div(p2, p1)) * std_.ns * k_dis));
    }
  } else if (key == "Q") {
    if (critical) {
      flow = cap::Finite(critical_flow(vf, p1));
      mode = Flow_Critical;
    } else if (std_.asme ? Sgl(Div(p2, p1)) == 1 : p2 == p1) {
      flow = 0;
    } else {
      flow = cap::Finite(vf * std_.ns * f2(Div(p2, p1)) * k_dis *
                         Root(Div(static_cast<double>(p1) * p1 - static_cast<double>(p1) * p2, t)));
    }
  } else if (key == "P1") {
    if (flow == 0) {
      p1 = p2;
      return;
    }
    float g = Sgl(1.5 * p2);
    int i = 0;
    for (;;) {
      float r = Sgl(Div(p2, g));
      if (r == 1) r = Ratio_Below_One;
      const double w = Div(flow, vf * std_.ns * f2(r) * k_dis);
      const double s = t * w * w + static_cast<double>(p1) * p2;
      if (s > 0) p1 = Sgl(std::sqrt(s));
      if (Sgl(std::fabs(static_cast<double>(p1) - g)) > Tol_Pressure && i < Max_Iterations) {
        g = p1;
        ++i;
        continue;
      }
      break;
    }
    if (p1 - p2 < 0) {
      p1 = p2;
      return;
    }
    if (i < Max_Iterations && Sgl(static_cast<double>(rc) * p1) < p2) return;
    p1 = Sgl(Div(Root(t) * flow, static_cast<double>(c) * std_.nc * k_dis * kb * vf));
    mode = Flow_Critical;
  } else if (key == "P2") {
    if (flow == 0) {
      p2 = p1;
      return;
    }
    // The capacity is the larger of the critical flow and the sub-critical flow at the critical
    // ratio: with a back-pressure factor below 1 the critical flow is the smaller, and an
    // outlet pressure above the critical one still passes the flows between them.
    const double sub_at_critical =
        vf * std_.ns * f2(rc) * k_dis * Root(Div(static_cast<double>(p1) * p1 * (1 - static_cast<double>(rc)), t));
    if (Sgl(flow) > Sgl(std::max(critical_flow(vf, p1), sub_at_critical))) {
      p2 = 0;
      mode = Flow_Over_Capacity;
      return;
    }
    float g = Sgl(static_cast<double>(rc) * p1);
    int i = 0;
    bool sub = false;
    for (;;) {
      float r = Sgl(Div(g, p1));
      if (r == 1) r = Ratio_Below_One;
      const double w = Div(flow, vf * std_.ns * f2(r) * k_dis);
      p2 = Sgl(p1 - Div(t * w * w, p1));
      if (p2 < 0) break;
      if (Sgl(std::fabs(static_cast<double>(p2) - g)) > Tol_Pressure && i < Max_Iterations) {
        if (p2 == p1) p2 = Sgl(p1 * 0.9999999);
        g = p2;
        ++i;
        continue;
      }
      sub = i < Max_Iterations && Sgl(static_cast<double>(rc) * p1) < p2;
      break;
    }
    if (!sub) {
      p2 = Sgl(static_cast<double>(rc) * p1);
      mode = Flow_Critical;
    }
  }
}

// Holds a relief standard's answer to its own flow (Hold_To_Flow): a solved flow is a number not
// below 0; a valve factor, inlet or outlet pressure that no value gives the flow back with is
// refused with Flow_Over_Capacity and 0.
void Hold_Relief(std::string_view key, double q, float& vf, float& p1, float& p2, int& mode, const Device_Flow& flow) {
  if (key == "Q") {
    if (!(q >= 0)) throw Engineering_Fault("no flow");
    return;
  }
  if (!(q > 0)) return;
  const bool answered = mode != Flow_Over_Capacity;
  if (Hold_To_Flow(key, q, flow, answered, vf, p1, p2, mode)) return;
  if (key == "CG" && !answered) return;
  (key == "CG" ? vf : key == "P1" ? p1 : p2) = 0;
  mode = Flow_Over_Capacity;
}

}  // namespace

void Calc_RV_ASME(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow, float& P1,
                  float& P2, float T_Flow, float Gravity, float K_Ratio, float Z_Flow, float /*P_Base*/,
                  float /*T_Base*/, int& Flow_Mode) {
  Relief_Equation({70.44, 51789, true}, Solve_For, Device_Index, Valve_Factor, Flow, P1, P2, T_Flow, Gravity,
                  K_Ratio, Z_Flow, Flow_Mode);
}

void Calc_RV_API520(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow, float& P1,
                    float& P2, float T_Flow, float Gravity, float K_Ratio, float Z_Flow, float /*P_Base*/,
                    float /*T_Base*/, int& Flow_Mode) {
  Relief_Equation({70.5, 51817.8, false}, Solve_For, Device_Index, Valve_Factor, Flow, P1, P2, T_Flow, Gravity,
                  K_Ratio, Z_Flow, Flow_Mode);
}

void Calc_RV_AG90(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow, float& P1,
                  float& P2, float T_Flow, float P_Base, float T_Base, float Gravity, float K_Ratio,
                  float Z_Flow, int& Flow_Mode) {
  // The flow is critical from a fixed differential of 15 psi, not from a pressure ratio.
  constexpr float Critical_Drop = 15;
  Flow_Mode = Flow_Subcritical;
  const Relief_Record& row = Relief_Table()[Device_Index];
  const double k_dis = row.valve_factor;
  const double k = K_Ratio;
  const double fb = static_cast<double>(T_Base) / 520 * Div(14.7, P_Base);
  const float g = Sgl(Div(fb, Root(28.96256 * Gravity * T_Flow * Z_Flow)));
  const float c = Relief_Gas_Coef(K_Ratio);
  const double vf = Valve_Factor;
  auto qc = [&](double a, double p1) { return a * 379.2 * c * k_dis * g * p1; };
  // The expansion term of the sub-critical equation; negative where the pressures admit none.
  auto expansion_term = [&](double p1, double p2) {
    const double r = Div(p2, p1);
    return Pow(r, 2 / k) - Pow(r, (k + 1) / k);
  };
  auto qs = [&](double a, double p1, double p2) {
    const double x = row.p1 * Pow(p2, row.p3) / Pow(p1, row.p2);
    const double f = Root(Div(k, k - 1) * expansion_term(p1, p2));
    return a * 2.787e5 * x * f * g * p1;
  };
  const bool critical = Sgl(static_cast<double>(P1) - P2) >= Critical_Drop;
  if (Solve_For == "CG") {
    if (critical) {
      Valve_Factor = Sgl(Div(Flow, static_cast<double>(c) * 379.2 * k_dis * g * P1));
      Flow_Mode = Flow_Critical;
    } else if (P2 == P1) {
      Valve_Factor = 0;
    } else {
      Valve_Factor = Sgl(Div(Flow, qs(1, P1, P2)));
    }
  } else if (Solve_For == "Q") {
    if (critical) {
      Flow = cap::Finite(qc(vf, P1));
      Flow_Mode = Flow_Critical;
    } else if (P2 == P1) {
      Flow = 0;
    } else {
      Flow = cap::Finite(qs(vf, P1, P2));
    }
  } else if (Solve_For == "P1") {
    if (Flow == 0) {
      P1 = P2;
      return;
    }
    const float estimate = Sgl(Div(Flow, static_cast<double>(c) * 379.2 * k_dis * g * vf));
    if (estimate >= P2 + Critical_Drop) {
      P1 = estimate;
      Flow_Mode = Flow_Critical;
      return;
    }
    // Below the critical differential the inlet pressure lies between P2 and P2 + 15; an
    // estimate under P2 only says the flow is small, not that no inlet pressure passes it.
    Search_Row search;
    search.lo = P2;
    search.hi = estimate < P2 ? Sgl(static_cast<double>(P2) + Critical_Drop) : Sgl(2.0 * estimate);
    search.cross_end_step = Tol_Pressure;
    search.rule = No_Crossing_Rule::Fail;
    const float p2 = P2;
    const Search_Result r = Bracket_Search(search, Flow, [&](float x) {
      if (x == p2) return Search_Trial{Search_Trial::Flow, 0};
      return Search_Trial{Search_Trial::Flow, qs(vf, x, p2)};
    });
    if (r.end == Search_End::Converged) {
      P1 = r.p;
    } else {
      P1 = 0;
      Flow_Mode = Flow_Over_Capacity;
    }
  } else if (Solve_For == "P2") {
    if (Flow == 0) {
      P2 = P1;
      return;
    }
    if (std::fabs(qc(vf, P1) - Flow) <= Tol_Flow) {
      P2 = Sgl(static_cast<double>(P1) - Critical_Drop);
      Flow_Mode = Flow_Critical;
      return;
    }
    Search_Row search;
    search.lo = Sgl(static_cast<double>(P1) - Critical_Drop);
    search.hi = P1;
    search.cross_above = false;
    search.cross_end_step = Tol_Pressure;
    search.rule = No_Crossing_Rule::Fail;
    const float p1 = P1;
    const Search_Result r = Bracket_Search(search, Flow, [&](float x) {
      if (x < 0 || expansion_term(p1, x) < 0) return Search_Trial{Search_Trial::Abort, 0};
      const double q = qs(vf, p1, x);
      // No flow at P2 = P1 is below any flow asked for: it closes the last step of the range,
      // where a drop under 1.5 psi lies.
      if (q == 0 && x != p1) return Search_Trial{Search_Trial::Skip, 0};
      return Search_Trial{Search_Trial::Flow, q};
    });
    if (r.end == Search_End::Converged) {
      P2 = r.p;
    } else {
      P2 = 0;
      if (r.end == Search_End::Failed) Flow_Mode = Flow_Over_Capacity;
    }
  }
}

int Calc_RV_Capacity(std::string_view Solve_For, int Device_Index, float& Valve_Factor, double& Flow,
                     float& P1, float& P2, float T_Flow, float P_Base, float T_Base, float P_Atm,
                     float Gravity, float K_Ratio, float& Z_Flow, int& Flow_Mode, bool Ignore_Min_Diff) {
  if (Device_Index < 1 || Device_Index >= static_cast<int>(Relief_Table().size())) return -1;
  if (!(Sgl(static_cast<double>(Gravity) * T_Flow * Z_Flow) > 0)) return -2;
  // No valve relieves at a flowing or base temperature or a base pressure at or below 0, or
  // a negative given flow.
  if (!(T_Flow > 0) || !(P_Base > 0) || !(T_Base > 0) || (Flow < 0 && Solve_For != "Q")) return -2;
  if (P_Atm < 0 || (!(P1 + P_Atm > 0) && Solve_For != "P1")) return Calc_Bad_Pressure;
  switch (Relief_Table()[Device_Index].equation) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 17:
      return Calc_Reg_Capacity(Solve_For, Device_Index, Valve_Factor, Flow, P1, P2, P_Atm, P_Base, T_Base,
                               Gravity, T_Flow, K_Ratio, Z_Flow, Flow_Mode, Device_Relief, Ignore_Min_Diff);
    case 12:
    case 13:
    case 14: {
      const int code = Relief_Table()[Device_Index].equation;
      auto model = [&](std::string_view key, float& vf, double& q, float& p1, float& p2, int& mode) {
        if (code == 12)
          Calc_RV_ASME(key, Device_Index, vf, q, p1, p2, T_Flow, Gravity, K_Ratio, Z_Flow, P_Base, T_Base, mode);
        else if (code == 13)
          Calc_RV_API520(key, Device_Index, vf, q, p1, p2, T_Flow, Gravity, K_Ratio, Z_Flow, P_Base, T_Base, mode);
        else
          Calc_RV_AG90(key, Device_Index, vf, q, p1, p2, T_Flow, P_Base, T_Base, Gravity, K_Ratio, Z_Flow, mode);
      };
      model(Solve_For, Valve_Factor, Flow, P1, P2, Flow_Mode);
      Hold_Relief(Solve_For, Flow, Valve_Factor, P1, P2, Flow_Mode, [&](float vf, float p1, float p2) {
        double q = 0;
        int mode = 0;
        model("Q", vf, q, p1, p2, mode);
        return Forward_Point{true, q, mode};
      });
      return 1;
    }
    default:
      Flow_Mode = Flow_Not_Calculated;
      return -2;
  }
}

}  // namespace kx
