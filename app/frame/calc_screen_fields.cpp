// What a screen's fields hold besides their values: the declared sample, the quantity solved
// for, the decimals of a field and the unit lists.
#include "app/frame/calc_screen.h"
#include "app/frame/calc_screen_parts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <cctype>
#include <cmath>
#include <set>
#include <tuple>
#include "app/base/app_context.h"
#include "app/base/combo_lists.h"
#include "app/base/recycle.h"
#include "app/catalogue.h"
#include "app/frame/calc_files.h"
#include "app/frame/command_guard.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "app/shell/help_docs.h"
#include "common/notices.h"
#include "common/calc_file_io.h"
#include "common/atmosphere.h"
#include "common/calc_file_layout.h"
#include "common/file_utils.h"
#include "common/list_data.h"
#include "common/units.h"
#include "common/globals.h"
#include "common/lists.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "gas/engine/base_cond.h"
#include "gas/engine/gas_files.h"
#include "gas/engine/gas_record.h"
#include "report/engine/report.h"
#include "report/qt/qt_surface.h"
#include "report/qt/set_output.h"
#include "report/qt/set_print.h"

namespace kx {

int Calc_Screen::Decimals_Of(int dat) const {
  int entry = dat;
  for (const auto& f : spec_.fields)
    if (f.dat == dat && f.decimals >= 0) entry = f.decimals;
  if (entry < 0 || entry >= static_cast<int>(Field_Decimals.size())) return 3;
  return std::clamp<int>(Field_Decimals[static_cast<size_t>(entry)], 0, Max_Decimals);
}

void Calc_Screen::Size_Decimals(int result_max) {
  const int highest = std::max({result_max, spec_.result_decimals_max, spec_.input_decimals_max, 100});
  Field_Decimals.assign(static_cast<size_t>(highest + 1), 3);
}

bool Calc_Screen::Fill_Sample() {
  const Sample_Spec& sample = spec_.sample;
  if (sample.title.empty()) return false;
  // A sample is worked at the install's base conditions (base pressure and temperature, the
  // atmosphere, the compressibility method and its gas file), not at the block of zeros a
  // screen without last inputs starts from. A screen whose last inputs chose its gas's
  // properties (a meter's real-gas gravity) with the same gas file keeps them; properties chosen
  // with another file (Z Factor's gravity 0.6 with none) are no values of the base conditions'
  // file, and a saved and reopened sample would take that file's instead.
  if (spec_.gas_record) {
    std::string base_path;
    Gas_Record base = Screen_Gas_Record;
    Notices found;
    const bool read = !gas::Find_Last_Inputs("setbasecond", base_path).empty() && Read_Base_Cond_File(1, base, found);
    Show_Notices(found);
    if (read) {
      const Gas_Record& own = Screen_Gas_Record;
      const bool same_file = QString::fromStdString(own.Gas_Prop_File_Name)
                                 .trimmed()
                                 .compare(QString::fromStdString(base.Gas_Prop_File_Name).trimmed(),
                                          Qt::CaseInsensitive) == 0;
      if (own.Specific_Gravity > 0 && same_file) {
        base.Viscosity = own.Viscosity;
        base.Viscosity_Unit = own.Viscosity_Unit;
        base.Specific_Gravity = own.Specific_Gravity;
        base.Real_Gas_Flag = own.Real_Gas_Flag;
        base.Specific_Heat_Ratio = own.Specific_Heat_Ratio;
        base.Heating_Value = own.Heating_Value;
        base.Heating_Value_Unit = own.Heating_Value_Unit;
      }
      Screen_Gas_Record = base;
      Set_Patm(Screen_Gas_Record.Patm_Method);
      Set_ZF(Screen_Gas_Record.ZF_Method);
    }
  }
  // A sample's value is shown with at least the decimals its text carries, so that once saved
  // and opened again it does not show as 0.000 (an expansion coefficient of .0000062) or lose
  // the digits its neighbours need (four-decimal percentages that total 100).
  for (const auto& value : sample.values) {
    const auto& ref = value.first;
    const auto& text = value.second;
    if (ref.role != Role::DAT && ref.role != Role::DAT_LST) continue;
    const auto f = std::find_if(spec_.fields.begin(), spec_.fields.end(),
                                [&](const Field_Spec& field) { return field.dat == ref.index; });
    if (f == spec_.fields.end() || !f->number || f->date || f->text_box) continue;
    const int shown = Decimals_Shown(text);
    const int entry = f->decimals >= 0 ? f->decimals : f->dat;
    if (entry >= 0 && entry < static_cast<int>(Field_Decimals.size()) && shown > Field_Decimals[static_cast<size_t>(entry)])
      Field_Decimals[static_cast<size_t>(entry)] = static_cast<std::int16_t>(std::min(shown, Max_Decimals));
  }
  for (const auto& value : sample.values) {
    const auto& ref = value.first;
    const auto& text = value.second;
    QWidget* w = Find_Control(this, ref.role, ref.index);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) {
      // Where the file tells a pick from a typed text (a pick stored by its place), a sample
      // text that is one of the list's entries is that pick, as a user makes it: saved and
      // opened again it shows the entry, not the number typed.
      const auto by_place = [&](const std::vector<File_Line>& lines) {
        return std::any_of(lines.begin(), lines.end(), [&](const File_Line& l) {
          return l.minus_index && l.role == ref.role && l.index == ref.index;
        });
      };
      // The sample's text is in the program's own notation; the entry shows its number in the
      // desktop's ("1,00 - Fresh Water").
      int entry = -1;
      if (by_place(spec_.file_lines) || by_place(spec_.file_lines_after_gas))
        for (int i = 0; i < combo->count() && entry < 0; ++i)
          if (Normalize_Number_Text(combo->itemText(i).toStdString()) == text) entry = i;
      if (entry >= 0)
        combo->setCurrentIndex(entry);
      else
        combo->setEditText(QString::fromStdString(text));
    } else if (auto* box = qobject_cast<QCheckBox*>(w))
      box->setChecked(text == "1");
    else if (auto* option = qobject_cast<QRadioButton*>(w))
      option->setChecked(text == "1");
    else if (auto* list = qobject_cast<QListWidget*>(w); list && ref.role == Role::CK_LST) {
      // A check list: the entries to check, by their texts one a line.
      for (const QString& entry : QString::fromStdString(text).split(QLatin1Char('\n')))
        for (int i = 0; i < list->count(); ++i)
          if (list->item(i)->text() == entry) Set_Entry_Checked(list, i, true);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      list->clear();
      if (!text.empty()) list->addItems(QString::fromStdString(text).split(QLatin1Char('\n')));
    }
    else if (w)
      Set_Control_Text(w, text);
    // A code whose device follows a code set from outside brings the device's values (its
    // rated and required factors), as a shared code does; the sample's own values that follow
    // stand over them.
    if (ref.role == Role::DAT_LST && w &&
        std::any_of(spec_.device_picks.begin(), spec_.device_picks.end(),
                    [&](const Device_Pick_Spec& p) { return p.dat == ref.index && p.follows_shared_code; }))
      Device_Picked(ref.index);
  }
  for (const auto& [index, units] : sample.grid_units)
    if (Calc_Grid* grid = GRD(index))
      for (size_t slot = 0; slot < units.size(); ++slot) grid->Set_Unit(static_cast<int>(slot), units[slot]);
  for (const auto& [index, rows] : sample.grid_rows)
    if (Calc_Grid* grid = GRD(index)) {
      std::vector<std::string> cells;
      for (const auto& row : rows)
        for (int c = 0; c < grid->Data_Columns(); ++c)
          cells.push_back(c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : std::string());
      grid->Set_Rows(cells, grid->Data_Columns());
    }
  if (!sample.cells.empty()) {
    Calc_Snapshot cells;
    for (const auto& [cell, text] : sample.cells) cells.cells[cell] = text;
    Apply_Cells(cells);
  }
  if (sample.solve_for >= 0) Solve_For_Click(sample.solve_for);
  Notes.Calc_Title = sample.title;
  return true;
}

bool Calc_Screen::Toggles_Off(int index) const {
  return spec_.solve_for_2_toggles && index == Solve_For_Index_2 &&
         std::find(spec_.solve_for_2.begin(), spec_.solve_for_2.end(), index) != spec_.solve_for_2.end();
}

void Calc_Screen::Solve_For_Off() {
  Mark_Solve_For(-1, true);
  Clear_Form();
}

void Calc_Screen::Apply_Solve_For(const File_Line& l, int stored) {
  if (l.label_of) {
    if (stored == -1) return;  // nothing read
    if (const int label = l.label_of(stored); label >= 0) {
      Solve_For_Click(label);
    } else {
      // A quantity no label stands for: none is marked, and the number stays as the file gave it.
      Mark_Solve_For(-1, false);
      Solve_For_Index = stored;
      Clear_Form();
    }
    return;
  }
  // An index that names none of the labels, other than the none the file is written with,
  // is no quantity of the screen's: it would leave the mark where it was, or none, silently.
  // (A screen without labels keeps the index its calculation solved for, as its own state.)
  const bool label = std::find(spec_.solve_for.begin(), spec_.solve_for.end(), stored) != spec_.solve_for.end();
  if (!label && stored >= 0 && !spec_.solve_for.empty() && !l.read_into &&
      !(l.solve_for_none_is_no_code && stored == l.no_code))
    file_damage_ = File_Damage::Lines;
  if (l.off_when_none && !label) {
    // No label marked; a number no label has stays as the file gave it (a screen that writes
    // its own number for none).
    Mark_Solve_For(-1, false);
    if (stored >= 0 && !(l.solve_for_none_is_no_code && stored == l.no_code)) Solve_For_Index = stored;
    Clear_Form();
  } else if (stored >= 0) {
    Solve_For_Click(stored);
  }
}

void Calc_Screen::Apply_Solve_For_2(int stored) {
  // The second group's own label, or none: a label of the first group there contradicts the
  // line before it, which names the first group's, and a number that names no label is no
  // quantity of the screen's (it would leave the mark where it was).
  // A toggled group is written 0 for none (a number no label of its has): another number that
  // names none of its labels is no quantity either, and would be saved as 0.
  const bool label = std::find(spec_.solve_for_2.begin(), spec_.solve_for_2.end(), stored) != spec_.solve_for_2.end();
  if (!label && !spec_.solve_for_2.empty() && (spec_.solve_for_2_toggles ? stored > 0 : stored >= 0))
    file_damage_ = File_Damage::Lines;
  // A toggled group takes exactly what the file says: its label, or none.
  if (spec_.solve_for_2_toggles && !label)
    Solve_For_Off();
  else if (stored >= 0)
    Solve_For_Click(stored);
}

void Calc_Screen::Solve_For_Click(int index) {
  auto in = [](const std::vector<int>& group, int i) { return std::find(group.begin(), group.end(), i) != group.end(); };
  const bool second = in(spec_.solve_for_2, index);
  if (second || in(spec_.solve_for, index)) Mark_Solve_For(index, second);
  Clear_Form();
}

void Calc_Screen::Mark_Solve_For(int index, bool second) {
  if (!second) index = Variant_Solve_For_Lock(*this, index);
  auto in = [](const std::vector<int>& group, int i) { return std::find(group.begin(), group.end(), i) != group.end(); };
  for (const auto& f : spec_.fields) {
    // Each group keeps its own mark; labels outside the second group belong to the first.
    if (f.calc < 0 || in(spec_.solve_for_2, f.calc) != second) continue;
    if (QLabel* l = CALC(f.calc)) {
      Set_Underline(l, f.calc == index);
      Set_Calc_Tooltip(l, f.calc == index ? 1 : 0);
    }
    Style_Field_Input(Value_Control(f), f.calc == index ? 1 : 0, f);
  }
  for (const auto& h : spec_.headings)
    if (QLabel* l = h.calc >= 0 ? CALC(h.calc) : nullptr) {
      Set_Underline(l, h.calc == index);
      Set_Calc_Tooltip(l, h.calc == index ? 1 : 0);
    }
  // A toggled group with no label marked holds 0, as its files store it.
  int& marked = second ? Solve_For_Index_2 : Solve_For_Index;
  marked = index < 0 && second && spec_.solve_for_2_toggles ? 0 : index;
  if (!second) Show_Variant(Variant_Solve_For);
  Solve_For_Changed(marked);
  Device_Picks_Solve_For(*this, marked);
}

void Calc_Screen::Edit_Field_Decimals(int dat) {
  int entry = dat;
  bool date = false;
  for (const auto& f : spec_.fields)
    if (f.dat == dat) {
      if (f.decimals >= 0) entry = f.decimals;
      date = date || f.date;
    }
  if (entry < 0 || entry >= static_cast<int>(Field_Decimals.size())) return;
  Decimals_To_Edit() = Decimals_Of(dat);
  Dialog_Flag() = -1;  // a dialog closed without Apply changes nothing
  if (Show_Decimals_Dialog() != 0) return;
  Field_Decimals[static_cast<size_t>(entry)] =
      static_cast<std::int16_t>(std::clamp(Decimals_To_Edit(), 0, Max_Decimals));
  // A date has no decimals to show: its count is kept for the file, its text stays.
  if (date) return;
  Decimals_Changed(dat);
  bool solved = false;
  for (const auto& f : spec_.fields)
    if (f.dat == dat && f.calc >= 0 && (f.calc == Solve_For_Index || f.calc == Solve_For_Index_2)) solved = true;
  QLineEdit* e = DAT(dat);
  if (!e) return;
  if (dat >= 100 || solved) {
    if (!e->text().trimmed().isEmpty() && Is_Calculated) Calculate();
  } else {
    // New decimals change what the field shows, never the number it holds.
    const std::string exact = Value_Text(e);
    const double value = Text_To_Value(exact);
    Set_Exact_Value(e, Format_Value(value, Decimals_Of(dat)), Exact_Value_Text(value));
  }
}

QString Calc_Screen::Repeated_Unit_Text(int dat, const QComboBox* list) const {
  if (!list) return QString();
  const QString unit = list->currentText();
  for (const Field_Spec& f : spec_.fields)
    if (f.dat == dat && f.kind == Value_Kind::Not_Negative && Is_Abs_Unit(unit.toStdString()))
      return QString::fromStdString(Gauge_Unit_Label(unit.toStdString()));
  return unit;
}

void Calc_Screen::Unit_List_Click(int index) {
  QComboBox* list = UNIT_LST(index);
  for (const auto& f : spec_.fields)
    if (f.units_of == index)
      if (QLabel* u = UNITS(f.dat)) u->setText(Repeated_Unit_Text(f.dat, list));
  Variant_Units_Follow(index);
  // A grid's columns read in this list's unit show it.
  for (const Input_Grid_Spec& g : spec_.grids)
    if (std::any_of(g.units.begin(), g.units.end(), [index](const Grid_Unit& u) { return u.follows_list == index; }))
      if (Calc_Grid* grid = GRD(g.index)) grid->Make_Header(false);
  Device_Picks_Unit_Picked(*this, index);
  Unit_Picked(index);
  Clear_Form();
}

}  // namespace kx
