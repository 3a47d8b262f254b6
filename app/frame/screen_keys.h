// The keyboard of a window inside the main window (a calculation screen, Preference Settings):
// while it has the focus, Alt with an underlined letter of its own controls reaches that control
// first, even where a menu of the main window has the same letter (Alt+P prints, not the Pipe
// menu; Alt+G shows a station's General page, not the Gas Properties menu), as the active
// window's access keys win over its parent's menu bar on a desktop. The controls are its
// buttons, check boxes and options, its tabs, its titled frames and labels with a buddy. A letter
// one control has acts on it (a button is pressed, a tab shown); the frame gives a window's pages
// letters of their own (Free_Page_Keys), and a letter several controls still share moves to the
// next of them at each press (a tab is shown, a button only takes the focus), the toolkit's way
// with an ambiguous key. Ctrl+PageDown and Ctrl+PageUp show the next and the previous page
// of the window's tabs. The menus stay reachable by F10 and by Alt with a letter the window has
// not.
#pragma once

#include <QChar>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace kx {

// Installs the handling once for the application (the frame does so with its first screen, the
// main window when it is made).
void Install_Screen_Mnemonics();

// What an access key reaches: a control, or the tab `tab` of the tab bar `widget`.
struct Access_Target {
  QPointer<QWidget> widget;
  int tab = -1;
  bool operator==(const Access_Target& o) const { return widget == o.widget && tab == o.tab; }
};

// The window inside the main window that holds `focus` (the widget a sub-window shows, or a
// screen), nullptr when `focus` is in none, or in a dialog of its own.
QWidget* Keyed_Window_Of(QWidget* focus);

// The controls of `window` whose access key is `letter`, in the order the key visits them:
// the order of the focus chain, a tab bar's tabs by their place.
std::vector<Access_Target> Access_Targets(QWidget* window, QChar letter);

// The letter a caption underlines ("&Print" -> P), none for none ("&&" is a plain ampersand).
QChar Access_Letter(const QString& caption);

// The letters of the menus every desktop program has that the main window holds (File, Window
// and Help) and of its Exit: a user reaches them by Alt with their letter from any window.
inline const QString Standard_Menu_Letters = QStringLiteral("FWHX");

// Every access key once among the controls a window shows together, as far as the captions
// allow: a page keeps the letter its caption underlines unless a command, a frame or an earlier
// page shown with it has it; a page that must move, and a page with no letter, underlines the
// first letter of its caption that nothing shown with it has, no other page underlines and no
// standard menu has ("&Calculated Values" beside "&Close" becomes "C&alculated Values"; "&Down
// Piping" beside "&Down Reg" never takes the Window menu's W). A page with no such letter
// shares one with a page shown with it (its own where pages alone have it, else the one the
// fewest pages have), and Alt with it shows each in turn; a caption with none of those shows
// none, so that the command keeps its key. Controls on another page of the same tabs are never
// shown with the tab's page, so they may share its letter.
void Free_Page_Keys(QWidget* window);

// Tab visits the controls of `window` by their places: top to bottom, left to right, a frame's
// controls together, the pages of a tab control after its tabs in their order (hidden and
// disabled controls keep their places for when they are shown). A screen's declared order
// goes on top of it.
void Order_Tabs_By_Place(QWidget* window);

// The control the typing goes to when `window` opens: of the inputs Tab visits on the pages
// shown (a field, a list, a check or option button, a grid; never a command or a tab), the
// first as the window is read; nullptr when it has none.
QWidget* First_Input_Of(QWidget* window);

// Whether `b` stands before `a` as a window is read, top to bottom and left to right, a frame's
// controls together: compared as the two children of their nearest common container that hold
// them, wholly above, or beside and wholly to the left.
bool Reads_Before(const QWidget* b, const QWidget* a);

// The caption with its access key on the letter at `at` ("&&" kept as it is).
QString With_Access_Key(const QString& caption, qsizetype at);

}  // namespace kx
