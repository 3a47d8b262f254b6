// Equation and meter-type codes as the tables store them, and their names.
#pragma once

#include <cstdint>
#include <string>

namespace kx {

std::string Get_Reg_Eq_Name(int code);
int Get_Reg_Eq_Code(const std::string& name);  // exact; 99 when unknown
// Names in the numbering of the table's version tag ("KX.5.3" current; "KX.5.0", "KX.5.1",
// "KX.5.2", "DZ.5.4", "KX.4.2" the older one); empty for any other tag or code.
std::string Get_Rlf_Eq_Name(int code, const std::string& tag);
int Get_Rlf_Eq_Code(const std::string& name);  // exact; 99 when unknown
std::string Get_Valve_Eq_Name(int code);
int Get_Valve_Eq_Code(const std::string& name);  // any letter case; 99 when unknown
// Meter types: 0 Diaphragm, 1 Rotary, 2 Turbine, 3 Pulse, 4 Cone, 5 Orifice, 6 UltraSonic.
std::string Get_Meter_Type_Name(int code);
int Get_Meter_Type_Code(const std::string& name);  // exact; 99 when unknown

}  // namespace kx
