#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "common/engineering.h"
#include "common/equip_source.h"
#include "common/globals.h"
#include "support/scripted_messenger.h"

namespace {

// Sets the regulatory code for one test and restores it.
struct Code_Scope {
  explicit Code_Scope(int code) : saved(kx::Settings().Regulatory_Code) { kx::Settings().Regulatory_Code = code; }
  ~Code_Scope() { kx::Settings().Regulatory_Code = saved; }
  int saved;
};

TEST(Engineering, AveragePressureAndDensity) {
  EXPECT_FLOAT_EQ(kx::Calc_Avg_Pressure(100, 100), 100);
  EXPECT_NEAR(kx::Calc_Avg_Pressure(100, 0), 66.6667, 1e-3);
  EXPECT_FLOAT_EQ(kx::Calc_Avg_Pressure(0, 0), 0);
  // Air (SG 1) at 14.696 psia and 60 F: 0.0763 lbm/ft3.
  EXPECT_NEAR(kx::Calc_Gas_Density(14.696f, 14.696f, 1, 519.67f, 1), 0.07632, 1e-4);
  EXPECT_THROW(kx::Calc_Gas_Density(100, 100, 0.6f, 0, 1), kx::Engineering_Fault);

  // Pure methane by composition: M 16.043 at standard conditions, 0.04228 lbm/ft3.
  std::array<float, 24> methane{};
  methane[11] = 100;
  EXPECT_NEAR(kx::Calc_Density_From_Composition(14.696f, 519.67f, 1, methane), 0.042276, 1e-5);
  std::array<float, 24> air{};
  air[0] = 100;
  EXPECT_NEAR(kx::Calc_Density_From_Composition(14.696f, 519.67f, 1, air),
              kx::Calc_Gas_Density(14.696f, 14.696f, 1, 519.67f, 1), 1e-5);
}

// AGA Report No. 8 Part 1 (2017), example gases: the molar mass of a composition, seen
// through the ideal density M P / (R T).
TEST(Engineering, DensityOfTheExampleGasesOfAga8) {
  std::array<float, 24> gulf_coast{};
  gulf_coast[11] = 96.5222f;
  gulf_coast[12] = 0.2595f;
  gulf_coast[4] = 0.5956f;
  gulf_coast[5] = 1.8186f;
  gulf_coast[16] = 0.4596f;
  gulf_coast[1] = 0.0977f;
  gulf_coast[2] = 0.1007f;
  gulf_coast[14] = 0.0473f;
  gulf_coast[15] = 0.0324f;
  gulf_coast[9] = 0.0664f;
  std::array<float, 24> high_co2_n2{};
  high_co2_n2[11] = 81.212f;
  high_co2_n2[12] = 5.702f;
  high_co2_n2[4] = 7.585f;
  high_co2_n2[5] = 4.303f;
  high_co2_n2[16] = 0.895f;
  high_co2_n2[1] = 0.151f;
  high_co2_n2[2] = 0.152f;
  const double rt = kx::Gas_Constant * 519.67 / 14.696;
  EXPECT_NEAR(kx::Calc_Density_From_Composition(14.696f, 519.67f, 1, gulf_coast) * rt, 16.7989, 2e-3);
  EXPECT_NEAR(kx::Calc_Density_From_Composition(14.696f, 519.67f, 1, high_co2_n2) * rt, 19.8285, 2e-3);
}

TEST(Engineering, VelocityFlowAndDiameter) {
  // 100 Mscfh through 2 in at 100 psig (114.73 psia), base 14.73 psia, T = Tb:
  // actual flow 3.5663 ft3/s over 0.021817 ft2 = 163.47 ft/s.
  const float v = kx::Calc_Gas_Velocity(100000, 2, 14.73f, 114.73f, 520, 520, 1, 1);
  EXPECT_NEAR(v, 163.47, 0.01);
  EXPECT_NEAR(kx::Calc_Flow_For_Velocity(v, 2, 14.73f, 114.73f, 520, 520, 1, 1), 100000, 1);
  float v_in = v;
  EXPECT_NEAR(kx::Calc_Diameter_For_Velocity(100000, v_in, 14.73f, 114.73f, 520, 520, 1, 1), 2, 1e-4);

  EXPECT_FLOAT_EQ(kx::Calc_Gas_Velocity(100000, 0, 14.73f, 114.73f, 520, 520, 1, 1), 0);
  EXPECT_LT(kx::Calc_Gas_Velocity(100000, 2, 14.73f, -10, 520, 520, 1, 1), 0);
  EXPECT_FLOAT_EQ(kx::Calc_Gas_Velocity_Limited(100000, 2, 14.73f, -10, 520, 520, 1, 1, 0), 9999999);
  EXPECT_FLOAT_EQ(kx::Calc_Gas_Velocity_Limited(100000, 2, 14.73f, 0, 520, 520, 1, 1, 100), 9999999);
  EXPECT_FLOAT_EQ(kx::Calc_Gas_Velocity_Limited(100000, 2, 14.73f, 114.73, 520, 520, 1, 1, 100), 100);
  EXPECT_NEAR(kx::Calc_Gas_Velocity_Limited(100000, 2, 14.73f, 114.73, 520, 520, 1, 1, 0), 163.47, 0.01);
  EXPECT_DOUBLE_EQ(kx::Calc_Flow_For_Velocity(50, 2, 14.73f, 0, 520, 520, 1, 1), 0);

  float velocity = 50;
  EXPECT_FLOAT_EQ(kx::Calc_Diameter_For_Velocity(1000, velocity, 14.73f, 0, 520, 520, 1, 1), 0);
  EXPECT_FLOAT_EQ(velocity, 0);  // the caller's velocity is cleared
  velocity = 0;
  EXPECT_FLOAT_EQ(kx::Calc_Diameter_For_Velocity(1000, velocity, 14.73f, 50, 520, 520, 1, 1), 0);
}

TEST(Engineering, GasContentAndStandardFlow) {
  // 1000 ft of 12 in pipe (785.4 ft3) at 114.73 psia: 6117.3 scf at 14.73 psia.
  EXPECT_NEAR(kx::Calc_Pipe_Gas_Content(12, 1000, 114.73f, 520, 1, 14.73f, 520, 1), 6117.3, 0.2);
  EXPECT_NEAR(kx::Calc_Std_Flow(1000, 114.73f, 520, 1, 14.73f, 520), 7788.9, 0.1);
  EXPECT_THROW(kx::Calc_Std_Flow(1000, 114.73f, 520, 0, 14.73f, 520), kx::Engineering_Fault);
  EXPECT_THROW(kx::Calc_Pipe_Gas_Content(12, 1000, 114.73f, 520, 1, 0, 520, 1), kx::Engineering_Fault);
}

class One_Fitting : public kx::Equip_Source {
 public:
  bool Is_Loaded(kx::Equip_Table table) const override { return table == kx::Equip_Table::Fitting; }
  int Row_Count(kx::Equip_Table) const override { return 2; }
  kx::Equip_Row Row(kx::Equip_Table, int row) const override {
    kx::Equip_Row r;
    r.equiv_length = row == 1 ? 10 : 3.048f;
    r.length_unit = row == 1 ? "Feet" : "Meters";
    r.equiv_diameter = row == 1 ? 2 : 50.8f;
    r.diameter_unit = row == 1 ? "Inches" : std::string("mm") + '\0';
    return r;
  }
};

TEST(Engineering, EquivalentLengthsAndDiameters) {
  EXPECT_FLOAT_EQ(kx::Scale_Equiv_Length(4, 2, 100, 97), 25);   // by cross-section
  EXPECT_FLOAT_EQ(kx::Scale_Equiv_Length(4, 2, 100, 4), 3200);  // exponent 5
  EXPECT_NEAR(kx::Scale_Equiv_Length(4, 2, 100, 1), 100 * std::pow(2.0, 4.7967625), 0.05);
  EXPECT_NEAR(kx::Scale_Equiv_Length(4, 2, 100, 18), 100 * std::pow(2.0, 4.7391305), 0.05);
  EXPECT_FLOAT_EQ(kx::Scale_Equiv_Length(4, 0, 100, 4), 0);
  // Two parallel 4 in pipes carry as much as one of 4 x 2^0.4 in (exponent 2.5).
  EXPECT_NEAR(kx::Calc_Equiv_Diameter(4, 2, 1, 1, 4), 4 * std::pow(2.0, 0.4), 1e-4);
  EXPECT_FLOAT_EQ(kx::Calc_Equiv_Diameter(0, 2, 1, 1, 4), 0);

  One_Fitting table;
  const kx::Equip_Source* previous = kx::Set_Equip_Source(&table);
  EXPECT_NEAR(kx::Calc_Fitting_Equiv_Length(4, 1, 97), 320, 1e-3);  // exponent 5, not -2
  EXPECT_NEAR(kx::Calc_Fitting_Equiv_Length(4, 2, 4), 320, 0.1);    // metric units of the row
  EXPECT_THROW(kx::Calc_Fitting_Equiv_Length(4, 3, 4), std::out_of_range);
  kx::Set_Equip_Source(previous);
}

TEST(Engineering, SmallHelpers) {
  EXPECT_DOUBLE_EQ(kx::Interpolate_Linear(5, 2, 2, 1, 3), 2);
  EXPECT_DOUBLE_EQ(kx::Interpolate_Linear(5, 0, 10, 0, 100), 50);
  EXPECT_EQ(kx::Is_Whole_Multiple(10, 5), 1);
  EXPECT_EQ(kx::Is_Whole_Multiple(10, 4), 0);
  EXPECT_EQ(kx::Is_Whole_Multiple(200000, 2), 1);
  EXPECT_THROW(kx::Is_Whole_Multiple(10, 0), kx::Engineering_Fault);

  EXPECT_DOUBLE_EQ(kx::Arc_Sin(1), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(kx::Arc_Sin(-1), -std::numbers::pi / 2);
  EXPECT_NEAR(kx::Arc_Sin(0.5f), 0.5235988, 1e-7);
  EXPECT_DOUBLE_EQ(kx::Arc_Sin(2), 0);

  EXPECT_NEAR(kx::Hyp_Sin(1), 1.1752012, 1e-7);
  EXPECT_NEAR(kx::Hyp_Cos(1), 1.5430806, 1e-7);
  EXPECT_NEAR(kx::Hyp_Tan(1), 0.7615942, 1e-7);
  EXPECT_NEAR(kx::Hyp_Cot(1), 1.3130353, 1e-7);
  EXPECT_DOUBLE_EQ(kx::Calc_Sinh(0.3), kx::Hyp_Sin(0.3));
  EXPECT_DOUBLE_EQ(kx::Calc_Cosh(0.3), kx::Hyp_Cos(0.3));
  EXPECT_THROW(kx::Hyp_Cot(0), kx::Engineering_Fault);
}

TEST(Engineering, VelocityLimitsFromThePreferences) {
  kx::Settings_Set saved = kx::Settings();
  kx::Settings().Normal_Velocity_Limit = -1;
  // Speed of sound of k 1.3, 520 R, SG 0.6: 223 sqrt(1.3 * 520 / (0.6 * 28.96256)) = 1390.9 ft/s.
  EXPECT_NEAR(kx::Get_Velocity_Limit(1.3f, 520, 0.6f, 0, 10), 1400.9, 0.1);
  kx::Settings().Normal_Velocity_Limit = 200;
  kx::Settings().Velocity_Limit_Units = "Feet/sec";
  EXPECT_FLOAT_EQ(kx::Get_Velocity_Limit(1.3f, 520, 0.6f, 0, 5), 205);
  kx::Settings().Failed_Velocity_Limit = 60;
  kx::Settings().Velocity_Limit_Units = "Meters/sec";
  EXPECT_NEAR(kx::Get_Velocity_Limit(1.3f, 520, 0.6f, 1, 0), 196.86, 0.01);
  kx::Settings() = saved;
}

TEST(Engineering, OverpressureLimitsByRegulatoryCode) {
  const struct {
    int code;
    float p;
    float limit;
  } cases[] = {
      {1, 10, 15},   {1, 12, 18}, {1, 59, 65},      {1, 60, 66}, {2, 100, 110},
      {3, 10, 11},   {3, 2, 5.0763f}, {3, 100, 110}, {0, 50, 50}, {4, 50, 50},
  };
  for (const auto& c : cases) {
    Code_Scope scope(c.code);
    EXPECT_NEAR(kx::Calc_Overpressure_Limit(c.p), c.limit, 1e-3) << c.code << " " << c.p;
  }
}

TEST(Engineering, LimitColours) {
  EXPECT_EQ(kx::Limit_Color(100, 100, 0), kx::Color_Window_Text);
  EXPECT_EQ(kx::Limit_Color(100, 100, -1), kx::Color_Red);
  EXPECT_EQ(kx::Limit_Color(101, 100, 0), kx::Color_Red);
  Code_Scope scope(1);
  float limit = 60;
  EXPECT_EQ(kx::Pressure_Limit_Color(limit, 65, 1), kx::Color_Window_Text);
  EXPECT_FLOAT_EQ(limit, 66);
  limit = 60;
  EXPECT_EQ(kx::Pressure_Limit_Color(limit, 65, 0), kx::Color_Red);
  EXPECT_FLOAT_EQ(limit, 60);
}

TEST(Engineering, NextReviewDates) {
  kx::test::Scripted_Messenger messages;
  // The date and, shown as the screens show it, the error found.
  auto due = [](const char* start) {
    kx::Notices found;
    std::string text = kx::Next_Review_Date(start, found);
    kx::Show_Notices(found);
    return text;
  };
  const struct {
    int code;
    const char* start;
    const char* due;
  } cases[] = {
      {1, "1/15/2020", "4/15/2021"},  {1, "12/1/2020", "12/31/2021"}, {3, "1/15/2020", "7/15/2021"},
      {3, "1/16/2020", "7/17/2021"},  {3, "8/1/2020", "12/31/2021"},  {2, "1/15/2020", ""},
      {1, "2020-01-15", "4/15/2021"}, {1, "15 January 2020", "4/15/2021"}, {1, "Jan 15, 2020", "4/15/2021"},
      {1, "1/15/20", "4/15/2021"},
  };
  for (const auto& c : cases) {
    Code_Scope scope(c.code);
    EXPECT_EQ(due(c.start), c.due) << c.code << " " << c.start;
  }
  EXPECT_TRUE(messages.Shown().empty());

  Code_Scope scope(1);
  for (const char* bad : {"", "2/30/2020", "next spring", "13/1/2020"}) {
    EXPECT_EQ(due(bad), "") << bad;
  }
  ASSERT_EQ(messages.Shown().size(), 4u);
  EXPECT_EQ(messages.Shown()[0].text, "Error Calculating Date Value - Check Date May Be Invalid...");
  EXPECT_EQ(messages.Shown()[0].title, "Mervane Error...");

  // A day-first locale reads and writes its own short dates.
  kx::Set_Short_Date_Format("dd.MM.yyyy");
  EXPECT_EQ(due("15.01.2020"), "15.04.2021");
  kx::Set_Short_Date_Format("dd/MM/yy");
  EXPECT_EQ(due("01/12/2020"), "31/12/2021");
  kx::Set_Short_Date_Format("M/d/yyyy");
}

// A repetition in single precision settles where a pass no longer moves its value, or where it
// steps back and forth within two of its last digits (Swung: the callers then take the larger
// of the two, whichever the passes met first). A small step back after a large one is a
// repetition still on its way in: taken for the back and forth, it stopped a solved pressure a
// pass short, and the last printed digit hung on where the passes began.
TEST(Engineering, SingleSettlingTakesTheBackAndForthOfItsLastDigitsOnly) {
  const float v = 403.2634f, up = std::nextafter(v, 1e9f);
  kx::Single_Settling on_its_way;
  EXPECT_FALSE(on_its_way(up, 390.0f));
  EXPECT_FALSE(on_its_way(v, up));
  EXPECT_TRUE(on_its_way(v, v));
  EXPECT_FALSE(on_its_way.Swung());
  kx::Single_Settling swinging;
  EXPECT_FALSE(swinging(v, 390.0f));
  EXPECT_FALSE(swinging(up, v));
  EXPECT_TRUE(swinging(v, up));
  EXPECT_TRUE(swinging.Swung());
}

}  // namespace
