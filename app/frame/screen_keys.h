// The keyboard of a calculation screen inside the main window: while a screen has the focus,
// Alt with the underlined letter of one of its buttons presses that button, even where a menu
// of the main window has the same letter (Alt+P prints, not the Pipe menu). The menus stay
// reachable by F10 and by Alt with a letter no button of the screen has.
#pragma once

class QAbstractButton;
class QWidget;

namespace kx {

// Installs the handling once for the application (the frame does so with its first screen).
void Install_Screen_Mnemonics();

// The enabled, visible button of the window holding `focus` whose mnemonic is the letter (or
// digit) of the key, nullptr when there is none.
QAbstractButton* Screen_Mnemonic_Button(QWidget* focus, int key);

}  // namespace kx
