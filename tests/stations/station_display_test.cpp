// What the station screen shows of a case: every field from a hand-set set of case variables,
// the upper design grid and the design requirements grid.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "common/globals.h"
#include "common/lists.h"
#include "common/notices.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_cases.h"
#include "stations/engine/station_design.h"
#include "common/file_utils.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "station_fixture.h"
#include "support/comma_locale.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/selection_lists.h"
#include "tables/engine/table_csv.h"

namespace kx {
namespace {

Station_Vars Hand_Set() {
  Station_Vars v;
  v.Q_Supply = 2000;
  v.Q_Outlet = 1500;
  v.Q_Relief = 250;
  v.Q_Failed_Reg = 3000;
  v.P_Supply_In = 100;
  v.P_Supply_Out = 95;
  v.P_Reg_Out = 40;
  v.P_Inter_Out = 38;
  v.P_Relief_In = 62;
  v.P_Relief_Out = 3;
  v.P_Stack_Out = 0;
  v.P_Outlet_Out = 35;
  v.Relief_Count = 2;
  v.Q_Max_Station = 1800;  // below the supply flow: red
  v.Q_Relief_Capacity = 2500;
  v.V_Supply = 54.25f;
  v.V_Inter = 250;  // above the 200 ft/s limit
  v.V_Outlet = 20;
  v.V_Stack = 200.0005f;  // above the limit by less than the stack's addend
  v.V_Reg_Out = -1;
  v.V_Relief_Out = 10;
  v.T_Supply = 519.67f;
  v.T_Reg_Out = 0;
  v.T_Relief_Out = 0;
  v.CG_Required = 40;
  v.Reg_Flow_Mode = 2;
  v.MAOP_Supply = 150;
  v.MAOP_Inter = 0;
  v.MAOP_Outlet = 60;
  return v;
}

using test::Cell;
using test::Red;
using test::Text;

TEST(Station_Display, EveryFieldOfANormalCase) {
  test::Station_Tables tables;
  Calc_Snapshot s = test::Station_Snapshot(0);
  s.decimals[131] = 2;
  Station_Run run;
  Show_Station_Results(s, test::Station_Gas(), 0, Hand_Set(), run);
  ASSERT_TRUE(run.Done());
  const std::pair<int, const char*> texts[] = {
      {115, "100.000 Psi"},
      {100, "95.000 Psi"},
      {101, "2000.000 Cfh"},
      {131, "54.25"},  // the number alone: its unit list stands beside it
      {103, "95.000 Psi"},
      {104, "40.000 Psi"},
      {105, "2000.000 Cfh"},
      {136, "*Not Calculated*"},
      {137, "-459.670 Fahrenheit"},  // 0 R is shown
      {144, "40.000"},
      {145, "50.000%"},  // of the rated factor 80
      {147, "Sonic - Critical Flow"},
      {106, "40.000 Psi"},
      {107, "38.000 Psi"},
      {134, "250.000 Feet/sec"},
      {139, "-459.670 Fahrenheit"},
      {110, "38.000 Psi"},  // the intermediate outlet outside style 1
      {111, "3.000 Psi"},
      {135, "0.000 Psi"},
      {112, "250.000 Cfh"},
      {113, "Continuously Closed."},
      {140, "10.000 Feet/sec"},
      {141, "*Not Calculated*"},  // 0 R behind the relief valve is not calculated
      {114, "3.000 Psi"},
      {116, "250.000 Cfh"},
      {142, "*Not Calculated*"},
      {128, "38.000 Psi"},
      {129, "35.000 Psi"},
      {130, "1500.000 Cfh"},
      {143, "-459.670 Fahrenheit"},
      {117, "1800.000 Cfh"},
      {118, "2000.000 Cfh"},
      {119, "150.000"},
      {120, "100.000"},
      {121, "66.667"},
      {124, "XXXXXXXXXXXXXXXXXXXXXXXXX"},  // no MAOP
      {125, "60.000"},
      {127, "63.333"},
  };
  for (const auto& [dat, text] : texts) EXPECT_EQ(Text(run, dat), text) << dat;
  EXPECT_EQ(Text(run, 102), "(none)");
  EXPECT_EQ(Text(run, 109), "(none)");
  EXPECT_TRUE(Red(run, 134));
  EXPECT_FALSE(Red(run, 131));
  EXPECT_FALSE(Red(run, 132));  // within the stack's addend of 0.001 ft/s
  EXPECT_TRUE(Red(run, 117));
  EXPECT_TRUE(Red(run, 118));
  EXPECT_FALSE(Red(run, 120));
  EXPECT_EQ(run.error_tabs, (std::vector<int>{3, 7}));
  EXPECT_EQ(run.Result(Role::LBL, 118), nullptr);

  // The upper design grid: the station's capacity the Compliance tab shows, also below the
  // maximum flow (which is no capacity).
  EXPECT_EQ(Cell(run, 0, 1, 3), First_Word(Text(run, 117)));
  EXPECT_EQ(Cell(run, 0, 1, 3), "1800.000");
  EXPECT_EQ(Cell(run, 0, 1, 5), "N/C");  // no maximum typed
  EXPECT_EQ(Cell(run, 0, 2, 3), "120");
  EXPECT_EQ(Cell(run, 0, 2, 4), "Psi");
  EXPECT_EQ(Cell(run, 0, 3, 3), "40");
}

// The factor ratio is taken to the regulator's own rated factor, not to the digits its box
// shows in the desktop's notation ("31,400" on a German, Turkish or French desktop).
TEST(Station_Display, TheFactorRatioIsTheSameOnEveryDesktop) {
  test::Station_Tables tables;
  Prop_Tables().regulator[1].valve_factor = 31.4f;
  Calc_Snapshot s = test::Station_Snapshot(0);
  auto ratio = [&](const char* shown) {
    s.Set_Text(Role::DAT, 102, shown);
    Station_Run run;
    Show_Station_Results(s, test::Station_Gas(), 0, Hand_Set(), run);
    return Text(run, 145);
  };
  EXPECT_EQ(ratio("31.400"), "127.389%");
  for (const test::Desktop_Locale_Name& locale : test::Comma_Locales) {
    test::Comma_Locale desktop(locale);
    ASSERT_TRUE(desktop.Active());
    EXPECT_EQ(ratio("31,400"), "127,389%") << locale.name;
  }
  // No ratio to a regulator sized by a table, nor to a code of no row.
  for (const char* code : {"REG TABLE", "REG 9"}) {
    s.Set_Text(Role::DAT_LST, regrlf::Regulator_Code, code);
    EXPECT_EQ(ratio("31.400"), "(none)") << code;
  }
}

TEST(Station_Display, NotCalculatedFlowModesAndTheFailedStyle) {
  test::Station_Tables tables;
  Calc_Snapshot s = test::Station_Snapshot(1);
  Control_State grid;  // 4 x 6, headings included: the maximum in column 2
  grid.code = 6;
  grid.lines.assign(24, "");
  grid.lines[1 * 6 + 2] = "2500";
  grid.lines[2 * 6 + 2] = "100";
  grid.lines[3 * 6 + 2] = "80";
  s.Set(Role::GRD, Limits_Grid, grid);
  Station_Vars v = Hand_Set();
  v.CG_Required = -1;
  v.P_Failed_Max = 65;
  Station_Run run;
  Show_Station_Results(s, test::Station_Gas(), 1, v, run);
  EXPECT_EQ(Text(run, 144), "*Not Calculated*");
  EXPECT_EQ(Text(run, 145), "*Not Calculated*");
  EXPECT_EQ(Text(run, 110), "62.000 Psi");  // the relief valve inlet in style 1
  EXPECT_EQ(Text(run, 117), "3000.000 Cfh");
  EXPECT_FALSE(Red(run, 117));
  EXPECT_EQ(Text(run, 118), "2500.000 Cfh");
  EXPECT_TRUE(Red(run, 118));  // the failed regulator passes more than the relief valves
  ASSERT_NE(run.Result(Role::LBL, 118), nullptr);
  EXPECT_EQ(run.Result(Role::LBL, 118)->text, "Relief Valves:");
  EXPECT_EQ(Text(run, 123), "65.000");  // the full-open pressure above the regulator outlet
  EXPECT_EQ(Text(run, 124), "XXXXXXXXXXXXXXXXXXXXXXXXX");
  EXPECT_EQ(Text(run, 126), "65.000");
  EXPECT_FALSE(Red(run, 126));  // below the overpressure limit of 60 psig, 66
  EXPECT_TRUE(Red(run, 123));   // above that of no MAOP
  // The failed style finds no station capacity (its 3000 Cfh is the failed regulator's).
  EXPECT_EQ(Cell(run, 0, 1, 3), "*Not Calculated*");
  EXPECT_EQ(Cell(run, 0, 1, 5), "N/C");
  EXPECT_EQ(Cell(run, 0, 2, 5), "120.00");
  EXPECT_EQ(Cell(run, 0, 3, 5), "50.00");

  for (const auto& [mode, text] : std::vector<std::pair<int, std::string>>{
           {0, "*Not Calculated*"}, {1, "Sub-Sonic - Normal Flow"}, {2, "Sonic - Critical Flow"},
           {3, "Over Capacity!!!"}, {98, "Monitoring Wide-Open"}, {99, "Failed Wide-Open"}, {4, "(none)"}}) {
    v.Reg_Flow_Mode = mode;
    Station_Run r;
    Show_Station_Results(s, test::Station_Gas(), 1, v, r);
    EXPECT_EQ(Text(r, 147), text) << mode;
  }

  // No capacity: not calculated, in the grid too.
  Station_Vars none = Hand_Set();
  none.Q_Max_Station = 0;
  Station_Run r0;
  Show_Station_Results(test::Station_Snapshot(0), test::Station_Gas(), 0, none, r0);
  EXPECT_EQ(Text(r0, 117), "*Not Calculated*");
  EXPECT_TRUE(Red(r0, 117));  // no capacity against a flow of 2000
  EXPECT_TRUE(Red(r0, 118));
  EXPECT_EQ(Cell(r0, 0, 1, 3), "*Not Calculated*");
  EXPECT_EQ(Cell(r0, 0, 1, 5), "N/C");
  // A capacity above the maximum flow: its first word.
  none.Q_Max_Station = 5000;
  Station_Run r1;
  Show_Station_Results(test::Station_Snapshot(0), test::Station_Gas(), 0, none, r1);
  EXPECT_EQ(Cell(r1, 0, 1, 3), "5000.000");
}

// GRD(1) with its headings.
Control_State Design_Grid(std::vector<std::tuple<int, std::string, std::string>> rows) {
  return test::Design_Grid(16, std::move(rows));
}

TEST(Station_Design, WorkedExample) {
  test::Station_Tables tables;
  Calc_Snapshot s = test::Station_Snapshot(0);
  s.controls[{Role::COMP, regrlf::Supply_Piping}].lines = {test::Pipe_Line("4 STD", 100)};
  // Plastic counts only in the supply and the outlet.
  s.controls[{Role::COMP, regrlf::Intermediate_Piping}].lines = {test::Pipe_Line("PE 2", 100)};
  s.Set(Role::GRD, Requirements_Grid,
        Design_Grid({{1, "0.5", "API 5L - Grade B"}, {3, "0.5", "ANSI 150"}, {4, "", "N/A"},
                     {5, "72%", "API 5L - Grade B"}, {2, "", ""}}));
  const Design_Pressures p{100, 40, 38, 3, 150, 0, 60};
  std::vector<Station_Grid_Cell> cells = Calc_Design(s, p);
  Station_Run run;
  run.grid_cells = cells;
  // S = 150 x 4.5 / (2 x 0.237 x 0.5)
  EXPECT_EQ(Cell(run, 1, 1, 4), "2848.101 Psi");
  EXPECT_EQ(Cell(run, 1, 1, 5), "35000.000 Psi");
  EXPECT_EQ(Cell(run, 1, 1, 6), "8.14 %");
  EXPECT_EQ(Cell(run, 1, 3, 4), "300.000 Psi");
  EXPECT_EQ(Cell(run, 1, 3, 5), "275.000 Psi");
  EXPECT_EQ(Cell(run, 1, 3, 6), "109.09 %");
  EXPECT_EQ(Cell(run, 1, 4, 4), "(none)");  // "N/A" skips the row
  EXPECT_EQ(Cell(run, 1, 2, 4), "No Plastic Pipe");
  EXPECT_EQ(Cell(run, 1, 5, 4), "No Steel Pipe");  // the supply's steel pipe is not the intermediate's
  EXPECT_EQ(Cell(run, 1, 9, 4), "No Plastic Pipe Assigned");
  EXPECT_EQ(Cell(run, 1, 10, 4), "60.000 Psi");  // the outlet MAOP above its pressure, factor 1
  EXPECT_EQ(Cell(run, 1, 10, 5), "(none)");
  EXPECT_EQ(Cell(run, 1, 13, 4), "3.000 Psi");    // the stack at the relief valve's back pressure
  EXPECT_EQ(Cell(run, 1, 15, 4), "150.000 Psi");  // instrument piping at the supply's design pressure

  // The greater D/t governs: 19 then 25.
  s.controls[{Role::COMP, regrlf::Supply_Piping}].lines = {test::Pipe_Line("DT19", 10), test::Pipe_Line("DT25", 10),
                                       test::Pipe_Line("SS 2", 10)};
  run.grid_cells = Calc_Design(s, p);
  EXPECT_EQ(Cell(run, 1, 1, 4), Format_Value(150.0 * 6.25 / (2 * 0.25 * 0.5), 3) + " Psi");
  // A design factor typed as 72 % is 0.72, and kPa shows every column in kPa.
  s.controls[{Role::COMP, regrlf::Intermediate_Piping}].lines = {test::Pipe_Line("4 STD", 10)};
  s.Set_Text(Role::UNIT_LST, regrlf::Max_Inlet_Pressure, "kPa");
  run.grid_cells = Calc_Design(s, p);
  const float kpa = Get_Unit_Factor("PUS", std::string_view("kPa"));
  const float S5 = 40 * 4.5f / (2 * 0.237f * 0.72f);
  EXPECT_EQ(Cell(run, 1, 5, 4), Format_Value(S5 / kpa, 3) + " kPa");
  EXPECT_EQ(Cell(run, 1, 5, 5), Format_Value(35000 / kpa, 3) + " kPa");
  EXPECT_EQ(Cell(run, 1, 5, 6), Format_Value(double(S5) / 35000 * 100, "0.00") + " %");
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// Every material of the shipped pipe table is one of the table editor's material list (which
// the pickers and the editor offer), and the design scan rates its steel and polyethylene.
TEST(Station_Design, TheShippedPipeTableSpeaksTheMaterialListTheScanReads) {
  test::Station_Tables restore;  // puts the tables back afterwards
  test::Temp_Dir dir;
  test::Scripted_Messenger msg;
  const std::string saved = Folders().Properties_Dir;
  Folders().Properties_Dir = dir.Path();
  std::string error;
  ASSERT_TRUE(Write_Tables_From_Csv(std::string(KX_TEST_DATA) + "/../../data/tables", dir.Path(), error)) << error;
  Show_Notices(Load_Prop_Tables());
  Folders().Properties_Dir = saved;
  ASSERT_TRUE(msg.Texts().empty()) << msg.Texts().front();

  std::set<std::string> listed;
  for (const List_Entry& e : Option_List_Entries("MTRL")) listed.insert(e.text);
  std::map<std::string, int> seen;
  for (int i = 1; i <= Pipe_Count(); ++i) {
    const Pipe_Record& r = Pipe_Table()[static_cast<size_t>(i)];
    const std::string material = r.material.Value();
    ++seen[material];
    EXPECT_TRUE(listed.count(material)) << r.code.Value() << ": \"" << material << "\"";
    const std::string code = r.code.Value();
    const Design_Item kind = Design_Pipe_Kind(material);
    if (code.find(" STL ") != std::string::npos) {
      EXPECT_EQ(kind, Design_Item::Steel_Pipe) << code;
    }
    if (code.find(" PE ") != std::string::npos) {
      EXPECT_EQ(kind, Design_Item::Plastic_Pipe) << code;
    }
  }
  EXPECT_TRUE(seen.count("Steel - Carbon") && seen.count("Plastic - PE") && seen.count("Copper"));
  const Selection_List& pickers = Pipe_Material_List();
  EXPECT_EQ(pickers.Group_Count(), static_cast<int>(seen.size()));
  for (int g = 1; g <= pickers.Group_Count(); ++g) EXPECT_TRUE(seen.count(pickers.groups[static_cast<size_t>(g)]));
}

// The scan reads a material as the table editor spells it, in any letter case, and passes over
// the metals it does not rate.
TEST(Station_Design, PipeKindOfEveryListedMaterial) {
  const std::map<std::string, Design_Item> expected = {
      {"Steel - Carbon", Design_Item::Steel_Pipe},   {"STEEL - CARBON  ", Design_Item::Steel_Pipe},
      {"Plastic - HDPE", Design_Item::Plastic_Pipe}, {"Plastic - MDPE", Design_Item::Plastic_Pipe},
      {"Plastic - PA-11", Design_Item::Plastic_Pipe}, {"Plastic - PA11", Design_Item::Plastic_Pipe},
      {"Plastic - PE", Design_Item::Plastic_Pipe}};
  for (const List_Entry& e : Option_List_Entries("MTRL")) {
    const auto it = expected.find(e.text);
    EXPECT_EQ(Design_Pipe_Kind(e.text), it == expected.end() ? Design_Item::Instrument : it->second) << e.text;
  }
  for (const auto& [text, kind] : expected) EXPECT_EQ(Design_Pipe_Kind(text), kind) << text;
}

}  // namespace
}  // namespace kx
