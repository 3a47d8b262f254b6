/*
 * Translates between the equation and meter-type codes kept in the tables and their names, by a
 * linear search through small constant lists. A code without an entry gives an empty name and an
 * unknown name gives 99, so callers must check for both. The lists carry their codes explicitly
 * because the numbering has gaps.
 */
#include "tables/engine/code_maps.h"

#include <string_view>

#include "common/units.h"

namespace kx {

namespace {

struct Code_Name {
  int code;
  std::string_view name;
};

const Code_Name Reg_Eq[] = {
    {0, "Fisher"},     {1, "Rockwell"},  {2, "Equimeter"},  {3, "American AFV"},
    {4, "American"},   {5, "ISA-S75.01"}, {6, "Grove 900"}, {7, "Mooney"},
    {8, "Grove 80"},   {9, "Table"},     {10, "Pietro Fiorentini"}, {11, "Universal"},
    {15, "Mokveld"},   {16, "Itron"},    {17, "Grove 83"},   {18, "Donkin"},
};
const Code_Name Rlf_Eq_Current[] = {
    {0, "Fisher"},    {1, "Rockwell"}, {2, "Equimeter"}, {3, "American AFV"},
    {5, "ISA-S75.01"}, {6, "Grove 900"}, {7, "Mooney"},  {8, "Grove 80"},
    {12, "ASME BPV"}, {13, "API 520"}, {14, "Anderson Greenwood 90"}, {17, "Grove 83"},
};
// The same number can mean another equation here than in the current list: 3 is "API 520" here but
// "American AFV" there. The table's tag therefore has to go along with the code.
const Code_Name Rlf_Eq_Old[] = {
    {0, "Fisher"}, {1, "Rockwell"}, {2, "Equimeter"}, {3, "API 520"},
    {4, "American AFV"}, {5, "ASME BPV"}, {7, "Mooney"}, {8, "Table"},
};
const Code_Name Valve_Eq[] = {{0, "Universal"}, {1, "Crane"}, {2, "Rockwell"}};
// Cone and Orifice are meter types too: a table that names them keeps their codes.
const Code_Name Meter_Type[] = {{0, "Diaphragm"}, {1, "Rotary"}, {2, "Turbine"}, {3, "Pulse"},
                                {4, "Cone"},      {5, "Orifice"}, {6, "UltraSonic"}};

template <size_t N>
std::string Name_Of(const Code_Name (&map)[N], int code) {
  for (const auto& e : map)
    if (e.code == code) return std::string(e.name);
  return {};
}

template <size_t N>
int Code_Of(const Code_Name (&map)[N], std::string_view name) {
  for (const auto& e : map)
    if (e.name == name) return e.code;
  return 99;
}

}  // namespace

std::string Get_Reg_Eq_Name(int code) { return Name_Of(Reg_Eq, code); }
int Get_Reg_Eq_Code(const std::string& name) { return Code_Of(Reg_Eq, name); }

std::string Get_Rlf_Eq_Name(int code, const std::string& tag) {
  if (tag == "KX.5.3") return Name_Of(Rlf_Eq_Current, code);
  if (tag == "KX.5.0" || tag == "KX.5.1" || tag == "KX.5.2" || tag == "DZ.5.4" || tag == "KX.4.2")
    return Name_Of(Rlf_Eq_Old, code);
  return {};
}
// Answers in the current numbering only. A name read from an older table may come back as another
// code: old 3 gives "API 520", which returns 13, and "Table" returns 99.
int Get_Rlf_Eq_Code(const std::string& name) { return Code_Of(Rlf_Eq_Current, name); }

std::string Get_Valve_Eq_Name(int code) { return Name_Of(Valve_Eq, code); }
int Get_Valve_Eq_Code(const std::string& name) {
  std::string upper = Upper_Case(name);
  if (upper == "UNIVERSAL") return 0;
  if (upper == "CRANE") return 1;
  if (upper == "ROCKWELL") return 2;
  return 99;
}

std::string Get_Meter_Type_Name(int code) { return Name_Of(Meter_Type, code); }
int Get_Meter_Type_Code(const std::string& name) { return Code_Of(Meter_Type, name); }

}  // namespace kx
