#include "devices/engine/device_rows.h"

#include <charconv>
#include <functional>

#include "common/number_entry.h"
#include "common/text_codec.h"
#include "tables/engine/code_maps.h"
#include "tables/engine/prop_tables.h"

namespace kx {

namespace {

// What an item's value is made from: the record and the caller's capacity text.
// A value without a pattern: the Single's shortest text that reads back the same.
std::string General(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  std::string text(buf, ec == std::errc() ? end : buf);
  if (auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, Decimal_Symbol());
  return text;
}

template <class Rec>
using Value_Fn = std::function<std::string(const Rec&, const std::string& capacity)>;

// One item of a kind's list. An item with a condition is left out when it fails.
template <class Rec>
struct Row_Def {
  const char* label;
  Value_Fn<Rec> value;
  std::function<bool(const Rec&, const std::string& capacity)> when;
};

// How a unit text follows its number: cut and right-trimmed, or at the field's full stored
// width with its trailing blanks (as far as its first NUL, where a shown text ends).
enum class Unit_Text { Trimmed, Full };

template <int W>
std::string Unit_Of(const Fixed_Text<W>& unit, Unit_Text style) {
  if (style == Unit_Text::Trimmed) return unit.Value();
  std::string raw = unit.Raw();
  raw = raw.substr(0, raw.find('\0'));
  return Cp1252_To_Utf8(raw);
}

template <class Rec, int W>
Value_Fn<Rec> Text(Fixed_Text<W> Rec::*field) {
  return [field](const Rec& r, const std::string&) { return (r.*field).Value(); };
}

template <class Rec, int W>
Value_Fn<Rec> Text(Fixed_Text<W> Rec::*field, Fixed_Text<W> Rec::*unit) {
  return [field, unit](const Rec& r, const std::string&) {
    return (r.*field).Value() + " " + Unit_Of(r.*unit, Unit_Text::Trimmed);
  };
}

template <class Rec>
Value_Fn<Rec> Fixed(float Rec::*field, int decimals) {
  return [field, decimals](const Rec& r, const std::string&) { return Format_Value(r.*field, decimals); };
}

template <class Rec, int W>
Value_Fn<Rec> Fixed(float Rec::*field, int decimals, Fixed_Text<W> Rec::*unit, Unit_Text style) {
  return [field, decimals, unit, style](const Rec& r, const std::string&) {
    return Format_Value(r.*field, decimals) + " " + Unit_Of(r.*unit, style);
  };
}

// "N/A" for a negative factor (the device has none).
template <class Rec>
Value_Fn<Rec> Factor(float Rec::*field) {
  return [field](const Rec& r, const std::string&) { return r.*field < 0 ? std::string("N/A") : Format_Value(r.*field, 3); };
}

template <class Rec>
Row_Def<Rec> Capacity_Row(const char* label) {
  return {label, [](const Rec&, const std::string& capacity) { return capacity; },
          [](const Rec&, const std::string& capacity) { return !capacity.empty(); }};
}

// Every list ends with the record's description, reference and data-sheet document.
template <class Rec>
std::vector<Row_Def<Rec>> Described(std::vector<Row_Def<Rec>> rows) {
  rows.push_back({"Description", Text(&Rec::description)});
  rows.push_back({"Reference", Text(&Rec::reference)});
  rows.push_back({"Specification", Text(&Rec::specification)});
  return rows;
}

template <class Rec>
bool Meter_Type_In(const Rec& r, std::initializer_list<int> types) {
  for (int t : types)
    if (r.type == t) return true;
  return false;
}

const std::vector<Row_Def<Reg_Record>>& Reg_Rows() {
  using R = Reg_Record;
  constexpr auto trim = Unit_Text::Trimmed;
  static const std::vector<Row_Def<R>> rows = Described<R>({
      {"Size/Type", Text(&R::code)},
      {"Manufacturer", Text(&R::manufacturer)},
      {"Model", Text(&R::model)},
      {"Body Size", Text(&R::body_size)},
      {"Orifice Size", Text(&R::orifice_size, &R::ds_units)},
      {"Outlet Diameter", Fixed(&R::outlet_dia, 3, &R::ds_units, trim)},
      Capacity_Row<R>("Maximum Normal Capacity"),
      {"Equation (Control)", [](const R& r, const std::string&) { return Get_Reg_Eq_Name(r.control_eq); }},
      {"Sizing Table (Control)", Text(&R::control_table)},
      {"Valve Factor (Control)", Factor(&R::valve_factor)},
      {"Parameter 1 (Control)", Fixed(&R::control_p1, 3)},
      {"Parameter 2 (Control)", Fixed(&R::control_p2, 3)},
      {"Equation (Failed)", [](const R& r, const std::string&) { return Get_Reg_Eq_Name(r.failed_eq); }},
      {"Sizing Table (Failed)", Text(&R::failed_table)},
      {"Wide-Open Factor (Failed)", Factor(&R::wide_open_factor)},
      {"Parameter 1 (Failed)", Fixed(&R::failed_p1, 3)},
      {"Parameter 2 (Failed)", Fixed(&R::failed_p2, 3)},
      {"Min Differential", Fixed(&R::min_differential, 3, &R::p_units, trim)},
      {"Max Inlet Pressure", Fixed(&R::max_inlet, 3, &R::p_units, trim)},
      {"Max Outlet Pressure", Fixed(&R::max_control, 3, &R::p_units, trim)},
      {"Min Outlet Pressure", Fixed(&R::min_control, 3, &R::p_units, trim)},
  });
  return rows;
}

const std::vector<Row_Def<Relief_Record>>& Relief_Rows() {
  using R = Relief_Record;
  constexpr auto trim = Unit_Text::Trimmed;
  static const std::vector<Row_Def<R>> rows = Described<R>({
      {"Size/Type", Text(&R::code)},
      {"Manufacturer", Text(&R::manufacturer)},
      {"Model", Text(&R::model)},
      {"Body Size", Text(&R::body_size)},
      {"Diameter, Inlet", Fixed(&R::inlet_dia, 3)},
      {"Diameter, Outlet", Fixed(&R::outlet_dia, 3)},
      {"Orifice Size", Text(&R::orifice_size)},
      {"Orifice Area", Fixed(&R::orifice_area, 3, &R::ads_units, trim)},
      Capacity_Row<R>("Maximum Capacity"),
      {"Equation", [](const R& r, const std::string&) { return Get_Rlf_Eq_Name(r.equation, "KX.5.3"); }},
      {"Valve Factor", Fixed(&R::valve_factor, 3)},
      {"Parameter 1", Fixed(&R::p1, 3)},
      {"Parameter 2", Fixed(&R::p2, 3)},
      {"Min Differential", Fixed(&R::min_differential, 3, &R::p_units, trim)},
      {"Reset Differential", Fixed(&R::reset_differential, 3, &R::p_units, trim)},
      {"Max Inlet Pressure", Fixed(&R::max_inlet, 3, &R::p_units, trim)},
      {"Max Set Pressure", Fixed(&R::max_set, 3, &R::p_units, trim)},
      {"Min Set Pressure", Fixed(&R::min_set, 3, &R::p_units, trim)},
  });
  return rows;
}

const std::vector<Row_Def<Pipe_Record>>& Pipe_Rows() {
  using R = Pipe_Record;
  constexpr auto trim = Unit_Text::Trimmed;
  static const std::vector<Row_Def<R>> rows = Described<R>({
      {"Size/Type", Text(&R::code)},
      {"Material", Text(&R::material)},
      {"Size", Text(&R::nominal_size)},
      {"Use When Sizing", [](const R& r, const std::string&) { return std::string(r.use_sizing != 0 ? "Yes" : "No"); }},
      // The table keeps the group number less one, as the pipe picker and the sizing
      // lists show it.
      {"Sizing Group", [](const R& r, const std::string&) { return "Group - " + General(static_cast<float>(r.sizing_group + 1)); }},
      {"Outside Diameter", Fixed(&R::od, 3, &R::drt_units, trim)},
      {"Wall Thickness", Fixed(&R::wall, 3, &R::drt_units, trim)},
      {"Inside Diameter", Fixed(&R::id, 3, &R::drt_units, trim)},
      {"Roughness", Fixed(&R::roughness, 6, &R::drt_units, trim)},
      {"Efficiency", [](const R& r, const std::string&) { return Format_Value(r.efficiency, 2) + " %"; }},
      {"Specified Minimum Yield Strength", Fixed(&R::smys, 3, &R::s_units, trim)},
  });
  return rows;
}

const std::vector<Row_Def<Valve_Record>>& Valve_Rows() {
  using R = Valve_Record;
  constexpr auto full = Unit_Text::Full;
  static const std::vector<Row_Def<R>> rows = Described<R>({
      {"Size/Type", Text(&R::code)},
      {"Body Size", Fixed(&R::equiv_dia, 3, &R::d_units, full)},
      {"Sizing Equation", [](const R& r, const std::string&) { return Get_Valve_Eq_Name(r.equation); }},
      {"Valve Sizing Factor", Fixed(&R::valve_factor, 3)},
      {"Sizing Parameter 1", Fixed(&R::p1, 3)},
      {"Max Operating Pressure", Fixed(&R::pressure_rating, 3, &R::p_units, full)},
  });
  return rows;
}

const std::vector<Row_Def<Fitting_Record>>& Fitting_Rows() {
  using R = Fitting_Record;
  constexpr auto full = Unit_Text::Full;
  static const std::vector<Row_Def<R>> rows = Described<R>({
      {"Size/Type", Text(&R::code)},
      {"Fitting Type", Text(&R::fitting_type)},
      {"Nominal Size", Text(&R::nominal_size)},
      {"Equivalent Diameter", Fixed(&R::equiv_dia, 3, &R::drs_units, full)},
      {"Roughness", Fixed(&R::roughness, 3, &R::drs_units, full)},
      {"Efficiency", [](const R& r, const std::string&) { return Format_Value(r.efficiency, 2) + "%"; }},
      {"Equivalent Length", Fixed(&R::equiv_length, 3, &R::l_units, full)},
  });
  return rows;
}

const std::vector<Row_Def<Meter_Record>>& Meter_Rows() {
  using R = Meter_Record;
  constexpr auto full = Unit_Text::Full;
  static const std::vector<Row_Def<R>> rows = Described<R>({
      {"Size/Type", Text(&R::code)},
      {"Manufacturer", Text(&R::manufacturer)},
      {"Model", Text(&R::model)},
      {"Meter Type/Style", [](const R& r, const std::string&) { return Get_Meter_Type_Name(r.type); }},
      {"Size", Text(&R::size, &R::ds_units)},
      {"Inside Diameter",
       [](const R& r, const std::string&) { return General(r.inside_dia) + " " + r.ds_units.Value(); },
       [](const R& r, const std::string&) { return Meter_Type_In(r, {6}); }},
      {"Minimum Rated Capacity", Fixed(&R::min_capacity, 3, &R::c_units, full)},
      {"Maximum Rated Capacity", Fixed(&R::max_capacity, 3, &R::c_units, full)},
      {"Maximum Rated Velocity", Fixed(&R::max_velocity, 3, &R::v_units, full)},
      {"Meter Factor", Fixed(&R::meter_factor, 3, &R::f_units, full)},
      {"Rangeability",
       [](const R& r, const std::string&) {
         if (r.max_capacity == 0 || r.min_capacity == 0) return std::string("Not Calculated");
         return Format_Value(r.max_capacity / r.min_capacity, 3) + " : 1";
       }},
      {"Rated Differential", Fixed(&R::rated_differential, 3, &R::dl_units, full),
       [](const R& r, const std::string&) { return Meter_Type_In(r, {0, 1, 2}); }},
      {"Frictional Loss", Fixed(&R::frictional_loss, 3, &R::dl_units, full),
       [](const R& r, const std::string&) { return Meter_Type_In(r, {0}); }},
      {"Maximum Differential", Fixed(&R::max_differential, 3, &R::dl_units, full),
       [](const R& r, const std::string&) { return Meter_Type_In(r, {0}); }},
      {"Rated Inlet Pressure", Fixed(&R::rated_pressure, 2, &R::p_units, full)},
      {"Maximum Pressure", Fixed(&R::max_pressure, 2, &R::p_units, full)},
      {"Rated Inlet Temperature", Fixed(&R::rated_temperature, 2, &R::t_units, full)},
      {"Rated Specific Gravity", Fixed(&R::rated_sg, 4)},
      {"Rated Compressibility Factor", Fixed(&R::rated_z, 6)},
      {"Rated Atmospheric Pressure", Fixed(&R::rated_patm, 2, &R::patm_pb_units, full)},
      {"Rated Base Pressure (Pb)", Fixed(&R::rated_pb, 2, &R::patm_pb_units, full)},
      {"Rated Base Temperature (Tb)", Fixed(&R::rated_tb, 2, &R::tb_units, full)},
  });
  return rows;
}

const std::vector<Row_Def<EFV_Record>>& EFV_Rows() {
  using R = EFV_Record;
  constexpr auto full = Unit_Text::Full;
  static const std::vector<Row_Def<R>> rows = Described<R>({
      {"Size/Type", Text(&R::code)},
      {"Manufacturer", Text(&R::manufacturer)},
      {"Model", Text(&R::model)},
      {"Body Size", Text(&R::body_size)},
      {"Equivalent Diameter", Fixed(&R::equiv_dia, 3, &R::d_units, full)},
      {"Equivalent Length", Fixed(&R::equiv_length, 2, &R::l_units, full)},
      {"Rated Capacity", Fixed(&R::rated_capacity, 3, &R::q_units, full)},
      {"Pressure Rating", Fixed(&R::pressure_rating, 2, &R::p_units, full)},
      {"Data Table", Text(&R::data_table)},
  });
  return rows;
}

template <class Rec>
std::vector<Device_Row> Rows_Of(const std::vector<Row_Def<Rec>>& defs, const Rec& record, const std::string& capacity) {
  std::vector<Device_Row> rows;
  for (const Row_Def<Rec>& def : defs) {
    if (def.when && !def.when(record, capacity)) continue;
    rows.push_back({def.label, def.value(record, capacity)});
  }
  return rows;
}

// The caption and rows of one table row; no rows for a row outside the table.
template <class Rec>
Device_Data Data_Of(int kind, const std::vector<Rec>& table, int index, const std::vector<Row_Def<Rec>>& defs,
                    const std::string& capacity) {
  if (index < 1 || index >= static_cast<int>(table.size())) return {"Device/Pipe Data...", {}};
  const Rec& record = table[static_cast<size_t>(index)];
  return {Device_Caption_Prefix(kind) + record.code.Value() + "...", Rows_Of(defs, record, capacity)};
}

}  // namespace

namespace {

struct Kind_Names {
  int kind;
  const char* caption_prefix;
  const char* specification_folder;
};
constexpr Kind_Names Kinds[] = {
    {Show_Regulator, "Regulator Data - ", "regulator/"}, {Show_Relief, "Relief Valve Data - ", "relief/"},
    {Show_Pipe, "Pipe Data - ", "pipe/"},                {Show_Valve, "Valve Data - ", "valve/"},
    {Show_Fitting, "Fitting Data - ", "fitting/"},       {Show_Meter, "Meter Data - ", "meter/"},
    {Show_EFV, "Excess Flow Valve Data - ", "efv/"},
};

const Kind_Names* Names_Of(int kind) {
  for (const Kind_Names& k : Kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

std::string Device_Caption_Prefix(int kind) {
  const Kind_Names* k = Names_Of(kind);
  return k ? k->caption_prefix : "";
}

std::string Specification_Folder(int kind) {
  const Kind_Names* k = Names_Of(kind);
  return k ? k->specification_folder : "";
}

Device_Data Device_Data_Of(int kind, int index, const std::string& capacity) {
  switch (kind) {
    case Show_Regulator: return Data_Of(kind, Regulator_Table(), index, Reg_Rows(), capacity);
    case Show_Relief: return Data_Of(kind, Relief_Table(), index, Relief_Rows(), capacity);
    case Show_Pipe: return Data_Of(kind, Pipe_Table(), index, Pipe_Rows(), capacity);
    case Show_Valve: return Data_Of(kind, Valve_Table(), index, Valve_Rows(), capacity);
    case Show_Fitting: return Data_Of(kind, Fitting_Table(), index, Fitting_Rows(), capacity);
    case Show_Meter: return Data_Of(kind, Meter_Table(), index, Meter_Rows(), capacity);
    case Show_EFV: return Data_Of(kind, EFV_Table(), index, EFV_Rows(), capacity);
    default: return {"Device/Pipe Data...", {}};
  }
}

std::vector<Device_Row> Meter_Data_Rows(int index) { return Device_Data_Of(Show_Meter, index).rows; }

}  // namespace kx
