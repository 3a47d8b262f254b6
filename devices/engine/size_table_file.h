// The regulator sizing-table file (.rtb) as the sizing-table editor reads and writes it: a
// description, a reference, the base conditions and gravity of the stated flows, the pressure
// range, a droop allowance and the capacity rows (inlet pressure, outlet pressure, flow), each
// header line a key, a TAB and the value. Version "KX.5.2" is written; "KX.5.1" and "KX.5.0"
// (base pressure in psia and base temperature in Rankine; "KX.5.0" without a droop) are read.
// The capacity procedure reads the same files (reg_table.h) by position.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

struct Size_Table_Doc {
  std::string description, reference, gravity;
  std::string base_pressure, base_pressure_unit;
  std::string base_temperature, base_temperature_unit;
  std::string p1_min, p1_max, p2_min, p2_max;
  std::string pressure_unit, flow_unit;
  std::string droop, droop_unit;
  // A KX.5.0 table has no droop: its droop unit is chosen by the text of its pressure unit.
  bool droop_unit_from_pressure_unit = false;
  std::vector<std::array<std::string, 3>> rows;
};

// The three parts of a line: before the first TAB, between the first and second, and all
// after the second (further TABs included).
std::array<std::string, 3> Get_Val(std::string_view line);

// "VER" TAB "KX.5.0" / "KX.5.1" / "KX.5.2": the version's number 50, 51 or 52; 0 for any
// other first line.
int Size_Table_Version(std::string_view first_line);

// The current version's bytes (CR LF line ends). The base pressure and temperature are
// written as numbers in the general format with "." whatever the locale; every other number
// as typed, its decimal symbol a ".".
std::string Save_Data_Tbl(const Size_Table_Doc& doc);

// Reads a table of any version; nullopt when the first line is no known version line.
// Every row is kept to the end of the file, also one whose inlet pressure is empty (the
// capacity procedure reads it as 0); only lines without any text are passed over.
std::optional<Size_Table_Doc> Read_Size_Table_Bytes(std::string_view bytes);

// The table as the editor shows it: each number with the locale's decimal symbol, which
// Save_Data_Tbl writes back as a ".".
Size_Table_Doc Shown_Size_Table(Size_Table_Doc doc);

// Why a cell's text, as typed, cannot go into the file (a comma or a double quote would split
// or end the row when the capacity procedure reads it; a number's decimal symbol is written as
// a "."); empty when it can.
std::string Size_Table_Cell_Fault(std::string_view typed);

}  // namespace kx
