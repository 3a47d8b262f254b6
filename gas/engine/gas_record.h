// The gas-property record every calculation carries (base conditions, gas properties, the
// assigned gas-property file and the method codes) and its 15-line block in calculation,
// last-inputs and gas-property files.
#pragma once

#include <cstdint>
#include <string>

#include "common/calc_file_io.h"
#include "common/notices.h"
#include "common/run_switches.h"

namespace kx {

struct Gas_Record {
  float Base_Pressure = 0;              // psia
  std::string Base_Pressure_Unit;       // display unit (absolute pressure class)
  float Base_Pressure_Factor = 0;       // psi per display unit
  float Base_Temperature = 0;           // degrees Rankine
  std::string Base_Temperature_Unit;
  float Viscosity = 0;                  // lbm/ft-s
  std::string Viscosity_Unit;
  float Specific_Gravity = 0;           // air = 1
  std::int16_t Real_Gas_Flag = 0;       // 1 when the gravity is the real-gas value
  float Specific_Heat_Ratio = 0;
  float Heating_Value = 0;              // Btu/cf
  std::string Heating_Value_Unit;
  std::string Gas_Prop_File_Name;       // "None" or a file name, with or without folder
  std::int16_t Patm_Method = 0;         // Patm_Method_Code
  std::int16_t ZF_Method = 0;           // ZF_Method_Code

  bool operator==(const Gas_Record&) const = default;
};

// Writes the 15 lines of the block: numbers in the print form, texts bare (a file name that
// holds a comma in double quotes, so that it reads back whole).
void Write_Gas_Record(Calc_Writer& file, const Gas_Record& record);

// Reads the 15 items into the record, then applies the two switches the opening is given:
// apply_base_conditions (the current base conditions from SetBaseCond.ini in the Ini folder)
// and update_gas_properties (the property values of the assigned gas-property file). A block
// that ends early, holds a bad number or a unit text no unit list of its field holds (an older
// spelling is read as today's name) stops at that item: the fields before it are set, the rest
// keep their values, no switch is applied, the file is marked damaged and the result is false.
bool Read_Gas_Record(Calc_Reader& file, Gas_Record& record, const Run_Switches& switches);

// Number texts of the program's text files.
// Print form: a blank (or the minus sign), the value to seven significant digits with a zero
// before the point, a blank; scientific ("1.450377E-02") when the plain form needs more than
// seven digits.
std::string Gas_Print_Form(double value);
// Bare form: no padding, no zero before the point (".6"); fifteen significant digits for a
// double-precision value, seven for a single-precision one.
std::string Gas_Bare_Form(double value);
std::string Gas_Bare_Form(float value);

// The first failed check of a gas record before a calculation uses it, in this order: base
// temperature, specific gravity, viscosity, base pressure and specific heat ratio above zero,
// and the heating value too when asked; an empty text when the record is acceptable.
std::string Gas_Record_Fault(const Gas_Record& record, bool check_heating_value);
// The same for the screens: 1 acceptable, 0 not (the failure put in `found` when report is
// not 0).
int Check_Gas_Record(const Gas_Record& record, int check_heating_value, int report, Notices& found);

}  // namespace kx
