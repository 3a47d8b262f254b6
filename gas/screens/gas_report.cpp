/*
 * Hands every print call to the Report_Run it was given as a separate step, so the page number
 * stays with the run. A report calls Start first, then its own rows, and Finish_Notes last;
 * Opening prints nothing and only builds lines that can be passed to Finish_Notes. The lambdas
 * capture their arguments by reference, so a step has to run before the method that made it
 * returns.
 */
#include "gas/screens/gas_report.h"

#include "app/frame/calc_screen.h"
#include "common/calc_file_layout.h"

namespace kx {

void Gas_Report::Start(const std::string& kind, const Notes_Texts& notes, const std::string& path) {
  // Held by reference, so a print call that changes the page number changes the run's own counter.
  std::int16_t& page = run_.Page();
  run_.Step([&] { Print_Title(kind, notes.Calc_Title, page); });
  run_.Step([&] { Print_Project(1, notes.Project_ID, notes.Prepared_By, notes.Reviewed_By, page, 0); });
  run_.Step([&] { Print_Section(0, page); });
  run_.Step([&] { Print_Filename(path, page); });
  Blank();
}

void Gas_Report::Blank() {
  run_.Step([] { Print_Empty_Line(); });
}

void Gas_Report::Field(const std::string& label, const std::string& value) {
  run_.Step([&] { Print_Field(label, value, run_.Page()); });
}

void Gas_Report::Wrapped(const std::string& text, double indent) {
  run_.Step([&] { Print_Wrapped(text, indent, run_.Page()); });
}

void Gas_Report::Condition_Heads() {
  run_.Step([&] { Print_Three_Fields("", "", "First Conditions...", "", "Second Conditions...", "", run_.Page()); });
}

void Gas_Report::Conditions(const std::string& label, const std::string& first, const std::string& second) {
  run_.Step([&] { Print_Three_Fields(label, "", "", "  " + first, "", "  " + second, run_.Page()); });
}

void Gas_Report::Finish_Notes(const std::vector<Line>& done, const std::vector<std::string>& references,
                              const std::string& notes, double reference_indent) {
  run_.Step([&] { Print_Notes_Heading(run_.Page()); });
  Blank();
  // With no lines at all, just the two blank lines around this loop separate the heading from the
  // references.
  for (const Line& line : done) {
    if (line.text.empty())
      Blank();
    else
      Wrapped(line.text, line.indent);
  }
  Blank();
  Wrapped("References:", 0);
  for (const std::string& reference : references) Wrapped(reference, reference_indent);
  Blank();
  Wrapped("Notes:", 0);
  Wrapped(notes, 0.1);
}

std::vector<Gas_Report::Line> Gas_Report::Opening(const Calc_Screen& screen) {
  std::vector<Line> lines;
  for (std::string& text : Opening_Note_Lines(screen)) lines.push_back({std::move(text)});
  return lines;
}

}  // namespace kx
