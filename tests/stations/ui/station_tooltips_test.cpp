// The tooltips of the four station screens with "Show Tooltips" on: each tab control as its
// station words it, every result and device value a calculated value, a relief valve's
// operating status its calculation details, the Notes command as its screen names it.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "stations/screens/calc_monitor.h"
#include "stations/screens/calc_regrlf.h"
#include "stations/screens/calc_regrlf_2cut.h"
#include "stations/screens/calc_regrlf_rlf.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/selection_lists.h"
#include "../monitor_fixture.h"

namespace kx {
namespace {

// Opens each station screen in turn and compares the tooltips on its controls with a table of
// expected wordings. SetUp prepares the shared options, form registry and device lists before the
// test body opens a screen, and the opened screens are tracked in one list so that TearDown can
// cancel them.
class Station_Tooltips : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
    Pref_Options()[3] = 1;  // "Show Tooltips"
    Install_Equip_Source();
    Build_Device_Lists(0);
  }
  void TearDown() override {
    test::Cancel_Screens(open_);
    // The option outlives the fixture, so it goes back to 0 for tests run later in the same
    // process.
    Pref_Options()[3] = 0;
  }
  test::Monitor_Tables tables;
  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  test::Scripted_Dialogs dialogs;
  // A QPointer turns null when its screen is deleted, so a screen destroyed early leaves no
  // dangling entry here.
  std::vector<QPointer<Calc_Screen>> open_;
};

// A missing control gives a text no expected tooltip matches, so it fails the comparison and reads
// differently from a control whose tooltip is empty.
std::string Tip(const Calc_Screen* s, Role role, int index) {
  const QWidget* w = Find_Control(s, role, index);
  return w ? w->toolTip().toStdString() : "(no control)";
}

TEST_F(Station_Tooltips, AsEachStationWordsThem) {
  // An index of -1 for notes or label skips that check, and the tooltip text beside it is then
  // unused.
  struct Station {
    std::function<Calc_Screen*()> open;
    Role tabs;
    const char* tab_tooltip;
    int notes;
    const char* notes_tooltip;
    std::vector<int> calculated, details;
    int label;  // a schematic part label
    const char* label_tooltip;
  };
  // The last row, for example, expects "Calculated Value" on fields 103 and 111, and "Calculation
  // Details" on 115 and 215.
  const Station stations[] = {
      {[&] { return test::Open_Menu_Screen<CalcRegRlf>(open_, "mnuV", 6); }, Role::TB,
       "Click Tab To Display Associated Data", 18, "Click To View & Edit Calculation Notes", {100, 101, 102, 131}, {},
       1000, "Click To Display Associated Data Tab"},
      {[&] { return test::Open_Menu_Screen<CalcMonitor>(open_, "mnuV", 4); }, Role::TB,
       "Click Tab To Display Associated Data", -1, "", {100, 101, 139}, {}, -1, ""},
      {[&] { return test::Open_Menu_Screen<CalcRegRlfRlf>(open_, "mnuV", 7); }, Role::TB,
       "Click To Display Associated Data", -1, "", {101, 131, 144}, {113, 161}, -1, ""},
      {[&] { return test::Open_Menu_Screen<CalcRegRlf2Cut>(open_, "mnuV", 8); }, Role::TB_CUT,
       "Click Tab To Display Associated Data", 18, "Click To View & Edit Calculation Notes", {103, 111}, {115, 215},
       200, "Click To Display The Associated Data Tab"},
  };
  for (const Station& st : stations) {
    Calc_Screen* s = st.open();
    // A screen that fails to open ends the whole test before the pointer is used, while a wrong
    // tooltip lets the remaining checks run.
    ASSERT_TRUE(s);
    SCOPED_TRACE(s->Spec().window_name);
    EXPECT_EQ(Tip(s, st.tabs, 0), st.tab_tooltip);
    if (st.notes >= 0) {
      EXPECT_EQ(Tip(s, Role::CMD, st.notes), st.notes_tooltip);
    }
    for (int dat : st.calculated) EXPECT_EQ(Tip(s, Role::DAT, dat), "Calculated Value") << dat;
    for (int dat : st.details) EXPECT_EQ(Tip(s, Role::DAT, dat), "Calculation Details") << dat;
    if (st.label >= 0) {
      EXPECT_EQ(Tip(s, Role::LBL, st.label), st.label_tooltip);
    }
  }
}

}  // namespace
}  // namespace kx
