// The keys every dialog of the program answers alike.
#pragma once

class QDialog;
class QPushButton;

namespace kx {

// Called once a dialog's buttons are made: `ok` (its OK, Apply, Print or Continue) is the
// default button that Enter presses, unless the focus is on another of its buttons, which Enter
// then presses, or in a control that takes Enter itself (a field where Enter moves on); Escape
// presses `cancel` as a click would, or rejects the dialog when it has none.
void Set_Dialog_Keys(QDialog& dialog, QPushButton* ok, QPushButton* cancel);

}  // namespace kx
