// A calculation dialogue for engine tests: answers questions from a script (No when it runs
// out) and records every box.
#pragma once

#include <string>
#include <vector>

#include "common/calc_outcome.h"

namespace kx {

struct Scripted_Dialogue : Calc_Dialogue {
  std::vector<bool> answers;
  std::vector<std::string> asked, told;
  bool Ask(const Msg_Request& q) override {
    asked.push_back(q.text);
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.erase(answers.begin());
    return a;
  }
  void Tell(const Msg_Request& n) override { told.push_back(n.text); }
};

}  // namespace kx
