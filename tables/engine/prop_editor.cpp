#include "tables/engine/prop_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/plain_number.h"
#include "common/units.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

int Half_Even(double v) { return static_cast<int>(std::nearbyint(v)); }

// One token per column: the width ('F' fit, 'U', 'V', 'a' 1.25U, 'b' 1.5U, 'c' 1.75U,
// 'd' 2U, 'e' 2.25U, 'g' 2.5U, 'h' 4U, 'Z' hidden, 'X' the compressor's fuel column) and the
// data alignment (L, C, R).
const char* Layout_Of(Table_Kind kind) {
  switch (kind) {
    case Table_Kind::Pipe: return "FC FC dL dL FL FC FC FR FR FR FR aL FR UR aL hL hL hL";
    case Table_Kind::Regulator:
      return "FC FL dL VL VL FL FL FL aL FL FL FR FR FR FL FL FL FR FR FR FR FR FR FR aL hL hL hL";
    case Table_Kind::Compressor: return "FC FC FL UL UR UR UR XR UL UR UL hL hL hL";
    case Table_Kind::Valve: return "FC FC bL bL FR aL FR UR FR aL hL hL hL";
    case Table_Kind::Well: return "FC FC FL FR FR hL hL hL";
    case Table_Kind::Fitting: return "FC FC gL dL FL FR FR bL FR FR bL ZL ZL ZL ZL hL hL hL";
    case Table_Kind::Relief:
      return "FC FL dL VL VL FL FL FL FL FR aL eL FR FR FR FR FR FR FR FR FR aL hL hL hL";
    case Table_Kind::Meter:
      return "FC FL cL VL VL bL UL FR aL FR FR aL FR aL FR aR FR FR FR aL FR FR aL FR aL FR FR FR FR "
             "FL FR aL hL hL hL";
    case Table_Kind::EFV: return "FC FL dL VL VL FL FL aL FL aL FR aL FR aL FL hL hL hL";
  }
  return "";
}

struct Column_Spec {
  char width;
  Cell_Align align;
};

std::vector<Column_Spec> Columns_Of(Table_Kind kind) {
  std::vector<Column_Spec> out;
  std::istringstream in(Layout_Of(kind));
  std::string token;
  while (in >> token) {
    Cell_Align a = token[1] == 'C' ? Cell_Align::Center : token[1] == 'R' ? Cell_Align::Right : Cell_Align::Left;
    out.push_back({token[0], a});
  }
  return out;
}

int Width_Of(char code, const std::string& caption, const Width_Measures& m, const Text_Width_Fn& tw) {
  switch (code) {
    case 'U': return m.U;
    case 'V': return m.V;
    case 'a': return m.U1_25;
    case 'b': return m.U1_5;
    case 'c': return m.U1_75;
    case 'd': return m.U2;
    case 'e': return m.U2_25;
    case 'g': return m.U2_5;
    case 'h': return m.U4;
    case 'Z': return 0;
    case 'X': return Half_Even(tw(caption) + m.w);
    default: return Half_Even(tw(caption + "   "));
  }
}

// The captions of a kind, as the file layer names them.
std::vector<std::string> Captions_Of(Table_Kind kind) {
  Table_Grid g;
  Make_Header(kind, g);
  std::vector<std::string> caps;
  for (int c = 0; c < g.Cols(); ++c) caps.push_back(g.Cell(0, c));
  return caps;
}

std::vector<int> Field_Ids_Of(Table_Kind kind) {
  Table_Grid g;
  Make_Header(kind, g);
  return g.field_numbers;
}

}  // namespace

Width_Measures Width_Measures_Of(float letter_width) {
  Width_Measures m;
  m.w = letter_width;
  m.U = Half_Even(static_cast<double>(letter_width * 11.0f));
  m.V = Half_Even(static_cast<double>(letter_width * 21.0f));
  m.U1_25 = Half_Even(1.25 * m.U);
  m.U1_5 = Half_Even(1.5 * m.U);
  m.U1_75 = Half_Even(1.75 * m.U);
  m.U2 = 2 * m.U;
  m.U2_25 = Half_Even(2.25 * m.U);
  m.U2_5 = Half_Even(2.5 * m.U);
  m.U4 = 4 * m.U;
  return m;
}

float Letter_Width(const Text_Width_Fn& text_width) {
  return static_cast<float>(text_width(Width_Sample_Text)) / Width_Sample_Length;
}

void Make_Kind_Header(Table_Kind kind, Table_Grid& grid, const Text_Width_Fn& text_width, bool set_cols) {
  const auto caps = Captions_Of(kind);
  const auto specs = Columns_Of(kind);
  const int n = static_cast<int>(caps.size());
  if (set_cols || kind != Table_Kind::Meter || grid.Cols() == 0) grid.Set_Cols(n);
  if (grid.Rows() == 0) grid.Set_Rows(1);
  const Width_Measures m = Width_Measures_Of(Letter_Width(text_width));
  for (int c = 0; c < std::min(n, grid.Cols()); ++c) {
    grid.Cell(0, c) = caps[static_cast<size_t>(c)];
    grid.widths[static_cast<size_t>(c)] = Width_Of(specs[static_cast<size_t>(c)].width, caps[static_cast<size_t>(c)], m, text_width);
    grid.aligns[static_cast<size_t>(c)] = specs[static_cast<size_t>(c)].align;
  }
  if (kind == Table_Kind::Meter) {
    grid.field_numbers = Field_Ids_Of(kind);
    grid.field_numbers.resize(static_cast<size_t>(grid.Cols()), -1);
  } else {
    grid.field_numbers.clear();
  }
}

int Default_Column_Width(Table_Kind kind, int col, const Text_Width_Fn& text_width) {
  const auto caps = Captions_Of(kind);
  const auto specs = Columns_Of(kind);
  if (col < 0 || col >= static_cast<int>(specs.size())) return 0;
  const Width_Measures m = Width_Measures_Of(Letter_Width(text_width));
  int w = Width_Of(specs[static_cast<size_t>(col)].width, caps[static_cast<size_t>(col)], m, text_width);
  // A hidden-by-default column shown on purpose gets the width of its caption.
  return w > 0 ? w : Width_Of('F', caps[static_cast<size_t>(col)], m, text_width);
}

int Meter_Field_Column(const Table_Grid& g, int field_id) {
  for (size_t c = 0; c < g.field_numbers.size(); ++c)
    if (g.field_numbers[c] == field_id) return static_cast<int>(c);
  return -1;
}

int Field_Id_Of(const Table_Grid& g, int col) {
  if (g.field_numbers.empty()) return col;
  if (col < 0 || col >= static_cast<int>(g.field_numbers.size())) return -1;
  return g.field_numbers[static_cast<size_t>(col)];
}

void Colour_Calculated_Cells(Table_Kind kind, Table_Grid& grid) {
  if (kind != Table_Kind::Pipe) return;
  for (int r = 1; r < grid.Rows(); ++r)
    if (grid.Colour(r, pipe_col::Inside_Dia) == Default_Colour) grid.Set_Colour(r, pipe_col::Inside_Dia, Colour_Yellow);
}

// ---- column-layout files

std::string Column_Layout_File(int tab) {
  return Folders().Ini_Dir + "ViewProp_cl" + std::to_string(tab) + ".ini";
}

void Apply_Column_Layout(Table_Grid& grid, const std::string& path) {
  // Read through the file layer: only a regular file, no more than its length.
  const std::optional<std::string> bytes = Read_File(path);
  if (!bytes) return;
  std::istringstream in(*bytes);
  int value = 0;
  std::string line;
  for (int c = 0; c < grid.Cols(); ++c) {
    if (std::getline(in, line)) {
      double v = Text_To_Value(line);
      value = static_cast<int>(std::clamp(std::trunc(v), -32768.0, 32767.0));
    }
    grid.widths[static_cast<size_t>(c)] = value == 0 ? 1 : std::max(value, 0);
  }
}

void Write_Column_Layout(const Table_Grid& grid, const std::string& path) {
  std::string text;
  for (int c = 0; c < grid.Cols(); ++c) {
    int w = grid.widths[static_cast<size_t>(c)];
    text += ' ';
    text += std::to_string(w < 2 ? 0 : w);
    text += " \r\n";
  }
  Write_File_Safely(path, text);  // a layout that cannot be remembered is no error
}

// ---- cell rules

namespace {

struct Rule_Row {
  int col;
  Cell_Action action;
  List_Source source;
  const char* keyword;
};

constexpr auto F = Cell_Action::Flag;
constexpr auto L = Cell_Action::List;
constexpr auto UN = List_Source::Unit;
constexpr auto OP = List_Source::Option;
constexpr auto EQ = List_Source::Equip;
constexpr auto NO = List_Source::None;

const std::vector<Rule_Row>& Rules_Of(Table_Kind kind) {
  namespace pp = pipe_col;
  namespace rg = reg_col;
  namespace cp = comp_col;
  namespace vl = valve_col;
  namespace wl = well_col;
  namespace ft = fitting_col;
  namespace rv = relief_col;
  namespace mf = meter_field;
  namespace ev = efv_col;
  static const std::vector<Rule_Row> rules[Table_Kind_Count] = {
      {{pp::Display, F, NO, ""}, {pp::Material, L, OP, "MTRL"}, {pp::Use_Sizing, F, NO, ""},
       {pp::Sizing_Group, L, EQ, "SIZE_GROUP_ALL"}, {pp::Inside_Dia, Cell_Action::Refuse, NO, ""},
       {pp::DRT_Units, L, UN, "DUS"}, {pp::S_Units, L, UN, "PUS"}, {pp::Specification, L, EQ, "PDF_PIPE"}},
      {{rg::Display, F, NO, ""}, {rg::DS_Units, L, UN, "DUS"}, {rg::Control_Eq, L, EQ, "EQ_REG"},
       {rg::Control_Table, L, EQ, "REG_SIZE_TABLE"}, {rg::Failed_Is_Control, Cell_Action::Mark, NO, ""},
       {rg::Failed_Eq, L, EQ, "EQ_REG"}, {rg::Failed_Table, L, EQ, "REG_SIZE_TABLE"}, {rg::P_Units, L, UN, "PUS"},
       {rg::Specification, L, EQ, "PDF_REGULATOR"}},
      {{cp::Display, F, NO, ""}, {cp::Equation, L, EQ, "EQ_COMP"}, {cp::Fuel_Units, L, UN, "FUEL"},
       {cp::Power_Units, L, UN, "POWER"}, {cp::Specification, L, EQ, "PDF_COMPRESSOR"}},
      {{vl::Display, F, NO, ""}, {vl::Equation, L, EQ, "EQ_VALVE"}, {vl::D_Units, L, UN, "DUS"},
       {vl::P_Units, L, UN, "PUS"}, {vl::Specification, L, EQ, "PDF_VALVE"}},
      {{wl::Display, F, NO, ""}, {wl::Specification, L, EQ, "PDF_WELL"}},
      {{ft::Display, F, NO, ""}, {ft::Fitting_Type, L, OP, "FITTING_TYPE"}, {ft::DRS_Units, L, UN, "DUS"},
       {ft::L_Units, L, UN, "LUS"}, {ft::Sizing_Group, L, List_Source::Fitting_Group, ""},
       {ft::Specification, L, EQ, "PDF_FITTING"}},
      {{rv::Display, F, NO, ""}, {rv::ADS_Units, L, UN, "DUS"}, {rv::Equation, L, EQ, "EQ_RLF"},
       {rv::P_Units, L, UN, "PUS"}, {rv::Specification, L, EQ, "PDF_RELIEF"}},
      // The meter by field id.
      {{mf::Display, F, NO, ""}, {mf::Type, L, EQ, "EQ_METER"}, {mf::DS_Units, L, List_Source::Unit_After_Blank, "DUS"},
       {mf::C_Units, L, UN, "QUS"}, {mf::F_Units, L, UN, "VOLUS"}, {mf::DL_Units, L, UN, "PUS"},
       {mf::P_Units, L, UN, "PUS"}, {mf::T_Units, L, UN, "TUS"}, {mf::Patm_Pb_Units, L, UN, "PUS"},
       {mf::Tb_Units, L, UN, "TUS"}, {mf::Specification, L, EQ, "PDF_METER"}, {mf::V_Units, L, UN, "VELUS"}},
      {{ev::Display, F, NO, ""}, {ev::D_Units, L, UN, "DUS"}, {ev::L_Units, L, UN, "LUS"}, {ev::Q_Units, L, UN, "QUS"},
       {ev::P_Units, L, UN, "PUS"}, {ev::Data_Table, L, EQ, "EFV_DAT"}, {ev::Specification, L, EQ, "PDF_EFV"}},
  };
  return rules[static_cast<int>(kind)];
}

}  // namespace

Cell_Rule Cell_Rule_Of(Table_Kind kind, const Table_Grid& grid, int col) {
  int key = kind == Table_Kind::Meter ? Field_Id_Of(grid, col) : col;
  if (key == meter_field::Rec_No || col == table_col::Rec_No) return {Cell_Action::Refuse, NO, ""};
  for (const Rule_Row& r : Rules_Of(kind))
    if (r.col == key) return {r.action, r.source, r.keyword};
  return {};
}

List_Entries Fitting_Group_Entries() {
  List_Entries e{{"None", 96}, {"Termination", 97}, {"Connection", 98}, {"Any", 99}};
  for (int g = 1; g <= 100; ++g) e.push_back({"Group-" + std::to_string(g), g - 1});
  return e;
}

List_Entries Cell_List_Entries(const Cell_Rule& rule) {
  Engine_List list;
  switch (rule.source) {
    case List_Source::Unit: Fill_Unit_List(list, rule.keyword, true); break;
    case List_Source::Option: Fill_Option_List(list, rule.keyword, true); break;
    case List_Source::Equip: Fill_Equip_List(list, rule.keyword, true); break;
    case List_Source::Unit_After_Blank:
      list.Clear();
      list.Add("", 0);
      Fill_Unit_List(list, rule.keyword, false);
      break;
    case List_Source::Fitting_Group: return Fitting_Group_Entries();
    case List_Source::None: break;
  }
  return list.Entries();
}

std::string Flip_Flag(const std::string& text) { return text == "Yes" ? "No" : "Yes"; }
std::string Flip_Mark(const std::string& text) { return text == "X" ? "" : "X"; }

bool Update_ID(Table_Grid& g, int row, int edit_col, const std::string& old_text, Notices& found) {
  float od = static_cast<float>(Text_To_Value(g.Cell(row, pipe_col::Outside_Dia)));
  float wall = static_cast<float>(Text_To_Value(g.Cell(row, pipe_col::Wall)));
  float id = od - 2.0f * wall;
  // A negative wall would make the bore larger than the pipe.
  if (wall < 0) {
    found.Error("Unacceptable Dimensional Values Entered - Wall Thickness Is Less Than Zero...");
    g.Cell(row, edit_col) = old_text;
    return false;
  }
  if (id > 0) {
    g.Cell(row, pipe_col::Inside_Dia) = Format_Value(id, 3);
    return true;
  }
  found.Error("Unacceptable Dimensional Values Entered - Inside Diameter Is Less Than Or Equal To Zero...");
  g.Cell(row, edit_col) = old_text;
  return false;
}

bool Update_Wall_T(Table_Grid& g, int row, const std::string& old_text) {
  float od = static_cast<float>(Text_To_Value(g.Cell(row, pipe_col::Outside_Dia)));
  float id = static_cast<float>(Text_To_Value(g.Cell(row, pipe_col::Inside_Dia)));
  float wall = (od - id) / 2.0f;
  if (wall >= 0) {
    g.Cell(row, pipe_col::Wall) = Format_Value(wall, 4);
    return true;
  }
  g.Cell(row, pipe_col::Inside_Dia) = old_text;
  return false;
}

void Commit_Cell(Table_Kind kind, Table_Grid& g, int row, int col, const std::string& text,
                 const std::string& old_text, Notices& found) {
  if (row < 1 || row >= g.Rows() || col < 1 || col >= g.Cols()) return;
  g.Cell(row, col) = Trim_Null_Text(text);
  if (kind != Table_Kind::Pipe) return;
  if (col == pipe_col::Outside_Dia || col == pipe_col::Wall) Update_ID(g, row, col, old_text, found);
  else if (col == pipe_col::Inside_Dia) Update_Wall_T(g, row, old_text);
}

// ---- record operations

void Renumber(Table_Grid& g, int from) {
  for (int r = std::max(from, 1); r < g.Rows(); ++r) g.Cell(r, table_col::Rec_No) = std::to_string(r);
}

namespace {

std::vector<std::string> Row_Texts(const Table_Grid& g, int row) {
  std::vector<std::string> t;
  for (int c = 1; c < g.Cols(); ++c) t.push_back(g.Cell(row, c));
  return t;
}

void Put_Row(Table_Kind kind, Table_Grid& g, int row, const std::vector<std::string>& texts) {
  g.Cell(row, table_col::Rec_No) = std::to_string(row);
  for (size_t i = 0; i < texts.size(); ++i) g.Cell(row, static_cast<int>(i) + 1) = texts[i];
  if (kind == Table_Kind::Pipe) g.Set_Colour(row, pipe_col::Inside_Dia, Colour_Yellow);
}

}  // namespace

int Add_Record(Table_Kind kind, Table_Grid& g, int mode, int current_row) {
  const bool has_rows = g.Rows() > 1;
  int s = mode == 0 ? g.Rows() - 1 : (current_row >= 2 ? current_row - 1 : 1);
  std::vector<std::string> texts = has_rows ? Row_Texts(g, s) : std::vector<std::string>{};
  int n = mode == 0 ? s + 1 : std::max(current_row, 1);
  if (!has_rows) n = 1;
  n = std::min(n, g.Rows());
  g.Insert_Row(n);
  Put_Row(kind, g, n, texts);
  if (mode == 1) Renumber(g);
  return n;
}

int Del_Record(Table_Grid& g, int current_row) {
  int r = std::max(current_row, 1);
  g.Remove_Row(r);
  Renumber(g);
  return r;
}

bool Move_Row(Table_Kind kind, Table_Grid& g, int from, int to) {
  if (from < 2 || from >= g.Rows() || to < 1 || to >= g.Rows() || to == from) return false;
  std::vector<std::string> texts = Row_Texts(g, from);
  g.Remove_Row(from);
  g.Insert_Row(to);
  Put_Row(kind, g, to, texts);
  Renumber(g);
  return true;
}

bool Is_Flag_Column(Table_Kind kind, int col) {
  return col == table_col::Display || (kind == Table_Kind::Pipe && col == pipe_col::Use_Sizing);
}

bool Swap_YesNo(Table_Kind kind, Table_Grid& g, int col) {
  if (!Is_Flag_Column(kind, col)) return false;
  for (int r = 1; r < g.Rows(); ++r) g.Cell(r, col) = g.Cell(r, col) == "No" ? "Yes" : "No";
  return true;
}

bool Swap_Yes(Table_Kind kind, Table_Grid& g, int col) {
  if (!Is_Flag_Column(kind, col)) return false;
  for (int r = 1; r < g.Rows(); ++r) g.Cell(r, col) = "No";
  return true;
}

// ---- sorting

namespace {

bool Number_Of(const std::string& text, double& value) {
  const std::optional<double> v = Plain_Value(Normalize_Number_Text(text));
  if (v) value = *v;
  return v.has_value();
}

// -1, 0, 1: numbers by value before texts, texts as text.
int Compare_Cells(const std::string& x, const std::string& y) {
  double a = 0, b = 0;
  bool na = Number_Of(x, a), nb = Number_Of(y, b);
  if (na && nb) return a < b ? -1 : a > b ? 1 : 0;
  if (na != nb) return na ? -1 : 1;
  return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

void Sort_Rows(Table_Grid& g, int order, int first_col, int last_col) {
  if (g.Rows() < 3) return;
  if (first_col > last_col) std::swap(first_col, last_col);
  first_col = std::max(first_col, 0);
  last_col = std::min(last_col, g.Cols() - 1);
  struct Row {
    std::vector<std::string> texts;
    std::vector<std::int32_t> colours;
  };
  std::vector<Row> rows;
  for (int r = 1; r < g.Rows(); ++r) {
    Row row;
    for (int c = 0; c < g.Cols(); ++c) {
      row.texts.push_back(g.Cell(r, c));
      row.colours.push_back(g.Colour(r, c));
    }
    rows.push_back(std::move(row));
  }
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& x, const Row& y) {
    for (int c = first_col; c <= last_col; ++c) {
      int k = Compare_Cells(x.texts[static_cast<size_t>(c)], y.texts[static_cast<size_t>(c)]);
      if (k != 0) return order == 1 ? k < 0 : k > 0;
    }
    return false;
  });
  for (size_t i = 0; i < rows.size(); ++i)
    for (int c = 0; c < g.Cols(); ++c) {
      g.Cell(static_cast<int>(i) + 1, c) = rows[i].texts[static_cast<size_t>(c)];
      g.Set_Colour(static_cast<int>(i) + 1, c, rows[i].colours[static_cast<size_t>(c)]);
    }
}

// ---- finding

Find_State& Find_Globals() {
  static Find_State state;
  return state;
}

int FIND_VAL(const Table_Grid& g, const std::string& box_text, int button, Notices& notices) {
  Find_State& f = Find_Globals();
  int first = 1;
  if (button == findval::Find_Next) first = f.Found_Row + 1 < 1 ? 1 : f.Found_Row + 1;
  f.Find_Text = Trim_Null_Text(box_text);
  std::string key = Upper_Case(f.Find_Text);
  bool like = key.size() >= 5 && key.substr(0, 5) == "LIKE ";
  std::string part = like ? key.substr(5) : key;
  const int last = g.Rows() - 1;
  auto matches = [&](int r) {
    std::string v = Upper_Case(g.Cell(r, table_col::Code));
    return like ? v.find(part) != std::string::npos : v == key;
  };
  int found = 0;
  for (int r = first; r <= last && !found; ++r)
    if (matches(r)) found = r;
  if (!found && first > 1)
    for (int r = 1; r <= std::min(first - 1, last) && !found; ++r)
      if (matches(r)) found = r;
  if (!found) {
    notices.Warning("No Matching Record Found...");
    return 0;
  }
  f.Found_Row = found;
  return found;
}

// ---- highlighting

namespace {

void Restore_Cell(Table_Grid& g, int r, int c) {
  std::int32_t k = g.Colour(r, c);
  if (k == Colour_Light_Yellow) g.Set_Colour(r, c, Colour_Yellow);
  else if (k == Colour_Light_Grey || k == Colour_Light_Blue) g.Set_Colour(r, c, Default_Colour);
}

void Mark_Cell(Table_Grid& g, int r, int c, bool fixed) {
  std::int32_t k = g.Colour(r, c);
  if (fixed) g.Set_Colour(r, c, Colour_Light_Grey);
  else if (k == Default_Colour) g.Set_Colour(r, c, Colour_Light_Blue);
  else if (k == Colour_Yellow) g.Set_Colour(r, c, Colour_Light_Yellow);
}

}  // namespace

int Hilit_Row(Table_Grid& g, Highlight_State& s, int current_row, bool clear_only) {
  if (!clear_only && current_row == s.row) return -1;
  if (g.Rows() > 1) {
    int old = std::clamp(s.row, 1, g.Rows() - 1);
    for (int c = 0; c < g.Cols(); ++c) Restore_Cell(g, old, c);
  }
  s.row = -1;
  if (clear_only) return -1;
  s.row = current_row;
  if (current_row < 1 || current_row >= g.Rows()) return 0;
  for (int c = 0; c < g.Cols(); ++c) Mark_Cell(g, current_row, c, c == 0);
  return g.Cell(current_row, g.Cols() - 1).empty() ? 0 : 1;
}

void Hilit_Col(Table_Grid& g, Highlight_State& s, int current_col, bool clear_only) {
  if (clear_only && s.col < 0) return;
  if (!clear_only && current_col == s.col) return;
  Hilit_Row(g, s, 0, true);
  if (g.Cols() > 1) {
    int old = std::clamp(s.col, 1, g.Cols() - 1);
    for (int r = 0; r < g.Rows(); ++r) Restore_Cell(g, r, old);
  }
  s.col = -1;
  if (clear_only) return;
  s.col = current_col;
  if (current_col < 0 || current_col >= g.Cols()) return;
  for (int r = 0; r < g.Rows(); ++r) Mark_Cell(g, r, current_col, r == 0);
}

// ---- clipboard text

std::string Table_Text(const Table_Grid& g) {
  std::string out;
  for (int r = 0; r < g.Rows(); ++r) {
    for (int c = 0; c < g.Cols(); ++c) {
      if (c > 0) out += '\t';
      out += g.Cell(r, c);
    }
    out += "\r\n";
  }
  return out;
}

int Paste_Table_Text(Table_Kind kind, Table_Grid& g, int current_row, const std::string& text,
                     int& new_current, Calc_Dialogue& dialogue) {
  const int a = std::clamp(current_row, 0, g.Rows() - 1);
  std::string rest = text;
  int c = a, inserted = 0;
  new_current = current_row;
  while (true) {
    std::string line;
    bool last = false;
    size_t p = rest.find("\r\n");
    if (p != std::string::npos) {
      line = rest.substr(0, p);
      rest.erase(0, p + 2);
    } else if (rest.empty()) {
      break;
    } else {
      line = rest;
      rest.clear();
      last = true;
    }
    const int k = static_cast<int>(std::count(line.begin(), line.end(), '\t'));
    if (k == 0) {
      dialogue.Tell(Error_Request("The Windows Clipboard Is Empty - Nothing To Paste (Insert)..."));
      if (inserted == 0) return -1;
      break;  // the rows already pasted stay and are numbered below
    }
    if (inserted == 0 && g.Cols() != k + 1) {
      std::string q = "The Number Of Data Items (" + std::to_string(k) +
                      ") To Be Pasted (Inserted) Is Different Than The Number Of Data Items (" +
                      std::to_string(g.Cols() - 1) + ") In The Current Property Table - Continue...";
      if (!dialogue.Ask({q, Title_Warning, Msg_Icon::Question, Msg_Buttons::YesNo, 1})) return -1;
    }
    ++c;
    g.Insert_Row(c);
    size_t start = 0;
    for (int col = 0; col < g.Cols(); ++col) {
      size_t tab = line.find('\t', start);
      g.Cell(c, col) = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (kind == Table_Kind::Pipe) {
      g.Set_Colour(c, pipe_col::Inside_Dia, Colour_Yellow);
      new_current = c;
    }
    ++inserted;
    if (last) break;
  }
  Renumber(g, a < 1 ? 1 : a);
  return inserted;
}

// ---- current table and data sheets

const char* Kind_Word(Table_Kind kind) {
  static const char* words[Table_Kind_Count] = {"Pipe", "Regulator", "Compressor", "Valve", "Well",
                                                "Fitting", "Relief Valve", "Meter", "Excess Flow Valve (EFV)"};
  return words[static_cast<int>(kind)];
}

const char* Spec_Subfolder(Table_Kind kind) {
  static const char* folders[Table_Kind_Count] = {"pipe/", "regulator/", "compressor/", "valve/", "well/",
                                                  "fitting/", "relief/", "meter/", "efv/"};
  return folders[static_cast<int>(kind)];
}

bool In_Properties_Dir(const std::string& path) {
  return !Folders().Properties_Dir.empty() &&
         Folder_Of(path) + "/" == Folders().Properties_Dir;  // the file system tells case apart
}

void Set_Current(Table_Kind kind, const std::string& table_file, Notices& found) {
  std::string name = Strip_Ext(File_Name_Of(table_file));
  Set_Prop_Table_Name(kind, name);
  found.Add({name + " Set As The Current " + Kind_Word(kind) + " Properties Table...", Title_Message,
              Msg_Icon::None, Msg_Buttons::Ok});
}

void View_Spec(Table_Kind kind, const Table_Grid& g, int highlighted_row,
               const std::function<bool(const std::string& path)>& open_document, Notices& found) {
  if (highlighted_row < 1 || highlighted_row >= g.Rows()) return;
  std::string spec = Trim_Null_Text(g.Cell(highlighted_row, g.Cols() - 1));
  if (spec.empty()) {
    found.Error("No Specification File Assigned To The Selected Record...");
    return;
  }
  std::string path = Folders().Specifications_Dir + Spec_Subfolder(kind) + spec;
  // Table rows come from shared and imported files: only a plain document name of the
  // kind's folder is ever handed to the desktop.
  bool bare = spec.find_first_of("/\\:") == std::string::npos && spec != "." && spec != "..";
  bool pdf = spec.size() > 4 && Upper_Case(spec.substr(spec.size() - 4)) == ".PDF";
  if (!bare || !pdf || File_Exists(path) == 0) {
    found.Error("The Specification Named (" + path + ") Could Not Be Found...");
    return;
  }
  if (!open_document || !open_document(path))
    found.Error("An Error Occurred While Trying To Display The Specification (" + path + ")...");
}

}  // namespace kx
