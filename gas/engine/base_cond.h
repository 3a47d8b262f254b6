// Base conditions: the user's standing choice of base pressure and temperature, default gas
// properties, gas-property file and methods, kept in SetBaseCond.ini (and copies "*.bsc").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gas/engine/base_cond_controls.h"
#include "gas/engine/gas_record.h"

namespace kx {

// The contents of a base-conditions file, as far as they could be read. Values are in the
// display units stored beside them. An item that is missing or damaged stays empty. The file
// keeps the values and decimals in the order of the dialog's fields, and they stand at the
// fields' numbers (bsc::Pressure ...); the units in the order of bsc::Unit_Fields.
struct Base_Cond_Data {
  int Version = 0;  // 50 "KX50_BASE", 40 "KX40_BASE", 20 "KX20_BASE"; 0 anything else
  std::string Signature;
  // 3 where the file holds none.
  std::array<std::int16_t, bsc::Field_Count> Decimals{3, 3, 3, 3, 3, 3};
  std::array<std::optional<double>, bsc::Field_Count> Values;
  std::array<std::optional<std::string>, bsc::Unit_Fields.size()> Units;
  std::optional<std::string> Gas_File;
  std::optional<int> Patm_Method;
  std::optional<int> ZF_Method;
  std::optional<int> Real_Gas_Flag;
};

// Reads a base-conditions file of any of its three layouts, the signature deciding which.
Base_Cond_Data Parse_Base_Cond(std::string_view bytes);
// The current layout ("KX50_BASE"), with the program's revision line and N1 = N2 = 5.
// Missing values are written as 0, missing texts empty, missing codes -1.
std::string Base_Cond_Bytes(const Base_Cond_Data& data);

// Puts what the file holds into the record (display units, no conversion); fields the file
// lacks are left alone.
void Apply_Base_Cond(const Base_Cond_Data& data, Gas_Record& record);

// Reads the base-conditions file at `path` into the record when it is of the current or the
// previous layout; 0 otherwise (the record untouched). Returns the version read (50 or 40).
int Read_Base_Cond_Path(const std::string& path, Gas_Record& record, Base_Cond_Data* data);

// Fills the record from SetBaseCond.ini (Ini folder, else program folder). Clears the
// atmospheric-pressure method, heating value and its unit and the real-gas flag first. With
// the convert flag the values arrive in internal units and the pressure factor is set.
// Returns false when no file of a known version is there, its message ("Missing Base
// Conditions File..." or "Incorrect Version Base Conditions File...") in `found`.
bool Read_Base_Cond_File(std::int16_t convert, Gas_Record& record, Notices& found);
bool Get_Base_Cond(std::int16_t convert, Gas_Record& record, Notices& found);

// Report texts of the current base conditions, each value in its own decimals and unit.
struct Base_Cond_Texts {
  std::string Pressure, Temperature, Viscosity, Heating_Value, Specific_Gravity, Specific_Heat_Ratio,
      Gas_File, Patm_Method_Name, ZF_Method_Name;
};
// 0 when no file of the current layout is there, its message in `found`.
int Get_Base_Cond_Text(Base_Cond_Texts& texts, Notices& found);

std::string Get_Patm_Method_Name(int code);
std::string Get_ZF_Method_Name(int code);
int Get_ZF_Method_Code(const std::string& name);

// The number format of a count of decimals: "0" or "0." and that many zeros.
std::string Decimal_Format_Of(int decimals);
// The value in that format, as a report shows it (fixed decimals, the locale's decimal symbol).
std::string Format_Decimals(double value, int decimals);

}  // namespace kx
