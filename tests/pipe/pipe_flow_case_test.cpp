// A whole pipe-flow case: components, the pressure passes with a new compressibility, sizing,
// line volume and velocities.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pipe/engine/pipe_flow_case.h"

namespace kx {
namespace {

Pipe_Case Base() {
  Pipe_Case c;
  c.Eq_Code = 4;
  c.D = 4.026;
  c.L = 1000;
  c.E = 0.95;
  c.Q = 0;
  c.P1 = 60;
  c.P2 = 50;
  c.Patm_In = c.Patm_Out = 14.7;
  c.T_In = c.T_Out = 519.67;
  return c;
}

TEST(PipeFlowCase, ComponentsNarrowerThanThePipeKeepThePipesOwnLengthAndVolume) {
  Pipe_Case c = Base();
  c.Unknown = std::string("Q");
  c.Components = true;
  c.Comp_D = 2.067;
  c.Comp_L = 50;
  c.Comp_Dias = {2.067, 3.068};
  const Pipe_Case_Result flow = Solve_Pipe_Case(c);
  ASSERT_EQ(flow.Status, 0);
  EXPECT_NEAR(flow.D_Used, 2.067, 1e-12);
  EXPECT_NEAR(flow.L_Comp, 50, 1e-12);

  Pipe_Case back = c;
  back.Unknown = std::string("L");
  back.L = 77;  // the solve must replace it
  back.Q = flow.Q;
  const Pipe_Case_Result length = Solve_Pipe_Case(back);
  EXPECT_NEAR(length.L, 1000, 0.5);

  // The line holds the gas of the real pipe, 4.026 in over 1000 ft.
  const double pave = (2.0 / 3.0) * (74.7 + 64.7 - 74.7 * 64.7 / (74.7 + 64.7));
  const double expected = std::numbers::pi * 4.026 * 4.026 / 576 * 1000 * pave / 14.73;
  EXPECT_NEAR(flow.Line_Volume, expected, expected * 1e-6);
  // The lowest velocity is the inlet velocity in the widest component.
  EXPECT_NEAR(flow.V_Min, Pipe_Gas_Velocity(flow.Q, 3.068, 14.73, 74.7, 519.67, 519.67, 1, 1), 1e-9);
}

TEST(PipeFlowCase, ComponentsWiderThanThePipeAreReExpressedAtThePipe) {
  Pipe_Case c = Base();
  c.Unknown = std::string("Q");
  c.Components = true;
  c.Comp_D = 6.065;
  c.Comp_L = 100;
  const Pipe_Case_Result r = Solve_Pipe_Case(c);
  EXPECT_NEAR(r.D_Used, 4.026, 1e-12);
  EXPECT_NEAR(r.L_Comp, 100 * std::pow(4.026 / 6.065, 5), 1e-4);
}

TEST(PipeFlowCase, PressureSolveRepeatsWithTheNewCompressibility) {
  Pipe_Case c = Base();
  c.Unknown = std::string("P2");
  c.Q = 100000;
  c.ZF_Method = 8;
  int calls = 0;
  c.Z_At = [&](double pave) {
    ++calls;
    return 1 - 0.0002 * pave;
  };
  c.Z = c.Z_At(80);
  calls = 0;
  const Pipe_Case_Result r = Solve_Pipe_Case(c);
  EXPECT_GT(r.Passes, 1);
  EXPECT_LE(r.Passes, 50);
  // Settled: the compressibility is that of the average pressure found, to its last digits.
  EXPECT_NEAR(r.Z, 1 - 0.0002 * r.Pave, 1e-8);

  // No compressibility method: one pass.
  c.ZF_Method = 0;
  EXPECT_EQ(Solve_Pipe_Case(c).Passes, 1);

  // A method of single precision stepping back and forth in its last digit has settled.
  c.ZF_Method = 8;
  int step = 0;
  c.Z_At = [&](double) { return static_cast<double>((++step % 2) ? 0.9f : std::nextafter(0.9f, 1.0f)); };
  const Pipe_Case_Result last_digit = Solve_Pipe_Case(c);
  EXPECT_EQ(last_digit.Status, 0);
  EXPECT_LT(last_digit.Passes, 5);
  // Its answer is the pass at the larger of the two, whichever the passes met first.
  EXPECT_EQ(last_digit.Z, static_cast<double>(std::nextafter(0.9f, 1.0f)));
  step = 1;
  EXPECT_EQ(Solve_Pipe_Case(c).Z, static_cast<double>(std::nextafter(0.9f, 1.0f)));

  // A repetition overshooting on its way in, a large step and then one of two last digits back,
  // has not settled: the pressure is that of the pass at the compressibility it settles at (it
  // stopped a pass short, and the outlet pressure's last digit hung on where it began).
  const float settles = 0.99582851f, overshoot = std::nextafter(std::nextafter(settles, 1.0f), 1.0f);
  int call = 0;
  c.Z_At = [&](double) { return static_cast<double>(++call == 1 ? overshoot : settles); };
  c.Z = 0.98;
  const Pipe_Case_Result in_steps = Solve_Pipe_Case(c);
  EXPECT_EQ(in_steps.Status, 0);
  EXPECT_EQ(in_steps.Passes, 3);
  EXPECT_EQ(in_steps.Z, settles);

  // A method that never settles is no answer after 50 passes.
  c.ZF_Method = 8;
  int flip = 0;
  c.Z_At = [&](double) { return (++flip % 2) ? 0.9 : 0.8; };
  const Pipe_Case_Result swinging = Solve_Pipe_Case(c);
  EXPECT_EQ(swinging.Passes, 50);
  EXPECT_EQ(swinging.Status, -2);
}

TEST(PipeFlowCase, DiameterSolvePicksSizesAndLabelsThem) {
  Pipe_Case c = Base();
  c.Unknown = std::string("D");
  c.D = 0;
  c.Q = 60000;
  c.Sizing_Group = -1;
  const Pipe_Case_Result r = Solve_Pipe_Case(c);
  EXPECT_EQ(r.Selection, "No Sizing Group Selected");
  EXPECT_EQ(r.Size_Label, "(Dp Sized)");
  EXPECT_NEAR(r.D1, r.D_Used, 1e-12);
  EXPECT_GT(r.V_Max, 0);

  c.Allowed_Velocity = 20;  // lower than the drop-sized velocity: the velocity fixes the size
  const Pipe_Case_Result v = Solve_Pipe_Case(c);
  EXPECT_EQ(v.Size_Label, "(Vel Sized)");
  EXPECT_GT(v.D_Used, r.D_Used);
}

}  // namespace
}  // namespace kx
