#include "app/frame/screen_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"

namespace kx {

namespace {

bool Only(const QKeyEvent* k, Qt::KeyboardModifiers modifiers) {
  return (k->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

bool Usable(const QWidget* w, const QWidget* window) { return w->isEnabled() && w->isVisibleTo(window); }

// The letter of a key as a caption underlines it, none for a key that is no letter or digit.
QChar Key_Letter(int key) {
  const QString text = QKeySequence(key).toString();
  if (text.size() != 1 || !text[0].isLetterOrNumber()) return QChar();
  return text[0].toUpper();
}

// Where the focus is, as one of `targets`: its index, -1 when it is on none of them.
int Current_Target(const std::vector<Access_Target>& targets) {
  QWidget* focus = QApplication::focusWidget();
  for (size_t i = 0; i < targets.size(); ++i) {
    const Access_Target& t = targets[i];
    if (!t.widget) continue;
    if (t.tab >= 0) {
      auto* bar = static_cast<QTabBar*>(t.widget.data());
      if (focus == bar && bar->currentIndex() == t.tab) return static_cast<int>(i);
    } else if (focus == t.widget) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void Show_Tab(QTabBar* bar, int tab) {
  QPointer<QTabBar> kept = bar;
  bar->setCurrentIndex(tab);
  // The page shown is the user's next place: the tab takes the focus, as a click on it would
  // leave it, and no field of the page left behind keeps it hidden.
  if (kept) kept->setFocus(Qt::ShortcutFocusReason);
}

// The key's action on its target: `only` when no other control of the window shares the letter.
void Reach(const Access_Target& target, bool only) {
  QWidget* w = target.widget;
  if (!w) return;
  if (target.tab >= 0) {
    Show_Tab(static_cast<QTabBar*>(w), target.tab);
    return;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    QPointer<QAbstractButton> pressed = button;
    pressed->setFocus(Qt::ShortcutFocusReason);
    if (only && pressed) pressed->click();
    return;
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (QWidget* buddy = label->buddy()) buddy->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  if (QWidget* input = First_Focus_Of(w)) input->setFocus(Qt::ShortcutFocusReason);
}

// The tab widget Ctrl+PageDown steps: the one holding the focus, else the window's first shown.
QTabWidget* Tabs_For(QWidget* focus, QWidget* window) {
  for (QWidget* w = focus; w && w != window; w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs;
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
    if (Usable(tabs, window)) return tabs;
  return nullptr;
}

bool Step_Tab(QWidget* focus, QWidget* window, int step) {
  QTabWidget* tabs = Tabs_For(focus, window);
  if (!tabs || tabs->count() < 2) return false;
  const int n = tabs->count();
  int next = tabs->currentIndex();
  for (int i = 0; i < n; ++i) {
    next = ((next + step) % n + n) % n;
    if (tabs->isTabEnabled(next) && tabs->isTabVisible(next)) break;
  }
  if (next == tabs->currentIndex()) return true;
  QPointer<QWidget> kept = focus;
  tabs->setCurrentIndex(next);
  // A field on the page left behind is hidden now: the tab takes the focus.
  if (!kept || !kept->isVisible() || !kept->isEnabled()) tabs->tabBar()->setFocus(Qt::ShortcutFocusReason);
  return true;
}

class Screen_Mnemonics : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    QWidget* focus = QApplication::focusWidget();
    if (!focus || watched != focus) return false;
    const bool alt = Only(k, Qt::AltModifier) && !k->isAutoRepeat();
    const bool page = Only(k, Qt::ControlModifier) && (k->key() == Qt::Key_PageDown || k->key() == Qt::Key_PageUp);
    if (!alt && !page) return false;
    QWidget* window = Keyed_Window_Of(focus);
    if (!window) return false;
    if (page) {
      if (!Tabs_For(focus, window)) return false;
      if (type == QEvent::ShortcutOverride) {
        event->accept();
        return true;
      }
      Step_Tab(focus, window, k->key() == Qt::Key_PageDown ? 1 : -1);
      return true;
    }
    const std::vector<Access_Target> targets = Access_Targets(window, Key_Letter(k->key()));
    if (targets.empty()) return false;
    if (type == QEvent::ShortcutOverride) {
      // Taken from the main window's menu shortcuts: the key press comes to the focus.
      event->accept();
      return true;
    }
    const int current = Current_Target(targets);
    const size_t next = current < 0 ? 0 : (static_cast<size_t>(current) + 1) % targets.size();
    Reach(targets[next], targets.size() == 1);
    return true;
  }
};

}  // namespace

QChar Access_Letter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i)
    if (caption[i] == QLatin1Char('&')) {
      if (caption[i + 1] == QLatin1Char('&')) {
        ++i;
        continue;
      }
      return caption[i + 1].toUpper();
    }
  return QChar();
}

QWidget* Keyed_Window_Of(QWidget* focus) {
  QWidget* screen = nullptr;
  for (QWidget* w = focus; w; w = w->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub->widget();
    if (!screen) screen = qobject_cast<Calc_Screen*>(w);
    // A dialog a screen opens is a window of its own, though the screen is its parent: its
    // keys are the dialog's, never the screen's.
    if (w->isWindow()) break;
  }
  if (!screen) return nullptr;
  // While a modal dialog is up only that dialog takes keys.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != screen->window()) return nullptr;
  return screen;
}

std::vector<Access_Target> Access_Targets(QWidget* window, QChar letter) {
  std::vector<Access_Target> found;
  if (!window || letter.isNull()) return found;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window->window()) return found;
  auto add = [&](QWidget* w) {
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
      if (!Usable(bar, window)) return;
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabEnabled(i) && bar->isTabVisible(i) && Access_Letter(bar->tabText(i)) == letter)
          found.push_back({bar, i});
      return;
    }
    QString caption;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      caption = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      caption = g->title();
    else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
      caption = l->text();
    else
      return;
    if (Usable(w, window) && Access_Letter(caption) == letter) found.push_back({w, -1});
  };
  // The window's own controls with the letter, found among its widgets (those of a dialog it
  // opened are the dialog's) ...
  QSet<QWidget*> own;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const size_t before = found.size();
    add(w);
    if (found.size() > before && window->isAncestorOf(w)) own.insert(w);
    found.resize(before);
  }
  // ... in the order Tab visits them: that of the focus chain, which holds every widget of the
  // main window once (every open window's), so it is walked only as far as the last of them.
  for (QWidget* w = window->nextInFocusChain(); w && w != window && !own.isEmpty(); w = w->nextInFocusChain())
    if (own.remove(w)) add(w);
  return found;
}

void Install_Screen_Mnemonics() {
  static bool installed = false;
  if (installed || !qApp) return;
  installed = true;
  qApp->installEventFilter(new Screen_Mnemonics(qApp));
}

}  // namespace kx
