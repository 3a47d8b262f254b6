// The report a screen's Print command gives the user: the print settings answered Print. A
// screen without a completed calculation prints no value in its field solved for (a file's
// value is no result of this run), as the user's Print does; Print_Calc alone prints it.
#pragma once

#include "app/base/app_context.h"
#include "app/frame/calc_screen.h"

namespace kx::test {

inline void Print_Command(Calc_Screen* s) {
  Set_Print_Settings_Dialog([] { Dialog_Flag() = 0; });
  s->Run_Command(Command::Print);
  Set_Print_Settings_Dialog(nullptr);
}

}  // namespace kx::test
