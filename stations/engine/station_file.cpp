#include "stations/engine/station_file.h"

#include "common/file_utils.h"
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

std::vector<File_Line> Design_Row_Lines(int rows) {
  std::vector<File_Line> l;
  for (int row = 1; row <= rows; ++row) {
    File_Line factor = Station_Cell(1, row, 2);
    factor.read_single = true;  // 0 an empty cell, else shown with the decimals of DAT 0
    factor.decimals = 0;
    l.push_back(factor);
    l.push_back(Station_Cell(1, row, 3));
    File_Line data{File_Line::Kind::Grid_Row_Data, Role::GRD, 1};
    data.row = row;
    l.push_back(data);
  }
  return l;
}

std::vector<File_Line> Match_Values_Block(int flow_units, int inlet_units, int outlet_units, int description,
                                          File_Line::Trim description_trim) {
  std::vector<File_Line> l;
  l.push_back(Station_Fixed("[/MATCH_VALUES]"));
  l.push_back({File_Line::Kind::Check, Role::CK, 0});
  int row = 1;
  for (int units : {flow_units, inlet_units, outlet_units}) {
    l.push_back(Station_Cell(0, row, 1));
    l.push_back(Station_Cell(0, row, 2));
    l.push_back(Station_Repeated(Role::UNIT_LST, units));
    ++row;
  }
  l.push_back(Station_Gas_Item(1));  // base pressure, psia
  l.push_back(Station_Gas_Item(2));
  l.push_back(Station_Gas_Item(4));  // base temperature, degrees Rankine
  l.push_back(Station_Gas_Item(5));
  l.push_back(Station_Repeated(Role::DAT, description));
  l.back().trim = description_trim;
  l.push_back({File_Line::Kind::Whole_Line, Role::DAT, 800});
  l.push_back(Station_Fixed("[MATCH_VALUES/]"));
  return l;
}

File_Line Decimals_Item(int entry, std::vector<int> also) {
  File_Line l{File_Line::Kind::Decimals_Count};
  l.decimals = entry;
  l.decimals_also = std::move(also);
  return l;
}

File_Line Version_4_Value(int dat, int decimals) {
  File_Line l = Station_Value(dat);
  l.decimals = decimals >= 0 ? decimals : dat;
  return l;
}

Calc_File_Layout Version_4(const std::string& signature, std::vector<File_Line> lines) {
  Calc_File_Layout l;
  l.signature = signature;
  l.input_decimals_max = -1;  // no counts of their own: items carry them
  l.result_decimals_max = 99;
  l.revision_line = false;
  l.decimals_bounds = false;
  l.title_only = true;
  l.lines = std::move(lines);
  return l;
}

std::string Version_4_Component(std::string line) {
  if (line.empty()) return "";
  if (line[0] == 'P') return line;
  if (line[0] == 'F') return Trim_Null(line) + "  Qty: 1";
  return "";
}

std::string Qty_Suffixed(std::string line) {
  if (!line.empty() && line[0] == 'F') return Trim_Null(line) + "  Qty: 1";
  return line;
}

namespace {

// The layouts from "KX54_RRS" to "KX50_RRS", by version: 54 has the previous review date;
// 52 and 50 store the equations by name; 50 has neither design rows nor match values.
std::vector<File_Line> Lines_Of(int version, int (*eq_code)(const std::string&)) {
  std::vector<File_Line> lines;
  const bool by_name = version <= 52;
  for (int dat = 0; dat <= 14; ++dat) lines.push_back(dat == 11 ? Station_Quoted(11) : Station_Value(dat));
  if (version < 54) lines.erase(lines.begin() + 11);
  lines.push_back(Station_Value(22));
  lines.push_back(Station_Value(24));
  for (int dat = 15; dat <= 21; ++dat) lines.push_back(Station_Quoted(dat));
  lines.push_back(Station_Quoted(23));
  for (int u : {0, 2, 3, 4, 6, 7, 9, 109, 131}) lines.push_back(Station_Unit(u, u == 3));
  lines.push_back(Station_Equation(1, by_name ? eq_code : nullptr));
  lines.push_back(Station_Whole(Role::DAT_LST, 5));
  lines.push_back(Station_Whole(Role::DAT_LST, 8));
  lines.push_back(Station_Whole(Role::DAT_LST, 11));
  lines.push_back(Station_Equation(25, by_name ? eq_code : nullptr));
  lines.push_back(Station_Equation(26, by_name ? eq_code : nullptr));
  for (int c = 0; c <= 3; ++c) lines.push_back(Station_Components(c));
  lines.push_back({File_Line::Kind::Check, Role::CK, 1});
  lines.push_back(Station_Code(Role::LST, 0));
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

Item Item_Of(int k) {
  static const Item items[47] = {
      {0, 0},    {12, 12},  {2, 2},    {3, 3},    {4, 4},    {101, -1}, {100, -1}, {103, -1}, {104, -1},
      {105, -1}, {106, -1}, {107, -1}, {108, -1}, {7, 7},    {14, 14},  {110, -1}, {111, -1}, {112, -1},
      {114, -1}, {135, -1}, {116, -1}, {9, 9},    {13, 13},  {-1, -1},  {102, -1}, {109, -1}, {117, -1},
      {118, -1}, {11, 11},  {122, -1}, {119, -1}, {125, -1}, {-1, -1},  {-1, -1},  {-1, -1},  {124, -1},
      {121, -1}, {127, -1}, {-1, 15},  {-1, 17},  {-1, 20},  {-1, 21},  {-1, 18},  {-1, 16},  {-1, 19},
      {6, 6},    {10, 10}};
  return items[k];
}

File_Line Item_Value(int k) {
  const Item item = Item_Of(k);
  if (item.field < 0) return {File_Line::Kind::Skip};
  return Version_4_Value(item.field);
}

// decimals_max D, values_max V, texts: items 38 to 44, last: the items after them.
std::vector<File_Line> Version_4_Lines(int decimals_max, int values_max, bool texts, int last,
                                       int (*eq_code)(const std::string&)) {
  std::vector<File_Line> lines;
  for (int k = 0; k <= decimals_max; ++k) lines.push_back(Decimals_Item(Item_Of(k).decimals));
  for (int k = 0; k <= values_max; ++k) lines.push_back(Item_Value(k));
  if (texts)
    for (int k = 38; k <= 44; ++k) lines.push_back({File_Line::Kind::Whole_Line, Role::DAT, Item_Of(k).field});
  for (int k = 45; k <= last; ++k) lines.push_back(Item_Value(k));
  lines.push_back(Station_Whole(Role::UNIT_LST, 0));
  lines.push_back(Station_Whole(Role::DAT_LST, 8));
  lines.push_back(Station_Whole(Role::UNIT_LST, 2));
  lines.push_back(Station_Whole(Role::UNIT_LST, 3));
  lines.push_back(Station_Whole(Role::UNIT_LST, 4));
  lines.push_back(Station_Equation(1, eq_code));
  lines.push_back(Station_Whole(Role::UNIT_LST, 7));
  lines.push_back(Station_Whole(Role::DAT_LST, 5));
  lines.push_back(Station_Whole(Role::UNIT_LST, 109));
  for (int c = 0; c <= 2; ++c) lines.push_back(Station_Components(c, Version_4_Component));
  return lines;
}

// The 4.2 and 4.3 layouts open as a failed-regulator station.
void Failed_Style(Calc_Snapshot& set) {
  set.Set_Text(Role::LST, 0, "Failed - Regulator Failed Wide Open, Relief Valve Open");
}

Calc_File_Layout RegRlf_Version_4(const std::string& signature, int decimals_max, int values_max, bool texts, int last,
                                  int (*eq_code)(const std::string&)) {
  return Version_4(signature, Version_4_Lines(decimals_max, values_max, texts, last, eq_code));
}

}  // namespace

template <int version>
void Version_4_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  fill.Set(Role::COMP, 3, {});
  fill.Set_Text(Role::UNIT_LST, 6, shown.Text(Role::UNIT_LST, 2));
  fill.Set_Text(Role::UNIT_LST, 9, shown.Text(Role::UNIT_LST, 2));
  fill.Set_Text(Role::DAT, 1, shown.Text(Role::DAT, 2));
  fill.Set_Text(Role::DAT, 5, shown.Text(Role::DAT, 0));
  fill.Set_Text(Role::DAT, 8, shown.Text(Role::DAT, 0));
  if (version != 43) fill.Set_Text(Role::DAT, 10, "0.0");
  if (version == 40) fill.Set_Text(Role::DAT_LST, 11, "");  // no such entry: the first one
  // The style is not in these layouts: the screen keeps the one it showed, or none. The 4.1
  // layout keeps the screen's number of valves; a new screen's, with none chosen, has one.
  if (version == 41) Entry_When_None(shown, fill, Role::DAT_LST, 11);
  fill.Set_Text(Role::DAT, 22, "0.0");
  fill.Set_Text(Role::DAT, 23, "");
  fill.Set_Text(Role::DAT, 24, shown.Text(Role::DAT, 7));
  fill.Set_Text(Role::DAT_LST, 25, shown.Text(Role::DAT_LST, 1));
  fill.Set_Text(Role::DAT_LST, 26, shown.Text(Role::DAT_LST, 1));
  if (version == 43) fill.Set(Role::CK, 1, {.checked = true});
}
template void Version_4_Fill<40>(const Calc_Snapshot&, Calc_Snapshot&);
template void Version_4_Fill<41>(const Calc_Snapshot&, Calc_Snapshot&);
template void Version_4_Fill<43>(const Calc_Snapshot&, Calc_Snapshot&);

const std::vector<std::string>& Limits_Row_Captions() { return RegRlf_Design_Grid().limits; }

const std::vector<std::pair<std::string, std::string>>& Design_Rows() {
  static const std::vector<std::pair<std::string, std::string>> rows = [] {
    std::vector<std::pair<std::string, std::string>> r;
    for (const Design_Row& d : RegRlf_Design_Grid().rows) r.emplace_back(d.segment, d.item);
    return r;
  }();
  return rows;
}

const std::vector<File_Line>& Station_Lines() {
  static const std::vector<File_Line> lines = Lines_Of(54, nullptr);
  return lines;
}

const std::vector<File_Line>& Station_After_Gas_Lines() {
  static const std::vector<File_Line> lines = [] {
    std::vector<File_Line> l = Design_Row_Lines(Station_Design_Rows);
    for (const File_Line& m : Match_Values_Block(7, 2, 6, 16)) l.push_back(m);
    return l;
  }();
  return lines;
}

const std::vector<std::string>& Station_Older_Signatures() {
  static const std::vector<std::string> s = {"KX53_RRS", "KX52_RRS", "KX50_RRS", "KX43_RRS",
                                             "KX42_RRS", "KX41_RRS", "KX40_RRS"};
  return s;
}

std::vector<Calc_File_Layout> Station_Older_Layouts(int (*eq_code)(const std::string& name)) {
  std::vector<Calc_File_Layout> layouts;
  auto current_kind = [&](const std::string& signature, int version) {
    Calc_File_Layout l;
    l.signature = signature;
    l.input_decimals_max = Station_Input_Decimals_Max;
    l.result_decimals_max = Station_File_Result_Decimals_Max;
    l.lines = Lines_Of(version, eq_code);
    l.gas_record = true;
    if (version > 50) l.after_gas = Station_After_Gas_Lines();
    layouts.push_back(l);
  };
  current_kind("KX53_RRS", 53);
  current_kind("KX52_RRS", 52);
  current_kind("KX50_RRS", 50);
  for (const char* signature : {"KX43_RRS", "KX42_RRS"}) {
    Calc_File_Layout l = RegRlf_Version_4(signature, 46, 37, true, 46, eq_code);
    l.clears_first = true;
    l.preset = Failed_Style;
    l.fill_in = Version_4_Fill<43>;
    layouts.push_back(l);
  }
  Calc_File_Layout kx41 = RegRlf_Version_4("KX41_RRS", 45, 37, true, 45, eq_code);
  kx41.fill_in = Version_4_Fill<41>;
  layouts.push_back(kx41);
  Calc_File_Layout kx40 = RegRlf_Version_4("KX40_RRS", 25, 22, false, 44, eq_code);
  kx40.fill_in = Version_4_Fill<40>;
  layouts.push_back(kx40);
  return layouts;
}

}  // namespace kx
