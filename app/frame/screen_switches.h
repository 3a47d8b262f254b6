// The preference switches a screen's display follows, by name. The frame keeps the preferences;
// a screen asks here rather than by a switch's number.
#pragma once

namespace kx {

// "Flash Schematic Item When Associated Data Tab Is Selected".
bool Schematic_Item_Blinks();
// "Flash Data Tab On Calculation/Compliance Error".
bool Error_Tabs_Flash();

// Holds the schematic's blinking item still (a drawing printed whole) and gives back whether it
// blinked, which Give_Back_Schematic_Blink puts back.
bool Hold_Schematic_Blink();
void Give_Back_Schematic_Blink(bool blinked);

// "Apply Base Conditions To All Calculations", which the base-conditions dialog also sets.
bool Base_Conditions_Apply_To_All();
void Set_Base_Conditions_Apply_To_All(bool on);

}  // namespace kx
