/*
 * Sets up the screen for external loads on a buried pipe at a road or rail crossing, with two
 * steel methods and three polyethylene methods sharing one set of controls. External_Spec gathers
 * the controls, variants, file lines, older layouts and share links, then passes the spec through
 * External_Report. Choosing a method runs Method_Changed, which shows the variant's rows first and
 * then adjusts them for the crossing, because the later step rewrites what the earlier one set.
 * Run_Calculation hands a snapshot to Run_External and fills the results grid, which is emptied
 * when the results are cleared.
 */
#include "design/screens/calc_external.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/base/combo_lists.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/share_map.h"
#include "common/calc_file_io.h"
#include "common/calc_file_layout.h"
#include "common/number_entry.h"
#include "design/engine/external_calc.h"
#include "design/screens/select_modulus.h"
#include "tables/engine/prop_tables.h"
#include "utilities/screens/select_data.h"

namespace kx {

Screen_Spec External_Report(Screen_Spec s);  // calc_external_report.cpp

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

const Entries Gptc_Support = {{"0 - Consolidated Rock", 0}, {"30 - Open Trench", 1}, {"60", 2}, {"90 - Bored", 3},
                              {"120", 4}, {"150", 5}, {"180", 6}};
// The number is the entry's code, which Refill stores as item data, and it need not equal the
// place in the list: "Clay - Ordinary Filling" stands first but has code 3. Sorting the texts anew
// must leave each code with its text.
const Entries Gptc_Backfill = {{"Clay - Ordinary Filling", 3}, {"Clay - Saturated", 4},
                               {"Granular - Before Tamping", 0}, {"Sand - Ordinary Filling", 1},
                               {"Topsoil - Saturated", 2}};
const Entries Api_Soil = {{"Clay - Soft", 0},   {"Clay - Stiff", 1}, {"Gravel - Dense", 2},
                          {"Gravel - Loose to Medium", 3}, {"Sand - Dense", 4}, {"Sand - Loose to Medium", 5},
                          {"Silt - Soft", 6},   {"Silt - Stiff", 7}};
// The codes run in pairs, even for a single axle and odd for a tandem one, so "Rigid Pavement -
// Single" is 4 and "Rigid Pavement - Tandem" is 5.
const Entries Api_Roadway = {{"Flexible Pavement - Single", 0}, {"Flexible Pavement - Tandem", 1},
                             {"No Pavement - Single", 2},       {"No Pavement - Tandem", 3},
                             {"Rigid Pavement - Single", 4},    {"Rigid Pavement - Tandem", 5}};
const Entries Api_Railway = {{"Single Track", 0}, {"Double Track", 1}};
// The code is the impact factor in hundredths, which lets an integer carry it: 1.25 is held as 125
// and 3.00 as 300. The factor in the text and the code have to be changed together.
const Entries PE_Impact = {{"1.00 - Rigid Pavement (8'cover)", 100}, {"1.10 - Rigid Pavement (6'cover)", 110},
                           {"1.20 - Rigid Pavement (4'cover)", 120}, {"1.25 - Rigid Pavement (3'cover)", 125},
                           {"1.30 - Rigid Pavement (2'cover)", 130}, {"1.35 - Rigid Pavement (1'cover)", 135},
                           {"2.00 - Flexible Pavement", 200},        {"3.00 - No Pavement", 300}};
// The code depends on the seam as well as on the grade: X70 has 25000 as ERW and 13000 as SAW.
// Several grades share a code, so a code does not lead back to one grade; the file lines save the
// text, which does tell "A25 - ERW" from "B - ERW".
const Entries Api_Grades = {
    {"A25 - ERW", 21000}, {"A25 - SAW", 12000}, {"A - ERW", 21000},   {"A - SAW", 12000},   {"B - ERW", 21000},
    {"B - SAW", 12000},   {"X42 - ERW", 21000}, {"X42 - SAW", 12000}, {"X46 - ERW", 21000}, {"X46 - SAW", 12000},
    {"X52 - ERW", 21000}, {"X52 - SAW", 12000}, {"X56 - ERW", 23000}, {"X56 - SAW", 12000}, {"X60 - ERW", 23000},
    {"X60 - SAW", 12000}, {"X65 - ERW", 23000}, {"X65 - SAW", 12000}, {"X70 - ERW", 25000}, {"X70 - SAW", 13000},
    {"X80 - ERW", 27000}, {"X80 - SAW", 14000}};

// The GPTC impact factors as the program writes numbers (they were once written in the locale's
// format; a file's text is matched by its number).
Entries Gptc_Impact() {
  // The codes here are the numbers 0 to 3 and not the factors, unlike those in PE_Impact. The
  // factor itself stands in the text, so 1.5 has code 2.
  return {{Format_Value(0.5, 1), 0},
          {Format_Value(1.0, 1) + " - Rigid Pavement", 1},
          {Format_Value(1.5, 1) + " - Nonrigid Pavement", 2},
          {Format_Value(2.0, 1), 3}};
}

// An older version's numbering of the unknown.
int Old_Target(int n) {
  using namespace ext_load;
  // The old numbers 2 to 6 are translated, so an old 5 becomes Load.
  switch (n) {
    case 2: return Pressure;
    case 3: return Width;
    case 4: return Depth;
    case 5: return Load;
    case 6: return Combined_Stress;
    // A number without a case passes through unchanged, 0 and 1 among them.
    default: return n;
  }
}

// The rows, captions and lists of each method. The polyethylene methods solve for the combined
// pressure only: every input is unlocked and DAT 100 is the result (the quantity a steel method
// solved for would otherwise stay locked and DAT 100 never be written). The API crossing
// options set up the rest of its crossing rows (CalcExternal::Crossing_Changed).
std::vector<Variant_Spec> External_Variants() {
  using namespace ext_load;
  using R = Variant_Row;
  // Makes a row for a selection list. A row made without entries brings no contents of its own:
  // the API method's crossing row is one, and Crossing_Changed fills that list according to road
  // or railway.
  auto list = [](int index, std::string caption = "", Entries entries = {}, int entry = 0) {
    return R{.dat = index,
             .role = Role::DAT_LST,
             .caption = std::move(caption),
             .entries = std::move(entries),
             .entry = entry};
  };
  auto option = [](int index, std::string caption) {
    return R{.dat = index, .role = Role::OPT, .caption = std::move(caption)};
  };
  // The load row comes with its selection button unless the caller passes false, as the row for
  // Method T does.
  auto load = [](std::string caption, bool picker = true) {
    return R{.dat = Load,
             .caption = std::move(caption),
             .buttons = picker ? std::vector<int>{Select_Load} : std::vector<int>{}};
  };
  // The API method uses the Support list for the class location. Its contents are named by the
  // keyword instead of being listed here, and entry 4 is the one selected.
  R class_location = list(Support, "Class Location:");
  class_location.keyword = "CLASS X";
  class_location.entry = 4;
  // A method can be named in several of these specs, and its rows are the sum of them.
  // PE_Method_B, for instance, has the common polyethylene rows, its own vehicle passing rows, the
  // impact list shared with Method T and the load row shared with GPTC. One control can also
  // change its meaning: Contact is an area for Method T and a tie length of 8.0 feet for the
  // railway method.
  return {
      {Method,
       {Gptc_Method, Api_Method},
       {{.dat = Yield, .caption = "SMYS:"},
        {.dat = Pressure, .caption = "Maximum Pressure:"},
        {.dat = Width, .caption = "Trench/Bore Width:"},
        {.dat = Combined_Stress, .caption = "Combined Stress:", .units_of = Pressure},
        {.dat = Percent_SMYS, .caption = "Percent SMYS:"}}},
      {.codes = {PE_Method_B, PE_Method_T, PE_Railway},
       .rows = {{.dat = Allowable_Stress, .units_of = Yield, .buttons = {Select_Allowable_Stress}},
                {.dat = Apparent_Modulus, .units_of = Yield, .buttons = {Select_Apparent_Modulus}},
                {.dat = Yield, .caption = "Yield Strength:"},
                {.dat = Pressure, .caption = "Minimum Pressure:"},
                {.dat = Width, .caption = "Trench Width:"},
                {.dat = PE_Backfill_Density, .buttons = {Select_PE_Backfill_Density}},
                {.dat = Backfill_Modulus,
                 .caption = "Backfill Soil Modulus:",
                 .unit_list = "PUS",
                 .keep_unit = true,
                 .none_if_lost = true,
                 .buttons = {Select_Backfill}},
                {.dat = Water_Table},
                {.dat = Native_Modulus, .units_of = Backfill_Modulus, .buttons = {Select_Native_Modulus}},
                {.dat = Combined_Pressure, .caption = "Combined Pressure:", .units_of = Pressure},
                {.dat = Safety_Factor, .caption = "Safety Factor:"}},
       .solve_for = Combined_Pressure},
      {Method,
       {Gptc_Method},
       {list(Support, "Support Factor:", Gptc_Support, 1),
        list(Soil, "", Gptc_Backfill, 4),
        {.dat = Backfill_Density,
         .caption = "Backfill Density:",
         .unit_list = "DENSITY_WT",
         .buttons = {Select_Backfill}},
        list(Crossing, "", Gptc_Impact(), 3)}},
      {Method,
       {Api_Method},
       {list(Specification), list(Grade, "", Api_Grades, 1), option(Bored, ""), option(Trenched, ""), class_location,
        list(Soil, "", Api_Soil, 6), option(Roadway, "Roadway"), option(Railway, "Railway"), list(Crossing), load("")}},
      {Method,
       {PE_Method_B},
       {option(Roadway, "No Vehicle Passing"),
        option(Railway, "2 Vehicle Passing"),
        {.dat = Separation, .caption = "Vehicle Passing Separation:", .units_of = Depth}}},
      {Method, {PE_Method_B, PE_Method_T}, {list(Crossing, "", PE_Impact, 0)}},
      {Method, {Gptc_Method, PE_Method_B}, {load("Maximum Load Per Wheel Set:")}},
      {Method,
       {PE_Method_T},
       {{.dat = Contact, .caption = "Contact Area:", .unit_list = "AUS", .keep_unit = true, .none_if_lost = true},
        load("Load Per Track Or Wheel Set:", false)}},
      {Method,
       {PE_Railway},
       {{.dat = Contact, .caption = "Tie Length:", .unit_list = "LUS", .unit_pick = "FEET", .text = "8.0"},
        load("Maximum Load Per Axle:")}},
  };
}

// Lists the lines of the current file format in file order. A line marked late is held back on
// reading, because choosing a method or a crossing refills lists and rewrites rows, and a value
// put there earlier would be lost.
std::vector<File_Line> External_Lines() {
  using namespace ext_load;
  using K = File_Line::Kind;
  std::vector<File_Line> lines;
  // The order inside the braces is the order in the file and does not follow the layout of the
  // screen. A control added in the middle would shift the values after it in files already saved.
  for (int i :
       {Wall, Allowable_Stress, Apparent_Modulus, Pressure, Yield, Width, Depth, PE_Backfill_Density, Separation, Load,
        Water_Table, Native_Modulus, Backfill_Density, Contact, Combined_Stress, Percent_SMYS}) {
    File_Line l{K::Value_Double, Role::DAT, i};
    l.read_single = true;
    // The load waits for the crossing options, the tie length for the railway set-up's 8 ft.
    l.late = i == Load || i == Contact;
    lines.push_back(l);
  }
  File_Line method{K::List_Code, Role::LST, Method};
  method.no_code = -1;
  lines.push_back(method);
  lines.push_back({K::Whole_Line, Role::DAT_LST, Pipe});
  for (int i : {Specification, Grade, Support, Soil, Crossing}) {
    File_Line l{K::List_Text, Role::DAT_LST, i};
    // The comparison relies on Support, Soil and Crossing being numbered above Specification and
    // Grade, the two lists that need not wait.
    l.late = i >= Support;  // refilled by the method and the crossing options
    l.match_number = i == Crossing;
    lines.push_back(l);
  }
  for (int i :
       {Pipe, Pressure, Yield, Width, Depth, PE_Backfill_Density, Load, Water_Table, Backfill_Density, Contact}) {
    File_Line l{K::List_Text, Role::UNIT_LST, i};
    // The variants fill this unit list with density units for GPTC and with pressure units for the
    // backfill modulus of the polyethylene methods. The saved unit can be found in it only after
    // the method has put the right set there.
    l.late = i == Backfill_Density;
    lines.push_back(l);
  }
  // The excavation and the crossing, each read back as a click: the crossing refills the
  // crossing list (DAT_LST 10) and its rows before the late lines fill them.
  for (int first : {Bored, Roadway}) {
    // A pair of options is saved as one index counted from its first option. Trenched therefore
    // has to be numbered directly after Bored, and Railway directly after Roadway.
    File_Line l{K::Option_Index, Role::OPT, first};
    l.option_count = 2;
    l.read_into = CalcExternal::Option_Read;
    lines.push_back(l);
  }
  // The index solved for, twice; the copy is not read.
  lines.push_back({K::Solve_For});
  File_Line again{K::Solve_For};
  again.read_back = false;
  lines.push_back(again);
  return lines;
}

// The older versions knew no backfill density: 120 lbf/ft^3 was built in.
void Built_In_Backfill(const Calc_Snapshot&, Calc_Snapshot& fill) {
  using namespace ext_load;
  fill.Set_Text(Role::DAT, Backfill_Density, "120");
  fill.Set_Text(Role::UNIT_LST, Backfill_Density, "LBF/CF");
}

// Version 3 knew only the GPTC method.
void Gptc_Only(Calc_Snapshot& set) {
  using namespace ext_load;
  // Selects the method by its text, which has to stay equal to the entry in
  // Declare_External_Controls.
  set.Set_Text(Role::LST, Method, "American Gas Association GPTC Appendix G-192-15");
}

// What both older versions hold after their values: the units, the pipe and the three lists
// the method and the crossing refill (applied after everything else), the wheel load's unit
// and a line no version used. Both select the impact factor by its text, else by its number
// (the factors were once written in the locale's format); a text that is neither (a damaged
// one) selects the first factor in version 3 and leaves the list as it is in version 4.
void Older_Units_And_Lists(std::vector<File_Line>& lines, bool first_when_damaged) {
  using namespace ext_load;
  using K = File_Line::Kind;
  // The pipe itself stands directly after its unit in these files, hence the test inside the loop.
  // The resulting order is pipe unit, pipe, then the units of pressure, width and depth.
  for (int i : {Pipe, Pressure, Width, Depth}) {
    lines.push_back(Saved_Text_Line(Role::UNIT_LST, i));
    if (i == Pipe) lines.push_back(Saved_Text_Line(Role::DAT_LST, Pipe));
  }
  for (int i : {Support, Soil, Crossing}) {
    File_Line l{K::Text, Role::DAT_LST, i};
    l.last = true;
    l.match_number = i == Crossing;
    l.first_when_damaged = i == Crossing && first_when_damaged;
    lines.push_back(l);
  }
  lines.push_back(Saved_Text_Line(Role::UNIT_LST, Load));
  lines.push_back({.kind = K::Fixed_Text});
}

// Version 4: no revision line; eight decimals counts, seven values, the units and lists, the
// SMYS's unit and its text, the method by its name, the specification and grade, the two
// options, the unknown in the old numbering, the title and the notes. Version 3: the GPTC
// method, the pipe, six values, the units and lists, the unknown; no notes.
std::vector<Calc_File_Layout> External_Older() {
  using namespace ext_load;
  using K = File_Line::Kind;
  Calc_File_Layout kx40{"KX40_EXT", -1, 99, {}, false};
  kx40.decimals_bounds = false;
  // The counts stand in the old files' own order, in which 11 comes between 100 and 101, so the
  // list must not be sorted.
  for (int dat : {1, 4, 6, 7, 13, 100, 11, 101}) kx40.lines.push_back({.kind = K::Decimals_Count, .decimals = dat});
  // The combined stress is stored among the inputs because it is one whenever a steel method
  // solves for another quantity.
  for (int dat : {Wall, Pressure, Width, Depth, Load, Combined_Stress, Separation})
    kx40.lines.push_back({K::Value_Single, Role::DAT, dat});
  Older_Units_And_Lists(kx40.lines, false);
  kx40.lines.push_back(Saved_Text_Line(Role::UNIT_LST, Yield));
  kx40.lines.push_back({K::Text, Role::DAT, Yield});  // the SMYS as it was written
  kx40.lines.push_back({.kind = K::Text, .role = Role::LST, .index = Method, .first_when_missing = true});
  for (int i : {Specification, Grade})
    kx40.lines.push_back(
        {.kind = K::Text, .role = Role::DAT_LST, .index = i, .first_when_missing = true, .empty_clears = true});
  for (int first : {Bored, Roadway}) {
    File_Line l{K::Option_Index, Role::OPT, first};
    l.option_count = 2;
    l.read_into = CalcExternal::Option_Read;
    kx40.lines.push_back(l);
  }
  // The number goes through Old_Target on reading, since the old files counted the unknowns
  // differently from the present indices.
  kx40.lines.push_back({.kind = K::Solve_For, .number_of = Old_Target});
  kx40.title_only = true;
  kx40.fill_in = Built_In_Backfill;
  Calc_File_Layout kx30{"KX30_EXTERNAL", -1, 99, {}, false};
  kx30.decimals_bounds = false;
  kx30.lines.push_back({.kind = K::List_Text, .role = Role::DAT_LST, .index = Pipe, .first_when_missing = true});
  for (int dat : {Wall, Pressure, Width, Depth, Load, Combined_Stress})
    kx30.lines.push_back({K::Value_Single, Role::DAT, dat});
  Older_Units_And_Lists(kx30.lines, true);
  kx30.lines.push_back({.kind = K::Solve_For, .number_of = Old_Target});
  kx30.no_notes = true;
  // These files do not name a method, yet the support, soil and crossing lists they hold belong to
  // GPTC. Presetting the method gives those lists the entries that the saved texts are looked up
  // in.
  kx30.preset = Gptc_Only;
  kx30.fill_in = Built_In_Backfill;
  return {kx40, kx30};
}

// The method list and the pipe, trench and crossing fields with their selection buttons.
void Declare_External_Controls(Screen_Spec& s) {
  using namespace ext_load;
  // The texts serve as keys as well as captions: the sample, Gptc_Only and the version 4 files
  // choose a method by them. A changed wording has to be changed in the sample and in Gptc_Only
  // too, and old files holding the former wording would no longer match.
  Entries methods = {{"American Gas Association GPTC Appendix G-192-15", Gptc_Method},
                     {"American Petroleum Institute Recommended Practice 1102", Api_Method},
                     {"Plastic Pipe Institute - Railway", PE_Railway},
                     {"Plastic Pipe Institute - Roadway, Method B (Highway/High Pressure Tire Load)", PE_Method_B},
                     {"Plastic Pipe Institute - Roadway, Method T (Flotation Tire Or Track Load)", PE_Method_T}};
  // The index 0 is a placeholder; picker copies this button and puts the real number in, so the
  // caption and tooltip are written once.
  const Button_Spec pick{0, "?", "Click To Display A Selection List"};
  auto picker = [&](int index) {
    Button_Spec b = pick;
    b.index = index;
    return b;
  };
  // The support, soil and crossing lists are declared with the captions and contents of GPTC, the
  // default method. The variants replace them when another method is chosen.
  s.lists = {
      {.index = Method,
       .entries = methods,
       .default_entry = 0,
       .frame = Method_Frame,
       .tooltip = "Calculation Method - Select One From The List",
       .kept_by_clear = true},
      {.index = Specification,
       .caption = "Specification:",
       .lbl = Specification_Label,
       .keyword = "PIPE SPEC API1102",
       .frame = Pipe_Frame,
       .kept_by_clear = true,
       .data_list = true},
      {.index = Grade,
       .caption = "Grade:",
       .lbl = Grade_Label,
       .entries = Api_Grades,
       .default_entry = 1,
       .frame = Pipe_Frame,
       .data_list = true},
      {.index = Support,
       .caption = "Support Factor:",
       .lbl = Support_Label,
       .entries = Gptc_Support,
       .default_entry = 1,
       .frame = Trench_Frame,
       .data_list = true},
      {.index = Soil,
       .caption = "Backfill Type:",
       .lbl = Soil_Label,
       .entries = Gptc_Backfill,
       .default_entry = 4,
       .frame = Trench_Frame,
       .data_list = true},
      {.index = Crossing,
       .caption = "Impact Factor:",
       .lbl = Crossing_Label,
       .entries = Gptc_Impact(),
       .default_entry = 3,
       .frame = Crossing_Frame,
       .data_list = true},
  };
  // The fields with a calc caption instead of a label are the seven quantities named in solve_for:
  // pipe, wall, pressure, width, depth, load and combined stress. A quantity added to one place
  // has to be added to the other. Crossing_Changed also relies on this when it rewrites the load's
  // caption through CALC(Load).
  s.fields = {
      {.dat = Pipe,
       .caption = "Outside Diameter:",
       .calc = Pipe,
       .unit_list = "DUS",
       .unit = "Inches",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_List_Or_Picker,
       .code_list = "PIPE",
       .buttons = {{Select_Pipe, "?", "Click To Display Pipe Selection Screen"},
                   {Pipe_Info, "i", "Click To Display Pipe Data"}}},
      {.dat = Wall,
       .caption = "Wall Thickness:",
       .calc = Wall,
       .units_of = Pipe,
       .frame = Pipe_Frame,
       .refusal = "Unacceptable Thickness Value..."},
      {.dat = Allowable_Stress,
       .caption = "Allowable Compressive Stress:",
       .lbl = Allowable_Stress,
       .units_of = Yield,
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {picker(Select_Allowable_Stress)}},
      {.dat = Apparent_Modulus,
       .caption = "Apparent Modulus:",
       .lbl = Apparent_Modulus,
       .units_of = Yield,
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {picker(Select_Apparent_Modulus)}},
      {.dat = Pressure,
       .caption = "Maximum Pressure:",
       .calc = Pressure,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame},
      {.dat = Yield,
       .caption = "SMYS:",
       .lbl = Yield,
       .unit_list = "PUS",
       .unit = "Psi",
       .frame = Pipe_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {picker(Select_Yield)},
       .kind = Value_Kind::Strength},
      {.dat = Width,
       .caption = "Trench/Bore Width:",
       .calc = Width,
       .unit_list = "DUS",
       .unit = "Feet",
       .frame = Trench_Frame},
      {.dat = PE_Backfill_Density,
       .caption = "Backfill Density:",
       .lbl = PE_Backfill_Density,
       .unit_list = "DENSITY_WT",
       .unit = "Lbf/cf",
       .frame = Trench_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {picker(Select_PE_Backfill_Density)}},
      {.dat = Depth,
       .caption = "Depth Below Grade:",
       .calc = Depth,
       .unit_list = "DUS",
       .unit = "Feet",
       .frame = Trench_Frame},
      {.dat = Backfill_Density,
       .caption = "Backfill Density:",
       .lbl = Backfill_Density,
       .unit_list = "DENSITY_WT",
       .unit = "Lbf/cf",
       .frame = Trench_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {picker(Select_Backfill)}},
      {.dat = Water_Table,
       .caption = "Water Table Depth:",
       .lbl = Water_Table,
       .unit_list = "LUS",
       .unit = "Feet",
       .frame = Trench_Frame},
      {.dat = Native_Modulus,
       .caption = "Native Soil Modulus:",
       .lbl = Native_Modulus,
       .units_of = Backfill_Modulus,
       .frame = Trench_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {picker(Select_Native_Modulus)}},
      {.dat = Separation,
       .caption = "Distance To Nearest Girth Weld:",
       .lbl = Separation,
       .units_of = Depth,
       .frame = Crossing_Frame},
      {.dat = Contact,
       .caption = "Contact Area:",
       .lbl = Contact,
       .unit_list = "AUS",
       .unit = "Inches sq",
       .frame = Crossing_Frame},
      {.dat = Load,
       .caption = "Maximum Load Per Wheel Set:",
       .calc = Load,
       .unit_list = "WTUS",
       .unit = "Lbf",
       .frame = Crossing_Frame,
       .tooltip_kind = Tooltip_Kind::Value_Or_Picker,
       .buttons = {picker(Select_Load)}},
      {.dat = Combined_Stress,
       .caption = "Combined Stress:",
       .calc = Combined_Stress,
       .units_of = Pressure,
       .frame = Results_Frame},
      {.dat = Percent_SMYS, .caption = "Percent SMYS:", .lbl = Percent_SMYS, .frame = Results_Frame},
  };
}

Screen_Spec External_Spec() {
  using namespace ext_load;
  Screen_Spec s = Catalogue_Spec("CalcExternal");
  s.input_decimals_max = 17;
  s.result_decimals_max = 101;
  s.tabs = {"P&ipe Data", "&Trench/Bore Data", "C&rossing Data"};
  s.tab_navigation.first_command = Pipe_Back;
  s.frames = {{Method_Frame, "Calculation Method..."},
              {Pipe_Frame, "", Pipe_Page},
              {Trench_Frame, "", Trench_Page},
              {Crossing_Frame, "", Crossing_Page},
              {Results_Frame, "Calculated Values..."}};
  Declare_External_Controls(s);
  s.options = {{Bored, "Bored", Trench_Frame, "Click To Select Excavation Type"},
               {.index = Trenched,
                .caption = "Trenched",
                .frame = Trench_Frame,
                .tooltip = "Click To Select Excavation Type",
                .starts_checked = true},
               {.index = Roadway,
                .caption = "Roadway",
                .frame = Crossing_Frame,
                .tooltip = "Click To Select Crossing Type",
                .starts_checked = true},
               {Railway, "Railway", Crossing_Frame, "Click To Select Crossing Type"}};
  s.option_captions = {{.frame = Trench_Frame, .caption = "Excavation Type:", .lbl = Excavation_Label},
                       {.frame = Crossing_Frame, .caption = "Crossing Type:", .lbl = Crossing_Type_Label}};
  s.calc_error_text = "Calculation Error - Check Data Settings...";
  s.commands = {{0, Command::Calculate}, {5, Command::Clear}, {17, Command::Help}, {1, Command::Notes},
                {7, Command::Cancel},    {6, Command::Open},  {2, Command::Save},  {3, Command::Print},
                {4, Command::Close}};
  s.variants = External_Variants();
  // This is the choice for the steel methods. The polyethylene variant names Combined_Pressure as
  // its own solve_for instead.
  s.solve_for = {Pipe, Wall, Pressure, Width, Depth, Load, Combined_Stress};
  s.default_solve_for = Width;  // also what Clear returns to
  s.file_lines = External_Lines();
  s.older_layouts = External_Older();
  s.share_part = Share_Part::Full;
  s.share = Share_Links(
      "CalcExternal",
      {Share_Value("Code", {Role::DAT_LST, Pipe}), Share_Value("Thickness", {Role::DAT, Wall}),
       Share_Value("Diameter_Units", {Role::UNIT_LST, Pipe}), Share_Value("Inlet_Pressure", {Role::DAT, Pressure}),
       Share_Value("Pressure_Units", {Role::UNIT_LST, Pressure}), Share_Value("SMYS", {Role::DAT, Yield}),
       Share_Value("SMYS_Units", {Role::UNIT_LST, Yield})});
  // The conditions are attached after the links are made and find them by field name. A field
  // renamed in the list above but not here would lose its condition without a message and be
  // shared under every method.
  for (Share_Link& l : s.share) {
    // A polyethylene screen's pressure is the least inside the pipe, no inlet pressure.
    if (l.field == "Inlet_Pressure")
      l.when = [](const QWidget* screen) {
        // The cast gives null for a widget of another class, and the link then stays in force.
        const auto* e = qobject_cast<const CalcExternal*>(screen);
        return !e || Is_Steel_Method(e->Method());
      };
    if (l.field == "SMYS" || l.field == "SMYS_Units")
      l.when = [](const QWidget* screen) {
        // The yield field is captioned "SMYS:" for steel and "Yield Strength:" for polyethylene,
        // and the caption decides whether it is shared. Rewording the steel caption without "SMYS"
        // would stop the sharing. Unlike the pressure condition above, a missing label turns the
        // link off.
        const QLabel* label = qobject_cast<const QLabel*>(Find_Control(screen, Role::LBL, Yield));
        return label && label->text().contains(QLatin1String("SMYS"));
      };
  }
  auto dat = [](int i) { return Control_Ref{Role::DAT, i}; };
  auto unit = [](int i) { return Control_Ref{Role::UNIT_LST, i}; };
  // Of the seven quantities that can be solved for, the combined stress is the one given no value,
  // and it is named at the end as the unknown.
  s.sample = {"Steel Service Under A Paved Road",
              {{{Role::LST, Method}, "American Gas Association GPTC Appendix G-192-15"},
               {unit(Pipe), "Inches"},
               {{Role::DAT_LST, Pipe}, "12.75"},
               {dat(Wall), "0.375"},  // the standard wall: 0.25 in took the pipe to 92 % of SMYS
               {unit(Pressure), "Psi"},
               {dat(Pressure), "500"},
               {unit(Yield), "Psi"},
               {dat(Yield), "35000"},
               {unit(Width), "Feet"},
               {dat(Width), "4"},
               {unit(Depth), "Feet"},
               {dat(Depth), "6"},
               {dat(Backfill_Density), "120"},
               {unit(Load), "Lbf"},
               {dat(Load), "16000"}},
              Combined_Stress};
  s.help = {"The stresses or pressures that the earth cover and road or rail traffic put on a buried steel or "
            "polyethylene gas pipe at a crossing; for steel pipe any one of outside diameter, wall thickness, "
            "maximum pressure, trench or bore width, depth and wheel load solved for an allowed combined stress.",
            {"Calculation Method - American Gas Association, GPTC Guide for Gas Transmission and Distribution Pipe "
             "Systems, Appendix G-192-15.",
             "Calculation Method - American Petroleum Institute, Steel Pipelines Crossing Railroads and Highways, "
             "API Recommended Practice 1102.",
             "Calculation Method - Plastic Pipe Institute, Handbook of Polyethylene Pipe."}};
  // The finished spec is moved into External_Report, which returns the one to use, so additions to
  // s belong above this line.
  return External_Report(std::move(s));
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CalcExternal::CalcExternal() : Small_Pipe_Screen(External_Spec()) {}

// Gives the code of the selected method, not its place in the list, and -1 while the list control
// does not exist. The prefix ext_load is needed because inside the class the bare name Method
// means this function.
int CalcExternal::Method() const { return LST(ext_load::Method) ? Get_List_Data(LST(ext_load::Method)) : -1; }

void CalcExternal::Build_Own() {
  using namespace ext_load;
  // Set_Up calls this method too, so the flag keeps the grid, the validators and the connections
  // from being made a second time.
  if (built_) return;
  built_ = true;
  // Gives null when the frame is missing or is not laid out as a grid, so a caller has to test the
  // result.
  auto frame_layout = [this](int i) -> QGridLayout* {
    QWidget* f = Find_Control(this, Role::FRM, i);
    return f ? qobject_cast<QGridLayout*>(f->layout()) : nullptr;
  };
  // The method above the tabs it sets up.
  if (QWidget* method = Find_Control(this, Role::FRM, Method_Frame); method && Body_Layout()->indexOf(method) > 0) {
    // Reached only when the frame is in the layout but not on top: indexOf gives -1 for an absent
    // widget and 0 for the first one.
    Body_Layout()->removeWidget(method);
    Body_Layout()->insertWidget(0, method);
  }
  // The results grid under the two calculated values.
  grid_ = new QTableWidget(5, 3);
  grid_->setObjectName(QStringLiteral("GRD"));
  grid_->setProperty("kxIndex", ext_load::Results_Grid);
  grid_->setHorizontalHeaderLabels({QStringLiteral("Value Type"), QStringLiteral("Value"), QStringLiteral("Limit Value")});
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  grid_->setMinimumHeight(170);
  if (QGridLayout* g = frame_layout(Results_Frame)) {
    auto* other = new QLabel(QStringLiteral("Other Values..."));
    Tag_Control(other, Role::LBL, Other_Values_Label);
    // The row count is read anew for each of the two calls, so the label goes below the rows in
    // use and the grid below the label, both across the full width.
    g->addWidget(other, g->rowCount(), 0, 1, g->columnCount());
    g->addWidget(grid_, g->rowCount(), 0, 1, g->columnCount());
  }
  // DAT 100 and 101 are inputs in some methods: they take numbers and make the results stale.
  for (int i : {Combined_Stress, Percent_SMYS}) {
    // The validator is given the line edit as its parent and is deleted with it.
    DAT(i)->setValidator(new Number_Validator(DAT(i)));
    // Connected to textEdited because setText does not emit that signal: a result written into the
    // box by the program does not clear the form, while the user's typing does.
    connect(DAT(i), &QLineEdit::textEdited, this, [this] { Clear_Form(); });
  }
  Take_Method_List([this] { Method_Changed(); });
}

void CalcExternal::Set_Up() {
  using namespace ext_load;
  Build_Own();
  Connect_Pipe_Buttons();
  // These five buttons share one handler. The number is captured by value, so each connection
  // keeps its own button after the loop has ended.
  for (int b :
       {Select_Allowable_Stress, Select_Apparent_Modulus, Select_Yield, Select_PE_Backfill_Density, Select_Load})
    connect(CMD(b), &QPushButton::clicked, this, Guarded([this, b] { Show_Selection(b); }));
  connect(CMD(Select_Native_Modulus), &QPushButton::clicked, this, Guarded([this] {
            // The unit and the present value are handed to the picker through these two
            // references, and the answer comes back the same way. They have to be set before
            // Pick_Modulus and read only if it returns true; a false answer leaves the field and
            // the results as they were. The focus moves on in both cases.
            Modulus_Unit() = UNITS(Native_Modulus)->text().toStdString();
            Modulus_Value() = DAT(Native_Modulus)->text().toStdString();
            if (Pick_Modulus(false)) {
              DAT(Native_Modulus)->setText(Q(Modulus_Value()));
              // The text was set by the program, so textEdited does not fire and the old results
              // have to be cleared here.
              Clear_Form();
            }
            Next_Field(CMD(Select_Native_Modulus));
          }));
  connect(CMD(Select_Backfill), &QPushButton::clicked, this, Guarded([this] {
            // One button serves two quantities: for GPTC the backfill density from a reference
            // list, for the other methods the backfill modulus from the modulus picker.
            if (Method() == Gptc_Method) {
              Show_Selection(Select_Backfill);
              return;
            }
            // The backfill pick also hands over the unit of the depth, which the native soil pick
            // does not.
            Cover_Depth_Unit() = UNIT_LST(Depth)->currentText().toStdString();
            Modulus_Unit() = UNIT_LST(Backfill_Modulus)->currentText().toStdString();
            Modulus_Value() = DAT(Backfill_Modulus)->text().toStdString();
            if (Pick_Modulus(true)) {
              DAT(Backfill_Modulus)->setText(Q(Modulus_Value()));
              Clear_Form();
            }
            Next_Field(CMD(Select_Backfill));
          }));
  // Applies the method the list starts on, so that the rows fit it before the user has chosen
  // anything.
  Method_Changed();
}

// Opens the reference list that belongs to a button and puts the pick into the button's field. The
// switch settles which list is wanted and in which unit the value is shown.
void CalcExternal::Show_Selection(int index) {
  using namespace ext_load;
  // A selection button is numbered 100 above its DAT field, so a button 104 would serve DAT 4. The
  // same number finds the field's unit list, and a new button has to keep to this rule.
  const int n = index - 100;
  int kind = 0;
  bool lock = false;
  std::string unit;
  switch (index) {
    // This stress and the apparent modulus take their unit from the yield field and show it as
    // plain text. The unit is therefore read from a label, the pick is locked and no unit list is
    // passed on below.
    case Select_Allowable_Stress:
      unit = UNITS(Allowable_Stress)->text().toStdString();
      kind = 9;
      lock = true;
      break;
    case Select_Apparent_Modulus:
      unit = UNITS(Apparent_Modulus)->text().toStdString();
      kind = 10;
      lock = true;
      break;
    case Select_Yield:
      unit = UNIT_LST(Yield)->currentText().toStdString();
      kind = Is_Steel_Method(Method()) ? 2 : 7;
      break;
    case Select_PE_Backfill_Density:
    case Select_Backfill:
      unit = UNIT_LST(n)->currentText().toStdString();
      kind = 6;
      break;
    // Covers the load button. The list depends on wheel_load_kind_, which Method_Changed and
    // Crossing_Changed keep in step with the chosen crossing.
    default:
      unit = UNIT_LST(Load)->currentText().toStdString();
      kind = wheel_load_kind_;
      break;
  }
  QComboBox* units = index == Select_Allowable_Stress || index == Select_Apparent_Modulus ? nullptr : UNIT_LST(n);
  // The results are looked at again only if something was picked, while the focus moves on either
  // way.
  if (Pick_Reference_Field(kind, DAT(n), Decimals_Of(n), unit, units, lock)) CK_Calc();
  Next_Field(CMD(index));
}

// Replaces the contents of a list. The place given by select is chosen first; with keep_text the
// previous text wins if the new entries hold it too.
void CalcExternal::Refill(int list, const Entries& entries, int select, bool keep_text) {
  QComboBox* c = DAT_LST(list);
  if (!c) return;
  // Has to be read before clear() empties the list.
  const QString previous = c->currentText();
  {
    // Keeps signals off while the list is emptied, filled and selected, so that handlers do not
    // act on these passing states.
    const QSignalBlocker block(c);
    c->clear();
    for (const auto& [text, code] : entries) c->addItem(Q(text), code);
    c->setCurrentIndex(select);
    if (keep_text) {
      // From "No Pavement - Tandem" to the railway entries nothing matches, so the given place
      // stays and "Single Track" is shown. If the roadway entries are filled in again, the text is
      // found and the user's choice survives.
      const int at = c->findText(previous);
      if (at >= 0) c->setCurrentIndex(at);
    }
  }
}

void CalcExternal::Method_Changed() {
  using namespace ext_load;
  const int method = Method();
  // The range test needs PE_Method_B to have the lowest and PE_Railway the highest code of the
  // polyethylene methods, with no steel method between them.
  const bool pe = method >= PE_Method_B && method <= PE_Railway;
  // Comes first because the steps below adjust the rows that the variant puts up.
  Show_Variant(ext_load::Method);
  // The railway method takes kind 1, and GPTC and Method B take 0. Method T keeps the former kind,
  // since its load row has no selection button. The API method is left out because its kind
  // depends on the crossing, which Crossing_Changed sets.
  if (method != Api_Method)
    wheel_load_kind_ = method == PE_Railway ? 1 : method == PE_Method_T ? wheel_load_kind_ : 0;
  // The safety factor is a polyethylene method's input; the percent SMYS a steel method's result.
  Set_Input_Style(DAT(Safety_Factor), pe ? 0 : 1);
  // The variant brings the API crossing list without entries, so the crossing has to be set up
  // here from the option that is checked. Whenever Roadway is not checked, the railway is assumed.
  if (method == Api_Method) Crossing_Changed(OPT(Roadway)->isChecked() ? Roadway : Railway);
  if (!pe) Show_Table_Wall();
  // The results on show belong to the method just left.
  Clear_Form();
}

// Fits the crossing rows to the chosen option. For the API method it refills the list and changes
// the load and weld distance rows; for Method B it only shows or hides the separation. Other
// methods, and the two excavation options, match neither branch and change nothing.
void CalcExternal::Crossing_Changed(int index) {
  using namespace ext_load;
  const int method = Method();
  if (method == Api_Method && (index == Roadway || index == Railway)) {
    const bool road = index == Roadway;
    // The text is kept because this also runs when the crossing has not changed, for example from
    // Method_Changed, and the chosen pavement or track should survive that.
    Refill(Crossing, road ? Api_Roadway : Api_Railway, 0, true);
    LBL(Crossing_Label)->show();
    DAT_LST(Crossing)->show();
    CMD(Select_Load)->show();
    // Show_Selection passes this number on, so the load button has to follow the crossing.
    wheel_load_kind_ = road ? 0 : 1;
    CALC(Load)->setText(road ? QStringLiteral("Maximum Load Per Wheel Set:")
                             : QStringLiteral("Maximum Vehicle Weight:"));
    if (!road)
      DAT(Load)->setToolTip(QStringLiteral("Maximum Vehicle Weight - Enter A Value Or Underline To Calculate"));
    // Method B captions the same row "Vehicle Passing Separation:", so the API caption is written
    // again. The row is then shown for a railway and hidden for a road.
    LBL(Separation)->setText(QStringLiteral("Distance To Nearest Girth Weld:"));
    for (QWidget* w : {static_cast<QWidget*>(LBL(Separation)), static_cast<QWidget*>(DAT(Separation)),
                       static_cast<QWidget*>(UNITS(Separation))})
      w->setVisible(!road);
  } else if (method == PE_Method_B && (index == Roadway || index == Railway)) {
    // In Method B these two options read "No Vehicle Passing" and "2 Vehicle Passing". The
    // separation has a meaning for the second, which is the Railway option.
    for (QWidget* w : {static_cast<QWidget*>(LBL(Separation)), static_cast<QWidget*>(DAT(Separation)),
                       static_cast<QWidget*>(UNITS(Separation))})
      w->setVisible(index == Railway);
  }
}

void CalcExternal::Option_Clicked(int index) {
  using namespace ext_load;
  // Ignores an option that is not checked, so the crossing is set up for the chosen one of the
  // pair.
  if (!OPT(index)->isChecked()) return;
  Crossing_Changed(index);
  // A change of crossing rebuilds the crossing lists: the results go stale, nothing recalculates.
  if (Method() == Api_Method && index >= Roadway) Is_Calculated = false;
  // Is_Calculated has to be reset before this call for the rule above to hold. The comparison with
  // Roadway relies on the excavation options having lower numbers.
  CK_Calc();
}

void CalcExternal::Solve_For_Changed(int index) {
  using namespace ext_load;
  // Returns if the buttons have not been made yet; the test of one button stands for the others
  // used here.
  if (!CMD(Select_Pipe)) return;
  // A quantity being solved for must not be picked by hand, so its buttons are switched off and
  // come back on when another unknown is chosen.
  for (int b : {Select_Pipe, Pipe_Info}) CMD(b)->setEnabled(index != Pipe);
  CMD(Select_Load)->setEnabled(index != Load);
  Show_Table_Wall();
}

// Tells whether a box in the results frame holds an input at the moment and so keeps its value.
// With GPTC solving for depth, the combined stress is the allowed value and is kept; with GPTC
// solving for the combined stress it is a result and is not. For a polyethylene method the safety
// factor is kept and the combined pressure is not.
bool CalcExternal::Keeps_Result(int dat) const {
  using namespace ext_load;
  const bool steel = Is_Steel_Method(Method());
  if (dat == Combined_Stress) return steel && Solve_For_Index != Combined_Stress;  // the allowed stress, an input
  if (dat == Safety_Factor) return !steel;                                         // the safety factor, an input
  return false;
}

void CalcExternal::Results_Cleared() {
  // Returns if Build_Own has not made the grid yet. Below, the texts are blanked and the rows
  // stay; item() gives null for a cell that was not filled.
  if (!grid_) return;
  for (int r = 0; r < grid_->rowCount(); ++r)
    for (int c = 0; c < 3; ++c)
      if (QTableWidgetItem* item = grid_->item(r, c)) item->setText(QString());
  grid_->scrollToTop();
}

void CalcExternal::Inputs_Cleared() {
  using namespace ext_load;
  // The allowed combined stress is an input of the steel methods; the safety factor of the
  // polyethylene methods stays.
  if (Is_Steel_Method(Method())) DAT(Combined_Stress)->clear();
  // Both option pairs go back to the state the spec marks with starts_checked.
  OPT(Trenched)->setChecked(true);
  OPT(Roadway)->setChecked(true);
  // Called directly because setChecked does not emit clicked, and checking an option that is
  // already checked emits nothing at all.
  Crossing_Changed(Roadway);
}

void CalcExternal::Code_Picked(int dat) {
  using namespace ext_load;
  if (dat == Pipe) Show_Table_Wall();
}

void CalcExternal::Unit_Picked(int index) {
  using namespace ext_load;
  if (index == Pipe) Show_Table_Wall();
  // The grid's headings carry the pressure unit: with Psi picked they read "Value, Psi" and "Limit
  // Value, Psi".
  if (index == Pressure && grid_) {
    const QString unit = UNIT_LST(Pressure)->currentText();
    grid_->setHorizontalHeaderLabels({QStringLiteral("Value Type"), QStringLiteral("Value, ") + unit,
                                      QStringLiteral("Limit Value, ") + unit});
  }
}

void CalcExternal::Run_Calculation(bool report) {
  const External_Run run = Run_External(Snapshot(report));
  // When the run reports a quantity it could not solve for, that control is emptied, so that a
  // value from an earlier run does not pass for an answer.
  if (run.unsolved)
    if (QWidget* w = Find_Control(this, run.unsolved->role, run.unsolved->index)) Set_Control_Text(w, "");
  // A false outcome ends the method here, and the grid is not filled.
  if (!Show_Outcome(run, report)) return;
  // One row more than the results need is made here and taken off again after the filling.
  grid_->setRowCount(static_cast<int>(run.grid.size()) + 1);
  for (int r = 0; r < static_cast<int>(run.grid.size()); ++r)
    for (int c = 0; c < 3; ++c) {
      // The grid takes over each new item through setItem and deletes the one it replaces, so
      // nothing is freed here.
      auto* item = new QTableWidgetItem(Q(run.grid[r].cells[c]));
      // A row marked red colours only its value, in the middle column; the value type and the
      // limit keep the normal colour.
      if (c == 1 && run.grid[r].red) item->setForeground(QBrush(Qt::red));
      grid_->setItem(r, c, item);
    }
  // Row 0 of the old grid was its heading row; this grid's headings are its header.
  grid_->removeRow(grid_->rowCount() - 1);
}

QWidget* Create_CalcExternal() { return Create_Screen<CalcExternal>(); }

}  // namespace kx
