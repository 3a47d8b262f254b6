// The frame's check of every screen's inputs before its calculation runs: an empty field that
// must be entered, and a value no engineer could mean for its kind (common/input_rules.h), in
// the order of the rows, each refused with the row's own text and the focus on it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "app/frame/calc_grid.h"
#include "app/frame/calc_screen.h"
#include "common/atmosphere.h"
#include "common/input_rules.h"
#include "common/number_entry.h"
#include "common/units.h"

namespace kx {

namespace {

// A caption as a refusal names it: without its colon or the dots of a caption such as
// "Quantity...".
std::string Without_Colon(std::string caption) {
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ' || caption.back() == '.'))
    caption.pop_back();
  while (!caption.empty() && caption.front() == ' ') caption.erase(caption.begin());
  return caption;
}

int List_Index(const Field_Spec& f) { return f.unit_index >= 0 ? f.unit_index : f.dat; }

// Whether an editable list's text is one of its entries (compared as a pick compares it):
// a code, the screen's to look up; any other text is typed and must be a number.
bool Is_List_Entry(const QWidget* control, const std::string& text) {
  const auto* list = qobject_cast<const QComboBox*>(control);
  if (!list) return false;
  const QString wanted = QString::fromStdString(text).trimmed();
  for (int i = 0; i < list->count(); ++i)
    if (list->itemText(i).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Whether a text begins as a number does ("12abc", "0x10", "1,000", "&H10", "-.5") or is what a
// damaged file holds for one ("inf", "nan"): typed into a list of codes, such a text is a number
// mistyped, where one that begins otherwise is a code.
bool Begins_As_Number(const std::string& text) {
  const QString t = QString::fromStdString(text).trimmed().toLower();
  if (t.startsWith(QLatin1String("&h")) || t.startsWith(QLatin1String("&o"))) return true;
  QString rest = t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')) ? t.mid(1) : t;
  if (rest == QLatin1String("inf") || rest == QLatin1String("infinity") || rest == QLatin1String("nan")) return true;
  if (rest.startsWith(QLatin1Char('.'))) rest = rest.mid(1);
  return !rest.isEmpty() && rest.front().isDigit();
}

// A grid column's caption without its unit: "Length, Feet" -> "Length".
std::string Column_Caption(const Grid_Column& c) {
  std::string caption = c.caption.substr(0, c.caption.find(','));
  return Without_Colon(caption);
}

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
    if (!entered && Patm_Is_Entered(method)) continue;
    try {
      atmosphere = std::max(atmosphere, static_cast<double>(Site_Atmosphere(entered ? 11 : method, value, unit)));
    } catch (...) {  // no atmosphere at such a height: the elevation is refused in its turn
    }
  }
  if (atmosphere < 0) {
    if (Patm_Is_Entered(method)) return Standard_Atmosphere_Psia;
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
  const int lbl = f.lbl >= 0 ? f.lbl : f.dat;
  // A heading that holds the label index the row would take is no caption of the row's.
  const bool heading = f.calc < 0 && std::any_of(spec_.headings.begin(), spec_.headings.end(),
                                                 [&](const Heading_Spec& h) { return h.calc < 0 && h.lbl == lbl; });
  if (heading) return Without_Colon(f.caption);
  const QLabel* label = f.calc >= 0 ? CALC(f.calc) : LBL(lbl);
  std::string caption = label && !label->text().trimmed().isEmpty() ? label->text().toStdString() : f.caption;
  return Without_Colon(caption);
}

std::string Calc_Screen::Input_Refusal_Text(const Field_Spec& f) const {
  if (!f.refusal.empty()) return f.refusal;
  const std::string caption = Input_Caption(f);
  // A field captioned "Value" is refused as "Unacceptable Value...", not "Value Value".
  const bool value = caption == "Value" || caption.ends_with(" Value");
  return "Unacceptable " + caption + (value ? "..." : " Value...");
}

bool Calc_Screen::Takes_Input_Text(const Field_Spec& f) const {
  const QLineEdit* e = DAT(f.dat);
  const std::string text = e ? QString::fromStdString(Value_Text(e)).trimmed().toStdString() : std::string();
  if (text.empty()) return true;
  const std::optional<double> number = Typed_Number(text);
  if (!number) return false;
  Typed_Value v{Input_Kind(f), *number, Input_Unit(f), Input_Atmosphere()};
  v.gas_method = spec_.gas_record;
  return Physical_Value(v);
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
  // A value of its kind, with the screen's atmosphere (an elevation's own at its height).
  const auto physical = [&](Value_Kind kind, double value, const std::string& unit, bool any_magnitude = false) {
    Typed_Value v{kind, value, unit, atmosphere};
    if (any_magnitude) v.typed = false;  // any size a number has; still finite and whole
    v.gas_method = spec_.gas_record;
    if (kind == Value_Kind::Elevation && Is_Abs_Unit(v.unit) == 0) {
      v.atmosphere = Standard_Atmosphere_Psia;  // no formula: any height
      if (method != Patm_None && !Patm_Is_Entered(method)) {
        try {
          v.atmosphere = std::fabs(v.value) > 1e30 ? 0 : Site_Atmosphere(method, v.value, v.unit);
        } catch (...) {
          v.atmosphere = 0;
        }
      }
    }
    return Physical_Value(v);
  };
  std::optional<Input_Refusal> range_refusal;
  for (const Field_Spec& f : spec_.fields) {
    if (f.dat >= 100 || f.units_only || f.text_box || f.date || f.input_only) continue;
    const bool list = !f.code_list.empty() || !f.choices.empty();
    const Control_Ref ref{list ? Role::DAT_LST : Role::DAT, f.dat};
    const QWidget* control = Find_Control(this, ref.role, ref.index);
    if (!control || !Shown_As_Input(control, this)) continue;
    // A field among the inputs that shows the last run's answer, untouched since (a capacity
    // table's flow, "N/A" after ranges that held no point, starts the next run), holds no
    // typed value to refuse.
    if (Shows_Its_Result(control)) continue;
    const std::string text = QString::fromStdString(Value_Text(control)).trimmed().toStdString();
    const std::string refusal = Input_Refusal_Text(f);
    // An empty field that must be entered is no 0.
    if (f.required && !list && text.empty())
      return Input_Refusal{ref, "Unacceptable " + Input_Caption(f) + " Value..."};
    if (!f.number) continue;  // a text, or a list of codes only (a meter's size/type)
    if (text.empty() && f.empty_is_screens) continue;
    // An entry picked or typed letter for letter is a code, the screen's to check (a number
    // among the entries is a value all the same), and so is a text typed into a list of codes
    // that does not begin as a number ("NO SUCH"); any other text typed or pasted into a list is
    // a value, held to the typed-number rule as a field's.
    if (list && !Is_Number_Entry_Text(text) &&
        (Is_List_Entry(control, text) || (!f.code_list.empty() && !Begins_As_Number(text))))
      continue;
    // What is typed is what is calculated: a number that ends before the text does ("1,000",
    // "12abc") is not read as the number it starts with.
    const std::optional<double> number = text.empty() ? 0.0 : Typed_Number(text);
    if (!number) return Input_Refusal{ref, refusal};
    // A "%" typed after a value whose unit is already a percent would read as a hundredth of it
    // ("95%" Percent is 0.95 %): which the user meant cannot be told, so it is refused.
    if (text.ends_with('%') && Is_Percent_Unit(Input_Unit(f))) return Input_Refusal{ref, refusal};
    // A field the calculation does not read is held to the magnitudes a field takes, not to its
    // kind: a failed regulator's set pressure below 0 absolute is no value its style works with.
    const Value_Kind kind = Reads_Field(f.dat) ? Input_Kind(f) : Value_Kind::Any;
    if (!physical(kind, *number, Input_Unit(f), f.any_magnitude)) return Input_Refusal{ref, refusal};
    // A point on a span lies on it (a span being solved for is not known yet).
    if (f.within >= 0 && Reads_Field(f.dat) && Reads_Field(f.within))
      if (const QLineEdit* span = DAT(f.within); span && Shown_As_Input(span, this)) {
        const double length = Text_To_Value(Value_Text(span));
        if (!(*number >= 0 && *number <= length)) return Input_Refusal{ref, refusal};
      }
    // The least of a range lies at or below its greatest: judged once every field is of its
    // kind, so that a greatest typed out of its kind is refused on itself, not on the least.
    // Of the two, the one the user typed is at fault: the greatest when it alone was typed since
    // a file, the sample or a share set them, else the least.
    if (f.at_most >= 0 && !range_refusal && Reads_Field(f.dat) && Reads_Field(f.at_most))
      if (const QLineEdit* most = DAT(f.at_most); most && Shown_As_Input(most, this))
        if (const std::optional<double> greatest = Whole_Number_Value(Value_Text(most)); greatest && *number > *greatest) {
          const auto* least = qobject_cast<const QLineEdit*>(control);
          const auto greatest_row = std::find_if(spec_.fields.begin(), spec_.fields.end(),
                                                 [&](const Field_Spec& g) { return g.dat == f.at_most; });
          if (most->isModified() && !(least && least->isModified()) && greatest_row != spec_.fields.end())
            range_refusal = Input_Refusal{{Role::DAT, f.at_most}, Input_Refusal_Text(*greatest_row)};
          else
            range_refusal = Input_Refusal{ref, refusal};
        }
  }
  if (range_refusal) return range_refusal;
  // Every cell of a grid by the rules of its column, row by row.
  for (const Input_Grid_Spec& g : spec_.grids) {
    const Calc_Grid* grid = GRD(g.index);
    if (!grid || !Shown_As_Input(grid, this)) continue;
    for (int row = 1; row <= grid->Data_Rows(); ++row)
      for (int col = 1; col <= grid->Data_Columns(); ++col) {
        const Grid_Column& c = g.columns[static_cast<size_t>(col - 1)];
        const std::string text = QString::fromStdString(grid->Cell(row, col)).trimmed().toStdString();
        if (c.editor == Grid_Editor::None || text.empty()) continue;
        if (c.editor == Grid_Editor::Code_List && !Is_Number_Entry_Text(text)) continue;  // a code
        const std::optional<double> number = Typed_Number(text);
        if (!number || !physical(Cell_Kind(g, col), *number, Cell_Unit(g, col)))
          return Input_Refusal{{Role::GRD, g.index},
                               "Unacceptable " + Column_Caption(c) + " Value - " + g.number_caption + " " +
                                   std::to_string(row) + "...",
                               row,
                               col};
      }
  }
  return Own_Table_Refusal();
}

std::string Calc_Screen::Cell_Unit(const Input_Grid_Spec& g, int col) const {
  const Grid_Column& c = g.columns.at(static_cast<size_t>(col - 1));
  const Calc_Grid* grid = GRD(g.index);
  return grid && c.unit >= 0 && c.unit < static_cast<int>(g.units.size()) ? grid->Unit(c.unit) : c.unit_text;
}

Value_Kind Calc_Screen::Cell_Kind(const Input_Grid_Spec& g, int col) const {
  const Grid_Column& c = g.columns.at(static_cast<size_t>(col - 1));
  if (c.kind != Value_Kind::By_Unit) return c.kind;
  if (c.unit < 0 || c.unit >= static_cast<int>(g.units.size())) return Value_Kind::Any;
  // The unit class of the column's unit slot; a unit in none of it gives no rule.
  return Kind_Of_Unit_Class(Unit_Class_Of({g.units[static_cast<size_t>(c.unit)].keyword}, Cell_Unit(g, col)));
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
