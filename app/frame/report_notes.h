// What a report's "Calculation Notes..." open with: "*** Calculation Not Completed ***" while
// the results are not current; with them, the sentence of the quantity solved for ("The Flow
// Rate value was calculated.") and, when the run went on past a violation the user accepted,
// the violation line. A report declares the sentences and the violation in its Report_Spec;
// the frame's report prints them, and a report with its own skeleton prints them through
// Print_Opening_Notes where its notes begin.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/calc_print_data.h"
#include "report/engine/report.h"

namespace kx {

// The sentence printed when `solve_for` is the label solved for (none: after every completed
// run, for a screen that always works out the same quantity). `text` is the whole sentence
// when it ends in a full stop, else the quantity's name: "Flow Rate" prints "The Flow Rate
// value was calculated."; no text, the solve-for label's own caption (up to its colon) names it,
// for labels a method recaptions. `second` keys it by the second solve-for group (a stress screen's
// strength); `shown`, when given, must hold too (a sentence that depends on a method).
// Every sentence that matches prints, in the table's order.
struct Solved_Sentence {
  std::optional<int> solve_for;
  std::string text;
  bool second = false;
  std::function<bool(const Calc_Print_Data&)> shown;
};

// The accepted-violation line: printed with current results while `holds` does (no `holds`:
// the report has none), set off from the lines before or after it by an empty line.
struct Violation_Note {
  enum class Set_Off { None, Before, After };
  std::function<bool(const Calc_Print_Data&)> holds;
  Set_Off set_off = Set_Off::Before;
  std::string text = "*** At Least One Calculation Violation Was Ignored ***";
};

// The usual `holds`: the run the screen kept, `Violation_Ignored`.
template <class Run>
std::function<bool(const Calc_Print_Data&)> Violation_Ignored_Of() {
  return [](const Calc_Print_Data& d) {
    const Run* run = d.Kept_Run<Run>();
    return run && run->Violation_Ignored != 0;
  };
}

// The opening lines of a record's notes as its report `spec` declares them, an empty text for an
// empty line.
std::vector<std::string> Opening_Note_Lines(const Report_Spec& spec, const Calc_Print_Data& data);

// Prints them, each line one guarded step: Print_Wrapped flush left, or an empty line.
void Print_Opening_Notes(const Report_Spec& spec, const Calc_Print_Data& data, Report_Run& run);

}  // namespace kx
