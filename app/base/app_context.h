// Where windows of the program live: the main window's multiple-document area. Screens and
// modeless windows are shown through Show_Child, so that tests without a main window still
// get real, shown widgets.
#pragma once

class QMdiArea;
class QWidget;

namespace kx {

void Set_Main_Window(QWidget* main_window, QMdiArea* mdi);
QWidget* Main_Window_Widget();  // nullptr when there is none (tests)
QMdiArea* Mdi_Area();           // nullptr when there is none (tests)

// Shows a child window modeless: inside the main window's area when there is one, else as a
// top-level window. Returns the widget that carries the window frame (the MDI sub-window or
// the widget itself). The window shown takes the keyboard: the control it last had the focus
// on, or its first, so that its keys (Escape, its access keys) are its own at once.
QWidget* Show_Child(QWidget* window);

// The first control inside `container`, in tab order, that takes the focus; nullptr for none.
QWidget* First_Focus_Of(QWidget* container);

// The result of the last modal dialog: 0 when it was accepted (its load sets 0), -1 when it
// was cancelled. Shared by the whole program.
int& Dialog_Flag();

}  // namespace kx
