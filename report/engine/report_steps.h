// The guarded steps of one report run, one call a line: each is a Report_Run step, so that a
// printer fault asks Retry/Cancel and Retry prints that line again, and nothing prints once
// the run has ended.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/engine/report.h"

namespace kx {

class Report_Steps {
 public:
  explicit Report_Steps(Report_Run& run) : run_(run) {}
  std::int16_t& Page() { return run_.Page(); }
  Report_Run& Run() { return run_; }
  void Do(const std::function<void()>& step) { run_.Step(step); }
  void Blank() { Do([] { Print_Empty_Line(); }); }
  // A label and its value; fill 1 draws a rule from the text to the right limit.
  void Field(const std::string& label, const std::string& value, int fill = 0) {
    Do([&] { Print_Field(label, value, Page(), fill); });
  }
  // A label and its value that wrap onto further lines rather than run past the text limit.
  void Field_Wrapped(const std::string& label, const std::string& value) {
    Do([&] { Print_Field_Wrapped(label, value, Page()); });
  }
  // Two pairs in the line's halves; a text too long for its half takes room from the other
  // rather than lose its end (a unit, a device name), and two too long for one line take a
  // line each.
  void Two(const std::string& l1, const std::string& v1, const std::string& l2, const std::string& v2) {
    Do([&] { Print_Two_Fields_Whole(l1, v1, l2, v2, Page()); });
  }
  // The left pair over two thirds of the line.
  void Two_Wide(const std::string& l1, const std::string& v1, const std::string& l2, const std::string& v2) {
    Do([&] { Print_Two_Fields_Wide(l1, v1, l2, v2, Page()); });
  }
  void Heading(const std::string& text, int blank_lines = 0) { Do([&] { Print_Heading(text, Page(), blank_lines); }); }
  void Wrapped(const std::string& text, double indent = 0) { Do([&] { Print_Wrapped(text, indent, Page()); }); }
  // Texts in columns as wide as their weights (a table's heading or one of its rows).
  void Row(const std::vector<std::string>& texts, const std::vector<float>& weights) {
    Do([&] {
      Print_Field_Row(static_cast<int>(texts.size()), texts, std::vector<std::string>(texts.size()), Page(), weights);
    });
  }
  // The same, a text too long for its column wrapping inside it.
  void Row_Wrapped(const std::vector<std::string>& texts, const std::vector<float>& weights) {
    Do([&] { Print_Field_Row_Wrapped(texts, Page(), weights); });
  }
  // A part that shows its own fault and returns false (a drawing): the report prints on, and
  // the run ends as a printing error.
  void Part(const std::function<bool(std::int16_t& page)>& print) {
    Do([&] {
      if (!print(Page())) run_.Part_Failed();
    });
  }

 private:
  Report_Run& run_;
};

}  // namespace kx
