// AGA Report No. 3 orifice equations, 1985 factored form and 1992.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "common/globals.h"
#include "meter_fixture.h"
#include "support/hostile_inputs.h"
#include "support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

using test::Detail_Value;
using test::Orifice_Run;

using Equation = Orifice_Outcome (*)(const Orifice_Inputs&, Calc_Dialogue&);

// Solves the flow of a run, then the differential for that flow and the orifice for both,
// accepting every question.
void Expect_Round_Trip(Equation eq, Orifice_Inputs in, const std::string& what) {
  // Three Yes answers are queued, matching the three solves below.
  test::Scripted_Messenger msg;
  for (int i = 0; i < 3; ++i) msg.Answer(Msg_Answer::Yes);
  in.Solve_For = "Q";
  const Orifice_Outcome q = eq(in, test::Boxes());
  // A failed ASSERT returns from this helper alone, so the calling loop still goes on to its next
  // combination. The description in what is therefore needed to tell the failures apart.
  ASSERT_EQ(q.Status, Meter_Status::Completed) << what;
  ASSERT_GT(q.Q, 1000) << what;
  // The flow just solved becomes the input of both inverse solves. The run's own hw is kept
  // throughout and dp.hw is never written back, so an error in the differential can't carry over
  // into the orifice check.
  in.Q = q.Q;
  in.Solve_For = "DP";
  const Orifice_Outcome dp = eq(in, test::Boxes());
  EXPECT_NEAR(dp.hw, in.hw, Tol_Pressure) << what;
  in.Solve_For = "ORF";
  // The size is saved and the field cleared before the orifice solve, so the solver can't hand
  // back a diameter it was given. The differential solve above has no such guard, as in.hw still
  // holds the answer there; the downstream tap test below varies that field for this reason.
  const float d = in.d;
  in.d = 0;
  const Orifice_Outcome orf = eq(in, test::Boxes());
  EXPECT_NEAR(orf.d, d, 1e-4) << what;
}

TEST(AGA3_1985, FlowDifferentialAndOrificeAreInversesForEveryTap) {
  // Tap 0 is the flange tap and 1 the pipe tap, as the case names in the next test show. A static
  // tap of 4 puts the static pressure downstream, where hw / 27.707 is added to it.
  for (int tap : {0, 1, 2}) {
    for (int static_tap : {3, 4}) {
      Expect_Round_Trip(Eq_AGA3_85, Orifice_Run("Q", tap, static_tap),
                        "tap " + std::to_string(tap) + " static " + std::to_string(static_tap));
    }
  }
}

// At the downstream tap the upstream pressure Pf1 = P + hw / 27.707 holds the differential
// being solved: whatever the differential field holds (0 on a screen solving for it), the
// differential solved gives back the flow it was solved for at that tap.
TEST(AGA3, DownstreamTapDifferentialIsSolvedWithItsOwnUpstreamPressure) {
  struct Case {
    Equation eq;
    const char* name;
    int tap;
    float P, hw;  // static pressure at the downstream tap, psia; the differential of the flow
  };
  // The cases differ in how much the differential weighs in Pf1. At 30 psia, 200 / 27.707 = 7.22
  // psi lifts Pf1 to 37.22, nearly a quarter more; at 800 psia, a differential of 5 adds just 0.18
  // psi.
  const Case cases[] = {
      {Eq_AGA3_92, "1992 flange", 0, 500, 100}, {Eq_AGA3_92, "1992 flange, low pressure", 0, 30, 200},
      {Eq_AGA3_92, "1992 pipe", 1, 100, 250},    {Eq_AGA3_92, "1992 flange, small dp", 0, 800, 5},
      {Eq_AGA3_85, "1985 flange", 0, 30, 200},   {Eq_AGA3_85, "1985 pipe", 1, 100, 250},
  };
  for (const Case& c : cases) {
    test::Scripted_Messenger msg;
    Orifice_Inputs in = Orifice_Run("Q", c.tap, 4);
    in.P = c.P;
    in.hw = c.hw;
    const Orifice_Outcome q = c.eq(in, test::Boxes());
    ASSERT_EQ(q.Status, Meter_Status::Completed) << c.name;
    ASSERT_GT(q.Q, 1000) << c.name;
    // A leftover field that leaked into Pf1 would show up clearly here: 5000 / 27.707 is about 180
    // psi, against static pressures of 30 to 800.
    for (float field : {0.0f, 1.0f, 5000.0f}) {
      Orifice_Inputs dp_in = in;
      dp_in.Solve_For = "DP";
      dp_in.Q = q.Q;
      dp_in.hw = field;
      const Orifice_Outcome dp = c.eq(dp_in, test::Boxes());
      ASSERT_EQ(dp.Status, Meter_Status::Completed) << c.name;
      EXPECT_NEAR(dp.hw, c.hw, 2 * Tol_Pressure) << c.name << ", field " << field;
      // The reported Pf1 must agree with the differential solved, dp.hw, and not with the value
      // left in the field. This catches a right answer shown beside a stale pressure.
      EXPECT_NEAR(Detail_Value(dp.Detail, "Static Upstream Pressure (Pf1) = "), c.P + dp.hw / 27.707, 2e-3)
          << c.name << ", field " << field;
      // The forward calculation with the answer gives the flow back.
      Orifice_Inputs back = in;
      back.hw = dp.hw;
      const Orifice_Outcome forward = c.eq(back, test::Boxes());
      EXPECT_NEAR(forward.Q, q.Q, 1e-4 * q.Q) << c.name << ", field " << field;
    }
  }
}

// The orifice equations refuse a run no meter has, one input at a time, whatever they solve
// for (a base pressure of -1 once gave a flow of -1.49e7 Cfh).
TEST(OrificeEquations, RefuseInputsOutsideTheirPhysicalRange) {
  // Each entry spoils one field through a plain function pointer, so the lambdas in the table must
  // not capture anything.
  struct Spoil {
    const char* what;
    void (*apply)(Orifice_Inputs&);
  };
  const Spoil spoils[] = {
      {"base pressure -1", [](Orifice_Inputs& in) { in.Gas.Base_Pressure = -1; }},
      {"base pressure 0", [](Orifice_Inputs& in) { in.Gas.Base_Pressure = 0; }},
      {"base temperature -1", [](Orifice_Inputs& in) { in.Gas.Base_Temperature = -1; }},
      {"flowing temperature -1", [](Orifice_Inputs& in) { in.Tf = -1; }},
      {"static pressure -1", [](Orifice_Inputs& in) { in.P = -1; }},
      {"atmospheric pressure -1", [](Orifice_Inputs& in) { in.Patm = -1; }},
      {"flow -1", [](Orifice_Inputs& in) { in.Q = -1; }},
      {"differential -1", [](Orifice_Inputs& in) { in.hw = -1; }},
  };
  const std::pair<const char*, Equation> equations[] = {
      {"AGA 3 1985", Eq_AGA3_85}, {"AGA 3 1992", Eq_AGA3_92}, {"ISO 5167", Eq_ISO_5167}};
  std::vector<test::Engine_Refusal_Case> cases;
  // Three equations, three solved quantities and eight spoils give 72 combinations. Two spoils are
  // skipped per equation because they hit the quantity being solved for, which leaves 66 cases.
  for (const auto& [name, eq] : equations) {
    for (const char* key : {"Q", "DP", "ORF"}) {
      for (const Spoil& spoil : spoils) {
        // A spoiled quantity that is the one solved for is no input.
        if ((std::string(key) == "Q" && spoil.what == std::string("flow -1")) ||
            (std::string(key) == "DP" && spoil.what == std::string("differential -1")))
          continue;
        // The closure runs after these loops have ended, so it holds copies of the equation, the
        // key and the spoil. Capturing spoil or eq by reference would tie the case to loop
        // variables that are gone by then.
        cases.push_back({std::string(name) + " " + key + ", " + spoil.what, [eq = eq, key, spoil] {
                           Orifice_Inputs in = Orifice_Run(key);
                           // The flow is set before the spoil is applied, so that DP and ORF have
                           // something to solve and "flow -1" can still overwrite it. In the
                           // opposite order that spoil would be lost.
                           in.Q = 2e6;
                           spoil.apply(in);
                           test::Scripted_Messenger msg;
                           // Yes answers are queued so that a declined question is not mistaken
                           // for a refusal of the spoiled input.
                           for (int i = 0; i < 6; ++i) msg.Answer(Msg_Answer::Yes);
                           // True means the equation completed in spite of the spoiled input,
                           // which is the outcome this test rules out.
                           return eq(in, test::Boxes()).Status == Meter_Status::Completed;
                         }});
      }
    }
  }
  test::Expect_Engines_Refuse(cases);
}

TEST(AGA3_1985, HostileRunsAreAnsweredOrRefused) { test::Expect_Hostile_Runs(Eq_AGA3_85, Orifice_Run("Q"), 385, 300); }

TEST(AGA3_1992, HostileRunsAreAnsweredOrRefused) { test::Expect_Hostile_Runs(Eq_AGA3_92, Orifice_Run("Q"), 392, 300); }

TEST(AGA3_1985, DifferentialUsesTheRealGasGravityOfTheFlowSolve) {
  // An ideal-gas gravity accepted at the question becomes G x 0.99959 / Zb in the Reynolds
  // factor of every solution; a small orifice at low pressure makes that factor count.
  Orifice_Inputs in = Orifice_Run("Q", 0);
  in.Gas.Real_Gas_Flag = 0;
  // With Zb = 0.8 the conversion is 0.99959 / 0.8 = 1.249, which takes a gravity of 0.6 to about
  // 0.75. A solve that left the conversion out would use a gravity 20 percent too low, and the
  // round trip would not close.
  in.Zb = 0.8f;
  in.P = 20;
  in.d = 0.85f;
  Expect_Round_Trip(Eq_AGA3_85, in, "ideal gravity");
  test::Scripted_Messenger msg;
  msg.Answer(Msg_Answer::Yes);
  const Orifice_Outcome q = Eq_AGA3_85(in, test::Boxes());
  EXPECT_TRUE(q.Violation);
  // This has to be an ASSERT, because the next line indexes the first message and an empty list
  // has none.
  ASSERT_FALSE(msg.Shown().empty());
  EXPECT_EQ(msg.Shown()[0].default_button, 1);
}

TEST(AGA3_1985, BaseAndOrificeTemperatureFactors) {
  Orifice_Inputs in = Orifice_Run("Q");
  // With the flowing temperature equal to the orifice's reference temperature there is no thermal
  // expansion, so Fa must be exactly 1 and can be compared without a tolerance.
  in.Tf = in.Tr_Orifice;
  const Orifice_Outcome out = Eq_AGA3_85(in, test::Boxes());
  EXPECT_EQ(Detail_Value(out.Detail, "Base Pressure Factor (Fpb) = "), 1.0);
  EXPECT_EQ(Detail_Value(out.Detail, "Base Temperature Factor (Ftb) = "), 1.0);
  EXPECT_EQ(Detail_Value(out.Detail, "Orifice Temperature Factor (Fa) = "), 1.0);
  EXPECT_NE(out.Detail.find("Orfice Flow Constant (C') = "), std::string::npos);
  // Fpv = sqrt(Zb / Zf) of the entered factors; C' sqrt(hw Pf1) is the flow.
  EXPECT_NEAR(Detail_Value(out.Detail, "Supercompressibility Factor (Fpv) = "), std::sqrt(0.998 / 0.92), 1e-6);
  // The upstream static tap adds nothing to the pressure, so Pf1 is the entered 500 and the root
  // is sqrt(100 x 500) = 223.6.
  EXPECT_NEAR(Detail_Value(out.Detail, "Orfice Flow Constant (C') = ") * std::sqrt(100.0 * 500), out.Q, out.Q * 1e-5);
}

TEST(AGA3_1985, AgreesWithThe1992EquationOnAFlangeTappedRun) {
  // The two reports' coefficients differ by a few tenths of a percent in this range.
  test::Scripted_Messenger msg;
  Orifice_Inputs in = Orifice_Run("Q");
  // Equal temperatures remove the expansion of plate and tube from both equations, so the
  // comparison isn't blurred by how each one corrects for it.
  in.Tf = in.Tr_Orifice = in.Tr_Tube;
  const double q85 = Eq_AGA3_85(in, test::Boxes()).Q;
  const double q92 = Eq_AGA3_92(in, test::Boxes()).Q;
  EXPECT_NEAR(q85 / q92, 1.0, 0.005);
}

TEST(AGA3_1985, EarlyEndsAndZeroFlows) {
  {
    test::Scripted_Messenger msg;
    msg.Answer(Msg_Answer::No);
    Orifice_Inputs in = Orifice_Run("Q");
    in.Gas.Real_Gas_Flag = 0;
    const Orifice_Outcome out = Eq_AGA3_85(in, test::Boxes());
    EXPECT_EQ(out.Status, Meter_Status::Gravity_Declined);
    // The 1985 equation marks a declined gravity with -99 in Zf, while the 1992 one leaves -1, as
    // GravityQuestion checks. Code that tests Zf for this end must know which equation ran; the
    // status is the same for both.
    EXPECT_EQ(out.Zf, -99.0f);
    EXPECT_TRUE(out.Detail.empty());
  }
  for (const char* sel : {"ORF", "DP"}) {
    test::Scripted_Messenger msg;
    // A zero flow is a valid input here, unlike a negative one: the run completes with a zero
    // answer and still fills in its detail text.
    const Orifice_Outcome out = Eq_AGA3_85(Orifice_Run(sel), test::Boxes());  // flow 0
    EXPECT_EQ(out.Status, Meter_Status::Completed);
    EXPECT_EQ(std::string(sel) == "ORF" ? out.d : out.hw, 0.0f) << sel;
    EXPECT_FALSE(out.Detail.empty()) << sel;
  }
}

TEST(AGA3_1985, DownstreamTapAddsTheDifferentialToTheStaticPressure) {
  const Orifice_Outcome out = Eq_AGA3_85(Orifice_Run("Q", 0, 4), test::Boxes());
  // 100 / 27.707 = 3.609 psi, so Pf1 is 503.609 and x1 is 3.609 / 503.609 = 0.00717.
  const double pf1 = 500 + 100 / 27.707;
  EXPECT_NEAR(Detail_Value(out.Detail, "Static Upstream Pressure (Pf1) = "), pf1, 1e-4);
  EXPECT_NEAR(Detail_Value(out.Detail, "Pressure Ratio, Upstream Static Pressure (x1) = "), 100 / (27.707 * pf1),
              1e-6);
}

// The Reader-Harris/Gallagher flange-tap coefficient of AGA Report No. 3 (1992) Part 1, from
// the published constants (fixtures/aga3_1992_*.csv), in US units (N4 = 1 in).
class RG_Equation {
 public:
  // Unit constants are picked from the US row by column position, so reordering the columns of
  // that file would load wrong values without an error. If a file can't be opened, Read records
  // the failure and returns, and the first lookup of a missing constant then throws.
  RG_Equation() {
    Read("aga3_1992_rg_constants.csv", [&](const std::vector<std::string>& f) { c_[f[0]] = std::stod(f[1]); });
    Read("aga3_1992_unit_constants.csv", [&](const std::vector<std::string>& f) {
      if (f[0] == "US") {
        c_["N_c"] = std::stod(f[7]);
        c_["N3"] = std::stod(f[9]);
        c_["N4"] = std::stod(f[10]);
        c_["R"] = std::stod(f[13]);
        c_["M_air"] = std::stod(f[14]);
      }
    });
  }
  // Uses at() so that a misspelt or unloaded name throws. The map's own operator[] would insert a
  // zero and let the formula run on with it.
  double operator[](const std::string& name) const { return c_.at(name); }

  // Needs beta below 1 and a positive ReD, since both 1 - beta and ReD are divisors. Passing false
  // for small_pipe drops the M1 term and nothing else, which lets a test isolate that term.
  double Cd(double beta, double D, double ReD, bool small_pipe = true) const {
    const double L = c_.at("N4") / D;
    // The term fades out as the tube grows: with A4 = 2.8, a 2.5 inch tube gives M1 = 0.3 and a
    // 4.026 inch tube is clamped to 0. Without the clamp, larger tubes would get a negative
    // correction.
    const double M1 = small_pipe ? std::max(c_.at("A4") - D / c_.at("N4"), 0.0) : 0.0;
    const double M2 = 2 * L / (1 - beta);
    // A brings the Reynolds number into the upstream and downstream tap terms as well as into the
    // slope, so no more than ct is independent of it.
    const double A = std::pow(19000 * beta / ReD, 0.8);
    const double b4 = std::pow(beta, 4);
    const double ct = k("A0") + k("A1") * beta * beta + k("A2") * std::pow(beta, 8) + k("A3") * (1 - beta) * M1;
    const double up = (k("S2") + k("S3") * std::exp(k("exp_L1_upstream_1") * L) +
                       k("S4") * std::exp(k("exp_L1_upstream_2") * L)) *
                      (1 + k("S5") * A) * b4 / (1 - b4);
    const double down = k("S6") * (M2 + k("S7") * std::pow(M2, 1.3)) * std::pow(beta, 1.1) * (1 + k("S8") * A);
    const double slope = k("A5") * std::pow(1e6 * beta / ReD, 0.7) + (k("A6") + k("S1") * A) * b4 * std::pow(1e6 / ReD, 0.35);
    return ct + up + down + slope;
  }

 private:
  double k(const char* name) const { return c_.at(name); }
  template <class F>
  static void Read(const std::string& name, F take) {
    std::ifstream file(std::string(KX_TEST_DATA) + "/fixtures/" + name);
    ASSERT_TRUE(file.good()) << name;
    std::string line;
    // Drops the header row, whose column names std::stod could not convert.
    std::getline(file, line);
    while (std::getline(file, line)) {
      std::vector<std::string> fields;
      std::stringstream s(line);
      // A plain split at commas, with no support for quoted fields. An empty field inside a line
      // is kept, so later positions stay right, but one after a trailing comma is lost.
      for (std::string f; std::getline(s, f, ',');) fields.push_back(f);
      take(fields);
    }
  }
  std::map<std::string, double> c_;
};

TEST(AGA3_1992, FlangeTapCoefficientIsTheReaderHarrisGallagherEquation) {
  const RG_Equation rg;
  // The ratios include 0.1 and 0.75, the bounds of the ratio warning, and the tubes of 2.067 and
  // 2.5 inches bring in the small-pipe term.
  struct Case {
    double beta, D, ReD;
  } cases[] = {{0.1, 2.067, 5000}, {0.5, 4.026, 1e6}, {0.75, 7.981, 3e7}, {0.6, 2.5, 2e5}, {0.3, 23.25, 4e6}};
  for (const Case& c : cases) {
    // The sum of the two factors is compared with the full coefficient, so the check does not
    // depend on how the terms are shared between them.
    EXPECT_NEAR(Calc_Fc_92(c.beta, c.D, c.ReD) + Calc_Fsl_92(c.beta, c.ReD), rg.Cd(c.beta, c.D, c.ReD), 1e-12)
        << c.beta << " " << c.D;
  }
  // Below 2.8 inches the small-pipe term: 0.003 x (1 - 0.5) x (2.8 - 2.5).
  EXPECT_NEAR(Calc_Fc_92(0.5, 2.5, 1e6) + Calc_Fsl_92(0.5, 1e6) - rg.Cd(0.5, 2.5, 1e6, false), 0.00045, 1e-12);
  // A Reynolds number of 0 must give 0 here, although the formula itself divides by it.
  EXPECT_EQ(Calc_Fc_92(0.5, 4, 0), 0);
  EXPECT_EQ(Calc_Fsl_92(0.5, 0), 0);
}

TEST(AGA3_1992, FlangeTapFlowIsTheMassFlowEquationAtStandardConditions) {
  // qm = (pi/4) Nc Cd Ev Y d^2 sqrt(2 rho hw), Qs = qm / rho_s, with the gas densities of the
  // real-gas law, Cd from the Reynolds number 4 qm / (pi mu D), all at flowing temperature.
  const RG_Equation rg;
  Orifice_Inputs in = Orifice_Run("Q");
  in.Tf = 540;
  in.Zb = 0.9985f;
  test::Scripted_Messenger msg;
  const Orifice_Outcome out = Eq_AGA3_92(in, test::Boxes());
  ASSERT_EQ(out.Status, Meter_Status::Completed);
  EXPECT_TRUE(msg.Shown().empty());

  // Both diameters are grown from their 527.67 R reference to 540 R: 12.33 degrees make the bore
  // 2.00023 inches and the tube 4.02631, so beta is 0.49679.
  const double d = 2.0 * (1 + (540 - 527.67) * static_cast<double>(0.00000925f));
  const double D = 4.026 * (1 + (540 - 527.67) * static_cast<double>(0.0000062f));
  const double beta = d / D, Ev = 1 / std::sqrt(1 - std::pow(beta, 4));
  // 0.6 x 0.9985 / 0.99959 = 0.59935. Both densities below are built on this ideal gravity with
  // their own compressibility, 0.92 flowing and Zb at base.
  const double Gi = 0.6 * static_cast<double>(in.Zb) / 0.99959;  // ideal gravity of Gr = 0.6
  const double rho_f = 500.0 * rg["M_air"] * Gi / (0.92 * rg["R"] * 540);
  const double rho_s = 14.73 * rg["M_air"] * Gi / (static_cast<double>(in.Zb) * rg["R"] * 519.67);
  const double Y = 1 - (rg["Y_p_k0"] + rg["Y_p_k1"] * std::pow(beta, 4)) * 100 / (rg["N3"] * 500) / 1.3;
  const double mu_lbm_per_hr_ft = 0.0000069 * 3600;
  // The mass flow comes from the engine's own answer and goes through ReD and Cd into Qs. The test
  // thus checks that the answer satisfies the equation, and needs no iteration of its own.
  const double qm = out.Q * rho_s;  // lbm/h
  // The viscosity was multiplied by 3600 to match a flow per hour, and D / 12 turns inches into
  // feet; together they make ReD dimensionless.
  const double ReD = 4 * qm / (std::numbers::pi * mu_lbm_per_hr_ft * D / 12);
  const double Qs = std::numbers::pi / 4 * rg["N_c"] * rg.Cd(beta, D, ReD) * Ev * Y * d * d * std::sqrt(2 * rho_f * 100) / rho_s;
  EXPECT_NEAR(out.Q / Qs, 1.0, 2e-5);
  EXPECT_NEAR(Detail_Value(out.Detail, "Tube Reynolds Number (ReD) = ") / ReD, 1.0, 1e-4);
}

TEST(AGA3_1992, FlowDifferentialAndOrificeAreInverses) {
  for (int tap : {0, 1}) {
    for (int static_tap : {3, 4}) {
      Orifice_Inputs in = Orifice_Run("Q", tap, static_tap);
      Expect_Round_Trip(Eq_AGA3_92, in, "tap " + std::to_string(tap) + " static " + std::to_string(static_tap));
      // Base conditions other than standard: the base flow is restated before it enters.
      in.Gas.Base_Pressure = 14.65f;
      // With 14.65 psia and 520.67 R the base flow is about 0.7 percent above the standard one
      // (14.73 / 14.65 x 520.67 / 519.67 = 1.0074), so a restatement missing from one direction
      // would break the round trip.
      in.Gas.Base_Temperature = 519.67f + 1;
      Expect_Round_Trip(Eq_AGA3_92, in, "other base, tap " + std::to_string(tap));
    }
  }
  // The same through a compressibility method.
  Orifice_Inputs in = Orifice_Run("Q");
  in.Gas.ZF_Method = ZF_GPSA;
  Expect_Round_Trip(Eq_AGA3_92, in, "GPSA");
}

TEST(AGA3_1992, StandardAndBaseFlowAndPipeTapFactors) {
  test::Scripted_Messenger msg;
  Orifice_Outcome out = Eq_AGA3_92(Orifice_Run("Q"), test::Boxes());
  EXPECT_DOUBLE_EQ(Detail_Value(out.Detail, "Volumetric Flow Rate, Standard (Qs) = "),
                   Detail_Value(out.Detail, "Volumetric Flow Rate, Base (Qb) = "));
  out = Eq_AGA3_92(Orifice_Run("Q", 1), test::Boxes());
  // Pipe taps report Fc = 1 and Fsl = 0, so the coefficient shown is exactly 1 and the flange-tap
  // equation plays no part in it.
  EXPECT_EQ(Detail_Value(out.Detail, "Orifice Calculation Factor (Fc) = "), 1.0);
  EXPECT_EQ(Detail_Value(out.Detail, "Orifice Slope Factor (Fsl) = "), 0.0);
  EXPECT_EQ(Detail_Value(out.Detail, "Coefficient Of Discharge (Cd = Fc + Fsl) = "), 1.0);
  EXPECT_NE(out.Detail.find("Standard Temperature (Ts) = 519.670 Deg R\r\n"), std::string::npos);
}

TEST(AGA3_1992, RangeWarningsAtTheirBounds) {
  const std::string beta_warning =
      "The Orifice To Run Size Ratio Is Outside The Limits Of This Method - Results May Be In Error...";
  const std::string size_warning =
      "The Orifice Size Is Outside The Limits Of This Method - Results May Be In Error...";
  // The outside ratios are 0.78 / 8 = 0.0975 and 3.01 / 4 = 0.7525. The ratio bounds themselves
  // raise no warning, but the size bound does: 0.45 / 3 = 0.15 is a fine ratio, yet 0.45 inches is
  // already reported.
  struct Case {
    float D, d;
    std::vector<std::string> warnings;
  } cases[] = {
      {8, 0.8f, {}},               // beta exactly 0.1
      {4, 3, {}},                  // beta exactly 0.75
      {8, 0.78f, {beta_warning}},  // below 0.1
      {4, 3.01f, {beta_warning}},  // above 0.75
      {3, 0.45f, {size_warning}},  // an orifice of exactly 0.45 in
  };
  for (const Case& c : cases) {
    Orifice_Inputs in = Orifice_Run("Q");
    in.D = c.D;
    in.d = c.d;
    // Without expansion the ratio stays exactly d / D. Otherwise a flowing temperature off the
    // reference could push a case at 0.1 or 0.75 across its bound.
    in.Alpha_Orifice = in.Alpha_Tube = 0;
    test::Scripted_Messenger msg;
    Eq_AGA3_92(in, test::Boxes());
    // The whole list is compared, so an additional warning fails the case just as a missing one
    // does.
    EXPECT_EQ(msg.Texts(), c.warnings) << c.D << " " << c.d;
  }
  // No flow for the orifice: d = 0 shown with the start ratio 0.5, and only the Reynolds warning.
  test::Scripted_Messenger msg;
  const Orifice_Outcome out = Eq_AGA3_92(Orifice_Run("ORF"), test::Boxes());
  EXPECT_EQ(out.d, 0);
  EXPECT_EQ(Detail_Value(out.Detail, "Beta Factor (B) = "), 0.5);
  EXPECT_EQ(msg.Texts(), std::vector<std::string>{
                             "The Reynolds Number Is Outside The Limits Of This Method - Results May Be In Error..."});
}

TEST(AGA3_1992, GravityQuestion) {
  for (Msg_Answer answer : {Msg_Answer::Yes, Msg_Answer::No}) {
    test::Scripted_Messenger msg;
    msg.Answer(answer);
    Orifice_Inputs in = Orifice_Run("Q");
    in.Gas.Real_Gas_Flag = 0;
    const Orifice_Outcome out = Eq_AGA3_92(in, test::Boxes());
    const bool yes = answer == Msg_Answer::Yes;
    EXPECT_EQ(out.Status, yes ? Meter_Status::Completed : Meter_Status::Gravity_Declined);
    // Accepting the question still leaves a mark: the run completes with Violation set. Declining
    // ends it with no violation and no detail text.
    EXPECT_EQ(out.Violation, yes);
    EXPECT_EQ(out.Detail.empty(), !yes);
    if (!yes) {
      EXPECT_EQ(out.Zf, -1.0f);
    } else {
      // The accepted gravity is converted first, 0.99959 x 0.6 / 0.998 = 0.60096, and Fgr is 1 /
      // sqrt of that, about 1.28997.
      EXPECT_NEAR(Detail_Value(out.Detail, "Real Gas Relative Density Factor (Fgr) = "),
                  1 / std::sqrt(0.99959 * 0.6 / 0.998), 1e-6);
    }
  }
}

TEST(MeterEquations, UnsupportedCompressibilityAndFaults) {
  test::Scripted_Messenger msg;
  // z starts at 5 so that the 0 expected below proves the failed call cleared it.
  float density = 0, z = 5;
  std::int16_t violation = 0;
  // An entered compressibility is not something this routine can calculate, so it returns false
  // and tells the user to choose another method.
  EXPECT_FALSE(Meter_Z(ZF_Entered, 100, 14.7f, 14.73f, 519.67f, 0.6f, 519.67f, "None", density, violation, true, z, test::Boxes()));
  EXPECT_EQ(z, 0);
  EXPECT_EQ(msg.Last().text,
            "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
            "Another And Retry...");
  // Zero divisors are the calculation error, never an infinite result.
  Orifice_Inputs in = Orifice_Run("DP");
  // The differential solve needs a flow here, because a zero flow can complete with a zero answer,
  // as the 1985 test above shows, and the zero heat ratio would go unnoticed.
  in.Q = 1e6;
  in.Gas.Specific_Heat_Ratio = 0;
  EXPECT_THROW(Eq_AGA3_92(in, test::Boxes()), Engineering_Fault);
  EXPECT_THROW(Eq_AGA3_85(in, test::Boxes()), Engineering_Fault);
  in = Orifice_Run("Q");
  in.Tf = 0;
  EXPECT_THROW(Eq_AGA3_85(in, test::Boxes()), Engineering_Fault);
}

}  // namespace
}  // namespace kx
