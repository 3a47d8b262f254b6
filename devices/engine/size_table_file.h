// The regulator sizing-table file (.rtb) as the sizing-table editor reads and writes it: a
// description, a reference, the base conditions and gravity of the stated flows, the pressure
// range, a droop allowance and the capacity rows (inlet pressure, outlet pressure, flow), each
// header line a key, a TAB and the value. Version "KX.5.2" is written; "KX.5.1" and "KX.5.0"
// (base pressure in psia and base temperature in Rankine; "KX.5.0" without a droop) are read.
// The capacity procedure reads the same files (reg_table.h) by position.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// The controls of the sizing-table editor: DAT 0 the description, 1 the reference, 2 the base
// pressure (UNIT_LST 2), 3 the base temperature (UNIT_LST 3), 4 the gravity, 5 and 6 the
// minimum and maximum inlet pressure, 7 and 8 the minimum and maximum outlet pressure (UNIT_LST
// 5 the unit of all four, repeated by UNITS 6 to 8), 9 the droop (UNIT_LST 9), UNIT_LST 10 the
// flow unit. Their captions: LBL 0 to 4 as their fields, 6 and 5 the inlet pressures, 8 and 7
// the outlet pressures, 10 the droop, 9 the flow unit, 11 the capacity values' heading. IMG 8
// adds a row, 9 inserts one, 10 deletes one, 13 moves one; FRM 5 holds them all.
namespace rtb {
inline constexpr int Description = 0, Reference = 1, Base_Pressure = 2, Base_Temperature = 3, Gravity = 4,
                     Inlet_Min = 5, Inlet_Max = 6, Outlet_Min = 7, Outlet_Max = 8, Droop = 9, Flow_Units = 10;
inline constexpr int Pressure_Units = Inlet_Min;  // UNIT_LST
inline constexpr int Inlet_Min_Label = 6, Inlet_Max_Label = 5, Outlet_Min_Label = 8, Outlet_Max_Label = 7,
                     Droop_Label = 10, Flow_Units_Label = 9, Capacity_Heading = 11;
inline constexpr int Add_Row = 8, Insert_Row = 9, Delete_Row = 10, Move_Row = 13;
inline constexpr int Editor_Frame = 5;
// The commands (CMD): "Help", "Open", "Save", "Print", "Close", "Clear" and "Cancel".
inline constexpr int Help_Button = 0, Open_Button = 1, Save_Button = 2, Print_Button = 3, Close_Button = 4,
                     Clear_Button = 8, Cancel_Button = 9;
// The capacity grid's columns, in the order each of the document's rows holds them.
inline constexpr int Inlet_Col = 0, Outlet_Col = 1, Flow_Col = 2;
}  // namespace rtb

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

// The editor's own state file (Table_Reg.ini, "KX50_TRG"), which brings back its field
// decimals (bounded to 0-8), the base pressure, base temperature and gravity, and the texts of
// the base pressure's, base temperature's, pressure's, droop's and flow's unit lists, each as
// far as the file holds it: a count the file holds replaces the one given, a value or text it
// lacks is left out. False, with nothing read, for a file of another signature.
struct Size_Table_State {
  std::array<std::int16_t, 10> decimals{};
  std::array<std::optional<float>, 3> values;  // base pressure, base temperature, gravity
  std::vector<std::string> units;              // no more than five, in that order
};
bool Read_Size_Table_State(const std::string& path, Size_Table_State& state);
std::string Size_Table_State_Bytes(const Size_Table_State& state);

}  // namespace kx
