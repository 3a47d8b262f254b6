// Every calculation screen the catalogue lists that is not a station, worked from its sample in
// a new install with two to four inputs changed at once, drawn with fixed seeds: a value scaled
// by 0.01 to 100, set to 0 or its sign flipped (typed as people type numbers: "  2  ", "2.",
// ".5"), a unit switched with its value converted or not, a list entry changed, another quantity
// solved for. Each case is held to the rules of the one-
// input test (tests/support/catalogue_cases.h): results an engineer can use, or a refusal that
// names its field. A success whose units were switched with their values converted shows the
// results of the same case in the units it had, to the digits shown; a success saved and opened
// again saves to the same bytes. For a longer run by hand, KX_SEVERAL_SEEDS="first-last" (or "n")
// works other seeds and names a Calculate of more than 0.3 s, KX_SEVERAL_DEBUG shows each case's
// inputs as it is calculated.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "app/frame/form_registry.h"
#include "common/globals.h"
#include "common/input_rules.h"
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

// The seeds the suite works; a longer run by hand names others.
std::vector<unsigned> Seeds() {
  if (const char* given = std::getenv("KX_SEVERAL_SEEDS")) {
    unsigned first = 0, last = 0;
    if (std::sscanf(given, "%u-%u", &first, &last) == 2 && last >= first) {
      std::vector<unsigned> seeds;
      for (unsigned s = first; s <= last; ++s) seeds.push_back(s);
      return seeds;
    }
    if (std::sscanf(given, "%u", &first) == 1) return {first};
  }
  return {1, 2, 3};
}
constexpr int Cases_Per_Seed = 8;

// Faults a case finds today inside one screen's calculation or file, each with its reason. The
// list only ever shrinks: a row no case needs any more fails the test.
const std::vector<test::Excused_Fault> Excused_Faults = {};

// Inputs given per unit of their list (the pulse meter's factor: pulses per volume unit): a unit
// switched with them converts them by the inverse of its factor, which no unit class says.
struct Per_Unit {
  const char* screen;
  int dat;
};
const Per_Unit Per_Unit_Inputs[] = {{"CalcPulse", 0}};

// A number as people type it, which is the same number: in blanks ("  2  "), with a point and no
// decimals ("2."), or without the zero before the point (".5"); form 0 as written.
// The point is the desktop's decimal symbol, in which the number is written.
std::string As_Typed(const std::string& number, int form) {
  if (form == 1) return "  " + number + "  ";
  if (form != 2 || number.find_first_of("eE") != std::string::npos) return number;
  const std::string& point = Decimal_Symbol();
  if (number.find(point) == std::string::npos) return number + point;
  if (number.rfind("0" + point, 0) == 0) return number.substr(1);
  if (number.rfind("-0" + point, 0) == 0) return "-" + number.substr(2);
  return number;
}

// One change of a case.
struct Change {
  enum class Kind { Scale, Zero, Flip, Unit, List, Solve_For } kind;
  Role role = Role::DAT;
  int index = 0;          // DAT, the unit list's index, the list's, or the label solved for
  double factor = 1;      // Scale
  int entry = 0;          // Unit, List
  bool convert = false;   // Unit: the values it governs converted
  std::vector<std::size_t> rows;  // Unit: the rows of the fields shown in its unit
  std::string Name(const Calc_Screen& s) const {
    auto* l = qobject_cast<QComboBox*>(Find_Control(&s, role, index));
    const std::string item = l && entry < l->count() ? l->itemText(entry).toStdString() : "?";
    switch (kind) {
      case Kind::Scale: return "DAT " + std::to_string(index) + " x " + test::Number_Text(factor);
      case Kind::Zero: return "DAT " + std::to_string(index) + " = 0";
      case Kind::Flip: return "DAT " + std::to_string(index) + " sign flipped";
      case Kind::Unit:
        return "UNIT_LST " + std::to_string(index) + " " + item + (convert ? " converted" : " unconverted");
      case Kind::List: return std::string(Role_Name(role)) + " " + std::to_string(index) + " " + item;
      case Kind::Solve_For: return "solve for " + std::to_string(index);
    }
    return "";
  }
};

// The unit classes a row's units may come from: its own list, the list it repeats, the lists
// its variants refill it from.
std::vector<std::string> Classes_Of(const Screen_Spec& spec, const Field_Spec& f) {
  std::vector<std::string> classes;
  if (!f.unit_list.empty()) classes.push_back(f.unit_list);
  for (const Field_Spec& g : spec.fields)
    if (f.units_of >= 0 && (g.unit_index >= 0 ? g.unit_index : g.dat) == f.units_of && !g.unit_list.empty())
      classes.push_back(g.unit_list);
  for (const Variant_Spec& v : spec.variants)
    for (const Variant_Row& r : v.rows)
      if (r.role == Role::DAT && r.dat == f.dat && !r.unit_list.empty()) classes.push_back(r.unit_list);
  return classes;
}

// A value in `from` as a value in `to`, both of one class; nothing where the classes differ or
// a unit has no factor (an energy amount of gas, which needs its heating value).
std::optional<double> Converted(const std::vector<std::string>& classes, const std::string& from,
                                const std::string& to, double value, double atmosphere) {
  std::string a = Unit_Class_Of(classes, from), b = Unit_Class_Of(classes, to);
  const auto table_of = [](std::string k) { return k == "PUS_ABS" ? std::string("PUS") : k == "LUS_EX" ? "LUS" : k; };
  a = table_of(a);
  b = table_of(b);
  if (a.empty() || a != b) return std::nullopt;
  if (a == "TUS") return Convert_Temp(from, to, static_cast<float>(value));
  const auto factor = [&](const std::string& unit) -> std::optional<double> {
    const std::string upper = Upper_Case(Cut_Unit_Name(unit));
    if (upper.find("THERM") != std::string::npos || upper.find("BTU") != std::string::npos) return std::nullopt;
    for (const Unit_Spelling& u : Unit_Table(a))
      if (u.spelling == upper) return u.factor;
    return std::nullopt;
  };
  const std::optional<double> fa = factor(from), fb = factor(to);
  if (!fa || !fb) return std::nullopt;
  double base = value * *fa;
  if (a == "PUS") base += Is_Abs_Unit(from) ? 0.0 : atmosphere;
  if (a == "PUS") base -= Is_Abs_Unit(to) ? 0.0 : atmosphere;
  return base / *fb;
}

// The unit beside a row, none where its units label is hidden (a dimension ratio in a row that
// holds a wall thickness by another method); a label on a page not in front is shown.
std::string Unit_Shown(const Calc_Screen& s, const Field_Spec& f) {
  if (const QLabel* units = f.unit_list.empty() ? s.UNITS(f.dat) : nullptr; units && !Shown_On_Page(units, &s))
    return "";
  return s.Input_Unit(f);
}

struct Shown_Result {
  std::string text, unit;
};
std::map<int, Shown_Result> Results_Of(const Calc_Screen& s, const Screen_Spec& spec) {
  std::map<int, Shown_Result> results;
  for (const Field_Spec& f : spec.fields) {
    QWidget* w = nullptr;
    // A text of several lines lists values in units of its own, some from the inputs' units.
    if (f.text_box || !test::Is_Result_Of_Case(s, f, w) || Control_Text(w).find('\n') != std::string::npos) continue;
    // A row of another method (a critical orifice's plate) is none; one on a page not in front is.
    if (!Shown_On_Page(w, &s)) continue;
    Shown_Result r{Control_Text(w), Unit_Shown(s, f)};
    double value = 0;
    std::string unit;
    if (r.unit.empty() && test::Number_And_Unit(r.text, value, unit)) r.unit = unit;
    results[f.dat] = r;
  }
  return results;
}

class Several_Inputs : public test::Catalogue_Screen_Test {};

TEST_P(Several_Inputs, EachCaseEndsInUsableResultsOrARefusalThatNamesItsField) {
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  const Screen_Spec spec = s->Spec();

  // ---- What a case may change, as the sample shows it ----
  std::vector<Change> values, units, lists, solves;
  for (const Field_Spec& f : spec.fields) {
    if (f.dat >= 100 || f.units_only || f.text_box || f.date || f.input_only || !f.number) continue;
    if (!f.code_list.empty() || !f.choices.empty()) continue;
    QLineEdit* e = s->DAT(f.dat);
    if (!Shown_As_Input(e, s) || !Is_Number_Entry_Text(Value_Text(e))) continue;
    values.push_back({.kind = Change::Kind::Scale, .index = f.dat});
  }
  for (const Field_Spec& f : spec.fields) {
    if (f.unit_list.empty() || f.dat >= 100) continue;
    const int index = f.unit_index >= 0 ? f.unit_index : f.dat;
    auto* c = s->UNIT_LST(index);
    if (!c || !Shown_As_Input(c, s) || c->isEditable() || c->count() < 2) continue;
    Change u{.kind = Change::Kind::Unit, .role = Role::UNIT_LST, .index = index};
    // A row numbered among the results counts where it takes a value (an allowed combined stress
    // beside the load solved for, in the pressure's unit): it is converted when shown as an input.
    for (const Field_Spec& g : spec.fields)
      if ((g.unit_list.empty() ? -2 : g.unit_index >= 0 ? g.unit_index : g.dat) == index || g.units_of == index)
        u.rows.push_back(static_cast<std::size_t>(&g - spec.fields.data()));
    // And a row a choice lays out in this unit (a heat method's ambient temperature in the
    // inlet's): converted where it is shown in it, as its caption says.
    for (const Variant_Spec& v : spec.variants)
      for (const Variant_Row& r : v.rows)
        for (const Field_Spec& g : spec.fields) {
          const auto row = static_cast<std::size_t>(&g - spec.fields.data());
          if (r.role == Role::DAT && r.units_of == index && g.dat == r.dat &&
              std::find(u.rows.begin(), u.rows.end(), row) == u.rows.end())
            u.rows.push_back(row);
        }
    units.push_back(u);
  }
  for (const List_Spec& l : spec.lists) {
    const Role role = l.data_list ? Role::DAT_LST : Role::LST;
    auto* c = qobject_cast<QComboBox*>(Find_Control(s, role, l.index));
    if (c && Shown_As_Input(c, s) && !c->isEditable() && c->count() > 1)
      lists.push_back({.kind = Change::Kind::List, .role = role, .index = l.index});
  }
  for (const std::vector<int>* group : {&spec.solve_for, &spec.solve_for_2})
    for (int i : *group)
      if (i != s->Solve_For_Index && i != s->Solve_For_Index_2 && s->CALC(i) && s->CALC(i)->isEnabled())
        solves.push_back({.kind = Change::Kind::Solve_For, .index = i});

  const auto Is_Per_Unit = [&](int dat) {
    return std::any_of(std::begin(Per_Unit_Inputs), std::end(Per_Unit_Inputs),
                       [&](const Per_Unit& p) { return GetParam() == p.screen && dat == p.dat; });
  };
  test::Sample_Baseline baseline(s, [&] {
    Calc_Screen* t = Open();
    Sample(*t);
    return t;
  }, messenger);
  Calc_Screen* twin = nullptr;  // the screen the saved successes are opened in

  std::vector<std::string> faults;
  int successes = 0;
  const auto name_of = [&](const std::vector<Change>& changes) {
    std::string name;
    for (const Change& c : changes) name += (name.empty() ? "" : "; ") + c.Name(*baseline.Screen());
    return name;
  };
  // A case from the calculated sample: lists first (their choices shape the rows), the quantity
  // solved for, the values, then the units, each converting what it governs if it says so.
  // Whether each value a converted unit governs was converted (a pipe code is not a number) and
  // each value changed was typed.
  bool all_converted = true;
  int typed_form = 0;  // how the case's values are typed (As_Typed)
  const auto run = [&](const std::vector<Change>& changes, bool with_units) {
    all_converted = true;
    const bool solving = std::any_of(changes.begin(), changes.end(),
                                     [](const Change& c) { return c.kind == Change::Kind::Solve_For; });
    baseline.Restore(solving);
    Calc_Screen& t = *baseline.Screen();
    for (const Change& c : changes)
      if (c.kind == Change::Kind::List) {
        auto* l = qobject_cast<QComboBox*>(Find_Control(&t, c.role, c.index));
        if (l && c.entry < l->count()) test::Pick_Entry(t, c.role, c.index, c.entry);
      }
    for (const Change& c : changes)
      if (c.kind == Change::Kind::Solve_For && t.CALC(c.index) && t.CALC(c.index)->isEnabled()) t.Solve_For_Click(c.index);
    for (const Change& c : changes) {
      if (c.kind != Change::Kind::Scale && c.kind != Change::Kind::Zero && c.kind != Change::Kind::Flip) continue;
      QLineEdit* e = t.DAT(c.index);
      if (!e || !Is_Number_Entry_Text(Value_Text(e))) continue;
      // A field that takes no keys (a transient's data while its profile plays back) keeps its
      // value: the case is not the one named, and is compared with none.
      if (!e->isEnabled() && !Shown_As_Input(e, &t)) {
        all_converted = false;
        continue;
      }
      const double v = Text_To_Value(Value_Text(e));
      const double typed = c.kind == Change::Kind::Zero ? 0 : c.kind == Change::Kind::Flip ? -v : v * c.factor;
      test::Type_Value(t, c.index, false, As_Typed(test::Number_Text(typed), typed_form));
    }
    for (const Change& c : changes) {
      if (c.kind != Change::Kind::Unit || !with_units) continue;
      auto* l = t.UNIT_LST(c.index);
      if (!l || c.entry >= l->count()) continue;
      const std::string from = l->currentText().trimmed().toStdString();
      const std::string to = l->itemText(c.entry).trimmed().toStdString();
      // A row's own control: a code list (a pipe size, a grade) holds a typed number as a value.
      const auto control = [&t](const Field_Spec& f) {
        return f.code_list.empty() && f.choices.empty() ? static_cast<QWidget*>(t.DAT(f.dat)) : t.DAT_LST(f.dat);
      };
      std::map<std::size_t, std::string> before;
      for (std::size_t row : c.rows)
        if (QWidget* e = control(spec.fields[row])) before[row] = Value_Text(e);
      const double atmosphere = t.Input_Atmosphere();
      test::Pick_Entry(t, Role::UNIT_LST, c.index, c.entry);
      if (!c.convert) continue;
      for (const auto& [row, text] : before) {
        const Field_Spec* f = &spec.fields[row];
        QWidget* field = control(*f);
        if (!Shown_As_Input(field, &t)) continue;
        // A row the unit governs shown in a unit of its own (a drop beside an absolute line
        // pressure is no absolute pressure) is not converted as the others are.
        if (const std::string shown = Unit_Shown(t, *f); shown != to) {
          if (!shown.empty()) all_converted = false;
          continue;
        }
        const bool per_unit = Is_Per_Unit(f->dat);
        if (f->calc >= 0 && (t.Solve_For_Index == f->calc || t.Solve_For_Index_2 == f->calc)) continue;
        const auto v = Is_Number_Entry_Text(text) && !per_unit
                           ? Converted(Classes_Of(spec, *f), from, to, Text_To_Value(text), atmosphere)
                           : std::nullopt;
        if (v)
          test::Type_Value(t, f->dat, field != t.DAT(f->dat), test::Number_Text(*v));
        else
          all_converted = false;
      }
    }
    if (std::getenv("KX_SEVERAL_DEBUG")) {
      std::string shown;
      for (const auto& [ref, state] : test::Inputs_Of(t.Snapshot(false)))
        shown += std::string(" ") + Role_Name(ref.role) + std::to_string(ref.index) + "=" + state.text;
      std::fprintf(stderr, "%s%s\n", name_of(changes).c_str(), shown.c_str());
    }
    t.Command_Button(Command::Calculate)->setFocus();
    messenger.Clear();
    QElapsedTimer clock;
    clock.start();
    t.Calculate();
    if (std::getenv("KX_SEVERAL_SEEDS") && clock.elapsed() > 300)
      std::fprintf(stderr, "%s: %s took %lld ms\n", GetParam().c_str(), name_of(changes).c_str(),
                   static_cast<long long>(clock.elapsed()));
    return messenger.Shown().empty() ? std::string() : messenger.Last().text;
  };
  // The rules on the end of a case; whether it succeeded.
  const auto held = [&](const std::string& name, const std::string& said, bool far_off) {
    Calc_Screen& t = *baseline.Screen();
    const std::vector<std::string> broken =
        t.Results_Shown ? test::Result_Faults(t, spec) : test::Refusal_Faults(t, spec, said, far_off);
    for (const std::string& b : broken) faults.push_back(name + ": " + b);
    return t.Results_Shown;
  };

  for (const unsigned seed : Seeds()) {
    std::uint32_t h = 2166136261u;  // the screen's own stream of the seed
    for (const char ch : GetParam()) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    std::mt19937 random(seed * 2654435761u ^ h);
    const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    for (int n = 0; n < Cases_Per_Seed; ++n) {
      // Two to four changes, on different controls.
      std::vector<Change> changes;
      std::set<std::pair<Role, int>> taken;
      const int count = 2 + static_cast<int>(below(3));
      for (int tries = 0; static_cast<int>(changes.size()) < count && tries < 20; ++tries) {
        std::vector<const std::vector<Change>*> pools;
        for (const auto* p : {&values, &values, &units, &lists, &solves})
          if (!p->empty()) pools.push_back(p);
        if (pools.empty()) break;
        const std::vector<Change>& pool = *pools[below(pools.size())];
        Change c = pool[below(pool.size())];
        if (c.kind == Change::Kind::Solve_For) {
          if (taken.count({Role::CALC, 0})) continue;
          taken.insert({Role::CALC, 0});
        } else if (!taken.insert({c.role, c.index}).second) {
          continue;
        }
        switch (c.kind) {
          case Change::Kind::Scale:
          case Change::Kind::Zero:
          case Change::Kind::Flip: {
            const std::size_t k = below(4);
            c.kind = k == 0 ? Change::Kind::Zero : k == 1 ? Change::Kind::Flip : Change::Kind::Scale;
            c.factor = std::pow(10.0, std::uniform_real_distribution<double>(-2, 2)(random));
            break;
          }
          case Change::Kind::Unit:
          case Change::Kind::List: {
            auto* l = qobject_cast<QComboBox*>(Find_Control(baseline.Screen(), c.role, c.index));
            if (!l || l->count() < 2) continue;
            c.entry = static_cast<int>(below(static_cast<std::size_t>(l->count() - 1)));
            if (c.entry >= l->currentIndex()) ++c.entry;
            c.convert = below(2) == 0;
            break;
          }
          case Change::Kind::Solve_For: break;
        }
        changes.push_back(c);
      }
      if (changes.size() < 2) continue;
      const std::string name = "seed " + std::to_string(seed) + ": " + name_of(changes);
      bool unconverted_unit = std::any_of(changes.begin(), changes.end(), [](const Change& c) {
        return c.kind == Change::Kind::Unit && !c.convert;
      });
      const bool far_scale = std::any_of(changes.begin(), changes.end(), [](const Change& c) {
        return c.kind == Change::Kind::Scale && (c.factor > 10 || c.factor < 0.1);
      });
      typed_form = n % 3;
      const std::string said = run(changes, true);
      unconverted_unit = unconverted_unit || !all_converted;
      if (!held(name, said, unconverted_unit || far_scale)) continue;
      ++successes;
      Calc_Screen& t = *baseline.Screen();
      // Saved and opened again, it saves to the same bytes.
      const std::string first = dir.File("files/first." + spec.extension), second = dir.File("files/second." + spec.extension);
      if (t.Save_Calc_File(first)) {
        if (!twin) twin = Open();
        messenger.Clear();
        if (!twin->Read_Calc_File(first))
          faults.push_back(name + ": its saved file does not open");
        else if (!messenger.Shown().empty())
          faults.push_back(name + ": its saved file opens saying \"" + messenger.Last().text + "\"");
        else if (twin->Save_Calc_File(second) && test::Read_Bytes(second) != test::Read_Bytes(first)) {
          const std::string a = test::Read_Bytes(first), b = test::Read_Bytes(second);
          std::size_t at = 0;
          while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
          const std::size_t line = a.rfind('\n', at == 0 ? 0 : at - 1);
          const std::size_t from = line == std::string::npos ? 0 : line + 1;
          const auto line_of = [from, at](const std::string& file) {
            std::string line = file.substr(from, file.find('\n', at) - from);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
          };
          faults.push_back(name + ": its saved file, opened and saved again, is not the same file: \"" + line_of(a) +
                           "\" became \"" + line_of(b) + "\"");
        }
        messenger.Clear();
      }
      // Units switched with their values converted: the same case, in the units it had.
      const bool converted = std::any_of(changes.begin(), changes.end(), [](const Change& c) {
        return c.kind == Change::Kind::Unit && c.convert;
      });
      if (!converted || unconverted_unit) continue;
      const std::map<int, Shown_Result> in_new_units = Results_Of(t, spec);
      const std::string said_before = run(changes, false);
      if (!held(name + " (units as they were)", said_before, far_scale)) {
        faults.push_back(name + ": succeeds, but refused in the units it had (" + said_before + ")");
        continue;
      }
      const Calc_Screen& u = *baseline.Screen();
      for (const auto& [dat, was] : Results_Of(u, spec)) {
        if (Is_Per_Unit(dat)) continue;
        const auto it = in_new_units.find(dat);
        if (it == in_new_units.end()) {
          faults.push_back(name + ": DAT " + std::to_string(dat) + " " + was.text + " is not shown converted");
          continue;
        }
        const Shown_Result& now = it->second;
        double a = 0, b = 0;
        std::string ua, ub;
        const bool na = test::Number_And_Unit(now.text, a, ua), nb = test::Number_And_Unit(was.text, b, ub);
        if (!na || !nb) {
          if (na != nb || now.text != was.text)
            faults.push_back(name + ": DAT " + std::to_string(dat) + " shows " + now.text + " for " + was.text);
          continue;
        }
        const Field_Spec* f = nullptr;
        for (const Field_Spec& g : spec.fields)
          if (g.dat == dat) f = &g;
        // A pressure, or a difference of pressures, which is the same in gauge and absolute units.
        bool same = false;
        for (const double atmosphere : {u.Input_Atmosphere(), 0.0}) {
          double expected = a;
          double ulp = 0.5 * std::pow(10.0, -test::Shown_Decimals(was.text));
          if (now.unit != was.unit) {
            const auto back = Converted(Classes_Of(spec, *f), now.unit, was.unit, a, atmosphere);
            const auto step = Converted(Classes_Of(spec, *f), now.unit, was.unit, a + 1, atmosphere);
            if (!back || !step) {  // a unit of its own the result's text names
              same = true;
              break;
            }
            expected = *back;
            ulp += 0.5 * std::pow(10.0, -test::Shown_Decimals(now.text)) * std::abs(*step - *back);
          } else {
            ulp += 0.5 * std::pow(10.0, -test::Shown_Decimals(now.text));
          }
          // Single precision carries seven digits, a search settles to about six.
          same = same || std::abs(expected - b) <= ulp + 1e-5 * std::abs(b);
        }
        if (!same)
          faults.push_back(name + ": DAT " + std::to_string(dat) + " shows " + now.text + " " + now.unit + ", " +
                           was.text + " " + was.unit + " in the units it had");
      }
    }
  }
  test::Hold_Faults(GetParam(), faults, Excused_Faults, Seeds() == std::vector<unsigned>{1, 2, 3});
  RecordProperty("successes", successes);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Several_Inputs, ::testing::ValuesIn(test::Screens_Not_Stations()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx
