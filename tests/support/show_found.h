// What an engine call finds, shown through the messenger at the end of the statement, as the
// screens show it: `Engine_Call(..., test::Show_Found().notices())`. Tests that check the
// boxes a user sees so keep checking them through the scripted messenger.
#pragma once

#include "common/calc_outcome.h"
#include "common/notices.h"
#include "report/engine/report.h"

namespace kx::test {

class Show_Found {
 public:
  ~Show_Found() { Show_Notices(found_); }
  Notices& notices() { return found_; }

 private:
  Notices found_;
};

// The calculation dialogue the screens pass: every question and notice through the messenger
// in force, so that a test answers and checks them with the scripted messenger.
inline Calc_Dialogue& Boxes() {
  static Messenger_Dialogue boxes;
  return boxes;
}

// A report run's boxes through the messenger in force, as the program shows them.
inline Msg_Answer Report_Boxes(const Msg_Request& request) { return Msg().Show(request); }

// The report hooks emptied, but for the boxes, which keep going through the messenger in force.
inline void Reset_Report_Hooks() {
  Hooks() = {};
  Hooks().show_box = Report_Boxes;
}

}  // namespace kx::test
