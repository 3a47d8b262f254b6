#include "tables/engine/table_grid.h"

#include <cmath>
#include <cstdlib>

#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "tables/engine/code_maps.h"
#include "tables/engine/record_io.h"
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

const int Meter_Field_Numbers[35] = {0,  1,  2,  3,  4,  5,  6,  35, 7,  8,  9,  10,
                                     33, 34, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                     21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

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
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Pipe_Record rec;
  rec.display = Flag_Upper(c(1));
  rec.code.Set_Padded(c(2));
  rec.material.Set_Padded(c(3));
  rec.nominal_size.Set_Padded(c(4));
  rec.use_sizing = Flag_Upper(c(5));
  rec.sizing_group = Sizing_Group_Of(c(6));
  rec.od = Single_Of(c(7));
  rec.wall = Single_Of(c(8));
  rec.id = Single_Of(Trim(c(9)));
  rec.roughness = Single_Of(Trim(c(10)));
  std::string unit = Cut_Unit_Name(c(11));
  rec.drt_units.Set_Plain(unit);
  rec.dia_factor = Table_Unit_Factor("DUS", unit);
  rec.efficiency = Single_Of(c(12));
  rec.smys = Single_Of(c(13));
  rec.s_units.Set_Padded(c(14));
  rec.description.Set_Padded(c(15));
  rec.reference.Set_Padded(c(16));
  rec.specification.Set_Padded(c(17));
  return rec;
}

void Pipe_To(const Pipe_Record& rec, Table_Grid& g, int r) {
  auto flag = [](std::int16_t v) { return v == 1 ? "Yes" : v == 0 ? "No" : ""; };
  g.Cell(r, 1) = flag(rec.display);
  g.Cell(r, 2) = rec.code.Value();
  g.Cell(r, 3) = rec.material.Value();
  g.Cell(r, 4) = rec.nominal_size.Value();
  g.Cell(r, 5) = flag(rec.use_sizing);
  g.Cell(r, 6) = "Group-" + std::to_string(rec.sizing_group + 1);
  g.Cell(r, 7) = Fmt(rec.od, "0.000");
  g.Cell(r, 8) = Fmt(rec.wall, "0.0000");
  g.Cell(r, 9) = Fmt(rec.id, "0.000");
  g.Cell(r, 10) = Fmt(rec.roughness, "0.00000");
  g.Cell(r, 11) = rec.drt_units.Value();
  g.Cell(r, 12) = Fmt(rec.efficiency, "0.00");
  g.Cell(r, 13) = Fmt(rec.smys, "0");
  g.Cell(r, 14) = rec.s_units.Value();
  g.Cell(r, 15) = rec.description.Value();
  g.Cell(r, 16) = rec.reference.Value();
  g.Cell(r, 17) = rec.specification.Value();
}

Reg_Record Reg_From(const Table_Grid& g, int r) {
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Reg_Record rec;
  rec.display = Flag_Exact(c(1));
  rec.code.Set_Plain(c(2));
  rec.manufacturer.Set_Plain(c(3));
  rec.model.Set_Plain(c(4));
  rec.body_size.Set_Plain(c(5));
  rec.orifice_size.Set_Plain(c(6));
  rec.outlet_dia = Single_Of(c(7));
  rec.ds_units.Set_Plain(c(8));
  rec.control_eq = static_cast<std::int16_t>(Get_Reg_Eq_Code(c(9)));
  rec.control_table.Set_Plain(c(10));
  rec.valve_factor = Single_Of(c(11));
  rec.control_p1 = Single_Of(c(12));
  rec.control_p2 = Single_Of(c(13));
  rec.failed_eq = static_cast<std::int16_t>(Get_Reg_Eq_Code(c(15)));
  rec.failed_table.Set_Plain(c(16));
  rec.wide_open_factor = Single_Of(c(17));
  rec.failed_p1 = Single_Of(c(18));
  rec.failed_p2 = Single_Of(c(19));
  rec.min_differential = Single_Of(c(20));
  rec.max_inlet = Single_Of(c(21));
  rec.max_control = Single_Of(c(22));
  rec.min_control = Single_Of(c(23));
  rec.p_units.Set_Plain(c(24));
  rec.description.Set_Plain(c(25));
  rec.reference.Set_Plain(c(26));
  rec.specification.Set_Plain(c(27));
  rec.reserved_text.Set_Plain("");
  return rec;
}

void Reg_To(const Reg_Record& rec, Table_Grid& g, int r) {
  g.Cell(r, 1) = Yes_No(rec.display);
  g.Cell(r, 2) = rec.code.Value();
  g.Cell(r, 3) = rec.manufacturer.Value();
  g.Cell(r, 4) = rec.model.Value();
  g.Cell(r, 5) = rec.body_size.Value();
  g.Cell(r, 6) = rec.orifice_size.Value();
  g.Cell(r, 7) = General_Number_Cell(rec.outlet_dia);
  g.Cell(r, 8) = rec.ds_units.Value();
  g.Cell(r, 9) = Get_Reg_Eq_Name(rec.control_eq);
  g.Cell(r, 10) = rec.control_table.Value();
  g.Cell(r, 11) = General_Number_Cell(rec.valve_factor);
  g.Cell(r, 12) = General_Number_Cell(rec.control_p1);
  g.Cell(r, 13) = General_Number_Cell(rec.control_p2);
  g.Cell(r, 14) = "";
  g.Cell(r, 15) = Get_Reg_Eq_Name(rec.failed_eq);
  g.Cell(r, 16) = rec.failed_table.Value();
  g.Cell(r, 17) = General_Number_Cell(rec.wide_open_factor);
  g.Cell(r, 18) = General_Number_Cell(rec.failed_p1);
  g.Cell(r, 19) = General_Number_Cell(rec.failed_p2);
  g.Cell(r, 20) = General_Number_Cell(rec.min_differential);
  g.Cell(r, 21) = General_Number_Cell(rec.max_inlet);
  g.Cell(r, 22) = General_Number_Cell(rec.max_control);
  g.Cell(r, 23) = General_Number_Cell(rec.min_control);
  g.Cell(r, 24) = rec.p_units.Value();
  g.Cell(r, 25) = rec.description.Value();
  g.Cell(r, 26) = rec.reference.Value();
  g.Cell(r, 27) = rec.specification.Value();
}

Compressor_Record Comp_From(const Table_Grid& g, int r) {
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Compressor_Record rec;
  rec.display = Flag_Upper(c(1));
  rec.code.Set_Padded(c(2));
  rec.equation.Set_Padded(c(3));
  rec.p1 = Via_Text(c(4));
  rec.p2 = Via_Text(c(5));
  rec.p3 = Via_Text(c(6));
  rec.fuel = Via_Text(c(7));
  rec.fuel_units.Set_Padded(c(8));
  rec.rated_power = Via_Text(c(9));
  rec.power_units.Set_Padded(c(10));
  rec.description.Set_Padded(c(11));
  rec.reference.Set_Padded(c(12));
  rec.specification.Set_Padded(c(13));
  return rec;
}

void Comp_To(const Compressor_Record& rec, Table_Grid& g, int r) {
  g.Cell(r, 1) = Yes_No(rec.display);
  g.Cell(r, 2) = rec.code.Value();
  g.Cell(r, 3) = rec.equation.Value();
  g.Cell(r, 4) = Compressor_Cell(rec.p1, "0.000");
  g.Cell(r, 5) = Compressor_Cell(rec.p2, "0.000");
  g.Cell(r, 6) = Compressor_Cell(rec.p3, "0.000");
  g.Cell(r, 7) = Compressor_Cell(rec.fuel, "0.000");
  g.Cell(r, 8) = rec.fuel_units.Value();
  g.Cell(r, 9) = Compressor_Cell(rec.rated_power, "0.0");
  g.Cell(r, 10) = rec.power_units.Value();
  g.Cell(r, 11) = rec.description.Value();
  g.Cell(r, 12) = rec.reference.Value();
  g.Cell(r, 13) = rec.specification.Value();
}

Valve_Record Valve_From(const Table_Grid& g, int r) {
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Valve_Record rec;
  rec.display = Flag_Upper(c(1));
  rec.code.Set_Padded(c(2));
  rec.equation = static_cast<std::int16_t>(Get_Valve_Eq_Code(Trim(c(3))));
  rec.equiv_dia = Single_Of(c(4));
  rec.d_units.Set_Padded(c(5));
  rec.valve_factor = Single_Of(c(6));
  rec.p1 = Single_Of(c(7));
  rec.pressure_rating = Single_Of(c(8));
  rec.p_units.Set_Padded(c(9));
  rec.description.Set_Padded(c(10));
  rec.reference.Set_Padded(c(11));
  rec.specification.Set_Padded(c(12));
  return rec;
}

void Valve_To(const Valve_Record& rec, Table_Grid& g, int r) {
  g.Cell(r, 1) = Yes_No(rec.display);
  g.Cell(r, 2) = rec.code.Value();
  g.Cell(r, 3) = Get_Valve_Eq_Name(rec.equation);
  g.Cell(r, 4) = Fmt(rec.equiv_dia, "0.000");
  g.Cell(r, 5) = rec.d_units.Value();
  g.Cell(r, 6) = Fmt(rec.valve_factor, "0.000");
  g.Cell(r, 7) = Fmt(rec.p1, "0.000");
  g.Cell(r, 8) = Fmt(rec.pressure_rating, "0.00");
  g.Cell(r, 9) = rec.p_units.Value();
  g.Cell(r, 10) = rec.description.Value();
  g.Cell(r, 11) = rec.reference.Value();
  g.Cell(r, 12) = rec.specification.Value();
}

Well_Record Well_From(const Table_Grid& g, int r) {
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Well_Record rec;
  rec.display = Flag_Upper(c(1));
  rec.code.Set_Padded(c(2));
  rec.reserved1.Set_Padded("");
  // Kept as texts in the file: the program's own notation, whatever the locale.
  rec.coefficient.Set_Padded(Normalize_Number_Text(General_Number_Double(Num(c(3)))));
  rec.exponent.Set_Padded(Normalize_Number_Text(General_Number_Double(Num(c(4)))));
  rec.reserved2.Set_Padded("");
  rec.reserved3.Set_Padded("");
  rec.reserved4.Set_Padded("");
  rec.description.Set_Padded(c(5));
  rec.reference.Set_Padded(c(6));
  rec.specification.Set_Padded(c(7));
  return rec;
}

void Well_To(const Well_Record& rec, Table_Grid& g, int r) {
  g.Cell(r, 1) = Yes_No(rec.display);
  g.Cell(r, 2) = rec.code.Value();
  g.Cell(r, 3) = Format_Value(Num(rec.coefficient.Value()), "0.000");
  g.Cell(r, 4) = Format_Value(Num(rec.exponent.Value()), "0.000");
  g.Cell(r, 5) = rec.description.Value();
  g.Cell(r, 6) = rec.reference.Value();
  g.Cell(r, 7) = rec.specification.Value();
}

Fitting_Record Fitting_From(const Table_Grid& g, int r) {
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Fitting_Record rec;
  rec.display = Flag_Upper(c(1));
  rec.code.Set_Padded(c(2));
  rec.fitting_type.Set_Padded(c(3));
  rec.nominal_size.Set_Padded(c(4));
  rec.equiv_length = Single_Of(c(9));
  rec.equiv_dia = Single_Of(c(5));
  rec.roughness = Single_Of(c(6));
  rec.efficiency = Single_Of(c(8));
  rec.drs_units.Set_Padded(c(7));
  rec.l_units.Set_Padded(c(10));
  rec.sizing_type.Set_Padded(c(11));
  rec.sizing_group = Fitting_Group_Of(c(12));
  rec.min_pipe_id = Single_Of(c(13));
  rec.max_pipe_id = Single_Of(c(14));
  rec.description.Set_Padded(c(15));
  rec.reference.Set_Padded(c(16));
  rec.specification.Set_Padded(c(17));
  return rec;
}

void Fitting_To(const Fitting_Record& rec, Table_Grid& g, int r) {
  g.Cell(r, 1) = Yes_No(rec.display);
  g.Cell(r, 2) = rec.code.Value();
  g.Cell(r, 3) = rec.fitting_type.Value();
  g.Cell(r, 4) = rec.nominal_size.Value();
  g.Cell(r, 5) = Fmt(rec.equiv_dia, "0.000");
  g.Cell(r, 6) = Fmt(rec.roughness, "0.00000");
  g.Cell(r, 7) = rec.drs_units.Value();
  g.Cell(r, 8) = Fmt(rec.efficiency, "0.00");
  g.Cell(r, 9) = Fmt(rec.equiv_length, "0.0000");
  g.Cell(r, 10) = rec.l_units.Value();
  g.Cell(r, 11) = rec.sizing_type.Value();
  g.Cell(r, 12) = Fitting_Group_Text(rec.sizing_group);
  g.Cell(r, 13) = Fmt(rec.min_pipe_id, "0.000");
  g.Cell(r, 14) = Fmt(rec.max_pipe_id, "0.000");
  g.Cell(r, 15) = rec.description.Value();
  g.Cell(r, 16) = rec.reference.Value();
  g.Cell(r, 17) = rec.specification.Value();
}

Relief_Record Relief_From(const Table_Grid& g, int r) {
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  Relief_Record rec;
  rec.display = Flag_Exact(c(1));
  rec.code.Set_Plain(c(2));
  rec.manufacturer.Set_Plain(c(3));
  rec.model.Set_Plain(c(4));
  rec.body_size.Set_Plain(c(5));
  rec.inlet_dia = Single_Of(c(6));
  rec.outlet_dia = Single_Of(c(7));
  rec.orifice_size.Set_Plain(c(8));
  rec.orifice_area = Single_Of(c(9));
  rec.ads_units.Set_Plain(c(10));
  rec.equation = static_cast<std::int16_t>(Get_Rlf_Eq_Code(c(11)));
  rec.valve_factor = Single_Of(c(12));
  rec.p1 = Single_Of(c(13));
  rec.p2 = Single_Of(c(14));
  rec.p3 = Single_Of(c(15));
  rec.min_differential = Single_Of(c(16));
  rec.reset_differential = Single_Of(c(17));
  rec.max_inlet = Single_Of(c(18));
  rec.max_set = Single_Of(c(19));
  rec.min_set = Single_Of(c(20));
  rec.p_units.Set_Plain(c(21));
  rec.description.Set_Plain(c(22));
  rec.reference.Set_Plain(c(23));
  rec.specification.Set_Plain(c(24));
  return rec;
}

void Relief_To(const Relief_Record& rec, Table_Grid& g, int r) {
  g.Cell(r, 1) = Yes_No(rec.display);
  g.Cell(r, 2) = rec.code.Value();
  g.Cell(r, 3) = rec.manufacturer.Value();
  g.Cell(r, 4) = rec.model.Value();
  g.Cell(r, 5) = rec.body_size.Value();
  g.Cell(r, 6) = General_Number_Cell(rec.inlet_dia);
  g.Cell(r, 7) = General_Number_Cell(rec.outlet_dia);
  g.Cell(r, 8) = rec.orifice_size.Value();
  g.Cell(r, 9) = General_Number_Cell(rec.orifice_area);
  g.Cell(r, 10) = rec.ads_units.Value();
  g.Cell(r, 11) = Get_Rlf_Eq_Name(rec.equation, "KX.5.3");
  g.Cell(r, 12) = General_Number_Cell(rec.valve_factor);
  g.Cell(r, 13) = General_Number_Cell(rec.p1);
  g.Cell(r, 14) = General_Number_Cell(rec.p2);
  g.Cell(r, 15) = General_Number_Cell(rec.p3);
  g.Cell(r, 16) = General_Number_Cell(rec.min_differential);
  g.Cell(r, 17) = General_Number_Cell(rec.reset_differential);
  g.Cell(r, 18) = General_Number_Cell(rec.max_inlet);
  g.Cell(r, 19) = General_Number_Cell(rec.max_set);
  g.Cell(r, 20) = General_Number_Cell(rec.min_set);
  g.Cell(r, 21) = rec.p_units.Value();
  g.Cell(r, 22) = rec.description.Value();
  g.Cell(r, 23) = rec.reference.Value();
  g.Cell(r, 24) = rec.specification.Value();
}

// Meter fields by field number: texts, Singles and the two Integers.
template <class F>
void Meter_Field(Meter_Record& m, int field, F&& f) {
  switch (field) {
    case 1: f(m.display); break;
    case 2: f(m.code); break;
    case 3: f(m.manufacturer); break;
    case 4: f(m.model); break;
    case 5: f(m.type); break;
    case 6: f(m.size); break;
    case 7: f(m.ds_units); break;
    case 8: f(m.min_capacity); break;
    case 9: f(m.max_capacity); break;
    case 10: f(m.c_units); break;
    case 11: f(m.meter_factor); break;
    case 12: f(m.f_units); break;
    case 13: f(m.rated_differential); break;
    case 14: f(m.frictional_loss); break;
    case 15: f(m.max_differential); break;
    case 16: f(m.dl_units); break;
    case 17: f(m.rated_pressure); break;
    case 18: f(m.max_pressure); break;
    case 19: f(m.p_units); break;
    case 20: f(m.rated_temperature); break;
    case 21: f(m.t_units); break;
    case 22: f(m.rated_sg); break;
    case 23: f(m.rated_z); break;
    case 24: f(m.rated_patm); break;
    case 25: f(m.rated_pb); break;
    case 26: f(m.patm_pb_units); break;
    case 27: f(m.rated_tb); break;
    case 28: f(m.tb_units); break;
    case 29: f(m.description); break;
    case 30: f(m.reference); break;
    case 31: f(m.specification); break;
    case 33: f(m.max_velocity); break;
    case 34: f(m.v_units); break;
    case 35: f(m.inside_dia); break;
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
    v = static_cast<std::int16_t>(field == 1 ? Flag_Exact(cell) : Get_Meter_Type_Code(cell));
  }
  void operator()(float& v) const { v = Single_Of(cell); }
  template <int W> void operator()(Fixed_Text<W>& t) const { t.Set_Plain(cell); }
};

struct Meter_Getter {
  std::string& cell;
  int field;
  void operator()(std::int16_t& v) const { cell = field == 1 ? Yes_No(v) : Get_Meter_Type_Name(v); }
  void operator()(float& v) const {
    cell = (field == 33 || field == 35) ? Gen_Or_Empty(v) : General_Number_Cell(v);
  }
  template <int W> void operator()(Fixed_Text<W>& t) const { cell = t.Value(); }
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
    if ((field == 11 || field == 12) && rec.meter_factor == 0) continue;
    Meter_Field(rec, field, Meter_Getter{g.Cell(r, col), field});
  }
}

EFV_Record EFV_From(const Table_Grid& g, int r) {
  auto c = [&](int col) -> const std::string& { return g.Cell(r, col); };
  EFV_Record rec;
  rec.display = Flag_Exact(c(1));
  rec.code.Set_Plain(c(2));
  rec.manufacturer.Set_Plain(c(3));
  rec.model.Set_Plain(c(4));
  rec.body_size.Set_Plain(c(5));
  rec.equiv_dia = Single_Of(c(6));
  rec.d_units.Set_Plain(c(7));
  rec.equiv_length = Single_Of(c(8));
  rec.l_units.Set_Plain(c(9));
  rec.rated_capacity = Single_Of(c(10));
  rec.q_units.Set_Plain(c(11));
  rec.pressure_rating = Single_Of(c(12));
  rec.p_units.Set_Plain(c(13));
  rec.data_table.Set_Plain(c(14));
  rec.description.Set_Plain(c(15));
  rec.reference.Set_Plain(c(16));
  rec.specification.Set_Plain(c(17));
  return rec;
}

void EFV_To(const EFV_Record& rec, Table_Grid& g, int r) {
  g.Cell(r, 1) = Yes_No(rec.display);
  g.Cell(r, 2) = rec.code.Value();
  g.Cell(r, 3) = rec.manufacturer.Value();
  g.Cell(r, 4) = rec.model.Value();
  g.Cell(r, 5) = rec.body_size.Value();
  g.Cell(r, 6) = General_Number_Cell(rec.equiv_dia);
  g.Cell(r, 7) = rec.d_units.Value();
  g.Cell(r, 8) = General_Number_Cell(rec.equiv_length);
  g.Cell(r, 9) = rec.l_units.Value();
  g.Cell(r, 10) = General_Number_Cell(rec.rated_capacity);
  g.Cell(r, 11) = rec.q_units.Value();
  g.Cell(r, 12) = General_Number_Cell(rec.pressure_rating);
  g.Cell(r, 13) = rec.p_units.Value();
  g.Cell(r, 14) = rec.data_table.Value();
  g.Cell(r, 15) = rec.description.Value();
  g.Cell(r, 16) = rec.reference.Value();
  g.Cell(r, 17) = rec.specification.Value();
}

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
