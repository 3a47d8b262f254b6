// ISO 5167-1:1991 orifice plates.
#include <gtest/gtest.h>

#include <cmath>

#include "common/globals.h"
#include "meter_fixture.h"
#include "support/scripted_messenger.h"
#include "tests/gas/gas_test_support.h"
#include "support/show_found.h"

namespace kx {
namespace {

using test::Detail_Value;

// A 4-inch run of the Gulf Coast gas of AGA Report No. 8 at 6 MPa and 273.15 K (Z 0.847589
// in the report's table).
class ISO_Run : public ::testing::Test {
 protected:
  Orifice_Inputs Run(const char* solve_for, int tap = 0) const {
    Orifice_Inputs in = test::Orifice_Run(solve_for, tap);
    in.Gas.ZF_Method = ZF_AGA8_Detail;
    in.Gas.Gas_Prop_File_Name = file_;
    in.P = test::Psia_Of_MPa(6);
    in.Tf = in.Tr_Orifice = in.Tr_Tube = test::Rankine_Of_K(273.15);
    in.Q = 0;
    return in;
  }
  test::Temp_Dir dir_;
  std::string file_ = test::Write_Prp(dir_, "gulf.prp", test::AGA8_Example_Gas(0), 1036, 0.581f, 1);
};

TEST(ISO5167, DischargeCoefficientAndExpansibilityByHand) {
  // Stolz equation, corner taps, beta 0.5 at ReD 10^6:
  // 0.5959 + 0.0312 (0.5^2.1) - 0.184 (0.5^8) + 0.0029 (0.5^2.5).
  EXPECT_NEAR(ISO_Discharge_Coefficient(0.5, 1e6, 0, 0), 0.5959 + 0.0072777 - 0.00071875 + 0.00051265, 1e-7);
  // Expansibility 1 - (0.41 + 0.35 B^4) dp / (k p1), B = 0.6, 25 kPa at 2 MPa, k = 1.3.
  EXPECT_NEAR(ISO_Expansibility(0.6, 25000, 1.3, 2e6), 1 - 0.45536 * 25000 / 2.6e6, 1e-12);
  // L1 of 0.4333 and more takes the coefficient 0.039 of the upstream term, as on pipe taps.
  EXPECT_EQ(ISO_Discharge_Coefficient(0.6, 1e5, 0.4334, 0.4334) - ISO_Discharge_Coefficient(0.6, 1e5, 1.0, 0.4334), 0);
  EXPECT_LT(ISO_Discharge_Coefficient(0.6, 1e5, 0.4332, 0.4332), ISO_Discharge_Coefficient(0.6, 1e5, 0.4334, 0.4332));
}

TEST_F(ISO_Run, TapSpacingsDensityAndExpansibilityInTheDetail) {
  test::Scripted_Messenger msg;
  struct Case {
    int tap;
    float D;  // inches
    double L1, L2;
  } cases[] = {{0, 4.026f, 25.4 / (4.026 * 25.4), 25.4 / (4.026 * 25.4)},
               {0, 58.6f / 25.4f, 0.43345, 0.43345},  // about 58.6 mm: L1 reaches 0.4333
               {1, 4.026f, 1, 0.47},
               {2, 4.026f, 0, 0}};
  for (const Case& c : cases) {
    Orifice_Inputs in = Run("Q", c.tap);
    in.D = c.D;
    in.d = 0.5f * c.D;
    const Orifice_Outcome out = Eq_ISO_5167(in, test::Boxes());
    ASSERT_EQ(out.Status, Meter_Status::Completed);
    EXPECT_NEAR(Detail_Value(out.Detail, "Relative Upstream Tap Spacing (L1) = "), c.L1, 1e-5) << c.tap;
    EXPECT_NEAR(Detail_Value(out.Detail, "Relative Downstream Tap Spacing (L2) = "), c.L2, 1e-5) << c.tap;
  }
  const Orifice_Outcome out = Eq_ISO_5167(Run("Q"), test::Boxes());
  EXPECT_NEAR(out.Zf, 0.847589, 1e-6);
  // rho1 = p M / (Z R T) with the molar mass 16.7989 of the report's table.
  EXPECT_NEAR(Detail_Value(out.Detail, "Fluid Density (p1) = "), 6e6 * 16.7989e-3 / (0.847589 * 8.31451 * 273.15),
              0.01);
  // 100 inches of water at 60 F in pascals, through the program's unit factors.
  const double dp = 100 / 27.707 * 6894.757, p1 = 6e6;
  const double beta = 2.0 / 4.026;
  EXPECT_NEAR(Detail_Value(out.Detail, "Expansibility Factor (e1) = "),
              1 - (0.41 + 0.35 * std::pow(beta, 4)) * dp / (1.3 * p1), 2e-6);
}

TEST_F(ISO_Run, FlowDifferentialAndBoreAreInversesForEveryTap) {
  for (int tap : {0, 1, 2}) {
    test::Scripted_Messenger msg;
    Orifice_Inputs in = Run("Q", tap);
    const Orifice_Outcome q = Eq_ISO_5167(in, test::Boxes());
    ASSERT_GT(q.Q, 1e5) << tap;
    in.Q = q.Q;
    in.Solve_For = "DP";
    EXPECT_NEAR(Eq_ISO_5167(in, test::Boxes()).hw, in.hw, Tol_Pressure) << tap;
    in.Solve_For = "ORF";
    in.d = 0;
    EXPECT_NEAR(Eq_ISO_5167(in, test::Boxes()).d, 2.0, 1e-4) << tap;
    EXPECT_TRUE(msg.Shown().empty()) << tap;
  }
}

TEST_F(ISO_Run, EveryUnknownGivesItsFlowBackAcrossTheRange) {
  // Bores of beta 0.25 to 0.7, differentials from 10 to 2,000 inches of water (a third of the
  // static pressure of 1 MPa, where the expansibility bites), both sides of the tap spacing
  // L1 = 0.4333 (flange taps on runs of 2.3 and 2.4 inches), each tap.
  struct Case {
    int tap;
    float D, beta, hw, mpa;
  } cases[] = {{0, 4.026f, 0.25f, 10, 6},  {0, 4.026f, 0.5f, 100, 6}, {0, 4.026f, 0.7f, 400, 6},
               {1, 4.026f, 0.5f, 100, 6},  {2, 4.026f, 0.7f, 2000, 6}, {2, 4.026f, 0.4f, 1300, 1},
               {0, 2.3f, 0.5f, 100, 6},    {0, 2.4f, 0.5f, 100, 6},    {1, 12, 0.6f, 800, 1}};
  for (const Case& c : cases) {
    test::Scripted_Messenger msg;
    for (int i = 0; i < 3; ++i) msg.Answer(Msg_Answer::Yes);
    Orifice_Inputs in = Run("Q", c.tap);
    in.P = test::Psia_Of_MPa(c.mpa);
    in.D = c.D;
    in.d = c.beta * c.D;
    in.hw = c.hw;
    const std::string what = "tap " + std::to_string(c.tap) + " D " + std::to_string(c.D) + " beta " +
                             std::to_string(c.beta) + " hw " + std::to_string(c.hw);
    const Orifice_Outcome q = Eq_ISO_5167(in, test::Boxes());
    ASSERT_EQ(q.Status, Meter_Status::Completed) << what;
    ASSERT_GT(q.Q, 0) << what;
    in.Q = q.Q;
    in.Solve_For = "DP";
    EXPECT_NEAR(Eq_ISO_5167(in, test::Boxes()).hw / c.hw, 1, 1e-5) << what;
    in.Solve_For = "ORF";
    in.d = 0;
    EXPECT_NEAR(Eq_ISO_5167(in, test::Boxes()).d / (c.beta * c.D), 1, 1e-5) << what;
  }
}

TEST_F(ISO_Run, AFlowNoDifferentialPassesIsACalculationFault) {
  // A bore of 1e-30 in, a flow of 1e30 Cfh, a base pressure of 1e30 psia: the differential
  // would be past the most the plate passes (or beyond any number), never a result.
  test::Scripted_Messenger msg;
  for (int i = 0; i < 3; ++i) msg.Answer(Msg_Answer::Yes);
  Orifice_Inputs tiny = Run("DP");
  tiny.d = 1e-30f;
  tiny.Q = 1e6;
  Orifice_Inputs huge = Run("DP");
  huge.Q = 1e30;
  Orifice_Inputs base = Run("DP");
  base.Q = 1e6;
  base.Gas.Base_Pressure = 1e30f;
  for (const Orifice_Inputs& in : {tiny, huge, base}) EXPECT_THROW(Eq_ISO_5167(in, test::Boxes()), Engineering_Fault) << in.Q;
  // The most the plate passes still has its differential: e = 2/3 at dp = kappa p1 / 3 (0.41 +
  // 0.35 beta^4), and a little more flow has none.
  Orifice_Inputs at_top = Run("Q");
  at_top.P = test::Psia_Of_MPa(1);
  const double beta = 2.0 / 4.026;
  const double top_psi = 1.3 * at_top.P / (3 * (0.41 + 0.35 * std::pow(beta, 4)));
  at_top.hw = static_cast<float>(top_psi * 27.707 * 0.999);
  const Orifice_Outcome q = Eq_ISO_5167(at_top, test::Boxes());
  ASSERT_EQ(q.Status, Meter_Status::Completed);
  at_top.Solve_For = "DP";
  at_top.Q = q.Q;
  EXPECT_NEAR(Eq_ISO_5167(at_top, test::Boxes()).hw / at_top.hw, 1, 1e-3);
  at_top.Q = q.Q * 1.01;
  EXPECT_THROW(Eq_ISO_5167(at_top, test::Boxes()), Engineering_Fault);
}

TEST_F(ISO_Run, HostileRunsAreAnsweredOrRefused) { test::Expect_Hostile_Runs(Eq_ISO_5167, Run("Q"), 5167, 200); }

TEST_F(ISO_Run, RangeWarningsAtTheirBounds) {
  const std::string beta_warning =
      "The Orifice To Run Size Ratio Is Outside The Limits Of This Method - Results May Be In Error...";
  const std::string size_warning =
      "The Orifice Size Is Outside The Limits Of This Method - Results May Be In Error...";
  struct Case {
    float D, d;
    std::vector<std::string> warnings;
  } cases[] = {{4, 0.8f, {}},
               {4, 3, {}},
               {4, 0.78f, {beta_warning}},
               {4, 3.02f, {beta_warning}},
               {2, 0.492f, {}},
               {2, 0.49f, {size_warning}}};
  for (const Case& c : cases) {
    Orifice_Inputs in = Run("Q");
    in.D = c.D;
    in.d = c.d;
    test::Scripted_Messenger msg;
    Eq_ISO_5167(in, test::Boxes());
    EXPECT_EQ(msg.Texts(), c.warnings) << c.D << " " << c.d;
  }
}

TEST_F(ISO_Run, EarlyEnds) {
  {
    test::Scripted_Messenger msg;
    Orifice_Inputs in = Run("Q");
    in.Gas.ZF_Method = ZF_Entered;
    const Orifice_Outcome out = Eq_ISO_5167(in, test::Boxes());
    EXPECT_EQ(out.Status, Meter_Status::Z_Method_Required);
    EXPECT_EQ(msg.Texts(), std::vector<std::string>{
                               "The Selected Method Requires The Use Of A Compressibility Calculation Method..."});
  }
  {
    // No differential: a flow of 0 without detail or warnings; a bore of 0 with its detail.
    test::Scripted_Messenger msg;
    Orifice_Inputs in = Run("Q");
    in.hw = 0;
    Orifice_Outcome out = Eq_ISO_5167(in, test::Boxes());
    EXPECT_EQ(out.Status, Meter_Status::Completed);
    EXPECT_EQ(out.Q, 0);
    EXPECT_TRUE(out.Detail.empty());
    EXPECT_TRUE(msg.Shown().empty());
    in.Solve_For = "ORF";
    in.Q = 1e6;
    out = Eq_ISO_5167(in, test::Boxes());
    EXPECT_EQ(out.d, 0);
    EXPECT_EQ(Detail_Value(out.Detail, "Diameter Ratio (B) = "), 0.5);
  }
  {
    // A differential below zero has no flow: the calculation error.
    Orifice_Inputs in = Run("Q");
    in.hw = -10;
    EXPECT_THROW(Eq_ISO_5167(in, test::Boxes()), Engineering_Fault);
  }
}

}  // namespace
}  // namespace kx
