// Every calculation screen's sample in a new install, calculated as it solves and for each other
// quantity the screen solves for, then calculated again: as it stands, and with each field that
// shows an answer of the run holding another text, 0 or ten times the answer. The results are
// the same. A run reads its inputs, never the answer of the run before (the
// diaphragm meter ended its inlet pressure's passes on the field's old text with the gas taken
// as ideal; the pipe flow took its average temperature from the last worked-out outlet
// temperature): such a text may start a search, and the answer does not hang on it.
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "common/number_entry.h"
#include "support/catalogue_cases.h"

namespace kx {
namespace {

class Stale_Results_Catalogue : public test::Catalogue_Screen_Test {};

// The sample alone; a longer run by hand adds cases with its inputs pushed off their values
// (KX_STALE_CASES more of them, each input by a factor from 1/KX_STALE_PUSH to KX_STALE_PUSH,
// 1.25 unless given), drawn with the screen's own seed, and with KX_STALE_LISTS a random entry
// of half the screen's lists; KX_STALE_DEBUG names each case's answers.
int Pushed_Cases() {
  const char* given = std::getenv("KX_STALE_CASES");
  return given ? std::max(0, std::atoi(given)) : 0;
}
double Push_Factor(std::mt19937& random) {
  const char* given = std::getenv("KX_STALE_PUSH");
  const double span = given && std::atof(given) > 1 ? std::atof(given) : 1.25;
  return std::pow(span, 2 * (random() / 4294967296.0) - 1);
}

// The field shows an answer of the run: a quantity solved for, a result (the frame's own rule:
// no device's value from its table), or a value the run put among the inputs and that still
// shows there (not one a pick shows, a rated factor or a gas file's viscosity).
bool Shows_An_Answer(const Calc_Screen& s, const Field_Spec& f, const QLineEdit& e) {
  const bool solved = f.calc >= 0 && (f.calc == s.Solve_For_Index || f.calc == s.Solve_For_Index_2);
  return solved || s.Clears_Result(f.dat) ||
         (e.property("kxCalculated").toBool() && Calc_Screen::Shows_Its_Result(&e));
}

// The same answer: the same text, or a number a step of its last digit off where that step is
// within a Single's own digits (a repetition settled a last digit or two of a Single apart, at
// a rounding of its printed digits: 907.155 psig or 907.154).
bool Same_Answer(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const std::string x = QString::fromStdString(a).trimmed().section(QLatin1Char(' '), 0, 0).toStdString();
  const std::string y = QString::fromStdString(b).trimmed().section(QLatin1Char(' '), 0, 0).toStdString();
  if (!Is_Number_Entry_Text(x) || !Is_Number_Entry_Text(y) || test::Shown_Decimals(x) != test::Shown_Decimals(y))
    return false;
  const double u = Text_To_Value(x), v = Text_To_Value(y), digit = std::pow(10.0, -test::Shown_Decimals(x));
  return std::fabs(u - v) <= 1.001 * digit && std::fabs(u - v) <= 2e-6 * std::fabs(u);
}

TEST_P(Stale_Results_Catalogue, AnAnswersOldTextIsNoInputOfTheNextRun) {
  Calc_Screen* sample = Calculated_Sample();
  if (!sample) GTEST_SKIP() << "calculates nothing";
  const Screen_Spec spec = sample->Spec();
  test::Sample_Baseline baseline(sample, [&] {
    Calc_Screen* t = Open();
    Sample(*t);
    return t;
  }, messenger);
  auto shown = [&](Calc_Screen& s) {
    std::map<int, std::string> texts;
    for (const Field_Spec& f : spec.fields) {
      QWidget* w = Find_Control(&s, Role::DAT, f.dat);
      if (!w) w = Find_Control(&s, Role::DAT_LST, f.dat);
      if (w) texts[f.dat] = Control_Text(w);
    }
    return texts;
  };
  std::vector<std::string> faults;
  std::uint32_t h = 2166136261u;  // the screen's own stream
  for (const char ch : GetParam()) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  std::mt19937 random(h);
  // The sample as it solves, and each other quantity solved for from the sample's answer.
  std::vector<int> unknowns = {-1};
  unknowns.insert(unknowns.end(), spec.solve_for.begin(), spec.solve_for.end());
  for (int n = 0; n <= Pushed_Cases(); ++n)
  for (const int unknown : unknowns) {
    baseline.Restore(true);
    Calc_Screen& s = *baseline.Screen();
    std::string pushed;
    if (n > 0 && std::getenv("KX_STALE_LISTS")) {
      // By hand, the screen's own lists too: each a random entry of its own, half the time.
      for (QComboBox* c : s.findChildren<QComboBox*>()) {
        if (c->isEditable() || c->count() < 2 || !Shown_As_Input(c, &s) || random() % 2) continue;
        if (c->objectName() != QStringLiteral("LST")) continue;
        const int index = static_cast<int>(random() % static_cast<unsigned>(c->count()));
        c->setCurrentIndex(index);
        emit c->activated(index);
        pushed += " LST " + c->property("kxIndex").toString().toStdString() + "=" + c->currentText().toStdString();
      }
    }
    if (n > 0) {
      for (const Field_Spec& f : spec.fields) {
        QLineEdit* e = f.dat < 100 && f.number && f.code_list.empty() && f.choices.empty() ? s.DAT(f.dat) : nullptr;
        if (!e || !Shown_As_Input(e, &s) || !Is_Number_Entry_Text(Value_Text(e))) continue;
        const std::string typed = test::Number_Text(Text_To_Value(Value_Text(e)) * Push_Factor(random));
        test::Type_Value(s, f.dat, false, typed);
        pushed += " DAT " + std::to_string(f.dat) + "=" + typed;
      }
    }
    if (unknown >= 0) {
      if (unknown == s.Solve_For_Index || !s.CALC(unknown) || !s.CALC(unknown)->isEnabled()) continue;
      s.Solve_For_Click(unknown);
    }
    if (unknown >= 0 || n > 0) {
      messenger.Clear();
      s.Calculate();
      if (!s.Results_Shown) continue;  // a refusal is the input tests' matter
    }
    const std::string asked = (n > 0 ? "case" + pushed + ", " : std::string()) + "solving " +
                              std::to_string(s.Solve_For_Index);
    const std::map<int, std::string> answers = shown(s);
    if (std::getenv("KX_STALE_DEBUG")) {
      std::string texts;
      for (const auto& [dat, text] : answers) texts += " DAT " + std::to_string(dat) + "='" + text + "'";
      std::fprintf(stderr, "%s: %s:%s\n", GetParam().c_str(), asked.c_str(), texts.c_str());
    }
    // The answers as they stand (Calculate again), then each 0, then each ten times over.
    for (const int way : {1, 0, 10}) {
      std::string held;
      std::map<int, std::string> put;
      for (const Field_Spec& f : spec.fields) {
        QLineEdit* e = s.DAT(f.dat);
        if (!e || f.whole_text || !Shows_An_Answer(s, f, *e)) continue;
        const std::string number =
            QString::fromStdString(Value_Text(e)).trimmed().section(QLatin1Char(' '), 0, 0).toStdString();
        if (!Is_Number_Entry_Text(number)) continue;
        if (way != 1) {
          e->setText(QString::fromStdString(way == 0 ? "0" : test::Number_Text(Text_To_Value(number) * 10)));
          put[f.dat] = Control_Text(e);
        }
        held += " DAT " + std::to_string(f.dat) + "=" + Control_Text(e);
      }
      if (held.empty()) continue;
      messenger.Clear();
      s.Calculate();
      const std::string what = asked + ", with" + held;
      if (!s.Results_Shown) {
        faults.push_back(what + ": refused (" + (messenger.Shown().empty() ? "" : messenger.Last().text) + ")");
        break;
      }
      // A field the run leaves as it was (styled as worked out where this case works out
      // nothing there) is no answer of it; what it held shows in the others.
      const std::map<int, std::string> again = shown(s);
      for (const auto& [dat, text] : answers)
        if (!Same_Answer(again.at(dat), text) && !(put.count(dat) && put.at(dat) == again.at(dat)))
          faults.push_back(what + ": DAT " + std::to_string(dat) + " shows " + again.at(dat) + " for " + text);
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Stale_Results_Catalogue, ::testing::ValuesIn(test::Screens_Not_Stations()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace kx
