#include "tables/engine/table_files.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "tables/engine/code_maps.h"
#include "tables/engine/old_records.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/record_io.h"
#include "tables/engine/selection_lists.h"
#include "tables/engine/table_check.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_import.h"
#include "tables/engine/table_units.h"

namespace kx {

namespace {

std::map<std::pair<int, std::string>, Table_Importer>& Importers() {
  static std::map<std::pair<int, std::string>, Table_Importer> importers;
  return importers;
}

Table_File_Chooser& Chooser() {
  static Table_File_Chooser chooser;
  return chooser;
}

std::string Upper_Ext(const std::string& path) { return Upper_Case(File_Ext_Of(File_Name_Of(path))); }

// Places the records (already in the kind's current layout) into the grid by the editor's
// reading pattern. Returns the rows placed.
// `beyond`: the file's records past the 16-bit record numbers, which never reach `rows`.
int Place_Rows(Table_Kind kind, Table_Tab& tab, int start_row, const std::vector<std::string>& rows,
               bool any_record, const std::string& path, long long beyond) {
  Row_Placer place(kind, tab.grid, start_row, any_record);
  if (any_record)
    for (const auto& rec : rows)
      if (const int row = place.Next(); row >= 0) Record_Bytes_To_Row(kind, rec, tab.grid, row);
  place.Finish();
  Note_Rows_Left_Out(tab, path, place, beyond);
  return place.Placed();
}

// Rows of a file in the given layout, converted to the current record bytes.
template <class Old, class Convert>
std::vector<std::string> Rows_Of(const std::string& bytes, int length, Convert convert, int& records) {
  records = Record_Count(bytes.size(), length);
  std::vector<std::string> rows;
  for (int k = 2; k <= records; ++k) {
    size_t offset = static_cast<size_t>(k - 1) * static_cast<size_t>(length);
    std::string_view image = offset < bytes.size() ? std::string_view(bytes).substr(offset, static_cast<size_t>(length)) : std::string_view();
    rows.push_back(convert(Decode_Record<Old>(image)));
  }
  return rows;
}

template <class Rec>
std::string Same_Bytes(const Rec& r) { return Encode_Record(r); }

// Older versions that the loaders convert, read into the grid the same way.
std::optional<std::vector<std::string>> Converted_Rows(Table_Kind kind, const std::string& tag,
                                                       const std::string& bytes, int& records,
                                                       int& length) {
  auto reg = [](const auto& o) { return Encode_Record(Convert_Reg_Row(o)); };
  if (kind == Table_Kind::Regulator) {
    if (tag == "KX.5.3") return Rows_Of<Reg_Record_KX53>(bytes, length = Reg_KX53_Length, reg, records);
    if (tag == "KX.5.2") return Rows_Of<Reg_Record_KX52>(bytes, length = Reg_KX52_Length, reg, records);
    if (tag == "KX.5.1") return Rows_Of<Reg_Record_KX51>(bytes, length = Reg_KX51_Length, reg, records);
    if (tag == "KX.5.0") return Rows_Of<Reg_Record_KX50>(bytes, length = Reg_KX50_Length, reg, records);
  }
  if (kind == Table_Kind::Relief && tag == "KX.5.2")
    return Rows_Of<Relief_Record>(bytes, length = 436, [](Relief_Record r) {
      r.equation = Renumber_Rlf_Eq(r.equation);
      return Encode_Record(r);
    }, records);
  if (kind == Table_Kind::Fitting && tag == "KX.5.2")
    return Rows_Of<Fitting_Record_KX52>(bytes, length = Fitting_KX52_Length, [](const Fitting_Record_KX52& o) {
      return Encode_Record(Convert_Fitting_Row(o));
    }, records);
  if (kind == Table_Kind::Meter && tag == "KX.5.3")
    return Rows_Of<Meter_Record>(bytes, length = Meter_KX53_Length, [](Meter_Record r) {
      r.inside_dia = 0;
      r.max_velocity = 0;
      r.v_units.Set_Plain("");
      return Encode_Record(r);
    }, records);
  return std::nullopt;
}

}  // namespace

void Set_Table_Importer(Table_Kind kind, const std::string& tag, Table_Importer importer) {
  Importers()[{static_cast<int>(kind), tag}] = std::move(importer);
}

int Read_Table_File(Table_Kind kind, Table_Tab& tab, int start_row, const std::string& path) {
  tab.overflow = {};
  const Kind_Info& info = Info(kind);
  Damaged_Number_Cells() = 0;
  auto bytes = Read_File(path);
  bool list = info.accepts_lists && Upper_Ext(path) == "LST";
  // A folder, a FIFO, a device or a file that cannot be opened is no table of any format:
  // the read error the screens give. (An older list that cannot be read counts as empty,
  // as the importers of those lists skip what fails.)
  if (!bytes && !list) {
    tab.notices.Error("Error Reading " + path + " - Check For Valid Path And Filename...");
    return 0;
  }
  // Too short to hold a tag: refused like any file of an unknown format, never silently.
  if (kind == Table_Kind::EFV && bytes->size() < 10) {
    tab.notices.Error(Unsupported_Format_Message(kind));
    return 0;
  }

  std::string tag;
  int lock = 0;
  if (list) {
    if (kind == Table_Kind::Regulator || kind == Table_Kind::Relief) {
      if (bytes) tag = Item_Of(bytes->substr(0, bytes->find_first_of("\r\n"))).substr(0, 4);
    } else {
      tag = "KX40";
    }
  } else if (bytes) {
    Header_Info h = Read_Header_Info(*bytes);
    tag = h.tag;
    lock = h.locked;
  }

  int placed = 0;
  auto importer = Importers().find({static_cast<int>(kind), tag});
  bool binary_exchange_tag = !list && (tag == "KX54" || tag == "DZ54");
  if (!list && tag == info.tag) {
    if (auto other = Other_Kind_Of(kind, tag, bytes->size())) {
      tab.notices.Error("The File " + path + " Holds " + Kind_Article_Name(*other) +
                        " Properties Table, Not " + Kind_Article_Name(kind) +
                        " Properties Table - It Was Not Opened...");
      tab.locked = lock;
      return 0;
    }
    int length = info.record_length;
    int records = Record_Count(bytes->size(), length);
    std::vector<std::string> rows;
    for (int k = 2; k <= records; ++k) {
      size_t offset = static_cast<size_t>(k - 1) * static_cast<size_t>(length);
      std::string rec = offset < bytes->size() ? bytes->substr(offset, static_cast<size_t>(length)) : std::string();
      rec.resize(static_cast<size_t>(length), '\0');
      rows.push_back(rec);
    }
    placed = Place_Rows(kind, tab, start_row, rows, records >= 1, path, Records_In_File(bytes->size(), length) - records);
    if (bytes->size() % static_cast<size_t>(length) != 0) Report_Damaged_Table(tab, path);
  } else if (importer != Importers().end() && !binary_exchange_tag) {
    placed = importer->second(kind, tab, start_row, path);
  } else {
    int records = 0, length = 0;
    auto rows = list ? std::nullopt : Converted_Rows(kind, tag, *bytes, records, length);
    if (rows && !Other_Kind_Of(kind, tag, bytes->size())) {
      placed = Place_Rows(kind, tab, start_row, *rows, records >= 1, path,
                          Records_In_File(bytes->size(), length) - records);
      if (bytes->size() % static_cast<size_t>(length) != 0) Report_Damaged_Table(tab, path);
    } else {
      tab.notices.Error(Unsupported_Format_Message(kind));
    }
  }
  tab.locked = list ? 0 : lock;
  if (Damaged_Number_Cells() > 0) Report_Damaged_Numbers(tab, path);
  return placed;
}

std::string Table_File_Bytes(Table_Kind kind, const Table_Tab& tab, int first, int last,
                             bool whole_for_other_kinds) {
  const Kind_Info& info = Info(kind);
  // The header: the tag, the lock character and blanks across the first text field.
  std::string header(static_cast<size_t>(info.record_length), '\0');
  std::string text = std::string(info.tag);
  text.resize(10, ' ');
  text += std::to_string(tab.locked).substr(0, 1);
  text.resize(static_cast<size_t>(info.header_width), ' ');
  header.replace(0, text.size(), text);
  std::string bytes = header;
  bool ranged = kind == Table_Kind::Pipe || kind == Table_Kind::Regulator || !whole_for_other_kinds;
  if (!ranged) {
    first = 1;
    last = tab.grid.Rows() - 1;
  }
  if (first > last) std::swap(first, last);
  first = std::max(first, 1);
  last = std::min(last, tab.grid.Rows() - 1);
  for (int r = first; r <= last; ++r) bytes += Row_To_Record_Bytes(kind, tab.grid, r);
  return bytes;
}

Keep_Old& Backup_Recycler() {
  static Keep_Old recycler;
  return recycler;
}

void Set_Backup_Recycler(Keep_Old recycler) {
  Backup_Recycler() = std::move(recycler);
}

namespace {

// What stopped the backup of a table, as the user can mend it.
std::string Backup_Problem(const std::string& backup, bool table_read, Save_Problem problem) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!table_read) return "The Table Could Not Be Read";
  if (fs::is_symlink(fs::symlink_status(backup, ec))) {
    std::error_code loop_ec;
    const fs::file_status target_status = fs::status(backup, loop_ec);
    if (!fs::exists(target_status) && loop_ec == std::errc::too_many_symbolic_link_levels) return "Its Backup " + backup + " Is A Loop Of Links";
  }
  if (fs::is_directory(fs::status(backup, ec))) return "Its Backup " + backup + " Is A Folder";
  switch (problem) {
    case Save_Problem::Read_Only: return "Its Backup " + backup + " Is Read-Only Or Belongs To Another User";
    case Save_Problem::Folder_Not_Writable: return "Its Folder Cannot Be Written";
    case Save_Problem::Disk_Full: return "The Disk Is Full";
    case Save_Problem::Old_Not_Kept: return "The Earlier Backup " + backup + " Could Not Be Kept In The Trash";
    default: return "Check For Valid Path And Filename";
  }
}

}  // namespace

bool Save_Table_File(const std::string& path, const std::string& bytes, Notices& found) {
  std::error_code ec;
  std::string backup_problem;
  if (std::filesystem::exists(path, ec)) {
    // The new backup is written beside the earlier one and takes its name only when whole:
    // a copy that fails leaves the earlier backup as it was. What stands in the way of the
    // backup is said, and the table is saved all the same, its earlier version then kept
    // in the trash where the trash takes it.
    const std::optional<std::string> old = Read_File(path);
    const Save_Result backed_up = old ? Write_File_Safely(path + ".bak", *old, Backup_Recycler()) : Save_Result{};
    if (!old || !backed_up) backup_problem = Backup_Problem(path + ".bak", old.has_value(), backed_up.problem);
  }
  const Save_Result saved = Write_File_Safely(path, bytes, backup_problem.empty() ? Keep_Old() : Backup_Recycler());
  if (!backup_problem.empty())
    found.Error("Error Copying " + path + " - " + backup_problem +
                (saved ? " - The Table Was Saved Without A New Backup..." : "..."));
  if (!saved) {
    found.Error("Error Saving " + path + " - The Table Was Not Saved And The Earlier File Is Unchanged...");
    return false;
  }
  return true;
}

void Set_Table_File_Chooser(Table_File_Chooser chooser) { Chooser() = std::move(chooser); }

namespace {

void Rebuild_Lists_After_Save(Table_Kind kind) {
  switch (kind) {
    case Table_Kind::Pipe: Build_Pipe_Lists(); break;
    case Table_Kind::Regulator: Build_Device_Lists(0); break;
    case Table_Kind::Relief: Build_Device_Lists(1); break;
    case Table_Kind::Fitting: Build_Fitting_Lists(); break;
    case Table_Kind::Meter: Build_Meter_Lists(); break;
    case Table_Kind::EFV: Build_EFV_Lists(); break;
    default: break;
  }
}

}  // namespace

void Lookup_IO(int action, Table_Kind kind, Table_Tab& tab, int start_row, int end_row,
               const std::string& file_name) {
  if (action < 0 || action > 3) return;
  const Kind_Info& info = Info(kind);
  std::string name = file_name;
  bool from_dialog = false;
  // A list file is read as a list but never written over in table form.
  if (action == 0 && !name.empty() && Upper_Ext(name) == "LST") {
    action = 2;
    name = Strip_Ext(name) + info.extension;
  }
  if (name.empty() || action == 2) {
    std::string start = !name.empty() ? name : !tab.file_name.empty() ? tab.file_name
                                             : Folders().Properties_Dir + "*" + info.extension;
    if (!Chooser()) return;
    auto chosen = Chooser()(action, kind, start, std::string(info.kind_word) + "Properties Table");
    if (!chosen) return;
    name = *chosen;
    from_dialog = true;
    std::string ext = Upper_Ext(name);
    std::string own = Upper_Case(std::string(info.extension).substr(1));
    if (ext.empty()) name += info.extension;
    else if (ext != own && !(info.accepts_lists && ext == "LST")) return;
  }
  int rows_before = tab.grid.Rows();
  if (from_dialog && action != 3) tab.file_name = name;

  if (action == 1 || action == 3) {
    tab.read_only = File_Read_Only(name) != 0 ? 1 : 0;
    Read_Table_File(kind, tab, action == 1 ? 0 : start_row, name);
    if (action == 3)
      tab.notices.Message(std::to_string(tab.grid.Rows() - rows_before) + " Records Added...");
    return;
  }
  // Save.
  std::string target = name;
  if (from_dialog && Upper_Case(target.size() >= 4 ? target.substr(target.size() - 4) : target) !=
                         Upper_Case(info.extension))
    target += info.extension;
  if (from_dialog) tab.file_name = target;
  if (File_Read_Only(target) == 1) {
    tab.notices.Error("The File Named " + target + " Is Read-Only And Cannot Be Saved...");
    return;
  }
  if (!Save_Table_File(target, Table_File_Bytes(kind, tab, start_row, end_row), tab.notices)) return;
  Rebuild_Lists_After_Save(kind);
}

std::string Extract_Path(Table_Kind kind) {
  return Folders().Properties_Dir + "NEW_ONE" + Info(kind).extension;
}

std::string Extract_Question(int first, int last) {
  if (first > last) std::swap(first, last);
  auto number = [](int n) { return (n < 0 ? "" : " ") + std::to_string(n); };
  return "Save Records " + number(first) + " To " + number(last) + " To A New Table...";
}

void Extract_Rows(Table_Kind kind, Table_Tab& tab, int first, int last) {
  if (first > last) std::swap(first, last);
  std::string path = Extract_Path(kind);
  if (File_Read_Only(path) == 1) {
    tab.notices.Error("The File Named " + path + " Is Read-Only And Cannot Be Saved...");
    return;
  }
  Save_Table_File(path, Table_File_Bytes(kind, tab, first, last, false), tab.notices);
}

namespace {

struct List_Writer {
  std::string& out;
  void Text(const std::string& cell, size_t width) {
    std::string t = Utf8_Cut(cell);
    t.resize(width, ' ');
    out += t;
  }
  static std::string Utf8_Cut(const std::string& cell);
  void Real(const std::string& cell) { Real_Value(To_Single(Table_Text_To_Value(cell)).value_or(0.0f)); }
  void Real_Value(float v) { out += Encode_Record_Value(v); }
  void Int(std::int16_t v) {
    out.push_back(static_cast<char>(static_cast<std::uint16_t>(v) & 0xFF));
    out.push_back(static_cast<char>(static_cast<std::uint16_t>(v) >> 8));
  }
  static std::string Encode_Record_Value(float v) {
    std::string s;
    record_detail::Encoder{s}(v);
    return s;
  }
};

}  // namespace
}  // namespace kx

#include "common/text_codec.h"

namespace kx {

std::string List_Writer::Utf8_Cut(const std::string& cell) { return Utf8_To_Cp1252(Trim_Null_Text(cell)); }

int Exchange_List_Bytes(Table_Kind kind, const Table_Grid& g, std::string& bytes) {
  bytes.clear();
  List_Writer w{bytes};
  auto c = [&](int r, int col) -> const std::string& { return g.Cell(r, col); };
  auto flag = [&](int r) {
    return static_cast<std::int16_t>(Trim_Null_Text(c(r, table_col::Display)) == "Yes" ? 1 : 0);
  };
  int count = 0;
  switch (kind) {
    case Table_Kind::Pipe: {
      using namespace pipe_col;
      bytes = "KX54";
      for (int r = 1; r < g.Rows(); ++r, ++count) {
        w.Text(c(r, Code), 20), w.Real(c(r, Wall)), w.Real(c(r, Outside_Dia)), w.Real(c(r, Inside_Dia));
        w.Real(c(r, Roughness)), w.Text(c(r, DRT_Units), 10), w.Int(flag(r));
        w.Text(c(r, Description), 40), w.Text(c(r, Reference), 80);
      }
      return count;
    }
    case Table_Kind::Fitting: {
      using namespace fitting_col;
      bytes = "KX54";
      for (int r = 1; r < g.Rows(); ++r, ++count) {
        w.Text(c(r, Code), 20), w.Real(c(r, Equiv_Dia)), w.Real(c(r, Roughness)), w.Text(c(r, DRS_Units), 10);
        w.Real(c(r, Equiv_Length)), w.Text(c(r, L_Units), 10), w.Int(flag(r));
        w.Text(c(r, Description), 40), w.Text(c(r, Reference), 80);
      }
      return count;
    }
    case Table_Kind::Regulator: {
      using namespace reg_col;
      bytes = "DZ54";
      for (int r = 1; r < g.Rows(); ++r) {
        int control = Get_Reg_Eq_Code(c(r, Control_Eq)), failed = Get_Reg_Eq_Code(c(r, Failed_Eq));
        auto table_sized = [](int code) { return code == 9 || code == 10 || code == 11; };
        if (table_sized(control) || table_sized(failed)) continue;
        w.Text(c(r, Code), 20), w.Text(c(r, Manufacturer), 20), w.Text(c(r, Model), 20);
        w.Text(c(r, Body_Size), 10), w.Text(c(r, Orifice_Size), 10), w.Text(c(r, DS_Units), 10);
        w.Int(static_cast<std::int16_t>(control == 2 ? 1 : control));
        w.Real(c(r, Wide_Open_Factor)), w.Real(c(r, Valve_Factor)), w.Real(c(r, Control_P1));
        w.Real(c(r, Control_P2)), w.Real_Value(0), w.Real_Value(0);
        w.Real(c(r, Min_Differential)), w.Real(c(r, Max_Inlet)), w.Real(c(r, Max_Control));
        w.Real(c(r, Min_Control)), w.Text(c(r, P_Units), 10);
        w.Int(flag(r)), w.Text(c(r, Description), 40), w.Text(c(r, Reference), 80);
        ++count;
      }
      return count;
    }
    case Table_Kind::Relief: {
      using namespace relief_col;
      bytes = "DZ54";
      for (int r = 1; r < g.Rows(); ++r, ++count) {
        w.Text(c(r, Code), 20), w.Text(c(r, Manufacturer), 20), w.Text(c(r, Model), 20);
        w.Text(c(r, Body_Size), 10), w.Text(c(r, Orifice_Size), 10), w.Real(c(r, Orifice_Area));
        w.Text(c(r, ADS_Units), 10), w.Int(static_cast<std::int16_t>(Get_Rlf_Eq_Code(c(r, Equation))));
        w.Real(c(r, Valve_Factor)), w.Real(c(r, P1)), w.Real(c(r, P2)), w.Real_Value(0), w.Real_Value(0);
        // The pressures in the order the exchange layout holds them, as its reader takes them
        // back: written from the reset differential on, one place early, a list exported and
        // imported again moved five values into their neighbours' columns. The layout has no
        // place for parameter 3.
        w.Real(c(r, Max_Inlet)), w.Real(c(r, Max_Set)), w.Real(c(r, Min_Set)), w.Real(c(r, Min_Differential));
        w.Real(c(r, Reset_Differential)), w.Text(c(r, P_Units), 10), w.Int(flag(r));
        w.Text(c(r, Description), 40), w.Text(c(r, Reference), 80);
      }
      return count;
    }
    default:
      return -1;
  }
}

int Export_Exchange_List(Table_Kind kind, const Table_Grid& grid, const std::string& path, Notices& found) {
  std::string bytes;
  int count = Exchange_List_Bytes(kind, grid, bytes);
  if (count < 0) return -1;
  if (!Write_File_Safely(path, bytes)) {
    found.Error("Error Saving " + path + " - Check For Valid Path And Filename...");
    return -1;
  }
  found.Message(std::to_string(count) + " Records Saved...");
  return count;
}

}  // namespace kx
