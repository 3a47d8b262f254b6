/*
 * Checks the text lines of a component list both ways: built from a code and an amount, and taken
 * apart again into code, length, diameter and table row. The summing tests then hand such lines to
 * Sum_Component_List, which looks the codes up in the shared Prop_Tables() and brings the lengths
 * to one diameter. The fixture fills those tables before each test, so the expected figures rest
 * on its three pipes and one fitting.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/comma_locale.h"
#include "table_fixtures.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"

namespace kx {
namespace {

// Refills the shared tables before each test, so that a test may change them, as the parser test
// does with pipe_loaded, without the next one seeing it.
struct Components : ::testing::Test {
  void SetUp() override {
    Install_Equip_Source();
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    auto p4 = test::Pipe_Row("P4", "Steel - Carbon", "4", 4.5f, 0.25f);  // id 4.0
    auto p2 = test::Pipe_Row("P2", "Steel - Carbon", "2", 2.375f, 0.1875f);  // id 2.0
    auto smooth = test::Pipe_Row("SMOOTH", "PE", "2", 2.375f, 0.1875f);
    // Zero roughness comes out of the sum as 0.0007, the same figure that a list of unknown codes
    // gives.
    smooth.roughness = 0;
    // Record 0 is a blank filler: rows count from 1, so pipe_count is 3 for four records and P2 is
    // found at 2.
    t.pipe = {Pipe_Record{}, p4, p2, smooth};
    t.pipe_count = 3;
    t.pipe_loaded = true;
    Fitting_Record ell;
    ell.code.Set_Padded("ELL");
    ell.equiv_dia = 4;
    ell.drs_units.Set_Padded("Inches");
    ell.equiv_length = 10;
    ell.l_units.Set_Padded("Feet");
    t.fitting = {Fitting_Record{}, ell};
    t.fitting_count = 1;
    t.fitting_loaded = true;
  }
};

TEST_F(Components, EntriesAreBuiltInTheirLineForms) {
  EXPECT_EQ(Make_Pipe_Entry(" 1/2P-S7 CTS ", 100, "ft"), "P: 1/2P-S7 CTS  L: 100 ft");
  EXPECT_EQ(Make_Pipe_Entry("A", 12.5, "ft"), "P: A  L: 12.5 ft");
  EXPECT_EQ(Make_Pipe_Entry("A", 0, "ft"), "P: A  L: 1 ft");
  EXPECT_EQ(Make_Pipe_Entry("A", 1e308, "ft"), "P: A  L: 1 ft");  // would read back as no length
  // A quantity is rounded to a whole number, 2.6 to 3, and 0 becomes 1.
  EXPECT_EQ(Make_Fitting_Entry("1/2 L-45 Thd", 2.6), "F: 1/2 L-45 Thd  Qty: 3");
  EXPECT_EQ(Make_Fitting_Entry("X", 0), "F: X  Qty: 1");
  EXPECT_EQ(Make_Marker_Entry(Relief_Branch_First), "F: Relief Branch - First  Qty: N/A");
}

// A segment entry is saved as it stands: under a desktop locale that writes a decimal comma
// its length keeps the point, so that the file reads the same under any locale; an entry an
// older file wrote with the comma still reads under it.
TEST_F(Components, ASegmentsLengthKeepsItsPointUnderACommaLocale) {
  test::Comma_Locale comma;
  ASSERT_TRUE(comma.Active());
  EXPECT_EQ(Make_Pipe_Entry("A", 12.5, "Feet"), "P: A  L: 12.5 Feet");
  EXPECT_FLOAT_EQ(Get_Component_Length("P: P2  L: 12.5 Feet"), 12.5f);
  EXPECT_FLOAT_EQ(Get_Component_Length("P: P2  L: 12,5 Feet"), 12.5f);
}

TEST_F(Components, ParsersTakeLinesApart) {
  EXPECT_EQ(Get_Component_Code("  P: P2  L: 50 Feet "), "P2");
  EXPECT_EQ(Get_Component_Code("x: what"), "");
  EXPECT_FLOAT_EQ(Get_Component_Length("P: P2  L: 24 Inches"), 2.0f);
  EXPECT_FLOAT_EQ(Get_Component_Dia("P: P4  L: 1 Feet"), 4.0f);
  EXPECT_FLOAT_EQ(Get_Component_Dia("F: ELL  Qty: 1"), 4.0f);
  // Codes match by case: ell finds no row, which gives a diameter of 0.
  EXPECT_FLOAT_EQ(Get_Component_Dia("F: ell  Qty: 1"), 0.0f);
  EXPECT_EQ(Find_Component_Pipe("F: ELL  Qty: 1"), -1);
  EXPECT_EQ(Find_Component_Pipe("P: P2  L: 1 Feet"), 2);
  // Two spaces part the code from the length; with one, the line is refused by an exception, as is
  // a length without its unit.
  EXPECT_THROW(Get_Component_Code("P: P2 L: 5 Feet"), std::invalid_argument);
  EXPECT_THROW(Get_Component_Length("P: P2  L: 5"), std::invalid_argument);
  Prop_Tables().pipe_loaded = false;
  // With no pipe table loaded the answer is 0, distinct from the -1 of a line that is not a pipe.
  EXPECT_EQ(Find_Component_Pipe("P: P2  L: 1 Feet"), 0);
}

TEST_F(Components, SumsRebaseEveryLineToTheSmallestDiameter) {
  auto empty = Sum_Component_List({}, 14);
  EXPECT_EQ(empty.roughness, 0.0f);
  EXPECT_EQ(empty.diameter, 0.0f);

  auto one = Sum_Component_List({"P: P2  L: 100 Feet"}, 14);
  EXPECT_FLOAT_EQ(one.diameter, 2.0f);
  EXPECT_FLOAT_EQ(one.main_length, 100.0f);
  EXPECT_FLOAT_EQ(one.roughness, 0.0018f);
  EXPECT_EQ(one.branch1_length, 0.0f);
  EXPECT_FLOAT_EQ(Sum_Component_List({"P: SMOOTH  L: 100 Feet"}, 14).roughness, 0.0007f);

  // Exponent 5: 100 + 50 x 2^5 = 1700 at 4 in, then x (2/4)^5.
  auto two = Sum_Component_List({"P: P4  L: 100 Feet", "P: P2  L: 50 Feet"}, 14);
  EXPECT_FLOAT_EQ(two.diameter, 2.0f);
  EXPECT_NEAR(two.main_length, 53.125f, 1e-4);
  // Volume code 97 (exponent -2): 112.5 at 4 in, 450 ft of 2 in pipe.
  EXPECT_NEAR(Sum_Component_List({"P: P4  L: 100 Feet", "P: P2  L: 50 Feet"}, 97).main_length, 450.0f, 1e-3);

  auto unknown = Sum_Component_List({"P: NONE  L: 10 Feet", "F: NONE  Qty: 1"}, 14);
  // With no code found the diameter comes out as 999999, so a caller cannot take it for a size; an
  // empty list gives 0 instead.
  EXPECT_EQ(unknown.diameter, 999999.0f);
  EXPECT_EQ(unknown.main_length, 0.0f);
  EXPECT_FLOAT_EQ(unknown.roughness, 0.0007f);

  auto fitting = Sum_Component_List({"F: ELL  Qty: 3"}, 14);
  EXPECT_FLOAT_EQ(fitting.diameter, 4.0f);
  // 3 x 10 ft of equivalent length, at the fitting's own 4 in.
  EXPECT_NEAR(fitting.main_length, 30.0f, 1e-4);
}

TEST_F(Components, NumberBeyondSingleRangeInALineCountsAsNothing) {
  // Lines come back from calculation files: 1E+300 would be an infinity in the sum.
  auto s = Sum_Component_List({"P: P2  L: 1E+300 Feet", "P: P2  L: 10 Feet", "F: ELL  Qty: 1E+300"}, 14);
  EXPECT_FLOAT_EQ(s.main_length, 10.0f);
  EXPECT_FLOAT_EQ(Get_Component_Length("P: P2  L: 1E+300 Feet"), 0.0f);
}

TEST_F(Components, MarkersOpenTheReliefBranches) {
  auto s = Sum_Component_List({Make_Marker_Entry(Relief_Branch_First), "P: P4  L: 10 Feet",
                               "P: P2  L: 10 Feet", Make_Marker_Entry(Relief_Branch_Second),
                               "P: P2  L: 20 Feet", "p: P2  L: 99 Feet"},
                              14);
  // No pipe stands before the first marker, so the main run ends like a list of unknown codes.
  EXPECT_EQ(s.diameter, 999999.0f);
  EXPECT_EQ(s.main_length, 0.0f);
  EXPECT_FLOAT_EQ(s.branch1_dia, 2.0f);
  // The 4 in length is brought to 2 in by (2/4)^5: 10 / 32 + 10 = 10.3125 ft.
  EXPECT_NEAR(s.branch1_length, 10.0f * (2.0f / 4) * (2.0f / 4) * (2.0f / 4) * (2.0f / 4) * (2.0f / 4) + 10.0f, 1e-3);
  EXPECT_FLOAT_EQ(s.branch2_dia, 2.0f);
  // The line with a small p adds nothing: 20 ft, not 119.
  EXPECT_NEAR(s.branch2_length, 20.0f, 1e-3);
}

}  // namespace
}  // namespace kx
