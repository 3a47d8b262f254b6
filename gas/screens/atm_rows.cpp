/*
 * Reshapes both rows in place, reading the first row's caption and unit before overwriting them,
 * since they alone tell what the rows held.
 */
#include "gas/screens/atm_rows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/base/combo_lists.h"

namespace kx {

void Shape_Atm_Rows(const Atm_Rows& r, int method, const std::string& atm_unit, std::string& stored_unit) {
  if (!r.units1 || !r.label1) return;
  const std::string noted = r.units1->currentText().toStdString();
  // The caption's first letter tells the two forms apart, so an atmospheric caption must begin
  // with A and an elevation caption must not.
  const bool was_atm = r.label1->text().startsWith(QLatin1Char('A'));
  const bool on = method != 0;
  for (QWidget* w : {static_cast<QWidget*>(r.label1), static_cast<QWidget*>(r.value1), static_cast<QWidget*>(r.units1),
                     static_cast<QWidget*>(r.label2), static_cast<QWidget*>(r.value2), static_cast<QWidget*>(r.units2)})
    if (w) w->setEnabled(on);
  // Signals of units1 stay blocked until the function returns, so slots connected to it miss the
  // refill and the second row's unit is copied by hand at the end.
  QSignalBlocker block(r.units1);
  if (on) {
    const bool atm = method == 11;
    r.label1->setText(QString::fromStdString(atm ? r.atm1 : r.elevation1));
    if (r.label2) r.label2->setText(QString::fromStdString(atm ? r.atm2 : r.elevation2));
    Fill_Unit_List(r.units1, atm ? r.atm_keyword : "ZUS", true);
    const std::string wanted = atm && !was_atm ? atm_unit : noted;
    if (!Select_List_Text(r.units1, wanted)) r.units1->setCurrentIndex(0);
  }
  // With method 0 the list was not refilled, so the text is sought among the entries already
  // there; it is emptied whether found or not.
  if (!stored_unit.empty()) {
    Select_List_Text(r.units1, stored_unit);
    stored_unit.clear();
  }
  if (r.units2) r.units2->setText(r.units1->currentText());
}

}  // namespace kx
