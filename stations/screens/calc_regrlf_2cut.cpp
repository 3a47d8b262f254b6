// The Regulator & Relief Valve System - 2 Stage screen: the General page, a tab control per
// stage (Supply, Regulator, Intermediate, Relief, Stack), the shared Outlet and Compliance,
// declared on the station frame. Each stage is one declaration made twice.
#include "stations/screens/calc_regrlf_2cut.h"

#include <QComboBox>
#include <QRadioButton>

#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/report_styles.h"
#include "report/qt/set_output.h"
#include "stations/engine/two_stage_calc.h"
#include "stations/engine/two_stage_cases.h"
#include "stations/engine/two_stage_station.h"
#include "stations/screens/station_files.h"
#include "stations/screens/station_share.h"
#include "stations/screens/two_stage_reports.h"

namespace kx {

namespace {

Field_Spec Text(int dat, const char* caption, int lbl) {
  return {.dat = dat, .caption = caption, .lbl = lbl, .frame = 0, .tooltip = "Enter Information",
          .number = false, .after_options = true};
}

Field_Spec Date(int dat, const char* caption, int lbl) {
  Field_Spec f = Text(dat, caption, lbl);
  f.tooltip = "Enter A Date - MM/DD/YYYY";
  return f;
}

// A result under its page's lists; a second-stage result's caption label keeps clear of the
// schematic's part labels (LBL 200 to 210).
// A result; its text carries its unit (a velocity UNIT_LST(102)'s), so no unit label stands
// beside it.
Field_Spec Result(int dat, const char* caption, int frame) {
  return {.dat = dat, .caption = caption, .lbl = dat >= 200 && dat <= 210 ? dat + 1000 : dat,
          .frame = frame, .after_options = true};
}

Field_Spec Input(int dat, const char* caption, int frame, std::string units, int units_of = -1, int unit_entry = -1) {
  return {.dat = dat, .caption = caption, .unit_list = std::move(units), .unit_entry = unit_entry, .units_of = units_of,
          .frame = frame, .after_options = true};
}

List_Spec Equations(int index, int frame) {
  return {.index = index, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .frame = frame,
          .tooltip = "Select An Equation From The List", .kept_by_clear = true, .data_list = true};
}

constexpr const char* Device_Tooltip =
    "Select A Device Code From The List Or Click ? To Display Device Selection Screen";

// What one stage declares: its frames (B to B + 4 on the pages of TB(stage)), lists, options,
// check box, component lists and results. The second stage's indices are the first's with
// their own numbers where the station has them; the supply, intermediate-efficiency and
// stack rows it has not (it uses the first stage's) are left out.
struct Station_Stage {
  int stage;  // 0 or 1: TB(stage)
  int frame;  // 100 or 200
  int regulator, set_pressure, relief, valves, relief_set, build_up, stack_outlet;
  int intermediate_eq, intermediate_efficiency, stack_eq;  // -1: the stage has none of its own
  int check, first_option, first_component, first_command;
  int picker, relief_picker, data, relief_data;
  int supply_inlet, supply_outlet, supply_flow, supply_velocity;
  int wide_open, sizing, controlling;
};

constexpr Station_Stage Stage_1{0, 100, 5, 6, 8, 11, 9, 10, 13, 39, 21, 12, 0, 0, 0, 100, 120, 121, 8, 11,
                                119, 100, 101, 102, 103, 111, 120};
constexpr Station_Stage Stage_2{1, 200, 14, 15, 17, 20, 18, 19, 22, 16, 7, -1, 1, 2, 3, 200, 220, 221, 9, 10,
                                219, 200, 201, 202, 203, 211, 220};

void Declare_Stage(Screen_Spec& s, const Station_Stage& st) {
  const int f = st.frame, r = f;  // results of a stage: 100 + n or 200 + n
  const char* n = st.stage == 0 ? "1" : "2";
  const std::vector<std::string> pages = {std::string("S&upply ") + n, std::string("Re&gulator ") + n,
                                          std::string("&Intermediate ") + n, std::string("Relie&f ") + n,
                                          std::string("S&tack ") + n};
  s.inner_tabs.push_back({.index = st.stage, .page = st.stage + 1, .tabs = pages});
  for (int t = 0; t < 5; ++t) s.frames.push_back({f + t, "", t, st.stage});
  // Supply: its results (the inputs of the first stage's supply are the station's own).
  s.fields.push_back(Result(st.supply_inlet, "Inlet Pressure:", f));
  s.fields.push_back(Result(st.supply_outlet, "Outlet Pressure:", f));
  s.fields.push_back(Result(st.supply_flow, "Flow Rate:", f));
  if (st.stage == 0)
    // The result units start at an entry: a file keeps them, and reads an empty one as its first.
    s.fields.push_back({.dat = st.supply_velocity, .caption = "Maximum Velocity:", .unit_list = "VELUS", .unit_entry = 0,
                        .frame = f, .after_options = true});
  else
    s.fields.push_back(Result(st.supply_velocity, "Maximum Velocity:", f));
  // Regulator.
  s.lists.push_back({.index = st.regulator, .caption = "Size/Type:", .keyword = "REG", .default_entry = -1,
                     .frame = f + 1, .tooltip = Device_Tooltip, .data_list = true,
                     .buttons = {Station_Device_Picker(st.picker, st.regulator),
                                 Station_Device_Data(st.data, st.regulator, "Click To Display Regulator Data")}});
  s.fields.push_back({.dat = st.set_pressure, .caption = "Set Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = f + 1});
  s.fields.push_back(Result(st.controlling, "Controlling Valve Factor:", f + 1));
  s.fields.push_back(Result(st.wide_open, "Wide-Open Valve Factor:", f + 1));
  s.fields.push_back(Result(r + 4, "Inlet Pressure:", f + 1));
  s.fields.push_back(Result(r + 5, "Outlet Pressure:", f + 1));
  s.fields.push_back(Result(r + 6, "Flow Rate:", f + 1));
  const char* verb = st.stage == 0 ? "Select" : "Click";
  s.options.push_back({st.first_option, "Normal Controlling", f + 1,
                       std::string(verb) + " To Indicate The Regulator Is Normally Operating"});
  s.options.push_back({st.first_option + 1, "Failed Wide-Open", f + 1,
                       std::string(verb) + " To Indiacte That The Regulator Is Failed Wide-Open"});
  s.option_captions.push_back({f + 1, "Operating Mode...", 500 + f + 1});
  // Intermediate.
  s.lists.push_back(Equations(st.intermediate_eq, f + 2));
  s.fields.push_back({.dat = st.intermediate_efficiency, .caption = "Efficiency:", .units_of = 0, .frame = f + 2,
                      .after_options = true});
  for (int i = 7; i <= 9; ++i)
    s.fields.push_back(Result(r + i, i == 7 ? "Inlet Pressure:" : i == 8 ? "Outlet Pressure:" : "Flow Rate:", f + 2));
  s.fields.push_back(Result(r + 10, "Maximum Velocity:", f + 2));
  // Relief valve: its sizing factor an orifice area in its own unit while the valve is sized
  // by area.
  s.lists.push_back({.index = st.relief, .caption = "Size/Type:", .keyword = "RLF", .default_entry = -1,
                     .frame = f + 3, .tooltip = Device_Tooltip, .data_list = true,
                     .buttons = {Station_Device_Picker(st.relief_picker, st.relief),
                                 Station_Device_Data(st.relief_data, st.relief, "Click To Display Relief Valve Data")}});
  s.lists.push_back({.index = st.valves, .caption = "Number Of Valves:", .keyword = "1TO2", .default_entry = -1,
                     .frame = f + 3, .tooltip = "Select A Number From The List", .data_list = true});
  s.fields.push_back(Input(st.relief_set, "Set Pressure:", f + 3, "PUS", -1, 23));
  Field_Spec build_up = Input(st.build_up, "Minimum Build-Up:", f + 3, "", st.relief_set);
  build_up.tooltip = "Enter A Value Above The Set Pressure";
  s.fields.push_back(build_up);
  s.fields.push_back({.dat = st.sizing, .caption = "Sizing Factor:", .unit_list = "AUS", .unit_entry = 2,  // Inches sq
                      .frame = f + 3, .after_options = true});
  for (int i = 12; i <= 14; ++i)
    s.fields.push_back(Result(r + i, i == 12 ? "Inlet Pressure:" : i == 13 ? "Outlet Pressure:" : "Flow Rate:", f + 3));
  s.headings.push_back({500 + f + 3, "Operating Status...", f + 3, r + 15});
  s.fields.push_back({.dat = r + 15, .caption = "", .frame = f + 3, .text_box = true, .after_options = true});
  // Stack.
  if (st.stack_eq >= 0) {
    s.lists.push_back(Equations(st.stack_eq, f + 4));
    s.fields.push_back({.dat = 40, .caption = "Efficiency:", .units_of = 0, .frame = f + 4, .after_options = true});
  }
  s.headings.push_back({500 + f + 4, "Flow Conditions...", f + 4, st.stack_outlet});
  s.fields.push_back(Input(st.stack_outlet, "Outlet Pressure:", f + 4, "", st.relief_set));
  s.checks.push_back({st.check, "Set To Atmospheric Pressure", false, f + 4,
                      "Check To Set The Outlet Pressure To The Atmospheric Pressure", true});
  s.headings.push_back({520 + f + 4, "Calculated Values...", f + 4, r + 16});
  s.fields.push_back(Result(r + 16, "Inlet Pressure:", f + 4));
  s.fields.push_back(Result(r + 23, "Outlet Pressure:", f + 4));
  s.fields.push_back(Result(r + 17, "Flow Rate:", f + 4));
  s.fields.push_back(Result(r + 18, "Maximum Velocity:", f + 4));
  // The piping of supply, intermediate and stack; the intermediate lists open the component
  // dialog in its relief-branch mode.
  for (int c = 0; c < 3; ++c) {
    const int cmd = st.first_command + 4 * c;
    s.component_lists.push_back({.index = st.first_component + c, .frame = f + 2 * c, .add = cmd, .remove = cmd + 1,
                                 .insert = cmd + 2, .clear = cmd + 3, .fittings = c == 1 ? 2 : 1});
  }
}

// The Back / Next cycle: General, Supply 1 to Stack 1, Supply 2 to Stack 2, Outlet,
// Compliance, General.
std::vector<Tab_Step> Two_Stage_Steps() {
  std::vector<Tab_Step> steps = {
      {.command = 999, .next = false, .page = 0, .to_page = 4},
      {.command = 1000, .next = true, .page = 0, .to_page = 1, .to_inner = 0, .to_inner_page = 0},
      {.command = 1001, .next = false, .page = 3, .to_page = 2, .to_inner = 1, .to_inner_page = 4},
      {.command = 1002, .next = true, .page = 3, .to_page = 4},
      {.command = 1003, .next = false, .page = 4, .to_page = 3},
      {.command = 1004, .next = true, .page = 4, .to_page = 0},
  };
  for (int stage = 0; stage < 2; ++stage) {
    const int first = stage == 0 ? 1999 : 2999;
    for (int t = 0; t < 5; ++t) {
      Tab_Step back{.command = first + 2 * t, .next = false, .page = stage + 1, .inner = stage, .inner_page = t};
      Tab_Step next{.command = first + 2 * t + 1, .next = true, .page = stage + 1, .inner = stage, .inner_page = t};
      if (t > 0) {
        back.to_inner = stage;
        back.to_inner_page = t - 1;
      } else if (stage == 0) {
        back.to_page = 0;
      } else {
        back.to_page = 1;
        back.to_inner = 0;
        back.to_inner_page = 4;
      }
      if (t < 4) {
        next.to_inner = stage;
        next.to_inner_page = t + 1;
      } else if (stage == 0) {
        next.to_page = 2;
        next.to_inner = 1;
        next.to_inner_page = 0;
      } else {
        next.to_page = 3;
      }
      steps.push_back(back);
      steps.push_back(next);
    }
  }
  return steps;
}

// The members of the group's block this station takes, by the publisher kinds that have
// them: the first stage's values go into the second stage as well, except the supply's own
// inputs (the second stage has none) and the outlet and compliance values.
std::vector<Station_Share_Role> Two_Stage_Share_Roles() {
  auto both = [](const char* field, const char* kinds, Control_Ref also, const char* with = "") {
    return Station_Share_Role{.field = field, .kinds = kinds, .with = with, .fans_out = true, .also = also,
                              .also_kinds = kinds};
  };
  std::vector<Station_Share_Role> roles = {
      both("Supply_Components", "123", {Role::COMP, 3}),
      {.field = "Supply_Efficiency", .kinds = "123"},
      {.field = "Efficiency_Units", .kinds = "123", .with = "Supply_Efficiency"},
      {.field = "Supply_Flow_Equation", .kinds = "123"},
      // A unit and the minimum inlet pressure travel only with the value that names them.
      {.field = "Inlet_Pressure", .with = "Max_Inlet_Pressure"},
      {.field = "Pressure_Units", .with = "Max_Inlet_Pressure"},
      {.field = "Elevation_Units", .with = "Elevation"},
      {.field = "Patm_Method", .with = "Elevation"},
      {.field = "Temperature_Units", .with = "Temperature"},
      both("Regulator_Code", "124", {Role::DAT_LST, 14}),
      both("Regulator_Set_Pressure", "124", {Role::DAT, 15}),
      both("Set_Pressure_Units", "124", {Role::UNIT_LST, 15}, "Regulator_Set_Pressure"),
      both("Intermediate_Components", "12", {Role::COMP, 4}),
      both("Intermediate_Efficiency", "12", {Role::DAT, 7}),
      both("Intermediate_Flow_Equation", "12", {Role::DAT_LST, 16}),
      both("Relief_Code", "235", {Role::DAT_LST, 17}),
      both("Sizing_Factor_Units", "235", {Role::UNIT_LST, 211}),
      both("Relief_Set_Pressure", "235", {Role::DAT, 18}),
      both("Relief_Pressure_Units", "235", {Role::UNIT_LST, 18}, "Relief_Set_Pressure"),
      both("Min_Buildup_Pressure", "235", {Role::DAT, 19}),
      both("Relief_Valve_Count", "235", {Role::DAT_LST, 20}),
      both("Stack_Components", "23", {Role::COMP, 5}),
      {.field = "Stack_Efficiency", .kinds = "23"},
      {.field = "Stack_Flow_Equation", .kinds = "23"},
      // The stack outlet pressure only while its box does not set it to the atmosphere: from
      // any publisher into the first stage, from the relief-valve stations into the second.
      {.field = "Outlet_Set_Pressure", .fans_out = true, .also = {Role::DAT, 22}, .also_kinds = "23",
       .while_clear = 0, .also_while_clear = 1},
      {.field = "Outlet_Components", .kinds = "12"},
      {.field = "Flow_Rate_Units", .with = "Min_Downstream_Flow"},
      both("Supply_MAOP", "12", {Role::DAT, 27}),
      both("Intermediate_MAOP", "12", {Role::DAT, 28}),
      {.field = "Outlet_MAOP", .kinds = "12"},
  };
  return roles;
}

// A district station cutting 100 psig to 40 and then to 10, each regulator guarded by
// 2 x 3 in relief valves, 50 feet of 2 in steel in every section. Its style fails each
// regulator in turn, so the piping behind the first cut is rated for the supply's 150 psig and
// the piping behind the second for 60 psig: what a failed regulator passes on stays within
// the MAOPs, and each relief valve takes more than its failed regulator passes.
Sample_Spec Two_Stage_Sample() {
  const std::string pipe = "P: 2 STL STD  L: 50 Feet";
  Sample_Spec sample{"A Two-Stage District Station At 10 Psig", {}};
  auto& v = sample.values;
  v = {{{Role::DAT_LST, 30}, "Failed Single - Each Regulator Fails Individually"}};
  for (const auto& [u, unit] : std::vector<std::pair<int, const char*>>{
           {0, "Decimal"}, {2, "Psi"}, {3, "Feet"}, {4, "Fahrenheit"}, {6, "Psi"}, {9, "Psi"}, {15, "Psi"},
           {18, "Psi"}, {23, "Cfh"}, {102, "Feet/sec"}, {111, "Inches sq"}, {211, "Inches sq"}})
    v.push_back({{Role::UNIT_LST, u}, unit});
  for (int list : {1, 12, 16, 39}) v.push_back({{Role::DAT_LST, list}, "IGT-Improved"});
  // The devices' data beside their lists, as a pick shows them.
  for (int stage : {100, 200}) {
    v.push_back({{Role::DAT_LST, stage == 100 ? 5 : 14}, "EXAMPLE REG 2IN"});
    v.push_back({{Role::DAT, stage + 20}, "31.400"});
    v.push_back({{Role::DAT, stage + 3}, "37.100"});
    v.push_back({{Role::DAT_LST, stage == 100 ? 8 : 17}, "EXAMPLE RV 2X3 G"});
    v.push_back({{Role::DAT, stage + 11}, "0.503"});
  }
  // Two relief valves on the first cut take what its failed regulator passes at full inlet.
  v.push_back({{Role::DAT_LST, 11}, "2"});
  v.push_back({{Role::DAT_LST, 20}, "1"});
  for (const auto& [dat, text] : std::vector<std::pair<int, const char*>>{
           {31, "ST-2"}, {32, "District Station, Two Stage"}, {0, "1"}, {1, "100"}, {2, "120"}, {3, "0"},
           {4, "60"}, {6, "40"}, {21, "1"}, {9, "60"}, {10, "5"}, {40, "1"}, {15, "10"}, {7, "1"}, {18, "20"},
           {19, "2"}, {23, "1000"}, {24, "2000"}, {25, "150"}, {26, "150"}, {27, "150"}, {28, "60"}, {29, "60"}})
    v.push_back({{Role::DAT, dat}, text});
  for (int check : {0, 1}) v.push_back({{Role::CK, check}, "1"});
  for (int comp = 0; comp <= 6; ++comp) v.push_back({{Role::COMP, comp}, pipe});
  return sample;
}

}  // namespace

Screen_Spec RegRlf2Cut_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcRegRlf2Cut");  // 47, "Regulator & Relief Valve System - 2 Stage..."
  Declare_Two_Stage_Files(s);
  s.tabs = {"&General", "&1st Stage", "&2nd Stage", "Ou&tlet", "Co&mpliance"};
  s.tab_navigation.steps = Two_Stage_Steps();
  s.frames = {{0, "", 0}};
  s.lists = {{.index = 30,
              .caption = "Operating Mode:",
              .lbl = 178,
              .entries = {{"Failed Single - Each Regulator Fails Individually", 0},
                          {"Failed Double - Both Regulators Fail Simultaneously", 1},
                          {"Failed Upstream - Upstream Failure, Downstream Normal Operation", 3},
                          {"Failed Downstream - Upstream Normal Operation, Downstream Failure", 4},
                          {"Normal - Both Regulators Operating Normally", 2},
                          {"Normal Maximum - Maximum Normal Station Capacity", 5}},
              .default_entry = -1,
              .frame = 0,
              .tooltip = "Select A Mode From The List",
              .data_list = true}};
  const Atm_Row_Spec atm{.caption = "Atm Pressure:", .pressure_list = 2};
  s.fields = {
      Text(31, "Station Identification:", 59), Text(32, "Station Description:", 68),
      Text(33, "District Identification:", 60), Text(34, "Legal Description:", 66), Text(35, "Location:", 72),
      Date(36, "Review Date:", 61), Text(38, "Reviewed By:", 182), Date(5, "Previous Review:", 50),
      [] {
        Field_Spec f = Date(37, "Next Review:", 63);
        f.buttons = {{304, "Next Review Date", "Click To Calcuate The Next Code Required Check Date",
                      [](Calc_Screen& c) { static_cast<Station_Screen&>(c).Next_Review(); }}};
        return f;
      }(),
      // The first stage's supply: the station's inlet, elevation and temperature.
      {.dat = 1, .caption = "Min Inlet Pressure:", .units_of = 2, .frame = 100, .at_most = 2},
      {.dat = 2, .caption = "Max Inlet Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 100},
      {.dat = 3, .caption = "Elevation:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 100, .atm = atm},
      {.dat = 4, .caption = "Temperature:", .unit_list = "TUS", .unit_entry = 3, .frame = 100},
      Input(0, "Efficiency:", 100, "EUS", -1, 0),
  };
  s.lists.push_back(Equations(1, 100));
  Declare_Stage(s, Stage_1);
  Declare_Stage(s, Stage_2);
  // Outlet.
  s.frames.push_back({3, "Downstream Flow Rates...", 3});
  s.frames.push_back({4, "", 4});
  Field_Spec minimum{.dat = 23, .caption = "Minimum Rate:", .unit_list = "QUS", .unit_entry = 1, .frame = 3};
  s.fields.push_back(minimum);
  s.fields.push_back({.dat = 24, .caption = "Maximum Rate:", .units_of = 23, .frame = 3});
  s.headings.push_back({503, "Calculated Values...", 3, 300});
  s.fields.push_back(Result(300, "Inlet Pressure:", 3));
  s.fields.push_back(Result(302, "Outlet Pressure:", 3));
  s.fields.push_back(Result(301, "Flow Rate:", 3));
  s.fields.push_back(Result(303, "Maximum Velocity:", 3));
  s.component_lists.push_back({.index = 6, .frame = 3, .add = 300, .remove = 301, .insert = 302, .clear = 303});
  // Compliance: the capacity summary (its captions follow the style), then per point its
  // MAOP, the allowable and calculated pressures and the share of the MAOP.
  s.headings.push_back({504, "Capacity...", 4, 304});
  for (const auto& [dat, caption] : std::vector<std::pair<int, const char*>>{
           {304, "Regulator 1:"}, {305, "Relief Valve 1:"}, {321, "Regulator 2:"}, {322, "Relief Valve 2:"}})
    s.fields.push_back({.dat = dat, .caption = caption, .lbl = dat, .frame = 4, .whole_text = true});
  s.headings.push_back({505, "Pressure...", 4, 25});
  const std::pair<int, int> maops[] = {{25, 2}, {26, 6}, {27, 6}, {28, 15}, {29, 15}};
  for (const auto& [dat, units] : maops) {
    const int first = 306 + 3 * (dat - 25);
    s.fields.push_back({.dat = dat, .caption = "MAOP:", .units_of = units, .frame = 4});
    s.fields.push_back(Result(first, "Maximum Allowable:", 4));
    s.fields.push_back(Result(first + 1, "Maximum Calculated:", 4));
    s.fields.push_back(Result(first + 2, "% MAOP:", 4));
  }
  s.field_tables = {{.frame = 4,
                     .columns = {"MAOP", "Maximum Allowable", "Maximum Calculated", "% MAOP"},
                     .rows = {{"Upstream (Supply 1):", {25, 306, 307, 308}},
                              {"Intermediate 1:", {26, 309, 310, 311}},
                              {"Upstream (Supply 2):", {27, 312, 313, 314}},
                              {"Intermediate 2:", {28, 315, 316, 317}},
                              {"Outlet:", {29, 318, 319, 320}}}}};
  for (Component_List_Spec& c : s.component_lists)
    c.tooltip = "Double Click To Edit A Component Or Use Command Buttons Below To Edit The List";
  s.commands = {{0, Command::Calculate}, {6, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {7, Command::Cancel},
                {5, Command::Base_Conditions}, {18, Command::Notes, "", "Click To View & Edit Calculation Notes"}, {1, Command::Clear}, {30, Command::Help}};
  s.report.kind = "Regulator & Relief Valve System - 2 Stage Calculation";
  s.report.styles = Standard_Report_Styles();
  s.base_cond_screen = true;
  s.calculation_keeps_changed_mark = true;
  s.share_part = Share_Part::Full;
  s.share = Station_Share_Links("CalcRegRlf2Cut", Two_Stage_Share_Roles());
  // A copy of another two-stage screen takes its fields, lists, checks and stage pages, not
  // its piping or the regulators' operating modes.
  s.twin_copy_leaves = {Role::COMP, Role::OPT};
  s.sample = Two_Stage_Sample();
  s.help = {"A pressure-regulating station of two stages in series: per stage its supply piping, regulator, "
            "intermediate piping with relief valve(s) and stack, then the outlet piping, with the station's "
            "capacity in the chosen operating mode and its pressures compared with their MAOPs.",
            {"Flow Equations - the pipe-flow equation chosen for each section; the regulators' and relief valves' "
             "own capacity equations as their table rows name them."}};
  return s;
}

Station_Parts RegRlf2Cut_Parts() {
  Station_Parts p;
  p.text_box_tooltip = "Calculation Details";
  p.schematic = &Two_Stage_Schematic();
  p.style_role = Role::DAT_LST;
  p.style_list = 30;
  p.style_pick_uncalculates = true;
  p.devices = {{.kind = Station_Device::Kind::Regulator, .list = 5, .factor = 120, .by_style = false, .wide_open = 103},
               {.kind = Station_Device::Kind::Regulator, .list = 14, .factor = 220, .by_style = false, .wide_open = 203},
               {.kind = Station_Device::Kind::Relief_Valve, .list = 8, .factor = 111, .by_style = false},
               {.kind = Station_Device::Kind::Relief_Valve, .list = 17, .factor = 211, .by_style = false}};
  p.stacks = {{.check = 0, .outlet = 13}, {.check = 1, .outlet = 22}};
  p.review = 36;
  p.previous_review = 5;
  p.next_review = 37;
  p.next_review_command = 304;
  p.drawing = -1;
  p.design_tab = -1;
  p.design = {.grids = 0};
  p.decimals_groups = {{100, 104},
                       {105, 107},
                       {108, 112},
                       {113, 116, 219},
                       {200, 204},
                       {205, 207},
                       {208, 212},
                       {213, 216, 300},
                       {101, 106, 109, 114, 117, 201, 206, 209, 214, 217, 301},
                       {102, 110, 118, 202, 210, 218, 303}};
  p.no_decimals = {30, 31, 32, 33, 34, 35, 36, 37, 38};
  p.no_decimals_beep = true;
  // The pages by number (two_stage_station.h) and the outer captions the shown page marks.
  p.pages = {{0}};
  for (int stage = 0; stage < 2; ++stage)
    for (int t = 0; t < 5; ++t) p.pages.push_back({stage + 1, stage, t});
  p.pages.push_back({3});
  p.pages.push_back({4});
  p.page_names = {"General", "1st Stage", "2nd Stage", "Outlet", "Compliance"};
  // A page is in error when one of its results shows red; a capacity counts only while the
  // style shows it.
  for (int stage = 0; stage < 2; ++stage) {
    const int r = 100 * (stage + 1), page = stage == 0 ? Two_Stage_First : Two_Stage_Second;
    p.deciding_results[page] = {r, r + 1, r + 2, r + 19};
    p.deciding_results[page + 1] = {r + 4, r + 5, r + 6};
    p.deciding_results[page + 2] = {r + 7, r + 8, r + 9, r + 10};
    p.deciding_results[page + 3] = {r + 12, r + 13, r + 14};
    p.deciding_results[page + 4] = {r + 16, r + 17, r + 18, r + 23};
  }
  p.deciding_results[Two_Stage_Outlet] = {300, 301, 302, 303};
  p.deciding_results[Two_Stage_Compliance] = {304, 305, 321, 322, 307, 310, 313, 316, 319};
  p.counted_when_shown = {304, 305, 321, 322};

  // The calculation styles: which picture of each device shows, the pipes' colours, and the
  // capacity summary's captions and pairs. Every style starts from the same reset.
  constexpr std::uint32_t red = Schematic_Red, blue = Schematic_Blue, green = Schematic_Green,
                          yellow = Schematic_Yellow;
  const Control_Ref l304{Role::LBL, 304}, l305{Role::LBL, 305}, l321{Role::LBL, 321}, l322{Role::LBL, 322};
  const Control_Ref d304{Role::DAT, 304}, d305{Role::DAT, 305}, d321{Role::DAT, 321}, d322{Role::DAT, 322};
  const std::vector<int> all = {0, 1, 2, 3, 4, 5};
  p.looks = {{.styles = all,
              .shown = {l304, d304, l305, d305, l321, d321, l322, d322},
              .sets_pictures = true,
              .colours = {{200, red}, {201, blue}, {202, green}, {203, blue}, {204, blue}, {205, green}, {206, blue}}}};
  struct Style_Row {
    int style;
    std::vector<int> pictures;
    std::vector<std::pair<int, std::uint32_t>> colours;
    std::vector<std::pair<Control_Ref, std::string>> captions;
    std::vector<Control_Ref> hidden;
  };
  const std::vector<Control_Ref> second_pairs = {l321, d321, l322, d322};
  const std::vector<Style_Row> styles = {
      {0, {101, 201, 301, 401}, {{201, red}, {202, red}, {203, blue}, {204, red}, {205, red}, {206, blue}},
       {{l304, "Regulator 1:"}, {l305, "Relief 1:"}, {l321, "Regulator 2:"}, {l322, "Relief 2:"}}, {}},
      {1, {101, 201, 301, 401}, {{201, red}, {202, red}, {203, yellow}, {204, red}, {205, red}, {206, yellow}},
       {{l304, "Regulator 1:"}, {l305, "Relief 1:"}, {l321, "Regulator 2:"}, {l322, "Relief 2:"}}, {}},
      {2, {100, 200, 300, 400}, {}, {{l304, "*** Not Calculated ***"}}, {d304, l305, d305, l321, d321, l322, d322}},
      {3, {101, 200, 301, 400}, {{201, red}, {202, red}, {203, yellow}},
       {{l304, "Regulator 1:"}, {l305, "Relief 1:"}}, second_pairs},
      {4, {100, 201, 300, 401}, {{204, red}, {205, red}, {206, yellow}},
       {{l304, "Max Of Regs:"}, {l305, "Relief 2:"}}, second_pairs},
      {5, {100, 200, 300, 400}, {}, {{l304, "Total Station:"}, {l305, "Max Required:"}}, second_pairs},
  };
  for (const Style_Row& row : styles)
    p.looks.push_back({.styles = {row.style}, .texts = row.captions, .hidden = row.hidden, .sets_pictures = true,
                       .pictures = row.pictures, .colours = row.colours});
  // The stage failures word the supply and the first set point as the stages' checks do, the
  // failed downstream regulator its supply as the first stage's, the others as the normal case.
  const std::vector<int> stages = {two_stage::Failed_Single, two_stage::Failed_Double};
  p.refusals = {{0, "Unacceptable Supply Efficiency Value...", stages},
                {0, "Unacceptable First Stage Supply Efficiency Value...", {two_stage::Failed_Downstream}},
                {0, "Unacceptable Efficiency Value..."},
                {6, "Unacceptable First Stage Regulator Set Pressure...", stages},
                {6, "Unacceptable First Stage Regulator Set Pressure Value..."},
                {1, "Unacceptable Inlet Pressure Value..."},
                {2, "Unacceptable Inlet Pressure Value..."},
                {4, "Unacceptable Average Temperature..."},
                {21, "Unacceptable Intermediate Efficiency Value..."},
                {7, "Unacceptable Intermediate Efficiency Value..."},
                {40, "Unacceptable Stack Efficiency Value..."},
                {9, "Unacceptable First Stage Relief Set Pressure + Minimum Build-Up Pressure Value..."},
                {18, "Unacceptable Second Stage Relief Valve Set Pressure + Minimum Build-Up Pressure Value..."},
                {15, "Unacceptable Second Stage Regulator Set Pressure Value..."},
                {13, "Unacceptable First Stage Stack Outlet Pressure Value..."},
                {22, "Unacceptable Second Stage Stack Outlet Pressure Value..."},
                {23, "Unacceptable Minimum Downstream Flow Value..."},
                {24, "Unacceptable Maximum Downstream Flow Value..."},
                {26, "Unacceptable Intermediate MAOP Value..."},
                {28, "Unacceptable Intermediate MAOP Value..."}};
  return p;
}

CalcRegRlf2Cut::CalcRegRlf2Cut() : Station_Screen(RegRlf2Cut_Spec(), RegRlf2Cut_Parts()) {}

CalcRegRlf2Cut::CalcRegRlf2Cut(Screen_Spec spec, Station_Parts parts) : Station_Screen(std::move(spec), std::move(parts)) {}

void CalcRegRlf2Cut::Build_Own() {
  Station_Screen::Build_Own();
  if (QComboBox* units = UNIT_LST(23)) units->setToolTip(QStringLiteral("Dimensionsal Units - Select One From The List"));
}

void CalcRegRlf2Cut::Inputs_Cleared() {
  // Clear leaves both regulators failed wide-open.
  for (int i : {1, 3})
    if (QRadioButton* failed = OPT(i)) failed->setChecked(true);
}

Station_Run CalcRegRlf2Cut::Calculate_Station(const Calc_Snapshot& in) {
  Messenger_Dialogue dialogue;
  return Run_Two_Stage(in, Screen_Gas_Record, dialogue);
}

void CalcRegRlf2Cut::Print_Calc() { Print_Two_Stage_Report(Two_Stage_Print_Data_Of(*this), Report_Style()); }

QWidget* Create_CalcRegRlf2Cut() { return Create_Screen<CalcRegRlf2Cut>(); }

}  // namespace kx
