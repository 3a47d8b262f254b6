#include "utilities/engine/unit_conversion.h"

#include <algorithm>
#include <array>

#include "common/units.h"

namespace kx {

namespace {

struct Family {
  std::int32_t code;
  std::string_view list;    // the keyword its converted list is filled from
  std::string_view factor;  // the keyword its factors come from; empty for temperatures
  std::string_view added;   // a second keyword added to the converted list
};

constexpr std::array<Family, 15> Families{{
    {100, "LUS", "LUS", "LUS_EX"},
    {200, "HVUS", "HVUS", ""},
    {300, "PUS", "PUS", ""},
    {400, "QUS", "QUS", ""},
    {500, "VOLUS", "VOLUS", ""},
    {600, "VUS", "VUS", ""},
    {700, "TUS", "", ""},
    {800, "VELUS", "VELUS", ""},
    {900, "AUS", "AUS_LG", "AUS_LG"},
    {1000, "DENSITY", "DENSITY", ""},
    {1100, "WTUS", "WTUS", ""},
    {1200, "WT/LUS", "WT/LUS", ""},
    {1300, "DENSITY_WT", "DENSITY_WT", ""},
    {1700, "XUS", "XUS", ""},
    {1900, "MOMENT", "MOMENT", ""},
}};

constexpr std::array<std::string_view, 17> Known_Classes{"LUS",    "PUS",     "QUS",        "TUS",   "HVUS",   "VUS",
                                                         "VOLUS",  "VELUS",   "AUS",        "AUS_LG", "DENSITY",
                                                         "DENSITY_WT", "WTUS", "WT/LUS",    "XUS",   "LUS_EX", "MOMENT"};

const Family* Family_Of(std::int32_t code) {
  for (const Family& f : Families)
    if (f.code == code) return &f;
  return nullptr;
}

float Factor(std::int32_t code, std::string_view unit) {
  const Family* f = Family_Of(code);
  return f && !f->factor.empty() ? Get_Unit_Factor(f->factor, unit, 0) : 1.0f;
}

}  // namespace

List_Entries Known_Unit_Entries() {
  List_Entries out;
  for (std::string_view keyword : Known_Classes)
    for (const List_Entry& e : Unit_List_Entries(keyword)) out.push_back(e);
  std::stable_sort(out.begin(), out.end(),
                   [](const List_Entry& a, const List_Entry& b) { return Upper_Case(a.text) < Upper_Case(b.text); });
  return out;
}

List_Entries Converted_Unit_Entries(std::int32_t code) {
  const Family* f = Family_Of(code);
  if (!f) return {};
  List_Entries out = Unit_List_Entries(f->list);
  if (!f->added.empty())
    for (const List_Entry& e : Unit_List_Entries(f->added)) out.push_back(e);
  std::stable_sort(out.begin(), out.end(),
                   [](const List_Entry& a, const List_Entry& b) { return Upper_Case(a.text) < Upper_Case(b.text); });
  return out;
}

std::string_view Unit_Class_Of_Code(std::int32_t code) {
  const Family* f = Family_Of(code);
  return f ? f->list : std::string_view();
}

float Convert_Unit_Value(double value, std::int32_t from_code, std::string_view from_unit, std::int32_t to_code,
                         std::string_view to_unit) {
  if (from_code == 700 || to_code == 700) return Convert_Temp(from_unit, to_unit, static_cast<float>(value));
  return static_cast<float>(value * Factor(from_code, from_unit) / Factor(to_code, to_unit));
}

}  // namespace kx
