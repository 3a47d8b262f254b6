/*
 * Keeps the base-condition and elevation inputs of the volume screens in step with
 * Screen_Gas_Record and the chosen atmospheric-pressure method. Checking the base box copies the
 * record's values into locked fields, and Take_Current_Base_Cond can replace those values in the
 * record. Held_Row_Unit carries a unit to the next Set_Elevation_Row call, which uses it up.
 */
#include "meters/screens/volume_screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/base/combo_lists.h"
#include "app/frame/form_registry.h"
#include "common/atmosphere.h"
#include "common/notices.h"
#include "common/calc_file_io.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_files.h"

namespace kx {

void Volume_Screen::Show_Record_Base(bool checked, int p_dat, int t_dat) {
  const Gas_Record& g = Screen_Gas_Record;
  for (int dat : {p_dat, t_dat}) {
    if (dat < 0) continue;
    Set_Input_Style(DAT(dat), checked ? 1 : 0);
    Set_Input_Style(UNIT_LST(dat), checked ? 1 : 0, checked ? Tooltip_Kind::Value : Tooltip_Kind::Units);
  }
  // Unchecking only unlocks the fields; the record's values stay in them as a start for typing.
  if (!checked) return;
  // The record's pressure is divided by its unit's factor, so 14 at a factor of 2 shows as 7; a
  // factor of 0 shows 0 and avoids the division.
  const float factor = Get_Unit_Factor("PUS", g.Base_Pressure_Unit);
  DAT(p_dat)->setText(QString::fromStdString(Format_Value(factor > 0 ? g.Base_Pressure / factor : 0, Decimals_Of(p_dat))));
  Select_List_Text(UNIT_LST(p_dat), g.Base_Pressure_Unit);
  if (t_dat < 0) return;
  DAT(t_dat)->setText(QString::fromStdString(
      Format_Value(Convert_Temp("R", g.Base_Temperature_Unit, g.Base_Temperature), Decimals_Of(t_dat))));
  Select_List_Text(UNIT_LST(t_dat), g.Base_Temperature_Unit);
}

void Volume_Screen::Connect_Base_Check(int ck, std::function<void()> click) {
  QCheckBox* box = CK(ck);
  // The frame's own connection would recalculate before the fields show the record's values.
  disconnect(box, &QCheckBox::toggled, this, nullptr);
  connect(box, &QCheckBox::toggled, this, Guarded([this, click] {
    if (!Is_Loading && !First_Paint_Pending) click();
    CK_Calc();
  }));
}

void Volume_Screen::Set_Elevation_Row(int code, int label, int row, int pressure_list) {
  QLabel* caption = LBL(label);
  QComboBox* units = UNIT_LST(row);
  // Read before the list is refilled, which would lose the user's unit.
  const std::string noted = Held_Row_Unit.empty() ? units->currentText().toStdString() : Held_Row_Unit;
  // The caption doubles as the row's memory of its mode, so it must be read before it is rewritten
  // below.
  const bool was_atm = caption->text().startsWith(QLatin1Char('A'));
  for (QWidget* w : std::initializer_list<QWidget*>{caption, DAT(row), units}) w->setEnabled(code != 0);
  // Refilling and selecting would otherwise signal unit changes that the user never made.
  QSignalBlocker block(units);
  if (Patm_Is_Entered(code)) {
    caption->setText(QStringLiteral("Atm Pressure:"));
    Fill_Unit_List(units, "PUS_ABS", true);
    Select_List_Text(units, was_atm || !Held_Row_Unit.empty()
                                ? noted
                                : Abs_Unit_Label(UNIT_LST(pressure_list)->currentText().toStdString()));
  } else if (code != 0) {
    caption->setText(QStringLiteral("Elevation:"));
    Fill_Unit_List(units, "ZUS", true);
    Select_List_Text(units, noted);
  } else if (!Held_Row_Unit.empty()) {
    // The list is not refilled for method 0, so the held unit is looked up among the entries
    // already there.
    Select_List_Text(units, Held_Row_Unit);
  }
  // Cleared so that a file's unit applies once and later method changes keep the user's own
  // choice.
  Held_Row_Unit.clear();
}

void Volume_Screen::Take_Current_Base_Cond() {
  std::string path;
  if (!gas::Find_Last_Inputs("setbasecond", path).empty()) {
    Notices found;
    Get_Base_Cond(1, Screen_Gas_Record, found);
    Show_Notices(found);
  }
}

}  // namespace kx
