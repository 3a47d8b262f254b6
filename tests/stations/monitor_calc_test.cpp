// The Calculate command of the regulator and monitor station: the driver's checks, its two
// result-code tables, every result box with its colour, the compliance rows, the operational
// limits and the strength requirements; whole runs through the real solvers.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "common/file_utils.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/monitor_file.h"
#include "stations/engine/station_state.h"
#include "support/scripted_dialogue.h"
#include "monitor_fixture.h"

namespace kx {
namespace {

using test::Monitor_Snapshot;

using test::Cell;
using test::Red;
using test::Text;

// A station in configuration 0 that reached every point: 2000 Cfh, 98 psig out of the supply,
// the upstream regulator at 92, the intermediate piping at 90, the downstream regulator at 42
// and 40 at the sensing point.
monitor::Case_Args Hand_Set(int config = 0) {
  using namespace monitor;
  Case_Args a;
  a.Monitor_Config = config;
  a.P1 = 100;
  a.Up_Set_P = config == 1 ? 40 : 60;
  a.Dn_Set_P = config == 1 ? 60 : 40;
  a.P2 = 98;
  a.P3 = 92;
  a.P4 = 90;
  a.P5 = 42;
  a.P6 = 40;
  a.P7 = 38;
  a.Q_Out = a.Q_Required = 2000;
  a.Up_Min_DP = a.Dn_Min_DP = 4.9999f;
  a.Up_Cg = 80;
  a.Dn_Cg = 2.5f;
  a.Up_Flow_Mode = 1;
  a.Dn_Flow_Mode = 2;
  a.V_Supply = 10;
  a.V_Inter = 20;
  a.V_Down = 30;
  a.V_Outlet = 40;
  a.V_Up_Reg = 50;
  a.V_Dn_Reg = -1;
  a.T1 = 519.67f;
  a.T3 = 519.27f;
  a.T5 = 518.87f;
  return a;
}

Station_Run Shown(const monitor::Case_Args& a, int style = 0, const Calc_Snapshot& s = Monitor_Snapshot(0, 0)) {
  Station_Run run;
  Show_Monitor_Results(s, test::Station_Gas(), style, a, run);
  return run;
}

// ---- the driver's checks and its tables ----------------------------------------------------------

TEST(Monitor_Driver, ChecksBeforeTheCase) {
  using namespace monitor;
  test::Monitor_Tables tables;
  struct Check {
    int config;
    std::vector<std::pair<int, const char*>> values;
    const char* message;
    int focus, tab;
  } checks[] = {
      // The MAOPs come first, an inlet of 0 notwithstanding.
      {0, {{21, "-1"}, {2, "0"}}, "Unacceptable Upstream MAOP Value...", 21, Compliance_Page},
      {0, {{22, "-1"}}, "Unacceptable Intermediate MAOP Value...", 22, Compliance_Page},
      {0, {{23, "-0.5"}}, "Unacceptable Downstream MAOP Value...", 23, Compliance_Page},
      {0, {{29, "-1"}}, "Unacceptable Outlet MAOP Value...", 29, Compliance_Page},
      {0, {{2, "0"}}, "Unacceptable Inlet Pressure Value...", 2, Supply_Page},
      {0,
       {{2, "39.9"}},
       "Inlet Pressure Must Be Greater Than The Downstream Regulator Set Pressure...",
       2,
       Supply_Page},
      {1, {{2, "39.9"}}, "Inlet Pressure Must Be Greater Than The Upstream Regulator Set Pressure...", 2, Supply_Page},
  };
  for (const Check& c : checks) {
    Calc_Snapshot s = Monitor_Snapshot(0, c.config);
    for (const auto& [dat, text] : c.values) s.Set_Text(Role::DAT, dat, text);
    test::Monitor_Stubs stubs;
    Scripted_Dialogue dialogue;
    const Station_Run run = Run_Monitor(s, test::Station_Gas(), dialogue, stubs);
    EXPECT_EQ(run.status, Calc_Outcome::Status::Refused) << c.message;
    EXPECT_EQ(run.message, c.message);
    EXPECT_EQ(run.focus, (Control_Ref{Role::DAT, c.focus})) << c.message;
    EXPECT_EQ(run.focus_tab, c.tab) << c.message;
    EXPECT_TRUE(stubs.calls.empty()) << c.message;
  }
  // An inlet equal to the controlling set pressure passes the driver; the working monitor's
  // configuration is never stopped there (its case compares the set pressures).
  for (const auto& [config, inlet] : {std::pair{0, "40"}, std::pair{1, "40"}, std::pair{2, "30"}}) {
    Calc_Snapshot s = Monitor_Snapshot(0, config);
    s.Set_Text(Role::DAT, Inlet_Pressure, inlet);
    test::Monitor_Stubs stubs;
    Scripted_Dialogue dialogue;
    const Station_Run run = Run_Monitor(s, test::Station_Gas(), dialogue, stubs);
    EXPECT_FALSE(stubs.calls.empty()) << config;
    EXPECT_EQ(run.message.find("Inlet Pressure Must"), std::string::npos) << config;
  }
  // No style selected: nothing runs.
  Calc_Snapshot none = Monitor_Snapshot(-1, 0);
  Scripted_Dialogue dialogue;
  const Station_Run run = Run_Monitor(none, test::Station_Gas(), dialogue);
  EXPECT_EQ(run.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(run.message, "Unknown Calculation Error...");
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.focus, (Control_Ref{Role::LST, Style_List}));  // on the style list, on the General tab
  EXPECT_EQ(run.focus_tab, General_Page);
}

TEST(Monitor_Driver, ResultCodeTables) {
  struct Row {
    int style, code;
    const char* message;
    bool shows;
  } rows[] = {
      {0, 1, "", true},
      {2, -121, "Insufficent Minimum Differential For Downstream Regulator...", true},
      {3, -13, "Insufficent Minimum Differential For Downstream Regulator...", true},
      {0, -120, "Insufficent Minimum Differential For Upstream Regulator...", true},
      {0, -99, "", false},
      {0, -98, "Error Reading Supply Piping Data Values...", false},
      {0, -97, "Error Reading Upstream Regulator Data Values...", false},
      {0, -96, "Error Reading Intermediate Piping Data Values...", false},
      {0, -95, "Error Reading Downstream Regulator Data Values...", false},
      {0, -94, "Error Reading Outlet Data Values...", false},
      {0, -93, "Error Reading Downstream Data Values...", false},
      {0, -60,
       "This Calculation Does Not Support Regulators With Table Based Sizing - The Calculation Cannot Be Completed...",
       false},
      {2, -54, "Error Calculating Maximum Upstream Regulator Capacity - Minimum Differential Could Not Be Achieved...",
       false},
      {2, -53,
       "Error Calculating Maximum Downstream Regulator Capacity - Minimum Differential Could Not Be Achieved...",
       false},
      {2, -52, "Insuficent Outlet Piping Capacity...", false},
      {2, -51, "Error Calculating Maximum Downstream Regulator Capacity...", false},
      {2, -50, "Error Calculating Maximum Upstream Regulator Capacity...", false},
      {0, -33, "Insufficent Downstream Piping Capacity - Minimum Downstream Differential Cannot Be Met...", true},
      {0, -32, "Insufficent Intermediate Piping Capacity - Minimum Downstream Differential Cannot Be Met...", true},
      {0, -12, "Insufficent Intermediate Piping Capacity - Minimum Downstream Differential Cannot Be Met...", true},
      {0, -31, "Insufficent Upstream Regulator Capacity - Upstream Set Pressure Cannot Be Maintained...", true},
      {0, -30, "Insufficent Supply Piping Capacity - Minimum Upstream Differential Cannot Be Met...", true},
      {0, -24, "Insufficent Intermediate Piping Capacity...", true},
      {0, -23, "Insuficent Downstream Regulator Capacity...", true},
      {0, -14, "Insuficent Downstream Regulator Capacity...", true},
      {0, -22, "Insufficent Downstream Piping Capacity - Minimum Downstream Differential Cannot Be Met...", true},
      {0, -21, "Insufficent Upstream Regulator Capacity - Minimum Downstream Differential Cannot Be Met...", true},
      {0, -11, "Insufficent Upstream Regulator Capacity - Minimum Downstream Differential Cannot Be Met...", true},
      {0, -20, "Insufficent Supply Piping Capacity...", true},
      {0, -10, "Insufficent Supply Piping Capacity...", true},
      {0, -6, "Error Calculating Downstream Regulator Values...", false},
      {0, -5, "Error Calculating Pipe Flow Values...", false},
      {0, -4, "Error Calculating Upstream Regulator Values...", false},
      {0, -2, "Error Solving For Pressure And Flow Values...", false},
      {0, -1, "General Calculation Error...", false},
      {0, 0, "Unknown Calculation Error...", false},
      {-1, 0, "Unknown Calculation Error...", false},
      {0, -113, "Unknown Calculation Error...", false},
      // The failed-regulator case.
      {1, 1, "", true},
      {1, -121, "Insufficent Minimum Differential For Downstream Regulator...", true},
      {1, -120, "Insufficent Minimum Differential For Upstream Regulator...", true},
      {1, -113, "Insufficent Downstream Regulator Or Piping Capacity...", true},
      {1, -112, "Cannot Achieve Downstream Minimum Differential Pressure...", true},
      {1, -111, "Insufficent Upstream Regulator Capacity...", true},
      {1, -106, "Insufficent Upstream Regulator Capacity...", true},
      {1, -110, "Insufficent Supply Piping Capacity...", true},
      {1, -104, "Cannot Achieve Upstream Minimum Differential Pressure...", true},
      {1, -102, "Cannot Achieve Upstream Minimum Differential Pressure...", true},
      {1, -101, "Insufficent Downstream Regulator Capacity...", true},
      {1, -99, "", false},
      {1, -93, "Error Reading Downstream Data Values...", false},
      // An outlet that cannot carry the flow, as the check of the state finds it in any style.
      {1, -52, "Insuficent Outlet Piping Capacity...", false},
      {1, -60,
       "This Calculation Does Not Support Regulators With Table Based Sizing - The Calculation Cannot Be Completed...",
       false},
      {1, -5, "Error Calculating Pipe Flow Values...", false},
      {1, -2, "Error Solving For Pressure And Flow Values...", false},
      {1, -1, "General Calculation Error...", false},
      {1, -13, "Unknown Calculation Error...", false},  // the other table's codes are unknown here
      {1, -54, "Unknown Calculation Error...", false},
  };
  for (const Row& r : rows) {
    const Monitor_Result result = Monitor_Result_Of(r.style, r.code);
    EXPECT_EQ(result.message, r.message) << r.style << " " << r.code;
    EXPECT_EQ(result.shows, r.shows) << r.style << " " << r.code;
  }
}

TEST(Monitor_Driver, ShownResultsFollowTheirMessage) {
  using namespace monitor;
  test::Monitor_Tables tables;
  // A station that stopped short of a limit shows its message, then what it reached.
  Calc_Snapshot s = Monitor_Snapshot(0, 0);
  s.Set_Text(Role::DAT, Inlet_Pressure, "44");
  test::Monitor_Stubs stubs;
  stubs.reg_k = 0.003;
  Scripted_Dialogue dialogue;
  const Station_Run run = Run_Monitor(s, test::Station_Gas(), dialogue, stubs);
  ASSERT_TRUE(run.Done());
  EXPECT_EQ(run.result, -10);
  EXPECT_EQ(dialogue.told, std::vector<std::string>{"Insufficent Supply Piping Capacity..."});
  EXPECT_EQ(Text(run, Supply_Outlet), "42.000 Psi");
  EXPECT_EQ(Text(run, Up_Inlet), "42.000 Psi");
  EXPECT_EQ(Text(run, Up_Outlet), "(none)");  // not reached
  EXPECT_EQ(Text(run, Outlet_Outlet), "(none)");
  // Nor the sensing point's set pressure, which the walk set out to hold and never reached.
  EXPECT_EQ(Text(run, Down_Outlet), "(none)");
  EXPECT_EQ(Text(run, Outlet_Inlet), "(none)");
  EXPECT_EQ(Text(run, Up_Temperature), "(none)");  // nor a temperature after the upstream regulator
  EXPECT_EQ(Text(run, Station_Capacity), "*Not Calculated*");
  // The Compliance rows of the parts not reached show their allowable pressure only, no
  // calculated 0.000 Psi and no 0.000 % of it.
  for (int allowable : {130, 133, 152}) {
    EXPECT_EQ(Text(run, allowable), "150.000 Psi") << allowable;
    EXPECT_EQ(Text(run, allowable + 1), "(none)") << allowable;
    EXPECT_EQ(Text(run, allowable + 2), "(none)") << allowable;
  }
  EXPECT_EQ(Cell(run, 0, 3, 3), "");
  EXPECT_EQ(Cell(run, 0, 3, 5), "N/C");
  EXPECT_EQ(Cell(run, 1, 1, 4), "(none)");  // no design requirements short of the sensing point
  EXPECT_FLOAT_EQ(run.Screen_Patm, 14.7f);
  // Not reporting (a recalculation): no message.
  s.report = false;
  Scripted_Dialogue quiet;
  EXPECT_TRUE(Run_Monitor(s, test::Station_Gas(), quiet, stubs).Done());
  EXPECT_TRUE(quiet.told.empty());
  // An error clears the results with its message.
  test::Monitor_Stubs failing;
  failing.failing_diameter = test::Inter_ID;
  const Station_Run cleared = Run_Monitor(Monitor_Snapshot(0, 0), test::Station_Gas(), dialogue, failing);
  EXPECT_EQ(cleared.status, Calc_Outcome::Status::Refused);
  EXPECT_EQ(cleared.message, "Error Calculating Pipe Flow Values...");
  EXPECT_EQ(cleared.result, -5);
  // A declined question stops without a message; a gatherer's refusal focuses its field.
  Calc_Snapshot empty = Monitor_Snapshot(0, 0);
  empty.controls[{Role::COMP, Intermediate_List}].lines.clear();
  Scripted_Dialogue no;
  const Station_Run stopped = Run_Monitor(empty, test::Station_Gas(), no, stubs);
  EXPECT_EQ(stopped.status, Calc_Outcome::Status::Stopped);
  EXPECT_EQ(stopped.focus, (Control_Ref{Role::COMP, Intermediate_List}));
  EXPECT_EQ(stopped.focus_tab, Intermediate_Page);
}

// ---- the display --------------------------------------------------------------------------------

TEST(Monitor_Display, EveryBoxOfANormalCase) {
  test::Monitor_Tables tables;
  const Station_Run run = Shown(Hand_Set());
  ASSERT_TRUE(run.Done());
  const std::pair<int, const char*> texts[] = {
      {100, "98.000 Psi"},        {101, "2000.000 Cfh"},
      {139, "10.000"},  // the number alone: its unit list stands beside it
      {123, "60.000 Fahrenheit"}, {105, "98.000 Psi"},
      {106, "92.000 Psi"},        {107, "2000.000 Cfh"},
      {124, "50.000 Feet/sec"},   {143, "59.600 Fahrenheit"},
      {103, "80.000"},            {104, "100.000%"},
      {121, "Sub-Sonic - Normal Flow"},
      {108, "92.000 Psi"},        {109, "90.000 Psi"},
      {110, "2000.000 Cfh"},      {140, "20.000 Feet/sec"},
      {145, "59.600 Fahrenheit"}, {115, "90.000 Psi"},
      {116, "42.000 Psi"},        {146, "*N/C*"},  // no outlet diameter
      {117, "2000.000 Cfh"},      {147, "59.200 Fahrenheit"},
      {112, "2.500"},             {113, "3.125%"},
      {122, "Sonic - Critical Flow"},
      {136, "42.000 Psi"},        {137, "40.000 Psi"},
      {138, "2000.000 Cfh"},      {141, "30.000 Feet/sec"},
      {149, "59.200 Fahrenheit"}, {118, "40.000 Psi"},
      {119, "38.000 Psi"},        {120, "2000.000 Cfh"},
      {142, "40.000 Feet/sec"},   {151, "59.200 Fahrenheit"},
      {125, "*Not Calculated*"},  {126, "2000.000 Cfh"},
      {127, "150.000 Psi"},       {128, "100.000 Psi"},
      {129, "66.667"},            {130, "150.000 Psi"},
      {131, "92.000 Psi"},        {132, "61.333"},
      {133, "150.000 Psi"},       {134, "42.000 Psi"},
      {135, "28.000"},            {152, "150.000 Psi"},
      {153, "40.000 Psi"},        {154, "26.667"},
  };
  for (const auto& [dat, text] : texts) {
    EXPECT_EQ(Text(run, dat), text) << dat;
    EXPECT_FALSE(Red(run, dat)) << dat;
  }
  // The inputs and the boxes no calculation fills are left alone.
  for (int dat : {102, 111, 114, 144, 148, 150}) EXPECT_EQ(Text(run, dat), "(none)") << dat;
  EXPECT_EQ(run.results.size(), std::size(texts));
  // The operational limits: no capacity in normal operation (the required flow is no
  // capacity), the inlet and the downstream pressure; no maximum typed gives "N/C".
  EXPECT_EQ(Cell(run, 0, 1, 3), "*Not Calculated*");
  EXPECT_EQ(Cell(run, 0, 1, 5), "N/C");
  EXPECT_EQ(Cell(run, 0, 1, 4), "Cfh");
  EXPECT_EQ(Cell(run, 0, 2, 3), "100.000");
  EXPECT_EQ(Cell(run, 0, 2, 4), "Psi");
  EXPECT_EQ(Cell(run, 0, 3, 3), "42.000");
  EXPECT_EQ(Cell(run, 0, 3, 5), "N/C");
}

TEST(Monitor_Display, Colours) {
  using namespace monitor;
  test::Monitor_Tables tables;
  struct Case {
    const char* what;
    int config;
    std::function<void(Case_Args&)> change;
    std::vector<int> red;
  } cases[] = {
      {"nothing over a limit", 0, [](Case_Args&) {}, {}},
      // The supply outlet short of the upstream differential: the upstream regulator's inlet
      // shows it red too on the first run; configuration 0 carries it down while the sensing
      // point is not reached.
      {"supply differential", 0, [](Case_Args& a) { a.P3 = 94; }, {100, 105}},
      {"supply differential, no sensing point", 0,
       [](Case_Args& a) {
         a.P3 = 94;
         a.P5 = a.P6 = a.P7 = monitor::Pressure_Preset;
       },
       {100, 105, 106, 108, 109, 115}},
      {"supply differential, upstream control", 1,
       [](Case_Args& a) {
         a.P3 = 94;
         a.P5 = a.P6 = a.P7 = monitor::Pressure_Preset;
       },
       {100, 105}},
      {"across both regulators", 0,
       [](Case_Args& a) {
         a.Min_Diff_Location = 1;
         a.P5 = 94;
       },
       {100, 105, 106, 108, 109, 115}},
      {"downstream differential", 0, [](Case_Args& a) { a.P5 = 88; }, {106, 108, 109, 115}},
      {"intermediate differential", 0, [](Case_Args& a) { a.P4 = 46; }, {109, 115}},
      {"below the set pressure", 0, [](Case_Args& a) { a.P5 = 39; }, {116, 118}},
      {"below the upstream set pressure", 1, [](Case_Args& a) { a.P5 = 39; }, {116, 118}},
      {"sensing point at 0", 0, [](Case_Args& a) { a.P6 = 0; }, {137}},  // its copy keeps the colour of 116
      {"outlet below 0", 0, [](Case_Args& a) { a.P7 = -1; }, {119}},
      {"fast piping", 0,
       [](Case_Args& a) {
         a.V_Supply = 200.01f;
         a.V_Inter = 250;
         a.V_Up_Reg = 300;
         a.V_Outlet = 201;
       },
       {139, 140, 124, 142}},
  };
  for (const Case& c : cases) {
    Case_Args a = Hand_Set(c.config);
    c.change(a);
    const Station_Run run = Shown(a, 0, Monitor_Snapshot(0, c.config));
    std::vector<int> red;
    for (const Result_Text& r : run.results)
      if (r.color == Result_Color::Red && (r.control.index < 125 || (r.control.index > 135 && r.control.index < 152)))
        red.push_back(r.control.index);  // the compliance rows apart
    std::sort(red.begin(), red.end());
    std::vector<int> expected = c.red;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(red, expected) << c.what;
  }
}

TEST(Monitor_Display, FactorsThatCannotBeShown) {
  using namespace monitor;
  test::Monitor_Tables tables;
  // The ratio is taken to the regulator's rated factor, whatever its box shows; a factor of 0,
  // a regulator sized by a table ("N/A"), no code or a code of no row leave the ratio empty,
  // and the display goes on.
  Reg_Record none = Prop_Tables().regulator[1];
  none.code.Set_Plain("REG 0");
  none.valve_factor = 0;
  Prop_Tables().regulator.push_back(none);
  ++Prop_Tables().reg_count;
  for (const char* code : {"REG 3", "REG 0", "REG TABLE", "", "REG 9"}) {
    Calc_Snapshot s = Monitor_Snapshot(0, 0);
    s.Set_Text(Role::DAT_LST, Downstream_Regulator, code);
    s.Set_Text(Role::DAT, Dn_Rated_Factor, "1,5");
    const Station_Run run = Shown(Hand_Set(), 0, s);
    EXPECT_EQ(Text(run, Dn_Required_Factor), "2.500") << code;
    EXPECT_EQ(Text(run, Dn_Factor_Ratio), code == std::string("REG 3") ? "3.125%" : "(none)") << code;
    EXPECT_EQ(Text(run, Outlet_Outlet), "38.000 Psi") << code;
    EXPECT_EQ(Text(run, Outlet_Compliance.percent), "26.667") << code;
  }
  // A required factor the solver could not give: neither factor nor ratio.
  Case_Args a = Hand_Set();
  a.Dn_Cg = monitor::No_Factor;
  const Station_Run run = Shown(a);
  EXPECT_EQ(Text(run, Dn_Required_Factor), "(none)");
  EXPECT_EQ(Text(run, Dn_Factor_Ratio), "(none)");
  EXPECT_EQ(Text(run, Up_Required_Factor), "80.000");
}

TEST(Monitor_Display, ComplianceRows) {
  using namespace monitor;
  test::Monitor_Tables tables;
  // 49 CFR 192.201(a)(2): in the failed style a part may rise to 1.5 x its MAOP below 12 psig,
  // MAOP + 6 to 60 and 1.1 x MAOP above, whatever unit the MAOP is typed in; the supply always
  // stands at its MAOP.
  Calc_Snapshot s = Monitor_Snapshot(1, 0);
  s.Set_Text(Role::UNIT_LST, Upstream_Set_Pressure, "Inches H2O");
  s.Set_Text(Role::DAT, Intermediate_Compliance.maop, "20");  // 0.7218 psig
  s.Set_Text(Role::DAT, Downstream_Compliance.maop, "30");
  s.Set_Text(Role::DAT, Outlet_Compliance.maop, "100");
  const Station_Run failed = Shown(Hand_Set(), 1, s);
  EXPECT_EQ(Text(failed, 130), "30.000 Inches H2O");  // not 26
  EXPECT_EQ(Text(failed, 131), Format_Value(92 / Get_Unit_Factor("PUS", std::string_view("Inches H2O")), 3) +
                                   " Inches H2O");
  EXPECT_TRUE(Red(failed, 130) && Red(failed, 131) && Red(failed, 132));
  EXPECT_EQ(Text(failed, 133), "36.000 Psi");
  EXPECT_TRUE(Red(failed, 133));  // 42 above 36
  EXPECT_EQ(Text(failed, 152), "110.000 Psi");
  EXPECT_EQ(Text(failed, 154), "36.364");
  EXPECT_FALSE(Red(failed, 152));
  EXPECT_EQ(Text(failed, 127), "150.000 Psi");
  // Normal operation compares with the MAOP itself; an MAOP of 0 has no share.
  s.Set_Text(Role::DAT, Supply_Compliance.maop, "0");
  const Station_Run normal = Shown(Hand_Set(), 0, s);
  EXPECT_EQ(Text(normal, 130), "20.000 Inches H2O");
  EXPECT_EQ(Text(normal, 133), "30.000 Psi");
  EXPECT_EQ(Text(normal, 129), "XXXXXXXXXXXXXXXXXXXXXXXXX");
  EXPECT_TRUE(Red(normal, 127));
  // The maximum-capacity styles: the capacity against the required flow, red only below it.
  Case_Args a = Hand_Set();
  a.Q_Out = 1500;
  const Station_Run short_of = Shown(a, 2);
  EXPECT_EQ(Text(short_of, 125), "1500.000 Cfh");
  EXPECT_TRUE(Red(short_of, 125));
  EXPECT_EQ(Text(short_of, 126), "2000.000 Cfh");
  a.Q_Out = 2000;
  EXPECT_FALSE(Red(Shown(a, 3), 125));
}

// A regulator set at the MAOP of the part it feeds is at the limit, not over it, in whatever unit
// both are typed, to the nine digits a user may type.
TEST(Monitor_Display, ARegulatorSetAtItsMaopIsAtTheLimitInEveryUnit) {
  using namespace monitor;
  test::Monitor_Tables tables;
  for (const char* psig : {"40", "39.9988431", "37.3215679", "38.1234567"}) {
    for (const char* unit : {"Psi", "kPa", "Bar", "Inches H2O"}) {
      SCOPED_TRACE(std::string(psig) + " psig in " + unit);
      Calc_Snapshot s = Monitor_Snapshot(0, 0);
      s.Set_Text(Role::DAT, Downstream_Set_Pressure, psig);
      s.Set_Text(Role::DAT, Outlet_Compliance.maop, psig);
      test::Pressures_In(s, Downstream_Set_Pressure, unit,
                         {Downstream_Set_Pressure, Downstream_Compliance.maop, Outlet_Compliance.maop});
      test::Monitor_Stubs stubs;
      stubs.pipe_k = 0;
      Scripted_Dialogue dialogue;
      const Station_Run run = Run_Monitor(s, test::Station_Gas(), dialogue, stubs);
      ASSERT_TRUE(run.Done()) << run.message;
      EXPECT_EQ(Text(run, Outlet_Compliance.allowable), Text(run, Outlet_Compliance.calculated));
      EXPECT_FALSE(Red(run, Outlet_Compliance.calculated)) << Text(run, Outlet_Compliance.calculated);
    }
  }
}

TEST(Monitor_Display, OperationalLimits) {
  using namespace monitor;
  test::Monitor_Tables tables;
  Calc_Snapshot s = Monitor_Snapshot(2, 0);
  Control_State limits;
  limits.code = 6;
  limits.lines.assign(4 * 6, "");
  limits.lines[1 * 6 + 2] = "4000";
  limits.lines[2 * 6 + 2] = "200";
  limits.lines[3 * 6 + 2] = "0";
  s.Set(Role::GRD, Limits_Grid, limits);
  Case_Args a = Hand_Set();
  a.Q_Out = 1500;
  // The capacity found, the one the Compliance tab shows, whatever the station's marker: the
  // required flow is never shown as the capacity.
  for (const char* marker : {"120", "0"}) {
    s.Set_Text(Role::DAT, Monitor_Capacity_Basis, marker);
    const Station_Run found = Shown(a, 2, s);
    EXPECT_EQ(Cell(found, 0, 1, 3), "1500.000") << marker;
    EXPECT_EQ(Cell(found, 0, 1, 3), First_Word(Text(found, 125)));
    EXPECT_EQ(Cell(found, 0, 1, 5), "37.50");
    EXPECT_EQ(Cell(found, 0, 2, 3), "100.000");
    EXPECT_EQ(Cell(found, 0, 2, 5), "50.00");
    EXPECT_EQ(Cell(found, 0, 3, 5), "N/C");
  }
  // A share is worked out from the pressure calculated, not from the digits the compliance
  // box shows it with.
  limits.lines[3 * 6 + 2] = "50";
  s.Set(Role::GRD, Limits_Grid, limits);
  a.P5 = 42.4f;
  for (int decimals : {3, 0}) {
    s.decimals[Downstream_Compliance.calculated] = static_cast<std::int16_t>(decimals);
    EXPECT_EQ(Cell(Shown(a, 2, s), 0, 3, 5), "84.80") << decimals;
  }
}

// GRD(1) with its headings.
Control_State Design_Grid(std::vector<std::tuple<int, std::string, std::string>> rows) {
  return test::Design_Grid(13, std::move(rows));
}

TEST(Monitor_Design, BarlowOfTheWeakestPipe) {
  using namespace monitor;
  // 49 CFR 192.105: S = P D / (2 t F); 720 x 4.5 / (2 x 0.237 x 0.5) = 13670.886 psi of the
  // 42000 of API 5L X42.
  test::Monitor_Tables tables;
  Calc_Snapshot s = Monitor_Snapshot(0, 0);
  s.controls[{Role::COMP, Supply_List}].lines = {test::Pipe_Line("4 STD", 100)};
  s.controls[{Role::COMP, Intermediate_List}].lines = {test::Pipe_Line("PE 2", 100)};  // plastic counts not here
  s.controls[{Role::COMP, Outlet_List}].lines = {Make_Fitting_Entry("ELL 2", 2)};  // fittings only
  s.controls[{Role::COMP, Downstream_List}].lines = {Make_Fitting_Entry("TEE 2", 1)};
  s.Set(Role::GRD, Requirements_Grid,
        Design_Grid({{1, "0.5", "API 5L - Grade X42"}, {2, "", ""}, {3, "0.5", "ANSI 300"}, {4, "", "N/A"},
                     {5, "0.5", "API 5L - Grade B"}, {8, "", "API 5L - Grade B"}, {9, "", ""}, {10, "", "ANSI 150"},
                     {12, "2", ""}}));
  const Monitor_Design_Pressures p{700, 60, 42, 40, 720, 0, 30, 45};
  Station_Run run;
  run.grid_cells = Calc_Monitor_Design(s, p);
  EXPECT_EQ(Cell(run, 1, 1, 4), "13670.886 Psi");
  EXPECT_EQ(Cell(run, 1, 1, 5), "42000.000 Psi");
  EXPECT_EQ(Cell(run, 1, 1, 6), "32.55 %");
  EXPECT_EQ(Cell(run, 1, 2, 4), "No Plastic Pipe");
  EXPECT_EQ(Cell(run, 1, 3, 4), "1440.000 Psi");  // 720 / 0.5
  EXPECT_EQ(Cell(run, 1, 3, 6), "200.00 %");
  EXPECT_EQ(Cell(run, 1, 4, 4), "(none)");  // "N/A" leaves the row
  EXPECT_EQ(Cell(run, 1, 5, 4), "No Steel Pipe");
  EXPECT_EQ(Cell(run, 1, 8, 4), "No Steel Pipe");
  EXPECT_EQ(Cell(run, 1, 9, 4), "No Plastic Pipe");
  EXPECT_EQ(Cell(run, 1, 10, 4), "45.000 Psi");  // the greatest of the downstream and outlet pressures and MAOPs
  EXPECT_EQ(Cell(run, 1, 10, 5), "275.000 Psi");
  EXPECT_EQ(Cell(run, 1, 12, 4), "360.000 Psi");  // instrument piping at the supply's pressure
  EXPECT_EQ(Cell(run, 1, 12, 5), "(none)");

  // The greater D/t governs (two of equal D/t need the same strength, whichever is kept).
  s.controls[{Role::COMP, Supply_List}].lines = {test::Pipe_Line("DT19", 10), test::Pipe_Line("DT25", 10),
                                       test::Pipe_Line("SS 2", 10)};
  run.grid_cells = Calc_Monitor_Design(s, p);
  EXPECT_EQ(Cell(run, 1, 1, 4), Format_Value(720.0 * 6.25 / (2 * 0.25 * 0.5), 3) + " Psi");
  // The outlet's and the downstream piping's steel together.
  s.controls[{Role::COMP, Outlet_List}].lines = {test::Pipe_Line("DT19", 10)};
  s.controls[{Role::COMP, Downstream_List}].lines = {test::Pipe_Line("DT25", 10)};
  run.grid_cells = Calc_Monitor_Design(s, p);
  EXPECT_EQ(Cell(run, 1, 8, 4), Format_Value(45.0 * 25 / 2, 3) + " Psi");
}

// ---- whole runs through the real solvers ---------------------------------------------------------

TEST(Monitor_Run, EveryStyleAndConfiguration) {
  using namespace monitor;
  test::Monitor_Tables tables;
  for (int style = 0; style < 4; ++style)
    for (int config = 0; config < 3; ++config) {
      Scripted_Dialogue dialogue;
      const Station_Run run = Run_Monitor(Monitor_Snapshot(style, config), test::Station_Gas(), dialogue);
      ASSERT_TRUE(run.Done()) << style << " " << config << ": " << run.message;
      EXPECT_EQ(run.result, 1);
      EXPECT_TRUE(dialogue.told.empty());
      // Every point reached, the design requirements worked out.
      for (int dat : {100, 106, 109, 116, 137, 119, 101}) EXPECT_NE(Text(run, dat), "(none)") << dat;
      const float flow = static_cast<float>(Text_To_Value(Text(run, Supply_Flow)));
      if (style >= 2)
        EXPECT_GT(flow, 2000) << style << " " << config;  // more than the required flow
      else
        EXPECT_EQ(flow, 2000);
      // The sensing point held at its controller's set pressure.
      const float held = style == 1 ? 60 : 40;
      EXPECT_NEAR(Text_To_Value(Text(run, Down_Outlet)), held, 0.01) << style << " " << config;
    }
}

// A capacity below the least its box shows is no fault of the inputs: a state the station's gas
// cannot be in at the flow found is said instead, as more decimals would show it.
TEST(Monitor_Run, ACapacityTooSmallForItsBoxIsSaidAfterTheStateItReaches) {
  using namespace monitor;
  test::Monitor_Tables tables;
  // Regulators passing 400 Cfh at most, below the 0.001 MMcfh of three decimals.
  test::Monitor_Stubs stubs;
  stubs.reg_k = 0.003;
  stubs.reg_capacity = 400;
  for (int style : {2, 3})
    for (int config : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "style " << style << " config " << config);
      Calc_Snapshot s = Monitor_Snapshot(style, config);
      s.Set_Text(Role::UNIT_LST, Required_Flow, "MMcfh");
      s.Set_Text(Role::DAT, Required_Flow, "0.0001");
      Scripted_Dialogue dialogue;
      const Station_Run warm = Run_Monitor(s, test::Station_Gas(), dialogue, stubs);
      EXPECT_EQ(warm.message,
                "The Maximum Station Capacity Is Below 0.001 MMcfh, The Least Its Field Shows - Choose A Smaller Flow "
                "Unit Or More Decimals...");
      s.decimals[Supply_Flow] = 8;
      const Station_Run finer = Run_Monitor(s, test::Station_Gas(), dialogue, stubs);
      ASSERT_TRUE(finer.Done()) << finer.message;
      // At -199 F, within the methods, the regulators' drops from 100 psig cool the gas past
      // their -202.3 F: refused for that whatever the decimals.
      s.Set_Text(Role::DAT, Temperature, "-199");
      for (int decimals : {3, 8}) {
        s.decimals[Supply_Flow] = decimals;
        const Station_Run cold = Run_Monitor(s, test::Station_Gas(), dialogue, stubs);
        EXPECT_FALSE(cold.Done()) << decimals;
        EXPECT_EQ(cold.message, Temperature_Outside_Methods) << decimals;
      }
    }
}

TEST(Monitor_Run, CapacityRoundTrip) {
  using namespace monitor;
  // The capacity found, as shown, carries in normal operation; 1 % more does not. Every
  // configuration, without and with the velocity limit.
  test::Monitor_Tables tables;
  for (int style : {2, 3})
    for (int config : {0, 1, 2}) {
      Scripted_Dialogue dialogue;
      const Station_Run max = Run_Monitor(Monitor_Snapshot(style, config), test::Station_Gas(), dialogue);
      ASSERT_TRUE(max.Done());
      const std::string capacity = First_Word(Text(max, 101));
      for (const std::string& q : {capacity, Format_Value(Text_To_Value(capacity) * 1.01, 3)}) {
        Calc_Snapshot s = Monitor_Snapshot(0, config);
        s.Set_Text(Role::DAT, Required_Flow, q);
        const Station_Run normal = Run_Monitor(s, test::Station_Gas(), dialogue);
        if (q == capacity)
          EXPECT_EQ(normal.result, 1) << style << " " << config << " " << q;
        else
          EXPECT_NE(normal.result, 1) << style << " " << config << " " << q;
      }
    }
}

}  // namespace
}  // namespace kx
