// The calculation-file layout reader over layouts of every line kind: the input's first bytes
// declare a layout (a line a byte: its kind and a few of its options; then the header's
// options), the rest is the file, read as the frame reads a screen's file, with the checks of
// the program's own layout or of an older one. Every screen's calculation and last-inputs file
// is read by this reader; the faults looked for are the sanitizers' (a read past an item, an
// index out of its table, a conversion out of range) and a read that does not end.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/calc_read.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace kx;
using Kind = File_Line::Kind;

constexpr Kind Kinds[] = {Kind::Value_Double, Kind::Value_Single,  Kind::List_Text,    Kind::List_Code,
                          Kind::Check,        Kind::Text,          Kind::Whole_Line,   Kind::Solve_For,
                          Kind::Solve_For_2,  Kind::List_Lines,    Kind::Grid_Unit,    Kind::Grid_Rows,
                          Kind::ZF_Method,    Kind::Fixed_Text,    Kind::Gas_Line,     Kind::Grid_Cell,
                          Kind::Grid_Row_Data, Kind::Decimals_Count, Kind::Skip,       Kind::Option_Index,
                          Kind::Day_Number,   Kind::Check_Codes,   Kind::Value_Integer, Kind::Tab_Page};
constexpr int Kind_Count = sizeof Kinds / sizeof Kinds[0];

int Code_Of_Name(const std::string& name) { return name.empty() ? -1 : static_cast<unsigned char>(name[0]) % 7; }
int Number_Of(int number) { return number % 5; }
std::string Entry_Of(std::string item) { return item.size() % 3 == 0 ? std::string() : item; }
bool Entry_Whole(const std::string& entry) { return entry.find(':') != std::string::npos; }
int Stored_Of(int index) { return index + 1; }
int Label_Of(int number) { return number > 3 ? -1 : number; }

File_Line Line_Of(std::uint8_t b, int i) {
  File_Line l;
  l.kind = Kinds[b % Kind_Count];
  const int options = b / Kind_Count;  // 0..10
  l.index = i;
  switch (l.kind) {
    case Kind::List_Text: case Kind::List_Code: case Kind::ZF_Method: l.role = Role::DAT_LST; break;
    case Kind::Check: l.role = Role::CK; break;
    case Kind::List_Lines: l.role = Role::COMP; break;
    case Kind::Grid_Unit: case Kind::Grid_Rows: case Kind::Grid_Cell: case Kind::Grid_Row_Data:
      l.role = Role::GRD;
      l.index = i % 3;
      l.row = i % 5;
      l.column = options % 4;
      break;
    case Kind::Option_Index: l.role = Role::OPT; l.option_count = 2 + options % 3; l.flag_word = options == 4; break;
    case Kind::Check_Codes: l.role = Role::CK_LST; break;
    case Kind::Tab_Page: l.role = options % 2 ? Role::TB_CUT : Role::TB; break;
    default: break;
  }
  l.decimals = options % 2 ? i % 9 : -1;
  l.read_single = options & 1;
  l.shares_line = options == 2;
  l.bare = options == 3;
  l.whole = options == 4;
  l.trim = static_cast<File_Line::Trim>(options % 3);
  l.read_back = options != 5;
  l.kept = options == 6;
  l.match_number = options == 7;
  l.minus_index = options == 8 && l.kind == Kind::List_Code;
  l.first_when_missing = options == 9;
  l.empty_clears = options == 10;
  l.keep_when_empty = options == 1;
  if (options == 2 || options == 9) l.code_of_name = Code_Of_Name;
  if (options == 3 || options == 10) l.number_of = Number_Of;
  if (l.kind == Kind::List_Lines) {
    if (options % 2) l.entry_of = Entry_Of;
    if (options > 5) l.entry_whole = Entry_Whole;
  }
  if (l.kind == Kind::Solve_For) {
    if (options == 4) l.stored_of = Stored_Of;
    if (options == 5) l.label_of = Label_Of;
    l.off_when_none = options == 6;
  }
  if (l.kind == Kind::Check) l.check_max = options % 3 - 1;
  if (l.kind == Kind::Fixed_Text) l.text = "[MARK" + std::to_string(i) + "]";
  if (l.kind == Kind::Gas_Line) l.index = 1 + i % 15;
  if (l.kind == Kind::Decimals_Count) l.decimals = options == 0 ? -1 : i;
  if (l.kind == Kind::Decimals_Count && options > 6) l.decimals_also = {i + 1, i + 2};
  if (l.kind == Kind::Day_Number) l.index = i;
  return l;
}

}  // namespace

KX_FUZZ_ENTRY(calc_layout) {
  if (size < 2) return 0;
  const std::size_t declared = std::min<std::size_t>(data[0] % 48, size - 2);
  const std::uint8_t header = data[1];
  Calc_File_Layout layout{"KX50_FUZZ", 20, 100 + data[1] % 40, {}};
  for (std::size_t i = 0; i < declared; ++i) {
    File_Line l = Line_Of(data[2 + i], static_cast<int>(i));
    // Half the lines after the gas block when there is one, as the stations have theirs.
    if ((header & 0x10) && i % 2) layout.after_gas.push_back(std::move(l));
    else layout.lines.push_back(std::move(l));
  }
  layout.revision_line = header & 0x01;
  layout.decimals_bounds = !(header & 0x02);
  layout.one_bound = header & 0x04;
  layout.bounds_written = header & 0x08;
  layout.gas_record = header & 0x10;
  layout.no_notes = header & 0x20;
  layout.title_only = header & 0x40;
  if (header & 0x80) layout.range_maxes = {123, 223};
  layout.result_decimals_max = (header & 0x80) ? 322 : 100 + header % 48;
  layout.least_result_bound = layout.result_decimals_max;
  Calc_Reader r(fuzz::Bytes(data + 2 + declared, size - 2 - declared));
  std::string signature;
  r.Line(signature);
  fuzz::Read_By_Layout(r, layout);
  return 0;
}
