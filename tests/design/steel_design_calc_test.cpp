// The steel pipe design calculation on snapshots of its screen: the 49 CFR 192.105 worked
// case, the factors of the selected entries, the checks in order and the faults no design
// can have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/engine/pipe_design.h"
#include "design/engine/steel_design_calc.h"
#include "design_snapshots.h"

namespace kx {
namespace {

// 49 CFR 192.105: P = 2 S t / D x F x E x T = 2 x 35000 x 0.25 / 12.75 x 0.50 = 686.27 psi;
// each other unknown solves back to its input.
TEST(Steel_Design, Cfr192105WorkedCaseSolvesEachUnknown) {
  using namespace design_test;
  const Calc_Outcome p = Run_Steel_Design(Steel(3));
  ASSERT_TRUE(p.Done());
  EXPECT_EQ(Text(p, Dat(sdesign::Pressure)), "686.275");
  EXPECT_EQ(Text(p, Dat(sdesign::Overall_Factor)), "0.500");
  EXPECT_EQ(Text(Run_Steel_Design(Steel(0)), Pipe), "12.750");
  EXPECT_EQ(Text(Run_Steel_Design(Steel(1)), Dat(sdesign::Wall)), "0.250");
  EXPECT_EQ(Text(Run_Steel_Design(Steel(2)), Dat(sdesign::SMYS)), "35000.000");
}

// The overall factor is the product of the selected entries' factors, whatever decimals the
// factor fields show: 0 decimals would show F 0.72 as "1" and overstate P by 39 %.
TEST(Steel_Design, FactorsComeFromTheSelectedEntriesNotTheFieldTexts) {
  using namespace design_test;
  Calc_Snapshot s = Steel(3, Steel_Code_DOT, 1);
  s.Set_Text(Role::DAT, sdesign::Design_Factor, "1");
  s.Set_Text(Role::DAT, sdesign::Joint_Factor, "1");
  s.Set_Text(Role::DAT, sdesign::Temperature_Factor, "1");
  s.controls[{Role::LST, sdesign::Operating_Temperature}].code = 967;
  const Calc_Outcome out = Run_Steel_Design(s);
  ASSERT_TRUE(out.Done());
  EXPECT_EQ(Text(out, Dat(sdesign::Overall_Factor)), "0.696");  // 0.72 x 1.00 x 0.967
  EXPECT_EQ(Text(out, Dat(sdesign::Pressure)), "955.624");
}

// The factor tables against 192.111, 192.113, 192.115 and B31.8 Tables 841.114B and 841.116A.
TEST(Steel_Design, FactorTablesAndLookups) {
  using namespace design_test;
  const float dot[] = {0.72f, 0.60f, 0.50f, 0.40f};
  for (int c = 1; c <= 4; ++c) EXPECT_FLOAT_EQ(Steel_Design_Factor(Steel_Code_DOT, c, 0), dot[c - 1]);
  const float b318[] = {0.80f, 0.72f, 0.60f, 0.50f, 0.40f};
  for (int c = 1; c <= 5; ++c) EXPECT_FLOAT_EQ(Steel_Design_Factor(Steel_Code_B318, c, 1), b318[c - 1]);
  EXPECT_FLOAT_EQ(Steel_Design_Factor(Steel_Code_DOT, 2, 2), 0.50f);    // Class 2, uncased railroad
  EXPECT_FLOAT_EQ(Steel_Design_Factor(Steel_Code_B318, 1, 6), 0.72f);   // Class 1 Div 1, cased unimproved
  EXPECT_FLOAT_EQ(Steel_Design_Factor(Steel_Code_B318, 1, 14), 0.50f);  // compressor station piping
  const float t[] = {1.000f, 0.967f, 0.933f, 0.900f, 0.867f};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(DOT_Steel_Lists().temperatures[i].second / 1000.0f, t[i]);
    EXPECT_FLOAT_EQ(B318_Steel_Lists().temperatures[i].second / 1000.0f, t[i]);
  }
  Calc_Snapshot furnace = Steel(3);
  furnace.controls[{Role::LST, sdesign::Joint}].code = 60;  // furnace butt welded, E 0.60
  EXPECT_EQ(Text(Run_Steel_Design(furnace), Dat(sdesign::Overall_Factor)), "0.300");
}

TEST(Steel_Design, ChecksInOrderAndFaults) {
  using namespace design_test;
  struct Case {
    int unknown;
    Control_Ref field;
    std::string text, message;
  };
  const std::vector<Case> cases = {
      {3, Pipe, "", "Unacceptable Diameter Value..."},
      {0, Dat(sdesign::Pressure), "0", "Unacceptable Pressure Value..."},
      {3, Dat(sdesign::SMYS), "-1", "Unacceptable SMYS Value..."},
      {3, Dat(sdesign::Wall), "abc", "Unacceptable Wall Thickness Value..."},
      {3, Dat(sdesign::Wall), "6.375", "Unacceptable Wall Thickness Value..."},  // half the diameter: no bore
      {2, Dat(sdesign::Wall), "7", "Unacceptable Wall Thickness Value..."},
      {4, Dat(sdesign::Wall), "0.25", "No Item Selected For Calculation..."},
  };
  for (const Case& c : cases) {
    Calc_Snapshot s = Steel(c.unknown);
    s.Set_Text(c.field.role, c.field.index, c.text);
    const Calc_Outcome out = Run_Steel_Design(s);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << c.message;
    EXPECT_EQ(out.message, c.message);
  }
  Calc_Snapshot nearly_solid = Steel(3);
  nearly_solid.Set_Text(Role::DAT, sdesign::Wall, "6.37");
  EXPECT_TRUE(Run_Steel_Design(nearly_solid).Done());
  // The unknown's own field is not checked: an empty diameter is solved.
  Calc_Snapshot empty = Steel(0);
  empty.Set_Text(Role::DAT_LST, sdesign::Pipe, "");
  EXPECT_TRUE(Run_Steel_Design(empty).Done());
  // No design code yet, or a list left empty: no design, the calculation error (never a
  // design pressure of 0 or an infinite wall).
  EXPECT_THROW(Run_Steel_Design(Steel(3, -1)), Calc_Fault);
  Calc_Snapshot no_joint = Steel(1);
  no_joint.controls[{Role::LST, sdesign::Joint}].code = -1;
  EXPECT_THROW(Run_Steel_Design(no_joint), Calc_Fault);
  Calc_Snapshot huge = Steel(2);
  huge.Set_Text(Role::DAT, sdesign::Pressure, "3e38");
  EXPECT_THROW(Run_Steel_Design(huge), Calc_Fault);
  // A wall of half the diameter or more leaves no bore: refused when entered.
  Calc_Snapshot thick = Steel(3);
  thick.Set_Text(Role::DAT, sdesign::SMYS, "3e38");
  thick.Set_Text(Role::DAT, sdesign::Wall, "3e38");
  EXPECT_EQ(Run_Steel_Design(thick).message, "Unacceptable Wall Thickness Value...");
}

}  // namespace
}  // namespace kx
