#include "tables/engine/prop_tables.h"

#include <filesystem>
#include <functional>
#include <type_traits>

#include "common/calc_file_io.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/text_codec.h"
#include "tables/engine/old_records.h"
#include "tables/engine/record_io.h"
#include "tables/engine/selection_lists.h"
#include "tables/engine/table_check.h"
#include "tables/engine/table_units.h"

namespace kx {

Prop_Table_State& Prop_Tables() {
  static Prop_Table_State state;
  return state;
}

namespace {
// The settings keep the names in the order of the table selection dialog's checks.
const int Settings_Index[Table_Kind_Count] = {2, 3, 0, 5, 6, 1, 4, 7, 8};
}  // namespace

const std::string& Prop_Table_Name(Table_Kind kind) {
  static const std::string defaults[Table_Kind_Count] = {
      "pipe", "regulator", "compressor", "valve", "well", "fitting", "relief", "meter", "efv"};
  int k = static_cast<int>(kind);
  const auto& names = Settings().Prop_Table_Names;
  size_t i = static_cast<size_t>(Settings_Index[k]);
  return i < names.size() ? names[i] : defaults[k];
}

void Set_Prop_Table_Name(Table_Kind kind, const std::string& name) {
  auto& names = Settings().Prop_Table_Names;
  size_t i = static_cast<size_t>(Settings_Index[static_cast<int>(kind)]);
  if (names.size() <= i) names.resize(Table_Kind_Count);
  names[i] = name;
}

std::string Prop_Table_Path(Table_Kind kind) {
  return Folders().Properties_Dir + Prop_Table_Name(kind) + Info(kind).extension;
}

namespace {

// Record k (1-based) of a file image; a record past the end is blank, one cut short has
// its missing bytes zero.
template <class Rec>
Rec Record_At(const std::string& bytes, int k, int length) {
  size_t offset = static_cast<size_t>(k - 1) * static_cast<size_t>(length);
  if (offset >= bytes.size()) return Rec{};
  return Decode_Record<Rec>(std::string_view(bytes).substr(offset, static_cast<size_t>(length)));
}

struct Image {
  std::string bytes;
  int records = 0;
  Table_Read_Result result;
};

Image Open_Image(const std::string& path, int length) {
  Image image;
  auto bytes = Read_File(path);
  if (!bytes) return image;
  image.bytes = std::move(*bytes);
  image.records = Record_Count(image.bytes.size(), length);
  image.result.left_out = Records_In_File(image.bytes.size(), length) - image.records;
  image.result.opened = true;
  image.result.damaged = image.bytes.size() % static_cast<size_t>(length) != 0;
  return image;
}

// Tables whose rows run 1..R-1 with one blank element past them (regulator, relief valve,
// valve): record k goes to element k-1, element R stays blank.
template <class Rec, class Old = Rec>
Table_Read_Result Read_Records_Minus_One(const std::string& path, int length,
                                          std::vector<Rec>& table,
                                          const std::type_identity_t<std::function<Rec(const Old&)>>& convert) {
  Image image = Open_Image(path, length);
  if (!image.result.opened) return image.result;
  int r = image.records;
  table.assign(static_cast<size_t>(r) + 1, Rec{});
  for (int k = 1; k <= r; ++k) table[static_cast<size_t>(k - 1)] = convert(Record_At<Old>(image.bytes, k, length));
  image.result.rows = r > 0 ? r - 1 : 0;
  return image.result;
}

// Tables with count = rows (pipe, fitting, meter, EFV): record 1 to element 0, record k+1 to
// element k; the meter and EFV tables also end with one blank element.
template <class Rec, class Old = Rec>
Table_Read_Result Read_Records_Rows(const std::string& path, int length, std::vector<Rec>& table,
                                    int& count, bool trailing_blank,
                                    const std::type_identity_t<std::function<Rec(const Old&)>>& convert,
                                    const std::type_identity_t<std::function<Rec(const Old&)>>& convert_header) {
  Image image = Open_Image(path, length);
  if (!image.result.opened) return image.result;
  int n = image.records > 0 ? image.records - 1 : 0;
  table.assign(static_cast<size_t>(n) + 1 + (trailing_blank ? 1 : 0), Rec{});
  if (image.records >= 1) table[0] = convert_header(Record_At<Old>(image.bytes, 1, length));
  for (int k = 1; k <= n; ++k) table[static_cast<size_t>(k)] = convert(Record_At<Old>(image.bytes, k + 1, length));
  count = n;
  image.result.rows = n;
  return image.result;
}

template <class Rec>
Rec Same(const Rec& r) { return r; }

void Fill_Pipe_Size_Index() {
  auto& t = Prop_Tables();
  t.pipe_size_index.assign(static_cast<size_t>(t.pipe_count) + 1, Pipe_Size_Entry{});
  for (int i = 1; i <= t.pipe_count; ++i) {
    const Pipe_Record& row = t.pipe[static_cast<size_t>(i)];
    Pipe_Size_Entry& e = t.pipe_size_index[static_cast<size_t>(i)];
    e.use_sizing = row.use_sizing;
    e.sizing_group = row.sizing_group;
    e.id_inches = row.id * row.dia_factor;
    e.roughness_inches = row.roughness * row.dia_factor;
    e.efficiency = row.efficiency * 0.01f;
    e.row = static_cast<std::int16_t>(i);
  }
}

}  // namespace

Table_Read_Result Read_Pipe_Table(const std::string& path) {
  auto& t = Prop_Tables();
  auto r = Read_Records_Rows<Pipe_Record>(path, 348, t.pipe, t.pipe_count, false, Same<Pipe_Record>,
                                          Same<Pipe_Record>);
  if (r.opened) Fill_Pipe_Size_Index();
  return r;
}

Table_Read_Result Read_Reg_Table(const std::string& path) {
  auto& t = Prop_Tables();
  auto r = Read_Records_Minus_One<Reg_Record>(path, 496, t.regulator, Same<Reg_Record>);
  if (!r.opened) return r;
  t.reg_count = static_cast<int>(t.regulator.size()) - 1;
  // A sizing-table equation with no factor marks the factor as to be taken from the table.
  for (auto& row : t.regulator) {
    if (row.control_eq == 9 && row.valve_factor == 0) row.valve_factor = -1;
    if (row.failed_eq == 9 && row.wide_open_factor == 0) row.wide_open_factor = -1;
  }
  return r;
}

Table_Read_Result Read_Relief_Table(const std::string& path) {
  auto& t = Prop_Tables();
  auto r = Read_Records_Minus_One<Relief_Record>(path, 436, t.relief, Same<Relief_Record>);
  if (r.opened) t.relief_count = static_cast<int>(t.relief.size()) - 1;
  return r;
}

Table_Read_Result Read_Fitting_Table(const std::string& path) {
  auto& t = Prop_Tables();
  return Read_Records_Rows<Fitting_Record>(path, 398, t.fitting, t.fitting_count, false,
                                           Same<Fitting_Record>, Same<Fitting_Record>);
}

Table_Read_Result Read_Valve_Table(const std::string& path) {
  return Read_Records_Minus_One<Valve_Record>(path, 295, Prop_Tables().valve, Same<Valve_Record>);
}

Table_Read_Result Read_Meter_Table(const std::string& path) {
  auto& t = Prop_Tables();
  return Read_Records_Rows<Meter_Record>(path, 508, t.meter, t.meter_count, true, Same<Meter_Record>,
                                         Same<Meter_Record>);
}

Table_Read_Result Read_EFV_Table(const std::string& path) {
  auto& t = Prop_Tables();
  return Read_Records_Rows<EFV_Record>(path, 634, t.efv, t.efv_count, true, Same<EFV_Record>,
                                       Same<EFV_Record>);
}

namespace {

template <class Old>
Table_Read_Result Convert_Reg(const std::string& path, int length) {
  auto& t = Prop_Tables();
  auto r = Read_Records_Minus_One<Reg_Record, Old>(
      path, length, t.regulator, [](const Old& o) { return Convert_Reg_Row(o); });
  if (r.opened) t.reg_count = static_cast<int>(t.regulator.size()) - 1;
  return r;
}

}  // namespace

Table_Read_Result Convert_Reg_KX50(const std::string& path) {
  return Convert_Reg<Reg_Record_KX50>(path, Reg_KX50_Length);
}
Table_Read_Result Convert_Reg_KX51(const std::string& path) {
  return Convert_Reg<Reg_Record_KX51>(path, Reg_KX51_Length);
}
Table_Read_Result Convert_Reg_KX52(const std::string& path) {
  return Convert_Reg<Reg_Record_KX52>(path, Reg_KX52_Length);
}
Table_Read_Result Convert_Reg_KX53(const std::string& path) {
  return Convert_Reg<Reg_Record_KX53>(path, Reg_KX53_Length);
}

Table_Read_Result Convert_Relief_KX52(const std::string& path) {
  auto& t = Prop_Tables();
  auto r = Read_Records_Minus_One<Relief_Record>(path, 436, t.relief, [](const Relief_Record& o) {
    Relief_Record row = o;
    row.equation = Renumber_Rlf_Eq(o.equation);
    return row;
  });
  if (r.opened) t.relief_count = static_cast<int>(t.relief.size()) - 1;
  return r;
}

Table_Read_Result Convert_Fitting_KX52(const std::string& path) {
  auto& t = Prop_Tables();
  return Read_Records_Rows<Fitting_Record, Fitting_Record_KX52>(
      path, Fitting_KX52_Length, t.fitting, t.fitting_count, false,
      [](const Fitting_Record_KX52& o) { return Convert_Fitting_Row(o); },
      [](const Fitting_Record_KX52& o) {
        Fitting_Record header;  // only the code field of the old header is kept
        header.code = Convert_Fitting_Row(o).code;
        return header;
      });
}

Table_Read_Result Convert_Meter_KX53(const std::string& path) {
  auto& t = Prop_Tables();
  // The old row is the first 490 bytes of the current one; the fields it lacks read as zero
  // (inside diameter, maximum velocity) and are given a blank unit.
  auto convert = [](const Meter_Record& o) {
    Meter_Record row = o;
    row.inside_dia = 0;
    row.max_velocity = 0;
    row.v_units.Set_Plain("");
    return row;
  };
  Image image = Open_Image(path, Meter_KX53_Length);
  if (!image.result.opened) return image.result;
  int n = image.records > 0 ? image.records - 1 : 0;
  t.meter.assign(static_cast<size_t>(n) + 2, Meter_Record{});
  for (int k = 1; k <= n; ++k) {
    size_t offset = static_cast<size_t>(k) * Meter_KX53_Length;
    Meter_Record row;
    if (offset < image.bytes.size()) {
      std::string old = image.bytes.substr(offset, Meter_KX53_Length);
      old.resize(Meter_KX53_Length, '\0');
      row = Decode_Record<Meter_Record>(old);
    }
    t.meter[static_cast<size_t>(k)] = convert(row);
  }
  t.meter_count = n;
  image.result.rows = n;
  return image.result;
}

// ---- loaders --------------------------------------------------------------------------

namespace {

using Reader_Fn = Table_Read_Result (*)(const std::string&);

struct Accepted_Version {
  const char* tag;
  Reader_Fn reader;
  int length;
};

struct Loader_Spec {
  Table_Kind kind;
  const char* t_word;
  const char* p_word;
  std::vector<Accepted_Version> versions;
  bool Prop_Table_State::*loaded;
  std::function<void()> build_lists;
};

// The loader's version tag: the text before the first comma or line end, at most 10
// characters, cut at a NUL or right-trimmed.
std::string Loader_Tag(const std::string& bytes) {
  // Only the first ten characters can hold the tag: look no further into a large file.
  const std::string_view head = std::string_view(bytes).substr(0, 10);
  return Trim_Null_Text(head.substr(0, std::min(head.find_first_of(",\r\n"), head.size())));
}

Notices Run_Loader(const Loader_Spec& spec) {
  Notices found;
  Install_Equip_Source();
  auto& state = Prop_Tables();
  state.*spec.loaded = false;
  const std::string t = spec.t_word, p = spec.p_word;
  const std::string tail = " Calculations Which Require " + p + " Properties Will Not Be Allowed...";
  std::string path = Prop_Table_Path(spec.kind);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    found.Error_Warning("The " + t + " Property Table Was Not Found In The Current Properties Path." + tail);
    return found;
  }
  auto size = std::filesystem::file_size(path, ec);
  if (!ec && size == 0) {
    found.Error_Warning("The " + t + " Property Table Is Empty." + tail);
    return found;
  }
  auto bytes = Read_File(path);
  std::string tag = bytes ? Loader_Tag(*bytes) : std::string();
  for (const auto& version : spec.versions) {
    if (tag != version.tag) continue;
    // The tag names only the version: a table of another kind with the same tag is refused.
    if (auto other = Other_Kind_Of(spec.kind, tag, bytes->size())) {
      found.Error_Warning("The " + t + " Property Table Holds " + Kind_Article_Name(*other) +
                          " Table, Not " + Kind_Article_Name(spec.kind) + " Table." + tail);
      return found;
    }
    state.*spec.loaded = true;
    Table_Read_Result result = version.reader(path);
    spec.build_lists();
    if (result.damaged)
      found.Error_Warning("The " + t + " Property Table Is Damaged (Its Length Is Not A Whole Number "
                          "Of Records) - The Rows That Could Be Read Were Loaded. Check The Table "
                          "In The Property Table Editor...");
    if (result.left_out > 0)
      found.Error_Warning("The " + t + " Property Table Holds More Rows Than A Table Can Hold - The First " +
                          std::to_string(Max_Table_Rows) + " Were Loaded And " + std::to_string(result.left_out) +
                          " Were Left Out...");
    return found;
  }
  found.Add({"The " + t + " Property Table Is An Invalid Version." + tail, Title_Message,
             Msg_Icon::Question, Msg_Buttons::Ok, 0});
  return found;
}

}  // namespace

Notices Load_Pipe_Table() {
  return Run_Loader({Table_Kind::Pipe, "Pipe", "Pipe", {{"KX.5.2", Read_Pipe_Table, 348}},
              &Prop_Table_State::pipe_loaded, Build_Pipe_Lists});
}
Notices Load_Reg_Table() {
  return Run_Loader({Table_Kind::Regulator, "Regulator", "Regulator",
              {{"KX.5.4", Read_Reg_Table, 496},
               {"KX.5.3", Convert_Reg_KX53, Reg_KX53_Length},
               {"KX.5.2", Convert_Reg_KX52, Reg_KX52_Length},
               {"KX.5.1", Convert_Reg_KX51, Reg_KX51_Length},
               {"KX.5.0", Convert_Reg_KX50, Reg_KX50_Length}},
              &Prop_Table_State::reg_loaded, [] { Build_Device_Lists(0); }});
}
Notices Load_Relief_Table() {
  return Run_Loader({Table_Kind::Relief, "Relief Valve", "Relief Valve",
              {{"KX.5.3", Read_Relief_Table, 436}, {"KX.5.2", Convert_Relief_KX52, 436}},
              &Prop_Table_State::relief_loaded, [] { Build_Device_Lists(1); }});
}
Notices Load_Fitting_Table() {
  return Run_Loader({Table_Kind::Fitting, "Fittings", "Fitting",
              {{"KX.5.3", Read_Fitting_Table, 398}, {"KX.5.2", Convert_Fitting_KX52, Fitting_KX52_Length}},
              &Prop_Table_State::fitting_loaded, Build_Fitting_Lists});
}
Notices Load_Valve_Table() {
  return Run_Loader({Table_Kind::Valve, "Valve", "Valve", {{"KX.5.3", Read_Valve_Table, 295}},
              &Prop_Table_State::valve_loaded, [] {}});
}
Notices Load_Meter_Table() {
  return Run_Loader({Table_Kind::Meter, "Meter", "Meter",
              {{"KX.5.4", Read_Meter_Table, 508}, {"KX.5.3", Convert_Meter_KX53, Meter_KX53_Length}},
              &Prop_Table_State::meter_loaded, Build_Meter_Lists});
}
Notices Load_EFV_Table() {
  return Run_Loader({Table_Kind::EFV, "EFV", "EFV", {{"KX.5.1", Read_EFV_Table, 634}},
              &Prop_Table_State::efv_loaded, Build_EFV_Lists});
}

Notices Load_Prop_Tables() {
  Notices found;
  for (Notices (*load)() : {Load_Pipe_Table, Load_Reg_Table, Load_Relief_Table, Load_Fitting_Table, Load_Valve_Table,
                            Load_Meter_Table, Load_EFV_Table})
    for (Msg_Request& m : load().list) found.Add(std::move(m));
  return found;
}

// ---- lookups ---------------------------------------------------------------------------

namespace {

// Codes are compared as they lie on disk, so the walk converts nothing but the key.
template <class Rec>
int Find_Row(const std::vector<Rec>& table, int last, const std::string& code) {
  std::string key = Utf8_To_Cp1252(Trim_Null_Text(code));
  int end = std::min<int>(last, static_cast<int>(table.size()) - 1);
  for (int i = 1; i <= end; ++i) {
    const auto& field = table[static_cast<size_t>(i)].code.bytes;
    if (Trim_Null_Text(std::string_view(field.data(), field.size())) == key) return i;
  }
  return -1;
}

}  // namespace

int Find_Pipe_Index(const std::string& code) {
  if (!Pipe_Loaded()) return 0;
  return Find_Row(Pipe_Table(), Pipe_Count(), code);
}

bool Get_Pipe_Data(const std::string& code, float& od, float& wall, float& id, float& roughness,
                   float& efficiency, float& smys) {
  if (!Pipe_Loaded()) return false;
  int i = Find_Row(Pipe_Table(), Pipe_Count(), code);
  if (i < 0) return false;
  const Pipe_Record& row = Pipe_Table()[static_cast<size_t>(i)];
  float f = Table_Unit_Factor("DUS", row.drt_units.Value());
  od = row.od * f;
  wall = row.wall * f;
  id = row.id * f;
  roughness = row.roughness * f;
  efficiency = row.efficiency;
  smys = row.smys * Table_Unit_Factor("PUS", row.s_units.Value());
  return true;
}

bool Get_Pipe_ID_Roughness(const std::string& code, float& id, float& roughness, std::string& unit) {
  if (!Pipe_Loaded()) return false;
  int i = Find_Row(Pipe_Table(), Pipe_Count(), code);
  if (i < 0) return false;
  const Pipe_Record& row = Pipe_Table()[static_cast<size_t>(i)];
  if (Trim_Null_Text(unit).empty()) {
    id = row.id;
    roughness = row.roughness;
    unit = Cp1252_To_Utf8(row.drt_units.Raw());
    return true;
  }
  float f = Table_Unit_Factor("DUS", row.drt_units.Value()) / Table_Unit_Factor("DUS", unit);
  id = row.id * f;
  roughness = row.roughness * f;
  return true;
}

std::string Get_Pipe_Material(const std::string& code) {
  if (!Pipe_Loaded()) return {};
  int i = Find_Row(Pipe_Table(), Pipe_Count(), code);
  return i < 0 ? std::string() : Pipe_Table()[static_cast<size_t>(i)].material.Value();
}

bool Get_Fitting_Data(const std::string& code, float& equiv_dia, float& equiv_length,
                      float& roughness, float& efficiency) {
  if (!Fitting_Loaded()) return false;
  int i = Find_Row(Fitting_Table(), Fitting_Count(), code);
  if (i < 0) return false;
  const Fitting_Record& row = Fitting_Table()[static_cast<size_t>(i)];
  float d = Table_Unit_Factor("DUS", row.drs_units.Value());
  equiv_dia = row.equiv_dia * d;
  equiv_length = row.equiv_length * Table_Unit_Factor("LUS", row.l_units.Value());
  roughness = row.roughness * d;
  efficiency = row.efficiency / 100.0f;
  return true;
}

bool Get_EFV_Data(const std::string& code, float& equiv_dia, float& equiv_length, float& roughness,
                  float& efficiency, std::string& data_table) {
  if (!EFV_Loaded()) return false;
  int i = Find_Row(EFV_Table(), EFV_Count(), code);
  if (i < 0) return false;
  const EFV_Record& row = EFV_Table()[static_cast<size_t>(i)];
  equiv_dia = row.equiv_dia * Table_Unit_Factor("DUS", row.d_units.Value());
  equiv_length = row.equiv_length * Table_Unit_Factor("LUS", row.l_units.Value());
  roughness = 0.0006f;
  efficiency = 1.0f;
  data_table = row.data_table.Value();
  return true;
}

int Find_Device_Index(Table_Kind kind, const std::string& code) {
  if (Trim_Null_Text(code).empty()) return 0;
  int i = -1;
  if (kind == Table_Kind::Regulator)
    i = Find_Row(Regulator_Table(), static_cast<int>(Regulator_Table().size()) - 1, code);
  else if (kind == Table_Kind::Relief)
    i = Find_Row(Relief_Table(), static_cast<int>(Relief_Table().size()) - 1, code);
  return i < 0 ? 0 : i;
}

}  // namespace kx
