// The regulator and monitor station opened as the menu opens it, over a regulator table of
// three rows (REG-A, REG-B, and REG TABLE sized by a table) and a manual flashing clock.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "stations/screens/calc_monitor.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx::test {

inline Reg_Record Monitor_Regulator(const std::string& code, int control_eq, float factor) {
  Reg_Record r;
  r.code.Set_Plain(code);
  r.control_eq = static_cast<std::int16_t>(control_eq);
  r.valve_factor = factor;
  r.failed_eq = static_cast<std::int16_t>(control_eq == 9 ? 9 : 2);
  r.wide_open_factor = factor * 2;
  r.display = 1;
  return r;
}

class Monitor_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = Pref_Options()[4] = Pref_Options()[5] = 0;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.regulator = {Reg_Record{}, Monitor_Regulator("REG-A", 1, 123.4f), Monitor_Regulator("REG-B", 1, 250),
                   Monitor_Regulator("REG TABLE", 9, 0)};
    t.reg_count = 4;  // the regulator count includes the unused row 0
    t.reg_loaded = true;
    Install_Equip_Source();
    Build_Device_Lists(0);
    Set_Flash_Clock_Maker([] { return std::make_unique<Manual_Flash_Clock>(); });
  }
  void TearDown() override {
    Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
    Set_Flash_Clock_Maker({});
    Station_Screen::Set_Drawing_Opener({});
    Pref_Options()[4] = Pref_Options()[5] = 0;
  }
  // A new instance as Valves & Fittings > Regulator & Monitor System makes one.
  CalcMonitor* Open() {
    const Screen_Entry* e = Find_By_Menu("mnuV", 4);
    EXPECT_TRUE(e && e->create);
    return Keep(qobject_cast<CalcMonitor*>(e && e->create ? e->create() : nullptr));
  }
  template <class S>
  S* Keep(S* s) {
    return Show_And_Keep(open_, s);
  }
  static void Pick(QComboBox* list, const char* text) {
    const int i = list->findText(text);
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
  }
  static std::string Fixture(const char* name) { return std::string(KX_TEST_DATA) + "/fixtures/" + name; }
  static Manual_Flash_Clock* Clock_Of(const Flasher* f) {
    return f ? dynamic_cast<Manual_Flash_Clock*>(f->Clock()) : nullptr;
  }

  Temp_Dir dir;
  Scripted_Messenger messenger;
  Scripted_Dialogs dialogs;
  std::vector<QPointer<Calc_Screen>> open_;
};

}  // namespace kx::test
