// The two-stage screen tests' station: the case tests' station with the atmosphere from an
// elevation of 0 feet and the relief valves' orifice areas in square inches, as a new screen
// holds them, and a new screen filled with it through its own controls as an engineer fills it.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <vector>

#include "../two_stage_fixture.h"
#include "app/frame/controls.h"
#include "stations/screens/calc_regrlf_2cut.h"
#include "support/open_screens.h"

namespace kx::test {

inline Calc_Snapshot Two_Stage_Station(int style) {
  Calc_Snapshot s = Two_Stage_Snapshot(style);
  s.Set_Text(Role::DAT, two_stage::Elevation, "0");
  s.Set_Text(Role::UNIT_LST, two_stage::Elevation, "Feet");
  s.Set_Text(Role::UNIT_LST, two_stage::First_Stage.sizing, "Inches sq");
  s.Set_Text(Role::UNIT_LST, two_stage::Second_Stage.sizing, "Inches sq");
  return s;
}

// A new station filled through its controls with what `station` holds: the style, the device
// and equation lists, the unit lists, then the values and the piping.
inline CalcRegRlf2Cut* Open_Filled_Two_Stage(std::vector<QPointer<CalcRegRlf2Cut>>& open, const Calc_Snapshot& station,
                                             const Gas_Record& gas) {
  auto* s = Open_Menu_Screen<CalcRegRlf2Cut>(open, "mnuV", 8);
  if (!s) return nullptr;
  s->Screen_Gas_Record = gas;
  auto pick = [&](Role role, int i, const Control_State& c) {
    auto* list = qobject_cast<QComboBox*>(Find_Control(s, role, i));
    EXPECT_TRUE(list) << i;
    if (!list) return;
    const int at = c.text.empty() ? list->findData(c.code) : list->findText(QString::fromStdString(c.text));
    EXPECT_GE(at, 0) << "list " << i << " " << c.text << c.code;
    list->setCurrentIndex(at);
  };
  for (Role role : {Role::DAT_LST, Role::UNIT_LST})
    for (const auto& [ref, c] : station.controls)
      if (ref.role == role) pick(role, ref.index, c);
  for (const auto& [ref, c] : station.controls) {
    if (ref.role == Role::DAT) {
      QLineEdit* field = s->DAT(ref.index);
      EXPECT_TRUE(field) << ref.index;
      if (field) field->setText(QString::fromStdString(c.text));
    } else if (ref.role == Role::COMP) {
      QListWidget* list = s->COMP(ref.index);
      EXPECT_TRUE(list) << ref.index;
      if (!list) continue;
      list->clear();
      for (const std::string& line : c.lines) list->addItem(QString::fromStdString(line));
    }
  }
  return s;
}

}  // namespace kx::test
