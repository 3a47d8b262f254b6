// The result writer's check: a text that holds a number which is no number, lies beyond the
// digits a field shows or is a search's marker is no result, however the calculation formatted
// it; fields read as doubles within the Single range; solved sizes above zero as shown; a gas
// faster than sound is no result unless the screen shows the flow choked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "common/calc_outcome.h"
#include "common/number_entry.h"
#include "common/units.h"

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
      {largest, true},  // a Single, but no field shows it
      {"3.4E+38", true},
      {"83776046741415400000000.000 Inches", true},  // a deflection of 8E+22 inches
      {"1000000000000.000 Cf", true},
      {"1E+12", true},
      {"-1.5E+13 Psi", true},
      {"999999999999.999 Cf", false},  // the largest a field shows
      {"1.2E+11", false},
      {"9999999.000 Ft/sec", true},  // a search's bound, not a velocity
      {"9999999", true},
      {"999999", true},
      {"Max Protected Length = 9999999 Feet", true},
      {"99999", false},
      {"9999999.5", false},
      {"19999999", false},
      {"0.9999999", false},
      {"99.9999999 %", false},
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
  EXPECT_THROW(out.Show_Value(100, 3e38, 0, "Cfh"), Calc_Fault);
  EXPECT_TRUE(out.results.empty());
  out.Show_Value(100, 9.5e11, 0, "Cfh");
  EXPECT_FALSE(out.results.empty());

  Calc_Snapshot in;
  in.Set_Text(Role::DAT, 0, "1E+39");
  in.Set_Text(Role::DAT, 1, "1.5E+38");
  EXPECT_THROW(in.Checked_Value(0), Calc_Fault);
  EXPECT_THROW(in.Single_Value(0), Calc_Fault);
  EXPECT_DOUBLE_EQ(in.Checked_Value(1), 1.5e38);

  EXPECT_EQ(Positive_Result_Text(12.5, 3), "12.500");
  for (const double impossible : {0.0, -2.0, 1e-70, 1e39})
    EXPECT_THROW(Positive_Result_Text(impossible, 3), Calc_Fault) << impossible;
}

// A result of either sign too small for its decimals shows its first digits, never 0 and never
// the calculation error; zero is written as its decimals say.
TEST_F(Result_Writer, AResultTooSmallForItsDecimalsShowsItsDigitsWhateverItsSign) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {404.211 / 1e6, 3, "0.000404"},  // 404.211 Cfh in MMcfh
      {0.3048, 0, "0.305"},            // 1 ft in m at no decimals
      {2.375e-6 * 0.9, 3, "0.00000214"},
      {0.0004, 3, "0.0004"},
      {12.5, 3, "12.500"},
      {0.5, 0, "0.5"},
      {0, 3, "0.000"},
      {-0.0004, 3, "-0.0004"},
      {-0.949 / 12 * 0.0003048, 3, "-0.0000241"},  // a contraction of 0.949 in, in kilometres
      {-0.3048, 0, "-0.305"},
      {-12.5, 3, "-12.500"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Result_Value_Text(c.value, c.decimals), c.text) << c.value;
    if (c.value > 0) {
      EXPECT_EQ(Positive_Result_Text(c.value, c.decimals), c.text) << c.value;
    }
  }
  Calc_Outcome out;
  out.Show_Value(102, 0.00026, 3, "Inches");  // a critical orifice's plate thickness at 0.5 Cfh
  EXPECT_EQ(out.Result(Role::DAT, 102)->text, "0.00026 Inches");
}

// A velocity stated beside its sonic velocity: faster than sound it is refused with the
// screen's text and focus, unless the screen shows the flow choked; at the sonic velocity, or
// below it, the outcome stands. A velocity no number is refused too.
TEST_F(Result_Writer, AGasFasterThanSoundIsNoResultUnlessChoked) {
  const Control_Ref flow{Role::DAT, 1};
  const struct {
    double velocity, sonic;
    bool choked, refused;
  } rows[] = {
      {41339.371, 1350, false, true},  // Fitting Values' 41339.371 ft/s
      {41339.371, 1350, true, false},  // choked: the screen says the velocity is limited
      {1350, 1350, false, false},
      {1350.0005, 1350, false, false},  // within a part in a million
      {-2000, 1350, false, true},       // backwards, but faster all the same
      {900, 1350, false, false},
      {NAN, 1350, false, true},
      {900, 0, false, true},  // no sonic velocity to compare with
  };
  for (const auto& row : rows) {
    Calc_Outcome out;
    out.Show_Value(100, 12.5, 3, "Ft/sec");
    out.Check_Sonic(row.velocity, row.sonic, row.choked, flow, "Unacceptable Flow Value...");
    out.status = Calc_Outcome::Status::Done;
    EXPECT_EQ(out.Refuse_Broken_Rules(), row.refused) << row.velocity;
    EXPECT_EQ(out.Done(), !row.refused) << row.velocity;
    if (!row.refused) continue;
    EXPECT_EQ(out.message, "Unacceptable Flow Value...");
    EXPECT_EQ(out.focus, flow);
    EXPECT_TRUE(out.results.empty()) << "a refusal shows none of the run's results";
  }
  // The default text; a refusal already made stays as it was.
  Calc_Outcome fast;
  fast.Check_Sonic(3000, 1000, false);
  fast.status = Calc_Outcome::Status::Done;
  EXPECT_TRUE(fast.Refuse_Broken_Rules());
  EXPECT_EQ(fast.message, Gas_Faster_Than_Sound);
  EXPECT_FALSE(fast.focus);
  Calc_Outcome refused;
  refused.Refuse("Unacceptable Pressure Value...", Control_Ref{Role::DAT, 2});
  refused.Check_Sonic(3000, 1000, false);
  EXPECT_FALSE(refused.Refuse_Broken_Rules());
  EXPECT_EQ(refused.message, "Unacceptable Pressure Value...");
}

// A pressure typed in kPa or bar, converted back from its psig value to nine digits, is the
// very Single in psi the psig value is: a search at a station's limit that tells apart a
// rounding of the conversion no longer moves with the unit.
TEST_F(Result_Writer, APressureInAnyUnitIsTheSameValueInPsi) {
  for (const double psig : {0.1259, 0.6062, 40.0, 827.371, 9191.75, -3.5}) {
    Calc_Snapshot psi;
    psi.Set_Text(Role::UNIT_LST, 2, "Psi");
    psi.Set_Text(Role::DAT, 2, std::to_string(psig));
    const float expected = psi.Psi_Value(2, 2);
    EXPECT_FLOAT_EQ(expected, static_cast<float>(psig));
    for (const char* unit : {"kPa", "Bar", "MPa", "Inches Hg"}) {
      Calc_Snapshot other;
      other.Set_Text(Role::UNIT_LST, 2, unit);
      char text[40];
      std::snprintf(text, sizeof text, "%.9g", psig / static_cast<double>(Get_Unit_Factor("PUS", unit)));
      other.Set_Text(Role::DAT, 2, text);
      EXPECT_EQ(other.Psi_Value(2, 2), expected) << psig << " psig as " << text << " " << unit;
    }
  }
}

}  // namespace
}  // namespace kx
