// Small widget helpers shared by the shell's dialogs.
#pragma once

class QPushButton;
class QWidget;

namespace kx {

// A command button of a dialog, named by its control ("CMD_1"), with its tooltip; Enter in a
// field does not press it.
QPushButton* Shell_Button(QWidget* parent, const char* name, const char* caption, const char* tooltip);

}  // namespace kx
