// Gas lost by permeation through plastic pipe walls, on snapshots of the Pipe Permeation
// screen: the Plastic Pipe Institute handbook's relation Q = K x S x P over 1000 ft of 2 in
// SDR 11 polyethylene, the checks in their order and the units of both results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/engine/permeation_calc.h"
#include "tables/engine/component_list.h"
#include "tables/engine/prop_tables.h"
#include "tests/support/hostile_inputs.h"

namespace kx {
namespace {

class Permeation : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    Fitting_Record f;
    f.code.Set_Padded("2 ELL");
    f.equiv_length = 5.2f;
    f.l_units.Set_Padded("Feet");
    f.equiv_dia = 2.067f;
    f.drs_units.Set_Padded("Inches");
    f.display = 1;
    t.fitting = {Fitting_Record{}, f};
    t.pipe.resize(1);
    Pipe_Record p;
    p.code.Set_Plain("2 PE SDR11");
    p.od = 2.375f;
    p.wall = 0.216f;
    p.id = p.od - 2 * p.wall;
    p.efficiency = 100;
    p.display = 1;
    t.pipe.push_back(p);
    t.pipe_count = 1;
    t.pipe_loaded = true;
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  static Calc_Snapshot Case(std::vector<std::string> entries) {
    Calc_Snapshot s;
    s.decimals.assign(102, 3);
    s.decimals[100] = 5;
    s.decimals[101] = 0;
    for (auto [index, text] : std::vector<std::pair<int, std::string>>{
             {0, "Psi"}, {1, "Ft3-mil/ft2-day-atm"}, {100, "Cf"}, {101, "Inches sq"}, {102, "Day"}, {103, "Inches"}})
      s.Set_Text(Role::UNIT_LST, index, text);
    s.Set_Text(Role::DAT, perm::Pressure, "60");
    s.Set_Text(Role::DAT, perm::Permeability, "0.021");
    s.controls[{Role::COMP, perm::Segments}].lines = std::move(entries);
    return s;
  }
  static std::string Text(const Calc_Outcome& out, int dat) {
    const Result_Text* r = out.Result(Role::DAT, dat);
    return r ? r->text : "<none>";
  }
  const std::string segment = Make_Pipe_Entry("2 PE SDR11", 1000, "Feet");
};

TEST_F(Permeation, WorkedCaseOfThousandFeetOfTwoInchPolyethylene) {
  using namespace perm;
  EXPECT_NEAR(Permeation_Area_Sum({segment}), 2.87858, 1e-5);
  const Calc_Outcome day = Run_Pipe_Perm(Case({segment}));
  ASSERT_TRUE(day.Done()) << day.message;
  EXPECT_EQ(Text(day, 100), "0.24674");
  EXPECT_EQ(Text(day, 101), "414516");

  Calc_Snapshot hourly = Case({segment});
  hourly.Set_Text(Role::UNIT_LST, Volume_Time_Units, "Hour");
  const Calc_Outcome hour = Run_Pipe_Perm(hourly);
  ASSERT_TRUE(hour.Done());
  EXPECT_NEAR(std::stod(Text(hour, 100)), 0.24674 / 24, 1e-5);

  // A fitting and a segment of no table code add nothing.
  EXPECT_NEAR(Permeation_Area_Sum({segment, Make_Fitting_Entry("2 ELL", 2), Make_Pipe_Entry("9 XX", 50, "Feet")}),
              2.87858, 1e-5);
  // Metres count as metres.
  EXPECT_NEAR(Permeation_Area_Sum({Make_Pipe_Entry("2 PE SDR11", 304.8, "m")}), 2.87858, 3e-4);
}

TEST_F(Permeation, ChecksInTheirOrder) {
  using namespace perm;
  struct Row {
    const char* what;
    Calc_Snapshot in;
    const char* message;
    Control_Ref focus;
  };
  auto with = [](Calc_Snapshot s, int dat, const char* text) {
    s.Set_Text(Role::DAT, dat, text);
    return s;
  };
  const Control_Ref list{Role::COMP, Segments};
  const std::vector<Row> rows = {
      {"negative pressure before an empty list",
       with(Case({}), 0, "-1"),
       "Unacceptable Pressure Value...",
       {Role::DAT, Pressure}},
      {"negative permeability",
       with(Case({segment}), 1, "-0.1"),
       "Unacceptable Permeability Value...",
       {Role::DAT, Permeability}},
      {"an empty list", Case({}), "Unacceptable Segment Area Value...", list},
      {"only unknown segments", Case({Make_Pipe_Entry("9 XX", 50, "Feet")}), "Unacceptable Segment Area Value...",
       list},
      {"an unknown segment beside a known one", Case({segment, Make_Pipe_Entry("9 XX", 50, "Feet")}),
       "Unacceptable Pipe Component...", list},
      {"an unknown fitting", Case({segment, Make_Fitting_Entry("3 TEE", 1)}), "Unacceptable Pipe Component...", list},
  };
  for (const Row& r : rows) {
    const Calc_Outcome out = Run_Pipe_Perm(r.in);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << r.what;
    EXPECT_EQ(out.message, r.message) << r.what;
    EXPECT_EQ(out.focus, r.focus) << r.what;
  }
  // A pressure of 0 loses nothing and still gives the area ratio.
  const Calc_Outcome zero = Run_Pipe_Perm(with(Case({segment}), 0, "0"));
  ASSERT_TRUE(zero.Done());
  EXPECT_EQ(Text(zero, 100), "0.00000");
  EXPECT_EQ(Text(zero, 101), "414516");
}

TEST_F(Permeation, AZeroWallInTheTableIsACalculationFault) {
  Prop_Tables().pipe[1].wall = 0;
  EXPECT_THROW(Run_Pipe_Perm(Case({segment})), Calc_Fault);
}

// Hostile values in each input: a refusal, the calculation error, or results that are all
// usable numbers.
TEST_F(Permeation, HostileInputsNeverShowAnUnusableResult) {
  using namespace perm;
  test::Expect_Usable_Results(
      {"permeation", Case({segment}), Run_Pipe_Perm, {{Role::DAT, Pressure}, {Role::DAT, Permeability}}, {}});
}

}  // namespace
}  // namespace kx
