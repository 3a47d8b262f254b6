// Every screen the catalogue lists, worked as a new user works it: its sample, then each input
// in turn set to 0, to a negative value, left empty, to a millionth and to a million times its value (a code
// list's typed number among them), to the ends of a double (1e308, 1e-300) and to -1e30, each
// refused on it, and to a text as people type it ("  2  ", "2.", ".5", and "1,000" or "12abc", refused on it), each entry
// of its lists and unit lists, and each quantity it solves for. Every case ends in results an engineer can use (no number a field cannot show, no
// figure of 16 digits anywhere on the screen, not even a total of refused inputs, no
// absolute pressure or temperature at or below zero) or in a refusal that names its field by the
// focus, leaving no result of another case on view; a number typed into a code list is what the
// calculation gets. Where the frame refuses an input of its own rules, a screen whose own check
// refuses that field says it in its own words, and the frame's refusal is those words. A new
// screen is held here by being in the catalogue.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "app/catalogue.h"
#include "app/frame/calc_grid.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/calc_file_layout.h"
#include "common/globals.h"
#include "common/input_rules.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "design/engine/maop_calc.h"
#include "pipe/engine/pipe_dims_calc.h"
#include "pipe/engine/pipe_flow_calc.h"
#include "pipe/engine/transient.h"
#include "support/calc_file_fixtures.h"
#include "support/catalogue_cases.h"
#include "support/catalogue_screens.h"
#include "support/open_screens.h"
#include "support/sample_world.h"
#include "support/scripted_dialogs.h"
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
  std::optional<Control_Ref> refused_on;  // no engineer could mean it: refused, on this field
  std::optional<Control_Ref> pushed;      // the one field the case changed: a refusal names it
  // The frame's refusal is compared with the screen's own check of the field (a magnitude no
  // field takes is the frame's alone: the screens' checks word its sign, not its size).
  bool own_words = true;
};

// The innermost tab page that holds `w`.
const QWidget* Own_Page(const QWidget* w) {
  for (const QWidget* at = w; at && at->parentWidget(); at = at->parentWidget())
    if (qobject_cast<const QStackedWidget*>(at->parentWidget()) &&
        qobject_cast<const QTabWidget*>(at->parentWidget()->parentWidget()))
      return at;
  return nullptr;
}

// A field's unit list, or a list of components or a grid on the field's own page.
bool Beside_On_Its_Page(const QWidget* focus, const QWidget* field) {
  if (!focus || !field) return false;
  const std::optional<Role> role = Role_Of(focus->objectName().toStdString());
  if (!role) return false;
  if (*role == Role::UNIT_LST && Control_Index(focus) == Control_Index(field)) return true;
  return (*role == Role::COMP || *role == Role::GRD || *role == Role::CK_LST) && Own_Page(focus) == Own_Page(field);
}

// Refusals of a relation of two inputs, each focused on the input its words name, whichever of
// the two was changed; and a station's failure codes, which name the part that falls short (an
// inlet at zero absolute passes its check and starves the piping after it).
bool Is_Relation_Text(const std::string& said) {
  static const char* const relations[] = {
      "Insufficent ",
      "Unacceptable Cone Diameter Size Value",  // at or above the run size
      "Final Pressure Must Be Less Than",
      "Unacceptable Pressure Value - Inlet Pressure Must Be Greater Than Outlet Pressure",
      "Unacceptable Pressure Value - Discharge Pressure Must Be Greater Than Suction Pressure",
      "Unacceptable X Value - X Must Be",
      "Unacceptable Y Value - Y Must Be",
      "Second Stage Relief Set Pressure Plus Minimum Build-up Pressure Is Greater Than The Inlet Pressure",
      "Unacceptable Inlet Temperature Value - The Gas Needs No Heating",
      "Unacceptable Minimum Or Maximum Flow Rate Value",
      "Unacceptable Pipe Weight Or Uniform Load Value",
      "The Segment Is Blown Down To Atmospheric Pressure Before The Elapsed Time Ends",
      "Unacceptable Heater Rating Value - The Heater Rating Is Less Than The Heat Required",
      "Unacceptable Power Value - The Power Is Less Than The Duty Needs",
      "Calculation Error - Negative Inlet Pressure Calculated. Invalid Differential Pressure Or Flow Rate",
      "First Stage Relief Set Pressure Plus Minimum Build-up Pressure Is Greater Than The Inlet Pressure",
      "Unacceptable Flow Value - The Gas Velocity Would Exceed The Sonic Velocity",
      "Unacceptable Flow Rate Value - The Valve Cannot Pass This Flow",
      "Unacceptable Flow Rate Value - The Well Cannot Deliver This Flow",
      "No Trench/Bore Width Meets The Allowed Combined Stress",  // the width solved for: none holds
  };
  return std::any_of(std::begin(relations), std::end(relations),
                     [&](const char* r) { return said.rfind(r, 0) == 0; });
}

// Calls `close` from the event loop each time a window shows while it lives: a window a command
// opens (a dialog that runs its own loop among them) is closed as soon as the loop runs.
class Closer_On_Show : public QObject {
 public:
  explicit Closer_On_Show(std::function<void()> close) : close_(std::move(close)) {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { close_(); });
    qApp->installEventFilter(this);
  }
  ~Closer_On_Show() override { Stop(); }
  void Stop() {
    qApp->removeEventFilter(this);
    timer_.stop();
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) timer_.start();
    return false;
  }

 private:
  std::function<void()> close_;
  QTimer timer_;
};

class Every_Input : public test::Catalogue_Screen_Test {};

TEST_P(Every_Input, EachCaseEndsInUsableResultsOrARefusalThatNamesItsField) {
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  const Screen_Spec spec = s->Spec();  // the screen may be closed and opened again
  const int sample_solve = s->Solve_For_Index, sample_solve_2 = s->Solve_For_Index_2;

  // ---- The cases ----
  std::vector<Case> cases = {{"the sample", [](Calc_Screen&) {}}};
  int typed_turn = 0;  // the texts people type, one an input in turn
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
      if (!list) values.push_back({"", false});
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
      if (!far) c.pushed = Control_Ref{list ? Role::DAT_LST : Role::DAT, dat};
      cases.push_back(std::move(c));
    }
    // The ends of a double, and a text as people type it: a number ("  2  ", "2.", ".5"), or one
    // that ends before its text does ("1,000", and "12abc" as a file gives it), which is refused.
    // A list that is picked, never typed, or that holds codes only, takes no number.
    if (list && (!qobject_cast<QComboBox*>(w)->isEditable() || !f.number)) continue;
    const Control_Ref here{list ? Role::DAT_LST : Role::DAT, f.dat};
    const std::string field = std::string(list ? "DAT_LST " : "DAT ") + std::to_string(f.dat);
    for (const char* end : {"1e308", "-1e30", "1e-300"})
      cases.push_back({field + " = " + end, [dat = f.dat, list, end](Calc_Screen& t) {
                         test::Type_Value(t, dat, list, end);
                       }, true, -1, "", here, std::nullopt, std::string(end) != "-1e30"});
    static const char* const typed_texts[] = {"1,000", "  2  ", "12abc", "2.", ".5"};
    const std::string typed = typed_texts[typed_turn++ % std::size(typed_texts)];
    const bool not_a_number = typed == "1,000" || typed == "12abc";
    if (typed == "12abc" && list) continue;  // a code, the screen's to look up
    cases.push_back({field + " = \"" + typed + "\"", [dat = f.dat, list, typed](Calc_Screen& t) {
                       if (typed == "12abc")
                         Set_Control_Text(t.DAT(dat), typed);
                       else
                         test::Type_Value(t, dat, list, typed);
                     }, true, -1, "", not_a_number ? std::optional<Control_Ref>(here) : std::nullopt});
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
    // A field pushed to 0, below zero or left empty that the screen refuses is the field the
    // refusal names by the focus, or a list or grid of its page the screen words it by (a
    // section's piping); a state of several inputs the screen words as such is its own.
    if (c.pushed && !current->Results_Shown && !messenger.Shown().empty() &&
        messenger.Last().icon == Msg_Icon::Error && !test::Is_Own_Text(said) && !Is_Relation_Text(said)) {
      const QWidget* field = Find_Control(current, c.pushed->role, c.pushed->index);
      const QWidget* focus = test::Focused_Control(current);
      if (focus != field && !Beside_On_Its_Page(focus, field))
        fault(c, "refused with \"" + said + "\" and the focus on " + Name_Of(focus) + ", not on the field at fault");
    }
    if (c.refused_on) {
      const QWidget* field = Find_Control(current, c.refused_on->role, c.refused_on->index);
      if (current->Results_Shown)
        fault(c, "calculated, where no engineer could mean it");
      else if (test::Focused_Control(current) != field)
        fault(c, "refused with \"" + said + "\" and the focus on " + Name_Of(test::Focused_Control(current)) +
                     ", not on its field");
    }
    if (const std::string f = decimals_fault(c, said); !f.empty()) {
      fault(c, f);
      continue;
    }
    for (const std::string& f : test::Long_Figure_Faults(*current)) fault(c, f);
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
    if (!frame || !c.own_words || compared.count(frame->control)) continue;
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

// Every command a screen has besides the file, print, help and closing ones (Calculate, a
// MatchMaker's lists, a button that works out one input, a picker) pressed with one input at
// 1e308: a fault in an engine is a message, never an exception out of the command (the
// program's end). With the frame's rules on, such an input is refused on its field; with them off,
// the engines get it and must not bring the program down either.
TEST_P(Every_Input, EveryCommandFromAPushedOffInputEndsInAMessageNeverAnAbort) {
  world_.emplace(dir);
  ASSERT_TRUE(world_->Laid_Out());
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  if (s->Spec().calculation_pending) GTEST_SKIP() << "calculates nothing";
  test::Scripted_Dialogs dialogs;  // every picker and dialog a command opens is cancelled
  const Screen_Spec spec = s->Spec();
  const auto frame_only = [&](int index) {
    for (const Command_Spec& c : spec.commands)
      if (c.index == index) return c.command != Command::Calculate;
    return false;
  };
  std::vector<int> commands;
  for (QPushButton* b : s->findChildren<QPushButton*>())
    if (Role_Of(b->objectName().toStdString()) == Role::CMD && !frame_only(Control_Index(b)) && Shown_As_Input(b, s))
      commands.push_back(Control_Index(b));
  // Calculate last: the others are pressed on the sample as filled, not after a refusal.
  if (const QPushButton* calculate = s->Command_Button(Command::Calculate))
    std::stable_partition(commands.begin(), commands.end(),
                          [&](int c) { return c != Control_Index(calculate); });
  std::vector<std::pair<int, bool>> inputs;  // dat, a code list
  s->Fill_Sample();
  for (const Field_Spec& f : spec.fields) {
    if (f.dat >= 100 || f.units_only || f.text_box || f.date || f.input_only) continue;
    const bool list = !f.code_list.empty() || !f.choices.empty();
    QWidget* w = Find_Control(s, list ? Role::DAT_LST : Role::DAT, f.dat);
    if (Shown_As_Input(w, s) && (list || f.number) && Is_Number_Entry_Text(Value_Text(w)))
      inputs.push_back({f.dat, list});
  }
  std::vector<std::string> faults;
  // (1e-300 and the other pushes are each input's cases with Calculate in the test above.)
  const std::pair<bool, const char*> pushes[] = {{true, "1e308"}, {false, "1e308"}};
  for (const auto& [rules, value] : pushes) {
    Calc_Screen::Frame_Checks_Inputs() = rules;
    for (const auto& [dat, list] : inputs) {
      // Once an input: a command leaves the other inputs as they were. A pick after a Calculate
      // calculates again, and a refusal then keeps the focus on its field.
      s->Fill_Sample();
      for (int command : commands) {
        const std::string name = std::string(rules ? "" : "(rules off) ") + (list ? "DAT_LST " : "DAT ") +
                                 std::to_string(dat) + " = " + value + ", CMD " + std::to_string(command);
        test::Type_Value(*s, dat, list, value);
        QPushButton* b = s->CMD(command);
        if (!Shown_As_Input(b, s)) continue;
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        // A window the command opened (a data view, a plot, a screen it waits on for a value)
        // goes again, cancelled.
        const auto close_opened = [&] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible()) {
              if (auto* opened = qobject_cast<Calc_Screen*>(w)) {
                opened->Cancel_Pressed = true;
                open_.push_back(opened);
              }
              w->close();
            }
        };
        // Looked for once the event loop runs after a window shows (a modal one runs its own),
        // not at every pass of the loop.
        Closer_On_Show closer(close_opened);
        messenger.Clear();
        try {
          b->click();
        } catch (...) {
          faults.push_back(name + ": an exception left the command");
        }
        closer.Stop();
        close_opened();
        // An error box (not a question or a notice) is a refusal: of the field it names.
        if (!rules || s->Results_Shown || messenger.Shown().empty() || messenger.Last().icon != Msg_Icon::Error)
          continue;
        for (const std::string& f : test::Refusal_Faults(*s, spec, messenger.Last().text, false))
          faults.push_back(name + ": " + f);
      }
    }
  }
  Calc_Screen::Frame_Checks_Inputs() = true;
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

// A value just outside the kind of its row, in the unit shown: a pressure or a temperature past
// the gas methods' range, an efficiency just above 100 %, a flow, size, length or time below
// zero, a modulus or strength of nothing. "" where the row's kind has no such edge here.
std::string Just_Outside(Value_Kind kind, const std::string& unit, bool gas_method) {
  switch (kind) {
    case Value_Kind::Pressure: {
      const float factor = Get_Unit_Factor("PUS", unit);
      return factor > 0 ? Number_Text(Highest_Gas_Pressure_Psia * 1.01 / factor) : "";
    }
    case Value_Kind::Temperature: {
      if (!gas_method || unit.empty()) return "";
      const char scale = static_cast<char>(unit[0] & ~0x20);
      if (scale != 'F' && scale != 'C' && scale != 'K' && scale != 'R') return "";
      return Number_Text(Convert_Temp("R", unit, static_cast<float>(Highest_Gas_Temperature_R * 1.01)));
    }
    case Value_Kind::Fraction: {
      const float factor = unit.empty() ? 1.0f : Get_Unit_Factor("EUS", unit);
      return factor > 0 ? Number_Text(1.01 / factor) : "";
    }
    case Value_Kind::Not_Negative: return "-1";
    case Value_Kind::Positive:
    case Value_Kind::Strength: return "0";
    default: return "";
  }
}

// The values just outside a row's kind: Just_Outside's, and for a pressure one a psi below zero
// absolute with the screen's atmosphere (a gauge value below the atmosphere).
std::vector<std::string> Values_Just_Outside(Value_Kind kind, const std::string& unit, bool gas_method,
                                             double atmosphere) {
  std::vector<std::string> values;
  if (std::string v = Just_Outside(kind, unit, gas_method); !v.empty()) values.push_back(std::move(v));
  if (kind == Value_Kind::Pressure)
    if (const float factor = Get_Unit_Factor("PUS", unit); factor > 0)
      values.push_back(Number_Text(-((Is_Abs_Unit(unit) != 0 ? 0 : atmosphere) + 1) / factor));
  return values;
}

// The pages of tabs that hold `w` shown, the outermost first, as a user picks them to reach it.
void Bring_To_Front(QWidget* w) {
  std::vector<std::pair<QTabWidget*, QWidget*>> pages;
  for (QWidget* at = w; at && at->parentWidget(); at = at->parentWidget())
    if (auto* stack = qobject_cast<QStackedWidget*>(at->parentWidget()))
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) pages.push_back({tabs, at});
  for (auto p = pages.rbegin(); p != pages.rend(); ++p) p->first->setCurrentWidget(p->second);
}

// Every page of every tab control of a screen, as a user shows it: the outer pages first.
std::vector<std::pair<QWidget*, std::string>> Every_Page(Calc_Screen* s) {
  std::vector<std::pair<QWidget*, std::string>> pages;
  for (QTabWidget* tabs : s->findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabEnabled(i)) pages.push_back({tabs->widget(i), "\"" + tabs->tabText(i).toStdString() + "\""});
  return pages;
}

// Every declared numeric input of a physics kind, on the sample and on the sample with its lists
// picked at random (a fixed seed, the screen's name: a station's style and configuration among
// them, showing the rows of another case), set just outside its kind (a pressure also below zero
// absolute) where the case reads it: the frame refuses it on its own field with its row's text before the calculation
// runs, and nothing is shown, whichever page Calculate is pressed from. The rule is the frame's,
// so the screen's own check never gets to word it otherwise.
TEST_P(Every_Input, AValueJustOutsideItsKindIsRefusedByTheFrameOnItsField) {
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  const Screen_Spec spec = s->Spec();
  std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(GetParam()) & 0xffffffffu));
  // The lists a user picks from (no value typed into them), each picked at random per variation.
  std::vector<std::pair<int, int>> picks;  // dat, entries
  for (const Field_Spec& f : spec.fields) {
    if (f.dat >= 100 || f.units_only || f.input_only) continue;
    auto* l = qobject_cast<QComboBox*>(Find_Control(s, Role::DAT_LST, f.dat));
    if (l && !l->isEditable() && l->count() > 1 && Shown_As_Input(l, s)) picks.push_back({f.dat, l->count()});
  }
  constexpr int Variations = 3;
  std::vector<std::vector<std::pair<int, int>>> variations = {{}};
  for (int i = 0; i < Variations && !picks.empty(); ++i) {
    std::vector<std::pair<int, int>> v;
    for (const auto& [dat, count] : picks)
      if (rng() % 2) v.push_back({dat, std::uniform_int_distribution<int>(0, count - 1)(rng)});
    variations.push_back(std::move(v));
  }
  int held = 0;
  std::vector<std::string> faults;
  for (const auto& variation : variations) {
    std::string name = "sample";
    for (const auto& [dat, k] : variation) name += ", DAT_LST " + std::to_string(dat) + " entry " + std::to_string(k);
    const auto restore = [&] {
      s->Fill_Sample();
      for (const auto& [dat, k] : variation) test::Pick_Entry(*s, Role::DAT_LST, dat, k);
    };
    restore();
    // A variation the frame refuses as it stands (a row left empty that the case needs) has no
    // field of its own to push.
    if (s->Frame_Input_Refusal()) continue;
    for (const Field_Spec& f : spec.fields) {
      if (f.dat >= 100 || f.units_only || f.text_box || f.date || f.input_only || !f.number) continue;
      const bool list = !f.code_list.empty() || !f.choices.empty();
      const Control_Ref here{list ? Role::DAT_LST : Role::DAT, f.dat};
      QWidget* w = Find_Control(s, here.role, here.index);
      // The user types on the page that shows the field: a station takes input on its shown page only.
      Bring_To_Front(w);
      if (!w || !Shown_As_Input(w, s)) continue;
      if (list && !qobject_cast<QComboBox*>(w)->isEditable()) continue;
      // A field the chosen method leaves out is held to its kind only where it is read.
      if (!s->Reads_Field(f.dat)) continue;
      for (const std::string& value :
           Values_Just_Outside(s->Input_Kind(f), s->Input_Unit(f), spec.gas_record, s->Input_Atmosphere())) {
        const std::string c = name + ": " + (list ? "DAT_LST " : "DAT ") + std::to_string(f.dat) + " = " + value +
                              " " + s->Input_Unit(f);
        restore();
        Bring_To_Front(w);
        test::Type_Value(*s, f.dat, list, value);
        const std::optional<Calc_Screen::Input_Refusal> frame = s->Frame_Input_Refusal();
        if (!frame || !(frame->control == here)) {
          faults.push_back(c + ": the frame " + (frame ? "refuses " + Name_Of(Find_Control(s, frame->control.role,
                                                                                       frame->control.index))
                                                       : std::string("takes it")));
          continue;
        }
        // Calculate pressed from each page in turn, the field's own among them.
        const auto pressed = [&](const std::string& from) {
          // The frame's words as this page shows the caption.
          const std::optional<Calc_Screen::Input_Refusal> refusal = s->Frame_Input_Refusal();
          s->Command_Button(Command::Calculate)->setFocus();
          messenger.Clear();
          s->Calculate();
          const std::string said = messenger.Shown().empty() ? std::string() : messenger.Last().text;
          if (s->Results_Shown) faults.push_back(from + ": calculated");
          if (!refusal || said != refusal->message)
            faults.push_back(from + ": said \"" + said + "\", not the frame's refusal");
          if (test::Focused_Control(s) != w) faults.push_back(from + ": the focus on " + Name_Of(test::Focused_Control(s)));
        };
        const std::vector<std::pair<QWidget*, std::string>> pages = Every_Page(s);
        if (pages.empty()) pressed(c);
        for (const auto& [page, caption] : pages) {
          Bring_To_Front(page);
          pressed(c + ", Calculate on the page " + caption);
        }
        ++held;
      }
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  if (held == 0) GTEST_SKIP() << "no input of a physics kind";
}

// Every cell of every input grid of the sample, and every editable list that takes a number,
// given what people type and paste and what a damaged file holds, as the fields are: the texts
// that are no number as a field takes it ("1,5", "12abc", "0x10", "1_000", "&H10", "inf",
// "1e400"), the ends of a double (1e308, 1e-300) and a value just outside the kind of its column
// are refused before the calculation runs, on the list, or on the grid with the cell selected and
// its row named; a number with blanks (" 2 ") is a number. Each row deleted, a row added at the
// end and one inserted before the first end in results or in a refusal that names its field.
TEST_P(Every_Input, EveryGridCellAndEditableListIsHeldToTheRulesOfAField) {
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  const Screen_Spec spec = s->Spec();
  std::vector<std::string> faults;
  int doors = 0;
  const auto calculate = [&] {
    s->Command_Button(Command::Calculate)->setFocus();
    messenger.Clear();
    s->Calculate();
    return messenger.Shown().empty() ? std::string() : messenger.Last().text;
  };
  // An end in usable results, or in a refusal that names its field and leaves nothing on view.
  const auto usable = [&](const std::string& c, const std::string& said) {
    if (s->Results_Shown)
      for (const std::string& f : test::Result_Faults(*s, spec)) faults.push_back(c + ": " + f);
    else
      for (const std::string& f : test::Refusal_Faults(*s, spec, said, true)) faults.push_back(c + ": " + f);
  };

  for (const Input_Grid_Spec& g : spec.grids) {
    Calc_Grid* grid = s->GRD(g.index);
    if (!grid) continue;
    const std::string name = "GRD " + std::to_string(g.index);
    s->Fill_Sample();
    const int rows = grid->Data_Rows();
    for (int row = 1; row <= rows; ++row)
      for (int col = 1; col <= grid->Data_Columns(); ++col) {
        if (g.columns[static_cast<size_t>(col - 1)].editor == Grid_Editor::None) continue;
        const bool code = g.columns[static_cast<size_t>(col - 1)].editor == Grid_Editor::Code_List;
        std::vector<std::pair<std::string, bool>> texts = {{"1,5", true}, {"1e308", true}, {"1e-300", true},
                                                           {"1e400", true}, {" 2 ", false}};
        // A code list's text that is no number is a code, looked up (and not found) by the screen.
        if (!code)
          for (const char* t : {"12abc", "0x10", "&H10", "inf", "nan"}) texts.push_back({t, true});
        for (const std::string& v : Values_Just_Outside(s->Cell_Kind(g, col), s->Cell_Unit(g, col), spec.gas_record,
                                                        s->Input_Atmosphere()))
          texts.push_back({v, true});
        for (const auto& [text, refused] : texts) {
          const std::string c = name + " row " + std::to_string(row) + " column " + std::to_string(col) + " = \"" +
                                text + "\"";
          s->Fill_Sample();
          grid->Set_Cell(row, col, text);
          const std::string said = calculate();
          ++doors;
          if (!refused) {
            usable(c, said);
            continue;
          }
          if (s->Results_Shown) {
            faults.push_back(c + ": calculated");
            continue;
          }
          if (said == s->Calc_Error_Message()) faults.push_back(c + ": the calculation error");
          if (test::Focused_Control(s) != grid)
            faults.push_back(c + ": refused with \"" + said + "\" and the focus on " + Name_Of(test::Focused_Control(s)));
          else if (grid->Current_Row() != row || grid->currentColumn() != col)
            faults.push_back(c + ": refused with \"" + said + "\" on the cell " + std::to_string(grid->Current_Row()) +
                             ", " + std::to_string(grid->currentColumn()));
          for (const std::string& f : test::Refusal_Faults(*s, spec, said, false)) faults.push_back(c + ": " + f);
        }
      }
    // The rows: each deleted, one added at the end, one inserted before the first.
    std::vector<std::pair<std::string, std::function<void()>>> edits;
    for (int row = 1; row <= rows; ++row)
      edits.push_back({"row " + std::to_string(row) + " deleted", [grid, row] {
                         grid->Set_Current(row, 1);  // a click on its first cell, whose editor opens
                         grid->Del_Record();
                       }});
    for (int row = 2; row <= rows; ++row)
      for (const int to : {row - 1, row + 1})
        if (to <= rows)
          edits.push_back({"row " + std::to_string(row) + " moved to " + std::to_string(to), [grid, row, to] {
                             grid->Set_Current(row, 1);
                             grid->Move_Record();
                             grid->Set_Current(to, 1);
                           }});
    edits.push_back({"a row added", [grid] { grid->Add_Record(0); }});
    edits.push_back({"a row inserted before the first", [grid] {
                       grid->Set_Current(1, 1);
                       grid->Add_Record(1);
                     }});
    // A refusal of the rows as edited is the grid's: the focus on it, never on a field it spares.
    for (const auto& [what, edit] : edits) {
      s->Fill_Sample();
      edit();
      grid->Hide_Edit(true);
      const std::string said = calculate();
      usable(name + " " + what, said);
      if (!s->Results_Shown && !messenger.Shown().empty() && messenger.Last().icon == Msg_Icon::Error &&
          !test::Is_Own_Text(said) && test::Focused_Control(s) != grid)
        faults.push_back(name + " " + what + ": refused with \"" + said + "\" and the focus on " +
                         Name_Of(test::Focused_Control(s)));
      ++doors;
    }
  }

  for (const Field_Spec& f : spec.fields) {
    if (f.dat >= 100 || !f.number || (f.code_list.empty() && f.choices.empty())) continue;
    s->Fill_Sample();
    QComboBox* list = s->DAT_LST(f.dat);
    if (!list || !list->isEditable() || !Shown_As_Input(list, s)) continue;
    for (const char* text : {"0x10", "1_000", "&H10", "12abc", "1,000", "inf", "1e400"}) {
      const std::string c = "DAT_LST " + std::to_string(f.dat) + " = \"" + text + "\"";
      s->Fill_Sample();
      Set_Control_Text(list, text);  // pasted
      const std::string said = calculate();
      ++doors;
      if (s->Results_Shown)
        faults.push_back(c + ": calculated");
      else if (test::Focused_Control(s) != list)
        faults.push_back(c + ": refused with \"" + said + "\" and the focus on " + Name_Of(test::Focused_Control(s)));
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  if (doors == 0) GTEST_SKIP() << "no input grid or editable list";
}

// Each numeric input set to 0 and left empty, whichever quantity the screen solves for: a
// refusal of it puts the focus on it, or on a list or grid of its page, unless the refusal's
// words name a relation of it with another field, or a state of several inputs.
TEST_P(Every_Input, AFieldAtZeroOrEmptyIsRefusedOnItselfWhateverIsSolvedFor) {
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  const Screen_Spec spec = s->Spec();
  std::vector<int> solves = {-1};
  for (const std::vector<int>* group : {&spec.solve_for, &spec.solve_for_2})
    for (int i : *group) solves.push_back(i);
  std::vector<std::string> faults;
  for (int solve : solves) {
    // From the sample's answer, as a user solves the same case for another quantity.
    const auto restore = [&] {
      s->Fill_Sample();
      s->Calculate();
      if (solve >= 0 && s->CALC(solve) && s->CALC(solve)->isEnabled()) s->Solve_For_Click(solve);
    };
    restore();
    messenger.Clear();
    s->Calculate();
    if (!s->Results_Shown) continue;  // a quantity the sample's method does not solve
    for (const Field_Spec& f : spec.fields) {
      if (f.dat >= 100 || f.units_only || f.text_box || f.date || f.input_only || !f.number) continue;
      const bool list = !f.code_list.empty() || !f.choices.empty();
      for (const char* value : {"0", ""}) {
        if (list && *value == 0) continue;
        restore();
        QWidget* w = Find_Control(s, list ? Role::DAT_LST : Role::DAT, f.dat);
        Bring_To_Front(w);
        if (!w || !Shown_As_Input(w, s)) continue;
        if (list && !qobject_cast<QComboBox*>(w)->isEditable()) continue;
        if (*value == 0)
          Set_Control_Text(w, "");
        else
          test::Type_Value(*s, f.dat, list, value);
        s->Command_Button(Command::Calculate)->setFocus();
        messenger.Clear();
        s->Calculate();
        if (s->Results_Shown || messenger.Shown().empty() || messenger.Last().icon != Msg_Icon::Error) continue;
        const std::string said = messenger.Last().text;
        if (test::Is_Own_Text(said) || Is_Relation_Text(said)) continue;
        // No answer the quantity solved for could take: the frame's error names that quantity.
        const QWidget* focus = test::Focused_Control(s);
        const bool solved = focus && std::any_of(spec.fields.begin(), spec.fields.end(), [&](const Field_Spec& g) {
          return g.calc >= 0 && (g.calc == s->Solve_For_Index || g.calc == s->Solve_For_Index_2) &&
                 Find_Control(s, Role::DAT, g.dat) == focus;
        });
        if (said == s->Calc_Error_Message() && solved) continue;
        const std::string name = "solve for " + std::to_string(solve) + ", " + (list ? "DAT_LST " : "DAT ") +
                                 std::to_string(f.dat);
        if (focus != w && !Beside_On_Its_Page(focus, w))
          faults.push_back(name + " = \"" + value + "\": refused with \"" + said + "\" and the focus on " +
                           Name_Of(focus));
      }
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Every_Input, ::testing::ValuesIn(Calculation_Screens()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx

namespace kx {
namespace {

// Cases found by hand on shipped samples, each as a user works it from the calculated sample:
// an input no engineer could mean refused on its own field (its focus, an error box that is not
// the general calculation error, no result left on view), and inputs an engineer could mean
// calculated.
struct Row_Step {
  enum class How { Type, Pick, Set } how;  // typed, an entry picked by its text, a file's text
  Role role;
  int index;
  std::string text;
};
struct Input_Row {
  std::string name;
  std::string screen;
  std::vector<Row_Step> steps;
  int command = -1;                       // CMD pressed; -1 Calculate
  std::optional<Control_Ref> refused_on;  // none: results
};
using H = Row_Step::How;
Row_Step Typed(int dat, std::string text) { return {H::Type, Role::DAT, dat, std::move(text)}; }
Row_Step Typed_List(int dat, std::string text) { return {H::Type, Role::DAT_LST, dat, std::move(text)}; }
Row_Step Unit(int list, std::string text) { return {H::Pick, Role::UNIT_LST, list, std::move(text)}; }

const std::vector<Input_Row>& Input_Rows() {
  static const std::vector<Input_Row> rows = {
      // Nothing ends the program: a MatchMaker's lists run through the frame's rules and guard.
      {"MatchMeter_Elevation_1e308_List_Matching", "MatchMeter", {Typed(6, "1e308")}, 6, Dat(6)},
      {"MatchMeter_Elevation_1e308_List_All", "MatchMeter", {Typed(6, "1e308")}, 0, Dat(6)},
      {"MatchMeter_Upper_Limit_1e308", "MatchMeter", {Typed(4, "1e308")}, 6, Dat(4)},
      // Sizes no engineer could mean.
      {"Diaphragm_Flow_1e308", "CalcMeter", {Typed(3, "1e308")}, -1, Dat(3)},
      {"Vent_Count_1e308", "CalcPipeVent", {Typed(0, "1e308")}, -1, Dat(0)},
      {"Velocity_Diameter_1e308", "CalcVelocity", {Typed_List(0, "1e308")}, -1, Dat_Lst(0)},
      {"Pipe_Flow_Efficiency_1e_300", "CalcPipeFlow", {Typed(pf::Efficiency, "1e-300")}, -1, Dat(pf::Efficiency)},
      {"Pipe_Flow_Length_1e_300", "CalcPipeFlow", {Typed(pf::Length, "1e-300")}, -1, Dat(pf::Length)},
      // Typed texts that are not wholly a number, and those that are.
      {"Pipe_Flow_Length_1_000", "CalcPipeFlow", {Typed(pf::Length, "1,000")}, -1, Dat(pf::Length)},
      {"Pipe_Flow_Length_12abc", "CalcPipeFlow", {{H::Set, Role::DAT, pf::Length, "12abc"}}, -1, Dat(pf::Length)},
      {"Pipe_Flow_Length_Blanks_2", "CalcPipeFlow", {Typed(pf::Length, "  2  ")}, -1, std::nullopt},
      {"Pipe_Flow_Length_2_Point", "CalcPipeFlow", {Typed(pf::Length, "2.")}, -1, std::nullopt},
      {"Pipe_Flow_Length_Point_5", "CalcPipeFlow", {Typed(pf::Length, ".5")}, -1, std::nullopt},
      // The field at fault, and no other.
      {"Bending_Modulus_1e_300", "CalcBendStress", {Typed(8, "1e-300")}, -1, Dat(8)},
      {"Bending_Uniform_Load_1e308", "CalcBendStress", {Typed(3, "1e308")}, -1, Dat(3)},
      {"Bending_Density_1e308", "CalcBendStress", {Typed(12, "1e308")}, -1, Dat(12)},
      {"Cone_Expansion_Factor_2", "CalcCone", {Typed(11, "2")}, -1, Dat(11)},
      {"Plastic_Design_Hydrostatic_Strength_800000", "CalcPDesign", {Typed(4, "800000")}, -1, Dat(4)},
      {"Steel_Design_SMYS_35000000", "CalcSDesign", {Typed(2, "35000000")}, -1, Dat(2)},
      {"Joule_Thomson_Coefficient_Point_5", "CalcJTTemp", {Typed(0, ".5")}, -1, Dat(0)},
      // A droop is a part of the set point.
      {"Regulator_Droop_1000_Percent", "CalcRegulator", {Unit(8, "Percent"), Typed_List(8, "1000")}, -1, Dat_Lst(8)},
      {"Regulator_Droop_Below_Zero", "CalcRegulator", {Unit(8, "Percent"), Typed_List(8, "-0.5")}, -1, Dat_Lst(8)},
      {"Capacity_Table_Droop_1e308", "CalcRegCap", {Unit(8, "Percent"), Typed_List(8, "1e308")}, -1, Dat_Lst(8)},
      {"Capacity_Table_Droop_Below_Zero", "CalcRegCap", {Unit(8, "Percent"), Typed_List(8, "-0.5")}, -1, Dat_Lst(8)},
      {"Regulator_Droop_Ten_Percent", "CalcRegulator", {Unit(8, "Percent"), Typed_List(8, "10")}, -1, std::nullopt},
      // A screen that runs no gas method takes any temperature above absolute zero.
      {"Average_Temperature_0_R", "CalcTAve", {Unit(0, "Rankine"), Typed(0, "0"), Typed(1, "0")}, -1, std::nullopt},
      {"Average_Temperature_100_K",
       "CalcTAve",
       {Unit(0, "Kelvin"), Typed(0, "100"), Typed(1, "100")},
       -1,
       std::nullopt},
      {"Average_Temperature_Minus_250_F", "CalcTAve", {Unit(0, "Fahrenheit"), Typed(0, "-250")}, -1, std::nullopt},
      {"Average_Temperature_800_F",
       "CalcTAve",
       {Unit(0, "Fahrenheit"), Typed(0, "760"), Typed(1, "800")},
       -1,
       std::nullopt},
      {"Average_Temperature_Below_Absolute_Zero", "CalcTAve", {Unit(0, "Rankine"), Typed(0, "-1")}, -1, Dat(0)},
      // Editable lists take no text that is not wholly a number.
      {"Transient_Display_Increment_Hex", "CalcPipeTran",
       {{H::Set, Role::DAT_LST, pipe_tran::Display_Increment, "&H10"}}, -1, Dat_Lst(pipe_tran::Display_Increment)},
      {"Transient_Maximum_Time_Step_0x10", "CalcPipeTran", {{H::Set, Role::DAT_LST, pipe_tran::Max_Time_Step, "0x10"}},
       -1, Dat_Lst(pipe_tran::Max_Time_Step)},
      {"MAOP_Outside_Diameter_1_000", "CalcMAOP", {{H::Set, Role::DAT_LST, maop::Diameter, "1,000"}}, -1,
       Dat_Lst(maop::Diameter)},
      {"MAOP_Outside_Diameter_12abc", "CalcMAOP", {{H::Set, Role::DAT_LST, maop::Diameter, "12abc"}}, -1,
       Dat_Lst(maop::Diameter)},
  };
  return rows;
}

class Input_Row_Test : public test::Catalogue_Screen_Test {
 protected:
  const Input_Row& Row() const {
    for (const Input_Row& r : Input_Rows())
      if (r.name == GetParam()) return r;
    throw std::logic_error("no row " + GetParam());
  }
  std::string Window() const override { return Row().screen; }
};

class Every_Input_Frame : public test::Catalogue_Screen_Test {
 protected:
  std::string Window() const override { return "CalcPId"; }
};

TEST_P(Input_Row_Test, IsRefusedOnItsOwnFieldOrCalculated) {
  const Input_Row& row = Row();
  world_.emplace(dir);
  ASSERT_TRUE(world_->Laid_Out());
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  s->Fill_Sample();
  if (s->Command_Button(Command::Calculate)) s->Calculate();
  for (const Row_Step& step : row.steps) {
    if (step.how == H::Pick) {
      auto* list = qobject_cast<QComboBox*>(Find_Control(s, step.role, step.index));
      ASSERT_TRUE(list);
      const int k = list->findText(QString::fromStdString(step.text));
      ASSERT_GE(k, 0) << step.text;
      test::Pick_Entry(*s, step.role, step.index, k);
    } else if (step.how == H::Set) {
      Set_Control_Text(Find_Control(s, step.role, step.index), step.text);
    } else {
      test::Type_Value(*s, step.index, step.role == Role::DAT_LST, step.text);
    }
  }
  QPushButton* command = row.command < 0 ? s->Command_Button(Command::Calculate) : s->CMD(row.command);
  ASSERT_TRUE(command);
  command->setFocus();
  messenger.Clear();
  try {
    command->click();
  } catch (...) {
    FAIL() << "an exception left the command";
  }
  const std::string said = messenger.Shown().empty() ? std::string() : messenger.Last().text;
  if (!row.refused_on) {
    EXPECT_TRUE(s->Results_Shown) << said;
    for (const std::string& f : test::Result_Faults(*s, s->Spec())) ADD_FAILURE() << f;
    return;
  }
  EXPECT_FALSE(s->Results_Shown);
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said, s->Calc_Error_Message());
  EXPECT_EQ(test::Focused_Control(s), Find_Control(s, row.refused_on->role, row.refused_on->index))
      << "refused with \"" << said << "\" and the focus on " << test::Name_Of(test::Focused_Control(s));
  for (const std::string& f : test::Refusal_Faults(*s, s->Spec(), said, false)) ADD_FAILURE() << f;
}

// A dimension ratio has no unit: the row that holds a wall in the diameter's unit under the other
// methods shows none under the ratio's, and no unit class judges it (it was a length in inches).
TEST_F(Every_Input_Frame, ADimensionRatioHasNoUnit) {
  world_.emplace(dir);
  ASSERT_TRUE(world_->Laid_Out());
  Calc_Screen* s = Open();
  ASSERT_TRUE(s);
  s->Fill_Sample();
  s->Calculate();
  ASSERT_TRUE(s->Results_Shown);
  const Field_Spec* ratio = nullptr;
  for (const Field_Spec& f : s->Spec().fields)
    if (f.dat == pid::Wall) ratio = &f;
  ASSERT_TRUE(ratio);
  EXPECT_EQ(s->Input_Unit(*ratio), "");
  EXPECT_EQ(s->Input_Kind(*ratio), Value_Kind::Any);
  // Under a wall-thickness method the row is a length in the diameter's unit again.
  auto* methods = s->LST(pid::Method);
  const int wall = methods->findText(QStringLiteral("Outside Diameter & Wall Thickness - Customary"));
  ASSERT_GE(wall, 0);
  test::Pick_Entry(*s, Role::LST, pid::Method, wall);
  EXPECT_EQ(s->Input_Unit(*ratio), "Inches");
  EXPECT_EQ(s->Input_Kind(*ratio), Value_Kind::Not_Negative);
}

std::vector<std::string> Row_Names() {
  std::vector<std::string> names;
  for (const Input_Row& r : Input_Rows()) names.push_back(r.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Rows, Input_Row_Test, ::testing::ValuesIn(Row_Names()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx
