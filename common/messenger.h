// Everything the program asks or tells the user goes through one Messenger, so that the
// engines stay free of the windowing layer and tests can answer every box from a script.
#pragma once

#include <string>

namespace kx {

enum class Msg_Icon { None, Error, Warning, Question, Information };
enum class Msg_Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Msg_Answer { Ok, Cancel, Yes, No, Retry };

struct Msg_Request {
  std::string text;
  std::string title;
  Msg_Icon icon = Msg_Icon::None;
  Msg_Buttons buttons = Msg_Buttons::Ok;
  int default_button = 0;  // 0 the first button, 1 the second, 2 the third
};

class Messenger {
 public:
  virtual ~Messenger() = default;
  virtual Msg_Answer Show(const Msg_Request& request) = 0;

  // The system's usual boxes. Titles: "Mervane Error...", "Mervane Warning...",
  // "Mervane Message...".
  void Error(const std::string& text);                 // error icon, OK
  void Warning(const std::string& text);               // "Mervane Warning...", warning icon
  void Message(const std::string& text);               // "Mervane Message...", information
  // A start-up or table warning: warning icon under the error title.
  void Error_Warning(const std::string& text);
  // Yes/No question. With default_no the No button is the default.
  Msg_Answer Yes_No(const std::string& text, const std::string& title, Msg_Icon icon,
                    bool default_no = false);
  Msg_Answer Yes_No_Cancel(const std::string& text, const std::string& title,
                           Msg_Icon icon = Msg_Icon::Question);
  Msg_Answer Retry_Cancel(const std::string& text, const std::string& title,
                          Msg_Icon icon = Msg_Icon::Warning);
};

// The answer of a box's default button, as a box nobody sees is answered.
Msg_Answer Default_Answer(const Msg_Request& request);

// The messenger in force. Until one is set, a silent one answers the default button.
Messenger& Msg();
// Installs a messenger (not owned); nullptr restores the silent one. Returns the previous one.
Messenger* Set_Messenger(Messenger* messenger);

}  // namespace kx
