#include "app/frame/screen_switches.h"

#include <cstddef>

#include "common/globals.h"

namespace kx {

namespace {

constexpr int Blink_Switch = 4, Flash_Switch = 5, Base_Conditions_Switch = 9;

bool printing_drawing = false;

// A switch the array lacks (a shorter initialization file) is off and stays so.
void Set_Switch(int index, bool on) {
  auto& options = Pref_Options();
  if (static_cast<std::size_t>(index) < options.size()) options[static_cast<std::size_t>(index)] = on ? 1 : 0;
}

}  // namespace

bool Schematic_Item_Blinks() { return !printing_drawing && Pref_Option(Blink_Switch) != 0; }
bool Error_Tabs_Flash() { return Pref_Option(Flash_Switch) != 0; }

void Set_Printing_Drawing(bool printing) { printing_drawing = printing; }

bool Base_Conditions_Apply_To_All() { return Pref_Option(Base_Conditions_Switch) != 0; }
void Set_Base_Conditions_Apply_To_All(bool on) { Set_Switch(Base_Conditions_Switch, on); }

}  // namespace kx
