// Older regulator, relief-valve, meter and excess-flow-valve rows written into the editor's
// grids cell by cell: the older layouts lack columns the current rows have, and those cells
// must stay empty rather than show the zero a current record would hold.
#include "tables/engine/import_devices.h"

#include <algorithm>
#include <vector>

#include "common/file_utils.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/text_codec.h"
#include "common/units.h"
#include "tables/engine/code_maps.h"
#include "tables/engine/old_device_records.h"
#include "tables/engine/old_records.h"
#include "tables/engine/prop_editor.h"
#include "tables/engine/record_io.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_files.h"
#include "tables/engine/table_import.h"
#include "tables/engine/table_units.h"

namespace kx {

namespace {

// A text field cut at its first NUL, then stripped of trailing blanks (leading blanks kept).
template <int W>
std::string Text(const Fixed_Text<W>& field) {
  std::string raw = field.Raw();
  return Cp1252_To_Utf8(Trim_Null(raw));
}

std::string Flag(std::int16_t v) { return v != 0 ? "Yes" : "No"; }

// The older lists keep the equation in one unsigned byte, the tables in an Integer.
template <class Old>
int Equation_Of(const Old& o) {
  if constexpr (requires { o.Equation(); }) return o.Equation();
  else return o.equation;
}

template <class Old>
Old Decode_Prefix(std::string_view record, int length) {
  return Decode_Record<Old>(record.substr(0, static_cast<size_t>(length)));
}

// ---- regulators -------------------------------------------------------------------------

// Rows of one equation for both groups ("KX.5.0", "KX.5.1", the lists): the equation and its
// parameters go to the control and the failed side, the valve factor to the control, the
// wide-open factor to the failed side.
template <class Old>
void Reg_One_Equation(const Old& o, Table_Grid& g, int r) {
  using namespace reg_col;
  const std::string equation = Get_Reg_Eq_Name(Equation_Of(o));
  g.Cell(r, Code) = Text(o.code);
  g.Cell(r, Control_Eq) = g.Cell(r, Failed_Eq) = equation;
  g.Cell(r, Valve_Factor) = General_Number_Cell(o.valve_factor);
  g.Cell(r, Control_P1) = g.Cell(r, Failed_P1) = General_Number_Cell(o.p1);
  g.Cell(r, Control_P2) = g.Cell(r, Failed_P2) = General_Number_Cell(o.p2);
  g.Cell(r, Wide_Open_Factor) = General_Number_Cell(o.wide_open_factor);
  g.Cell(r, Min_Differential) = General_Number_Cell(o.min_differential);
  g.Cell(r, Max_Inlet) = General_Number_Cell(o.max_inlet);
  g.Cell(r, Max_Control) = General_Number_Cell(o.max_control);
  g.Cell(r, Min_Control) = General_Number_Cell(o.min_control);
  g.Cell(r, P_Units) = Text(o.p_units);
  if constexpr (requires { o.manufacturer; }) {
    g.Cell(r, Display) = Flag(o.display);
    g.Cell(r, Manufacturer) = Text(o.manufacturer);
    g.Cell(r, Model) = Text(o.model);
    g.Cell(r, Body_Size) = Text(o.body_size);
    g.Cell(r, Orifice_Size) = Text(o.orifice_size);
    g.Cell(r, DS_Units) = Text(o.ds_units);
    g.Cell(r, Description) = Text(o.description);
    g.Cell(r, Reference) = Text(o.reference);
  }
}

// "KX.5.2" and "KX.5.3": the current groups; only "KX.5.3" has an outlet diameter and a
// data-sheet name.
template <bool With_Outlet>
void Reg_Two_Groups(const Reg_Record_KX52_53<With_Outlet>& o, Table_Grid& g, int r) {
  using namespace reg_col;
  g.Cell(r, Display) = Flag(o.display);
  g.Cell(r, Code) = Text(o.code);
  g.Cell(r, Manufacturer) = Text(o.manufacturer);
  g.Cell(r, Model) = Text(o.model);
  g.Cell(r, Body_Size) = Text(o.body_size);
  g.Cell(r, Orifice_Size) = Text(o.orifice_size);
  g.Cell(r, Outlet_Dia) = With_Outlet ? General_Number_Cell(o.outlet_dia) : std::string();
  g.Cell(r, DS_Units) = Text(o.ds_units);
  g.Cell(r, Control_Eq) = Get_Reg_Eq_Name(o.control_eq);
  g.Cell(r, Control_Table) = Text(o.control_table);
  g.Cell(r, Valve_Factor) = General_Number_Cell(o.valve_factor);
  g.Cell(r, Control_P1) = General_Number_Cell(o.control_p1);
  g.Cell(r, Control_P2) = General_Number_Cell(o.control_p2);
  g.Cell(r, Failed_Eq) = Get_Reg_Eq_Name(o.failed_eq);
  g.Cell(r, Failed_Table) = Text(o.failed_table);
  g.Cell(r, Wide_Open_Factor) = General_Number_Cell(o.wide_open_factor);
  g.Cell(r, Failed_P1) = General_Number_Cell(o.failed_p1);
  g.Cell(r, Failed_P2) = General_Number_Cell(o.failed_p2);
  g.Cell(r, Min_Differential) = General_Number_Cell(o.min_differential);
  g.Cell(r, Max_Inlet) = General_Number_Cell(o.max_inlet);
  g.Cell(r, Max_Control) = General_Number_Cell(o.max_control);
  g.Cell(r, Min_Control) = General_Number_Cell(o.min_control);
  g.Cell(r, P_Units) = Text(o.p_units);
  g.Cell(r, Description) = Text(o.description);
  g.Cell(r, Reference) = Text(o.reference);
  g.Cell(r, Specification) = With_Outlet ? Text(o.specification) : std::string();
}

// A number of the sibling product: the whole padded text read as a value.
std::string Nv_Number(const Fixed_Text<10>& field) {
  return Format_Value(Table_Text_To_Value(field.Raw()), "0.000");
}

void Reg_NV92(const Reg_Record_NV92& o, Table_Grid& g, int r) {
  using namespace reg_col;
  const std::string equation = Nv_Reg_Eq_Name(Text(o.equation));
  g.Cell(r, Display) = Flag(o.display);
  g.Cell(r, Code) = Text(o.code);
  g.Cell(r, Control_Eq) = g.Cell(r, Failed_Eq) = equation;
  g.Cell(r, Valve_Factor) = Nv_Number(o.valve_factor);
  g.Cell(r, Control_P1) = g.Cell(r, Failed_P1) = Nv_Number(o.p1);
  g.Cell(r, Wide_Open_Factor) = Nv_Number(o.wide_open_factor);
  g.Cell(r, Min_Differential) = Nv_Number(o.min_differential);
  g.Cell(r, P_Units) = Text(o.p_units);
  g.Cell(r, Description) = Text(o.description);
  g.Cell(r, Reference) = Text(o.reference);
}

template <class Old, int Length, void (*Fill)(const Old&, Table_Grid&, int)>
Old_Layout Table_Layout(Old_File_Form form = Old_File_Form::Table) {
  return {form, Length, false, [](std::string_view b, Table_Grid& g, int r, const std::string&) {
            Fill(Decode_Record<Old>(b), g, r);
          }};
}

// The sizing table of "KX.5.1" serves both groups.
void Reg_KX51(const Reg_Record_KX51& o, Table_Grid& g, int r) {
  using namespace reg_col;
  Reg_One_Equation(o.base, g, r);
  g.Cell(r, Control_Table) = g.Cell(r, Failed_Table) = Text(o.sizing_table);
}

// An exchange-list row is the "KX.5.0" row with a shorter description.
Old_Layout Reg_DZ54() {
  return {Old_File_Form::Tagged_List, Reg_DZ54_Length, false,
          [](std::string_view b, Table_Grid& g, int r, const std::string&) {
            auto row = Decode_Prefix<Reg_Record_KX50>(b, Reg_DZ54_Head_Length);
            auto tail = Decode_Record<Reg_List_Tail_DZ54>(b.substr(std::min(b.size(), size_t{Reg_DZ54_Head_Length})));
            row.description.Set_Raw(tail.description.Raw());
            row.reference = tail.reference;
            Reg_One_Equation(row, g, r);
          }};
}

// Version-4 rows are shown, with the outlet diameter and units the lists assumed; their
// reference names the list.
Old_Layout Reg_KX41() {
  return {Old_File_Form::Tagged_List, Reg_KX41_Length, false,
          [](std::string_view b, Table_Grid& g, int r, const std::string& path) {
            Reg_One_Equation(Decode_Record<Reg_List_Record_KX41>(b), g, r);
            g.Cell(r, reg_col::Display) = "Yes";
            g.Cell(r, reg_col::Outlet_Dia) = "0.00";
            g.Cell(r, reg_col::DS_Units) = "Inches";
            g.Cell(r, reg_col::Reference) = Version4_Marker("Regulator", path);
          }};
}

// ---- relief valves ----------------------------------------------------------------------

// Every relief layout goes to the same columns; the equation is named in the numbering of
// the importer's tag.
template <const char* Tag, class Old>
void Relief_Row(const Old& o, Table_Grid& g, int r) {
  using namespace relief_col;
  g.Cell(r, Code) = Text(o.code);
  g.Cell(r, Orifice_Area) = General_Number_Cell(o.orifice_area);
  g.Cell(r, ADS_Units) = Text(o.ads_units);
  g.Cell(r, Equation) = Get_Rlf_Eq_Name(Equation_Of(o), Tag);
  g.Cell(r, Valve_Factor) = General_Number_Cell(o.valve_factor);
  g.Cell(r, P1) = General_Number_Cell(o.p1);
  g.Cell(r, Min_Differential) = General_Number_Cell(o.min_differential);
  g.Cell(r, Reset_Differential) = General_Number_Cell(o.reset_differential);
  g.Cell(r, Max_Inlet) = General_Number_Cell(o.max_inlet);
  g.Cell(r, Max_Set) = General_Number_Cell(o.max_set);
  g.Cell(r, Min_Set) = General_Number_Cell(o.min_set);
  g.Cell(r, P_Units) = Text(o.p_units);
  if constexpr (requires { o.manufacturer; }) {
    g.Cell(r, Display) = Flag(o.display);
    g.Cell(r, Manufacturer) = Text(o.manufacturer);
    g.Cell(r, Model) = Text(o.model);
    g.Cell(r, Body_Size) = Text(o.body_size);
    g.Cell(r, Orifice_Size) = Text(o.orifice_size);
    g.Cell(r, P2) = General_Number_Cell(o.p2);
    g.Cell(r, Description) = Text(o.description);
    g.Cell(r, Reference) = Text(o.reference);
    g.Cell(r, Specification) = Text(o.specification);  // zero, so empty, where the layout has none
  }
  if constexpr (requires { o.inlet_dia; }) {
    g.Cell(r, Inlet_Dia) = General_Number_Cell(o.inlet_dia);
    g.Cell(r, Outlet_Dia) = General_Number_Cell(o.outlet_dia);
    g.Cell(r, P3) = General_Number_Cell(o.p3);
  }
}

constexpr char Tag_KX50[] = "KX.5.0";
constexpr char Tag_KX51[] = "KX.5.1";
constexpr char Tag_KX52[] = "KX.5.2";
constexpr char Tag_DZ54[] = "DZ.5.4";
constexpr char Tag_KX42[] = "KX.4.2";

// Version-4 relief valves are shown; their reference names the list.
Old_Layout Relief_KX42() {
  return {Old_File_Form::Tagged_List, Relief_KX42_Length, false,
          [](std::string_view b, Table_Grid& g, int r, const std::string& path) {
            Relief_Row<Tag_KX42>(Decode_Record<Relief_List_Record_KX42>(b), g, r);
            g.Cell(r, relief_col::Display) = "Yes";
            g.Cell(r, relief_col::Reference) = Version4_Marker("Relief Valve", path);
          }};
}

// The older equation "Table" has no code in the current numbering: saved, such a row would
// lose its equation. The rows are kept and named once, so that the engineer can choose
// another equation before saving.
void Warn_Table_Equations(Table_Tab& tab, const std::vector<std::string>& rows) {
  if (rows.empty()) return;
  std::string list;
  for (const auto& row : rows) list += (list.empty() ? "" : ", ") + row;
  tab.notices.Warning(std::string(rows.size() == 1 ? "Imported Relief Valve Row " : "Imported Relief Valve Rows ") +
                list + (rows.size() == 1 ? " Uses" : " Use") +
                " The Older Equation \"Table\", Which Current Relief Valve Tables Cannot Hold - Choose "
                "Another Equation Before Saving, Or The Equation Will Be Lost...");
}

Table_Importer Relief_Importer(Old_Layout layout) {
  return [layout](Table_Kind kind, Table_Tab& tab, int start_row, const std::string& path) {
    std::vector<std::string> table_rows;
    Old_Layout watched = layout;
    watched.fill = [&](std::string_view b, Table_Grid& g, int r, const std::string& p) {
      layout.fill(b, g, r, p);
      if (g.Cell(r, relief_col::Equation) == "Table") table_rows.push_back(g.Cell(r, relief_col::Rec_No));
    };
    int placed = Import_Old_Table(kind, tab, start_row, path, watched);
    Warn_Table_Equations(tab, table_rows);
    return placed;
  };
}

// ---- meters -----------------------------------------------------------------------------

// Every older meter row in the current record; the version says which fields it holds
// (0 to 3 for "KX.5.0" to "KX.5.3").
template <class Old>
Meter_Record To_Meter(const Old& o) {
  Meter_Record m;
  m.code = o.code, m.manufacturer = o.manufacturer, m.model = o.model, m.type = o.type;
  m.size = o.size, m.ds_units = o.ds_units, m.meter_factor = o.meter_factor, m.f_units = o.f_units;
  m.max_capacity = o.max_capacity, m.c_units = o.c_units;
  m.rated_differential = o.rated_differential, m.frictional_loss = o.frictional_loss;
  m.max_differential = o.max_differential, m.dl_units = o.dl_units;
  m.rated_pressure = o.rated_pressure, m.max_pressure = o.max_pressure, m.p_units = o.p_units;
  m.rated_sg = o.rated_sg, m.rated_patm = o.rated_patm, m.rated_pb = o.rated_pb;
  m.patm_pb_units = o.patm_pb_units, m.rated_tb = o.rated_tb, m.tb_units = o.tb_units;
  m.display = o.display, m.description = o.description, m.reference = o.reference;
  m.specification = o.specification;
  return m;
}

// Every cell goes to the column that carries its field id, wherever the editor put it.
void Meter_Row(const Meter_Record& m, int version, Table_Grid& g, int r) {
  using namespace meter_field;
  auto put = [&](int field, std::string text) {
    int col = Meter_Field_Column(g, field);
    if (col >= 0) g.Cell(r, col) = std::move(text);
  };
  // A field that the version lacks: empty, or "KX.5.2"'s default.
  auto later = [&](int field, float value, const char* kx52_default) {
    put(field, version >= 3 ? General_Number(value) : version == 2 ? kx52_default : "");
  };
  put(Display, Flag(m.display));
  put(Code, Text(m.code));
  put(Manufacturer, Text(m.manufacturer));
  put(Model, Text(m.model));
  // The older tables name only the diaphragm, rotary, turbine, pulse and ultrasonic types; the
  // cone and orifice codes the current table keeps were no type of theirs.
  put(Type, m.type == 4 || m.type == 5 ? std::string() : Get_Meter_Type_Name(m.type));
  put(Size, Text(m.size));
  put(Inside_Dia, "");
  put(DS_Units, Text(m.ds_units));
  later(Min_Capacity, m.min_capacity, "0.000");
  put(Max_Capacity, General_Number(m.max_capacity));
  put(C_Units, Text(m.c_units));
  put(Max_Velocity, "");
  put(V_Units, "");
  // A zero factor (and every "KX.5.0" row) leaves the factor and its units empty.
  const bool factor = m.meter_factor != 0;
  put(Meter_Factor, factor ? General_Number(m.meter_factor) : "");
  put(F_Units, factor ? Text(m.f_units) : "");
  put(Rated_Differential, General_Number(m.rated_differential));
  put(Frictional_Loss, General_Number(m.frictional_loss));
  put(Max_Differential, General_Number(m.max_differential));
  put(DL_Units, Text(m.dl_units));
  put(Rated_Pressure, General_Number(m.rated_pressure));
  put(Max_Pressure, General_Number(m.max_pressure));
  put(P_Units, Text(m.p_units));
  later(Rated_Temperature, m.rated_temperature, "60.0");
  put(T_Units, version >= 3 ? Text(m.t_units) : version == 2 ? "Fahrenheit" : "");
  put(Rated_SG, General_Number(m.rated_sg));
  later(Rated_Z, m.rated_z, "1.00000");
  put(Rated_Patm, General_Number(m.rated_patm));
  put(Rated_Pb, General_Number(m.rated_pb));
  put(Patm_Pb_Units, Text(m.patm_pb_units));
  put(Rated_Tb, General_Number(m.rated_tb));
  put(Tb_Units, Text(m.tb_units));
  put(Description, Text(m.description));
  put(Reference, Text(m.reference));
  put(Specification, version >= 2 ? Text(m.specification) : "");
}

template <class Old, int Length, int Version>
Old_Layout Meter_Layout() {
  return {Old_File_Form::Table, Length, false, [](std::string_view b, Table_Grid& g, int r, const std::string&) {
            if constexpr (Version == 3) Meter_Row(Decode_Prefix<Meter_Record>(b, Length), Version, g, r);
            else Meter_Row(To_Meter(Decode_Record<Old>(b)), Version, g, r);
          }};
}

// ---- excess-flow valves -----------------------------------------------------------------

// The data table is a name only: it is copied, never opened.
void EFV_Row(const EFV_Record& o, Table_Grid& g, int r) {
  using namespace efv_col;
  g.Cell(r, Display) = Flag(o.display);
  g.Cell(r, Code) = Text(o.code);
  g.Cell(r, Manufacturer) = Text(o.manufacturer);
  g.Cell(r, Model) = Text(o.model);
  g.Cell(r, Body_Size) = Text(o.body_size);
  g.Cell(r, Equiv_Dia) = General_Number_Cell(o.equiv_dia);
  g.Cell(r, D_Units) = Text(o.d_units);
  g.Cell(r, Equiv_Length) = General_Number_Cell(o.equiv_length);
  g.Cell(r, L_Units) = Text(o.l_units);
  g.Cell(r, Rated_Capacity) = General_Number_Cell(o.rated_capacity);
  g.Cell(r, Q_Units) = Text(o.q_units);
  g.Cell(r, Pressure_Rating) = General_Number_Cell(o.pressure_rating);
  g.Cell(r, P_Units) = Text(o.p_units);
  g.Cell(r, Data_Table) = Text(o.data_table);
  g.Cell(r, Description) = Text(o.description);
  g.Cell(r, Reference) = Text(o.reference);
  g.Cell(r, Specification) = "";
}

Old_Layout EFV_KX50() {
  return {Old_File_Form::Table, EFV_KX50_Length, false, [](std::string_view b, Table_Grid& g, int r, const std::string&) {
            EFV_Row(Decode_Prefix<EFV_Record>(b, EFV_KX50_Length), g, r);
          }};
}

Table_Importer Plain_Importer(Old_Layout layout) {
  return [layout](Table_Kind kind, Table_Tab& tab, int start_row, const std::string& path) {
    return Import_Old_Table(kind, tab, start_row, path, layout);
  };
}

}  // namespace

std::string Nv_Reg_Eq_Name(const std::string& stored) {
  const std::string upper = Upper_Case(stored);
  if (upper == "GROVE") return "Grove 900";
  if (upper == "GROVE80") return "Grove 80";
  if (upper == "UNIVERSAL") return "Fisher";
  return stored;
}

void Install_Device_Importers() {
  using K = Table_Kind;
  const Old_Layout reg_list = Reg_DZ54();
  Set_Table_Importer(K::Regulator, "KX.5.0", Plain_Importer(Table_Layout<Reg_Record_KX50, Reg_KX50_Length, Reg_One_Equation<Reg_Record_KX50>>()));
  Set_Table_Importer(K::Regulator, "NV.9.2", Plain_Importer(Table_Layout<Reg_Record_NV92, Reg_NV92_Length, Reg_NV92>()));
  Set_Table_Importer(K::Regulator, "KX.5.1", Plain_Importer(Table_Layout<Reg_Record_KX51, Reg_KX51_Length, Reg_KX51>()));
  Set_Table_Importer(K::Regulator, "KX.5.2", Plain_Importer(Table_Layout<Reg_Record_KX52, Reg_KX52_Length, Reg_Two_Groups<false>>()));
  Set_Table_Importer(K::Regulator, "KX.5.3", Plain_Importer(Table_Layout<Reg_Record_KX53, Reg_KX53_Length, Reg_Two_Groups<true>>()));
  Set_Table_Importer(K::Regulator, "KX54", Plain_Importer(reg_list));
  Set_Table_Importer(K::Regulator, "DZ54", Plain_Importer(reg_list));
  Set_Table_Importer(K::Regulator, "KX41", Plain_Importer(Reg_KX41()));

  const Old_Layout relief_list = Table_Layout<Relief_List_Record_DZ54, Relief_DZ54_Length, Relief_Row<Tag_DZ54, Relief_List_Record_DZ54>>(Old_File_Form::Tagged_List);
  Set_Table_Importer(K::Relief, "KX.5.0", Relief_Importer(Table_Layout<Relief_Record_KX50, Relief_KX50_Length, Relief_Row<Tag_KX50, Relief_Record_KX50>>()));
  Set_Table_Importer(K::Relief, "KX.5.1", Relief_Importer(Table_Layout<Relief_Record_KX51, Relief_KX51_Length, Relief_Row<Tag_KX51, Relief_Record_KX51>>()));
  Set_Table_Importer(K::Relief, "KX.5.2", Relief_Importer(Table_Layout<Relief_Record, Relief_KX52_Length, Relief_Row<Tag_KX52, Relief_Record>>()));
  Set_Table_Importer(K::Relief, "KX54", Relief_Importer(relief_list));
  Set_Table_Importer(K::Relief, "DZ54", Relief_Importer(relief_list));
  Set_Table_Importer(K::Relief, "KX42", Relief_Importer(Relief_KX42()));

  Set_Table_Importer(K::Meter, "KX.5.0", Plain_Importer(Meter_Layout<Meter_Record_KX50, Meter_KX50_Length, 0>()));
  Set_Table_Importer(K::Meter, "KX.5.1", Plain_Importer(Meter_Layout<Meter_Record_KX51, Meter_KX51_Length, 1>()));
  Set_Table_Importer(K::Meter, "KX.5.2", Plain_Importer(Meter_Layout<Meter_Record_KX52, Meter_KX52_Length, 2>()));
  Set_Table_Importer(K::Meter, "KX.5.3", Plain_Importer(Meter_Layout<Meter_Record, Meter_KX53_Length, 3>()));

  Set_Table_Importer(K::EFV, "KX.5.0", Plain_Importer(EFV_KX50()));
}

}  // namespace kx
