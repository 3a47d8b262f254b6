#include "tables/engine/table_grid.h"

#include <cmath>
#include <cstdlib>

#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "tables/engine/code_maps.h"
#include "tables/engine/record_io.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_units.h"

namespace kx {

void Table_Grid::Set_Cols(int cols) {
  cols_ = cols;
  for (auto& row : cells_) row.resize(static_cast<size_t>(cols));
  for (auto& row : colours_) row.resize(static_cast<size_t>(cols), Default_Colour);
  widths.resize(static_cast<size_t>(cols), 0);
  aligns.resize(static_cast<size_t>(cols), Cell_Align::Left);
}
void Table_Grid::Set_Rows(int rows) {
  cells_.resize(static_cast<size_t>(std::max(rows, 0)), std::vector<std::string>(static_cast<size_t>(cols_)));
  colours_.resize(cells_.size(), std::vector<std::int32_t>(static_cast<size_t>(cols_), Default_Colour));
}
void Table_Grid::Insert_Row(int index) {
  index = std::clamp(index, 0, Rows());
  cells_.insert(cells_.begin() + index, std::vector<std::string>(static_cast<size_t>(cols_)));
  colours_.insert(colours_.begin() + index, std::vector<std::int32_t>(static_cast<size_t>(cols_), Default_Colour));
}
void Table_Grid::Remove_Row(int index) {
  if (index < 0 || index >= Rows()) return;
  cells_.erase(cells_.begin() + index);
  colours_.erase(colours_.begin() + index);
}
std::int32_t Table_Grid::Colour(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return Default_Colour;
  return colours_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}
void Table_Grid::Set_Colour(int row, int col, std::int32_t rgb) {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return;
  colours_[static_cast<size_t>(row)][static_cast<size_t>(col)] = rgb;
}
std::string& Table_Grid::Cell(int row, int col) {
  static std::string scratch;
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return scratch = {};
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}
const std::string& Table_Grid::Cell(int row, int col) const {
  static const std::string empty;
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return empty;
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

namespace {

const std::vector<std::string>& Captions(Table_Kind kind) {
  static const std::vector<std::string> caps[Table_Kind_Count] = {
      {"Rec #", "Display", "Size/Type Code", "Material", "Nominal Size", "Use When Sizing",
       "Sizing Group", "Outside Dia", "Wall Thickness", "Inside Dia", "Roughness", "D ,R ,T Units",
       "Efficiency, %", "SMYS", "S Units", "Description", "Reference", "Specification"},
      {"Rec #", "Display", "Size/Type Code", "Manufacturer", "Model", "Body Size", "Orifice Size",
       "Outlet Dia", "D, S Units", "Equation (Control)", "Sizing Table (Control)",
       "Valve Factor (Control)", "Parameter 1 (Control)", "Parameter 2 (Control)", "Failed=Control",
       "Equation (Failed)", "Sizing Table (Failed)", "Wide-Open Factor (Failed)",
       "Parameter 1 (Failed)", "Parameter 2 (Failed)", "Min Differential", "Max Inlet Pressure",
       "Max Control Pressure", "Min Control Pressure", "P Units", "Description", "Reference",
       "Specification"},
      {"Rec #", "Display", "Size/Type Code", "Equation", "Parameter 1", "Parameter 2", "Parameter 3",
       "Fuel Consumption", "Fuel Units", "Rated Power", "Power Units", "Description", "Reference",
       "Specification"},
      {"Rec #", "Display", "Size/Type Code", "Equation", "Equivalent Dia", "D Units", "Valve Factor",
       "Parameter 1", "Pressure Rating", "P Units", "Description", "Reference", "Specification"},
      {"Rec #", "Display", "Well ID/Type", "Coefficient", "Exponent", "Description", "Reference",
       "Specification"},
      {"Rec #", "Display", "Size/Type Code", "Fitting Type", "Nominal Size", "Equivalent Dia",
       "Roughness", "D,R,S Units", "Efficiency, %", "Equivalent Length", "L Units", "Sizing Type",
       "Sizing Group", "Min Pipe ID", "Max Pipe ID", "Description", "Reference", "Specification"},
      {"Rec #", "Display", "Size/Type Code", "Manufacturer", "Model", "Body Size", "Inlet Dia",
       "Outlet Dia", "Orifice Size", "Orifice Area", "A, D, S Units", "Equation", "Valve Factor",
       "Parameter 1", "Parameter 2", "Parameter 3", "Min Differential", "Reset Differential",
       "Max Inlet Pressure", "Max Set Pressure", "Min Set Pressure", "P Units", "Description",
       "Reference", "Specification"},
      {"Rec #", "Display", "Size/Type Code", "Manufacturer", "Model", "Type/Style", "Size",
       "Inside Dia", "D, S Units", "Min Rated Capacity", "Max Rated Capacity", "C Units",
       "Max Rated Velocity", "V Units", "Meter Factor", "F Units", "Rated Differential",
       "Frictional Loss", "Max Differential", "D, L Units", "Rated Pressure", "Max Pressure",
       "P Units", "Rated Temperature", "T Units", "Rated Specific Gravity", "Rated Compressibility",
       "Rated Atm Pressure", "Rated Base Pressure", "PAtm, Pb Units", "Rated Base Temperature",
       "Tb Units", "Description", "Reference", "Specification"},
      {"Rec #", "Display", "Size/Type Code", "Manufacturer", "Model", "Body Size", "Equivalent Dia",
       "D Units", "Equivalent Length", "L Units", "Rated Capacity", "Q Units", "Pressure Rating",
       "P Units", "Data Table", "Description", "Reference", "Specification"},
  };
  return caps[static_cast<int>(kind)];
}

// The meter grid's columns as the editor first builds them: the field id of each, in order.
namespace mf = meter_field;
const int Meter_Field_Numbers[35] = {
    mf::Rec_No,        mf::Display,          mf::Code,          mf::Manufacturer,     mf::Model,
    mf::Type,          mf::Size,             mf::Inside_Dia,    mf::DS_Units,         mf::Min_Capacity,
    mf::Max_Capacity,  mf::C_Units,          mf::Max_Velocity,  mf::V_Units,          mf::Meter_Factor,
    mf::F_Units,       mf::Rated_Differential, mf::Frictional_Loss, mf::Max_Differential, mf::DL_Units,
    mf::Rated_Pressure, mf::Max_Pressure,    mf::P_Units,       mf::Rated_Temperature, mf::T_Units,
    mf::Rated_SG,      mf::Rated_Z,          mf::Rated_Patm,    mf::Rated_Pb,         mf::Patm_Pb_Units,
    mf::Rated_Tb,      mf::Tb_Units,         mf::Description,   mf::Reference,        mf::Specification};

// Cells and fields.
double Num(const std::string& cell) { return Table_Text_To_Value(cell); }
// A cell beyond the range of a Single is stored as 0, as one beyond any number is.
float Single_Of(const std::string& cell) { return To_Single(Num(cell)).value_or(0.0f); }
std::string Trim(const std::string& cell) { return Trim_Null_Text(cell); }
std::int16_t Flag_Upper(const std::string& cell) { return Upper_Case(Trim(cell)) == "YES" ? 1 : 0; }
std::int16_t Flag_Exact(const std::string& cell) { return Trim(cell) == "Yes" ? 1 : 0; }
std::string Yes_No(std::int16_t v) { return v != 0 ? "Yes" : "No"; }
// A number that is no number (a damaged record) leaves its cell empty and is counted.
bool Damaged(double v) {
  if (std::isfinite(v)) return false;
  ++Damaged_Number_Cells();
  return true;
}
std::string Fmt(float v, const char* format) { return Damaged(v) ? std::string() : Format_Value(v, format); }
std::string Gen_Or_Empty(float v) { return v == 0 ? std::string() : General_Number_Cell(v); }

std::int16_t Round_To_Int16(double v) {
  double r = std::nearbyint(v);
  if (!(r == r)) return 0;
  return static_cast<std::int16_t>(std::clamp(r, -32768.0, 32767.0));
}

std::int16_t Fitting_Group_Of(const std::string& cell) {
  std::string upper = Upper_Case(cell);
  if (upper == "ANY") return 99;
  if (upper == "CONNECTION") return 98;
  if (upper == "TERMINATION") return 97;
  if (upper == "NONE") return 96;
  return Sizing_Group_Of(cell);
}

std::string Fitting_Group_Text(std::int16_t v) {
  switch (v) {
    case 96: return "None";
    case 97: return "Termination";
    case 98: return "Connection";
    case 99: return "Any";
    default: return "Group-" + std::to_string(v + 1);
  }
}

// A Single stored through its general text, as the compressor table keeps it.
float Via_Text(const std::string& cell) {
  return To_Single(Num(General_Number_Double(Num(cell)))).value_or(0.0f);
}
std::string Compressor_Cell(float v, const char* format) {
  return Damaged(v) ? std::string() : Format_Value(Num(General_Number(v)), format);
}

Pipe_Record Pipe_From(const Table_Grid& g, int r) {
  using namespace pipe_col;
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Pipe_Record rec;
  rec.display = Flag_Upper(c(Display));
  rec.code.Set_Padded(c(Code));
  rec.material.Set_Padded(c(Material));
  rec.nominal_size.Set_Padded(c(Nominal_Size));
  rec.use_sizing = Flag_Upper(c(Use_Sizing));
  rec.sizing_group = Sizing_Group_Of(c(Sizing_Group));
  rec.od = Single_Of(c(Outside_Dia));
  rec.wall = Single_Of(c(Wall));
  rec.id = Single_Of(Trim(c(Inside_Dia)));
  rec.roughness = Single_Of(Trim(c(Roughness)));
  std::string unit = Cut_Unit_Name(c(DRT_Units));
  rec.drt_units.Set_Plain(unit);
  rec.dia_factor = Table_Unit_Factor("DUS", unit);
  rec.efficiency = Single_Of(c(Efficiency));
  rec.smys = Single_Of(c(SMYS));
  rec.s_units.Set_Padded(c(S_Units));
  rec.description.Set_Padded(c(Description));
  rec.reference.Set_Padded(c(Reference));
  rec.specification.Set_Padded(c(Specification));
  return rec;
}

void Pipe_To(const Pipe_Record& rec, Table_Grid& g, int r) {
  using namespace pipe_col;
  auto flag = [](std::int16_t v) { return v == 1 ? "Yes" : v == 0 ? "No" : ""; };
  g.Cell(r, Display) = flag(rec.display);
  g.Cell(r, Code) = rec.code.Value();
  g.Cell(r, Material) = rec.material.Value();
  g.Cell(r, Nominal_Size) = rec.nominal_size.Value();
  g.Cell(r, Use_Sizing) = flag(rec.use_sizing);
  g.Cell(r, Sizing_Group) = "Group-" + std::to_string(rec.sizing_group + 1);
  g.Cell(r, Outside_Dia) = Fmt(rec.od, "0.000");
  g.Cell(r, Wall) = Fmt(rec.wall, "0.0000");
  g.Cell(r, Inside_Dia) = Fmt(rec.id, "0.000");
  g.Cell(r, Roughness) = Fmt(rec.roughness, "0.00000");
  g.Cell(r, DRT_Units) = rec.drt_units.Value();
  g.Cell(r, Efficiency) = Fmt(rec.efficiency, "0.00");
  g.Cell(r, SMYS) = Fmt(rec.smys, "0");
  g.Cell(r, S_Units) = rec.s_units.Value();
  g.Cell(r, Description) = rec.description.Value();
  g.Cell(r, Reference) = rec.reference.Value();
  g.Cell(r, Specification) = rec.specification.Value();
}

Reg_Record Reg_From(const Table_Grid& g, int r) {
  using namespace reg_col;
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Reg_Record rec;
  rec.display = Flag_Exact(c(Display));
  rec.code.Set_Plain(c(Code));
  rec.manufacturer.Set_Plain(c(Manufacturer));
  rec.model.Set_Plain(c(Model));
  rec.body_size.Set_Plain(c(Body_Size));
  rec.orifice_size.Set_Plain(c(Orifice_Size));
  rec.outlet_dia = Single_Of(c(Outlet_Dia));
  rec.ds_units.Set_Plain(c(DS_Units));
  rec.control_eq = static_cast<std::int16_t>(Get_Reg_Eq_Code(c(Control_Eq)));
  rec.control_table.Set_Plain(c(Control_Table));
  rec.valve_factor = Single_Of(c(Valve_Factor));
  rec.control_p1 = Single_Of(c(Control_P1));
  rec.control_p2 = Single_Of(c(Control_P2));
  rec.failed_eq = static_cast<std::int16_t>(Get_Reg_Eq_Code(c(Failed_Eq)));
  rec.failed_table.Set_Plain(c(Failed_Table));
  rec.wide_open_factor = Single_Of(c(Wide_Open_Factor));
  rec.failed_p1 = Single_Of(c(Failed_P1));
  rec.failed_p2 = Single_Of(c(Failed_P2));
  rec.min_differential = Single_Of(c(Min_Differential));
  rec.max_inlet = Single_Of(c(Max_Inlet));
  rec.max_control = Single_Of(c(Max_Control));
  rec.min_control = Single_Of(c(Min_Control));
  rec.p_units.Set_Plain(c(P_Units));
  rec.description.Set_Plain(c(Description));
  rec.reference.Set_Plain(c(Reference));
  rec.specification.Set_Plain(c(Specification));
  rec.reserved_text.Set_Plain("");
  return rec;
}

void Reg_To(const Reg_Record& rec, Table_Grid& g, int r) {
  using namespace reg_col;
  g.Cell(r, Display) = Yes_No(rec.display);
  g.Cell(r, Code) = rec.code.Value();
  g.Cell(r, Manufacturer) = rec.manufacturer.Value();
  g.Cell(r, Model) = rec.model.Value();
  g.Cell(r, Body_Size) = rec.body_size.Value();
  g.Cell(r, Orifice_Size) = rec.orifice_size.Value();
  g.Cell(r, Outlet_Dia) = General_Number_Cell(rec.outlet_dia);
  g.Cell(r, DS_Units) = rec.ds_units.Value();
  g.Cell(r, Control_Eq) = Get_Reg_Eq_Name(rec.control_eq);
  g.Cell(r, Control_Table) = rec.control_table.Value();
  g.Cell(r, Valve_Factor) = General_Number_Cell(rec.valve_factor);
  g.Cell(r, Control_P1) = General_Number_Cell(rec.control_p1);
  g.Cell(r, Control_P2) = General_Number_Cell(rec.control_p2);
  g.Cell(r, Failed_Is_Control) = "";
  g.Cell(r, Failed_Eq) = Get_Reg_Eq_Name(rec.failed_eq);
  g.Cell(r, Failed_Table) = rec.failed_table.Value();
  g.Cell(r, Wide_Open_Factor) = General_Number_Cell(rec.wide_open_factor);
  g.Cell(r, Failed_P1) = General_Number_Cell(rec.failed_p1);
  g.Cell(r, Failed_P2) = General_Number_Cell(rec.failed_p2);
  g.Cell(r, Min_Differential) = General_Number_Cell(rec.min_differential);
  g.Cell(r, Max_Inlet) = General_Number_Cell(rec.max_inlet);
  g.Cell(r, Max_Control) = General_Number_Cell(rec.max_control);
  g.Cell(r, Min_Control) = General_Number_Cell(rec.min_control);
  g.Cell(r, P_Units) = rec.p_units.Value();
  g.Cell(r, Description) = rec.description.Value();
  g.Cell(r, Reference) = rec.reference.Value();
  g.Cell(r, Specification) = rec.specification.Value();
}

Compressor_Record Comp_From(const Table_Grid& g, int r) {
  using namespace comp_col;
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Compressor_Record rec;
  rec.display = Flag_Upper(c(Display));
  rec.code.Set_Padded(c(Code));
  rec.equation.Set_Padded(c(Equation));
  rec.p1 = Via_Text(c(P1));
  rec.p2 = Via_Text(c(P2));
  rec.p3 = Via_Text(c(P3));
  rec.fuel = Via_Text(c(Fuel));
  rec.fuel_units.Set_Padded(c(Fuel_Units));
  rec.rated_power = Via_Text(c(Rated_Power));
  rec.power_units.Set_Padded(c(Power_Units));
  rec.description.Set_Padded(c(Description));
  rec.reference.Set_Padded(c(Reference));
  rec.specification.Set_Padded(c(Specification));
  return rec;
}

void Comp_To(const Compressor_Record& rec, Table_Grid& g, int r) {
  using namespace comp_col;
  g.Cell(r, Display) = Yes_No(rec.display);
  g.Cell(r, Code) = rec.code.Value();
  g.Cell(r, Equation) = rec.equation.Value();
  g.Cell(r, P1) = Compressor_Cell(rec.p1, "0.000");
  g.Cell(r, P2) = Compressor_Cell(rec.p2, "0.000");
  g.Cell(r, P3) = Compressor_Cell(rec.p3, "0.000");
  g.Cell(r, Fuel) = Compressor_Cell(rec.fuel, "0.000");
  g.Cell(r, Fuel_Units) = rec.fuel_units.Value();
  g.Cell(r, Rated_Power) = Compressor_Cell(rec.rated_power, "0.0");
  g.Cell(r, Power_Units) = rec.power_units.Value();
  g.Cell(r, Description) = rec.description.Value();
  g.Cell(r, Reference) = rec.reference.Value();
  g.Cell(r, Specification) = rec.specification.Value();
}

Valve_Record Valve_From(const Table_Grid& g, int r) {
  using namespace valve_col;
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Valve_Record rec;
  rec.display = Flag_Upper(c(Display));
  rec.code.Set_Padded(c(Code));
  rec.equation = static_cast<std::int16_t>(Get_Valve_Eq_Code(Trim(c(Equation))));
  rec.equiv_dia = Single_Of(c(Equiv_Dia));
  rec.d_units.Set_Padded(c(D_Units));
  rec.valve_factor = Single_Of(c(Valve_Factor));
  rec.p1 = Single_Of(c(P1));
  rec.pressure_rating = Single_Of(c(Pressure_Rating));
  rec.p_units.Set_Padded(c(P_Units));
  rec.description.Set_Padded(c(Description));
  rec.reference.Set_Padded(c(Reference));
  rec.specification.Set_Padded(c(Specification));
  return rec;
}

void Valve_To(const Valve_Record& rec, Table_Grid& g, int r) {
  using namespace valve_col;
  g.Cell(r, Display) = Yes_No(rec.display);
  g.Cell(r, Code) = rec.code.Value();
  g.Cell(r, Equation) = Get_Valve_Eq_Name(rec.equation);
  g.Cell(r, Equiv_Dia) = Fmt(rec.equiv_dia, "0.000");
  g.Cell(r, D_Units) = rec.d_units.Value();
  g.Cell(r, Valve_Factor) = Fmt(rec.valve_factor, "0.000");
  g.Cell(r, P1) = Fmt(rec.p1, "0.000");
  g.Cell(r, Pressure_Rating) = Fmt(rec.pressure_rating, "0.00");
  g.Cell(r, P_Units) = rec.p_units.Value();
  g.Cell(r, Description) = rec.description.Value();
  g.Cell(r, Reference) = rec.reference.Value();
  g.Cell(r, Specification) = rec.specification.Value();
}

Well_Record Well_From(const Table_Grid& g, int r) {
  using namespace well_col;
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Well_Record rec;
  rec.display = Flag_Upper(c(Display));
  rec.code.Set_Padded(c(Code));
  rec.reserved1.Set_Padded("");
  // Kept as texts in the file: the program's own notation, whatever the locale.
  rec.coefficient.Set_Padded(Normalize_Number_Text(General_Number_Double(Num(c(Coefficient)))));
  rec.exponent.Set_Padded(Normalize_Number_Text(General_Number_Double(Num(c(Exponent)))));
  rec.reserved2.Set_Padded("");
  rec.reserved3.Set_Padded("");
  rec.reserved4.Set_Padded("");
  rec.description.Set_Padded(c(Description));
  rec.reference.Set_Padded(c(Reference));
  rec.specification.Set_Padded(c(Specification));
  return rec;
}

void Well_To(const Well_Record& rec, Table_Grid& g, int r) {
  using namespace well_col;
  g.Cell(r, Display) = Yes_No(rec.display);
  g.Cell(r, Code) = rec.code.Value();
  g.Cell(r, Coefficient) = Format_Value(Num(rec.coefficient.Value()), "0.000");
  g.Cell(r, Exponent) = Format_Value(Num(rec.exponent.Value()), "0.000");
  g.Cell(r, Description) = rec.description.Value();
  g.Cell(r, Reference) = rec.reference.Value();
  g.Cell(r, Specification) = rec.specification.Value();
}

Fitting_Record Fitting_From(const Table_Grid& g, int r) {
  using namespace fitting_col;
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Fitting_Record rec;
  rec.display = Flag_Upper(c(Display));
  rec.code.Set_Padded(c(Code));
  rec.fitting_type.Set_Padded(c(Fitting_Type));
  rec.nominal_size.Set_Padded(c(Nominal_Size));
  rec.equiv_length = Single_Of(c(Equiv_Length));
  rec.equiv_dia = Single_Of(c(Equiv_Dia));
  rec.roughness = Single_Of(c(Roughness));
  rec.efficiency = Single_Of(c(Efficiency));
  rec.drs_units.Set_Padded(c(DRS_Units));
  rec.l_units.Set_Padded(c(L_Units));
  rec.sizing_type.Set_Padded(c(Sizing_Type));
  rec.sizing_group = Fitting_Group_Of(c(Sizing_Group));
  rec.min_pipe_id = Single_Of(c(Min_Pipe_ID));
  rec.max_pipe_id = Single_Of(c(Max_Pipe_ID));
  rec.description.Set_Padded(c(Description));
  rec.reference.Set_Padded(c(Reference));
  rec.specification.Set_Padded(c(Specification));
  return rec;
}

void Fitting_To(const Fitting_Record& rec, Table_Grid& g, int r) {
  using namespace fitting_col;
  g.Cell(r, Display) = Yes_No(rec.display);
  g.Cell(r, Code) = rec.code.Value();
  g.Cell(r, Fitting_Type) = rec.fitting_type.Value();
  g.Cell(r, Nominal_Size) = rec.nominal_size.Value();
  g.Cell(r, Equiv_Dia) = Fmt(rec.equiv_dia, "0.000");
  g.Cell(r, Roughness) = Fmt(rec.roughness, "0.00000");
  g.Cell(r, DRS_Units) = rec.drs_units.Value();
  g.Cell(r, Efficiency) = Fmt(rec.efficiency, "0.00");
  g.Cell(r, Equiv_Length) = Fmt(rec.equiv_length, "0.0000");
  g.Cell(r, L_Units) = rec.l_units.Value();
  g.Cell(r, Sizing_Type) = rec.sizing_type.Value();
  g.Cell(r, Sizing_Group) = Fitting_Group_Text(rec.sizing_group);
  g.Cell(r, Min_Pipe_ID) = Fmt(rec.min_pipe_id, "0.000");
  g.Cell(r, Max_Pipe_ID) = Fmt(rec.max_pipe_id, "0.000");
  g.Cell(r, Description) = rec.description.Value();
  g.Cell(r, Reference) = rec.reference.Value();
  g.Cell(r, Specification) = rec.specification.Value();
}

// The relief valve, meter and EFV tables keep their cells as typed: a flag as "Yes", a number in
// its general form, a text as it stands. One list of a kind's columns serves both directions.
void Read_Plain(const std::string& cell, std::int16_t& v) { v = Flag_Exact(cell); }
void Read_Plain(const std::string& cell, float& v) { v = Single_Of(cell); }
template <int W> void Read_Plain(const std::string& cell, Fixed_Text<W>& t) { t.Set_Plain(cell); }
std::string Plain_Cell(std::int16_t v) { return Yes_No(v); }
std::string Plain_Cell(float v) { return General_Number_Cell(v); }
template <int W> std::string Plain_Cell(const Fixed_Text<W>& t) { return t.Value(); }

template <class R, class F>
R Plain_From(const Table_Grid& g, int r, F&& fields) {
  R rec;
  fields(rec, [&](int col, auto& v) { Read_Plain(g.Cell(r, col), v); });
  return rec;
}
template <class R, class F>
void Plain_To(const R& rec, Table_Grid& g, int r, F&& fields) {
  fields(rec, [&](int col, const auto& v) { g.Cell(r, col) = Plain_Cell(v); });
}

// The relief valve's columns but its equation, which is stored by its code.
struct Relief_Fields {
  template <class R, class F>
  void operator()(R& rec, F&& f) const {
    using namespace relief_col;
    f(Display, rec.display);
    f(Code, rec.code);
    f(Manufacturer, rec.manufacturer);
    f(Model, rec.model);
    f(Body_Size, rec.body_size);
    f(Inlet_Dia, rec.inlet_dia);
    f(Outlet_Dia, rec.outlet_dia);
    f(Orifice_Size, rec.orifice_size);
    f(Orifice_Area, rec.orifice_area);
    f(ADS_Units, rec.ads_units);
    f(Valve_Factor, rec.valve_factor);
    f(P1, rec.p1);
    f(P2, rec.p2);
    f(P3, rec.p3);
    f(Min_Differential, rec.min_differential);
    f(Reset_Differential, rec.reset_differential);
    f(Max_Inlet, rec.max_inlet);
    f(Max_Set, rec.max_set);
    f(Min_Set, rec.min_set);
    f(P_Units, rec.p_units);
    f(Description, rec.description);
    f(Reference, rec.reference);
    f(Specification, rec.specification);
  }
};

Relief_Record Relief_From(const Table_Grid& g, int r) {
  Relief_Record rec = Plain_From<Relief_Record>(g, r, Relief_Fields{});
  rec.equation = static_cast<std::int16_t>(Get_Rlf_Eq_Code(g.Cell(r, relief_col::Equation)));
  return rec;
}

void Relief_To(const Relief_Record& rec, Table_Grid& g, int r) {
  Plain_To(rec, g, r, Relief_Fields{});
  g.Cell(r, relief_col::Equation) = Get_Rlf_Eq_Name(rec.equation, "KX.5.3");
}

// Meter fields by field number: texts, Singles and the two Integers.
template <class F>
void Meter_Field(Meter_Record& m, int field, F&& f) {
  using namespace meter_field;
  switch (field) {
    case Display: f(m.display); break;
    case Code: f(m.code); break;
    case Manufacturer: f(m.manufacturer); break;
    case Model: f(m.model); break;
    case Type: f(m.type); break;
    case Size: f(m.size); break;
    case DS_Units: f(m.ds_units); break;
    case Min_Capacity: f(m.min_capacity); break;
    case Max_Capacity: f(m.max_capacity); break;
    case C_Units: f(m.c_units); break;
    case Meter_Factor: f(m.meter_factor); break;
    case F_Units: f(m.f_units); break;
    case Rated_Differential: f(m.rated_differential); break;
    case Frictional_Loss: f(m.frictional_loss); break;
    case Max_Differential: f(m.max_differential); break;
    case DL_Units: f(m.dl_units); break;
    case Rated_Pressure: f(m.rated_pressure); break;
    case Max_Pressure: f(m.max_pressure); break;
    case P_Units: f(m.p_units); break;
    case Rated_Temperature: f(m.rated_temperature); break;
    case T_Units: f(m.t_units); break;
    case Rated_SG: f(m.rated_sg); break;
    case Rated_Z: f(m.rated_z); break;
    case Rated_Patm: f(m.rated_patm); break;
    case Rated_Pb: f(m.rated_pb); break;
    case Patm_Pb_Units: f(m.patm_pb_units); break;
    case Rated_Tb: f(m.rated_tb); break;
    case Tb_Units: f(m.tb_units); break;
    case Description: f(m.description); break;
    case Reference: f(m.reference); break;
    case Specification: f(m.specification); break;
    case Max_Velocity: f(m.max_velocity); break;
    case V_Units: f(m.v_units); break;
    case Inside_Dia: f(m.inside_dia); break;
    default: break;
  }
}

int Meter_Field_Of_Column(const Table_Grid& g, int col) {
  if (col >= 0 && col < static_cast<int>(g.field_numbers.size())) return g.field_numbers[static_cast<size_t>(col)];
  return col < 35 ? Meter_Field_Numbers[col] : -1;
}

struct Meter_Setter {
  const std::string& cell;
  int field;
  void operator()(std::int16_t& v) const {
    v = static_cast<std::int16_t>(field == mf::Display ? Flag_Exact(cell) : Get_Meter_Type_Code(cell));
  }
  void operator()(float& v) const { Read_Plain(cell, v); }
  template <int W> void operator()(Fixed_Text<W>& t) const { Read_Plain(cell, t); }
};

struct Meter_Getter {
  std::string& cell;
  int field;
  void operator()(std::int16_t& v) const { cell = field == mf::Display ? Yes_No(v) : Get_Meter_Type_Name(v); }
  void operator()(float& v) const {
    cell = (field == mf::Max_Velocity || field == mf::Inside_Dia) ? Gen_Or_Empty(v) : General_Number_Cell(v);
  }
  template <int W> void operator()(Fixed_Text<W>& t) const { cell = Plain_Cell(t); }
};

Meter_Record Meter_From(const Table_Grid& g, int r) {
  Meter_Record rec;
  for (int col = 1; col < g.Cols(); ++col) {
    int field = Meter_Field_Of_Column(g, col);
    Meter_Field(rec, field, Meter_Setter{g.Cell(r, col), field});
  }
  return rec;
}

// A zero meter factor leaves the factor and its unit cell as they are.
void Meter_To(Meter_Record rec, Table_Grid& g, int r) {
  for (int col = 1; col < g.Cols(); ++col) {
    int field = Meter_Field_Of_Column(g, col);
    if ((field == mf::Meter_Factor || field == mf::F_Units) && rec.meter_factor == 0) continue;
    Meter_Field(rec, field, Meter_Getter{g.Cell(r, col), field});
  }
}

struct EFV_Fields {
  template <class R, class F>
  void operator()(R& rec, F&& f) const {
    using namespace efv_col;
    f(Display, rec.display);
    f(Code, rec.code);
    f(Manufacturer, rec.manufacturer);
    f(Model, rec.model);
    f(Body_Size, rec.body_size);
    f(Equiv_Dia, rec.equiv_dia);
    f(D_Units, rec.d_units);
    f(Equiv_Length, rec.equiv_length);
    f(L_Units, rec.l_units);
    f(Rated_Capacity, rec.rated_capacity);
    f(Q_Units, rec.q_units);
    f(Pressure_Rating, rec.pressure_rating);
    f(P_Units, rec.p_units);
    f(Data_Table, rec.data_table);
    f(Description, rec.description);
    f(Reference, rec.reference);
    f(Specification, rec.specification);
  }
};

EFV_Record EFV_From(const Table_Grid& g, int r) { return Plain_From<EFV_Record>(g, r, EFV_Fields{}); }
void EFV_To(const EFV_Record& rec, Table_Grid& g, int r) { Plain_To(rec, g, r, EFV_Fields{}); }

}  // namespace

void Make_Header(Table_Kind kind, Table_Grid& grid) {
  const auto& caps = Captions(kind);
  grid.Set_Rows(0);
  grid.Set_Cols(static_cast<int>(caps.size()));
  grid.Set_Rows(1);
  for (int c = 0; c < grid.Cols(); ++c) grid.Cell(0, c) = caps[static_cast<size_t>(c)];
  grid.field_numbers.clear();
  if (kind == Table_Kind::Meter) grid.field_numbers.assign(std::begin(Meter_Field_Numbers), std::end(Meter_Field_Numbers));
}

std::string General_Number(float value) { return General_Number_Text(value, 7, General_Form::Plain); }
std::string General_Number_Cell(float value) { return Damaged(value) ? std::string() : General_Number(value); }

int& Damaged_Number_Cells() {
  static int count = 0;
  return count;
}
std::string General_Number_Double(double value) { return General_Number_Text(value, 15, General_Form::Plain); }

std::int16_t Sizing_Group_Of(const std::string& cell) {
  size_t dash = cell.find('-');
  std::string number = dash == std::string::npos ? "1" : cell.substr(dash + 1);
  return Round_To_Int16(Num(number) - 1);
}

std::string Row_To_Record_Bytes(Table_Kind kind, const Table_Grid& g, int r) {
  switch (kind) {
    case Table_Kind::Pipe: return Encode_Record(Pipe_From(g, r));
    case Table_Kind::Regulator: return Encode_Record(Reg_From(g, r));
    case Table_Kind::Compressor: return Encode_Record(Comp_From(g, r));
    case Table_Kind::Valve: return Encode_Record(Valve_From(g, r));
    case Table_Kind::Well: return Encode_Record(Well_From(g, r));
    case Table_Kind::Fitting: return Encode_Record(Fitting_From(g, r));
    case Table_Kind::Relief: return Encode_Record(Relief_From(g, r));
    case Table_Kind::Meter: return Encode_Record(Meter_From(g, r));
    case Table_Kind::EFV: return Encode_Record(EFV_From(g, r));
  }
  return {};
}

void Record_Bytes_To_Row(Table_Kind kind, std::string_view b, Table_Grid& g, int r) {
  switch (kind) {
    case Table_Kind::Pipe: Pipe_To(Decode_Record<Pipe_Record>(b), g, r); break;
    case Table_Kind::Regulator: Reg_To(Decode_Record<Reg_Record>(b), g, r); break;
    case Table_Kind::Compressor: Comp_To(Decode_Record<Compressor_Record>(b), g, r); break;
    case Table_Kind::Valve: Valve_To(Decode_Record<Valve_Record>(b), g, r); break;
    case Table_Kind::Well: Well_To(Decode_Record<Well_Record>(b), g, r); break;
    case Table_Kind::Fitting: Fitting_To(Decode_Record<Fitting_Record>(b), g, r); break;
    case Table_Kind::Relief: Relief_To(Decode_Record<Relief_Record>(b), g, r); break;
    case Table_Kind::Meter: Meter_To(Decode_Record<Meter_Record>(b), g, r); break;
    case Table_Kind::EFV: EFV_To(Decode_Record<EFV_Record>(b), g, r); break;
  }
}

}  // namespace kx
