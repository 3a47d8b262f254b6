// The support request: a message to the maker's support mailbox prepared in the desktop's
// mail program (through xdg-email), with the information file of the Ini folder attached
// when it exists.
#pragma once

#include <string>

namespace kx {

void Request_Help();
// Hands one message to the mail program; show_dialog 1 lets the user edit and send it
// there. Reports only when no mail program can be started.
void Email_Posting(const std::string& recipient, const std::string& subject, const std::string& text,
                   int show_dialog);

}  // namespace kx
