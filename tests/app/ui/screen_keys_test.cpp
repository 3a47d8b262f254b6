// The keyboard of a screen inside the main window, through the real focus chain (offscreen):
// Alt with a letter one of the screen's buttons underlines presses that button, though a menu
// of the main window has the same letter; Alt with another letter and F10 still open the menus.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/form_registry.h"
#include "app/shell/main_window.h"
#include "shell_fixture.h"
#include "support/open_screens.h"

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

  std::unique_ptr<Main_Window> window;
  std::vector<QPointer<Calc_Screen>> open_;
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
    auto* field = d.findChild<QLineEdit*>(QStringLiteral("DAT_0"));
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

}  // namespace
}  // namespace kx
