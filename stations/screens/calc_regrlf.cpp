// The Regulator & Relief Valve System screen: one station of supply piping, regulator,
// intermediate piping, relief valve with its stack and outlet piping, on the station frame.
#include "stations/screens/calc_regrlf.h"


#include "app/catalogue.h"
#include "app/frame/share_map.h"
#include "report/qt/set_output.h"
#include "stations/engine/schematic_geometry.h"
#include "stations/screens/station_files.h"
#include "stations/screens/station_general.h"
#include "stations/screens/station_reports.h"
#include "stations/screens/station_share.h"
#include "stations/screens/station_print_data.h"

namespace kx {

namespace {

// A read-out with a caption and a place but no unit list, no units_of link and no limits. A field
// that needs one of those is written out in full instead, as Supply_Velocity is for its velocity
// units.
Field_Spec Result(int dat, const char* caption, int frame) { return {.dat = dat, .caption = caption, .frame = frame}; }

// The roles of this station's shared fields, by the publisher kinds that have them.
std::vector<Station_Share_Role> RegRlf_Share_Roles() {
  // Two sorts of role go in here: fields tied to publisher kinds, and companion fields tied
  // through .with to the value they belong to. A companion names no kinds of its own, so its
  // value's availability decides for it.
  std::vector<Station_Share_Role> roles;
  // Pushes one role per field name, all carrying the same kinds text. It writes into roles by
  // reference, so the order of the calls below is the order of the finished list. Pass string
  // literals, which live as long as the program, because the pointer goes straight into the role.
  auto kinds = [&roles](std::initializer_list<const char*> fields, const char* from) {
    for (const char* f : fields) roles.push_back({.field = f, .kinds = from});
  };
  // The digits are separate kinds, not a number: "123" offers the supply piping from kinds 1, 2
  // and 3 but not from 4 or 5. Each kinds text in this function contains 2, the source_kind that
  // Relief_Station_Links passes, so keep that digit when editing a group.
  kinds({"Supply_Components", "Supply_Efficiency", "Efficiency_Units", "Supply_Flow_Equation"}, "123");
  kinds({"Regulator_Code", "Regulator_Set_Pressure", "Set_Pressure_Units"}, "124");
  kinds({"Intermediate_Components", "Intermediate_Efficiency", "Intermediate_Flow_Equation", "Outlet_Components",
         "Supply_MAOP", "Intermediate_MAOP", "Outlet_MAOP"},
        "12");
  // The two unit fields here, Sizing_Factor_Units and Relief_Pressure_Units, sit in the same group
  // as their values and therefore need no .with role.
  kinds({"Relief_Code", "Sizing_Factor_Units", "Relief_Set_Pressure", "Relief_Pressure_Units", "Min_Buildup_Pressure",
         "Relief_Valve_Count"},
        "235");
  kinds({"Stack_Components", "Stack_Efficiency", "Stack_Flow_Equation"}, "23");
  // A unit travels only with the value that names it.
  roles.push_back({.field = "Pressure_Units", .with = "Max_Inlet_Pressure"});
  roles.push_back({.field = "Flow_Rate_Units", .with = "Min_Downstream_Flow"});
  roles.push_back({.field = "Elevation_Units", .with = "Elevation"});
  // Not a unit, but bound to Elevation in the same way: the Elevation field is the one that
  // carries the atmospheric pressure read-out, so the method has no use without it.
  roles.push_back({.field = "Patm_Method", .with = "Elevation"});
  // The stack's own outlet pressure, while it does not discharge to the atmosphere.
  roles.push_back({.field = "Outlet_Set_Pressure", .kinds = "23", .while_clear = 1});
  return roles;
}

// The fields of each page, the compliance page's MAOP rows as one table.
void Declare_RegRlf_Fields(Screen_Spec& s) {
  using namespace single_rlf;
  // This line assigns, so anything already in s.fields is dropped; the statements after it append.
  // Keep it first. Fields refer to one another by their dat number, not by position, so a field
  // may name a unit owner that is declared later.
  s.fields = Relief_Station_General_Fields();
  // Max_Inlet_Pressure owns the pressure unit and Min_Inlet_Pressure borrows it through units_of,
  // so the two are compared in one unit. The at_most link makes the maximum the upper bound of the
  // minimum: the sample's 100 against 120 keeps the rule, 130 against 120 would not. The
  // atmospheric pressure beside Elevation also follows the Max_Inlet_Pressure unit list.
  Append_Fields(s.fields, {
      // Supply.
      {.dat = Min_Inlet_Pressure,
       .caption = "Min Inlet Pressure:",
       .units_of = Max_Inlet_Pressure,
       .frame = Supply_Frame,
       .at_most = Max_Inlet_Pressure},
      {.dat = Max_Inlet_Pressure,
       .caption = "Max Inlet Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Supply_Frame},
      {.dat = Elevation,
       .caption = "Elevation:",
       .unit_list = "LUS",
       .unit = "Feet",
       .frame = Supply_Frame,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Max_Inlet_Pressure}},
      {.dat = Temperature, .caption = "Temperature:", .unit_list = "TUS", .unit = "Fahrenheit", .frame = Supply_Frame},
      {.dat = Supply_Efficiency, .caption = "Efficiency:", .unit_list = "EUS", .unit = "Decimal", .frame = Supply_Frame},
  });
  Append_Fields(s.fields, Relief_Station_Supply_Results());
  // The rated factor sits in the frame of the Size/Type list, apart from the regulator's results.
  // Its caption here is a starting text: Relief_Station_Looks replaces it with the wide-open or
  // controlling wording according to the calculation style.
  Append_Fields(s.fields, {
      // Regulator.
      {.dat = Regulator_Factor, .caption = "Rated Valve Factor:", .frame = Regulator_Valve_Frame},
      Result(Required_Factor, "Required Valve Factor:", Regulator_Frame),
      Result(Factor_Ratio, "Factor Ratio:", Regulator_Frame),
      {.dat = Regulator_Set_Pressure,
       .caption = "Set Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Regulator_Frame},
  });
  Append_Fields(s.fields, Relief_Station_Regulator_Results());
  Append_Fields(s.fields, Relief_Station_Intermediate_Fields());
  // The builder takes the dat numbers as arguments, so a station that numbers its relief valve
  // fields differently can use it too. No refusal or tooltip is passed here, which leaves both at
  // their defaults; the refusal texts for this screen come from Relief_Station_Refusals.
  Append_Fields(s.fields, Relief_Station_Valve_Fields({.sizing = Sizing_Factor,
                                                       .set = Relief_Set_Pressure,
                                                       .build_up = Min_Buildup,
                                                       .valve_frame = Relief_Valve_Frame,
                                                       .frame = Relief_Frame}));
  Append_Fields(s.fields, Relief_Station_Relief_Results());
  s.fields.push_back({.dat = Relief_Status, .caption = "Operating Status...", .frame = Relief_Frame, .text_box = true});
  Append_Fields(s.fields, Relief_Station_Stack_Fields());
  Append_Fields(s.fields, Relief_Station_Outlet_Fields(Outlet_Frame));
  // Both captions change with the style. In style 1 they read "Failed Regulator:" and "Relief
  // Valve:", through the looks set up in RegRlf_Parts, so a new wording has to be made there as
  // well as here.
  Append_Fields(s.fields, {
      // Compliance: the capacities, then MAOP, allowable, calculated and per cent per section.
      {.dat = Capacity,
       .caption = "Maximum Station:",
       .frame = Compliance_Frame,
       .whole_text = true,
       .caption_above = true},
      {.dat = Required_Capacity,
       .caption = "Required:",
       .frame = Compliance_Frame,
       .whole_text = true,
       .caption_above = true},
  });
  const std::vector<Field_Spec> maops = Relief_Station_MAOP_Fields(Compliance_Frame);
  s.fields.insert(s.fields.end(), maops.begin(), maops.end());
  // The table only arranges fields by dat number; the twelve fields themselves must already be in
  // s.fields, which the two statements above see to. Both calls are given the same frame and have
  // to stay that way.
  s.field_tables = {Relief_Station_MAOP_Table(Compliance_Frame)};
  // Runs after the last append because it alters the finished list by reference; a field added
  // below this loop would miss both settings.
  for (Field_Spec& f : s.fields) {
    // The test is a numeric range, so it depends on the order of the dat constants: a new constant
    // numbered between Station_Id and Location would get the value tooltip too. Reviewed_By is
    // named on its own because the range is not relied on to cover it.
    if ((f.dat >= Station_Id && f.dat <= Location) || f.dat == Reviewed_By) f.tooltip_kind = Tooltip_Kind::Value;
    // The status is wording shown in a text box, so it must not be handled as a figure.
    // Relief_Station_No_Decimals lists it for the same reason.
    if (f.dat == Relief_Status) f.number = false;
  }
}

}  // namespace

// Starts from the catalogue's entry and fills in the rest of the declaration piece by piece. The
// frames place the pages' contents, and fields, lists, checks and piping lists then name the frame
// they belong to. The behaviour that goes with these numbers is in RegRlf_Parts, so a renumbered
// or removed item has to be followed up there, in Relief_Station_Links and in the sample.
Screen_Spec RegRlf_Spec() {
  using namespace single_rlf;
  Screen_Spec s = Catalogue_Spec("CalcRegRlf");  // 26, "Regulator & Relief Valve System...", "rrs"
  s.tabs = {"&General", "S&upply", "Re&gulator", "&Intermediate", "Relie&f", "S&tack", "Ou&tlet", "Co&mpliance",
            "&Design"};
  s.tab_navigation.first_command = 999;
  // The Regulator and Relief pages have two frames apiece: one for the device code and its factor,
  // the other for settings and results. The Design frame gets no field, list or check in this
  // function; its rows come from the design grid named in RegRlf_Parts.
  s.frames = {{General_Frame, "", General_Page},
              {Supply_Frame, "", Supply_Page},
              {Regulator_Valve_Frame, "", Regulator_Page},
              {Regulator_Frame, "", Regulator_Page},
              {Intermediate_Frame, "", Intermediate_Page},
              {Relief_Valve_Frame, "", Relief_Page},
              {Relief_Frame, "", Relief_Page},
              {Stack_Frame, "", Stack_Page},
              {Outlet_Frame, "", Outlet_Page},
              {Compliance_Frame, "", Compliance_Page},
              {Design_Frame, "", Design_Page}};
  Declare_RegRlf_Fields(s);
  // The numbers beside the style texts are used elsewhere as plain integers: 1 selects the failed
  // captions, pictures and refusal texts, while 0, 2 and 3 share the normal look. Do not renumber
  // them without changing RegRlf_Parts and Relief_Station_Refusals. The style and the flow
  // equations survive Clear; the device codes and the number of valves are not marked to. Supply,
  // intermediate and stack have an equation list, but the outlet piping declares neither an
  // equation nor an efficiency.
  s.lists = {
      {.index = Style,
       .caption = "Calculation Style:",
       .entries = {{"Normal - Regulator Controlling Normally, Relief Valve Closed", 0},
                   {"Failed - Regulator Failed Wide Open, Relief Valve Open", 1},
                   {"Maximum Station Capacity - No Velocity Limit", 2},
                   {"Maximum Station Capacity - Velocity Limited", 3}},
       .default_entry = -1,
       .frame = General_Frame,
       .tooltip = "Select A Mode From The List",
       .kept_by_clear = true},
      {.index = Supply_Equation,
       .caption = "Flow Equation:",
       .keyword = "EQ",
       .default_entry = -1,
       .frame = Supply_Frame,
       .kept_by_clear = true,
       .data_list = true},
      {.index = Regulator_Code,
       .caption = "Size/Type:",
       .keyword = "REG_W_TABLES",
       .default_entry = -1,
       .frame = Regulator_Valve_Frame,
       .tooltip = "Select A Device Code From The List Or Click ? To Display Device Selection Screen",
       .data_list = true,
       .buttons = {Station_Device_Picker(Regulator_Picker, Regulator_Code),
                   Station_Device_Data(Regulator_Data, Regulator_Code, "Click To Display Regulator Data")}},
      {.index = Intermediate_Equation,
       .caption = "Flow Equation:",
       .keyword = "EQ",
       .default_entry = -1,
       .frame = Intermediate_Frame,
       .kept_by_clear = true,
       .data_list = true},
      {.index = Relief_Code,
       .caption = "Size/Type:",
       .keyword = "RLF",
       .default_entry = -1,
       .frame = Relief_Valve_Frame,
       .tooltip = "Select A Device Code From The List Or Click ? To Display Device Selection Screen",
       .data_list = true,
       .buttons = {Station_Device_Picker(Relief_Picker, Relief_Code),
                   Station_Device_Data(Relief_Data, Relief_Code, "Click To Display Relief Valve Data")}},
      {.index = Valve_Count,
       .caption = "Number Of Valves:",
       .keyword = "1TO2",
       .default_entry = -1,
       .frame = Relief_Frame,
       .tooltip = "Select A Number From The List",
       .data_list = true},
      {.index = Stack_Equation,
       .caption = "Flow Equation:",
       .keyword = "EQ",
       .default_entry = -1,
       .frame = Stack_Frame,
       .kept_by_clear = true,
       .data_list = true},
  };
  // Stack_To_Atmosphere works against the Stack_Set_Outlet field on the same frame: a typed outlet
  // pressure counts while the stack does not discharge to the atmosphere. The share role for
  // Outlet_Set_Pressure keeps to the same rule.
  s.checks = {{Matching, "Include When Performing Station Matching", false, General_Frame,
               "Check To Include This Station In The Station MatchMaker Routine", true},
              {Stack_To_Atmosphere, "Set To Atmospheric Pressure", false, Stack_Frame, "Check To Select This Option",
               true}};
  s.component_lists = {Station_Piping(Supply_Piping, Supply_Frame, Supply_Commands),
                       Station_Piping(Intermediate_Piping, Intermediate_Frame, Intermediate_Commands),
                       Station_Piping(Stack_Piping, Stack_Frame, Stack_Commands),
                       Station_Piping(Outlet_Piping, Outlet_Frame, Outlet_Commands)};
  // Index 1 is the intermediate piping, second in the list just assigned. Putting another list
  // before it, or changing the order, would move these markers to the wrong section without any
  // error.
  s.component_lists[1].fittings = 2;  // the relief branch's markers
  // Done once for the four lists, after they are in place, and it replaces whatever tooltip they
  // had before.
  for (Component_List_Spec& c : s.component_lists)
    c.tooltip = "Double Click To Edit A Component Or Use Command Buttons To Edit The List";
  // Two rows of five under the pages.
  s.commands = {{0, Command::Calculate},
                {5, Command::Base_Conditions},
                {19, Command::Clear},
                {30, Command::Help},
                {18, Command::Notes, "", "Click To View & Edit Calculation Notes"},
                {20, Command::Cancel},
                {6, Command::Open},
                {2, Command::Save},
                {3, Command::Print},
                {4, Command::Close}};
  s.report = Station_Report();
  Declare_Station_Files(s);
  s.base_cond_screen = true;
  s.close_box_asks = false;
  s.share_part = Share_Part::Full;
  // The links say which field of this screen holds each shared value, and the roles add which
  // publisher kinds can supply it. A newly shared field therefore needs an entry in both. The
  // window name is the same key that fetched the catalogue entry.
  s.share = Station_Share_Links(Relief_Station_Links("CalcRegRlf"), RegRlf_Share_Roles());
  // One piping text serves the four sections of the sample, so they hold the same pipe and the
  // same 50 feet.
  const std::string pipe = "P: 2 STL STD  L: 50 Feet";
  // Values are given as text against a role and an item number. A unit is set just for the fields
  // that own a unit list; Min_Inlet_Pressure, the build-up, the maximum flow and the MAOPs follow
  // another field's unit and so have no unit entry. The style is chosen by its full text, which
  // must match the list entry in this function letter for letter.
  s.sample = {"A District Regulator Station At 40 Psig",
              {{{Role::LST, Style}, "Normal - Regulator Controlling Normally, Relief Valve Closed"},
               {{Role::UNIT_LST, Supply_Efficiency}, "Decimal"},    {{Role::UNIT_LST, Max_Inlet_Pressure}, "Psi"},
               {{Role::UNIT_LST, Elevation}, "Feet"},       {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::UNIT_LST, Regulator_Set_Pressure}, "Psi"},        {{Role::UNIT_LST, Min_Flow}, "Cfh"},
               {{Role::UNIT_LST, Relief_Set_Pressure}, "Psi"},        {{Role::UNIT_LST, Sizing_Factor}, "Inches sq"},
               {{Role::UNIT_LST, Supply_Velocity}, "Feet/sec"},
               {{Role::DAT_LST, Regulator_Code}, "EXAMPLE REG 2IN"}, {{Role::DAT, Regulator_Factor}, "31.400"},
               {{Role::DAT_LST, Relief_Code}, "EXAMPLE RV 1X2 D"}, {{Role::DAT, Sizing_Factor}, "0.110"},
               {{Role::DAT_LST, Valve_Count}, "1"},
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
               {{Role::CK, Stack_To_Atmosphere}, "1"}, {{Role::DAT, Stack_Set_Outlet}, "0"},
               {{Role::DAT, Max_Flow}, "2000"},
               {{Role::COMP, Supply_Piping}, pipe}, {{Role::COMP, Intermediate_Piping}, pipe},
               {{Role::COMP, Stack_Piping}, pipe}, {{Role::COMP, Outlet_Piping}, pipe},
               {{Role::DAT, Station_Description}, "District Regulator Station"}, {{Role::CK, Matching}, "1"}}};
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

// The half of the station that is not screen layout: drawing, devices, decimals, looks and
// refusals. It uses the same single_rlf numbers as RegRlf_Spec, and the constructor passes the two
// together, so they must describe the same fields.
Station_Parts RegRlf_Parts() {
  using namespace single_rlf;
  Station_Parts p;
  // Keeps an address, not a copy, so RegRlf_Schematic has to return a reference to an object that
  // outlives the station. The design grid below is held in the same way.
  p.schematic = &RegRlf_Schematic();
  // Ties each device list to the field that takes its factor. The relief valve switches by_style
  // off, since its sizing factor keeps one meaning whatever the style; the regulator's factor is
  // wide-open in style 1 and controlling in the others.
  p.devices = {{.kind = Station_Device::Kind::Regulator, .list = Regulator_Code, .factor = Regulator_Factor},
               {.kind = Station_Device::Kind::Relief_Valve, .list = Relief_Code, .factor = Sizing_Factor,
                .by_style = false}};
  p.design.rows = &RegRlf_Design_Grid();
  p.decimals_groups = Relief_Station_Decimals_Groups();
  p.no_decimals = Relief_Station_No_Decimals();
  // Six pages rest on one figure, their velocity, while the compliance page rests on its whole set
  // of results. General and Design have no entry because they show no calculated result declared
  // here.
  p.deciding_results = {{Supply_Page, {Supply_Velocity}},
                        {Regulator_Page, {Regulator_Velocity}},
                        {Intermediate_Page, {Intermediate_Velocity}},
                        {Relief_Page, {Relief_Velocity}},
                        {Stack_Page, {Stack_Velocity}},
                        {Outlet_Page, {Outlet_Velocity}},
                        {Compliance_Page, Relief_Station_Compliance_Results()}};
  p.limit_rows = Relief_Station_Limit_Rows();
  // The failed regulator's captions, pictures and pipe colours; any other style (none chosen
  // included) the normal station's.
  p.looks = Relief_Station_Looks({-1, 0, 2, 3}, "Relief Valve:");
  p.refusals = Relief_Station_Refusals();
  p.unread = Relief_Station_Unread();
  return p;
}

// Translates the names of the shared station into this screen's numbers; the window name is an
// argument so that another window with the same numbering can use the same links. Unit entries
// must name the field that owns the list: flow is Max_Flow but flow_units is Min_Flow, and the
// inlet pressures both go by Max_Inlet_Pressure. The designated initialisers must keep the order
// in which the struct declares its members, or the code does not compile.
std::vector<Share_Link> Relief_Station_Links(std::string_view window_name) {
  using namespace single_rlf;
  return Station_Links(window_name, {.source_kind = "2",
                                     .supply_efficiency = Supply_Efficiency,
                                     .supply_equation = Supply_Equation,
                                     .inlet_pressure = Min_Inlet_Pressure,
                                     .max_inlet_pressure = Max_Inlet_Pressure,
                                     .pressure_units = Max_Inlet_Pressure,
                                     .elevation = Elevation,
                                     .temperature = Temperature,
                                     .velocity_units = Supply_Velocity,
                                     .supply_list = Supply_Piping,
                                     .regulator = Regulator_Code,
                                     .set_pressure = Regulator_Set_Pressure,
                                     .intermediate_list = Intermediate_Piping,
                                     .intermediate_efficiency = Intermediate_Efficiency,
                                     .intermediate_equation = Intermediate_Equation,
                                     .relief = Relief_Code,
                                     .sizing = Sizing_Factor,
                                     .relief_set = Relief_Set_Pressure,
                                     .build_up = Min_Buildup,
                                     .valves = Valve_Count,
                                     .stack_list = Stack_Piping,
                                     .stack_efficiency = Stack_Efficiency,
                                     .stack_equation = Stack_Equation,
                                     .stack_outlet = Stack_Set_Outlet,
                                     .outlet_list = Outlet_Piping,
                                     .min_flow = Min_Flow,
                                     .flow = Max_Flow,
                                     .flow_units = Min_Flow,
                                     .supply_maop = Supply_MAOP,
                                     .intermediate_maop = Intermediate_MAOP,
                                     .outlet_maop = Outlet_MAOP});
}

// Temperature and the three efficiencies have two texts each: one limited to style 1, then one
// with no style limit. Keep the limited row first, so that a search from the top meets it before
// the general one. With a bad temperature, style 1 reads "Supply Temperature" and the other styles
// "Average Temperature". The remaining fields have a single text for every style.
std::vector<Station_Parts::Refusal> Relief_Station_Refusals() {
  using namespace single_rlf;
  // The value of the "Failed" entry in the calculation style list.
  const std::vector<int> failed = {1};
  return {{Temperature, "Unacceptable Supply Temperature Value...", failed},
          {Temperature, "Unacceptable Average Temperature Value..."},
          {Supply_Efficiency, "Unacceptable Upstream Pipe Efficiency Value...", failed},
          {Supply_Efficiency, "Unacceptable Upstream Efficiency Value..."},
          {Intermediate_Efficiency, "Unacceptable Intermediate Pipe Efficiency Value...", failed},
          {Intermediate_Efficiency, "Unacceptable Intermediate Efficiency Value..."},
          {Stack_Efficiency, "Unacceptable Stack Pipe Efficiency Value...", failed},
          {Stack_Efficiency, "Unacceptable Stack Efficiency Value..."},
          {Min_Inlet_Pressure, "Unacceptable Inlet Pressure Value..."},
          {Max_Inlet_Pressure, "Unacceptable Inlet Pressure Value..."},
          {Regulator_Set_Pressure, "Unacceptable Regulator Set Pressure Value..."},
          {Relief_Set_Pressure, "Unacceptable Relief Valve Set Pressure Value..."},
          {Outlet_MAOP, "Unacceptable Outlet MAOP Value..."},
          {Min_Flow, "Unacceptable Minimum Flow Rate Value..."},
          {Max_Flow, "Unacceptable Maximum Flow Rate Value..."}};
}

// Four fields to a section, in the column order of Relief_Station_MAOP_Table. The three MAOPs are
// typed in and share the inlet pressure's unit, so the sample's 150, 60 and 60 are read as Psi
// along with its 120 inlet; the other nine are results.
std::vector<Field_Spec> Relief_Station_MAOP_Fields(int frame) {
  using namespace single_rlf;
  return {{.dat = Supply_MAOP, .caption = "Upstream (Supply) MAOP:", .units_of = Max_Inlet_Pressure, .frame = frame},
          Result(Supply_Allowable, "Upstream Maximum Allowable:", frame),
          Result(Supply_Calculated, "Upstream Maximum Calculated:", frame),
          Result(Supply_Percent, "Upstream % MAOP:", frame),
          {.dat = Intermediate_MAOP, .caption = "Intermediate MAOP:", .units_of = Max_Inlet_Pressure, .frame = frame},
          Result(Intermediate_Allowable, "Intermediate Maximum Allowable:", frame),
          Result(Intermediate_Calculated, "Intermediate Maximum Calculated:", frame),
          Result(Intermediate_Percent, "Intermediate % MAOP:", frame),
          {.dat = Outlet_MAOP, .caption = "Outlet MAOP:", .units_of = Max_Inlet_Pressure, .frame = frame},
          Result(Outlet_Allowable, "Outlet Maximum Allowable:", frame),
          Result(Outlet_Calculated, "Outlet Maximum Calculated:", frame),
          Result(Outlet_Percent, "Outlet % MAOP:", frame)};
}

// Each row must list its numbers in the order of the column headings, since nothing but position
// links them. The twelve numbers are the ones Relief_Station_MAOP_Fields declares, so a change to
// one function needs the same change in the other.
Field_Table_Spec Relief_Station_MAOP_Table(int frame) {
  using namespace single_rlf;
  return {.frame = frame,
          .columns = {"MAOP", "Maximum Allowable", "Maximum Calculated", "% MAOP"},
          .rows = {{"Upstream (Supply):", {Supply_MAOP, Supply_Allowable, Supply_Calculated, Supply_Percent}},
                   {"Intermediate:",
                    {Intermediate_MAOP, Intermediate_Allowable, Intermediate_Calculated, Intermediate_Percent}},
                   {"Outlet:", {Outlet_MAOP, Outlet_Allowable, Outlet_Calculated, Outlet_Percent}}}};
}

// Adds copies at the end in their given order, without looking for duplicates; an empty list adds
// nothing. The two arguments must be different vectors, because inserting a vector's own range
// into itself is undefined behaviour.
void Append_Fields(std::vector<Field_Spec>& to, const std::vector<Field_Spec>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::vector<Field_Spec> Relief_Station_General_Fields() {
  using namespace single_rlf;
  return Station_General_Fields({.station_id = Station_Id, .station_description = Station_Description,
                                 .district_id = District_Id, .legal_description = Legal_Description,
                                 .location = Location, .review_date = Review_Date, .reviewed_by = Reviewed_By,
                                 .previous_review = Previous_Review, .next_review = Next_Review,
                                 .next_review_command = Next_Review_Command, .frame = General_Frame});
}

std::vector<Field_Spec> Relief_Station_Supply_Results() {
  using namespace single_rlf;
  // The velocity is the one result here with a unit list of its own, and Relief_Station_Links
  // names it as the station's velocity unit. The other sections' velocities declare no unit.
  return {
      Result(Supply_Inlet_Pressure, "Inlet Pressure:", Supply_Frame),
      Result(Supply_Outlet_Pressure, "Outlet Pressure:", Supply_Frame),
      Result(Supply_Flow, "Flow Rate:", Supply_Frame),
      // The result units start at an entry: a file keeps them, and reads an empty one as its first.
      {.dat = Supply_Velocity,
       .caption = "Maximum Velocity:",
       .unit_list = "VELUS",
       .unit = "Feet/sec",
       .frame = Supply_Frame}};
}

std::vector<Field_Spec> Relief_Station_Regulator_Results() {
  using namespace single_rlf;
  return {
      Result(Regulator_Inlet_Pressure, "Inlet Pressure:", Regulator_Frame),
      Result(Regulator_Outlet_Pressure, "Outlet Pressure:", Regulator_Frame),
      Result(Regulator_Outlet_Temperature, "Outlet Temperature:", Regulator_Frame),
      Result(Regulator_Flow, "Flow Rate:", Regulator_Frame),
      {.dat = Flow_Mode, .caption = "Flow Mode:", .frame = Regulator_Frame, .whole_text = true},
      Result(Regulator_Velocity, "Outlet Velocity:", Regulator_Frame),
      Result(Regulator_Sound, "Sound Level:", Regulator_Frame)
  };
}

// The efficiency borrows its unit from Supply_Efficiency, as the stack's does, so one choice of
// unit covers the three sections. A screen that uses these fields must declare Supply_Efficiency
// as well.
std::vector<Field_Spec> Relief_Station_Intermediate_Fields() {
  using namespace single_rlf;
  return {
      {.dat = Intermediate_Efficiency,
       .caption = "Efficiency:",
       .units_of = Supply_Efficiency,
       .frame = Intermediate_Frame},
      Result(Intermediate_Inlet_Pressure, "Inlet Pressure:", Intermediate_Frame),
      Result(Intermediate_Outlet_Pressure, "Outlet Pressure:", Intermediate_Frame),
      Result(Intermediate_Temperature, "Flowing Temperature:", Intermediate_Frame),
      Result(Intermediate_Flow, "Flow Rate:", Intermediate_Frame),
      Result(Intermediate_Velocity, "Maximum Velocity:", Intermediate_Frame)
  };
}

std::vector<Field_Spec> Relief_Station_Relief_Results() {
  using namespace single_rlf;
  return {
      Result(Relief_Inlet_Pressure, "In (Build-Up) Pressure:", Relief_Frame),
      Result(Relief_Outlet_Pressure, "Out (Back) Pressure:", Relief_Frame),
      Result(Relief_Outlet_Temperature, "Outlet Temperature:", Relief_Frame),
      Result(Relief_Flow, "Flow Rate:", Relief_Frame),
      Result(Relief_Velocity, "Outlet Velocity:", Relief_Frame),
      Result(Relief_Sound, "Sound Level:", Relief_Frame)
  };
}

// Builds exactly two looks: style 1, and whichever styles the caller calls normal. The caller's
// list must not contain 1, which already belongs to the failed look, and should include -1 so that
// the normal look also covers a screen with no style chosen. The failed caption for the required
// capacity is an argument because it names what carries the flow at that station.
std::vector<Station_Look> Relief_Station_Looks(std::vector<int> normal_styles, const char* failed_required) {
  using namespace regrlf;
  // One normal colour set, that of style 0, serves the other normal styles too.
  const Schematic_Colours failed = Colours_Of_Style(1), normal = Colours_Of_Style(0);
  // Both looks go through this one helper, so they set the same three captions, the pictures and
  // the same four pipe colours. Switching style therefore leaves nothing behind from the look
  // before; an item added for one look has to be set for the other as well.
  auto look = [](std::vector<int> styles, const char* factor, const char* capacity, const char* required,
                 std::vector<int> pictures, const Schematic_Colours& c) {
    return Station_Look{.styles = std::move(styles),
                        .texts = {{{Role::LBL, Regulator_Factor}, factor},
                                  {{Role::LBL, Capacity}, capacity},
                                  {{Role::LBL, Required_Capacity}, required}},
                        .sets_pictures = true,
                        .pictures = std::move(pictures),
                        .colours = {{Supply_Pipe, c.supply},
                                    {Intermediate_Pipe, c.intermediate},
                                    {Outlet_Pipe, c.outlet},
                                    {Stack_Pipe, c.stack}}};
  };
  // The failed look pairs the failed regulator with the open relief valve, the normal look the
  // plain regulator with the plain relief valve. In style 2, for instance, the factor reads
  // "Controlling Valve Factor:" and the capacity "Maximum Station:".
  return {look({1}, "Wide-Open Valve Factor:", "Failed Regulator:", failed_required,
               {Failed_Regulator_Picture, Open_Relief_Picture}, failed),
          look(std::move(normal_styles), "Controlling Valve Factor:", "Maximum Station:", "Required:",
               {Regulator_Picture, Relief_Picture}, normal)};
}

// The set pressure owns the pressure unit and the build-up follows it through v.set, so the link
// holds whatever numbers a caller passes. In the sample, a set pressure of 60 and a build-up of 5
// are both Psi.
std::vector<Field_Spec> Relief_Station_Valve_Fields(const Relief_Valve_Inputs& v) {
  return {
      {.dat = v.sizing,
       .caption = "Sizing Factor:",
       .unit_list = "AUS",
       .unit = "Inches sq",  // square inches
       .frame = v.valve_frame},
      {.dat = v.set,
       .caption = "Set Pressure:",
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = v.frame,
       .refusal = v.refusal},
      {.dat = v.build_up, .caption = "Minimum Build-Up:", .units_of = v.set, .frame = v.frame, .tooltip = v.tooltip},
  };
}

std::vector<Field_Spec> Relief_Station_Stack_Fields() {
  using namespace single_rlf;
  // Two fields here have the caption "Outlet Pressure:": Stack_Set_Outlet is the value the user
  // enters, Stack_Outlet_Pressure the calculated one. The entered value takes its unit from
  // Relief_Set_Pressure, so a screen using this list needs that field too.
  return {
      {.dat = Stack_Efficiency, .caption = "Efficiency:", .units_of = Supply_Efficiency, .frame = Stack_Frame},
      {.dat = Stack_Set_Outlet,
       .caption = "Outlet Pressure:",
       .units_of = Relief_Set_Pressure,
       .frame = Stack_Frame,
       .after_options = true},
      Result(Stack_Inlet_Pressure, "Inlet Pressure:", Stack_Frame),
      Result(Stack_Outlet_Pressure, "Outlet Pressure:", Stack_Frame),
      Result(Stack_Temperature, "Flowing Temperature:", Stack_Frame),
      Result(Stack_Flow, "Flow Rate:", Stack_Frame),
      Result(Stack_Velocity, "Maximum Velocity:", Stack_Frame)
  };
}

std::vector<Field_Spec> Relief_Station_Outlet_Fields(int frame) {
  using namespace single_rlf;
  // The minimum flow owns the flow unit and the maximum follows it; the sample's 1000 and 2000 are
  // both Cfh. The frame is an argument here, unlike in the stack and intermediate lists, which fix
  // their own.
  return {
      {.dat = Min_Flow, .caption = "Flow (Minimum):", .unit_list = "QUS", .unit = "Cfh", .frame = frame},
      {.dat = Max_Flow, .caption = "Flow (Maximum):", .units_of = Min_Flow, .frame = frame},
      Result(Outlet_Inlet_Pressure, "Inlet Pressure:", frame),
      Result(Outlet_Outlet_Pressure, "Outlet Pressure:", frame),
      Result(Outlet_Temperature, "Flowing Temperature:", frame),
      Result(Outlet_Flow, "Flow Rate:", frame),
      Result(Outlet_Velocity, "Maximum Velocity:", frame)
  };
}

// Grouped by where the gas is, not by page, so that a value shown on two pages reads alike on
// both. The supply outlet is the regulator inlet, and the intermediate outlet feeds both the
// relief valve and the outlet piping, which makes a group of three. Outlet_Flow and the regulator
// and relief valve velocities belong to no group.
std::vector<std::vector<int>> Relief_Station_Decimals_Groups() {
  using namespace single_rlf;
  return {{Supply_Outlet_Pressure, Regulator_Inlet_Pressure},
          {Supply_Flow, Regulator_Flow, Intermediate_Flow},
          {Regulator_Outlet_Pressure, Intermediate_Inlet_Pressure},
          {Intermediate_Outlet_Pressure, Relief_Inlet_Pressure, Outlet_Inlet_Pressure},
          {Relief_Outlet_Pressure, Stack_Inlet_Pressure},
          {Relief_Flow, Stack_Flow},
          {Supply_Velocity, Stack_Velocity, Outlet_Velocity, Intermediate_Velocity}};
}

// Names, descriptions, dates and the status text, for which a number of decimals has no meaning.
std::vector<int> Relief_Station_No_Decimals() {
  using namespace single_rlf;
  return {Station_Id, Station_Description, District_Id, Legal_Description, Location,
          Review_Date, Next_Review, Reviewed_By, Relief_Status};
}

// The two capacities and three results per section, eleven in all. The MAOPs are left out because
// they are inputs, not results.
std::vector<int> Relief_Station_Compliance_Results() {
  using namespace single_rlf;
  return {Capacity,         Required_Capacity, Supply_Allowable,        Supply_Calculated,
          Supply_Percent,   Intermediate_Allowable,  Intermediate_Calculated, Intermediate_Percent,
          Outlet_Allowable, Outlet_Calculated, Outlet_Percent};
}

// Pairs an input with its row of intended limits, the same row numbers the sample's cells use.
// There the flow of 1000 lies in row 1's 1000 to 2000, the inlet of 120 in row 2's 100 to 120, and
// the set pressure of 40, standing for the outlet pressure, in row 3's 35 to 45.
std::map<int, int> Relief_Station_Limit_Rows() {
  using namespace single_rlf;
  return {{Min_Flow, 1}, {Max_Inlet_Pressure, 2}, {Regulator_Set_Pressure, 3}};
}

CalcRegRlf::CalcRegRlf() : Station_Screen(RegRlf_Spec(), RegRlf_Parts()) {}

Calc_Print_Data CalcRegRlf::Report_Record() {
  Calc_Print_Data d = Print_Data_Of(*this);
  // Must come after Print_Data_Of, because it amends the record already filled, so that the
  // drawing's blinking item prints even if the screen is between blinks at that moment.
  Show_Page_Blink(d, *this);
  return d;
}

QWidget* Create_CalcRegRlf() { return Create_Screen<CalcRegRlf>(); }

}  // namespace kx
