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

// The notes dialog's controls: DAT 0 to 3 the title, project, preparer and reviewer (the order
// of Notes_Texts), and its buttons.
namespace calcnotes {
inline constexpr int Calc_Title = 0, Project_ID = 1, Prepared_By = 2, Reviewed_By = 3;  // DAT
inline constexpr int Close = 0, Cancel = 1, Clear = 2;                                  // CMD
}  // namespace calcnotes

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
