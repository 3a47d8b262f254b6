#include "app/base/dialog_runner.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QMdiSubWindow>
#include <QPointer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "app/base/app_context.h"

namespace kx {

namespace {
class Exec_Runner : public Dialog_Runner {
 public:
  int Run(QDialog& dialog) override { return dialog.exec(); }
};
Exec_Runner exec_runner;
Dialog_Runner* current = &exec_runner;
}  // namespace

Dialog_Runner& Dialogs() { return *current; }

namespace {
// Where the focus belongs: a window inside the main window's area is a window of its own.
QWidget* Holder_Of(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget()) {
    if (qobject_cast<QMdiSubWindow*>(p)) return p;
    if (p->isWindow()) return p;
  }
  return nullptr;
}
}  // namespace

int Title_Width(const QWidget& window) {
  QFont font = QApplication::font();
  font.setBold(true);  // as title bars commonly draw their text
  const QFontMetrics metrics(font);
  const int bar = std::max(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height() + 8);
  // The text, the window's icon and its title-bar buttons, with a margin each side.
  return metrics.horizontalAdvance(window.windowTitle()) + 4 * bar;
}

void Fit_Title(QWidget& window) {
  int need = Title_Width(window);
  if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
    need = std::min(need, screen->availableGeometry().width() * 9 / 10);
  if (window.minimumWidth() < need) window.setMinimumWidth(need);
}

int Run_Modal(QDialog& dialog) {
  Fit_Title(dialog);
  const Focus_Return back;
  return Dialogs().Run(dialog);
}

Focus_Return::Focus_Return() : focus_(QApplication::focusWidget()) {
  window_ = focus_ ? focus_->window() : QApplication::activeWindow();
}

Focus_Return::~Focus_Return() {
  if (!window_ || !window_->isVisible()) return;
  // Another modal window that came up meanwhile keeps the keyboard.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_) return;
  if (QApplication::activeWindow() != window_) window_->activateWindow();
  QWidget* now = QApplication::focusWidget();
  if (now && (focus_ ? Holder_Of(now) == Holder_Of(focus_) : now->window() == window_)) return;
  if (focus_ && focus_->isVisible() && focus_->isEnabled())
    focus_->setFocus(Qt::ActiveWindowFocusReason);
  else if (QWidget* first = First_Focus_Of(window_))
    first->setFocus(Qt::ActiveWindowFocusReason);
}

namespace {
class Show_Placer : public QObject {
 public:
  Show_Placer(QWidget* window, std::function<void()> place) : QObject(window), place_(std::move(place)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) place_();
    return false;
  }

 private:
  std::function<void()> place_;
};
}  // namespace

namespace {
// The window manager's border and title bar around a top-level window, as far as they can be
// read: while it frames a window, the frame reads as an empty rectangle at the window's corner,
// and a window not framed yet has none.
QMargins Frame_Margins(const QWidget& window) {
  QMargins m;
  if (const QWindow* handle = window.windowHandle()) {
    // Asked of the window system, which may know the frame before the window's own
    // rectangle has been told of it.
    m = handle->frameMargins();
  } else {
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    m = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                 outer.bottom() - inner.bottom());
  }
  const auto sane = [](int side) { return side >= 0 && side <= 64; };
  if (sane(m.left()) && sane(m.top()) && sane(m.right()) && sane(m.bottom())) return m;
  return {};
}

// The window's rectangle with its frame; a frame that cannot be read yet is taken to be the
// main window's, which the same window manager drew.
QRect Framed(const QWidget& window) {
  QMargins m = Frame_Margins(window);
  if (m.isNull())
    if (const QWidget* main = Main_Window_Widget(); main && main != &window && main->isVisible())
      m = Frame_Margins(*main);
  return window.geometry().marginsAdded(m);
}

class Centre_Keeper : public QObject {
 public:
  explicit Centre_Keeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    main_ = Main_Window_Widget();
    if (main_) main_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == window_ && type == QEvent::Show) {
      placed_.clear();
      corrections_ = 0;
      Place();
    } else if (watched == main_ && (type == QEvent::Resize || type == QEvent::Move) && window_->isVisible() &&
               Where_Placed()) {
      Place();
    } else if (watched == window_ && window_->isVisible() && !placed_.empty() && corrections_ < 8) {
      // The window system reports a window's rectangle late: a report of a size a fixed window
      // cannot have, or of a place it stood at before, is an old one, and the window is put back
      // where it belongs; a few times only, should a window manager insist.
      if (type == QEvent::Resize && window_->minimumSize() == window_->maximumSize() &&
          window_->size() != window_->minimumSize()) {
        ++corrections_;
        window_->resize(window_->minimumSize());
        Place();
      } else if (type == QEvent::Move && !Where_Placed() && Placed_Before()) {
        ++corrections_;
        Place();
      } else if ((type == QEvent::Move || type == QEvent::WindowActivate || type == QEvent::Paint) && Where_Placed() &&
                 Frame_Margins(*window_) != framed_by_) {
        // Framed now by other measures than it was placed by (told by a move, or only when it
        // is drawn or taken by the keyboard where the frame went round it where it stood):
        // centred again by its own frame.
        ++corrections_;
        Place();
      }
    }
    return false;
  }

 private:
  void Place() {
    Centre_On_Main_Window(window_);
    placed_.push_back(window_->geometry().center());
    framed_by_ = Frame_Margins(*window_);
  }
  // Still where it was last put: a window manager that frames the window after it was placed
  // shifts it by its border and title bar, which is no move of the user's.
  bool Where_Placed() const { return Near(placed_.empty() ? QPoint() : placed_.back()); }
  bool Placed_Before() const {
    return std::any_of(placed_.begin(), placed_.end() - 1, [this](const QPoint& p) { return Near(p); });
  }
  bool Near(const QPoint& centre) const {
    const int slack = 48;
    return (window_->geometry().center() - centre).manhattanLength() <= slack;
  }
  QWidget* window_;
  QPointer<QWidget> main_;
  std::vector<QPoint> placed_;
  QMargins framed_by_;
  int corrections_ = 0;
};
}  // namespace

void Keep_Centred_On_Main_Window(QWidget* window) {
  if (window) new Centre_Keeper(window);
}

void Place_When_Shown(QWidget* window, std::function<void()> place) {
  if (window && place) new Show_Placer(window, std::move(place));
}

void Centre_On_Main_Window(QWidget* window) {
  if (!window) return;
  QWidget* main = Main_Window_Widget();
  QRect around;
  if (main && !main->isMinimized())
    around = Framed(*main);
  else if (QScreen* s = QGuiApplication::primaryScreen())
    around = s->availableGeometry();
  // Placed by its frame, as a window's move places it.
  const QSize size = Framed(*window).size();
  window->move(around.center().x() - size.width() / 2, around.center().y() - size.height() / 2);
}

Dialog_Runner* Set_Dialog_Runner(Dialog_Runner* runner) {
  Dialog_Runner* previous = current == &exec_runner ? nullptr : current;
  current = runner ? runner : &exec_runner;
  return previous;
}

}  // namespace kx
