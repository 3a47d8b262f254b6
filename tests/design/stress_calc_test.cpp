// The pipe stress calculations on snapshots of their screens: hoop stress, bending stress
// of a span, thermal expansion, total stress after ASME B31.8 section 833 and buoyancy, with
// their worked cases, checks in order and colours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "design/engine/stress_calc.h"
#include "design_snapshots.h"
#include "support/comma_locale.h"

namespace kx {
namespace {

TEST(Hoop_Stress, WorkedCaseOnTheOutsideDiameter) {
  using namespace design_test;
  const Calc_Outcome out = Run_Hoop_Stress(Hoop(3, 5));
  ASSERT_TRUE(out.Done());
  EXPECT_EQ(Text(out, Dat(hoop::Hoop_Stress)), "40000.000");
  EXPECT_EQ(Text(out, Dat(hoop::Percent_SMYS)), "76.923");
  EXPECT_EQ(Color(out, Dat(hoop::Percent_SMYS)), Result_Color::Red);
  EXPECT_EQ(Text(out, Dat(hoop::Long_Restrained)), "12000.000");
  EXPECT_EQ(Text(out, Dat(hoop::Long_Unrestrained)), "20000.000");
  EXPECT_EQ(Text(out, Dat(hoop::Radial)), "1000.000");

  Calc_Snapshot smys = Hoop(3, 4, "80");
  const Calc_Outcome s = Run_Hoop_Stress(smys);
  EXPECT_EQ(Text(s, Dat(hoop::SMYS)), "50000.000");
}

TEST(Hoop_Stress, PercentLimitIsNotInclusive) {
  using namespace design_test;
  // S = 72 % and 72.001 % of SMYS 50000 psi.
  for (auto [pressure, red] : {std::pair{"900", false}, std::pair{"900.0125", true}}) {
    Calc_Snapshot s = Hoop(3, 5);
    s.Set_Text(Role::DAT, hoop::Pressure, pressure);
    s.Set_Text(Role::DAT, hoop::SMYS, "50000");
    const Calc_Outcome out = Run_Hoop_Stress(s);
    EXPECT_EQ(Color(out, Dat(hoop::Percent_SMYS)), red ? Result_Color::Red : Result_Color::Normal)
        << pressure << " " << Text(out, Dat(hoop::Percent_SMYS));
  }
}

TEST(Hoop_Stress, ChecksInOrder) {
  using namespace design_test;
  struct Row {
    Control_Ref field;
    std::string text;
    int barlow, strength;
    std::string message;
  } rows[] = {
      {{Role::DAT_LST, hoop::Pipe}, "0", 3, 5, "Unacceptable Outside Diameter Value..."},
      {Dat(hoop::Wall), "", 3, 5, "Unacceptable Wall Thickness Value..."},
      {Dat(hoop::Hoop_Stress), "0", 2, 5, "Unacceptable Hoop Stress Value..."},
      {Dat(hoop::Pressure), "-1", 3, 5, "Unacceptable Gauge Pressure Value..."},
      {Dat(hoop::SMYS), "", 3, 5, "Unacceptable SMYS Value..."},
      {Dat(hoop::Percent_SMYS), "", 3, 4, "Unacceptable Percent SMYS Value..."},
  };
  for (const Row& row : rows) {
    Calc_Snapshot s = Hoop(row.barlow, row.strength, "50");
    s.Set_Text(Role::DAT, hoop::Hoop_Stress, "30000");
    s.Set_Text(row.field.role, row.field.index, row.text);
    const Calc_Outcome out = Run_Hoop_Stress(s);
    EXPECT_EQ(out.message, row.message);
    EXPECT_EQ(out.focus, row.field);
  }
  Calc_Snapshot none = Hoop(3, 5);
  none.controls[{Role::LST, hoop::Method}].code = -1;
  EXPECT_EQ(Run_Hoop_Stress(none).message, "No Calculation Method Selected...");
}

// A wall of half the outside diameter or more leaves no bore: refused whether it is entered
// (a 15 in wall on a 20 in pipe) or solved for (a hoop stress below the pressure), while a wall
// just under half still calculates.
TEST(Hoop_Stress, AWallOfHalfTheDiameterOrMoreIsRefused) {
  using namespace design_test;
  struct Row {
    int barlow;
    std::string wall, stress, pressure;
    bool refused;
  } rows[] = {
      {3, "15", "", "1000", true},     {3, "10", "", "1000", true},    {3, "9.99", "", "1000", false},
      {1, "", "900", "1000", true},    {1, "", "1000", "1000", true},  {1, "", "40000", "1000", false},
      {0, "0.25", "900", "1000", true}, {0, "0.25", "40000", "1000", false},
  };
  for (const Row& row : rows) {
    Calc_Snapshot s = Hoop(row.barlow, 5);
    s.Set_Text(Role::DAT, hoop::Wall, row.wall);
    s.Set_Text(Role::DAT, hoop::Hoop_Stress, row.stress);
    s.Set_Text(Role::DAT, hoop::Pressure, row.pressure);
    const Calc_Outcome out = Run_Hoop_Stress(s);
    EXPECT_EQ(out.message, row.refused ? "Unacceptable Wall Thickness Value..." : "") << row.barlow << " " << row.wall;
    if (row.refused) {
      EXPECT_EQ(out.focus, Dat(hoop::Wall));
    }
  }
}

TEST(Hoop_Stress, EachBarlowUnknownRecoversItsInput) {
  using namespace design_test;
  Calc_Snapshot s = Hoop(0, 5);
  s.Set_Text(Role::DAT, hoop::Hoop_Stress, "40000");
  EXPECT_EQ(Text(Run_Hoop_Stress(s), {Role::DAT_LST, hoop::Pipe}), "20.000");
  s = Hoop(1, 5);
  s.Set_Text(Role::DAT, hoop::Hoop_Stress, "40000");
  EXPECT_EQ(Text(Run_Hoop_Stress(s), Dat(hoop::Wall)), "0.250");
  s = Hoop(2, 5);
  s.Set_Text(Role::DAT, hoop::Hoop_Stress, "40000");
  EXPECT_EQ(Text(Run_Hoop_Stress(s), Dat(hoop::Pressure)), "1000.000");
}

TEST(Bending, PipeWeightOfASimpleSpan) {
  using namespace design_test;
  const Bending_Run out = Run_Bending(Bending(10, 11));
  ASSERT_TRUE(out.Done());
  EXPECT_FALSE(out.failed);
  EXPECT_EQ(Text(out, Dat(bend::Weight_Of_Pipe)), "379.842 Lbf - 18.992 Lbf/ft");
  // Both ends pinned: M = w L^2 / 8 in ft-lbf and the reactions w L / 2.
  EXPECT_NEAR(Text_To_Value(Text(out, Dat(bend::Max_Moment))), 18.992 * 20 * 20 / 8, 0.01);
  EXPECT_NE(Text(out, Dat(bend::Max_Moment)).find(" Ft-Lbf"), std::string::npos);
  EXPECT_EQ(Text(out, Dat(bend::Reaction_A)), "189.921");
  EXPECT_NEAR(Pipe_Weight_Per_Foot(Bending(10, 11)), 18.992, 0.001);
}

TEST(Bending, EndPairs) {
  using namespace design_test;
  struct Row {
    int a, b;
    bool accepted;
  } rows[] = {{0, 0, true}, {0, 1, true}, {0, 2, true}, {1, 0, true}, {2, 0, true}, {2, 2, true},
              {1, 1, false}, {1, 2, false}, {2, 1, false}};
  for (const Row& row : rows) {
    Calc_Snapshot s = Bending(10, 11);
    s.controls[{Role::LST, bend::End_A}].code = row.a;
    s.controls[{Role::LST, bend::End_B}].code = row.b;
    const Bending_Run out = Run_Bending(s);
    EXPECT_EQ(out.Done(), row.accepted) << row.a << row.b;
    if (!row.accepted) {
      EXPECT_EQ(out.message, "Unacceptable End Conditions. One End Must Be Fixed Or Both Ends Must Be Supported...");
    }
  }
}

TEST(Bending, AFailedSolveShowsErrorForEveryUnknown) {
  using namespace design_test;
  // A point load far above the allowable moment: the uniform load cannot be solved.
  Calc_Snapshot s = Bending(3, 11);
  s.Set_Text(Role::DAT, bend::Point_Load, "50000");
  s.Set_Text(Role::DAT, bend::Load_Location, "10");
  s.Set_Text(Role::DAT, bend::Bending_Stress, "20000");
  const Bending_Run w = Run_Bending(s);
  EXPECT_TRUE(w.failed);
  EXPECT_EQ(Text(w, Dat(bend::Uniform_Load)), "Error");
  Calc_Snapshot p = Bending(4, 11);
  p.Set_Text(Role::DAT, bend::Uniform_Load, "100000");
  p.Set_Text(Role::DAT, bend::Load_Location, "10");
  p.Set_Text(Role::DAT, bend::Bending_Stress, "20000");
  const Bending_Run pl = Run_Bending(p);
  EXPECT_TRUE(pl.failed);
  EXPECT_EQ(Text(pl, Dat(bend::Point_Load)), "Error");
}

// The sample's 6.625 in pipe with walls around half its diameter, for every unknown of the span
// group: a wall just below half computes, half or more leaves no bore (a wall of 2800 in gave
// negative reactions, moments and a negative pipe weight as a result) and a negative wall no
// metal (nor one of 0); both are refused on the wall before anything is solved.
TEST(Bending, AWallOfHalfTheDiameterOrMoreIsRefused) {
  using namespace design_test;
  struct Row {
    std::string od, wall;
    bool refused;
  } rows[] = {
      {"6.625", "3.31", false}, {"6.625", "3.3125", true}, {"6.625", "3.5", true},
      {"6.625", "2800", true},  {"6.625", "-0.28", true},  {"0.56", "0.28", true},
      {"6.625", "0", true},
  };
  for (int unknown : {2, 3, 4, 10}) {
    for (const Row& row : rows) {
      Calc_Snapshot s = Bending(unknown, 11);
      s.Set_Text(Role::DAT_LST, bend::Pipe, row.od);
      s.Set_Text(Role::DAT, bend::Wall, row.wall);
      if (unknown != 10) s.Set_Text(Role::DAT, bend::Bending_Stress, "20000");
      if (unknown == 4) s.Set_Text(Role::DAT, bend::Load_Location, "10");
      const Bending_Run out = Run_Bending(s);
      const std::string where = std::to_string(unknown) + " " + row.od + " x " + row.wall;
      if (row.refused) {
        EXPECT_EQ(out.message, "Unacceptable Wall Thickness Value...") << where;
        EXPECT_EQ(out.focus, Dat(bend::Wall)) << where;
        EXPECT_TRUE(out.results.empty()) << where;
        continue;
      }
      ASSERT_TRUE(out.Done()) << where << ": " << out.message;
      EXPECT_FALSE(out.failed) << where;
      // A nearly solid bar still weighs its metal: 3.1416 / 4 x (6.625^2 - 0.005^2) in2 at
      // 490 lbf/cf is 117.30 lbf/ft, and every reaction and moment is of the right sign.
      EXPECT_NEAR(
          Text_To_Value(Text(out, Dat(bend::Weight_Of_Pipe)).substr(Text(out, Dat(bend::Weight_Of_Pipe)).find(" - ") + 3)),
          117.30, 0.01)
          << where;
      for (int r : {100, 102, 105}) EXPECT_GT(Text_To_Value(Text(out, Dat(r))), 0) << where << " " << r;
    }
  }
}

// What no span is: one solved shorter than the point load's location, and one that would sag as
// far as it is long (the span formulas are those of small deflections), refused on the input
// that makes it so: the length where it is given, the bending stress that sets a solved span.
TEST(Bending, NoSpanSagsAsFarAsItIsLongOrEndsBeforeItsLoad) {
  using namespace design_test;
  Calc_Snapshot beyond = Bending(2, 11);
  beyond.Set_Text(Role::DAT, bend::Bending_Stress, "20000");
  beyond.Set_Text(Role::DAT, bend::Load_Location, "1000000");
  EXPECT_EQ(Run_Bending(beyond).message, "Unacceptable Location Value...");
  EXPECT_EQ(Run_Bending(beyond).focus, Dat(bend::Load_Location));
  Calc_Snapshot long_span = Bending(10, 11);
  long_span.Set_Text(Role::DAT, bend::Span, "20000000");
  const Bending_Run sag = Run_Bending(long_span);
  EXPECT_EQ(sag.message, "Unacceptable Length Value...") << Text(sag, Dat(bend::Deflection));
  EXPECT_EQ(sag.focus, Dat(bend::Span));
  Calc_Snapshot stress = Bending(2, 11);
  stress.Set_Text(Role::DAT, bend::Bending_Stress, "2e12");
  const Bending_Run solved = Run_Bending(stress);
  EXPECT_EQ(solved.message, "Unacceptable Bending Stress Value...")
      << Text(solved, Dat(bend::Span)) << " " << Text(solved, Dat(bend::Deflection));
  EXPECT_EQ(solved.focus, Dat(bend::Bending_Stress));
  // Nor is there a span, load or uniform load that reaches a bending stress of 0 or below.
  for (int unknown : {2, 3, 4}) {
    Calc_Snapshot none = Bending(unknown, 11);
    none.Set_Text(Role::DAT, bend::Bending_Stress, "0");
    EXPECT_EQ(Run_Bending(none).message, "Unacceptable Bending Stress Value...") << unknown;
  }
}

// A pipe material denser than any material (490000 lb/ft3 for steel's 490) is refused on its
// density, in each screen's words, not left to a pipe too heavy for a result to show.
TEST(Bending, ADensityNoMaterialHasIsRefusedOnItsField) {
  using namespace design_test;
  for (const char* density : {"490000", "1500"}) {
    Calc_Snapshot s = Bending(10, 11);
    s.Set_Text(Role::DAT, bend::Density, density);
    const Bending_Run out = Run_Bending(s);
    EXPECT_EQ(out.message, "Unacceptable Material Density Value...") << density;
    EXPECT_EQ(out.focus, Dat(bend::Density)) << density;
    Calc_Snapshot b = Buoyancy("6.625", "0.28", "1");
    b.Set_Text(Role::DAT, buoy::Density, density);
    EXPECT_EQ(Run_Buoyancy(b).message, "Unacceptable Pipe Material Density Value...") << density;
  }
  // Lead, the densest of pipe materials, is one.
  Calc_Snapshot lead = Bending(10, 11);
  lead.Set_Text(Role::DAT, bend::Density, "708");
  EXPECT_TRUE(Run_Bending(lead).Done());
}

TEST(Bending, DeflectionInMilsUsesTheDiameterUnits) {
  using namespace design_test;
  Calc_Snapshot s = Bending(10, 11);
  const double inches = Text_To_Value(Text(Run_Bending(s), Dat(bend::Deflection)));
  s.Set_Text(Role::UNIT_LST, bend::Deflection, "mil");
  EXPECT_NEAR(Text_To_Value(Text(Run_Bending(s), Dat(bend::Deflection))), inches * 1000, 1);
}

TEST(Bending, AnUnknownLoadUnitIsACalculationFault) {
  using namespace design_test;
  EXPECT_THROW(Run_Bending(Bending(10, 11, "Furlongs")), Calc_Fault);
}

TEST(Thermal, ShippedSamples) {
  using namespace design_test;
  const Calc_Outcome us = Run_Thermal(Thermal({{Dat(thermal_exp::Length), "150"},
                                               {Dat(thermal_exp::Coefficient), ".0000062"},
                                               {Dat(thermal_exp::Install_Temperature), "70"},
                                               {Dat(thermal_exp::Check_Temperature), "-15"},
                                               {Dat(thermal_exp::SMYS), "35000"},
                                               {Dat(thermal_exp::Modulus), "30000"},
                                               {U(thermal_exp::Length), "Feet"},
                                               {U(thermal_exp::Change), "Inches"},
                                               {U(thermal_exp::Coefficient), "In/in-F"},
                                               {U(thermal_exp::Install_Temperature), "Fahrenheit"},
                                               {U(thermal_exp::SMYS), "Psi"},
                                               {U(thermal_exp::Modulus), "Ksi"}}));
  ASSERT_TRUE(us.Done());
  EXPECT_EQ(Text(us, Dat(thermal_exp::Change)), "-0.95");
  EXPECT_EQ(Text(us, Dat(thermal_exp::Restrained_Stress)), "15810 Psi");
  EXPECT_EQ(Text(us, Dat(thermal_exp::Percent_SMYS)), "45.17");
  EXPECT_EQ(Color(us, Dat(thermal_exp::Percent_SMYS)), Result_Color::Normal);
  const Calc_Outcome si = Run_Thermal(Thermal({{Dat(thermal_exp::Length), "45"},
                                               {Dat(thermal_exp::Coefficient), ".00001116"},
                                               {Dat(thermal_exp::Install_Temperature), "21"},
                                               {Dat(thermal_exp::Check_Temperature), "-26"},
                                               {Dat(thermal_exp::SMYS), "241"},
                                               {Dat(thermal_exp::Modulus), "206843"},
                                               {U(thermal_exp::Length), "Metres"},
                                               {U(thermal_exp::Change), "Centimeter"},
                                               {U(thermal_exp::Coefficient), "cm/cm-C"},
                                               {U(thermal_exp::Install_Temperature), "Celsius"},
                                               {U(thermal_exp::SMYS), "MPa"},
                                               {U(thermal_exp::Modulus), "MPa"}}));
  ASSERT_TRUE(si.Done()) << si.message;
  EXPECT_EQ(Text(si, Dat(thermal_exp::Change)), "-2.36");
  EXPECT_EQ(Text(si, Dat(thermal_exp::Percent_SMYS)), "45.02");
}

// Each quantity solved for gives the sample's change back, and a length or temperature no pipe
// reaches is refused: a change of the wrong sign for the temperatures, or one so large for a
// short pipe that the temperature it needs is below absolute zero.
TEST(Thermal, SolvedQuantitiesGiveTheChangeBackAndImpossibleOnesAreRefused) {
  using namespace design_test;
  const Cells sample = {{Dat(thermal_exp::Length), "150"},
                        {Dat(thermal_exp::Coefficient), ".0000062"},
                        {Dat(thermal_exp::Install_Temperature), "70"},
                        {Dat(thermal_exp::Check_Temperature), "-15"},
                        {Dat(thermal_exp::SMYS), "35000"},
                        {Dat(thermal_exp::Modulus), "30000"},
                        {U(thermal_exp::Length), "Feet"},
                        {U(thermal_exp::Change), "Inches"},
                        {U(thermal_exp::Coefficient), "In/in-F"},
                        {U(thermal_exp::Install_Temperature), "Fahrenheit"},
                        {U(thermal_exp::SMYS), "Psi"},
                        {U(thermal_exp::Modulus), "Ksi"}};
  Calc_Snapshot s = Thermal(sample);
  s.decimals[0] = s.decimals[3] = s.decimals[4] = 3;
  s.decimals[1] = 4;
  const std::string change = Text(Run_Thermal(s), Dat(thermal_exp::Change));
  s.Set_Text(Role::DAT, thermal_exp::Change, change);
  const std::pair<int, double> back[] = {{0, 150}, {3, 70}, {4, -15}};
  for (auto [solve_for, value] : back) {
    s.solve_for = solve_for;
    const Calc_Outcome out = Run_Thermal(s);
    ASSERT_TRUE(out.Done()) << solve_for << ": " << out.message;
    EXPECT_NEAR(Text_To_Value(Text(out, Dat(solve_for))), value, std::fabs(value) * 1e-3) << solve_for;
  }
  struct Row {
    int solve_for;
    const char* change;
    const char* message;
  } rows[] = {{0, "0.95", Thermal_Change_Against_Temperature},
              {4, "-500", Thermal_Below_Absolute_Zero},
              {3, "500", Thermal_Below_Absolute_Zero}};
  for (const Row& r : rows) {
    Calc_Snapshot t = Thermal(sample);
    t.solve_for = r.solve_for;
    t.Set_Text(Role::DAT, thermal_exp::Change, r.change);
    const Calc_Outcome out = Run_Thermal(t);
    EXPECT_EQ(out.message, r.message) << r.solve_for << " " << r.change;
    EXPECT_EQ(out.focus, Dat(thermal_exp::Change));
  }
}

TEST(Thermal, EqualTemperaturesAndNoResults) {
  using namespace design_test;
  Calc_Snapshot s = Thermal({{Dat(thermal_exp::Length), "150"},
                             {Dat(thermal_exp::Coefficient), ".0000062"},
                             {Dat(thermal_exp::Install_Temperature), "70"},
                             {Dat(thermal_exp::Check_Temperature), "70"},
                             {Dat(thermal_exp::SMYS), "35000"},
                             {Dat(thermal_exp::Modulus), "30000"}});
  const Calc_Outcome out = Run_Thermal(s);
  EXPECT_EQ(out.message, "Unacceptable Temperature Difference...");
  EXPECT_EQ(out.focus, Dat(thermal_exp::Install_Temperature));
  s.solve_for = 4;
  s.Set_Text(Role::DAT, thermal_exp::Change, "1");
  s.Set_Text(Role::DAT, thermal_exp::SMYS, "0");
  s.solve_for_2 = 6;
  EXPECT_EQ(Run_Thermal(s).message, "Unacceptable SMYS Value...");
}

TEST(Total_Stress, RestrainedCheckOfSection833) {
  const B318_Result r = Calc_B318(0, 765, 15810, 7230, 0, 2550, 80, 0, 35000);
  EXPECT_DOUBLE_EQ(r.SL, 23805);
  EXPECT_NEAR(r.SL_Allowable, 31500, 1e-9);
  EXPECT_NEAR(r.SC, 22638, 0.5);
  EXPECT_NEAR(r.SC_Allowable, 31500, 1e-9);
  EXPECT_DOUBLE_EQ(Calc_B318(0, -1, 0, 0, 0, 2550, 80, 0, 35000).SP, 765);
  EXPECT_DOUBLE_EQ(Calc_B318(1, -1, 0, 0, 0, 2550, 80, 0, 35000).SP, 1275);
  // Unrestrained: no thermal stress, 0.75 of SMYS.
  const B318_Result u = Calc_B318(1, 765, 15810, 7230, 0, 2550, 80, 1, 35000);
  EXPECT_DOUBLE_EQ(u.SL, 7995);
  EXPECT_NEAR(u.SL_Allowable, 26250, 1e-9);
  EXPECT_NEAR(u.SC_Allowable, 35000, 1e-9);
}

TEST(Total_Stress, TemperatureDeratingOfTable841116A) {
  EXPECT_FLOAT_EQ(Temperature_Derating(250), 1.000f);
  EXPECT_FLOAT_EQ(Temperature_Derating(250.01f), 0.967f);
  EXPECT_FLOAT_EQ(Temperature_Derating(350), 0.933f);
  EXPECT_FLOAT_EQ(Temperature_Derating(400), 0.900f);
  EXPECT_FLOAT_EQ(Temperature_Derating(400.01f), 0.867f);
}

TEST(Total_Stress, ScreenResultsColoursAndHiddenThermal) {
  using namespace design_test;
  const Calc_Outcome out = Run_Total_Stress(Total(0));
  ASSERT_TRUE(out.Done());
  EXPECT_EQ(Text(out, Dat(total_stress::Long_Stress)), "23805.000");
  EXPECT_EQ(Text(out, Dat(total_stress::Long_Allowable)), "31500.000");
  EXPECT_EQ(Color(out, Dat(total_stress::Long_Stress)), Result_Color::Normal);
  // SL equal to its allowable is red.
  Calc_Snapshot at = Total(0);
  at.Set_Text(Role::DAT, total_stress::Bending_Stress, "14925");
  EXPECT_EQ(Color(Run_Total_Stress(at), Dat(total_stress::Long_Stress)), Result_Color::Red);
  // A negative value left in the thermal field of unrestrained pipe takes no part.
  Calc_Snapshot un = Total(1);
  un.Set_Text(Role::DAT, total_stress::Thermal_Stress, "-5");
  EXPECT_TRUE(Run_Total_Stress(un).Done());
  Calc_Snapshot re = Total(0);
  re.Set_Text(Role::DAT, total_stress::Thermal_Stress, "-5");
  EXPECT_EQ(Run_Total_Stress(re).message, "Unacceptable Stress Value...");
  Calc_Snapshot solve = Total(0);
  solve.solve_for = 1;
  EXPECT_EQ(Text(Run_Total_Stress(solve), Dat(total_stress::Pressure_Stress)), "765.000");
  Calc_Snapshot no_duration = Total(0);
  no_duration.controls[{Role::LST, total_stress::Duration}].code = -1;
  EXPECT_EQ(Run_Total_Stress(no_duration).message, "Unacceptable Load Duration Option...");
}

TEST(Buoyancy, WorkedCases) {
  using namespace design_test;
  const Calc_Outcome floats = Run_Buoyancy(Buoyancy("12.75", "0.375", "1.00 - Fresh Water"));
  ASSERT_TRUE(floats.Done());
  EXPECT_EQ(Text(floats, Dat(buoy::Weight_In_Air)), "49.609");
  EXPECT_EQ(Text(floats, Dat(buoy::Net_Buoyancy)), "5.806 Lbf/ft (floats)");
  EXPECT_EQ(Text(floats, Dat(buoy::No_Buoyancy)), "5.806 Lbf/ft (in fluid)");
  EXPECT_EQ(Text(floats, Dat(buoy::Ten_Percent)), "11.348 Lbf/ft (in fluid)");
  EXPECT_EQ(Text(floats, Dat(buoy::Twenty_Percent)), "16.889 Lbf/ft (in fluid)");
  const Calc_Outcome sinks = Run_Buoyancy(Buoyancy("6.625", "0.280", "1.00"));
  EXPECT_EQ(Text(sinks, Dat(buoy::Weight_In_Air)), "18.992");
  EXPECT_EQ(Text(sinks, Dat(buoy::Net_Buoyancy)), "-4.030 Lbf/ft (sinks)");
  EXPECT_EQ(Text(sinks, Dat(buoy::No_Buoyancy)), " N/A - Pipe Naturally Sinks");
  // A pipe as heavy as the water it displaces (6 in by 1 in, 112.5 lbf/cf: 20/36 of the
  // section is metal): the net is exactly 0 and counts as sinking, while 10 % and 20 % negative
  // buoyancy still need weight.
  Calc_Snapshot level = Buoyancy("6", "1", "1");
  level.Set_Text(Role::DAT, buoy::Density, "112.5");
  const Calc_Outcome zero = Run_Buoyancy(level);
  EXPECT_EQ(Text(zero, Dat(buoy::Net_Buoyancy)), "0.000 Lbf/ft (sinks)");
  EXPECT_EQ(Text(zero, Dat(buoy::No_Buoyancy)), " N/A - Pipe Naturally Sinks");
  EXPECT_NE(Text(zero, Dat(buoy::Ten_Percent)).find("(in fluid)"), std::string::npos);
}

TEST(Buoyancy, ChecksAndOverflow) {
  using namespace design_test;
  EXPECT_EQ(Run_Buoyancy(Buoyancy("0", "0.28", "1")).message, "Unacceptable Outside Diameter Value...");
  EXPECT_EQ(Run_Buoyancy(Buoyancy("6.625", "", "1")).message, "Unacceptable Wall Thickness Value...");
  Calc_Snapshot s = Buoyancy("6.625", "0.28", "1");
  s.Set_Text(Role::DAT, buoy::Density, "");
  EXPECT_EQ(Run_Buoyancy(s).message, "Unacceptable Pipe Material Density Value...");
  EXPECT_THROW(Run_Buoyancy(Buoyancy("1e30", "1e29", "1")), Calc_Fault);
  // A wall of half the diameter or more leaves no pipe (a solid bar, or a negative bore that
  // would weigh less than nothing): the wall is refused.
  for (const char* wall : {"3", "5"}) {
    const Calc_Outcome out = Run_Buoyancy(Buoyancy("6", wall, "1"));
    EXPECT_EQ(out.message, "Unacceptable Wall Thickness Value...") << wall;
    EXPECT_EQ(out.focus, Dat(buoy::Wall)) << wall;
  }
  EXPECT_TRUE(Run_Buoyancy(Buoyancy("6", "2.99", "1")).Done());
  // No fluid chosen at all is refused on the fluid; a typed gravity of 0 is a fluid that holds
  // nothing up, and the pipe sinks by its whole weight.
  for (const char* none : {"", "  "}) {
    const Calc_Outcome out = Run_Buoyancy(Buoyancy("12.75", "0.375", none));
    EXPECT_EQ(out.message, "Unacceptable Specific Gravity Value...") << "[" << none << "]";
    EXPECT_EQ(out.focus, (Control_Ref{Role::DAT_LST, buoy::Specific_Gravity}));
  }
  EXPECT_EQ(Text(Run_Buoyancy(Buoyancy("12.75", "0.375", "0")), Dat(buoy::Net_Buoyancy)), "-49.609 Lbf/ft (sinks)");
}

// A Turkish desktop turns no "i" into "I": the load and result units with an "i" in them (Kip/ft,
// Kip/in) are read as on any other desktop, not as a unit of no list (the weight in air a
// thousand times too large, a bending calculation that fails).
TEST(Stress_Units, KipUnitsReadTheSameOnATurkishDesktop) {
  using namespace design_test;
  auto buoyancy = [](const char* unit) {
    Calc_Snapshot s = Buoyancy("12.75", "0.375", "1.00 - Fresh Water");
    s.Set_Text(Role::UNIT_LST, buoy::Weight_In_Air, unit);
    const Calc_Outcome out = Run_Buoyancy(s);
    return out.Done() ? Text(out, Dat(buoy::Weight_In_Air)) : out.message;
  };
  auto bending = [](const char* unit) {
    const Bending_Run out = Run_Bending(Bending(10, 11, unit));
    return out.Done() ? Text(out, Dat(bend::Max_Moment)) : out.message;
  };
  struct Case {
    const char* unit;
    std::string buoyancy, bending;
  };
  std::vector<Case> cases;
  for (const char* unit : {"Kip/ft", "Kip/in", "kgf/m", "Lbf/ft"}) cases.push_back({unit, buoyancy(unit), bending(unit)});
  EXPECT_EQ(cases[0].buoyancy, "0.050");
  test::Comma_Locale turkish(test::Turkish);
  ASSERT_TRUE(turkish.Active());
  for (const Case& c : cases) {
    EXPECT_EQ(Text_To_Value(buoyancy(c.unit)), Text_To_Value(c.buoyancy)) << c.unit;
    EXPECT_EQ(Text_To_Value(bending(c.unit)), Text_To_Value(c.bending)) << c.unit;
  }
}

}  // namespace
}  // namespace kx
