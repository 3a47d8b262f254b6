// The keyboard of a screen inside the main window, through the real focus chain (offscreen):
// Alt with a letter one of the screen's controls underlines reaches that control, though a menu
// of the main window has the same letter; a letter several share visits each in turn; Alt with
// another letter and F10 still open the menus.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QToolButton>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "app/frame/screen_keys.h"
#include "app/shell/main_window.h"
#include "app/shell/set_pref.h"
#include "report/qt/set_print.h"
#include "shell_fixture.h"
#include "support/no_painting.h"
#include "support/open_screens.h"

#include <algorithm>
#include <map>
#include <set>

namespace kx {
namespace {

class ScreenKeys : public test::Shell_Test {
 protected:
  void SetUp() override {
    Shell_Test::SetUp();
    test::Use_Screen_Folders(root);
    Reset_Form_Registry();
    Make_Dir(Folders().Docs_Dir);
    test::Write_Bytes(Folders().Docs_Dir + "CalcTAve.pdf", "%PDF");
    window = std::make_unique<Main_Window>();
    window->resize(1200, 900);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    screen = test::Show_And_Keep(open_, qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcTAve")->create()));
    ASSERT_TRUE(screen);
    screen->DAT(0)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), screen->DAT(0));
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    test::Cancel_Screens(open_);
    window.reset();
    Shell_Test::TearDown();
  }
  void Alt(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QApplication::processEvents();
  }
  bool Menu_Open() const {
    return QApplication::activePopupWidget() != nullptr || window->menuBar()->activeAction() != nullptr;
  }
  void Close_Menus() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    window->menuBar()->setActiveAction(nullptr);
    QApplication::processEvents();
  }

  // Every window of the catalogue inside the main window, and Preference Settings.
  std::vector<QWidget*> Open_Every_Window() {
    std::vector<QWidget*> windows;
    for (const Screen_Entry& e : Screen_Catalogue()) {
      if (!e.create) continue;
      QWidget* w = e.create();
      EXPECT_TRUE(w) << e.window_name;
      if (!w) continue;
      if (auto* s = qobject_cast<Calc_Screen*>(w)) open_.emplace_back(s);
      else others_.emplace_back(w);
      Show_Child(w);
      QApplication::processEvents();
      windows.push_back(w);
    }
    pref_ = Show_Set_Pref(0);
    QApplication::processEvents();
    windows.push_back(pref_);
    return windows;
  }
  void Close_Every_Window() {
    if (pref_) pref_->Close_Window();
    for (auto& o : others_)
      if (o) o->close();
  }

  // Keys and focus are what these tests read: drawing every menu a key opened, and the windows
  // under it again when it closed, was more than half their time.
  test::No_Painting no_painting_;
  std::unique_ptr<Main_Window> window;
  std::vector<QPointer<Calc_Screen>> open_;
  std::vector<QPointer<QWidget>> others_;
  QPointer<Set_Pref> pref_;
  Calc_Screen* screen = nullptr;
};

TEST_F(ScreenKeys, TheScreensLettersWinOverTheMenus) {
  // Alt+H is the screen's Help (the Help menu's letter too): its document is opened.
  Alt(Qt::Key_H);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0], Folders().Docs_Dir + "CalcTAve.pdf");

  // Alt+P is Print (the Pipe menu's letter): the print settings are asked for, no menu opens.
  screen->DAT(0)->setFocus();
  const size_t dialogs_before = dialogs.Shown().size();
  Alt(Qt::Key_P);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_GT(dialogs.Shown().size(), dialogs_before) << "Print asked for its settings";

  // Alt+R clears the screen's values ("Clea&r").
  screen->DAT(0)->setFocus();
  screen->DAT(0)->setText("20");
  Alt(Qt::Key_R);
  EXPECT_TRUE(screen->DAT(0)->text().trimmed().isEmpty());
  // And the typed letter never lands in the field.
  screen->DAT(0)->setFocus();
  Alt(Qt::Key_H);
  EXPECT_FALSE(screen->DAT(0)->text().contains(QLatin1Char('h'), Qt::CaseInsensitive));
}

// While a screen's modal dialog is up, the screen's letters are not pressed: inside a station's
// "Print Specifications" Alt+L is the dialog's own ("Page &Layout..."), and Alt+R and Alt+H, the
// screen's Clear and Help, do nothing: no second dialog over the first, no document opened.
TEST_F(ScreenKeys, AModalDialogTakesTheKeysNotItsScreen) {
  auto* station = test::Show_And_Keep(open_, qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcMonitor")->create()));
  ASSERT_TRUE(station);
  QPushButton* print = station->Command_Button(Command::Print);
  ASSERT_TRUE(print);
  const size_t before = dialogs.Shown().size();
  std::vector<std::string> inside;  // what opened while the first dialog was up
  bool answered = false;
  dialogs.Answer([&](QDialog& d) {
    answered = true;
    EXPECT_EQ(d.windowTitle(), "Print Specifications");
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* field = d.findChild<QLineEdit*>(QString("DAT_%1").arg(setprn::Top_Margin));
    EXPECT_TRUE(field);
    if (!field) return int(QDialog::Rejected);
    for (Qt::Key key : {Qt::Key_L, Qt::Key_L, Qt::Key_R, Qt::Key_H}) {
      field->setFocus();
      QApplication::processEvents();
      QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
      QApplication::processEvents();
    }
    inside.assign(dialogs.Shown().begin() + static_cast<std::ptrdiff_t>(before) + 1, dialogs.Shown().end());
    EXPECT_TRUE(d.isVisible()) << "the dialog is still the one shown";
    d.hide();
    return int(QDialog::Rejected);
  });
  print->setFocus();
  Alt(Qt::Key_P);
  ASSERT_TRUE(answered) << "the screen's Alt+P asks for the print settings";
  EXPECT_TRUE(inside.empty()) << "a second dialog opened: " << inside.front();
  EXPECT_TRUE(desktop.opened.empty()) << "the screen's Help opened its document";
  EXPECT_EQ(dialogs.Shown().size(), before + 1);
}

TEST_F(ScreenKeys, TheMenusStayReachable) {
  // F10 opens the menu bar's first menu while the screen has the focus.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  QApplication::processEvents();
  EXPECT_NE(window->menuBar()->activeAction(), nullptr);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QApplication::processEvents();
  // Alt with a letter none of the screen's buttons has is the menu's.
  screen->DAT(0)->setFocus();
  for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
    ASSERT_FALSE(b->text().contains(QLatin1String("&U"), Qt::CaseInsensitive) && b->isVisible()) << "a screen's &U";
  Alt(Qt::Key_U);
  EXPECT_NE(window->menuBar()->activeAction(), nullptr) << "the Utilities menu opens";
}

// What a key reached, read from the widgets: the tab bar's shown tab when the focus is on it.
std::pair<QWidget*, int> Reached() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* bar = qobject_cast<QTabBar*>(focus)) return {bar, bar->currentIndex()};
  return {focus, -1};
}

// Every access key a window inside the main window shows, by letter: its buttons, frames and
// tabs as the user sees them, read from their captions.
std::map<QChar, std::set<std::pair<QWidget*, int>>> Shown_Access_Keys(QWidget* w) {
  std::map<QChar, std::set<std::pair<QWidget*, int>>> keys;
  auto shown = [w](QWidget* c) { return c->isVisibleTo(w) && c->isEnabled(); };
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if (shown(b) && !Access_Letter(b->text()).isNull()) keys[Access_Letter(b->text())].insert({b, -1});
  for (QGroupBox* g : w->findChildren<QGroupBox*>())
    if (shown(g) && !Access_Letter(g->title()).isNull()) keys[Access_Letter(g->title())].insert({g, -1});
  for (QTabBar* bar : w->findChildren<QTabBar*>())
    if (shown(bar))
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabEnabled(i) && bar->isTabVisible(i) && !Access_Letter(bar->tabText(i)).isNull())
          keys[Access_Letter(bar->tabText(i))].insert({bar, i});
  return keys;
}

// Where a frame's key puts the focus: on a control inside it.
bool Reaches(const std::pair<QWidget*, int>& target, const std::pair<QWidget*, int>& reached) {
  if (target == reached) return true;
  return qobject_cast<QGroupBox*>(target.first) && reached.first && target.first->isAncestorOf(reached.first);
}

// The keys of every window the main window holds, each on each of its pages, with the window
// inside the main window: a letter the window shows never opens a menu; a letter on one control
// only is taken from the menus for it (a tab is shown at once); a letter several controls share
// visits every one of them in turn, each press moving on, a button only taking the focus.
TEST_F(ScreenKeys, EveryWindowsAccessKeysReachItsOwnControls) {
  const std::vector<QWidget*> windows = Open_Every_Window();
  ASSERT_GT(windows.size(), 60u);
  for (QWidget* w : windows) {
    const std::string name = w->objectName().toStdString() + " \"" + w->windowTitle().toStdString() + "\"";
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) window->Mdi()->setActiveSubWindow(sub);
    QTabWidget* pages = nullptr;
    for (QTabWidget* t : w->findChildren<QTabWidget*>())
      if (t->isVisibleTo(w) && !pages) pages = t;
    const int page_count = pages ? pages->count() : 1;
    for (int page = 0; page < page_count; ++page) {
      if (pages) {
        if (!pages->isTabEnabled(page)) continue;
        pages->setCurrentIndex(page);
        QApplication::processEvents();
      }
      for (const auto& [letter, targets] : Shown_Access_Keys(w)) {
        const std::string where = name + " page " + std::to_string(page) + " Alt+" + QString(letter).toStdString();
        // Start from a control the letter does not name.
        QWidget* start = nullptr;
        for (QLineEdit* f : w->findChildren<QLineEdit*>())
          if (!start && f->isVisible() && f->isEnabled() && (f->focusPolicy() & Qt::TabFocus)) start = f;
        if (!start) start = pages ? static_cast<QWidget*>(pages->findChild<QTabBar*>()) : w;
        start->setFocus();
        QApplication::processEvents();
        const auto key = static_cast<Qt::Key>(QKeySequence::fromString(QString(letter))[0].key());
        const bool one_button = targets.size() == 1 && targets.begin()->second < 0 &&
                                qobject_cast<QAbstractButton*>(targets.begin()->first);
        if (one_button) {
          // Its press is the button's own click (held above for Help, Print and Clear): here
          // only that the menus let the key through to the window.
          QKeyEvent over(QEvent::ShortcutOverride, key, Qt::AltModifier, QString(letter).toLower());
          over.ignore();
          QApplication::sendEvent(QApplication::focusWidget(), &over);
          EXPECT_TRUE(over.isAccepted()) << where << ": the menus take the key";
          continue;
        }
        std::set<std::pair<QWidget*, int>> reached;
        for (size_t i = 0; i < targets.size() + 2; ++i) {
          Alt(key);
          EXPECT_FALSE(Menu_Open()) << where << ": a menu opened";
          Close_Menus();
          const auto now = Reached();
          ASSERT_TRUE(now.first && w->isAncestorOf(now.first)) << where << ": the key left the window";
          for (const auto& t : targets)
            if (Reaches(t, now)) reached.insert(t);
        }
        for (const auto& t : targets) {
          const QString caption = t.second >= 0 ? static_cast<QTabBar*>(t.first)->tabText(t.second)
                                  : qobject_cast<QGroupBox*>(t.first) ? static_cast<QGroupBox*>(t.first)->title()
                                                                      : static_cast<QAbstractButton*>(t.first)->text();
          EXPECT_TRUE(reached.count(t)) << where << ": \"" << caption.toStdString() << "\" never reached";
        }
        if (pages && pages->currentIndex() != page) {
          pages->setCurrentIndex(page);
          QApplication::processEvents();
        }
      }
    }
  }
  Close_Every_Window();
}

std::string Keyed_Caption_Of(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
  return {};
}

// The pages of every tab control of a window, each shown with the pages that hold it.
std::vector<std::pair<QTabWidget*, int>> Every_Page(QWidget* w) {
  std::vector<std::pair<QTabWidget*, int>> pages;
  for (QTabWidget* t : w->findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i)
      if (t->isTabEnabled(i)) pages.emplace_back(t, i);
  return pages;
}

void Show_Page(QWidget* w, QTabWidget* tabs, int page) {
  // The pages above it first, outermost last set so that its own page stays shown.
  for (QWidget* c = tabs; c && c != w; c = c->parentWidget())
    if (auto* outer = qobject_cast<QTabWidget*>(c->parentWidget() ? c->parentWidget()->parentWidget() : nullptr))
      if (const int i = outer->indexOf(c); i >= 0) outer->setCurrentIndex(i);
  tabs->setCurrentIndex(page);
  QApplication::processEvents();
}

// A caption's "&" stands before a letter or a digit, the one it underlines ("&&" is a plain
// ampersand): never before a blank, at the end, or before a sign.
bool Ampersands_Sound(const QString& caption) {
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    if (i + 1 >= caption.size() || !caption[i + 1].isLetterOrNumber()) return false;
  }
  return true;
}

// A screen's tab controls with the captions it declares for their pages.
std::vector<std::pair<QTabWidget*, std::vector<std::string>>> Declared_Pages(QWidget* w) {
  std::vector<std::pair<QTabWidget*, std::vector<std::string>>> declared;
  auto* s = qobject_cast<Calc_Screen*>(w);
  if (!s) return declared;
  if (QTabWidget* outer = s->Outer_Tabs(); outer && !s->Spec().tabs.empty()) declared.emplace_back(outer, s->Spec().tabs);
  for (const Inner_Tabs_Spec& in : s->Spec().inner_tabs)
    if (QTabWidget* inner = s->TB(in.index)) declared.emplace_back(inner, in.tabs);
  return declared;
}

// Whether a control `w` shows now, or a tab shown other than `tab` of `bar`, underlines the
// letter: a command while it is disabled too (Help without its document).
bool Shows_Letter(QWidget* w, QChar letter, QTabWidget* bar, int tab) {
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisibleTo(w)) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
      for (int i = 0; i < tabs->count(); ++i)
        if ((tabs != bar || i != tab) && Access_Letter(tabs->tabText(i)) == letter) return true;
      continue;
    }
    QString caption;
    if (auto* b = qobject_cast<QAbstractButton*>(c)) caption = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(c)) caption = g->title();
    else if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy()) caption = l->text();
    if (Access_Letter(caption) == letter) return true;
  }
  return false;
}

// Every window of the catalogue, on each page of its tabs: no two controls it shows at once
// underline one letter (a command keeps its letter, a page takes a free one), but for pages
// left no free letter, which share one with pages alone; and every caption's "&" underlines a
// letter. A page keeps the letter its screen declares for it unless a control shown with it has
// that letter; a page that moves takes a letter no page shown with it declares, unless it shares
// it, and never a standard menu's (File, Window, Help) nor Exit's; every page the screen declares has a
// key; and a page keeps its key whichever page is shown.
TEST_F(ScreenKeys, NoTwoControlsOfAWindowShareAKey) {
  const std::vector<QWidget*> windows = Open_Every_Window();
  for (QWidget* w : windows) {
    const std::string name = w->objectName().toStdString();
    const auto declared = Declared_Pages(w);
    std::set<std::pair<QTabBar*, int>> keyed;
    for (QTabBar* bar : w->findChildren<QTabBar*>())
      for (int i = 0; i < bar->count(); ++i)
        if (!Access_Letter(bar->tabText(i)).isNull()) keyed.emplace(bar, i);
    for (QWidget* c : w->findChildren<QWidget*>()) {
      QString caption;
      if (auto* b = qobject_cast<QAbstractButton*>(c)) caption = b->text();
      else if (auto* g = qobject_cast<QGroupBox*>(c)) caption = g->title();
      else if (auto* l = qobject_cast<QLabel*>(c); l && l->textFormat() != Qt::RichText && l->buddy()) caption = l->text();
      EXPECT_TRUE(Ampersands_Sound(caption)) << name << ": \"" << caption.toStdString() << "\"";
    }
    for (QTabBar* bar : w->findChildren<QTabBar*>())
      for (int i = 0; i < bar->count(); ++i)
        EXPECT_TRUE(Ampersands_Sound(bar->tabText(i))) << name << ": \"" << bar->tabText(i).toStdString() << "\"";
    auto pages = Every_Page(w);
    if (pages.empty()) pages.emplace_back(nullptr, 0);
    for (const auto& [tabs, page] : pages) {
      if (tabs) Show_Page(w, tabs, page);
      const std::string where = name + (tabs ? " page \"" + tabs->tabText(page).toStdString() + "\"" : std::string());
      for (const auto& [bar, i] : keyed)
        EXPECT_FALSE(Access_Letter(bar->tabText(i)).isNull()) << where << ": \"" << bar->tabText(i).toStdString()
                                                              << "\" lost its key";
      QSet<QChar> shown_declared;  // the letters the pages shown now declare
      for (const auto& [bar, captions] : declared)
        if (bar->isVisibleTo(w))
          for (const std::string& c : captions) shown_declared.insert(Access_Letter(QString::fromStdString(c)));
      const auto keys = Shown_Access_Keys(w);
      for (const auto& [bar, captions] : declared) {
        if (!bar->isVisibleTo(w)) continue;
        for (int i = 0; i < bar->count() && i < static_cast<int>(captions.size()); ++i) {
          const QChar own = Access_Letter(QString::fromStdString(captions[static_cast<size_t>(i)]));
          const QChar now = Access_Letter(bar->tabText(i));
          EXPECT_FALSE(now.isNull()) << where << ": \"" << bar->tabText(i).toStdString() << "\" has no key";
          if (now == own) continue;
          if (!own.isNull()) {
            EXPECT_TRUE(Shows_Letter(w, own, bar, i))
                << where << ": \"" << bar->tabText(i).toStdString() << "\" gave up its free letter " << QString(own).toStdString();
          }
          if (now.isNull()) continue;
          const auto with = keys.find(now);
          const bool shared = with != keys.end() && with->second.size() > 1;
          EXPECT_TRUE(!shown_declared.contains(now) || shared)
              << where << ": \"" << bar->tabText(i).toStdString() << "\" took a letter another page declares";
          EXPECT_TRUE(!Standard_Menu_Letters.contains(now) || shared)
              << where << ": \"" << bar->tabText(i).toStdString() << "\" took a standard menu's letter";
        }
      }
      for (const auto& [letter, targets] : keys) {
        if (targets.size() < 2) continue;
        // Pages left no letter of their own share one with pages, never with a command.
        if (std::all_of(targets.begin(), targets.end(), [](const auto& t) { return t.second >= 0; })) continue;
        std::string shared;
        for (const auto& [c, tab] : targets) {
          shared += " \"";
          if (tab >= 0) shared += static_cast<QTabBar*>(c)->tabText(tab).toStdString();
          else if (auto* g = qobject_cast<QGroupBox*>(c)) shared += g->title().toStdString();
          else shared += static_cast<QAbstractButton*>(c)->text().toStdString();
          shared += "\"";
        }
        ADD_FAILURE() << name << (tabs ? " page \"" + tabs->tabText(page).toStdString() + "\"" : std::string())
                      << ": Alt+" << QString(letter).toStdString() << " is" << shared;
      }
    }
  }
  Close_Every_Window();
}

// The main window's titles answer their keys from every window of the catalogue whenever the
// window in front holds no control with that letter: from the control each kind of control of
// the window first has in its Tab order (a field, a list, a button, a grid ...), Alt with the
// title's letter opens its menu, and Alt+X is Exit.
TEST_F(ScreenKeys, TheMenusKeysReachTheMenusFromEveryWindow) {
  struct Keep_Open : QObject {
    int closes = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() != QEvent::Close) return false;
      ++closes;
      e->ignore();
      return true;
    }
  } keep_open;
  window->installEventFilter(&keep_open);
  QString titles;
  for (QAction* a : window->menuBar()->actions())
    if (!Access_Letter(a->text()).isNull()) titles += Access_Letter(a->text());
  ASSERT_EQ(titles, "FGMPVCUAWHX");
  for (QChar letter : Standard_Menu_Letters) EXPECT_TRUE(titles.contains(letter)) << QString(letter).toStdString();
  for (QWidget* w : Open_Every_Window()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) window->Mdi()->setActiveSubWindow(sub);
    std::map<std::string, QWidget*> first_of_kind;
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain())
      if (w->isAncestorOf(c) && c->isEnabled() && c->isVisible() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy())
        first_of_kind.emplace(c->metaObject()->className(), c);
    for (QChar letter : titles) {
      if (!Access_Targets(w, letter).empty()) continue;
      const auto key = static_cast<Qt::Key>(QKeySequence::fromString(QString(letter))[0].key());
      for (const auto& [kind, from] : first_of_kind) {
        from->setFocus();
        QApplication::processEvents();
        const int closes = keep_open.closes;
        Alt(key);
        EXPECT_TRUE(Menu_Open() || keep_open.closes > closes)
            << w->objectName().toStdString() << ": Alt+" << QString(letter).toStdString() << " from a " << kind;
        Close_Menus();
      }
    }
  }
  Close_Every_Window();
  window->removeEventFilter(&keep_open);
}

// The controls Tab visits in `w` as it stands (its shown pages), in their order.
std::vector<QWidget*> Tab_Stops(QWidget* w) {
  std::vector<QWidget*> stops;
  for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain())
    if (w->isAncestorOf(c) && c->isEnabled() && c->isVisible() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy())
      stops.push_back(c);
  return stops;
}

// Every screen of the catalogue as it opens: the typing goes to the first input of the page
// shown as it is read (a digit typed at once lands in it), and on every page Tab visits the
// controls by their places, top to bottom, left to right; only an order a screen declares (its
// own list of controls, the component lists kept after the commands) stands apart.
TEST_F(ScreenKeys, EveryScreenOpensOnItsFirstInputAndTabsByPlace) {
  for (const Screen_Entry& e : Screen_Catalogue()) {
    if (!e.create) continue;
    auto* s = qobject_cast<Calc_Screen*>(e.create());
    if (!s) continue;
    test::Show_And_Keep(open_, s);
    const std::string name = e.window_name;
    std::set<QWidget*> declared;
    for (const Control_Ref& ref : s->Spec().tab_order) declared.insert(Find_Control(s, ref.role, ref.index));
    for (const Component_List_Spec& c : s->Spec().component_lists)
      if (c.tab_after_commands) {
        declared.insert(s->COMP(c.index));
        for (int cmd : {c.add, c.remove, c.insert, c.clear})
          if (cmd >= 0) declared.insert(s->CMD(cmd));
      }
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && s->isAncestorOf(focus)) << name << ": the focus is on no control";
    // The input read first, whatever order Tab takes.
    QWidget* first_input = nullptr;
    for (QWidget* c : Tab_Stops(s))
      if (!qobject_cast<QPushButton*>(c) && !qobject_cast<QToolButton*>(c) && !qobject_cast<QTabBar*>(c) &&
          (!first_input || Reads_Before(c, first_input)))
        first_input = c;
    EXPECT_EQ(focus, first_input) << name << ": the focus is on " << focus->objectName().toStdString();
    if (auto* field = qobject_cast<QLineEdit*>(focus); field && !field->isReadOnly()) {
      field->clear();
      QTest::keyClick(focus, Qt::Key_7);
      EXPECT_EQ(field->text(), "7") << name;
    }
    auto pages = Every_Page(s);
    if (pages.empty()) pages.emplace_back(nullptr, 0);
    for (const auto& [tabs, page] : pages) {
      if (tabs) Show_Page(s, tabs, page);
      const std::vector<QWidget*> stops = Tab_Stops(s);
      for (size_t i = 0; i < stops.size(); ++i) {
        if (declared.count(stops[i])) continue;
        for (size_t j = i + 1; j < stops.size(); ++j) {
          if (declared.count(stops[j]) || !Reads_Before(stops[j], stops[i])) continue;
          ADD_FAILURE() << name << (tabs ? " page \"" + tabs->tabText(page).toStdString() + "\"" : std::string())
                        << ": Tab reaches " << stops[j]->objectName().toStdString() << " \""
                        << Keyed_Caption_Of(stops[j]) << "\" after " << stops[i]->objectName().toStdString() << " \""
                        << Keyed_Caption_Of(stops[i]) << "\", which stands after it";
          break;
        }
      }
    }
    s->Cancel_Pressed = true;
    s->close();
    QApplication::processEvents();
  }
}

// In every option group of every screen of the catalogue, on each page shown, Tab enters the
// group on the option chosen and each arrow chooses the option it brings the focus to: the
// focus never stands on one option while another is chosen.
TEST_F(ScreenKeys, ArrowsChooseInEveryOptionGroupOfEveryScreen) {
  for (const Screen_Entry& e : Screen_Catalogue()) {
    if (!e.create) continue;
    auto* s = qobject_cast<Calc_Screen*>(e.create());
    if (!s) continue;
    test::Show_And_Keep(open_, s);
    window->Mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s->parentWidget()));
    QApplication::processEvents();
    auto pages = Every_Page(s);
    if (pages.empty()) pages.emplace_back(nullptr, 0);
    for (const auto& [tabs, page] : pages) {
      if (tabs) Show_Page(s, tabs, page);
      for (QRadioButton* option : s->findChildren<QRadioButton*>()) {
        if (!option->isVisible() || !option->isEnabled() || !(option->focusPolicy() & Qt::ClickFocus)) continue;
        const std::string caption = option->text().toStdString();
        option->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // A group with no option chosen yet is entered on the option Tab reaches.
        bool none_chosen = true;
        if (const QButtonGroup* group = option->group())
          none_chosen = !group->checkedButton();
        else
          for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (other->isChecked()) none_chosen = false;
        auto* at = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        EXPECT_TRUE(at && (at->isChecked() || none_chosen))
            << e.window_name << ": Tab entered the group of \"" << caption << "\" elsewhere than on its choice";
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
          if (!at || !s->isAncestorOf(at)) break;  // the arrow left the group
          QTest::keyClick(at, key);
          QApplication::processEvents();
          auto* now = qobject_cast<QRadioButton*>(QApplication::focusWidget());
          EXPECT_TRUE(!now || now == at || now->isChecked())
              << e.window_name << ": an arrow brought the focus to \"" << now->text().toStdString() << "\", not chosen";
          at = now;
        }
      }
    }
    s->Cancel_Pressed = true;
    s->close();
    QApplication::processEvents();
  }
}

// A station's own keys: Alt+G shows General (not the Gas Properties menu); the letters its pages
// share with its commands are the commands' (Alt+S saves the monitor, never shows its Design
// page; Alt+T is Notes), and the dual relief station's Compliance page is Alt+M, as the other
// stations' are, not the Meters menu. The monitor's Down Piping, whose D Down Reg has, never
// takes the Window menu's W: Alt+W opens that menu from every page, and Alt+D shows Down Reg,
// then Down Piping. Ctrl+PageDown and Ctrl+PageUp step through the pages, Ctrl+PageUp from the
// first to the last.
TEST_F(ScreenKeys, AStationsTabsAreItsOwnKeys) {
  auto* station = test::Show_And_Keep(open_, qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcMonitor")->create()));
  ASSERT_TRUE(station);
  auto* tabs = station->findChild<QTabWidget*>();
  ASSERT_TRUE(tabs);
  ASSERT_EQ(tabs->tabText(0), "&General");
  window->Mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(station->parentWidget()));
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    First_Focus_Of(tabs->currentWidget())->setFocus();
    QApplication::processEvents();
    Alt(Qt::Key_W);
    QMenu* menu = window->Menu("menuWin");
    EXPECT_TRUE(menu->isVisible() || window->menuBar()->activeAction() == menu->menuAction())
        << "Alt+W on \"" << tabs->tabText(page).toStdString() << "\" did not open the Window menu";
    Close_Menus();
    EXPECT_EQ(tabs->currentIndex(), page);
  }
  tabs->setCurrentIndex(0);
  tabs->tabBar()->setFocus();
  QApplication::processEvents();
  Alt(Qt::Key_D);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "&Down Reg");
  Alt(Qt::Key_D);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "&Down Piping");
  tabs->setCurrentIndex(1);
  QApplication::processEvents();
  First_Focus_Of(tabs->currentWidget())->setFocus();
  QApplication::processEvents();
  Alt(Qt::Key_G);
  EXPECT_FALSE(Menu_Open());
  EXPECT_EQ(tabs->currentIndex(), 0);
  Alt(Qt::Key_M);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Co&mpliance");
  Alt(Qt::Key_T);
  auto* pressed = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  EXPECT_TRUE(pressed && pressed->text() == "No&tes") << "Alt+T is the Notes command";
  const std::string path = root.Path() + "monitor.mon";
  bool asked = false;
  dialogs.Answer([&](QDialog& d) {
    asked = true;
    if (auto* files = dynamic_cast<QFileDialog*>(&d)) files->selectFile(QString::fromStdString(path));
    return int(QDialog::Accepted);
  });
  First_Focus_Of(tabs->currentWidget())->setFocus();
  const int page = tabs->currentIndex();
  Alt(Qt::Key_S);
  EXPECT_TRUE(asked) << "Alt+S did not save";
  EXPECT_EQ(tabs->currentIndex(), page) << "Alt+S showed a page";

  auto* dual = test::Show_And_Keep(open_, qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcRegRlfRlf")->create()));
  ASSERT_TRUE(dual);
  auto* dual_tabs = dual->findChild<QTabWidget*>();
  ASSERT_TRUE(dual_tabs);
  First_Focus_Of(dual_tabs->currentWidget())->setFocus();
  QApplication::processEvents();
  Alt(Qt::Key_M);
  EXPECT_FALSE(Menu_Open()) << "Alt+M opened the Meters menu";
  Close_Menus();
  EXPECT_EQ(Access_Letter(dual_tabs->tabText(dual_tabs->currentIndex())), QChar('M'));
  EXPECT_EQ(dual_tabs->tabText(dual_tabs->currentIndex()).remove('&'), "Compliance");

  tabs->setCurrentIndex(0);
  window->Mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(station->parentWidget()));
  First_Focus_Of(tabs->currentWidget())->setFocus();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(tabs->currentIndex(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1);
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus && station->isAncestorOf(focus) && focus->isVisible()) << "the keyboard stays on the screen";
}

// The two-stage station: every page of the outer tabs, and every page of the stage shown, is
// reached by Alt with its letter, from every outer page, however often the pages change.
TEST_F(ScreenKeys, EveryPageOfTheTwoStageIsReachedByItsKey) {
  auto* station = test::Show_And_Keep(open_, qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcRegRlf2Cut")->create()));
  ASSERT_TRUE(station);
  window->Mdi()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(station->parentWidget()));
  QTabWidget* outer = station->Outer_Tabs();
  ASSERT_TRUE(outer);
  auto press = [&](const QString& caption) {
    const QChar letter = Access_Letter(caption);
    if (letter.isNull()) return false;
    Alt(static_cast<Qt::Key>(QKeySequence::fromString(QString(letter))[0].key()));
    EXPECT_FALSE(Menu_Open()) << "Alt+" << QString(letter).toStdString() << " opened a menu";
    Close_Menus();
    return true;
  };
  for (int from = 0; from < outer->count(); ++from) {
    for (int to = 0; to < outer->count(); ++to) {
      outer->setCurrentIndex(from);
      outer->tabBar()->setFocus();
      QApplication::processEvents();
      EXPECT_TRUE(press(outer->tabText(to))) << "\"" << outer->tabText(to).toStdString() << "\" has no key";
      EXPECT_EQ(outer->currentIndex(), to) << "from \"" << outer->tabText(from).toStdString() << "\"";
    }
    outer->setCurrentIndex(from);
    QApplication::processEvents();
    for (QTabWidget* inner : outer->currentWidget()->findChildren<QTabWidget*>())
      for (int t = inner->count() - 1; t >= 0; --t) {
        EXPECT_TRUE(press(inner->tabText(t))) << "\"" << inner->tabText(t).toStdString() << "\" has no key";
        EXPECT_EQ(inner->currentIndex(), t) << inner->tabText(t).toStdString();
        EXPECT_EQ(outer->currentIndex(), from);
      }
  }
}

// Preference Settings inside the main window: Alt+F is its "Pre&ferences" tab, not the File
// menu, also when it has just been opened from the menu with the focus on the main window; Escape
// leaves it as Cancel does, storing nothing.
TEST_F(ScreenKeys, PreferenceSettingsHasItsOwnKeysAndEscape) {
  window->setFocus();
  QApplication::processEvents();
  QPointer<Set_Pref> pref = Show_Set_Pref(0);
  QApplication::processEvents();
  ASSERT_TRUE(pref);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_TRUE(focus && pref->isAncestorOf(focus)) << "the window shown takes the keyboard";
  Alt(Qt::Key_F);
  EXPECT_FALSE(Menu_Open());
  EXPECT_EQ(pref->TB()->currentIndex(), 1);
  const Qt::CheckState before = pref->PREF_LST()->item(0)->checkState();
  pref->PREF_LST()->item(0)->setCheckState(before == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  pref->PREF_LST()->setFocus();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(!pref || !pref->isVisible()) << "Escape left Preference Settings open";
  QPointer<Set_Pref> again = Show_Set_Pref(1);
  QApplication::processEvents();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->PREF_LST()->item(0)->checkState(), before) << "Escape stored the change";
  again->Close_Window();
  QApplication::processEvents();
}

// Save over a file that exists, as the user meets it: the file dialog asks its replace question,
// the user answers Yes, and the window manager, which had not yet given the activation back to
// the file dialog when its question closed, leaves it to another window as the dialog hides.
// The keyboard comes back to the screen that asked: Tab and typing reach its fields.
TEST_F(ScreenKeys, AfterSavesReplaceQuestionTheKeyboardIsTheScreens) {
  auto* compressor =
      test::Show_And_Keep(open_, qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcCompressor")->create()));
  ASSERT_TRUE(compressor);
  const std::string path = root.Path() + "kept.cmp";
  test::Write_Bytes(path, "old");
  QWidget stray;  // the window the activation went to
  stray.setWindowTitle("elsewhere");
  bool asked = false;
  dialogs.Answer([&](QDialog& d) {
    auto& files = dynamic_cast<QFileDialog&>(d);
    files.selectFile(QString::fromStdString(path));
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    d.activateWindow();
    QMessageBox replace(QMessageBox::Warning, d.windowTitle(), "kept.cmp already exists.\nDo you want to replace it?",
                        QMessageBox::Yes | QMessageBox::No, &d);
    QTimer::singleShot(0, &replace, [&replace, &asked] {
      asked = true;
      replace.button(QMessageBox::Yes)->click();
    });
    replace.exec();
    stray.show();
    stray.activateWindow();
    QApplication::processEvents();
    d.hide();
    return int(QDialog::Accepted);
  });
  QPushButton* save = compressor->Command_Button(Command::Save);
  ASSERT_TRUE(save);
  save->setFocus();
  QApplication::processEvents();
  save->click();
  QApplication::processEvents();
  ASSERT_TRUE(asked) << "the replace question was not asked";
  EXPECT_NE(test::Read_Bytes(path), "old") << "the file was not saved";
  EXPECT_EQ(QApplication::activeWindow(), window.get()) << "the main window is not active";
  QWidget* focus = QApplication::focusWidget();
  ASSERT_TRUE(focus && compressor->isAncestorOf(focus)) << "the keyboard reaches no control of the screen";
  QLineEdit* field = nullptr;
  for (int i = 0; i < 60 && !field; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    auto* now = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (now && !now->isReadOnly() && compressor->isAncestorOf(now)) field = now;
  }
  ASSERT_TRUE(field) << "Tab reached no field";
  field->selectAll();
  QTest::keyClicks(field, "12");
  EXPECT_EQ(field->text(), "12");
  stray.hide();
}

}  // namespace
}  // namespace kx
