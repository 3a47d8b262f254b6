// The preference switches a screen's display follows, by name. The frame keeps the preferences;
// a screen asks here rather than by a switch's number.
#pragma once

namespace kx {

// "Flash Schematic Item When Associated Data Tab Is Selected", while no report is printing a
// drawing.
bool Schematic_Item_Blinks();
// "Flash Data Tab On Calculation/Compliance Error".
bool Error_Tabs_Flash();

// The print's switch: while a report prints a drawing (Calc_Print_Data::Pause_Flashing to
// Resume_Flashing), no schematic item blinks, so that the drawing prints whole; the
// preference stays as the user set it.
void Set_Printing_Drawing(bool printing);

// "Apply Base Conditions To All Calculations", which the base-conditions dialog also sets.
bool Base_Conditions_Apply_To_All();
void Set_Base_Conditions_Apply_To_All(bool on);

}  // namespace kx
