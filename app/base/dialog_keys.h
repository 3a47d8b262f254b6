// The keys every dialog of the program answers alike.
#pragma once

#include <QCoreApplication>

class QDialog;
class QPushButton;
class QWidget;

namespace kx {

// Installs a filter of the kind `Filter` (a QObject made with its parent) on the whole
// application, once: it sees every window's events before the windows' own filters do.
template <class Filter>
void Install_Application_Filter() {
  static bool installed = false;
  if (installed || !qApp) return;
  installed = true;
  qApp->installEventFilter(new Filter(qApp));
}

// Called once a dialog's buttons are made: `ok` (its OK, Apply, Print or Continue) is the
// default button that Enter presses, unless the focus is on another of its buttons, which Enter
// then presses, or in a control that takes Enter itself (a field where Enter moves on, a text of
// several lines where Enter is a new line: there Ctrl+Enter presses `ok`); on an option or a
// check box, however it was reached or chosen, Enter presses `ok`; Escape presses `cancel` as a
// click would, or rejects the dialog when it has none.
void Set_Dialog_Keys(QDialog& dialog, QPushButton* ok, QPushButton* cancel);

// Where Enter in a field of such a dialog moves the focus: to the next control in tab order that
// takes an input, passing over the dialog's other commands (Enter on one would press it rather
// than move on), and from the last of them to the default button, which the next Enter presses.
// Null when `from` is not in a dialog given its keys.
QWidget* Dialog_Next_Field(QWidget* from);

// In a group of option buttons an arrow chooses the option it brings the focus to, in every
// window of the program (installed once; the dialogs given their keys and the screens do so).
void Install_Option_Arrows();

// Enter moving the focus on is the keyboard's move as much as Tab's: the window of `w` draws the
// focus mark from then on (a check box reached by Enter shows it has the focus), as after a Tab.
void Mark_Keyboard_Focus(QWidget* w);

}  // namespace kx
