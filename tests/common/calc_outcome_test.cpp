// The result writer's check: a text that holds a number which is no number or lies beyond the
// Single range is no result, however the calculation formatted it; fields read as doubles
// within the Single range; solved sizes above zero as shown.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/calc_outcome.h"
#include "common/number_entry.h"

namespace kx {
namespace {

class Result_Writer : public ::testing::Test {
 protected:
  void SetUp() override { Read_Number_Symbols(".", ","); }
  void TearDown() override { Read_Number_Symbols(".", ","); }
};

TEST_F(Result_Writer, UnusableTextsWhateverTheirForm) {
  const std::string forty_digits = Format_Value(1e39, 3);
  const std::string largest = Format_Value(std::numeric_limits<float>::max(), 3);
  const struct {
    std::string text;
    bool unusable;
  } rows[] = {
      {"Infinity", true},
      {"-Infinity Psig", true},
      {"NaN", true},
      {"nan", true},
      {"inf", true},
      {forty_digits, true},
      {forty_digits + " Cfh", true},
      {"3.5E+39", true},
      {"1e400", true},
      {"Flow 2E+39 Cfh - Sub-Sonic", true},
      {largest, false},  // the largest Single is still one
      {"3.4E+38", false},
      {"1.5E-45", false},
      {"1E-400", false},
      {"0.000", false},
      {"-4.030 Lbf/ft (sinks)", false},
      {"1,234,567.890", false},
      {"Sch 40 - 12 In", false},
      {" N/A - Pipe Naturally Sinks", false},
      {"Information", false},
      {"Sub-Sonic Flow / Non-Choked / Sub-Critical", false},
      {"", false},
  };
  for (const auto& row : rows) EXPECT_EQ(Unusable_Result_Text(row.text), row.unusable) << row.text;
  // The locale's symbols: a decimal comma and a grouping point.
  Read_Number_Symbols(",", ".");
  EXPECT_TRUE(Unusable_Result_Text("3,5E+39"));
  EXPECT_TRUE(Unusable_Result_Text(Format_Value(1e39, 2)));
  EXPECT_FALSE(Unusable_Result_Text("1.234.567,5"));
}

TEST_F(Result_Writer, TheOutcomeRefusesWhatNoEngineerCouldUse) {
  Calc_Outcome out;
  EXPECT_THROW(out.Show({Role::DAT, 100}, Format_Value(INFINITY, 3)), Calc_Fault);
  EXPECT_THROW(out.Show({Role::DAT, 100}, Format_Value(1e300, 3) + " Btu"), Calc_Fault);
  EXPECT_THROW(out.Show_Value(100, 1e39, 3, "Cfh"), Calc_Fault);
  EXPECT_THROW(out.Show_Value(100, NAN, 3), Calc_Fault);
  EXPECT_TRUE(out.results.empty());
  out.Show_Value(100, 3e38, 0, "Cfh");
  EXPECT_FALSE(out.results.empty());

  Calc_Snapshot in;
  in.Set_Text(Role::DAT, 0, "1E+39");
  in.Set_Text(Role::DAT, 1, "1.5E+38");
  EXPECT_THROW(in.Checked_Value(0), Calc_Fault);
  EXPECT_THROW(in.Single_Value(0), Calc_Fault);
  EXPECT_DOUBLE_EQ(in.Checked_Value(1), 1.5e38);

  EXPECT_EQ(Positive_Result_Text(12.5, 3), "12.500");
  for (const double impossible : {0.0, -2.0, 1e-30, 0.0004, 1e39})
    EXPECT_THROW(Positive_Result_Text(impossible, 3), Calc_Fault) << impossible;
}

}  // namespace
}  // namespace kx
