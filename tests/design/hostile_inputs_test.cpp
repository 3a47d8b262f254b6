// The design screens' calculations with hostile inputs (beyond the Single range, huge, tiny,
// zero, negative) in each field in turn: each refuses, ends in the calculation error, or shows
// usable numbers, and no impossible size: a solved span, diameter, wall, strength or pressure
// is above zero as shown, and a wall leaves a bore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/engine/beams.h"
#include "design/engine/steel_design_calc.h"
#include "design/engine/stress_calc.h"
#include "design_snapshots.h"
#include "support/hostile_inputs.h"

namespace kx {
namespace {

Calc_Snapshot With(Calc_Snapshot s, const design_test::Cells& cells) {
  for (const auto& [ref, text] : cells) s.Set_Text(ref.role, ref.index, text);
  return s;
}

TEST(Design_Hostile_Inputs, EveryResultIsUsable) {
  using namespace design_test;
  const auto outcome = [](auto run) { return [run](const Calc_Snapshot& s) -> Calc_Outcome { return run(s); }; };
  const std::vector<Control_Ref> bending_inputs = {Pipe, Dat(1), Dat(2), Dat(3), Dat(4), Dat(5), Dat(8), Dat(10), Dat(12)};
  const Calc_Snapshot span = With(Bending(2, 11), {{Dat(10), "20000"}});
  std::vector<test::Hostile_Case> cases = {
      {"buoyancy", Buoyancy("12.75", "0.375", "1.00"), outcome(Run_Buoyancy),
       {Pipe, Dat(1), Dat(2), {Role::DAT_LST, buoy::Specific_Gravity}}, {}},
      {"bending stress", Bending(10, 11), outcome(Run_Bending), bending_inputs, {}},
      {"bending span", span, outcome(Run_Bending), bending_inputs, {Dat(2)}},
      {"bending span, point load", With(span, {{Dat(4), "100"}, {Dat(5), "5"}}), outcome(Run_Bending), bending_inputs,
       {Dat(2)}},
      {"bending uniform load", With(Bending(3, 11), {{Dat(10), "20000"}}), outcome(Run_Bending), bending_inputs, {}},
      {"bending point load", With(Bending(4, 11), {{Dat(10), "20000"}, {Dat(5), "10"}}), outcome(Run_Bending),
       bending_inputs, {}},
      {"thermal", Thermal({{Dat(0), "150"}, {Dat(2), ".0000062"}, {Dat(3), "70"}, {Dat(4), "-15"}, {Dat(5), "35000"},
                           {Dat(7), "30000"}, {U(0), "Feet"}, {U(1), "Inches"}, {U(2), "In/in-F"}, {U(3), "Fahrenheit"},
                           {U(5), "Psi"}, {U(7), "Ksi"}}),
       outcome(Run_Thermal), {Dat(0), Dat(2), Dat(3), Dat(4), Dat(5), Dat(7)}, {}},
      {"total stress", Total(0), outcome(Run_Total_Stress), {Dat(0), Dat(1), Dat(2), Dat(3), Dat(4), Dat(9), Dat(10)}, {}},
  };
  const Control_Ref barlow_fields[] = {Pipe, Dat(1), Dat(2), Dat(3)};
  for (int unknown = 0; unknown < 4; ++unknown) {
    cases.push_back({"hoop stress solving " + std::to_string(unknown), With(Hoop(unknown, 5), {{Dat(3), "40000"}}),
                     outcome(Run_Hoop_Stress), {Pipe, Dat(1), Dat(2), Dat(3), Dat(4)}, {barlow_fields[unknown]}});
    cases.push_back({"steel pipe design solving " + std::to_string(unknown), Steel(unknown), outcome(Run_Steel_Design),
                     {Pipe, Dat(1), Dat(2), Dat(3)}, {barlow_fields[unknown]}});
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

// The cases the screens showed as answers: a negative weight in air and "(floats)" for a wall
// of more than half the diameter, a span of "0.000" for a stress next to nothing, a design
// pressure of "0.000" for a huge diameter or a wall next to nothing.
TEST(Design_Hostile_Inputs, ImpossibleSizesAreRefused) {
  using namespace design_test;
  const Calc_Outcome thick = Run_Buoyancy(Buoyancy("2", "5", "1"));
  EXPECT_EQ(thick.message, "Unacceptable Wall Thickness Value...");
  EXPECT_EQ(thick.focus, Dat(1));
  // A span for a stress next to nothing, a design pressure for a huge diameter or a wall next to
  // nothing: too small for the decimals, they show their first digits, never 0.000.
  const auto shows_digits = [](const Calc_Outcome& run, Control_Ref solved) {
    const Result_Text* r = run.Result(solved.role, solved.index);
    return r && Text_To_Value(r->text) > 0 && r->text.find_first_of("123456789") != std::string::npos;
  };
  EXPECT_TRUE(shows_digits(Run_Bending(With(Bending(2, 11), {{Dat(10), "1e-30"}})), Dat(2)));
  EXPECT_TRUE(shows_digits(Run_Steel_Design(With(Steel(3), {{Pipe, "1e30"}})), Dat(3)));
  EXPECT_TRUE(shows_digits(Run_Steel_Design(With(Steel(3), {{Dat(1), "1e-30"}})), Dat(3)));
  // A span beyond the longest a search tries is refused, and one solved beyond it fails.
  const Bending_Run far = Run_Bending(With(Bending(10, 11), {{Dat(2), "1e8"}}));
  EXPECT_EQ(far.message, "Unacceptable Length Value...");
  EXPECT_EQ(far.focus, Dat(2));
  // A stress of 3e38 psi shows beside the span's "Error": no field shows such a number, so the
  // run is the calculation error.
  EXPECT_THROW(Run_Bending(With(Bending(2, 11), {{Dat(10), "3e38"}})), Calc_Fault);
}

// A stress of 3e38 psi on a span with a point load sends the span search towards its limit;
// it gives up at its trial count, long before a second has passed (the benchmark measures it).
TEST(Design_Hostile_Inputs, AHugeStressEndsTheSpanSearchInItsTrials) {
  using namespace design_test;
  for (const auto& [a, b] : {std::pair{2, 2}, std::pair{0, 0}, std::pair{2, 0}, std::pair{0, 1}}) {
    Calc_Snapshot s = With(Bending(2, 11), {{Dat(10), "3e38"}, {Dat(4), "100"}, {Dat(5), "5"}});
    s.controls[{Role::LST, bend::End_A}].code = a;
    s.controls[{Role::LST, bend::End_B}].code = b;
    try {
      const Bending_Run out = Run_Bending(s);
      ASSERT_TRUE(out.Done()) << a << b;
      EXPECT_TRUE(out.failed) << a << b;
      EXPECT_EQ(Text(out, Dat(2)), "Error") << a << b;
    } catch (const Calc_Fault&) {
      // the cantilever's closed form overflows: the calculation error
    }
  }
}

}  // namespace
}  // namespace kx
