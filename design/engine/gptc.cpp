#include "design/engine/gptc.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/calc_outcome.h"
#include "common/engineering.h"

namespace kx {

namespace {

constexpr double Steel_E = 30000000;  // psi
constexpr double Pi = 3.141592654;
constexpr double Wheel_Constant = 0.0104;
constexpr double Earth_Constant = 0.0833;

float Checked(double value) {
  const float single = static_cast<float>(value);
  if (!std::isfinite(single)) throw Calc_Fault{};
  return single;
}

double Divided(double a, double b) {
  if (b == 0) throw Calc_Fault{};
  return a / b;
}

struct Coef_Row {
  float below;
  double c[8];
  float above;
};

const Coef_Row Load_Coef_Table[] = {
    {0.455f, {0.000628974, 0.997581, -0.189073, 0.0228037, -0.00184336, 9.63905e-05, -2.92174e-06, 3.86845e-08}, 2.599f},
    {0.461f, {0.000797124, 0.998223, -0.163485, 0.0174335, -0.00130018, 6.60372e-05, -2.0343e-06, 2.82527e-08}, 3.03f},
    {0.464f, {-0.00164999, 1.00195, -0.149525, 0.014334, -0.0009263, 3.83729e-05, -8.8954e-07, 8.31602e-09}, 3.333f},
    {0.469f, {-0.000658905, 1.00214, -0.131429, 0.0115967, -0.00075311, 3.49463e-05, -1.01032e-06, 1.32638e-08}, 3.846f},
    {0.474f, {0.000202117, 1.00084, -0.110787, 0.00829341, -0.000469715, 2.00636e-05, -5.66942e-07, 7.62801e-09}, 4.545f},
};

// One set of values: the coefficients of the support and impact, and the stresses.
struct Gptc_Case {
  float K_b = 0, K_z = 0, F_i = 0;
  std::int16_t backfill = 0;
  float gamma = 0;

  // Load on the pipe per inch of length: the wheel load at depth H plus the trench's earth load.
  double Load(float D, float W, float H, float wheel_load, float C_d) const {
    return Divided(static_cast<double>(wheel_load) * Wheel_Constant * D * F_i, static_cast<double>(H) * Pi * H) +
           static_cast<double>(C_d) * Earth_Constant * gamma * W * W;
  }
  // Spangler's ring stress from the load.
  float S_He(float D, float t, float P, double W_t) const {
    const double num = static_cast<double>(3 * K_b) * W_t * Steel_E * D * t;
    const double den = Steel_E * std::pow(static_cast<double>(t), 3) +
                       std::pow(static_cast<double>(D), 3) * static_cast<double>(3 * K_z) * P;
    return Checked(Divided(num, den));
  }
  static float S_Hi(float D, float t, float P) { return Checked(Divided(static_cast<double>(D) * P, 2.0 * t)); }
};

// A value between floor and ceiling (the pipes' range) whose stress is within 1 psi of S_T, the
// one nearest `near` among those found: grid values that meet it, a crossing of S_T between two
// grid values halved down, and the turn of the stress between two grid values where it peaks
// below S_T or bottoms out above it (the stress meets it there, or just beyond, when S_T is the
// peak's own stress). None when no value of the range meets it.
template <class Stress_Or_None>
std::optional<float> Scan_For(float S_T, Stress_Or_None stress_of, float floor, float ceiling, float near) {
  if (!(ceiling > floor) || !std::isfinite(ceiling)) return std::nullopt;
  constexpr int Points = 400;
  const double lo = floor > 0 ? floor : ceiling * 1e-4, span = std::log(ceiling / lo);
  std::vector<std::pair<float, float>> grid;  // the values and their stresses
  for (int i = 0; i <= Points; ++i) {
    float v = static_cast<float>(lo * std::exp(span * i / Points));
    if (v <= floor) v = std::nextafter(floor, ceiling);
    if (v >= ceiling) v = std::nextafter(ceiling, floor);
    if (const std::optional<float> S = stress_of(v)) grid.emplace_back(v, *S);
  }
  auto meets = [&](float S) { return std::fabs(static_cast<float>(S_T - S)) < 1; };
  std::vector<float> found;
  // Halving [a, b], whose ends lie on either side of S_T.
  auto halve = [&](float a, float S_a, float b) {
    for (int round = 0; round < 200; ++round) {
      const float mid = a + (b - a) / 2;
      const std::optional<float> S = stress_of(mid);
      if (!S) return;
      if (meets(*S)) {
        found.push_back(mid);
        return;
      }
      if (mid == a || mid == b) return;
      ((*S > S_T) == (S_a > S_T) ? a : b) = mid;
    }
  };
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const auto [v, S] = grid[i];
    if (meets(S)) found.push_back(v);
    if (i + 1 < grid.size() && (S > S_T) != (grid[i + 1].second > S_T)) halve(v, S, grid[i + 1].first);
    if (i == 0 || i + 1 >= grid.size()) continue;
    const float before = grid[i - 1].second, after = grid[i + 1].second;
    const bool peak = S >= before && S >= after && S < S_T, trough = S <= before && S <= after && S > S_T;
    if (!peak && !trough) continue;
    // The turn between the neighbours, by golden sections towards S_T.
    auto toward = [&](double at) {
      const std::optional<float> T = stress_of(static_cast<float>(at));
      return T ? (peak ? *T : -*T) : -1e30;
    };
    const float turn = static_cast<float>(Golden_Peak(toward, grid[i - 1].first, grid[i + 1].first, 1e-7, 80));
    const std::optional<float> S_turn = stress_of(turn);
    if (!S_turn) continue;
    if (meets(*S_turn))
      found.push_back(turn);
    else if ((*S_turn > S_T) != (S > S_T))
      halve(turn, *S_turn, v);
  }
  if (found.empty()) return std::nullopt;
  const double at = std::isfinite(near) && near > floor ? near : lo;
  float best = found.front();
  for (float v : found)
    if (std::fabs(std::log(v / at)) < std::fabs(std::log(best / at))) best = v;
  return best;
}

// The iteration that solves for a wall or a diameter, x := next(x, S), from x until the combined
// stress S is within 1 psi of the allowed S_T; S_T then holds the stress reached. Where the load
// stress is most of the total that update swings about its answer, or creeps towards it, and
// misses it in its rounds although the answer exists: the answer is then taken between the two
// last values of the rounds on either side of S_T (the one the rounds were closing on), else
// between the last value and the nearest one on the other side of S_T, looking first where the
// rounds were going. Only values that make a pipe are taken (above `floor`, below `ceiling`, 0
// for none). False when no value meets the allowed stress.
template <class Stress, class Next>
bool Settle(float& x, float& S_T, int rounds, Stress stress_at, Next next, float ceiling, float floor = 0) {
  auto makes_a_pipe = [&](float v) { return std::isfinite(v) && v > floor && (ceiling == 0 || v < ceiling); };
  std::vector<std::pair<float, float>> tried;  // the values and their stresses
  for (int round = 0; round < rounds; ++round) {
    // Passes that run away (a diameter gone below 0 and on out of the Single range) end where a
    // trial has no stress, and the bracket below looks among the pipes they tried.
    float S = 0;
    try {
      S = stress_at(x);
    } catch (const Calc_Fault&) {
      break;
    }
    tried.emplace_back(x, S);
    if (std::fabs(static_cast<float>(S_T - S)) < 1) {
      if (!makes_a_pipe(x)) break;  // a solid bar, or no size at all: look among the pipes
      S_T = S;
      return true;
    }
    const auto to = static_cast<float>(next(x, S));
    if (!std::isfinite(to)) break;
    x = to;
  }
  // A value whose stress is no number (beyond the Single range) is no pipe either.
  auto stress_or_none = [&](float v) -> std::optional<float> {
    if (!makes_a_pipe(v)) return std::nullopt;
    try {
      return stress_at(v);
    } catch (const Calc_Fault&) {
      return std::nullopt;
    }
  };
  auto above = [&](float S) { return S > S_T; };
  float lo = 0, hi = 0;
  bool bracket = false;
  for (std::size_t k = tried.size(); k-- > 0 && !bracket;) {
    if (!makes_a_pipe(tried[k].first)) continue;
    for (std::size_t j = k; j-- > 0;)
      if (makes_a_pipe(tried[j].first) && above(tried[j].second) != above(tried[k].second)) {
        lo = tried[j].first;
        hi = tried[k].first;
        bracket = true;
        break;
      }
  }
  if (!bracket) {
    float from = 0;
    bool up = true;
    for (std::size_t k = tried.size(); k-- > 0;)
      if (makes_a_pipe(tried[k].first)) {
        from = tried[k].first;
        up = next(from, tried[k].second) > from;
        break;
      }
    if (!makes_a_pipe(from)) from = ceiling > 0 ? (floor + ceiling) / 2 : floor > 0 ? 2 * floor : 1;
    const std::optional<float> S_from = stress_or_none(from);
    for (int way = 0; way < 2 && S_from && !bracket; ++way, up = !up) {
      float at = from, step = from * 0.01f;
      for (int k = 0; k < 200 && !bracket; ++k, step *= 1.5f) {
        float to = up ? at + step : at - step;
        if (up && ceiling > 0 && to >= ceiling) to = std::nextafter(ceiling, floor);
        if (!up && to <= floor) to = std::nextafter(floor, ceiling > 0 ? ceiling : floor + 1);
        const std::optional<float> S = to == at ? std::nullopt : stress_or_none(to);
        if (!S) break;
        if (above(*S) != above(*S_from)) {
          lo = at;
          hi = to;
          bracket = true;
        }
        at = to;
      }
    }
  }
  if (bracket) {
    // Halving the bracket: the stress is continuous in the value, so an answer lies inside it.
    const bool lo_above = above(stress_at(lo));
    for (int round = 0; round < 200; ++round) {
      const float mid = lo + (hi - lo) / 2;
      const float S = stress_at(mid);
      if (std::fabs(static_cast<float>(S_T - S)) < 1) {
        x = mid;
        S_T = S;
        return true;
      }
      if (mid == lo || mid == hi) break;
      (above(S) == lo_above ? lo : hi) = mid;
    }
  }
  // Neither the rounds nor the steps from them met it: the rounds may head for the solid bar
  // (a diameter of twice the wall), or the stress may reach the allowed one only about its peak,
  // between two steps. The pipes' whole range is looked over, every value on a fine grid, and
  // about each peak and trough of the stress the turn itself; the answer nearest where the
  // rounds ended is taken.
  if (std::optional<float> found = Scan_For(S_T, stress_or_none, floor, ceiling, x)) {
    x = *found;
    S_T = stress_at(x);
    return true;
  }
  stress_or_none(x);
  return false;
}

}  // namespace

float Calc_Load_Coef(float H, float W, std::int16_t backfill) {
  if (backfill < 0 || backfill > 4) return 0;
  const float x = Checked(Divided(H, W));
  const Coef_Row& row = Load_Coef_Table[backfill];
  if (x < 0.5f) return row.below;
  if (x > 15) return row.above;
  double sum = 0;
  for (int k = 0; k < 8; ++k) sum += row.c[k] * std::pow(static_cast<double>(x), k);
  return static_cast<float>(sum);
}

double Marston_Load_Coef(double x, std::int16_t backfill) {
  static const double k_mu[] = {0.1924, 0.165, 0.150, 0.130, 0.110};
  if (backfill < 0 || backfill > 4) return 0;
  const double k = 2 * k_mu[backfill];
  return (1 - std::exp(-k * x)) / k;
}

void Gptc_Support_Coefficients(std::int16_t support, float& K_b, float& K_z) {
  static const float kb[] = {0.294f, 0.235f, 0.189f, 0.157f, 0.138f, 0.128f, 0.125f};
  static const float kz[] = {0.11f, 0.108f, 0.103f, 0.096f, 0.089f, 0.085f, 0.083f};
  const bool known = support >= 0 && support <= 6;
  K_b = known ? kb[support] : 0;
  K_z = known ? kz[support] : 0;
}

float Gptc_Impact_Factor(std::int16_t impact) {
  static const float factors[] = {0.5f, 1.0f, 1.5f, 2.0f};
  return impact >= 0 && impact <= 3 ? factors[impact] : 0;
}

bool Calc_GPTC(float& D, float& t, float& P, float& W, float& H, float& wheel_load, std::int16_t backfill,
               std::int16_t impact, std::int16_t support, float& S_T, float& S_Hi, float& S_He, float gamma,
               const std::string& letter) {
  Gptc_Case g;
  Gptc_Support_Coefficients(support, g.K_b, g.K_z);
  g.F_i = Gptc_Impact_Factor(impact);
  g.backfill = backfill;
  g.gamma = gamma;
  auto stresses = [&](float C_d) {
    S_He = g.S_He(D, t, P, g.Load(D, W, H, wheel_load, C_d));
    S_Hi = Gptc_Case::S_Hi(D, t, P);
    return static_cast<float>(S_Hi + S_He);
  };

  if (letter == "ST") {
    S_T = stresses(Calc_Load_Coef(H, W, backfill));
    return true;
  }
  if (letter == "L") {
    S_Hi = Gptc_Case::S_Hi(D, t, P);
    S_He = S_T - S_Hi;
    const float C_d = Calc_Load_Coef(H, W, backfill);
    const double ring = Steel_E * std::pow(static_cast<double>(t), 3) +
                        std::pow(static_cast<double>(D), 3) * static_cast<double>(3 * g.K_z) * P;
    const double load_per_inch = Divided(ring * S_He, static_cast<double>(3 * g.K_b) * Steel_E * D * t) -
                                 static_cast<double>(W) * C_d * Earth_Constant * gamma * W;
    wheel_load = Checked(Divided(static_cast<double>(H) * load_per_inch * Pi * H,
                                 static_cast<double>(g.F_i) * D * Wheel_Constant));
    // A negative load means the pressure and the earth alone exceed the allowed stress.
    return wheel_load >= 0;
  }
  if (letter == "P") {
    const float C_d = Calc_Load_Coef(H, W, backfill);
    const double W_t = g.Load(D, W, H, wheel_load, C_d);
    const double d3 = std::pow(static_cast<double>(D), 3), t3 = std::pow(static_cast<double>(t), 3);
    const double half_dr = Divided(D, 2.0 * t);
    const double a = half_dr * static_cast<double>(3 * g.K_z) * d3;
    const double b = Steel_E * t3 * half_dr - 3.0 * S_T * g.K_z * d3;
    const double c = static_cast<double>(3 * g.K_b) * W_t * Steel_E * D * t - Steel_E * S_T * t3;
    const double disc = b * b - 4 * a * c;
    // No real root: no pressure gives the allowed stress.
    if (disc < 0) return false;
    const float r1 = Checked(Divided(-b + std::sqrt(disc), 2 * a));
    const float r2 = Checked(Divided(-b - std::sqrt(disc), 2 * a));
    P = r1 > r2 ? r1 : r2;
    stresses(C_d);
    // The larger root below 0 is no pressure: the earth and wheel loads alone exceed the
    // allowed stress.
    return P >= 0;
  }
  if (letter == "T") {
    const float C_d = Calc_Load_Coef(H, W, backfill);
    t = Checked(Divided(static_cast<double>(D) * P, S_T));
    if (!(t > 0)) {
      // No pressure gives no Barlow wall to start from (a wall of 0 divides by 0): the ring
      // alone carries the load, S_He = 3 K_b W_t D / t^2 with no pressure, and that wall is the
      // start. No load either and every wall has no stress: no wall meets the allowed one.
      const double ring_only = Divided(3.0 * g.K_b * g.Load(D, W, H, wheel_load, C_d) * D, S_T);
      if (!(ring_only > 0)) return false;
      t = Checked(std::sqrt(ring_only));
    }
    auto stress_at = [&](float wall) {
      t = wall;
      return stresses(C_d);
    };
    // t := t S / S_T; a wall leaves a bore, so the bracket keeps within half the diameter.
    auto next = [&](float wall, float S) { return (1 - (static_cast<double>(S_T) - S) / S_T) * wall; };
    return Settle(t, S_T, 30, stress_at, next, D / 2);
  }
  if (letter == "D") {
    const float C_d = Calc_Load_Coef(H, W, backfill);
    auto stress_at = [&](float diameter) {
      D = diameter;
      return stresses(C_d);
    };
    auto next = [&](float diameter, float S) {
      return ((static_cast<double>(S_T) - S) / S_T + 1) * diameter;
    };
    D = 1;
    // A pipe wider than its trench lies in none: the diameter leaves a bore and fits the trench.
    return Settle(D, S_T, 100, stress_at, next, std::nextafter(static_cast<float>(12 * W), 1e30f), 2 * t);
  }
  if (letter == "W") {
    S_Hi = Gptc_Case::S_Hi(D, t, P);
    if (S_Hi >= S_T) return false;
    if (static_cast<float>(Divided(H, D / 12.0f)) < 0.5f) return false;
    for (int i = 1; i <= 100000; ++i) {
      W = static_cast<float>(D / 12.0f + 0.001 * i);
      S_He = g.S_He(D, t, P, g.Load(D, W, H, wheel_load, Calc_Load_Coef(H, W, backfill)));
      if (S_Hi + S_He >= S_T) return true;
    }
    return false;
  }
  if (letter == "H") {
    S_Hi = Gptc_Case::S_Hi(D, t, P);
    if (S_Hi >= S_T) return false;
    for (int i = 1; i <= 100000; ++i) {
      H = static_cast<float>(W / 2 + 0.001 * i);
      S_He = g.S_He(D, t, P, g.Load(D, W, H, wheel_load, Calc_Load_Coef(H, W, backfill)));
      if (S_Hi + S_He <= S_T) return true;
    }
    return false;
  }
  return false;
}

}  // namespace kx
