// The seventeen built-in engineering reference tables of the reference data picker: wheel
// loads, yield strengths, moduli, expansion coefficients, weight densities, polyethylene
// properties, thermal conductivities and permeation factors. Each is a fixed, ordered list
// held in the program; nothing is read from a file and the rows are never sorted.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kx {

// The number of a table (Data_Kind): 0 to 16.
inline constexpr int Data_Kind_Count = 17;

// One row: its name, its tabulated single-precision value (the value column, always column
// 1) and, for the two-point polyethylene tables, the rating at the second temperature
// (column 2; empty where the source gives none), then its notes and literature reference.
struct Ref_Row {
  std::string_view name;
  float value;
  std::optional<float> second;
  std::string_view notes;
  std::string_view reference;
};

// A column's caption and the text whose width (plus four blanks) the column gets.
struct Ref_Column {
  std::string_view caption;
  std::string_view width_sample;
};

// The temperature-adjustment settings of a table: whether "Adjust For &Temperature" is
// shown, the rated temperatures and their unit (empty when not set), and the adjustment
// method the table selects for the polyethylene temperature adjustment (-1: left as it is).
struct Ref_Adjustment {
  bool button_shown = false;
  std::string_view rated_temperature;
  std::string_view second_rated_temperature;
  std::string_view temperature_unit;
  int method = -1;
};

struct Ref_Table {
  int kind;
  std::string_view build_method;  // the procedure that builds it, e.g. "Make_SMYS_Grid"
  std::string_view caption;       // window caption, e.g. "Specified Minimum Yield Strength..."
  std::string_view unit_class;    // unit class keyword of the value column
  std::string_view grid_unit;     // the unit the value column is written in
  std::string_view value_format;  // number format of the value cells and of the match key
  std::span<const Ref_Column> columns;  // 4, or 5 for the two-point tables
  int notes_column;                     // the left-aligned Notes column
  Ref_Adjustment adjustment;
  std::span<const Ref_Row> rows;

  bool Two_Point() const { return columns.size() == 5; }
};

// The table of a kind; nullptr for a number outside 0 to 16.
const Ref_Table* Reference_Table(int kind);

}  // namespace kx
