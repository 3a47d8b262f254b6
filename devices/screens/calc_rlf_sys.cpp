/*
 * Checks a whole relief installation on five tabbed pages: supply piping, relief valves, vent
 * stack and compliance, with a schematic above them. Rlf_Sys_Spec declares the pages, fields, file
 * versions and shared values, while the class adds the rules that tie controls together. A
 * calculation sends a snapshot of the controls, with the valve's table row put in, to the engine;
 * the run is kept, its outcome shown, and the pages holding red results are then marked. Two
 * flashers work side by side, one blinking the schematic item of the page shown and one the
 * captions of the marked tabs, and Reset_Tmr resets either by its index. Set_Up has to store the
 * tab captions before any mark is made, since the marks are taken off by writing those captions
 * back.
 */
#include "devices/screens/calc_rlf_sys.h"
#include "devices/screens/rlf_sys_reports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/frame/calc_files.h"
#include "app/frame/controls.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "app/frame/review_date.h"
#include "app/frame/screen_switches.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/engineering.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/notices.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "devices/engine/relief_calc.h"
#include "devices/engine/rlf_sys_calc.h"
#include "devices/screens/select_device.h"
#include "tables/engine/prop_tables.h"

namespace kx {

// The position in this array is the page number, general page first. The ampersand stands before
// each tab's shortcut letter. The count of five is repeated in the loops and arrays of Set_Up,
// Ck_Error and Reset_Tmr, so a further page has to be added there too.
const char* const Rlf_Sys_Tabs[5] = {"&General", "&Upstream Piping", "Relie&f Valve", "S&tack Piping",
                                     "Co&mpliance"};

namespace {

// A row of -1 or one beyond the table gives null, which Show_Sizing_Factor relies on to empty the
// field when no valve is chosen. The pointer leads into the property tables and is not owned by
// the caller.
const Relief_Record* Relief_At(int row) {
  const auto& t = Prop_Tables().relief;
  return row >= 0 && row < static_cast<int>(t.size()) ? &t[static_cast<size_t>(row)] : nullptr;
}

// A block without a Source_Kind entry counts as the empty kind, which is in none of the lists used
// here, so a link guarded by this test takes nothing from it.
bool Kind_Is(const Shared_Block& b, std::initializer_list<const char*> kinds) {
  const auto it = b.find("Source_Kind");
  const std::string kind = it == b.end() ? "" : it->second;
  for (const char* k : kinds)
    if (kind == k) return true;
  return false;
}

// The texts of the pages' general data: read and written whole, so that a comma survives.
bool Is_Text_Field(int dat) {
  using namespace rss;
  // Previous_Review is tested by itself because its number lies outside the run from Station_Id to
  // Reviewed_By. A new text field outside that run needs a test of its own, or it would be saved
  // and read as a number.
  return dat == Previous_Review || (dat >= Station_Id && dat <= Reviewed_By);
}

// Only these two quantities can be solved for. Any other number in a file becomes -1, which means
// no choice, as in the screen's default.
int Solve_For_Of(int number) {
  using namespace rss;
  return number == Inlet_Pressure || number == Flow ? number : -1;
}

// Older files wrote the flow equations by short name.
int Eq_Code_Of_Name(const std::string& name) { return Pipe_Eq_Code(name); }

using K = File_Line::Kind;

// The lines of the 5.x versions: every one has the fields (KX51 and older without DAT 6), the
// check boxes (KX53: all three; older: CK 1 and CK 2), the lists, the units, the solve-for
// choice and the two component lists.
std::vector<File_Line> Rlf_Sys_Lines(bool previous_review, bool atm_check, bool eq_by_name) {
  using namespace rss;
  // The three flags are what sets the 5.x versions apart: whether the previous review is present,
  // whether the atmospheric check box is, and whether equations were written by name. The order of
  // the pushes is the order of the lines in the file.
  std::vector<File_Line> lines;
  // Every field in its number's order up to the allowable velocity; there is no DAT 21.
  for (int dat = Upstream_Efficiency; dat <= Allowable_Velocity; ++dat) {
    // The unused number is written as one less than Allowable_Velocity, so 21 is skipped because
    // Allowable_Velocity is 22. Without the skip, each later line would be read into the wrong
    // field.
    if (dat == Allowable_Velocity - 1 || (dat == Previous_Review && !previous_review)) continue;
    if (Is_Text_Field(dat)) {
      lines.push_back({K::Whole_Line, Role::DAT, dat});
    } else {
      File_Line l{K::Value_Single, Role::DAT, dat};
      l.read_single = true;
      lines.push_back(l);
    }
  }
  // The check boxes are numbered in a row, and the start decides how many lines there are: three
  // from Atmospheric_Outlet, two from Sonic_Limit. Renumbering the boxes would change the file.
  for (int ck = atm_check ? Atmospheric_Outlet : Sonic_Limit; ck <= Preference_Limit; ++ck) lines.push_back({.kind = K::Check, .role = Role::CK, .index = ck, .check_max = 1});
  // An equation is stored as its code, with -1 for none chosen. For the version that wrote names,
  // Eq_Code_Of_Name turns the name into the code while reading.
  auto equation = [&](int index) {
    File_Line l{K::List_Code, Role::DAT_LST, index};
    l.no_code = -1;
    if (eq_by_name) l.code_of_name = Eq_Code_Of_Name;
    return l;
  };
  lines.push_back({K::Whole_Line, Role::DAT_LST, Valve_Count});
  lines.push_back(equation(Upstream_Equation));
  lines.push_back({K::Whole_Line, Role::DAT_LST, Relief_Valve});
  lines.push_back(equation(Stack_Equation));
  for (int u : {Upstream_Efficiency, Inlet_Pressure, Elevation, Temperature, Flow, Upstream_Velocity, Sizing_Factor})
    lines.push_back({.kind = K::List_Text, .role = Role::UNIT_LST, .index = u, .first_when_missing = true, .keep_when_empty = true, .late = u == Elevation});
  // No choice is written as 0 here, unlike the equations' -1. When a file is read, Solve_For_Of
  // lets only the two solvable quantities through.
  File_Line solve{.kind = K::Solve_For};
  solve.no_code = 0;
  solve.solve_for_none_is_no_code = true;
  solve.number_of = Solve_For_Of;
  lines.push_back(solve);
  lines.push_back({K::List_Lines, Role::COMP, Upstream_Components});
  lines.push_back({K::List_Lines, Role::COMP, Stack_Components});
  return lines;
}

// The versions without the atmospheric check box: a stack outlet of 0 or less is atmospheric.
void Atm_Check_From_Outlet(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace rss;
  // Written as "not above 0", so 0 and negative outlets tick the box: an outlet of "0.00" gives a
  // ticked box and "5.00" an unticked one.
  fill.Set(Role::CK, Atmospheric_Outlet, {.checked = !(Text_To_Value(shown.Text(Role::DAT, Stack_Outlet_Pressure)) > 0)});
}

// These versions lack the atmospheric check box, so the lines are built without it and the fill-in
// works it out from the stack outlet pressure after they are read.
Calc_File_Layout Older_5x(const std::string& signature, bool previous_review, bool eq_by_name) {
  using namespace rss;
  Calc_File_Layout l{signature, Allowable_Velocity, Valve_Outlet_Temperature, Rlf_Sys_Lines(previous_review, false, eq_by_name)};
  l.gas_record = true;
  // The status is a text and has no decimals count in the file. The current version leaves out the
  // same entry, so the counts before and after it line up.
  l.decimals_left_out = {Status};
  l.fill_in = Atm_Check_From_Outlet;
  return l;
}

std::string Trimmed(const std::string& t) { return QString::fromStdString(t).trimmed().toStdString(); }

// Version 4 wrote its texts padded, some in quotes: the equation by its name, a component entry
// without the quantity a fitting now carries.
int Eq_Code_Of_Padded_Name(const std::string& line) { return Pipe_Eq_Code(Trimmed(Unquoted_Line(line))); }
// The quotes come off before the blanks, since the padding may stand inside them. An entry that
// already names a quantity is left alone, and an empty one stays empty instead of becoming a lone
// quantity.
std::string Component_Of_Padded(std::string line) {
  std::string entry = Trimmed(Unquoted_Line(line));
  if (!entry.empty() && entry.find("Qty:") == std::string::npos) Add_Qty_Suffix(entry);
  return entry;
}
// The quantity solved for: 0 the inlet pressure, else the flow (version 4.0 also wrote 1 for it).
int Solve_For_Of_41(int number) {
  using namespace rss;
  return number == 0 ? Inlet_Pressure : Flow;
}
int Solve_For_Of_40(int number) {
  using namespace rss;
  // 0 and 1 are the old codes. Any other number passes through as it is, which covers files that
  // already hold this screen's own number for a quantity.
  return number == 0 ? Inlet_Pressure : number == 1 ? Flow : number;
}

// A value as another field shows it: with the decimals of the field it is copied from, the
// exact number behind it.
Control_State Copied_Value(const Calc_Snapshot& shown, int from) {
  // An empty source gives an empty state, so no 0 is made up for a field the file left blank.
  // Otherwise 12.3412 with two decimals is shown as 12.34, while 12.3412 stays behind it as the
  // exact value.
  const std::string& exact = shown.Text(Role::DAT, from);
  if (exact.empty()) return {};
  return {.text = Format_Value(Text_To_Value(exact), shown.Decimals(from)), .exact = exact};
}

// What version 4 has no line for. Both: the downstream flow and the stack outlet 0, the stack
// outlet atmospheric. 4.1: the stack as the upstream piping (efficiency, equation), the required
// capacity and the allowable build-up pressure those of the valve, the velocity limited to sonic.
void Version_41_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace rss;
  // The fill-in reads from the snapshot called shown, which has the file's own lines, and writes
  // only to fill. The copies below therefore need efficiency, flow, set pressure and equation to
  // have been read first.
  fill.Set_Text(Role::DAT, Stack_Outlet_Pressure, "0.00");
  fill.Set_Text(Role::DAT, Downstream_Flow, "0.00");
  fill.Set(Role::DAT, Stack_Efficiency, Copied_Value(shown, Upstream_Efficiency));
  fill.Set(Role::DAT, Required_Capacity, Copied_Value(shown, Flow));
  fill.Set(Role::DAT, Allowable_Build_Up, Copied_Value(shown, Set_Pressure));
  fill.Set_Text(Role::DAT_LST, Stack_Equation, shown.Text(Role::DAT_LST, Upstream_Equation));
  // Of the two velocity limits exactly one is ticked, as Check_Clicked demands; here it is the
  // sonic one.
  fill.Set(Role::CK, Atmospheric_Outlet, {.checked = true});
  fill.Set(Role::CK, Sonic_Limit, {.checked = true});
  fill.Set(Role::CK, Preference_Limit, {.checked = false});
}
// 4.0: one valve, the stack equation the screen's (a new screen's first one), no minimum
// build-up pressure, 0 required and allowable, the velocity limit of the preferences.
void Version_40_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace rss;
  // Required capacity and allowable build-up are set to 0 here, where version 4.1 copies them from
  // the valve's flow and set pressure.
  fill.Set_Text(Role::DAT, Min_Build_Up, "0.00");
  fill.Set_Text(Role::DAT, Stack_Outlet_Pressure, "0.00");
  fill.Set_Text(Role::DAT, Downstream_Flow, "0.00");
  fill.Set_Text(Role::DAT, Required_Capacity, "0.000");
  fill.Set_Text(Role::DAT, Allowable_Build_Up, "0.000");
  fill.Set_Text(Role::DAT_LST, Valve_Count, "");  // the first entry
  // Version 4.0 has no line for the stack equation, so the helper gets both snapshots and supplies
  // an entry when the list has none.
  Entry_When_None(shown, fill, Role::DAT_LST, Stack_Equation);
  fill.Set(Role::CK, Atmospheric_Outlet, {.checked = true});
  fill.Set(Role::CK, Sonic_Limit, {.checked = false});
  fill.Set(Role::CK, Preference_Limit, {.checked = true});
}

// Version 4: no revision line, no upper indices, the decimals of its fields in their own order,
// the values, the units and the equation and valve by name, padded, the quantity solved for,
// the two component lists, no gas block, the title and the notes.
Calc_File_Layout Older_4x(const std::string& signature, bool v41) {
  using namespace rss;
  // The 4.x layout shares no line list with 5.x: its counts, values and units each follow an order
  // of their own, and fields it lacks are left to the fill-in chosen at the end.
  Calc_File_Layout l{signature, -1, 99, {}};
  l.revision_line = false;
  l.decimals_bounds = false;
  l.clears_first = true;
  l.title_only = true;
  l.title_quoted = true;
  // 108 held a result this screen no longer shows.
  std::vector<int> counts = {Upstream_Efficiency, Inlet_Pressure, Elevation, Temperature, Set_Pressure, Flow,
                             Sizing_Factor, Upstream_Outlet, Status, Valve_Inlet, Valve_Outlet, Valve_Flow,
                             Stack_Inlet, 108, Stack_Flow};
  // The minimum build-up pressure is what 4.1 has beyond 4.0. It closes both the list of counts
  // and the list of values, so the two versions agree up to that point.
  if (v41) counts.push_back(Min_Build_Up);
  for (int entry : counts) l.lines.push_back({.kind = K::Decimals_Count, .decimals = entry});
  std::vector<int> values = {Upstream_Efficiency, Inlet_Pressure, Elevation, Temperature, Set_Pressure, Flow};
  if (v41) values.push_back(Min_Build_Up);
  for (int dat : values) l.lines.push_back({.kind = K::Value_Single, .role = Role::DAT, .index = dat, .read_single = true});
  // One form serves the units and the valve code: the text is trimmed on both sides before it is
  // looked up in its list, as the file padded it with blanks.
  auto padded = [](Role role, int index) {
    return File_Line{.kind = K::Text, .role = role, .index = index, .first_when_missing = true, .trim = File_Line::Trim::Both};
  };
  // Units and names are interleaved in the file: the efficiency unit, the supply equation, three
  // condition units, the valve, then the units of sizing factor and flow. Grouping them by kind
  // would misread the file.
  l.lines.push_back(padded(Role::UNIT_LST, Upstream_Efficiency));
  l.lines.push_back({.kind = K::List_Code, .role = Role::DAT_LST, .index = Upstream_Equation, .code_of_name = Eq_Code_Of_Padded_Name, .whole = true});
  for (int u : {Inlet_Pressure, Elevation, Temperature}) l.lines.push_back(padded(Role::UNIT_LST, u));
  l.lines.push_back(padded(Role::DAT_LST, Relief_Valve));
  for (int u : {Sizing_Factor, Flow}) l.lines.push_back(padded(Role::UNIT_LST, u));
  // The same stored number may mean different things in the two versions. A 2, for instance, is
  // the flow in 4.1 but is passed on unchanged for 4.0.
  l.lines.push_back({.kind = K::Solve_For, .role = Role::CALC, .number_of = v41 ? Solve_For_Of_41 : Solve_For_Of_40});
  for (int list : {Upstream_Components, Stack_Components})
    l.lines.push_back({.kind = K::List_Lines, .role = Role::COMP, .index = list, .entry_of = Component_Of_Padded, .whole = true});
  // The fill-in belongs to the version, because each lacks other fields; mixing them up would
  // overwrite a 4.1 file's minimum build-up pressure with 0.
  l.fill_in = v41 ? Version_41_Fill : Version_40_Fill;
  return l;
}

// The fields of each page.
void Declare_Rlf_Sys_Fields(Screen_Spec& s) {
  using namespace rss;
  // The station fields differ only in number and caption. They are marked as not numeric, in line
  // with Is_Text_Field, which keeps them out of the decimals handling.
  auto text = [](int dat, const char* caption, int lbl, const char* tip = "Enter Information") {
    Field_Spec f{.dat = dat, .caption = caption, .lbl = lbl, .frame = Station_Frame, .number = false};
    (void)tip;
    return f;
  };
  // One unit list serves each quantity over all pages: set, build-up and stack outlet pressures
  // follow the inlet pressure's list, the downstream flow and required capacity the flow's.
  // Picking a unit on the upstream page therefore changes the meaning of entries on other pages
  // too.
  s.fields = {
      text(Station_Id, "Station Identification:", Station_Id),
      text(Station_Description, "Station Description:", Station_Description),
      text(District_Id, "District Identification:", District_Id),
      text(Legal_Description, "Legal Description:", Legal_Description),
      text(Location, "Location:", Location),
      text(Review_Date, "Review Date:", Review_Date),
      text(Reviewed_By, "Reviewed By:", Reviewed_By),
      text(Previous_Review, "Previous Review:", Previous_Review_Label),
      {.dat = Next_Date, .caption = "Next Review:", .lbl = Next_Date, .frame = Station_Frame, .number = false,
       .buttons = {{Next_Review_Command, "Next Review Date", "Click To Calcuate The Next Code Required Check Date"}}},
      {.dat = Inlet_Pressure, .caption = "Inlet Pressure:", .calc = Inlet_Pressure, .unit_list = "PUS",
       .unit = "Psi", .frame = Upstream_Frame},
      {.dat = Elevation, .caption = "Elevation:", .lbl = Elevation, .unit_list = "LUS", .unit = "Feet",
       .frame = Upstream_Frame,
       .atm = {.caption = "Atm Pressure:", .pressure_list = Inlet_Pressure}},
      {.dat = Temperature, .caption = "Temperature:", .lbl = Temperature, .unit_list = "TUS", .unit = "Fahrenheit",
       .frame = Upstream_Frame,
       .refusal = "Unacceptable Flowing Temperature Value..."},
      {.dat = Flow, .caption = "Flow Rate:", .calc = Flow, .unit_list = "QUS", .unit = "Cfh",
       .frame = Upstream_Frame},
      {.dat = Upstream_Efficiency, .caption = "Efficiency:", .lbl = Upstream_Efficiency, .unit_list = "EUS",
       .unit = "Percent", .frame = Upstream_Piping_Frame,
       .refusal = "Unacceptable Supply Efficiency Value..."},
      {.dat = Upstream_Outlet, .caption = "Outlet Pressure:", .lbl = Upstream_Outlet, .frame = Upstream_Results_Frame},
      {.dat = Upstream_Velocity, .caption = "Maximum Velocity:", .lbl = Upstream_Velocity, .unit_list = "VELUS",
       .unit = "Ft/sec", .frame = Upstream_Results_Frame},
      {.dat = Sizing_Factor, .caption = "Sizing Factor:", .lbl = Sizing_Factor, .unit_list = "AUS", .unit = "Inches sq",
       .frame = Valve_Frame,
       .input_only = true, .after_options = true},
      {.dat = Set_Pressure, .caption = "Set Pressure:", .lbl = Set_Pressure, .units_of = Inlet_Pressure,
       .frame = Valve_Frame, .after_options = true},
      {.dat = Min_Build_Up, .caption = "Minimum Build-Up:", .lbl = Min_Build_Up, .units_of = Inlet_Pressure,
       .frame = Valve_Frame, .after_options = true,
       .kind = Value_Kind::Not_Negative, .refusal = "Unacceptable Minimum Build-Up Pressure Value..."},
      {.dat = Downstream_Flow, .caption = "Downstream Flow:", .lbl = Downstream_Flow, .units_of = Flow,
       .frame = Valve_Frame, .after_options = true},
      {.dat = Valve_Inlet, .caption = "Inlet (Build-Up) Pressure:", .lbl = Valve_Inlet, .frame = Valve_Results_Frame},
      {.dat = Valve_Outlet, .caption = "Outlet (Back) Pressure:", .lbl = Valve_Outlet, .frame = Valve_Results_Frame},
      {.dat = Valve_Flow, .caption = "Flow Rate:", .lbl = Valve_Flow, .frame = Valve_Results_Frame},
      {.dat = Valve_Velocity, .caption = "Outlet Velocity:", .lbl = Valve_Velocity, .frame = Valve_Results_Frame},
      {.dat = Valve_Outlet_Temperature, .caption = "Outlet Temperature:", .lbl = Valve_Outlet_Temperature,
       .frame = Valve_Results_Frame},
      {.dat = Status, .caption = "Status:", .lbl = Status, .frame = Status_Frame, .text_box = true},
      {.dat = Stack_Efficiency, .caption = "Efficiency:", .lbl = Stack_Efficiency, .units_of = Upstream_Efficiency,
       .frame = Stack_Piping_Frame,
       .refusal = "Unacceptable Stack Efficiency Value..."},
      {.dat = Stack_Outlet_Pressure, .caption = "Outlet Pressure:", .lbl = Stack_Outlet_Pressure,
       .units_of = Inlet_Pressure, .frame = Stack_Frame},
      {.dat = Stack_Inlet, .caption = "Inlet Pressure:", .lbl = Stack_Inlet, .frame = Stack_Results_Frame},
      {.dat = Stack_Flow, .caption = "Flow Rate:", .lbl = Stack_Flow, .frame = Stack_Results_Frame},
      {.dat = Stack_Velocity, .caption = "Maximum Velocity:", .lbl = Stack_Velocity, .frame = Stack_Results_Frame},
      {.dat = Stack_Outlet, .caption = "Outlet Pressure:", .lbl = Stack_Outlet, .frame = Stack_Results_Frame},
      {.dat = Required_Capacity, .caption = "Required:", .lbl = Required_Capacity, .units_of = Flow,
       .frame = Capacity_Frame},
      {.dat = Capacity, .caption = "Calculated:", .lbl = Capacity, .frame = Capacity_Frame},
      {.dat = Allowable_Build_Up, .caption = "Allowable:", .lbl = Allowable_Build_Up, .units_of = Inlet_Pressure,
       .frame = Build_Up_Frame},
      {.dat = Build_Up, .caption = "Calculated:", .lbl = Build_Up, .frame = Build_Up_Frame},
      {.dat = Allowable_Velocity, .caption = "Allowable:", .lbl = Allowable_Velocity, .units_of = Upstream_Velocity,
       .frame = Velocity_Frame},
      {.dat = Largest_Velocity, .caption = "Calculated:", .lbl = Largest_Velocity, .frame = Velocity_Frame},
  };
}

}  // namespace

Screen_Spec Rlf_Sys_Spec() {
  using namespace rss;
  Screen_Spec s = Catalogue_Spec("CalcRlfSys");  // 38, "Relief Valve & Piping System", "rss", KX53 .. KX40
  // The two bounds are the highest input and the highest result that have decimals stored in the
  // file. Older_5x uses the same pair, so raising one here must not change what the older layouts
  // expect.
  s.input_decimals_max = Allowable_Velocity;
  s.result_decimals_max = Valve_Outlet_Temperature;
  s.decimals_left_out = {Status};  // the operating status is a text
  s.tabs.assign(std::begin(Rlf_Sys_Tabs), std::end(Rlf_Sys_Tabs));
  s.tab_navigation.first_command = Tab_Steps;
  // The third value is the page a frame lies on, and Tab_Shown uses it to lock the frames of the
  // pages not shown. The schematic frame is not listed, because Build_Own makes it and it stays
  // usable beside every page. A doubled ampersand shows as a single one.
  s.frames = {{Station_Frame, "Station Data...", General_Page},
              {Upstream_Frame, "Conditions...", Upstream_Page},
              {Upstream_Piping_Frame, "Components...", Upstream_Page},
              {Upstream_Results_Frame, "Calculated Values...", Upstream_Page},
              {Valve_Frame, "Valve Data...", Valve_Page},
              {Valve_Results_Frame, "Calculated Values...", Valve_Page},
              {Status_Frame, "Operating Status...", Valve_Page},
              {Stack_Piping_Frame, "Components...", Stack_Page},
              {Stack_Frame, "Conditions...", Stack_Page},
              {Stack_Results_Frame, "Calculated Values...", Stack_Page},
              {Capacity_Frame, "Relief Valve && Stack Capacity...", Compliance_Page},
              {Build_Up_Frame, "Build-Up Pressure...", Compliance_Page},
              {Velocity_Frame, "Maximum Velocity...", Compliance_Page}};
  Declare_Rlf_Sys_Fields(s);
  // The equations and the number of valves are kept when the form is cleared, but the relief valve
  // is not. That is why Clear_All has to bring the sizing factor up to date afterwards.
  s.lists = {
      {.index = Upstream_Equation, .caption = "Flow Equation:", .lbl = Upstream_Equation_Label, .keyword = "EQ",
       .default_entry = -1, .frame = Upstream_Piping_Frame,
       .tooltip = "Select An Equation From The List", .kept_by_clear = true, .data_list = true},
      {.index = Relief_Valve, .caption = "Size/Type:", .lbl = Relief_Valve_Label, .keyword = "RLF",
       .default_entry = -1, .frame = Valve_Frame,
       .tooltip = "Select A Device Code From The List Or Click ? To Display Selection Screen", .data_list = true,
       .buttons = {{Valve_Picker, "?", "Click To Display Device Selection Screen"},
                   {Valve_Data, "i", "Click To Display Relief Valve Data"}}},
      {.index = Valve_Count, .caption = "Number Of Valves:", .lbl = Valve_Count_Label, .keyword = "1TO2",
       .default_entry = -1, .frame = Valve_Frame,
       .tooltip = "Select A Number From The List", .kept_by_clear = true, .data_list = true},
      {.index = Stack_Equation, .caption = "Flow Equation:", .lbl = Stack_Equation_Label, .keyword = "EQ",
       .default_entry = -1, .frame = Stack_Piping_Frame,
       .tooltip = "Select An Equation From The List", .kept_by_clear = true, .data_list = true},
  };
  // A new screen starts with an atmospheric stack outlet and no velocity limit. Set_Up runs
  // Check_Clicked for each box, so the fields that depend on them match from the start.
  s.checks = {{Atmospheric_Outlet, "Set To Atmospheric Pressure", true, Stack_Frame,
               "Check To Set The Outlet Pressure To The Atmospheric Pressure"},
              {Sonic_Limit, "Limit To Sonic Velocity", false, Velocity_Frame, "Check To Limit The Stack Velocity",
               true},
              {Preference_Limit, "Use Velocity Limit Set In Preferences", false, Velocity_Frame,
               "Check To Limit The Stack Velocity", true}};
  s.component_lists = {{.index = Upstream_Components,
                        .frame = Upstream_Piping_Frame,
                        .add = Upstream_Add,
                        .remove = Upstream_Remove,
                        .insert = Upstream_Insert,
                        .clear = Upstream_Clear,
                        .fittings = 2},
                       {.index = Stack_Components,
                        .frame = Stack_Piping_Frame,
                        .add = Stack_Add,
                        .remove = Stack_Remove,
                        .insert = Stack_Insert,
                        .clear = Stack_Clear}};
  s.commands = {{0, Command::Calculate}, {6, Command::Open},   {2, Command::Save},
                {3, Command::Print},     {4, Command::Close},  {5, Command::Base_Conditions},
                {14, Command::Notes},    {15, Command::Clear}, {16, Command::Cancel},
                {20, Command::Help}};
  s.report = Rlf_Sys_Report();
  s.solve_for = {Inlet_Pressure, Flow};
  // Nothing is solved for until the user chooses the inlet pressure or the flow, unlike the single
  // valve screen, which falls back on the flow.
  s.default_solve_for = -1;
  s.file_lines = Rlf_Sys_Lines(true, true, false);
  // The signature selects the layout. KX52 differs from the current version by the missing
  // atmospheric box, KX51 also lacks the previous review, and KX50 in addition wrote its equations
  // by name.
  s.older_layouts = {Older_5x("KX52_RSS", true, false), Older_5x("KX51_RSS", false, false),
                     Older_5x("KX50_RSS", false, true), Older_4x("KX41_RSS", true), Older_4x("KX40_RSS", false)};
  s.gas_record = true;
  s.base_cond_screen = true;
  s.share_part = Share_Part::Full;
  // Kind 3 marks this screen as the source. The pressure unit is sent twice, once for the inlet
  // and once for the relief pressures, because a receiver may take either part without the other.
  s.share = Share_Links("CalcRlfSys",
                        {Share_Constant("Source_Kind", "3"),
                         Share_Value("Supply_Efficiency", {Role::DAT, Upstream_Efficiency}),
                         Share_Value("Efficiency_Units", {Role::UNIT_LST, Upstream_Efficiency}),
                         Share_Value("Supply_Flow_Equation", {Role::DAT_LST, Upstream_Equation}),
                         Share_Value("Inlet_Pressure", {Role::DAT, Inlet_Pressure}),
                         Share_Value("Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}),
                         Share_Value("Elevation", {Role::DAT, Elevation}),
                         Share_Value("Elevation_Units", {Role::UNIT_LST, Elevation}),
                         Share_Patm("Patm_Method"),
                         Share_Value("Temperature", {Role::DAT, Temperature}),
                         Share_Value("Temperature_Units", {Role::UNIT_LST, Temperature}),
                         Share_Value("Flow_Rate", {Role::DAT, Flow}),
                         Share_Value("Flow_Rate_Units", {Role::UNIT_LST, Flow}),
                         Share_Value("Velocity_Units", {Role::UNIT_LST, Upstream_Velocity}),
                         Share_Components("Supply_Components", Upstream_Components),
                         Share_Value("Relief_Code", {Role::DAT_LST, Relief_Valve}),
                         Share_Value("Sizing_Factor_Units", {Role::UNIT_LST, Sizing_Factor}),
                         Share_Value("Relief_Set_Pressure", {Role::DAT, Set_Pressure}),
                         Share_Value("Relief_Pressure_Units", {Role::UNIT_LST, Inlet_Pressure}),
                         Share_Value("Min_Buildup_Pressure", {Role::DAT, Min_Build_Up}),
                         Share_Value("Relief_Valve_Count", {Role::DAT_LST, Valve_Count}),
                         Share_Value("Min_Downstream_Flow", {Role::DAT, Downstream_Flow}),
                         Share_Components("Stack_Components", Stack_Components),
                         Share_Value("Stack_Efficiency", {Role::DAT, Stack_Efficiency}),
                         Share_Value("Stack_Flow_Equation", {Role::DAT_LST, Stack_Equation}),
                         Share_Value("Outlet_Set_Pressure", {Role::DAT, Stack_Outlet_Pressure})});
  for (Share_Link& l : s.share) {
    const std::string& f = l.field;
    // Each group is taken only from kinds that have such a part. A block of kind 5, which the
    // single valve screen publishes, gives its valve and set pressure here, while the supply
    // piping and the stack stay as they are. Links not named in this loop keep the rule they came
    // with.
    if (f == "Supply_Components" || f == "Supply_Efficiency" || f == "Efficiency_Units" || f == "Supply_Flow_Equation")
      l.take_when = [](const Shared_Block& b) { return Kind_Is(b, {"1", "2", "3"}); };
    else if (f == "Relief_Code" || f == "Sizing_Factor_Units" || f == "Relief_Set_Pressure" ||
             f == "Min_Buildup_Pressure" || f == "Relief_Valve_Count" || f == "Min_Downstream_Flow")
      l.take_when = [](const Shared_Block& b) { return Kind_Is(b, {"2", "3", "5"}); };
    else if (f == "Stack_Components" || f == "Stack_Efficiency" || f == "Stack_Flow_Equation")
      l.take_when = [](const Shared_Block& b) { return Kind_Is(b, {"2", "3"}); };
    if (f == "Outlet_Set_Pressure") {
      l.take_when = [](const Shared_Block& b) { return Kind_Is(b, {"2", "3"}); };
      // Neither written nor taken while the outlet is atmospheric: a publisher's atmospheric
      // outlet is no pressure, and this screen's check box holds its 0 against any value.
      auto free_outlet = [](const QWidget* screen) {
        // The box is tested for null before its state is read; without a box the outlet counts as
        // free.
        const auto* s = static_cast<const Calc_Screen*>(screen);
        return !(s->CK(Atmospheric_Outlet) && s->CK(Atmospheric_Outlet)->isChecked());
      };
      // The same test guards both directions: "when" the writing and "take_if" the taking.
      l.when = free_outlet;
      l.take_if = free_outlet;
    }
  }
  // The sample solves for the inlet pressure at 90000 Cfh, so the flow is given and no inlet
  // pressure is entered. The required capacity is the same 90000.
  s.sample = {"Inlet Pressure Of A 2 x 3 Inch Relief Valve",
              {{{Role::DAT_LST, Relief_Valve}, "EXAMPLE RV 2X3 G"},
               {{Role::DAT_LST, Valve_Count}, "1"},
               {{Role::DAT_LST, Upstream_Equation}, "Weymouth"},
               {{Role::DAT_LST, Stack_Equation}, "Weymouth"},
               {{Role::COMP, Upstream_Components}, "P: 4 STL STD  L: 100 Feet"},
               // A stack of the valve's 3 in outlet: a 2 in one ran the gas at 1,192 ft/s.
               {{Role::COMP, Stack_Components}, "P: 3 STL STD  L: 10 Feet"},
               {{Role::UNIT_LST, Upstream_Efficiency}, "Percent"},
               {{Role::DAT, Upstream_Efficiency}, "100"},
               {{Role::DAT, Stack_Efficiency}, "100"},
               {{Role::UNIT_LST, Inlet_Pressure}, "Psi"},
               {{Role::DAT, Elevation}, "0"},
               {{Role::UNIT_LST, Temperature}, "Fahrenheit"},
               {{Role::DAT, Temperature}, "60"},
               {{Role::UNIT_LST, Flow}, "Cfh"},
               {{Role::DAT, Flow}, "90000"},
               {{Role::DAT, Set_Pressure}, "100"},
               {{Role::DAT, Min_Build_Up}, "10"},
               {{Role::DAT, Downstream_Flow}, "0"},
               {{Role::DAT, Required_Capacity}, "90000"},
               {{Role::DAT, Allowable_Build_Up}, "150"},
               {{Role::DAT, Allowable_Velocity}, "500"},
               {{Role::UNIT_LST, Upstream_Velocity}, "Ft/sec"},
               {{Role::UNIT_LST, Sizing_Factor}, "Inches sq"}},
              Inlet_Pressure};
  s.help = {"A gas relief installation checked as a whole: the supply piping with its relief branches, one or two "
            "relief valves of one size and the vent stack behind each, solved for the inlet pressure that relieves "
            "a flow or for the largest flow an inlet pressure passes, with the build-up and back pressures, the "
            "operating status, the velocities and the compliance of capacity, build-up pressure and velocity.",
            {"Pipe Flow - the selected flow equation for the supply and the stack piping.",
             "Relief Valve Flow - the valve's own capacity equation, as its relief-valve table row names it."}};
  return s;
}

CalcRlfSys::CalcRlfSys() : Calc_Screen(Rlf_Sys_Spec()) {}

// The table row is the data stored with the list's entry, not its position, so the order of the
// list does not matter. With nothing selected there is no data to read, and -1 is returned.
int CalcRlfSys::Relief_Row() const {
  using namespace rss;
  const QComboBox* list = DAT_LST(Relief_Valve);
  if (!list || list->currentIndex() < 0) return -1;
  return list->currentData().toInt();
}

void CalcRlfSys::Build_Own() {
  using namespace rss;
  // The relief valves of the table, each with its row.
  {
    // Signals are blocked so that filling the list is not taken for a pick of a valve. A combo box
    // selects its first entry when it is filled from empty, so the selection is taken off again to
    // leave the new screen without a valve.
    const QSignalBlocker block(DAT_LST(Relief_Valve));
    Fill_Equip_List(DAT_LST(Relief_Valve), "RLF", true);
    DAT_LST(Relief_Valve)->setCurrentIndex(-1);
  }
  auto* frame = new QGroupBox(QStringLiteral("Schematic..."), this);
  Tag_Control(frame, Role::FRM, Schematic_Frame);
  auto* layout = new QVBoxLayout(frame);
  schematic_ = new Rlf_Schematic(frame);
  // A click on a part of the schematic opens its page. The schematic reports the page number
  // itself, so its numbers have to match the order of the tabs.
  schematic_->clicked = [this](int tab) { Select_Tab(tab); };
  layout->addWidget(schematic_);
  Body_Layout()->insertWidget(0, frame);
  // Two flashers are needed because they end at different times: the schematic's on a change of
  // page, the tab marks when the results are cleared.
  blink_ = Add_Flasher(400, false);
  error_flash_ = Add_Flasher(800, true);
}

void CalcRlfSys::Set_Up() {
  using namespace rss;
  // The captions the pages were built with (their letters free of the commands'), which the
  // error marks give back.
  for (int tab = 0; tab < 5 && TB() && tab < TB()->count(); ++tab) tab_captions_[tab] = TB()->tabText(tab);
  // The check boxes apply their rules before the frame recalculates.
  for (int i = Atmospheric_Outlet; i <= Preference_Limit; ++i) {
    // Disconnecting removes this screen's earlier handlers of the toggle. Otherwise the
    // recalculation could run before Check_Clicked and take both velocity limits, or a stack
    // outlet that the box is about to set to 0.
    disconnect(CK(i), &QCheckBox::toggled, this, nullptr);
    connect(CK(i), &QCheckBox::toggled, this, Guarded([this, i] {
      Check_Clicked(i);
      CK_Calc();
    }));
  }
  // The picker receives the device kind and the present code through shared state and returns the
  // chosen code the same way. The list is changed only when the dialog flag is 0, so a dialog left
  // otherwise keeps the valve.
  connect(CMD(Valve_Picker), &QPushButton::clicked, this, Guarded([this] {
    Select_Device_Kind() = 1;
    Selected_Device_Code() = DAT_LST(Relief_Valve)->currentText().toStdString();
    Show_Select_Device();
    if (Dialog_Flag() == 0) Select_List_Text(DAT_LST(Relief_Valve), Selected_Device_Code());
    Next_Field(CMD(Valve_Picker));
  }));
  // The data view needs a table row, so a screen without a valve gets a message instead. The focus
  // moves on in both cases.
  connect(CMD(Valve_Data), &QPushButton::clicked, this, Guarded([this] {
    const int row = Relief_Row();
    if (row < 0)
      Msg().Warning("No Data Available For This Size/Type Code...");
    else
      Show_Device_Dialog(1, 0, row, "", "", "");
    Next_Field(CMD(Valve_Data));
  }));
  connect(CMD(Next_Review_Command), &QPushButton::clicked, this, Guarded([this] { Next_Review(); }));
  // The next review date can be worked out only under regulatory codes 1 and 3. The setting is
  // read here, when the screen is set up.
  CMD(Next_Review_Command)->setEnabled(Settings().Regulatory_Code == 1 || Settings().Regulatory_Code == 3);
  for (int dat : {Station_Id, Station_Description, District_Id, Legal_Description, Location, Reviewed_By})
    DAT(dat)->setToolTip(QStringLiteral("Enter Information"));
  for (int dat : {Previous_Review, Review_Date, Next_Date}) DAT(dat)->setToolTip(QStringLiteral("Enter A Date - MM/DD/YYYY"));
  // Results are numbered from 100 on, so this one test tells them from the inputs. Controls that
  // cannot be found are passed over.
  for (const Field_Spec& f : Spec().fields)
    if (f.dat >= 100)
      if (QWidget* result = Find_Control(this, Role::DAT, f.dat))
        result->setToolTip(QStringLiteral("Calculated Value"));
  // Placed after the loop so that this text stays, whatever tooltip the loop gave the status.
  if (QWidget* status = Find_Control(this, Role::DAT, Status)) status->setToolTip(QStringLiteral("Calculation Details"));
  DAT(Min_Build_Up)->setToolTip(QStringLiteral("Enter A Value Above The Set Pressure"));
  TB()->setToolTip(QStringLiteral("Click A Tab To Display The Associated Data"));
  connect(TB(), &QTabWidget::currentChanged, this, Guarded([this] { Tab_Shown(); }));
  // No box has been toggled and no quantity clicked yet, so the rules are applied once by hand.
  // Without this the entry styles would not fit the boxes until the first click.
  for (int i = Atmospheric_Outlet; i <= Preference_Limit; ++i) Check_Clicked(i);
  Solve_For_Changed(Solve_For_Index);
  Show_Sizing_Factor();
  Tab_Shown();
}

// Keeps the entries in line with the three boxes. It changes only controls and does not
// recalculate; the toggle handler in Set_Up does that afterwards.
void CalcRlfSys::Check_Clicked(int index) {
  using namespace rss;
  if (index == Atmospheric_Outlet) {
    if (CK(Atmospheric_Outlet)->isChecked()) {
      // An atmospheric outlet is a pressure of 0, written with the field's own decimals, and the
      // field no longer counts as an entry. Unticking the box opens the field again but leaves the
      // 0 in it.
      Set_Input_Style(DAT(Stack_Outlet_Pressure), 1);
      DAT(Stack_Outlet_Pressure)->setText(QString::fromStdString(Format_Value(0, Decimals_Of(Stack_Outlet_Pressure))));
    } else {
      Set_Input_Style(DAT(Stack_Outlet_Pressure), 0);
    }
    return;
  }
  // Sonic velocity and the preference limit exclude each other.
  QCheckBox* other = CK(index == Sonic_Limit ? Preference_Limit : Sonic_Limit);
  // The box passed in wins: with the sonic limit ticked, a click on the preference limit unticks
  // the sonic one. Signals are blocked meanwhile, or the second box's toggle would call this
  // method again and start another calculation.
  if (CK(index)->isChecked() && other->isChecked()) {
    const QSignalBlocker block(other);
    other->setChecked(false);
  }
  // With either limit in force the allowable velocity is not typed, so the field is open only
  // while both boxes are off.
  Set_Input_Style(DAT(Allowable_Velocity), CK(Sonic_Limit)->isChecked() || CK(Preference_Limit)->isChecked() ? 1 : 0);
}

void CalcRlfSys::Next_Review() {
  using namespace rss;
  // Reads the review date and writes the next date; the other dates are not touched.
  Fill_Next_Review(DAT(Review_Date), DAT(Next_Date));
}

// Shows the valve's value from its table row, as an area in the chosen unit or as a plain valve
// factor. It runs after a change of valve, unit or decimals, after a file is read and after a
// clear, and starts from the table each time, so repeated unit changes add no rounding error.
void CalcRlfSys::Show_Sizing_Factor() {
  using namespace rss;
  const int row = Relief_Row();
  const Relief_Record* r = Relief_At(row);
  QComboBox* area = UNIT_LST(Sizing_Factor);
  const bool by_area = r && row > 0 && Relief_Area_Equation(r->equation);
  area->setHidden(!by_area);
  if (!r) {
    // With no valve the area unit is already hidden, and the field is emptied so that the last
    // valve's value does not remain.
    DAT(Sizing_Factor)->clear();
    return;
  }
  double value = r->valve_factor;
  if (by_area) {
    // With no unit chosen the valve's own is selected; " sq" is added because the list's entries
    // are worded like "Inches sq". Signals are blocked, since the selection would otherwise come
    // back here through Unit_Picked.
    if (area->currentIndex() < 0) {
      const QSignalBlocker block(area);
      Select_List_Text(area, r->ads_units.Value() + " sq");
    }
    // Multiplying by the valve's unit factor gives the base unit, and dividing by the list's
    // factor gives the unit shown. An area of 1.44 square inches comes to 0.01 square feet, and
    // with equal units the factors cancel out. The cast to double keeps the steps between from
    // being rounded to float.
    value = double(r->orifice_area) * Get_Unit_Factor("AUS", r->ads_units.Value()) /
            Get_Unit_Factor("AUS", area->currentText().toStdString());
  }
  // An area in a large unit shows its first digits, and the calculation takes the valve's value,
  // not the digits shown.
  Set_Exact_Value(DAT(Sizing_Factor), Result_Value_Text(value, Decimals_Of(Sizing_Factor)),
                  Exact_Value_Text(static_cast<float>(value)));
}

void CalcRlfSys::Code_Picked(int dat) {
  using namespace rss;
  if (dat == Relief_Valve) Show_Sizing_Factor();
}

void CalcRlfSys::Unit_Picked(int index) {
  using namespace rss;
  // Only the sizing factor is worked out again here, because it comes from the table and is no
  // entry of the user's.
  if (index == Sizing_Factor) Show_Sizing_Factor();
}

void CalcRlfSys::Solve_For_Changed(int index) {
  using namespace rss;
  // The required capacity is open for entry unless the inlet pressure is solved for, so it is also
  // open while nothing has been chosen.
  Set_Input_Style(DAT(Required_Capacity), index == Inlet_Pressure ? 1 : 0);
}

void CalcRlfSys::Results_Cleared() {
  using namespace rss;
  // Under a limit the allowable velocity belongs to the results and goes with them, while a typed
  // one stays. Testing the box for null covers a clearing that comes before the boxes are built.
  if (CK(Sonic_Limit) && (CK(Sonic_Limit)->isChecked() || CK(Preference_Limit)->isChecked())) DAT(Allowable_Velocity)->clear();
  // The red results are gone, so the marks on their tabs go too.
  Reset_Tmr(1);
}

void CalcRlfSys::Clear_All() {
  using namespace rss;
  // The base class clears first, as both later steps repair what it did: the sizing factor follows
  // the emptied valve list, and an atmospheric outlet gets its 0 back.
  Calc_Screen::Clear_All();
  Show_Sizing_Factor();
  Check_Clicked(Atmospheric_Outlet);
}

void CalcRlfSys::Edit_Field_Decimals(int dat) {
  using namespace rss;
  // This test has to come before the one for text fields, since Previous_Review is one of them and
  // would leave without copying. The review date becomes the previous review, and no decimals are
  // involved.
  if (dat == Previous_Review) {
    DAT(Previous_Review)->setText(DAT(Review_Date)->text());
    return;
  }
  if (Is_Text_Field(dat)) return;
  Calc_Screen::Edit_Field_Decimals(dat);
}

// Carries a new decimals count to the fields that show the same quantity elsewhere. With
// Stack_Velocity set to 1, Upstream_Velocity and Largest_Velocity get 1 as well; a field in no
// group keeps its count to itself.
void CalcRlfSys::Decimals_Changed(int dat) {
  using namespace rss;
  // Fields that show one quantity share one count.
  static const std::vector<std::vector<int>> groups = {
      {Upstream_Outlet, Valve_Inlet}, {Upstream_Velocity, Stack_Velocity, Largest_Velocity}, {Valve_Outlet, Stack_Inlet, Capacity}};
  const std::int16_t d = Field_Decimals[static_cast<size_t>(dat)];
  for (const auto& g : groups)
    if (std::find(g.begin(), g.end(), dat) != g.end())
      for (int other : g) Field_Decimals[static_cast<size_t>(other)] = d;
  if (dat == Valve_Flow) Field_Decimals[Stack_Flow] = d;
  // The sizing factor is written again from the table value, so added decimals show true digits
  // and not zeros.
  if (dat == Sizing_Factor) Show_Sizing_Factor();
}

// Puts the dependent controls in order after the file's lines are in. If a file has both velocity
// limits ticked, the loop reaches the sonic one first and unticks the preference limit. The sizing
// factor is taken from the valve table for the code that was read.
void CalcRlfSys::File_Read() {
  using namespace rss;
  // A stack outlet pressure keeps the sign its file gave it: a negative one is refused when the
  // system is calculated, not made into another pressure. Of the two velocity limits one holds.
  for (int i = Atmospheric_Outlet; i <= Preference_Limit; ++i) Check_Clicked(i);
  Show_Sizing_Factor();
}

void CalcRlfSys::Run_Calculation(bool report) {
  using namespace rss;
  Calc_Snapshot in = Snapshot(report);
  // The snapshot's entry for the valve gets the table row as its code, which is how the engine
  // learns which valve to use. Only this copy is changed, not the list on the screen.
  in.controls[{Role::DAT_LST, Relief_Valve}].code = Relief_Row();
  // The dialogue object is handed to the engine so that it can speak to the user during a run
  // without knowing the screen.
  Messenger_Dialogue dialogue;
  const Rlf_Sys_Run run = Run_Rlf_Sys(in, Screen_Gas_Record, dialogue);
  Keep_Run(run);
  // The marks are set only after a successful outcome has been shown, because they are read from
  // the colour of the results on the screen. A run without a solution clears the form instead;
  // other failures leave it as it stands.
  if (Show_Outcome(run, report))
    Ck_Error();
  else if (run.no_solution)
    Clear_Form();
}

// ---- flashing -----------------------------------------------------------------------------

void CalcRlfSys::Ck_Error() {
  using namespace rss;
  // The flashing of tabs is a user setting; with it off, the red results alone show what is wrong.
  if (!Error_Tabs_Flash()) return;
  // The results that mark their page, page by page (the general page has none).
  static const std::vector<int> red_of[5] = {{},
                                             {Upstream_Outlet, Upstream_Velocity},
                                             {Valve_Inlet, Valve_Outlet, Valve_Flow},
                                             {Stack_Inlet, Stack_Flow, Stack_Velocity},
                                             {Capacity, Build_Up, Largest_Velocity}};
  bool any = false;
  for (int tab = Upstream_Page; tab <= Compliance_Page; ++tab) {
    // Each mark starts from false, so a page whose results are no longer red loses the mark of an
    // earlier run. One red result is enough to mark its page.
    marks_[tab] = false;
    for (int dat : red_of[tab]) marks_[tab] = marks_[tab] || Shown_Red(DAT(dat));
    any = any || marks_[tab];
  }
  // A running flasher is not started again: its callback reads marks_ on each beat and so picks up
  // the new marks by itself.
  if (!any || error_flash_->Running()) return;
  // On each beat the callback goes through the tabs and touches only the marked ones, using the
  // captions stored in Set_Up and not the text a tab has at that moment.
  error_flash_->Start([this](bool shown) {
    for (int tab = 0; tab < 5; ++tab)
      if (marks_[tab])
        Flash_Tab_Caption(TB(), tab, tab_captions_[tab], shown);
  });
}

// Index 0 ends the blinking of the schematic, index 1 takes the marks off the tabs. The second
// does not stop error_flash_; with the marks off its callback finds no tab to change.
void CalcRlfSys::Reset_Tmr(int index) {
  if (index == 0) {
    if (blink_) blink_->Stop();
    // The blink may have stopped while its item was hidden, so every part is shown again. The
    // yellow valve is a state and not a phase of the blink, so its present value is carried over.
    if (schematic_) schematic_->state = {.upstream = true, .valve = true, .valve_yellow = schematic_->state.valve_yellow, .stack = true};
    if (schematic_) schematic_->update();
  } else if (index == 1) {
    for (int tab = 0; tab < 5; ++tab) {
      marks_[tab] = false;
      // The stored caption is written back, since the beat may have left the tab with its flashing
      // text.
      Set_Tab_Text(TB(), tab, tab_captions_[tab]);
    }
  }
}

// Runs on a change of page, once at the end of Set_Up, and after a printed schematic through
// show_blink. It locks the pages not shown and starts the blink that belongs to the present one.
void CalcRlfSys::Tab_Shown() {
  using namespace rss;
  // Only the page shown takes keys: the frames of the other pages are disabled.
  if (const QTabWidget* tb = TB())
    for (const Frame_Spec& f : Spec().frames)
      if (f.tab >= 0)
        Lock_With_Page(Find_Control(this, Role::FRM, f.index), f.tab != tb->currentIndex());
  // The old blink ends before a new one starts, so the item of the page just left is not kept
  // hidden.
  Reset_Tmr(0);
  // Comes after the reset, so with blinking switched off the schematic still stands complete.
  if (!Schematic_Item_Blinks() || !schematic_ || !TB()) return;
  auto blink = [this](Schematic_Item item) {
    blink_->Start([this, item](bool shown) { schematic_->Show_Item(item, shown); });
  };
  switch (TB()->currentIndex()) {
    case Upstream_Page: blink(Schematic_Item::Upstream); break;
    case Valve_Page:
      if (schematic_->state.valve) blink(Schematic_Item::Valve);
      if (schematic_->state.valve_yellow) blink(Schematic_Item::Valve_Yellow);
      break;
    case Stack_Page: blink(Schematic_Item::Stack); break;
    // The general and compliance pages have no part in the schematic, so nothing blinks for them.
    default: break;
  }
}

QWidget* Create_CalcRlfSys() { return Create_Screen<CalcRlfSys>(); }

// The reports of devices/screens/rlf_sys_reports.h print from this record.
Calc_Print_Data CalcRlfSys::Report_Record() {
  Calc_Print_Data d = Print_Record();
  // The reference leads into d itself, so the lines below fill the record that is returned.
  Rlf_Sys_Drawing& drawn = Rlf_Sys_Drawing_In(d);
  // Both pictures of the valve are put in the record, and the flag two lines below tells which
  // state the screen shows. The print thus needs no access to the schematic.
  drawn.valve_png = Rlf_Valve_Png(false);
  drawn.yellow_valve_png = Rlf_Valve_Png(true);
  drawn.yellow_valve_shown = schematic_ && schematic_->state.valve_yellow;
  // The printed schematic shows every item, whatever the blink has hidden: the page shown
  // again while it draws blinks nothing, and blinks again afterwards.
  d.drawing->show_blink = [this] { Tab_Shown(); };
  return d;
}

// Builds a fresh record for each call, so the print shows the screen as it stands. The page number
// is passed by reference, which lets the printing routine advance it for the caller.
void CalcRlfSys::Print_Schematic(int flag, std::int16_t& page) { Print_Rlf_Sys_Schematic(Report_Record(), flag, page); }

}  // namespace kx
