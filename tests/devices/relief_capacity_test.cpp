// Relief-valve capacity: the routing and the three relief-valve standards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/engineering.h"
#include "devices/engine/relief_capacity.h"
#include "device_fixture.h"

namespace kx {
namespace {

using test::Device_Tables;
using test::Relief_Row;

struct RV_Call {
  std::string key = "Q";
  int index = 0;
  float vf = 1;  // orifice area, square inches
  double q = 0;
  float p1 = 100;
  float p2 = 14.7f;
  float t = 520;
  float pb = 14.7f;
  float tb = 520;
  float patm = 14.7f;
  float g = 1;
  float k = 1.4f;
  float z = 1;
  int mode = -99;
};

int Solve(RV_Call& c) {
  return Calc_RV_Capacity(c.key, c.index, c.vf, c.q, c.p1, c.p2, c.t, c.pb, c.tb, c.patm, c.g, c.k, c.z, c.mode, false);
}

TEST(ReliefCapacity, GasCoefficientAndCriticalRatio) {
  // API 520 Part I lists the gas coefficient C = 356 at k = 1.4; the critical ratio is 0.5283.
  EXPECT_NEAR(Relief_Gas_Coef(1.4f), 356.06, 0.01);
  EXPECT_NEAR(Relief_Critical_Ratio(1.4f), 0.5283, 0.0001);
  Device_Tables tables;
  RV_Call c;
  c.index = tables.Add(Relief_Row("ASME", 12));
  for (float p2 : {14.7f, 52.82f}) {
    c.p2 = p2;
    ASSERT_EQ(Solve(c), 1);
    EXPECT_EQ(c.mode, Flow_Critical) << p2;
  }
  c.p2 = 52.9f;
  ASSERT_EQ(Solve(c), 1);
  EXPECT_EQ(c.mode, Flow_Subcritical);
}

// One input at a time outside its physical range, for the relief standards and a
// regulator-style equation: refused, never a flow.
TEST(ReliefCapacity, RefusesInputsOutsideTheirPhysicalRange) {
  Device_Tables tables;
  const int rows[] = {tables.Add(Relief_Row("ASME", 12)), tables.Add(Relief_Row("API", 13)),
                      tables.Add(Relief_Row("AG90", 14)), tables.Add(Relief_Row("RELIEF", 1))};
  struct Spoil {
    const char* what;
    const char* key;
    void (*apply)(RV_Call&);
  };
  const Spoil spoils[] = {
      {"base pressure -1", "Q", [](RV_Call& c) { c.pb = -1; }},
      {"base temperature -1", "Q", [](RV_Call& c) { c.tb = -1; }},
      {"flowing temperature -1", "Q", [](RV_Call& c) { c.t = -1; }},
      {"set pressure below a vacuum", "Q", [](RV_Call& c) { c.p1 = -20; }},
      {"flow -1", "P1", [](RV_Call& c) { c.q = -1; }},
  };
  for (int row : rows) {
    for (const Spoil& spoil : spoils) {
      RV_Call c;
      c.index = row;
      c.key = spoil.key;
      c.q = 1000;
      spoil.apply(c);
      EXPECT_LT(Solve(c), 0) << "row " << row << ", " << spoil.what;
    }
  }
}

TEST(ReliefCapacity, CoefficientsOfDischargeAndBaseConditions) {
  Device_Tables tables;
  // Critical flow A Nc C K Kb P1 / sqrt(T Z G).
  auto critical = [](double nc, double k, double kb) { return nc * Relief_Gas_Coef(1.4f) * k * kb * 100 / std::sqrt(520.0); };
  RV_Call asme_default;
  asme_default.index = tables.Add(Relief_Row("ASME 0", 12, 0, 0));  // K 0.975, Kb 1
  ASSERT_EQ(Solve(asme_default), 1);
  EXPECT_NEAR(asme_default.q, critical(70.44, 0.975, 1), 0.05);
  RV_Call asme = asme_default;
  asme.index = tables.Add(Relief_Row("ASME K", 12, 0.9f, 0.8f));
  ASSERT_EQ(Solve(asme), 1);
  EXPECT_NEAR(asme.q, critical(70.44, 0.9, 0.8), 0.05);
  RV_Call api = asme_default;
  api.index = tables.Add(Relief_Row("API", 13, 0.9f, 0));  // always 0.975
  ASSERT_EQ(Solve(api), 1);
  EXPECT_NEAR(api.q, critical(70.5, 0.975, 1), 0.05);

  // ASME and API flows ignore the base conditions; AG90 scales by (Tb / 520)(14.7 / Pb).
  RV_Call ag90 = asme_default;
  ag90.index = tables.Add(Relief_Row("AG90", 14, 0.9f, 1, 0, 0));
  ASSERT_EQ(Solve(ag90), 1);
  for (RV_Call c : {asme, api, ag90}) {
    const double at_standard = c.q;
    c.pb = 14.73f;
    c.tb = 519.67f;
    ASSERT_EQ(Solve(c), 1);
    const double scale = c.index == ag90.index ? (519.67 / 520) * (14.7 / 14.73) : 1;
    EXPECT_NEAR(c.q / at_standard, scale, 1e-6);
  }
}

TEST(ReliefCapacity, AndersonGreenwoodCriticalDifferential) {
  Device_Tables tables;
  RV_Call c;
  c.index = tables.Add(Relief_Row("AG90", 14, 0.9f, 1, 0, 0));
  c.p2 = 85;
  ASSERT_EQ(Solve(c), 1);
  EXPECT_EQ(c.mode, Flow_Critical);
  c.p2 = 85.01f;
  ASSERT_EQ(Solve(c), 1);
  EXPECT_EQ(c.mode, Flow_Subcritical);
  const double sub_flow = c.q;

  // The inlet pressure of a small sub-critical flow: its critical estimate lies below P2, and
  // the search finds it between P2 and P2 + 15.
  RV_Call p1 = c;
  p1.key = "P1";
  p1.q = sub_flow * 0.2;
  p1.p1 = 0;
  ASSERT_EQ(Solve(p1), 1);
  EXPECT_GT(p1.p1, c.p2);
  RV_Call back = p1;
  back.key = "Q";
  ASSERT_EQ(Solve(back), 1);
  EXPECT_NEAR(back.q / p1.q, 1, 1e-3);

  // The outlet pressure back from the sub-critical flow; a flow no outlet pressure gives is
  // reported as no solution.
  RV_Call p2 = c;
  p2.key = "P2";
  p2.q = sub_flow;
  p2.p2 = 0;
  ASSERT_EQ(Solve(p2), 1);
  EXPECT_NEAR(p2.p2, 85.01, 0.02);
  p2.vf = 1000;  // a flow so small that its drop lies below the last step under P1
  p2.q = 1;
  ASSERT_EQ(Solve(p2), 1);
  EXPECT_EQ(p2.p2, std::nextafter(100.0f, 0.0f));
  EXPECT_EQ(p2.mode, Flow_Subcritical);
  p2.vf = 1;  // more than the valve passes at 100 psia
  p2.q = 1e7;
  ASSERT_EQ(Solve(p2), 1);
  EXPECT_EQ(p2.p2, 0);
  EXPECT_EQ(p2.mode, Flow_Over_Capacity);
}

TEST(ReliefCapacity, StandardsSolveBack) {
  Device_Tables tables;
  for (int code : {12, 13}) {
    for (float p2 : {30.0f, 80.0f}) {  // critical and sub-critical
      SCOPED_TRACE(testing::Message() << code << " " << p2);
      RV_Call q;
      q.index = tables.Add(Relief_Row("RV", code, 0.95f, 0));
      q.p2 = p2;
      ASSERT_EQ(Solve(q), 1);
      RV_Call cg = q;
      cg.key = "CG";
      cg.vf = 0;
      ASSERT_EQ(Solve(cg), 1);
      EXPECT_NEAR(cg.vf, 1, 1e-4);
      RV_Call p1 = q;
      p1.key = "P1";
      ASSERT_EQ(Solve(p1), 1);
      RV_Call p2s = q;
      p2s.key = "P2";
      ASSERT_EQ(Solve(p2s), 1);
      if (p2 > 60) {
        EXPECT_NEAR(p1.p1, 100, 0.05);
        EXPECT_NEAR(p2s.p2, p2, 0.05);
      } else {
        EXPECT_NEAR(p1.p1, 100, 0.01);
        EXPECT_EQ(p2s.mode, Flow_Critical);
        EXPECT_NEAR(p2s.p2, Relief_Critical_Ratio(1.4f) * 100, 0.01);
      }
      // Just above the critical flow there is no outlet pressure.
      RV_Call over = q;
      over.key = "P2";
      over.q = q.q * 1.0001;
      over.p2 = p2;
      if (p2 < 60) {
        ASSERT_EQ(Solve(over), 1);
        EXPECT_EQ(over.p2, 0);
        EXPECT_EQ(over.mode, Flow_Over_Capacity);
      }
    }
  }
}

TEST(ReliefCapacity, AFlowThatIsNoNumberIsACalculationFault) {
  // An infinite valve factor, or a record whose coefficient is no number, has no critical flow:
  // a calculation fault for each standard, never an infinite or NaN flow with result 1.
  Device_Tables tables;
  for (int code : {12, 13, 14}) {
    RV_Call c;
    c.index = tables.Add(Relief_Row("RV", code, 0.9f, 1));
    c.vf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(Solve(c), Engineering_Fault) << code;
    RV_Call nan = c;
    nan.vf = 1;
    nan.index = tables.Add(Relief_Row("RV", code, std::numeric_limits<float>::quiet_NaN(),
                                      code == 13 ? std::numeric_limits<float>::quiet_NaN() : 1));
    EXPECT_THROW(Solve(nan), Engineering_Fault) << code;
  }
}

TEST(ReliefCapacity, Routing) {
  Device_Tables tables;
  RV_Call c;
  c.index = 0;
  EXPECT_EQ(Solve(c), -1);
  c.index = tables.Add(Relief_Row("ASME", 12));
  RV_Call past = c;
  past.index = c.index + 1;
  EXPECT_EQ(Solve(past), -1);
  RV_Call no_z = c;
  no_z.z = 0;
  EXPECT_EQ(Solve(no_z), -2);
  EXPECT_EQ(no_z.mode, -99);
  // Codes without a relief equation, also 11 and 18, which no relief routing serves.
  for (int code : {4, 9, 11, 18, 99}) {
    RV_Call u = c;
    u.index = tables.Add(Relief_Row("RV", code));
    EXPECT_EQ(Solve(u), -2) << code;
    EXPECT_EQ(u.mode, Flow_Not_Calculated);
  }
  // An "ISA-S75.01" relief valve is calculated with the "American AFV" constants.
  RV_Call isa = c;
  isa.vf = 100;
  isa.p2 = 80;
  isa.index = tables.Add(Relief_Row("RV5", 5, 0, 0.7f));
  RV_Call afv = isa;
  afv.index = tables.Add(Relief_Row("RV3", 3, 0, 0.7f));
  ASSERT_EQ(Solve(isa), 1);
  ASSERT_EQ(Solve(afv), 1);
  EXPECT_EQ(isa.q, afv.q);
}

}  // namespace
}  // namespace kx
