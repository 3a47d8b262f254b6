#include "common/calc_file_layout.h"

#include <algorithm>
#include <cmath>

#include "common/file_line_as_stored.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/list_data.h"
#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

// The result entries a header counts, range by range: 100..result_max, or with range_maxes
// 100..range_maxes[0], 200..range_maxes[1], ... and the highest range to result_max.
std::vector<std::pair<int, int>> Result_Ranges(int result_max, const std::vector<int>& range_maxes) {
  std::vector<std::pair<int, int>> ranges;
  for (size_t k = 0; k < range_maxes.size(); ++k) ranges.emplace_back(100 * static_cast<int>(k + 1), range_maxes[k]);
  ranges.emplace_back(100 * static_cast<int>(range_maxes.size() + 1), result_max);
  return ranges;
}

}  // namespace

void Write_Calc_Header(Calc_Writer& w, const std::string& signature, int result_max, int input_max,
                       const std::vector<std::int16_t>& decimals, bool revision_line,
                       const std::vector<int>& left_out, const std::vector<int>& range_maxes) {
  auto count = [&](int i) { return i < static_cast<int>(decimals.size()) ? decimals[static_cast<size_t>(i)] : 3; };
  w.Line(signature);
  if (revision_line) w.Line(Title_Revision);
  w.Print_Number(result_max, Num_Kind::Integer);
  for (auto k = range_maxes.rbegin(); k != range_maxes.rend(); ++k) w.Print_Number(*k, Num_Kind::Integer);
  w.Print_Number(input_max, Num_Kind::Integer);
  for (int i = 0; i <= input_max; ++i) w.Print_Number(count(i), Num_Kind::Integer);
  for (const auto& [first, last] : Result_Ranges(result_max, range_maxes))
    for (int i = first; i <= last; ++i)
      if (std::find(left_out.begin(), left_out.end(), i) == left_out.end()) w.Print_Number(count(i), Num_Kind::Integer);
}

void Write_Calc_Header_One_Bound(Calc_Writer& w, const std::string& signature, int max,
                                 const std::vector<std::int16_t>& decimals, bool revision_line) {
  w.Line(signature);
  if (revision_line) w.Line(Title_Revision);
  w.Print_Number(max, Num_Kind::Integer);
  for (int i = 0; i <= max; ++i)
    w.Print_Number(i < static_cast<int>(decimals.size()) ? decimals[static_cast<size_t>(i)] : 3, Num_Kind::Integer);
}

namespace {

std::string Trimmed(const std::string& text) {
  const size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

// A list box's entries: the count less one, then up to that many items. A count beyond any
// list a screen holds comes from a damaged file: what is there is read. In this program's own
// layout an entry that is not whole (a piping segment cut before its length) is damage and
// stays out of the list, which holds what could be read: no calculation meets half an entry.
std::vector<std::string> Read_List_Lines(Calc_Reader& r, const File_Line& l, bool own) {
  std::int32_t n = -1;
  if (!r.Number(n) || n < -1 || n > 32766) r.Mark_Damaged();
  const int count = n >= -1 ? std::min<std::int32_t>(n, 32766) + 1 : 0;
  std::vector<std::string> entries;
  for (int i = 0; i < count && !r.At_End(); ++i) {
    std::string item;
    if (!(l.whole ? r.Line(item) : r.Item(item))) continue;
    std::string entry = l.entry_of ? l.entry_of(item) : item;
    if (own && l.entry_whole && !entry.empty() && !l.entry_whole(entry)) {
      r.Mark_Damaged();
      continue;
    }
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

// A line whose item is written as one number.
bool Is_Number_Line(const File_Line& l) {
  using K = File_Line::Kind;
  switch (l.kind) {
    case K::Value_Double:
    case K::Value_Single:
    case K::Check:
    case K::Solve_For:
    case K::Solve_For_2:
    case K::Value_Integer:
    case K::Tab_Page:
    case K::Day_Number:
    case K::Grid_Row_Data:
    case K::Decimals_Count:
      return true;
    case K::List_Code:
    case K::ZF_Method:
      return !l.code_of_name && !l.minus_index;
    case K::Option_Index:
      return !l.flag_word;
    default:
      return false;
  }
}

// A value item as it was written: alone on its line (an unquoted comma ends "1,000" at its
// grouping symbol, and what follows on the line is no next item: the line is taken whole).
bool Value_Item(Calc_Reader& r, std::string& item) {
  if (!r.Item(item)) return false;
  if (r.Item_Cut()) {
    std::string rest;
    r.Line(rest);
  }
  return true;
}

}  // namespace

namespace {

// The shortest Double form without its exponent: "6.2E-06" becomes ".0000062".
std::string Plain_Number(double value) {
  const std::string shortest = Format_Number(value, Num_Kind::Double);
  const size_t e = shortest.find('E');
  if (e == std::string::npos) return shortest;
  const int exponent = std::stoi(shortest.substr(e + 1));
  std::string digits;
  int point = 0;  // digits before the decimal point of the mantissa
  bool seen_point = false;
  for (size_t i = 0; i < e; ++i) {
    const char ch = shortest[i];
    if (ch == '-') continue;
    if (ch == '.') {
      seen_point = true;
      continue;
    }
    digits.push_back(ch);
    if (!seen_point) ++point;
  }
  point += exponent;
  std::string out;
  if (value < 0) out.push_back('-');
  if (point <= 0) {
    out.push_back('.');
    out.append(static_cast<size_t>(-point), '0');
    out.append(digits);
  } else if (point >= static_cast<int>(digits.size())) {
    out.append(digits);
    out.append(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    out.append(digits, 0, static_cast<size_t>(point));
    out.push_back('.');
    out.append(digits, static_cast<size_t>(point), std::string::npos);
  }
  return out;
}

}  // namespace

namespace {

// A minus_index line: a pick as minus its place, a typed number always with a decimal point,
// nothing typed as an empty line.
template <class Number>
void Write_Pick_Or_Typed(Calc_Writer& w, const Control_State& c, const Number& number) {
  if (c.entry >= 0) {
    number(-c.entry);
    return;
  }
  if (c.text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
    w.Line("");
    return;
  }
  const double value = Text_To_Value(c.text);
  const std::string digits = Format_Number(std::fabs(value), Num_Kind::Single);
  const std::string point = digits.find_first_of(".E") == std::string::npos ? ".0" : "";
  w.Line((value < 0 ? "-" : " ") + digits + point);
}

}  // namespace

void Write_Calc_Lines(Calc_Writer& w, const std::vector<File_Line>& lines, const Calc_Snapshot& values) {
  for (const File_Line& l : lines) {
    const Control_State& c = values.State(l.role, l.index);
    auto number = [&](int v) {
      if (l.bare)
        w.Value_Number(v, Num_Kind::Integer);
      else
        w.Print_Number(v, Num_Kind::Integer);
    };
    switch (l.kind) {
      case File_Line::Kind::Value_Double:
        if (l.number_form)
          w.Line(l.number_form(Text_To_Value(c.text)));
        else if (l.plain)
          w.Line(Plain_Number(Text_To_Value(c.text)));
        else
          w.Value_Number(Text_To_Value(c.text), Num_Kind::Double);
        break;
      case File_Line::Kind::Value_Single:
        if (l.number_form)
          w.Line(l.number_form(static_cast<float>(Text_To_Value(c.text))));
        else
          w.Value_Number(static_cast<float>(Text_To_Value(c.text)), Num_Kind::Single);
        break;
      case File_Line::Kind::List_Text:
      case File_Line::Kind::Text:
        if (l.quoted) {
          std::string text = c.text;
          w.Value_Text(Trim_Null(text));
        } else {
          w.Print_Text(c.text);
        }
        break;
      case File_Line::Kind::List_Code:
        if (l.minus_index)
          Write_Pick_Or_Typed(w, c, number);
        else
          number(c.code < 0 ? l.no_code : c.code);
        break;
      case File_Line::Kind::Check:
        w.Print_Number(c.checked ? 1 : 0, Num_Kind::Integer);
        break;
      case File_Line::Kind::Whole_Line:
        if (l.number_text) {
          w.Line(Normalize_Number_Text(c.text));
        } else if (l.trim == File_Line::Trim::None) {
          w.Line(c.text);
        } else {
          std::string text = c.text;
          w.Line(Trim_Null(text));
        }
        break;
      case File_Line::Kind::Value_Integer:
        w.Print_Number(std::nearbyint(Text_To_Value(c.text)), Num_Kind::Integer);
        break;
      case File_Line::Kind::Solve_For:
        number(values.solve_for < 0 && l.solve_for_none_is_no_code ? l.no_code
               : l.stored_of                                        ? l.stored_of(values.solve_for)
                                                                    : values.solve_for);
        break;
      case File_Line::Kind::ZF_Method:
        w.Print_Number(values.zf_method, Num_Kind::Integer);
        break;
      case File_Line::Kind::Solve_For_2:
        w.Print_Number(values.solve_for_2, Num_Kind::Integer);
        break;
      case File_Line::Kind::List_Lines:
        w.Print_Number(static_cast<double>(c.lines.size()) - 1, Num_Kind::Integer);
        for (const std::string& entry : c.lines) {
          if (l.whole)
            w.Line(entry);
          else
            w.Print_Text(Trimmed(entry));
        }
        break;
      case File_Line::Kind::Grid_Unit:
        w.Line(l.slot >= 0 && l.slot < static_cast<int>(c.units.size()) ? c.units[static_cast<size_t>(l.slot)] : "");
        break;
      case File_Line::Kind::Option_Index: {
        if (l.flag_word) {
          w.Line(values.State(l.role, l.index).checked ? "True" : "False");
          break;
        }
        int chosen = l.index;
        for (int i = l.index + l.option_count - 1; i >= l.index; --i)
          if (values.State(l.role, i).checked) chosen = i;
        w.Print_Number(chosen, Num_Kind::Integer);
        break;
      }
      case File_Line::Kind::Day_Number:
        w.Print_Number(std::max<std::int32_t>(c.code, 0), Num_Kind::Integer);
        break;
      case File_Line::Kind::Tab_Page:
        w.Print_Number(std::max<std::int32_t>(c.code, 0), Num_Kind::Integer);
        break;
      case File_Line::Kind::Check_Codes:
        w.Print_Number(static_cast<double>(c.codes.size()), Num_Kind::Integer);
        for (std::int32_t code : c.codes) w.Print_Number(code, Num_Kind::Integer);
        break;
      case File_Line::Kind::Grid_Rows: {
        const int columns = std::max(c.code, 0);
        const size_t rows = columns == 0 ? 0 : c.lines.size() / static_cast<size_t>(columns);
        w.Print_Number(static_cast<double>(rows), Num_Kind::Integer);
        w.Print_Number(columns, Num_Kind::Integer);
        for (size_t i = 0; i < rows * static_cast<size_t>(columns); ++i) w.Line(c.lines[i]);
        break;
      }
      case File_Line::Kind::Fixed_Text:
        w.Line(l.text);
        break;
      case File_Line::Kind::Gas_Line:
        w.Line(l.index >= 1 && l.index <= static_cast<int>(values.gas_lines.size())
                   ? values.gas_lines[static_cast<size_t>(l.index - 1)]
                   : "");
        break;
      case File_Line::Kind::Grid_Cell: {
        const bool inside = l.row >= 0 && l.column >= 0 && l.column < c.code;
        const size_t at = inside ? static_cast<size_t>(l.row) * static_cast<size_t>(c.code) + static_cast<size_t>(l.column) : 0;
        w.Line(inside && at < c.lines.size() ? c.lines[at] : "");
        break;
      }
      case File_Line::Kind::Grid_Row_Data:
        w.Print_Number(l.row >= 0 && l.row < static_cast<int>(c.row_data.size()) ? c.row_data[static_cast<size_t>(l.row)] : -1,
                       Num_Kind::Integer);
        break;
      case File_Line::Kind::Decimals_Count:
        w.Print_Number(l.decimals >= 0 && l.decimals < static_cast<int>(values.decimals.size())
                           ? values.decimals[static_cast<size_t>(l.decimals)]
                           : 3,
                       Num_Kind::Integer);
        break;
      case File_Line::Kind::Skip:
        w.Value_Number(0);
        break;
    }
  }
}

void Write_Calc_Notes(Calc_Writer& w, const Notes_Texts& notes) {
  w.Line(notes.Calc_Title);
  w.Line(notes.Project_ID);
  w.Line(notes.Prepared_By);
  w.Line(notes.Reviewed_By);
  w.Line(notes.Notes_Text);
}

int Read_Calc_Header(Calc_Reader& r, const Calc_File_Layout& layout, std::vector<std::int16_t>& decimals) {
  // The writing program's revision, a text: a number there is a header out of place (a line
  // before it lost).
  std::string line;
  if (layout.revision_line && (!r.Line(line) || Parse_File_Number(Item_Of(line)))) r.Mark_Damaged();
  int result_max = layout.result_decimals_max;
  int input_max = layout.input_decimals_max;
  // A bound is taken as the file gives it, up to the largest a count line can name, and every
  // count it announces is read, so that the lines after them stay in place. A bound that is
  // negative or no number is damage: no later line could be placed.
  auto bound = [&r](int& out) {
    std::int16_t b = 0;
    if (!r.Number(b) || b < 0) {
      r.Mark_Damaged();
      return false;
    }
    out = b;
    return true;
  };
  std::vector<int> range_maxes = layout.range_maxes;
  if (layout.one_bound) {
    if (layout.decimals_bounds && !bound(input_max)) return -1;
    result_max = 99;  // the counts are those of entries 0 to the one bound
  } else if (layout.decimals_bounds) {
    if (!bound(result_max)) return -1;
    for (auto k = range_maxes.rbegin(); k != range_maxes.rend(); ++k)
      if (!bound(*k)) return -1;
    if (!bound(input_max)) return -1;
  }
  // Bounds other than those written are header lines lost or out of place: every count after
  // them would be read a line off, each a number as the counts are.
  if (layout.bounds_written && layout.decimals_bounds &&
      (input_max != layout.input_decimals_max || (!layout.one_bound && result_max < layout.least_result_bound)))
    r.Mark_Damaged();
  if (result_max >= static_cast<int>(decimals.size())) decimals.assign(static_cast<size_t>(result_max) + 1, 0);
  // A count that is no whole number is damage; its entry stays as it is. A count beyond what
  // a field shows (the writer writes 0 to 8) is held to it, and is damage too: a value line
  // out of its place.
  auto read = [&](int i) {
    std::int32_t d = 0;
    if (!r.Number(d)) {
      r.Mark_Damaged();
      return;
    }
    if (d < 0 || d > File_Max_Decimals) r.Mark_Damaged();
    if (i >= 0 && i < static_cast<int>(decimals.size()))
      decimals[static_cast<size_t>(i)] = static_cast<std::int16_t>(std::clamp<int>(d, 0, File_Max_Decimals));
  };
  for (int i = 0; i <= input_max; ++i) read(i);
  for (const auto& [first, last] : Result_Ranges(result_max, range_maxes))
    for (int i = first; i <= last; ++i)
      if (std::find(layout.decimals_left_out.begin(), layout.decimals_left_out.end(), i) == layout.decimals_left_out.end())
        read(i);
  return result_max;
}

namespace {

// Reading a layout's lines into a snapshot, a line at a time: each kind of line has its step,
// and a value line its own by the kind of value. Every line's item must read as its kind; one
// that does not, or a line the file ends before, marks the file damaged, and the reading goes
// on with the next line.
class Lines_Reader {
 public:
  Lines_Reader(Calc_Reader& r, const std::vector<File_Line>& lines, Calc_Snapshot& read, bool own)
      : r_(r), lines_(lines), read_(read), past_end_(r.Reads_Past_End()), own_(own) {}

  void Run() {
    for (const File_Line& l : lines_) Line(l);
    if (r_.Reads_Past_End() > past_end_) Damaged();  // the file ends before its lines do
    Place_Moved_Values();
  }

 private:
  void Damaged() { r_.Mark_Damaged(); }

  // The decimals a line's value is shown with.
  int Shown(const File_Line& l) const {
    if (l.fixed_decimals >= 0) return std::min(l.fixed_decimals, File_Max_Decimals);
    const int entry = l.decimals >= 0 ? l.decimals : l.index;
    if (entry < 0 || entry >= static_cast<int>(read_.decimals.size())) return 3;
    return std::clamp<int>(read_.decimals[static_cast<size_t>(entry)], 0, File_Max_Decimals);
  }
  static int Today(const File_Line& l, int number) { return l.number_of ? l.number_of(number) : number; }

  void Line(const File_Line& l) {
    if (!l.read_back) return Passed_Over(l);
    switch (l.kind) {
      case File_Line::Kind::Solve_For:
      case File_Line::Kind::Solve_For_2: return Solve_For(l);
      case File_Line::Kind::ZF_Method: return ZF_Method(l);
      case File_Line::Kind::Fixed_Text: return Fixed_Text(l);
      case File_Line::Kind::Gas_Line: return Gas_Line(l);
      case File_Line::Kind::Skip: return Skip();
      case File_Line::Kind::Decimals_Count: return Decimals_Count(l);
      case File_Line::Kind::Grid_Cell: return Grid_Cell(l);
      case File_Line::Kind::Grid_Row_Data: return Grid_Row_Data(l);
      case File_Line::Kind::Option_Index: return l.flag_word ? Flag_Option(l) : Option_Index(l);
      default: return Control_Line(l);
    }
  }

  // Passed over, but a number written there is still a number, and a line that repeats one
  // read before it (the quantity solved for, a unit or a text written again for the station
  // MatchMaker) says what that line said: two lines that contradict each other leave no
  // telling which one the file means.
  void Passed_Over(const File_Line& l) {
    std::string passed;
    if (!r_.Line(passed)) return;
    const std::optional<double> number = Parse_File_Number(Item_Of(passed));
    if (Is_Number_Line(l) && !number) return Damaged();
    if (!own_) return;  // an older version's repeats are its own
    if (l.kind == File_Line::Kind::Solve_For) {
      if (solve_for_written_ && (!number || *number != *solve_for_written_)) Damaged();
      return;
    }
    if (l.kind != File_Line::Kind::Whole_Line && l.kind != File_Line::Kind::Text && l.kind != File_Line::Kind::List_Text)
      return;
    const auto it = read_.controls.find({l.role, l.index});
    if (it == read_.controls.end()) return;
    auto bare = [](std::string text) {
      Trim_Null(text);
      return Trimmed(Unquoted_Line(text));
    };
    if (bare(passed) != bare(it->second.text)) Damaged();
  }

  void Solve_For(const File_Line& l) {
    std::int32_t v = 0;
    if (!r_.Number(v)) return Damaged();
    (l.kind == File_Line::Kind::Solve_For ? read_.solve_for : read_.solve_for_2) = Today(l, v);
    if (l.kind == File_Line::Kind::Solve_For) solve_for_written_ = v;
    // This program writes a quantity it numbers, or -1 (or the layout's own number) for none:
    // another number the layout turns into none names no quantity.
    if (own_ && l.number_of && v >= 0 && Today(l, v) < 0 && !(l.solve_for_none_is_no_code && v == l.no_code)) Damaged();
  }

  void ZF_Method(const File_Line& l) {
    std::string item;
    std::int32_t v = 0;
    if (l.code_of_name) {
      if (r_.Item(item)) read_.zf_method = l.code_of_name(item);
    } else if (r_.Number(v)) {
      read_.zf_method = Today(l, v);
    } else {
      Damaged();
    }
  }

  // A block's marker stands where the layout has it, or the lines around it are out of step.
  void Fixed_Text(const File_Line& l) {
    std::string passed;
    if (r_.Line(passed) && !l.text.empty() && Trimmed(passed) != l.text) Damaged();
  }

  // Passed over, but a number line of the block is still a number, and a line repeated from
  // the block says what the block says: two lines that contradict each other leave no telling
  // which one the file means.
  void Gas_Line(const File_Line& l) {
    static constexpr int number_lines[] = {1, 3, 4, 6, 8, 9, 10, 11, 14, 15};
    const bool number = std::find(std::begin(number_lines), std::end(number_lines), l.index) != std::end(number_lines);
    std::string passed;
    if (!r_.Line(passed)) return;
    const std::optional<double> value = Parse_File_Number(Item_Of(passed));
    if (number && !value) Damaged();
    if (l.index >= 1 && l.index <= static_cast<int>(read_.gas_lines.size())) {
      const std::string& block = read_.gas_lines[static_cast<size_t>(l.index - 1)];
      if (number ? value && Parse_File_Number(Item_Of(block)) != value : Trimmed(passed) != Trimmed(block)) Damaged();
    }
  }

  void Skip() {
    std::string passed;
    r_.Item(passed);
  }

  void Decimals_Count(const File_Line& l) {
    float count = 0;
    if (!r_.Number(count)) return Damaged();
    const auto d = static_cast<std::int16_t>(std::clamp<double>(std::nearbyint(count), 0, File_Max_Decimals));
    std::vector<int> entries = l.decimals_also;
    entries.push_back(l.decimals);
    for (int entry : entries)
      if (entry >= 0 && entry < static_cast<int>(read_.decimals.size())) read_.decimals[static_cast<size_t>(entry)] = d;
  }

  void Grid_Cell(const File_Line& l) {
    std::string line;
    if (!r_.Line(line)) return;
    if (!l.read_single) {
      if (Spells_No_Double(line)) Damaged();
      read_.cells[{l.index, l.row, l.column}] = line;
      return;
    }
    const std::string item = Item_Of(line);
    const std::optional<double> v = item.empty() ? std::optional<double>(0) : Parse_File_Number(item);
    const std::optional<float> f = v ? To_Single(*v) : std::nullopt;
    if (f)
      read_.cells[{l.index, l.row, l.column}] = *f == 0 ? std::string() : Format_Value(*f, Shown(l));
    else
      Damaged();
  }

  void Grid_Row_Data(const File_Line& l) {
    float v = 0;
    if (r_.Number(v) && std::fabs(v) < 2.1e9f)
      read_.cells[{l.index, l.row, -1}] = std::to_string(static_cast<long>(std::nearbyint(v)));
    else
      Damaged();
  }

  void Flag_Option(const File_Line& l) {
    std::string item;
    if (!Value_Item(r_, item)) return;
    const std::optional<double> number = Parse_File_Number(item);
    const std::string word = Upper_Case(item);
    if (r_.Item_Cut() || (!number && word != "TRUE" && word != "FALSE")) Damaged();  // neither a flag nor a number
    const bool first = word == "TRUE" || (number && *number != 0);
    read_.controls[{l.role, first ? l.index : l.index + 1}].checked = true;
  }

  // The chosen button is read as set; a number that names none of the group sets nothing.
  void Option_Index(const File_Line& l) {
    std::int32_t v = 0;
    if (r_.Number(v) && v >= l.index && v < l.index + l.option_count)
      read_.controls[{l.role, v}].checked = true;
    else
      Damaged();
  }

  // A line that gives one control its state, by the kind of its value; a line that does not
  // read leaves no state for the control.
  void Control_Line(const File_Line& l) {
    Control_State& c = read_.controls[{l.role, l.index}];
    // A number line left empty (an older version's empty field) gives no value, and is no
    // damage: the field keeps what it shows.
    bool no_value = false;
    bool ok = false;
    switch (l.kind) {
      case File_Line::Kind::Value_Double:
      case File_Line::Kind::Value_Single: ok = Value(l, c, no_value); break;
      case File_Line::Kind::List_Text: ok = List_Text(l, c); break;
      case File_Line::Kind::Text: ok = Text(l, c); break;
      case File_Line::Kind::Whole_Line: ok = Whole_Line(l, c); break;
      case File_Line::Kind::Value_Integer: ok = Integer(c, no_value); break;
      case File_Line::Kind::List_Code: ok = List_Code(l, c, no_value); break;
      case File_Line::Kind::Check: ok = Check(l, c); break;
      case File_Line::Kind::List_Lines:
        c.lines = Read_List_Lines(r_, l, own_);
        ok = true;  // an unreadable count is an empty list, and damage (marked there)
        break;
      case File_Line::Kind::Grid_Unit: ok = Grid_Unit(l, c); break;
      case File_Line::Kind::Grid_Rows: ok = Grid_Rows(c); break;
      case File_Line::Kind::Tab_Page: ok = Tab_Page(c); break;
      case File_Line::Kind::Day_Number: ok = Day_Number(c); break;
      case File_Line::Kind::Check_Codes: ok = Check_Codes(c); break;
      case File_Line::Kind::Solve_For:
      case File_Line::Kind::ZF_Method:
      case File_Line::Kind::Solve_For_2:
      case File_Line::Kind::Fixed_Text:
      case File_Line::Kind::Gas_Line:
      case File_Line::Kind::Grid_Cell:
      case File_Line::Kind::Grid_Row_Data:
      case File_Line::Kind::Decimals_Count:
      case File_Line::Kind::Skip:
      case File_Line::Kind::Option_Index:
        break;
    }
    if (!ok) {
      read_.controls.erase({l.role, l.index});
      // This program writes a number in every value line, 0 for an empty field: an empty one
      // is damage there.
      const bool written = own_ && (l.kind == File_Line::Kind::Value_Double || l.kind == File_Line::Kind::Value_Single ||
                                    l.kind == File_Line::Kind::Value_Integer);
      if (!no_value || written) Damaged();
    }
  }

  bool Value(const File_Line& l, Control_State& c, bool& no_value) {
    double v = 0;
    float f = 0;
    const bool single = l.kind == File_Line::Kind::Value_Single || l.read_single;
    if (l.decimals == File_Line_As_Stored) {
      // The number's text as the file spells it ("60" stays "60"), once it reads as a number.
      std::string item;
      if (!(l.shares_line ? r_.Item(item) : Value_Item(r_, item))) return false;
      const bool cut = r_.Item_Cut() && !l.shares_line;
      no_value = item.empty() && !cut;
      const std::optional<double> number = cut ? std::nullopt : Parse_File_Number(item);
      const bool ok = number && (!single || To_Single(*number));
      if (ok) c.text = item;
      return ok;
    }
    // A field that holds a Single but is written as a Double keeps the number written, so
    // that saving it again writes the same digits; it is still refused beyond a Single.
    const bool written_double = l.kind == File_Line::Kind::Value_Double;
    std::string item;
    if (!(l.shares_line ? r_.Item(item) : Value_Item(r_, item))) return false;
    const bool cut = r_.Item_Cut() && !l.shares_line;
    no_value = item.empty() && !cut;
    const std::optional<double> number = cut ? std::nullopt : Parse_File_Number(item);
    const double written = number.value_or(0);
    const bool ok = number && (!single || To_Single(written));
    if (ok && single) f = *To_Single(written);
    if (ok && !single) v = written;
    if (single) v = f;
    // A field shows the figures the file holds at its decimals (123428.369, not the 123428.367 of
    // the Single it keeps); the Single is what it calculates with and saves, which reads back the same.
    if (ok) c.text = !l.shortest ? Format_Value(written, Shown(l)) : single ? Exact_Value_Text(f) : Exact_Value_Text(v);
    if (ok) c.exact = written_double ? Exact_Value_Text(single ? written : v) : Exact_Value_Text(f);
    return ok;
  }

  bool List_Text(const File_Line& l, Control_State& c) {
    const bool ok = r_.Item(c.text);
    if (ok && l.code_of_name) c.code = l.code_of_name(c.text);
    if (ok && Spells_No_Double(c.text)) Damaged();
    // A unit list always shows a unit, and this program writes it: an empty unit line, or a
    // number there, is damage, whatever entry the list would take for it. (A list a method
    // refills after the gas block may stand empty.)
    if (ok && own_ && l.role == Role::UNIT_LST && !l.late && !l.keep_when_empty && !l.empty_clears &&
        (Trimmed(c.text).empty() || Parse_File_Number(c.text)))
      Damaged();
    return ok;
  }

  // Whole, so that a text the item reader would cut or empty (a leading quote, a comma after
  // a quote) comes back as it was written.
  bool Text(const File_Line& l, Control_State& c) {
    std::string line;
    const bool ok = r_.Line(line);
    if (ok) c.text = Unquoted_Line(line);
    if (ok && l.trim == File_Line::Trim::Null) Trim_Null(c.text);
    if (ok && l.trim == File_Line::Trim::Both) c.text = Trimmed(c.text);
    if (ok && Spells_No_Double(c.text)) Damaged();
    return ok;
  }

  bool Whole_Line(const File_Line& l, Control_State& c) {
    const bool ok = r_.Line(c.text);
    if (ok && l.trim == File_Line::Trim::Null) Trim_Null(c.text);
    if (ok && l.trim == File_Line::Trim::Both) c.text = Trimmed(c.text);
    if (ok && Spells_No_Double(c.text)) Damaged();  // a code or a number, never "inf"
    return ok;
  }

  bool Integer(Control_State& c, bool& no_value) {
    std::string item;
    if (!Value_Item(r_, item)) return false;
    no_value = item.empty() && !r_.Item_Cut();
    const double v = r_.Item_Cut() ? NAN : Parse_File_Number(item).value_or(NAN);
    const bool ok = std::isfinite(v) && std::fabs(v) < 2.1e9;
    if (ok) c.text = std::to_string(static_cast<long>(std::nearbyint(v)));
    return ok;
  }

  bool List_Code(const File_Line& l, Control_State& c, bool& no_value) {
    if (l.minus_index) {
      // A number with a point or an exponent, or above 0, was typed; any other names a pick.
      std::string line;
      if (!r_.Line(line)) return false;
      const std::string item = Item_Of(line);
      no_value = item.empty();  // nothing typed and nothing picked: the list stays as it is,
      if (no_value && l.empty_clears) {  // or shows nothing, where that is how it was written
        c.text.clear();
        c.entry = -1;
        return true;
      }
      const std::optional<double> v = Parse_File_Number(item);
      const std::optional<float> f = v ? To_Single(*v) : std::nullopt;
      if (!f) return false;
      if (item.find_first_of(".eE") != std::string::npos || *f > 0) {
        c.text = Format_Value(*f, Shown(l));
        c.entry = -1;
      } else if (-*f < 2.1e9f) {
        c.entry = static_cast<std::int32_t>(std::lround(-*f));
      } else {
        return false;
      }
      return true;
    }
    if (l.code_of_name) {
      std::string name;
      const bool ok = l.whole ? r_.Line(name) : r_.Item(name);
      if (ok) c.code = l.code_of_name(name);
      if (ok) c.text = name;  // the name too: one the list has no entry for is damage
      return ok;
    }
    const bool ok = r_.Number(c.code);
    if (ok) c.code = Today(l, c.code);
    return ok;
  }

  bool Check(const File_Line& l, Control_State& c) {
    std::int32_t v = 0;
    // This program writes a box as 1 or 0: any other number is a line out of its place.
    const int most = l.check_max >= 0 ? l.check_max : own_ ? 1 : -1;
    const bool ok = r_.Number(v) && (most < 0 || (v >= 0 && v <= most));
    c.checked = v != 0;
    return ok;
  }

  bool Grid_Unit(const File_Line& l, Control_State& c) {
    std::string unit;
    if (r_.Line(unit)) {
      if (l.slot >= static_cast<int>(c.units.size())) c.units.resize(static_cast<size_t>(l.slot) + 1);
      if (l.slot >= 0) c.units[static_cast<size_t>(l.slot)] = unit;
    }
    return true;  // a unit that cannot be read leaves the grid's unit as it is (empty here)
  }

  // A count that cannot be read is none, and damage; a file that ends early keeps the whole
  // rows read.
  bool Grid_Rows(Control_State& c) {
    std::int32_t rows = 0, columns = 0;
    if (!r_.Number(rows) || rows < 0) {
      rows = 0;
      Damaged();
    }
    if (!r_.Number(columns) || columns < 0) {
      columns = 0;
      Damaged();
    }
    c.code = columns;
    c.checked = true;  // the rows were there to read
    c.lines.clear();
    // A cell is a text (a size code) or a number as typed; never one no Double holds.
    std::string cell;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(rows) * columns && r_.Line(cell); ++i) {
      if (Spells_No_Double(cell)) Damaged();
      c.lines.push_back(cell);
    }
    if (columns > 0) c.lines.resize(c.lines.size() / static_cast<size_t>(columns) * static_cast<size_t>(columns));
    return true;
  }

  bool Tab_Page(Control_State& c) {
    std::int32_t v = 0;
    const bool ok = r_.Number(v) && std::abs(v) < 32768;
    if (ok) c.code = v;
    return ok;
  }

  bool Day_Number(Control_State& c) {
    double v = 0;
    const bool ok = r_.Number(v) && std::isfinite(v) && std::abs(v) < 3.0e6;  // within the years 1 to 9999
    if (ok) c.code = static_cast<std::int32_t>(std::lround(v));
    return ok;
  }

  // A count beyond what any list offers, or a code that cannot be read, keeps the codes read
  // before it (and is damage).
  bool Check_Codes(Control_State& c) {
    std::int32_t n = 0;
    const bool ok = r_.Number(n) && n >= 0 && n <= 1000;
    c.codes.clear();
    std::int32_t code = 0;
    for (std::int32_t i = 0; ok && i < n; ++i) {
      if (!r_.Number(code)) {
        Damaged();
        break;
      }
      c.codes.push_back(code);
    }
    return ok;
  }

  // The values whose places a later line gives go there now that every line is read.
  void Place_Moved_Values() {
    std::map<Control_Ref, Control_State> placed;
    std::vector<Control_Ref> moving;
    for (const File_Line& l : lines_) {
      if (!l.place_of) continue;
      moving.push_back({l.role, l.index});
      const auto it = read_.controls.find({l.role, l.index});
      if (it == read_.controls.end()) continue;
      const int into = l.place_of(read_, l.index);
      Control_State c = it->second;
      if (into != l.index && !c.exact.empty()) {
        File_Line place = l;
        place.index = into;
        place.decimals = -1;
        for (const File_Line& other : lines_)
          if (other.place_of && other.role == l.role && other.index == into) place.decimals = other.decimals;
        c.text = Format_Value(Text_To_Value(c.exact), Shown(place));
      }
      placed[{l.role, into}] = std::move(c);
    }
    for (const Control_Ref& ref : moving) read_.controls.erase(ref);
    read_.controls.merge(placed);
  }

  Calc_Reader& r_;
  const std::vector<File_Line>& lines_;
  Calc_Snapshot& read_;
  const int past_end_;
  const bool own_;  // the layout this program writes
  std::optional<std::int32_t> solve_for_written_;  // the number of the quantity solved for, once read
};

}  // namespace

void Read_Calc_Lines(Calc_Reader& r, const std::vector<File_Line>& lines, const std::vector<std::int16_t>& decimals,
                     Calc_Snapshot& read, bool own_layout) {
  if (read.decimals.empty()) read.decimals = decimals;
  Lines_Reader(r, lines, read, own_layout).Run();
}

void Read_Calc_Notes(Calc_Reader& r, Notes_Texts& notes, bool title_only, bool keep_others) {
  // The notes lines and at least the first line of the notes text are always written: a file
  // that ends before them was cut short.
  const int past_end = r.Reads_Past_End();
  r.Line(notes.Calc_Title);
  if (title_only && keep_others) {
    // only the title and the notes text are in the file
  } else if (title_only) {
    notes.Project_ID.clear();
    notes.Prepared_By.clear();
    notes.Reviewed_By.clear();
  } else {
    r.Line(notes.Project_ID);
    r.Line(notes.Prepared_By);
    r.Line(notes.Reviewed_By);
  }
  if (r.Reads_Past_End() > past_end || r.At_End()) r.Mark_Damaged();
  // The notes lines are stored without trailing blanks, and a number in the print form always
  // ends with one: such a line is a line of inputs out of place (another version's body).
  const bool all_four = !title_only;
  for (const std::string* line : {&notes.Calc_Title, &notes.Project_ID, &notes.Prepared_By, &notes.Reviewed_By})
    if ((all_four || line == &notes.Calc_Title) && !line->empty() && line->back() == ' ' && Parse_File_Number(*line))
      r.Mark_Damaged();
  notes.Notes_Text = Read_Notes_Text(r);
}

void Entry_When_None(const Calc_Snapshot& shown, Calc_Snapshot& fill, Role role, int index, const std::string& entry) {
  if (shown.Code(role, index) < 0 && shown.Text(role, index).empty()) fill.Set_Text(role, index, entry);
}

std::string Unit_Of_Older_Spelling(std::string_view text) {
  // Each older version's name of a unit that the lists now hold under another.
  static const std::pair<std::string_view, std::string_view> spellings[] = {
      {"PSIG", "Psi"},
      {"PSIA", "Psi (Abs)"},
      {"SQ INCHES", "Inches sq"},
  };
  const std::string upper = Upper_Case(Trimmed(std::string(text)));
  for (const auto& [older, today] : spellings)
    if (upper == older) return std::string(today);
  return "";
}

std::string File_Unit_Name(std::string_view text, std::initializer_list<std::string_view> keywords) {
  auto entry_of = [&keywords](const std::string& name) -> std::string {
    const std::string upper = Upper_Case(Trimmed(name));
    for (std::string_view keyword : keywords)
      for (const List_Entry& e : list_data::Find_Coded(list_data::Unit_Lists, keyword))
        if (Upper_Case(e.text) == upper) return e.text;
    return "";
  };
  const std::string entry = entry_of(std::string(text));
  if (!entry.empty()) return entry;
  const std::string today = Unit_Of_Older_Spelling(text);
  return today.empty() ? "" : entry_of(today);
}

std::string Unquoted_Line(std::string_view line) {
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
  return std::string(line);
}

std::string Read_Notes_Text(Calc_Reader& r) {
  std::string text, line;
  while (r.Line(line)) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

bool Is_Container_File(const std::string& path) {
  auto r = Calc_Reader::Open(path, Calc_File_Max_Bytes);
  std::string line;
  std::int16_t bound = 0;
  if (!r || !r->Line(line) || !r->Line(line) || !r->Number(bound)) return false;
  return bound >= 100;
}

}  // namespace kx
