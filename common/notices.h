// What an engine found for the user to hear. Engines never show a box: they hand these back
// in the order found, and the screen or the shell shows them (Show_Notices), so that an engine
// runs many times in one calculation and is tested without a messenger. Questions asked in the
// middle of an engine's work go through the Calc_Dialogue its caller passes.
#pragma once

#include <string>
#include <vector>

#include "common/messenger.h"

namespace kx {

// The usual boxes as requests: the boxes Messenger::Error, Warning, Message and
// Error_Warning show.
Msg_Request Error_Request(const std::string& text);
Msg_Request Warning_Request(const std::string& text);
Msg_Request Message_Request(const std::string& text);
Msg_Request Error_Warning_Request(const std::string& text);

struct Notices {
  std::vector<Msg_Request> list;
  void Add(Msg_Request request) { list.push_back(std::move(request)); }
  void Error(const std::string& text) { Add(Error_Request(text)); }
  void Warning(const std::string& text) { Add(Warning_Request(text)); }
  void Message(const std::string& text) { Add(Message_Request(text)); }
  void Error_Warning(const std::string& text) { Add(Error_Warning_Request(text)); }
  bool Empty() const { return list.empty(); }
  std::vector<std::string> Texts() const;  // in order
};

// Shows the notices through the messenger in force, in order, and clears them.
void Show_Notices(Notices& notices);
// The same for what a call hands back: `Show_Notices(Load_Prop_Tables());`.
inline void Show_Notices(Notices&& notices) { Show_Notices(notices); }

}  // namespace kx
