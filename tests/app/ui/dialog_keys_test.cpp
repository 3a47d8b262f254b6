// The keys of every dialog of the program, each opened through its own entry as the program
// opens it: Enter where no control takes it presses the dialog's OK (its Apply, Print,
// Continue or Close), Enter on another of its buttons presses that button, and Escape is its
// Cancel, exactly as a click on it.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QAbstractButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QGroupBox>
#include <QCheckBox>
#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>
#include <string>

#include "app/base/app_context.h"
#include "app/base/dialog_runner.h"
#include "app/frame/controls.h"
#include "app/frame/dialogs.h"
#include "app/frame/form_registry.h"
#include "app/shell/about.h"
#include "app/shell/app_menu.h"
#include "app/shell/set_path.h"
#include "common/globals.h"
#include "design/screens/calc_petadj.h"
#include "design/screens/select_modulus.h"
#include "devices/screens/select_fitting.h"
#include "devices/screens/show_device.h"
#include "gas/screens/set_base_cond.h"
#include "pipe/screens/select_pipe.h"
#include "report/qt/set_output.h"
#include "report/qt/set_print.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/table_grid.h"
#include "tables/screens/prop_dialogs.h"
#include "tables/screens/set_component.h"
#include "tables/screens/set_prop.h"
#include "utilities/screens/select_data.h"

namespace kx {
namespace {

template <class D, class... Args>
void Run(Args... args) {
  D dialog(args...);
  Run_Modal(dialog);
}

struct Dialog_Case {
  const char* name;
  std::function<void()> open;  // shows the dialog as the program does
  const char* ok;              // the default button's caption
  const char* cancel;          // the button Escape presses; nullptr: Escape only rejects
};

const Table_Grid& Empty_Grid(int) {
  static const Table_Grid grid;
  return grid;
}

const Dialog_Case Cases[] = {
    {"Notes", [] { Notes_Texts n; Edit_Notes(n); }, "&Close", "Ca&ncel"},
    {"Decimals", [] { Show_Decimals_Dialog(); }, "&Apply", "Ca&ncel"},
    {"PrintSpecifications", [] { Run<SetPrint>(nullptr); }, "&Print", "Ca&ncel"},
    {"OutputOptions", [] { Run<SetOutput>(nullptr, Standard_Report_Styles()); }, "&Continue", "Ca&ncel"},
    {"Paths", [] { Run<Set_Path>(nullptr); }, "&Close", "Ca&ncel"},
    {"AddApplication", [] { Run<App_Add>(nullptr); }, "&Close", "Ca&ncel"},
    {"DeleteApplication", [] { Run<App_Del>(nullptr); }, "&Delete", "Ca&ncel"},
    {"About", [] { Run<Show_Copyright>(nullptr); }, "&Continue...", nullptr},
    {"FindValue", [] { Run<FindValue>(nullptr, &Empty_Grid); }, "&Find First", "Ca&ncel"},
    {"SelectColumns", [] { Run<SetColumns>(nullptr, nullptr, Table_Kind::Pipe, Text_Width_Fn{}); }, "&Apply",
     "Ca&ncel"},
    {"PropertyTables", [] { Show_Set_Prop(); }, "&Close", "Ca&ncel"},
    {"PipingComponents", [] { Show_Set_Component(true, true, false); }, "Add/&Insert", "Ca&ncel"},
    {"SelectData", [] { Run<SelectData>(nullptr); }, "&Apply", "Ca&ncel"},
    {"SelectPipe", [] { Run<Select_Pipe_Dialog>(false, nullptr); }, "&Apply", "Ca&ncel"},
    {"BaseConditions", [] { Run<Set_Base_Cond_Form>(nullptr); }, "&Apply", "Ca&ncel"},
    {"SelectModulus", [] { Run<Select_Modulus>(false, nullptr); }, "&Apply", "Ca&ncel"},
    {"PETemperatureAdjust", [] { Run<CalcPeTAdj>(nullptr); }, "&Apply", "Ca&ncel"},
    {"SelectFitting", [] { Run<SelectFitting>(nullptr); }, "&Apply", "Ca&ncel"},
    {"DeviceData",
     [] {
       ShowDevice_Modal view(nullptr);
       view.cmd(0)->setEnabled(true);  // opened for a pick
       Run_Modal(view);
     },
     "Select/&Apply", "&Close"},
};

class Dialog_Keys : public ::testing::TestWithParam<Dialog_Case> {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
  }

  // Opens the dialog, shows it and hands it with its two buttons to `keys`; returns which
  // buttons were clicked.
  struct Clicks {
    bool ok = false, cancel = false, opened = false, closed = false;
  };
  Clicks Press(const std::function<void(QDialog&, QPushButton* ok, QPushButton* cancel)>& keys) {
    Clicks clicks;
    const Dialog_Case& c = GetParam();
    dialogs.Answer([&](QDialog& d) {
      clicks.opened = true;
      QPushButton *ok = nullptr, *cancel = nullptr;
      for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String(c.ok)) ok = b;
        if (c.cancel && b->text() == QLatin1String(c.cancel)) cancel = b;
      }
      EXPECT_TRUE(ok) << "no button " << c.ok;
      EXPECT_TRUE(ok && ok->isEnabled());
      if (c.cancel) {
        EXPECT_TRUE(cancel) << "no button " << c.cancel;
      }
      if (!ok || (c.cancel && !cancel)) return int(QDialog::Rejected);
      // Only the click is recorded; the dialog does with it what the button does.
      QObject::connect(ok, &QPushButton::clicked, [&clicks] { clicks.ok = true; });
      if (cancel) QObject::connect(cancel, &QPushButton::clicked, [&clicks] { clicks.cancel = true; });
      d.show();
      QApplication::processEvents();
      keys(d, ok, cancel);
      QApplication::processEvents();
      clicks.closed = !d.isVisible();
      d.hide();
      return d.result();
    });
    c.open();
    return clicks;
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
};

TEST_P(Dialog_Keys, EnterIsOkAndEscapeIsCancel) {
  // Enter reaching the dialog presses its OK.
  Clicks enter = Press([](QDialog& d, QPushButton*, QPushButton*) { QTest::keyClick(&d, Qt::Key_Return); });
  ASSERT_TRUE(enter.opened);
  EXPECT_TRUE(enter.ok) << "Enter did not press OK";
  EXPECT_FALSE(enter.cancel);

  // Escape, wherever the focus is in the dialog, is its Cancel (or closes it without one).
  Clicks escape = Press([](QDialog& d, QPushButton*, QPushButton*) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && d.isAncestorOf(focus) ? focus : &d, Qt::Key_Escape);
  });
  EXPECT_FALSE(escape.ok);
  if (GetParam().cancel) {
    EXPECT_TRUE(escape.cancel) << "Escape did not press Cancel";
  }
  EXPECT_TRUE(escape.closed) << "Escape left the dialog open";

  // Enter on another button presses that one, not OK.
  if (GetParam().cancel) {
    Clicks on_cancel = Press([](QDialog&, QPushButton*, QPushButton* cancel) {
      cancel->setFocus();
      QTest::keyClick(cancel, Qt::Key_Return);
    });
    EXPECT_TRUE(on_cancel.cancel);
    EXPECT_FALSE(on_cancel.ok) << "Enter on Cancel pressed OK";
  }
}

// The access key of a caption: the letter after its one "&" ("&&" is an ampersand), 0 for none.
QChar Access_Key(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return QChar();
}

// Each access key of a dialog names one command or control: Alt with its letter does what the
// caption says, never only moves the focus to another that shares the letter.
TEST_P(Dialog_Keys, EachAccessKeyIsOnce) {
  std::map<QChar, std::vector<std::string>> keys;
  Press([&](QDialog& d, QPushButton*, QPushButton*) {
    auto add = [&](const QString& caption) {
      if (const QChar key = Access_Key(caption); !key.isNull()) keys[key].push_back(caption.toStdString());
    };
    for (const QAbstractButton* b : d.findChildren<QAbstractButton*>())
      if (b->isVisibleTo(&d)) add(b->text());
    for (const QGroupBox* g : d.findChildren<QGroupBox*>())
      if (g->isVisibleTo(&d)) add(g->title());
    for (const QLabel* l : d.findChildren<QLabel*>())
      if (l->isVisibleTo(&d) && l->buddy()) add(l->text());
    for (const QTabWidget* t : d.findChildren<QTabWidget*>())
      if (t->isVisibleTo(&d))
        for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
  });
  for (const auto& [key, captions] : keys) {
    std::string all;
    for (const std::string& c : captions) all += " \"" + c + "\"";
    EXPECT_EQ(captions.size(), 1u) << "Alt+" << QString(key).toStdString() << ":" << all;
  }
}

// In every option group of a dialog, Tab enters the group on the option chosen, and each arrow
// chooses the option it brings the focus to: the focus never stands on one option while
// another is chosen (Enter would go on with that other).
TEST_P(Dialog_Keys, ArrowsChooseInEveryOptionGroup) {
  Press([&](QDialog& d, QPushButton*, QPushButton*) {
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    for (QRadioButton* option : d.findChildren<QRadioButton*>()) {
      if (!option->isVisibleTo(&d) || !option->isEnabled()) continue;
      const std::string caption = option->text().toStdString();
      option->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}) {
        auto* at = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        if (!at) break;  // the arrow left the group
        EXPECT_TRUE(at->isChecked()) << "the focus stands on \"" << at->text().toStdString()
                                     << "\", not chosen, after entering at \"" << caption << "\"";
        QTest::keyClick(at, key);
        QApplication::processEvents();
      }
    }
  });
}

// Enter walks a dialog from any of its fields to its default and then presses it: a dialog is
// finished from the keyboard alone, each Enter in a field moving on to the next control, past
// the dialog's other commands; in a text of several lines, where Enter is a new line, Ctrl+Enter
// goes on.
TEST_P(Dialog_Keys, EnterFromEachFieldReachesTheDefault) {
  int fields = 0;
  for (int n = 0;; ++n) {
    bool more = false;
    const Clicks enter = Press([&](QDialog& d, QPushButton* ok, QPushButton*) {
      bool pressed = false;
      const QMetaObject::Connection c = QObject::connect(ok, &QPushButton::clicked, [&pressed] { pressed = true; });
      std::vector<QWidget*> inputs;
      for (QWidget* w : d.findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) &&
            !qobject_cast<QPushButton*>(w) && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus &&
            !qobject_cast<QComboBox*>(w->parentWidget()))
          inputs.push_back(w);
      fields = static_cast<int>(inputs.size());
      if (n >= fields) {
        QObject::disconnect(c);
        return;
      }
      more = true;
      QWidget* start = inputs[static_cast<std::size_t>(n)];
      start->setFocus();
      QApplication::processEvents();
      for (int i = 0; i < 40 && d.isVisible() && !pressed; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (auto* text = qobject_cast<QPlainTextEdit*>(focus); text && d.isAncestorOf(text) && !text->isReadOnly()) {
          // A text of several lines keeps Enter for a new line; Ctrl+Enter goes on from it.
          const int lines = text->blockCount();
          QTest::keyClick(text, Qt::Key_Return);
          QApplication::processEvents();
          EXPECT_EQ(text->blockCount(), lines + 1) << "Enter in " << text->objectName().toStdString();
          EXPECT_FALSE(pressed) << "Enter in " << text->objectName().toStdString() << " finished the dialog";
          QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
          QApplication::processEvents();
          continue;
        }
        QTest::keyClick(focus && d.isAncestorOf(focus) ? focus : &d, Qt::Key_Return);
        QApplication::processEvents();
        // A check box or an option reached by Enter shows that it has the focus, as after Tab.
        if (QWidget* now = QApplication::focusWidget();
            !pressed && (qobject_cast<QCheckBox*>(now) || qobject_cast<QRadioButton*>(now)) && d.isAncestorOf(now)) {
          EXPECT_TRUE(d.testAttribute(Qt::WA_KeyboardFocusChange))
              << now->objectName().toStdString() << " reached by Enter draws no focus mark";
        }
        if (auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget()); b && b->text() != QLatin1String(GetParam().ok))
          break;  // Enter on another button presses that one
      }
      QObject::disconnect(c);
      if (!pressed) ADD_FAILURE() << "Enter from " << start->objectName().toStdString() << " did not finish";
    });
    if (!more) break;
    EXPECT_TRUE(enter.ok) << "field " << n << " of " << fields;
    EXPECT_FALSE(enter.cancel);
  }
}

// The notes: Enter in "Reviewed By:" moves into the notes, where Enter is a new line and leaves
// the dialog open; Ctrl+Enter there is Close, which keeps what was typed.
TEST(Notes_Dialog, EnterIsANewLineInTheNotesAndCtrlEnterCloses) {
  test::Temp_Dir dir;
  test::Use_Screen_Folders(dir);
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  Reset_Form_Registry();
  Notes_Texts notes;
  notes.Reviewed_By = "Reviewer";
  bool open_after_enter = false, closed = false;
  dialogs.Answer([&](QDialog& d) {
    d.show();
    QApplication::processEvents();
    QWidget* reviewed = Find_Control(&d, Role::DAT, calcnotes::Reviewed_By);
    EXPECT_TRUE(reviewed);
    if (reviewed) {
      reviewed->setFocus();
      QApplication::processEvents();
      QTest::keyClick(reviewed, Qt::Key_Return);
      QApplication::processEvents();
    }
    auto* text = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    EXPECT_TRUE(text && text->objectName() == QLatin1String("NOTES")) << "Enter in Reviewed By did not reach the notes";
    if (text) {
      QTest::keyClicks(text, QStringLiteral("First line"));
      QTest::keyClick(text, Qt::Key_Return);
      QTest::keyClicks(text, QStringLiteral("Second line"));
      QApplication::processEvents();
      open_after_enter = d.isVisible();
      QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
      QApplication::processEvents();
    }
    closed = !d.isVisible();
    d.hide();
    return d.result();
  });
  Edit_Notes(notes);
  EXPECT_TRUE(open_after_enter);
  EXPECT_TRUE(closed);
  EXPECT_EQ(notes.Notes_Text, "First line\r\nSecond line");
  EXPECT_EQ(notes.Reviewed_By, "Reviewer");
}

// The print dialogs open centred on the program's window, at the size their layout gives them:
// placed at their first size, Output Options stood off to the right and below.
TEST(Print_Dialogs, OpenCentred) {
  test::Temp_Dir dir;
  test::Use_Screen_Folders(dir);
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  for (int which = 0; which < 2; ++which) {
    Reset_Form_Registry();
    QPoint centre, expected;
    dialogs.Answer([&](QDialog& d) {
      d.show();
      QApplication::processEvents();
      QApplication::processEvents();
      centre = d.frameGeometry().center();
      QWidget* main = Main_Window_Widget();
      expected = main ? main->geometry().center() : QGuiApplication::primaryScreen()->availableGeometry().center();
      d.hide();
      return int(QDialog::Rejected);
    });
    if (which == 0)
      kx::Run<SetOutput>(nullptr, Standard_Report_Styles());
    else
      kx::Run<SetPrint>(nullptr);
    EXPECT_LE((centre - expected).manhattanLength(), 4) << (which == 0 ? "Output Options" : "Print Specifications")
                                                        << " centred at " << centre.x() << "," << centre.y()
                                                        << " for " << expected.x() << "," << expected.y();
  }
}

// Every dialog opens centred on the program's window, at the size its layout gives it (placed at
// the size it had when built, Path Settings and Property Table Selection stood right of centre).
TEST_P(Dialog_Keys, OpensCentredOnTheMainWindow) {
  // Find Value and Select Columns are centred on the table editor that opens them.
  if (std::string(GetParam().name) == "FindValue" || std::string(GetParam().name) == "SelectColumns")
    GTEST_SKIP() << "centred on its table editor";
  QMainWindow main;
  auto* area = new QMdiArea;
  main.setCentralWidget(area);
  main.setGeometry(100, 80, 1200, 860);
  main.show();
  Set_Main_Window(&main, area);
  QPoint centre;
  Press([&](QDialog& d, QPushButton*, QPushButton*) {
    QApplication::processEvents();
    centre = d.frameGeometry().center();
  });
  Set_Main_Window(nullptr, nullptr);
  EXPECT_LE((centre - main.geometry().center()).manhattanLength(), 4)
      << "centred at " << centre.x() << "," << centre.y() << " for " << main.geometry().center().x() << ","
      << main.geometry().center().y();
}

// Every dialog is wide enough for its title beside the title bar's buttons: the decimals
// dialog read "Numb... lay...".
TEST_P(Dialog_Keys, ItsTitleShowsWhole) {
  int width = 0, needed = 0;
  Press([&](QDialog& d, QPushButton*, QPushButton*) {
    width = d.frameGeometry().width();
    needed = Title_Width(d);
  });
  EXPECT_GE(width, needed);
}

// On an option or a check box, however it was reached and chosen (here Tab, then Space), one
// Enter presses the dialog's default: it never only moves the focus on.
TEST_P(Dialog_Keys, EnterOnAChoicePressesTheDefault) {
  int choices = 0;
  for (int n = 0;; ++n) {
    bool more = false;
    std::string caption;
    const Clicks enter = Press([&](QDialog& d, QPushButton*, QPushButton*) {
      std::vector<QAbstractButton*> found;
      for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isVisible() && b->isEnabled() &&
            b->focusPolicy() != Qt::NoFocus)
          found.push_back(b);
      choices = static_cast<int>(found.size());
      if (n >= choices) return;
      more = true;
      QAbstractButton* choice = found[static_cast<std::size_t>(n)];
      caption = choice->text().toStdString();
      d.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
      choice->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      QTest::keyClick(choice, Qt::Key_Space);
      QApplication::processEvents();
      if (QWidget* now = QApplication::focusWidget(); now && d.isAncestorOf(now))
        QTest::keyClick(now, Qt::Key_Return);
      QApplication::processEvents();
    });
    if (!more) break;
    EXPECT_TRUE(enter.ok) << "Enter on \"" << caption << "\" did not press the default";
    EXPECT_FALSE(enter.cancel) << caption;
  }
}

INSTANTIATE_TEST_SUITE_P(Every, Dialog_Keys, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Dialog_Case>& p) { return std::string(p.param.name); });

// From Number Of Copies Enter walks onto Print Border: the check box draws its focus mark there
// (drawn only once the window knows the keyboard moved the focus).
TEST(Print_Dialogs, ACheckBoxReachedByEnterShowsItsFocus) {
  test::Temp_Dir dir;
  test::Use_Screen_Folders(dir);
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  Reset_Form_Registry();
  bool checked = false;
  dialogs.Answer([&](QDialog& d) {
    d.show();
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* copies = d.findChild<QLineEdit*>(QString("DAT_%1").arg(setprn::Copy_Count));
    EXPECT_TRUE(copies);
    if (!copies) return int(QDialog::Rejected);
    copies->setFocus();
    QApplication::processEvents();
    QTest::keyClick(copies, Qt::Key_Return);
    QApplication::processEvents();
    auto* box = qobject_cast<QCheckBox*>(QApplication::focusWidget());
    EXPECT_TRUE(box) << "Enter in Number Of Copies did not reach a check box";
    if (box) {
      checked = true;
      const QImage marked = box->grab().toImage();
      d.setAttribute(Qt::WA_KeyboardFocusChange, false);
      const QImage unmarked = box->grab().toImage();
      EXPECT_NE(marked, unmarked) << box->text().toStdString() << " shows no focus mark";
    }
    d.hide();
    return int(QDialog::Rejected);
  });
  SetPrint print(nullptr);
  Run_Modal(print);
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// Shows a dialog as the program does, modal and the active window, keys going to its focus.
void Show_Active(QDialog& d) {
  d.setWindowModality(Qt::ApplicationModal);
  d.show();
  d.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
  QApplication::processEvents();
}

// Output Options by the keyboard: from Continue, where it opens, each arrow brings the focus to
// a report style and chooses it (Up from Continue the last, Up again the one above, Down back);
// the first Enter then prints the style chosen.
TEST(Output_Options, ArrowsChooseTheStyleAndEnterPrintsIt) {
  test::Temp_Dir dir;
  test::Use_Screen_Folders(dir);
  Reset_Form_Registry();
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  std::vector<int> chosen;
  bool closed = false;
  dialogs.Answer([&](QDialog& d) {
    auto& out = dynamic_cast<SetOutput&>(d);
    Show_Active(d);
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Up}) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QApplication::processEvents();
      int checked = -1;
      for (size_t i = 0; i < out.OPT.size(); ++i)
        if (out.OPT[i]->isChecked()) checked = static_cast<int>(i);
      EXPECT_EQ(QApplication::focusWidget(), checked >= 0 ? out.OPT[static_cast<size_t>(checked)] : nullptr)
          << "the focus stands on an option other than the one chosen";
      chosen.push_back(checked);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    closed = !d.isVisible();
    d.hide();
    return closed ? d.result() : int(QDialog::Rejected);
  });
  Report_Style() = 0;
  SetOutput dialog(nullptr, Standard_Report_Styles());
  const int result = Run_Modal(dialog);
  EXPECT_EQ(chosen, (std::vector<int>{2, 1, 2, 1}));
  EXPECT_TRUE(closed) << "the first Enter after an arrow did not print";
  EXPECT_EQ(result, int(QDialog::Accepted));
  EXPECT_EQ(Report_Style(), 1) << "Enter printed another style than the one chosen";
}

// A style chosen by its access key prints on the first Enter too, whichever style it is, also
// an Enter pressed while the key's click is still under way.
TEST(Output_Options, AStyleChosenByItsKeyPrintsOnOneEnter) {
  test::Temp_Dir dir;
  test::Use_Screen_Folders(dir);
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  const std::vector<Report_Style_Choice> styles = Standard_Report_Styles();
  for (std::size_t pick = 0; pick < styles.size(); ++pick) {
    SCOPED_TRACE(styles[pick].caption);
    Reset_Form_Registry();
    bool closed = false;
    dialogs.Answer([&](QDialog& d) {
      auto& out = dynamic_cast<SetOutput&>(d);
      Show_Active(d);
      const QChar key = Access_Key(out.OPT[pick]->text());
      EXPECT_FALSE(key.isNull()) << out.OPT[pick]->text().toStdString() << " has no key";
      QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key.unicode()), Qt::AltModifier);
      QApplication::processEvents();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      closed = QTest::qWaitFor([&] { return !d.isVisible(); }, 2000);
      EXPECT_TRUE(out.OPT[pick]->isChecked()) << "its key did not choose it";
      d.hide();
      return closed ? d.result() : int(QDialog::Rejected);
    });
    Report_Style() = -1;
    SetOutput dialog(nullptr, styles);
    EXPECT_EQ(Run_Modal(dialog), int(QDialog::Accepted));
    EXPECT_TRUE(closed) << "the first Enter after the key did not print";
    EXPECT_EQ(Report_Style(), styles[pick].style);
  }
}

}  // namespace
}  // namespace kx
