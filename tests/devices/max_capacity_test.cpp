// The maximum regulator capacity with its inlet pipe.
#include <gtest/gtest.h>

#include "devices/engine/capacity_search.h"
#include "devices/engine/reg_capacity.h"
#include "device_fixture.h"
#include "gas/engine/gas_record.h"
#include "pipe/engine/pipe_flow.h"
#include "support/scripted_messenger.h"

namespace kx {
namespace {

Gas_Record Gas() {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Viscosity = 0.0000069f;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  return g;
}

struct Max_Call {
  int index = 0;
  float vf = 100;
  double flow = -1;
  float z = 0.8f;
  int eq = 1;
  float d = 0;
  float supply = 100;
  float outlet = 60;
  int Run() {
    // Its failures as the screens show them.
    Messenger_Dialogue dialogue;
    return Calc_Reg_Max_Capacity(dialogue, {}, supply, outlet, 14.7f, index, vf, flow, 519.67f, Gas(), z, eq, d, 100, 1, 0.0018f, 0);
  }
};

double Regulator_Flow(int index, float p1, float p2) {
  test::Reg_Call c;
  c.index = index;
  c.p1 = p1 + 14.7f;
  c.p2 = p2 + 14.7f;
  c.patm = 14.7f;
  c.k = 1.3f;
  test::Solve_Reg(c);
  return c.q;
}

TEST(MaxCapacity, WithoutPipeEndsJustBelowTheRegulatorCapacity) {
  test::Device_Tables tables;
  test::Scripted_Messenger msg;
  std::vector<int> busy;
  Set_Capacity_Busy_Callback([&](int code) { busy.push_back(code); });
  Max_Call m;
  m.index = tables.Add(test::Reg_Row("AMERICAN", 4));
  ASSERT_EQ(m.Run(), 0);
  const double q0 = Regulator_Flow(m.index, 100, 60);
  EXPECT_LE(m.flow, q0);
  EXPECT_GT(m.flow, q0 - Tol_Flow);
  EXPECT_EQ(m.z, 1);
  EXPECT_TRUE(msg.Shown().empty());
  ASSERT_FALSE(busy.empty());
  EXPECT_EQ(busy.back(), 0);
  Set_Capacity_Busy_Callback(nullptr);
}

TEST(MaxCapacity, InletPipeLimitsTheFlow) {
  test::Device_Tables tables;
  test::Scripted_Messenger msg;
  Max_Call m;
  m.index = tables.Add(test::Reg_Row("AMERICAN", 4));
  m.d = 0.5f;
  ASSERT_EQ(m.Run(), 0);
  const double q0 = Regulator_Flow(m.index, 100, 60);
  EXPECT_LT(m.flow, q0 * 0.9);
  // At the flow found the pipe still delivers enough for the regulator to hold its outlet.
  Pipe_Flow_Args pipe;
  pipe.Eq_Code = 1;
  pipe.Unknown = "P2";
  pipe.D = 0.5;
  pipe.L = 100;
  pipe.E = 1;
  pipe.R = 0.0018;
  pipe.Q = m.flow;
  pipe.P1 = 100;
  pipe.Pb = 14.73;
  pipe.Tb = pipe.T = 519.67;
  pipe.K = 1.3;
  pipe.Patm_In = pipe.Patm_Out = 14.7;
  ASSERT_EQ(Calc_Pipe_Flow(pipe), 0);
  ASSERT_GE(pipe.P2, 60);
  EXPECT_GE(Regulator_Flow(m.index, static_cast<float>(pipe.P2), 60), m.flow - Tol_Flow);
  // The flow tolerance more no longer holds: the search ends within it of the limit.
  pipe.Q = m.flow + Tol_Flow;
  ASSERT_EQ(Calc_Pipe_Flow(pipe), 0);
  EXPECT_LT(Regulator_Flow(m.index, static_cast<float>(pipe.P2), 60), pipe.Q);
}

TEST(MaxCapacity, Failures) {
  test::Device_Tables tables;
  test::Scripted_Messenger msg;
  // No capacity at the supply pressure (supply at the outlet pressure): -1 and the warning, before
  // any pipe calculation (the pipe's equation code is one no pipe calculation accepts).
  Max_Call none;
  none.index = tables.Add(test::Reg_Row("AMERICAN", 4));
  none.supply = 60;
  none.eq = 999;
  none.d = 1;
  EXPECT_EQ(none.Run(), -1);
  EXPECT_EQ(none.flow, 0);
  EXPECT_EQ(none.z, 1);
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_EQ(msg.Last().text, "Unable To Calculate Maximum Regulator Capacity...");
  EXPECT_EQ(msg.Last().title, "Mervane Error...");
  EXPECT_EQ(msg.Last().icon, Msg_Icon::Warning);

  // A pipe calculation that fails ends the search with the error.
  msg.Clear();
  Max_Call bad_pipe = none;
  bad_pipe.supply = 100;
  EXPECT_EQ(bad_pipe.Run(), -3);
  EXPECT_EQ(bad_pipe.flow, 0);
  ASSERT_EQ(msg.Shown().size(), 1u);
  EXPECT_EQ(msg.Last().text, "Error Calculating Regulator Values...");
  EXPECT_EQ(msg.Last().icon, Msg_Icon::Error);
}

}  // namespace
}  // namespace kx
