// Every calculation screen opens inside a large main window at its declared size, its whole
// layout visible without scrolling, placed in the middle of the area, its input grids showing
// rows to work in; it scrolls only when the main window's area is smaller. The property table
// editor shows a page of rows, and the sizing table editor is placed as the screens are.
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_grid.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

std::vector<std::string> Calculation_Screens() {
  std::vector<std::string> names;
  for (const Screen_Entry& e : Screen_Catalogue())
    if (e.create && !e.signatures.empty()) names.push_back(e.window_name);
  return names;
}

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
  const Screen_Entry* e = Find_By_Window_Name(GetParam());
  auto* s = qobject_cast<Calc_Screen*>(e->create());
  ASSERT_TRUE(s);
  test::Show_And_Keep(open_, s);
  QApplication::processEvents();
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

}  // namespace
}  // namespace kx
