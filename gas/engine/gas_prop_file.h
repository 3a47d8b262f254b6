// Gas-property files (".prp"): one composition of 24 components with its heating value,
// viscosity, specific gravity, real-gas flag and specific heat ratio. Read in every version
// through one loader; parsed copies are kept per path and refreshed when the file changes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

// Screen order: the order of the physical-properties screen and of the current files.
enum Screen_Component {
  SC_Methane, SC_Ethylene, SC_Ethane, SC_Propane, SC_IButane, SC_NButane, SC_IPentane, SC_NPentane,
  SC_Hexane, SC_Heptane, SC_Octane, SC_Nonane, SC_Decane, SC_Air, SC_Water, SC_Argon, SC_CO,
  SC_CO2, SC_H2S, SC_Helium, SC_Hydrogen, SC_Nitrogen, SC_Oxygen, SC_Other
};
// Equation_Component_Order: the order the equation-of-state procedures index components.
enum Equation_Component {
  EC_Air, EC_IButane, EC_NButane, EC_CO, EC_CO2, EC_Ethane, EC_Ethylene, EC_Helium, EC_Heptane,
  EC_Hexane, EC_Hydrogen, EC_Methane, EC_Nitrogen, EC_Oxygen, EC_IPentane, EC_NPentane, EC_Propane,
  EC_Other, EC_Octane, EC_Nonane, EC_Decane, EC_Argon, EC_H2S, EC_Water
};
constexpr int Gas_Components = 24;
using Gas_Composition = std::array<float, Gas_Components>;

// Equation index of each screen index.
extern const std::array<int, Gas_Components> Screen_To_Equation;
Gas_Composition To_Equation_Order(const Gas_Composition& screen);
Gas_Composition To_Screen_Order(const Gas_Composition& equation);

// What the loader takes from a file, in the file's own units, composition in screen order.
struct Gas_Prop_Contents {
  int Version = 0;  // 54, 53, 52, 51, 50, 40
  Gas_Composition Composition{};
  std::string Heating_Value_Unit, Viscosity_Unit;
  float Heating_Value = 0, Viscosity = 0, Specific_Gravity = 0, Specific_Heat_Ratio = 0;
  std::int16_t Real_Gas_Flag = 0;
};

// The path a name stands for: a bare name lies in the Files folder, a name with a folder
// part is taken as it is.
std::string Gas_Prop_Path(const std::string& name);

// Parses a file's bytes. Version 0 when the signature is unknown; -1 when the signature is
// known but the file ends (or holds a damaged number) before the last property item.
Gas_Prop_Contents Parse_Gas_Prop(std::string_view bytes);

// The parsed file a name stands for, from the kept copy while the file is unchanged; nullptr
// when the name is "None" or no file is there (Version tells an unknown or damaged file).
// The file's modification time and size are looked at again once the copy was last checked
// more than Gas_Prop_Recheck_Ms() milliseconds ago.
std::shared_ptr<const Gas_Prop_Contents> Gas_Prop_Of(const std::string& name);
int& Gas_Prop_Recheck_Ms();
// Drops the kept copy of a file: a writer of gas-property files calls it after saving, so that
// the next calculation reads the new contents at once.
void Gas_Prop_File_Changed(const std::string& name);

// The composition (mole percent) of a usable gas-property file, in equation order or screen
// order; when there is none, shows "Error Reading Gas Properties File <name>..." and gives
// nullopt.
std::optional<Gas_Composition> Composition_For(const std::string& name, bool equation_order);

// Returns 1 and fills the receivers from a gas-property file of a known version, 0 otherwise.
// A truncated or damaged file gives 0 and leaves every receiver as it was; a file of unknown
// signature gives 0 and clears the real-gas flag. Convert flag: heating value to Btu/cf,
// viscosity to lbm/ft-s. Order flag 0: composition in screen order, else equation order.
std::int16_t Load_Gas_Prop_File(std::int16_t convert, const std::string& name, float composition[24],
                                float& heating_value, std::string& heating_value_unit, float& viscosity,
                                std::string& viscosity_unit, float& specific_gravity, std::int16_t& real_gas_flag,
                                float& specific_heat_ratio, std::int16_t order);

// The current file layout ("KX54_PRP") up to the real-gas flag, for the writers of
// gas-property files (they add the gas record block and the notes).
struct Gas_Prop_Header {
  std::array<std::int16_t, 6> Input_Decimals{3, 3, 3, 3, 3, 3};
  std::array<std::int16_t, 4> Result_Decimals{3, 3, 3, 3};
  std::int16_t HV_Method = 0;
  std::array<std::int16_t, 4> Override_Flags{0, 0, 0, 0};
};
std::string Gas_Prop_Bytes(const Gas_Prop_Contents& contents, const Gas_Prop_Header& header);

}  // namespace kx
