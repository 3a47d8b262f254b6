/*
 * Turns one field between an elevation and an entered atmospheric pressure, reading the caption
 * and unit it still shows to decide which unit to select once the list is refilled.
 */
#include "devices/screens/atm_field.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/base/combo_lists.h"
#include "common/units.h"

namespace kx {

void Shape_Atm_Field(const Atm_Field& f, int method, std::optional<std::string>& held) {
  if (!f.label || !f.value || !f.units) return;
  const std::string remembered = f.units->currentText().toStdString();
  // The caption is the sole record of what the field held, so it is read before setText replaces
  // it: going from "Elevation:" to method 11 takes the pressure unit's absolute form, staying at
  // 11 keeps the unit.
  const bool was_atm = f.label->text().startsWith(QLatin1Char('A'));
  const bool on = method != 0;
  for (QWidget* w : {static_cast<QWidget*>(f.label), static_cast<QWidget*>(f.value), static_cast<QWidget*>(f.units)})
    w->setEnabled(on);
  const QSignalBlocker block(f.units);
  if (on) {
    const bool atm = method == 11;
    f.label->setText(atm ? QStringLiteral("Atm Pressure:") : QStringLiteral("Elevation:"));
    Fill_Unit_List(f.units, atm ? "PUS_ABS" : "ZUS", true);
    f.units->setCurrentIndex(-1);
    const std::string pressure = f.pressure_units ? f.pressure_units->currentText().toStdString() : "";
    const std::string wanted = atm && !was_atm ? Abs_Unit_Label(pressure) : remembered;
    if (!wanted.empty()) Select_List_Text(f.units, wanted);
  }
  if (held) {
    if (!held->empty()) Select_List_Text(f.units, *held);
    held.reset();
  }
}

}  // namespace kx
