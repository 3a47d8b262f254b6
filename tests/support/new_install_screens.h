// Calculation screens opened in a new install's world (support/new_install.h), with the
// scripted messenger and dialogs, and closed as Cancel leaves them when the test ends.
#pragma once

#include <QPointer>

#include <filesystem>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/frame/calc_screen.h"
#include "support/new_install.h"
#include "support/open_screens.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_messenger.h"
#include "support/test_paths.h"

namespace kx::test {

class New_Install_Screens {
 protected:
  New_Install_Screens(const std::filesystem::path& shipped_defaults, const std::filesystem::path& samples)
      : install(dir, shipped_defaults, samples) {}
  ~New_Install_Screens() { Cancel_Screens(open_); }
  New_Install_Screens(const New_Install_Screens&) = delete;
  New_Install_Screens& operator=(const New_Install_Screens&) = delete;

  // The catalogue's screen of the window name, shown and kept; nullptr for none.
  Calc_Screen* Open_Window(const std::string& window) {
    const Screen_Entry* e = Find_By_Window_Name(window);
    auto* s = e && e->create ? qobject_cast<Calc_Screen*>(e->create()) : nullptr;
    return s ? Show_And_Keep(open_, s) : nullptr;
  }

  Kept_Shell_Settings kept_settings;
  Temp_Dir dir;
  New_Install install;
  Scripted_Messenger messenger;
  Scripted_Dialogs dialogs;
  std::vector<QPointer<Calc_Screen>> open_;
};

}  // namespace kx::test
