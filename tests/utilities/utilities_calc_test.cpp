// The calculators of the Utilities and Miscellaneous menus without their screens: energy
// conversion, compressor power, well deliverability, interpolation and extrapolation, and
// the line heater.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "utilities/engine/compressor_methods.h"
#include "utilities/engine/energy_calc.h"
#include "utilities/engine/interpolation_calc.h"
#include "utilities/engine/line_heater_calc.h"
#include "utilities/engine/well_flow_calc.h"
#include "support/hostile_inputs.h"
#include "support/show_found.h"

namespace kx {
namespace {

class Utilities : public ::testing::Test {
 protected:
  void SetUp() override { Read_Number_Symbols(".", ","); }
};

Calc_Snapshot Grid(int style, std::initializer_list<std::pair<int, const char*>> values) {
  Calc_Snapshot in;
  in.Set(Role::LST, value_grid::Style, {.code = style});
  for (const auto& [dat, text] : values) in.Set_Text(Role::DAT, dat, text);
  return in;
}

std::string Result(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  return r ? r->text : "<none>";
}

TEST_F(Utilities, EnergyConversionsGiveTheWorkedFigures) {
  EXPECT_EQ(Convert_Energy(600, "Propane - Liquid", "Gallons", "Natural Gas - 1000 Btu/cf", "Cf", 0), "55014");
  EXPECT_EQ(Convert_Energy(1, "Electricity", "kWh", "Generic Energy", "Btu", 0), "3413");
  EXPECT_EQ(Convert_Energy(1, "Wood - Oak (12% moisture)", "Chord", "Generic Energy", "MMBtu", 1), "22.8");
  // Fuels are found by their text in any case; a converted fuel not chosen has no result.
  EXPECT_EQ(Get_Fact("methane", "Cf"), 1006.0f);
  EXPECT_EQ(Get_Fact("", "Cf"), 0.0f);
  EXPECT_EQ(Convert_Energy(5, "Methane", "Cf", "", "", 0), " N/A");
  // "Chord" is a wood fuel's unit only; elsewhere it is an unknown unit of factor 1.
  EXPECT_EQ(Get_Fact("Peat", "Chord"), 9000.0f);
  EXPECT_EQ(Fuel_Table().size(), 30u);
}

Comp_Duty Duty(const char* unknown) {
  Comp_Duty d;
  d.unknown = unknown;
  d.Q = 100000;
  d.P1 = 100;
  d.P2 = 200;
  d.Tf = 520;
  d.E = 1;
  d.Pb = 14.73f;
  d.Tb = 520;
  d.k = 1.3f;
  d.Patm = 0;
  d.Z = 1;
  return d;
}

TEST_F(Utilities, TheoreticCompressorPowerAndItsInverses) {
  Comp_Duty a = Duty("HP");
  ASSERT_EQ(Calc_Comp_Theoretic_Isentropic(a, nullptr), Comp_Done);
  const double expected = 7.278e-5 * 100000 * 14.73 * (1.3 / 0.3) * (std::pow(2.0, 0.3 / 1.3) - 1);
  EXPECT_NEAR(a.HP, expected, 1e-3);
  Comp_Duty p = Duty("HP");
  ASSERT_EQ(Calc_Comp_Theoretic_Polytropic(p, nullptr), Comp_Done);
  EXPECT_NEAR(p.HP, a.HP * 7.253 / 7.278, 1e-3);

  // Each unknown solved from the power of the first case gives back what it started from.
  for (const char* unknown : {"Q", "P1", "P2", "E"}) {
    for (bool polytropic : {false, true}) {
      Comp_Duty d = Duty(unknown);
      d.HP = polytropic ? p.HP : a.HP;
      d.E = 0.8f;  // a wrong start for E, the value solved must not be the one given
      if (std::string(unknown) != "E") d.E = 1;
      if (std::string(unknown) == "Q") d.Q = 1;
      if (std::string(unknown) == "P1") d.P1 = 0;
      if (std::string(unknown) == "P2") d.P2 = 0;
      const auto status = polytropic ? Calc_Comp_Theoretic_Polytropic(d, [](float) { return 1.0f; })
                                     : Calc_Comp_Theoretic_Isentropic(d, [](float) { return 1.0f; });
      ASSERT_EQ(status, Comp_Done) << unknown << polytropic;
      EXPECT_NEAR(d.Q, 100000, 1) << unknown << polytropic;
      EXPECT_NEAR(d.P1, 100, 0.01) << unknown << polytropic;
      EXPECT_NEAR(d.P2, 200, 0.01) << unknown << polytropic;
      EXPECT_NEAR(d.E, 1, 0.002) << unknown << polytropic;
    }
  }
  Comp_Duty bad = Duty("HP");
  bad.P1 = -20;
  bad.Patm = 14.7f;
  EXPECT_EQ(Calc_Comp_Theoretic_Isentropic(bad, nullptr), Comp_Bad_Suction);
  // A flow at a ratio of exactly 1 has a zero divisor: a calculation fault, not infinity.
  Comp_Duty flat = Duty("Q");
  flat.P2 = 100;
  flat.HP = 10;
  EXPECT_THROW(Calc_Comp_Theoretic_Isentropic(flat, nullptr), Calc_Fault);
}

TEST_F(Utilities, RuleOfThumbCompressor) {
  Comp_Duty d = Duty("HP");
  ASSERT_EQ(Calc_Comp_ROT(d), Comp_Done);
  const double lead = 2.4e-5 * 100000 * 14.73 * 520 / (520 * 14.73);
  const double dd = 0.022 * 100 / 100;
  EXPECT_NEAR(d.HP, lead * (2 / (2 * dd + 2)) * (124 * std::log10(2.0) + 5.16) / (0.97 - 0.06), 1e-3);
  const float hp = d.HP;

  // The searches land within 0.1 hp of the power, from below for the suction pressure and
  // from above for the discharge pressure.
  Comp_Duty s = Duty("P1");
  s.HP = hp;
  s.P1 = 0;
  ASSERT_EQ(Calc_Comp_ROT(s), Comp_Done);
  const double at_s = Comp_ROT_Power(s.Q, s.Pb, s.Tf, s.Tb, s.E, s.P1, s.P2);
  EXPECT_LE(at_s, hp);
  EXPECT_LT(hp - at_s, 0.1);
  Comp_Duty t = Duty("P2");
  t.HP = hp;
  t.P2 = 0;
  ASSERT_EQ(Calc_Comp_ROT(t), Comp_Done);
  const double at_t = Comp_ROT_Power(t.Q, t.Pb, t.Tf, t.Tb, t.E, t.P1, t.P2);
  EXPECT_GE(at_t, hp);
  EXPECT_LT(at_t - hp, 0.1);

  // A power out of the searched range reports no answer instead of the pressure given.
  Comp_Duty out_of_range = Duty("P2");
  out_of_range.HP = 1e9f;
  out_of_range.P2 = 123;
  EXPECT_EQ(Calc_Comp_ROT(out_of_range), Comp_No_Answer);
  EXPECT_EQ(out_of_range.P2, 123.0f);
  // A power below the rule's least, at a ratio of 1, asks for a discharge under the suction.
  for (const char* unknown : {"P1", "P2"}) {
    Comp_Duty low = Duty(unknown);
    low.HP = 0.001f;
    EXPECT_EQ(Calc_Comp_ROT(low), Comp_Power_Too_Low) << unknown;
  }
  // A suction within an atmosphere of the discharge is found, also for a discharge of 0 psig:
  // the trials run over the absolute pressures. 14.7 psia; 155 psig to 165 psig, -5 psig to 0 psig.
  const struct { float patm, p1, p2; } near[] = {{14.7f, 155, 165}, {14.7f, -5, 0}};
  for (const auto& c : near) {
    Comp_Duty given = Duty("HP");
    given.Patm = c.patm;
    given.P1 = c.p1;
    given.P2 = c.p2;
    ASSERT_EQ(Calc_Comp_ROT(given), Comp_Done);
    Comp_Duty found = given;
    found.unknown = "P1";
    found.P1 = 0;
    ASSERT_EQ(Calc_Comp_ROT(found), Comp_Done) << c.p2;
    EXPECT_NEAR(found.P1, c.p1, 0.5) << c.p2;
  }
}

Calc_Snapshot Well(int solve_for, std::initializer_list<std::pair<int, const char*>> values) {
  Calc_Snapshot in;
  in.solve_for = solve_for;
  in.decimals = {3, 3, 3, 3, 3, 3, 3, 3};
  in.Set_Text(Role::UNIT_LST, well::Shut_In_Pressure, "Psi");
  const std::pair<int, const char*> base[] = {{0, "8970"}, {1, "100"}, {2, "50"}, {3, "14.7"},
                                              {4, "1"},    {5, "1"},   {6, "1"},  {7, "1"}};
  for (const auto& [dat, text] : base) in.Set_Text(Role::DAT, dat, text);
  for (const auto& [dat, text] : values) in.Set_Text(Role::DAT, dat, text);
  return in;
}

TEST_F(Utilities, WellBackPressureEquation) {
  Well_Run q = Run_Well_Flow(Well(0, {}), 11);
  ASSERT_TRUE(q.Done()) << q.message;
  EXPECT_EQ(Result(q, 0), "8970.000");
  EXPECT_FLOAT_EQ(q.Atm_Pressure, 14.7f);
  Well_Run half = Run_Well_Flow(Well(0, {{6, "0.5"}, {7, "2"}}), 11);
  EXPECT_EQ(Result(half, 0), Format_Value(2 * std::sqrt(8970.0), 3));
  EXPECT_NEAR(Text_To_Value(Result(half, 0)), 189.4, 0.05);

  // Every other quantity solved from that flow gives back its input.
  const struct { int solve_for; int dat; const char* expected; } back[] = {
      {1, 1, "100.000"}, {2, 2, "50.000"}, {4, 4, "1.000"}, {5, 5, "1.000"}, {6, 6, "1.000"}};
  for (const auto& row : back) {
    Well_Run r = Run_Well_Flow(Well(row.solve_for, {{row.dat, "7"}}), 11);
    ASSERT_TRUE(r.Done()) << row.solve_for << r.message;
    EXPECT_EQ(Result(r, row.dat), row.expected) << row.solve_for;
  }
  // Absolute pressures take no atmospheric pressure: another site's atmosphere changes nothing.
  Calc_Snapshot abs = Well(0, {{1, "114.7"}, {2, "64.7"}, {3, "20"}});
  abs.Set_Text(Role::UNIT_LST, well::Shut_In_Pressure, "Psi (Abs)");
  EXPECT_EQ(Result(Run_Well_Flow(abs, 11), 0), "8970.000");

  EXPECT_EQ(Well_Count(2.5), 2);
  EXPECT_EQ(Well_Count(3.5), 4);
  EXPECT_EQ(Well_Count(0.4), 0);
  EXPECT_THROW(Well_Count(40000), Calc_Fault);
}

TEST_F(Utilities, WellChecksAndTheirFocus) {
  const struct { int solve_for; std::initializer_list<std::pair<int, const char*>> values; const char* message; int focus; } rows[] = {
      {1, {{0, "-1"}}, "Unacceptable Flow Rate Value...", 0},
      {0, {{4, "0"}}, "Unacceptable Performance Factor Value...", 4},
      {0, {{5, "0"}}, "Unacceptable Coefficient Value...", 5},
      {0, {{6, "0"}}, "Unacceptable Exponent Value...", 6},
      {0, {{1, "-20"}}, "Unacceptable Downhole Pressure Value...", 1},
      {0, {{2, "-20"}, {1, "-10"}}, "Unacceptable Wellhead Pressure Value...", 2},
      {0, {{7, "0.4"}}, "Unacceptable Well Count Value...", 7},
      {0, {{2, "150"}}, "Unacceptable Pressure Value - Shut-in Pressure Must Be Greater Than Flowing Pressure...", 1},
      // The exponent from equal pressures would be log of 0: refused, not a near-zero value.
      {6, {{2, "100"}}, "Unacceptable Pressure Value - Shut-in Pressure Must Be Greater Than Flowing Pressure...", 1},
      {6, {{0, "0"}}, "Unacceptable Flow Rate Value...", 0},
      // A flow that falls as the drawdown grows (exponent below 0), or one no drawdown changes.
      {6, {{0, "0.5"}}, No_Positive_Exponent, 0},
      {6, {{0, "1"}}, No_Positive_Exponent, 0},
      // More than the well gives open to absolute zero: no flowing pressure (the calculation
      // error, from the root of a negative number).
      {2, {{1, "0"}}, Beyond_The_Well, 0},
      {3, {}, "No Item Selected For Calculation...", -1},
      // A flow beyond its field's digits: 5,376 psig shut in, an exponent of 8 gives some
      // 1E+58 Cfh; a coefficient of 1E+10 on an exponent of 1 some 9E+13 Cfh.
      {0, {{1, "5376"}, {2, "800"}, {6, "8"}}, "Unacceptable Exponent Value...", 6},
      {0, {{5, "1e10"}}, "Unacceptable Coefficient Value...", 5},
      // A shut-in pressure beyond its field's digits: 253,066 Cfh from two wells at an exponent of
      // 0.117 ask some 1E+27 psi (the calculation error on no field).
      {1, {{0, "253066"}, {2, "800"}, {5, "0.05"}, {6, "0.117480086"}, {7, "2"}}, "Unacceptable Exponent Value...", 6},
  };
  for (const auto& row : rows) {
    Well_Run r = Run_Well_Flow(Well(row.solve_for, row.values), 11);
    EXPECT_EQ(r.status, Calc_Outcome::Status::Refused) << row.message;
    EXPECT_EQ(r.message, row.message);
    if (row.focus >= 0) {
      ASSERT_TRUE(r.focus);
      EXPECT_EQ(r.focus->index, row.focus) << row.message;
    }
  }
  // Equal pressures still give a flow of 0; a factor or a coefficient from them would divide
  // by zero, and is refused on the pressures.
  EXPECT_EQ(Result(Run_Well_Flow(Well(0, {{2, "100"}}), 11), 0), "0.000");
  for (int solve_for : {4, 5})
    EXPECT_EQ(Run_Well_Flow(Well(solve_for, {{2, "100"}}), 11).message,
              "Unacceptable Pressure Value - Shut-in Pressure Must Be Greater Than Flowing Pressure...");
  EXPECT_EQ(Run_Well_Flow(Well(2, {{0, "1e9"}}), 11).message, Beyond_The_Well);
}

TEST_F(Utilities, InterpolationBetweenPoints) {
  Calc_Outcome one = Run_Interpolate(Grid(0, {{0, "10"}, {1, "15"}, {2, "20"}, {4, "100"}, {5, "200"}}));
  ASSERT_TRUE(one.Done());
  EXPECT_EQ(Result(one, 100), "150.000");
  Calc_Outcome outside = Run_Interpolate(Grid(0, {{0, "10"}, {1, "25"}, {2, "20"}}));
  EXPECT_EQ(outside.message, "Unacceptable X Value - X Must Be Between X1 And X2...");
  EXPECT_EQ(outside.focus->index, 1);
  // The grid: corners 1, 2 (along X) and 3, 4 (along Y); the centre is their mean.
  Calc_Outcome grid = Run_Interpolate(Grid(2, {{0, "0"}, {1, "0.5"}, {2, "1"}, {3, "0"}, {6, "0.5"}, {7, "1"},
                                              {4, "1"}, {5, "2"}, {8, "3"}, {9, "4"}}));
  ASSERT_TRUE(grid.Done());
  EXPECT_EQ(Result(grid, 100), "1.500");
  EXPECT_EQ(Result(grid, 101), "2.000");
  EXPECT_EQ(Result(grid, 103), "3.000");
  EXPECT_EQ(Result(grid, 104), "3.500");
  EXPECT_EQ(Result(grid, 102), "2.500");
  Calc_Outcome y_out = Run_Interpolate(Grid(2, {{0, "0"}, {1, "0.5"}, {2, "1"}, {3, "0"}, {6, "2"}, {7, "1"}}));
  EXPECT_EQ(y_out.message, "Unacceptable Y Value - Y Must Be Between Y1 And Y2...");
  EXPECT_TRUE(Run_Interpolate(Grid(-1, {})).results.empty());
}

TEST_F(Utilities, ExtrapolationBeyondTheSecondPoint) {
  Calc_Outcome x = Run_Extrapolate(Grid(0, {{0, "10"}, {1, "20"}, {2, "25"}, {4, "123"}, {5, "208"}}));
  ASSERT_TRUE(x.Done());
  EXPECT_EQ(Result(x, 100), "250.500");
  const struct { int style; std::initializer_list<std::pair<int, const char*>> values; const char* message; int focus; } rows[] = {
      {0, {{0, "10"}, {1, "10"}, {2, "25"}}, "Unacceptable X1 Or X2 Value - The Values Cannot Be Equal...", 0},
      {0, {{0, "10"}, {1, "20"}, {2, "20"}}, "Unacceptable X Value - X Must Be Greater Than X2...", 2},
      {0, {{0, "10"}, {1, "20"}, {2, "5"}}, "Unacceptable X Value - X Must Be Greater Than X2...", 2},
      {0, {{0, "20"}, {1, "10"}, {2, "15"}}, "Unacceptable X Value - X Must Be Less Than X2...", 2},
      {1, {{3, "1"}, {6, "2"}, {9, "2"}}, "Unacceptable Y Value - Y Must Be Greater Than Y2...", 9},
      {1, {{3, "2"}, {6, "1"}, {9, "1"}}, "Unacceptable Y Value - Y Must Be Less Than Y2...", 9},
      // Both pairs equal: the X points are named first.
      {2, {}, "Unacceptable X1 Or X2 Value - The Values Cannot Be Equal...", 0},
      {2, {{0, "1"}, {1, "2"}, {2, "3"}}, "Unacceptable Y1 Or Y2 Value - The Values Cannot Be Equal...", 3},
  };
  for (const auto& row : rows) {
    Calc_Outcome r = Run_Extrapolate(Grid(row.style, row.values));
    EXPECT_EQ(r.message, row.message);
    ASSERT_TRUE(r.focus) << row.message;
    EXPECT_EQ(r.focus->index, row.focus) << row.message;
  }
  Calc_Outcome grid = Run_Extrapolate(Grid(2, {{0, "0"}, {1, "1"}, {2, "2"}, {3, "0"}, {6, "1"}, {9, "2"},
                                              {4, "1"}, {5, "2"}, {7, "3"}, {8, "4"}}));
  ASSERT_TRUE(grid.Done());
  EXPECT_EQ(Result(grid, 100), "3.000");
  EXPECT_EQ(Result(grid, 101), "5.000");
  EXPECT_EQ(Result(grid, 102), "5.000");
  EXPECT_EQ(Result(grid, 103), "6.000");
  EXPECT_EQ(Result(grid, 104), "7.000");
}

// Hostile values (beyond the Single range, huge, tiny, zero, negative) in each input: the
// interpolation, extrapolation, well and energy calculations refuse, end in the calculation
// error, or show usable numbers, never a 40-digit one.
TEST_F(Utilities, HostileInputsNeverShowAnUnusableResult) {
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  std::vector<Control_Ref> grid_fields;
  for (int i = 0; i < 10; ++i) grid_fields.push_back(dat(i));
  std::vector<test::Hostile_Case> cases;
  const Calc_Snapshot inside = Grid(2, {{0, "0"}, {1, "0.5"}, {2, "1"}, {3, "0"}, {6, "0.5"}, {7, "1"},
                                        {4, "1"}, {5, "2"}, {8, "3"}, {9, "4"}});
  const Calc_Snapshot beyond = Grid(2, {{0, "0"}, {1, "1"}, {2, "2"}, {3, "0"}, {6, "1"}, {9, "2"},
                                        {4, "1"}, {5, "2"}, {7, "3"}, {8, "4"}});
  for (int style : {0, 1, 2}) {
    Calc_Snapshot i = inside, e = beyond;
    i.Set(Role::LST, value_grid::Style, {.code = style});
    e.Set(Role::LST, value_grid::Style, {.code = style});
    cases.push_back({"interpolation " + std::to_string(style), i, Run_Interpolate, grid_fields, {}});
    cases.push_back({"extrapolation " + std::to_string(style), e, Run_Extrapolate, grid_fields, {}});
  }
  for (int solve_for : {0, 1, 2, 4, 5, 6})
    cases.push_back({"well solving " + std::to_string(solve_for), Well(solve_for, {{solve_for, "7"}}),
                     [](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Well_Flow(s, 11); },
                     {dat(0), dat(1), dat(2), dat(3), dat(4), dat(5), dat(6), dat(7)}, {}});
  Calc_Snapshot energy;
  energy.Set_Text(Role::DAT, energy_conv::Known_Quantity, "1");
  cases.push_back({"energy", energy,
                   [](const Calc_Snapshot& s) {
                     Calc_Outcome out;
                     out.Show(Control_Ref{Role::DAT, energy_conv::Converted_Quantity},
                              Convert_Energy(s.Value(0), "Electricity", "kWh", "Generic Energy", "Btu", 0));
                     out.status = Calc_Outcome::Status::Done;
                     return out;
                   },
                   {dat(0)}, {}});
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
  // The cases that printed 40- to 300-digit numbers.
  EXPECT_THROW(Run_Extrapolate(Grid(0, {{0, "10"}, {1, "20"}, {2, "1e39"}, {4, "123"}, {5, "208"}})), Calc_Fault);
  EXPECT_THROW(Convert_Energy(1e300, "Electricity", "kWh", "Generic Energy", "Btu", 0), Calc_Fault);
  EXPECT_THROW(Convert_Energy(1e38, "Electricity", "kWh", "Generic Energy", "Btu", 0), Calc_Fault);
}

Gas_Record Heater_Gas(std::int16_t zf_method) {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 519.67f;
  g.Specific_Gravity = 0.6f;
  g.Heating_Value = 1000;
  g.ZF_Method = zf_method;
  g.Gas_Prop_File_Name = "None";
  return g;
}

TEST_F(Utilities, LineHeaterSolvesAndReverses) {
  const Gas_Record gas = Heater_Gas(ZF_GPSA);
  Heater_Values v;
  v.solve_for = "HEAT_RATE";
  v.Qb = 100000;
  v.P1 = 600;
  v.P2 = 100;
  v.T1 = 500;
  v.T2 = 520;
  v.E = 0.7f;
  v.cp = 0.55f;
  v.JT = 0.07f;
  v.Patm = 14.7f;
  ASSERT_EQ(Calc_Heat_With_CP(v, gas, test::Boxes()).code, 0);
  EXPECT_NEAR(v.t_out, 520 + 500 * 0.07, 1e-3);
  // The density is that of the inlet state with its own compressibility, for a method that
  // returns none as well.
  EXPECT_NEAR(v.rho1, Heater_Density(614.7f, 500, 0.6f, v.Z), 1e-6);
  EXPECT_GT(v.rho1, 1.0f);
  EXPECT_LT(v.Z, 1.0f);
  const double hr = v.HR;
  EXPECT_GT(hr, 0);
  for (const char* unknown : {"Q", "E"}) {
    Heater_Values w = v;
    w.solve_for = unknown;
    if (w.solve_for == "Q") w.Qb = 0;
    if (w.solve_for == "E") w.E = 0;
    ASSERT_EQ(Calc_Heat_With_CP(w, gas, test::Boxes()).code, 0);
    EXPECT_NEAR(w.Qb, 100000, 1) << unknown;
    EXPECT_NEAR(w.E, 0.7, 1e-5) << unknown;
  }
  Heater_Values h = v;
  h.h1 = 10;
  h.h2 = 30;
  ASSERT_EQ(Calc_Heat_With_H(h, gas, test::Boxes()).code, 0);
  EXPECT_NEAR(h.HR, 20 * v.rho1 * 100000 * (14.73 / 614.7) * (500 / 519.67) * (v.Z / v.Zb) / 0.7, 1);

  Heater_Values zero = v;
  zero.P1 = -14.7f;
  EXPECT_EQ(Calc_Heat_With_H(zero, Heater_Gas(ZF_None), test::Boxes()).code, -1);
  EXPECT_EQ(Calc_Heat_Calc_Enthalpy(zero, Heater_Gas(ZF_None), test::Boxes()).code, -1);
  EXPECT_EQ(Calc_Heat_With_CP(v, Heater_Gas(ZF_Entered), test::Boxes()).message,
            "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - "
            "Select Another And Retry...");
  // No enthalpy rise leaves nothing to solve, rather than a flow divided by zero.
  Heater_Values flat = v;
  flat.solve_for = "Q";
  flat.h1 = flat.h2 = 5;
  EXPECT_EQ(Calc_Heat_With_H(flat, gas, test::Boxes()).code, -4);
  EXPECT_EQ(flat.Qb, v.Qb);
}

}  // namespace
}  // namespace kx
