// The per-choice set-up of a screen's rows (app/frame/variants.h).
#include "app/frame/variants.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVariant>
#include <algorithm>

#include "app/base/combo_lists.h"
#include "app/frame/calc_screen.h"
#include "common/globals.h"
#include "common/lists.h"

namespace kx {

namespace {

bool Holds(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

// The code a variant of `list` is chosen by: the list's entry code (-1 none) or the quantity
// solved for; nullopt-like false when the screen has no such list.
bool Choice_Code(const Calc_Screen& s, int list, int& code) {
  if (list == Variant_Solve_For) {
    code = s.Solve_For_Index;
    return true;
  }
  const QComboBox* choice = s.LST(list);
  if (!choice) return false;
  // No selection gives -1. An entry added without data reads as 0, because toInt of an empty
  // QVariant is 0.
  code = choice->currentIndex() < 0 ? -1 : choice->currentData().toInt();
  return true;
}

// The entries a list row offers: its own, then its keyword's.
List_Entries Row_Entries(const Variant_Row& r) {
  // The order matters, as Holds_Entries compares position by position.
  List_Entries out;
  for (const auto& [text, code] : r.entries) out.push_back({text, code});
  if (!r.keyword.empty())
    for (const List_Entry& e : Method_List_Entries(r.keyword)) out.push_back(e);
  return out;
}

bool Holds_Entries(const QComboBox* list, const List_Entries& entries) {
  // Equal counts are checked first, which keeps the index into `entries` within range below.
  if (list->count() != static_cast<int>(entries.size())) return false;
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i).toStdString() != entries[static_cast<size_t>(i)].text ||
        list->itemData(i).toInt() != entries[static_cast<size_t>(i)].code)
      return false;
  return true;
}

}  // namespace

// Gives the quantity that a list's present choice forces to be solved for, or `index` unchanged
// when none does. Variants chosen by the quantity itself are skipped, since they follow it and
// cannot fix it. The first match in declaration order wins.
int Variant_Solve_For_Lock(const Calc_Screen& screen, int index) {
  for (const Variant_Spec& v : screen.Spec().variants) {
    int code = -1;
    if (v.solve_for >= 0 && v.list != Variant_Solve_For && Choice_Code(screen, v.list, code) && Holds(v.codes, code))
      return v.solve_for;
  }
  return index;
}

// Rewrites the labels that repeat unit list `index`, but only for rows of variants chosen now. The
// other rows get their label text from Show_Variant when their choice comes up.
void Calc_Screen::Variant_Units_Follow(int index) {
  const QComboBox* list = UNIT_LST(index);
  if (!list) return;
  for (const Variant_Spec& v : spec_.variants) {
    int code = -1;
    if (!Choice_Code(*this, v.list, code) || !Holds(v.codes, code)) continue;
    for (const Variant_Row& r : v.rows)
      if (r.role == Role::DAT && r.units_of == index)
        if (QLabel* label = UNITS(r.dat)) label->setText(Repeated_Unit_Text(r.dat, list));
  }
}

// Sets the screen up for the present choice of `list` in passes: switch off the rows of its
// variants, give fields their own units back, then switch on and fill the chosen rows. Without the
// list, or without a variant that names it, nothing is touched.
void Calc_Screen::Show_Variant(int list) {
  int code = -1;
  if (!Choice_Code(*this, list, code)) return;
  const auto names_list = [list](const Variant_Spec& v) { return v.list == list; };
  if (std::none_of(spec_.variants.begin(), spec_.variants.end(), names_list)) return;
  // First texts are set only when the choice changes, and a list is refilled only when it does
  // not hold its entries already, so that a pick made since (by the user, from a file or the
  // last inputs) survives the same choice being shown again.
  QObject* memo = list == Variant_Solve_For ? static_cast<QObject*>(this) : LST(list);
  // The old code must be read before it is overwritten. On the first call the property is invalid,
  // so even code -1 counts as a change.
  const QVariant before = memo->property("kxVariantCode");
  const bool changed = !before.isValid() || before.toInt() != code;
  memo->setProperty("kxVariantCode", code);

  // Finds the label to switch along with a row. A field with a `calc` index is captioned by that
  // CALC label; otherwise by LBL(lbl), or LBL with the field's own index when lbl is negative.
  auto caption_of = [this](const Variant_Row& r) -> QLabel* {
    if (r.role == Role::DAT) {
      for (const auto& f : spec_.fields)
        if (f.dat == r.dat) return f.calc >= 0 ? CALC(f.calc) : LBL(f.lbl >= 0 ? f.lbl : f.dat);
      return LBL(r.dat);
    }
    if (r.role == Role::LST || r.role == Role::DAT_LST)
      for (const auto& l : spec_.lists)
        if (l.index == r.dat && l.data_list == (r.role == Role::DAT_LST))
          return l.caption.empty() ? nullptr : LBL(l.lbl);
    return nullptr;  // an option button or check box is its own caption
  };
  auto control_of = [this](const Variant_Row& r) -> QWidget* {
    return r.role == Role::DAT ? DAT(r.dat) : Find_Control(this, r.role, r.dat);
  };
  // A null widget is accepted, so a row may name a control the screen lacks. With `enables` the
  // control is greyed instead of hidden.
  auto set = [](QWidget* w, bool on, bool enables) {
    if (!w) return;
    if (enables)
      w->setEnabled(on);
    else
      w->setVisible(on);
  };
  // Everything goes off before anything goes on, because variants can share a row. If DAT(3)
  // belonged to codes 1 and 2, a single pass with code 1 would show it and then hide it again at
  // the second variant.
  for (const Variant_Spec& v : spec_.variants) {
    if (v.list != list) continue;
    for (const Variant_Row& r : v.rows) {
      set(caption_of(r), false, v.enables);
      set(control_of(r), false, v.enables);
      if (r.role == Role::DAT)
        for (Role role : {Role::UNITS, Role::UNIT_LST}) set(Find_Control(this, role, r.dat), false, v.enables);
      for (int b : r.buttons) set(CMD(b), false, v.enables);
    }
  }
  // A variant not chosen now may have replaced a field's unit list; this puts back the list from
  // the field's own declaration.
  for (const Variant_Spec& v : spec_.variants) {
    if (v.list != list || !v.own_units_elsewhere || Holds(v.codes, code)) continue;
    for (const Variant_Row& r : v.rows) {
      if (r.role != Role::DAT || r.unit_list.empty()) continue;
      // When a chosen variant brings its own unit list for the same field, the refill is left to
      // the last pass.
      const bool refilled = std::any_of(spec_.variants.begin(), spec_.variants.end(), [&](const Variant_Spec& w) {
        return w.list == list && Holds(w.codes, code) &&
               std::any_of(w.rows.begin(), w.rows.end(),
                           [&](const Variant_Row& o) { return o.role == Role::DAT && o.dat == r.dat && !o.unit_list.empty(); });
      });
      const auto own = std::find_if(spec_.fields.begin(), spec_.fields.end(),
                                    [&](const Field_Spec& f) { return f.dat == r.dat && !f.unit_list.empty(); });
      QComboBox* units = UNIT_LST(r.dat);
      if (refilled || own == spec_.fields.end() || !units) continue;
      // The unit is read before the refill replaces the entries. It is selected again if the
      // field's own list has it, else the declared unit is.
      const std::string shown = units->currentText().toStdString();
      Fill_Unit_List(units, own->unit_list, true);
      if (!Select_List_Text(units, shown)) Select_List_Text(units, own->unit);
    }
  }
  const bool tips = Pref_Option(3) != 0;
  // `locks` tells whether any variant of this list fixes the quantity solved for, `lock` which one
  // the present choice fixes. With one variant for code 1 fixing quantity 2, code 1 gives true and
  // 2, code 0 gives true and -1.
  int lock = -1;
  bool locks = false;
  for (const Variant_Spec& v : spec_.variants) {
    if (v.list != list) continue;
    // Must stand before the test of the codes, so that variants not chosen count too.
    locks = locks || v.solve_for >= 0;
    if (!Holds(v.codes, code)) continue;
    if (v.solve_for >= 0) lock = v.solve_for;
    for (const Variant_Row& r : v.rows) {
      if (QLabel* caption = caption_of(r)) {
        if (!r.caption.empty()) caption->setText(QString::fromStdString(r.caption));
        set(caption, true, v.enables);
      }
      QWidget* control = control_of(r);
      set(control, true, v.enables);
      // Option buttons and check boxes have no separate label, so the row's caption goes on the
      // button.
      if (auto* button = qobject_cast<QAbstractButton*>(control); button && !r.caption.empty())
        button->setText(QString::fromStdString(r.caption));
      if (auto* entries = qobject_cast<QComboBox*>(control); entries && (!r.entries.empty() || !r.keyword.empty())) {
        if (const List_Entries wanted = Row_Entries(r); !Holds_Entries(entries, wanted)) {
          // Clearing and adding entries changes the current index; blocked signals keep connected
          // handlers from running on a half-filled list. They are not told of the new pick either.
          const QSignalBlocker block(entries);
          entries->clear();
          for (const List_Entry& e : wanted) entries->addItem(QString::fromStdString(e.text), e.code);
          // An entry past the end leaves nothing selected: with three entries, 2 picks the last
          // and 3 gives -1.
          entries->setCurrentIndex(r.entry < entries->count() ? r.entry : -1);
        }
      }
      for (int b : r.buttons) set(CMD(b), true, v.enables);
      if (r.role != Role::DAT) continue;
      QLineEdit* field = DAT(r.dat);
      // An empty `text` leaves the field as it is, even when the choice has changed.
      if (field && changed && !r.text.empty()) field->setText(QString::fromStdString(r.text));
      if (!r.unit_list.empty()) {
        if (QComboBox* units = UNIT_LST(r.dat)) {
          const std::string shown = units->currentText().toStdString();
          Fill_Unit_List(units, r.unit_list, true);
          // With keep_unit the unit shown before is tried first. If the new list lacks it,
          // none_if_lost leaves the list blank; otherwise unit_pick is selected, as it is without
          // keep_unit.
          if (!r.keep_unit || !Select_List_Text(units, shown)) {
            if (r.keep_unit && r.none_if_lost)
              units->setCurrentIndex(-1);
            else
              Select_List_Text(units, r.unit_pick);
          }
          set(units, true, v.enables);
          // Fields outside the variants may repeat this unit too, so their labels are brought in
          // line with the refilled list.
          for (const auto& f : spec_.fields)
            if (f.units_of == r.dat)
              if (QLabel* label = UNITS(f.dat)) label->setText(Repeated_Unit_Text(f.dat, units));
        }
      } else if (r.units.empty() && r.units_of < 0) {
        set(UNIT_LST(r.dat), true, v.enables);
        // The first pass greyed this label, so it is enabled again. In hiding mode it stays
        // hidden, as the row gives it no text.
        if (v.enables) set(UNITS(r.dat), true, true);
      }
      // A repeated unit list goes before the row's fixed text, which serves when there is no list
      // to repeat or the screen lacks it.
      if (QLabel* label = UNITS(r.dat); label && (!r.units.empty() || r.units_of >= 0)) {
        const QComboBox* of = r.units_of >= 0 ? UNIT_LST(r.units_of) : nullptr;
        label->setText(of ? Repeated_Unit_Text(r.dat, of) : QString::fromStdString(r.units));
        set(label, true, v.enables);
      }
      // With the preference off, an earlier tooltip is cleared.
      if (field && !r.tooltip.empty()) field->setToolTip(tips ? QString::fromStdString(r.tooltip) : QString());
    }
  }
  // A frame's own option caption stands while any of its option buttons does.
  for (const Screen_Spec::Option_Caption& c : spec_.option_captions) {
    QLabel* label = c.lbl >= 0 ? LBL(c.lbl) : nullptr;
    if (!label) continue;
    // Counted after the passes above, as they decide which buttons are hidden.
    bool any = false;
    for (const Option_Spec& o : spec_.options)
      if (o.frame == c.frame && o.group == c.group && OPT(o.index) && !OPT(o.index)->isHidden()) any = true;
    label->setHidden(!any);
  }
  // A choice that fixes the quantity solved for takes every label's choice away; another
  // choice gives it back, keeping the label marked.
  if (!locks || list == Variant_Solve_For) return;
  // `lock` is negative when the present choice fixes nothing, which enables the labels again.
  for (int c : spec_.solve_for)
    if (QLabel* label = CALC(c)) label->setEnabled(lock < 0);
  // Runs without a lock too, repeating the current index: lock 2 selects quantity 2, lock -1
  // selects again the one already solved for.
  Solve_For_Click(lock >= 0 ? lock : Solve_For_Index);
}

}  // namespace kx
