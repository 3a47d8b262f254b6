// The Compressor Values and Line Heater calculations as their screens run them: the inputs
// read in their units, the checks in order with the field they point at, the results' texts.
#include <gtest/gtest.h>

#include <cmath>

#include "common/number_entry.h"
#include "gas/engine/aga10.h"
#include "gas/engine/calc_zf.h"
#include "gas/gas_test_support.h"
#include "support/scripted_messenger.h"
#include "utilities/engine/compressor_calc.h"
#include "utilities/engine/line_heater_calc.h"
#include "tests/support/hostile_inputs.h"
#include "support/show_found.h"

namespace kx {
namespace {

class Duty : public ::testing::Test {
 protected:
  void SetUp() override { Read_Number_Symbols(".", ","); }
};

class Quiet_Dialogue : public Calc_Dialogue {
 public:
  bool Ask(const Msg_Request&) override { return true; }
  void Tell(const Msg_Request& notice) override { told.push_back(notice.text); }
  std::vector<std::string> told;
};

Gas_Record Gas(std::int16_t zf_method = ZF_None) {
  Gas_Record g;
  g.Base_Pressure = 14.73f;
  g.Base_Temperature = 520;
  g.Specific_Gravity = 0.6f;
  g.Specific_Heat_Ratio = 1.3f;
  g.Viscosity = 0.0000069f;
  g.Heating_Value = 1000;
  g.Gas_Prop_File_Name = "None";
  g.Patm_Method = 11;
  g.ZF_Method = zf_method;
  return g;
}

std::string Result(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  return r ? r->text : "<none>";
}

// 100000 cfh from 100 to 200 psia at 520 R, efficiency 1, fuel 10 Cfh/hp; the atmospheric
// pressure entered as 14.7 psia.
Calc_Snapshot Compressor(int method, int solve_for, std::initializer_list<std::pair<int, const char*>> values = {}) {
  Calc_Snapshot in;
  in.solve_for = solve_for;
  in.decimals.assign(103, 3);
  in.Set(Role::LST, comp_duty::Method, {.code = method});
  const std::pair<int, const char*> units[] = {{0, "Cfh"}, {1, "Psi (Abs)"}, {3, "Rankine"}, {4, "Psi (Abs)"},
                                               {5, "Decimal"}, {6, "Hp"}, {7, "Cfh/hp"}};
  for (const auto& [list, text] : units) in.Set_Text(Role::UNIT_LST, list, text);
  const std::pair<int, const char*> base[] = {{0, "100000"}, {1, "100"}, {2, "200"}, {3, "520"},
                                              {4, "14.7"},   {5, "1"},   {6, "50"},  {7, "10"}};
  for (const auto& [dat, text] : base) in.Set_Text(Role::DAT, dat, text);
  for (const auto& [dat, text] : values) in.Set_Text(Role::DAT, dat, text);
  return in;
}

TEST_F(Duty, CompressorResultsInTheirUnits) {
  Quiet_Dialogue d;
  const Compressor_Run hp = Run_Compressor(Compressor(0, 6), Gas(), d);
  ASSERT_TRUE(hp.Done()) << hp.message;
  const double expected = 7.278e-5 * 100000 * 14.73 * (1.3 / 0.3) * (std::pow(2.0, 0.3 / 1.3) - 1);
  EXPECT_NEAR(Text_To_Value(Result(hp, 6)), expected, 2e-3);
  EXPECT_EQ(Result(hp, 100), "2.000 : 1");
  EXPECT_NEAR(Text_To_Value(Result(hp, 101)), Text_To_Value(Result(hp, 6)) * 10, 0.002);
  EXPECT_TRUE(Result(hp, 101).ends_with(" Cfh"));
  // The theoretic outlet temperature: the adiabatic rise taken at 90 % and over the efficiency.
  const double rise = 520 * (std::pow(2.0, 0.3 / 1.3) - 1) * 0.9;
  EXPECT_NEAR(Text_To_Value(Result(hp, 102)), 520 + rise, 2e-3);
  EXPECT_NE(Result(hp, 102).find(" Rankine"), std::string::npos);

  // 13.41 Cfh/kW is the same fuel rate as 10 Cfh/hp.
  Calc_Snapshot per_kw = Compressor(0, 6, {{7, "13.41"}});
  per_kw.Set_Text(Role::UNIT_LST, comp_duty::Fuel_Rate, "Cfh/kW");
  EXPECT_EQ(Result(Run_Compressor(per_kw, Gas(), d), 101), Result(hp, 101));
  Calc_Snapshot kwh = Compressor(0, 6);
  kwh.Set_Text(Role::UNIT_LST, comp_duty::Fuel_Rate, "kWh/hp");
  EXPECT_NE(Result(Run_Compressor(kwh, Gas(), d), 101).find(" kW"), std::string::npos);

  // The rule of thumb's outlet temperature has neither the efficiency nor the 90 %: at r 4.
  const Compressor_Run rot = Run_Compressor(Compressor(1, 6, {{2, "400"}, {5, "0.5"}}), Gas(), d);
  ASSERT_TRUE(rot.Done()) << rot.message;
  EXPECT_NEAR(Text_To_Value(Result(rot, 102)), 520 * std::pow(4.0, 0.3 / 1.3), 2e-3);

  // Each unknown solved from that power gives back its input, in the screen's units.
  const std::string power = Result(hp, 6);
  const struct { int solve_for; int dat; const char* expected; } back[] = {
      {0, 0, "100000.000"}, {1, 1, "100.000"}, {2, 2, "200.000"}, {5, 5, "1.000"}};
  for (const auto& row : back) {
    Calc_Snapshot in = Compressor(0, row.solve_for, {{6, power.c_str()}, {row.dat, "7"}});
    const Compressor_Run r = Run_Compressor(in, Gas(), d);
    ASSERT_TRUE(r.Done()) << row.solve_for << r.message;
    EXPECT_NEAR(Text_To_Value(Result(r, row.dat)), Text_To_Value(row.expected), 0.02 * Text_To_Value(row.expected) / 100)
        << row.solve_for;
  }
  EXPECT_TRUE(d.told.empty());
}

TEST_F(Duty, CompressorChecksInOrder) {
  const struct {
    int method;
    int solve_for;
    std::initializer_list<std::pair<int, const char*>> values;
    const char* message;
    int focus;  // DAT index; -1 none
  } rows[] = {
      {0, 3, {}, "No Item Selected For Calculation...", -1},
      {0, 6, {{4, "-1"}}, "Unacceptable Atmospheric Pressure Value...", 4},
      {0, 6, {{0, "-1"}}, "Unacceptable Flow Rate Value...", 0},
      // No flow or no power compresses nothing: no suction pressure or efficiency from it.
      {0, 1, {{0, "0"}}, "Unacceptable Flow Rate Value...", 0},
      {0, 6, {{5, "0"}}, "Unacceptable Efficiency Value...", 5},
      // A power below the least the method gives at an efficiency of 1 leaves no efficiency to
      // solve (above 1 a compressor would put more work into the gas than its power).
      {0, 5, {{6, "1"}}, "Unacceptable Power Value - The Power Is Less Than The Duty Needs At 100 Percent Efficiency...", 6},
      {1, 5, {{6, "1"}}, "Unacceptable Power Value - The Power Is Less Than The Duty Needs At 100 Percent Efficiency...", 6},
      {3, 5, {{6, "1"}}, "Unacceptable Power Value - The Power Is Less Than The Duty Needs At 100 Percent Efficiency...", 6},
      {0, 0, {{6, "-1"}}, "Unacceptable Power Value...", 6},
      {0, 5, {{6, "0"}}, "Unacceptable Power Value...", 6},
      {0, 6, {{1, "-20"}}, "Unacceptable Suction Pressure Value...", 1},
      {0, 1, {{2, "-20"}}, "Unacceptable Discharge Pressure Value...", 2},
      {0, 6, {{3, "0"}}, "Unacceptable Flowing Temperature Value...", 3},
      {0, 6, {{2, "50"}}, "Unacceptable Pressure Value - Discharge Pressure Must Be Greater Than Suction Pressure...", 1},
      {0, 6, {{1, "0"}}, "Unacceptable Suction Pressure - Double Check Value And Retry......", 1},
      // A discharge pressure search that cannot reach the power says so instead of showing
      // the pressure it was given, on the power.
      {1, 2, {{6, "1e9"}}, "Calculation Error - Double Check Values And Retry...", 6},
      // A power below the rule's least, at equal pressures: no suction or discharge gives it.
      {1, 1, {{6, "0.001"}}, "Unacceptable Power Value...", 6},
      {1, 2, {{6, "0.001"}}, "Unacceptable Power Value...", 6},
  };
  Quiet_Dialogue d;
  for (const auto& row : rows) {
    const Compressor_Run r = Run_Compressor(Compressor(row.method, row.solve_for, row.values), Gas(), d);
    EXPECT_EQ(r.status, Calc_Outcome::Status::Refused) << row.message;
    EXPECT_EQ(r.message, row.message);
    if (row.focus >= 0) {
      ASSERT_TRUE(r.focus) << row.message;
      EXPECT_EQ(r.focus->index, row.focus) << row.message;
    }
  }
  // Equal pressures pass for the power (1 : 1); a flow or an efficiency that spends a power on
  // them would divide by zero: refused on the pressures, as a discharge below the suction.
  EXPECT_EQ(Result(Run_Compressor(Compressor(0, 6, {{2, "100"}}), Gas(), d), 100), "1.000 : 1");
  for (int solve_for : {0, 5})
    EXPECT_EQ(Run_Compressor(Compressor(0, solve_for, {{2, "100"}}), Gas(), d).message,
              "Unacceptable Pressure Value - Discharge Pressure Must Be Greater Than Suction Pressure...");
  // A record never filled stops at its own check; entered compressibilities are refused
  // unless the suction pressure (whose method refines Z itself) is solved.
  EXPECT_EQ(Run_Compressor(Compressor(0, 6), Gas_Record{}, d).message, "Unacceptable Base Temperature Value...");
  EXPECT_EQ(Run_Compressor(Compressor(0, 6), Gas(ZF_Entered), d).message,
            "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
            "Another And Retry...");
  // A gauge unit with method 0 has no atmospheric pressure: 100 psig counts as 100 psia.
  Calc_Snapshot gauge = Compressor(0, 6);
  Gas_Record none = Gas();
  none.Patm_Method = 0;
  EXPECT_EQ(Run_Compressor(gauge, none, d).Atm_Pressure, 0.0f);
  EXPECT_EQ(Fuel_Consumption_Unit("Therms"), "Therms");
}

// The polytropic efficiency is the one that gives its power back, far from 1 too (a power
// twenty times the least: passes of the efficiency from 1 ran away and were refused), and an
// efficiency of 1 solved from the least power shows as 1, in either unit.
TEST_F(Duty, CompressorPolytropicEfficiencyGivesItsPowerBack) {
  Quiet_Dialogue d;
  for (const char* power : {"81", "120", "500", "2000"}) {
    Calc_Snapshot in = Compressor(3, 5, {{6, power}});
    in.decimals[comp_duty::Efficiency] = 7;
    const Compressor_Run e = Run_Compressor(in, Gas(), d);
    ASSERT_TRUE(e.Done()) << power << " hp: " << e.message;
    const double efficiency = Text_To_Value(Result(e, 5));
    EXPECT_TRUE(efficiency > 0 && efficiency <= 1) << power << " hp: " << Result(e, 5);
    const std::string shown = Result(e, 5);
    const Compressor_Run back = Run_Compressor(Compressor(3, 6, {{5, shown.c_str()}}), Gas(), d);
    ASSERT_TRUE(back.Done()) << back.message;
    EXPECT_NEAR(Text_To_Value(Result(back, 6)), Text_To_Value(power), 1e-5 * Text_To_Value(power)) << power << " hp";
  }
  for (const int method : {0, 1, 3}) {
    const std::string least = Result(Run_Compressor(Compressor(method, 6), Gas(), d), 6);
    EXPECT_EQ(Result(Run_Compressor(Compressor(method, 5, {{6, least.c_str()}}), Gas(), d), 5), "1.000") << method;
    Calc_Snapshot percent = Compressor(method, 5, {{6, least.c_str()}});
    percent.Set_Text(Role::UNIT_LST, comp_duty::Efficiency, "Percent");
    EXPECT_EQ(Result(Run_Compressor(percent, Gas(), d), 5), "100.000") << method;
    Calc_Snapshot typed = Compressor(method, 6, {{5, "100"}});
    typed.Set_Text(Role::UNIT_LST, comp_duty::Efficiency, "Percent");
    EXPECT_EQ(Result(Run_Compressor(typed, Gas(), d), 6), least) << method;
  }
}

// A suction pressure solved where the compressibility moves with it (a high-pressure duty under
// a real-gas method) is the one whose power is the power asked, to the digits both show: its
// passes follow the compressibility at each pressure they find until the pressure settles, and
// where they creep or swing (AGA 8 at 22,000 psia, a compressibility of 2.7) the root is
// bracketed (its tenth pass was shown, and a stop at fifty passes refused a case with an answer).
TEST_F(Duty, CompressorSuctionPressureSolvedUnderARealGasGivesItsPowerBack) {
  Quiet_Dialogue d;
  test::Temp_Dir dir;
  const test::Gas_Folders folders{dir};
  Gas_Record aga8 = Gas(ZF_AGA8_Detail);
  aga8.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0), 1036, 0.58f);
  const struct {
    Gas_Record gas;
    const char *flow, *suction, *discharge, *temperature, *efficiency;
  } duties[] = {{Gas(ZF_GPSA), "51542.1951", "891.647", "3718.707", "463.34", "0.2005"},
                {Gas(ZF_GPSA), "51542.1951", "300", "3718.707", "463.34", "0.2005"},
                {Gas(ZF_GPSA), "51542.1951", "1500", "3718.707", "463.34", "0.2005"},
                {aga8, "145833.333", "22162.64", "28299.74", "509.67", "0.75"}};
  for (const int method : {0, 3})
    for (const auto& duty : duties) {
      SCOPED_TRACE(std::to_string(method) + " at " + duty.suction + " psia");
      const auto run = [&](int solve_for, std::initializer_list<std::pair<int, const char*>> values) {
        Calc_Snapshot in = Compressor(method, solve_for,
                                      {{0, duty.flow}, {2, duty.discharge}, {3, duty.temperature}, {5, duty.efficiency}});
        for (const auto& [dat, text] : values) in.Set_Text(Role::DAT, dat, text);
        return Run_Compressor(in, duty.gas, d);
      };
      const Compressor_Run hp = run(6, {{1, duty.suction}});
      ASSERT_TRUE(hp.Done()) << hp.message;
      const std::string power = Result(hp, 6);
      const Compressor_Run p1 = run(1, {{6, power.c_str()}, {1, ""}});
      ASSERT_TRUE(p1.Done()) << p1.message;
      const std::string found = Result(p1, 1);
      EXPECT_EQ(Result(run(6, {{1, found.c_str()}}), 6), power) << "at " << found;
    }
}

// Station of 600 to 100 psig at 14.7 psia, inlet 40 F, required outlet 40 F, efficiency 0.7.
Calc_Snapshot Heater(int method, int solve_for, std::initializer_list<std::pair<int, const char*>> values = {}) {
  Calc_Snapshot in;
  in.solve_for = solve_for;
  in.decimals.assign(103, 3);
  in.Set(Role::LST, line_heater::Method, {.code = method});
  const std::pair<int, const char*> units[] = {{0, "Cfh"}, {1, "Psi"}, {3, "Fahrenheit"}, {5, "Psi (Abs)"},
                                               {6, "Btu/hr"}, {7, "Decimal"}, {8, "Btu/Lbm-F"}, {10, "F/Psi"}};
  for (const auto& [list, text] : units) in.Set_Text(Role::UNIT_LST, list, text);
  const std::pair<int, const char*> base[] = {{0, "100000"}, {1, "600"}, {2, "100"}, {3, "40"}, {4, "40"},
                                              {5, "14.7"},   {6, "0"},   {7, "0.7"},  {8, "0.55"}, {10, "0.07"}};
  for (const auto& [dat, text] : base) in.Set_Text(Role::DAT, dat, text);
  for (const auto& [dat, text] : values) in.Set_Text(Role::DAT, dat, text);
  return in;
}

TEST_F(Duty, LineHeaterResultsAndChecks) {
  const Heater_Run rate = Run_Line_Heater(Heater(2, 6), Gas(ZF_GPSA), test::Boxes());
  ASSERT_TRUE(rate.Done()) << rate.message;
  const double hr = Text_To_Value(Result(rate, 6));
  EXPECT_GT(hr, 0);
  // The heat delivered is E x HR; the fuel is the rating over the heating value.
  EXPECT_NEAR(Text_To_Value(Result(rate, 100)), 0.7 * hr, 0.01);
  EXPECT_TRUE(Result(rate, 100).ends_with(" Btu/hr"));
  EXPECT_EQ(Result(rate, 101), Format_Value(hr / 1000, 3) + " Cfh");
  EXPECT_EQ(Result(rate, 102), Format_Value(40 + 500 * 0.07, 3) + " Fahrenheit");
  EXPECT_FLOAT_EQ(rate.Atm_Pressure, 14.7f);
  EXPECT_LT(rate.Compressibility, 1.0f);
  // The same specific heat typed in J/kg-K gives the same rating.
  Calc_Snapshot si = Heater(2, 6, {{8, "2302.74"}});
  si.Set_Text(Role::UNIT_LST, line_heater::Specific_Heat, "J/kg-K");
  EXPECT_NEAR(Text_To_Value(Result(Run_Line_Heater(si, Gas(ZF_GPSA), test::Boxes()), 6)), hr, hr * 1e-5);
  // Flow and efficiency solved from that rating give back their inputs.
  const std::string rating = Result(rate, 6);
  EXPECT_NEAR(Text_To_Value(Result(Run_Line_Heater(Heater(2, 0, {{6, rating.c_str()}, {0, ""}}), Gas(ZF_GPSA), test::Boxes()), 0)),
              100000, 0.5);
  EXPECT_NEAR(Text_To_Value(Result(Run_Line_Heater(Heater(2, 7, {{6, rating.c_str()}, {7, ""}}), Gas(ZF_GPSA), test::Boxes()), 7)),
              0.7, 1e-3);

  const struct {
    int solve_for;
    std::initializer_list<std::pair<int, const char*>> values;
    const char* message;
    int focus;
  } rows[] = {
      {1, {}, "No Item Selected For Calculation...", -1},
      {6, {{5, "-1"}}, "Unacceptable Atmospheric Pressure Value...", 5},
      {6, {{0, "-1"}}, "Unacceptable Flow Rate Value...", 0},
      {6, {{7, "0"}}, "Unacceptable Efficiency Value...", 7},
      {6, {{7, "1.5"}}, "Unacceptable Efficiency Value...", 7},
      {0, {{6, "-1"}}, "Unacceptable Heater Rating Value...", 6},
      // No rating heats no flow, at no efficiency (the efficiency from it ended in the
      // calculation error).
      {7, {{6, "0"}}, "Unacceptable Heater Rating Value...", 6},
      {6, {{1, "-20"}}, "Unacceptable Inlet Pressure Value...", 1},
      {6, {{2, "-20"}}, "Unacceptable Outlet Pressure Value...", 2},
      {6, {{3, "-460"}}, "Unacceptable Inlet Temperature Value...", 3},
      {6, {{4, "-460"}}, "Unacceptable Outlet Temperature Value...", 4},
      // An absolute inlet pressure of 0 passes the check and is refused by the method.
      {6, {{1, "-14.7"}}, "Unacceptable Inlet Pressure - Double Check Value And Retry......", 1},
  };
  for (const auto& row : rows) {
    const Heater_Run r = Run_Line_Heater(Heater(2, row.solve_for, row.values), Gas(ZF_None), test::Boxes());
    EXPECT_EQ(r.status, Calc_Outcome::Status::Refused) << row.message;
    EXPECT_EQ(r.message, row.message);
    if (row.focus >= 0) {
      ASSERT_TRUE(r.focus) << row.message;
      EXPECT_EQ(r.focus->index, row.focus) << row.message;
    }
  }
  // A compressibility outside NX-19's range names the inlet value outside it.
  test::Temp_Dir dir;
  const test::Gas_Folders folders{dir};
  Gas_Record nx19 = Gas(ZF_NX19_Standard);
  nx19.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0), 1036, 0.58f);
  ASSERT_TRUE(Run_Line_Heater(Heater(2, 6), nx19, test::Boxes()).Done());
  for (const auto& [dat, text] : {std::pair{3, "400"}, std::pair{1, "8000"}}) {
    const Heater_Run r = Run_Line_Heater(Heater(2, 6, {{dat, text}}), nx19, test::Boxes());
    EXPECT_EQ(r.message, "An Error Occured Calculating The Compressibility Value - Check The Entered Values...") << text;
    ASSERT_TRUE(r.focus) << text;
    EXPECT_EQ(r.focus->index, dat) << text;
  }
  EXPECT_EQ(Run_Line_Heater(Heater(2, 6), Gas_Record{}, test::Boxes()).message, "Unacceptable Base Temperature Value...");
  EXPECT_EQ(Run_Line_Heater(Heater(1, 6), Gas(ZF_Entered), test::Boxes()).message,
            "The Selected Compressibility Calculation Method Is Not Supported By This Calculation Routine - Select "
            "Another And Retry...");
}

// The fixture with the entered enthalpies of method 1 in Btu/Lbm (10 in, 30 out).
Calc_Snapshot Heater_Case(int method, int solve_for, std::initializer_list<std::pair<int, const char*>> values) {
  Calc_Snapshot in = Heater(method, solve_for);
  if (method == 1) {
    in.Set_Text(Role::UNIT_LST, line_heater::Enthalpy_In, "Btu/Lbm");
    in.Set_Text(Role::DAT, line_heater::Enthalpy_In, "10");
    in.Set_Text(Role::DAT, line_heater::Enthalpy_Out, "30");
  }
  for (const auto& [dat, text] : values) in.Set_Text(Role::DAT, dat, text);
  return in;
}

// A station no heater serves is refused at the field to mend, whichever quantity is solved
// for: pressure rising through it, a gas already warm enough, a heater outlet temperature
// below absolute zero, an efficiency above 1 or from no flow at all. Each of these showed a
// negative rating, flow or fuel, or a temperature below absolute zero, as a result.
TEST_F(Duty, LineHeaterRefusesAStationNoHeaterServes) {
  const std::string rises = "Unacceptable Pressure Value - Inlet Pressure Must Be Greater Than Outlet Pressure...";
  const std::string warm =
      "Unacceptable Inlet Temperature Value - The Gas Needs No Heating To Reach The Required Outlet Temperature...";
  const std::string enthalpy = "Unacceptable Enthalpy Value - Enthalpy Out Must Be Greater Than Enthalpy In...";
  const std::string frozen =
      "Unacceptable Joule-Thomson Value - The Heater Outlet Temperature Would Be Below Absolute Zero...";
  const std::string small = "Unacceptable Heater Rating Value - The Heater Rating Is Less Than The Heat Required...";
  const struct {
    int method, solve_for;
    std::initializer_list<std::pair<int, const char*>> values;
    std::string message;
    int focus;
  } rows[] = {
      // The outlet above the inlet, by either field (the shipped sample's sweep: 0.08 and 2e6).
      {2, 6, {{1, "0.08"}}, rises, 1},
      {2, 6, {{2, "2e6"}}, rises, 1},
      {2, 0, {{2, "601"}, {6, "1000000"}}, rises, 1},
      {1, 7, {{1, "50"}, {6, "1000000"}}, rises, 1},
      // Inlet gas warmer than the heater would have to make it (40 F + 500 psi x 0.07 F/psi).
      {2, 6, {{3, "400000"}}, warm, 3},
      {2, 0, {{3, "80"}, {6, "1000000"}}, warm, 3},
      {2, 7, {{3, "80"}, {6, "1000000"}}, warm, 3},
      // No cut and no rise in temperature: nothing to heat.
      {2, 6, {{2, "600"}}, warm, 3},
      // A gas that warms across the cut (a negative coefficient) and arrives warm enough.
      {2, 6, {{10, "-0.01"}}, warm, 3},
      {1, 6, {{9, "5"}}, enthalpy, 9},
      {1, 0, {{8, "5"}, {9, "5"}, {6, "1000"}}, enthalpy, 9},
      {2, 6, {{8, "0"}}, "Unacceptable Specific Heat Value...", 8},
      {2, 0, {{8, "-0.55"}, {6, "1000000"}}, "Unacceptable Specific Heat Value...", 8},
      // 40 F less 500 psi x 1 F/psi is below absolute zero.
      {2, 6, {{10, "-1"}}, frozen, 10},
      {1, 6, {{10, "-1"}}, frozen, 10},
      // 1000 Btu/hr cannot deliver the 1.1 MMBtu/hr that 100000 cfh needs.
      {2, 7, {{6, "1000"}}, small, 6},
      {1, 7, {{6, "1000"}}, small, 6},
      {2, 7, {{0, "0"}, {6, "1000000"}}, "Unacceptable Flow Rate Value...", 0},
  };
  for (const auto& row : rows) {
    const std::string where = std::to_string(row.method) + "/" + std::to_string(row.solve_for) + ": " + row.message;
    const Heater_Run r = Run_Line_Heater(Heater_Case(row.method, row.solve_for, row.values), Gas(ZF_GPSA), test::Boxes());
    EXPECT_EQ(r.status, Calc_Outcome::Status::Refused) << where;
    EXPECT_EQ(r.message, row.message) << where;
    ASSERT_TRUE(r.focus) << where;
    EXPECT_EQ(r.focus->index, row.focus) << where;
    EXPECT_TRUE(r.results.empty()) << where;
  }
}

// Stations a heater serves, at the edges of what passes: every answer is possible (a positive
// rating, heat and fuel, the heater raising the gas above its inlet temperature), and the
// rating put back as an input gives back the flow and the efficiency it was solved from.
TEST_F(Duty, LineHeaterAnswersRoundTrip) {
  const struct {
    int method;
    std::initializer_list<std::pair<int, const char*>> values;
    double inlet_f, efficiency;
  } rows[] = {
      {2, {}, 40, 0.7},
      {1, {}, 40, 0.7},
      {2, {{2, "600"}, {3, "20"}}, 20, 0.7},     // no cut: heated from 20 F to 40 F
      {2, {{10, "-0.01"}, {3, "0"}}, 0, 0.7},    // warms across the cut, yet not enough
      {2, {{1, "0"}, {2, "0"}, {3, "30"}}, 30, 0.7},  // at atmospheric pressure
      {2, {{7, "1"}}, 40, 1.0},                   // efficiency at its limit
      {1, {{7, "0.05"}, {0, "1"}}, 40, 0.05},
  };
  for (const auto& row : rows) {
    const std::string where = "method " + std::to_string(row.method) + " inlet " + std::to_string(row.inlet_f) +
                              " efficiency " + std::to_string(row.efficiency);
    const Calc_Snapshot asked = Heater_Case(row.method, 6, row.values);
    const Heater_Run rate = Run_Line_Heater(asked, Gas(ZF_GPSA), test::Boxes());
    ASSERT_TRUE(rate.Done()) << where << ": " << rate.message;
    for (int dat : {6, 100, 101}) EXPECT_GT(Text_To_Value(Result(rate, dat)), 0) << where << ": " << dat;
    EXPECT_GT(Text_To_Value(Result(rate, 102)), row.inlet_f) << where;
    const std::string rating = Result(rate, 6);
    const double flow = Text_To_Value(asked.Text(Role::DAT, line_heater::Flow));

    // The rating put back as an input, the quantity in DAT(unknown) emptied and solved for.
    auto solve_back = [&](int unknown) {
      Calc_Snapshot back = asked;
      back.solve_for = unknown;
      back.Set_Text(Role::DAT, line_heater::Rating, rating);
      back.Set_Text(Role::DAT, unknown, "");
      return Run_Line_Heater(back, Gas(ZF_GPSA), test::Boxes());
    };
    const Heater_Run by_q = solve_back(0), by_e = solve_back(7);
    ASSERT_TRUE(by_q.Done()) << where << ": " << by_q.message;
    ASSERT_TRUE(by_e.Done()) << where << ": " << by_e.message;
    EXPECT_NEAR(Text_To_Value(Result(by_q, 0)), flow, flow * 1e-5 + 1e-3) << where;
    EXPECT_NEAR(Text_To_Value(Result(by_e, 7)), row.efficiency, 1e-3) << where;
    // The same heat and fuel whichever quantity was solved.
    for (int dat : {100, 101}) {
      const double asked_value = Text_To_Value(Result(rate, dat));
      EXPECT_NEAR(Text_To_Value(Result(by_q, dat)), asked_value, asked_value * 1e-5) << where << ": " << dat;
      EXPECT_NEAR(Text_To_Value(Result(by_e, dat)), asked_value, asked_value * 1e-5) << where << ": " << dat;
    }
  }
}

TEST_F(Duty, LineHeaterCalculatedEnthalpies) {
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  Gas_Record gas = Gas(ZF_AGA8_Detail);
  gas.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0));
  Heater_Values v;
  v.solve_for = "HEAT_RATE";
  v.Qb = 100000;
  v.P1 = 600;
  v.P2 = 100;
  v.T1 = 499.67f;
  v.T2 = 499.67f;
  v.E = 0.7f;
  v.JT = 99;  // an entered coefficient the method replaces with the inlet state's
  v.Patm = 14.7f;
  ASSERT_EQ(Calc_Heat_Calc_Enthalpy(v, gas, test::Boxes()).code, 0) << msg.Last().text;
  EXPECT_TRUE(msg.Shown().empty()) << msg.Last().text;
  // The inlet state's properties, as the property routine gives them.
  float density = 0, sg = 0.6f, H = 0, S = 0, Cv = 0, Cp = 0, JT = 0;
  std::int16_t flag = 0;
  const float z1 = Calc_ZF(ZF_AGA8_Detail, 614.7f, 14.7f, 14.73f, 520, sg, 499.67f, gas.Gas_Prop_File_Name, density,
                           flag, 0, test::Boxes());
  std::string props, summary;
  Calc_Therm_Props(1, 99, 614.7f, 499.67f, z1, v.Zb, density, 14.7f, gas, H, S, Cv, Cp, JT, props, summary, test::Boxes());
  EXPECT_FLOAT_EQ(v.JT, JT);
  EXPECT_FLOAT_EQ(v.h1, H / 2326.0f);
  EXPECT_NEAR(v.rho1, density, 1e-6);
  // A pipeline gas cools about 4 to 5 K/MPa; 500 psi of drop at JT K/MPa needs
  // 500 x JT x 1.8 x 0.006894757 F of heating (100 psi at 4 K/MPa: 4.96 F).
  EXPECT_GT(v.JT, 3.5f);
  EXPECT_LT(v.JT, 6.0f);
  EXPECT_NEAR(v.t_out - v.T2, 500 * v.JT * 1.8 * 0.006894757, 1e-3);
  EXPECT_NEAR(100 * 4 * 1.8 * 0.006894757, 4.96, 0.005);
  // Cold gas heated back to its inlet temperature after the drop: a positive rise.
  EXPECT_GT(v.h2, v.h1);
  EXPECT_GT(v.HR, 0);
  for (const char* unknown : {"Q", "E"}) {
    Heater_Values w = v;
    w.solve_for = unknown;
    if (w.solve_for == "Q") w.Qb = 0;
    if (w.solve_for == "E") w.E = 0;
    ASSERT_EQ(Calc_Heat_Calc_Enthalpy(w, gas, test::Boxes()).code, 0) << unknown;
    EXPECT_NEAR(w.Qb, 100000, 1) << unknown;
    EXPECT_NEAR(w.E, 0.7, 1e-5) << unknown;
  }
  // Gas at 100 F cools across the cut to well above 40 F: no heating, and nothing solved.
  Heater_Values warm = v;
  warm.T1 = 559.67f;
  EXPECT_EQ(Calc_Heat_Calc_Enthalpy(warm, gas, test::Boxes()).code, -4);
  EXPECT_EQ(warm.HR, v.HR);
  const Heater_Run refused = Run_Line_Heater(Heater(0, 6, {{3, "100"}}), gas, test::Boxes());
  EXPECT_EQ(refused.message,
            "Unacceptable Inlet Temperature Value - The Gas Needs No Heating To Reach The Required Outlet Temperature...");
  ASSERT_TRUE(refused.focus);
  EXPECT_EQ(refused.focus->index, 3);
  EXPECT_TRUE(Run_Line_Heater(Heater(0, 6), gas, test::Boxes()).Done());
  // A gas file without a composition stops with its message, never with enthalpies of 0.
  Heater_Values none = v;
  gas.Gas_Prop_File_Name = dir.File("missing.prp");
  EXPECT_EQ(Calc_Heat_Calc_Enthalpy(none, gas, test::Boxes()).code, -2);
  EXPECT_EQ(msg.Last().text, "Error Reading Gas Properties File " + dir.File("missing.prp") + "...");
  EXPECT_EQ(none.HR, v.HR);
}

// Hostile values in each input of the compressor and line heater duties, each quantity solved
// for: a refusal, the calculation error, or results that are all usable numbers.
TEST_F(Duty, HostileInputsNeverShowAnUnusableResult) {
  std::vector<Control_Ref> compressor_inputs, heater_inputs;
  for (int i = 0; i <= 7; ++i) compressor_inputs.push_back({Role::DAT, i});
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) heater_inputs.push_back({Role::DAT, i});
  Quiet_Dialogue d;
  std::vector<test::Hostile_Case> cases;
  for (int method : {0, 1})
    cases.push_back({"compressor by " + std::to_string(method), Compressor(method, 6),
                     [&d](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Compressor(s, Gas(), d); },
                     compressor_inputs, {}});
  for (int method : {1, 2})
    cases.push_back({"line heater by " + std::to_string(method), Heater_Case(method, 6, {}),
                     [](const Calc_Snapshot& s) -> Calc_Outcome { return Run_Line_Heater(s, Gas(ZF_GPSA), test::Boxes()); },
                     heater_inputs, {}});
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
