#include "support/scripted_dialogs.h"

namespace kx::test {

Scripted_Dialogs::Scripted_Dialogs() : previous_(Set_Dialog_Runner(this)) {}
Scripted_Dialogs::~Scripted_Dialogs() { Set_Dialog_Runner(previous_); }

int Scripted_Dialogs::Run(QDialog& dialog) {
  shown_.push_back(dialog.objectName().toStdString());
  if (answers_.empty()) return QDialog::Rejected;
  Answer_Fn fn = std::move(answers_.front());
  answers_.pop_front();
  int result = fn(dialog);
  dialog.setResult(result);
  return result;
}

}  // namespace kx::test
