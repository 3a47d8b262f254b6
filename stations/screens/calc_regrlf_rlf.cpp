// The Regulator & Dual Relief Valve System screen: supply piping, regulator, intermediate
// piping 1 with relief valve(s) 1 and stack 1, intermediate piping 2 with relief valve(s) 2 and
// stack 2, and the outlet piping, declared on the station frame.
#include "stations/screens/calc_regrlf_rlf.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/report_styles.h"
#include "report/qt/set_output.h"
#include "stations/engine/dual_relief_calc.h"
#include "stations/engine/dual_relief_file.h"
#include "stations/engine/dual_relief_station.h"
#include "stations/engine/station_design.h"
#include "stations/screens/calc_regrlf.h"
#include "stations/screens/dual_relief_reports.h"
#include "stations/screens/station_share.h"

namespace kx {

namespace {

Field_Spec Text(int dat, const char* caption, int frame) {
  return {.dat = dat, .caption = caption, .frame = frame, .number = false};
}

Field_Spec Result(int dat, const char* caption, int frame) { return {.dat = dat, .caption = caption, .frame = frame}; }

Field_Spec Status(int dat, int frame) {
  return {.dat = dat, .caption = "Operating Status...", .frame = frame, .number = false, .text_box = true};
}

List_Spec Equations(int index, int frame) {
  return {.index = index, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .frame = frame,
          .kept_by_clear = true, .data_list = true};
}

List_Spec Relief_Valves(int index, int frame, int pick, int data) {
  return {.index = index, .caption = "Size/Type:", .keyword = "RLF", .default_entry = -1, .frame = frame,
          .tooltip = "Select A Device Code From The List Or Click ? To Display Device Selection Screen",
          .data_list = true,
          .buttons = {Station_Device_Picker(pick, index), Station_Device_Data(data, index, "Click To Display Relief Valve Data")}};
}

List_Spec Valve_Count(int index, int frame) {
  return {.index = index, .caption = "Number Of Valves:", .keyword = "1TO2", .default_entry = -1, .frame = frame,
          .tooltip = "Select A Number From The List", .data_list = true};
}

// The group's values describe one relief branch: this station publishes its first branch and
// takes the shared branch into both of its branches.
std::vector<Station_Share_Role> RegRlfRlf_Share_Roles() {
  std::vector<Station_Share_Role> roles;
  auto kinds = [&roles](std::initializer_list<const char*> fields, const char* from) {
    for (const char* f : fields) roles.push_back({.field = f, .kinds = from});
  };
  auto both = [&roles](const char* field, const char* from, Control_Ref second, int second_while_clear = -1) {
    roles.push_back({.field = field, .kinds = from, .fans_out = true, .also = second, .also_kinds = from,
                     .also_while_clear = second_while_clear});
  };
  kinds({"Supply_Components", "Supply_Efficiency", "Efficiency_Units", "Supply_Flow_Equation"}, "123");
  kinds({"Regulator_Code", "Regulator_Set_Pressure", "Set_Pressure_Units"}, "124");
  kinds({"Intermediate_Efficiency", "Intermediate_Flow_Equation", "Outlet_Components", "Supply_MAOP",
         "Intermediate_MAOP", "Outlet_MAOP"},
        "12");
  both("Intermediate_Components", "12", {Role::COMP, 4});
  both("Relief_Code", "235", {Role::DAT_LST, 3});
  both("Sizing_Factor_Units", "235", {Role::UNIT_LST, 148});
  both("Relief_Set_Pressure", "235", {Role::DAT, 33});
  both("Relief_Pressure_Units", "235", {Role::UNIT_LST, 33});
  both("Min_Buildup_Pressure", "235", {Role::DAT, 36});
  both("Relief_Valve_Count", "235", {Role::DAT_LST, 2});
  both("Stack_Components", "23", {Role::COMP, 5});
  kinds({"Stack_Efficiency", "Stack_Flow_Equation"}, "23");
  // A unit travels only with the value that names it.
  roles.push_back({.field = "Pressure_Units", .with = "Max_Inlet_Pressure"});
  roles.push_back({.field = "Flow_Rate_Units", .with = "Min_Downstream_Flow"});
  roles.push_back({.field = "Elevation_Units", .with = "Elevation"});
  roles.push_back({.field = "Patm_Method", .with = "Elevation"});
  // Each stack's own outlet pressure, while that stack does not discharge to the atmosphere.
  roles.push_back({.field = "Outlet_Set_Pressure", .kinds = "23", .fans_out = true, .also = {Role::DAT, 42},
                   .also_kinds = "23", .while_clear = 1, .also_while_clear = 2});
  return roles;
}

}  // namespace

Screen_Spec RegRlfRlf_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcRegRlfRlf");  // 102, "Regulator & Dual Relief Valve System...", "rvv"
  s.tabs = {"&General", "S&upply", "Re&gulator", "&Int 1", "Relie&f 1", "S&tack 1", "Int 2", "Relief 2", "Stack 2",
            "Ou&tlet", "&Compliance", "&Design"};
  s.tab_navigation.first_command = 999;  // the second branch's pages renumbered in Build_Own
  s.frames = {{0, "", 0},  {1, "", 1},  {20, "Valve Data...", 2}, {2, "", 2}, {3, "", 3}, {40, "Valve Data...", 4},
              {4, "", 4},  {5, "", 5},  {6, "", 6},  {70, "Valve Data...", 7}, {7, "", 7}, {8, "", 8},
              {9, "", 9},  {10, "", 10}, {11, "", 11}};
  s.fields = {
      Text(15, "Station Identification:", 0), Text(16, "Station Description:", 0),
      Text(17, "District Identification:", 0), Text(18, "Legal Description:", 0), Text(19, "Location:", 0),
      {.dat = 20, .caption = "Review Date:", .frame = 0, .number = false},
      Text(23, "Reviewed By:", 0),
      {.dat = 11, .caption = "Previous Review:", .frame = 0, .number = false},
      {.dat = 21, .caption = "Next Review:", .frame = 0, .number = false,
       .buttons = {{21, "Calculate Next Review Date", "Click To Calcuate The Next Code Required Check Date",
                    [](Calc_Screen& c) { static_cast<Station_Screen&>(c).Next_Review(); }}}},
      // Supply.
      {.dat = 0, .caption = "Efficiency:", .unit_list = "EUS", .unit_entry = 0, .frame = 1},
      {.dat = 2, .caption = "Max Inlet Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 1,
       .after_options = true},
      {.dat = 1, .caption = "Min Inlet Pressure:", .units_of = 2, .frame = 1, .after_options = true, .at_most = 2},
      {.dat = 3, .caption = "Elevation:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 1,
       .after_options = true, .atm = {.caption = "Atm Pressure:", .pressure_list = 2}},
      {.dat = 4, .caption = "Temperature:", .unit_list = "TUS", .unit_entry = 3, .frame = 1, .after_options = true},
      Result(115, "Inlet Pressure:", 1), Result(100, "Outlet Pressure:", 1), Result(101, "Flow Rate:", 1),
      // The result units start at an entry: a file keeps them, and reads an empty one as its first.
      {.dat = 131, .caption = "Maximum Velocity:", .unit_list = "VELUS", .unit_entry = 0, .frame = 1},
      // Regulator.
      {.dat = 102, .caption = "Rated Valve Factor:", .frame = 20},
      {.dat = 6, .caption = "Set Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 20,
       .refusal = "Unacceptable Regulator Set Pressure Value..."},
      Result(144, "Required Valve Factor:", 2), Result(145, "Factor Ratio:", 2),
      Result(103, "Inlet Pressure:", 2), Result(104, "Outlet Pressure:", 2), Result(137, "Outlet Temperature:", 2),
      Result(105, "Flow Rate:", 2), {.dat = 147, .caption = "Flow Mode:", .frame = 2, .whole_text = true},
      Result(136, "Outlet Velocity:", 2), Result(138, "Sound Level:", 2),
      // Intermediate 1.
      {.dat = 8, .caption = "Efficiency:", .units_of = 0, .frame = 3},
      Result(106, "Inlet Pressure:", 3), Result(107, "Outlet Pressure:", 3), Result(139, "Flowing Temperature:", 3),
      Result(108, "Flow Rate:", 3), Result(134, "Maximum Velocity:", 3),
      // Relief 1.
      {.dat = 109, .caption = "Sizing Factor:", .unit_list = "AUS", .unit_entry = 2, .frame = 40},  // Inches sq
      {.dat = 9, .caption = "Set Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 40,
       .refusal = "Unacceptable Relief Valve Set Pressure Value..."},
      {.dat = 10, .caption = "Minimum Build-Up:", .units_of = 9, .frame = 40, .tooltip = "Enter A Value Above The Set Pressure"},
      Result(110, "In (Build-Up) Pressure:", 4), Result(111, "Out (Back) Pressure:", 4),
      Result(141, "Outlet Temperature:", 4), Result(112, "Flow Rate:", 4), Result(140, "Outlet Velocity:", 4),
      Result(146, "Sound Level:", 4), Status(113, 4),
      // Stack 1.
      {.dat = 5, .caption = "Efficiency:", .units_of = 0, .frame = 5},
      {.dat = 22, .caption = "Outlet Pressure:", .units_of = 9, .frame = 5, .after_options = true},
      Result(114, "Inlet Pressure:", 5), Result(135, "Outlet Pressure:", 5), Result(142, "Flowing Temperature:", 5),
      Result(116, "Flow Rate:", 5), Result(132, "Maximum Velocity:", 5),
      // Intermediate 2: its efficiency and equation are the first intermediate piping's.
      Result(150, "Inlet Pressure:", 6), Result(151, "Outlet Pressure:", 6), Result(152, "Flowing Temperature:", 6),
      Result(153, "Flow Rate:", 6), Result(154, "Maximum Velocity:", 6),
      // Relief 2.
      {.dat = 148, .caption = "Sizing Factor:", .unit_list = "AUS", .unit_entry = 2, .frame = 70},
      {.dat = 33, .caption = "Set Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 70,
       .refusal = "Unacceptable Relief Valve Set Pressure Value..."},
      {.dat = 36, .caption = "Minimum Build-Up:", .units_of = 33, .frame = 70, .tooltip = "Enter A Value Above The Set Pressure"},
      Result(155, "In (Build-Up) Pressure:", 7), Result(156, "Out (Back) Pressure:", 7),
      Result(157, "Outlet Temperature:", 7), Result(158, "Flow Rate:", 7), Result(159, "Outlet Velocity:", 7),
      Result(160, "Sound Level:", 7), Status(161, 7),
      // Stack 2: its efficiency and equation are the first stack's.
      {.dat = 42, .caption = "Outlet Pressure:", .units_of = 33, .frame = 8, .after_options = true},
      Result(162, "Inlet Pressure:", 8), Result(163, "Outlet Pressure:", 8), Result(164, "Flowing Temperature:", 8),
      Result(165, "Flow Rate:", 8), Result(166, "Maximum Velocity:", 8),
      // Outlet.
      {.dat = 7, .caption = "Flow (Minimum):", .unit_list = "QUS", .unit_entry = 1, .frame = 9},
      {.dat = 24, .caption = "Flow (Maximum):", .units_of = 7, .frame = 9},
      Result(128, "Inlet Pressure:", 9), Result(129, "Outlet Pressure:", 9), Result(143, "Flowing Temperature:", 9),
      Result(130, "Flow Rate:", 9), Result(133, "Maximum Velocity:", 9),
      // Compliance: the capacities, then MAOP, allowable, calculated and per cent per section.
      {.dat = 117, .caption = "Regulator:", .frame = 10, .whole_text = true, .caption_above = true},
      {.dat = 118, .caption = "Total Relief Valves:", .frame = 10, .whole_text = true, .caption_above = true},
      {.dat = 167, .caption = "Relief Valve(s) 1:", .frame = 10, .whole_text = true, .caption_above = true},
      {.dat = 168, .caption = "Relief Valve(s) 2:", .frame = 10, .whole_text = true, .caption_above = true},
      {.dat = 12, .caption = "Upstream (Supply) MAOP:", .units_of = 2, .frame = 10},
      Result(119, "Upstream Maximum Allowable:", 10), Result(120, "Upstream Maximum Calculated:", 10),
      Result(121, "Upstream % MAOP:", 10),
      {.dat = 13, .caption = "Intermediate MAOP:", .units_of = 2, .frame = 10},
      Result(122, "Intermediate Maximum Allowable:", 10), Result(123, "Intermediate Maximum Calculated:", 10),
      Result(124, "Intermediate % MAOP:", 10),
      {.dat = 14, .caption = "Outlet MAOP:", .units_of = 2, .frame = 10},
      Result(125, "Outlet Maximum Allowable:", 10), Result(126, "Outlet Maximum Calculated:", 10),
      Result(127, "Outlet % MAOP:", 10),
  };
  s.field_tables = {{.frame = 10,
                     .columns = {"MAOP", "Maximum Allowable", "Maximum Calculated", "% MAOP"},
                     .rows = {{"Upstream (Supply):", {12, 119, 120, 121}},
                              {"Intermediate:", {13, 122, 123, 124}},
                              {"Outlet:", {14, 125, 126, 127}}}}};
  for (Field_Spec& f : s.fields) {
    if ((f.dat >= 15 && f.dat <= 19) || f.dat == 23) f.tooltip = "Enter Information";
    if (f.dat == 11 || f.dat == 20 || f.dat == 21) f.tooltip = "Enter A Date - MM/DD/YYYY";
  }
  s.lists = {
      {.index = 0,
       .caption = "Operating Mode:",
       .entries = {{"Normal - Regulator Controlling Normally, Relief Valve Closed", 0},
                   {"Failed - Regulator Failed Wide Open, Relief Valve Open", 1}},
       .default_entry = -1,
       .frame = 0,
       .tooltip = "Select A Mode From The List",
       .kept_by_clear = true},
      Equations(1, 1),
      {.index = 5, .caption = "Size/Type:", .keyword = "REG_W_TABLES", .default_entry = -1, .frame = 20,
       .tooltip = "Select A Device Code From The List Or Click ? To Display Device Selection Screen",
       .data_list = true,
       .buttons = {Station_Device_Picker(26, 5), Station_Device_Data(28, 5, "Click To Display Regulator Data")}},
      Equations(25, 3),
      Relief_Valves(8, 40, 27, 29),
      Valve_Count(11, 4),
      Equations(26, 5),
      Relief_Valves(3, 70, 38, 39),
      Valve_Count(2, 7),
  };
  s.checks = {{0, "Include When Performing Station Matching", false, 0,
               "Check To Include This Station In The Station MatchMaker Routine", true},
              {1, "Set To Atmospheric Pressure", false, 5, "Check To Select This Option", true},
              {2, "Set To Atmospheric Pressure", false, 8, "Check To Select This Option", true}};
  // COMP(1) offers the relief branch's markers; the others pipe segments and fittings.
  s.component_lists = {{.index = 0, .frame = 1, .add = 1, .remove = 7, .insert = 8, .clear = 9},
                       {.index = 1, .frame = 3, .add = 10, .remove = 11, .insert = 12, .clear = 13, .fittings = 2},
                       {.index = 2, .frame = 5, .add = 14, .remove = 15, .insert = 16, .clear = 17},
                       {.index = 4, .frame = 6, .add = 35, .remove = 34, .insert = 32, .clear = 31},
                       {.index = 5, .frame = 8, .add = 45, .remove = 44, .insert = 42, .clear = 43},
                       {.index = 3, .frame = 9, .add = 22, .remove = 23, .insert = 24, .clear = 25}};
  for (Component_List_Spec& c : s.component_lists)
    c.tooltip = "Double Click To Edit A Component Or Use Command Buttons To Edit The List";
  // Two rows of five under the pages.
  s.commands = {{0, Command::Calculate}, {5, Command::Base_Conditions}, {19, Command::Clear}, {30, Command::Help},
                {18, Command::Notes},    {20, Command::Cancel}, {6, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}};
  s.report.styles = Standard_Report_Styles();
  s.input_decimals_max = Dual_Relief_Input_Decimals_Max;
  s.result_decimals_max = Dual_Relief_Result_Decimals_Max;
  s.file_lines = Dual_Relief_Lines();
  s.gas_record = true;
  s.file_lines_after_gas = Dual_Relief_After_Gas_Lines();
  s.older_layouts = Dual_Relief_Older_Layouts();
  s.base_cond_screen = true;
  s.close_box_asks = false;
  s.share_part = Share_Part::Full;
  s.share = Station_Share_Links("CalcRegRlfRlf", RegRlfRlf_Share_Roles());
  const std::string pipe = "P: 2 STL STD  L: 50 Feet";
  s.sample = {"A Station With Two Relief Valves",
              {{{Role::LST, 0}, "Normal - Regulator Controlling Normally, Relief Valve Closed"},
               {{Role::UNIT_LST, 0}, "Decimal"},    {{Role::UNIT_LST, 2}, "Psi"},
               {{Role::UNIT_LST, 3}, "Feet"},       {{Role::UNIT_LST, 4}, "Fahrenheit"},
               {{Role::UNIT_LST, 6}, "Psi"},        {{Role::UNIT_LST, 7}, "Cfh"},
               {{Role::UNIT_LST, 9}, "Psi"},        {{Role::UNIT_LST, 33}, "Psi"},
               {{Role::UNIT_LST, 109}, "Inches sq"}, {{Role::UNIT_LST, 148}, "Inches sq"},
               {{Role::UNIT_LST, 131}, "Feet/sec"},
               {{Role::DAT_LST, 5}, "EXAMPLE REG 2IN"}, {{Role::DAT, 102}, "31.400"},
               {{Role::DAT_LST, 8}, "EXAMPLE RV 1X2 D"}, {{Role::DAT, 109}, "0.110"},
               {{Role::DAT_LST, 3}, "EXAMPLE RV 1X2 D"}, {{Role::DAT, 148}, "0.110"},
               {{Role::DAT_LST, 11}, "1"}, {{Role::DAT_LST, 2}, "1"},
               {{Role::DAT_LST, 1}, "IGT-Improved"}, {{Role::DAT_LST, 25}, "IGT-Improved"},
               {{Role::DAT_LST, 26}, "IGT-Improved"},
               {{Role::DAT, 0}, "1"},   {{Role::DAT, 1}, "100"}, {{Role::DAT, 2}, "120"}, {{Role::DAT, 3}, "0"},
               {{Role::DAT, 4}, "60"},  {{Role::DAT, 5}, "1"},   {{Role::DAT, 6}, "40"},  {{Role::DAT, 7}, "1000"},
               {{Role::DAT, 8}, "1"},   {{Role::DAT, 9}, "60"},  {{Role::DAT, 10}, "5"},  {{Role::DAT, 12}, "150"},
               {{Role::DAT, 13}, "60"}, {{Role::DAT, 14}, "60"}, {{Role::DAT, 33}, "65"}, {{Role::DAT, 36}, "5"},
               {{Role::CK, 1}, "1"},    {{Role::DAT, 22}, "0"},  {{Role::CK, 2}, "1"},    {{Role::DAT, 42}, "0"},
               {{Role::DAT, 24}, "2000"},
               {{Role::COMP, 0}, pipe}, {{Role::COMP, 1}, pipe}, {{Role::COMP, 2}, pipe}, {{Role::COMP, 3}, pipe},
               {{Role::COMP, 4}, pipe}, {{Role::COMP, 5}, pipe}}};
  s.help = {"One pressure-regulating station as the gas passes it: supply piping, regulator, intermediate piping 1 "
            "with relief valve(s) 1 and stack 1, intermediate piping 2 with relief valve(s) 2 and stack 2, and the "
            "outlet piping, with the station's capacity and pressures compared with its MAOPs and its design limits.",
            {"Flow Equations - the pipe-flow equation chosen for each section; the regulator's and relief valves' "
             "own capacity equations as their table rows name them."}};
  return s;
}

Station_Parts RegRlfRlf_Parts() {
  Station_Parts p;
  p.text_box_tooltip = "Calculation Details";
  p.tab_tooltip = "Click To Display Associated Data";
  p.schematic = &Dual_Relief_Schematic();
  p.devices = {{.kind = Station_Device::Kind::Regulator, .list = 5, .factor = 102},
               {.kind = Station_Device::Kind::Relief_Valve, .list = 8, .factor = 109, .by_style = false},
               {.kind = Station_Device::Kind::Relief_Valve, .list = 3, .factor = 148, .by_style = false}};
  p.stacks = {{.check = 1, .outlet = 22}, {.check = 2, .outlet = 42}};
  p.design_tab = 11;
  p.design.rows = &RegRlf_Design_Grid();
  p.decimals_groups = {{100, 103}, {101, 105, 108}, {104, 106}, {107, 110, 128}, {111, 114}, {112, 116},
                       {131, 132, 133, 134}};
  p.no_decimals = {15, 16, 17, 18, 19, 20, 21, 23, 113};
  p.deciding_results = {{1, {131}}, {2, {136}}, {3, {134}}, {4, {140}}, {5, {132}}, {6, {154}}, {7, {159}}, {8, {166}},
                        {9, {133}}, {10, {117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127}}};
  p.limit_rows = {{7, 1}, {2, 2}, {6, 3}};
  // The failed regulator's captions, pictures and pipe colours; the normal station's otherwise
  // (none chosen included). The second branch keeps its design look in both.
  const Schematic_Colours failed = Colours_Of_Style(1), normal = Colours_Of_Style(0);
  auto look = [](std::vector<int> styles, const char* factor, const char* capacity, const char* required,
                 std::vector<int> pictures, const Schematic_Colours& c) {
    return Station_Look{.styles = std::move(styles),
                        .texts = {{{Role::LBL, 102}, factor}, {{Role::LBL, 117}, capacity}, {{Role::LBL, 118}, required}},
                        .sets_pictures = true,
                        .pictures = std::move(pictures),
                        .colours = {{200, c.supply}, {201, c.intermediate}, {202, c.outlet}, {203, c.stack}}};
  };
  p.looks = {look({1}, "Wide-Open Valve Factor:", "Failed Regulator:", "Total Relief Valves:", {101, 201}, failed),
             look({-1, 0}, "Controlling Valve Factor:", "Maximum Station:", "Required:", {100, 200}, normal)};
  p.refusals = Relief_Station_Refusals();
  return p;
}

CalcRegRlfRlf::CalcRegRlfRlf() : Station_Screen(RegRlfRlf_Spec(), RegRlfRlf_Parts()) {}

CalcRegRlfRlf::CalcRegRlfRlf(Screen_Spec spec, Station_Parts parts) : Station_Screen(std::move(spec), std::move(parts)) {}

void CalcRegRlfRlf::Build_Own() {
  Station_Screen::Build_Own();
  // The second branch's pages (6 to 8) came after the others: their Back/Next are CMD(1017)
  // to CMD(1022), and the outlet's, compliance's and design's (9 to 11) CMD(1011) to CMD(1016).
  std::vector<std::pair<QPushButton*, int>> renumbered;
  for (int page = 6; page <= 11; ++page)
    for (int step = 0; step < 2; ++step) {
      const int now = 999 + 2 * page + step;
      const int then = page <= 8 ? now + 6 : now - 6;
      if (auto* b = qobject_cast<QPushButton*>(Find_Control(this, Role::CMD, now)); b && b->text() == (step ? "Next>" : "<Back"))
        renumbered.emplace_back(b, then);
    }
  for (auto [button, index] : renumbered) Tag_Control(button, Role::CMD, index);
}

Station_Run CalcRegRlfRlf::Calculate_Station(const Calc_Snapshot& in) {
  Messenger_Dialogue dialogue;
  return Run_Dual_Relief(in, Screen_Gas_Record, dialogue);
}

namespace {

// The schematic prints with its blinking item shown; the blink starts again afterwards.
Dual_Relief_Print_Data Print_Data(CalcRegRlfRlf& screen) {
  Dual_Relief_Print_Data d = Dual_Relief_Print_Data_Of(screen);
  d.station.pause_flashing = [&screen] { screen.Reset_Tmr(0); };
  d.station.resume_flashing = [&screen] {
    if (QTabWidget* tb = screen.TB()) screen.Select_Tab(tb->currentIndex());
  };
  return d;
}

}  // namespace

void CalcRegRlfRlf::Print_Calc() { Print_Dual_Relief_Report(Print_Data(*this), Report_Style()); }

bool CalcRegRlfRlf::Print_Schematic(int mode, std::int16_t& page) {
  return Print_Dual_Relief_Schematic(Print_Data(*this), mode, page);
}

QWidget* Create_CalcRegRlfRlf() { return Create_Screen<CalcRegRlfRlf>(); }

}  // namespace kx
