#include "devices/engine/valve_flow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/engineering.h"
#include "common/globals.h"
#include "common/units.h"
#include "devices/engine/capacity_search.h"
#include "tables/engine/prop_tables.h"

namespace kx {

const std::array<Crane_Expansion_Row, 12> Crane_Expansion_Table = {{
    {0.0f, 0.525f, 0.612f, 0.739048f, 0.552f, 0.588f, 0.746377f},
    {1.5f, 0.55f, 0.631f, 0.670909f, 0.576f, 0.606f, 0.684028f},
    {2.0f, 0.593f, 0.635f, 0.615514f, 0.612f, 0.622f, 0.617647f},
    {3.0f, 0.642f, 0.658f, 0.53271f, 0.662f, 0.639f, 0.545317f},
    {4.0f, 0.678f, 0.67f, 0.486726f, 0.697f, 0.649f, 0.503587f},
    {6.0f, 0.722f, 0.685f, 0.436288f, 0.737f, 0.671f, 0.446404f},
    {8.0f, 0.75f, 0.698f, 0.402667f, 0.762f, 0.685f, 0.413386f},
    {10.0f, 0.773f, 0.705f, 0.38163f, 0.784f, 0.695f, 0.389031f},
    {15.0f, 0.807f, 0.718f, 0.349442f, 0.818f, 0.702f, 0.364303f},
    {20.0f, 0.831f, 0.718f, 0.33935f, 0.839f, 0.71f, 0.34565f},
    {40.0f, 0.877f, 0.718f, 0.321551f, 0.883f, 0.71f, 0.328426f},
    {100.0f, 0.92f, 0.718f, 0.306522f, 0.926f, 0.71f, 0.313175f},
}};

namespace {

constexpr double Crane_Constant = 1362;

// The expansion factor and the limiting drop ratio that goes with it. For k between 1.3 and
// 1.4 both are interpolated between the two columns.
struct Crane_Limits {
  float y;
  float xl;
};

Crane_Limits Expansion_Limits(float p1, float p2, float d, float cv, float k) {
  if (p1 == 0 || cv == 0 || d == 0) throw Engineering_Fault("expansion factor of a valve without pressure, factor or size");
  const float x = static_cast<float>((static_cast<double>(p1) - p2) / p1);
  const float resistance = static_cast<float>(891.0 * std::pow(static_cast<double>(d), 4) / (static_cast<double>(cv) * cv));
  if (!std::isfinite(x) || !std::isfinite(resistance)) throw Engineering_Fault("expansion factor of this valve");
  size_t row = 0;
  while (row + 1 < Crane_Expansion_Table.size() && resistance >= Crane_Expansion_Table[row + 1].k_from) ++row;
  const Crane_Expansion_Row& r = Crane_Expansion_Table[row];
  // The chart's line falls from Y = 1 at no drop to Yl at the limiting drop and stays there.
  auto factor = [x](float xl, float yl, float s) { return x < xl ? 1.0f - s * x : yl; };
  const float y13 = factor(r.xl_13, r.yl_13, r.s_13);
  const float y14 = factor(r.xl_14, r.yl_14, r.s_14);
  if (k <= 1.3f) return {y13, r.xl_13};
  if (k > 1.4f) return {y14, r.xl_14};
  const float w = (k - 1.3f) * 10;
  return {y13 + (y14 - y13) * w, r.xl_13 + (r.xl_14 - r.xl_13) * w};
}

// P1^2 - P1 P2, with the drop limited to the choked one (xl P1) beyond the limiting ratio.
// An outlet pressure above the inlet pressure leaves no root to take.
double Flow_Term(double p1, double p2, double xl) {
  const double term = p1 * std::min(p1 - p2, xl * p1);
  if (!(term >= 0)) throw Engineering_Fault("valve flow with the outlet pressure above the inlet pressure");
  return term;
}

float Checked(double value) {
  if (!std::isfinite(value)) throw Engineering_Fault("valve flow of these values");
  return static_cast<float>(value);
}

bool Valid_Row(int device_index) {
  return device_index >= 1 && device_index < static_cast<int>(Valve_Table().size());
}

// The valve's equivalent diameter in inches.
float Equivalent_Diameter(int device_index) {
  const Valve_Record& valve = Valve_Table()[static_cast<size_t>(device_index)];
  return valve.equiv_dia * Get_Unit_Factor("DUS", valve.d_units.Value());
}

}  // namespace

float Get_Expansion_Factor(float p1, float p2, float d, float cv, float k) {
  return Expansion_Limits(p1, p2, d, cv, k).y;
}

int Calc_Valve_Flow(const std::string& solve_for, int device_index, float& valve_factor, double& flow, float& p1,
                    float& p2, float t_flow, float gravity, float k_ratio) {
  if (!Valid_Row(device_index)) return Valve_Flow_Failed;
  // Absolute pressures and the temperature: none at or below 0 (an outlet at 0 only when it
  // is solved for); no negative given flow.
  if (!(t_flow > 0) || (solve_for != "P1" && !(p1 > 0)) || (solve_for != "P2" && p2 < 0) ||
      (solve_for != "Q" && flow < 0))
    return Valve_Flow_Failed;
  const int code = Valve_Table()[static_cast<size_t>(device_index)].equation;
  // "Universal" (0) has no equation: a valve of that code cannot be calculated.
  if (code != 1 && code != 2) return Valve_Flow_Failed;
  auto equation = code == 1 ? Calc_Valve_Cv : Calc_Valve_K;
  const int result = equation(solve_for, device_index, valve_factor, flow, p1, p2, t_flow, gravity, k_ratio);
  if (solve_for == "Q") {
    if (!(flow >= 0)) throw Engineering_Fault("valve flow of these values");
    return result;
  }
  if (!(flow > 0) || (solve_for != "CV" && solve_for != "P1" && solve_for != "P2")) return result;
  // Every answer gives its flow back through the valve's own equation, or none is given.
  const Device_Flow forward = [&](float vf, float x1, float x2) {
    double q = 0;
    equation("Q", device_index, vf, q, x1, x2, t_flow, gravity, k_ratio);
    return Forward_Point{true, q, 0};
  };
  int mode = 0;
  const std::string_view key = solve_for == "CV" ? std::string_view("CG") : std::string_view(solve_for);
  if (Hold_To_Flow(key, flow, forward, result == Valve_Flow_Done, valve_factor, p1, p2, mode)) return Valve_Flow_Done;
  if (solve_for == "P2") {
    p2 = 0;
    return Valve_Flow_Choked;
  }
  return Valve_Flow_Failed;
}

int Calc_Valve_Cv(const std::string& solve_for, int device_index, float& valve_factor, double& flow, float& p1,
                  float& p2, float t_flow, float gravity, float k_ratio) {
  if (!Valid_Row(device_index)) return Valve_Flow_Failed;
  const float d = Equivalent_Diameter(device_index);
  const double tg = static_cast<double>(t_flow) * gravity;
  if (solve_for == "CV") {
    // The first estimate (Y = 1, no choking) gives the first expansion factor. The factor
    // settles when its expansion factor no longer moves it: the flow it passes is then the
    // flow asked for, to the last digits, however small the valve.
    float c = Checked(std::sqrt(tg / Flow_Term(p1, p2, 1)) * flow / Crane_Constant);
    valve_factor = c;
    for (int i = 0; i < Max_Iterations; ++i) {
      const Crane_Limits y = Expansion_Limits(p1, p2, d, valve_factor, k_ratio);
      valve_factor = Checked(std::sqrt(tg / Flow_Term(p1, p2, y.xl)) * flow / (y.y * Crane_Constant));
      if (std::fabs(valve_factor - c) <= 1e-7f * std::fabs(valve_factor)) break;
      c = valve_factor;
    }
  } else if (solve_for == "Q") {
    const Crane_Limits y = Expansion_Limits(p1, p2, d, valve_factor, k_ratio);
    const double q = std::pow(tg, -0.5) * valve_factor * Crane_Constant * y.y * std::sqrt(Flow_Term(p1, p2, y.xl));
    Checked(q);
    flow = q;
  } else if (solve_for == "P1") {
    // A = P1^2 - P1 P2 below the limiting drop, xl P1^2 beyond it; the inlet pressure is the
    // larger of the two roots.
    auto demand = [&](float y) {
      const double r = flow / (static_cast<double>(y) * valve_factor * Crane_Constant);
      return r * r * tg;
    };
    float c = Checked((std::sqrt(demand(1) * 4 + static_cast<double>(p2) * p2) + p2) * 0.5);
    p1 = c;
    for (int i = 0; i < Max_Iterations; ++i) {
      const Crane_Limits y = Expansion_Limits(p1, p2, d, valve_factor, k_ratio);
      const double a = demand(y.y);
      p1 = Checked(std::max((std::sqrt(a * 4 + static_cast<double>(p2) * p2) + p2) * 0.5, std::sqrt(a / y.xl)));
      if (std::fabs(p1 - c) <= Tol_Pressure) break;
      c = p1;
    }
  } else if (solve_for == "P2") {
    auto demand = [&](float y) {
      const double r = flow / (static_cast<double>(y) * valve_factor * Crane_Constant);
      return r * r * tg;
    };
    // Beyond the limiting drop the flow no longer grows: a larger flow has no outlet pressure.
    const Crane_Limits choked = Expansion_Limits(p1, 0, d, valve_factor, k_ratio);
    if (demand(choked.y) > static_cast<double>(choked.xl) * p1 * p1) {
      p2 = 0;
      return Valve_Flow_Choked;
    }
    float b = Checked((static_cast<double>(p1) * p1 - demand(1)) / p1);
    if (!(b > 0)) {
      p2 = 0;
      return Valve_Flow_Choked;
    }
    // The first expansion factor is that of the first estimate, as the inlet pressure's is: the
    // field's old outlet pressure began it, and the answer kept a trace of it (a second
    // Calculate moved the outlet velocity in its last digit).
    p2 = b;
    for (int i = 0; i < Max_Iterations; ++i) {
      const Crane_Limits y = Expansion_Limits(p1, p2, d, valve_factor, k_ratio);
      p2 = Checked((static_cast<double>(p1) * p1 - demand(y.y)) / p1);
      if (std::fabs(p2 - b) <= Tol_Pressure) break;
      b = p2;
    }
  }
  return Valve_Flow_Done;
}

int Calc_Valve_K(const std::string& solve_for, int device_index, float& valve_factor, double& flow, float& p1,
                 float& p2, float t_flow, float gravity, float /*k_ratio*/) {
  if (!Valid_Row(device_index)) return Valve_Flow_Failed;
  const double d = Equivalent_Diameter(device_index);
  const double a = 4 / (3141592.654 * d * d);
  const float b = Checked(a * a * 373 * gravity * t_flow);
  const double drop = static_cast<double>(p1) * p1 - static_cast<double>(p1) * p2;
  if (solve_for == "CV") {
    // No drop, or the outlet above the inlet, leaves no resistance that passes the flow.
    if (!(drop > 0)) throw Engineering_Fault("valve factor without a pressure drop");
    valve_factor = Checked(drop / (b * flow * flow));
  } else if (solve_for == "Q") {
    if (!(drop >= 0)) throw Engineering_Fault("valve flow with the outlet pressure above the inlet pressure");
    flow = Checked(std::sqrt(drop / (static_cast<double>(b) * valve_factor)));
  } else if (solve_for == "P1") {
    p1 = Checked((std::sqrt(4.0 * b * valve_factor * flow * flow + static_cast<double>(p2) * p2) + p2) * 0.5);
  } else if (solve_for == "P2") {
    p2 = Checked(p1 - static_cast<double>(b) * valve_factor * flow * flow / p1);
    // A flow that needs more than the whole inlet pressure has no outlet pressure.
    if (!(p2 > 0)) {
      p2 = 0;
      return Valve_Flow_Choked;
    }
  }
  return Valve_Flow_Done;
}

}  // namespace kx
