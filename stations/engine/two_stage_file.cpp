#include "stations/engine/two_stage_file.h"

#include "common/number_entry.h"
#include "common/units.h"
#include "stations/engine/station_file.h"

namespace kx {

namespace {

using Trim = File_Line::Trim;

// A unit list's text, or a list's text, on a whole line read without the blanks at both ends.
File_Line Whole(Role role, int index, bool late = false) {
  File_Line l = Station_Whole(role, index);
  l.late = late;
  return l;
}

// The layouts "KX52_RRS2" (52), "KX51_RRS2" (51, without the previous review date) and
// "KX50_RRS2" (50, the same with the equations by their short names).
std::vector<File_Line> Lines_Of(int version, int (*eq_code)(const std::string&)) {
  std::vector<File_Line> lines;
  for (int dat = 0; dat <= 40; ++dat) {
    if (dat == 8 || dat == 11 || dat == 12 || dat == 14 || dat == 16 || dat == 17 || dat == 20 || (dat >= 30 && dat <= 39))
      continue;  // lists, or texts that follow
    if (dat == 5) {
      if (version >= 52) lines.push_back(Station_Quoted(5));
    } else {
      lines.push_back(Station_Value(dat));
    }
  }
  for (int dat = 31; dat <= 38; ++dat) lines.push_back(Station_Quoted(dat));
  // The elevation's unit waits for the gas block: its method decides the units offered.
  for (int u : {0, 2, 3, 4, 6, 9, 15, 18, 23, 102, 111, 211}) lines.push_back(Whole(Role::UNIT_LST, u, u == 3));
  auto equation = [&](int index) { return Station_Code(Role::DAT_LST, index, version <= 50 ? eq_code : nullptr, true); };
  lines.push_back(equation(1));
  for (int list : {5, 8, 11}) lines.push_back(Whole(Role::DAT_LST, list));
  lines.push_back(equation(12));
  lines.push_back(Whole(Role::DAT_LST, 14));
  lines.push_back(equation(16));
  for (int list : {17, 20, 30}) lines.push_back(Whole(Role::DAT_LST, list));
  lines.push_back(equation(39));
  for (int c = 0; c <= 6; ++c) lines.push_back(Station_Components(c));
  lines.push_back({File_Line::Kind::Check, Role::CK, 0});
  lines.push_back({File_Line::Kind::Check, Role::CK, 1});
  lines.push_back(Station_Flag(0));
  lines.push_back(Station_Flag(2));
  lines.push_back(Station_Tab(Role::TB, 0));
  lines.push_back(Station_Tab(Role::TB, 1));
  lines.push_back(Station_Tab(Role::TB_CUT));
  return lines;
}

// ---- "KX42_RR2": one value block of 38 numbers, seven texts, a second block of 27, two
// build-up pressures, 17 whole lines, six component lists.

File_Line Skipped() { return {File_Line::Kind::Skip}; }

// A whole line that nothing takes.
File_Line Dropped_Line() {
  File_Line l{File_Line::Kind::Whole_Line, Role::DAT, -1};
  l.read_back = false;
  return l;
}

// A valve count stored as a number, selected by the number's text ("1").
File_Line Valve_Count(int list) {
  File_Line l{File_Line::Kind::List_Text, Role::DAT_LST, list};
  l.first_when_missing = true;
  return l;
}

File_Line Fixed_Length(Role role, int index) {
  File_Line l = Station_Whole(role, index);
  l.trim = Trim::Null;
  return l;
}

// A value block: the line at each position (from 1) that a control takes, the rest skipped.
std::vector<File_Line> Block(int size, const std::vector<std::pair<int, File_Line>>& taken) {
  std::vector<File_Line> lines(static_cast<size_t>(size), Skipped());
  for (const auto& [position, line] : taken) lines[static_cast<size_t>(position - 1)] = line;
  return lines;
}

std::vector<File_Line> Version_4_Lines(int (*eq_code)(const std::string&)) {
  std::vector<File_Line> lines(75, Skipped());
  // Position 3 also gives the maximum inlet pressure and 23 the second stage's supply MAOP;
  // the fill-in copies them.
  for (const File_Line& l : Block(38, {{1, Version_4_Value(0)},
                                       {2, Version_4_Value(25)},
                                       {3, Version_4_Value(1)},
                                       {4, Version_4_Value(3)},
                                       {5, Version_4_Value(4)},
                                       {22, Version_4_Value(9)},
                                       {23, Version_4_Value(26)},
                                       {29, Valve_Count(11)}}))
    lines.push_back(l);
  for (int dat : {31, 33, 36, 37, 34, 32, 35}) {
    File_Line text = Station_Quoted(dat);
    text.trim = Trim::Null;
    lines.push_back(text);
  }
  // Position 13 also gives the maximum downstream flow rate.
  for (const File_Line& l : Block(27, {{1, Version_4_Value(6)},
                                       {6, Version_4_Value(15)},
                                       {13, Version_4_Value(23)},
                                       {15, Version_4_Value(18)},
                                       {16, Valve_Count(20)},
                                       {26, Version_4_Value(28)},
                                       {27, Version_4_Value(29)}}))
    lines.push_back(l);
  lines.push_back(Version_4_Value(10));
  lines.push_back(Version_4_Value(19));
  lines.push_back(Fixed_Length(Role::UNIT_LST, 0));
  lines.push_back(Fixed_Length(Role::DAT_LST, 8));
  lines.push_back(Fixed_Length(Role::UNIT_LST, 2));
  lines.push_back(Fixed_Length(Role::UNIT_LST, 3));
  lines.push_back(Fixed_Length(Role::UNIT_LST, 4));
  lines.push_back(Station_Code(Role::DAT_LST, 1, eq_code, true));
  lines.push_back(Fixed_Length(Role::UNIT_LST, 23));
  lines.push_back(Fixed_Length(Role::DAT_LST, 5));
  lines.push_back(Dropped_Line());
  lines.push_back(Fixed_Length(Role::DAT_LST, 14));
  lines.push_back(Fixed_Length(Role::DAT_LST, 17));
  lines.push_back(Dropped_Line());
  lines.push_back(Station_Code(Role::DAT_LST, 30, Version_4_Two_Stage_Style, true));
  for (int u : {15, 6, 9, 18}) lines.push_back(Fixed_Length(Role::UNIT_LST, u));
  for (int c = 0; c <= 5; ++c) lines.push_back(Station_Components(c, Qty_Suffixed));
  for (int i = 0; i < 3; ++i) lines.push_back(Skipped());
  return lines;
}

// What "KX42_RR2" stores once for two fields, and the sections it does not store, which take
// the supply's settings; both stacks vent to the atmosphere.
void Version_4_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  // The same number in a second field, shown with that field's own decimals.
  auto same = [&](int from, int to) {
    const auto value = static_cast<float>(Text_To_Value(shown.Text(Role::DAT, from)));
    const int decimals = to < static_cast<int>(shown.decimals.size()) ? shown.decimals[static_cast<size_t>(to)] : 3;
    fill.Set(Role::DAT, to, {.text = Format_Value(value, decimals), .exact = Exact_Value_Text(value)});
  };
  same(1, 2);
  same(26, 27);
  same(23, 24);
  for (int dat : {21, 40, 7}) fill.Set_Text(Role::DAT, dat, shown.Text(Role::DAT, 0));
  for (int list : {39, 12, 16}) fill.Set_Text(Role::DAT_LST, list, shown.Text(Role::DAT_LST, 1));
  fill.Set(Role::CK, 0, {.checked = true});
  fill.Set(Role::CK, 1, {.checked = true});
}

}  // namespace

int Version_4_Two_Stage_Style(const std::string& line) { return Upper_Case(line.substr(0, 6)) == "DOUBLE" ? 1 : 0; }

std::vector<File_Line> Two_Stage_Lines() { return Lines_Of(52, nullptr); }

std::vector<Calc_File_Layout> Two_Stage_Older_Layouts(int (*eq_code)(const std::string& name)) {
  std::vector<Calc_File_Layout> layouts;
  for (int version : {51, 50}) {
    Calc_File_Layout l;
    l.signature = "KX" + std::to_string(version) + "_RRS2";
    l.input_decimals_max = Two_Stage_Input_Decimals_Max;
    l.result_decimals_max = Two_Stage_Result_Decimals_Max;
    l.range_maxes = Two_Stage_Range_Maxes;
    l.lines = Lines_Of(version, eq_code);
    l.gas_record = true;
    layouts.push_back(l);
  }
  Calc_File_Layout kx42 = Version_4("KX42_RR2", Version_4_Lines(eq_code));
  kx42.clears_first = true;
  kx42.fill_in = Version_4_Fill;
  layouts.push_back(kx42);
  return layouts;
}

}  // namespace kx
