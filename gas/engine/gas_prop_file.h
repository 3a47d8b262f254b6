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
#include <utility>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

class Calc_Reader;
class Calc_Writer;
struct File_Line;
struct Engine_File_Read;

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
// The screen index of an equation index.
int To_Screen_Order_Index(int equation_index);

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

// Every item of a gas-property file from after its signature up to its last property item
// (the real-gas mark where the version has one), as far as each could be read: an item that
// is missing or damaged stays empty and the reading goes on with the next. The one reader of
// these files, for the loader of every calculation and for the physical properties screen.
struct Gas_Prop_Items {
  int Version = 0;  // 54, 53, 52, 51, 50, 40; 0 for an unknown signature
  // Decimals entries as the file gives them ((entry, count): composition 0.., results 100..).
  std::vector<std::pair<int, std::int16_t>> Decimals;
  int Result_Max = 103;  // the highest result entry the file's header names
  std::array<std::optional<float>, Gas_Components> Composition;  // mole percent, screen order
  std::optional<std::string> Heating_Value_Unit, Viscosity_Unit;
  // Versions 51, 50 and 40 store each unit with its position in its list, and the method by name.
  std::optional<std::int16_t> Heating_Value_Unit_Position, Viscosity_Unit_Position;
  std::optional<std::int16_t> HV_Method;      // 54, 53, 52: HV_Method_Code
  std::optional<std::string> HV_Method_Name;  // 51, 50, 40
  std::array<std::optional<float>, 4> Properties;  // heating value, viscosity, SG, k
  std::array<std::optional<std::int16_t>, 4> Overrides;  // 54, 53: each entered by hand (1)
  std::optional<std::int16_t> Real_Gas_Flag;  // 54, 53
  // Every item was read and the header's bounds make sense.
  bool Complete = false;
};
int Gas_Prop_Version(const std::string& signature);
// From a reader standing after the signature line; it then stands after the last item read,
// where the versions 54 and 53 go on with the gas record and the notes.
Gas_Prop_Items Read_Gas_Prop_Items(int version, Calc_Reader& file);

// The physical properties screen's reading of its own files, through Read_Gas_Prop_Items: the
// versions it opens (54, 53 and 40; false for any other, nothing read). The file's decimals
// counts go into the screen's table `decimals` (a result bound beyond the table starts it anew,
// every count 0); the composition (0 an empty field), the units, the heating value method, the
// property values and the five boxes are given with the lines that set the screen's controls,
// each value shown with its decimals and its exact number kept behind. Version 40 stores each
// unit by its place in its list and the method by name ("GPA 2172", any letter case, the
// 1986 standard, any other the 1998 data book), has no boxes (all five come unchecked), no gas
// block and no project, prepared-by or reviewed-by lines.
bool Read_Gas_Prop_Screen_File(const std::string& signature, Calc_Reader& file, std::vector<std::int16_t>& decimals,
                               Engine_File_Read& read);

// Parses a file's bytes. Version 0 when the signature is unknown; -1 when the signature is
// known but the file ends (or holds a damaged number) before the last property item.
Gas_Prop_Contents Parse_Gas_Prop(std::string_view bytes);

// The parsed file a name stands for, from the kept copy while the file is unchanged; nullptr
// when the name is "None" or no file is there (Version tells an unknown or damaged file).
// The file's modification time and size are looked at again once the copy was last checked
// Gas_Prop_Recheck_Ms() milliseconds ago or more, as the system clock's tick tells (0: at every
// call).
std::shared_ptr<const Gas_Prop_Contents> Gas_Prop_Of(const std::string& name);
int& Gas_Prop_Recheck_Ms();
// Drops the kept copy of a file: a writer of gas-property files calls it after saving, so that
// the next calculation reads the new contents at once.
void Gas_Prop_File_Changed(const std::string& name);

// A gas of a run's own: the contents of `bytes` under a name of its own (Name()), which every
// reader of gas-property files takes from memory while the hold lives. The composition a
// screen hands to the compressibility methods is held so, and no other window, instance or
// print writing the file beside it can change what the run reads.
class Held_Gas_Prop {
 public:
  explicit Held_Gas_Prop(std::string_view bytes);
  ~Held_Gas_Prop();
  Held_Gas_Prop(const Held_Gas_Prop&) = delete;
  Held_Gas_Prop& operator=(const Held_Gas_Prop&) = delete;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// The composition (mole percent) of a usable gas-property file, in equation order or screen
// order; when there is none, tells "Error Reading Gas Properties File <name>..." through the
// dialogue and gives nullopt.
std::optional<Gas_Composition> Composition_For(const std::string& name, bool equation_order, Calc_Dialogue& dialogue);
// The same file's kept contents, the same pointer while the file is unchanged, so that a caller
// can tell the gas it worked out last time; nullptr after the same message.
std::shared_ptr<const Gas_Prop_Contents> Usable_Gas_Prop(const std::string& name, Calc_Dialogue& dialogue);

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
  std::array<std::int16_t, 2> Input_Decimals{3, 3};        // entries 0 (composition) and 1
  std::array<std::int16_t, 5> Result_Decimals{3, 3, 3, 3, 3};  // entries 100..104
  std::int16_t HV_Method = 0;
  std::array<std::int16_t, 4> Override_Flags{0, 0, 0, 0};
};
// The current layout's items after the decimals, composition to the real-gas flag, as the
// lines of the physical properties screen's controls: the composition DAT(0..23), the heating
// value and viscosity units UNIT_LST(100) and UNIT_LST(101) as whole lines, the heating value
// method's code LST(0) (-1 for none), the four properties DAT(100..103), the override boxes
// CK(0..3) and the real-gas box CK(4); numbers in the bare form of the gas engine (".00001").
// The one writer of these files, for the screen's file and for Gas_Prop_Bytes; they are read
// back, in this version as in every older one, by Read_Gas_Prop_Items alone.
const std::vector<File_Line>& Gas_Prop_Lines();
// The items after the decimals: composition to the real-gas flag.
void Write_Gas_Prop_Items(Calc_Writer& file, const Gas_Prop_Contents& contents, std::int16_t hv_method,
                          const std::array<std::int16_t, 4>& override_flags);
std::string Gas_Prop_Bytes(const Gas_Prop_Contents& contents, const Gas_Prop_Header& header);

}  // namespace kx
