#include "design/engine/pipe_design.h"

#include <cmath>

namespace kx {

const std::vector<Coded_Entry>& Steel_Design_Codes() {
  static const std::vector<Coded_Entry> codes = {{"ANSI/ASME B31.8.841.11 - 2007", Steel_Code_B318},
                                                 {"US DOT 192.105 - 2011", Steel_Code_DOT}};
  return codes;
}

namespace {

const std::vector<Coded_Entry> DOT_Temperatures = {{"250 F (121 C) or less", 1000},
                                                   {"251 F (122 C) to 300 F (149 C)", 967},
                                                   {"301 F (150 C) to 350 F (177 C)", 933},
                                                   {"351 F (177 C) to 400 F (204 C)", 900},
                                                   {"401 F (205 C) to 450 F (232 C)", 867}};

// Rows by exception code 0..7, columns by class code 1..4.
constexpr float DOT_F[8][4] = {{0.72f, 0.60f, 0.50f, 0.40f}, {0.60f, 0.60f, 0.50f, 0.40f}, {0.60f, 0.50f, 0.50f, 0.40f},
                               {0.60f, 0.60f, 0.50f, 0.40f}, {0.60f, 0.60f, 0.50f, 0.40f}, {0.60f, 0.60f, 0.50f, 0.40f},
                               {0.50f, 0.50f, 0.50f, 0.40f}, {0.50f, 0.50f, 0.50f, 0.40f}};
// Rows by facility code 1..15, columns by class code 1..5.
constexpr float B318_F[15][5] = {
    {0.80f, 0.72f, 0.60f, 0.50f, 0.40f}, {0.80f, 0.72f, 0.60f, 0.50f, 0.40f}, {0.60f, 0.60f, 0.60f, 0.50f, 0.40f},
    {0.60f, 0.60f, 0.50f, 0.50f, 0.40f}, {0.80f, 0.72f, 0.60f, 0.50f, 0.40f}, {0.72f, 0.72f, 0.60f, 0.50f, 0.40f},
    {0.72f, 0.72f, 0.60f, 0.50f, 0.40f}, {0.80f, 0.72f, 0.60f, 0.50f, 0.40f}, {0.80f, 0.72f, 0.60f, 0.50f, 0.40f},
    {0.60f, 0.60f, 0.60f, 0.50f, 0.40f}, {0.60f, 0.60f, 0.60f, 0.50f, 0.40f}, {0.60f, 0.60f, 0.60f, 0.50f, 0.40f},
    {0.60f, 0.60f, 0.60f, 0.50f, 0.40f}, {0.50f, 0.50f, 0.50f, 0.50f, 0.40f}, {0.50f, 0.50f, 0.50f, 0.50f, 0.40f}};

float F32(double v) { return static_cast<float>(v); }

}  // namespace

const Steel_Lists& DOT_Steel_Lists() {
  static const Steel_Lists lists = {{{"Class 1", 1}, {"Class 2", 2}, {"Class 3", 3}, {"Class 4", 4}},
                                    4,
                                    {{"None", 0},
                                     {"Uncased Crossing - Unimproved Public Road", 1},
                                     {"Uncased Crossing - Hard Surfaced Road", 2},
                                     {"Uncased Crossing - Hard Surfaced Highway", 2},
                                     {"Uncased Crossing - Hard Surfaced Public Street", 2},
                                     {"Uncased Crossing - Railroad", 2},
                                     {"Uncased Parallel Encroachment - Hard Surfaced Road", 3},
                                     {"Uncased Parallel Encroachment - Hard Surfaced Highway", 3},
                                     {"Uncased Parallel Encroachment - Hard Surfaced Public Street", 3},
                                     {"Uncased Parallel Encroachment - Railroad", 3},
                                     {"Supported By A Bridge Structure", 4},
                                     {"Part Of Or Near A Fabricated Assembly", 5},
                                     {"Compressor, Regulator, Meter Station Piping", 6},
                                     {"Located Offshore Or Navigable Waters", 7}},
                                    0,
                                    DOT_Temperatures,
                                    1000};
  return lists;
}

const Steel_Lists& B318_Steel_Lists() {
  static const Steel_Lists lists = [] {
    Steel_Lists l{
        {{"Class 1, Division 1", 1}, {"Class 1, Division 2", 2}, {"Class 2", 3}, {"Class 3", 4}, {"Class 4", 5}},
        5,
        {{"Pipelines, mains, and service lines", 1},
         {"Uncased crossing - Private road", 2},
         {"Uncased crossing - Unimproved public road", 3},
         {"Uncased crossing - Hard surface road or railroad", 4},
         {"Cased crossing - Private road", 5},
         {"Cased crossing - Unimproved public road", 6},
         {"Cased crossing - Hard surface road or railroad", 7},
         {"Parallel encroachment - Private road", 8},
         {"Parallel encroachment - Unimproved public road", 9},
         {"Parallel encroachment - Hard surface road or railroad", 10},
         {"Fabricated assemblies", 11},
         {"Pipelines on bridges", 12},
         {"Pressure/Flow Control and Metering Stations", 13},
         {"Compressor station piping", 14},
         {"Class 1 & 2 locations near concentrations of people", 15}},
        1,
        DOT_Temperatures,
        1000};
    l.temperatures[2].first = "301 F (150 C) to 350 F (176 C)";
    return l;
  }();
  return lists;
}

float Steel_Design_Factor(int design_code, int class_code, int exception_code) {
  if (design_code == Steel_Code_DOT) {
    if (class_code < 1 || class_code > 4) return 1.0f;
    if (exception_code < 0 || exception_code > 7) exception_code = 0;
    return DOT_F[exception_code][class_code - 1];
  }
  if (class_code < 1 || class_code > 5) return 1.0f;
  if (exception_code < 1 || exception_code > 15) exception_code = 1;
  return B318_F[exception_code - 1][class_code - 1];
}

void Solve_Wall_Ratio_Eq(const std::string& key, float& d, float& t, float& s, float& p, float f) {
  const double D = d, T = t, S = s, P = p, F = f;
  if (key == "D") d = F32((2 * S * F / P + 1) * T);
  if (key == "T") t = F32(D / (2 * S * F / P + 1));
  if (key == "S") s = F32((D / T - 1) * P / (2 * F));
  if (key == "P") p = F32(2 * S / (D / T - 1) * F);
}

void Solve_Wall_Eq(const std::string& key, float& d, float& t, float& s, float& p, float f) {
  const double D = d, T = t, S = s, P = p, F = f;
  if (key == "D") d = F32(T + 2 * S * T * F / P);
  if (key == "T") t = F32(D / (2 * S * F / P + 1));
  if (key == "S") s = F32((D - T) * P / (2 * T * F));
  if (key == "P") p = F32(2 * S * T / (D - T) * F);
}

void Solve_DR_Eq(const std::string& key, float& dr, float& s, float& p, float f) {
  const double DR = dr, S = s, P = p, F = f;
  if (key == "DR") dr = F32(2 * S * F / P + 1);
  if (key == "S") s = F32((DR - 1) * P / (2 * F));
  if (key == "P") p = F32(2 * S / (DR - 1) * F);
}

void Solve_API_DR_Eq(const std::string& key, float& dr, float& s, float& p, float f) {
  Solve_DR_Eq(key == "D" ? "DR" : key == "DR" ? "" : key, dr, s, p, f);
}

void Solve_PPI_DR_Eq(const std::string& key, float& dr, float& s, float& p, float ft, float af) {
  const double DR = dr, S = s, P = p, FT = ft, AF = af;
  if (key == "DR") dr = P == 0 ? 0.0f : F32(2 * S * FT * AF / P + 1);
  if (key == "S") s = FT == 0 || AF == 0 ? 0.0f : F32((DR - 1) * P / (2 * FT * AF));
  if (key == "P") p = DR > 1 && FT != 0 && AF != 0 ? F32(2 * S / (DR - 1) * FT * AF) : 0.0f;
}

float B318_Min_Wall(int material_type, float d) {
  if (material_type == 0) {
    for (float od : {1.05f, 1.315f, 1.66f, 1.9f})
      if (d == od) return 0.090f;
    const std::pair<float, float> walls[] = {{2.375f, 0.091f}, {2.875f, 0.110f}, {3.5f, 0.135f},  {4.0f, 0.154f},
                                             {4.5f, 0.173f},   {5.563f, 0.224f}, {6.625f, 0.255f}};
    for (const auto& [od, wall] : walls)
      if (d == od) return wall;
    return 0.062f;
  }
  if (d == 4.5f) return 0.070f;
  if (d == 6.625f) return 0.100f;
  return 0.060f;  // 2.375 in and 3.5 in among them
}

float PPI_Temp_Factor(float t) {
  // The strength of polyethylene against temperature as the program's two-point tables give it:
  // linear in the reciprocal of the absolute temperature (degrees F + 460) between the 73 F rating
  // (factor 1) and 140 F, where the Hydrostatic Design Basis table's polyethylene rated
  // 1600 psi keeps 800 psi (factor 0.5, the lowest of its polyethylene rows), continued below
  // 73 F by the same line. So the factor falls steadily with temperature, and a value rated at
  // 73 F is adjusted as the interpolation method adjusts that table's row. Outside -20 F to
  // 140 F there is no factor.
  constexpr double rating = PPI_Rating_Temperature, hot = PPI_Hot_Temperature, hot_ratio = PPI_Hot_Ratio;
  if (!(t >= 440 && t <= 600)) return 0;
  return F32(1.0 - (1.0 / rating - 1.0 / t) / (1.0 / rating - 1.0 / hot) * (1.0 - hot_ratio));
}

std::string PPI_Temp_Factor_Method() {
  return "Temperature Factor Method - the value rated at 73 F times the factor F(T) = 1 - (1/533 - 1/T) / "
         "(1/533 - 1/600) x (1 - 0.5), T the operating temperature in degrees F + 460: the strength of "
         "polyethylene falls linearly in the reciprocal of the absolute temperature, as the interpolation method "
         "restates the two-point tables, anchored at 1.0 at 73 F and at 0.5 at 140 F, the ratio of the 140 F to "
         "the 73 F hydrostatic design basis of the Hydrostatic Design Basis table's polyethylene rated 1600 psi "
         "(800 psi at 140 F), the lowest of its polyethylene rows. The factor rises steadily below 73 F (1.71 at "
         "0 F, 1.95 at -20 F) and falls steadily above it; outside -20 F to 140 F no value is given (0).";
}

bool Calc_PPI_Temp_Adj(float s, float tr, float t, float& adjusted, std::string& refusal) {
  if (tr != 533.0f) {
    refusal = "Unacceptable Rating Temperature - Unable To Calculated Adjusted Value...";
    return false;
  }
  adjusted = F32(static_cast<double>(s) * PPI_Temp_Factor(t));
  return true;
}

float Calc_PPI_Temp_Interpolate(float s, float tr, float s2, float t2, float t) {
  if (t2 == 0) return s;
  const double a = 1.0 / tr - 1.0 / t, b = 1.0 / tr - 1.0 / t2;
  return F32(s - a * (static_cast<double>(s) - s2) / b);
}

}  // namespace kx
