// Equipment lists: equation and type names, rows of the loaded property tables, pipe sizing
// groups and the file names of the Properties and Specifications folders; and the folder
// listing behind them and behind the gas-property file list.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/equip_source.h"
#include "common/file_utils.h"
#include "common/folder_listing.h"
#include "common/globals.h"
#include "common/list_data.h"
#include "common/lists.h"
#include "common/units.h"

namespace kx {

namespace {

const Equip_Source*& Source_Slot() {
  static const Equip_Source* source = nullptr;
  return source;
}

struct Table_List {
  std::string_view keyword;
  Equip_Table table;
  size_t code_width;
  int meter_type;         // -1: any
  bool equation_only;     // regulators whose equations are not the sizing table (9)
  bool trim_leading;      // fitting codes lose their leading blanks too
};

constexpr Table_List Table_Lists[] = {
    {"PIPE", Equip_Table::Pipe, 20, -1, false, false},
    {"FITTING", Equip_Table::Fitting, 30, -1, false, true},
    {"REG", Equip_Table::Regulator, 30, -1, true, false},
    {"REG_W_TABLES", Equip_Table::Regulator, 30, -1, false, false},
    {"RLF", Equip_Table::Relief, 20, -1, false, false},
    {"VALVE", Equip_Table::Valve, 15, -1, false, false},
    {"METER", Equip_Table::Meter, 20, -1, false, false},
    {"METER_D", Equip_Table::Meter, 20, 0, false, false},
    {"METER_R", Equip_Table::Meter, 20, 1, false, false},
    {"METER_T", Equip_Table::Meter, 20, 2, false, false},
    {"METER_U", Equip_Table::Meter, 20, 6, false, false},
    {"METER_P", Equip_Table::Meter, 20, 3, false, false},
    {"METER_C", Equip_Table::Meter, 20, 4, false, false},
    {"METER_O", Equip_Table::Meter, 20, 5, false, false},
    {"EFV", Equip_Table::EFV, 20, -1, false, false},
};

constexpr int Sizing_Table_Equation = 9;

void Add_Table_Rows(List_Control& control, const Table_List& list) {
  const Equip_Source* source = Get_Equip_Source();
  if (source == nullptr || !source->Is_Loaded(list.table)) return;
  const int rows = source->Row_Count(list.table);
  for (int row = 1; row <= rows; ++row) {
    const Equip_Row r = source->Row(list.table, row);
    if (r.display_flag == 0) continue;
    if (list.meter_type >= 0 && r.meter_type != list.meter_type) continue;
    if (list.equation_only &&
        (r.control_equation == Sizing_Table_Equation || r.failed_equation == Sizing_Table_Equation)) {
      continue;
    }
    std::string text = Cut_Unit_Name(std::string_view(r.code).substr(0, list.code_width));
    if (list.trim_leading) {
      const size_t first = text.find_first_not_of(' ');
      text.erase(0, first == std::string::npos ? text.size() : first);
    }
    control.Add(text, row);
  }
}

std::string Group_Text(int group) { return "Group-" + std::to_string(group + 1); }

// Groups of the pipe rows taking part in sizing, once each, in order of first appearance.
void Add_Sizing_Groups(List_Control& control) {
  const Equip_Source* source = Get_Equip_Source();
  if (source == nullptr || !source->Is_Loaded(Equip_Table::Pipe)) return;
  std::vector<int> seen;
  const int rows = source->Row_Count(Equip_Table::Pipe);
  for (int row = 1; row <= rows; ++row) {
    const Equip_Row r = source->Row(Equip_Table::Pipe, row);
    if (r.use_when_sizing == 0) continue;
    if (std::find(seen.begin(), seen.end(), r.sizing_group) != seen.end()) continue;
    seen.push_back(r.sizing_group);
    control.Add(Group_Text(r.sizing_group), r.sizing_group);
  }
}

struct File_List {
  std::string_view keyword;
  std::string_view extension;
  bool empty_first;
};

constexpr File_List Property_File_Lists[] = {
    {"COMP_LUT", ".cpf", false},    {"PIPE_LUT", ".ppf", false},   {"REG_LUT", ".rpf", false},
    {"VALVE_LUT", ".vpf", false},   {"WELL_LUT", ".wpf", false},   {"FITTING_LUT", ".fpf", false},
    {"RELIEF_LUT", ".lpf", false},  {"METER_LUT", ".mpf", false},  {"EFV_LUT", ".epf", false},
    {"FAC", ".fac", false},         {"PFS", ".pfs", false},        {"REG_SIZE_TABLE", ".rtb", true},
    {"EFV_DAT", ".efv", true},
};

struct Document_List {
  std::string_view keyword;
  std::string_view subfolder;
};

constexpr Document_List Document_Lists[] = {
    {"PDF_COMPRESSOR", "compressor"}, {"PDF_EFV", "efv"},     {"PDF_FITTING", "fitting"},
    {"PDF_METER", "meter"},           {"PDF_PIPE", "pipe"},   {"PDF_REGULATOR", "regulator"},
    {"PDF_RELIEF", "relief"},         {"PDF_VALVE", "valve"}, {"PDF_WELL", "well"},
};

}  // namespace

const Equip_Source* Set_Equip_Source(const Equip_Source* source) {
  const Equip_Source* previous = Source_Slot();
  Source_Slot() = source;
  return previous;
}

const Equip_Source* Get_Equip_Source() { return Source_Slot(); }

std::vector<std::string> List_Folder_Files(const std::string& folder, std::string_view extension, bool* failed) {
  std::vector<std::string> names;
  if (failed != nullptr) *failed = false;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? std::string(".") : folder, ec);
  if (ec) {
    if (failed != nullptr) *failed = true;
    return names;
  }
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code entry_ec;
    if (!it->is_regular_file(entry_ec) || entry_ec) continue;
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;  // hidden files are not listed
    if (name.size() <= extension.size() || name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
      continue;
    }
    names.push_back(std::move(name));
  }
  // The file system gives no useful order here; list names alphabetically, as a Windows
  // folder listing would.
  std::sort(names.begin(), names.end());
  return names;
}

List_Entries Gas_Property_File_Entries() {
  bool failed = false;
  const std::vector<std::string> files = List_Folder_Files(Folders().Files_Dir, ".prp", &failed);
  List_Entries out;
  if (files.empty() && !failed) return out;
  out.push_back({"None", 0});
  for (const std::string& name : files) out.push_back({name, 0});
  return out;
}

void Fill_Equip_List(List_Control& control, std::string_view keyword, bool clear) {
  if (clear) control.Clear();
  const std::string upper = Upper_Case(keyword);

  const List_Entries equations = list_data::Find_Coded(list_data::Equation_Lists, upper);
  if (!equations.empty()) {
    for (const List_Entry& e : equations) control.Add(e.text, e.code);
    return;
  }
  for (const Table_List& list : Table_Lists) {
    if (list.keyword == upper) {
      Add_Table_Rows(control, list);
      return;
    }
  }
  if (upper == "SIZE_GROUP") {
    Add_Sizing_Groups(control);
    return;
  }
  if (upper == "SIZE_GROUP_ALL") {
    for (int group = 0; group < 100; ++group) control.Add(Group_Text(group), group);
    return;
  }
  for (const File_List& list : Property_File_Lists) {
    if (list.keyword != upper) continue;
    if (list.empty_first) control.Add("", 0);
    for (const std::string& name : List_Folder_Files(Folders().Properties_Dir, list.extension, nullptr)) {
      control.Add(name.substr(0, name.size() - 4), 0);
    }
    return;
  }
  for (const Document_List& list : Document_Lists) {
    if (list.keyword != upper) continue;
    control.Add("", 0);
    const std::string folder = With_Separator(Folders().Specifications_Dir) + std::string(list.subfolder) + "/";
    for (const std::string& name : List_Folder_Files(folder, ".pdf", nullptr)) control.Add(name, 0);
    return;
  }
}

}  // namespace kx
