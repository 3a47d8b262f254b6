// The Regulator & Monitor System screen: the supply piping, the upstream regulator, the
// intermediate piping, the downstream regulator, the downstream and outlet piping, with one
// regulator controlling and the other a monitor, declared on the station frame.
#include "stations/screens/calc_monitor.h"

#include <QLineEdit>

#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/report_styles.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/monitor_file.h"
#include "stations/engine/monitor_station.h"
#include "report/qt/set_output.h"
#include "stations/screens/monitor_reports.h"
#include "stations/screens/station_files.h"
#include "stations/screens/station_share.h"

namespace kx {

namespace {

Field_Spec Text(int dat, const char* caption, int frame) {
  return {.dat = dat, .caption = caption, .frame = frame, .number = false};
}

Field_Spec Result(int dat, const char* caption, int frame, int lbl = -1) {
  return {.dat = dat, .caption = caption, .lbl = lbl, .frame = frame};
}

Field_Spec Wide(int dat, const char* caption, int frame) {
  return {.dat = dat, .caption = caption, .frame = frame, .whole_text = true};
}

// A row under its frame's lists (the lists of a page come first, as the page reads).
Field_Spec Under_Lists(Field_Spec f) {
  f.after_options = true;
  return f;
}

List_Spec Equations(int index, int frame) {
  return {.index = index, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .frame = frame,
          .tooltip = "Select An Equation From The List", .kept_by_clear = true, .data_list = true};
}

List_Spec Regulators(int index, int frame, int pick, int data) {
  return {.index = index, .caption = "Size/Type:", .keyword = "REG", .default_entry = -1, .frame = frame,
          .tooltip = "Select A Device Code From The List Or Click ? To Display Device Selection Screen",
          .data_list = true,
          .buttons = {Station_Device_Picker(pick, index), Station_Device_Data(data, index, "Click To Display Regulator Data")}};
}

// The members of the group's block this station takes, by the publisher kinds that have them;
// a regulator station's or a regulator screen's regulator fills both regulators.
std::vector<Station_Share_Role> Monitor_Share_Roles() {
  std::vector<Station_Share_Role> roles;
  for (const char* f : {"Supply_Components", "Supply_Efficiency", "Supply_Flow_Equation"})
    roles.push_back({.field = f, .kinds = "123"});
  roles.push_back({.field = "Efficiency_Units", .kinds = "123", .with = "Supply_Efficiency"});
  for (const char* f : {"Intermediate_Components", "Intermediate_Efficiency", "Intermediate_Flow_Equation",
                        "Supply_MAOP", "Intermediate_MAOP", "Outlet_MAOP"})
    roles.push_back({.field = f, .kinds = "12"});
  // A unit travels only with the value that names it.
  roles.push_back({.field = "Pressure_Units", .with = "Inlet_Pressure"});
  roles.push_back({.field = "Elevation_Units", .with = "Elevation"});
  roles.push_back({.field = "Patm_Method", .with = "Elevation"});
  roles.push_back({.field = "Temperature_Units", .with = "Temperature"});
  roles.push_back({.field = "Flow_Rate_Units", .with = "Flow_Rate"});
  roles.push_back({.field = "Regulator_Code", .fans_out = true, .also = {Role::DAT_LST, 8}, .also_kinds = "24"});
  roles.push_back({.field = "Regulator_Set_Pressure", .fans_out = true, .also = {Role::DAT, 9}, .also_kinds = "24"});
  roles.push_back({.field = "Set_Pressure_Units", .with = "Regulator_Set_Pressure", .fans_out = true,
                   .also = {Role::UNIT_LST, 9}, .also_kinds = "24"});
  return roles;
}

}  // namespace

Screen_Spec Monitor_Spec() {
  Screen_Spec s = Catalogue_Spec("CalcMonitor");  // 30, "Regulator & Monitor System...", "mon"
  s.dialog_title = "Monitor Valve";
  s.tabs = {"&General", "S&upply", "&Up Reg", "&Intermediate", "&Down Reg", "&Down Piping", "Ou&tlet", "Co&mpliance",
            "De&sign"};
  s.tab_navigation.first_command = 999;
  s.frames = {{10, "", 0}, {0, "", 0}, {1, "", 1}, {20, "Regulator Data...", 2}, {2, "Flow Conditions...", 2},
              {3, "", 3},  {40, "Regulator Data...", 4}, {4, "Flow Conditions...", 4}, {5, "", 5}, {6, "", 6},
              {7, "", 7},  {8, "", 8}};
  s.headings = {{20, "Flow Conditions...", 1, 2},  {1, "Calculated Values...", 1, 100},
                {65, "Calculated Values...", 2, 105}, {11, "Calculated Values...", 3, 108},
                {64, "Calculated Values...", 4, 115}, {40, "Calculated Values...", 5, 136},
                {45, "Flow Conditions...", 6, 11},   {67, "Calculated Values...", 6, 118},
                {57, "Capacity...", 7, 125},         {49, "Pressure...", 7, 21}};
  const Atm_Row_Spec atm{.caption = "Atm Pressure:", .pressure_list = 2};
  s.fields = {
      // General.
      Text(13, "Station Identification:", 0), Text(14, "Station Description:", 0),
      Text(15, "District Identification:", 0), Text(16, "Legal Description:", 0), Text(17, "Location:", 0),
      Text(18, "Review Date:", 0), Text(20, "Reviewed By:", 0), Text(1, "Previous Review:", 0),
      {.dat = 19, .caption = "Next Review:", .frame = 0, .number = false,
       .buttons = {{23, "Calculate Next Review Date", "Click To Calcuate The Next Code Required Check Date",
                    [](Calc_Screen& c) { static_cast<Station_Screen&>(c).Next_Review(); }}}},
      // Supply.
      {.dat = 0, .caption = "Efficiency:", .unit_list = "EUS", .unit_entry = 0, .frame = 1},
      Under_Lists({.dat = 2, .caption = "Inlet Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 1}),
      Under_Lists({.dat = 3, .caption = "Elevation:", .lbl = 3, .unit_list = "LUS", .unit_entry = 3, .frame = 1,
                   .atm = atm}),
      Under_Lists({.dat = 4, .caption = "Temperature:", .unit_list = "TUS", .unit_entry = 3, .frame = 1}),
      Under_Lists(Result(100, "Outlet Pressure:", 1)), Under_Lists(Result(123, "Flowing Temperature:", 1)), Under_Lists(Result(101, "Flow Rate:", 1)),
      // The velocity unit starts at its first entry, as a file read shows an empty one.
      Under_Lists({.dat = 139, .caption = "Maximum Velocity:", .unit_list = "VELUS", .unit_entry = 0, .frame = 1}),
      // Upstream regulator.
      Under_Lists(Result(102, "Rated Valve Factor:", 20)), Under_Lists(Result(103, "Required Valve Factor:", 20)), Under_Lists(Result(104, "Factor Ratio:", 20)),
      Under_Lists({.dat = 7, .caption = "Set Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 2}),
      Under_Lists({.dat = 10, .caption = "Monitor Pressure:", .lbl = 10, .unit_list = "PUS", .unit_entry = 23,
                   .frame = 2}),
      Under_Lists(Result(105, "Inlet Pressure:", 2)), Under_Lists(Result(106, "Outlet Pressure:", 2)), Under_Lists(Result(143, "Outlet Temperature:", 2)),
      Under_Lists(Result(107, "Flow Rate:", 2)), Under_Lists(Result(124, "Outlet Velocity:", 2)), Under_Lists(Wide(121, "Flow Mode:", 2)),
      Under_Lists(Result(144, "Sound Level:", 2, 144)),
      // Intermediate.
      {.dat = 24, .caption = "Efficiency:", .units_of = 0, .frame = 3},
      Under_Lists(Result(108, "Inlet Pressure:", 3)), Under_Lists(Result(109, "Outlet Pressure:", 3)), Under_Lists(Result(145, "Flowing Temperature:", 3)),
      Under_Lists(Result(110, "Flow Rate:", 3)), Under_Lists(Result(140, "Maximum Velocity:", 3)),
      // Downstream regulator.
      Under_Lists(Result(111, "Rated Valve Factor:", 40)), Under_Lists(Result(112, "Required Valve Factor:", 40)), Under_Lists(Result(113, "Factor Ratio:", 40)),
      {.dat = 9, .caption = "Set Pressure:", .unit_list = "PUS", .unit_entry = 23, .frame = 4},
      Wide(114, "Operating Configuration...", 4),
      Result(115, "Inlet Pressure:", 4), Result(116, "Outlet Pressure:", 4), Result(147, "Outlet Temperature:", 4),
      Result(117, "Flow Rate:", 4), Result(146, "Outlet Velocity:", 4), Wide(122, "Flow Mode:", 4),
      Result(148, "Sound Level:", 4, 148),
      // Downstream piping.
      {.dat = 26, .caption = "Efficiency:", .units_of = 0, .frame = 5},
      Under_Lists(Result(136, "Inlet Pressure:", 5)), Under_Lists(Result(137, "Outlet Pressure:", 5)), Under_Lists(Result(149, "Flowing Temperature:", 5)),
      Under_Lists(Result(138, "Flow Rate:", 5)), Under_Lists(Result(141, "Maximum Velocity:", 5)), Under_Lists(Result(150, "Sound Level:", 5, 150)),
      // Outlet.
      {.dat = 11, .caption = "Required Flow:", .unit_list = "QUS", .unit_entry = 1, .frame = 6,
       .refusal = "Unacceptable Downstream Flow Value..."},
      Result(118, "Inlet Pressure:", 6), Result(119, "Outlet Pressure:", 6), Result(151, "Flowing Temperature:", 6),
      Result(120, "Flow Rate:", 6), Result(142, "Maximum Velocity:", 6),
      // Compliance: the capacities, then per section its MAOP, the allowable and calculated
      // pressures and the share of the MAOP (laid out as a table below).
      {.dat = 125, .caption = "Maximum Station:", .lbl = 125, .frame = 7, .whole_text = true},
      {.dat = 126, .caption = "Required:", .lbl = 118, .frame = 7, .whole_text = true},
      {.dat = 21, .caption = "Upstream (Supply) MAOP:", .units_of = 2, .frame = 7},
      Result(127, "Upstream Maximum Allowable Value:", 7), Result(128, "Upstream Maximum Calculated Value:", 7),
      Result(129, "Upstream % of MAOP:", 7),
      {.dat = 22, .caption = "Intermediate MAOP:", .units_of = 7, .frame = 7},
      Result(130, "Intermediate Maximum Allowable Value:", 7), Result(131, "Intermediate Maximum Calculated Value:", 7),
      Result(132, "Intermediate % of MAOP:", 7),
      {.dat = 23, .caption = "Downstream MAOP:", .units_of = 9, .frame = 7},
      Result(133, "Downstream Maximum Allowable Value:", 7), Result(134, "Downstream Maximum Calculated Value:", 7),
      Result(135, "Downstream % of MAOP:", 7),
      {.dat = 29, .caption = "Outlet MAOP:", .units_of = 9, .frame = 7},
      Result(152, "Outlet Maximum Allowable Value:", 7), Result(153, "Outlet Maximum Calculated Value:", 7),
      Result(154, "Outlet % of MAOP:", 7),
  };
  s.field_tables = {{.frame = 7,
                     .columns = {"MAOP", "Maximum Allowable Value", "Maximum Calculated Value", "% of MAOP"},
                     .rows = {{"Upstream (Supply):", {21, 127, 128, 129}},
                              {"Intermediate:", {22, 130, 131, 132}},
                              {"Downstream:", {23, 133, 134, 135}},
                              {"Outlet:", {29, 152, 153, 154}}}}};
  s.lists = {
      {.index = 6,
       .caption = "Configuration:",
       .lbl = 14,
       .entries = {{"Upstream Passive Monitor - Downstream Control", 0},
                   {"Downstream Passive Monitor - Upstream Control", 1},
                   {"Upstream Working Monitor - Downstream Control", 2}},
       .default_entry = -1,
       .frame = 10,
       .tooltip = "Select An Option From The List",
       .data_list = true},
      {.index = 0,
       .caption = "Calculation Style:",
       .lbl = 178,
       .entries = {{"Normal - Controlling Regulator Operating Normally, Monitor Regulator Working/Monitoring", 0},
                   {"Failed - Controlling Regulator Failed Wide Open, Monitor Regulator Controlling", 1},
                   {"Maximum Station Capacity - No Velocity Limit", 2},
                   {"Maximum Station Capacity - Velocity Limited", 3}},
       .default_entry = -1,
       .frame = 10,
       .tooltip = "Select A Mode From The List",
       .kept_by_clear = true},
      Equations(1, 1),
      Regulators(5, 20, 19, 28),
      {.index = 1,
       .caption = "Minimum Differential Location:",
       .lbl = 76,
       .entries = {{"Intermediate", 0}, {"Downstream", 1}},
       .default_entry = -1,
       .frame = 2,
       .tooltip = "Dimensional Units - Select One From The List",
       .kept_by_clear = true},
      Equations(25, 3),
      Regulators(8, 40, 20, 29),
      Equations(12, 5),
  };
  s.checks = {{0, "Include When Performing Station Matching", false, 0,
               "Check To Include This Station In The Station MatchMaker Routine", true}};
  s.component_lists = {{.index = 0, .frame = 1, .add = 1, .remove = 7, .insert = 8, .clear = 9},
                       {.index = 1, .frame = 3, .add = 10, .remove = 11, .insert = 12, .clear = 13},
                       {.index = 2, .frame = 6, .add = 14, .remove = 15, .insert = 16, .clear = 17},
                       {.index = 3, .frame = 5, .add = 27, .remove = 26, .insert = 25, .clear = 24}};
  for (Component_List_Spec& c : s.component_lists)
    c.tooltip = "Double Click To Edit A Component Or Use Command Buttons To Edit The List";
  // Two rows of five under the pages.
  s.commands = {{0, Command::Calculate}, {5, Command::Base_Conditions}, {21, Command::Clear}, {30, Command::Help},
                {18, Command::Notes},    {22, Command::Cancel}, {6, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}};
  s.report.kind = "Regulator & Monitor System Calculation";
  s.report.styles = Standard_Report_Styles();
  Declare_Monitor_Files(s);
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  s.share = Station_Share_Links("CalcMonitor", Monitor_Share_Roles());
  const std::string pipe = "P: 2 STL STD  L: 50 Feet";
  s.sample = {"A District Monitor Station At 40 Psig",
              {{{Role::DAT_LST, 6}, "Upstream Passive Monitor - Downstream Control"},
               {{Role::LST, 0}, "Normal - Controlling Regulator Operating Normally, Monitor Regulator Working/Monitoring"},
               {{Role::LST, 1}, "Intermediate"},
               {{Role::UNIT_LST, 0}, "Decimal"}, {{Role::UNIT_LST, 2}, "Psi"},   {{Role::UNIT_LST, 3}, "Feet"},
               {{Role::UNIT_LST, 4}, "Fahrenheit"}, {{Role::UNIT_LST, 7}, "Psi"}, {{Role::UNIT_LST, 9}, "Psi"},
               {{Role::UNIT_LST, 10}, "Psi"},   {{Role::UNIT_LST, 11}, "Cfh"},   {{Role::UNIT_LST, 139}, "Feet/sec"},
               {{Role::DAT_LST, 5}, "EXAMPLE REG 2IN"}, {{Role::DAT_LST, 8}, "EXAMPLE REG 2IN"},
               {{Role::DAT_LST, 1}, "IGT-Improved"}, {{Role::DAT_LST, 25}, "IGT-Improved"},
               {{Role::DAT_LST, 12}, "IGT-Improved"},
               {{Role::DAT, 13}, "MON-1"}, {{Role::DAT, 14}, "District monitor station"},
               {{Role::DAT, 0}, "1"},   {{Role::DAT, 2}, "100"}, {{Role::DAT, 3}, "0"},  {{Role::DAT, 4}, "60"},
               {{Role::DAT, 7}, "45"},  {{Role::DAT, 9}, "40"},  {{Role::DAT, 10}, "45"}, {{Role::DAT, 11}, "1000"},
               {{Role::DAT, 21}, "150"}, {{Role::DAT, 22}, "150"}, {{Role::DAT, 23}, "60"}, {{Role::DAT, 24}, "1"},
               {{Role::DAT, 26}, "1"},  {{Role::DAT, 29}, "60"},
               {{Role::COMP, 0}, pipe}, {{Role::COMP, 1}, pipe}, {{Role::COMP, 2}, pipe}, {{Role::COMP, 3}, pipe}}};
  s.help = {"A pressure-regulating station of two regulators in series, one controlling the outlet pressure while the "
            "other stands by as a monitor that takes over when the controlling regulator fails wide open: supply, "
            "intermediate, downstream and outlet piping, with the station's capacity and pressures compared with its "
            "MAOPs and its design limits.",
            {"Flow Equations - the pipe-flow equation chosen for each piping section; the regulators' own capacity "
             "equations as their table rows name them."}};
  return s;
}

Station_Parts Monitor_Parts() {
  Station_Parts p;
  p.schematic = &Monitor_Schematic();
  p.devices = {{.kind = Station_Device::Kind::Regulator, .list = 5, .factor = 102, .by_style = false, .pick_clears = false},
               {.kind = Station_Device::Kind::Regulator, .list = 8, .factor = 111, .by_style = false, .pick_clears = false}};
  p.stacks = {};
  p.clear_selects_style = false;
  p.look_list = 6;
  p.review = 18;
  p.previous_review = 1;
  p.next_review = 19;
  p.next_review_command = 23;
  p.design = {.grids = 2, .rows = &Monitor_Design_Grid(), .drawing_after = 1, .limits_cleared = {1, 2},
              .requirements_cleared = {2, 4}};
  p.decimals_groups = {{11, 126},  {21, 127, 128}, {22, 130, 131}, {23, 133, 134}, {29, 152, 153},
                       {100, 105}, {101, 107, 110, 117, 120, 125}, {102, 103}, {106, 108}, {118, 137},
                       {129, 132, 135}};
  p.decimals_follow = {{109, {115}}, {116, {136}}};
  p.no_decimals = {13, 14, 15, 16, 17, 18, 19, 20, 114, 121, 122};
  p.kept_results = {114};
  // A red velocity or a red pressure marks its page: a pressure short of a regulator's
  // differential or set point, at or below 0, or a section's pressure above its MAOP.
  p.deciding_results = {{1, {139, 100}}, {2, {124, 106}}, {3, {140, 109}}, {4, {146, 116}},
                        {5, {141, 137}}, {6, {142, 119}}, {7, {125, 126, 127, 130, 133, 152}}};
  p.limit_rows = {{11, 1}, {2, 2}, {9, 3}};

  // The configuration and the calculation style: which regulator pictures show, the pipes'
  // colours (supply, intermediate, downstream, outlet), the parts' captions, the monitor
  // pressure of a working monitor with its sensing line.
  const Control_Ref monitor[] = {{Role::DAT, 10}, {Role::LBL, 10}, {Role::UNIT_LST, 10}};
  auto configuration = [&](int code, bool working, const char* text, const char* upstream, const char* downstream) {
    Station_Look l{.codes = {code},
                   .texts = {{{Role::DAT, 114}, text}, {{Role::LBL, 1001}, upstream}, {{Role::LBL, 1003}, downstream}}};
    for (const Control_Ref& c : monitor) (working ? l.shown : l.hidden).push_back(c);
    (working ? l.lines_shown : l.lines_hidden) = {100, 101};
    return l;
  };
  auto pictures = [](int code, std::vector<int> styles, std::vector<int> shown, std::uint32_t intermediate,
                     std::uint32_t downstream, std::uint32_t outlet) {
    return Station_Look{.styles = std::move(styles), .codes = {code}, .sets_pictures = true, .pictures = std::move(shown),
                        .colours = {{200, intermediate}, {201, downstream}, {202, outlet}}};
  };
  constexpr std::uint32_t red = Schematic_Red, green = Schematic_Green, blue = Schematic_Blue, yellow = Schematic_Yellow;
  const std::vector<int> failed = {1}, others = {-1, 0, 2, 3};
  p.looks = {
      // The sound levels are never filled.
      {.hidden = {{Role::DAT, 144}, {Role::LBL, 144}, {Role::DAT, 148}, {Role::LBL, 148}, {Role::DAT, 150},
                  {Role::LBL, 150}}},
      {.styles = failed, .disabled = {{Role::LBL, 125}}},
      {.styles = others, .enabled = {{Role::LBL, 125}}},
      // Every regulator picture hidden until a configuration shows its own.
      {.sets_pictures = true, .colours = {{203, red}}},
      configuration(0, false, "Downstream Controlling Regulator With Upstream Monitor Regulator", "Monitor Regulator...",
                    "Control Regulator..."),
      configuration(1, false, "Downstream Monitor Regulator With Upstream Controlling Regulator", "Control Regulator...",
                    "Monitor Regulator..."),
      configuration(2, true, "Upstream Working Monitor Regulator With Downstream Controlling Regulator",
                    "Working Monitor Regulator...", "Control Regulator..."),
      pictures(0, failed, {102, 203}, green, green, yellow),
      pictures(1, failed, {103, 202}, red, green, yellow),
      pictures(2, failed, {102, 203}, green, green, yellow),
      pictures(0, others, {101, 200}, red, green, blue),
      pictures(1, others, {100, 201}, green, green, blue),
      pictures(2, others, {104, 200}, blue, green, blue),
  };
  p.refusals = {{0, "Unacceptable Supply Efficiency Value..."},
                {2, "Unacceptable Inlet Pressure Value..."},
                {4, "Unacceptable Average Temperature Value..."},
                {7, "Unacceptable Upstream Set Pressure Value..."},
                {24, "Unacceptable Intermediate Efficiency Value..."},
                {9, "Unacceptable Downstream Set Pressure Value..."},
                {26, "Unacceptable Downstream Efficiency Value..."},
                {11, "Unacceptable Downstream Flow Value..."},
                {21, "Unacceptable Upstream MAOP Value..."},
                {22, "Unacceptable Intermediate MAOP Value..."},
                {23, "Unacceptable Downstream MAOP Value..."},
                {29, "Unacceptable Outlet MAOP Value..."}};
  return p;
}

CalcMonitor::CalcMonitor() : Station_Screen(Monitor_Spec(), Monitor_Parts()) {}

CalcMonitor::CalcMonitor(Screen_Spec spec, Station_Parts parts) : Station_Screen(std::move(spec), std::move(parts)) {}

void CalcMonitor::Build_Own() {
  Station_Screen::Build_Own();
  // The capacity basis: a value the file carries that no one types (0 on a new screen).
  auto* basis = new QLineEdit(QStringLiteral("0"), this);
  Tag_Control(basis, Role::DAT, Monitor_Capacity_Basis);
  basis->hide();
  for (int dat : {13, 14, 15, 16, 17, 20})
    if (QLineEdit* e = DAT(dat)) e->setToolTip(QStringLiteral("Enter Information"));
  for (int dat : {1, 18, 19})
    if (QLineEdit* e = DAT(dat)) e->setToolTip(QStringLiteral("Enter A Date - MM/DD/YYYY"));
}

void CalcMonitor::Clear_All() {
  Station_Screen::Clear_All();
  if (QLineEdit* description = DAT(114)) description->clear();
}

void CalcMonitor::Print_Calc() { Print_Monitor_Report(Monitor_Print_Data_Of(*this), Report_Style()); }

Station_Run CalcMonitor::Calculate_Station(const Calc_Snapshot& in) {
  Messenger_Dialogue dialogue;
  return Run_Monitor(in, Screen_Gas_Record, dialogue);
}

QWidget* Create_CalcMonitor() { return Create_Screen<CalcMonitor>(); }

}  // namespace kx
