// How the gas-property screens' reports are written: the guarded steps of one report run
// with the opening every report shares (title line, project block, section, file name).
#pragma once

#include <string>
#include <vector>

#include "report/engine/report.h"

namespace kx {

struct Notes_Texts;
class Calc_Screen;

class Gas_Report {
 public:
  explicit Gas_Report(Report_Run& run) : run_(run) {}
  void Start(const std::string& kind, const Notes_Texts& notes, const std::string& path);
  void Blank();
  void Field(const std::string& label, const std::string& value);
  void Wrapped(const std::string& text, double indent);
  // The two conditions side by side: the heads "First Conditions..." and "Second
  // Conditions...", and a row of a label with each condition's value.
  void Condition_Heads();
  void Conditions(const std::string& label, const std::string& first, const std::string& second);
  // A line of what was calculated, with its indent; an empty text is an empty line.
  struct Line {
    std::string text;
    double indent = 0;
  };
  // The closing block: the notes heading, "*** Calculation Not Completed ***" or what was
  // calculated, the references (at `reference_indent` inches) and the user's notes.
  void Finish_Notes(const std::vector<Line>& done, const std::vector<std::string>& references,
                    const std::string& notes, double reference_indent = 0.1);
  // The opening notes `screen`'s report declares (app/frame/report_notes.h), as lines.
  static std::vector<Line> Opening(const Calc_Screen& screen);

 private:
  Report_Run& run_;
};

}  // namespace kx
