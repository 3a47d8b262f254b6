/*
 * Turns rows of a table grid, whose cells are all text, into the typed records of a table file and
 * back, and keeps the grid's cells and colours in step. Row_To_Record_Bytes reads a row's cells
 * into a record and encodes it; Record_Bytes_To_Row decodes a record and writes its fields as cell
 * texts. Each kind has one description of its columns that both directions walk, so a column added
 * there is read and written together. The grid must have its columns and the row before a record
 * is written into it, which Make_Header begins by laying down the caption row. Numbers that are
 * not finite leave empty cells and add to one counter shared by all grids.
 */
#include "tables/engine/table_grid.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "tables/engine/code_maps.h"
#include "tables/engine/record_io.h"
#include "tables/engine/table_columns.h"
#include "tables/engine/table_units.h"

namespace kx {

// Columns cut off lose their texts and colours for good, while those that remain keep them along
// with their width and alignment. New columns start empty, in the default colour, with width 0 and
// left aligned.
void Table_Grid::Set_Cols(int cols) {
  cols_ = cols;
  for (auto& row : cells_) row.resize(static_cast<size_t>(cols));
  for (auto& row : colours_) row.resize(static_cast<size_t>(cols), Default_Colour);
  widths.resize(static_cast<size_t>(cols), 0);
  aligns.resize(static_cast<size_t>(cols), Cell_Align::Left);
}
// A negative count is taken as 0. Rows are dropped from or added at the end, and a new row gets as
// many cells as the current column count, so rows made before Set_Cols are widened by it later.
void Table_Grid::Set_Rows(int rows) {
  cells_.resize(static_cast<size_t>(std::max(rows, 0)), std::vector<std::string>(static_cast<size_t>(cols_)));
  // The row count is taken from cells_ so that both arrays have the same number of rows; Colour
  // and Set_Colour check against one size and index the other.
  colours_.resize(cells_.size(), std::vector<std::int32_t>(static_cast<size_t>(cols_), Default_Colour));
}
// An index outside the grid is pulled to the nearest end rather than refused: with 5 rows, -2
// inserts in front of row 0 and 9 appends as row 5. References got from Cell earlier must not be
// used after this, as the rows move.
void Table_Grid::Insert_Row(int index) {
  index = std::clamp(index, 0, Rows());
  cells_.insert(cells_.begin() + index, std::vector<std::string>(static_cast<size_t>(cols_)));
  colours_.insert(colours_.begin() + index, std::vector<std::int32_t>(static_cast<size_t>(cols_), Default_Colour));
}
// Unlike Insert_Row, an index outside the grid does nothing here; clamping it would delete a row
// nobody named.
void Table_Grid::Remove_Row(int index) {
  if (index < 0 || index >= Rows()) return;
  cells_.erase(cells_.begin() + index);
  colours_.erase(colours_.begin() + index);
}
// A cell outside the grid reads as the default colour, so drawing code may ask without checking
// first.
std::int32_t Table_Grid::Colour(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return Default_Colour;
  return colours_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}
void Table_Grid::Set_Colour(int row, int col, std::int32_t rgb) {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return;
  colours_[static_cast<size_t>(row)][static_cast<size_t>(col)] = rgb;
}
// Outside the grid this hands out one shared scratch string, emptied on each such call. What is
// written to it is lost, and two references got this way are the same string, so a result should
// be used before the next call.
std::string& Table_Grid::Cell(int row, int col) {
  static std::string scratch;
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return scratch = {};
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}
// Reading outside the grid gives an empty text, so a record read from a row that does not exist is
// built from empty cells rather than failing.
const std::string& Table_Grid::Cell(int row, int col) const {
  static const std::string empty;
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return empty;
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

namespace {

// The lists stand in the order of the Table_Kind values, which pick them by index, and a caption's
// place in its list is its grid column. Inserting a caption shifts the columns after it, so the
// kind's column constants must shift as well.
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
// Entry c is the field under meter caption c, and both lists have 35 entries; a new meter column
// has to go into both at the same place.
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
// "yes" and "YES" both give 1; any other text, an empty cell included, gives 0.
std::int16_t Flag_Upper(const std::string& cell) { return Upper_Case(Trim(cell)) == "YES" ? 1 : 0; }
// Case counts here: "Yes" gives 1 but "YES" gives 0.
std::int16_t Flag_Exact(const std::string& cell) { return Trim(cell) == "Yes" ? 1 : 0; }
// Any nonzero value shows as "Yes", so a stored -1 becomes 1 once the cell is read back.
std::string Yes_No(std::int16_t v) { return v != 0 ? "Yes" : "No"; }
// A number that is no number (a damaged record) leaves its cell empty and is counted.
bool Damaged(double v) {
  // Catches both infinities as well as NaN, before any of them reaches the formatting.
  if (std::isfinite(v)) return false;
  ++Damaged_Number_Cells();
  return true;
}
std::string Fmt(float v, const char* format) { return Damaged(v) ? std::string() : Format_Value(v, format); }
// A damaged value is not equal to 0, so it still goes through General_Number_Cell and is counted
// there.
std::string Gen_Or_Empty(float v) { return v == 0 ? std::string() : General_Number_Cell(v); }

std::int16_t Round_To_Int16(double v) {
  double r = std::nearbyint(v);
  // Only NaN differs from itself. It has to be caught before the clamp, which would let it through
  // to a cast with no defined result.
  if (!(r == r)) return 0;
  return static_cast<std::int16_t>(std::clamp(r, -32768.0, 32767.0));
}

// The four named groups have fixed codes at the top of the range and are matched without regard to
// case. Every other text goes through Sizing_Group_Of, so "Group-3" gives 2 and a name without a
// dash gives 0.
std::int16_t Fitting_Group_Of(const std::string& cell) {
  std::string upper = Upper_Case(cell);
  if (upper == "ANY") return 99;
  if (upper == "CONNECTION") return 98;
  if (upper == "TERMINATION") return 97;
  if (upper == "NONE") return 96;
  return Sizing_Group_Of(cell);
}

// The reverse of Fitting_Group_Of: codes 96 to 99 show their names, others count from 1 in the
// cell, so a stored 2 shows "Group-3". The names here and there must change together.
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
  // The number is parsed, written as the general text of a double and parsed again before it is
  // narrowed to a Single. A value too large for a Single is stored as 0.
  return To_Single(Num(General_Number_Double(Num(cell)))).value_or(0.0f);
}
// The Single is formatted from its general text, so the cell is rounded from that decimal text and
// not from the longer binary value behind it. The damage check comes first, since text made from
// NaN or an infinity must not be parsed as a number.
std::string Compressor_Cell(float v, const char* format) {
  return Damaged(v) ? std::string() : Format_Value(Num(General_Number(v)), format);
}

// One column of a kind's grid: how its cell becomes the record's field and how the field is
// written back. A kind's columns are one list that both directions walk; a column without a
// `read` is only written, one without a `write` only read.
template <class R>
struct Grid_Column {
  int col = 0;
  std::function<void(R&, const std::string&)> read;
  std::function<std::string(const R&)> write;
};

// A text kept padded (the pipe, compressor, valve, well and fitting tables) or as typed (the
// regulator table).
template <class R, int W>
Grid_Column<R> Text_Column(int col, Fixed_Text<W> R::*m, bool padded = true) {
  // The lambdas capture by value because they end up in static column lists that outlive this
  // call; a reference to `m` or `padded` would dangle.
  return {col,
          [m, padded](R& rec, const std::string& cell) {
            if (padded)
              (rec.*m).Set_Padded(cell);
            else
              (rec.*m).Set_Plain(cell);
          },
          [m](const R& rec) { return (rec.*m).Value(); }};
}
// A Single written in `format`, or in its general form without one.
template <class R>
Grid_Column<R> Number_Column(int col, float R::*m, const char* format = nullptr) {
  // Only the pointer `format` is kept, so it must be a string literal or live as long as the
  // column lists. Digits the format leaves out are gone at the next save, because the record is
  // rebuilt from the cell: 0.3754 shown with "0.000" is stored again as 0.375.
  return {col, [m](R& rec, const std::string& cell) { rec.*m = Single_Of(cell); },
          [m, format](const R& rec) { return format ? Fmt(rec.*m, format) : General_Number_Cell(rec.*m); }};
}
// A "Yes"/"No" flag: read without regard to case, or only as "Yes" exactly.
template <class R>
Grid_Column<R> Flag_Column(int col, std::int16_t R::*m, bool any_case = true) {
  // Both readings share the same writing, which shows any nonzero value as "Yes".
  return {col, [m, any_case](R& rec, const std::string& cell) { rec.*m = any_case ? Flag_Upper(cell) : Flag_Exact(cell); },
          [m](const R& rec) { return Yes_No(rec.*m); }};
}

template <class R>
R Read_Row(const Table_Grid& g, int r, const std::vector<Grid_Column<R>>& columns) {
  // A field that no column reads keeps the value the record type starts with, so a derived or
  // reserved field has to be set by a column's `read` or by the caller.
  R rec;
  for (const Grid_Column<R>& c : columns)
    if (c.read) c.read(rec, g.Cell(r, c.col));
  return rec;
}
template <class R>
void Write_Row(const R& rec, Table_Grid& g, int r, const std::vector<Grid_Column<R>>& columns) {
  // Only cells named by a column are touched. "Rec #" is in none of the lists, so its cell stays
  // as it was and numbering the rows is up to the caller.
  for (const Grid_Column<R>& c : columns)
    if (c.write) g.Cell(r, c.col) = c.write(rec);
}

const std::vector<Grid_Column<Pipe_Record>>& Pipe_Columns() {
  using namespace pipe_col;
  using R = Pipe_Record;
  // A flag the file holds as neither 1 nor 0 shows empty.
  auto flag = [](std::int16_t R::*m) {
    // Column 0 is only a placeholder; whoever calls `flag` must set `col` afterwards, or the flag
    // would be written over the "Rec #" cell.
    Grid_Column<R> c = Flag_Column<R>(0, m);
    // Replaces the usual writing, which would show a stored 2 as "Yes". The empty cell reads back
    // as 0, so such a flag becomes 0 once the row is saved.
    c.write = [m](const R& rec) { return std::string(rec.*m == 1 ? "Yes" : rec.*m == 0 ? "No" : ""); };
    return c;
  };
  // Takes the writing of Number_Column as it is and changes only the reading, which trims the cell
  // before it is converted.
  auto trimmed = [](int col, float R::*m, const char* format) {
    Grid_Column<R> c = Number_Column<R>(col, m, format);
    c.read = [m](R& rec, const std::string& cell) { rec.*m = Single_Of(Trim(cell)); };
    return c;
  };
  // The list is built once, at the first call, by a lambda that runs on the spot. It may capture
  // the helpers by reference since they are still alive then; the column functions it leaves
  // behind hold their own copies.
  static const std::vector<Grid_Column<R>> columns = [&] {
    Grid_Column<R> display = flag(&R::display), use_sizing = flag(&R::use_sizing);
    display.col = Display;
    use_sizing.col = Use_Sizing;
    // The sizing group counts from 0 in the record and from 1 in the cell: a stored 2 shows
    // "Group-3", and "Group-3" reads back as 3 - 1 = 2. The order of the entries is free, as each
    // carries its column.
    return std::vector<Grid_Column<R>>{
        display,
        Text_Column<R>(Code, &R::code),
        Text_Column<R>(Material, &R::material),
        Text_Column<R>(Nominal_Size, &R::nominal_size),
        use_sizing,
        {Sizing_Group, [](R& rec, const std::string& cell) { rec.sizing_group = Sizing_Group_Of(cell); },
         [](const R& rec) { return "Group-" + std::to_string(rec.sizing_group + 1); }},
        Number_Column<R>(Outside_Dia, &R::od, "0.000"),
        Number_Column<R>(Wall, &R::wall, "0.0000"),
        trimmed(Inside_Dia, &R::id, "0.000"),
        trimmed(Roughness, &R::roughness, "0.00000"),
        {DRT_Units,
         [](R& rec, const std::string& cell) {
           // The stored unit and the diameter factor both come from this one cut name, so they
           // agree with each other. The factor has no cell of its own: it is worked out anew on
           // every read, and a factor held by a loaded record is not carried through the grid.
           const std::string unit = Cut_Unit_Name(cell);
           rec.drt_units.Set_Plain(unit);
           rec.dia_factor = Table_Unit_Factor("DUS", unit);
         },
         [](const R& rec) { return rec.drt_units.Value(); }},
        Number_Column<R>(Efficiency, &R::efficiency, "0.00"),
        Number_Column<R>(SMYS, &R::smys, "0"),
        Text_Column<R>(S_Units, &R::s_units),
        Text_Column<R>(Description, &R::description),
        Text_Column<R>(Reference, &R::reference),
        Text_Column<R>(Specification, &R::specification)};
  }();
  return columns;
}

const std::vector<Grid_Column<Reg_Record>>& Reg_Columns() {
  using namespace reg_col;
  using R = Reg_Record;
  // The `auto` member type lets one helper take texts of every width. The false stores them as
  // typed, without padding.
  auto text = [](int col, auto R::*m) { return Text_Column<R>(col, m, false); };
  auto number = [](int col, float R::*m) { return Number_Column<R>(col, m); };
  // The cell shows the equation's name while the record holds its code, so the name and code
  // lookups must stay inverses of each other for a row to survive a load and a save.
  auto equation = [](int col, std::int16_t R::*m) {
    return Grid_Column<R>{col,
                          [m](R& rec, const std::string& cell) { rec.*m = static_cast<std::int16_t>(Get_Reg_Eq_Code(cell)); },
                          [m](const R& rec) { return Get_Reg_Eq_Name(rec.*m); }};
  };
  // The display flag counts only as exactly "Yes". The Failed_Is_Control cell is blanked whenever
  // a record is written into the row and is never read, so nothing typed there reaches the record.
  static const std::vector<Grid_Column<R>> columns = {
      Flag_Column<R>(Display, &R::display, false),
      text(Code, &R::code),
      text(Manufacturer, &R::manufacturer),
      text(Model, &R::model),
      text(Body_Size, &R::body_size),
      text(Orifice_Size, &R::orifice_size),
      number(Outlet_Dia, &R::outlet_dia),
      text(DS_Units, &R::ds_units),
      equation(Control_Eq, &R::control_eq),
      text(Control_Table, &R::control_table),
      number(Valve_Factor, &R::valve_factor),
      number(Control_P1, &R::control_p1),
      number(Control_P2, &R::control_p2),
      {Failed_Is_Control, nullptr, [](const R&) { return std::string(); }},
      equation(Failed_Eq, &R::failed_eq),
      text(Failed_Table, &R::failed_table),
      number(Wide_Open_Factor, &R::wide_open_factor),
      number(Failed_P1, &R::failed_p1),
      number(Failed_P2, &R::failed_p2),
      number(Min_Differential, &R::min_differential),
      number(Max_Inlet, &R::max_inlet),
      number(Max_Control, &R::max_control),
      number(Min_Control, &R::min_control),
      text(P_Units, &R::p_units),
      text(Description, &R::description),
      text(Reference, &R::reference),
      text(Specification, &R::specification)};
  return columns;
}

const std::vector<Grid_Column<Compressor_Record>>& Comp_Columns() {
  using namespace comp_col;
  using R = Compressor_Record;
  // Stored through its general text, as the compressor table keeps it.
  auto number = [](int col, float R::*m, const char* format) {
    // Reading and writing both pass through the general text, so these columns cannot use
    // Number_Column, which converts the Single directly.
    return Grid_Column<R>{col, [m](R& rec, const std::string& cell) { rec.*m = Via_Text(cell); },
                          [m, format](const R& rec) { return Compressor_Cell(rec.*m, format); }};
  };
  static const std::vector<Grid_Column<R>> columns = {
      Flag_Column<R>(Display, &R::display),
      Text_Column<R>(Code, &R::code),
      Text_Column<R>(Equation, &R::equation),
      number(P1, &R::p1, "0.000"),
      number(P2, &R::p2, "0.000"),
      number(P3, &R::p3, "0.000"),
      number(Fuel, &R::fuel, "0.000"),
      Text_Column<R>(Fuel_Units, &R::fuel_units),
      number(Rated_Power, &R::rated_power, "0.0"),
      Text_Column<R>(Power_Units, &R::power_units),
      Text_Column<R>(Description, &R::description),
      Text_Column<R>(Reference, &R::reference),
      Text_Column<R>(Specification, &R::specification)};
  return columns;
}

const std::vector<Grid_Column<Valve_Record>>& Valve_Columns() {
  using namespace valve_col;
  using R = Valve_Record;
  // The equation is stored by its code and shown by its name; the cell is trimmed before the
  // lookup.
  static const std::vector<Grid_Column<R>> columns = {
      Flag_Column<R>(Display, &R::display),
      Text_Column<R>(Code, &R::code),
      {Equation, [](R& rec, const std::string& cell) { rec.equation = static_cast<std::int16_t>(Get_Valve_Eq_Code(Trim(cell))); },
       [](const R& rec) { return Get_Valve_Eq_Name(rec.equation); }},
      Number_Column<R>(Equiv_Dia, &R::equiv_dia, "0.000"),
      Text_Column<R>(D_Units, &R::d_units),
      Number_Column<R>(Valve_Factor, &R::valve_factor, "0.000"),
      Number_Column<R>(P1, &R::p1, "0.000"),
      Number_Column<R>(Pressure_Rating, &R::pressure_rating, "0.00"),
      Text_Column<R>(P_Units, &R::p_units),
      Text_Column<R>(Description, &R::description),
      Text_Column<R>(Reference, &R::reference),
      Text_Column<R>(Specification, &R::specification)};
  return columns;
}

const std::vector<Grid_Column<Well_Record>>& Well_Columns() {
  using namespace well_col;
  using R = Well_Record;
  // Kept as texts in the file: the program's own notation, whatever the locale.
  auto number = [](int col, auto R::*m) {
    // The record's field is a text here, so the number is parsed in both directions: a cell "0.75"
    // is stored as the padded text 0.75 and comes back as "0.750". Digits past the third decimal
    // do not survive a trip through the grid.
    return Grid_Column<R>{
        col,
        [m](R& rec, const std::string& cell) {
          (rec.*m).Set_Padded(Normalize_Number_Text(General_Number_Double(Num(cell))));
        },
        [m](const R& rec) { return Format_Value(Num((rec.*m).Value()), "0.000"); }};
  };
  static const std::vector<Grid_Column<R>> columns = {
      Flag_Column<R>(Display, &R::display),
      Text_Column<R>(Code, &R::code),
      number(Coefficient, &R::coefficient),
      number(Exponent, &R::exponent),
      Text_Column<R>(Description, &R::description),
      Text_Column<R>(Reference, &R::reference),
      Text_Column<R>(Specification, &R::specification)};
  return columns;
}

const std::vector<Grid_Column<Fitting_Record>>& Fitting_Columns() {
  using namespace fitting_col;
  using R = Fitting_Record;
  // The entries need not follow the grid's order, as each names its column: the equivalent length
  // stands before the diameter here but is shown after it. The sizing group has its own pair of
  // functions because of the named groups.
  static const std::vector<Grid_Column<R>> columns = {
      Flag_Column<R>(Display, &R::display),
      Text_Column<R>(Code, &R::code),
      Text_Column<R>(Fitting_Type, &R::fitting_type),
      Text_Column<R>(Nominal_Size, &R::nominal_size),
      Number_Column<R>(Equiv_Length, &R::equiv_length, "0.0000"),
      Number_Column<R>(Equiv_Dia, &R::equiv_dia, "0.000"),
      Number_Column<R>(Roughness, &R::roughness, "0.00000"),
      Number_Column<R>(Efficiency, &R::efficiency, "0.00"),
      Text_Column<R>(DRS_Units, &R::drs_units),
      Text_Column<R>(L_Units, &R::l_units),
      Text_Column<R>(Sizing_Type, &R::sizing_type),
      {Sizing_Group, [](R& rec, const std::string& cell) { rec.sizing_group = Fitting_Group_Of(cell); },
       [](const R& rec) { return Fitting_Group_Text(rec.sizing_group); }},
      Number_Column<R>(Min_Pipe_ID, &R::min_pipe_id, "0.000"),
      Number_Column<R>(Max_Pipe_ID, &R::max_pipe_id, "0.000"),
      Text_Column<R>(Description, &R::description),
      Text_Column<R>(Reference, &R::reference),
      Text_Column<R>(Specification, &R::specification)};
  return columns;
}

Pipe_Record Pipe_From(const Table_Grid& g, int r) { return Read_Row(g, r, Pipe_Columns()); }
void Pipe_To(const Pipe_Record& rec, Table_Grid& g, int r) { Write_Row(rec, g, r, Pipe_Columns()); }

Reg_Record Reg_From(const Table_Grid& g, int r) {
  Reg_Record rec = Read_Row(g, r, Reg_Columns());
  // This field has no column, so Read_Row cannot fill it. It is stored empty, unpadded like the
  // regulator's other texts, and whatever a loaded record held there is dropped.
  rec.reserved_text.Set_Plain("");
  return rec;
}
void Reg_To(const Reg_Record& rec, Table_Grid& g, int r) { Write_Row(rec, g, r, Reg_Columns()); }

Compressor_Record Comp_From(const Table_Grid& g, int r) { return Read_Row(g, r, Comp_Columns()); }
void Comp_To(const Compressor_Record& rec, Table_Grid& g, int r) { Write_Row(rec, g, r, Comp_Columns()); }

Valve_Record Valve_From(const Table_Grid& g, int r) { return Read_Row(g, r, Valve_Columns()); }
void Valve_To(const Valve_Record& rec, Table_Grid& g, int r) { Write_Row(rec, g, r, Valve_Columns()); }

Well_Record Well_From(const Table_Grid& g, int r) {
  Well_Record rec = Read_Row(g, r, Well_Columns());
  // The reserved texts have no cells, so they are set here, padded like the well's other texts.
  // What a loaded file held in them does not come back at a save.
  for (auto* reserved : {&rec.reserved1, &rec.reserved2, &rec.reserved3, &rec.reserved4}) reserved->Set_Padded("");
  return rec;
}
void Well_To(const Well_Record& rec, Table_Grid& g, int r) { Write_Row(rec, g, r, Well_Columns()); }

Fitting_Record Fitting_From(const Table_Grid& g, int r) { return Read_Row(g, r, Fitting_Columns()); }
void Fitting_To(const Fitting_Record& rec, Table_Grid& g, int r) { Write_Row(rec, g, r, Fitting_Columns()); }

// The relief valve, meter and EFV tables keep their cells as typed: a flag as "Yes", a number in
// its general form, a text as it stands. One list of a kind's columns serves both directions.
void Read_Plain(const std::string& cell, std::int16_t& v) { v = Flag_Exact(cell); }
// The overload is picked by the type of the record's field, so changing a field's type also
// changes how its cell is read and shown.
void Read_Plain(const std::string& cell, float& v) { v = Single_Of(cell); }
template <int W> void Read_Plain(const std::string& cell, Fixed_Text<W>& t) { t.Set_Plain(cell); }
std::string Plain_Cell(std::int16_t v) { return Yes_No(v); }
std::string Plain_Cell(float v) { return General_Number_Cell(v); }
template <int W> std::string Plain_Cell(const Fixed_Text<W>& t) { return t.Value(); }

template <class R, class F>
R Plain_From(const Table_Grid& g, int r, F&& fields) {
  R rec;
  // `fields` calls this lambda once for each pair of column and field, which fills the record from
  // the cells. Plain_To passes the same list a lambda that goes the other way.
  fields(rec, [&](int col, auto& v) { Read_Plain(g.Cell(r, col), v); });
  return rec;
}
template <class R, class F>
void Plain_To(const R& rec, Table_Grid& g, int r, F&& fields) {
  fields(rec, [&](int col, const auto& v) { g.Cell(r, col) = Plain_Cell(v); });
}

// The relief valve's columns but its equation, which is stored by its code.
struct Relief_Fields {
  // R is deduced as a const or a plain record, so one list serves writing a record to the grid as
  // well as filling it. The equation must stay out: it is a 16-bit integer, and Read_Plain would
  // take it for a "Yes"/"No" flag.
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
  // The one field the list leaves out, added once the rest of the record is built.
  rec.equation = static_cast<std::int16_t>(Get_Rlf_Eq_Code(g.Cell(r, relief_col::Equation)));
  return rec;
}

void Relief_To(const Relief_Record& rec, Table_Grid& g, int r) {
  Plain_To(rec, g, r, Relief_Fields{});
  // Relief_From turns this name back into the code, so the two lookups must agree on the names
  // used under this tag.
  g.Cell(r, relief_col::Equation) = Get_Rlf_Eq_Name(rec.equation, "KX.5.3");
}

// Meter fields by field number: texts, Singles and the two Integers.
template <class F>
void Meter_Field(Meter_Record& m, int field, F&& f) {
  using namespace meter_field;
  // Picks the field by its number and not by its column, since a meter grid may hold its columns
  // in an order of its own. The "Rec #" field and unknown numbers reach the default, where `f` is
  // not called, so neither cell nor record changes.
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

// The grid's own field_numbers come first; columns past their end use the built-in order. With 20
// entries in the grid, column 25 takes Meter_Field_Numbers[25], and column 35 or more gives -1,
// which Meter_Field ignores. The column must be 0 or more.
int Meter_Field_Of_Column(const Table_Grid& g, int col) {
  if (col >= 0 && col < static_cast<int>(g.field_numbers.size())) return g.field_numbers[static_cast<size_t>(col)];
  return col < 35 ? Meter_Field_Numbers[col] : -1;
}

// Passed to Meter_Field, which calls the operator that fits the field's type. It holds the cell by
// reference and is meant for that one call only.
struct Meter_Setter {
  const std::string& cell;
  int field;
  void operator()(std::int16_t& v) const {
    // Display and the meter type are both 16-bit integers, so the type of the field cannot tell
    // them apart; the field number does.
    v = static_cast<std::int16_t>(field == mf::Display ? Flag_Exact(cell) : Get_Meter_Type_Code(cell));
  }
  void operator()(float& v) const { Read_Plain(cell, v); }
  template <int W> void operator()(Fixed_Text<W>& t) const { Read_Plain(cell, t); }
};

// The counterpart of Meter_Setter: it writes the field it is given into the cell, with the same
// split between the display flag and the meter type.
struct Meter_Getter {
  std::string& cell;
  int field;
  void operator()(std::int16_t& v) const { cell = field == mf::Display ? Yes_No(v) : Get_Meter_Type_Name(v); }
  void operator()(float& v) const {
    // A zero velocity or inside diameter shows as an empty cell; zeros in the other numbers show
    // as a number.
    cell = (field == mf::Max_Velocity || field == mf::Inside_Dia) ? Gen_Or_Empty(v) : General_Number_Cell(v);
  }
  template <int W> void operator()(Fixed_Text<W>& t) const { cell = Plain_Cell(t); }
};

Meter_Record Meter_From(const Table_Grid& g, int r) {
  Meter_Record rec;
  // Starts at 1 because column 0 is "Rec #". A field that none of the grid's columns shows keeps
  // the value a new record starts with.
  for (int col = 1; col < g.Cols(); ++col) {
    int field = Meter_Field_Of_Column(g, col);
    Meter_Field(rec, field, Meter_Setter{g.Cell(r, col), field});
  }
  return rec;
}

// A zero meter factor leaves the factor and its unit cell as they are.
void Meter_To(Meter_Record rec, Table_Grid& g, int r) {
  // The record is taken by value because Meter_Field needs one it may change, while the caller
  // passes a temporary.
  for (int col = 1; col < g.Cols(); ++col) {
    int field = Meter_Field_Of_Column(g, col);
    // The check looks at the record and not at the cell, so it works whichever of the two columns
    // comes first. In a new row both stay empty; in a row used before, the old texts remain.
    if ((field == mf::Meter_Factor || field == mf::F_Units) && rec.meter_factor == 0) continue;
    Meter_Field(rec, field, Meter_Getter{g.Cell(r, col), field});
  }
}

// Covers the whole record, with no extra step as the relief valve needs for its equation. A
// further 16-bit field added here would be treated as a "Yes"/"No" flag.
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

// Empties the grid and leaves it with the captions in row 0, so the rows of data come after that
// one.
void Make_Header(Table_Kind kind, Table_Grid& grid) {
  const auto& caps = Captions(kind);
  // The rows go before the columns are set, so the caption row made afterwards is new and no old
  // text or colour shows through. Widths and alignments of columns that remain are kept.
  grid.Set_Rows(0);
  grid.Set_Cols(static_cast<int>(caps.size()));
  grid.Set_Rows(1);
  for (int c = 0; c < grid.Cols(); ++c) grid.Cell(0, c) = caps[static_cast<size_t>(c)];
  // Cleared for every kind, so that a grid used for meters before does not keep its field numbers;
  // only a meter grid gets them again.
  grid.field_numbers.clear();
  if (kind == Table_Kind::Meter) grid.field_numbers.assign(std::begin(Meter_Field_Numbers), std::end(Meter_Field_Numbers));
}

std::string General_Number(float value) { return General_Number_Text(value, 7, General_Form::Plain); }
// The form to use for grid cells: a value that is not finite gives an empty cell and is counted,
// while General_Number makes no such check.
std::string General_Number_Cell(float value) { return Damaged(value) ? std::string() : General_Number(value); }

// Returns a reference, so a caller can set the count to 0 before a load and read it afterwards. It
// otherwise runs on over all tables, and a record written to the grid twice is counted twice.
int& Damaged_Number_Cells() {
  static int count = 0;
  return count;
}
std::string General_Number_Double(double value) { return General_Number_Text(value, 15, General_Form::Plain); }

// Takes the number after the first dash and counts from 0: "Group-3" gives 2. A text without a
// dash stands for group 1 and gives 0.
std::int16_t Sizing_Group_Of(const std::string& cell) {
  size_t dash = cell.find('-');
  std::string number = dash == std::string::npos ? "1" : cell.substr(dash + 1);
  // The rounding also limits the result: "Group-40000" gives 39999, which is stored as 32767.
  return Round_To_Int16(Num(number) - 1);
}

// A row outside the grid is no error: its cells read as empty and a record made of them is
// encoded, so the caller has to keep `r` in range.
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
  // Reached only by a value that is none of the kinds; the empty result then adds nothing to the
  // file's bytes. A new kind needs a case here and in Record_Bytes_To_Row.
  return {};
}

// The row must exist already, since cells written outside the grid go to the scratch string and
// are lost. The "Rec #" cell is not filled, and damaged numbers met on the way add to
// Damaged_Number_Cells.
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
