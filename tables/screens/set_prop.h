// The "Property Table Selection..." dialog: which table file of the Properties folder is
// the current one for each of the nine kinds.
#pragma once

class QWidget;

namespace kx {

inline constexpr int Set_Prop_Form = 44;
// The dialog's controls: the label of the properties folder the tables are read from (a double
// click changes it) and its buttons; each kind's list is LST of the kind's number.
namespace setprop {
inline constexpr int Path = 11;                                          // LBL
inline constexpr int Close = 0, Cancel = 1, Change_Path = 2, Help = 10;  // CMD
}  // namespace setprop

// Shows the dialog modally. On Close all nine chosen files must exist: then the names are
// stored together and the tables reloaded; a missing one is reported and nothing is stored.
void Show_Set_Prop();
// A new dialog for the screen catalogue (form 44); the caller runs it modally.
QWidget* Create_Set_Prop();

}  // namespace kx
