// A dialog runner for screen tests: each modal dialog is handed to the next scripted
// answer, which may fill fields and press buttons and returns the dialog's result. With no
// answer left the dialog is rejected. Every dialog shown is recorded by its object name.
#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/base/dialog_runner.h"

namespace kx::test {

class Scripted_Dialogs : public Dialog_Runner {
 public:
  using Answer_Fn = std::function<int(QDialog&)>;
  Scripted_Dialogs();
  ~Scripted_Dialogs() override;

  int Run(QDialog& dialog) override;
  void Answer(Answer_Fn fn) { answers_.push_back(std::move(fn)); }
  void Accept() { Answer([](QDialog&) { return int(QDialog::Accepted); }); }
  void Reject() { Answer([](QDialog&) { return int(QDialog::Rejected); }); }
  const std::vector<std::string>& Shown() const { return shown_; }

 private:
  std::deque<Answer_Fn> answers_;
  std::vector<std::string> shown_;
  Dialog_Runner* previous_;
};

}  // namespace kx::test
