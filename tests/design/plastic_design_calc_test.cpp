// The plastic pipe design calculation on snapshots of its screen: the six methods' solutions,
// their checks in order, the US DOT 192.121 / 192.123 and ASME B31.8 limits with their
// warnings, and the faults no design can have.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "design/engine/plastic_design_calc.h"
#include "tests/support/hostile_inputs.h"

namespace kx {
namespace {

constexpr Control_Ref Pipe{Role::DAT_LST, pdesign::Pipe};

class Recorded : public Calc_Dialogue {
 public:
  bool Ask(const Msg_Request&) override { return true; }
  void Tell(const Msg_Request& notice) override { told.push_back(notice.text); }
  std::vector<std::string> told;
};

Calc_Snapshot Plastic(int method, int unknown, const std::string& d, const std::string& t, const std::string& s,
                      const std::string& p, const std::string& factor_3 = ".32 - Polyethylene",
                      const std::string& factor_2 = "1.0", int material = 0) {
  Calc_Snapshot in;
  in.decimals.assign(6, 3);
  in.solve_for = unknown;
  in.controls[{Role::LST, pdesign::Method}].code = method;
  for (auto [ref, text] :
       std::vector<std::pair<Control_Ref, std::string>>{{Pipe, d},
                                                        {Dat(pdesign::Wall), t},
                                                        {Dat(pdesign::Strength), s},
                                                        {Dat(pdesign::Pressure), p},
                                                        {{Role::DAT_LST, pdesign::Temperature_Factor}, factor_2},
                                                        {{Role::DAT_LST, pdesign::Design_Factor}, factor_3},
                                                        {{Role::UNIT_LST, pdesign::Pipe}, "Inches"},
                                                        {{Role::UNIT_LST, pdesign::Strength}, "Psi"},
                                                        {{Role::UNIT_LST, pdesign::Pressure}, "Psi"}})
    in.Set_Text(ref.role, ref.index, text);
  in.controls[{Role::DAT_LST, pdesign::Design_Factor}].code = material;
  return in;
}

std::string Text(const Calc_Outcome& out, Control_Ref c) {
  const Result_Text* r = out.Result(c.role, c.index);
  return r ? r->text : "<none>";
}

// 192.121: P = 2 S t / (D - t) x F. 2.375 in x 0.216 in, HDB 1600 psi, F 0.32: 102.4 psi ...
TEST(Plastic_Design, EachMethodSolvesItsRelation) {
  Recorded d;
  // ... which the US DOT limit holds to 100 psi only under regulatory code 1.
  Calc_Outcome dot = Run_Plastic_Design(Plastic(0, 5, "2.375", "0.216", "1600", ""), false, d);
  ASSERT_TRUE(dot.Done()) << dot.message;
  EXPECT_EQ(Text(dot, Dat(pdesign::Pressure)), "102.447");
  // DR 11, HDB 1600 psi, F 0.32: 102.4 psi; the ratio back from it, always three decimals.
  EXPECT_EQ(Text(Run_Plastic_Design(Plastic(1, 5, "11", "", "1600", ""), false, d), Dat(pdesign::Pressure)), "102.400");
  EXPECT_EQ(Text(Run_Plastic_Design(Plastic(1, 0, "", "", "1600", "102.4"), false, d), Pipe), "11.000");
  // PPI: HDS 800 psi, DR 11, factors 1.0: 160 psi.
  EXPECT_EQ(Text(Run_Plastic_Design(Plastic(2, 5, "11", "", "800", "", "1.0"), false, d), Dat(pdesign::Pressure)),
            "160.000");
  // API 15LE: factors by their first word, 0.90 x 1.0.
  EXPECT_EQ(
      Text(Run_Plastic_Design(
               Plastic(4, 5, "11", "", "800", "", "1.0 - Water Containing < 2% HCL", "0.90 81 <= 90F / 32C"), false, d),
           Dat(pdesign::Pressure)),
      "144.000");
  EXPECT_EQ(
      Text(Run_Plastic_Design(Plastic(3, 4, "2.375", "0.216", "", "144", "1.0", "0.90 81 <= 90F / 32C"), false, d),
           Dat(pdesign::Strength)),
      "799.630");
  // B31.8: P = 2 S t / (D - t) x 0.32.
  EXPECT_EQ(Text(Run_Plastic_Design(Plastic(5, 5, "4.5", "0.5", "600", ""), false, d), Dat(pdesign::Pressure)), "48.000");
  EXPECT_TRUE(d.told.empty());
}

TEST(Plastic_Design, CodeLimitsWarnAndHold) {
  struct Case {
    Calc_Snapshot in;
    bool dot_limits;
    Control_Ref field;
    std::string shown;
    bool warned;
  };
  const std::vector<Case> cases = {
      // 192.121 wall: a computed 0.050 in becomes 0.062 in only under regulatory code 1.
      {Plastic(0, 1, "1.315", "", "1600", "40.47"), true, Dat(pdesign::Wall), "0.062", true},
      {Plastic(0, 1, "1.315", "", "1600", "40.47"), false, Dat(pdesign::Wall), "0.050", false},
      // 192.123: polyamide 250 psi becomes 200, polyethylene 150 becomes 100, 100 stays.
      {Plastic(1, 5, "5", "", "1250", "", ".40 - Polyamide 11"), true, Dat(pdesign::Pressure), "200.000", true},
      {Plastic(1, 5, "5", "", "937.5", ""), true, Dat(pdesign::Pressure), "100.000", true},
      {Plastic(1, 5, "5", "", "625", ""), true, Dat(pdesign::Pressure), "100.000", false},
      // B31.8: thermoplastic 4.5 in 0.150 becomes 0.173; 12.75 in gives 0.062; thermosetting
      // 6.625 in 0.100; a pressure above 100 psi is held whatever the regulatory code.
      {Plastic(5, 1, "4.5", "", "1000", "22.07"), false, Dat(pdesign::Wall), "0.173", true},
      {Plastic(5, 1, "12.75", "", "1000", "1"), false, Dat(pdesign::Wall), "0.062", true},
      {Plastic(5, 1, "6.625", "", "1000", "5", "Thermosetting", "1.0", 1), false, Dat(pdesign::Wall), "0.100", true},
      {Plastic(5, 5, "4.5", "0.5", "1500", ""), false, Dat(pdesign::Pressure), "100.000", true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    Recorded d;
    const Calc_Outcome out = Run_Plastic_Design(cases[i].in, cases[i].dot_limits, d);
    ASSERT_TRUE(out.Done()) << i << " " << out.message;
    EXPECT_EQ(Text(out, cases[i].field), cases[i].shown) << i;
    EXPECT_EQ(d.told.size(), cases[i].warned ? 1u : 0u) << i;
  }
}

TEST(Plastic_Design, ChecksInOrder) {
  struct Case {
    Calc_Snapshot in;
    std::string message;
    std::optional<Control_Ref> focus = std::nullopt;
  };
  const std::vector<Case> cases = {
      {Plastic(-1, 5, "2", "0.2", "1600", ""), "Unacceptable Calculation Method - Select A Method..."},
      {Plastic(0, 5, "-1", "0.2", "1600", ""), "Unacceptable Diameter Value..."},
      {Plastic(0, 5, "0", "0.2", "1600", ""), "Unacceptable Wall Thickness Value..."},  // 2 t >= D
      {Plastic(0, 4, "2", "0.2", "", "-5"), "Unacceptable Design Pressure Value..."},
      {Plastic(0, 5, "2", "0.2", "0", ""), "Unacceptable Hydrostatic Design Basis Value..."},
      {Plastic(0, 5, "2", "", "1600", ""), "Unacceptable Wall Thickness Value..."},
      {Plastic(0, 0, "", "0.2", "1600", "80"), "Unacceptable Wall Thickness Value..."},  // empty D unknown
      // The wall of an empty diameter field: the diameter is refused, not a wall of 0 shown.
      {Plastic(0, 1, "", "", "1600", "80"), "Unacceptable Diameter Value...", Pipe},
      {Plastic(0, 1, "0", "", "1600", "80"), "Unacceptable Diameter Value...", Pipe},
      {Plastic(0, 5, "2", "0.2", "1600", "", "abc"), "Unacceptable Design Factor Value..."},
      {Plastic(3, 5, "2", "0.2", "800", "", "0"), "Unacceptable Fluid Service Factor Value..."},
      {Plastic(3, 5, "2", "0.2", "800", "", "1.0", "0"), "Unacceptable Temperature Service Factor Value..."},
      {Plastic(5, 5, "2", "0.2", "800", "", "", "", -1), "Unacceptable Material Type..."},
      // A ratio of 1 is a wall as thick as the pipe, which every relation divides by.
      {Plastic(2, 5, "1", "", "800", "", "1.0"), "Unacceptable Dimensional Ratio Value..."},
      {Plastic(1, 5, "1", "", "1600", ""), "Unacceptable Dimensional Ratio Value..."},
      {Plastic(4, 5, "1", "", "800", "", "1.0"), "Unacceptable Dimension Ratio Value..."},
      {Plastic(2, 5, "11", "", "0", "", "1.0"), "Unacceptable Yeild Strength Value..."},
      // The PPI factors multiply the strength: 0 leaves nothing to solve.
      {Plastic(2, 5, "11", "", "800", "", "0"), "Unacceptable Environmental Factor Value..."},
      {Plastic(2, 4, "11", "", "", "100", "1.0", "0"), "Unacceptable Temperature Factor Value..."},
      {Plastic(4, 5, "0", "", "800", "", "1.0"), "Unacceptable Dimension Ratio Value..."},
      {Plastic(1, 1, "11", "", "800", "100"), "No Item Selected For Calculation..."},
      // The API ratio method with the wall (hidden) still the unknown solves nothing: no
      // success without a result.
      {Plastic(4, 1, "11", "", "800", "100", "1.0"), "No Item Selected For Calculation..."},
  };
  for (const Case& c : cases) {
    Recorded d;
    const Calc_Outcome out = Run_Plastic_Design(c.in, true, d);
    EXPECT_EQ(out.status, Calc_Outcome::Status::Refused) << c.message;
    EXPECT_EQ(out.message, c.message);
    if (c.focus) {
      EXPECT_EQ(out.focus, c.focus) << c.message;
    }
  }
  // The API and B31.8 methods accept a negative pressure; only 0 is refused.
  Recorded d;
  EXPECT_TRUE(Run_Plastic_Design(Plastic(5, 4, "4.5", "0.5", "", "-10"), false, d).Done());
}

// Divisions the methods do not guard: the calculation error, no partial result.
TEST(Plastic_Design, ArithmeticFaultsAreCalculationErrors) {
  Recorded d;
  // 2 S F / P = -1 solving the wall: 2 x 640 x 0.5 / -640.
  EXPECT_THROW(Run_Plastic_Design(Plastic(3, 1, "4.5", "", "640", "-640", "1", "0.5"), false, d), Calc_Fault);
  // Overflow.
  EXPECT_THROW(Run_Plastic_Design(Plastic(2, 5, "1.0001", "", "3e38", "", "1", "1"), false, d), Calc_Fault);
}

// A factor derates a strength: one typed above what its list offers ("1 000", a thousand, never
// the 1 its first word reads as) is refused on its own field in the method's words, not left to
// a pressure no field can show.
TEST(Plastic_Design, AFactorBeyondItsListIsRefusedOnItsField) {
  struct Row {
    int method;
    std::string factor_3, factor_2, message;
    int focus;
  };
  const Row rows[] = {
      {0, "1 000", "1.0", "Unacceptable Design Factor Value...", pdesign::Design_Factor},
      {2, "1 000", "1.0", "Unacceptable Environmental Factor Value...", pdesign::Design_Factor},
      {2, "1.0", "1 000", "Unacceptable Temperature Factor Value...", pdesign::Temperature_Factor},
      {3, "1 000", "1.00 <= 80F / 27C", "Unacceptable Fluid Service Factor Value...", pdesign::Design_Factor},
      {4, "1.0", "1 000", "Unacceptable Temperature Service Factor Value...", pdesign::Temperature_Factor},
  };
  for (const Row& r : rows) {
    Recorded d;
    const bool wall = r.method == 0 || r.method == 3;
    const Calc_Outcome out = Run_Plastic_Design(
        Plastic(r.method, pdesign::Pressure, wall ? "4.5" : "11", wall ? "0.5" : "", "1600", "", r.factor_3, r.factor_2),
        false, d);
    EXPECT_EQ(out.message, r.message) << r.method;
    EXPECT_EQ(out.focus, (Control_Ref{Role::DAT_LST, r.focus})) << r.method;
  }
}

// Hostile values in each input of each method and quantity solved for: a refusal, the
// calculation error, or results that are all usable numbers, a solved size, wall, strength or
// pressure above zero.
TEST(Plastic_Design, HostileInputsNeverShowAnUnusableResult) {
  Recorded d;
  const std::vector<Control_Ref> inputs = {Pipe, Dat(pdesign::Wall), Dat(pdesign::Strength), Dat(pdesign::Pressure)};
  std::vector<test::Hostile_Case> cases;
  auto run = [&d](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Plastic_Design(s, false, d); };
  cases.push_back(
      {"pressure by the wall", Plastic(0, 5, "2.375", "0.216", "1600", ""), run, inputs, {Dat(pdesign::Pressure)}});
  cases.push_back({"wall", Plastic(0, 1, "2.375", "", "1600", "102.447"), run, inputs, {Dat(pdesign::Wall)}});
  cases.push_back({"pressure by the ratio", Plastic(1, 5, "11", "", "1600", ""), run, inputs, {Dat(pdesign::Pressure)}});
  cases.push_back({"ratio", Plastic(1, 0, "", "", "1600", "102.4"), run, inputs, {Pipe}});
  cases.push_back({"strength", Plastic(1, 4, "11", "", "", "102.4"), run, inputs, {Dat(pdesign::Strength)}});
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
