// Messengers a calculation puts in force around an engine routine for a while: one that
// counts what the routine said (so that a failure it returned without a word can be told
// from one it explained), and one that answers a repeated evaluation's questions as the user
// answered them the first time.
#pragma once

#include "common/messenger.h"

namespace kx {

class Message_Counter : public Messenger {
 public:
  Message_Counter() : next_(Msg()) { previous_ = Set_Messenger(this); }
  ~Message_Counter() override { Set_Messenger(previous_); }
  Message_Counter(const Message_Counter&) = delete;
  Message_Counter& operator=(const Message_Counter&) = delete;
  Msg_Answer Show(const Msg_Request& request) override {
    ++shown;
    const Msg_Answer answer = next_.Show(request);
    last_accepted = answer == Msg_Answer::Yes;
    return answer;
  }
  // Whether what was last shown explains a failure: an error, or a question declined; a
  // question answered Yes explains nothing that fails after it.
  bool Said_Why() const { return shown > 0 && !last_accepted; }
  int shown = 0;
  bool last_accepted = false;

 private:
  Messenger& next_;
  Messenger* previous_ = nullptr;
};

// Shows nothing; a question is answered Yes (the user accepted it once already), and every
// message counts as a failure of the evaluation.
class Accepted_Messenger : public Messenger {
 public:
  Accepted_Messenger() { previous_ = Set_Messenger(this); }
  ~Accepted_Messenger() override { Set_Messenger(previous_); }
  Accepted_Messenger(const Accepted_Messenger&) = delete;
  Accepted_Messenger& operator=(const Accepted_Messenger&) = delete;
  Msg_Answer Show(const Msg_Request& request) override {
    if (request.buttons == Msg_Buttons::YesNo || request.buttons == Msg_Buttons::YesNoCancel) return Msg_Answer::Yes;
    ++errors;
    return Msg_Answer::Ok;
  }
  int errors = 0;

 private:
  Messenger* previous_ = nullptr;
};

}  // namespace kx
