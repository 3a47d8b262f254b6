// The guarded steps of one report run, one call a line: each is a Report_Run step, so that a
// printer fault asks Retry/Cancel and Retry prints that line again, and nothing prints once
// the run has ended.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/engine/report.h"
#include "report/engine/report_table.h"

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
  // Two pairs in the line's halves.
  void Two(const std::string& l1, const std::string& v1, const std::string& l2, const std::string& v2) {
    Do([&] { Print_Two_Fields(l1, v1, l2, v2, Page()); });
  }
  // The left pair over two thirds of the line.
  void Two_Wide(const std::string& l1, const std::string& v1, const std::string& l2, const std::string& v2) {
    Do([&] { Print_Two_Fields_Wide(l1, v1, l2, v2, Page()); });
  }
  void Heading(const std::string& text, int blank_lines = 0) { Do([&] { Print_Heading(text, Page(), blank_lines); }); }
  void Wrapped(const std::string& text, double indent = 0) { Do([&] { Print_Wrapped(text, indent, Page()); }); }
  // A table (report_table.h), one guarded step a printed line.
  void Table(const Report_Table& table) {
    Print_Table(table, Page(), [this](const std::function<void()>& line) { Do(line); });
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
