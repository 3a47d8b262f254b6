#include "gas/engine/composition.h"

#include <cmath>

#include "common/engineering.h"
#include "gas/engine/gpa2172.h"

namespace kx {

namespace {
struct Component_Constants {
  float mole_weight;
  float viscosity;      // micropoise
  float heating_value;  // gross, Btu/ft3 at 14.696 psia and 60 F
};

// Screen order (Gas_Composition).
constexpr Component_Constants Components[24] = {
    {16.043f, 107, 1010},        // Methane
    {28.054f, 101, 1599.8f},     // Ethylene
    {30.07f, 89, 1769.6f},       // Ethane
    {44.097f, 75, 2516.1f},      // Propane
    {58.123f, 71, 3251.9f},      // I-Butane
    {58.123f, 73, 3262.3f},      // N-Butane
    {72.15f, 66, 4000.9f},       // I-Pentane
    {72.15f, 66, 4008.9f},       // N-Pentane
    {86.177f, 63, 4755.9f},      // Hexane
    {100.204f, 59, 5502.5f},     // Heptane
    {114.231f, 0, 6248.9f},      // Octane
    {128.258f, 0, 6996.5f},      // Nonane
    {142.285f, 0, 7742.9f},      // Decane
    {Air_Mole_Weight, 179, 0},   // Air
    {18.0153f, 95, 50.4f},       // Water
    {39.948f, 224.1f, 0},        // Argon
    {28.01f, 184, 320.5f},       // Carbon Monoxide
    {44.01f, 147, 0},            // Carbon Dioxide
    {34.082f, 130, 637.1f},      // Hydrogen Sulfide
    {4.0026f, 193, 0},           // Helium
    {2.0159f, 87, 324.2f},       // Hydrogen
    {28.0134f, 173, 0},          // Nitrogen
    {31.9988f, 195.7f, 0},       // Oxygen
    {0, 0, 0},                   // Other
};
}  // namespace

void SetMoleWt(float w[24]) {
  for (int i = 0; i < 24; ++i) w[i] = Components[i].mole_weight;
}

float CalcSG_Ideal(const float x[24]) {
  float sg = 0;
  for (int i = 0; i < 24; ++i) sg += x[i] * Components[i].mole_weight / Air_Mole_Weight;
  return sg;
}

float CalcMU(const float x[24]) {
  float s1 = 0, s2 = 0;
  for (int i = 0; i < 24; ++i) {
    const float root = std::sqrt(Components[i].mole_weight);
    s1 += x[i] * Components[i].viscosity * root;
    s2 += x[i] * root;
  }
  return s2 == 0 ? 0.0f : s1 / s2;
}

float Calc_HV_GPSA1998(float base_pressure, float base_temperature, const float x[24]) {
  float hv60 = 0;
  for (int i = 0; i < 24; ++i) hv60 += x[i] * Components[i].heating_value;
  constexpr double t60 = 519.67;  // 60 F in Rankine
  if (base_temperature == 0) throw Engineering_Fault("heating value at a base temperature of zero");
  return static_cast<float>(hv60 * (base_pressure / 14.696) * (t60 / base_temperature));
}

float Calc_HV_AGA8_92(float base_pressure, float base_temperature, const float x[24]) {
  return Calc_HV_GPA2172_86(base_pressure, base_temperature, x);
}

}  // namespace kx
