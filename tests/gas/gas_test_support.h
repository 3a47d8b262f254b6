// Gas-property files for the engine tests, written in the current layout.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/globals.h"
#include "gas/engine/aga8_detail.h"
#include "gas/engine/gas_prop_file.h"
#include "tests/support/test_paths.h"

namespace kx::test {

// Points the program's folders (program, Ini, Files, Docs) into a temporary tree and
// restores them and the preferences afterwards.
class Gas_Folders {
 public:
  explicit Gas_Folders(const Temp_Dir& dir) : saved_(Folders()), saved_prefs_(Pref_Options()) {
    Folders().App_Dir = dir.Path();
    Folders().Ini_Dir = dir.Path() + "ini/";
    Folders().Files_Dir = dir.Path() + "files/";
    Folders().Docs_Dir = dir.Path() + "docs/";
    std::filesystem::create_directories(Folders().Ini_Dir);
    std::filesystem::create_directories(Folders().Files_Dir);
  }
  ~Gas_Folders() {
    Folders() = saved_;
    Pref_Options() = saved_prefs_;
  }
  Gas_Folders(const Gas_Folders&) = delete;
  Gas_Folders& operator=(const Gas_Folders&) = delete;

 private:
  Folder_Set saved_;
  std::vector<int> saved_prefs_;
};

// Mole percentages by screen index.
using Screen_Percent = std::map<int, float>;

inline std::string Write_Prp(const Temp_Dir& dir, const std::string& name, const Screen_Percent& pct,
                             float heating_value = 1000, float specific_gravity = 0.6f, int real_gas = 0,
                             const std::string& hv_unit = "Btu/cf") {
  Gas_Prop_Contents c;
  for (const auto& [i, v] : pct) c.Composition[i] = v;
  c.Heating_Value = heating_value;
  c.Heating_Value_Unit = hv_unit;
  c.Viscosity = 0.012f;
  c.Viscosity_Unit = "Centipoise";
  c.Specific_Gravity = specific_gravity;
  c.Specific_Heat_Ratio = 1.3f;
  c.Real_Gas_Flag = static_cast<std::int16_t>(real_gas);
  std::string path = dir.File(name);
  Write_Bytes(path, Gas_Prop_Bytes(c, Gas_Prop_Header{}));
  return path;
}

// The five example gases of AGA Report No. 8 Part 1 (2017), mole percent.
inline const Screen_Percent& AGA8_Example_Gas(int i) {
  static const Screen_Percent gases[5] = {
      {{SC_Methane, 96.5222f}, {SC_Nitrogen, 0.2595f}, {SC_CO2, 0.5956f}, {SC_Ethane, 1.8186f},
       {SC_Propane, 0.4596f}, {SC_IButane, 0.0977f}, {SC_NButane, 0.1007f}, {SC_IPentane, 0.0473f},
       {SC_NPentane, 0.0324f}, {SC_Hexane, 0.0664f}},
      {{SC_Methane, 90.6724f}, {SC_Nitrogen, 3.1284f}, {SC_CO2, 0.4676f}, {SC_Ethane, 4.5279f},
       {SC_Propane, 0.828f}, {SC_IButane, 0.1037f}, {SC_NButane, 0.1563f}, {SC_IPentane, 0.0321f},
       {SC_NPentane, 0.0443f}, {SC_Hexane, 0.0393f}},
      {{SC_Methane, 85.9063f}, {SC_Nitrogen, 1.0068f}, {SC_CO2, 1.4954f}, {SC_Ethane, 8.4919f},
       {SC_Propane, 2.3015f}, {SC_IButane, 0.3486f}, {SC_NButane, 0.3506f}, {SC_IPentane, 0.0509f},
       {SC_NPentane, 0.048f}},
      {{SC_Methane, 81.441f}, {SC_Nitrogen, 13.465f}, {SC_CO2, 0.985f}, {SC_Ethane, 3.3f},
       {SC_Propane, 0.605f}, {SC_IButane, 0.1f}, {SC_NButane, 0.104f}},
      {{SC_Methane, 81.212f}, {SC_Nitrogen, 5.702f}, {SC_CO2, 7.585f}, {SC_Ethane, 4.303f},
       {SC_Propane, 0.895f}, {SC_IButane, 0.151f}, {SC_NButane, 0.152f}},
  };
  return gases[i];
}

// "prefix<i>.prp" (built by appending: the compiler warns falsely on chained concatenation).
inline std::string Prp_Name(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  s += ".prp";
  return s;
}

inline float Psia_Of_MPa(double mpa) { return static_cast<float>(mpa / 0.006894757); }
inline float Rankine_Of_K(double k) { return static_cast<float>(k * 1.8); }

// The 21-component test gas of AGA Report No. 8 Part 1 (2017), mole fractions in the AGA 8
// numbering.
inline AGA8_Fractions AGA8_Test_Gas_21() {
  const double v[22] = {0,       0.77824, 0.02,    0.06,    0.08,    0.03,   0.0001,  0.0025,
                        0.004,   0.002,   0.005,   0.0015,  0.003,   0.0005, 0.00165, 0.00215,
                        0.00088, 0.00024, 0.00015, 0.00009, 0.007,   0.001};
  AGA8_Fractions x{};
  for (int i = 1; i <= 21; ++i) x[i] = v[i];
  return x;
}

}  // namespace kx::test
