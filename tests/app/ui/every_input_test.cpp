// Every screen the catalogue lists, worked as a new user works it: its sample, then each input
// in turn set to 0, to a negative value, to a millionth and to a million times its value (a code
// list's typed number among them), each entry of its lists and unit lists, and each quantity it
// solves for. Every case ends in results an engineer can use (no number a field cannot show, no
// absolute pressure or temperature at or below zero) or in a refusal that names its field by the
// focus, leaving no result of another case on view; a number typed into a code list is what the
// calculation gets. Where the frame refuses an input of its own rules, a screen whose own check
// refuses that field says it in its own words, and the frame's refusal is those words. A new
// screen is held here by being in the catalogue.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "support/calc_file_fixtures.h"
#include "support/catalogue_cases.h"
#include "support/catalogue_screens.h"
#include "support/open_screens.h"
#include "support/sample_world.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

using test::Calculation_Screens;
using test::Name_Of;
using test::Number_Text;

// Cases that break a rule today for a fault inside one screen's calculation, each with its
// reason. The list only ever shrinks: a row that no case needs any more fails the test.
struct Excused {
  const char* screen;
  const char* case_start;  // the case's name begins so
  const char* reason;
};
const std::vector<Excused> Excused_Cases = {};

struct Case {
  std::string name;
  std::function<void(Calc_Screen&)> apply;
  bool magnitude = false;  // a value pushed far off (or a unit changed): a result may outgrow a field
  int typed_list = -1;     // DAT_LST typed into
  std::string typed;
};

class Every_Input : public test::Catalogue_Screen_Test {};

TEST_P(Every_Input, EachCaseEndsInUsableResultsOrARefusalThatNamesItsField) {
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  const Screen_Spec spec = s->Spec();  // the screen may be closed and opened again
  const int sample_solve = s->Solve_For_Index, sample_solve_2 = s->Solve_For_Index_2;

  // ---- The cases ----
  std::vector<Case> cases = {{"the sample", [](Calc_Screen&) {}}};
  for (const Field_Spec& f : spec.fields) {
    if (f.dat >= 100 || f.units_only || f.text_box || f.date || f.input_only) continue;
    const bool list = !f.code_list.empty() || !f.choices.empty();
    QWidget* w = Find_Control(s, list ? Role::DAT_LST : Role::DAT, f.dat);
    if (!Shown_As_Input(w, s) || (!list && !f.number)) continue;
    const std::string text = Value_Text(w);
    std::vector<std::pair<std::string, bool>> values;  // text, far off
    if (Is_Number_Entry_Text(text)) {
      const double v = Text_To_Value(text);
      values = {{"0", false}, {Number_Text(v == 0 ? -1 : -v), false}};
      if (v != 0) values.insert(values.end(), {{Number_Text(v * 1e-6), true}, {Number_Text(v * 1e6), true}});
    }
    // A temperature below absolute zero, in the unit shown.
    if (!list && s->Input_Kind(f) == Value_Kind::Temperature)
      if (const std::string unit = s->Input_Unit(f); !unit.empty())
        values.push_back({Number_Text(std::floor(Convert_Temp("R", unit, -1))), false});
    if (list && qobject_cast<QComboBox*>(w)->isEditable()) {
      // A code list's typed number is a value; one that no entry completes.
      for (const char* typed : {"0", "-1", "3"})
        if (std::none_of(values.begin(), values.end(), [&](const auto& v) { return v.first == typed; }))
          values.push_back({typed, false});
    }
    for (const auto& [value, far] : values) {
      const int dat = f.dat;
      Case c{std::string(list ? "DAT_LST " : "DAT ") + std::to_string(dat) + " = " + value, nullptr, far};
      if (list) {
        c.typed_list = dat;
        c.typed = value;
      }
      c.apply = [dat, list, value = value](Calc_Screen& t) { test::Type_Value(t, dat, list, value); };
      cases.push_back(std::move(c));
    }
  }
  for (const std::vector<int>* group : {&spec.solve_for, &spec.solve_for_2})
    for (int i : *group)
      if (i != sample_solve && i != sample_solve_2 && s->CALC(i) && s->CALC(i)->isEnabled())
        cases.push_back({"solve for " + std::to_string(i), [i](Calc_Screen& t) { t.Solve_For_Click(i); }});
  // Entries of a list, at most eight of each spread over it.
  auto entries = [&](Role role, int index, bool far) {
    auto* c = qobject_cast<QComboBox*>(Find_Control(s, role, index));
    if (!c || !Shown_As_Input(c, s) || c->isEditable()) return;
    const int n = c->count(), taken = role == Role::UNIT_LST ? 6 : 8;
    std::set<int> picked;
    for (int j = 0; j < std::min(n, taken); ++j) picked.insert(n <= taken ? j : j * (n - 1) / (taken - 1));
    for (int k : picked) {
      if (k == c->currentIndex()) continue;
      cases.push_back({std::string(Role_Name(role)) + " " + std::to_string(index) + " " + c->itemText(k).toStdString(),
                       [role, index, k](Calc_Screen& t) { test::Pick_Entry(t, role, index, k); },
                       far});
    }
  };
  for (const List_Spec& l : spec.lists) entries(l.data_list ? Role::DAT_LST : Role::LST, l.index, false);
  for (const Field_Spec& f : spec.fields)
    if (!f.unit_list.empty() && f.dat < 100) entries(Role::UNIT_LST, f.unit_index >= 0 ? f.unit_index : f.dat, true);

  // ---- The baseline each case starts from ----
  test::Sample_Baseline baseline(s, [&] {
    Calc_Screen* t = Open();
    Sample(*t);
    return t;
  }, messenger);
  Calc_Screen* current = s;
  const auto restore = [&](bool calculated) {
    baseline.Restore(calculated);
    current = baseline.Screen();
  };
  const auto run = [&](const Case& c) {
    restore(c.name.rfind("solve for", 0) == 0);
    c.apply(*current);
    current->Command_Button(Command::Calculate)->setFocus();
    messenger.Clear();
    current->Calculate();
  };

  // Decimals say how a result is shown, never whether it is one: a case that ends in the
  // calculation error, or shows a result as 0, is worked again at the most decimals a field
  // takes; there it may not calculate, nor show that result above zero.
  const auto zero_results = [&](const Calc_Screen& t) {
    std::set<int> zero;
    for (const Field_Spec& f : spec.fields) {
      QWidget* w = nullptr;
      double value = 0;
      std::string unit;
      if (test::Is_Result_Of_Case(t, f, w) && test::Number_And_Unit(Control_Text(w), value, unit) && value == 0)
        zero.insert(f.dat);
    }
    return zero;
  };
  const auto decimals_fault = [&](const Case& c, const std::string& said) -> std::string {
    const bool calc_error = !current->Results_Shown && said == current->Calc_Error_Message();
    const std::set<int> zero = current->Results_Shown ? zero_results(*current) : std::set<int>{};
    if (!calc_error && zero.empty()) return {};
    restore(c.name.rfind("solve for", 0) == 0);
    c.apply(*current);
    const std::vector<std::int16_t> decimals = current->Field_Decimals;
    std::fill(current->Field_Decimals.begin(), current->Field_Decimals.end(), std::int16_t{File_Max_Decimals});
    current->Command_Button(Command::Calculate)->setFocus();
    messenger.Clear();
    current->Calculate();
    std::string found;
    if (calc_error && current->Results_Shown) found = "ends in the calculation error only at its decimals";
    for (const Field_Spec& f : spec.fields) {
      QWidget* w = nullptr;
      double value = 0;
      std::string unit;
      if (current->Results_Shown && zero.count(f.dat) && test::Is_Result_Of_Case(*current, f, w) &&
          test::Number_And_Unit(Control_Text(w), value, unit) && value > 0)
        found = Name_Of(w) + " shows 0 at its decimals for " + Control_Text(w);
    }
    current->Field_Decimals = decimals;
    run(c);  // the case's own end again, for the checks that follow
    return found;
  };

  // ---- Each case ----
  std::vector<std::string> faults;
  std::set<const Excused*> used;
  std::set<Control_Ref> compared;
  const auto fault = [&](const Case& c, const std::string& what) {
    for (const Excused& e : Excused_Cases)
      if (GetParam() == e.screen && c.name.rfind(e.case_start, 0) == 0) {
        used.insert(&e);
        return;
      }
    faults.push_back(c.name + ": " + what);
  };
  for (const Case& c : cases) {
    restore(c.name.rfind("solve for", 0) == 0);
    c.apply(*current);
    // A number typed into a code list is the list's text, no entry's code.
    if (c.typed_list >= 0) {
      const Calc_Snapshot typed = current->Snapshot(false);
      const Control_State& state = typed.State(Role::DAT_LST, c.typed_list);
      const bool an_entry = current->DAT_LST(c.typed_list)->findText(QString::fromStdString(c.typed)) >= 0;
      if (state.text != c.typed || (state.code != -1 && !an_entry))
        fault(c, "the typed " + c.typed + " reads as \"" + state.text + "\", code " + std::to_string(state.code));
    }
    const std::optional<Calc_Screen::Input_Refusal> frame = current->Frame_Input_Refusal();
    current->Command_Button(Command::Calculate)->setFocus();
    messenger.Clear();
    current->Calculate();
    const std::string said = messenger.Shown().empty() ? std::string() : messenger.Last().text;
    if (const std::string f = decimals_fault(c, said); !f.empty()) {
      fault(c, f);
      continue;
    }
    if (current->Results_Shown) {
      for (const std::string& f : test::Result_Faults(*current, spec)) fault(c, f);
      if (c.typed_list >= 0 && c.typed_list != current->Solve_For_Index &&
          current->DAT_LST(c.typed_list)->currentText().toStdString() != c.typed)
        fault(c, "the typed " + c.typed + " shows as " + current->DAT_LST(c.typed_list)->currentText().toStdString());
      continue;
    }
    // A refusal: its field has the focus, and no result of another case stays on view. Pushed a
    // million times off, a result may outgrow every field or a search fail to settle.
    for (const std::string& f : test::Refusal_Faults(*current, spec, said, c.magnitude)) fault(c, f);
    if (said.empty()) continue;  // stopped by a question answered No: nothing shown
    // The frame's own refusal, against what the screen's checks say of the same input (once a
    // field: its texts are the row's).
    if (!frame || compared.count(frame->control)) continue;
    Calc_Screen::Frame_Checks_Inputs() = false;
    run(c);
    Calc_Screen::Frame_Checks_Inputs() = true;
    const std::string own = messenger.Shown().empty() ? std::string() : messenger.Last().text;
    const QWidget* own_focus = test::Focused_Control(current);
    // A check of the field's own: "Unacceptable ... Value...", no relation to another field.
    const bool plain = own.rfind("Unacceptable ", 0) == 0 && own.find(" - ") == std::string::npos &&
                       own.find("Continue") == std::string::npos;
    const QWidget* field = Find_Control(current, frame->control.role, frame->control.index);
    if (current->Results_Shown || !plain || own_focus != field) continue;
    compared.insert(frame->control);
    if (own != frame->message)
      fault(c, "the frame says \"" + frame->message + "\" where the screen says \"" + own + "\"");
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  for (const Excused& e : Excused_Cases)
    if (GetParam() == e.screen && !used.count(&e))
      ADD_FAILURE() << "excused but no case needs it any more: " << e.case_start << " (" << e.reason << ")";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Every_Input, ::testing::ValuesIn(Calculation_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx
