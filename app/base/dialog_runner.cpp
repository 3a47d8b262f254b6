#include "app/base/dialog_runner.h"

namespace kx {

namespace {
class Exec_Runner : public Dialog_Runner {
 public:
  int Run(QDialog& dialog) override { return dialog.exec(); }
};
Exec_Runner exec_runner;
Dialog_Runner* current = &exec_runner;
}  // namespace

Dialog_Runner& Dialogs() { return *current; }

Dialog_Runner* Set_Dialog_Runner(Dialog_Runner* runner) {
  Dialog_Runner* previous = current == &exec_runner ? nullptr : current;
  current = runner ? runner : &exec_runner;
  return previous;
}

}  // namespace kx
