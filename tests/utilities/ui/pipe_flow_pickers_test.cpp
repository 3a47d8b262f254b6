// Pipe > Pipe Flow's three conductivity "?" buttons open their reference tables and put the
// picked value into their fields.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/catalogue.h"
#include "app/frame/form_registry.h"
#include "common/number_entry.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "pipe/screens/calc_pipe_flow.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "utilities/screens/select_data.h"

namespace kx {
namespace {

// Opens Pipe Flow on the page that holds the three buttons, then clicks each one while a scripted
// answer plays the user in the table dialog. SetUp has to choose the heat method and bring up the
// tab first. If one of its assertions fails, the test body is skipped but TearDown still runs,
// which is why it checks the screen pointer.
class Pipe_Flow_Pickers : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    // Fixes the number symbols, so that expected texts such as 0.217 do not depend on the
    // machine's settings.
    Read_Number_Symbols(".", ",");
    screen = static_cast<CalcPipeFlow*>(Find_By_Menu("mnuP", 2)->create());
    Show_Child(screen);
    QApplication::processEvents();
    const int heat = screen->LST(pf::Heat_Method)->findData(3);  // heat loss through insulation and soil
    ASSERT_GE(heat, 0);
    screen->LST(pf::Heat_Method)->setCurrentIndex(heat);
    // A widget on a page that is not current reports isVisible as false, so the button checks need
    // this tab in front.
    screen->TB()->setCurrentIndex(pf::Heat_Frame);  // the heat loss/gain tab, the frame's page
    QApplication::processEvents();
  }
  void TearDown() override {
    if (screen) {
      screen->Cancel_Pressed = true;
      screen->close();
    }
    QApplication::processEvents();
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messages;
  test::Scripted_Dialogs dialogs;
  QPointer<CalcPipeFlow> screen;
};

TEST_F(Pipe_Flow_Pickers, EachButtonOpensItsTableAndFillsItsField) {
  struct Case {
    // The row counts from 1, as in the table; the grid counts from 0, hence the minus one at the
    // double click. The incoming texts cover a field to be overwritten and an empty one. The
    // applied text is rounded to three decimals: 0.2167 becomes 0.217.
    int button, field, kind, row;
    const char* incoming;
    const char* applied;
  } cases[] = {
      // pipe: "Plastic, Polyethylene (2XXX)", 0.2167
      {pf::Picker_Base + pf::Pipe_Conductivity, pf::Pipe_Conductivity, 13, 10, "48", "0.217"},
      // insulation: "Asbestos Felt - 40 Lam/In"
      {pf::Picker_Base + pf::Insulation_Conductivity, pf::Insulation_Conductivity, 15, 3, "", "0.033"},
      // environment: "Soil - Dry"
      {pf::Picker_Base + pf::Environment_Conductivity, pf::Environment_Conductivity, 14, 14, "0.017", "0.075"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    QPushButton* b = screen->CMD(c.button);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->isEnabled());
    screen->DAT(c.field)->setText(QString::fromLatin1(c.incoming));
    // The answer must be in place before the click, since the click returns only after the dialog
    // has been dealt with.
    dialogs.Answer([&c](QDialog& d) {
      auto& p = static_cast<SelectData&>(d);
      EXPECT_EQ(p.windowTitle(), "Thermal Conductivity...");
      EXPECT_EQ(p.Model().Table()->kind, c.kind);
      EXPECT_EQ(p.UNIT_LST()->currentText(), "Btu/hr-ft-F");
      emit p.GRD()->cellDoubleClicked(c.row - 1, 0);
      return p.result();
    });
    b->click();
    EXPECT_EQ(screen->DAT(c.field)->text().toStdString(), c.applied);
  }
  EXPECT_EQ(screen->UNIT_LST(pf::Pipe_Conductivity)->currentText(), "Btu/hr-ft-F");
  // Names and count together show that each click opened exactly one dialog, and of the type the
  // casts above assume.
  EXPECT_EQ(dialogs.Shown(), (std::vector<std::string>{"SelectData", "SelectData", "SelectData"}));
}

TEST_F(Pipe_Flow_Pickers, CancelChangesNothing) {
  screen->DAT(pf::Environment_Conductivity)->setText("0.5");
  // Leaves through the Cancel button without picking a row; the 0.5 entered before must survive.
  dialogs.Answer([](QDialog& d) {
    auto& p = static_cast<SelectData&>(d);
    p.CMD(sdata::Cancel_Button)->click();
    return p.result();
  });
  screen->CMD(pf::Picker_Base + pf::Environment_Conductivity)->click();
  EXPECT_EQ(screen->DAT(pf::Environment_Conductivity)->text(), "0.5");
}

}  // namespace
}  // namespace kx
