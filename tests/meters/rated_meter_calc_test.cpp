// The diaphragm and rotary meter calculations as their screens run them: the checks in their
// order with the control each focuses, the solved inlet pressure that settles over passes,
// the flowing compressibility at the absolute inlet pressure, and the methods that part with
// pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/calc_outcome.h"
#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "meter_fixture.h"
#include "meters/engine/pulse_calc.h"
#include "meters/engine/rated_meter_calc.h"
#include "meters/engine/rated_meters.h"
#include "tables/engine/prop_tables.h"
#include "support/hostile_inputs.h"
#include "support/show_found.h"
#include "tests/gas/gas_test_support.h"

namespace kx {
namespace {

struct Quiet_Dialogue : Calc_Dialogue {
  bool Ask(const Msg_Request&) override { return true; }
  void Tell(const Msg_Request& n) override { told.push_back(n.text); }
  std::vector<std::string> told;
};

Meter_Record Meter(const char* code, int type, float capacity) {
  Meter_Record m;
  m.code.Set_Plain(code);
  m.manufacturer.Set_Plain("Acme");
  m.model.Set_Plain(code);
  m.type = static_cast<std::int16_t>(type);
  m.max_capacity = capacity;
  m.c_units.Set_Plain("Cfh");
  m.rated_differential = 2.0f;
  m.frictional_loss = 0.5f;
  m.dl_units.Set_Plain("Inches H2O");
  m.rated_pressure = 0.25f;
  m.max_pressure = 175;
  m.p_units.Set_Plain("Psi");
  m.rated_temperature = 60;
  m.t_units.Set_Plain("Fahrenheit");
  m.rated_z = 1;
  m.rated_sg = 0.6f;
  m.rated_patm = 14.48f;
  m.rated_pb = 14.73f;
  m.patm_pb_units.Set_Plain("Psi");
  m.rated_tb = 60;
  m.tb_units.Set_Plain("Fahrenheit");
  m.display = 1;
  return m;
}

class Rated_Meter_Calc : public ::testing::Test {
 protected:
  void SetUp() override {
    Meter_Record turbine = Meter("TRB-4", Meter_Turbine, 18000);
    turbine.min_capacity = 900;
    Meter_Record pulse = Meter("PLS-10", Meter_Pulse, 0);
    pulse.meter_factor = 10;
    pulse.f_units.Set_Plain("Mcf");
    Prop_Tables().meter = {Meter_Record{}, Meter("DIA-425", Meter_Diaphragm, 425), Meter("ROT-3M", Meter_Rotary, 3000),
                           turbine, pulse};
  }
  void TearDown() override { Prop_Tables() = Prop_Table_State{}; }

  // The rating's own line: 0.25 psig (over an entered atmospheric pressure of 14.48 psia),
  // 60 F, the flow at its maximum capacity, the entered compressibilities 1.
  static Calc_Snapshot Line(bool diaphragm, int solve_for) {
    Calc_Snapshot in;
    in.solve_for = solve_for;
    in.Set(Role::DAT_LST, rated::Meter, {.text = diaphragm ? "DIA-425" : "ROT-3M", .code = diaphragm ? 1 : 2});
    in.Set(Role::LST, rated::Method, {.text = "", .code = diaphragm ? 2 : 0});
    auto value = [&](int dat, const char* text, const char* unit) {
      in.Set_Text(Role::DAT, dat, text);
      if (unit) in.Set_Text(Role::UNIT_LST, dat, unit);
    };
    value(1, "0.25", "Psi");
    value(2, "2", "Inches H2O");
    value(3, diaphragm ? "425" : "3000", "Cfh");
    value(6, "14.48", "Psi (Abs)");
    value(7, "60", "Fahrenheit");
    value(8, "1", nullptr);
    value(9, "1", nullptr);
    return in;
  }
  Rated_Meter_Run Run(bool diaphragm, const Calc_Snapshot& in) {
    return diaphragm ? Run_Diaphragm(in, gas, dialogue) : Run_Rotary(in, gas, dialogue);
  }
  static double Number(const Rated_Meter_Run& r, int dat) {
    const Result_Text* t = r.Result(Role::DAT, dat);
    return t ? Text_To_Value(t->text) : std::nan("");
  }

  Gas_Record gas = [] {
    Gas_Record g = test::Natural_Gas(ZF_Entered);
    g.Patm_Method = 11;
    return g;
  }();
  Quiet_Dialogue dialogue;
};

TEST_F(Rated_Meter_Calc, ChecksComeInTheirOrderWithTheFieldToFocus) {
  struct Case {
    bool diaphragm;
    int solve_for;
    Role role;
    int index;
    const char* text;
    const char* message;
    int focus;  // DAT index; -1 none, -3 the meter's code list
  };
  const Case cases[] = {
      {true, 3, Role::DAT_LST, rated::Meter, "NO-SUCH", "Unacceptable Meter Size/Type...", -3},
      {true, 3, Role::DAT_LST, rated::Meter, "ROT-3M", "Unacceptable Meter Size/Type...", -3},  // not a diaphragm meter
      {false, 3, Role::DAT_LST, rated::Meter, "DIA-425", "Unacceptable Meter Size/Type...", -3},
      {true, 7, Role::DAT, rated::Inlet_Pressure, "0.25", "No Item Selected For Calculation...", -1},
      {true, 3, Role::DAT, rated::Differential, "0", "Unacceptable Differential Value...", 2},
      {true, 1, Role::DAT, rated::Flow, "0", "Unacceptable Flow Value...", 3},
      {false, 1, Role::DAT, rated::Flow, "", "Unacceptable Flow Value...", 3},
      {true, 3, Role::DAT, rated::Temperature, "-460", "Unacceptable Flowing Temperature Value...", 7},
      {true, 3, Role::DAT, rated::Inlet_Pressure, "-1", "Unacceptable Inlet Pressure Value...", 1},
      // The rotary screen checks the starting value even when it solves for the pressure.
      {false, 1, Role::DAT, rated::Inlet_Pressure, "-1", "Unacceptable Inlet Pressure Value...", 1},
      {true, 3, Role::DAT, rated::Elevation, "-1", "Unacceptable Atmospheric Pressure Value...", 6},
      {true, 3, Role::DAT, rated::Z_Base, "0", "Unacceptable Base Compressibility Value...", 8},
      {false, 3, Role::DAT, rated::Z_Flowing, "0", "Unacceptable Flowing Compressibility Value...", 9},
      // A differential no more than the meter's frictional loss passes no flow: refused on it.
      {true, 3, Role::DAT, rated::Differential, "0.5",
       "Calculation Error - The Frictional Pressure Loss Exceeds The Specified Differential Pressure...", 2},
  };
  for (const Case& c : cases) {
    Calc_Snapshot in = Line(c.diaphragm, c.solve_for);
    Control_State& state = in.controls[{c.role, c.index}];
    state.text = c.text;
    if (c.role == Role::DAT_LST) state.code = -1;
    const Rated_Meter_Run r = Run(c.diaphragm, in);
    EXPECT_EQ(r.status, Calc_Outcome::Status::Refused) << c.message;
    EXPECT_EQ(r.message, c.message) << c.text;
    if (c.focus >= 0)
      EXPECT_EQ(r.focus, (Control_Ref{Role::DAT, c.focus})) << c.message;
    else if (c.focus == -3)
      EXPECT_EQ(r.focus, (Control_Ref{Role::DAT_LST, rated::Meter})) << c.message;
    else
      EXPECT_FALSE(r.focus) << c.message;
  }
  // No method chosen; a record without base conditions.
  Calc_Snapshot in = Line(true, 3);
  in.controls[{Role::LST, rated::Method}].code = -1;
  EXPECT_EQ(Run(true, in).message, "No Calculation Method Selected...");
  EXPECT_EQ(Run(true, in).focus, (Control_Ref{Role::LST, rated::Method}));
  gas.Base_Temperature = 0;
  EXPECT_EQ(Run(false, Line(false, 3)).message, "Unacceptable Base Temperature Value...");
}

// A diaphragm meter's inlet below the atmosphere is refused in gauge and absolute units alike:
// an inlet pressure solved in Bar (Abs) at 0 F for a fifth of its rating had been shown, the same
// case in Psi refused as a negative inlet pressure.
TEST_F(Rated_Meter_Calc, AnInletBelowTheAtmosphereIsRefusedInEveryUnit) {
  struct Case {
    int solve_for;
    const char* unit;
    const char* inlet;
    const char* flow;
    const char* message;
    int focus;
  };
  const char* const negative =
      "Calculation Error - Negative Inlet Pressure Calculated. Invalid Differential Pressure Or Flow Rate Value...";
  const Case cases[] = {
      {1, "Psi", "0.25", "100", negative, 2},
      {1, "Psi (Abs)", "14.73", "100", negative, 2},
      {3, "Psi", "-0.5", "425", "Unacceptable Inlet Pressure Value...", 1},
      {3, "Psi (Abs)", "13.98", "425", "Unacceptable Inlet Pressure Value...", 1},
  };
  for (const Case& c : cases) {
    Calc_Snapshot in = Line(true, c.solve_for);
    in.Set_Text(Role::UNIT_LST, rated::Inlet_Pressure, c.unit);
    in.Set_Text(Role::DAT, rated::Inlet_Pressure, c.inlet);
    in.Set_Text(Role::DAT, rated::Flow, c.flow);
    const Rated_Meter_Run r = Run(true, in);
    EXPECT_EQ(r.message, c.message) << c.unit << " " << c.inlet;
    EXPECT_EQ(r.focus, (Control_Ref{Role::DAT, c.focus})) << c.unit << " " << c.inlet;
  }
  // At the rating's own line in absolute units the inlet pressure solves back.
  Calc_Snapshot in = Line(true, 1);
  in.Set_Text(Role::UNIT_LST, rated::Inlet_Pressure, "Psi (Abs)");
  in.Set_Text(Role::DAT, rated::Inlet_Pressure, "14.73");
  const Rated_Meter_Run r = Run(true, in);
  ASSERT_EQ(r.status, Calc_Outcome::Status::Done) << r.message;
  EXPECT_NEAR(Number(r, rated::Inlet_Pressure), 14.73, 0.02);
}

TEST_F(Rated_Meter_Calc, AtItsRatingAMeterPassesItsCapacityAndEachUnknownSolvesBack) {
  for (bool diaphragm : {true, false}) {
    const double capacity = diaphragm ? 425 : 3000;
    const Rated_Meter_Run q = Run(diaphragm, Line(diaphragm, 3));
    ASSERT_TRUE(q.Done()) << q.message;
    EXPECT_NEAR(Number(q, rated::Flow), capacity, 0.01);
    EXPECT_NEAR(Number(q, rated::Capacity_Factor), 1, 0.001);
    // The inlet pressure from the capacity, starting from an empty field.
    Calc_Snapshot p = Line(diaphragm, 1);
    p.Set_Text(Role::DAT, rated::Inlet_Pressure, "");
    const Rated_Meter_Run rp = Run(diaphragm, p);
    ASSERT_TRUE(rp.Done()) << rp.message;
    EXPECT_NEAR(Number(rp, rated::Inlet_Pressure), 0.25, 0.002);
  }
  const Rated_Meter_Run dp = Run(true, Line(true, 2));
  ASSERT_TRUE(dp.Done());
  EXPECT_NEAR(Number(dp, rated::Differential), 2, 0.002);  // in of water, as its unit list shows
}

TEST_F(Rated_Meter_Calc, SpragueAndRockwellPartWithPressureAndGriSwriEqualsRockwell) {
  auto flow = [&](int method, const char* psig) {
    Calc_Snapshot in = Line(true, 3);
    in.controls[{Role::LST, rated::Method}].code = method;
    in.Set_Text(Role::DAT, rated::Inlet_Pressure, psig);
    return Number(Run(true, in), 3);
  };
  EXPECT_NEAR(flow(1, "0.25"), flow(2, "0.25"), 0.01);  // at the rated pressure
  EXPECT_GT(flow(1, "5"), flow(2, "5") * 1.02);
  EXPECT_DOUBLE_EQ(flow(3, "5"), flow(2, "5"));
}

// The compressibility methods take an absolute pressure: the flowing factor is worked out at
// the gauge inlet pressure plus the site's atmospheric pressure.
TEST_F(Rated_Meter_Calc, FlowingCompressibilityIsAtTheAbsoluteInletPressure) {
  gas.ZF_Method = ZF_GPSA;
  for (bool diaphragm : {true, false}) {
    Calc_Snapshot in = Line(diaphragm, 3);
    in.Set_Text(Role::DAT, rated::Inlet_Pressure, "300");
    const Rated_Meter_Run r = Run(diaphragm, in);
    ASSERT_TRUE(r.Done()) << r.message;
    float density = 0, sg = gas.Specific_Gravity;
    std::int16_t violation = 0;
    const float at_absolute = Calc_ZF(gas.ZF_Method, 314.48f, 14.48f, gas.Base_Pressure, gas.Base_Temperature, sg,
                                      519.67f, gas.Gas_Prop_File_Name, density, violation, 0, test::Boxes());
    sg = gas.Specific_Gravity;
    const float at_gauge = Calc_ZF(gas.ZF_Method, 300, 14.48f, gas.Base_Pressure, gas.Base_Temperature, sg, 519.67f,
                                   gas.Gas_Prop_File_Name, density, violation, 0, test::Boxes());
    ASSERT_NE(at_absolute, at_gauge);
    EXPECT_FLOAT_EQ(r.Zf, at_absolute);
    EXPECT_FLOAT_EQ(r.Atm_Pressure, 14.48f);
  }
}

// The atmosphere is the site's whatever the unit: 0.25 psig typed as 14.73 psia beside the
// entered 14.48 psia is the same meter case.
TEST_F(Rated_Meter_Calc, AnAbsolutePressureUnitGivesTheGaugeAnswer) {
  for (const bool diaphragm : {false, true}) {
    SCOPED_TRACE(diaphragm ? "diaphragm" : "rotary");
    const Rated_Meter_Run gauge = Run(diaphragm, Line(diaphragm, 3));
    ASSERT_TRUE(gauge.Done()) << gauge.message;
    Calc_Snapshot in = Line(diaphragm, 3);
    in.Set_Text(Role::DAT, rated::Inlet_Pressure, "14.73");
    in.Set_Text(Role::UNIT_LST, rated::Inlet_Pressure, "Psi (Abs)");
    const Rated_Meter_Run r = Run(diaphragm, in);
    ASSERT_TRUE(r.Done()) << r.message;
    EXPECT_FLOAT_EQ(r.Atm_Pressure, 14.48f);
    EXPECT_NEAR(Number(r, rated::Flow), Number(gauge, rated::Flow), 0.0015);
    // A solved inlet shows in the unit asked.
    Calc_Snapshot solved = in;
    solved.solve_for = 1;
    solved.Set_Text(Role::DAT, rated::Flow, Format_Value(Number(gauge, rated::Flow), 3));
    const Rated_Meter_Run p = Run(diaphragm, solved);
    ASSERT_TRUE(p.Done()) << p.message;
    EXPECT_NEAR(Number(p, rated::Inlet_Pressure), 14.73, 0.01);
  }
}

TEST_F(Rated_Meter_Calc, ASolvedInletPressureSettlesWithTheCompressibilityAtEachPassOrIsRefused) {
  gas.ZF_Method = ZF_GPSA;
  Calc_Snapshot in = Line(false, 1);
  in.Set_Text(Role::DAT, rated::Flow, "150000");
  const Rated_Meter_Run r = Run(false, in);
  ASSERT_TRUE(r.Done()) << r.message;
  const double p = Number(r, rated::Inlet_Pressure);
  // The pressure found passes the flow back within the tolerance.
  Calc_Snapshot back = Line(false, 3);
  back.Set_Text(Role::DAT, rated::Inlet_Pressure, r.Result(Role::DAT, rated::Inlet_Pressure)->text);
  const Rated_Meter_Run q = Run(false, back);
  ASSERT_TRUE(q.Done());
  EXPECT_NEAR(Number(q, rated::Flow), 150000, 150000 * 0.0005) << p;
  EXPECT_LT(r.Zf, 1);
  // Ten thousand Cfh through the 425 Cfh diaphragm meter needs 4,601 psig, where the GPSA
  // compressibility falls fast with the pressure: the passes settle all the same, and the
  // pressure gives its flow back. Twenty thousand, which no pressure delivers (the gas packs in
  // faster than the pressure rises), swings pass after pass: refused, not a success that
  // leaves the field its old text.
  gas.ZF_Method = ZF_GPSA;
  Calc_Snapshot far = Line(true, 1);
  far.Set_Text(Role::DAT, rated::Flow, "10000");
  const Rated_Meter_Run high = Run(true, far);
  ASSERT_TRUE(high.Done()) << high.message;
  Calc_Snapshot high_back = Line(true, 3);
  high_back.Set_Text(Role::DAT, rated::Inlet_Pressure, high.Result(Role::DAT, rated::Inlet_Pressure)->text);
  EXPECT_NEAR(Number(Run(true, high_back), rated::Flow), 10000, 0.01);
  far.Set_Text(Role::DAT, rated::Flow, "20000");
  const Rated_Meter_Run unsettled = Run(true, far);
  EXPECT_EQ(unsettled.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(unsettled.message, Unsettled_Inlet_Pressure);
  EXPECT_EQ(unsettled.focus, (Control_Ref{Role::DAT, rated::Flow})) << "the flow no pressure delivers";
  EXPECT_FALSE(unsettled.Result(Role::DAT, rated::Inlet_Pressure));
}

// The inlet pressure solved is the same whatever the field held before: its first pass, with the
// gas taken as ideal, only starts the repetition, even where the field already held that pass's
// pressure (which ended the passes there, with the gas ideal).
TEST_F(Rated_Meter_Calc, ASolvedInletPressureHangsOnNoOldTextOfItsField) {
  for (const bool turbine : {false, true}) {
    SCOPED_TRACE(turbine ? "turbine" : "diaphragm");
    auto solve = [&](int z_method, const std::string& old_text) {
      gas.ZF_Method = z_method;
      // About 150 psia, where the compressibility is the gas's own.
      Calc_Snapshot in = Line(!turbine, 1);
      in.Set_Text(Role::DAT, rated::Flow, "1420");
      if (turbine) {
        in.Set(Role::DAT_LST, rated::Meter, {.text = "TRB-4", .code = 3});
        in.Set(Role::LST, rated::Method, {.text = "", .code = 0});
        in.Set_Text(Role::DAT, rated::Flow, "180000");
        in.Set_Text(Role::UNIT_LST, rated::Est_Differential, "Inches H2O");
      }
      in.Set_Text(Role::DAT, rated::Inlet_Pressure, old_text);
      const Rated_Meter_Run r = turbine ? Run_Turbine(in, gas, dialogue) : Run(true, in);
      EXPECT_TRUE(r.Done()) << r.message;
      const Result_Text* p = r.Result(Role::DAT, rated::Inlet_Pressure);
      return p ? p->text : std::string("(none)");
    };
    const std::string ideal = solve(ZF_Entered, "");
    const std::string real = solve(ZF_GPSA, "");
    ASSERT_NE(ideal, real) << "the compressibility moves the answer";
    for (const std::string& old_text : {ideal, real, std::string("0"), std::string("500")})
      EXPECT_EQ(solve(ZF_GPSA, old_text), real) << "the field held " << old_text;
  }
}

// At a few tenths of a psig the passes settle on the absolute pressure's digits: the gauge
// value, worked from the absolute one less the atmosphere, never holds to its own last digits.
TEST_F(Rated_Meter_Calc, ASolvedInletPressureAtAFewTenthsOfAPsigSettles) {
  test::Temp_Dir dir;
  gas.ZF_Method = ZF_AGA8_Detail;
  gas.Gas_Prop_File_Name = test::Write_Prp(dir, "gulf.prp", test::AGA8_Example_Gas(0), 1036, 0.581f, 1);
  // Two hundred flows from 425 Cfh (0.25 psig) to 445: one swung by a last digit for ever.
  for (int i = 0; i <= 200; ++i) {
    const std::string flow = Format_Value(425 + 0.1 * i, 1);
    Calc_Snapshot in = Line(true, 1);
    in.Set_Text(Role::DAT, rated::Flow, flow);
    const Rated_Meter_Run r = Run(true, in);
    EXPECT_TRUE(r.Done()) << flow << ": " << r.message;
    if (r.Done()) {
      EXPECT_LT(Number(r, rated::Inlet_Pressure), 2) << flow;
    }
  }
}

// A turbine meter restated by the AGA Report No. 7 volume correction Vb = Vf (Pf / Pb)(Tb / Tf)
// (Zb / Zf), worked by hand: rated 18,000 cfh at 14.73 psia and 60 F is 18,000 actual cfh;
// at 100 psig over 14.48 psia, 60 F, Z = 1 and a base of 14.65 psia, Vb = 18,000 x 114.48 /
// 14.65 = 140,658 cfh. The minimum capacity goes with the square root of the pressure ratio.
TEST_F(Rated_Meter_Calc, TurbineCapacityFollowsTheAga7VolumeCorrection) {
  gas.Base_Pressure = 14.65f;
  Calc_Snapshot in = Line(false, 3);
  in.Set(Role::DAT_LST, rated::Meter, {.text = "TRB-4", .code = 3});
  in.Set_Text(Role::DAT, rated::Inlet_Pressure, "100");
  in.Set_Text(Role::DAT, rated::Flow, "");
  in.Set_Text(Role::UNIT_LST, rated::Est_Differential, "Inches H2O");
  const Rated_Meter_Run r = Run_Turbine(in, gas, dialogue);
  ASSERT_TRUE(r.Done()) << r.message;
  const double vb = 18000.0 * 114.48 / 14.65;
  EXPECT_NEAR(Number(r, rated::Flow), vb, 0.5);
  EXPECT_NEAR(Number(r, rated::Capacity_Factor), vb / 18000, 0.001);
  const double minimum = 900.0 * 14.73 / 14.65 * std::sqrt(114.48 / 14.73);
  EXPECT_NEAR(Number(r, rated::Min_Flow), minimum, 0.5);
  EXPECT_EQ(r.Result(Role::DAT, rated::Min_Flow)->text.substr(r.Result(Role::DAT, rated::Min_Flow)->text.size() - 4), " Cfh");
  const std::string& range = r.Result(Role::DAT, rated::Rangeability)->text;
  EXPECT_NEAR(Text_To_Value(range.substr(0, range.find(' '))), vb / minimum, 0.01);
  EXPECT_EQ(range.substr(range.size() - 4), " : 1");
  EXPECT_GT(Number(r, rated::Est_Differential), 0.5);  // the frictional loss and more, in of water

  // Solved for the inlet pressure, the capacity comes back to 100 psig.
  Calc_Snapshot p = in;
  p.solve_for = 1;
  p.Set_Text(Role::DAT, rated::Flow, r.Result(Role::DAT, rated::Flow)->text);
  p.Set_Text(Role::DAT, rated::Inlet_Pressure, "");
  const Rated_Meter_Run rp = Run_Turbine(p, gas, dialogue);
  ASSERT_TRUE(rp.Done()) << rp.message;
  EXPECT_NEAR(Number(rp, rated::Inlet_Pressure), 100, 0.01);
  // The turbine checks its inputs only after the compressibility, and the method first.
  p.controls[{Role::LST, rated::Method}].code = -1;
  p.Set_Text(Role::DAT, rated::Z_Base, "0");
  EXPECT_EQ(Run_Turbine(p, gas, dialogue).message, "Unacceptable Base Compressibility Value...");
  p.Set_Text(Role::DAT, rated::Z_Base, "1");
  EXPECT_EQ(Run_Turbine(p, gas, dialogue).focus, (Control_Ref{Role::LST, rated::Method}));
}

class Pulse_Calc : public Rated_Meter_Calc {
 protected:
  // 10 pulses per Mcf, 250 pulses at 114.73 psia, 60 F, base 14.73 psia and 519.67 R.
  static Calc_Snapshot Pulses(int solve_for) {
    Calc_Snapshot in;
    in.solve_for = solve_for;
    in.Set(Role::DAT_LST, pulse::Meter, {.text = "PLS-10", .code = 4});
    in.Set(Role::LST, pulse::Method, {.text = "", .code = 0});
    auto value = [&](int dat, const char* text, const char* unit) {
      in.Set_Text(Role::DAT, dat, text);
      if (unit) in.Set_Text(Role::UNIT_LST, dat, unit);
    };
    value(0, "10", "Mcf");
    value(1, "114.73", "Psi (Abs)");
    value(2, "250", nullptr);
    value(3, "", "Mcf");
    value(4, "0", "Feet");
    value(5, "60", "Fahrenheit");
    value(6, "1", nullptr);
    value(7, "1", nullptr);
    return in;
  }
  Rated_Meter_Run Pulse(const Calc_Snapshot& in) { return Run_Pulse(in, gas, dialogue); }
  static std::string Text(const Rated_Meter_Run& r, int dat) {
    const Result_Text* t = r.Result(Role::DAT, dat);
    return t ? t->text : "(none)";
  }
};

TEST_F(Pulse_Calc, TheWorkedExamplesGiveTheirVolumesAndFactors) {
  gas.Patm_Method = 3;
  const Rated_Meter_Run first = Pulse(Pulses(3));
  ASSERT_TRUE(first.Done()) << first.message;
  EXPECT_EQ(Text(first, pulse::Volume), "194.722");
  EXPECT_EQ(Text(first, pulse::Pressure_Factor), "7.789 ");
  EXPECT_EQ(Text(first, pulse::Total_Factor), "7.789 ");
  // 100 psig at an elevation of 0 ft (14.7318 psia), 52 F, compressibility 1 by method 0.
  gas.ZF_Method = ZF_None;
  Calc_Snapshot second = Pulses(3);
  second.Set_Text(Role::DAT, pulse::Pressure, "100");
  second.Set_Text(Role::UNIT_LST, pulse::Pressure, "Psi");
  second.Set_Text(Role::DAT, pulse::Temperature, "52");
  const Rated_Meter_Run r = Pulse(second);
  ASSERT_TRUE(r.Done()) << r.message;
  EXPECT_EQ(Text(r, pulse::Volume), "197.769");
  EXPECT_EQ(Text(r, pulse::Pressure_Factor), "7.789 ");
  EXPECT_EQ(Text(r, pulse::Total_Factor), "7.911 ");
  // The meter factor back from the volume.
  Calc_Snapshot k = second;
  k.solve_for = 0;
  k.Set_Text(Role::DAT, pulse::Volume, "197.769");
  EXPECT_EQ(Text(Pulse(k), 0), "10.000");
}

TEST_F(Pulse_Calc, PulseCountsRoundHalvesToEvenAndAreChecked) {
  gas.Patm_Method = 0;  // no atmosphere: the pressures are absolute
  Calc_Snapshot in = Pulses(2);
  in.Set_Text(Role::DAT, pulse::Pressure, "14.73");
  in.Set_Text(Role::DAT, pulse::Meter_Factor, "1");
  in.Set_Text(Role::UNIT_LST, pulse::Meter_Factor, "Cf");
  in.Set_Text(Role::UNIT_LST, pulse::Volume, "Cf");
  for (auto [volume, pulses] : {std::pair{"2.5", "2.000"}, std::pair{"3.5", "4.000"}}) {
    in.Set_Text(Role::DAT, pulse::Volume, volume);
    EXPECT_EQ(Text(Pulse(in), 2), pulses) << volume;
  }
  struct Case {
    int dat;
    const char* text;
    const char* message;
  };
  const Case cases[] = {{2, "0.4", "Unacceptable Pulse Count Value..."},
                        {0, "0", "Unacceptable Meter Factor Value..."},
                        {5, "-460", "Unacceptable Flowing Temperature Value..."},
                        {1, "-0.1", "Unacceptable Static Pressure Value..."},
                        {6, "", "Unacceptable Flowing Compressibility Factor..."},
                        {7, "", "Unacceptable Base Compressibility Factor..."}};
  for (const Case& c : cases) {
    Calc_Snapshot v = Pulses(3);
    v.Set_Text(Role::DAT, c.dat, c.text);
    const Rated_Meter_Run r = Pulse(v);
    EXPECT_EQ(r.message, c.message) << c.text;
    EXPECT_EQ(r.focus, (Control_Ref{Role::DAT, c.dat})) << c.message;
  }
  // An absolute static pressure of exactly 0 meters no gas: refused on it, as no count has a
  // value there; so is a size/type code that is no pulse meter.
  Calc_Snapshot zero = Pulses(2);
  zero.Set_Text(Role::DAT, pulse::Pressure, "0");
  zero.Set_Text(Role::DAT, pulse::Volume, "194.722");
  EXPECT_EQ(Pulse(zero).message, "Unacceptable Static Pressure Value...");
  EXPECT_EQ(Pulse(zero).focus, (Control_Ref{Role::DAT, pulse::Pressure}));
  Calc_Snapshot other = Pulses(3);
  other.Set(Role::DAT_LST, pulse::Meter, {.text = "DIA-425", .code = -1});
  EXPECT_EQ(Pulse(other).message, "Unacceptable Meter Size/Type...");
  EXPECT_EQ(Pulse(other).focus, (Control_Ref{Role::DAT_LST, pulse::Meter}));
}

// Hostile values in each input of each quantity solved for, on the diaphragm and the rotary
// meter: a refusal, the calculation error, or results that are all usable numbers.
TEST_F(Rated_Meter_Calc, HostileInputsNeverShowAnUnusableResult) {
  std::vector<Control_Ref> inputs;
  for (int i : {1, 2, 3, 6, 7, 8, 9}) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (bool diaphragm : {true, false}) {
    for (int solve_for : {2, 3}) {
      cases.push_back({std::string(diaphragm ? "diaphragm" : "rotary") + " solving " + std::to_string(solve_for),
                       Line(diaphragm, solve_for),
                       [this, diaphragm](const Calc_Snapshot& in) -> Calc_Outcome { return Run(diaphragm, in); },
                       inputs, {}});
    }
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
