#include "support/scripted_messenger.h"

namespace kx::test {

Scripted_Messenger::Scripted_Messenger() : previous_(Set_Messenger(this)) {}
Scripted_Messenger::~Scripted_Messenger() { Set_Messenger(previous_); }

Msg_Answer Scripted_Messenger::Show(const Msg_Request& request) {
  shown_.push_back(request);
  if (!answers_.empty()) {
    Msg_Answer a = answers_.front();
    answers_.pop_front();
    return a;
  }
  switch (request.buttons) {
    case Msg_Buttons::Ok: return Msg_Answer::Ok;
    case Msg_Buttons::OkCancel: return request.default_button ? Msg_Answer::Cancel : Msg_Answer::Ok;
    case Msg_Buttons::YesNo: return request.default_button ? Msg_Answer::No : Msg_Answer::Yes;
    case Msg_Buttons::YesNoCancel:
      return request.default_button == 2   ? Msg_Answer::Cancel
             : request.default_button == 1 ? Msg_Answer::No
                                           : Msg_Answer::Yes;
    case Msg_Buttons::RetryCancel:
      return request.default_button ? Msg_Answer::Cancel : Msg_Answer::Retry;
  }
  return Msg_Answer::Ok;
}

std::vector<std::string> Scripted_Messenger::Texts() const {
  std::vector<std::string> texts;
  for (const auto& r : shown_) texts.push_back(r.text);
  return texts;
}

}  // namespace kx::test
