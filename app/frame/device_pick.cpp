/*
 * Fills a screen's controls from the table row of a device code, as the screen's declared device
 * picks say. Each step walks Spec().device_picks, finds the row of the code shown, asks the fills
 * for their values and writes them through Show_Fill. The "?" button emits the list's activated
 * signal, so a code from the selection screen takes the same path as one chosen in the list. The
 * last solve-for index is kept as a property on the screen, so that the reset question can tell
 * which label was left.
 */
#include "app/frame/device_pick.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "app/base/combo_lists.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/messenger.h"
#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

const char* const Previous_Solve_For = "kxDevicePickSolveFor";

// The first declared pick with this list index wins; a list without one gives nullptr, which
// callers take as nothing to do.
const Device_Pick_Spec* Pick_Of(const Calc_Screen& screen, int dat) {
  for (const Device_Pick_Spec& p : screen.Spec().device_picks)
    if (p.dat == dat) return &p;
  return nullptr;
}

bool Input_Taken(const Calc_Screen& screen, const Device_Fill& fill) {
  // A value the file being read gives is kept: the device's value replaces it only on a pick.
  if (screen.Is_Loading || (fill.when && !fill.when(screen))) return false;
  // A negative unless_solved sets no condition. With unless_solved 1, the input is left alone
  // while Solve_For_Index is 1, so a pick does not overwrite the answer.
  return fill.unless_solved < 0 || screen.Solve_For_Index != fill.unless_solved;
}

void Show_Fill(Calc_Screen& screen, const Device_Fill& fill, const Device_Value& v) {
  QLineEdit* field = screen.DAT(fill.dat);
  if (!field) return;
  // A text such as "N/A" ends the fill here: there is no number to rescale, and the unit list
  // keeps its selection.
  if (!v.text.empty()) {
    field->setText(QString::fromStdString(v.text));
    return;
  }
  QComboBox* units = fill.unit_list >= 0 ? screen.UNIT_LST(fill.unit_list) : nullptr;
  double value = v.value;
  if (units && !v.unit.empty()) {
    // The row's unit must be selected before the factors are read, because the division below uses
    // the unit the list shows. The blocker keeps this selection from running the list's own change
    // handlers in the middle of a fill.
    if (fill.take_unit == Device_Fill::Unit_Take::When_Empty && units->currentIndex() < 0) {
      const QSignalBlocker block(units);
      Select_List_Text(units, v.unit);
    }
    // The row's factor goes above the list's: with factors 1 and 4, a stored 8 is shown as 2.
    if (!fill.unit_keyword.empty())
      value = value * Get_Unit_Factor(fill.unit_keyword, v.unit) /
              Get_Unit_Factor(fill.unit_keyword, units->currentText().toStdString());
  }
  if (fill.plain) {
    field->setText(QString::fromStdString(General_Number_Text(value)));
  } else {
    // A value too small for its decimals in the unit shown (an orifice area in square feet)
    // shows its first digits, and the calculation takes the device's value, not the digits
    // shown: an answer never depends on the unit the device's value is shown in.
    const int decimals = screen.Decimals_Of(fill.decimals >= 0 ? fill.decimals : fill.dat);
    Set_Exact_Value(field, Result_Value_Text(value, decimals), Exact_Value_Text(static_cast<float>(value)));
  }
  // This comes after the field is written and without a blocker, so whatever reacts to the new
  // unit finds the value already in place.
  if (units && fill.take_unit == Device_Fill::Unit_Take::Always) Select_List_Text(units, v.unit);
}

}  // namespace

// Goes by the text, not the current index, since in an editable list the typed text can differ
// from the selected entry. Of entries with equal text, the first gives the row.
int Code_List_Row(const QComboBox* list) {
  if (!list) return -1;
  const QString text = list->currentText().trimmed();
  if (text.isEmpty()) return -1;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i).trimmed().compare(text, Qt::CaseInsensitive) == 0) return list->itemData(i).toInt();
  return -1;
}

int Device_Pick_Row(const Calc_Screen& screen, int dat) {
  const Device_Pick_Spec* p = Pick_Of(screen, dat);
  if (p && p->row) return p->row(screen);
  return Code_List_Row(screen.DAT_LST(dat));
}

void Show_Device_Values(Calc_Screen& screen, int dat, bool pick) {
  const Device_Pick_Spec* p = Pick_Of(screen, dat);
  if (!p) return;
  // A row of -1 is still handed to the fills, which lets them answer with a text such as "Not
  // Found".
  const int row = Device_Pick_Row(screen, dat);
  for (const Device_Fill& fill : p->fills) {
    if (fill.input && !(pick && Input_Taken(screen, fill))) continue;
    if (!fill.value) continue;
    if (const std::optional<Device_Value> v = fill.value(screen, row)) Show_Fill(screen, fill, *v);
  }
}

bool Pick_Into_Code_List(Calc_Screen& screen, int dat, const std::function<bool(std::string&)>& select,
                         bool new_code_only) {
  QComboBox* list = screen.DAT_LST(dat);
  if (!list || !select) return false;
  std::string code = list->currentText().toStdString();
  if (!select(code)) return false;
  // What the list shows before and after is compared, not the code handed back. With
  // new_code_only, a code that leaves the list's text unchanged therefore counts as no pick.
  const QString before = list->currentText();
  Select_List_Text(list, code);
  return !new_code_only || list->currentText() != before;
}

void Show_Row_Data(int kind, int row) {
  if (row < 0)
    Msg().Warning("No Data Available For This Size/Type Code...");
  else
    Show_Device_Dialog(kind, 0, row, "", "", "");
}

// -1 equals no required_calc that can ask, so the next change passes without the question and then
// stores its own index.
void Forget_Solve_For(Calc_Screen& screen) { screen.setProperty(Previous_Solve_For, -1); }

void Build_Device_Picks(Calc_Screen& screen) {
  for (const Device_Pick_Spec& p : screen.Spec().device_picks) {
    const int dat = p.dat;
    if (QPushButton* pick = p.pick_command >= 0 ? screen.CMD(p.pick_command) : nullptr)
      QObject::connect(pick, &QPushButton::clicked, &screen, screen.Guarded([&screen, dat, pick] {
        // The pick is looked up again by dat at the click. QComboBox emits activated only for a
        // choice made by the user, so a code selected by the program needs the signal emitted
        // here.
        const Device_Pick_Spec* spec = Pick_Of(screen, dat);
        // The code handed back runs as a pick from the list: its values, the screen's own
        // handling of a pick and the results.
        if (spec && Pick_Into_Code_List(screen, dat, spec->select, spec->new_code_only))
          if (QComboBox* list = screen.DAT_LST(dat)) emit list->activated(list->currentIndex());
        Next_Field(pick);
      }));
    if (QPushButton* data = p.data_command >= 0 ? screen.CMD(p.data_command) : nullptr)
      QObject::connect(data, &QPushButton::clicked, &screen, screen.Guarded([&screen, dat, data, kind = p.kind] {
        Show_Row_Data(kind, Device_Pick_Row(screen, dat));
        Next_Field(data);
      }));
  }
}

void Device_Picks_Activated(Calc_Screen& screen, int dat) { Show_Device_Values(screen, dat, true); }

void Device_Picks_Solve_For(Calc_Screen& screen, int index) {
  if (screen.Spec().device_picks.empty()) return;
  const QVariant stored = screen.property(Previous_Solve_For);
  const int previous = stored.isValid() ? stored.toInt() : -1;
  // Stored before the loading check, so that the first change after a file is read is compared
  // with the label that file selected.
  screen.setProperty(Previous_Solve_For, index);
  if (screen.Is_Loading) return;
  for (const Device_Pick_Spec& p : screen.Spec().device_picks) {
    // With required_calc 2, going from label 2 to 0 asks, while going from 0 to 2 does not.
    if (p.required_calc < 0 || previous != p.required_calc) continue;
    // A required value the device has not (a table-sized regulator's) has nothing to reset.
    const Device_Fill* required = nullptr;
    // The first input fill stands for the required value; if its field is disabled, the question
    // is skipped.
    for (const Device_Fill& f : p.fills)
      if (f.input && !required) required = &f;
    if (required && screen.DAT(required->dat) && !screen.DAT(required->dat)->isEnabled()) continue;
    if (Msg().Yes_No(p.reset_question, Title_Message, Msg_Icon::Question) == Msg_Answer::Yes) screen.Device_Picked(p.dat);
  }
}

void Device_Picks_Cleared(Calc_Screen& screen) {
  for (const Device_Pick_Spec& p : screen.Spec().device_picks) {
    QComboBox* codes = screen.DAT_LST(p.dat);
    if (!p.clear_picks_first || !codes || codes->count() == 0) continue;
    {
      // The change of entry is kept silent and Device_Picked is called once below, which also
      // covers a list already standing on entry 0, where no change would be signalled.
      const QSignalBlocker block(codes);
      codes->setCurrentIndex(0);
    }
    screen.Device_Picked(p.dat);
  }
}

void Device_Picks_Unit_Picked(Calc_Screen& screen, int index) {
  for (const Device_Pick_Spec& p : screen.Spec().device_picks)
    for (const Device_Fill& fill : p.fills) {
      QComboBox* units = screen.UNIT_LST(index);
      // isHidden is true only for a list hidden itself, so one on a tab page not in front is still
      // served.
      if (fill.input || fill.unit_list != index || fill.unit_keyword.empty() || !units || units->isHidden()) continue;
      QLineEdit* shown = screen.DAT(fill.dat);
      const int row = Device_Pick_Row(screen, p.dat);
      if (!shown || row < 0 || !fill.value) continue;
      // The value is taken from the table row again, not converted from the number shown, so
      // repeated unit changes add up no rounding.
      const std::optional<Device_Value> v = fill.value(screen, row);
      if (!v || !v->text.empty() || v->unit.empty()) continue;
      // Must be read before Show_Fill overwrites the field. If the rated value goes from 2 to 8, a
      // required 2 becomes 8 as well, while a required 3 stays 3.
      const float old = static_cast<float>(Text_To_Value(Value_Text(shown)));
      Show_Fill(screen, fill, *v);
      // A required value equal to the rated one follows it into the new unit; any other keeps
      // its number.
      for (const Device_Fill& input : p.fills)
        if (input.input && input.follows_unit)
          if (QLineEdit* e = screen.DAT(input.dat); e && static_cast<float>(Text_To_Value(Value_Text(e))) == old)
            Set_Exact_Value(e, shown->text().toStdString(), Value_Text(shown));
    }
}

void Device_Picks_First_Shown(Calc_Screen& screen) {
  for (const Device_Pick_Spec& p : screen.Spec().device_picks) {
    QComboBox* codes = screen.DAT_LST(p.dat);
    if (!p.follows_shared_code || !codes) continue;
    // Queued after the frame's first-paint work, which may take a code from another screen.
    QTimer::singleShot(0, &screen, [&screen, dat = p.dat, code = codes->currentText()] {
      // The code was copied when the timer was set, so a difference now means that something
      // replaced it in between. With the screen as the timer's context, nothing runs once the
      // screen is destroyed.
      if (QComboBox* now = screen.DAT_LST(dat); now && now->currentText() != code) screen.Device_Picked(dat);
    });
  }
}

}  // namespace kx
