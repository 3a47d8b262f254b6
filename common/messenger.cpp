#include "common/messenger.h"

#include "common/globals.h"

namespace kx {

namespace {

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

class Silent_Messenger : public Messenger {
 public:
  Msg_Answer Show(const Msg_Request& request) override { return Default_Answer(request); }
};

Silent_Messenger silent;
Messenger* current = &silent;

}  // namespace

void Messenger::Error(const std::string& text) {
  Show({text, Title_Error, Msg_Icon::Error, Msg_Buttons::Ok, 0});
}
void Messenger::Warning(const std::string& text) {
  Show({text, Title_Warning, Msg_Icon::Warning, Msg_Buttons::Ok, 0});
}
void Messenger::Message(const std::string& text) {
  Show({text, Title_Message, Msg_Icon::Information, Msg_Buttons::Ok, 0});
}
void Messenger::Error_Warning(const std::string& text) {
  Show({text, Title_Error, Msg_Icon::Warning, Msg_Buttons::Ok, 0});
}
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

}  // namespace kx
