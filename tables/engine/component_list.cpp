#include "tables/engine/component_list.h"

#include <stdexcept>

#include "common/calc_file_io.h"
#include "common/engineering.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/records.h"
#include "tables/engine/table_grid.h"

namespace kx {

namespace {

const std::string Length_Sep = "  L: ";
const std::string Qty_Sep = "  Qty: ";

std::string Trim_Both(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

struct Parsed {
  char kind = 0;  // 'P', 'F' or 0
  std::string code;
  std::string rest;  // after the separator
};

Parsed Parse(const std::string& raw) {
  Parsed p;
  std::string line = Trim_Both(raw);
  if (line.empty() || (line[0] != 'P' && line[0] != 'F')) return p;
  const std::string& sep = line[0] == 'P' ? Length_Sep : Qty_Sep;
  size_t at = line.find(sep, 3);
  if (at == std::string::npos) throw std::invalid_argument("component line without its separator");
  p.kind = line[0];
  p.code = line.size() > 3 ? line.substr(3, at - 3) : std::string();
  p.rest = line.substr(at + sep.size());
  return p;
}

float Segment_Feet(const Parsed& p) {
  size_t blank = p.rest.find(' ');
  if (blank == std::string::npos) throw std::invalid_argument("segment line without a unit");
  // A length beyond the range of a Single is as unreadable as a text: 0.
  float length = To_Single(Text_To_Value(p.rest.substr(0, blank))).value_or(0.0f);
  return length * Get_Unit_Factor("LUS", std::string_view(p.rest.substr(blank + 1)));
}

int Find_Fitting_Row(const std::string& code) {
  std::string key = Trim_Null_Text(code);
  const auto& t = Fitting_Table();
  int last = std::min<int>(Fitting_Count(), static_cast<int>(t.size()) - 1);
  for (int i = 1; i <= last; ++i)
    if (t[static_cast<size_t>(i)].code.Value() == key) return i;
  return 0;
}

float Fitting_Dia(int row) {
  const Fitting_Record& r = Fitting_Table()[static_cast<size_t>(row)];
  return r.equiv_dia * Get_Unit_Factor("DUS", std::string_view(r.drs_units.Value()));
}

}  // namespace

std::string Make_Pipe_Entry(const std::string& code, double length, const std::string& unit) {
  // A length no Single holds would read back as none (a pipe of no length): such a length is
  // as much no length as an empty one.
  if (!(length > 0) || !To_Single(length)) length = 1;
  // The entry is saved as it stands in the calculation and station files: its length in the
  // program's own notation, which reads back under any locale.
  return "P: " + Trim_Both(code) + Length_Sep + Normalize_Number_Text(General_Number(static_cast<float>(length))) +
         " " + Trim_Both(unit);
}

std::string Make_Fitting_Entry(const std::string& code, double quantity) {
  // A quantity that rounds to no fitting is as much none as a zero one: one fitting.
  if (!(quantity >= 0.5)) quantity = 1;
  return "F: " + Trim_Null_Text(code) + Qty_Sep + Format_Value(quantity, "0");
}

std::string Make_Marker_Entry(const std::string& marker) { return "F: " + marker + Qty_Sep + "N/A"; }

namespace {

// A length or a count as the entry holds it: a number of the file notation that a Single
// carries and above 0 (the writer puts 1 for none). Anything else reads as no length or no
// fitting, which no entry this program writes holds.
bool Entry_Number_Whole(const std::string& item) {
  const std::optional<double> number = Parse_File_Number(Trim_Both(item));
  if (!number) return false;
  const std::optional<float> single = To_Single(*number);
  return single && *single > 0;
}

// A length unit as the entry holds it: one the length lists hold, in any case. Any other would
// read as feet.
bool Length_Unit_Whole(const std::string& unit) {
  const std::string name = Upper_Case(Cut_Unit_Name(Trim_Both(unit)));
  for (const Unit_Spelling& s : Unit_Table("LUS"))
    if (s.spelling == name) return true;
  return false;
}

bool Is_Marker(const std::string& code) {
  const std::string marker = Upper_Case(Trim_Null_Text(code));
  return marker == Upper_Case(Relief_Branch_First) || marker == Upper_Case(Relief_Branch_Second);
}

}  // namespace

bool Component_Line_Whole(const std::string& line) {
  try {
    const Parsed p = Parse(line);
    if (p.kind == 'F') return Trim_Both(p.rest) == "N/A" ? Is_Marker(p.code) : Entry_Number_Whole(p.rest);
    if (p.kind != 'P') return true;
    if (Trim_Both(p.code).empty()) return false;
    const size_t blank = p.rest.find(' ');
    return blank != std::string::npos && Entry_Number_Whole(p.rest.substr(0, blank)) &&
           Length_Unit_Whole(p.rest.substr(blank + 1));
  } catch (const std::invalid_argument&) {
    return false;
  }
}

std::string Get_Component_Code(const std::string& line) { return Parse(line).code; }

float Get_Component_Dia(const std::string& line) {
  Parsed p = Parse(line);
  if (p.kind == 'P') {
    float od = 0, wall = 0, id = 0, rough = 0, eff = 0, smys = 0;
    return Get_Pipe_Data(p.code, od, wall, id, rough, eff, smys) ? id : 0;
  }
  if (p.kind == 'F') {
    int row = Find_Fitting_Row(p.code);
    return row > 0 ? Fitting_Dia(row) : 0;
  }
  return 0;
}

float Get_Component_Length(const std::string& line) {
  Parsed p = Parse(line);
  return p.kind == 'P' ? Segment_Feet(p) : 0;
}

int Find_Component_Pipe(const std::string& line) {
  Parsed p = Parse(line);
  return p.kind == 'P' ? Find_Pipe_Index(p.code) : -1;
}

Component_Sums Sum_Component_List(const std::vector<std::string>& lines, int code) {
  Component_Sums out;
  if (lines.empty()) return out;
  float d0 = 0;
  float total[3] = {0, 0, 0};
  float smallest[3] = {999999, 999999, 999999};
  bool used[3] = {false, false, false};
  int section = 0;
  auto add = [&](float length, float d) {
    total[section] += length;
    used[section] = true;
    if (d < smallest[section]) smallest[section] = d;
  };
  for (const auto& line : lines) {
    Parsed p = Parse(line);
    if (p.kind == 'P') {
      float od = 0, wall = 0, id = 0, rough = 0, eff = 0, smys = 0;
      if (!Get_Pipe_Data(p.code, od, wall, id, rough, eff, smys)) continue;
      float d = code == 99 ? od : id;
      if (d0 == 0) d0 = d;
      if (out.roughness == 0) out.roughness = rough;
      add(Scale_Equiv_Length(d0, d, Segment_Feet(p), code), d);
    } else if (p.kind == 'F') {
      std::string marker = Upper_Case(Trim_Null_Text(p.code));
      if (marker == "RELIEF BRANCH - FIRST") section = 1;
      if (marker == "RELIEF BRANCH - SECOND") section = 2;
      float quantity = To_Single(Text_To_Value(p.rest)).value_or(0.0f);
      int row = Find_Fitting_Row(p.code);
      if (row == 0) continue;
      float df = Fitting_Dia(row);
      if (d0 == 0) d0 = df;
      float length = 0;
      try {
        length = Calc_Fitting_Equiv_Length(d0, row, code);
      } catch (const std::out_of_range&) {
        length = 0;  // the fitting table is not available to the length rule
      }
      add(length * quantity, df);
    }
  }
  if (out.roughness == 0) out.roughness = 0.0007f;
  if (used[0]) {
    out.main_length = Scale_Equiv_Length(smallest[0], d0, total[0], code);
    out.diameter = smallest[0];
  } else {
    out.diameter = 999999;
    out.main_length = 0;
  }
  if (used[1]) {
    out.branch1_length = Scale_Equiv_Length(smallest[1], d0, total[1], code);
    out.branch1_dia = smallest[1];
  }
  if (used[2]) {
    out.branch2_length = Scale_Equiv_Length(smallest[2], d0, total[2], code);
    out.branch2_dia = smallest[2];
  }
  return out;
}

}  // namespace kx
