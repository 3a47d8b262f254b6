// Every calculation screen that solves for one of its inputs, asked back: its sample in a new
// install, its inputs pushed off their values (fixed seeds), is calculated for the quantity the
// sample solves for; that result is left in its field as an input and each other quantity the
// screen offers is solved for in turn. Each comes back to the case's own value to its printed
// digits, or to another value that gives the case's result again to its printed digits (a second
// root: the one the screen's method reaches first); a refusal is a fault, since the case itself
// is an answer. One case, one answer, whichever quantity it is asked for. KX_SOLVE_BACK_DEBUG
// names each unknown asked and each push the screen refused; KX_SOLVE_BACK_CASES and
// KX_SOLVE_BACK_PUSH widen a run by hand.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/frame/calc_screen.h"
#include "app/frame/controls.h"
#include "common/number_entry.h"
#include "support/catalogue_cases.h"

namespace kx {
namespace solve_back {
namespace {

// Six cases a screen, each input pushed by a factor of 0.8 to 1.25; a longer run by hand names
// more cases with KX_SOLVE_BACK_CASES and a wider push with KX_SOLVE_BACK_PUSH ("4": 1/4 to 4).
int Cases_Per_Screen() {
  const char* given = std::getenv("KX_SOLVE_BACK_CASES");
  return given && std::atoi(given) > 0 ? std::atoi(given) : 6;
}
double Push_Factor(std::mt19937& random) {
  const double u = random() / 4294967296.0;
  const char* given = std::getenv("KX_SOLVE_BACK_PUSH");
  const double span = given ? std::atof(given) : 0;
  return span > 1 ? std::pow(span, 2 * u - 1) : 0.8 + 0.45 * u;
}

// Faults a case finds today, each with its reason. The list only ever shrinks: a row no case
// needs any more fails the test.
const std::vector<test::Excused_Fault> Excused_Faults = {
    {"CalcPipeVent", "CALC 5 (own",
     "the vent's two questions follow two gas laws: the time to a final pressure steps with Z = 1 towards a "
     "content taken at the outlet's compressibility while the stepped pressure keeps the initial one, the "
     "pressure after a time follows the compressibility at each step. The sample: 69 s to 1 psig, yet 0.756 psig "
     "after 69 s, of which 0.14 psi is the target's compressibility (the time is that to 0.863 psig as the "
     "pressure is stepped), 0.07 psi the whole step the pressure after a time runs to, 0.04 psi the flow's Z = 1. "
     "Making them one changes every vent time shown"},
};

std::string Trimmed(const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); }

// A value a digit off: a step of the last digit a text shows.
double Last_Digit(const std::string& shown) { return std::pow(10.0, -test::Shown_Decimals(shown)); }

// Whether a shown value is the case's own to its printed digits: within a digit of the own value
// rounded to them (the solver settles within its tolerance, on the other side of a rounding).
bool Same_To_Digits(const std::string& shown, double own, double slack = 0) {
  if (!Is_Number_Entry_Text(Trimmed(shown))) return false;
  const double digit = Last_Digit(shown);
  const double rounded = std::round(own / digit) * digit;
  return std::fabs(Text_To_Value(Trimmed(shown)) - rounded) <= 1.001 * digit + slack + 1e-6 * std::fabs(own);
}

// Refusals that say why no value exists for the case as its fields show it, each with why.
struct Why_None {
  const char* screen;
  const char* said;  // the refusal starts with this
  const char* reason;
  bool digits = true;  // the printed digits lack the answer: a digit either way of them has one
  int calc = -1;       // only the quantity asked for (-1: any)
};
const Why_None Refusals_That_Say_Why[] = {
    {"CalcBendStress", "Unacceptable Location Value...",
     "the sample's point load, 0, lies at the supported end, where any load bends the span alike", false},
    {"CalcBlowDown", "The Segment Is Blown Down To Atmospheric Pressure Before The Elapsed Time Ends",
     "the sample blows down to 0 psig: its time, rounded to its digits, may end after the blowdown"},
    {"CalcRelief", "Error",
     "the sample's area is solved in critical flow, which any outlet pressure up to the critical one gives; "
     "rounded down to its digits the area passes less than the flow at every outlet pressure, over capacity, "
     "which the outlet pressure's field says"},
    {"CalcMeter", "Calculation Error - Negative Inlet Pressure Calculated.",
     "a fifth of the meter's rating leaves a differential a few hundredths of an inch of water above its "
     "frictional loss of half an inch: rounded to its digits the part above the loss moves by 2 %, and the inlet "
     "pressure, in proportion to the square of the flow over it, by 0.3 psi, below the atmosphere where the case "
     "had an inlet of a few tenths of a psig; the differential's field says so"},
    {"CalcValve", "Unacceptable Flow Rate Value - The Valve Cannot Pass This Flow From The Inlet Pressure",
     "the case's factor is solved in critical flow, which any outlet pressure up to the critical one gives; "
     "rounded down to its digits the factor passes less than the flow at every outlet pressure"},
    {"CalcExternal", "Calculation Error - Check Data Settings",
     "the combined stress first falls with the pressure (which stiffens the ring against the wheel load) and then "
     "rises: the maximum pressure is the larger of the two that give the allowed stress, which for a case's stress "
     "of a million psi lies at tens of thousands of psi (50,899 for 185), past any gas method's range",
     false, 4},
};

// The reason a refusal of the quantity calc says why, where one does: the refusal's message
// starts with its text, or the field solved shows it whole.
const Why_None* Why_Of(const std::string& screen, const std::string& said, int calc, bool whole) {
  for (const Why_None& w : Refusals_That_Say_Why)
    if (screen == w.screen && (whole ? said == w.said : said.rfind(w.said, 0) == 0) && (w.calc < 0 || w.calc == calc))
      return &w;
  return nullptr;
}

// Whether the case's result a digit either way of its printed digits gives an answer: then the
// digits, not the solve, lack it.
template <class Ask>
bool A_Digit_Either_Way_Answers(std::map<int, std::string>& texts, int calc, const std::string& shown, Ask ask) {
  const std::map<int, std::string> own = texts;
  bool answered = false;
  for (const double sign : {1.0, -1.0}) {
    texts[calc] = test::Number_Text(Text_To_Value(Trimmed(shown)) + sign * Last_Digit(Trimmed(shown)));
    if (ask()) answered = true;
    texts = own;
    if (answered) break;
  }
  return answered;
}

// A solver's tolerance where it is wider than the printed digits: on the value it finds, in the
// unit the sample shows it, or on the result it meets, in that result's unit. A search that
// takes the first value within a limit (`within`) may find one whose result lies below the
// case's, which meets the limit too.
struct Tolerance {
  const char* screen;
  int calc;  // the quantity solved for
  double value, result;
  bool within;
  const char* reason;
};
const Tolerance Solver_Tolerances[] = {
    {"CalcExternal", 0, 0, 1, false, "the GPTC diameter search stops within 1 psi of the allowed stress"},
    {"CalcExternal", 1, 0, 1, false, "the GPTC wall search stops within 1 psi of the allowed stress"},
    {"CalcExternal", 7, 0, 0, true,
     "the GPTC depth is the shallowest, from half the trench width, within the allowed stress: where the earth "
     "load outgrows the fading wheel load a shallower depth meets it too"},
    {"CalcCone", 2, 0.2771, 0, false, "the differential's repetition stops within 0.01 psi (0.2771 in H2O)"},
    {"CalcPipeFill", 5, 0, 1, false,
     "the fill counts its time in steps of 1 s (0.1 s under a minute) and shows the start of the step that reaches "
     "the final pressure, while the pressure after a time runs to that step's end"},
};
const Tolerance* Tolerance_Of(const std::string& screen, int calc) {
  for (const Tolerance& k : Solver_Tolerances)
    if (screen == k.screen && calc == k.calc) return &k;
  return nullptr;
}

// A quantity the screen solves for: its label and the field that shows it.
struct Unknown {
  int calc = -1;
  const Field_Spec* field = nullptr;
  bool second = false;  // of the second group (a strength beside a dimension)
};

class Solve_Back_Catalogue : public test::Catalogue_Screen_Test {};

TEST_P(Solve_Back_Catalogue, EachUnknownSolvedBackIsTheCasesOwn) {
  Calc_Screen* s = Calculated_Sample();
  if (!s) GTEST_SKIP() << "calculates nothing";
  const Screen_Spec spec = s->Spec();
  const int forward = s->Solve_For_Index, forward_2 = s->Solve_For_Index_2;
  auto control = [](Calc_Screen& t, const Field_Spec& f) -> QWidget* {
    return f.code_list.empty() && f.choices.empty() ? static_cast<QWidget*>(t.DAT(f.dat)) : t.DAT_LST(f.dat);
  };
  std::vector<Unknown> unknowns;
  for (const bool second : {false, true})
    for (int calc : second ? spec.solve_for_2 : spec.solve_for)
      for (const Field_Spec& f : spec.fields)
        if (f.calc == calc && s->CALC(calc) && s->CALC(calc)->isEnabled() && control(*s, f))
          unknowns.push_back({calc, &f, second});
  auto find = [&](int calc, bool second) {
    const auto it = std::find_if(unknowns.begin(), unknowns.end(),
                                 [&](const Unknown& u) { return u.calc == calc && u.second == second; });
    return it == unknowns.end() ? std::optional<Unknown>() : std::optional<Unknown>(*it);
  };
  // A sample that solves for none of them is asked for the first.
  std::optional<Unknown> X1 = find(forward, false);
  const std::optional<Unknown> X2 = find(forward_2, true);
  if (!X1 && !unknowns.empty() && !unknowns.front().second) X1 = unknowns.front();
  if (unknowns.size() < 2 || !X1) GTEST_SKIP() << "solves for none of its inputs";

  // The inputs a case pushes off: the numbers shown as inputs.
  std::vector<int> values;
  for (const Field_Spec& f : spec.fields) {
    if (f.dat >= 100 || f.units_only || f.text_box || f.date || f.input_only || !f.number) continue;
    if (!f.code_list.empty() || !f.choices.empty()) continue;
    QLineEdit* e = s->DAT(f.dat);
    if (!Shown_As_Input(e, s) || !Is_Number_Entry_Text(Value_Text(e))) continue;
    values.push_back(f.dat);
  }
  test::Sample_Baseline baseline(s, [&] {
    Calc_Screen* t = Open();
    Sample(*t);
    return t;
  }, messenger);

  std::vector<std::string> faults;
  std::uint32_t h = 2166136261u;  // the screen's own stream
  for (const char ch : GetParam()) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  std::mt19937 random(h);
  int asked = 0;
  for (int n = 0; n < Cases_Per_Screen(); ++n) {
    // A push the screen refuses (an efficiency above 100 %, an inlet below its outlet) is drawn
    // again: the input tests hold refusals, this one wants cases to ask back.
    std::string pushed;
    for (int attempt = 0; attempt < 5; ++attempt) {
      baseline.Restore(true);
      Calc_Screen& t = *baseline.Screen();
      if (t.Solve_For_Index != X1->calc) t.Solve_For_Click(X1->calc);
      pushed.clear();
      for (int dat : values) {
        QLineEdit* e = t.DAT(dat);
        if (!e || !Shown_As_Input(e, &t) || !Is_Number_Entry_Text(Value_Text(e))) continue;
        const double factor = Push_Factor(random);
        const std::string typed = test::Number_Text(Text_To_Value(Value_Text(e)) * factor);
        test::Type_Value(t, dat, false, typed);
        pushed += " DAT " + std::to_string(dat) + "=" + typed;
      }
      messenger.Clear();
      t.Calculate();
      if (t.Results_Shown) break;
      if (std::getenv("KX_SOLVE_BACK_DEBUG"))
        std::fprintf(stderr, "%s: case %d (%s) refused: %s\n", GetParam().c_str(), n, pushed.c_str(),
                     messenger.Shown().empty() ? "" : messenger.Last().text.c_str());
    }
    Calc_Screen& t = *baseline.Screen();
    if (!t.Results_Shown) continue;
    // The case: the texts of every unknown's field, the forward one's its result.
    std::map<int, std::string> texts;
    for (const Unknown& u : unknowns)
      if (QWidget* w = control(t, *u.field)) texts[u.calc] = Control_Text(w);
    const std::string name = "case " + std::to_string(n) + " (" + pushed + " ) solving CALC " +
                             std::to_string(X1->calc) + " gave " + texts[X1->calc] +
                             (X2 ? ", CALC " + std::to_string(X2->calc) + " " + texts[X2->calc] : std::string());
    // The case asked for one unknown of each group, the other unknowns' fields as the case has them.
    auto put_case = [&](int solving, int solving_2) {
      if (t.Solve_For_Index != solving) t.Solve_For_Click(solving);
      if (X2 && t.Solve_For_Index_2 != solving_2) t.Solve_For_Click(solving_2);
      for (const Unknown& u : unknowns)
        if (u.calc != (u.second ? solving_2 : solving))
          if (QWidget* w = control(t, *u.field); w && Control_Text(w) != texts[u.calc])
            test::Type_Value(t, u.field->dat, w != t.DAT(u.field->dat), texts[u.calc]);
      messenger.Clear();
      t.Calculate();
      return messenger.Shown().empty() ? std::string() : messenger.Last().text;
    };
    for (const Unknown& Y : unknowns) {
      const std::optional<Unknown>& X = Y.second ? X2 : X1;
      if (!X || Y.calc == X->calc || !t.CALC(Y.calc) || !t.CALC(Y.calc)->isEnabled()) continue;
      const std::string x0 = texts[X->calc];
      const std::string y0 = Trimmed(texts[Y.calc]);
      if (std::getenv("KX_SOLVE_BACK_DEBUG"))
        std::fprintf(stderr, "%s: CALC %d own '%s'\n", GetParam().c_str(), Y.calc, y0.c_str());
      if (y0.empty() || !Is_Number_Entry_Text(y0)) continue;
      const std::string said = Y.second ? put_case(X1->calc, Y.calc) : put_case(Y.calc, X2 ? X2->calc : -1);
      const std::string what = name + "; CALC " + std::to_string(Y.calc) + " (own " + y0 + ")";
      if (said.rfind("No Item Selected For Calculation", 0) == 0) continue;  // not by the method chosen
      ++asked;
      if (!t.Results_Shown) {
        const Why_None* why = Why_Of(GetParam(), said, Y.calc, false);
        const bool told = why && (!why->digits || A_Digit_Either_Way_Answers(texts, X->calc, x0, [&] {
          Y.second ? put_case(X1->calc, Y.calc) : put_case(Y.calc, X2 ? X2->calc : -1);
          return t.Results_Shown;
        }));
        if (!told) faults.push_back(what + " refused: " + said + (why ? " (nor a digit either way)" : ""));
        continue;
      }
      const std::string y1 = Control_Text(control(t, *Y.field));
      // A field that says the case has no answer ("Error") is a refusal, never a value to ask
      // forward; where a reason allows it, the case's result a digit either way gives one, so
      // that the shown digits, not the solve, lack the answer.
      if (!Is_Number_Entry_Text(Trimmed(y1))) {
        const bool why = Why_Of(GetParam(), Trimmed(y1), Y.calc, true) != nullptr;
        const bool digits_lack_it = why && A_Digit_Either_Way_Answers(texts, X->calc, x0, [&] {
          Y.second ? put_case(X1->calc, Y.calc) : put_case(Y.calc, X2 ? X2->calc : -1);
          return t.Results_Shown && Is_Number_Entry_Text(Trimmed(Control_Text(control(t, *Y.field))));
        });
        if (!digits_lack_it) faults.push_back(what + " solved " + y1 + (why ? " (nor a digit either way)" : " (no reason)"));
        continue;
      }
      const Tolerance* tolerance = Tolerance_Of(GetParam(), Y.calc);
      if (Same_To_Digits(y1, Text_To_Value(y0), tolerance ? tolerance->value : 0)) continue;
      // Another value: asked forward from it, the case's result again, to what a digit of the
      // value found and the solver's own tolerance tell apart.
      const std::map<int, std::string> own = texts;
      auto forward_from = [&](const std::string& y) {
        texts[Y.calc] = y;
        const std::string again = put_case(X1->calc, X2 ? X2->calc : -1);
        texts = own;
        return t.Results_Shown ? Control_Text(control(t, *X->field)) : "refused: " + again;
      };
      const std::string x1 = forward_from(y1);
      double slack = 0;
      if (Is_Number_Entry_Text(Trimmed(x1))) {
        const std::string x2 = forward_from(test::Number_Text(Text_To_Value(Trimmed(y1)) + Last_Digit(y1)));
        if (Is_Number_Entry_Text(Trimmed(x2))) slack = std::fabs(Text_To_Value(Trimmed(x2)) - Text_To_Value(Trimmed(x1)));
      }
      if (tolerance) slack += tolerance->result;
      const bool within = tolerance && tolerance->within && Is_Number_Entry_Text(Trimmed(x1)) &&
                          Text_To_Value(Trimmed(x1)) <= Text_To_Value(Trimmed(x0)) + slack;
      if (!within && !Same_To_Digits(x1, Text_To_Value(Trimmed(x0)), slack))
        faults.push_back(what + " solved " + y1 + ", which gives " + x1 + " for " + x0);
    }
  }
  test::Hold_Faults(GetParam(), faults, Excused_Faults,
                    !std::getenv("KX_SOLVE_BACK_CASES") && !std::getenv("KX_SOLVE_BACK_PUSH"));
  RecordProperty("asked", asked);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Solve_Back_Catalogue, ::testing::ValuesIn(test::Screens_Not_Stations()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace solve_back
}  // namespace kx
