// The Regulator & Monitor System screen: the supply piping, the upstream regulator, the
// intermediate piping, the downstream regulator, the downstream and outlet piping, with one
// regulator controlling and the other a monitor, declared on the station frame.
#include "stations/screens/calc_monitor.h"

#include <QLineEdit>

#include "app/catalogue.h"
#include "app/frame/controls.h"
#include "app/frame/report_styles.h"
#include "app/frame/share_map.h"
#include "stations/engine/monitor_calc.h"
#include "stations/engine/monitor_file.h"
#include "stations/engine/monitor_station.h"
#include "report/qt/set_output.h"
#include "stations/screens/monitor_reports.h"
#include "stations/screens/station_files.h"
#include "stations/screens/station_general.h"
#include "stations/screens/station_share.h"
#include "stations/screens/station_print_data.h"

namespace kx {

namespace {

// A calculated value: it names no unit list, and its label number stays -1 unless the caller must
// reach the label later, as the sound levels do to be hidden.
Field_Spec Result(int dat, const char* caption, int frame, int lbl = -1) {
  return {.dat = dat, .caption = caption, .lbl = lbl, .frame = frame};
}

// For results that are words, such as the flow mode and the configuration; whole_text marks them
// so.
Field_Spec Wide(int dat, const char* caption, int frame) {
  return {.dat = dat, .caption = caption, .frame = frame, .whole_text = true};
}

// A row under its frame's lists (the lists of a page come first, as the page reads).
Field_Spec Under_Lists(Field_Spec f) {
  // The specification is taken by value, so the mark goes on a copy and a field written in place
  // can be wrapped directly.
  f.after_options = true;
  return f;
}

// The entries are not listed here; the list is marked as a data list with the keyword EQ. No
// equation is chosen at first, and a choice once made is kept when the screen is cleared.
List_Spec Equations(int index, int frame) {
  return {.index = index, .caption = "Flow Equation:", .keyword = "EQ", .default_entry = -1, .frame = frame,
          .tooltip = "Select An Equation From The List", .kept_by_clear = true, .data_list = true};
}

// The pick and data numbers are the commands of the two buttons beside the list. Both buttons are
// given the list's own index, so each regulator's picker and data view belong to its own list.
// Unlike the equations, the regulator is not marked as kept by a clear.
List_Spec Regulators(int index, int frame, int pick, int data) {
  return {.index = index,
          .caption = "Size/Type:",
          .keyword = "REG",
          .default_entry = -1,
          .frame = frame,
          .tooltip = "Select A Device Code From The List Or Click ? To Display Device Selection Screen",
          .data_list = true,
          .buttons = {Station_Device_Picker(pick, index),
                      Station_Device_Data(data, index, "Click To Display Regulator Data")}};
}

// The members of the group's block this station takes, by the publisher kinds that have them;
// a regulator station's or a regulator screen's regulator fills both regulators.
std::vector<Station_Share_Role> Monitor_Share_Roles() {
  using namespace monitor;
  // The digits in kinds are publisher kinds, one character each, and this station publishes itself
  // as "1". So "123" admits another monitor station as well as kinds 2 and 3.
  std::vector<Station_Share_Role> roles;
  for (const char* f : {"Supply_Components", "Supply_Efficiency", "Supply_Flow_Equation"})
    roles.push_back({.field = f, .kinds = "123"});
  // The efficiency's unit is tied to its value and carries the same kinds, so the two are admitted
  // from the same publishers.
  roles.push_back({.field = "Efficiency_Units", .kinds = "123", .with = "Supply_Efficiency"});
  // Kind 3 is left out here: the intermediate piping and the three MAOPs are taken from kinds 1
  // and 2 alone.
  for (const char* f : {"Intermediate_Components", "Intermediate_Efficiency", "Intermediate_Flow_Equation",
                        "Supply_MAOP", "Intermediate_MAOP", "Outlet_MAOP"})
    roles.push_back({.field = f, .kinds = "12"});
  // A unit travels only with the value that names it.
  roles.push_back({.field = "Pressure_Units", .with = "Inlet_Pressure"});
  roles.push_back({.field = "Elevation_Units", .with = "Elevation"});
  // The atmospheric pressure method is tied to the elevation as a unit would be, because the
  // elevation means little without the method that turns it into a pressure.
  roles.push_back({.field = "Patm_Method", .with = "Elevation"});
  roles.push_back({.field = "Temperature_Units", .with = "Temperature"});
  roles.push_back({.field = "Flow_Rate_Units", .with = "Flow_Rate"});
  // A code from kind 2 or 4 goes to the upstream regulator, through the link in Monitor_Links, and
  // also to the downstream one. A monitor station, kind 1, is not among these, so its code does
  // not spread to the second regulator.
  roles.push_back(
      {.field = "Regulator_Code", .fans_out = true, .also = {Role::DAT_LST, Downstream_Regulator}, .also_kinds = "24"});
  roles.push_back({.field = "Regulator_Set_Pressure",
                   .fans_out = true,
                   .also = {Role::DAT, Downstream_Set_Pressure},
                   .also_kinds = "24"});
  // The unit has to spread to the same two places, by the same kinds, as the set pressure above;
  // otherwise the downstream value could be read in the wrong unit.
  roles.push_back({.field = "Set_Pressure_Units",
                   .with = "Regulator_Set_Pressure",
                   .fans_out = true,
                   .also = {Role::UNIT_LST, Downstream_Set_Pressure},
                   .also_kinds = "24"});
  return roles;
}

// What the station publishes for its group, in writing order.
std::vector<Share_Link> Monitor_Links() {
  using namespace monitor;
  // A unit list has the number of the field it belongs to, so Inlet_Pressure stands both for the
  // value and for its units, and Required_Flow likewise. Of the two regulators only the upstream
  // one is named, and the downstream piping with its MAOP is not named at all.
  return Station_Links("CalcMonitor", {.source_kind = "1",
                                       .supply_efficiency = Supply_Efficiency,
                                       .supply_equation = Supply_Equation,
                                       .inlet_pressure = Inlet_Pressure,
                                       .pressure_units = Inlet_Pressure,
                                       .elevation = Elevation,
                                       .temperature = Temperature,
                                       .velocity_units = Supply_Velocity,
                                       .supply_list = Supply_List,
                                       .regulator = Upstream_Regulator,
                                       .set_pressure = Upstream_Set_Pressure,
                                       .intermediate_list = Intermediate_List,
                                       .intermediate_efficiency = Intermediate_Efficiency,
                                       .intermediate_equation = Intermediate_Equation,
                                       .outlet_list = Outlet_List,
                                       .flow = Required_Flow,
                                       .flow_units = Required_Flow,
                                       .supply_maop = Supply_Compliance.maop,
                                       .intermediate_maop = Intermediate_Compliance.maop,
                                       .outlet_maop = Outlet_Compliance.maop});
}

// The fields of each page, the compliance page's MAOP rows as one table.
void Declare_Monitor_Fields(Screen_Spec& s) {
  using namespace monitor;
  // The atmospheric pressure row hangs on the elevation field but names the inlet pressure's list,
  // which ties it to the pressure unit chosen there.
  const Atm_Row_Spec atm{.caption = "Atm Pressure:", .pressure_list = Inlet_Pressure};
  // This assignment starts the field list, and the station's own fields are appended after it.
  // Anything put into s.fields earlier would be lost.
  s.fields = Station_General_Fields({.station_id = Station_Id, .station_description = Station_Description,
                                     .district_id = District_Id, .legal_description = Legal_Description,
                                     .location = Location, .review_date = Review_Date, .reviewed_by = Reviewed_By,
                                     .previous_review = Previous_Review, .next_review = Next_Review,
                                     .next_review_command = Next_Review_Command, .frame = General_Frame});
  // Fields are appended page by page. Where units_of is given, the field has no unit list of its
  // own: the intermediate and downstream efficiencies follow the supply's. On the downstream
  // regulator page the rows are not wrapped in Under_Lists, apart from the regulator data frame.
  // When a row that opens a group is moved, its entry in the headings of Monitor_Spec has to
  // follow.
  s.fields.insert(s.fields.end(), {
      // Supply.
      {.dat = Supply_Efficiency, .caption = "Efficiency:", .unit_list = "EUS", .unit = "Decimal", .frame = Supply_Frame},
      Under_Lists({.dat = Inlet_Pressure,
                   .caption = "Inlet Pressure:",
                   .unit_list = "PUS",
                   .unit = "Psi",
                   .frame = Supply_Frame}),
      Under_Lists({.dat = Elevation,
                   .caption = "Elevation:",
                   .lbl = Elevation,
                   .unit_list = "LUS",
                   .unit = "Feet",
                   .frame = Supply_Frame,
                   .atm = atm}),
      Under_Lists(
          {.dat = Temperature, .caption = "Temperature:", .unit_list = "TUS", .unit = "Fahrenheit", .frame = Supply_Frame}),
      Under_Lists(Result(Supply_Outlet, "Outlet Pressure:", Supply_Frame)),
      Under_Lists(Result(Supply_Temperature, "Flowing Temperature:", Supply_Frame)),
      Under_Lists(Result(Supply_Flow, "Flow Rate:", Supply_Frame)),
      // The velocity unit starts at its first entry, as a file read shows an empty one.
      Under_Lists({.dat = Supply_Velocity,
                   .caption = "Maximum Velocity:",
                   .unit_list = "VELUS",
                   .unit = "Feet/sec",
                   .frame = Supply_Frame}),
      // Upstream regulator.
      Under_Lists(Result(Up_Rated_Factor, "Rated Valve Factor:", Upstream_Data_Frame)),
      Under_Lists(Result(Up_Required_Factor, "Required Valve Factor:", Upstream_Data_Frame)),
      Under_Lists(Result(Up_Factor_Ratio, "Factor Ratio:", Upstream_Data_Frame)),
      Under_Lists({.dat = Upstream_Set_Pressure,
                   .caption = "Set Pressure:",
                   .unit_list = "PUS",
                   .unit = "Psi",
                   .frame = Upstream_Frame}),
      Under_Lists({.dat = Monitor_Pressure,
                   .caption = "Monitor Pressure:",
                   .lbl = Monitor_Pressure,
                   .unit_list = "PUS",
                   .unit = "Psi",
                   .frame = Upstream_Frame}),
      Under_Lists(Result(Up_Inlet, "Inlet Pressure:", Upstream_Frame)),
      Under_Lists(Result(Up_Outlet, "Outlet Pressure:", Upstream_Frame)),
      Under_Lists(Result(Up_Temperature, "Outlet Temperature:", Upstream_Frame)),
      Under_Lists(Result(Up_Flow, "Flow Rate:", Upstream_Frame)),
      Under_Lists(Result(Up_Velocity, "Outlet Velocity:", Upstream_Frame)),
      Under_Lists(Wide(Up_Flow_Mode, "Flow Mode:", Upstream_Frame)),
      Under_Lists(Result(Up_Sound_Level, "Sound Level:", Upstream_Frame, Up_Sound_Level)),
      // Intermediate.
      {.dat = Intermediate_Efficiency,
       .caption = "Efficiency:",
       .units_of = Supply_Efficiency,
       .frame = Intermediate_Frame},
      Under_Lists(Result(Inter_Inlet, "Inlet Pressure:", Intermediate_Frame)),
      Under_Lists(Result(Inter_Outlet, "Outlet Pressure:", Intermediate_Frame)),
      Under_Lists(Result(Inter_Temperature, "Flowing Temperature:", Intermediate_Frame)),
      Under_Lists(Result(Inter_Flow, "Flow Rate:", Intermediate_Frame)),
      Under_Lists(Result(Inter_Velocity, "Maximum Velocity:", Intermediate_Frame)),
      // Downstream regulator.
      Under_Lists(Result(Dn_Rated_Factor, "Rated Valve Factor:", Downstream_Data_Frame)),
      Under_Lists(Result(Dn_Required_Factor, "Required Valve Factor:", Downstream_Data_Frame)),
      Under_Lists(Result(Dn_Factor_Ratio, "Factor Ratio:", Downstream_Data_Frame)),
      {.dat = Downstream_Set_Pressure,
       .caption = "Set Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Downstream_Frame},
      Wide(Configuration_Text, "Operating Configuration...", Downstream_Frame),
      Result(Dn_Inlet, "Inlet Pressure:", Downstream_Frame),
      Result(Dn_Outlet, "Outlet Pressure:", Downstream_Frame),
      Result(Dn_Temperature, "Outlet Temperature:", Downstream_Frame),
      Result(Dn_Flow, "Flow Rate:", Downstream_Frame),
      Result(Dn_Velocity, "Outlet Velocity:", Downstream_Frame),
      Wide(Dn_Flow_Mode, "Flow Mode:", Downstream_Frame),
      Result(Dn_Sound_Level, "Sound Level:", Downstream_Frame, Dn_Sound_Level),
      // Downstream piping.
      {.dat = Downstream_Efficiency,
       .caption = "Efficiency:",
       .units_of = Supply_Efficiency,
       .frame = Down_Piping_Frame},
      Under_Lists(Result(Down_Inlet, "Inlet Pressure:", Down_Piping_Frame)),
      Under_Lists(Result(Down_Outlet, "Outlet Pressure:", Down_Piping_Frame)),
      Under_Lists(Result(Down_Temperature, "Flowing Temperature:", Down_Piping_Frame)),
      Under_Lists(Result(Down_Flow, "Flow Rate:", Down_Piping_Frame)),
      Under_Lists(Result(Down_Velocity, "Maximum Velocity:", Down_Piping_Frame)),
      Under_Lists(Result(Down_Sound_Level, "Sound Level:", Down_Piping_Frame, Down_Sound_Level)),
      // Outlet.
      {.dat = Required_Flow,
       .caption = "Required Flow:",
       .unit_list = "QUS",
       .unit = "Cfh",
       .frame = Outlet_Frame,
       .refusal = "Unacceptable Downstream Flow Value..."},
      Result(Outlet_Inlet, "Inlet Pressure:", Outlet_Frame),
      Result(Outlet_Outlet, "Outlet Pressure:", Outlet_Frame),
      Result(Outlet_Temperature, "Flowing Temperature:", Outlet_Frame),
      Result(Outlet_Flow, "Flow Rate:", Outlet_Frame),
      Result(Outlet_Velocity, "Maximum Velocity:", Outlet_Frame),
      // Compliance: the capacities, then per section its MAOP, the allowable and calculated
      // pressures and the share of the MAOP (laid out as a table below).
      {.dat = Station_Capacity,
       .caption = "Maximum Station:",
       .lbl = Station_Capacity,
       .frame = Compliance_Frame,
       .whole_text = true},
      {.dat = Required_Capacity,
       .caption = "Required:",
       .lbl = Required_Capacity_Label,
       .frame = Compliance_Frame,
       .whole_text = true},
  });
  // Each MAOP in the unit of the pressures of its section.
  struct Maop_Row {
    const char* caption;       // of the table's row
    const char* maop_caption;  // of its MAOP field
    const char* words;         // of its results' captions
    Compliance_Controls c;
    // The number of the pressure field whose unit list this MAOP uses.
    int units;
  };
  // The supply goes by the inlet pressure's unit, the intermediate piping by the upstream set
  // pressure's, and both the downstream and outlet piping by the downstream set pressure's.
  const Maop_Row maops[] = {
      {"Upstream (Supply):", "Upstream (Supply) MAOP:", "Upstream", Supply_Compliance, Inlet_Pressure},
      {"Intermediate:", "Intermediate MAOP:", "Intermediate", Intermediate_Compliance, Upstream_Set_Pressure},
      {"Downstream:", "Downstream MAOP:", "Downstream", Downstream_Compliance, Downstream_Set_Pressure},
      {"Outlet:", "Outlet MAOP:", "Outlet", Outlet_Compliance, Downstream_Set_Pressure},
  };
  // The four columns stand in the order of the four cells pushed for each row below; a change to
  // one needs the same change to the other.
  Field_Table_Spec table{.frame = Compliance_Frame,
                         .columns = {"MAOP", "Maximum Allowable Value", "Maximum Calculated Value", "% of MAOP"}};
  for (const auto& [caption, maop_caption, words, c, units] : maops) {
    // A std::string is needed for the joining below, since two plain character pointers cannot be
    // added.
    const std::string w = words;
    s.fields.push_back({.dat = c.maop, .caption = maop_caption, .units_of = units, .frame = Compliance_Frame});
    // The first row gives "Upstream Maximum Allowable Value:", a caption that is still clear where
    // the field is named outside the table. The joined text is a temporary that ends with this
    // statement, so the specification must hold its own copy of it.
    s.fields.push_back(Result(c.allowable, (w + " Maximum Allowable Value:").c_str(), Compliance_Frame));
    s.fields.push_back(Result(c.calculated, (w + " Maximum Calculated Value:").c_str(), Compliance_Frame));
    s.fields.push_back(Result(c.percent, (w + " % of MAOP:").c_str(), Compliance_Frame));
    // The cells refer to fields by number, so the fields pushed just above and the cells here must
    // name the same four controls.
    table.rows.push_back({caption, {c.maop, c.allowable, c.calculated, c.percent}});
  }
  // The table is copied into the screen, so this has to come after the loop; rows added to the
  // local table later would not be seen.
  s.field_tables = {table};
}

}  // namespace

// The catalogue's entry gives the starting specification, and the rest is laid over it. Controls
// are tied together by number and list entries by code, so this function and Monitor_Parts have to
// change together.
Screen_Spec Monitor_Spec() {
  using namespace monitor;
  Screen_Spec s = Catalogue_Spec("CalcMonitor");  // 30, "Regulator & Monitor System...", "mon"
  s.dialog_title = "Monitor Valve";
  // The nine tabs run in the same order as the pages named by the frames below. The ampersand
  // marks the letter underlined as the tab's key.
  s.tabs = {"&General", "S&upply", "&Up Reg", "&Intermediate", "&Down Reg", "&Down Piping", "Ou&tlet", "Co&mpliance",
            "De&sign"};
  s.tab_navigation.first_command = 999;
  // The general page and the two regulator pages have two frames each. On a regulator page this
  // keeps the device's factors apart from its flow conditions; on the general page it sets the
  // choice lists apart from the station's particulars.
  s.frames = {{Lists_Frame, "", General_Page},
              {General_Frame, "", General_Page},
              {Supply_Frame, "", Supply_Page},
              {Upstream_Data_Frame, "Regulator Data...", Upstream_Page},
              {Upstream_Frame, "Flow Conditions...", Upstream_Page},
              {Intermediate_Frame, "", Intermediate_Page},
              {Downstream_Data_Frame, "Regulator Data...", Downstream_Page},
              {Downstream_Frame, "Flow Conditions...", Downstream_Page},
              {Down_Piping_Frame, "", Down_Piping_Page},
              {Outlet_Frame, "", Outlet_Page},
              {Compliance_Frame, "", Compliance_Page},
              {Design_Frame, "", Design_Page}};
  // The last entry of each heading is the first field of the group it stands over: Supply_Outlet
  // opens the supply's calculated values, Up_Inlet those of the upstream regulator. A new field
  // put in front of such a group needs the heading moved to it.
  s.headings = {{Supply_Conditions_Heading, "Flow Conditions...", Supply_Frame, Inlet_Pressure},
                {Supply_Results_Heading, "Calculated Values...", Supply_Frame, Supply_Outlet},
                {Upstream_Results_Heading, "Calculated Values...", Upstream_Frame, Up_Inlet},
                {Intermediate_Results_Heading, "Calculated Values...", Intermediate_Frame, Inter_Inlet},
                {Downstream_Results_Heading, "Calculated Values...", Downstream_Frame, Dn_Inlet},
                {Down_Piping_Results_Heading, "Calculated Values...", Down_Piping_Frame, Down_Inlet},
                {Outlet_Conditions_Heading, "Flow Conditions...", Outlet_Frame, Required_Flow},
                {Outlet_Results_Heading, "Calculated Values...", Outlet_Frame, Outlet_Inlet},
                {Capacity_Heading, "Capacity...", Compliance_Frame, Station_Capacity},
                {Pressure_Heading, "Pressure...", Compliance_Frame, Supply_Compliance.maop}};
  Declare_Monitor_Fields(s);
  // The number beside each entry is the code that the looks in Monitor_Parts match: 0 to 2 for the
  // configuration, 0 to 3 for the style, where 1 is the failed case. Both lists start with nothing
  // chosen. The sample below picks entries by their full wording, so a changed text has to be
  // changed there too. A clear keeps the style but is not told to keep the configuration.
  s.lists = {
      {.index = Configuration_List,
       .caption = "Configuration:",
       .lbl = Configuration_Label,
       .entries = {{"Upstream Passive Monitor - Downstream Control", 0},
                   {"Downstream Passive Monitor - Upstream Control", 1},
                   {"Upstream Working Monitor - Downstream Control", 2}},
       .default_entry = -1,
       .frame = Lists_Frame,
       .tooltip = "Select An Option From The List",
       .data_list = true},
      {.index = Style_List,
       .caption = "Calculation Style:",
       .lbl = Style_Label,
       .entries = {{"Normal - Controlling Regulator Operating Normally, Monitor Regulator Working/Monitoring", 0},
                   {"Failed - Controlling Regulator Failed Wide Open, Monitor Regulator Controlling", 1},
                   {"Maximum Station Capacity - No Velocity Limit", 2},
                   {"Maximum Station Capacity - Velocity Limited", 3}},
       .default_entry = -1,
       .frame = Lists_Frame,
       .tooltip = "Select A Mode From The List",
       .kept_by_clear = true},
      Equations(Supply_Equation, Supply_Frame),
      Regulators(Upstream_Regulator, 20, Upstream_Picker, Upstream_Data),
      {.index = Min_Diff_Location,
       .caption = "Minimum Differential Location:",
       .lbl = Min_Diff_Label,
       .entries = {{"Intermediate", 0}, {"Downstream", 1}},
       .default_entry = -1,
       .frame = Upstream_Frame,
       .tooltip = "Dimensional Units - Select One From The List",
       .kept_by_clear = true},
      Equations(Intermediate_Equation, Intermediate_Frame),
      Regulators(Downstream_Regulator, 40, Downstream_Picker, Downstream_Data),
      Equations(Downstream_Equation, Down_Piping_Frame),
  };
  s.checks = {{Include_In_Matching, "Include When Performing Station Matching", false, General_Frame,
               "Check To Include This Station In The Station MatchMaker Routine", true}};
  s.component_lists = {Station_Piping(Supply_List, Supply_Frame, Supply_Commands),
                       Station_Piping(Intermediate_List, Intermediate_Frame, Intermediate_Commands),
                       Station_Piping(Outlet_List, Outlet_Frame, Outlet_Commands),
                       Station_Piping(Downstream_List, Down_Piping_Frame, Down_Piping_Commands)};
  // The tooltip is set on all the lists after they are built, so a further piping list added above
  // gets it as well.
  for (Component_List_Spec& c : s.component_lists)
    c.tooltip = "Double Click To Edit A Component Or Use Command Buttons To Edit The List";
  // Two rows of five under the pages.
  s.commands = {{0, Command::Calculate}, {5, Command::Base_Conditions}, {21, Command::Clear}, {30, Command::Help},
                {18, Command::Notes},    {22, Command::Cancel}, {6, Command::Open},  {2, Command::Save},
                {3, Command::Print},     {4, Command::Close}};
  s.report = Monitor_Report();
  Declare_Monitor_Files(s);
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // The links say which control stands for each shared member; the roles say from which publishers
  // a member is taken and which value it must come with. They meet by field name, so a name in one
  // has to be spelled as in the other.
  s.share = Station_Share_Links(Monitor_Links(), Monitor_Share_Roles());
  // One component text serves all four piping sections of the sample.
  const std::string pipe = "P: 2 STL STD  L: 50 Feet";
  // A consistent station for the first configuration: gas comes in at 100 Psi, the downstream
  // regulator holds 40, and the upstream monitor is set at 45, above the control pressure, so that
  // it does not act while the downstream one works. The MAOPs are 150 ahead of the downstream
  // regulator and 60 behind it, so these pressures lie within them. List values are given by their
  // text and must match an entry exactly.
  s.sample = {"A District Monitor Station At 40 Psig",
              {{{Role::DAT_LST, Configuration_List}, "Upstream Passive Monitor - Downstream Control"},
               {{Role::LST, Style_List},
                "Normal - Controlling Regulator Operating Normally, Monitor Regulator Working/Monitoring"},
               {{Role::LST, Min_Diff_Location}, "Intermediate"},
               {{Role::UNIT_LST, Supply_Efficiency}, "Decimal"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::UNIT_LST, Elevation}, "Feet"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Upstream_Set_Pressure}, "Psi"},
               {{Role::UNIT_LST, Downstream_Set_Pressure}, "Psi"},
               {{Role::UNIT_LST, Monitor_Pressure}, "Psi"},
               {{Role::UNIT_LST, Required_Flow}, "Cfh"},
               {{Role::UNIT_LST, Supply_Velocity}, "Feet/sec"},
               {{Role::DAT_LST, Upstream_Regulator}, "EXAMPLE REG 2IN"},
               {{Role::DAT_LST, Downstream_Regulator}, "EXAMPLE REG 2IN"},
               {{Role::DAT_LST, Supply_Equation}, "IGT-Improved"},
               {{Role::DAT_LST, Intermediate_Equation}, "IGT-Improved"},
               {{Role::DAT_LST, Downstream_Equation}, "IGT-Improved"},
               {{Role::DAT, Station_Id}, "MON-1"},
               {{Role::DAT, Station_Description}, "District monitor station"},
               {{Role::DAT, Supply_Efficiency}, "1"},
               {{Role::DAT, Inlet_Pressure}, "100"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::DAT, Upstream_Set_Pressure}, "45"},
               {{Role::DAT, Downstream_Set_Pressure}, "40"},
               {{Role::DAT, Monitor_Pressure}, "45"},
               {{Role::DAT, Required_Flow}, "1000"},
               {{Role::DAT, Supply_Compliance.maop}, "150"},
               {{Role::DAT, Intermediate_Compliance.maop}, "150"},
               {{Role::DAT, Downstream_Compliance.maop}, "60"},
               {{Role::DAT, Intermediate_Efficiency}, "1"},
               {{Role::DAT, Downstream_Efficiency}, "1"},
               {{Role::DAT, Outlet_Compliance.maop}, "60"},
               {{Role::COMP, Supply_List}, pipe},
               {{Role::COMP, Intermediate_List}, pipe},
               {{Role::COMP, Outlet_List}, pipe},
               {{Role::COMP, Downstream_List}, pipe}}};
  s.help = {"A pressure-regulating station of two regulators in series, one controlling the outlet pressure while the "
            "other stands by as a monitor that takes over when the controlling regulator fails wide open: supply, "
            "intermediate, downstream and outlet piping, with the station's capacity and pressures compared with its "
            "MAOPs and its design limits.",
            {"Flow Equations - the pipe-flow equation chosen for each piping section; the regulators' own capacity "
             "equations as their table rows name them."}};
  return s;
}

// What the station frame needs beyond the controls themselves: the drawing, the devices, how
// results are rounded, kept and marked, and how the screen changes with the configuration and
// style.
Station_Parts Monitor_Parts() {
  using namespace monitor;
  Station_Parts p;
  // Only the address is kept, so the geometry must outlive every screen that uses it; the design
  // grid's rows below are held in the same way.
  p.schematic = &Monitor_Schematic();
  // Each regulator list is paired with the rated factor field of its own page. The pairs must not
  // be crossed, or one regulator's factor would stand beside the other's required factor.
  p.devices = {{.kind = Station_Device::Kind::Regulator,
                .list = Upstream_Regulator,
                .factor = Up_Rated_Factor,
                .by_style = false,
                .pick_clears = false},
               {.kind = Station_Device::Kind::Regulator,
                .list = Downstream_Regulator,
                .factor = Dn_Rated_Factor,
                .by_style = false,
                .pick_clears = false}};
  // This station has two regulators and no relief valve, so there are no stacks to declare.
  p.stacks = {};
  // Goes with the style list's kept_by_clear: a clear leaves the chosen style alone and does not
  // select another.
  p.clear_selects_style = false;
  // The codes in the looks below are entries of this list; their styles are entries of the
  // calculation style list.
  p.look_list = Configuration_List;
  p.review = Review_Date;
  p.previous_review = Previous_Review;
  p.next_review = Next_Review;
  p.next_review_command = Next_Review_Command;
  p.design = {.grids = 2, .rows = &Monitor_Design_Grid(), .drawing_after = 1, .limits_cleared = {1, 2},
              .requirements_cleared = {2, 4}};
  // Fields grouped here share their number of decimals, so that figures meant to be compared read
  // alike. Supply_Outlet and Up_Inlet are one and the same point of the station shown on two
  // pages, and the station capacity is read against the flow rates.
  p.decimals_groups = {
      {Required_Flow, Required_Capacity},
      {Supply_Compliance.maop, Supply_Compliance.allowable, Supply_Compliance.calculated},
      {Intermediate_Compliance.maop, Intermediate_Compliance.allowable, Intermediate_Compliance.calculated},
      {Downstream_Compliance.maop, Downstream_Compliance.allowable, Downstream_Compliance.calculated},
      {Outlet_Compliance.maop, Outlet_Compliance.allowable, Outlet_Compliance.calculated},
      {Supply_Outlet, Up_Inlet},
      {Supply_Flow, Up_Flow, Inter_Flow, Dn_Flow, Outlet_Flow, Station_Capacity},
      {Up_Rated_Factor, Up_Required_Factor},
      {Up_Outlet, Inter_Inlet},
      {Outlet_Inlet, Down_Outlet},
      {Supply_Compliance.percent, Intermediate_Compliance.percent, Downstream_Compliance.percent}};
  // Here the sides differ: the first field leads and those in its list follow. The downstream
  // regulator's inlet follows the intermediate outlet, and the downstream piping's inlet follows
  // that regulator's outlet.
  p.decimals_follow = {{Inter_Outlet, {Dn_Inlet}}, {Dn_Outlet, {Down_Inlet}}};
  // These hold names, dates and wording. A station id that happens to look like a number must not
  // be rounded or given decimals.
  p.no_decimals = {Station_Id,  Station_Description, District_Id,        Legal_Description, Location,    Review_Date,
                   Next_Review, Reviewed_By,         Configuration_Text, Up_Flow_Mode,      Dn_Flow_Mode};
  // This text is written by the looks when a configuration is chosen and not by a calculation, so
  // it has to stay when the results are emptied. CalcMonitor::Clear_All empties it by name.
  p.kept_results = {Configuration_Text};
  // A red velocity or a red pressure marks its page: a pressure short of a regulator's
  // differential or set point, at or below 0, or a section's pressure above its MAOP.
  p.deciding_results = {
      {Supply_Page, {Supply_Velocity, Supply_Outlet}},
      {Upstream_Page, {Up_Velocity, Up_Outlet}},
      {Intermediate_Page, {Inter_Velocity, Inter_Outlet}},
      {Downstream_Page, {Dn_Velocity, Dn_Outlet}},
      {Down_Piping_Page, {Down_Velocity, Down_Outlet}},
      {Outlet_Page, {Outlet_Velocity, Outlet_Outlet}},
      {Compliance_Page,
       {Station_Capacity, Required_Capacity, Supply_Compliance.allowable, Intermediate_Compliance.allowable,
        Downstream_Compliance.allowable, Outlet_Compliance.allowable}}};
  p.limit_rows = {{Required_Flow, 1}, {Inlet_Pressure, 2}, {Downstream_Set_Pressure, 3}};

  // The configuration and the calculation style: which regulator pictures show, the pipes'
  // colours (supply, intermediate, downstream, outlet), the parts' captions, the monitor
  // pressure of a working monitor with its sensing line.
  const Control_Ref monitor_pressure[] = {
      {Role::DAT, Monitor_Pressure}, {Role::LBL, Monitor_Pressure}, {Role::UNIT_LST, Monitor_Pressure}};
  // Builds the look of one configuration code: its wording, the captions over the two regulators,
  // and whether the monitor pressure belongs to it. Only code 2, the working monitor, has that
  // pressure and the sensing line.
  auto configuration = [&](int code, bool working, const char* text, const char* upstream, const char* downstream) {
    Station_Look l{
        .codes = {code},
        .texts = {
            {{Role::DAT, Configuration_Text}, text}, {{Role::LBL, Upstream_Label}, upstream},
                  {{Role::LBL, Downstream_Label}, downstream}}};
    // The conditional picks the list itself, so each control lands in either shown or hidden.
    // Every configuration names them one way or the other, so a change from code 2 back to 0 hides
    // again what code 2 had shown.
    for (const Control_Ref& c : monitor_pressure) (working ? l.shown : l.hidden).push_back(c);
    (working ? l.lines_shown : l.lines_hidden) = {Sensing_Line, Sensing_Line_Drop};
    return l;
  };
  // Builds the look for one configuration under a set of styles; both must match. It colours three
  // pipes and leaves out the supply, which is red in every case and is set once in the list below.
  auto pictures = [](int code, std::vector<int> styles, std::vector<int> shown, std::uint32_t intermediate,
                     std::uint32_t downstream, std::uint32_t outlet) {
    return Station_Look{
        .styles = std::move(styles),
        .codes = {code},
        .sets_pictures = true,
        .pictures = std::move(shown),
        .colours = {{Intermediate_Pipe, intermediate}, {Downstream_Pipe, downstream}, {Outlet_Pipe, outlet}}};
  };
  constexpr std::uint32_t red = Schematic_Red, green = Schematic_Green, blue = Schematic_Blue,
                          yellow = Schematic_Yellow;
  // Style 1 is the controlling regulator failed wide open. The -1 stands for no style chosen yet,
  // so the drawing shows the normal picture from the start, before the user picks one.
  const std::vector<int> failed = {1}, others = {-1, 0, 2, 3};
  // Several looks can match at once. For configuration 0 with style 1 they hide the sound levels,
  // disable the station capacity label, colour the supply red, set the wording, and show the
  // upstream picture in yellow and the downstream one in red, with green, green and yellow pipes.
  // With style 0 the pictures become green and blue and the pipes red, green and blue. The look
  // that shows no pictures stands ahead of those that show some, and has to stay there.
  p.looks = {
      // The sound levels are never filled.
      {.hidden = {{Role::DAT, Up_Sound_Level},
                  {Role::LBL, Up_Sound_Level},
                  {Role::DAT, Dn_Sound_Level},
                  {Role::LBL, Dn_Sound_Level},
                  {Role::DAT, Down_Sound_Level},
                  {Role::LBL, Down_Sound_Level}}},
      {.styles = failed, .disabled = {{Role::LBL, Station_Capacity}}},
      {.styles = others, .enabled = {{Role::LBL, Station_Capacity}}},
      // Every regulator picture hidden until a configuration shows its own.
      {.sets_pictures = true, .colours = {{Supply_Pipe, red}}},
      configuration(0, false, "Downstream Controlling Regulator With Upstream Monitor Regulator",
                    "Monitor Regulator...", "Control Regulator..."),
      configuration(1, false, "Downstream Monitor Regulator With Upstream Controlling Regulator",
                    "Control Regulator...", "Monitor Regulator..."),
      configuration(2, true, "Upstream Working Monitor Regulator With Downstream Controlling Regulator",
                    "Working Monitor Regulator...", "Control Regulator..."),
      pictures(0, failed, {Up_Yellow_Picture, Down_Red_Picture}, green, green, yellow),
      pictures(1, failed, {Up_Red_Picture, Down_Yellow_Picture}, red, green, yellow),
      pictures(2, failed, {Up_Yellow_Picture, Down_Red_Picture}, green, green, yellow),
      pictures(0, others, {Up_Green_Picture, Down_Blue_Picture}, red, green, blue),
      pictures(1, others, {Up_Blue_Picture, Down_Green_Picture}, green, green, blue),
      pictures(2, others, {Up_Working_Picture, Down_Blue_Picture}, blue, green, blue),
  };
  // The refusal wording by field. Required_Flow has the same sentence in its field specification,
  // so the two must be kept in step.
  p.refusals = {{Supply_Efficiency, "Unacceptable Supply Efficiency Value..."},
                {Inlet_Pressure, "Unacceptable Inlet Pressure Value..."},
                {Temperature, "Unacceptable Average Temperature Value..."},
                {Upstream_Set_Pressure, "Unacceptable Upstream Set Pressure Value..."},
                {Intermediate_Efficiency, "Unacceptable Intermediate Efficiency Value..."},
                {Downstream_Set_Pressure, "Unacceptable Downstream Set Pressure Value..."},
                {Downstream_Efficiency, "Unacceptable Downstream Efficiency Value..."},
                {Required_Flow, "Unacceptable Downstream Flow Value..."},
                {Supply_Compliance.maop, "Unacceptable Upstream MAOP Value..."},
                {Intermediate_Compliance.maop, "Unacceptable Intermediate MAOP Value..."},
                {Downstream_Compliance.maop, "Unacceptable Downstream MAOP Value..."},
                {Outlet_Compliance.maop, "Unacceptable Outlet MAOP Value..."}};
  return p;
}

// The plain screen: the specification and the parts are built afresh for each one, so no two
// screens share a changeable copy.
CalcMonitor::CalcMonitor() : Station_Screen(Monitor_Spec(), Monitor_Parts()) {}

// Lets a screen with its own specification and parts use the same building, clearing and
// calculation. These reach controls through the numbers in the monitor namespace, so the given
// specification has to number its controls in the same way. Both arguments are taken by value and
// moved on.
CalcMonitor::CalcMonitor(Screen_Spec spec, Station_Parts parts) : Station_Screen(std::move(spec), std::move(parts)) {}

// The base class goes first because it builds the declared controls, and the lookups below find
// nothing before that.
void CalcMonitor::Build_Own() {
  using namespace monitor;
  Station_Screen::Build_Own();
  // The capacity basis: a value the file carries that no one types (0 on a new screen).
  auto* basis = new QLineEdit(QStringLiteral("0"), this);
  // The tag gives the hidden box a role and number like a declared field, so code that finds
  // controls by number can reach it although it is in no field list.
  Tag_Control(basis, Role::DAT, Monitor_Capacity_Basis);
  // A child widget appears together with its parent unless it was hidden explicitly, so this call
  // keeps the box out of sight when the screen is shown. The screen is its parent and deletes it.
  basis->hide();
  // The tooltips are set by number after the build, and a number without a box is passed over, so
  // a specification that leaves out one of these fields still works.
  for (int dat : {Station_Id, Station_Description, District_Id, Legal_Description, Location, Reviewed_By})
    if (QLineEdit* e = DAT(dat)) e->setToolTip(QStringLiteral("Enter Information"));
  // Next_Review is qualified because a class member of that name would be found before the
  // namespace's number, even with the using directive above.
  for (int dat : {Previous_Review, Review_Date, monitor::Next_Review})
    if (QLineEdit* e = DAT(dat)) e->setToolTip(QStringLiteral("Enter A Date - MM/DD/YYYY"));
}

// The configuration text is declared among the kept results, so it is emptied here by name after
// the base class has cleared the rest. The lookup may find no box, and then there is nothing to
// do.
void CalcMonitor::Clear_All() {
  using namespace monitor;
  Station_Screen::Clear_All();
  if (QLineEdit* description = DAT(Configuration_Text)) description->clear();
}

// The record is read from this screen's present state on each call, so a report shows what stands
// on the screen at that moment.
Calc_Print_Data CalcMonitor::Report_Record() { return Monitor_Print_Data_Of(*this); }

// The calculation works from the snapshot and this function touches no control; what it finds goes
// back in the returned run. The dialogue lives only for this call, so the engine must not hold on
// to it after Run_Monitor returns.
Station_Run CalcMonitor::Calculate_Station(const Calc_Snapshot& in) {
  Messenger_Dialogue dialogue;
  return Run_Monitor(in, Screen_Gas_Record, dialogue);
}

QWidget* Create_CalcMonitor() { return Create_Screen<CalcMonitor>(); }

}  // namespace kx
