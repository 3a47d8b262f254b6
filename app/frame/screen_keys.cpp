#include "app/frame/screen_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "app/base/app_context.h"
#include "app/base/dialog_keys.h"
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

namespace {

// The pages a widget lies on: each tab control above it with the index of its page.
std::vector<std::pair<const QTabWidget*, int>> Pages_Of(const QWidget* w, const QWidget* window) {
  std::vector<std::pair<const QTabWidget*, int>> pages;
  for (const QWidget* c = w; c && c != window; c = c->parentWidget()) {
    const QWidget* page = c;
    const QWidget* up = c->parentWidget();
    // A page is a child of the tab control's stack, which is a child of the tab control.
    if (up && up->parentWidget())
      if (auto* tabs = qobject_cast<const QTabWidget*>(up->parentWidget()))
        if (const int i = tabs->indexOf(const_cast<QWidget*>(page)); i >= 0) pages.emplace_back(tabs, i);
  }
  return pages;
}

// Whether two widgets can be shown at once: no tab control holds them on two of its pages.
bool Shown_Together(const std::vector<std::pair<const QTabWidget*, int>>& a,
                    const std::vector<std::pair<const QTabWidget*, int>>& b) {
  for (const auto& [tabs, page] : a)
    for (const auto& [other, other_page] : b)
      if (tabs == other && page != other_page) return false;
  return true;
}

// The caption a control shows its access key in, empty for a control with none.
QString Keyed_Caption(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<const QLabel*>(w); l && l->buddy()) return l->text();
  return {};
}

}  // namespace

QString With_Access_Key(const QString& caption, qsizetype at) {
  QString plain;  // the caption without its single "&", "&&" kept
  qsizetype target = -1;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
        if (i == at) target = plain.size();
        plain += QStringLiteral("&&");
        ++i;
        continue;
      }
      continue;
    }
    if (i == at) target = plain.size();
    plain += caption[i];
  }
  if (target < 0) return plain;
  return plain.left(target) + QLatin1Char('&') + plain.mid(target);
}

void Free_Page_Keys(QWidget* window) {
  if (!window) return;
  struct Keyed {
    std::vector<std::pair<const QTabWidget*, int>> pages;
    QChar letter;
  };
  std::vector<Keyed> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const QChar letter = Access_Letter(Keyed_Caption(w));
    if (!letter.isNull()) controls.push_back({Pages_Of(w, window), letter});
  }
  // The tab controls from the outermost in: an inner page's tabs give way to the outer ones.
  const QList<QTabWidget*> found = window->findChildren<QTabWidget*>();
  std::vector<QTabWidget*> all(found.begin(), found.end());
  std::stable_sort(all.begin(), all.end(), [window](const QTabWidget* a, const QTabWidget* b) {
    return Pages_Of(a, window).size() < Pages_Of(b, window).size();
  });
  // The letters the pages' captions underline, each where its tab bar is shown.
  std::vector<Keyed> declared;
  for (QTabWidget* tabs : all) {
    const auto pages = Pages_Of(tabs, window);
    for (int i = 0; i < tabs->count(); ++i)
      if (const QChar own = Access_Letter(tabs->tabText(i)); !own.isNull()) declared.push_back({pages, own});
  }
  std::vector<Keyed> tabs_done;  // the tabs given their letters, each where its bar is shown
  for (QTabWidget* tabs : all) {
    const auto here = Pages_Of(tabs, window);
    QSet<QChar> taken, by_controls;
    for (const Keyed& k : controls)
      if (Shown_Together(k.pages, here)) by_controls.insert(k.letter);
    taken = by_controls;
    std::map<QChar, int> page_holders;  // letter -> how many pages shown with these tabs have it
    for (const Keyed& k : tabs_done)
      if (Shown_Together(k.pages, here)) {
        taken.insert(k.letter);
        ++page_holders[k.letter];
      }
    // A letter a page shown with these tabs underlines is that page's: a tab that must move
    // never takes it, so that no page loses its own letter to another that lost its own.
    QSet<QChar> others_own;
    for (const Keyed& k : declared)
      if (Shown_Together(k.pages, here)) others_own.insert(k.letter);
    const int n = tabs->count();
    std::map<QChar, int> holder;                        // letter -> tab
    std::vector<qsizetype> at(static_cast<size_t>(n), -1);  // tab -> where its key stands
    // Each tab keeps its own letter where no command, frame or earlier tab has it.
    for (int i = 0; i < n; ++i) {
      const QString caption = tabs->tabText(i);
      const QChar own = Access_Letter(caption);
      if (own.isNull() || taken.contains(own) || holder.count(own)) continue;
      holder[own] = i;
      at[static_cast<size_t>(i)] = -2;  // as it stands
    }
    // The others, and the tabs with no letter of their own, a letter of their captions that
    // nothing shown with them has; where the letters run short a tab that moved gives its
    // letter up for another of its caption, so that as many as the captions allow have one
    // (an assignment by augmenting paths among the tabs that move).
    std::vector<std::vector<std::pair<QChar, qsizetype>>> choices(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      if (at[static_cast<size_t>(i)] == -2) continue;
      const QString caption = tabs->tabText(i);
      auto& c = choices[static_cast<size_t>(i)];
      for (qsizetype k = 0; k < caption.size(); ++k) {
        if (caption[k] == QLatin1Char('&')) {
          if (k + 1 < caption.size() && caption[k + 1] == QLatin1Char('&')) ++k;
          continue;
        }
        const QChar letter = caption[k].toUpper();
        if (!caption[k].isLetterOrNumber() || taken.contains(letter) || others_own.contains(letter) ||
            holder.count(letter) || Standard_Menu_Letters.contains(letter))
          continue;
        if (std::none_of(c.begin(), c.end(), [&](const auto& p) { return p.first == letter; })) c.emplace_back(letter, k);
      }
    }
    std::map<QChar, int> moved;  // letter -> tab that moved to it
    std::function<bool(int, std::set<QChar>&)> place = [&](int tab, std::set<QChar>& seen) {
      const auto& c = choices[static_cast<size_t>(tab)];
      // A letter no tab holds first: a tab takes another's letter only when it has no other.
      for (const auto& [letter, k] : c)
        if (!moved.count(letter) && !seen.count(letter)) {
          moved[letter] = tab;
          at[static_cast<size_t>(tab)] = k;
          return true;
        }
      for (const auto& [letter, k] : c) {
        if (!seen.insert(letter).second) continue;
        auto it = moved.find(letter);
        if (it == moved.end() || place(it->second, seen)) {
          moved[letter] = tab;
          at[static_cast<size_t>(tab)] = k;
          return true;
        }
      }
      return false;
    };
    for (int i = 0; i < n; ++i) {
      if (at[static_cast<size_t>(i)] == -2 || choices[static_cast<size_t>(i)].empty()) continue;
      std::set<QChar> seen;
      place(i, seen);
    }
    // A tab left without a letter shares one with a page shown with it, never with a command,
    // so that Alt with it shows each of those pages in turn: its own letter where pages alone
    // have it, else the letter of its caption the fewest pages have (the first of those).
    for (const auto& [letter, tab] : holder) ++page_holders[letter];
    for (const auto& [letter, tab] : moved) ++page_holders[letter];
    for (int i = 0; i < n; ++i) {
      if (at[static_cast<size_t>(i)] != -1) continue;
      const QString caption = tabs->tabText(i);
      qsizetype best = -1;
      int fewest = std::numeric_limits<int>::max();
      bool own = false;
      for (qsizetype k = 0; k < caption.size(); ++k) {
        if (caption[k] == QLatin1Char('&')) {
          if (k + 1 < caption.size() && caption[k + 1] == QLatin1Char('&')) {
            ++k;
            continue;
          }
          own = true;
          continue;
        }
        const bool is_own = own;
        own = false;
        const QChar letter = caption[k].toUpper();
        const auto held = page_holders.find(letter);
        if (!caption[k].isLetterOrNumber() || by_controls.contains(letter) || held == page_holders.end()) continue;
        if (is_own) {
          best = k;
          break;
        }
        if (held->second < fewest) {
          fewest = held->second;
          best = k;
        }
      }
      if (best < 0) continue;
      at[static_cast<size_t>(i)] = best;
      ++page_holders[caption[best].toUpper()];
    }
    for (int i = 0; i < n; ++i) {
      const QString caption = tabs->tabText(i);
      const qsizetype k = at[static_cast<size_t>(i)];
      if (k == -2) {
        tabs_done.push_back({here, Access_Letter(caption)});
        continue;
      }
      // A tab with no letter to share shows none: the command that has its letter keeps it.
      const QString keyed = With_Access_Key(caption, k);
      if (keyed != caption) tabs->setTabText(i, keyed);
      if (k >= 0) tabs_done.push_back({here, caption[k].toUpper()});
    }
  }
}

namespace {

// A control Tab stops at, rather than a container of such controls; a field out of the Tab
// order now (the quantity solved for) keeps its place for when it is an input again.
bool Tab_Stop(const QWidget* w) {
  if (qobject_cast<const QTabWidget*>(w) || qobject_cast<const QScrollArea*>(w) || qobject_cast<const QStackedWidget*>(w))
    return false;
  if (w->focusProxy()) return false;
  return (w->focusPolicy() & Qt::TabFocus) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

class Place_Order {
 public:
  explicit Place_Order(std::vector<QWidget*>& out) : out_(out) {}
  void Container(QWidget* w) {
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      Visit(tabs->tabBar());
      for (int i = 0; i < tabs->count(); ++i) Visit(tabs->widget(i));
      return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
      if (scroll->widget()) Visit(scroll->widget());
      return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
      for (int i = 0; i < stack->count(); ++i) Visit(stack->widget(i));
      return;
    }
    if (w->layout()) Layout(w->layout());
    // Children no layout places, by where they stand.
    std::vector<QWidget*> rest;
    for (QObject* o : w->children())
      if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !seen_.contains(c)) rest.push_back(c);
    std::stable_sort(rest.begin(), rest.end(), [](const QWidget* a, const QWidget* b) {
      return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* c : rest) Visit(c);
  }

 private:
  void Visit(QWidget* w) {
    if (!w || seen_.contains(w)) return;
    seen_.insert(w);
    if (Tab_Stop(w))
      out_.push_back(w);
    else
      Container(w);
  }
  void Item(QLayoutItem* item) {
    if (!item) return;
    if (QWidget* w = item->widget()) Visit(w);
    else if (QLayout* l = item->layout()) Layout(l);
  }
  void Layout(QLayout* layout) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      std::vector<std::tuple<int, int, int>> cells;  // row, column, item
      for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        cells.emplace_back(row, column, i);
      }
      std::stable_sort(cells.begin(), cells.end());
      for (const auto& [row, column, i] : cells) Item(grid->itemAt(i));
      return;
    }
    const auto* box = qobject_cast<QBoxLayout*>(layout);
    const bool reversed = box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop);
    const int n = layout->count();
    for (int k = 0; k < n; ++k) Item(layout->itemAt(reversed ? n - 1 - k : k));
  }

  std::vector<QWidget*>& out_;
  QSet<QWidget*> seen_;
};

bool Takes_Input(const QWidget* w) {
  if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w) || qobject_cast<const QTabBar*>(w))
    return false;
  if (auto* e = qobject_cast<const QLineEdit*>(w); e && e->isReadOnly()) return false;
  return true;
}

}  // namespace

void Order_Tabs_By_Place(QWidget* window) {
  if (!window) return;
  std::vector<QWidget*> stops;
  Place_Order(stops).Container(window);
  // The toolkit links no control out of the Tab order: those are let in while they are placed.
  std::vector<QWidget*> out_of_order;
  for (QWidget* w : stops)
    if (w->focusPolicy() == Qt::NoFocus) {
      out_of_order.push_back(w);
      w->setFocusPolicy(Qt::TabFocus);
    }
  for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
  for (QWidget* w : out_of_order) w->setFocusPolicy(Qt::NoFocus);
}

bool Reads_Before(const QWidget* b, const QWidget* a) {
  const QWidget* common = a->parentWidget();
  while (common && !common->isAncestorOf(b)) common = common->parentWidget();
  if (!common) return false;
  auto child_of = [common](const QWidget* w) {
    while (w->parentWidget() != common) w = w->parentWidget();
    return w;
  };
  const QRect ra = child_of(a)->geometry(), rb = child_of(b)->geometry();
  if (rb.bottom() < ra.top()) return true;
  const bool beside = rb.top() <= ra.bottom() && ra.top() <= rb.bottom();
  return beside && rb.right() < ra.left();
}

QWidget* First_Input_Of(QWidget* window) {
  if (!window) return nullptr;
  // The inputs in their Tab order, and of them the one read first: an order a screen declares
  // may begin below another input.
  QWidget* first = nullptr;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!window->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(window)) continue;
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !Takes_Input(w)) continue;
    if (!first || Reads_Before(w, first)) first = w;
  }
  return first;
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
  Install_Application_Filter<Screen_Mnemonics>();
  Install_Option_Arrows();
}

}  // namespace kx
