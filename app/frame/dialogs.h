// The two small modal dialogs of every calculation screen: the calculation notes and the
// number of decimals of a field.
#pragma once

#include "common/calc_file_layout.h"

#include <array>
#include <string>

namespace kx {

// The texts handed to and from the notes dialog.
Notes_Texts& Notes_Exchange();

// Edits the texts in the "Calculation Notes..." dialog; they change only when it is left
// with Close.
void Edit_Notes(Notes_Texts& notes);

// The decimals dialog's controls: the list of the numbers of decimals, which takes one typed too.
namespace setdec {
inline constexpr int Decimals = 0;           // LST
inline constexpr int Cancel = 0, Apply = 1;  // CMD
}  // namespace setdec

// Shows the "Number Of Decimals To Display..." dialog for Decimals_To_Edit(); returns and
// sets Dialog_Flag (0 applied, -1 cancelled).
int Show_Decimals_Dialog();

// Installs Show_Decimals_Dialog as the number-entry module's dialog (done once by screens).
void Install_Decimals_Dialog();

}  // namespace kx
