/*
 * Describes the station files as lists of File_Line entries, where the place in the list is the
 * place in the file. Small makers each fill one entry: its kind, its control and how its text is
 * read back. Lines_Of, Version_4_Lines and the block builders string these together, and
 * Station_Older_Layouts wraps the results in a layout for each older signature. Version_4_Fill
 * derives the controls an old file has no line for. Adding, dropping or reordering an entry
 * changes the format, and files already saved would then be read out of step.
 */
#include "stations/engine/station_file.h"

#include "common/file_utils.h"
#include "stations/engine/station_calc.h"
#include "stations/engine/station_design.h"
#include "tables/engine/component_list.h"

namespace kx {

File_Line Station_Value(int dat) {
  File_Line l{File_Line::Kind::Value_Double, Role::DAT, dat};
  l.read_single = true;
  return l;
}

File_Line Station_Quoted(int dat) {
  File_Line l{File_Line::Kind::Text, Role::DAT, dat};
  l.quoted = true;
  return l;
}

File_Line Station_Text(int dat, File_Line::Trim trim) {
  File_Line l{File_Line::Kind::Whole_Line, Role::DAT, dat};
  l.trim = trim;
  return l;
}

File_Line Station_Unit(int index, bool late) {
  File_Line l{File_Line::Kind::List_Text, Role::UNIT_LST, index};
  l.first_when_missing = true;
  l.late = late;
  return l;
}

File_Line Station_Whole(Role role, int index) {
  File_Line l{File_Line::Kind::Whole_Line, role, index};
  l.first_when_missing = true;
  return l;
}

// The entry keeps eq_code as a plain function pointer for use when a file is read, so a lambda
// with captures cannot be passed. Null means the line holds the code itself.
File_Line Station_Code(Role role, int index, int (*eq_code)(const std::string&), bool whole_name) {
  File_Line l{File_Line::Kind::List_Code, role, index};
  l.no_code = -1;
  l.code_of_name = eq_code;
  l.whole = whole_name;
  return l;
}

File_Line Station_Equation(int index, int (*eq_code)(const std::string&)) {
  return Station_Code(Role::DAT_LST, index, eq_code);
}

File_Line Station_Components(int index, std::string (*entry_of)(std::string)) {
  File_Line l{File_Line::Kind::List_Lines, Role::COMP, index};
  l.whole = true;
  l.entry_of = entry_of;
  // The lines this program writes are whole piping lines.
  l.entry_whole = Component_Line_Whole;
  return l;
}

File_Line Station_Integer(int dat) { return {File_Line::Kind::Value_Integer, Role::DAT, dat}; }

File_Line Station_Flag(int first) {
  File_Line l{File_Line::Kind::Option_Index, Role::OPT, first};
  l.option_count = 2;
  l.flag_word = true;
  return l;
}

File_Line Station_Tab(Role role, int index) { return {File_Line::Kind::Tab_Page, role, index}; }

File_Line Station_Cell(int grid, int row, int column) {
  File_Line l{File_Line::Kind::Grid_Cell, Role::GRD, grid};
  l.row = row;
  l.column = column;
  return l;
}

File_Line Station_Fixed(std::string text) {
  File_Line l{File_Line::Kind::Fixed_Text};
  l.text = std::move(text);
  return l;
}

File_Line Station_Repeated(Role role, int index) {
  File_Line l{File_Line::Kind::Whole_Line, role, index};
  l.read_back = false;
  return l;
}

File_Line Station_Gas_Item(int line) { return {File_Line::Kind::Gas_Line, Role::DAT, line}; }

// Adds three entries a row, in the order factor, grade or rating, row data: 15 rows give 45
// entries. Rows count from 1 because row 0 holds the headings.
std::vector<File_Line> Design_Row_Lines(int rows) {
  std::vector<File_Line> l;
  for (int row = 1; row <= rows; ++row) {
    File_Line factor = Station_Cell(Requirements_Grid, row, 2);
    factor.read_single = true;  // 0 an empty cell, else shown with the decimals of DAT 0
    // An index into the table of decimals, not a number of places: the factor borrows the count of
    // entry 0.
    factor.decimals = 0;
    l.push_back(factor);
    l.push_back(Station_Cell(Requirements_Grid, row, 3));
    File_Line data{File_Line::Kind::Grid_Row_Data, Role::GRD, Requirements_Grid};
    data.row = row;
    l.push_back(data);
  }
  return l;
}

// Yields 18 entries: two markers, the check, three rows of three, four gas items, the description
// and the drawing. Get_Sta_Match_Values finds the opening marker and then reads purely by
// position, so a line added, dropped or moved here has to be matched there.
std::vector<File_Line> Match_Values_Block(int flow_units, int inlet_units, int outlet_units, int description,
                                          File_Line::Trim description_trim) {
  std::vector<File_Line> l;
  l.push_back(Station_Fixed("[/MATCH_VALUES]"));
  l.push_back({File_Line::Kind::Check, Role::CK, Match_Check});
  int row = 1;
  // The order of the units fixes the grid rows: flow is row 1, inlet row 2, outlet row 3. Each row
  // gives minimum, maximum, unit.
  for (int units : {flow_units, inlet_units, outlet_units}) {
    l.push_back(Station_Cell(Limits_Grid, row, 1));
    l.push_back(Station_Cell(Limits_Grid, row, 2));
    // The unit lists have their own lines earlier in the file, and those set the screen; this copy
    // only lets the block be read on its own.
    l.push_back(Station_Repeated(Role::UNIT_LST, units));
    ++row;
  }
  l.push_back(Station_Gas_Item(1));  // base pressure, psia
  l.push_back(Station_Gas_Item(2));
  l.push_back(Station_Gas_Item(4));  // base temperature, degrees Rankine
  l.push_back(Station_Gas_Item(5));
  l.push_back(Station_Repeated(Role::DAT, description));
  // Changes the description entry just pushed, so it must stay ahead of the next push_back.
  l.back().trim = description_trim;
  l.push_back({File_Line::Kind::Whole_Line, Role::DAT, Drawing_File});
  l.push_back(Station_Fixed("[MATCH_VALUES/]"));
  return l;
}

File_Line Decimals_Item(int entry, std::vector<int> also) {
  File_Line l{File_Line::Kind::Decimals_Count};
  l.decimals = entry;
  l.decimals_also = std::move(also);
  return l;
}

// Zero is a valid entry, so only a negative count means "use the field's own": dat 7 with -1 takes
// entry 7, dat 7 with 0 takes entry 0.
File_Line Version_4_Value(int dat, int decimals) {
  File_Line l = Station_Value(dat);
  l.decimals = decimals >= 0 ? decimals : dat;
  return l;
}

Calc_File_Layout Version_4(const std::string& signature, std::vector<File_Line> lines) {
  Calc_File_Layout l;
  l.signature = signature;
  l.input_decimals_max = -1;  // no counts of their own: items carry them
  // Result counts begin at entry 100, so a top of 99 leaves that range empty, as -1 does for the
  // inputs.
  l.result_decimals_max = 99;
  l.revision_line = false;
  l.decimals_bounds = false;
  l.title_only = true;
  l.lines = std::move(lines);
  return l;
}

// Only the first letter decides, so the empty line is turned away before line[0] is looked at. "F
// ELBOW" followed by blanks becomes "F ELBOW  Qty: 1"; a "P" line is returned untrimmed.
std::string Version_4_Component(std::string line) {
  if (line.empty()) return "";
  if (line[0] == 'P') return line;
  if (line[0] == 'F') return Trim_Null(line) + "  Qty: 1";
  return "";
}

// Unlike Version_4_Component it keeps lines of other kinds. It does not look for a quantity
// already present, so it must be applied just once to a line.
std::string Qty_Suffixed(std::string line) {
  if (!line.empty() && line[0] == 'F') return Trim_Null(line) + "  Qty: 1";
  return line;
}

// Appends 24 entries, or 25 with the previous review date. The lists below follow the file's
// order, not the order of the DAT numbers.
void Append_Relief_Station_Inputs(std::vector<File_Line>& lines, bool previous_review) {
  using namespace regrlf;
  for (int dat : {Supply_Efficiency, Min_Inlet_Pressure, Max_Inlet_Pressure, Elevation, Temperature, Stack_Efficiency,
                  Regulator_Set_Pressure, Min_Flow, Intermediate_Efficiency, Relief_Set_Pressure, Min_Buildup})
    lines.push_back(Station_Value(dat));
  // The flag must agree with the version being read: asking for this line in a file without it
  // would take the supply MAOP as the date and shift all later lines by one.
  if (previous_review) lines.push_back(Station_Quoted(Previous_Review));
  for (int dat : {Supply_MAOP, Intermediate_MAOP, Outlet_MAOP, Stack_Set_Outlet, Max_Flow})
    lines.push_back(Station_Value(dat));
  for (int dat : {Station_Id, Station_Description, District_Id, Legal_Description, Location, Review_Date, Next_Review,
                  Reviewed_By})
    lines.push_back(Station_Quoted(dat));
}

namespace {

// The layouts from "KX54_RRS" to "KX50_RRS", by version: 54 has the previous review date;
// 52 and 50 store the equations by name; 50 has neither design rows nor match values.
std::vector<File_Line> Lines_Of(int version, int (*eq_code)(const std::string&)) {
  using namespace regrlf;
  std::vector<File_Line> lines;
  // Decides how the three equation lines are read. Versions 53 and 54 get a null eq_code and read
  // a number; 52 and 50 need a real eq_code to turn the stored name into one.
  const bool by_name = version <= 52;
  // The previous review date (a text) came in at version 54.
  Append_Relief_Station_Inputs(lines, version >= 54);
  // Nine unit lists, one line each. Elevation keeps its place in the file like the others, but its
  // selection is put off.
  for (int u : {Supply_Efficiency, Max_Inlet_Pressure, Elevation, Temperature, Regulator_Set_Pressure, Min_Flow,
                Relief_Set_Pressure, Sizing_Factor, Supply_Velocity})
    lines.push_back(Station_Unit(u, u == Elevation));
  lines.push_back(Station_Equation(Supply_Equation, by_name ? eq_code : nullptr));
  lines.push_back(Station_Whole(Role::DAT_LST, Regulator_Code));
  lines.push_back(Station_Whole(Role::DAT_LST, Relief_Code));
  lines.push_back(Station_Whole(Role::DAT_LST, Valve_Count));
  lines.push_back(Station_Equation(Intermediate_Equation, by_name ? eq_code : nullptr));
  lines.push_back(Station_Equation(Stack_Equation, by_name ? eq_code : nullptr));
  for (int c : {Supply_Piping, Intermediate_Piping, Stack_Piping, Outlet_Piping}) lines.push_back(Station_Components(c));
  lines.push_back({File_Line::Kind::Check, Role::CK, Stack_To_Atmosphere});
  lines.push_back(Station_Code(Role::LST, Style));
  // A station saved with no style chosen (a version-4 file opened on a screen that showed none)
  // reopens with none, as it was saved.
  if (version == 54) lines.back().empty_clears = true;
  return lines;
}

// ---- the version-4 layouts: items 0 to 46 of the old field order

struct Item {
  int decimals;  // the Field_Decimals entry its count goes to; -1 none
  int field;     // the DAT its value goes to; -1 none
};

// Maps item k of the old order to today's entries; k must be 0 to 46 and is not checked.
// Calculated results such as items 5 to 12 have a decimals entry but no field, because only their
// counts are kept. The texts, items 38 to 44, have a field but no count. Items 23 and 32 to 34
// have neither.
Item Item_Of(int k) {
  using namespace regrlf;
  static const Item items[47] = {
      {Supply_Efficiency, Supply_Efficiency}, {Supply_MAOP, Supply_MAOP}, {Max_Inlet_Pressure, Max_Inlet_Pressure},
      {Elevation, Elevation}, {Temperature, Temperature}, {Supply_Flow, -1}, {Supply_Outlet_Pressure, -1},
      {Regulator_Inlet_Pressure, -1}, {Regulator_Outlet_Pressure, -1}, {Regulator_Flow, -1},
      {Intermediate_Inlet_Pressure, -1}, {Intermediate_Outlet_Pressure, -1}, {Intermediate_Flow, -1},
      {Min_Flow, Min_Flow}, {Outlet_MAOP, Outlet_MAOP}, {Relief_Inlet_Pressure, -1}, {Relief_Outlet_Pressure, -1},
      {Relief_Flow, -1}, {Stack_Inlet_Pressure, -1}, {Stack_Outlet_Pressure, -1}, {Stack_Flow, -1},
      {Relief_Set_Pressure, Relief_Set_Pressure}, {Intermediate_MAOP, Intermediate_MAOP}, {-1, -1},
      {Regulator_Factor, -1}, {Sizing_Factor, -1}, {Capacity, -1}, {Required_Capacity, -1},
      {Previous_Review, Previous_Review}, {Intermediate_Allowable, -1}, {Supply_Allowable, -1},
      {Outlet_Allowable, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {Intermediate_Percent, -1}, {Supply_Percent, -1},
      {Outlet_Percent, -1}, {-1, Station_Id}, {-1, District_Id}, {-1, Review_Date}, {-1, Next_Review},
      {-1, Legal_Description}, {-1, Station_Description}, {-1, Location},
      {Regulator_Set_Pressure, Regulator_Set_Pressure}, {Min_Buildup, Min_Buildup}};
  return items[k];
}

File_Line Item_Value(int k) {
  const Item item = Item_Of(k);
  // A result still occupies a line in the file, so it needs a Skip entry; leaving it out would
  // hand its text to the next field.
  if (item.field < 0) return {File_Line::Kind::Skip};
  // The field's own decimals entry is enough, since each numeric item with a field has the same
  // index in both columns of the table.
  return Version_4_Value(item.field);
}

// decimals_max D, values_max V, texts: items 38 to 44, last: the items after them.
std::vector<File_Line> Version_4_Lines(int decimals_max, int values_max, bool texts, int last,
                                       int (*eq_code)(const std::string&)) {
  using namespace regrlf;
  // Builds the list in the old order: all counts, then values, texts, late values, lists and
  // piping. For "KX43_RRS" that is 47 counts, 38 values, 7 texts, 2 late values, 9 lists and 3
  // component lists, 106 entries. For "KX40_RRS" it is 26 counts, 23 values, no texts or late
  // values, and the same 12 at the end, 61 entries.
  std::vector<File_Line> lines;
  // The counts come before any value, so the decimals are known by the time a value is shown.
  for (int k = 0; k <= decimals_max; ++k) lines.push_back(Decimals_Item(Item_Of(k).decimals));
  for (int k = 0; k <= values_max; ++k) lines.push_back(Item_Value(k));
  if (texts)
    for (int k = 38; k <= 44; ++k) lines.push_back({File_Line::Kind::Whole_Line, Role::DAT, Item_Of(k).field});
  // Items 45 and 46 come after the texts. A last of 44 makes this loop add nothing.
  for (int k = 45; k <= last; ++k) lines.push_back(Item_Value(k));
  lines.push_back(Station_Whole(Role::UNIT_LST, Supply_Efficiency));
  lines.push_back(Station_Whole(Role::DAT_LST, Relief_Code));
  lines.push_back(Station_Whole(Role::UNIT_LST, Max_Inlet_Pressure));
  lines.push_back(Station_Whole(Role::UNIT_LST, Elevation));
  lines.push_back(Station_Whole(Role::UNIT_LST, Temperature));
  // These layouts store a single equation, by name; Version_4_Fill copies it to the other two
  // equation lists.
  lines.push_back(Station_Equation(Supply_Equation, eq_code));
  lines.push_back(Station_Whole(Role::UNIT_LST, Min_Flow));
  lines.push_back(Station_Whole(Role::DAT_LST, Regulator_Code));
  lines.push_back(Station_Whole(Role::UNIT_LST, Sizing_Factor));
  // There is no outlet piping in these layouts, which is why Version_4_Fill empties that list.
  for (int c : {Supply_Piping, Intermediate_Piping, Stack_Piping})
    lines.push_back(Station_Components(c, Version_4_Component));
  return lines;
}

// The 4.2 and 4.3 layouts open as a failed-regulator station.
void Failed_Style(Calc_Snapshot& set) {
  using namespace regrlf;
  set.Set_Text(Role::LST, Style, "Failed - Regulator Failed Wide Open, Relief Valve Open");
}

Calc_File_Layout RegRlf_Version_4(const std::string& signature, int decimals_max, int values_max, bool texts, int last,
                                  int (*eq_code)(const std::string&)) {
  return Version_4(signature, Version_4_Lines(decimals_max, values_max, texts, last, eq_code));
}

}  // namespace

template <int version>
void Version_4_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace regrlf;
  // Sources are read from shown and results go to fill, so no assignment below depends on an
  // earlier one. The empty list keeps outlet piping of a station opened before from staying on the
  // screen.
  fill.Set(Role::COMP, Outlet_Piping, {});
  // The file has one pressure unit, that of the maximum inlet pressure, so both set pressures take
  // it.
  fill.Set_Text(Role::UNIT_LST, Regulator_Set_Pressure, shown.Text(Role::UNIT_LST, Max_Inlet_Pressure));
  fill.Set_Text(Role::UNIT_LST, Relief_Set_Pressure, shown.Text(Role::UNIT_LST, Max_Inlet_Pressure));
  // Only one inlet pressure is stored: a file with 300 opens with both minimum and maximum at 300.
  // The efficiencies below are spread from one value in the same way.
  fill.Set_Text(Role::DAT, Min_Inlet_Pressure, shown.Text(Role::DAT, Max_Inlet_Pressure));
  fill.Set_Text(Role::DAT, Stack_Efficiency, shown.Text(Role::DAT, Supply_Efficiency));
  fill.Set_Text(Role::DAT, Intermediate_Efficiency, shown.Text(Role::DAT, Supply_Efficiency));
  // Item 46 holds this value and only the 4.2 and 4.3 layouts reach it, so the others need a
  // default here. Both of those use the 43 form of this template.
  if (version != 43) fill.Set_Text(Role::DAT, Min_Buildup, "0.0");
  if (version == 40) fill.Set_Text(Role::DAT_LST, Valve_Count, "");  // no such entry: the first one
  // The style is not in these layouts: the screen keeps the one it showed, or none. The 4.1
  // layout keeps the screen's number of valves; a new screen's, with none chosen, has one.
  if (version == 41) Entry_When_None(shown, fill, Role::DAT_LST, Valve_Count);
  fill.Set_Text(Role::DAT, Stack_Set_Outlet, "0.0");
  fill.Set_Text(Role::DAT, Reviewed_By, "");
  // One flow is stored, so the most and the least flow start out equal.
  fill.Set_Text(Role::DAT, Max_Flow, shown.Text(Role::DAT, Min_Flow));
  fill.Set_Text(Role::DAT_LST, Intermediate_Equation, shown.Text(Role::DAT_LST, Supply_Equation));
  fill.Set_Text(Role::DAT_LST, Stack_Equation, shown.Text(Role::DAT_LST, Supply_Equation));
  if (version == 43) fill.Set(Role::CK, Stack_To_Atmosphere, {.checked = true});
}
// The template's body is in this source file while the header only declares it, so each version
// used needs an instantiation here or the program will not link.
template void Version_4_Fill<40>(const Calc_Snapshot&, Calc_Snapshot&);
template void Version_4_Fill<41>(const Calc_Snapshot&, Calc_Snapshot&);
template void Version_4_Fill<43>(const Calc_Snapshot&, Calc_Snapshot&);

const std::vector<std::string>& Limits_Row_Captions() { return RegRlf_Design_Grid().limits; }

const std::vector<std::pair<std::string, std::string>>& Design_Rows() {
  // Built on the first call and kept, so callers may hold the returned reference.
  static const std::vector<std::pair<std::string, std::string>> rows = [] {
    std::vector<std::pair<std::string, std::string>> r;
    for (const Design_Row& d : RegRlf_Design_Grid().rows) r.emplace_back(d.segment, d.item);
    return r;
  }();
  return rows;
}

const std::vector<File_Line>& Station_Lines() {
  // A null eq_code is right here because version 54 stores equation codes, not names.
  static const std::vector<File_Line> lines = Lines_Of(54, nullptr);
  return lines;
}

const std::vector<File_Line>& Station_After_Gas_Lines() {
  using namespace regrlf;
  // 45 entries for the design rows and then the 18 of the match block, 63 in all. The unit lists
  // named here must be those that Lines_Of writes for the same three quantities.
  static const std::vector<File_Line> lines = [] {
    std::vector<File_Line> l = Design_Row_Lines(Station_Design_Rows);
    for (const File_Line& m : Match_Values_Block(Min_Flow, Max_Inlet_Pressure, Regulator_Set_Pressure,
                                                  Station_Description))
      l.push_back(m);
    return l;
  }();
  return lines;
}

const std::vector<std::string>& Station_Older_Signatures() {
  // Keep in step with Station_Older_Layouts, which builds one layout for each of these signatures
  // in the same order.
  static const std::vector<std::string> s = {"KX53_RRS", "KX52_RRS", "KX50_RRS", "KX43_RRS",
                                             "KX42_RRS", "KX41_RRS", "KX40_RRS"};
  return s;
}

std::vector<Calc_File_Layout> Station_Older_Layouts(int (*eq_code)(const std::string& name)) {
  std::vector<Calc_File_Layout> layouts;
  // Shared by the layouts that carry a gas record. It captures by reference and is called only
  // inside this function.
  auto current_kind = [&](const std::string& signature, int version) {
    Calc_File_Layout l;
    l.signature = signature;
    l.input_decimals_max = Station_Input_Decimals_Max;
    l.result_decimals_max = Station_File_Result_Decimals_Max;
    l.lines = Lines_Of(version, eq_code);
    l.gas_record = true;
    // Version 50 ends with the gas block, so nothing may be expected after it.
    if (version > 50) l.after_gas = Station_After_Gas_Lines();
    layouts.push_back(l);
  };
  current_kind("KX53_RRS", 53);
  current_kind("KX52_RRS", 52);
  current_kind("KX50_RRS", 50);
  for (const char* signature : {"KX43_RRS", "KX42_RRS"}) {
    // Counts for items 0 to 46, values for 0 to 37, the texts, then items 45 and 46. The two
    // signatures differ in name only.
    Calc_File_Layout l = RegRlf_Version_4(signature, 46, 37, true, 46, eq_code);
    l.clears_first = true;
    l.preset = Failed_Style;
    l.fill_in = Version_4_Fill<43>;
    layouts.push_back(l);
  }
  // One item shorter than 4.3 in both counts and values: it stops at item 45, before the minimum
  // buildup.
  Calc_File_Layout kx41 = RegRlf_Version_4("KX41_RRS", 45, 37, true, 45, eq_code);
  kx41.fill_in = Version_4_Fill<41>;
  layouts.push_back(kx41);
  // Counts stop at item 25 and values at item 22; with no texts and a last of 44, the unit line
  // follows the values directly.
  Calc_File_Layout kx40 = RegRlf_Version_4("KX40_RRS", 25, 22, false, 44, eq_code);
  kx40.fill_in = Version_4_Fill<40>;
  layouts.push_back(kx40);
  return layouts;
}

}  // namespace kx
