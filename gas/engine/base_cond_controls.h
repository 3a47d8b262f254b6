// The controls of the base-conditions dialog (SetBaseCond). A base-conditions file keeps its
// values and decimals at the numbers of their fields, so the file code takes the names too.
#pragma once

#include <array>

namespace kx {

namespace bsc {
// DAT, each with its unit list (UNIT_LST) of the same number where it has one: the pressure,
// temperature, viscosity and heating value.
inline constexpr int Pressure = 0, Temperature = 1, Viscosity = 2, Specific_Gravity = 3, Specific_Heat_Ratio = 4,
                     Heating_Value = 5;
inline constexpr int Field_Count = 6;
// The fields with a unit list, in the order a file keeps their units.
inline constexpr std::array<int, 4> Unit_Fields{Pressure, Temperature, Viscosity, Heating_Value};
// Where a field's unit stands in that order; -1 for a field without a unit list.
constexpr int Unit_Item(int field) {
  for (int i = 0; i < static_cast<int>(Unit_Fields.size()); ++i)
    if (Unit_Fields[i] == field) return i;
  return -1;
}
// The layouts before "KX50_BASE" end before the heating value: five values, three units.
inline constexpr int Older_Field_Count = Heating_Value, Older_Unit_Count = Unit_Item(Heating_Value);

// LST "Use Gas Properties File:", "Atmospheric Pressure Method:" and "Compressibility Method:".
inline constexpr int Gas_File = 0, Patm_Method = 1, ZF_Method = 2;
inline constexpr int List_Count = 3;
// CK "Apply Settings To All Calculations" (enabled when the Gas Properties menu opens the dialog)
// and "Real Gas Value" (the specific gravity is the real gas's).
inline constexpr int Apply_To_All = 0, Real_Gas = 3;
// CMD
inline constexpr int Apply_Button = 0, Cancel_Button = 1, Open_Button = 2, Save_Button = 3, Clear_Button = 5,
                     Help_Button = 9;
// FRM "Base Conditions...", "Gas Properties..." and "Other...".
inline constexpr int Base_Frame = 0, Gas_Frame = 1, Other_Frame = 2;
// LBL, the captions of the fields and lists.
inline constexpr int Specific_Heat_Ratio_Label = 0, Pressure_Label = 1, Temperature_Label = 2, Patm_Method_Label = 3,
                     Viscosity_Label = 4, Specific_Gravity_Label = 5, Gas_File_Label = 6, ZF_Method_Label = 7,
                     Heating_Value_Label = 8;
}  // namespace bsc

}  // namespace kx
