// The cone meter equation and the critical-flow devices.
#include <gtest/gtest.h>

#include <cmath>

#include "common/globals.h"
#include "meter_fixture.h"
#include "meters/engine/cone_meter.h"
#include "meters/engine/flow_limit.h"
#include "support/hostile_inputs.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

using test::Detail_Value;

// A 4-inch cone meter, 3-inch cone, 50 inches of water (1.8 psi) at 200 psia and 60 F, an
// ideal-gas gravity and entered compressibility.
Cone_Inputs Cone_Run(int solve_for, int method) {
  Cone_Inputs in;
  in.Solve_For = solve_for;
  in.Method = method;
  in.D = 4.026f;
  in.d = 3.0f;
  in.DP = 1.8f;
  in.Pf = 200;
  in.Tf = in.Tr_Cone = in.Tr_Tube = 519.67f;
  in.Patm = 14.7f;
  in.Gas = test::Natural_Gas(ZF_Entered, 0);
  in.Zb = 0.998f;
  in.Zf = 0.97f;
  in.Cd = 0.8f;
  in.MF = 1.0f;
  return in;
}

TEST(ConeMeter, ExpansionFactors) {
  // V-Cone, B^4 = 0.0625, k = 1.3, 1 psi at 100 psia: 1 - (0.649 + 0.0435) x 1/130.
  EXPECT_NEAR(Cone_Expansion_Factor(Cone_V_Cone, 1, 0.5, 100, 1.3), 0.994673, 5e-7);
  // Wafer-Cone takes the eighth power of the ratio.
  EXPECT_NEAR(Cone_Expansion_Factor(Cone_Wafer_Cone, 1, 0.5, 100, 1.3), 1 - (0.755 + 6.787 / 256) / 130, 1e-12);
  // The adiabatic factor tends to 1 with the differential and lies near the V-Cone's below it.
  EXPECT_NEAR(Cone_Expansion_Factor(Cone_Adiabatic, 1e-4, 0.5, 100, 1.3), 1, 1e-6);
  const double adiabatic = Cone_Expansion_Factor(Cone_Adiabatic, 1, 0.5, 100, 1.3);
  EXPECT_LT(adiabatic, 1);
  EXPECT_NEAR(adiabatic, 0.994673, 0.002);
  // k = 1 has no adiabatic factor.
  EXPECT_THROW(Cone_Expansion_Factor(Cone_Adiabatic, 1, 0.5, 100, 1), Engineering_Fault);
}

TEST(ConeMeter, FlowDifferentialAndConeAreInversesForEveryMethod) {
  for (int method : {Cone_Adiabatic, Cone_V_Cone, Cone_Wafer_Cone}) {
    test::Scripted_Messenger msg;
    Cone_Inputs in = Cone_Run(Cone_Solve_Flow, method);
    const Cone_Outcome q = Eq_McCrometer(in, test::Boxes());
    ASSERT_EQ(q.Status, Meter_Status::Completed) << method;
    ASSERT_GT(q.Q, 1e4) << method;
    in.Q = q.Q;
    in.Solve_For = Cone_Solve_Differential;
    in.DP = 7;  // the iteration starts at 0.1 psi whatever the field holds
    const Cone_Outcome dp = Eq_McCrometer(in, test::Boxes());
    ASSERT_EQ(dp.Status, Meter_Status::Completed) << method;
    EXPECT_NEAR(dp.DP, 1.8f, Tol_Pressure) << method;
    in.DP = 1.8f;
    in.Solve_For = Cone_Solve_Diameter;
    in.d = 0;
    const Cone_Outcome cone = Eq_McCrometer(in, test::Boxes());
    ASSERT_EQ(cone.Status, Meter_Status::Completed) << method;
    // Tol_Flow of 0.5 Cfh on the flow.
    EXPECT_NEAR(cone.d, 3.0f, 1e-4) << method;
    EXPECT_NEAR(cone.V_Tube, q.V_Tube, 1e-3) << method;
    EXPECT_TRUE(msg.Shown().empty()) << method;
  }
}

TEST(ConeMeter, DetailAndVelocities) {
  Cone_Inputs in = Cone_Run(Cone_Solve_Flow, Cone_V_Cone);
  in.MF = 0.98f;
  const Cone_Outcome out = Eq_McCrometer(in, test::Boxes());
  // Equal flowing and reference temperatures: B' = B = sqrt(1 - (3/4.026)^2).
  const double beta = std::sqrt(1 - std::pow(3 / 4.026, 2));
  EXPECT_NEAR(Detail_Value(out.Detail, "Beta Ratio (B) = "), beta, 1e-6);
  EXPECT_NEAR(Detail_Value(out.Detail, "Beta Ratio, At Operating Temperature (B') = "), beta, 1e-6);
  EXPECT_NEAR(Detail_Value(out.Detail, "Unadjusted Flow Rate (Q/MF) = ") * 0.98, out.Q, out.Q * 1e-6);
  const double acfs = Detail_Value(out.Detail, "Actual Flow Rate (ACFS) = ");
  const double area = 3.14159 / 4 * std::pow(4.026 / 12, 2);
  EXPECT_NEAR(out.V_Tube, acfs / area, 1e-3);
  EXPECT_NEAR(out.V_Throat, acfs / (area * beta * beta), 1e-3);
  EXPECT_NE(out.Detail.find("Lbm/Ft^3\r\n\r\n"), std::string::npos);
  // Gas density 2.6988 G P / (Z T).
  EXPECT_NEAR(out.Density, 2.6988 * 0.6 * 200 / (0.97 * 519.67), 1e-5);
}

TEST(ConeMeter, AConeThatCannotBeFoundGivesItsMessage) {
  const std::string message =
      "A Cone Size Could Not Be Found For The Given Flow Rate And Differential Within The Tube Size - Double Check "
      "Data Values...";
  // Too much flow even for the smallest cone, and too little even for a cone a millionth of the
  // bore short of the tube: the scan stays inside the tube and ends with the message.
  for (double flow : {1e9, 0.1}) {
    test::Scripted_Messenger msg;
    Cone_Inputs in = Cone_Run(Cone_Solve_Diameter, Cone_V_Cone);
    in.Q = flow;
    const Cone_Outcome out = Eq_McCrometer(in, test::Boxes());
    EXPECT_EQ(out.Status, Meter_Status::Cone_Not_Found) << flow;
    EXPECT_EQ(out.d, 0) << flow;
    EXPECT_TRUE(out.Detail.empty()) << flow;
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{message}) << flow;
  }
  // Too little for a cone of 99 % of the tube, yet a cone nearer the wall passes it.
  test::Scripted_Messenger msg;
  Cone_Inputs in = Cone_Run(Cone_Solve_Diameter, Cone_V_Cone);
  in.Q = 10;
  const Cone_Outcome out = Eq_McCrometer(in, test::Boxes());
  EXPECT_EQ(out.Status, Meter_Status::Completed);
  EXPECT_GT(out.d, 0.99f * in.D);
  EXPECT_LT(out.d, in.D);
  EXPECT_TRUE(msg.Texts().empty());
}

TEST(ConeMeter, DifferentialThatDoesNotSettleGivesItsMessage) {
  // A flow far beyond what the static pressure can drive: the iteration runs away, for the
  // adiabatic factor too, which has no value once a trial differential reaches the static
  // pressure (it ended in an arithmetic fault, named no field).
  for (int method : {Cone_Adiabatic, Cone_V_Cone, Cone_Wafer_Cone}) {
    test::Scripted_Messenger msg;
    Cone_Inputs in = Cone_Run(Cone_Solve_Differential, method);
    in.Pf = 20;
    in.Q = 2e6;
    const Cone_Outcome out = Eq_McCrometer(in, test::Boxes());
    EXPECT_EQ(out.Status, Meter_Status::Not_Converged) << method;
    EXPECT_EQ(out.DP, 0) << method;
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{
                               "The Differential Pressure Calculation Did Not Converge - Double Check Data Values..."})
        << method;
  }
  // Just within the most a cone of 99 % of the bore passes at 200 psia (the adiabatic factor's
  // top near 86 psi), the differential is found below the static pressure and gives the flow back.
  Cone_Inputs in = Cone_Run(Cone_Solve_Flow, Cone_Adiabatic);
  in.d = 3.9f;
  in.DP = 80;
  const Cone_Outcome q = Eq_McCrometer(in, test::Boxes());
  ASSERT_EQ(q.Status, Meter_Status::Completed);
  in.Q = q.Q;
  in.Solve_For = Cone_Solve_Differential;
  const Cone_Outcome dp = Eq_McCrometer(in, test::Boxes());
  ASSERT_EQ(dp.Status, Meter_Status::Completed);
  EXPECT_NEAR(dp.DP, 80, 0.01);
}

TEST(ConeMeter, RealGasQuestionAndFaults) {
  for (Msg_Answer answer : {Msg_Answer::Yes, Msg_Answer::No}) {
    test::Scripted_Messenger msg;
    msg.Answer(answer);
    Cone_Inputs in = Cone_Run(Cone_Solve_Flow, Cone_V_Cone);
    in.Gas.Real_Gas_Flag = 1;
    const Cone_Outcome out = Eq_McCrometer(in, test::Boxes());
    const bool yes = answer == Msg_Answer::Yes;
    EXPECT_EQ(out.Status, yes ? Meter_Status::Completed : Meter_Status::Gravity_Declined);
    EXPECT_EQ(out.Violation, yes);
    if (!yes) {
      EXPECT_EQ(out.Zf, -1);
    }
  }
  // A cone larger than the tube has no annulus: the calculation error, not a NaN.
  Cone_Inputs in = Cone_Run(Cone_Solve_Flow, Cone_V_Cone);
  in.d = 4.1f;
  EXPECT_THROW(Eq_McCrometer(in, test::Boxes()), Engineering_Fault);
}

TEST(FlowLimit, CriticalOrificeAndSonicNozzle) {
  // 0.5 in nozzle, 100 psia, 60 F, gravity 0.6, base 14.73 psia and 519.67 R.
  double q = 0;
  float d = 0.5f;
  Eq_AGA7_FlowLimit(Device_Sonic_Nozzle, "Q", d, q, 100, 519.67f, 14.73f, 519.67f, 0.6f, 1, 0.98f);
  const double nozzle = std::pow(0.5 / static_cast<double>(0.00893f), 2) / std::sqrt(0.6) * (100 / 14.73) / 0.98;
  EXPECT_NEAR(q, nozzle, nozzle * 1e-6);
  // The critical orifice for the same flow has 1.17 times the bore, and the flow of that bore
  // is the same.
  float orifice = 0;
  Eq_AGA7_FlowLimit(Device_Critical_Orifice, "ORF", orifice, q, 100, 519.67f, 14.73f, 519.67f, 0.6f, 1, 0.98f);
  EXPECT_NEAR(orifice, 0.5 * 1.17, 1e-5);
  double q2 = 0;
  Eq_AGA7_FlowLimit(Device_Critical_Orifice, "Q", orifice, q2, 100, 519.67f, 14.73f, 519.67f, 0.6f, 1, 0.98f);
  EXPECT_NEAR(q2, q, q * 1e-5);
  // Any other selector changes nothing.
  float untouched = 7;
  double flow = 3;
  Eq_AGA7_FlowLimit(Device_Sonic_Nozzle, "DP", untouched, flow, 100, 519.67f, 14.73f, 519.67f, 0.6f, 1, 1);
  EXPECT_EQ(untouched, 7);
  EXPECT_EQ(flow, 3);
  EXPECT_THROW(Eq_AGA7_FlowLimit(Device_Sonic_Nozzle, "Q", d, q, 100, 519.67f, 14.73f, 519.67f, 0, 1, 1),
               Engineering_Fault);
}

// One input at a time outside its physical range: the cone and flow-limiting equations end
// in the calculation error instead of answering.
TEST(MeterEquations, ConeAndFlowLimitRefuseInputsOutsideTheirPhysicalRange) {
  std::vector<test::Engine_Refusal_Case> cases;
  struct Cone_Spoil {
    const char* what;
    void (*apply)(Cone_Inputs&);
  };
  const Cone_Spoil cone_spoils[] = {
      {"base pressure -1", [](Cone_Inputs& in) { in.Gas.Base_Pressure = -1; }},
      {"base temperature -1", [](Cone_Inputs& in) { in.Gas.Base_Temperature = -1; }},
      {"flowing temperature -1", [](Cone_Inputs& in) { in.Tf = -1; }},
      {"static pressure -1", [](Cone_Inputs& in) { in.Pf = -1; }},
      {"flow -1", [](Cone_Inputs& in) { in.Q = -1; }},
  };
  for (int solve : {Cone_Solve_Flow, Cone_Solve_Differential, Cone_Solve_Diameter}) {
    for (const Cone_Spoil& spoil : cone_spoils) {
      if (solve == Cone_Solve_Flow && spoil.what == std::string("flow -1")) continue;
      cases.push_back({"cone " + std::to_string(solve) + ", " + spoil.what, [solve, spoil] {
                         test::Scripted_Messenger msg;
                         for (int i = 0; i < 6; ++i) msg.Answer(Msg_Answer::Yes);
                         Cone_Inputs in = Cone_Run(solve, Cone_V_Cone);
                         in.Q = 1e5;
                         spoil.apply(in);
                         return Eq_McCrometer(in, test::Boxes()).Status == Meter_Status::Completed;
                       }});
    }
  }
  // P, T, Pb, Tb, Q in turn at -1.
  for (int spoiled = 0; spoiled < 5; ++spoiled) {
    for (const char* key : {"Q", "ORF"}) {
      if (spoiled == 4 && std::string(key) == "Q") continue;
      cases.push_back({std::string("flow limit ") + key + ", input " + std::to_string(spoiled), [spoiled, key] {
                         float v[] = {100, 519.67f, 14.73f, 519.67f};
                         double q = 1e4;
                         if (spoiled < 4) v[spoiled] = -1;
                         else q = -1;
                         float d = 0.5f;
                         Eq_AGA7_FlowLimit(Device_Sonic_Nozzle, key, d, q, v[0], v[1], v[2], v[3], 0.6f, 1, 1);
                         return true;
                       }});
    }
  }
  test::Expect_Engines_Refuse(cases);
}

TEST(FlowLimit, ResultsBesideTheSolvedQuantity) {
  struct Case {
    float P, Patm, drop;
  } cases[] = {{100, 14.7f, 50}, {100, 0, 50}, {25, 14.7f, 25 - 14.7f}};
  for (const Case& c : cases) {
    const Flow_Limit_Results r = Calc_Flow_Limit_Results(0.4f, 10000, c.P, c.Patm, 519.67f, 14.73f, 519.67f, 1, 0.9f);
    EXPECT_NEAR(r.Pressure_Drop, c.drop, 1e-5) << c.P;
    EXPECT_NEAR(r.Actual_Flow, 14.73 * 10000 / c.P * 0.9, 1e-3) << c.P;
    EXPECT_NEAR(r.Plate_Thickness, 0.05f, 1e-7);
  }
}

}  // namespace
}  // namespace kx
