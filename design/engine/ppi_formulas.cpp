#include "design/engine/ppi_formulas.h"

#include <cmath>

#include "common/calc_outcome.h"
#include "common/engineering.h"

namespace kx {

namespace {

constexpr double Pi = 3.141592654;
constexpr double Two_Pi = 6.283185308;

float Checked(double value) {
  const float single = static_cast<float>(value);
  if (!std::isfinite(single)) throw Calc_Fault{};
  return single;
}

double Divided(double a, double b) {
  if (b == 0) throw Calc_Fault{};
  return a / b;
}

double Power(double base, double exponent) {
  if (base < 0 && exponent != std::floor(exponent)) throw Calc_Fault{};
  return std::pow(base, exponent);
}

constexpr int Influence_Lines = 14;
const float Influence_Grid[Influence_Lines - 1] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f,
                                                   0.8f, 0.9f, 1.0f, 1.2f, 1.5f, 2.0f};
// Rows m, columns n; the last line is "over 2.0".
const float Influence_Table[Influence_Lines][Influence_Lines] = {
    {0.005f, 0.009f, 0.013f, 0.017f, 0.020f, 0.022f, 0.024f, 0.026f, 0.027f, 0.028f, 0.029f, 0.030f, 0.031f, 0.032f},
    {0.009f, 0.018f, 0.026f, 0.033f, 0.039f, 0.043f, 0.047f, 0.050f, 0.053f, 0.055f, 0.057f, 0.060f, 0.061f, 0.062f},
    {0.013f, 0.026f, 0.037f, 0.047f, 0.056f, 0.063f, 0.069f, 0.073f, 0.077f, 0.079f, 0.083f, 0.086f, 0.089f, 0.090f},
    {0.017f, 0.033f, 0.047f, 0.060f, 0.071f, 0.080f, 0.087f, 0.093f, 0.098f, 0.101f, 0.106f, 0.110f, 0.113f, 0.115f},
    {0.020f, 0.039f, 0.056f, 0.071f, 0.084f, 0.095f, 0.103f, 0.110f, 0.116f, 0.120f, 0.126f, 0.131f, 0.135f, 0.137f},
    {0.022f, 0.043f, 0.063f, 0.080f, 0.095f, 0.107f, 0.117f, 0.125f, 0.131f, 0.136f, 0.143f, 0.149f, 0.153f, 0.156f},
    {0.024f, 0.047f, 0.069f, 0.087f, 0.103f, 0.117f, 0.128f, 0.137f, 0.144f, 0.149f, 0.157f, 0.164f, 0.169f, 0.172f},
    {0.026f, 0.050f, 0.073f, 0.093f, 0.110f, 0.125f, 0.137f, 0.146f, 0.154f, 0.160f, 0.168f, 0.176f, 0.181f, 0.185f},
    {0.027f, 0.053f, 0.077f, 0.098f, 0.116f, 0.131f, 0.144f, 0.154f, 0.162f, 0.168f, 0.178f, 0.186f, 0.192f, 0.196f},
    {0.028f, 0.055f, 0.079f, 0.101f, 0.120f, 0.136f, 0.149f, 0.160f, 0.168f, 0.175f, 0.185f, 0.194f, 0.200f, 0.205f},
    {0.029f, 0.057f, 0.083f, 0.106f, 0.126f, 0.143f, 0.157f, 0.168f, 0.178f, 0.185f, 0.196f, 0.205f, 0.209f, 0.212f},
    {0.030f, 0.060f, 0.086f, 0.110f, 0.131f, 0.149f, 0.164f, 0.176f, 0.186f, 0.194f, 0.205f, 0.211f, 0.216f, 0.223f},
    {0.031f, 0.061f, 0.088f, 0.113f, 0.135f, 0.153f, 0.169f, 0.181f, 0.192f, 0.200f, 0.209f, 0.216f, 0.232f, 0.240f},
    {0.032f, 0.062f, 0.089f, 0.116f, 0.137f, 0.156f, 0.172f, 0.185f, 0.196f, 0.205f, 0.212f, 0.223f, 0.240f, 0.250f},
};

const float Support_Rows[] = {0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.5f, 2.0f, 3.0f, 5.0f};
const float Support_Columns[] = {1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f};
const float Soil_Support_Table[10][6] = {
    {0.15f, 0.30f, 0.60f, 0.80f, 0.90f, 1.00f}, {0.30f, 0.45f, 0.70f, 0.85f, 0.92f, 1.00f},
    {0.50f, 0.60f, 0.80f, 0.90f, 0.95f, 1.00f}, {0.70f, 0.80f, 0.90f, 0.95f, 1.00f, 1.00f},
    {0.85f, 0.90f, 0.95f, 0.98f, 1.00f, 1.00f}, {1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f},
    {1.30f, 1.15f, 1.10f, 1.05f, 1.00f, 1.00f}, {1.50f, 1.30f, 1.15f, 1.10f, 1.05f, 1.00f},
    {1.75f, 1.45f, 1.30f, 1.20f, 1.08f, 1.00f}, {2.00f, 1.60f, 1.40f, 1.25f, 1.10f, 1.00f},
};

// A ratio's place on a grid: one line (lo == hi) at or below the first line or beyond the last
// (`beyond`, the line past the grid, or -1 where there is none), otherwise the two lines around
// it, the upper one included.
struct Place {
  int lo, hi;
};
Place Place_On(float v, const float* grid, int count, int beyond) {
  if (v <= grid[0]) return {0, 0};
  if (v > grid[count - 1]) return {beyond, beyond};
  int i = 1;
  while (v > grid[i]) ++i;
  return {i - 1, i};
}

template <class Cell>
double Bilinear(float q, float k, Place row, Place col, const float* rows, const float* cols, Cell cell) {
  auto along = [&](int r) {
    if (col.lo == col.hi) return static_cast<double>(cell(r, col.lo));
    return Interpolate_Linear(k, cols[col.lo], cols[col.hi], cell(r, col.lo), cell(r, col.hi));
  };
  if (row.lo == row.hi) return along(row.lo);
  return Interpolate_Linear(q, rows[row.lo], rows[row.hi], along(row.lo), along(row.hi));
}

}  // namespace

float Calc_Soil_Pressure(float H, float w) { return Checked(static_cast<double>(H) * w / 144); }

float Calc_Circular_Load_Pressure(float area, float H, float load, std::int16_t impact_x100) {
  const float I_f = static_cast<float>(impact_x100 / 100.0);
  const float r_T = Checked(Power(Divided(area, Pi), 0.5));
  const double h = H;
  const float p = Checked((1 - Divided(h * h * h, Power(static_cast<double>(r_T) * r_T + h * h, 1.5))) *
                          Divided(static_cast<double>(I_f) * load, area));
  return Checked(p / 144.0);
}

float Calc_Boussinesq_Load(float x, float H, float load, std::int16_t impact_x100) {
  const float I_f = static_cast<float>(impact_x100 / 100.0);
  const double h3 = std::pow(static_cast<double>(H), 3);
  double P2 = 0;
  if (x >= 0) {
    const float R = Checked(std::sqrt(static_cast<double>(x) * x + static_cast<double>(H) * H));
    P2 = Divided(h3 * (static_cast<double>(I_f) * 6 * load), std::pow(static_cast<double>(R), 5) * Two_Pi);
  }
  const double P1 = Divided(h3 * (static_cast<double>(I_f) * 3 * load), std::pow(static_cast<double>(H), 5) * Two_Pi);
  return Checked((P2 > P1 ? P2 : P1) / 144);
}

float Get_Influence_Value(float x, float y, float H) {
  const float m = Checked(Divided(x, H)), n = Checked(Divided(y, H));
  const Place row = Place_On(m, Influence_Grid, Influence_Lines - 1, Influence_Lines - 1);
  const Place col = Place_On(n, Influence_Grid, Influence_Lines - 1, Influence_Lines - 1);
  return static_cast<float>(Bilinear(m, n, row, col, Influence_Grid, Influence_Grid,
                                     [](int r, int c) { return Influence_Table[r][c]; }));
}

float Calc_Rectangular_Load_Pressure(float a, float b, float r, float H, float load) {
  const float w_s = Checked(Divided(load, static_cast<double>(a) * b));
  float P = 0;
  if (r == 0) {
    P = Checked(static_cast<double>(w_s) * 4 * Get_Influence_Value(a / 2, b / 2, H));
  } else if (r >= a / 2) {
    const float I1 = Get_Influence_Value(r + a / 2, b / 2, H);
    const float I2 = Get_Influence_Value(r - a / 2, b / 2, H);
    P = Checked(static_cast<float>(static_cast<double>(w_s) * 2 * I1) - static_cast<float>(static_cast<double>(w_s) * 2 * I2));
  }
  return Checked(P / 144.0);
}

float Calc_Buckling_Pressure(float N, float H, float& water_table, float E, float E_b, float D, float t) {
  const float h_w = water_table < H ? H - water_table : 0;
  water_table = h_w;
  const float B = Checked(1 / (1 + 4 * std::exp(-0.065 * H)));
  const float R_w = Checked(1 - 0.33 * Divided(h_w, H));
  const float DR = Checked(Divided(D, t));
  const double root = Power(Divided(static_cast<double>(R_w) * B * E_b * E, 12 * std::pow(DR - 1.0, 3)), 0.5);
  return Checked(Divided(5.65, N) * root);
}

float Calc_Crown_Strength_Pressure(float N, float H, float D, float t, float w, float S_Y) {
  const double s = std::sin(30.0 / 180 * Pi);
  const float K = static_cast<float>((1 + s) / (1 - s));
  const double first = Divided(std::pow(static_cast<double>(K) * H, 2) * (12.0 * w), static_cast<double>(N) * D);
  const float moment = static_cast<float>(std::pow(static_cast<double>(t), 3) / 12);
  const double second = Divided(static_cast<double>(moment) * 7387, std::pow(static_cast<double>(D), 2) * N * 0.5 * t) *
                        (S_Y - static_cast<double>(H) * Divided(static_cast<double>(D) * w, static_cast<double>(t) * 288));
  return Checked(Checked(first + second) / 144.0);
}

float Calc_Compressive_Stress(float D, float t, float P_E, float P_L) {
  const float ratio = Checked(Divided(D, t) - 1);
  return Checked((static_cast<double>(P_E) + P_L) * ratio / 2);
}

float Get_Soil_Support_Factor(float E_b, float E_n, float Bd, float D) {
  const float q = Checked(Divided(E_n, E_b)), k = Checked(Divided(Bd, D));
  if (q > 5.0f) return 1.0f;
  if (k > 5.0f) return 1.0f;
  const Place row = Place_On(q, Support_Rows, 10, 9);
  const Place col = Place_On(k, Support_Columns, 6, 5);
  return static_cast<float>(Bilinear(q, k, row, col, Support_Rows, Support_Columns,
                                     [](int r, int c) { return Soil_Support_Table[r][c]; }));
}

float Deflection_Limit(float DR) {
  if (DR <= 7.3f) return 0.03f;
  if (DR <= 9.0f) return 0.04f;
  if (DR <= 11.0f) return 0.05f;
  if (DR <= 17.0f) return 0.06f;
  return 0.075f;
}

float Calc_Ring_Deflection(float D, float t, float Bd, float P_E, float P_L, float E, float E_b, float E_n,
                           float& allowable) {
  const float D_M = D - t;
  const float Sc = Get_Soil_Support_Factor(E_b, E_n, Bd, D);
  const float DR = Checked(Divided(D, t));
  const double numerator = (static_cast<double>(0.1f) * P_E + static_cast<double>(0.1f) * P_L) * D_M;
  const double denominator = std::pow(Divided(1, DR - 1.0), 3) * (2.0 * E / 3) + static_cast<double>(Sc) * 0.061 * E_b;
  const float deflection = Checked(Divided(numerator, denominator));
  allowable = Checked(static_cast<double>(D_M) * Deflection_Limit(DR));
  return deflection;
}

}  // namespace kx
