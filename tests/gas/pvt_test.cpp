// Two states of one quantity of gas by the real-gas law.
#include <gtest/gtest.h>

#include "gas/engine/calc_zf.h"
#include "gas/engine/pvt.h"
#include "gas_test_support.h"
#include "tests/support/scripted_dialogue.h"

namespace kx {
namespace {

class PVT : public ::testing::Test {
 protected:
  void SetUp() override {
    gas.base_pressure = 14.73f;
    gas.base_temperature = 519.67f;
    gas.specific_gravity = 0.6f;
    gas.gas_file = "None";
    gas.atm_pressure1 = gas.atm_pressure2 = Calc_Patm(0, 0, 3);  // AGA at sea level
    state.P1 = 200 + gas.atm_pressure1;
    state.V1 = 1000;
    state.T1 = 519.67f;
    state.P2 = 100 + gas.atm_pressure2;
    state.T2 = 519.67f;
  }
  PVT_Result Solve(const std::string& unknown) { return Calc_PVT(unknown, state, gas, violation, dialogue); }
  PVT_State state;
  PVT_Gas gas;
  std::int16_t violation = 0;
  Scripted_Dialogue dialogue;
};

TEST_F(PVT, Volume2AndBaseVolume) {
  const PVT_Result r = Solve("Q2");
  ASSERT_TRUE(r.solved);
  EXPECT_NEAR(state.V2, 1871.598, 5e-4);
  EXPECT_NEAR(r.base_volume, 14577.9, 0.1);
  EXPECT_TRUE(dialogue.told.empty());
}

TEST_F(PVT, AbsolutePressure1) {
  gas.atm_pressure1 = 0;
  state.P1 = 200;
  state.V1 = 1;
  state.P2 = gas.atm_pressure2;
  ASSERT_TRUE(Solve("Q2").solved);
  EXPECT_NEAR(state.V2, 13.576, 5e-4);
}

TEST_F(PVT, EveryUnknownRecoversItsState) {
  const PVT_State known = [&] {
    Solve("Q2");
    return state;
  }();
  for (const char* unknown : {"P1", "Q1", "T1", "P2", "T2"}) {
    state = known;
    const std::string u = unknown;
    if (u == "P1") state.P1 = 0;
    if (u == "P2") state.P2 = 0;
    if (u == "Q1") state.V1 = 0;
    if (u == "T1") state.T1 = 0;
    if (u == "T2") state.T2 = 0;
    ASSERT_TRUE(Solve(u).solved) << u;
    EXPECT_NEAR(state.P1, known.P1, 0.02) << u;
    EXPECT_NEAR(state.P2, known.P2, 0.02) << u;
    EXPECT_NEAR(state.V1, known.V1, 0.01) << u;
    EXPECT_NEAR(state.T1, known.T1, 0.01) << u;
    EXPECT_NEAR(state.T2, known.T2, 0.01) << u;
  }
}

TEST_F(PVT, RealGasPressureIterates) {
  gas.zf_method = ZF_GPSA;
  const PVT_Result q2 = Solve("Q2");
  ASSERT_TRUE(q2.solved);
  EXPECT_LT(q2.Z1, 1);
  const PVT_State known = state;
  state.P1 = 0;
  const PVT_Result p1 = Solve("P1");
  ASSERT_TRUE(p1.solved);
  EXPECT_NEAR(state.P1, known.P1, 0.05);
  EXPECT_NEAR(p1.Z1, q2.Z1, 1e-4);
}

// A solved temperature has the compressibility of the temperature found, whatever its field
// held before (nothing, or another temperature): the state comes back to its digits.
TEST_F(PVT, RealGasTemperatureIterates) {
  gas.zf_method = ZF_GPSA;
  const PVT_Result q2 = Solve("Q2");
  ASSERT_TRUE(q2.solved);
  const PVT_State known = state;
  for (float held : {0.0f, 400.0f, 700.0f}) {
    state = known;
    state.T1 = held;
    const PVT_Result t1 = Solve("T1");
    ASSERT_TRUE(t1.solved) << held;
    EXPECT_NEAR(state.T1, known.T1, 0.001) << held;
    EXPECT_NEAR(t1.Z1, q2.Z1, 1e-5) << held;
    state = known;
    state.T2 = held;
    ASSERT_TRUE(Solve("T2").solved) << held;
    EXPECT_NEAR(state.T2, known.T2, 0.001) << held;
  }
}

// A temperature solved where the method has no compressibility (AGA 8 detail at 35 R, a charge let
// down to atmospheric pressure in the same volume) is no state: not solved, and said so.
TEST_F(PVT, ATemperatureBeyondTheMethodIsNoState) {
  test::Temp_Dir dir;
  const test::Gas_Folders folders(dir);
  gas.gas_file = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0), 1036, 0.58f);
  gas.zf_method = ZF_AGA8_Detail;
  ASSERT_TRUE(Solve("Q2").solved);
  state.P1 = gas.atm_pressure1;
  const PVT_Result r = Solve("T1");
  EXPECT_TRUE(r.temperature_beyond_method) << state.T1;
  EXPECT_FALSE(r.solved);
}

TEST_F(PVT, ZeroDivisorGivesNoSolution) {
  state.P1 = 0;
  ASSERT_TRUE(Solve("Q1").solved);
  EXPECT_EQ(state.V1, 9999999);
}

TEST_F(PVT, EnteredCompressibilityIsNotSupported) {
  gas.zf_method = ZF_Entered;
  EXPECT_FALSE(Solve("Q2").solved);
  ASSERT_EQ(dialogue.told.size(), 1u);
  EXPECT_EQ(dialogue.told[0],
            "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
            "Another And Retry...");
  EXPECT_EQ(state.V2, 0);
}

}  // namespace
}  // namespace kx
