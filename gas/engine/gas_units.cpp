#include "gas/engine/gas_units.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace kx::gas {

namespace {

std::string Upper_Trimmed(std::string s) {
  auto nul = s.find('\0');
  if (nul != std::string::npos) s.erase(nul);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t b = 0;
  while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  s.erase(0, b);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

constexpr double Psi_Per_Bar = 0.1 / 0.006894757;
constexpr double Lbm_Ft_S_Per_Cp = 0.000671968975;
constexpr double Cf_Per_M3 = 35.3146667;
constexpr double Btu_Per_Kj = 0.947817120;

const std::map<std::string, double>& Pressure_Factors() {
  static const std::map<std::string, double> t{
      {"PSI", 1.0},
      {"PSI (ABS)", 1.0},
      {"PSIA", 1.0},
      {"PSIG", 1.0},
      {"BAR", Psi_Per_Bar},
      {"BAR (ABS)", Psi_Per_Bar},
      {"MBAR", Psi_Per_Bar / 1000},
      {"MBAR (ABS)", Psi_Per_Bar / 1000},
      {"MILLIBAR", Psi_Per_Bar / 1000},
      {"KPA", Psi_Per_Bar / 100},
      {"KPA (ABS)", Psi_Per_Bar / 100},
      {"MPA", Psi_Per_Bar * 10},
      {"MPA (ABS)", Psi_Per_Bar * 10},
      {"PA", Psi_Per_Bar / 100000},
      {"PASCALS", Psi_Per_Bar / 100000},
      {"ATM", 14.69595},
      {"ATMOSPHERE", 14.69595},
  };
  return t;
}

const std::map<std::string, double>& Viscosity_Factors() {
  static const std::map<std::string, double> t{
      {"CP", Lbm_Ft_S_Per_Cp},         {"CPOISE", Lbm_Ft_S_Per_Cp},
      {"CENTIPOISE", Lbm_Ft_S_Per_Cp}, {"LBM/FT-SEC", 1.0},
      {"LBF-SEC/FT2", 32.174049},      {"MICROPOISE", Lbm_Ft_S_Per_Cp / 10000},
      {"PA-SEC", Lbm_Ft_S_Per_Cp * 1000}, {"PASCAL-SEC", Lbm_Ft_S_Per_Cp * 1000},
  };
  return t;
}

const std::map<std::string, double>& Heating_Factors() {
  static const std::map<std::string, double> t{
      {"BTU/CF", 1.0},
      {"BTU/M3", 1.0 / Cf_Per_M3},
      {"JOULES/CF", Btu_Per_Kj / 1000},
      {"JOULES/M3", Btu_Per_Kj / 1000 / Cf_Per_M3},
      {"KJ/CF", Btu_Per_Kj},
      {"KJOULES/CF", Btu_Per_Kj},
      {"KJ/M3", Btu_Per_Kj / Cf_Per_M3},
      {"KJOULES/M3", Btu_Per_Kj / Cf_Per_M3},
      {"MBTU/CF", 1000.0},
      {"MBTU/M3", 1000.0 / Cf_Per_M3},
      {"MJ/M3", Btu_Per_Kj * 1000 / Cf_Per_M3},
      {"MJOULES/M3", Btu_Per_Kj * 1000 / Cf_Per_M3},
  };
  return t;
}

}  // namespace

float Unit_Factor(const std::string& unit_class, const std::string& unit) {
  std::string c = Upper_Trimmed(unit_class);
  const std::map<std::string, double>* table = nullptr;
  if (c == "PUS" || c == "PUS_ABS") table = &Pressure_Factors();
  else if (c == "VUS") table = &Viscosity_Factors();
  else if (c == "HVUS") table = &Heating_Factors();
  if (!table) return 1.0f;
  auto it = table->find(Upper_Trimmed(unit));
  return it == table->end() ? 1.0f : static_cast<float>(it->second);
}

float Temp_Convert(const std::string& from, const std::string& to, float value) {
  std::string f = Upper_Trimmed(from), t = Upper_Trimmed(to);
  if (f.empty() || t.empty()) return value;
  double v = value, r;  // to Rankine first
  switch (f[0]) {
    case 'F': r = v + 459.67; break;
    case 'C': r = (v + 273.15) * 1.8; break;
    case 'K': r = v * 1.8; break;
    case 'R': r = v; break;
    default: return value;
  }
  switch (t[0]) {
    case 'F': return static_cast<float>(r - 459.67);
    case 'C': return static_cast<float>(r / 1.8 - 273.15);
    case 'K': return static_cast<float>(r / 1.8);
    case 'R': return static_cast<float>(r);
    default: return value;
  }
}

}  // namespace kx::gas
