#include "app/shell/support_mail.h"

#include <QStringList>

#include "app/shell/desktop.h"
#include "app/shell/shell_paths.h"
#include "app/shell/shell_state.h"
#include "common/globals.h"
#include "common/messenger.h"

namespace kx {

void Request_Help() {
  Email_Posting(Support().support_email, "Mervane Help", "Type problem/issue description here...", 1);
}

void Email_Posting(const std::string& recipient, const std::string& subject, const std::string& text,
                   int show_dialog) {
  // The mail program always shows its composer, so the user edits and sends the message
  // there; a request to send without it is handed over the same way.
  (void)show_dialog;
  QString program = Desktop().Find_Program("xdg-email");
  if (program.isEmpty()) {
    Msg().Error("Message Session Could Not Be Initialized...");
    return;
  }
  QStringList args{"--subject", QString::fromStdString(subject), "--body", QString::fromStdString(text + "\n")};
  std::string info = Find_Any_Case(Folders().Ini_Dir, "aboutnv.txt");
  if (Is_File(info)) args << "--attach" << QString::fromStdString(info);
  args << QString::fromStdString(recipient);
  if (!Desktop().Start_Program(program, args)) Msg().Error("Message Session Could Not Be Initialized...");
}

}  // namespace kx
