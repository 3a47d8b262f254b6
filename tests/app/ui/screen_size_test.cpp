// Every calculation screen opens inside a large main window at its declared size, its whole
// layout visible without scrolling, placed in the middle of the area, its input grids showing
// rows to work in; it scrolls only when the main window's area is smaller. The property table
// editor shows a page of rows, and the sizing table editor is placed as the screens are.
#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMainWindow>
#include <QGuiApplication>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_grid.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/main_window.h"
#include "app/shell/shell_state.h"
#include "common/globals.h"
#include "gas/engine/gas_prop_calc.h"
#include "support/catalogue_screens.h"
#include "support/no_painting.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

using test::Calculation_Screens;

class Screen_Size : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    main.setCentralWidget(mdi);
    main.resize(1600, 960);
    main.show();
    Set_Main_Window(&main, mdi);
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Set_Main_Window(nullptr, nullptr);
  }
  // The screen of the parameter, shown as the shell shows it.
  Calc_Screen* Open_Param() {
    const Screen_Entry* e = Find_By_Window_Name(GetParam());
    auto* s = e && e->create ? qobject_cast<Calc_Screen*>(e->create()) : nullptr;
    if (!s) return nullptr;
    test::Show_And_Keep(open_, s);
    QApplication::processEvents();
    return s;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  QMainWindow main;
  QMdiArea* mdi = new QMdiArea;
  std::vector<QPointer<Calc_Screen>> open_;
};

// The rows a table's viewport shows whole.
int Rows_Shown(const QTableView* t) { return t->viewport()->height() / std::max(t->verticalHeader()->defaultSectionSize(), 1); }

// A sub-window placed as the screens are: in the middle of the area, or at its edge when it
// fills the area.
void Expect_Centred(const QWidget* window, const QMdiArea* mdi) {
  const QWidget* frame = window->parentWidget();
  ASSERT_TRUE(qobject_cast<const QMdiSubWindow*>(frame));
  const QSize area = mdi->viewport()->size();
  const QRect g = frame->geometry();
  const int left = std::max((area.width() - g.width()) / 2, 0), top = std::max((area.height() - g.height()) / 2, 0);
  EXPECT_LE(std::abs(g.left() - left), 1) << "left " << g.left() << " in an area " << area.width() << " wide";
  EXPECT_LE(std::abs(g.top() - top), 1) << "top " << g.top() << " in an area " << area.height() << " high";
}

TEST_P(Screen_Size, OpensWholeInALargeMainWindow) {
  Calc_Screen* s = Open_Param();
  ASSERT_TRUE(s);
  auto* scroll = s->findChild<QScrollArea*>();
  ASSERT_TRUE(scroll);
  const QSize wanted = scroll->widget()->sizeHint();
  const QSize area = mdi->viewport()->size();
  Expect_Centred(s, mdi);
  // An input grid (a transient run's segments and profile) shows rows to work in, also in a
  // window far smaller than the screen: the screen scrolls, the grid keeps its rows.
  const QList<Calc_Grid*> grids = s->findChildren<Calc_Grid*>();
  for (const Calc_Grid* grid : grids) EXPECT_GE(Rows_Shown(grid), 5) << "grid " << grid->Spec().index;
  if (!grids.isEmpty()) {
    const QSize opened = s->parentWidget()->size();
    s->parentWidget()->resize(opened.width(), 300);
    QApplication::processEvents();
    for (const Calc_Grid* grid : grids)
      EXPECT_GE(Rows_Shown(grid), 5) << "grid " << grid->Spec().index << " in a window 300 px high";
    s->parentWidget()->resize(opened);
    QApplication::processEvents();
  }
  // A screen taller than the area scrolls down, never also across: its width is whole.
  if (wanted.width() + 40 <= area.width()) {
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
        << "viewport " << scroll->viewport()->width() << " of " << wanted.width();
  }
  if (wanted.width() + 40 > area.width() || wanted.height() + 60 > area.height())
    GTEST_SKIP() << "larger than the area: " << wanted.width() << "x" << wanted.height();
  EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0)
      << "viewport " << scroll->viewport()->height() << " of " << wanted.height();
}

// A screen whose results widen it once calculated (a result shown whole, as MAOP's basis)
// widens its window within the main window's area: no scroll bar hides its right-hand side,
// its units or its Close.
TEST_P(Screen_Size, StaysWholeOnceItsSampleIsCalculated) {
  Calc_Screen* s = Open_Param();
  ASSERT_TRUE(s);
  if (!s->Fill_Sample()) GTEST_SKIP() << "no declared sample";
  s->Calculate();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  auto* scroll = s->findChild<QScrollArea*>();
  ASSERT_TRUE(scroll);
  if (scroll->widget()->minimumSizeHint().width() + 40 > mdi->viewport()->width())
    GTEST_SKIP() << "wider than the area";
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
      << "viewport " << scroll->viewport()->width() << " of " << scroll->widget()->minimumSizeHint().width();
  EXPECT_LE(s->parentWidget()->geometry().right(), mdi->viewport()->width()) << "inside the area";
}

// Physical Properties stands its property values beside the 24 components, so that the whole
// screen, results included, is on view in a desktop-sized main window without scrolling.
TEST_F(Screen_Size, PhysicalPropertiesShowsItsResultsBesideTheComposition) {
  auto* s = qobject_cast<Calc_Screen*>(Find_By_Window_Name("CalcGasProp")->create());
  ASSERT_TRUE(s);
  test::Show_And_Keep(open_, s);
  QApplication::processEvents();
  const QWidget* composition = Find_Control(s, Role::FRM, gprop::Composition_Frame);
  const QWidget* properties = Find_Control(s, Role::FRM, gprop::Property_Frame);
  ASSERT_TRUE(composition && properties);
  EXPECT_EQ(properties->y(), composition->y());
  EXPECT_GE(properties->x(), composition->x() + composition->width());
  const auto* scroll = s->findChild<QScrollArea*>();
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
}

// The windows of the table editors, opened as the menus open them.
class Editor_Size : public Screen_Size {
 protected:
  QWidget* Open(const char* window_name) {
    const Screen_Entry* e = Find_By_Window_Name(window_name);
    EXPECT_TRUE(e && e->create) << window_name;
    if (!e || !e->create) return nullptr;
    editor_ = e->create();
    Show_Child(editor_);
    QApplication::processEvents();
    return editor_;
  }
  void TearDown() override {
    // Closed as the user closes it, so that it lets go of what it holds.
    if (editor_) editor_->close();
    QApplication::processEvents();
    delete editor_.data();
    Screen_Size::TearDown();
  }
  QPointer<QWidget> editor_;
};

TEST_F(Editor_Size, ThePropertyTableEditorShowsAPageOfRows) {
  QWidget* w = Open("ViewProp");
  ASSERT_TRUE(w);
  auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("TB"));
  ASSERT_TRUE(tabs);
  auto* grid = qobject_cast<QTableView*>(tabs->currentWidget());
  ASSERT_TRUE(grid);
  EXPECT_GE(Rows_Shown(grid), 10) << "the grid is " << grid->viewport()->height() << " px high";
  Expect_Centred(w, mdi);
}

TEST_F(Editor_Size, TheSizingTableEditorIsPlacedAsTheScreensAre) {
  QWidget* w = Open("Table_Reg");
  ASSERT_TRUE(w);
  Expect_Centred(w, mdi);
  const QSize wanted = w->sizeHint();
  EXPECT_GE(w->width(), wanted.width());
  EXPECT_GE(w->height(), wanted.height());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Screen_Size, ::testing::ValuesIn(Calculation_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// Every screen opened on a desktop of a laptop's and of a common monitor's size, the main
// window filling it, placed as it remembers or, with "Ignore Previous Screen Position", centred:
// the window lies inside the main window's area, and each of its commands is either on view
// or within reach of the window's own scroll bars.
class Screen_Fit : public ::testing::TestWithParam<std::tuple<std::string, QSize, int>> {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[10] = std::get<2>(GetParam());
    main.setCentralWidget(mdi);
    main.resize(std::get<1>(GetParam()));
    main.move(64, 48);  // below and beside a desktop's panels
    main.show();
    Set_Main_Window(&main, mdi);
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    Set_Main_Window(nullptr, nullptr);
    Pref_Options()[10] = 0;
  }
  // The screen of the parameter, shown as the shell shows it.
  Calc_Screen* Open_Param() {
    const Screen_Entry* e = Find_By_Window_Name(std::get<0>(GetParam()));
    auto* s = e && e->create ? qobject_cast<Calc_Screen*>(e->create()) : nullptr;
    if (!s) return nullptr;
    test::Show_And_Keep(open_, s);
    QApplication::processEvents();
    return s;
  }

  // Geometry is read here, and the scroll bar's thumb from the bar drawn by itself (grab).
  test::No_Painting no_painting_;
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  QMainWindow main;
  QMdiArea* mdi = new QMdiArea;
  std::vector<QPointer<Calc_Screen>> open_;
};

// Whether a button can be brought into view: inside the scroll area's contents, within the
// range its scroll bars reach and with the scroll area itself on view; outside it, on view.
bool Reachable(const QAbstractButton* b, const QScrollArea* scroll, const QRect& shown, const QMdiArea* mdi) {
  auto on_view = [&](const QWidget* w) {
    const QRect r(w->mapTo(mdi->viewport(), QPoint(0, 0)), w->size());
    return shown.contains(r);
  };
  if (scroll && scroll->widget() && scroll->widget()->isAncestorOf(b)) {
    const QRect r(b->mapTo(scroll->widget(), QPoint(0, 0)), b->size());
    const QSize reach(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(),
                      scroll->viewport()->height() + scroll->verticalScrollBar()->maximum());
    return on_view(scroll->viewport()) && r.right() < reach.width() && r.bottom() < reach.height();
  }
  return on_view(b);
}

TEST_P(Screen_Fit, OpensInsideTheDesktopWithEveryCommandReachable) {
  Calc_Screen* s = Open_Param();
  ASSERT_TRUE(s);
  const QRect area(QPoint(0, 0), mdi->viewport()->size());
  const QWidget* frame = s->parentWidget();
  ASSERT_TRUE(qobject_cast<const QMdiSubWindow*>(frame));
  EXPECT_TRUE(area.contains(frame->geometry()))
      << "window " << frame->geometry().x() << "," << frame->geometry().y() << " " << frame->width() << "x"
      << frame->height() << " in an area " << area.width() << "x" << area.height();
  // What of the screen the window shows: its own rectangle, inside the area.
  const QRect shown = area & QRect(s->mapTo(mdi->viewport(), QPoint(0, 0)), s->size());
  const auto* scroll = s->findChild<QScrollArea*>();
  for (const QPushButton* b : s->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(s) || b->text().isEmpty()) continue;
    // A button on a tab page that is not shown is reached through its tab.
    bool on_hidden_page = false;
    for (const QWidget* w = b; w && w != s; w = w->parentWidget())
      if (!w->isVisible()) on_hidden_page = true;
    if (on_hidden_page) continue;
    EXPECT_TRUE(Reachable(b, scroll, shown, mdi)) << "\"" << b->text().toStdString() << "\" out of reach";
  }
  // The command row stays in view however tall the window's pages: a window taller than the
  // desktop scrolls its body, never its commands below the fold.
  for (const Command_Spec& c : s->Spec().commands) {
    const QPushButton* b = s->CMD(c.index);
    if (!b || !b->isVisibleTo(s)) continue;
    const QRect r(b->mapTo(mdi->viewport(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(shown.contains(r)) << "\"" << b->text().toStdString() << "\" below the fold at " << r.y() << " of "
                                   << shown.bottom();
  }
}

// The rows of a scroll bar as drawn (the middle column's lightness), and the run of rows that
// stand out darkest: its thumb as a person sees it.
std::pair<int, int> Darkest_Run(QScrollBar* bar) {
  const QImage image = bar->grab().toImage();
  std::vector<int> light;
  for (int y = 0; y < image.height(); ++y) light.push_back(qGray(image.pixel(image.width() / 2, y)));
  const int darkest = *std::min_element(light.begin(), light.end());
  int first = -1, last = -1;
  for (int y = 0; y < static_cast<int>(light.size()); ++y)
    if (light[static_cast<size_t>(y)] <= darkest + 16) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

// A screen taller than the desktop scrolls, and its scroll bar's thumb is drawn where the view
// stands: at the top while the view shows the top, at the bottom once scrolled down (a thumb
// lighter than its groove read as a short thumb at the bottom at 1280x800).
TEST_P(Screen_Fit, TheScrollThumbStandsWhereTheViewIs) {
  Calc_Screen* s = Open_Param();
  ASSERT_TRUE(s);
  auto* scroll = s->findChild<QScrollArea*>();
  ASSERT_TRUE(scroll);
  QScrollBar* bar = scroll->verticalScrollBar();
  if (bar->maximum() == 0 || !bar->isVisible()) GTEST_SKIP() << "no scrolling at this size";
  bar->setValue(0);
  QApplication::processEvents();
  const auto [top_first, top_last] = Darkest_Run(bar);
  EXPECT_LT(top_first, bar->height() / 10) << "the thumb at the top";
  EXPECT_LT(top_last, bar->height() - 4) << "not the whole bar";
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  const auto [bottom_first, bottom_last] = Darkest_Run(bar);
  EXPECT_GT(bottom_last, bar->height() * 9 / 10) << "the thumb at the bottom";
  EXPECT_GT(bottom_first, top_first) << "the thumb moved down";
}

// The rectangle a framed window is kept in: its frame inside the desktop, its client as large
// as it was where that fits. Desktops with a panel above (top 30) and a frame of a title bar.
TEST(Framed_Main_Window, FitOnDesktopCountsTheFrame) {
  const QRect desktop(0, 30, 1280, 770);
  const QMargins frame(1, 20, 1, 5);
  const struct {
    QRect client, fitted;
  } cases[] = {
      {{100, 100, 800, 600}, {100, 100, 800, 600}},  // inside: left as it is
      {{0, 0, 1280, 800}, {1, 50, 1278, 745}},        // the desktop's size: smaller by the frame and the panel
      {{-50, 10, 400, 300}, {1, 50, 400, 300}},       // partly off the left and under the panel: moved in
      {{1100, 700, 400, 300}, {879, 495, 400, 300}},  // partly off the right and the bottom
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fit_On_Desktop(c.client, frame, desktop), c.fitted)
        << c.client.x() << "," << c.client.y() << " " << c.client.width() << "x" << c.client.height();
    EXPECT_TRUE(desktop.contains(Fit_On_Desktop(c.client, frame, desktop).marginsAdded(frame)));
  }
  EXPECT_EQ(Fit_On_Desktop({0, 0, 1280, 800}, QMargins(), QRect(0, 0, 1280, 800)), QRect(0, 0, 1280, 800));
}

// A window manager frames the main window only after it is shown, and Qt learns the frame then:
// the window was kept on the desktop as if it had none. Restored at the whole desktop's size,
// with the tallest screens fitted to its area, then framed by a title bar and borders: the
// window, frame counted, lies inside the desktop, each screen inside the smaller area, and
// every command of the screens within reach.
TEST(Framed_Main_Window, TheFrameThatComesAfterShowingIsCountedAndTheScreensKeptInside) {
  test::Temp_Dir dir;
  test::Use_Screen_Folders(dir);
  Reset_Form_Registry();
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<QPointer<Calc_Screen>> open;
  {
    Main_Window main;
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const double tpp = 1440.0 / main.logicalDpiX();
    auto twips = [tpp](int pixels) { return std::lround(pixels * tpp); };
    main.Restore_Placement(
        Window_Placement{0, twips(desktop.x()), twips(desktop.y()), twips(desktop.width()), twips(desktop.height())});
    for (const char* name : {"CalcPurgeTest", "CalcPipePurge", "CalcMAOP"}) {
      auto* s = qobject_cast<Calc_Screen*>(Find_By_Window_Name(name)->create());
      ASSERT_TRUE(s) << name;
      test::Show_And_Keep(open, s);
    }
    QApplication::processEvents();
    const QMargins frame(1, 20, 1, 5);  // a title bar 20 pixels high and its borders
    main.Frame_Known(frame);
    QApplication::processEvents();
    const QRect outer = main.geometry().marginsAdded(frame);
    EXPECT_TRUE(desktop.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x"
                                         << outer.height() << " on " << desktop.width() << "x" << desktop.height();
    const QRect area(QPoint(0, 0), main.Mdi()->viewport()->size());
    for (const Calc_Screen* s : open) {
      const QWidget* sub = s->parentWidget();
      EXPECT_TRUE(area.contains(sub->geometry()))
          << s->objectName().toStdString() << " " << sub->geometry().x() << "," << sub->geometry().y() << " "
          << sub->width() << "x" << sub->height() << " in an area " << area.width() << "x" << area.height();
      const QRect shown = area & QRect(s->mapTo(main.Mdi()->viewport(), QPoint(0, 0)), s->size());
      for (const QPushButton* b : s->findChildren<QPushButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        EXPECT_TRUE(Reachable(b, s->findChild<QScrollArea*>(), shown, main.Mdi()))
            << s->objectName().toStdString() << ": \"" << b->text().toStdString() << "\" out of reach";
      }
    }
    // A move of the user's own, with the frame as it was, is left as it is.
    main.move(main.pos() + QPoint(0, 40));
    QApplication::processEvents();
    EXPECT_FALSE(desktop.contains(main.geometry().marginsAdded(frame))) << "moved back by the frame's keeping";
    test::Cancel_Screens(open);
  }
}

std::vector<std::tuple<std::string, QSize, int>> Screens_On_Desktops() {
  std::vector<std::tuple<std::string, QSize, int>> cases;
  for (const int ignore_position : {0, 1})
    for (const QSize& desktop : {QSize(1280, 800), QSize(1366, 768), QSize(1600, 1000)})
      for (const std::string& name : Calculation_Screens()) cases.emplace_back(name, desktop, ignore_position);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Desktops, Screen_Fit, ::testing::ValuesIn(Screens_On_Desktops()),
                         [](const ::testing::TestParamInfo<std::tuple<std::string, QSize, int>>& p) {
                           return std::get<0>(p.param) + "_" + std::to_string(std::get<1>(p.param).width()) + "x" +
                                  std::to_string(std::get<1>(p.param).height()) +
                                  (std::get<2>(p.param) ? "_Centred" : "");
                         });

}  // namespace
}  // namespace kx
