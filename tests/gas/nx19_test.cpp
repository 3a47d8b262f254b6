// NX-19 compressibility: the four modes, their checks and questions, and the range table.
#include <gtest/gtest.h>

#include "gas/engine/calc_zf.h"
#include "gas/engine/nx19.h"
#include "gas_test_support.h"
#include "tests/support/scripted_messenger.h"
#include "support/show_found.h"

namespace kx {
namespace {

TEST(NX19, ModesOnAPipelineGas) {
  // 0.6-gravity gas at 1000 psig and 60 F: the NX-19 methods agree with one another and with
  // the detail method of AGA Report No. 8 to about 1 %.
  test::Temp_Dir dir;
  std::string file = test::Write_Prp(dir, "amarillo.prp", test::AGA8_Example_Gas(1), 1035, 0.605f);
  test::Scripted_Messenger msg;
  std::int16_t flag = 0;
  float ap = 0, at = 0;
  for (std::int16_t mode : {NX19_Standard, NX19_Analysis, NX19_Heating_Value}) {
    float sg = 0.1f;
    float z = Calc_NX19(1000, sg, 519.67f, file, mode, ap, at, flag, test::Boxes()).z;
    EXPECT_NEAR(z, 0.86, 0.015) << mode;
    EXPECT_FLOAT_EQ(sg, 0.605f);  // the file's gravity comes back
    EXPECT_GT(ap, 1000);
  }
  EXPECT_TRUE(msg.Shown().empty());
  // The methane/gravity method is for gases of gravity 0.75 and above.
  float sg = 0;
  EXPECT_EQ(Calc_NX19(1000, sg, 519.67f, file, NX19_Methane_Gravity, ap, at, flag, test::Boxes()).z, -1);
  EXPECT_EQ(msg.Last().text, "Specific Gravity Too Small (Must Be >= .75)...");
}

TEST(NX19, StandardMethodAsksAndOtherModesRefuse) {
  test::Temp_Dir dir;
  std::string heavy = test::Write_Prp(dir, "heavy.prp", {{SC_Methane, 75}, {SC_CO2, 20}, {SC_Nitrogen, 5}}, 900, 0.8f);
  std::int16_t flag = 0;
  float ap = 0, at = 0, sg = 0;
  {
    test::Scripted_Messenger msg;
    msg.Answer(Msg_Answer::No);
    EXPECT_EQ(Calc_NX19(500, sg, 519.67f, heavy, NX19_Standard, ap, at, flag, test::Boxes()).z, -1);
    EXPECT_EQ(msg.Shown().size(), 1u);
    EXPECT_EQ(msg.Last().text,
              "Out-Of-Range Value. The Selected Method Requires The Specific Gravity To Be <= .75. Ignore And Continue...");
    EXPECT_EQ(flag, 0);
  }
  {
    test::Scripted_Messenger msg;
    msg.Answer(Msg_Answer::Yes);
    msg.Answer(Msg_Answer::Yes);
    EXPECT_GT(Calc_NX19(500, sg, 519.67f, heavy, NX19_Standard, ap, at, flag, test::Boxes()).z, 0);
    ASSERT_EQ(msg.Shown().size(), 2u);
    EXPECT_EQ(msg.Shown()[1].text,
              "Out-Of-Range Value. The Selected Method Requires The Percent CO2 To Be <= 15. Ignore And Continue...");
    EXPECT_EQ(flag, 1);
  }
  test::Scripted_Messenger msg;
  EXPECT_EQ(Calc_NX19(500, sg, 519.67f, heavy, NX19_Heating_Value, ap, at, flag, test::Boxes()).z, -1);
  EXPECT_EQ(msg.Last().text, "Specific Gravity Too Large (Must Be <= .75)...");
  std::string empty = test::Write_Prp(dir, "empty.prp", {});
  EXPECT_EQ(Calc_NX19(500, sg, 519.67f, empty, NX19_Analysis, ap, at, flag, test::Boxes()).z, -1);
  EXPECT_EQ(msg.Last().text, "Error Calculating Adjusted Pressure - Invalid Composition Values...");
  EXPECT_EQ(Calc_NX19(500, sg, 519.67f, "None", NX19_Standard, ap, at, flag, test::Boxes()).z, -1);
  EXPECT_EQ(msg.Last().text, "Error Reading Gas Properties File None...");
}

TEST(NX19, RangesOfTheReducedState) {
  // Inside: every range of the table, on and off its borders; outside: no value.
  struct Case {
    float pi, tau;
    bool inside;
  } cases[] = {{2, 1.2f, true},    {1.3f, 1.0f, true},  {1.5f, 1.09f, true}, {1.5f, 0.88f, true},
               {1.5f, 0.86f, true}, {3, 0.86f, true},   {3, 1.0f, true},     {3, 1.2f, true},
               {3, 1.35f, true},   {0.0147f, 1.04f, true}, {3, 1.45f, false}, {5.5f, 1.2f, false},
               {-0.1f, 1.2f, false}, {1, 0.8f, false}};
  for (const auto& c : cases) {
    float z = NX19_Z_Of(c.pi, c.tau);
    if (c.inside) {
      EXPECT_GT(z, 0.2) << c.pi << " " << c.tau;
      EXPECT_LT(z, 1.1) << c.pi << " " << c.tau;
    } else {
      EXPECT_EQ(z, 0) << c.pi << " " << c.tau;
    }
  }
  // A shared border gives one value from either side: the ranges meet without a step.
  EXPECT_NEAR(NX19_Z_Of(2, 1.2f), NX19_Z_Of(2.0001f, 1.2f), 1e-4);
  EXPECT_NEAR(NX19_Z_Of(1.3f, 1.0f), NX19_Z_Of(1.3001f, 1.0f), 1e-4);
}

// A state outside the method's range names the value outside it, in the call's own result:
// a later failure of another kind names none.
TEST(NX19, AStateOutsideTheRangeNamesTheValueOutsideIt) {
  test::Temp_Dir dir;
  const std::string file = test::Write_Prp(dir, "g.prp", test::AGA8_Example_Gas(1), 1035, 0.605f);
  test::Scripted_Messenger msg;
  using O = NX19_Out_Of_Range;
  struct Case {
    float gauge, t;
    std::int16_t mode;
    O outside;
  } cases[] = {{1000, 519.67f, NX19_Standard, O::None},         {6000, 519.67f, NX19_Standard, O::Pressure},
               {1000, 800, NX19_Standard, O::Temperature},      {6000, 800, NX19_Standard, O::Pressure},
               {6000, 519.67f, NX19_Standard, O::Pressure},     {1000, 519.67f, NX19_Methane_Gravity, O::None}};
  for (const Case& c : cases) {
    float sg = 0.6f, ap = 0, at = 0, density = 0;
    std::int16_t flag = 0;
    const NX19_Z direct = Calc_NX19(c.gauge, sg, c.t, file, c.mode, ap, at, flag, test::Boxes());
    EXPECT_EQ(direct.outside, c.outside) << c.gauge << " " << c.t;
    EXPECT_EQ(direct.z > 0, c.outside == O::None && c.mode == NX19_Standard) << c.gauge << " " << c.t;
    const int method = c.mode == NX19_Standard ? ZF_NX19_Standard : ZF_NX19_Methane_Gravity;
    const ZF_Result via = Calc_ZF_Result(static_cast<std::int16_t>(method), c.gauge + 14.7f, 14.7f, 14.73f, 519.67f,
                                         sg, c.t, file, density, flag, 0, test::Boxes());
    EXPECT_EQ(via.outside, c.outside) << c.gauge << " " << c.t;
    EXPECT_EQ(via.z, direct.z) << c.gauge << " " << c.t;
  }
  EXPECT_EQ(msg.Last().text, "Specific Gravity Too Small (Must Be >= .75)...");
}

TEST(NX19, GaugePressureThroughCalcZF) {
  // Codes 4 to 7 hand the method the gauge pressure: at atmospheric pressure Z is that of
  // zero gauge pressure.
  test::Temp_Dir dir;
  std::string file = test::Write_Prp(dir, "g.prp", test::AGA8_Example_Gas(1), 1035, 0.605f);
  float sg = 0.6f, density = 0, ap = 0, at = 0;
  std::int16_t flag = 0;
  float via_zf = Calc_ZF(ZF_NX19_Standard, 14.7f, 14.7f, 14.73f, 519.67f, sg, 519.67f, file, density, flag, 0, test::Boxes());
  float direct = Calc_NX19(0, sg, 519.67f, file, NX19_Standard, ap, at, flag, test::Boxes()).z;
  EXPECT_EQ(via_zf, direct);
  EXPECT_EQ(density, 0);
}

}  // namespace
}  // namespace kx
