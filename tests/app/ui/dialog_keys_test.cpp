// The keys of every dialog of the program, each opened through its own entry as the program
// opens it: Enter where no control takes it presses the dialog's OK (its Apply, Print,
// Continue or Close), Enter on another of its buttons presses that button, and Escape is its
// Cancel, exactly as a click on it.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/base/app_context.h"
#include "app/base/dialog_runner.h"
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

INSTANTIATE_TEST_SUITE_P(Every, Dialog_Keys, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Dialog_Case>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kx
