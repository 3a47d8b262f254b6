/*
 * Works out heating values, the specific heat ratio and the near-atmospheric compressibility of a
 * gas from its mole fractions, mostly by summing table constants weighted by composition. The
 * tables follow either the 24-place screen order or a method's own shorter numbering, and in the
 * second case the routine first maps or lumps the components. Calc_GPA2172 is the entry that reads
 * a gas file: it asks about the pressure, turns percentages into fractions and hands over to the
 * composition routine. The other routines work on their arguments and the constant tables alone.
 */
#include "gas/engine/gpa2172.h"

#include <cmath>

#include "common/globals.h"
#include "common/notices.h"
#include "gas/engine/gas_prop_file.h"

namespace kx {

namespace {

// Heating value at 60 F and 14.696 psia (Btu/cf) and its slope per degree Rankine, by screen
// index. Hydrogen and carbon monoxide burn too: their values are GPA 2145-09's (324.2 and
// 320.5, which the heats of combustion 285.83 and 282.98 kJ/mol at 25 C give at 60 F), and
// their slopes carry them to another base temperature as the table carries the others, whose
// slopes all stand near 0.002341 of their values per degree Rankine.
struct HV_Entry {
  float a, b;
};
// Rows of zeros are components that add no heating value; they keep the index in step with the
// composition.
const HV_Entry HV_09[24] = {{1010, 2.377827f},   {1599.7f, 3.764069f}, {1769.7f, 4.122561f}, {2516.1f, 5.957464f},
                            {3251.9f, 7.598969f}, {3262.3f, 7.670177f}, {4000.9f, 9.304004f}, {4008.7f, 9.290286f},
                            {4755.9f, 11.18437f}, {5502.6f, 12.77297f}, {6249, 14.66157f},    {6996.3f, 16.45565f},
                            {7742.9f, 18.14425f}, {0, 0},               {0, 0},               {0, 0},
                            {320.5f, 0.750316f},  {0, 0},               {637.1f, 1.482566f},  {0, 0},
                            {324.2f, 0.758978f},  {0, 0},               {0, 0},               {0, 0}};

// Shared by the two C6 methods, which differ only in the value given to the hexane-and-heavier
// group. Unlike the 2009 method, it corrects for base temperature by the ideal gas volume ratio
// rather than by a slope for each component.
float HV_C6(float pb, float tb, const float x[24], float c6_value) {
  double y[16] = {};
  y[1] = x[SC_Methane];
  y[2] = static_cast<double>(x[SC_Ethane]) + x[SC_Ethylene];
  y[3] = x[SC_Propane];
  y[4] = x[SC_IButane];
  y[5] = x[SC_NButane];
  y[6] = x[SC_IPentane];
  y[7] = x[SC_NPentane];
  // Hexane to decane become one group, valued at c6_value instead of at their separate heating
  // values.
  y[8] = static_cast<double>(x[SC_Hexane]) + x[SC_Heptane] + x[SC_Octane] + x[SC_Nonane] + x[SC_Decane];
  y[9] = x[SC_Hydrogen];
  y[13] = x[SC_H2S];
  // Positions must match those of y above; the zero entries are unused places.
  const double hv[16] = {0, 1010, 1769.7, 2516.1, 3251.9, 3262.3, 4000.9, 4008.7, c6_value, 324.2, 0, 0, 0, 637.1, 0, 0};
  double sum = 0;
  for (int g = 1; g <= 14; ++g) sum += y[g] * hv[g];
  // The table holds at 14.696 psia and 519.67 R. Pure methane at 14.73 psia and 519.67 R gives
  // 1010 * 14.73 / 14.696 = 1012.34.
  return static_cast<float>(sum * (pb / 14.696) * (519.67 / tb));
}

// Per-mass specific heats (Btu/lbm-F) and molar masses (lb/lbmol) by screen index.
struct Heat_Entry {
  float cp, cv;
  double M;
};
const Heat_Entry Heats[24] = {
    {0.5266f, 0.4028f, 16.043},  {0.3573f, 0.2865f, 28.054},   {0.4079f, 0.3418f, 30.07},  {0.3873f, 0.3423f, 44.097},
    {0.3866f, 0.3525f, 58.123},  {0.3949f, 0.3608f, 58.123},   {0.3828f, 0.3553f, 72.15},  {0.3879f, 0.3603f, 72.15},
    {0.3857f, 0.3626f, 86.177},  {0.3841f, 0.3643f, 100.204},  {0.3829f, 0.3655f, 114.231}, {0.382f, 0.3665f, 128.258},
    {0.3813f, 0.3673f, 142.285}, {0.2399f, 0.1714f, 28.9625},  {0.44478f, 0.33455f, 18.0153}, {0.1233f, 0.0739f, 39.948},
    {0.2484f, 0.1779f, 28.01},   {0.1992f, 0.1541f, 44.01},    {0.2383f, 0.18f, 34.082},   {1.2404f, 0.7442f, 4.0026},
    {3.446f, 2.443f, 2.0159},    {0.2483f, 0.1774f, 28.0135},  {0.2189f, 0.1569f, 31.9988}, {0, 0, 0}};

// Summation factors (per square root of psia) by screen index.
const float Summation[24] = {0.0116f, 0.0207f, 0.0238f, 0.0347f, 0.0441f, 0.047f, 0.0576f, 0.0606f,
                             0.0776f, 0.0951f, 0.1128f, 0.1307f, 0.1556f, 0.00537f, 0.0651f, 0,
                             0,       0.0195f, 0.0239f, 0,       0,       0.00442f, 0.0072f, 0};

// Pair coefficients (1e-6 per psia): the 14 components of the table, upper triangle.
const int Pair_Index[14] = {SC_Methane, SC_Ethane, SC_Propane, SC_IButane, SC_NButane, SC_IPentane, SC_NPentane,
                            SC_Hexane,  SC_CO2,    SC_H2S,     SC_Helium,  SC_Hydrogen, SC_Nitrogen, SC_Oxygen};
// Rows and columns follow Pair_Index. The zeros below the diagonal are filler, not coefficients,
// so a lookup must put the smaller index first.
const float Pair_Table[14][14] = {
    {-135, -281, -425, -457, -560, -632, -675, -793, -181, -241, 70, 22, -60, -52},
    {0, -569, -833, -1005, -1106, -1293, -1379, -1652, -385, -445, 57, 32, -152, -124},
    {0, 0, -1183, -1522, -1666, -1953, -2068, -2542, -618, -842, 98, 16, -237, -201},
    {0, 0, 0, -2097, -1982, -2556, -2614, -3317, -819, -1112, 75, 0, -213, -270},
    {0, 0, 0, 0, -2289, -2671, -2915, -3404, -862, -1152, 128, 26, -250, -293},
    {0, 0, 0, 0, 0, -3375, -3504, -4452, -1063, -1436, 75, 69, -326, -391},
    {0, 0, 0, 0, 0, 0, -3978, -4739, -1091, -1476, 75, -12, -280, -474},
    {0, 0, 0, 0, 0, 0, 0, -6434, -1379, -1876, 80, -10, -373, -508},
    {0, 0, 0, 0, 0, 0, 0, 0, -388, -416, 51, -66, -144, -118},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, -641, 43, 2, -135, -161},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 34, 46, 60, 63},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 41, 35, 32},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -19, -37},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -53}};

// Species of the 1986 method: heat of combustion at 25 C (kJ/mol), Cp/R = A + B t + C t^2
// (t in C), and the moles of oxygen, water and carbon dioxide of the reaction.
struct Species {
  // Oxygen is negative because the reaction consumes it; water and carbon dioxide are positive as
  // products.
  double HC, A, B, C, O2, H2O, CO2;
};
// Numbered by the 1986 method from 1, not in screen order. Entry 22 is never a component of the
// gas: it serves only as the sulphur product when hydrogen sulphide burns.
const Species Sp[23] = {
    {0, 0, 0, 0, 0, 0, 0},
    {890.65, 4.1947, 0.003639, 1.49e-05, -2, 2, 1},
    {1560.69, 5.9569, 0.01377, 1.69e-05, -3.5, 3, 2},
    {2219.17, 8.2671, 0.02286, 1.9e-05, -5, 4, 3},
    {2868.2, 10.824, 0.03153, 8.2e-06, -6.5, 5, 4},
    {2877.4, 11.109, 0.02875, 1.82e-05, -6.5, 5, 4},
    {3528.83, 13.412, 0.0354, 1.4e-05, -8, 6, 5},
    {3535.77, 13.587, 0.03288, 1.4e-05, -8, 6, 5},
    {4194.95, 16.134, 0.03986, 3.6e-05, -9.5, 7, 6},
    {4853.43, 18.642, 0.04786, 3.84e-05, -11, 8, 7},
    {5511.8, 21.192, 0.0548, 4.3e-05, -12.5, 9, 8},
    {6171.15, 23.73, 0.06172, 4.76e-05, -14, 10, 9},
    {6829.77, 26.28, 0.06869, 5.25e-05, -15.5, 11, 10},
    {285.83, 3.433, 0.00155, -7.4e-06, -0.5, 1, 0},
    {0, 2.5, 0, 0, 0, 0, 0},
    {44.106, 4.026, 0.00041, 2.55e-06, 0, 1, 0},
    {282.98, 3.503, 9e-05, 9e-07, -0.5, 0, 1},
    {0, 3.502, 6e-05, 0, 0, 0, 0},
    {0, 3.52, 0.00044, 2.8e-06, 0, 0, 0},
    {562.01, 4.07, 0.00118, 2.8e-06, 0, 0, 0},
    {0, 2.5, 0, 0, 0, 0, 0},
    {0, 4.324, 0.0058, -6.5e-06, 0, 0, 0},
    {0, 4.707, 0.00439, 1.3e-06, 0, 0, 0}};

}  // namespace

float Get_GPA_HV_At_Temp(float temperature, int index) {
  // An index outside the table counts as a component without heating value.
  if (index < 0 || index >= 24) return 0;
  // A colder base packs more gas into the cubic foot, so the value rises: methane at 509.67 R
  // gives 1010 + 10 * 2.377827 = 1033.78.
  return static_cast<float>(HV_09[index].a + (519.67 - temperature) * HV_09[index].b);
}

float Calc_HV_GPA2172_09(float pb, float tb, const float x[24]) {
  double sum = 0;
  for (int i = 0; i < 24; ++i) sum += x[i] * static_cast<double>(Get_GPA_HV_At_Temp(tb, i));
  // The temperature is already in each term, so only the pressure ratio is left to apply.
  return static_cast<float>(sum * pb / 14.696);
}

// Both group values lie between the table's hexane, 4755.9, and heptane, 5502.6.
float Calc_HV_GPA2172_C6_1(float pb, float tb, const float x[24]) { return HV_C6(pb, tb, x, 5129.2f); }
float Calc_HV_GPA2172_C6_2(float pb, float tb, const float x[24]) { return HV_C6(pb, tb, x, 5278.5f); }

// Carries each heat of combustion from 25 C to the base temperature by the heat capacities of
// reactants and products, then turns the molar sum into Btu per cubic foot of ideal gas.
float Calc_HV_GPA2172_86(float pb, float tb, const float x[24]) {
  double y[22] = {};
  // Pairs of method number and screen index. Places 2 and 18 are missing here because each sums
  // several components below.
  const int direct[][2] = {{1, SC_Methane}, {3, SC_Propane},  {4, SC_IButane}, {5, SC_NButane}, {6, SC_IPentane},
                           {7, SC_NPentane}, {8, SC_Hexane},  {9, SC_Heptane}, {10, SC_Octane}, {11, SC_Nonane},
                           {12, SC_Decane}, {13, SC_Hydrogen}, {14, SC_Helium}, {15, SC_Water}, {16, SC_CO},
                           {17, SC_Nitrogen}, {19, SC_H2S},   {20, SC_Argon},  {21, SC_CO2}};
  for (const auto& d : direct) y[d[0]] = x[d[1]];
  y[2] = static_cast<double>(x[SC_Ethane]) + x[SC_Ethylene];
  y[18] = static_cast<double>(x[SC_Air]) + x[SC_Oxygen] + x[SC_Other];

  double t = tb * 5.0 / 9.0 - 273.15;
  // dt, I1 and I2 are the integrals of 1, t and t^2 from 25 C to t. At a base of 25 C all three
  // are 0 and the tabulated heats stand unchanged.
  double dt = t - 25, I1 = (t + 25) * dt / 2, I2 = dt * (t * t + 25 * t + 625) / 3;
  const double R = 0.00831448;
  double sum = 0;
  for (int k = 1; k <= 21; ++k) {
    if (!(y[k] > 0)) continue;
    const Species& s = Sp[k];
    double dA, dB, dC, w;
    // Hydrogen sulphide burns with 1.5 oxygen to one water and one of entry 22, a product the
    // Species columns have no place for, so its balance is written out.
    if (k == 19) {
      dA = Sp[22].A + Sp[15].A - 1.5 * Sp[18].A;
      dB = Sp[22].B + Sp[15].B - 1.5 * Sp[18].B;
      dC = Sp[22].C + Sp[15].C - 1.5 * Sp[18].C;
      w = 1;
    } else if (k == 14 || k == 17 || k == 18 || k == 20 || k == 21) {
      // These do not burn: taking their own heat capacity as the product side makes Qr equal Qf,
      // and with a zero heat of combustion they add nothing.
      dA = s.A;
      dB = s.B;
      dC = s.C;
      w = 0;
    } else {
      // Heat capacity of the products less that of the oxygen used; the fuel's own part comes in
      // through Qf.
      dA = s.O2 * Sp[18].A + s.H2O * Sp[15].A + s.CO2 * Sp[21].A;
      dB = s.O2 * Sp[18].B + s.H2O * Sp[15].B + s.CO2 * Sp[21].B;
      dC = s.O2 * Sp[18].C + s.H2O * Sp[15].C + s.CO2 * Sp[21].C;
      w = s.H2O;
    }
    double Qr = R * (dA * dt + dB * I1 + dC * I2);
    double Qf = R * (s.A * dt + s.B * I1 + s.C * I2);
    // Change in the heat released by condensing the water formed, per mole of water. At 60 F dt is
    // -9.444 and the term is about 0.394 kJ, so methane with two waters gains about 0.788.
    double L = w * (3.724e-05 * dt * dt - 0.04135 * dt);
    sum += (s.HC - Qr + Qf + L) * y[k];
  }
  // Pressure in Pa over R T gives mol/m3, 42.21 at 14.696 psia and 519.67 R; the last factor turns
  // kJ/m3 into Btu/cf.
  return static_cast<float>(sum * (pb / 0.0001450377) / ((tb / 1.8) * 8.31448) * 0.02683919);
}

float Calc_K_Composition(const float x[24]) {
  double sp = 0, sv = 0;
  for (int i = 0; i < 24; ++i) {
    // Multiplying by the molar mass puts the per-mass heats on a molar basis to match mole
    // fractions. The fractions need not sum to 1, since a common scale cancels in the ratio.
    sp += x[i] * Heats[i].cp * Heats[i].M;
    sv += x[i] * Heats[i].cv * Heats[i].M;
  }
  return sv == 0 ? 0.0f : static_cast<float>(sp / sv);
}

float Calc_Z_Air_GPA(float pressure) { return static_cast<float>(1 - 0.00537 * 0.00537 * pressure); }

double Calc_GPA2172_Composition(float pressure, const float x[24], std::int16_t variant) {
  if (variant == 0) {
    double S = 0;
    for (int i = 0; i < 24; ++i) S += x[i] * static_cast<double>(Summation[i]);
    // Pure methane at 14.696 psia: 1 - 14.696 * 0.0116^2 = 0.99802.
    return 1 - pressure * S * S;
  }
  float y[24];
  for (int i = 0; i < 24; ++i) y[i] = x[i];
  // The pair table ends at hexane, so the heavier components are counted there. Their own places
  // stay filled but are not in Pair_Index, so nothing is counted twice.
  y[SC_Hexane] = y[SC_Hexane] + y[SC_Heptane] + y[SC_Octane] + y[SC_Nonane] + y[SC_Decane];
  double B = 0;
  for (int a = 0; a < 14; ++a)
    for (int b = 0; b < 14; ++b) {
      // The loops cover the full square, so each unlike pair enters twice, as the mixing rule
      // requires; swapping the indices keeps the lookup in the filled triangle.
      double bij = a <= b ? Pair_Table[a][b] : Pair_Table[b][a];
      B += static_cast<double>(y[Pair_Index[a]]) * y[Pair_Index[b]] * bij;
    }
  return 1 + pressure * B * 1e-6;
}

double Calc_GPA2172(float pressure, float atmospheric_pressure, const std::string& gas_file, std::int16_t variant,
                    std::int16_t& violation, Calc_Dialogue& dialogue) {
  // One-sided test: a pressure below atmospheric never asks. With 14.696 psia of atmosphere, 16
  // psia passes (8.9 % above) and 17 psia asks (15.7 %). An atmosphere of 0 skips the test and its
  // division.
  if (variant == 0 && atmospheric_pressure != 0 &&
      static_cast<float>((pressure - atmospheric_pressure) / atmospheric_pressure) > 0.1f) {
    const bool go_on = dialogue.Ask(
        {"Out Of Limits Pressure Value. The Selected Method Requires That The Pressure Be Near Atmospheric. The "
         "Pressure Is Greater Than 10% Different Than The Atmospheric Pressure - Ignore And Continue...",
         Title_Error, Msg_Icon::Warning, Msg_Buttons::YesNo, 1});
    if (!go_on) return -1.0;
    // Set only when the user accepts the excess; otherwise the caller's value is left as it was,
    // so the caller must initialise it.
    violation = 1;
  }
  auto c = Composition_For(gas_file, false, dialogue);
  if (!c) return -1.0;
  float x[24];
  // The file's composition is in percent, while the routine below expects fractions.
  for (int i = 0; i < 24; ++i) x[i] = static_cast<float>((*c)[i] * 0.01);
  return Calc_GPA2172_Composition(pressure, x, variant);
}

}  // namespace kx
