// What an engine call finds, shown through the messenger at the end of the statement, as the
// screens show it: `Engine_Call(..., test::Show_Found().notices())`. Tests that check the
// boxes a user sees so keep checking them through the scripted messenger.
#pragma once

#include "common/notices.h"

namespace kx::test {

class Show_Found {
 public:
  ~Show_Found() { Show_Notices(found_); }
  Notices& notices() { return found_; }

 private:
  Notices found_;
};

}  // namespace kx::test
