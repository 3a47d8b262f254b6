#include "app/shell/ini_file.h"

#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/shell/shell_paths.h"
#include "common/ascii_case.h"
#include "common/file_utils.h"
#include "app/shell/shell_services.h"
#include "app/shell/shell_state.h"
#include "app/shell/user_folders.h"
#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

namespace {

// The lines of a file, read in order; past the end every read fails.
class Line_Cursor {
 public:
  explicit Line_Cursor(Calc_Reader reader) : reader_(std::move(reader)) {}
  bool Text(std::string& out) { return reader_.Line(out); }
  // The line's first field (blanks skipped, ending at a blank or a comma) as a number.
  bool Number(double& out) {
    std::string line;
    if (!reader_.Line(line)) return false;
    size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos) return false;
    size_t e = line.find_first_of(" \t,", b);
    auto v = Parse_File_Number(line.substr(b, e == std::string::npos ? std::string::npos : e - b));
    if (!v) return false;
    out = *v;
    return true;
  }
  template <typename T>
  bool Whole(T& out, double lo, double hi) {
    double v = 0;
    if (!Number(v)) return false;
    double r = std::nearbyint(v);
    if (r < lo || r > hi) return false;
    out = static_cast<T>(r);
    return true;
  }
  bool Integer(int& out) { return Whole(out, -32768, 32767); }
  bool Long(long& out) { return Whole(out, -2147483648.0, 2147483647.0); }
  bool Single(float& out) {
    double v = 0;
    if (!Number(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
  }
  // A field: blanks skipped, surrounding quotes removed, ending at a comma.
  bool Field(std::string& out) {
    std::string line;
    if (!reader_.Line(line)) return false;
    out = Item_Of(line);
    return true;
  }

 private:
  Calc_Reader reader_;
};

struct Table_Kind_Row {
  const char* word;
  const char* ext;
};
// In the order of Prop_Table_Names: compressor, fitting, pipe, regulator, relief valve,
// valve, well, meter, excess-flow valve.
constexpr Table_Kind_Row Table_Kinds[9] = {
    {"Compressor", ".cpf"}, {"Fitting", ".fpf"}, {"Pipe", ".ppf"},  {"Regulator", ".rpf"}, {"Relief", ".lpf"},
    {"Valve", ".vpf"},      {"Well", ".wpf"},    {"Meter", ".mpf"}, {"EFV", ".epf"}};

void Apply_Missing_File_Defaults(Window_Placement& placement, const Window_Placement& current) {
  auto& f = Folders();
  // The user's own folders have their defaults from the seeding.
  const std::string install = Per_User_Folders() ? "" : Install_Folder();
  f.Files_Dir = Check_Folder("Files", install.empty() ? "" : install + "Files/");
  f.Ini_Dir = Check_Folder("Ini", install.empty() ? "" : install + "Ini/");
  f.Properties_Dir = Check_Folder("Properties", install.empty() ? "" : install + "Properties/");
  f.Specifications_Dir = Check_Folder("Specifications", install.empty() ? "" : install + "Specifications/");
  Shell_State().Reserved_Dir = Check_Folder("App", f.App_Dir);
  Shell_State().App_Count = 0;
  Apply_Missing_Ini_Values();
  placement = current;
  placement.state = 2;
}

void Read_Lines(Line_Cursor& in, Window_Placement& placement) {
  auto& f = Folders();
  auto& s = Settings();
  auto& shell = Shell_State();
  auto& pref = Pref_Options();
  int v = 0;
  if (in.Integer(v)) pref[2] = v;
  if (in.Integer(v)) pref[3] = v;
  std::string* dirs[4] = {&f.Files_Dir, &f.Ini_Dir, &f.Properties_Dir, &f.Specifications_Dir};
  const char* kinds[4] = {"Files", "Ini", "Properties", "Specifications"};
  for (int i = 0; i < 4; ++i) {
    in.Text(*dirs[i]);
    *dirs[i] = Check_Folder(kinds[i], *dirs[i]);
  }
  in.Text(shell.Reserved_Dir);
  Trim_Null(shell.Reserved_Dir);
  if (shell.Reserved_Dir.empty()) shell.Reserved_Dir = f.App_Dir;
  shell.Reserved_Dir = Check_Folder("App", shell.Reserved_Dir);
  shell.App_Count = 0;
  for (int i = 1; i <= App_List_Capacity; ++i) {
    App_Entry& e = shell.App_List[static_cast<size_t>(i)];
    in.Text(e.description);
    in.Text(e.path);
    if (!Trim_Blanks(e.description).empty() && !e.path.empty()) ++shell.App_Count;
  }
  in.Single(s.Normal_Velocity_Limit);
  in.Field(s.Velocity_Limit_Units);
  in.Single(s.Failed_Velocity_Limit);
  for (int i = 0; i < 6; ++i) in.Single(s.Sizing_Limits[i / 2][i % 2]);
  in.Integer(placement.state);
  in.Long(placement.left);
  in.Long(placement.top);
  in.Long(placement.width);
  in.Long(placement.height);
  in.Integer(s.Regulatory_Code);
  in.Text(s.Printer_Name);
  s.Prop_Table_Names.resize(9);
  for (auto& name : s.Prop_Table_Names) in.Text(name);
  for (int i = 0; i <= Decimals_Table_Max; ++i) {
    int count = 0;
    if (in.Integer(count)) Set_Decimals_Count(i, count);
  }
  // The count sizes the list: a damaged count is bounded by the form numbers there are.
  int count = 0;
  if (in.Integer(count)) shell.Reopen_Count = std::clamp(count, 0, Form_Number_Max);
  shell.Reopen_List.assign(static_cast<size_t>(shell.Reopen_Count) + 1, 0);
  for (int i = 1; i <= shell.Reopen_Count; ++i) in.Integer(shell.Reopen_List[static_cast<size_t>(i)]);
  int n = 0;
  if (!in.Integer(n)) n = 0;
  n = std::min(n, Pref_Max_Limit);
  if (n + 1 > static_cast<int>(pref.size())) pref.resize(static_cast<size_t>(n) + 1, 0);
  for (int i = 0; i <= n; ++i) in.Integer(pref[static_cast<size_t>(i)]);
}

}  // namespace

void Apply_Missing_Ini_Values() {
  Settings_Set defaults;
  auto& s = Settings();
  s.Normal_Velocity_Limit = defaults.Normal_Velocity_Limit;
  s.Velocity_Limit_Units = defaults.Velocity_Limit_Units;
  s.Failed_Velocity_Limit = defaults.Failed_Velocity_Limit;
  std::copy(&defaults.Sizing_Limits[0][0], &defaults.Sizing_Limits[0][0] + 6, &s.Sizing_Limits[0][0]);
  s.Prop_Table_Names = defaults.Prop_Table_Names;
  // The start value, raised to the first code as the reading does.
  s.Regulatory_Code = std::max(defaults.Regulatory_Code, 1);
  for (int i = 0; i <= Decimals_Table_Max; ++i) Set_Decimals_Count(i, 3);
  // Switches 9 upward keep their start value, 0.
  auto& pref = Pref_Options();
  if (pref.size() < 9) pref.resize(9, 0);
  std::fill(pref.begin(), pref.end(), 0);
  const int switches[9] = {0, 1, 0, 1, 1, 1, 1, 1, 0};
  for (int i = 0; i < 9; ++i) pref[static_cast<size_t>(i)] = switches[i];
}

std::string Ini_File_Path() {
  auto& f = Folders();
  // A user without a home keeps no settings file: none is read, none written.
  if (f.Ini_File_Dir.empty() && Per_User_Folders()) return "";
  if (f.Ini_File_Dir.empty()) f.Ini_File_Dir = f.App_Dir;
  return f.Ini_File_Dir + Ini_File_Name;
}

std::string Check_Folder(const std::string& kind, const std::string& folder) {
  const std::string& app = Folders().App_Dir;
  std::string install = Install_Folder();
  std::string f = folder;
  Trim_Null(f);
  // In the user's own folders the default is the seeding's, and nothing falls back into the
  // program's folder: there the folder stays the user's, told at the seeding.
  const bool per_user = Per_User_Folders() && kind != "App";
  auto fallback = [&] {
    if (per_user) return Seeded_Folder(kind);
    if (Per_User_Folders() && Folders().User_Dir.empty()) return app;  // no home: nothing is made
    std::string sub = install + kind + "/";
    if (!Is_Folder(sub)) Make_Folder(sub);
    return Is_Folder(sub) ? sub : app;
  };
  // The shipped folder a start stood in with, when it could not make the user's own, is tried
  // again as the user's own.
  if (per_user && Is_Shipped_Folder(kind, f)) f.clear();
  if (f.empty() || !Is_Folder(f)) f = fallback();
  if (!Is_Folder(f)) {
    const std::string upper = Upper_Case(kind);
    const char* name = upper == "FILES"            ? "Data Files"
                       : upper == "INI"            ? "Initialization Files"
                       : upper == "PROPERTIES"     ? "Property Tables"
                       : upper == "SPECIFICATIONS" ? "Specification Files"
                                                   : nullptr;
    // The user's folders that could not be made were told once, at the seeding.
    if (per_user && !f.empty()) return With_Separator(f);
    if (name)
      Msg().Error_Warning(std::string("The Default Path For The ") + name + " (" + f +
                          ") Is Invalid - Use The Paths Routine To Set A New Value...");
    return per_user ? f : app;
  }
  // Paths are built by appending file names, so a folder setting always ends with "/".
  return With_Separator(f);
}

void Check_Prop_Table_Files() {
  const auto& names = Settings().Prop_Table_Names;
  for (size_t i = 0; i < 9; ++i) {
    std::string name = i < names.size() ? names[i] : "";
    std::string path = Folders().Properties_Dir + name + Table_Kinds[i].ext;
    if (Trim_Blanks(name).empty() || !Is_File(path))
      Msg().Error_Warning(std::string("The Currently Assigned ") + Table_Kinds[i].word +
                          " Properties Table Is Invalid...");
  }
}

Window_Placement Read_Ini_File(const Window_Placement& current) {
  Window_Placement placement;
  auto reader = Calc_Reader::Open(Ini_File_Path());
  if (!reader || !Is_File(Ini_File_Path())) {
    Apply_Missing_File_Defaults(placement, current);
  } else {
    Line_Cursor in(std::move(*reader));
    Read_Lines(in, placement);
  }
  auto& s = Settings();
  if (s.Regulatory_Code < 1) s.Regulatory_Code = 1;
  if (s.Printer_Name.empty()) s.Printer_Name = QPrinterInfo::defaultPrinterName().toStdString();
  Check_Prop_Table_Files();
  return placement;
}

std::string Ini_File_Bytes(const Window_Placement& window) {
  const auto& f = Folders();
  const auto& s = Settings();
  const auto& shell = Shell_State();
  const auto& pref = Pref_Options();
  Calc_Writer w;
  auto integer = [&w](double v) { w.Print_Number(v, Num_Kind::Integer); };
  integer(Pref_Option(2) != 0 ? 1 : 0);
  integer(Pref_Option(3) != 0 ? 1 : 0);
  w.Line(f.Files_Dir);
  w.Line(f.Ini_Dir);
  w.Line(f.Properties_Dir);
  w.Line(f.Specifications_Dir);
  w.Line(shell.Reserved_Dir);
  for (int i = 1; i <= App_List_Capacity; ++i) {
    w.Line(shell.App_List[static_cast<size_t>(i)].description);
    w.Line(shell.App_List[static_cast<size_t>(i)].path);
  }
  w.Print_Number(s.Normal_Velocity_Limit);
  w.Print_Text(s.Velocity_Limit_Units);
  w.Print_Number(s.Failed_Velocity_Limit);
  for (int i = 0; i < 6; ++i) w.Print_Number(s.Sizing_Limits[i / 2][i % 2]);
  integer(window.state);
  integer(static_cast<double>(window.left));
  integer(static_cast<double>(window.top));
  integer(static_cast<double>(window.width));
  integer(static_cast<double>(window.height));
  integer(s.Regulatory_Code);
  w.Line(s.Printer_Name);
  for (size_t i = 0; i < 9; ++i) w.Line(i < s.Prop_Table_Names.size() ? s.Prop_Table_Names[i] : "");
  for (int i = 0; i <= Decimals_Table_Max; ++i) integer(Decimals_Count(i));
  int count = std::clamp(shell.Reopen_Count, 0, static_cast<int>(shell.Reopen_List.size()) - 1);
  integer(count);
  for (int i = 1; i <= count; ++i) integer(shell.Reopen_List[static_cast<size_t>(i)]);
  int p = static_cast<int>(pref.size()) - 1;
  integer(p);
  for (int i = 0; i <= p; ++i) integer(pref[static_cast<size_t>(i)]);
  return w.Bytes();
}

// A file that cannot be written (an administrator's read-only settings, a full disk) is kept as
// it was, and the shut-down goes on without a word: a locked file would otherwise cost every
// user a box at every exit.
bool Write_Ini_File(const Window_Placement& window) {
  return static_cast<bool>(Write_File_Safely(Ini_File_Path(), Ini_File_Bytes(window)));
}

}  // namespace kx
