// A Messenger for tests: records every box and answers from a queue (the box's default
// button when the queue is empty).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/messenger.h"

namespace kx::test {

class Scripted_Messenger : public Messenger {
 public:
  Scripted_Messenger();   // installs itself
  ~Scripted_Messenger() override;  // restores the previous messenger

  Msg_Answer Show(const Msg_Request& request) override;

  void Answer(Msg_Answer answer) { answers_.push_back(answer); }
  const std::vector<Msg_Request>& Shown() const { return shown_; }
  std::vector<std::string> Texts() const;
  const Msg_Request& Last() const { return shown_.back(); }
  void Clear() { shown_.clear(); }

 private:
  std::deque<Msg_Answer> answers_;
  std::vector<Msg_Request> shown_;
  Messenger* previous_;
};

}  // namespace kx::test
