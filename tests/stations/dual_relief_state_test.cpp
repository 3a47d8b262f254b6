// The states the regulator and dual relief-valve station reaches, on the shipped tables: the
// shipped sample in both modes and the sample with one input changed either end in a state gas
// can be in (the shared check) or are refused with the message of their nearest failure; the
// normal station's capacity fed back as its flow holds at 1.00 and fails at 1.01.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "dual_relief_sample.h"
#include "support/scripted_dialogue.h"
#include "tables/engine/prop_tables.h"

namespace kx {
namespace {

using dual::Dual_Vars;
using test::Sample_Snapshot;

struct Case_Run {
  int result = 0;
  Dual_Vars v;
  Case_Refusal refusal;
  float patm = 0;
  std::string fault;  // the shared check's first fault of a success, "" when possible
};

Case_Run Calculate(const Calc_Snapshot& s) {
  Case_Run run;
  Scripted_Dialogue dialogue;
  Station_Solvers solvers;
  const Gas_Record gas = test::Sample_Gas();
  solvers.switches = s.switches;
  dual::Dual_Env env(s, gas, dialogue, solvers, s.switches.sonic_limit, s.switches.allow_empty_lists);
  const int style = s.Code(Role::LST, dual_rlf::Style);
  run.result = dual::Run_Case(style, env, run.v);
  run.refusal = env.refusal;
  run.patm = env.Station_Patm;
  int code = 0, page = 0;
  if (run.result == 1) run.fault = dual::Reached_State(style, run.v, run.patm, test::Sample_Gas(), code, page).Fault();
  return run;
}

void Pipe(Calc_Snapshot& s, int comp, const char* code, double feet) {
  Control_State c;
  c.lines = {test::Pipe_Line(code, feet)};
  s.Set(Role::COMP, comp, c);
}
void Set(Calc_Snapshot& s, int dat, const std::string& text) { s.Set_Text(Role::DAT, dat, text); }

class Dual_Relief_State : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tables.Loaded()); }
  test::Shipped_Tables tables;
};

TEST_F(Dual_Relief_State, SampleInBothModesReachesAPossibleState) {
  const Case_Run normal = Calculate(Sample_Snapshot(0));
  ASSERT_EQ(normal.result, 1) << normal.refusal.message;
  EXPECT_EQ(normal.fault, "");
  EXPECT_FLOAT_EQ(normal.v.P_Reg_Out, 40);
  const Case_Run failed = Calculate(Sample_Snapshot(1));
  ASSERT_EQ(failed.result, 1) << failed.refusal.message;
  EXPECT_EQ(failed.fault, "");
  EXPECT_GT(failed.v.Q_Valve_1, 0);
  EXPECT_GT(failed.v.Q_Valve_2, 0);
  EXPECT_GT(failed.v.P_Reg_Out, 40) << "the failed regulator passes the supply's pressure on";
}

// The sample's failed station with one input changed: each either reaches a possible state, and
// then what it shows holds, or is refused with its message on its page.
TEST_F(Dual_Relief_State, FailedStationsWithOneInputChanged) {
  struct Row {
    const char* name;
    std::function<void(Calc_Snapshot&)> change;
    std::string message;  // empty: a success
    int tab;
    std::function<void(const Dual_Vars&)> holds;
  };
  auto none = [](const Dual_Vars&) {};
  const Case_Run sample = Calculate(Sample_Snapshot(1));
  ASSERT_EQ(sample.result, 1);
  // An intermediate piping too small for the failed flow: the station passes less, with the
  // pressure falling along intermediate 1 instead of rising above the regulator's inlet.
  auto small_inter = [&](const Dual_Vars& v) {
    EXPECT_LT(v.P_Tee_1, v.P_Reg_Out - 1);
    EXPECT_LE(v.Count_1 * v.Q_Valve_1, v.Q_Station);
    EXPECT_LT(v.Q_Station, sample.v.Q_Station - 1000) << "less than the sample passes";
  };
  const Row rows[] = {
      {"intermediate 1 of 1 in x 200 ft", [](auto& s) { Pipe(s, 1, "1 STL STD", 200); }, "", 0, small_inter},
      {"intermediate 1 of 1/2 in x 50 ft", [](auto& s) { Pipe(s, 1, "1/2 STL STD", 50); }, "", 0, small_inter},
      {"intermediate 1 of 1/2 in x 500 ft", [](auto& s) { Pipe(s, 1, "1/2 STL STD", 500); }, "", 0, small_inter},
      {"stack outlets at 2 and 3 psig", [](auto& s) { Set(s, 22, "2"), Set(s, 42, "3"); }, "", 0,
       [](const Dual_Vars& v) {
         EXPECT_GT(v.P_Valve_1_In, v.P_Valve_1_Out);
         EXPECT_FLOAT_EQ(v.P_Stack_2_Out, 3);
       }},
      // A valve set above the highest supply pressure never opens; the other relieves alone.
      {"relief valve 2 set above the supply", [](auto& s) { Set(s, 33, "130"); }, "", 0,
       [](const Dual_Vars& v) {
         EXPECT_EQ(v.Q_Valve_2, 0);
         EXPECT_EQ(v.Status_2, -5);
         EXPECT_EQ(v.Q_Relief_Cap_2, 0);
         EXPECT_GT(v.Q_Valve_1, 0);
       }},
      {"relief valve 1 set above the supply", [](auto& s) { Set(s, 9, "130"); }, "", 0,
       [](const Dual_Vars& v) {
         EXPECT_EQ(v.Q_Valve_1, 0);
         EXPECT_EQ(v.Status_1, -5);
         EXPECT_GT(v.Q_Valve_2, 0);
       }},
      // A valve whose back pressure leaves it no flow while the other relieves is closed, not
      // "the downstream flow is sufficient".
      {"stack 2 outlet just below its tee", [](auto& s) { Set(s, 42, "113.5"), Set(s, 33, "115"); }, "", 0,
       [](const Dual_Vars& v) {
         EXPECT_EQ(v.Q_Valve_2, 0);
         EXPECT_LT(v.Q_Outlet, v.Q_Station);
         EXPECT_EQ(v.Status_2, 0);
       }},
      {"a large demand", [](auto& s) { Set(s, 7, "60000"), Set(s, 24, "60000"); }, "", 0, none},
      // Neither valve ever opens: the failed regulator passes the demand alone, both valves
      // closed for their set pressures, and no capacity at a reseat pressure the supply never
      // reaches (not the search's last step of 0.1 Cfh); the demand is not blamed.
      {"both relief valves set above the supply", [](auto& s) { Set(s, 9, "130"), Set(s, 33, "130"); }, "", 0,
       [](const Dual_Vars& v) {
         EXPECT_EQ(v.Q_Station, v.Q_Outlet);
         EXPECT_EQ(v.Q_Valve_1, 0);
         EXPECT_EQ(v.Q_Valve_2, 0);
         EXPECT_EQ(v.Status_1, -5);
         EXPECT_EQ(v.Status_2, -5);
         EXPECT_EQ(v.Q_Reg_Capacity, dual::Not_Calculated);
         EXPECT_GT(v.P_Reg_Out, 100) << "the failed regulator passes the supply's pressure on";
       }},
      // A supply of thousands of psig: its relief valves' gas is cooled past what the gas
      // methods cover, which is said (not "A General Calculation Error Has Occured...").
      {"a maximum inlet of 5000 psig", [](auto& s) { Set(s, 2, "5000"); }, Temperature_Outside_Methods, 4, none},
      {"outlet piping that cannot carry the demand", [](auto& s) { Pipe(s, 3, "1/2 STL STD", 50000); },
       "The Specified Downstream Flow Value Exceeds The Upstream Capacity Of The Station, The Solution Could Not Be "
       "Completed...",
       9, none},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Calc_Snapshot s = Sample_Snapshot(1);
    r.change(s);
    const Case_Run run = Calculate(s);
    if (r.message.empty()) {
      ASSERT_EQ(run.result, 1) << run.refusal.message;
      EXPECT_EQ(run.fault, "");
      r.holds(run.v);
    } else {
      ASSERT_EQ(run.result, -99);
      EXPECT_EQ(run.refusal.message, r.message);
      EXPECT_EQ(run.refusal.tab, r.tab);
    }
  }
}

// Piping behind the regulator that cannot carry the normal station's flow: a pressure at zero
// absolute is no result, and the message names the piping's want of capacity on its page.
TEST_F(Dual_Relief_State, NormalStationsBeyondTheirPipingAreRefused) {
  struct Row {
    const char* name;
    int comp;
    int tab;
  };
  for (const Row& r : {Row{"intermediate 2", 4, 6}, Row{"outlet", 3, 9}}) {
    SCOPED_TRACE(r.name);
    Calc_Snapshot s = Sample_Snapshot(0);
    Pipe(s, r.comp, "1/2 STL STD", 5000);
    const Case_Run run = Calculate(s);
    ASSERT_EQ(run.result, -99);
    EXPECT_EQ(run.refusal.message, "Insufficent Intermediate Piping Capacity...");
    EXPECT_EQ(run.refusal.tab, r.tab);
    // The screen is given nothing to show.
    Scripted_Dialogue dialogue;
    const Station_Run shown = Run_Dual_Relief(s, test::Sample_Gas(), dialogue);
    EXPECT_EQ(shown.status, Calc_Outcome::Status::Refused);
    EXPECT_EQ(shown.focus_tab, r.tab);
    EXPECT_TRUE(shown.results.empty());
  }
}

// The capacity shown is the station's: fed back as the maximum flow it still calculates at
// 1.00 with the regulator at its set point, no section faster than sound and the outlet at or
// above the atmosphere, the flow within the capacity it shows; at 1.01 it no longer holds. The
// sample's 2 in piping limits it below its regulator's own capacity (the regulator's 144,483.656
// Cfh fed back left the outlet at -5.365 psig and 2,689.2 ft/s); with 4 in piping behind it the
// regulator is the limit.
TEST_F(Dual_Relief_State, CapacityFedBackHoldsAt100AndFailsAt101) {
  for (const char* pipe : {"2 STL STD", "4 STL STD"}) {
    SCOPED_TRACE(pipe);
    Calc_Snapshot s = Sample_Snapshot(0);
    for (int comp : {1, 3, 4}) Pipe(s, comp, pipe, 50);
    const Case_Run first = Calculate(s);
    ASSERT_EQ(first.result, 1);
    const double capacity = first.v.Q_Reg_Capacity;
    ASSERT_GT(capacity, 2000);
    auto at = [&](double share) {
      Calc_Snapshot fed = s;
      char text[32];
      std::snprintf(text, sizeof text, "%.3f", capacity * share);
      Set(fed, 24, text);
      return Calculate(fed);
    };
    const Case_Run holds = at(1.00);
    ASSERT_EQ(holds.result, 1) << holds.refusal.message;
    EXPECT_EQ(holds.fault, "");
    EXPECT_NEAR(holds.v.P_Reg_Out, 40, 0.01);
    EXPECT_LE(holds.v.Q_Station, holds.v.Q_Reg_Capacity);
    EXPECT_GE(holds.v.P_Outlet_Out, 0);
    const Case_Run fails = at(1.01);
    // Refused (the piping), or a flow above the capacity shown beside it (in red), or the
    // regulator short of its set point: never a station that holds.
    const bool held = fails.result == 1 && fails.v.P_Reg_Out > 40 - 0.01 &&
                      !(static_cast<float>(fails.v.Q_Station) > static_cast<float>(fails.v.Q_Reg_Capacity));
    EXPECT_FALSE(held);
    if (fails.result != 1) {
      EXPECT_EQ(fails.refusal.message, "Insufficent Intermediate Piping Capacity...");
    }
  }
}

// The failed regulator's capacity at the reseat pressure, walked again by hand: the supply
// piping and the wide-open regulator at that flow leave the regulator's outlet at the lower
// reseat pressure of the two valves (60 and 65 psig less their 10 psi reset differential) or
// above it, and 1 % more flow pulls it below.
TEST_F(Dual_Relief_State, FailedRegulatorCapacityReproducesTheReseatPressure) {
  const Case_Run run = Calculate(Sample_Snapshot(1));
  ASSERT_EQ(run.result, 1);
  const Relief_Record& valve = Relief_Table()[static_cast<size_t>(Find_Device_Index(Table_Kind::Relief, "EXAMPLE RV 1X2 D"))];
  const float reseat = std::min(60.0f, 65.0f) - valve.reset_differential;
  ASSERT_FLOAT_EQ(reseat, 50);
  const Reg_Record& reg = Regulator_Table()[static_cast<size_t>(Find_Device_Index(Table_Kind::Regulator, "EXAMPLE REG 2IN"))];
  const Gas_Record gas = test::Sample_Gas();
  auto regulator_outlet = [&](double q) {
    Station_Solvers solvers;
    Pipe_Flow_Args a;  // the supply: 2 STL STD x 50 ft, IGT-Improved, from the maximum inlet
    a.Eq_Code = 1;
    a.Unknown = "P2";
    a.D = 2.067;
    a.L = 50;
    a.E = 1;
    a.R = 0.0018;
    a.Q = q;
    a.P1 = 120;
    a.Pb = gas.Base_Pressure;
    a.Tb = gas.Base_Temperature;
    a.T = run.v.T_Supply;
    a.G = gas.Specific_Gravity;
    a.Visc = gas.Viscosity;
    a.K = gas.Specific_Heat_Ratio;
    a.Patm_In = a.Patm_Out = run.patm;
    a.Z = 1;
    a.Thermal = 0;
    EXPECT_EQ(solvers.Pipe_Flow(a), 0);
    const float p_in = static_cast<float>(a.P2);
    float factor = reg.wide_open_factor, p1 = p_in + run.patm, p2 = 0;
    double flow = q;
    int mode = 0;
    EXPECT_GE(solvers.Reg_Capacity("P2", Find_Device_Index(Table_Kind::Regulator, "EXAMPLE REG 2IN"), factor, flow, p1,
                                   p2, run.patm, gas.Base_Pressure, gas.Base_Temperature, gas.Specific_Gravity,
                                   run.v.T_Supply, gas.Specific_Heat_Ratio, mode),
              1);
    return std::min(p2 - run.patm, p_in - reg.min_differential);
  };
  EXPECT_GE(regulator_outlet(run.v.Q_Reg_Capacity), reseat - 0.01f);
  EXPECT_LT(regulator_outlet(run.v.Q_Reg_Capacity * 1.01), reseat);
}

// A state gas cannot be in is refused on the input of the part that reached it, never on a page
// alone: a supply of 9,191.75 psig failed through to relief valves set at 2,293.28 and
// 2,924.95 psig at an entered 13.0352 psia cools the gas that valve 1 blows down beyond the gas
// methods, said on its valve's list.
TEST_F(Dual_Relief_State, AStateGasCannotBeInIsRefusedOnTheInputOfItsPart) {
  Calc_Snapshot s = Sample_Snapshot(1);
  for (auto [dat, text] : {std::pair{2, "9191.75"}, {6, "2140.41"}, {9, "2293.28"}, {33, "2924.95"}, {13, "60"}, {4, "82.4"}})
    Set(s, dat, text);
  s.Set_Text(Role::UNIT_LST, 3, "Psia");
  Set(s, 3, "13.0352");
  s.controls[{Role::COMP, 1}].lines.clear();
  s.controls[{Role::COMP, 3}].lines.assign(12, test::Pipe_Line("2 STL STD", 0.1));
  Gas_Record gas = test::Sample_Gas();
  gas.Patm_Method = 11;
  struct Yes : Calc_Dialogue {
    bool Ask(const Msg_Request&) override { return true; }
    void Tell(const Msg_Request&) override {}
  } yes;
  const Station_Run run = Run_Dual_Relief(s, gas, yes);
  ASSERT_FALSE(run.Done());
  EXPECT_EQ(run.message, "The Temperature Value Is Outside The Limits Of The Calculation Method...");
  EXPECT_EQ(run.focus_tab, dual_rlf::Relief_Page);
  ASSERT_TRUE(run.focus);
  EXPECT_EQ(*run.focus, Dat_Lst(dual_rlf::Relief_Code));
}

// A normal station's capacity that is not calculated says why: the regulator's own solve says
// so; a station whose capacity its box cannot show above 0 (the sample's capacity in MMm3/d with
// no decimals, which had shown "*Not Calculated*" and said nothing) was calculated, and is
// refused on its flow unit as the capacity styles refuse it.
TEST_F(Dual_Relief_State, ANormalCapacityNotCalculatedSaysWhy) {
  struct Told : Calc_Dialogue {
    std::vector<std::string> told;
    bool Ask(const Msg_Request&) override { return true; }
    void Tell(const Msg_Request& m) override { told.push_back(m.text); }
  };
  struct Row {
    const char* what;
    std::function<void(Calc_Snapshot&)> change;
    const char* said;
  } rows[] = {
      {"a supply barely above the set pressure", [](Calc_Snapshot& s) { Set(s, dual_rlf::Min_Inlet_Pressure, "41"); },
       "Unable To Calculate Maximum Regulator Capacity..."},
      {"a capacity its box cannot show",
       [](Calc_Snapshot& s) {
         s.Set_Text(Role::UNIT_LST, dual_rlf::Min_Flow, "MMm3/d");
         Set(s, dual_rlf::Min_Flow, "0.0002");
         Set(s, dual_rlf::Max_Flow, "0.0004");
         s.decimals[dual_rlf::Capacity] = 0;
       },
       "The Maximum Station Capacity Is Below 1 MMm3/d, The Least Its Field Shows - Choose A Smaller Flow Unit Or More "
       "Decimals..."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Calc_Snapshot s = Sample_Snapshot(0);
    row.change(s);
    Told dialogue;
    const Station_Run run = Run_Dual_Relief(s, test::Sample_Gas(), dialogue);
    if (std::string(row.what) == "a capacity its box cannot show") {
      EXPECT_FALSE(run.Done());
      EXPECT_EQ(run.message, row.said);
      EXPECT_EQ(run.focus, (Control_Ref{Role::UNIT_LST, dual_rlf::Min_Flow}));
      EXPECT_EQ(run.focus_tab, dual_rlf::Outlet_Page);
      EXPECT_TRUE(dialogue.told.empty());
      continue;
    }
    ASSERT_TRUE(run.Done()) << run.message;
    const Result_Text* capacity = run.Result(Role::DAT, dual_rlf::Capacity);
    ASSERT_TRUE(capacity);
    EXPECT_EQ(capacity->text, "*Not Calculated*");
    EXPECT_EQ(dialogue.told, std::vector<std::string>{row.said});
  }
}

// A supply at the regulator's set pressure with its minimum differential ignored leaves no drop
// across the regulator, where no finite valve factor is required: the station calculates with
// its required factor not calculated, never the general calculation error (the division by
// the zero drop ended the case), from 40.000 to 40.005 psig and above.
TEST_F(Dual_Relief_State, ASupplyAtTheSetPressureCalculatesWithoutARequiredFactor) {
  for (Reg_Record& r : Prop_Tables().regulator) r.valve_factor = 100000;
  for (const char* most : {"40", "40.001", "40.005", "40.01"}) {
    SCOPED_TRACE(most);
    Calc_Snapshot s = Sample_Snapshot(0);
    s.switches.ignore_min_differential = true;
    Set(s, dual_rlf::Min_Inlet_Pressure, "40");
    Set(s, dual_rlf::Max_Inlet_Pressure, most);
    Set(s, dual_rlf::Regulator_Set_Pressure, "40");
    Scripted_Dialogue dialogue;
    const Station_Run run = Run_Dual_Relief(s, test::Sample_Gas(), dialogue);
    ASSERT_TRUE(run.Done()) << run.message;
    const Result_Text* required = run.Result(Role::DAT, dual_rlf::Required_Factor);
    ASSERT_TRUE(required);
    EXPECT_EQ(required->text, "*Not Calculated*");
  }
}

// The failed regulator's station asked for the same flows in Cfh, Cfd, Mcfd and MMcfh (each typed
// to ten figures of its own unit), and with the same entered atmosphere in Psi (Abs), kPa (Abs),
// Bar (Abs), mBar (Abs) and MPa (Abs): every box shows the same value in every unit, to its
// decimals (a demand a ten-millionth of a Cfh apart moved the station flow and the relief flows a
// step of the search: 39,258.9 Cfh was 39,258.8 in Cfd; 13.1234 psia typed in kPa came out a
// unit of a Single's last place higher, and the failed regulator's capacity at the reseat
// pressure, from a 59 psig supply, was 60,390.900 Cfh against 60,391.000). A demand of 0 keeps
// the sample's own.
TEST_F(Dual_Relief_State, TheFailedStationIsTheSameInEveryFlowUnit) {
  struct Row {
    double least, most;  // Cfh
    double atmosphere;   // psia
    const char* supply;  // the most, psig
  } rows[] = {{1000, 2000, 14.7317946, "120"}, {3000, 5000, 14.7317946, "120"},
              {250, 12345.6, 14.7317946, "120"}, {0, 0, 13.1234, "59"},
              {0, 0, 13.7536, "61"},             {0, 0, 15.4798, "63"}};
  const std::pair<const char*, const char*> units[] = {{"Cfh", "Psi (Abs)"},   {"Cfd", "Psi (Abs)"},
                                                       {"Mcfd", "Psi (Abs)"},  {"MMcfh", "Psi (Abs)"},
                                                       {"Cfh", "kPa (Abs)"},   {"Cfh", "Bar (Abs)"},
                                                       {"Mcfd", "mBar (Abs)"}, {"Cfh", "MPa (Abs)"}};
  Gas_Record gas = test::Sample_Gas();
  gas.Patm_Method = 11;
  for (const Row& row : rows) {
    std::map<int, double> in_cfh;
    for (const auto& [unit, atm_unit] : units) {
      SCOPED_TRACE(std::to_string(row.most) + " Cfh in " + unit + " at " + std::to_string(row.atmosphere) +
                   " psia in " + atm_unit);
      const double factor = Get_Unit_Factor("QUS", unit);
      Calc_Snapshot s = Sample_Snapshot(1);
      Set(s, dual_rlf::Max_Inlet_Pressure, row.supply);
      const double least = row.least > 0 ? row.least : s.Value(dual_rlf::Min_Flow);
      const double most = row.most > 0 ? row.most : s.Value(dual_rlf::Max_Flow);
      s.Set_Text(Role::UNIT_LST, dual_rlf::Min_Flow, unit);
      char text[40];
      for (const auto& [dat, cfh] : {std::pair{int(dual_rlf::Min_Flow), least}, std::pair{int(dual_rlf::Max_Flow), most}}) {
        std::snprintf(text, sizeof text, "%.10g", cfh / factor);
        Set(s, dat, text);
      }
      s.Set_Text(Role::UNIT_LST, dual_rlf::Elevation, atm_unit);
      std::snprintf(text, sizeof text, "%.10g", row.atmosphere / Get_Unit_Factor("PUS", atm_unit));
      Set(s, dual_rlf::Elevation, text);
      Scripted_Dialogue dialogue;
      const Station_Run run = Run_Dual_Relief(s, gas, dialogue);
      ASSERT_TRUE(run.Done()) << run.message;
      for (const Result_Text& r : run.results) {
        if (r.control.role != Role::DAT || r.text.find(std::string(" ") + unit) == std::string::npos) continue;
        const double cfh = Text_To_Value(r.text) * factor;
        if (!in_cfh.contains(r.control.index)) {
          in_cfh[r.control.index] = cfh;
          continue;
        }
        // Within half the last decimal of each box, in Cfh.
        EXPECT_NEAR(cfh, in_cfh[r.control.index], 0.0005 * factor + 0.0005) << "DAT " << r.control.index << " " << r.text;
      }
    }
  }
}

}  // namespace
}  // namespace kx
