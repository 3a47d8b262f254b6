/*
 * Turns a size table into tab-separated text and back, and keeps the screen's state in a separate
 * file of its own. The table is written in the newest of three accepted versions. Reading goes by
 * the position of a line and not by its key, so the order of lines in Save_Data_Tbl and
 * Read_Size_Table_Bytes must change together. Numbers are filed with a "." and turned into the
 * displayed form by a separate step after reading.
 */
#include "devices/engine/size_table_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/plain_number.h"

namespace kx {

namespace {

// A number in the general format: the shortest text that reads back as the same Double,
// at most 15 significant digits, "." as the decimal point.
std::string General_Double(double value) {
  // Infinity and NaN are filed as 0, since the file has no notation for them.
  if (!std::isfinite(value)) value = 0;
  char buf[64];
  // Fifteen digits drop binary noise: 0.1 + 0.2 is written as 0.3. The buffer is far larger than
  // such a number can need, so the result's error code is not tested.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string s(buf, r.ptr);
  if (s == "-0") s = "0";
  return s;
}

// A number as the user typed or saw it, in the file's notation: its decimal symbol a "." under
// any locale. A text that is no number stays as it is.
std::string Filed(const std::string& text) {
  std::string plain = Normalize_Number_Text(text);
  return Plain_Value(plain) ? plain : text;
}

// Accepts both line endings. Blank lines are kept, because the reader counts positions, but a
// final line break adds no empty line.
std::vector<std::string> Lines_Of(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string line(bytes.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

// Splits at the first two tabs; missing parts stay empty and the third keeps any further tabs.
// "SG", tab, "0.6" gives "SG", "0.6" and an empty part.
std::array<std::string, 3> Get_Val(std::string_view line) {
  std::array<std::string, 3> parts;
  const size_t first = line.find('\t');
  if (first == std::string_view::npos) {
    parts[0] = std::string(line);
    return parts;
  }
  parts[0] = std::string(line.substr(0, first));
  const size_t second = line.find('\t', first + 1);
  if (second == std::string_view::npos) {
    parts[1] = std::string(line.substr(first + 1));
    return parts;
  }
  parts[1] = std::string(line.substr(first + 1, second - first - 1));
  parts[2] = std::string(line.substr(second + 1));
  return parts;
}

// The whole line must match exactly, so even a trailing space gives 0, which the reader takes as
// not a size table.
int Size_Table_Version(std::string_view first_line) {
  if (first_line == "VER\tKX.5.0") return 50;
  if (first_line == "VER\tKX.5.1") return 51;
  if (first_line == "VER\tKX.5.2") return 52;
  return 0;
}

std::string Save_Data_Tbl(const Size_Table_Doc& d) {
  std::string out;
  auto line = [&out](std::string_view key, std::string_view value) {
    out += key;
    out += '\t';
    out += value;
    out += "\r\n";
  };
  line("VER", "KX.5.2");
  line("DESC", d.description);
  line("REF", d.reference);
  line("SG", Filed(d.gravity));
  // The base values go through a Double and come out in general format, while the other numbers
  // keep the digits the user typed.
  line("PB", General_Double(Text_To_Value(d.base_pressure)));
  line("PBUS", d.base_pressure_unit);
  line("TB", General_Double(Text_To_Value(d.base_temperature)));
  line("TBUS", d.base_temperature_unit);
  line("P1_MIN", Filed(d.p1_min));
  line("P1_MAX", Filed(d.p1_max));
  line("P2_MIN", Filed(d.p2_min));
  line("P2_MAX", Filed(d.p2_max));
  line("PUS", d.pressure_unit);
  line("QUS", d.flow_unit);
  line("DROOP", Filed(d.droop));
  line("DRPUS", d.droop_unit);
  out += "P1\tP2\tQ\r\n";
  for (const auto& row : d.rows) {
    out.append(Filed(row[0])).append(1, '\t').append(Filed(row[1])).append(1, '\t').append(Filed(row[2])).append("\r\n");
  }
  return out;
}

// Fails just for empty input or an unknown first line; a shorter file still gives a document.
std::optional<Size_Table_Doc> Read_Size_Table_Bytes(std::string_view bytes) {
  const std::vector<std::string> lines = Lines_Of(bytes);
  if (lines.empty()) return std::nullopt;
  const int version = Size_Table_Version(lines[0]);
  if (version == 0) return std::nullopt;
  Size_Table_Doc d;
  size_t at = 1;
  // A truncated file leaves the rest as it is: every later item is empty.
  auto next = [&]() -> std::string { return at < lines.size() ? Get_Val(lines[at++])[1] : (++at, std::string()); };
  d.description = next();
  d.reference = next();
  d.gravity = next();
  if (version == 52) {
    d.base_pressure = next();
    d.base_pressure_unit = next();
    d.base_temperature = next();
    d.base_temperature_unit = next();
  } else {
    // The older versions have no unit lines here, and reading them would shift every later item.
    // Their base values are taken as absolute psi and Rankine.
    d.base_pressure = General_Double(Text_To_Value(next()));
    d.base_pressure_unit = "Psi (Abs)";
    d.base_temperature = General_Double(Text_To_Value(next()));
    d.base_temperature_unit = "Rankine";
  }
  d.p1_min = next();
  d.p1_max = next();
  d.p2_min = next();
  d.p2_max = next();
  d.pressure_unit = next();
  d.flow_unit = next();
  // The oldest version has no droop lines either: droop becomes 0 in the table's pressure unit,
  // and the flag records where that unit came from.
  if (version == 50) {
    d.droop.assign(1, '0');
    d.droop_unit = d.pressure_unit;
    d.droop_unit_from_pressure_unit = true;
  } else {
    d.droop = next();
    d.droop_unit = next();
  }
  ++at;  // the heading "P1" TAB "P2" TAB "Q"
  for (; at < lines.size(); ++at) {
    // Lines of blanks and tabs alone make no row.
    if (lines[at].find_first_not_of(" \t") == std::string::npos) continue;
    d.rows.push_back(Get_Val(lines[at]));
  }
  return d;
}

// Works on its own copy. Text that is not a plain number is left alone, as Filed does in the other
// direction.
Size_Table_Doc Shown_Size_Table(Size_Table_Doc d) {
  auto shown = [](std::string& text) {
    if (Plain_Value(text)) text = Shown_Number(text);
  };
  for (std::string* t : {&d.gravity, &d.base_pressure, &d.base_temperature, &d.p1_min, &d.p1_max, &d.p2_min,
                         &d.p2_max, &d.droop})
    shown(*t);
  for (auto& row : d.rows)
    for (std::string& cell : row) shown(cell);
  return d;
}

std::string Size_Table_Cell_Fault(std::string_view typed) {
  // Tested in filed form, so a decimal comma that the locale allows has already become a "." and
  // is not refused. An empty result means no fault.
  const std::string text = Filed(std::string(typed));
  if (text.find(',') != std::string_view::npos || text.find('"') != std::string_view::npos)
    return "Unacceptable Table Value - A Value May Hold Neither A Comma Nor A Quote...";
  return {};
}

// False means the file could not be opened or lacks its marker. Past that point a short or damaged
// file still returns true, and values that could not be read keep what state held before.
bool Read_Size_Table_State(const std::string& path, Size_Table_State& state) {
  auto r = Calc_Reader::Open(path, Calc_File_Max_Bytes);
  std::string item;
  if (!r || !r->Item(item) || item != "KX50_TRG") return false;
  r->Line(item);  // the writing program's revision
  std::int16_t n = 0;
  if (!r->Number(n)) return true;
  // The stored number is the last index, not a count: 5 means six entries. Entries beyond the
  // array are read but dropped, so that the values after them stay aligned.
  for (int i = 0; i <= std::clamp<int>(n, 0, 99); ++i) {
    std::int16_t d = 0;
    if (r->Number(d) && i < static_cast<int>(state.decimals.size()))
      state.decimals[static_cast<size_t>(i)] = static_cast<std::int16_t>(std::clamp<int>(d, 0, 8));
  }
  for (std::optional<float>& v : state.values) {
    float read = 0;
    if (r->Number(read)) v = read;
  }
  state.units.clear();
  while (state.units.size() < 5 && r->Line(item)) state.units.push_back(item);
  return true;
}

// Writes in the order Read_Size_Table_State reads. The size less one matches its inclusive loop,
// and an unset value is written as 0, so it comes back as 0 and not as unset.
std::string Size_Table_State_Bytes(const Size_Table_State& state) {
  Calc_Writer w;
  w.Line("KX50_TRG");
  w.Line(Title_Revision);
  w.Print_Number(static_cast<double>(state.decimals.size()) - 1, Num_Kind::Integer);
  for (std::int16_t d : state.decimals) w.Print_Number(d, Num_Kind::Integer);
  for (const std::optional<float>& v : state.values) w.Value_Number(v.value_or(0));
  for (const std::string& unit : state.units) w.Line(unit);
  return w.Bytes();
}

}  // namespace kx
