/*
 * Settles all the opening lines as plain strings from the record first, then prints them in order,
 * one step each.
 */
#include "app/frame/report_notes.h"

#include "app/frame/report_rows.h"

namespace kx {

std::vector<std::string> Opening_Note_Lines(const Report_Spec& spec, const Calc_Print_Data& data) {
  if (!data.results_shown) return {"*** Calculation Not Completed ***"};
  std::vector<std::string> lines;
  for (const Solved_Sentence& s : spec.solved_sentences) {
    const int solved = s.second ? data.Solve_For_2() : data.Solve_For();
    // An entry without `solve_for` passes the first test whatever was solved for; one keyed 3 is
    // skipped while 5 is the label solved for.
    if ((s.solve_for && solved != *s.solve_for) || (s.shown && !s.shown(data))) continue;
    std::string name = s.text;
    if (name.empty() && s.solve_for) {
      name = data.Has(Role::CALC, *s.solve_for) ? Trim_Caption(data.Text(Role::CALC, *s.solve_for)) : std::string();
      if (!name.empty()) name.pop_back();  // the colon
    }
    // The emptiness test has to come first: back() on an empty string is undefined.
    lines.push_back(!name.empty() && name.back() == '.' ? name : "The " + name + " value was calculated.");
  }
  const Violation_Note& v = spec.violation;
  // Calling an unset std::function throws, so a report that declares no `holds` is stopped by the
  // first test.
  if (v.holds && v.holds(data)) {
    if (v.set_off == Violation_Note::Set_Off::Before) lines.emplace_back();
    lines.push_back(v.text);
    if (v.set_off == Violation_Note::Set_Off::After) lines.emplace_back();
  }
  return lines;
}

void Print_Opening_Notes(const Report_Spec& spec, const Calc_Print_Data& data, Report_Run& run) {
  for (const std::string& line : Opening_Note_Lines(spec, data)) {
    if (line.empty())
      run.Step([] { Print_Empty_Line(); });
    else
      run.Step([&] { Print_Wrapped(line, 0, run.Page()); });
  }
}

}  // namespace kx
