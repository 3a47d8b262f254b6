// The multiple-document main window of the program: the menu bar with every command, the
// Window menu, and the shut-down that records the open screens, asks every child window to
// close and writes the initialization file.
#pragma once

#include <QMainWindow>
#include <map>
#include <string>
#include <utility>

class QMdiArea;
class QMenu;
class QMargins;
class QRect;

namespace kx {

struct Window_Placement;
class Refit_When_Framed;

class Main_Window : public QMainWindow {
  Q_OBJECT
 public:
  explicit Main_Window(QWidget* parent = nullptr);
  ~Main_Window() override;
  QMdiArea* Mdi() const { return mdi_; }

  // The entry (menu array, index); nullptr when there is none.
  QAction* Menu_Action(const std::string& array, int index) const;
  QMenu* Menu(const std::string& name) const;
  // Runs a menu command as if picked, whatever the entry's shown or enabled state.
  void Run_Command(const std::string& array, int index);
  // Opens a file named from outside (the command line) in its window: a calculation or
  // station file in its screen, as that screen's Open would, a property table in the table
  // editor; false, with Open's message, when it could not be read.
  bool Open_File(const std::string& path);

  // Shows the Applications list as menu entries 101..110.
  void Build_App_Menu();
  // Fills the Calculation Reference submenus from the documents present.
  void Build_Ref_Menus();

  // The window's state (0 normal, 1 minimized, 2 maximized) and rectangle in twips.
  Window_Placement Placement() const;
  void Restore_Placement(const Window_Placement& placement);
  // The window manager has put a frame of these margins round the window (it does so after the
  // window is shown): the window is kept on the desktop again with the frame counted, and the
  // screens in it inside its area.
  void Frame_Known(const QMargins& frame);

  // Set once the program has read its initialization file: from then on a completed
  // shut-down writes it.
  void Set_Writes_Ini_File(bool on) { writes_ini_ = on; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build_Menus();
  void Add_Items(QMenu* menu, const std::string& name);
  void Run_Shell_Command(const std::string& array, int index);
  QWidget* Open_Window(const struct Menu_Item_Def& item);  // the window shown, if any
  void On_Gas_Menu();
  void On_Help_Menu();
  void On_App_Menu();
  void On_Window_Menu();
  void Arrange_Icons();
  void Close_All_Screens();
  void Launch_App(int n);
  bool Close_Children();

  QMdiArea* mdi_;
  std::map<std::pair<std::string, int>, QAction*> actions_;
  std::map<std::string, QMenu*> menus_;
  bool writes_ini_ = false;
  Refit_When_Framed* refit_ = nullptr;
};

// The frame a window manager has put round a top-level window, as far as Qt knows it (none
// before the window is framed).
QMargins Window_Frame(const QWidget* window);
// The client rectangle of a window with `frame` round it, moved and made smaller so that the
// window, frame included, lies inside `area`.
QRect Fit_On_Desktop(const QRect& client, const QMargins& frame, const QRect& area);

// The entry-enabled rule for window commands: enabled only when the window can be built.
bool Window_Available(const std::string& window_name);

}  // namespace kx
