// The Grove 900 / 83 and Grove 80 factors and their calls through the dispatcher.
#include <gtest/gtest.h>

#include "devices/engine/reg_capacity.h"
#include "devices/engine/reg_models.h"
#include "device_fixture.h"

namespace kx {
namespace {

TEST(GroveModels, SizeIndexAndAFactor) {
  EXPECT_EQ(Get_Grove_Size_Index(" 3n300 "), 15);
  EXPECT_EQ(Get_Grove_Size_Index("GROVE 4N600-X"), 22);
  EXPECT_EQ(Get_Grove_Size_Index("NONE"), 0);
  struct Case {
    int index;
    float d;
    float a;
    float tol;
  } cases[] = {
      {1, 1.5f, 0.0062f, 0.0001f},  // the cubic at its lower bound
      {1, 1.49f, 0, 0},             // below it
      {1, 10.9f, 1.04f, 0.001f},    // not limited to 1 inside the range
      {1, 11, 1, 0},                // above the upper bound
      {5, 11.1f, 1, 0},             // B turns negative near the bound: exactly 1
      {6, 0, 0, 0},                 // lower bound 0: no drop gives 0
      {0, 5, 1, 0},                 // no size text: 1 at every drop
      {26, 5, 1, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(Get_Grove_Coef(c.index, c.d), c.a, c.tol) << c.index << " " << c.d;
}

TEST(GroveModels, CompressibilityAndOpeningRamp) {
  // Gravity 0.6, P1 1000, P2 300: p = 500; gravity 0.72: 1.
  const double z500 = 1 - 0.0002229 * 500 + 0.00000006816 * 500 * 500 - 0.00000000001227 * 500 * 500 * 500;
  EXPECT_NEAR(Get_Grove_Z_Factor(1000, 300, 0.6f), z500, 1e-6);
  EXPECT_EQ(Get_Grove_Z_Factor(1000, 300, 0.72f), 1);
  // Grove 80 with xT 0.4, P1 1000, P2 500: p = 600.
  const double z600 = 1 - 0.0002229 * 600 + 0.00000006816 * 600 * 600 - 0.00000000001227 * 600 * 600 * 600;
  EXPECT_NEAR(Get_Grove80_Z_Factor(1000, 500, 0.4f, 0.6f), z600, 1e-6);
  EXPECT_EQ(Get_Grove80_Z_Factor(1000, 500, 0.4f, 0.8f), 1);
  // The opening ramp of Param_2 = 10.
  EXPECT_FLOAT_EQ(Get_Grove80_A_Factor(10, 8), 0.001f);
  EXPECT_FLOAT_EQ(Get_Grove80_A_Factor(10, 14), 0.5f);
  EXPECT_FLOAT_EQ(Get_Grove80_A_Factor(10, 20), 1);
  EXPECT_FLOAT_EQ(Get_Grove80_A_Factor(0, 1), 1);
}

TEST(GroveModels, DispatchedCalls) {
  test::Device_Tables tables;
  test::Reg_Call c;
  // Grove 80 "CG" at a drop of 8 with Param_2 10 does not open: 0 with mode 3, also critical.
  c.index = tables.Add(test::Reg_Row("GROVE 80", 8, 0.05f, 10));
  c.key = "CG";
  c.q = 1000;
  c.p1 = 20;
  c.p2 = 12;
  auto solve = test::Solve_Reg;
  ASSERT_EQ(solve(c), Calc_Done);
  EXPECT_EQ(c.vf, 0);
  EXPECT_EQ(c.mode, Flow_Over_Capacity);

  // Grove 900: its compressibility comes back in Z_Flow and in the shared results; an
  // over-capacity "P2" leaves the shared results of the call before.
  test::Reg_Call g;
  g.index = tables.Add(test::Reg_Row("GROVE 3N300", 6, 0.7f));
  g.z = 0.9f;
  ASSERT_EQ(solve(g), Calc_Done);
  EXPECT_FLOAT_EQ(g.z, Get_Grove_Z_Factor(100, 80, 0.6f));
  EXPECT_FLOAT_EQ(Grove_Z_Factor, g.z);
  EXPECT_FLOAT_EQ(Grove_A_Factor, Get_Grove_Coef(15, 20));
  const float a_before = Grove_A_Factor;
  test::Reg_Call over = g;
  over.key = "P2";
  over.q = g.q * 100;
  ASSERT_EQ(solve(over), Calc_Done);
  EXPECT_EQ(over.p2, 0);
  EXPECT_EQ(over.mode, Flow_Over_Capacity);
  EXPECT_EQ(Grove_A_Factor, a_before);
  // A flow within 1 below the critical capacity gives the critical outlet pressure (1 - xc) P1,
  // xc = (k / 1.925) xT (gravity 0.8: Z = 1 at both outlet pressures).
  test::Reg_Call crit = g;
  crit.g = 0.8f;
  crit.key = "CG";
  crit.vf = 0;
  crit.p2 = 40;
  crit.q = 100000;
  ASSERT_EQ(solve(crit), Calc_Done);
  ASSERT_EQ(crit.mode, Flow_Critical);
  test::Reg_Call near = crit;
  near.key = "P2";
  near.q = crit.q - 0.5;
  ASSERT_EQ(solve(near), Calc_Done);
  EXPECT_EQ(near.mode, Flow_Critical);
  EXPECT_NEAR(near.p2, (1 - 1.3 / 1.925 * 0.7) * 100, 1e-4);
  // Zero flow copies the other pressure, mode 1, Z_Flow 1.
  test::Reg_Call zero = g;
  zero.key = "P1";
  zero.q = 0;
  zero.z = 0.9f;
  ASSERT_EQ(solve(zero), Calc_Done);
  EXPECT_EQ(zero.p1, 80);
  EXPECT_EQ(zero.mode, Flow_Subcritical);
  EXPECT_EQ(zero.z, 1);
}

}  // namespace
}  // namespace kx
