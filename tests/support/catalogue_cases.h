// What the catalogue-wide tests of inputs share: a case typed and picked as a user types and
// picks, the way back to the calculated sample between cases, and the rules every case's end is
// held to (results an engineer can use, or a refusal that names its field and leaves no result
// of another case on view). tests/app/ui/every_input_test.cpp moves one input at a time,
// tests/app/ui/several_inputs_test.cpp several at once.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/calc_outcome.h"
#include "common/globals.h"
#include "common/input_rules.h"
#include "common/number_entry.h"
#include "common/units.h"
#include "support/calc_file_fixtures.h"
#include "support/catalogue_screens.h"
#include "support/comma_locale.h"
#include "support/open_screens.h"
#include "support/sample_world.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx::test {

inline std::string Number_Text(double v) {
  char b[48];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

// The decimals a number text shows (its leading number's), its point the desktop's or ".".
inline int Shown_Decimals(const std::string& text) {
  const std::string number = QString::fromStdString(text).trimmed().section(QLatin1Char(' '), 0, 0).toStdString();
  size_t point = number.find(Decimal_Symbol());
  if (point == std::string::npos) point = number.find('.');
  if (point == std::string::npos) return 0;
  size_t end = point + 1;
  while (end < number.size() && std::isdigit(static_cast<unsigned char>(number[end]))) ++end;
  return static_cast<int>(end - point - 1);
}

// The calculation screens but the four stations, which their own generated tests hold.
inline std::vector<std::string> Screens_Not_Stations() {
  std::vector<std::string> names;
  for (const std::string& name : Calculation_Screens())
    if (name != "CalcRegRlf" && name != "CalcMonitor" && name != "CalcRegRlfRlf" && name != "CalcRegRlf2Cut")
      names.push_back(name);
  return names;
}

// A fault cases find today inside one screen's calculation, with its reason: a list of them
// only ever shrinks.
struct Excused_Fault {
  const char* screen;
  const char* fault;  // what the fault says contains this
  const char* reason;
};
// Fails on each fault of the screen that no row excuses and, where every case was worked
// (`all_cases`), on each row of the screen that no fault needs any more.
inline void Hold_Faults(const std::string& screen, const std::vector<std::string>& faults,
                        const std::vector<Excused_Fault>& excused, bool all_cases = true) {
  std::vector<bool> used(excused.size());
  for (const std::string& f : faults) {
    bool excuse = false;
    for (std::size_t k = 0; k < excused.size() && !excuse; ++k)
      if (screen == excused[k].screen && f.find(excused[k].fault) != std::string::npos) excuse = used[k] = true;
    if (!excuse) ADD_FAILURE() << f;
  }
  if (all_cases)
    for (std::size_t k = 0; k < excused.size(); ++k)
      if (screen == excused[k].screen && !used[k])
        ADD_FAILURE() << "excused but no case needs it any more: " << excused[k].fault << " (" << excused[k].reason
                      << ")";
}

// Refusals of a state no single input causes, each the screen's own text for that case.
struct Own_Text {
  const char* start;
  const char* reason;
};
inline const std::vector<Own_Text>& Own_Texts() {
  static const std::vector<Own_Text> texts = {
      {"Composition Does Not Total 100 Percent", "the components together, not one of them"},
      {"Insufficient Pressure Downstream Of The", "the whole service line cannot deliver the load"},
      {"Out-Of-Range Value. The Selected Method Requires", "the ISO 5167 method's range of sizes and ratios"},
      {"The Specific Gravity Is Not Indicated To Be A Real Gas Value", "the method needs a real-gas gravity"},
      {"Out Of Limits Pressure Value. The Selected Method Requires", "the simple GPSA method near atmospheric"},
      {"An Error Occured Calculating The Compressibility Value", "after the method's own range message"},
      {"No Solution - The Calculated Temperature Is Below Absolute Zero", "coefficient and drop together"},
      {"No Solution - The Calculated Pressure Is Below Zero Absolute", "the temperatures and the coefficient together"},
      {"The Pressure Value Is Outside The Limits Of The Calculation Method", "the method's range, named in words"},
      {"The Temperature Value Is Outside The Limits Of The Calculation Method", "the method's range, named in words"},
      {"No Item Selected For Calculation", "a quantity the chosen method does not solve"},
  };
  return texts;
}
inline bool Is_Own_Text(const std::string& said) {
  return std::any_of(Own_Texts().begin(), Own_Texts().end(),
                     [&](const Own_Text& t) { return said.rfind(t.start, 0) == 0; });
}

// The control that holds the focus, as the screen names it (a list's own edit is the list).
inline const QWidget* Focused_Control(const Calc_Screen* s) {
  const QWidget* w = s->focusWidget();
  while (w && w != s && !Control_Role(w)) w = w->parentWidget();
  return w == s ? nullptr : w;
}

inline bool Names_A_Field(const QWidget* w) {
  if (!w) return false;
  const std::optional<Role> r = Control_Role(w);
  if (!r) return false;
  switch (*r) {
    // A field numbered among the results is one where it takes a value (an allowed stress
    // beside the quantity solved for).
    case Role::DAT: return Control_Index(w) < 100 || Shown_As_Input(w, w->window());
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

inline std::string Name_Of(const QWidget* w) {
  std::ostringstream o;
  if (!w)
    o << "nothing";
  else
    o << w->objectName().toStdString() << "(" << Control_Index(w) << ")";
  return o.str();
}

// The number a result text starts with and the unit after it.
inline bool Number_And_Unit(const std::string& text, double& value, std::string& unit) {
  const QString t = QString::fromStdString(text).trimmed();
  const QString first = t.section(QLatin1Char(' '), 0, 0);
  if (!Is_Number_Entry_Text(first.toStdString())) return false;
  value = Text_To_Value(first.toStdString());
  unit = t.section(QLatin1Char(' '), 1).trimmed().toStdString();
  return true;
}

// A value typed as a user types it: the field's text selected, then the keys.
inline void Type_Value(Calc_Screen& t, int dat, bool list, const std::string& value) {
  QLineEdit* e = list ? (t.DAT_LST(dat) ? t.DAT_LST(dat)->lineEdit() : nullptr) : t.DAT(dat);
  if (!e) return;
  t.Focus_Control(list ? static_cast<QWidget*>(t.DAT_LST(dat)) : e);
  e->selectAll();
  QTest::keyClicks(e, QString::fromStdString(value));
}

// An entry of a list picked as the user picks it.
inline void Pick_Entry(Calc_Screen& t, Role role, int index, int k) {
  auto* l = qobject_cast<QComboBox*>(Find_Control(&t, role, index));
  if (!l) return;
  l->setCurrentIndex(k);
  emit l->activated(k);
}

// Whether the field is a result of the case the screen calculated.
inline bool Is_Result_Of_Case(const Calc_Screen& s, const Field_Spec& f, QWidget*& w) {
  const bool solved = f.calc >= 0 && (f.calc == s.Solve_For_Index || f.calc == s.Solve_For_Index_2);
  w = Find_Control(&s, Role::DAT, f.dat);
  if (!w) w = Find_Control(&s, Role::DAT_LST, f.dat);
  return w && (s.Clears_Result(f.dat) || solved || w->property("kxCalculated").toBool());
}

// Every result a case shows, on every page, by its DAT, each decimal comma read as a point: one
// case's answers on two desktops, the one writing commas, compare equal.
inline std::map<int, std::string> Results_In_Points(const Calc_Screen& s) {
  std::map<int, std::string> texts;
  for (const Field_Spec& f : s.Spec().fields)
    if (QWidget* w = nullptr; Is_Result_Of_Case(s, f, w)) {
      std::string text = Control_Text(w);
      std::replace(text.begin(), text.end(), ',', '.');
      texts[f.dat] = text;
    }
  return texts;
}

// What a success shows that no engineer could use: a number a field cannot show, an absolute
// pressure below zero, a temperature below absolute zero, no time beside a change of volume (a
// section filled or vented in "0.000 Seconds").
inline std::vector<std::string> Result_Faults(const Calc_Screen& s, const Screen_Spec& spec) {
  std::vector<std::string> faults;
  std::string no_time, volume;  // a time shown as 0, a change of volume shown not 0
  for (const Field_Spec& f : spec.fields) {
    QWidget* w = nullptr;
    if (!Is_Result_Of_Case(s, f, w)) continue;
    const std::string text = Control_Text(w);
    if (Unusable_Result_Text(text)) faults.push_back(Name_Of(w) + " shows " + text);
    double value = 0;
    std::string unit;
    if (!Number_And_Unit(text, value, unit)) continue;
    if (const std::string beside = s.Input_Unit(f); !beside.empty()) unit = beside;
    // Below zero absolute: a difference shown in the list's unit may be 0, never this.
    if (Is_Abs_Unit(unit) != 0 && value < 0) faults.push_back(Name_Of(w) + " shows an absolute pressure of " + text);
    const bool scale = unit == "F" || unit == "Fahrenheit" || unit == "C" || unit == "Celsius" || unit == "K" ||
                       unit == "Kelvin" || unit == "R" || unit == "Rankine";
    if (scale && Convert_Temp(unit, "R", static_cast<float>(value)) < -0.01)  // absolute zero, as a Single gives it
      faults.push_back(Name_Of(w) + " shows a temperature below absolute zero: " + text);
    // An efficiency is at most 1 (100 %), as one typed is.
    if (s.Input_Kind(f) == Value_Kind::Fraction && !unit.empty() && Unit_Class_Of({"EUS"}, unit) == "EUS" &&
        !Fraction_Within_Unity(value * static_cast<double>(Get_Unit_Factor("EUS", unit))))
      faults.push_back(Name_Of(w) + " shows an efficiency of " + text);
    if (value == 0 && Unit_Class_Of({"TIMESUS"}, unit) == "TIMESUS") no_time = Name_Of(w) + " " + text;
    const bool change = f.caption.rfind("Change", 0) == 0;  // "Change In Volume:", of the gas moved
    if (change && value != 0 && Unit_Class_Of({"VOLUS"}, unit) == "VOLUS") volume = Name_Of(w) + " " + text;
  }
  if (!no_time.empty() && !volume.empty()) faults.push_back(no_time + " shows no time beside " + volume);
  return faults;
}

// The figures on a screen no field holds: a number of 16 digits or more from its first that is
// not 0 (its grouping marks and decimal point read out), in any text a control shows, on every
// page (a field, a caption, a list, a box of lines, a cell of a table, a line of a list of
// components). No result, total or echo of an input has so many: more than twice the digits a
// Single carries, far past the magnitudes a field shows (a tiny value's leading zeros are no
// digits of it).
inline std::vector<std::string> Long_Figure_Faults(const QWidget& s) {
  std::vector<std::string> faults;
  const auto check = [&](const QWidget* w, const QString& text) {
    QString t = text;
    for (const std::string& mark : {Grouping_Symbol(), Decimal_Symbol()})
      if (!mark.empty()) t.remove(QString::fromStdString(mark));
    t.remove(QChar(0x202F)).remove(QChar(0x00A0));
    int run = 0;
    for (const QChar c : t) {
      run = !c.isDigit() ? 0 : run > 0 || c != QLatin1Char('0') ? run + 1 : 0;
      if (run == 16) {
        faults.push_back(Name_Of(w) + " shows a figure of 16 digits or more: " + text.toStdString());
        return;
      }
    }
  };
  for (const QWidget* w : s.findChildren<QWidget*>()) {
    if (w->isHidden()) continue;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
      check(w, e->text());
    else if (const auto* l = qobject_cast<const QLabel*>(w))
      check(w, l->text());
    else if (const auto* c = qobject_cast<const QComboBox*>(w))
      check(w, c->currentText());
    else if (const auto* box = qobject_cast<const QPlainTextEdit*>(w))
      check(w, box->toPlainText());
    else if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
      for (int r = 0; r < table->rowCount(); ++r)
        for (int k = 0; k < table->columnCount(); ++k)
          if (const QTableWidgetItem* it = table->item(r, k)) check(w, it->text());
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
      for (int r = 0; r < list->count(); ++r) check(w, list->item(r)->text());
    }
  }
  return faults;
}

// What a refusal does wrong: a result of another case left on view, or (unless it is a
// screen's own text for a state of several inputs, or a value pushed far off that outgrew a
// field) the focus on no field.
inline std::vector<std::string> Refusal_Faults(const Calc_Screen& s, const Screen_Spec& spec, const std::string& said,
                                               bool far_off) {
  std::vector<std::string> faults;
  for (const Field_Spec& f : spec.fields)
    if (s.Clears_Result(f.dat))
      if (QWidget* w = Find_Control(&s, Role::DAT, f.dat); w && !Control_Text(w).empty())
        faults.push_back("refused (" + said + ") with " + Name_Of(w) + " still showing " + Control_Text(w));
  for (const auto& [role, index] : spec.result_notes)  // a run's note ("*Choked Flow Present ...")
    if (QWidget* w = Find_Control(&s, role, index); w && !w->isHidden() && !Control_Text(w).empty())
      faults.push_back("refused (" + said + ") with the note " + Name_Of(w) + " still showing " + Control_Text(w));
  // Nor the last case's answer in the field solved for (Hoop Stress kept 40000.000 beside a
  // refused pressure): a text the calculation put there and nothing has changed since.
  for (const Field_Spec& f : spec.fields)
    if (const QLineEdit* e = f.dat < 100 && f.calc >= 0 && (f.calc == s.Solve_For_Index || f.calc == s.Solve_For_Index_2)
                                 ? s.DAT(f.dat)
                                 : nullptr;
        e && !e->text().isEmpty() && e->property("kxResultText").toString() == e->text())
      faults.push_back("refused (" + said + ") with the last answer in " + Name_Of(e) + " still showing " +
                       e->text().toStdString());
  if (said.empty()) return faults;  // stopped by a question answered No: nothing shown
  const QWidget* focus = Focused_Control(&s);
  const bool far_fault = far_off && (said == s.Calc_Error_Message() || said.rfind("Error Calculating ", 0) == 0);
  if (!Names_A_Field(focus) && !Is_Own_Text(said) && !far_fault)
    faults.push_back("refused with \"" + said + "\" and the focus on " + Name_Of(focus));
  return faults;
}

// The calculated sample each case starts from, and the way back to it: the lists and the
// quantity solved for as they were, the sample's values, the other inputs' texts; a screen that
// will not come back is opened anew (`reopen` gives one with its sample calculated).
class Sample_Baseline {
 public:
  Sample_Baseline(Calc_Screen* s, std::function<Calc_Screen*()> reopen, Scripted_Messenger& messenger)
      : current_(s), reopen_(std::move(reopen)), messenger_(messenger), spec_(s->Spec()),
        solve_(s->Solve_For_Index), solve_2_(s->Solve_For_Index_2), inputs_(Inputs_Of(s->Snapshot(false))) {
    for (const Field_Spec& f : spec_.fields)
      if (QLineEdit* e = f.dat < 100 ? s->DAT(f.dat) : nullptr) texts_[f.dat] = {Control_Text(e), Value_Text(e)};
    for (QComboBox* c : s->findChildren<QComboBox*>())
      if (const auto r = Role_Of(c->objectName().toStdString()); r && !c->isEditable())
        indices_[{*r, Control_Index(c)}] = c->currentIndex();
  }
  Calc_Screen* Screen() const { return current_; }
  const Screen_Spec& Spec() const { return spec_; }
  int Sample_Solve_For() const { return solve_; }
  int Sample_Solve_For_2() const { return solve_2_; }

  // Back to the sample: the inputs put back, else the sample filled and calculated again, else a
  // screen opened anew. A case that solves for another quantity starts from the sample's answer.
  void Restore(bool calculated) {
    Put_Back();
    if (Same_Inputs(current_) && !calculated) return;
    current_->Fill_Sample();
    Put_Back();
    current_->Calculate();
    messenger_.Clear();
    if (current_->Results_Shown && Same_Inputs(current_)) return;
    current_->Cancel_Pressed = true;
    current_->close();
    current_ = reopen_();
  }

 private:
  // The inputs but the quantities solved for, now and in the sample, compared where they lie
  // (no copy of either: a case asks it once or twice).
  bool Same_Inputs(Calc_Screen* t) const {
    const Calc_Snapshot snap = t->Snapshot(false);
    const int solved[] = {t->Solve_For_Index, t->Solve_For_Index_2, solve_, solve_2_};
    const auto compared = [&](const Control_Ref& ref) {
      return Is_Input_Ref(ref) && !(ref.role == Role::DAT && std::find(std::begin(solved), std::end(solved),
                                                                       ref.index) != std::end(solved));
    };
    const auto count = [&](const std::map<Control_Ref, Control_State>& controls) {
      return std::count_if(controls.begin(), controls.end(), [&](const auto& c) { return compared(c.first); });
    };
    if (count(snap.controls) != count(inputs_)) return false;
    for (const auto& [ref, state] : inputs_) {
      if (!compared(ref)) continue;
      const auto it = snap.controls.find(ref);
      if (it == snap.controls.end() || it->second.text != state.text || it->second.checked != state.checked ||
          it->second.lines != state.lines)
        return false;
    }
    return true;
  }
  // The inputs as they were: lists first (their choices shape the rows), the quantity solved
  // for, then the texts.
  void Put_Back() {
    for (const auto& [ref, index] : indices_)
      if (auto* c = qobject_cast<QComboBox*>(Find_Control(current_, ref.role, ref.index));
          c && c->currentIndex() != index) {
        c->setCurrentIndex(index);
        emit c->activated(index);
      }
    if (solve_ >= 0 && current_->Solve_For_Index != solve_) current_->Solve_For_Click(solve_);
    if (solve_2_ > 0 && current_->Solve_For_Index_2 != solve_2_) current_->Solve_For_Click(solve_2_);
    for (const auto& [dat, texts] : texts_)
      if (QLineEdit* e = current_->DAT(dat); e && Control_Text(e) != texts.first)
        Set_Exact_Value(e, texts.first, texts.second);
  }

  Calc_Screen* current_;
  std::function<Calc_Screen*()> reopen_;
  Scripted_Messenger& messenger_;
  Screen_Spec spec_;  // the screen may be closed and opened again
  int solve_, solve_2_;
  std::map<Control_Ref, Control_State> inputs_;
  std::map<int, std::pair<std::string, std::string>> texts_;  // shown, exact
  std::map<Control_Ref, int> indices_;
};

// A test of one catalogue screen in its own folders, whatever its parameter holds besides the
// screen (Window names it): the screens it opens are cancelled at its end.
template <class Param>
class Catalogue_Screen_Fixture : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    // A run by hand of the generated cases on another desktop (KX_CATALOGUE_LOCALE: de_DE,
    // tr_TR, fr_FR or ru_RU), set before any screen opens as at a start. The suites that
    // compare with texts written in the C locale are not for it.
    if (const char* name = std::getenv("KX_CATALOGUE_LOCALE"); name && *name)
      for (const Desktop_Locale_Name& l : Made_Locales)
        if (std::string(l.name).starts_with(name)) desktop_.emplace(l);
    Use_Screen_Folders(dir);
    Reset_Form_Registry();
    Pref_Options()[2] = 0;
  }
  void TearDown() override {
    Calc_Screen::Frame_Checks_Inputs() = true;
    Cancel_Screens(open_);
    world_.reset();
    desktop_.reset();
  }
  // The screen the test works.
  virtual std::string Window() const = 0;
  Calc_Screen* Open() {
    const Screen_Entry* e = Find_By_Window_Name(Window());
    auto* s = e && e->create ? qobject_cast<Calc_Screen*>(e->create()) : nullptr;
    return s ? Show_And_Keep(open_, s) : nullptr;
  }
  // The sample, calculated: the state every case starts from.
  void Sample(Calc_Screen& s) {
    s.Fill_Sample();
    s.Calculate();
    messenger.Clear();
  }
  // The screen in a new install with its sample calculated; nullptr for a screen that
  // calculates nothing, or (with a failure) one that does not open or calculate its sample.
  Calc_Screen* Calculated_Sample() {
    world_.emplace(dir);
    EXPECT_TRUE(world_->Laid_Out());
    Calc_Screen* s = Open();
    EXPECT_TRUE(s);
    if (!s || s->Spec().calculation_pending || !s->Command_Button(Command::Calculate)) return nullptr;
    Sample(*s);
    EXPECT_TRUE(s->Results_Shown) << "the sample calculates";
    return s->Results_Shown ? s : nullptr;
  }

  Temp_Dir dir;
  std::optional<Sample_World> world_;
  Scripted_Messenger messenger;
  std::vector<QPointer<Calc_Screen>> open_;
  std::optional<Comma_Locale> desktop_;
};

// A test of one catalogue screen named by the parameter.
class Catalogue_Screen_Test : public Catalogue_Screen_Fixture<std::string> {
 protected:
  // The parameter's screen, unless a test names another.
  std::string Window() const override { return GetParam(); }
};

}  // namespace kx::test
