// The elevation / atmospheric-pressure rows of a declaration, shaped for a method.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

#include "app/base/combo_lists.h"
#include "app/frame/calc_screen.h"
#include "common/atmosphere.h"
#include "common/units.h"

namespace kx {

void Calc_Screen::Hold_Atm_Unit(int list, const std::string& unit) { held_atm_units_[list] = unit; }

void Calc_Screen::Set_Patm(int code) {
  const bool on = code != 0, atm = Patm_Is_Entered(code);
  std::vector<int> lists;  // the unit lists refilled, for the rows that repeat them
  for (const Field_Spec& f : spec_.fields) {
    if (f.atm.caption.empty()) continue;
    QLabel* label = f.calc >= 0 ? CALC(f.calc) : LBL(f.lbl >= 0 ? f.lbl : f.dat);
    const int list = f.unit_index >= 0 ? f.unit_index : f.dat;
    QComboBox* units = f.unit_list.empty() ? nullptr : UNIT_LST(list);
    QLabel* repeat = f.units_of >= 0 ? UNITS(f.dat) : nullptr;
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(DAT(f.dat)), static_cast<QWidget*>(units),
                       static_cast<QWidget*>(repeat)})
      if (w) w->setEnabled(on);
    if (units) lists.push_back(list);
    if (!on) continue;
    const bool was_atm = label && label->text() == QString::fromStdString(f.atm.caption);
    if (label) label->setText(QString::fromStdString(atm ? f.atm.caption : f.caption));
    if (!units) continue;
    // The unit it had stays when the new list has it; an elevation turned into an atmosphere
    // starts in the absolute form of the screen's pressure unit.
    std::string wanted = units->currentText().toStdString();
    if (atm && !was_atm) {
      const QComboBox* pressure = f.atm.pressure_list >= 0 ? UNIT_LST(f.atm.pressure_list) : nullptr;
      wanted = pressure ? Abs_Unit_Label(pressure->currentText().toStdString()) : std::string();
    }
    const QSignalBlocker block(units);
    Fill_Unit_List(units, atm ? f.atm.units : "ZUS", true);
    Select_List_Text(units, wanted);  // the first entry when the list lacks it
  }
  // A file's unit, held until its list was refilled for the file's method.
  for (const auto& [list, unit] : held_atm_units_)
    if (QComboBox* units = UNIT_LST(list); units && !unit.empty()) {
      const QSignalBlocker block(units);
      Select_List_Text(units, unit);
    }
  held_atm_units_.clear();
  for (const Field_Spec& f : spec_.fields)
    if (f.units_of >= 0 && std::find(lists.begin(), lists.end(), f.units_of) != lists.end())
      if (QLabel* repeat = UNITS(f.dat))
        if (QComboBox* units = UNIT_LST(f.units_of)) repeat->setText(Repeated_Unit_Text(f.dat, units));
}

}  // namespace kx
