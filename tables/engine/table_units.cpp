#include "tables/engine/table_units.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "tables/engine/records.h"

namespace kx {

namespace {

struct Unit_Row {
  const char* name;
  double factor;
};

const Unit_Row Dus_Rows[] = {
    {"INCHES", 1},         {"IN", 1},         {"FEET", 12},          {"FT", 12},
    {"METERS", 1 / 0.0254}, {"M", 1 / 0.0254}, {"METRES", 1 / 0.0254}, {"CENTIMETER", 0.01 / 0.0254},
    {"CM", 0.01 / 0.0254}, {"MILLIMETER", 0.001 / 0.0254}, {"MM", 0.001 / 0.0254},
    {"MICRONS", 1e-6 / 0.0254}, {"MIL", 0.001},
};
const Unit_Row Lus_Rows[] = {
    {"FEET", 1},       {"FT", 1},          {"INCHES", 1.0 / 12}, {"IN", 1.0 / 12},
    {"MILES", 5280},   {"MI", 5280},       {"METERS", 3.281},    {"METRES", 3.281},
    {"M", 3.281},      {"KILOMETERS", 3281}, {"KM", 3281},       {"CENTIMETER", 0.03281},
    {"CM", 0.03281},   {"MILLIMETER", 0.003281}, {"MM", 0.003281}, {"MICRONS", 3.281e-6},
    {"RODS", 16.5},    {"CHAINS", 66},     {"LINKS", 0.66},      {"NAUTICAL MILES", 6076.1},
};
const Unit_Row Pus_Rows[] = {
    {"PSI", 1},         {"PSIG", 1},           {"PSIA", 1},            {"PSI (ABS)", 1},
    {"BAR", 0.1 / 0.006894757}, {"BAR (ABS)", 0.1 / 0.006894757},
    {"KPA", 1 / 6.894757}, {"KPA (ABS)", 1 / 6.894757}, {"MPA", 1000 / 6.894757},
    {"MPA (ABS)", 1000 / 6.894757}, {"KSI", 1000},
};

template <size_t N>
float Find(const Unit_Row (&rows)[N], const std::string& name) {
  for (const auto& row : rows)
    if (name == row.name) return static_cast<float>(row.factor);
  return 1.0f;
}

}  // namespace

float Table_Unit_Factor(std::string_view unit_class, std::string_view unit) {
  std::string name = Trim_Null_Text(unit);
  size_t lead = name.find_first_not_of(' ');
  name = lead == std::string::npos ? std::string() : name.substr(lead);
  for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (unit_class == "DUS" || unit_class == "RUS") return Find(Dus_Rows, name);
  if (unit_class == "LUS" || unit_class == "ZUS") return Find(Lus_Rows, name);
  if (unit_class == "PUS") return Find(Pus_Rows, name);
  return 1.0f;
}

double Table_Text_To_Value(std::string_view text) {
  std::string s(text);
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  const char* start = s.c_str() + i;
  char* end = nullptr;
  double v = std::strtod(start, &end);
  if (end == start) return 0;
  if (s.find('%') != std::string::npos) v *= 0.01;
  return v;
}

}  // namespace kx
