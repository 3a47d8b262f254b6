#include "stations/engine/monitor_file.h"

#include "stations/engine/monitor_station.h"
#include "stations/engine/station_file.h"

namespace kx {

namespace {

using Trim = File_Line::Trim;

const std::string Normal_Style = "Normal - Controlling Regulator Operating Normally, Monitor Regulator Working/Monitoring";

// The layouts "KX55_MON" to "KX50_MON", by version: 55 has the previous review date and keeps
// its texts as they were typed (the older ones are read without the blanks at both ends); 54
// the minimum differential location; 52 and 50 store the equations by name.
std::vector<File_Line> Lines_Of(int version, int (*eq_code)(const std::string&)) {
  std::vector<File_Line> lines;
  const Trim texts = version == 55 ? Trim::Null : Trim::Both;
  for (int dat : {0, 1, 2, 3, 4, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 29}) {
    if (dat == 1) {
      if (version == 55) lines.push_back(Station_Text(1));
    } else if (dat >= 13 && dat <= 20) {
      lines.push_back(Station_Text(dat, texts));
    } else {
      lines.push_back(Station_Value(dat));
    }
  }
  for (int u : {0, 2, 3, 4, 7, 9, 10, 11, 139}) lines.push_back(Station_Unit(u, u == 3));
  const bool by_name = version <= 52;
  auto eq = [&](int index) { return Station_Code(Role::DAT_LST, index, by_name ? eq_code : nullptr, true); };
  lines.push_back(eq(1));
  lines.push_back(Station_Whole(Role::DAT_LST, 5));
  lines.push_back(Station_Code(Role::DAT_LST, 6));
  lines.push_back(Station_Whole(Role::DAT_LST, 8));
  lines.push_back(eq(12));
  lines.push_back(eq(25));
  for (int c = 0; c <= 3; ++c) lines.push_back(Station_Components(c));
  lines.push_back(Station_Integer(Monitor_Capacity_Basis));
  lines.push_back(Station_Code(Role::LST, 0));
  // A station saved with no style chosen (an oldest file opened on a screen that showed none)
  // reopens with none, as it was saved.
  if (version == 55) lines.back().empty_clears = true;
  if (version >= 54) lines.push_back(Station_Code(Role::LST, 1));
  return lines;
}

// The layouts without the minimum differential location open at "Intermediate".
void Intermediate_Location(const Calc_Snapshot&, Calc_Snapshot& fill) { fill.Set_Text(Role::LST, 1, "Intermediate"); }

// ---- the version-4 layouts

// What each decimals position sets: the direct readers (4.0, 4.2, 4.3) one field each, the
// clearing readers (4.1, 4.4) the fields of today that show the same quantity.
std::vector<int> Decimals_Of_Position(int position, bool clearing) {
  if (clearing) {
    switch (position) {
      case 5: return {101, 107, 110, 117, 138, 120};
      case 6: return {100, 105};
      case 8: return {106, 108};
      case 11: return {109, 115};
      case 16: return {116, 136, 137};
      case 19: return {119};
      case 21: return {104};
      case 22: return {102};
      case 23: return {103};
      case 24: return {112};
      case 25: return {111};
      case 26: return {113};
      default: return {};
    }
  }
  static const int direct[27] = {0,   9,   2,   3,   4,   101, 100, 105, 106, 107, 108, 109, 110, 7,
                                 -1,  115, 116, 117, 118, 119, 11,  104, 102, 103, 112, 111, 113};
  return position >= 0 && position < 27 && direct[position] >= 0 ? std::vector<int>{direct[position]} : std::vector<int>{};
}

// The values block: positions 0 to 20; only the inputs are kept (the results a direct reader
// would show are cleared once the file is read). Position 13, the upstream set pressure (and
// the monitor pressure), is shown with the decimals of DAT 7.
File_Line Value_Of_Position(int position) {
  switch (position) {
    case 0: return Version_4_Value(0);
    case 1: return Version_4_Value(9);
    case 2: return Version_4_Value(2);
    case 3: return Version_4_Value(3);
    case 4: return Version_4_Value(4);
    case 13: return Version_4_Value(7);
    case 20: return Version_4_Value(11);
    default: return {File_Line::Kind::Skip};
  }
}

// version 40 to 44.
std::vector<File_Line> Version_4_Lines(int version, int (*eq_code)(const std::string&)) {
  const bool clearing = version == 41 || version == 44;
  std::vector<File_Line> lines;
  for (int p = 0; p <= 26; ++p) {
    if (p == 14 && !clearing) continue;  // no line in the direct readers' layouts
    const std::vector<int> entries = Decimals_Of_Position(p, clearing);
    lines.push_back(entries.empty() ? Decimals_Item(-1)
                                    : Decimals_Item(entries.front(), std::vector<int>(entries.begin() + 1, entries.end())));
  }
  for (int p = 0; p <= 20; ++p) lines.push_back(Value_Of_Position(p));
  if (version >= 42)
    for (int dat : {13, 15, 18, 19, 16, 14, 17}) lines.push_back({File_Line::Kind::List_Text, Role::DAT, dat});
  auto eq = [&](int index) { return Station_Code(Role::DAT_LST, index, eq_code, true); };
  lines.push_back(Station_Whole(Role::UNIT_LST, 0));
  lines.push_back(Station_Whole(Role::UNIT_LST, 2));
  lines.push_back(Station_Whole(Role::UNIT_LST, 11));
  lines.push_back(Station_Whole(Role::UNIT_LST, 3));
  lines.push_back(Station_Whole(Role::UNIT_LST, 4));
  lines.push_back(eq(1));
  lines.push_back(Station_Whole(Role::DAT_LST, 5));
  lines.push_back(Station_Whole(Role::DAT_LST, 8));
  lines.push_back(eq(12));
  lines.push_back(Station_Whole(Role::UNIT_LST, 7));
  lines.push_back(Station_Whole(Role::UNIT_LST, 9));
  for (int c = 0; c <= 2; ++c) lines.push_back(Station_Components(c, Qty_Suffixed));
  lines.push_back(Station_Code(Role::DAT_LST, 6));
  if (version == 43 || version == 44) lines.push_back({File_Line::Kind::Skip});
  return lines;
}

// The monitor pressure and its unit are the upstream set pressure's; the intermediate pipe
// takes the supply's equation; the location is "Intermediate".
void Common_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  fill.Set_Text(Role::DAT, 10, shown.Text(Role::DAT, 7));
  fill.Set_Text(Role::UNIT_LST, 10, shown.Text(Role::UNIT_LST, 7));
  fill.Set_Text(Role::DAT_LST, 25, shown.Text(Role::DAT_LST, 1));
  fill.Set_Text(Role::LST, 1, "Intermediate");
}

// The direct readers: no downstream piping, the MAOPs at the pressures of their sections.
template <int version>
void Direct_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  Common_Fill(shown, fill);
  // The style is not in these layouts: the screen keeps the one it showed, or none.
  fill.Set(Role::COMP, 3, {});
  fill.Set_Text(Role::DAT, 21, shown.Text(Role::DAT, 2));
  fill.Set_Text(Role::DAT, 22, shown.Text(Role::DAT, 7));
  fill.Set_Text(Role::DAT, 23, shown.Text(Role::DAT, 9));
  if (version == 40)
    for (int dat = 13; dat <= 20; ++dat) fill.Set_Text(Role::DAT, dat, "");
  else
    fill.Set_Text(Role::DAT, 20, "");  // the one text the layout lacks
}

// The clearing readers: the MAOPs and efficiencies from what the layout has, and the set
// pressure of the controlling regulator given to the regulator that stood in its place.
void Clearing_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  Common_Fill(shown, fill);
  fill.Set_Text(Role::DAT, 21, shown.Text(Role::DAT, 2));
  fill.Set_Text(Role::DAT, 22, shown.Text(Role::DAT, 2));
  fill.Set_Text(Role::DAT, 23, shown.Text(Role::DAT, 9));
  fill.Set_Text(Role::DAT, 29, shown.Text(Role::DAT, 9));
  fill.Set_Text(Role::DAT, 24, shown.Text(Role::DAT, 0));
  fill.Set_Text(Role::DAT, 26, shown.Text(Role::DAT, 0));
  const int configuration = shown.Code(Role::DAT_LST, 6);
  if (configuration == 0) {
    fill.Set_Text(Role::DAT, 7, shown.Text(Role::DAT, 9));
    fill.Set_Text(Role::UNIT_LST, 7, shown.Text(Role::UNIT_LST, 9));
  } else if (configuration == 1) {
    fill.Set_Text(Role::DAT, 9, shown.Text(Role::DAT, 7));
    fill.Set_Text(Role::UNIT_LST, 9, shown.Text(Role::UNIT_LST, 7));
  }
}

void Normal_Operation(Calc_Snapshot& set) { set.Set_Text(Role::LST, 0, Normal_Style); }

}  // namespace

std::vector<File_Line> Monitor_Lines() { return Lines_Of(55, nullptr); }

std::vector<File_Line> Monitor_After_Gas_Lines() {
  std::vector<File_Line> l = Design_Row_Lines(Monitor_Design_Rows);
  for (const File_Line& m : Match_Values_Block(11, 2, 9, 14, File_Line::Trim::Null)) l.push_back(m);
  return l;
}

const std::vector<std::string>& Monitor_Older_Signatures() {
  static const std::vector<std::string> s = {"KX54_MON", "KX53_MON", "KX52_MON", "KX51_MON", "KX50_MON",
                                             "KX44_MON", "KX43_MON", "KX42_MON", "KX41_MON", "KX40_MON"};
  return s;
}

std::vector<Calc_File_Layout> Monitor_Older_Layouts(int (*eq_code)(const std::string& name)) {
  std::vector<Calc_File_Layout> layouts;
  auto current_kind = [&](const std::string& signature, int version) {
    Calc_File_Layout l;
    l.signature = signature;
    l.input_decimals_max = Monitor_Input_Decimals_Max;
    l.result_decimals_max = Monitor_Result_Decimals_Max;
    l.lines = Lines_Of(version, eq_code);
    l.gas_record = true;
    if (version >= 52) l.after_gas = Monitor_After_Gas_Lines();
    if (version <= 53) l.fill_in = Intermediate_Location;
    layouts.push_back(l);
  };
  current_kind("KX54_MON", 54);
  current_kind("KX53_MON", 53);
  current_kind("KX52_MON", 52);
  current_kind("KX51_MON", 50);
  current_kind("KX50_MON", 50);
  for (int version : {44, 43, 42, 41, 40}) {
    Calc_File_Layout l = Version_4("KX" + std::to_string(version) + "_MON", Version_4_Lines(version, eq_code));
    l.keeps_other_notes = true;
    if (version == 41 || version == 44) {
      l.clears_first = true;
      l.preset = Normal_Operation;
      l.fill_in = Clearing_Fill;
    } else {
      l.fill_in = version == 40 ? Direct_Fill<40> : Direct_Fill<42>;
    }
    layouts.push_back(l);
  }
  return layouts;
}

}  // namespace kx
