#include "common/messenger.h"
#include "common/notices.h"

#include "common/globals.h"

namespace kx {

Msg_Answer Default_Answer(const Msg_Request& r) {
  switch (r.buttons) {
    case Msg_Buttons::Ok: return Msg_Answer::Ok;
    case Msg_Buttons::OkCancel: return r.default_button == 1 ? Msg_Answer::Cancel : Msg_Answer::Ok;
    case Msg_Buttons::YesNo: return r.default_button == 1 ? Msg_Answer::No : Msg_Answer::Yes;
    case Msg_Buttons::YesNoCancel:
      return r.default_button == 2 ? Msg_Answer::Cancel
             : r.default_button == 1 ? Msg_Answer::No
                                     : Msg_Answer::Yes;
    case Msg_Buttons::RetryCancel:
      return r.default_button == 1 ? Msg_Answer::Cancel : Msg_Answer::Retry;
  }
  return Msg_Answer::Ok;
}

namespace {

class Silent_Messenger : public Messenger {
 public:
  Msg_Answer Show(const Msg_Request& request) override { return Default_Answer(request); }
};

Silent_Messenger silent;
Messenger* current = &silent;

}  // namespace

Msg_Request Error_Request(const std::string& text) {
  return {text, Title_Error, Msg_Icon::Error, Msg_Buttons::Ok, 0};
}
Msg_Request Warning_Request(const std::string& text) {
  return {text, Title_Warning, Msg_Icon::Warning, Msg_Buttons::Ok, 0};
}
Msg_Request Message_Request(const std::string& text) {
  return {text, Title_Message, Msg_Icon::Information, Msg_Buttons::Ok, 0};
}
Msg_Request Error_Warning_Request(const std::string& text) {
  return {text, Title_Error, Msg_Icon::Warning, Msg_Buttons::Ok, 0};
}

std::vector<std::string> Notices::Texts() const {
  std::vector<std::string> texts;
  for (const Msg_Request& r : list) texts.push_back(r.text);
  return texts;
}

void Messenger::Error(const std::string& text) { Show(Error_Request(text)); }
void Messenger::Warning(const std::string& text) { Show(Warning_Request(text)); }
void Messenger::Message(const std::string& text) { Show(Message_Request(text)); }
void Messenger::Error_Warning(const std::string& text) { Show(Error_Warning_Request(text)); }
Msg_Answer Messenger::Yes_No(const std::string& text, const std::string& title, Msg_Icon icon,
                             bool default_no) {
  return Show({text, title, icon, Msg_Buttons::YesNo, default_no ? 1 : 0});
}
Msg_Answer Messenger::Yes_No_Cancel(const std::string& text, const std::string& title,
                                    Msg_Icon icon) {
  return Show({text, title, icon, Msg_Buttons::YesNoCancel, 0});
}
Msg_Answer Messenger::Retry_Cancel(const std::string& text, const std::string& title,
                                   Msg_Icon icon) {
  return Show({text, title, icon, Msg_Buttons::RetryCancel, 0});
}

Messenger& Msg() { return *current; }

Messenger* Set_Messenger(Messenger* messenger) {
  Messenger* previous = current == &silent ? nullptr : current;
  current = messenger ? messenger : &silent;
  return previous;
}

void Show_Notices(Notices& notices) {
  // Taken out first: a box answered may start work that gathers notices of its own.
  std::vector<Msg_Request> list = std::move(notices.list);
  notices.list.clear();
  for (const Msg_Request& r : list) Msg().Show(r);
}

}  // namespace kx
