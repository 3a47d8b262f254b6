// Dialogues a calculation puts around an engine routine for a while: one that counts what the
// routine said (so that a failure it returned without a word can be told from one it
// explained), and one that answers a repeated evaluation's questions as the user answered
// them the first time.
#pragma once

#include "common/calc_outcome.h"

namespace kx {

class Counting_Dialogue : public Calc_Dialogue {
 public:
  explicit Counting_Dialogue(Calc_Dialogue& next) : next_(next) {}
  bool Ask(const Msg_Request& question) override {
    ++shown;
    last_accepted = next_.Ask(question);
    last_declined = !last_accepted;
    return last_accepted;
  }
  void Tell(const Msg_Request& notice) override {
    ++shown;
    last_accepted = false;
    last_declined = false;
    next_.Tell(notice);
  }
  // Whether what was last shown explains a failure: an error, or a question declined; a
  // question answered Yes explains nothing that fails after it.
  bool Said_Why() const { return shown > 0 && !last_accepted; }
  int shown = 0;
  bool last_accepted = false;
  // Whether the last thing shown was a question the user declined: the run ends there.
  bool last_declined = false;

 private:
  Calc_Dialogue& next_;
};

// Shows nothing; a question is answered Yes (the user accepted it once already), and every
// message counts as a failure of the evaluation.
class Accepted_Dialogue : public Calc_Dialogue {
 public:
  bool Ask(const Msg_Request& question) override {
    if (question.buttons == Msg_Buttons::YesNo || question.buttons == Msg_Buttons::YesNoCancel) return true;
    ++errors;
    return true;
  }
  void Tell(const Msg_Request&) override { ++errors; }
  int errors = 0;
};

}  // namespace kx
