#include "app/frame/command_guard.h"

#include <QApplication>

#include "app/frame/form_registry.h"
#include "common/messenger.h"

namespace kx {

const std::string Command_Fault_Text =
    "A Calculation Error Has Occured - Double Check Data Values And Dimensional Units...";

bool Run_Guarded_Command(const std::function<void()>& step, const std::string& message,
                         const std::function<void()>& on_fault) {
  try {
    step();
    return true;
  } catch (...) {
    Set_Pointer(0);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (on_fault) {
      try {
        on_fault();
      } catch (...) {  // the tidying of a fault ends in its message too
      }
    }
    Msg().Error(message);
    return false;
  }
}

}  // namespace kx
