// The example gases of AGA Report No. 8 that the benchmarks work with, each written once into
// a gas-property file of its own in the temporary folder, as the screens name a gas.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "common/calc_file_io.h"
#include "gas/engine/gas_prop_file.h"

namespace kx::bench {

// Mole percents of the ten components the two gases hold, in this order.
inline constexpr std::array<int, 10> Gas_Components = {SC_Methane, SC_Nitrogen,  SC_CO2,      SC_Ethane,   SC_Propane,
                                                       SC_IButane, SC_NButane,   SC_IPentane, SC_NPentane, SC_Hexane};

inline std::string Write_Gas_File(const char* name, const std::array<float, 10>& percents, float heating_value,
                                  float viscosity_cp, float gravity) {
  Gas_Prop_Contents c;
  for (std::size_t i = 0; i < Gas_Components.size(); ++i) c.Composition[Gas_Components[i]] = percents[i];
  c.Heating_Value = heating_value;
  c.Heating_Value_Unit = "Btu/cf";
  c.Viscosity = viscosity_cp;
  c.Viscosity_Unit = "Centipoise";
  c.Specific_Gravity = gravity;
  c.Specific_Heat_Ratio = 1.3f;
  c.Real_Gas_Flag = 1;
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  Write_File_Safely(path, Gas_Prop_Bytes(c, Gas_Prop_Header{}));
  return path;
}

inline const std::string& Amarillo_Gas_File() {
  static const std::string path =
      Write_Gas_File("kx_bench_amarillo.prp",
                     {90.6724f, 3.1284f, 0.4676f, 4.5279f, 0.828f, 0.1037f, 0.1563f, 0.0321f, 0.0443f, 0.0393f}, 1035,
                     0.0115f, 0.605f);
  return path;
}

inline const std::string& Gulf_Coast_Gas_File() {
  static const std::string path =
      Write_Gas_File("kx_bench_gulf_coast.prp",
                     {96.5222f, 0.2595f, 0.5956f, 1.8186f, 0.4596f, 0.0977f, 0.1007f, 0.0473f, 0.0324f, 0.0664f}, 1036,
                     0.0103f, 0.581f);
  return path;
}

}  // namespace kx::bench
