// The Regulator & Relief Valve System screen: one station of supply piping, regulator,
// intermediate piping, relief valve with its stack and outlet piping, on the station frame.
#include "stations/screens/calc_regrlf.h"

#include <QTabWidget>

#include "app/catalogue.h"
#include "report/qt/set_output.h"
#include "stations/engine/schematic_geometry.h"
#include "stations/screens/station_files.h"
#include "stations/screens/station_reports.h"
#include "stations/screens/station_share.h"

namespace kx {

namespace {

Field_Spec Text(int dat, const char* caption, int frame) {
  return {.dat = dat, .caption = caption, .frame = frame, .number = false};
}

Field_Spec Result(int dat, const char* caption, int frame) { return {.dat = dat, .caption = caption, .frame = frame}; }

// The roles of this station's shared fields, by the publisher kinds that have them.
std::vector<Station_Share_Role> RegRlf_Share_Roles() {
  std::vector<Station_Share_Role> roles;
  auto kinds = [&roles](std::initializer_list<const char*> fields, const char* from) {
    for (const char* f : fields) roles.push_back({.field = f, .kinds = from});
  };
  kinds({"Supply_Components", "Supply_Efficiency", "Efficiency_Units", "Supply_Flow_Equation"}, "123");
  kinds({"Regulator_Code", "Regulator_Set_Pressure", "Set_Pressure_Units"}, "124");
  kinds({"Intermediate_Components", "Intermediate_Efficiency", "Intermediate_Flow_Equation", "Outlet_Components",
         "Supply_MAOP", "Intermediate_MAOP", "Outlet_MAOP"},
        "12");
  kinds({"Relief_Code", "Sizing_Factor_Units", "Relief_Set_Pressure", "Relief_Pressure_Units", "Min_Buildup_Pressure",
         "Relief_Valve_Count"},
        "235");
  kinds({"Stack_Components", "Stack_Efficiency", "Stack_Flow_Equation"}, "23");
  // A unit travels only with the value that names it.
  roles.push_back({.field = "Pressure_Units", .with = "Max_Inlet_Pressure"});
  roles.push_back({.field = "Flow_Rate_Units", .with = "Min_Downstream_Flow"});
  roles.push_back({.field = "Elevation_Units", .with = "Elevation"});
  roles.push_back({.field = "Patm_Method", .with = "Elevation"});
  // The stack's own outlet pressure, while it does not discharge to the atmosphere.
  roles.push_back({.field = "Outlet_Set_Pressure", .kinds = "23", .while_clear = 1});
  return roles;
}

}  // namespace

Screen_Spec RegRlf_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcRegRlf");  // 26, "Regulator & Relief Valve System...", "rrs"
  s.tabs = {"&General", "S&upply", "Re&gulator", "&Intermediate", "Relie&f", "S&tack", "Ou&tlet", "Co&mpliance",
            "&Design"};
  s.tab_navigation.first_command = 999;
  s.frames = {{0, "", 0},  {1, "", 1},  {20, "", 2}, {2, "", 2}, {3, "", 3}, {40, "", 4},
              {4, "", 4},  {5, "", 5},  {6, "", 6},  {7, "", 7}, {8, "", 8}};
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
      {.dat = 1, .caption = "Min Inlet Pressure:", .units_of = 2, .frame = 1, .at_most = 2},
      {.dat = 2, .caption = "Max Inlet Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 1},
      {.dat = 3, .caption = "Elevation:", .unit_list = "LUS", .unit_entry = 3, .frame = 1,
       .atm = {.caption = "Atm Pressure:", .pressure_list = 2}},
      {.dat = 4, .caption = "Temperature:", .unit_list = "TUS", .unit_entry = 3, .frame = 1},
      {.dat = 0, .caption = "Efficiency:", .unit_list = "EUS", .unit_entry = 0, .frame = 1},
      Result(115, "Inlet Pressure:", 1), Result(100, "Outlet Pressure:", 1), Result(101, "Flow Rate:", 1),
      // The result units start at an entry: a file keeps them, and reads an empty one as its first.
      {.dat = 131, .caption = "Maximum Velocity:", .unit_list = "VELUS", .unit_entry = 0, .frame = 1},
      // Regulator.
      {.dat = 102, .caption = "Rated Valve Factor:", .frame = 20},
      Result(144, "Required Valve Factor:", 2), Result(145, "Factor Ratio:", 2),
      {.dat = 6, .caption = "Set Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 2},
      Result(103, "Inlet Pressure:", 2), Result(104, "Outlet Pressure:", 2), Result(137, "Outlet Temperature:", 2),
      Result(105, "Flow Rate:", 2), {.dat = 147, .caption = "Flow Mode:", .frame = 2, .whole_text = true},
      Result(136, "Outlet Velocity:", 2), Result(138, "Sound Level:", 2),
      // Intermediate.
      {.dat = 8, .caption = "Efficiency:", .units_of = 0, .frame = 3},
      Result(106, "Inlet Pressure:", 3), Result(107, "Outlet Pressure:", 3), Result(139, "Flowing Temperature:", 3),
      Result(108, "Flow Rate:", 3), Result(134, "Maximum Velocity:", 3),
      // Relief.
      {.dat = 109, .caption = "Sizing Factor:", .unit_list = "AUS", .unit_entry = 2, .frame = 40},  // Inches sq
      {.dat = 9, .caption = "Set Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 4},
      {.dat = 10, .caption = "Minimum Build-Up:", .units_of = 9, .frame = 4},
      Result(110, "In (Build-Up) Pressure:", 4), Result(111, "Out (Back) Pressure:", 4),
      Result(141, "Outlet Temperature:", 4), Result(112, "Flow Rate:", 4), Result(140, "Outlet Velocity:", 4),
      Result(146, "Sound Level:", 4),
      {.dat = 113, .caption = "Operating Status...", .frame = 4, .text_box = true},
      // Stack.
      {.dat = 5, .caption = "Efficiency:", .units_of = 0, .frame = 5},
      {.dat = 22, .caption = "Outlet Pressure:", .units_of = 9, .frame = 5, .after_options = true},
      Result(114, "Inlet Pressure:", 5), Result(135, "Outlet Pressure:", 5), Result(142, "Flowing Temperature:", 5),
      Result(116, "Flow Rate:", 5), Result(132, "Maximum Velocity:", 5),
      // Outlet.
      {.dat = 7, .caption = "Flow (Minimum):", .unit_list = "QUS", .unit_entry = 1, .frame = 6},
      {.dat = 24, .caption = "Flow (Maximum):", .units_of = 7, .frame = 6},
      Result(128, "Inlet Pressure:", 6), Result(129, "Outlet Pressure:", 6), Result(143, "Flowing Temperature:", 6),
      Result(130, "Flow Rate:", 6), Result(133, "Maximum Velocity:", 6),
      // Compliance: the capacities, then MAOP, allowable, calculated and per cent per section
      // (laid out as a table below; the captions name each field in help and messages).
      {.dat = 117, .caption = "Maximum Station:", .frame = 7, .whole_text = true, .caption_above = true},
      {.dat = 118, .caption = "Required:", .frame = 7, .whole_text = true, .caption_above = true},
      {.dat = 12, .caption = "Upstream (Supply) MAOP:", .units_of = 2, .frame = 7},
      Result(119, "Upstream Maximum Allowable:", 7), Result(120, "Upstream Maximum Calculated:", 7),
      Result(121, "Upstream % MAOP:", 7),
      {.dat = 13, .caption = "Intermediate MAOP:", .units_of = 2, .frame = 7},
      Result(122, "Intermediate Maximum Allowable:", 7), Result(123, "Intermediate Maximum Calculated:", 7),
      Result(124, "Intermediate % MAOP:", 7),
      {.dat = 14, .caption = "Outlet MAOP:", .units_of = 2, .frame = 7},
      Result(125, "Outlet Maximum Allowable:", 7), Result(126, "Outlet Maximum Calculated:", 7),
      Result(127, "Outlet % MAOP:", 7),
  };
  s.field_tables = {{.frame = 7,
                     .columns = {"MAOP", "Maximum Allowable", "Maximum Calculated", "% MAOP"},
                     .rows = {{"Upstream (Supply):", {12, 119, 120, 121}},
                              {"Intermediate:", {13, 122, 123, 124}},
                              {"Outlet:", {14, 125, 126, 127}}}}};
  for (Field_Spec& f : s.fields) {
    if ((f.dat >= 15 && f.dat <= 19) || f.dat == 23) f.tooltip_kind = 0;
    if (f.dat == 113) f.number = false;
  }
  s.lists = {
      {.index = 0,
       .caption = "Calculation Style:",
       .entries = {{"Normal - Regulator Controlling Normally, Relief Valve Closed", 0},
                   {"Failed - Regulator Failed Wide Open, Relief Valve Open", 1},
                   {"Maximum Station Capacity - No Velocity Limit", 2},
                   {"Maximum Station Capacity - Velocity Limited", 3}},
       .default_entry = -1,
       .frame = 0,
       .tooltip = "Select A Mode From The List",
       .kept_by_clear = true},
      {.index = 1, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .frame = 1,
       .kept_by_clear = true, .data_list = true},
      {.index = 5, .caption = "Size/Type:", .keyword = "REG_W_TABLES", .default_entry = -1, .frame = 20,
       .tooltip = "Select A Device Code From The List Or Click ? To Display Device Selection Screen",
       .data_list = true,
       .buttons = {Station_Device_Picker(26, 5), Station_Device_Data(28, 5, "Click To Display Regulator Data")}},
      {.index = 25, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .frame = 3,
       .kept_by_clear = true, .data_list = true},
      {.index = 8, .caption = "Size/Type:", .keyword = "RLF", .default_entry = -1, .frame = 40,
       .tooltip = "Select A Device Code From The List Or Click ? To Display Device Selection Screen",
       .data_list = true,
       .buttons = {Station_Device_Picker(27, 8), Station_Device_Data(29, 8, "Click To Display Relief Valve Data")}},
      {.index = 11, .caption = "Number Of Valves:", .keyword = "1TO2", .default_entry = -1, .frame = 4,
       .tooltip = "Select A Number From The List", .data_list = true},
      {.index = 26, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .frame = 5,
       .kept_by_clear = true, .data_list = true},
  };
  s.checks = {{0, "Include When Performing Station Matching", false, 0,
               "Check To Include This Station In The Station MatchMaker Routine", true},
              {1, "Set To Atmospheric Pressure", false, 5, "Check To Select This Option", true}};
  s.component_lists = {{.index = 0, .frame = 1, .add = 1, .remove = 7, .insert = 8, .clear = 9},
                       {.index = 1, .frame = 3, .add = 10, .remove = 11, .insert = 12, .clear = 13, .fittings = 2},
                       {.index = 2, .frame = 5, .add = 14, .remove = 15, .insert = 16, .clear = 17},
                       {.index = 3, .frame = 6, .add = 22, .remove = 23, .insert = 24, .clear = 25}};
  for (Component_List_Spec& c : s.component_lists)
    c.tooltip = "Double Click To Edit A Component Or Use Command Buttons To Edit The List";
  // Two rows of five under the pages.
  s.commands = {{0, Command::Calculate}, {5, Command::Base_Conditions}, {19, Command::Clear}, {30, Command::Help},
                {18, Command::Notes, "", "Click To View & Edit Calculation Notes"},    {20, Command::Cancel}, {6, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}};
  s.report.styles = Standard_Report_Styles();
  Declare_Station_Files(s);
  s.base_cond_screen = true;
  s.close_box_asks = false;
  s.share_part = Share_Part::Full;
  s.share = Station_Share_Links("CalcRegRlf", RegRlf_Share_Roles());
  const std::string pipe = "P: 2 STL STD  L: 50 Feet";
  s.sample = {"A District Regulator Station At 40 Psig",
              {{{Role::LST, 0}, "Normal - Regulator Controlling Normally, Relief Valve Closed"},
               {{Role::UNIT_LST, 0}, "Decimal"},    {{Role::UNIT_LST, 2}, "Psi"},
               {{Role::UNIT_LST, 3}, "Feet"},       {{Role::UNIT_LST, 4}, "Fahrenheit"},
               {{Role::UNIT_LST, 6}, "Psi"},        {{Role::UNIT_LST, 7}, "Cfh"},
               {{Role::UNIT_LST, 9}, "Psi"},        {{Role::UNIT_LST, 109}, "Inches sq"},
               {{Role::UNIT_LST, 131}, "Feet/sec"},
               {{Role::DAT_LST, 5}, "EXAMPLE REG 2IN"}, {{Role::DAT, 102}, "31.400"},
               {{Role::DAT_LST, 8}, "EXAMPLE RV 1X2 D"}, {{Role::DAT, 109}, "0.110"},
               {{Role::DAT_LST, 11}, "1"},
               {{Role::DAT_LST, 1}, "IGT-Improved"}, {{Role::DAT_LST, 25}, "IGT-Improved"},
               {{Role::DAT_LST, 26}, "IGT-Improved"},
               {{Role::DAT, 0}, "1"},   {{Role::DAT, 1}, "100"}, {{Role::DAT, 2}, "120"}, {{Role::DAT, 3}, "0"},
               {{Role::DAT, 4}, "60"},  {{Role::DAT, 5}, "1"},   {{Role::DAT, 6}, "40"},  {{Role::DAT, 7}, "1000"},
               {{Role::DAT, 8}, "1"},   {{Role::DAT, 9}, "60"},  {{Role::DAT, 10}, "5"},  {{Role::DAT, 12}, "150"},
               {{Role::DAT, 13}, "60"}, {{Role::DAT, 14}, "60"}, {{Role::CK, 1}, "1"},    {{Role::DAT, 22}, "0"},
               {{Role::DAT, 24}, "2000"},
               {{Role::COMP, 0}, pipe}, {{Role::COMP, 1}, pipe}, {{Role::COMP, 2}, pipe}, {{Role::COMP, 3}, pipe},
               {{Role::DAT, 16}, "District Regulator Station"}, {{Role::CK, 0}, "1"}}};
  // Its intended limits, the ones the Station MatchMaker compares a duty with: the flows,
  // inlet pressures and outlet pressure it was laid out for.
  s.sample.cells = {{{0, 1, 1}, "1000"}, {{0, 1, 2}, "2000"}, {{0, 2, 1}, "100"},
                    {{0, 2, 2}, "120"},  {{0, 3, 1}, "35"},   {{0, 3, 2}, "45"}};
  s.help = {"One pressure-regulating station as the gas passes it: supply piping, regulator, intermediate piping, "
            "relief valve with its stack and outlet piping, with the station's capacity and pressures compared "
            "with its MAOPs and its design limits.",
            {"Flow Equations - the pipe-flow equation chosen for each section; the regulator's and relief valve's "
             "own capacity equations as their table rows name them."}};
  return s;
}

Station_Parts RegRlf_Parts() {
  Station_Parts p;
  p.schematic = &RegRlf_Schematic();
  p.design.rows = &RegRlf_Design_Grid();
  p.decimals_groups = {{100, 103}, {101, 105, 108}, {104, 106}, {107, 110, 128}, {111, 114}, {112, 116},
                       {131, 132, 133, 134}};
  p.no_decimals = {15, 16, 17, 18, 19, 20, 21, 23, 113};
  p.deciding_results = {{1, {131}}, {2, {136}}, {3, {134}}, {4, {140}}, {5, {132}}, {6, {133}},
                        {7, {117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127}}};
  p.limit_rows = {{7, 1}, {2, 2}, {6, 3}};
  // The failed regulator's captions, pictures and pipe colours; any other style (none chosen
  // included) the normal station's.
  const Schematic_Colours failed = Colours_Of_Style(1), normal = Colours_Of_Style(0);
  auto look = [](std::vector<int> styles, const char* factor, const char* capacity, const char* required,
                 std::vector<int> pictures, const Schematic_Colours& c) {
    return Station_Look{.styles = std::move(styles),
                        .texts = {{{Role::LBL, 102}, factor}, {{Role::LBL, 117}, capacity}, {{Role::LBL, 118}, required}},
                        .sets_pictures = true,
                        .pictures = std::move(pictures),
                        .colours = {{200, c.supply}, {201, c.intermediate}, {202, c.outlet}, {203, c.stack}}};
  };
  p.looks = {look({1}, "Wide-Open Valve Factor:", "Failed Regulator:", "Relief Valve:", {101, 201}, failed),
             look({-1, 0, 2, 3}, "Controlling Valve Factor:", "Maximum Station:", "Required:", {100, 200}, normal)};
  p.refusals = Relief_Station_Refusals();
  return p;
}

std::vector<Station_Parts::Refusal> Relief_Station_Refusals() {
  const std::vector<int> failed = {1};
  return {{4, "Unacceptable Supply Temperature Value...", failed},
          {4, "Unacceptable Average Temperature Value..."},
          {0, "Unacceptable Upstream Pipe Efficiency Value...", failed},
          {0, "Unacceptable Upstream Efficiency Value..."},
          {8, "Unacceptable Intermediate Pipe Efficiency Value...", failed},
          {8, "Unacceptable Intermediate Efficiency Value..."},
          {5, "Unacceptable Stack Pipe Efficiency Value...", failed},
          {5, "Unacceptable Stack Efficiency Value..."},
          {1, "Unacceptable Inlet Pressure Value..."},
          {2, "Unacceptable Inlet Pressure Value..."},
          {6, "Unacceptable Regulator Set Pressure Value..."},
          {9, "Unacceptable Relief Valve Set Pressure Value..."},
          {14, "Unacceptable Outlet MAOP Value..."},
          {7, "Unacceptable Minimum Flow Rate Value..."},
          {24, "Unacceptable Maximum Flow Rate Value..."}};
}

CalcRegRlf::CalcRegRlf() : Station_Screen(RegRlf_Spec(), RegRlf_Parts()) {}

void CalcRegRlf::Print_Calc() {
  Station_Print_Data d = Print_Data_Of(*this);
  // The schematic prints with its blinking item shown; the blink starts again afterwards.
  d.pause_flashing = [this] { Reset_Tmr(0); };
  d.resume_flashing = [this] {
    if (QTabWidget* tb = TB()) Select_Tab(tb->currentIndex());
  };
  Print_Station_Report(d, Report_Style());
}

QWidget* Create_CalcRegRlf() { return Create_Screen<CalcRegRlf>(); }

}  // namespace kx
