// The flow-limiting device calculation on snapshots of its screen: the two devices against
// each other, the pressure drop to the atmosphere or to half the static pressure, and the
// checks, which come before any compressibility is worked out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/number_entry.h"
#include "gas/engine/calc_zf.h"
#include "meters/engine/flow_limit.h"
#include "meters/engine/flow_limit_calc.h"
#include "meters/new_install_record.h"
#include "support/scripted_messenger.h"
#include "support/hostile_inputs.h"
#include "support/show_found.h"

namespace kx {

namespace {

// 10000 Cfh through a device at 60 psig, 60 F, at sea level.
Calc_Snapshot Device_Case(int device, int solve_for) {
  using namespace lmt;
  Calc_Snapshot s;
  s.decimals.assign(103, 5);
  s.solve_for = solve_for;
  s.Set(Role::LST, Device, {.code = device});
  const std::pair<int, const char*> values[] = {{0, "0.25"}, {1, "10000"}, {2, "60"}, {3, "0"}, {4, "60"}};
  for (const auto& [dat, text] : values) s.Set_Text(Role::DAT, dat, text);
  const std::pair<int, const char*> units[] = {{0, "Inches"}, {1, "Cfh"}, {2, "Psi"}, {3, "Feet"}, {4, "Fahrenheit"}};
  for (const auto& [u, text] : units) s.Set_Text(Role::UNIT_LST, u, text);
  return s;
}

double Result(const Calc_Outcome& out, int dat) {
  const Result_Text* r = out.Result(Role::DAT, dat);
  if (!r) {
    ADD_FAILURE() << "no result in DAT " << dat;
    return 0;
  }
  return Text_To_Value(r->text);
}

TEST(FlowLimitCalc, CriticalOrificeBoreIsThatOfTheNozzleTimesOnePointOneSeven) {
  using namespace lmt;
  test::Scripted_Messenger msg;
  const Gas_Record g = test::New_Install_Record();
  const Flow_Limit_Run orifice = Run_Flow_Limit(Device_Case(Device_Critical_Orifice, 0), g, test::Boxes());
  const Flow_Limit_Run nozzle = Run_Flow_Limit(Device_Case(Device_Sonic_Nozzle, 0), g, test::Boxes());
  ASSERT_TRUE(orifice.Done()) << orifice.message;
  ASSERT_TRUE(nozzle.Done()) << nozzle.message;
  EXPECT_NEAR(Result(orifice, Bore) / Result(nozzle, Bore), 1.17, 1e-4);
  // The nozzle's bore by hand: 0.00893 G^0.25 sqrt(Pb Q / P x T / Tb), Zb = Zf = 1.
  const double P = 60 + orifice.Atm_Pressure;
  EXPECT_NEAR(Result(nozzle, Bore), 0.00893 * std::pow(0.6, 0.25) * std::sqrt(14.73 * 10000 / P), 1e-5);
  EXPECT_NEAR(Result(orifice, Plate_Thickness), Result(orifice, Bore) / 8, 1e-5);
  // The flow of that bore is the flow asked for.
  Calc_Snapshot back = Device_Case(Device_Critical_Orifice, 1);
  back.Set_Text(Role::DAT, Bore, Format_Value(Result(orifice, Bore), 6));
  back.Set_Text(Role::DAT, Flow, "");
  EXPECT_NEAR(Result(Run_Flow_Limit(back, g, test::Boxes()), 1), 10000, 0.5);
  EXPECT_NEAR(Result(orifice, Actual_Flow), 14.73 * 10000 / P, 0.01) << "the actual flow at 60 F";
  EXPECT_NEAR(Result(orifice, Pressure_Drop), P / 2, 1e-3);
  EXPECT_TRUE(msg.Shown().empty());
}

// At 0.5 Cfh a critical orifice's bore and plate thickness are too small for three decimals:
// they show their first digits, on screen and so in the report, never 0.000 Inches.
TEST(FlowLimitCalc, ATinyBoreAndPlateShowTheirDigits) {
  using namespace lmt;
  test::Scripted_Messenger msg;
  Calc_Snapshot tiny = Device_Case(Device_Critical_Orifice, 0);
  tiny.decimals.assign(103, 3);
  tiny.Set_Text(Role::DAT, Flow, "0.5");
  const Flow_Limit_Run run = Run_Flow_Limit(tiny, test::New_Install_Record(), test::Boxes());
  ASSERT_TRUE(run.Done()) << run.message;
  for (const int dat : {0, 102}) {
    const std::string text = run.Result(Role::DAT, dat)->text;
    EXPECT_GT(Text_To_Value(text), 0) << dat << ": " << text;
    EXPECT_NE(text.find_first_of("123456789"), std::string::npos) << dat << ": " << text;
  }
  EXPECT_NEAR(Result(run, Plate_Thickness), Result(run, Bore) / 8, Result(run, Bore) / 8 * 0.01);
}

TEST(FlowLimitCalc, PressureDropEndsAtTheAtmosphereWhateverTheUnit) {
  using namespace lmt;
  const Gas_Record g = test::New_Install_Record();
  Calc_Snapshot low = Device_Case(Device_Sonic_Nozzle, 0);
  low.Set_Text(Role::DAT, Pressure, "5");
  const Flow_Limit_Run gauge = Run_Flow_Limit(low, g, test::Boxes());
  ASSERT_TRUE(gauge.Done()) << gauge.message;
  EXPECT_NEAR(Result(gauge, Pressure_Drop), 5, 1e-4) << "below twice the atmosphere the drop is the gauge pressure";
  // The same pressure typed absolute: the same drop to the site's atmosphere.
  low.Set_Text(Role::UNIT_LST, Pressure, "Psi (Abs)");
  low.Set_Text(Role::DAT, Pressure, "19.7317946");
  const Flow_Limit_Run absolute = Run_Flow_Limit(low, g, test::Boxes());
  ASSERT_TRUE(absolute.Done()) << absolute.message;
  EXPECT_EQ(absolute.Atm_Pressure, gauge.Atm_Pressure);
  EXPECT_NEAR(Result(absolute, Pressure_Drop), 5, 1e-4);
}

TEST(FlowLimitCalc, ChecksComeBeforeTheCompressibility) {
  using namespace lmt;
  test::Scripted_Messenger msg;
  Gas_Record g = test::New_Install_Record();
  g.ZF_Method = ZF_AGA8_Gross1;
  struct Row {
    int solve_for, dat;
    const char* text;
    const char* message;
  };
  for (const Row& r : {Row{0, 1, "0", "Unacceptable Flow Value..."}, Row{1, 0, "", "Unacceptable Orifice Size Value..."},
                       Row{0, 4, "-500", "Unacceptable Flowing Temperature Value..."},
                       Row{0, 2, "-20", "Unacceptable Static Pressure Value..."},
                       Row{3, 0, "1", "No Item Selected For Calculation..."}}) {
    Calc_Snapshot in = Device_Case(Device_Critical_Orifice, r.solve_for);
    in.Set_Text(Role::DAT, r.dat, r.text);
    const Flow_Limit_Run out = Run_Flow_Limit(in, g, test::Boxes());
    EXPECT_EQ(out.message, r.message);
    if (r.solve_for != 3) {
      EXPECT_EQ(out.focus.value_or(Control_Ref{Role::CMD, -1}), (Control_Ref{Role::DAT, r.dat}));
    }
  }
  EXPECT_TRUE(msg.Shown().empty()) << "no compressibility message for inputs that are refused";
  Calc_Snapshot none = Device_Case(-1, 0);
  EXPECT_EQ(Run_Flow_Limit(none, g, test::Boxes()).message, "No Calculation Method Selected...");
  g.ZF_Method = ZF_Entered;
  Calc_Snapshot entered = Device_Case(Device_Critical_Orifice, 0);
  entered.Set_Text(Role::DAT, Z_Flowing, "0.99");
  entered.Set_Text(Role::DAT, Z_Base, "0");
  EXPECT_EQ(Run_Flow_Limit(entered, g, test::Boxes()).message, "Unacceptable Base Compressibility Value...");
  entered.Set_Text(Role::DAT, Z_Base, "0.998");
  const Flow_Limit_Run z = Run_Flow_Limit(entered, g, test::Boxes());
  ASSERT_TRUE(z.Done()) << z.message;
  EXPECT_EQ(z.Zf, 0.99f);
  EXPECT_EQ(z.Zb, 0.998f);
}

// Hostile values in each input of each device and quantity solved for: a refusal, the
// calculation error, or results that are all usable numbers, with a solved bore or flow above
// zero.
TEST(FlowLimitCalc, HostileInputsNeverShowAnUnusableResult) {
  test::Scripted_Messenger msg;
  const Gas_Record g = test::New_Install_Record();
  std::vector<Control_Ref> inputs;
  for (int i = 0; i <= 4; ++i) inputs.push_back({Role::DAT, i});
  std::vector<test::Hostile_Case> cases;
  for (int device : {Device_Critical_Orifice, Device_Sonic_Nozzle}) {
    for (int solve_for : {0, 1}) {
      cases.push_back({"device " + std::to_string(device) + " solving " + std::to_string(solve_for),
                       Device_Case(device, solve_for),
                       [&g](const Calc_Snapshot& in) -> Calc_Outcome { return Run_Flow_Limit(in, g, test::Boxes()); }, inputs,
                       {{Role::DAT, solve_for}}});
    }
  }
  for (const test::Hostile_Case& c : cases) test::Expect_Usable_Results(c);
}

}  // namespace
}  // namespace kx
