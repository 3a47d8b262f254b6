#include "app/frame/report_notes.h"

#include <QLabel>

#include "app/frame/calc_screen.h"

namespace kx {

std::vector<std::string> Opening_Note_Lines(const Calc_Screen& screen) {
  if (!screen.Results_Shown) return {"*** Calculation Not Completed ***"};
  const Report_Spec& spec = screen.Spec().report;
  std::vector<std::string> lines;
  for (const Solved_Sentence& s : spec.solved_sentences) {
    const int solved = s.second ? screen.Solve_For_Index_2 : screen.Solve_For_Index;
    if ((s.solve_for && solved != *s.solve_for) || (s.shown && !s.shown(screen))) continue;
    std::string name = s.text;
    if (name.empty() && s.solve_for) {
      const QLabel* label = screen.CALC(*s.solve_for);
      name = label ? Trim_Caption(label->text().toStdString()) : std::string();
      if (!name.empty()) name.pop_back();  // the colon
    }
    lines.push_back(!name.empty() && name.back() == '.' ? name : "The " + name + " value was calculated.");
  }
  const Violation_Note& v = spec.violation;
  if (v.holds && v.holds(screen)) {
    if (v.set_off == Violation_Note::Set_Off::Before) lines.emplace_back();
    lines.push_back(v.text);
    if (v.set_off == Violation_Note::Set_Off::After) lines.emplace_back();
  }
  return lines;
}

void Print_Opening_Notes(const Calc_Screen& screen, Report_Run& run) {
  for (const std::string& line : Opening_Note_Lines(screen)) {
    if (line.empty())
      run.Step([] { Print_Empty_Line(); });
    else
      run.Step([&] { Print_Wrapped(line, 0, run.Page()); });
  }
}

}  // namespace kx
