#include "stations/engine/two_stage_file.h"

#include "common/number_entry.h"
#include "common/units.h"
#include "stations/engine/station_file.h"
#include "stations/engine/two_stage_calc.h"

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
  using namespace two_stage;
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  std::vector<File_Line> lines;
  // The values by their numbers, the previous review among them from version 52 on.
  for (int dat : {Supply_Efficiency, Min_Inlet_Pressure, Max_Inlet_Pressure, Elevation, Temperature}) {
    lines.push_back(Station_Value(dat));
  }
  if (version >= 52) lines.push_back(Station_Quoted(Previous_Review));
  for (int dat : {s1.set_pressure, s2.intermediate_efficiency, s1.relief_set, s1.build_up, s1.stack_pressure,
                  s2.set_pressure, s2.relief_set, s2.build_up, s1.intermediate_efficiency, s2.stack_pressure, Min_Flow,
                  Max_Flow, s1.supply_compliance.maop, s1.intermediate_compliance.maop, s2.supply_compliance.maop,
                  s2.intermediate_compliance.maop, Outlet_Compliance.maop, Stack_Efficiency})
    lines.push_back(Station_Value(dat));
  for (int dat : {Station_Id, Station_Description, District_Id, Legal_Description, Location, Review_Date, Next_Review,
                  Reviewed_By})
    lines.push_back(Station_Quoted(dat));
  // The elevation's unit waits for the gas block: its method decides the units offered.
  for (int u : {Supply_Efficiency, Max_Inlet_Pressure, Elevation, Temperature, s1.set_pressure, s1.relief_set,
                s2.set_pressure, s2.relief_set, Min_Flow, Velocity_Units, s1.sizing, s2.sizing})
    lines.push_back(Whole(Role::UNIT_LST, u, u == Elevation));
  auto equation = [&](int index) { return Station_Code(Role::DAT_LST, index, version <= 50 ? eq_code : nullptr, true); };
  lines.push_back(equation(Supply_Equation));
  for (int list : {s1.regulator, s1.relief, s1.valves}) lines.push_back(Whole(Role::DAT_LST, list));
  lines.push_back(equation(Stack_Equation));
  lines.push_back(Whole(Role::DAT_LST, s2.regulator));
  lines.push_back(equation(s2.intermediate_equation));
  for (int list : {s2.relief, s2.valves, Style_List}) lines.push_back(Whole(Role::DAT_LST, list));
  lines.push_back(equation(s1.intermediate_equation));
  for (int c : {s1.supply_list, s1.intermediate_list, s1.stack_list, s2.supply_list, s2.intermediate_list,
                s2.stack_list, Outlet_List})
    lines.push_back(Station_Components(c));
  for (const Stage_Controls& st : Stages) lines.push_back({File_Line::Kind::Check, Role::CK, st.stack_check});
  for (const Stage_Controls& st : Stages) lines.push_back(Station_Flag(st.first_option));
  for (const Stage_Controls& st : Stages) lines.push_back(Station_Tab(Role::TB, st.stage));
  lines.push_back(Station_Tab(Role::TB_CUT));
  return lines;
}

// ---- "KX42_RR2": one value block of 38 numbers, seven texts, a second block of 27, two
// build-up pressures, 17 whole lines, six component lists.

File_Line Skipped() { return {File_Line::Kind::Skip}; }

// A whole line that nothing takes.
File_Line Dropped_Line() {
  using namespace two_stage;
  File_Line l{File_Line::Kind::Whole_Line, Role::DAT, -1};
  l.read_back = false;
  return l;
}

// A valve count stored as a number, selected by the number's text ("1").
File_Line Valve_Count(int list) {
  using namespace two_stage;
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
  using namespace two_stage;
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  std::vector<File_Line> lines(75, Skipped());
  // Position 3 also gives the maximum inlet pressure and 23 the second stage's supply MAOP;
  // the fill-in copies them.
  for (const File_Line& l : Block(38, {{1, Version_4_Value(Supply_Efficiency)},
                                       {2, Version_4_Value(s1.supply_compliance.maop)},
                                       {3, Version_4_Value(Min_Inlet_Pressure)},
                                       {4, Version_4_Value(Elevation)},
                                       {5, Version_4_Value(Temperature)},
                                       {22, Version_4_Value(s1.relief_set)},
                                       {23, Version_4_Value(s1.intermediate_compliance.maop)},
                                       {29, Valve_Count(s1.valves)}}))
    lines.push_back(l);
  for (int dat :
       {Station_Id, District_Id, Review_Date, Next_Review, Legal_Description, Station_Description, Location}) {
    File_Line text = Station_Quoted(dat);
    text.trim = Trim::Null;
    lines.push_back(text);
  }
  // Position 13 also gives the maximum downstream flow rate.
  for (const File_Line& l : Block(27, {{1, Version_4_Value(s1.set_pressure)},
                                       {6, Version_4_Value(s2.set_pressure)},
                                       {13, Version_4_Value(Min_Flow)},
                                       {15, Version_4_Value(s2.relief_set)},
                                       {16, Valve_Count(s2.valves)},
                                       {26, Version_4_Value(s2.intermediate_compliance.maop)},
                                       {27, Version_4_Value(Outlet_Compliance.maop)}}))
    lines.push_back(l);
  lines.push_back(Version_4_Value(s1.build_up));
  lines.push_back(Version_4_Value(s2.build_up));
  lines.push_back(Fixed_Length(Role::UNIT_LST, Supply_Efficiency));
  lines.push_back(Fixed_Length(Role::DAT_LST, s1.relief));
  lines.push_back(Fixed_Length(Role::UNIT_LST, Max_Inlet_Pressure));
  lines.push_back(Fixed_Length(Role::UNIT_LST, Elevation));
  lines.push_back(Fixed_Length(Role::UNIT_LST, Temperature));
  lines.push_back(Station_Code(Role::DAT_LST, Supply_Equation, eq_code, true));
  lines.push_back(Fixed_Length(Role::UNIT_LST, Min_Flow));
  lines.push_back(Fixed_Length(Role::DAT_LST, s1.regulator));
  lines.push_back(Dropped_Line());
  lines.push_back(Fixed_Length(Role::DAT_LST, s2.regulator));
  lines.push_back(Fixed_Length(Role::DAT_LST, s2.relief));
  lines.push_back(Dropped_Line());
  lines.push_back(Station_Code(Role::DAT_LST, Style_List, Version_4_Two_Stage_Style, true));
  for (int u : {s2.set_pressure, s1.set_pressure, s1.relief_set, s2.relief_set})
    lines.push_back(Fixed_Length(Role::UNIT_LST, u));
  for (int c :
       {s1.supply_list, s1.intermediate_list, s1.stack_list, s2.supply_list, s2.intermediate_list, s2.stack_list})
    lines.push_back(Station_Components(c, Qty_Suffixed));
  for (int i = 0; i < 3; ++i) lines.push_back(Skipped());
  return lines;
}

// What "KX42_RR2" stores once for two fields, and the sections it does not store, which take
// the supply's settings; both stacks vent to the atmosphere.
void Version_4_Fill(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  using namespace two_stage;
  // The same number in a second field, shown with that field's own decimals.
  auto same = [&](int from, int to) {
    const auto value = static_cast<float>(Text_To_Value(shown.Text(Role::DAT, from)));
    const int decimals = to < static_cast<int>(shown.decimals.size()) ? shown.decimals[static_cast<size_t>(to)] : 3;
    fill.Set(Role::DAT, to, {.text = Format_Value(value, decimals), .exact = Exact_Value_Text(value)});
  };
  const Stage_Controls &s1 = First_Stage, &s2 = Second_Stage;
  same(Min_Inlet_Pressure, Max_Inlet_Pressure);
  same(s1.intermediate_compliance.maop, s2.supply_compliance.maop);
  same(Min_Flow, Max_Flow);
  for (int dat : {s1.intermediate_efficiency, Stack_Efficiency, s2.intermediate_efficiency})
    fill.Set_Text(Role::DAT, dat, shown.Text(Role::DAT, Supply_Efficiency));
  for (int list : {s1.intermediate_equation, Stack_Equation, s2.intermediate_equation})
    fill.Set_Text(Role::DAT_LST, list, shown.Text(Role::DAT_LST, Supply_Equation));
  for (const Stage_Controls& st : Stages) fill.Set(Role::CK, st.stack_check, {.checked = true});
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
