// The frame's check of every screen's inputs before its calculation runs: an empty field that
// must be entered, and a value no engineer could mean for its kind (common/input_rules.h), in
// the order of the rows, each refused with the row's own text and the focus on it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "app/frame/calc_screen.h"
#include "common/atmosphere.h"
#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

std::string Without_Colon(std::string caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
  while (!caption.empty() && caption.front() == ' ') caption.erase(caption.begin());
  return caption;
}

int List_Index(const Field_Spec& f) { return f.unit_index >= 0 ? f.unit_index : f.dat; }

}  // namespace

const Field_Spec* Calc_Screen::Units_Owner(const Field_Spec& f) const {
  if (f.units_of < 0) return nullptr;
  for (const Field_Spec& g : spec_.fields)
    if (&g != &f && !g.unit_list.empty() && List_Index(g) == f.units_of) return &g;
  return nullptr;
}

std::string Calc_Screen::Input_Unit(const Field_Spec& f) const {
  if (!f.unit_list.empty())
    if (const QComboBox* units = UNIT_LST(List_Index(f))) return units->currentText().trimmed().toStdString();
  // A unit caption the screen hid says the value has none (a dimension ratio where a wall was).
  if (const QLabel* units = UNITS(f.dat))
    return units->testAttribute(Qt::WA_WState_ExplicitShowHide) && units->isHidden()
               ? ""
               : units->text().trimmed().toStdString();
  return "";
}

Value_Kind Calc_Screen::Input_Kind(const Field_Spec& f) const {
  if (f.kind != Value_Kind::By_Unit) return f.kind;
  const Field_Spec* owner = Units_Owner(f);
  if (owner && owner->kind != Value_Kind::By_Unit) return owner->kind;
  // An elevation row that holds the atmosphere under "None - Entered Value".
  if (!f.atm.caption.empty() || (owner && !owner->atm.caption.empty())) return Value_Kind::Elevation;
  // The unit classes the row's declaration names: its own list, the list it repeats, those its
  // variants refill it from. A unit in none of them (a list the screen filled by hand with
  // another class) gives no rule: none is guessed.
  std::vector<std::string> classes;
  for (const Field_Spec* row : {&f, owner})
    if (row && !row->unit_list.empty()) classes.push_back(row->unit_list);
  for (const Variant_Spec& v : spec_.variants)
    for (const Variant_Row& r : v.rows)
      if (r.role == Role::DAT && r.dat == f.dat && !r.unit_list.empty()) classes.push_back(r.unit_list);
  return Kind_Of_Unit_Class(Unit_Class_Of(classes, Input_Unit(f)));
}

double Calc_Screen::Input_Atmosphere() const {
  // A screen without base conditions works its gauge pressures at no elevation of its own.
  if (!spec_.gas_record) return Standard_Atmosphere_Psia;
  const int method = Patm_Method();
  if (method == 0) return 0;
  double atmosphere = -1;
  for (const Field_Spec& f : spec_.fields) {
    if (f.dat >= 100 || Input_Kind(f) != Value_Kind::Elevation) continue;
    const QLineEdit* e = DAT(f.dat);
    if (!e || !Shown_As_Input(e, this)) continue;
    const double value = Text_To_Value(Value_Text(e));
    const std::string unit = Input_Unit(f);
    // The calculations' own atmosphere of the row: an absolute unit holds the atmosphere itself.
    const bool entered = Is_Abs_Unit(unit) != 0;
    if (!entered && method == 11) continue;
    try {
      atmosphere = std::max(atmosphere, static_cast<double>(Site_Atmosphere(entered ? 11 : method, value, unit)));
    } catch (...) {  // no atmosphere at such a height: the elevation is refused in its turn
    }
  }
  if (atmosphere < 0) {
    if (method == 11) return Standard_Atmosphere_Psia;
    try {
      atmosphere = Site_Atmosphere(method, 0, "Feet");
    } catch (...) {
      atmosphere = 0;
    }
  }
  // The largest of the rows' atmospheres: a pressure is refused only where no elevation of the
  // screen's would make it possible.
  return std::isfinite(atmosphere) ? std::max(atmosphere, 0.0) : 0.0;
}

std::string Calc_Screen::Input_Caption(const Field_Spec& f) const {
  const QLabel* label = f.calc >= 0 ? CALC(f.calc) : LBL(f.lbl >= 0 ? f.lbl : f.dat);
  std::string caption = label && !label->text().trimmed().isEmpty() ? label->text().toStdString() : f.caption;
  return Without_Colon(caption);
}

std::string Calc_Screen::Input_Refusal_Text(const Field_Spec& f) const {
  return f.refusal.empty() ? "Unacceptable " + Input_Caption(f) + " Value..." : f.refusal;
}

std::optional<Calc_Screen::Input_Refusal> Calc_Screen::Frame_Input_Refusal() const {
  // A screen that solves for a quantity checks first that one is chosen ("No Item Selected For
  // Calculation..."): its inputs mean nothing before.
  const auto chosen = [](const std::vector<int>& group, int index) {
    return group.empty() || std::find(group.begin(), group.end(), index) != group.end();
  };
  if (!spec_.solve_for_optional && !chosen(spec_.solve_for, Solve_For_Index)) return std::nullopt;
  const double atmosphere = Input_Atmosphere();
  const int method = spec_.gas_record ? Patm_Method() : 0;
  for (const Field_Spec& f : spec_.fields) {
    if (f.dat >= 100 || f.units_only || f.text_box || f.date || f.input_only) continue;
    const bool list = !f.code_list.empty() || !f.choices.empty();
    const Control_Ref ref{list ? Role::DAT_LST : Role::DAT, f.dat};
    const QWidget* control = Find_Control(this, ref.role, ref.index);
    if (!control || !Shown_As_Input(control, this)) continue;
    const std::string text = QString::fromStdString(Value_Text(control)).trimmed().toStdString();
    const std::string refusal = Input_Refusal_Text(f);
    // An empty field that must be entered is no 0.
    if (f.required && !list && text.empty())
      return Input_Refusal{ref, "Unacceptable " + Input_Caption(f) + " Value..."};
    if (!f.number) continue;  // a text, or a list of codes only (a meter's size/type)
    // A code picked or typed is the screen's to check; a number typed into the list is a value.
    if (list && !Is_Number_Entry_Text(text)) continue;
    // What is typed is what is calculated: a number that ends before the text does ("1,000",
    // "12abc") is not read as the number it starts with.
    const std::optional<double> number = text.empty() ? 0.0 : Whole_Number_Value(text);
    if (!number) return Input_Refusal{ref, refusal};
    const Value_Kind kind = Input_Kind(f);
    Typed_Value v{kind, *number, Input_Unit(f), atmosphere};
    v.gas_method = spec_.gas_record;
    if (kind == Value_Kind::Elevation && Is_Abs_Unit(v.unit) == 0) {
      v.atmosphere = Standard_Atmosphere_Psia;  // no formula: any height
      if (method != 0 && method != 11) {
        try {
          v.atmosphere = std::fabs(v.value) > 1e30 ? 0 : Site_Atmosphere(method, v.value, v.unit);
        } catch (...) {
          v.atmosphere = 0;
        }
      }
    }
    if (!Physical_Value(v)) return Input_Refusal{ref, refusal};
    // A point on a span lies on it (a span being solved for is not known yet).
    if (f.within >= 0)
      if (const QLineEdit* span = DAT(f.within); span && Shown_As_Input(span, this)) {
        const double length = Text_To_Value(Value_Text(span));
        if (!(v.value >= 0 && v.value <= length)) return Input_Refusal{ref, refusal};
      }
    // The least of a range lies at or below its greatest.
    if (f.at_most >= 0)
      if (const QLineEdit* most = DAT(f.at_most); most && Shown_As_Input(most, this))
        if (const std::optional<double> greatest = Whole_Number_Value(Value_Text(most)); greatest && v.value > *greatest)
          return Input_Refusal{ref, refusal};
  }
  return std::nullopt;
}

std::optional<Control_Ref> Calc_Screen::Unphysical_Solved_Value() const {
  const double atmosphere = Input_Atmosphere();
  for (const Field_Spec& f : spec_.fields) {
    if (f.dat >= 100 || f.calc < 0 || (f.calc != Solve_For_Index && f.calc != Solve_For_Index_2)) continue;
    const bool list = !f.code_list.empty() || !f.choices.empty();
    const Control_Ref ref{list ? Role::DAT_LST : Role::DAT, f.dat};
    const QWidget* control = Find_Control(this, ref.role, ref.index);
    if (!control || (!f.number && !list)) continue;
    // The number the field shows, before a note of how it was found (a sized diameter's).
    const QString shown = QString::fromStdString(Value_Text(control)).trimmed();
    const std::string number = shown.section(QLatin1Char(' '), 0, 0).toStdString();
    if (!Is_Number_Entry_Text(number)) continue;
    const Value_Kind kind = Input_Kind(f);
    // An elevation has its own atmosphere, a point its span: neither is a quantity solved for.
    if (kind == Value_Kind::Elevation || kind == Value_Kind::Any || kind == Value_Kind::By_Unit) continue;
    Typed_Value v{kind, Text_To_Value(number), Input_Unit(f), atmosphere};
    v.gas_method = spec_.gas_record;
    v.typed = false;
    if (!Physical_Value(v)) return ref;
  }
  return std::nullopt;
}

}  // namespace kx
