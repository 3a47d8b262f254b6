#include "pipe/engine/pipe_flow_file.h"

#include <algorithm>

#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "pipe/engine/pipe_flow.h"
#include "pipe/engine/pipe_flow_calc.h"

namespace kx {

namespace {

// The fields a file holds a number of, in the order of its lines.
constexpr int Stored_Fields[] = {pf::Length, pf::Efficiency, pf::Roughness, pf::Flow, pf::In_Pressure,
                                 pf::Out_Pressure, pf::In_Elevation, pf::Out_Elevation, pf::In_Temperature,
                                 pf::Out_Temperature, pf::Ambient_Temperature, pf::Insulation_Thickness,
                                 pf::Influence_Factor, pf::Pipe_Conductivity, pf::Insulation_Conductivity,
                                 pf::Environment_Conductivity, pf::Heat_Row_17, pf::Heat_Row_18,
                                 pf::Allowable_Velocity};
// The unit lists of the current layout, in its order.
constexpr int Stored_Units[] = {pf::Pipe,        pf::Length,          pf::Efficiency,
                                pf::Roughness,   pf::Flow,            pf::In_Pressure,
                                pf::In_Elevation, pf::In_Temperature, pf::Insulation_Thickness,
                                pf::Pipe_Conductivity, pf::Velocity_Units};

// A DAT field's number, shown with the decimals entry `entry` (-1: its own). Fields hold
// single-precision values; one beyond their range is an unreadable item.
File_Line Value(int dat, int entry = -1) {
  File_Line l{File_Line::Kind::Value_Double, Role::DAT, dat, entry};
  l.read_single = true;
  return l;
}

// A list's text; one no entry has selects the first entry. `late`: selected after the gas
// block, once the heat method and the atmospheric-pressure method have refilled the list.
File_Line Text_Of(Role role, int index, bool late = false) {
  File_Line l{File_Line::Kind::List_Text, role, index};
  l.first_when_missing = true;
  l.late = late;
  return l;
}

File_Line Unit(int index) {
  return Text_Of(Role::UNIT_LST, index,
                 index == pf::In_Elevation || index == pf::Insulation_Thickness || index == pf::Pipe_Conductivity);
}

File_Line Check(int index) {
  File_Line l{File_Line::Kind::Check, Role::CK, index};
  l.check_max = 2;
  return l;
}

int Eq_Code_Of_Short_Name(const std::string& name) {
  for (const Flow_Eq_Info& e : Flow_Eq_Table()) {
    if (name == e.Short_Name && *e.Short_Name != '\0') return e.Code;
  }
  return 0;
}

// The equation: its code, or (older layouts) its short name.
File_Line Equation(bool by_name) {
  File_Line l{File_Line::Kind::List_Code, Role::LST, pf::Equation};
  l.no_code = -1;
  if (by_name) l.code_of_name = Eq_Code_Of_Short_Name;
  return l;
}

File_Line ZF_By_Name() {
  File_Line l{File_Line::Kind::ZF_Method};
  l.code_of_name = Get_ZF_Method_Code;
  return l;
}

// The oldest layouts numbered the compressibility methods apart.
int Old_ZF_Number(int number) {
  switch (number) {
    case 3: return 4;
    case 4: return 5;
    case 5: return 8;
    default: return 0;
  }
}

// ... and the unknowns: two were dropped since.
int Old_Unknown_Index(int index) {
  if (index == 6) return 5;
  if (index == 7) return 6;
  return index;
}

File_Line Components(bool fitting_names) {
  File_Line l{File_Line::Kind::List_Lines, Role::COMP, pf::Components};
  if (fitting_names) l.entry_of = Fitting_Entry_Of;
  return l;
}

// The current lines and those of "KX51_CLC" (two check boxes) and "KX50_CLC" (the equation by
// name).
std::vector<File_Line> Lines_Of_Version(int version) {
  std::vector<File_Line> lines;
  for (int dat : Stored_Fields) lines.push_back(Value(dat));
  lines.push_back({File_Line::Kind::Whole_Line, Role::DAT_LST, pf::Pipe});
  for (int u : Stored_Units) lines.push_back(Unit(u));
  lines.push_back(Equation(version == 50));
  lines.push_back(Text_Of(Role::LST, pf::Heat_Method));
  lines.push_back(Text_Of(Role::LST, pf::Sizing_Group));
  lines.push_back(Check(pf::Joule_Thomson));
  lines.push_back(Check(pf::Ignore_Components));
  if (version == 52) lines.push_back(Check(pf::Single_Size));
  lines.push_back({File_Line::Kind::Solve_For});
  lines.push_back(Components(false));
  return lines;
}

// Layouts from "KX41_CLC" down had no allowable velocity, no project texts, no
// "Ignore Components" box and no conductivity unit: 600 ft/s in the velocity unit shown (so
// that the calculation reads 600 ft/s back), the box unchecked, an efficiency unit when none
// is shown, and the conductivities in Btu/Hr-Ft-F, the unit the heat-loss method starts in.
// A unit list they have no line for keeps the unit the screen shows, so that the file saved
// from it reads back alike.
void Older_Fill_In(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  const float velocity = shown.Factor("VELUS", pf::Velocity_Units);
  fill.Set_Text(Role::DAT, pf::Allowable_Velocity,
                Format_Value(600 / (velocity != 0 ? velocity : 1), shown.Decimals(pf::Allowable_Velocity)));
  fill.Set(Role::CK, pf::Ignore_Components, {});
  Entry_When_None(shown, fill, Role::UNIT_LST, pf::Efficiency, "");
  Entry_When_None(shown, fill, Role::UNIT_LST, pf::Pipe_Conductivity, "Btu/Hr-Ft-F");
}

// ... and those before "KX40_CLC" had no component list and no heat-loss rows either (the
// insulation thickness unit: the first entry, as the heat-loss method shows it).
void Oldest_Fill_In(const Calc_Snapshot& shown, Calc_Snapshot& fill) {
  Older_Fill_In(shown, fill);
  fill.Set(Role::COMP, pf::Components, {});
  Entry_When_None(shown, fill, Role::UNIT_LST, pf::Insulation_Thickness, "");
}

// The older layouts' first lines: the segment and the end conditions, DAT 1 to 10 each with
// the decimals entry one below its number.
void Segment_And_Ends(std::vector<File_Line>& l) {
  for (int dat : Stored_Fields) {
    if (dat > pf::Out_Temperature) break;
    l.push_back(Value(dat, dat - 1));
  }
}

// ... and after the heat rows (in "KX4x"), the pipe, the segment's units, the equation by name
// and the end conditions' units.
void Pipe_And_Units(std::vector<File_Line>& l) {
  l.push_back({File_Line::Kind::Whole_Line, Role::DAT_LST, pf::Pipe});
  for (int u : {pf::Pipe, pf::Length, pf::Efficiency, pf::Roughness, pf::Flow}) l.push_back(Unit(u));
  l.push_back(Equation(true));
  for (int u : {pf::In_Pressure, pf::In_Elevation, pf::In_Temperature}) l.push_back(Unit(u));
}

// "KX41_CLC" and "KX40_CLC": the decimals of the inputs only, without their bounds; the
// heat-loss fields stored in reverse, the four after them only from "KX41_CLC".
Calc_File_Layout KX4x(const std::string& signature, bool kx41) {
  Calc_File_Layout layout{signature, kx41 ? 24 : 20, 99};
  layout.revision_line = false;
  layout.decimals_bounds = false;
  layout.title_only = true;
  layout.fill_in = Older_Fill_In;
  auto& l = layout.lines;
  Segment_And_Ends(l);
  int entry = 10;
  for (int dat : {pf::Pipe_Conductivity, pf::Influence_Factor, pf::Insulation_Thickness, pf::Ambient_Temperature})
    l.push_back(Value(dat, entry++));
  if (kx41) {
    entry = 21;
    for (int dat : {pf::Insulation_Conductivity, pf::Environment_Conductivity, pf::Heat_Row_17, pf::Heat_Row_18})
      l.push_back(Value(dat, entry++));
  }
  Pipe_And_Units(l);
  l.push_back(ZF_By_Name());
  l.push_back(Unit(pf::Velocity_Units));
  l.push_back(Text_Of(Role::LST, pf::Sizing_Group));
  l.push_back(Text_Of(Role::LST, pf::Heat_Method));
  l.push_back(Unit(pf::Insulation_Thickness));
  l.push_back(Check(pf::Joule_Thomson));
  l.push_back({File_Line::Kind::Solve_For});
  l.push_back(Components(true));
  return layout;
}

// "KX31_PIPE", "KX30_PIPE" and "KX20_PIPE": no decimals; the compressibility method by name
// (by its old number in "KX20_PIPE", after the unknown), the velocity unit only in "KX31_PIPE".
Calc_File_Layout KX2x_3x(const std::string& signature) {
  Calc_File_Layout layout{signature, -1, 99};
  layout.revision_line = false;
  layout.decimals_bounds = false;
  layout.title_only = true;
  layout.fill_in = Oldest_Fill_In;
  auto& l = layout.lines;
  Segment_And_Ends(l);
  Pipe_And_Units(l);
  if (signature != "KX20_PIPE") l.push_back(ZF_By_Name());
  if (signature == "KX31_PIPE") l.push_back(Unit(pf::Velocity_Units));
  File_Line unknown{File_Line::Kind::Solve_For};
  unknown.number_of = Old_Unknown_Index;
  l.push_back(unknown);
  if (signature == "KX20_PIPE") {
    File_Line zf{File_Line::Kind::ZF_Method};
    zf.number_of = Old_ZF_Number;
    l.push_back(zf);
  }
  return layout;
}

}  // namespace

const std::vector<File_Line>& Pipe_Flow_Lines() {
  static const std::vector<File_Line> lines = Lines_Of_Version(52);
  return lines;
}

const std::vector<Calc_File_Layout>& Pipe_Flow_Older_Layouts() {
  static const std::vector<Calc_File_Layout> layouts = [] {
    std::vector<Calc_File_Layout> all;
    for (auto [signature, version] : {std::pair{"KX51_CLC", 51}, std::pair{"KX50_CLC", 50}}) {
      Calc_File_Layout l{signature, 20, 106, Lines_Of_Version(version)};
      l.gas_record = true;
      all.push_back(l);
    }
    all.push_back(KX4x("KX41_CLC", true));
    all.push_back(KX4x("KX40_CLC", false));
    for (const char* signature : {"KX31_PIPE", "KX30_PIPE", "KX20_PIPE"}) all.push_back(KX2x_3x(signature));
    return all;
  }();
  return layouts;
}

const Calc_File_Layout* Pipe_Flow_Layout(const std::string& signature) {
  static const Calc_File_Layout current = [] {
    Calc_File_Layout l{Pipe_Flow_Signature, 20, 106, Pipe_Flow_Lines()};
    l.gas_record = true;
    return l;
  }();
  if (signature == current.signature) return &current;
  for (const Calc_File_Layout& l : Pipe_Flow_Older_Layouts())
    if (l.signature == signature) return &l;
  return nullptr;
}

const std::vector<std::string>& Pipe_Flow_Signatures() {
  static const std::vector<std::string> signatures = [] {
    std::vector<std::string> all{Pipe_Flow_Signature};
    for (const Calc_File_Layout& l : Pipe_Flow_Older_Layouts()) all.push_back(l.signature);
    return all;
  }();
  return signatures;
}

bool Is_Pipe_Flow_Signature(const std::string& text) { return Pipe_Flow_Layout(text) != nullptr; }

std::string Fitting_Entry_Of(std::string name) {
  const size_t nul = name.find('\0');
  if (nul != std::string::npos) name.resize(nul);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty()) return "";
  return "F: " + name + "  Qty: 1";
}

Pipe_Flow_File Read_Pipe_Flow_File(std::string_view bytes, const Gas_Record& gas, const Run_Switches& switches) {
  Pipe_Flow_File f;
  Calc_Reader r(bytes);
  std::string signature;
  const Calc_File_Layout* layout = r.Item(signature) ? Pipe_Flow_Layout(signature) : nullptr;
  if (!layout) return f;
  f.Signature = signature;
  f.Older = layout->fill_in != nullptr;
  // Entries the file leaves out stay below zero; values come back with all their digits.
  std::vector<std::int16_t> counts(static_cast<size_t>(File_Max_Decimals_Index) + 1, -1);
  const int result_max = Read_Calc_Header(r, *layout, counts);
  if (result_max < 0) return f;  // a damaged header: nothing after it can be placed
  if (layout->decimals_bounds) f.Result_Dec_Max = result_max;
  for (size_t i = 0; i < counts.size(); ++i)
    if (counts[i] >= 0) f.Decimals[static_cast<int>(i)] = counts[i];
  Calc_Snapshot read;
  Read_Calc_Lines(r, layout->lines, std::vector<std::int16_t>(counts.size(), File_Max_Decimals), read);
  f.Components = std::vector<std::string>{};
  for (const File_Line& l : layout->lines) {
    const auto it = read.controls.find({l.role, l.index});
    if (it == read.controls.end()) continue;
    const Control_State& c = it->second;
    switch (l.role) {
      case Role::DAT:
        f.Values[l.index] = {*To_Single(Text_To_Value(c.text)), l.decimals >= 0 ? l.decimals : l.index};
        break;
      case Role::DAT_LST: f.Pipe = c.text; break;
      case Role::UNIT_LST: f.Units[l.index] = c.text; break;
      case Role::LST:
        if (l.index == pf::Equation) f.Eq_Code = c.code;
        if (l.index == pf::Heat_Method) f.Heat_Method = c.text;
        if (l.index == pf::Sizing_Group) f.Sizing_Group = c.text;
        break;
      case Role::CK: f.Checks[l.index] = c.checked ? 1 : 0; break;
      case Role::COMP: f.Components = c.lines; break;
      default: break;
    }
  }
  if (read.solve_for != -1) f.Unknown_Index = read.solve_for;
  if (read.zf_method >= 0) f.ZF_Method = read.zf_method;
  if (layout->gas_record) {
    Gas_Record record = gas;
    Read_Gas_Record(r, record, switches);
    f.Gas = record;
  }
  Notes_Texts notes;
  Read_Calc_Notes(r, notes, layout->title_only, layout->keeps_other_notes);
  f.Title = notes.Calc_Title;
  if (!layout->title_only) {
    f.Project_ID = notes.Project_ID;
    f.Prepared_By = notes.Prepared_By;
    f.Reviewed_By = notes.Reviewed_By;
  }
  f.Notes = notes.Notes_Text;
  return f;
}

void Write_Pipe_Flow_File(Calc_Writer& w, const Pipe_Flow_Data& d) {
  // Entries the data lacks are written as 0.
  std::vector<std::int16_t> decimals(static_cast<size_t>(std::max(d.Result_Dec_Max, 0) + 1), 0);
  for (size_t i = 0; i < decimals.size() && i < d.Decimals.size(); ++i)
    decimals[i] = static_cast<std::int16_t>(d.Decimals[i]);
  Write_Calc_Header(w, Pipe_Flow_Signature, d.Result_Dec_Max, d.Input_Dec_Max, decimals);
  Calc_Snapshot values;
  for (int dat : Stored_Fields) values.Set_Text(Role::DAT, dat, Format_Number(d.Values[dat], Num_Kind::Double));
  values.Set_Text(Role::DAT_LST, pf::Pipe, d.Pipe);
  for (const auto& [u, text] : d.Units) values.Set_Text(Role::UNIT_LST, u, text);
  values.Set(Role::LST, pf::Equation, {.code = d.Eq_Code});
  values.Set_Text(Role::LST, pf::Heat_Method, d.Heat_Method);
  values.Set_Text(Role::LST, pf::Sizing_Group, d.Sizing_Group);
  for (int c : {pf::Joule_Thomson, pf::Ignore_Components, pf::Single_Size})
    values.Set(Role::CK, c, {.checked = d.Checks[c] != 0});
  values.solve_for = d.Unknown_Index;
  values.Set(Role::COMP, pf::Components, {.lines = d.Components});
  Write_Calc_Lines(w, Pipe_Flow_Lines(), values);
  Write_Gas_Record(w, d.Gas);
  Write_Calc_Notes(w, {d.Title, d.Project_ID, d.Prepared_By, d.Reviewed_By, d.Notes});
}

}  // namespace kx
