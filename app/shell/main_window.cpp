#include "app/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "app/base/app_context.h"
#include "app/base/dialog_runner.h"
#include "app/catalogue.h"
#include "app/frame/calc_files.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_keys.h"
#include "app/shell/about.h"
#include "app/shell/app_menu.h"
#include "app/shell/desktop.h"
#include "app/shell/help_docs.h"
#include "app/shell/ini_file.h"
#include "app/shell/menu_table.h"
#include "app/shell/set_path.h"
#include "app/shell/set_pref.h"
#include "app/shell/shell_paths.h"
#include "app/shell/shell_services.h"
#include "app/shell/shell_state.h"
#include "app/shell/support_mail.h"
#include "common/ascii_case.h"
#include "common/file_utils.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "gas/engine/base_cond_controls.h"

namespace kx {

namespace {

double Twips_Per_Pixel(const QWidget* w) {
  QScreen* screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// The open instance of a window: a child of the main window's area or a top-level window.
QWidget* Find_Open_Window(const QString& name) {
  if (QMdiArea* mdi = Mdi_Area())
    for (QMdiSubWindow* sub : mdi->subWindowList())
      if (sub->widget() && sub->widget()->objectName() == name) return sub->widget();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return w;
  return nullptr;
}

// A main window shown normal lies inside the available area of its screen (the desktop less
// its panels), frame included, so that the screens opened in it are seen whole: one larger
// than the area is made as large as the area (true then). "Allow Extended Desktop Display"
// leaves it where it was put, across screens.
bool Keep_On_Desktop(QWidget* window, const QMargins& frame) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen || Pref_Option(0) != 0 || window->isMaximized() || window->isMinimized() || window->isFullScreen())
    return false;
  const QRect fitted = Fit_On_Desktop(window->geometry(), frame, screen->availableGeometry());
  const bool smaller = fitted.size() != window->size();
  if (fitted != window->geometry()) window->setGeometry(fitted);
  return smaller;
}

}  // namespace

// A window manager frames a window only after it is shown, and Qt learns the frame's size with
// the move that framing makes: until then the window was kept on the desktop as if it had no
// frame, and its title bar pushed its bottom (and the screens' command buttons in it) below the
// desktop's edge. Each time the frame changes, the window is kept on the desktop again with the
// frame counted; a move or a size of the user's own leaves the frame as it is and is kept.
// The screens fitted to the area before the frame shrank it are kept inside the smaller area.
class Refit_When_Framed : public QObject {
 public:
  Refit_When_Framed(Main_Window* window, QWidget* area)
      : QObject(window), window_(window), area_(area), frame_(Window_Frame(window)) {
    window->installEventFilter(this);
    area->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == area_) {
      if (event->type() == QEvent::Resize && screens_to_refit_) {
        screens_to_refit_ = false;
        Keep_Screens_Inside_Area();
      }
      return false;
    }
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize) return false;
    const QMargins frame = Window_Frame(window_);
    if (frame != frame_) {
      frame_ = frame;
      Refit(frame);
    }
    return false;
  }
  void Refit(const QMargins& frame) {
    // The area's resize comes at once or when the window system has resized the window.
    screens_to_refit_ = true;
    if (!Keep_On_Desktop(window_, frame)) screens_to_refit_ = false;
  }

 private:
  Main_Window* window_;
  QWidget* area_;
  QMargins frame_;
  bool screens_to_refit_ = false;
};

QMargins Window_Frame(const QWidget* window) {
  const QRect outer = window->frameGeometry(), inner = window->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

QRect Fit_On_Desktop(const QRect& client, const QMargins& frame, const QRect& area) {
  const QSize room = area.marginsRemoved(frame).size();
  QRect outer(QPoint(), client.size().boundedTo(room).grownBy(frame));
  outer.moveTopLeft(client.topLeft() - QPoint(frame.left(), frame.top()));
  outer.moveLeft(std::clamp(outer.left(), area.left(), std::max(area.left(), area.left() + area.width() - outer.width())));
  outer.moveTop(std::clamp(outer.top(), area.top(), std::max(area.top(), area.top() + area.height() - outer.height())));
  return outer.marginsRemoved(frame);
}

void Main_Window::Frame_Known(const QMargins& frame) {
  if (!refit_) refit_ = new Refit_When_Framed(this, mdi_->viewport());
  refit_->Refit(frame);
}

bool Window_Available(const std::string& window_name) {
  const Screen_Entry* e = Find_By_Window_Name(window_name);
  return e && e->create;
}

Main_Window::Main_Window(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setObjectName("Mervane");
  setWindowTitle(QString::fromStdString(Program_Title + "..."));
  setCentralWidget(mdi_);
  resize(1024, 768);
  Set_Main_Window(this, mdi_);
  // The windows inside it (Preference Settings as much as a screen) have their keys before its menus.
  Install_Screen_Mnemonics();
  Build_Menus();
  Set_Menu_Command_Runner([this](const std::string& array, int index) { Run_Command(array, index); });
}

Main_Window::~Main_Window() {
  Set_Menu_Command_Runner(nullptr);
  if (Main_Window_Widget() == this) Set_Main_Window(nullptr, nullptr);
}

QAction* Main_Window::Menu_Action(const std::string& array, int index) const {
  auto it = actions_.find({array, index});
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* Main_Window::Menu(const std::string& name) const {
  auto it = menus_.find(name);
  return it == menus_.end() ? nullptr : it->second;
}

void Main_Window::Build_Menus() {
  for (const Menu_Def& def : Menu_Bar_Defs()) {
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(def.caption));
    menu->setObjectName(QString::fromStdString(def.name));
    menu->menuAction()->setObjectName(QString::fromStdString(def.name));
    menus_[def.name] = menu;
    Add_Items(menu, def.name);
  }
  QAction* quit = menuBar()->addAction(QString::fromStdString(Exit_Title));
  quit->setObjectName("mnuQuit");
  connect(quit, &QAction::triggered, this, &QWidget::close);
  // F10 opens the menus from anywhere in the window, a screen's Alt keys being its own.
  auto* menus_key = new QAction(this);
  menus_key->setObjectName("mnuKeyF10");
  menus_key->setShortcut(QKeySequence(Qt::Key_F10));
  menus_key->setShortcutContext(Qt::WindowShortcut);
  addAction(menus_key);
  connect(menus_key, &QAction::triggered, this, [this] {
    const QList<QAction*> actions = menuBar()->actions();
    if (!actions.isEmpty()) menuBar()->setActiveAction(actions.front());
  });
  connect(Menu("mnuProp"), &QMenu::aboutToShow, this, &Main_Window::On_Gas_Menu);
  connect(Menu("mnuHelp"), &QMenu::aboutToShow, this, &Main_Window::On_Help_Menu);
  connect(Menu("mnuApp"), &QMenu::aboutToShow, this, &Main_Window::On_App_Menu);
  connect(Menu("menuWin"), &QMenu::aboutToShow, this, &Main_Window::On_Window_Menu);
  if (QAction* f1 = Menu_Action("mnuH", 4)) f1->setShortcut(QKeySequence(Qt::Key_F1));
}

void Main_Window::Add_Items(QMenu* menu, const std::string& name) {
  const Menu_Def* def = Find_Menu_Def(name);
  if (!def) return;
  for (const Menu_Item_Def& item : def->items) {
    QAction* action = nullptr;
    if (!item.submenu.empty()) {
      QMenu* sub = menu->addMenu(QString::fromStdString(item.caption));
      sub->setObjectName(QString::fromStdString(item.submenu));
      menus_[item.submenu] = sub;
      Add_Items(sub, item.submenu);
      action = sub->menuAction();
    } else if (item.caption == "-") {
      action = menu->addSeparator();
    } else {
      action = menu->addAction(QString::fromStdString(item.caption));
      std::string array = item.array;
      int index = item.index;
      connect(action, &QAction::triggered, this, [this, array, index] { Run_Command(array, index); });
    }
    action->setObjectName(QString::fromStdString(item.array + "_" + std::to_string(item.index)));
    action->setProperty("menu_array", QString::fromStdString(item.array));
    action->setProperty("menu_index", item.index);
    action->setVisible(!item.hidden);
    bool enabled = !item.disabled;
    if (item.open == Open_Kind::New || item.open == Open_Kind::Single || item.open == Open_Kind::Single_Modal ||
        item.open == Open_Kind::On_Tab)
      enabled = enabled && Window_Available(item.window);
    if (item.array == "mnuF" && item.index == 22) enabled = Restore_Samples_Available();
    if (item.array == "mnuH" && item.index == 36) enabled = Shared_Data_Available();
    action->setEnabled(enabled);
    actions_[{item.array, item.index}] = action;
  }
}

void Main_Window::Run_Command(const std::string& array, int index) {
  const Menu_Item_Def* item = Find_Item_Def(array, index);
  if (!item) return;
  if (item->open == Open_Kind::Shell) {
    Run_Shell_Command(array, index);
  } else if (item->open != Open_Kind::None) {
    Open_Window(*item);
  }
}

QWidget* Main_Window::Open_Window(const Menu_Item_Def& item) {
  const Screen_Entry* entry = Find_By_Window_Name(item.window);
  if (!entry || !entry->create) return nullptr;
  const QString name = QString::fromStdString(item.window);
  QWidget* window = item.open == Open_Kind::New ? nullptr : Find_Open_Window(name);
  if (!window) {
    window = entry->create();
    if (!window) return nullptr;
    if (window->objectName().isEmpty()) window->setObjectName(name);
  }
  if (item.open == Open_Kind::Single_Modal) {
    if (item.window == "SetBaseCond")
      if (QWidget* box = Find_Control(window, Role::CK, bsc::Apply_To_All)) box->setEnabled(true);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
      Run_Modal(*dialog);
      delete dialog;
      return nullptr;
    }
  }
  if (item.open == Open_Kind::On_Tab && item.tab >= 0)
    if (auto* tabs = window->findChild<QTabWidget*>("TB")) tabs->setCurrentIndex(item.tab);
  Show_Child(window);
  return window;
}

bool Main_Window::Open_File(const std::string& path) {
  // The screen is the one whose files carry the name's extension, as the file manager tells
  // the file's kind; the screen's Open then reads it, with its own messages.
  const std::string ext = File_Ext_Of(File_Name_Of(path));
  const Screen_Entry* screen = nullptr;
  // Where a variant of a screen reads the same files (the purge test of the transient-flow
  // screen), the first row, the screen's own, takes them.
  for (const Screen_Entry& entry : Screen_Catalogue())
    if (!screen && entry.create && !ext.empty() && Upper_Case(entry.extension) == Upper_Case(ext)) screen = &entry;
  const Menu_Item_Def* item = screen ? Find_Item_Def(screen->menu_array, screen->menu_index) : nullptr;
  if (!item) {
    if (const File_Opener open = Find_File_Opener(ext)) return open(path);
    // The name's kind is none of the screens': Open says so of a file it cannot take.
    if (std::string signature; Read_File_Signature(path, signature)) Msg().Error("Incorrect File Type...");
    return false;
  }
  auto* calc = dynamic_cast<Calc_Screen*>(Open_Window(*item));
  return calc && calc->Open_Named_File(path);
}

void Main_Window::Run_Shell_Command(const std::string& array, int index) {
  if (array == "mnuF") {
    if (index == 22) Run_Restore_Samples();
    if (index == 32) close();
  } else if (array == "MNUPREF") {
    if (index == 2) Show_Set_Path(0);
    if (index == 22 || index == 24 || index == 26) Show_Set_Pref((index - 22) / 2);
  } else if (array == "mnuA") {
    if (index == 2) {
      if (Shell_State().App_Count >= App_List_Capacity)
        Msg().Error("No More Applications Can Be Added...");
      else if (Show_App_Add())
        Build_App_Menu();
    } else if (index == 4) {
      if (Show_App_Del()) Build_App_Menu();
    } else if (index == 12) {
      Start_Calculator();
    } else if (index >= 101 && index <= 100 + App_List_Capacity) {
      Launch_App_Entry(index - 100);
    }
  } else if (array == "mnuW") {
    if (index == 2) Arrange_Icons();
    if (index == 5) mdi_->cascadeSubWindows();
    if (index == 12) Close_All_Screens();
  } else if (array == "mnuH") {
    if (index == 22 || index == 24) Show_Guide(index);
    if (index == 32 && !Desktop().Open_Location(QString::fromStdString(Support().updates_page)))
      Msg().Error("An Error Occurred While Trying To Access The Updates Webpage...");
    if (index == 34) Show_About();
    if (index == 36) Run_Show_Shared_Data();
  } else if (array == "mnuT") {
    if (index == 2) {
      const auto& s = Support();
      Msg().Show({"Toll Free Number: " + s.toll_free_number + " (US Only)" + Line_Break +
                      "Telephone Number: " + s.telephone_number + Line_Break + "FAX Number: " + s.fax_number +
                      Line_Break + Line_Break + "e-mail: " + s.support_email,
                  "Mervane Technical Support...", Msg_Icon::Information, Msg_Buttons::Ok, 0});
    }
    if (index == 6) {
      try {
        Request_Help();
      } catch (...) {
        // A failing mail program must not take the program with it; it has said enough.
      }
    }
    if (index == 8 && !Desktop().Open_Location(QString::fromStdString(Support().web_site)))
      Msg().Error("An Error Occurred While Trying To Access The Site...");
  } else {
    for (const Ref_Group& g : Ref_Groups())
      if (array == g.slot_array) Show_Ref_Slot(index);
  }
}

void Main_Window::Build_App_Menu() {
  const auto& shell = Shell_State();
  for (int i = 1; i <= App_List_Capacity; ++i) {
    QAction* a = Menu_Action("mnuA", 100 + i);
    if (!a) continue;
    if (i <= shell.App_Count) {
      a->setText(QString::fromStdString(shell.App_List[static_cast<size_t>(i)].description));
      a->setVisible(true);
    } else {
      a->setVisible(false);
    }
  }
}

void Main_Window::Build_Ref_Menus() {
  for (const Ref_Group& g : Ref_Groups()) {
    for (auto [slot, row] : Pack_Ref_Group(g)) {
      if (QAction* a = Menu_Action(g.slot_array, slot)) {
        a->setText(QString::fromStdString(Ref_Caption()[static_cast<size_t>(row)]));
        a->setVisible(true);
      }
    }
  }
}

void Main_Window::On_Gas_Menu() {
  QAction* a = Menu_Action("mnugp", 32);
  a->setEnabled(!Base_Cond_Screen_Is_Open() && Window_Available("SetBaseCond"));
  a->setText(Pref_Option(9) != 0 ? "&Set Base Conditions (All)" : "&Set Base Conditions");
}

void Main_Window::On_Help_Menu() {
  Menu_Action("mnuH", 22)->setEnabled(Is_File(Find_Any_Case(Folders().Docs_Dir, Demo_Guide_File)));
  Menu_Action("mnuH", 24)->setEnabled(Is_File(Find_Any_Case(Folders().Docs_Dir, Getting_Started_File)));
}

void Main_Window::On_App_Menu() { Menu_Action("mnuA", 4)->setEnabled(Shell_State().App_Count != 0); }

void Main_Window::On_Window_Menu() {
  QMenu* menu = Menu("menuWin");
  for (QAction* a : menu->actions())
    if (a->property("window_list").toBool()) {
      menu->removeAction(a);
      a->deleteLater();
    }
  const auto subs = mdi_->subWindowList();
  if (subs.isEmpty()) return;
  QAction* sep = menu->addSeparator();
  sep->setProperty("window_list", true);
  int n = 0;
  for (QMdiSubWindow* sub : subs) {
    // A caption's "&" is a plain ampersand here, not the mark of an access key.
    QString title = sub->windowTitle();
    title.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* a = menu->addAction(QString("&%1 %2").arg(++n).arg(title));
    a->setProperty("window_list", true);
    a->setCheckable(true);
    a->setChecked(sub == mdi_->activeSubWindow());
    QPointer<QMdiSubWindow> target = sub;
    connect(a, &QAction::triggered, this, [this, target] {
      if (target) mdi_->setActiveSubWindow(target);
    });
  }
}

void Main_Window::Arrange_Icons() {
  // The minimized child windows are lined up along the bottom of the area.
  int x = 0;
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isMinimized()) continue;
    QSize size = sub->size();
    if (x > 0 && x + size.width() > mdi_->viewport()->width()) x = 0;
    sub->move(x, mdi_->viewport()->height() - size.height());
    x += size.width();
  }
}

void Main_Window::Close_All_Screens() {
  auto subs = mdi_->subWindowList(QMdiArea::CreationOrder);
  for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
    QPointer<QMdiSubWindow> sub = *it;
    if (sub) sub->close();
  }
}

Window_Placement Main_Window::Placement() const {
  Window_Placement p;
  p.state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
  QRect r = p.state == 0 ? QRect(pos(), size()) : normalGeometry();
  if (!r.isValid()) r = QRect(pos(), size());
  double tpp = Twips_Per_Pixel(this);
  p.left = std::lround(r.x() * tpp);
  p.top = std::lround(r.y() * tpp);
  p.width = std::lround(r.width() * tpp);
  p.height = std::lround(r.height() * tpp);
  return p;
}

void Main_Window::Restore_Placement(const Window_Placement& p) {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  double tpp = Twips_Per_Pixel(this);
  if (p.state == 0 && screen) {
    double sw = screen->geometry().width() * tpp, sh = screen->geometry().height() * tpp;
    bool fits = p.top >= -std::lround(sh / 2) && p.top <= sh && p.left >= -std::lround(sw / 2) && p.left <= sw &&
                p.height >= 0 && p.height <= sh && p.width >= 0 && p.width <= sw;
    if (fits) {
      move(static_cast<int>(std::lround(p.left / tpp)), static_cast<int>(std::lround(p.top / tpp)));
      resize(static_cast<int>(std::lround(p.width / tpp)), static_cast<int>(std::lround(p.height / tpp)));
    }
  }
  switch (p.state) {
    case 0: showNormal(); break;
    case 1: showMinimized(); break;
    case 2: showMaximized(); break;
    default: show(); break;  // a state the window does not know keeps its designed state
  }
  QCoreApplication::processEvents();
  Keep_On_Desktop(this, Window_Frame(this));
  if (!refit_) refit_ = new Refit_When_Framed(this, mdi_->viewport());
  QCoreApplication::processEvents();
}

bool Main_Window::Close_Children() {
  const auto subs = mdi_->subWindowList(QMdiArea::CreationOrder);
  // Every child is asked first; one that refuses cancels the whole closing before any
  // window goes.
  for (QMdiSubWindow* sub : subs) {
    QWidget* w = sub->widget();
    bool agrees = true;
    if (w && w->metaObject()->indexOfMethod("Query_Unload()") >= 0)
      QMetaObject::invokeMethod(w, "Query_Unload", Qt::DirectConnection, Q_RETURN_ARG(bool, agrees));
    if (!agrees) return false;
  }
  for (QMdiSubWindow* sub : subs) {
    QPointer<QMdiSubWindow> guard = sub;
    if (guard && !guard->close()) return false;
  }
  return true;
}

void Main_Window::closeEvent(QCloseEvent* event) {
  // The open screens are recorded before any of them closes (closing marks them closed).
  auto numbers = Open_Form_Numbers();
  auto& shell = Shell_State();
  shell.Reopen_Count = static_cast<int>(numbers.size());
  shell.Reopen_List.assign(1, 0);
  shell.Reopen_List.insert(shell.Reopen_List.end(), numbers.begin(), numbers.end());
  if (!Close_Children()) {
    event->ignore();
    return;
  }
  if (writes_ini_) Write_Ini_File(Placement());
  event->accept();
}

}  // namespace kx
