#include "app/frame/form_registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/base/app_context.h"
#include "app/base/dialog_keys.h"
#include "app/catalogue.h"
#include "app/frame/share.h"
#include "common/calc_file_io.h"
#include "common/file_utils.h"
#include "common/globals.h"

namespace kx {

namespace {

class Enter_Moves_On : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    Next_Field(qobject_cast<QWidget*>(watched));
    return true;
  }
};

Form_Slot scratch_slot;
std::vector<QPointer<QWidget>>& Placed_Windows() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

const char* const Tag_Property = "kxInstanceTag";
const char* const Place_Pending = "kxPlaceWhenShown";

// Whole twips, halves to the even neighbour.
int Round_Twips(double v) { return static_cast<int>(std::nearbyint(v)); }

bool Is_Sizable(QWidget* frame) {
  return frame->minimumSize() != frame->maximumSize();
}

QTabWidget* Tab_Of(QWidget* window) {
  const QVariant name = window->property("kxTab");
  const QString tab_name = name.isValid() ? name.toString() : QStringLiteral("TB");
  return window->findChild<QTabWidget*>(tab_name);
}

// Places by the fractions inside the main window (or the screen when there is none).
void Place_By_Fractions(QWidget* frame, float x_fraction, float y_fraction) {
  QRect area;
  const bool child = qobject_cast<QMdiSubWindow*>(frame) != nullptr;
  if (child && Mdi_Area()) {
    area = QRect(QPoint(0, 0), Mdi_Area()->viewport()->size());
  } else if (QWidget* main = Main_Window_Widget()) {
    area = main->geometry();
  } else if (QScreen* s = QGuiApplication::primaryScreen()) {
    area = s->availableGeometry();
  }
  QPoint pos = frame->pos();
  const QSize size = frame->frameGeometry().size();
  if (y_fraction > 0) {
    const int top = size.height() >= area.height()
                        ? 0
                        : static_cast<int>(std::nearbyint((area.height() - size.height()) * y_fraction));
    pos.setY(area.top() + top);
  }
  if (x_fraction > 0) {
    const int left = size.width() >= area.width()
                         ? 0
                         : static_cast<int>(std::nearbyint((area.width() - size.width()) * x_fraction));
    pos.setX(area.left() + left);
  }
  frame->move(pos);
}

void Remember_Window(QWidget* window) {
  auto& placed = Placed_Windows();
  placed.erase(std::remove_if(placed.begin(), placed.end(), [](const QPointer<QWidget>& p) { return p.isNull(); }),
               placed.end());
  if (std::find(placed.begin(), placed.end(), window) == placed.end()) placed.emplace_back(window);
}

void Number_Instance(QWidget* window) {
  Remember_Window(window);
  const auto& placed = Placed_Windows();
  int count = 0;
  long highest = 0;
  for (const auto& w : placed) {
    if (w->objectName() != window->objectName()) continue;
    ++count;
    bool ok = false;
    const long v = w->property(Tag_Property).toString().toLong(&ok);
    if (ok) highest = std::max(highest, v);
  }
  if (count < 2) {
    window->setProperty(Tag_Property, QStringLiteral("1"));
    return;
  }
  window->setWindowTitle(window->windowTitle() + QStringLiteral(" (%1)").arg(highest));
  window->setProperty(Tag_Property, QString::number(highest + 1));
}

// A window placed before the shell put it into its MDI sub-window (a window is made, loaded and
// placed, and only then shown) is placed again when it first shows there: until then the
// sub-window that the area sizes and places did not exist.
class Place_When_Shown : public QObject {
 public:
  Place_When_Shown(QWidget* window, int form_number, float x_fraction, float y_fraction, bool centred = false)
      : QObject(window), form_number_(form_number), x_(x_fraction), y_(y_fraction), centred_(centred) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    // A dialog is placed again too: its layout gives it its size only as it is shown, and
    // placed at the size it had when built it stood right of and below the middle.
    if (!window || (!qobject_cast<QMdiSubWindow*>(window->parentWidget()) && !window->isWindow())) return false;
    window->removeEventFilter(this);
    window->setProperty(Place_Pending, false);
    if (centred_)
      Center_Form(window, form_number_, x_, y_, Main_Window_Widget());
    else
      Reposition_Form(window, form_number_, x_, y_);
    deleteLater();
    return false;
  }

 private:
  int form_number_;
  float x_, y_;
  bool centred_;  // placed in the middle, whatever rectangle it had before
};

// A sub-window opens at the size its contents ask for, as much of it as the area holds: the
// area sized it when it was added, before its controls were polished and their sizes known.
void Fit_To_Contents(QMdiSubWindow* frame) {
  if (!Mdi_Area() || frame->isMaximized() || frame->isMinimized()) return;
  const QSize area = Mdi_Area()->viewport()->size();
  if (area.isEmpty()) return;
  QWidget* w = frame->widget();
  if (w && w->layout()) w->layout()->activate();
  QSize wanted = frame->sizeHint().expandedTo(frame->minimumSizeHint());
  // A window taller than the area scrolls: its scroll bar takes no width from its contents.
  if (auto* scroll = w ? w->findChild<QScrollArea*>() : nullptr; scroll && wanted.height() > area.height())
    wanted.rwidth() += scroll->verticalScrollBar()->sizeHint().width();
  wanted = wanted.boundedTo(area);
  if (wanted.isValid() && wanted != frame->size()) frame->resize(wanted);
}

}  // namespace

std::array<Form_Slot, Form_Registry_Size>& Form_Registry() {
  static std::array<Form_Slot, Form_Registry_Size> registry;
  return registry;
}

Form_Slot& Slot_Of(int form_number) {
  if (form_number < 0 || form_number >= Form_Registry_Size) {
    scratch_slot = Form_Slot{};
    return scratch_slot;
  }
  return Form_Registry()[static_cast<size_t>(form_number)];
}

void Reset_Form_Registry() {
  for (auto& s : Form_Registry()) s = Form_Slot{};
  Placed_Windows().clear();
}

std::string Window_File(const std::string& form_name) {
  return Folders().Ini_Dir + QString::fromStdString(form_name).toLower().toStdString() + "_frm.ini";
}

double Twips_Per_Pixel_X(const QWidget* widget) {
  const double dpi = widget ? widget->logicalDpiX() : 96.0;
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double Twips_Per_Pixel_Y(const QWidget* widget) {
  const double dpi = widget ? widget->logicalDpiY() : 96.0;
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QWidget* Frame_Of(QWidget* window) {
  if (!window) return nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return sub;
  return window;
}

std::string Instance_Tag(const QWidget* window) {
  return window->property(Tag_Property).toString().toStdString();
}

void Read_Window_File(std::string_view bytes, Form_Slot& slot, bool sizable) {
  Calc_Reader reader(bytes);
  std::int32_t last = 0;
  auto next = [&]() {
    std::int32_t v = last;
    if (reader.Number(v)) last = v;
    return last;
  };
  slot.Left = static_cast<float>(next());
  slot.Top = static_cast<float>(next());
  const std::int32_t w = next(), h = next();
  if (sizable) {
    slot.Width = static_cast<float>(w);
    slot.Height = static_cast<float>(h);
  }
  const std::int32_t tab = next();
  if (tab >= INT16_MIN && tab <= INT16_MAX) slot.Tab = static_cast<std::int16_t>(tab);
}

void Place_Form(QWidget* window, int form_number, float x_fraction, float y_fraction, int read_flag) {
  if (!window) return;
  QWidget* frame = Frame_Of(window);
  const bool sizable = Is_Sizable(frame);
  if (Pref_Option(10) != 0) {
    // Counted among the loaded windows, but given no instance tag of its own.
    Remember_Window(window);
    Center_Form(window, form_number, 0.5f, 0.5f, Main_Window_Widget());
    // Centred again, and fitted into the area, once its sub-window exists.
    if (Mdi_Area() && !qobject_cast<QMdiSubWindow*>(window->parentWidget()) && !window->property(Place_Pending).toBool()) {
      window->setProperty(Place_Pending, true);
      new Place_When_Shown(window, form_number, 0.5f, 0.5f, true);
    }
    return;
  }
  Form_Slot& slot = Slot_Of(form_number);
  const std::string form_name = window->objectName().toStdString();
  if (read_flag != 0 && File_Exists(Window_File(form_name), 0) != 0) {
    if (const auto bytes = Read_File(Window_File(form_name))) Read_Window_File(*bytes, slot, sizable);
    slot.Form_Name = form_name;
  }
  slot.Open = -1;

  Reposition_Form(window, form_number, x_fraction, y_fraction);
  if (Mdi_Area() && !qobject_cast<QMdiSubWindow*>(window->parentWidget()) && !window->property(Place_Pending).toBool()) {
    window->setProperty(Place_Pending, true);
    new Place_When_Shown(window, form_number, x_fraction, y_fraction);
  }
  if (slot.Tab >= 0)
    if (QTabWidget* tb = Tab_Of(window); tb && slot.Tab < tb->count()) tb->setCurrentIndex(slot.Tab);
  Clear_Tooltips(window);
  Number_Instance(window);
}

namespace {

// A child window restored partly outside the main window's area moves inside it; one larger
// than the area becomes as large as the area, and its screen scrolls inside it.
void Keep_Inside_Area(QWidget* frame) {
  if (!qobject_cast<QMdiSubWindow*>(frame) || !Mdi_Area() || frame->isMaximized() || frame->isMinimized()) return;
  const QSize area = Mdi_Area()->viewport()->size();
  if (area.isEmpty()) return;
  QRect g = frame->geometry();
  g.setSize(g.size().boundedTo(area));
  g.moveLeft(std::clamp(g.left(), 0, area.width() - g.width()));
  g.moveTop(std::clamp(g.top(), 0, area.height() - g.height()));
  if (g != frame->geometry()) frame->setGeometry(g);
}

}  // namespace

void Keep_Screens_Inside_Area() {
  if (QMdiArea* mdi = Mdi_Area())
    for (QMdiSubWindow* sub : mdi->subWindowList()) Keep_Inside_Area(sub);
}

void Reposition_Form(QWidget* window, int form_number, float x_fraction, float y_fraction) {
  if (!window) return;
  QWidget* frame = Frame_Of(window);
  const bool sizable = Is_Sizable(frame);
  const Form_Slot& slot = Slot_Of(form_number);
  const double tx = Twips_Per_Pixel_X(window), ty = Twips_Per_Pixel_Y(window);
  const int L = Round_Twips(slot.Left), T = Round_Twips(slot.Top);
  bool restore = L != 0 && T != 0;
  if (restore && Pref_Option(0) == 0) {
    QRect screen(0, 0, 0, 0);
    if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry();
    const double sw = screen.width() * tx, sh = screen.height() * ty;
    restore = L >= 0 && L <= sw && T >= 0 && T <= sh;
  }
  const bool sized = restore && sizable && slot.Width > 0 && slot.Height > 0;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && !sized) Fit_To_Contents(sub);
  if (restore && !frame->isMaximized() && !frame->isMinimized()) {
    frame->move(static_cast<int>(std::lround(L / tx)), static_cast<int>(std::lround(T / ty)));
    if (sized)
      frame->resize(static_cast<int>(std::lround(Round_Twips(slot.Width) / tx)),
                    static_cast<int>(std::lround(Round_Twips(slot.Height) / ty)));
  } else {
    Place_By_Fractions(frame, x_fraction, y_fraction);
  }
  Keep_Inside_Area(frame);
}

void Close_Form(QWidget* window, int form_number, int tab, int write_flag) {
  Form_Slot& slot = Slot_Of(form_number);
  if (window && form_number != 0) {
    QWidget* frame = Frame_Of(window);
    if (!frame->isMaximized()) {
      const double tx = Twips_Per_Pixel_X(window), ty = Twips_Per_Pixel_Y(window);
      // Position and size as move() and resize() take them back.
      const QRect g(frame->pos(), frame->size());
      slot.Left = static_cast<float>(std::lround(g.x() * tx));
      slot.Top = static_cast<float>(std::lround(g.y() * ty));
      slot.Width = static_cast<float>(std::lround(g.width() * tx));
      slot.Height = static_cast<float>(std::lround(g.height() * ty));
      slot.Tab = static_cast<std::int16_t>(tab);
    }
  }
  slot.Open = 0;
  Clear_Shared(slot.Share_Group);
  if (write_flag != 0 && window) {
    Calc_Writer w;
    for (float v : {slot.Left, slot.Top, slot.Width, slot.Height})
      w.Print_Number(std::nearbyint(v), Num_Kind::Integer);
    w.Print_Number(slot.Tab, Num_Kind::Integer);
    Write_File_Safely(Window_File(window->objectName().toStdString()), w.Bytes());
  }
  auto& placed = Placed_Windows();
  placed.erase(std::remove(placed.begin(), placed.end(), window), placed.end());
  Reset_Share_Source();
}

void Center_Form(QWidget* window, int form_number, float x_fraction, float y_fraction, QWidget* parent) {
  Slot_Of(form_number).Open = -1;
  if (!window) return;
  QWidget* frame = Frame_Of(window);
  // A child window is centred in the main window's area, as much of it as the area holds, the
  // rest reached by its scroll bars.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && Mdi_Area()) {
    Fit_To_Contents(sub);
    const QSize area = Mdi_Area()->viewport()->size();
    const QSize size = sub->size();
    sub->move(std::max(static_cast<int>(std::lround((area.width() - size.width()) * x_fraction)), 0),
              std::max(static_cast<int>(std::lround((area.height() - size.height()) * y_fraction)), 0));
    Keep_Inside_Area(sub);
    Clear_Tooltips(window);
    return;
  }
  QWidget* main = Main_Window_Widget();
  const QSize size = frame->frameGeometry().size();
  QRect around;
  if (parent && !(main && main->isMinimized())) {
    around = parent->geometry();
  } else if (QScreen* s = QGuiApplication::primaryScreen()) {
    around = s->availableGeometry();
  }
  frame->move(around.left() + around.width() / 2 - static_cast<int>(size.width() * x_fraction),
              around.top() + around.height() / 2 - static_cast<int>(size.height() * y_fraction));
  Clear_Tooltips(window);
}

void Open_Form_By_Number(int form_number) {
  if (form_number <= 0 || form_number > 104) return;
  // Screens with a menu entry that a start-up never reopens.
  for (int kept_closed : {83, 87, 96, 105, 106, 107})
    if (form_number == kept_closed) return;
  const Screen_Entry* e = Find_By_Form_Number(form_number);
  if (!e || e->menu_array.empty()) return;
  Run_Menu_Command(e->menu_array, e->menu_index);
}

void Clear_Tooltips(QWidget* window) {
  if (!window || Pref_Option(3) != 0) return;
  window->setToolTip(QString());
  for (QWidget* w : window->findChildren<QWidget*>()) w->setToolTip(QString());
}

std::string Tooltip_Of_Kind(Tooltip_Kind kind) {
  switch (kind) {
    case Tooltip_Kind::Value_Or_List: return "Enter A Value Or Select A Value From The List";
    case Tooltip_Kind::Units: return "Dimensional Units - Select One From The List";
    case Tooltip_Kind::Value_Or_Picker: return "Enter A Value Or Click ? To Display A Selection List";
    case Tooltip_Kind::Value_List_Or_Picker:
      return "Enter A Value, Select A Value From The List, Or Click ? To Display Selection Screen";
    case Tooltip_Kind::Value: break;
  }
  return "Enter A Value";
}

void Set_Input_Style(QWidget* control, int style, Tooltip_Kind tooltip_kind) {
  if (!control || (style != 0 && style != 1)) return;
  auto* edit = qobject_cast<QLineEdit*>(control);
  if (style == 0) {
    control->setStyleSheet(QString());
    if (edit) edit->setReadOnly(false);
    control->setFocusPolicy(Qt::StrongFocus);
    control->setToolTip(QString::fromStdString(Tooltip_Of_Kind(tooltip_kind)));
    control->setProperty("kxCalculated", false);
  } else {
    control->setStyleSheet(QStringLiteral("background-color: #ffff00;"));
    if (edit) edit->setReadOnly(true);
    control->setFocusPolicy(Qt::NoFocus);
    control->setToolTip(QStringLiteral("Calculated Value"));
    control->setProperty("kxCalculated", true);
  }
}

void Set_Calc_Tooltip(QLabel* label, int kind) {
  if (!label) return;
  label->setToolTip(kind == 0   ? QStringLiteral("Click To Indicate As Calculated Value")
                    : kind == 1 ? QStringLiteral("Calculated Value")
                                : QString());
}

void Select_All_Text(QLineEdit* field) {
  if (field) field->selectAll();
}

int Set_Pointer(int code) {
  static int current = 0;
  const int previous = current;
  if (current == -1) QApplication::restoreOverrideCursor();
  if (code == -1) QApplication::setOverrideCursor(Qt::WaitCursor);
  current = code == -1 ? -1 : 0;
  return previous;
}

void Enter_Moves_Focus(QWidget* field) {
  if (field) field->installEventFilter(new Enter_Moves_On(field));
}

void Next_Field(QWidget* from) {
  QWidget* w = from ? from : QApplication::focusWidget();
  if (!w) return;
  Mark_Keyboard_Focus(w);
  if (QWidget* field = Dialog_Next_Field(w)) {
    field->setFocus(Qt::TabFocusReason);
    return;
  }
  QWidget* next = w->nextInFocusChain();
  while (next && next != w && (!next->isEnabled() || !next->isVisibleTo(w->window()) ||
                               !(next->focusPolicy() & Qt::TabFocus)))
    next = next->nextInFocusChain();
  if (next) next->setFocus(Qt::TabFocusReason);
}

}  // namespace kx
