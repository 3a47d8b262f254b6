// Every modal dialog of the program runs through one runner, so that tests can answer a
// dialog (fill its fields, press its buttons) without a window manager.
#pragma once

#include <QDialog>
#include <QPointer>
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

// Dialogs().Run(dialog), with the keyboard given back to the window that asked (Focus_Return),
// the dialog at least as wide as its title (Fit_Title).
int Run_Modal(QDialog& dialog);

// The width a window needs for its title to show whole in its title bar, beside the bar's
// icon and buttons ("Number Of Decimals To Display...", not "Numb... lay...").
int Title_Width(const QWidget& window);
// Widens the window to Title_Width, as far as the screen allows.
void Fit_Title(QWidget& window);

// Kept over a modal question or dialog: when it is over, the window that asked is the active
// window again and, unless the answer put the focus on one of its controls, the control that
// had the focus has it again. A window manager that has not yet handed the activation back to
// a dialog when the dialog's own question closes leaves the dialog, as it hides, with nothing to
// give it back to, and the keyboard reaches no window at all.
class Focus_Return {
 public:
  Focus_Return();
  ~Focus_Return();
  Focus_Return(const Focus_Return&) = delete;
  Focus_Return& operator=(const Focus_Return&) = delete;

 private:
  QPointer<QWidget> focus_;
  QPointer<QWidget> window_;
};

// Runs `place` each time the window is shown, before it appears: its layout has given it its
// final size by then (texts set after it was built included), so a window centred there is
// centred as the user sees it.
void Place_When_Shown(QWidget* window, std::function<void()> place);
// Centres a window on the main window, or on the screen when there is none or it is minimized.
void Centre_On_Main_Window(QWidget* window);
// Centres a window on the main window each time it is shown, and again while it stays where it
// was put and the main window moves or is resized: a window manager maximizes the main window
// only after the start-up notice has been centred on its design size. A window the user moved
// stays where the user put it; one the window system reports late at a place it was put
// before, or a fixed window at another size, is put back.
void Keep_Centred_On_Main_Window(QWidget* window);

}  // namespace kx
