// A calculation run with hostile values in its inputs, one at a time: a value beyond the
// Single range, the edge of it, a huge and a tiny value, zero and a negative value. Whatever
// it is given, a calculation refuses the input, ends in the calculation error, or shows
// results that are all usable numbers (finite, within the Single range), the quantities that
// must be above zero above zero as shown.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/calc_outcome.h"
#include "common/number_entry.h"

namespace kx::test {

struct Hostile_Case {
  std::string name;
  Calc_Snapshot base;  // a snapshot the calculation completes
  std::function<Calc_Outcome(const Calc_Snapshot&)> run;
  std::vector<Control_Ref> inputs;    // the fields to spoil, one at a time
  std::vector<Control_Ref> positive;  // results that must be above zero where shown as numbers
};

inline const std::vector<std::string>& Hostile_Values() {
  static const std::vector<std::string> values = {"1E+39", "3.4E+38", "1E+30", "1E-30", "0", "-1"};
  return values;
}

// How the run ended, for the messages: "refused ...", "fault", "done".
inline std::string Hostile_Run(const Hostile_Case& c, const Calc_Snapshot& s, Calc_Outcome& out) {
  try {
    out = c.run(s);
  } catch (...) {  // Calc_Fault or another fault: the frame shows the calculation error for any
    return "fault";
  }
  return out.Done() ? "done" : "refused " + out.message;
}

inline void Expect_Usable_Results(const Hostile_Case& c) {
  Calc_Outcome base;
  ASSERT_EQ(Hostile_Run(c, c.base, base), "done") << c.name;
  for (const Control_Ref& field : c.inputs) {
    for (const std::string& value : Hostile_Values()) {
      Calc_Snapshot s = c.base;
      s.Set_Text(field.role, field.index, value);
      Calc_Outcome out;
      const std::string ended = Hostile_Run(c, s, out);
      if (ended != "done") continue;
      const std::string where = c.name + ", field " + std::to_string(field.index) + " = " + value;
      for (const Result_Text& r : out.results) EXPECT_FALSE(Unusable_Result_Text(r.text)) << where << ": " << r.text;
      for (const Control_Ref& p : c.positive) {
        const Result_Text* r = out.Result(p.role, p.index);
        if (!r || r->text.find_first_of("0123456789") == std::string::npos) continue;  // "Error", "N/A"
        EXPECT_GT(Text_To_Value(r->text), 0) << where << ": result " << p.index << " " << r->text;
      }
    }
  }
}

// Engine calls, each with one input outside its physical range (an absolute pressure or a
// temperature at or below 0, a negative flow): none may answer as if it had succeeded. Each
// case's call returns whether the engine reported success; a thrown fault is a refusal.
struct Engine_Refusal_Case {
  std::string name;
  std::function<bool()> succeeds;
};

inline void Expect_Engines_Refuse(const std::vector<Engine_Refusal_Case>& cases) {
  for (const Engine_Refusal_Case& c : cases) {
    bool succeeded = false;
    try {
      succeeded = c.succeeds();
    } catch (...) {  // the calculation error
    }
    EXPECT_FALSE(succeeded) << c.name << " answered as a success";
  }
}

}  // namespace kx::test
