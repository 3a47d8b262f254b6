// The Regulator & Dual Relief Valve System screen: supply piping, regulator, intermediate
// piping 1 with relief valve(s) 1 and stack 1, intermediate piping 2 with relief valve(s) 2 and
// stack 2, and the outlet piping, declared on the station frame.
#include "stations/screens/calc_regrlf_rlf.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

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
#include "stations/screens/station_print_data.h"

namespace kx {

namespace {

Field_Spec Result(int dat, const char* caption, int frame) { return {.dat = dat, .caption = caption, .frame = frame}; }

// Each of this station's relief valves has all three inputs on its valve's frame.
Relief_Valve_Inputs Valve_Inputs(int sizing, int set, int build_up, int frame) {
  return {.sizing = sizing,
          .set = set,
          .build_up = build_up,
          .valve_frame = frame,
          .frame = frame,
          .refusal = "Unacceptable Relief Valve Set Pressure Value...",
          .tooltip = "Enter A Value Above The Set Pressure"};
}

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
          .buttons = {Station_Device_Picker(pick, index),
                      Station_Device_Data(data, index, "Click To Display Relief Valve Data")}};
}

List_Spec Valve_Counts(int index, int frame) {
  return {.index = index, .caption = "Number Of Valves:", .keyword = "1TO2", .default_entry = -1, .frame = frame,
          .tooltip = "Select A Number From The List", .data_list = true};
}

// The group's values describe one relief branch: this station publishes its first branch and
// takes the shared branch into both of its branches.
std::vector<Station_Share_Role> RegRlfRlf_Share_Roles() {
  using namespace dual_rlf;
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
  both("Intermediate_Components", "12", {Role::COMP, Intermediate_2_Piping});
  both("Relief_Code", "235", {Role::DAT_LST, Relief_2_Code});
  both("Sizing_Factor_Units", "235", {Role::UNIT_LST, Sizing_Factor_2});
  both("Relief_Set_Pressure", "235", {Role::DAT, Relief_2_Set_Pressure});
  both("Relief_Pressure_Units", "235", {Role::UNIT_LST, Relief_2_Set_Pressure});
  both("Min_Buildup_Pressure", "235", {Role::DAT, Min_Buildup_2});
  both("Relief_Valve_Count", "235", {Role::DAT_LST, Valve_Count_2});
  both("Stack_Components", "23", {Role::COMP, Stack_2_Piping});
  kinds({"Stack_Efficiency", "Stack_Flow_Equation"}, "23");
  // A unit travels only with the value that names it.
  roles.push_back({.field = "Pressure_Units", .with = "Max_Inlet_Pressure"});
  roles.push_back({.field = "Flow_Rate_Units", .with = "Min_Downstream_Flow"});
  roles.push_back({.field = "Elevation_Units", .with = "Elevation"});
  roles.push_back({.field = "Patm_Method", .with = "Elevation"});
  // Each stack's own outlet pressure, while that stack does not discharge to the atmosphere.
  roles.push_back({.field = "Outlet_Set_Pressure",
                   .kinds = "23",
                   .fans_out = true,
                   .also = {Role::DAT, Stack_2_Set_Outlet},
                   .also_kinds = "23",
                   .while_clear = 1,
                   .also_while_clear = 2});
  return roles;
}

// The fields of each page, the compliance page's MAOP rows as one table.
void Declare_RegRlfRlf_Fields(Screen_Spec& s) {
  using namespace dual_rlf;
  s.fields = Relief_Station_General_Fields();
  Append_Fields(s.fields, {
      // Supply.
      {.dat = Supply_Efficiency, .caption = "Efficiency:", .unit_list = "EUS", .unit = "Decimal", .frame = Supply_Frame},
      {.dat = Max_Inlet_Pressure,
       .caption = "Max Inlet Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Supply_Frame,
       .after_options = true},
      {.dat = Min_Inlet_Pressure,
       .caption = "Min Inlet Pressure:",
       .units_of = Max_Inlet_Pressure,
       .frame = Supply_Frame,
       .after_options = true,
       .at_most = Max_Inlet_Pressure},
      {.dat = Elevation,
       .caption = "Elevation:",
       .lbl = Elevation,
       .unit_list = "LUS",
       .unit = "Feet",
       .frame = Supply_Frame,
       .after_options = true,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Max_Inlet_Pressure}},
      {.dat = Temperature,
       .caption = "Temperature:",
       .unit_list = "TUS",
       .unit = "Fahrenheit",
       .frame = Supply_Frame,
       .after_options = true},
  });
  Append_Fields(s.fields, Relief_Station_Supply_Results());
  Append_Fields(s.fields, {
      // Regulator.
      {.dat = Regulator_Factor, .caption = "Rated Valve Factor:", .frame = Regulator_Valve_Frame},
      {.dat = Regulator_Set_Pressure,
       .caption = "Set Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Regulator_Valve_Frame,
       .refusal = "Unacceptable Regulator Set Pressure Value..."},
      Result(Required_Factor, "Required Valve Factor:", Regulator_Frame),
      Result(Factor_Ratio, "Factor Ratio:", Regulator_Frame),
  });
  Append_Fields(s.fields, Relief_Station_Regulator_Results());
  Append_Fields(s.fields, Relief_Station_Intermediate_Fields());
  // Relief 1.
  Append_Fields(s.fields, Relief_Station_Valve_Fields(Valve_Inputs(Sizing_Factor, Relief_Set_Pressure, Min_Buildup,
                                                                   Relief_Valve_Frame)));
  Append_Fields(s.fields, Relief_Station_Relief_Results());
  s.fields.push_back(Status(Relief_Status, Relief_Frame));
  Append_Fields(s.fields, Relief_Station_Stack_Fields());
  Append_Fields(s.fields, {
      // Intermediate 2: its efficiency and equation are the first intermediate piping's.
      Result(Intermediate_2_Inlet_Pressure, "Inlet Pressure:", Intermediate_2_Frame),
      Result(Intermediate_2_Outlet_Pressure, "Outlet Pressure:", Intermediate_2_Frame),
      Result(Intermediate_2_Temperature, "Flowing Temperature:", Intermediate_2_Frame),
      Result(Intermediate_2_Flow, "Flow Rate:", Intermediate_2_Frame),
      Result(Intermediate_2_Velocity, "Maximum Velocity:", Intermediate_2_Frame),
  });
  // Relief 2.
  Append_Fields(s.fields, Relief_Station_Valve_Fields(Valve_Inputs(Sizing_Factor_2, Relief_2_Set_Pressure,
                                                                   Min_Buildup_2, Relief_2_Valve_Frame)));
  Append_Fields(s.fields, {
      Result(Relief_2_Inlet_Pressure, "In (Build-Up) Pressure:", Relief_2_Frame),
      Result(Relief_2_Outlet_Pressure, "Out (Back) Pressure:", Relief_2_Frame),
      Result(Relief_2_Outlet_Temperature, "Outlet Temperature:", Relief_2_Frame),
      Result(Relief_2_Flow, "Flow Rate:", Relief_2_Frame),
      Result(Relief_2_Velocity, "Outlet Velocity:", Relief_2_Frame),
      Result(Relief_2_Sound, "Sound Level:", Relief_2_Frame),
      Status(Relief_2_Status, Relief_2_Frame),
      // Stack 2: its efficiency and equation are the first stack's.
      {.dat = Stack_2_Set_Outlet,
       .caption = "Outlet Pressure:",
       .units_of = Relief_2_Set_Pressure,
       .frame = Stack_2_Frame,
       .after_options = true},
      Result(Stack_2_Inlet_Pressure, "Inlet Pressure:", Stack_2_Frame),
      Result(Stack_2_Outlet_Pressure, "Outlet Pressure:", Stack_2_Frame),
      Result(Stack_2_Temperature, "Flowing Temperature:", Stack_2_Frame),
      Result(Stack_2_Flow, "Flow Rate:", Stack_2_Frame),
      Result(Stack_2_Velocity, "Maximum Velocity:", Stack_2_Frame),
  });
  Append_Fields(s.fields, Relief_Station_Outlet_Fields(Outlet_Frame));
  Append_Fields(s.fields, {
      // Compliance: the capacities, then MAOP, allowable, calculated and per cent per section.
      {.dat = Capacity, .caption = "Regulator:", .frame = Compliance_Frame, .whole_text = true, .caption_above = true},
      {.dat = Required_Capacity,
       .caption = "Total Relief Valves:",
       .frame = Compliance_Frame,
       .whole_text = true,
       .caption_above = true},
      {.dat = Relief_1_Capacity,
       .caption = "Relief Valve(s) 1:",
       .frame = Compliance_Frame,
       .whole_text = true,
       .caption_above = true},
      {.dat = Relief_2_Capacity,
       .caption = "Relief Valve(s) 2:",
       .frame = Compliance_Frame,
       .whole_text = true,
       .caption_above = true},
  });
  const std::vector<Field_Spec> maops = Relief_Station_MAOP_Fields(Compliance_Frame);
  s.fields.insert(s.fields.end(), maops.begin(), maops.end());
  s.field_tables = {Relief_Station_MAOP_Table(Compliance_Frame)};
  for (Field_Spec& f : s.fields) {
    if ((f.dat >= Station_Id && f.dat <= Location) || f.dat == Reviewed_By) f.tooltip = "Enter Information";
    if (f.dat == Previous_Review || f.dat == Review_Date || f.dat == Next_Review)
      f.tooltip = "Enter A Date - MM/DD/YYYY";
  }
}

}  // namespace

Screen_Spec RegRlfRlf_Spec() {
  using namespace dual_rlf;
  Screen_Spec s = Catalogue_Spec("CalcRegRlfRlf");  // 102, "Regulator & Dual Relief Valve System...", "rvv"
  s.tabs = {"&General", "S&upply", "Re&gulator", "&Int 1", "Relie&f 1", "S&tack 1", "Int 2", "Relief 2", "Stack 2",
            "Ou&tlet", "&Compliance", "&Design"};
  s.tab_navigation.first_command = 999;  // the second branch's pages renumbered in Build_Own
  s.frames = {{General_Frame, "", General_Page},
              {Supply_Frame, "", Supply_Page},
              {Regulator_Valve_Frame, "Valve Data...", Regulator_Page},
              {Regulator_Frame, "", Regulator_Page},
              {Intermediate_Frame, "", Intermediate_Page},
              {Relief_Valve_Frame, "Valve Data...", Relief_Page},
              {Relief_Frame, "", Relief_Page},
              {Stack_Frame, "", Stack_Page},
              {Intermediate_2_Frame, "", Intermediate_2_Page},
              {Relief_2_Valve_Frame, "Valve Data...", Relief_2_Page},
              {Relief_2_Frame, "", Relief_2_Page},
              {Stack_2_Frame, "", Stack_2_Page},
              {Outlet_Frame, "", Outlet_Page},
              {Compliance_Frame, "", Compliance_Page},
              {Design_Frame, "", Design_Page}};
  Declare_RegRlfRlf_Fields(s);
  s.lists = {
      {.index = Style,
       .caption = "Operating Mode:",
       .entries = {{"Normal - Regulator Controlling Normally, Relief Valve Closed", 0},
                   {"Failed - Regulator Failed Wide Open, Relief Valve Open", 1}},
       .default_entry = -1,
       .frame = General_Frame,
       .tooltip = "Select A Mode From The List",
       .kept_by_clear = true},
      Equations(Supply_Equation, Supply_Frame),
      {.index = Regulator_Code,
       .caption = "Size/Type:",
       .keyword = "REG_W_TABLES",
       .default_entry = -1,
       .frame = Regulator_Valve_Frame,
       .tooltip = "Select A Device Code From The List Or Click ? To Display Device Selection Screen",
       .data_list = true,
       .buttons = {Station_Device_Picker(Regulator_Picker, Regulator_Code),
                   Station_Device_Data(Regulator_Data, Regulator_Code, "Click To Display Regulator Data")}},
      Equations(Intermediate_Equation, Intermediate_Frame),
      Relief_Valves(Relief_Code, Relief_Valve_Frame, Relief_Picker, Relief_Data),
      Valve_Counts(Valve_Count, Relief_Frame),
      Equations(Stack_Equation, Stack_Frame),
      Relief_Valves(Relief_2_Code, Relief_2_Valve_Frame, Relief_2_Picker, Relief_2_Data),
      Valve_Counts(Valve_Count_2, Relief_2_Frame),
  };
  s.checks = {{Matching, "Include When Performing Station Matching", false, General_Frame,
               "Check To Include This Station In The Station MatchMaker Routine", true},
              {Stack_To_Atmosphere, "Set To Atmospheric Pressure", false, Stack_Frame, "Check To Select This Option",
               true},
              {Stack_2_To_Atmosphere, "Set To Atmospheric Pressure", false, Stack_2_Frame,
               "Check To Select This Option", true}};
  // COMP(1) offers the relief branch's markers; the others pipe segments and fittings.
  s.component_lists = {Station_Piping(Supply_Piping, Supply_Frame, Supply_Commands),
                       Station_Piping(Intermediate_Piping, Intermediate_Frame, Intermediate_Commands),
                       Station_Piping(Stack_Piping, Stack_Frame, Stack_Commands),
                       Station_Piping(Intermediate_2_Piping, Intermediate_2_Frame, Intermediate_2_Commands),
                       Station_Piping(Stack_2_Piping, Stack_2_Frame, Stack_2_Commands),
                       Station_Piping(Outlet_Piping, Outlet_Frame, Outlet_Commands)};
  s.component_lists[1].fittings = 2;
  for (Component_List_Spec& c : s.component_lists)
    c.tooltip = "Double Click To Edit A Component Or Use Command Buttons To Edit The List";
  // Two rows of five under the pages.
  s.commands = {{0, Command::Calculate}, {5, Command::Base_Conditions}, {19, Command::Clear}, {30, Command::Help},
                {18, Command::Notes},    {20, Command::Cancel}, {6, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}};
  s.report = Dual_Relief_Report();
  s.input_decimals_max = Dual_Relief_Input_Decimals_Max;
  s.result_decimals_max = Dual_Relief_Result_Decimals_Max;
  s.file_lines = Dual_Relief_Lines();
  s.gas_record = true;
  s.file_lines_after_gas = Dual_Relief_After_Gas_Lines();
  s.older_layouts = Dual_Relief_Older_Layouts();
  s.base_cond_screen = true;
  s.close_box_asks = false;
  s.share_part = Share_Part::Full;
  s.share = Station_Share_Links(Relief_Station_Links("CalcRegRlfRlf"), RegRlfRlf_Share_Roles());
  const std::string pipe = "P: 2 STL STD  L: 50 Feet";
  s.sample = {"A Station With Two Relief Valves",
              {{{Role::LST, Style}, "Normal - Regulator Controlling Normally, Relief Valve Closed"},
               {{Role::UNIT_LST, Supply_Efficiency}, "Decimal"},    {{Role::UNIT_LST, Max_Inlet_Pressure}, "Psi"},
               {{Role::UNIT_LST, Elevation}, "Feet"},       {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Regulator_Set_Pressure}, "Psi"},        {{Role::UNIT_LST, Min_Flow}, "Cfh"},
               {{Role::UNIT_LST, Relief_Set_Pressure}, "Psi"},        {{Role::UNIT_LST, Relief_2_Set_Pressure}, "Psi"},
               {{Role::UNIT_LST, Sizing_Factor}, "Inches sq"}, {{Role::UNIT_LST, Sizing_Factor_2}, "Inches sq"},
               {{Role::UNIT_LST, Supply_Velocity}, "Feet/sec"},
               {{Role::DAT_LST, Regulator_Code}, "EXAMPLE REG 2IN"}, {{Role::DAT, Regulator_Factor}, "31.400"},
               {{Role::DAT_LST, Relief_Code}, "EXAMPLE RV 1X2 D"}, {{Role::DAT, Sizing_Factor}, "0.110"},
               {{Role::DAT_LST, Relief_2_Code}, "EXAMPLE RV 1X2 D"}, {{Role::DAT, Sizing_Factor_2}, "0.110"},
               {{Role::DAT_LST, Valve_Count}, "1"}, {{Role::DAT_LST, Valve_Count_2}, "1"},
               {{Role::DAT_LST, Supply_Equation}, "IGT-Improved"},
               {{Role::DAT_LST, Intermediate_Equation}, "IGT-Improved"},
               {{Role::DAT_LST, Stack_Equation}, "IGT-Improved"},
               {{Role::DAT, Supply_Efficiency}, "1"}, {{Role::DAT, Min_Inlet_Pressure}, "100"},
               {{Role::DAT, Max_Inlet_Pressure}, "120"}, {{Role::DAT, Elevation}, "0"},
               {{Role::DAT, Temperature}, "60"}, {{Role::DAT, Stack_Efficiency}, "1"},
               {{Role::DAT, Regulator_Set_Pressure}, "40"}, {{Role::DAT, Min_Flow}, "1000"},
               {{Role::DAT, Intermediate_Efficiency}, "1"}, {{Role::DAT, Relief_Set_Pressure}, "60"},
               {{Role::DAT, Min_Buildup}, "5"}, {{Role::DAT, Supply_MAOP}, "150"},
               {{Role::DAT, Intermediate_MAOP}, "60"}, {{Role::DAT, Outlet_MAOP}, "60"},
               {{Role::DAT, Relief_2_Set_Pressure}, "65"}, {{Role::DAT, Min_Buildup_2}, "5"},
               {{Role::CK, Stack_To_Atmosphere}, "1"}, {{Role::DAT, Stack_Set_Outlet}, "0"},
               {{Role::CK, Stack_2_To_Atmosphere}, "1"}, {{Role::DAT, Stack_2_Set_Outlet}, "0"},
               {{Role::DAT, Max_Flow}, "2000"},
               {{Role::COMP, Supply_Piping}, pipe}, {{Role::COMP, Intermediate_Piping}, pipe},
               {{Role::COMP, Stack_Piping}, pipe}, {{Role::COMP, Outlet_Piping}, pipe},
               {{Role::COMP, Intermediate_2_Piping}, pipe}, {{Role::COMP, Stack_2_Piping}, pipe}}};
  s.help = {"One pressure-regulating station as the gas passes it: supply piping, regulator, intermediate piping 1 "
            "with relief valve(s) 1 and stack 1, intermediate piping 2 with relief valve(s) 2 and stack 2, and the "
            "outlet piping, with the station's capacity and pressures compared with its MAOPs and its design limits.",
            {"Flow Equations - the pipe-flow equation chosen for each section; the regulator's and relief valves' "
             "own capacity equations as their table rows name them."}};
  return s;
}

Station_Parts RegRlfRlf_Parts() {
  using namespace dual_rlf;
  Station_Parts p;
  p.text_box_tooltip = "Calculation Details";
  p.tab_tooltip = "Click To Display Associated Data";
  p.schematic = &Dual_Relief_Schematic();
  p.devices = {{.kind = Station_Device::Kind::Regulator, .list = Regulator_Code, .factor = Regulator_Factor},
               {.kind = Station_Device::Kind::Relief_Valve, .list = Relief_Code, .factor = Sizing_Factor,
                .by_style = false},
               {.kind = Station_Device::Kind::Relief_Valve, .list = Relief_2_Code, .factor = Sizing_Factor_2,
                .by_style = false}};
  p.stacks = {{.check = Stack_To_Atmosphere, .outlet = Stack_Set_Outlet},
              {.check = Stack_2_To_Atmosphere, .outlet = Stack_2_Set_Outlet}};
  p.design_tab = Design_Page;
  p.design.rows = &RegRlf_Design_Grid();
  p.decimals_groups = Relief_Station_Decimals_Groups();
  p.no_decimals = Relief_Station_No_Decimals();
  p.deciding_results = {{Supply_Page, {Supply_Velocity}},
                        {Regulator_Page, {Regulator_Velocity}},
                        {Intermediate_Page, {Intermediate_Velocity}},
                        {Relief_Page, {Relief_Velocity}},
                        {Stack_Page, {Stack_Velocity}},
                        {Intermediate_2_Page, {Intermediate_2_Velocity}},
                        {Relief_2_Page, {Relief_2_Velocity}},
                        {Stack_2_Page, {Stack_2_Velocity}},
                        {Outlet_Page, {Outlet_Velocity}},
                        {Compliance_Page, Relief_Station_Compliance_Results()}};
  p.limit_rows = Relief_Station_Limit_Rows();
  // The failed regulator's captions, pictures and pipe colours; the normal station's otherwise
  // (none chosen included). The second branch keeps its design look in both.
  p.looks = Relief_Station_Looks({-1, 0}, "Total Relief Valves:");
  p.refusals = Relief_Station_Refusals();
  p.unread = Relief_Station_Unread();
  return p;
}

CalcRegRlfRlf::CalcRegRlfRlf() : Station_Screen(RegRlfRlf_Spec(), RegRlfRlf_Parts()) {}

CalcRegRlfRlf::CalcRegRlfRlf(Screen_Spec spec, Station_Parts parts)
    : Station_Screen(std::move(spec), std::move(parts)) {}

void CalcRegRlfRlf::Build_Own() {
  using namespace dual_rlf;
  Station_Screen::Build_Own();
  // The second branch's pages came after the others: their Back/Next are CMD(1017) to
  // CMD(1022), and the outlet's, compliance's and design's CMD(1011) to CMD(1016).
  std::vector<std::pair<QPushButton*, int>> renumbered;
  for (int page = Intermediate_2_Page; page <= Design_Page; ++page)
    for (int step = 0; step < 2; ++step) {
      const int now = 999 + 2 * page + step;
      const int then = page <= Stack_2_Page ? now + 6 : now - 6;
      if (auto* b = qobject_cast<QPushButton*>(Find_Control(this, Role::CMD, now));
          b && b->text() == (step ? "Next>" : "<Back"))
        renumbered.emplace_back(b, then);
    }
  for (auto [button, index] : renumbered) Tag_Control(button, Role::CMD, index);
}

Station_Run CalcRegRlfRlf::Calculate_Station(const Calc_Snapshot& in) {
  Messenger_Dialogue dialogue;
  return Run_Dual_Relief(in, Screen_Gas_Record, dialogue);
}

// The schematic prints with its blinking item shown; the blink starts again afterwards.
Calc_Print_Data CalcRegRlfRlf::Report_Record() {
  Calc_Print_Data d = Dual_Relief_Print_Data_Of(*this);
  Show_Page_Blink(d, *this);
  return d;
}

bool CalcRegRlfRlf::Print_Schematic(int mode, std::int16_t& page) {
  return Print_Dual_Relief_Schematic(Report_Record(), mode, page);
}

QWidget* Create_CalcRegRlfRlf() { return Create_Screen<CalcRegRlfRlf>(); }

}  // namespace kx
