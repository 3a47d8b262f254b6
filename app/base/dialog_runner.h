// Every modal dialog of the program runs through one runner, so that tests can answer a
// dialog (fill its fields, press its buttons) without a window manager.
#pragma once

#include <QDialog>
#include <functional>

namespace kx {

class Dialog_Runner {
 public:
  virtual ~Dialog_Runner() = default;
  // Shows the dialog modally and returns QDialog::exec's result.
  virtual int Run(QDialog& dialog) = 0;
};

// The runner in force: exec() unless a test installed another.
Dialog_Runner& Dialogs();
Dialog_Runner* Set_Dialog_Runner(Dialog_Runner* runner);

// Shorthand for Dialogs().Run(dialog).
inline int Run_Modal(QDialog& dialog) { return Dialogs().Run(dialog); }

// Runs `place` each time the window is shown, before it appears: its layout has given it its
// final size by then (texts set after it was built included), so a window centred there is
// centred as the user sees it.
void Place_When_Shown(QWidget* window, std::function<void()> place);
// Centres a window on the main window, or on the screen when there is none or it is minimized.
void Centre_On_Main_Window(QWidget* window);
// Centres a window on the main window each time it is shown, and again while it stays where it
// was put and the main window moves or is resized: a window manager maximizes the main window
// only after the start-up notice has been centred on its design size. A window the user moved
// stays where the user put it.
void Keep_Centred_On_Main_Window(QWidget* window);

}  // namespace kx
