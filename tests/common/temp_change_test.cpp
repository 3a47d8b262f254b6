#include <gtest/gtest.h>

#include <cmath>

#include "common/engineering.h"
#include "common/globals.h"
#include "common/temp_change.h"

namespace {

// A 6 in, one-mile pipe carrying 100 Mscfh of a 0.6 gravity gas in at 100 F.
kx::Pipe_Temp_Args Mile_Of_Six_Inch() {
  kx::Pipe_Temp_Args a;
  a.q = 100000;
  a.d = 6.065f;
  a.l = 5280;
  a.p1 = 514.7f;
  a.p2 = 414.7f;
  a.t1 = 559.67f;  // 100 F
  a.pb = 14.73f;
  a.tb = 519.67f;
  a.patm1 = 14.7f;
  a.patm2 = 14.7f;
  a.z = 0.92f;
  a.sg = 0.6f;
  a.k = 1.3f;
  a.ts = 40;
  return a;
}

TEST(PipeTempChange, JouleThomsonOnly) {
  kx::Pipe_Temp_Args a = Mile_Of_Six_Inch();
  a.joule_thomson = 1;
  kx::Calc_Pipe_Temp_Change(a);
  EXPECT_FLOAT_EQ(a.t1, 559.67f);
  EXPECT_NEAR(a.t2, 559.67 - 100 / 14.7, 1e-3);  // one degree per atmosphere: 6.8 degrees cooler

  // The run's switch that ignores temperature changes across devices holds it back too.
  a = Mile_Of_Six_Inch();
  a.joule_thomson = 1;
  a.jt_ignored = true;
  kx::Calc_Pipe_Temp_Change(a);
  EXPECT_FLOAT_EQ(a.t2, a.t1);
}

// Overall coefficient 0.5 Btu/hr-ft2-F, worked by hand from the heat balance:
// rho base = 14.73 * 0.6 * 28.96256 / (10.73164 * 519.67) = 0.045896 lbm/scf,
// cp = 0.0687 * 1.3 / (0.3 * 0.6) = 0.49617 Btu/lbm-F, m cp = 2277.2 Btu/hr-F,
// UA = 0.5 * pi * 6.065 / 12 * 5280 = 4191.8 Btu/hr-F, NTU = 1.8408,
// T2 = 40 + 60 e^-1.8408 = 49.53 F.
TEST(PipeTempChange, OverallCoefficientOutletTemperature) {
  kx::Pipe_Temp_Args a = Mile_Of_Six_Inch();
  a.heat_method = kx::Heat_Overall;
  a.method_value = 0.5f;
  kx::Calc_Pipe_Temp_Change(a);
  const double rho_base = 14.73 * 0.6 * 28.96256 / (10.73164 * 519.67);
  const double cp = 0.0687 * 1.3 / (0.3 * 0.6);
  const double ntu = 0.5 * 3.141592654 * 6.065 / 12 * 5280 / (rho_base * 100000 * cp);
  const double t2f = 40 + 60 * std::exp(-ntu);
  EXPECT_NEAR(t2f, 49.53, 0.01);
  EXPECT_NEAR(a.t2 - 459.67, t2f, 0.01);
}

TEST(PipeTempChange, MethodsAtTheirLimits) {
  for (int method : {kx::Heat_Convection, kx::Heat_Insulated, kx::Heat_Overall}) {
    kx::Pipe_Temp_Args a = Mile_Of_Six_Inch();
    a.heat_method = method;
    a.method_value = method == kx::Heat_Overall ? 0.5f : 1.0f;
    a.influence = 4;
    a.k_pipe = 26;
    a.k_insulation = 0.02f;
    a.k_environment = 0.8f;
    a.wall = 0.28f;

    a.ts = 100;  // surroundings at the gas temperature: no change
    kx::Calc_Pipe_Temp_Change(a);
    EXPECT_NEAR(a.t2, a.t1, 1e-3) << method;

    a.ts = 40;
    a.l = 5e6;  // a very long pipe brings the gas to the surroundings
    kx::Calc_Pipe_Temp_Change(a);
    EXPECT_NEAR(a.t2 - 459.67, 40, 0.05) << method;

    a.q = method == kx::Heat_Insulated ? -100 : 0;  // no flow: no heat change
    kx::Calc_Pipe_Temp_Change(a);
    EXPECT_FLOAT_EQ(a.t2, a.t1) << method;
  }
}

TEST(PipeTempChange, InsulatedMethodLayers) {
  const float cp = 0.5f, rho = 1.5f, rho_base = 0.046f, q = 100000, d = 6, l = 5280, v = 20;
  // An influence factor below D2 / OD leaves the environment without resistance.
  const float no_env_a = kx::Calc_Temp_Change_Insulated(0, cp, rho, rho_base, 100, 40, q, d, l, v, 0.25f, 1, 0.5f,
                                                        26, 0.02f, 0.8f);
  const float no_env_b = kx::Calc_Temp_Change_Insulated(0, cp, rho, rho_base, 100, 40, q, d, l, v, 0.25f, 1, 1,
                                                        26, 0.02f, 0.001f);
  EXPECT_FLOAT_EQ(no_env_a, no_env_b);
  const float with_env = kx::Calc_Temp_Change_Insulated(0, cp, rho, rho_base, 100, 40, q, d, l, v, 0.25f, 1, 10,
                                                        26, 0.02f, 0.8f);
  EXPECT_LT(no_env_a, 0);
  EXPECT_GT(with_env, no_env_a);  // more resistance: less cooling
  // No film and no conduction resistance has no answer.
  EXPECT_THROW(kx::Calc_Temp_Change_Insulated(0, cp, rho, rho_base, 100, 40, q, d, l, 0, 0.25f, 1, 10, 0, 0, 0),
               kx::Engineering_Fault);
}

TEST(DeviceTempChange, OneDegreePerAtmosphere) {
  EXPECT_NEAR(kx::Calc_Device_Temp_Change(514.7f, 414.7f, 14.7f, 14.7f, false), -6.8027, 1e-3);
  EXPECT_NEAR(kx::Calc_Device_Temp_Change(100, 129.4f, 14.7f, 14.7f, false), 2, 1e-3);  // warming
  EXPECT_FLOAT_EQ(kx::Calc_Device_Temp_Change(0, 100, 14.7f, 14.7f, false), 0);
  EXPECT_FLOAT_EQ(kx::Calc_Device_Temp_Change(100, 50, 0, 0, false), 0);
  EXPECT_FLOAT_EQ(kx::Calc_Device_Temp_Change(514.7f, 414.7f, 14.7f, 14.7f, true), 0);  // the run ignores it
}

TEST(CompressionTempRise, IsentropicRise) {
  // 520 R compressed 2:1 with k 1.4: 520 (2^(0.4/1.4) - 1) = 113.89 degrees.
  EXPECT_NEAR(kx::Calc_Compression_Temp_Rise(520, 2, 1.4f, 1, 1), 113.89, 0.01);
  EXPECT_NEAR(kx::Calc_Compression_Temp_Rise(520, 2, 1.4f, 0.8f, 1), 113.89 / 0.8, 0.02);
  EXPECT_FLOAT_EQ(kx::Calc_Compression_Temp_Rise(520, 1, 1.4f, 1, 1), 0);
  EXPECT_FLOAT_EQ(kx::Calc_Compression_Temp_Rise(520, 2, 1.4f, 0, 1), 0);
  EXPECT_FLOAT_EQ(kx::Calc_Compression_Temp_Rise(520, 2, 0, 1, 1), 0);
}

}  // namespace
