#include "app/shell/shell_state.h"

#include "app/shell/shell_paths.h"
#include "common/file_utils.h"
#include "common/globals.h"

namespace kx {

Shell_State_Set& Shell_State() {
  static Shell_State_Set state;
  return state;
}

Support_Settings& Support() {
  static Support_Settings support;
  return support;
}

std::string Install_Folder() {
  const Folder_Set& f = Folders();
  return f.User_Dir.empty() ? Parent_Folder_Of(f.App_Dir) : f.User_Dir;
}

bool Per_User_Folders() { return !Folders().Shipped_Dir.empty(); }

void Reset_Shell_State() {
  Shell_State() = Shell_State_Set{};
  Pref_Options().assign(21, 0);
}

}  // namespace kx
