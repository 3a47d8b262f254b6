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
#include "common/globals.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "support/calc_file_fixtures.h"
#include "support/catalogue_screens.h"
#include "support/open_screens.h"
#include "support/sample_world.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx {
namespace {

using test::Calculation_Screens;

// Refusals of a state no single input causes, each the screen's own text for that case.
struct Own_Text {
  const char* start;
  const char* reason;
};
const Own_Text Own_Texts[] = {
    {"Composition Does Not Total 100 Percent", "the components together, not one of them"},
    {"Insufficient Pressure Downstream Of The", "the whole service line cannot deliver the load"},
    {"Out-Of-Range Value. The Selected Method Requires", "the ISO 5167 method's range of sizes and ratios"},
    {"The Specific Gravity Is Not Indicated To Be A Real Gas Value", "the method needs a real-gas gravity"},
    {"Out Of Limits Pressure Value. The Selected Method Requires", "the simple GPSA method near atmospheric"},
    {"An Error Occured Calculating The Compressibility Value", "after the method's own range message"},
    {"No Solution - The Calculated Temperature Is Below Absolute Zero", "coefficient and drop together"},
    {"The Pressure Value Is Outside The Limits Of The Calculation Method", "the method's range, named in words"},
    {"The Temperature Value Is Outside The Limits Of The Calculation Method", "the method's range, named in words"},
    {"No Item Selected For Calculation", "a quantity the chosen method does not solve"},
};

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

std::string Number_Text(double v) {
  char b[48];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

// The control that holds the focus, as the screen names it (a list's own edit is the list).
const QWidget* Focused_Control(const Calc_Screen* s) {
  const QWidget* w = s->focusWidget();
  while (w && w != s && !Role_Of(w->objectName().toStdString())) w = w->parentWidget();
  return w == s ? nullptr : w;
}

bool Names_A_Field(const QWidget* w) {
  if (!w) return false;
  const std::optional<Role> r = Role_Of(w->objectName().toStdString());
  if (!r) return false;
  switch (*r) {
    case Role::DAT: return Control_Index(w) < 100;
    case Role::DAT_LST:
    case Role::LST:
    case Role::UNIT_LST:
    case Role::CK:
    case Role::OPT:
    case Role::GRD:
    case Role::COMP:
    case Role::CK_LST: return true;
    default: return false;
  }
}

std::string Name_Of(const QWidget* w) {
  std::ostringstream o;
  if (!w)
    o << "nothing";
  else
    o << w->objectName().toStdString() << "(" << Control_Index(w) << ")";
  return o.str();
}

// The number a result text starts with and the unit after it.
bool Number_And_Unit(const std::string& text, double& value, std::string& unit) {
  const QString t = QString::fromStdString(text).trimmed();
  const QString first = t.section(QLatin1Char(' '), 0, 0);
  if (!Is_Number_Entry_Text(first.toStdString())) return false;
  value = Text_To_Value(first.toStdString());
  unit = t.section(QLatin1Char(' '), 1).trimmed().toStdString();
  return true;
}

class Every_Input : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    test::Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
  }
  void TearDown() override {
    Calc_Screen::Frame_Checks_Inputs() = true;
    test::Cancel_Screens(open_);
  }
  Calc_Screen* Open() {
    const Screen_Entry* e = Find_By_Window_Name(GetParam());
    auto* s = e && e->create ? qobject_cast<Calc_Screen*>(e->create()) : nullptr;
    return s ? test::Show_And_Keep(open_, s) : nullptr;
  }
  // The sample, calculated: the state every case starts from.
  void Sample(Calc_Screen& s) {
    s.Fill_Sample();
    s.Calculate();
    messenger.Clear();
  }

  test::Temp_Dir dir;
  test::Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
};

TEST_P(Every_Input, EachCaseEndsInUsableResultsOrARefusalThatNamesItsField) {
  const test::Sample_World world(dir);
  ASSERT_TRUE(world.Laid_Out());
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  if (s->Spec().calculation_pending || !s->Command_Button(Command::Calculate)) GTEST_SKIP() << "calculates nothing";
  Sample(*s);
  ASSERT_TRUE(s->Results_Shown) << "the sample calculates";
  const Screen_Spec spec = s->Spec();  // the screen may be closed and opened again
  const int sample_solve = s->Solve_For_Index, sample_solve_2 = s->Solve_For_Index_2;

  // ---- The cases ----
  std::vector<Case> cases;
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
      c.apply = [dat, list, value = value](Calc_Screen& t) {
        // Typed as a user types it: select all, then the keys.
        QLineEdit* e = list ? (t.DAT_LST(dat) ? t.DAT_LST(dat)->lineEdit() : nullptr) : t.DAT(dat);
        if (!e) return;
        t.Focus_Control(list ? static_cast<QWidget*>(t.DAT_LST(dat)) : e);
        e->selectAll();
        QTest::keyClicks(e, QString::fromStdString(value));
      };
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
                       [role, index, k](Calc_Screen& t) {
                         auto* l = qobject_cast<QComboBox*>(Find_Control(&t, role, index));
                         l->setCurrentIndex(k);
                         emit l->activated(k);
                       },
                       far});
    }
  };
  for (const List_Spec& l : spec.lists) entries(l.data_list ? Role::DAT_LST : Role::LST, l.index, false);
  for (const Field_Spec& f : spec.fields)
    if (!f.unit_list.empty() && f.dat < 100) entries(Role::UNIT_LST, f.unit_index >= 0 ? f.unit_index : f.dat, true);

  // ---- The baseline each case starts from ----
  Calc_Screen* current = s;
  const auto base_inputs = test::Inputs_Of(s->Snapshot(false));
  std::map<int, std::pair<std::string, std::string>> base_text;  // shown, exact
  for (const Field_Spec& f : spec.fields)
    if (QLineEdit* e = f.dat < 100 ? s->DAT(f.dat) : nullptr) base_text[f.dat] = {Control_Text(e), Value_Text(e)};
  std::map<Control_Ref, int> base_index;
  for (QComboBox* c : s->findChildren<QComboBox*>())
    if (const auto r = Role_Of(c->objectName().toStdString()); r && !c->isEditable())
      base_index[{*r, Control_Index(c)}] = c->currentIndex();
  const auto same_inputs = [&](Calc_Screen* t) {
    auto now = test::Inputs_Of(t->Snapshot(false)), base = base_inputs;
    for (int i : {t->Solve_For_Index, t->Solve_For_Index_2, sample_solve, sample_solve_2}) {
      now.erase({Role::DAT, i});
      base.erase({Role::DAT, i});
    }
    if (now.size() != base.size()) return false;
    for (const auto& [ref, state] : base) {
      const auto it = now.find(ref);
      if (it == now.end() || it->second.text != state.text || it->second.checked != state.checked ||
          it->second.lines != state.lines)
        return false;
    }
    return true;
  };
  // Back to the calculated sample: the lists and the quantity solved for as they were, the
  // sample's values, the other inputs' texts; a screen that will not come back is opened anew.
  // The inputs as they were: lists first (their choices shape the rows), the quantity solved
  // for, then the texts.
  const auto put_back = [&] {
    for (const auto& [ref, index] : base_index)
      if (auto* c = qobject_cast<QComboBox*>(Find_Control(current, ref.role, ref.index));
          c && c->currentIndex() != index) {
        c->setCurrentIndex(index);
        emit c->activated(index);
      }
    if (sample_solve >= 0 && current->Solve_For_Index != sample_solve) current->Solve_For_Click(sample_solve);
    if (sample_solve_2 > 0 && current->Solve_For_Index_2 != sample_solve_2) current->Solve_For_Click(sample_solve_2);
    for (const auto& [dat, texts] : base_text)
      if (QLineEdit* e = current->DAT(dat); e && Control_Text(e) != texts.first)
        Set_Exact_Value(e, texts.first, texts.second);
  };
  // Back to the sample: the inputs put back, else the sample filled and calculated again, else a
  // screen opened anew. A case that solves for another quantity starts from the sample's answer.
  const auto restore = [&](bool calculated) {
    put_back();
    if (same_inputs(current) && !calculated) return;
    current->Fill_Sample();
    put_back();
    current->Calculate();
    messenger.Clear();
    if (current->Results_Shown && same_inputs(current)) return;
    current->Cancel_Pressed = true;
    current->close();
    current = Open();
    Sample(*current);
  };
  const auto run = [&](const Case& c) {
    restore(c.name.rfind("solve for", 0) == 0);
    c.apply(*current);
    current->Command_Button(Command::Calculate)->setFocus();
    messenger.Clear();
    current->Calculate();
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
    if (current->Results_Shown) {
      for (const Field_Spec& f : spec.fields) {
        const bool solved = f.calc >= 0 && (f.calc == current->Solve_For_Index || f.calc == current->Solve_For_Index_2);
        QWidget* w = Find_Control(current, Role::DAT, f.dat);
        if (!w) w = Find_Control(current, Role::DAT_LST, f.dat);
        if (!w || !(current->Clears_Result(f.dat) || solved || w->property("kxCalculated").toBool())) continue;
        const std::string text = Control_Text(w);
        if (Unusable_Result_Text(text)) fault(c, Name_Of(w) + " shows " + text);
        double value = 0;
        std::string unit;
        if (!Number_And_Unit(text, value, unit)) continue;
        if (const std::string beside = current->Input_Unit(f); !beside.empty()) unit = beside;
        // Below zero absolute: a difference shown in the list's unit may be 0, never this.
        if (Is_Abs_Unit(unit) != 0 && value < 0) fault(c, Name_Of(w) + " shows an absolute pressure of " + text);
        const bool scale = unit == "F" || unit == "Fahrenheit" || unit == "C" || unit == "Celsius" || unit == "K" ||
                           unit == "Kelvin" || unit == "R" || unit == "Rankine";
        if (scale && Convert_Temp(unit, "R", static_cast<float>(value)) < 0)
          fault(c, Name_Of(w) + " shows a temperature below absolute zero: " + text);
      }
      if (c.typed_list >= 0 && c.typed_list != current->Solve_For_Index &&
          current->DAT_LST(c.typed_list)->currentText().toStdString() != c.typed)
        fault(c, "the typed " + c.typed + " shows as " + current->DAT_LST(c.typed_list)->currentText().toStdString());
      continue;
    }
    // A refusal: its field has the focus, and no result of another case stays on view.
    for (const Field_Spec& f : spec.fields)
      if (current->Clears_Result(f.dat))
        if (QWidget* w = Find_Control(current, Role::DAT, f.dat); w && !Control_Text(w).empty())
          fault(c, "refused (" + said + ") with " + Name_Of(w) + " still showing " + Control_Text(w));
    if (said.empty()) continue;  // stopped by a question answered No: nothing shown
    const QWidget* focus = Focused_Control(current);
    const bool own_text = std::any_of(std::begin(Own_Texts), std::end(Own_Texts),
                                      [&](const Own_Text& t) { return said.rfind(t.start, 0) == 0; });
    // Pushed a million times off, a result may outgrow every field or a search fail to settle.
    const bool far_fault =
        c.magnitude && (said == current->Calc_Error_Message() || said.rfind("Error Calculating ", 0) == 0);
    if (!Names_A_Field(focus) && !own_text && !far_fault)
      fault(c, "refused with \"" + said + "\" and the focus on " + Name_Of(focus));
    // The frame's own refusal, against what the screen's checks say of the same input (once a
    // field: its texts are the row's).
    if (!frame || compared.count(frame->control)) continue;
    Calc_Screen::Frame_Checks_Inputs() = false;
    run(c);
    Calc_Screen::Frame_Checks_Inputs() = true;
    const std::string own = messenger.Shown().empty() ? std::string() : messenger.Last().text;
    const QWidget* own_focus = Focused_Control(current);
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
