// How the equipment lists reach the loaded property tables. The lists live below the table
// layer, so the table layer implements Equip_Source over its loaded tables and installs it once
// (Set_Equip_Source); until one is installed every list drawn from a table is empty.
#pragma once

#include <string>

namespace kx {

// The table kinds the lists read, numbered as the property-table kinds are.
enum class Equip_Table : int {
  Pipe = 0,
  Regulator = 1,
  Valve = 3,
  Fitting = 5,
  Relief = 6,
  Meter = 7,
  EFV = 8,
};

// The fields of one table row that the lists read.
struct Equip_Row {
  std::string code;          // the size/type code field as stored (NUL or blank padded)
  int display_flag = 0;      // non-zero: the row is offered in lists
  int use_when_sizing = 0;   // pipe: non-zero when the row takes part in pipe sizing
  int sizing_group = 0;      // pipe: 0 to 99
  int control_equation = 0;  // regulator: capacity equation codes (9 = sizing table)
  int failed_equation = 0;
  int meter_type = 0;        // meter: 0 Diaphragm, 1 Rotary, 2 Turbine, 3 Pulse, 4 Cone,
                             // 5 Orifice, 6 UltraSonic
  float equiv_length = 0;    // fitting: equivalent length, in length_unit
  float equiv_diameter = 0;  // fitting: equivalent diameter, in diameter_unit
  std::string diameter_unit; // fitting: unit of the diameters (a DUS name)
  std::string length_unit;   // fitting: unit of the length (an LUS name)
};

class Equip_Source {
 public:
  virtual ~Equip_Source() = default;
  // True when the table was loaded (its file existed, was not empty and had a known version).
  virtual bool Is_Loaded(Equip_Table table) const = 0;
  virtual int Row_Count(Equip_Table table) const = 0;
  // Row 1 to Row_Count.
  virtual Equip_Row Row(Equip_Table table, int row) const = 0;
};

// Installs the source (not owned); nullptr removes it. Returns the previous one.
const Equip_Source* Set_Equip_Source(const Equip_Source* source);
const Equip_Source* Get_Equip_Source();

}  // namespace kx
