// The regulator and dual relief-valve station opened as the menu opens it, over a regulator
// table (REG-A, REG TABLE sized by a table) and a relief-valve table (RLF-1 sized by its
// factor, RLF-2 by an orifice area in square inches), with a manual flashing clock.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/base/app_context.h"
#include "app/catalogue.h"
#include "app/frame/flasher.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "stations/screens/calc_regrlf_rlf.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/selection_lists.h"

namespace kx::test {

inline Reg_Record Dual_Regulator(const std::string& code, int control_eq, float factor, int failed_eq, float wide_open) {
  Reg_Record r;
  r.code.Set_Plain(code);
  r.control_eq = static_cast<std::int16_t>(control_eq);
  r.valve_factor = factor;
  r.failed_eq = static_cast<std::int16_t>(failed_eq);
  r.wide_open_factor = wide_open;
  r.display = 1;
  return r;
}

inline Relief_Record Dual_Valve(const std::string& code, int eq, float area, float factor) {
  Relief_Record r;
  r.code.Set_Plain(code);
  r.equation = static_cast<std::int16_t>(eq);
  r.orifice_area = area;
  r.valve_factor = factor;
  r.ads_units.Set_Plain("Inches sq");
  r.display = 1;
  return r;
}

class Dual_Relief_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = Pref_Options()[4] = Pref_Options()[5] = 0;
    auto& t = Prop_Tables();
    t = Prop_Table_State{};
    t.regulator = {Reg_Record{}, Dual_Regulator("REG-A", 1, 123.4f, 2, 456.7f), Dual_Regulator("REG TABLE", 9, 0, 1, 300)};
    t.reg_count = 3;  // the regulator count includes the unused row 0
    t.reg_loaded = true;
    t.relief = {Relief_Record{}, Dual_Valve("RLF-1", 0, 0, 88.5f), Dual_Valve("RLF-2", 13, 0.785f, 0.975f)};
    t.relief_count = 3;
    t.relief_loaded = true;
    Install_Equip_Source();
    Build_Device_Lists(0);
    Set_Flash_Clock_Maker([] { return std::make_unique<Manual_Flash_Clock>(); });
  }
  void TearDown() override {
    Cancel_Screens(open_);
    Prop_Tables() = Prop_Table_State{};
    Set_Flash_Clock_Maker({});
    Station_Screen::Set_Drawing_Opener({});
    Pref_Options()[2] = Pref_Options()[4] = Pref_Options()[5] = 0;
  }
  // A new instance as Valves & Fittings > Regulator & Dual Relief Valve System makes one.
  CalcRegRlfRlf* Open() {
    const Screen_Entry* e = Find_By_Menu("mnuV", 7);
    EXPECT_TRUE(e && e->create);
    return Keep(qobject_cast<CalcRegRlfRlf*>(e && e->create ? e->create() : nullptr));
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
